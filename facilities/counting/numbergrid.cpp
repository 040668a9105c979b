// The two 1-to-100 grid screens: find numbers (three kinds of question) and
// count by numbers (the multiples of a step). One grid of number cells,
// one set of cell marks and hover border, two question designs.
#include "facilities/counting/countinglogic.h"
#include "facilities/counting/countingsheets.h"
#include "facilities/counting/countingui.h"
#include "platform/cues.h"
#include "platform/random.h"
#include "platform/screen.h"
#include "shell/modulestate.h"
#include "shell/screenservices.h"
#include "shell/speechvoice.h"

#include <array>
#include <vector>

namespace sb::counting {

namespace {

constexpr std::int64_t kPlainInk = 64; // dark red numbers on plain cells
constexpr std::int64_t kMarkedInk = 0xFFFFFF;
const char* const kRightCell = "\\shape1\\shapesmall2.jpg";
const char* const kWrongCell = "\\shape1\\shapesmall3.jpg";
const char* const kSolutionCell = "\\shape1\\shapesmall4.jpg";
const char* const kPlainCell = "\\shape1\\skip.jpg";

// What the two grids differ in.
struct GridDesign {
    int pictureTop; // of cell 1's picture
    int rowPitch;
};
constexpr GridDesign kFindGrid{4440, 840};
constexpr GridDesign kSkipGrid{4080, 870};

void addGridTemplates(std::vector<ControlSpec>& rows, const GridDesign& g, bool labelShown) {
    rows.push_back({.kind = Kind::Image, .name = "imgnum", .index = 0, .left = 480, .top = g.pictureTop,
                    .width = 810, .height = 585, .visible = false, .picture = kPlainCell, .stretch = true});
    rows.push_back({.kind = Kind::Label, .name = "lblnum", .index = 0, .left = 480, .top = g.pictureTop,
                    .width = 810, .height = 585, .font = {"Arial", 14.25, true}, .fore = kPlainInk,
                    .visible = labelShown, .align = AlignCenter});
}

// Kind or level buttons: the hot spot and the card under it.
const ControlSpec kFindKinds[3] = {
    {.kind = Kind::Label, .name = "optnum1", .left = 600, .top = 2520, .width = 3615, .height = 375,
     .tip = "FIND NUMBERS"},
    {.kind = Kind::Label, .name = "optnum2", .left = 4680, .top = 2520, .width = 3615, .height = 375,
     .tip = "FIND NUMBERS WITHIN NUMBERS"},
    {.kind = Kind::Label, .name = "optnum3", .left = 8880, .top = 2520, .width = 3615, .height = 375,
     .tip = "FIND NUMBERS BETWEEN NUMBERS"},
};
const char* const kFindKindCaptions[3] = {"FIND NUMBERS", "WITHIN NUMBERS", "BETWEEN NUMBERS"};
constexpr int kFindMarkers[4] = {0, 480, 4580, 8670};

const ControlSpec kSkipLevels[3] = {
    {.kind = Kind::Label, .name = "optnum1", .left = 5040, .top = 2520, .width = 1335, .height = 375, .tip = "EASY"},
    {.kind = Kind::Label, .name = "optnum2", .left = 6840, .top = 2520, .width = 1335, .height = 375,
     .tip = "MEDIUM"},
    {.kind = Kind::Label, .name = "optnum3", .left = 8520, .top = 2520, .width = 1335, .height = 375, .tip = "HARD"},
};
const char* const kSkipCaptions[3] = {"EASY", "MEDIUM", "HARD"};
constexpr int kSkipMarkers[4] = {0, 4870, 6670, 8440};

void addTools(std::vector<ControlSpec>& rows, int refreshLeft, int refreshTop, int printLeft, int starLeft) {
    rows.push_back({.kind = Kind::Label, .name = "lblrefresh", .left = refreshLeft, .top = refreshTop, .width = 495,
                    .height = 615, .tip = "NEW QUESTION", .glyph = art::Glyph::Refresh});
    rows.push_back({.kind = Kind::Label, .name = "lblprint", .left = printLeft, .top = 2400, .width = 495,
                    .height = 615, .tip = "PRINT", .glyph = art::Glyph::Print});
    rows.push_back({.kind = Kind::Label, .name = "lblauto", .left = starLeft, .top = 2400, .width = 495,
                    .height = 615, .tip = "ANSWERS", .glyph = art::Glyph::Star});
}

const std::vector<ControlSpec>& findControls() {
    static const std::vector<ControlSpec> c = [] {
        std::vector<ControlSpec> rows = {
            {.kind = Kind::Label, .name = "Label1", .left = 4200, .top = 1920, .width = 6255, .height = 255,
             .caption = "Read the question. Click and find the correct number", .font = {"Tahoma", 9, true},
             .fore = 0x8000, .align = AlignCenter},
            kFindKinds[0], kFindKinds[1], kFindKinds[2],
            {.kind = Kind::Shape, .name = "Shape4", .left = 480, .top = 2670, .width = 120, .height = 120, .fill = 0,
             .border = kNone},
            {.kind = Kind::Combo, .name = "cmbtype", .left = 390, .top = 3130, .width = 1275, .height = 315,
             .font = {"Verdana", 9, true}, .style = 2, .items = "Easy|Medium|Hard"},
            {.kind = Kind::Label, .name = "Label2", .left = 5280, .top = 3150, .width = 4215, .height = 375,
             .caption = "FIND NUMBERS", .font = {"Arial", 11.25, true}, .fore = 0x404040, .align = AlignCenter},
            {.kind = Kind::Label, .name = "lblque", .left = 480, .top = 3680, .width = 13815, .height = 495,
             .font = {"Arial", 18, false}, .fore = 0x800000, .align = AlignCenter},
        };
        addTools(rows, 12600, 2400, 13200, 13800);
        addGridTemplates(rows, kFindGrid, false);
        rows.insert(rows.end(), {kHelpButton, kMinimizeButton, kCloseButton});
        addCountingPrintPanel(rows);
        return rows;
    }();
    return c;
}

const std::vector<ControlSpec>& skipControls() {
    static const std::vector<ControlSpec> c = [] {
        std::vector<ControlSpec> rows = {
            {.kind = Kind::Label, .name = "Label1", .left = 2880, .top = 1920, .width = 9015, .height = 255,
             .caption = "Read the question. Click on the number and choose the correct number.",
             .font = {"Tahoma", 9, true}, .fore = 0x8000, .align = AlignCenter},
            kSkipLevels[0], kSkipLevels[1], kSkipLevels[2],
            {.kind = Kind::Shape, .name = "Shape4", .left = 4870, .top = 2670, .width = 120, .height = 120, .fill = 0,
             .border = kNone},
            {.kind = Kind::Label, .name = "lblque", .left = 440, .top = 3200, .width = 13815, .height = 375,
             .font = {"Arial", 15.75, false}, .fore = 0x800000, .align = AlignCenter},
        };
        addTools(rows, 12600, 2400, 13200, 13800);
        addGridTemplates(rows, kSkipGrid, false);
        rows.insert(rows.end(), {kHelpButton, kMinimizeButton, kCloseButton});
        addCountingPrintPanel(rows);
        return rows;
    }();
    return c;
}

std::vector<ArtItem> gridArt(const char* title, int accent, const char* left, const char* right,
                             const GridDesign& g, const ControlSpec* buttons, const char* const* captions) {
    std::vector<ArtItem> art = countingHeading(title, accent, left, right);
    art.push_back({.kind = ArtKind::Panel, .left = 330, .top = g.pictureTop - 150, .width = 13990,
                   .height = 6 * g.rowPitch + 585 + 300});
    for (int k = 0; k < 3; ++k) addLevelArt(art, buttons[k], captions[k], buttons[k].width > 2000 ? 12 : 14);
    return art;
}

const std::vector<ArtItem>& findArt() {
    static const std::vector<ArtItem> a =
        gridArt("FIND NUMBERS", 10, "\U0001F50E", "\U0001F522", kFindGrid, kFindKinds, kFindKindCaptions);
    return a;
}
const std::vector<ArtItem>& skipArt() {
    static const std::vector<ArtItem> a =
        gridArt("COUNT BY NUMBERS", 11, "\U0001F998", "\U0001F522", kSkipGrid, kSkipLevels, kSkipCaptions);
    return a;
}

// The grid both screens share: a hundred cells made from the templates,
// their marks, the hover border and the cells the child has found.
class NumberGrid : public Screen {
public:
    NumberGrid(const char* name, std::span<const ControlSpec> c, std::span<const ArtItem> a, const GridDesign& g)
        : Screen(name, c, a), grid_(g) {}

protected:
    const GridDesign& grid_;
    int cells_ = 0;
    std::array<bool, 101> found_{};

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
        for (int k = 1; k <= 100; ++k) {
            Ctl l = loadElement("lblnum", k);
            l.setCaption(QString::number(k));
            l.move(cellLeft(k), cellTop(k) + 105, 810, 480);
            l.setForeColor(kPlainInk);
            l.setVisible(true);
            l.bringToFront();
        }
        cells_ = 100;
    }

