// The three ways the reading screens put numbers into words, and the draws.
#include "facilities/readnumbers/decimalwords.h"
#include "facilities/readnumbers/numberreading.h"
#include "shell/modulestate.h"
#include "tests/readnumbers/spoken.h"

#include <gtest/gtest.h>

using namespace sb;
using namespace sb::readnumbers;

// The number is read in groups of three digits with no "And": 40705 splits into 40 and 705. A
// group of zeros must vanish along with its group word, so 800000090 goes from "Million" straight
// to "Ninety".
TEST(ReadNumberWords, SpellNumberByGroupsOfThree) {
    const struct {
        const char* number;
        const char* words;
    } cases[] = {
        {"345", "Three Hundred Forty Five"},
        {"100", "One Hundred"},
        {"1000", "One Thousand"},
        {"20000", "Twenty Thousand"},
        {"40705", "Forty Thousand Seven Hundred Five"},
        {"1000001", "One Million One"},
        {"230000", "Two Hundred Thirty Thousand"},
        {"800000090", "Eight Hundred Million Ninety"},
        {"100000000000", "One Hundred Billion"},
        {"123456789012", "One Hundred Twenty Three Billion Four Hundred Fifty Six Million Seven Hundred Eighty "
                         "Nine Thousand Twelve"},
        {"999999999999", "Nine Hundred Ninety Nine Billion Nine Hundred Ninety Nine Million Nine Hundred Ninety "
                         "Nine Thousand Nine Hundred Ninety Nine"},
        {"110", "One Hundred Ten"},
    };
    for (const auto& c : cases) {
        if (QString(c.number).size() > 15) continue;
        EXPECT_EQ(SpellNumber(QString(c.number)), c.words) << c.number;
    }
    // The integer overload gets a value above 32 bits, so a narrowing on the way would change the
    // words.
    EXPECT_EQ(SpellNumber(std::int64_t(9876543210)), "Nine Billion Eight Hundred Seventy Six Million Five Hundred "
                                                     "Forty Three Thousand Two Hundred Ten");
    // Fifteen digits fill five groups, the highest being the trillions, and the group word must
    // appear exactly once.
    EXPECT_EQ(SpellNumber(QString("999999999999999")).count("Trillion"), 1);
    // More digits than any group word: still no crash, and the top group is read.
    EXPECT_TRUE(SpellNumber(QString("1234567890123456789")).endsWith("Seven Hundred Eighty Nine"));
}

// These helpers return bare words without outer blanks. Leading zeros are silent, fewer than three
// digits are accepted, and both an all-zero group and a character that is no digit give an empty
// string rather than "Zero".
TEST(ReadNumberWords, GroupReaders) {
    EXPECT_EQ(GetHundreds("905"), "Nine Hundred Five");
    EXPECT_EQ(GetHundreds("910"), "Nine Hundred Ten");
    EXPECT_EQ(GetHundreds("900"), "Nine Hundred");
    EXPECT_EQ(GetHundreds("045"), "Forty Five");
    EXPECT_EQ(GetHundreds("7"), "Seven");
    EXPECT_EQ(GetHundreds("000"), "");
    EXPECT_EQ(GetTens("20"), "Twenty");
    EXPECT_EQ(GetTens("05"), "Five");
    EXPECT_EQ(GetTens("15"), "Fifteen");
    EXPECT_EQ(GetTens("19"), "Nineteen");
    EXPECT_EQ(GetDigit("x"), "");
}

TEST(ReadNumberWords, PlaceColumnsAndTheMakePartsReading) {
    // Columns are indexed from the right, so index 0 holds the units and the first of twelve
    // digits sits at index 11. Each column is worded on its own: the final 15 stays "Ten" and
    // "Five" here and is not yet "Fifteen".
    const PlaceColumns row = placeColumns("110000000015");
    EXPECT_EQ(row.word[11], "One Hundred"); // lt1
    EXPECT_EQ(row.word[10], "Ten");         // lt2
    for (int p = 2; p <= 9; ++p) EXPECT_EQ(row.word[std::size_t(p)], "") << p;
    EXPECT_EQ(row.word[1], "Ten");  // lt11
    EXPECT_EQ(row.word[0], "Five"); // lt12

    const PlaceColumns big = placeColumns("9876543210"); // above 2147483647
    EXPECT_EQ(big.digit[9], "9");
    EXPECT_EQ(big.word[9], "Nine");
    EXPECT_EQ(big.word[8], "Eight Hundred");
    // A ten-digit number ends at index 9, so the columns above it stay empty.
    EXPECT_EQ(big.word[10], "");

    const PlaceColumns c = placeColumns("40705");
    EXPECT_EQ(c.digit[4], "4");
    EXPECT_EQ(c.word[4], "Forty");
    // An inner zero keeps its digit "0" but has no word. A place beyond the number, such as index
    // 5 here, has an empty digit as well, which tells the two apart.
    EXPECT_EQ(c.digit[3], "0");
    EXPECT_EQ(c.word[3], "");
    EXPECT_EQ(c.word[2], "Seven Hundred");
    EXPECT_EQ(c.digit[5], "");

    const struct {
        const char* number;
        const char* reading;
    } cases[] = {
        {"745", "Seven Hundred Forty Five"},
        {"11000", "Eleven Thousand"},
        {"120015", "One Hundred Twenty Thousand Fifteen"},
        {"20000", "Twenty Thousand"},
        {"3011000000", "Three Billion Eleven Million"},
        {"110000000010", "One Hundred Ten Billion Ten"},
        {"1000000", "One Million"},
        {"100000", "One Hundred Thousand"},
        {"10100", "Ten Thousand One Hundred"},
        {"10005", "Ten Thousand Five"},
        {"919", "Nine Hundred Nineteen"},
        {"111111111111", "One Hundred Eleven Billion One Hundred Eleven Million One Hundred Eleven Thousand One "
                         "Hundred Eleven"},
    };
    // partsReading has to merge what the columns keep apart: 11000 has "Ten" and "One" in its
    // thousands, yet reads "Eleven Thousand". Empty columns must leave neither extra blanks nor a
    // group word, as in 3011000000, where the thousands are missing.
    for (const auto& k : cases) EXPECT_EQ(partsReading(placeColumns(k.number)), k.reading) << k.number;
}

