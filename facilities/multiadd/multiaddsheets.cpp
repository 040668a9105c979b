/*
 * Builds two kinds of printed addition sheet and carries solved problems into and out of a list.
 * The page of six problems takes thirty addends through one record into bound text boxes, and its
 * solution form also writes sums and carries into labels found by name. The worked solutions use
 * one record per problem, on a design chosen by digit count, with values and controls paired by
 * their position in one common cell order. Designs are built once and shared, while data, titles
 * and captions are set on the Report made for each call. Control names, field numbers and list
 * column numbers are agreed between several functions here, so they must change together.
 */
#include "facilities/multiadd/multiaddsheets.h"

#include "platform/palette.h"
#include "platform/recordset.h"

namespace sb::multiadd {

namespace {

constexpr VbColor kFrameGrey = palette::kLightGrey;
// Stays as the page title when a sheet is blank, or when it holds whole numbers that are not
// fresh.
const char* const kPlainTitle = "ADDITION OF MULTIPLE NUMBERS";

// Records and controls meet only through these names, so both sides build them here.
QString field(int k) { return QString("Field%1").arg(k); }

// ------------------------------------------------------------ DataReport19

constexpr int kBlockLeft[3] = {480, 3800, 7110};
// Tables with two entries are indexed by row and those with three by column. Problem p sits in row
// (p - 1) / 3 and column (p - 1) % 3, so problem 5 is in the second row, middle column.
constexpr int kBlockTop[2] = {1240, 5930};
constexpr int kBoxLeft[3] = {1830, 5100, 8400};
constexpr int kSumLeft[3] = {1830, 5100, 8370};
// The second row repeats the first 4545 lower (2100 becomes 6645), and the line, answer, sum and
// carry tops below keep the same distance. Move them together, or the parts of a problem drift
// apart.
constexpr int kBoxTop[2][5] = {{2100, 2580, 3045, 3540, 4005}, {6645, 7125, 7590, 8085, 8550}};
constexpr int kLineTop[2] = {4515, 9060};
constexpr int kAnswerTop[2] = {4665, 9210};
constexpr int kSumTop[2] = {4755, 9300};
constexpr int kCarryTop[2] = {1800, 6345};
// The prefix goes by column, so problems 1 and 4 share "et" and are told apart by number: 1 to 5
// in the upper row, 6 to 10 in the lower. Number 2 of problem 5 is "mt7".
const char* const kBoxPrefix[3] = {"et", "mt", "ht"};

// The text box of number k (1..5) of sheet problem p (1..6).
QString boxName(int p, int k) { return QString("%1%2").arg(kBoxPrefix[(p - 1) % 3]).arg(k + (p > 3 ? 5 : 0)); }

// Lays out the page without any numbers. The addends arrive through the data fields, while the sum
// and carry labels stay empty until writeSums looks them up by name.
ReportDesign makeReport19() {
    ReportDesign d{.name = "DataReport19", .caption = kPlainTitle, .section1 = 12500};
    d.addPageHeader(HeaderFamily::Single19, {.title = kPlainTitle});
    QList<ReportControlSpec> c;
    // Designed places of the carry labels; the solution print moves the ones it shows.
    const int n2[2][3] = {{2130, 5390, 8690}, {2130, 5390, 8690}};
    const int n3[2][3] = {{1905, 5190, 8415}, {1935, 5190, 8490}};
    const int n4[2][3] = {{1650, 4935, 8160}, {1680, 4935, 8235}};
    for (int p = 1; p <= 6; ++p) {
        const int col = (p - 1) % 3, row = (p - 1) / 3;
        c << ReportControlSpec{.kind = ControlKind::Shape, .name = QString("Shape%1").arg(p),
                               .left = kBlockLeft[col], .top = kBlockTop[row], .width = 3220, .height = 4610,
                               .borderColor = kFrameGrey};
        for (int k = 1; k <= 5; ++k) {
            // Number k of problem p reads field 5 * (p - 1) + k, so the second number of problem 3
            // is Field12. writeSums picks its addends by the same rule, counted from zero.
            c << ReportControlSpec{.kind = ControlKind::TextBox, .name = boxName(p, k), .left = kBoxLeft[col],
                                   .top = kBoxTop[row][k - 1], .width = 945, .height = 345, .font = verdana(9.75),
                                   .align = Align::Centre, .dataField = field(5 * (p - 1) + k)};
            if (k > 1)
                c << ReportControlSpec{.kind = ControlKind::Label, .name = QString("plus%1_%2").arg(p).arg(k),
                                       .left = kBoxLeft[col] - 270, .top = kBoxTop[row][k - 1] + 45, .width = 210,
                                       .height = 255, .caption = "+", .font = verdana(9)};
        }
        c << hline(QString("sumline%1").arg(p), kBoxLeft[col] - 75, kLineTop[row], 1080);
        c << ReportControlSpec{.kind = ControlKind::Shape, .name = QString("answer%1").arg(p),
                               .left = kBoxLeft[col] - 50, .top = kAnswerTop[row], .width = 1040, .height = 420,
                               .borderColor = rpt::Grey};
        // Has no caption here, which leaves the sum blank on the exercise sheet.
        c << ReportControlSpec{.kind = ControlKind::Label, .name = QString("lbamt%1").arg(p), .left = kSumLeft[col],
                               .top = kSumTop[row], .width = 930, .height = 255, .font = verdana(9),
                               .align = Align::Centre};
        // Indexed by place - 2, since the units column never receives a carry.
        const int* lefts[3] = {n2[row], n3[row], n4[row]};
        for (int place = 2; place <= 4; ++place)
            c << ReportControlSpec{.kind = ControlKind::Label, .name = QString("n%1top%2").arg(place).arg(p),
                                   .left = lefts[place - 2][col], .top = kCarryTop[row], .width = 180,
                                   .height = 255, .font = verdana(9), .align = Align::Centre, .visible = false};
    }
    d.add("Section1", c);
    d.addPublisherBand();
    return d;
}

// Where the solution print puts the carry labels, by digit count; problems 4..6 second.
struct CarryPlaces {
    // Indexed by row, then column. Tables for places beyond the digit count are left as zeros, and
    // writeSums skips those places before it reads them.
    int n2[2][3], n3[2][3], n4[2][3];
};
const CarryPlaces& carryPlaces(int digits) {
    static const CarryPlaces two{{{2120, 5370, 8690}, {2120, 5370, 8690}}, {}, {}};
    static const CarryPlaces three{{{2210, 5490, 8750}, {2220, 5490, 8750}},
                                   {{2010, 5280, 8540}, {2010, 5280, 8540}}, {}};
    static const CarryPlaces four{{{2320, 5590, 8850}, {2320, 5590, 8850}},
                                  {{2120, 5360, 8630}, {2120, 5360, 8630}},
                                  {{1930, 5190, 8460}, {1930, 5190, 8460}}};
    // Any count other than 2 or 3 gets the four digit places.
    return digits == 2 ? two : digits == 3 ? three : four;
}

// The word DECIMAL brings its own trailing space and the tail its own leading one, so leaving
// either out makes no double or missing space. Three digit decimals give "3-DIGIT MULTIPLE DECIMAL
// NUMBERS ADDITION".
QString titleOf(int digits, bool decimal, const QString& tail = {}) {
    return QString("%1-DIGIT MULTIPLE %2NUMBERS ADDITION%3").arg(digits).arg(decimal ? "DECIMAL " : "").arg(tail);
}

// The whole page is a single record with thirty fields, five for each problem in turn.
RecordSet sheetRecord(const SheetAddends& numbers, int digits, bool decimal) {
    RecordSet rs;
    for (int k = 1; k <= 30; ++k) rs.appendField(field(k));
    rs.open();
    rs.addNew();
    // A digit count of 0 asks for a blank sheet: the record still exists, but its fields are left
    // unset.
    if (digits != 0)
        for (int k = 1; k <= 30; ++k) rs.setField(field(k), sheetText(numbers[std::size_t(k - 1)], digits, decimal));
    rs.update();
    return rs;
}

// necalculation .. dhcalculation: the sums and carries of the six problems.
void writeSums(Report& r, const SheetAddends& numbers, int digits, bool decimal) {
    // Needs the digit count the addends really have, because it selects the label places, the
    // position of the point and the number of carries shown.
    const CarryPlaces& places = carryPlaces(digits);
    for (int p = 1; p <= 6; ++p) {
        const int row = (p - 1) / 3, col = (p - 1) % 3;
        int sum = 0;
        std::array<QString, 5> text;
        for (int k = 0; k < 5; ++k) {
            const int n = numbers[std::size_t(5 * (p - 1) + k)];
            sum += n;
            text[std::size_t(k)] = QString::number(n);
        }
        const QString s = QString::number(sum);
        // Addends are whole numbers even in decimal mode, so the sum is exact and the point is put
        // into its text. Two digits have one decimal, three and four have two: a sum of 615 from
        // three digit numbers becomes 6.15.
        const int decimals = digits == 2 ? 1 : 2;
        r.control("Section1", QString("lbamt%1").arg(p))
            .setCaption(decimal && s.size() > decimals ? s.left(s.size() - decimals) + "." + s.right(decimals) : s);
        // Column sums from the units up: the carry into each next column.
        int carry = 0;
        // The place is the column that receives the carry, so the digits added are those one place
        // lower. The carry out of the highest column has no label, as it simply leads the sum.
        for (int place = 2; place <= 4; ++place) {
            ReportCtl label = r.control("Section1", QString("n%1top%2").arg(place).arg(p));
            if (place > digits) {
                label.setVisible(false);
                continue;
            }
            // Starting from the previous carry makes the columns depend on each other, so they
            // must be taken from the units upwards.
            int column = carry;
            for (const QString& t : text) {
                // Counts from the right: in "345" place 2 reads index 2, the units digit 5, and
                // place 3 reads index 1, the 4. A shorter number gives a negative index and adds
                // nothing.
                const int i = int(t.size()) - (place - 1);
                if (i >= 0 && i < t.size()) column += t.at(i).digitValue();
            }
            // Units of 8, 9, 7, 5 and 6 make 35 and carry 3. Five nines plus a carry of 4 make 49,
            // so a carry always fits in one digit.
            carry = column / 10;
            const int(*lefts)[3] = place == 2 ? places.n2 : place == 3 ? places.n3 : places.n4;
            // A carry of zero is shown as 0, not left blank.
            label.setCaption(QString::number(carry));
            label.setLeft(lefts[row][col]);
            label.setVisible(true);
        }
    }
}

// ------------------------------------------------------ DataReport71 .. 73

struct SolvedLayout {
    // Measures and control names of one solved problem for a given digit count. The vectors must
    // agree with it: as many columns as digits, one carry fewer and one answer place more.
    const char* name;
    int digits;
    int section1;
    int leftBox, numberWidth, rightBox;
    std::vector<const char*> columns; // digit places of the numbers, highest first
    std::vector<int> columnLeft;
    // Numbers 1 to 5 after this prefix are the points of the addends, and 6 is the point of the
    // answer.
    const char* pointPrefix;
    int pointLeft, pointWidth;
    const char* carryPrefix;
    // Carry n stands above column n, counted from the highest place, so these repeat the column
    // positions without the units.
    std::vector<int> carryLeft;
    std::vector<int> answerLeft;      // ans1.. highest first
    // This affects the field order only, not where the point is drawn. With three digits its field
    // comes after ans4, yet the box stands at pointLeft between the digits.
    int answerPointAfter;             // the answer point's field follows ans<answerPointAfter>
    // The row shift is added to the row tops in both the left and the right box, which keeps the
    // two copies of a number level.
    int carryTop, rowShift, answerTop;
};

// Counts other than 2 and 3 fall through to the four digit layout.
const SolvedLayout& solvedLayout(int digits) {
    static const SolvedLayout two{"DataReport71", 2, 3398, 2655, 465, 5790, {"len", "ren"}, {6735, 7095}, "ep",
                                  6975, 190, "etop", {6735}, {6450, 6735, 7110}, 2, 330, 0, 2685};
    static const SolvedLayout three{"DataReport72", 3, 3405, 2700, 600, 5910, {"lmn", "mmn", "rmn"},
                                    {6690, 7050, 7335}, "mp", 6930, 195, "mtop", {6690, 7050},
                                    {6405, 6690, 7050, 7335}, 4, 300, 30, 2655};
    static const SolvedLayout four{"DataReport73", 4, 3405, 2505, 795, 5910, {"lhn", "hm1n", "hm2n", "rhn"},
                                   {6705, 6975, 7335, 7620}, "hp", 7215, 195, "htop", {6705, 6975, 7335},
                                   {6420, 6690, 6975, 7335, 7620}, 4, 360, 0, 2670};
    return digits == 2 ? two : digits == 3 ? three : four;
}

constexpr int kRowTops[5] = {735, 1095, 1470, 1830, 2205};

// The detail controls in the order the record fields are bound to them,
// each with its text for one solved problem.
QList<QPair<QString, QString>> boundCells(const SolvedLayout& l, const SolvedRow& row = {}) {
    // The number and order of cells depend on the layout alone, never on the row's contents. That
    // lets solvedSheet take the names from an empty row and the values from real ones. Two digits
    // give 25 cells, three give 32 and four give 39.
    QList<QPair<QString, QString>> cells;
    // The question box writes each number as the child reads it: in decimal
    // mode with its point (1.23, 12.34), never as the bare digits 123.
    const int pointAfter = l.digits == 4 ? 2 : 1;
    for (int k = 1; k <= 5; ++k) {
        QString all;
        for (int p = 0; p < l.digits; ++p) {
            // Digits are stored highest first from index 0, so shorter numbers use only the front
            // of the array.
            all += row.numbers[std::size_t(k - 1)][std::size_t(p)];
            // The point is inserted as the row holds it, so an empty one leaves the digits joined
            // together.
            if (p + 1 == pointAfter) all += row.point;
        }
        cells.append({QString("n%1").arg(k), all});
    }
    for (int c = 1; c < l.digits; ++c)
        cells.append({QString("%1%2").arg(l.carryPrefix).arg(c), row.carries[std::size_t(c - 1)]});
    for (int k = 1; k <= 5; ++k)
        for (std::size_t col = 0; col < l.columns.size(); ++col)
            cells.append({QString("%1%2").arg(l.columns[col]).arg(k), row.numbers[std::size_t(k - 1)][col]});
    for (int k = 1; k <= 5; ++k) cells.append({QString("%1%2").arg(l.pointPrefix).arg(k), row.point});
    // One place more than the addends is enough: five times 99 is 495, and five times 9999 is
    // 49995.
    for (int a = 1; a <= l.digits + 1; ++a) {
        const QString t = row.answer[std::size_t(a - 1)];
        // The highest place stays blank when nothing was carried into it.
        cells.append({QString("ans%1").arg(a), a == 1 && (t.isEmpty() || t == "0") ? QString() : t});
        if (a == l.answerPointAfter) cells.append({QString("%1%2").arg(l.pointPrefix).arg(6), row.point});
    }
    return cells;
}

// Draws one detail band, used for one problem. The text boxes get no data field here, so
// solvedSheet has to bind them by name before they can show values.
ReportDesign makeSolved(const SolvedLayout& l) {
    ReportDesign d{.name = l.name, .caption = "ADDITION PROBLEM SOLUTION", .section1 = l.section1};
    d.addPageHeader(HeaderFamily::T, {.title = "ADDITION PROBLEM SOLUTION"});
    QList<ReportControlSpec> c;
    // Starting at 60 and 120 shorter than the section, the frame keeps a margin of 60 above and
    // below, which separates consecutive problems.
    c << ReportControlSpec{.kind = ControlKind::Shape, .name = "Shape1", .left = 30, .top = 60, .width = 10650,
                           .height = l.section1 - 120, .borderColor = rpt::DarkGrey};
    // Left box: the five numbers and a question disc where the sum would stand.
    const int leftWidth = 240 + 255 + l.numberWidth + 240;
    c << ReportControlSpec{.kind = ControlKind::Shape, .name = "Shape2", .left = l.leftBox, .top = 195,
                           .width = leftWidth, .height = 3015, .borderColor = rpt::Grey};
    // The 495 is the 240 margin plus 255 for the plus sign, the same two amounts that go into
    // leftWidth.
    const int numberLeft = l.leftBox + 495;
    for (int k = 1; k <= 5; ++k) {
        const int top = kRowTops[k - 1] + l.rowShift;
        c << ReportControlSpec{.kind = ControlKind::TextBox, .name = QString("n%1").arg(k), .left = numberLeft,
                               .top = top, .width = l.numberWidth, .height = 285, .font = verdana(9.75),
                               .align = Align::Right};
        if (k > 1)
            c << ReportControlSpec{.kind = ControlKind::Label, .name = QString("lplus%1").arg(k),
                                   .left = numberLeft - 285, .top = top - 15, .width = 255, .height = 300,
                                   .caption = "+", .font = arial(12)};
    }
    // Begins 300 left of the numbers, under the plus signs, and ends 60 beyond their right edge.
    c << hline("Line1", numberLeft - 300, l.answerTop - 90, l.numberWidth + 360);
    // Its right edge meets that of the numbers, where the units of a sum would end.
    c << ReportControlSpec{.kind = ControlKind::Image, .name = "Image1", .left = numberLeft + l.numberWidth - 405,
                           .top = l.answerTop - 30, .width = 405, .height = 360, .picture = "/tables/qdisc.gif",
                           .sizeMode = SizeMode::Stretch};
    // Middle box.
    const int middleLeft = (l.leftBox + leftWidth + l.rightBox - 1830) / 2;
    // Centred in the gap between the outer boxes. For two digits the left box ends at 3855 and the
    // right one starts at 5790, which puts this band at 3907.
    c << ReportControlSpec{.kind = ControlKind::Shape, .name = "Shape3", .left = middleLeft, .top = 1485,
                           .width = 1830, .height = 300, .filled = true, .fillColor = rpt::LightGrey,
                           .borderColor = rpt::Grey};
    c << ReportControlSpec{.kind = ControlKind::Label, .name = "Label1", .left = middleLeft, .top = 1515,
                           .width = 1830, .height = 255, .caption = "ANSWER", .font = verdana(8.25),
                           .align = Align::Centre, .foreColor = rpt::DarkGrey};
    // Right box: the column addition.
    const int rightEnd = l.columnLeft.back() + 195 + 300;
    // The right edge comes from the units column: its 195 wide digit box and a margin of 300.
    // Moving that column therefore resizes the frame.
    c << ReportControlSpec{.kind = ControlKind::Shape, .name = "Shape4", .left = l.rightBox, .top = 195,
                           .width = rightEnd - l.rightBox, .height = 3015, .borderColor = rpt::Grey};
    auto digitBox = [](const QString& n, int left, int top, int width, Align a) {
        return ReportControlSpec{.kind = ControlKind::TextBox, .name = n, .left = left, .top = top, .width = width,
                                 .height = 285, .font = verdana(9.75), .align = a};
    };
    for (int cc = 1; cc < l.digits; ++cc)
        c << digitBox(QString("%1%2").arg(l.carryPrefix).arg(cc), l.carryLeft[std::size_t(cc - 1)], l.carryTop, 195,
                      Align::Right);
    for (int k = 1; k <= 5; ++k) {
        const int top = kRowTops[k - 1] + l.rowShift;
        for (std::size_t col = 0; col < l.columns.size(); ++col)
            c << digitBox(QString("%1%2").arg(l.columns[col]).arg(k), l.columnLeft[col], top, 195, Align::Right);
        // The points use one left position in all five rows and in the answer, so they line up
        // vertically.
        c << digitBox(QString("%1%2").arg(l.pointPrefix).arg(k), l.pointLeft, top, l.pointWidth, Align::Centre);
        if (k > 1)
            c << ReportControlSpec{.kind = ControlKind::Label, .name = QString("rplus%1").arg(k),
                                   .left = l.columnLeft.front() - 300, .top = top - 15, .width = 255,
                                   .height = 300, .caption = "+", .font = arial(12)};
    }
    // The length makes the rule end at the right edge of the units column, 300 inside the frame.
    c << hline("Line2", l.answerLeft.front() - 60, l.answerTop - 90, rightEnd - 240 - l.answerLeft.front());
    for (std::size_t a = 0; a < l.answerLeft.size(); ++a)
        c << digitBox(QString("ans%1").arg(a + 1), l.answerLeft[a], l.answerTop, 195, Align::Right);
    c << digitBox(QString("%1%2").arg(l.pointPrefix).arg(6), l.pointLeft, l.answerTop, l.pointWidth, Align::Centre);
    d.add("Section1", c);
    d.addPublisherBand();
    return d;
}

} // namespace

// Gives 39 headings, numbered from 0 for Id to 38 for dot6. appendToList and readList address
// columns by number, so adding or moving a heading here means changing their arithmetic too.
QStringList solvedListColumns() {
    QStringList h{"Id", "top1", "top2", "top3"};
    for (int k = 1; k <= 5; ++k) {
        for (int p = 1; p <= 4; ++p) h << QString("r%1num%2").arg(k).arg(p);
        h << QString("dot%1").arg(k);
        if (k < 5) h << QString("plus%1").arg(k);
    }
    for (int a = 1; a <= 5; ++a) h << QString("ansnum%1").arg(a);
    h << "dot6";
    return h;
}

// Writes one problem as one list row, in the column order of solvedListColumns. Four digit places
// and five answer places are filled whatever the digit count, which keeps the column numbers
// fixed.
void appendToList(const Ctl& list, const SolvedRow& row) {
    Ctl lv = list;
    const int r = lv.lvAddItem(QString::number(row.id));
    for (int c = 0; c < 3; ++c) lv.lvSetSubItem(r, c + 1, row.carries[std::size_t(c)]);
    for (int k = 1; k <= 5; ++k) {
        // A number takes six columns: four digits, point and plus. The third number has digits in
        // 16 to 19, its point in 20 and its plus in 21.
        for (int p = 0; p < 4; ++p) lv.lvSetSubItem(r, 6 * k - 2 + p, row.numbers[std::size_t(k - 1)][std::size_t(p)]);
        lv.lvSetSubItem(r, 6 * k + 2, row.point);
        // The fifth number has no plus, so column 33 is free for the first answer digit.
        if (k < 5) lv.lvSetSubItem(r, 6 * k + 3, "+");
    }
    for (int a = 0; a < 5; ++a) lv.lvSetSubItem(r, 33 + a, row.answer[std::size_t(a)]);
    lv.lvSetSubItem(r, 38, row.point);
}

// The reverse of appendToList, with list rows counted from 1. Plus signs and the points beside the
// numbers are not read back, because one point serves the whole problem.
QList<SolvedRow> readList(const Ctl& list) {
    QList<SolvedRow> rows;
    for (int r = 1; r <= list.lvCount(); ++r) {
        SolvedRow row;
        // Text that is not a number gives an id of 0.
        row.id = list.lvText(r).toInt();
        for (int c = 0; c < 3; ++c) row.carries[std::size_t(c)] = list.lvSubItem(r, c + 1);
        for (int k = 1; k <= 5; ++k)
            for (int p = 0; p < 4; ++p) row.numbers[std::size_t(k - 1)][std::size_t(p)] = list.lvSubItem(r, 6 * k - 2 + p);
        for (int a = 0; a < 5; ++a) row.answer[std::size_t(a)] = list.lvSubItem(r, 33 + a);
        row.point = list.lvSubItem(r, 38);
        rows << row;
    }
    return rows;
}

const ReportDesign& dataReport19() {
    static const ReportDesign d = makeReport19();
    return d;
}

// The first call builds all three designs, whichever count is asked for, and later calls return
// the same objects.
const ReportDesign& solvedDesign(int digits) {
    static const ReportDesign two = makeSolved(solvedLayout(2)), three = makeSolved(solvedLayout(3)),
                              four = makeSolved(solvedLayout(4));
    return digits == 2 ? two : digits == 3 ? three : four;
}

// Decimal 123 becomes "1.23" and 1234 becomes "12.34". The point is counted from the left, so the
// addend must really have the given number of digits.
QString sheetText(int addend, int digits, bool decimal) {
    const QString s = QString::number(addend);
    if (decimal) {
        const int before = digits == 4 ? 2 : 1;
        return s.left(before) + "." + s.mid(before);
    }
    // Whole numbers are spread out, 123 as "1 2 3", so that the digits read as columns.
    QStringList spaced;
    for (QChar c : s) spaced << QString(c);
    return spaced.join(' ');
}

Report exerciseSheet(const SheetAddends& numbers, int digits, bool decimal, bool fresh) {
    Report r(dataReport19());
    r.setDataSource(sheetRecord(numbers, digits, decimal));
    // The plain title remains for a blank sheet and for whole numbers that are not fresh;
    // solutionSheet follows the same rule.
    if (digits != 0 && (fresh || decimal)) r.setTitle(titleOf(digits, decimal));
    r.refresh();
    return r;
}

Report solutionSheet(const SheetAddends& numbers, int digits, bool decimal, bool fresh) {
    Report r(dataReport19());
    r.setDataSource(sheetRecord(numbers, digits, decimal));
    if (digits != 0) {
        if (fresh || decimal) r.setTitle(titleOf(digits, decimal));
        // Sums and carries are captions, not record fields, so they go straight onto this report.
        // A blank sheet has none to write.
        writeSums(r, numbers, digits, decimal);
    }
    r.applySolutionMode();
    r.refresh();
    return r;
}

Report solvedSheet(const QList<SolvedRow>& rows, int digits, bool decimal) {
    const SolvedLayout& l = solvedLayout(digits);
    Report r(solvedDesign(digits));
    // Called without a row, this yields the control names in binding order; the values that come
    // with them are empty and unused.
    const auto order = boundCells(l);
    RecordSet rs;
    for (int j = 1; j <= order.size(); ++j) rs.appendField(field(j));
    rs.open();
    for (const SolvedRow& row : rows) {
        rs.addNew();
        const auto cells = boundCells(l, row);
        // The value at position j goes into field j, and the loop below binds the same field to
        // the control at position j. Both sides must come from the same layout, or digits land in
        // the wrong boxes.
        for (int j = 1; j <= cells.size(); ++j) rs.setField(field(j), cells[j - 1].second);
        rs.update();
    }
    r.setDataSource(rs);
    // Done on the report rather than in the design, since the field numbers follow from the cell
    // order.
    for (int j = 1; j <= order.size(); ++j) r.control("Section1", order[j - 1].first).setDataField(field(j));
    r.setTitle(titleOf(digits, decimal, " SOLUTION"));
    r.refresh();
    return r;
}

// Builds the report anew on each call, so it shows the rows exactly as passed in.
void printSolvedSheet(const QList<SolvedRow>& rows, int digits, bool decimal) {
    solvedSheet(rows, digits, decimal).show();
}

} // namespace sb::multiadd
