#include "platform/random.h"
#include "shell/modulestate.h"

#include <gtest/gtest.h>
#include <set>

TEST(Random, ReseedingInQuickSuccessionNeverRepeats) {
    std::set<double> seen;
    for (int i = 0; i < 10; ++i) {
        sb::Random::reseedFromClock();
        seen.insert(sb::Random::next());
    }
    EXPECT_EQ(seen.size(), 10u);
}

TEST(Random, SeededSequenceRepeatsAndStaysInRange) {
    sb::Random::seed(42);
    std::vector<double> a;
    for (int i = 0; i < 1000; ++i) a.push_back(sb::Random::next());
    sb::Random::seed(42);
    for (int i = 0; i < 1000; ++i) {
        const double u = sb::Random::next();
        EXPECT_EQ(u, a[i]);
        EXPECT_GE(u, 0.0);
        EXPECT_LT(u, 1.0);
    }
}

// A generator of one's own draws what the program's draws from the same
// seed, shuffles included, and leaves the program's sequence alone.
TEST(Random, OwnGeneratorRepeatsTheProgramsAndLeavesItAlone) {
    sb::Random::seed(7);
    sb::Draws own(7);
    for (int n : {0, 1, 2, 10, 99}) {
        sb::ShufflePermutation(n);
        EXPECT_EQ(own.permutation(n), sb::M().shuffledlist) << n;
        EXPECT_EQ(sb::Random::next(), own.next()) << n;
        EXPECT_EQ(sb::Random::below(6), own.below(6)) << n;
    }
    own.reseedFromClock();
    sb::Random::reseedFromClock();
    EXPECT_EQ(sb::Random::next(), own.next());

    sb::Random::seed(3);
    const double a1 = sb::Random::next(), a2 = sb::Random::next();
    sb::Random::seed(3);
    EXPECT_EQ(sb::Random::next(), a1);
    sb::Draws other(3);
    other.permutation(50);
    sb::Draws copy = other;
    EXPECT_EQ(copy.next(), other.next());
    EXPECT_EQ(sb::Random::next(), a2);
}

// A distinct draw gives each value once before any comes again, over many
// seeds and ranges wide and narrow; a key makes values one.
TEST(DistinctDraws, EachValueOnceBeforeAnyRepeats) {
    for (int range : {1, 2, 7, 30, 500}) {
        for (std::uint64_t seed = 1; seed <= 20; ++seed) {
            sb::Draws d(seed);
            sb::DistinctDraws<int> fresh;
            std::vector<int> times(std::size_t(range), 0);
            for (int k = 0; k < 3 * range + 1; ++k) {
                const int v = fresh.next([&] { return d.below(range); });
                ASSERT_TRUE(v >= 0 && v < range);
                ++times[std::size_t(v)];
                // After k + 1 draws every value has come floor or ceil of (k + 1) / range times.
                for (int t : times) ASSERT_LE(t, (k + range) / range) << range << " seed " << seed;
            }
        }
    }
    sb::Draws d(3);
    sb::DistinctDraws<int> parity([](const int& v) { return v % 2; });
    const int a = parity.next([&] { return d.below(100); });
    const int b = parity.next([&] { return d.below(100); });
    EXPECT_NE(a % 2, b % 2);
}
