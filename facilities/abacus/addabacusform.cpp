// Addition by abacus: two number buttons per rod move their balls over, the
// child counts them and types the sum; the print panel holds eleven sheets.
#include "facilities/abacus/abacusscreen.h"
#include "facilities/abacus/abacussheets.h"
#include "platform/cues.h"
#include "platform/kept.h"
#include "platform/random.h"
#include "shell/modulestate.h"
#include "shell/screenservices.h"

namespace sb::abacus {

namespace {

// Sets one addition per rod and checks the typed sums. The lbl and lbr captions are where the two
// numbers are kept: ccollect writes them, and the ball moves, the marking and the star read them
// back through first and second. Typing in a tright box runs tright_Change and markRod, which sets
// that rod's qright mark. AbacusScreen supplies the balls and the star's guard, and takes its
// layout from the kept tables here.
const AbacusVariant kVariant{.name = "addabacusform",
                             .title = "ADDITION BY USING ABACUS",
                             .helpTitle = "ADDITION BY USING ABACUS",
                             .restStart = 7500,
                             .rightMaxLength = 2,
                             .ninthBoxTop = 8760,
                             .refreshLeft = 12720,
                             .printLeft = 13320,
                             .tipLeft = 13920,
                             .accent = 3};

// The table counts from 0 and the rods from 1, so rod k reads entry k - 1. The number captions and
// the boxes drawn behind them both use it and so move together.
constexpr std::array<int, kRods> kButtonTops = {3720, 4380, 5030, 5660, 6280, 6930, 7570, 8240, 8860, 9490};

const std::vector<ControlSpec>& controls() {
    return keptOnce([] {
        std::vector<ControlSpec> rows = {
            {.kind = Kind::Label, .name = "Label1", .left = 480, .top = 2640, .width = 12135, .height = 255,
             .caption = "Get the answer by clicking the number buttons, or by clicking the balls as many times as "
                        "the numbers on the buttons",
             .font = {"Tahoma", 9, true}, .fore = 0x404040, .align = AlignCenter},
            {.kind = Kind::Label, .name = "Label2", .left = 360, .top = 3240, .width = 855, .height = 255,
             .caption = "ADDITION", .font = {"Arial", 8.25, true}, .align = AlignCenter},
            {.kind = Kind::Label, .name = "Label3", .left = 13440, .top = 3240, .width = 855, .height = 255,
             .caption = "ANSWER", .font = {"Arial", 8.25, true}, .align = AlignCenter},
        };
        for (int k = 1; k <= kRods; ++k) {
            const int top = kButtonTops[std::size_t(k - 1)];
            rows.push_back({.kind = Kind::Label, .name = keep(rodName("lbl", k)), .left = 440, .top = top,
                            .width = 220, .height = 255, .font = {"Verdana", 8.25, true}, .align = AlignCenter});
            rows.push_back({.kind = Kind::Label, .name = keep(rodName("lbr", k)), .left = 950, .top = top,
                            .width = 220, .height = 255, .font = {"Verdana", 8.25, true}, .align = AlignCenter});
        }
        addAbacusRows(rows, kVariant);
        return rows;
    });
}

const std::vector<ArtItem>& artwork() {
    return keptOnce([] {
        std::vector<ArtItem> art = {abacusFrame()};
        // The green and yellow boxes with a "+" that carry the number buttons.
        for (int k = 1; k <= kRods; ++k) {
            // The box starts 60 above its caption so that the number sits inside it: rod 1 has its
            // caption at 3720 and its box from 3660 to 4035.
            const int top = kButtonTops[std::size_t(k - 1)] - 60;
            art.push_back({.kind = ArtKind::Picture, .left = 380, .top = top, .width = 340, .height = 375,
                           .text = "/abacus/greenbox.png"});
            art.push_back({.kind = ArtKind::Text, .left = 720, .top = top, .width = 170, .height = 375, .text = "+",
                           .size = 14});
            art.push_back({.kind = ArtKind::Picture, .left = 890, .top = top, .width = 340, .height = 375,
                           .text = "/abacus/yellowbox.png"});
        }
        return art;
    });
}

const facility::Design& screenDesign() {
    return keptOnce([] {
        // A dead spot beside the close button, beneath it where they overlap.
        const facility::PanelEntry dead{"lblnclose", {2160, 7200, 1095, 495}, "", facility::PanelEntry::Inert};
        return abacusDesign(kVariant, entryPanel(kAdditionPanel, 4560, 1800, &dead));
    });
}

} // namespace

class addabacusform : public AbacusScreen {
public:
    addabacusform() : AbacusScreen(screenDesign(), kVariant, controls(), artwork()) {}

protected:
    void bind() override {
        for (int k = 1; k <= kRods; ++k) {
            onClick(rodName("lbl", k), [this, k] { lbl_Click(k); });
            onClick(rodName("lbr", k), [this, k] { lbr_Click(k); });
            // A click on a ball also puts the cursor in that rod's box, so the child can count and
            // then type at once.
            onClick(rodName("ian", k), [this, k](int i) {
                collectClick(k, i);
                box("tright", k).setFocus();
            });
            on(rodName("tright", k), Ev::Change, [this, k](EvArgs&) { tright_Change(k); });
        }
        attachBoxes("tright");
    }

