// The arithmetic and the words of the estimation screens, as tables of cases.
#include "facilities/estimation/estimate.h"
#include "tests/support/logicdraws.h"

#include <gtest/gtest.h>
#include <algorithm>

using namespace sb::estimation;

// Rounding goes to the nearest multiple of the place, and an exact half goes up: 45 at ten gives
// 50, 44 gives 40. A number below half the place becomes 0 (4 at ten, 49 at hundred), which is the
// result the division rules have to guard against.
TEST(EstimateRounding, HalvesRoundUpAndMayGainADigit) {
    struct Case {
        std::int64_t n;
        int place;
        std::int64_t rounded;
    };
    // The pairs sit on each side of a half, such as 249 and 250 at the hundred. 95, 950, 9500 and
    // 999 carry into a new digit, so a rounded number can be one digit longer than the number it
    // came from.
    const Case cases[] = {{45, 10, 50},    {44, 10, 40},     {5, 10, 10},      {4, 10, 0},       {95, 10, 100},
                          {250, 100, 300}, {249, 100, 200},  {49, 100, 0},     {950, 100, 1000}, {1500, 1000, 2000},
                          {9500, 1000, 10000}, {9499, 1000, 9000}, {0, 10, 0}, {999, 10, 1000}};
    for (const Case& c : cases) EXPECT_EQ(nearest(c.n, c.place), c.rounded) << c.n << " at " << c.place;
}

// A panel carries two chains of text: the rounded numbers lead to the estimate, the numbers as
// given lead to the exact answer, and the final line repeats the estimate. The three examples
// follow one problem through both chains.
TEST(EstimatePanels, WorkedExamplesReadAsTheScreenShowsThem) {
    // 347 goes up to 350 and 582 down to 580, so the estimate is 930 beside the exact 929.
    const PanelText tens = explainPanel(Op::Add, {"347", "582"}, 10);
    EXPECT_EQ(tens.heading, "Round both numbers to the nearest ten");
    EXPECT_EQ(tens.near1, "347 to the nearest ten");
    EXPECT_EQ(tens.round1, "350");
    EXPECT_EQ(tens.near2, "582 to the nearest ten");
    EXPECT_EQ(tens.round2, "580");
    EXPECT_EQ(tens.estimateLine, "The addition of estimated numbers 350 + 580");
    EXPECT_EQ(tens.estimateAnswer, "The answer is 930");
    EXPECT_EQ(tens.exactLine, "The addition of numbers 347 + 582");
    EXPECT_EQ(tens.exactAnswer, "The answer is 929");
    EXPECT_EQ(tens.finalLine, "The estimated answer of the problem is 930");
    // The same problem at the hundred: 347 falls to 300, 582 rises to 600, and the sum is 900.
    // Only the place differs from the call above.
    const PanelText hundreds = explainPanel(Op::Add, {"347", "582"}, 100);
    EXPECT_EQ(hundreds.near1, "347 to the nearest hundred");
    EXPECT_EQ(hundreds.finalLine, "The estimated answer of the problem is 900");

    // Division: the divisor first, the dividend second; the quotient over the divisor.
    const PanelText d10 = explainPanel(Op::Div, {"67", "456"}, 10);
    // The near and round fields follow the order of the problem, so number 1 is the divisor, while
    // the division lines print the dividend first. 460 over 70 is 6.571..., shown as 6.57, and 456
    // over 67 is 6.805..., shown as 6.81.
    EXPECT_EQ(d10.near1, "67 to the nearest ten");
    EXPECT_EQ(d10.round1, "70");
    EXPECT_EQ(d10.round2, "460");
    EXPECT_EQ(d10.estimateLine, "The division of estimated numbers 460\u00F770");
    EXPECT_EQ(d10.estimateAnswer, "The estimated answer is 6.57");
    EXPECT_EQ(d10.exactLine, "The division of numbers 456\u00F767");
    EXPECT_EQ(d10.exactAnswer, "The answer is 6.81");
    EXPECT_EQ(d10.finalLine, "The estimated answer of the problem is 6.57");
    // 67 rounds to 100 and 456 to 500. The quotient is whole but still has its two decimals, 5.00.
    const PanelText d100 = explainPanel(Op::Div, {"67", "456"}, 100);
    EXPECT_EQ(d100.estimateLine, "The division of estimated numbers 500\u00F7100");
    EXPECT_EQ(d100.estimateAnswer, "The estimated answer is 5.00");
    EXPECT_EQ(d100.finalLine, "The estimated answer of the problem is 5.00");
}

