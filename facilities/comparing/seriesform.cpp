// The series screen: ten rising series of eight terms with some left blank;
// each row's mark follows every change, and its star names the step.
#include "facilities/comparing/comparesheets.h"
#include "facilities/comparing/levelrow.h"
#include "platform/cues.h"
#include "platform/random.h"
#include "shell/facility.h"
#include "shell/modulestate.h"
#include "shell/screenservices.h"

#include <array>
#include <optional>
#include <vector>

namespace sb::comparing {

namespace {

using namespace facility;

// Sets ten series of eight terms, blanks some boxes in each and judges a row again whenever one of
// its boxes changes. Start, a level choice and a refresh all run series(), which removes the old
// boxes, draws a step and a first term for each row, keeps the full terms and loads new boxes from
// them. checkRow compares what the boxes hold with the kept terms, and the star turns the kept
// step into a hint. Rows and boxes are counted from 1 in the controls but from 0 in the tables.
// The printed sheet is drawn separately and kept in sheet_.
struct RowDesign {
    const char* container;
    int left, top;
    std::int64_t colour;
    int hintLeft, hintTop, hintWidth;
    int markLeft, starLeft, markTop;
};
// The rows run left, right, left, right down the screen, while the container names run down one
// column and then the other. Row 2 therefore lies in Picture6 but uses the boxes of txtseries2, so
// the number in a container's name must not be taken for the row.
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
// Eight boxes fit the container: the last starts at 120 + 580 * 7 = 4180 and ends at 4675, inside
// the width of 4935.
constexpr int kTerms = 8;

const std::vector<ControlSpec>& controls() {
    return keptOnce([] {
        std::vector<ControlSpec> rows = {
            {.kind = Kind::Label, .name = "Label6", .left = 120, .top = 1920, .width = 14415, .height = 255,
             .caption = "Write the correct numbers and finish the series. For any hint click on the star button.",
             .font = {"Tahoma", 9, true}, .fore = 0x008000, .align = AlignCenter},
        };
        rows.push_back(slot(Part::Levels));
        rows.push_back(slot(Part::Tools));
        for (int r = 0; r < 10; ++r) {
            const RowDesign& d = kRows[r];
            rows.push_back({.kind = Kind::PictureBox, .name = d.container, .left = d.left, .top = d.top,
                            .width = 4935, .height = 710, .back = d.colour});
            // Box 0 is a hidden pattern for its array. The visible boxes 1 to 8 are loaded from it
            // in series(), so its font, colours and container are theirs too.
            rows.push_back({.kind = Kind::TextBox, .name = kBoxArrays[r], .index = 0, .left = 120, .top = 150,
                            .width = 495, .height = 360, .caption = "0", .font = {"Verdana", 9.75, true},
                            .fore = 0x000080, .back = 0xFFFFFF, .visible = false, .parent = d.container,
                            .align = AlignCenter});
            rows.push_back({.kind = Kind::Label, .name = "lblhint", .index = r + 1, .left = d.hintLeft,
                            .top = d.hintTop, .width = d.hintWidth, .height = 255, .font = {"Arial", 9.75},
                            .fore = 0x400000, .back = 0xFFFFFF, .align = AlignCenter});
            // The mark, the hint and the star all carry the row number from 1 to 10 as their
            // index, which is what the click handlers receive.
            rows.push_back({.kind = Kind::Image, .name = "ians", .index = r + 1, .left = d.markLeft, .top = d.markTop,
                            .width = 375, .height = 375, .picture = "/que1.gif", .stretch = true});
            rows.push_back({.kind = Kind::Label, .name = "iauto", .index = r + 1, .left = d.starLeft,
                            .top = d.markTop, .width = 375, .height = 375, .tip = "HINT", .glyph = art::Glyph::Star});
        }
        // The grey line between the two columns of rows.
        rows.push_back({.kind = Kind::Line, .name = "Line1", .left = 7200, .top = 3000, .border = 0x808080,
                        .x2 = 7200, .y2 = 10440});
        return rows;
    });
}

const std::vector<ArtItem>& artwork() {
    return keptOnce([] {
        return std::vector<ArtItem>{
            {.kind = ArtKind::Panel, .left = 360, .top = 3000, .width = 13935, .height = 7440},
        };
    });
}

// A level choice hides the panel and leaves SOLUTION on only while a sheet
// is kept: the kept sheet answers itself at its own level; without one
// there is nothing to solve.
const Design& screenDesign() {
    static const Design d{
        .name = "seriesform",
        .heading = {.look = kNumbersLook, .title = "FINISH THE SERIES", .accent = 2,
                    .leftPicture = "\xF0\x9F\x94\x9C", .rightPicture = "\xF0\x9F\x90\x9D"},
        .frame = {.helpTitle = "NUMBER SEQUENCES", .silentMinimize = true},
        .tools = {refreshTool("lblrefresh", {13320, 2400, 495, 615}, "NEW SERIES"),
                  printTool("lblprint", {13800, 2400, 495, 615})},
        .print = {.look = PanelLook::Numbers, .closeCue = kPrintCue},
        .levels = {levelRow(kLevelNames, kLevelCaptions, kLevelLefts, 1335,
                            markerShape("Shape4", {kMarkerLefts[0], 2640, 120, 120}), kMarkerLefts,
                            PanelStep::SeriesRule)},
    };
    return d;
}

} // namespace

class seriesform : public FacilityScreen {
public:
    seriesform() : FacilityScreen(screenDesign(), controls(), artwork()) {}

protected:
    void start() override { series(); }
    void levelChosen(int, int) override { series(); }
    void refreshClicked() override { series(); }

