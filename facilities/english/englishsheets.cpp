/*
 * Builds the four English worksheet layouts and fills them with words, sentences or pictures in
 * random order. The layout functions place controls and fix their names, sizes and type; the print
 * functions take such a design and add the content. Words and sentences are shuffled, written into
 * the fields of a single record, fitted to their boxes and then bound box by box. Control names
 * join the two halves: a layout sets them and the print builds the same names again, so both must
 * change together.
 */
#include "facilities/english/englishsheets.h"

#include "platform/fonts.h"
#include "platform/palette.h"
#include "platform/pictures.h"
#include "platform/random.h"
#include "platform/recordset.h"
#include "shell/levelwords.h"
#include "shell/modulestate.h"

#include <QFont>
#include <QFontMetricsF>

namespace sb::english {

namespace {

using C = ReportControlSpec;
constexpr VbColor kGuide = palette::kLightGrey;

QString num(int n) {
    return QString::number(n);
}
// Both the record's columns and the boxes' bindings take their names from here, so the two cannot
// drift apart.
QString field(int k) {
    return "Field" + num(k);
}

// Sets a border and no fill. The dark grey default serves the outer frame of each sheet; word,
// writing and picture boxes pass a lighter colour of their own.
C frame(const QString& name, int left, int top, int width, int height, VbColor colour = rpt::DarkGrey) {
    return {.kind = ControlKind::Shape,
            .name = name,
            .left = left,
            .top = top,
            .width = width,
            .height = height,
            .borderColor = colour};
}

// A worksheet page: the page header, one detail band a page tall, the
// publisher strip. The preview window carries the sheet's title too.
ReportDesign sheet(const char* name, int width, HeaderFamily family, const char* title, bool roomNo = false) {
    // The detail band is 12500 twips tall, and the layouts draw their outer frame to that same
    // height, so a change here has to be made there as well.
    ReportDesign d{.name = name, .caption = title, .width = width, .section1 = 12500};
    d.addPageHeader(family, {.title = title, .mark = SolutionMark::None, .roomNo = roomNo});
    return d;
}

// Each layout calls this last, once its Section1 controls are in place.
void finish(ReportDesign& d) {
    d.addPublisherBand("Section3", "shpPublisher", "Label7");
}

// A record set of one record with the text fields Field1..FieldN.
RecordSet oneRecord(int fields) {
    // The record is handed back still being filled: the caller sets its fields and then calls
    // update() to store it.
    RecordSet rs;
    for (int k = 1; k <= fields; ++k)
        rs.appendField(field(k));
    rs.open();
    rs.addNew();
    return rs;
}

// A fresh order over 1..n, read as a list 1..n.
std::vector<std::int32_t> freshOrder(int n) {
    // The shuffle leaves its result in the shared module state. Returning it by value gives the
    // caller its own copy, which a later shuffle does not disturb. Callers read from index 1 and
    // pass over index 0.
    Random::reseedFromClock();
    ShufflePermutation(n);
    return M().shuffledlist;
}

// One letter for each of the seven rows. The layout and the bindings both use it to build box
// names such as "ab1" or "gb3".
const char* const kRowLetters = "abcdefg";

// A box keeps its size: a word too wide for it in the designed type (a long
// word of the hard list in the largest copy) is printed in a smaller type,
// so that it stays inside its box and the page rather than run past both.
// The type is at most `atMost` of the designed one; returns the share kept.
double fitType(ReportDesign& d, const QString& box, const QString& text, double atMost = 1) {
    constexpr int kInset = 45;      // twips kept free at each side, inside the border
    constexpr double kSmallest = 6; // points
    constexpr double kStep = 0.25;
    for (ReportControlSpec& c : d.controls) {
        if (c.name != box) continue;
        // The size is rounded down to a quarter point, never up, so the share asked for is not
        // exceeded: 15.75 points at a share of 0.75 gives 11.8125 and starts at 11.75.
        const double designed = c.font.size;
        c.font.size = std::max(kSmallest, std::floor(designed * atMost / kStep) * kStep);
        // Testing the next size before taking it keeps the type from falling below 6 points. At
        // that floor the loop ends even if the text is still too wide.
        while (c.font.size - kStep >= kSmallest && printedWidth(text, c.font) > c.width - 2 * kInset)
            c.font.size -= kStep;
        return c.font.size / designed;
    }
    // No control has this name: nothing was changed, so the share passed in goes back as it came.
    return atMost;
}

} // namespace

// ---------------------------------------------------------------- DataReport82

ReportDesign threeCopiesLayout() {
    ReportDesign d = sheet("DataReport82", 10830, HeaderFamily::W, "TRACE SPELLINGS THREE TIMES");
    d.add("Section1", {frame("Shape28", 30, 0, 10695, 12500), vline("Line1", 3810, 0, 12495, rpt::DarkGrey),
                       vline("Line2", 7410, 0, 12500, rpt::DarkGrey)});
    // The row rules end at the frame's right edge, 10725.
    const int rules[6] = {1845, 3555, 5310, 7080, 8790, 10560};
    for (int i = 0; i < 6; ++i) {
        // The second and fifth rules start 15 twips further in. Taking the start off 10725 gives
        // widths of 10665 and 10680, so the right ends still line up.
        const int left = i == 1 || i == 4 ? 60 : 45;
        d.add("Section1", {hline("Line" + num(i + 3), left, rules[i], 10725 - left, rpt::DarkGrey)});
    }
    // One entry for each column, the type falling from 36 to 24 to 15.75 points. The lower boxes
    // start further down so that a row shares roughly one middle line: in the first row the tops
    // are 510, 645 and 675 and the middles lie within 40 twips.
    struct Copy {
        int left, width, height;
        double pt;
        int tops[7];
    } copies[3] = {{360, 3045, 810, 36, {510, 2280, 4020, 5820, 7545, 9300, 11010}},
                   {4155, 2895, 555, 24, {645, 2415, 4155, 5955, 7680, 9435, 11145}},
                   {7710, 2700, 420, 15.75, {675, 2445, 4185, 5985, 7710, 9465, 11175}}};
    for (int row = 0; row < 7; ++row)
        for (int k = 0; k < 3; ++k) {
            const Copy& c = copies[k];
            // Row letter, "b" and copy number make the name, so the second word's third copy is
            // "bb3". panelWorksheet looks the boxes up by these names.
            d.add("Section1", {{.kind = ControlKind::TextBox,
                                .name = QString(QChar(kRowLetters[row])) + "b" + num(k + 1),
                                .left = c.left,
                                .top = c.tops[row],
                                .width = c.width,
                                .height = c.height,
                                .font = {"Arial Narrow", c.pt, false},
                                .align = Align::Centre,
                                .foreColor = rpt::LightGrey,
                                .border = true,
                                .borderColor = rpt::Grey}});
        }
    finish(d);
    return d;
}

// ---------------------------------------------------------------- upperspel

ReportDesign tenWordsLayout() {
    ReportDesign d =
        sheet("upperspel", 10857, HeaderFamily::W, "WRITE SPELLINGS THREE TIMES IN UPPERCASE", true);
    // As wide as the page header above it.
    d.add("Section1", {frame("Shape28", 30, 0, headerWidth(HeaderFamily::W), 12500)});
    // Set by hand, 285 to 330 twips below the top of each row, which keeps the 510 high text
    // inside its 1095 high box.
    const int wordTops[10] = {1005, 2070, 3180, 4290, 5370, 6465, 7575, 8655, 9720, 10845};
    // guide1 and guide2 are measured down from the top of the row, while left and guideLeft are
    // positions on the page. The guides close up from box to box, 615, 435 and then 315 twips
    // apart, so each copy is written smaller than the last.
    struct Box {
        int left, width, guide1, guide2, guideLeft, guideWidth;
    } boxes[3] = {{2625, 2610, 240, 855, 2640, 2610},
                  {5310, 2415, 315, 750, 5325, 2400},
                  {7785, 2490, 375, 690, 7815, 2475}};
    for (int r = 1; r <= 10; ++r) {
        // Rows follow each other without a gap: the first starts at 675, the tenth at 10530 and
        // ends at 11625, which is also where the upright bars end.
        const int t = 675 + 1095 * (r - 1);
        d.add("Section1", {frame("wordbox" + num(r), 225, t, 2325, 1095, kGuide),
                           {.kind = ControlKind::TextBox,
                            .name = "Text" + num(r),
                            .left = 390,
                            .top = wordTops[r - 1],
                            .width = 1980,
                            .height = 510,
                            .font = verdana(15.75),
                            .align = Align::Centre,
                            .foreColor = rpt::DarkGrey}});
        for (int b = 0; b < 3; ++b) {
            const Box& x = boxes[b];
            const QString id = num(r) + QChar('a' + b);
            d.add("Section1", {frame("writebox" + id, x.left, t, x.width, 1095, kGuide)});
            // In the third box the two guides start at different places, the upper at 7815 and the
            // lower at the box's own edge, 7785.
            C upper = hline("guideup" + id, b == 2 ? 7815 : x.guideLeft, t + x.guide1, x.guideWidth, kGuide);
            C lower =
                hline("guidedown" + id, b == 2 ? 7785 : x.guideLeft, t + x.guide2, x.guideWidth, kGuide);
            upper.dotted = lower.dotted = true;
            d.add("Section1", {upper, lower});
        }
    }
    // Each bar fills the gap in front of a writing box: 2550 plus its width of 75 is 2625, where
    // the first box starts. The height of 10950 is ten rows of 1095.
    for (int x : {2550, 5235, 7710})
        d.add("Section1", {{.kind = ControlKind::Shape,
                            .name = "bar" + num(x),
                            .left = x,
                            .top = 675,
                            .width = 75,
                            .height = 10950,
                            .filled = true,
                            .fillColor = rpt::LightGrey,
                            .borderColor = kGuide}});
    finish(d);
    return d;
}

// ---------------------------------------------------------------- DataReport84

ReportDesign sentencesLayout() {
    ReportDesign d = sheet("DataReport84", 10815, HeaderFamily::W, "COPY AND WRITE SENTENCES");
    d.add("Section1", {frame("Shape28", 30, 0, 10700, 12500), vline("Line1", 975, 0, 12495, rpt::DarkGrey)});
    // The rows are not evenly spaced, so every height is listed. Down the page a row holds the
    // sentence, a rule, the writing box and the rule that closes the row: 375, 1080, 1290 and 2055
    // in the first.
    struct Row {
        const char* number;
        int numberTop, sentenceTop;
        const char* rule;
        int ruleTop;
        int boxTop;
        const char* rowRule;
        int rowRuleTop;
    } rows[6] = {{"Label1", 795, 375, "Line3", 1080, 1290, "Line2", 2055},
                 {"Label2", 2865, 2475, "Line4", 3180, 3390, "Line9", 4155},
                 {"Label3", 4950, 4560, "Line5", 5265, 5475, "Line6", 6285},
                 {"Label4", 7110, 6705, "Line7", 7410, 7620, "Line8", 8460},
                 {"Label5", 9195, 8790, "Line10", 9495, 9705, "Line11", 10470},
                 {"Label11", 11220, 10785, "Line12", 11490, 11700, "", 0}};
    for (int k = 0; k < 6; ++k) {
        const Row& r = rows[k];
        d.add("Section1", {{.kind = ControlKind::Label,
                            .name = r.number,
                            .left = 145,
                            .top = r.numberTop,
                            .width = 660,
                            .height = 555,
                            .caption = num(k + 1),
                            .font = arial(15.75),
                            .align = Align::Centre},
                           {.kind = ControlKind::TextBox,
                            .name = "sen" + num(k + 1),
                            .left = 1215,
                            .top = r.sentenceTop,
                            .width = 9225,
                            .height = 405,
                            .font = arial(15.75, false),
                            .foreColor = rpt::LightGrey,
                            .border = true,
                            .borderColor = rpt::Grey},
                           // ending at the frame's right edge, 10730
                           hline(r.rule, 975, r.ruleTop, 9755, rpt::DarkGrey),
                           frame("Shape" + num(k + 1), 1215, r.boxTop, 9195, 510, rpt::LightGrey)});
        // The sixth row has an empty name here because the frame's lower edge closes it.
        if (*r.rowRule) d.add("Section1", {hline(r.rowRule, 45, r.rowRuleTop, 10680, rpt::DarkGrey)});
    }
    finish(d);
    return d;
}

// ---------------------------------------------------------------- DataReport83

ReportDesign picturesLayout() {
    ReportDesign d =
        sheet("DataReport83", 10740, HeaderFamily::ANoMark, "LOOK AT THE PICTURES AND WRITE THE SPELLINGS");
    d.add("Section1", {frame("Shape28", 30, 0, 10650, 12500)});
    const int lefts[2] = {762, 5640};
    // Each writing box starts exactly where its picture ends, for example 195 + 3273 = 3468, so a
    // change to a top or a height must be carried into boxTops.
    const int tops[3] = {195, 4305, 8450}, heights[3] = {3273, 3285, 3270}, boxTops[3] = {3468, 7590, 11720};
    const char* const boxes[6] = {"Shape1", "Shape29", "Shape3", "Shape2", "Shape5", "Shape4"};
    const char* const samples[6] = {"bus", "sun", "apple", "dog", "kite", "tree"};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 2; ++col) {
            // Counts across and then down: the second row's right-hand picture is 3, which gives
            // "Image4", the box "Shape2" and the sample "dog".
            const int k = 2 * row + col;
            d.add("Section1", {{.kind = ControlKind::Image,
                                .name = "Image" + num(k + 1),
                                .left = lefts[col],
                                .top = tops[row],
                                .width = 4176,
                                .height = heights[row],
                                .border = true,
                                .borderColor = rpt::Grey,
                                .picture = QString("/spelimg/%1.jpg").arg(samples[k]),
                                .sizeMode = SizeMode::Zoom},
                               frame(boxes[k], lefts[col], boxTops[row], 4176, 555, rpt::Grey)});
        }
    finish(d);
    return d;
}

