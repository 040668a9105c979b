// What the number tile sheets print.
#include "facilities/numbers/numbersheets.h"
#include "platform/random.h"
#include "tests/readnumbers/spoken.h"

#include <gtest/gtest.h>
#include <set>

using namespace sb;
using namespace sb::numbers;

namespace {

// Builds the number sheets directly, with no screen open, and reads their items back by name.
// Regular lists are compared item by item, since their order is fixed. Shuffled lists are compared
// as sets, after seeding the random source, so a test depends on which numbers are printed and not
// on one particular order. Items are numbered from 1, and most sheets take a range from 1 to 10,
// where range r ends at 10 * r.
QString text(Report& r, const QString& name) { return r.items(name).value(0).text; }
QString picture(Report& r, const QString& name) { return r.items(name).value(0).picture; }

// Reads one column from top to bottom; column 5, row 10 is the item "l5n10".
QStringList column(Report& r, int c) {
    QStringList out;
    for (int row = 1; row <= 10; ++row) out << text(r, QString("l%1n%2").arg(c).arg(row));
    return out;
}

} // namespace

TEST(NumberSheets, DottedNumeralsInOrderOrShuffled) {
    Report r = dottedNumeralsSheet(5, false);
    // Range 5 starts after 40, so picture k is 40 + k: 41 for the first and 50 for the last.
    for (int k = 1; k <= 10; ++k) EXPECT_EQ(picture(r, "i" + QString::number(k)), QString("/dotnum/%1.jpg").arg(40 + k));
    EXPECT_TRUE(r.pageTexts(0).contains("LEARN TO WRITE NUMBERS - 41 To 50 REGULAR LIST"));
    EXPECT_TRUE(r.pageTexts(0).contains("Examiner :")); // the exercise header, not the worksheet one
    Report last = dottedNumeralsSheet(10, false);
    EXPECT_EQ(picture(last, "i10"), "/dotnum/100.jpg");
    EXPECT_TRUE(last.pageTexts(0).contains("LEARN TO WRITE NUMBERS - 91 To 100 REGULAR LIST"));

    Random::seed(4);
    std::set<QStringList> orders;
    for (int print = 0; print < 5; ++print) {
        Report t = dottedNumeralsSheet(1, true);
        QStringList pics;
        for (int k = 1; k <= 10; ++k) pics << picture(t, "i" + QString::number(k));
        // A set drops repeats, so a size of ten shows that the shuffle printed no picture twice.
        EXPECT_EQ(std::set<QString>(pics.begin(), pics.end()).size(), 10u);
        for (const QString& p : pics) EXPECT_TRUE(p.startsWith("/dotnum/")) << p.toStdString();
        EXPECT_TRUE(t.pageTexts(0).contains("LEARN TO WRITE NUMBERS - 1 To 10 TRICKY LIST"));
        orders.insert(pics);
    }
    // One shuffle may happen to repeat another, so five prints need to show only two different
    // orders.
    EXPECT_GT(orders.size(), 1u);
}

TEST(NumberSheets, NumbersWithNames) {
    Report first = numberNamesSheet(1, false);
    // Single digits get a leading space, which lines them up with the 10 in the last row.
    EXPECT_EQ(text(first, "np1"), " 1 - one");
    EXPECT_EQ(text(first, "np9"), " 9 - nine");
    EXPECT_EQ(text(first, "np10"), "10 - ten");
    const QStringList head = first.pageTexts(0);
    for (const char* entry : {"Name :", "Checked By :", "Grade :", "Date :"}) EXPECT_TRUE(head.contains(entry)) << entry;
    EXPECT_FALSE(head.contains("Examiner :"));
    EXPECT_TRUE(head.contains("COPY AND WRITE NUMBERS WITH THEIR PRONUNCIATIONS - REGULAR LIST"));

    Report forty = numberNamesSheet(4, false);
    EXPECT_EQ(text(forty, "np10"), "40 - forty");
    Report top = numberNamesSheet(10, false);
    EXPECT_EQ(text(top, "np1"), "91 - ninety one");
    EXPECT_EQ(text(top, "np10"), "100 - one hundred");

    Random::seed(8);
    Report tricky = numberNamesSheet(10, true);
    std::set<QString> rows;
    for (int k = 1; k <= 10; ++k) rows.insert(text(tricky, "np" + QString::number(k)));
    std::set<QString> expected = {"100 - one hundred"};
    // In this shuffled list 91 to 99 carry a leading space beside the three-digit 100, unlike "91
    // - ninety one" in the regular one. The word is picked by n - 91: 93 takes index 2, "three".
    for (int n = 91; n <= 99; ++n) expected.insert(" " + QString::number(n) + " - ninety " +
                                                   QStringList{"one", "two", "three", "four", "five", "six", "seven",
                                                               "eight", "nine"}[n - 91]);
    EXPECT_EQ(rows, expected);
}

