// weekdayform and weekform: the week and the year in order, REMEMBER and
// GIVE EXAM, with the shared weekday and month sheet.
#include "facilities/calendar/calendarlogic.h"
#include "facilities/calendar/calendarsheets.h"
#include "platform/cues.h"
#include "platform/palette.h"
#include "platform/programfolder.h"
#include "shell/facility.h"
#include "shell/modulestate.h"
#include "shell/moduleviews.h"
#include "shell/screenservices.h"
#include "shell/workedpanels.h"

#include <vector>

namespace sb::calendar {

namespace {

using namespace facility;

using palette::kGreen;
using palette::kDarkGrey;
using palette::kGrey;
constexpr std::int64_t kBand = 0x9C5A1E; // blue band under the week and the year

// The label carries no caption, because the words and the plate come from modeArt(). Its left must
// therefore match the value given there.
ControlSpec modeButton(const char* name, int left, int width, const char* tip) {
    return {.kind = Kind::Label, .name = name, .left = left, .top = 2520, .width = width, .height = 375, .tip = tip};
}

ControlSpec box(const char* name, int index, int left, int top, int width, int height) {
    return {.kind = Kind::Shape, .name = name, .index = index, .left = left, .top = top, .width = width,
            .height = height, .border = kGrey};
}

// The plates under REMEMBER and GIVE EXAM.
std::vector<ArtItem> modeArt(int rememberLeft, int examLeft) {
    std::vector<ArtItem> a;
    for (auto [left, text] : {std::pair{rememberLeft, "REMEMBER"}, std::pair{examLeft, "GIVE EXAM"}}) {
        // The plate reaches 240 further left than the caption to make room for the marker. With
        // REMEMBER at 5160 it starts at 4920, and the marker at 4980 to 5100 fits in between.
        a.push_back({.kind = ArtKind::Panel, .left = left - 240, .top = 2520, .width = 1935, .height = 375});
        a.push_back({.kind = ArtKind::Text, .left = left, .top = 2520, .width = 1695, .height = 375, .text = text,
                     .size = 14});
    }
    return a;
}

// The heading, frame, new-exam and print tools and print panel both screens share.
Design orderDesign(const char* name, const char* caption, const char* title, int accent, Levels modes,
                   bool refreshAtLoad, Spot panelAt) {
    Tool refresh = refreshTool("lblrefresh", {9240, 2400, 615, 615}, "NEW EXAM");
    // The weekday screen starts with NEW EXAM disabled and switches it with the view. The month
    // screen starts with it enabled and refuses the click in its handler instead.
    refresh.row.enabled = refreshAtLoad;
    return Design{
        .name = name,
        .screenAccent = accent,
        .caption = caption,
        .heading = {.look = kDateLook.withStrip({240, 2355, 14190, 720}), .title = title, .accent = accent},
        .frame = {.helpTitle = title},
        .tools = {refresh, printTool("lblprint", {13800, 2400, 495, 615})},
        .print = {.look = PanelLook::Option, .left = panelAt.left, .top = panelAt.top},
        .levels = {std::move(modes)},
    };
}

// ------------------------------------------------ the shared sheet prints

std::array<int, 7> storedDays() {
    // The day order lies in sheetval 1 to 7, shifted here to the sheet's places from 0.
    std::array<int, 7> d{};
    for (int k = 0; k < 7; ++k) d[std::size_t(k)] = M().sheetval[std::size_t(k + 1)];
    return d;
}

// The month order of the sheet, kept for SAME beyond sheetval.
std::int16_t& monthStore(int place) { return state::SheetStore::slot(place); }

// monthStore() returns a reference, so the same accessor reads here and writes in exerciseSheet().
// The months need a store of their own because sheetval 1 to 7 already hold the days.
std::array<int, 12> storedMonths() {
    std::array<int, 12> m{};
    for (int k = 0; k < 12; ++k) m[std::size_t(k)] = monthStore(k + 1);
    return m;
}

// The sheet of the week and the year in a new order, or in the one kept.
class WeekMonthScreen : public FacilityScreen {
public:
    using FacilityScreen::FacilityScreen;

protected:
    // Without drawNew nothing is shuffled and the stored orders are printed again, which is how a
    // repeated sheet stays the same.
    std::optional<Report> exerciseSheet(bool drawNew) override {
        if (drawNew) {
            ShufflePermutation(7);
            // The days must be copied out before the next shuffle, which puts the month order into
            // the same shuffledlist.
            for (int k = 1; k <= 7; ++k) M().sheetval[std::size_t(k)] = M().shuffledlist[std::size_t(k)];
            ShufflePermutation(12);
            for (int k = 1; k <= 12; ++k) monthStore(k) = std::int16_t(M().shuffledlist[std::size_t(k)]);
        }
        return weekMonthSheet(storedDays(), storedMonths(), false);
    }
    // Draws nothing: the answers belong to whichever orders were stored by the last new sheet.
    std::optional<Report> solutionSheet() override { return weekMonthSheet(storedDays(), storedMonths(), true); }
};

// ------------------------------------------------------------- weekdayform

constexpr int kSlotLeft[] = {600, 2530, 4450, 6370, 8290, 10210, 12130};
constexpr int kCaptionLeft[] = {720, 2640, 4560, 6480, 8400, 10320, 12240};
constexpr int kMarkLeft[] = {1320, 3240, 5160, 7080, 9000, 10920, 12960};
constexpr int kRowLeft[] = {600, 2520, 4440, 6360, 8280, 10200, 12120};
const char* const kDayCaptions[] = {"FIRST DAY", "SECOND DAY", "THIRD DAY", "FOURTH DAY",
                                    "FIFTH DAY", "SIXTH DAY",  "SEVENTH DAY"};

// The specs describe the REMEMBER view: the slots iwd start with the days in order, while the
// marks iwq and the picking row iwg start hidden. The exam later changes pictures and visibility,
// not positions.
std::vector<ControlSpec> weekdayControls() {
    std::vector<ControlSpec> c;
    c.push_back({.kind = Kind::Label, .name = "Label24", .left = 120, .top = 1920, .width = 14415, .height = 255,
                 .caption = "Remember the order of the weekdays. In the exam, arrange the weekdays in the right "
                            "order.",
                 .font = {"Tahoma", 9, true}, .fore = kGreen, .align = AlignCenter});
    c.push_back(slot(Part::Levels));
    c.push_back(slot(Part::Tools));
    c.push_back({.kind = Kind::Label, .name = "Label8", .left = 600, .top = 4800, .width = 13335, .height = 255,
                 .caption = "ONE WEEK", .font = {"Arial", 11.25, true}, .fore = 0xFFFFFF, .back = kBand,
                 .align = AlignCenter});
    for (int k = 0; k < 7; ++k) {
        c.push_back(box("Shape1", k + 1, kSlotLeft[k], 5160, 1860, 495));
        c.push_back(box("Shape2", k + 1, kSlotLeft[k], 6820, 1860, 735));
        // The name is built at run time while the spec takes plain character pointers, so the text
        // goes through persistentName() to outlast this loop.
        c.push_back({.kind = Kind::Label, .name = worked::persistentName(QString("Label%1").arg(k + 1)),
                     .left = kCaptionLeft[k], .top = 5295, .width = 1695, .height = 375, .caption = kDayCaptions[k],
                     .font = {"Arial", 9, true}, .align = AlignCenter});
        c.push_back({.kind = Kind::PictureBox, .name = "iwd", .index = k + 1, .left = kSlotLeft[k], .top = 5790,
                     .width = 1860, .height = 900, .picture = worked::persistentName(weekdayPicture(k + 1)),
                     .stretch = true});
        c.push_back({.kind = Kind::Image, .name = "iwq", .index = k + 1, .left = kMarkLeft[k], .top = 6960,
                     .width = 375, .height = 375, .visible = false, .stretch = true});
    }
    c.push_back({.kind = Kind::Line, .name = "Line1", .left = 300, .top = 9120, .visible = false, .border = kGrey,
                 .x2 = 14370, .y2 = 9120});
    for (int k = 0; k < 7; ++k) {
        // The parent name places label k + 1 inside its picture box, so the label's left and top
        // count from the box's corner. The label covers nearly the whole box, which is why clicks
        // and hovering are bound to lwg and not to iwg.
        const char* parent = worked::persistentName(QString("iwg(%1)").arg(k + 1));
        c.push_back({.kind = Kind::PictureBox, .name = "iwg", .index = k + 1, .left = kRowLeft[k], .top = 9360,
                     .width = 1860, .height = 900, .visible = false, .stretch = true});
        c.push_back({.kind = Kind::Label, .name = "lwg", .index = k + 1, .left = 40, .top = 40, .width = 1740,
                     .height = 780, .parent = parent, .boxed = true});
    }
    // The frame buttons follow the panel.
    c.push_back(slot(Part::Panel));
    return c;
}

const Design& weekdayDesign() {
    return keptOnce([] {
        // The order of the buttons fixes the levels: REMEMBER is level 1, as levelChosen()
        // expects. The two markerAt entries follow the same order.
        return orderDesign("weekdayform", "LEARN WEEKDAYS", "LEARN WEEKDAYS", 2,
                           {.buttons = {modeButton("lblremember", 5160, 1695, "REMEMBER"),
                                        modeButton("lblgexam", 7440, 1695, "GIVE EXAM")},
                            .marker = markerShape("shp1", {4980, 2650, 120, 120}, kDarkGrey, kDarkGrey),
                            .markerAt = {{4980, 2650}, {7230, 2650}}},
                           false, {5760, 4440});
    });
}

// The exam fills the slots from left to right. weekdayStep holds the next slot to fill: deal()
// sets it to 1, and a pick in lwg_Click() fills that slot, marks it and moves on by one. REMEMBER
// leaves the step alone, since the next deal resets it.
class weekdayform : public WeekMonthScreen {
public:
    // These helpers run before the base class exists, so controls() and art() have to be static.
    weekdayform() : WeekMonthScreen(weekdayDesign(), controls(), art()) {}

protected:
    static std::span<const ControlSpec> controls() {
        return keptOnce([] { return weekdayControls(); });
    }
    static std::span<const ArtItem> art() {
        return keptOnce([] { return modeArt(5160, 7440); });
    }

