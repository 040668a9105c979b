/*
 * Builds the printed statistics sheet in two forms from one layout: the bare series with its
 * rules, and the same sheet with the worked steps filled in. The layout holds the step labels
 * hidden and mostly empty; statSolution writes their captions by name and then shows them. The
 * series lives in two places, as numbers in StatSheet and as text in the shared module state, and
 * statExercise sets both together when it draws. The solution therefore follows an exercise: the
 * printed series comes from the text, the steps from the numbers.
 */
#include "facilities/fractions/statsheet.h"

#include "facilities/fractions/statistics.h"
#include "platform/random.h"
#include "shell/modulestate.h"
#include "shell/moduleviews.h"

namespace sb::fractions {

namespace {

using C = ReportControlSpec;
// The division sign, built from its code point so that the source file's encoding does not matter.
const QString kDivide = QString(QChar(0xF7));

// A label taller than the one-line height of 285 wraps its words; the two 720 high rule texts rely
// on this.
C text(const QString& name, int left, int top, int width, const QString& caption, bool visible = true,
       bool bold = false, int height = 285) {
    return {.kind = ControlKind::Label, .name = name, .left = left, .top = top, .width = width, .height = height,
            .caption = caption, .font = verdana(9, bold), .visible = visible, .wordWrap = height > 285,
            .wrapAtBlanks = true};
}

// Builds a new report around a one-row record set. Text1 in the layout is bound to Field1, which
// is how the series text reaches the page; it is read from the shared state at the time of the
// call, so that text must be set beforehand.
Report freshSheet() {
    RecordSet rs;
    rs.appendField("Field1");
    rs.appendField("Field2");
    rs.open();
    rs.addNew();
    rs.setField("Field1", M().numlisttext);
    rs.update();
    Report r(statSheetLayout());
    r.setDataSource(rs);
    return r;
}

} // namespace

// The control names here are the link to statSolution, which finds them by name; a label renamed
// here must be renamed there too. Measures are absolute, so a taller block means moving what
// stands below it and raising both 12500 heights, the section's and that of the frame Shape1.
ReportDesign statSheetLayout() {
    ReportDesign d{.name = "DataReport14", .caption = "RANGE / MEAN / MEDIAN / MODE", .section1 = 12500};
    d.addPageHeader(HeaderFamily::B, {.title = "FIND RANGE / MEAN / MEDIAN / MODE FROM THE SERIES"});
    d.add("Section1", {
        {.kind = ControlKind::Shape, .name = "Shape1", .left = 30, .width = 10650, .height = 12500,
         .borderColor = rpt::DarkGrey},
        text("Label9a", 240, 180, 2400, "Series of numbers :", true, true),
        {.kind = ControlKind::TextBox, .name = "Text1", .left = 2640, .top = 120, .width = 7800, .height = 360,
         .font = verdana(12), .dataField = "Field1"},
        hline("Line1", 120, 600, 10470, rpt::Grey),
        // Range
        text("Label7", 240, 780, 10200, "Range= Biggest Number - Smallest Number in the series", true, true),
        text("ral1", 600, 1200, 2400, "Biggest Number :", false),
        text("ral5", 3000, 1200, 3000, "", false, true),
        text("ral2", 600, 1560, 2400, "Smallest Number :", false),
        text("ral6", 3000, 1560, 3000, "", false, true),
        text("ral3", 600, 1920, 2400, "Range :", false),
        text("ral7", 3000, 1920, 3000, "", false, true),
        text("ral4", 600, 2280, 2400, "Range :", false),
        text("ral8", 3000, 2280, 3000, "", false, true),
        hline("Line2", 120, 2760, 10470, rpt::Grey),
        // Mean
        text("Label1", 240, 2940, 10200, "Mean = (Number1 + Number2 + Number3 + ..) / Total Numbers", true, true),
        text("mel1", 600, 3360, 2400, "Mean :", false),
        text("mel4", 3000, 3360, 7400, "", false, true),
        text("mel2", 600, 3720, 2400, "Mean :", false),
        text("mel5", 3000, 3720, 7400, "", false, true),
        text("mel3", 600, 4080, 2400, "Mean :", false),
        text("mel6", 3000, 4080, 7400, "", false, true),
        hline("Line3", 120, 4560, 10470, rpt::Grey),
        // Median
        text("Label3", 240, 4740, 10200, "Median = Middle number in the ascending numbers list", true, true),
        text("Label8", 240, 5100, 10200,
             "If total numbers of the series are odd then middle number is Median Number. If total numbers of the "
             "series are even then you need to take two middle numbers then (middle1 + middle2) / 2 = Answer. The "
             "answer is your Median Number",
             true, false, 720),
        // The numbers in order, not the range: the range is a measure of its own.
        text("medl1", 600, 5940, 2400, "In order :", false),
        text("medl2", 3000, 5940, 7400, "", false, true),
        text("medl3", 600, 6300, 2400, "Total Numbers :", false),
        text("medl4", 3000, 6300, 7400, "", false, true),
        text("label9", 600, 6660, 2400, "Condition :", false),
        text("medl5", 3000, 6660, 7400, "", false, true),
        text("medl6", 600, 7020, 2400, "Median :", false),
        text("medl8", 3000, 7020, 7400, "", false, true),
        hline("Line4", 120, 7500, 10470, rpt::Grey),
        // Mode
        text("Label4", 240, 7680, 10200, "Mode = Most repeated number among all the numbers", true, true),
        text("Label5", 240, 8040, 10200,
             "Look for the repeated numbers -: (a) If one number repeated many times then that number is Mode (b) "
             "If some numbers are repeated same times then those numbers are Mode (c) If there is no repeated "
             "number then there is no mode: write No mode",
             true, false, 720),
        text("mol1", 600, 8880, 3000, "Series in ascending order :", false),
        text("mol2", 3600, 8880, 6800, "", false, true),
        text("mol3", 600, 9240, 3000, "Mode :", false),
        text("mol4", 3600, 9240, 6800, "", false, true),
    });
    d.addPublisherBand();
    return d;
}

Report statExercise(StatSheet& sheet, bool drawNew) {
    // Comes before the draw, so that a new series starts from the clock and not from where an
    // earlier draw left the generator.
    Random::reseedFromClock();
    if (drawNew) {
        sheet.values = drawSeries(programDraws());
        // Kept in step with sheet.values: freshSheet prints this text, and a later SAME or
        // solution print reads it again without drawing.
        M().numlisttext = joinSeries(sheet.values, ", ");
    }
    return freshSheet();
}

// Starts from a fresh exercise sheet and fills in the steps, so no captions from an earlier print
// can remain.
Report statSolution(const StatSheet& sheet) {
    Report r = freshSheet();
    const std::vector<int>& v = sheet.values;
    const int n = int(v.size());
    // Without numbers there is no first element to start from and nothing to divide by, so the
    // sheet goes out with the steps still hidden.
    if (n == 0) return r;
    // Starting from the first number rather than 0 lets the smallest come out right, since 0 would
    // be below every drawn number.
    int big = v[0], small = v[0];
    long long sum = 0;
    for (int x : v) {
        big = std::max(big, x);
        small = std::min(small, x);
        sum += x;
    }
    auto set = [&r](const char* name, const QString& t) { r.control("Section1", name).setCaption(t); };
    set("ral5", QString::number(big));
    set("ral6", QString::number(small));
    set("ral7", QString("%1 - %2").arg(big).arg(small));
    set("ral8", QString::number(big - small));
    set("mel4", "[ " + joinSeries(v, " + ") + " ] " + kDivide + " " + QString::number(n));
    set("mel5", QString::number(sum) + " " + kDivide + " " + QString::number(n));
    set("mel6", meanTwoPlaces(sum, n));
    // The sheet's own series stays as drawn, so a second print shows the same steps.
    std::vector<int> sorted = v;
    // Median and mode both need the ascending order; the mean line above keeps the order drawn.
    sortseries(sorted);
    const QString sortedText = joinSeries(sorted, ", ");
    set("medl2", sortedText);
    set("medl4", QString::number(n));
    set("medl5", QString("Total numbers in the series is %1 and it is %2").arg(n).arg(n % 2 ? "odd" : "even"));
    // For n = 7 the middle is index 3, with three numbers on either side.
    if (n % 2) {
        set("medl8", QString::number(sorted[std::size_t(n / 2)]));
    } else {
        // For n = 6 these are indexes 2 and 3. With 11 and 12 there, the line reads (11 + 12) ÷ 2
        // = 11.5. The early return for an empty series keeps n / 2 - 1 from going below zero.
        const int a = sorted[std::size_t(n / 2 - 1)], b = sorted[std::size_t(n / 2)];
        set("medl8", QString("(%1 + %2) %3 2 = %4").arg(a).arg(b).arg(kDivide, halfSum(a, b)));
    }
    // A reference, so the listing is also left in the shared sheet texts and not just printed in
    // mol4.
    QString& modes = state::SheetTexts().modeListing;
    modes = modeListing(sorted);
    set("mol2", sortedText);
    set("mol4", modes);
    r.applySolutionMode();
    // These are the labels the layout creates with visible = false. A step label added there stays
    // off the solution unless its name is added here as well.
    for (const char* name : {"ral1", "ral2", "ral3", "ral4", "ral5", "ral6", "ral7", "ral8", "mel1", "mel2", "mel3",
                             "mel4", "mel5", "mel6", "medl1", "medl2", "medl3", "medl4", "medl5", "medl6", "medl8",
                             "label9", "mol1", "mol2", "mol3", "mol4"})
        r.control("Section1", name).setVisible(true);
    return r;
}

} // namespace sb::fractions
