/*
 * Checks printed sheets from their data to the paper: record sets, header families and solution
 * mode, the layout into pages and bands, painting to images and PDF, the preview and the print
 * dialog. Most tests take a fresh exerciseSheet(), often filled from problems(), whose numbers
 * tell row and field apart, and read back laid-out items, page texts or dark pixels. Layout
 * measures are in twips, 1440 to the inch. show() hands a report over to its preview, so changes
 * and exports made through the Report itself come before it. Tests that open previews use the
 * Printing fixture, which closes those left open.
 */
#include "platform/cues.h"
#include "platform/frame.h"
#include "platform/preview.h"
#include "platform/programfolder.h"
#include "platform/recordset.h"
#include "platform/report.h"
#include "platform/runtime.h"
#include "tests/support/harness.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QTimer>
#include <climits>
#include <QPageRanges>
#include <QPrinter>
#include <QRegularExpression>
#include <QScreen>
#include <QImage>
#include <QLocale>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace sb;

namespace {

// A sheet in the style of the column-addition exercise: four cells a row,
// two bound numbers each, under the family-A page header.
ReportDesign exerciseSheet() {
    // The band is 3190 twips high and its frame 10650 wide from 30. Many expected numbers below
    // rest on these sizes, such as four bands to a page, so a change here moves them too.
    ReportDesign d{.name = "DataReport4", .caption = "ADDITION EXERCISE", .section1 = 3190};
    d.addPageHeader(HeaderFamily::A, {.title = "ADDITION EXERCISE"});
    d.add("Section1", {
                          {.kind = ControlKind::Shape, .name = "Shape6", .left = 30, .width = 10650, .height = 3190,
                           .borderColor = rpt::DarkGrey},
                          vline("Line7", 2730, 0, 3190, rpt::Grey),
                          vline("Line11", 5340, 0, 3190, rpt::Grey),
                          vline("Line12", 7920, 0, 3190, rpt::Grey),
                      });
    const int lefts[] = {1050, 3690, 6315, 8985};
    for (int j = 0; j < 4; ++j) {
        const int x = lefts[j];
        // Cell j holds the boxes 2j + 1 and 2j + 2: the first cell has Text1 over Text2, bound to
        // Field1 and Field2, the fourth has Text7 over Text8. A sheet therefore needs a record set
        // with Field1 to Field8.
        const QString n1 = QString::number(2 * j + 1), n2 = QString::number(2 * j + 2);
        d.add("Section1",
              {
                  {.kind = ControlKind::TextBox, .name = "Text" + n1, .left = x, .top = 825, .width = 840,
                   .height = 240, .font = verdana(9.75), .align = Align::Right, .dataField = "Field" + n1},
                  {.kind = ControlKind::TextBox, .name = "Text" + n2, .left = x, .top = 1410, .width = 840,
                   .height = 240, .font = verdana(9.75), .align = Align::Right, .dataField = "Field" + n2},
                  {.kind = ControlKind::Label, .name = "label" + QString::number(j + 1), .left = x - 465,
                   .top = 1410, .width = 315, .height = 240, .caption = "+", .font = arial(12),
                   .align = Align::Centre},
                  hline("Line" + QString::number(j + 1), x - 60, 1800, 930),
                  {.kind = ControlKind::Shape, .name = "Shape" + QString::number(j + 1), .left = x - 75,
                   .top = 1935, .width = 915, .height = 360, .borderColor = rpt::Grey},
              });
    }
    d.addPublisherBand();
    return d;
}

// Field k of row r, counted from 0, holds 10 * (r + 1) + k, so a printed number names its own
// origin: 11 is Field1 of the first record and 58 is Field8 of the fifth. As k stops at 8, no two
// rows share a number. With no rows the set is open but empty.
RecordSet problems(int rows) {
    RecordSet rs;
    // The fields have to be named before open(); the set ignores those that come later.
    for (int k = 1; k <= 8; ++k) rs.appendField("Field" + QString::number(k));
    rs.open();
    for (int r = 0; r < rows; ++r) {
        rs.addNew();
        for (int k = 1; k <= 8; ++k) rs.setField("Field" + QString::number(k), QString::number(10 * (r + 1) + k));
        rs.update();
    }
    return rs;
}

// Joins the texts of the pages in page order. The tests on solution mode rely on pageTexts()
// leaving hidden controls out.
QStringList allTexts(const Report& r) {
    QStringList out;
    for (int p = 0; p < r.pageCount(); ++p) out << r.pageTexts(p);
    return out;
}

// True as soon as one laid-out item of that name is visible, on whichever page. A name that was
// not laid out at all gives false as well, so false alone does not say that the control exists.
bool shownAnywhere(const Report& r, const QString& name) {
    for (const PageItem& it : r.items(name))
        if (it.visible) return true;
    return false;
}

// Uses the same system locale and short format as the sheet's date, so the two strings can be
// compared whole. It asks the machine's date and thus agrees with a sheet only while the program's
// clock is not held at another day.
QString today() { return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat); }

// The five labels and four rules of family A's header that solution mode hides and an exercise
// print shows. The title and the solution mark are not among them, as they stay or appear.
const QStringList kFamilyAEntries = {"label28", "line34", "label30", "line35", "label29",
                                     "label31", "line36", "label27", "line33"};

