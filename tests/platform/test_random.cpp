#include "platform/random.h"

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
