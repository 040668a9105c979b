// The cloud game: five clouds rise with numbers of the chosen range; the
// child catches each by clicking its name before it passes the top line.
#include "facilities/numbers/numbersheets.h"
#include "facilities/numbers/numberslogic.h"
#include "facilities/numbers/numberwords.h"
#include "platform/cues.h"
#include "shell/facility.h"
#include "shell/modulestate.h"
#include "shell/screenservices.h"
#include "shell/speechvoice.h"

#include <vector>

namespace sb::numbers {

namespace {

using namespace facility;

constexpr int kRangeLefts[10] = {480, 1560, 2640, 3720, 4800, 5880, 6960, 8040, 9000, 10200};
constexpr int kMarkerLefts[10] = {360, 1380, 2480, 3580, 4680, 5760, 6820, 7870, 8920, 9990};
const char* const kRangeNames[10] = {"optnum1", "optnum2", "optnum3", "optnum4", "optnum5",
                                     "optnum6", "optnum7", "optnum8", "optnum9", "optnum10"};
constexpr int kWordLefts[10] = {480, 1800, 3120, 4560, 5880, 7320, 8640, 10320, 11640, 13080};
constexpr int kWordWidths[10] = {1215, 1215, 1335, 1215, 1335, 1215, 1455, 1215, 1335, 1215};
const char* const kWordNames[10] = {"lnum1", "lnum2", "lnum3", "lnum4", "lnum5",
                                    "lnum6", "lnum7", "lnum8", "lnum9", "lnum10"};
const char* const kFrameNames[10] = {"shp1", "shp2", "shp3", "shp4", "shp5", "shp6", "shp7", "shp8", "shp9", "shp10"};
// Cloud tables have an unused entry 0, so cloud k is read at index k, as in the shuffled list. The
// word and frame tables start at 0 and are read at d - 1.
const char* const kClouds[6] = {"", "pc1", "pc2", "pc3", "pc4", "pc5"};
const char* const kCloudLabels[6] = {"", "num1", "num2", "num3", "num4", "num5"};
constexpr int kCloudLefts[6] = {0, 720, 3480, 6240, 9000, 11640};
constexpr int kCloudWidths[6] = {0, 2055, 2055, 2055, 2070, 2070};
// A two-line name starts 120 higher than a one-line name, which leaves room for its second line
// within the word bar.
constexpr int kOneLineTop = 9810, kTwoLineTop = 9690;

// k runs from 1 to 10 and is used unchecked as index k - 1.
ControlSpec rangeButton(int k) {
    return {.kind = Kind::Label, .name = kRangeNames[k - 1], .left = kRangeLefts[k - 1], .top = 2400,
            .width = 855, .height = 615};
}

const std::vector<ControlSpec>& controls() {
    return keptOnce([] {
        const ControlFont counter{"Verdana", 9.75, true};
        std::vector<ControlSpec> rows = {
            {.kind = Kind::Label, .name = "Label1", .left = 240, .top = 1920, .width = 14175, .height = 255,
             .caption = "Look at the numbers in the clouds and click the same numbers in the bottom section before "
                        "the clouds go beyond the top",
             .font = {"Tahoma", 9, true}, .fore = 0x008000, .align = AlignCenter},
        };
        rows.push_back(slot(Part::Levels));
        rows.push_back({.kind = Kind::Label, .name = "Label4", .left = 4620, .top = 3165, .width = 2655,
                        .height = 300, .caption = "YOU HAVE IDENTIFIED :", .font = counter, .fore = 0x5A2F26,
                        .align = AlignRight});
        rows.push_back({.kind = Kind::Label, .name = "lbltrue", .left = 7320, .top = 3180, .width = 450,
                        .height = 300, .caption = "0", .font = counter, .fore = 0x008000, .align = AlignCenter});
        rows.push_back({.kind = Kind::Label, .name = "Label5", .left = 7800, .top = 3180, .width = 225,
                        .height = 300, .caption = "/", .font = counter, .fore = 0x5A2F26, .align = AlignCenter});
        // Stands at 0 until START, which brings it to 5, one for each cloud in the sky.
        rows.push_back({.kind = Kind::Label, .name = "lbltotal", .left = 8040, .top = 3180, .width = 450,
                        .height = 300, .caption = "0", .font = counter, .fore = 0x0000C0, .align = AlignCenter});
        rows.push_back({.kind = Kind::Label, .name = "Label6", .left = 8520, .top = 3180, .width = 1200,
                        .height = 300, .caption = "NUMBERS", .font = counter, .fore = 0x5A2F26});
        rows.push_back({.kind = Kind::Label, .name = "Label2", .left = 11220, .top = 2595, .width = 570,
                        .height = 300, .caption = "Speed", .font = {"Verdana", 8.25, true}, .fore = 0x5A2F26});
        rows.push_back({.kind = Kind::Label, .name = "lblless", .left = 11790, .top = 2520, .width = 300,
                        .height = 375, .tip = "SLOWER", .glyph = art::Glyph::ArrowLeft});
        // The box is locked, and the SLOWER and FASTER arrows rewrite its text. Timer3_Timer reads
        // the speed from this text, so there is no separate speed variable to keep in step.
        rows.push_back({.kind = Kind::TextBox, .name = "txtspeed", .left = 12090, .top = 2560, .width = 280,
                        .height = 285, .caption = "10", .font = {"Verdana", 8.25, true}, .align = AlignCenter,
                        .maxLength = 2, .locked = true});
        rows.push_back({.kind = Kind::Label, .name = "Label3", .left = 12380, .top = 2520, .width = 300,
                        .height = 375, .tip = "FASTER", .glyph = art::Glyph::ArrowRight});
        rows.push_back(slot(Part::Tool, 0));
        // Lies almost exactly over the pause button and is hidden at first; lblstop_Click shows it
        // while the game is paused.
        rows.push_back({.kind = Kind::Image, .name = "imgstart", .left = 13300, .top = 2380, .width = 525,
                        .height = 615, .visible = false, .picture = "/numbers/play.png"});
        rows.push_back({.kind = Kind::Label, .name = "lblstop", .left = 13320, .top = 2400, .width = 435,
                        .height = 615, .tip = "PAUSE", .glyph = art::Glyph::Pause});
        rows.push_back(slot(Part::Tool, 1));
        for (int k = 1; k <= 5; ++k) {
            rows.push_back({.kind = Kind::PictureBox, .name = kClouds[k], .left = kCloudLefts[k], .top = 8160,
                            .width = kCloudWidths[k], .height = 1095, .picture = "/numbers/cloud.png"});
            // The label is a child of its cloud and placed relative to it, hence left 0 for all
            // five. Moving or hiding the cloud takes the number along, so the game code sets the
            // top of the cloud alone.
            rows.push_back({.kind = Kind::Label, .name = kCloudLabels[k], .left = 0, .top = 300,
                            .width = kCloudWidths[k], .height = 600, .font = {"Arial", 20.25, true},
                            .fore = 0x8A3A1F, .parent = kClouds[k], .align = AlignCenter});
        }
        // Each frame reaches 45 beyond its word on both sides: the first word starts at 480 and is
        // 1215 wide, its frame starts at 435 and is 1305 wide.
        for (int d = 0; d < 10; ++d)
            rows.push_back({.kind = Kind::Shape, .name = kFrameNames[d], .left = kWordLefts[d] - 45, .top = 9640,
                            .width = kWordWidths[d] + 90, .height = 630, .border = 0xFFFFFF, .borderWidth = 2});
        for (int d = 0; d < 10; ++d)
            rows.push_back({.kind = Kind::Label, .name = kWordNames[d], .left = kWordLefts[d], .top = kOneLineTop,
                            .width = kWordWidths[d], .height = 615, .font = {"Arial", 11.25, true},
                            .fore = 0xFFFFFF, .align = AlignCenter});
        // Off until START; lblstop_Click then switches it off and on to pause and resume the
        // clouds.
        rows.push_back({.kind = Kind::Timer, .name = "Timer3", .enabled = false, .interval = 25});
        rows.push_back({.kind = Kind::TextBox, .name = "Text1", .left = 15120, .top = 10320, .width = 150,
                        .height = 285, .focusOnly = true});
        return rows;
    });
}

const std::vector<ArtItem>& artwork() {
    return keptOnce([] {
        return std::vector<ArtItem>{
            {.kind = ArtKind::Panel, .left = 4920, .top = 3135, .width = 4920, .height = 345},
            {.kind = ArtKind::Picture, .left = 240, .top = 3500, .width = 14160, .height = 6040,
             .text = "/numbers/cloudsky.png"},
            {.kind = ArtKind::Picture, .left = 240, .top = 9570, .width = 14160, .height = 900,
             .text = "/numbers/wordbar.png"},
            artSlot(ArtPart::Cards),
        };
    });
}

const Design& screenDesign() {
    return keptOnce([] {
        Levels ranges{.marker = markerShape("Shape4", {360, 2640, 120, 120}),
                      .flags = {1, 10},
                      .panel = PanelStep::KeepClosedChooseNew,
                      .card = {.look = CardLook::Numbers}};
        // Button, marker place and caption are added in the same pass, so one index fits all three
        // lists.
        for (int k = 1; k <= 10; ++k) {
            ranges.buttons.push_back(rangeButton(k));
            ranges.markerAt.push_back({kMarkerLefts[k - 1], 2640});
            ranges.card.captions.push_back(rangeCaptions(kTens, "-")[std::size_t(k - 1)].constData());
        }
        return Design{
            .name = "identifynum",
            .heading = {.look = kNumbersLook, .title = "IDENTIFY NUMBERS", .accent = 5,
                        .leftPicture = "\xE2\x98\x81\xEF\xB8\x8F", .rightPicture = "\xF0\x9F\x8C\x88"},
            .frame = {.helpTitle = "IDENTIFY NUMBERS", .silentMinimize = true},
            .tools = {refreshTool("lblrefresh", {12840, 2400, 435, 615}, "START"),
                      printTool("lblprint", {13890, 2400, 435, 615})},
            .print = {.look = PanelLook::Numbers},
            .levels = {ranges},
        };
    });
}

} // namespace

// START deals five numbers of the range to the clouds and sets Timer3 going, which lifts them tick
// by tick. A click on a name looks for a visible cloud with that number; a catch sends the cloud
// back to the bottom with a new number. The numbers in play are held in the cloud captions, and
// both the timer and the click work from those. The shuffled list in the shared module state is
// just the source they are dealt from.
class identifynum : public FacilityScreen {
public:
    identifynum() : FacilityScreen(screenDesign(), controls(), artwork()) {}

protected:
    void start() override {
        truecount = 0;
        // One less than the number of clouds, because numassign adds one before it shows the
        // total.
        totalcount = 4;
        newspeechvoice();
        ctl("Timer3").setEnabled(false);
        // Fills the word bar with one to ten, all on one line; levelChosen replaces these names
        // and their tops when a range is picked.
        for (int d = 1; d <= 10; ++d) {
            ctl(kWordNames[d - 1]).setCaption(numberName(d, kCloudName));
            ctl(kWordNames[d - 1]).setTop(kOneLineTop);
        }
        stopstate = 1;
        ctl("Text1").setFocus();
    }