// The cue and preview logs are shared by the tests, so they are emptied first: several tests
// compare a whole log and would otherwise find entries of an earlier one.
class Printing : public ::testing::Test {
protected:
    void SetUp() override {
        CueLog::clear();
        PreviewLog::clear();
    }
    void TearDown() override {
        closeAllPreviews();
        // Closed previews are destroyed by a deferred delete, which waits for an event loop. No
        // loop runs between tests, so the deletion is carried out here and no preview lives on
        // into the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

} // namespace

// ------------------------------------------------------------------ record set

TEST(RecordSet, KeepsRecordsInOrderAndIgnoresCallsOutOfTurn) {
    // The order a record set expects is appendField(), open(), then addNew(), setField() and
    // update() for a record. The calls below break that order on purpose, and each one out of turn
    // must leave the set as it was.
    RecordSet rs;
    rs.addNew();                     // not open yet
    rs.setField("Field1", "lost");   // no record being edited
    rs.appendField("Field1");
    rs.appendField("field1");        // the same name again
    rs.appendField("Field2");
    rs.update();                     // nothing to store
    rs.open();
    rs.appendField("Field3");        // too late
    // The first spelling of a repeated name is kept, and the field added after open() is missing.
    EXPECT_EQ(rs.fieldNames(), QStringList({"Field1", "Field2"}));
    EXPECT_EQ(rs.recordCount(), 0);

    rs.addNew();
    rs.setField("FIELD1", "a");      // names match without regard to case
    rs.setField("Field9", "x");      // unknown field
    rs.addNew();                     // stores the record being edited first
    rs.setField("Field2", "b");
    rs.update();
    rs.update();                     // once only
    // The first record was stored by the second addNew(), the second by update(); the further
    // update() had nothing left to store.
    ASSERT_EQ(rs.recordCount(), 2);
    EXPECT_EQ(rs.value(0, "Field1"), "a");
    EXPECT_EQ(rs.value(0, "Field2"), "");
    EXPECT_EQ(rs.value(1, "field2"), "b");
    EXPECT_EQ(rs.value(1, "Field1"), "");
    // A row past either end and a field the set does not have read as an empty string, the same as
    // a field left unset, so a reader needs no range check of its own.
    EXPECT_EQ(rs.value(2, "Field1"), "");
    EXPECT_EQ(rs.value(-1, "Field1"), "");
    EXPECT_EQ(rs.value(0, "Field9"), "");
}

// No update() is called here. Handing the set to a report must store the record still being
// edited, or the last problem of a sheet would be lost; the 47 proves that it reaches the laid-out
// text.
TEST(RecordSet, ReportStoresARecordLeftInEditing) {
    RecordSet rs;
    rs.appendField("Field1");
    rs.open();
    rs.addNew();
    rs.setField("Field1", "47");
    Report r(exerciseSheet());
    r.control("Section1", "Text1").setDataField("Field1");
    r.setDataSource(rs);
    EXPECT_EQ(r.dataSource()->recordCount(), 1);
    EXPECT_EQ(r.items("Text1").value(0).text, "47");
}

// ------------------------------------------------------------------ header and solution mode

TEST_F(Printing, SolutionPrintThenExercisePrintWithTheFirstPreviewStillOpen) {
    // Both prints start from this one design, so whatever the first print changed in it would show
    // up in the second.
    const ReportDesign design = exerciseSheet();
    {
        // Lives in a block of its own to show that the preview does not depend on it: the Report
        // object is gone by the time the sheet is read again.
        Report solution(design);
        solution.setDataSource(problems(2));
        solution.control("Section2", "label6").setCaption("2-DIGIT ADDITION EXERCISE");
        solution.applySolutionMode();
        solution.refresh();
        ASSERT_NE(solution.show(), nullptr);
        EXPECT_FALSE(solution.control("label6").exists()); // handed over to the preview
    }
    // The report belongs to the preview now, so this pointer holds for as long as that preview
    // stays open, which is to the end of the test.
    Report* first = PreviewLog::lastReport();
    ASSERT_NE(first, nullptr);
    const QStringList solutionTexts = allTexts(*first);
    EXPECT_TRUE(solutionTexts.contains("SOLUTION"));
    EXPECT_TRUE(solutionTexts.contains("2-DIGIT ADDITION EXERCISE"));
    for (const QString& hidden : QStringList{"Name :", "Test Date :", "Examiner :", "Score :"})
        EXPECT_FALSE(solutionTexts.contains(hidden)) << hidden.toStdString();
    EXPECT_FALSE(solutionTexts.contains(today()));
    for (const QString& name : kFamilyAEntries) EXPECT_FALSE(shownAnywhere(*first, name)) << name.toStdString();

    Report exercise(design);
    exercise.setDataSource(problems(2));
    exercise.refresh();
    exercise.show();
    Report* second = PreviewLog::lastReport();
    ASSERT_NE(second, nullptr);
    // Two separate reports, or the comparison of their texts below would prove nothing.
    ASSERT_NE(second, first);
    const QStringList texts = allTexts(*second);
    EXPECT_FALSE(texts.contains("SOLUTION"));
    EXPECT_TRUE(texts.contains("ADDITION EXERCISE")); // the design's title, not the earlier print's
    for (const QString& shown : QStringList{"Name :", "Test Date :", "Examiner :", "Score :"})
        EXPECT_TRUE(texts.contains(shown)) << shown.toStdString();
    EXPECT_TRUE(texts.contains(today()));
    for (const QString& name : kFamilyAEntries) EXPECT_TRUE(shownAnywhere(*second, name)) << name.toStdString();

    // The first preview is untouched by the second print.
    ASSERT_EQ(PreviewLog::openPreviews().size(), 2);
    EXPECT_TRUE(allTexts(*first).contains("SOLUTION"));
    // Each window is titled by its own sheet: the solution says it is one.
    EXPECT_EQ(PreviewLog::openPreviews()[0]->windowTitle(), "2-DIGIT ADDITION EXERCISE - SOLUTION");
    EXPECT_EQ(PreviewLog::openPreviews()[1]->windowTitle(), "ADDITION EXERCISE");
    // The log records the design's name, the same for both prints; the window titles are what
    // tells them apart.
    EXPECT_EQ(PreviewLog::shown(), QStringList({"DataReport4", "DataReport4"}));
}

// Takes each header family through the same steps: add the header, find its entries by their
// names, check that the mark is hidden, then apply solution mode and see what is left. Control
// names differ between families, so the table spells them out; a new family or option needs a row
// here.
TEST(ReportHeader, FamiliesNameTheirEntriesAndSolutionModeFollowsThem) {
    struct Case {
        const char* what;
        HeaderFamily family;
        PageHeaderOptions options;
        QStringList names;   // name, test date, date, examiner, score labels
        QStringList texts;   // their captions
        QString mark;        // lsolution's caption, empty: none
        bool solutionMode;   // applySolutionMode changes the header
    };
    // caption() gives back the text as designed, so the date label is expected as a bare %d;
    // today's date is put in when the sheet is laid out.
    const QStringList usual = {"Name :", "Test Date :", "%d", "Examiner :", "Score :"};
    const Case cases[] = {
        {"A", HeaderFamily::A, {}, {"label28", "label30", "label29", "label31", "label27"}, usual, "SOLUTION", true},
        {"A without mark", HeaderFamily::ANoMark, {.scoreLine = "line11"},
         {"label28", "label30", "label29", "label31", "label27"}, usual, "", true},
        {"B", HeaderFamily::B, {}, {"label15", "label26", "label25", "label16", "label2"}, usual, "SOLUTION", true},
        {"C answer sheet", HeaderFamily::C, {.mark = SolutionMark::AnswerSheet},
         {"label8", "label26", "label25", "label10", "label9"}, usual, "ANSWER - SHEET", true},
        {"C without mark", HeaderFamily::C, {.mark = SolutionMark::None},
         {"label8", "label26", "label25", "label10", "label9"}, usual, "", true},
        {"D", HeaderFamily::D, {}, {"label8", "label26", "label25", "label10", "label9"}, usual, "SOLUTION", true},
        {"DataReport19", HeaderFamily::Single19, {}, {"label9", "label26", "label25", "label17", "label8"}, usual,
         "SOLUTION", true},
        {"DataReport26", HeaderFamily::Single26, {}, {"label9", "label46", "label45", "label47", "label8"}, usual,
         "SOLUTION", true},
        {"DataReport27", HeaderFamily::Single27, {}, {"label9", "label86", "label85", "label87", "label8"}, usual,
         "SOLUTION", true},
        {"W", HeaderFamily::W, {}, {"label8", "label26", "label25", "label10", "label9"},
         {"Name :", "Grade :", "%d", "Checked By :", "Date :"}, "", false},
        {"W room number", HeaderFamily::W, {.roomNo = true}, {"label8", "label26", "label25", "label10", "label9"},
         {"Name :", "Grade :", "%d", "Room No  :", "Date :"}, "", false},
        {"T", HeaderFamily::T, {}, {}, {}, "", false},
        {"T with name block", HeaderFamily::T, {.nameBlock = true}, {}, {}, "ANSWER - SHEET", true},
        {"title label17", HeaderFamily::A, {.titleName = "label17"},
         {"label28", "label30", "label29", "label31", "label27"}, usual, "SOLUTION", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PageHeaderOptions options = c.options;
        options.title = "SHEET TITLE";
        ReportDesign d{.name = "Layout", .section1 = 1000};
        d.addPageHeader(c.family, options);
        // The title-only header of family T is 390 twips high; with a name block it is as high as
        // the others, 1485. The layout tests count on that number for the room left to the
        // records.
        EXPECT_EQ(d.section2, c.family == HeaderFamily::T && !c.options.nameBlock ? 390 : 1485);

        if (!c.options.scoreLine.isEmpty()) {
            // A score line with a name of its own must still be listed among the entries, because
            // solution mode hides what that list names.
            EXPECT_TRUE(d.headerEntries.contains(c.options.scoreLine));
        }
        Report r(d);
        for (const QString& entry : d.headerEntries) EXPECT_TRUE(r.control("Section2", entry).exists());
        EXPECT_EQ(r.control("Section2", options.titleName).caption(), "SHEET TITLE");
        for (int i = 0; i < c.names.size(); ++i) {
            EXPECT_EQ(r.control("Section2", c.names[i]).caption(), c.texts[i]) << c.names[i].toStdString();
            EXPECT_TRUE(r.control("Section2", c.names[i]).visible());
        }
        // has() is asked first, and a missing mark is stood for by an empty ReportCtl, because
        // looking up a name that does not exist through control() is reported as a misspelling.
        EXPECT_EQ(r.has("Section2", "lsolution"), !c.mark.isEmpty());
        ReportCtl mark = c.mark.isEmpty() ? ReportCtl() : r.control("Section2", "lsolution");
        EXPECT_EQ(mark.exists(), !c.mark.isEmpty());
        EXPECT_EQ(mark.caption(), c.mark);
        // The mark is part of the design from the start but hidden, so an exercise print does not
        // call itself a solution.
        EXPECT_FALSE(mark.visible());

        const QStringList before = allTexts(r);
        r.applySolutionMode();
        const QStringList after = allTexts(r);
        // For family W, and for T without its name block, solution mode must leave the texts
        // exactly as they were, and the checks after this do not apply.
        if (!c.solutionMode) {
            EXPECT_EQ(after, before);
            continue;
        }
        EXPECT_EQ(mark.visible(), !c.mark.isEmpty());
        if (!c.mark.isEmpty()) {
            EXPECT_TRUE(after.contains(c.mark));
        }
        // Lines as well as labels: a rule left behind would print as a stray stroke under nothing.
        for (const QString& entry : d.headerEntries)
            EXPECT_FALSE(shownAnywhere(r, entry)) << entry.toStdString();
        // Only the title (and the mark) are left of the header.
        EXPECT_EQ(after.size(), 1 + (c.mark.isEmpty() ? 0 : 1));
    }
}

// ------------------------------------------------------------------ laying out

// A worksheet frames its page 10700 wide: its header and publisher band meet that frame.
TEST(ReportHeader, WorksheetHeaderAndBandAreAsWideAsTheWorksheetFrame) {
    for (HeaderFamily f : {HeaderFamily::W, HeaderFamily::C}) {
        ReportDesign d{.name = "Sheet"};
        d.addPageHeader(f, {.title = "WRITE NUMBERS"});
        d.addPublisherBand();
        // Both frames start at 30, so the right edges to meet are 30 + 10700 = 10730 for W and 30
        // + 10650 = 10680 for C.
        const int expected = f == HeaderFamily::W ? 10700 : 10650;
        for (const ReportControlSpec& c : d.controls) {
            if (c.name == "shpTitleBand" || c.name == "shpNameBlock" || c.name == "shpPublisher") {
                EXPECT_EQ(c.left + c.width, 30 + expected) << c.name.toStdString();
            }
        }
    }
}

// After header and footer 14760 - 1485 - 375 = 12900 twips are left. Four bands take 12760 and
// fit, a fifth would need 15950, so five records give pages of four and one. A data source without
// records still prints one page, with header and footer but no detail band.
TEST(ReportLayout, DetailBandsRepeatPerRecordAndBreakPagesWithNothingCut) {
    // Usable height 14760: header 1485 and footer 375 leave room for four bands of 3190.
    struct Case {
        int records;
        QList<int> bandsPerPage;
    };
    const Case cases[] = {{1, {1}}, {4, {4}}, {5, {4, 1}}, {9, {4, 4, 1}}, {0, {0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.records);
        Report r(exerciseSheet());
        r.setDataSource(problems(c.records));
        ASSERT_EQ(r.pageCount(), c.bandsPerPage.size());
        // Runs on across the pages, so the check below proves that no record is skipped, repeated
        // or moved at a page break.
        int record = 0;
        for (int p = 0; p < r.pageCount(); ++p) {
            const ReportPage& page = r.pages()[p];
            QList<int> details;
            int footers = 0, headers = 0;
            // The page footer stands at the foot of the paper, not under the last band, so its
            // place is the same on a page with one record as on a full one.
            const int footerTop = Report::PaperHeight - Report::MarginY - 375;
            for (const PageBand& b : page.bands) {
                EXPECT_GE(b.rect.top(), Report::MarginY);
                EXPECT_LE(b.rect.top() + b.rect.height(), Report::PaperHeight - Report::MarginY);
                if (b.section == "Section1") {
                    details << b.record;
                    // A band may touch the footer but not run into it; one that would is moved
                    // whole to the next page.
                    EXPECT_LE(b.rect.top() + b.rect.height(), footerTop);
                }
                if (b.section == "Section2") {
                    ++headers;
                    EXPECT_EQ(b.rect.top(), Report::MarginY);
                }
                if (b.section == "Section3") {
                    ++footers;
                    EXPECT_EQ(b.rect.top(), footerTop);
                }
            }
            EXPECT_EQ(headers, 1);
            EXPECT_EQ(footers, 1);
            ASSERT_EQ(details.size(), c.bandsPerPage[p]);
            for (int rec : details) EXPECT_EQ(rec, record++);
            for (const PageItem& it : page.items) {
                // The margins are checked for single items too, since a control could stick out of
                // a band that itself fits. QRect::right() and bottom() are one less than left +
                // width and top + height, and the comparison allows one twip over that.
                const QRect area(Report::Margin, Report::MarginY, Report::PaperWidth - 2 * Report::Margin,
                                 Report::PaperHeight - 2 * Report::MarginY);
                EXPECT_TRUE(area.contains(it.rect.topLeft()) && it.rect.right() <= area.right() + 1 &&
                            it.rect.bottom() <= area.bottom() + 1)
                    << it.name.toStdString();
            }
            EXPECT_TRUE(r.pageTexts(p).contains("ADDITION EXERCISE"));
            EXPECT_TRUE(r.pageTexts(p).contains(publisherLine()));
        }
        // With the count per page this shows that the data source was printed to its end.
        EXPECT_EQ(record, c.records);
    }
}

TEST(ReportLayout, BoundTextBoxesShowTheFieldsOfTheirOwnRecord) {
    Report r(exerciseSheet());
    r.setDataSource(problems(5));
    // The second name is written in lower case on purpose: items() finds names as control() does,
    // without regard to case.
    const QList<PageItem> upper = r.items("Text1"), lower = r.items("text8");
    ASSERT_EQ(upper.size(), 5);
    ASSERT_EQ(lower.size(), 5);
    for (int i = 0; i < 5; ++i) {
        // For the fifth record, i = 4, the upper box of the first cell shows 51 and the lower box
        // of the fourth cell 58.
        EXPECT_EQ(upper[i].text, QString::number(10 * (i + 1) + 1));
        EXPECT_EQ(lower[i].text, QString::number(10 * (i + 1) + 8));
        EXPECT_EQ(upper[i].record, i);
    }
    // Four bands fill the first page, so the fifth record is on the second, whose index is 1.
    EXPECT_EQ(upper[4].page, 1);
    // Rebinding changes what the next layout shows; an unknown field prints nothing.
    r.control("Section1", "Text1").setDataField("Field2");
    r.control("Section1", "Text8").setDataField("NoSuchField");
    EXPECT_EQ(r.items("Text1").value(0).text, "12");
    EXPECT_EQ(r.items("Text8").value(0).text, "");
}

TEST(ReportLayout, ReportFooterComesOnceAfterTheLastRecordOnANewPageWhenItDoesNotFit) {
    // Three bands leave 14760 - 1485 - 3 * 3190 - 375 = 3330 twips above the page footer.
    struct Case {
        int footerHeight;
        int pages;
    };
    // 3330 twips fill the room exactly and must stay on the page; 3345 are 15 too many and move
    // the footer to a page of its own. The pair pins the comparison down from both sides.
    for (const Case c : {Case{3330, 1}, Case{3345, 2}}) {
        SCOPED_TRACE(c.footerHeight);
        ReportDesign d = exerciseSheet();
        d.section5 = c.footerHeight;
        d.add("Section5", {{.name = "lblEnd", .width = 3000, .height = 240, .caption = "THE END"}});
        Report r(d);
        r.setDataSource(problems(3));
        ASSERT_EQ(r.pageCount(), c.pages);
        const QList<PageItem> end = r.items("lblEnd");
        ASSERT_EQ(end.size(), 1);
        EXPECT_EQ(end[0].page, c.pages - 1);
        // On the first page the footer follows the third band, 1485 + 9570 = 11055 twips below the
        // margin. On a new page it stands right under the page header, which is printed again
        // there.
        EXPECT_EQ(end[0].rect.top(), c.pages == 1 ? Report::MarginY + 1485 + 3 * 3190 : Report::MarginY + 1485);
    }
}

// Not the same as an empty data source, which prints no detail band: a sheet with no source at all
// prints its band once, with bound boxes blank and fixed captions such as the plus sign in place.
TEST(ReportLayout, WithoutADataSourceOneDetailBandPrints) {
    ReportDesign d = exerciseSheet();
    Report r(d);
    ASSERT_EQ(r.pageCount(), 1);
    EXPECT_EQ(r.items("Text1").size(), 1);
    EXPECT_EQ(r.items("Text1")[0].text, "");
    EXPECT_EQ(r.items("label1")[0].text, "+");
}

TEST(ReportLayout, DateCaptionsShowTodayInTheShortFormat) {
    ReportDesign d = exerciseSheet();
    d.add("Section3", {{.name = "lblPrinted", .width = 3000, .height = 240, .caption = "Printed on %d"}});
    // The date is the program's today, not the machine's: held at a day
    // that is not today, the sheet prints that day.
    rt::setClockForTests(QDateTime(QDate(2019, 11, 28), QTime(9, 0)));
    Report r(d);
    const QString day = QLocale::system().toString(QDate(2019, 11, 28), QLocale::ShortFormat);
    // The control keeps the %d and the laid-out item has the date, so the caption can be laid out
    // again on another day.
    EXPECT_EQ(r.control("label29").caption(), "%d");
    EXPECT_EQ(r.items("label29").value(0).text, day);
    EXPECT_EQ(r.items("lblPrinted").value(0).text, "Printed on " + day);
    // The held clock is shared with the other tests, which compare sheets with the machine's date,
    // so it must not stay at 2019.
    rt::setClockForTests({});
}

TEST(ReportControls, NamesMatchWithoutCaseAndMissingOnesAreSkippedAndReported) {
    // Collects the reports of unknown names for the length of the test, so that they can be
    // compared below.
    sbt::CaughtNames caught;
    Report r(exerciseSheet());
    r.control("SECTION2", "LABEL6").setCaption("SUBTRACTION");
    EXPECT_EQ(r.control("Section2", "label6").caption(), "SUBTRACTION");
    EXPECT_EQ(r.section("section1").control("text3").spec().dataField, "Field3");
    EXPECT_EQ(r.section("Section1").height(), 3190);
    EXPECT_TRUE(r.control("line34").exists()); // any section
    EXPECT_TRUE(r.has("section2", "LSOLUTION"));
    EXPECT_FALSE(r.has("Section1", "label6"));
    // The lookups so far were all valid, and has() may ask about a missing control without a
    // report, which makes it the way to test for one.
    EXPECT_EQ(caught.reports, QStringList());

    // None of these exist; each statement is skipped and the print goes on,
    // and each misspelling is reported as a screen's is.
    ReportCtl wrongSection = r.control("Section1", "label6");
    ReportCtl noSuchName = r.control("Section2", "lable6");
    ReportCtl noSuchSection = r.section("Sectoin2").control("label6");
    ReportCtl nowhere = r.control("label99");
    // Four statements, four reports: the control asked of the missing section is not reported a
    // second time. The text gives the design's name and caption, then the lookup as it was
    // written, which is enough to find the misspelling.
    EXPECT_EQ(caught.reports,
              QStringList({"DataReport4 ADDITION EXERCISE.control(Section1.label6)",
                           "DataReport4 ADDITION EXERCISE.control(Section2.lable6)",
                           "DataReport4 ADDITION EXERCISE.section(Sectoin2)",
                           "DataReport4 ADDITION EXERCISE.control(label99)"}));
    {
        // Lookups inside this block are not reported, so the count after it is still four.
        sbt::NameCheckOff off;
        EXPECT_FALSE(r.control("Section2", "lable6").exists());
    }
    EXPECT_EQ(caught.reports.size(), 4);
    // An empty ReportCtl takes every one of these calls: setters do nothing, caption() is empty
    // and visible() is false. A caller can therefore chain a call onto a lookup without testing it
    // first.
    for (ReportCtl* c : {&wrongSection, &noSuchName, &noSuchSection, &nowhere}) {
        EXPECT_FALSE(c->exists());
        c->setCaption("X");
        c->setVisible(false);
        c->setPicture("/images/none.gif");
        c->setDataField("Field1");
        c->move(1, 2, 3, 4);
        EXPECT_EQ(c->caption(), "");
        EXPECT_FALSE(c->visible());
    }
    EXPECT_FALSE(ReportCtl().exists());
    // None of the captions landed on some other control, and the real label6 was not hidden by the
    // call made on its misspelt name.
    EXPECT_EQ(allTexts(r).count("X"), 0);
    EXPECT_TRUE(r.control("label6").visible());
}

TEST(ReportControls, MovingALineKeepsItsLengthAndWidthSetsItsEnd) {
    Report r(exerciseSheet());
    ReportCtl line = r.control("Section2", "line34"); // 1305, 840, 5580 long
    // move() is given a place and no size, so the line must keep its 5580 twips instead of
    // shrinking to nothing.
    line.move(2000, 900);
    const int bandLeft = r.pages()[0].bands[0].rect.left(); // where the sheet stands on the paper
    // Laid-out places are measured on the paper: the control's own 2000 and 900 plus the left edge
    // of the band and the top margin. A level line has a height of 0.
    EXPECT_EQ(r.items("line34")[0].rect, QRect(bandLeft + 2000, Report::MarginY + 900, 5580, 0));
    line.setWidth(1000);
    EXPECT_EQ(r.items("line34")[0].rect.width(), 1000);
}

// Changes made through control() belong to the one report. If they reached the shared design, the
// next print of the same layout would begin with the last one's title, hidden signs and bindings.
TEST(ReportControls, EveryPrintStartsFromTheDesign) {
    const ReportDesign design = exerciseSheet();
    Report first(design);
    first.control("label6").setCaption("FIRST");
    first.control("label1").setVisible(false);
    first.control("Shape1").setBorderColor(0x0000FF);
    first.control("Text1").setDataField("Field5");
    Report second(design);
    EXPECT_EQ(second.control("label6").caption(), "ADDITION EXERCISE");
    EXPECT_TRUE(second.control("label1").visible());
    EXPECT_EQ(second.control("Shape1").spec().borderColor, rpt::Grey);
    EXPECT_EQ(second.control("Text1").spec().dataField, "Field1");
}

TEST(ReportControls, PublisherLineIsOneSettingForEveryLayout) {
    // The setting is global, so it is kept and put back for the other tests.
    const QString saved = publisherLine();
    EXPECT_FALSE(saved.isEmpty());
    setPublisherLine("Printed by our school");
    ReportDesign footer = exerciseSheet();
    ReportDesign reportFooter{.name = "DataReport52", .section1 = 1000};
    reportFooter.addPageHeader(HeaderFamily::T, {.title = "SOLUTION"});
    reportFooter.addPublisherBand("Section5");
    // Put back before the reports are made, and they still print the test's line: the text is
    // taken into the design by addPublisherBand(), so a later change of the setting does not reach
    // designs already built.
    setPublisherLine(saved);
    Report a(footer), b(reportFooter);
    EXPECT_EQ(a.items("lblPublisher").value(0).section, "Section3");
    EXPECT_EQ(a.items("lblPublisher").value(0).text, "Printed by our school");
    EXPECT_EQ(b.items("lblPublisher").value(0).section, "Section5");
    EXPECT_EQ(b.items("lblPublisher").value(0).text, "Printed by our school");
    // With the band in the report footer, the page footer keeps a height of 0 and takes no room
    // from the records.
    EXPECT_EQ(reportFooter.section3, 0);
}

// ------------------------------------------------------------------ painting

TEST(ReportPainting, HiddenControlsAreNotPaintedAndColoursAreRedInTheLowByte) {
    ReportDesign d = exerciseSheet();
    d.add("Section1", {{.kind = ControlKind::Shape, .name = "shpRed", .left = 300, .top = 2550, .width = 600,
                        .height = 450, .filled = true, .fillColor = 0x0000FF, .borderColor = 0x0000FF}});
    // At 96 dpi a pixel is 1440 / 96 = 15 twips. The point is given from the top left corner of
    // the printed area, so positions in a later band need the height of those above it added.
    auto pixel = [](const QImage& img, int xTwips, int yTwips) {
        return img.pixelColor((Report::Margin + xTwips) / 15, (Report::MarginY + yTwips) / 15);
    };
    Report exercise(d);
    const QImage page = exercise.renderPage(0, 96);
    // Letter paper, 8.5 by 11 inches, at 96 dots to the inch.
    ASSERT_EQ(page.size(), QSize(816, 1056));
    EXPECT_LT(pixel(page, 3000, 840).lightness(), 128);           // name line (line34)
    EXPECT_EQ(pixel(page, 500, 200), QColor(0xF0, 0xF0, 0xF0));   // title band in the menu colour
    // The middle of the red shape: 300 + 300 across and 2550 + 225 = 2775 down its band, which
    // begins under the 1485 of the page header.
    EXPECT_EQ(pixel(page, 600, 1485 + 2775), QColor(Qt::red));    // 0x0000FF is red

    Report solution(d);
    solution.applySolutionMode();
    const QImage marked = solution.renderPage(0, 96);
    // Where the name line was dark on the exercise there must be bare paper on the solution, so it
    // was left out and not just printed paler.
    EXPECT_EQ(pixel(marked, 3000, 840), QColor(Qt::white));
    EXPECT_EQ(pixel(marked, 9000, 1290), QColor(Qt::white)); // score line (line33)
}

namespace {
// The dark pixels of a page region given in twips of the paper.
QRect inkIn(const QImage& page, QRect twips, int dpi) {
    // Turns twips into pixels at the given resolution; at 300 dpi a box 240 high covers 50 pixels.
    // The result is the smallest rectangle around the dark pixels, in pixels of the whole page,
    // and is empty when there are none.
    const QRect px(twips.left() * dpi / 1440, twips.top() * dpi / 1440, twips.width() * dpi / 1440,
                   twips.height() * dpi / 1440);
    QRect ink;
    for (int y = px.top(); y <= px.bottom(); ++y)
        for (int x = px.left(); x <= px.right(); ++x)
            if (page.pixelColor(x, y).lightness() < 128) ink |= QRect(x, y, 1, 1);
    return ink;
}
} // namespace

// A struck digit must read as struck at print size, and a stem must reach the
// digit it brings down, whatever the font.
TEST(ReportPainting, StrikeMarksAreWiderThanTheirDigitAndStemsReachTheDigitBelow) {
    ReportDesign d{.name = "Marks", .section1 = 3000};
    auto box = [](const QString& name, int left, int top, int height = 240) {
        return ReportControlSpec{.kind = ControlKind::TextBox, .name = name, .left = left, .top = top,
                                 .width = 195, .height = height, .font = verdana(9.75), .align = Align::Centre,
                                 .dataField = name};
    };
    // Each digit is printed once plain and once struck, 2000 twips further right. The strike is an
    // underscore in a second box over the same column, 90 twips higher. The stem's box is 400 high
    // and ends at 1225, well above the 7 at 2100.
    d.add("Section1", {box("plain8", 1000, 825), box("plain0", 2000, 825), box("struck8", 3000, 825),
                       box("struck0", 4000, 825), box("bar8", 3000, 735), box("bar0", 4000, 735),
                       box("stem", 5000, 825, 400), box("down", 5000, 2100)});
    RecordSet rs;
    for (const char* f : {"plain8", "plain0", "struck8", "struck0", "bar8", "bar0", "stem", "down"}) rs.appendField(f);
    rs.open();
    rs.addNew();
    for (auto [f, v] : {std::pair{"plain8", "8"}, {"plain0", "0"}, {"struck8", "8"}, {"struck0", "0"},
                        {"bar8", "_"}, {"bar0", "_"}, {"stem", "|"}, {"down", "7"}})
        rs.setField(f, v);
    rs.update();
    Report r(d);
    r.setDataSource(rs);
    const int dpi = 300, top = Report::MarginY + 825, bandLeft = r.pages()[0].bands[0].rect.left();
    const QImage page = r.renderPage(0, dpi);
    // Looks at 300 twips on both sides of a 195 wide box, 795 in all, so a bar that sticks out is
    // measured whole. Columns stand 1000 apart, so neighbours stay out of the picture.
    auto cell = [&](int left) { return inkIn(page, QRect(bandLeft + left - 300, top - 200, 795, 640), dpi); };
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(k == 0 ? "8" : "0");
        // The first round compares the columns at 1000 and 3000, the second those at 2000 and
        // 4000.
        const QRect plain = cell(1000 + 1000 * k), struck = cell(3000 + 1000 * k);
        ASSERT_FALSE(plain.isEmpty());
        // The bar stands out on both sides of the digit, across its middle.
        EXPECT_GT(struck.width(), plain.width() * 3 / 2);
        // The bar may add to the width but not to the height: one that hung below the digit would
        // read as an underline and not as a strike.
        EXPECT_EQ(struck.height(), plain.height());
        const int middle = struck.top() + struck.height() / 2;
        // What stands left of the digit is the bar alone.
        QRect bar;
        // The struck digit should begin where the plain one does, 2000 twips further on: 2000 *
        // 300 / 1440 = 416 pixels. The loop stops a pixel short of it, to allow for rounding.
        const int digitLeft = plain.left() + 2000 * dpi / 1440;
        for (int y = struck.top(); y <= struck.bottom(); ++y)
            for (int x = struck.left(); x < digitLeft - 1; ++x)
                if (page.pixelColor(x, y).lightness() < 128) bar |= QRect(x, y, 1, 1);
        ASSERT_FALSE(bar.isEmpty());
        EXPECT_NEAR(bar.center().y(), middle, plain.height() / 6);
    }
    // The stem's box ends far above the 7; its line still reaches the 7.
    const QRect seven = inkIn(page, QRect(bandLeft + 5000, Report::MarginY + 2100, 195, 240), dpi);
    // Searches from the top of the stem's box to 10 twips above the box of the 7, so that the
    // digit's own ink is not taken for the stem.
    const QRect stem = inkIn(page, QRect(bandLeft + 5000, top, 195, 2100 - 825 - 10), dpi);
    ASSERT_FALSE(seven.isEmpty());
    ASSERT_FALSE(stem.isEmpty());
    // At 300 dpi the 60 twips are 12 pixels, a gap too small to part the stem from its digit. The
    // next check makes sure that the line also starts near the top of its box, within 20 pixels.
    EXPECT_LT(seven.top() - stem.bottom(), 60 * dpi / 1440);
    EXPECT_LT(stem.top() - top, 100 * dpi / 1440);
}

TEST(ReportPainting, PicturesSetAtPrintTimeComeFromTheProgramFolder) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Folder and file are written here in another case than the path given to setPicture(), which
    // also uses backslashes. The picture must be found all the same, on file systems that tell
    // upper from lower case too.
    QDir(dir.path()).mkdir("Images");
    QImage green(20, 20, QImage::Format_RGB32);
    green.fill(Qt::green);
    // PNG data under a .gif name: Qt does not write GIF files, and its image reader can tell the
    // format from the content.
    ASSERT_TRUE(green.save(dir.filePath("Images/Star1.gif"), "PNG"));
    const QString saved = programFolder();
    setProgramFolder(dir.path());

    ReportDesign d = exerciseSheet();
    d.add("Section1", {{.kind = ControlKind::Image, .name = "imgStar", .left = 300, .top = 2400, .width = 600,
                        .height = 600, .visible = false, .sizeMode = SizeMode::Stretch}});
    Report r(d);
    r.control("Section1", "IMGSTAR").setPicture("\\images\\star1.GIF");
    // The design has the picture hidden, as a star that is awarded at print time would be; both
    // the picture and its visibility are set on the report.
    r.control("Section1", "imgStar").setVisible(true);
    const QImage page = r.renderPage(0, 96);
    // Not before renderPage(), since the relative path is looked up in the program folder when the
    // picture is painted.
    setProgramFolder(saved);

    EXPECT_EQ(r.items("imgStar").value(0).picture, "\\images\\star1.GIF");
    // The middle of the picture's box, 300 + 300 across and 2400 + 300 down. Stretch fills the box
    // with the small square, so the colour there is pure green.
    EXPECT_EQ(page.pixelColor((Report::Margin + 600) / 15, (Report::MarginY + 1485 + 2700) / 15), QColor(Qt::green));
}

TEST(ReportPainting, PdfExportHasOnePagePerLaidOutPage) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    Report r(exerciseSheet());
    r.setDataSource(problems(5));
    r.control("label6").setCaption("2-DIGIT ADDITION EXERCISE");
    const QString pdf = dir.filePath("sheet.pdf");
    ASSERT_TRUE(r.exportPdf(pdf));
    EXPECT_GT(QFileInfo(pdf).size(), 1000);
    // A folder that does not exist must come back as false, so that the caller can tell the user.
    EXPECT_FALSE(r.exportPdf(dir.filePath("no/such/folder/sheet.pdf")));

