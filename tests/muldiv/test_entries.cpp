// The My Problem checks, the exercise lists and the answer-sheet lines.
#include "facilities/muldiv/draws.h"
#include "facilities/muldiv/exercises.h"
#include "facilities/muldiv/myproblem.h"
#include "platform/random.h"
#include "tests/muldiv/printers.h"
#include "tests/support/logicdraws.h"

#include <gtest/gtest.h>

#include <set>

using namespace sb::muldiv;

// Pins down three things with literal tables and seeded draws: which typed digit boxes are
// accepted, which numbers the exercise lists draw, and which text the answer lines print. Exercise
// lists are rows of texts in which first and second operands alternate, so the tests tell the two
// apart by the parity of the column. Answer lines read such rows pair by pair and turn each pair
// into a question and its result. No state passes between the tests; those that draw numbers
// create their own generator from a fixed number.
struct EntryCase {
    QStringList dividend, divisor;
    EntryCheck expected;
};

TEST(MulDivEntry, DivisionRefusals) {
    // Each inner list is one text per digit box. The order of the checks shows in the divisor
    // {"0", "-"}: it must give Blank, not ZeroDivisor, so the boxes are judged one by one before
    // any value is formed.
    const EntryCase cases[] = {
        {{"5", "7"}, {"4"}, EntryCheck::Ok},
        {{"0", "5"}, {"7"}, EntryCheck::Ok},            // leading zeros are fine
        {{"0", "0", "7"}, {"3"}, EntryCheck::Ok},
        {{"1", "2", "3", "4"}, {"9", "9"}, EntryCheck::Ok},
        {{"0", "0"}, {"4"}, EntryCheck::ZeroDividend},
        {{"0", "0", "0", "0"}, {"1", "2"}, EntryCheck::ZeroDividend},
        {{"5", "7"}, {"0"}, EntryCheck::ZeroDivisor},
        {{"1", "2", "3", "4"}, {"0", "0"}, EntryCheck::ZeroDivisor},
        {{"5", ""}, {"4"}, EntryCheck::Blank},
        {{"5", "7"}, {""}, EntryCheck::Blank},
        // Pasted past the key filter: nothing but one digit 0-9 counts.
        {{"5", "7"}, {" "}, EntryCheck::Blank},
        {{"1", "2", "3", "4"}, {"0", "-"}, EntryCheck::Blank},
        {{"5", "x"}, {"4"}, EntryCheck::Blank},
        {{"5", "77"}, {"4"}, EntryCheck::Blank},
        {{"5", QString(QChar(0x0663))}, {"4"}, EntryCheck::Blank}, // a digit of another script
    };
    // The message joins the boxes without separators, so an empty box leaves no trace in it: {"5",
    // ""} over {"4"} is reported as "5 / 4".
    for (const EntryCase& c : cases)
        EXPECT_EQ(checkDivisionEntry(c.dividend, c.divisor), c.expected)
            << c.dividend.join("").toStdString() << " / " << c.divisor.join("").toStdString();
}

TEST(MulDivEntry, MultiplicationTakesAnyDigits) {
    EXPECT_EQ(checkMultiplicationEntry({"2", "3", "0"}), EntryCheck::Ok);
    // Four zeros pass here, while division refuses a dividend of zeros: a product with 0 is an
    // ordinary exercise.
    EXPECT_EQ(checkMultiplicationEntry({"0", "0", "0", "0"}), EntryCheck::Ok);
    EXPECT_EQ(checkMultiplicationEntry({"2", "", "0"}), EntryCheck::Blank);
    EXPECT_EQ(checkMultiplicationEntry({"2", "a", "0"}), EntryCheck::Blank);
}

TEST(MulDivEntry, EveryRefusalSaysWhy) {
    EXPECT_EQ(ruleText(EntryCheck::Blank), "THE TEXTBOXES CANNOT BE BLANK. PLEASE ENTER NUMBERS.");
    EXPECT_FALSE(ruleText(EntryCheck::ZeroDividend).isEmpty());
    EXPECT_FALSE(ruleText(EntryCheck::ZeroDivisor).isEmpty());
    // The two zero refusals must read differently, or the user could not tell which number to
    // change.
    EXPECT_NE(ruleText(EntryCheck::ZeroDividend), ruleText(EntryCheck::ZeroDivisor));
    EXPECT_TRUE(ruleText(EntryCheck::Ok).isEmpty());
}