    // A range shows its ten names in the word bar; the names of 21 and on take two lines.
    void levelChosen(int, int k) override {
        // For range 3 base is 20, so the ten words become the names of 21 to 30. The clouds are
        // not touched here: they keep their numbers until START deals from the new range.
        const int base = levelRun(kTens, k).first - 1;
        for (int d = 1; d <= 10; ++d) {
            Ctl b = ctl(kWordNames[d - 1]);
            b.setCaption(numberName(d == 10 ? base + 10 : base + d, kCloudName));
            // The top is chosen from the caption just set, so the caption must be written first.
            b.setTop(b.caption().contains('\n') ? kTwoLineTop : kOneLineTop);
        }
    }

    void refreshClicked() override { lblrefresh_Click(); }

    // Both sheets are made for the range chosen at the time of printing; drawNew is passed on for
    // the exercise alone.
    std::optional<Report> exerciseSheet(bool drawNew) override { return linkNumbersExercise(level(), drawNew); }
    std::optional<Report> solutionSheet() override { return linkNumbersSolution(level()); }

private:
    int truecount = 0;
    // Numbers shown since START. It goes up with each numassign, so it reads 5 after START and 6
    // after the first catch.
    int totalcount = 4;
    // 1 means the next press of the pause button stops the clouds, 2 that it lets them go on.
    int stopstate = 1;
    // Set by the first START and not cleared again in this class. Until then the pause button must
    // not switch the timer, since no cloud has a number yet.
    bool gamestarted = false;

