/*
 * Checks the sb::rt functions for reading, rounding and formatting numbers, for dates and for
 * exact decimals against literal expected values. Tables of cases run in loops that stream the
 * input into the failure message, so a bad row is named and the rows after it still run. Bad input
 * shows up in the way the function in question reports it: an empty optional, an infinity, an
 * empty string, an invalid date or zero. The decimal tests build their operands through D(), which
 * itself expects the text to be readable. The clock is the one piece of state shared between
 * calls, and the test that freezes it must release it before it ends.
 */
#include "platform/runtime.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

using namespace sb::rt;

namespace sb::rt {
// Readable failures.
void PrintTo(const Decimal& d, std::ostream* os) { *os << d.toString().toStdString(); }
} // namespace sb::rt

namespace {
const double kInf = std::numeric_limits<double>::infinity();

// Unreadable text fails the test but still yields a default Decimal, so the caller carries on
// instead of dereferencing an empty optional. ASSERT_TRUE could not be used here, because it needs
// a function returning void.
Decimal D(const char* text) {
    const auto d = Decimal::fromText(QString::fromUtf8(text));
    EXPECT_TRUE(d.has_value()) << text;
    return d.value_or(Decimal());
}
} // namespace

// ---------------------------------------------------------------------------
// Reading numbers

TEST(Val, ReadsTheLeadingNumberOfTheText) {
    // Blanks, tabs and line breaks are skipped wherever they stand, so "1 2 3" reads as 123 and "-
    // 3" as -3. Reading stops at the first character that cannot continue the number, and an
    // exponent mark without digits is dropped: "1e+" gives 1. D marks an exponent as E does, so
    // "2D3" is 2000.
    struct Case { const char* text; double expected; };
    const Case cases[] = {
        {"", 0}, {".", 0}, {"abc", 0}, {"-", 0}, {"12abc", 12}, {"  -3.5e2", -350},
        {"1 2 3", 123}, {"\t4\n5", 45}, {"- 3", -3}, {"+7", 7}, {"--5", 0},
        {"1.2.3", 1.2}, {".5", 0.5}, {"5.", 5}, {"1e", 1}, {"1e+", 1}, {"2D3", 2000},
        {"2.5E-1x", 0.25}, {"1,000", 1}, {"$5", 0}, {"0x1A", 0}, {"12\r\n", 12},
        {"\xEF\xBC\x91\xEF\xBC\x92", 0},  // full-width digits are not digits
        {"0.1", 0.1}, {"1e-400", 0}, {"000123.4500", 123.45},
    };
    // The comparison is exact, so "0.1" must give the very double that the literal 0.1 gives. The
    // text is quoted in the message because several cases hold blanks.
    for (const Case& c : cases) EXPECT_EQ(Val(QString::fromUtf8(c.text)), c.expected) << '"' << c.text << '"';
    // Negative zero compares equal to zero, so EXPECT_EQ could not see a stray sign; signbit can.
    EXPECT_FALSE(std::signbit(Val("-0")));
}

TEST(Val, HostileLengthsGiveTheRightDoubleOrInfinity) {
    EXPECT_EQ(Val(QString(500, u'9')), kInf);
    EXPECT_EQ(Val("-" + QString(500, u'9')), -kInf);
    // Overflow, which Val shows as infinity, comes back from ValChecked as an empty optional.
    // Trailing text is still accepted, as the next line shows.
    EXPECT_FALSE(ValChecked(QString(500, u'9')).has_value());
    EXPECT_EQ(ValChecked("42 apples"), 42.0);
    // 300 digits still fit in a double, whose limit is about 1.8e308; length alone must not count
    // as overflow. Leading zeros add nothing to the size either, as the next case checks.
    EXPECT_EQ(Val("1" + QString(299, u'0')), 1e299);
    EXPECT_EQ(Val(QString(500, u'0') + "7"), 7);
    // 401 decimal places and an exponent of 400 cancel out.
    EXPECT_EQ(Val("0." + QString(400, u'0') + "5e400"), 0.5);
    // The exponent itself is too long for a 64-bit integer, so it has to saturate rather than wrap
    // round: upwards to infinity here, downwards to zero in the next line.
    EXPECT_EQ(Val("1e99999999999999999999"), kInf);
    EXPECT_EQ(Val("1e-99999999999999999999"), 0);
    // 2^53 + 1 lies exactly between two doubles; a digit far beyond the kept
    // precision must still tip it upwards.
    EXPECT_EQ(Val("9007199254740993"), 9007199254740992.0);
    // Neighbouring doubles are 2 apart here. The exact tie above goes to the even neighbour,
    // ...992, while the smallest excess over the tie must give ...994.
    EXPECT_EQ(Val("9007199254740993." + QString(900, u'0') + "1"), 9007199254740994.0);
    const double big = Val(QString(200000, u'7'));  // a pasted page of digits
    EXPECT_EQ(big, kInf);
}

