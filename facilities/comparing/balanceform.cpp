// The balance screen: a target in the yellow bin, and number tiles the child
// drops into the blue bin, which sinks along the scale until the sum is level
// with the target. A drop past the target is refused.
#include "facilities/comparing/comparesheets.h"
#include "facilities/comparing/levelrow.h"
#include "platform/cues.h"
#include "platform/random.h"
#include "shell/facility.h"
#include "shell/levelwords.h"
#include "shell/modulestate.h"
#include "shell/screenservices.h"

#include <optional>
#include <vector>

namespace sb::comparing {

namespace {

using namespace facility;

const char* const kLevelNames[3] = {"opteasy", "optmedium", "opthard"};
constexpr int kLevelLefts[3] = {4920, 6720, 8520};
constexpr int kMarkerLefts[3] = {4820, 6600, 8390};
// Marker positions for the two sheet choices, in the order of the buttons built in screenDesign.
constexpr int kKindMarkers[2] = {10560, 12330};
constexpr int kUnit = 51; // twips of the scale per unit of the sum
// A tile adds at least 1 and the sum may not pass the target, so a target of up to 100, the end of
// the scale, cannot need more slots than this.
constexpr int kSlots = 100;
constexpr int kScaleTops[11] = {4700, 5200, 5730, 6240, 6750, 7260, 7790, 8290, 8820, 9330, 9840};
// Ticks are 510 to 530 apart, close to the 10 * kUnit = 510 that a bin moves for ten units, so a
// bin stops near the tick of its number. These tables run in parallel, one entry per ten units
// from 0 to 100.
constexpr int kTickYs[11] = {4780, 5290, 5810, 6330, 6840, 7350, 7880, 8390, 8910, 9420, 9930};
const char* const kScaleLabels[11] = {"Label1",  "Label3",  "Label4",  "Label6",  "Label8", "Label10",
                                      "Label12", "Label14", "Label16", "Label18", "Label20"};
const char* const kTicks[11] = {"Line11", "Line1", "Line2", "Line3", "Line4", "Line5",
                                "Line6",  "Line7", "Line8", "Line9", "Line10"};
const char* const kScaleTexts[11] = {"0", "10", "20", "30", "40", "50", "60", "70", "80", "90", "100"};

// The number on the tile is also its file name: 7 gives \number\7.jpg.
QString tilePicture(int k) { return QString("\\number\\%1.jpg").arg(k); }

const std::vector<ControlSpec>& controls() {
    static const std::vector<ControlSpec> c = [] {
        const ControlFont big{"Verdana", 11.25, true};
        std::vector<ControlSpec> rows = {
            {.kind = Kind::Label, .name = "Label22", .left = 120, .top = 1920, .width = 14415, .height = 255,
             .caption = "Click on the number to drop it in the blue bin and try to get the same position of the "
                        "number beside the orange box",
             .font = {"Verdana", 9, true}, .fore = 0x008000, .align = AlignCenter},
        };
        // The two level slots are numbered like the groups in screenDesign: 0 for the difficulty,
        // 1 for the choice of sheet.
        rows.push_back(slot(Part::Levels, 0));
        rows.push_back(slot(Part::Levels, 1));
        rows.push_back(slot(Part::Tools));
        rows.push_back({.kind = Kind::Label, .name = "lbque", .left = 1560, .top = 3020, .width = 735, .height = 375,
                        .font = big, .fore = 0x000080, .align = AlignCenter});
        rows.push_back({.kind = Kind::Label, .name = "Label24", .left = 2400, .top = 3050, .width = 255,
                        .height = 375, .caption = "=", .font = big, .align = AlignCenter});
        rows.push_back({.kind = Kind::Label, .name = "lblsum", .left = 2760, .top = 3050, .width = 10095,
                        .height = 300, .font = big, .align = AlignCenter});
        rows.push_back({.kind = Kind::Label, .name = "Label23", .left = 12840, .top = 3050, .width = 255,
                        .height = 375, .caption = "=", .font = big, .align = AlignCenter});
        rows.push_back({.kind = Kind::Label, .name = "lbtotal", .left = 13320, .top = 3050, .width = 495,
                        .height = 375, .caption = "0", .font = big, .fore = 0x008000, .align = AlignCenter});
        rows.push_back({.kind = Kind::Image, .name = "ians", .left = 13920, .top = 3000, .width = 375, .height = 375,
                        .picture = "/que1.gif", .stretch = true});
        // The target side: the yellow bin, its fill, the target line and its number.
        rows.push_back({.kind = Kind::PictureBox, .name = "picthing", .left = 960, .top = 3721, .width = 3855,
                        .height = 1050, .back = 0xC0FFFF, .boxed = true});
        // The fill is a child of picthing, so its position counts from the bin's corner and it
        // travels along when the bin is moved.
        rows.push_back({.kind = Kind::Shape, .name = "shbshape", .left = 120, .top = 880, .width = 3525, .height = 75,
                        .visible = false, .parent = "picthing", .fill = 0x00D7FF, .border = 0xFFFFFF});
        rows.push_back({.kind = Kind::Shape, .name = "lline", .left = 675, .top = 4781, .width = 5535, .height = 60,
                        .fill = 0x0080FF, .border = kNone});
        rows.push_back({.kind = Kind::Label, .name = "lblcap", .left = 600, .top = 4541, .width = 375, .height = 270,
                        .font = {"Calibri", 12, true}, .fore = 0x0080FF, .back = 0xFFFFFF, .align = AlignCenter});
        // The scale.
        rows.push_back({.kind = Kind::Shape, .name = "Image1", .left = 5760, .top = 4260, .width = 870,
                        .height = 6150, .fill = 0xF0F0F0, .border = 0x808080});
        for (int i = 0; i < 11; ++i) {
            rows.push_back({.kind = Kind::Label, .name = kScaleLabels[i], .left = 5380, .top = kScaleTops[i],
                            .width = 375, .height = 200, .caption = kScaleTexts[i], .font = {"Arial", 9, true},
                            .fore = 0x800000, .back = 0xFFFFFF, .align = AlignCenter});
            rows.push_back({.kind = Kind::Line, .name = kTicks[i], .left = 5760, .top = kTickYs[i], .x2 = 6120,
                            .y2 = kTickYs[i]});
        }
        // Disabled, so the child cannot drag it; resetnum sets it to show where the target lies.
        rows.push_back({.kind = Kind::VScroll, .name = "VScroll1", .left = 6080, .top = 4470, .width = 255,
                        .height = 5790, .enabled = false, .min = 0, .max = 100});
        // The blue bin with its hundred slots, its beam and the running sum.
        rows.push_back({.kind = Kind::PictureBox, .name = "picnum", .left = 7005, .top = 3700, .width = 3810,
                        .height = 1050, .back = 0xFFE0C0, .boxed = true});
        // Element 0 stays hidden. numctrl loads elements 1 to 100 of this array when it deals.
        rows.push_back({.kind = Kind::Image, .name = "inum", .index = 0, .left = 120, .top = 600, .width = 390,
                        .height = 330, .visible = false, .parent = "picnum", .stretch = true});
        rows.push_back({.kind = Kind::Shape, .name = "shpbal", .left = 6270, .top = 4770, .width = 5175, .height = 60,
                        .fill = 0x404040, .border = kNone});
        rows.push_back({.kind = Kind::Label, .name = "lblweight", .left = 10995, .top = 4480, .width = 375,
                        .height = 300, .caption = "0", .font = {"Calibri", 12, true}, .fore = 0x008000,
                        .back = 0xFFFFFF, .align = AlignCenter});
        // Hidden element 0 of the number tiles. iget_Click refuses index 0, so it can never count
        // as a drop.
        rows.push_back({.kind = Kind::Image, .name = "iget", .index = 0, .left = 12240, .top = 3480, .width = 390,
                        .height = 330, .visible = false, .stretch = true});
        rows.push_back({.kind = Kind::Timer, .name = "Timer3", .enabled = false, .interval = 10});
        return rows;
    }();
    return c;
}

const std::vector<ArtItem>& artwork() {
    static const std::vector<ArtItem> a = {
        {.kind = ArtKind::Panel, .left = 12120, .top = 3360, .width = 2160, .height = 7380},
    };
    return a;
}

// Two groups: the level, and which of the two sheets EXERCISE prints.
const Design& screenDesign() {
    static const Design d = [] {
        Levels sheets{.marker = markerShape("Shape1", {kKindMarkers[0], 2610, 120, 120}, 0x000080),
                      .flags = {6, 2}};
        const char* const names[2] = {"optexercise1", "optexercise2"};
        const char* const captions[2] = {"Exercise : 1", "Exercise : 2"};
        const int lefts[2] = {10800, 12480}, widths[2] = {1455, 1335};
        for (int i = 0; i < 2; ++i) {
            sheets.buttons.push_back({.kind = Kind::Label, .name = names[i], .left = lefts[i], .top = 2550,
                                      .width = widths[i], .height = 255, .caption = captions[i],
                                      .font = {"Verdana", 8.25, true}, .fore = 0x5A2F26, .align = AlignCenter});
            // Button i and marker place i belong together, so both lists are filled in the same
            // pass.
            sheets.markerAt.push_back({kKindMarkers[i], 2610});
        }
        return Design{
            .name = "balanceform",
            .heading = {.look = kNumbersLook, .title = "ADD NUMBERS AND BALANCE", .accent = 6,
                        .leftPicture = "\xE2\x9A\x96\xEF\xB8\x8F", .rightPicture = "\xF0\x9F\x90\x98"},
            .frame = {.helpTitle = "ADD NUMBERS AND BALANCE", .silentMinimize = true},
            .tools = {refreshTool("lblrefresh", {9960, 2400, 495, 495}, "NEW NUMBER"),
                      printTool("lblprint", {13920, 2400, 375, 495})},
            .print = {.look = PanelLook::Numbers, .closeCue = kPrintCue},
            .levels = {levelRow(kLevelNames, kLevelWords, kLevelLefts, 1335,
                                markerShape("Shape4", {kMarkerLefts[0], 2610, 120, 120}), kMarkerLefts,
                                PanelStep::Reset),
                       sheets},
        };
    }();
    return d;
}

} // namespace

// A click on a tile changes the sum and the mark at once, and Timer3 then lowers the blue bin to
// match. While the timer runs, further clicks are refused, which keeps the bin's position in step
// with the sum.
class balanceform : public FacilityScreen {
public:
    balanceform() : FacilityScreen(screenDesign(), controls(), artwork()) {}

