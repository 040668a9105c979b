// The counting screens' arithmetic: marks of typed counts, the grid
// questions, the draws of steps, animals and balloons, and the captions.
#include "facilities/counting/countinglogic.h"
#include "shell/helprows.h"
#include "tests/support/logicdraws.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>

using namespace sb;
using namespace sb::counting;

// The whole text is judged, not its value alone: "05" passes for 5, but "1a" fails for 1 and " 5"
// fails for 5. A first digit such as "1" on the way to 12 counts as wrong until the second one is
// typed.
TEST(CountingLogic, TypedCountsAreJudgedAsWholeNumbers) {
    struct Case {
        const char* text;
        int expected;
        Mark mark;
    } cases[] = {
        {"", 12, Mark::Empty}, {"1", 12, Mark::Wrong}, {"12", 12, Mark::Right}, {"05", 5, Mark::Right},
        {"0", 0, Mark::Right}, {"00", 0, Mark::Right}, {"0", 6, Mark::Wrong}, {"1a", 1, Mark::Wrong},
        {"-1", 1, Mark::Wrong}, {" 5", 5, Mark::Wrong}, {"\u0665", 5, Mark::Wrong}, // an Arabic-Indic five
    };
    // fromUtf8 turns the bytes of the last case into one character, so it tests a digit outside
    // ASCII and not a run of odd bytes.
    for (const Case& c : cases) EXPECT_EQ(judgeCount(QString::fromUtf8(c.text), c.expected), c.mark) << c.text;
}

TEST(CountingLogic, DigitQuestionsFindTheNumbersThatShowTheDigit) {
    // Sweeps the whole grid, 1 to 100, so the sizes below are counts of cells a child would have
    // to find.
    auto answers = [](int d) {
        std::vector<int> out;
        for (int n = 1; n <= 100; ++n)
            if (hasDigit(n, d)) out.push_back(n);
        return out;
    };
    EXPECT_EQ(digitQuestion(0), "With 0 in them");
    EXPECT_EQ(answers(0), (std::vector<int>{10, 20, 30, 40, 50, 60, 70, 80, 90, 100}));
    // The digit 1 stands in ten units places (1, 11 to 91) and ten tens places (10 to 19). 11 is
    // in both, which leaves 19, and 100 makes it 20. The digit 5 has no such extra number and
    // stays at 19.
    EXPECT_EQ(answers(1).size(), 20u);
    EXPECT_EQ(answers(5).size(), 19u);
    Draws draws(3);
    // The digits asked for run from 0 to 8, so a drawn 9 fails here.
    for (int i = 0; i < 300; ++i) {
        const int d = drawDigit(draws);
        EXPECT_GE(d, 0);
        EXPECT_LE(d, 8);
    }
}

TEST(CountingLogic, BetweenQuestionsKeepBothBoundsOnTheGrid) {
    // The lower bound is the upper less the width, 20 - 15 = 5, and is not stored on its own.
    EXPECT_EQ(betweenQuestion({.width = 15, .upper = 20}), "From 5 to 20");
    Draws draws(4);
    std::set<int> widths, lowers;
    // Many draws are needed because the checks after the loop want rare values. A lower bound of
    // 97 comes only from width 3 with upper bound 100.
    for (int i = 0; i < 3000; ++i) {
        const Between b = drawBetween(draws);
        ASSERT_GE(b.lower(), 1);
        ASSERT_LT(b.lower(), b.upper);
        ASSERT_LE(b.upper, 100);
        ASSERT_GE(b.width, 3);
        ASSERT_LE(b.width, 15);
        widths.insert(b.width);
        lowers.insert(b.lower());
    }
    // Widths 3 to 15 make 13 different values, so a width that is never drawn shows up here.
    EXPECT_EQ(widths.size(), 13u);
    EXPECT_TRUE(lowers.count(1));
    EXPECT_TRUE(lowers.count(97));
}

