// The four estimation screens as variants of one design: their names,
// problem labels, level buttons, panel controls and My Problem panels.
#include "facilities/estimation/estimationscreen.h"

#include <string_view>

namespace sb::estimation {

namespace {

// Both numbers of a stacked problem share one left edge and this fixed width, and the text is
// right-aligned, so their units digits line up: in addition each ends at 7080 + 855 = 7935.
ControlSpec number(const char* name, int left, int top) {
    return {.kind = Kind::Label, .name = name, .left = left, .top = top, .width = 855, .height = 255,
            .font = {"Verdana", 9, true}, .align = AlignRight};
}
// The stacked screens pass the top of the lower number, 5400 or 5520, so the sign stands on that
// number's line.
ControlSpec sign(const char* name, const char* caption, int left, int top) {
    return {.kind = Kind::Label, .name = name, .left = left, .top = top, .width = 300, .height = 255,
            .caption = caption, .font = {"Verdana", 9, true}, .align = AlignCenter};
}
// A line is given by its two end points, not by a size: left and top are one end, x2 and y2 the
// other. Moving a rule sideways means changing x1 and x2 together.
ControlSpec rule(const char* name, int x1, int y1, int x2, int y2) {
    return {.kind = Kind::Line, .name = name, .left = x1, .top = y1, .border = 0, .borderWidth = 2, .x2 = x2,
            .y2 = y2};
}

// Fixes what the My Problem panels have in common and takes the rest as arguments. The lower box
// always starts at 960 under the same left edge, so upperTop must leave room above it: in addition
// the upper box ends at 490 + 330 = 820. Inside this body the parameter sign hides the helper
// function of that name.
worked::MyProblemDesign myProblem(worked::Place panel, int boxLeft, int upperTop, const char* sign, int signLeft,
                                  int signTop, const char* solve, worked::Place solvePlace) {
    worked::MyProblemDesign m;
    m.panel = panel;
    m.boxes = {{"txttnum1", boxLeft, upperTop}, {"txtbnum1", boxLeft, 960}};
    m.boxWidth = 735;
    m.boxHeight = 330;
    m.boxMaxLength = 2;
    m.signName = "Label14";
    m.sign = sign;
    m.signLeft = signLeft;
    m.signTop = signTop;
    // A sign of one character gets 300 and stands left of the lower box. A longer one, division's
    // row of dashes, gets 1215 and lies between the boxes, reaching past both sides of their 735.
    m.signWidth = std::string_view(sign).size() > 1 ? 1215 : 300;
    m.signHeight = 330;
    m.hide = {2640, 0, 375, 420};
    m.solveName = solve;
    m.solveLeft = solvePlace.left;
    m.solveTop = solvePlace.top;
    m.solveWidth = solvePlace.width;
    m.solveHeight = solvePlace.height;
    return m;
}

// The buttons of an operation's levels, captioned with the level's words.
std::vector<LevelButton> levelButtons(Op op, std::vector<LevelButton> places) {
    // Buttons and levels are paired by position alone: button k gets the words of level entry k.
    // The places must therefore follow the order of estimationLevels(op), whose first entry for
    // division has to fit threedigit. If the lists differ in length, surplus levels are skipped
    // and surplus buttons keep the caption they came with.
    const auto levels = estimationLevels(op);
    for (std::size_t k = 0; k < places.size() && k < levels.size(); ++k) places[k].caption = levels[k].words;
    return places;
}
// Called while the constants below are being initialised, before main, so estimationLevels must
// not depend on globals of another file that are set up at run time.
std::vector<LevelButton> threeLevels(Op op) {
    return levelButtons(op, {{"twodigit", 3960, 2040, "", 4020},
                             {"threedigit", 6360, 2040, "", 6430},
                             {"fourdigit", 8760, 2040, "", 8835}});
}

// The first number is also the upper one, so the two targets repeat first and second. The rule
// from 6960 to 7995 spans the sign, which starts at 6990, and the numbers, which end at 7935.
const EstimationVariant kAddition{
    .name = "aestnumsform",
    .op = Op::Add,
    .helpTitle = "ESTIMATE ANSWERS - ADDITION",
    .first = "lbladd1",
    .second = "lbladd2",
    .upperTarget = "lbladd1",
    .lowerTarget = "lbladd2",
    .problem = {number("lbladd1", 7080, 5040), number("lbladd2", 7080, 5400), sign("Label10", "+", 6990, 5400),
                rule("Line1", 6960, 5730, 7995, 5730)},
    .levels = threeLevels(Op::Add),
    .markerTop = 2655,
    .tipName = "lbltip1",
    .tipLeft = 360,
    .tipTop = 6480,
    .panelShiftX = 0,
    .panelShiftY = 0,
    .panels = {{"lbla10th", "lbln10th1", "lbln10th2", "lbla10th1", "lbla10th2", "Label5", "Label8", "lblest10th",
                "lbla10thans", "lblpa10th", "lblpans10th", "lbla10sol1", {"Line4", "Line7", "Line8"}, "Line2"},
               {"lbla100th", "lbln100th1", "lbln100th2", "lbla100th1", "lbla100th2", "Label18", "Label17",
                "lblest100th", "lbla100thans", "lblpa100th", "lblpans100th", "lbla100sol1", {"Line5", "Line10", "Line9"},
                "Line3"},
               {"lbla1000th", "lbln1000th1", "lbln1000th2", "lbla1000th1", "lbla1000th2", "Label12", "Label13",
                "lblest1000th", "lbla1000thans", "lblpa1000th", "lblpans1000th", "lbla1000sol1",
                {"Line6", "Line11", "Line12"}, ""}},
    .lockedLevelKeepsProblem = true,
    .levelResetsPrintPanel = true,
    .hasPrintPanel = true,
    .printPanelTop = 4200,
    .printCloseHeight = 375,
    .myProblem = myProblem({5880, 4800, 3050, 1830}, 1200, 490, "+", 840, 960, "lblasolve", {0, 1440, 3015, 375}),
    .solveCue = facility::kKeyCue,
    .solveLocks = false,
    .myProblemPicture = "/images/myprobadd.gif",
    .accent = 0,
};

// The problem has the same layout as in addition, but the behaviour differs: this is the one
// variant with lockedLevelKeepsProblem off and the one that solves with the star cue. Copying the
// addition settings over it would change both.
const EstimationVariant kSubtraction{
    .name = "bestnumsform",
    .op = Op::Sub,
    .helpTitle = "ESTIMATE ANSWERS - SUBTRACTION",
    .first = "lblsub1",
    .second = "lblsub2",
    .upperTarget = "lblsub1",
    .lowerTarget = "lblsub2",
    .problem = {number("lblsub1", 7080, 5040), number("lblsub2", 7080, 5400), sign("Label10", "-", 6990, 5400),
                rule("Line1", 6960, 5730, 7995, 5730)},
    .levels = threeLevels(Op::Sub),
    .markerTop = 2650,
    .tipName = "lbltip2",
    .tipLeft = 360,
    .tipTop = 6600,
    .panelShiftX = 0,
    .panelShiftY = 0,
    .panels = {{"lbls10th", "lbls10th1", "lbls10th2", "lblss10th1", "lblss10th2", "Label21", "Label22",
                "lblsest10th", "lbls10thans", "lblsa10th", "lblsans10th", "lbls10sol1", {"Line16", "Line19", "Line20"},
                "Line14"},
               {"lbls100th", "lbls100th1", "lbls100th2", "lblss100th1", "lblss100th2", "Label38", "Label37",
                "lblsest100th", "lbls100thans", "lbsa100th", "lblsans100th", "lbls100sol1",
                {"Line17", "Line22", "Line21"}, "Line15"},
               {"lbls1000th", "lbls1000th1", "lbls1000th2", "lblss1000th1", "lblss1000th2", "Label43", "Label44",
                "lblsest1000th", "lbls1000thans", "lblsa1000th", "lblsans1000th", "lbls1000sol1",
                {"Line18", "Line23", "Line24"}, ""}},
    .lockedLevelKeepsProblem = false,
    .levelResetsPrintPanel = false,
    .hasPrintPanel = true,
    .printPanelTop = 4200,
    .printCloseHeight = 495,
    .myProblem = myProblem({5880, 4800, 3050, 1860}, 1320, 490, "-", 1080, 960, "lblbsolve", {0, 1440, 3015, 375}),
    .solveCue = facility::kStarCue,
    .solveLocks = false,
    .myProblemPicture = "/images/myprobsub.gif",
    .accent = 1,
};

// There are three level buttons but two panels, so neither count may be taken from the other.
// Line1 belongs to the second panel here, while in addition and subtraction it is the rule under
// the problem; a rule added to this problem needs another name. The horizontal shift of 120
// matches the tip at 480 instead of 360, the vertical one of -120 the print panel at 4080 instead
// of 4200.
const EstimationVariant kMultiplication{
    .name = "cestnumsform",
    .op = Op::Mul,
    .helpTitle = "ESTIMATE ANSWERS - MULTIPLICATION",
    .first = "lblmul1",
    .second = "lblmul2",
    .upperTarget = "lblmul1",
    .lowerTarget = "lblmul2",
    .problem = {number("lblmul1", 7200, 5160), number("lblmul2", 7200, 5520), sign("Label15", "X", 7110, 5520)},
    .levels = threeLevels(Op::Mul),
    .markerTop = 2655,
    .tipName = "lbltip3",
    .tipLeft = 480,
    .tipTop = 6480,
    .panelShiftX = 120,
    .panelShiftY = -120,
    .panels = {{"lblm10th", "lblm10th1", "lblm10th2", "lblmm10th1", "lblmm10th2", "Label54", "Label53",
                "lblmest10th", "lblm10thans", "lblma10th", "lblmans10th", "lblm10sol1", {"Line34", "Line31", "Line30"},
                "Line36"},
               {"lblm100th", "lblm100th1", "lblm100th2", "lblmm100th1", "lblmm100th2", "Label33", "Label34",
                "lblmest100th", "lblm100thans", "lblma100th", "lblmans100th", "lblm100sol1",
                {"Line33", "Line28", "Line1"}, "Line35"}},
    .lockedLevelKeepsProblem = true,
    .levelResetsPrintPanel = true,
    .hasPrintPanel = true,
    .printPanelTop = 4080,
    .printCloseHeight = 375,
    .myProblem = myProblem({5880, 4680, 3050, 1860}, 1200, 480, "x", 840, 970, "lblsolve", {0, 1365, 2895, 420}),
    .solveCue = facility::kKeyCue,
    .solveLocks = true,
    .myProblemPicture = "/images/myprobmul.gif",
    .accent = 2,
};

// The divisor lbldiv1 stands left of the upright line and the dividend lbldiv2 under the
// horizontal one. In the My Problem panel the dividend is above the dashes, so the targets are
// crossed: upper goes with lbldiv2, lower with lbldiv1. With hasPrintPanel off, the print panel
// sizes stay 0.
const EstimationVariant kDivision{
    .name = "destnumsform",
    .op = Op::Div,
    .helpTitle = "ESTIMATE ANSWERS - DIVISION",
    .first = "lbldiv1",
    .second = "lbldiv2",
    .upperTarget = "lbldiv2",
    .lowerTarget = "lbldiv1",
    .problem = {number("lbldiv1", 6480, 5160), number("lbldiv2", 7440, 5160), rule("Line48", 7440, 5100, 7440, 5460),
                rule("Line49", 7440, 5100, 8355, 5100)},
    .levels = levelButtons(Op::Div, {{"threedigit", 4920, 2400, "", 4905}, {"fourdigit", 7680, 2400, "", 7620}}),
    .markerTop = 2655,
    .tipName = "lbltip4",
    .tipLeft = 360,
    .tipTop = 6600,
    .panelShiftX = 0,
    .panelShiftY = 0,
    .panels = {{"lbld10th", "lbld10th1", "lbld10th2", "lbldd10th1", "lbldd10th2", "Label24", "Label25",
                "lbldest10th", "lbld10thans", "lblda10th", "lbldans10th", "lbld10sol1", {"Line39", "Line42", "Line43"},
                "Line37"},
               {"lbld100th", "lbld100th1", "lbld100th2", "lbldd100th1", "lbldd100th2", "Label49", "Label48",
                "lbldest100th", "lbld100thans", "lblda100th", "lbldans100th", "lbld100sol1", {"Line40", "Line45", ""},
                "Line38"}},
    .lockedLevelKeepsProblem = true,
    .levelResetsPrintPanel = false,
    .hasPrintPanel = false,
    .printPanelTop = 0,
    .printCloseHeight = 0,
    .myProblem = myProblem({6120, 4560, 3050, 1850}, 1200, 450, "-------------", 960, 735, "lblsolve",
                           {0, 1410, 3015, 420}),
    .solveCue = facility::kKeyCue,
    .solveLocks = true,
    .myProblemPicture = "/images/myprobdiv.gif",
    .accent = 3,
};

// Makes one function without parameters per variant, which is the form the registrations below
// pass on. The reference argument needs an object with static storage, as the constants above
// have.
template <const EstimationVariant& v>
const facility::Design& facilityDesignOf() {
    // This is no recursion: the template cannot deduce v from a call argument, so the call reaches
    // the overload that takes a variant, found through the namespace of the argument's type.
    return facilityDesignOf(v);
}

// The four classes add no behaviour. Each ties one variant to a type that can be constructed
// without arguments.
class aestnumsform : public EstimationScreen {
public:
    aestnumsform() : EstimationScreen(kAddition) {}
};
class bestnumsform : public EstimationScreen {
public:
    bestnumsform() : EstimationScreen(kSubtraction) {}
};
class cestnumsform : public EstimationScreen {
public:
    cestnumsform() : EstimationScreen(kMultiplication) {}
};
class destnumsform : public EstimationScreen {
public:
    destnumsform() : EstimationScreen(kDivision) {}
};

} // namespace

// The reference stays valid until the program ends. The switch has no default, so a compiler can
// warn when a new Op lacks a case; a value outside the four falls through to addition.
const EstimationVariant& variant(Op op) {
    switch (op) {
    case Op::Add: return kAddition;
    case Op::Sub: return kSubtraction;
    case Op::Mul: return kMultiplication;
    case Op::Div: return kDivision;
    }
    return kAddition;
}

// Each line must name the same variant as the constructor of its class, or a screen would pair one
// operation's design with another's settings. The lines stand below the variants because globals
// of one file are initialised from top to bottom.
SB_REGISTER_FACILITY("aestnumsform", aestnumsform, facilityDesignOf<kAddition>)
SB_REGISTER_FACILITY("bestnumsform", bestnumsform, facilityDesignOf<kSubtraction>)
SB_REGISTER_FACILITY("cestnumsform", cestnumsform, facilityDesignOf<kMultiplication>)
SB_REGISTER_FACILITY("destnumsform", destnumsform, facilityDesignOf<kDivision>)

} // namespace sb::estimation
