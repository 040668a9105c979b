/*
 * Builds the printed counting exercises and their solutions in two steps: a layout function places
 * named controls at fixed coordinates, then a sheet function makes a report of that design, finds
 * the controls by name and fills them. The names are therefore a contract between the two steps,
 * and a change in one must be made in the other. Most answers arrive as arguments, but those of
 * the match-and-count sheet travel through the module state, so drawMatchSheet has to run before
 * its solution is built.
 */
#include "facilities/counting/countingsheets.h"

#include "platform/palette.h"
#include "platform/random.h"
#include "platform/recordset.h"
#include "shell/modulestate.h"

namespace sb::counting {

namespace {

using C = ReportControlSpec;
// A VB colour keeps red in its lowest byte, so 0x40 is a red of 64 with no green or blue.
constexpr VbColor kDarkRed = 0x40;
constexpr VbColor kCellInk = palette::kDarkGrey;

QString num(int n) { return QString::number(n); }

// Gives the sheets their common page. The detail section is 12500 high and controls must end
// within it; the balloon total strip, at 11745 and 755 high, ends exactly there.
ReportDesign onePage(const char* name, const char* caption, HeaderFamily family, const char* title) {
    ReportDesign d{.name = name, .caption = caption, .width = 10740, .section1 = 12500};
    d.addPageHeader(family, {.title = title});
    return d;
}

C frame(const QString& name, int left, int top, int width, int height, VbColor colour = rpt::DarkGrey) {
    return {.kind = ControlKind::Shape, .name = name, .left = left, .top = top, .width = width, .height = height,
            .borderColor = colour};
}

C label(const QString& name, int left, int top, int width, int height, const QString& text, const ReportFont& f,
        Align align = Align::Left, bool visible = true) {
    return {.kind = ControlKind::Label, .name = name, .left = left, .top = top, .width = width, .height = height,
            .caption = text, .font = f, .align = align, .visible = visible};
}

// Without a picture this is an empty place that a sheet function fills later. Zoom fits a picture
// into the place while keeping its proportions, so pictures of different shapes can share one
// size.
C image(const QString& name, int left, int top, int width, int height, const QString& picture = {},
        bool visible = true) {
    return {.kind = ControlKind::Image, .name = name, .left = left, .top = top, .width = width, .height = height,
            .visible = visible, .picture = picture, .sizeMode = SizeMode::Zoom};
}

// A record set of one record with the one text field Field1; the sheets that
// bind nothing to it print their detail band once through it.
RecordSet oneRecord(const QString& field1 = {}) {
    // The order is that of a record set built by hand: the field is declared before opening, and
    // its value is set between addNew and update, which stores the record.
    RecordSet rs;
    rs.appendField("Field1");
    rs.open();
    rs.addNew();
    rs.setField("Field1", field1);
    rs.update();
    return rs;
}

// ---------------------------------------------------------------- match and count

struct MatchDesign {
    const char* name;
    const char* kindFile;
    // The number of pictures, which must fit the rows and columns given below: 16 in 4 columns
    // take four rows, 40 in 8 take five, 49 in 7 take seven.
    int size; // M
    int columns;
    int width, height; // of a sheet picture
    // Sized for the design with the most rows; designs with fewer leave the remaining places zero,
    // and the layout does not reach them as long as size and columns agree.
    std::array<int, 7> rowTops;
    std::array<int, 8> columnLefts;
    const char* kindImage; // Image22.. / Image41.. / Image71..
    // The five kind pictures are numbered on from here. The number must lie above size, because
    // the sheet pictures are called Image1 to Image(size) in the same section: 22 is above 16, 41
    // above 40 and 71 above 49.
    int kindFirst;
    int kindWidth, kindHeight, kindTop;
    std::array<int, 5> kindLefts;
    std::array<int, 5> answerLefts;
    const char* exerciseTitle;
    const char* solutionTitle;
};

// The index is the level passed to the match functions: 0 toys, 1 ice cream cones, 2 donuts.
const MatchDesign kMatch[3] = {
    {"DataReport37", "/shape1/shape", 16, 4, 2310, 2175, {1377, 4119, 6861, 9603}, {390, 2925, 5445, 8010},
     "Image", 22, 585, 630, 15, {345, 2400, 4470, 6600, 8760}, {1155, 3210, 5280, 7410, 9540},
     "MATCH AND COUNT TOYS EXERCISE", "MATCH AND COUNT TOYS EXERCISE - SOLUTION"},
    {"DataReport69", "/shape1/hs", 40, 8, 990, 2150, {880, 3200, 5520, 7830, 10150},
     {300, 1620, 2950, 4240, 5530, 6830, 8097, 9420}, "Image", 41, 630, 555, 60, {405, 2415, 4500, 6645, 8790},
     {1185, 3210, 5250, 7440, 9570}, "MATCH AND COUNT ICE CREAM CONES EXERCISE",
     "MATCH AND COUNT ICE CREAM CONES EXERCISE - SOLUTION"},
    {"DataReport70", "/shape1/ms", 49, 7, 1200, 1200, {920, 2610, 4290, 5960, 7680, 9350, 11000},
     {240, 1740, 3225, 4695, 6195, 7710, 9255}, "Image", 71, 630, 555, 45, {405, 2460, 4500, 6630, 8775},
     {1170, 3195, 5235, 7425, 9555}, "MATCH AND COUNT DONUTS EXERCISE", "MATCH AND COUNT DONUTS EXERCISE - SOLUTION"},
};

// A level outside 0..2 reads as the toys, so the table is not left.
const MatchDesign& matchOf(int level) { return kMatch[level < 0 || level > 2 ? 0 : level]; }

// ---------------------------------------------------------------- balloons

struct BalloonBlock {
    // The strip with the count lies along the foot of the frame, so stripTop follows from these:
    // in the first block 435 + 2850 = 3285.
    int frameLeft, frameTop, frameHeight;
    int row1, row2;
    // Left edges of the five balloons in the upper and the lower row. They are kept apart because
    // the rows of the first two blocks are offset by 15.
    std::array<int, 5> lefts1, lefts2;
    int stripTop, textLeft, textTop;
    int countLeft, countTop;
};
// Blocks run left, right, then down, so even indexes are in the left column and odd ones in the
// right. The index plus 1 is also the number of the balloon picture and the index into the counts.
const BalloonBlock kBlocks[6] = {
    {525, 435, 2850, 585, 1890, {645, 1590, 2520, 3465, 4410}, {630, 1575, 2505, 3450, 4395}, 3285, 705, 3435, 4455, 3375},
    {5535, 435, 2850, 585, 1890, {5685, 6615, 7545, 8475, 9420}, {5670, 6600, 7530, 8460, 9405}, 3285, 5670, 3435, 9465, 3375},
    {525, 3990, 2865, 4155, 5475, {645, 1590, 2520, 3465, 4410}, {645, 1590, 2520, 3465, 4410}, 6850, 660, 7035, 4455, 6950},
    {5535, 3990, 2865, 4155, 5475, {5685, 6615, 7545, 8475, 9420}, {5685, 6615, 7545, 8475, 9420}, 6850, 5685, 7020, 9465, 6950},
    {525, 7590, 2850, 7785, 9105, {645, 1590, 2520, 3465, 4410}, {645, 1590, 2520, 3465, 4410}, 10440, 645, 10605, 4455, 10530},
    {5535, 7605, 2850, 7785, 9105, {5685, 6615, 7545, 8475, 9420}, {5685, 6615, 7545, 8475, 9420}, 10440, 5670, 10605, 9465, 10530},
};

// ---------------------------------------------------------------- number grids

constexpr int kGridLefts[10] = {645, 1605, 2550, 3510, 4470, 5430, 6390, 7350, 8310, 9255};
constexpr int kFindRowTops[10] = {2580, 3450, 4350, 5220, 6105, 6990, 7890, 8775, 9645, 10545};
// Tops of the bands behind the rows. A number starts about 210 below its band's top, 2580 against
// 2370 in the first row, so the two tables must move together.
constexpr int kFindBandTops[10] = {2370, 3240, 4125, 5010, 5895, 6780, 7665, 8550, 9435, 10320};
constexpr int kFindLines[9] = {1485, 2430, 3375, 4335, 5310, 6255, 7230, 8190, 9135};
constexpr int kCountLines[9] = {1455, 2400, 3375, 4350, 5280, 6255, 7215, 8190, 9150};

// The ten grey bands, nine column lines and the hundred number cells.
void addGrid(ReportDesign& d, int shift, const int* lines, int linesTop) {
    // shift raises bands and numbers together, whereas linesTop is already a final position. With
    // a shift of 90 the first band is at 2280, which is what countByLayout passes for its lines.
    // The last band is 15 higher than the others to close the grid at the bottom.
    for (int r = 0; r < 10; ++r)
        d.add("Section1", {frame("band" + num(r + 1), 525, kFindBandTops[r] - shift, 9645, r == 9 ? 885 : 870,
                                 rpt::Grey)});
    for (int k = 0; k < 9; ++k) d.add("Section1", {vline("col" + num(k + 1), lines[k], linesTop, 8820, rpt::Grey)});
    for (int n = 1; n <= 100; ++n) {
        // Subtracting 1 first keeps the tens at the end of their row: 10 goes to row 0, column 9,
        // and 11 to row 1, column 0.
        const int r = (n - 1) / 10, c = (n - 1) % 10;
        C cell = label("lf" + num(n), kGridLefts[c], kFindRowTops[r] - shift, 700, 450, num(n), arial(14.25),
                       Align::Centre);
        cell.foreColor = kCellInk;
        // The cell needs a filled background for the colour that numberGridSheet gives a marked
        // number to show.
        cell.backFilled = true;
        d.add("Section1", {cell});
    }
}

} // namespace

// ---------------------------------------------------------------- match and count

int matchSheetSize(int level) { return matchOf(level).size; }

// Level 1 and kind 3 give "/shape1/hs3.jpg". The layout's samples and the drawn pictures both take
// their path from here, so a kind looks the same in the two places.
QString matchKindPicture(int level, int k) { return QString(matchOf(level).kindFile) + num(k) + ".jpg"; }

// The top strip shows the five kinds with an answer box beside each, and the picture places below
// it stay empty until matchCountSheet fills them. The answer labels are there in the exercise too,
// but without text.
ReportDesign matchCountLayout(int level) {
    const MatchDesign& m = matchOf(level);
    ReportDesign d = onePage(m.name, "MATCH AND COUNT", HeaderFamily::A, m.exerciseTitle);
    d.add("Section1", {frame("Shape1", 30, 0, 10650, 12500), frame("Shape2", 30, 0, 10650, 720, rpt::Grey)});
    const int boxLefts[5] = {1050, 3105, 5145, 7290, 9435};
    // Shape1 and Shape2 are taken by the page frame and the strip, so the answer boxes are named
    // Shape3 to Shape7.
    for (int k = 1; k <= 5; ++k) {
        d.add("Section1", {
            image(QString(m.kindImage) + num(m.kindFirst + k - 1), m.kindLefts[std::size_t(k - 1)], m.kindTop,
                  m.kindWidth, m.kindHeight, matchKindPicture(level, k)),
            frame("Shape" + num(k + 2), boxLefts[k - 1], 105, 1050, 465),
            label("lblans" + num(k), m.answerLefts[std::size_t(k - 1)], 210, 810, 270, {}, verdana(11.25),
                  Align::Centre),
        });
    }
    for (int k = 1; k <= m.size; ++k) {
        // Picture 17 of the donuts, with 7 columns, has r = 2 and c = 2, so it stands at top 4290
        // and left 3225.
        const int r = (k - 1) / m.columns, c = (k - 1) % m.columns;
        d.add("Section1", {image("Image" + num(k), m.columnLefts[std::size_t(c)], m.rowTops[std::size_t(r)],
                                 m.width, m.height)});
    }
    d.addPublisherBand();
    return d;
}

void checknum() {
    ModuleState& s = M();
    if (s.kindno >= 1 && s.kindno <= 5) ++s.sheetval[std::size_t(s.kindno)];
}

// Returns one picture path for each place, in the order of Image1 onwards, and leaves the five
// totals in sheetval for the solution. A further call replaces those totals, so a solution must be
// built before the next sheet is drawn.
QStringList drawMatchSheet(Draws& draws, int level) {
    ModuleState& s = M();
    // Cleared first because checknum adds to what is there; the totals of an earlier sheet would
    // otherwise be included.
    for (int k = 1; k <= 5; ++k) s.sheetval[std::size_t(k)] = 0;
    QStringList pictures;
    for (int k = 1; k <= matchSheetSize(level); ++k) {
        // checknum counts kindno and the path is made from it too, so the answer and the picture
        // cannot disagree.
        s.kindno = draws.below(5) + 1;
        checknum();
        pictures << matchKindPicture(level, s.kindno);
    }
    return pictures;
}

// Exercise and solution need the same picture list, so the caller keeps it between the two calls.
Report matchCountSheet(int level, const QStringList& pictures, const QString& field1, bool solution) {
    const MatchDesign& m = matchOf(level);
    Report r(matchCountLayout(level));
    r.setDataSource(oneRecord(field1));
    // The list counts from 0 and the controls from 1. A shorter list leaves the last places empty,
    // and surplus pictures are ignored.
    for (int k = 1; k <= m.size && k <= pictures.size(); ++k)
        r.control("Section1", "Image" + num(k)).setPicture(pictures[k - 1]);
    if (solution) {
        // The answers are read from the module state, not counted from the pictures, so they fit
        // only the sheet drawn last.
        for (int k = 1; k <= 5; ++k) r.control("Section1", "lblans" + num(k)).setCaption(num(M().sheetval[std::size_t(k)]));
        r.applySolutionMode();
    }
    r.setTitle(solution ? m.solutionTitle : m.exerciseTitle);
    return r;
}

// ---------------------------------------------------------------- balloons

ReportDesign balloonLayout() {
    ReportDesign d = onePage("DataReport36", "COUNT BALLOONS", HeaderFamily::A, "COUNT BALLOONS");
    d.add("Section1", {frame("Shape1", 30, 0, 10650, 12500)});
    // b counts from 0 here but from 1 in balloonSheet, so the names are worked out differently and
    // must still agree. The third block, b = 2, has Image21 to Image30 and label12; balloonSheet
    // reaches them with b = 3 as 10 * 2 + i and 9 + 3.
    for (int b = 0; b < 6; ++b) {
        const BalloonBlock& k = kBlocks[b];
        const QString picture = QString("/balloon/sheet%1.jpg").arg(b + 1);
        // The count box ends flush with its block on the right: 4350 + 990 equals 525 + 4815, and
        // 9360 + 990 equals 5535 + 4815. Moving a block's frame therefore means moving its box,
        // and the test for 525 that chooses the column.
        d.add("Section1", {
            frame("block" + num(b + 1), k.frameLeft, k.frameTop, 4815, k.frameHeight),
            frame("strip" + num(b + 1), k.frameLeft, k.stripTop, 4815, 555, rpt::Grey),
            label("text" + num(b + 1), k.textLeft, k.textTop, 3600, 240, "TOTAL BALLOONS IN ABOVE BLOCK :",
                  verdana(8.25)),
            frame("box" + num(b + 1), k.frameLeft == 525 ? 4350 : 9360, k.stripTop, 990, 555),
            label("label" + num(10 + b), k.countLeft, k.countTop + 60, 780, 390, {}, verdana(12), Align::Centre),
        });
        for (int i = 0; i < 10; ++i) {
            // The first five balloons fill the upper row, so a count of 7 shows a full row and two
            // below it.
            const bool upper = i < 5;
            d.add("Section1", {image("Image" + num(10 * b + i + 1), upper ? k.lefts1[std::size_t(i)] : k.lefts2[std::size_t(i - 5)],
                                     upper ? k.row1 : k.row2, 795, 1215, picture)});
        }
    }
    d.add("Section1", {
        frame("striptotal", 30, 11745, 10650, 755, rpt::Grey),
        label("texttotal", 1755, 12000, 3900, 240, "TOTAL BALLOONS IN ALL BLOCKS :", verdana(9.75)),
        frame("boxtotal", 5805, 11880, 990, 495),
        label("lbtotal", 5910, 11955, 780, 345, {}, verdana(12), Align::Centre),
    });
    d.addPublisherBand();
    return d;
}

// counts is read at 1..6, as drawBalloonCounts fills it. The level affects the title alone; the
// numbers must already suit it.
Report balloonSheet(const std::array<int, 7>& counts, int level, bool solution) {
    Report r(balloonLayout());
    r.setDataSource(oneRecord());
    int total = 0;
    for (int b = 1; b <= 6; ++b) {
        const int n = counts[std::size_t(b)];
        total += n;
        // The layout has ten places in a block, and those past the count are hidden. A count above
        // 10 would show ten balloons while the solution still printed and added the larger number.
        for (int i = 1; i <= 10; ++i) r.control("Section1", "Image" + num(10 * (b - 1) + i)).setVisible(i <= n);
        if (solution) r.control("Section1", "label" + num(9 + b)).setCaption(num(n));
    }
    const QString lead = solution ? "COUNT COLORFUL BALLOONS - " : "COUNT BALLOONS - ";
    r.setTitle(lead + levelWord(level));
    if (solution) {
        r.control("Section1", "lbtotal").setCaption(num(total));
        r.applySolutionMode();
    }
    return r;
}

// ---------------------------------------------------------------- animals

namespace {
// The fixed places and names of one of the three problems on the sheet. Its pictures stand in up
// to three rows of eight, twenty in all, with the caption and the answer box beneath.
struct AnimalProblem {
    const char* images; // ia, ip, ib
    // Start of the picture path, completed with the kind: "/animal/san" and 4 give
    // "/animal/san4.jpg". The same kind picks the caption, so picture numbers and caption tables
    // must keep one order.
    const char* namePart;
    const char* labelName;
    const char* answerName;
    std::array<int, 3> rowTops;
    int labelTop, boxTop, boxHeight, answerTop, answerHeight;
};
// The order is wild, farm and pet, birds, as in the counts and kinds of AnimalSheet. The label
// numbers do not follow it: the second problem uses label3 and lblans3, the third label2 and
// lblans2, so names must be taken from this table and not made from the index.
const AnimalProblem kProblems[3] = {
    {"ia", "/animal/san", "label1", "lblans1", {90, 1280, 2470}, 3735, 3660, 360, 3700, 270},
    {"ip", "/animal/spn", "label3", "lblans3", {4185, 5420, 6650}, 7950, 7875, 360, 7920, 270},
    {"ib", "/animal/sbn", "label2", "lblans2", {8370, 9630, 10870}, 12180, 12120, 380, 12150, 345},
};
constexpr int kAnimalLefts[8] = {480, 1740, 3000, 4245, 5490, 6720, 7935, 9150};

QString sheetCaption(int problem, int kind) {
    // Whatever is neither problem 0 nor 1 takes the bird captions.
    return problem == 0 ? wildCaption(kind) : problem == 1 ? farmCaption(kind) : birdCaption(kind);
}
} // namespace

ReportDesign animalLayout() {
    ReportDesign d = onePage("DataReport35", "COUNT ANIMALS AND BIRDS", HeaderFamily::A, "COUNT ANIMALS AND BIRDS");
    for (int p = 0; p < 3; ++p) {
        const AnimalProblem& a = kProblems[p];
        // Twenty places are enough for the hard level, whose counts end at 20. Places 1 to 8 fill
        // the first row, 9 to 16 the second and 17 to 20 the start of the third.
        for (int i = 1; i <= 20; ++i)
            d.add("Section1", {image(a.images + num(i), kAnimalLefts[(i - 1) % 8], a.rowTops[std::size_t((i - 1) / 8)],
                                     1095, 1095)});
        // The captions are general wording that animalCountSheet replaces with the name of the
        // drawn kind. The answer label starts hidden, so the exercise needs no step to conceal it.
        d.add("Section1", {
            label(a.labelName, 2373, a.labelTop, 2880, 240, p == 2 ? "TOTAL BIRDS :" : "TOTAL ANIMALS :",
                  verdana(9.75), Align::Right),
            frame(QString("box") + num(p + 1), 5358, a.boxTop, 930, a.boxHeight),
            label(a.answerName, 5388, a.answerTop, 810, a.answerHeight, {}, verdana(9.75), Align::Centre, false),
        });
    }
    d.addPublisherBand();
    return d;
}

Report animalCountSheet(const AnimalSheet& sheet, int level, bool solution) {
    Report r(animalLayout());
    r.setDataSource(oneRecord());
    for (int p = 0; p < 3; ++p) {
        const AnimalProblem& a = kProblems[p];
        const int count = sheet.counts[std::size_t(p)], kind = sheet.kinds[std::size_t(p)];
        for (int i = 1; i <= 20; ++i) {
            ReportCtl img = r.control("Section1", a.images + num(i));
            // Hidden first and shown again when used, so the places past the count stay blank: a
            // count of 4 leaves 5 to 20 hidden.
            img.setVisible(false);
            if (i > count) continue;
            img.setPicture(a.namePart + num(kind) + ".jpg");
            img.setVisible(true);
        }
        r.control("Section1", a.labelName).setCaption(sheetCaption(p, kind));
        // Both steps are needed, for the layout gives the answer label neither text nor
        // visibility.
        if (solution) {
            ReportCtl ans = r.control("Section1", a.answerName);
            ans.setCaption(num(count));
            ans.setVisible(true);
        }
    }
    r.setTitle("COUNT ANIMALS AND BIRDS - " + levelWord(level) + " LEVEL");
    if (solution) r.applySolutionMode();
    return r;
}

// ---------------------------------------------------------------- number grids

ReportDesign findNumbersLayout() {
    ReportDesign d = onePage("DataReport12", "FIND NUMBERS", HeaderFamily::B, "FIND NUMBERS");
    d.add("Section1", {
        label("Label1", 510, 1050, 9660, 360, "FIND NUMBERS FROM THE LIST BELOW", verdana(11.25), Align::Centre),
        frame("Shape1", 525, 1440, 9645, 870),
        {.kind = ControlKind::TextBox, .name = "txtnum", .left = 585, .top = 1740, .width = 9555, .height = 270,
         .font = verdana(9.75), .align = Align::Centre, .wordWrap = true},
        {.kind = ControlKind::Shape, .name = "Shape2", .left = 525, .top = 2295, .width = 9645, .height = 75,
         .filled = true, .fillColor = rpt::DarkGrey, .borderColor = rpt::DarkGrey},
    });
    // With no shift the first band begins at 2370, just where the dark bar Shape2 ends: 2295 + 75.
    addGrid(d, 0, kFindLines, 2385);
    d.addPublisherBand();
    return d;
}

// Like the find-numbers page but without the heading Label1, and with the question box and grid 90
// higher. The bar ends at 2205 + 75 = 2280, which is the top of the shifted grid.
ReportDesign countByLayout() {
    ReportDesign d = onePage("DataReport24", "COUNT BY NUMBERS", HeaderFamily::A, "COUNT BY NUMBERS");
    d.add("Section1", {
        frame("Shape1", 525, 1350, 9645, 870),
        {.kind = ControlKind::TextBox, .name = "txtque", .left = 630, .top = 1620, .width = 9435, .height = 345,
         .font = verdana(9.75), .align = Align::Centre, .wordWrap = true},
        {.kind = ControlKind::Shape, .name = "Shape2", .left = 525, .top = 2205, .width = 9645, .height = 75,
         .filled = true, .fillColor = rpt::DarkGrey, .borderColor = rpt::DarkGrey},
    });
    addGrid(d, 90, kCountLines, 2280);
    d.addPublisherBand();
    return d;
}

// Serves both grids. The question is printed through the record's Field1, and marked tells which
// numbers belong to the answer; it is consulted for a solution alone, so an exercise may pass
// none.
Report numberGridSheet(bool findNumbers, const QString& question, bool solution, const std::function<bool(int)>& marked,
                       const QString& title) {
    Report r(findNumbers ? findNumbersLayout() : countByLayout());
    r.setDataSource(oneRecord(question));
    // The two layouts name their question box differently, so the same flag that chose the design
    // must choose the name.
    r.control("Section1", findNumbers ? "txtnum" : "txtque").setDataField("Field1");
    // An empty title keeps the one set by the layout.
    if (!title.isEmpty()) r.setTitle(title);
    if (!solution) return r;
    // Calling an empty std::function throws, so a solution without a predicate is printed with no
    // number marked.
    if (marked)
        for (int n = 1; n <= 100; ++n) {
            if (!marked(n)) continue;
            ReportCtl cell = r.control("Section1", "lf" + num(n));
            // Both colours change together, since the cell's dark grey ink would hardly be
            // readable on the dark red.
            cell.setBackColor(kDarkRed);
            cell.setForeColor(rpt::White);
        }
    r.applySolutionMode();
    // Label1 exists in the find-numbers layout alone, so the count-by sheet must not ask for it.
    if (findNumbers) r.control("Section1", "Label1").setVisible(false);
    return r;
}

} // namespace sb::counting
