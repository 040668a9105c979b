// The two 1-to-100 grid screens: find numbers (three kinds of question) and
// count by numbers (the multiples of a step). One grid of number cells,
// one set of cell marks and hover border, two question designs.
#include "facilities/counting/countinglogic.h"
#include "facilities/counting/countingsheets.h"
#include "platform/cues.h"
#include "platform/palette.h"
#include "platform/random.h"
#include "shell/facility.h"
#include "shell/levelwords.h"
#include "shell/modulestate.h"
#include "shell/screenservices.h"
#include "shell/speechvoice.h"

#include <array>
#include <vector>

namespace sb::counting {

namespace {

using namespace facility;

// Colour numbers carry red in their lowest byte, so 64 is a red of 64 with no green or blue.
constexpr std::int64_t kPlainInk = 64; // dark red numbers on plain cells
constexpr std::int64_t kMarkedInk = palette::kWhite;
const char* const kRightCell = "\\shape1\\shapesmall2.jpg";
const char* const kWrongCell = "\\shape1\\shapesmall3.jpg";
const char* const kSolutionCell = "\\shape1\\shapesmall4.jpg";
const char* const kPlainCell = "\\shape1\\skip.jpg";

// What the two grids differ in.
struct GridDesign {
    int pictureTop; // of cell 1's picture
    int rowPitch;
};
// Cell 100 stands in the seventh row, so its picture top is 4440 + 6 * 840 = 9480 here and 4080 +
// 6 * 870 = 9300 on the other grid.
constexpr GridDesign kFindGrid{4440, 840};
constexpr GridDesign kSkipGrid{4080, 870};

// Adds the hidden picture and label with index 0 from which makeGrid loads cells 1 to 100.
// Changing a name here means changing the loadElement, ctl and on calls that use it.
void addGridTemplates(std::vector<ControlSpec>& rows, const GridDesign& g, bool labelShown) {
    // makeGrid sets no picture on the cells it loads, so their plain look has to come from this
    // template; cmbtype_Click puts the same picture back when it resets the grid.
    rows.push_back({.kind = Kind::Image, .name = "imgnum", .index = 0, .left = 480, .top = g.pictureTop,
                    .width = 810, .height = 585, .visible = false, .picture = kPlainCell, .stretch = true});
    rows.push_back({.kind = Kind::Label, .name = "lblnum", .index = 0, .left = 480, .top = g.pictureTop,
                    .width = 810, .height = 585, .font = {"Arial", 14.25, true}, .fore = kPlainInk,
                    .visible = labelShown, .align = AlignCenter});
}

const char* const kFindKinds[3] = {"FIND NUMBERS", "FIND NUMBERS WITHIN NUMBERS", "FIND NUMBERS BETWEEN NUMBERS"};
const char* const kFindKindCaptions[3] = {"FIND NUMBERS", "WITHIN NUMBERS", "BETWEEN NUMBERS"};
constexpr int kFindLefts[3] = {600, 4680, 8880};
constexpr int kFindMarkers[3] = {480, 4580, 8670};

constexpr int kSkipLefts[3] = {5040, 6840, 8520};
constexpr int kSkipWidths[3] = {1335, 1335, 1335};
constexpr int kSkipMarkers[3] = {4870, 6670, 8440};

const char* const kLevelNames[3] = {"optnum1", "optnum2", "optnum3"};

// Kind or level buttons: the hot spot and the card under it, the marker before the chosen one.
Levels gridLevels(const char* const* tips, const char* const* captions, const int* lefts, const int* widths,
                  const int* markers, PanelStep step, int captionSize) {
    // The marker starts before the first button; markerAt below holds its place for the three
    // choices, at the same height of 2670.
    Levels l{.marker = markerShape("Shape4", {markers[0], 2670, 120, 120}),
             .flags = {1, 3},
             .panel = step,
             .card = {.look = CardLook::Counting, .size = captionSize}};
    // Button, marker place and card caption share the index k, so the arrays passed in need three
    // entries in the same order.
    for (int k = 0; k < 3; ++k) {
        l.buttons.push_back(levelButton(kLevelNames[k], {lefts[k], 2520, widths[k], 375}, tips[k]));
        l.markerAt.push_back({markers[k], 2670});
        l.card.captions.push_back(captions[k]);
    }
    return l;
}

std::vector<Tool> gridTools() {
    return {refreshTool("lblrefresh", {12600, 2400, 495, 615}, "NEW QUESTION"),
            printTool("lblprint", {13200, 2400, 495, 615}), starTool("lblauto", {13800, 2400, 495, 615}, "ANSWERS")};
}

const std::vector<ControlSpec>& findControls() {
    return keptOnce([] {
        // The combo row keeps a bare pointer into the UTF-8 bytes of poolEntries. Those bytes go
        // through a keptOnce of their own, because a plain temporary would be gone before the row
        // is read.
        std::vector<ControlSpec> rows = {
            {.kind = Kind::Label, .name = "Label1", .left = 4200, .top = 1920, .width = 6255, .height = 255,
             .caption = "Read the question. Click and find the correct number", .font = {"Tahoma", 9, true},
             .fore = 0x8000, .align = AlignCenter},
            slot(Part::Levels),
            {.kind = Kind::Combo, .name = "cmbtype", .left = 390, .top = 3130, .width = 1275, .height = 315,
             .font = {"Verdana", 9, true}, .style = 2, .items = keptOnce([] { return poolEntries().toUtf8(); }).constData()},
            {.kind = Kind::Label, .name = "Label2", .left = 5280, .top = 3150, .width = 4215, .height = 375,
             .caption = "FIND NUMBERS", .font = {"Arial", 11.25, true}, .fore = 0x404040, .align = AlignCenter},
            {.kind = Kind::Label, .name = "lblque", .left = 480, .top = 3680, .width = 13815, .height = 495,
             .font = {"Arial", 18, false}, .fore = 0x800000, .align = AlignCenter},
            slot(Part::Tools),
        };
        addGridTemplates(rows, kFindGrid, false);
        return rows;
    });
}

const std::vector<ControlSpec>& skipControls() {
    return keptOnce([] {
        std::vector<ControlSpec> rows = {
            {.kind = Kind::Label, .name = "Label1", .left = 2880, .top = 1920, .width = 9015, .height = 255,
             .caption = "Read the question. Click on the number and choose the correct number.",
             .font = {"Tahoma", 9, true}, .fore = 0x8000, .align = AlignCenter},
            slot(Part::Levels),
            {.kind = Kind::Label, .name = "lblque", .left = 440, .top = 3200, .width = 13815, .height = 375,
             .font = {"Arial", 15.75, false}, .fore = 0x800000, .align = AlignCenter},
            slot(Part::Tools),
        };
        addGridTemplates(rows, kSkipGrid, false);
        return rows;
    });
}

// Sizes the panel behind the cells: six row steps plus one picture of 585, with a margin of 150
// above and below. For the find grid that is 6 * 840 + 885 = 5925, from 4290 down to 10215.
std::vector<ArtItem> gridArt(const GridDesign& g) {
    return {
        {.kind = ArtKind::Panel, .left = 330, .top = g.pictureTop - 150, .width = 13990,
         .height = 6 * g.rowPitch + 585 + 300},
        artSlot(ArtPart::Cards),
    };
}

const std::vector<ArtItem>& findArt() {
    return keptOnce([] { return gridArt(kFindGrid); });
}
const std::vector<ArtItem>& skipArt() {
    return keptOnce([] { return gridArt(kSkipGrid); });
}

const Design& findDesign() {
    return keptOnce([] {
        // A local array is enough, since gridLevels copies the widths into its buttons before it
        // returns.
        constexpr int widths[3] = {3615, 3615, 3615};
        return Design{
            .name = "findnumform",
            .heading = {.look = kCountingLook, .title = "FIND NUMBERS", .accent = 10,
                        .leftPicture = "\U0001F50E", .rightPicture = "\U0001F522"},
            .frame = {.helpTitle = "FIND NUMBERS"},
            .tools = gridTools(),
            // Only the listed numbers are kept for SAME: the screen enables it itself.
            .print = {.look = PanelLook::Option, .band = "Shape5", .closeCue = kCoinCue,
                      .same = PrintPanel::Same::Never},
            .levels = {gridLevels(kFindKinds, kFindKindCaptions, kFindLefts, widths, kFindMarkers, PanelStep::NoNew,
                                  12)},
        };
    });
}

const Design& skipDesign() {
    // The screen and the registration receive a reference to this object, so it has to be static.
    // The level words serve as both tips and card captions.
    static const Design d{
        .name = "skipnumform",
        .heading = {.look = kCountingLook, .title = "COUNT BY NUMBERS", .accent = 11, .leftPicture = "\U0001F998",
                    .rightPicture = "\U0001F522"},
        .frame = {.helpTitle = "COUNT BY NUMBERS"},
        .tools = gridTools(),
        .print = {.look = PanelLook::Option, .band = "Shape5"},
        .levels = {gridLevels(kLevelWords, kLevelWords, kSkipLefts, kSkipWidths, kSkipMarkers, PanelStep::None, 14)},
    };
    return d;
}

// The grid both screens share: a hundred cells made from the templates,
// their marks, the hover border and the cells the child has found.
class NumberGrid : public FacilityScreen {
public:
    // The base class and grid_ receive references, so the design, the lists and the grid numbers
    // must outlive the screen. Both subclasses pass objects with static lifetime.
    NumberGrid(const Design& d, std::span<const ControlSpec> c, std::span<const ArtItem> a, const GridDesign& g)
        : FacilityScreen(d, c, a), grid_(g) {}

protected:
    const GridDesign& grid_;
    // Number of loaded cells: 0 before the first makeGrid, then 100. It tells makeGrid what to
    // unload and keeps getborder and cmbtype_Click away from cells that do not exist yet.
    int cells_ = 0;
    // Indexed by the number itself, hence 101 entries with slot 0 unused. Right clicks set it, and
    // the star tools skip the numbers it holds.
    std::array<bool, 101> found_{};

