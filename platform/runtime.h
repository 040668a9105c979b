#pragma once
// Run-time services of the screens: reading numbers from text, whole-number
// conversions, rounding, number and date formatting, and an exact decimal
// number. Pure functions; nothing here knows about widgets.
//
// Numbers the child types are read without ever overflowing or throwing.
// Where a conversion would fail (an overflow, a text that is not a
// number) the checked forms return std::nullopt, so that a screen can leave
// its target unchanged, as the program has always done.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

#include <compare>
#include <cstdint>
#include <optional>
#include <string>

namespace sb::rt {

// ---------------------------------------------------------------------------
// Exact decimal numbers

enum class RoundMode {
    Truncate,          // drop the extra places (long division as written)
    HalfEven,          // halves to the even neighbour (banker's rounding)
    HalfAwayFromZero,  // halves away from zero (number formatting)
};

// An exact decimal number of any length: a sign, a digit string and a count of
// places. "12.50" == "12.5", "-0" == "0", ".5" == "0.5". Used wherever answers
// with decimals are compared or computed exactly.
class Decimal {
public:
    Decimal() = default;  // zero
    static Decimal fromInt(std::int64_t n);
    // Optional blanks, an optional sign, digits with at most one point and at
    // least one digit, optional blanks. No exponent, no grouping.
    static std::optional<Decimal> fromText(const QString& text);
    // The decimal reading of a double: its value rounded to 15 significant
    // digits, the precision the program shows numbers in. For every double whose
    // shortest form has up to 15 digits this is exactly that shortest form
    // (2.675 reads as 2.675, not as 2.67499999999999982...); results such as
    // 0.1 + 0.2 read as 0.3. std::nullopt for infinity and NaN.
    static std::optional<Decimal> fromDouble(double x);

    bool isZero() const { return m_digits == "0"; }
    bool isNegative() const { return m_negative; }
    int places() const { return m_places; }  // places after the point, no trailing zeros

    // Shortest text: "12.5", "-0.25", "0", "1000".
    QString toString() const;
    // Exactly `places` decimals (0: no point), rounded by `mode`.
    QString toString(int places, RoundMode mode = RoundMode::HalfAwayFromZero) const;
    double toDouble() const;  // nearest double; +-inf when out of range

    Decimal rounded(int places, RoundMode mode) const;
    Decimal operator-() const;

    friend Decimal operator+(const Decimal& a, const Decimal& b);
    friend Decimal operator-(const Decimal& a, const Decimal& b);
    friend Decimal operator*(const Decimal& a, const Decimal& b);
    // a / b to `places` decimals; std::nullopt when b is zero. Places are
    // limited to 0..10000 so that a hostile request cannot hang a handler.
    static std::optional<Decimal> divide(const Decimal& a, const Decimal& b, int places,
                                         RoundMode mode = RoundMode::Truncate);

    friend bool operator==(const Decimal& a, const Decimal& b) = default;
    friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b);

private:
    Decimal(bool negative, std::string digits, int places);
    void normalise();

    bool m_negative = false;
    std::string m_digits = "0";  // unscaled magnitude, no leading zeros
    int m_places = 0;            // value = digits x 10^-places
};

// ---------------------------------------------------------------------------
// Reading numbers

// Val reads a number from the start of the text. Blanks, tabs and
// line feeds are skipped anywhere ("1 2 3" is 123); then an optional sign,
// digits with one decimal point and an optional exponent (E or D); reading
// stops at the first other character ("12abc" is 12); "" and "." are 0.
// Any number of digits is accepted; a value beyond the double range gives
// +-infinity (ValChecked tells it apart).
double Val(const QString& text);
// Val, but std::nullopt where the value is beyond the double range.
std::optional<double> ValChecked(const QString& text);

// The whole text, blanks and tabs around it ignored, is one number: an
// optional sign, digits with at most one point (at least one digit) and an
// optional exponent with at least one digit. "1." and "-.5" are numbers;
// "", ".", "-", "1e", "12abc" and "1 2" are not.
bool isNumeric(const QString& text);
// The number of an isNumeric text; std::nullopt when the text is not a
// number or its value is beyond the double range.
std::optional<double> CDbl(const QString& text);

// Whole numbers, halves to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2),
// taken from the binary value. std::nullopt when the result does not fit its
// type or the input is not a finite number / not numeric text.
std::optional<std::int16_t> CInt(double x);
std::optional<std::int16_t> CInt(const QString& text);
std::optional<std::int32_t> CLng(double x);
std::optional<std::int32_t> CLng(const QString& text);

// ---------------------------------------------------------------------------
// Rounding to decimal places, done on the decimal reading of the double (see
// Decimal::fromDouble), never by multiplying in binary.
//
// 2.675 with 2 digits: the double nearest to 2.675 lies just below it
// (2.67499999999999982...), so naive x * 100 rounding gives 2.67. We round the
// number as written, 2.675: halves to even gives 2.68 (7 is odd, so the half
// goes up to the even 8), halves away from zero gives 2.68 as well; 2.665
// gives 2.66 and 2.67 respectively. That is what a child who typed the number
// expects. Non-finite input is returned unchanged; negative digits count as 0.
double roundHalfEven(double x, int digits = 0);
double roundHalfAway(double x, int digits = 0);

