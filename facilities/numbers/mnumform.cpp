// The missing-numbers screen: a run of twenty with some boxes emptied; the
// child fills them in and every box is marked on every change.
#include "facilities/numbers/numbersheets.h"
#include "facilities/numbers/numberslogic.h"
#include "platform/cues.h"
#include "shell/facility.h"
#include "shell/screenservices.h"

#include <algorithm>
#include <vector>

namespace sb::numbers {

namespace {

using namespace facility;

constexpr int kRanges = 5;
constexpr int kRangeLefts[kRanges] = {4320, 5640, 6960, 8180, 9480};
constexpr int kMarkerLefts[kRanges] = {4170, 5480, 6780, 8090, 9390};
const char* const kRangeNames[kRanges] = {"op1", "op2", "op3", "op4", "op5"};
constexpr int kMarkLefts[10] = {1020, 2370, 3720, 5040, 6390, 7770, 9165, 10515, 11835, 13200};
constexpr int kFrameLefts[10] = {670, 2020, 3400, 4750, 6110, 7450, 8800, 10160, 11510, 12850};
// Entry 0 only fills a place, so that box number k, 1 to 20, is also the index of its frame name.
const char* const kFrames[21] = {"",      "shp1",  "shp2",  "shp3",  "shp4",  "shp5",  "shp6",
                                 "shp7",  "shp8",  "shp9",  "shp10", "shp11", "shp12", "shp13",
                                 "shp14", "shp15", "shp16", "shp17", "shp18", "shp19", "shp20"};

// k counts from 1 while the tables count from 0: rangeButton(2) is op2 at left 5640. A further
// range needs an entry in kRangeLefts, kMarkerLefts and kRangeNames as well.
ControlSpec rangeButton(int k) {
    return {.kind = Kind::Label, .name = kRangeNames[k - 1], .left = kRangeLefts[k - 1], .top = 2400,
            .width = 1095, .height = 615};
}

const std::vector<ControlSpec>& controls() {
    return keptOnce([] {
        std::vector<ControlSpec> rows = {
            {.kind = Kind::Label, .name = "Label1", .left = 4440, .top = 1920, .width = 5655, .height = 285,
             .caption = "Type the missing numbers in the blank blocks", .font = {"Tahoma", 9.75, true},
             .fore = 0x008000, .align = AlignCenter},
        };
        rows.push_back(slot(Part::Levels));
        rows.push_back(slot(Part::Tools));
        for (int k = 1; k <= 20; ++k)
            rows.push_back({.kind = Kind::Shape, .name = kFrames[k], .left = kFrameLefts[(k - 1) % 10] + (k > 10 ? 10 : 0),
                            .top = k <= 10 ? 3460 : 7140, .width = 1065, .height = 1050, .visible = false,
                            .border = 0x808080, .borderWidth = 4});
        // Element 0 of tmnum stays hidden: missingnum loads elements 1 to 20, places them and
        // shows them. A length of three leaves room for 100; opval narrows the first nineteen.
        rows.push_back({.kind = Kind::TextBox, .name = "tmnum", .index = 0, .left = 760, .top = 3720, .width = 860,
                        .height = 555, .font = {"Verdana", 18.75}, .fore = 0x404040, .back = 0xFFFFFF,
                        .visible = false, .align = AlignCenter, .maxLength = 3});
        for (int k = 1; k <= 20; ++k)
            rows.push_back({.kind = Kind::Image, .name = "img1", .index = k, .left = kMarkLefts[(k - 1) % 10],
                            .top = k <= 10 ? 5160 : 8865, .width = 375, .height = 375});
        return rows;
    });
}

// The cards repeat the box positions of missingnum less 60 and are 120 wider and higher than a box
// of 860 by 555, which leaves a rim of 60 around it. Box 13 stands at 760 + 2700 = 3460 and its
// card at 3400. Move the boxes and both formulas must change.
const std::vector<ArtItem>& artwork() {
    return keptOnce([] {
        std::vector<ArtItem> art = {
            {.kind = ArtKind::Toolbar, .left = 360, .top = 3300, .width = 13920, .height = 2460, .accent = 1},
            {.kind = ArtKind::Toolbar, .left = 360, .top = 6990, .width = 13920, .height = 2460, .accent = 1},
            {.kind = ArtKind::Emoji, .left = 600, .top = 9700, .width = 800, .height = 800, .emoji = "\xF0\x9F\x90\x8C"},
            {.kind = ArtKind::Emoji, .left = 13700, .top = 9700, .width = 800, .height = 800,
             .emoji = "\xF0\x9F\x8C\xBB"},
            artSlot(ArtPart::Cards),
        };
        // A card under every number box, so the empty ones show where to write.
        for (int i = 1; i <= 20; ++i)
            art.push_back({.kind = ArtKind::Panel, .left = 760 + 1350 * ((i - 1) % 10) - 60,
                           .top = (i <= 10 ? 3720 : 7420) - 60, .width = 980, .height = 675});
        return art;
    });
}

const Design& screenDesign() {
    return keptOnce([] {
        Levels ranges{.marker = markerShape("Shape4", {4170, 2650, 120, 120}),
                      .flags = {1, kRanges},
                      .panel = PanelStep::NoNew,
                      .card = {.look = CardLook::Numbers, .size = 15}};
        for (int k = 1; k <= kRanges; ++k) {
            ranges.buttons.push_back(rangeButton(k));
            ranges.markerAt.push_back({kMarkerLefts[k - 1], 2650});
            ranges.card.captions.push_back(rangeCaptions(kTwenties, "-")[std::size_t(k - 1)].constData());
        }
        return Design{
            .name = "mnumform",
            .heading = {.look = kNumbersLook, .title = "WRITE MISSING NUMBERS", .accent = 1,
                        .leftPicture = "\xF0\x9F\x94\x8D", .rightPicture = "\xF0\x9F\x90\x9E"},
            .frame = {.helpTitle = "WRITE MISSING NUMBERS", .silentMinimize = true},
            .tools = {refreshTool("lblrefresh", {12840, 2400, 435, 615}, "NEW NUMBERS"),
                      printTool("lblprint", {13360, 2400, 435, 615}),
                      starTool("lblstar", {13920, 2400, 435, 615}, "ANSWERS")},
            .print = {.look = PanelLook::Numbers},
            .levels = {ranges},
        };
    });
}

} // namespace

// Start, a range change and refresh all lead to missingnum, which rebuilds the boxes. Text set
// there and text typed by the child raise the same Change event, so one check in opval serves
// both.
class mnumform : public FacilityScreen {
public:
    mnumform() : FacilityScreen(screenDesign(), controls(), artwork()) {}

protected:
    void start() override {
        // Form_KeyUp has to hear the arrow keys while a number box holds the focus, so the form
        // asks to see keys first.
        keyPreview = true;
        currentbox = 0;
        missingnum();
    }
    void levelChosen(int, int) override { missingnum(); }
    void refreshClicked() override { missingnum(); }
    void starToolClicked(int) override { lblstar_Click(); }