    // Rebuilds the grid for a new question. Old copies are unloaded first so that indexes 1 to 100
    // are free to load again; on the first call cells_ is 0 and nothing is unloaded. Fresh cells
    // also drop the marks and ink of the last question.
    void makeGrid() {
        for (int k = cells_; k >= 1; --k) {
            unloadElement("imgnum", k);
            unloadElement("lblnum", k);
        }
        cells_ = 0;
        found_.fill(false);
        for (int k = 1; k <= 100; ++k) {
            Ctl pic = loadElement("imgnum", k);
            pic.move(cellLeft(k), cellTop(k));
            pic.setBoxed(false);
            pic.setVisible(true);
        }
        // The labels come in a second loop and are brought to the front, so that the number lies
        // over its picture. The mouse handlers are bound to the labels, so a covered label would
        // also lose its clicks.
        for (int k = 1; k <= 100; ++k) {
            Ctl l = loadElement("lblnum", k);
            l.setCaption(QString::number(k));
            // The label starts 105 lower than the picture and is 480 high, so both end at the same
            // line: 105 + 480 = 585.
            l.move(cellLeft(k), cellTop(k) + 105, 810, 480);
            l.setForeColor(kPlainInk);
            l.setVisible(true);
            l.bringToFront();
        }
        cells_ = 100;
    }