// ---------------------------------------------------------------------------
// Number formatting

// Format(x, pattern), halves away from zero:
// - named patterns (any letter case): "General Number" (as CStr), "Fixed"
//   ("0.00"), "Standard" ("#,##0.00"), "Percent" ("0.00%");
// - digit patterns: literal text, then integer placeholders "0" (always a
//   digit) and "#" (a digit only where the number has one; no leading zeros),
//   "," between integer placeholders for thousands grouping, an optional "."
//   followed by decimal placeholders ("0" always shown, "#" only when not a
//   trailing zero), then literal text; "%" multiplies by 100. "#"
//   patterns drop a zero integer part and keep the point:
//   3 with "#####.#" is "3.", 0.5 with "#.##" is ".5", 0 with "#.##" is ".".
// - "" gives CStr. A result that rounds to zero carries no minus sign.
// Non-finite input gives "".
QString Format(double x, const QString& pattern);
// Fixed decimals with a leading zero and (by default) thousands grouping:
// FormatNumber(19.826, 2) is "19.83", FormatNumber(1234, 2) is "1,234.00".
QString FormatNumber(double x, int places, bool groupDigits = true);
// Money as it is written: two decimals, halves away from zero, no grouping:
// 1.1 is "1.10", 50.6 is "50.60", 10.4 is "10.40".
QString MoneyText(const Decimal& amount);

// General form: at most 15 significant digits, no trailing zeros, a zero
// before the point, exponent form ("1E+15", "1.5E-05") only when the
// magnitude is 1E+15 or more or below 0.0001. Non-finite input gives "".
QString CStr(double x);
QString CStr(std::int64_t n);
// As CStr, with a leading blank for non-negative numbers and
// without the zero before the point: Str(5) is " 5", Str(-0.5) is "-.5".
QString Str(double x);

// ---------------------------------------------------------------------------
// Dates and times. Date-times are wall-clock values (no time zone arithmetic:
// adding hours never jumps over a daylight-saving change).

QDateTime Now();
QDate Today();
QTime Time();
// Freezes Now/Today/Time at `now` for tests; an invalid QDateTime releases
// the clock again.
void setClockForTests(const QDateTime& now);

// Interval: "yyyy" years, "q" quarters, "m" months (clamped to the month's
// end: 31 January + 1 month is 28 or 29 February), "y", "d", "w" days,
// "ww" weeks, "h" hours, "n" minutes, "s" seconds. An unknown interval or an
// invalid date gives an invalid QDateTime.
QDateTime DateAdd(const QString& interval, std::int64_t n, const QDateTime& dt);
QDate DateAdd(const QString& interval, std::int64_t n, const QDate& date);
// Counts boundaries crossed from a to b:
// "d" midnights, "m" month starts, "yyyy" new years, "h" full hours on the
// clock, "n" minutes, "s" seconds, "ww" weeks of seven days. 0 for an
// unknown interval or invalid input.
std::int64_t DateDiff(const QString& interval, const QDateTime& a, const QDateTime& b);

int Weekday(const QDate& date);  // Sunday = 1 .. Saturday = 7; 0 for an invalid date
// English names: WeekdayName(1) is "Sunday", abbreviated "Sun"; MonthName(1)
// is "January", abbreviated "Jan". "" outside 1..7 / 1..12.
QString WeekdayName(int weekday, bool abbreviate = false);
QString MonthName(int month, bool abbreviate = false);

// Date patterns, tokens in any letter case: d dd ddd dddd, m mm mmm mmmm
// (m/mm after an hour or before a second token are minutes), yy yyyy,
// h hh n nn s ss, "AM/PM", "am/pm", "A/P", "a/p", "AMPM" (these make the hour
// 12-hour: midnight is 12 AM). Names are English whatever the system's
// settings. "/", ":" and all other characters are literal; "\x" and "..."
// quote. Named patterns: "Short Date" and "Long Date", the system's formats,
// as a report's date label prints them.
QString FormatDate(const QDateTime& dt, const QString& pattern);
QString FormatDate(const QDate& date, const QString& pattern);
QString FormatDate(const QTime& time, const QString& pattern);

// Reading back what the screens write: a day-first date "d/m/yyyy" ("/", "-"
// or "." between the parts, year of four digits) and a time "h:mm",
// "h:mm:ss", optionally followed by AM or PM in any letter case, with or
// without a blank before it. std::nullopt for anything else or a day or
// time that does not exist.
std::optional<QDate> DateValue(const QString& text);
std::optional<QTime> TimeValue(const QString& text);

} // namespace sb::rt
