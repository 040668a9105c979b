// The sheets of the series, balance, odd-and-even, comparing, arranging and
// rounding screens, read from their laid-out pages.
#include "facilities/comparing/comparesheets.h"
#include "platform/random.h"

#include <gtest/gtest.h>

#include <set>

using namespace sb;
using namespace sb::comparing;

namespace {

// QList::value(0) gives a default item when the page has none of that name, so a missing control
// reads as empty text. A comparison with "" therefore holds for a blank control and for an absent
// one.
QString text(const Report& r, const QString& name) { return r.items(name).value(0).text; }
// False covers both a hidden item and a name that is not on the page at all, so an EXPECT_FALSE on
// this does not prove that the control exists.
bool shown(const Report& r, const QString& name) {
    const QList<PageItem> items = r.items(name);
    return !items.isEmpty() && items[0].visible;
}
// Fill is read from the control's spec, not from a page item. Both the background and the border
// must be black to count as filled in.
bool black(Report& r, const QString& name) {
    const ReportControlSpec c = r.control("Section1", name).spec();
    return c.backColor == rpt::Black && c.borderColor == rpt::Black;
}

} // namespace

TEST(CompareSheets, SeriesRowsHaveOneToThreeGapsAfterTheSecondTerm) {
    Random::seed(51);
    const SeriesSheet s = newSeriesSheet(programDraws(), 1);
    // One sheet is laid out eight times. The terms stay those of s, so the gap rules and the
    // printed terms must hold for each print of the same series.
    for (int print = 0; print < 8; ++print) {
        const Report r = seriesSheet(s, false);
        ASSERT_EQ(r.pageCount(), 1);
        EXPECT_EQ(text(r, "label6"), "COMPLETE NUMBER SEQUENCES - EASY");
        const QStringList fields = r.dataSource()->fieldNames();
        // Ten rows of eight terms. The names fit (row - 1) * 10 + column, so row 1 starts at
        // Field1, row 10 ends at Field98, and numbers ending in 9 or 0, such as Field10, do not
        // occur.
        ASSERT_EQ(fields.size(), 80);
        EXPECT_EQ(fields.first(), "Field1");
        EXPECT_TRUE(fields.contains("Field98"));
        EXPECT_FALSE(fields.contains("Field10"));
        for (int row = 1; row <= 10; ++row) {
            int gaps = 0;
            for (int c = 1; c <= 8; ++c) {
                // Row and column are joined without a separator. The column is a single digit, so
                // the last one is the column: txtseries108 is row 10, column 8.
                const QString box = "txtseries" + QString::number(row) + QString::number(c);
                const QString t = text(r, box);
                // A gap has to be blank in the data record as well as on the page, since the two
                // are compared before the empty case is split off.
                EXPECT_EQ(r.dataSource()->value(0, seriesField(row, c)), t);
                if (t.isEmpty()) {
                    ++gaps;
                    // The first two terms of a row must stay visible, so a gap may start at column
                    // 3 at the earliest.
                    EXPECT_GE(c, 3) << box.toStdString();
                } else {
                    EXPECT_EQ(t, QString::number(s.terms[std::size_t(row - 1)][std::size_t(c - 1)]));
                }
            }
            EXPECT_GE(gaps, 1);
            EXPECT_LE(gaps, 3);
        }
        EXPECT_TRUE(shown(r, "s2"));
        EXPECT_TRUE(shown(r, "label28"));
        EXPECT_FALSE(shown(r, "lsolution"));
    }
    EXPECT_EQ(seriesField(10, 8), "Field98");
    const Report sol = seriesSheet(s, true);
    // Row 10, column 8 counts from one in the control name and from zero in the terms, hence
    // terms[9][7].
    EXPECT_EQ(text(sol, "txtseries108"), QString::number(s.terms[9][7]));
    EXPECT_TRUE(shown(sol, "lsolution"));
    EXPECT_FALSE(shown(sol, "s1"));
    EXPECT_FALSE(shown(sol, "s20"));
    EXPECT_FALSE(shown(sol, "line34"));
    EXPECT_FALSE(shown(sol, "label29"));
}