TEST(NumberSheets, CopyAndWriteColumns) {
    // The first argument is the number before the sheet's first, not a range. Column c, row k
    // holds it plus 10 * (c - 1) + k, so with 50 the last cell is 50 + 40 + 10 = 100.
    Report regular = copyAndWriteSheet(0, false);
    EXPECT_EQ(column(regular, 1), QStringList({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
    EXPECT_EQ(column(regular, 5).first(), "41");
    EXPECT_EQ(column(regular, 5).last(), "50");
    Report high = copyAndWriteSheet(50, false);
    EXPECT_EQ(column(high, 1).first(), "51");
    EXPECT_EQ(column(high, 5).last(), "100");
    EXPECT_TRUE(high.pageTexts(0).contains("COPY AND WRITE 51-100 NUMBER - REGULAR LIST"));

    Random::seed(12);
    for (int print = 0; print < 3; ++print) {
        Report t = copyAndWriteSheet(50, true);
        std::set<QStringList> orders;
        std::set<int> all;
        for (int c = 1; c <= 5; ++c) {
            const QStringList col = column(t, c);
            std::set<int> own;
            for (const QString& v : col) own.insert(v.toInt());
            // Ten different whole numbers whose smallest and largest are ten places apart at the
            // ends, such as 61 and 70, can only be that column's own ten.
            EXPECT_EQ(own.size(), 10u);
            EXPECT_EQ(*own.begin(), 50 + 10 * (c - 1) + 1);
            EXPECT_EQ(*own.rbegin(), 50 + 10 * c);
            all.insert(own.begin(), own.end());
            // Each column's order, read as positions 1 to 10.
            QStringList positions;
            // In column 3 of this sheet 73 becomes 73 - 50 - 20 = 3, which makes the orders of
            // different columns comparable.
            for (const QString& v : col) positions << QString::number(v.toInt() - 50 - 10 * (c - 1));
            orders.insert(positions);
        }
        EXPECT_EQ(all.size(), 50u);
        EXPECT_GT(orders.size(), 1u); // the columns do not all repeat one order
    }
}

TEST(NumberSheets, WriteOneToHundred) {
    const QStringList runs = {"1 - 10",  "11 - 20", "21 - 30", "31 - 40", "41 - 50",
                              "51 - 60", "61 - 70", "71 - 80", "81 - 90", "91 - 100"};
    // Printed twice, because a regular list must keep its order from one print to the next.
    for (int print = 0; print < 2; ++print) {
        Report r = writeNumbersSheet(false);
        for (int k = 1; k <= 10; ++k) EXPECT_EQ(text(r, "l1t" + QString::number(k)), runs[k - 1]);
        EXPECT_TRUE(r.pageTexts(0).contains("WRITE NUMBERS : 1 TO 100 - REGULAR LIST"));
    }
    Random::seed(2);
    Report t = writeNumbersSheet(true);
    QStringList cells;
    for (int k = 1; k <= 10; ++k) cells << text(t, "l1t" + QString::number(k));
    // The shuffle moves whole runs among the cells; each run's text has to survive unchanged.
    EXPECT_EQ(std::set<QString>(cells.begin(), cells.end()), std::set<QString>(runs.begin(), runs.end()));
    EXPECT_TRUE(t.pageTexts(0).contains("WRITE NUMBERS : 1 TO 100 - TRICKY LIST"));
}

// The names on the link and spelling sheets of every range, against names
// spelt here: 100 is ONE HUNDRED, the link solution joins tens and units with
// a spaced hyphen, and every name stands beside its own number.
TEST(NumberSheets, EveryRangesNamesAreTheNumbersOwn) {
    // Expected name on the link solution: 42 gives "FORTY - TWO", while 15 and 40 are single words
    // and get no hyphen. 100 needs its own words because 100 % 100 is 0.
    const auto linked = [](int n) {
        QStringList w = spoken::belowHundred(n % 100);
        if (n == 100) w = {"One", "Hundred"};
        return (n > 20 && n < 100 && n % 10 ? w.join(" - ") : w.join(' ')).toUpper();
    };
    for (int range = 1; range <= 10; ++range) {
        SCOPED_TRACE(range);
        Random::seed(std::uint64_t(40 + range));
        std::set<QString> expected, names;
        // Range 4, for example, expects the names of 31 to 40.
        for (int n = 10 * range - 9; n <= 10 * range; ++n) expected.insert(spoken::big(n).toUpper());
        Report exercise = linkNumbersExercise(range, true);
        for (int k = 1; k <= 10; ++k) names.insert(text(exercise, "R" + QString::number(k)));
        EXPECT_EQ(names, expected);
        Report solution = linkNumbersSolution(range);
        // Each row is judged by the number printed in it, so the check holds in whatever order the
        // rows come.
        for (int k = 1; k <= 10; ++k)
            EXPECT_EQ(text(solution, "R" + QString::number(k)),
                      linked(text(solution, "L" + QString::number(k)).toInt()));
        // The exercise is made first and its report dropped; only the solution's rows are read,
        // where "Text" items hold the numbers and "l" items the names.
        spellNumbersExercise(range, true);
        Report spelling = spellNumbersSolution(range);
        for (int k = 1; k <= 10; ++k)
            EXPECT_EQ(text(spelling, "l" + QString::number(k)),
                      spoken::big(text(spelling, "Text" + QString::number(k)).toInt()).toUpper());
    }
}
