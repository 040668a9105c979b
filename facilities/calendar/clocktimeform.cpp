// clocktimeform: twelve clock faces in a random order and twelve time cards
// in hour order, dragged onto the blank space beside the matching clock.
#include "facilities/calendar/calendarlogic.h"
#include "facilities/calendar/calendarsheets.h"
#include "platform/cues.h"
#include "platform/programfolder.h"
#include "platform/random.h"
#include "platform/screen.h"
#include "shell/modulestate.h"
#include "shell/screenservices.h"
#include "shell/workedpanels.h"

#include <vector>

namespace sb::calendar {

namespace {

struct ModeButton {
    const char* name;
    const char* caption;
    int left;
    int markerLeft;
};
const ModeButton kModes[] = {
    {"opthour", "HOUR", 600, 470},          {"optqhour", "QUARTER PAST", 3120, 2950},
    {"opthhour", "HALF PAST", 5640, 5450},  {"optqhhour", "QUARTER TO", 8160, 7940},
    {"opttricky", "TRICKY", 10680, 10500},
};

std::vector<ControlSpec> controls() {
    std::vector<ControlSpec> c;
    for (const ModeButton& m : kModes)
        c.push_back({.kind = Kind::Label, .name = m.name, .left = m.left, .top = 2520, .width = 2055, .height = 375,
                     .tip = m.caption});
    c.push_back({.kind = Kind::Shape, .name = "Shape4", .left = 470, .top = 2640, .width = 120, .height = 120,
                 .fill = 0x000000, .border = 0x000000});
    c.push_back({.kind = Kind::Label, .name = "lblrefresh", .left = 12840, .top = 2400, .width = 495, .height = 615,
                 .tip = "NEW CLOCKS", .glyph = art::Glyph::Refresh});
    c.push_back({.kind = Kind::Label, .name = "lblprint", .left = 13320, .top = 2400, .width = 495, .height = 615,
                 .tip = "PRINT", .glyph = art::Glyph::Print});
    c.push_back({.kind = Kind::Label, .name = "lbltip", .left = 13920, .top = 2400, .width = 495, .height = 615,
                 .tip = "ANSWERS", .glyph = art::Glyph::Star});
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
    worked::addPrintPanel(c, {.left = 6120, .top = 4080, .solutionCaption = "SOLUTION",
                              .exerciseName = "lblexercise"});
    c.push_back(kHelpButton);
    c.push_back(kMinimizeButton);
    c.push_back(kCloseButton);
    return c;
}

std::vector<ArtItem> art() {
    std::vector<ArtItem> a;
    a.push_back({.kind = ArtKind::Background, .accent = 4});
    a.push_back({.kind = ArtKind::Title, .left = 2880, .top = 420, .width = 9585, .height = 900,
                 .text = "CLOCK TIMES", .accent = 4});
    a.push_back({.kind = ArtKind::Toolbar, .left = 240, .top = 2355, .width = 14190, .height = 720, .accent = 4});
    for (const ModeButton& m : kModes) {
        a.push_back({.kind = ArtKind::Panel, .left = m.markerLeft - 90, .top = 2520,
                     .width = m.left + 2055 - m.markerLeft + 90, .height = 375});
        a.push_back({.kind = ArtKind::Text, .left = m.markerLeft + 150, .top = 2520,
                     .width = m.left + 2055 - m.markerLeft - 150, .height = 375, .text = m.caption, .size = 13});
    }
    a.push_back({.kind = ArtKind::Panel, .left = 480, .top = 9660, .width = 13800, .height = 720});
    return a;
}

} // namespace

class clocktimeform : public Screen {
public:
    clocktimeform() : Screen("clocktimeform", controls(), art()) {
        setArtAccent(4);
        setWindowTitle("CLOCK TIMINGS EXERCISE");
    }

    void Form_Load() override {
        attachFrameButtons(this, "CLOCK TIMES");
        for (int m = 0; m < 5; ++m) onClick(kModes[m].name, [this, m] { modeClicked(m + 1); });
        onClick("lblrefresh", [this] {
            PlayCue("\\wave\\refresh.wav");
            timepractice();
        });
        onClick("lbltip", [this] { lbltip_Click(); });
        onClick("lblprint", [this] {
            PlayCue("\\Pickup_Coin.wav");
            worked::showPrintPanel(this);
        });
        onClick("lclose", [this] {
            PlayCue("\\Pickup_Coin.wav");
            worked::hidePrintPanel(this);
        });
        onClick("lblexercise", [this] { lblexercise_Click(); });
        onClick("lblsolution", [this] { lblsolution_Click(); });
        on("itime", Ev::MouseDown, [](EvArgs& a) { M().dragindex = a.index; });
        on("itime", Ev::MouseMove, [this](EvArgs& a) {
            if (a.button == LeftButton) ctl("itime", a.index).drag();
        });
        on("ictime", Ev::DragDrop, [this](EvArgs& a) { ictime_DragDrop(a.index, a); });

        ctl("Shape4").move(470, 2640);
        resetPrintPanel();
        optval();
        M().optflag[1] = 1;
        timepractice();
    }