    int target() const { return target_; }

protected:
    void start() override { resetnum(); }
    // A new level deals a new target; the sheet choice waits for EXERCISE.
    void levelChosen(int group, int) override {
        // Group 1 is the choice of sheet. It is read when printing, so changing it leaves the
        // running game as it is.
        if (group == 0) resetnum();
    }
    void refreshClicked() override { resetnum(); }

    bool sheetKept() const override { return sheet_.has_value(); }
    bool printReady(bool solution) const override { return !solution || sheet_; }
    std::optional<Report> exerciseSheet(bool drawNew) override {
        // The level is stored with the numbers, so a reprint keeps the level it was drawn for even
        // if the child has since chosen another.
        if (drawNew) sheet_ = BalanceSheet{level(), newBalanceSheet(programDraws(), level())};
        // The sheet choice is read at this moment and is not part of sheet_, so the same numbers
        // can be printed as either exercise. The solution follows the choice in force when it is
        // printed.
        return balanceSheet(level(1), *sheet_, false);
    }
    std::optional<Report> solutionSheet() override { return balanceSheet(level(1), *sheet_, true); }

private:
    int target_ = 0;      // the dealt target; the drops and the mark are measured against it
    // Differs from target_ only during a deal, between the new draw and the end of the tile
    // exchange. It is 0 before the first deal, when there are no tiles to remove.
    int previous_ = 0;    // the target whose tiles the next deal removes
    int dropsum = 0;
    // Slot for the next dropped tile, counted from 1.
    int nextslot = 1;
    // Timer ticks since the last accepted drop.
    int stepcount = 0;
    std::optional<BalanceSheet> sheet_;