    void bind() override {
        for (int d = 1; d <= 10; ++d) {
            // d is captured by value, because the handler runs after the loop has moved on.
            onClick(kWordNames[d - 1], [this, d] { lnum_Click(d); });
            on(kWordNames[d - 1], Ev::MouseMove, [this, d](EvArgs&) { ctl(kFrameNames[d - 1]).setVisible(true); });
        }
        on("Form", Ev::MouseMove, [this](EvArgs&) {
            for (const char* f : kFrameNames) ctl(f).setVisible(false);
        });
        onClick("lblstop", [this] { lblstop_Click(); });
        // Label3 is the FASTER arrow. The new text counts from the next tick, so the speed can be
        // changed in the middle of a game.
        onClick("Label3", [this] {
            PlayCue(facility::kKeyCue);
            ctl("txtspeed").setText(fasterSpeed(ctl("txtspeed").text()));
        });
        onClick("lblless", [this] {
            PlayCue(facility::kKeyCue);
            ctl("txtspeed").setText(slowerSpeed(ctl("txtspeed").text()));
        });
        attachDigitBox(this, "txtspeed");
        on("Timer3", Ev::Timer, [this](EvArgs&) { Timer3_Timer(); });
    }

    // A fresh shuffle of the range's ten numbers; one more number shown.
    void numassign() {
        const int base = levelRun(kTens, level()).first - 1;
        // The shuffle must come first on each call: it refills entries 1 to 10 with the numbers 1
        // to 10 in random order, and the loop then adds base to them. With base 20 an entry of 7
        // becomes 27; without the refill base would be added twice.
        ShufflePermutation(kTens.count);
        for (int i = 1; i <= 10; ++i) {
            M().orderedlist[std::size_t(i)] = base + i;
            M().shuffledlist[std::size_t(i)] += base;
        }
        // Both callers rely on this: START for the five clouds together, and a catch for the one
        // cloud it renews.
        ++totalcount;
        ctl("lbltotal").setCaption(QString::number(totalcount));
    }

