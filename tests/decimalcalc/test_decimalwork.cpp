// The column working of the decimal calculators, as plain functions.
#include "facilities/decimalcalc/decimalwork.h"

#include <QSet>
#include <gtest/gtest.h>
#include <set>

using namespace sb;
using namespace sb::decimalcalc;

// Runs the column arithmetic on digit strings written without a point, such as "0530" for 05.30,
// and compares every cell a card would show: answer digits, carries, borrow marks, product rows
// and division steps. The point is no part of this working; placedText puts it back for
// remainders. The later tests draw many numbers and problems and hold them to ranges and digit
// patterns, since single draws cannot be predicted here.
TEST(DecimalWork, ColumnsAddAndSubtract) {
    const AdditionWork a = addColumns("9999", "9999");
    EXPECT_EQ(a.answer.join(','), "19,9,9,8");
    // There is one carry fewer than columns, because the leftmost column keeps its whole sum: 9+9
    // gives 18, the next two give 19 each and pass on 1, and the first cell holds 19 undivided.
    EXPECT_EQ(a.carries, (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(addColumns("1999", "1001").answer.join(""), "3000");
    const SubtractionWork s = subtractColumns("1223", "0530");
    // The answer keeps the width of its operands, leading zero included. From the right: 3-0=3,
    // 12-3=9, 11-5=6, 0-0=0.
    EXPECT_EQ(s.answer.join(""), "0693");
    EXPECT_EQ(s.marks[0], 0);
    // A mark is the value the column works with after lending and borrowing: the 2 lends 1 and
    // borrows 10, so 2-1+10=11.
    EXPECT_EQ(s.marks[1], 11);
    EXPECT_EQ(s.marks[2], 12);
    // A column that neither lends nor borrows has no mark at all, which differs from the mark 0 of
    // the first column, where the 1 was lent away.
    EXPECT_FALSE(s.marks[3].has_value());
    // The borrow for 5-6 has to pass through two zeros: the 2 becomes 1, both zeros become 9, and
    // the 5 becomes 15.
    const SubtractionWork t = subtractColumns("2005", "1016");
    EXPECT_EQ(t.answer.join(""), "0989");
    EXPECT_EQ(t.marks[0], 1);
    EXPECT_EQ(t.marks[1], 9);
    EXPECT_EQ(t.marks[2], 9);
    EXPECT_EQ(t.marks[3], 15);
    EXPECT_EQ(subtractColumns("44", "44").answer.join(""), "00");
}

TEST(DecimalWork, LongMultiplicationRowsCarriesAndSum) {
    struct Case {
        const char *top, *bottom;
        // Number of columns the product is laid out in, not decimal places: 999 x 999 needs six.
        int places;
        const char* rows; // rows joined by '|'
        const char* rowCarries;
        // Each carry stands over the column it goes into. For 999 x 999 the tens add to 10, so the
        // hundreds get 1; they add to 20, so the thousands get 2, and so on, giving 122100.
        const char* sumCarries;
        const char* total;
    } cases[] = {
        {"999", "999", 6, "008991|089910|899100", "88|88|88", "122100", "998001"},
        {"345", "57", 5, "02415|17250", "33|22", "00000", "19665"},
        {"25", "4", 2, "10,0", "2", "00", "10,0"},
        {"12", "3", 2, "3,6", "0", "00", "3,6"},
        {"15", "23", 4, "0045|0300", "1|1", "0000", "0345"},
        {"25", "40", 4, "0000|1000", "0|2", "0000", "1000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString("%1 x %2").arg(c.top, c.bottom).toStdString());
        const MultiplicationWork w = multiplyColumns(c.top, c.bottom, c.places);
        // A one-digit multiplier leaves its leading cell undivided: 25 x 4 is the two cells 10 and
        // 0. Joining with commas tells that apart from three cells 1, 0, 0.
        const bool commas = QString(c.total).contains(',');
        QStringList rows, carries;
        for (std::size_t r = 0; r < w.rows.size(); ++r) {
            rows << w.rows[r].join(commas ? "," : "");
            QString k;
            for (int v : w.carries[r]) k += QString::number(v);
            carries << k;
        }
        EXPECT_EQ(rows.join('|'), c.rows);
        EXPECT_EQ(carries.join('|'), c.rowCarries);
        QString sums;
        for (int v : w.sumCarries) sums += QString::number(v);
        EXPECT_EQ(sums, c.sumCarries);
        EXPECT_EQ(w.total.join(commas ? "," : ""), c.total);
    }
}

TEST(DecimalWork, LongDivisionQuotientsRemaindersAndBorrows) {
    struct Case {
        const char* dividend;
        // In each case digits is the length of the divisor, so 98 goes with 2 and 316 with 3.
        int divisor, digits;
        const char* quotient;
        int remainder;
    } cases[] = {
        {"95", 2, 1, "47", 1},     {"73", 4, 1, "18", 1},     {"81", 4, 1, "20", 1},    {"90", 7, 1, "12", 6},
        {"15", 3, 1, "5", 0},      {"21", 4, 1, "5", 1},      {"53", 6, 1, "8", 5},     {"457", 12, 2, "38", 1},
        {"999", 25, 2, "39", 24},  {"456", 12, 2, "38", 0},   {"123", 25, 2, "4", 23},  {"190", 98, 2, "1", 92},
        {"4567", 12, 2, "380", 7}, {"1234", 25, 2, "49", 9},  {"62110", 316, 3, "196", 174},
        {"00", 5, 1, "0", 0},      {"10000", 998, 3, "10", 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString("%1 / %2").arg(c.dividend).arg(c.divisor).toStdString());
        const LongDivision d = divideDigits(c.dividend, c.divisor, c.digits);
        // The quotient has no leading zeros but keeps inner and final ones: 4567 / 12 takes 3 from
        // 45, 8 from 96 and 0 from 7, giving 380 with 7 left.
        EXPECT_EQ(d.quotient, c.quotient);
        EXPECT_EQ(d.remainder, c.remainder);
    }
    // 1.90 / 9.8: the 0 borrows, the 9 borrows and lends, the 1 lends.
    const LongDivision b = divideDigits("190", 98, 2);
    // 19 is smaller than 98, so no step is recorded until the partial dividend has grown to 190.
    ASSERT_EQ(b.steps.size(), 1u);
    // The product is padded to the width of the partial dividend so that subtractColumns can pair
    // the digits.
    EXPECT_EQ(b.steps[0].product, "098");
    EXPECT_EQ(b.steps[0].difference.answer.join(""), "092");
    EXPECT_EQ(b.steps[0].difference.marks[0], 0);
    EXPECT_EQ(b.steps[0].difference.marks[1], 18);
    EXPECT_EQ(b.steps[0].difference.marks[2], 10);
    // 9.0 / 7: second step 20 - 14, the 0 borrows and the 2 lends.
    const LongDivision s = divideDigits("90", 7, 1);
    ASSERT_EQ(s.steps.size(), 2u);
    // 9-7 leaves 2, and bringing down the 0 makes 20.
    EXPECT_EQ(s.steps[1].partial, "20");
    EXPECT_EQ(s.steps[1].difference.marks[1], 10);
    EXPECT_EQ(s.steps[1].difference.marks[0], 1);
    // A zero divisor ends the search at once and never gives a digit above 9.
    for (const LongDivision& z : {divideDigits("95", 0, 1), divideDigits("999", 5, 2)})
        for (QChar q : z.quotient) EXPECT_LE(q.digitValue(), 9);
    // The remainder is a count of the smallest place, so 174 with three places is 174 thousandths;
    // shorter numbers are filled with zeros after the point.
    EXPECT_EQ(placedText(174, 3), "0.174");
    EXPECT_EQ(placedText(5, 3), "0.005");
    EXPECT_EQ(placedText(0, 2), "0.00");
    EXPECT_EQ(placedText(23, 2), "0.23");
}

// The calculators' draws: every whole number of a range is drawn and none
// outside it; a pair is two different numbers from 1 to n.
TEST(DecimalWork, DrawsKeepToTheirRangeAndReachBothEnds) {
    Draws draws(11);
    struct Range {
        int lo, hi;
    };
    for (const Range r : {Range{1, 9}, Range{10, 99}, Range{10, 108}, Range{100, 998}}) {
        SCOPED_TRACE(r.hi);
        std::vector<int> count(std::size_t(r.hi - r.lo + 1));
        // Forty draws per value make it practically impossible for an even draw to miss an end by
        // chance, so a zero count below points to a wrong bound.
        for (int i = 0; i < 40 * int(count.size()); ++i) {
            const int n = drawIn(draws, r.lo, r.hi);
            ASSERT_GE(n, r.lo);
            ASSERT_LE(n, r.hi);
            ++count[std::size_t(n - r.lo)];
        }
        EXPECT_GT(count.front(), 0);
        EXPECT_GT(count.back(), 0);
    }
    for (int i = 0; i < 500; ++i) {
        const auto [p, q] = drawPair(draws, 99);
        EXPECT_NE(p, q);
        EXPECT_GE(std::min(p, q), 1);
        EXPECT_LE(std::max(p, q), 99);
    }
}

// Every drawn problem has the pattern its type names on the card (d a digit),
// and its answer is written with the places a teacher counts: a sum those
// of its longer number, a product those of both numbers together.
TEST(DecimalWork, DrawnProblemsHaveTheirTypesPatterns) {
    struct Case {
        Calc calc;
        int type;
        const char* first;
        const char* second;
        int answerPlaces;
    } cases[] = {
        {Calc::Add, 1, "d.d", "d.d", 1},        {Calc::Add, 2, "dd.dd", "d.d", 2},
        {Calc::Add, 3, "dd.dd", "dd.dd", 2},    {Calc::Add, 4, "dd.ddd", "dd.dd", 3},
        {Calc::Sub, 1, "d.d", "d.d", 1},        {Calc::Sub, 2, "dd.dd", "d.d", 2},
        {Calc::Sub, 3, "dd.dd", "dd.dd", 2},
        {Calc::Mul, 1, "d.d", "d", 1},          {Calc::Mul, 2, "d.d", "d.d", 2},
        {Calc::Mul, 3, "d.dd", "d.d", 3},       {Calc::Mul, 4, "d.dd", "d.dd", 4},
        {Calc::Div, 1, "d", "d.d", -1},         {Calc::Div, 2, "d.d", "d.dd", -1},
        {Calc::Div, 3, "d.d", "dd.dd", -1},     {Calc::Div, 4, "d.dd", "dd.ddd", -1},
    };
    // Replaces each digit by d and leaves the point, so 12.5 becomes dd.d.
    auto pattern = [](const QString& n) {
        QString p = n;
        for (QChar& ch : p)
            if (ch.isDigit()) ch = QLatin1Char('d');
        return p;
    };
    Draws draws(8);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.calc) << " type " << c.type);
        for (int i = 0; i < 300; ++i) {
            // For a division the first number is the divisor and the second the dividend, the
            // reverse of how the result line reads.
            const auto [a, b] = drawProblem(draws, c.calc, c.type);
            ASSERT_EQ(pattern(a), c.first) << a.toStdString();
            ASSERT_EQ(pattern(b), c.second) << b.toStdString();
            // The pattern cannot tell 0.5 from 5.5, so a leading zero has to be ruled out
            // separately.
            EXPECT_NE(a.front(), QLatin1Char('0'));
            EXPECT_NE(b.front(), QLatin1Char('0'));
        }
        // Division rows carry -1 because no count of answer places is checked for them.
        if (c.answerPlaces >= 0) {
            EXPECT_EQ(answerPlaces(c.calc, c.type), c.answerPlaces);
        }
    }
    // Subtraction type 4 writes one number with two places and one with one,
    // the larger on top, either way round.
    std::set<QString> tops;
    for (int i = 0; i < 300; ++i) {
        const auto [a, b] = drawProblem(draws, Calc::Sub, 4);
        tops.insert(pattern(a));
        // Comparing as sets ignores which number is on top; the tops are collected separately, and
        // both forms must turn up there.
        EXPECT_EQ(QSet<QString>({pattern(a), pattern(b)}), QSet<QString>({"ddd.dd", "ddd.d"}));
        EXPECT_GE(a.toDouble(), b.toDouble());
    }
    EXPECT_EQ(tops.size(), 2u);
}
