// What the table screens print: the Regular and Tricky exercise sheets, SAME,
// the solutions, and the print panel's rules.
#include "facilities/tables/tablequestions.h"
#include "facilities/tables/tablescreen.h"
#include "platform/preview.h"
#include "platform/random.h"
#include "platform/report.h"
#include "shell/helprows.h"
#include "shell/modulestate.h"
#include "tests/support/harness.h"

#include <QRegularExpression>

#include <set>

using namespace sb;
using namespace sb::tables;

namespace {

// Drives the multiplication and division table screens the way a user would and checks what they
// print. A test opens a screen into s, picks options on it, then prints through the panel and
// reads the resulting Report by item name. The order of prints matters: SOLUTION works on the
// exercise printed before it, and SAME on the last tricky sheet. Expected texts come from the same
// caption and title helpers the program uses, or from literals where the wording itself is under
// test. SetUp resets the module state and the random seed, so one test's printed sheet cannot
// reach the next.
class TableSheets : public sbt::ScreenTest {
protected:
    void SetUp() override {
        sbt::ScreenTest::SetUp();
        M().resetForTests();
        Random::seed(7);
    }
    // Null until openScreen runs; print and q dereference it, so a test must open a screen first.
    // Opening another screen replaces it.
    Screen* s = nullptr;
    void openScreen(const char* name) { s = sbt::open(name); }
    // Opens the panel and clicks one of its buttons; the report it showed.
    Report* print(const char* button) {
        sbt::click(s->ctl("lblrefresh"));
        // A refused click returns nullptr here, because lastReport would otherwise hand back an
        // earlier print as if this one had worked.
        if (!sbt::click(s->ctl(button))) return nullptr;
        return PreviewLog::lastReport();
    }
    // value(0) gives a default item when the report has no such name, so a missing item does not
    // index out of range.
    static QString text(Report* r, const QString& name) { return r->items(name).value(0).text; }
    // False for an item that is absent as well as for one that is hidden.
    static bool shown(Report* r, const QString& name) {
        const auto items = r->items(name);
        return !items.isEmpty() && items[0].visible;
    }
    static QString title(Report* r) { return text(r, "label6"); }
    // Runs down each column before moving right, so cell (c, row) lands at index (c - 1) * 10 +
    // row - 1: column 2, row 3 is index 12.
    static QStringList cells(Report* r) {
        QStringList out;
        for (int c = 1; c <= 5; ++c)
            for (int row = 1; row <= 10; ++row) out << text(r, cellName(c, row));
        return out;
    }
    // Uses the same column-first order as cells, so index k in both lists means the same cell.
    static QStringList answers(Report* r) {
        QStringList out;
        for (int c = 1; c <= 5; ++c)
            for (int row = 1; row <= 10; ++row) out << text(r, answerLabelName(c, row));
        return out;
    }
    // Reads the exercise on the screen, not on the sheet, which lets tests compare the two.
    QString q(int c, int r) const { return s->ctl(QString("lblnum%1").arg(c), r).caption(); }
};

} // namespace

TEST_F(TableSheets, RegularExerciseAndSolution) {
    openScreen("findmultiply1");
    Report* ex = print("lblexam");
    ASSERT_NE(ex, nullptr);
    EXPECT_EQ(title(ex), "REGULAR MULTIPLICATION TABLE : 1 - 5 : EXERCISE");
    EXPECT_EQ(text(ex, "tl11"), multiplyCaption(1, 1));
    EXPECT_EQ(text(ex, "tl110"), multiplyCaption(1, 10));
    EXPECT_EQ(text(ex, "tl510"), multiplyCaption(5, 10));
    EXPECT_EQ(ex->pageCount(), 1);
    for (const char* entry : {"label27", "label28", "label29", "label30", "label31", "line33", "s1", "s55"})
        EXPECT_TRUE(shown(ex, entry)) << entry;
    EXPECT_FALSE(shown(ex, "lsolution"));
    // Trimmed because an unanswered label may hold blanks; only visible characters would count as
    // an answer.
    EXPECT_EQ(text(ex, "l1a1").trimmed(), "");
    // Printing closes the panel, so print has to open it again each time.
    EXPECT_FALSE(s->ctl("picpoption").visible());
    // SOLUTION becomes available through the exercise print above; the next print relies on it.
    EXPECT_TRUE(s->ctl("lblsolution").enabled());
    EXPECT_FALSE(s->ctl("optsame").enabled()); // a Regular print offers no SAME

    Report* sol = print("lblsolution");
    ASSERT_NE(sol, nullptr);
    EXPECT_EQ(title(sol), "REGULAR MULTIPLICATION TABLE : 1 - 5 : SOLUTION");
    EXPECT_EQ(text(sol, "l1a1"), "1");
    EXPECT_EQ(text(sol, "l5a10"), "50");
    EXPECT_EQ(text(sol, "tl510"), multiplyCaption(5, 10));
    EXPECT_TRUE(shown(sol, "lsolution"));
    for (const char* hidden : {"label27", "label28", "label29", "label30", "label31", "line33", "line34", "line35",
                               "line36"})
        EXPECT_FALSE(shown(sol, hidden)) << hidden;
    // All 55 are checked here, while the exercise above only samples the first and the last.
    for (int k = 1; k <= 55; ++k) EXPECT_FALSE(shown(sol, QString("s%1").arg(k))) << k;

    // A fresh layout for the next print: the boxes and the name block are back.
    Report* again = print("lblexam");
    EXPECT_TRUE(shown(again, "s1"));
    EXPECT_TRUE(shown(again, "label28"));
    EXPECT_FALSE(shown(again, "lsolution"));
    EXPECT_EQ(text(again, "l1a1").trimmed(), "");
}