TEST(MulDivExerciseList, ShapesAndRanges) {
    // Inside this test the local Range hides the one the next test takes from the topic facts.
    // Rows and columns count cells, not problems: 10 columns hold five pairs.
    struct Range {
        Topic topic;
        int rows, columns, lower, upper, secondLower, secondUpper;
    };
    const Range ranges[] = {
        {Topic::Mul2x1, 4, 10, 10, 99, 1, 9},     {Topic::Mul2x2, 4, 10, 10, 99, 10, 99},
        {Topic::Mul3x3, 4, 10, 100, 999, 100, 999}, {Topic::Div2, 3, 8, 10, 99, 1, 9},
        {Topic::Div3, 3, 10, 100, 999, 1, 9},     {Topic::Div4, 3, 10, 1000, 9999, 1, 20},
    };
    // One generator runs through the whole table, so adding or reordering topics changes the
    // numbers the later ones receive. That can matter for the exact end checks: Div4 gets 3000 x
    // 15 = 45000 dividends for 9000 possible values, only about five per value.
    sb::Draws draws(11);
    for (const Range& r : ranges) {
        const TopicFacts& f = facts(r.topic);
        // First index is the operand, second is smallest or largest. Starting from the opposite
        // extremes lets the first value drawn replace both.
        int seen[2][2] = {{INT_MAX, INT_MIN}, {INT_MAX, INT_MIN}};
        for (int draw = 0; draw < 3000; ++draw) {
            const auto list = drawExerciseList(draws, r.topic);
            ASSERT_EQ(list.size(), r.rows) << f.screen;
            for (const QStringList& row : list) {
                ASSERT_EQ(row.size(), r.columns) << f.screen;
                for (int k = 0; k < row.size(); ++k) {
                    const int v = row[k].toInt();
                    // The round trip through int catches padding and stray characters: "07" reads
                    // as 7 and prints as "7", and text that is no number reads as 0.
                    ASSERT_EQ(row[k], QString::number(v)); // plain decimal text
                    int* s = seen[k % 2];
                    s[0] = std::min(s[0], v);
                    s[1] = std::max(s[1], v);
                }
            }
        }
        // Both ends of each range occur, nothing outside them.
        EXPECT_EQ(seen[0][0], r.lower) << f.screen;
        EXPECT_EQ(seen[0][1], r.upper) << f.screen;
        EXPECT_EQ(seen[1][0], r.secondLower) << f.screen;
        EXPECT_EQ(seen[1][1], r.secondUpper) << f.screen;
    }
}

