// The match-and-count screens: a grid of pictures of five kinds that the
// child matches by eye and counts into the five boxes of the bottom strip.
// One design at three difficulties (toys, ice cream cones, donuts), each
// with its own printed sheet.
#include "facilities/counting/countinglogic.h"
#include "facilities/counting/countingsheets.h"
#include "facilities/counting/countingui.h"
#include "platform/cues.h"
#include "platform/frame.h"
#include "platform/random.h"
#include "platform/screen.h"
#include "shell/modulestate.h"
#include "shell/screenservices.h"

#include <array>
#include <deque>
#include <vector>

namespace sb::counting {

namespace {

struct MatchVariant {
    const char* name;
    int level; // 0 easy, 1 medium, 2 hard: the sheet's layout
    const char* title; // help title, on the heading
    const char* instruction;
    int pictures, columns;
    int firstLeft, firstTop;
    int width, height;
    int columnPitch, rowPitch;
    int lastBoxLeft, firstBoxTop;
    std::array<int, 3> hotLefts; // refresh, print, star
    int refreshWidth, hotHeight;
    bool keepsElements;
    bool levelSpots;
    const char* leftEmoji;
    const char* rightEmoji;
    int accent;
};

const MatchVariant kToys{"sortshapeform", 0, "MATCH AND COUNT TOYS",
                         "MATCH SAME TOYS AND COUNT THEM. ENTER YOUR ANSWER IN THE GIVEN BOXES", 18, 6, 720, 3120,
                         2100, 2100, 2200, 2200, 12820, 9840, {12780, 13320, 13800}, 495, 615, true, false,
                         "\U0001F9F8", "\U0001FA81", 5};
const MatchVariant kCones{"sortshapeform3", 1, "MATCH AND COUNT ICE CREAM CONES",
                          "MATCH SAME ICE CREAM CONES AND COUNT THEM. ENTER YOUR ANSWER IN THE GIVEN BOXES", 39, 13,
                          450, 3165, 810, 1950, 1080, 2150, 12820, 9870, {12840, 13320, 13800}, 495, 615, false,
                          false, "\U0001F366", "\U0001F368", 6};
const MatchVariant kDonuts{"sortshapeform2", 2, "MATCH AND COUNT DONUTS",
                           "MATCH SAME DONUTS AND COUNT THEM. ENTER YOUR ANSWER IN THE GIVEN BOXES", 55, 11, 410, 3195,
                           1050, 1050, 1280, 1250, 12830, 9870, {12840, 13320, 13800}, 495, 615, true, true,
                           "\U0001F369", "\U0001F36A", 7};

constexpr int kBoxLefts[5] = {1620, 4380, 7170, 10020, 12820};
constexpr int kMarkLefts[5] = {2280, 5040, 7800, 10680, 13470};

const char* keep(const QString& s) {
    static std::deque<QByteArray> pool;
    pool.push_back(s.toUtf8());
    return pool.back().constData();
}

std::vector<ControlSpec> controlsOf(const MatchVariant& v) {
    std::vector<ControlSpec> rows = {
        {.kind = Kind::Label, .name = "Label1", .left = 1560, .top = 2620, .width = 11175, .height = 255,
         .caption = v.instruction, .font = {"Verdana", 9.75, true}, .fore = 0x800000, .align = AlignCenter},
        {.kind = Kind::Label, .name = "lblrefresh", .left = v.hotLefts[0], .top = 2400, .width = v.refreshWidth,
         .height = v.hotHeight, .tip = "NEW PICTURES", .glyph = art::Glyph::Refresh},
        {.kind = Kind::Label, .name = "lblprint", .left = v.hotLefts[1], .top = 2400, .width = 495,
         .height = v.hotHeight, .tip = "PRINT", .glyph = art::Glyph::Print},
        {.kind = Kind::Label, .name = "lbltip", .left = v.hotLefts[2], .top = 2400, .width = 495,
         .height = v.hotHeight, .tip = "ANSWERS", .glyph = art::Glyph::Star},
        {.kind = Kind::Image, .name = "icolor", .index = 0, .left = v.firstLeft, .top = v.firstTop,
         .width = v.width, .height = v.height, .visible = false},
    };
    if (v.levelSpots) {
        rows.push_back({.kind = Kind::Label, .name = "lbleasy", .left = 4440, .top = 2520, .width = 1815,
                        .height = 375, .tip = "TOYS"});
        rows.push_back({.kind = Kind::Label, .name = "lblmedium", .left = 6360, .top = 2520, .width = 1815,
                        .height = 375, .tip = "ICE CREAM CONES"});
    }
    for (int k = 1; k <= 5; ++k) {
        const int left = k == 5 ? v.lastBoxLeft : kBoxLefts[k - 1];
        const int top = k == 1 ? v.firstBoxTop : 9870;
        rows.push_back({.kind = Kind::TextBox, .name = "tsans", .index = k, .left = left, .top = top, .width = 480,
                        .height = 360, .font = {"Verdana", 9.75, true}, .fore = 0x404040, .back = 0xFFFFFF,
                        .align = AlignCenter, .maxLength = 2});
        rows.push_back({.kind = Kind::Image, .name = "itfans", .index = k, .left = kMarkLefts[k - 1], .top = 9840,
                        .width = 375, .height = 375, .picture = "/que1.gif"});
    }
    rows.insert(rows.end(), {kHelpButton, kMinimizeButton, kCloseButton});
    addCountingPrintPanel(rows);
    return rows;
}

std::vector<ArtItem> artOf(const MatchVariant& v) {
    std::vector<ArtItem> art = countingHeading(v.title, v.accent, v.leftEmoji, v.rightEmoji);
    const int rows = v.pictures / v.columns;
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
        art.push_back({.kind = ArtKind::Picture, .left = boxLeft - w - 120, .top = 10095 - h / 2,
                       .width = w, .height = h, .text = keep(matchKindPicture(v.level, k))});
        art.push_back({.kind = ArtKind::Panel, .left = boxLeft - 60, .top = 9780, .width = 600, .height = 480});
    }
    if (v.levelSpots) {
        // The instruction names the two other levels under their hot spots.
        art.push_back({.kind = ArtKind::Text, .left = 4440, .top = 2230, .width = 1815, .height = 300,
                       .text = "TOYS", .size = 10, .colour = 0x404040});
        art.push_back({.kind = ArtKind::Text, .left = 6360, .top = 2230, .width = 1815, .height = 300,
                       .text = "ICE CREAM CONES", .size = 10, .colour = 0x404040});
    }
    return art;
}

class MatchCount : public Screen {
public:
    explicit MatchCount(const MatchVariant& v) : Screen(v.name, controls(v), art(v)), v_(v) {}