// Addition calls its estimate "The answer is", while the other three operations say "The estimated
// answer is". The signs differ too: plus, minus and X stand between spaces, the division sign does
// not. A shared wording would break these cases.
TEST(EstimatePanels, EveryOperationHasItsOwnWords) {
    struct Case {
        Op op;
        Problem p;
        int place;
        const char* estimateLine;
        const char* estimateAnswer;
        const char* exactAnswer;
    };
    // Rounding may hide a difference altogether: 41 - 39 becomes 40 - 40, an estimate of 0 beside
    // the exact 2. It may also hit the exact answer, as 45 - 25 does with 50 - 30. 995 X 999 turns
    // into 1000 X 1000, so the products need a type that holds a million.
    const Case cases[] = {
        {Op::Add, {"95", "47"}, 10, "The addition of estimated numbers 100 + 50", "The answer is 150",
         "The answer is 142"},
        {Op::Sub, {"45", "25"}, 10, "The subtraction of estimated numbers 50 - 30", "The estimated answer is 20",
         "The answer is 20"},
        {Op::Sub, {"41", "39"}, 10, "The subtraction of estimated numbers 40 - 40", "The estimated answer is 0",
         "The answer is 2"},
        {Op::Add, {"9600", "9700"}, 1000, "The addition of estimated numbers 10000 + 10000", "The answer is 20000",
         "The answer is 19300"},
        {Op::Mul, {"995", "999"}, 10, "The multiplication of estimated numbers 1000 X 1000",
         "The estimated answer is 1000000", "The answer is 994005"},
        {Op::Mul, {"99", "999"}, 10, "The multiplication of estimated numbers 100 X 1000",
         "The estimated answer is 100000", "The answer is 98901"},
        {Op::Div, {"20", "460"}, 10, "The division of estimated numbers 460\u00F720", "The estimated answer is 23.00",
         "The answer is 23.00"},
        {Op::Div, {"23", "456"}, 10, "The division of estimated numbers 460\u00F720", "The estimated answer is 23.00",
         "The answer is 19.83"},
        // Leading zeros stay as typed and count as digits: "05" rounds to 10.
        {Op::Add, {"05", "40"}, 10, "The addition of estimated numbers 10 + 40", "The answer is 50",
         "The answer is 45"},
    };
    for (const Case& c : cases) {
        // The trace puts the case's estimate line into the message of a failed check, since the
        // loop would otherwise not tell which row failed.
        SCOPED_TRACE(c.estimateLine);
        const PanelText t = explainPanel(c.op, c.p, c.place);
        EXPECT_EQ(t.estimateLine, c.estimateLine);
        EXPECT_EQ(t.estimateAnswer, c.estimateAnswer);
        EXPECT_EQ(t.exactAnswer, c.exactAnswer);
    }
    // The near line quotes the typed text and not its value, so the zero of "05" survives here,
    // while the rounding works on 5 and gives 10.
    EXPECT_EQ(explainPanel(Op::Add, {"05", "40"}, 10).near1, "05 to the nearest ten");
}

// All three divisors round to 0 at the ten, 4 included. A floating-point division by that 0 would
// print as inf, or as nan for 0 over 0, so the text has to say in words that there is no quotient.
TEST(EstimatePanels, ADivisorThatRoundsToZeroNeverGivesInfinity) {
    for (const char* divisor : {"4", "0", "00"}) {
        const PanelText t = explainPanel(Op::Div, {divisor, "456"}, 10);
        // The estimate is written in two places, its own line and the closing line, and both must
        // carry the words.
        for (const QString& s : {t.estimateAnswer, t.finalLine}) {
            EXPECT_FALSE(s.contains("inf", Qt::CaseInsensitive)) << s.toStdString();
            EXPECT_FALSE(s.contains("nan", Qt::CaseInsensitive)) << s.toStdString();
            EXPECT_TRUE(s.contains("cannot divide by 0")) << s.toStdString();
        }
    }
}

