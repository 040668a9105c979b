// The decimal division calculator: four type cards worked as long divisions
// (quotient digits found by counting multiples, products, differences with
// borrow marks and struck digits, brought-down digits, the result line with
// the remainder in its true place), My Problem for types 1 and 2, and the
// exercise sheet DataReport9, printed at once.
#include "facilities/decimalcalc/divcalc.h"

#include "facilities/decimalcalc/decimalwork.h"
#include "platform/cues.h"
#include "platform/palette.h"
#include "platform/random.h"

namespace sb::decimalcalc {

namespace {

const QString kBlank = "THE TEXTBOXES CANNOT BE BLANK. PLEASE ENTER NUMBERS.";
const QString kSmallDivisor = "THE DIVISOR MUST BE 1 OR MORE. PLEASE ENTER ANOTHER DIVISOR.";
const QString kDivide = QString(QChar(0x00F7));

constexpr std::int64_t kQuotientInk = palette::kNavy; // navy
constexpr std::int64_t kStrokeInk = palette::kGrey;

// One row of digit cells. Entry j of lefts is the position of column j, and the cell names are the
// prefix with a number from 1, so dp1a stands for dp1a1 and dp1a2. firstWidth applies to the
// leftmost cell only.
struct Row {
    const char* prefix; // "dp3a" ...
    int top;
    std::vector<int> lefts;
    int firstWidth = 255;
};

// The borrow marks over one row. The entry for column j is j - firstColumn: where firstColumn is
// 1, column 2 takes the second entry and column 0 has no mark.
struct Marks {
    int top;
    int firstColumn; // the column the first mark stands over
    std::vector<std::pair<const char*, int>> marks;
};

struct Line {
    const char* name;
    int x1, x2, y;
};

// The names and positions of one card's working. Entry s of quotient, products, differences,
// minus, lines and marks belongs to division step s, so these lists must have the same length;
// solveCard checks s against products alone and then indexes them all. A card needs as many
// entries as its dividend has digits more than its divisor, plus one: card 3 divides four digits
// by two and has three.
struct DivCard {
    int divisorDigits;
    int divLeft, divWidth;
    Row dividend; // dpKt
    std::vector<std::pair<const char*, int>> quotient;
    Line bar;               // over the dividend
    const char* stroke;     // the bracket's down stroke at bar.x1
    std::vector<Row> products, differences;
    std::vector<std::pair<const char*, int>> minus; // name, top (all at the row's left)
    int minusLeft;
    std::vector<Line> lines; // under each product
    std::vector<Marks> marks; // over the dividend, difference 1, difference 2
    std::vector<std::pair<int, const char*>> shapes; // bring-down mark by dividend column
    int oneStepTop, twoStepTop; // where difference 1 stands when it is moved (0: never)
};

// The table is built on the first call and kept, so the reference stays valid for the run. k
// counts from 1 to 4 and is not checked. In shapes the number is a dividend column counted from 0:
// on card 3 the first digit brought down stands in column 2, or in column 3 when the first step
// took three digits.
const DivCard& card(int k) {
    static const DivCard c[4] = {
        {1, 1080, 255,
         {"dp1t", 6240, {1845, 2280}},
         {{"dptop1", 1800}, {"dptop2", 2280}},
         {"Line9", 1560, 2640, 5760}, "Line4",
         {{"dp1b", 6600, {1845, 2280}}, {"dp1c", 7800, {1800, 2280}}},
         {{"dp1a", 7440, {1665, 2280}, 375}, {"dp1d", 8280, {1680, 2280}, 375}},
         {{"Label9", 6585}, {"Label10", 7785}}, 1680,
         {{"Line5", 1800, 2520, 6960}, {"Line6", 1800, 2520, 8160}},
         {{5880, 0, {{"dp1top1", 1815}, {"dp1top2", 2265}}}, {7080, 0, {{"dp1top3", 1800}, {"dp1top4", 2250}}}},
         {{1, "shp1"}},
         7080, 7440},
        {2, 4200, 495,
         {"dp2t", 6240, {5205, 5640, 6120}},
         {{"dptop3", 5160}, {"dptop4", 5640}},
         {"Line20", 4920, 6480, 5760}, "Line11",
         {{"dp2b", 6600, {5205, 5640, 6120}}, {"dp2c", 7800, {5160, 5640, 6120}}},
         {{"dp2a", 7440, {5025, 5640, 6120}, 375}, {"dp2d", 8280, {5040, 5640, 6120}, 375}},
         {{"Label5", 6585}, {"Label4", 7785}}, 5040,
         {{"Line8", 5160, 6480, 6960}, {"Line7", 5160, 6480, 8160}},
         {{5880, 0, {{"dp2top1", 5175}, {"dp2top2", 5625}, {"dp2top3", 6120}}},
          {7080, 0, {{"dp2top4", 5160}, {"dp2top5", 5610}, {"dp2top6", 6105}}}},
         {{2, "shp2"}},
         7080, 7440},
        {2, 7920, 255,
         {"dp3t", 6240, {8685, 9120, 9600, 10080}},
         {{"dptop5", 8640}, {"dptop6", 9120}, {"dptop7", 9600}},
         {"Line21", 8400, 10395, 5760}, "Line22",
         {{"dp3b", 6600, {8685, 9120, 9600}}, {"dp3c", 7680, {8640, 9120, 9600, 10080}},
          {"dp3e", 8760, {8520, 9120, 9600, 10080}, 375}},
         {{"dp3a", 7320, {8520, 9120, 9600, 10080}, 375}, {"dp3d", 8400, {8520, 9120, 9600, 10080}, 375},
          {"dp3f", 9120, {8520, 9120, 9600, 10080}, 375}},
         {{"Label26", 6585}, {"Label27", 7665}, {"Label14", 8760}}, 8520,
         {{"Line23", 8640, 9960, 6840}, {"Line24", 8640, 9960, 7920}, {"Line32", 8640, 10320, 9000}},
         {{5880, 0, {{"dp3top1", 8655}, {"dp3top2", 9105}, {"dp3top3", 9600}}},
          {6960, 0, {{"dp3top4", 8640}, {"dp3top5", 9090}, {"dp3top6", 9585}, {"dp3top10", 10080}}},
          {8025, 1, {{"dp3top7", 9120}, {"dp3top8", 9570}, {"dp3top9", 10065}}}},
         {{2, "shp3"}, {3, "shp4"}},
         0, 0},
        {3, 10920, 495,
         {"dp4t", 6240, {11805, 12240, 12720, 13200, 13680}},
         {{"dptop8", 11760}, {"dptop9", 12240}, {"dptop10", 12720}},
         {"Line37", 11520, 13995, 5760}, "Line36",
         {{"dp4b", 6600, {11805, 12240, 12720, 13200}}, {"dp4c", 7680, {11760, 12240, 12720, 13200, 13680}},
          {"dp4e", 8760, {11880, 12240, 12720, 13200, 13680}, 135}},
         {{"dp4a", 7320, {11640, 12240, 12720, 13200, 13680}, 375},
          {"dp4d", 8400, {11640, 12240, 12720, 13200, 13680}, 375},
          {"dp4f", 9120, {11640, 12240, 12720, 13200, 13680}, 375}},
         {{"Label32", 6585}, {"Label31", 7665}, {"Label19", 8760}}, 11640,
         {{"Line35", 11760, 13560, 6840}, {"Line34", 11760, 13560, 7920}, {"Line33", 11760, 13920, 9000}},
         {{5880, 0, {{"dp4top1", 11775}, {"dp4top2", 12200}, {"dp4top3", 12720}, {"dp4top4", 13170}}},
          {6960, 0,
           {{"dp4top5", 11760}, {"dp4top6", 12210}, {"dp4top7", 12705}, {"dp4top8", 13200}, {"dp4top9", 13680}}},
          {8025, 1, {{"dp4top10", 12240}, {"dp4top11", 12690}, {"dp4top12", 13185}, {"dp4top13", 13680}}}},
         {{3, "shp5"}, {4, "shp6"}},
         0, 0},
    };
    return c[k - 1];
}

// Turns the 0-based column into the 1-based number in the control's name: dp3a with j 0 is dp3a1.
// The controls are created, hidden and filled through this one rule, so a change here keeps the
// three in step.
QString cellName(const Row& r, int j) { return QString("%1%2").arg(r.prefix).arg(j + 1); }

// The leftmost cell is aligned right, so its digit stays next to column 1 even when the cell is
// wider than the others. cellName returns a temporary string, so nm must turn it into a name that
// outlives this call.
void addRow(std::vector<ControlSpec>& c, const Row& r, std::int64_t ink = kDigitInk) {
    for (std::size_t j = 0; j < r.lefts.size(); ++j)
        c.push_back(cardCell(nm(cellName(r, int(j))), r.lefts[j], r.top, j == 0 ? r.firstWidth : 255,
                             j == 0 ? AlignRight : AlignCenter, ink));
}

// Lists the controls of the four cards from the card() table: the example boxes with their
// brackets, then the cells and lines of the working, then the result lines. Only names that card()
// also holds can be hidden through workedDisplay.
std::vector<ControlSpec> cardControls() {
    std::vector<ControlSpec> c;
    // Example boxes: the divisor left of a bracket over the dividend; cards 3
    // and 4 show the same division with whole-number divisors beside it.
    struct Example {
        const char* name;
        int left, width;
    };
    // Divisor and dividend boxes alternate. Their captions are also the data of the cards:
    // solveCard reads the digits to work with back from them, so renaming a box means changing
    // setCaptions and solveCard too.
    const Example examples[] = {{"lblad1", 1560, 255},  {"lblat11", 1920, 495}, {"lblad2", 4800, 495},
                                {"lblat21", 5520, 615}, {"lblad3", 7440, 495},  {"lblat31", 8115, 615},
                                {"dp3ad3", 9240, 495},  {"dp3at31", 9915, 615}, {"lblad4", 10995, 495},
                                {"lblat41", 11520, 855}, {"dp4ad4", 12645, 495}, {"dp4at41", 13200, 855}};
    for (const Example& e : examples) c.push_back(exampleLabel(e.name, e.left, 3765, e.width));
    const Line bars[] = {{"Line10", 1920, 2520, 3715}, {"Line1", 5400, 6240, 3720},  {"Line17", 8040, 8760, 3720},
                         {"Line25", 9840, 10560, 3720}, {"Line3", 11520, 12360, 3720}, {"Line30", 13200, 14040, 3720}};
    for (const Line& l : bars) c.push_back(cardLine(l.name, l.x1, l.x2, l.y));
    const std::pair<const char*, int> strokes[] = {{"Line12", 1920}, {"Line13", 5400}, {"Line16", 8040},
                                                   {"Line26", 9840}, {"Line18", 11520}, {"Line29", 13200}};
    // The strokes of cards 1 and 2, at 1920 and 5400, end at 4200; the four further right reach
    // down to 4320.
    for (const auto& [name, x] : strokes) c.push_back(cardDownLine(name, x, 3720, x < 8000 ? 4200 : 4320));
    const Line unders[] = {{"Line14", 2040, 2400, 4320}, {"Line15", 5520, 5880, 4320}, {"Line2", 8160, 8640, 4335},
                           {"Line28", 8880, 9360, 4200}, {"Line19", 11640, 12360, 4320}, {"Line27", 13320, 14040, 4320}};
    for (const Line& l : unders) c.push_back(cardLine(l.name, l.x1, l.x2, l.y));
    const int frameLeft[4] = {1440, 4800, 7560, 10965};
    for (int k = 0; k < 4; ++k)
        c.push_back({.kind = Kind::Label, .name = nm(QString("imgdp%1").arg(k + 1)), .left = frameLeft[k] + 120,
                     .top = 4440, .width = 375, .height = 375, .glyph = art::Glyph::Pencil});
    // Worked displays.
    for (int k = 1; k <= 4; ++k) {
        const DivCard& g = card(k);
        c.push_back(cardCell(nm(QString("div%1").arg(k)), g.divLeft, 6240, g.divWidth, AlignRight));
        addRow(c, g.dividend);
        for (const auto& [name, left] : g.quotient)
            c.push_back(cardCell(name, left, 5400, 255, AlignCenter, kQuotientInk));
        // The bar and the bracket's stroke start hidden, and solveCard shows them together with
        // the divisor.
        c.push_back(cardLine(g.bar.name, g.bar.x1, g.bar.x2, g.bar.y, false));
        c.push_back(cardDownLine(g.stroke, g.bar.x1, 5760, 6840, false));
        for (const Row& r : g.products) addRow(c, r);
        for (const Row& r : g.differences) addRow(c, r);
        for (const auto& [name, top] : g.minus) {
            ControlSpec m = cardCell(name, g.minusLeft, top, 135);
            m.caption = "-";
            m.font = {"Verdana", 11.25, true};
            c.push_back(m);
        }
        // Line32 of card 3 is the only one of these lines created visible; loadCard hides it with
        // the rest of that card's working.
        for (const Line& l : g.lines) c.push_back(cardLine(l.name, l.x1, l.x2, l.y, k == 3 && l.y == 9000));
        for (const Marks& m : g.marks)
            for (const auto& [name, left] : m.marks) {
                ControlSpec s = cardCell(name, left, m.top, 300, AlignCenter, kMarkInk);
                // The 0 only fills the cell; solveCard writes the changed digit before it shows a
                // mark.
                s.caption = "0";
                s.font.size = 7.5;
                c.push_back(s);
            }
        // An offset of 105 centres the 45 wide mark in a 255 wide cell. The height given here is
        // only a start, as solveCard sets it each time it shows the mark.
        for (const auto& [column, name] : g.shapes)
            c.push_back({.kind = Kind::Shape, .name = name,
                         .left = g.dividend.lefts[std::size_t(column)] + 105, .top = 6600, .width = 45,
                         .height = 195, .visible = false, .fill = kStrokeInk, .border = kNone});
    }
    const int resultLeft[4] = {375, 3885, 7380, 10890};
    for (int k = 0; k < 4; ++k)
        c.push_back({.kind = Kind::Label, .name = nm(QString("lblresult%1").arg(k + 1)), .left = resultLeft[k],
                     .top = 10080, .width = 3390, .height = 280, .font = {"Verdana", 8.25, true},
                     .fore = kQuotientInk, .align = AlignCenter});
    return c;
}

std::vector<ArtItem> cardArt() {
    std::vector<ArtItem> a;
    // Six frames serve four cards, because cards 3 and 4 have a second one for the same division
    // with a whole-number divisor.
    const int left[6] = {1440, 4800, 7560, 9360, 10965, 12675};
    const int width[6] = {1335, 1575, 1335, 1335, 1575, 1485};
    for (int k = 0; k < 6; ++k)
        a.push_back({.kind = ArtKind::Panel, .left = left[k], .top = 3600, .width = width[k], .height = 1335});
    a.push_back({.kind = ArtKind::Panel, .left = 360, .top = 5160, .width = 13935, .height = 90});
    a.push_back({.kind = ArtKind::Panel, .left = 360, .top = 5310, .width = 13935, .height = 5130});
    return a;
}

// Panels exist for types 1 and 2 only. The order of the boxes is both the focus chain and the
// order in which solvePanel reads their texts, so moving a box in the list changes which digit it
// stands for. The divisor boxes come first: one in the first panel, two in the second.
std::vector<PanelDesign> panels() {
    std::vector<PanelDesign> p;
    // The bracket stands at 1200, between the last divisor box and the first dividend box at 1320;
    // only its right end differs between the panels.
    auto bracket = [](const char* down, const char* over, int right) {
        return std::vector<ControlSpec>{cardDownLine(down, 1200, 600, 1080), cardLine(over, 1200, right, 600)};
    };
    PanelDesign one{"picproblem1", 570, 3240,
                    {{"txtlnum1", 720, 720}, {"txtrnum1", 1320, 720}, {"txtrnum2", 1920, 720}}, 1,
                    {{"Label3", 1680, 840}}, "", "", 0, 0, "lblsolve", "lblhide"};
    one.extras = bracket("Line39", "Line38", 2280);
    PanelDesign two{"picproblem2", 4060, 3240,
                    {{"txtlnum1t2", 240, 720}, {"txtlnum2t2", 720, 720}, {"txtrnum1t2", 1320, 720},
                     {"txtrnum2t2", 1920, 720}, {"txtrnum3t2", 2280, 720}},
                    2, {{"Label7", 560, 840}, {"Label6", 1680, 840}}, "", "", 0, 0, "lblsolve1", "lblhide1"};
    two.extras = bracket("Line40", "Line41", 2640);
    for (PanelDesign* d : {&one, &two}) {
        d->boxHeight = 315;
        d->pointWidth = 255;
        d->pointSize = 8.25;
        for (ControlSpec& e : d->extras) e.visible = true;
    }
    p.push_back(one);
    p.push_back(two);
    return p;
}

// hasPrintPanel is false because this calculator prints through directSheet, which draws new rows
// at once. The name given here is also the one the screen is registered under.
CalcVariant makeVariant() {
    CalcVariant v{.name = "decimalcalcdiv",
                  .windowTitle = "CALCULATE DECIMAL NUMBERS-D",
                  .helpTitle = "DECIMAL NUMBERS DIVISION",
                  .operation = "division",
                  .hint = "CLICK REFRESH BUTTON TO SEE VARIOUS DECIMAL DIVISIONS",
                  .myProblem = "imgdproblem",
                  .myProblemPicture = "/images/myprobdiv.gif",
                  .instruction = "Label1",
                  .hintName = "Label8",
                  .header = "Label2",
                  .headerLeft = 480,
                  .refreshHeight = 615,
                  .printLeft = 13800,
                  .printWidth = 495,
                  .hasPrintPanel = false,
                  .accent = 6,
                  // The result lines take the foot of the screen.
                  .ruleTop = 9720};
    v.panels = panels();
    v.cards = cardControls();
    v.cardArt = cardArt();
    return v;
}

// ------------------------------------------------------------------ DataReport9

ReportDesign makeReport9() {
    ReportDesign d{.name = "DataReport9", .caption = "DIVISION OF DECIMAL NUMBERS", .section1 = 4166};
    d.addPageHeader(HeaderFamily::B, {.title = "DIVISION OF DECIMAL NUMBERS "});
    QList<ReportControlSpec> c;
    c << ReportControlSpec{.kind = ControlKind::Shape, .name = "Shape1", .left = 30, .top = 0, .width = 10650,
                           .height = 4166, .borderColor = rpt::DarkGrey};
    c << sb::hline("Line1", 30, 675, 10650, rpt::Grey);
    for (int x : {2565, 5205, 7875}) c << vline(QString("Line%1").arg(x), x, 0, 4166, rpt::Grey);
    struct Figure {
        int divisorLeft, divisorWidth, strokeLeft, strokeLength, barLeft, barLength, dividendLeft, dividendWidth;
    };
    const Figure f[4] = {{405, 630, 1125, 480, 1125, 1035, 1230, 765},
                         {3045, 600, 3765, 480, 3765, 900, 3885, 690},
                         {5700, 735, 6555, 465, 6570, 855, 6675, 690},
                         {8415, 645, 9210, 495, 9220, 825, 9300, 705}};
    // Problem j takes fields 2j + 1 and 2j + 2: the first gets Field1 and Field2, the last Field7
    // and Field8. The odd field is the divisor and the even one the dividend, the order in which
    // drawExerciseRow fills a row.
    for (int j = 0; j < 4; ++j) {
        auto box = [&](int n, int left, int width) {
            return ReportControlSpec{.kind = ControlKind::TextBox, .name = QString("Text%1").arg(n), .left = left,
                                     .top = 180, .width = width, .height = 240, .font = verdana(9),
                                     .align = Align::Right, .dataField = QString("Field%1").arg(n)};
        };
        c << box(2 * j + 1, f[j].divisorLeft, f[j].divisorWidth) << box(2 * j + 2, f[j].dividendLeft, f[j].dividendWidth);
        c << vline(QString("Stroke%1").arg(j + 1), f[j].strokeLeft, 105, f[j].strokeLength);
        c << sb::hline(QString("Bar%1").arg(j + 1), f[j].barLeft, 105, f[j].barLength);
    }
    d.add("Section1", c);
    d.addPublisherBand();
    return d;
}

} // namespace

const ReportDesign& dataReport9() {
    static const ReportDesign d = makeReport9();
    return d;
}

DivCalc::DivCalc() : CalcScreen(makeVariant()) {}

// Names every control of card k's working, so that it can be hidden as a whole. A division may
// need fewer steps than the one before, and a cell left out here would keep showing an old digit.
// The example boxes and the result line are not included and stay in view.
QStringList DivCalc::workedDisplay(int k) {
    const DivCard& g = card(k);
    QStringList names;
    names << QString("div%1").arg(k) << g.bar.name << g.stroke;
    for (std::size_t j = 0; j < g.dividend.lefts.size(); ++j) names << cellName(g.dividend, int(j));
    for (const auto& q : g.quotient) names << q.first;
    for (const std::vector<Row>* rows : {&g.products, &g.differences})
        for (const Row& r : *rows)
            for (std::size_t j = 0; j < r.lefts.size(); ++j) names << cellName(r, int(j));
    for (const auto& m : g.minus) names << m.first;
    for (const Line& l : g.lines) names << l.name;
    for (const Marks& m : g.marks)
        for (const auto& n : m.marks) names << n.first;
    for (const auto& s : g.shapes) names << s.second;
    return names;
}

// Writes the problem into the boxes from which solveCard later takes its digits. The picks for
// cards 3 and 4 go by character position and rely on the caption shapes of their types.
void DivCalc::setCaptions(int k, const QString& divisor, const QString& dividend) {
    setCaption(QString("lblad%1").arg(k), divisor);
    setCaption(QString("lblat%1%2").arg(k).arg(1), dividend);
    // The second box: both points moved right until the divisor is whole.
    if (k == 3) {
        // For 2.5 and 12.34 this gives 25 and 123.4: both points move one place, so the quotient
        // stays the same.
        setCaption("dp3ad3", chars(divisor, {1, int(divisor.size())}));
        setCaption("dp3at31", chars(dividend, {1, 2, 4}) + "." + chars(dividend, {int(dividend.size())}));
    } else if (k == 4) {
        // For 3.16 and 62.110 this gives 316 and 6211.0, both points moved two places.
        setCaption("dp4ad4", chars(divisor, {1, int(divisor.size()) - 1, int(divisor.size())}));
        setCaption("dp4at41", chars(dividend, {1, 2, 4, 5}) + "." + chars(dividend, {int(dividend.size())}));
    }
}

void DivCalc::loadCard(int k) {
    if (k == 4) {
        // The screen always opens on the same card-4 division.
        setShown(workedDisplay(4), false);
        // This is 62.110 by 3.16, which works out to 19.6 with a remainder of 0.174.
        setCaptions(4, caption(316, 1, 2), caption(62110, 2, 3));
    } else {
        setShown(workedDisplay(k), false);
        // The opening type differs from the later draws on card 1 only, where the dividend starts
        // from 10 instead of 1.
        const auto [divisor, dividend] = drawProblem(programDraws(), Calc::Div, openingType(Calc::Div, k));
        setCaptions(k, divisor, dividend);
    }
    // The result line is not part of workedDisplay, so it has to be emptied separately.
    setCaption(QString("lblresult%1").arg(k), "");
}

// Hides the old working first, since its digits belong to the numbers about to be replaced. Unlike
// loadCard it draws card 4 too, and card 1 from its regular range.
void DivCalc::drawCard(int k) {
    setShown(workedDisplay(k), false);
    const auto [divisor, dividend] = drawProblem(programDraws(), Calc::Div, k);
    setCaptions(k, divisor, dividend);
}

// Works the division whose captions stand on card k: picks the digits, runs divideDigits, then
// fills and shows one quotient digit, product and difference per step, and writes the result line
// last. Everything is hidden and the strikes are cleared first, because a new working may use
// fewer cells than the last.
void DivCalc::solveCard(int k) {
    const DivCard& g = card(k);
    setShown(workedDisplay(k), false);
    // Only the digits the current working borrows from are struck through.
    for (const Row* r : {&g.dividend, &g.differences[0], &g.differences[std::min<std::size_t>(1, g.differences.size() - 1)]})
        for (std::size_t j = 0; j < r->lefts.size(); ++j) ctl(cellName(*r, int(j))).setFontStrikethru(false);

    // The digits worked, by character position of the captions.
    const QString divisorText = captionOf(QString("lblad%1").arg(k));
    const QString dividendText = captionOf(QString("lblat%1%2").arg(k).arg(1));
    QString dividend, divisor;
    switch (k) {
    case 1:
        // The first and last characters skip the point: 7.4 gives 74.
        dividend = chars(dividendText, {1, int(dividendText.size())});
        divisor = chars(divisorText, {1});
        break;
    case 2:
        // 7.45 by 2.3 is worked as 745 by 23; the point comes back only in the result line.
        dividend = chars(dividendText, {1, 3, int(dividendText.size())});
        divisor = chars(divisorText, {1, int(divisorText.size())});
        break;
    case 3: {
        const QString moved = captionOf("dp3at31");
        // Takes the digits from the second box: 123.4 gives 1234. The divisor comes from the first
        // box, where 2.5 gives 25.
        dividend = chars(moved, {1, 2, 3, int(moved.size())});
        divisor = chars(divisorText, {1, int(divisorText.size())});
        break;
    }
    default: {
        const QString moved = captionOf("dp4at41"), whole = captionOf("dp4ad4");
        // 6211.0 gives 62110, whose last digit stands behind the point and is therefore picked by
        // the length of the text.
        dividend = chars(moved, {1, 2, 3, 4, int(moved.size())});
        divisor = chars(whole, {1, 2, 3});
        break;
    }
    }
    setShown({QString("div%1").arg(k), g.bar.name, g.stroke}, true);
    setCaption(QString("div%1").arg(k), divisor);
    for (int j = 0; j < dividend.size(); ++j) {
        Ctl t = ctl(cellName(g.dividend, j));
        t.setCaption(dividend.mid(j, 1));
        t.setVisible(true);
    }

    const LongDivision ld = divideDigits(dividend, digitsOf(divisor).toInt(), g.divisorDigits);
    auto show = [this](const QString& name, const QString& text) {
        Ctl c = ctl(name);
        c.setCaption(text);
        c.setVisible(true);
    };
    for (std::size_t s = 0; s < ld.steps.size() && s < g.products.size(); ++s) {
        const DivisionStep& st = ld.steps[s];
        // The row this step subtracts from: the dividend at first, afterwards the difference of
        // the step before. Digits changed by borrowing are struck through in this row.
        const Row& from = s == 0 ? g.dividend : g.differences[s - 1];
        show(g.quotient[s].first, QString::number(st.quotientDigit));
        ctl(g.minus[s].first).setVisible(true);
        ctl(g.lines[s].name).setVisible(true);
        const Marks& marks = g.marks[s];
        // Fills the columns up to the end of the partial dividend. Zeros on the left are written
        // too, so 46 under 055 appears as 046.
        for (int j = 0; j <= st.last; ++j) {
            show(cellName(g.products[s], j), st.product.mid(j, 1));
            show(cellName(g.differences[s], j), st.difference.answer.value(j));
            const auto& m = st.difference.marks[std::size_t(j)];
            // A digit is struck only where there is a mark cell to show its new value. On cards 3
            // and 4 the third marks row starts at column 1, so column 0 gives slot -1 and is left
            // alone.
            const int slot = j - marks.firstColumn;
            if (m && slot >= 0 && slot < int(marks.marks.size())) {
                show(marks.marks[std::size_t(slot)].first, QString::number(*m));
                ctl(cellName(from, j)).setFontStrikethru(true);
            }
        }
        if (st.broughtDown >= 0) {
            // The digit brought down goes right of the difference, in the column it has in the
            // dividend, and completes the row the next step divides.
            show(cellName(g.differences[s], st.broughtDown), dividend.mid(st.broughtDown, 1));
            for (const auto& [column, name] : g.shapes)
                if (column == st.broughtDown) {
                    Ctl shape = ctl(name);
                    // The first step's mark is short; a later one reaches past the first
                    // difference to the second. The same mark can serve either case, because the
                    // first step may take one digit more, so the height is set each time.
                    shape.setHeight(s == 0 ? 195 : 1275);
                    shape.setVisible(true);
                }
        }
    }
    if (g.oneStepTop != 0) {
        // On cards 1 and 2 the first difference moves up under its product when there is no second
        // step. With two steps it goes back to 7440, which leaves room for the borrow marks at
        // 7080. Both cases set the position, since the last working may have moved it.
        const int top = ld.steps.size() > 1 ? g.twoStepTop : g.oneStepTop;
        for (std::size_t j = 0; j < g.differences[0].lefts.size(); ++j) ctl(cellName(g.differences[0], int(j))).setTop(top);
    }

    // The result line: the remainder in the places of the dividend.
    QString q = ld.quotient;
    // The last quotient digit is the only decimal place on all four cards: 32 becomes 3.2, and a
    // single 3 becomes 0.3.
    q = q.size() <= 1 ? "0." + q : q.left(q.size() - 1) + "." + q.right(1);
    const int point = int(dividendText.indexOf('.'));
    // Counts the places of the dividend as first written, not of the moved one. For 7.45 by 2.3
    // the remainder 9 gets two places and reads 0.09, and 2.3 times 3.2 plus 0.09 is 7.45 again.
    const int places = point < 0 ? 0 : int(dividendText.size()) - point - 1;
    setCaption(QString("lblresult%1").arg(k), dividendText + " " + kDivide + " " + divisorText + " = " + q + " R " +
                                                  placedText(ld.remainder, places));
}

// Refuses blank boxes first and then a divisor that does not start with 1 to 9. In both cases the
// panel stays open with a message and the card keeps its old problem.
void DivCalc::solvePanel(int k) {
    PlayCue(facility::kStarCue);
    if (panelHasEmptyBox(k)) {
        showRule(kBlank);
        return;
    }
    const QStringList t = panelTexts(k);
    // A divisor under 1 would make quotient digits the card cannot hold, and 0 none at all.
    const QChar lead = t[0].isEmpty() ? QChar('0') : t[0].at(0);
    // With 0.5 and 9.99 the first step would ask how often 5 goes into 99, which is 19 and more
    // than one digit.
    if (lead < QChar('1') || lead > QChar('9')) {
        showRule(kSmallDivisor);
        return;
    }
    hideRule();
    hideMyProblem(k);
    if (k == 1)
        setCaptions(1, t[0], t[1] + "." + t[2]);
    else
        setCaptions(2, t[0] + "." + t[1], t[2] + "." + t[3] + t[4]);
    // Has to come after setCaptions, because the digits are read from the captions and not from
    // the boxes.
    solveCard(k);
}

// Returns eight texts, divisor and dividend in turn, to match Field1 to Field8 of the sheet. Type
// 1 uses the regular draw here, not the one its card opens with, and a type of 0 draws as type 1.
QStringList DivCalc::drawExerciseRow(int type) {
    // The sheet asks the problems its card shows.
    QStringList row;
    for (int j = 0; j < 4; ++j) {
        const auto [divisor, dividend] = drawProblem(programDraws(), Calc::Div, type);
        row << divisor << dividend;
    }
    return row;
}

Report DivCalc::exerciseOf(const QList<QStringList>& rows, int type) {
    Report r = exerciseReport(dataReport9(), rows);
    // Type 0 means no type, and the sheet then keeps the title of its design.
    if (type != 0) r.setTitle(typeSheetTitle("DIVISION", type));
    r.refresh();
    return r;
}

// The division screen prints no answer sheet.
Report DivCalc::answersOf(const QList<QStringList>&, int) { return Report(dataReport9()); }

namespace {
class DecimalCalcDiv : public DivCalc {};
const facility::Design& screenDesign() { return facilityDesignOf(makeVariant()); }
} // namespace

// The same name stands in makeVariant, and facilityDesignOf keeps the screen's design under it.
SB_REGISTER_FACILITY("decimalcalcdiv", DecimalCalcDiv, screenDesign)

} // namespace sb::decimalcalc