    void Form_Load() override {
        bindHandlers();
        for (int k = 1; k <= 5; ++k) M().value[std::size_t(k)] = 0;
        resetPrintPanel(this);
        M().solcount = 0;
        mshape();
    }

private:
    const MatchVariant& v_;
    int made_ = 0;              // picture elements now created
    QStringList sheetpictures; // the last sheet, for SAME and SOLUTION

    static int slot(const MatchVariant& v) { return &v == &kToys ? 0 : &v == &kCones ? 1 : 2; }
    static std::span<const ControlSpec> controls(const MatchVariant& v) {
        static std::vector<ControlSpec> c[3];
        auto& rows = c[slot(v)];
        if (rows.empty()) rows = controlsOf(v);
        return rows;
    }
    static std::span<const ArtItem> art(const MatchVariant& v) {
        static std::vector<ArtItem> a[3];
        auto& items = a[slot(v)];
        if (items.empty()) items = artOf(v);
        return items;
    }

    static int count(int k) { return k >= 1 && k <= 5 ? M().value[std::size_t(k)] : 0; }

    void bindHandlers() {
        attachCountBoxes(this, "tsans", "itfans", 5, [](int k) { return count(k); },
                         [] { return M().solcount != 0; });
        onClick("lbltip", [this] { lbltip_Click(); });
        onClick("lblrefresh", [this] {
            PlayCue("\\wave\\refresh.wav");
            M().solcount = 0;
            mshape();
        });
        onClick("lblprint", [this] { openPrintPanel(this); });
        attachPrintPanelClose(this);
        onClick("lblexercise", [this] { lblexercise_Click(); });
        onClick("lblsolution", [this] { lblsolution_Click(); });
        if (v_.levelSpots) {
            onClick("lbleasy", [this] { openLevel("sortshapeform"); });
            onClick("lblmedium", [this] { openLevel("sortshapeform3"); });
        }
        attachFrameButtons(this, v_.title);
    }

