/*
 * Builds the printable sheet of thirty problems and fills it for printing. The design comes first:
 * dataReport30 lays out fifteen rows of two problems under numbered control names. filledSheet
 * then binds a one-record set to those names, field p to text box p, and sets the title. The
 * exercise is that report as it stands, while the solution goes on to write the answers into
 * labels the design keeps hidden and to hide the two end shapes of each problem. Design and
 * filling meet only through the names, so a changed prefix or number must change in both.
 */
#include "facilities/drills/drillsheets.h"

#include "platform/recordset.h"

#include <QSet>
#include <array>

namespace sb::drills {

namespace {

// Builds numbered control and field names, so n("Field", 7) gives "Field7".
QString n(const char* prefix, int k) { return QString("%1%2").arg(prefix).arg(k); }

// End box and end square of each problem, as the layout names them.
constexpr std::array<std::array<int, 2>, 30> kEndShapes = {{
    {1, 2},     {23, 35},   {3, 8},     {9, 12},    {17, 20},   {21, 27},   {32, 36},   {37, 40},
    {47, 50},   {51, 54},   {60, 63},   {64, 67},   {72, 75},   {76, 79},   {84, 87},   {88, 91},
    {96, 99},   {100, 103}, {108, 111}, {112, 115}, {45, 57},   {68, 71},   {13, 16},   {80, 83},
    {28, 31},   {92, 95},   {41, 44},   {104, 107}, {55, 59},   {116, 119},
}};

// Per row: the text box's Top (left, right), its width (left, right), the
// Tops of the "=" labels (left, right) and of the answer labels.
struct Row {
    int textTop[2];
    int textWidth[2];
    // Left of the right-hand text box, which shifts from 6195 to 6210 in the last five rows; the
    // left-hand one stands at 615 in all rows.
    int rightTextLeft;
    int equalTop[2];
    int answerTop;
};
// Index 0 serves problems 1 and 2, index 14 serves problems 29 and 30.
constexpr std::array<Row, 15> kRows = {{
    {{1470, 1470}, {1260, 1260}, 6195, {1470, 1485}, 1500},
    {{2070, 2070}, {1260, 1260}, 6195, {2100, 2115}, 2130},
    {{2760, 2760}, {1260, 1260}, 6195, {2775, 2790}, 2790},
    {{3390, 3390}, {1260, 1260}, 6195, {3405, 3420}, 3430},
    {{4050, 4050}, {1260, 1260}, 6195, {4065, 4080}, 4080},
    {{4680, 4680}, {1260, 1260}, 6195, {4680, 4695}, 4725},
    {{5340, 5340}, {1260, 1260}, 6195, {5355, 5370}, 5360},
    {{5985, 5985}, {1260, 1260}, 6195, {5985, 6000}, 6000},
    {{6630, 6630}, {1245, 1245}, 6195, {6630, 6645}, 6660},
    {{7275, 7275}, {1245, 1245}, 6195, {7260, 7275}, 7300},
    {{7920, 7905}, {1260, 1260}, 6210, {7935, 7950}, 7950},
    {{8520, 8565}, {1260, 1260}, 6210, {8550, 8565}, 8595},
    {{9210, 9210}, {1260, 1260}, 6210, {9210, 9225}, 9240},
    {{9840, 9855}, {1260, 1245}, 6210, {9840, 9855}, 9870},
    {{10500, 10500}, {1260, 1245}, 6210, {10515, 10530}, 10530},
}};

// One record with thirty fields, however short the list is, so that each bound text box finds its
// field. Problems beyond the end of the list become empty strings.
RecordSet sheetRecords(DrillOp op, const SheetProblems& problems) {
    RecordSet rs;
    for (int p = 1; p <= 30; ++p) rs.appendField(n("Field", p));
    rs.open();
    rs.addNew();
    for (int p = 1; p <= 30; ++p) {
        // p counts from 1 and the list from 0: with 24 problems, p = 24 reads problems[23] and p =
        // 25 leaves its field blank.
        const bool have = p <= problems.size();
        rs.setField(n("Field", p), have ? problemText(op, problems[p - 1].first, problems[p - 1].second)
                                        : QString());
    }
    rs.update();
    return rs;
}

Report filledSheet(DrillOp op, Level level, const SheetProblems& problems) {
    Report r(dataReport30());
    r.setDataSource(sheetRecords(op, problems));
    for (int p = 1; p <= 30; ++p) r.control("Section1", n("F", p)).setDataField(n("Field", p));
    r.setTitle(sheetTitle(op, level));
    return r;
}

} // namespace

// Outside 1 to 30 both names come back empty, which keeps the table index in range.
QPair<QString, QString> endShapes(int p) {
    if (p < 1 || p > 30) return {};
    const auto& s = kEndShapes[std::size_t(p - 1)];
    return {n("Shape", s[0]), n("Shape", s[1])};
}

ReportDesign dataReport30() {
    ReportDesign d{.name = "DataReport30", .caption = "DRILL SHEET", .width = 10725, .section1 = 12500};
    d.addPageHeader(HeaderFamily::A, {.title = "SOLVE ADDITION PROBLEM"});
    d.section2 = 1485;
    d.add("Section1", {{.kind = ControlKind::Shape, .name = "Shape164", .left = 30, .width = 10650,
                        .height = 12500, .borderColor = rpt::DarkGrey}});
    // The frames and answer boxes take the designer names the end shapes leave.
    QSet<int> taken;
    for (const auto& s : kEndShapes) taken << s[0] << s[1];
    int nextFree = 1;
    // Hands out the numbers up to 119 that no end shape uses. The end shapes take 60 of them,
    // which leaves 59 for the 60 frames and answer boxes, so the last request, the answer box of
    // problem 30, gets "SH1". Going past 119 would clash with Shape120, which the publisher band
    // uses.
    auto freeName = [&] {
        while (nextFree <= 119 && taken.contains(nextFree)) ++nextFree;
        return nextFree <= 119 ? n("Shape", nextFree++) : QString("SH1");
    };
    for (int p = 1; p <= 30; ++p) {
        // Odd problems go left and even ones right: p = 5 and p = 6 both give row 3, whose frame
        // starts at 1305 + 645 * 2 = 2595. The step equals the frame height, so the rows touch.
        const int row = (p + 1) / 2;
        const int col = (p % 2 == 1) ? 0 : 1;
        const Row& rw = kRows[std::size_t(row - 1)];
        const int frameTop = 1305 + 645 * (row - 1);
        const auto [endBox, endSquare] = endShapes(p);
        // The braces evaluate from left to right, so the frame takes its free name before the
        // answer box: Shape4 and Shape5 for problem 1.
        d.add("Section1",
              {
                  {.kind = ControlKind::Shape, .name = freeName(), .left = col ? 6045 : 495, .top = frameTop,
                   .width = 3450, .height = 645, .borderColor = rpt::Grey},
                  {.kind = ControlKind::TextBox, .name = n("F", p), .left = col ? rw.rightTextLeft : 615,
                   .top = rw.textTop[col], .width = rw.textWidth[col], .height = 375, .font = arial(12),
                   .align = Align::Centre},
                  {.kind = ControlKind::Label, .name = n("Label", 31 + p), .left = col ? 7515 : 1905,
                   .top = rw.equalTop[col], .width = 255, .height = 240, .caption = "=", .font = arial(11.25),
                   .align = Align::Centre},
                  {.kind = ControlKind::Shape, .name = freeName(), .left = col ? 7965 : 2400, .top = frameTop + 120,
                   .width = 1395, .height = 375, .borderColor = rpt::Grey},
                  {.kind = ControlKind::Label, .name = n("la", p), .left = col ? 8070 : 2490, .top = rw.answerTop,
                   .width = col ? 1155 : 1185, .height = 240, .font = arial(11.25), .align = Align::Centre,
                   .visible = false},
                  {.kind = ControlKind::Shape, .name = endBox, .left = col ? 9495 : 3945, .top = frameTop,
                   .width = 660, .height = 645, .borderColor = rpt::Grey},
                  {.kind = ControlKind::Shape, .name = endSquare, .left = col ? 9660 : 4080, .top = frameTop + 120,
                   .width = 360, .height = 375, .filled = true, .fillColor = rpt::SystemMenu,
                   .borderColor = rpt::Grey},
              });
    }
    d.addPublisherBand("Section3", "Shape120", "Label7");
    return d;
}

Report exerciseSheet(DrillOp op, Level level, const SheetProblems& problems) {
    return filledSheet(op, level, problems);
}

Report solutionSheet(DrillOp op, Level level, const SheetProblems& problems) {
    Report r = filledSheet(op, level, problems);
    for (int p = 1; p <= 30; ++p) {
        const bool have = p <= problems.size();
        // The design creates this label invisible, so it needs both a caption and setVisible; a
        // missing problem gets an empty caption.
        ReportCtl answer = r.control("Section1", n("la", p));
        answer.setCaption(have ? sheetAnswer(op, problems[p - 1].first, problems[p - 1].second) : QString());
        answer.setVisible(true);
        const auto [endBox, endSquare] = endShapes(p);
        r.control("Section1", endBox).setVisible(false);
        r.control("Section1", endSquare).setVisible(false);
    }
    r.applySolutionMode();
    return r;
}

} // namespace sb::drills
