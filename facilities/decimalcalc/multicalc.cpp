// The decimal multiplication calculator: four type cards worked as long
// multiplications (carries per partial-product row, the column sum with its
// own carries, the point placed by the decimals of both factors), My Problem,
// the exercise sheet DataReport8 and the answer sheet.
#include "facilities/decimalcalc/multicalc.h"

#include "facilities/decimalcalc/decimalwork.h"
#include "platform/cues.h"
#include "platform/palette.h"
#include "platform/random.h"
#include "platform/runtime.h"

namespace sb::decimalcalc {

namespace {

using rt::Decimal;

// solvePanel shows this through showRule when panelHasEmptyBox finds a box of the panel empty.
const QString kBlank = "THE TEXTBOXES CANNOT BE BLANK. PLEASE ENTER NUMBERS.";

using palette::kWhite;
constexpr std::int64_t kDesktop = 0x808000; // ground of the sum carries
// Each bottom digit, its row and the row's carries share one colour, the last bottom digit first.
constexpr std::int64_t kRowInk[3] = {0x0000C0, 0x008000, 0x800000};
// Indexed like kRowInk, by partial-product row. These are the grounds behind the white carry
// marks, so a row's marks can be matched to its digits.
constexpr std::int64_t kRowGround[3] = {0x0000FF, 0x00C000, 0x800000};

// One row of digit cells. lefts and widths are parallel, and addCells reads widths at every index
// of lefts, so the two lists must have the same length.
struct Cells {
    const char* prefix; // "dp2a", "dp4f" ...
    int top;
    std::vector<int> lefts;
    std::vector<int> widths; // 0: 255
};

// Layout and control names of one card's worked multiplication. cardControls builds the controls
// from it, workedDisplay lists their names and solveCard fills them, so a change to a name here
// reaches all three. rows, rowMarks and rowMarkTops run in parallel, one entry per bottom digit.
struct MulCard {
    // Number of digit columns in the working. solveCard writes this many cells in each partial
    // product and in the total, so their lefts need exactly this many entries: 2, 4, 5 and 6 for
    // cards 1 to 4.
    int places;
    int topTop;
    std::vector<int> topLefts; // dpKt1 ..
    int bottomTop;
    std::vector<int> bottomLefts; // dpKb1 ..
    const char* sign;
    int signLeft, signTop;
    const char* line;
    int lineX1, lineX2, lineY;
    std::vector<Cells> rows; // partial products, the one for the last bottom digit first
    std::vector<std::pair<const char*, int>> rowPlus; // "+" beside rows 2 and 3 (name, left)
    // Product carries: per row, the mark above each top digit but the last, and the row of marks' top.
    std::vector<std::vector<std::pair<const char*, int>>> rowMarks;
    // A later row's marks sit higher, as in card 4 with 6195, 5880 and 5565, so the carries of all
    // rows can stand above the top factor at once without covering each other.
    std::vector<int> rowMarkTops;
    // There are two fewer marks than places. The last column holds a single digit, from the first
    // row, so it sends no carry to its neighbour, and nothing can be carried into the last column
    // itself.
    std::vector<std::pair<const char*, int>> sumMarks; // mark over place 1, 2, ...
    int sumMarkTop;
    const char* sumLine;
    int sumX1, sumX2, sumY;
    // Empty on card 1, where a one-digit bottom factor leaves a single partial product and nothing
    // to add. Code that handles the sum therefore tests k first.
    Cells total;
    const char* point;
    int pointLeft, pointTop;
};

// Takes the card number from 1 to 4. The table is built on the first call and lives until the
// program ends, so references to a card stay valid.
const MulCard& card(int k) {
    // The answer's point is placed by coordinates, not by calculation. On card 2 it stands at
    // 5565, between place 2, which ends at 5385 + 150 = 5535, and place 3 at 5805, which leaves
    // two decimals. The four cards leave 1, 2, 3 and 4 decimals, so a problem with other decimals
    // would show its point in the wrong column. Marks are listed from left to right, whatever
    // their numbers: card 4 puts dptop14 before dptop13.
    static const MulCard c[4] = {
        {2, 5880, {1845, 2280}, 6240, {2280}, "plus1", 1440, 6225, "Line9", 1680, 2520, 6600,
         {{"dp1a", 6720, {1665, 2280}, {375, 0}}}, {},
         {{{"dptop1", 1845}}}, {5520}, {}, 0, "", 0, 0, 0,
         {"", 0, {}, {}}, "point1", 2040, 6720},
        {4, 6120, {5805, 6345}, 6480, {5805, 6345}, "plus2", 4740, 6465, "Line8", 4680, 6600, 6840,
         {{"dp2a", 7275, {4695, 5385, 5805, 6345}, {375, 150, 0, 0}},
          {"dp2c", 7695, {4695, 5385, 5805, 6345}, {375, 150, 0, 0}}},
         {{"plus5", 4500}},
         {{{"dptop2", 5820}}, {{"dptop3", 5820}}}, {5835, 5520},
         {{"dptop4", 4875}, {"dptop5", 5325}}, 6960, "Line4", 4680, 6600, 8040,
         {"dp2tot", 8160, {4665, 5385, 5805, 6345}, {390, 150, 0, 0}}, "point6", 5565, 8160},
        {5, 6120, {9120, 9600, 10080}, 6480, {9600, 10080}, "plus4", 8040, 6465, "Line5", 8040, 10320, 6840,
         {{"dp3a", 7275, {8160, 8685, 9165, 9585, 10125}, {150, 150, 150, 0, 0}},
          {"dp3c", 7695, {8160, 8685, 9165, 9585, 10125}, {150, 150, 150, 0, 0}}},
         {{"plus6", 7680}},
         {{{"dptop6", 9120}, {"dptop7", 9600}}, {{"dptop8", 9120}, {"dptop9", 9600}}}, {5835, 5520},
         {{"dptop10", 8115}, {"dptop11", 8625}, {"dptop12", 9105}}, 6960, "Line6", 8040, 10380, 8040,
         {"dp3tot", 8160, {7920, 8685, 9165, 9585, 10125}, {390, 150, 150, 0, 0}}, "point7", 8865, 8160},
        {6, 6480, {12840, 13320, 13800}, 6840, {12840, 13320, 13800}, "plus7", 11760, 6825, "Line11", 11400, 14040,
         7200,
         {{"dp4c", 7635, {11400, 11880, 12405, 12885, 13305, 13845}, {150, 150, 150, 150, 0, 0}},
          {"dp4d", 8055, {11400, 11880, 12405, 12885, 13305, 13845}, {150, 150, 150, 150, 0, 0}},
          {"dp4e", 8520, {11400, 11880, 12405, 12885, 13305, 13845}, {150, 150, 150, 150, 0, 0}}},
         {{"plus8", 11040}, {"plus9", 11040}},
         {{{"dptop14", 12840}, {"dptop13", 13320}},
          {{"dptop16", 12840}, {"dptop15", 13320}},
          {{"dptop18", 12840}, {"dptop17", 13320}}},
         {6195, 5880, 5565},
         {{"dptop22", 11340}, {"dptop21", 11820}, {"dptop20", 12345}, {"dptop19", 12825}}, 7320, "Line7", 11400,
         14100, 8880,
         {"dp4f", 9000, {11160, 11640, 12405, 12885, 13305, 13845}, {390, 390, 150, 150, 0, 0}}, "point8", 12105,
         9000},
    };
    return c[k - 1];
}

// Tips for cards 1 to 3; card 4 has none, and both the loop that builds the ltip labels and the
// test in workedDisplay depend on that. The texts name fixed decimal places, so they hold only
// while each card keeps its form of problem.
const char* const kTips[3] = {
    "In the question above only the top number has one decimal place, so put the decimal point one digit from the "
    "right of the result.",
    "In the question above the top and bottom numbers have one decimal place each, so put the decimal point two "
    "digits from the right of the result.",
    "In the question above the top number has two decimal places and the bottom number one, so put the decimal "
    "point three digits from the right of the result.",
};

// j counts from 0 while control names count from 1: prefix dp2a with j = 0 gives dp2a1.
QString cellName(const Cells& c, int j) { return QString("%1%2").arg(c.prefix).arg(j + 1); }

// The colour of the partial-product row made by the bottom digit `fromRight` places from the right.
int rowColour(int k, int fromRight) { return k == 1 ? 0 : fromRight; }

// Adds the cells from left to right. A width of 0 becomes the normal 255. The leftmost cell is
// right-aligned, so that where it is wider, as with 375 or 390, its text stays next to the
// following column.
void addCells(std::vector<ControlSpec>& c, const Cells& cells, std::int64_t ink) {
    for (std::size_t j = 0; j < cells.lefts.size(); ++j) {
        const int w = cells.widths[j] ? cells.widths[j] : 255;
        c.push_back(cardCell(nm(cellName(cells, int(j))), cells.lefts[j], cells.top, w,
                             j == 0 ? AlignRight : AlignCenter, ink));
    }
}

// A carry mark starts with the caption 0 as a placeholder. solveCard writes the real carry and
// hides the mark if that is zero.
ControlSpec mark(const char* name, int left, int top, std::int64_t ground) {
    ControlSpec m = cardCell(name, left, top, 255, AlignCenter, kWhite);
    m.back = ground;
    m.caption = "0";
    return m;
}

// Builds the controls that the card methods later look up by name. The names put together here
// must match those in drawCard, solveCard and workedDisplay, because nothing but the text of the
// name connects them.
std::vector<ControlSpec> cardControls() {
    std::vector<ControlSpec> c;
    // Example boxes: top factor over bottom factor, right edges on the answer line's end.
    const int left[4] = {1920, 5160, 8880, 12360};
    // Card 2's bottom label starts further right than its top one, which leaves room for the sign
    // at 5160. Both widths are taken from the shared right edge: 5880 - 5160 = 720 and 5880 - 5400
    // = 480.
    const int bottomLeft[4] = {1920, 5400, 8880, 12360};
    const int right[4] = {2400, 5880, 9480, 13080};
    const char* signs[4] = {"Label3", "Label1", "Label7", "Label10"};
    const int signLeft[4] = {1680, 5160, 8640, 12120};
    const char* lines[4] = {"Line10", "Line1", "Line2", "Line3"};
    const int lineLeft[4] = {1920, 5400, 8880, 12360};
    const int frameLeft[4] = {1440, 4920, 8400, 11880};
    // k counts from 0 here, so names use k + 1. The loop over the worked displays counts from 1,
    // as card() expects.
    for (int k = 0; k < 4; ++k) {
        c.push_back(exampleLabel(nm(QString("lblat%1%2").arg(k + 1).arg(1)), left[k], 3600, right[k] - left[k]));
        c.push_back(exampleLabel(nm(QString("lblat%1%2").arg(k + 1).arg(2)), bottomLeft[k], 3960,
                                 right[k] - bottomLeft[k]));
        c.push_back({.kind = Kind::Label, .name = signs[k], .left = signLeft[k], .top = 3930, .width = 255,
                     .height = 255, .caption = "x", .font = {"Verdana", 11.25, true}, .align = AlignCenter});
        c.push_back(cardLine(lines[k], lineLeft[k], right[k], 4215));
        c.push_back({.kind = Kind::Label, .name = nm(QString("imgdp%1").arg(k + 1)), .left = frameLeft[k] + 120,
                     .top = 4320, .width = 375, .height = 375, .glyph = art::Glyph::Pencil});
    }
    c.push_back({.kind = Kind::Label, .name = "lbladd1", .left = 720, .top = 4935, .width = 13395, .height = 420,
                 .caption = "Ignore the decimal points and multiply the top and bottom numbers. Then count the decimal "
                            "places of the top and bottom numbers together, and put the decimal point that many "
                            "digits from the right of the result.",
                 .font = {"Verdana", 8.25, false}, .align = AlignCenter});
    // Worked displays.
    for (int k = 1; k <= 4; ++k) {
        const MulCard& g = card(k);
        const int nb = int(g.bottomLefts.size());
        for (std::size_t j = 0; j < g.topLefts.size(); ++j)
            c.push_back(cardCell(nm(QString("dp%1t%2").arg(k).arg(j + 1)), g.topLefts[j], g.topTop));
        // Bottom digits are created from the left but coloured from the right, because rows holds
        // the last digit's product first. On card 4, dp4b3 gets index 0, the ink of rows[0], and
        // dp4b1 gets index 2.
        for (int j = 0; j < nb; ++j)
            c.push_back(cardCell(nm(QString("dp%1b%2").arg(k).arg(j + 1)), g.bottomLefts[std::size_t(j)],
                                 g.bottomTop, 255, AlignCenter, kRowInk[rowColour(k, nb - 1 - j)]));
        ControlSpec sign = cardCell(g.sign, g.signLeft, g.signTop);
        sign.caption = "x";
        c.push_back(sign);
        c.push_back(cardLine(g.line, g.lineX1, g.lineX2, g.lineY, false));
        for (std::size_t r = 0; r < g.rows.size(); ++r) {
            addCells(c, g.rows[r], k == 1 ? kRowInk[0] : kRowInk[r]);
            for (const auto& [name, left] : g.rowMarks[r])
                c.push_back(mark(name, left, g.rowMarkTops[r], kRowGround[k == 1 ? 0 : r]));
        }
        // The first partial product has no plus sign, so entry r of rowPlus takes its top from row
        // r + 1. rowPlus must stay one shorter than rows.
        for (std::size_t r = 0; r < g.rowPlus.size(); ++r) {
            ControlSpec plus = cardCell(g.rowPlus[r].first, g.rowPlus[r].second, g.rows[r + 1].top);
            plus.caption = "+";
            c.push_back(plus);
        }
        // Card 1 has no sum, and its sumLine is an empty name. Without this test a line without a
        // name would be added.
        if (k > 1) {
            for (const auto& [name, left] : g.sumMarks) c.push_back(mark(name, left, g.sumMarkTop, kDesktop));
            c.push_back(cardLine(g.sumLine, g.sumX1, g.sumX2, g.sumY, false));
            addCells(c, g.total, kDigitInk);
        }
        // Card 1's point stands in its partial-product row and takes that row's ink. On the other
        // cards it belongs to the total and takes the total's ink.
        ControlSpec dot = cardCell(g.point, g.pointLeft, g.pointTop, 150, AlignCenter, k == 1 ? kRowInk[0] : kDigitInk);
        dot.caption = ".";
        c.push_back(dot);
    }
    const int tipLeft[3] = {480, 3960, 7440};
    // The third tip is the longest; it takes the room up to card 4's rows so it is read whole.
    const int tipWidth[3] = {3255, 3255, 3600};
    const int queX[3][2] = {{360, 3780}, {3870, 7270}, {7380, 10790}};
    // The tips and their lines start hidden and appear with the working. A tip ends at 9240 + 780
    // = 10020, just inside the large panel of cardArt, which ends at 5430 + 4620 = 10050.
    for (int k = 0; k < 3; ++k) {
        c.push_back(cardLine(nm(QString("lque%1").arg(k + 1)), queX[k][0], queX[k][1], 9120, false));
        c.push_back({.kind = Kind::Label, .name = nm(QString("ltip%1").arg(k + 1)), .left = tipLeft[k], .top = 9240,
                     .width = tipWidth[k], .height = 780, .caption = kTips[k], .font = {"Verdana", 8.25, false},
                     .fore = 0x800000, .visible = false});
    }
    return c;
}

std::vector<ArtItem> cardArt() {
    std::vector<ArtItem> a;
    // These are the frameLeft values of cardControls. Change both together, or the pencils will no
    // longer sit inside their frames.
    for (int l : {1440, 4920, 8400, 11880})
        a.push_back({.kind = ArtKind::Panel, .left = l, .top = 3600, .width = 1335, .height = 1215});
    a.push_back({.kind = ArtKind::Panel, .left = 360, .top = 4920, .width = 13935, .height = 450});
    a.push_back({.kind = ArtKind::Panel, .left = 360, .top = 5430, .width = 13935, .height = 4620});
    return a;
}

// The order of the boxes is a contract with solvePanel, which reads the texts by index: the top
// factor before the bottom one, and the whole digit before the decimals.
std::vector<PanelDesign> panels() {
    std::vector<PanelDesign> p;
    p.push_back({"picproblem1", 480, 3240,
                 {{"txttop1type1", 1200, 520}, {"txttop2type1", 1750, 520}, {"txtbot1type1", 1750, 960}}, 2,
                 {{"Label20", 1590, 630}}, "Label9", "x", 840, 740, "lblsolve", "lblhide"});
    p.push_back({"picproblem2", 4080, 3240,
                 {{"txttop1type2", 1200, 520}, {"txttop2type2", 1750, 520}, {"txtbot1type2", 1200, 960},
                  {"txtbot2type2", 1750, 960}},
                 2, {{"Label2", 1590, 630}, {"Label21", 1590, 1080}}, "Label8", "x", 840, 740, "lblsolve2",
                 "lblhide2"});
    p.push_back({"picproblem3", 7560, 3240,
                 {{"txttop1type3", 960, 520}, {"txttop2type3", 1530, 520}, {"txttop3type3", 1880, 520},
                  {"txtbot1type3", 960, 960}, {"txtbot2type3", 1530, 960}},
                 3, {{"Label19", 1360, 630}, {"Label26", 1360, 1080}}, "Label27", "x", 600, 740, "lblsolve3",
                 "lblhide3"});
    p.push_back({"picproblem4", 11040, 3240,
                 {{"txttop1type4", 960, 520}, {"txttop2type4", 1530, 520}, {"txttop3type4", 1880, 520},
                  {"txtbot1type4", 960, 960}, {"txtbot2type4", 1530, 960}, {"txtbot3type4", 1880, 960}},
                 3, {{"Label13", 1360, 630}, {"Label12", 1360, 1080}}, "Label11", "x", 600, 740, "lblsolve4",
                 "lblhide4"});
    return p;
}

// Used both by the MultiCalc constructor and by screenDesign, so the running screen and the
// registered design come from the same description.
CalcVariant makeVariant() {
    CalcVariant v{.name = "decimalcalculatemulti",
                  .windowTitle = "CALCULATE DECIMAL NUMBERS-M",
                  .helpTitle = "DECIMAL NUMBERS MULTIPLICATION",
                  .operation = "multiplication",
                  .hint = "CLICK REFRESH BUTTON TO SEE VARIOUS DECIMAL MULTIPLICATIONS",
                  .myProblem = "imgmproblem",
                  .myProblemPicture = "/images/myprobmul.gif",
                  .instruction = "Label4",
                  .hintName = "Label14",
                  .header = "Label5",
                  .headerLeft = 480,
                  .refreshHeight = 615,
                  .printLeft = 13755,
                  .printWidth = 495,
                  .hasPrintPanel = true,
                  .accent = 5};
    v.panels = panels();
    v.cards = cardControls();
    v.cardArt = cardArt();
    return v;
}

// The digits a card works, by character position of its captions.
std::pair<QString, QString> factorDigits(int k, const QString& top, const QString& bottom) {
    // Positions count from 1, and position 2 is skipped because the point stands there. On card 3,
    // 1.25 gives positions 1, 3 and 4, so 125, and 0.4 gives 04. This relies on a single whole
    // digit before the point; size() picks the last character, the final decimal.
    switch (k) {
    case 1: return {chars(top, {1, int(top.size())}), chars(bottom, {1})};
    case 2: return {chars(top, {1, int(top.size())}), chars(bottom, {1, int(bottom.size())})};
    case 3: return {chars(top, {1, 3, 4}), chars(bottom, {1, int(bottom.size())})};
    default: return {chars(top, {1, 3, int(top.size())}), chars(bottom, {1, 3, int(bottom.size())})};
    }
}

// ------------------------------------------------------------------ DataReport8

ReportDesign makeReport8() {
    // The section height of 4166 is repeated in the frame and in the vertical rules, so the three
    // must change together for the rules to reach the bottom of the frame.
    ReportDesign d{.name = "DataReport8", .caption = "MULTIPLICATION OF DECIMAL NUMBERS", .section1 = 4166};
    d.addPageHeader(HeaderFamily::B, {.title = "MULTIPLICATION OF DECIMAL NUMBERS "});
    QList<ReportControlSpec> c;
    c << ReportControlSpec{.kind = ControlKind::Shape, .name = "Shape1", .left = 30, .top = 0, .width = 10650,
                           .height = 4166, .borderColor = rpt::DarkGrey};
    c << sb::hline("Line1", 45, 810, 10650, rpt::Grey);
    for (int x : {2580, 5220, 7890}) c << vline(QString("Line%1").arg(x), x, 0, 4166, rpt::Grey);
    // Per problem: the left of the top factor, the left of the bottom factor, and the width they
    // share.
    const int box[4][3] = {{990, 990, 1005}, {3570, 3585, 1080}, {6210, 6210, 1080}, {8910, 8910, 1080}};
    const int signLeft[4] = {690, 3225, 5895, 8610};
    // Problem j uses fields 2j + 1 and 2j + 2, so the third problem (j = 2) fills Field5 and
    // Field6. This is the order in which drawExerciseRow lists its eight strings.
    for (int j = 0; j < 4; ++j) {
        for (int r = 0; r < 2; ++r)
            c << ReportControlSpec{.kind = ControlKind::TextBox, .name = QString("Text%1").arg(2 * j + 1 + r),
                                   .left = box[j][r], .top = r == 0 ? 60 : 420, .width = box[j][2], .height = 240,
                                   .font = verdana(9.75), .align = Align::Right,
                                   .dataField = QString("Field%1").arg(2 * j + 1 + r)};
        c << ReportControlSpec{.kind = ControlKind::Label, .name = QString("label%1").arg(j + 1),
                               .left = signLeft[j], .top = 420, .width = 315, .height = 240, .caption = "X",
                               .font = arial(11.25), .align = Align::Right};
    }
    d.add("Section1", c);
    d.addPublisherBand();
    return d;
}

} // namespace

// The design is built on the first call and shared by later ones.
const ReportDesign& dataReport8() {
    static const ReportDesign d = makeReport8();
    return d;
}

MultiCalc::MultiCalc() : CalcScreen(makeVariant()) {}

// Lists what drawCard hides and solveCard shows. A control of the working that is missing here
// would not be hidden when a new problem is drawn, and would leave part of the old solution beside
// it. Carry marks are included even though some stay hidden after solving.
QStringList MultiCalc::workedDisplay(int k) {
    const MulCard& g = card(k);
    QStringList names;
    for (std::size_t j = 1; j <= g.topLefts.size(); ++j) names << QString("dp%1t%2").arg(k).arg(j);
    for (std::size_t j = 1; j <= g.bottomLefts.size(); ++j) names << QString("dp%1b%2").arg(k).arg(j);
    names << g.sign << g.line << g.point;
    for (std::size_t r = 0; r < g.rows.size(); ++r) {
        for (std::size_t j = 0; j < g.rows[r].lefts.size(); ++j) names << cellName(g.rows[r], int(j));
        for (const auto& m : g.rowMarks[r]) names << m.first;
    }
    for (const auto& p : g.rowPlus) names << p.first;
    if (k > 1) {
        for (const auto& m : g.sumMarks) names << m.first;
        names << g.sumLine;
        for (std::size_t j = 0; j < g.total.lefts.size(); ++j) names << cellName(g.total, int(j));
    }
    if (k < 4) names << QString("ltip%1").arg(k) << QString("lque%1").arg(k);
    return names;
}

// Hides the old working before the new problem appears. The two captions are where the problem is
// kept: solveCard reads its factors back from them.
void MultiCalc::drawCard(int k) {
    setShown(workedDisplay(k), false);
    const auto [top, bottom] = drawProblem(programDraws(), Calc::Mul, k);
    setCaption(QString("lblat%1%2").arg(k).arg(1), top);
    setCaption(QString("lblat%1%2").arg(k).arg(2), bottom);
}

// Works the problem now in the card's captions. For 4.8 x 3.6 on card 2 the digits are 48 and 36.
// The row for 6 is 288 with carry 4, and the row for 3 is 144, one place to the left, with carry
// 2. In the sum 8 + 4 = 12 puts a 1 over place 2. The total 1728 reads 17.28 through the fixed
// point.
void MultiCalc::solveCard(int k) {
    const MulCard& g = card(k);
    // Everything is shown first, and setMark then hides the zero carries. In the reverse order the
    // zeros would come back.
    setShown(workedDisplay(k), true);
    const auto [top, bottom] =
        factorDigits(k, captionOf(QString("lblat%1%2").arg(k).arg(1)), captionOf(QString("lblat%1%2").arg(k).arg(2)));
    for (int j = 0; j < top.size(); ++j) setCaption(QString("dp%1t%2").arg(k).arg(j + 1), top.mid(j, 1));
    for (int j = 0; j < bottom.size(); ++j) setCaption(QString("dp%1b%2").arg(k).arg(j + 1), bottom.mid(j, 1));
    const MultiplicationWork w = multiplyColumns(top, bottom, g.places);
    // Sets the visibility both ways, so the result does not depend on what the mark showed for an
    // earlier problem.
    auto setMark = [this](const QString& name, int carry) {
        Ctl m = ctl(name);
        m.setCaption(QString::number(carry));
        m.setVisible(carry != 0);
    };
    for (std::size_t r = 0; r < g.rows.size() && r < w.rows.size(); ++r) {
        for (int j = 0; j < g.places; ++j) setCaption(cellName(g.rows[r], j), w.rows[r].value(j));
        // Mark i stands above top digit i, counted from the left, and takes the carry with the
        // same index.
        for (std::size_t i = 0; i < g.rowMarks[r].size(); ++i) setMark(g.rowMarks[r][i].first, w.carries[r][i]);
    }
    // Card 1's single partial product is already the answer, and its total has no cells to fill.
    if (k == 1) return;
    for (int j = 0; j < g.places; ++j) setCaption(cellName(g.total, j), w.total.value(j));
    for (std::size_t p = 0; p < g.sumMarks.size(); ++p) setMark(g.sumMarks[p].first, w.sumCarries[p]);
}

// Turns the texts of a My Problem panel into the card's captions and solves the card as if the
// problem had been drawn.
void MultiCalc::solvePanel(int k) {
    PlayCue(facility::kStarCue);
    // Returns before the card or the panel is touched, so the user can fill in the empty box and
    // try again.
    if (panelHasEmptyBox(k)) {
        showRule(kBlank);
        return;
    }
    hideRule();
    hideMyProblem(k);
    // The texts are read after the panel has been hidden, so hideMyProblem has to leave the boxes'
    // contents in place.
    const QStringList t = panelTexts(k);
    QString top, bottom;
    // Restores the written form that factorDigits takes apart by position. For type 3 the boxes 1,
    // 2, 5, 0, 4 become 1.25 and 0.4.
    switch (k) {
    case 1: top = t[0] + "." + t[1], bottom = t[2]; break;
    case 2: top = t[0] + "." + t[1], bottom = t[2] + "." + t[3]; break;
    case 3: top = t[0] + "." + t[1] + t[2], bottom = t[3] + "." + t[4]; break;
    default: top = t[0] + "." + t[1] + t[2], bottom = t[3] + "." + t[4] + t[5]; break;
    }
    setCaption(QString("lblat%1%2").arg(k).arg(1), top);
    setCaption(QString("lblat%1%2").arg(k).arg(2), bottom);
    // Must come after both captions are set, because solveCard takes its factors from them.
    solveCard(k);
}

QStringList MultiCalc::drawExerciseRow(int type) {
    // The sheet asks the problems its card shows.
    QStringList row;
    // Four problems make eight strings, top before bottom. answersOf finds problem j again at 2j
    // and 2j + 1.
    for (int j = 0; j < 4; ++j) {
        const auto [top, bottom] = drawProblem(programDraws(), Calc::Mul, type);
        row << top << bottom;
    }
    return row;
}

// Type 0 keeps the title of the design; other types get a title of their own. The refresh comes
// last, after the signs and the title have been changed.
Report MultiCalc::exerciseOf(const QList<QStringList>& rows, int type) {
    Report r = exerciseReport(dataReport8(), rows);
    for (int j = 1; j <= 4; ++j) r.control("Section1", QString("label%1").arg(j)).setCaption("x");
    if (type != 0) r.setTitle(typeSheetTitle("MULTIPLICATION", type));
    r.refresh();
    return r;
}

// Works out the answers from the factor texts with Decimal, independently of the column working on
// the cards. With two places, 4.8 and 3.6 give 17.28.
Report MultiCalc::answersOf(const QList<QStringList>& rows, int type) {
    QStringList questions, answers;
    const int places = answerPlaces(Calc::Mul, type);
    for (const QStringList& row : rows)
        for (int j = 0; j < 4; ++j) {
            // value() gives an empty string where a row is too short, so a short row does not read
            // past its end.
            const QString a = row.value(2 * j), b = row.value(2 * j + 1);
            questions << a + " X " + b;
            const auto x = Decimal::fromText(a), y = Decimal::fromText(b);
            // If either text does not parse, an empty answer is added, which keeps questions and
            // answers the same length and in step.
            answers << (x && y ? (*x * *y).toString(places) : QString());
        }
    const QString title = type != 0 ? typeSheetTitle("MULTIPLICATION", type, true) : QString();
    // The first top factor goes along as the last argument; with no rows it is an empty string.
    return answerLines(questions, answers, title, rows.value(0).value(0));
}

namespace {
// Adds nothing to MultiCalc; it gives the registration below a class of its own.
class DecimalCalculateMulti : public MultiCalc {};
const facility::Design& screenDesign() { return facilityDesignOf(makeVariant()); }
} // namespace

// The registered name is the same text as .name in makeVariant; keep the two equal.
SB_REGISTER_FACILITY("decimalcalculatemulti", DecimalCalculateMulti, screenDesign)

} // namespace sb::decimalcalc
