/*
 * Builds the controls of an estimation screen from its variant table and runs it: drawing a
 * problem, explaining it in up to three panels, taking the child's own numbers and filling the
 * printed sheets. A problem travels through the two problem labels: newProblem or solveClicked
 * writes their captions, then showExplanation reads them back and fills the panels, so the
 * captions must be set first. The level lives in M().digitmode, which the generator and the entry
 * boxes follow. The printed problem is kept apart from the one on screen, in
 * state::EstimationSheet, with m_keptLevel beside it.
 */
#include "facilities/estimation/estimationscreen.h"

#include "facilities/estimation/estimationsheets.h"
#include "platform/cues.h"
#include "platform/palette.h"
#include "shell/modulestate.h"
#include "shell/screenservices.h"

#include <map>
#include <memory>
#include <string>

namespace sb::estimation {

namespace {

constexpr std::int64_t kGreen = 32768;        // 008000
constexpr std::int64_t kDarkRed = 128;        // 000080
// The local names cross those of the palette: kDarkBlue takes the palette's kNavy, and kNavy its
// kDarkBlue. Go by the value when reusing one of them.
constexpr std::int64_t kDarkBlue = palette::kNavy;
constexpr std::int64_t kNavy = palette::kDarkBlue;
constexpr std::int64_t kPurple = 8388736;     // 800080
constexpr std::int64_t kTipInk = 64;          // 000040
constexpr std::int64_t kRuleGrey = palette::kGrey;

const char* const kMethod =
    "ESTIMATE ANSWER: It is not always easy to find the exact answer of a problem at once. Then you can estimate "
    "the answer. An estimate is not the exact answer, but it is close to it. To estimate, round the given numbers "
    "to the nearest ten, hundred or thousand, then do the calculation. Round a 2-digit number to the nearest ten. "
    "Round a 3-digit number to the nearest ten or hundred. Round a 4-digit number to the nearest ten, hundred or "
    "thousand. Then do the calculation with the rounded numbers and you will find the estimated answer.";

// Panels side by side, from the tens on.
constexpr int kPanelLeft[] = {360, 4920, 9600};
constexpr int kPanelWidth[] = {4335, 4455, 4575};
constexpr int kNumberLeft[] = {3960, 8640, 13080};
// Each upright rule stands in the gap after its panel, 4800 between 4695 and 4920; 0 means the
// last panel has none.
constexpr int kDividerLeft[] = {4800, 9480, 0};

// A place other than 10 and 100 reads as the third panel, so callers must pass 10, 100 or 1000.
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

// Places panel k from the tables above, moved by dx and dy. For k = 0 without a shift, left is 360
// and right 4695. The label of the nearest line is 3960 - 135 - 360 - 60 = 3405 wide and runs from
// 420 to 3825, the colon fills 3825 to 3960, and the number ends at 4635, 60 short of the edge.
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
    // An empty name means the panel has no such rule: no control is made, and showPanel skips the
    // same names.
    for (int j = 0; j < 3; ++j)
        if (*n.rules[std::size_t(j)])
            c.push_back(line(n.rules[std::size_t(j)], left + 60, ruleTops[j] + dy, right - 60, ruleTops[j] + dy));
    if (*n.divider && kDividerLeft[k])
        c.push_back(line(n.divider, kDividerLeft[k] + dx, 7080 + dy, kDividerLeft[k] + dx, 9960 + dy));
}

// The screen's own rows, the facility screen's parts standing in their places.
std::vector<ControlSpec> composeControls(const EstimationVariant& v) {
    using facility::Part;
    using facility::slot;
    std::vector<ControlSpec> c;
    c.push_back({.kind = Kind::Label, .name = "Label11", .left = 120, .top = 1920, .width = 14175, .height = 255,
                 .caption = worked::persistentName(levelChoiceLine(v.op)), .font = {"Tahoma", 9, true},
                 .fore = kGreen, .align = AlignCenter});
    c.push_back({.kind = Kind::Label, .name = "Label1", .left = 360, .top = 3260, .width = 13900, .height = 1200,
                 .caption = kMethod, .font = {"Arial", 9, true}});
    c.push_back(slot(Part::Levels));
    c.insert(c.end(), v.problem.begin(), v.problem.end());
    c.push_back({.kind = Kind::Label, .name = v.tipName, .left = v.tipLeft, .top = v.tipTop, .width = 13695,
                 .height = 255, .font = {"Arial", 9, true}, .fore = kTipInk, .visible = false});
    // The position tables have three entries, so a variant may name three panels at most.
    for (std::size_t k = 0; k < v.panels.size(); ++k) addPanel(c, v.panels[k], int(k), v.panelShiftX, v.panelShiftY);

    c.push_back(slot(Part::Tools));
    c.push_back({.kind = Kind::Image, .name = "imgproblem", .left = 315, .top = 2460, .width = 1695, .height = 495,
                 .picture = v.myProblemPicture});
    c.push_back(slot(Part::Panel));
    worked::addMyProblemPanel(c, v.myProblem);
    c.push_back(worked::ruleLine(14055));
    c.push_back(slot(Part::Frame));
    return c;
}

// The frames of the method and of the explanation panels.
std::vector<ArtItem> composeArt() {
    return {
        {.kind = ArtKind::Panel, .left = 240, .top = 3180, .width = 14115, .height = 1380},
        {.kind = ArtKind::Panel, .left = 240, .top = 6360, .width = 14115, .height = 3720},
    };
}

facility::Design composeDesign(const EstimationVariant& v) {
    using namespace facility;
    // The level buttons: shpdot moves only along the row; each button's card
    // reaches back to the dot.
    Levels levels;
    for (const LevelButton& b : v.levels) {
        levels.buttons.push_back(levelButton(b.name, {b.left, 2520, b.width, 375}, b.caption));
        levels.markerAt.push_back({b.markerLeft, v.markerTop});
        levels.card.captions.push_back(b.caption);
    }
    // The marker starts at the first button, in step with start(), which sets level 1; front()
    // needs a variant with at least one level.
    levels.marker = markerShape("shpdot", {v.levels.front().markerLeft, v.markerTop, 105, 105}, 0x0000C0, 0x000080,
                                ShapeKind::Circle);
    levels.markerLeftOnly = true;
    levels.card.look = CardLook::Estimation;

    const bool division = v.op == Op::Div;
    return {
        .name = v.name,
        .screenAccent = v.accent,
        .caption = "ESTIMATE NUMBERS",
        .heading = {.look = kDateLook.withStrip({13050, 2310, 1395, 795}), .title = v.helpTitle, .accent = v.accent},
        .frame = {.helpTitle = v.helpTitle},
        .tools = {refreshTool("lblrefresh", {division ? 13320 : 13200, 2400, division ? 465 : 585, 615},
                              "NEW PROBLEM"),
                  printTool("lblprint1", {13800, 2400, 495, 615})},
        // The division screen prints a new sheet at once.
        .print = v.hasPrintPanel ? PrintPanel{.look = PanelLook::Option,
                                              .left = 6120,
                                              .top = v.printPanelTop,
                                              .exercise = "lblexam",
                                              .solutionCaption = "SOLUTION",
                                              .band = "Shape5",
                                              .closeHeight = v.printCloseHeight}
                                 : PrintPanel{.direct = true},
        .levels = {levels},
        .problemLock = state::kLockedProblem, // a new problem lifts the lock
    };
}

struct Composed {
    facility::Design design;
    std::vector<ControlSpec> rows;
    std::vector<ArtItem> art;
};

// The tables of a variant are the same every time its screen opens: they are
// made once, and the facility screen keeps its composed tables by address.
const Composed& composed(const EstimationVariant& v) {
    // The variant's name is the key, so two variants must not share one: the second would get the
    // tables of the first.
    return keptOnce<Composed>(std::string(v.name), [&] {
        return Composed{composeDesign(v), composeControls(v), composeArt()};
    });
}

} // namespace