// The explanation gives the places to show and the sentence that names them, and the two must
// agree. Both depend on the digit counts, on the operation and on whether the problem is the
// child's own.
TEST(EstimateCases, TipsNameThePanelsShown) {
    struct Case {
        Op op;
        Problem p;
        // True for a problem typed by the child, false for a drawn one. Multiplication and
        // division word their tips differently for the two, and division also shows fewer places
        // for a typed problem.
        bool own;
        std::vector<int> places;
        const char* tip;
    };
    // For addition the longer number decides: 4567 + 23 gets all three places. For multiplication
    // the shorter one does: 456 X 78 stops at the ten. A drawn division gets the hundred only if
    // its divisor does not round to 0 there, so 67 has it and 49 has not; a typed division stays
    // at the ten even with 67.
    const Case cases[] = {
        {Op::Add, {"45", "78"}, false, {10},
         "The numbers in the addition problem above are 2-digit numbers, so you can round "
         "both to the nearest ten"},
        {Op::Add, {"347", "582"}, false, {10, 100},
         "The numbers in the addition problem above are 3-digit numbers, so you can round "
         "both to the nearest ten or hundred"},
        {Op::Add, {"4567", "2345"}, false, {10, 100, 1000},
         "The numbers in the addition problem above are 4-digit numbers, so you can round "
         "both to the nearest ten, hundred or thousand"},
        {Op::Add, {"4567", "23"}, true, {10, 100, 1000},
         "The numbers in the addition problem above are 4-digit numbers, so you can round "
         "both to the nearest ten, hundred or thousand"},
        {Op::Sub, {"82", "37"}, false, {10},
         "The numbers in the subtraction problem above are 2-digit numbers, so you can "
         "round both to the nearest ten"},
        {Op::Sub, {"82", "37"}, true, {10},
         "The numbers in the subtraction problem above are 2-digit numbers, so you can "
         "round both to the nearest ten"},
        {Op::Mul, {"45", "67"}, false, {10},
         "The numbers in the multiplication problem above are 2X2-digit numbers, so you "
         "can round both to the nearest ten"},
        {Op::Mul, {"456", "78"}, false, {10},
         "The numbers in the multiplication problem above are 3X2-digit numbers, so you "
         "can round both to the nearest ten"},
        {Op::Mul, {"456", "789"}, false, {10, 100},
         "The numbers in the multiplication problem above are 3X3-digit numbers, so you "
         "can round both to the nearest ten or hundred"},
        {Op::Mul, {"456", "78"}, true, {10},
         "The numbers in the multiplication problem above are 3-digit numbers, so you can "
         "round both to the nearest ten"},
        {Op::Mul, {"456", "789"}, true, {10, 100},
         "The numbers in the multiplication problem above are 3-digit numbers, so you can "
         "round both to the nearest ten or hundred"},
        {Op::Div, {"49", "456"}, false, {10},
         "The numbers in the division problem above are 3-digit / 2-digit numbers, so you "
         "can round both to the nearest ten"},
        {Op::Div, {"67", "456"}, false, {10, 100},
         "The numbers in the division problem above are 3-digit / 2-digit numbers, so you "
         "can round both to the nearest ten or hundred"},
        {Op::Div, {"67", "4567"}, false, {10, 100},
         "The numbers in the division problem above are 4-digit / 2-digit numbers, so you "
         "can round both to the nearest ten or hundred"},
        {Op::Div, {"67", "456"}, true, {10},
         "The numbers in the division problem above are 3-digit numbers, so you can round "
         "both to the nearest ten"},
        {Op::Div, {"67", "4567"}, true, {10},
         "The numbers in the division problem above are 4-digit numbers, so you can round "
         "both to the nearest ten"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tip);
        // The places and the tip come from one call and are checked side by side, so a change to
        // one without the other shows up here.
        const Explanation e = explanationFor(c.op, c.p, c.own);
        EXPECT_EQ(e.places, c.places);
        EXPECT_EQ(e.tip, c.tip);
    }
    // Digit counts that fit no case show nothing.
    EXPECT_TRUE(explanationFor(Op::Add, {"7", "45"}, true).places.empty());
    // A one-digit factor leaves no place to round to, even beside a three-digit one. In the
    // division below, 67 is the divisor and 45 the dividend, and a two-digit dividend has no case.
    EXPECT_TRUE(explanationFor(Op::Mul, {"456", "7"}, true).places.empty());
    EXPECT_TRUE(explanationFor(Op::Div, {"67", "45"}, true).places.empty());
}