// ---------------------------------------------------------------- the prints

// Each sheet says what the child does on it: trace the grey copies of seven
// words, write ten words three times in the boxes, copy six sentences.
QString worksheetName(int worksheet) {
    // A number with no case here, such as 5, gives an empty name, and worksheetTitle then returns
    // an empty title too.
    switch (worksheet) {
    case 1:
        return "TRACE SPELLINGS THREE TIMES IN UPPERCASE";
    case 2:
        return "TRACE SPELLINGS THREE TIMES IN LOWERCASE";
    case 3:
        return "WRITE SPELLINGS THREE TIMES IN UPPERCASE";
    case 4:
        return "WRITE SPELLINGS THREE TIMES IN LOWERCASE";
    case 6:
        return "COPY AND WRITE SENTENCES";
    default:
        return {};
    }
}

QString worksheetTitle(int worksheet, int level) {
    const QString name = worksheetName(worksheet);
    if (name.isEmpty()) return {};
    return name + " - " + levelWord(std::clamp(level, 1, 3)) + " LEVEL";
}

// Chooses the entries, shuffles them, stores the drawn ones in one record and binds the layout's
// boxes to its fields. An unknown worksheet returns nothing before a shuffle or a record is made.
std::optional<Report> panelWorksheet(int worksheet, int level, const QStringList& sentences) {
    level = std::clamp(level, 1, 3);
    QStringList entries;
    if (worksheet == 6) {
        entries = sentences;
    } else if (worksheet >= 1 && worksheet <= 4) {
        const int size = int(gradedWords(level).size());
        for (int k = 1; k <= size; ++k)
            entries << gradedWord(level, k);
    } else {
        return std::nullopt;
    }
    const bool small = worksheet == 2 || worksheet == 4;
    const int drawn = worksheet <= 2 ? 7 : worksheet <= 4 ? 10 : 6;
    // The tracing sheets give each copy a field of its own, so seven words need 21 fields; the
    // other sheets use one field for each entry.
    const int fields = worksheet <= 2 ? 21 : drawn;
    const std::vector<std::int32_t> order = freshOrder(int(entries.size()));
    // Gives the k-th drawn entry, counting from 1, or an empty text when the list is too short, so
    // a short list leaves blank boxes. The order is drawn once beforehand, so the record and the
    // width check below see the same text for the same k.
    auto entry = [&](int k) {
        if (std::size_t(k) >= order.size()) return QString();
        const int place = order[std::size_t(k)];
        const QString e = place >= 1 && place <= entries.size() ? entries[place - 1] : QString();
        return small ? e.toLower() : e;
    };

    RecordSet rs = oneRecord(fields);
    for (int k = 1; k <= drawn; ++k) {
        if (worksheet <= 2)
            for (int c = 0; c < 3; ++c)
                rs.setField(field(3 * k - 2 + c), entry(k));
        else
            rs.setField(field(k), entry(k));
    }
    rs.update();

    ReportDesign design = worksheet <= 2   ? threeCopiesLayout()
                          : worksheet <= 4 ? tenWordsLayout()
                                           : sentencesLayout();
    const QString title = worksheetTitle(worksheet, level);
    // Replaces the layout's own caption, which names no level and cannot tell the case, since one
    // layout serves both the uppercase and the lowercase sheet.
    design.caption = title;
    // Each box with the field it shows and the entry in it.
    struct Binding {
        QString box, field, text;
    };
    QList<Binding> bindings;
    if (worksheet <= 2) {
        for (int row = 0; row < 7; ++row)
            for (int c = 1; c <= 3; ++c)
                bindings.append(
                    {QString(QChar(kRowLetters[row])) + "b" + num(c), field(3 * row + c), entry(row + 1)});
    } else {
        const QString prefix = worksheet <= 4 ? "Text" : "sen";
        for (int k = 1; k <= drawn; ++k)
            bindings.append({prefix + num(k), field(k), entry(k)});
    }
    // The three copies of a word keep falling in size when the first one shrinks.
    double share = 1;
    for (qsizetype i = 0; i < bindings.size(); ++i) {
        // Bindings run in threes, one word after another, so the first of each three starts again
        // at full size. If a 36 point copy falls to 27, the share of 0.75 lets the 24 point copy
        // start at no more than 18.
        const bool nextCopy = worksheet <= 2 && i % 3 != 0;
        share = fitType(design, bindings[i].box, bindings[i].text, nextCopy ? share : 1.0);
    }
    // The report is built from the design only after the type sizes have been settled in it.
    Report r(design);
    r.setDataSource(rs);
    for (const Binding& b : bindings)
        r.control("Section1", b.box).setDataField(b.field);
    r.setTitle(title);
    r.refresh();
    return r;
}

