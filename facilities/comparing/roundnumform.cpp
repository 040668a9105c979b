// The rounding screen: a number on a line between two multiples of ten,
// hundred or thousand, and the child picks the end it rounds to.
#include "facilities/comparing/comparesheets.h"
#include "facilities/numbers/numbersui.h"
#include "platform/cues.h"
#include "platform/random.h"
#include "platform/screen.h"
#include "shell/modulestate.h"
#include "shell/screenservices.h"
#include "shell/workedpanels.h"

#include <optional>
#include <vector>

namespace sb::comparing {

namespace {

const char* const kDigitNames[3] = {"optnum1", "optnum2", "optnum3"};
const char* const kDigitCaptions[3] = {"2-DIGIT", "3-DIGIT", "4-DIGIT"};
constexpr int kDigitLefts[3] = {4920, 6840, 8760};
constexpr int kDigitMarkers[3] = {4720, 6660, 8630};
const char* const kTargetNames[3] = {"optnear1", "optnear2", "optnear3"};
const char* const kTargetCaptions[3] = {"Find Nearest 10", "Find Nearest 100", "Find Nearest 1000"};
constexpr int kTargetLefts[3] = {4080, 6480, 8880};
constexpr int kTargetMarkers[3] = {3855, 6260, 8655};
constexpr int kTargetMarkerTops[3] = {5260, 5265, 5265};
constexpr int kSegmentLefts[10] = {3045, 3900, 4755, 5595, 6450, 7305, 8160, 9015, 9855, 10710};
constexpr std::int64_t kButtonText = 0x000000, kWhite = 0xFFFFFF;

ControlSpec digitButton(int i) {
    return {.kind = Kind::Label, .name = kDigitNames[i], .left = kDigitLefts[i], .top = 2520, .width = 1455,
            .height = 375};
}

QString segmentPicture(int k) { return QString("\\round\\%1.jpg").arg(k); }

const std::vector<ControlSpec>& controls() {
    static const std::vector<ControlSpec> c = [] {
        std::vector<ControlSpec> rows = {
            {.kind = Kind::Label, .name = "Label6", .left = 1320, .top = 1920, .width = 11415, .height = 255,
             .caption = "See the blue bar. Decide on which side of the blue bar your number will come and find the "
                        "rounding number.",
             .font = {"Tahoma", 9, true}, .fore = 0x008000, .align = AlignCenter},
        };
        for (int i = 0; i < 3; ++i) rows.push_back(digitButton(i));
        rows.push_back({.kind = Kind::Shape, .name = "Shape1", .left = 4720, .top = 2640, .width = 120,
                        .height = 120, .fill = 0, .border = kNone});
        rows.push_back({.kind = Kind::Label, .name = "lblrefresh", .left = 13320, .top = 2475, .width = 495,
                        .height = 495, .tip = "NEW NUMBER", .glyph = art::Glyph::Refresh});
        rows.push_back({.kind = Kind::Label, .name = "lblprint", .left = 13800, .top = 2400, .width = 615,
                        .height = 615, .tip = "PRINT", .glyph = art::Glyph::Print});
        rows.push_back({.kind = Kind::Label, .name = "lblrnum", .left = 6360, .top = 3960, .width = 1935,
                        .height = 375, .font = {"Verdana", 12, true}, .fore = 0x000080, .back = 0xFFFFFF,
                        .align = AlignCenter, .boxed = true});
        for (int i = 0; i < 3; ++i)
            rows.push_back({.kind = Kind::Label, .name = kTargetNames[i], .left = kTargetLefts[i], .top = 5205,
                            .width = 2055, .height = 375, .caption = kTargetCaptions[i],
                            .font = {"Verdana", 9, true}, .fore = 0x8000000D, .back = 0xFFFFFF,
                            .align = AlignCenter, .boxed = true});
        rows.push_back({.kind = Kind::Shape, .name = "Shape2", .left = 3855, .top = 5260, .width = 120,
                        .height = 120, .fill = 0x0000C0, .border = kNone});
        const int labelLefts[3] = {2780, 7310, 11160}, labelIdx[3] = {1, 6, 11};
        for (int i = 0; i < 3; ++i)
            rows.push_back({.kind = Kind::Label, .name = "lblnum", .index = labelIdx[i], .left = labelLefts[i],
                            .top = 6000, .width = i == 2 ? 735 : 615, .height = 240,
                            .font = {"MS Sans Serif", 8.25, true}, .back = 0xC0FFC0, .align = AlignCenter,
                            .boxed = true});
        for (int k = 1; k <= 10; ++k)
            rows.push_back({.kind = Kind::Image, .name = "imgnum", .index = k, .left = kSegmentLefts[k - 1],
                            .top = 6390, .width = (k == 3 || k == 8) ? 840 : 855, .height = 675,
                            .picture = "", .stretch = true});
        rows.push_back({.kind = Kind::Line, .name = "Line1", .left = 3045, .top = 6240, .x2 = 3045, .y2 = 6615});
        rows.push_back({.kind = Kind::Line, .name = "Line2", .left = 7305, .top = 6210, .border = 0xFF0000,
                        .borderWidth = 3, .x2 = 7305, .y2 = 7515});
        rows.push_back({.kind = Kind::Line, .name = "Line3", .left = 11550, .top = 6210, .x2 = 11550, .y2 = 6465});
        for (int k = 1; k <= 2; ++k) {
            const int left = k == 1 ? 6000 : 7440;
            rows.push_back({.kind = Kind::Image, .name = "imgan", .index = k, .left = left, .top = 8040,
                            .width = 1395, .height = 540, .picture = "\\imgan.jpg", .stretch = true});
            rows.push_back({.kind = Kind::Label, .name = "lblopt", .index = k, .left = left, .top = 8160,
                            .width = 1335, .height = 375, .font = {"Verdana", 9.75, true}, .fore = kButtonText,
                            .align = AlignCenter});
        }
        rows.push_back({.kind = Kind::Image, .name = "ians", .left = 8880, .top = 8100, .width = 375, .height = 375,
                        .stretch = true});
        rows.push_back({.kind = Kind::Label, .name = "lblround", .left = 360, .top = 9240, .width = 13815,
                        .height = 255, .font = {"Verdana", 9.75, true}, .fore = 0x404000, .align = AlignCenter});
        rows.insert(rows.end(), {kHelpButton, kMinimizeButton, kCloseButton});
        numbers::addPrintPanel(rows, 6120, 3720, "lblexercise");
        return rows;
    }();
    return c;
}

const std::vector<ArtItem>& artwork() {
    static const std::vector<ArtItem> a = [] {
        std::vector<ArtItem> art =
            numbers::screenHeading("ROUND THE NUMBERS", 1, "\xF0\x9F\x8E\xAF", "\xF0\x9F\x90\xA2");
        for (int i = 0; i < 3; ++i) numbers::addButtonArt(art, digitButton(i), kDigitCaptions[i], 14, 150);
        art.push_back({.kind = ArtKind::Panel, .left = 2400, .top = 3600, .width = 10000, .height = 4300});
        return art;
    }();
    return a;
}

std::int16_t& flag(int k) { return M().optflag[std::size_t(k)]; }

} // namespace

class roundnumform : public Screen {
public:
    roundnumform() : Screen("roundnumform", controls(), artwork()) {}