    void bind() override {
        onClick("lwg", [this](int k) { lwg_Click(k); });
        on("lwg", Ev::MouseMove, [this](EvArgs& a) {
            // All seven borders are cleared first, so moving straight from one label to its
            // neighbour never leaves two framed.
            clearBorders();
            ctl("lwg", a.index).setBoxed(true);
        });
        on("Form", Ev::MouseMove, [this](EvArgs&) { clearBorders(); });
    }

    void start() override {
        // The labels are created with a border, so it has to be taken off before the row is first
        // shown.
        clearBorders();
        state::OrderExam().weekdayStep = 1;
        ctl("Line1").setVisible(false);
        ctl("lblrefresh").setEnabled(false);
    }

    void refreshClicked() override {
        ctl("Line1").setVisible(true);
        deal();
    }

    void levelChosen(int, int level) override {
        if (level == 1) lblremember_Click();
        else lblgexam_Click();
    }

private:
    void clearBorders() {
        for (int k = 1; k <= 7; ++k) ctl("lwg", k).setBoxed(false);
    }

    // Puts the days back in order over whatever the exam left in the slots, then hides the marks
    // and the picking row. NEW EXAM is disabled because it would deal into this view.
    void lblremember_Click() {
        ctl("Line1").setVisible(false);
        for (int k = 1; k <= 7; ++k) {
            ctl("iwd", k).setPicture(weekdayPicture(k));
            ctl("iwq", k).setVisible(false);
            ctl("iwg", k).setVisible(false);
        }
        ctl("lblrefresh").setEnabled(false);
    }

