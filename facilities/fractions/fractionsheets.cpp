/*
 * Builds the printed reports of the fraction screens: the reading exercise, its solution and the
 * painting sheet. The layout functions return a design with named controls, and the report
 * functions attach a record set and fill those controls by name. A NEW exercise copies its draw
 * from the shared shuffled list into the caller's array and into the sheet store; the solution
 * reads the store alone, so it matches the last NEW sheet and needs one to have been made first.
 */
#include "facilities/fractions/fractionsheets.h"

#include "facilities/fractions/fractionlogic.h"
#include "shell/modulestate.h"
#include "shell/moduleviews.h"

namespace sb::fractions {

namespace {

using C = ReportControlSpec;

// Positions on the reading sheet, which has 20 cells in four rows of five. Tables of 5 are indexed
// by column, tables of 4 by row and tables of 20 by cell number less one.
constexpr int kFrameLeft[5] = {360, 2400, 4440, 6465, 8490};
constexpr int kPictureLeft[5] = {450, 2505, 4530, 6555, 8595};
constexpr int kFractionLeft[5] = {1095, 3120, 5170, 7170, 9210};
constexpr int kFrameTop[4] = {255, 3345, 6435, 9525};
constexpr int kBoxTop[4] = {1590, 4680, 7770, 10860};
constexpr int kUpperTop[4] = {1820, 4920, 7950, 11060};
constexpr int kBarTop[4] = {2130, 5235, 8265, 11370};
constexpr int kLowerTop[4] = {2200, 5310, 8340, 11445};
const char* const kFrames[20] = {"Shape12", "Shape7",  "Shape10", "Shape13", "Shape15", "Shape4",  "Shape1",
                                 "Shape6",  "Shape17", "Shape19", "Shape23", "Shape21", "Shape25", "Shape27",
                                 "Shape29", "Shape33", "Shape31", "Shape35", "Shape37", "Shape39"};
const char* const kBars[20] = {"Line1",  "Line3",  "Line4",  "Line5",  "Line6",  "Line2",  "Line7",
                               "Line8",  "Line9",  "Line10", "Line11", "Line12", "Line13", "Line14",
                               "Line15", "Line16", "Line17", "Line18", "Line19", "Line20"};
// Given per cell because the tops differ slightly within a row: the third row has 6555, 6585 and
// 6600.
constexpr int kPictureTop[20] = {405,  405,  405,  405,  405,  3495, 3495, 3495, 3495, 3495,
                                 6555, 6585, 6585, 6600, 6585, 9645, 9675, 9675, 9690, 9675};

QString num(int n) { return QString::number(n); }

const char* const kReadingRule =
    "Upper number = the blank blocks, lower number = all the blocks. With no blank block, upper number = the "
    "coloured blocks.";

// Picture number of sheet cell k as the solution reads it.
std::int16_t& storedPicture(int k) { return state::SheetStore::slot(k); }

// A set with one field and one row. The field is appended before open(), and the value is set
// between addNew() and update(), the same order that paintingSheet follows.
RecordSet oneRecord(const QString& field1) {
    RecordSet rs;
    rs.appendField("Field1");
    rs.open();
    rs.addNew();
    rs.setField("Field1", field1);
    rs.update();
    return rs;
}

// Starts from a new layout on each call, so captions and heights set for a solution do not carry
// over into a later exercise. The record holds the first picture's file name, such as "5.jpg".
Report freshReadingSheet(int firstPicture) {
    Report r(readingSheetLayout());
    r.setDataSource(oneRecord(num(firstPicture) + ".jpg"));
    return r;
}

void showPicture(Report& r, int k, int n) {
    ReportCtl img = r.control("Section1", "Image" + num(k));
    img.setPicture(fractionPicture(n));
    img.setVisible(true);
}

} // namespace

ReportDesign readingSheetLayout() {
    ReportDesign d{.name = "DataReport47", .caption = "READ FRACTIONS", .section1 = 12500};
    d.addPageHeader(HeaderFamily::A, {.title = "READ FRACTION EXERCISE"});
    d.add("Section1", {{.kind = ControlKind::Shape, .name = "Shape40", .left = 30, .width = 10650, .height = 12500,
                        .borderColor = rpt::DarkGrey},
                       // The rule the screen prints above its pictures, so the sheet is read the same way.
                       {.kind = ControlKind::Label, .name = "lblrule", .left = 120, .top = 40, .width = 10470,
                        .height = 200, .caption = kReadingRule, .font = arial(8), .align = Align::Centre}});
    // Cell 7 gives row 6 / 5 = 1 and column 6 % 5 = 1, so its frame stands at 2400, 3345. The
    // names Image, sp, fu and fl plus k are how showPicture and fractionSolution find the controls
    // again. The fu and fl labels get no caption here, which leaves the exercise blank.
    for (int k = 1; k <= 20; ++k) {
        const int row = (k - 1) / 5, col = (k - 1) % 5;
        d.add("Section1", {
            {.kind = ControlKind::Shape, .name = kFrames[k - 1], .left = kFrameLeft[col], .top = kFrameTop[row],
             .width = 1890, .height = 2400, .borderColor = rpt::Grey},
            {.kind = ControlKind::Image, .name = "Image" + num(k), .left = kPictureLeft[col],
             .top = kPictureTop[k - 1], .width = 1695, .height = 1005, .sizeMode = SizeMode::Zoom},
            {.kind = ControlKind::Shape, .name = "sp" + num(k), .left = kFrameLeft[col], .top = kBoxTop[row],
             .width = 1890, .height = 1470, .borderColor = rpt::Grey},
            {.kind = ControlKind::Label, .name = "fu" + num(k), .left = kFractionLeft[col], .top = kUpperTop[row],
             .width = 510, .height = 240, .font = verdana(9), .align = Align::Centre},
            hline(kBars[k - 1], kFractionLeft[col], kBarTop[row], 510, rpt::Grey),
            {.kind = ControlKind::Label, .name = "fl" + num(k), .left = kFractionLeft[col], .top = kLowerTop[row],
             .width = 510, .height = 240, .font = verdana(9), .align = Align::Centre},
        });
    }
    d.addPublisherBand();
    return d;
}

// Shuffles before testing drawNew, so SAME also replaces the shared list though it prints from
// sheetpictures; code that needs the earlier order must hold its own copy. The first 20 entries of
// one permutation of 36 are distinct, so a picture does not repeat on a NEW sheet.
Report fractionExercise(std::array<int, 21>& sheetpictures, bool drawNew) {
    ShufflePermutation(kPictureCount);
    if (drawNew) {
        for (int k = 1; k <= 20; ++k) {
            sheetpictures[std::size_t(k)] = M().shuffledlist[std::size_t(k)];
            // Stored on NEW only, so the solution still fits the sheet after any number of SAME
            // prints. The numbers 1 to 36 fit the 16-bit slot.
            storedPicture(k) = std::int16_t(sheetpictures[std::size_t(k)]);
        }
    }
    Report r = freshReadingSheet(sheetpictures[1]);
    for (int k = 1; k <= 20; ++k) showPicture(r, k, sheetpictures[std::size_t(k)]);
    return r;
}

Report fractionSolution() {
    Report r = freshReadingSheet(storedPicture(1));
    for (int k = 1; k <= 20; ++k) {
        const int n = storedPicture(k);
        showPicture(r, k, n);
        const Fraction f = pictureFraction(n);
        // A number outside the table has no fraction, so its cell keeps blank captions and the
        // taller box.
        if (f.denominator == 0) continue;
        M().sheetval[1] = f.numerator;
        M().sheetval[2] = f.denominator;
        r.control("Section1", "fu" + num(k)).setCaption(num(M().sheetval[1]));
        r.control("Section1", "fl" + num(k)).setCaption(num(M().sheetval[2]));
        // Shortens the box from 1470 so that it ends level with the cell's frame: in the first row
        // 1590 + 1065 = 2655, and the frame ends at 255 + 2400 = 2655. The other rows work out the
        // same way.
        r.control("Section1", "sp" + num(k)).setHeight(1065);
    }
    r.applySolutionMode();
    return r;
}

// ------------------------------------------------------------------ painting

namespace {

// The names of one painting cell's controls and the number of parts in its picture.
struct PaintCell {
    const char *text, *bar, *label, *image;
    int denominator;
};
// Cells in print order. The control names do not follow the cell number, as cell 3 uses Image5 and
// cell 5 uses Image3, so they have to be looked up here and not built from k. The picture file
// does follow k.
constexpr PaintCell kCells[12] = {
    {"Text1", "Line1", "Label1", "Image1", 2},    {"Text2", "Line3", "Label2", "Image2", 4},
    {"Text3", "Line4", "Label3", "Image5", 3},    {"Text4", "Line5", "Label4", "Image4", 6},
    {"Text5", "Line6", "Label5", "Image3", 9},    {"Text6", "Line2", "Label8", "Image6", 5},
    {"Text7", "Line7", "Label9", "Image7", 4},    {"Text8", "Line8", "Label10", "Image8", 7},
    {"Text9", "Line9", "Label11", "Image9", 5},   {"Text10", "Line10", "Label12", "Image10", 10},
    {"Text11", "Line11", "Label13", "Image11", 3}, {"Text12", "Line12", "Label14", "Image12", 8},
};
constexpr int kCellLeft[4] = {285, 2910, 5505, 8130};
constexpr int kRowTop[3] = {915, 4680, 8505};
constexpr int kNumLeft[4] = {1200, 3840, 6420, 9060};
constexpr int kNumTop[3] = {1110, 4860, 8685};
constexpr int kDenTop[3] = {1530, 5295, 9150};
constexpr int kPicTop[3] = {2180, 5955, 9765};
constexpr int kPicFrameTop[3] = {2040, 5820, 9645};

} // namespace

// Returns 0 outside 1 to 12, a value that no cell has.
int paintingDenominator(int k) { return k >= 1 && k <= 12 ? kCells[k - 1].denominator : 0; }

ReportDesign paintingSheetLayout() {
    ReportDesign d{.name = "DataReport48", .caption = "PAINT AND MAKE FRACTIONS", .section1 = 12500};
    d.addPageHeader(HeaderFamily::ANoMark, {.title = "PAINT AND MAKE FRACTIONS", .mark = SolutionMark::None});
    // The making screen's rule: the upper number of parts stays blank.
    d.add("Section1", {{.kind = ControlKind::Label, .name = "Label15", .left = 315, .top = 120, .width = 10110,
                        .height = 600,
                        .caption = "Read the fraction: the upper number tells how many parts stay blank and the "
                                   "lower number how many parts there are. Paint all the other parts.",
                        .font = verdana(9.75), .wordWrap = true, .wrapAtBlanks = true}});
    for (int k = 1; k <= 12; ++k) {
        const PaintCell& c = kCells[k - 1];
        const int row = (k - 1) / 4, col = (k - 1) % 4;
        // Picture positions are set by column, except for cell 11 (row 2, column 2), which stands
        // at 5700 instead of 5670.
        const int picLeft = row == 2 && col == 2 ? 5700 : (col == 0 ? 450 : col == 1 ? 3070 : col == 2 ? 5670 : 8300);
        // A cell takes two frame numbers, 2k - 1 and 2k, so cell 12 has Frame23 and Frame24. The
        // numerator is bound to Field k, which paintingSheet must supply under that same name,
        // while the denominator is fixed text from the table.
        d.add("Section1", {
            {.kind = ControlKind::Shape, .name = "Frame" + num(2 * k - 1), .left = kCellLeft[col], .top = kRowTop[row],
             .width = 2295, .height = 2970, .borderColor = rpt::Grey},
            {.kind = ControlKind::Shape, .name = "Frame" + num(2 * k), .left = kCellLeft[col],
             .top = kPicFrameTop[row], .width = 2295, .height = 2250, .borderColor = rpt::Grey},
            {.kind = ControlKind::TextBox, .name = c.text, .left = kNumLeft[col], .top = kNumTop[row], .width = 450,
             .height = 345, .font = verdana(12), .align = Align::Centre, .dataField = "Field" + num(k)},
            hline(c.bar, kNumLeft[col], kNumTop[row] + 375, 450),
            {.kind = ControlKind::Label, .name = c.label, .left = kNumLeft[col], .top = kDenTop[row], .width = 450,
             .height = 315, .caption = num(c.denominator), .font = verdana(12), .align = Align::Centre},
            {.kind = ControlKind::Image, .name = c.image, .left = picLeft, .top = kPicTop[row], .width = 1950,
             .height = 1560, .picture = QString("/fraction/paint%1.jpg").arg(k), .sizeMode = SizeMode::Zoom},
        });
    }
    d.addPublisherBand();
    return d;
}

// Draws a numerator for each cell and prints it through the data fields. The draw is not stored,
// so another print gives other numbers and cannot repeat a sheet.
Report paintingSheet() {
    RecordSet rs;
    for (int k = 1; k <= 12; ++k) rs.appendField("Field" + num(k));
    rs.open();
    rs.addNew();
    for (int k = 1; k <= 12; ++k) {
        // The first entry of a shuffle of 1 to the denominator is the numerator: cell 2, with 4
        // parts, gets 1, 2, 3 or 4. It is read at once because the next pass shuffles the same
        // list again.
        ShufflePermutation(kCells[k - 1].denominator);
        rs.setField("Field" + num(k), num(M().shuffledlist[1]));
    }
    rs.update();
    Report r(paintingSheetLayout());
    r.setDataSource(rs);
    return r;
}

} // namespace sb::fractions