    // With drawNew the sheet draws blanks of its own; it does not copy the boxes emptied on the
    // screen.
    std::optional<Report> exerciseSheet(bool drawNew) override { return missingNumbersExercise(range(), drawNew); }
    std::optional<Report> solutionSheet() override { return missingNumbersSolution(range()); }

private:
    // The box the arrow keys step from, set by a click and by the steps themselves. It starts at
    // 0, which the limits in Form_KeyUp turn into box 1.
    int currentbox = 0;
    int changedbox = 0;
    // The number of tmnum elements loaded so far, which tells missingnum what to unload before it
    // loads a new run.
    int boxcount = 0;

    int range() const { return level(); }

    void bind() override {
        attachDigitFilter(this, "tmnum");
        on("tmnum", Ev::MouseDown, [](EvArgs&) { PlayCue(facility::kKeyCue); });
        onClick("tmnum", [this](int i) { currentbox = i; });
        // opval takes no argument and reads changedbox, so the index must be stored before the
        // call.
        on("tmnum", Ev::Change, [this](EvArgs& a) {
            changedbox = a.index;
            opval();
        });
        // The frames are cleared first, so that the box with the focus is left with the sole
        // frame.
        on("tmnum", Ev::GotFocus, [this](EvArgs& a) {
            for (int k = 1; k <= 20; ++k) ctl(kFrames[k]).setVisible(false);
            ctl(kFrames[a.index]).setVisible(true);
        });
        on("tmnum", Ev::MouseMove, [this](EvArgs& a) { ctl(kFrames[a.index]).setVisible(true); });
        on("Form", Ev::MouseMove, [this](EvArgs&) {
            for (int k = 1; k <= 20; ++k) ctl(kFrames[k]).setVisible(false);
        });
        on("Form", Ev::KeyUp, [this](EvArgs& a) { Form_KeyUp(a.keyCode); });
    }