    // Skips the rest alone: the export itself and its failure have been checked by now on machines
    // without the tool as well.
    if (QStandardPaths::findExecutable("pdftoppm").isEmpty()) GTEST_SKIP() << "pdftoppm is not installed";
    QProcess conv;
    conv.start("pdftoppm", {"-png", "-r", "48", pdf, dir.filePath("page")});
    ASSERT_TRUE(conv.waitForFinished(60000));
    ASSERT_EQ(conv.exitCode(), 0);
    const QStringList pngs = QDir(dir.path()).entryList({"page*.png"}, QDir::Files, QDir::Name);
    // Five records take two pages, four and one, and the PDF must have the same number.
    ASSERT_EQ(pngs.size(), 2);
    const QImage first(dir.filePath(pngs[0]));
    ASSERT_EQ(first.size(), QSize(408, 528)); // US Letter at 48 dpi
    // The page header's name line is printed where the layout put it.
    EXPECT_LT(first.pixelColor((Report::Margin + 3000) * 48 / 1440, (Report::MarginY + 840) * 48 / 1440).lightness(),
              200);
    // For looking at the sheet by eye. QFile::copy() does not replace a file, so an older copy has
    // to be removed first.
    if (qEnvironmentVariableIsSet("SB_KEEP_PDF")) QFile::copy(pdf, qEnvironmentVariable("SB_KEEP_PDF"));
}