TEST_F(TableSheets, HigherTablesSolutionsReachThreeDigits) {
    struct Case {
        const char* screen;
        // Counts the products of 100 or more. Tables 11 to 15 give 1 + 2 + 3 + 3 + 4 = 13 (11 only
        // at 110, 15 from 7 x 15 = 105 on); tables 16 to 20 give 4 + 5 + 5 + 5 + 6 = 25.
        int threeDigit;
        const char* last;
    } cases[] = {{"findmultiply3", 13, "150"}, {"findmultiply4", 25, "200"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        openScreen(c.screen);
        // The exercise has to be printed first, since it is what enables SOLUTION.
        print("lblexam");
        Report* sol = print("lblsolution");
        ASSERT_NE(sol, nullptr);
        int three = 0;
        // The comparison adds 1 for a text of exactly three characters and 0 otherwise, so a
        // cut-off answer or a stray blank would change the count.
        for (const QString& a : answers(sol)) three += a.size() == 3;
        EXPECT_EQ(three, c.threeDigit);
        EXPECT_EQ(text(sol, "l5a10"), c.last);
    }
}

// The tricky sheet is printed once with NEW and again with SAME: one sheet,
// one title, on every screen.
TEST_F(TableSheets, TrickyNewThenSameReprintsEveryCell) {
    struct Case {
        const char* screen;
        const char* title;
        const char* solution;
    } cases[] = {
        {"findmultiply1", "TRICKY MULTIPLICATION TABLE : 1 - 5 : EXERCISE", "TRICKY MULTIPLICATION TABLE : 1 - 5 : SOLUTION"},
        {"findmultiply3", "TRICKY MULTIPLICATION TABLE : 11 - 15 : EXERCISE", "TRICKY MULTIPLICATION TABLE : 11 - 15 : SOLUTION"},
        {"findmultiply4", "TRICKY MULTIPLICATION TABLE : 16 - 20 : EXERCISE", "TRICKY MULTIPLICATION TABLE : 16 - 20 : SOLUTION"},
        {"finddivison2", "TRICKY DIVISION TABLE : 6 - 10 : EXERCISE", "TRICKY DIVISION TABLE : 6 - 10 : SOLUTION"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        openScreen(c.screen);
        sbt::click(s->ctl("opttricky"));
        // Opened once by hand to see the options before anything is printed: NEW can be chosen,
        // SAME has no sheet to repeat yet.
        sbt::click(s->ctl("lblrefresh"));
        EXPECT_TRUE(s->ctl("optnew").enabled());
        EXPECT_FALSE(s->ctl("optsame").enabled());
        sbt::click(s->ctl("lclose"));
        Report* fresh = print("lblexam");
        ASSERT_NE(fresh, nullptr);
        EXPECT_EQ(title(fresh), c.title);
        // Kept as the reference for the rest of the round: the list, the SAME print and the
        // solution must all match these 50 texts.
        const QStringList printed = cells(fresh);
        EXPECT_TRUE(s->ctl("optsame").enabled());
        EXPECT_EQ(M().textval[1], "Hi");
        const Ctl list = s->ctl("ListView1");
        // The list holds the printed sheet, one row per cell in column-first order. Its rows count
        // from 1 and printed from 0, hence the k - 1 below.
        ASSERT_EQ(list.lvCount(), 50);
        for (int k = 1; k <= 50; ++k) {
            EXPECT_EQ(list.lvText(k), QString::number(k));
            EXPECT_EQ(list.lvSubItem(k, 1), printed[k - 1]);
        }

        sbt::click(s->ctl("lblrestart")); // new rows on the screen change nothing of SAME
        sbt::click(s->ctl("lblrefresh"));
        ASSERT_TRUE(sbt::click(s->ctl("optsame")));
        // Clicked directly because the panel is already open with SAME chosen; print would click
        // lblrefresh once more in between.
        ASSERT_TRUE(sbt::click(s->ctl("lblexam")));
        Report* same = PreviewLog::lastReport();
        EXPECT_EQ(title(same), c.title);
        EXPECT_EQ(cells(same), printed);

        Report* sol = print("lblsolution");
        ASSERT_NE(sol, nullptr);
        EXPECT_EQ(title(sol), c.solution);
        EXPECT_EQ(cells(sol), printed);
        // The operation is taken from the screen's name, so the prefix must keep this exact
        // spelling or division cells would be worked out as products.
        const bool divide = QString(c.screen).startsWith("finddivison");
        const QStringList got = answers(sol);
        // Each answer is recomputed from the printed text of its own cell, which catches a
        // solution that has the right numbers in the wrong places.
        for (int k = 0; k < 50; ++k)
            EXPECT_EQ(got[k], answerOf(divide ? Operation::Divide : Operation::Multiply, printed[k])) << k;

        // Regular or Tricky ends SAME and SOLUTION.
        sbt::click(s->ctl("opteasy"));
        EXPECT_FALSE(s->ctl("optsame").enabled());
        EXPECT_FALSE(s->ctl("lblsolution").enabled());
        // SAME was picked earlier in this round, so NEW has to hold the choice again once SAME is
        // disabled.
        EXPECT_EQ(s->ctl("optnew").value(), 1);
        // Going back to Tricky does not revive the sheet printed before; a new exercise has to be
        // printed first.
        sbt::click(s->ctl("opttricky"));
        EXPECT_FALSE(s->ctl("optsame").enabled());
        EXPECT_FALSE(s->ctl("lblsolution").enabled());
    }
}

TEST_F(TableSheets, EachTrickyColumnKeepsItsTableInAnOrderOfItsOwn) {
    openScreen("findmultiply2");
    sbt::click(s->ctl("opttricky"));
    Report* r = print("lblexam");
    ASSERT_NE(r, nullptr);
    const QStringList printed = cells(r);
    std::vector<std::vector<int>> orders;
    for (int c = 1; c <= 5; ++c) {
        // A set, so a repeated multiplier leaves fewer than ten entries and fails the size check
        // below.
        std::set<int> multipliers;
        std::vector<int> order;
        for (int row = 1; row <= 10; ++row) {
            const Factors f = readFactors(printed[cellNumber(c, row) - 1]);
            // This screen starts at table 6, so column 1 must show 6 and column 5 must show 10,
            // however the rows are shuffled.
            EXPECT_EQ(f.first, 5 + c);
            multipliers.insert(f.second);
            // Which screen row the cell shows: the sheet's own draw.
            for (int sr = 1; sr <= 10; ++sr)
                if (q(c, sr) == printed[cellNumber(c, row) - 1]) order.push_back(sr);
        }
        EXPECT_EQ(multipliers.size(), 10u);
        orders.push_back(order);
    }
    // The generator is reseeded before each column; no column repeats the one before.
    for (int c = 1; c < 5; ++c) EXPECT_NE(orders[c], orders[c - 1]) << c;
}

TEST_F(TableSheets, DivisionSheets) {
    openScreen("finddivison2");
    Report* ex = print("lblexam");
    ASSERT_NE(ex, nullptr);
    EXPECT_EQ(title(ex), "REGULAR DIVISION TABLE : 6 - 10 : EXERCISE");
    // Column 5 is table 10, so its last row is 100 divided by 10.
    EXPECT_EQ(text(ex, "tl510"), divideCaption(10, 10));
    EXPECT_EQ(text(ex, "tl11"), divideCaption(6, 1));
    Report* sol = print("lblsolution");
    EXPECT_EQ(title(sol), "REGULAR DIVISION TABLE : 6 - 10 : SOLUTION");
    // Row r divides r times the table by the table, so each column answers 1 to 10 in order:
    // column 2, row 3 is 21 / 7 = 3.
    for (int c = 1; c <= 5; ++c)
        for (int row = 1; row <= 10; ++row) EXPECT_EQ(text(sol, answerLabelName(c, row)), QString::number(row));
}

TEST_F(TableSheets, PanelRules) {
    openScreen("findmultiply1");
    // Checked before the panel is ever opened, and again below with it open: opening alone must
    // not make SOLUTION available.
    EXPECT_FALSE(sbt::reachable(s->ctl("lblsolution")));
    sbt::click(s->ctl("lblrefresh"));
    EXPECT_TRUE(s->ctl("picpoption").visible());
    EXPECT_EQ(s->ctl("picpoption").height(), 2430);
    // On a Regular sheet NEW is the selected option but cannot be clicked, as there is no other
    // choice to make.
    EXPECT_FALSE(s->ctl("optnew").enabled());
    EXPECT_EQ(s->ctl("optnew").value(), 1);
    EXPECT_FALSE(sbt::reachable(s->ctl("optsame")));
    EXPECT_FALSE(sbt::reachable(s->ctl("lblsolution")));
    sbt::click(s->ctl("lblrefresh")); // a second click keeps it open
    EXPECT_TRUE(s->ctl("picpoption").visible());
    sbt::click(s->ctl("lclose"));
    EXPECT_FALSE(s->ctl("picpoption").visible());

    // Remember It with the panel open leaves it as it is.
    sbt::click(s->ctl("opttricky"));
    // A printed tricky sheet is what enables SAME and SOLUTION, and the click on lblrestart below
    // must not take them away.
    print("lblexam");
    sbt::click(s->ctl("lblrefresh"));
    sbt::click(s->ctl("lblrestart"));
    EXPECT_TRUE(s->ctl("picpoption").visible());
    EXPECT_TRUE(s->ctl("optsame").enabled());
    EXPECT_TRUE(s->ctl("lblsolution").enabled());
    EXPECT_EQ(s->ctl("optnew").value(), 1);
}

// Each screen's row in the variant table names its first table; the screen,
// its sheet, their titles and the help all show the same five tables.
TEST_F(TableSheets, SheetAndScreenAgreeOnEachScreensTables) {
    // Matches a span such as "1 - 5", "1 TO 5" or "1 to 5" and captures both ends.
    static const QRegularExpression kSpan("(\\d+) (?:TO|to|-) (\\d+)");
    for (const TableVariant& v : tableVariants()) {
        SCOPED_TRACE(v.name);
        // Both ends count, so a screen of five tables starting at 6 ends at 6 + 5 - 1 = 10.
        const int last = v.first + kTablesShown - 1;
        openScreen(v.name);
        ASSERT_NE(s, nullptr);
        Report* ex = print("lblexam");
        ASSERT_NE(ex, nullptr);
        EXPECT_EQ(title(ex), sheetTitle(v.op, v.first, false, false));
        for (int c = 1; c <= kTablesShown; ++c)
            for (int row = 1; row <= 10; ++row) {
                const QString cell = text(ex, cellName(c, row));
                // A Regular sheet keeps the rows in screen order, unlike a tricky one, so the
                // texts can be compared cell by cell.
                EXPECT_EQ(cell, q(c, row));
                const Factors f = readFactors(cell);
                // The table is the first factor of a product but the divisor of a division, so the
                // side to check depends on the operation.
                EXPECT_EQ(v.op == Operation::Multiply ? f.first : f.second, v.first + c - 1) << cell.toStdString();
            }
        s->unload();

        EXPECT_EQ(QString(v.title), screenTitle(v.op, v.first));
        const sb::help::Row* help = nullptr;
        // The help row is found by its title, so a title that differs from the variant's leaves
        // help null and stops the test before it is used.
        for (const sb::help::Row& r : sb::help::tablesHelp())
            if (QString(r.title) == v.title) help = &r;
        ASSERT_NE(help, nullptr);
        // Counts the spans found. A text without one would skip the inner loop and pass unnoticed,
        // so facility, purpose and first step together must give three.
        int named = 0;
        for (const QString& t : {QString(help->facility), QString(help->purpose), QString(help->steps[0])})
            for (const auto& m : kSpan.globalMatch(t)) {
                EXPECT_EQ(m.captured(1).toInt(), v.first) << t.toStdString();
                EXPECT_EQ(m.captured(2).toInt(), last) << t.toStdString();
                ++named;
            }
        EXPECT_EQ(named, 3);
    }
}
