// The rules of the abacus and picture screens, as tables of cases.
#include "facilities/abacus/abacuslogic.h"
#include "tests/support/logicdraws.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace sb;
using namespace sb::abacus;

namespace {

// Takes the space-separated field at index `part` from each row. A missing field reads as 0
// instead of crashing, and a 0 then fails the permutation check.
std::vector<int> numbersOf(const QStringList& rows, int part) {
    std::vector<int> v;
    for (const QString& r : rows) v.push_back(r.split(' ').value(part).toInt());
    return v;
}

// Sorts its own copy and expects 1, 2, 3 and so on. For {1, 2, 2} the third entry is not 3, so a
// duplicate fails in the loop. A short list such as {1, 2} passes the loop, which is why the
// length is compared with n at the end.
bool isPermutation(std::vector<int> v, int n) {
    std::sort(v.begin(), v.end());
    for (int i = 0; i < int(v.size()); ++i)
        if (v[std::size_t(i)] != i + 1) return false;
    return int(v.size()) == n;
}

} // namespace

// Leading zeros do not change a number, so thirteen digits ending in 7 still match 7. A letter or
// a minus sign makes the entry wrong even when a 7 is in it, and an empty box is Empty, not Wrong.
// The twenty nines are too large for a 64-bit integer, so they show that a long entry is judged
// without overflowing.
TEST(AbacusLogic, BoxesReadDigitsOnlyAndNeverOverflow) {
    struct Case {
        const char* text;
        int expected;
        Mark mark;
    } cases[] = {
        {"", 7, Mark::Empty},          {"7", 7, Mark::Right},       {"07", 7, Mark::Right},
        {"0000000000007", 7, Mark::Right}, {"8", 7, Mark::Wrong},   {"0", 0, Mark::Right},
        {"00", 0, Mark::Right},        {"7a", 7, Mark::Wrong},      {"-7", 7, Mark::Wrong},
        {"99999999999999999999", 7, Mark::Wrong},
    };
    for (const Case& c : cases) EXPECT_EQ(judge(c.text, c.expected), c.mark) << c.text;
}

// takeAway changes the rod it is given, so the order of the calls matters. The places on the right
// are 560 apart: ball 4 goes to 12435, and ball 0 to 12435 - 4 * 560 = 10195.
TEST(AbacusLogic, TakeAwayMovesTheClickedBallAndThoseRightOfItRightmostFirst) {
    TakeAwayRod rod{5, 0};
    const auto moves = takeAway(rod, 0);
    ASSERT_EQ(moves.size(), 5u);
    EXPECT_EQ(moves.front(), std::make_pair(4, 12435));
    EXPECT_EQ(moves.back(), std::make_pair(0, 10195));
    EXPECT_EQ(rod.leftCount, 0);

    // On a fresh rod ball 4 goes first, so the click on ball 3 moves ball 3 alone, to 12435 - 560
    // = 11875.
    TakeAwayRod r2{5, 0};
    EXPECT_EQ(takeAway(r2, 4), (std::vector<std::pair<int, int>>{{4, 12435}}));
    EXPECT_EQ(takeAway(r2, 3), (std::vector<std::pair<int, int>>{{3, 11875}}));
    EXPECT_TRUE(takeAway(r2, 4).empty()); // a ball already taken moves nothing
}

TEST(AbacusLogic, SheetDrawsKeepTheirNumbersInRange) {
    sbt::OwnDraws g(3);
    for (int round = 0; round < 20; ++round) {
        // Field 0 of a row is the number taken from and field 2 the number taken away. Field 2
        // must lie between 1 and field 0, so no result is negative.
        const QStringList sub = subtractionRows(g.draws, g.shuffle);
        EXPECT_TRUE(isPermutation(numbersOf(sub, 0), 10));
        for (const QString& r : sub) EXPECT_LE(r.split(' ')[2].toInt(), r.split(' ')[0].toInt()) << r.toStdString();
        for (const QString& r : sub) EXPECT_GE(r.split(' ')[2].toInt(), 1);

        // Twenty rounds with round % 10 try every added number from 0 to 9 twice. The first ten
        // fields come again as the next ten, and after those the added number stands twenty times.
        const QStringList f = addNFields(g.shuffle, round % 10);
        EXPECT_EQ(f.mid(0, 10), f.mid(10, 10));
        EXPECT_TRUE(isPermutation(numbersOf(f.mid(0, 10), 0), 10));
        EXPECT_EQ(f.mid(20).count(QString::number(round % 10)), 20);

        const QStringList ten = circleRows(g.shuffle, true);
        EXPECT_TRUE(isPermutation(numbersOf(ten, 0), 10));
        EXPECT_TRUE(isPermutation(numbersOf(ten, 2), 10));
        // The sheet to five is made of two blocks of five rows, and each block must hold 1 to 5
        // once on both sides. A check over all ten rows would miss a number that moved from one
        // block to the other.
        const QStringList five = circleRows(g.shuffle, false);
        for (int half = 0; half < 2; ++half) {
            EXPECT_TRUE(isPermutation(numbersOf(five.mid(5 * half, 5), 0), 5));
            EXPECT_TRUE(isPermutation(numbersOf(five.mid(5 * half, 5), 2), 5));
        }
    }
}

