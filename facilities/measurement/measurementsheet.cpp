/*
 * Builds the printed exercise and answer sheets of the measurement table, both on one nine-row
 * report design. A group flag selects the rows, each row's number comes from the shared sheetval
 * array, and one helper turns them into a single record for the report. Only a new exercise draws
 * numbers; a reprint and the answers read those already stored, so the exercise must be drawn
 * first and the answers asked for with the same flag.
 */
#include "facilities/measurement/measurementsheet.h"

#include "facilities/measurement/measuretable.h"
#include "shell/modulestate.h"

namespace sb::measurement {

namespace {
// Paired by index: each text line sits 225 to 260 below the top of its frame, inside the frame's
// height of 735.
constexpr int kFrameTop[9] = {255, 1620, 2970, 4320, 5715, 7080, 8460, 9885, 11280};
constexpr int kBoxTop[9] = {495, 1860, 3195, 4580, 5940, 7320, 8700, 10125, 11520};

ReportDesign makeReport45() {
    ReportDesign d{.name = "DataReport45", .caption = "MEASUREMENT", .section1 = 12500};
    d.addPageHeader(HeaderFamily::C, {.title = "MEASUREMENT - LENGTH"});
    d.add("Section1", {{.kind = ControlKind::Shape, .name = "Shape1", .left = 30, .width = 10650, .height = 12500,
                        .borderColor = rpt::DarkGrey}});
    // Row k shows Field k on the left and Field k + 9 on the right, so row 1 uses Field1 and
    // Field10, row 9 Field9 and Field18.
    for (int k = 1; k <= 9; ++k) {
        const int f = kFrameTop[k - 1], b = kBoxTop[k - 1];
        d.add("Section1", {
            {.kind = ControlKind::Shape, .name = QString("shpl%1").arg(k), .left = 270, .top = f, .width = 4620,
             .height = 735, .borderColor = rpt::Grey},
            {.kind = ControlKind::Shape, .name = QString("shpr%1").arg(k), .left = 4875, .top = f, .width = 5565,
             .height = 735, .borderColor = rpt::Grey},
            {.kind = ControlKind::TextBox, .name = QString("mh%1").arg(k), .left = 390, .top = b, .width = 4335,
             .height = 270, .font = verdana(9.75), .dataField = QString("Field%1").arg(k)},
            {.kind = ControlKind::TextBox, .name = QString("mq%1").arg(k), .left = 5010, .top = b, .width = 5280,
             .height = 285, .font = verdana(9.75), .dataField = QString("Field%1").arg(k + 9)},
        });
    }
    d.addPublisherBand();
    return d;
}

// One record of eighteen fields: reference lines, then questions or answers.
Report sheet(const SheetGroup& g, const std::function<QString(const SheetRow&, int)>& right) {
    RecordSet rs;
    for (int k = 1; k <= 18; ++k) rs.appendField(QString("Field%1").arg(k));
    rs.open();
    rs.addNew();
    // Here k counts from 0 but fields and sheetval count from 1, hence k + 1, and k + 10 for the
    // right half. Rows past the ninth have no place in the design and are left out.
    for (std::size_t k = 0; k < g.rows.size() && k < 9; ++k) {
        const SheetRow& row = g.rows[k];
        rs.setField(QString("Field%1").arg(k + 1), referenceLine(row));
        rs.setField(QString("Field%1").arg(k + 10), right(row, M().sheetval[k + 1]));
    }
    rs.update();
    Report r(dataReport45());
    r.setDataSource(rs);
    r.setTitle(g.title);
    return r;
}
} // namespace

const ReportDesign& dataReport45() {
    static const ReportDesign d = makeReport45();
    return d;
}

Report measurementExercise(int flag, bool drawNew) {
    const SheetGroup* g = sheetGroup(flag);
    // A flag with no sheet gives a report without data, and the stored numbers stay untouched.
    if (!g) return Report(dataReport45());
    if (drawNew) {
        // Distinct numbers from 2 to 11.
        ShufflePermutation(10);
        for (std::size_t k = 1; k <= g->rows.size(); ++k) M().sheetval[k] = M().shuffledlist[k] + 1;
    }
    return sheet(*g, [](const SheetRow& row, int n) { return questionLine(row, n); });
}

Report measurementSolution(int flag) {
    const SheetGroup* g = sheetGroup(flag);
    if (!g) return Report(dataReport45());
    Report r = sheet(*g, [](const SheetRow& row, int n) { return answerLine(row, n); });
    r.applySolutionMode();
    return r;
}

} // namespace sb::measurement
