// The three long multiplication screens: multiplyfrm (2 by 1 digits),
// mmultiplyfrm (2 by 2) and hmultiplyfrm (3 by 3).
#include "facilities/muldiv/draws.h"
#include "facilities/muldiv/longmul.h"
#include "facilities/muldiv/muldivscreen.h"
#include "facilities/muldiv/myproblem.h"
#include "platform/palette.h"
#include "shell/modulestate.h"

namespace sb::muldiv {

namespace {

using worked::boxRow;
using worked::Place;

const char* const kMulInstruction = "Click the Refresh Button to see different multiplication problems. Click the "
                                    "My Problem Button to solve your own multiplication problem.";
using palette::kDarkBlue;
constexpr std::int64_t kYellow = palette::kLightYellow;
constexpr std::int64_t kGreenCell = palette::kLightGreen;
using palette::kWhite;

// A box with a white fill, which sets each step of the working off from the area behind it.
ControlSpec panelBox(const char* name, int left, int top, int width, int height) {
    ControlSpec s = box(name, left, top, width, height);
    s.fill = kWhite;
    return s;
}

// Describes the entry panel in which the user types a problem of their own. Each digit has its own
// box, and the parameters give the digit count and first position of either row, since the screens
// differ in the length of their numbers.
worked::MyProblemDesign mulProblem(Place panel, int digitsTop, int digitsBottom, int firstTop, int firstBottom,
                                   const char* sign, int signLeft, int signTop) {
    worked::MyProblemDesign m;
    m.panel = panel;
    // The stems "txttnum" for the upper row and "txtbnum" for the lower are the ones the
    // solveMyProblem methods pass to boxTexts, so they have to change together.
    m.boxes = boxRow("txttnum", digitsTop, firstTop, 520);
    const auto bottom = boxRow("txtbnum", digitsBottom, firstBottom, 960);
    m.boxes.insert(m.boxes.end(), bottom.begin(), bottom.end());
    m.signName = sign;
    m.sign = "x";
    m.signLeft = signLeft;
    m.signTop = signTop;
    m.hide = {2640, 0, 495, 420};
    return m;
}

// The framed areas of the background: problem line, step panels, explanation and answer.
std::vector<ArtItem> areas(int problemTop, int stepsTop, int stepsBottom, int explanationTop, int answerBottom) {
    // Leaves 360 free on either side. The vertical values passed in are those of the contents, and
    // each panel adds its own margin: for the first screen, steps from 4680 to 7095 give a panel
    // from 4500 to 7275.
    const int w = kVisibleWidth - 720;
    return {
        {.kind = ArtKind::Panel, .left = 360, .top = problemTop - 150, .width = w, .height = 675},
        {.kind = ArtKind::Panel, .left = 360, .top = stepsTop - 180, .width = w, .height = stepsBottom - stepsTop + 360},
        {.kind = ArtKind::Panel, .left = 360, .top = explanationTop - 120, .width = w,
         .height = answerBottom - explanationTop + 240},
    };
}

// Sets what the three screens share. The callers overwrite single members afterwards, so a value
// changed here reaches only the screens that do not set it themselves.
worked::WorkedScreenDesign baseDesign(const char* name, const char* title, const char* newButton, int solutionColumns) {
    worked::WorkedScreenDesign d;
    d.name = name;
    d.title = title;
    d.helpTitle = title;
    d.newProblemButton = newButton;
    d.newProblemPlace = {13320, 2400, 495, 615};
    d.printPanelButton = "lblrefresh";
    d.printPanelPlace = {13800, 2400, 495, 615};
    d.instructionName = "Label8";
    d.instructionText = kMulInstruction;
    d.problemLine = {600, 3480, 13455, 375};
    d.questionPicture = {8280, 3480, 375, 375};
    d.answerLine = {600, 9480, 13455, 375};
    d.myProblemButton = {5820, 2460, 1695, 495};
    d.myProblemPicture = "/images/myprobmul.gif";
    d.solutionBox = "Picture2";
    d.solutionBoxPlace = {7440, 2500, 1400, 400};
    d.exerciseColumns = 10;
    // The callers pass 8, 23 and 42, the same counts of fields that the multiplication solution
    // sheets bind. A solution row of another length would no longer match those sheets.
    d.solutionColumns = solutionColumns;
    return d;
}

// ------------------------------------------------------------ multiplyfrm

worked::WorkedScreenDesign easyDesign() {
    worked::WorkedScreenDesign d = baseDesign("multiplyfrm", "2X1-DIGIT NUMBERS MULTIPLICATION", "lbleasy", 8);
    d.accent = 0;
    d.caption = "HOW TO DO MULTIPLICATION-E";
    // Picture1 is free for this use here, because the explanation is a plain label. On the other
    // two screens that name belongs to the box around the explanation, so they keep Picture2.
    d.solutionBox = "Picture1";
    d.solutionPrintCue = false;
    d.helpTop = 0;
    // Two digit boxes above and one below. The lower row starts at 1560 instead of 1200, which
    // moves its single box towards the units column.
    d.myProblem = mulProblem({5880, 5040, 3060, 1880}, 2, 1, 1200, 1560, "Label4", 1270, 945);
    return d;
}

// Lays out three panels from left to right: the problem, the units step and the tens step. The
// cells have empty captions until work() fills them. Label ea3 is 510 wide and right-aligned
// instead of a single cell, which leaves room for two digits: in 99 x 9 the tens step gives 9 x 9
// + 8 = 89.
std::vector<ControlSpec> easySteps() {
    const ControlFont number{"Verdana", 12, true};
    auto cell = [](const char* n, int l, int t) { return digitCell(n, l, t, "", 375, 330, 12); };
    return {
        // Panel 1: the problem.
        panelBox("Shape1", 3240, 4920, 1335, 2055),
        textLabel("lblen1", 3720, 5280, 495, 330, "", number, kNone, AlignRight),
        textLabel("Label5", 3360, 5640, 300, 330, "X", number),
        textLabel("lblen2", 3720, 5640, 495, 330, "", number, kNone, AlignRight),
        line("Line1", 3480, 6000, 4320, 6000),
        {.kind = Kind::Image, .name = "Image1", .left = 3780, .top = 6180, .width = 375, .height = 375,
         .picture = "/que1.gif"},
        textLabel("et1", 4620, 5580, 1695, 495, "Follow the instruction", {"Verdana", 8.25, true}, kDarkBlue),
        // Panel 2: the units digit.
        panelBox("Shape2", 6360, 4680, 1695, 2415),
        cell("etop1", 6960, 4920),
        cell("etn1", 6960, 5340),
        cell("etn2", 7440, 5340),
        textLabel("Label6", 6720, 6060, 300, 330, "X", number),
        cell("ebn2", 7440, 6060),
        line("Line3", 7590, 5700, 7590, 6060, "", 0x2E8B57),
        line("Line2", 6840, 6540, 7920, 6540),
        cell("ea1", 7440, 6660),
        textLabel("et2", 8100, 5580, 1695, 495, "Get the Result", {"Verdana", 8.25, true}, kDarkBlue),
        // Panel 3: the tens digit, with the carry.
        panelBox("Shape3", 9840, 4680, 1695, 2415),
        cell("etop2", 10500, 4920),
        cell("etn3", 10500, 5340),
        cell("etn4", 11040, 5340),
        textLabel("Label7", 10260, 6060, 300, 330, "X", number),
        cell("ebn4", 11040, 6060),
        line("Line5", 10770, 5640, 11100, 6060, "", 0x2E8B57),
        line("Line4", 10320, 6540, 11400, 6540),
        textLabel("ea3", 10440, 6660, 510, 330, "", number, kNone, AlignRight),
        cell("ea2", 11040, 6660),
        {.kind = Kind::Label, .name = "lblecondition", .left = 600, .top = 7560, .width = 13335, .height = 1800,
         .font = {"Verdana", 8.25}, .fore = kDarkBlue, .back = kWhite},
    };
}

// The 2 by 1 screen. The problem lives in the captions of lblen1 and lblen2; drawing a problem and
// entering one both write there and then call work(), so there is a single path to the worked
// steps.
class multiplyfrm : public MulDivScreen {
public:
    // The area figures repeat the vertical extent of the controls in easySteps, such as 4680 to
    // 7095 for the step panels, and have to be adjusted when those move.
    multiplyfrm() : MulDivScreen(Topic::Mul2x1, easyDesign(), easySteps(), areas(3480, 4680, 7095, 7560, 9855)) {}

protected:
    // Reads its operands back from the screen, so both captions must be set before it is called.
    void work() { apply(workEasyMultiplication(ctl("lblen1").caption(), ctl("lblen2").caption())); }
    void generateProblem() override {
        const Operands o = drawEasyMultiplication(programDraws(), ShuffledList);
        ctl("lblen1").setCaption(o.first);
        ctl("lblen2").setCaption(o.second);
        work();
    }
    void solveMyProblem() override {
        // A refused entry ends the method before anything is changed: the panel stays open and the
        // problem on display remains.
        if (refuse(checkMultiplicationEntry(boxTexts()))) return;
        hideRule();
        // Joins the digit boxes in order, so "4" and "7" become "47".
        ctl("lblen1").setCaption(boxTexts("txttnum").join(""));
        ctl("lblen2").setCaption(boxTexts("txtbnum").join(""));
        ctl("picproblem").setVisible(false);
        M().problemsource = 1;
        work();
        // Comes after work() because the row is made from the screen itself, which has to show the
        // new problem's steps by then.
        addSolutionRow(easyMultiplicationRow(*this));
    }
};

// ------------------------------------------------------------ mmultiplyfrm

worked::WorkedScreenDesign mediumDesign() {
    worked::WorkedScreenDesign d = baseDesign("mmultiplyfrm", "2X2-DIGIT NUMBERS MULTIPLICATION", "lblmedium", 23);
    d.accent = 1;
    d.caption = "HOW TO DO MULTIPLICATION-M";
    // Replaces the shared name Label8 of the instruction; the text stays the one set in
    // baseDesign.
    d.instructionName = "lbtip";
    d.myProblemButton = {5800, 2460, 1695, 495};
    d.myProblem = mulProblem({5760, 5160, 3060, 1880}, 2, 2, 1320, 1320, "Label7", 960, 720);
    return d;
}

std::vector<ControlSpec> mediumSteps() {
    std::vector<ControlSpec> c;
    // Appends one digit cell. The boxed cells with no background mark the digits active in a step,
    // such as the pair being multiplied and the digits just found; cells left plain are there for
    // context.
    auto cell = [&c](const char* n, int l, int t, bool boxed = false, std::int64_t back = kNone) {
        ControlSpec s = digitCell(n, l, t);
        s.boxed = boxed;
        s.back = back;
        c.push_back(s);
    };
    auto times = [&c](const char* n, int l, int t) {
        c.push_back(textLabel(n, l, t, 300, 300, "X", {"Verdana", 9.75, true}));
    };
    const ControlFont number{"Verdana", 9.75, true};
    c.push_back(panelBox("Shape1", 1680, 5160, 975, 1695));
    c.push_back(textLabel("lblmn1", 2040, 5640, 375, 255, "", number, kNone, AlignRight));
    times("Label15", 1800, 6000);
    c.push_back(textLabel("lblmn2", 2040, 6000, 375, 255, "", number, kNone, AlignRight));

    // Step 1: top units x bottom units.
    c.push_back(panelBox("Shape2", 3120, 4920, 1335, 2175));
    // The cell above the tens column is where the carry out of the units step appears: 7 x 3 = 21
    // leaves 1 below and carries 2.
    cell("mtop1", 3570, 5040, true);
    cell("mtn1", 3570, 5520);
    cell("mtn2", 3960, 5520, true);
    times("Label18", 3240, 6120);
    cell("mbn1", 3570, 6120);
    cell("mbn2", 3960, 6120, true);
    // The green line joins the two digits being multiplied. It is upright here because both are
    // units, and slanted in the two steps that cross from tens to units.
    c.push_back(line("Line13", 4095, 6120, 4095, 5820, "", 0x2E8B57));
    c.push_back(line("Line25", 3240, 6525, 4335, 6525));
    cell("ma1", 3960, 6660, true);

    // Step 2: top tens x bottom units.
    c.push_back(panelBox("Shape3", 4920, 4920, 1335, 2175));
    // The upper tens digit mtn3 and the lower units digit mbn4 are boxed as the active pair.
    cell("mtop2", 5370, 5040, true);
    cell("mtn3", 5370, 5520, true);
    cell("mtn4", 5760, 5520);
    times("Label2", 5040, 6120);
    cell("mbn3", 5370, 6120);
    cell("mbn4", 5760, 6120, true);
    c.push_back(line("Line15", 5880, 6120, 5580, 5820, "", 0x2E8B57));
    c.push_back(line("Line1", 5040, 6525, 6135, 6525));
    // Result cells are numbered from right to left across the steps. Cells ma4 and ma3 are boxed
    // as new, while ma2 stands in the units column and is left plain.
    cell("ma4", 5040, 6660, true);
    cell("ma3", 5400, 6660, true);
    cell("ma2", 5760, 6660);

    // Step 3: top units x bottom tens, one place to the left.
    c.push_back(panelBox("Shape4", 6720, 4680, 1335, 2775));
    cell("mtop3", 7170, 4800, true);
    cell("mtn5", 7170, 5280);
    cell("mtn6", 7560, 5280, true);
    times("Label22", 6840, 5880);
    cell("mbn5", 7170, 5880, true);
    cell("mbn6", 7560, 5880);
    c.push_back(line("Line16", 7320, 5880, 7680, 5580, "", 0x2E8B57));
    c.push_back(line("Line2", 6840, 6285, 7935, 6285));
    cell("ma7", 6840, 6420);
    cell("ma6", 7200, 6420);
    cell("ma5", 7560, 6420);
    // The yellow cell ma8 is in the units column, the place a product of tens leaves free, so the
    // first digit goes one place to the left in ma9. In 47 x 23 this is 7 x 2 = 14, with the 4
    // under the tens.
    cell("ma9", 7200, 6915, true);
    cell("ma8", 7560, 6915, true, kYellow);

    // Step 4: top tens x bottom tens.
    c.push_back(panelBox("Shape5", 8520, 4560, 1695, 3015));
    cell("mtop4", 9330, 4920, true);
    cell("mtn7", 9330, 5400, true);
    cell("mtn8", 9720, 5400);
    times("Label29", 8640, 6000);
    cell("mbn7", 9330, 6000, true);
    cell("mbn8", 9720, 6000);
    c.push_back(line("Line17", 9480, 6000, 9480, 5700, "", 0x2E8B57));
    c.push_back(line("Line9", 8640, 6405, 10095, 6405));
    cell("ma12", 9000, 6540);
    cell("ma11", 9360, 6540);
    cell("ma10", 9720, 6540);
    // Completes the second partial product: ma16 and ma15 are the new digits, ma14 stands where
    // step 3 had ma9, and the yellow ma13 keeps the units place.
    cell("ma16", 8640, 7035, true);
    cell("ma15", 9000, 7035, true);
    cell("ma14", 9360, 7035);
    cell("ma13", 9720, 7035, true, kYellow);

    // Sum panel.
    c.push_back(panelBox("Shape6", 10680, 4560, 2055, 3015));
    cell("mtn9", 11730, 4680);
    cell("mtn10", 12120, 4680);
    times("Label44", 10920, 5280);
    cell("mbn9", 11730, 5280);
    cell("mbn10", 12120, 5280);
    c.push_back(line("Line7", 10800, 5685, 12615, 5685));
    // The addition carries stand above the three left columns only, since nothing can be carried
    // into the units.
    cell("matop3", 11040, 5820, true);
    cell("matop2", 11400, 5820, true);
    cell("matop1", 11760, 5820, true);
    cell("ma20", 11040, 6195);
    cell("ma19", 11400, 6195);
    cell("ma18", 11760, 6195);
    cell("ma17", 12120, 6195);
    c.push_back(textLabel("Label26", 10800, 6720, 240, 300, "+", {"Verdana", 11.25, true}));
    // The cell numbers jump from ma24 to ma21 in this row, so the names cannot be produced by
    // counting down.
    cell("ma26", 11040, 6705);
    cell("ma25", 11400, 6705);
    cell("ma24", 11760, 6705);
    cell("ma21", 12120, 6705, true, kYellow);
    c.push_back(line("Line11", 10800, 7110, 12615, 7110));
    // The sum, numbered from the units on the right: mbottom1 is the last digit and mbottom4 the
    // thousands.
    cell("mbottom4", 11040, 7200);
    cell("mbottom3", 11400, 7200);
    cell("mbottom2", 11760, 7215);
    cell("mbottom1", 12120, 7215);

    // Each bar begins 15 inside the right edge of the panel before it: the first panel ends at
    // 1680 + 975 = 2655 and its bar starts at 2640.
    for (const auto& [name, left] : {std::pair{"Label36", 2640}, {"Label1", 4440}, {"Label3", 6240},
                                     {"Label4", 8040}, {"Label6", 10200}})
        c.push_back(bar(name, left, 6000));

    // Acts as a window on the explanation. It is 1070 high while the label inside it is 3000, so
    // only part of the text shows at a time and the scroll bar brings up the rest.
    c.push_back({.kind = Kind::PictureBox, .name = "Picture1", .left = 510, .top = 7950, .width = 13250,
                 .height = 1070, .back = kWhite});
    // Inside its box with the same margin on both sides, so no line is cut.
    c.push_back({.kind = Kind::Label, .name = "lblecondition", .left = 120, .top = 120, .width = 13250 - 2 * 120,
                 .height = 3000, .font = {"Verdana", 8.25}, .fore = kDarkBlue, .back = kWhite,
                 .parent = "Picture1"});
    c.push_back({.kind = Kind::VScroll, .name = "VScroll1", .left = 13800, .top = 7920, .width = 300,
                 .height = 1170, .min = 0, .max = 100});
    return c;
}

// The 2 by 2 screen. It follows the same path as the 2 by 1 screen and adds a scrolling
// explanation and the clearing of unused carries.
class mmultiplyfrm : public MulDivScreen {
public:
    mmultiplyfrm()
        : MulDivScreen(Topic::Mul2x2, mediumDesign(), mediumSteps(), areas(3480, 4560, 7575, 7950, 9855)) {}
    void bind() override {
        // The base class binds first; the scroll bar is attached afterwards, by the two names
        // given in mediumSteps.
        MulDivScreen::bind();
        attachExplanationScroll("lblecondition", "VScroll1");
    }

protected:
    void work() { apply(workMediumMultiplication(ctl("lblmn1").caption(), ctl("lblmn2").caption())); }
    void generateProblem() override {
        const Operands o = drawMediumMultiplication(programDraws(), ShuffledList);
        ctl("lblmn1").setCaption(o.first);
        ctl("lblmn2").setCaption(o.second);
        work();
    }
    void solveMyProblem() override {
        if (refuse(checkMultiplicationEntry(boxTexts()))) return;
        hideRule();
        ctl("lblmn1").setCaption(boxTexts("txttnum").join(""));
        ctl("lblmn2").setCaption(boxTexts("txtbnum").join(""));
        ctl("picproblem").setVisible(false);
        M().problemsource = 1;
        work();
        // The row is built before the loop below empties hidden carries, so it is made from the
        // screen just as work() left it.
        addSolutionRow(mediumMultiplicationRow(*this));
        // A hidden addition carry is emptied as well.
        for (const char* carry : {"matop1", "matop2", "matop3"})
            if (!ctl(carry).visible()) ctl(carry).setCaption("");
    }
};

// ------------------------------------------------------------ hmultiplyfrm

worked::WorkedScreenDesign hardDesign() {
    worked::WorkedScreenDesign d = baseDesign("hmultiplyfrm", "3X3-DIGIT NUMBERS MULTIPLICATION", "lblhard", 42);
    d.accent = 2;
    d.caption = "HOW TO DO MULTIPLICATION-H";
    d.helpTop = 0;
    // This screen's problem and answer lines start 120 further right than the shared 600, and the
    // question picture moves by 240.
    d.problemLine = {720, 3480, 13455, 375};
    d.questionPicture = {8520, 3480, 375, 375};
    d.answerLine = {720, 9480, 13455, 375};
    // Three digit boxes in both rows, which is why they start further left than on the other
    // screens.
    d.myProblem = mulProblem({5880, 5160, 3060, 1880}, 3, 3, 1080, 1080, "Label4", 720, 760);
    return d;
}

std::vector<ControlSpec> hardSteps() {
    std::vector<ControlSpec> c;
    // Takes a QString because the row helper builds names from a stem and a number; nm turns it
    // into the form digitCell expects.
    auto cell = [&c](const QString& n, int l, int t, bool boxed = false, std::int64_t back = kNone) {
        ControlSpec s = digitCell(nm(n), l, t);
        s.boxed = boxed;
        s.back = back;
        c.push_back(s);
    };
    auto times = [&c](const char* n, int l, int t) {
        c.push_back(textLabel(n, l, t, 300, 300, "X", {"Verdana", 9.75, true}));
    };
    // Places cells from left to right while counting the number down, so the lowest number is on
    // the right. For example, row("hf", 4, ...) with four lefts puts hf4 at 2760 and hf1 at 3960,
    // the units.
    auto row = [&cell](const char* stem, int from, std::initializer_list<int> lefts, int top, bool boxed,
                       std::int64_t back) {
        int i = from;
        for (int l : lefts) cell(stem + QString::number(i--), l, top, boxed, back);
    };
    const ControlFont number{"Verdana", 9.75, true};
    const std::int64_t green = 0x2E8B57;

    c.push_back(panelBox("Shape1", 1200, 5400, 975, 1575));
    c.push_back(textLabel("hn1", 1560, 5880, 495, 255, "", number, kNone, AlignRight));
    times("Label35", 1320, 6240);
    c.push_back(textLabel("hn2", 1560, 6240, 495, 255, "", number, kNone, AlignRight));

    // Step 1: by the bottom units.
    c.push_back(panelBox("Shape2", 2640, 5040, 1815, 2295));
    // Carries appear above the hundreds and tens only, because the units product is the first one
    // and has nothing carried into it.
    cell("htop2", 3165, 5160, true);
    cell("htop1", 3600, 5160, true);
    cell("htn1", 3165, 5640, true);
    cell("htn2", 3570, 5640, true);
    cell("htn3", 3960, 5640, true);
    times("Label40", 2760, 6360);
    cell("hbn1", 3165, 6360);
    cell("hbn2", 3570, 6360);
    cell("hbn3", 3960, 6360, true);
    // Three lines fan out from the lower units digit, one to each upper digit, as this panel shows
    // all three products of the step at once.
    c.push_back(line("Line10", 4110, 6360, 4110, 5940, "", green));
    c.push_back(line("Line12", 4080, 6360, 3720, 5940, "", green));
    c.push_back(line("Line18", 4080, 6360, 3315, 5940, "", green));
    c.push_back(line("Line19", 2760, 6765, 4335, 6765));
    // Four cells are enough for a three-digit number times one digit: the largest case is 999 x 9
    // = 8991.
    row("hf", 4, {2760, 3165, 3570, 3960}, 6900, true, kYellow);

    // Step 2: by the bottom tens.
    c.push_back(panelBox("Shape3", 4920, 4680, 2175, 3015));
    cell("htop4", 5835, 4800, true);
    cell("htop3", 6240, 4800, true);
    cell("htn4", 5835, 5280, true);
    cell("htn5", 6240, 5280, true);
    cell("htn6", 6630, 5280, true);
    times("Label13", 5190, 6000);
    cell("hbn4", 5835, 6000);
    cell("hbn5", 6270, 6000, true);
    cell("hbn6", 6630, 6000);
    c.push_back(line("Line5", 6420, 6000, 6390, 5580, "", green));
    c.push_back(line("Line21", 6390, 6000, 5985, 5580, "", green));
    c.push_back(line("Line3", 6420, 6000, 6780, 5580, "", green));
    c.push_back(line("Line22", 5040, 6405, 6975, 6405));
    // Shows the first partial product again under new numbers, plain, so that the row below can be
    // placed against it.
    row("hf", 8, {5445, 5835, 6240, 6630}, 6540, false, kNone);
    // One cell more than the row above, as the product is by tens: 999 x 90 = 89910 has five
    // digits. Cell hm1 stands in the units column.
    row("hm", 5, {5040, 5445, 5835, 6240, 6630}, 7080, true, kYellow);

    // Step 3: by the bottom hundreds.
    c.push_back(panelBox("Shape4", 7560, 4440, 2655, 3495));
    cell("htop6", 8850, 4560, true);
    cell("htop5", 9255, 4560, true);
    cell("htn7", 8850, 5040, true);
    cell("htn8", 9255, 5040, true);
    cell("htn9", 9645, 5040, true);
    times("Label54", 7965, 5760);
    cell("hbn7", 8850, 5760, true);
    cell("hbn8", 9255, 5760);
    cell("hbn9", 9645, 5760);
    c.push_back(line("Line26", 9000, 5760, 9000, 5340, "", green));
    c.push_back(line("Line27", 9000, 5760, 9405, 5340, "", green));
    c.push_back(line("Line28", 9045, 5760, 9795, 5340, "", green));
    c.push_back(line("Line30", 7680, 6165, 10095, 6165));
    row("hf", 12, {8460, 8850, 9255, 9645}, 6300, false, kNone);
    row("hm", 10, {8070, 8460, 8850, 9255}, 6840, false, kNone);
    {
        // Continues the row above at the units place, as hm6 after hm10 to hm7. It is built
        // separately because the row helper cannot pass digitCell a size and font of its own.
        ControlSpec zero = digitCell("hm6", 9645, 6840, "", 300, 300, 11.25);
        zero.back = kWhite;
        c.push_back(zero);
    }
    // The product by hundreds can reach 999 x 900 = 899100, so it needs all six cells.
    row("hb", 6, {7680, 8070, 8460, 8850, 9255, 9645}, 7440, true, kYellow);

    // Sum panel: six columns, hundred thousands to units.
    c.push_back(panelBox("Shape5", 10680, 4440, 2775, 3495));
    // Six columns also hold the largest total, 999 x 999 = 998001.
    const std::initializer_list<int> six = {11160, 11520, 11880, 12240, 12600, 12960};
    cell("htn10", 12165, 4560);
    cell("htn11", 12600, 4560);
    cell("htn12", 12960, 4560);
    times("Label84", 10800, 5040);
    cell("hbn10", 12165, 5040);
    cell("hbn11", 12570, 5040);
    cell("hbn12", 12960, 5040);
    c.push_back(line("Line34", 10800, 5445, 13335, 5445));
    // Carries are needed from the hundreds leftwards only. The units column adds one digit to two
    // zeros and so cannot carry into the tens, which is why the numbers run from ht5 to ht2.
    row("ht", 5, {11160, 11520, 11880, 12240}, 5520, true, kNone);
    row("hf", 18, six, 5940, true, kYellow);
    c.push_back(textLabel("Label105", 10800, 6360, 240, 300, "+", {"Verdana", 11.25, true}));
    row("hm", 16, six, 6360, true, kYellow);
    c.push_back(textLabel("Label106", 10800, 6840, 240, 300, "+", {"Verdana", 11.25, true}));
    row("hb", 12, six, 6840, true, kYellow);
    c.push_back(line("Line31", 10800, 7320, 13335, 7320));
    row("ha", 6, six, 7440, true, kGreenCell);

    // The bars sit between neighbouring panels; the first starts at 2160, just inside the right
    // edge of the problem panel at 2175.
    for (const auto& [name, left] : {std::pair{"Label36", 2160}, {"Label1", 4440}, {"Label2", 7080},
                                     {"Label3", 10200}})
        c.push_back(bar(name, left, 6120));

    // Only 765 high around a label of 3405, so the explanation depends on the scroll bar here too.
    // The label's position is counted from the corner of this box.
    c.push_back({.kind = Kind::PictureBox, .name = "Picture1", .left = 600, .top = 8205, .width = 13185,
                 .height = 765, .back = kWhite});
    c.push_back({.kind = Kind::Label, .name = "lblecondition", .left = 0, .top = 60, .width = 12975, .height = 3405,
                 .font = {"Verdana", 8.25}, .fore = 0, .back = kWhite, .parent = "Picture1"});
    c.push_back({.kind = Kind::VScroll, .name = "VScroll1", .left = 13800, .top = 8160, .width = 300, .height = 940,
                 .min = 0, .max = 100});
    return c;
}

// The 3 by 3 screen. Unlike the other two, its generateProblem looks at the shared problemsource
// value before drawing, so solveMyProblem has to leave that value at 0.
class hmultiplyfrm : public MulDivScreen {
public:
    hmultiplyfrm() : MulDivScreen(Topic::Mul3x3, hardDesign(), hardSteps(), areas(3480, 4440, 7935, 8205, 9855)) {}
    void bind() override {
        MulDivScreen::bind();
        attachExplanationScroll("lblecondition", "VScroll1");
    }

protected:
    void work() { apply(workHardMultiplication(ctl("hn1").caption(), ctl("hn2").caption())); }
    void generateProblem() override {
        // New operands are drawn only while problemsource is 0. With another value the numbers on
        // the screen are kept and only their steps are worked out again.
        if (M().problemsource == 0) {
            const Operands o = drawHardMultiplication(programDraws(), ShuffledList);
            ctl("hn1").setCaption(o.first);
            ctl("hn2").setCaption(o.second);
        }
        work();
    }
    void solveMyProblem() override {
        if (refuse(checkMultiplicationEntry(boxTexts()))) return;
        hideRule();
        ctl("hn1").setCaption(boxTexts("txttnum").join(""));
        ctl("hn2").setCaption(boxTexts("txtbnum").join(""));
        ctl("picproblem").setVisible(false);
        // Holds 1 while work() runs and goes back to 0 straight afterwards.
        M().problemsource = 1;
        work();
        M().problemsource = 0; // the new-problem button draws again
        // Runs after work() has filled the cells and before the loop clears the hidden carries, so
        // the row is made from the screen as work() left it.
        addSolutionRow(hardMultiplicationRow(*this));
        for (const char* carry : {"ht2", "ht3", "ht4", "ht5"})
            if (!ctl(carry).visible()) ctl(carry).setCaption("");
    }
};

} // namespace

// Ties each screen name to its class and to the design function its constructor uses. The name is
// the same string that the design passes to baseDesign, so the two have to be changed together.
SB_REGISTER_FACILITY("multiplyfrm", multiplyfrm, worked::facilityDesignOf<easyDesign>)
SB_REGISTER_FACILITY("mmultiplyfrm", mmultiplyfrm, worked::facilityDesignOf<mediumDesign>)
SB_REGISTER_FACILITY("hmultiplyfrm", hmultiplyfrm, worked::facilityDesignOf<hardDesign>)

} // namespace sb::muldiv
