// "COLLECT CURRENCY": an amount to make up from the strip of coins and notes;
// each click puts the piece into the next of sixty boxes, extends the sum line
// and marks whether the sum equals the amount.
#include "facilities/money/moneylevels.h"
#include "facilities/money/moneylogic.h"
#include "facilities/money/moneysheets.h"
#include "platform/cues.h"
#include "platform/palette.h"
#include "platform/random.h"
#include "shell/facility.h"
#include "shell/modulestate.h"
#include "shell/screenservices.h"

namespace sb::money {

namespace {

using namespace facility;

// Sets an amount and lets pieces be clicked together until their sum matches it. procrefresh
// starts a round by resetting the running sum, the shared module state, the sum line and the
// boxes; each iget_Click then adds one piece and judges the sum at once. The running sum is held
// exactly in collected_, with doubles beside it in the module state. The printed sheets have their
// own three problems, which are drawn separately and do not depend on the amount on the screen.
constexpr std::int64_t kGreen = 32768;
using palette::kLightGrey;
using palette::kGrey;
using palette::kWhite;
constexpr int kBoxes = 60;
constexpr int kStripLefts[kStripPieces] = {480, 1710, 2940, 4185, 5400, 6660, 7905, 9150, 10395, 11655, 12915};
const LevelRow kLevels{{"opt2", "opt3", "opt4"}, {5040, 6720, 8520}, 2500, {4830, 6600, 8400}, 2610, PanelStep::Reset};
// Strip pieces are numbered from 1 and these arrays from 0, so piece i uses entry i - 1 here and
// in kStripLefts.
const char* const kFrames[kStripPieces] = {"sp1", "sp2", "sp3", "sp4", "sp5", "sp6", "sp7", "sp8", "sp9", "sp10", "sp11"};

std::vector<ControlSpec> composeControls() {
    std::vector<ControlSpec> c;
    c.push_back({.kind = Kind::Label, .name = "Label12", .left = 120, .top = 1905, .width = 14415, .height = 285,
                 .caption = "Click on the coins or notes from the bottom section to put them in the given blank "
                            "boxes and make it equal to the given amount ",
                 .font = {"Tahoma", 9.75, true}, .fore = kGreen, .align = AlignCenter});
    c.push_back(slot(Part::Levels));
    c.push_back({.kind = Kind::Label, .name = "Label1", .left = 360, .top = 3030, .width = 1140, .height = 300,
                 .caption = "Amount", .font = {"Verdana", 9.75, true}, .fore = 0x800000, .align = AlignRight});
    c.push_back({.kind = Kind::Label, .name = "lblamt", .left = 1560, .top = 3000, .width = 1095, .height = 300,
                 .caption = "0", .font = {"Verdana", 9.75, true}, .fore = 192, .back = kWhite, .align = AlignCenter,
                 .autosize = false});
    c.push_back({.kind = Kind::Label, .name = "lblsum", .left = 2880, .top = 3045, .width = 10935, .height = 255,
                 .font = {"Verdana", 9, true}, .fore = 0x800000, .align = AlignCenter});
    c.push_back({.kind = Kind::Image, .name = "ians", .left = 13880, .top = 2980, .width = 375, .height = 375,
                 .picture = "/que1.gif", .stretch = true});
    c.push_back({.kind = Kind::Image, .name = "icur", .index = 0, .left = 590, .top = 3600, .width = 1155,
                 .height = 735, .visible = false, .boxed = true, .stretch = true});
    for (int i = 1; i <= kStripPieces; ++i) {
        // The frame stands 30 outside its picture on every side: 1125 + 60 gives the width 1185,
        // and 705 + 60 the height 765.
        c.push_back({.kind = Kind::Shape, .name = kFrames[i - 1], .left = kStripLefts[i - 1] - 30, .top = 9450,
                     .width = 1185, .height = 765, .border = kLightGrey, .borderWidth = 2});
        c.push_back({.kind = Kind::Image, .name = "iget", .index = i, .left = kStripLefts[i - 1], .top = 9480,
                     .width = 1125, .height = 705, .stretch = true});
    }
    // These two hidden boxes hold the sum and the amount as text, and iget_Click compares them to
    // choose the mark.
    c.push_back({.kind = Kind::TextBox, .name = "txtans", .left = 480, .top = 10920, .width = 1200, .height = 285,
                 .visible = false});
    c.push_back({.kind = Kind::TextBox, .name = "txtans1", .left = 1800, .top = 10920, .width = 1200, .height = 285,
                 .visible = false});
    c.push_back({.kind = Kind::ListView, .name = "ListView1", .left = 480, .top = 10920, .width = 3000, .height = 600,
                 .visible = false});
    c.push_back(slot(Part::Tools));
    c.push_back(slot(Part::Panel));
    return c;
}

std::vector<ArtItem> composeArt() {
    return {
        artSlot(ArtPart::Cards),
        artSlot(ArtPart::Strip),
        {.kind = ArtKind::Panel, .left = 240, .top = 2940, .width = 14340, .height = 420},
        {.kind = ArtKind::Panel, .left = 420, .top = 3480, .width = 13920, .height = 5760},
        {.kind = ArtKind::Panel, .left = 300, .top = 9360, .width = 13920, .height = 960},
    };
}

// Built at the first call and kept for the whole run, so the references given out stay valid.
const Design& screenDesign() {
    static const Design d = [] {
        const Levels levels = moneyLevels(kLevels);
        return Design{
            .name = "currencyform",
            .heading = {.look = kMoneyLook.withStrip({13230, 2340, 1200, 735}), .title = "COLLECT CURRENCY",
                        .accent = 4, .leftPicture = "\xF0\x9F\x92\xB0", .rightPicture = "\xF0\x9F\xAA\x99"},
            .frame = {.helpTitle = "COLLECT MONEY", .silentMinimize = true},
            .tools = {refreshTool("lblrefresh", {13320, 2400, 495, 615}, "NEW AMOUNT"),
                      printTool("lblprint", {13840, 2400, 495, 615})},
            .print = {.look = PanelLook::Option, .exercise = "lblexam", .band = "Shape2"},
            .levels = {levels},
        };
    }();
    return d;
}

const std::vector<ControlSpec>& controls() {
    static const std::vector<ControlSpec> c = composeControls();
    return c;
}
const std::vector<ArtItem>& artwork() {
    static const std::vector<ArtItem> a = composeArt();
    return a;
}

} // namespace

class currencyform : public FacilityScreen {
public:
    currencyform() : FacilityScreen(screenDesign(), controls(), artwork()) {}

protected:
    void bind() override {
        on("iget", Ev::Click, [this](EvArgs& a) { iget_Click(a.index); });
        // A quick second click is a piece more, not a double click to ignore.
        on("iget", Ev::DblClick, [this](EvArgs& a) { iget_Click(a.index); });
        // Darkens the frame of the piece under the pointer and lightens the other ten in the same
        // pass; moving onto the bare form lightens them all.
        on("iget", Ev::MouseMove, [this](EvArgs& a) {
            for (int i = 1; i <= kStripPieces; ++i) ctl(kFrames[i - 1]).setBorderColor(i == a.index ? kGrey : kLightGrey);
        });
        on("Form", Ev::MouseMove, [this](EvArgs&) {
            for (const char* f : kFrames) ctl(f).setBorderColor(kLightGrey);
        });
    }