    // Fifteen cells to a row, counted from 1. Number 17 gives (17 - 1) % 15 = 1, the second
    // column, at 480 + 910 = 1390; number 15 is still in the first row, at 13220.
    int cellLeft(int k) const { return 480 + 910 * ((k - 1) % 15); }
    int cellTop(int k) const { return grid_.pictureTop + grid_.rowPitch * ((k - 1) / 15); }

    // Changes the look alone. Callers that mark a right answer must also set found_, or the star
    // tool will paint the cell again as a solution.
    void mark(int k, const char* picture) {
        ctl("imgnum", k).setPicture(picture);
        ctl("lblnum", k).setForeColor(kMarkedInk);
    }

    // Boxes cell k and unboxes the others. Cells start at 1, so k = 0 matches none and clears the
    // border.
    void getborder(int k) {
        for (int i = 1; i <= cells_; ++i) ctl("imgnum", i).setBoxed(i == k);
    }

    void bindGrid() {
        on("lblnum", Ev::MouseMove, [this](EvArgs& a) { getborder(a.index); });
        // The form gets the move when the pointer is off the cells, which is when the last border
        // must go.
        on("Form", Ev::MouseMove, [this](EvArgs&) { getborder(0); });
    }
};

} // namespace

// ---------------------------------------------------------------- findnumform

class findnumform : public NumberGrid {
public:
    findnumform() : NumberGrid(findDesign(), findControls(), findArt(), kFindGrid) {}

    // What the question asks now, for looking at the screen.
    const std::vector<int>& listed() const { return listed_; }

private:
    // Drawn for kind 1 and left as it is when the child goes to kind 2 or 3, so code that reads it
    // must check the kind first.
    std::vector<int> listed_;
    // Runs parallel to listed_ by position, not by number. Loops over the two stop at the shorter
    // one, so a list of more than ten would leave its tail untracked.
    std::array<bool, 10> listedFound_{};
    int digit_ = 0;
    Between between_{};

    // The last printed sheet: its kind, question and numbers.
    struct Sheet {
        // What the solution sheet needs is copied here at printing time, because the screen may
        // have moved on to another kind or question by then.
        int kind = 1;
        std::vector<int> fifteen;
        int digit = 0;
        Between between{};
        QString question;
    } sheet_;

