// The decimal addition and subtraction calculators: four type cards worked in
// columns (carries, or borrows with struck digits), My Problem, the exercise
// sheet DataReport7 and the answer sheet.
#include "facilities/decimalcalc/addsubcalc.h"

#include "facilities/decimalcalc/decimalwork.h"
#include "platform/cues.h"
#include "platform/random.h"
#include "platform/recordset.h"
#include "platform/runtime.h"
#include "shell/workedpanels.h"

#include <cmath>

namespace sb::decimalcalc {

namespace {

using rt::Decimal;

const QString kBlank = "THE TEXTBOXES CANNOT BE BLANK. PLEASE ENTER NUMBERS.";
const QString kTopSmaller = "THE TOP NUMBER MUST BE GREATER THAN OR EQUAL TO THE BOTTOM NUMBER.";

// The worked display of one card: where its digits stand.
struct CardGrid {
    std::vector<int> columns;    // Lefts of the digit columns of the top and bottom rows
    std::vector<int> answerLeft; // Lefts of the answer digits
    std::vector<int> markLeft;   // Lefts of the carry or borrow marks
    int firstMark;               // dptopN of the first mark
    int pointLeft[3];            // point labels of the top, bottom and answer rows
    int firstPoint;              // pointN of the top row's point
    int plusLeft;
    const char* line;
    int lineX1, lineX2;
};

// Cards run from 1 to 4, and k is not checked. Marks and points are numbered straight through the
// cards: addition has one mark fewer than columns, so firstMark goes 1, 2, 5, 8, and three points
// a card give 1, 4, 7, 10.
const CardGrid& addGrid(int k) {
    static const CardGrid g[4] = {
        {{1845, 2280}, {1680, 2280}, {1845}, 1, {2055, 2040, 2040}, 1, 1440, "Line9", 1680, 2520},
        {{4800, 5190, 5640, 6000}, {4680, 5190, 5640, 6000}, {4800, 5190, 5640}, 2, {5415, 5400, 5400}, 4, 4320,
         "Line8", 4800, 6240},
        {{8410, 8820, 9280, 9640}, {8280, 8820, 9280, 9640}, {8410, 8820, 9280}, 5, {9015, 9000, 9000}, 7, 8040,
         "Line11", 8280, 9840},
        {{11805, 12190, 12650, 13000, 13370}, {11640, 12190, 12650, 13000, 13370}, {11805, 12190, 12650, 13000}, 8,
         {12410, 12410, 12410}, 10, 11400, "Line12", 11640, 13560},
    };
    return g[k - 1];
}

// Subtraction has one mark over every column, the last included, so firstMark goes 1, 3, 7, 11.
// solveCard counts on this when it uses the column number to find the mark.
const CardGrid& subGrid(int k) {
    static const CardGrid g[4] = {
        {{1845, 2280}, {1670, 2280}, {1800, 2240}, 1, {2055, 2040, 2040}, 1, 1440, "Line9", 1680, 2520},
        {{4720, 5150, 5610, 6050}, {4550, 5150, 5610, 6050}, {4680, 5100, 5565, 5985}, 3, {5360, 5360, 5360}, 4, 4320,
         "Line8", 4560, 6240},
        {{8410, 8820, 9270, 9670}, {8280, 8820, 9270, 9670}, {8350, 8780, 9210, 9620}, 7, {9015, 9000, 9000}, 7, 8040,
         "Line11", 8280, 9840},
        {{11780, 12190, 12600, 13090, 13480}, {11590, 12190, 12600, 13090, 13480},
         {11710, 12120, 12530, 13000, 13430}, 11, {12810, 12810, 12810}, 10, 11400, "Line12", 11640, 13680},
    };
    return g[k - 1];
}

ControlSpec cell(const char* name, int left, int top, int width = 255, int align = AlignCenter,
                 std::int64_t fore = kDigitInk) {
    return cardCell(name, left, top, width, align, fore);
}
ControlSpec example(const char* name, int left, int top, int width) { return exampleLabel(name, left, top, width); }
// Makes a line on a card. The report layout further down needs the other hline and therefore
// writes sb::hline.
ControlSpec hline(const char* name, int x1, int x2, int y, bool visible = true) {
    return cardLine(name, x1, x2, y, visible);
}

// Builds the controls of the four cards for either operation. The names put together here are put
// together again in workedDisplay, drawCard and solveCard, so a change of pattern has to be made
// in all of them.
std::vector<ControlSpec> cardControls(bool sub) {
    std::vector<ControlSpec> c;
    const char* sign = sub ? "-" : "+";
    const double signSize = sub ? 11.25 : 9.75;
    auto signLabel = [&](const char* name, int left, int top) {
        return ControlSpec{.kind = Kind::Label, .name = name, .left = left, .top = top, .width = 255,
                           .height = 255, .caption = sign, .font = {"Verdana", signSize, true},
                           .align = AlignCenter};
    };
    // Example boxes.
    const int c4 = sub ? 13200 : 13080;
    c.push_back(example("lblat11", 1920, 3840, 600));
    c.push_back(example("lblat12", 1920, 4200, 600));
    c.push_back(example("lblat21", 4320, 3840, 960));
    c.push_back(example("lblat22", 4560, 4200, 720));
    c.push_back(example("lblatc21", 6000, 3840, 960));
    c.push_back(example("lblatc22", 6120, 4200, 840));
    c.push_back(example("lblat31", 8880, 3840, 720));
    c.push_back(example("lblat32", 8880, 4200, 720));
    c.push_back(example("lblat41", 11520, 3840, 840));
    c.push_back(example("lblat42", 11520, 4200, 840));
    c.push_back(example("lblatc41", c4, 3840, 840));
    c.push_back(example("lblatc42", c4, 4200, 840));
    c.push_back(signLabel("Label3", 1680, 4220));
    c.push_back(signLabel("Label1", 4320, 4220));
    c.push_back(signLabel("Label5", 5880, 4220));
    c.push_back(signLabel("Label7", 8640, 4220));
    c.push_back(signLabel("Label10", 11280, 4215));
    c.push_back(signLabel("Label2", sub ? 12960 : 12840, 4215));
    c.push_back(hline("Line5", 5400, 5760, 4440));
    c.push_back(hline("Line7", 12360, sub ? 12840 : 12720, 4440));
    c.push_back(hline("Line10", 1920, 2400, 4695));
    c.push_back(hline("Line1", 4560, 5040, 4695));
    c.push_back(hline("Line4", 6240, 6720, 4695));
    c.push_back(hline("Line2", 8880, 9480, 4695));
    c.push_back(hline("Line3", 11520, 12240, 4695));
    c.push_back(hline("Line6", c4, c4 + 700, 4695));
    // The same four lefts stand in cardArt, where the frames are drawn; change both or the pencils
    // leave their frames.
    const int frameLeft[4] = {1440, 4080, 8400, sub ? 11040 : 11160};
    for (int k = 0; k < 4; ++k)
        c.push_back({.kind = Kind::Label, .name = nm(QString("imgdp%1").arg(k + 1)),
                     .left = frameLeft[k] + 480, .top = 4800, .width = 375, .height = 375,
                     .glyph = art::Glyph::Pencil});
    // Card texts.
    const char* same = sub ? "Write the decimal points under each other and subtract as usual. Put the decimal point "
                             "of the answer under them."
                           : "Write the decimal points under each other and add as usual. Put the decimal point of "
                             "the answer under them.";
    const char* zeros = sub ? "If the two numbers have different numbers of decimal places, write zeros at the end of "
                              "the shorter one, then subtract as usual."
                            : "If the two numbers have different numbers of decimal places, write zeros at the end of "
                              "the shorter one, then add as usual.";
    const char* texts[4] = {"lbladd1", "Label4", "Label6", "Label8"};
    const int textLeft[4] = {360, 3870, 7365, 10875};
    // Cards 1 and 3 have numbers with equally many decimal places and get the plain rule. Cards 2
    // and 4 get the rule about writing zeros.
    for (int k = 0; k < 4; ++k)
        c.push_back({.kind = Kind::Label, .name = texts[k], .left = textLeft[k] + 80, .top = 5600, .width = 3255,
                     .height = 990, .caption = k % 2 == 0 ? same : zeros, .font = {"Arial", 8.25, true}});
    // Worked displays.
    for (int k = 1; k <= 4; ++k) {
        const CardGrid& g = sub ? subGrid(k) : addGrid(k);
        const int n = int(g.columns.size());
        for (std::size_t m = 0; m < g.markLeft.size(); ++m)
            c.push_back(cell(nm(QString("dptop%1").arg(g.firstMark + int(m))), g.markLeft[m], 7440, sub ? 375 : 255,
                             AlignCenter, kMarkInk));
        for (int j = 0; j < n; ++j) {
            c.push_back(cell(nm(QString("dp%1t%2").arg(k).arg(j + 1)), g.columns[std::size_t(j)], 7800));
            c.push_back(cell(nm(QString("dp%1b%2").arg(k).arg(j + 1)), g.columns[std::size_t(j)], 8160));
            // There is one answer cell to a column and no extra one in front, so the first is
            // wider, 375 against 255. In 9.5 + 8.7 = 18.2, three digits must fit the two cells of
            // card 1.
            c.push_back(cell(nm(QString("dp%1a%2").arg(k).arg(j + 1)), g.answerLeft[std::size_t(j)], 8640,
                             j == 0 ? 375 : 255, j == 0 && sub ? AlignRight : AlignCenter));
        }
        const int tops[3] = {7800, 8160, 8640};
        // Three points to a card, in the order top, bottom, answer, which is also the order of
        // pointLeft.
        for (int r = 0; r < 3; ++r) {
            ControlSpec dot = cell(nm(QString("point%1").arg(g.firstPoint + r)), g.pointLeft[r], tops[r], 150);
            dot.caption = ".";
            c.push_back(dot);
        }
        // The name is plus on both screens; the caption carries the real sign.
        ControlSpec plus = cell(nm(QString("plus%1").arg(k)), g.plusLeft, 8160);
        plus.caption = sign;
        c.push_back(plus);
        // Starts hidden, since the line belongs to the worked display that solveCard reveals.
        c.push_back(hline(g.line, g.lineX1, g.lineX2, 8520, false));
    }
    return c;
}

std::vector<ArtItem> cardArt(bool sub) {
    std::vector<ArtItem> a;
    const int left[4] = {1440, 4080, 8400, sub ? 11040 : 11160};
    const int width[4] = {1335, 1335, 1335, sub ? 1335 : 1215};
    for (int k = 0; k < 4; ++k)
        a.push_back({.kind = ArtKind::Panel, .left = left[k], .top = 3720, .width = width[k], .height = 1575});
    // Cards 2 and 4 have a second frame, for the problem rewritten with its zeros.
    a.push_back({.kind = ArtKind::Panel, .left = 5760, .top = 3720, .width = sub ? 1310 : 1335, .height = 1575});
    a.push_back({.kind = ArtKind::Panel, .left = sub ? 12840 : 12710, .top = 3720, .width = sub ? 1215 : 1335,
                 .height = 1575});
    for (int l : {360, 3870, 7365, 10875})
        a.push_back({.kind = ArtKind::Panel, .left = l, .top = 5520, .width = 3420, .height = 1095});
    a.push_back({.kind = ArtKind::Panel, .left = 360, .top = 7200, .width = 13935, .height = 1860});
    return a;
}

// Describes the My Problem panels. The order of the boxes matters: solvePanel reads their texts by
// position, top number first and then the bottom one. The figure after each box list equals the
// number of top boxes.
std::vector<PanelDesign> panels(bool sub) {
    const char* sign = sub ? "-" : "+";
    const int left[4][2] = {{600, 3480}, {4080, 3480}, {7560, 3480}, {11070, 3480}};
    const int subLeft[4][2] = {{550, 3495}, {4070, 3495}, {7550, 3495}, {11040, 3495}};
    const auto& at = sub ? subLeft : left;
    std::vector<PanelDesign> p;
    p.push_back({"picproblem1", at[0][0], at[0][1],
                 {{"txttop1type1", 1200, 520}, {"txttop2type1", 1750, 520}, {"txtbot1type1", 1200, 960},
                  {"txtbot2type1", 1750, 960}},
                 2, {{"Label20", 1590, 630}, {"Label21", 1590, 1080}}, "Label9", sign, 840, 810, "lblsolve", "lblhide",
                 sub ? 495 : 375});
    p.push_back({"picproblem2", at[1][0], at[1][1],
                 {{"txttop1type2", 840, 520}, {"txttop2type2", 1200, 520}, {"txttop3type2", 1770, 520},
                  {"txttop4type2", 2130, 520}, {"txtbot1type2", 1200, 960}, {"txtbot2type2", 1770, 960}},
                 4, {{"Label22", 1610, 630}, {"Label23", 1610, 1080}}, "Label13", sign, 480, 810, "lblsolve2",
                 "lblhide2"});
    p.push_back({"picproblem3", at[2][0], at[2][1],
                 {{"txttop1type3", 720, 520}, {"txttop2type3", 1080, 520}, {"txttop3type3", 1640, 520},
                  {"txttop4type3", 1990, 520}, {"txtbot1type3", 720, 960}, {"txtbot2type3", 1080, 960},
                  {"txtbot3type3", 1640, 960}, {"txtbot4type3", 1990, 960}},
                 4, {{"Label24", 1480, 630}, {"Label25", 1480, 1080}}, "Label16", sign, 360, 810, "lblsolve3",
                 "lblhide3"});
    if (!sub) {
        // Addition takes dd.ddd + dd.dd here, so the point follows the second box in both rows.
        p.push_back({"picproblem4", at[3][0], at[3][1],
                     {{"txttop1type4", 600, 525}, {"txttop2type4", 960, 520}, {"txttop3type4", 1530, 520},
                      {"txttop4type4", 1880, 520}, {"txttop5type4", 2230, 520}, {"txtbot1type4", 600, 960},
                      {"txtbot2type4", 960, 960}, {"txtbot3type4", 1530, 960}, {"txtbot4type4", 1880, 960}},
                     5, {{"Label19", 1360, 630}, {"Label26", 1360, 1080}}, "Label27", sign, 240, 720, "lblsolve4",
                     "lblhide4"});
    } else {
        // ddd.dd - dd.dd: the top point stands after the third box, where the number is worked.
        p.push_back({"picproblem4", at[3][0], at[3][1],
                     {{"txttop1type4", 480, 525}, {"txttop2type4", 840, 520}, {"txttop3type4", 1200, 520},
                      {"txttop4type4", 1740, 520}, {"txttop5type4", 2100, 520}, {"txtbot1type4", 840, 960},
                      {"txtbot2type4", 1200, 960}, {"txtbot3type4", 1740, 960}, {"txtbot4type4", 2100, 960}},
                     5, {{"Label19", 1590, 630}, {"Label26", 1590, 1080}}, "Label27", sign, 180, 720, "lblsolve4",
                     "lblhide4"});
    }
    return p;
}

// Collects what differs between the two screens. It builds a new value on each call, and both the
// screen's constructor and the registered design use it, so they agree.
CalcVariant makeVariant(bool sub) {
    CalcVariant v{.name = sub ? "decimalcalculatesub" : "decimalcalculate1",
                  .windowTitle = sub ? "CALCULATE DECIMAL NUMBERS-S" : "DECIMAL NUMBERS ADDITION",
                  .helpTitle = sub ? "DECIMAL NUMBERS SUBTRACTION" : "DECIMAL NUMBERS ADDITION",
                  .operation = sub ? "subtraction" : "addition",
                  .hint = sub ? "CLICK REFRESH BUTTON TO SEE VARIOUS DECIMAL SUBTRACTIONS"
                              : "CLICK REFRESH BUTTON TO SEE VARIOUS DECIMAL ADDITIONS",
                  .myProblem = sub ? "imgsproblem" : "imgaproblem",
                  .myProblemPicture = sub ? "/images/myprobsub.gif" : "/images/myprobadd.gif",
                  .instruction = "Label11",
                  .hintName = "Label14",
                  .header = "Label12",
                  .headerLeft = sub ? 360 : 480,
                  .refreshHeight = sub ? 495 : 615,
                  .printLeft = sub ? 13875 : 13800,
                  .printWidth = sub ? 375 : 495,
                  .hasPrintPanel = true,
                  .accent = sub ? 1 : 4};
    v.panels = panels(sub);
    v.cards = cardControls(sub);
    v.cardArt = cardArt(sub);
    return v;
}

// ------------------------------------------------------------------ DataReport7

// The addition and the subtraction screens print on the same layout, each
// under its own name.
ReportDesign makeReport7(bool subtraction) {
    const QString title = subtraction ? "SUBTRACTION OF DECIMAL NUMBERS" : "ADDITION OF DECIMAL NUMBERS";
    ReportDesign d{.name = "DataReport7", .caption = title, .section1 = 4166};
    d.addPageHeader(HeaderFamily::B, {.title = title});
    QList<ReportControlSpec> c;
    c << ReportControlSpec{.kind = ControlKind::Shape, .name = "Shape1", .left = 30, .top = 0, .width = 10650,
                           .height = 4166, .borderColor = rpt::DarkGrey};
    c << sb::hline("Line1", 45, 810, 10650, rpt::Grey);
    // These lines are named after their position, such as Line2580, so moving one also renames it.
    for (int x : {2580, 5220, 7890}) c << vline(QString("Line%1").arg(x), x, 0, 4166, rpt::Grey);
    // For each of the four problems: left of the top number, left of the bottom number, and the
    // width they share.
    const int first[4][3] = {{975, 975, 1005}, {3570, 3585, 1080}, {6225, 6225, 1080}, {8880, 8880, 1080}};
    const int signLeft[4] = {555, 3105, 5790, 8460};
    for (int j = 0; j < 4; ++j) {
        // Problem j takes fields 2j + 1 and 2j + 2, so the third problem (j = 2) prints Field5
        // over Field6. drawExerciseRow fills its row in the same order.
        for (int r = 0; r < 2; ++r)
            c << ReportControlSpec{.kind = ControlKind::TextBox, .name = QString("Text%1").arg(2 * j + 1 + r),
                                   .left = first[j][r], .top = r == 0 ? 135 : 480, .width = first[j][2],
                                   .height = 240, .font = verdana(9.75), .align = Align::Right,
                                   .dataField = QString("Field%1").arg(2 * j + 1 + r)};
        c << ReportControlSpec{.kind = ControlKind::Label, .name = QString("label%1").arg(j + 1), .left = signLeft[j],
                               .top = 480, .width = 315, .height = 240, .caption = subtraction ? "-" : "+",
                               .font = arial(11.25), .align = Align::Centre};
    }
    d.add("Section1", c);
    d.addPublisherBand();
    return d;
}

} // namespace

const ReportDesign& dataReport7(bool subtraction) {
    // Both layouts are built on the first call and kept, so the returned reference stays good for
    // reports made from it.
    static const ReportDesign add = makeReport7(false), sub = makeReport7(true);
    return subtraction ? sub : add;
}

AddSubCalc::AddSubCalc(bool subtraction) : CalcScreen(makeVariant(subtraction)), m_sub(subtraction) {}

// Lists the controls of card k's worked display, so that drawCard can hide them and solveCard show
// them in one go. For addition card 1 that is dptop1, the dp1 cells, point1 to point3, plus1 and
// Line9.
QStringList AddSubCalc::workedDisplay(int k) const {
    const CardGrid& g = m_sub ? subGrid(k) : addGrid(k);
    QStringList names;
    for (std::size_t m = 0; m < g.markLeft.size(); ++m) names << QString("dptop%1").arg(g.firstMark + int(m));
    for (std::size_t j = 1; j <= g.columns.size(); ++j)
        for (const char* row : {"t", "b", "a"}) names << QString("dp%1%2%3").arg(k).arg(row).arg(j);
    for (int r = 0; r < 3; ++r) names << QString("point%1").arg(g.firstPoint + r);
    names << QString("plus%1").arg(k) << g.line;
    return names;
}

void AddSubCalc::drawCard(int k) {
    // The old working goes first, or it would stand under a problem it does not belong to.
    setShown(workedDisplay(k), false);
    const auto [top, bottom] = drawProblem(programDraws(), m_sub ? Calc::Sub : Calc::Add, k);
    setCaption(QString("lblat%1%2").arg(k).arg(1), top);
    setCaption(QString("lblat%1%2").arg(k).arg(2), bottom);
    // Cards 2 and 4 show the problem again with zeros written to fill the places.
    if (k == 2) {
        setCaption("lblatc21", top);
        // Writes d.d as dd.dd: 3.4 becomes 03.40. The zero in front fills the tens place, the one
        // at the end the hundredths.
        setCaption("lblatc22", "0" + bottom.left(1) + "." + bottom.right(1) + "0");
    } else if (k == 4) {
        // A length two more than the point's position means one decimal place. 12.5 has length 4
        // and its point at 2, so it becomes 12.50; 12.55 gives 3 and is left alone.
        auto filled = [](const QString& n) { return n.size() - n.indexOf('.') == 2 ? n + "0" : n; };
        setCaption("lblatc41", m_sub ? filled(top) : top);
        setCaption("lblatc42", m_sub ? filled(bottom) : bottom + "0");
    }
}

// Works the problem now written on card k. It reads the digits back from the captions, so drawCard
// or solvePanel must have set them first, then fills the columns and lets addColumns or
// subtractColumns find the answer and the marks.
void AddSubCalc::solveCard(int k) {
    setShown(workedDisplay(k), true);
    QString top, bottom;
    switch (k) {
    case 1: {
        const QString t = captionOf("lblat11"), b = captionOf("lblat12");
        // The first and last characters are the two digits of d.d, so 4.7 gives 47 without its
        // point.
        top = t.left(1) + t.right(1);
        bottom = b.left(1) + b.right(1);
        break;
    }
    case 2:
        // Positions count from 1 and skip the point in third place: 12.34 gives 1234.
        top = chars(captionOf("lblatc21"), {1, 2, 4, 5});
        // The second and fourth characters are the digits of the original d.d; the zeros are put
        // round them again. 03.40 gives 0340, four digits for the four columns.
        bottom = "0" + chars(captionOf("lblatc22"), {2, 4}) + "0";
        break;
    case 3:
        top = chars(captionOf("lblat31"), {1, 2, 4, 5});
        bottom = chars(captionOf("lblat32"), {1, 2, 4, 5});
        break;
    default:
        if (m_sub) {
            // Both numbers are read as ddd.dd, with the point in fourth place, so the captions
            // must already have their zeros.
            top = chars(captionOf("lblatc41"), {1, 2, 3, 5, 6});
            bottom = chars(captionOf("lblatc42"), {1, 2, 3, 5, 6});
        } else {
            top = chars(captionOf("lblatc41"), {1, 2, 4, 5, 6});
            // Takes the digits of dd.dd and adds the zero for the thousandths: 12.340 gives 12340.
            bottom = chars(captionOf("lblatc42"), {1, 2, 4, 5}) + "0";
        }
        break;
    }
    const CardGrid& g = m_sub ? subGrid(k) : addGrid(k);
    const int n = int(g.columns.size());
    for (int j = 0; j < n; ++j) {
        setCaption(QString("dp%1t%2").arg(k).arg(j + 1), top.mid(j, 1));
        setCaption(QString("dp%1b%2").arg(k).arg(j + 1), bottom.mid(j, 1));
    }
    if (!m_sub) {
        const AdditionWork w = addColumns(top, bottom);
        for (int j = 0; j < n; ++j) setCaption(QString("dp%1a%2").arg(k).arg(j + 1), w.answer.value(j));
        for (std::size_t m = 0; m < w.carries.size(); ++m) {
            Ctl mark = ctl(QString("dptop%1").arg(g.firstMark + int(m)));
            mark.setCaption(QString::number(w.carries[m]));
            // setShown has just revealed the marks, so a carry of 0 has to be hidden again here.
            mark.setVisible(w.carries[m] != 0);
        }
        return;
    }
    const SubtractionWork w = subtractColumns(top, bottom);
    for (int j = 0; j < n; ++j) {
        setCaption(QString("dp%1a%2").arg(k).arg(j + 1), w.answer.value(j));
        Ctl mark = ctl(QString("dptop%1").arg(g.firstMark + j));
        // An empty entry means no borrow touched the column. A mark of 0 is a real one, as when a
        // 1 lends and becomes 0, so has_value decides and not the number.
        const auto& v = w.marks[std::size_t(j)];
        mark.setCaption(v ? QString::number(*v) : "0");
        mark.setVisible(v.has_value());
        // Set both ways, because the cells are used again for the next problem and would otherwise
        // keep an old strike.
        ctl(QString("dp%1t%2").arg(k).arg(j + 1)).setFontStrikethru(v.has_value());
    }
}

// Takes the child's own problem from panel k. Empty boxes or a top number that is too small show a
// rule and leave the panel open; otherwise the panel closes, the numbers go on the card and
// solveCard works them.
void AddSubCalc::solvePanel(int k) {
    PlayCue(facility::kStarCue);
    if (panelHasEmptyBox(k)) {
        // The panel stays open with what the child typed (it used to close on type 3).
        showRule(kBlank);
        return;
    }
    const QStringList t = panelTexts(k);
    QString top, bottom, alignedTop, alignedBottom;
    switch (k) {
    case 1:
        // The boxes hold digits and the points are put in here: 4, 7, 2 and 5 become 4.7 and 2.5.
        top = t[0] + "." + t[1];
        bottom = t[2] + "." + t[3];
        break;
    case 2:
        top = t[0] + t[1] + "." + t[2] + t[3];
        bottom = t[4] + "." + t[5];
        alignedTop = top;
        // Builds the form drawCard writes on the second example, so that solveCard finds the
        // digits in the same places: 3 and 4 give 03.40.
        alignedBottom = "0" + t[4] + "." + t[5] + "0";
        break;
    case 3:
        top = t[0] + t[1] + "." + t[2] + t[3];
        bottom = t[4] + t[5] + "." + t[6] + t[7];
        break;
    default:
        if (m_sub) {
            top = t[0] + t[1] + t[2] + "." + t[3] + t[4];
            bottom = t[5] + t[6] + "." + t[7] + t[8];
            alignedTop = top;
            // dd.dd under ddd.dd needs a zero in the hundreds place: 45.67 becomes 045.67.
            alignedBottom = "0" + bottom;
        } else {
            top = t[0] + t[1] + "." + t[2] + t[3] + t[4];
            bottom = t[5] + t[6] + "." + t[7] + t[8];
            alignedTop = top;
            alignedBottom = bottom + "0";
        }
        break;
    }
    hideRule();
    if (m_sub) {
        // Compared as numbers, because as text 9.50 would count as greater than 12.30. Equal
        // numbers pass and give zero; if one of them cannot be read, the comparison is skipped.
        const auto a = Decimal::fromText(top), b = Decimal::fromText(bottom);
        if (a && b && *a < *b) {
            showRule(kTopSmaller);
            return;
        }
        hideRule();
    }
    hideMyProblem(k);
    setCaption(QString("lblat%1%2").arg(k).arg(1), top);
    setCaption(QString("lblat%1%2").arg(k).arg(2), bottom);
    // Types 1 and 3 have no second example, and their aligned texts are still empty.
    if (k == 2 || k == 4) {
        setCaption(QString("lblatc%1%2").arg(k).arg(1), alignedTop);
        setCaption(QString("lblatc%1%2").arg(k).arg(2), alignedBottom);
    }
    solveCard(k);
}

// Gives four problems as eight texts, top and bottom in turn, which is the order of Field1 to
// Field8 in the report.
QStringList AddSubCalc::drawExerciseRow(int type) {
    // The sheet asks the problems its card shows.
    QStringList row;
    for (int j = 0; j < 4; ++j) {
        const auto [top, bottom] = drawProblem(programDraws(), m_sub ? Calc::Sub : Calc::Add, type);
        row << top << bottom;
    }
    return row;
}

Report AddSubCalc::exerciseOf(const QList<QStringList>& rows, int type) {
    Report r = exerciseReport(dataReport7(m_sub), rows);
    // Puts the sign for this screen on the four labels, matching the choice of layout above.
    for (int j = 1; j <= 4; ++j) r.control("Section1", QString("label%1").arg(j)).setCaption(m_sub ? "-" : "+");
    // Type 0 stands for no single type and leaves the title the layout came with.
    if (type != 0) r.setTitle(typeSheetTitle(m_sub ? "SUBTRACTION" : "ADDITION", type));
    r.refresh();
    return r;
}

// Works out the printed problems again from their texts, so the answers fit the sheet whichever
// way its rows were drawn. Questions and answers are parallel lists and must grow together.
Report AddSubCalc::answersOf(const QList<QStringList>& rows, int type) {
    QStringList questions, answers;
    // Used for sums alone; differences are written by toString without a fixed number of places.
    const int places = answerPlaces(Calc::Add, type);
    for (const QStringList& row : rows)
        for (int j = 0; j < 4; ++j) {
            const QString a = row.value(2 * j), b = row.value(2 * j + 1);
            questions << a + (m_sub ? " - " : " + ") + b;
            const auto x = Decimal::fromText(a), y = Decimal::fromText(b);
            if (!x || !y) {
                // An unreadable or absent number still gets an empty answer, or the later answers
                // would slip to the wrong questions.
                answers << QString();
                continue;
            }
            answers << (m_sub ? (*x - *y).toString() : (*x + *y).toString(places));
        }
    const QString title =
        type != 0 ? typeSheetTitle(m_sub ? "SUBTRACTION" : "ADDITION", type, true) : QString();
    // value() gives an empty text when there are no rows, so the first number can be asked for
    // without a check.
    return answerLines(questions, answers, title, rows.value(0).value(0));
}

namespace {
// The two subclasses fix the operation, so that the registration below has a type without
// constructor arguments for each screen.
class DecimalCalculate1 : public AddSubCalc {
public:
    DecimalCalculate1() : AddSubCalc(false) {}
};
class DecimalCalculateSub : public AddSubCalc {
public:
    DecimalCalculateSub() : AddSubCalc(true) {}
};
const facility::Design& additionDesign() { return facilityDesignOf(makeVariant(false)); }
const facility::Design& subtractionDesign() { return facilityDesignOf(makeVariant(true)); }
} // namespace

SB_REGISTER_FACILITY("decimalcalculate1", DecimalCalculate1, additionDesign)
SB_REGISTER_FACILITY("decimalcalculatesub", DecimalCalculateSub, subtractionDesign)

} // namespace sb::decimalcalc
