/*
 * Builds the printed sheets for big numbers and for decimal numbers. A layout function describes
 * the band once, and the sheet function fills a record set with one record per number, lays it
 * under a fresh report and ties controls to fields by name. Exercise and solution share one
 * layout: an exercise leaves the answer fields unset, a solution fills them and then applies the
 * solution mode. Control names and field numbers are therefore a contract between each layout and
 * its sheet function.
 */
#include "facilities/readnumbers/readsheets.h"

#include "facilities/readnumbers/decimalwords.h"
#include "platform/recordset.h"

namespace sb::readnumbers {

namespace {

using C = ReportControlSpec;

QString num(int n) { return QString::number(n); }
// Field names are made here for declaring, filling and binding alike, since the three have to
// match to the letter.
QString field(int k) { return "Field" + num(k); }

C box(const QString& name, int left, int top, int width, int height, VbColor colour = rpt::Grey) {
    return {.kind = ControlKind::Shape, .name = name, .left = left, .top = top, .width = width, .height = height,
            .borderColor = colour};
}
C strip(const QString& name, int left, int top, int width, int height, VbColor fill) {
    return {.kind = ControlKind::Shape, .name = name, .left = left, .top = top, .width = width, .height = height,
            .filled = true, .fillColor = fill, .borderColor = rpt::Grey};
}
// The wrap flag sets both wrapping switches together, so a box either wraps at blanks or stays on
// one line.
C textBox(const QString& name, int left, int top, int width, int height, const ReportFont& font,
          Align align = Align::Centre, bool wrap = false) {
    return {.kind = ControlKind::TextBox, .name = name, .left = left, .top = top, .width = width, .height = height,
            .font = font, .align = align, .wordWrap = wrap, .wrapAtBlanks = wrap};
}
C label(const QString& name, int left, int top, int width, int height, const QString& caption,
        const ReportFont& font, Align align = Align::Centre) {
    return {.kind = ControlKind::Label, .name = name, .left = left, .top = top, .width = width, .height = height,
            .caption = caption, .font = font, .align = align};
}
C vrule(const QString& name, int left, int top, int height, VbColor colour = rpt::Grey) {
    return vline(name, left, top, height, colour);
}

// Returns an open but empty set with the fields Field1 to Field(count). The fields are appended
// before the set is opened, and callers add their records afterwards.
RecordSet textFields(int count) {
    RecordSet rs;
    for (int k = 1; k <= count; ++k) rs.appendField(field(k));
    rs.open();
    return rs;
}

} // namespace

// ---------------------------------------------------------------- DataReport4

namespace {
// The twelve places of a band from the left (hundred billions) to the ones.
struct GridPlace {
    // The digit, the place word and the caption of one place have their own left edge and width,
    // since the three rows do not line up exactly.
    int digitLeft, digitWidth, wordLeft, wordWidth, capLeft, capWidth;
    const char* caption;
};
constexpr GridPlace kGrid[kPlaces] = {
    {180, 750, 165, 780, 150, 780, "Hundred"},    {1005, 1005, 1050, 945, 1035, 975, "Ten"},
    {2130, 540, 2145, 540, 2115, 555, "One"},     {2790, 780, 2775, 780, 2760, 780, "Hundred"},
    {3675, 945, 3660, 945, 3645, 990, "Ten"},     {4725, 540, 4755, 540, 4740, 555, "One"},
    {5385, 780, 5385, 780, 5370, 780, "Hundred"}, {6270, 945, 6270, 945, 6240, 1005, "Ten"},
    {7335, 540, 7365, 540, 7335, 555, "One"},     {7995, 780, 7995, 780, 8010, 780, "Hundred"},
    {8880, 945, 8880, 945, 8880, 990, "Ten"},     {9960, 540, 9960, 540, 9945, 555, "One"},
};
// Height of one number's band. The side rules run its full length and the closing line sits 15
// above its end, so all three follow when it changes.
constexpr int kBand = 3125;
} // namespace

ReportDesign bigNumberLayout() {
    ReportDesign d{.name = "DataReport4", .caption = "READ BIG NUMBERS", .width = 10710, .section1 = kBand};
    d.addPageHeader(HeaderFamily::A, {.title = "READ NUMBERS EXERCISE", .titleName = "Label17"});
    d.add("Section1", {
                          vrule("Line12", 30, 0, kBand, rpt::DarkGrey),
                          vrule("Line13", 10680, 0, kBand, rpt::DarkGrey),
                          hline("lineBandEnd", 30, kBand - 15, 10650, rpt::DarkGrey),
                          textBox("Text1", 3270, 90, 4200, 270, verdana(9)),
                          box("Shape1", 120, 435, 10440, 630),
                          box("Shape2", 120, 1065, 10440, 630),
                          strip("Shape3", 120, 1690, 10440, 325, rpt::SystemMenu),
                          strip("Shape4", 120, 2010, 10440, 330, rpt::LightGrey),
                      });
    // Index 0 is the leftmost place, so ln1 and lt1 belong to the hundred billions and ln12 and
    // lt12 to the ones. The captions count the other way, from Label16 down to Label5, which
    // leaves Label1 to Label4 free for the group names.
    for (int i = 0; i < kPlaces; ++i) {
        const GridPlace& g = kGrid[i];
        // Places 0, 3, 6 and 9 are the hundreds of their groups. Their word box is narrow for its
        // text, so it starts higher, is 450 tall instead of 270 and wraps.
        const bool hundreds = i % 3 == 0;
        ReportFont wordFont = arial(8.25, i == kPlaces - 1);
        d.add("Section1", {
                              textBox("ln" + num(i + 1), g.digitLeft, 620, g.digitWidth, 270, verdana(9)),
                              textBox("lt" + num(i + 1), g.wordLeft, hundreds ? 1170 : 1260, g.wordWidth,
                                      hundreds ? 450 : 270, wordFont, Align::Centre, hundreds),
                              label("Label" + num(16 - i), g.capLeft, 1755, g.capWidth, 240, g.caption, arial(8.25)),
                          });
    }
    // Twelve places have eleven borders between them: these three part the groups and the eight
    // below part the places inside a group. Group lines run from 450 to 2355, through both caption
    // strips.
    const int groupLines[3] = {2715, 5340, 7935};
    for (int i = 0; i < 3; ++i) d.add("Section1", {vrule("Line" + num(3 - i), groupLines[i], 450, 1905)});
    // These stop at 2020, where the strip with the group names begins, so that each name stands in
    // an undivided cell.
    const int placeLines[8] = {975, 2070, 3600, 4680, 6180, 7290, 8835, 9900};
    for (int i = 0; i < 8; ++i) d.add("Section1", {vrule("Line" + num(11 - i), placeLines[i], 450, 1570)});
    d.add("Section1", {
                          label("Label4", 705, 2080, 1440, 240, "Billions", verdana(8.25)),
                          label("Label3", 3390, 2080, 1545, 240, "Millions", verdana(8.25)),
                          label("Label2", 5760, 2080, 1770, 240, "Thousands", verdana(8.25)),
                          label("Label1", 8340, 2080, 1710, 240, "Ones", verdana(8.25)),
                          label("Label18", 120, 2385, 1440, 240, "Your Answer", verdana(8.25), Align::Left),
                          box("Shape5", 120, 2640, 10440, 420),
                          // The reading of twelve digits takes the whole line at this size.
                          textBox("lnumtext", 150, 2730, 10380, 270, arial(7.5, false)),
                      });
    d.addPublisherBand("Section3", "Shape42", "Label19");
    return d;
}

// Makes one record per row. Calling it twice with the same rows gives an exercise and its matching
// solution, as no number is drawn here.
Report bigNumberSheet(const QList<BigNumberRow>& rows, bool solution) {
    // 26 fields: the number, twelve digits, twelve place words and the reading.
    RecordSet rs = textFields(26);
    for (const BigNumberRow& row : rows) {
        rs.addNew();
        rs.setField("Field1", row.num);
        if (solution) {
            // Field 2 is the hundred billions, field 13 the ones.
            for (int i = 0; i < kPlaces; ++i) {
                // The columns count from the ones and the sheet from the left, so the index is
                // turned round: i = 0 takes digit[11] into Field2, and i = 11 takes digit[0] into
                // Field13.
                rs.setField(field(2 + i), row.columns.digit[std::size_t(kPlaces - 1 - i)]);
                // The words follow the same turn in Field14 to Field25.
                rs.setField(field(14 + i), row.columns.word[std::size_t(kPlaces - 1 - i)]);
            }
            rs.setField("Field26", row.words);
        }
        rs.update();
    }
    Report r(bigNumberLayout());
    r.setDataSource(rs);
    r.control("Section1", "Text1").setDataField("Field1");
    // This loop counts from 1 where the filling loop counts from 0, hence the offsets 1 and 13:
    // ln1 reads Field2, lt1 reads Field14 and lt12 reads Field25. Change both loops together.
    for (int i = 1; i <= kPlaces; ++i) {
        r.control("Section1", "ln" + num(i)).setDataField(field(1 + i));
        r.control("Section1", "lt" + num(i)).setDataField(field(13 + i));
    }
    r.control("Section1", "lnumtext").setDataField("Field26");
    // Applied last, when data and bindings are in place.
    if (solution) r.applySolutionMode();
    return r;
}

// ---------------------------------------------------------------- DataReport6

QString decimalSheetTypeText(DecimalSheetType t) {
    // Any value other than NumberToText reads as the second type.
    return t == DecimalSheetType::NumberToText ? "NUMBER TO TEXT" : "TEXT TO NUMBER";
}

// The words are made from the very text that is printed, so a number and its reading cannot
// differ. Draws are independent of each other, and an equal number may come up twice.
QList<DecimalEntry> newDecimalEntries(bool hundreds) {
    QList<DecimalEntry> out;
    for (int j = 1; j <= 8; ++j) {
        const QString text = drawDecimal(programDraws(), hundreds).text();
        out.append({text, decimalWords(text).toUpper()});
    }
    return out;
}

// The upper box holds the question and the lower one the answer. They meet at 780 (90 + 690), and
// the lower one ends at 1425, clear of the closing line at 1491.
ReportDesign decimalNumbersLayout() {
    constexpr int band = 1506;
    ReportDesign d{.name = "DataReport6", .caption = "READ DECIMAL NUMBERS", .width = 10710, .section1 = band};
    d.addPageHeader(HeaderFamily::A, {.title = "DECIMAL NUMBERS EXERCISE", .titleName = "Label17"});
    d.add("Section1", {
                          vrule("Line3", 30, 0, band, rpt::DarkGrey),
                          vrule("Line4", 10680, 0, band, rpt::DarkGrey),
                          hline("lineBandEnd", 30, band - 15, 10650, rpt::DarkGrey),
                          box("Shape1", 300, 90, 10080, 690),
                          textBox("Text1", 420, 330, 9855, 240, verdana(9), Align::Left),
                          box("Shape2", 300, 780, 10080, 645),
                          textBox("lblnum", 420, 960, 9855, 285, verdana(9), Align::Left),
                      });
    d.addPublisherBand("Section3", "Shape42", "Label7");
    return d;
}

// The type only decides which half of an entry is the question. For 45.37, NumberToText puts the
// number in Field1 and its words in Field2, and TextToNumber swaps them.
Report decimalNumbersSheet(const QList<DecimalEntry>& entries, DecimalSheetType type, bool solution) {
    const bool toText = type == DecimalSheetType::NumberToText;
    RecordSet rs = textFields(2);
    for (const DecimalEntry& e : entries) {
        rs.addNew();
        rs.setField("Field1", toText ? e.number : e.words);
        // In an exercise Field2 stays unset, which leaves the answer box without a value.
        if (solution) rs.setField("Field2", toText ? e.words : e.number);
        rs.update();
    }
    Report r(decimalNumbersLayout());
    r.setDataSource(rs);
    r.control("Section1", "Text1").setDataField("Field1");
    r.control("Section1", "lblnum").setDataField("Field2");
    // Replaces the layout's general title with one that names the type, such as "DECIMAL NUMBERS
    // EXERCISE - [TEXT TO NUMBER]".
    r.setTitle("DECIMAL NUMBERS EXERCISE - [" + decimalSheetTypeText(type) + "]");
    if (solution) r.applySolutionMode();
    return r;
}

} // namespace sb::readnumbers
