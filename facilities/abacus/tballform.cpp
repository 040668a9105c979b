// Collect and count abacus balls: in collect mode each rod has a target and
// the child clicks balls over; in count mode the screen deals the balls and
// the child counts both sides of every rod.
#include "facilities/abacus/abacusscreen.h"
#include "facilities/abacus/abacussheets.h"
#include "platform/cues.h"
#include "shell/modulestate.h"
#include "shell/screenservices.h"

namespace sb::abacus {

namespace {

const AbacusVariant kVariant{.name = "tballform",
                             .title = "COLLECT/COUNT ABACUS BALLS",
                             .helpTitle = "COLLECT/COUNT ABACUS BALLS",
                             .restStart = 7305,
                             .rightMaxLength = 2,
                             .accent = 2};

const std::vector<ControlSpec>& controls() {
    static const std::vector<ControlSpec> c = [] {
        std::vector<ControlSpec> rows = {
            {.kind = Kind::Label, .name = "Label1", .left = 240, .top = 1920, .width = 14295, .height = 255,
             .caption = "To Collect: click on the ball to collect them || To Count: count the left and right side of "
                        "balls",
             .font = {"Tahoma", 9, true}, .fore = 0x008000, .align = AlignCenter},
            {.kind = Kind::Label, .name = "optcollect", .left = 5880, .top = 2520, .width = 1335, .height = 375},
            {.kind = Kind::Label, .name = "optcount", .left = 7680, .top = 2520, .width = 1335, .height = 375},
            {.kind = Kind::Shape, .name = "Shape4", .left = 5740, .top = 2670, .width = 120, .height = 120, .fill = 0,
             .border = kNone},
            {.kind = Kind::TextBox, .name = "Text1", .left = 0, .top = 10800, .width = 150, .height = 285,
             .focusOnly = true},
        };
        static const char* const lefts[10] = {"tleft1", "tleft2", "tleft3", "tleft4", "tleft5",
                                              "tleft6", "tleft7", "tleft8", "tleft9", "tleft10"};
        static const char* const marks[10] = {"qleft1", "qleft2", "qleft3", "qleft4", "qleft5",
                                              "qleft6", "qleft7", "qleft8", "qleft9", "qleft10"};
        for (int k = 1; k <= kRods; ++k) {
            rows.push_back({.kind = Kind::TextBox, .name = lefts[k - 1], .left = 360, .top = kBoxTops[std::size_t(k - 1)],
                            .width = 435, .height = 390, .font = {"Verdana", 11.25, true}, .fore = 0x0000C0,
                            .back = 0xFFFFFF, .align = AlignCenter, .maxLength = 2});
            rows.push_back({.kind = Kind::Image, .name = marks[k - 1], .left = 840, .top = kBoxTops[std::size_t(k - 1)],
                            .width = 375, .height = 375, .picture = "/que1.gif", .stretch = true});
        }
        addAbacusRows(rows, kVariant);
        addEntryPanel(rows, 4800, 3900, kCollectPanel);
        return rows;
    }();
    return c;
}

const std::vector<ArtItem>& artwork() {
    static const std::vector<ArtItem> a = [] {
        std::vector<ArtItem> art = abacusArt(kVariant);
        for (int left : {5880, 7680})
            art.push_back({.kind = ArtKind::Panel, .left = left, .top = 2520, .width = 1335, .height = 375});
        art.push_back({.kind = ArtKind::Text, .left = 5880, .top = 2520, .width = 1335, .height = 375,
                       .text = "COLLECT", .size = 14});
        art.push_back({.kind = ArtKind::Text, .left = 7680, .top = 2520, .width = 1335, .height = 375,
                       .text = "COUNT", .size = 14});
        return art;
    }();
    return a;
}

} // namespace

class tballform : public AbacusScreen {
public:
    tballform() : AbacusScreen(kVariant, controls(), artwork()) {}

    void Form_Load() override {
        bindHandlers();
        M().tipflag = 0;
        drawRodValues();
        ctl("Shape4").move(5740, 2670);
        optval();
        M().optflag[1] = 1;
        ccollect();
    }

private:
    static void optval() { sb::optval({&M().optflag[1], &M().optflag[2]}); }
    static bool countMode() { return M().optflag[2] == 1 && M().optflag[1] != 1; }

    void drawRodValues() {
        ShufflePermutation(10);
        for (int k = 1; k <= kRods; ++k) rodValue(k) = M().shuffledlist[std::size_t(k)];
    }