    void start() override {
        Ctl lv = ctl("ListView1");
        lv.lvAddColumn("Id", "Id", 800);
        lv.lvAddColumn("Amount", "Amount", 800);
        // With Id and Amount as columns 0 and 1, these 48 fill columns 2 to 49: the first 24 for
        // faces and the last 24 for units. They are added once here, as a new round does not touch
        // the list.
        for (int k = 1; k <= 48; ++k) lv.lvAddColumn(QString("Num%1").arg(k), QString("Num%1").arg(k), 800);
        procrefresh();
    }
    void levelChosen(int, int) override { procrefresh(); }
    void refreshClicked() override { procrefresh(); }

    // A NEW sheet draws three amounts with their coins and notes into the list.
    std::optional<Report> exerciseSheet(bool drawNew) override {
        // Without a new draw the stored problems are used again, which is how the same exercise
        // can be printed twice and how the solution matches it.
        if (drawNew) {
            const int lv = level();
            Ctl list = ctl("ListView1");
            list.clear();
            for (int k = 0; k < 3; ++k) {
                problems_[std::size_t(k)] = drawCoinList(programDraws(), lv);
                const CoinList& p = problems_[std::size_t(k)];
                const int row = list.lvAddItem(QString::number(k + 1));
                list.lvSetSubItem(row, 1, p.amount());
                // Entry j has its face in column j + 2 and its unit 24 columns further on, so the
                // third entry uses columns 4 and 28. More than 24 entries would run the faces into
                // the units.
                for (int j = 0; j < p.entries.size(); ++j) {
                    list.lvSetSubItem(row, j + 2, p.entries[j].face);
                    list.lvSetSubItem(row, j + 26, p.entries[j].unit);
                }
            }
        }
        return collectSheet(problems_, level(), false);
    }
    std::optional<Report> solutionSheet() override { return collectSheet(problems_, level(), true); }

