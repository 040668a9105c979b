// The wording of the table questions and how a drop is judged.
#include "facilities/tables/tablequestions.h"

#include <gtest/gtest.h>

using namespace sb::tables;

// Times 10 gives a caption one character shorter, not longer: the second digit adds one, but a
// single space follows it where a one-digit number has three. So 3 x 9 is 17 long and 3 x 10 only
// 16.
TEST(TableQuestions, MultiplicationCaptions) {
    struct Case {
        int n, m;
        const char* text;
    } cases[] = {
        {3, 9, " 3   X   9   =   "}, {3, 10, " 3   X   10 =   "}, {10, 7, " 10   X   7   =   "},
        {10, 10, " 10   X   10 =   "}, {20, 10, " 20   X   10 =   "},
    };
    for (const Case& c : cases) EXPECT_EQ(multiplyCaption(c.n, c.m), c.text) << c.n << "x" << c.m;
    EXPECT_EQ(multiplyCaption(3, 9).size(), 17);
    EXPECT_EQ(multiplyCaption(3, 10).size(), 16);
    EXPECT_EQ(multiplyCaption(15, 7).size(), 18);
    EXPECT_EQ(multiplyCaption(15, 10).size(), 17);
}

// The arguments are the divisor and the quotient, not the numbers as read: (3, 4) shows 12 ÷ 3.
// The spacing changes with the digits of both the dividend and the divisor, so the cases cover
// dividends of one, two and three digits.
TEST(TableQuestions, DivisionCaptionsByDigits) {
    const QString div = QString(QChar(0x00F7));
    struct Case {
        int t, m;
        QString text;
    } cases[] = {
        {1, 1, "  1    " + div + "  1  =   "},   {1, 10, " 10   " + div + "  1  =   "},
        {3, 3, "  9    " + div + "  3  =   "},   {3, 4, " 12   " + div + "  3  =   "},
        {10, 1, " 10  " + div + "   10  =   "}, {10, 10, "100  " + div + "  10  =   "},
    };
    for (const Case& c : cases) EXPECT_EQ(divideCaption(c.t, c.m), c.text) << c.t << ":" << c.m;
    EXPECT_EQ(divideCaption(1, 1).size(), 17);
    EXPECT_EQ(divideCaption(1, 10).size(), 16);
    EXPECT_EQ(divideCaption(10, 9).size(), 17);
    EXPECT_EQ(divideCaption(10, 10).size(), 16);
}

// The whole file name before its ending has to be a number, after either kind of slash: the 1 in
// true1.gif does not count. -1 stands for no number and can never equal a right answer.
TEST(TableQuestions, TileNumbersFromTheirPath) {
    EXPECT_EQ(tileNumber("/prog/number/7.jpg"), 7);
    EXPECT_EQ(tileNumber("/prog/number/56.jpg"), 56);
    EXPECT_EQ(tileNumber("/prog/number/100.jpg"), 100);
    EXPECT_EQ(tileNumber("C:\\prog\\number\\110.jpg"), 110);
    EXPECT_EQ(tileNumber(""), -1);
    EXPECT_EQ(tileNumber("/prog/true1.gif"), -1);
}

// The question is read back from the caption, so the tile must match what the row shows.
// divideCaption(10, 1) reads 10 ÷ 10: tile 10 is wrong there, 1 is right. The last two rows hold
// captions without numbers; an empty one must not pass as 0 x 0 and accept tile 0.
TEST(TableQuestions, DropsJudgedByTheRowsOwnQuestion) {
    struct Case {
        Operation op;
        QString caption;
        int tile;
        bool right;
    } cases[] = {
        {Operation::Multiply, multiplyCaption(3, 10), 30, true},  {Operation::Multiply, multiplyCaption(3, 10), 3, false},
        {Operation::Multiply, multiplyCaption(5, 7), 35, true},   {Operation::Multiply, multiplyCaption(10, 7), 70, true},
        {Operation::Multiply, multiplyCaption(10, 7), 7, false},  {Operation::Multiply, multiplyCaption(10, 10), 100, true},
        {Operation::Multiply, multiplyCaption(11, 10), 110, true}, {Operation::Multiply, multiplyCaption(20, 10), 200, true},
        {Operation::Divide, divideCaption(10, 10), 10, true},     {Operation::Divide, divideCaption(10, 1), 10, false},
        {Operation::Divide, divideCaption(5, 10), 10, true},      {Operation::Divide, divideCaption(6, 7), 7, true},
        {Operation::Divide, divideCaption(6, 1), 1, true},        {Operation::Divide, divideCaption(6, 1), 6, false},
        {Operation::Multiply, "", 0, false},                       {Operation::Divide, "  ÷  =", 1, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isRightAnswer(c.op, c.caption, c.tile), c.right) << c.caption.toStdString() << " <- " << c.tile;
}

// answerOf() works from the caption and gives "" when it finds no question; regularAnswer() works
// from the two numbers, so dividing with 7 and 4 means 28 ÷ 7 and gives "4".
TEST(TableQuestions, AnswersAndFieldNames) {
    EXPECT_EQ(answerOf(Operation::Multiply, multiplyCaption(16, 7)), "112");
    EXPECT_EQ(answerOf(Operation::Divide, divideCaption(10, 10)), "10");
    EXPECT_EQ(answerOf(Operation::Divide, divideCaption(6, 1)), "1");
    EXPECT_EQ(answerOf(Operation::Multiply, "no question"), "");
    EXPECT_EQ(regularAnswer(Operation::Multiply, 20, 10), "200");
    EXPECT_EQ(regularAnswer(Operation::Divide, 7, 4), "4");
    EXPECT_EQ(fieldNumber("Field7"), 7);
    EXPECT_EQ(fieldNumber("Field50"), 50);
    // 0 means no number, so real fields count from 1.
    EXPECT_EQ(fieldNumber(""), 0);
    EXPECT_EQ(fieldNumber("Field"), 0);
    // The numbers are joined without a separator; names stay distinct as long as the first number
    // has one digit.
    EXPECT_EQ(cellName(5, 10), "tl510");
    EXPECT_EQ(answerLabelName(1, 10), "l1a10");
}
