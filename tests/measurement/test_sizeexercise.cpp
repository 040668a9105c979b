// The size exercises' answers and marks, read from their variant tables.
#include "facilities/measurement/sizeexercise.h"

#include <gtest/gtest.h>

using namespace sb::measurement;

// Checks the arithmetic behind the size questions, the marking of typed answers and the triangle
// test, without opening a screen. Answers are compared as text, so their printed form counts too:
// a circumference with radius 15 is 2 x 3.14 x 15, shown as 94.2, and with 75 it is 471 with no
// trailing decimals.
TEST(SizeExercise, AnswersAndChecks) {
    const SizeVariant& shape = shapeSizeVariant();
    const SizeVariant& circle = circleSizeVariant();
    EXPECT_EQ(sizeAnswer(shape.questions[0], {"10", "5"}).toString(), "50");
    EXPECT_EQ(sizeAnswer(shape.questions[0], {"50", "40"}).toString(), "2000");
    EXPECT_EQ(sizeAnswer(shape.questions[1], {"100", "25", "100", "25"}).toString(), "250");
    EXPECT_EQ(sizeAnswer(shape.questions[3], {"100", "100", "75"}).toString(), "750000");
    EXPECT_EQ(sizeAnswer(circle.questions[1], {"50"}).toString(), "100");
    EXPECT_EQ(sizeAnswer(circle.questions[2], {"15"}).toString(), "94.2");
    EXPECT_EQ(sizeAnswer(circle.questions[2], {"75"}).toString(), "471");
    EXPECT_EQ(sizeAnswer(circle.questions[3], {"100", "100"}).toString(), "31400");

    const Decimal d942 = *Decimal::fromText("94.2"), d600 = Decimal::fromInt(600);
    struct Case {
        const char* typed;
        // Held by reference, so the decimals named above must outlive the table.
        const Decimal& right;
        bool decimal;
        SizeMark mark;
    };
    // Whole-number questions accept leading zeros but no decimal point, so 600.0 is wrong for 600;
    // decimal ones compare by value, so 94.20 is right. The eleven-digit entry would overflow a
    // 32-bit integer.
    const Case cases[] = {
        {"", d600, false, SizeMark::Empty},         {"600", d600, false, SizeMark::Right},
        {"0600", d600, false, SizeMark::Right},     {"60", d600, false, SizeMark::Wrong},
        {"600.0", d600, false, SizeMark::Wrong},    {"99999999999", d600, false, SizeMark::Wrong},
        {"94.2", d942, true, SizeMark::Right},      {"94.20", d942, true, SizeMark::Right},
        {"94", d942, true, SizeMark::Wrong},        {"94.3", d942, true, SizeMark::Wrong},
        {"94.2a", d942, true, SizeMark::Wrong},     {"9.4.2", d942, true, SizeMark::Wrong},
    };
    for (const Case& c : cases) EXPECT_EQ(checkSizeAnswer(c.typed, c.right, c.decimal), c.mark) << c.typed;

    EXPECT_TRUE(makesTriangle(20, 20, 15));
    EXPECT_FALSE(makesTriangle(100, 20, 15));
    // 20 + 40 equals 60 exactly, a flat figure, so the two shorter sides must add up to more than
    // the longest.
    EXPECT_FALSE(makesTriangle(20, 40, 60));
}
