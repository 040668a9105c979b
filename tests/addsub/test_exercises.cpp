// The exercise list and the texts the exercise and answer sheets print from it;
// the checks of a My Problem entry.
#include "facilities/addsub/exercises.h"
#include "platform/random.h"
#include "tests/support/logicdraws.h"

#include <gtest/gtest.h>

#include <set>

using namespace sb::addsub;

namespace {
// A list whose first row begins with the given numbers, the rest 10.
ListRows listStartingWith(const QStringList& first, const QString& filler = "10") {
    // Five rows of ten cells is the shape drawExerciseList gives as well. The given texts replace
    // cells of row 0 only, so `first` must hold no more than ten, or the index runs past the row.
    ListRows rows(5, QStringList(10, filler));
    for (int k = 0; k < first.size(); ++k) rows[0][k] = first[k];
    return rows;
}
} // namespace

// Draws many lists from a fixed seed, so the result repeats from run to run. The smallest and
// largest number met must be the very ends of the level's range, which catches a bound that is off
// by one.
TEST(ExerciseList, FiftyNumbersOfTheLevelsRangeWithBothEndsReachable) {
    sb::Draws draws(21);
    for (auto [level, lower, upper] : {std::tuple{Level::E, 10, 99}, std::tuple{Level::M, 100, 999},
                                       std::tuple{Level::H, 1000, 9999}}) {
        // The two start the wrong way round, at 99 and 10 for level E, so that the first number
        // read moves them and an end that is never drawn shows up as a failure.
        int lowest = upper, highest = lower;
        // Level E has 90 possible numbers and gets 200 lists of 50, which is 10,000 draws. The
        // wider levels get 100,000, about eleven for each of the 9,000 numbers of level H, so that
        // both ends are met.
        for (int n = 0; n < (upper == 99 ? 200 : 2000); ++n) {
            const ListRows rows = drawExerciseList(draws, level);
            ASSERT_EQ(rows.size(), 5);
            for (const QStringList& row : rows) {
                ASSERT_EQ(row.size(), 10);
                for (const QString& t : row) {
                    // The length is compared as text, so a sign, a blank or a leading zero that
                    // toInt would swallow still fails here.
                    ASSERT_EQ(t.size(), QString::number(upper).size()) << t.toStdString();
                    lowest = std::min(lowest, t.toInt());
                    highest = std::max(highest, t.toInt());
                }
            }
        }
        EXPECT_EQ(lowest, lower);
        EXPECT_EQ(highest, upper);
    }
}

// The screen takes its numbers from drawPair and the sheet from drawExerciseList. Both are held
// against the same levelRange, so a change to only one of them is noticed.
TEST(ExerciseList, SheetAndScreenAgreeOnEachLevelsRange) {
    sbt::OwnDraws g(5);
    for (Level level : {Level::E, Level::M, Level::H}) {
        SCOPED_TRACE(digitsOf(level));
        const LevelRange& r = levelRange(level);
        EXPECT_EQ(QString::number(r.lowest).size(), digitsOf(level));
        EXPECT_EQ(QString::number(r.highest).size(), digitsOf(level));
        std::set<int> screen, sheet;
        // Each turn adds two numbers for each of the two operations, so the screen gives 6,000
        // numbers. The sheet gives 60 lists of 50, which is 3,000.
        for (int i = 0; i < 1500; ++i)
            for (Op op : {Op::Add, Op::Sub}) {
                const Pair p = drawPair(g.shuffle, op, level);
                screen.insert({p.top, p.bottom});
            }
        for (int i = 0; i < 60; ++i)
            for (const QStringList& row : drawExerciseList(g.draws, level))
                for (const QString& t : row) sheet.insert(t.toInt());
        // Both fill the level's range: its ends, or within a hundredth of them.
        const int near = (r.highest - r.lowest) / 100;
        for (const std::set<int>* seen : {&screen, &sheet}) {
            // A std::set is sorted, so begin() is the smallest number seen and rbegin() the
            // largest. For 10 to 99 `near` is 89 / 100 = 0 and the ends must be met exactly; for
            // 1000 to 9999 it is 89, so a smallest number up to 1089 passes.
            EXPECT_GE(*seen->begin(), r.lowest);
            EXPECT_LE(*seen->begin(), r.lowest + near);
            EXPECT_LE(*seen->rbegin(), r.highest);
            EXPECT_GE(*seen->rbegin(), r.highest - near);
        }
    }
}

