/*
 * Checks the state that the program's screens share through sb::M(), and the shuffle that writes
 * its result there. ShufflePermutation leaves its lists, loop counter and last pick in that
 * object, where the tests read them. The later tests show that several named members are the same
 * storage as slots of the numbered arrays, so writing one changes the other, and that a reset
 * clears the values but keeps those links.
 */
#include <ctime>
#include "shell/modulestate.h"

#include "platform/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <numeric>

namespace {

// The state outlives a single test, so it is reset on both sides of each one. The fixed seed makes
// the shuffles repeatable.
class ModuleStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        sb::M().resetForTests();
        sb::Random::seed(42);
    }
    void TearDown() override { sb::M().resetForTests(); }
};

// shuffledlist(1..N) holds each of 1..N once; element 0 is unused.
void expectPermutation(int N) {
    const auto& m = sb::M();
    // The size is N + 1 because places count from 1. A failed ASSERT leaves only this helper, and
    // the calling test goes on.
    ASSERT_EQ(m.shuffledlist.size(), std::size_t(N) + 1);
    ASSERT_EQ(m.orderedlist.size(), std::size_t(N) + 1);
    EXPECT_EQ(m.shuffledlist[0], 0);
    std::vector<std::int32_t> sorted(m.shuffledlist.begin() + 1, m.shuffledlist.end());
    // Sorting a copy and comparing it with 1..N shows both gaps and duplicates: 3, 1, 2 passes,
    // while 3, 1, 3 does not.
    std::sort(sorted.begin(), sorted.end());
    std::vector<std::int32_t> expected(static_cast<std::size_t>(N));
    std::iota(expected.begin(), expected.end(), 1);
    EXPECT_EQ(sorted, expected);
    // ASSERT stops at the first wrong element, where EXPECT could print up to 99999 failures.
    for (int i = 1; i <= N; ++i) ASSERT_EQ(m.orderedlist[std::size_t(i)], i);
}

} // namespace

TEST_F(ModuleStateTest, ShuffleIsAPermutationForSmallAndLargestN) {
    for (int N : {1, 2, 99, 99999}) {
        sb::ShufflePermutation(N);
        expectPermutation(N);
        EXPECT_EQ(sb::M().loopindex, N + 1);  // a 16-bit counter would have wrapped at 99999
        EXPECT_GE(sb::M().randompick, 1);
        EXPECT_LE(sb::M().randompick, N);
        // N is the last number placed, so the slot of the final pick must hold it.
        EXPECT_EQ(sb::M().shuffledlist[std::size_t(sb::M().randompick)], N);  // the last place drawn
    }
    sb::ShufflePermutation(1);
    EXPECT_EQ(sb::M().shuffledlist[1], 1);
}

TEST_F(ModuleStateTest, ShuffleRedimensionsAndClearsEarlierLists) {
    sb::ShufflePermutation(99);
    // The lists must shrink from 100 elements to 6, with nothing of the longer run left.
    sb::ShufflePermutation(5);
    expectPermutation(5);
    // Zero and negative sizes are accepted and leave just the unused element 0.
    sb::ShufflePermutation(0);
    EXPECT_EQ(sb::M().shuffledlist.size(), 1u);
    sb::ShufflePermutation(-3);
    EXPECT_EQ(sb::M().orderedlist.size(), 1u);
}

TEST_F(ModuleStateTest, LargestShuffleFitsInOneClick) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_UNDEFINED__)
    // Sanitizer checks slow the code down, so these builds get ten times the allowance.
    const auto limit = std::chrono::milliseconds(1000);
#else
    const auto limit = std::chrono::milliseconds(100);
#endif
    sb::ShufflePermutation(99999);  // warm the lists once, as a screen's second draw would
    // The thread's own processor time, so a busy machine does not fail it.
    const auto cpuNow = [] {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec);
    };
    const auto start = cpuNow();
    sb::ShufflePermutation(99999);
    const auto elapsed = cpuNow() - start;
    EXPECT_LT(elapsed, limit) << std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count() << " ms";
    expectPermutation(99999);
}

TEST_F(ModuleStateTest, ShuffleOrdersAreEquallyLikely) {
    // 24 orders of 1..4 over 24000 shuffles: about 1000 each.
    std::map<std::vector<std::int32_t>, int> seen;
    for (int run = 0; run < 24000; ++run) {
        sb::ShufflePermutation(4);
        const auto& s = sb::M().shuffledlist;
        ++seen[std::vector<std::int32_t>(s.begin() + 1, s.end())];
    }
    EXPECT_EQ(seen.size(), 24u);
    for (const auto& [order, count] : seen) {
        // Chance alone gives a standard deviation of about 31 around 1000, so a margin of 150 is
        // nearly five of them.
        EXPECT_GT(count, 850);
        EXPECT_LT(count, 1150);
    }
}