    // The chosen level is the question kind: 1 for listed numbers, 2 for numbers containing a
    // digit, 3 for numbers in a range.
    int kind() const { return level(); }

    // The one test of a right number on the screen, used by both the clicks and the star tool.
    // Kind 3 counts both ends: with bounds 20 and 30, the numbers 20 and 30 are right as well.
    bool answers(int n) const {
        switch (kind()) {
        case 2: return hasDigit(n, digit_);
        case 3: return n >= between_.lower() && n <= between_.upper;
        default:
            for (int l : listed_)
                if (l == n) return true;
            return false;
        }
    }

    // The combo needs its first entry before mcalculate runs, since askListed takes the pool size
    // from the combo's text.
    void start() override {
        newspeechvoice();
        ctl("cmbtype").setListIndex(0);
        mcalculate();
        listedFound_.fill(false);
    }

    void bind() override {
        bindGrid();
        onClick("cmbtype", [this] { cmbtype_Click(); });
        onClick("lblnum", [this](int n) { lblnum_Click(n); });
    }

    // Ignores its arguments: mcalculate asks level() for the kind, so the new level must already
    // be in force when this is called.
    void levelChosen(int, int) override {
        listedFound_.fill(false);
        mcalculate();
    }

    void refreshClicked() override {
        ctl("lblque").setCaption({});
        listedFound_.fill(false);
        mcalculate();
    }

    void starToolClicked(int) override { lblauto_Click(); }

    void askListed() {
        listed_ = drawListed(ShuffledList, poolSize(ctl("cmbtype").text()));
        ctl("lblque").setCaption(listedQuestion(listed_));
    }

    // Asks a new question of the current kind and rebuilds the grid. makeGrid clears found_ but
    // not listedFound_, so a caller has to clear that one itself.
    void mcalculate() {
        Random::reseedFromClock();
        const int k = kind();
        // The pool choice has a meaning for listed numbers alone, so the combo is hidden for the
        // other two kinds.
        ctl("cmbtype").setVisible(k == 1);
        if (k == 1) {
            askListed();
        } else if (k == 2) {
            digit_ = drawDigit(programDraws());
            ctl("lblque").setCaption(digitQuestion(digit_));
        } else {
            between_ = drawBetween(programDraws());
            ctl("lblque").setCaption(betweenQuestion(between_));
        }
        makeGrid();
    }

    void cmbtype_Click() {
        // Without a grid there is nothing to reset. This covers a combo event arriving before
        // start has built the cells.
        if (kind() != 1 || cells_ == 0) return;
        askListed();
        listedFound_.fill(false);
        found_.fill(false);
        // A new pool changes the list but not the layout, so the existing cells are repainted in
        // place instead of being unloaded and loaded again.
        for (int n = 1; n <= cells_; ++n) {
            ctl("imgnum", n).setPicture(kPlainCell);
            ctl("lblnum", n).setForeColor(kPlainInk);
        }
    }

    // A wrong number is marked and stays silent after the cue. A right one is marked, remembered
    // in found_ and, for kind 1, in listedFound_, then spoken.
    void lblnum_Click(int n) {
        if (n < 1 || n > 100) return;
        PlayCue(facility::kKeyCue);
        if (!answers(n)) {
            mark(n, kWrongCell);
            return;
        }
        mark(n, kRightCell);
        found_[std::size_t(n)] = true;
        // There is no early exit, so a number standing twice in the list has both places ticked.
        // The kind is tested because listed_ may still hold an earlier list.
        for (std::size_t i = 0; i < listed_.size() && i < listedFound_.size(); ++i)
            if (kind() == 1 && listed_[i] == n) listedFound_[i] = true;
        speakvoice(QString::number(n), -4);
    }

    // Paints the answers the child has not found and leaves the other cells alone. Kind 1 goes by
    // listedFound_, the other kinds by found_. With 4 and 8 listed and 4 found, just 8 is painted.
    void lblauto_Click() {
        if (kind() == 1) {
            for (std::size_t i = 0; i < listed_.size() && i < listedFound_.size(); ++i)
                if (!listedFound_[i]) mark(listed_[i], kSolutionCell);
            return;
        }
        for (int n = 1; n <= 100; ++n)
            if (answers(n) && !found_[std::size_t(n)]) mark(n, kSolutionCell);
    }