Report pictureWorksheet(std::span<const PictureWord> all) {
    // The sheet shows no words: it draws only pictures that name their word alone.
    std::vector<PictureWord> pictures;
    // Filtering comes before the shuffle, because the numbers drawn are places in the filtered
    // list and not in the table passed in.
    for (const PictureWord& p : all)
        if (pictureNamesItsWord(p)) pictures.push_back(p);
    const std::vector<std::int32_t> order = freshOrder(int(pictures.size()));
    RecordSet rs = oneRecord(1);
    rs.setField("Field1", (order.size() > 1 ? num(order[1]) : QString()) + ".jpg");
    rs.update();
    Report r(picturesLayout());
    r.setDataSource(rs);
    // With fewer than six pictures the loop ends early, and the remaining boxes keep their
    // samples.
    for (int k = 1; k <= 6 && std::size_t(k) < order.size(); ++k) {
        // Places count from 1, hence the check against the list and the step down by one when it
        // is read.
        const int place = order[std::size_t(k)];
        if (place < 1 || place > int(pictures.size())) continue;
        const QString name = picturePath(pictures[std::size_t(place - 1)]);
        ReportCtl image = r.control("Section1", "Image" + num(k));
        // A picture that is not there leaves the sample the layout holds.
        if (!LoadScreenPicture(name).isNull()) image.setPicture(name);
        image.setVisible(true);
    }
    r.refresh();
    return r;
}

} // namespace sb::english
