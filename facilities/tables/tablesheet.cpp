/*
 * Lays out one printed page with five blocks of ten question cells, three above and two below, and
 * fills it from a record of fifty text fields. The layout is built once and shared; fillSheet then
 * works on a caller's own Report, binding each cell to a field by number. The same Report can
 * afterwards be turned into the solution with showSolution. Questions, answer labels and answer
 * boxes all follow one cell number, which runs down a column before moving to the next, so names
 * and list positions must stay in step with it.
 */
#include "facilities/tables/tablesheet.h"

#include "facilities/tables/tablequestions.h"

namespace sb::tables {

namespace {

constexpr VbColor kFrame = rpt::DarkGrey;
constexpr VbColor kBox = rpt::Grey;

// Each block is a question frame with a narrow answer frame against its right edge, so frameLeft +
// frameWidth has to equal answerFrameLeft: in column 1, 465 + 2310 = 2775. Moving one frame means
// moving the other.
struct ColumnBlock {
    const char* frame;
    int frameLeft, frameTop, frameWidth;
    int answerFrameLeft, answerFrameTop;
    int cellLeft[3]; // row 1, rows 2 to 9, row 10
    int labelLeft, boxLeft;
    bool lower; // columns 4 and 5 stand in the lower half
};

constexpr ColumnBlock kColumns[5] = {
    {"Shape6", 465, 300, 2310, 2775, 300, {585, 585, 570}, 1980, 2910, false},
    {"Shape24", 3750, 330, 2370, 6120, 330, {3900, 3870, 3855}, 5310, 6255, false},
    {"Shape46", 7095, 330, 2400, 9495, 330, {7245, 7215, 7200}, 8640, 9630, false},
    {"Shape68", 465, 6405, 2310, 2775, 6405, {630, 600, 585}, 1980, 2910, true},
    {"Shape90", 3750, 6435, 2370, 6120, 6435, {3915, 3885, 3870}, 5310, 6255, true},
};

// Question cells and answer labels take the same top for a row, which keeps them on one line. The
// steps are uneven (570 or 585 in the upper half), so a top cannot be computed from the row
// number.
constexpr int kUpperTops[10] = {420, 990, 1560, 2145, 2730, 3315, 3885, 4455, 5025, 5595};
constexpr int kLowerTops[10] = {6540, 7095, 7665, 8250, 8835, 9420, 9990, 10560, 11130, 11700};
constexpr int kBoxTops[5][10] = {
    {435, 990, 1560, 2145, 2730, 3315, 3885, 4455, 5025, 5580},
    {465, 1020, 1590, 2175, 2760, 3330, 3915, 4485, 5055, 5610},
    {450, 1005, 1575, 2160, 2745, 3315, 3900, 4470, 5040, 5595},
    {6540, 7095, 7665, 8250, 8835, 9420, 9990, 10560, 11130, 11685},
    {6570, 7125, 7695, 8280, 8865, 9435, 10020, 10590, 11160, 11715},
};

ReportDesign makeDesign() {
    ReportDesign d{.name = "DataReport22", .caption = "MULTIPLICATION TABLE", .width = 10740, .section1 = 12485};
    d.addPageHeader(HeaderFamily::A, {.title = "MULTIPLICATION TABLE - REGULAR LIST"});
    // The outer frame is as high as the section. The lowest column frame ends at 6435 + 5835 =
    // 12270, still inside its 12485.
    d.add("Section1", {{.kind = ControlKind::Shape, .name = "Shape111", .left = 30, .width = 10650,
                        .height = 12485, .borderColor = kFrame}});
    QList<ReportControlSpec> cells;
    for (int c = 1; c <= 5; ++c) {
        const ColumnBlock& b = kColumns[c - 1];
        // The answer frames take s51 to s55, following the boxes s1 to s50, so that showSolution
        // can hide both kinds in one numbered loop.
        cells << ReportControlSpec{.kind = ControlKind::Shape, .name = QString("s%1").arg(50 + c),
                                   .left = b.answerFrameLeft, .top = b.answerFrameTop, .width = 660,
                                   .height = 5835, .borderColor = kBox};
        cells << ReportControlSpec{.kind = ControlKind::Shape, .name = b.frame, .left = b.frameLeft,
                                   .top = b.frameTop, .width = b.frameWidth, .height = 5835, .borderColor = kBox};
        for (int r = 1; r <= 10; ++r) {
            // The first and last rows have their own left edge; rows 2 to 9 share the middle
            // entry. In column 4 that gives 630, 600 and 585.
            const int left = b.cellLeft[r == 1 ? 0 : r == 10 ? 2 : 1];
            cells << ReportControlSpec{.kind = ControlKind::TextBox, .name = cellName(c, r), .left = left,
                                       .top = (b.lower ? kLowerTops : kUpperTops)[r - 1], .width = 1260,
                                       .height = 375, .font = arial(9.75), .align = Align::Centre};
        }
        for (int r = 1; r <= 10; ++r)
            cells << ReportControlSpec{.kind = ControlKind::Shape, .name = QString("s%1").arg(cellNumber(c, r)),
                                       .left = b.boxLeft, .top = kBoxTops[c - 1][r - 1], .width = 360,
                                       .height = 375, .filled = true, .fillColor = rpt::SystemMenu,
                                       .borderColor = kBox};
    }
    for (int c = 1; c <= 5; ++c) {
        const ColumnBlock& b = kColumns[c - 1];
        for (int r = 1; r <= 10; ++r)
            cells << ReportControlSpec{.kind = ControlKind::Label, .name = answerLabelName(c, r),
                                       .left = b.labelLeft, .top = (b.lower ? kLowerTops : kUpperTops)[r - 1],
                                       .width = 660, .height = 375, .caption = " ", .font = verdana(12, false),
                                       .align = Align::Centre, .border = true};
    }
    d.add("Section1", cells);
    d.addPublisherBand("Section3", "Shape112", "Label7");
    d.section3 = 390;
    return d;
}

} // namespace

const ReportDesign& dataReport22() {
    static const ReportDesign d = makeDesign();
    return d;
}

// The fields have to exist before the record is opened and filled. A short list leaves the
// remaining fields without a value, and questions after the fiftieth are ignored.
RecordSet sheetRecord(const QStringList& questions) {
    RecordSet rs;
    for (int k = 1; k <= 50; ++k) rs.appendField(fieldName(k));
    rs.open();
    rs.addNew();
    for (int k = 1; k <= 50 && k <= questions.size(); ++k) rs.setField(fieldName(k), questions[k - 1]);
    rs.update();
    return rs;
}

CellBinding straightBinding() {
    CellBinding b{};
    for (int k = 1; k <= 50; ++k) b[std::size_t(k - 1)] = k;
    return b;
}

// The binding is looked up by cell and yields a field: column 2, row 3 is cell 13, so entry [12]
// names its field. Values must lie in 1 to 50, the fields sheetRecord creates. Another binding
// reorders the questions without touching the record.
void fillSheet(Report& r, const RecordSet& record, const CellBinding& binding, const QString& title) {
    r.setDataSource(record);
    for (int c = 1; c <= 5; ++c)
        for (int row = 1; row <= 10; ++row)
            r.control("Section1", cellName(c, row))
                .setDataField(fieldName(binding[std::size_t(cellNumber(c, row) - 1)]));
    r.setTitle(title);
}

QString boundField(Report& r, int column, int row) {
    return r.control("Section1", cellName(column, row)).spec().dataField;
}

void showSolution(Report& r, const QStringList& answers) {
    for (int c = 1; c <= 5; ++c)
        for (int row = 1; row <= 10; ++row) {
            // Answers are taken by cell, not by bound field, so a caller with a mixed binding must
            // pass them in the order the cells show. A missing answer leaves the label's single
            // space.
            const int k = cellNumber(c, row);
            if (k <= answers.size()) r.control("Section1", answerLabelName(c, row)).setCaption(answers[k - 1]);
        }
    r.applySolutionMode();
    for (int k = 1; k <= 55; ++k) r.control("Section1", QString("s%1").arg(k)).setVisible(false);
}

} // namespace sb::tables
