// Subtraction by abacus: every rod deals its minuend to the left side, the
// child clicks the subtrahend's balls over to the right and types what is left.
#include "facilities/abacus/abacusscreen.h"
#include "facilities/abacus/abacussheets.h"
#include "platform/cues.h"
#include "platform/kept.h"
#include "platform/random.h"
#include "shell/modulestate.h"
#include "shell/screenservices.h"

namespace sb::abacus {

namespace {

const AbacusVariant kVariant{.name = "subabacusform",
                             .title = "SUBTRACTION BY USING ABACUS",
                             .helpTitle = "SUBTRACTION BY USING ABACUS",
                             .restStart = 7330,
                             .rightMaxLength = 2,
                             .printLeft = 13330,
                             .tipLeft = 13900,
                             .accent = 4};

// Counts from 0 while the rods count from 1, so rod k uses entry k - 1.
constexpr std::array<int, kRods> kProblemTops = {3700, 4340, 4970, 5620, 6260, 6880, 7540, 8140, 8770, 9420};
// Left of ball 0 after the deal. Ball i follows at kDealLeft + kPitch * i, a rule starToolClicked
// repeats when it puts the balls back.
constexpr int kDealLeft = 1640;

const std::vector<ControlSpec>& controls() {
    return keptOnce([] {
        std::vector<ControlSpec> rows = {
            {.kind = Kind::Label, .name = "Label1", .left = 240, .top = 2610, .width = 12375, .height = 255,
             .caption = "Click on the balls in the left side section as many times as the second number of the "
                        "problem.",
             .font = {"Tahoma", 9, true}, .fore = 0x008000, .align = AlignCenter},
            {.kind = Kind::Label, .name = "Label2", .left = 360, .top = 3360, .width = 900, .height = 255,
             .caption = "SUBTRACT", .font = {"Arial", 8.25, true}},
            {.kind = Kind::Label, .name = "Label3", .left = 13440, .top = 3360, .width = 855, .height = 255,
             .caption = "ANSWER", .font = {"Arial", 8.25, true}},
            {.kind = Kind::Shape, .name = "Shape1", .left = 7280, .top = 3600, .width = 60, .height = 6135,
             .fill = 0x404040, .border = kNone},
        };
        for (int k = 1; k <= kRods; ++k) {
            const int top = kProblemTops[std::size_t(k - 1)];
            // lbl holds the minuend and lbr the subtrahend. Their captions are more than display:
            // marking and the star read the problem back from them.
            rows.push_back({.kind = Kind::Label, .name = keep(rodName("lbl", k)), .left = 360, .top = top,
                            .width = 350, .height = 300, .font = {"Verdana", 9.75, true}, .back = 0xC0FFFF,
                            .align = AlignCenter, .boxed = true});
            rows.push_back({.kind = Kind::Label, .name = keep(rodName("lblminus", k)), .left = 735, .top = top,
                            .width = 140, .height = 300, .caption = "-", .font = {"Verdana", 9.75, true},
                            .align = AlignCenter});
            rows.push_back({.kind = Kind::Label, .name = keep(rodName("lbr", k)), .left = 890, .top = top,
                            .width = 350, .height = 300, .font = {"Verdana", 9.75, true}, .back = 0xFFFF80,
                            .align = AlignCenter, .boxed = true});
        }
        addAbacusRows(rows, kVariant);
        return rows;
    });
}

const std::vector<ArtItem>& artwork() {
    return keptOnce([] { return std::vector<ArtItem>{abacusFrame()}; });
}

// The print tool prints the practice sheet at once.
const facility::Design& screenDesign() {
    return keptOnce([] { return abacusDesign(kVariant, {.direct = true}); });
}

} // namespace

// A new exercise gives every rod a value, writes the problems and starts Timer1, whose event deals
// the balls to the left. Clicks and the star then move balls through takeAway, with rods recording
// how each rod stands. The answers are marked from the captions, not from the balls, so a child
// may type without moving any.
class subabacusform : public AbacusScreen {
public:
    subabacusform() : AbacusScreen(screenDesign(), kVariant, controls(), artwork()) {}

protected:
    void bind() override {
        for (int k = 1; k <= kRods; ++k) {
            onClick(rodName("ian", k), [this, k](int i) { ian_Click(k, i); });
            on(rodName("tright", k), Ev::Change, [this, k](EvArgs&) { tright_Change(k); });
        }
        attachBoxes("tright");
        // The deal lays every minuend out afresh, so the rods count from it,
        // whatever a click just before it did.
        on("Timer1", Ev::Timer, [this](EvArgs&) {
            deal(kDealLeft);
            M().stepcount = 0;
            // Without this, a rod clicked just before the deal would keep counts that no longer
            // fit its balls.
            setval();
        });
    }