// The entry check takes the numbers as they stand on the screen, upper then lower. For a division
// that means dividend then divisor, the reverse of the order in a problem.
TEST(EstimateEntry, RefusalsComeInOrder) {
    struct Case {
        Op op;
        const char* upper;
        const char* lower;
        Entry entry;
    };
    // Blank comes before the size check: an empty top over 40 is Blank, not TopSmaller. Text with
    // a letter, such as "2a", counts as blank as well. Equal numbers may be subtracted. A divisor
    // of 4 rounds to 0 and is refused, 5 rounds to 10 and passes; a zero dividend or a zero factor
    // is no obstacle.
    const Case cases[] = {
        {Op::Add, "23", "", Entry::Blank},       {Op::Add, "", "", Entry::Blank},
        {Op::Add, "2a", "45", Entry::Blank},     {Op::Add, "23", "45", Entry::Ok},
        {Op::Sub, "25", "40", Entry::TopSmaller}, {Op::Sub, "40", "40", Entry::Ok},
        {Op::Sub, "", "40", Entry::Blank},       {Op::Div, "456", "0", Entry::DivisorRoundsToZero},
        {Op::Div, "456", "4", Entry::DivisorRoundsToZero}, {Op::Div, "456", "5", Entry::Ok},
        {Op::Div, "000", "67", Entry::Ok},       {Op::Mul, "999", "0", Entry::Ok},
    };
    for (const Case& c : cases) EXPECT_EQ(checkEntry(c.op, c.upper, c.lower), c.entry) << c.upper << " / " << c.lower;
    EXPECT_EQ(ruleText(Entry::Blank), "THE TEXTBOXES CANNOT BE BLANK. PLEASE ENTER NUMBERS.");
    EXPECT_EQ(ruleText(Entry::TopSmaller), "THE TOP NUMBER MUST BE GREATER THAN OR EQUAL TO THE BOTTOM NUMBER.");
    // An accepted entry has no message, so the empty text stands for nothing to complain about.
    EXPECT_TRUE(ruleText(Entry::Ok).isEmpty());
}

TEST(EstimateGenerators, EveryDrawHasTheDigitsOfItsLevel) {
    // The bounds are inclusive. For division the first number is the divisor, so its range is the
    // shorter one.
    struct Range {
        Op op;
        int level;
        int firstLow, firstHigh, secondLow, secondHigh;
    };
    // Multiplication and division draw no number between 10 and 19 in their two-digit ranges. With
    // 20 as the least divisor, the ten-rounding of a drawn division is never 0.
    const Range ranges[] = {
        {Op::Add, 1, 10, 99, 10, 99},       {Op::Add, 2, 100, 999, 100, 999},   {Op::Add, 3, 1000, 9999, 1000, 9999},
        {Op::Sub, 1, 10, 99, 10, 99},       {Op::Sub, 3, 1000, 9999, 1000, 9999},
        {Op::Mul, 1, 20, 99, 20, 99},       {Op::Mul, 2, 200, 999, 20, 99},     {Op::Mul, 3, 200, 999, 200, 999},
        {Op::Div, 1, 20, 99, 200, 999},     {Op::Div, 2, 20, 99, 2000, 9999},
    };
    sbt::OwnDraws g(3);
    for (const Range& r : ranges)
        for (int k = 0; k < 300; ++k) {
            const Problem p = generate(g.draws, g.shuffle, r.op, r.level);
            // A text that is not a number converts to 0, which fails every lower bound, as the
            // smallest of them is 10.
            const int a = p.first.toInt(), b = p.second.toInt();
            // An assertion ends the whole test at the first bad draw, which avoids a flood of
            // messages from up to 3000 draws.
            ASSERT_TRUE(a >= r.firstLow && a <= r.firstHigh) << a;
            ASSERT_TRUE(b >= r.secondLow && b <= r.secondHigh) << b;
            // Only subtraction promises an order. The numbers may be equal, but the first is never
            // the smaller, so no difference is negative.
            if (r.op == Op::Sub) {
                ASSERT_GE(a, b);
            }
        }
}

