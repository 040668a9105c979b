// "COLLECT CURRENCY": an amount to make up from the strip of coins and notes;
// each click puts the piece into the next of sixty boxes, extends the sum line
// and marks whether the sum equals the amount.
#include "facilities/money/moneyart.h"
#include "facilities/money/moneylogic.h"
#include "facilities/money/moneysheets.h"
#include "platform/cues.h"
#include "platform/random.h"
#include "shell/modulestate.h"
#include "shell/printpanel.h"
#include "shell/screenservices.h"
#include "shell/workedpanels.h"

namespace sb::money {

namespace {

constexpr std::int64_t kGreen = 32768;
constexpr std::int64_t kLightGrey = 12632256;
constexpr std::int64_t kGrey = 8421504;
constexpr std::int64_t kWhite = 16777215;
constexpr int kBoxes = 60;
constexpr int kStripLefts[kStripPieces] = {480, 1710, 2940, 4185, 5400, 6660, 7905, 9150, 10395, 11655, 12915};
constexpr int kLevelLefts[3] = {5040, 6720, 8520};
constexpr int kMarkerLefts[3] = {4830, 6600, 8400};
const char* const kLevelNames[3] = {"opt2", "opt3", "opt4"};
const char* const kFrames[kStripPieces] = {"sp1", "sp2", "sp3", "sp4", "sp5", "sp6", "sp7", "sp8", "sp9", "sp10", "sp11"};

std::vector<ControlSpec> composeControls() {
    std::vector<ControlSpec> c;
    c.push_back({.kind = Kind::Label, .name = "Label12", .left = 120, .top = 1905, .width = 14415, .height = 285,
                 .caption = "Click on the coins or notes from the bottom section to put them in the given blank "
                            "boxes and make it equal to the given amount ",
                 .font = {"Tahoma", 9.75, true}, .fore = kGreen, .align = AlignCenter});
    for (int k = 0; k < 3; ++k)
        c.push_back({.kind = Kind::Label, .name = kLevelNames[k], .left = kLevelLefts[k], .top = 2500, .width = 1455,
                     .height = 375, .tip = k == 0 ? "EASY" : k == 1 ? "MEDIUM" : "HARD"});
    c.push_back({.kind = Kind::Shape, .name = "Shape4", .left = kMarkerLefts[0], .top = 2610, .width = 120,
                 .height = 120, .shape = ShapeKind::Circle, .fill = 0x0000C0, .border = 0x000080});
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
        c.push_back({.kind = Kind::Shape, .name = kFrames[i - 1], .left = kStripLefts[i - 1] - 30, .top = 9450,
                     .width = 1185, .height = 765, .border = kLightGrey, .borderWidth = 2});
        c.push_back({.kind = Kind::Image, .name = "iget", .index = i, .left = kStripLefts[i - 1], .top = 9480,
                     .width = 1125, .height = 705, .stretch = true});
    }
    c.push_back({.kind = Kind::TextBox, .name = "txtans", .left = 480, .top = 10920, .width = 1200, .height = 285,
                 .visible = false});
    c.push_back({.kind = Kind::TextBox, .name = "txtans1", .left = 1800, .top = 10920, .width = 1200, .height = 285,
                 .visible = false});
    c.push_back({.kind = Kind::ListView, .name = "ListView1", .left = 480, .top = 10920, .width = 3000, .height = 600,
                 .visible = false});
    c.push_back({.kind = Kind::Label, .name = "lblrefresh", .left = 13320, .top = 2400, .width = 495, .height = 615,
                 .tip = "NEW AMOUNT", .glyph = art::Glyph::Refresh});
    c.push_back({.kind = Kind::Label, .name = "lblprint", .left = 13840, .top = 2400, .width = 495, .height = 615,
                 .tip = "PRINT", .glyph = art::Glyph::Print});
    worked::addPrintPanel(c, {.left = 6120, .top = 4080, .band = "Shape2", .solutionCaption = "SOLUTION"});
    c.push_back(kHelpButton);
    c.push_back(kMinimizeButton);
    c.push_back(kCloseButton);
    return c;
}

std::vector<ArtItem> composeArt() {
    std::vector<ArtItem> a = moneyHeading("COLLECT CURRENCY", 4, "\xF0\x9F\x92\xB0", "\xF0\x9F\xAA\x99");
    addLevelCards(a, kMarkerLefts, kLevelLefts, 2500);
    a.push_back({.kind = ArtKind::Toolbar, .left = 13230, .top = 2340, .width = 1200, .height = 735, .accent = 4});
    a.push_back({.kind = ArtKind::Panel, .left = 240, .top = 2940, .width = 14340, .height = 420});
    a.push_back({.kind = ArtKind::Panel, .left = 420, .top = 3480, .width = 13920, .height = 5760});
    a.push_back({.kind = ArtKind::Panel, .left = 300, .top = 9360, .width = 13920, .height = 960});
    return a;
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

class currencyform : public Screen {
public:
    currencyform() : Screen("currencyform", controls(), artwork()) {}

    void Form_Load() override {
        for (int k = 0; k < 3; ++k) onClick(kLevelNames[k], [this, k] { opt_Click(k); });
        on("iget", Ev::Click, [this](EvArgs& a) { iget_Click(a.index); });
        // A quick second click is a piece more, not a double click to ignore.
        on("iget", Ev::DblClick, [this](EvArgs& a) { iget_Click(a.index); });
        on("iget", Ev::MouseMove, [this](EvArgs& a) {
            for (int i = 1; i <= kStripPieces; ++i) ctl(kFrames[i - 1]).setBorderColor(i == a.index ? kGrey : kLightGrey);
        });
        on("Form", Ev::MouseMove, [this](EvArgs&) {
            for (const char* f : kFrames) ctl(f).setBorderColor(kLightGrey);
        });
        onClick("lblrefresh", [this] {
            PlayCue("\\wave\\refresh.wav");
            procrefresh();
        });
        worked::wirePrintPanel(
            this, [this](bool solution) { solution ? lblsolution_Click() : lblexam_Click(); }, "lblexam");
        attachFrameButtons(this, "COLLECT MONEY");

        Ctl lv = ctl("ListView1");
        lv.lvAddColumn("Id", "Id", 800);
        lv.lvAddColumn("Amount", "Amount", 800);
        for (int k = 1; k <= 48; ++k) lv.lvAddColumn(QString("Num%1").arg(k), QString("Num%1").arg(k), 800);
        ctl("Shape4").move(kMarkerLefts[0], 2610);
        optval({&M().optflag[1], &M().optflag[2], &M().optflag[3]});
        M().optflag[1] = 1;
        resetPrintPanel(this);
        procrefresh();
    }

    int level() const { return M().optflag[3] == 1 ? 3 : M().optflag[2] == 1 ? 2 : 1; }

    void procrefresh() {
        ModuleState& m = M();
        m.value[1] = 1;
        m.coinsum = m.targetamount = m.coinworth = 0;
        collected_ = Decimal();
        m.centtext.clear();
        for (int i = 1; i <= kStripPieces; ++i) {
            const QString path = QString("/collect/%1.jpg").arg(i);
            ctl("iget", i).setPicture(path);
            ctl("iget", i).setTag(path);
        }
        showMark(ctl("ians"), Mark::Empty);
        Random::reseedFromClock();
        ctl("lblamt").setCaption(amountCaption(collectAmount(Random::next(), level())));
        m.sumstage = 1;
        for (int n = kBoxes; n >= 1; --n) unloadElement("icur", n);
        for (int n = 1; n <= kBoxes; ++n) {
            Ctl b = loadElement("icur", n);
            b.move(590 + 1370 * ((n - 1) % 10), 3600 + 940 * ((n - 1) / 10));
            b.clearPicture();
            b.setVisible(true);
        }
        ctl("lblsum").setCaption("");
    }

    void iget_Click(int i) {
        if (i < 1 || i > kStripPieces) return;
        ModuleState& m = M();
        PlayCue("\\wave\\icheck.wav");
        collected_ = collected_ + stripWorth(i);
        m.coinworth = stripWorth(i).toDouble();
        m.coinsum = collected_.toDouble();
        if (m.value[1] >= 1 && m.value[1] <= kBoxes) ctl("icur", m.value[1]).setPicture(ctl("iget", i).tag());
        if (i <= 4) m.centtext = (stripWorth(i) * Decimal::fromInt(100)).toString();
        Ctl sum = ctl("lblsum");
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
        showMark(ctl("ians"), ctl("txtans").text() == ctl("txtans1").text() ? Mark::Right : Mark::Wrong);
        if (m.value[1] < 1'000'000) m.value[1] += 1;
    }

private:
    void opt_Click(int k) {
        std::int16_t* flags[3] = {&M().optflag[1], &M().optflag[2], &M().optflag[3]};
        chooseOption(this, "Shape4", kMarkerLefts[k], 2610, {flags[0], flags[1], flags[2]}, *flags[k]);
        resetPrintPanel(this);
        procrefresh();
    }

    void lblexam_Click() {
        PlayCue("\\wave\\print.wav");
        if (ctl("optnew").value()) {
            ctl("optsame").setEnabled(true);
            const int lv = level();
            Ctl list = ctl("ListView1");
            list.clear();
            for (int k = 0; k < 3; ++k) {
                problems_[std::size_t(k)] = drawCoinList(lv);
                const CoinList& p = problems_[std::size_t(k)];
                const int row = list.lvAddItem(QString::number(k + 1));
                list.lvSetSubItem(row, 1, p.amount());
                for (int j = 0; j < p.entries.size(); ++j) {
                    list.lvSetSubItem(row, j + 2, p.entries[j].face);
                    list.lvSetSubItem(row, j + 26, p.entries[j].unit);
                }
            }
        }
        show(false);
        ctl("lblsolution").setEnabled(true);
    }

    void lblsolution_Click() {
        PlayCue("\\wave\\print.wav");
        show(true);
    }

    void show(bool solution) {
        Report r = collectSheet(problems_, level(), solution);
        r.refresh();
        r.show();
        worked::hidePrintPanel(this);
    }

    std::array<CoinList, 3> problems_{};
    Decimal collected_;
};
SB_REGISTER_SCREEN("currencyform", currencyform)

} // namespace sb::money