    void start() override { newExercise(); }
    void refreshClicked() override { newExercise(); }
    std::optional<Report> directSheet() override { return abacusSubtractionSheet(); }

    // The star takes the subtrahend's balls away and leaves every rod's
    // counts as the balls show them, so later clicks carry on from there.
    void starToolClicked(int) override {
        ctl("Timer1").setEnabled(false); // the star's picture is the one that stands
        for (int k = 1; k <= kRods; ++k) {
            // Holding s between 0 and m keeps m - s from going negative, so the ball numbers below
            // stay valid.
            const int m = std::clamp(minuend(k), 0, kBalls), s = std::clamp(subtrahend(k), 0, m);
            // Puts the remaining balls back on the left, undoing earlier clicks. For 7 - 3 these
            // are balls 0 to 3; takeAway, called with 4 on a fresh rod, then places the ones taken
            // away.
            for (int i = 0; i < m - s; ++i) ball(k, i).setLeft(kDealLeft + kPitch * i);
            TakeAwayRod rod{m, 0};
            for (auto [b, left] : takeAway(rod, m - s)) ball(k, b).setLeft(left);
            rods[std::size_t(k)] = rod;
            answerByStar(k, [&] { box("tright", k).setText(QString::number(m - s)); }, [&] { markRod(k); });
        }
    }

private:
    // State of each rod, indexed from 1, so slot 0 is unused. It starts as the minuend and 0, and
    // takeAway updates it in place. It must match the balls on the screen, or the next click moves
    // the wrong ones.
    std::array<TakeAwayRod, kRods + 1> rods{};

    // A caption without a number counts as 0.
    int minuend(int k) const { return boxNumber(box("lbl", k).caption()).value_or(0); }
    int subtrahend(int k) const { return boxNumber(box("lbr", k).caption()).value_or(0); }

    void newExercise() {
        ShufflePermutation(kRods);
        // Each rod takes its own entry of the shuffled list as its minuend. cabacus and setval
        // both read rodValue, so it must be set before they run.
        for (int k = 1; k <= kRods; ++k) rodValue(k) = M().shuffledlist[std::size_t(k)];
        cabacus();
        setval();
        box("tright", 1).setFocus();
    }

    void cabacus() {
        for (int k = 1; k <= kRods; ++k) {
            box("tright", k).setText({});
            // Follows the emptying of the box, whose Change event would otherwise leave a mark
            // judged by the old problem.
            showMark(box("qright", k), Mark::Empty);
        }
        Random::reseedFromClock();
        for (int k = 1; k <= kRods; ++k)
            for (int i = 0; i < kBalls; ++i) {
                ball(k, i).setLeft(restLeft(kVariant.restStart, i));
                // Shows the balls that a smaller minuend hid last time. Ball 0 needs no such step:
                // m is at least 1, so the hiding loop below never reaches it.
                if (i > 0) ball(k, i).setVisible(true);
            }
        M().stepcount = 0;
        // The balls wait at their rest places until the timer's event deals them.
        ctl("Timer1").setEnabled(true);
        Random::reseedFromClock();
        for (int k = 1; k <= kRods; ++k) {
            const int m = std::clamp(rodValue(k), 1, kBalls);
            box("lbl", k).setCaption(QString::number(m));
            // The + 1 turns a draw from 0 to m - 1 into a subtrahend from 1 to m. With m = 6 the
            // answer lies between 0 and 5, never below zero.
            box("lbr", k).setCaption(QString::number(Random::below(m) + 1));
            for (int i = m; i < kBalls; ++i) ball(k, i).setVisible(false);
        }
    }

    void setval() {
        for (int k = 1; k <= kRods; ++k) rods[std::size_t(k)] = {std::clamp(rodValue(k), 0, kBalls), 0};
    }

    void ian_Click(int k, int i) {
        PlayCue(facility::kStarCue);
        // takeAway changes the rod's counts and returns the balls to move with their new lefts;
        // balls it does not return stay where they are.
        for (auto [b, left] : takeAway(rods[std::size_t(k)], i)) ball(k, b).setLeft(left);
        box("tright", k).setFocus();
    }

    void tright_Change(int k) {
        if (!starWriting(k)) markRod(k);
    }
    void markRod(int k) {
        // For 9 - 4 the box must hold 5, wherever the balls are.
        showMark(box("qright", k), judge(box("tright", k).text(), minuend(k) - subtrahend(k)));
    }
};
SB_REGISTER_FACILITY("subabacusform", subabacusform, screenDesign)

} // namespace sb::abacus
