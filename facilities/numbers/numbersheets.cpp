/*
 * Builds the printed number sheets, one pair of functions or more for each. A layout function
 * describes the page with named controls, and a sheet function fills a one-record set, ties the
 * text boxes to its fields by name and sets the title. Exercises that draw at random leave the
 * draw in the module's sheetval, so that a reprint or a solution can show the same numbers. The
 * sheets store different things there, positions in some and whole numbers in others, so a
 * solution that reads sheetval must follow an exercise of its own kind.
 */
#include "facilities/numbers/numbersheets.h"

#include "facilities/numbers/numberslogic.h"
#include "facilities/numbers/numberwords.h"
#include "platform/palette.h"
#include "platform/random.h"
#include "platform/recordset.h"
#include "shell/moduleviews.h"

namespace sb::numbers {

namespace {

using C = ReportControlSpec;
// The border of number frame 5 on the spelling sheet; the other nine number frames there use
// rpt::Grey.
constexpr VbColor kLighterGrey = palette::kLightGrey;

QString num(int n) { return QString::number(n); }
// Record sets, layouts and bindings meet through this name alone: field(7) is "Field7" in all
// three.
QString field(int k) { return "Field" + num(k); }

// A one-page sheet: page header, one detail band of 12500, publisher band.
ReportDesign onePageSheet(const char* name, const char* caption, HeaderFamily family, const char* title,
                          SolutionMark mark = SolutionMark::Default) {
    // The design comes back without its publisher band. The layout functions add their Section1
    // controls to it and call finish last.
    ReportDesign d{.name = name, .caption = caption, .width = 10740, .section1 = 12500};
    d.addPageHeader(family, {.title = title, .mark = mark});
    return d;
}

void finish(ReportDesign& d) { d.addPublisherBand(); }

C frame(const QString& name, int left, int top, int width, int height, VbColor colour = rpt::DarkGrey) {
    return {.kind = ControlKind::Shape, .name = name, .left = left, .top = top, .width = width, .height = height,
            .borderColor = colour};
}

C boundBox(const QString& name, int left, int top, int width, int height, const ReportFont& font, Align align,
           int fieldNo, VbColor fore = rpt::Black) {
    // The box holds no text of its own. It shows what the record has in Field<fieldNo>, so the
    // sheet function must append and fill a field of that number.
    return {.kind = ControlKind::TextBox, .name = name, .left = left, .top = top, .width = width, .height = height,
            .font = font, .align = align, .foreColor = fore, .dataField = field(fieldNo)};
}

// A record set of one record with the text fields Field1..FieldN.
RecordSet oneRecord(int fields) {
    // The fields are appended before the set is opened. The new record is left pending, so callers
    // go on with setField and must store it with update, or through bind, before the report uses
    // it.
    RecordSet rs;
    for (int k = 1; k <= fields; ++k) rs.appendField(field(k));
    rs.open();
    rs.addNew();
    return rs;
}

// The record stored and made the data source; text boxes bound by name.
void bind(Report& r, RecordSet& rs, const QString& prefix, int count, int firstField = 1) {
    // The record is stored before the report gets it, so the setField calls belong before bind.
    // Box prefix1 takes firstField, prefix2 the next one: with prefix "np" and the default, np3
    // shows Field3.
    rs.update();
    r.setDataSource(rs);
    for (int k = 1; k <= count; ++k) r.control("Section1", prefix + num(k)).setDataField(field(firstField + k - 1));
}

// The module's shuffle of 1..n, read as a list 1..n.
std::vector<int> shuffled(int n) {
    // The result is a copy, so a second shuffle overwrites the module's list but not an order the
    // caller already holds. Index 0 is carried along and not part of the order; read 1 to n.
    ShufflePermutation(n);
    return std::vector<int>(M().shuffledlist.begin(), M().shuffledlist.end());
}

} // namespace

// ---------------------------------------------------------------- DataReport74

ReportDesign dottedNumeralsLayout() {
    ReportDesign d = onePageSheet("DataReport74", "LEARN TO WRITE NUMBERS", HeaderFamily::D, "LEARN TO WRITE NUMBERS",
                                  SolutionMark::None);
    d.add("Section1", {frame("Shape28", 30, 0, 10650, 12500)});
    // Ten pictures in rows of three, two, two and three, in reading order: places 4 and 5 share
    // top 4110, places 8 to 10 share top 9750.
    struct Place {
        int left, top, width;
    } places[10] = {{540, 1290, 2550},  {4020, 1290, 2550}, {7500, 1290, 2550}, {2175, 4110, 2550},
                    {5700, 4110, 2565}, {2160, 6930, 2550}, {5700, 6930, 2565}, {540, 9750, 2550},
                    {4020, 9750, 2550}, {7500, 9750, 2550}};
    // The picture 1.jpg is a filler that dottedNumeralsSheet replaces in i1 to i10. The frame has
    // the same place and size as its picture.
    for (int k = 1; k <= 10; ++k) {
        const Place& p = places[k - 1];
        d.add("Section1", {
                              {.kind = ControlKind::Image, .name = "i" + num(k), .left = p.left, .top = p.top,
                               .width = p.width, .height = 1875, .picture = "/dotnum/1.jpg",
                               .sizeMode = SizeMode::Zoom},
                              frame("iframe" + num(k), p.left, p.top, p.width, 1875, rpt::Grey),
                          });
    }
    finish(d);
    return d;
}

Report dottedNumeralsSheet(int range, bool tricky) {
    RecordSet rs = oneRecord(1);
    // No control of this layout reads Field1, so the text does not appear. The record is there to
    // give the report a data source; the numerals come as pictures.
    rs.setField("Field1", "HELLO");
    rs.update();
    // Eleven entries, so that the numbers 1 to 10 sit at their own index and entry 0 stays unused.
    M().orderedlist.assign(11, 0);
    for (int k = 1; k <= 10; ++k) M().orderedlist[std::size_t(k)] = k;
    M().shuffledlist.assign(11, 0);
    Report r(dottedNumeralsLayout());
    r.setDataSource(rs);
    const int b = levelRun(kTens, range).first - 1;
    // The regular list leaves this empty, so it may be indexed only behind the test of tricky.
    const std::vector<int> order = tricky ? shuffled(10) : std::vector<int>{};
    for (int k = 1; k <= 10; ++k) {
        // The shuffle gives a position from 1 to 10 and b lifts it into the range: in a run from
        // 31, b is 30 and position 4 loads /dotnum/34.jpg.
        const int n = (tricky ? order[std::size_t(k)] : k) + b;
        r.control("Section1", "i" + num(k)).setPicture("/dotnum/" + num(n) + ".jpg");
    }
    r.setTitle("LEARN TO WRITE NUMBERS - " + runText(kTens, range, " To ") +
               (tricky ? " TRICKY LIST" : " REGULAR LIST"));
    return r;
}

// ---------------------------------------------------------------- DataReport85

namespace {
// The nine rules that part ten rows. The names sheet and the copy sheet share them, so moving one
// here moves it on both, and the box tops of both layouts must still fall between the rules.
const int kRuleTops[9] = {1080, 2235, 3420, 4665, 5955, 7290, 8715, 10005, 11280};
}

ReportDesign numberNamesLayout() {
    ReportDesign d = onePageSheet("DataReport85", "NUMBERS WITH NAMES", HeaderFamily::W,
                                  "COPY AND WRITE NUMBERS WITH THEIR PRONUNCIATIONS");
    d.add("Section1", {frame("Shape28", 30, 0, 10700, 12500), vline("Line10", 4665, 0, 12500, rpt::DarkGrey)});
    // These take the names Line1 to Line9, which is why the upright line above is Line10.
    for (int i = 0; i < 9; ++i) d.add("Section1", {hline("Line" + num(i + 1), 30, kRuleTops[i], 10690, rpt::DarkGrey)});
    // One entry for each row. The text of a row starts 75 to 90 below the top of its frame, so the
    // two tables must be changed together.
    const int boxTops[10] = {210, 1380, 2580, 3780, 5010, 6405, 7695, 9075, 10395, 11655};
    const int textTops[10] = {285, 1460, 2660, 3870, 5100, 6490, 7785, 9165, 10480, 11730};
    for (int r = 1; r <= 10; ++r) {
        const int t = boxTops[r - 1];
        d.add("Section1", {
                              frame("copybox" + num(r), 270, t, 4200, 510, rpt::Grey),
                              boundBox("np" + num(r), 345, textTops[r - 1], 4030, 345, arial(14.25), Align::Left, r,
                                       rpt::DarkGrey),
                              frame("numberbox" + num(r), 4920, t, 915, 510, rpt::Grey),
                              frame("namebox" + num(r), 5985, t, 4455, 510, rpt::Grey),
                          });
    }
    finish(d);
    return d;
}

Report numberNamesSheet(int range, bool tricky) {
    std::vector<QString> numnamelist;
    // A table from 1 to 100 with entry 0 left blank, so that the number itself is the index. The
    // regular list needs no table and asks for its ten texts directly.
    if (tricky) {
        numnamelist.assign(101, {});
        for (int n = 1; n <= 100; ++n) numnamelist[std::size_t(n)] = copyRowText(n, true);
    }
    RecordSet rs = oneRecord(10);
    M().orderedlist.assign(11, 0);
    for (int k = 1; k <= 10; ++k) M().orderedlist[std::size_t(k)] = k;
    const int b = levelRun(kTens, range).first - 1;
    if (tricky) {
        // The order holds positions, not numbers: in a run from 21, b is 20 and a position of 7
        // picks the text of 27.
        const std::vector<int> order = shuffled(10);
        for (int k = 1; k <= 10; ++k) rs.setField(field(k), numnamelist[std::size_t(order[std::size_t(k)] + b)]);
    } else {
        for (int k = 1; k <= 10; ++k) rs.setField(field(k), copyRowText(b + k, false));
    }
    Report r(numberNamesLayout());
    bind(r, rs, "np", 10);
    r.setTitle(QString("COPY AND WRITE NUMBERS WITH THEIR PRONUNCIATIONS - ") +
               (tricky ? "TRICKY LIST" : "REGULAR LIST"));
    return r;
}

// ---------------------------------------------------------------- DataReport86

ReportDesign copyAndWriteLayout() {
    ReportDesign d = onePageSheet("DataReport86", "COPY AND WRITE NUMBERS", HeaderFamily::W, "COPY AND WRITE");
    d.add("Section1", {frame("Shape28", 30, 0, 10700, 12500)});
    // The rules and boxes are named after their row, column or x position, which keeps the names
    // apart on a page with well over a hundred controls.
    for (int i = 0; i < 9; ++i) d.add("Section1", {hline("rowrule" + num(i + 1), 30, kRuleTops[i], 10700, rpt::DarkGrey)});
    for (int x : {2175, 4365, 6525, 8595}) d.add("Section1", {vline("colrule" + num(x), x, 0, 12495, rpt::DarkGrey)});
    for (int x : {1095, 3270, 5475, 7590, 9670}) d.add("Section1", {vline("cellrule" + num(x), x, 0, 12495, rpt::Grey)});
    // Each of the five columns has a printed numeral on the left and an empty box for the copy on
    // the right, with a grey cellrule between them and a dark colrule between columns.
    const int numeralBoxX[5] = {120, 2310, 4480, 6645, 8695};
    const int copyBoxX[5] = {1230, 3405, 5610, 7695, 9790};
    const int boxY[10] = {210, 1380, 2580, 3780, 5010, 6390, 7695, 9075, 10395, 11655};
    const int textX[5] = {180, 2370, 4545, 6705, 8760};
    const int textY[10] = {285, 1455, 2655, 3860, 5090, 6465, 7780, 9165, 10485, 11730};
    for (int c = 1; c <= 5; ++c) {
        // Fields run down a column before they go on to the next: column 3, row 4 is l3n4 and
        // shows Field24. copyAndWriteSheet fills and binds with the same formula, so the three
        // places must agree.
        for (int r = 1; r <= 10; ++r) {
            const QString cell = num(c) + "_" + num(r);
            d.add("Section1", {
                                  frame("numbox" + cell, numeralBoxX[c - 1], boxY[r - 1], 840, 510, rpt::Grey),
                                  frame("copybox" + cell, copyBoxX[c - 1], boxY[r - 1], 795, 510, rpt::Grey),
                                  boundBox(QString("l%1n%2").arg(c).arg(r), textX[c - 1], textY[r - 1], 720, 345,
                                           arial(15.75, false), Align::Centre, (c - 1) * 10 + r, rpt::DarkGrey),
                              });
        }
    }
    finish(d);
    return d;
}

// base is the number before the first one printed: 0 gives 1 to 50 and 50 gives 51 to 100. Column
// 3, row 4 of the regular list with base 50 is 50 + 20 + 4 = 74.
Report copyAndWriteSheet(int base, bool tricky) {
    RecordSet rs;
    for (int k = 1; k <= 50; ++k) rs.appendField(field(k));
    M().orderedlist.assign(11, 0);
    for (int k = 1; k <= 10; ++k) M().orderedlist[std::size_t(k)] = k;
    rs.open();
    rs.addNew();
    for (int c = 1; c <= 5; ++c) {
        // Each column its own order: the generator takes the clock in at every
        // reseed and never starts over, so no two columns repeat each other.
        const std::vector<int> order = tricky ? shuffled(10) : std::vector<int>{};
        // The tens stay in their columns even in the tricky list, because the shuffle moves
        // numbers only within a column.
        for (int r = 1; r <= 10; ++r)
            rs.setField(field((c - 1) * 10 + r), num(base + 10 * (c - 1) + (tricky ? order[std::size_t(r)] : r)));
    }
    Report r(copyAndWriteLayout());
    // The record must be stored before it becomes the data source, as bind does elsewhere. bind
    // itself does not fit here, since these boxes are named by column and row.
    rs.update();
    r.setDataSource(rs);
    for (int c = 1; c <= 5; ++c)
        for (int row = 1; row <= 10; ++row)
            r.control("Section1", QString("l%1n%2").arg(c).arg(row)).setDataField(field((c - 1) * 10 + row));
    // Any base other than 0 is titled 51-100, while the numbers follow the base itself. A third
    // span would need its own title here.
    const QString span = base == 0 ? "1-50" : "51-100";
    r.setTitle("COPY AND WRITE " + span + " NUMBER - " + (tricky ? "TRICKY LIST" : "REGULAR LIST"));
    return r;
}

// ---------------------------------------------------------------- DataReport87

ReportDesign writeNumbersLayout() {
    ReportDesign d = onePageSheet("DataReport87", "WRITE NUMBERS", HeaderFamily::W, "WRITE NUMBERS");
    d.add("Section1", {frame("Shape28", 30, 0, 10700, 12500)});
    for (int x : {2175, 4365, 6525, 8595}) d.add("Section1", {vline("colrule" + num(x), x, 0, 12500, rpt::DarkGrey)});
    // The first eleven rules, 370 to 6240, enclose the ten writing rows of the upper block. The
    // other ten start the rows of the lower block, whose last row is closed by the bottom of the
    // outer frame at 12500.
    const int rules[] = {370,  990,  1590, 2190, 2775, 3345, 3900, 4470,  5055,  5670,  6240,
                         6610, 7245, 7845, 8415, 8970, 9525, 10110, 10725, 11325, 11910};
    for (int y : rules) d.add("Section1", {hline("rowrule" + num(y), 45, y, 10695, rpt::DarkGrey)});
    const int cellX[5] = {80, 2220, 4410, 6570, 8640};
    const int cellW[5] = {2050, 2100, 2070, 1980, 2050};
    for (int k = 1; k <= 10; ++k) {
        // Headings 1 to 5 stand over the upper block and 6 to 10 over the lower one. Heading 7
        // gets c = 1, the second column, at top 6280.
        const int c = (k - 1) % 5;
        C cell = boundBox("l1t" + num(k), cellX[c], k <= 5 ? 40 : 6280, cellW[c], 300, arial(12), Align::Centre, k,
                          rpt::White);
        // The heading text is white, so without the dark fill it would not show on the paper.
        cell.backFilled = true;
        cell.backColor = rpt::DarkGrey;
        cell.border = true;
        d.add("Section1", {cell});
    }
    finish(d);
    return d;
}

Report writeNumbersSheet(bool tricky) {
    // Takes a ten counted from 0: 3 gives "31 - 40". Inside this function it hides the runText
    // that other sheets call with a level.
    auto runText = [](int d) { return num(10 * d + 1) + " - " + num(10 * d + 10); };
    RecordSet rs;
    for (int k = 1; k <= 10; ++k) rs.appendField(field(k));
    // Stays empty for the regular list, which takes its tens from k - 1 instead.
    std::vector<int> order;
    if (tricky) {
        M().orderedlist.assign(11, 0);
        for (int k = 1; k <= 10; ++k) M().orderedlist[std::size_t(k)] = k;
        order = shuffled(10);
    }
    rs.open();
    rs.addNew();
    // The shuffle gives 1 to 10 but runText needs 0 to 9. The remainder turns 10 into 0, "1 - 10",
    // and leaves 3 as "31 - 40", so the ten headings still appear once each.
    for (int k = 1; k <= 10; ++k) rs.setField(field(k), runText(tricky ? order[std::size_t(k)] % 10 : k - 1));
    Report r(writeNumbersLayout());
    bind(r, rs, "l1t", 10);
    r.setTitle(QString("WRITE NUMBERS : 1 TO 100 - ") + (tricky ? "TRICKY LIST" : "REGULAR LIST"));
    return r;
}

// ---------------------------------------------------------------- DataReport42

ReportDesign linkNumbersLayout() {
    ReportDesign d = onePageSheet("DataReport42", "LINK NUMBERS", HeaderFamily::A, "LINK NUMBERS");
    // The places differ slightly from row to row, so they are listed rather than computed. numTop
    // serves the number and the name, pointTop both pointing hands.
    struct Row {
        int numLeft, numTop, numWidth, frameTop, pointTop, lineTop;
    } rows[10] = {{555, 1035, 810, 810, 780, 1230},     {615, 2115, 750, 1905, 1880, 2310},
                  {615, 3195, 750, 2985, 2950, 3390},   {615, 4320, 750, 4095, 4060, 4530},
                  {615, 5460, 750, 5235, 5200, 5655},   {615, 6570, 750, 6345, 6310, 6765},
                  {615, 7680, 750, 7455, 7420, 7875},   {615, 8790, 750, 8580, 8550, 9000},
                  {615, 9945, 735, 9720, 9690, 10125},  {615, 11085, 735, 10875, 10840, 11280}};
    for (int k = 1; k <= 10; ++k) {
        const Row& w = rows[k - 1];
        const int frameH = k == 2 ? 810 : 795;
        // The solution's answer line from number to name. It is hidden in the layout, so the
        // exercise needs no step to remove it; linkNumbersSolution shows it.
        C line = hline("line" + num(k), 1815, w.lineTop, k == 1 ? 3735 : 3930, rpt::DarkGrey);
        line.borderWidth = 2;
        line.visible = false;
        // Fields 1 to 10 belong to the numbers on the left and 11 to 20 to the names on the right,
        // so R3 shows Field13. The images are numbered the same way, Image3 on the left and
        // Image13 on the right.
        d.add("Section1", {
                              frame("numframe" + num(k), 525, w.frameTop, 945, frameH, rpt::Grey),
                              frame("wordframe" + num(k), 6060, w.frameTop, 4230, frameH, rpt::Grey),
                              boundBox("L" + num(k), w.numLeft, w.numTop, w.numWidth, 375, arial(12), Align::Centre, k),
                              boundBox("R" + num(k), 6210, w.numTop, k == 1 ? 3885 : 3930, 375, arial(12),
                                       Align::Left, 10 + k),
                              {.kind = ControlKind::Image, .name = "Image" + num(k), .left = 1340, .top = w.pointTop,
                               .width = 435, .height = 960, .picture = "/numbers/pointright.png",
                               .sizeMode = SizeMode::Zoom},
                              {.kind = ControlKind::Image, .name = "Image" + num(10 + k), .left = 5660,
                               .top = w.pointTop, .width = 435, .height = 960, .picture = "/numbers/pointleft.png",
                               .sizeMode = SizeMode::Zoom},
                              line,
                          });
    }
    finish(d);
    return d;
}

namespace {
QString linkTitle(int range) { return "LINK NUMBERS - " + runText(kTens, range, " TO "); }
} // namespace

Report linkNumbersExercise(int range, bool drawNew) {
    RecordSet rs = oneRecord(20);
    const int base = levelRun(kTens, range).first - 1;
    if (drawNew) {
        // sheetval keeps positions from 1 to 10 without the base, and the base is added when the
        // fields are filled: position 4 prints 24 in a run from 21. linkNumbersSolution relies on
        // the same form.
        const std::vector<int> picks = shuffled(10);
        for (int k = 1; k <= 10; ++k) M().sheetval[std::size_t(k)] = picks[std::size_t(k)];
    }
    for (int k = 1; k <= 10; ++k) rs.setField(field(k), num(M().sheetval[std::size_t(k)] + base));
    // A second shuffle, apart from the one for the numbers, so a name need not stand beside its
    // number. The texts are kept, and a call without drawNew prints the stored names again.
    if (drawNew) {
        const std::vector<int> words = shuffled(10);
        for (int k = 1; k <= 10; ++k)
            state::SheetTexts::numberName(k) = numberName(base + words[std::size_t(k)], kSpelledName);
    }
    for (int k = 1; k <= 10; ++k) rs.setField(field(10 + k), state::SheetTexts::numberName(k));
    Report r(linkNumbersLayout());
    bind(r, rs, "L", 10);
    // bind has tied only the L boxes; the names need their own pass because their fields start at
    // 11.
    for (int k = 1; k <= 10; ++k) r.control("Section1", "R" + num(k)).setDataField(field(10 + k));
    r.setTitle(linkTitle(range));
    return r;
}

Report linkNumbersSolution(int range) {
    RecordSet rs = oneRecord(20);
    const int base = levelRun(kTens, range).first - 1;
    for (int k = 1; k <= 10; ++k) {
        // The numbers keep the order of the exercise, but the name now goes into the same row as
        // its number. That is why the level lines shown below join the right pairs.
        const int m = M().sheetval[std::size_t(k)] + base;
        rs.setField(field(k), num(m));
        if (m >= 1 && m <= 100) M().numwords = numberName(m, kLinkedName); // getnumtext
        rs.setField(field(10 + k), M().numwords);
    }
    Report r(linkNumbersLayout());
    bind(r, rs, "L", 10);
    for (int k = 1; k <= 10; ++k) {
        r.control("Section1", "R" + num(k)).setDataField(field(10 + k));
        r.control("Section1", "line" + num(k)).setVisible(true);
    }
    r.applySolutionMode();
    r.setTitle(linkTitle(range));
    return r;
}

// ---------------------------------------------------------------- DataReport21

ReportDesign missingNumbersLayout() {
    ReportDesign d = onePageSheet("DataReport21", "MISSING NUMBERS", HeaderFamily::A, "MISSING NUMBERS");
    const int cellX[5] = {1290, 2880, 4470, 6060, 7650};
    const int textX[5] = {1620, 3255, 4845, 6450, 7995};
    const int smallX[5] = {1890, 3465, 5085, 6705, 8295};
    // The page has two blocks of ten numbers, each in two rows of five. One Block holds the tops
    // of its parts; the columns are shared by both.
    struct Block {
        int rule, caption, frame, cellRow1, cellRow2, text1, text2, small1, small2;
    } blocks[2] = {{810, 930, 1380, 2007, 3780, 2205, 3975, 2937, 4710},
                   {6165, 6285, 6720, 7275, 9165, 7455, 9345, 8205, 10095}};
    for (int b = 0; b < 2; ++b) {
        const Block& k = blocks[b];
        d.add("Section1", {
                              hline("rule" + num(b + 1), 390, k.rule, 9555, rpt::DarkGrey),
                              {.kind = ControlKind::Label, .name = "list" + num(b + 1), .left = 390, .top = k.caption,
                               .width = 9555, .height = 360, .font = verdana(11.25), .align = Align::Centre},
                              frame("block" + num(b + 1), 390, k.frame, 9570, 4245),
                          });
        for (int i = 1; i <= 10; ++i) {
            // Box i gives the column and the row, b the block: in the second block, i = 7 is n =
            // 17, column index 1, second row. It becomes cell17, tn17 and s17 and shows Field17.
            const int c = (i - 1) % 5;
            const bool second = i > 5;
            const int n = 10 * b + i;
            d.add("Section1", {
                                  frame("cell" + num(n), cellX[c], second ? k.cellRow2 : k.cellRow1, 1590, 930,
                                        rpt::Grey),
                                  boundBox("tn" + num(n), textX[c], second ? k.text2 : k.text1, 885, 555, verdana(18),
                                           Align::Centre, n),
                                  frame("s" + num(n), smallX[c], second ? k.small2 : k.small1, 405, 360, rpt::Grey),
                              });
        }
    }
    finish(d);
    return d;
}

namespace {
// Both ends count, so a list of ten ends nine above its start: 41 gives "41-50".
QString listSpan(int from) { return QString("%1-%2").arg(from).arg(from + 9); }

// Exercise and solution share this. The whole run is written first, and the exercise then empties
// ten of the fields.
Report missingSheet(int range, bool solution) {
    const int b = levelRun(kTwenties, range).first - 1;
    RecordSet rs = oneRecord(20);
    for (int k = 1; k <= 20; ++k) rs.setField(field(k), num(b + k));
    // sheetval holds places from 1 to 20 here, not numbers. In a run from 41, place 7 empties
    // Field7, which held 47.
    if (!solution)
        for (int k = 1; k <= 10; ++k) rs.setField(field(M().sheetval[std::size_t(k)]), QString());
    Report r(missingNumbersLayout());
    bind(r, rs, "tn", 20);
    const QString lead = solution ? "ALL THE NUMBERS IN THE SEQUENCE OF " : "WRITE MISSING NUMBERS IN THE LIST OF ";
    r.control("Section1", "list1").setCaption(lead + listSpan(b + 1));
    // The second block starts ten numbers after the first: with b = 40 the captions end in 41-50
    // and 51-60.
    r.control("Section1", "list2").setCaption(lead + listSpan(b + 11));
    if (solution) {
        r.applySolutionMode();
        // The small frames under the numbers belong to the exercise, so the solution hides them.
        for (int k = 1; k <= 20; ++k) r.control("Section1", "s" + num(k)).setVisible(false);
    }
    return r;
}
} // namespace

Report missingNumbersExercise(int range, bool drawNew) {
    if (drawNew) {
        // One shuffle of 1 to 10 gives five blanks to each block. With 3, 7, 1, 10, 5, 2, 9, 4, 8,
        // 6 the first five empty places 3, 7, 1, 10 and 5, and the rest become 12, 19, 14, 18 and
        // 16. No place can come up twice.
        const std::vector<int> p = shuffled(10);
        for (int k = 1; k <= 10; ++k) M().sheetval[std::size_t(k)] = p[std::size_t(k)] + (k > 5 ? 10 : 0);
    }
    return missingSheet(range, false);
}

// Prints the full run and does not read sheetval, so it needs no exercise before it.
Report missingNumbersSolution(int range) { return missingSheet(range, true); }

// ---------------------------------------------------------------- DataReport11

namespace {
// One writing row: the names and heights of its three lines, and the place where the solution
// prints the answer.
struct SpellRow {
    int textTop;
    const char *top, *dotted, *bottom;
    int topY, dottedY, bottomY, answerLeft, answerTop;
};
// The line names do not follow the row number, so spellNumbersSolution looks up the dotted line of
// a row here. A name changed in this table changes in the layout and the solution together.
const SpellRow kSpellRows[10] = {
    {915, "Line1", "Line4", "Line3", 882, 1197, 1497, 2400, 900},
    {1980, "Line2", "Line7", "Line5", 1977, 2292, 2592, 2385, 2010},
    {3090, "Line8", "Line10", "Line9", 3057, 3372, 3672, 2400, 3060},
    {4200, "Line11", "Line13", "Line12", 4167, 4482, 4782, 2370, 4185},
    {5280, "Line14", "Line16", "Line15", 5262, 5577, 5877, 2355, 5280},
    {6375, "Line17", "Line19", "Line18", 6372, 6687, 6987, 2355, 6390},
    {7485, "Line20", "Line22", "Line21", 7467, 7782, 8082, 2325, 7485},
    {8565, "Line23", "Line25", "Line24", 8562, 8877, 9177, 2310, 8610},
    {9630, "Line26", "Line28", "Line27", 9657, 9972, 10272, 2325, 9675},
    {10755, "Line29", "Line31", "Line30", 10752, 11067, 11367, 2325, 10770},
};
} // namespace

ReportDesign spellNumbersLayout() {
    ReportDesign d = onePageSheet("DataReport11", "WRITE NUMBERS", HeaderFamily::D, "WRITE NUMBERS 91 TO 100");
    d.add("Section1", {frame("Shape28", 30, 0, 10650, 12500)});
    for (int r = 1; r <= 10; ++r) {
        const SpellRow& w = kSpellRows[r - 1];
        // The frames are 1095 high and stand edge to edge: row 3 starts at 672 + 2190 = 2862.
        const int top = 672 + 1095 * (r - 1);
        // The label l<row> overlies the writing lines and starts hidden. Its caption is a filler
        // that the solution replaces before it shows the label.
        d.add("Section1", {
                              frame("numberbox" + num(r), 480, top, 1590, 1095, r == 5 ? kLighterGrey : rpt::Grey),
                              boundBox("Text" + num(r), 660, w.textTop, 1260, 672, verdana(20.25, false),
                                       Align::Centre, r),
                              frame("writebox" + num(r), 2070, top, 7935, 1095, rpt::Grey),
                              hline(w.top, 2310, w.topY, 7545, rpt::Grey),
                              // The middle line is dotted: a picture of dots, hidden like a line.
                              {.kind = ControlKind::Image, .name = w.dotted, .left = 2310, .top = w.dottedY - 15,
                               .width = 7545, .height = 30, .picture = "/numbers/dottedline.png",
                               .sizeMode = SizeMode::Stretch},
                              hline(w.bottom, 2310, w.bottomY, 7545, rpt::Grey),
                              {.kind = ControlKind::Label, .name = "l" + num(r), .left = w.answerLeft,
                               .top = w.answerTop, .width = 7185, .height = 585, .caption = "Examiner :",
                               .font = arial(20.25, false), .visible = false},
                          });
    }
    finish(d);
    return d;
}

namespace {
QString spellTitle(int range) { return "WRITE NUMBERS IN WORDS - " + runText(kTens, range, " To "); }
} // namespace

Report spellNumbersExercise(int range, bool drawNew) {
    // The shuffle runs even for a reprint. Its result is then dropped, and sheetval keeps the
    // earlier numbers.
    const std::vector<int> p = shuffled(10);
    RecordSet rs = oneRecord(10);
    const int base = levelRun(kTens, range).first - 1;
    // Whole numbers are stored here, with the base already added, unlike on the linking sheet.
    // Position 4 in a run from 91 is kept as 94, and the solution can spell it without knowing the
    // range.
    if (drawNew)
        for (int k = 1; k <= 10; ++k) M().sheetval[std::size_t(k)] = p[std::size_t(k)] + base;
    for (int k = 1; k <= 10; ++k) rs.setField(field(k), num(M().sheetval[std::size_t(k)]));
    Report r(spellNumbersLayout());
    bind(r, rs, "Text", 10);
    r.setTitle(spellTitle(range));
    return r;
}

Report spellNumbersSolution(int range) {
    RecordSet rs = oneRecord(10);
    Report r(spellNumbersLayout());
    // Reads the numbers left by the exercise, so the answers stand in the same rows as on the
    // child's sheet.
    for (int k = 1; k <= 10; ++k) {
        const int n = M().sheetval[std::size_t(k)];
        rs.setField(field(k), num(n));
        r.control("Section1", "l" + num(k)).setCaption(spelledName(n));
    }
    bind(r, rs, "Text", 10);
    for (int k = 1; k <= 10; ++k) {
        r.control("Section1", "l" + num(k)).setVisible(true);
        // The answer is printed across the middle of the writing lines, so the dotted one gives
        // way to it; the top and bottom lines stay.
        r.control("Section1", kSpellRows[k - 1].dotted).setVisible(false);
    }
    r.applySolutionMode();
    r.setTitle(spellTitle(range));
    return r;
}

// ---------------------------------------------------------------- DataReport10

ReportDesign arrangeNumbersLayout() {
    ReportDesign d = onePageSheet("DataReport10", "ARRANGE NUMBERS", HeaderFamily::C, "ADDITION EXERCISE");
    const int lefts[6] = {528, 2118, 3708, 5298, 6888, 8478};
    const int text1X[6] = {663, 2268, 3873, 5463, 7038, 8658};
    const int text2X[6] = {678, 2283, 3873, 5478, 7068, 8658};
    const int answerX[6] = {705, 2280, 3870, 5460, 7035, 8640};
    // Shape names by box number, 1 to 12. They do not run in order, so the two tables must keep
    // their places: box 7 has Shape8 for its number and Shape20 for its answer.
    const char* numberBoxes[12] = {"Shape6", "Shape1", "Shape2",  "Shape3",  "Shape4",  "Shape5",
                                   "Shape8", "Shape9", "Shape10", "Shape11", "Shape12", "Shape7"};
    const char* answerBoxes[12] = {"Shape15", "Shape13", "Shape16", "Shape17", "Shape18", "Shape14",
                                   "Shape20", "Shape21", "Shape22", "Shape23", "Shape24", "Shape19"};
    auto heading = [](const char* name, int top) {
        return C{.kind = ControlKind::Label, .name = name, .left = 528, .top = top, .width = 9555, .height = 360,
                 .caption = "ARRANGE NUMBERS IN SEQUENCE", .font = verdana(11.25), .align = Align::Centre};
    };
    d.add("Section1", {
                          frame("Shape28", 30, 0, 10650, 12500),
                          hline("Line3", 528, 2238, 9555, rpt::Grey),
                          heading("Label2", 2358),
                          hline("Line4", 528, 2793, 9555, rpt::Grey),
                          hline("Line1", 528, 5523, 9555, rpt::Grey),
                          heading("Label1", 5643),
                          hline("Line2", 528, 6078, 9555, rpt::Grey),
                      });
    for (int k = 1; k <= 12; ++k) {
        // Twelve boxes in two rows of six: box 8 is column index 1 in the second row. The numbers
        // fill the upper half of the page, the answers the lower half, with the same columns.
        const int c = (k - 1) % 6;
        const bool second = k > 6;
        // The caption is a filler. The label stays hidden on the exercise, and arrangeSheet gives
        // it the real number before showing it.
        C answer{.kind = ControlKind::Label, .name = "an" + num(k), .left = answerX[c], .top = second ? 8580 : 6830,
                 .width = 1260, .height = 675, .caption = "100", .font = verdana(26.25, false),
                 .align = Align::Centre, .visible = false};
        d.add("Section1", {
                              frame(numberBoxes[k - 1], lefts[c], second ? 4140 : 2940, 1590, 1200, rpt::Grey),
                              boundBox("Text" + num(k), second ? text2X[c] : text1X[c], second ? 4380 : 3240, 1260,
                                       705, verdana(24, false), Align::Centre, k),
                              frame(answerBoxes[k - 1], lefts[c], second ? 8070 : 6315, 1590, second ? 1770 : 1755,
                                    rpt::Grey),
                              answer,
                          });
    }
    finish(d);
    return d;
}

namespace {
Report arrangeSheet(int range, bool solution) {
    RecordSet rs = oneRecord(12);
    // The upper boxes come from sheetval in both cases, so the solution repeats the mixed numbers
    // of the exercise above its answers.
    for (int k = 1; k <= 12; ++k) rs.setField(field(k), num(M().sheetval[std::size_t(k)]));
    Report r(arrangeNumbersLayout());
    bind(r, rs, "Text", 12);
    const QString rangetitle = puzzleRangeText(range);
    if (solution) {
        for (int k = 1; k <= 12; ++k) {
            ReportCtl an = r.control("Section1", "an" + num(k));
            // Here puzzleNumber is asked for places 1 to 12 in turn, while the exercise asked for
            // them in shuffled order. The same twelve numbers thus appear below in sequence.
            an.setCaption(num(puzzleNumber(k, range)));
            an.setVisible(true);
        }
        r.applySolutionMode();
        r.control("Section1", "Label1").setCaption("NUMBERS IN SEQUENCE");
    }
    r.setTitle("ARRANGE NUMBERS");
    // Label2 heads the upper half with the numbers and so names the range; Label1 heads the
    // answers and changes on the solution alone.
    r.control("Section1", "Label2").setCaption("NUMBERS - " + rangetitle);
    return r;
}
} // namespace

Report arrangeNumbersExercise(int range, bool drawNew) {
    // Shuffled on a reprint too, but the order is used only when drawNew is set. sheetval then
    // receives the finished numbers, not their places.
    const std::vector<int> p = shuffled(12);
    if (drawNew)
        for (int k = 1; k <= 12; ++k) M().sheetval[std::size_t(k)] = puzzleNumber(p[std::size_t(k)], range);
    return arrangeSheet(range, false);
}

Report arrangeNumbersSolution(int range) { return arrangeSheet(range, true); }

} // namespace sb::numbers
