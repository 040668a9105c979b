// The rounding screen: a number on a line between two multiples of ten,
// hundred or thousand, and the child picks the end it rounds to.
#include "facilities/comparing/comparesheets.h"
#include "facilities/comparing/levelrow.h"
#include "platform/cues.h"
#include "platform/palette.h"
#include "platform/random.h"
#include "shell/facility.h"
#include "shell/moduleviews.h"
#include "shell/screenservices.h"

#include <optional>
#include <vector>

namespace sb::comparing {

namespace {

using namespace facility;

// Draws a number, sets it on a line between two multiples of the chosen step and judges which end
// the child picks. The digit buttons are the base class's levels; the target buttons are the
// screen's own and keep their choice in separate flags. A new level, a new target and a refresh
// all end in rnumproc, which draws the number, sets the step, has generatelimit label the line and
// resets the two answers. On the way r receives the rounded value that lblopt_Click later compares
// with the clicked caption. Printing works on sheet_ and leaves the number on the screen alone.
const char* const kDigitNames[3] = {"optnum1", "optnum2", "optnum3"};
constexpr int kDigitLefts[3] = {4920, 6840, 8760};
constexpr int kDigitMarkers[3] = {4720, 6660, 8630};
const char* const kTargetNames[3] = {"optnear1", "optnear2", "optnear3"};
const char* const kTargetCaptions[3] = {"Find Nearest 10", "Find Nearest 100", "Find Nearest 1000"};
constexpr int kTargetLefts[3] = {4080, 6480, 8880};
constexpr int kTargetMarkers[3] = {3855, 6260, 8655};
constexpr int kTargetMarkerTops[3] = {5260, 5265, 5265};
// Each segment starts where the one before it ends. Segments 3 and 8 are 840 wide and the others
// 855, so 4755 + 840 gives 5595, the left of segment 4. Changing a width means moving the lefts
// after it.
constexpr int kSegmentLefts[10] = {3045, 3900, 4755, 5595, 6450, 7305, 8160, 9015, 9855, 10710};
constexpr std::int64_t kButtonText = palette::kBlack, kWhite = palette::kWhite;
// The first of three flags in a row, so the targets use optflag5 to optflag7 and do not collide
// with the levels in optflag1 to optflag3.
constexpr state::Flags kTargets{5, 3};

QString segmentPicture(int k) { return QString("\\round\\%1.jpg").arg(k); }

const std::vector<ControlSpec>& controls() {
    return keptOnce([] {
        std::vector<ControlSpec> rows = {
            {.kind = Kind::Label, .name = "Label6", .left = 1320, .top = 1920, .width = 11415, .height = 255,
             .caption = "See the blue bar. Decide on which side of the blue bar your number will come and find the "
                        "rounding number.",
             .font = {"Tahoma", 9, true}, .fore = 0x008000, .align = AlignCenter},
        };
        rows.push_back(slot(Part::Levels));
        rows.push_back(slot(Part::Tools));
        rows.push_back({.kind = Kind::Label, .name = "lblrnum", .left = 6360, .top = 3960, .width = 1935,
                        .height = 375, .font = {"Verdana", 12, true}, .fore = 0x000080, .back = 0xFFFFFF,
                        .align = AlignCenter, .boxed = true});
        for (int i = 0; i < 3; ++i)
            rows.push_back({.kind = Kind::Label, .name = kTargetNames[i], .left = kTargetLefts[i], .top = 5205,
                            .width = 2055, .height = 375, .caption = kTargetCaptions[i],
                            .font = {"Verdana", 9, true}, .fore = 0x8000000D, .back = 0xFFFFFF,
                            .align = AlignCenter, .boxed = true});
        // The target marker starts beside the first target, at the same place chooseTarget(1)
        // moves it to.
        rows.push_back({.kind = Kind::Shape, .name = "Shape2", .left = 3855, .top = 5260, .width = 120,
                        .height = 120, .fill = 0x0000C0, .border = kNone});
        // Ten segments have eleven boundaries, and the labels are indexed by boundary: 1 is the
        // lower end, 6 the middle and 11 the upper end. generatelimit writes to these three
        // indexes.
        const int labelLefts[3] = {2780, 7310, 11160}, labelIdx[3] = {1, 6, 11};
        for (int i = 0; i < 3; ++i)
            rows.push_back({.kind = Kind::Label, .name = "lblnum", .index = labelIdx[i], .left = labelLefts[i],
                            .top = 6000, .width = i == 2 ? 735 : 615, .height = 240,
                            .font = {"MS Sans Serif", 8.25, true}, .back = 0xC0FFC0, .align = AlignCenter,
                            .boxed = true});
        // The pictures stay empty here because generatelimit gives each segment its own before the
        // screen is used.
        for (int k = 1; k <= 10; ++k)
            rows.push_back({.kind = Kind::Image, .name = "imgnum", .index = k, .left = kSegmentLefts[k - 1],
                            .top = 6390, .width = (k == 3 || k == 8) ? 840 : 855, .height = 675,
                            .picture = "", .stretch = true});
        rows.push_back({.kind = Kind::Line, .name = "Line1", .left = 3045, .top = 6240, .x2 = 3045, .y2 = 6615});
        // The blue bar stands at 7305, the left edge of segment 6, and so exactly between the
        // fifth and sixth segments.
        rows.push_back({.kind = Kind::Line, .name = "Line2", .left = 7305, .top = 6210, .border = 0xFF0000,
                        .borderWidth = 3, .x2 = 7305, .y2 = 7515});
        rows.push_back({.kind = Kind::Line, .name = "Line3", .left = 11550, .top = 6210, .x2 = 11550, .y2 = 6465});
        // An answer is a card picture with a label over the same place. Both use the same index,
        // so the handlers can reach the card from the label that was clicked or pointed at.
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
        return rows;
    });
}

const std::vector<ArtItem>& artwork() {
    return keptOnce([] {
        return std::vector<ArtItem>{
            {.kind = ArtKind::Panel, .left = 2400, .top = 3600, .width = 10000, .height = 4300},
        };
    });
}

// The digit buttons are the levels. The rounding targets are the screen's
// own buttons: the digits enable them (a nearest 1000 needs four digits),
// and a new digit level sets them back to the nearest 10.
const Design& screenDesign() {
    static const Design d{
        .name = "roundnumform",
        .heading = {.look = kNumbersLook, .title = "ROUND THE NUMBERS", .accent = 1,
                    .leftPicture = "\xF0\x9F\x8E\xAF", .rightPicture = "\xF0\x9F\x90\xA2"},
        .frame = {.helpTitle = "ROUNDING NUMBERS", .silentMinimize = true},
        .tools = {refreshTool("lblrefresh", {13320, 2475, 495, 495}, "NEW NUMBER"),
                  printTool("lblprint", {13800, 2400, 615, 615})},
        .print = {.look = PanelLook::Numbers, .top = 3720, .closeCue = kPrintCue},
        .levels = {levelRow(kDigitNames, kDigitWords, kDigitLefts, 1455,
                            markerShape("Shape1", {kDigitMarkers[0], 2640, 120, 120}), kDigitMarkers,
                            PanelStep::KeepClosedChooseNew)},
    };
    return d;
}

} // namespace

class roundnumform : public FacilityScreen {
public:
    roundnumform() : FacilityScreen(screenDesign(), controls(), artwork()) {}

protected:
    void start() override {
        // Target 1 goes with the step of 10 set below; the two must agree, because the step is not
        // read from the target here as it is in rnumproc.
        chooseTarget(1);
        Random::reseedFromClock();
        n = roundNumber(programDraws(), 1);
        ctl("lblrnum").setCaption(QString::number(n));
        step = 10;
        half = 5;
        // Needs n and step to be set already, since it works out the line from both. The answer
        // captions below are copied from the labels it writes, so they have to come after it.
        generatelimit();
        enableTargets();
        ctl("lblopt", 1).setCaption(ctl("lblnum", 1).caption());
        ctl("lblopt", 2).setCaption(ctl("lblnum", 11).caption());
        ctl("lblround").setCaption({});
    }