// ------------------------------------------------------------------ preview

// The preview, the PDF and the file name Export offers all name the sheet by
// what it says it holds.
TEST_F(Printing, APreviewIsTitledByTheSheetsTitleLineAndItsMark) {
    // The rows show the rules. A solution adds its mark unless the title line already says
    // SOLUTION; double spaces become one; an empty line falls back to the design's caption. The
    // file name also loses what a file name should not hold: the slash becomes a space and the
    // colon goes.
    const struct {
        const char* titleLine; // as the print sets it
        HeaderFamily family;
        bool solution;
        const char* title;
        const char* file;
    } cases[] = {
        {"2-DIGIT ODD/EVEN NUMBERS", HeaderFamily::A, false, "2-DIGIT ODD/EVEN NUMBERS",
         "2-DIGIT ODD EVEN NUMBERS.pdf"},
        {"2-DIGIT ODD/EVEN NUMBERS", HeaderFamily::A, true, "2-DIGIT ODD/EVEN NUMBERS - SOLUTION",
         "2-DIGIT ODD EVEN NUMBERS - SOLUTION.pdf"},
        // Answers to estimate are no answer sheet.
        {"ESTIMATE ANSWERS FOR 2-DIGIT ADDITION", HeaderFamily::A, true,
         "ESTIMATE ANSWERS FOR 2-DIGIT ADDITION - SOLUTION", "ESTIMATE ANSWERS FOR 2-DIGIT ADDITION - SOLUTION.pdf"},
        {"MULTIPLICATION TABLE : 1 - 5 : SOLUTION", HeaderFamily::A, true, "MULTIPLICATION TABLE : 1 - 5 : SOLUTION",
         "MULTIPLICATION TABLE 1 - 5 SOLUTION.pdf"},
        {"DECIMAL NUMBERS ADDITION  - TYPE : 1", HeaderFamily::T, true,
         "DECIMAL NUMBERS ADDITION - TYPE : 1 - ANSWER SHEET", "DECIMAL NUMBERS ADDITION - TYPE 1 - ANSWER SHEET.pdf"},
        {"", HeaderFamily::A, false, "ADDITION EXERCISE", "ADDITION EXERCISE.pdf"}, // no title line: the caption
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        ReportDesign d = exerciseSheet();
        if (c.family == HeaderFamily::T) {
            // The design comes with family A's header, so its controls are taken out first;
            // otherwise the section would hold two headers with the same control names.
            d.controls.removeIf([](const ReportControlSpec& s) { return s.section == "Section2"; });
            d.addPageHeader(HeaderFamily::T, {.title = "ANSWER SHEET", .nameBlock = true});
        }
        Report r(d);
        r.setDataSource(problems(1));
        r.control("Section2", "label6").setCaption(c.titleLine);
        if (c.solution) r.applySolutionMode();
        const QString pdf = dir.filePath("sheet.pdf");
        // Exported before show(), which hands the sheet over to the preview and leaves this report
        // without its controls.
        ASSERT_TRUE(r.exportPdf(pdf));
        PrintPreview* preview = r.show();
        ASSERT_NE(preview, nullptr);
        EXPECT_EQ(preview->windowTitle().toStdString(), c.title);
        QFile f(pdf);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // The PDF holds its title as UTF-16 with the high byte first, after the mark FE FF, so the
        // letter A is sought as 00 41. The titles above have no brackets or backslash, which a PDF
        // string may write with an escape.
        QByteArray utf16 = "\xfe\xff";
        for (QChar ch : QString(c.title)) utf16 += char(ch.unicode() >> 8), utf16 += char(ch.unicode() & 0xff);
        EXPECT_TRUE(f.readAll().contains("/Title (" + utf16 + ")")) << "the PDF's title";

        // Export offers a file named after the sheet; the dialog is read and dismissed.
        QString offered;
        // Queued before the click, because the click does not return while the file dialog is
        // open. The dialog's own event loop runs this, and reject() lets the click come back. If
        // no dialog opens, the name stays empty and the check fails.
        QTimer::singleShot(0, [&] {
            if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                offered = QFileInfo(dialog->selectedFiles().value(0)).fileName();
                dialog->reject();
            }
        });
        QPushButton* exportButton = nullptr;
        for (QPushButton* b : preview->findChildren<QPushButton*>())
            if (b->text() == "Export...") exportButton = b;
        ASSERT_NE(exportButton, nullptr);
        exportButton->click();
        EXPECT_EQ(offered.toStdString(), c.file);
        closeAllPreviews();
    }
}