// Six entries left in the set mean that no two of the six numbers are equal. With that known, its
// first and last element bound them all to 1 to 10. Both arrays are read from index 1.
TEST(AbacusLogic, ShopsHaveSixDifferentKindsAndNeverBuyMoreThanThere) {
    sbt::OwnDraws g(4);
    for (int round = 0; round < 30; ++round) {
        const Shop s = drawShop(g.draws, g.shuffle);
        std::set<int> kinds;
        for (int k = 1; k <= 6; ++k) {
            kinds.insert(s.things[std::size_t(k)]);
            EXPECT_GE(s.bought[std::size_t(k)], 1);
            EXPECT_LE(s.bought[std::size_t(k)], s.things[std::size_t(k)]);
        }
        EXPECT_EQ(kinds.size(), 6u);
        EXPECT_GE(*kinds.begin(), 1);
        EXPECT_LE(*kinds.rbegin(), 10);
    }
}

// The cases with one thing per basket check the singular: "1 eraser", but "1 pair of scissors",
// while the total keeps the plural. Thing 9 stands two steps of 510 right of thing 1 and two above
// it: 480 + 1020 = 1500 and 1560 - 1020 = 540.
TEST(AbacusLogic, BasketTextsFollowTheKind) {
    EXPECT_EQ(basketQuestion(1, 3, 4), "Jane picks 3 baskets. She puts 4 hats in each basket. Find the total hats.");
    EXPECT_EQ(basketQuestion(5, 10, 1),
              "Jane picks 10 baskets. She puts 1 eraser in each basket. Find the total erasers.");
    EXPECT_EQ(basketQuestion(4, 2, 1),
              "Jane picks 2 baskets. She puts 1 pair of scissors in each basket. Find the total scissors.");
    EXPECT_EQ(basketTotalLine(1, 3, 4), "Total Hats -> 3 x 4 :");
    EXPECT_EQ(perBasketLine(2), "Total Bulbs in each basket :");
    EXPECT_EQ(thingPlace(1), std::make_pair(480, 1560));
    EXPECT_EQ(thingPlace(9), std::make_pair(1500, 540));
    EXPECT_EQ(thingPlace(10), std::make_pair(990, 10));
}

// Every kind and every count from 1 to 10 comes up, never one the screen
// has no basket or picture for; the orders come from the shuffle handed in.
TEST(AbacusLogic, BasketProblemsCoverEveryKindAndCountAndDrawFromTheShuffleGiven) {
    sbt::OwnDraws g(6);
    std::vector<int> asked;
    // Passes each request on to the real shuffle and notes its size. Comparing the notes with {5,
    // 10} proves that one problem asks for exactly two shuffles, in that order. The list is
    // emptied every round, so it holds the requests of a single problem.
    const Shuffle counting = [&](int n) {
        asked.push_back(n);
        return g.shuffle(n);
    };
    std::set<int> kinds, baskets, perBasket;
    for (int round = 0; round < 400; ++round) {
        asked.clear();
        const BasketProblem p = drawBasketProblem(g.draws, counting);
        EXPECT_EQ(asked, (std::vector<int>{5, 10}));
        ASSERT_TRUE(p.kind >= 1 && p.kind <= 5) << p.kind;
        ASSERT_TRUE(p.baskets >= 1 && p.baskets <= kMaxBaskets) << p.baskets;
        ASSERT_TRUE(p.perBasket >= 1 && p.perBasket <= 10) << p.perBasket;
        kinds.insert(p.kind), baskets.insert(p.baskets), perBasket.insert(p.perBasket);
    }
    // The range checks alone would pass if the same problem came every time. The set sizes show
    // that each value in range turned up during the 400 rounds.
    EXPECT_EQ(kinds.size(), 5u);
    EXPECT_EQ(baskets.size(), 10u);
    EXPECT_EQ(perBasket.size(), 10u);
}