    void missingnum() {
        for (int i = boxcount; i >= 1; --i) unloadElement("tmnum", i);
        boxcount = 0;
        // One less than the first number, so that box i holds base + i: in a run from 41 the base
        // is 40 and box 7 holds 47.
        const int base = levelRun(kTwenties, range()).first - 1;
        for (int i = 1; i <= 20; ++i) {
            showMark(ctl("img1", i), Mark::Right);
            Ctl box = loadElement("tmnum", i);
            box.setText(QString::number(base + i)); // a change: the check marks it
            box.move(760 + 1350 * ((i - 1) % 10), i <= 10 ? 3720 : 7420);
            box.setVisible(true);
            box.setBackColor(0xFFFFFF);
            boxcount = i;
        }
        // Starts at the highest box and is lowered by each blank: draws of 14, 6 and 9 leave 6.
        int firstBlank = 20;
        for (int k : blankDraws(programDraws())) {
            ctl("tmnum", k).setText({});
            // Must follow setText, whose change has just run the check on the emptied box; the
            // picture set last is the one that stays.
            showMark(ctl("img1", k), Mark::Empty);
            firstBlank = std::min(firstBlank, k);
        }
        // The caret waits in the first missing number, not on a given one.
        ctl("tmnum", firstBlank).setFocus();
    }

    // The check of the changed box (opval1 to opval5: the range sets the offset).
    void opval() {
        // While the star writes an answer, answerByStar is given the marking as its second step,
        // so the Change event leaves that box alone.
        if (starWriting(changedbox)) return;
        // A run that ends in 100 needs three digits in box 20 alone, since boxes 1 to 19 then hold
        // 81 to 99.
        for (int k = 1; k <= 19; ++k) ctl("tmnum", k).setMaxLength(2);
        if (levelRun(kTwenties, range()).last >= 100) ctl("tmnum", 20).setMaxLength(3);
        markBox(changedbox);
    }
    void markBox(int k) {
        const int expected = levelRun(kTwenties, range()).first - 1 + k;
        showMark(ctl("img1", k), checkMissing(ctl("tmnum", k).text(), expected));
    }

    // Every box shows its number, marked right.
    void lblstar_Click() {
        const int base = levelRun(kTwenties, range()).first - 1;
        for (int k = 1; k <= 20; ++k)
            answerByStar(k, [&] { ctl("tmnum", k).setText(QString::number(base + k)); }, [&] { markBox(k); });
    }

    void Form_KeyUp(int keyCode) {
        PlayCue(facility::kKeyCue);
        // Code 37 steps back one box and 39 steps on. The limits hold the caret at the ends: from
        // box 20 a step on stays at 20.
        if (keyCode == 37) {
            currentbox = std::max(1, currentbox - 1);
            ctl("tmnum", currentbox).setFocus();
        } else if (keyCode == 39) {
            currentbox = std::min(20, currentbox + 1);
            ctl("tmnum", currentbox).setFocus();
        }
    }
};
SB_REGISTER_FACILITY("mnumform", mnumform, screenDesign)

} // namespace sb::numbers
