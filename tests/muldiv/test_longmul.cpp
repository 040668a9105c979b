// Long multiplication as the step panels show it and as the solution list
// keeps it.
#include "facilities/muldiv/longmul.h"

#include "tests/muldiv/printers.h"

#include <gtest/gtest.h>

using namespace sb::muldiv;

namespace {

// Joins the texts in the order the names are given, so callers list a number's labels from its
// highest digit down: for 99 X 99 the names ma4, ma3, ma2 read "891". A label's text counts here
// even when the label is not shown.
QString joined(const Working& w, std::initializer_list<const char*> names) {
    QString s;
    for (const char* n : names) s += w.text(n);
    return s;
}

// Returns names, not texts, in the order they were passed. Expected lists must therefore follow
// the same order as the names in the call, or the comparison fails although the right labels are
// shown.
QStringList shownOf(const Working& w, std::initializer_list<const char*> names) {
    QStringList s;
    for (const char* n : names)
        if (w.shown(n)) s << n;
    return s;
}

} // namespace

// An empty carry stands for two expectations at once: both carry labels are hidden, and the text
// of etop2 is empty.
struct EasyCase {
    const char *top, *mult, *answer, *carry;
};

TEST(EasyMultiplication, AnswerLineAndCarry) {
    // For 97 X 7, 7 X 7 = 49 writes 9 and carries 4, then 9 X 7 + 4 = 67, giving 679. The rows 05
    // X 1 = 05 and 23 X 0 = 00 hold the rule that an answer below ten keeps two digits.
    const EasyCase cases[] = {
        {"97", "7", "97 X 7 = 679", "4"}, {"12", "4", "12 X 4 = 48", ""},  {"25", "4", "25 X 4 = 100", "2"},
        {"99", "9", "99 X 9 = 891", "8"}, {"05", "3", "05 X 3 = 15", "1"}, {"05", "1", "05 X 1 = 05", ""},
        {"23", "0", "23 X 0 = 00", ""},
    };
    for (const EasyCase& c : cases) {
        SCOPED_TRACE(c.answer);
        const Working w = workEasyMultiplication(c.top, c.mult);
        EXPECT_EQ(w.text("lblque"), QString(c.top) + " X " + c.mult + " = ");
        EXPECT_EQ(w.text("lblans"), c.answer);
        const bool carries = QString(c.carry).size() > 0;
        EXPECT_EQ(w.shown("etop1"), carries);
        EXPECT_EQ(w.shown("etop2"), carries);
        EXPECT_EQ(w.text("etop2"), c.carry);
    }
}

TEST(EasyMultiplication, RowOfTheSolutionList) {
    const Working w = workEasyMultiplication("97", "7");
    // The columns are both numbers, the carry, the two top digits, the multiplier digit, then the
    // answer split before its units. 97 X 7 puts 67 in one column and 9 in the next, so the row
    // has eight columns whatever the product's length.
    EXPECT_EQ(easyMultiplicationRow(w), (QStringList{"97", "7", "4", "9", "7", "7", "67", "9"}));
    // A carry that is not shown leaves its column empty.
    EXPECT_EQ(easyMultiplicationRow(workEasyMultiplication("12", "4")),
              (QStringList{"12", "4", "", "1", "2", "4", "4", "8"}));
}

TEST(EasyMultiplication, InstructionsAreRewrittenEveryCall) {
    const Working w = workEasyMultiplication("12", "4");
    EXPECT_TRUE(w.text("lblecondition").startsWith("Instruction:1 - When you start to multiply"));
    EXPECT_TRUE(w.text("lblecondition").endsWith("put the whole multiplication in the result\r\n\r\n"));
    // The text ends with a blank line, so three separators mean exactly three paragraphs.
    EXPECT_EQ(w.text("lblecondition").count("\r\n\r\n"), 3);
}

// The partial products are held as written, zeros included: first has three digits and second
// four, with the zero for the tens place already in it. 12 X 13 gives 036 and 0120, which add up
// to 0156.
struct MediumCase {
    const char *top, *bottom, *answer, *first, *second;
    QStringList carries; // of mtop1..4 and matop1..3, those shown
};

