// The arithmetic of the series, balance, odd-and-even, comparing, arranging
// and rounding screens, as tables of cases.
#include "facilities/comparing/comparelogic.h"
#include "platform/random.h"
#include "shell/helprows.h"

#include <gtest/gtest.h>

#include <set>

using namespace sb;
using namespace sb::comparing;

// Checks the rules behind the series, rounding, arranging, card and balance exercises by calling
// their functions directly, with no screen opened. Fixed rules are tables of input and expected
// answer; dealt numbers are drawn repeatedly from a Draws object and held to their lower and upper
// bounds. Arrays indexed by level carry a zero in front so that levels 1 to 3 index them directly.
// The last test also ties the digit counts of the dealt numbers to the wording of the help rows.
TEST(SeriesLogic, ARowIsRightOnlyWhenItHoldsTheSeriesThatWasSet) {
    // Starts at 5 with step 2; a row must match these eight terms, not merely form some even run.
    const QList<int> set{5, 7, 9, 11, 13, 15, 17, 19};
    const struct {
        QStringList boxes;
        bool right;
    } cases[] = {
        {{"5", "7", "9", "11", "13", "15", "17", "19"}, true},
        {{"5", "", "7", "9", "11", "13", "15", "17"}, false},   // joined as text this read as a run
        {{"5", "7", "9", "11", "13", "15", "17", ""}, false},   // the last box still empty
        {{"5", "7", "09", "11", "13", "15", "17", "19"}, false}, // a leading zero is not the term
        {{"4", "6", "8", "10", "12", "14", "16", "18"}, false},  // given terms typed over with another run
        {{"7", "9", "11", "13", "15", "17", "19", "21"}, false}, // the same step, started one term late
        {{"5", "8", "11", "14", "17", "20", "23", "26"}, false}, // the first term kept, another step
        {{"5", "7", "9", "11", "13", "15", "17", "18"}, false},
        {{"5", "7", "9", "11", "13", "15", "17", "1x"}, false},
        {{"5", "7", "9", "11", "13", "15", "17"}, false},        // seven boxes
        {{"99999999999", "7", "9", "11", "13", "15", "17", "19"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.boxes.join(",").toStdString());
        EXPECT_EQ(seriesRowRight(c.boxes, set), c.right);
    }
    EXPECT_EQ(seriesHint(3), "To solve this series add 3 in each number of the series from left to right");
}

TEST(SeriesLogic, BlanksAndSheetsKeepToTheirRanges) {
    Draws draws(5);
    for (int row = 1; row <= 10; ++row) {
        const BlankDraws b = screenBlanks(row);
        // Each drawn value is a box position, between the row's lowest blank and box 8.
        const QList<int> p = drawBlanks(draws, b);
        EXPECT_EQ(p.size(), b.draws);
        for (int x : p) {
            EXPECT_GE(x, b.lowest);
            EXPECT_LE(x, 8);
        }
    }
    // Seven draws over positions 3 to 8 leave six possible boxes, so at least one position repeats
    // and the number of blank boxes can be smaller than the number of draws.
    EXPECT_EQ(screenBlanks(6).draws, 7);
    EXPECT_EQ(screenBlanks(6).lowest, 3);
    // The last term is the first term plus seven steps, so the ceilings are 10 + 7 * 3 = 31, 10 +
    // 7 * 8 = 66 and 10 + 7 * 15 = 115.
    const int largest[4] = {0, 31, 66, 115};
    for (int level = 1; level <= 3; ++level) {
        int top = 0;
        for (int i = 0; i < 50; ++i) {
            const SeriesSheet s = newSeriesSheet(draws, level);
            for (const auto& row : s.terms) {
                EXPECT_GE(row[0], 1);
                EXPECT_LE(row[0], 10);
                // The step is read from the first two terms, and the loop below then holds each
                // neighbouring pair to it.
                const int step = row[1] - row[0];
                EXPECT_GE(step, 1);
                EXPECT_LE(step, level == 1 ? 3 : level == 2 ? 8 : 15);
                for (int c = 1; c < 8; ++c) EXPECT_EQ(row[std::size_t(c)] - row[std::size_t(c - 1)], step);
                top = std::max(top, row[7]);
            }
        }
        EXPECT_LE(top, largest[level]);
    }
    EXPECT_EQ(seriesSheetTitle(1), "COMPLETE NUMBER SEQUENCES - EASY");
    EXPECT_EQ(seriesSheetTitle(3), "COMPLETE NUMBER SEQUENCES - HARD");
}

TEST(RoundingLogic, HalvesRoundUpAndTheLineEndsAtTheRoundedValue) {
    // A number that is already a multiple sits at the upper end of its line: 50 by tens runs 40,
    // 45, 50 and rounds to 50, and 10 runs from 0 to 10. The middle value itself goes up, as 65
    // does to 70.
    const struct {
        int n, step, lower, mid, upper, rounded;
    } cases[] = {
        {65, 10, 60, 65, 70, 70},     {25, 10, 20, 25, 30, 30},       {75, 10, 70, 75, 80, 80},
        {56, 10, 50, 55, 60, 60},     {54, 10, 50, 55, 60, 50},       {50, 10, 40, 45, 50, 50},
        {10, 10, 0, 5, 10, 10},       {98, 10, 90, 95, 100, 100},     {150, 100, 100, 150, 200, 200},
        {250, 100, 200, 250, 300, 300}, {1449, 1000, 1000, 1500, 2000, 1000}, {2500, 1000, 2000, 2500, 3000, 3000},
        {9998, 1000, 9000, 9500, 10000, 10000}, {799, 100, 700, 750, 800, 800},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        const NumberLine l = numberLine(c.n, c.step);
        EXPECT_EQ(l.lower, c.lower);
        EXPECT_EQ(l.mid, c.mid);
        EXPECT_EQ(l.upper, c.upper);
        EXPECT_EQ(l.rounded, c.rounded);
        // The plain rounding function must give the same answer as the line, since both are used
        // to judge the same number.
        EXPECT_EQ(roundToStep(c.n, c.step), c.rounded);
    }
}

TEST(RoundingLogic, TheExplanationSaysTheNearestTenAndTellsTheHalfTruly) {
    // The arguments are the number, its rounded value, the other end of the line and the step.
    EXPECT_EQ(roundingExplanation(56, 60, 50, 10),
              "56 rounded to 60 because the nearest ten is 60, because 56 is closer to 60 than to 50.");
    // At 65 both ends are five away, so the text must give the halfway rule instead of claiming
    // that one end is closer.
    EXPECT_EQ(roundingExplanation(65, 70, 60, 10),
              "65 rounded to 70 because the nearest ten is 70, because 65 is halfway between 60 and 70, and a "
              "number halfway rounds up.");
    // Rounding down puts the upper end in third place: 1200 is 200 from 1000 and 800 from 2000.
    EXPECT_EQ(roundingExplanation(1200, 1000, 2000, 1000),
              "1200 rounded to 1000 because the nearest thousand is 1000, because 1200 is closer to 1000 than to "
              "2000.");
    EXPECT_EQ(roundSheetTitle(10), "FIND THE NEAREST TEN AND ROUND NUMBERS");
    EXPECT_EQ(roundSheetTitle(100), "FIND THE NEAREST HUNDRED AND ROUND NUMBERS");
    EXPECT_EQ(roundSheetTitle(1000), "FIND THE NEAREST THOUSAND AND ROUND NUMBERS");
}

TEST(RoundingLogic, ScreenNumbersStayInTheirRanges) {
    Draws draws(8);
    // The tops stop at 98, 998 and 9998, so 99, 999 and 9999 are not dealt.
    const int lo[4] = {0, 10, 100, 1000}, hi[4] = {0, 98, 998, 9998};
    for (int level = 1; level <= 3; ++level)
        for (int i = 0; i < 400; ++i) {
            const int n = roundNumber(draws, level);
            ASSERT_GE(n, lo[level]);
            ASSERT_LE(n, hi[level]);
        }
}

TEST(ArrangeLogic, OrderingKeepsEqualNumbersAndTheCheckReadsNumbers) {
    // The flag chooses the direction, true for ascending. Both copies of 3 must survive, since
    // dropping one would leave a tile without a number.
    EXPECT_EQ(orderedCopy({5, 3, 9, 3}, true), (QList<int>{3, 3, 5, 9}));
    EXPECT_EQ(orderedCopy({5, 3, 9, 3}, false), (QList<int>{9, 5, 3, 3}));
    const QList<int> up{3, 3, 5};
    // The wanted order is passed in, and the boxes are compared with it place by place.
    EXPECT_TRUE(inOrder({"3", "3", "5"}, up));
    EXPECT_FALSE(inOrder({"3", "5", "3"}, up));
    // An empty box fails the check; it is neither skipped nor closed up.
    EXPECT_FALSE(inOrder({"3", "", "5"}, up));
    // Fewer boxes than numbers is wrong even though the two that are there match.
    EXPECT_FALSE(inOrder({"3", "3"}, up));
}

TEST(ArrangeLogic, SetsAndSheetSectionsKeepToTheirRanges) {
    Draws draws(9);
    // The left and right sets have their own bounds: at level 2 the left may reach 999 while the
    // right stops at 901, and at level 3 the limits are 9099 and 8101.
    const struct {
        int level;
        bool left;
        int lo, hi;
    } cases[] = {{1, true, 1, 100},     {1, false, 1, 100},    {2, true, 101, 999},
                 {2, false, 101, 901},  {3, true, 1001, 9099}, {3, false, 1001, 8101}};
    for (const auto& c : cases) {
        // Packs the case into one number for the failure message: 31 is level 3 left, 30 is level
        // 3 right.
        SCOPED_TRACE(c.level * 10 + c.left);
        for (int i = 0; i < 40; ++i) {
            const QList<int> set = dealSet(draws, c.level, c.left);
            ASSERT_EQ(set.size(), 9);
            if (c.level == 1) {
                // Nine distinct numbers are demanded at level 1 alone; the other levels are held
                // just to their range.
                EXPECT_EQ(std::set<int>(set.begin(), set.end()).size(), 9u);
            }
            for (int n : set) {
                EXPECT_GE(n, c.lo);
                EXPECT_LE(n, c.hi);
            }
        }
    }
    for (int n : sheetSection(draws, 3)) {
        EXPECT_GE(n, 1001);
        EXPECT_LE(n, 8101);
    }
}

TEST(CardLogic, TheRightButtonOfEachCard) {
    // Answers are button numbers: 1 for odd and 2 for even.
    EXPECT_EQ(oddEvenAnswer(81), 1);
    EXPECT_EQ(oddEvenAnswer(1000), 2);
    // Here 1 means the left number is greater, 2 that they are equal and 3 that it is smaller.
    EXPECT_EQ(compareAnswer(70, 12), 1);
    EXPECT_EQ(compareAnswer(45, 45), 2);
    EXPECT_EQ(compareAnswer(12, 70), 3);
    // Leading zeros are accepted when reading a whole number, unlike in a series row, where 09 is
    // marked wrong.
    EXPECT_EQ(wholeNumber("0045"), 45);
    // Empty text and a minus sign give no value at all, so a caller can tell them from zero.
    EXPECT_FALSE(wholeNumber("").has_value());
    EXPECT_FALSE(wholeNumber("-4").has_value());
}

TEST(BalanceLogic, SheetsAddUpAndPlacesFollowTheirRows) {
    Draws draws(10);
    // The first term has its own lower bound of 3. At level 1 it lies in 3 to 5 and the later
    // terms in 1 to 5; at level 3 all terms lie in 3 to 20.
    const int firstMax[4] = {0, 5, 10, 20}, termMax[4] = {0, 5, 10, 20}, termMin[4] = {0, 1, 3, 3};
    for (int level = 1; level <= 3; ++level) {
        const QList<BalanceProblem> sheet = newBalanceSheet(draws, level);
        ASSERT_EQ(sheet.size(), 15);
        for (int k = 0; k < 15; ++k) {
            // The problem is stored as printable text, so its terms are recovered by splitting at
            // the plus signs.
            const QStringList terms = sheet[k].addition.split(" + ");
            EXPECT_GE(terms.size(), 4);
            // The first ten problems hold four to six terms, while the last five may hold up to
            // eight.
            EXPECT_LE(terms.size(), k < 10 ? 6 : 8);
            int sum = 0;
            for (int i = 0; i < terms.size(); ++i) {
                const int t = terms[i].toInt();
                EXPECT_GE(t, i == 0 ? 3 : termMin[level]);
                EXPECT_LE(t, i == 0 ? firstMax[level] : termMax[level]);
                sum += t;
            }
            // The stored total must equal the sum of the printed terms, since the printed answer
            // is no use if the two drift apart.
            EXPECT_EQ(sheet[k].total, sum);
        }
    }
    for (int level = 1; level <= 3; ++level)
        for (int i = 0; i < 200; ++i) {
            const int t = drawTarget(draws, level);
            // The levels share no targets: they run 10 to 30, 31 to 60 and 61 to 100.
            ASSERT_GE(t, level == 1 ? 10 : level == 2 ? 31 : 61);
            ASSERT_LE(t, level == 1 ? 30 : level == 2 ? 60 : 100);
        }
    // Tiles 1 and 96 share a left edge, so both begin a row, while tile 7 stands 410 further
    // right.
    EXPECT_EQ(tilePlace(1).left, 12240);
    EXPECT_EQ(tilePlace(96).left, 12240);
    EXPECT_EQ(tilePlace(96).top, 10320);
    EXPECT_EQ(tilePlace(7).left, 12650);
    EXPECT_EQ(slotPlace(10).top, 730);
    // Slot 36 stands eight steps of 400 from 150, at 3350; slot 37 goes back to the left with a
    // margin of 120.
    EXPECT_EQ(slotPlace(36).left, 150 + 400 * 8);
    EXPECT_EQ(slotPlace(37).left, 120);
    EXPECT_EQ(binFill(10).height, 75);
    EXPECT_EQ(binFill(71).top, 360);
    EXPECT_EQ(binFill(100).height, 975);
    EXPECT_EQ(balanceSheetTitle(1, 2), "ADD NUMBERS AND FIND TOTAL : MEDIUM");
    EXPECT_EQ(balanceSheetTitle(2, 3), "ADD NUMBERS AND MAKE THE TOTAL EQUAL TO THE GIVEN NUMBER - HARD");
}

// The level words of the 2-, 3- and 4-digit screens are the digits of the
// numbers each level deals, and their help names the levels by those words.
TEST(CardLogic, LevelWordsCountTheDigitsDealtAndTheHelpNamesThem) {
    Draws draws(12);
    for (int level = 1; level <= 3; ++level) {
        SCOPED_TRACE(level);
        EXPECT_EQ(digitsWord(level), QString::number(levelDigits(level)) + "-DIGIT");
        for (int i = 0; i < 200; ++i) {
            // Counting the characters of the number as text gives its digits, because the
            // conversion adds no leading zeros.
            ASSERT_EQ(QString::number(drawCompareNumber(draws, level)).size(), levelDigits(level));
            // One number is asked for; an empty list would give 0 here, whose single digit fails
            // the length check.
            ASSERT_EQ(QString::number(drawOddEven(draws, level, 1).value(0)).size(), levelDigits(level));
            ASSERT_EQ(QString::number(roundNumber(draws, level)).size(), levelDigits(level));
        }
    }
    const QString choose = QString("CHOOSE THE %1, %2 OR %3 LEVEL").arg(digitsWord(1), digitsWord(2), digitsWord(3));
    int rows = 0;
    // The steps of a row may include null entries, so each pointer is tested before it is read as
    // text.
    for (const help::Row& row : help::comparingHelp())
        for (const char* step : row.steps)
            if (step && QString(step).startsWith("Choose the 2")) {
                // Counted so that the test cannot pass merely because no help step begins with the
                // expected words.
                ++rows;
                EXPECT_TRUE(QString(step).toUpper().startsWith(choose)) << step;
            }
    EXPECT_EQ(rows, 4); // odd/even, compare, arrange, round
}