TEST(ReadNumberWords, IndianWordsOfTheDecimalScreen) {
    // "And" appears before the last two digits only when there are no paise: 123.00 has it, while
    // 123.45 drops it and uses "AND Paise" instead. With a zero whole part the form changes again,
    // to "Paise: Fifty".
    const struct {
        const char* input;
        const char* words;
    } cases[] = {
        {"7.00", "Seven"},
        {"19.00", "Nineteen"},
        {"45.00", "Forty Five"},
        {"100.00", "One Hundred"},
        {"105.00", "One Hundred And Five"},
        {"123.00", "One Hundred And Twenty Three"},
        {"1000.00", "One Thousand"},
        {"100005.00", "One Lakh And Five"},
        {"12345678.00", "One Crore Twenty Three Lakh Forty Five Thousand Six Hundred And Seventy Eight"},
        {"123.45", "One Hundred Twenty Three AND Paise Forty Five"},
        {"0.50", "Paise: Fifty"},
        {"10.00", "Ten"},
        {".", ""},
        {"", ""},
        {"1234567890.00", ""}, // beyond the crores: nothing rather than wrong words
    };
    for (const auto& c : cases) {
        // Input and result travel through the shared module state, so the input must be set before
        // the call and the result read before the next round. The "." case follows "10.00", so a
        // result left over from "Ten" would show up as a failure.
        M().wordsinput = QString(c.input);
        NumberToWordsIndian();
        EXPECT_EQ(M().wordsresult, c.words) << c.input;
    }
}

// Known readings, as a teacher reads them aloud. The screens and sheets of
// big numbers read by thousands and millions, the decimal ones by lakhs and
// crores; after the point each digit is read on its own.
TEST(ReadNumberWords, KnownReadings) {
    // The same number is held against both systems. They part at 1005, where only the decimal one
    // says "And", and at 100000, which is "One Hundred Thousand" in one and "One Lakh" in the
    // other.
    const struct {
        const char* number;
        const char* bigNumberWords;
        const char* decimalWords;
    } cases[] = {
        {"0", "Zero", "Zero"},
        {"7", "Seven", "Seven"},
        {"10", "Ten", "Ten"},
        {"19", "Nineteen", "Nineteen"},
        {"40", "Forty", "Forty"},
        {"100", "One Hundred", "One Hundred"},
        {"1000", "One Thousand", "One Thousand"},
        {"1005", "One Thousand Five", "One Thousand And Five"},
        {"100000", "One Hundred Thousand", "One Lakh"},
        {"10000000", "Ten Million", "One Crore"},
        {"777777777777",
         "Seven Hundred Seventy Seven Billion Seven Hundred Seventy Seven Million Seven Hundred Seventy Seven "
         "Thousand Seven Hundred Seventy Seven",
         ""}, // past the crores
    };
    for (const auto& c : cases) {
        // The trace adds the number to a failure of either check below, since neither prints it
        // itself.
        SCOPED_TRACE(c.number);
        EXPECT_EQ(SpellNumber(QString(c.number)), c.bigNumberWords);
        EXPECT_EQ(decimalWords(c.number), c.decimalWords);
    }
    // Zeros after the point are spoken, trailing ones too: 54.10 ends in "One Zero" and 100.05 in
    // "Zero Five". "And" belongs to the whole part alone, so 100.05 has none. A stray letter in
    // the whole part empties the entire reading.
    const struct {
        const char* number;
        const char* words;
    } decimals[] = {
        {"54.10", "Fifty Four Point One Zero"},
        {"766.70", "Seven Hundred And Sixty Six Point Seven Zero"},
        {"262.60", "Two Hundred And Sixty Two Point Six Zero"},
        {"620.19", "Six Hundred And Twenty Point One Nine"},
        {"100.05", "One Hundred Point Zero Five"},
        {"45.37", "Forty Five Point Three Seven"},
        {"1000.99", "One Thousand Point Nine Nine"},
        {"0.5", "Zero Point Five"},
        {"12345678.09", "One Crore Twenty Three Lakh Forty Five Thousand Six Hundred And Seventy Eight Point Zero "
                        "Nine"},
        {"4x.10", ""},
    };
    for (const auto& c : decimals) EXPECT_EQ(decimalWords(c.number), c.words) << c.number;
}

