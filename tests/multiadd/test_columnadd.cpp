// Column addition of five numbers and the check of the result boxes.
#include "facilities/multiadd/columnadd.h"

#include <gtest/gtest.h>

#include <set>

using namespace sb::multiadd;

TEST(ColumnAdd, CarriesAndResultDigits) {
    struct Case {
        Addends numbers;
        std::vector<int> carries, result;
    };
    const Case cases[] = {
        {{"12", "11", "13", "10", "14"}, {1}, {0, 6, 0}},
        {{"10", "11", "12", "10", "13"}, {0}, {0, 5, 6}},
        {{"11", "11", "11", "11", "11"}, {0}, {0, 5, 5}},
        {{"99", "99", "99", "99", "99"}, {4}, {4, 9, 5}},
        {{"100", "100", "100", "100", "100"}, {0, 0}, {0, 5, 0, 0}},
        {{"9999", "9999", "9999", "9999", "9999"}, {4, 4, 4}, {4, 9, 9, 9, 5}},
        {{"456", "789", "123", "805", "678"}, {2, 3}, {2, 8, 5, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.numbers[0].toStdString());
        const ColumnAddition w = addInColumns(c.numbers);
        EXPECT_EQ(w.carries, c.carries);
        EXPECT_EQ(w.result, c.result);
    }
}

TEST(ColumnAdd, ResultBoxesMustSpellTheSumPlaceByPlace) {
    struct Case {
        QStringList boxes;
        int sum;
        bool right;
    };
    const Case cases[] = {
        {{"", "5", "6"}, 56, true},
        {{"0", "5", "6"}, 56, true},
        {{"5", "6", ""}, 56, false},   // digits one column too far left
        {{"5", "6", "0"}, 56, false},
        {{"", "9", "8"}, 98, true},
        {{"1", "", "3"}, 103, false},  // a gap is no digit
        {{"1", "0", "3"}, 103, true},
        {{"", "", ""}, 50, false},
        {{"1", "", ""}, 156, false},   // typing from the left: not yet
        {{"1", "5", "6"}, 156, true},
        {{"4", "9", "9", "9", "5"}, 49995, true},
        {{"9", "9"}, 100, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.boxes.join(',').toStdString());
        EXPECT_EQ(resultSpells(c.boxes, c.sum), c.right);
    }
}

TEST(ColumnAdd, DecimalLabelsAndDigitSums) {
    EXPECT_EQ(withPoint("47", 1), "4.7");
    EXPECT_EQ(withPoint("305", 1), "3.05");
    EXPECT_EQ(withPoint("1234", 2), "12.34");
    EXPECT_EQ(withPoint("10", 1), "1.0");
    EXPECT_EQ(withPoint("47", 0), "47");
    // 4.7 + 1.2 + 3.3 + 2.1 + 1.0 = 12.3, counted in tenths.
    EXPECT_EQ(digitSum({"4.7", "1.2", "3.3", "2.1", "1.0"}), 123);
    EXPECT_EQ(digitSum({"05", "10", "10", "10", "10"}), 45);
}

// Over many seeded draws every number of a problem and of a sheet has its
// digit count and keeps to 1..9 times the lowest number of it, both ends
// drawn; the same seed gives the same numbers.
TEST(ColumnAdd, DrawnNumbersKeepTheirDigitCountAndReachBothEnds) {
    for (int digits : {2, 3, 4}) {
        SCOPED_TRACE(digits);
        const int low = digits == 2 ? 10 : digits == 3 ? 100 : 1000;
        std::set<int> seen;
        for (std::uint64_t seed = 1; seed <= 400; ++seed) {
            sb::Draws draws(seed);
            for (const QString& n : drawProblem(draws, digits)) {
                EXPECT_EQ(n.size(), digits) << n.toStdString();
                EXPECT_GE(n.toInt(), low);
                EXPECT_LE(n.toInt(), 9 * low);
                seen.insert(n.toInt());
            }
            for (int n : drawSheetNumbers(draws, digits)) {
                EXPECT_GE(n, low);
                EXPECT_LE(n, 9 * low);
                seen.insert(n);
            }
        }
        if (digits == 2) {
            EXPECT_TRUE(seen.count(10));
            EXPECT_TRUE(seen.count(90));
        }
        sb::Draws a(7), b(7);
        EXPECT_EQ(drawProblem(a, digits), drawProblem(b, digits));
        EXPECT_EQ(drawSheetNumbers(a, digits), drawSheetNumbers(b, digits));
    }
}
