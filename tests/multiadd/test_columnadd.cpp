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

// Over many seeded draws the screen's problems and the sheet's numbers have
// the digit count and reach both ends of its range; the same seed gives the
// same numbers.
TEST(ColumnAdd, SheetAndScreenAgreeOnEachLevelsRange) {
    for (auto [digits, lowest, highest] : {std::tuple{2, 10, 90}, std::tuple{3, 100, 900}, std::tuple{4, 1000, 9000}}) {
        SCOPED_TRACE(digits);
        EXPECT_EQ(addendRange(digits).lowest, lowest);
        EXPECT_EQ(addendRange(digits).highest, highest);
        std::set<int> screen, sheet;
        for (std::uint64_t seed = 1; seed <= (digits == 4 ? 4000 : 400); ++seed) {
            sb::Draws draws(seed);
            for (const QString& n : drawProblem(draws, digits)) {
                EXPECT_EQ(n.size(), digits) << n.toStdString();
                screen.insert(n.toInt());
            }
            for (int n : drawSheetNumbers(draws, digits)) sheet.insert(n);
        }
        // Both ends, or within a hundredth of the range of them.
        const int near = (highest - lowest) / 100;
        for (const std::set<int>* seen : {&screen, &sheet}) {
            EXPECT_GE(*seen->begin(), lowest);
            EXPECT_LE(*seen->begin(), lowest + near);
            EXPECT_LE(*seen->rbegin(), highest);
            EXPECT_GE(*seen->rbegin(), highest - near);
        }
        sb::Draws a(7), b(7);
        EXPECT_EQ(drawProblem(a, digits), drawProblem(b, digits));
        EXPECT_EQ(drawSheetNumbers(a, digits), drawSheetNumbers(b, digits));
    }
}