    void Form_Load() override {
        bindHandlers();
        ctl("Shape1").move(4720, 2640);
        optval();
        flag(1) = 1;
        ctl("Shape2").move(3855, 5260);
        numbers::resetPrintPanel(this);
        optval1();
        flag(5) = 1;
        Random::reseedFromClock();
        n = roundNumber(programDraws(), 1);
        ctl("lblrnum").setCaption(QString::number(n));
        step = 10;
        half = 5;
        generatelimit();
        enableTargets();
        ctl("lblopt", 1).setCaption(ctl("lblnum", 1).caption());
        ctl("lblopt", 2).setCaption(ctl("lblnum", 11).caption());
        ctl("lblround").setCaption({});
    }

private:
    int n = 0, r = 0, step = 10, half = 5;
    std::optional<RoundSheet> sheet_;

    static void optval() { sb::optval({&flag(1), &flag(2), &flag(3)}); }
    static void optval1() { sb::optval({&flag(5), &flag(6), &flag(7)}); }
    static int level() { return flag(3) == 1 ? 3 : flag(2) == 1 ? 2 : 1; }
    static int target() { return flag(7) == 1 ? 3 : flag(6) == 1 ? 2 : 1; }

    void bindHandlers() {
        for (int i = 0; i < 3; ++i) {
            onClick(kDigitNames[i], [this, i] { optnum_Click(i + 1); });
            onClick(kTargetNames[i], [this, i] { optnear_Click(i + 1); });
        }
        onClick("lblrefresh", [this] {
            PlayCue("\\wave\\refresh.wav");
            rnumproc();
        });
        onClick("lblopt", [this](int k) { lblopt_Click(k); });
        on("lblopt", Ev::MouseMove, [this](EvArgs& a) {
            for (int k = 1; k <= 2; ++k) ctl("imgan", k).setBoxed(k == a.index);
        });
        on("Form", Ev::MouseMove, [this](EvArgs&) {
            for (int k = 1; k <= 2; ++k) ctl("imgan", k).setBoxed(false);
        });
        onClick("imgnum", [this](int k) {
            PlayCue("\\wave\\fac3s1.wav");
            for (int i = 1; i <= 10; ++i) ctl("imgnum", i).setPicture(segmentPicture(i));
            ctl("imgnum", k).setPicture(segmentPicture(11));
        });
        worked::wirePrintPanel(
            this, [this](bool solution) { solution ? lblsolution_Click() : lblexercise_Click(); });
        attachFrameButtons(this, "ROUNDING NUMBERS");
    }

