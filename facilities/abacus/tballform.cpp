// Collect and count abacus balls: in collect mode each rod has a target and
// the child clicks balls over; in count mode the screen deals the balls and
// the child counts both sides of every rod.
#include "facilities/abacus/abacusscreen.h"
#include "facilities/abacus/abacussheets.h"
#include "platform/kept.h"
#include "shell/modulestate.h"
#include "shell/screenservices.h"

namespace sb::abacus {

namespace {

// Runs one abacus screen in two modes picked by the level buttons. In collect mode the left box of
// each rod holds a target, and a click on a ball judges the number now on the left against it. In
// count mode the rod values are the answers: the balls are dealt when Timer1 ticks, and both boxes
// of a rod are judged as they change. Both modes shuffle the one list in M(), so the rod values
// are copied out of it before the next shuffle replaces them.
const AbacusVariant kVariant{.name = "tballform",
                             .title = "COLLECT/COUNT ABACUS BALLS",
                             .helpTitle = "COLLECT/COUNT ABACUS BALLS",
                             .restStart = 7305,
                             .rightMaxLength = 2,
                             .accent = 2};

const std::vector<ControlSpec>& controls() {
    return keptOnce([] {
        std::vector<ControlSpec> rows = {
            {.kind = Kind::Label, .name = "Label1", .left = 240, .top = 1920, .width = 14295, .height = 255,
             .caption = "To Collect: click on the balls to collect them. To Count: count the balls on the left and "
                        "on the right side",
             .font = {"Tahoma", 9, true}, .fore = 0x008000, .align = AlignCenter},
            facility::slot(facility::Part::Levels),
            {.kind = Kind::TextBox, .name = "Text1", .left = 0, .top = 10800, .width = 150, .height = 285,
             .focusOnly = true},
        };
        static const char* const lefts[10] = {"tleft1", "tleft2", "tleft3", "tleft4", "tleft5",
                                              "tleft6", "tleft7", "tleft8", "tleft9", "tleft10"};
        static const char* const marks[10] = {"qleft1", "qleft2", "qleft3", "qleft4", "qleft5",
                                              "qleft6", "qleft7", "qleft8", "qleft9", "qleft10"};
        // Rods count from 1 while the name arrays and kBoxTops count from 0, hence k - 1: rod 1
        // takes tleft1 and qleft1. Each array holds ten names, so kRods must not go above ten.
        for (int k = 1; k <= kRods; ++k) {
            rows.push_back({.kind = Kind::TextBox, .name = lefts[k - 1], .left = 360, .top = kBoxTops[std::size_t(k - 1)],
                            .width = 435, .height = 390, .font = {"Verdana", 11.25, true}, .fore = 0x0000C0,
                            .back = 0xFFFFFF, .align = AlignCenter, .maxLength = 2});
            rows.push_back({.kind = Kind::Image, .name = marks[k - 1], .left = 840, .top = kBoxTops[std::size_t(k - 1)],
                            .width = 375, .height = 375, .picture = "/que1.gif", .stretch = true});
        }
        addAbacusRows(rows, kVariant);
        return rows;
    });
}

// The mode cards: both panels, then both captions.
const std::vector<ArtItem>& artwork() {
    return keptOnce([] {
        std::vector<ArtItem> art = {abacusFrame()};
        // The panels and captions sit at the same places as the optcollect and optcount buttons in
        // screenDesign, 5880 and 7680 across; move one and the other must follow.
        for (int left : {5880, 7680})
            art.push_back({.kind = ArtKind::Panel, .left = left, .top = 2520, .width = 1335, .height = 375});
        art.push_back({.kind = ArtKind::Text, .left = 5880, .top = 2520, .width = 1335, .height = 375,
                       .text = "COLLECT", .size = 14});
        art.push_back({.kind = ArtKind::Text, .left = 7680, .top = 2520, .width = 1335, .height = 375,
                       .text = "COUNT", .size = 14});
        return art;
    });
}

const facility::Design& screenDesign() {
    return keptOnce([] {
        facility::Design design = abacusDesign(kVariant, entryPanel(kCollectPanel, 4800, 3900));
        design.levels = {{.buttons = {facility::levelButton("optcollect", {5880, 2520, 1335, 375}),
                                      facility::levelButton("optcount", {7680, 2520, 1335, 375})},
                          .marker = facility::markerShape("Shape4", {5740, 2670, 120, 120}),
                          .markerAt = {{5740, 2670}, {7530, 2670}},
                          .flags = {1, 2}}};
        return design;
    });
}

} // namespace

class tballform : public AbacusScreen {
public:
    tballform() : AbacusScreen(screenDesign(), kVariant, controls(), artwork()) {}

protected:
    void bind() override {
        for (int k = 1; k <= kRods; ++k) {
            onClick(rodName("ian", k), [this, k](int i) { ian_Click(k, i); });
            on(rodName("tleft", k), Ev::Change, [this, k](EvArgs&) { tleft_Change(k); });
            on(rodName("tright", k), Ev::Change, [this, k](EvArgs&) { tright_Change(k); });
        }
        attachBoxes("tleft");
        attachBoxes("tright");
        on("Timer1", Ev::Timer, [this](EvArgs&) { deal(kCollectLeft); });
    }

