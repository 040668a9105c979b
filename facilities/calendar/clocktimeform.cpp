// clocktimeform: twelve clock faces in a random order and twelve time cards
// in hour order, dragged onto the blank space beside the matching clock.
#include "facilities/calendar/calendarlogic.h"
#include "facilities/calendar/calendarsheets.h"
#include "platform/cues.h"
#include "platform/programfolder.h"
#include "platform/random.h"
#include "shell/facility.h"
#include "shell/modulestate.h"
#include "shell/screenservices.h"

#include <vector>

namespace sb::calendar {

namespace {

using namespace facility;

// One row feeds the click label, the drawn card and the marker position of a mode, so a card and
// its button cannot drift apart. The marker stands left of the caption, which is why markerLeft is
// smaller than left in the rows below.
struct ModeButton {
    const char* name;
    const char* caption;
    int left;
    int markerLeft;
};
// The row order is the level order, and mode() casts the level straight to ClockMode. Adding or
// moving a row therefore means changing the enumerators to match, and the flags range in
// screenDesign() too.
const ModeButton kModes[] = {
    {"opthour", "HOUR", 600, 470},          {"optqhour", "QUARTER PAST", 3120, 2950},
    {"opthhour", "HALF PAST", 5640, 5450},  {"optqhhour", "QUARTER TO", 8160, 7940},
    {"opttricky", "TRICKY", 10680, 10500},
};

// The index 0 images are hidden patterns. timepractice() loads elements 1 to 12 of each name and
// places them itself, so changing a left or top here does not move the twelve.
std::vector<ControlSpec> controls() {
    std::vector<ControlSpec> c;
    c.push_back(slot(Part::Levels));
    c.push_back(slot(Part::Tools));
    c.push_back({.kind = Kind::Label, .name = "Label2", .left = 3600, .top = 1920, .width = 7575, .height = 255,
                 .caption = "Drag and drop the correct times from the bottom into the blank space",
                 .font = {"Tahoma", 9, true}, .fore = 0x008000, .align = AlignCenter});
    c.push_back({.kind = Kind::Image, .name = "iclock", .index = 0, .left = 720, .top = 3240, .width = 1875,
                 .height = 1875, .visible = false, .stretch = true});
    c.push_back({.kind = Kind::Image, .name = "ictime", .index = 0, .left = 2760, .top = 3840, .width = 840,
                 .height = 480, .back = 0xFFFFFF, .visible = false, .boxed = true, .stretch = true});
    c.push_back({.kind = Kind::Image, .name = "itresult", .index = 0, .left = 3000, .top = 4440, .width = 480,
                 .height = 480, .visible = false, .stretch = true});
    c.push_back({.kind = Kind::Image, .name = "itime", .index = 0, .left = 600, .top = 9780, .width = 900,
                 .height = 480, .visible = false, .picture = "/time/time01.jpg", .boxed = true, .stretch = true});
    // The frame buttons follow the panel.
    c.push_back(slot(Part::Panel));
    return c;
}

std::vector<ArtItem> art() {
    // The mode cards: the caption stands clear of the marker.
    std::vector<ArtItem> a;
    for (const ModeButton& m : kModes) {
        // The panel starts 90 before the marker and ends at the button's right edge. For HOUR that
        // is 380 with a width of 2275, ending at 2655, which is 600 + 2055. The caption below
        // starts at 620 and ends at the same edge.
        a.push_back({.kind = ArtKind::Panel, .left = m.markerLeft - 90, .top = 2520,
                     .width = m.left + 2055 - m.markerLeft + 90, .height = 375});
        a.push_back({.kind = ArtKind::Text, .left = m.markerLeft + 150, .top = 2520,
                     .width = m.left + 2055 - m.markerLeft - 150, .height = 375, .text = m.caption, .size = 13});
    }
    a.push_back({.kind = ArtKind::Panel, .left = 480, .top = 9660, .width = 13800, .height = 720});
    return a;
}

const Design& screenDesign() {
    static const Design d = [] {
        Levels modes{.marker = markerShape("Shape4", {470, 2640, 120, 120}, 0x000000, 0x000000),
                     .flags = {1, 5},
                     .panel = PanelStep::Reset};
        for (const ModeButton& m : kModes) {
            // Button and marker position are added in the same pass, so both lists share one index
            // per mode.
            modes.buttons.push_back(levelButton(m.name, {m.left, 2520, 2055, 375}, m.caption));
            modes.markerAt.push_back({m.markerLeft, 2640});
        }
        return Design{
            .name = "clocktimeform",
            .screenAccent = 4,
            .caption = "CLOCK TIMINGS EXERCISE",
            .heading = {.look = kDateLook.withStrip({240, 2355, 14190, 720}), .title = "CLOCK TIMES", .accent = 4},
            .frame = {.helpTitle = "CLOCK TIMES"},
            .tools = {refreshTool("lblrefresh", {12840, 2400, 495, 615}, "NEW CLOCKS"),
                      printTool("lblprint", {13320, 2400, 495, 615}, "PRINT", kCoinCue),
                      starTool("lbltip", {13920, 2400, 495, 615}, "ANSWERS")},
            .print = {.look = PanelLook::Option, .closeCue = kCoinCue},
            .levels = {modes},
        };
    }();
    return d;
}

// A span owns nothing, so the static vector has to keep the specs alive for as long as the screen
// uses them.
std::span<const ControlSpec> ownControls() {
    static const std::vector<ControlSpec> c = controls();
    return c;
}

std::span<const ArtItem> ownArt() {
    static const std::vector<ArtItem> a = art();
    return a;
}

} // namespace

// A deal puts a random hour on each clock and records it in m_hourorder, while the cards stay in
// hour order. A press stores the card's index in M().dragindex, and the drop compares that with
// the clock's hour. Printing draws an order of its own into M().sheetval, so it leaves the clocks
// on the screen alone.
class clocktimeform : public FacilityScreen {
public:
    clocktimeform() : FacilityScreen(screenDesign(), ownControls(), ownArt()) {}