    void enableTargets() {
        const int lv = level();
        ctl("optnear1").setEnabled(true);
        ctl("optnear2").setEnabled(lv >= 2);
        ctl("optnear3").setEnabled(lv >= 3);
    }

    void rnumproc() {
        n = roundNumber(programDraws(), level());
        enableTargets();
        ctl("lblrnum").setCaption(QString::number(n));
        step = stepOfTarget(target());
        half = step / 2;
        generatelimit();
        ctl("lblopt", 1).setCaption(ctl("lblnum", 1).caption());
        ctl("lblopt", 2).setCaption(ctl("lblnum", 11).caption());
        for (int k = 1; k <= 10; ++k) ctl("imgnum", k).setPicture(segmentPicture(k));
        showMark(ctl("ians"), Mark::Empty);
        for (int k = 1; k <= 2; ++k) {
            ctl("lblopt", k).setForeColor(kButtonText);
            ctl("imgan", k).setPicture("\\images\\rwhite.jpg");
            ctl("lblopt", k).setEnabled(true);
        }
        ctl("lblround").setCaption({});
    }

    void generatelimit() {
        for (int k = 1; k <= 10; ++k) ctl("imgnum", k).setPicture(segmentPicture(k));
        showMark(ctl("ians"), Mark::Empty);
        for (int k = 1; k <= 2; ++k) ctl("imgan", k).setPicture("\\imgan.jpg");
        const NumberLine line = roundtostep(n);
        ctl("lblnum", 1).setCaption(QString::number(line.lower));
        ctl("lblnum", 6).setCaption(QString::number(line.mid));
        ctl("lblnum", 11).setCaption(QString::number(line.upper));
    }

    NumberLine roundtostep(int number) {
        const NumberLine line = numberLine(number, step);
        r = line.rounded;
        return line;
    }

    void optnum_Click(int lv) {
        PlayCue("\\wave\\rbutton.wav");
        ctl("Shape1").move(kDigitMarkers[lv - 1], 2640);
        optval();
        ctl("lblsolution").setEnabled(false);
        ctl("optsame").setEnabled(false);
        ctl("optnew").setValue(1);
        flag(lv) = 1;
        optval1();
        flag(5) = 1;
        ctl("Shape2").move(kTargetMarkers[0], kTargetMarkerTops[0]);
        rnumproc();
    }

    void optnear_Click(int t) {
        PlayCue("\\wave\\rbutton.wav");
        ctl("Shape2").move(kTargetMarkers[t - 1], kTargetMarkerTops[t - 1]);
        optval1();
        flag(4 + t) = 1;
        rnumproc();
    }

    void lblopt_Click(int k) {
        if (k < 1 || k > 2) return;
        PlayCue("\\wave\\fac2s1.wav");
        const int other = 3 - k;
        const std::optional<int> c = wholeNumber(ctl("lblopt", k).caption());
        const QString o = ctl("lblopt", other).caption();
        const bool right = c && *c == r;
        ctl("imgan", k).setPicture(right ? "\\images\\rgreen.jpg" : "\\images\\rred.jpg");
        ctl("imgan", other).setPicture("\\imgan.jpg");
        ctl("lblround").setCaption(right ? roundingExplanation(n, *c, wholeNumber(o).value_or(0), step) : QString());
        ctl("lblopt", other).setEnabled(false);
        ctl("lblopt", k).setForeColor(kWhite);
        showMark(ctl("ians"), right ? Mark::Right : Mark::Wrong);
    }

    // initroundlist: new numbers unless SAME is chosen, kept with the level and target they were printed for.
    void lblexercise_Click() {
        PlayCue("\\wave\\print.wav");
        if (numbers::newChosen(this) || !sheet_) {
            sheet_ = newRoundSheet(level(), stepOfTarget(target()));
            ctl("optsame").setEnabled(true);
        }
        ctl("lblsolution").setEnabled(true);
        show(roundSheet(*sheet_, false));
    }

    void lblsolution_Click() {
        if (!sheet_) return;
        PlayCue("\\wave\\print.wav");
        show(roundSheet(*sheet_, true));
    }

    void show(Report rep) {
        rep.refresh();
        rep.show();
        ctl("picpoption").setVisible(false);
        ctl("lblsolution").setEnabled(true);
    }
};
SB_REGISTER_SCREEN("roundnumform", roundnumform)

} // namespace sb::comparing