TEST(CountingLogic, StepsAndCountsLieInTheirLevelsRanges) {
    Draws draws(5);
    struct Range {
        int level, low, high;
    };
    // Steps must fill their range without a gap: level 3 gives 11 to 20, which is 20 - 11 + 1 = 10
    // different steps. The ranges of levels 1 and 2 share the step 5.
    for (const Range r : {Range{1, 2, 5}, Range{2, 5, 10}, Range{3, 11, 20}}) {
        std::set<int> steps, counts;
        for (int i = 0; i < 400; ++i) steps.insert(drawStep(draws, r.level));
        EXPECT_EQ(*steps.begin(), r.low);
        EXPECT_EQ(*steps.rbegin(), r.high);
        EXPECT_EQ(int(steps.size()), r.high - r.low + 1);
    }
    // For the animals only the two ends are checked. The ranges overlap, so a count of 10 can come
    // up at all three levels.
    for (const Range r : {Range{1, 2, 10}, Range{2, 8, 15}, Range{3, 10, 20}}) {
        std::set<int> counts;
        for (int i = 0; i < 400; ++i) counts.insert(drawAnimalCount(draws, r.level));
        EXPECT_EQ(*counts.begin(), r.low);
        EXPECT_EQ(*counts.rbegin(), r.high);
    }
    EXPECT_EQ(stepQuestion(2), "Select all the numbers which are counted by 2");
}

TEST(CountingLogic, FifteenListedNumbersAreDifferent) {
    sbt::OwnDraws g(6);
    // The collection starts with two numbers left over and is then kept through all fifty passes.
    // A pass that carried leftovers into its order would show a number twice and fail the
    // permutation check.
    QList<std::int32_t> collection{7, 8};
    std::int16_t pick = 0;
    std::array<std::int16_t, 101> drawn{};
    for (int i = 0; i < 50; ++i) {
        const std::vector<int> f = drawFifteen(g.draws, {collection, pick, drawn});
        ASSERT_EQ(f.size(), 15u);
        const std::set<int> s(f.begin(), f.end());
        EXPECT_EQ(s.size(), 15u);
        EXPECT_GE(*s.begin(), 1);
        EXPECT_LE(*s.rbegin(), 100);
        // The hundred draws empty the collection into an order of 1..100,
        // the last from the one number left.
        EXPECT_TRUE(collection.isEmpty());
        EXPECT_EQ(pick, 1);
        // Slot 0 stays out of the comparison: the numbers 1 to 100 fill slots 1 to 100 in both
        // arrays.
        std::array<std::int16_t, 101> ordered{};
        std::iota(ordered.begin() + 1, ordered.end(), 1);
        EXPECT_TRUE(std::is_permutation(drawn.begin() + 1, drawn.end(), ordered.begin() + 1));
        // The fifteen are simply the first fifteen of the drawn order, slots 1 to 15, which is why
        // they cannot repeat.
        EXPECT_TRUE(std::equal(f.begin(), f.end(), drawn.begin() + 1));
    }
    EXPECT_EQ(joinNumbers({3, 14, 15}, ",  "), "3,  14,  15");
    // Ten different numbers come from each pool, and none may lie above the pool's size.
    for (int pool : {20, 50, 100}) {
        const std::vector<int> l = drawListed(g.shuffle, pool);
        const std::set<int> s(l.begin(), l.end());
        EXPECT_EQ(s.size(), 10u);
        EXPECT_LE(*s.rbegin(), pool);
    }
    EXPECT_EQ(poolSize("Easy"), 20);
    EXPECT_EQ(poolSize("Medium"), 50);
    EXPECT_EQ(poolSize("Hard"), 100);
    EXPECT_EQ(poolSize(""), 20);
    // The box offers the pools by their words, and the help names those words.
    EXPECT_EQ(poolEntries(), "Easy|Medium|Hard");
    // The sentence is built from the table of pools, so a word changed there but not in the help
    // text fails below.
    const QString words = QString("choose %1, %2 or %3 in the box")
                              .arg(kListedPools[0].word, kListedPools[1].word, kListedPools[2].word);
    // Without this flag the test would pass when no help step held the phrase, since the inner
    // check would never run.
    bool named = false;
    for (const help::Row& row : help::countingHelp())
        for (const char* step : row.steps)
            if (step && QString(step).contains(" in the box to get")) {
                named = true;
                EXPECT_TRUE(QString(step).contains(words)) << step;
            }
    EXPECT_TRUE(named);
}