// Stricter than Val: blanks may stand only at the ends and nothing may be left over, so "1 2" and
// "12abc", which Val reads as 12, are refused.
TEST(Numeric, WholeTextMustBeOneNumber) {
    for (const char* yes : {"12", " 12 ", "\t-3.5", "+.5", "1.", "1e5", "1E-5", "2d3", "007"})
        EXPECT_TRUE(isNumeric(yes)) << yes;
    for (const char* no : {"", " ", ".", "-", "+", "1e", "1e+", "12abc", "1 2", "1.2.3", "e5", "1,000", "0x10", "- 1"})
        EXPECT_FALSE(isNumeric(no)) << no;
    // Comparing an optional with a plain value also checks that it is filled, since an empty one
    // equals no value.
    EXPECT_EQ(CDbl(" 2.5 "), 2.5);
    EXPECT_FALSE(CDbl("1e400").has_value());
    EXPECT_FALSE(CDbl("2.5x").has_value());
}

TEST(WholeNumbers, HalvesGoToEvenAndOverflowIsReported) {
    // The range is tested after rounding. 32767.4 becomes 32767 and fits, 32767.5 becomes 32768
    // and does not, while -32768.5 goes to the even -32768 and fits.
    struct Case { double x; std::optional<std::int16_t> expected; };
    const Case cases[] = {
        {2.5, 2}, {3.5, 4}, {-2.5, -2}, {-3.5, -4}, {0.5, 0}, {1.5, 2}, {2.4999999, 2}, {-0.4, 0},
        {32767.4, 32767}, {32767.5, std::nullopt}, {-32768.5, -32768}, {-32769, std::nullopt},
        {std::nan(""), std::nullopt}, {kInf, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(CInt(c.x), c.expected) << c.x;
    EXPECT_EQ(CLng(2147483646.5), 2147483646);
    // The tie goes to the even 2147483648, one past the largest 32-bit value. On the negative side
    // the even neighbour is the minimum itself, so the next case succeeds.
    EXPECT_FALSE(CLng(2147483647.5).has_value());
    EXPECT_EQ(CLng(-2147483648.5), std::numeric_limits<std::int32_t>::min());
    EXPECT_FALSE(CLng(1e10).has_value());
    // Text is first read as one whole number and then rounded, so it can fail in two ways: "12abc"
    // is no number, and "1e10" is one that does not fit.
    EXPECT_EQ(CInt(QStringLiteral("2.5")), 2);
    EXPECT_EQ(CInt(QStringLiteral(" 12 ")), 12);
    EXPECT_FALSE(CInt(QStringLiteral("12abc")).has_value());
    EXPECT_FALSE(CInt(QString()).has_value());
    EXPECT_FALSE(CInt(QStringLiteral("1e10")).has_value());
    EXPECT_EQ(CLng(QStringLiteral("100000.5")), 100000);
}

// ---------------------------------------------------------------------------
// Rounding and formatting

TEST(Rounding, WorksOnTheNumberAsWrittenNotItsBinaryNeighbour) {
    // Ties are judged on the decimal digits, not on the stored binary value. 2.675 is stored
    // slightly below the tie yet gives 2.68, and 1.15 * 3, which comes out slightly below 3.45, is
    // still treated as 3.45: 3.4 to even, 3.5 away from zero.
    struct Case { double x; int digits; double even, away; };
    const Case cases[] = {
        {2.675, 2, 2.68, 2.68}, {2.665, 2, 2.66, 2.67}, {2.5, 0, 2, 3}, {-2.5, 0, -2, -3},
        {1.005, 2, 1.0, 1.01}, {0.125, 2, 0.12, 0.13}, {1.15 * 3, 1, 3.4, 3.5},
        {1234.5678, 2, 1234.57, 1234.57}, {-0.004, 2, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(roundHalfEven(c.x, c.digits), c.even) << c.x;
        EXPECT_EQ(roundHalfAway(c.x, c.digits), c.away) << c.x;
    }
    EXPECT_EQ(roundHalfEven(kInf, 2), kInf);
}

TEST(Format, PatternsRoundHalvesAwayAndHashesDropZeros) {
    // A 0 in the pattern forces a digit and a # drops it when it is not needed, but the point
    // stays: 3 in "#####.#" gives "3." and 0 in "#.##" gives ".". A minus goes before literal text
    // ("-$ 2.50") and vanishes when the value rounds to zero. Format names match in any case, and
    // an empty pattern gives the general form.
    struct Case { double x; const char* pattern; const char* expected; };
    const Case cases[] = {
        {3, "0", "3"}, {2.5, "0", "3"}, {-2.5, "0", "-3"}, {7, "00", "07"}, {123, "00", "123"},
        {-7, "00", "-07"}, {5, "000", "005"}, {2.45, "0.0", "2.5"}, {2.675, "0.00", "2.68"},
        {1.005, "0.00", "1.01"}, {0, "0.00", "0.00"}, {-0.004, "0.00", "0.00"}, {250, "0.00", "250.00"},
        {3, "#####.#", "3."}, {3.25, "#####.#", "3.3"}, {123456.78, "#####.#", "123456.8"},
        {0.5, "#.##", ".5"}, {0, "#.##", "."}, {1.5, "#.##", "1.5"}, {1.256, "#.##", "1.26"},
        {1234567, "#,##0", "1,234,567"}, {0, "#,##0", "0"}, {999.5, "#,##0", "1,000"},
        {1234.5, "#,##0.00", "1,234.50"}, {-1234.5, "#,##0.00", "-1,234.50"},
        {1234.5, "Fixed", "1234.50"}, {1234.5, "Standard", "1,234.50"}, {0.125, "Percent", "12.50%"},
        {0.00015, "percent", "0.02%"}, {1.0 / 3, "General Number", "0.333333333333333"},
        {1e15, "General Number", "1E+15"}, {123456789012345, "General Number", "123456789012345"},
        {0.1 + 0.2, "General Number", "0.3"}, {2.5, "$ 0.00", "$ 2.50"}, {-2.5, "$ 0.00", "-$ 2.50"},
        {1e20, "0", "100000000000000000000"}, {12.5, "0.0\" kg\"", "12.5 kg"}, {4.8, "", "4.8"},
    };
    for (const Case& c : cases) EXPECT_EQ(Format(c.x, c.pattern), QString::fromUtf8(c.expected)) << c.x << " " << c.pattern;
    // Infinity and NaN give empty text instead of a word such as "inf".
    EXPECT_EQ(Format(kInf, "0.00"), QString());
    EXPECT_EQ(Format(std::nan(""), "0"), QString());
}

TEST(Format, FixedDecimalsWithGrouping) {
    EXPECT_EQ(FormatNumber(456.0 / 23, 2), "19.83");
    EXPECT_EQ(FormatNumber(460.0 / 20, 2), "23.00");
    EXPECT_EQ(FormatNumber(1234, 2), "1,234.00");
    // Halves go away from zero here too; rounding to even would show "0".
    EXPECT_EQ(FormatNumber(0.5, 0), "1");
    EXPECT_EQ(FormatNumber(0.25, 2), "0.25");
    EXPECT_EQ(FormatNumber(1234.5, 1, false), "1234.5");
}

TEST(Format, MoneyHasTwoDecimals) {
    const std::pair<const char*, const char*> cases[] = {
        {"1.1", "1.10"}, {"50.6", "50.60"}, {"10.4", "10.40"}, {"1040", "1040.00"}, {"0", "0.00"},
        {"0.55", "0.55"}, {"2.675", "2.68"}, {"0.005", "0.01"}, {"0.0049", "0.00"}, {"1800060", "1800060.00"}};
    // The optional is dereferenced unchecked, so an amount added to this table must be text that
    // fromText accepts. The results carry no thousands separators.
    for (const auto& [amount, shown] : cases) EXPECT_EQ(MoneyText(*Decimal::fromText(amount)), shown) << amount;
}

TEST(Format, GeneralFormAndStr) {
    // Str differs from CStr in two ways: a blank takes the place of the plus sign, and the zero
    // before the point is dropped, so 0.6 gives " .6". Both keep at most 15 significant digits,
    // which turns 3 * 1.6 into 4.8, and both switch to an exponent from 1e15 upwards and for
    // 0.00001.
    struct Case { double x; const char* cstr; const char* str; };
    const Case cases[] = {
        {2, "2", " 2"}, {2.5, "2.5", " 2.5"}, {0.6, "0.6", " .6"}, {-0.5, "-0.5", "-.5"},
        {6.93, "6.93", " 6.93"}, {-100, "-100", "-100"}, {0, "0", " 0"}, {-0.0, "0", " 0"},
        {3 * 1.6, "4.8", " 4.8"}, {3 * 2.2, "6.6", " 6.6"}, {460.0 / 70, "6.57142857142857", " 6.57142857142857"},
        {0.0001, "0.0001", " .0001"}, {0.00001, "1E-05", " 1E-05"}, {1.5e-7, "1.5E-07", " 1.5E-07"},
        {1e15, "1E+15", " 1E+15"}, {999999999999999, "999999999999999", " 999999999999999"},
        {123456789012345678.0, "1.23456789012346E+17", " 1.23456789012346E+17"}, {-1e300, "-1E+300", "-1E+300"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CStr(c.x), QString::fromUtf8(c.cstr)) << c.x;
        EXPECT_EQ(Str(c.x), QString::fromUtf8(c.str)) << c.x;
    }
    EXPECT_EQ(CStr(std::int64_t(-42)), "-42");
    EXPECT_EQ(CStr(kInf), QString());
}

// ---------------------------------------------------------------------------
// Dates and times

namespace {
QDateTime at(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) { return QDateTime(QDate(y, mo, d), QTime(h, mi, s)); }
} // namespace

TEST(Dates, ClockCanBeFrozenForTests) {
    setClockForTests(at(2024, 3, 5, 14, 7, 9));
    EXPECT_EQ(Now(), at(2024, 3, 5, 14, 7, 9));
    EXPECT_EQ(Today(), QDate(2024, 3, 5));
    EXPECT_EQ(Time(), QTime(14, 7, 9));
    // An invalid date-time releases the clock. Without this call, later tests in the same process
    // would go on seeing the frozen time.
    setClockForTests(QDateTime());
    // The two clocks are read one after the other and Now() drops milliseconds, so a small
    // difference is normal.
    EXPECT_LE(std::abs(Now().secsTo(QDateTime::currentDateTime())), 2);
    EXPECT_EQ(Now().time().msec(), 0);
}

TEST(Dates, DateAddClampsMonthsAndCrossesMidnight) {
    // Month, quarter and year steps keep the day where they can and otherwise fall back to the
    // month's last day: 30 November plus one quarter is 28 February 2025. Minutes are "n", because
    // "m" means months.
    struct Case { const char* interval; int n; QDateTime from, expected; };
    const Case cases[] = {
        {"m", 1, at(2024, 1, 31), at(2024, 2, 29)},
        {"m", 1, at(2023, 1, 31), at(2023, 2, 28)},
        {"m", -1, at(2024, 3, 31), at(2024, 2, 29)},
        {"m", -1, at(2024, 1, 15), at(2023, 12, 15)},
        {"M", 13, at(2024, 1, 15, 9, 30), at(2025, 2, 15, 9, 30)},
        {"yyyy", 1, at(2024, 2, 29), at(2025, 2, 28)},
        {"q", 1, at(2024, 11, 30), at(2025, 2, 28)},
        {"d", 1, at(2023, 12, 31), at(2024, 1, 1)},
        {"d", 1, at(2024, 2, 28), at(2024, 2, 29)},
        {"d", -1, at(2024, 3, 1), at(2024, 2, 29)},
        {"ww", 2, at(2024, 1, 1), at(2024, 1, 15)},
        {"h", 2, at(2024, 1, 1, 23, 30), at(2024, 1, 2, 1, 30)},
        {"h", -2, at(2024, 1, 1, 0, 30), at(2023, 12, 31, 22, 30)},
        {"h", 48, at(2024, 2, 28, 12), at(2024, 3, 1, 12)},
        {"n", 90, at(2024, 1, 1, 23, 0), at(2024, 1, 2, 0, 30)},
        {"s", -1, at(2024, 1, 1), at(2023, 12, 31, 23, 59, 59)},
    };
    for (const Case& c : cases) EXPECT_EQ(DateAdd(c.interval, c.n, c.from), c.expected) << c.interval << " " << c.n;
    // An unknown interval gives an invalid result rather than the unchanged start date.
    EXPECT_FALSE(DateAdd("x", 1, at(2024, 1, 1)).isValid());
    EXPECT_FALSE(DateAdd("d", 1, QDateTime()).isValid());
    EXPECT_EQ(DateAdd("m", 1, QDate(2024, 1, 31)), QDate(2024, 2, 29));
    // "11:30 PM plus 2 hours is 01:30 AM"
    EXPECT_EQ(FormatDate(DateAdd("h", 2, at(2024, 5, 1, 23, 30)), "hh:mm AM/PM"), "01:30 AM");
}

// Boundaries crossed are counted, not time elapsed: 23:00 to 01:00 is two hours but one day. For
// months only year and month matter, so 31 March 2024 to 1 March 2023 is -12.
TEST(Dates, DateDiffCountsBoundaries) {
    EXPECT_EQ(DateDiff("d", at(2024, 1, 1, 23), at(2024, 1, 2, 1)), 1);
    EXPECT_EQ(DateDiff("d", at(2024, 1, 2, 1), at(2024, 1, 1, 23)), -1);
    EXPECT_EQ(DateDiff("d", at(2024, 1, 1), at(2025, 1, 1)), 366);
    EXPECT_EQ(DateDiff("m", at(2023, 12, 31), at(2024, 1, 1)), 1);
    EXPECT_EQ(DateDiff("m", at(2024, 3, 31), at(2023, 3, 1)), -12);
    EXPECT_EQ(DateDiff("yyyy", at(2023, 12, 31), at(2024, 1, 1)), 1);
    EXPECT_EQ(DateDiff("h", at(2024, 1, 1, 10, 59), at(2024, 1, 1, 11, 1)), 1);
    EXPECT_EQ(DateDiff("h", at(2024, 1, 1, 23, 30), at(2024, 1, 2, 0, 10)), 1);
    EXPECT_EQ(DateDiff("n", at(2024, 1, 1, 10, 0, 59), at(2024, 1, 1, 10, 1, 0)), 1);
    EXPECT_EQ(DateDiff("n", at(2024, 1, 1, 10, 1, 0), at(2024, 1, 1, 10, 0, 59)), -1);
    EXPECT_EQ(DateDiff("ww", at(2024, 1, 6), at(2024, 1, 7)), 1);  // Saturday to Sunday
    // Zero for an unknown interval looks the same as no boundary crossed, so a caller cannot tell
    // the two apart.
    EXPECT_EQ(DateDiff("x", at(2024, 1, 1), at(2024, 2, 1)), 0);
}

TEST(Dates, EnglishNamesAndSundayFirstWeekdays) {
    EXPECT_EQ(Weekday(QDate(2024, 1, 7)), 1);   // a Sunday
    EXPECT_EQ(Weekday(QDate(2024, 1, 13)), 7);  // a Saturday
    // Valid days run from 1 to 7, which leaves 0 free to mean an invalid date.
    EXPECT_EQ(Weekday(QDate()), 0);
    const char* days[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    for (int i = 1; i <= 7; ++i) {
        EXPECT_EQ(WeekdayName(i), days[i - 1]);
        EXPECT_EQ(WeekdayName(i, true), QString(days[i - 1]).left(3));
    }
    EXPECT_EQ(MonthName(1), "January");
    EXPECT_EQ(MonthName(9, true), "Sep");
    EXPECT_EQ(MonthName(12), "December");
    for (int bad : {0, 8, -1}) EXPECT_EQ(WeekdayName(bad), QString());
    for (int bad : {0, 13}) EXPECT_EQ(MonthName(bad), QString());
}

TEST(Dates, FormatDatePatterns) {
    const QDateTime t = at(2024, 3, 5, 14, 7, 9);  // a Tuesday afternoon
    // "mm" means minutes after an hour part and months elsewhere. An AM/PM marker switches to the
    // 12-hour clock and its own spelling decides the output: "am/pm" gives "pm", "a/p" gives "p".
    // Quoted text and a character after a backslash are copied as they are.
    struct Case { const char* pattern; const char* expected; };
    const Case cases[] = {
        {"dd/mm/yyyy", "05/03/2024"}, {"DD/MM/yyyy", "05/03/2024"}, {"mm/dd/yyyy", "03/05/2024"},
        {"d/m/yy", "5/3/24"}, {"mmmm", "March"}, {"mmm", "Mar"}, {"dddd", "Tuesday"}, {"ddd", "Tue"},
        {"yyyy", "2024"}, {"hh:mm", "14:07"}, {"hh:mm:ss", "14:07:09"}, {"h:m:s", "14:7:9"},
        {"h:mm AM/PM", "2:07 PM"}, {"hh:mm AMPM", "02:07 PM"}, {"hh:mm am/pm", "02:07 pm"},
        {"h:mm a/p", "2:07 p"}, {"mmmm - yyyy", "March - 2024"}, {"\"Day\" d", "Day 5"}, {"\\d d", "d 5"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatDate(t, c.pattern), QString::fromUtf8(c.expected)) << c.pattern;
    EXPECT_EQ(FormatDate(QTime(0, 5), "hh:mm AM/PM"), "12:05 AM");
    EXPECT_EQ(FormatDate(QTime(12, 0), "hh:mm AM/PM"), "12:00 PM");
    EXPECT_EQ(FormatDate(QTime(11, 59), "hh:mm AM/PM"), "11:59 AM");
    EXPECT_EQ(FormatDate(QDate(2024, 12, 31), "dd/mm/yyyy"), "31/12/2024");
    // Named formats follow the system locale, so the expected text is computed; a literal would
    // pass only on machines with matching settings.
    EXPECT_EQ(FormatDate(t, "Short Date"), QLocale::system().toString(QDate(2024, 3, 5), QLocale::ShortFormat));
    EXPECT_EQ(FormatDate(t, "long date"), QLocale::system().toString(QDate(2024, 3, 5), QLocale::LongFormat));
}

TEST(Dates, ReadingBackDatesAndTimes) {
    EXPECT_EQ(DateValue("05/03/2024"), QDate(2024, 3, 5));
    EXPECT_EQ(DateValue(" 5/3/2024 "), QDate(2024, 3, 5));
    EXPECT_EQ(DateValue("29/02/2024"), QDate(2024, 2, 29));
    // The day comes first and the parts are never swapped to make a date fit: "05/13/2024" would
    // need month 13 and is refused. Two-digit years are refused as well.
    for (const char* bad : {"31/04/2024", "29/02/2023", "2024-03-05", "05/13/2024", "5/3/24", "", "abc"})
        EXPECT_FALSE(DateValue(bad).has_value()) << bad;
    EXPECT_EQ(TimeValue("01:30 AM"), QTime(1, 30));
    EXPECT_EQ(TimeValue("12:05 AM"), QTime(0, 5));
    EXPECT_EQ(TimeValue("12:00 PM"), QTime(12, 0));
    EXPECT_EQ(TimeValue("11:30pm"), QTime(23, 30));
    EXPECT_EQ(TimeValue("14:07:09"), QTime(14, 7, 9));
    // With AM or PM the hour must lie between 1 and 12, and minutes need two digits.
    for (const char* bad : {"13:00 PM", "0:30 AM", "25:00", "1:5", "12:60", "", "noon"})
        EXPECT_FALSE(TimeValue(bad).has_value()) << bad;
    // What the time screen writes reads back to the same time.
    const QTime t(23, 30);
    EXPECT_EQ(TimeValue(FormatDate(t, "hh:mm AM/PM")), t);
}

// ---------------------------------------------------------------------------
// Decimal

TEST(Decimal, EqualValuesCompareEqualWhateverTheirSpelling) {
    const std::pair<const char*, const char*> same[] = {
        {"12.50", "12.5"}, {"-0", "0"}, {".5", "0.5"}, {"007", "7"}, {"+3", "3"}, {" 1.0 ", "1"},
        {"0.000", "0"}, {"-0.00", "0"}, {"100", "100.000"},
    };
    for (const auto& [a, b] : same) {
        // Value and text are both compared, so spellings must end in one common form, without
        // surplus zeros or a negative zero.
        EXPECT_EQ(D(a), D(b)) << a << " " << b;
        EXPECT_EQ(D(a).toString(), D(b).toString());
    }
    EXPECT_NE(D("1.5"), D("1.50001"));
    EXPECT_NE(D("-1"), D("1"));
    // Unlike isNumeric, fromText takes no exponent: "1e5" is refused.
    for (const char* bad : {"", " ", ".", "-", "1e5", "1,5", "abc", "1.2.3", "- 1", "1 2"})
        EXPECT_FALSE(Decimal::fromText(bad).has_value()) << bad;
}

TEST(Decimal, OrderingAcrossSignsAndPlaces) {
    // The list must stay in ascending order without equal values, because it serves as the
    // expected result of the sort.
    const std::vector<const char*> ordered = {"-100", "-2", "-1.5", "-0.5", "0", "0.05", "0.09", "0.1",
                                              "0.5", "1", "10", "10.01", "99.999", "100"};
    std::vector<Decimal> values;
    for (const char* t : ordered) values.push_back(D(t));
    std::vector<Decimal> shuffled = values;
    // The fixed seed gives the same shuffle on each run with a given standard library, so a
    // failure can be repeated.
    std::mt19937 gen(7);
    std::shuffle(shuffled.begin(), shuffled.end(), gen);
    std::sort(shuffled.begin(), shuffled.end());
    for (std::size_t i = 0; i < values.size(); ++i) EXPECT_EQ(shuffled[i], values[i]) << ordered[i];
    EXPECT_LT(D("-0.1"), D("0"));
    // The places must be aligned before digits are compared; otherwise the 1 of 0.1 would rank
    // below the 9 of 0.09.
    EXPECT_GT(D("0.1"), D("0.09"));
}

TEST(Decimal, ArithmeticIsExact) {
    EXPECT_EQ(D("0.1") + D("0.2"), D("0.3"));
    EXPECT_EQ(D("1.25") - D("3.5"), D("-2.25"));
    EXPECT_EQ((D("2.5") - D("2.5")).toString(), "0");
    EXPECT_EQ(D("-1.5") * D("-2"), D("3"));
    EXPECT_EQ(D("0.25") * D("0.4"), D("0.1"));
    EXPECT_EQ(D("-0.5") * D("0"), D("0"));
    EXPECT_EQ((D("12345678901234567890") * D("98765432109876543210")).toString(),
              "1219326311370217952237463801111263526900");
    // Adding one carries through all 500 digits and makes a new leading one; taking it away again
    // must borrow all the way back.
    const Decimal nines = D(std::string(500, '9').c_str());
    EXPECT_EQ((nines + D("1")).toString(), "1" + QString(500, u'0'));
    EXPECT_EQ(nines + D("1") - D("1"), nines);
    EXPECT_EQ(-D("4.5") + D("4.5"), D("0"));
}

TEST(Decimal, DivisionToGivenPlaces) {
    // Ties tell the modes apart: 1/8 is 0.125, giving 0.12 to even and 0.13 away from zero. -7/2
    // is -3.5 and gives -4 both ways, whereas -5/2 goes to the even -2. The places are an upper
    // limit, not padding: 10.5/0.25 at two places prints "42".
    struct Case { const char* a; const char* b; int places; RoundMode mode; const char* expected; };
    const Case cases[] = {
        {"1", "3", 5, RoundMode::Truncate, "0.33333"},
        {"2", "3", 5, RoundMode::Truncate, "0.66666"},
        {"2", "3", 5, RoundMode::HalfAwayFromZero, "0.66667"},
        {"1", "8", 2, RoundMode::HalfEven, "0.12"},
        {"1", "8", 2, RoundMode::HalfAwayFromZero, "0.13"},
        {"-7", "2", 0, RoundMode::HalfAwayFromZero, "-4"},
        {"-7", "2", 0, RoundMode::HalfEven, "-4"},
        {"-5", "2", 0, RoundMode::HalfEven, "-2"},
        {"10.5", "0.25", 2, RoundMode::Truncate, "42"},
        {"460", "70", 2, RoundMode::HalfAwayFromZero, "6.57"},
        {"0.001", "1000", 3, RoundMode::Truncate, "0"},
        {"7.35", "-0.05", 1, RoundMode::Truncate, "-147"},
    };
    for (const Case& c : cases) {
        const auto q = Decimal::divide(D(c.a), D(c.b), c.places, c.mode);
        // ASSERT rather than EXPECT, because the next line dereferences q.
        ASSERT_TRUE(q.has_value());
        EXPECT_EQ(q->toString(), c.expected) << c.a << " / " << c.b;
    }
    // A zero divisor gives an empty result, however the zero is spelled.
    EXPECT_FALSE(Decimal::divide(D("1"), D("0.00"), 2).has_value());
}

TEST(Decimal, TextAndDoubleConversions) {
    EXPECT_EQ(D("2.675").toString(2), "2.68");
    EXPECT_EQ(D("2.665").toString(2, RoundMode::HalfEven), "2.66");
    EXPECT_EQ(D("-0.004").toString(2), "0.00");
    // The tie moves away from zero and keeps its minus, while -0.004 above rounds to zero and
    // loses it.
    EXPECT_EQ(D("-0.005").toString(2), "-0.01");
    EXPECT_EQ(D("5").toString(3), "5.000");
    EXPECT_EQ(D("0.05").toString(), "0.05");
    EXPECT_EQ(D("-12.5").toString(), "-12.5");
    // Rounding up carries through both nines and adds a digit in front.
    EXPECT_EQ(D("9.99").toString(1), "10.0");
    // The sum is stored as about 0.30000000000000004; the conversion drops that binary noise
    // instead of copying it digit by digit.
    EXPECT_EQ(Decimal::fromDouble(0.1 + 0.2), D("0.3"));
    EXPECT_EQ(Decimal::fromDouble(2.675), D("2.675"));
    EXPECT_EQ(Decimal::fromDouble(-1e20)->toString(), "-100000000000000000000");
    EXPECT_FALSE(Decimal::fromDouble(kInf).has_value());
    EXPECT_FALSE(Decimal::fromDouble(std::nan("")).has_value());
    // 5e-324 is the smallest positive double; it must not collapse to zero on the way in.
    EXPECT_GT(*Decimal::fromDouble(5e-324), Decimal());
    // The magnitude of the smallest 64-bit integer does not fit in the same type, so negating it
    // first would overflow.
    EXPECT_EQ(Decimal::fromInt(std::numeric_limits<std::int64_t>::min()).toString(), "-9223372036854775808");
    EXPECT_EQ(D("0.1").toDouble(), 0.1);
    EXPECT_EQ(D("-2.5").toDouble(), -2.5);
    // A Decimal can hold 1 followed by 400 zeros, but a double cannot, so the conversion gives
    // infinity, as Val does for text that is too large.
    EXPECT_EQ(D(("1" + std::string(400, '0')).c_str()).toDouble(), kInf);
}
