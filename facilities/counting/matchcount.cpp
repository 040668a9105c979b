// The match-and-count screens: a grid of pictures of five kinds that the
// child matches by eye and counts into the five boxes of the bottom strip.
// One design at three difficulties (toys, ice cream cones, donuts), each
// with its own printed sheet.
#include "facilities/counting/countinglogic.h"
#include "facilities/counting/countingsheets.h"
#include "facilities/counting/countboxes.h"
#include "platform/cues.h"
#include "platform/frame.h"
#include "platform/random.h"
#include "shell/facility.h"
#include "shell/moduleviews.h"
#include "shell/screenservices.h"

#include <array>
#include <deque>
#include <vector>

namespace sb::counting {

namespace {

using namespace facility;

// One row of these describes a whole screen. The rows are filled by position, so a field added in
// the middle shifts each value after it. ownArt() and mshape() both read the grid fields, which
// keeps panel and pictures in line.
struct MatchVariant {
    const char* name;
    int level; // 0 easy, 1 medium, 2 hard: the sheet's layout
    const char* title; // help title, on the heading
    const char* instruction;
    // pictures must be a multiple of columns: ownArt() gets its rows by whole division, 55 / 11 =
    // 5 for the donuts, and a remainder would leave the last row outside the panel.
    int pictures, columns;
    int firstLeft, firstTop;
    int width, height;
    int columnPitch, rowPitch;
    int lastBoxLeft, firstBoxTop;
    std::array<int, 3> hotLefts; // refresh, print, star
    int refreshWidth, hotHeight;
    // True lets mshape() fill the same picture elements again instead of unloading them before
    // each new grid.
    bool keepsElements;
    bool levelSpots;
    const char* leftEmoji;
    const char* rightEmoji;
    int accent;
};

// The three rows end at 3120 + 2 * 2200 + 2100 = 9620, just above the bottom strip at 9660, so a
// larger row pitch or height would run into it.
const MatchVariant kToys{"sortshapeform", 0, "MATCH AND COUNT TOYS",
                         "MATCH THE SAME TOYS AND COUNT THEM. ENTER YOUR ANSWERS IN THE GIVEN BOXES", 18, 6, 720, 3120,
                         2100, 2100, 2200, 2200, 12820, 9840, {12780, 13320, 13800}, 495, 615, true, false,
                         "\U0001F9F8", "\U0001FA81", 5};
const MatchVariant kCones{"sortshapeform3", 1, "MATCH AND COUNT ICE CREAM CONES",
                          "MATCH THE SAME ICE CREAM CONES AND COUNT THEM. ENTER YOUR ANSWERS IN THE GIVEN BOXES", 39, 13,
                          450, 3165, 810, 1950, 1080, 2150, 12820, 9870, {12840, 13320, 13800}, 495, 615, false,
                          false, "\U0001F366", "\U0001F368", 6};
const MatchVariant kDonuts{"sortshapeform2", 2, "MATCH AND COUNT DONUTS",
                           "MATCH THE SAME DONUTS AND COUNT THEM. ENTER YOUR ANSWERS IN THE GIVEN BOXES", 55, 11, 410, 3195,
                           1050, 1050, 1280, 1250, 12830, 9870, {12840, 13320, 13800}, 495, 615, true, true,
                           "\U0001F369", "\U0001F36A", 7};

constexpr int kBoxLefts[5] = {1620, 4380, 7170, 10020, 12820};
constexpr int kMarkLefts[5] = {2280, 5040, 7800, 10680, 13470};

// The art text is handed on as a bare char pointer, so text built at run time needs an owner that
// outlives it. The static pool is never emptied, and push_back on a deque leaves earlier elements
// in place, so each returned pointer stays valid.
const char* keep(const QString& s) {
    static std::deque<QByteArray> pool;
    pool.push_back(s.toUtf8());
    return pool.back().constData();
}

// Image icolor 0 is the hidden template for elements 1 to v.pictures, which mshape() loads and
// places. Box tsans and mark itfans share the number of the kind they belong to.
std::vector<ControlSpec> ownControls(const MatchVariant& v) {
    std::vector<ControlSpec> rows = {
        {.kind = Kind::Label, .name = "Label1", .left = 1560, .top = 2620, .width = 11175, .height = 255,
         .caption = v.instruction, .font = {"Verdana", 9.75, true}, .fore = 0x800000, .align = AlignCenter},
        slot(Part::Tools),
        {.kind = Kind::Image, .name = "icolor", .index = 0, .left = v.firstLeft, .top = v.firstTop,
         .width = v.width, .height = v.height, .visible = false},
    };
    if (v.levelSpots) rows.push_back(slot(Part::Levels));
    for (int k = 1; k <= 5; ++k) {
        const int left = k == 5 ? v.lastBoxLeft : kBoxLefts[k - 1];
        const int top = k == 1 ? v.firstBoxTop : 9870;
        rows.push_back({.kind = Kind::TextBox, .name = "tsans", .index = k, .left = left, .top = top, .width = 480,
                        .height = 360, .font = {"Verdana", 9.75, true}, .fore = 0x404040, .back = 0xFFFFFF,
                        .align = AlignCenter, .maxLength = 2});
        rows.push_back({.kind = Kind::Image, .name = "itfans", .index = k, .left = kMarkLefts[k - 1], .top = 9840,
                        .width = 375, .height = 375, .picture = "/que1.gif"});
    }
    return rows;
}

std::vector<ArtItem> ownArt(const MatchVariant& v) {
    std::vector<ArtItem> art;
    const int rows = v.pictures / v.columns;
    // The last column adds a picture width instead of a pitch: for the toys 5 * 2200 + 2100 + 300
    // = 13400, which leaves 150 free on either side of the pictures.
    art.push_back({.kind = ArtKind::Panel, .left = v.firstLeft - 150, .top = v.firstTop - 120,
                   .width = (v.columns - 1) * v.columnPitch + v.width + 300,
                   .height = (rows - 1) * v.rowPitch + v.height + 240});
    art.push_back({.kind = ArtKind::Toolbar, .left = 45, .top = 9660, .width = 14565, .height = 870,
                   .accent = v.accent});
    // The bottom strip: each kind beside the frame of its count box.
    for (int k = 1; k <= 5; ++k) {
        const int boxLeft = k == 5 ? v.lastBoxLeft : kBoxLefts[k - 1];
        // The sample keeps the shape of the grid pictures.
        const int h = 780, w = h * v.width / v.height;
        // The width multiplies before it divides, which matters in whole numbers: a cone sample is
        // 780 * 810 / 1950 = 324 wide, where 810 / 1950 first would give 0. The sample ends 120
        // left of its box.
        art.push_back({.kind = ArtKind::Picture, .left = boxLeft - w - 120, .top = 10095 - h / 2,
                       .width = w, .height = h, .text = keep(matchKindPicture(v.level, k))});
        art.push_back({.kind = ArtKind::Panel, .left = boxLeft - 60, .top = 9780, .width = 600, .height = 480});
    }
    return art;
}

// The donuts screen's two spots open the toys and the cones screens in its place.
const char* const kOtherLevels[2] = {"sortshapeform", "sortshapeform3"};

Design designOf(const MatchVariant& v) {
    Design d{
        .name = v.name,
        .heading = {.look = kCountingLook, .title = v.title, .accent = v.accent, .leftPicture = v.leftEmoji,
                    .rightPicture = v.rightEmoji},
        .frame = {.helpTitle = v.title, .silentMinimize = true},
        .tools = {refreshTool("lblrefresh", {v.hotLefts[0], 2400, v.refreshWidth, v.hotHeight}, "NEW PICTURES"),
                  printTool("lblprint", {v.hotLefts[1], 2400, 495, v.hotHeight}),
                  starTool("lbltip", {v.hotLefts[2], 2400, 495, v.hotHeight}, "ANSWERS")},
        .print = {.look = PanelLook::Option, .band = "Shape5", .closeCue = kCoinCue},
        .starFlag = state::kCountsShown,
    };
    if (v.levelSpots)
        // The two other levels look like the level buttons of the other counting screens.
        d.levels = {Levels{.buttons = {levelButton("lbleasy", {4800, 2130, 1500, 375}, "TOYS"),
                                       levelButton("lblmedium", {6480, 2130, 2520, 375}, "ICE CREAM CONES")},
                           .initial = 0,
                           .card = {.look = CardLook::Counting, .captions = {"TOYS", "ICE CREAM CONES"}}}};
    return d;
}

using Parts = VariantParts;
// Each variant gets its own static Parts, built at the first call, so the registered design and
// the screen's design are one object. With the variant as a template argument the function needs
// no parameters, as the registration lines require.
template <const MatchVariant& V>
const Parts& partsOf() {
    static const Parts p{designOf(V), ownControls(V), ownArt(V)};
    return p;
}
template <const MatchVariant& V>
const Design& designFor() {
    return partsOf<V>().design;
}

// Screen and sheet are counted apart: mshape() tallies the grid into state::kKindCounts, while the
// tallies of a print pass through M().sheetval. v_ is a reference, so the variant must outlive the
// screen, as the constants above do.
class MatchCount : public FacilityScreen {
public:
    MatchCount(const MatchVariant& v, const Parts& p) : FacilityScreen(p.design, p.controls, p.art), v_(v) {}

protected:
    // The three screens share kKindCounts, so figures left by another one are cleared before
    // mshape() touches the boxes.
    void start() override {
        for (int k = 1; k <= 5; ++k) state::kKindCounts.at(k) = 0;
        mshape();
    }

