// The balance screen: a target in the yellow bin, and number tiles the child
// drops into the blue bin, which sinks along the scale until the sum is level
// with the target. A drop past the target is refused.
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

const char* const kLevelNames[3] = {"opteasy", "optmedium", "opthard"};
const char* const kLevelCaptions[3] = {"EASY", "MEDIUM", "HARD"};
constexpr int kLevelLefts[3] = {4920, 6720, 8520};
constexpr int kMarkerLefts[3] = {4820, 6600, 8390};
constexpr int kKindMarkers[2] = {10560, 12330};
constexpr int kUnit = 51; // twips of the scale per unit of the sum
constexpr int kSlots = 100;
constexpr int kScaleTops[11] = {4700, 5200, 5730, 6240, 6750, 7260, 7790, 8290, 8820, 9330, 9840};
constexpr int kTickYs[11] = {4780, 5290, 5810, 6330, 6840, 7350, 7880, 8390, 8910, 9420, 9930};
const char* const kScaleLabels[11] = {"Label1",  "Label3",  "Label4",  "Label6",  "Label8", "Label10",
                                      "Label12", "Label14", "Label16", "Label18", "Label20"};
const char* const kTicks[11] = {"Line11", "Line1", "Line2", "Line3", "Line4", "Line5",
                                "Line6",  "Line7", "Line8", "Line9", "Line10"};
const char* const kScaleTexts[11] = {"0", "10", "20", "30", "40", "50", "60", "70", "80", "90", "100"};

ControlSpec levelButton(int i) {
    return {.kind = Kind::Label, .name = kLevelNames[i], .left = kLevelLefts[i], .top = 2520, .width = 1335,
            .height = 375};
}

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
        for (int i = 0; i < 3; ++i) rows.push_back(levelButton(i));
        rows.push_back({.kind = Kind::Shape, .name = "Shape4", .left = 4820, .top = 2610, .width = 120,
                        .height = 120, .fill = 0, .border = kNone});
        rows.push_back({.kind = Kind::Label, .name = "optexercise1", .left = 10800, .top = 2550, .width = 1455,
                        .height = 255, .caption = "Exercise : 1", .font = {"Verdana", 8.25, true},
                        .fore = 0x5A2F26, .align = AlignCenter});
        rows.push_back({.kind = Kind::Label, .name = "optexercise2", .left = 12480, .top = 2550, .width = 1335,
                        .height = 255, .caption = "Exercise : 2", .font = {"Verdana", 8.25, true},
                        .fore = 0x5A2F26, .align = AlignCenter});
        rows.push_back({.kind = Kind::Shape, .name = "Shape1", .left = 10560, .top = 2610, .width = 120,
                        .height = 120, .fill = 0x000080, .border = kNone});
        rows.push_back({.kind = Kind::Label, .name = "lblrefresh", .left = 9960, .top = 2400, .width = 495,
                        .height = 495, .tip = "NEW NUMBER", .glyph = art::Glyph::Refresh});
        rows.push_back({.kind = Kind::Label, .name = "lblprint", .left = 13920, .top = 2400, .width = 375,
                        .height = 495, .tip = "PRINT", .glyph = art::Glyph::Print});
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
        rows.push_back({.kind = Kind::VScroll, .name = "VScroll1", .left = 6080, .top = 4470, .width = 255,
                        .height = 5790, .enabled = false, .min = 0, .max = 100});
        // The blue bin with its hundred slots, its beam and the running sum.
        rows.push_back({.kind = Kind::PictureBox, .name = "picnum", .left = 7005, .top = 3700, .width = 3810,
                        .height = 1050, .back = 0xFFE0C0, .boxed = true});
        rows.push_back({.kind = Kind::Image, .name = "inum", .index = 0, .left = 120, .top = 600, .width = 390,
                        .height = 330, .visible = false, .parent = "picnum", .stretch = true});
        rows.push_back({.kind = Kind::Shape, .name = "shpbal", .left = 6270, .top = 4770, .width = 5175, .height = 60,
                        .fill = 0x404040, .border = kNone});
        rows.push_back({.kind = Kind::Label, .name = "lblweight", .left = 10995, .top = 4480, .width = 375,
                        .height = 300, .caption = "0", .font = {"Calibri", 12, true}, .fore = 0x008000,
                        .back = 0xFFFFFF, .align = AlignCenter});
        rows.push_back({.kind = Kind::Image, .name = "iget", .index = 0, .left = 12240, .top = 3480, .width = 390,
                        .height = 330, .visible = false, .stretch = true});
        rows.push_back({.kind = Kind::Timer, .name = "Timer3", .enabled = false, .interval = 10});
        rows.insert(rows.end(), {kHelpButton, kMinimizeButton, kCloseButton});
        numbers::addPrintPanel(rows, 6120, 4080, "lblexercise");
        return rows;
    }();
    return c;
}

const std::vector<ArtItem>& artwork() {
    static const std::vector<ArtItem> a = [] {
        std::vector<ArtItem> art =
            numbers::screenHeading("ADD NUMBERS AND BALANCE", 6, "\xE2\x9A\x96\xEF\xB8\x8F", "\xF0\x9F\x90\x98");
        for (int i = 0; i < 3; ++i) numbers::addButtonArt(art, levelButton(i), kLevelCaptions[i], 14, 150);
        art.push_back({.kind = ArtKind::Panel, .left = 12120, .top = 3360, .width = 2160, .height = 7380});
        return art;
    }();
    return a;
}

std::int16_t& flag(int k) { return M().optflag[std::size_t(k)]; }

} // namespace

