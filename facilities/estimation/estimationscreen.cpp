#include "facilities/estimation/estimationscreen.h"

#include "facilities/estimation/estimationsheets.h"
#include "platform/cues.h"
#include "shell/modulestate.h"
#include "shell/screenservices.h"

namespace sb::estimation {

namespace {

constexpr std::int64_t kGreen = 32768;        // 008000
constexpr std::int64_t kDarkRed = 128;        // 000080
constexpr std::int64_t kDarkBlue = 8388608;   // 800000
constexpr std::int64_t kNavy = 4194304;       // 400000
constexpr std::int64_t kPurple = 8388736;     // 800080
constexpr std::int64_t kTipInk = 64;          // 000040
constexpr std::int64_t kRuleGrey = 8421504;   // 808080

const char* const kMethod =
    "ESTIMATE ANSWER: To get the correct answer of any numerical problem immediately is little difficult, so there "
    "is a solution for this situation is 'Estimate Answer'. When you use this method you will not get the correct "
    "answer, but you can get the nearest answer. To use this method you need to find the nearest 10th, 100th or "
    "1000th of the given numbers, then do the calculation. If the number is 2-Digit number, then find the nearest "
    "10th. If the number is 3-Digit number, then find the nearest 10th or 100th. If the number is 4-Digit number "
    "then find the nearest 10th, 100th or 1000th. Once you get the nearest numbers then do the calculation and you "
    "will find the nearest answer.";

// Panels side by side, from the tens on.
constexpr int kPanelLeft[] = {360, 4920, 9600};
constexpr int kPanelWidth[] = {4335, 4455, 4575};
constexpr int kNumberLeft[] = {3960, 8640, 13080};
constexpr int kDividerLeft[] = {4800, 9480, 0};

int panelIndex(int place) { return place == 10 ? 0 : place == 100 ? 1 : 2; }

ControlSpec text(const char* name, int left, int top, int width, double size, std::int64_t fore,
                 int align = AlignLeft, const char* caption = "") {
    return {.kind = Kind::Label, .name = name, .left = left, .top = top, .width = width, .height = 255,
            .caption = caption, .font = {"Arial", size, true}, .fore = fore, .visible = false, .align = align};
}

ControlSpec line(const char* name, int x1, int y1, int x2, int y2) {
    return {.kind = Kind::Line, .name = name, .left = x1, .top = y1, .visible = false, .border = kRuleGrey,
            .x2 = x2, .y2 = y2};
}

void addPanel(std::vector<ControlSpec>& c, const PanelNames& n, int k, int dx, int dy) {
    const int left = kPanelLeft[k] + dx, width = kPanelWidth[k], right = left + width;
    const int numberLeft = kNumberLeft[k] + dx, numberWidth = right - numberLeft - 60;
    const int textWidth = width - 120, nearWidth = numberLeft - 135 - left - 60;
    const double small = k == 0 ? 9 : 8.25;
    c.push_back(text(n.heading, left + 60, 6960 + dy, textWidth, small, kNone));
    c.push_back(text(n.near1, left + 60, 7440 + dy, nearWidth, 9, kNone));
    c.push_back(text(n.colon1, numberLeft - 135, 7440 + dy, 135, 9, kNone, AlignCenter, ":"));
    c.push_back(text(n.round1, numberLeft, 7440 + dy, numberWidth, 9, kDarkRed, AlignRight));
    c.push_back(text(n.near2, left + 60, 7800 + dy, nearWidth, 9, kNone));
    c.push_back(text(n.colon2, numberLeft - 135, 7800 + dy, 135, 9, kNone, AlignCenter, ":"));
    c.push_back(text(n.round2, numberLeft, 7800 + dy, numberWidth, 9, kDarkRed, AlignRight));
    // A size smaller than the lines around it: the longest estimate fits the narrowest panel.
    c.push_back(text(n.estimateLine, left + 60, 8160 + dy, textWidth, 8.25, kDarkBlue));
    c.push_back(text(n.estimateAnswer, left + 60, 8520 + dy, textWidth, 9.75, kNavy));
    c.push_back(text(n.exactLine, left + 60, 9000 + dy, textWidth, 9.75, kGreen));
    c.push_back(text(n.exactAnswer, left + 60, 9360 + dy, textWidth, 9.75, kNavy));
    c.push_back(text(n.finalLine, left + 60, 9810 + dy, textWidth, 9, kPurple));
    const int ruleTops[] = {7320, 8880, 9720};
    for (int j = 0; j < 3; ++j)
        if (*n.rules[std::size_t(j)])
            c.push_back(line(n.rules[std::size_t(j)], left + 60, ruleTops[j] + dy, right - 60, ruleTops[j] + dy));
    if (*n.divider && kDividerLeft[k])
        c.push_back(line(n.divider, kDividerLeft[k] + dx, 7080 + dy, kDividerLeft[k] + dx, 9960 + dy));
}

std::vector<ControlSpec> composeControls(const EstimationVariant& v) {
    std::vector<ControlSpec> c;
    c.push_back({.kind = Kind::Label, .name = "Label11", .left = 120, .top = 1920, .width = 14175, .height = 255,
                 .caption = v.instruction, .font = {"Tahoma", 9, true}, .fore = kGreen, .align = AlignCenter});
    c.push_back({.kind = Kind::Label, .name = "Label1", .left = 360, .top = 3260, .width = 13900, .height = 1200,
                 .caption = kMethod, .font = {"Arial", 9, true}});
    for (const LevelButton& b : v.levels)
        c.push_back({.kind = Kind::Label, .name = b.name, .left = b.left, .top = 2520, .width = b.width,
                     .height = 375, .tip = b.caption});
    c.push_back({.kind = Kind::Shape, .name = "shpdot", .left = v.levels.front().markerLeft, .top = v.markerTop,
                 .width = 105, .height = 105, .shape = ShapeKind::Circle, .fill = 0x0000C0, .border = 0x000080});
    c.insert(c.end(), v.problem.begin(), v.problem.end());
    c.push_back({.kind = Kind::Label, .name = v.tipName, .left = v.tipLeft, .top = v.tipTop, .width = 13695,
                 .height = 255, .font = {"Arial", 9, true}, .fore = kTipInk, .visible = false});
    for (std::size_t k = 0; k < v.panels.size(); ++k) addPanel(c, v.panels[k], int(k), v.panelShiftX, v.panelShiftY);

    c.push_back({.kind = Kind::Label, .name = "lblrefresh", .left = 13200, .top = 2400,
                 .width = v.op == Op::Div ? 465 : 585, .height = 615, .tip = "NEW PROBLEM",
                 .glyph = art::Glyph::Refresh});
    if (v.op == Op::Div) c.back().left = 13320;
    c.push_back({.kind = Kind::Label, .name = "lblprint1", .left = 13800, .top = 2400, .width = 495, .height = 615,
                 .tip = "PRINT", .glyph = art::Glyph::Print});
    c.push_back({.kind = Kind::Image, .name = "imgproblem", .left = 315, .top = 2460, .width = 1695, .height = 495,
                 .picture = v.myProblemPicture});
    if (v.hasPrintPanel)
        worked::addPrintPanel(c, {.left = 6120, .top = v.printPanelTop, .band = "Shape5", .solutionCaption = "SOLUTION",
                                  .closeHeight = v.printCloseHeight});
    worked::addMyProblemPanel(c, v.myProblem);
    c.push_back(worked::ruleLine(14055));
    c.push_back(kHelpButton);
    c.push_back(kMinimizeButton);
    c.push_back(kCloseButton);
    return c;
}

std::vector<ArtItem> composeArt(const EstimationVariant& v) {
    std::vector<ArtItem> a;
    a.push_back({.kind = ArtKind::Background, .accent = v.accent});
    a.push_back({.kind = ArtKind::Title, .left = 2880, .top = 420, .width = 9585, .height = 900, .text = v.helpTitle,
                 .accent = v.accent});
    a.push_back({.kind = ArtKind::Toolbar, .left = 13050, .top = 2310, .width = 1395, .height = 795,
                 .accent = v.accent});
    for (const LevelButton& b : v.levels) {
        const int left = std::min(b.left, b.markerLeft) - 75, inset = b.markerLeft + 105 + 60 - left;
        const int width = b.left + b.width - left;
        a.push_back({.kind = ArtKind::Panel, .left = left, .top = 2520, .width = width, .height = 375});
        a.push_back({.kind = ArtKind::Text, .left = left + inset, .top = 2520, .width = width - inset, .height = 375,
                     .text = b.caption, .size = 14});
    }
    a.push_back({.kind = ArtKind::Panel, .left = 240, .top = 3180, .width = 14115, .height = 1380});
    a.push_back({.kind = ArtKind::Panel, .left = 240, .top = 6360, .width = 14115, .height = 3720});
    return a;
}

} // namespace

EstimationScreen::EstimationScreen(const EstimationVariant& v)
    : Screen(v.name, composeControls(v), composeArt(v)), m_v(v) {
    setArtAccent(v.accent);
    setWindowTitle("ESTIMATE NUMBERS");
}

void EstimationScreen::Form_Load() {
    attachFrameButtons(this, m_v.helpTitle);
    for (std::size_t k = 0; k < m_v.levels.size(); ++k)
        onClick(m_v.levels[k].name, [this, k] { levelClicked(int(k) + 1); });
    onClick("lblrefresh", [this] {
        PlayCue("\\wave\\refresh.wav");
        M().value[1] = 0;
        newProblem();
    });
    if (m_v.hasPrintPanel) {
        onClick("lblprint1", [this] {
            PlayCue("\\wave\\print.wav");
            worked::showPrintPanel(this);
        });
        onClick("lclose", [this] {
            PlayCue("\\wave\\print.wav");
            worked::hidePrintPanel(this);
        });
        onClick("lblexam", [this] { printExercise(); });
        onClick("lblsolution", [this] { printSolution(); });
    } else {
        onClick("lblprint1", [this] { printDivision(); });
    }
    onClick("imgproblem", [this] {
        worked::openMyProblemPanel(this, m_v.myProblem);
        const std::size_t level = std::size_t(std::clamp<int>(M().digitmode, 1, int(m_v.maxLengths.size())));
        ctl("txttnum1").setMaxLength(m_v.maxLengths[level - 1][0]);
        ctl("txtbnum1").setMaxLength(m_v.maxLengths[level - 1][1]);
    });
    attachDigitBox(this, "txttnum1");
    attachDigitBox(this, "txtbnum1");
    onClick(m_v.myProblem.solveName, [this] { solveClicked(); });
    onClick("lblhide", [this] {
        worked::hideMyProblemPanel(this);
        M().value[1] = 0;
    });

    // Form_Load itself.
    if (m_v.hasPrintPanel) resetPrintPanel();
    M().digitmode = 1;
    M().value[1] = 0;
    ctl("shpdot").setLeft(m_v.levels.front().markerLeft);
    hideAllPanels();
    newProblem();
}

Problem EstimationScreen::currentProblem() const {
    return {ctl(m_v.first).caption(), ctl(m_v.second).caption()};
}

void EstimationScreen::newProblem() {
    const Problem p = generate(programDraws(), ShuffledList, m_v.op, M().digitmode);
    ctl(m_v.first).setCaption(p.first);
    ctl(m_v.second).setCaption(p.second);
    showExplanation();
}

void EstimationScreen::levelClicked(int level) {
    PlayCue("\\wave\\rbutton.wav");
    M().digitmode = level;
    ctl("shpdot").setLeft(m_v.levels[std::size_t(level - 1)].markerLeft);
    if (m_v.lockedLevelKeepsProblem && M().value[1] != 0) return;
    if (m_v.levelResetsPrintPanel) resetPrintPanel();
    newProblem();
}

void EstimationScreen::resetPrintPanel() {
    ctl("optnew").setValue(1);
    ctl("optsame").setEnabled(false);
    ctl("lblsolution").setEnabled(false);
    worked::hidePrintPanel(this);
}

void EstimationScreen::showPanel(int place, bool on) {
    const std::size_t k = std::size_t(panelIndex(place));
    if (k >= m_v.panels.size()) return;
    const PanelNames& n = m_v.panels[k];
    for (const char* name : {n.heading, n.near1, n.near2, n.round1, n.round2, n.colon1, n.colon2, n.estimateLine,
                             n.estimateAnswer, n.exactLine, n.exactAnswer, n.finalLine, n.rules[0], n.rules[1],
                             n.rules[2], n.divider})
        if (*name) ctl(name).setVisible(on);
    if (k == 0) ctl(m_v.tipName).setVisible(on);
}

void EstimationScreen::hideAllPanels() {
    for (int place : {10, 100, 1000}) showPanel(place, false);
}

void EstimationScreen::showExplanation(bool ownProblem) {
    hideAllPanels();
    const Problem p = currentProblem();
    const Explanation e = explanationFor(m_v.op, p, ownProblem);
    for (int place : e.places) {
        const std::size_t k = std::size_t(panelIndex(place));
        if (k >= m_v.panels.size()) continue;
        showPanel(place, true);
        const PanelNames& n = m_v.panels[k];
        const PanelText t = explainPanel(m_v.op, p, place);
        ctl(n.heading).setCaption(t.heading);
        ctl(n.near1).setCaption(t.near1);
        ctl(n.round1).setCaption(t.round1);
        ctl(n.near2).setCaption(t.near2);
        ctl(n.round2).setCaption(t.round2);
        ctl(n.estimateLine).setCaption(t.estimateLine);
        ctl(n.estimateAnswer).setCaption(t.estimateAnswer);
        ctl(n.exactLine).setCaption(t.exactLine);
        ctl(n.exactAnswer).setCaption(t.exactAnswer);
        ctl(n.finalLine).setCaption(t.finalLine);
        if (k == 0) ctl(m_v.tipName).setCaption(e.tip);
    }
}

void EstimationScreen::solveClicked() {
    PlayCue(m_v.solveCue);
    if (m_v.solveLocks) M().value[1] = 1;
    const QString upper = ctl("txttnum1").text(), lower = ctl("txtbnum1").text();
    const Entry entry = checkEntry(m_v.op, upper, lower);
    if (entry == Entry::Blank) {
        worked::showRule(this, ruleText(entry));
        return;
    }
    worked::hideRule(this);
    if (entry != Entry::Ok) {
        worked::showRule(this, ruleText(entry));
        return;
    }
    ctl("picproblem").setVisible(false);
    ctl(m_v.upperTarget).setCaption(upper);
    ctl(m_v.lowerTarget).setCaption(lower);
    showExplanation(true);
    M().value[1] = 0;
}

// ------------------------------------------------------------- prints

void EstimationScreen::printExercise() {
    PlayCue("\\wave\\print.wav");
    if (ctl("optnew").value() == 1) {
        ctl("optsame").setEnabled(true);
        const Problem p = generate(programDraws(), ShuffledList, m_v.op, M().digitmode);
        M().intval[1] = std::int16_t(p.first.toInt());
        M().intval[2] = std::int16_t(p.second.toInt());
        // SAME and SOLUTION print the kept problem under the level it was drawn for.
        m_keptLevel = M().digitmode;
    }
    Report r = exerciseSheet(m_v.op, m_keptLevel, M().intval[1], M().intval[2]);
    r.refresh();
    r.show();
    worked::hidePrintPanel(this);
    ctl("lblsolution").setEnabled(true);
}

void EstimationScreen::printSolution() {
    PlayCue("\\wave\\print.wav");
    Report r = solutionSheet(m_v.op, m_keptLevel, M().intval[1], M().intval[2]);
    r.refresh();
    r.show();
    worked::hidePrintPanel(this);
}

void EstimationScreen::printDivision() {
    PlayCue("\\wave\\print.wav");
    const Problem p = generate(programDraws(), ShuffledList, Op::Div, M().digitmode);
    M().intval[1] = std::int16_t(p.first.toInt());
    M().intval[2] = std::int16_t(p.second.toInt());
    Report r = divisionSheet(M().digitmode, M().intval[1], M().intval[2]);
    r.refresh();
    r.show();
}

} // namespace sb::estimation