    // Everything about the last round must go together: a sum left over in collected_ would count
    // towards the new amount, and an old nextBox would leave the first boxes blank.
    void procrefresh() {
        ModuleState& m = M();
        state::CoinBoxes().nextBox = 1;
        m.coinsum = m.targetamount = m.coinworth = 0;
        collected_ = Decimal();
        m.centtext.clear();
        for (int i = 1; i <= kStripPieces; ++i) {
            const QString path = QString("/collect/%1.jpg").arg(i);
            ctl("iget", i).setPicture(path);
            // The tag keeps the picture's path so that a click can put the same picture into a
            // box.
            ctl("iget", i).setTag(path);
        }
        showMark(ctl("ians"), Mark::Empty);
        Random::reseedFromClock();
        ctl("lblamt").setCaption(amountCaption(collectAmount(Random::next(), level())));
        m.sumstage = 1;
        for (int n = kBoxes; n >= 1; --n) unloadElement("icur", n);
        for (int n = 1; n <= kBoxes; ++n) {
            Ctl b = loadElement("icur", n);
            // Ten boxes to a row: box 10 is at left 12920, top 3600, box 11 starts the second row
            // at 590, 4540, and box 60 ends the sixth at 12920, 8300.
            b.move(590 + 1370 * ((n - 1) % 10), 3600 + 940 * ((n - 1) / 10));
            b.clearPicture();
            b.setVisible(true);
        }
        ctl("lblsum").setCaption("");
    }

    void iget_Click(int i) {
        if (i < 1 || i > kStripPieces) return;
        ModuleState& m = M();
        PlayCue(facility::kStarCue);
        collected_ = collected_ + stripWorth(i);
        m.coinworth = stripWorth(i).toDouble();
        m.coinsum = collected_.toDouble();
        // Once all sixty boxes are filled, a further piece finds no box but still counts in the
        // sum and the sum line.
        if (const int box = state::CoinBoxes().nextBox; box >= 1 && box <= kBoxes)
            ctl("icur", box).setPicture(ctl("iget", i).tag());
        // Set only for the first four pieces; any other piece leaves the last text in place.
        if (i <= 4) m.centtext = (stripWorth(i) * Decimal::fromInt(100)).toString();
        Ctl sum = ctl("lblsum");
        // Stage 1 means no piece has been taken in this round, so the first term replaces the
        // caption and later ones are added to its end.
        if (m.sumstage == 1) {
            sum.setCaption(sumLineTerm(i, true));
            m.sumstage = 2;
        } else {
            sum.setCaption(sum.caption() + sumLineTerm(i, false));
        }
        // The sum and the amount in exact decimals: a hundred pennies make a dollar.
        const Decimal target = Decimal::fromText(ctl("lblamt").caption().mid(2).trimmed()).value_or(Decimal());
        m.targetamount = target.toDouble();
        ctl("txtans").setText(collected_.toString());
        ctl("txtans1").setText(target.toString());
        // The texts are compared, so both values must be written by the same toString. A sum still
        // below the amount is marked wrong, just like one above it.
        showMark(ctl("ians"), ctl("txtans").text() == ctl("txtans1").text() ? Mark::Right : Mark::Wrong);
        // Moves on even when the boxes are full, which keeps the number out of their range; it
        // stops at 1,000,000 and so cannot overflow.
        if (state::CoinBoxes b; b.nextBox < 1'000'000) b.nextBox += 1;
    }

private:
    // The three problems last printed, kept for the solution and for printing the same exercise
    // again.
    std::array<CoinList, 3> problems_{};
    Decimal collected_;
};
SB_REGISTER_FACILITY("currencyform", currencyform, screenDesign)

} // namespace sb::money