class balanceform : public Screen {
public:
    balanceform() : Screen("balanceform", controls(), artwork()) {}

    void Form_Load() override {
        bindHandlers();
        ctl("Shape4").move(4820, 2610);
        optval();
        flag(1) = 1;
        ctl("Shape1").move(10560, 2610);
        numbers::resetPrintPanel(this);
        optval1();
        flag(6) = 1;
        resetnum();
    }

    int target() const { return target_; }

private:
    int target_ = 0;      // the dealt target; the drops and the mark are measured against it
    int previous_ = 0;    // the target whose tiles the next deal removes
    int dropsum = 0;
    int nextslot = 1;
    int stepcount = 0;
    std::optional<BalanceSheet> sheet_;

    static void optval() { sb::optval({&flag(1), &flag(2), &flag(3)}); }
    static void optval1() { sb::optval({&flag(6), &flag(7)}); }
    static int level() { return flag(3) == 1 ? 3 : flag(2) == 1 ? 2 : 1; }
    static int kind() { return flag(7) == 1 ? 2 : 1; }

    void bindHandlers() {
        for (int i = 0; i < 3; ++i) onClick(kLevelNames[i], [this, i] { level_Click(i + 1); });
        for (int i = 0; i < 2; ++i)
            onClick(i == 0 ? "optexercise1" : "optexercise2", [this, i] {
                PlayCue("\\wave\\rbutton.wav");
                ctl("Shape1").move(kKindMarkers[i], 2610);
                optval1();
                flag(6 + i) = 1;
            });
        onClick("iget", [this](int k) { iget_Click(k); });
        on("iget", Ev::MouseDown, [this](EvArgs& a) {
            if (!ctl("Timer3").enabled()) M().dragindex = a.index;
        });
        on("iget", Ev::MouseMove, [this](EvArgs& a) {
            // Only the tiles of this deal exist: 1 to target - 1.
            for (int k = 1; k < target_; ++k) ctl("iget", k).setBoxed(k == a.index);
        });
        on("Timer3", Ev::Timer, [this](EvArgs&) { Timer3_Timer(); });
        onClick("lblrefresh", [this] {
            PlayCue("\\wave\\refresh.wav");
            resetnum();
        });
        worked::wirePrintPanel(
            this, [this](bool solution) { solution ? lblsolution_Click() : lblexercise_Click(); });
        attachFrameButtons(this, "ADD NUMBERS AND BALANCE");
    }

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
        numctrl();
        ctl("lblcap").setTop(4541 + kUnit * target_);
        ctl("lline").setTop(4781 + kUnit * target_);
        ctl("picthing").setTop(3721 + kUnit * target_);
        ctl("lblweight").setTop(4480);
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
        for (int k = 1; k < previous_; ++k) unloadElement("iget", k);
        for (int k = 1; k <= kSlots; ++k) {
            Ctl slot = loadElement("inum", k);
            const Place p = slotPlace(k);
            slot.move(p.left, p.top);
            slot.setVisible(true);
        }
        for (int k = 1; k < target_; ++k) {
            Ctl tile = loadElement("iget", k);
            tile.setPicture(tilePicture(k));
            tile.setTag(tilePicture(k));
            const Place p = tilePlace(k);
            tile.move(p.left, p.top);
            tile.setVisible(true);
        }
    }

    void iget_Click(int k) {
        if (ctl("Timer3").enabled()) return;
        PlayCue("\\wave\\icheck.wav");
        if (k < 1 || dropsum + k > target_) return;
        dropsum += k;
        if (nextslot <= kSlots) ctl("inum", nextslot).setPicture(tilePicture(k));
        ++nextslot;
        ctl("lblweight").setCaption(QString::number(dropsum));
        if (ctl("lblsum").caption().isEmpty()) {
            ctl("lblsum").setCaption(QString::number(k));
        } else {
            ctl("lblsum").setCaption(ctl("lblsum").caption() + " + " + QString::number(k));
        }
        ctl("lbtotal").setCaption(QString::number(dropsum));
        stepcount = 0;
        M().dragindex = k;
        ctl("Timer3").setEnabled(true);
        showMark(ctl("ians"), dropsum == target_ ? Mark::Right : Mark::Wrong);
    }

    void Timer3_Timer() {
        ++stepcount;
        if (stepcount > M().dragindex) {
            ctl("Timer3").setEnabled(false);
            return;
        }
        for (const char* name : {"picnum", "shpbal", "lblweight"}) ctl(name).setTop(ctl(name).top() + kUnit);
    }

    void level_Click(int lv) {
        PlayCue("\\wave\\rbutton.wav");
        ctl("Shape4").move(kMarkerLefts[lv - 1], 2610);
        numbers::resetPrintPanel(this);
        optval();
        flag(lv) = 1;
        resetnum();
    }

    void lblexercise_Click() {
        PlayCue("\\wave\\print.wav");
        if (numbers::newChosen(this) || !sheet_) {
            sheet_ = BalanceSheet{level(), newBalanceSheet(programDraws(), level())};
            ctl("optsame").setEnabled(true);
        }
        show(balanceSheet(kind(), *sheet_, false));
        ctl("lblsolution").setEnabled(true);
    }

    void lblsolution_Click() {
        if (!sheet_) return;
        PlayCue("\\wave\\print.wav");
        show(balanceSheet(kind(), *sheet_, true));
    }

    void show(Report r) {
        r.refresh();
        r.show();
        ctl("picpoption").setVisible(false);
    }
};
SB_REGISTER_SCREEN("balanceform", balanceform)

} // namespace sb::comparing