    void start() override { ccollect(); }
    void refreshClicked() override { ccollect(); }

    void starToolClicked(int) override {
        // Each rod shows its sum and nothing more, whatever the child clicked over before.
        for (int k = 1; k <= kRods; ++k) {
            showOnLeft(k, first(k) + second(k));
            // Writing and marking are separate callbacks because tright_Change leaves the mark
            // alone while starWriting(k) holds.
            answerByStar(k, [&] { box("tright", k).setText(QString::number(first(k) + second(k))); },
                         [&] { markRod(k); });
        }
    }

private:
    // A caption without a number counts as 0 and a larger one is cut to 5, so a rod's sum stays
    // within 0 to 10.
    int first(int k) const { return std::clamp(boxNumber(box("lbl", k).caption()).value_or(0), 0, 5); }
    int second(int k) const { return std::clamp(boxNumber(box("lbr", k).caption()).value_or(0), 0, 5); }

    void ccollect() {
        for (int k = 1; k <= kRods; ++k) {
            box("tright", k).setText({});
            // Follows the emptying of the box, since that change can itself reach the mark through
            // tright_Change.
            showMark(box("qright", k), Mark::Empty);
        }
        restAll();
        Random::reseedFromClock();
        for (int k = 1; k <= kRods; ++k) {
            // Both numbers run from 1 to 5, so the sums run from 2 to 10 and need two digits at
            // most.
            box("lbl", k).setCaption(QString::number(Random::below(5) + 1));
            box("lbr", k).setCaption(QString::number(Random::below(5) + 1));
        }
    }

    void lbl_Click(int k) {
        PlayCue(facility::kStarCue);
        // Each ball is placed from its left neighbour, so the loop must run upward. With 3 on the
        // button, balls 0, 1 and 2 stand at kCollectLeft, one pitch on and two pitches on; a
        // second click gives the same places.
        for (int j = 0; j < first(k); ++j) ball(k, j).setLeft(j == 0 ? kCollectLeft : ball(k, j - 1).left() + kPitch);
    }

    // The second number's balls follow ball L - 1 wherever it stands.
    void lbr_Click(int k) {
        PlayCue(facility::kStarCue);
        const int l = first(k), r = second(k);
        // With 3 and 2 this moves balls 3 and 4. Starting no lower than 1 keeps j - 1 on a real
        // ball when the first number reads as 0, and the kBalls limit keeps j within the rod.
        for (int j = std::max(l, 1); j < l + r && j < kBalls; ++j) ball(k, j).setLeft(ball(k, j - 1).left() + kPitch);
    }

    void tright_Change(int k) {
        if (!starWriting(k)) markRod(k);
    }
    void markRod(int k) {
        // The sum is judged from the captions, not from where the balls stand.
        showMark(box("qright", k), judge(box("tright", k).text(), first(k) + second(k)));
    }
};
SB_REGISTER_FACILITY("addabacusform", addabacusform, screenDesign)

} // namespace sb::abacus