    void bindHandlers() {
        for (int k = 1; k <= kRods; ++k) {
            onClick(rodName("ian", k), [this, k](int i) { ian_Click(k, i); });
            on(rodName("tleft", k), Ev::Change, [this, k](EvArgs&) { tleft_Change(k); });
            on(rodName("tright", k), Ev::Change, [this, k](EvArgs&) { tright_Change(k); });
        }
        attachBoxes("tleft");
        attachBoxes("tright");
        onClick("optcollect", [this] { optcollect_Click(); });
        onClick("optcount", [this] { optcount_Click(); });
        on("Timer1", Ev::Timer, [this](EvArgs&) { deal(kCollectLeft); });
        onClick("lbltip", [this] { lbltip_Click(); });
        onClick("lblrefresh", [this] { lblrefresh_Click(); });
        onClick("lblprint", [this] {
            PlayCue("\\wave\\print.wav");
            ctl("lbldn1").setEnabled(true);
            ctl("lbldn2").setEnabled(true);
            Ctl panel = ctl("picpoption");
            panel.setHeight(2970);
            panel.setVisible(true);
            panel.bringToFront();
        });
        onClick("Label3", [this] {
            PlayCue("\\wave\\print.wav");
            ctl("picpoption").setVisible(false);
        });
        onClick("lbldn1", [this] { printSheet(false); });
        onClick("lbldn2", [this] { printSheet(true); });
        attachFrameButtons(this, kVariant.helpTitle);
    }

    void ccollect() {
        for (int k = 1; k <= kRods; ++k) {
            for (int i = 0; i < kBalls; ++i) ball(k, i).setEnabled(true);
            box("tright", k).setVisible(false);
            box("qright", k).setVisible(false);
            box("tleft", k).setText({});
            showMark(box("qleft", k), Mark::Empty);
        }
        restAll();
        ShufflePermutation(10);
        for (int k = 1; k <= kRods; ++k) box("tleft", k).setText(QString::number(M().shuffledlist[std::size_t(k)]));
        ctl("Text1").setFocus();
    }

    void cabacus() {
        for (int k = 1; k <= kRods; ++k) {
            box("tleft", k).setText({});
            box("tright", k).setText({});
        }
        restAll();
        ctl("Timer1").setEnabled(true);
        box("tleft", 1).setFocus();
    }

    void ian_Click(int k, int i) {
        collectClick(k, i);
        if (M().tipflag == 1) return;
        showMark(box("qleft", k), judge(box("tleft", k).text(), ballsOnLeft(k)));
    }

    void optcollect_Click() {
        PlayCue("\\wave\\rbutton.wav");
        M().tipflag = 0;
        ctl("Shape4").move(5740, 2670);
        optval();
        M().optflag[1] = 1;
        ccollect();
    }

    void optcount_Click() {
        PlayCue("\\wave\\rbutton.wav");
        ctl("Shape4").move(7530, 2670);
        optval();
        M().optflag[2] = 1;
        M().tipflag = 0;
        for (int k = 1; k <= kRods; ++k) {
            for (int i = 0; i < kBalls; ++i) ball(k, i).setEnabled(false);
            box("tright", k).setVisible(true);
            box("qright", k).setVisible(true);
            box("tleft", k).setText({});
            box("tright", k).setText({});
            showMark(box("qleft", k), Mark::Empty);
            showMark(box("qright", k), Mark::Empty);
        }
        cabacus();
    }

    void tleft_Change(int k) {
        if (M().tipflag == 1 || !countMode()) return;
        showMark(box("qleft", k), judge(box("tleft", k).text(), rodValue(k)));
    }

    void tright_Change(int k) {
        if (M().tipflag == 1) return;
        showMark(box("qright", k), judge(box("tright", k).text(), kBalls - rodValue(k)));
    }

    void lbltip_Click() {
        PlayCue("\\wave\\icheck.wav");
        M().tipflag = 1;
        for (int k = 1; k <= kRods; ++k) {
            if (countMode()) {
                box("tleft", k).setText(QString::number(rodValue(k)));
                box("tright", k).setText(QString::number(kBalls - rodValue(k)));
                continue;
            }
            // The star shows each target and nothing more: balls the child took past it go back.
            showOnLeft(k, std::min(boxNumber(box("tleft", k).text()).value_or(0), kBalls));
        }
    }

    void lblrefresh_Click() {
        PlayCue("\\wave\\refresh.wav");
        M().tipflag = 0;
        if (M().optflag[2] == 1) {
            drawRodValues();
            cabacus();
        } else if (M().optflag[1] == 1) {
            ccollect();
        }
    }

    void printSheet(bool makeCircles) {
        PlayCue("\\wave\\print.wav");
        Report r = collectCountSheet(makeCircles);
        r.refresh();
        r.show();
        ctl("picpoption").setVisible(false);
    }
};
SB_REGISTER_SCREEN("tballform", tballform)

} // namespace sb::abacus