    void lblgexam_Click() {
        ctl("lblrefresh").setEnabled(true);
        ctl("Line1").setVisible(true);
        deal();
    }

    // Starts the exam afresh: empty slots, blank marks and a newly shuffled row. Both GIVE EXAM
    // and NEW EXAM come through here, so the step is reset in this one place.
    void deal() {
        state::OrderExam().weekdayStep = 1;
        for (int k = 1; k <= 7; ++k) {
            ctl("iwd", k).clearPicture();
            showMark(ctl("iwq", k), Mark::Empty);
            ctl("iwq", k).setVisible(true);
            ctl("iwg", k).setVisible(true);
        }
        ShufflePermutation(7);
        for (int k = 1; k <= 7; ++k) {
            const QString picture = weekdayPicture(M().shuffledlist[std::size_t(k)]);
            Ctl row = ctl("iwg", k);
            row.clearPicture();
            row.setPicture(picture);
            // The tag tells which day the row shows. Picks are judged by it and not by
            // shuffledlist, which a printed sheet may reshuffle in the middle of an exam.
            row.setTag(programFolder() + picture);
            // Undoes the disabling that lwg_Click() applied to picked rows in the previous round.
            row.setEnabled(true);
        }
    }

    // The day number that a row picture carries in its picture's name.
    static int dayOfTag(const QString& tag) {
        for (int n = 1; n <= 7; ++n)
            if (tag.endsWith(weekdayPicture(n))) return n;
        // No match gives 0, which equals no step from 1 to 7, so such a pick is marked wrong.
        return 0;
    }

