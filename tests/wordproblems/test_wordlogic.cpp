// Draws, sentences and answers of the word problems.
#include "facilities/wordproblems/wordlogic.h"
#include "platform/random.h"

#include <gtest/gtest.h>

using namespace sb;
using namespace sb::wordproblems;

// Checks the word problems' arithmetic, draws and box reading without opening a screen. Answers
// are compared as text through plain, which drops trailing zeros, so a small binary rounding error
// cannot hide in a tolerance. Draws are checked over many rounds against the limits the questions
// rely on, and box reading against texts a child might type.
TEST(WordLogic, AnswersAreExactDecimals) {
    WeightQuestions w;
    w.price = {dec("1.25"), dec("2.5"), dec("0.99"), dec("0.99")};
    // Row 0 is priced per 100, so 700 at 1.25 is 7 x 1.25 = 8.75; the other rows multiply
    // directly, as in 7 x 0.99 = 6.93.
    w.quantity = {700, 4, 3, 7};
    EXPECT_EQ(plain(weightAnswer(w, 0)), "8.75");
    EXPECT_EQ(plain(weightAnswer(w, 1)), "10");
    EXPECT_EQ(plain(weightAnswer(w, 3)), "6.93");

    struct DiscountCase {
        int row, first, second;
        const char* answer;
    };
    const DiscountCase discounts[] = {
        {0, 30, 15, "4.5"},    {0, 45, 15, "6.75"},  {1, 11, 65, "3.85"}, {1, 40, 15, "34"},
        {2, 61, 20, "67.21"},  {2, 160, 21, "86.88"}, {2, 160, 31, "80.63"},
        {3, 30, 20, "37.5"}, // 30 at 20 % off came from 37.50
    };
    for (const DiscountCase& c : discounts) {
        SCOPED_TRACE(c.answer);
        DiscountQuestions q{};
        q.first[std::size_t(c.row)] = c.first;
        q.second[std::size_t(c.row)] = c.second;
        EXPECT_EQ(plain(discountAnswer(q, c.row)), c.answer);
    }

    // Two decimals with halves up, as a child rounds; minutes from the exact time.
    struct DistanceCase {
        int distance, speed;
        const char* time;
        const char* hours;
    };
    const DistanceCase trips[] = {{100, 30, "3.33", "3 Hrs And 20 Mins"}, {98, 40, "2.45", "2 Hrs And 27 Mins"},
                                  {90, 80, "1.13", "1 Hr And 8 Mins"},    {378, 30, "12.6", "12 Hrs And 36 Mins"},
                                  {90, 90, "1", "1 Hr And 0 Mins"},       {150, 60, "2.5", "2 Hrs And 30 Mins"},
                                  {93, 35, "2.66", "2 Hrs And 39 Mins"},  {91, 40, "2.28", "2 Hrs And 17 Mins"},
                                  {239, 60, "3.98", "3 Hrs And 59 Mins"}, {61, 60, "1.02", "1 Hr And 1 Min"}};
    for (const DistanceCase& c : trips) {
        DistanceQuestions q;
        q.distance = c.distance;
        q.speed = c.speed;
        EXPECT_EQ(plain(distanceAnswer(q, 0)), c.time) << c.distance << "/" << c.speed;
        EXPECT_EQ(hoursAndMinutes(c.distance, c.speed), c.hours) << c.distance << "/" << c.speed;
    }
    DistanceQuestions q;
    q.kilometres = 12;
    // 12 km times 0.62 is 7.44 miles.
    EXPECT_EQ(plain(distanceAnswer(q, 1)), "7.44");
}

TEST(WordLogic, DrawsKeepTheirRangesAndTheShoesAreAlwaysCheaper) {
    Draws draws(31);
    int fallback = 0;
    constexpr int kRounds = 3000;
    for (int i = 0; i < kRounds; ++i) {
        const WeightQuestions w = drawWeight(draws);
        ASSERT_EQ(w.quantity[0] % 100, 0);
        ASSERT_GE(w.quantity[0], 100);
        ASSERT_LE(w.quantity[0], 1000);
        ASSERT_LE(w.quantity[3], 20);
        const DiscountQuestions d = drawDiscount(draws);
        // The new price must stay below the old one, or the percentage asked for would be zero or
        // negative.
        ASSERT_LT(d.second[2], d.first[2]);
        ASSERT_GE(d.second[2], 20);
        ASSERT_LE(d.first[2], 209);
        const RateQuestions a = drawArea(draws);
        ASSERT_GE(a.rate[0], 10);
        ASSERT_LE(a.rate[0], 69);
        ASSERT_LE(a.rate[3], 30001);
        const DistanceQuestions t = drawDistance(draws);
        ASSERT_GE(t.distance, 90);
        ASSERT_LE(t.distance, 378);
        ASSERT_TRUE(t.mileage == 7 || t.mileage == 8 || t.mileage == 10 || t.mileage == 12);
        if (drawTime(draws).quantity[0] == 20) ++fallback;
    }
    // Twenty minutes is the chain's default: it stays in about 39 % of draws.
    EXPECT_NEAR(double(fallback) / kRounds, 0.387, 0.04);
}

TEST(WordLogic, BoxesReadOnlyNumbers) {
    // No value is different from zero: an empty or unreadable box must not count as an answer of
    // 0.
    EXPECT_FALSE(readBox("").has_value());
    EXPECT_FALSE(readBox(".").has_value());
    EXPECT_FALSE(readBox("1.2.3").has_value());
    EXPECT_FALSE(readBox("-5").has_value());
    EXPECT_EQ(plain(*readBox("3.850")), "3.85");
    EXPECT_EQ(plain(*readBox("007")), "7");
}