    // A target open at the old level may be closed at the new one, so the choice goes back to the
    // nearest 10 before rnumproc reads the target for its step.
    void levelChosen(int, int) override {
        chooseTarget(1);
        rnumproc();
    }
    void refreshClicked() override { rnumproc(); }

    // initroundlist: new numbers unless SAME is chosen, kept with the level and target they were printed for.
    bool sheetKept() const override { return sheet_.has_value(); }
    // An exercise can draw its own sheet and is always ready, but a solution needs a sheet that
    // was kept.
    bool printReady(bool solution) const override { return !solution || sheet_; }
    std::optional<Report> exerciseSheet(bool drawNew) override {
        // The level and step go into the sheet at this moment, so a target chosen afterwards does
        // not change what the solution answers. With drawNew false the kept sheet is used directly
        // and must exist; sheetKept tells whether it does.
        if (drawNew) sheet_ = newRoundSheet(programDraws(), level(), stepOfTarget(target()));
        return roundSheet(*sheet_, false);
    }
    std::optional<Report> solutionSheet() override { return roundSheet(*sheet_, true); }

private:
    int n = 0, r = 0, step = 10, half = 5;
    std::optional<RoundSheet> sheet_;

    static int target() { return kTargets.chosen(); }

    // Takes a target from 1 to 3 and moves the marker and the flag together, so that what is shown
    // and what target() returns stay the same. It draws no number; the caller does that.
    void chooseTarget(int t) {
        ctl("Shape2").move(kTargetMarkers[t - 1], kTargetMarkerTops[t - 1]);
        kTargets.choose(t);
    }