    // A pick goes into the next slot whether it is right or wrong, and cannot be taken back. If
    // the first click is on the third day, slot 1 shows that day, is marked wrong because 3 is not
    // 1, and the step becomes 2.
    void lwg_Click(int k) {
        PlayCue(facility::kStarCue);
        const int s = state::OrderExam().weekdayStep;
        // After the seventh pick the step is 8, so a further click plays the cue and changes
        // nothing.
        if (s < 1 || s > 7) return;
        Ctl row = ctl("iwg", k);
        const QString tag = row.tag();
        // deal() put the program folder in front of the picture name. Cutting off the same number
        // of characters gives back the relative name that setPicture() is given elsewhere.
        ctl("iwd", s).setPicture(tag.mid(programFolder().size()));
        showMark(ctl("iwq", s), dayOfTag(tag) == s ? Mark::Right : Mark::Wrong);
        row.clearPicture();
        row.setEnabled(false);
        state::OrderExam().weekdayStep = s + 1;
    }
};

// ---------------------------------------------------------------- weekform

constexpr int kRememberLeft[] = {840, 3120, 5400, 7680, 9960, 12240};
// Each place lies 240 left of its REMEMBER place to make room for the mark. The first card, 1575
// wide, then ends at 2175, clear of the mark at 2280; at 840 it would end at 2415 and run under
// it.
constexpr int kExamLeft[] = {600, 2880, 5160, 7440, 9720, 12000};
constexpr int kMonthCaptionLeft[] = {600, 2880, 5160, 7440, 9720, 11985};
constexpr int kMonthMarkLeft[] = {2280, 4560, 6840, 9120, 11400, 13670};
constexpr int kPickLeft[] = {600, 2520, 4440, 6360, 8280, 10200};
// The month captions as the children read them.
const char* const kMonthCaptions[] = {"FIRST MONTH",   "SECOND MONTH", "THIRD MONTH",    "FOURTH MONTH",
                                      "FIFTH MONTH",   "SIXTH MONTH",  "SEVENTH MONTH",  "EIGHTH MONTH",
                                      "NINTH MONTH",   "TENTH MONTH",  "ELEVENTH MONTH", "TWELFTH MONTH"};

std::vector<ControlSpec> monthControls() {
    std::vector<ControlSpec> c;
    c.push_back({.kind = Kind::Label, .name = "Label24", .left = 120, .top = 1920, .width = 14415, .height = 255,
                 .caption = "Remember the order of the months. In the exam, arrange the months in the right "
                            "order.",
                 .font = {"Tahoma", 9, true}, .fore = kGreen, .align = AlignCenter});
    c.push_back(slot(Part::Levels));
    // shp1 and shp2 mark the two views. One is shown while the other is hidden, so code that
    // changes the view has to switch both.
    c.push_back({.kind = Kind::Shape, .name = "shp1", .left = 4980, .top = 2655, .width = 120, .height = 120,
                 .fill = kDarkGrey, .border = kDarkGrey});
    c.push_back({.kind = Kind::Shape, .name = "shp2", .left = 7250, .top = 2655, .width = 120, .height = 120,
                 .visible = false, .fill = kDarkGrey, .border = kDarkGrey});
    c.push_back(slot(Part::Tools));
    c.push_back({.kind = Kind::Label, .name = "Label1", .left = 480, .top = 3480, .width = 13575, .height = 255,
                 .caption = "ONE YEAR", .font = {"Arial", 11.25, true}, .fore = 0xFFFFFF, .back = kBand,
                 .align = AlignCenter});
    for (int k = 0; k < 12; ++k) {
        // Two rows of six: k = 7, the eighth month, gets column 1 of the second row, right under
        // the second month.
        const int col = k % 6;
        const bool second = k >= 6;
        const int capTop = second ? 6240 : 3960, slotTop = second ? 6760 : 4440, cardTop = second ? 7770 : 5460;
        c.push_back(box("Shape1", k + 1, kMonthCaptionLeft[col], capTop, 2055, 375));
        // The frame is set out from the exam position but is wide enough for both views. In the
        // first column it runs from 540 to 2700, around the card at 600 or 840 and the mark that
        // ends at 2655.
        c.push_back(box("Shape2", k + 1, kExamLeft[col] - 60, slotTop - 60, 2160, 825));
        c.push_back(box("Shape3", k + 1, kExamLeft[col] - 60, cardTop - 45, 2160, 510));
        // The captions are named Label8 to Label19, which keeps them clear of Label1 and Label24
        // above.
        c.push_back({.kind = Kind::Label, .name = worked::persistentName(QString("Label%1").arg(8 + k)),
                     .left = kMonthCaptionLeft[col], .top = capTop + 60, .width = 2055, .height = 315,
                     .caption = kMonthCaptions[k], .font = {"Arial", 9.75, true}, .align = AlignCenter});
        c.push_back({.kind = Kind::PictureBox, .name = "imd", .index = k + 1, .left = kRememberLeft[col],
                     .top = slotTop, .width = 1575, .height = 705,
                     .picture = worked::persistentName(monthPicture(k + 1)), .stretch = true});
        // The twelve day slots draw on three cards, and dayCardOfMonth() says which one belongs to
        // a month.
        c.push_back({.kind = Kind::PictureBox, .name = "idd", .index = k + 1, .left = kRememberLeft[col],
                     .top = cardTop, .width = 1575, .height = 420,
                     .picture = worked::persistentName(dayCardPicture(dayCardOfMonth(k + 1))), .stretch = true});
        c.push_back({.kind = Kind::Image, .name = "imq", .index = k + 1, .left = kMonthMarkLeft[col],
                     .top = second ? 6910 : 4560, .width = 375, .height = 375, .visible = false, .stretch = true});
        c.push_back({.kind = Kind::Image, .name = "idq", .index = k + 1, .left = kMonthMarkLeft[col], .top = cardTop,
                     .width = 375, .height = 375, .visible = false, .stretch = true});
    }
    c.push_back({.kind = Kind::Line, .name = "Line1", .left = 300, .top = 8520, .visible = false, .border = kGrey,
                 .x2 = 14370, .y2 = 8520});
    c.push_back({.kind = Kind::Line, .name = "Line2", .left = 12120, .top = 8535, .visible = false, .border = kGrey,
                 .x2 = 12120, .y2 = 10480});
    for (int k = 0; k < 12; ++k) {
        c.push_back({.kind = Kind::PictureBox, .name = "img", .index = k + 1, .left = kPickLeft[k % 6],
                     .top = k < 6 ? 8760 : 9600, .width = 1575, .height = 705, .visible = false, .stretch = true});
        c.push_back({.kind = Kind::Label, .name = "lmg", .index = k + 1, .left = 30, .top = 30, .width = 1490,
                     .height = 610, .parent = worked::persistentName(QString("img(%1)").arg(k + 1)), .boxed = true});
    }
    // The three day cards stand in a column to the right of Line2, apart from the twelve month
    // cards.
    for (int k = 0; k < 3; ++k) {
        c.push_back({.kind = Kind::PictureBox, .name = "idg", .index = k + 1, .left = 12480, .top = 8880 + 480 * k,
                     .width = 1620, .height = 420, .visible = false, .stretch = true});
        c.push_back({.kind = Kind::Label, .name = "ldg", .index = k + 1, .left = 30, .top = 30, .width = 1530,
                     .height = 330, .parent = worked::persistentName(QString("idg(%1)").arg(k + 1)), .boxed = true});
    }
    // The frame buttons follow the panel.
    c.push_back(slot(Part::Panel));
    return c;
}

const Design& monthDesign() {
    // The two views are marked by shp1 and shp2 in turn, not by one moving marker.
    return keptOnce([] {
        return orderDesign("weekform", "UNDERSTAND CALENDAR", "LEARN MONTHS", 5,
                           {.buttons = {modeButton("lblmr", 5160, 1575, "REMEMBER"),
                                        modeButton("lblmt", 7440, 1455, "GIVE EXAM")}},
                           true, {6240, 4200});
    });
}

// Two exams run side by side: the month cards with monthStep and the day cards with dayCardStep,
// so a child may fill either row of slots first. M().viewmode is 1 for REMEMBER and 2 for the
// exam, and refreshClicked() relies on it.
class weekform : public WeekMonthScreen {
public:
    weekform() : WeekMonthScreen(monthDesign(), controls(), art()) {}

protected:
    static std::span<const ControlSpec> controls() {
        return keptOnce([] { return monthControls(); });
    }
    static std::span<const ArtItem> art() {
        return keptOnce([] { return modeArt(5160, 7440); });
    }

