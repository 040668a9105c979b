// The column solvers: what every label of the step panels gets.
#include "facilities/addsub/columnwork.h"
#include "tests/support/logicdraws.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace sb::addsub;

namespace {

// Runs the column solvers without opening a screen: a problem goes in as two digit strings, and
// the returned Board is asked by label name for captions, visibility and strikes. Tables pin
// chosen labels of single problems, while sweeps over many pairs check rules that each working
// must keep. The sweeps take their label names from columnNames, by panel and column. Further
// tests cover the printed solution rows, the range of drawn pairs and the explanation texts.
struct Expect {
    const char* key;
    const char* caption;
    int visible = -1; // -1: not checked
    // As with visible, -1 skips the check, and 0 or 1 is the expected state.
    int struck = -1;
};

// Only the labels listed in a case are checked; the board may hold others.
struct Case {
    Op op;
    Level level;
    const char* top;
    const char* bottom;
    std::vector<Expect> labels;
};

// GoogleTest finds this function through the namespace of Case, so it has to stay beside it. A
// failure then names the problem, such as 97 + 27, instead of dumping the bytes of the struct.
void PrintTo(const Case& c, std::ostream* os) { *os << c.top << (c.op == Op::Add ? " + " : " - ") << c.bottom; }

class Solved : public ::testing::TestWithParam<Case> {};

TEST_P(Solved, LabelsHoldTheWorking) {
    const Case& c = GetParam();
    const Board b = solve(c.op, c.level, c.top, c.bottom);
    for (const Expect& e : c.labels) {
        // A key the board doesn't have ends the case here, before its caption is read.
        ASSERT_TRUE(b.has(e.key)) << e.key;
        EXPECT_EQ(b.caption(e.key), e.caption) << e.key;
        if (e.visible >= 0) {
            EXPECT_EQ(b.visible(e.key), bool(e.visible)) << e.key;
        }
        if (e.struck >= 0) {
            EXPECT_EQ(b.struck(e.key), bool(e.struck)) << e.key;
        }
    }
}

// In 97 + 27 the units make 14, so ea1 gets 4 and the carry 1 goes to etop1; the tens 9 + 2 + 1
// put 12 into ea3. The leftmost result may thus have two digits. A missing carry is the caption
// "0", and lblans keeps leading zeros, as in 05 + 03 = 08.
INSTANTIATE_TEST_SUITE_P(
    Addition, Solved,
    ::testing::Values(
        Case{Op::Add, Level::E, "97", "27",
             {{"lblque", "97 + 27 = "}, {"ea1", "4"}, {"etop1", "1"}, {"etop2", "1"}, {"ea3", "12"}, {"ea2", "4"},
              {"etn5", "9"}, {"ebn6", "7"}, {"lblans", "97 + 27 = 124"}}},
        Case{Op::Add, Level::E, "12", "13", {{"etop1", "0"}, {"etop2", "0"}, {"lblans", "12 + 13 = 25"}}},
        Case{Op::Add, Level::E, "55", "45",
             {{"ea1", "0"}, {"etop1", "1"}, {"ea3", "10"}, {"lblans", "55 + 45 = 100"}}},
        Case{Op::Add, Level::E, "45", "54", {{"ea1", "9"}, {"etop1", "0"}, {"lblans", "45 + 54 = 99"}}},
        Case{Op::Add, Level::E, "05", "03", {{"lblen1", "05"}, {"ea3", "0"}, {"lblans", "05 + 03 = 08"}}},
        Case{Op::Add, Level::M, "999", "999",
             {{"mtop1", "1"}, {"ma1", "8"}, {"mtop2", "1"}, {"mtop3", "1"}, {"ma3", "9"}, {"mtop4", "1"},
              {"mtop5", "1"}, {"ma6", "19"}, {"ma5", "9"}, {"ma4", "8"}, {"lblans", "999 + 999 = 1998"}}},
        Case{Op::Add, Level::H, "9999", "0001",
             {{"t1", "1"}, {"b1", "0"}, {"t15", "1"}, {"b16", "10"}, {"b13", "0"}, {"tn1(9)", "9"},
              {"bn4(9)", "1"}, {"lblans", "9999 + 0001 = 10000"}}},
        Case{Op::Add, Level::H, "0000", "0000", {{"lblans", "0000 + 0000 = 0000"}}}));

// In 503 - 278 the units become 13, the zero becomes 9 and the 5 becomes 4. The condition lists
// grow from panel to panel with the column being worked: 5000 - 1234 goes from 2,3 to 2,3,3 and
// 2,3,3,4. Where no ten moves, the label above is expected to be empty and hidden.
INSTANTIATE_TEST_SUITE_P(
    Subtraction, Solved,
    ::testing::Values(
        Case{Op::Sub, Level::E, "52", "27",
             {{"lblque", "52 - 27 = "}, {"etop1", "12", 1}, {"etn2", "2", 1, 1}, {"etop2", "4", 1},
              {"etn1", "5", 1, 1}, {"ea1", "5"}, {"et1", "Condition\r\n2"}, {"etop3", "12", 1},
              {"etn4", "2", 1, 1}, {"etop4", "4", 1}, {"etn3", "5", 1, 1}, {"ea3", "2"}, {"ea2", "5"},
              {"lblans", "52 - 27 = 25"}}},
        Case{Op::Sub, Level::E, "45", "41",
             {{"etop1", "", 0}, {"etop2", "", 0}, {"etn1", "4", 1, 0}, {"et1", "Condition\r\n1"},
              {"lblans", "45 - 41 = 04"}}},
        Case{Op::Sub, Level::E, "15", "15", {{"lblans", "15 - 15 = 00"}}},
        Case{Op::Sub, Level::M, "503", "278",
             {{"mtop1", "13", 1}, {"mtop2", "9", 1}, {"mt1", "Condition\r\n2,3"}, {"mtop5", "4", 1},
              {"mtn4", "5", 1, 1}, {"mt2", "Conditions\r\n2,3,4"}, {"mtop8", "4", 1}, {"mtop7", "9", 1},
              {"mtop6", "13", 1}, {"lblans", "503 - 278 = 225"}}},
        Case{Op::Sub, Level::M, "352", "127",
             {{"mtop1", "12", 1}, {"mtop2", "4", 1}, {"mtop5", "", 0}, {"mtn4", "3", 1, 0},
              {"mt2", "Conditions\r\n2,3,5"}, {"lblans", "352 - 127 = 225"}}},
        Case{Op::Sub, Level::M, "325", "152",
             {{"mtop1", "", 0}, {"mtop2", "12", 1}, {"mtop5", "2", 1}, {"mt1", "Condition\r\n1,2"},
              {"mt2", "Conditions\r\n1,2,3"}, {"lblans", "325 - 152 = 173"}}},
        Case{Op::Sub, Level::M, "789", "123", {{"mt1", "Condition\r\n1"}, {"mt2", "Condition\r\n1"}}},
        Case{Op::Sub, Level::H, "5000", "1234",
             {{"htop1", "10", 1}, {"htop2", "9", 1}, {"ht1", "Condition\r\n2,3"}, {"htop5", "9", 1},
              {"ht2", "Condition\r\n2,3,3"}, {"htop9", "4", 1}, {"ht3", "Condition\r\n2,3,3,4"},
              {"htop10", "10", 1}, {"htop11", "9", 1}, {"htop12", "9", 1}, {"htop13", "4", 1},
              {"htn13", "5", 1, 1}, {"htn16", "0", 1, 1}, {"lblans", "5000 - 1234 = 3766"}}},
        Case{Op::Sub, Level::H, "8617", "2861",
             {{"ht1", "Condition\r\n1,2"}, {"ht2", "Condition\r\n1,2,3"}, {"ht3", "Condition\r\n1,2,3,4"},
              {"htop13", "7", 1}, {"htop12", "15", 1}, {"htop11", "11", 1}, {"htop10", "", 0},
              {"lblans", "8617 - 2861 = 5756"}}},
        Case{Op::Sub, Level::H, "8000", "0999", {{"lbln2", "0999"}, {"lblans", "8000 - 0999 = 7001"}}},
        Case{Op::Sub, Level::H, "9876", "1234",
             {{"ht1", "Condition\r\n1,1"}, {"ht2", "Condition\r\n1,1,1"}, {"ht3", "Condition\r\n1,1,1,1"}}}));

// Shorter numbers get leading zeros and longer ones stay whole, which sums rely on: 100 at two
// digits remains "100".
QString padded(int v, int d) { return QString::number(v).rightJustified(d, '0'); }

// The final panel must show a working a child can follow column by column:
// the value over a struck digit (or the digit itself) less the bottom digit
// is the result digit, and a digit is struck exactly when its column gave or
// took a ten.
void expectSoundWorking(Level level, int top, int bottom) {
    const int d = digitsOf(level);
    const QString t = padded(top, d), b = padded(bottom, d);
    const Board board = solveSubtraction(level, t, b);
    // The last panel holds the finished working, so its labels are the ones followed below.
    const PanelNames& last = columnNames(Op::Sub, level).panels.back();
    ASSERT_EQ(board.caption("lblans"), t + " - " + b + " = " + padded(top - bottom, d));
    bool borrowed = false; // the column on the right took a ten from this one
    for (int c = d - 1; c >= 0; --c) {
        const int digit = t.at(c).digitValue(), under = b.at(c).digitValue();
        const bool struck = board.struck(last.top[c]);
        // An unstruck digit counts as it stands, and the label above it is not read.
        const int value = struck ? board.caption(last.above[c]).toInt() : digit;
        const int result = board.caption(last.result[c]).toInt();
        ASSERT_EQ(value - under, result) << t.toStdString() << " - " << b.toStdString() << " column " << c;
        ASSERT_TRUE(result >= 0 && result <= 9);
        // Whether the column took a ten is read off the shown value. In the tens of 503 - 278 the
        // value is 9 and the digit 0 has lent one; 9 is more than -1, so a ten was taken, and 0 -
        // 1 + 10 gives the 9 again.
        const bool tookTen = value > digit - (borrowed ? 1 : 0);
        ASSERT_EQ(value, digit - (borrowed ? 1 : 0) + (tookTen ? 10 : 0));
        ASSERT_EQ(struck, borrowed || tookTen);
        ASSERT_EQ(board.visible(last.above[c]), struck);
        // Passed on to the column to the left, which must have given the ten that this one took.
        borrowed = tookTen;
    }
}

} // namespace