    // Kind 1 prints fifteen numbers of its own, redrawn for NEW or when none exist yet, and
    // otherwise kept. Kinds 2 and 3 print the question now on the screen, so the NEW choice has no
    // effect on them.
    std::optional<Report> exerciseSheet(bool) override {
        // The sheet keeps its kind and question, so that its solution answers it.
        sheet_.kind = kind();
        if (sheet_.kind == 1) {
            if (newChosen() || sheet_.fifteen.empty()) {
                // Once numbers have been drawn there is something to repeat, so the SAME option
                // opens here.
                ctl("optsame").setEnabled(true);
                sheet_.fifteen = drawFifteen(programDraws(), {M().numcollection, M().collpick, M().drawnnums});
            }
            M().numlisttext = joinNumbers(sheet_.fifteen, ",  ");
            sheet_.question = M().numlisttext;
        } else {
            // Both values are copied whatever the kind; solutionSheet reads the one that belongs
            // to sheet_.kind.
            sheet_.digit = digit_;
            sheet_.between = between_;
            sheet_.question = "Numbers " + ctl("lblque").caption();
        }
        return numberGridSheet(true, sheet_.question, false);
    }

    std::optional<Report> solutionSheet() override {
        // The tests below capture this copy by value, so they depend neither on the screen nor on
        // a later change of sheet_.
        const Sheet s = sheet_;
        if (s.kind == 1)
            return numberGridSheet(true, s.question, true, [s](int n) {
                for (int f : s.fifteen)
                    if (f == n) return true;
                return false;
            });
        const QString question = s.question + " in the list below";
        if (s.kind == 2) return numberGridSheet(true, question, true, [s](int n) { return hasDigit(n, s.digit); });
        return numberGridSheet(true, question, true,
                               [s](int n) { return n >= s.between.lower() && n <= s.between.upper; });
    }
};
SB_REGISTER_FACILITY("findnumform", findnumform, findDesign)

// ---------------------------------------------------------------- skipnumform

class skipnumform : public NumberGrid {
public:
    skipnumform() : NumberGrid(skipDesign(), skipControls(), skipArt(), kSkipGrid) {}

    int step() const { return step_; }

private:
    // The step on the screen. The printed sheet has its own in sheetStep_, so printing does not
    // change the question being played.
    int step_ = 2;
    int sheetStep_ = 0;  // the step of the last NEW sheet
    int sheetLevel_ = 1; // and the level it was drawn for

protected:
    void start() override {
        newspeechvoice();
        mcalculate();
    }

    void bind() override {
        bindGrid();
        onClick("lblnum", [this](int n) { lblnum_Click(n); });
    }

    void levelChosen(int, int) override { mcalculate(); }

    void refreshClicked() override {
        ctl("lblque").setCaption({});
        mcalculate();
    }

    void starToolClicked(int) override { lblauto_Click(); }

    // Steps in use are above 0, so 0 stands for no sheet drawn yet.
    bool sheetKept() const override { return sheetStep_ != 0; }

    // NEW draws a step for the current level and stores that level with it; SAME prints the stored
    // step again. The title follows sheetLevel_, so it still fits the sheet after the child
    // changes level.
    std::optional<Report> exerciseSheet(bool drawNew) override {
        if (drawNew) {
            sheetStep_ = drawStep(programDraws(), level());
            sheetLevel_ = level();
        }
        return numberGridSheet(false, stepQuestion(sheetStep_) + " from the list below", false, {}, title());
    }

    std::optional<Report> solutionSheet() override {
        const int s = sheetStep_;
        // The test s > 0 comes first because n % 0 is undefined.
        return numberGridSheet(false, "All the numbers which are counted by " + QString::number(s), true,
                               [s](int n) { return s > 0 && n % s == 0; }, title());
    }

private:
    void mcalculate() {
        step_ = drawStep(programDraws(), level());
        ctl("lblque").setCaption(stepQuestion(step_));
        makeGrid();
    }

    // The number is spoken before it is judged, so the child hears wrong ones too. With step 5, 35
    // % 5 is 0 and the cell is right, while 36 leaves 1 and is wrong.
    void lblnum_Click(int n) {
        if (n < 1 || n > 100) return;
        speakvoice(QString::number(n), -2);
        if (step_ > 0 && n % step_ == 0) {
            mark(n, kRightCell);
            found_[std::size_t(n)] = true;
        } else {
            mark(n, kWrongCell);
        }
    }

    // With step 10 and the numbers 10 and 20 found, this paints the eight cells from 30 to 100.
    void lblauto_Click() {
        for (int n = 1; n <= 100; ++n)
            if (step_ > 0 && n % step_ == 0 && !found_[std::size_t(n)]) mark(n, kSolutionCell);
    }

    QString title() const { return "COUNT BY NUMBERS - " + levelWord(sheetLevel_); }
};
SB_REGISTER_FACILITY("skipnumform", skipnumform, skipDesign)

} // namespace sb::counting