TEST_F(ModuleStateTest, SheetSlotsRunThroughTheRoleNamesInOrder) {
    auto& m = sb::M();
    // The odd-and-even sheet keeps its twenty numbers in value1..value9,
    // solcount, levelno, tipflag, value13..value20.
    std::int32_t* cells[20];
    for (int k = 1; k <= 9; ++k) cells[k - 1] = &m.value[std::size_t(k)];
    cells[9] = &m.solcount;
    cells[10] = &m.levelno;
    cells[11] = &m.tipflag;
    for (int k = 13; k <= 20; ++k) cells[k - 1] = &m.value[std::size_t(k)];
    // Written through the names and read back through the array: solcount is cells[9], gets 109
    // and must appear as value[10].
    for (int k = 0; k < 20; ++k) *cells[k] = 100 + k;
    for (int k = 1; k <= 20; ++k) EXPECT_EQ(m.value[std::size_t(k)], 100 + k - 1) << k;
    m.digitmode = 7;
    EXPECT_EQ(m.value[21], 7);

    // The balance sheet's fifteen texts: optiontext1, optiontext2,
    // textval13..16, dropnum1, dropnum2, textval19..25.
    QString* texts[15] = {&m.optiontext1, &m.optiontext2, &m.textval[13], &m.textval[14], &m.textval[15],
                          &m.textval[16], &m.dropnum1, &m.dropnum2, &m.textval[19], &m.textval[20],
                          &m.textval[21], &m.textval[22], &m.textval[23], &m.textval[24], &m.textval[25]};
    // dropnum1 is texts[6], so it gets "7" and must be found in textval[17].
    for (int k = 0; k < 15; ++k) *texts[k] = QString::number(k + 1);
    for (int k = 1; k <= 15; ++k) EXPECT_EQ(m.textval[std::size_t(k + 10)], QString::number(k)) << k;

    // sheetaddends 1..30 live in optflag1..optflag10 and intval1..intval20.
    for (int k = 1; k <= 30; ++k) m.sheetaddend(k) = std::int16_t(1000 + k);
    for (int k = 1; k <= 10; ++k) EXPECT_EQ(m.optflag[std::size_t(k)], 1000 + k);
    for (int k = 1; k <= 20; ++k) EXPECT_EQ(m.intval[std::size_t(k)], 1010 + k);
    EXPECT_EQ(m.intval[21], 0);
    // Indexes outside 1..30 must not write into the neighbouring slots.
    m.sheetaddend(0) = 5;
    m.sheetaddend(31) = 5;
    EXPECT_EQ(m.optflag[0], 0);
    EXPECT_EQ(m.intval[21], 0);

    // Two names for one value.
    m.basketno = 6;
    EXPECT_EQ(m.basketcount, 6);
}

TEST_F(ModuleStateTest, ResetPutsEverythingBackAndKeepsTheRoleNames) {
    auto& m = sb::M();
    m.solcount = 3;
    m.textval[62] = "x";
    m.intval[34] = 9;
    m.sheetval[15] = 4;
    m.value[41] = 2;
    m.optflag[10] = 1;
    m.EasyWords[108] = "zebra";
    m.HardWords[203] = "rhythm";
    m.wordsinput = QStringLiteral("12.50");
    m.numcollection = {1, 2, 3};
    sb::ShufflePermutation(10);
    m.resetForTests();
    EXPECT_EQ(m.value[10], 0);
    EXPECT_TRUE(m.textval[62].isEmpty());
    EXPECT_EQ(m.intval[34], 0);
    EXPECT_EQ(m.sheetval[15], 0);
    EXPECT_EQ(m.value[41], 0);
    EXPECT_EQ(m.optflag[10], 0);
    EXPECT_TRUE(m.EasyWords[108].isEmpty());
    EXPECT_TRUE(m.HardWords[203].isEmpty());
    EXPECT_FALSE(m.wordsinput.isValid());
    EXPECT_TRUE(m.numcollection.isEmpty());
    EXPECT_TRUE(m.shuffledlist.empty());
    EXPECT_EQ(m.speechvoice, nullptr);
    m.solcount = 5;  // the role name still points into the value block
    EXPECT_EQ(m.value[10], 5);
}