TEST(ColumnWork, EverySumIsRightAndCarriesAreZeroOrOne) {
    sb::Draws draws(11);
    for (Level level : {Level::E, Level::M, Level::H}) {
        const int d = digitsOf(level);
        // Two-digit sums are covered completely, 100 times 100 pairs; the larger levels are
        // sampled.
        const int pairs = level == Level::E ? 10000 : 4000;
        for (int i = 0; i < pairs; ++i) {
            const int hi = level == Level::E ? 100 : level == Level::M ? 1000 : 10000;
            // At Level::E the counter itself encodes the pair: i = 9727 gives 97 and 27.
            const int a = level == Level::E ? i / 100 : draws.below(hi);
            const int b = level == Level::E ? i % 100 : draws.below(hi);
            const Board board = solveAddition(level, padded(a, d), padded(b, d));
            ASSERT_EQ(board.caption("lblans"),
                      padded(a, d) + " + " + padded(b, d) + " = " + padded(a + b, d))
                << a << " + " << b;
            // All panels are checked, not just the last. A null or empty entry stands for a column
            // without a carry label and is passed over.
            for (const PanelNames& p : columnNames(Op::Add, level).panels)
                for (const char* carry : p.above)
                    if (carry && *carry) {
                        ASSERT_TRUE(board.caption(carry) == "0" || board.caption(carry) == "1");
                    }
        }
    }
}

