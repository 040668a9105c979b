/*
 * Builds the printed sheets for estimation: an exercise with one problem and empty blocks, the
 * same sheet with its blocks worked out, and a division sheet of its own. A design places the
 * controls, with the worked rows hidden; a report made from it then gets a one-record data source,
 * its titles and the blocks its level calls for. solutionSheet starts from the same filledSheet as
 * the exercise, so the two match, then reveals and captions the rows. Controls are found by name,
 * so the names built by worked() and rule() tie the design to the filling.
 */
#include "facilities/estimation/estimationsheets.h"

#include "platform/recordset.h"

#include <array>
#include <vector>

namespace sb::estimation {

namespace {

// The last block ends at 8745 + 435 + 3150 = 12330, so it fits with 90 to spare.
constexpr int kSheetHeight = 12420; // the whole detail band: question box and three blocks

QString opName(Op op) {
    switch (op) {
    case Op::Add: return "ADDITION";
    case Op::Sub: return "SUBTRACTION";
    case Op::Mul: return "MULTIPLICATION";
    case Op::Div: return "DIVISION";
    }
    return {};
}

QString opSign(Op op) { return op == Op::Add ? "+" : op == Op::Sub ? "-" : "X"; }

struct Block {
    int place;
    const char* title;
    const char* label;
    const char* shape;
    int titleTop, shapeHeight;
    int shift;           // of the worked rows from the tens block
    const char* colon1;
    const char* colon2;
};
// The order matters: indexes 0, 1 and 2 stand for the places 10, 100 and 1000 in showBlocks and
// solutionSheet. Each frame ends where the next heading starts, 1935 + 435 + 3015 = 5385, so a
// changed height needs new tops below it. The shift is not the distance between headings: the
// hundreds heading lies 3450 below the tens, its rows 3420.
const std::array<Block, 3> kBlocks = {{
    {10, "tentitle", "tenlabel", "tenshape", 1935, 3015, 0, "label4", "label5"},
    {100, "hundredtitle", "hundredlabel", "hundredshape", 5385, 2925, 3420, "label7", "label8"},
    {1000, "thousandtitle", "thousandlabel", "thousandshape", 8745, 3150, 6870, "label9", "label10"},
}};

// Row 1 of the tens is l101 and row 10 is l1010, while row 1 of the hundreds is l1001: no two of
// the thirty names clash.
QString worked(int place, int row) { return QString("l%1%2").arg(place).arg(row); }
QString rule(int place, int k) { return QString("line%1%2").arg(place).arg(k); }

// The heading band, its text and the empty frame of one block.
QList<ReportControlSpec> blockFrame(const Block& b) {
    return {
        {.kind = ControlKind::Shape, .name = b.title, .left = 345, .top = b.titleTop, .width = 9990, .height = 435,
         .filled = true, .fillColor = rpt::LightGrey, .borderColor = rpt::DarkGrey},
        {.kind = ControlKind::Label, .name = b.label, .left = 450, .top = b.titleTop + 105, .width = 9780,
         .height = 240, .caption = QString("ROUND TO THE NEAREST %1 AND ESTIMATE THE ANSWER").arg(placeName(b.place).toUpper()),
         .font = verdana(9)},
        {.kind = ControlKind::Shape, .name = b.shape, .left = 345, .top = b.titleTop + 435, .width = 9990,
         .height = b.shapeHeight, .borderColor = rpt::DarkGrey},
    };
}

// The hidden worked rows, colons and rules of one block; dx moves them right.
QList<ReportControlSpec> blockRows(const Block& b, int dx) {
    const int s = b.shift;
    // Rows start hidden so that the exercise prints empty blocks; solutionSheet turns them on.
    auto row = [&](int r, int left, int top, int width) {
        return ReportControlSpec{.kind = ControlKind::Label, .name = worked(b.place, r), .left = left + dx,
                                 .top = top + s, .width = width, .height = 240, .font = verdana(8.25),
                                 .visible = false};
    };
    auto colon = [&](const char* name, int top) {
        return ReportControlSpec{.kind = ControlKind::Label, .name = name, .left = 4380 + dx, .top = top + s,
                                 .width = 135, .height = 240, .caption = ":", .font = verdana(8.25),
                                 .align = Align::Centre, .visible = false};
    };
    auto line = [&](int k, int top) {
        ReportControlSpec l = hline(rule(b.place, k), 570 + dx, top + s, 9345, rpt::Grey);
        l.visible = false;
        return l;
    };
    const int numberLeft = b.place == 10 ? 4590 : 4545;
    // Rows 3 and 5 stand to the right of the colons, beside rows 2 and 4; the other rows have a
    // line to themselves. The numbering must follow the order of solutionBlock's list, whose first
    // entry goes to row 1.
    return {
        row(1, 570, 2520, 9345),        line(1, 2835),
        row(2, 570, 2910, 3750),        colon(b.colon1, 2910), row(3, numberLeft, 2910, 1290),
        row(4, 570, 3240, 3750),        colon(b.colon2, 3225), row(5, numberLeft, 3225, 1290),
        row(6, 570, 3570, 9345),        row(7, 570, 3900, 9345), line(2, 4185),
        row(8, 570, 4275, 6000),        row(9, 570, 4590, 6000), line(3, 4905),
        row(10, 570, 4995, 6000),
    };
}

ReportDesign baseDesign(const QString& name, int blocks, int workedShift) {
    ReportDesign d{.name = name, .caption = "ESTIMATE ANSWER", .section1 = kSheetHeight};
    d.addPageHeader(HeaderFamily::A, {.title = "ESTIMATE ANSWER"});
    d.add("Section1",
          {
              {.kind = ControlKind::Shape, .name = "Shape1", .left = 30, .top = 0, .width = 10650,
               .height = kSheetHeight, .borderColor = rpt::DarkGrey},
              {.kind = ControlKind::Shape, .name = "Shape7", .left = 4530, .top = 225, .width = 1830, .height = 435,
               .filled = true, .fillColor = rpt::LightGrey, .borderColor = rpt::DarkGrey},
              {.kind = ControlKind::Label, .name = "lblq1", .left = 4590, .top = 330, .width = 1710, .height = 240,
               .caption = "ADDITION", .font = verdana(9), .align = Align::Centre},
              {.kind = ControlKind::Shape, .name = "Shape12", .left = 4530, .top = 660, .width = 1830,
               .height = 1275, .borderColor = rpt::DarkGrey},
          });
    // All three frames are made for each design, because showBlock asks for them by name. Worked
    // rows are made for the first blocks alone: with a count of 2, the design has none for the
    // thousands.
    for (int k = 0; k < 3; ++k) {
        d.add("Section1", blockFrame(kBlocks[std::size_t(k)]));
        if (k < blocks) d.add("Section1", blockRows(kBlocks[std::size_t(k)], workedShift));
    }
    d.addPublisherBand("Section3", "Shape42", "Label1");
    return d;
}

// Moves the control named lsolution, which must already be in the design; if none has that name,
// nothing changes.
void placeStamp(ReportDesign& d, int left, int top) {
    for (ReportControlSpec& c : d.controls)
        if (c.name == "lsolution") {
            c.left = left;
            c.top = top;
        }
}

// a becomes Field1 and b Field2, the names the sheets bind their text boxes to. The fields are
// added before open, and the values set between addNew and update.
RecordSet oneRecord(std::int64_t a, std::int64_t b) {
    RecordSet rs;
    rs.appendField("Field1");
    rs.appendField("Field2");
    rs.open();
    rs.addNew();
    rs.setField("Field1", QString::number(a));
    rs.setField("Field2", QString::number(b));
    rs.update();
    return rs;
}

void showBlock(Report& r, int k, bool on) {
    const Block& b = kBlocks[std::size_t(k)];
    for (const char* n : {b.title, b.label, b.shape}) r.control("Section1", n).setVisible(on);
}

// The hundreds and thousands blocks of the places shown; the tens always show.
void showBlocks(Report& r, const std::vector<int>& places) {
    // Counts the places and does not look at them, so they must run from the tens without a gap:
    // {10, 100} has size 2, which shows block 1 and hides block 2.
    for (int k = 1; k < 3; ++k) showBlock(r, k, int(places.size()) > k);
}

// The exercise sheet of a op b: question, title and the level's blocks.
Report filledSheet(Op op, int level, std::int64_t a, std::int64_t b) {
    Report r(exerciseSheetDesign());
    r.setDataSource(oneRecord(a, b));
    r.control("Section1", "F1").setDataField("Field1");
    r.control("Section1", "F2").setDataField("Field2");
    showBlocks(r, levelPlaces(op, estimationLevel(op, level)));
    r.control("Section1", "lblq1").setCaption(opName(op));
    r.control("Section1", "lblsign").setCaption(opSign(op));
    r.setTitle(sheetTitle(op, level));
    return r;
}

} // namespace

// An addition level with the words 2-Digit gives ESTIMATE ANSWERS FOR 2-DIGIT ADDITION.
QString sheetTitle(Op op, int level) {
    return QString("ESTIMATE ANSWERS FOR %1 %2").arg(QString(estimationLevel(op, level).words).toUpper(), opName(op));
}

ReportDesign exerciseSheetDesign() {
    ReportDesign d = baseDesign("DataReport41", 3, 0);
    placeStamp(d, 3870, 615);
    d.add("Section1",
          {
              {.kind = ControlKind::TextBox, .name = "F1", .left = 5295, .top = 795, .width = 600, .height = 315,
               .font = verdana(9.75), .align = Align::Right},
              {.kind = ControlKind::TextBox, .name = "F2", .left = 5310, .top = 1350, .width = 600, .height = 315,
               .font = verdana(9.75), .align = Align::Right},
              {.kind = ControlKind::Label, .name = "lblsign", .left = 4935, .top = 1365, .width = 210, .height = 240,
               .caption = "+", .font = verdana(9.75), .align = Align::Centre},
              hline("lineanswer", 4860, 1710, 1110),
          });
    return d;
}

// The divisor F2 stands left of the bracket drawn by Line1 and Line2, and the dividend F1 inside
// it. Two blocks of worked rows are enough, as division rounds to the nearest hundred at most.
ReportDesign divisionSheetDesign() {
    ReportDesign d = baseDesign("DataReport43", 2, 75);
    placeStamp(d, 3900, 630);
    d.add("Section1",
          {
              {.kind = ControlKind::TextBox, .name = "F2", .left = 4665, .top = 1005, .width = 600, .height = 315,
               .font = verdana(9.75), .align = Align::Right},
              {.kind = ControlKind::TextBox, .name = "F1", .left = 5475, .top = 1005, .width = 690, .height = 315,
               .font = verdana(9.75), .align = Align::Right},
              hline("Line1", 5370, 900, 750),
              vline("Line2", 5370, 900, 420),
          });
    return d;
}

Report exerciseSheet(Op op, int level, std::int64_t a, std::int64_t b) { return filledSheet(op, level, a, b); }

Report solutionSheet(Op op, int level, std::int64_t a, std::int64_t b) {
    Report r = filledSheet(op, level, a, b);
    // The kept problem was drawn for this level: its blocks are the level's.
    for (int place : levelPlaces(op, estimationLevel(op, level))) {
        const int k = place == 10 ? 0 : place == 100 ? 1 : 2;
        const Block& blk = kBlocks[std::size_t(k)];
        for (int row = 1; row <= 10; ++row) r.control("Section1", worked(place, row)).setVisible(true);
        r.control("Section1", blk.colon1).setVisible(true);
        r.control("Section1", blk.colon2).setVisible(true);
        for (int j = 1; j <= 3; ++j) r.control("Section1", rule(place, j)).setVisible(true);
        const QStringList lines = solutionBlock(op, a, b, place);
        // The list counts from 0 and the rows from 1; solutionBlock may return ten lines at most,
        // as there is no row 11.
        for (int row = 1; row <= lines.size(); ++row)
            r.control("Section1", worked(place, row)).setCaption(lines[row - 1]);
    }
    r.applySolutionMode();
    return r;
}

// The record holds the divisor in Field1 and the dividend in Field2, and the boxes are bound
// crosswise because F2 is the left one here. A divisor of 34 rounds to 0 at the hundred, so the
// hundreds block is hidden; 62 rounds to 100 and keeps it at a level with two roundings.
Report divisionSheet(int level, std::int64_t divisor, std::int64_t dividend) {
    Report r(divisionSheetDesign());
    r.setDataSource(oneRecord(divisor, dividend));
    r.control("Section1", "F1").setDataField("Field2");
    r.control("Section1", "F2").setDataField("Field1");
    // The printed divisor decides: under 50 its nearest hundred is 0.
    showBlocks(r, levelPlaces(Op::Div, estimationLevel(Op::Div, level), divisor));
    r.control("Section1", "lblq1").setCaption("DIVISION");
    r.setTitle(sheetTitle(Op::Div, level));
    return r;
}

} // namespace sb::estimation