    void bind() override {
        for (int i = 0; i < 3; ++i)
            onClick(kTargetNames[i], [this, i] {
                PlayCue(facility::kLevelCue);
                chooseTarget(i + 1);
                rnumproc();
            });
        onClick("lblopt", [this](int k) { lblopt_Click(k); });
        // Pointing at one answer frames its card and takes the frame off the other. The form's own
        // handler below removes both frames once the pointer is back on the background.
        on("lblopt", Ev::MouseMove, [this](EvArgs& a) {
            for (int k = 1; k <= 2; ++k) ctl("imgan", k).setBoxed(k == a.index);
        });
        on("Form", Ev::MouseMove, [this](EvArgs&) {
            for (int k = 1; k <= 2; ++k) ctl("imgan", k).setBoxed(false);
        });
        // Clicking a segment only highlights it: all ten get their plain pictures back first, so
        // at most one shows picture 11. The answer and its mark are not touched.
        onClick("imgnum", [this](int k) {
            PlayCue(facility::kKeyCue);
            for (int i = 1; i <= 10; ++i) ctl("imgnum", i).setPicture(segmentPicture(i));
            ctl("imgnum", k).setPicture(segmentPicture(11));
        });
    }

    // Opens or closes the target buttons for the current level without changing the chosen target.
    void enableTargets() {
        for (int t = 1; t <= 3; ++t) ctl(kTargetNames[t - 1]).setEnabled(targetOpen(level(), t));
    }

    void rnumproc() {
        n = roundNumber(programDraws(), level());
        enableTargets();
        ctl("lblrnum").setCaption(QString::number(n));
        // The step has to be renewed before generatelimit, which would otherwise build the line
        // for the previous target.
        step = stepOfTarget(target());
        half = step / 2;
        generatelimit();
        ctl("lblopt", 1).setCaption(ctl("lblnum", 1).caption());
        ctl("lblopt", 2).setCaption(ctl("lblnum", 11).caption());
        for (int k = 1; k <= 10; ++k) ctl("imgnum", k).setPicture(segmentPicture(k));
        showMark(ctl("ians"), Mark::Empty);
        for (int k = 1; k <= 2; ++k) {
            ctl("lblopt", k).setForeColor(kButtonText);
            // Replaces the card picture generatelimit has just set, so this loop must stay after
            // that call. It also undoes the last answer: the white text and the locked label.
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

    // Also stores the rounded value in r as a side effect. The right answer therefore belongs to
    // the number and step of the latest call.
    NumberLine roundtostep(int number) {
        const NumberLine line = numberLine(number, step);
        r = line.rounded;
        return line;
    }

    void lblopt_Click(int k) {
        if (k < 1 || k > 2) return;
        PlayCue("\\wave\\fac2s1.wav");
        // Turns 1 into 2 and 2 into 1.
        const int other = 3 - k;
        // The value is read back from the caption, so the captions must stay plain whole numbers.
        // One that cannot be read leaves c empty and counts as a wrong answer.
        const std::optional<int> c = wholeNumber(ctl("lblopt", k).caption());
        const QString o = ctl("lblopt", other).caption();
        const bool right = c && *c == r;
        ctl("imgan", k).setPicture(right ? "\\images\\rgreen.jpg" : "\\images\\rred.jpg");
        ctl("imgan", other).setPicture("\\imgan.jpg");
        // Only a right answer gets the sentence; a wrong one clears it, so the rounded number is
        // not given away.
        ctl("lblround").setCaption(right ? roundingExplanation(n, *c, wholeNumber(o).value_or(0), step) : QString());
        // The first click settles the problem, right or wrong: the other answer stays locked until
        // rnumproc enables both again.
        ctl("lblopt", other).setEnabled(false);
        ctl("lblopt", k).setForeColor(kWhite);
        showMark(ctl("ians"), right ? Mark::Right : Mark::Wrong);
    }
};
SB_REGISTER_FACILITY("roundnumform", roundnumform, screenDesign)

} // namespace sb::comparing