    void mshape() {
        for (int k = 1; k <= 5; ++k) {
            ctl("tsans", k).setText({});
            showMark(ctl("itfans", k), Mark::Empty);
        }
        if (!v_.keepsElements) {
            for (; made_ >= 1; --made_) unloadElement("icolor", made_);
        }
        for (int k = 1; k <= v_.pictures; ++k) {
            Ctl pic = loadElement("icolor", k);
            const int r = (k - 1) / v_.columns, c = (k - 1) % v_.columns;
            pic.move(v_.firstLeft + c * v_.columnPitch, v_.firstTop + r * v_.rowPitch, v_.width, v_.height);
            pic.setVisible(true);
            made_ = std::max(made_, k);
        }
        Random::reseedFromClock();
        for (int k = 1; k <= 5; ++k) M().value[std::size_t(k)] = 0;
        for (int k = 1; k <= v_.pictures; ++k) {
            const int kind = Random::below(5) + 1;
            const QString file = matchKindPicture(v_.level, kind);
            Ctl pic = ctl("icolor", k);
            pic.setPicture(file);
            pic.setTag(file);
            ++M().value[std::size_t(kind)];
        }
        ctl("tsans", 1).setFocus();
    }

    void lbltip_Click() {
        PlayCue("\\wave\\icheck.wav");
        M().solcount = 1;
        for (int k = 1; k <= 5; ++k) ctl("tsans", k).setText(QString::number(count(k)));
    }

    void openLevel(const char* other) {
        PlayCue("\\wave\\rbutton.wav");
        unload();
        frame().showScreen(other);
    }

    void lblexercise_Click() {
        PlayCue("\\wave\\print.wav");
        if (newChosen(this) || sheetpictures.isEmpty()) {
            ctl("optsame").setEnabled(true);
            sheetpictures = drawMatchSheet(v_.level);
        }
        sheetTotals_ = sheetCounts();
        showSheet(this, matchCountSheet(v_.level, sheetpictures, ctl("icolor", 4).tag(), false));
        ctl("lblsolution").setEnabled(true);
    }

    void lblsolution_Click() {
        PlayCue("\\wave\\print.wav");
        // The counts belong to this screen's last sheet, whatever another print left behind.
        for (int k = 1; k <= 5; ++k) M().sheetval[std::size_t(k)] = sheetTotals_[std::size_t(k)];
        showSheet(this, matchCountSheet(v_.level, sheetpictures, ctl("icolor", 4).tag(), true));
    }

    std::array<int, 6> sheetTotals_{};
    static std::array<int, 6> sheetCounts() {
        std::array<int, 6> c{};
        for (int k = 1; k <= 5; ++k) c[std::size_t(k)] = M().sheetval[std::size_t(k)];
        return c;
    }
};

class sortshapeform : public MatchCount {
public:
    sortshapeform() : MatchCount(kToys) {}
};
class sortshapeform3 : public MatchCount {
public:
    sortshapeform3() : MatchCount(kCones) {}
};
class sortshapeform2 : public MatchCount {
public:
    sortshapeform2() : MatchCount(kDonuts) {}
};

} // namespace

SB_REGISTER_SCREEN("sortshapeform", sortshapeform)
SB_REGISTER_SCREEN("sortshapeform3", sortshapeform3)
SB_REGISTER_SCREEN("sortshapeform2", sortshapeform2)

} // namespace sb::counting