TEST(ColumnWork, EveryDifferenceShowsASoundWorking) {
    // Covers each two-digit pair whose top number is not the smaller one, 5050 in all.
    for (int a = 0; a < 100; ++a)
        for (int b = 0; b <= a; ++b) expectSoundWorking(Level::E, a, b);
    sb::Draws draws(5);
    for (int i = 0; i < 5000; ++i) {
        for (Level level : {Level::M, Level::H}) {
            const int hi = level == Level::M ? 1000 : 10000;
            int a = draws.below(hi), b = draws.below(hi);
            // expectSoundWorking needs the larger number on top, as a negative difference has no
            // column working.
            if (a < b) std::swap(a, b);
            expectSoundWorking(level, a, b);
        }
    }
    expectSoundWorking(Level::H, 1000, 1);   // borrowing across three zeros
    // The units take a ten through the zero: 10 - 9 leaves 1, the zero turns into 9 and the 1 into
    // 0, giving 001.
    expectSoundWorking(Level::M, 100, 99);
}

TEST(ColumnWork, SolutionRowsAreCopiedFromTheFinalPanel) {
    struct RowCase {
        Op op;
        Level level;
        const char* top;
        const char* bottom;
        QStringList row;
    };
    // A row holds the two numbers, the carries or new values, the top, bottom and result digits,
    // and for subtraction the strike marks. For d digits that makes 2 + (d - 1) + 3d fields in
    // addition, 9 for two digits, and 2 + 5d in subtraction, 12 for two digits.
    const RowCase cases[] = {
        {Op::Add, Level::E, "47", "38", {"47", "38", "1", "4", "7", "3", "8", "8", "5"}},
        {Op::Add, Level::E, "99", "99", {"99", "99", "1", "9", "9", "9", "9", "19", "8"}},
        {Op::Add, Level::E, "05", "07", {"05", "07", "1", "0", "5", "0", "7", "1", "2"}},
        {Op::Add, Level::M, "999", "999", {"999", "999", "1", "1", "9", "9", "9", "9", "9", "9", "19", "9", "8"}},
        {Op::Add, Level::H, "1234", "5678",
         {"1234", "5678", "0", "1", "1", "1", "2", "3", "4", "5", "6", "7", "8", "6", "9", "1", "2"}},
        {Op::Sub, Level::E, "52", "17", {"52", "17", "4", "12", "5", "2", "1", "7", "3", "5", "_", "_"}},
        {Op::Sub, Level::E, "58", "23", {"58", "23", "", "", "5", "8", "2", "3", "3", "5", "", ""}},
        {Op::Sub, Level::E, "50", "48", {"50", "48", "4", "10", "5", "0", "4", "8", "0", "2", "_", "_"}},
        {Op::Sub, Level::M, "503", "278",
         {"503", "278", "4", "9", "13", "5", "0", "3", "2", "7", "8", "2", "2", "5", "_", "_", "_"}},
        {Op::Sub, Level::H, "5000", "1234",
         {"5000", "1234", "4", "9", "9", "10", "5", "0", "0", "0", "1", "2", "3", "4", "3", "7", "6", "6", "_", "_",
          "_", "_"}},
    };
    for (const RowCase& c : cases) {
        const Board b = solve(c.op, c.level, c.top, c.bottom);
        // solutionRow reads labels through the function it is given, so a board can stand in for
        // the screen here.
        const QStringList row = solutionRow(c.op, c.level, [&b](const QString& k) { return b.at(k); });
        EXPECT_EQ(row, c.row) << c.top << " " << c.bottom;
        // solutionColumns must agree with the row actually built, so a field added to one has to
        // be added to the other.
        EXPECT_EQ(row.size(), solutionColumns(c.op, c.level));
    }
}