    int cellLeft(int k) const { return 480 + 910 * ((k - 1) % 15); }
    int cellTop(int k) const { return grid_.pictureTop + grid_.rowPitch * ((k - 1) / 15); }

    void mark(int k, const char* picture) {
        ctl("imgnum", k).setPicture(picture);
        ctl("lblnum", k).setForeColor(kMarkedInk);
    }

    void getborder(int k) {
        for (int i = 1; i <= cells_; ++i) ctl("imgnum", i).setBoxed(i == k);
    }

    void bindGrid() {
        on("lblnum", Ev::MouseMove, [this](EvArgs& a) { getborder(a.index); });
        on("Form", Ev::MouseMove, [this](EvArgs&) { getborder(0); });
        onClick("lblprint", [this] { openPrintPanel(this); });
        onClick("lblexercise", [this] { lblexercise_Click(); });
        onClick("lblsolution", [this] { lblsolution_Click(); });
    }

    virtual void lblexercise_Click() = 0;
    virtual void lblsolution_Click() = 0;
};

} // namespace

// ---------------------------------------------------------------- findnumform

class findnumform : public NumberGrid {
public:
    findnumform() : NumberGrid("findnumform", findControls(), findArt(), kFindGrid) {}

    void Form_Load() override {
        bindHandlers();
        newspeechvoice();
        ctl("Shape4").move(480, 2670);
        resetPrintPanel(this);
        optval();
        M().optflag[1] = 1;
        ctl("cmbtype").setListIndex(0);
        mcalculate();
        listedFound_.fill(false);
    }

