// The series screen: ten rising series of eight terms with some left blank;
// each row's mark follows every change, and its star names the step.
#include "facilities/comparing/comparesheets.h"
#include "facilities/numbers/numbersui.h"
#include "platform/cues.h"
#include "platform/random.h"
#include "platform/screen.h"
#include "shell/modulestate.h"
#include "shell/screenservices.h"
#include "shell/workedpanels.h"

#include <array>
#include <optional>
#include <vector>

namespace sb::comparing {

namespace {

struct RowDesign {
    const char* container;
    int left, top;
    std::int64_t colour;
    int hintLeft, hintTop, hintWidth;
    int markLeft, starLeft, markTop;
};
constexpr RowDesign kRows[10] = {
    {"Picture1", 720, 3240, 0xC0FFFF, 480, 4060, 6495, 5880, 6360, 3360},
    {"Picture6", 7680, 3240, 0xC0FFFF, 7440, 4060, 6735, 12840, 13320, 3360},
    {"Picture2", 720, 4680, 0xC0FFC0, 480, 5510, 6495, 5880, 6360, 4800},
    {"Picture7", 7680, 4680, 0xC0FFC0, 7440, 5510, 6735, 12840, 13320, 4800},
    {"Picture3", 720, 6120, 0xE0E0E0, 480, 6950, 6495, 5880, 6360, 6240},
    {"Picture8", 7680, 6120, 0xE0E0E0, 7440, 6950, 6735, 12840, 13320, 6240},
    {"Picture4", 720, 7680, 0xC0FFFF, 480, 8440, 6495, 5880, 6360, 7800},
    {"Picture9", 7680, 7680, 0xC0FFFF, 7440, 8440, 6735, 12840, 13320, 7800},
    {"Picture5", 720, 9120, 0xC0FFC0, 480, 9890, 6495, 5880, 6360, 9240},
    {"Picture10", 7680, 9120, 0xC0FFC0, 7440, 9885, 6735, 12840, 13320, 9240},
};
const char* const kBoxArrays[10] = {"txtseries1", "txtseries2", "txtseries3", "txtseries4", "txtseries5",
                                    "txtseries6", "txtseries7", "txtseries8", "txtseries9", "txtseries10"};
const char* const kLevelNames[3] = {"opt5", "opt10", "opt30"};
const char* const kLevelCaptions[3] = {"Easy", "Medium", "Hard"};
constexpr int kLevelLefts[3] = {5040, 6840, 8640};
constexpr int kMarkerLefts[3] = {4910, 6680, 8475};
constexpr int kTerms = 8;

ControlSpec levelButton(int i) {
    return {.kind = Kind::Label, .name = kLevelNames[i], .left = kLevelLefts[i], .top = 2520, .width = 1335,
            .height = 375};
}

const std::vector<ControlSpec>& controls() {
    static const std::vector<ControlSpec> c = [] {
        std::vector<ControlSpec> rows = {
            {.kind = Kind::Label, .name = "Label6", .left = 120, .top = 1920, .width = 14415, .height = 255,
             .caption = "Write the correct numbers and finish the series. For any hint click on the star button.",
             .font = {"Tahoma", 9, true}, .fore = 0x008000, .align = AlignCenter},
        };
        for (int i = 0; i < 3; ++i) rows.push_back(levelButton(i));
        rows.push_back({.kind = Kind::Shape, .name = "Shape4", .left = 4910, .top = 2640, .width = 120,
                        .height = 120, .fill = 0, .border = kNone});
        rows.push_back({.kind = Kind::Label, .name = "lblrefresh", .left = 13320, .top = 2400, .width = 495,
                        .height = 615, .tip = "NEW SERIES", .glyph = art::Glyph::Refresh});
        rows.push_back({.kind = Kind::Label, .name = "lblprint", .left = 13800, .top = 2400, .width = 495,
                        .height = 615, .tip = "PRINT", .glyph = art::Glyph::Print});
        for (int r = 0; r < 10; ++r) {
            const RowDesign& d = kRows[r];
            rows.push_back({.kind = Kind::PictureBox, .name = d.container, .left = d.left, .top = d.top,
                            .width = 4935, .height = 710, .back = d.colour});
            rows.push_back({.kind = Kind::TextBox, .name = kBoxArrays[r], .index = 0, .left = 120, .top = 150,
                            .width = 495, .height = 360, .caption = "0", .font = {"Verdana", 9.75, true},
                            .fore = 0x000080, .back = 0xFFFFFF, .visible = false, .parent = d.container,
                            .align = AlignCenter});
            rows.push_back({.kind = Kind::Label, .name = "lblhint", .index = r + 1, .left = d.hintLeft,
                            .top = d.hintTop, .width = d.hintWidth, .height = 255, .font = {"Arial", 9.75},
                            .fore = 0x400000, .back = 0xFFFFFF, .align = AlignCenter});
            rows.push_back({.kind = Kind::Image, .name = "ians", .index = r + 1, .left = d.markLeft, .top = d.markTop,
                            .width = 375, .height = 375, .picture = "/que1.gif", .stretch = true});
            rows.push_back({.kind = Kind::Label, .name = "iauto", .index = r + 1, .left = d.starLeft,
                            .top = d.markTop, .width = 375, .height = 375, .tip = "HINT", .glyph = art::Glyph::Star});
        }
        // The grey line between the two columns of rows.
        rows.push_back({.kind = Kind::Line, .name = "Line1", .left = 7200, .top = 3000, .border = 0x808080,
                        .x2 = 7200, .y2 = 10440});
        rows.insert(rows.end(), {kHelpButton, kMinimizeButton, kCloseButton});
        numbers::addPrintPanel(rows, 6120, 4080, "lblexercise");
        return rows;
    }();
    return c;
}

const std::vector<ArtItem>& artwork() {
    static const std::vector<ArtItem> a = [] {
        std::vector<ArtItem> art =
            numbers::screenHeading("FINISH THE SERIES", 2, "\xF0\x9F\x94\x9C", "\xF0\x9F\x90\x9D");
        for (int i = 0; i < 3; ++i) numbers::addButtonArt(art, levelButton(i), kLevelCaptions[i], 14, 150);
        art.push_back({.kind = ArtKind::Panel, .left = 360, .top = 3000, .width = 13935, .height = 7440});
        return art;
    }();
    return a;
}

std::int16_t& flag(int k) { return M().optflag[std::size_t(k)]; }

} // namespace

class seriesform : public Screen {
public:
    seriesform() : Screen("seriesform", controls(), artwork()) {}