TEST_F(Printing, ClosingAPreviewAnyWayPlaysTheCueAndDestroysTheReport) {
    for (const bool byButton : {false, true}) {
        SCOPED_TRACE(byButton ? "Close button" : "window closed");
        // The second round compares the whole log again and would find the first round's cue in
        // it.
        CueLog::clear();
        Report r(exerciseSheet());
        r.control("label6").setCaption("CHANGED TITLE");
        PrintPreview* preview = r.show();
        ASSERT_NE(preview, nullptr);
        EXPECT_TRUE(preview->isVisible());
        EXPECT_TRUE(preview->isWindow());
        EXPECT_EQ(preview->windowTitle(), "CHANGED TITLE"); // the title line this print set
        EXPECT_EQ(PreviewLog::last(), preview);
        // Turns null by itself when the preview is destroyed, so the check at the end does not
        // touch a dead window.
        QPointer<PrintPreview> watch = preview;
        if (byButton) {
            QPushButton* close = nullptr;
            for (QPushButton* b : preview->findChildren<QPushButton*>())
                if (b->text() == "Close") close = b;
            ASSERT_NE(close, nullptr);
            close->click();
        } else {
            preview->close();
        }
        // The list is compared whole, so a cue played twice, once for the button and once for the
        // close it causes, would fail here.
        EXPECT_EQ(CueLog::names(), QStringList({"\\Pickup_Coin.wav"}));
        // The log lets go of the preview when it closes, before it is destroyed, so nobody is
        // handed a window on its way out.
        EXPECT_TRUE(PreviewLog::openPreviews().isEmpty());
        EXPECT_EQ(PreviewLog::last(), nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(watch.isNull());
    }
}

TEST_F(Printing, PreviewZoomsInStepsAndStartsReadable) {
    Report r(exerciseSheet());
    r.setDataSource(problems(5));
    PrintPreview* p = r.show();
    ASSERT_NE(p, nullptr);
    EXPECT_DOUBLE_EQ(p->zoom(), 1.0);
    p->zoomIn();
    EXPECT_DOUBLE_EQ(p->zoom(), 1.25);
    // More steps than there are between 1.25 and the smallest zoom, so the last ones must stop at
    // 0.5.
    for (int i = 0; i < 10; ++i) p->zoomOut();
    EXPECT_DOUBLE_EQ(p->zoom(), 0.5);
    EXPECT_EQ(p->report().pageCount(), 2);
    // Saves a picture of the preview when asked to through the environment; an ordinary run leaves
    // this out.
    if (qEnvironmentVariableIsSet("SB_KEEP_PREVIEW")) {
        p->setZoom(0.75);
        p->resize(700, 900);
        p->grab().save(qEnvironmentVariable("SB_KEEP_PREVIEW"));
    }
}

TEST_F(Printing, PreviewTellsOnceWhenItsFirstPageIsPainted) {
    Report r(exerciseSheet());
    r.setDataSource(problems(5));
    PrintPreview* p = r.show();
    ASSERT_NE(p, nullptr);
    // The first paint may happen inside show(), before the signal can be connected. Counting it
    // here lets the sum at the end be exactly one in either case.
    const int early = p->firstPageShown() ? 1 : 0; // painted before anyone could listen
    int told = 0;
    QObject::connect(p, &PrintPreview::firstPagePainted, [&] { ++told; });
    QElapsedTimer t;
    t.start();
    while (!p->firstPageShown() && t.elapsed() < 5000) QCoreApplication::processEvents();
    EXPECT_TRUE(p->firstPageShown());
    // Further painting and a change of zoom must not bring the signal again.
    p->update();
    p->zoomIn();
    QCoreApplication::processEvents();
    EXPECT_EQ(early + told, 1);
}

TEST_F(Printing, PreviewPagesThroughAndFitsTheWidth) {
    Report r(exerciseSheet());
    r.setDataSource(problems(5));
    PrintPreview* p = r.show();
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->pageCount(), 2);
    EXPECT_EQ(p->currentPage(), 1);
    p->nextPage();
    EXPECT_EQ(p->currentPage(), 2);
    // Paging stops at both ends without wrapping round: next on page 2 of 2 stays there, and the
    // second step back below stays on page 1. Pages are counted from 1 here, unlike the indexes of
    // the report.
    p->nextPage(); // no page after the last
    EXPECT_EQ(p->currentPage(), 2);
    p->previousPage();
    p->previousPage();
    EXPECT_EQ(p->currentPage(), 1);
    QLabel* pages = p->findChild<QLabel*>("pageLabel");
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(pages->text(), "Page 1 of 2");

    p->resize(600, 700);
    // Lets the new window size reach the view before fitToWidth() measures it.
    QApplication::processEvents();
    p->fitToWidth();
    QGraphicsView* view = p->findChild<QGraphicsView*>();
    ASSERT_NE(view, nullptr);
    // At zoom 1 a page is 12240 / 15 = 816 pixels wide. The page must fit in the view and still
    // use more than 85 percent of it, so a zoom that is merely small does not pass.
    const double pageWidth = Report::PaperWidth / 15.0 * p->zoom();
    EXPECT_LE(pageWidth, view->viewport()->width());
    EXPECT_GT(pageWidth, 0.85 * view->viewport()->width());
}