    bool sheetKept() const override { return sheet_.has_value(); }
    // Only the solution depends on a kept sheet; an exercise can draw one.
    bool printReady(bool solution) const override { return !solution || sheet_; }
    std::optional<Report> exerciseSheet(bool drawNew) override {
        // Replaces the kept sheet, so the solution answers this latest exercise. When nothing new
        // is drawn the kept sheet is used directly and has to exist.
        if (drawNew) sheet_ = newSeriesSheet(programDraws(), level());
        return seriesSheet(*sheet_, false);
    }
    std::optional<Report> solutionSheet() override { return seriesSheet(*sheet_, true); }

private:
    // Eleven entries let the row number from 1 to 10 serve as the index, here and in terms_; entry
    // 0 is not used.
    std::array<int, 11> step{};          // step(1..10)
    std::array<QList<int>, 11> terms_{}; // the series each row was set
    // The highest box index now loaded in each array: 0 before the first series and 8 afterwards.
    // It tells series() how many boxes to remove.
    int boxcount = 0;
    std::optional<SeriesSheet> sheet_;

    void bind() override {
        onClick("iauto", [this](int r) {
            PlayCue(facility::kStarCue);
            // The hint names the step of the row and fills in no box. It stays until series()
            // clears it.
            if (r >= 1 && r <= 10) ctl("lblhint", r).setCaption(seriesHint(step[std::size_t(r)]));
        });
        onClick("ians", [this](int r) {
            PlayCue(facility::kAnswerCue);
            checkRow(r);
        });
        for (int r = 1; r <= 10; ++r) {
            attachDigitBox(this, kBoxArrays[r - 1]);
            // Typing and the code's own writes can both reach checkRow through this event, so
            // checkRow must cope with a row that is still being filled.
            on(kBoxArrays[r - 1], Ev::Change, [this, r](EvArgs&) { checkRow(r); });
        }
    }

    void series() {
        for (int r = 1; r <= 10; ++r) showMark(ctl("ians", r), Mark::Empty);
        // The old boxes have to go before new ones are loaded under the same indexes. On the first
        // run boxcount is 0 and nothing is removed.
        for (int k = boxcount; k >= 1; --k)
            for (const char* a : kBoxArrays) unloadElement(a, k);
        boxcount = 0;
        for (int r = 1; r <= 10; ++r) ctl("lblhint", r).setCaption({});
        Random::reseedFromClock();
        for (int r = 1; r <= 10; ++r) {
            step[std::size_t(r)] = seriesStep(programDraws(), level());
            // The terms are stored before any box is written, because a text change makes checkRow
            // compare the row with them.
            const QList<int>& terms = terms_[std::size_t(r)] =
                seriesTerms(seriesFirst(programDraws()), step[std::size_t(r)]);
            for (int k = 1; k <= kTerms; ++k) {
                Ctl box = loadElement(kBoxArrays[r - 1], k);
                box.move(120 + 580 * (k - 1), 150);
                // Boxes count from 1 and terms from 0. value() gives 0 for a position beyond the
                // list instead of failing.
                box.setText(QString::number(terms.value(k - 1)));
                box.setVisible(true);
            }
            // The drawn positions are used directly as box indexes. Only the text is removed; the
            // full series stays in terms_ for judging.
            for (int p : drawBlanks(programDraws(), screenBlanks(r))) ctl(kBoxArrays[r - 1], p).setText({});
        }
        boxcount = kTerms;
        // Marks are cleared a second time because filling and blanking the boxes may have run
        // checkRow. A new exercise thus starts without a verdict on any row.
        for (int r = 1; r <= 10; ++r) showMark(ctl("ians", r), Mark::Empty);
    }

    void checkRow(int r) {
        if (r < 1 || r > 10) return;
        QStringList boxes;
        for (int k = 1; k <= kTerms; ++k) {
            Ctl box = ctl(kBoxArrays[r - 1], k);
            // A box that is not loaded yet counts as blank, so the list has eight entries even
            // while the row is being built.
            boxes.append(box ? box.text() : QString());
        }
        // The row is judged as a whole and gets one mark; which box is wrong is not shown.
        showMark(ctl("ians", r), seriesRowRight(boxes, terms_[std::size_t(r)]) ? Mark::Right : Mark::Wrong);
    }
};
SB_REGISTER_FACILITY("seriesform", seriesform, screenDesign)

} // namespace sb::comparing