TEST(ColumnWork, DrawnPairsLieInTheLevelsRangeWithTheLargerOnTopForSubtraction) {
    // One seeded source serves both operations and all levels, so the order of the draws decides
    // which pairs come up.
    sbt::OwnDraws g(3);
    for (Level level : {Level::E, Level::M, Level::H}) {
        for (int i = 0; i < 20; ++i) {
            const Pair add = drawPair(g.shuffle, Op::Add, level), sub = drawPair(g.shuffle, Op::Sub, level);
            for (int v : {add.top, add.bottom, sub.top, sub.bottom}) {
                // Both ends of the range are allowed values.
                EXPECT_GE(v, levelRange(level).lowest);
                EXPECT_LE(v, levelRange(level).highest);
            }
            EXPECT_GE(sub.top, sub.bottom);
        }
    }
}

TEST(ColumnWork, ExplanationsListTheirConditionsSeparatedByBlankLines) {
    struct ExplanationCase {
        Level level;
        int conditions;
        const char* first;
        QString ending; // the last condition's end, with what follows it
    };
    const ExplanationCase cases[] = {
        {Level::E, 2, "CONDITION:1 - When you start", "subtract next the bottom number from it."},
        {Level::M, 5, "Condition:1 - When you start", "just subtract the bottom number from the top number"},
        {Level::H, 5, "Condition: 1 - When you start",
         "then subtract the bottom number from the top number.\r\n\r\n"},
    };
    for (const ExplanationCase& c : cases) {
        // Nines over ones never borrow; this problem serves only to get at the explanation text.
        const QString text = solveSubtraction(c.level, QString(digitsOf(c.level), '9'), QString(digitsOf(c.level), '1'))
                                 .caption(columnNames(Op::Sub, c.level).explanation);
        EXPECT_TRUE(text.startsWith(c.first)) << digitsOf(c.level);
        EXPECT_TRUE(text.endsWith(c.ending)) << digitsOf(c.level);
        EXPECT_FALSE(text.endsWith("\r\n\r\n\r\n"));
        // Separators are counted, and n conditions have n - 1 of them, so five conditions give
        // four. The text for Level::H also ends with a blank line, which is removed first so that
        // it isn't counted.
        EXPECT_EQ(QString(text).remove(QRegularExpression("\r\n\r\n$")).count("\r\n\r\n"), c.conditions - 1)
            << digitsOf(c.level);
    }
}