TEST_F(Printing, PreviewOpensCentredOverTheFrameAndInsideTheScreen) {
    FrameWindow& f = frame();
    f.placeFixed(250, 125, 14880, 11000);
    f.show();
    Report r(exerciseSheet());
    PrintPreview* p = r.show();
    ASSERT_NE(p, nullptr);
    const QRect free = p->screen()->availableGeometry();
    EXPECT_TRUE(free.contains(p->frameGeometry())) << "preview " << qPrintable(QString("%1,%2 %3x%4 in %5x%6").arg(p->frameGeometry().x()).arg(p->frameGeometry().y()).arg(p->frameGeometry().width()).arg(p->frameGeometry().height()).arg(free.width()).arg(free.height()));
    // Centred on the frame as far as the screen allows.
    const QPoint c = p->geometry().center(), fc = f.frameGeometry().center();
    // Centring is asked for only where the preview is clearly smaller than the free screen. A
    // nearly full-size window is moved to stay on the screen, and its middle then need not be the
    // frame's.
    if (p->width() < free.width() - 20) {
        EXPECT_NEAR(c.x(), fc.x(), 2);
    }
    if (p->height() < free.height() - 60) {
        EXPECT_NEAR(c.y(), fc.y(), 2);
    }
    resetFrame();
}