    void bind() override {
        attachCountBoxes(this, "tsans", "itfans", 5, [](int k) { return count(k); },
                         [this] { return facilityDesign().starFlag.raised(); });
    }

    // k counts from 1 in the order of the buttons in designOf(), which kOtherLevels must follow.
    // This screen unloads first because the chosen one takes its place.
    void levelChosen(int, int k) override {
        unload();
        frame().showScreen(kOtherLevels[k - 1]);
    }

    void refreshClicked() override { mshape(); }
    void starToolClicked(int) override { lbltip_Click(); }

    bool sheetKept() const override { return !sheetpictures.isEmpty(); }

    std::optional<Report> exerciseSheet(bool drawNew) override {
        // drawMatchSheet() leaves its tallies in the shared sheetval1..5, so after a draw they are
        // copied at once, before another print can replace them.
        if (drawNew) sheetpictures = drawMatchSheet(programDraws(), v_.level);
        sheetTotals_ = sheetCounts();
        return matchCountSheet(v_.level, sheetpictures, ctl("icolor", 4).tag(), false);
    }

    // matchCountSheet() takes the figures of a solution from sheetval, so they have to be put back
    // before the call.
    std::optional<Report> solutionSheet() override {
        // The counts belong to this screen's last sheet, whatever another print left behind.
        for (int k = 1; k <= 5; ++k) M().sheetval[std::size_t(k)] = sheetTotals_[std::size_t(k)];
        return matchCountSheet(v_.level, sheetpictures, ctl("icolor", 4).tag(), true);
    }

private:
    const MatchVariant& v_;
    int made_ = 0;              // picture elements now created
    QStringList sheetpictures; // the last sheet, for SAME and SOLUTION
    std::array<int, 6> sheetTotals_{};

