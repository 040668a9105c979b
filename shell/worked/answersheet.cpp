/*
 * Lays out the numbered answer sheet from a table and fills a new report made from that layout.
 * Each row of kLines gives the control names and designed tops of one line; lineControls turns it
 * into four boxes and four labels, and fillAnswerSheet later finds the same controls by name to
 * show, move and caption them. Both functions count lines from 1 to kAnswerSheetLines and read row
 * k - 1, so the order of the table is the order on the page.
 */
#include "shell/worked/answersheet.h"

#include "platform/recordset.h"
#include "platform/report.h"

#include <array>

namespace sb::worked {

namespace {

// One numbered line: its four boxes (number, question, equals, answer), its
// number and "=" labels, and where they stand.
struct LineNames {
    const char* number;
    const char* question;
    const char* equals;
    const char* answer;
    const char* numberLabel;
    const char* equalsLabel;
    // The top of all four boxes, and the base from which the label offsets are measured when the
    // lines are set closer.
    int boxTop;
    int numberTop;
    int textTop; // the question, "=" and answer labels
};

// Lines 17 to 20 take their boxes only on exercises of twenty problems.
constexpr std::array<LineNames, kAnswerSheetLines> kLines = {{
    {"Shape19", "Shape6", "Shape4", "Shape1", "Label1", "Label23", 1005, 1110, 1110},
    {"Shape5", "Shape2", "Shape3", "Shape7", "Label2", "Label28", 1665, 1770, 1770},
    {"Shape10", "Shape8", "Shape9", "Shape11", "Label3", "Label31", 2325, 2440, 2440},
    {"Shape14", "Shape12", "Shape13", "Shape15", "Label4", "Label34", 2985, 3090, 3090},
    {"Shape18", "Shape16", "Shape17", "Shape20", "Label5", "Label37", 3645, 3750, 3750},
    {"Shape23", "Shape21", "Shape22", "Shape24", "Label11", "Label40", 4305, 4395, 4395},
    {"Shape30", "Shape28", "Shape29", "Shape31", "Label12", "Label43", 4965, 5070, 5070},
    {"Shape34", "Shape32", "Shape33", "Shape35", "Label13", "Label46", 5625, 5730, 5715},
    {"Shape38", "Shape36", "Shape37", "Shape39", "Label14", "Label49", 6285, 6360, 6390},
    {"Shape42", "Shape40", "Shape41", "Shape43", "Label15", "Label52", 6960, 7080, 7080},
    {"Shape46", "Shape44", "Shape45", "Shape47", "Label16", "Label55", 7635, 7755, 7740},
    {"Shape50", "Shape48", "Shape49", "Shape51", "Label17", "Label58", 8310, 8415, 8415},
    {"s1", "s2", "Shape53", "s3", "s4", "s6", 8985, 9090, 9105},
    {"s8", "s9", "Shape57", "s10", "s11", "s13", 9660, 9765, 9765},
    {"s15", "s16", "s17", "s18", "s19", "s21", 10320, 10410, 10410},
    {"s23", "s24", "s25", "s26", "s27", "s29", 10980, 11070, 11070},
    {"shpn17", "shpq17", "shpe17", "shpa17", "lbln17", "lble17", 9885, 9990, 9990},
    {"shpn18", "shpq18", "shpe18", "shpa18", "lbln18", "lble18", 10485, 10590, 10590},
    {"shpn19", "shpq19", "shpe19", "shpa19", "lbln19", "lble19", 11085, 11190, 11190},
    {"shpn20", "shpq20", "shpe20", "shpa20", "lbln20", "lble20", 11685, 11790, 11790},
}};
constexpr int kDesignedLines = 16;
// Twenty lines stand closer so that the sheet stays one page.
constexpr int kCloseFirstTop = 285, kClosePitch = 600;

QString q(int k) { return QString("lq%1").arg(k); }
QString a(int k) { return QString("la%1").arg(k); }

QList<ReportControlSpec> lineControls(int k, const LineNames& n) {
    auto box = [&](const char* name, int left, int width, bool filled, VbColor fill) {
        // Exactly one of backFilled and filled is set, so the question box, the one passed with
        // filled false, is the one that is back-filled.
        return ReportControlSpec{.kind = ControlKind::Shape, .name = name, .left = left, .top = n.boxTop,
                                 .width = width, .height = 525, .visible = k <= kDesignedLines, .backFilled = !filled,
                                 .filled = filled, .fillColor = fill, .borderColor = rpt::Grey};
    };
    auto label = [&](const QString& name, int left, int top, int width, const QString& caption, bool bold) {
        return ReportControlSpec{.kind = ControlKind::Label, .name = name, .left = left, .top = top,
                                 .width = width, .height = 345, .caption = caption, .font = verdana(12, bold),
                                 .align = Align::Centre, .visible = k <= kDesignedLines};
    };
    return {
        box(n.number, 1140, 780, true, rpt::LightGrey),
        box(n.question, 1920, 3825, false, rpt::White),
        box(n.equals, 5730, 585, true, rpt::SystemWindow),
        box(n.answer, 6315, 2880, true, rpt::SystemWindow),
        label(n.numberLabel, 1260, n.numberTop, 540, QString::number(k), false),
        label(q(k), 2025, n.textTop, 3600, "", false),
        label(n.equalsLabel, 5805, n.textTop, 420, "=", true),
        label(a(k), 6420, n.textTop, 2670, "", false),
    };
}

} // namespace

ReportDesign answerSheetDesign() {
    ReportDesign d{.name = "answersheet1", .caption = "ANSWER SHEET", .section2 = 1485, .section1 = 12500};
    d.family = HeaderFamily::C;
    // These are the name, date, examiner and score labels and their rules, by the names they get
    // in Section2 below, so renaming one there means renaming it here. lsolution is left out: it
    // starts hidden and stands across the same space.
    d.headerEntries = {"Label8", "Line8", "Label26", "Line10", "Label25", "Label10", "Line6", "Label9", "Line9"};
    auto entry = [](const char* name, int left, int top, const char* caption) {
        return ReportControlSpec{.kind = ControlKind::Label, .name = name, .left = left, .top = top, .width = 945,
                                 .height = 240, .caption = caption, .font = arial(9), .align = Align::Right};
    };
    d.add("Section2",
          {
              {.kind = ControlKind::Shape, .name = "Shape26", .left = 30, .top = 0, .width = 10650, .height = 375,
               .filled = true, .fillColor = rpt::SystemMenu, .borderColor = rpt::DarkGrey},
              {.kind = ControlKind::Label, .name = "label6", .left = 90, .top = 60, .width = 10500, .height = 240,
               .caption = "ANSWER SHEET", .font = verdana(9.75), .align = Align::Centre},
              {.kind = ControlKind::Shape, .name = "Shape25", .left = 30, .top = 375, .width = 10650,
               .height = 1110, .borderColor = rpt::DarkGrey},
              entry("Label8", 210, 660, "Name :"),
              hline("Line8", 1245, 840, 5580),
              entry("Label26", 7095, 660, "Test Date :"),
              {.kind = ControlKind::Label, .name = "Label25", .left = 8145, .top = 615, .width = 1500,
               .height = 240, .caption = "%d", .font = verdana(8.25), .align = Align::Centre},
              hline("Line10", 8145, 840, 2310),
              entry("Label10", 210, 1110, "Examiner :"),
              hline("Line6", 1245, 1290, 5580),
              entry("Label9", 7095, 1110, "Score :"),
              hline("Line9", 8145, 1290, 2325),
              {.kind = ControlKind::Label, .name = "lsolution", .left = 3285, .top = 600, .width = 4230,
               .height = 465, .caption = "ANSWER - SHEET", .font = arial(21.75), .align = Align::Centre,
               .visible = false},
          });
    d.add("Section1",
          {
              {.kind = ControlKind::Shape, .name = "Shape68", .left = 30, .top = 0, .width = 10650,
               .height = 12500, .borderColor = rpt::DarkGrey},
              {.kind = ControlKind::TextBox, .name = "n1", .left = 225, .top = 105, .width = 1200, .height = 345,
               .visible = false},
          });
    for (int k = 1; k <= kAnswerSheetLines; ++k) d.add("Section1", lineControls(k, kLines[std::size_t(k - 1)]));
    d.addPublisherBand("Section3", "Shape27", "Label7");
    return d;
}

// Works on a new design at each call, which lets it move and hide controls without putting them
// back afterwards.
Report fillAnswerSheet(const QString& title, const QList<AnswerSheetLine>& lines, const QString& firstNumber) {
    RecordSet rs;
    rs.appendField("Field1");
    rs.open();
    rs.addNew();
    rs.setField("Field1", firstNumber);
    rs.update();

    Report r(answerSheetDesign());
    r.setDataSource(rs);
    r.control("Section1", "n1").setDataField("Field1");
    // Lines beyond the twentieth are dropped: 23 lines print as 20.
    const int count = std::min<int>(int(lines.size()), kAnswerSheetLines);
    // Sixteen lines keep the designed places; a seventeenth moves every line, not just the added
    // ones.
    const bool close = count > kDesignedLines;
    for (int k = 1; k <= kAnswerSheetLines; ++k) {
        const LineNames& n = kLines[std::size_t(k - 1)];
        const bool shown = k <= count;
        const QString names[] = {n.number, n.question, n.equals, n.answer, n.numberLabel, q(k), n.equalsLabel, a(k)};
        const int boxTop = close ? kCloseFirstTop + kClosePitch * (k - 1) : n.boxTop;
        for (const QString& name : names) {
            ReportCtl c = r.control("Section1", name);
            c.setVisible(shown);
            if (close) c.setTop(boxTop + (c.spec().top - n.boxTop));
        }
        // Lines past count need no clearing, since their captions start empty in the new design.
        // The test also keeps lines[k - 1] within the list.
        if (k <= count) {
            r.control("Section1", q(k)).setCaption(lines[k - 1].question);
            r.control("Section1", a(k)).setCaption(lines[k - 1].answer);
        }
    }
    r.setTitle(title);
    r.applySolutionMode();
    return r;
}

} // namespace sb::worked