TEST(ExerciseSheet, AdditionTakesFourRowsAsTheyStandSubtractionFivePutsTheLargerOnTop) {
    ListRows rows = listStartingWith({"23", "45", "57", "57", "1199", "1200"});
    // Only the fifth row changes here. Addition stops after four records and must not show it,
    // while subtraction must print it with 98 moved above 11.
    rows[4][0] = "11";
    rows[4][1] = "98";
    const QList<QStringList> add = exerciseRecords(Op::Add, rows);
    ASSERT_EQ(add.size(), 4);
    EXPECT_EQ(add[0].mid(0, 6), QStringList({"23", "45", "57", "57", "1199", "1200"}));
    EXPECT_EQ(add[0].size(), 8); // "Num9" and "Num10" are never printed

    const QList<QStringList> sub = exerciseRecords(Op::Sub, rows);
    ASSERT_EQ(sub.size(), 5);
    // Each pair is ordered by itself: 23 over 45 is turned round, the equal 57 over 57 stays, and
    // the pairs keep their places in the row.
    EXPECT_EQ(sub[0].mid(0, 6), QStringList({"45", "23", "57", "57", "1200", "1199"}));
    EXPECT_EQ(sub[4].mid(0, 2), QStringList({"98", "11"}));
}

TEST(AnswerSheet, EveryPrintedProblemIsAnsweredInTheSheetsOrder) {
    ListRows rows = listStartingWith({"45", "23", "23", "45", "57", "57", "9999", "9999"});
    rows[1][0] = "30";
    rows[1][1] = "12";
    // Cells 6 and 7 of the fifth row make the last subtraction problem, number 4 * 4 + 3 = 19
    // counted from zero. Addition has only 16 answers and does not reach it.
    rows[4][6] = "1199";
    rows[4][7] = "1200";

    const QList<AnswerLine> add = answerLines(Op::Add, rows);
    ASSERT_EQ(add.size(), 16);
    EXPECT_EQ(add[0].question, "45 + 23");
    EXPECT_EQ(add[0].answer, "68");
    EXPECT_EQ(add[3].answer, "19998");
    EXPECT_EQ(add[4].question, "30 + 12"); // line 5 is the first problem of the second row

    // A subtraction sheet prints twenty problems: all twenty are answered.
    const QList<AnswerLine> sub = answerLines(Op::Sub, rows);
    ASSERT_EQ(sub.size(), 20);
    // Problem 1 comes from cells 2 and 3, which hold 23 and 45. The larger goes first, so the
    // answer is 22 and not -22.
    EXPECT_EQ(sub[1].question, "45 - 23");
    EXPECT_EQ(sub[1].answer, "22");
    EXPECT_EQ(sub[2].question, "57 - 57");
    EXPECT_EQ(sub[2].answer, "0");
    EXPECT_EQ(sub[19].question, "1200 - 1199");
    EXPECT_EQ(sub[19].answer, "1");
    // The answer sheet puts first the number that the exercise sheet puts on top.
    const QList<QStringList> sheet = exerciseRecords(Op::Sub, rows);
    // Answer k belongs to row k / 4 and cell 2 * (k % 4) of the exercise sheet; for k = 19 that is
    // row 4, cell 6. The " - " after the number keeps a shorter number from matching the start of
    // a longer one.
    for (int k = 0; k < 20; ++k)
        EXPECT_TRUE(sub[k].question.startsWith(sheet[k / 4][2 * (k % 4)] + " - ")) << k;
}

TEST(MyProblemEntry, RefusalsAsTheRuleLineShowsThem) {
    struct C {
        Op op;
        QStringList top, bottom;
        QString refusal;
    };
    // An empty refusal means the entry is accepted. Blank boxes are reported before a top number
    // that is too small, as the row with "" over 4 shows. Size is judged on the whole number, not
    // box by box: 8000 over 0999 passes although three of its columns need borrowing, and 0999
    // over 1000 does not.
    const C cases[] = {
        {Op::Add, {"4", "7"}, {"3", "8"}, ""},
        {Op::Add, {"0", "5"}, {"0", "3"}, ""},
        {Op::Add, {"4", ""}, {"3", "8"}, kBlankBoxes},
        {Op::Add, {"4", "7"}, {"3", ""}, kBlankBoxes},
        {Op::Add, {"4", "a"}, {"3", "8"}, kBlankBoxes},  // pasted past the key filter
        {Op::Add, {"4", "12"}, {"3", "8"}, kBlankBoxes}, // two characters in one box
        {Op::Add, {"4", " "}, {"3", "8"}, kBlankBoxes},
        {Op::Sub, {"4", "0"}, {"4", "1"}, kTopTooSmall},
        {Op::Add, {"4", "0"}, {"4", "1"}, ""},
        {Op::Sub, {"4", "1"}, {"4", "1"}, ""},
        {Op::Sub, {"", "0"}, {"4", "1"}, kBlankBoxes},
        {Op::Sub, {"8", "0", "0", "0"}, {"0", "9", "9", "9"}, ""},
        {Op::Sub, {"0", "9", "9", "9"}, {"1", "0", "0", "0"}, kTopTooSmall},
    };
    for (const C& c : cases)
        EXPECT_EQ(refusalFor(c.op, c.top, c.bottom), c.refusal) << c.top.join("").toStdString() << " "
                                                                 << c.bottom.join("").toStdString();
}