TEST(AbacusLogic, DivisionProblemsAndSheetPairsAlwaysDivide) {
    Draws draws(5);
    for (int round = 0; round < 200; ++round) {
        const DivisionProblem p = drawDivision(draws);
        EXPECT_EQ(p.total, p.groups * p.size);
        EXPECT_GE(p.groups, 1);
        EXPECT_LE(p.groups, 10);
        EXPECT_GE(p.size, 1);
        EXPECT_LE(p.size, 10);
        EXPECT_GE(p.kind, 1);
        EXPECT_LE(p.kind, 5);
    }
    // A remainder of 0 means the things share out evenly, so the question has a whole answer. The
    // upper limits on count, 24 and 60, hold for every d tried here.
    for (int d = 2; d <= 36; ++d) {
        const Pair e = elephantPair(d);
        EXPECT_EQ(e.count % e.groups, 0) << d;
        EXPECT_LE(e.count, 24);
    }
    for (int d = 2; d <= 51; ++d) {
        const Pair b = bearPair(d);
        EXPECT_EQ(b.count % b.groups, 0) << d;
        EXPECT_LE(b.count, 60);
    }
    EXPECT_EQ(elephantPair(33).groups, 8);
    EXPECT_EQ(bearPair(36).count, 35);
    EXPECT_EQ(bearPair(37).count, 35);
    EXPECT_EQ(elephantQuestion({18, 3}),
              "There are 18 elephants. Divide them into 3 equal groups. How many elephants are in each group?");
    EXPECT_EQ(buttonPlace(97), std::make_pair(720, 9760));
    EXPECT_EQ(framePlace(17), std::make_pair(675, 4905));
    // A total of 100 fills six rows and four places of a seventh: every
    // frame stays on the field's paper.
    for (int i = 1; i <= kMaxButtons; ++i) {
        // framePlace gives the left top corner, so the frame's width and height are added before
        // the right and bottom edges are compared. A frame may touch the edge of the paper.
        const auto [left, top] = framePlace(i);
        EXPECT_GE(left, kDivisionPaper.left) << i;
        EXPECT_GE(top, kDivisionPaper.top) << i;
        EXPECT_LE(left + kButtonFrameWidth, kDivisionPaper.left + kDivisionPaper.width) << i;
        EXPECT_LE(top + kButtonFrameHeight, kDivisionPaper.top + kDivisionPaper.height) << i;
    }
}

// Writes each problem as a caption and reads it back, so the two functions must change together.
// The result is asserted before it is dereferenced, since a caption that cannot be read gives
// nothing to look at.
TEST(AbacusLogic, TakeAwayProblemsByLevel) {
    Draws draws(6);
    struct Level {
        int level, lo, hi;
    } levels[] = {{1, 1, 10}, {2, 10, 15}, {3, 16, 20}};
    for (const Level& l : levels)
        for (int round = 0; round < 100; ++round) {
            const TakeAwayProblem p = drawTakeAway(draws, l.level);
            EXPECT_GE(p.total, l.lo);
            EXPECT_LE(p.total, l.hi);
            EXPECT_GE(p.taken, 1);
            EXPECT_LE(p.taken, p.total);
            const auto back = readTakeAwayCaption(takeAwayCaption(p));
            ASSERT_TRUE(back);
            EXPECT_EQ(back->total, p.total);
            EXPECT_EQ(back->taken, p.taken);
        }
    EXPECT_EQ(takeAwayCaption({15, 7}), "15 - 7 = ");
    EXPECT_EQ(takeAwayPlace(360, 3080, 20), std::make_pair(12825, 4490));
    for (int round = 0; round < 100; ++round) {
        const auto [p, q] = drawAddCounts(draws, 3);
        EXPECT_TRUE(p >= 8 && p <= 11 && q >= 5 && q <= 11);
    }
}