// The block is a flat list whose positions matter: the heading at 0, text and rounding for each
// number at 1 to 4, the estimate at 5 and 6, the exact problem at 7 and 8, the closing line at 9.
// Its estimate line has a colon that the screen's panel lacks.
TEST(EstimateSolutionBlock, FortyFivePlusSeventyEight) {
    const QStringList expected = {
        "Round both numbers to the nearest ten",
        "45 to the nearest ten", "50",
        "78 to the nearest ten", "80",
        "The addition of estimated numbers : 50 + 80",
        "The answer is 130",
        "The addition of numbers 45 + 78",
        "The answer is 123",
        "The estimated answer of the problem is 130",
    };
    EXPECT_EQ(solutionBlock(Op::Add, 45, 78, 10), expected);
    // 456 becomes 460 and 78 becomes 80, so the estimate is 36800 against the exact 35568. Here
    // the estimate reads "The answer is" even for a multiplication, unlike on the screen.
    const QStringList mul = solutionBlock(Op::Mul, 456, 78, 10);
    EXPECT_EQ(mul[5], "The multiplication of estimated numbers : 460 X 80");
    EXPECT_EQ(mul[6], "The answer is 36800");
    EXPECT_EQ(mul[8], "The answer is 35568");
    EXPECT_EQ(solutionBlock(Op::Mul, 999, 999, 100)[6], "The answer is 1000000");
    EXPECT_EQ(solutionBlock(Op::Sub, 42, 38, 10)[6], "The answer is 0");
    EXPECT_EQ(solutionBlock(Op::Add, 4567, 2345, 1000)[1], "4567 to the nearest thousand");
    EXPECT_EQ(solutionBlock(Op::Add, 4567, 2345, 1000)[3], "2345 to the nearest thousand");
}

// A number is rounded up to the place of its first digit (2-digit: the ten;
// 3-digit: ten or hundred), both numbers of a problem alike; a division
// rounds to the hundred only when its divisor does not round to 0 there.
TEST(EstimateLevels, RoundingsFollowTheSmallerNumbersDigits) {
    // Division is kept out of this loop because its places depend on the drawn divisor and not on
    // the level alone.
    for (Op op : {Op::Add, Op::Sub, Op::Mul})
        for (const EstimationLevel& l : estimationLevels(op)) {
            SCOPED_TRACE(l.words);
            std::vector<int> expected;
            const int smaller = std::min(l.first.digits, l.second.digits);
            // A number of k digits has k - 1 places, starting at the ten: a smaller count of 3
            // gives 10 and 100, a count of 2 gives just 10.
            for (int k = 1, place = 10; k < smaller; ++k, place *= 10) expected.push_back(place);
            EXPECT_EQ(levelPlaces(op, l), expected);
        }
    EXPECT_EQ(estimationLevels(Op::Add).size(), 3u);
    EXPECT_EQ(estimationLevels(Op::Mul).size(), 3u);
    ASSERT_EQ(estimationLevels(Op::Div).size(), 2u);
    // The limit is the half of a hundred: 49 rounds to 0 there and keeps only the ten, 50 rounds
    // to 100 and gets both places. It is the same at both division levels.
    for (const EstimationLevel& l : estimationLevels(Op::Div)) {
        EXPECT_EQ(levelPlaces(Op::Div, l, 49), (std::vector<int>{10}));
        EXPECT_EQ(levelPlaces(Op::Div, l, 50), (std::vector<int>{10, 100}));
        EXPECT_EQ(levelPlaces(Op::Div, l, 99), (std::vector<int>{10, 100}));
    }
    // A level beyond the last reads as the last.
    EXPECT_STREQ(estimationLevel(Op::Div, 3).words, "4-Digit / 2-Digit");
    // The other end is held as well: level 0 reads as the first level.
    EXPECT_STREQ(estimationLevel(Op::Add, 0).words, "2-Digit");
}
