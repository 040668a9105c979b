// The measurement sheets through their print panels, read on the laid-out
// pages: the table's four groups with NEW, SAME and SOLUTION, and the
// how-to-measure pictures with their unit lines.
#include "facilities/measurement/measurecatalogue.h"
#include "platform/cues.h"
#include "platform/preview.h"
#include "platform/random.h"
#include "platform/report.h"
#include "platform/runtime.h"
#include "shell/modulestate.h"
#include "tests/support/harness.h"

#include <set>

using namespace sb;

namespace {

// A missing item and an item with empty text both come back as an empty string, so a check against
// "" also passes when the report has no item of that name.
QString text(Report* r, const QString& name) {
    const auto items = r->items(name);
    return items.isEmpty() ? QString() : items.first().text;
}
// Only the first item of that name is looked at, and a missing one counts as not shown. An
// EXPECT_FALSE on this therefore cannot tell a hidden item from a misspelt name.
bool shown(Report* r, const QString& name) {
    const auto items = r->items(name);
    return !items.isEmpty() && items.first().visible;
}

// Shared base of both fixtures. Module state is reset and the random seed fixed before a derived
// SetUp opens its screen, so a derived SetUp has to call this one first.
class SheetTest : public sbt::ScreenTest {
protected:
    Screen* s = nullptr;
    void SetUp() override {
        sbt::ScreenTest::SetUp();
        M().resetForTests();
        Random::seed(41);
    }
};

class MeasureTableSheets : public SheetTest {
protected:
    void SetUp() override {
        SheetTest::SetUp();
        s = sbt::open("measurementform");
        // A fatal failure in SetUp makes GoogleTest skip the test body, which is why the tests use
        // s without checking it again.
        ASSERT_NE(s, nullptr);
    }
    // Goes through the panel as a user would: choose the group by its spot, pick NEW or SAME, then
    // press the given button. The clicks are non-fatal expectations, so after a failed click the
    // returned report may be one from an earlier print. NEW is also clicked ahead of a solution
    // unless same is set.
    Report* print(int spot, const char* button, bool same = false) {
        EXPECT_TRUE(sbt::click(s->ctl(QString("lblprint%1").arg(spot))));
        if (same) EXPECT_TRUE(sbt::click(s->ctl("optsame")));
        else EXPECT_TRUE(sbt::click(s->ctl("optnew")));
        EXPECT_TRUE(sbt::click(s->ctl(button)));
        return PreviewLog::lastReport();
    }
};

} // namespace