    void bind() override {
        onClick("lmg", [this](int k) { lmg_Click(k); });
        onClick("ldg", [this](int k) { ldg_Click(k); });
        // A card stays to be picked again, so the second press of a quick
        // double click would put it in the next slot too: it is one pick.
        on("ldg", Ev::DblClick, [](EvArgs&) {});
        on("lmg", Ev::MouseMove, [this](EvArgs& a) { ctl("lmg", a.index).setBoxed(true); });
        on("ldg", Ev::MouseMove, [this](EvArgs& a) { ctl("ldg", a.index).setBoxed(true); });
        on("Form", Ev::MouseMove, [this](EvArgs&) {
            for (int k = 1; k <= 3; ++k) ctl("ldg", k).setBoxed(false);
            for (int k = 1; k <= 12; ++k) ctl("lmg", k).setBoxed(false);
        });
    }

    void start() override {
        ctl("Line1").setVisible(false);
        ctl("Line2").setVisible(false);
        placeSlots(kRememberLeft);
        // viewmode lies in the shared module state, so it is set here and not assumed; a leftover
        // 2 would let NEW EXAM deal into the REMEMBER view.
        M().viewmode = 1;
    }

    // A new exam only in the exam view.
    void refreshClicked() override {
        if (M().viewmode != 2) return;
        ctl("shp1").setVisible(false);
        ctl("shp2").setVisible(true);
        // Unlike the weekday screen's, this deal() does not reset the steps, so its callers must
        // do so or picks would carry on from the old slot.
        state::OrderExam().monthStep = 1;
        state::OrderExam().dayCardStep = 1;
        deal();
    }