namespace {

// Which of the candidates each page of a PDF shows as a whole word, page by page.
QStringList pagesShowing(const QString& pdf, int pages, const QStringList& candidates) {
    // Reads one page at a time, so the place in the list is the place in the print. Whole words
    // keep 11 from being found in 110. The last candidate that matches wins, which counts when the
    // printed date has an 11 in it: the page with 51 is still known by its 51. A page with none
    // gives an empty string.
    QStringList out;
    for (int i = 1; i <= pages; ++i) {
        QProcess conv;
        conv.start("pdftotext", {"-f", QString::number(i), "-l", QString::number(i), "-layout", pdf, "-"});
        conv.waitForFinished(60000);
        const QString text = QString::fromUtf8(conv.readAllStandardOutput());
        QString found;
        for (const QString& c : candidates)
            if (text.contains(QRegularExpression("\\b" + c + "\\b"))) found = c;
        out << found;
    }
    return out;
}

} // namespace

TEST_F(Printing, PrintingFollowsTheDialogsOrderAndRange) {
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
    QTemporaryDir dir;
    Report r(exerciseSheet());
    r.setDataSource(problems(9));
    PrintPreview* p = r.show();
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->report().pageCount(), 3);
    // Each page is known by the first cell of its first record.
    const QStringList inOrder{"11", "51", "91"};
    // Makes sure that the numbers really mark the pages: with four records to a page the pages
    // begin with the records 1, 5 and 9, hence 11, 51 and 91.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(p->report().pageTexts(i).contains(inOrder[i])) << i;

    struct Case {
        const char* name;
        bool reverse;
        QString ranges;
        QList<int> pages; // 0-based, in print order
    };
    // The last case joins both settings: the range counts pages from 1 and the order turns it
    // round, so page 3 comes out before page 2.
    for (const Case& c : {Case{"all", false, "", {0, 1, 2}}, Case{"reverse", true, "", {2, 1, 0}},
                          Case{"range reversed", true, "2-3", {2, 1}}}) {
        SCOPED_TRACE(c.name);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(QString(c.name) + ".pdf"));
        printer.setPageOrder(c.reverse ? QPrinter::LastPageFirst : QPrinter::FirstPageFirst);
        if (!c.ranges.isEmpty()) printer.setPageRanges(QPageRanges::fromString(c.ranges));
        ASSERT_TRUE(p->printTo(printer));
        QStringList expected;
        for (int i : c.pages) expected << inOrder[i];
        EXPECT_EQ(pagesShowing(printer.outputFileName(), c.pages.size(), inOrder), expected);
    }

    QPrinter nowhere(QPrinter::HighResolution);
    nowhere.setOutputFormat(QPrinter::PdfFormat);
    nowhere.setOutputFileName(dir.filePath("no/such/folder/sheet.pdf"));
    // A file that cannot be opened must give false and not a print that seems to have worked.
    EXPECT_FALSE(p->printTo(nowhere));
}

