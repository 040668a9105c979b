/*
 * Builds the printed count, collect and shopping sheets, each as a blank exercise or as its
 * solution. A layout function places named controls at fixed positions; its partner wraps that
 * design in a Report, binds a single record to it, sets the title and, for a solution, writes the
 * answers into the controls. The two halves meet only through control names and Field numbers put
 * together from strings, so a name changed in one must be changed in the other. Amounts and words
 * come from the money arithmetic, and the problems, quantities and prices are handed in by the
 * caller.
 */
#include "facilities/money/moneysheets.h"

#include "platform/recordset.h"
#include "shell/levelwords.h"

#include <QFontMetricsF>

#include <cmath>

namespace sb::money {

namespace {

using C = ReportControlSpec;

C frame(const QString& name, int left, int top, int width, int height, VbColor colour = rpt::Grey) {
    return {.kind = ControlKind::Shape, .name = name, .left = left, .top = top, .width = width, .height = height,
            .borderColor = colour};
}
// Labels carry fixed text or wait for a caption from the filling function, whereas the text boxes
// made by field take theirs from the record through dataField.
C label(const QString& name, int left, int top, int width, int height, const QString& caption = {},
        Align align = Align::Centre, ReportFont font = verdana(9)) {
    return {.kind = ControlKind::Label, .name = name, .left = left, .top = top, .width = width, .height = height,
            .caption = caption, .font = font, .align = align};
}
C field(const QString& name, int left, int top, int width, int height, const QString& dataField,
        Align align = Align::Centre) {
    return {.kind = ControlKind::TextBox, .name = name, .left = left, .top = top, .width = width, .height = height,
            .font = verdana(9), .align = align, .dataField = dataField};
}
// Filled white, unlike frame, so that the box shows as blank paper on the light grey strip of the
// shopping sheet.
C markBox(const QString& name, int left, int top, int width = 360, int height = 375) {
    return {.kind = ControlKind::Shape, .name = name, .left = left, .top = top, .width = width, .height = height,
            .backFilled = true, .filled = true, .fillColor = rpt::White, .borderColor = rpt::Grey};
}
QString num(int n) { return QString::number(n); }

// Makes the data source of a sheet: one record with Field1 to Field<fields>, value being asked for
// each number counted from 1. The fields are declared before open and filled between addNew and
// update. The names must match the dataField of the layout's text boxes.
RecordSet oneRecord(int fields, const std::function<QString(int)>& value) {
    RecordSet rs;
    for (int k = 1; k <= fields; ++k) rs.appendField("Field" + num(k));
    rs.open();
    rs.addNew();
    for (int k = 1; k <= fields; ++k) rs.setField("Field" + num(k), value(k));
    rs.update();
    return rs;
}

} // namespace


// ---------------------------------------------------------------------------

// The total in words of a dozen notes runs past one line: it wraps between words.
C lblamt() {
    C c = label("lblamt", 3015, 10500, 6420, 570, {}, Align::Left, verdana(9.75));
    c.wordWrap = c.wrapAtBlanks = true;
    return c;
}

// The answer holds only if the font and width given here are those of the label that will print
// the text; for lblamt these are verdana(9.75) and 6420.
bool fitsOneLine(const QString& text, const ReportFont& f, int widthTwips) {
    return printedWidth(text, f) <= widthTwips;
}

ReportDesign countSheetLayout() {
    ReportDesign d{.name = "DataReport32", .caption = "COUNT MONEY", .section1 = 11160};
    d.addPageHeader(HeaderFamily::A, {.title = "COUNT MONEY EXERCISE"});
    d.add("Section1", {frame("Shape1", 30, 0, 10650, 11160, rpt::DarkGrey),
                       frame("Shape2", 1275, 1700, 8310, 8550)});
    // Twelve pictures in three columns and four rows, filled row by row: Image5 has k = 4, so it
    // takes column 1 and row 1, at 4155 and 3951.
    const int lefts[3] = {1500, 4155, 6855}, tops[4] = {1866, 3951, 6051, 8166};
    for (int k = 0; k < 12; ++k)
        d.add("Section1", {{.kind = ControlKind::Image, .name = "Image" + num(k + 1), .left = lefts[k % 3],
                            .top = tops[k / 3], .width = 2500, .height = 1935, .sizeMode = SizeMode::Zoom}});
    d.add("Section1", {label("Label1", 1410, 10521, 1500, 285, "Total Amount", Align::Left, verdana(9.75)),
                       lblamt(),
                       hline("Line1", 3015, 10800, 6420)});
    d.addPublisherBand();
    return d;
}

Report countSheet(const QStringList& pictures, int level, std::optional<double> solutionTotal) {
    Report r(countSheetLayout());
    // value(3) gives an empty string when there are fewer than four pictures, where indexing would
    // be out of range.
    r.setDataSource(oneRecord(1, [&](int) { return pictures.value(3); }));
    // Pictures past the twelfth are left off, and with fewer the remaining images get none.
    for (int k = 0; k < pictures.size() && k < 12; ++k) r.control("Section1", "Image" + num(k + 1)).setPicture(pictures[k]);
    r.setTitle("COUNT MONEY EXERCISE : " + levelWord(level));
    // It is the presence of a total that makes the solution, not its size: a total of 0 still
    // prints in figures and words.
    if (solutionTotal) {
        const QString words = amountInFiguresAndWords(*solutionTotal);
        r.control("Section1", "lblamt").setCaption(words);
        // Words that take a second line get their writing line under both.
        if (!fitsOneLine(words, verdana(9.75), 6420)) r.control("Section1", "Line1").setTop(11085);
        r.applySolutionMode();
    }
    return r;
}

// ---------------------------------------------------------------------------

namespace {
// The columns are 1140 to 1160 apart, not evenly, so their places are looked up instead of
// calculated. The value and unit labels start a little inside the 1020 wide boxes, which leaves
// them roughly centred; moving a column means changing all three tables.
constexpr int kSlotBoxLefts[8] = {810, 1950, 3110, 4250, 5400, 6550, 7710, 8850};
constexpr int kValueLefts[8] = {900, 2040, 3195, 4335, 5475, 6640, 7800, 8940};
constexpr int kUnitLefts[8] = {860, 2000, 3150, 4290, 5445, 6600, 7760, 8900};
// value box, value label, unit box, unit label tops by block and row.
constexpr int kSlotTops[3][3][4] = {
    {{1110, 1245, 1650, 1725}, {2160, 2295, 2700, 2775}, {3195, 3330, 3735, 3810}},
    {{4920, 5040, 5460, 5535}, {5970, 6100, 6510, 6600}, {7005, 7125, 7545, 7635}},
    {{8745, 8870, 9285, 9375}, {9780, 9910, 10320, 10425}, {10830, 10960, 11370, 11460}},
};
} // namespace

ReportDesign collectSheetLayout() {
    ReportDesign d{.name = "DataReport68", .caption = "COLLECT MONEY", .section1 = 12485};
    // This title stands only until collectSheet sets the one for the chosen level.
    d.addPageHeader(HeaderFamily::A, {.title = "COLLECT MONEY EXERCISE - EASY"});
    d.add("Section1", {frame("Shape1", 30, 0, 10650, 12485, rpt::DarkGrey), frame("Shape2", 690, 435, 9315, 11445)});
    // Each rule is named after its own top, so moving one renames it and two at the same height
    // would share a name.
    for (int top : {975, 4260, 4800, 8040, 8610}) d.add("Section1", {hline("Line" + num(top), 710, top, 9300, rpt::Grey)});
    // The three problems are not spaced evenly down the page, so each has its own positions for
    // the amount, the mark box and the rule beside it.
    const int amountLefts[3] = {4560, 4545, 4545}, amountTops[3] = {555, 4380, 8190}, amountWidths[3] = {1530, 1530, 1500};
    const int markLefts[3] = {9495, 9480, 9480}, markTops[3] = {540, 4380, 8175};
    const int ruleLefts[3] = {9360, 9345, 9345}, ruleTops[3] = {430, 4260, 8055};
    for (int k = 0; k < 3; ++k) {
        const QString b = num(k + 1);
        d.add("Section1", {field("a" + b, amountLefts[k], amountTops[k], amountWidths[k], 285, "Field" + b),
                           markBox("shp" + b, markLefts[k], markTops[k], 360, 315),
                           vline("ln" + b, ruleLefts[k], ruleTops[k], 555, rpt::Grey)});
        for (int j = 1; j <= kSheetSlots; ++j) {
            // Slots run along the rows, eight to a row. Slot 10 of problem 2 has row 1 and column
            // 1, so its frame bm2_10 lies at 1950, 5970 and its value label l2m10 at 2040, 6100.
            // The position tables hold exactly three rows of eight; a larger kSheetSlots would
            // read past them.
            const int row = (j - 1) / 8, col = (j - 1) % 8;
            const int* t = kSlotTops[k][row];
            const QString s = num(j);
            d.add("Section1", {frame("bm" + b + "_" + s, kSlotBoxLefts[col], t[0], 1020, 555),
                               frame("bc" + b + "_" + s, kSlotBoxLefts[col], t[2], 1020, 375),
                               label("l" + b + "m" + s, kValueLefts[col], t[1], 840, 330, {}, Align::Centre, verdana(10)),
                               label("l" + b + "c" + s, kUnitLefts[col], t[3], 930, 225, {}, Align::Centre,
                                     verdana(7))});
        }
    }
    d.addPublisherBand();
    return d;
}

Report collectSheet(const std::array<CoinList, 3>& problems, int level, bool solution) {
    Report r(collectSheetLayout());
    // Field1 to Field3 are the amounts of the three problems, printed on the exercise and the
    // solution alike.
    r.setDataSource(oneRecord(3, [&](int k) { return "$ " + problems[std::size_t(k - 1)].amount(); }));
    r.setTitle("COLLECT MONEY EXERCISE : " + levelWord(level));
    if (solution) {
        for (int k = 0; k < 3; ++k) {
            const QString b = num(k + 1);
            const auto& entries = problems[std::size_t(k)].entries;
            for (int j = 1; j <= kSheetSlots; ++j) {
                // Slots after the last entry get an empty caption. The captions reach only as far
                // as kSheetSlots, the same limit drawCoinList keeps its problems to.
                r.control("Section1", "l" + b + "m" + num(j)).setCaption(j <= entries.size() ? entries[j - 1].face : "");
                r.control("Section1", "l" + b + "c" + num(j)).setCaption(j <= entries.size() ? entries[j - 1].unit : "");
            }
            // A solution is not marked, so the mark box and the rule that sets it apart both go.
            r.control("Section1", "ln" + b).setVisible(false);
            r.control("Section1", "shp" + b).setVisible(false);
        }
        r.applySolutionMode();
    }
    return r;
}

// ---------------------------------------------------------------------------

namespace {
// name label, text boxes, amount label, mark box tops of the fourteen rows.
constexpr int kBillTops[kSheetRows][4] = {
    {2715, 2720, 2730, 2655},  {3270, 3270, 3270, 3225}, {3835, 3850, 3855, 3795}, {4430, 4440, 4440, 4380},
    {5010, 5020, 5040, 4965},  {5595, 5610, 5625, 5550}, {6160, 6180, 6165, 6120}, {6750, 6750, 6735, 6690},
    {7300, 7320, 7305, 7260},  {7855, 7880, 7860, 7815}, {8380, 8380, 8400, 8325}, {8940, 8950, 8955, 8895},
    {9530, 9530, 9525, 9465},  {10080, 10080, 10080, 10020},
};
// The label numbers have gaps, such as from Label5 to Label7, so a row's label name cannot be
// worked out from its number and is looked up here.
const char* const kNameLabels[kSheetRows] = {"Label4",  "Label5",  "Label7",  "Label10", "Label11", "Label12", "Label13",
                                             "Label15", "Label16", "Label17", "Label18", "Label19", "Label20", "Label21"};
} // namespace

ReportDesign buySheetLayout() {
    ReportDesign d{.name = "BuyReport", .caption = "DO SHOPPING AND COUNT EXPENSE", .section1 = 12500};
    d.addPageHeader(HeaderFamily::A, {.title = "DO SHOPPING AND COUNT EXPENSE"});
    d.add("Section1", {
        frame("Shape1", 30, 0, 10650, 12500, rpt::DarkGrey), frame("Shape3", 465, 660, 9915, 11415),
        label("Label1", 540, 720, 9720, 285, "Suppose you have $500.00 to buy things. Buy things of your choice. ",
              Align::Left, verdana(9.75)),
        label("Label2", 540, 1080, 9720, 285, "Calculate how many dollars you have spent?", Align::Left),
        label("Label3", 540, 1380, 9720, 285, "Calculate how many dollars the vendor gave you back?", Align::Left),
        hline("Line2", 480, 1725, 9900, rpt::Grey),
        {.kind = ControlKind::Shape, .name = "Shape82", .left = 1395, .top = 2010, .width = 8010, .height = 480,
         .filled = true, .fillColor = rpt::LightGrey, .borderColor = rpt::Grey},
        label("Label24", 1500, 2100, 7845, 285,
              "          NAME                        PRICE                   QTY                AMOUNT", Align::Left),
        vline("Line1", 3420, 2490, 8115, rpt::Grey),
        {.kind = ControlKind::Shape, .name = "s1", .left = 8745, .top = 2490, .width = 660, .height = 8115,
         .filled = true, .fillColor = rpt::LightGrey, .borderColor = rpt::Grey},
    });
    for (int r = 1; r <= kSheetRows; ++r) {
        // The fourth top places the mark box and also the frames around name, price, quantity and
        // amount, while the first three place the texts inside them.
        const int* t = kBillTops[r - 1];
        // From row 11 on the boxes differ by a few twips: the price box is narrower by 30 and the
        // quantity box wider by 15. The amount box starts 15 further right but is 15 narrower, so
        // its right edge stays at 8565 in all rows.
        const bool wide = r >= 11;
        const QString n = num(r);
        // Fields 1 to 14 are the price texts and 15 to 28 the quantities, so row 3 shows Field3
        // and Field17. buySheet fills its record in the same order.
        d.add("Section1", {
            frame("bn" + n, 1500, t[3], 1815, 375), label(kNameLabels[r - 1], 1590, t[0], 1635, 255, sheetThing(r).name),
            frame("bp" + n, 3540, t[3], wide ? 1770 : 1800, 375),
            field("tp" + n, 3580, t[1], 1680, 255, "Field" + n),
            frame("bq" + n, 5565, t[3], wide ? 1125 : 1110, 375),
            field("tq" + n, 5640, t[1], 975, 255, "Field" + num(14 + r)),
            frame("bb" + n, wide ? 6975 : 6960, t[3], wide ? 1590 : 1605, 375),
            label("b" + n, 6990, t[2], 1530, 270, {}, Align::Right),
            markBox("a" + n, wide ? 8895 : 8880, t[3]),
        });
    }
    // The total and the change carry on the row numbering as 15 and 16, which lets buySheet hide
    // all the mark boxes in one loop.
    d.add("Section1", {
        frame("Shape90", 1395, 10605, 5400, 1110),
        label("Label22", 3930, 10760, 2800, 270, "Total Dollars you spent?", Align::Left),
        frame("bb15", 6975, 10690, 1590, 375), label("b15", 6990, 10755, 1530, 270, {}, Align::Right),
        {.kind = ControlKind::Shape, .name = "s2", .left = 8745, .top = 10600, .width = 660, .height = 555,
         .filled = true, .fillColor = rpt::LightGrey, .borderColor = rpt::Grey},
        markBox("a15", 8895, 10690),
        label("Label23", 3315, 11300, 3400, 270, "Change given by the vendor?", Align::Left),
        frame("bb16", 6975, 11250, 1590, 375), label("b16", 6990, 11325, 1530, 270, {}, Align::Right),
        {.kind = ControlKind::Shape, .name = "s3", .left = 8745, .top = 11160, .width = 660, .height = 555,
         .filled = true, .fillColor = rpt::LightGrey, .borderColor = rpt::Grey},
        markBox("a16", 8895, 11250),
    });
    d.addPublisherBand();
    return d;
}

// The quantities and prices are in the row order of sheetThing. The printed price wording follows
// mode, but the solution is worked out from prices, so the caller must pass the figures that
// belong to that mode.
Report buySheet(PriceMode mode, const std::array<int, kSheetRows>& qty, const std::array<Decimal, kSheetRows>& prices,
                bool solution) {
    Report r(buySheetLayout());
    r.setDataSource(oneRecord(28, [&](int k) -> QString {
        // The second half of the record is the quantities: field 17 reads qty[2], the third row.
        if (k > kSheetRows) return num(qty[std::size_t(k - kSheetRows - 1)]);
        if (mode == PriceMode::Easy) return sheetThing(k).easyText;
        if (mode == PriceMode::Tricky) return sheetThing(k).trickyText;
        // Any other mode leaves the price texts blank.
        return {};
    }));
    r.setTitle(mode == PriceMode::Easy ? "DO SHOPPING AND COUNT EXPENSE - EASY"
                                       : "DO SHOPPING AND COUNT EXPENSE - TRICKY");
    if (solution) {
        Decimal total;
        for (int k = 1; k <= kSheetRows; ++k) {
            // Exact decimals keep the cents right: 3 at 1.45 gives 4.35. A quantity of 0 prints
            // 0.00 and adds nothing.
            const Decimal amount = prices[std::size_t(k - 1)] * Decimal::fromInt(qty[std::size_t(k - 1)]);
            total = total + amount;
            r.control("Section1", "b" + num(k)).setCaption(tipText(amount));
        }
        r.control("Section1", "b15").setCaption(tipText(total));
        // Spending more than the budget prints in parentheses: a total of 512.30 leaves "(12.30)".
        r.control("Section1", "b16").setCaption(tipText(Decimal::fromInt(kSheetBudget) - total));
        r.applySolutionMode();
        for (int k = 1; k <= 16; ++k) r.control("Section1", "a" + num(k)).setVisible(false);
        // These are the grey strips behind the mark boxes, which would otherwise stay as an empty
        // column.
        for (const char* s : {"s1", "s2", "s3"}) r.control("Section1", s).setVisible(false);
        // With the strips gone the heading band has to end where they began: 1395 + 7350 = 8745,
        // the left edge of s1. At its full 8010 it reaches 9405, their right edge.
        r.control("Section1", "Shape82").setWidth(7350);
    }
    return r;
}

} // namespace sb::money