TEST(CompareSheets, CompareSolutionFillsExactlyTheRightBoxOfEachPair) {
    ChoiceSheet s{3, {}};
    // Forty numbers make twenty pairs: pair k has its left number at index k - 1 and its right one
    // at k + 19. The pairs left at 5000 are equal, so they too have exactly one right answer for
    // the loop below.
    for (int k = 0; k < 40; ++k) s.numbers.append(5000);
    s.numbers[0] = 4512, s.numbers[20] = 4521; // LESS
    s.numbers[1] = 4512, s.numbers[21] = 4512; // EQUAL
    s.numbers[2] = 4521, s.numbers[22] = 4512; // GREATER
    Report ex = choiceSheet(ChoiceKind::Compare, s, false);
    EXPECT_EQ(text(ex, "label6"), "COMPARE 4-DIGIT NUMBERS");
    EXPECT_EQ(text(ex, "ln1"), "4512");
    EXPECT_EQ(text(ex, "rn1"), "4521");
    EXPECT_FALSE(black(ex, "s1"));
    EXPECT_TRUE(shown(ex, "shp20"));
    Report r = choiceSheet(ChoiceKind::Compare, s, true);
    EXPECT_TRUE(black(r, "s1"));                        // pair 1: LESS
    EXPECT_FALSE(black(r, "s2") || black(r, "s3"));
    // Pair k owns boxes 3k - 2 to 3k, in the order less, greater, equal. Pair 2 has s4 to s6 and
    // equal is the last, s6; pair 3 has s7 to s9 and greater is the middle one, s8.
    EXPECT_TRUE(black(r, "s6"));                        // pair 2: EQUAL
    EXPECT_TRUE(black(r, "s8"));                        // pair 3: GREATER
    for (int k = 1; k <= 20; ++k) {
        int filled = 0;
        // Each black box adds one, so a sum of 1 rules out both an unanswered pair and a doubly
        // answered one. For k = 20 the boxes are s58 to s60.
        for (int b = 3 * k - 2; b <= 3 * k; ++b) filled += black(r, "s" + QString::number(b));
        EXPECT_EQ(filled, 1) << k;
        EXPECT_FALSE(shown(r, "shp" + QString::number(k)));
    }
    EXPECT_TRUE(shown(r, "lsolution"));
    EXPECT_FALSE(shown(r, "label9"));
    EXPECT_FALSE(shown(r, "label85"));
}

TEST(CompareSheets, OddEvenSolutionFillsTheOddOrTheEvenBox) {
    Random::seed(52);
    const ChoiceSheet s = newChoiceSheet(programDraws(), ChoiceKind::OddEven, 2);
    ASSERT_EQ(s.numbers.size(), 20);
    Report r = choiceSheet(ChoiceKind::OddEven, s, true);
    EXPECT_EQ(text(r, "label6"), "3-DIGIT ODD/EVEN NUMBERS");
    for (int k = 1; k <= 20; ++k) {
        const int n = s.numbers[k - 1];
        EXPECT_GE(n, 100);
        EXPECT_LE(n, 801);
        EXPECT_EQ(text(r, "tn" + QString::number(k)), QString::number(n));
        // Each number has two boxes, odd first: number 7 has s13 for odd and s14 for even.
        // Checking both against n proves that one is filled and the other is not.
        EXPECT_EQ(black(r, "s" + QString::number(2 * k - 1)), n % 2 == 1);
        EXPECT_EQ(black(r, "s" + QString::number(2 * k)), n % 2 == 0);
    }
    EXPECT_FALSE(shown(r, "label47"));
    EXPECT_FALSE(shown(r, "shp1"));
}

TEST(CompareSheets, ArrangeSolutionOrdersBothSections) {
    // The first section repeats 120 to show that duplicates are kept when sorting. The second
    // holds 1 to 9 once each, so its k-th greatest number is simply 10 - k.
    const ArrangeSheet s{2, {500, 120, 901, 120, 333, 777, 101, 640, 250}, {9, 7, 8, 1, 2, 3, 4, 6, 5}};
    const Report ex = arrangeSheet(s, false);
    EXPECT_EQ(text(ex, "label6"), "ARRANGE 3-DIGIT NUMBERS");
    EXPECT_EQ(text(ex, "tlg2"), "120");
    EXPECT_EQ(text(ex, "tgl1"), "9");
    EXPECT_EQ(text(ex, "lg1"), "");
    const Report r = arrangeSheet(s, true);
    const QStringList up = {"101", "120", "120", "250", "333", "500", "640", "777", "901"};
    for (int k = 1; k <= 9; ++k) {
        // The lg boxes carry the first section in rising order and the gl boxes the second in
        // falling order, while tlg keeps the numbers as they were given, even on the solution.
        EXPECT_EQ(text(r, "lg" + QString::number(k)), up[k - 1]);
        EXPECT_EQ(text(r, "gl" + QString::number(k)), QString::number(10 - k));
        EXPECT_EQ(text(r, "tlg" + QString::number(k)), QString::number(s.first[k - 1]));
    }
    EXPECT_TRUE(shown(r, "lsolution"));
    EXPECT_FALSE(shown(r, "label31"));
}