    void Form_Load() override {
        bindHandlers();
        ctl("Shape4").move(4910, 2640);
        numbers::resetPrintPanel(this);
        optval();
        flag(1) = 1;
        series();
    }

private:
    std::array<int, 11> step{};          // step(1..10)
    std::array<QList<int>, 11> terms_{}; // the series each row was set
    int boxcount = 0;
    std::optional<SeriesSheet> sheet_;

    static void optval() { sb::optval({&flag(1), &flag(2), &flag(3)}); }
    static int level() { return flag(3) == 1 ? 3 : flag(2) == 1 ? 2 : 1; }

    void bindHandlers() {
        for (int i = 0; i < 3; ++i) onClick(kLevelNames[i], [this, i] { level_Click(i + 1); });
        onClick("lblrefresh", [this] {
            PlayCue("\\wave\\refresh.wav");
            series();
        });
        onClick("iauto", [this](int r) {
            PlayCue("\\wave\\icheck.wav");
            if (r >= 1 && r <= 10) ctl("lblhint", r).setCaption(seriesHint(step[std::size_t(r)]));
        });
        onClick("ians", [this](int r) {
            PlayCue("\\wave\\que.wav");
            checkRow(r);
        });
        for (int r = 1; r <= 10; ++r) {
            attachDigitBox(this, kBoxArrays[r - 1]);
            on(kBoxArrays[r - 1], Ev::Change, [this, r](EvArgs&) { checkRow(r); });
        }
        worked::wirePrintPanel(
            this, [this](bool solution) { solution ? lblsolution_Click() : lblexercise_Click(); });
        attachFrameButtons(this, "NUMBER SEQUENCES");
    }

    void series() {
        for (int r = 1; r <= 10; ++r) showMark(ctl("ians", r), Mark::Empty);
        for (int k = boxcount; k >= 1; --k)
            for (const char* a : kBoxArrays) unloadElement(a, k);
        boxcount = 0;
        for (int r = 1; r <= 10; ++r) ctl("lblhint", r).setCaption({});
        Random::reseedFromClock();
        for (int r = 1; r <= 10; ++r) {
            step[std::size_t(r)] = seriesStep(programDraws(), level());
            const QList<int>& terms = terms_[std::size_t(r)] =
                seriesTerms(Random::below(10) + 1, step[std::size_t(r)]);
            for (int k = 1; k <= kTerms; ++k) {
                Ctl box = loadElement(kBoxArrays[r - 1], k);
                box.move(120 + 580 * (k - 1), 150);
                box.setText(QString::number(terms.value(k - 1)));
                box.setVisible(true);
            }
            for (int p : drawBlanks(programDraws(), screenBlanks(r))) ctl(kBoxArrays[r - 1], p).setText({});
        }
        boxcount = kTerms;
        for (int r = 1; r <= 10; ++r) showMark(ctl("ians", r), Mark::Empty);
    }

    void checkRow(int r) {
        if (r < 1 || r > 10) return;
        QStringList boxes;
        for (int k = 1; k <= kTerms; ++k) {
            Ctl box = ctl(kBoxArrays[r - 1], k);
            boxes.append(box ? box.text() : QString());
        }
        showMark(ctl("ians", r), seriesRowRight(boxes, terms_[std::size_t(r)]) ? Mark::Right : Mark::Wrong);
    }

    void level_Click(int lv) {
        PlayCue("\\wave\\rbutton.wav");
        ctl("Shape4").move(kMarkerLefts[lv - 1], 2640);
        optval();
        ctl("picpoption").setVisible(false);
        // The kept sheet answers itself at its own level; without one there is nothing to solve.
        ctl("lblsolution").setEnabled(sheet_.has_value());
        ctl("optsame").setEnabled(false);
        ctl("optnew").setValue(1);
        flag(lv) = 1;
        series();
    }

    void lblexercise_Click() {
        PlayCue("\\wave\\print.wav");
        if (numbers::newChosen(this) || !sheet_) {
            sheet_ = newSeriesSheet(programDraws(), level());
            ctl("optsame").setEnabled(true);
        }
        show(seriesSheet(*sheet_, false));
        ctl("lblsolution").setEnabled(true);
    }

    void lblsolution_Click() {
        if (!sheet_) return;
        PlayCue("\\wave\\print.wav");
        show(seriesSheet(*sheet_, true));
    }

    void show(Report r) {
        r.refresh();
        r.show();
        ctl("picpoption").setVisible(false);
    }
};
SB_REGISTER_SCREEN("seriesform", seriesform)

} // namespace sb::comparing