const facility::Design& facilityDesignOf(const EstimationVariant& v) { return composed(v).design; }

// The base is built before m_v, so it reads the tables through v; the three calls return the same
// kept object. m_v is a copy of the variant, which the later methods use.
EstimationScreen::EstimationScreen(const EstimationVariant& v)
    : facility::FacilityScreen(composed(v).design, composed(v).rows, composed(v).art), m_v(v) {}

void EstimationScreen::bind() {
    onClick("imgproblem", [this] {
        worked::openMyProblemPanel(this, m_v.myProblem);
        // The boxes take as many digits as the level's numbers have; the
        // dividend is typed on top.
        const EstimationLevel& l = estimationLevel(m_v.op, M().digitmode);
        // For a 3-digit by 2-digit division, second is the dividend: the upper box takes 3 digits
        // and the lower 2. The limits are set at each opening because the level may have changed
        // since.
        const bool division = m_v.op == Op::Div;
        ctl("txttnum1").setMaxLength((division ? l.second : l.first).digits);
        ctl("txtbnum1").setMaxLength((division ? l.first : l.second).digits);
    });
    attachDigitBox(this, "txttnum1");
    attachDigitBox(this, "txtbnum1");
    onClick(m_v.myProblem.solveName, [this] { solveClicked(); });
    // Closing the panel unsolved lowers the lock too, or a variant with lockedLevelKeepsProblem
    // would go on keeping its problem at a level click.
    onClick("lblhide", [this] {
        worked::hideMyProblemPanel(this);
        state::kLockedProblem.lower();
    });
}