    // What the question asks now, for looking at the screen.
    const std::vector<int>& listed() const { return listed_; }

private:
    std::vector<int> listed_;
    std::array<bool, 10> listedFound_{};
    int digit_ = 0;
    Between between_{};

    // The last printed sheet: its kind, question and numbers.
    struct Sheet {
        int kind = 1;
        std::vector<int> fifteen;
        int digit = 0;
        Between between{};
        QString question;
    } sheet_;

    static int kind() { return M().optflag[3] ? 3 : M().optflag[2] ? 2 : 1; }
    static void optval() { sb::optval({&M().optflag[1], &M().optflag[2], &M().optflag[3]}); }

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

    void bindHandlers() {
        bindGrid();
        for (int k = 1; k <= 3; ++k) onClick(QString("optnum%1").arg(k), [this, k] { optnum_Click(k); });
        onClick("lblrefresh", [this] {
            PlayCue("\\wave\\refresh.wav");
            ctl("lblque").setCaption({});
            listedFound_.fill(false);
            mcalculate();
        });
        onClick("cmbtype", [this] { cmbtype_Click(); });
        onClick("lblnum", [this](int n) { lblnum_Click(n); });
        onClick("lblauto", [this] { lblauto_Click(); });
        attachPrintPanelClose(this);
        attachFrameButtons(this, "FIND NUMBERS");
    }

    void optnum_Click(int k) {
        PlayCue("\\wave\\rbutton.wav");
        ctl("lblsolution").setEnabled(false);
        ctl("Shape4").move(kFindMarkers[k], 2670);
        optval();
        M().optflag[std::size_t(k)] = 1;
        ctl("optsame").setEnabled(false);
        listedFound_.fill(false);
        mcalculate();
    }

    void askListed() {
        listed_ = drawListed(ShuffledList, poolSize(ctl("cmbtype").text()));
        ctl("lblque").setCaption(listedQuestion(listed_));
    }

    void mcalculate() {
        Random::reseedFromClock();
        const int k = kind();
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
        if (kind() != 1 || cells_ == 0) return;
        askListed();
        listedFound_.fill(false);
        found_.fill(false);
        for (int n = 1; n <= cells_; ++n) {
            ctl("imgnum", n).setPicture(kPlainCell);
            ctl("lblnum", n).setForeColor(kPlainInk);
        }
    }

    void lblnum_Click(int n) {
        if (n < 1 || n > 100) return;
        PlayCue("\\wave\\fac3s1.wav");
        if (!answers(n)) {
            mark(n, kWrongCell);
            return;
        }
        mark(n, kRightCell);
        found_[std::size_t(n)] = true;
        for (std::size_t i = 0; i < listed_.size() && i < listedFound_.size(); ++i)
            if (kind() == 1 && listed_[i] == n) listedFound_[i] = true;
        speakvoice(QString::number(n), -4);
    }

    void lblauto_Click() {
        PlayCue("\\wave\\icheck.wav");
        if (kind() == 1) {
            for (std::size_t i = 0; i < listed_.size() && i < listedFound_.size(); ++i)
                if (!listedFound_[i]) mark(listed_[i], kSolutionCell);
            return;
        }
        for (int n = 1; n <= 100; ++n)
            if (answers(n) && !found_[std::size_t(n)]) mark(n, kSolutionCell);
    }

