// The three long division screens: divisionfrm (2-digit dividends),
// mdivisionfrm (3-digit) and hdivisionfrm (4-digit, divisors up to 99).
#include "facilities/muldiv/draws.h"
#include "facilities/muldiv/longdiv.h"
#include "facilities/muldiv/muldivscreen.h"
#include "facilities/muldiv/myproblem.h"
#include "platform/palette.h"
#include "shell/modulestate.h"

namespace sb::muldiv {

namespace {

using worked::boxRow;
using worked::Place;

// Shared by the three screens through divDesign, so a change of wording here shows on each of
// them.
const char* const kDivInstruction = "Click the Refresh Button to see different division problems. Click the "
                                    "My Problem Button to solve your own division problem.";
using palette::kWhite;
// In these colour values red is the lowest byte and green the one above it.
constexpr std::int64_t kDarkRed = 192;         // C0 in the red byte
constexpr std::int64_t kGreen = 32768;         // 008000
constexpr std::int64_t kQuotient = palette::kDarkGrey;
constexpr std::int64_t kHighlight = 0x8000000D;
constexpr int kRemainderWidth = 375; // room for a remainder of two digits

// The quotient of one step frame: its quotient cells left to right and the
// dividend's digits it stands over.
struct QuotientRow {
    const char* frame;
    // Row j of a table needs at least j + 1 names here, because placeQuotients reads entries 0 to
    // j.
    std::vector<const char*> quotient;
    // One name for each dividend digit, units last. The list must not be empty: its last entry is
    // the units column, and its size sets where the quotient begins.
    std::vector<const char*> dividend;
};

// Each quotient digit stands over the dividend digit its step brought in:
// the last step ends on the units, so with S steps shown the first quotient
// digit stands over the S-th digit from the right. The "R" follows the units
// a column's width on, the remainder after it; the last frame widens when the
// remainder would run past its edge, and every other frame keeps its design.
void placeQuotients(Screen& s, const std::vector<QuotientRow>& rows, QHash<QString, int>& designedWidths) {
    // The visible frames are taken to be the first ones of the table, so their count is also the
    // index just past the last shown step. Visibility must be settled before this call.
    int steps = 0;
    for (const QuotientRow& r : rows) steps += s.ctl(r.frame).visible() ? 1 : 0;
    for (int j = 0; j < int(rows.size()); ++j) {
        const QuotientRow& row = rows[std::size_t(j)];
        Ctl frame = s.ctl(row.frame);
        // The first call stores each frame's width before anything here has changed it. Later
        // calls start again from that value, so a frame widened for one problem does not stay wide
        // for the next.
        auto w = designedWidths.find(row.frame);
        if (w == designedWidths.end()) w = designedWidths.insert(row.frame, frame.width());
        frame.setWidth(*w);
        // A hidden frame only gets its designed width back; its cells stay where they are.
        if (j >= steps) continue;
        // With four dividend digits and three steps, first is 1: frame 0 puts its digit over
        // column 1, and frame 2 puts its three digits over columns 1, 2 and 3.
        const int first = int(row.dividend.size()) - steps;
        // The second condition guards the index if there were more steps than dividend digits. The
        // tables below list as many frames as digits, so first does not go below 0 there.
        for (int k = 0; k <= j && first + k >= 0; ++k)
            s.ctl(row.quotient[std::size_t(k)]).setLeft(s.ctl(row.dividend[std::size_t(first + k)]).left());
        // From here on only the last shown frame is handled, so a frame that can be the last one
        // must have been given its remainder cells.
        if (j + 1 < steps) continue;
        const Ctl units = s.ctl(row.dividend.back());
        Ctl mark = s.ctl(remainderMark(row.frame)), value = s.ctl(remainderCell(row.frame));
        mark.setLeft(units.left() + 285);
        value.setLeft(mark.left() + 375);
        // For units at 1170 the mark goes to 1455 and the value to 1830. A value 375 wide then
        // needs 1830 + 375 + 45 = 2250, so a frame designed 1695 wide grows to 2250.
        frame.setWidth(std::max(*w, value.left() + value.width() + 45));
    }
}

// The cells of one step frame, in frame coordinates.
class FrameCells {
public:
    // Keeps a reference to the caller's list and the bare frame pointer, so both must outlive this
    // object; the builders below pass a local list and a string literal.
    FrameCells(std::vector<ControlSpec>& c, const char* frame) : c_(c), frame_(frame) {}
    void digit(const char* n, int l, int t) { c_.push_back(digitCell(n, l, t, frame_, 255, 255, 9)); }
    void borrow(const char* n, int l, int t) {
        // Room for a borrowed ten: "14" stands whole in the cell.
        ControlSpec s = digitCell(n, l, t, frame_, 300, 255, 8.25);
        s.boxed = true;
        // Not every subtraction borrows, so the cell starts hidden.
        s.visible = false;
        c_.push_back(s);
    }
    // A quotient digit; the screen sets it over its dividend column once the
    // number of steps is known (placeQuotients).
    void quotient(const char* n, int l) {
        // The left edge is only a starting place, while the top of 240 is final: it keeps the
        // digit above the bracket's bar, which stands at 600.
        ControlSpec s = digitCell(n, l, 240, frame_, 255, 255, 9);
        s.fore = kQuotient;
        s.back = kWhite;
        c_.push_back(s);
    }
    // The "R" and the remainder after the quotient, shown in the last step frame.
    void remainder() {
        // Both cells are created at left 0 and get their real place from placeQuotients. It finds
        // them again through the same two name functions, so the names must be built from the
        // frame's name here too.
        const QString frame(frame_);
        ControlSpec r = digitCell(nm(remainderMark(frame)), 0, 240, frame_, 255, 255, 9);
        r.fore = kQuotient;
        r.visible = false;
        c_.push_back(r);
        ControlSpec v = digitCell(nm(remainderCell(frame)), 0, 240, frame_, kRemainderWidth, 255, 9);
        v.fore = kQuotient;
        v.align = AlignLeft;
        v.visible = false;
        c_.push_back(v);
    }
    // The divisor stands left of the bracket, level with the dividend.
    void divisor(const char* n, int top = 1080) {
        // The box ends at 180 + 375 = 555, just short of the bracket's side at 600. A frame whose
        // dividend row is not at 1080 has to pass its own top.
        c_.push_back(textLabel(n, 180, top, 375, 255, "", {"Verdana", 9, true}, kNone, AlignRight, frame_));
    }
    // t is the top of the digit row. The sign has a larger font and a box 300 high, so it starts
    // 30 higher to look level with digits in boxes 255 high.
    void minus(const char* n, int t) {
        c_.push_back(textLabel(n, 600, t - 30, 240, 300, "-", {"Verdana", 11.25, true}, kNone, AlignCenter, frame_));
    }
    // An arrow from under the subtraction row (t) down to the digit row it brings a digit to.
    void arrowTo(const char* n, int l, int row, int t = kArrowTop) {
        // The exact height is worked out first and written over whatever height arrow() chose. The
        // flag passed to arrow() turns true once the arrow is more than twice as long as one to
        // the remainder row.
        const int height = arrowHeightTo(row, t);
        ControlSpec s = arrow(n, l, t, height > 2 * arrowHeightTo(kRemainderRow), frame_);
        s.height = height;
        c_.push_back(s);
    }
    void rule(const char* n, int x1, int x2, int y) { c_.push_back(line(n, x1, y, x2, y, frame_)); }
    // The horizontal bar is named first and the vertical side second, the reverse of divProblem.
    // Swapped names would still draw the same picture, but each name would belong to the other
    // line.
    void bracket(const char* bar, const char* side, int right, int top = 600, int bottom = 1800) {
        c_.push_back(line(bar, 600, top, right, top, frame_));
        c_.push_back(line(side, 600, top, 600, bottom, frame_));
    }
    // Names and left edges are walked in step. An empty name leaves its column free but still uses
    // up its left edge, and lefts may be longer than names: two names with four columns fill the
    // first two. Fewer lefts than names would read past the end.
    void row(std::initializer_list<const char*> names, std::initializer_list<int> lefts, int t) {
        auto l = lefts.begin();
        for (const char* n : names) {
            if (*n) digit(n, *l, t);
            ++l;
        }
    }

private:
    std::vector<ControlSpec>& c_;
    const char* frame_;
};

ControlSpec stepFrame(const char* name, int left, int top, int width, int height, bool visible = true) {
    return {.kind = Kind::Frame, .name = name, .left = left, .top = top, .width = width, .height = height,
            .back = kWhite, .visible = visible};
}

// The problem under its bracket: divisor, dividend.
void problemBox(std::vector<ControlSpec>& c, const char* frame, Place p, const char* divisor, const char* dividend,
                int dividendWidth, int barRight) {
    c.push_back(stepFrame(frame, p.left, p.top, p.width, p.height));
    const ControlFont f{"Verdana", 9.75, true};
    // The divisor ends at 495 and the dividend starts at 720, on either side of the bracket at
    // 600.
    c.push_back(textLabel(divisor, 120, 600, 375, 255, "", f, kNone, AlignRight, frame));
    c.push_back(textLabel(dividend, 720, 600, dividendWidth, 255, "", f, kNone, AlignRight, frame));
    c.push_back(line("Line17", 600, 480, barRight, 480, frame));
    c.push_back(line("Line18", 600, 480, 600, 1200, frame));
}

// The result line: dividend ÷ divisor = quotient | Remainder = r.
// The divisor's box is as wide as its digits, so that one digit stands as
// close to the signs as two do.
void resultLine(std::vector<ControlSpec>& c, const char* dividend, const char* divisor, const char* quotient,
                int left, int wide, int divisorDigits) {
    const ControlFont f{"Verdana", 11.25, true};
    // One divisor digit gives a box of 210, two give 375. With left 4800 and wide 735 the equals
    // sign then stands at 6105 or 6270, and the quotient box ends at 7200 or 7365, still left of
    // the dividing line at 7440. A third digit would push it to 7530, across that line.
    const int top = 9760, divisorWide = 45 + 165 * divisorDigits, equals = left + wide + 360 + divisorWide;
    c.push_back(textLabel(dividend, left, top, wide, 300, "", f, kDarkRed, AlignRight));
    c.push_back(textLabel("Label4", left + wide + 60, top, 240, 300, "", f, kDarkRed));
    c.push_back(textLabel(divisor, left + wide + 300, top, divisorWide, 300, "", f, kDarkRed, AlignRight));
    c.push_back(textLabel("Label3", equals, top, 300, 300, "=", f, kGreen));
    c.push_back(textLabel(quotient, equals + 360, top, 735, 300, "", f, kGreen, AlignLeft));
    c.push_back(line("Line3", 7440, 9680, 7440, 10130));
    c.push_back(textLabel("lblrem", 7560, top, 2655, 300, "", f, kHighlight, AlignCenter));
}

std::vector<ArtItem> areas(int problemTop, int stepsTop, int stepsBottom) {
    const int w = kVisibleWidth - 720;
    return {
        {.kind = ArtKind::Panel, .left = 360, .top = problemTop - 150, .width = w, .height = 675},
        {.kind = ArtKind::Panel, .left = 360, .top = stepsTop - 180, .width = w,
         .height = stepsBottom - stepsTop + 360},
        {.kind = ArtKind::Panel, .left = 360, .top = 9600, .width = w, .height = 600},
    };
}

// Fills in what the three screens have in common. Each design function then sets its own accent,
// caption and entry boxes and may replace a place given here, so a change here does not reach a
// field that a screen overrides.
worked::WorkedScreenDesign divDesign(const char* name, const char* title, const char* newButton, Place newPlace,
                                     int solutionColumns) {
    worked::WorkedScreenDesign d;
    d.name = name;
    d.title = title;
    d.helpTitle = title;
    d.newProblemButton = newButton;
    d.newProblemPlace = newPlace;
    d.printPanelButton = "lblrefresh";
    d.printPanelPlace = {13920, 2400, 375, 615};
    d.instructionName = "Label8";
    d.instructionText = kDivInstruction;
    d.problemLine = {600, 3360, 13455, 375};
    d.questionPicture = {8280, 3360, 375, 375};
    // Given no extent; the result is shown by the labels that resultLine adds to the steps.
    d.answerLine = {0, 0, 0, 0};
    d.myProblemButton = {5840, 2460, 1695, 495};
    d.myProblemPicture = "/images/myprobdiv.gif";
    d.solutionBox = "Picture2";
    d.solutionBoxPlace = {7460, 2500, 1400, 400};
    d.solutionColumns = solutionColumns;
    return d;
}

// Builds the entry boxes, divisor first and then dividend, with the bracket drawn between them.
// solveMyProblem reads the boxes back by the prefixes txtlnum and txtrnum, so these must stay the
// same in both places. The vertical side is named before the bar, unlike in FrameCells::bracket.
worked::MyProblemDesign divProblem(int divisorDigits, int divisorLeft, int dividendDigits, int dividendLeft,
                                   int bracketLeft, int bracketRight, const char* side, const char* bar) {
    worked::MyProblemDesign m;
    m.boxes = boxRow("txtlnum", divisorDigits, divisorLeft, 720);
    const auto dividend = boxRow("txtrnum", dividendDigits, dividendLeft, 720);
    m.boxes.insert(m.boxes.end(), dividend.begin(), dividend.end());
    // No sign label is named, because the two bracket lines below take the place of a sign.
    m.signName = "";
    m.extras = {line(side, bracketLeft, 600, bracketLeft, 1080), line(bar, bracketLeft, 600, bracketRight, 600)};
    return m;
}

// ------------------------------------------------------------ divisionfrm

worked::WorkedScreenDesign easyDesign() {
    // The 26 also stands in this screen's row of facts(), as do the 45 and 74 of the other two
    // screens.
    worked::WorkedScreenDesign d =
        divDesign("divisionfrm", "2-DIGIT NUMBERS DIVISION", "lbleasy", {13395, 2400, 375, 615}, 26);
    d.accent = 3;
    d.caption = "HOW TO DO DIVISION-E";
    d.exerciseColumns = 8;
    d.myProblem = divProblem(1, 840, 2, 1440, 1320, 2160, "Line6", "Line7");
    return d;
}

// Frame14 shows the first step, and Frame2 repeats it and adds the second. 45 ÷ 7 = 6 R 3 is
// finished in Frame14, while 45 ÷ 3 = 15 needs Frame2 as well.
std::vector<ControlSpec> easySteps() {
    std::vector<ControlSpec> c;
    problemBox(c, "Frame15", {4080, 5880, 1455, 1485}, "ediv", "lblen1", 495, 1320);
    c.push_back(bar("Label36", 5505, 6600));

    c.push_back(stepFrame("Frame14", 6000, 5400, 1695, 2445));
    FrameCells s1(c, "Frame14");
    s1.quotient("etop1", 840);
    s1.remainder();
    s1.divisor("enum1");
    s1.borrow("emin1", 840, 720);
    s1.borrow("emin2", 1170, 720);
    s1.bracket("Line20", "Line21", 1500);
    s1.row({"etn1", "etn2"}, {840, 1170}, 1080);
    s1.minus("Label30", 1440);
    s1.row({"edn1", "edn2"}, {840, 1170}, 1440);
    s1.arrowTo("id1", 1185, kRemainderRow);
    s1.rule("Line22", 840, 1440, 1800);
    s1.row({"ern1", "ern2"}, {840, 1170}, 1920);

    c.push_back(bar("Label1", 7680, 6600));
    // Starts hidden. placeQuotients counts visible frames, so the visibility of this one decides
    // whether the problem is laid out as one step or two.
    c.push_back(stepFrame("Frame2", 8160, 5040, 2055, 3180, false));
    FrameCells s2(c, "Frame2");
    s2.quotient("etop2", 840);
    s2.quotient("etop3", 1170);
    s2.remainder();
    // When this frame is needed, the first product is taken from the tens digit alone and is never
    // larger than it, as in 4 - 3 for 45 ÷ 3. No borrow cells are needed above the dividend, so
    // the dividend, divisor and bracket all move up to 720.
    s2.divisor("enum2", 720);
    s2.bracket("Line23", "Line24", 1500, 600, 1440);
    s2.row({"etn3", "etn4"}, {840, 1170}, 720);
    s2.minus("Label31", 1080);
    s2.row({"edn3", "edn4"}, {840, 1170}, 1080);
    // The start is given because the subtraction row stands at 1080 in this frame, not at 1440 as
    // in Frame14.
    s2.arrowTo("id2", 1185, kRemainderRow, 1095);
    s2.rule("Line25", 840, 1440, 1440);
    s2.borrow("emin3", 840, 1560);
    s2.borrow("emin4", 1170, 1560);
    s2.row({"ern3", "ern4"}, {840, 1170}, 1920);
    s2.minus("Label32", 2280);
    s2.row({"errn1", "errn2"}, {840, 1170}, 2280);
    s2.rule("Line26", 840, 1440, 2640);
    s2.row({"erm1", "erm2"}, {840, 1170}, 2760);

    resultLine(c, "leq1", "leq2", "leq3", 4800, 735, 1);
    return c;
}

// The captions of lblen1 and ediv hold the current problem. A drawn and an entered problem both
// end up there, and work() reads them back, so whoever changes them must call work() afterwards.
class divisionfrm : public MulDivScreen {
public:
    // 5040 and 8220 are the edges of Frame2, the taller step frame: 5040 + 3180 = 8220.
    divisionfrm() : MulDivScreen(Topic::Div2, easyDesign(), easySteps(), areas(3360, 5040, 8220)) {}

protected:
    void work() {
        // This comes before placeQuotients, which counts the step frames visible at that moment.
        apply(workEasyDivision(ctl("lblen1").caption(), ctl("ediv").caption()));
        placeQuotients(*this, {{"Frame14", {"etop1"}, {"etn1", "etn2"}}, {"Frame2", {"etop2", "etop3"}, {"etn3", "etn4"}}},
                       m_widths);
    }
    void generateProblem() override {
        const Operands o = drawEasyDivision(programDraws());
        ctl("lblen1").setCaption(o.first);
        ctl("ediv").setCaption(o.second);
        work();
    }
    void solveMyProblem() override {
        const QStringList dividend = boxTexts("txtrnum"), divisor = boxTexts("txtlnum");
        // A refused entry leaves here before anything is changed, so the problem on show and its
        // working stay as they were.
        if (refuse(checkDivisionEntry(dividend, divisor))) return;
        hideRule();
        // Each box holds one digit, so joining them gives the number: "4" and "5" become "45".
        ctl("lblen1").setCaption(dividend.join(""));
        ctl("ediv").setCaption(divisor.join(""));
        ctl("picproblem").setVisible(false);
        M().problemsource = 1;
        work();
        // Comes last, since the row is read from the screen's own cells and must find the new
        // problem worked out in them.
        addSolutionRow(easyDivisionRow(*this));
    }

private:
    QHash<QString, int> m_widths; // of the step frames, as designed
};

// ------------------------------------------------------------ mdivisionfrm

worked::WorkedScreenDesign mediumDesign() {
    worked::WorkedScreenDesign d =
        divDesign("mdivisionfrm", "3-DIGIT NUMBERS DIVISION", "lblmedium", {13245, 2400, 495, 615}, 45);
    d.accent = 4;
    d.caption = "HOW TO DO DIVISION-M";
    d.questionPicture = {8520, 3360, 375, 375};
    d.myProblem = divProblem(1, 600, 3, 1200, 1080, 2280, "Line2", "Line1");
    d.myProblem.hide = {2640, 0, 495, 420};
    d.myProblem.solveWidth = 2895;
    return d;
}

// Each further frame repeats the working so far and adds a step. Control names only count within
// one screen: Frame2 is the second step of divisionfrm but the first step here.
std::vector<ControlSpec> mediumSteps() {
    std::vector<ControlSpec> c;
    problemBox(c, "Frame1", {2280, 5880, 1575, 1485}, "mdiv", "lblmn1", 495, 1320);
    c.push_back(bar("Label36", 3840, 6600));

    // This frame gets no remainder cells. A full three-digit dividend over a one-digit divisor has
    // at least two quotient digits (100 ÷ 9 = 11 R 1), so Frame2 is not the last one shown.
    c.push_back(stepFrame("Frame2", 4320, 5400, 2055, 2325));
    FrameCells p1(c, "Frame2");
    p1.quotient("mtop1", 840);
    p1.divisor("mnum1");
    p1.borrow("mmin1", 840, 720);
    p1.borrow("mmin2", 1170, 720);
    p1.bracket("Line16", "Line15", 1800);
    p1.row({"mtn1", "mtn2", "mtn3"}, {840, 1140, 1440}, 1080);
    p1.minus("Label30", 1440);
    p1.row({"mdn1", "mdn2"}, {840, 1140}, 1440);
    p1.arrowTo("md1", 1150, kRemainderRow);
    p1.arrowTo("md2", 1440, kRemainderRow);
    p1.rule("Line14", 840, 1680, 1800);
    p1.row({"mrn1", "mrn2", "mrn3"}, {840, 1140, 1440}, 1920);

    c.push_back(bar("Label2", 6360, 6600));
    c.push_back(stepFrame("Frame3", 6840, 4800, 2055, 3765));
    FrameCells p2(c, "Frame3");
    p2.quotient("mtop2", 840);
    p2.quotient("mtop3", 1155);
    p2.remainder();
    p2.divisor("mnum2");
    p2.borrow("mmin3", 840, 720);
    p2.borrow("mmin4", 1170, 720);
    p2.bracket("Line9", "Line7", 1800);
    p2.row({"mtn4", "mtn5", "mtn6"}, {840, 1155, 1485}, 1080);
    p2.minus("lblminus2", 1440);
    p2.row({"mdn3", "mdn4"}, {840, 1155}, 1440);
    p2.arrowTo("md3", 1170, kSecondRow);
    // md4 and md5 share their left edge and their start and differ only in the row they reach.
    p2.arrowTo("md4", 1500, kSecondRow);
    p2.arrowTo("md5", 1500, kShortThirdRow);
    p2.rule("Line8", 840, 1440, 1800);
    p2.borrow("mmin5", 840, 1920);
    p2.borrow("mmin6", 1155, 1920);
    p2.row({"mrn4", "mrn5", "mrn6"}, {840, 1155, 1485}, 2280);
    p2.minus("Label18", 2640);
    p2.row({"mrrn1", "mrrn2", "mrrn3"}, {840, 1155, 1485}, 2640);
    p2.rule("Line6", 840, 1680, 3000);
    // Nothing is subtracted from this row, so it needs no room for borrow cells and stands 120
    // below its rule, where the row at 2280 stands 480 below the rule before it.
    p2.row({"mrrrn1", "mrrrn2", "mrrrn3"}, {840, 1155, 1485}, 3120);

    ControlSpec l5 = bar("Label5", 8880, 6600);
    l5.visible = false;
    c.push_back(l5);
    c.push_back(stepFrame("Frame4", 9360, 4320, 2535, 4605, false));
    FrameCells p3(c, "Frame4");
    p3.quotient("mtop4", 840);
    p3.quotient("mtop5", 1155);
    p3.quotient("mtop6", 1485);
    p3.remainder();
    p3.divisor("mnum3");
    p3.borrow("mmin7", 840, 720);
    p3.borrow("mmin8", 1170, 720);
    p3.bracket("Line21", "Line24", 1800);
    p3.row({"mtn7", "mtn8", "mtn9"}, {840, 1155, 1485}, 1080);
    p3.minus("lblminus3", 1440);
    // With three steps the first one divides the hundreds digit alone, so its product has a single
    // digit.
    p3.row({"mdn5"}, {840}, 1440);
    p3.arrowTo("md6", 1170, kSecondRow);
    // The units pass the second row, where md6 brings the tens, and come down to the third.
    p3.arrowTo("md7", 1500, kThirdRow);
    p3.rule("Line22", 840, 1560, 1800);
    p3.borrow("mmin9", 840, 1920);
    p3.borrow("mmin10", 1170, 1920);
    p3.row({"mrn7", "mrn8"}, {840, 1155}, 2280);
    p3.minus("Label20", 2640);
    p3.row({"mrrn4", "mrrn5"}, {840, 1155}, 2640);
    p3.rule("Line20", 840, 1680, 3000);
    // Borrow cells stand 360 above the row they belong to, here the one at 3480. Moving a row
    // means moving its borrow cells, its minus sign, its rule and the arrows that end on it.
    p3.borrow("mmin11", 1160, 3120);
    p3.borrow("mmin12", 1470, 3120);
    p3.row({"mrrrn4", "mrrrn5", "mrrrn6"}, {840, 1155, 1485}, 3480);
    p3.minus("Label33", 3840);
    p3.row({"mrrrrn1", "mrrrrn2", "mrrrrn3"}, {840, 1155, 1485}, 3840);
    p3.rule("Line25", 840, 1680, 4200);
    p3.row({"mrrrrrn1", "mrrrrrn2", "mrrrrrn3"}, {840, 1155, 1485}, 4320);

    resultLine(c, "lmq1", "lmq2", "lmq3", 4800, 735, 1);
    return c;
}

// The 3- and 4-digit screens work the same way; they differ in their layout,
// their draws, their solver and the row they keep.
struct LongDivisionVariant {
    // Gets only the two captions and returns the working, which the screen then applies; the
    // function itself does not touch the screen.
    Working (*work)(const QString& dividend, const QString& divisor);
    // In the order in which the frames are shown, since placeQuotients takes the position in this
    // list as the step number.
    std::vector<QuotientRow> quotients;
    QString (*drawDividend)(Draws& draws);
    QString (*drawDivisor)(Draws& draws);
    SolutionRow (*row)(const CellSource& c);
};

// Runs both larger screens from one variant. The captions of lblmn1 and mdiv hold the problem, and
// problemsource decides whether generateProblem may replace them. Both screens must therefore use
// these control names, and the txtrnum and txtlnum boxes as well.
class LongDivisionScreen : public MulDivScreen {
public:
    // The base class is built before v_ is set, so nothing that runs during its construction may
    // rely on the variant.
    LongDivisionScreen(Topic t, const worked::WorkedScreenDesign& design, const std::vector<ControlSpec>& steps,
                       const std::vector<ArtItem>& art, LongDivisionVariant v)
        : MulDivScreen(t, design, steps, art), v_(v) {}

protected:
    void work() {
        // The working is applied first because placeQuotients goes by the frames that are visible
        // afterwards.
        apply(v_.work(ctl("lblmn1").caption(), ctl("mdiv").caption()));
        placeQuotients(*this, v_.quotients, m_widths);
    }
    void generateProblem() override {
        // A dividend is drawn on every call, a divisor only for a problem of its own.
        const QString dividend = v_.drawDividend(programDraws());
        // With any other value the captions already hold an entered problem and must survive; the
        // dividend drawn above is then dropped, though the draw has still moved the generator on.
        if (M().problemsource == 0) {
            ctl("lblmn1").setCaption(dividend);
            ctl("mdiv").setCaption(v_.drawDivisor(programDraws()));
        }
        work();
    }
    void solveMyProblem() override {
        const QStringList dividend = boxTexts("txtrnum"), divisor = boxTexts("txtlnum");
        if (refuse(checkDivisionEntry(dividend, divisor))) return;
        hideRule();
        ctl("picproblem").setVisible(false);
        // Must be set before generateProblem() runs, or the entered numbers would be replaced by
        // drawn ones.
        M().problemsource = 1;
        ctl("lblmn1").setCaption(dividend.join(""));
        ctl("mdiv").setCaption(divisor.join(""));
        generateProblem();
        addSolutionRow(v_.row(*this));
    }

private:
    LongDivisionVariant v_;
    QHash<QString, int> m_widths; // of the step frames, as designed
};

// The tables list one quotient name more from frame to frame and the same three dividend columns
// under new names. A renamed cell in mediumSteps has to be renamed here too.
class mdivisionfrm : public LongDivisionScreen {
public:
    mdivisionfrm()
        : LongDivisionScreen(Topic::Div3, mediumDesign(), mediumSteps(), areas(3360, 4320, 8925),
                             {workMediumDivision,
                              {{"Frame2", {"mtop1"}, {"mtn1", "mtn2", "mtn3"}},
                               {"Frame3", {"mtop2", "mtop3"}, {"mtn4", "mtn5", "mtn6"}},
                               {"Frame4", {"mtop4", "mtop5", "mtop6"}, {"mtn7", "mtn8", "mtn9"}}},
                              drawMediumDividend, drawMediumDivisor, mediumDivisionRow}) {}
};

// ------------------------------------------------------------ hdivisionfrm

worked::WorkedScreenDesign hardDesign() {
    worked::WorkedScreenDesign d =
        divDesign("hdivisionfrm", "4-DIGIT NUMBERS DIVISION", "lblhard", {13290, 2400, 495, 615}, 74);
    d.accent = 5;
    d.caption = "HOW TO DO DIVISION-H";
    d.questionPicture = {8640, 3360, 375, 375};
    d.solutionBoxPlace = {7470, 2500, 1400, 400};
    d.myProblem = divProblem(2, 240, 4, 1200, 1080, 2640, "Line12", "Line13");
    return d;
}

// Same plan as mediumSteps with one more dividend column and a fourth step in Frame6. A two-digit
// divisor makes longer products, so the early frames have more subtraction and borrow cells.
std::vector<ControlSpec> hardSteps() {
    std::vector<ControlSpec> c;
    problemBox(c, "Frame1", {720, 6000, 1575, 1485}, "mdiv", "lblmn1", 735, 1440);
    c.push_back(bar("Label36", 2280, 6720));
    // A named list keeps its numbers alive as long as the variable itself, so it can be handed to
    // row() again and again within this function.
    const std::initializer_list<int> cols = {840, 1155, 1485, 1800};

    c.push_back(stepFrame("Frame2", 2760, 5640, 2295, 2205));
    // No remainder cells here either: the smallest four-digit dividend over the largest two-digit
    // divisor, 1000 ÷ 99 = 10 R 10, already takes two steps.
    FrameCells p1(c, "Frame2");
    const std::initializer_list<int> cols1 = {840, 1140, 1440, 1740};
    p1.quotient("mtop1", 840);
    p1.divisor("mnum1");
    p1.borrow("mmin1", 840, 720);
    p1.borrow("mmin2", 1140, 720);
    p1.borrow("mmin2a", 1440, 720);
    p1.bracket("Line16", "Line15", 2040);
    p1.row({"mtn1", "mtn2", "mtn3", "mtnn3"}, cols1, 1080);
    p1.minus("Label30", 1440);
    // The first product can have three digits: 1000 ÷ 20 starts with 100 - 100. That is why this
    // frame has three subtraction cells and three borrow cells above them.
    p1.row({"mdn1", "mdn2", "mdn2a"}, cols1, 1440);
    p1.arrowTo("md1", 1150, kRemainderRow);
    p1.arrowTo("md2", 1440, kRemainderRow);
    p1.arrowTo("md2a", 1740, kRemainderRow);
    p1.rule("Line14", 840, 1680, 1800);
    p1.row({"mrn1", "mrn2", "mrn3", "mrn3a"}, cols1, 1920);

    c.push_back(bar("Label1", 5040, 6720));
    c.push_back(stepFrame("Frame3", 5520, 5040, 2295, 3525));
    FrameCells p2(c, "Frame3");
    p2.quotient("mtop2", 840);
    p2.quotient("mtop3", 1155);
    p2.remainder();
    p2.divisor("mnum2");
    p2.borrow("mmin3", 840, 720);
    p2.borrow("mmin4", 1170, 720);
    p2.borrow("mmin4a", 1510, 720);
    p2.bracket("Line9", "Line7", 2040);
    p2.row({"mtn4", "mtn5", "mtn6", "mtnn6"}, cols, 1080);
    p2.minus("lblminus2", 1440);
    p2.row({"mdn3", "mdn4", "mdn4a"}, cols, 1440);
    p2.arrowTo("md3", 1170, kSecondRow);
    p2.arrowTo("md4", 1500, kSecondRow);
    p2.arrowTo("md5a", 1800, kSecondRow);
    p2.arrowTo("md5", 1500, kShortThirdRow);
    p2.rule("Line8", 840, 1740, 1800);
    p2.borrow("mmin5c", 840, 1920);
    p2.borrow("mmin5", 1155, 1920);
    p2.borrow("mmin6", 1485, 1920);
    // mmin6 and mmin6a lie almost on top of each other, at 1485 and 1470 in cells 300 wide, so
    // only one of them can be read at a time.
    p2.borrow("mmin6a", 1470, 1920);
    p2.borrow("mmin6b", 1780, 1920);
    // Despite its name, mdn4b is the units cell of this brought-down row and not part of the
    // subtraction row at 1440.
    p2.row({"mrn4", "mrn5", "mrn6", "mdn4b"}, cols, 2280);
    p2.minus("Label18", 2640);
    p2.row({"mrrn1", "mrrn2", "mrrn3", "mrrn3a"}, cols, 2640);
    p2.rule("Line6", 840, 1320, 3000);
    p2.row({"mrrrn1", "mrrrn2", "mrrrn3", "mrrrn3a"}, cols, 3120);

    ControlSpec l2 = bar("Label2", 7800, 6720);
    c.push_back(l2);
    c.push_back(stepFrame("Frame4", 8280, 4320, 2535, 4605));
    FrameCells p3(c, "Frame4");
    p3.quotient("mtop4", 840);
    p3.quotient("mtop5", 1155);
    p3.quotient("mtop6", 1485);
    p3.remainder();
    p3.divisor("mnum3");
    p3.borrow("mmin7", 840, 720);
    p3.borrow("mmin8", 1170, 720);
    p3.bracket("Line21", "Line24", 2160);
    p3.row({"mtn7", "mtn8", "mtn9", "mtnn9"}, cols, 1080);
    p3.minus("lblminus3", 1440);
    // With three steps the first one takes the two leading digits, so two product cells are
    // enough, where Frame3 needs three.
    p3.row({"mdn5", "mdn6"}, cols, 1440);
    p3.arrowTo("md6", 1170, kSecondRow);
    p3.arrowTo("md10", 1520, kSecondRow);
    p3.arrowTo("md7", 1500, kThirdRow);
    p3.arrowTo("md11", 1830, kFourthRow);
    p3.rule("Line22", 840, 1560, 1800);
    p3.borrow("mmin5d", 840, 1920);
    p3.borrow("mmin9", 1155, 1920);
    p3.borrow("mmin10", 1485, 1920);
    p3.row({"mrn7", "mrn8", "mrn9"}, cols, 2280);
    p3.minus("Label20", 2640);
    p3.row({"mrrn4", "mrrn5", "mrrn6"}, cols, 2640);
    p3.rule("Line20", 840, 1680, 3000);
    p3.borrow("mmin11a", 1160, 3120);
    p3.borrow("mmin11", 1440, 3120);
    p3.borrow("mmin12", 1780, 3120);
    p3.row({"mrrrn4", "mrrrn5", "mrrrn6", "mrrrn7"}, cols, 3480);
    p3.minus("Label33", 3840);
    p3.row({"mrrrrn1", "mrrrrn2", "mrrrrn3", "mrrrrn4"}, cols, 3840);
    p3.rule("Line25", 840, 1680, 4200);
    p3.row({"mrrrrrn1", "mrrrrrn2", "mrrrrrn3", "mrrrrrn4"}, cols, 4320);

    c.push_back(bar("Label5", 10800, 6720));
    // Used only for a four-digit quotient, as in 9999 ÷ 9 = 1111, when every dividend digit has a
    // step of its own.
    c.push_back(stepFrame("Frame6", 11280, 3960, 2655, 5610, false));
    FrameCells p4(c, "Frame6");
    p4.quotient("mtop7", 840);
    p4.quotient("mtop8", 1155);
    p4.quotient("mtop9", 1485);
    p4.quotient("mtop10", 1800);
    p4.remainder();
    p4.divisor("mnum4");
    p4.borrow("mmin13", 840, 720);
    p4.borrow("mmin14", 1170, 720);
    p4.bracket("Line5", "Line2", 2520);
    p4.row({"mtn10", "mtn11", "mtn12", "mtnn12"}, cols, 1080);
    p4.minus("lblminus4", 1440);
    p4.row({"mdn7", "mdn8"}, cols, 1440);
    p4.arrowTo("md9", 1180, kSecondRow);
    p4.arrowTo("md12", 1500, kThirdRow);
    // md9, md12 and md13 bring down one digit each, every arrow one column further right and
    // ending on a lower row than the one before.
    p4.arrowTo("md13", 1830, kLastRow);
    p4.rule("Line4", 840, 1560, 1800);
    p4.borrow("mmin15", 840, 1920);
    p4.borrow("mmin16", 1170, 1920);
    p4.row({"mrn10", "mrn12", "mrn13"}, cols, 2280);
    p4.minus("Label28", 2640);
    p4.row({"mrrn8", "mrrn9", "mrrn10"}, cols, 2640);
    p4.rule("Line10", 840, 1680, 3000);
    p4.borrow("mmin17", 1160, 3120);
    p4.borrow("mmin18", 1470, 3120);
    p4.row({"mrrrn8", "mrrrn9", "mrrrn10"}, cols, 3480);
    p4.minus("Label16", 3840);
    p4.row({"mrrrrn5", "mrrrrn6", "mrrrrn7"}, cols, 3840);
    p4.rule("Line1", 840, 1680, 4200);
    p4.borrow("mmin19", 1470, 4320);
    p4.borrow("mmin20", 1780, 4320);
    p4.row({"mrrrrrn5", "mrrrrrn6", "mrrrrrn7", "mrrrrrn8"}, cols, 4680);
    // The last step is packed closer than the others. With the usual spacing its result would
    // stand at 5520 and end at 5775, below the frame's height of 5610; at 5320 it ends at 5575.
    p4.minus("Label13", 4990);
    p4.row({"btm1", "btm2", "btm3", "btm4"}, cols, 4990);
    p4.rule("Line11", 840, 2040, 5270);
    p4.row({"last1", "last2", "last3", "last4"}, cols, 5320);

    resultLine(c, "lmq1", "lmq2", "lmq3", 4800, 735, 2);
    return c;
}

class hdivisionfrm : public LongDivisionScreen {
public:
    // 3960 and 9570 are the edges of Frame6, the tallest frame: 3960 + 5610 = 9570. There is no
    // Frame5 in the table because hardSteps goes from Frame4 straight to Frame6.
    hdivisionfrm()
        : LongDivisionScreen(Topic::Div4, hardDesign(), hardSteps(), areas(3360, 3960, 9570),
                             {workHardDivision,
                              {{"Frame2", {"mtop1"}, {"mtn1", "mtn2", "mtn3", "mtnn3"}},
                               {"Frame3", {"mtop2", "mtop3"}, {"mtn4", "mtn5", "mtn6", "mtnn6"}},
                               {"Frame4", {"mtop4", "mtop5", "mtop6"}, {"mtn7", "mtn8", "mtn9", "mtnn9"}},
                               {"Frame6", {"mtop7", "mtop8", "mtop9", "mtop10"}, {"mtn10", "mtn11", "mtn12", "mtnn12"}}},
                              drawHardDividend, drawHardDivisor, hardDivisionRow}) {}
};

} // namespace

// The classes are in the unnamed namespace, so they can only be registered from this file. Each
// name is the one its design function passes to divDesign and the one in its facts() row.
SB_REGISTER_FACILITY("divisionfrm", divisionfrm, worked::facilityDesignOf<easyDesign>)
SB_REGISTER_FACILITY("mdivisionfrm", mdivisionfrm, worked::facilityDesignOf<mediumDesign>)
SB_REGISTER_FACILITY("hdivisionfrm", hdivisionfrm, worked::facilityDesignOf<hardDesign>)

} // namespace sb::muldiv