    void start() override {
        // The screen opens in collect mode, but optcount draws no values of its own, so they are
        // drawn here, ready for the first switch to count mode.
        drawRodValues();
        ccollect();
    }

    void levelChosen(int, int mode) override {
        if (ballMode(mode) == BallMode::Count) optcount();
        else ccollect();
    }

    // Count mode needs new rod values before the deal, while ccollect shuffles its own targets. A
    // refresh in collect mode therefore leaves the rod values as they were, and a later switch to
    // count mode deals those.
    void refreshClicked() override {
        if (countMode()) {
            drawRodValues();
            cabacus();
        } else {
            ccollect();
        }
    }

    void starToolClicked(int) override {
        for (int k = 1; k <= kRods; ++k) {
            if (countMode()) {
                // The first step fills both boxes and the second marks them. With 4 as the rod
                // value the left box gets 4 and the right one kBalls - 4.
                answerByStar(k, [&] {
                    box("tleft", k).setText(QString::number(rodValue(k)));
                    box("tright", k).setText(QString::number(kBalls - rodValue(k)));
                }, [&] { markCounts(k); });
                continue;
            }
            // The star shows each target and nothing more: balls the child took past it go back.
            answerByStar(k, [&] { showOnLeft(k, std::min(boxNumber(box("tleft", k).text()).value_or(0), kBalls)); },
                         [&] { markCollected(k); });
        }
    }

private:
    bool countMode() const { return ballMode(level()) == BallMode::Count; }

    void drawRodValues() {
        ShufflePermutation(kRods);
        // The list is read from index 1. Copying it matters: ccollect shuffles the same list again
        // for its targets, and the rod values must outlast that.
        for (int k = 1; k <= kRods; ++k) rodValue(k) = M().shuffledlist[std::size_t(k)];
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
        ShufflePermutation(kRods);
        // Writing the target can fire tleft_Change, which does nothing in collect mode; the marks
        // stay empty until a ball is clicked or the star is used.
        for (int k = 1; k <= kRods; ++k) box("tleft", k).setText(QString::number(M().shuffledlist[std::size_t(k)]));
        ctl("Text1").setFocus();
    }

    // optcount and a refresh both end here, with the rod values already set. Boxes are emptied and
    // balls put back before Timer1 is enabled, because its tick deals the next problem.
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
        markCollected(k);
    }
    void markCollected(int k) { showMark(box("qleft", k), judge(box("tleft", k).text(), ballsOnLeft(k))); }
    void markCounts(int k) {
        showMark(box("qleft", k), judge(box("tleft", k).text(), rodValue(k)));
        showMark(box("qright", k), judge(box("tright", k).text(), kBalls - rodValue(k)));
    }

    // Reverses what ccollect set up: balls stop taking clicks, and the right-hand boxes and marks
    // come back. No values are drawn, so going back and forth between the modes keeps the same
    // count problem.
    void optcount() {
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
        // In collect mode this box holds the target, so judging it against the rod value would be
        // meaningless. While the star writes, marking is left to markCounts.
        if (starWriting(k) || !countMode()) return;
        showMark(box("qleft", k), judge(box("tleft", k).text(), rodValue(k)));
    }

    void tright_Change(int k) {
        if (starWriting(k)) return;
        showMark(box("qright", k), judge(box("tright", k).text(), kBalls - rodValue(k)));
    }
};
SB_REGISTER_FACILITY("tballform", tballform, screenDesign)

} // namespace sb::abacus