// The opening draw, called from Form_Load once the first level, the print panel
// and the lock stand as at load.
void EstimationScreen::start() {
    M().digitmode = 1;
    hideAllPanels();
    newProblem();
}

// Reads the problem back from the labels as text, so the leading zeros of a typed number survive
// and count as digits.
Problem EstimationScreen::currentProblem() const {
    return {ctl(m_v.first).caption(), ctl(m_v.second).caption()};
}

void EstimationScreen::newProblem() {
    const Problem p = generate(programDraws(), ShuffledList, m_v.op, M().digitmode);
    ctl(m_v.first).setCaption(p.first);
    ctl(m_v.second).setCaption(p.second);
    showExplanation();
}

void EstimationScreen::levelChosen(int, int level) {
    // The level is stored even when the lock then keeps the problem, so the next refresh and the
    // entry boxes follow the new level.
    M().digitmode = level;
    if (m_v.lockedLevelKeepsProblem && state::kLockedProblem.raised()) return;
    if (m_v.levelResetsPrintPanel) resetPanel();
    newProblem();
}

void EstimationScreen::refreshClicked() { newProblem(); }

void EstimationScreen::showPanel(int place, bool on) {
    const std::size_t k = std::size_t(panelIndex(place));
    // A place beyond the variant's panels is ignored, which lets hideAllPanels name all three
    // places on a screen with two.
    if (k >= m_v.panels.size()) return;
    const PanelNames& n = m_v.panels[k];
    for (const char* name : {n.heading, n.near1, n.near2, n.round1, n.round2, n.colon1, n.colon2, n.estimateLine,
                             n.estimateAnswer, n.exactLine, n.exactAnswer, n.finalLine, n.rules[0], n.rules[1],
                             n.rules[2], n.divider})
        if (*name) ctl(name).setVisible(on);
    // The tip belongs to no single panel's names; it comes and goes with the tens.
    if (k == 0) ctl(m_v.tipName).setVisible(on);
}

void EstimationScreen::hideAllPanels() {
    for (int place : {10, 100, 1000}) showPanel(place, false);
}

void EstimationScreen::showExplanation(bool ownProblem) {
    // The last problem may have had more panels than this one. When no case fits, places is empty,
    // the loop does nothing, and the panels and the tip stay hidden.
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

// Checks the two boxes and, if they pass, puts the numbers in the problem labels and explains
// them. On a failed check the rule is shown and the problem on screen is left as it was.
void EstimationScreen::solveClicked() {
    PlayCue(m_v.solveCue);
    // A lock raised here outlasts a failed check; a good solve or closing the panel lowers it.
    if (m_v.solveLocks) state::kLockedProblem.raise();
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
    // The targets are named apart from first and second because in division the upper box holds
    // the dividend, while first is the divisor. Both captions must be set before showExplanation
    // reads the labels.
    ctl(m_v.upperTarget).setCaption(upper);
    ctl(m_v.lowerTarget).setCaption(lower);
    showExplanation(true);
    state::kLockedProblem.lower();
}

// ------------------------------------------------------------- prints

std::optional<Report> EstimationScreen::exerciseSheet(bool drawNew) {
    // A new object still gives the kept numbers: when drawNew is false nothing is assigned, and
    // the values of the last draw are read.
    state::EstimationSheet sheet;
    if (drawNew) {
        const Problem p = generate(programDraws(), ShuffledList, m_v.op, M().digitmode);
        // Sixteen bits are enough: a level's numbers have four digits at most, so 9999 is the
        // largest.
        sheet.first = std::int16_t(p.first.toInt());
        sheet.second = std::int16_t(p.second.toInt());
        // SAME and SOLUTION print the kept problem under the level it was drawn for.
        m_keptLevel = M().digitmode;
    }
    // The namespace is spelled out because the member of the same name would otherwise hide the
    // sheet function.
    return estimation::exerciseSheet(m_v.op, m_keptLevel, sheet.first, sheet.second);
}

// Draws nothing: it reads the numbers and the level that the last new exercise left, so the
// answers match that sheet.
std::optional<Report> EstimationScreen::solutionSheet() {
    const state::EstimationSheet sheet;
    return estimation::solutionSheet(m_v.op, m_keptLevel, sheet.first, sheet.second);
}

// Each call draws a new division at the current level, so the problem on screen is not the one
// printed.
std::optional<Report> EstimationScreen::directSheet() {
    state::EstimationSheet sheet;
    const Problem p = generate(programDraws(), ShuffledList, Op::Div, M().digitmode);
    sheet.first = std::int16_t(p.first.toInt());
    sheet.second = std::int16_t(p.second.toInt());
    return divisionSheet(M().digitmode, sheet.first, sheet.second);
}

} // namespace sb::estimation