TEST(CompareSheets, RoundSolutionDrawsEachLineAndMarksItsSide) {
    RoundSheet s{1, 10, {25, 35, 70, 79, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}};
    const Report ex = roundSheet(s, false);
    EXPECT_EQ(ex.pageCount(), 1);
    // Fifteen numbers at three to a row give five rows, so a control repeated per row has five
    // items on the page.
    EXPECT_EQ(ex.items("Text1").size(), 5);
    EXPECT_EQ(text(ex, "tl1"), "");
    EXPECT_EQ(text(ex, "lans1"), "");
    EXPECT_TRUE(shown(ex, "label28"));
    const Report r = roundSheet(s, true);
    EXPECT_EQ(text(r, "label6"), "FIND THE NEAREST TEN AND ROUND NUMBERS");
    const struct {
        const char *low, *mid, *high, *left, *right, *ans;
        // 25 and 35 lie on the midpoint and must go up. 70 is already a ten and is expected at the
        // top of the line from 60 to 70, not at the bottom of the one from 70 to 80.
        int col;
    } cases[] = {{"20", "25", "30", "", "\u25CF", "30", 1}, // a half rounds up
                 {"30", "35", "40", "", "\u25CF", "40", 2},
                 {"60", "65", "70", "", "\u25CF", "70", 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.col);
        const QString n = QString::number(c.col);
        EXPECT_EQ(text(r, "tl" + n), c.low);
        EXPECT_EQ(text(r, "tc" + n), c.mid);
        EXPECT_EQ(text(r, "tr" + n), c.high);
        // Each column has a left and a right mark, 2 * col - 1 and 2 * col, so column 3 uses lshp5
        // and lshp6. Exactly the side rounded to carries the dot; the other stays empty.
        EXPECT_EQ(text(r, "lshp" + QString::number(2 * c.col - 1)), QString::fromUtf8(c.left));
        EXPECT_EQ(text(r, "lshp" + QString::number(2 * c.col)), QString::fromUtf8(c.right));
        EXPECT_EQ(text(r, "lans" + n), c.ans);
    }
    // value(1) is the second row, which starts at index 3 of the numbers: 79 in column 1, 10 in
    // column 2 and 11 in column 3.
    EXPECT_EQ(r.items("lans1").value(1).text, "80"); // 79
    EXPECT_EQ(r.items("lshp5").value(1).text, QString::fromUtf8("\u25CF")); // 11 rounds down
    EXPECT_TRUE(shown(r, "lsolution"));
}

TEST(CompareSheets, BalanceSolutionsShowTheOtherHalfOfEachProblem) {
    BalanceSheet s{3, {}};
    // Problem k pairs its text with its total, k + 60, so problem 2 is "2 + 20 + 20 + 20" and 62.
    for (int k = 1; k <= 15; ++k) s.problems.append({QString("%1 + 20 + 20 + 20").arg(k), k + 60});
    const Report one = balanceSheet(1, s, false);
    EXPECT_EQ(one.name(), "DataReport51");
    EXPECT_EQ(text(one, "a1"), "1 + 20 + 20 + 20");
    EXPECT_EQ(text(one, "ls1"), "");
    EXPECT_TRUE(shown(one, "shp1"));
    Report sol = balanceSheet(1, s, true);
    EXPECT_EQ(text(sol, "label6"), "ADD NUMBERS AND FIND TOTAL : HARD");
    EXPECT_EQ(text(sol, "ls15"), "75");
    EXPECT_FALSE(shown(sol, "shp15"));
    EXPECT_FALSE(shown(sol, "Shape1"));
    EXPECT_EQ(sol.control("Section1", "Line14").spec().x2, 675 + 8620);
    // The second sheet turns the problem round: the total is given in a2 and the solution fills
    // ls2 with the sum.
    const Report two = balanceSheet(2, s, true);
    EXPECT_EQ(two.name(), "DataReport67");
    EXPECT_EQ(text(two, "a2"), "62");
    EXPECT_EQ(text(two, "ls2"), "2 + 20 + 20 + 20");
    EXPECT_TRUE(shown(two, "lsolution"));
}