    ClockMode mode() const { return ClockMode(level()); }
    // Places count from 1. Anything outside 1 to 12 gives 0, which equals no card index and so can
    // never be marked right.
    int hourorder(int k) const { return k >= 1 && k <= 12 ? m_hourorder[std::size_t(k - 1)] : 0; }

    // Deals a set in the current mode.
    void timepractice() {
        // The previous deal's elements go first, because the loops below load the same indexes
        // again.
        for (int k = 12; k >= 1; --k)
            for (const char* a : {"iclock", "ictime", "itime", "itresult"}) unloadElement(a, k);
        ctl("ictime", 0).clearPicture();
        // These entries name cards of the old deal. Left in place, the first drop would hand a
        // picture back to a new card that is still lying in the row.
        m_inBlank.fill(0);
        Random::reseedFromClock();
        // Hours are drawn without replacement, so each hour occurs once. If the first p is 4,
        // clock 1 gets hour 5, and place 4 of the remaining eleven then holds hour 6.
        std::vector<int> left{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
        for (int k = 0; k < 12; ++k) {
            const int p = Random::below(int(left.size()));
            m_hourorder[std::size_t(k)] = left[std::size_t(p)];
            left.erase(left.begin() + p);
        }
        const QString suffix = clockSuffix(mode());
        for (int k = 1; k <= 12; ++k) {
            // Four clocks to a row: clock 7 has r = 1 and col = 2, so it stands at 720 + 6700 =
            // 7420 and 3240 + 2080 = 5320.
            const int r = (k - 1) / 4, col = (k - 1) % 4;
            Ctl clock = loadElement("iclock", k);
            clock.move(720 + 3350 * col, 3240 + 2080 * r);
            const QString picture = clockPicture(hourorder(k), suffix);
            clock.setPicture(picture);
            // The full path stays in the tag because sheet() passes the tag of clock 4 on to the
            // printed sheet.
            clock.setTag(programFolder() + picture);
            clock.setVisible(true);
        }
        for (int k = 1; k <= 12; ++k) {
            const int r = (k - 1) / 4, col = (k - 1) % 4;
            Ctl blank = loadElement("ictime", k);
            blank.move(2760 + 3350 * col, 3840 + 2120 * r);
            blank.setVisible(true);
        }
        for (int k = 1; k <= 12; ++k) {
            const int r = (k - 1) / 4, col = (k - 1) % 4;
            Ctl mark = loadElement("itresult", k);
            mark.move(3000 + 3350 * col, 4440 + 2120 * r);
            mark.clearPicture();
            mark.setVisible(true);
        }
        for (int i = 1; i <= 12; ++i) {
            // Card i shows hour i. The check in ictime_DragDrop() depends on this, since it
            // compares a card index with an hour.
            Ctl card = loadElement("itime", i);
            card.move(600 + 1130 * (i - 1), 9780);
            card.setVisible(true);
            card.setEnabled(true);
            card.setPicture(timeCardPicture(i, suffix));
            card.bringToFront();
        }
    }

protected:
    void bind() override {
        // The press comes before the drag, so dragindex already names the right card when the drop
        // is judged.
        on("itime", Ev::MouseDown, [](EvArgs& a) { M().dragindex = a.index; });
        on("itime", Ev::MouseMove, [this](EvArgs& a) {
            if (a.button == LeftButton) ctl("itime", a.index).drag();
        });
        on("ictime", Ev::DragDrop, [this](EvArgs& a) { ictime_DragDrop(a.index, a); });
    }
    void start() override { timepractice(); }
    void levelChosen(int, int) override { timepractice(); }
    void refreshClicked() override { timepractice(); }

    // The cards go back into the blanks in hour order, each marked right.
    void starToolClicked(int) override {
        // With the cards unloaded, nothing is left to drag until the next deal loads them again.
        for (int i = 12; i >= 1; --i) unloadElement("itime", i);
        m_inBlank.fill(0);
        const QString suffix = clockSuffix(mode());
        for (int k = 1; k <= 12; ++k) {
            bool shown = false;
            // Both callbacks share shown by reference: the first sets the card and notes whether
            // that worked, the second turns the result into the mark. A picture that could not be
            // set leaves the mark empty and ends the loop.
            answerByStar(k, [&] { shown = ctl("ictime", k).setPicture(timeCardPicture(hourorder(k), suffix)); },
                         [&] { showMark(ctl("itresult", k), shown ? Mark::Right : Mark::Empty); });
            if (!shown) break;
        }
    }

    // Every print draws an order, kept only on NEW.
    std::optional<Report> exerciseSheet(bool drawNew) override {
        ShufflePermutation(12);
        if (drawNew)
            for (int k = 1; k <= 12; ++k) M().sheetval[std::size_t(k)] = M().shuffledlist[std::size_t(k)];
        // The mode is kept as its picture suffix, and sheet() turns it back into a mode, so a
        // solution follows the printed exercise and not the current button.
        M().numwords = clockSuffix(mode());
        return sheet(false);
    }
    std::optional<Report> solutionSheet() override { return sheet(true); }

private:

    // If card 5 lies on blank 2 and card 9 is dropped there, card 5 gets its picture back and is
    // enabled again, then the blank takes card 9 and m_inBlank[2] becomes 9.
    void ictime_DragDrop(int k, const EvArgs& a) {
        if (a.source.kind() != Kind::Image || a.source.name() != "itime") return;
        PlayCue(facility::kStarCue);
        // A card already on this blank goes back to its own place, so no card
        // of the set is ever lost.
        if (k >= 1 && k <= 12 && m_inBlank[std::size_t(k)] > 0) {
            Ctl earlier = ctl("itime", m_inBlank[std::size_t(k)]);
            if (earlier.exists()) {
                // This has to run before the blank is overwritten: the earlier card was cleared
                // when it was dropped, so its picture now exists on the blank alone.
                earlier.copyPictureFrom(ctl("ictime", k));
                earlier.setEnabled(true);
            }
        }
        ctl("ictime", k).copyPictureFrom(a.source);
        Ctl card = a.source;
        if (k >= 1 && k <= 12) m_inBlank[std::size_t(k)] = card.index();
        card.clearPicture();
        card.setEnabled(false);
        showMark(ctl("itresult", k), M().dragindex == hourorder(k) ? Mark::Right : Mark::Wrong);
    }

    Report sheet(bool solution) const {
        std::array<int, 12> hours{};
        // sheetval counts from 1 and the sheet's array from 0, hence the shift.
        for (int k = 0; k < 12; ++k) hours[std::size_t(k)] = M().sheetval[std::size_t(k + 1)];
        // SAME and SOLUTION keep the mode of the last NEW print; a mode button disables both.
        return clockSheet(clockModeOfSuffix(M().numwords), hours, solution, ctl("iclock", 4).tag());
    }

    // The hour of clock k lies at k - 1; hourorder() does the shift and the range check.
    std::array<int, 12> m_hourorder{};
    // Thirteen entries let blanks 1 to 12 index directly; entry 0 stays unused.
    std::array<int, 13> m_inBlank{}; // the card lying on each blank, 0 for none
};

SB_REGISTER_FACILITY("clocktimeform", clocktimeform, screenDesign)

} // namespace sb::calendar