// A level's subtraction sheet tells stories its screen shows at that level:
// each story's total lies in the screen's totals and reaches its highest,
// and it takes away at most the total, never fewer than two things (the
// stories speak in the plural).
TEST(AbacusLogic, SubtractSheetAndScreenAgreeOnEachLevelsRange) {
    sbt::OwnDraws g(9);
    for (int level = 1; level <= 3; ++level) {
        SCOPED_TRACE(level);
        // Collects the totals from many draws and compares the ends of the two ranges. The check
        // relies on 400 draws being enough to reach the lowest and highest total of each level.
        std::set<int> screen, sheet;
        for (int i = 0; i < 400; ++i) {
            screen.insert(drawTakeAway(g.draws, level).total);
            const auto v = subtractionSheetNumbers(g.draws, level);
            for (const Story& st : subtractionStories(v, true)) {
                sheet.insert(st.shown);
                // shown - answer is the number taken away.
                ASSERT_GE(st.shown - st.answer, 2);
                ASSERT_GE(st.answer, 0);
            }
        }
        EXPECT_EQ(*screen.begin(), takeAwayLevel(level).fewest);
        EXPECT_EQ(*screen.rbegin(), takeAwayLevel(level).most);
        // A story takes away at least two things, so it cannot start from one. On level 1 the
        // screen's totals run from 1 to 10 and the sheet's from 2 to 10; the other levels start
        // above 2 and keep their lowest total.
        EXPECT_EQ(*sheet.begin(), std::max(*screen.begin(), 2));
        EXPECT_EQ(*sheet.rbegin(), *screen.rbegin());
    }
}

// The addition sheet's two groups of a story come from the screen's two
// groups at its level, as far as a row of ten pictures and the plural allow.
TEST(AbacusLogic, AddSheetAndScreenAgreeOnEachLevelsRange) {
    sbt::OwnDraws g(10);
    for (int level = 1; level <= 3; ++level) {
        SCOPED_TRACE(level);
        std::set<int> screen[2], sheet[2];
        for (int i = 0; i < 400; ++i) {
            const auto [a, b] = drawAddCounts(g.draws, level);
            screen[0].insert(a);
            screen[1].insert(b);
            const auto v = additionSheetNumbers(g.draws, level);
            // The four stories take slots 1 to 8 in pairs: p = 0 reads slots 1 and 2, p = 3 reads
            // slots 7 and 8. Slot 0 is not read.
            for (int p = 0; p < 4; ++p)
                for (int k = 0; k < 2; ++k) sheet[k].insert(v[std::size_t(2 * p + 1 + k)]);
        }
        const CountRange table[2] = {addLevel(level).first, addLevel(level).second};
        for (int k = 0; k < 2; ++k) {
            EXPECT_EQ(*screen[k].begin(), table[k].fewest);
            EXPECT_EQ(*screen[k].rbegin(), table[k].most);
            // The sheet's range is the screen's, cut to 2 to 10. A group that reaches 11 on the
            // screen therefore stops at 10 on the sheet.
            EXPECT_EQ(*sheet[k].begin(), std::max(*screen[k].begin(), 2));
            EXPECT_EQ(*sheet[k].rbegin(), std::min(*screen[k].rbegin(), 10));
        }
    }
}

// Slot 0 is filler; the pairs are (12, 5), (4, 9), (6, 6) and (9, 4). crossFrom is the first
// crossed picture, shown - taken + 1: 12 - 5 + 1 = 8 crosses out pictures 8 to 12. In the equal
// pair 6 - 6 + 1 = 1 crosses out every picture and the answer is 0.
TEST(AbacusLogic, SubtractionStoriesTakeTheSmallerFromTheLarger) {
    std::array<int, 9> v = {0, 12, 5, 4, 9, 6, 6, 9, 4};
    const auto s = subtractionStories(v, true);
    EXPECT_EQ(s[0].sentence, "Stephanie has 12 lollipops.");
    EXPECT_EQ(s[0].question, "She gave 5 lollipops to her friends. How many does she have now : ");
    EXPECT_EQ(s[0].shown, 12);
    EXPECT_EQ(s[0].crossFrom, 8);
    EXPECT_EQ(s[0].answer, 7);
    EXPECT_EQ(s[1].shown, 9); // the larger of the pair, whichever comes first
    EXPECT_EQ(s[2].question.left(14), "She has given ");
    EXPECT_EQ(s[2].crossFrom, 1);
    EXPECT_EQ(s[2].answer, 0);
    EXPECT_EQ(s[3].question, "4 buses have gone. How many buses are left in the bus terminal : ");
    // With false as the second argument the question ends at the colon, without the space that
    // follows it above.
    EXPECT_TRUE(subtractionStories(v, false)[3].question.endsWith("terminal :"));
    v[5] = 7;
    EXPECT_EQ(subtractionStories(v, false)[2].question.left(9), "She gave ");
}