TEST(ReportPainting, ASheetIsScaledToThePaperAndCentredOnIt) {
    if (QStandardPaths::findExecutable("pdftoppm").isEmpty()) GTEST_SKIP() << "pdftoppm is not installed";
    // One black block from margin to margin: its margins on the paper show where the sheet went.
    ReportDesign d{.name = "Block", .caption = "BLOCK", .section1 = Report::PaperHeight - 2 * Report::MarginY};
    d.add("Section1", {{.kind = ControlKind::Shape, .name = "Block", .left = 0, .top = 0,
                        .width = Report::PaperWidth - 2 * Report::Margin,
                        .height = Report::PaperHeight - 2 * Report::MarginY, .filled = true}});
    Report r(d);
    r.setDataSource(problems(1));
    // The block is exactly as high as the room between the margins, and the design has no header
    // or footer, so one record fills one page.
    ASSERT_EQ(r.pageCount(), 1);

    QTemporaryDir dir;
    for (const auto size : {QPageSize::A4, QPageSize::Letter, QPageSize::Legal}) {
        const QPageSize paper(size);
        SCOPED_TRACE(paper.name().toStdString());
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath("block.pdf"));
        printer.setPageSize(paper);
        printer.setFullPage(false); // the printer's own margins: the sheet still centres on the paper
        ASSERT_TRUE(r.paintPages(printer));
        QProcess conv;
        // At 72 dots to the inch a pixel is a point, so the picture can be compared with the
        // paper's size directly.
        conv.start("pdftoppm", {"-png", "-r", "72", "-singlefile", printer.outputFileName(), dir.filePath("block")});
        ASSERT_TRUE(conv.waitForFinished(60000));
        const QImage img(dir.filePath("block.png"));
        ASSERT_FALSE(img.isNull());
        const QSizeF points = paper.size(QPageSize::Point);
        EXPECT_NEAR(img.width(), points.width(), 1.5);
        QRect dark;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (img.pixelColor(x, y).lightness() < 128) dark |= QRect(x, y, 1, 1);
        ASSERT_FALSE(dark.isEmpty());
        // The paper left free on both sides: dark.left() pixels before the block and width - 1 -
        // dark.right() after it, with one pixel for rounding.
        EXPECT_NEAR(dark.left(), img.width() - 1 - dark.right(), 1.0);
        EXPECT_NEAR(dark.top(), img.height() - 1 - dark.bottom(), 1.0);
        // Scaled to fill the paper one way.
        const double scale = std::min(points.width() / 612.0, points.height() / 792.0);
        // Twenty twips make a point. Letter keeps its size; A4, about 595 by 842 points, is held
        // by its width to about 0.97; Legal is only taller, so its scale stays 1.
        EXPECT_NEAR(dark.width(), (Report::PaperWidth - 2 * Report::Margin) / 20.0 * scale, 2.0);
    }
}

// Every family's sheet stands in the middle of the paper: its frames, rules
// and boxes leave as much paper on the left as on the right.
TEST(ReportLayout, EverySheetIsCentredOnThePaperWithinAPoint) {
    for (HeaderFamily f : {HeaderFamily::A, HeaderFamily::ANoMark, HeaderFamily::B, HeaderFamily::C,
                           HeaderFamily::D, HeaderFamily::Single19, HeaderFamily::Single26, HeaderFamily::Single27,
                           HeaderFamily::W, HeaderFamily::T}) {
        SCOPED_TRACE(int(f));
        ReportDesign d{.name = "Family", .caption = "FAMILY", .section1 = 3190};
        d.addPageHeader(f, {.title = "FAMILY"});
        // A cell as wide as the family's own header stands for its worksheet, so the widths of
        // header, body and publisher band are centred together.
        d.add("Section1", {{.kind = ControlKind::Shape, .name = "cell", .left = 30, .width = headerWidth(f),
                            .height = 3190}});
        d.addPublisherBand("Section3", "shpPublisher", "lblPublisher");
        Report r(d);
        r.setDataSource(problems(2));
        // Start values that the first item replaces. If a sheet had no visible shape or line, left
        // would stay above right and the assertion below would fail.
        int left = INT_MAX, right = INT_MIN;
        for (const ReportPage& page : r.pages())
            for (const PageItem& it : page.items)
                if (it.visible && (it.kind == ControlKind::Shape || it.kind == ControlKind::Line)) {
                    left = std::min(left, it.rect.left());
                    // Uses left + width and not QRect::right(), which is one less, so both edges
                    // are measured alike.
                    right = std::max(right, it.rect.left() + it.rect.width());
                }
        ASSERT_LT(left, right);
        EXPECT_NEAR(left, Report::PaperWidth - right, 20); // a point is 20 twips
    }
    // The sheet in the style of the addition exercise, with its own margin of 30.
    Report r(exerciseSheet());
    r.setDataSource(problems(4));
    const QRect cell = r.items("Shape6")[0].rect;
    // The - 1 makes up for QRect::right(), which is left + width - 1, so this is the free paper to
    // the right of the frame.
    EXPECT_NEAR(cell.left(), Report::PaperWidth - cell.right() - 1, 20);
}

TEST(PrintDialog, ThePagesFieldTakesPagesAndRangesOfTheSheet) {
    struct Case {
        const char* text;
        const char* pages; // as QPageRanges writes them; "" when refused
    };
    // On a sheet of three pages an open range runs to the last page, and pages that follow each
    // other are joined into one range. A range that runs backwards, a page outside 1 to 3, an
    // empty field or a stray sign refuses the whole text instead of keeping the part that can be
    // read.
    for (const Case& c : {Case{"2", "2"}, Case{" 2 ", "2"}, Case{"1,2", "1-2"}, Case{"1-2", "1-2"},
                          Case{"2-", "2-3"}, Case{"1, 3", "1,3"}, Case{"3-2", ""}, Case{"4", ""}, Case{"0", ""},
                          Case{"", ""}, Case{"two", ""}, Case{"1,,2", ""}, Case{"1-2-3", ""}, Case{"-2", ""}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(SheetPrintDialog::pagesFromText(c.text, 3).toString(), QString(c.pages));
    }
}

// Through the dialog itself: "2" in its Pages field on a two-page sheet prints
// page 2 alone, and a page the sheet lacks is refused with a message.
TEST_F(Printing, TypingAPageIntoThePrintDialogPrintsThatPage) {
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
    QTemporaryDir dir;
    Report r(exerciseSheet());
    r.setDataSource(problems(6));
    PrintPreview* p = r.show();
    ASSERT_NE(p, nullptr);
    // Six records make pages of four and two, which begin with 11 and 51.
    ASSERT_EQ(p->report().pageCount(), 2);
    const QStringList firstCells{"11", "51"};

    // Types the text into a new dialog, accepts it and gives back whether the dialog took it, with
    // the pages it chose. expectBox says whether a message has to appear.
    auto run = [&](const QString& pagesText, bool expectBox) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath("pages.pdf"));
        SheetPrintDialog dialog(&printer, p->report().pageCount());
        // The field is offered for print queues; a file printer leaves it off.
        auto* choice = dialog.findChild<QRadioButton*>("pagesRadioButton");
        auto* field = dialog.findChild<QLineEdit*>("pagesLineEdit");
        // Without these two fields in the dialog nothing can be typed; the false it gives stops
        // the test at the first assertion.
        if (!choice || !field) return std::pair{false, QPageRanges()};
        choice->setEnabled(true);
        choice->setChecked(true);
        field->setText(pagesText);
        bool boxShown = false;
        QTimer::singleShot(0, [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
                    boxShown = true;
                    box->accept();
                }
            dialog.reject();
        });
        dialog.accept();
        EXPECT_EQ(boxShown, expectBox) << pagesText.toStdString();
        return std::pair{dialog.result() == QDialog::Accepted, dialog.chosenPages()};
    };

    auto [accepted, pages] = run("2", false);
    ASSERT_TRUE(accepted);
    EXPECT_EQ(pages.toString(), "2");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("page2.pdf"));
    // The dialog worked on a printer of its own, so the chosen pages are carried over to this one
    // by hand, as a range.
    printer.setPrintRange(QPrinter::PageRange);
    printer.setPageRanges(pages);
    ASSERT_TRUE(p->printTo(printer));
    // The one page printed shows 51, the first number of the sheet's second page.
    EXPECT_EQ(pagesShowing(printer.outputFileName(), 1, firstCells), QStringList{"51"});

    // Page 3 does not exist on this sheet of two, so the message appears, the dialog is not
    // accepted and no pages are chosen.
    auto [refused, none] = run("3", true);
    EXPECT_FALSE(refused);
    EXPECT_TRUE(none.isEmpty());
}