TEST(CountingLogic, AnimalSheetsDrawThreeDifferentCounts) {
    sbt::OwnDraws g(7);
    struct Range {
        int level, low, high;
    };
    // The sheet's ranges are each seven counts wide and start above the screen's: level 1 begins
    // at 4, where the screen begins at 2.
    for (const Range r : {Range{1, 4, 10}, Range{2, 9, 15}, Range{3, 14, 20}}) {
        std::set<int> kinds[3];
        for (int i = 0; i < 300; ++i) {
            const AnimalSheet s = drawAnimalSheet(g.draws, g.shuffle, r.level);
            const std::set<int> c(s.counts.begin(), s.counts.end());
            // A set drops repeats, so three entries mean that all three counts differ.
            ASSERT_EQ(c.size(), 3u);
            ASSERT_GE(*c.begin(), r.low);
            ASSERT_LE(*c.rbegin(), r.high);
            for (int p = 0; p < 3; ++p) kinds[p].insert(s.kinds[std::size_t(p)]);
        }
        // Each of the three places draws from its own group of kinds. 13 + 9 + 10 = 32, the number
        // of kinds that have a caption.
        EXPECT_EQ(kinds[0].size(), 13u);
        EXPECT_EQ(kinds[1].size(), 9u);
        EXPECT_EQ(kinds[2].size(), 10u);
    }
}

// A level's sheet asks for counts its screen shows at that level: every
// sheet count lies in the range the screen draws from, and the sheet's
// highest reaches the screen's.
TEST(CountingLogic, AnimalSheetAndScreenAgreeOnEachLevelsRange) {
    sbt::OwnDraws g(8);
    for (int level = 1; level <= 3; ++level) {
        SCOPED_TRACE(level);
        std::set<int> screen, sheet;
        for (int i = 0; i < 400; ++i) {
            screen.insert(drawAnimalCount(g.draws, level));
            const AnimalSheet s = drawAnimalSheet(g.draws, g.shuffle, level);
            sheet.insert(s.counts.begin(), s.counts.end());
        }
        EXPECT_EQ(*screen.begin(), animalLevel(level).fewest);
        EXPECT_EQ(*screen.rbegin(), animalLevel(level).most);
        // Only the lower ends may differ. At level 1 the screen reaches down to 2 and the sheet
        // stops at 4, but both must reach 10.
        EXPECT_GE(*sheet.begin(), *screen.begin());
        EXPECT_EQ(*sheet.rbegin(), *screen.rbegin());
    }
}

TEST(CountingLogic, CaptionsNameTheKindsSpeltRight) {
    EXPECT_EQ(animalCaption(2), "Total Lions :");
    EXPECT_EQ(animalCaption(7), "Total Deer :");
    EXPECT_EQ(animalCaption(8), "Total Giraffes :");
    EXPECT_EQ(animalCaption(14), "Total Sheep :");
    EXPECT_EQ(animalCaption(32), "Total Donkeys :");
    // The group captions count from their own start, so the same animal has two numbers: deer is 5
    // here and 7 in the full list.
    EXPECT_EQ(wildCaption(5), "Total Deer :");
    EXPECT_EQ(wildCaption(6), "Total Giraffes :");
    EXPECT_EQ(farmCaption(8), "Total Sheep :");
    EXPECT_EQ(birdCaption(1), "Total Toucans :");
    // 0 and 33 lie just outside the kinds, which run from 1 to 32.
    EXPECT_EQ(animalCaption(0), "");
    EXPECT_EQ(animalCaption(33), "");
    std::set<QString> all;
    for (int k = 1; k <= 32; ++k) all.insert(animalCaption(k));
    // Two kinds sharing a caption would leave fewer than 32 entries.
    EXPECT_EQ(all.size(), 32u);
}

TEST(CountingLogic, BalloonsStandTwoARowInFiveRows) {
    EXPECT_EQ(balloonLeft(465, 1), 465);
    // The second column stands 980 to the right of the first, 465 + 980 = 1445.
    EXPECT_EQ(balloonLeft(465, 2), 1445);
    EXPECT_EQ(balloonTop(1), 3285);
    EXPECT_EQ(balloonTop(2), 3285);
    EXPECT_EQ(balloonTop(3), 4575);
    // The tenth balloon is in the fifth row, four steps of 1290 below the first: 3285 + 5160 =
    // 8445.
    EXPECT_EQ(balloonTop(10), 3285 + 4 * 1290);
    Draws draws(8);
    for (auto [level, most] : {std::pair{1, 3}, std::pair{2, 6}, std::pair{3, 10}}) {
        std::set<int> seen;
        // Counts are drawn afresh for each colour and each round, 1200 draws a level, and read
        // from slots 1 to 6. That is enough to reach both 1 and the level's most.
        for (int i = 0; i < 200; ++i)
            for (int c = 1; c <= 6; ++c) seen.insert(drawBalloonCounts(draws, level)[std::size_t(c)]);
        EXPECT_EQ(*seen.begin(), 1);
        EXPECT_EQ(*seen.rbegin(), most);
    }
}