TEST_F(MeasureTableSheets, LengthExerciseAndItsSolution) {
    CueLog::clear();
    Report* r = print(1, "lblexam");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->name(), "DataReport45");
    // The log was cleared just before printing, so both plays come from this single pass through
    // the panel.
    EXPECT_EQ(CueLog::names().count("\\wave\\print.wav"), 2);
    EXPECT_EQ(text(r, "label6"), "MEASUREMENT - LENGTH");
    EXPECT_FALSE(shown(r, "lsolution"));
    EXPECT_EQ(r->pageCount(), 1);
    EXPECT_FALSE(s->ctl("picpoption").visible());
    EXPECT_TRUE(s->ctl("optsame").enabled());
    EXPECT_TRUE(s->ctl("lblsolution").enabled());
    std::set<int> numbers;
    // Rows count from 1, and sheetval is indexed by the same row number.
    for (int k = 1; k <= 7; ++k) {
        const int n = M().sheetval[std::size_t(k)];
        numbers.insert(n);
        EXPECT_GE(n, 2);
        EXPECT_LE(n, 11);
        EXPECT_TRUE(text(r, QString("mq%1").arg(k)).startsWith(QString("%1 ").arg(n)));
        EXPECT_TRUE(text(r, QString("mq%1").arg(k)).contains("= ________________ "));
    }
    // A set drops duplicates, so seven entries mean that no number was drawn twice on the sheet.
    EXPECT_EQ(numbers.size(), 7u);
    EXPECT_EQ(text(r, "mh1"), "1 Millimeter = 0.1 Centimeters");
    EXPECT_EQ(text(r, "mh8"), "");
    EXPECT_EQ(text(r, "mq9"), "");
    EXPECT_TRUE(shown(r, "shpl9"));  // the empty rows' frames still print
    // The typed numbers are not the sheet's business.
    sbt::type(s->ctl("t1"), "\b5");
    // Read before the solution is printed, so the check below also proves that printing it draws
    // no new number. With 5 feet the row must read "5 Feet = 152.40 Centimeters".
    const int foot = M().sheetval[4];
    Report* sol = print(1, "lblsolution");
    EXPECT_EQ(text(sol, "mh1"), "1 Millimeter = 0.1 Centimeters");
    EXPECT_EQ(text(sol, "mq4"), QString("%1 Feet = %2 Centimeters").arg(foot).arg(QString::number(foot * 30.48, 'f', 2)));
    EXPECT_TRUE(shown(sol, "lsolution"));
    for (const char* hidden : {"line8", "line6", "line10", "line9", "label8", "label10", "label26", "label9", "label25"})
        EXPECT_FALSE(shown(sol, hidden)) << hidden;
    // The earlier exercise keeps its page; a fresh exercise shows the name block again.
    EXPECT_FALSE(shown(r, "lsolution"));
    Report* again = print(2, "lblexam");
    EXPECT_TRUE(shown(again, "label8"));
    EXPECT_FALSE(shown(again, "lsolution"));
}

// SAME and SOLUTION belong to the sheet that was printed, whatever group is chosen since.
TEST_F(MeasureTableSheets, SameAndSolutionStayWithThePrintedGroup) {
    // The questions are kept as text, row k at index k - 1, to compare with the SAME sheet printed
    // while spot 2 is chosen.
    Report* length = print(1, "lblexam");
    QStringList questions;
    for (int k = 1; k <= 7; ++k) questions << text(length, QString("mq%1").arg(k));
    Report* same = print(2, "lblexam", true);
    EXPECT_EQ(text(same, "label6"), "MEASUREMENT - LENGTH");
    for (int k = 1; k <= 7; ++k) EXPECT_EQ(text(same, QString("mq%1").arg(k)), questions[k - 1]);
    Report* sol = print(3, "lblsolution");
    EXPECT_EQ(text(sol, "label6"), "MEASUREMENT - LENGTH");
    const int mile = M().sheetval[7];
    // A mile is 1.609344 km.
    const QString km = (sb::rt::Decimal::fromInt(mile) * *sb::rt::Decimal::fromText("1.609344")).toString(2);
    EXPECT_EQ(text(sol, "mq7"), QString("%1 Miles = %2 Kilometers").arg(mile).arg(km));
    // A NEW sheet of another group moves both over to it.
    Report* time = print(4, "lblexam");
    EXPECT_EQ(text(time, "label6"), "MEASUREMENT - TIME");
    EXPECT_TRUE(text(time, "mq9").endsWith(" Centuries = ________________ Years"));
    EXPECT_EQ(text(time, "mh5"), "1 Week =  7 Days");
    Report* timeSol = print(1, "lblsolution");
    EXPECT_EQ(text(timeSol, "label6"), "MEASUREMENT - TIME");
    // With 3 weeks drawn, row 5 must read "3 Weeks = 21 Days".
    const int week = M().sheetval[5];
    EXPECT_EQ(text(timeSol, "mq5"), QString("%1 Weeks = %2 Days").arg(week).arg(week * 7));
    // The area sheet leaves rows 7 to 9 empty.
    Report* area = print(3, "lblexam");
    EXPECT_EQ(text(area, "mh6"), "1 Hectare = 2.471 Acres");
    EXPECT_EQ(text(area, "mh7"), "");
    EXPECT_EQ(text(area, "mq7"), "");
}