TEST(ReadNumberWords, EveryDrawnNumberReadsAsATeacherSaysIt) {
    Draws draws(77);
    for (int n = 3; n <= 12; ++n)
        for (int i = 0; i < 150; ++i) {
            // The third argument runs through 0 to 59, so the 150 rounds for each length use every
            // value at least twice.
            const QString x = drawBigNumber(draws, n, i % 60);
            // Twelve digits are the most that spoken::big can read with its four groups, which is
            // why n stops at 12.
            const QString truth = spoken::big(x.toLongLong());
            ASSERT_EQ(SpellNumber(x), truth) << x.toStdString();
            ASSERT_EQ(partsReading(placeColumns(x)), truth) << x.toStdString();
            // Both routines were just found equal to truth, so checking the blanks once covers all
            // three strings.
            ASSERT_TRUE(spoken::oneBlankBetweenWords(truth));
        }
    for (int i = 0; i < 600; ++i) {
        // A braced list is evaluated from left to right, so the three draws take from the shared
        // source in a fixed order.
        const DecimalNumber drawn[3] = {openingDecimal(draws), drawDecimal(draws, false), drawDecimal(draws, true)};
        for (const DecimalNumber& d : drawn) {
            const QString t = d.text();
            const int point = int(t.indexOf('.'));
            ASSERT_EQ(t.left(point).toInt(), d.wholepart);
            // The whole part comes from the field but the digits after the point come from the
            // text, so that zeros there are kept: 45.70 yields "Seven Zero". The check above ties
            // the text's whole part to the field, so both halves describe one number.
            const QString truth = spoken::indian(d.wholepart) + " Point " + spoken::digits(t.mid(point + 1));
            ASSERT_EQ(decimalReading(d), truth) << t.toStdString();
            ASSERT_TRUE(spoken::oneBlankBetweenWords(decimalReading(d))) << t.toStdString();
        }
    }
}

TEST(ReadNumberWords, DrawsStayInTheirRanges) {
    Draws draws(16);
    for (int n = 3; n <= 12; ++n)
        for (int i = 0; i < 200; ++i) {
            const QString x = drawBigNumber(draws, n, i % 60);
            ASSERT_EQ(x.size(), n) << x.toStdString();
            // Length alone would accept a padded number; a first digit other than zero makes it a
            // true n-digit one.
            ASSERT_NE(x[0], '0');
        }
    // The largest try of twelve digits is thirteen digits long; what is kept never is.
    EXPECT_EQ(bigNumberTry(12, 0.999999, 59) / 1000000000000, 1);
    // A try that has grown to thirteen digits must come back as the largest twelve-digit number,
    // not as a longer one or one with digits cut off.
    EXPECT_EQ(keptBigNumber(12, bigNumberTry(12, 0.999999, 59)), "999999999999");
    EXPECT_EQ(keptBigNumber(3, bigNumberTry(3, 0.99, 59)), "999");
    EXPECT_EQ(bigNumberTry(10, 0.5, 0), 6499999999); // beyond 32 bits, exact
    for (int i = 0; i < 3000; ++i) {
        const DecimalNumber o = openingDecimal(draws);
        EXPECT_TRUE(o.wholepart >= 1 && o.wholepart <= 99);
        // With 10 as the lower bound, the decimal part has two digits without any padding.
        EXPECT_TRUE(o.decimalpart >= 10 && o.decimalpart <= 99) << o.decimalpart;
        const DecimalNumber t = drawDecimal(draws, false), h = drawDecimal(draws, true);
        EXPECT_TRUE(t.wholepart >= 10 && t.wholepart <= 99) << t.wholepart; // two digits on TENS
        EXPECT_TRUE(h.wholepart >= 100 && h.wholepart <= 999) << h.wholepart; // three on HUNDREDS
        EXPECT_TRUE(h.decimalpart >= 10 && h.decimalpart <= 99);
    }
    // The outer parentheses are needed: braces do not shield a comma from the preprocessor, which
    // would split the macro's arguments at 45. In the next lines the call's own parentheses do
    // this.
    EXPECT_EQ((DecimalNumber{45, 70}).text(), "45.70");
    EXPECT_EQ(decimalReading({45, 37}), "Forty Five Point Three Seven");
    EXPECT_EQ(decimalReading({100, 45}), "One Hundred Point Four Five");
}