    void lblexercise_Click() override {
        PlayCue("\\wave\\print.wav");
        // The sheet keeps its kind and question, so that its solution answers it.
        sheet_.kind = kind();
        if (sheet_.kind == 1) {
            if (newChosen(this) || sheet_.fifteen.empty()) {
                ctl("optsame").setEnabled(true);
                sheet_.fifteen = drawFifteen(programDraws(), {M().numcollection, M().collpick, M().drawnnums});
            }
            M().numlisttext = joinNumbers(sheet_.fifteen, ",  ");
            sheet_.question = M().numlisttext;
        } else {
            sheet_.digit = digit_;
            sheet_.between = between_;
            sheet_.question = "Numbers " + ctl("lblque").caption();
        }
        showSheet(this, numberGridSheet(true, sheet_.question, false));
        ctl("lblsolution").setEnabled(true);
    }

    void lblsolution_Click() override {
        PlayCue("\\wave\\print.wav");
        const Sheet s = sheet_;
        if (s.kind == 1) {
            showSheet(this, numberGridSheet(true, s.question, true, [s](int n) {
                          for (int f : s.fifteen)
                              if (f == n) return true;
                          return false;
                      }));
            return;
        }
        const QString question = s.question + " in the list below";
        if (s.kind == 2)
            showSheet(this, numberGridSheet(true, question, true, [s](int n) { return hasDigit(n, s.digit); }));
        else
            showSheet(this, numberGridSheet(true, question, true, [s](int n) {
                          return n >= s.between.lower() && n <= s.between.upper;
                      }));
    }
};
SB_REGISTER_SCREEN("findnumform", findnumform)

// ---------------------------------------------------------------- skipnumform

class skipnumform : public NumberGrid {
public:
    skipnumform() : NumberGrid("skipnumform", skipControls(), skipArt(), kSkipGrid) {}

    void Form_Load() override {
        bindHandlers();
        newspeechvoice();
        ctl("Shape4").move(4870, 2670);
        resetPrintPanel(this);
        optval();
        M().optflag[1] = 1;
        level_ = 1;
        mcalculate();
    }

    int step() const { return step_; }

private:
    int level_ = 1;
    int step_ = 2;
    int sheetStep_ = 0;  // the step of the last NEW sheet
    int sheetLevel_ = 1; // and the level it was drawn for

    static void optval() { sb::optval({&M().optflag[1], &M().optflag[2], &M().optflag[3]}); }

    void bindHandlers() {
        bindGrid();
        for (int k = 1; k <= 3; ++k) onClick(QString("optnum%1").arg(k), [this, k] { optnum_Click(k); });
        onClick("lblrefresh", [this] {
            PlayCue("\\wave\\refresh.wav");
            ctl("lblque").setCaption({});
            mcalculate();
        });
        onClick("lblnum", [this](int n) { lblnum_Click(n); });
        onClick("lblauto", [this] { lblauto_Click(); });
        onClick("lclose", [this] {
            PlayCue("\\wave\\print.wav");
            ctl("picpoption").setVisible(false);
        });
        attachFrameButtons(this, "COUNT BY NUMBERS");
    }

    void optnum_Click(int k) {
        PlayCue("\\wave\\rbutton.wav");
        ctl("Shape4").move(kSkipMarkers[k], 2670);
        optval();
        M().optflag[std::size_t(k)] = 1;
        level_ = k;
        mcalculate();
    }

    void mcalculate() {
        step_ = drawStep(programDraws(), level_);
        ctl("lblque").setCaption(stepQuestion(step_));
        makeGrid();
    }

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

    void lblauto_Click() {
        PlayCue("\\wave\\icheck.wav");
        for (int n = 1; n <= 100; ++n)
            if (step_ > 0 && n % step_ == 0 && !found_[std::size_t(n)]) mark(n, kSolutionCell);
    }

    QString title() const { return "COUNT BY NUMBERS - " + levelWord(sheetLevel_); }

    void lblexercise_Click() override {
        PlayCue("\\wave\\print.wav");
        if (newChosen(this) || sheetStep_ == 0) {
            ctl("optsame").setEnabled(true);
            sheetStep_ = drawStep(programDraws(), level_);
            sheetLevel_ = level_;
        }
        showSheet(this, numberGridSheet(false, stepQuestion(sheetStep_) + " from the list below", false, {}, title()));
        ctl("lblsolution").setEnabled(true);
    }

    void lblsolution_Click() override {
        PlayCue("\\wave\\print.wav");
        const int s = sheetStep_;
        showSheet(this, numberGridSheet(false, "All the numbers which are counted by " + QString::number(s), true,
                                        [s](int n) { return s > 0 && n % s == 0; }, title()));
    }
};
SB_REGISTER_SCREEN("skipnumform", skipnumform)

} // namespace sb::counting