TEST(MediumMultiplication, PartialProductsCarriesAndSum) {
    // In 57 X 86 the sum 0342 + 4560 carries once, from the tens (4 + 6 = 10), so matop2 is shown
    // and matop3 is not. 05 X 40 carries just in the multiplication by 4 (5 X 4 = 20), which is
    // why mtop3 and mtop4 appear without mtop1 and mtop2.
    const MediumCase cases[] = {
        {"99", "99", "99 X 99 = 9801", "891", "8910", {"mtop1", "mtop2", "mtop3", "mtop4", "matop2", "matop3"}},
        {"12", "13", "12 X 13 = 0156", "036", "0120", {}},
        {"05", "40", "05 X 40 = 0200", "000", "0200", {"mtop3", "mtop4"}},
        {"10", "10", "10 X 10 = 0100", "000", "0100", {}},
        {"57", "86", "57 X 86 = 4902", "342", "4560", {"mtop1", "mtop2", "mtop3", "mtop4", "matop2"}},
    };
    for (const MediumCase& c : cases) {
        SCOPED_TRACE(c.answer);
        const Working w = workMediumMultiplication(c.top, c.bottom);
        EXPECT_EQ(w.text("lblque"), QString(c.top) + " X " + c.bottom + " = ");
        EXPECT_EQ(w.text("lblans"), c.answer);
        EXPECT_EQ(joined(w, {"ma4", "ma3", "ma2"}), c.first);
        // The sum panel repeats the first product with a leading zero, so that its four digits
        // stand under one another with those of the second product.
        EXPECT_EQ(joined(w, {"ma20", "ma19", "ma18", "ma17"}), QString("0") + c.first);
        EXPECT_EQ(joined(w, {"ma16", "ma15", "ma14", "ma13"}), c.second);
        EXPECT_EQ(joined(w, {"ma26", "ma25", "ma24", "ma21"}), c.second);
        EXPECT_EQ(shownOf(w, {"mtop1", "mtop2", "mtop3", "mtop4", "matop1", "matop2", "matop3"}), c.carries);
    }
    const Working w = workMediumMultiplication("99", "99");
    // Each 9 X 9 = 81 leaves an 8 to carry and a 1 written down, once for each digit of the
    // multiplier. The last two ones are the carries of the sum 0891 + 8910.
    EXPECT_EQ(joined(w, {"mtop1", "ma1", "mtop3", "ma9", "matop2", "matop3"}), "818111");
}

TEST(MediumMultiplication, RowOfTheSolutionList) {
    // The 23 columns are both numbers, two multiplication carries, the four digits, three sum
    // carries, then the two products and the answer with four digits each. The sum carries run
    // from the left of the page: for 99 X 99 they are 1, 1 and empty, with the hidden matop1 last.
    EXPECT_EQ(mediumMultiplicationRow(workMediumMultiplication("12", "13")),
              (QStringList{"12", "13", "", "", "1", "2", "1", "3", "", "", "", "0", "0", "3", "6", "0", "1", "2",
                           "0", "0", "1", "5", "6"}));
    EXPECT_EQ(mediumMultiplicationRow(workMediumMultiplication("99", "99")),
              (QStringList{"99", "99", "8", "8", "9", "9", "9", "9", "1", "1", "", "0", "8", "9", "1", "8", "9",
                           "1", "0", "9", "8", "0", "1"}));
}

// The three products have four, five and six digits, the last two with their place zeros included.
// sumCarries names just the carries of the final addition.
struct HardCase {
    const char *top, *bottom, *answer, *first, *second, *third;
    QStringList sumCarries;
};