    // Starts a new game at any time, also from a paused one: the state goes back to 1 and the play
    // picture is hidden, so the next press of the pause button pauses again.
    void lblrefresh_Click() {
        truecount = 0;
        ctl("lbltrue").setCaption("0");
        // Must be set before numassign, which turns the 4 into the 5 that stays on display.
        totalcount = 4;
        ctl("lbltotal").setCaption("4");
        // An empty box gets 5, not the 10 the screen opens with, so the clouds have a speed to
        // rise at.
        if (ctl("txtspeed").text().isEmpty()) ctl("txtspeed").setText("5");
        ctl("Timer3").setEnabled(true);
        stopstate = 1;
        ctl("imgstart").setVisible(false);
        numassign();
        // The five labels come from different entries of a single shuffle, so a game begins with
        // five different numbers.
        for (int k = 1; k <= kCloudCount; ++k)
            ctl(kCloudLabels[k]).setCaption(QString::number(M().shuffledlist[std::size_t(k)]));
        for (int k = 1; k <= kCloudCount; ++k) {
            // Clouds that escaped in the last game are hidden, and this is the one place that
            // shows them again.
            ctl(kClouds[k]).setVisible(true);
            ctl(kClouds[k]).setTop(kCloudStartTop);
        }
        gamestarted = true;
    }

    void lblstop_Click() {
        PlayCue(facility::kRefreshCue);
        // The cue has sounded by now, so the button answers before the first START too, but
        // nothing else changes.
        if (!gamestarted) return;
        const bool stop = stopstate == 1;
        ctl("Timer3").setEnabled(!stop);
        ctl("imgstart").setVisible(stop);
        stopstate = stop ? 2 : 1;
    }

    void Timer3_Timer() {
        // Read once per tick, so all five clouds move by the same setting.
        const QString speed = ctl("txtspeed").text();
        for (int k = 1; k <= kCloudCount; ++k) {
            Ctl cloud = ctl(kClouds[k]);
            const CloudStep step = riseCloud(k, cloud.top(), speed);
            cloud.setTop(step.top);
            // An escaped cloud stays hidden until the next START, while the other clouds and the
            // timer go on. Its label becomes 0, a number no range contains, so no name can match
            // it.
            if (step.escaped) {
                cloud.setVisible(false);
                ctl(kCloudLabels[k]).setCaption("0");
            }
        }
    }

    // A name that matches no cloud costs nothing: the cue sounds and the counts stay. A catch
    // raises both counts, so the display goes from 0 / 5 to 1 / 6.
    void lnum_Click(int d) {
        PlayCue(facility::kKeyCue);
        // One place more than there are clouds, so that k from 1 to 5 is the index here as well;
        // place 0 stays empty and not shown.
        std::array<QString, kCloudCount + 1> labels;
        std::array<bool, kCloudCount + 1> shown{};
        for (int k = 1; k <= kCloudCount; ++k) {
            labels[k] = ctl(kCloudLabels[k]).caption();
            shown[k] = ctl(kClouds[k]).visible();
        }
        // The button names a number of the range chosen now.
        const int k = cloudFor(levelRun(kTens, level()).first - 1 + d, labels, shown);
        if (!k) return;
        ctl(kClouds[k]).setTop(kCloudStartTop);
        ++truecount;
        ctl("lbltrue").setCaption(QString::number(truecount));
        numassign();
        // The whole list was shuffled again, but just the caught cloud takes its entry; the other
        // four keep their older numbers. The new number can therefore equal one that is still in
        // the sky.
        ctl(kCloudLabels[k]).setCaption(QString::number(M().shuffledlist[std::size_t(k)]));
    }
};
SB_REGISTER_FACILITY("identifynum", identifynum, screenDesign)

} // namespace sb::numbers
