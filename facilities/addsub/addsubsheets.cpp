/*
 * Builds and fills the printed addition and subtraction sheets. Each fill function makes a fresh
 * design, copies its rows of strings into a record set with fields named Field1 upward, and binds
 * the design's text boxes to those fields by name. The exercise sheet has one fixed design with
 * four problems to a record, while the solution sheet takes its positions from a table by
 * operation and level. The numbering carries the connection: box n5 shows Field5, so the order in
 * which the digit grids number their boxes must equal the column order of the incoming rows.
 */
#include "facilities/addsub/addsubsheets.h"

#include "facilities/addsub/exercises.h"

#include "platform/recordset.h"
#include "platform/report.h"

#include <array>

namespace sb::addsub {

namespace {

// Joins a prefix and a number, so n("Text", 3) gives "Text3". The design and the fill functions
// both form their numbered names with it, which is how a binding finds its box.
QString n(const char* prefix, int k) { return QString("%1%2").arg(prefix).arg(k); }

// Strings go in by position. A row shorter than `fields` is filled up with empty strings and
// anything beyond `fields` is dropped; an empty list gives an open set without records. The fields
// are appended before the set is opened.
RecordSet recordsOf(int fields, const QList<QStringList>& rows) {
    RecordSet rs;
    for (int k = 1; k <= fields; ++k) rs.appendField(n("Field", k));
    rs.open();
    for (const QStringList& row : rows) {
        rs.addNew();
        // k counts from 1 as the field names do, the row from 0. The size test comes first, so a
        // short row is not read past its end.
        for (int k = 1; k <= fields; ++k) rs.setField(n("Field", k), k <= row.size() ? row[k - 1] : QString());
        rs.update();
    }
    return rs;
}

// The box gets no data field here. The fill functions bind it later by its name, so a renamed box
// needs the same change there.
ReportControlSpec box(const QString& name, int left, int top, int width, int height, Align align,
                      double size = 9.75) {
    return {.kind = ControlKind::TextBox, .name = name, .left = left, .top = top, .width = width, .height = height,
            .font = verdana(size), .align = align};
}

} // namespace

// Addition takes 52 to 54 and subtraction 55 to 57, rising with the digits: 2-digit addition gives
// 52 + 0 + 2 - 2 = 52, 4-digit subtraction 52 + 3 + 4 - 2 = 57.
QString solutionLayoutName(Op op, Level level) {
    return QString("DataReport%1").arg(52 + (op == Op::Sub ? 3 : 0) + digitsOf(level) - 2);
}

// ------------------------------------------------------------- DataReport1

ReportDesign exerciseSheetDesign() {
    // The design knows no operation. Its addition wording and "+" signs are only the starting
    // state; fillExerciseSheet sets the signs and the title for the operation at hand.
    ReportDesign d{.name = "DataReport1", .caption = "ADDITION EXERCISE", .section2 = 1485, .section1 = 3190};
    d.family = HeaderFamily::C;
    // Repeats the names of the name, date, examiner and score controls that the Section2 list
    // below creates, so a rename has to be made in both places.
    d.headerEntries = {"label8", "line8", "label26", "line10", "label25", "label10", "line6", "label9", "line9"};
    auto entry = [](const char* name, int left, int top, const char* caption) {
        return ReportControlSpec{.kind = ControlKind::Label, .name = name, .left = left, .top = top, .width = 945,
                                 .height = 240, .caption = caption, .font = arial(9), .align = Align::Right};
    };
    d.add("Section2",
          {
              {.kind = ControlKind::Shape, .name = "Shape11", .left = 30, .top = 0, .width = 10650, .height = 375,
               .filled = true, .fillColor = rpt::SystemMenu, .borderColor = rpt::DarkGrey},
              {.kind = ControlKind::Label, .name = "label6", .left = 120, .top = 60, .width = 10440, .height = 240,
               .caption = "ADDITION EXERCISE", .font = verdana(9.75), .align = Align::Centre},
              {.kind = ControlKind::Shape, .name = "Shape12", .left = 30, .top = 375, .width = 10650,
               .height = 1110, .borderColor = rpt::DarkGrey},
              entry("label8", 210, 645, "Name :"),
              hline("line8", 1245, 870, 5835),
              entry("label26", 7245, 645, "Test Date :"),
              {.kind = ControlKind::Label, .name = "label25", .left = 8295, .top = 645, .width = 1500,
               .height = 240, .caption = "%d", .font = verdana(8.25), .align = Align::Centre},
              hline("line10", 8295, 870, 2190),
              entry("label10", 210, 1095, "Examiner :"),
              hline("line6", 1245, 1320, 5835),
              entry("label9", 7245, 1095, "Score :"),
              hline("line9", 8295, 1320, 2205),
          });
    // Three upright rules divide the frame, which runs from 30 to 10680, into four cells. Frame
    // and rules start at 0 and are 3190 high like the section itself, so the bands of successive
    // records join without a gap.
    d.add("Section1",
          {
              {.kind = ControlKind::Shape, .name = "Shape6", .left = 30, .top = 0, .width = 10650, .height = 3190,
               .borderColor = rpt::DarkGrey},
              vline("Line7", 2730, 0, 3190, rpt::Grey),
              vline("Line11", 5340, 0, 3190, rpt::Grey),
              vline("Line12", 7920, 0, 3190, rpt::Grey),
          });
    // Holds only what differs between the cells, the left edges and the size of the sign. The
    // vertical positions are the same for all four and stand in the loop below.
    struct Cell {
        int numbers, sign, ruleLeft, ruleWidth, answerLeft;
        double signSize;
    };
    const std::array<Cell, 4> cells = {{{1050, 585, 990, 900, 975, 12},
                                         {3690, 3135, 3600, 930, 3570, 11.25},
                                         {6315, 5760, 6210, 945, 6225, 11.25},
                                         {8985, 8430, 8895, 930, 8895, 11.25}}};
    // Cell j owns the boxes Text(2j - 1) above and Text(2j) below: cell 3 shows Text5 and Text6,
    // and therefore Field5 and Field6 of the record.
    for (int j = 1; j <= 4; ++j) {
        const Cell& c = cells[std::size_t(j - 1)];
        d.add("Section1", {
                              box(n("Text", 2 * j - 1), c.numbers, 825, 840, 240, Align::Right),
                              box(n("Text", 2 * j), c.numbers, 1410, 840, 240, Align::Right),
                              {.kind = ControlKind::Label, .name = n("label", j), .left = c.sign, .top = 1410,
                               .width = 315, .height = 240, .caption = "+", .font = arial(c.signSize),
                               .align = Align::Centre},
                              hline(n("Line", j), c.ruleLeft, 1800, c.ruleWidth),
                              {.kind = ControlKind::Shape, .name = n("Shape", j), .left = c.answerLeft,
                               .top = 1935, .width = 915, .height = 360, .borderColor = rpt::Grey},
                          });
    }
    d.addPublisherBand("Section3", "Shape13", "Label7");
    return d;
}

// printexercisesheet.
Report fillExerciseSheet(Op op, Level level, const QList<QStringList>& records) {
    // One record prints one band of four problems, which is why eight fields are bound however
    // many digits the level has.
    Report r(exerciseSheetDesign());
    r.setDataSource(recordsOf(8, records));
    for (int k = 1; k <= 8; ++k) r.control("Section1", n("Text", k)).setDataField(n("Field", k));
    for (int j = 1; j <= 4; ++j) r.control("Section1", n("label", j)).setCaption(op == Op::Add ? "+" : "-");
    r.setTitle(exerciseTitle(op, level));
    return r;
}

// ------------------------------------------------------------- DataReport52..57

namespace {

// The parts of the band that differ from layout to layout.
struct Frame {
    // solutionLayout fills this struct by position, and nearly all members are plain ints.
    // Reordering them would still compile but would scatter the six layouts, so a change here
    // means rewriting each row there.
    int width;                  // of the report
    // Left edge and width add up to 3960 in all six layouts, the point where the ANSWER bar
    // begins: 2535 + 1425 for the 4-digit addition.
    int problemLeft, problemWidth; // Shape1
    int numbersLeft, numbersWidth; // n1, n2
    bool numbersLeftAligned;
    int n1Top;
    int opLeft;                 // Label1
    const char* ruleName;       // under n2
    int ruleLeft, ruleTop, ruleWidth;
    int imageLeft, imageTop;
    // The left edge is fixed at 5790, where the ANSWER bar ends (3960 + 1830), so only the width
    // varies.
    int solutionWidth;          // Shape3
    int op3Left;                // Label3
    int line3Left, line3Top, line3Width;
};

// Every digit box: its number, place and row.
struct DigitBox {
    // For a digit box this is both the suffix of its name and the number of its field.
    int field;
    int left, top, width;
};

struct SolutionLayout {
    Frame frame;
    std::vector<DigitBox> digits;           // n3 onward, bound to the fields of their numbers
    std::vector<DigitBox> strikes;          // ts1 onward, bound to the last d fields
};

// Tops of the rows within Section1. kAboveRow also selects the taller box in solutionSheetDesign,
// so another row placed at 405 would get that height too.
constexpr int kTopRow = 825, kBottomRow = 1320, kResultRow = 1810, kAboveRow = 405;

// Addition: carries over the columns left of the units, both numbers, the result.
std::vector<DigitBox> additionGrid(const std::vector<int>& cols, const std::vector<int>& carryLefts, int wideLeft) {
    // Numbering starts at 3 because n1 and n2 are the whole numbers. With two columns, n3 is the
    // carry, n4 and n5 the top digits, n6 and n7 the bottom digits, n8 and n9 the result. That
    // makes 4d - 1 boxes, and with n1 and n2 a total of 4d + 1.
    const int d = int(cols.size());
    std::vector<DigitBox> g;
    int f = 3;
    for (int c = 0; c < d - 1; ++c) g.push_back({f++, carryLefts[std::size_t(c)], kAboveRow, 195});
    for (int c = 0; c < d; ++c) g.push_back({f++, cols[std::size_t(c)], kTopRow, 195});
    for (int c = 0; c < d; ++c) g.push_back({f++, cols[std::size_t(c)], kBottomRow, 195});
    // A sum can have one digit more than there are columns: 95 + 47 = 142 has three digits for two
    // boxes. The highest box is therefore 345 wide and starts further left, while its right edge
    // stays within 15 twips of its column's.
    g.push_back({f++, wideLeft, kResultRow, 345});
    for (int c = 1; c < d; ++c) g.push_back({f++, cols[std::size_t(c)], kResultRow, 195});
    return g;
}

// Subtraction: new values over the struck digits, both numbers, the result.
// The top number's digits stand on one line, struck or not.
std::vector<DigitBox> subtractionGrid(const std::vector<int>& cols, const std::vector<int>& valueLefts, int topRow,
                                      int resultRow) {
    // Unlike addition, every column has a box in the row above, the units too. With two columns,
    // n3 and n4 are the new values, n5 and n6 the top digits, n7 and n8 the bottom digits, n9 and
    // n10 the result: 4d boxes, after which the strike fields begin at 4d + 3.
    const int d = int(cols.size());
    std::vector<DigitBox> g;
    int f = 3;
    // After a borrow a column can hold two digits, as the 2 of 52 - 17 becomes 12, hence 360
    // instead of 195. The separate left edges keep both widths centred on about the same axis:
    // 6585 + 180 against 6670 + 97.
    for (int c = 0; c < d; ++c) g.push_back({f++, valueLefts[std::size_t(c)], kAboveRow, 360});
    for (int c = 0; c < d; ++c) g.push_back({f++, cols[std::size_t(c)], topRow, 195});
    for (int c = 0; c < d; ++c) g.push_back({f++, cols[std::size_t(c)], kBottomRow, 195});
    for (int c = 0; c < d; ++c) g.push_back({f++, cols[std::size_t(c)], resultRow, 195});
    return g;
}

// A strike mark stands 90 twips above the top digit it belongs to, so that
// its "_", printed at the foot of the box, runs through the middle of the digit.
constexpr int kStrikeRise = 90;
std::vector<DigitBox> strikeMarks(const std::vector<int>& cols, int digitTop, int firstField) {
    std::vector<DigitBox> g;
    for (std::size_t c = 0; c < cols.size(); ++c) g.push_back({firstField + int(c), cols[c], digitTop - kStrikeRise, 195});
    return g;
}

// The column lists run from the highest place to the units, and their length sets the number of
// boxes. The last argument of strikeMarks has to follow the subtraction grid: 4d + 3 gives 11, 15
// and 19.
SolutionLayout solutionLayout(Op op, Level level) {
    if (op == Op::Add) {
        switch (level) {
        case Level::E:
            return {{10770, 2655, 1305, 3285, 390, false, 825, 2850, "Line2", 3180, 1680, 525, 3255, 1800, 1785, 6195,
                     6540, 1680, 810},
                    additionGrid({6735, 7095}, {6735}, 6600),
                    {}};
        case Level::M:
            return {{10770, 2655, 1305, 3285, 555, false, 825, 2850, "Line2", 3270, 1695, 615, 3345, 1815, 1935, 6030,
                     6405, 1695, 1140},
                    additionGrid({6570, 6930, 7275}, {6570, 6930}, 6435),
                    {}};
        case Level::H:
            return {{10770, 2535, 1425, 3165, 630, false, 825, 2685, "Line1", 3150, 1670, 650, 3285, 1755, 2235, 6030,
                     6450, 1670, 1350},
                    additionGrid({6570, 6930, 7275, 7590}, {6570, 6930, 7260}, 6435),
                    {}};
        }
    }
    switch (level) {
    case Level::E:
        return {{10680, 2655, 1305, 3285, 390, false, 825, 2850, "Line2", 3210, 1695, 525, 3285, 1815, 1785, 6195, 6570,
                 1695, 810},
                subtractionGrid({6670, 7140}, {6585, 7050}, kTopRow, kResultRow),
                strikeMarks({6670, 7140}, kTopRow, 11)};
    case Level::M:
        return {{10770, 2655, 1305, 3285, 525, true, 825, 2850, "Line2", 3195, 1695, 615, 3330, 1830, 2385, 6030, 6555,
                 1695, 1320},
                subtractionGrid({6640, 7160, 7640}, {6555, 7065, 7545}, kTopRow, kResultRow),
                strikeMarks({6640, 7160, 7640}, kTopRow, 15)};
    case Level::H:
        return {{10725, 1980, 1980, 2835, 675, false, 795, 2355, "Line2", 2925, 1680, 615, 2985, 1815, 2805, 6030, 6510,
                 1680, 1755},
                subtractionGrid({6580, 7070, 7520, 7980}, {6510, 6975, 7440, 7890}, kTopRow, 1800),
                strikeMarks({6580, 7070, 7520, 7980}, kTopRow, 19)};
    }
    return {};
}

} // namespace

// Draws the posed problem on the left, the ANSWER bar in the middle and the worked columns on the
// right. The fixed controls come first, then the digit boxes and strike marks of the layout. The
// boxes are still unbound when the design is returned.
ReportDesign solutionSheetDesign(Op op, Level level) {
    const SolutionLayout l = solutionLayout(op, level);
    const Frame& f = l.frame;
    const QString sign = op == Op::Add ? "+" : "-";
    ReportDesign d{.name = solutionLayoutName(op, level), .caption = "ADDITION PROBLEM SOLUTION", .width = f.width,
                   .section2 = 390, .section1 = 2670,
                   .section3 = op == Op::Sub && level == Level::E ? 30 : 0};
    d.family = HeaderFamily::T;
    d.add("Section2",
          {
              {.kind = ControlKind::Shape, .name = "Shape11", .left = 30, .top = 15, .width = 10650, .height = 375,
               .filled = true, .fillColor = rpt::SystemMenu, .borderColor = rpt::DarkGrey},
              {.kind = ControlKind::Label, .name = "label6", .left = 120, .top = 75, .width = 10440, .height = 240,
               .caption = "ADDITION PROBLEM SOLUTION", .font = verdana(9.75), .align = Align::Centre},
          });
    const Align numbers = f.numbersLeftAligned ? Align::Left : Align::Right;
    d.add("Section1",
          {
              {.kind = ControlKind::Shape, .name = "Shape6", .left = 30, .top = 0, .width = 10650, .height = 2670,
               .borderColor = rpt::DarkGrey},
              {.kind = ControlKind::Shape, .name = "Shape1", .left = f.problemLeft, .top = 285,
               .width = f.problemWidth, .height = 2085, .borderColor = rpt::Grey},
              box("n1", f.numbersLeft, f.n1Top, f.numbersWidth, 240, numbers),
              box("n2", f.numbersLeft, 1320, f.numbersWidth, 240, numbers),
              {.kind = ControlKind::Label, .name = "Label1", .left = f.opLeft, .top = 1320, .width = 315,
               .height = 240, .caption = sign, .font = arial(12), .align = Align::Centre},
              hline(f.ruleName, f.ruleLeft, f.ruleTop, f.ruleWidth),
              {.kind = ControlKind::Image, .name = "Image1", .left = f.imageLeft, .top = f.imageTop, .width = 405,
               .height = 360, .picture = "/que1.gif", .sizeMode = SizeMode::Zoom},
              {.kind = ControlKind::Shape, .name = "Shape2", .left = 3960, .top = 1185, .width = 1830, .height = 300,
               .filled = true, .fillColor = rpt::SystemMenu, .borderColor = rpt::Grey},
              {.kind = ControlKind::Label, .name = "Label2", .left = 4080, .top = 1215, .width = 1605, .height = 240,
               .caption = "ANSWER", .font = verdana(8.25), .align = Align::Centre, .foreColor = rpt::DarkGrey},
              {.kind = ControlKind::Shape, .name = "Shape3", .left = 5790, .top = 285, .width = f.solutionWidth,
               .height = 2070, .borderColor = rpt::Grey},
              {.kind = ControlKind::Label, .name = "Label3", .left = f.op3Left, .top = 1320, .width = 285,
               .height = 240, .caption = sign, .font = arial(11.25), .align = Align::Centre},
              hline("Line3", f.line3Left, f.line3Top, f.line3Width),
          });
    const Align digits = op == Op::Add ? Align::Right : Align::Centre;
    for (const DigitBox& b : l.digits)
        d.add("Section1", {box(n("n", b.field), b.left, b.top, b.width, b.top == kAboveRow ? 255 : 240, digits)});
    // Strike boxes are named by their position, ts1 for the highest place, and not by field
    // number. fillSolutionSheet counts them the same way.
    for (std::size_t i = 0; i < l.strikes.size(); ++i) {
        const DigitBox& b = l.strikes[i];
        d.add("Section1", {box(n("ts", int(i) + 1), b.left, b.top, b.width, 240, Align::Centre)});
    }
    d.addPublisherBand("Section5", "Shape13", "Label7");
    d.section5 = 390;
    return d;
}

// The rows must carry the columns in the order in which the grids number their boxes, since
// nothing but the position links a value to its place on the sheet.
Report fillSolutionSheet(Op op, Level level, const QList<QStringList>& rows) {
    const int d = digitsOf(level), k = solutionColumns(op, level);
    Report r(solutionSheetDesign(op, level));
    r.setDataSource(recordsOf(k, rows));
    // The number and digit boxes are bound to the fields of their own numbers,
    // the strike marks to the last d fields.
    const int bound = op == Op::Add ? k : 4 * d + 2;
    // Every name asked for here must exist in the design. For 2-digit subtraction n1 to n10 take
    // Field1 to Field10; then ts1 takes Field(12 - 2 + 1) = Field11 and ts2 takes Field12.
    for (int i = 1; i <= bound; ++i) r.control("Section1", n("n", i)).setDataField(n("Field", i));
    if (op == Op::Sub)
        for (int i = 1; i <= d; ++i) r.control("Section1", n("ts", i)).setDataField(n("Field", k - d + i));
    r.setTitle(solutionSheetTitle(op, level));
    return r;
}

} // namespace sb::addsub