    void bind() override {
        onClick("iget", [this](int k) { iget_Click(k); });
        on("iget", Ev::MouseDown, [this](EvArgs& a) {
            // The timer compares its steps with dragindex, so pressing another tile during a move
            // must not change it: the bin would stop too early or too late.
            if (!ctl("Timer3").enabled()) M().dragindex = a.index;
        });
        on("iget", Ev::MouseMove, [this](EvArgs& a) {
            // Only the tiles of this deal exist: 1 to target - 1.
            for (int k = 1; k < target_; ++k) ctl("iget", k).setBoxed(k == a.index);
        });
        on("Timer3", Ev::Timer, [this](EvArgs&) { Timer3_Timer(); });
    }

    // Deals a new target and returns both bins to match it. The timer is stopped first, as a tick
    // left over from the last drop would push the blue bin down from its fresh start.
    void resetnum() {
        ctl("Timer3").setEnabled(false);
        nextslot = 1;
        ctl("lbtotal").setCaption("0");
        for (int k = 1; k <= kSlots; ++k) ctl("inum", k).clearPicture();
        stepcount = 0;
        ctl("VScroll1").setValue(0);
        Random::reseedFromClock();
        target_ = drawTarget(programDraws(), level());
        ctl("lblcap").setCaption(QString::number(target_));
        ctl("VScroll1").setValue(target_);
        ctl("picnum").setTop(3700);
        ctl("shpbal").setTop(4770);
        ctl("lblsum").setCaption({});
        dropsum = 0;
        // Must come after target_ is drawn and before previous_ is updated: it removes tiles by
        // the old target and creates them by the new one.
        numctrl();
        // The constants are the positions for target 0. For 40 the shift is 51 * 40 = 2040, which
        // puts the target line at 6821. The blue beam starts at 4770 and reaches 6810 when the sum
        // is 40, so the two end up practically level.
        ctl("lblcap").setTop(4541 + kUnit * target_);
        ctl("lline").setTop(4781 + kUnit * target_);
        ctl("picthing").setTop(3721 + kUnit * target_);
        ctl("lblweight").setTop(4480);
        // Remembered for the next deal, which has to unload tiles 1 to this number less one.
        previous_ = target_;
        ctl("lbque").setCaption(QString::number(target_));
        showMark(ctl("ians"), Mark::Empty);
        const Fill f = binFill(target_);
        Ctl fill = ctl("shbshape");
        fill.setTop(f.top);
        fill.setHeight(f.height);
        fill.setVisible(true);
    }