    static int count(int k) { return k >= 1 && k <= 5 ? state::kKindCounts.at(k) : 0; }
    static std::array<int, 6> sheetCounts() {
        std::array<int, 6> c{};
        for (int k = 1; k <= 5; ++k) c[std::size_t(k)] = M().sheetval[std::size_t(k)];
        return c;
    }

    void mshape() {
        for (int k = 1; k <= 5; ++k) {
            ctl("tsans", k).setText({});
            showMark(ctl("itfans", k), Mark::Empty);
        }
        // The loop counts made_ down to 0, so it then says that no picture is left; element 0, the
        // template, is not touched.
        if (!v_.keepsElements) {
            for (; made_ >= 1; --made_) unloadElement("icolor", made_);
        }
        for (int k = 1; k <= v_.pictures; ++k) {
            Ctl pic = loadElement("icolor", k);
            // The grid fills row by row from the left: toy 8 gives r = 7 / 6 = 1 and c = 7 % 6 =
            // 1, so it goes to left 2920, top 5320.
            const int r = (k - 1) / v_.columns, c = (k - 1) % v_.columns;
            pic.move(v_.firstLeft + c * v_.columnPitch, v_.firstTop + r * v_.rowPitch, v_.width, v_.height);
            pic.setVisible(true);
            made_ = std::max(made_, k);
        }
        Random::reseedFromClock();
        // The tally restarts at zero, or the last grid would be counted in again. Afterwards the
        // five counts add up to v_.pictures; a kind may be missing, and its right answer is then
        // 0.
        for (int k = 1; k <= 5; ++k) state::kKindCounts.at(k) = 0;
        for (int k = 1; k <= v_.pictures; ++k) {
            const int kind = Random::below(5) + 1;
            const QString file = matchKindPicture(v_.level, kind);
            Ctl pic = ctl("icolor", k);
            pic.setPicture(file);
            pic.setTag(file);
            ++state::kKindCounts.at(kind);
        }
        ctl("tsans", 1).setFocus();
    }

    void lbltip_Click() {
        for (int k = 1; k <= 5; ++k) ctl("tsans", k).setText(QString::number(count(k)));
    }
};

// The variant and its parts must name the same row, or the pictures of one grid would be placed
// over the panel of another.
class sortshapeform : public MatchCount {
public:
    sortshapeform() : MatchCount(kToys, partsOf<kToys>()) {}
};
class sortshapeform3 : public MatchCount {
public:
    sortshapeform3() : MatchCount(kCones, partsOf<kCones>()) {}
};
class sortshapeform2 : public MatchCount {
public:
    sortshapeform2() : MatchCount(kDonuts, partsOf<kDonuts>()) {}
};

} // namespace

// kOtherLevels passes two of these names to showScreen(), and each equals the name field of its
// variant, so they have to change together.
SB_REGISTER_FACILITY("sortshapeform", sortshapeform, designFor<kToys>)
SB_REGISTER_FACILITY("sortshapeform3", sortshapeform3, designFor<kCones>)
SB_REGISTER_FACILITY("sortshapeform2", sortshapeform2, designFor<kDonuts>)

} // namespace sb::counting