    void levelChosen(int, int level) override {
        if (level == 1) lblmr_Click();
        else lblmt_Click();
    }

private:
    // The column is (k - 1) % 6, so month 8 takes the same left as month 2. The parameter type
    // accepts arrays of exactly six places.
    void placeSlots(const int (&lefts)[6]) {
        for (int k = 1; k <= 12; ++k) {
            ctl("imd", k).setLeft(lefts[(k - 1) % 6]);
            ctl("idd", k).setLeft(lefts[(k - 1) % 6]);
        }
    }

    // Brings back the months and their day cards in order, moves the slots to their REMEMBER
    // places and hides all that belongs to the exam. With viewmode at 1, NEW EXAM has no effect.
    void lblmr_Click() {
        ctl("Line1").setVisible(false);
        ctl("Line2").setVisible(false);
        placeSlots(kRememberLeft);
        ctl("shp1").setVisible(true);
        ctl("shp2").setVisible(false);
        M().viewmode = 1;
        for (int k = 1; k <= 12; ++k) {
            ctl("imd", k).setPicture(monthPicture(k));
            ctl("idd", k).setPicture(dayCardPicture(dayCardOfMonth(k)));
            ctl("imq", k).setVisible(false);
            ctl("idq", k).setVisible(false);
            ctl("img", k).setVisible(false);
        }
        for (int k = 1; k <= 3; ++k) ctl("idg", k).setVisible(false);
    }

