/*
 * Makes the printed worksheets of the abacus, egg, things, basket and division exercises. A layout
 * function places the fixed lines, pictures and named controls, and its design is built once in a
 * static local. The matching sheet function makes a fresh Report from that design, then finds
 * controls by name to bind, caption, show or hide them. Those names are therefore a contract
 * between the two. Drawn numbers pass through the shared module state: shuffledlist is overwritten
 * by each shuffle, while sheetval keeps the egg and things numbers so that a solution can match
 * the sheet already printed.
 */
#include "facilities/abacus/abacussheets.h"

#include "facilities/abacus/abacuslogic.h"
#include "platform/random.h"
#include "platform/recordset.h"
#include "shell/modulestate.h"
#include "shell/moduleviews.h"

namespace sb::abacus {

namespace {

using C = ReportControlSpec;

QString num(int n) { return QString::number(n); }
QString field(int k) { return "Field" + num(k); }

// Nine dividers make ten rows of uneven height, so the layouts carry their own tables of tops
// instead of computing them from a fixed step.
constexpr std::array<int, 9> kRowLines = {1080, 2235, 3420, 4665, 5955, 7290, 8715, 10005, 11280};

// The title goes in twice, as the report's caption and in the page header. detail is the height of
// Section1, and a layout that changes it must pass the same height to tenRows.
ReportDesign sheet(const char* name, const char* title, HeaderFamily family, int detail = 12500) {
    ReportDesign d{.name = name, .caption = title, .width = 10740, .section1 = detail};
    d.addPageHeader(family, {.title = title});
    return d;
}

C frame(const QString& name, int left, int top, int width, int height, VbColor colour = rpt::DarkGrey) {
    return {.kind = ControlKind::Shape, .name = name, .left = left, .top = top, .width = width, .height = height,
            .borderColor = colour};
}

C bar(const QString& name, int left, int top, int width, int height) {
    return {.kind = ControlKind::Shape, .name = name, .left = left, .top = top, .width = width, .height = height,
            .filled = true, .fillColor = rpt::Grey, .borderColor = rpt::Grey};
}

C circle(const QString& name, int left, int top, int width, int height) {
    return {.kind = ControlKind::Shape, .name = name, .left = left, .top = top, .width = width, .height = height,
            .shape = ShapeKind::Circle, .borderColor = rpt::DarkGrey};
}

// Binds the box to its field already in the layout; fieldNo counts from 1, so 3 gives "Field3".
C box(const QString& name, int left, int top, int width, int height, int fieldNo, double pt = 14) {
    return {.kind = ControlKind::TextBox, .name = name, .left = left, .top = top, .width = width, .height = height,
            .font = arial(pt), .align = Align::Centre, .dataField = field(fieldNo)};
}

C label(const QString& name, int left, int top, int width, int height, const QString& caption, double pt = 9.75,
        Align align = Align::Left) {
    return {.kind = ControlKind::Label, .name = name, .left = left, .top = top, .width = width, .height = height,
            .caption = caption, .font = arial(pt), .align = align};
}

C picture(const QString& name, int left, int top, int width, int height, const QString& media) {
    return {.kind = ControlKind::Image, .name = name, .left = left, .top = top, .width = width, .height = height,
            .picture = media, .sizeMode = SizeMode::Zoom};
}

// Ten rows framed and divided by the worksheets' lines.
void tenRows(ReportDesign& d, int height = 12500) {
    d.add("Section1", {frame("Shape41", 30, 0, 10650, height)});
    for (std::size_t i = 0; i < kRowLines.size(); ++i)
        d.add("Section1", {hline("Line" + num(int(i) + 1), 30, kRowLines[i], 10650, rpt::DarkGrey)});
}

// The record comes back added but not yet updated. The caller sets its fields and then calls
// update, directly or through bindAll.
RecordSet oneRecord(int fields) {
    RecordSet rs;
    for (int k = 1; k <= fields; ++k) rs.appendField(field(k));
    rs.open();
    rs.addNew();
    return rs;
}

// The single record of the picture sheets: it only makes the detail print once.
RecordSet helloRecord() {
    RecordSet rs;
    rs.appendField("Field1");
    rs.open();
    rs.addNew();
    // No control in the layouts that use this record is bound to Field1, so the word does not show
    // on the page.
    rs.setField("Field1", "HELLO");
    rs.update();
    return rs;
}

// Commits the pending record before handing it to the report, so all fields must be set by then.
// Control prefix + k gets field firstField + k - 1: with "aa" and 1, aa4 reads Field4.
void bindAll(Report& r, RecordSet& rs, const QString& prefix, int count, int firstField) {
    rs.update();
    r.setDataSource(rs);
    for (int k = 1; k <= count; ++k) r.control("Section1", prefix + num(k)).setDataField(field(firstField + k - 1));
}

} // namespace

// ---------------------------------------------------------------- DataReport88, 89

ReportDesign collectCountLayout(bool makeCircles) {
    // Both versions are 25 taller than the default detail, and the frame and the column line below
    // take the same 12525.
    ReportDesign d = makeCircles ? sheet("DataReport89", "SEE THE NUMBERS AND MAKE THE CIRCLES", HeaderFamily::W, 12525)
                                 : sheet("DataReport88", "SEE THE NUMBERS AND SELECT THE CIRCLES", HeaderFamily::W,
                                         12525);
    tenRows(d, 12525);
    d.add("Section1", {vline("Line10", 1425, 0, 12525, rpt::DarkGrey)});
    constexpr std::array<int, 10> barTops = {450, 1605, 2790, 3975, 5265, 6570, 7935, 9315, 10590, 11835};
    constexpr std::array<int, 10> boxTops88 = {225, 1395, 2535, 3750, 5040, 6360, 7725, 9075, 10395, 11625};
    constexpr std::array<int, 10> boxTops89 = {285, 1410, 2600, 3810, 5080, 6400, 7720, 9120, 10420, 11650};
    constexpr std::array<int, 10> circleTops = {210, 1380, 2565, 3750, 5040, 6345, 7710, 9090, 10365, 11610};
    constexpr std::array<int, 10> circleLefts = {1650, 2490, 3315, 4215, 5130, 6045, 6975, 7890, 8790, 9660};
    for (int r = 1; r <= 10; ++r) {
        const std::size_t i = std::size_t(r - 1);
        if (makeCircles) {
            // For making circles, the row ends with its number and an empty bar, since the pupil
            // draws the circles.
            d.add("Section1", {box("np" + num(r), 375, boxTops89[i], 645, 510, r),
                               bar("bar" + num(r), 1755, barTops[i], 8475, 45)});
            continue;
        }
        d.add("Section1", {box("np" + num(r), 390, boxTops88[i], 660, 555, r),
                           bar("bar" + num(r), 1770, barTops[i], 8475, r == 1 ? 40 : 45)});
        // Circles are named by row and column, both from 1, so the fourth circle of row 2 is c2_4.
        for (int c = 0; c < 10; ++c)
            d.add("Section1", {circle(QString("c%1_%2").arg(r).arg(c + 1), circleLefts[std::size_t(c)], circleTops[i],
                                      660, 510)});
    }
    d.addPublisherBand();
    return d;
}

Report collectCountSheet(bool makeCircles) {
    // Both designs are built on the first call, whichever one is asked for, and are reused
    // afterwards.
    static const ReportDesign d88 = collectCountLayout(false), d89 = collectCountLayout(true);
    Report r(makeCircles ? d89 : d88);
    RecordSet rs = oneRecord(10);
    ShufflePermutation(kRods); // a number for each rod, as on the screen
    // shuffledlist is read from index 1. The numbers are copied into the record at once, so a
    // later shuffle does not change fields already set.
    for (int k = 1; k <= kRods; ++k) rs.setField(field(k), num(M().shuffledlist[std::size_t(k)]));
    bindAll(r, rs, "np", kRods, 1);
    return r;
}

// ---------------------------------------------------------------- DataReport91

ReportDesign abacusSubtractionLayout() {
    ReportDesign d = sheet("DataReport91", "MAKE THE CIRCLES, SUBTRACT THEM AND GET THE ANSWER", HeaderFamily::W);
    tenRows(d);
    // Shape2 closes off an answer column at the right: 9735 + 945 is 10680, the same right edge as
    // the outer frame at 30 + 10650. Nothing is placed in it, and the bars end before it at 1725 +
    // 7455 = 9180.
    d.add("Section1", {vline("Line10", 1290, 0, 12500, rpt::DarkGrey), frame("Shape2", 9735, 0, 945, 12500)});
    constexpr std::array<int, 10> boxTops = {320, 1470, 2640, 3855, 5145, 6420, 7820, 9150, 10450, 11670};
    constexpr std::array<int, 10> barTops = {495, 1620, 2760, 4020, 5295, 6570, 7950, 9300, 10590, 11910};
    for (int r = 1; r <= 10; ++r)
        d.add("Section1", {box("aa" + num(r), 120, boxTops[std::size_t(r - 1)], 1080, 390, r, 12),
                           bar("bar" + num(r), 1725, barTops[std::size_t(r - 1)], 7455, 60)});
    d.addPublisherBand();
    return d;
}

Report abacusSubtractionSheet() {
    static const ReportDesign d = abacusSubtractionLayout();
    Report r(d);
    RecordSet rs = oneRecord(10);
    const QStringList rows = subtractionRows(programDraws(), ShuffledList);
    // value() gives an empty string past the end of the list, so a short list prints blank boxes
    // instead of reading out of range.
    for (int k = 1; k <= 10; ++k) rs.setField(field(k), rows.value(k - 1));
    bindAll(r, rs, "aa", 10, 1);
    return r;
}

// ---------------------------------------------------------------- DataReport93

ReportDesign addNLayout() {
    ReportDesign d = sheet("DataReport93", "ADD IN NUMBERS", HeaderFamily::W);
    tenRows(d);
    // Line11 splits the page into two halves. Line10 and Line12 then divide each half into a
    // narrow part for the sum and a wide part left free for the answer.
    d.add("Section1", {vline("Line10", 1857, 0, 12500, rpt::Grey), vline("Line11", 5199, 0, 12500, rpt::DarkGrey),
                       vline("Line12", 6940, 0, 12500, rpt::Grey)});
    constexpr std::array<int, 10> tops = {315, 1470, 2640, 3855, 5145, 6420, 7815, 9150, 10455, 11670};
    for (int k = 1; k <= 10; ++k) {
        const int t = tops[std::size_t(k - 1)];
        // The left half reads ql + l and the right half r + qr, so the field blocks do not follow
        // the order on the page. Row 3 takes Field3 and Field23 on the left, Field33 and Field13
        // on the right.
        d.add("Section1", {box("ql" + num(k), 210, t, 510, 390, k), label("pl" + num(k), 760, t, 315, 405, "+", 14,
                                                                          Align::Centre),
                           box("l" + num(k), 1130, t, 510, 390, 20 + k), box("r" + num(k), 5355, t, 510, 390, 30 + k),
                           label("pr" + num(k), 5930, t, 315, 405, "+", 14, Align::Centre),
                           box("qr" + num(k), 6280, t, 510, 390, 10 + k)});
    }
    d.addPublisherBand();
    return d;
}

Report addNSheet(int n) {
    static const ReportDesign d = addNLayout();
    Report r(d);
    RecordSet rs = oneRecord(40);
    const QStringList f = addNFields(ShuffledList, n);
    // The forty values arrive as one flat list in blocks of ten: ql, qr, l, r. List index 12
    // becomes Field13, the qr box of row 3.
    for (int k = 1; k <= 40; ++k) rs.setField(field(k), f.value(k - 1));
    rs.update();
    r.setDataSource(rs);
    // The four prefixes run side by side over different field blocks, so they are bound here and
    // not by bindAll. The offsets must agree with those in addNLayout.
    for (int k = 1; k <= 10; ++k) {
        r.control("Section1", "ql" + num(k)).setDataField(field(k));
        r.control("Section1", "l" + num(k)).setDataField(field(20 + k));
        r.control("Section1", "qr" + num(k)).setDataField(field(10 + k));
        r.control("Section1", "r" + num(k)).setDataField(field(30 + k));
    }
    // The layout is shared by all values of n, so the number goes into the title of this report
    // only: 3 gives "ADD 3 IN NUMBERS".
    r.setTitle("ADD " + num(n) + " IN NUMBERS");
    return r;
}

// ---------------------------------------------------------------- DataReport90, 92

ReportDesign circleLayout(bool ten) {
    ReportDesign d = ten ? sheet("DataReport90", "SELECT CIRCLES, ADD THEM AND GIVE ANSWER", HeaderFamily::W)
                         : sheet("DataReport92", "SELECT CIRCLES, ADD THEM AND GIVE ANSWER", HeaderFamily::W);
    tenRows(d);
    d.add("Section1", {vline("Line10", 1290, 0, 12500, rpt::DarkGrey), vline("Line11", 9735, 0, 12500, rpt::DarkGrey)});
    constexpr std::array<int, 10> tops = {320, 1470, 2640, 3855, 5145, 6420, 7820, 9150, 10450, 11670};
    // Lefts of the circles on each side of the plus sign. The left and right lists of a size must
    // be equally long, because one index runs through both below.
    const std::vector<int> left5 = {1395, 2160, 3030, 3960, 4875}, right5 = {5820, 6585, 7455, 8380, 9300};
    const std::vector<int> left10 = {1335, 1695, 2055, 2430, 2835, 3240, 3660, 4080, 4515, 4935};
    const std::vector<int> right10 = {5775, 6135, 6495, 6870, 7275, 7680, 8100, 8520, 8955, 9375};
    const int dia = ten ? 240 : 270;
    for (int k = 1; k <= 10; ++k) {
        const int t = tops[std::size_t(k - 1)];
        // The circles start 85 below the row's top when there are ten and 40 below when there are
        // five. In the first row, at 320, that is 405 or 360.
        const int circleTop = t + (ten ? 85 : -20) + (ten ? 0 : 60);
        // Both bars are set from the circles' middle: with ten circles in the first row, 405 + 120
        // - 20 puts a bar 45 high at 505, across the centre at 525. A change of diameter moves the
        // bars with it.
        d.add("Section1", {box("aa" + num(k), 120, t, 1080, 390, k, 12),
                           bar("lbar" + num(k), ten ? 1350 : 1440, circleTop + dia / 2 - 20, ten ? 3765 : 3690, 45),
                           bar("rbar" + num(k), ten ? 5790 : 5865, circleTop + dia / 2 - 20, ten ? 3765 : 3690, 45),
                           label("plus" + num(k), 5370, t, 300, 390, "+", 14, Align::Centre)});
        const std::vector<int>& ls = ten ? left10 : left5;
        const std::vector<int>& rs = ten ? right10 : right5;
        for (std::size_t c = 0; c < ls.size(); ++c)
            d.add("Section1", {[&] {
                                   // The circle helper gives an outline only, so a copy is given a
                                   // white fill before it is added. The names lc and rc tell the
                                   // left side from the right, as in lc2_5 and rc2_5.
                                   C cc = circle(QString("lc%1_%2").arg(k).arg(c + 1), ls[c], circleTop, dia, dia);
                                   cc.filled = true;
                                   cc.fillColor = rpt::White;
                                   return cc;
                               }(),
                               [&] {
                                   C cc = circle(QString("rc%1_%2").arg(k).arg(c + 1), rs[c], circleTop, dia, dia);
                                   cc.filled = true;
                                   cc.fillColor = rpt::White;
                                   return cc;
                               }()});
    }
    d.addPublisherBand();
    return d;
}

Report circleSheet(bool ten) {
    static const ReportDesign d90 = circleLayout(true), d92 = circleLayout(false);
    Report r(ten ? d90 : d92);
    RecordSet rs = oneRecord(10);
    // The same flag picks the layout and the rows, so the problems suit the number of circles
    // printed.
    const QStringList rows = circleRows(ShuffledList, ten);
    for (int k = 1; k <= 10; ++k) rs.setField(field(k), rows.value(k - 1));
    bindAll(r, rs, "aa", 10, 1);
    return r;
}

Report panelSheet(const PanelEntry& e) {
    switch (e.sheet) {
    case EntrySheet::SelectCircles: return collectCountSheet(false);
    case EntrySheet::MakeCircles: return collectCountSheet(true);
    // The size is drawn anew on each call, so printing the same entry twice can give different
    // layouts.
    case EntrySheet::AddCircles: return circleSheet(Random::below(2) + 1 == 2); // five or ten circles
    case EntrySheet::AddNumber: return addNSheet(e.number);
    case EntrySheet::Close: break; // entryPanel gives the close entry no sheet
    }
    // Reached by the close entry, or by a value outside the cases, and gives a report with an
    // empty design.
    return Report(ReportDesign{});
}

// ---------------------------------------------------------------- DataReport38

ReportDesign eggLayout() {
    ReportDesign d = sheet("DataReport38", "ADD AND COUNT TOTAL EASTER EGGS", HeaderFamily::A);
    d.add("Section1", {frame("Shape41", 30, 0, 10650, 12500)});
    struct FramePlace {
        int left, top;
    };
    // Frames run left, right, then down: odd groups stand at the left and even ones at the right,
    // two to a row.
    constexpr std::array<FramePlace, 6> frames = {{{225, 1230}, {5520, 1230}, {225, 4575}, {5505, 4575}, {225, 7940},
                                                   {5505, 7940}}};
    constexpr std::array<std::array<int, 2>, 3> rowTops = {{{1380, 2775}, {4755, 6135}, {8120, 9510}}};
    constexpr std::array<int, 5> leftCols = {345, 1290, 2220, 3165, 4110};
    constexpr std::array<int, 5> rightCols = {5670, 6600, 7530, 8460, 9405};
    for (int g = 1; g <= 6; ++g) {
        const FramePlace f = frames[std::size_t(g - 1)];
        d.add("Section1", {frame("Shape" + num(g), f.left, f.top, 4890, 2955, rpt::Grey)});
        // Group 4 is even and (4 - 1) / 2 is 1, so it takes the right columns and the second pair
        // of tops. Its pictures are Image31 to Image40, five in each line, a numbering that
        // eggPrint relies on.
        const auto& cols = (g % 2) ? leftCols : rightCols;
        const auto& tops = rowTops[std::size_t((g - 1) / 2)];
        for (int i = 0; i < 10; ++i)
            d.add("Section1", {picture("Image" + num(10 * (g - 1) + i + 1), cols[std::size_t(i % 5)],
                                       tops[std::size_t(i / 5)], 855, 1215, QString("/pickadd/egg%1.jpg").arg(g))});
    }
    // The first three plus signs stand between the two frames of a row, and the next two in the
    // gaps between rows, so the six groups read as one long sum. The counter runs on across both
    // loops to keep the names distinct.
    int plus = 1;
    for (int t : {2550, 5925, 9315}) d.add("Section1", {label("plus" + num(plus++), 5175, t, 270, 300, "+", 14)});
    for (int t : {4230, 7605}) d.add("Section1", {label("plus" + num(plus++), 5175, t, 270, 300, "+", 14)});
    d.add("Section1", {frame("Shape7", 30, 11950, 10650, 500, rpt::Grey),
                       label("lblans", 3510, 12090, 3450, 240, "TOTAL EASTER EGGS :", 9.75)});
    d.addPublisherBand();
    return d;
}

namespace {
Report eggPrint() {
    static const ReportDesign d = eggLayout();
    Report r(d);
    // All sixty eggs are hidden first, so that only those counted below appear.
    for (int i = 1; i <= 60; ++i) r.control("Section1", "Image" + num(i)).setVisible(false);
    r.setDataSource(helloRecord());
    for (int g = 1; g <= 6; ++g) {
        // sheetval holds the number of the last egg to show, not a count: 24 in group 3 shows
        // Image21 to Image24. The clamp keeps the loop inside the group's own ten pictures, and at
        // the lower bound the group shows none.
        const int last = std::clamp(M().sheetval[std::size_t(g)], 10 * (g - 1), 10 * g);
        for (int i = 10 * (g - 1) + 1; i <= last; ++i) r.control("Section1", "Image" + num(i)).setVisible(true);
    }
    return r;
}
} // namespace

Report eggSheet(bool drawNew) {
    // Without drawNew the numbers of the last draw are printed again. A draw gives each row at
    // least one egg and adds the slots of the rows before it, so with ten slots a draw of 4 in row
    // 3 is stored as 24.
    if (drawNew)
        for (int k = 1; k <= kEggRows; ++k)
            M().sheetval[std::size_t(k)] = Random::below(kEggSlots) + 1 + kEggSlots * (k - 1);
    return eggPrint();
}

Report eggSolution() {
    // Prints from the stored numbers without drawing, so it answers the last sheet only while
    // sheetval is unchanged.
    Report r = eggPrint();
    r.applySolutionMode();
    int total = 0;
    // Takes off the slots of the earlier rows to get back the count: with ten slots, 24 in row 3
    // adds 4.
    for (int k = 1; k <= kEggRows; ++k) total += M().sheetval[std::size_t(k)] - kEggSlots * (k - 1);
    r.control("Section1", "lblans").setCaption("TOTAL EASTER EGGS : " + num(total));
    return r;
}

// ---------------------------------------------------------------- DataReport39, 40

void keepThingsSheet(const std::array<int, 9>& numbers) {
    // Index 0 is unused on both sides. Slots 1 to 6 are also the egg sheets' slots, so keeping
    // these numbers replaces the egg draw.
    for (int k = 1; k <= 8; ++k) M().sheetval[std::size_t(k)] = numbers[std::size_t(k)];
}

std::array<int, 9> thingsSheetNumbers() {
    std::array<int, 9> v{};
    // The limit of 20 is the number of pictures a subtraction problem has; a negative value
    // becomes 0.
    for (int k = 1; k <= 8; ++k) v[std::size_t(k)] = std::clamp(M().sheetval[std::size_t(k)], 0, 20);
    return v;
}

ReportDesign thingsSubtractionLayout() {
    ReportDesign d = sheet("DataReport40", "SUBTRACT AND COUNT", HeaderFamily::A);
    struct Block {
        int strip, pbox, qstrip, sentence, row1, row2, qLeft, qTop, qWidth, aLeft, aTop;
    };
    // One entry for each problem, from top to bottom. The picture box is as high as the distance
    // from pbox to qstrip, 2595 - 510 = 2085 in the first, so moving the question strip resizes
    // the box too.
    constexpr std::array<Block, 4> blocks = {{{75, 510, 2595, 180, 585, 1575, 360, 2685, 6975, 7395, 2685},
                                              {3180, 3615, 5760, 3285, 3720, 4725, 345, 5865, 9165, 9570, 5865},
                                              {6315, 6750, 8865, 6420, 6825, 7830, 345, 8955, 8190, 8565, 8955},
                                              {9435, 9870, 12000, 9540, 9945, 10950, 345, 12090, 6570, 6945, 12075}}};
    constexpr std::array<int, 10> cols = {315, 1320, 2325, 3315, 4320, 5325, 6330, 7335, 8340, 9345};
    const char* const pics[4] = {"/subtract/lollipop.png", "/subtract/cupcake.png", "/subtract/marker.png",
                                 "/subtract/bus.png"};
    for (int p = 1; p <= 4; ++p) {
        const Block& b = blocks[std::size_t(p - 1)];
        d.add("Section1", {frame(QString("strip%1").arg(p), 255, b.strip, 10140, 435, rpt::Grey),
                           frame(QString("pbox%1").arg(p), 255, b.pbox, 10140, b.qstrip - b.pbox, rpt::Grey),
                           frame(QString("qstrip%1").arg(p), 255, b.qstrip, 10140, 435, rpt::Grey),
                           label("lblq" + num(p), 345, b.sentence, 9165, 240, "TOTAL COOKIES :"),
                           label("lblt" + num(p), b.qLeft, b.qTop, b.qWidth, 240, ""),
                           label("lans" + num(p), b.aLeft, b.aTop, 525, 255, "")});
        for (int k = 1; k <= 20; ++k) {
            // Pictures 1 to 10 go in the first row and 11 to 20 in the second. Numbering runs on
            // over the problems, so picture 5 of problem 3 is Image45 and its cross is q3f5.
            const int left = cols[std::size_t((k - 1) % 10)], top = k <= 10 ? b.row1 : b.row2;
            d.add("Section1", {picture("Image" + num(20 * (p - 1) + k), left, top, 960, 945, pics[p - 1])});
            C x = label(QString("q%1f%2").arg(p).arg(k), left + 80, top + 45, 795, 855, "X", 40, Align::Centre);
            x.foreColor = 0x0000C0;
            // The cross lies over its picture but starts hidden; only a solution makes it visible.
            x.visible = false;
            d.add("Section1", {x});
        }
    }
    d.addPublisherBand();
    return d;
}

Report thingsSubtractionSheet(bool solution) {
    static const ReportDesign d = thingsSubtractionLayout();
    Report r(d);
    r.setDataSource(helloRecord());
    for (int i = 1; i <= 80; ++i) r.control("Section1", "Image" + num(i)).setVisible(false);
    // The stories are made from the kept numbers, so a sheet and its solution agree as long as
    // those are not replaced in between.
    const auto stories = subtractionStories(thingsSheetNumbers(), solution);
    for (int p = 1; p <= 4; ++p) {
        const Story& s = stories[std::size_t(p - 1)];
        r.control("Section1", "lblq" + num(p)).setCaption(s.sentence);
        r.control("Section1", "lblt" + num(p)).setCaption(s.question);
        // The cap at 20 keeps a problem from showing pictures of the next one, or from asking for
        // names past Image80.
        for (int k = 1; k <= s.shown && k <= 20; ++k) r.control("Section1", "Image" + num(20 * (p - 1) + k)).setVisible(true);
        if (!solution) continue;
        r.control("Section1", "lans" + num(p)).setCaption(num(s.answer));
        // Crosses out the last pictures shown: with 9 shown and crossFrom 7, those are 7, 8 and 9.
        // A crossFrom below 1 ends the loop at once, so nothing is crossed.
        for (int k = s.crossFrom; k >= 1 && k <= s.shown && k <= 20; ++k)
            r.control("Section1", QString("q%1f%2").arg(p).arg(k)).setVisible(true);
    }
    if (solution) r.applySolutionMode();
    return r;
}

ReportDesign thingsAdditionLayout() {
    ReportDesign d = sheet("DataReport39", "ADD THINGS AND FIND TOTAL", HeaderFamily::A);
    struct Block {
        int s1Left, s1Top, s1Width, row1, s2Left, s2Top, s2Width, row2, qLeft, qTop, qWidth, aLeft, aTop, picLeft,
            picHeight;
    };
    // One entry for each problem: two sentences, each with a row of pictures under it, then the
    // question and the place of its answer.
    constexpr std::array<Block, 4> blocks = {
        {{345, 130, 9165, 495, 345, 1420, 9255, 1815, 345, 2720, 4140, 4545, 2700, 315, 765},
         {345, 3225, 9690, 3615, 360, 4530, 7785, 4905, 360, 5805, 4200, 4605, 5790, 330, 765},
         {345, 6330, 9690, 6735, 345, 7650, 9735, 8025, 345, 8940, 3360, 3750, 8930, 315, 765},
         {375, 9450, 9690, 9780, 375, 10740, 9735, 11085, 375, 12015, 3495, 3915, 12020, 345, 810}}};
    const char* const questions[4] = {"How many bicycles are in the store now :",
                                      "How many story-books Jennifer has now :", "How many ducks are in the pond :",
                                      "How many chairs are in the office :"};
    const char* const pics[4] = {"/subtract/bicycle.png", "/subtract/storybook.png", "/subtract/duck.png",
                                 "/subtract/chair.png"};
    for (int p = 1; p <= 4; ++p) {
        const Block& b = blocks[std::size_t(p - 1)];
        // The frame starts 75 above the first sentence and ends 255 below the top of the question.
        // In the first problem it runs from 55 to 2975, just past the question label, which ends
        // at 2960.
        d.add("Section1", {frame(QString("blk%1").arg(p), 255, b.s1Top - 75, 10140, b.qTop + 330 - b.s1Top, rpt::Grey),
                           label("lbq" + num(2 * p - 1), b.s1Left, b.s1Top, b.s1Width, 240, "TOTAL COOKIES :"),
                           label("lbq" + num(2 * p), b.s2Left, b.s2Top, b.s2Width, 240, "TOTAL COOKIES :"),
                           label("lblt" + num(p), b.qLeft, b.qTop, b.qWidth, 240, questions[p - 1]),
                           label("lans" + num(p), b.aLeft, b.aTop, 525, 255, "")});
        for (int row = 0; row < 2; ++row) {
            // k numbers the rows over the whole page, two to a problem: problem 3 has rows 5 and
            // 6, with Image41 to 50 and Image51 to 60. It matches the index of the kept numbers
            // and of the lbq sentences.
            const int k = 2 * p - 1 + row;
            for (int i = 1; i <= 10; ++i)
                d.add("Section1", {picture("Image" + num(10 * (k - 1) + i), b.picLeft + 1005 * (i - 1),
                                           row ? b.row2 : b.row1, 960, b.picHeight, pics[p - 1])});
        }
    }
    d.addPublisherBand();
    return d;
}

Report thingsAdditionSheet(bool solution) {
    static const ReportDesign d = thingsAdditionLayout();
    Report r(d);
    r.setDataSource(helloRecord());
    for (int i = 1; i <= 80; ++i) r.control("Section1", "Image" + num(i)).setVisible(false);
    const auto v = thingsSheetNumbers();
    const auto sentences = additionSentences(v);
    for (int k = 1; k <= 8; ++k) {
        r.control("Section1", "lbq" + num(k)).setCaption(sentences[std::size_t(k)]);
        // The cap at ten keeps a row from turning on pictures that belong to the next row.
        for (int i = 1; i <= v[std::size_t(k)] && i <= 10; ++i)
            r.control("Section1", "Image" + num(10 * (k - 1) + i)).setVisible(true);
    }
    if (solution) {
        // Each problem adds its two neighbouring numbers: problem 2 adds numbers 3 and 4.
        for (int p = 1; p <= 4; ++p)
            r.control("Section1", "lans" + num(p)).setCaption(num(v[std::size_t(2 * p - 1)] + v[std::size_t(2 * p)]));
        r.applySolutionMode();
    }
    return r;
}

// ---------------------------------------------------------------- DataReport46

ReportDesign basketLayout() {
    ReportDesign d = sheet("DataReport46", "MAKE BOXES AND COUNT", HeaderFamily::ANoMark);
    d.add("Section1", {frame("Shape41", 30, 0, 10650, 12500),
                       label("Label1", 285, 135, 10140, 240,
                             "Paint the basket's border and things with single color as per the question then count "
                             "the total things")});
    struct Block {
        int qLeft, qTop, row1, row2, ansLeft, ansTop;
        const char* answer;
        const char* picture;
    };
    // Each entry gives the places of the question, the two picture rows and the answer line, with
    // the answer's wording and the picture used.
    const std::array<Block, 3> blocks = {{{360, 780, 1305, 2370, 375, 3630, "Total Juice Boxes :", "/basket/juicebox.png"},
                                          {330, 4785, 5295, 6360, 375, 7620, "Total Candles :", "/basket/candlebox.png"},
                                          {360, 8775, 9285, 10350, 390, 11610, "Total Balls :", "/basket/ballbox.png"}}};
    for (int b = 1; b <= 3; ++b) {
        const Block& k = blocks[std::size_t(b - 1)];
        // The frame runs from 120 above the question to 300 below the top of the answer line: 660
        // to 3930 in the first block.
        d.add("Section1", {frame("blk" + num(b), 255, k.qTop - 120, 10200, k.ansTop + 420 - k.qTop, rpt::Grey),
                           box("txtq" + num(b), k.qLeft, k.qTop, 9945, 285, b, 9.75),
                           label("ans" + num(b), k.ansLeft, k.ansTop, 3000, 255, k.answer)});
        // The third block's pictures stand 15 further right than those of the other two.
        const int shift = b == 3 ? 15 : 0;
        const std::array<int, 5> lefts = {345 + shift, 2325 + shift, 4305 + shift, 6315 + shift, 8310 + shift};
        // All ten pictures stay visible whatever the question says, since basketSheet hides none;
        // the pupil paints the ones needed.
        for (int i = 0; i < 10; ++i)
            d.add("Section1", {picture("Image" + num(10 * (b - 1) + i + 1), lefts[std::size_t(i % 5)],
                                       i < 5 ? k.row1 : k.row2, 1950, i < 5 ? 1005 : 990, k.picture)});
    }
    d.addPublisherBand();
    return d;
}

Report basketSheet(const QStringList& problems) {
    static const ReportDesign d = basketLayout();
    Report r(d);
    RecordSet rs = oneRecord(3);
    // A list with fewer than three problems leaves the remaining question boxes empty.
    for (int k = 1; k <= 3; ++k) rs.setField(field(k), problems.value(k - 1));
    bindAll(r, rs, "txtq", 3, 1);
    // Replaces the layout's title on this report; the static design keeps its own.
    r.setTitle("MULTIPLICATION PRACTICE");
    return r;
}

// ---------------------------------------------------------------- DataReport49

ReportDesign divisionLayout() {
    ReportDesign d = sheet("DataReport49", "MAKE GROUPS AND COUNT", HeaderFamily::ANoMark);
    d.add("Section1", {frame("Shape41", 30, 0, 10650, 12500), frame("Shpq1", 165, 225, 10260, 435, rpt::Grey),
                       box("lblq1", 240, 315, 10065, 270, 1, 9.75), frame("Shpimg1", 165, 660, 10260, 2835, rpt::Grey),
                       frame("shpa1", 165, 3495, 10260, 405, rpt::Grey),
                       label("lblt1", 285, 3585, 1500, 240, "In Each Group :"),
                       frame("Shape25", 165, 4365, 10260, 435, rpt::Grey), box("lblq2", 240, 4455, 10065, 270, 2, 9.75),
                       frame("Shpimg2", 165, 4800, 10260, 6975, rpt::Grey),
                       frame("shpa2", 165, 11775, 10260, 435, rpt::Grey),
                       label("lblt2", 270, 11865, 1500, 240, "In Each Group :")});
    constexpr std::array<int, 12> cols = {255, 1095, 1935, 2775, 3615, 4455, 5295, 6150, 7005, 7860, 8715, 9570};
    constexpr std::array<int, 2> elephantRows = {765, 2145};
    constexpr std::array<int, 5> bearRows = {4905, 6285, 7650, 9015, 10380};
    // Elephants fill two rows of twelve, each with a small frame directly under it. Number 13
    // starts the second row, at 255 and 2145, with its frame at 3090.
    for (int i = 1; i <= 24; ++i) {
        const int left = cols[std::size_t((i - 1) % 12)], top = elephantRows[std::size_t((i - 1) / 12)];
        d.add("Section1", {picture("Image" + num(i), left, top, 750, 945, "/division/elephant.png"),
                           frame("Shape" + num(i), left, top + 945, 750, 300, rpt::DarkGrey)});
    }
    // Bears fill five rows of twelve and are numbered from 101. Running on from 25 would clash
    // with the section frames Shape25 and Shape41.
    for (int i = 1; i <= 60; ++i) {
        const int left = cols[std::size_t((i - 1) % 12)], top = bearRows[std::size_t((i - 1) / 12)];
        d.add("Section1", {picture("Image" + num(100 + i), left, top, 750, 945, "/division/bear.png"),
                           frame("Shape" + num(100 + i), left, top + 945, 750, 300, rpt::DarkGrey)});
    }
    d.addPublisherBand();
    return d;
}

Report divisionSheet() {
    static const ReportDesign d = divisionLayout();
    Report r(d);
    // The two runs are told apart by their first number: 1 covers 1 to 24 and 101 covers 101 to
    // 160. Each picture and the frame under it are hidden together.
    for (int n : {1, 101}) {
        for (int i = n; i < n + (n == 1 ? 24 : 60); ++i) {
            r.control("Section1", "Image" + num(i)).setVisible(false);
            r.control("Section1", "Shape" + num(i)).setVisible(false);
        }
    }
    RecordSet rs = oneRecord(2);
    // Draw 1 has no pair in either table, so the draws start at 2.
    ShufflePermutation(35);
    // Only the first entry of the shuffle is used, and the 1 added makes the lowest draw 2. The
    // pair has to be taken now, because the next shuffle writes to the same list.
    const Pair e = elephantPair(M().shuffledlist[1] + 1);
    ShufflePermutation(50);
    const Pair b = bearPair(M().shuffledlist[1] + 1);
    const state::Numbers pairs = state::kBasketPairs;
    // The pairs go to shared state in a fixed order: elephant count and groups, then bear count
    // and groups.
    pairs.at(1) = e.count, pairs.at(2) = e.groups, pairs.at(3) = b.count, pairs.at(4) = b.groups;
    rs.setField("Field1", elephantQuestion(e));
    rs.setField("Field2", bearQuestion(b));
    bindAll(r, rs, "lblq", 2, 1);
    // Shows as many elephants as the question's count, with their frames, and stops at the 24 the
    // layout holds.
    for (int i = 1; i <= e.count && i <= 24; ++i) {
        r.control("Section1", "Image" + num(i)).setVisible(true);
        r.control("Section1", "Shape" + num(i)).setVisible(true);
    }
    // The bears' names start after 100, so a count of 12 shows 101 to 112; 160 is the last one
    // laid out.
    for (int i = 101; i <= 100 + b.count && i <= 160; ++i) {
        r.control("Section1", "Image" + num(i)).setVisible(true);
        r.control("Section1", "Shape" + num(i)).setVisible(true);
    }
    r.setTitle("DIVISION PRACTICE");
    return r;
}

} // namespace sb::abacus