TEST(HardMultiplication, PartialProductsCarriesAndSum) {
    // 123 X 456 adds 000738, 006150 and 049200. The hundreds make 7 + 1 + 2 = 10 and the thousands
    // 6 + 9 + 1 = 16, so two carries are shown, ht3 and ht4.
    const HardCase cases[] = {
        {"999", "999", "999 X 999 = 998001", "8991", "89910", "899100", {"ht2", "ht3", "ht4", "ht5"}},
        {"123", "456", "123 X 456 = 056088", "0738", "06150", "049200", {"ht3", "ht4"}},
        {"100", "100", "100 X 100 = 010000", "0000", "00000", "010000", {}},
        {"007", "300", "007 X 300 = 002100", "0000", "00000", "002100", {}},
    };
    for (const HardCase& c : cases) {
        SCOPED_TRACE(c.answer);
        const Working w = workHardMultiplication(c.top, c.bottom);
        EXPECT_EQ(w.text("lblans"), c.answer);
        EXPECT_EQ(joined(w, {"hf4", "hf3", "hf2", "hf1"}), c.first);
        EXPECT_EQ(joined(w, {"hm5", "hm4", "hm3", "hm2", "hm1"}), c.second);
        EXPECT_EQ(joined(w, {"hb6", "hb5", "hb4", "hb3", "hb2", "hb1"}), c.third);
        // The sum panel repeats the three rows in six columns.
        EXPECT_EQ(joined(w, {"hf18", "hf17", "hf16", "hf15", "hf14", "hf13"}), QString("00") + c.first);
        EXPECT_EQ(joined(w, {"hm16", "hm15", "hm14", "hm13", "hm12", "hm11"}), QString("0") + c.second);
        EXPECT_EQ(joined(w, {"hb12", "hb11", "hb10", "hb9", "hb8", "hb7"}), c.third);
        EXPECT_EQ(shownOf(w, {"ht2", "ht3", "ht4", "ht5"}), c.sumCarries);
    }
    const Working w = workHardMultiplication("999", "999");
    EXPECT_EQ(joined(w, {"htop1", "htop2", "htop3", "htop4", "htop5", "htop6"}), "888888");
    // Three rows are added, so a carry can be 2: in 999 X 999 the hundreds make 9 + 9 + 1 and the
    // carried 1, which is 20.
    EXPECT_EQ(joined(w, {"ht2", "ht3", "ht4", "ht5"}), "1221");
    const Working v = workHardMultiplication("123", "456");
    EXPECT_EQ(joined(v, {"ht3", "ht4"}), "11");
}

TEST(HardMultiplication, RowOfTheSolutionList) {
    const SolutionRow r = hardMultiplicationRow(workHardMultiplication("123", "456"));
    ASSERT_EQ(r.size(), 42);
    // Each pair of carries has the one from the tens first. In 123 X 4, 3 X 4 = 12 carries 1 but 2
    // X 4 + 1 = 9 carries nothing, so the last pair is empty, then 1.
    EXPECT_EQ(r.mid(0, 8), (QStringList{"123", "456", "1", "1", "1", "1", "", "1"}));
    EXPECT_EQ(r.mid(8, 6).join(""), "123456");
    EXPECT_EQ(r.mid(14, 4), (QStringList{"", "1", "1", ""}));
    EXPECT_EQ(r.mid(18, 6).join(""), "000738");
    EXPECT_EQ(r.mid(24, 6).join(""), "006150");
    EXPECT_EQ(r.mid(30, 6).join(""), "049200");
    EXPECT_EQ(r.mid(36, 6).join(""), "056088");
}

TEST(Multiplication, EveryProductIsRight) {
    // The written working must always add up to the true product.
    for (int a = 0; a <= 99; ++a)
        for (int b = 0; b <= 9; ++b) {
            const Working w = workEasyMultiplication(QString::number(a).rightJustified(2, '0'), QString::number(b));
            // Compared as numbers, so a leading zero does not matter here. The two larger sizes
            // are compared as padded text, which checks their zeros as well.
            ASSERT_EQ((w.text("ea3") + w.text("ea2")).toInt(), a * b) << a << " x " << b;
        }
    for (int a = 0; a <= 99; ++a)
        for (int b = 0; b <= 99; ++b) {
            const Working w = workMediumMultiplication(QString::number(a).rightJustified(2, '0'),
                                                       QString::number(b).rightJustified(2, '0'));
            ASSERT_EQ(joined(w, {"mbottom4", "mbottom3", "mbottom2", "mbottom1"}),
                      QString::number(a * b).rightJustified(4, '0'));
        }
    // This size is sampled, not run in full. Steps of 7 and 11 share no factor with 10, so the
    // last digits of both numbers still pass through all ten values.
    for (int a = 0; a <= 999; a += 7)
        for (int b = 0; b <= 999; b += 11) {
            const Working w = workHardMultiplication(QString::number(a).rightJustified(3, '0'),
                                                     QString::number(b).rightJustified(3, '0'));
            ASSERT_EQ(joined(w, {"ha6", "ha5", "ha4", "ha3", "ha2", "ha1"}),
                      QString::number(a * b).rightJustified(6, '0'));
        }
}