    void lblmt_Click() {
        M().viewmode = 2;
        state::OrderExam().monthStep = 1;
        state::OrderExam().dayCardStep = 1;
        ctl("Line1").setVisible(true);
        ctl("Line2").setVisible(true);
        // The slots must move left before the marks appear, or the cards would lie across them.
        placeSlots(kExamLeft);
        ctl("shp1").setVisible(false);
        ctl("shp2").setVisible(true);
        deal();
    }

    // Empties both rows of slots and deals the cards to pick from. It expects the caller to have
    // set the exam view and reset both steps.
    void deal() {
        for (int k = 1; k <= 12; ++k) {
            ctl("imd", k).clearPicture();
            ctl("idd", k).clearPicture();
            for (const char* mark : {"imq", "idq"}) {
                showMark(ctl(mark, k), Mark::Empty);
                ctl(mark, k).setVisible(true);
            }
            ctl("img", k).setVisible(true);
            // Picked months were disabled in the last round. The day cards need no such step,
            // since picking never disables them.
            ctl("img", k).setEnabled(true);
        }
        for (int k = 1; k <= 3; ++k) ctl("idg", k).setVisible(true);
        ShufflePermutation(12);
        for (int k = 1; k <= 12; ++k) {
            const QString picture = monthPicture(M().shuffledlist[std::size_t(k)]);
            Ctl pick = ctl("img", k);
            pick.clearPicture();
            pick.setPicture(picture);
            pick.setTag(programFolder() + picture);
        }
        // The month order is already in pictures and tags by now, so this shuffle may overwrite
        // the shared list.
        ShufflePermutation(3);
        for (int k = 1; k <= 3; ++k) {
            const QString picture = dayCardPicture(M().shuffledlist[std::size_t(k)]);
            Ctl card = ctl("idg", k);
            card.clearPicture();
            card.setPicture(picture);
            card.setTag(programFolder() + picture);
        }
    }

    // Finds the month by the picture name at the end of the tag; 0 means no match and is marked
    // wrong, as no step is 0.
    static int monthOfTag(const QString& tag) {
        for (int n = 1; n <= 12; ++n)
            if (tag.endsWith(monthPicture(n))) return n;
        return 0;
    }
    static int cardOfTag(const QString& tag) {
        for (int n = 1; n <= 3; ++n)
            if (tag.endsWith(dayCardPicture(n))) return n;
        return 0;
    }

    void lmg_Click(int k) {
        PlayCue(facility::kStarCue);
        const int s = state::OrderExam().monthStep;
        // Twelve picks bring the step to 13, after which clicks leave the slots alone until a new
        // deal.
        if (s < 1 || s > 12) return;
        Ctl pick = ctl("img", k);
        const QString tag = pick.tag();
        ctl("imd", s).setPicture(tag.mid(programFolder().size()));
        showMark(ctl("imq", s), monthOfTag(tag) == s ? Mark::Right : Mark::Wrong);
        pick.clearPicture();
        pick.setEnabled(false);
        state::OrderExam().monthStep = s + 1;
    }

    // The card keeps its picture and stays enabled, because three cards have to serve twelve
    // slots.
    void ldg_Click(int k) {
        PlayCue(facility::kStarCue);
        const int s = state::OrderExam().dayCardStep;
        if (s >= 1 && s <= 12) {
            const QString tag = ctl("idg", k).tag();
            ctl("idd", s).setPicture(tag.mid(programFolder().size()));
            // Compares card with card, not with the slot number, so the same card is right for
            // every month that shares it.
            showMark(ctl("idq", s), cardOfTag(tag) == dayCardOfMonth(s) ? Mark::Right : Mark::Wrong);
        }
        // Counts on past the last slot without ever overflowing.
        if (s < 1000) state::OrderExam().dayCardStep = s + 1;
    }
};

} // namespace

SB_REGISTER_FACILITY("weekdayform", weekdayform, weekdayDesign)
SB_REGISTER_FACILITY("weekform", weekform, monthDesign)

} // namespace sb::calendar