    ClockMode mode() const {
        for (int m = 1; m <= 5; ++m)
            if (M().optflag[std::size_t(m)] == 1) return ClockMode(m);
        return ClockMode::Hour;
    }
    int hourorder(int k) const { return k >= 1 && k <= 12 ? m_hourorder[std::size_t(k - 1)] : 0; }

    // Deals a set in the current mode.
    void timepractice() {
        for (int k = 12; k >= 1; --k)
            for (const char* a : {"iclock", "ictime", "itime", "itresult"}) unloadElement(a, k);
        ctl("ictime", 0).clearPicture();
        m_inBlank.fill(0);
        Random::reseedFromClock();
        std::vector<int> left{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
        for (int k = 0; k < 12; ++k) {
            const int p = Random::below(int(left.size()));
            m_hourorder[std::size_t(k)] = left[std::size_t(p)];
            left.erase(left.begin() + p);
        }
        const QString suffix = clockSuffix(mode());
        for (int k = 1; k <= 12; ++k) {
            const int r = (k - 1) / 4, col = (k - 1) % 4;
            Ctl clock = loadElement("iclock", k);
            clock.move(720 + 3350 * col, 3240 + 2080 * r);
            const QString picture = clockPicture(hourorder(k), suffix);
            clock.setPicture(picture);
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
            Ctl card = loadElement("itime", i);
            card.move(600 + 1130 * (i - 1), 9780);
            card.setVisible(true);
            card.setEnabled(true);
            card.setPicture(timeCardPicture(i, suffix));
            card.bringToFront();
        }
    }

private:
    void optval() {
        for (int m = 1; m <= 5; ++m) M().optflag[std::size_t(m)] = 0;
    }

    void resetPrintPanel() {
        worked::hidePrintPanel(this);
        ctl("optnew").setValue(1);
        ctl("optsame").setEnabled(false);
        ctl("lblsolution").setEnabled(false);
    }

    void modeClicked(int m) {
        PlayCue("\\wave\\rbutton.wav");
        ctl("Shape4").move(kModes[m - 1].markerLeft, 2640);
        optval();
        M().optflag[std::size_t(m)] = 1;
        resetPrintPanel();
        timepractice();
    }

    void ictime_DragDrop(int k, const EvArgs& a) {
        if (a.source.kind() != Kind::Image || a.source.name() != "itime") return;
        PlayCue("\\wave\\icheck.wav");
        // A card already on this blank goes back to its own place, so no card
        // of the set is ever lost.
        if (k >= 1 && k <= 12 && m_inBlank[std::size_t(k)] > 0) {
            Ctl earlier = ctl("itime", m_inBlank[std::size_t(k)]);
            if (earlier.exists()) {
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

    void lbltip_Click() {
        PlayCue("\\wave\\icheck.wav");
        for (int i = 12; i >= 1; --i) unloadElement("itime", i);
        const QString suffix = clockSuffix(mode());
        for (int k = 1; k <= 12; ++k)
            if (!ctl("ictime", k).setPicture(timeCardPicture(hourorder(k), suffix))) break;
    }

    void lblexercise_Click() {
        PlayCue("\\wave\\print.wav");
        ShufflePermutation(12);
        if (ctl("optnew").value() == 1) {
            for (int k = 1; k <= 12; ++k) M().sheetval[std::size_t(k)] = M().shuffledlist[std::size_t(k)];
            ctl("optsame").setEnabled(true);
        }
        M().numwords = clockSuffix(mode());
        print(false);
        worked::hidePrintPanel(this);
        ctl("lblsolution").setEnabled(true);
    }

    void lblsolution_Click() {
        PlayCue("\\wave\\print.wav");
        print(true);
        worked::hidePrintPanel(this);
    }

    void print(bool solution) {
        std::array<int, 12> hours{};
        for (int k = 0; k < 12; ++k) hours[std::size_t(k)] = M().sheetval[std::size_t(k + 1)];
        // SAME and SOLUTION keep the mode of the last NEW print; a mode button disables both.
        Report r = clockSheet(clockModeOfSuffix(M().numwords), hours, solution, ctl("iclock", 4).tag());
        r.refresh();
        r.show();
    }

    std::array<int, 12> m_hourorder{};
    std::array<int, 13> m_inBlank{}; // the card lying on each blank, 0 for none
};

SB_REGISTER_SCREEN("clocktimeform", clocktimeform)

} // namespace sb::calendar
