// The variant tables of the six screens and their registration by name.
#include "facilities/addsub/addsubscreens.h"

#include <QHash>

#include <iterator>
#include <utility>

namespace sb::addsub {

using worked::boxRow;
using worked::Place;

namespace {

// Used by additionform alone; the other two addition screens take kAddInstruction, so a change of
// wording has to be made in both.
const char* const kAddInstructionE =
    "Click the Refresh Button to see different addition problems. Click the My Problem Button to solve your "
    "own addition problem.";
const char* const kAddInstruction =
    "Click the Refresh Button to see different addition problems. Click the My Problem Button to solve your "
    "own addition problem.";
const char* const kSubInstruction =
    "Click the Refresh Button to see different subtraction problems. Click the My Problem Button to solve your "
    "own subtraction problem.";

// Lays out the entry panel for the user's own problem. The boxes of the top number come first in
// the list, followed by those of the bottom number, both starting at firstLeft so that equal
// places stand under each other. Left edges and tops count from the panel's corner. Settings such
// as `hide` and `boxHeight` are not covered here; a variant sets them on the result afterwards.
worked::MyProblemDesign myProblem(Place panel, int firstLeft, int digits, const char* signName, const char* sign,
                                  int signLeft) {
    worked::MyProblemDesign m;
    m.panel = panel;
    m.boxes = boxRow("txttnum", digits, firstLeft, 520);
    const auto bottom = boxRow("txtbnum", digits, firstLeft, 960);
    m.boxes.insert(m.boxes.end(), bottom.begin(), bottom.end());
    m.signName = signName;
    m.sign = sign;
    m.signLeft = signLeft;
    m.signTop = 795;
    return m;
}

// The framed areas of the background: the problem line, the step panels,
// the explanation with the answer line.
std::vector<ArtItem> areas(int width, int problemTop, int stepsTop, int stepsBottom, int explanationTop,
                           int answerBottom) {
    // Leaves 360 free on each side, within the visible width if the screen is wider. The frames
    // reach 150 beyond the problem line, 180 beyond the step panels and 120 beyond the explanation
    // and answer line. With stepsTop 5400 and stepsBottom 7215 the second frame runs from 5220 to
    // 7395.
    const int w = std::min(width, kVisibleWidth) - 720;
    return {
        {.kind = ArtKind::Panel, .left = 360, .top = problemTop - 150, .width = w, .height = 675},
        {.kind = ArtKind::Panel, .left = 360, .top = stepsTop - 180, .width = w,
         .height = stepsBottom - stepsTop + 360},
        {.kind = ArtKind::Panel, .left = 360, .top = explanationTop - 120, .width = w,
         .height = answerBottom - explanationTop + 240},
    };
}

// Members not named in the initialisers keep the defaults of their structs, and designated
// initialisers must follow the order of declaration. solutionColumns is 9, the same count as the
// boxes n1 to n9 on the 2-digit addition sheet.
AddSubVariant additionformVariant() {
    AddSubVariant v;
    v.op = Op::Add;
    v.level = Level::E;
    v.design = {.name = "additionform", .title = "2-DIGIT NUMBERS ADDITION", .helpTitle = "HOW TO DO ADDITION-E",
                .accent = 0, .newProblemButton = "lbleasy", .printPanelButton = "lblprint",
                .printPanelPlace = {13920, 2400, 375, 615}, .instructionName = "Label6",
                .instructionText = kAddInstructionE, .problemLine = {600, 3645, 13455, 375},
                .questionPicture = {8280, 3640, 375, 375}, .answerLine = {600, 9530, 13455, 375},
                .myProblemButton = {5750, 2440, 1695, 495}, .myProblemPicture = "/images/myprobadd.gif",
                .solutionBox = "Picture1", .solutionBoxPlace = {7400, 2490, 1400, 400}, .solutionColumns = 9,
                .myProblem = myProblem({5880, 5040, 3060, 1880}, 1320, 2, "Label4", "+", 960),
                .caption = "HOW TO DO ADDITION-E"};
    // There is one working panel and one caption for each column, units first, so entry i of both
    // lists belongs together. Inside a panel the x values run the other way, highest place first;
    // with two digits the last two of the four stay 0.
    v.steps = {.first = {4080, 5400, 1095, 1815},
               .firstRows = {5520, 5880, 6240, 6600, 6720},
               .panels = {{{6960, 5400, 1095, 1815}, {7320, 7680}, {5520, 5880, 6240, 6600, 6720}},
                          {{9840, 5400, 1335, 1815}, {10380, 10800}, {5520, 5940, 6300, 6660, 6780}}},
               .captions = {{"lblapply1", "APPLY THE CONDITION"}, {"lblapply2", "APPLY THE CONDITION"}}};
    v.explanation = {.label = "Label20", .place = {600, 8280, 13575, 960}, .text = kAdditionCondition};
    v.questionReworks = true;
    v.repaintSpot = true;
    // These numbers repeat places given above and must move with them: 7215 is the panel top 5400
    // plus its height 1815, and 9905 is the answer line's 9530 + 375.
    v.art = areas(15345, 3645, 5400, 7215, 8280, 9905);
    return v;
}

// Here `lblrefresh` is the name of the print button, whereas on additionform that name belongs to
// the repaint spot and the print button is `lblprint`. solutionColumns is 4 * 3 + 1 = 13.
AddSubVariant madditionformVariant() {
    AddSubVariant v;
    v.op = Op::Add;
    v.level = Level::M;
    v.design = {.name = "madditionform", .title = "3-DIGIT NUMBERS ADDITION", .helpTitle = "3-DIGIT NUMBERS ADDITION",
                .accent = 1, .newProblemButton = "lblmedium", .printPanelButton = "lblrefresh",
                .instructionName = "Label6", .instructionText = kAddInstruction,
                .problemLine = {600, 3645, 13455, 375}, .questionPicture = {8520, 3640, 375, 375},
                .answerLine = {600, 9530, 13455, 375}, .myProblemButton = {5780, 2460, 1695, 495},
                .myProblemPicture = "/images/myprobadd.gif", .solutionBox = "Picture1",
                .solutionBoxPlace = {7400, 2490, 1400, 400}, .solutionColumns = 13,
                .myProblem = myProblem({5880, 5280, 3060, 1880}, 1080, 3, "Label4", "+", 720),
                .caption = "3-DIGIT NUMBERS ADDITION"};
    const Rows rows{5400, 5760, 6120, 6480, 6600};
    // The first three panels share one set of rows. The last has its own: the carries stand 120
    // higher and everything from the top number down 75 higher, so a change to `rows` does not
    // reach it.
    v.steps = {.first = {1200, 5160, 1335, 2055},
               .firstRows = rows,
               .panels = {{{4320, 5160, 1575, 2055}, {4680, 5040, 5400}, rows},
                          {{7680, 5160, 1815, 2055}, {8280, 8640, 9000}, rows},
                          {{11280, 5160, 1935, 2055}, {11940, 12360, 12720}, {5280, 5685, 6045, 6405, 6525}}},
               .captions = {{"lblapply1", "Apply the condition"},
                            {"lblapply2", "Apply the condition"},
                            {"lblapply3", "Apply the condition"}}};
    v.explanation = {.label = "Label8", .place = {720, 8280, 13575, 960}, .text = kAdditionCondition};
    v.art = areas(15345, 3645, 5160, 7215, 8280, 9905);
    return v;
}

// The picture at the problem line stands 240 further right for each added digit: 8280, 8520 and
// here 8760. The subtraction screens step the same way. solutionColumns is 4 * 4 + 1 = 17.
AddSubVariant hadditionformVariant() {
    AddSubVariant v;
    v.op = Op::Add;
    v.level = Level::H;
    v.design = {.name = "hadditionform", .title = "4-DIGIT NUMBERS ADDITION", .helpTitle = "4-DIGIT NUMBERS ADDITION",
                .accent = 2, .newProblemButton = "lblhard", .printPanelButton = "lblrefresh",
                .printPanelPlace = {13920, 2400, 495, 615}, .instructionName = "Label8",
                .instructionText = kAddInstruction, .problemLine = {600, 3645, 13455, 375},
                .questionPicture = {8760, 3640, 375, 375}, .answerLine = {600, 9530, 13455, 375},
                .myProblemButton = {5780, 2460, 1695, 495}, .myProblemPicture = "/images/myprobadd.gif",
                .solutionBox = "Picture1", .solutionBoxPlace = {7400, 2490, 1400, 400},
                .solutionPrintCue = false, .solutionColumns = 17,
                .myProblem = myProblem({5880, 5055, 3060, 1880}, 960, 4, "Label6", "+", 600),
                .caption = "HOW TO DO ADDITION-H"};
    // Set after the initialiser because myProblem() builds only the parts common to all screens.
    // The place counts from the corner of the entry panel.
    v.design.myProblem.hide = {2640, 0, 495, 420};
    const Rows rows{5520, 5880, 6240, 6600, 6720};
    // Five panels have to share the width. A gap of 1185 stays in front of each working panel for
    // its caption: the first ends at 600 + 1215 = 1815 and the next begins at 3000. Widening a
    // panel takes that room from the caption after it.
    v.steps = {.first = {600, 5280, 1215, 2055},
               .firstRows = rows,
               .panels = {{{3000, 5280, 1815, 2055}, {3360, 3720, 4080, 4440}, rows},
                          {{6000, 5280, 1815, 2055}, {6360, 6720, 7080, 7440}, rows},
                          {{9000, 5280, 1815, 2055}, {9360, 9720, 10080, 10440}, rows},
                          {{12000, 5280, 2055, 2055}, {12525, 12960, 13320, 13680}, rows}},
               .captions = {{"lblapply1", "Apply the condition"},
                            {"lblapply2", "Apply the condition"},
                            {"lblapply3", "Apply the condition"},
                            {"lblapply4", "Apply the condition"}}};
    v.explanation = {.label = "Label19", .place = {720, 8280, 13575, 960}, .text = kAdditionCondition};
    v.art = areas(15345, 3645, 5280, 7335, 8280, 9905);
    return v;
}

// The narrower width of 14670 is stated twice, in the design and in the call of areas(), and both
// must agree or the frames no longer fit the screen. solutionColumns is 5 * 2 + 2 = 12: two whole
// numbers, four rows of two digits and two strike marks.
AddSubVariant subtractfrmVariant() {
    AddSubVariant v;
    v.op = Op::Sub;
    v.level = Level::E;
    v.design = {.name = "subtractfrm", .title = "2-DIGIT NUMBERS SUBTRACTION", .helpTitle = "HOW TO DO SUBTRACTION-E",
                .width = 14670, .accent = 3, .newProblemButton = "lbleasy", .printPanelButton = "lblrefresh",
                .instructionName = "Label8", .instructionText = kSubInstruction,
                .problemLine = {600, 3480, 13455, 375}, .questionPicture = {8280, 3480, 375, 375},
                .answerLine = {600, 9480, 13455, 375}, .myProblemButton = {5750, 2460, 1695, 495},
                .myProblemPicture = "/images/myprobsub.gif", .solutionBox = "Picture1",
                .solutionBoxPlace = {7400, 2500, 1400, 400}, .solutionColumns = 12,
                .myProblem = myProblem({6000, 5040, 3060, 1880}, 1320, 2, "Label4", "-", 960),
                .caption = "HOW TO DO SUBTRACTION-E"};
    v.design.silentMinimize = true;
    // Evenly spaced rows: the digits of the two numbers must not touch.
    const Rows rows{5220, 5580, 5940, 6300, 6420};
    v.steps = {.first = {3840, 5040, 1335, 1815},
               .firstRows = rows,
               .panels = {{{6960, 5040, 1695, 1815}, {7680, 8070}, rows},
                          {{10440, 5040, 1695, 1815}, {11100, 11520}, rows}},
               .captions = {{"et1", "Apply the condition"}, {"et2", "Get the Result"}}};
    // No text is given because the solver writes the explanation of a subtraction. Without a box
    // the label stands directly on the screen, so its place is in screen coordinates.
    v.explanation = {.label = "lblecondition", .place = {600, 7680, 13335, 1335}, .colour = 4194304};
    v.art = areas(14670, 3480, 5040, 6855, 7680, 9855);
    return v;
}

// solutionColumns is 5 * 3 + 2 = 17, the same count as for the 4-digit addition but with a
// different meaning of the columns, so the number alone does not tell the sheet.
AddSubVariant msubtractfrmVariant() {
    AddSubVariant v;
    v.op = Op::Sub;
    v.level = Level::M;
    v.design = {.name = "msubtractfrm", .title = "3-DIGIT NUMBERS SUBTRACTION",
                .helpTitle = "3-DIGIT NUMBERS SUBTRACTION", .accent = 4, .newProblemButton = "lblmedium",
                .newProblemPlace = {13440, 2520, 375, 495}, .printPanelButton = "lblrefresh",
                .printPanelPlace = {13920, 2520, 375, 495}, .instructionName = "Label8",
                .instructionText = kSubInstruction, .problemLine = {600, 3480, 13455, 375},
                .questionPicture = {8520, 3480, 375, 375}, .answerLine = {600, 9480, 13455, 375},
                .myProblemButton = {5780, 2460, 1695, 495}, .myProblemPicture = "/images/myprobsub.gif",
                .solutionBox = "Picture2", .solutionBoxPlace = {7400, 2500, 1400, 400}, .helpTop = 0,
                .minimizeTop = 0, .closeTop = 0, .solutionColumns = 17,
                .myProblem = myProblem({5880, 5040, 3060, 1875}, 1080, 3, "Label4", "-", 720),
                .caption = "HOW TO SUBTRACTION-M"};
    v.design.silentMinimize = true;
    v.design.myProblem.hide = {2640, 120, 255, 300};
    // The two rows of entry boxes start 440 apart, at 520 and 960. A height of 330 ends the upper
    // row at 850 and leaves 110 between them.
    v.design.myProblem.boxHeight = 330;
    const Rows rows{5160, 5520, 5880, 6240, 6360};
    v.steps = {.first = {1800, 5040, 1335, 1815},
               .firstRows = rows,
               .panels = {{{4440, 5040, 1815, 1815}, {4920, 5250, 5640}, rows},
                          {{7560, 5040, 1815, 1815}, {8085, 8475, 8865}, rows},
                          {{10920, 5040, 1815, 1815}, {11445, 11835, 12225}, rows}},
               .captions = {{"mt1", "Apply the condition : 1"},
                            {"mt2", "Apply the condition"},
                            {"mt3", "Get the Result"}}};
    // With a box, the label's place counts from the box's corner. The label ends at 120 + 3855 =
    // 3975 while the box is only 1455 high, so 2520 of it lies below the edge until it is
    // scrolled. The bar stands just right of the box, which ends at 525 + 13250 = 13775.
    v.explanation = {.label = "lblmcondition", .place = {120, 120, 12855, 3855}, .colour = 4194304,
                     .box = "Picture1", .boxPlace = {525, 7560, 13250, 1455},
                     .scrollPlace = {13810, 7530, 300, 1580}};
    v.art = areas(15345, 3480, 5040, 6855, 7560, 9855);
    return v;
}

// Follows the pattern of the 3-digit screen with a fourth panel; solutionColumns is 5 * 4 + 2 =
// 22. The last caption announces the result, the others a condition to apply.
AddSubVariant hsubtractfrmVariant() {
    AddSubVariant v;
    v.op = Op::Sub;
    v.level = Level::H;
    v.design = {.name = "hsubtractfrm", .title = "4-DIGIT NUMBERS SUBTRACTION",
                .helpTitle = "4-DIGIT NUMBERS SUBTRACTION", .accent = 5, .newProblemButton = "lblhard",
                .printPanelButton = "lblrefresh", .printPanelPlace = {13920, 2400, 495, 615},
                .instructionName = "Label8", .instructionText = kSubInstruction,
                .problemLine = {600, 3480, 13455, 375}, .questionPicture = {8760, 3480, 375, 375},
                .answerLine = {600, 9480, 13455, 375}, .myProblemButton = {5780, 2460, 1695, 495},
                .myProblemPicture = "/images/myprobsub.gif", .solutionBox = "Picture2",
                .solutionBoxPlace = {7400, 2500, 1400, 400}, .helpTop = 0, .solutionColumns = 22,
                .myProblem = myProblem({5880, 4920, 3060, 1880}, 1080, 4, "Label4", "-", 720),
                .caption = "HOW TO DO SUBTRACTION-H"};
    v.design.silentMinimize = true;
    v.design.myProblem.hide = {2640, 0, 615, 420};
    v.design.myProblem.boxHeight = 330;
    const Rows rows{5040, 5400, 5760, 6120, 6240};
    v.steps = {.first = {600, 4920, 1215, 1815},
               .firstRows = rows,
               .panels = {{{3000, 4920, 1935, 1815}, {3375, 3735, 4035, 4455}, rows},
                          {{6120, 4920, 1815, 1815}, {6480, 6795, 7170, 7560}, rows},
                          {{9120, 4920, 1815, 1815}, {9465, 9855, 10230, 10605}, rows},
                          {{12000, 4920, 2055, 1815}, {12465, 12840, 13230, 13605}, rows}},
               .captions = {{"ht1", "Apply the condition"},
                            {"ht2", "Apply the condition"},
                            {"ht3", "Apply the condition"},
                            {"ht4", "Get the Result"}}};
    // The label is 240 higher than on the 3-digit screen in a box of the same height, so 120 +
    // 4095 - 1455 = 2760 of it has to be reached by scrolling.
    v.explanation = {.label = "lblhcondition", .place = {120, 120, 12915, 4095}, .colour = 4194304,
                     .box = "Picture1", .boxPlace = {525, 7560, 13250, 1455},
                     .scrollPlace = {13800, 7530, 300, 1580}};
    v.art = areas(15345, 3480, 4920, 6735, 7560, 9855);
    return v;
}

} // namespace

// The table is built on the first call and then lives until the program ends. That matters because
// AddSubScreen keeps the reference it is given instead of a copy. Being local to the function, the
// table is also ready when another static initialiser calls in first.
const AddSubVariant& variant(const QString& screenName) {
    static const QHash<QString, AddSubVariant> table = {
        {"additionform", additionformVariant()}, {"madditionform", madditionformVariant()},
        {"hadditionform", hadditionformVariant()}, {"subtractfrm", subtractfrmVariant()},
        {"msubtractfrm", msubtractfrmVariant()},   {"hsubtractfrm", hsubtractfrmVariant()},
    };
    // An unknown name yields this default variant, with an empty design, addition and level E, and
    // no error. The keys above must therefore match kScreens letter for letter.
    static const AddSubVariant none;
    auto it = table.constFind(screenName);
    return it == table.constEnd() ? none : *it;
}

// The six screens, named as the menus open them, and their designs.
namespace {
// The index into this list serves as template argument below, since a string literal cannot be
// one. A name added here is registered without further change, but needs its entry in the table of
// variant().
constexpr const char* kScreens[] = {"additionform", "madditionform", "hadditionform",
                                    "subtractfrm",  "msubtractfrm",  "hsubtractfrm"};
// One instance per screen, so that a plain function without arguments can stand for each design
// when it is handed to recordDesign.
template <int I>
const facility::Design& designOfScreen() {
    return worked::facilityDesignOf(variant(kScreens[I]).design);
}
template <int... I>
bool registerScreens(std::integer_sequence<int, I...>) {
    // The fold runs through the indices from left to right and stops at the first false, so a
    // failed registration also keeps the screens after it from being registered. The lambda
    // captures nothing and looks its variant up only when a screen is created.
    return ((ScreenRegistry::add(kScreens[I], [] { return new AddSubScreen(variant(kScreens[I])); }) &&
             facility::recordDesign(kScreens[I], designOfScreen<I>)) &&
            ...);
}
} // namespace
// The initialiser does the work: it runs the registration during static initialisation. The
// sequence 0 to 5 comes from the size of kScreens.
static const bool registered = registerScreens(std::make_integer_sequence<int, std::size(kScreens)>{});

} // namespace sb::addsub