// The sheet of each screen prints problems of the screen's own ranges: a
// 4-digit division sheet divides by 1 to 20 as its screen does.
TEST(MulDivExerciseList, SheetAndScreenAgreeOnEachLevelsRanges) {
    sbt::OwnDraws g(17);
    using Draw = Operands (*)(sb::Draws&, const sb::Shuffle&);
    // A plain function pointer serves all topics, because lambdas without captures convert to it.
    // The division draws need such wrappers, since they take no shuffle. In the braced Operands
    // the dividend is drawn before the divisor, as braces fix the order of evaluation.
    const std::pair<Topic, Draw> screens[] = {
        {Topic::Mul2x1, drawEasyMultiplication},
        {Topic::Mul2x2, drawMediumMultiplication},
        {Topic::Mul3x3, drawHardMultiplication},
        {Topic::Div2, [](sb::Draws& d, const sb::Shuffle&) { return drawEasyDivision(d); }},
        {Topic::Div3,
         [](sb::Draws& d, const sb::Shuffle&) { return Operands{drawMediumDividend(d), drawMediumDivisor(d)}; }},
        {Topic::Div4,
         [](sb::Draws& d, const sb::Shuffle&) { return Operands{drawHardDividend(d), drawHardDivisor(d)}; }},
    };
    for (const auto& [topic, draw] : screens) {
        const TopicFacts& f = facts(topic);
        SCOPED_TRACE(f.screen);
        std::set<int> screen[2], sheet[2];
        for (int i = 0; i < 1500; ++i) {
            const Operands o = draw(g.draws, g.shuffle);
            screen[0].insert(o.first.toInt());
            screen[1].insert(o.second.toInt());
        }
        // With the shapes checked above, 100 lists hold 1200 to 2000 pairs, a sample comparable to
        // the 1500 screen problems.
        for (int i = 0; i < 100; ++i)
            for (const QStringList& row : drawExerciseList(g.draws, topic))
                for (int k = 0; k < row.size(); ++k) sheet[k % 2].insert(row[k].toInt());
        const Range ranges[2] = {f.first, f.second};
        // Both arrays decay to a pointer to their first set, so seen[k] is operand k for either
        // source.
        for (const std::set<int>* seen : {screen, sheet})
            for (int k = 0; k < 2; ++k) {
                // Both ends, or within a hundredth of the range of them.
                const int near = (ranges[k].highest - ranges[k].lowest) / 100;
                // The sets are sorted, so begin and rbegin are the smallest and largest value
                // seen. For a range of 1000 to 9999 the margin is 8999 / 100 = 89; for 1 to 9 it
                // is 0 and both ends must occur.
                EXPECT_GE(*seen[k].begin(), ranges[k].lowest);
                EXPECT_LE(*seen[k].begin(), ranges[k].lowest + near);
                EXPECT_LE(*seen[k].rbegin(), ranges[k].highest);
                EXPECT_GE(*seen[k].rbegin(), ranges[k].highest - near);
            }
    }
}

TEST(MulDivAnswerLines, MultiplicationLines) {
    QList<QStringList> list;
    for (int r = 0; r < 4; ++r)
        list << QStringList{"12", "13", "57", "8", "99", "99", "10", "10", "77", "77"};
    list[3][6] = "999";
    list[3][7] = "999";
    const auto lines = answerLines(Topic::Mul2x2, list);
    ASSERT_EQ(lines.size(), 16);
    EXPECT_EQ(lines[0].question, "12 X 13");
    EXPECT_EQ(lines[0].answer, "156"); // no leading zero, unlike the screen's answer line
    // 8 lies outside the range of Mul2x2, yet the line is printed: the operands are taken as they
    // stand in the list.
    EXPECT_EQ(lines[1].question, "57 X 8");
    EXPECT_EQ(lines[1].answer, "456");
    EXPECT_EQ(lines[3].answer, "100");
    EXPECT_EQ(lines[15].question, "999 X 999");
    EXPECT_EQ(lines[15].answer, "998001");
    for (const AnswerLine& l : lines) EXPECT_FALSE(l.question.contains("77")); // fifth pair never read
}

TEST(MulDivAnswerLines, DivisionLines) {
    const QString sign(QChar(0x00F7));
    const QList<QStringList> list = {{"482", "7", "735", "3", "1000", "19", "9999", "1", "5", "5"},
                                     {"10", "9", "99", "1", "30", "4", "57", "4", "5", "5"},
                                     {"1", "1", "2", "2", "3", "3", "4", "4", "5", "5"},
                                     {"8", "8", "8", "8", "8", "8", "8", "8", "8", "8"}};
    const auto lines = answerLines(Topic::Div3, list);
    ASSERT_EQ(lines.size(), 12); // the fourth row is never read
    EXPECT_EQ(lines[0].question, "482 " + sign + " 7");
    EXPECT_EQ(lines[0].answer, "68 R 6");
    EXPECT_EQ(lines[1].answer, "245 R 0");
    // 19 x 52 = 988 leaves 12, so a remainder may have two digits.
    EXPECT_EQ(lines[2].answer, "52 R 12");
    EXPECT_EQ(lines[3].answer, "9999 R 0");
    EXPECT_EQ(lines[4].answer, "1 R 1");
    EXPECT_EQ(lines[6].answer, "7 R 2");
    EXPECT_EQ(lines[11].question, "4 " + sign + " 4");
}