TEST_F(MeasureTableSheets, ClosingThePreviewPlaysItsCue) {
    print(2, "lblexam");
    // Printing logs cues of its own, so the log is emptied after it to make the closing cue the
    // first entry. value(0) yields an empty string if nothing was played, which fails the check
    // without an index error.
    CueLog::clear();
    closeAllPreviews();
    EXPECT_EQ(CueLog::names().value(0), "\\Pickup_Coin.wav");
}

namespace {

class HowToMeasureSheets : public SheetTest {
protected:
    void SetUp() override {
        SheetTest::SetUp();
        s = sbt::open("hmeasurment");
        ASSERT_NE(s, nullptr);
    }
    Report* print(const char* button, bool same = false) {
        EXPECT_TRUE(sbt::click(s->ctl("lblprint")));
        EXPECT_TRUE(sbt::click(s->ctl(same ? "optsame" : "optnew")));
        EXPECT_TRUE(sbt::click(s->ctl(button)));
        return PreviewLog::lastReport();
    }
    // The list has twelve entries whatever the report holds, with an empty string for a missing or
    // hidden picture. Comparing two lists thus checks the position of each picture as well as the
    // selection.
    static QStringList pictures(Report* r) {
        QStringList out;
        for (int k = 1; k <= 12; ++k) {
            const auto items = r->items(QString("Image%1").arg(k));
            out << (items.isEmpty() || !items.first().visible ? QString() : items.first().picture);
        }
        return out;
    }
};

} // namespace

TEST_F(HowToMeasureSheets, TwelveDifferentPicturesAndTheirUnitLines) {
    EXPECT_FALSE(s->ctl("optsame").enabled());
    EXPECT_FALSE(s->ctl("lblsolution").enabled());
    Report* r = print("lblexercise");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->name(), "DataReport50");
    EXPECT_EQ(text(r, "label6"), "HOW TO MEASURE");
    EXPECT_EQ(r->pageCount(), 1);
    const QStringList first = pictures(r);
    // One blank slot would still count as a distinct entry here; the path check on the next line
    // is what rules it out.
    EXPECT_EQ(QSet<QString>(first.begin(), first.end()).size(), 12);
    for (const QString& p : first) EXPECT_TRUE(p.startsWith("/hmeasurement/")) << p.toStdString();
    for (int k = 1; k <= 12; ++k) EXPECT_EQ(text(r, QString("i%1l1").arg(k)), "");
    EXPECT_TRUE(s->ctl("optsame").enabled());
    EXPECT_TRUE(s->ctl("lblsolution").enabled());
    EXPECT_FALSE(s->ctl("picpoption").visible());

    EXPECT_EQ(pictures(print("lblexercise", true)), first);
    Report* sol = print("lblsolution");
    EXPECT_EQ(pictures(sol), first);
    EXPECT_TRUE(shown(sol, "lsolution"));
    for (const char* hidden : {"line34", "line36", "line35", "line33", "label28", "label31", "label30", "label27",
                               "label29"})
        EXPECT_FALSE(shown(sol, hidden)) << hidden;
    for (int k = 1; k <= 12; ++k) {
        // The picture number is taken from the file name: "/hmeasurement/7.gif" splits at the
        // slashes into "", "hmeasurement" and "7.gif", and the part before the dot gives 7.
        const int picture = first[k - 1].section('/', 2).section('.', 0, 0).toInt();
        const QStringList units = measurement::sheetUnits(picture);
        // All five lines are compared. units.value() returns an empty string past the end of the
        // list, so a picture with fewer units must leave its remaining lines blank.
        for (int l = 1; l <= 5; ++l)
            EXPECT_EQ(text(sol, QString("i%1l%2").arg(k).arg(l)), units.value(l - 1)) << picture << " " << l;
    }
    // A new sheet draws again.
    bool changed = false;
    // A single new draw could by chance repeat the first sheet, so up to five are tried, stopping
    // at the first that differs.
    for (int i = 0; i < 5 && !changed; ++i) changed = pictures(print("lblexercise")) != first;
    EXPECT_TRUE(changed);
}
