// The bracket expressions: their working, their draws and the typed answers.
#include "facilities/multiadd/brackets.h"

#include <gtest/gtest.h>

using namespace sb;
using namespace sb::multiadd;

// The terms are worked first and then joined from left to right, so a running total may drop below
// zero: question 6 goes 15 - 18 + 7 = 4. Question 4 gives 5 + 1 - 10 = -4, which shows that
// working a question does not refuse a negative answer.
TEST(Brackets, WorkingValuesAndAnswersFromLeftToRight) {
    struct Case {
        int q;
        std::vector<int> operands;
        QStringList terms;
        std::vector<int> working;
        int answer;
    };
    const Case cases[] = {
        {1, {20, 20, 10, 10}, {"[20+20]", "[10+10]"}, {40, 20}, 20},
        {2, {25, 5, 10, 10}, {"[25-5]", "[10-10]"}, {20, 0}, 20},
        {3, {4, 8, 72, 9}, {"[4X8]", "[72\u00F79]"}, {32, 8}, 40},
        {4, {5, 1, 1, 10}, {"5", "[1X1]", "10"}, {5, 1, 10}, -4},
        {6, {20, 5, 36, 2, 7}, {"[20-5]", "[36\u00F72]", "7"}, {15, 18, 7}, 4},
        {7, {15, 7, 20, 4, 3, 5, 72, 9}, {"[15+7]", "[20-4]", "[3X5]", "[72\u00F79]"}, {22, 16, 15, 8}, 29},
        {8, {8, 2, 3, 4, 1, 2, 20, 5}, {"[8\u00F72]", "[3X4]", "[1+2]", "[20-5]"}, {4, 12, 3, 15}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.q);
        const BracketQuestion w = workQuestion(c.q, c.operands);
        EXPECT_EQ(w.terms, c.terms);
        EXPECT_EQ(w.working, c.working);
        EXPECT_EQ(w.answer, c.answer);
    }
}

TEST(Brackets, DrawsStayInRangeDivideExactlyAndNeverGoBelowZero) {
    Draws draws(4);
    for (int i = 1; i <= 40; ++i) {
        const auto [dividend, divisor] = getdiv(i);
        // This has to stop the test on failure, because a divisor of 0 would reach the remainder
        // operation on the next line.
        ASSERT_GE(divisor, 2);
        EXPECT_EQ(dividend % divisor, 0) << i;
    }
    EXPECT_EQ(getdiv(4).first % getdiv(4).second, 0);
    EXPECT_EQ(getdiv(33).first % getdiv(33).second, 0);
    for (int level = 1; level <= 3; ++level)
        for (int round = 0; round < 300; ++round)
            for (int q = 1; q <= 8; ++q) {
                // One generator runs through all 7200 draws, so the questions differ from round to
                // round but repeat from run to run.
                const BracketQuestion w = drawQuestion(draws, q, level);
                ASSERT_GE(w.answer, 0) << q;
                for (int v : w.working) ASSERT_GE(v, 0) << q;
                if (q == 1) {
                    const int low = level == 1 ? 10 : level == 2 ? 30 : 60;
                    EXPECT_GE(w.operands[0], low);
                    EXPECT_LE(w.operands[0], low == 10 ? 20 : low == 30 ? 50 : 90);
                }
                // Question 2 subtracts inside its brackets, so a smaller first number would make a
                // working value negative.
                if (q == 2 && level == 1) {
                    EXPECT_GE(w.operands[0], 10); // the larger number stands first
                    EXPECT_GE(w.operands[0], w.operands[1]);
                }
            }
}

// An empty box must not count as a typed 0, and twenty nines, too many for an int, must be judged
// wrong. Leading zeros do no harm: "007" is 7.
TEST(Brackets, TypedAnswersAreDigitsThatEqualTheAnswer) {
    EXPECT_TRUE(answerMatches("007", 7));
    EXPECT_TRUE(answerMatches("7", 7));
    EXPECT_FALSE(answerMatches("", 0));
    EXPECT_FALSE(answerMatches("-4", -4)); // the boxes take no minus sign
    EXPECT_FALSE(answerMatches("7a", 7));
    EXPECT_FALSE(answerMatches("99999999999999999999", 7));
}