// A level's sheet asks for numbers its screen shows at that level: every
// number lies in the level's range, and both fill it to near its ends.
namespace {
void expectSpans(const std::set<int>& seen, const NumberLevel& l) {
    // The extremes may miss the ends by a twentieth of the spread: a spread of 900 allows 45. A
    // spread below 20 leaves no slack, so both ends must then be hit exactly.
    const int slack = int(l.spread) / 20;
    // Stops the helper before begin() and rbegin() are dereferenced, which is undefined on an
    // empty set.
    ASSERT_FALSE(seen.empty());
    EXPECT_GE(*seen.begin(), l.low);
    EXPECT_LE(*seen.rbegin(), l.high());
    EXPECT_LE(*seen.begin(), l.low + slack);
    EXPECT_GE(*seen.rbegin(), l.high() - slack);
}
} // namespace

TEST(ComparingSheets, CompareSheetAndScreenAgreeOnEachLevelsRange) {
    Draws draws(8);
    for (int level = 1; level <= 3; ++level) {
        SCOPED_TRACE(level);
        const NumberLevel& l = compareLevel(level);
        std::set<int> screen, sheet;
        // The rounds must be many enough to reach both ends. With evenly spread draws, 300 numbers
        // all miss the lowest twentieth with a chance of 0.95^300, about 2 in ten million; far
        // fewer rounds would make the test fail by chance.
        for (int i = 0; i < 300; ++i) {
            screen.insert(drawCompareNumber(draws, level));
            const ChoiceSheet s = newChoiceSheet(draws, ChoiceKind::Compare, level);
            sheet.insert(s.numbers.begin(), s.numbers.end());
        }
        expectSpans(screen, l);
        expectSpans(sheet, l);
    }
}

TEST(ComparingSheets, OddEvenSheetAndScreenAgreeOnEachLevelsRange) {
    Draws draws(8);
    for (int level = 1; level <= 3; ++level) {
        SCOPED_TRACE(level);
        std::set<int> screen, sheet;
        for (int i = 0; i < 300; ++i) {
            const QList<int> cards = drawOddEven(draws, level, 21);
            screen.insert(cards.begin(), cards.end());
            const ChoiceSheet s = newChoiceSheet(draws, ChoiceKind::OddEven, level);
            sheet.insert(s.numbers.begin(), s.numbers.end());
        }
        expectSpans(screen, oddEvenLevel(level));
        expectSpans(sheet, oddEvenLevel(level));
    }
}

TEST(RoundingSheets, RoundSheetAndScreenAgreeOnEachLevelsRange) {
    Draws draws(8);
    for (int level = 1; level <= 3; ++level) {
        SCOPED_TRACE(level);
        const NumberLevel& l = roundLevel(level);
        std::set<int> screen, sheet;
        // The screen yields one number a call and the sheet a whole list, so the screen gets its
        // own, longer loop.
        for (int i = 0; i < 2000; ++i) screen.insert(roundNumber(draws, level));
        for (int i = 0; i < 300; ++i) {
            const RoundSheet s = newRoundSheet(draws, level, 10);
            sheet.insert(s.numbers.begin(), s.numbers.end());
        }
        expectSpans(screen, l);
        expectSpans(sheet, l);
    }
}

// The arranging sheet's sections hold numbers the right set shows at that
// level: both spread over the same range, to near its ends.
TEST(ArrangingSheets, ArrangeSheetAndScreenAgreeOnEachLevelsRange) {
    Draws draws(8);
    for (int level = 1; level <= 3; ++level) {
        SCOPED_TRACE(level);
        const ArrangeLevel& l = arrangeLevel(level);
        // The range is worked out from the level's own fields. With low 0 and rightSpread 900 it
        // runs from 1 to 1000, and the slack is 999 / 20 = 49.
        const int low = l.low + 1, high = l.low + int(l.rightSpread) + 100, slack = (high - low) / 20;
        std::set<int> screen, sheet;
        for (int i = 0; i < 300; ++i) {
            const QList<int> set = dealSet(draws, level, false);
            screen.insert(set.begin(), set.end());
            const ArrangeSheet s = newArrangeSheet(draws, level);
            sheet.insert(s.first.begin(), s.first.end());
            sheet.insert(s.second.begin(), s.second.end());
        }
        // A std::set is sorted, so begin() is the smallest number seen and rbegin() the largest.
        // Screen and sheet go through the same four checks.
        for (const std::set<int>* seen : {&screen, &sheet}) {
            EXPECT_GE(*seen->begin(), low);
            EXPECT_LE(*seen->begin(), low + slack);
            EXPECT_LE(*seen->rbegin(), high);
            EXPECT_GE(*seen->rbegin(), high - slack);
        }
    }
}