    void numctrl() {
        ctl("lblweight").setCaption("0");
        // Tiles of the last deal go first. After a target of 12 these are 1 to 11; on the first
        // deal the loop does not run.
        for (int k = 1; k < previous_; ++k) unloadElement("iget", k);
        for (int k = 1; k <= kSlots; ++k) {
            Ctl slot = loadElement("inum", k);
            const Place p = slotPlace(k);
            slot.move(p.left, p.top);
            slot.setVisible(true);
        }
        // The target itself is not offered, so at least two drops are needed. For 12 the child
        // gets tiles 1 to 11.
        for (int k = 1; k < target_; ++k) {
            Ctl tile = loadElement("iget", k);
            tile.setPicture(tilePicture(k));
            tile.setTag(tilePicture(k));
            const Place p = tilePlace(k);
            tile.move(p.left, p.top);
            tile.setVisible(true);
        }
    }

    // Takes one drop if it fits. The tile stays in its place, so the same number can be dropped
    // again.
    void iget_Click(int k) {
        if (ctl("Timer3").enabled()) return;
        PlayCue(facility::kStarCue);
        // The cue has already sounded, so a refused drop is heard but changes nothing. With target
        // 12 and sum 8, tile 5 would give 13 and is refused, while tile 4 gives 12 and is taken.
        if (k < 1 || dropsum + k > target_) return;
        dropsum += k;
        if (nextslot <= kSlots) ctl("inum", nextslot).setPicture(tilePicture(k));
        ++nextslot;
        ctl("lblweight").setCaption(QString::number(dropsum));
        // The first number stands alone and later ones are joined with a plus, so dropping 8 and
        // then 4 reads "8 + 4".
        if (ctl("lblsum").caption().isEmpty()) {
            ctl("lblsum").setCaption(QString::number(k));
        } else {
            ctl("lblsum").setCaption(ctl("lblsum").caption() + " + " + QString::number(k));
        }
        ctl("lbtotal").setCaption(QString::number(dropsum));
        // The counter and the distance are set before the timer starts, since its first tick
        // already compares them.
        stepcount = 0;
        M().dragindex = k;
        ctl("Timer3").setEnabled(true);
        // The mark does not wait for the bin to arrive. It shows wrong for a partial sum and turns
        // right when the sum equals the target.
        showMark(ctl("ians"), dropsum == target_ ? Mark::Right : Mark::Wrong);
    }

    // Moves the blue bin, its beam and its number down by one unit per tick. For tile 4, ticks 1
    // to 4 move them 4 * 51 = 204 and tick 5 stops the timer, so after any number of drops the
    // total shift is kUnit times the sum.
    void Timer3_Timer() {
        ++stepcount;
        if (stepcount > M().dragindex) {
            ctl("Timer3").setEnabled(false);
            return;
        }
        for (const char* name : {"picnum", "shpbal", "lblweight"}) ctl(name).setTop(ctl(name).top() + kUnit);
    }
};
SB_REGISTER_FACILITY("balanceform", balanceform, screenDesign)

} // namespace sb::comparing
