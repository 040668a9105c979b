/*
 * Turns drawn numbers into printable worksheets for arranging, odd/even and comparing, number
 * series, rounding, and balance additions. For each sheet a layout function places named controls,
 * and a sheet function wraps that layout in a Report, gives it a RecordSet, binds its text boxes
 * to fields and sets the title for the level. The solution flag adds the answers or uncovers them;
 * the same drawn sheet can therefore be rendered once as a question and once as its solution.
 * Layout and sheet functions meet only through control names built from a prefix and a number, so
 * a prefix or a numbering formula changed on one side must change on the other.
 */
#include "facilities/comparing/comparesheets.h"

#include "platform/random.h"
#include "platform/recordset.h"

namespace sb::comparing {

namespace {

using C = ReportControlSpec;

QString num(int n) { return QString::number(n); }
// Both the record sets and the data bindings take their names from here, which is what makes a
// text box find its value.
QString field(int k) { return "Field" + num(k); }

C frame(const QString& name, int left, int top, int width, int height, VbColor colour = rpt::Grey) {
    return {.kind = ControlKind::Shape, .name = name, .left = left, .top = top, .width = width, .height = height,
            .borderColor = colour};
}
C band(const QString& name, int left, int top, int width, int height, VbColor fill, VbColor border = rpt::Grey) {
    return {.kind = ControlKind::Shape, .name = name, .left = left, .top = top, .width = width, .height = height,
            .filled = true, .fillColor = fill, .borderColor = border};
}
// A box to tick: white, which a solution fills black.
C tickBox(const QString& name, int left, int top, int width, int height) {
    // The white is held in backColor rather than fillColor because choiceSheet blackens the chosen
    // box through setBackColor.
    return {.kind = ControlKind::Shape, .name = name, .left = left, .top = top, .width = width, .height = height,
            .backColor = rpt::White, .backFilled = true, .borderColor = rpt::Grey};
}
C textBox(const QString& name, int left, int top, int width, int height, const ReportFont& font,
          Align align = Align::Centre) {
    return {.kind = ControlKind::TextBox, .name = name, .left = left, .top = top, .width = width, .height = height,
            .font = font, .align = align};
}
C label(const QString& name, int left, int top, int width, int height, const QString& caption,
        const ReportFont& font, Align align = Align::Centre, bool visible = true) {
    return {.kind = ControlKind::Label, .name = name, .left = left, .top = top, .width = width, .height = height,
            .caption = caption, .font = font, .align = align, .visible = visible};
}

// Builds a record set with a single row, pairing field numbers and values by position, not by
// number. The fields are appended before open, and the values are set between addNew and update.
// When the lists differ in length the loop stops at the shorter one, so surplus fields stay unset
// and surplus values are dropped.
RecordSet oneRecord(const QList<int>& fieldNumbers, const QStringList& values) {
    RecordSet rs;
    for (int k : fieldNumbers) rs.appendField(field(k));
    rs.open();
    rs.addNew();
    for (int i = 0; i < fieldNumbers.size() && i < values.size(); ++i) rs.setField(field(fieldNumbers[i]), values[i]);
    rs.update();
    return rs;
}
// Both ends are included; a `from` above `to` gives an empty list.
QList<int> fieldRange(int from, int to) {
    QList<int> out;
    for (int k = from; k <= to; ++k) out.append(k);
    return out;
}
QStringList texts(const QList<int>& v) {
    QStringList out;
    for (int n : v) out.append(num(n));
    return out;
}
// Starts a design with the shared page width and a page header; the caller then adds its controls
// to Section1, whose height is `detail`. The title given here is the general one, and each sheet
// function later sets one for its level or step.
ReportDesign headed(const QString& name, const QString& caption, const QString& title, HeaderFamily family,
                    int detail) {
    ReportDesign d{.name = name, .caption = caption, .width = 10710, .section1 = detail};
    d.addPageHeader(family, {.title = title});
    return d;
}

} // namespace

// ---------------------------------------------------------------- DataReport23

ArrangeSheet newArrangeSheet(Draws& draws, int level) {
    // Elements of a braced list are evaluated from left to right, so the first section takes its
    // draws before the second. Ordinary function arguments would not promise that order, and the
    // same draws could then give the sections the other way round.
    return {level, sheetSection(draws, level), sheetSection(draws, level)};
}

QString arrangeSheetTitle(int level) { return "ARRANGE " + digitsWord(level) + " NUMBERS"; }

ReportDesign arrangeLayout() {
    ReportDesign d = headed("DataReport23", "ARRANGE NUMBERS", "ARRANGE NUMBERS", HeaderFamily::A, 12500);
    d.add("Section1", {frame("Shape111", 30, 0, 10650, 12500, rpt::DarkGrey)});
    constexpr int cellLefts[3] = {2805, 4395, 5985}, boxLefts[3] = {2955, 4575, 6150},
                  answerLefts[3] = {3060, 4650, 6240};
    // One three-by-three block of the page. `answers` decides what goes into its cells: text boxes
    // that will be bound to the dealt numbers, or empty labels that stay blank until a solution
    // writes captions into them.
    struct Grid {
        const char* cells[9];
        int tops[3];
        int heights[3];
        const char* boxes;
        int boxTops[3];
        bool answers;
    };
    // The blocks run down the page as question, answer, question, answer. The boxes "tlg" are
    // answered in "lg" (least to greatest) and "tgl" in "gl" (greatest to least), the pairs
    // arrangeSheet fills. Cell names are listed in reading order, left to right and then down.
    const Grid grids[4] = {
        {{"Shape6", "Shape1", "Shape2", "Shape8", "Shape9", "Shape10", "Shape3", "Shape4", "Shape5"},
         {120, 915, 1740}, {795, 825, 840}, "tlg", {300, 1110, 1935}, false},
        {{"Shape11", "Shape7", "Shape12", "Shape13", "Shape14", "Shape15", "Shape16", "Shape17", "Shape18"},
         {3390, 4230, 5070}, {840, 840, 840}, "lg", {3640, 4460, 5290}, true},
        {{"Shape20", "Shape19", "Shape21", "Shape22", "Shape23", "Shape24", "Shape25", "Shape26", "Shape27"},
         {6330, 7125, 7950}, {795, 825, 840}, "tgl", {6510, 7320, 8145}, false},
        {{"Shape29", "Shape28", "Shape30", "Shape31", "Shape32", "Shape33", "Shape34", "Shape35", "Shape36"},
         {9855, 10695, 11535}, {840, 840, 840}, "gl", {10090, 10950, 11760}, true},
    };
    for (const Grid& g : grids)
        for (int k = 0; k < 9; ++k) {
            // Cell k counts from 0 in reading order: k = 5 gives row 1, column 2, the right end of
            // the middle row. Its box is numbered from 1, so in the first block it becomes "tlg6".
            const int row = k / 3, col = k % 3;
            d.add("Section1", {frame(g.cells[k], cellLefts[col], g.tops[row], 1590, g.heights[row])});
            const QString name = g.boxes + num(k + 1);
            if (g.answers)
                d.add("Section1", {label(name, answerLefts[col], g.boxTops[row], 1080, 360, {}, verdana(11.25))});
            else
                d.add("Section1", {textBox(name, boxLefts[col], g.boxTops[row], 1260, 450, verdana(12))});
        }
    d.add("Section1", {
                          hline("Line1", 720, 2685, 9165, rpt::Grey),
                          label("Label1", 720, 2835, 9165, 300, "LEAST TO GREATEST NUMBERS", verdana(9.75)),
                          hline("Line2", 720, 3240, 9165, rpt::Grey),
                          hline("Line5", 720, 6120, 9165, rpt::DarkGrey),
                          hline("Line3", 720, 8970, 9165, rpt::Grey),
                          label("Label2", 720, 9120, 9165, 300, "GREATEST TO LEAST NUMBERS", verdana(9.75)),
                          hline("Line4", 720, 9630, 9165, rpt::Grey),
                      });
    d.addPublisherBand("Section3", "Shape42", "Label7");
    return d;
}

Report arrangeSheet(const ArrangeSheet& s, bool solution) {
    // Number 10 is skipped so that the second section's k-th number is simply field 10 + k. The
    // values are joined in the same order, first section then second, because oneRecord pairs by
    // position; a first section without exactly nine numbers would shift the second one into the
    // wrong fields.
    QList<int> fields = fieldRange(1, 9) + fieldRange(11, 19);
    Report r(arrangeLayout());
    r.setDataSource(oneRecord(fields, texts(s.first) + texts(s.second)));
    for (int k = 1; k <= 9; ++k) {
        r.control("Section1", "tlg" + num(k)).setDataField(field(k));
        r.control("Section1", "tgl" + num(k)).setDataField(field(10 + k));
    }
    r.setTitle(arrangeSheetTitle(s.level));
    if (solution) {
        // orderedCopy takes its list by value, so the dealt order in `s` is untouched and the
        // question boxes still show it beside the sorted answers.
        const QList<int> up = orderedCopy(s.first, true), down = orderedCopy(s.second, false);
        for (int k = 1; k <= 9; ++k) {
            r.control("Section1", "lg" + num(k)).setCaption(num(up.value(k - 1)));
            r.control("Section1", "gl" + num(k)).setCaption(num(down.value(k - 1)));
        }
        r.applySolutionMode();
    }
    return r;
}

// ---------------------------------------------------------------- DataReport26, DataReport27

namespace {

// Where a cell's parts stand, from the cell's own corner.
struct ChoiceDesign {
    const char* name;
    const char* title;
    HeaderFamily family;
    // The column lefts and row tops are page positions; the box offsets further down are added to
    // a cell's left edge and to the top of its band.
    int cellLefts[5];
    int rowTops[4];
    int cellWidth, cellHeight;
    int choices;
    // A sheet with two choices leaves the third caption empty; the loops stop at `choices` and do
    // not reach it.
    const char* captions[3];
    int bandHeight;
    bool oneBand; // odd/even: both boxes in one band; compare: a band per choice
    // boxStep is the sideways distance between boxes that share one band. With a band per choice
    // the boxes go down by bandHeight instead.
    int boxLeft, boxTop, boxWidth, boxHeight, boxStep;
    // Measured from the cell's top, this is the foot of its bands: 645 + 510 = 1155 for odd/even,
    // and 645 + 3 * 435 = 1950 for comparing. A change to a cell or band height has to be carried
    // over here.
    int shpTop;
};

const ChoiceDesign kOddEven{"DataReport26", "ODD / EVEN NUMBERS", HeaderFamily::Single26,
                            {285, 2325, 4365, 6420, 8445}, {660, 3660, 6645, 9870}, 1800, 645, 2,
                            {"ODD", "EVEN", ""}, 510, true, 90, 120, 195, 225, 810, 1155};
const ChoiceDesign kCompare{"DataReport27", "COMPARE NUMBERS", HeaderFamily::Single27,
                            {300, 2385, 4485, 6615, 8790}, {120, 3330, 6630, 9945}, 1590, 645, 3,
                            {"LESS", "GREATER", "EQUAL"}, 435, false, 105, 90, 240, 255, 435, 1950};

const ChoiceDesign& design(ChoiceKind k) { return k == ChoiceKind::OddEven ? kOddEven : kCompare; }

// The grey boxes of the twenty cells, in the order of the cells.
const char* const kCellNames[20] = {"Shape6",  "Shape1",  "Shape2",  "Shape3",  "Shape4",  "Shape8",  "Shape9",
                                    "Shape10", "Shape11", "Shape12", "Shape14", "Shape13", "Shape15", "Shape16",
                                    "Shape17", "Shape18", "Shape19", "Shape20", "Shape21", "Shape22"};
constexpr int kColumnOrder[5] = {1, 0, 2, 3, 4}; // band names run 42, 41, 43, 44, 45 across a row

// The caption labels of the comparing sheet: LESS, GREATER, EQUAL of each pair.
int compareCaptionNumber(int pair, int choice) {
    const int row = (pair - 1) / 5, col = (pair - 1) % 5;
    // The EQUAL labels take 45 to 64, one per pair, and stop just before the "?" labels, which
    // choiceLayout numbers from 65.
    if (choice == 2) return 45 + 5 * row + col;
    static constexpr int kRow1[2][5] = {{1, 3, 5, 10, 12}, {2, 4, 7, 11, 13}};
    if (row == 0) return kRow1[choice][col];
    // From the second row on, LESS and GREATER alternate along the row, ten numbers to a row,
    // filling 15 to 44. Pair 8 is row 1, column 2, so its GREATER label is 15 + 0 + 4 + 1 = 20.
    // The first row follows no such rule and is read from the table.
    return 15 + 10 * (row - 1) + 2 * col + choice;
}
// The caption labels of the odd/even sheet, two to a cell.
int oddEvenCaptionNumber(int cell, int choice) {
    static constexpr int kFirst[10] = {1, 2, 3, 4, 5, 7, 10, 11, 12, 13};
    // i counts the captions from 0 across the sheet. Cells 1 to 5 read the table; after that the
    // numbers run on from 15, so EVEN in cell 6 has i = 11 and becomes Label16. Number 14 is
    // passed over, as the publisher band uses Label14.
    const int i = 2 * (cell - 1) + choice;
    return i < 10 ? kFirst[i] : 15 + (i - 10);
}

} // namespace

ChoiceSheet newChoiceSheet(Draws& draws, ChoiceKind kind, int level) {
    ChoiceSheet s;
    s.level = level;
    if (kind == ChoiceKind::OddEven) {
        s.numbers = drawOddEven(draws, level, 20);
    } else {
        // The first twenty numbers are the left sides and the next twenty the right sides, so pair
        // k is made of entries k - 1 and 19 + k. choiceSheet relies on this split both for its
        // bindings and for its answers.
        for (int k = 0; k < 40; ++k) s.numbers.append(drawCompareNumber(draws, level));
    }
    return s;
}

QString choiceSheetTitle(ChoiceKind kind, int level) {
    if (kind == ChoiceKind::OddEven) return digitsWord(level) + " ODD/EVEN NUMBERS";
    return "COMPARE " + digitsWord(level) + " NUMBERS";
}

// Lays out both kinds of sheet from one ChoiceDesign, cell by cell: the number box or pair, the
// grey bands under it, the tick boxes with their captions, and a frame below the bands.
ReportDesign choiceLayout(ChoiceKind kind) {
    const ChoiceDesign& v = design(kind);
    ReportDesign d = headed(v.name, v.title, v.title, v.family, 12500);
    d.add("Section1", {frame(kind == ChoiceKind::OddEven ? "Shape49" : "Shape164", 30, 0, 10650, 12500,
                             rpt::DarkGrey)});
    for (int k = 1; k <= 20; ++k) {
        const int row = (k - 1) / 5, col = (k - 1) % 5;
        // The last odd/even row stands 15 further right than the other three; everything in the
        // cell is placed from `left`, so the whole cell moves together.
        const int left = v.cellLefts[col] + (kind == ChoiceKind::OddEven && row == 3 ? 15 : 0);
        const int top = v.rowTops[row];
        d.add("Section1", {frame(kCellNames[k - 1], left, top, v.cellWidth, v.cellHeight,
                                 row == 3 && kind == ChoiceKind::Compare ? rpt::LightGrey : rpt::Grey)});
        if (kind == ChoiceKind::OddEven) {
            d.add("Section1", {textBox("tn" + num(k), left + 270, top + 150, 1230, 360, verdana(11.25))});
        } else {
            d.add("Section1", {textBox("ln" + num(k), left + 90, top + 150, 570, 345, verdana(9)),
                               label("Label" + num(64 + k), left + 675, top + 165, 240, 240, "?", arial(9)),
                               textBox("rn" + num(k), left + 945, top + 150, 570, 345, verdana(9))});
        }
        const int bandTop = top + v.cellHeight;
        const int bands = v.oneBand ? 1 : v.choices;
        for (int b = 0; b < bands; ++b) {
            // Each row adds 10 to the band numbers, and kColumnOrder swaps the first two columns:
            // with base 42, columns 0 to 4 give 42, 41, 43, 44, 45. On the comparing sheet the
            // second and third bands of a cell start from 47 and 122.
            const int base = (kind == ChoiceKind::OddEven ? 42 : b == 0 ? 42 : b == 1 ? 47 : 122) + 10 * row;
            d.add("Section1", {band("Shape" + num(base + kColumnOrder[col] - 1), left, bandTop + b * v.bandHeight,
                                    v.cellWidth, v.bandHeight, rpt::LightGrey)});
        }
        for (int c = 0; c < v.choices; ++c) {
            const int bx = left + v.boxLeft + (v.oneBand ? c * v.boxStep : 0);
            const int by = bandTop + v.boxTop + (v.oneBand ? 0 : c * v.bandHeight);
            // Tick boxes are numbered straight through the cells: on the comparing sheet the
            // GREATER box of pair 7 is 3 * 6 + 1 + 1 = 20. choiceSheet works back to the same
            // number when it marks the answer, so the two formulas must agree.
            const int boxNo = v.choices * (k - 1) + c + 1;
            const int captionNo =
                kind == ChoiceKind::OddEven ? oddEvenCaptionNumber(k, c) : compareCaptionNumber(k, c);
            d.add("Section1", {tickBox("s" + num(boxNo), bx, by, v.boxWidth, v.boxHeight),
                               label("Label" + num(captionNo), bx + v.boxWidth + 60, by, 975, 240, v.captions[c],
                                     arial(8.25), Align::Left)});
        }
        d.add("Section1", {frame("shp" + num(k), left + (v.cellWidth - 405) / 2,
                                 v.oneBand ? bandTop + v.bandHeight : top + v.shpTop, 405, 360)});
    }
    d.addPublisherBand("Section3", "Shape46", "Label14");
    return d;
}

Report choiceSheet(ChoiceKind kind, const ChoiceSheet& s, bool solution) {
    const bool pairs = kind == ChoiceKind::Compare;
    const int count = pairs ? 40 : 20;
    Report r(choiceLayout(kind));
    r.setDataSource(oneRecord(fieldRange(1, count), texts(s.numbers)));
    for (int k = 1; k <= 20; ++k) {
        if (pairs) {
            r.control("Section1", "ln" + num(k)).setDataField(field(k));
            r.control("Section1", "rn" + num(k)).setDataField(field(20 + k));
        } else {
            r.control("Section1", "tn" + num(k)).setDataField(field(k));
        }
    }
    r.setTitle(choiceSheetTitle(kind, s.level));
    if (solution) {
        for (int k = 1; k <= 20; ++k) {
            const int n = s.numbers.value(k - 1);
            // Compare boxes run LESS, GREATER, EQUAL.
            int box;
            if (pairs) {
                const int right = s.numbers.value(19 + k);
                // 3 * k is the EQUAL box, the last of pair k, and the answer is counted back from
                // it. For pair 1 with 12 and 30 the left is smaller, so 3 - 2 = 1, the LESS box.
                box = 3 * k - (n < right ? 2 : n > right ? 1 : 0);
            } else {
                // 2 * k is the EVEN box of cell k and the one before it is ODD: an odd number in
                // cell 4 marks box 7, an even one box 8.
                box = 2 * k - (isOdd(n) ? 1 : 0);
            }
            ReportCtl c = r.control("Section1", "s" + num(box));
            c.setBackColor(rpt::Black);
            c.setBorderColor(rpt::Black);
            r.control("Section1", "shp" + num(k)).setVisible(false);
        }
        r.applySolutionMode();
    }
    return r;
}

// ---------------------------------------------------------------- DataReport28

QString seriesField(int row, int term) { return field(10 * (row - 1) + term); }

ReportDesign seriesLayout() {
    ReportDesign d = headed("DataReport28", "COMPLETE NUMBER SEQUENCES", "COMPLETE NUMBER SEQUENCES", HeaderFamily::A, 12500);
    d.add("Section1", {frame("Shape104", 30, 0, 10650, 12500, rpt::DarkGrey)});
    constexpr int rowTops[10] = {780, 1920, 3045, 4185, 5310, 6450, 7590, 8715, 9855, 10980};
    constexpr int termTops[10] = {900, 2025, 3150, 4290, 5415, 6555, 7680, 8820, 9975, 11100};
    constexpr int boxTops[10] = {1020, 2145, 3270, 4395, 5520, 6660, 7800, 8910, 10080, 11220};
    constexpr int barTops[10] = {1110, 2250, 3360, 4485, 5640, 6735, 7890, 9030, 10140, 11295};
    constexpr int termLefts[8] = {1620, 2475, 3315, 4170, 5040, 5880, 6750, 7590};
    constexpr int boxLefts[8] = {1710, 2565, 3405, 4260, 5130, 5970, 6825, 7680};
    int shape = 19;
    for (int r = 1; r <= 10; ++r) {
        d.add("Section1", {frame(r == 1 ? "Shape47" : "Shape" + num(r - 1), 1500, rowTops[r - 1], 7035, 735)});
        for (int c = 1; c <= 8; ++c) {
            const bool wide = c == 3 || c == 4 || c == 6 || c == 8;
            const bool tall = r == 2 || r == 3 || r == 7 || r == 10;
            d.add("Section1", {frame("Shape" + num(shape++), termLefts[c - 1], termTops[r - 1], wide ? 780 : 765,
                                     tall ? 510 : 495, rpt::DarkGrey),
                               textBox("txtseries" + num(r) + num(c), boxLefts[c - 1], boxTops[r - 1], 600, 270,
                                       verdana(11.25))});
        }
        // The thin bar starts where the row's frame ends (1500 + 7035 = 8535) and runs to the
        // block at 8955. Row r owns "s" numbers 2r - 1 and 2r, giving the twenty shapes a solution
        // hides.
        d.add("Section1", {band("s" + num(2 * r - 1), 8535, barTops[r - 1], 420, 105, rpt::LightGrey),
                           band("s" + num(2 * r), 8955, rowTops[r - 1], 585, 735, rpt::LightGrey)});
    }
    d.addPublisherBand("Section3", "Shape101", "Label7");
    return d;
}

Report seriesSheet(const SeriesSheet& s, bool solution) {
    QList<int> fields;
    QStringList values;
    for (int r = 1; r <= 10; ++r) {
        QStringList row;
        for (int c = 1; c <= 8; ++c) {
            fields.append(10 * (r - 1) + c);
            row.append(num(s.terms[std::size_t(r - 1)][std::size_t(c - 1)]));
        }
        if (!solution) {
            Random::reseedFromClock();
            // The three draws may hit the same term, so a row loses one to three terms. The first
            // two stay visible, which leaves the step readable. The blanks are made in the local
            // copy and are not stored in `s`, so printing the same sheet again can empty other
            // terms, while the solution still has the full series.
            for (int i = 0; i < 3; ++i) row[Random::below(6) + 2].clear(); // terms 3 to 8
        }
        // Rows are appended in the same order as their field numbers, and a cleared term still
        // keeps its place as an empty string; removing it instead would shift later values into
        // the wrong fields.
        values += row;
    }
    Report r(seriesLayout());
    r.setDataSource(oneRecord(fields, values));
    for (int row = 1; row <= 10; ++row)
        for (int c = 1; c <= 8; ++c)
            r.control("Section1", "txtseries" + num(row) + num(c)).setDataField(seriesField(row, c));
    r.setTitle(seriesSheetTitle(s.level));
    if (solution) {
        r.applySolutionMode();
        for (int k = 1; k <= 20; ++k) r.control("Section1", "s" + num(k)).setVisible(false);
    }
    return r;
}

// ---------------------------------------------------------------- DataReport5

RoundSheet newRoundSheet(Draws& draws, int level, int step) {
    RoundSheet s{level, step, {}};
    // Declared outside the loop so that one object serves all fifteen draws. It receives the draw
    // as a function, which lets it call for a number itself.
    DistinctDraws<int> fresh;
    for (int k = 0; k < 15; ++k) s.numbers.append(fresh.next([&] { return drawInLevel(draws, roundLevel(level)); }));
    return s;
}

// The detail section is a single strip holding three problems side by side, not the whole page.
// roundSheet supplies five records, and the strip is repeated for each to give fifteen problems.
ReportDesign roundLayout() {
    constexpr int kBand = 2468;
    ReportDesign d = headed("DataReport5", "ROUND NUMBERS", "FIND THE NEAREST THOUSAND AND ROUND NUMBERS",
                            HeaderFamily::A, kBand);
    d.add("Section1", {band("Shape4", 30, 0, 10650, 375, rpt::SystemMenu, rpt::DarkGrey),
                       frame("Shape1", 30, 0, 10650, kBand, rpt::DarkGrey), vline("Line7", 3330, 0, kBand, rpt::Grey),
                       vline("Line12", 6960, 0, kBand, rpt::Grey)});
    // Horizontal positions for one problem, measured from the page and not from its column. The
    // left marker falls between the low and middle ticks, the right one between the middle and
    // high ticks.
    struct Column {
        int number, low, mid, high, line, ticks[3], lmark, rmark, box, ans;
        const char* boxName;
        const char* lineNames[4];
    };
    const Column cols[3] = {
        {1140, 330, 1455, 2625, 645, {645, 1770, 2925}, 1065, 2265, 1245, 1320, "Shape2", {"Line1", "Line2", "Line3", "Line4"}},
        {4575, 3840, 4965, 6135, 4080, {4080, 5205, 6360}, 4515, 5715, 4680, 4770, "Shape5", {"Line5", "Line9", "Line10", "Line11"}},
        {8205, 7440, 8565, 9735, 7710, {7710, 8835, 9990}, 8160, 9360, 8310, 8400, "Shape3", {"Line8", "Line13", "Line14", "Line15"}},
    };
    const ReportFont small{"Verdana", 9, false};
    for (int i = 0; i < 3; ++i) {
        const Column& c = cols[i];
        const QString n = num(i + 1);
        d.add("Section1", {
                              textBox("Text" + n, c.number, 60, 1125, 270, verdana(11.25)),
                              textBox("tl" + n, c.low, 855, 555, 270, small),
                              textBox("tc" + n, c.mid, 855, 555, 270, small),
                              textBox("tr" + n, c.high, 855, 555, 270, small),
                              hline(c.lineNames[0], c.line, 1320, 2295),
                              vline(c.lineNames[1], c.ticks[0], 1140, 195),
                              vline(c.lineNames[2], c.ticks[1], 1140, 195),
                              vline(c.lineNames[3], c.ticks[2], 1140, 195),
                              // The side marker: a filled disc in the program's own font.
                              textBox("lshp" + num(2 * i + 1), c.lmark, 1185, 210, 270, {"DejaVu Sans", 9, false}),
                              textBox("lshp" + num(2 * i + 2), c.rmark, 1185, 210, 270, {"DejaVu Sans", 9, false}),
                              frame(c.boxName, c.box, 1815, 990, 360),
                              textBox("lans" + n, c.ans, 1850, 855, 270, verdana(11.25)),
                          });
    }
    d.addPublisherBand("Section3", "Shape42", "Label7");
    d.section3 = 530;
    return d;
}

Report roundSheet(const RoundSheet& s, bool solution) {
    RecordSet rs;
    // Fields 1 to 3 are the numbers; 4 to 12 the low, middle and high labels, three per column; 13
    // to 18 the left and right markers, two per column; 19 to 21 the rounded answers. The bindings
    // below follow the same plan, with i counted from 1 instead of 0.
    for (int k = 1; k <= 21; ++k) rs.appendField(field(k));
    rs.open();
    for (int row = 0; row < 5; ++row) {
        rs.addNew();
        for (int i = 0; i < 3; ++i) {
            const int n = s.numbers.value(3 * row + i);
            rs.setField(field(1 + i), num(n));
            // A question sheet leaves fields 4 to 21 unset, although their text boxes are bound in
            // either case.
            if (!solution) continue;
            const NumberLine l = numberLine(n, s.step);
            rs.setField(field(4 + 3 * i), num(l.lower));
            rs.setField(field(5 + 3 * i), num(l.mid));
            rs.setField(field(6 + 3 * i), num(l.upper));
            // The disc goes on the side the number moves to. To the nearest 10, 43 becomes 40 and
            // marks the left half of the line; 47 becomes 50 and marks the right, as does the
            // halfway 45. The other marker is written as an empty string.
            const bool down = l.rounded < n;
            rs.setField(field(13 + 2 * i), down ? QStringLiteral("\u25CF") : QString());
            rs.setField(field(14 + 2 * i), down ? QString() : QStringLiteral("\u25CF"));
            rs.setField(field(19 + i), num(l.rounded));
        }
        rs.update();
    }
    Report r(roundLayout());
    r.setDataSource(rs);
    for (int i = 1; i <= 3; ++i) {
        r.control("Section1", "Text" + num(i)).setDataField(field(i));
        r.control("Section1", "tl" + num(i)).setDataField(field(3 * i + 1));
        r.control("Section1", "tc" + num(i)).setDataField(field(3 * i + 2));
        r.control("Section1", "tr" + num(i)).setDataField(field(3 * i + 3));
        r.control("Section1", "lans" + num(i)).setDataField(field(18 + i));
    }
    for (int k = 1; k <= 6; ++k) r.control("Section1", "lshp" + num(k)).setDataField(field(12 + k));
    r.setTitle(roundSheetTitle(s.step));
    if (solution) r.applySolutionMode();
    return r;
}

// ---------------------------------------------------------------- DataReport51, DataReport67

ReportDesign balanceLayout(int kind) {
    // Kind 2 asks for the addition that makes a given total; any other kind asks for the total of
    // a given addition. balanceSheet makes the same test, and the two must match because the "a"
    // and "ls" boxes differ in size between the layouts.
    const bool total = kind != 2;
    ReportDesign d = headed(total ? "DataReport51" : "DataReport67",
                            total ? "ADD NUMBERS AND FIND THE TOTAL" : "ADD NUMBERS TO MAKE THE TOTAL",
                            "ADD NUMBERS AND FIND ANSWER", HeaderFamily::A, 12485);
    d.section3 = 390;
    d.add("Section1", {frame("Shape111", 30, 0, 10650, 12485, rpt::DarkGrey)});
    // The columns join edge to edge: 675 + 6630 = 7305, then 7965, then 9300, where Shape1 begins.
    // In the other layout one wide frame covers 675 to 9300 and the "=" column is drawn inside it.
    if (total)
        d.add("Section1", {frame("Shape6", 675, 645, 6630, 11175), frame("Shape24", 7305, 645, 660, 11175),
                           frame("Shape23", 7965, 645, 1335, 11175)});
    else
        d.add("Section1", {frame("Shape6", 675, 645, 8625, 11175), frame("Shape24", 1635, 645, 660, 11175)});
    d.add("Section1", {frame("Shape1", 9300, 645, 660, 11175)});
    constexpr int lineTops[14] = {1365, 2040, 2760, 3495, 4260, 5010, 5745, 6510, 7305, 8040, 8805, 9555, 10305, 11070};
    constexpr int rowTops[15] = {840, 1575, 2265, 3000, 3765, 4515, 5250, 6000, 6795, 7560, 8280, 9060, 9810, 10545, 11280};
    const char* const answerBoxes[15] = {"Shape5",  "Shape7",  "Shape8",  "Shape9",  "Shape10",
                                         "Shape11", "Shape12", "Shape13", "Shape14", "Shape15",
                                         "Shape25", "Shape26", "Shape27", "Shape28", "Shape29"};
    for (int i = 0; i < 14; ++i) d.add("Section1", {hline("Line" + num(i + 1), 675, lineTops[i], 9285, rpt::Grey)});
    for (int k = 1; k <= 15; ++k) {
        const int top = rowTops[k - 1];
        // The "=" labels run 1 to 5 and then 8 to 17, leaving out 6 and 7; Label7 is the publisher
        // band's.
        const QString eq = "Label" + num(k <= 5 ? k : k + 2);
        if (total)
            d.add("Section1", {textBox("a" + num(k), 825, top, 6285, 285, verdana(12), Align::Left),
                               label(eq, 7380, top - 15, 495, 315, "=", verdana(11.25)),
                               frame(answerBoxes[k - 1], 8130, top - 15, 1005, 315),
                               label("ls" + num(k), 8140, top, 945, 240, {}, verdana(9.75))});
        else
            d.add("Section1", {textBox("a" + num(k), 825, top, 660, 285, verdana(11.25)),
                               label(eq, 1710, top - 15, 495, 315, "=", verdana(11.25)),
                               label("ls" + num(k), 2400, top, 6735, 315, {}, verdana(11.25))});
        d.add("Section1", {band("shp" + num(k), 9450, top - 15, 360, 315, rpt::LightGrey)});
    }
    d.addPublisherBand("Section3", "Shape112", "Label7");
    return d;
}

Report balanceSheet(int kind, const BalanceSheet& s, bool solution) {
    const bool total = kind != 2;
    QStringList values;
    // The "a" box shows what the child is given and the "ls" label what is to be found, so the
    // solution below picks the opposite half of each problem. For "4 + 2 + 5 + 1", one kind prints
    // the addition and answers 12, and the other prints 12 and answers with the addition.
    for (const BalanceProblem& p : s.problems) values.append(total ? p.addition : num(p.total));
    Report r(balanceLayout(kind));
    r.setDataSource(oneRecord(fieldRange(1, 15), values));
    for (int k = 1; k <= 15; ++k) r.control("Section1", "a" + num(k)).setDataField(field(k));
    r.setTitle(balanceSheetTitle(total ? 1 : 2, s.level));
    if (solution) {
        // The index into `problems` is not range-checked, so the loop also stops at the list's
        // end; with fewer than fifteen problems the remaining rows have no answer.
        for (int k = 1; k <= 15 && k <= s.problems.size(); ++k) {
            const BalanceProblem& p = s.problems[k - 1];
            r.control("Section1", "ls" + num(k)).setCaption(total ? num(p.total) : p.addition);
        }
        for (int k = 1; k <= 15; ++k) r.control("Section1", "shp" + num(k)).setVisible(false);
        r.control("Section1", "Shape1").setVisible(false);
        // With Shape1 and its grey boxes hidden, the row lines are cut from 9285 to 8620 so that
        // they end at 9295, by the table's new right edge at 9300, and do not run on into the
        // empty column.
        for (int k = 1; k <= 14; ++k) r.control("Section1", "Line" + num(k)).setWidth(8620);
        r.applySolutionMode();
    }
    return r;
}

} // namespace sb::comparing
