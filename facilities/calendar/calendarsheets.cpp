/*
 * Builds the printed sheets for arranging weekdays and months, for clock times and for the date
 * and time calculations. A design function lays out the controls, and a sheet function then fills
 * a RecordSet with one record, binds it to a report made from that design and adjusts single
 * controls by name. The two halves meet only through strings, so a control name or dataField
 * changed in a design must be changed in its sheet function too. Fields are appended before the
 * record set is opened, and the record is updated before the report gets it. Solutions use the
 * same design as the exercise, with the answers switched on.
 */
#include "facilities/calendar/calendarsheets.h"

#include "platform/recordset.h"
#include "platform/runtime.h"

namespace sb::calendar {

namespace {

// The colons of the empty answer boxes of the clock sheet.
const char* const kClockColons[] = {"Label1", "Label3", "Label4", "Label5", "Label7", "Label8",
                                    "Label9", "Label10", "Label11", "Label13", "Label15", "Label16"};

ReportControlSpec frame(const QString& name, int left, int top, int width, int height) {
    return {.kind = ControlKind::Shape, .name = name, .left = left, .top = top, .width = width, .height = height,
            .borderColor = rpt::Grey};
}

// Centred text in the sheet's font. With visible false the control is placed but not printed,
// which is how the answers wait in the exercise until weekMonthSheet shows them.
ReportControlSpec text(ControlKind kind, const QString& name, int left, int top, int width, int height,
                       double pt, const QString& caption = {}, bool visible = true) {
    return {.kind = kind, .name = name, .left = left, .top = top, .width = width, .height = height,
            .caption = caption, .font = verdana(pt), .align = Align::Centre, .visible = visible};
}

// The spelling the sheet prints, whatever the design once read.
const char* const kDayAnswers[] = {"SUNDAY", "MONDAY", "TUESDAY", "WEDNESDAY", "THURSDAY", "FRIDAY", "SATURDAY"};
// Read with the same index as kDayCounts, so the two tables must stay in step, January first.
const char* const kMonthAnswers[] = {"JANUARY", "FEBRUARY", "MARCH",     "APRIL",   "MAY",      "JUNE",
                                     "JULY",    "AUGUST",   "SEPTEMBER", "OCTOBER", "NOVEMBER", "DECEMBER"};
const char* const kDayCounts[] = {"31", "28 / 29", "31", "30", "31", "30", "31", "31", "30", "31", "30", "31"};

} // namespace

// ------------------------------------------------------------ DataReport44

ReportDesign weekMonthDesign() {
    ReportDesign d{.name = "DataReport44", .caption = "ARRANGE NUMBERS", .section1 = 12500};
    d.addPageHeader(HeaderFamily::C, {.title = "ARRANGE WEEKDAYS AND MONTHS IN SEQUENCE"});
    QList<ReportControlSpec> c;
    c << frame("Shape28", 30, 0, 10650, 12500);
    // Weekday part: the given names, then the empty answer boxes.
    c << frame("Shape31", 615, 300, 9630, 1635);
    const int wLeft[] = {810, 3165, 5535, 7905, 2025, 4365, 6705};
    // Frames lie edge to edge: each left is the one before plus the width 2355, within the row of
    // four and within the row of three, which is set in to stand centred.
    const int wFrame[] = {720, 3075, 5430, 7785, 1905, 4260, 6615};
    for (int k = 0; k < 7; ++k) {
        // Seven boxes fall into a row of four and a row of three; the second row starts at 1110,
        // which is 405 plus the height 705.
        const bool first = k < 4;
        c << frame(QString("Shape%1").arg(40 + k), wFrame[k], first ? 405 : 1110, 2355, 705);
        ReportControlSpec t = text(ControlKind::TextBox, QString("w%1").arg(k + 1), wLeft[k], first ? 585 : 1305,
                                   2160, k == 6 ? 420 : 375, 12);
        // Must be the field name that weekMonthSheet appends; the mixed names reach the paper
        // through it.
        t.dataField = QString("Fieldw%1").arg(k + 1);
        c << t;
    }
    c << text(ControlKind::Label, "Label2", 795, 2115, 9150, 330, 9.75, "ARRANGE WEEKDAYS");
    c << frame("Shape32", 615, 2550, 9630, 1680);
    const int aFrame[] = {720, 3075, 5430, 7785, 1815, 4170, 6525};
    const int aLeft[] = {870, 3180, 5565, 7935, 1950, 4305, 6630};
    for (int k = 0; k < 7; ++k) {
        const bool first = k < 4;
        c << frame(QString("Shape%1").arg(50 + k), aFrame[k], first ? 2655 : 3360, 2355, 705);
        // The right order is fixed text, Sunday first, and does not depend on how the given names
        // were mixed. It stays hidden until the solution is asked for.
        c << text(ControlKind::Label, QString("lw%1").arg(k + 1), aLeft[k], first ? 2840 : 3550, 2085, 345, 12,
                  kDayAnswers[k], false);
    }
    c << hline("Line1", 40, 4635, 10650, rpt::Grey);
    // Month part.
    c << frame("Shape33", 615, 5070, 9630, 2325);
    const int mLeft[3][4] = {{810, 3165, 5535, 7905}, {795, 3150, 5520, 7890}, {810, 3165, 5535, 7905}};
    const int boxLeft[] = {720, 3075, 5430, 7785};
    for (int k = 0; k < 12; ++k) {
        // Four months to a row: k = 5, June, is row 1 and column 1, so its frame stands at left
        // 3075 and top 5895.
        const int row = k / 4, col = k % 4;
        c << frame(QString("Shape%1").arg(60 + k), boxLeft[col], 5190 + 705 * row, 2355, 705);
        ReportControlSpec t = text(ControlKind::TextBox, QString("m%1").arg(k + 1), mLeft[row][col],
                                   5385 + 705 * row, 2160, 375, 12);
        t.dataField = QString("Fieldm%1").arg(k + 1);
        c << t;
    }
    c << text(ControlKind::Label, "Label1", 675, 7560, 9555, 285, 9.75, "ARRANGE MONTHS WITH DAYS");
    c << frame("Shape34", 615, 7965, 9630, 4245);
    const int monthTop[] = {8100, 9465, 10830}, dayTop[] = {8805, 10170, 11535};
    const int dayBox[] = {1575, 3990, 6285, 8640};
    const int lmTop[] = {8260, 9660, 11020}, ldTop[] = {8910, 10280, 11650};
    const int lmLeft[] = {850, 3210, 5565, 7935}, ldLeft[] = {1710, 4095, 6400, 8740};
    for (int k = 0; k < 12; ++k) {
        // The boxes of the third row lie 15 further right than those above, but their labels do
        // not move.
        const int row = k / 4, col = k % 4, shift = row == 2 ? 15 : 0;
        // February holds the longer text "28 / 29", so its day box and label are wider. They start
        // further left to keep about the same centre as the column: 3642 + 1365 / 2 against 3990 +
        // 645 / 2.
        const bool february = k == 1;
        c << frame(QString("Shape%1").arg(80 + k), boxLeft[col] + shift, monthTop[row], 2355, 705);
        // The day box starts where the month box ends: 8100 + 705 = 8805, and likewise in the
        // other two rows. The numbers from 40, 50, 60, 80 and 100 keep the Shape names of the
        // groups apart.
        c << frame(QString("Shape%1").arg(100 + k), february ? 3642 : dayBox[col], dayTop[row], february ? 1365 : 645,
                   540);
        c << text(ControlKind::Label, QString("lm%1").arg(k + 1), lmLeft[col], lmTop[row], 2085, 345, 12,
                  kMonthAnswers[k], false);
        c << text(ControlKind::Label, QString("ld%1").arg(k + 1), february ? 3765 : ldLeft[col], ldTop[row],
                  february ? 1080 : 450, 345, 11.25, kDayCounts[k], false);
    }
    d.add("Section1", c);
    d.addPublisherBand("Section3", "Shape27", "Label7");
    return d;
}

// The arrays hold weekday numbers 1 to 7, Sunday first, and month numbers 1 to 12 in the mixed
// order to print: days[0] = 5 puts Thursday into the first box. The caller does the mixing, so
// exercise and solution agree when it passes the same arrays to both.
Report weekMonthSheet(const std::array<int, 7>& days, const std::array<int, 12>& months, bool solution) {
    RecordSet rs;
    for (int k = 1; k <= 7; ++k) rs.appendField(QString("Fieldw%1").arg(k));
    for (int k = 1; k <= 12; ++k) rs.appendField(QString("Fieldm%1").arg(k));
    rs.open();
    rs.addNew();
    for (int k = 0; k < 7; ++k) rs.setField(QString("Fieldw%1").arg(k + 1), rt::WeekdayName(days[std::size_t(k)]));
    for (int k = 0; k < 12; ++k) rs.setField(QString("Fieldm%1").arg(k + 1), rt::MonthName(months[std::size_t(k)]));
    rs.update();
    Report r(weekMonthDesign());
    r.setDataSource(rs);
    if (solution) {
        // Reveals the labels that weekMonthDesign placed hidden; the names are built from the same
        // prefixes and count from 1.
        for (int k = 1; k <= 7; ++k) r.control("Section1", QString("lw%1").arg(k)).setVisible(true);
        for (int k = 1; k <= 12; ++k) {
            r.control("Section1", QString("lm%1").arg(k)).setVisible(true);
            r.control("Section1", QString("ld%1").arg(k)).setVisible(true);
        }
        r.applySolutionMode();
        // The headings ask for the arranging on the exercise, so the solution words them as a
        // result.
        r.control("Section1", "Label2").setCaption("WEEKDAYS IN ORDER");
        r.control("Section1", "Label1").setCaption("MONTHS AND DAYS IN ORDER");
    }
    return r;
}

// ------------------------------------------------------------ DataReport33

ReportDesign clockDesign() {
    ReportDesign d{.name = "DataReport33", .caption = "DataReport13", .section1 = 12500};
    d.addPageHeader(HeaderFamily::A, {.title = "CLOCK TIMES EXERCISE"});
    QList<ReportControlSpec> c;
    c << ReportControlSpec{.kind = ControlKind::Shape, .name = "Shape1", .left = 30, .width = 10650, .height = 12500,
                           .borderColor = rpt::DarkGrey};
    const int left[] = {1320, 4410, 7425}, top[] = {795, 3510, 6285, 9045}, boxTop[] = {2730, 5445, 8220, 10980};
    const int colonLeft[] = {2235, 5310, 8265}, colonTop[] = {2820, 5520, 8295, 11055};
    const int labelLeft[] = {1380, 4470, 7480}, labelTop[] = {2790, 5500, 8270, 11020};
    // Names by position, three to a row, and not in number order: Shape2 is the first box of the
    // last row. Shape1 is missing because the outer frame has that name.
    const char* const boxes[] = {"Shape3", "Shape4", "Shape5", "Shape6", "Shape7", "Shape8",
                                 "Shape9", "Shape10", "Shape11", "Shape2", "Shape12", "Shape13"};
    for (int k = 0; k < 12; ++k) {
        // Three clocks to a row: k = 7 is row 2 and column 1, so Image8 stands at left 4410 and
        // top 6285.
        const int row = k / 3, col = k % 3;
        c << ReportControlSpec{.kind = ControlKind::Image, .name = QString("Image%1").arg(k + 1), .left = left[col],
                               .top = top[row], .width = 1980, .height = 1935, .sizeMode = SizeMode::Stretch};
        c << ReportControlSpec{.kind = ControlKind::Shape, .name = boxes[k], .left = left[col], .top = boxTop[row],
                               .width = 1980, .height = 420, .borderColor = rpt::DarkGrey};
        // The colon name comes from the list that clockSheet later uses to hide the colons, so a
        // name changed there is changed in both places.
        c << ReportControlSpec{.kind = ControlKind::Label, .name = kClockColons[k], .left = colonLeft[col],
                               .top = colonTop[row], .width = 150, .height = 240, .caption = ":",
                               .font = verdana(9), .align = Align::Centre};
        // Has no caption in the design; clockSheet writes the time into it for the solution, while
        // on the exercise it prints nothing over the empty box.
        c << ReportControlSpec{.kind = ControlKind::Label, .name = QString("lc%1").arg(k + 1),
                               .left = labelLeft[col], .top = labelTop[row], .width = 1845, .height = 330,
                               .font = arial(11.25), .align = Align::Centre};
    }
    d.add("Section1", c);
    d.addPublisherBand("Section3", "Shape42", "Label14");
    return d;
}

// One mode holds for all twelve clocks, and hours gives the hour at each place of the sheet, row
// by row. Like the weekday sheet, a solution matches its exercise only when it gets the same mode
// and hours.
Report clockSheet(ClockMode mode, const std::array<int, 12>& hours, bool solution, const QString& fourthClockTag) {
    RecordSet rs;
    rs.appendField("Field1");
    rs.open();
    rs.addNew();
    rs.setField("Field1", fourthClockTag);
    rs.update();
    Report r(clockDesign());
    r.setDataSource(rs);
    const QString suffix = clockSuffix(mode);
    for (int k = 0; k < 12; ++k) {
        const int h = hours[std::size_t(k)];
        // An hour outside 1 to 12 leaves that place without picture and answer instead of asking
        // for a picture name that fits no clock face.
        if (h < 1 || h > 12) continue;
        // Picture and answer come from the same mode and hour: quarter to with hour 3 gives
        // /clock/clock0345.jpg and "3 : 45".
        r.control("Section1", QString("Image%1").arg(k + 1)).setPicture(clockPicture(h, suffix));
        if (solution) r.control("Section1", QString("lc%1").arg(k + 1)).setCaption(clockAnswer(mode, h));
    }
    r.setTitle(clockSheetTitle(mode));
    if (solution) {
        r.applySolutionMode();
        // The written time carries its own colon; the box's printed one would stand beside it.
        for (const char* colon : kClockColons) r.control("Section1", colon).setVisible(false);
    }
    return r;
}

// ------------------------------------------------ DataReport18, 76 and 81

namespace {

// What differs between the three number lines. firstLeft and lastLeft are the left edges of the
// first and last circle, and labelWidth is the width of the boxes above and below a circle.
struct CalcLayoutSpec {
    const char* name;
    const char* caption;
    const char* title;
    int circles;
    int firstLeft, lastLeft;
    int labelWidth;
};

// The wider the value, the fewer circles fit. The distance between circles is 745, 1060 and 1515,
// more than the label widths 615, 900 and 1200, so neighbouring boxes do not touch; check this
// again when a number changes. The titles are defaults that calcSheet can replace.
CalcLayoutSpec layoutSpec(CalcLayout l) {
    switch (l) {
    case CalcLayout::Weekdays:
        return {"DataReport18", "Date and Time Report", "CALCULATE WEEKDAYS EXERCISE", 14, 375, 10060, 615};
    case CalcLayout::Time:
        return {"DataReport76", "Date and Time Report", "CALCULATE WEEKDAYS EXERCISE", 10, 375, 9915, 900};
    case CalcLayout::Dates:
        return {"DataReport81", "Calculate Dates Report", "CALCULATE DATES EXERCISE", 7, 660, 9750, 1200};
    }
    return {};
}

} // namespace

// The first circle is the start and counts no step: 14 circles allow 13 steps, 10 allow 9 and 7
// allow 6. A question with more steps would run off the printed line.
int stepsOnPaper(CalcLayout layout) {
    return layoutSpec(layout).circles - 1;
}

// Draws three blocks with the same parts, one for each question, and leaves the count and value
// boxes empty for the child. The question texts arrive later through Field1 to Field3, which
// calcSheet fills.
ReportDesign calcDesign(CalcLayout layout) {
    const CalcLayoutSpec s = layoutSpec(layout);
    ReportDesign d{.name = s.name, .caption = s.caption, .section1 = 12600};
    d.addPageHeader(HeaderFamily::A, {.title = s.title});
    // Works on the controls present after the page header is added and before the section's own
    // are built. If none has this name, the header keeps its place.
    for (ReportControlSpec& c : d.controls)
        if (c.name.compare("label6", Qt::CaseInsensitive) == 0) {
            c.left = 390;
            c.width = 9885;
        }
    QList<ReportControlSpec> c;
    c << ReportControlSpec{.kind = ControlKind::Shape, .name = "Shape1", .left = 30, .width = 10650, .height = 12600,
                           .borderColor = rpt::DarkGrey};
    const int blockTop[] = {165, 4400, 8590};
    for (int q = 0; q < 3; ++q) {
        const int t = blockTop[q];
        const QString n = QString::number(q + 1);
        c << ReportControlSpec{.kind = ControlKind::TextBox, .name = "Text" + n, .left = 135, .top = t,
                               .width = 10410, .height = 300, .font = verdana(9.75), .dataField = "Field" + n,
                               .wordWrap = true, .wrapAtBlanks = true};
        // The other parts of the number line are placed from here: YOU ARE HERE 1000 above, the
        // count boxes 600 above and the value boxes 270 below. Moving this line moves them all,
        // but not the answer box, which hangs on t.
        const int lineTop = t + 1900;
        // The extra 255 is the width of a circle, so the line reaches the right edge of the last
        // one.
        c << hline("qline" + n, s.firstLeft, lineTop, s.lastLeft - s.firstLeft + 255, rpt::DarkGrey);
        // The third block starts at the right end, because counting back goes from right to left.
        // The caller therefore has to put a "before" question third and "after" questions first
        // and second.
        const bool startRight = q == 2;
        for (int i = 0; i < s.circles; ++i) {
            // Multiplying before dividing makes the last circle land exactly on lastLeft even if
            // the distance does not divide evenly. For weekdays i = 1 gives 375 + 9685 / 13 =
            // 1120. There must be at least two circles, or the divisor is 0.
            const int cl = s.firstLeft + (s.lastLeft - s.firstLeft) * i / (s.circles - 1);
            const QString id = n + "_" + QString::number(i + 1);
            c << ReportControlSpec{.kind = ControlKind::Shape, .name = "circle" + id, .left = cl,
                                   .top = lineTop - 127, .width = 255, .height = 255, .shape = ShapeKind::Circle,
                                   .filled = true, .fillColor = rpt::White, .borderColor = rpt::DarkGrey};
            // Centres the label under the circle, 127 being half its width: the first weekday
            // label starts at 375 + 127 - 307 = 195.
            const int ll = cl + 127 - s.labelWidth / 2;
            c << ReportControlSpec{.kind = ControlKind::Label, .name = "count" + id, .left = ll, .top = lineTop - 600,
                                   .width = s.labelWidth, .height = 330, .border = true};
            c << ReportControlSpec{.kind = ControlKind::Label, .name = "value" + id, .left = ll, .top = lineTop + 270,
                                   .width = s.labelWidth, .height = 330, .border = true};
        }
        const int hereLeft = startRight ? s.lastLeft + 127 - 700 : s.firstLeft + 127 - 400;
        // The limit of 60 keeps the text inside the frame when the start is far left: for weekdays
        // hereLeft is 102, and 102 - 100 would put it at 2. The dates line starts further in and
        // gets 287 without it.
        c << ReportControlSpec{.kind = ControlKind::Label, .name = "here" + n, .left = std::max(60, hereLeft - 100),
                               .top = lineTop - 1000, .width = 1300, .height = 240, .caption = "YOU ARE HERE",
                               .font = verdana(7), .align = Align::Centre};
        c << ReportControlSpec{.kind = ControlKind::Label, .name = "youranswer" + n, .left = 4800, .top = t + 3000,
                               .width = 1800, .height = 300, .caption = "YOUR ANSWER :", .font = verdana(9),
                               .align = Align::Right};
        // Ends 3355 below the block's top, while the next block starts at least 4190 below it, so
        // there is room between the questions.
        c << ReportControlSpec{.kind = ControlKind::Shape, .name = "answerbox" + n, .left = 6720, .top = t + 2920,
                               .width = 2190, .height = 435, .borderColor = rpt::DarkGrey};
    }
    d.add("Section1", c);
    d.addPublisherBand("Section3");
    return d;
}

// The layout decides how the questions are read on the line, so they must fit it: no more steps
// than stepsOnPaper allows, and the third one counting back.
Report calcSheet(CalcLayout layout, const QString& title, const QStringList& questions) {
    RecordSet rs;
    for (int k = 1; k <= 3; ++k) rs.appendField(QString("Field%1").arg(k));
    rs.open();
    rs.addNew();
    // Both limits are needed: a fourth question has no field and is ignored, and with fewer than
    // three the remaining fields are simply not set.
    for (int k = 0; k < 3 && k < questions.size(); ++k) rs.setField(QString("Field%1").arg(k + 1), questions[k]);
    rs.update();
    Report r(calcDesign(layout));
    r.setDataSource(rs);
    // An empty title keeps the heading from layoutSpec; the months, years and time screens bring
    // their own.
    if (!title.isEmpty()) r.setTitle(title);
    return r;
}

} // namespace sb::calendar
