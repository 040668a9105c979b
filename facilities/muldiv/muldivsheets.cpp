/*
 * Builds the report designs for the printed multiplication and division sheets and fills them with
 * data. Each dataReport function lays out its controls at fixed coordinates, names them, and ties
 * the text boxes to record fields called "Field1" upward. The two fill functions copy the caller's
 * rows into a record set, create the report from the matching design, hand it the records, set the
 * field of each bound box again, and refresh last. Control names and field numbers are the only
 * link between layout and data, so renaming a box means changing its binding as well.
 */
#include "facilities/muldiv/muldivsheets.h"

#include "platform/recordset.h"

#include <tuple>
#include <utility>

namespace sb::muldiv {

namespace {

using Binding = QList<std::pair<QString, int>>; // text box, field number

// The default size is that of a one-digit cell; boxes for longer values pass their own width. No
// field is set here: bind finds the box by name later and does that.
ReportControlSpec textBox(const QString& name, int left, int top, int width = 195, int height = 240,
                          Align align = Align::Centre) {
    return {.kind = ControlKind::TextBox, .name = name, .left = left, .top = top, .width = width, .height = height,
            .font = verdana(9.75), .align = align};
}

ReportControlSpec label(const QString& name, int left, int top, int width, int height, const QString& caption,
                        ReportFont font, Align align = Align::Centre) {
    return {.kind = ControlKind::Label, .name = name, .left = left, .top = top, .width = width, .height = height,
            .caption = caption, .font = font, .align = align};
}

// Sets the border colour only; filledBar is the variant that also fills its area.
ReportControlSpec frame(const QString& name, int left, int top, int width, int height, VbColor border) {
    return {.kind = ControlKind::Shape, .name = name, .left = left, .top = top, .width = width, .height = height,
            .borderColor = border};
}

ReportControlSpec filledBar(const QString& name, int left, int top, int width, int height) {
    return {.kind = ControlKind::Shape, .name = name, .left = left, .top = top, .width = width, .height = height,
            .filled = true, .fillColor = rpt::SystemMenu, .borderColor = rpt::Grey};
}

ReportControlSpec questionPicture(int left, int top) {
    return {.kind = ControlKind::Image, .name = "Image1", .left = left, .top = top, .width = 405, .height = 360,
            .picture = "/que1.gif", .sizeMode = SizeMode::Zoom};
}

// Takes its own copy and returns it, so it can wrap a textBox call inside an add list without
// touching any control already in the design.
ReportControlSpec shaded(ReportControlSpec s, VbColor fore, VbColor back) {
    s.foreColor = fore;
    s.backColor = back;
    s.backFilled = true;
    return s;
}

// Returns the first control whose name matches without regard to case, or null when there is none,
// so callers test the result. The pointer leads into d.controls and must be used before the next
// add, which may move the elements.
ReportControlSpec* find(ReportDesign& d, const QString& name) {
    for (ReportControlSpec& c : d.controls)
        if (c.name.compare(name, Qt::CaseInsensitive) == 0) return &c;
    return nullptr;
}

// Puts each bound box on its field.
void bind(ReportDesign& d, const Binding& b) {
    // A pair whose box is not in the design is skipped silently, so a misspelt name shows up as an
    // unbound box and not as an error here.
    for (const auto& [box, field] : b)
        if (ReportControlSpec* c = find(d, box)) c->dataField = "Field" + QString::number(field);
}

// Pairs a run of numbered boxes with a run of consecutive fields, both ends included. For example,
// numbered(1, 4, 23, "ts") gives ts1 field 23, ts2 field 24, ts3 field 25 and ts4 field 26. With
// to below from the result is empty.
Binding numbered(int from, int to, int firstField, const QString& stem = "n") {
    Binding b;
    for (int i = from; i <= to; ++i) b << std::pair{stem + QString::number(i), firstField + i - from};
    return b;
}

// The frame every worked-solution sheet shares: the title band alone on
// top, the publisher line once at the end.
ReportDesign solutionSheet(const QString& name, int width, int detail, int pageFooter, int reportFooter) {
    // The wording in the caption and in label6 is the same for all topics at this stage;
    // fillSolutionSheet calls setTitle with the topic's own title once the report exists.
    ReportDesign d{.name = name, .caption = "ADDITION PROBLEM SOLUTION", .width = width, .section2 = 390,
                   .section1 = detail, .section3 = pageFooter};
    d.family = HeaderFamily::T;
    d.add("Section2", {
                          {.kind = ControlKind::Shape, .name = "Shape11", .left = 30, .top = 15, .width = 10650,
                           .height = 375, .filled = true, .fillColor = rpt::SystemMenu, .borderColor = rpt::DarkGrey},
                          label("label6", 120, 75, 10440, 240, "ADDITION PROBLEM SOLUTION", verdana(9.75)),
                      });
    // The frame is exactly as high as the detail band, so the bands of successive records join
    // into one continuous border.
    d.add("Section1", {frame("Shape6", 30, 0, 10650, detail, rpt::DarkGrey)});
    d.addPublisherBand("Section5", "Shape13", "Label7");
    // Assigned after addPublisherBand, so the height the caller asked for is the last one written.
    d.section5 = reportFooter;
    return d;
}

// The answer bar between the problem and its working.
QList<ReportControlSpec> answerBar(int left, int top) {
    // The bar is 1830 wide so that it bridges the gap between the problem frame and the working
    // frame. In dataReport58 it starts at 3960, where Shape1 ends (2655 + 1305), and ends at 5790,
    // where Shape3 begins.
    return {filledBar("Shape2", left, top, 1830, 300),
            {.kind = ControlKind::Label, .name = "Label2", .left = left + 120, .top = top + 30, .width = 1605,
             .height = 240, .caption = "ANSWER", .font = verdana(8.25), .align = Align::Centre,
             .foreColor = rpt::DarkGrey}};
}

// Light, dark and middle grey. A sheet gives one shade to a multiplying digit, its carries and its
// partial product, so the three can be matched by eye. All colour channels are equal, so channel
// order does not matter for these values.
const VbColor kShadeA = 0xE0E0E0, kShadeB = 0x404040, kShadeC = 0xC0C0C0;

// Division sheets: the problem under a bracket on the left, the long
// division on the right.

// The quotient above the bracket: a box over each dividend column, then the
// "R" about a column on and the remainder after it. quotientCells fills them.
QList<ReportControlSpec> quotientRow(const std::vector<int>& columns, int top) {
    // The columns list must not be empty, because back() is read below. Boxes are named q1, q2 and
    // so on from the left, the names fillSolutionSheet later looks up.
    QList<ReportControlSpec> row;
    for (std::size_t i = 0; i < columns.size(); ++i)
        row << textBox("q" + QString::number(i + 1), columns[i], top);
    // The pitch is the gap between the last two columns, with 330 standing in when there is only
    // one column. For columns 5865, 6225 and 6555 the pitch is 330, so "R" goes to 6870 and the
    // remainder to 7200.
    const int pitch = columns.size() > 1 ? columns.back() - columns[columns.size() - 2] : 330;
    const int mark = columns.back() + pitch - 15;
    row << textBox("qR", mark, top) << textBox("qrem", mark + 330, top, 390, 240, Align::Left);
    return row;
}

// The cells of quotientRow for one row of the solution list, whose field 2
// is the dividend and field 4 the quotient line ("1 4 R 1"): each quotient
// digit over the dividend digit its step brought in (the last step ends on
// the units), "" over the columns before the first, then "R" and the remainder.
QStringList quotientCells(const QStringList& row) {
    // The column count is the number of characters in the dividend. It has to agree with the
    // column count fillSolutionSheet uses for the topic, otherwise "R" and the remainder land in
    // the wrong boxes.
    const int columns = int(row.value(1).size());
    const QString line = row.value(3);
    const qsizetype cut = line.indexOf(" R ");
    QStringList cells(columns);
    // A line without " R " still yields the full number of cells, all empty, so the record keeps
    // its shape.
    if (cut < 0) return cells << QString() << QString();
    const QStringList digits = line.left(cut).split(' ', Qt::SkipEmptyParts);
    // Aligns the quotient to the right. For dividend "157" and line "3 9 R 1" there are three
    // columns and two digits, so first is 1 and the cells become "", "3", "9", "R", "1". With more
    // digits than columns first is negative, and the test in the loop drops the leading digits
    // that have no column.
    const int first = columns - int(digits.size());
    for (int k = 0; k < digits.size(); ++k)
        if (first + k >= 0) cells[first + k] = digits[k];
    return cells << "R" << line.mid(cut + 3);
}

// The upright and the bar get separate start points because the sheets don't all join them at the
// same corner.
void divisionBracket(ReportDesign& d, const QString& vertical, int x, int y, int height, const QString& horizontal,
                     int hx, int hy, int width) {
    d.add("Section1", {vline(vertical, x, y, height), hline(horizontal, hx, hy, width)});
}

// The one table of which box shows which field, used by the designs and again by
// fillSolutionSheet. The field numbers follow the order of the solution row, so a change in that
// order has to be made here too. A topic outside the cases gets an empty binding.
Binding solutionBinding(Topic t) {
    switch (t) {
    case Topic::Mul2x1: return numbered(1, 8, 1);
    case Topic::Mul2x2: return numbered(1, 23, 1);
    case Topic::Mul3x3: return numbered(1, 42, 1);
    // Field 4 of a division, the quotient line, stands in the cells of quotientRow.
    case Topic::Div2: return numbered(1, 3, 1) + numbered(5, 22, 5) + numbered(1, 4, 23, "ts");
    // The runs are laid end to end: n5 to n32 on fields 5 to 32, s1 to s3 on 33 to 35, ts1 to ts6
    // on 36 to 41, then n42 to n45 on the fields of the same number.
    case Topic::Div3: return numbered(1, 3, 1) + numbered(5, 32, 5) + numbered(1, 3, 33, "s") +
                             numbered(1, 6, 36, "ts") + numbered(42, 45, 42);
    // Boxes ts1 to ts10 take fields 57 to 66 and n67 to n73 follow on 67 to 73, so ts11 cannot
    // continue its own run and is bound to field 74 by itself.
    case Topic::Div4: return numbered(1, 3, 1) + numbered(5, 52, 5) + numbered(1, 4, 53, "s") +
                             numbered(1, 10, 57, "ts") + numbered(67, 73, 67) + Binding{{"ts11", 74}};
    }
    return {};
}

// Must pair each topic with the sheet whose box names solutionBinding lists for that topic; an
// unmatched topic gives an empty design.
ReportDesign solutionDesign(Topic t) {
    switch (t) {
    case Topic::Mul2x1: return dataReport58();
    case Topic::Mul2x2: return dataReport59();
    case Topic::Mul3x3: return dataReport60();
    case Topic::Div2: return dataReport61();
    case Topic::Div3: return dataReport62();
    case Topic::Div4: return dataReport63();
    }
    return {};
}

} // namespace

ReportDesign dataReport2() {
    ReportDesign d{.name = "DataReport2", .caption = "DataReport1", .section1 = 3190, .section3 = 375};
    d.addPageHeader(HeaderFamily::ANoMark, {.title = "ADDITION EXERCISE"});
    // Controls that addPageHeader put in are adjusted by name, and one the header does not contain
    // is passed over.
    if (ReportControlSpec* c = find(d, "label6")) {
        c->left = 105;
        c->top = 45;
        c->width = 10455;
    }
    if (ReportControlSpec* c = find(d, "shpTitleBand")) c->name = "Shape84";
    if (ReportControlSpec* c = find(d, "shpNameBlock")) c->name = "Shape83";
    // The three upright lines run the full 3190 of the band, so the four problem columns stay
    // divided without gaps from one record to the next.
    d.add("Section1", {frame("Shape1", 30, 0, 10650, 3190, rpt::DarkGrey), vline("Line13", 2565, 0, 3190, rpt::Grey),
                       vline("Line6", 5115, 0, 3190, rpt::Grey), vline("Line7", 7845, 0, 3190, rpt::Grey)});
    const int lefts[4] = {1065, 3705, 6330, 9015}, signs[4] = {600, 3150, 5775, 8460};
    // Each pass builds one column: the upper number, the lower number, the sign and the rule. For
    // j = 2 these are Text5, Text6, label3 and Line3, which keeps the rule names clear of Line6,
    // Line7 and Line13 above.
    for (int j = 0; j < 4; ++j) {
        const QString a = "Text" + QString::number(2 * j + 1), b = "Text" + QString::number(2 * j + 2);
        d.add("Section1", {textBox(a, lefts[j], 750, 840, 240, Align::Right),
                           textBox(b, lefts[j], 1200, 840, 240, Align::Right),
                           label("label" + QString::number(j + 1), signs[j], 1200, 315, 240, "X", arial(9.75)),
                           hline("Line" + QString::number(j + 1), lefts[j] + 15, 1530, 840)});
    }
    // One record fills the whole band: fields 1 and 2 are the upper and lower number of the first
    // problem, and fields 7 and 8 those of the fourth.
    bind(d, numbered(1, 8, 1, "Text"));
    d.addPublisherBand("Section3", "Shape13", "Label7");
    return d;
}

ReportDesign dataReport3() {
    ReportDesign d{.name = "DataReport3", .caption = "DataReport1", .section1 = 4166, .section3 = 375};
    d.addPageHeader(HeaderFamily::ANoMark, {.title = "ADDITION EXERCISE", .scoreLine = "line11"});
    if (ReportControlSpec* c = find(d, "label6")) c->top = 30;
    // The right-hand entries of the name block stand a little lower here.
    for (const auto& [name, left, top] : {std::tuple{"label30", 7170, 705}, {"line35", 8220, 885},
                                          {"label27", 7155, 1155}, {"line11", 8220, 1335}})
        if (ReportControlSpec* c = find(d, name)) {
            // A line carries its far end along.
            c->x2 += left - c->left;
            // The far end is shifted by the difference from the old position, so this has to come
            // before left and top are overwritten; afterwards the difference would be zero and the
            // line would change its length or slope.
            c->y2 += top - c->top;
            c->left = left;
            c->top = top;
        }
    if (ReportControlSpec* c = find(d, "shpTitleBand")) c->name = "Shape84";
    if (ReportControlSpec* c = find(d, "shpNameBlock")) c->name = "Shape83";
    d.add("Section1", {frame("Shape6", 30, 0, 10650, 4166, rpt::DarkGrey), vline("Line6", 2700, 0, 4165),
                       vline("Line7", 5250, 0, 4165), vline("Line13", 7845, 0, 4165)});
    // One problem column. The line names are kept in the table because they follow no rule that
    // could be computed from the column number.
    struct Cell {
        int divisorLeft, dividendLeft, top;
        const char *vertical, *bar;
    };
    const Cell cells[4] = {{345, 960, 705, "Line1", "Line8"},
                           {3030, 3645, 720, "Line2", "Line3"},
                           {5535, 6150, 735, "Line4", "Line5"},
                           {8115, 8730, 750, "Line9", "Line10"}};
    for (int j = 0; j < 4; ++j) {
        const Cell& c = cells[j];
        // The bracket corner lies 150 left of the dividend and 255 above it. In the first column
        // that is 810 and 450, and the bar runs from 825 to 1875, covering the dividend box from
        // 960 to 1860.
        const int lineLeft = c.dividendLeft - 150, lineTop = c.top - 255;
        d.add("Section1", {textBox("Text" + QString::number(2 * j + 1), c.divisorLeft, c.top, 345, 240),
                           textBox("Text" + QString::number(2 * j + 2), c.dividendLeft, c.top, 900, 240, Align::Left),
                           vline(c.vertical, lineLeft, lineTop, 1035), hline(c.bar, lineLeft + 15, lineTop, 1050)});
    }
    // The dividend, first in the list, stands under the bar; the divisor left of it.
    bind(d, {{"Text2", 1}, {"Text1", 2}, {"Text4", 3}, {"Text3", 4},
             {"Text6", 5}, {"Text5", 6}, {"Text8", 7}, {"Text7", 8}});
    d.addPublisherBand("Section3", "Shape42", "Label7");
    return d;
}

ReportDesign dataReport58() {
    ReportDesign d = solutionSheet("DataReport58", 10695, 2670, 0, 390);
    // The left frame holds the problem as it was set: two whole numbers, the sign, the rule and
    // the question picture below it.
    d.add("Section1", {frame("Shape1", 2655, 285, 1305, 2085, rpt::Grey),
                       textBox("n1", 3285, 825, 390, 240, Align::Right), textBox("n2", 3480, 1320, 195, 240, Align::Right),
                       label("Label1", 2850, 1320, 315, 240, "X", arial(9.75)), hline("Line2", 3180, 1680, 525),
                       questionPicture(3255, 1800)});
    d.add("Section1", answerBar(3960, 1185));
    // The right frame spreads the same problem over digit cells. Box n7 is 345 wide and
    // right-aligned with its edge at 6945, close to the tens column's 6930, so a second digit
    // grows to the left.
    d.add("Section1", {frame("Shape3", 5790, 285, 1785, 2070, rpt::Grey),
                       label("Label3", 6195, 1320, 285, 240, "X", arial(9.75)), hline("Line3", 6540, 1680, 810),
                       textBox("n3", 6735, 405, 195, 255, Align::Right), textBox("n4", 6735, 825, 195, 240, Align::Right),
                       textBox("n5", 7095, 825, 195, 240, Align::Right), textBox("n6", 7095, 1320, 195, 240, Align::Right),
                       textBox("n7", 6600, 1810, 345, 240, Align::Right),
                       textBox("n8", 7095, 1810, 195, 240, Align::Right)});
    bind(d, solutionBinding(Topic::Mul2x1));
    return d;
}

ReportDesign dataReport59() {
    ReportDesign d = solutionSheet("DataReport59", 10740, 4420, 185, 390);
    d.add("Section1", {frame("Shape1", 2730, 1095, 1305, 2085, rpt::Grey),
                       textBox("n1", 3555, 1635, 360, 240, Align::Right), textBox("n2", 3555, 2130, 360, 240, Align::Right),
                       label("Label1", 2925, 2085, 315, 240, "X", arial(9.75)), hline("Line2", 3345, 2505, 615),
                       questionPicture(3420, 2625)});
    d.add("Section1", answerBar(4035, 1995));
    d.add("Section1", {frame("Shape3", 5865, 225, 2295, 3930, rpt::Grey),
                       label("Label3", 6690, 1785, 285, 240, "X", arial(9.75)), hline("Line3", 6525, 2115, 1305),
                       label("Label4", 6090, 3135, 285, 240, "+", arial(11.25)), hline("Line1", 6495, 3480, 1305)});
    const int th = 6465, h = 6855, t = 7215, u = 7590;
    // Left edges for thousands, hundreds, tens and units. The rows below share them, which keeps
    // digits of equal place value under each other.
    const int cols[4] = {th, h, t, u};
    // Shade a goes with the tens digit n7 and shade b with the units digit n8. Each also colours
    // the partial product row that its digit produces.
    auto a = [](ReportControlSpec s) { return shaded(s, rpt::Black, kShadeA); };
    auto b = [](ReportControlSpec s) { return shaded(s, rpt::White, kShadeB); };
    d.add("Section1", {a(textBox("n3", t, 450, 195, 255)), b(textBox("n4", t, 840, 195, 255)), textBox("n5", t, 1260),
                       textBox("n6", u, 1260), a(textBox("n7", t, 1755)), b(textBox("n8", u, 1755)),
                       textBox("n9", th, 2235), textBox("n10", h, 2235), textBox("n11", t, 2235)});
    // Numbers three full rows at once, from left to right: the first pass places n12, n16 and n20
    // in the thousands, the last n15, n19 and n23 in the units.
    for (int i = 0; i < 4; ++i) {
        d.add("Section1", {b(textBox("n" + QString::number(12 + i), cols[i], 2655)),
                           a(textBox("n" + QString::number(16 + i), cols[i], 3120)),
                           textBox("n" + QString::number(20 + i), cols[i], 3600)});
    }
    bind(d, solutionBinding(Topic::Mul2x2));
    return d;
}

ReportDesign dataReport60() {
    ReportDesign d = solutionSheet("DataReport60", 10740, 6795, 0, 390);
    d.add("Section1", {frame("Shape1", 2103, 2430, 1305, 2055, rpt::Grey),
                       textBox("n1", 2793, 2802, 495, 240, Align::Right), textBox("n2", 2793, 3297, 495, 240, Align::Right),
                       label("Label1", 2298, 3297, 315, 240, "X", arial(9.75)), hline("Line2", 2718, 3672, 615),
                       questionPicture(2805, 3870)});
    // Each bar control is a copy, so the changes below affect this sheet only and answerBar keeps
    // its usual measures.
    for (ReportControlSpec s : answerBar(3408, 3312)) {
        // At the usual 1830 the bar would reach 5238 and run into the working frame, which begins
        // at 5223; at 1805 it stops at 5213.
        if (s.name == "Shape2") s.width = 1805;
        if (s.name == "Label2") {
            s.left = 3513;
            s.top = 3357;
        }
        d.add("Section1", {s});
    }
    d.add("Section1", {frame("Shape3", 5223, 972, 2895, 4905, rpt::Grey),
                       label("Label3", 6363, 2874, 285, 240, "X", arial(9.75)), hline("Line3", 5835, 3297, 1968),
                       label("Label4", 5420, 4377, 285, 240, "+", arial(11.25)),
                       label("Label5", 5420, 4827, 285, 240, "+", arial(11.25)), hline("Line1", 5850, 5217, 1998)});
    // The problem and its carries need three columns, the partial products and the sum six. The
    // two sets are positioned separately, so the units stand at 7608 above and 7653 below.
    const int upper[3] = {6888, 7248, 7608};
    const int lower[6] = {5868, 6228, 6588, 6933, 7293, 7653};
    // The shades belong to the multiplying digits: b to the units digit n14, c to the tens digit
    // n13, dd to the hundreds. The hundreds digit n12 has the background of dd with black text.
    auto b = [](ReportControlSpec s) { return shaded(s, rpt::White, kShadeB); };
    auto c = [](ReportControlSpec s) { return shaded(s, rpt::DarkGrey, kShadeC); };
    auto dd = [](ReportControlSpec s) { return shaded(s, rpt::DarkGrey, rpt::SystemMenu); };
    d.add("Section1", {dd(textBox("n7", upper[0], 1185, 195, 255)), dd(textBox("n8", upper[1], 1185)),
                       c(textBox("n5", upper[0], 1569, 195, 255)), c(textBox("n6", upper[1], 1569)),
                       b(textBox("n3", upper[0], 1965, 195, 255)), b(textBox("n4", upper[1], 1965)),
                       textBox("n9", upper[0], 2379), textBox("n10", upper[1], 2379), textBox("n11", upper[2], 2379),
                       shaded(textBox("n12", upper[0], 2874), rpt::Black, rpt::SystemMenu),
                       c(textBox("n13", upper[1], 2874)), b(textBox("n14", upper[2], 2874))});
    // The row above the partial products has boxes over the four leftmost columns only; the tens
    // and units columns have none.
    for (int i = 0; i < 4; ++i) d.add("Section1", {textBox("n" + QString::number(15 + i), lower[i], 3477)});
    // Four rows of six digits, numbered from left to right. The first pass places n19, n25, n31
    // and n37, the last n24, n30, n36 and n42.
    for (int i = 0; i < 6; ++i) {
        d.add("Section1", {b(textBox("n" + QString::number(19 + i), lower[i], 3897)),
                           c(textBox("n" + QString::number(25 + i), lower[i], 4377)),
                           dd(textBox("n" + QString::number(31 + i), lower[i], 4827)),
                           textBox("n" + QString::number(37 + i), lower[i], 5347)});
    }
    bind(d, solutionBinding(Topic::Mul3x3));
    return d;
}

ReportDesign dataReport61() {
    ReportDesign d = solutionSheet("DataReport61", 10770, 4590, 0, 390);
    d.add("Section1", {frame("Shape1", 3180, 1005, 1305, 2085, rpt::Grey),
                       textBox("n1", 3420, 1710, 195, 240, Align::Right),
                       textBox("n2", 3840, 1710, 390, 240, Align::Right), hline("Line4", 3735, 2340, 525),
                       questionPicture(3780, 2520), filledBar("Shape2", 4485, 1905, 490, 300),
                       frame("Shape4", 4980, 420, 2175, 3690, rpt::Grey),
                       textBox("n3", 5160, 1305)}); // level with the dividend
    // Uses the left edges of n7 and n8, so each quotient digit stands straight above the dividend
    // digit it belongs to. These boxes take the place of n4, which this sheet does not have.
    d.add("Section1", quotientRow({5865, 6240}, 555));
    divisionBracket(d, "Line1", 3735, 1590, 600, "Line2", 3750, 1590, 525);
    // The larger bracket encloses the dividend row of the working; the smaller one above belongs
    // to the problem in the left frame.
    divisionBracket(d, "Line8", 5445, 870, 960, "Line7", 5460, 870, 1380);
    // Box numbers follow the fields of the solution row and not the reading order, which is why
    // n21 stands beside n9 and n22 beside n16.
    d.add("Section1", {textBox("n5", 5790, 975, 345), textBox("n6", 6180, 975, 345), textBox("ts1", 5865, 1230),
                       textBox("ts2", 6240, 1230), textBox("n7", 5865, 1305), textBox("n8", 6240, 1305),
                       textBox("n21", 5625, 1650), textBox("n9", 5865, 1650), textBox("n10", 6240, 1650),
                       textBox("n11", 5820, 1995, 675), textBox("n12", 5760, 2370, 345),
                       textBox("n13", 6180, 2370, 345), textBox("ts3", 5850, 2650), textBox("ts4", 6225, 2650),
                       textBox("n14", 5850, 2760), textBox("n15", 6225, 2760), textBox("n22", 5580, 3105),
                       textBox("n16", 5850, 3120), textBox("n17", 6225, 3120), textBox("n18", 5775, 3465, 675),
                       textBox("n19", 5850, 3750), textBox("n20", 6225, 3750)});
    bind(d, solutionBinding(Topic::Div2));
    return d;
}

ReportDesign dataReport62() {
    ReportDesign d = solutionSheet("DataReport62", 10725, 6630, 0, 390);
    d.add("Section1", {frame("Shape1", 2805, 1920, 1680, 2085, rpt::Grey),
                       textBox("n1", 3165, 2490, 195, 240, Align::Right),
                       textBox("n2", 3600, 2490, 495, 240, Align::Right), hline("Line4", 3600, 3120, 525),
                       questionPicture(3645, 3300), filledBar("Shape2", 4485, 2820, 480, 300),
                       frame("Shape4", 4965, 690, 2475, 5325, rpt::Grey), textBox("n3", 5145, 1575)});
    // The three lefts must stay equal to c1, c2 and c3 below, or the quotient digits no longer
    // line up with the dividend.
    d.add("Section1", quotientRow({5865, 6225, 6555}, 825));
    divisionBracket(d, "Line1", 3480, 2385, 600, "Line2", 3480, 2370, 660);
    divisionBracket(d, "Line8", 5445, 1140, 960, "Line7", 5460, 1140, 1380);
    const int c1 = 5865, c2 = 6225, c3 = 6555;
    // A strip only 120 wide and 2040 high, reaching from 1920 to 3960. Word wrap lets its text run
    // downwards in the third column beside the first steps.
    ReportControlSpec stem = textBox("n12", 6600, 1920, 120, 2040);
    stem.wordWrap = true;
    d.add("Section1", {
                          textBox("n5", 5790, 1245, 345), textBox("n6", 6180, 1245, 345), textBox("ts1", c1, 1500),
                          textBox("ts2", c2, 1500), textBox("n7", c1, 1575), textBox("n8", c2, 1575),
                          textBox("n9", c3, 1575), textBox("s1", 5565, 1920), textBox("n10", c1, 1920),
                          textBox("n11", c2, 1920), stem, textBox("n13", 5820, 2265, 675),
                          textBox("n14", 5760, 2640, 345), textBox("n15", 6180, 2640, 345),
                          textBox("n42", 6540, 2640, 345), textBox("ts3", c1, 2910), textBox("ts4", c2, 2910),
                          textBox("n43", c3, 2910), textBox("n16", c1, 3030), textBox("n17", c2, 3030),
                          textBox("n44", c3, 3030), textBox("s2", 5565, 3390), textBox("n18", c1, 3390),
                          textBox("n19", c2, 3390), textBox("n45", c3, 3390), textBox("n20", 5775, 3735, 675),
                          textBox("n21", 6120, 4080, 345), textBox("n22", 6540, 4080, 345), textBox("ts5", c2, 4365),
                          textBox("ts6", c3, 4365), textBox("n23", c1, 4470), textBox("n24", c2, 4470),
                          textBox("n25", c3, 4470), textBox("s3", 5565, 4905), textBox("n26", c1, 4905),
                          textBox("n27", c2, 4905), textBox("n28", c3, 4905), textBox("n29", 5775, 5235, 1005),
                          textBox("n30", c1, 5565), textBox("n31", c2, 5565), textBox("n32", c3, 5565),
                      });
    bind(d, solutionBinding(Topic::Div3));
    return d;
}

ReportDesign dataReport63() {
    ReportDesign d = solutionSheet("DataReport63", 10770, 6795, 0, 420);
    d.add("Section1", {frame("Shape1", 2790, 1917, 1680, 2085, rpt::Grey),
                       textBox("n1", 2940, 2487, 405, 240, Align::Right),
                       textBox("n2", 3585, 2487, 645, 240, Align::Right), hline("Line4", 3585, 3117, 525),
                       questionPicture(3630, 3297), filledBar("Shape2", 4470, 2817, 480, 300),
                       frame("Shape4", 4950, 165, 3180, 6315, rpt::Grey), textBox("n3", 5175, 1005, 330)});
    divisionBracket(d, "Line1", 3465, 2382, 600, "Line2", 3465, 2367, 810);
    divisionBracket(d, "Line8", 5610, 570, 960, "Line7", 5625, 570, 1815);
    // The four digit columns of the working. The quotient row and the row helper both read them,
    // so moving a column here moves its digits in both; the boxes placed by wide and the two stems
    // have coordinates of their own.
    const int col[4] = {6030, 6420, 6760, 7110};
    d.add("Section1", quotientRow({col[0], col[1], col[2], col[3]}, 255));
    // Places names in successive columns starting at firstCol, and may not run past the fourth
    // column. An empty name leaves its column free but still counts, so later names keep their
    // places.
    auto row = [&d, &col](std::initializer_list<const char*> names, int top, int firstCol = 0) {
        int i = firstCol;
        for (const char* n : names) {
            if (*n) d.add("Section1", {textBox(n, col[i], top)});
            ++i;
        }
    };
    auto wide = [](const QString& name, int left, int top, int width, Align align = Align::Centre) {
        return textBox(name, left, top, width, 240, align);
    };
    // Two wrapping strips for the third and fourth columns. Both start at 1350; the third ends at
    // 3300 and the fourth at 4350, since the last digit of the dividend is brought down one step
    // later.
    ReportControlSpec stem3 = textBox("n13", 6800, 1350, 120, 1950), stem4 = textBox("n14", 7150, 1350, 120, 3000);
    stem3.wordWrap = stem4.wordWrap = true;
    d.add("Section1", {wide("n5", 5955, 675, 345), wide("n6", 6345, 675, 345), wide("n73", 6690, 675, 345)});
    row({"ts1", "ts2", "ts11"}, 930);
    row({"n7", "n8", "n9", "n10"}, 1005);
    d.add("Section1", {textBox("s1", 5730, 1350), stem3, stem4});
    row({"n11", "n12", "n67"}, 1350);
    d.add("Section1", {wide("n15", 5985, 1640, 975, Align::Left), wide("n16", 5925, 1950, 345),
                       wide("n17", 6320, 1950, 345), wide("n18", 6720, 1950, 345), wide("n68", 7080, 1950, 345)});
    row({"ts3", "ts4", "ts5", "n69"}, 2240);
    row({"n19", "n20", "n21", "n70"}, 2360);
    d.add("Section1", {textBox("s2", 5730, 2700)});
    row({"n22", "n23", "n24", "n71"}, 2700);
    d.add("Section1", {textBox("n72", 8220, 2835), wide("n25", 5985, 3000, 1425, Align::Left),
                       wide("n26", 6285, 3300, 345), wide("n27", 6705, 3300, 345), wide("n28", 7065, 3300, 345)});
    // Starting at column 1 puts ts6 at 6420, ts7 at 6760 and ts8 at 7110, leaving the first column
    // empty.
    row({"ts6", "ts7", "ts8"}, 3600, 1);
    row({"n29", "n30", "n31", "n32"}, 3700);
    d.add("Section1", {textBox("s3", 5730, 4080)});
    row({"n33", "n34", "n35", "n36"}, 4080);
    d.add("Section1", {wide("n37", 5985, 4400, 1005), wide("n38", 6700, 4700, 345),
                       wide("n39", 7080, 4700, 345)});
    // Starts at column 2, so ts9 and ts10 stand in the last two columns, where the final step of
    // the division takes place.
    row({"ts9", "ts10"}, 5000, 2);
    row({"n40", "n41", "n42", "n43"}, 5100);
    d.add("Section1", {textBox("s4", 5730, 5490)});
    row({"n44", "n45", "n46", "n47"}, 5490);
    d.add("Section1", {wide("n48", 5985, 5800, 1350, Align::Left)});
    row({"n49", "n50", "n51", "n52"}, 6140);
    bind(d, solutionBinding(Topic::Div4));
    return d;
}

Report fillExerciseSheet(Topic t, const QList<QStringList>& list) {
    RecordSet rs;
    // The fields are appended before open, and the record set holds exactly the eight that the
    // exercise sheets bind.
    for (int k = 1; k <= 8; ++k) rs.appendField("Field" + QString::number(k));
    rs.open();
    for (const QStringList& row : list) {
        rs.addNew();
        // Fields count from 1 and list entries from 0. A row with fewer than eight entries gives
        // empty strings for the rest, because value() does not fail on an index out of range.
        for (int k = 1; k <= 8; ++k) rs.setField("Field" + QString::number(k), row.value(k - 1));
        rs.update();
    }
    const bool division = isDivision(t);
    Report r(division ? dataReport3() : dataReport2());
    r.setDataSource(rs);
    // Repeats the pairs that dataReport3 and dataReport2 bind in their designs, so a change there
    // has to be made here too. For division the dividend comes first in the list but sits in the
    // second box.
    const Binding b = division ? Binding{{"Text2", 1}, {"Text1", 2}, {"Text4", 3}, {"Text3", 4},
                                         {"Text6", 5}, {"Text5", 6}, {"Text8", 7}, {"Text7", 8}}
                               : numbered(1, 8, 1, "Text");
    for (const auto& [box, field] : b) r.control("Section1", box).setDataField("Field" + QString::number(field));
    if (!division)
        for (int j = 1; j <= 4; ++j) r.control("Section1", "label" + QString::number(j)).setCaption("X");
    r.setTitle(facts(t).exerciseTitle);
    // Comes last, after records, fields, captions and title have been set.
    r.refresh();
    return r;
}

Report fillSolutionSheet(Topic t, const QList<QStringList>& rows) {
    // The number of fields in the topic's own solution row; the added cells are numbered from k +
    // 1 and so cannot collide with them.
    const int k = facts(t).solutionColumns;
    // A division record carries its quotient cells after the row's own fields.
    const int columns = t == Topic::Div2 ? 2 : t == Topic::Div3 ? 3 : t == Topic::Div4 ? 4 : 0;
    // Two more than the digit columns, for "R" and the remainder: 4 for Div2, 5 for Div3, 6 for
    // Div4, and none for multiplication.
    const int extra = columns > 0 ? columns + 2 : 0;
    RecordSet rs;
    for (int i = 1; i <= k + extra; ++i) rs.appendField("Field" + QString::number(i));
    rs.open();
    for (const QStringList& row : rows) {
        rs.addNew();
        // Field 4 of a division is stored like the others although solutionBinding gives it no
        // box; its content reaches the sheet through the cells added next.
        for (int i = 1; i <= k; ++i) rs.setField("Field" + QString::number(i), row.value(i - 1));
        if (extra > 0) {
            const QStringList cells = quotientCells(row);
            for (int i = 0; i < extra; ++i) rs.setField("Field" + QString::number(k + 1 + i), cells.value(i));
        }
        rs.update();
    }
    Report r(solutionDesign(t));
    r.setDataSource(rs);
    // Works on the finished report by control name, so each box listed for the topic has to exist
    // in the design chosen above.
    for (const auto& [box, field] : solutionBinding(t))
        r.control("Section1", box).setDataField("Field" + QString::number(field));
    for (int i = 0; i < extra; ++i) {
        // Names run in the order quotientCells returns its cells. For Div2, i = 0 to 3 gives q1,
        // q2, qR and qrem on fields k + 1 to k + 4.
        const QString box = i < columns ? "q" + QString::number(i + 1) : i == columns ? "qR" : "qrem";
        r.control("Section1", box).setDataField("Field" + QString::number(k + 1 + i));
    }
    r.setTitle(facts(t).solutionTitle);
    r.refresh();
    return r;
}

} // namespace sb::muldiv
