/*
 * Reads, rounds and prints numbers and dates as text, working in exact decimal digits where binary
 * doubles would show noise. Text goes through one scanner, either leniently or strictly, and
 * becomes a double or a Decimal; doubles bound for display or decimal rounding first become a
 * Decimal of 15 significant digits. Decimal keeps a sign, a digit string and a number of places,
 * and its arithmetic rests on the digit-string helpers at the top. Number and date patterns are
 * parsed into a description first and filled in afterwards. Now, Today and Time share one
 * replaceable clock; unusable input mostly comes back as an empty optional, an empty string or an
 * invalid date.
 */
#include "platform/runtime.h"

#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <vector>

namespace sb::rt {

namespace {

// ---------------------------------------------------------------------------
// Magnitudes as digit strings, most significant first, no leading zeros ("0" for zero).

std::string stripLeadingZeros(std::string s) {
    // An empty string comes back as "0" as well, because no nonzero digit is found in it.
    const auto first = s.find_first_not_of('0');
    if (first == std::string::npos) return "0";
    s.erase(0, first);
    return s;
}

// Length decides before any digit is looked at, which is right only without leading zeros: "9" is
// less than "10" because it is shorter, while "09" would wrongly tie in length. Callers strip
// padded strings first.
int compareMag(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    const int c = a.compare(b);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

std::string addMag(const std::string& a, const std::string& b) {
    std::string r;
    r.reserve(std::max(a.size(), b.size()) + 1);
    int carry = 0;
    // Runs from the last digits towards the first and goes on while a carry is left, so 95 + 7
    // yields 2, 0, 1 and is reversed to "102".
    for (std::size_t i = 0; i < a.size() || i < b.size() || carry; ++i) {
        int d = carry;
        if (i < a.size()) d += a[a.size() - 1 - i] - '0';
        if (i < b.size()) d += b[b.size() - 1 - i] - '0';
        r.push_back(char('0' + d % 10));
        carry = d / 10;
    }
    std::reverse(r.begin(), r.end());
    return stripLeadingZeros(std::move(r));
}

// a - b for a >= b.
std::string subMag(const std::string& a, const std::string& b) {
    // The result starts as wide as a, and a borrow out of its first digit would be lost, hence the
    // precondition that a is not smaller. 100 - 1 gives "099", which is stripped to "99".
    std::string r(a.size(), '0');
    int borrow = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        int d = (a[a.size() - 1 - i] - '0') - borrow;
        if (i < b.size()) d -= b[b.size() - 1 - i] - '0';
        borrow = d < 0;
        if (d < 0) d += 10;
        r[a.size() - 1 - i] = char('0' + d);
    }
    return stripLeadingZeros(std::move(r));
}

std::string mulMag(const std::string& a, const std::string& b) {
    if (a == "0" || b == "0") return "0";
    // The product of digits i and j belongs in slot i + j + 1; slot 0 is left for the last carry.
    // Carries wait until all products are summed: 12 x 34 collects 0, 3, 10, 8 and settles to
    // "0408", then "408".
    std::vector<std::int64_t> acc(a.size() + b.size(), 0);
    for (std::size_t i = 0; i < a.size(); ++i)
        for (std::size_t j = 0; j < b.size(); ++j) acc[i + j + 1] += (a[i] - '0') * (b[j] - '0');
    std::string r(acc.size(), '0');
    std::int64_t carry = 0;
    for (std::size_t k = acc.size(); k-- > 0;) {
        const std::int64_t v = acc[k] + carry;
        r[k] = char('0' + v % 10);
        carry = v / 10;
    }
    return stripLeadingZeros(std::move(r));
}

// Long division: quotient and remainder of num / den (den != "0").
void divModMag(const std::string& num, const std::string& den, std::string& quot, std::string& rem) {
    // Both outputs are overwritten before the inputs are read, so neither may be the same string
    // as num or den.
    quot.clear();
    rem = "0";
    for (char c : num) {
        if (rem == "0") rem.clear();
        rem.push_back(c);
        rem = stripLeadingZeros(std::move(rem));
        char q = '0';
        // The remainder was below den before the new digit came in, so at most nine subtractions
        // follow and q stays a single digit. For 17 / 5 the digits give 0 and then 3 with
        // remainder 2, and "03" is stripped to "3".
        while (compareMag(rem, den) >= 0) {
            rem = subMag(rem, den);
            ++q;
        }
        quot.push_back(q);
    }
    quot = stripLeadingZeros(std::move(quot));
}

bool isOdd(const std::string& mag) { return (mag.back() - '0') % 2 == 1; }

// Whether dropping `rest` (the digits below the last kept one) rounds the kept
// part up. `keptOdd` tells the last kept digit's parity for halves to even.
bool roundsUp(const std::string& rest, bool keptOdd, RoundMode mode) {
    if (mode == RoundMode::Truncate || rest.empty()) return false;
    // The first dropped digit settles everything except a 5. After a 5, a later nonzero digit
    // means more than half, so "51" rounds up, while "50" is an exact half and falls to the mode:
    // to even, 2.50 stays 2 and 3.50 becomes 4.
    if (rest[0] != '5') return rest[0] > '5';
    const bool exactHalf = rest.find_first_not_of('0', 1) == std::string::npos;
    if (!exactHalf) return true;
    return mode == RoundMode::HalfAwayFromZero || keptOdd;
}

// ---------------------------------------------------------------------------
// Decimal digits to double

constexpr std::size_t kMaxSignificant = 800;  // beyond this only a sticky digit matters

// Converts mant x 10^exp10 to the nearest double. Overflow gives an infinity of the right sign,
// and callers that can't use one filter it afterwards.
double digitsToDouble(bool negative, std::string mant, std::int64_t exp10) {
    mant = stripLeadingZeros(std::move(mant));
    if (mant == "0") return 0.0;
    if (mant.size() > kMaxSignificant) {
        const bool sticky = mant.find_first_not_of('0', kMaxSignificant) != std::string::npos;
        // Cutting digits off the end of an integer makes it smaller by that many powers of ten, so
        // the exponent grows by the number cut.
        exp10 += std::int64_t(mant.size() - kMaxSignificant);
        mant.resize(kMaxSignificant);
        if (sticky) {  // a trailing 1 keeps ties from rounding the wrong way
            mant.push_back('1');
            exp10 -= 1;
        }
    }
    // The power of ten of the leading digit: "123" with exp10 -5 is 1.23e-3, so lead is -3.
    // Doubles reach from roughly 1e-324 to 1e308, so beyond 400 either way the answer is known
    // without parsing.
    const std::int64_t lead = std::int64_t(mant.size()) - 1 + exp10;
    const double inf = std::numeric_limits<double>::infinity();
    if (lead > 400) return negative ? -inf : inf;
    if (lead < -400) return negative ? -0.0 : 0.0;
    std::string text = mant + "e" + std::to_string(exp10);
    double v = 0;
    const auto res = std::from_chars(text.data(), text.data() + text.size(), v);
    // from_chars leaves v untouched when the value is out of range and doesn't say in which
    // direction; the sign of lead tells overflow from underflow.
    if (res.ec == std::errc::result_out_of_range) v = lead > 0 ? inf : 0.0;
    return negative ? -v : v;
}

// ---------------------------------------------------------------------------
// Scanning numbers in text

bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }
// Accepts ASCII digits only, unlike QChar::isDigit, which also takes digits of other scripts. The
// scanner narrows accepted characters to char and relies on this.
bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// What a scan found, still unconverted. For a zero such as "0.00" mant is empty although anyDigit
// is true, and exp10 is -2, so users of mant must allow for the empty string.
struct Scan {
    bool negative = false;
    bool anyDigit = false;      // at least one mantissa digit
    bool exponentOk = true;     // an exponent marker was followed by digits
    std::string mant;           // significant digits, leading zeros dropped
    std::int64_t exp10 = 0;     // value = mant x 10^exp10
    qsizetype end = 0;          // index after the number
};

// Reads a number from `pos`. Val mode skips blanks, tabs and line feeds
// anywhere; strict mode allows no gaps inside the number.
Scan scanNumber(const QString& s, qsizetype pos, bool valMode, bool allowExponent, bool exact) {
    Scan r;
    const qsizetype n = s.size();
    // Does nothing in strict mode, so there a blank ends the number: "12 3" stops after 12, while
    // Val mode reads 123.
    auto skip = [&](qsizetype& i) {
        if (!valMode) return;
        while (i < n && (isBlank(s[i]) || s[i] == u'\n')) ++i;
    };
    bool sticky = false;
    // Leading zeros are not stored, but those after the point still lower the exponent: ".05"
    // leaves mant "5" and exp10 -2. Without that step it would read as 0.5.
    auto takeDigit = [&](QChar c, bool fraction) {
        r.anyDigit = true;
        if (r.mant.empty() && c == u'0') {
            if (fraction) r.exp10 -= 1;
            return;
        }
        // Past the limit a digit is only accounted for: one before the point raises the exponent
        // because its place still counts, one after the point changes nothing. An exact scan keeps
        // all digits, as Decimal needs them.
        if (!exact && r.mant.size() >= kMaxSignificant) {
            if (!fraction) r.exp10 += 1;
            sticky = sticky || c != u'0';
            return;
        }
        r.mant.push_back(char(c.unicode()));
        if (fraction) r.exp10 -= 1;
    };

    qsizetype i = pos;
    skip(i);
    if (i < n && (s[i] == u'-' || s[i] == u'+')) {
        r.negative = s[i] == u'-';
        ++i;
    }
    skip(i);
    while (i < n && isDigit(s[i])) {
        takeDigit(s[i], false);
        ++i;
        skip(i);
    }
    if (i < n && s[i] == u'.') {
        ++i;
        skip(i);
        while (i < n && isDigit(s[i])) {
            takeDigit(s[i], true);
            ++i;
            skip(i);
        }
    }
    r.end = i;
    // Both e and d introduce an exponent, so "1D3" is 1000. The marker counts only after a
    // mantissa digit; a lone "e5" holds no number.
    if (r.anyDigit && allowExponent && i < n) {
        const QChar m = s[i].toLower();
        if (m == u'e' || m == u'd') {
            qsizetype j = i + 1;
            skip(j);
            bool expNegative = false;
            if (j < n && (s[j] == u'-' || s[j] == u'+')) {
                expNegative = s[j] == u'-';
                ++j;
            }
            skip(j);
            std::int64_t e = 0;
            bool expDigits = false;
            while (j < n && isDigit(s[j])) {
                expDigits = true;
                if (e < 100000000) e = e * 10 + (s[j].unicode() - u'0');  // saturates far beyond the double range
                ++j;
                skip(j);
            }
            // A marker without digits adds zero to the exponent. Val ignores this flag and reads
            // "5e" as 5, while the strict reading rejects the text.
            r.exponentOk = expDigits;
            r.exp10 += expNegative ? -e : e;
            r.end = j;
        }
    }
    // Some dropped digit was nonzero, so the value lies slightly above the kept digits. One extra
    // 1 records that and takes one more place, hence the lower exponent.
    if (sticky) {
        r.mant.push_back('1');
        r.exp10 -= 1;
    }
    // No significant digit means zero, and a zero carries no sign here.
    if (r.mant.empty()) r.negative = false;
    return r;
}

// The strict reading: blanks around, the number, nothing else.
std::optional<Scan> scanWhole(const QString& text, bool allowExponent, bool exact) {
    // Only blanks and tabs may surround the number. "1,000", "- 5", "5e" and a text ending in a
    // line feed all fail, while ".5" and "12." pass.
    qsizetype i = 0;
    while (i < text.size() && isBlank(text[i])) ++i;
    Scan r = scanNumber(text, i, false, allowExponent, exact);
    if (!r.anyDigit || !r.exponentOk) return std::nullopt;
    qsizetype j = r.end;
    while (j < text.size() && isBlank(text[j])) ++j;
    if (j != text.size()) return std::nullopt;
    return r;
}

// Turns infinities and NaN into an empty result, so that overflow can be told from a real value.
std::optional<double> finite(double v) {
    if (!std::isfinite(v)) return std::nullopt;
    return v;
}

// Halves to even on the binary value, exactly: x - floor(x) is exact.
double roundBinaryHalfEven(double x) {
    // floor keeps the fraction between 0 and 1 for negative numbers too: -2.5 has floor -3 and
    // fraction 0.5, and as -3 is odd the result is -2. 2.5 gives 2 and 3.5 gives 4.
    const double f = std::floor(x);
    const double d = x - f;
    if (d > 0.5) return f + 1;
    if (d < 0.5) return f;
    return std::fmod(f, 2.0) == 0 ? f : f + 1;
}

template <typename Int>
std::optional<Int> toWhole(double x) {
    if (!std::isfinite(x)) return std::nullopt;
    const double r = roundBinaryHalfEven(x);
    if (r < double(std::numeric_limits<Int>::min()) || r > double(std::numeric_limits<Int>::max()))
        return std::nullopt;
    return Int(r);
}

QString fromAscii(const std::string& s) { return QString::fromLatin1(s.data(), qsizetype(s.size())); }

} // namespace

// ===========================================================================
// Decimal

Decimal::Decimal(bool negative, std::string digits, int places)
    : m_negative(negative), m_digits(std::move(digits)), m_places(places) {
    normalise();
}

// Brings a value to its shortest form, which the constructor relies on for all results. Negative
// places turn into zeros, so "12" with -2 places becomes 1200; trailing decimals are dropped, so
// "1200" with 3 places becomes "12" with 1. A "0" loses its sign and places, which lets comparison
// test signs first.
void Decimal::normalise() {
    m_digits = stripLeadingZeros(std::move(m_digits));
    if (m_places < 0) {
        m_digits.append(std::size_t(-m_places), '0');
        m_places = 0;
    }
    while (m_places > 0 && m_digits.size() > 1 && m_digits.back() == '0') {
        m_digits.pop_back();
        --m_places;
    }
    if (m_digits == "0") {
        m_negative = false;
        m_places = 0;
    }
}

Decimal Decimal::fromInt(std::int64_t n) {
    const bool neg = n < 0;
    // Via unsigned so that the smallest int64 has a magnitude too.
    const std::uint64_t mag = neg ? std::uint64_t(0) - std::uint64_t(n) : std::uint64_t(n);
    return Decimal(neg, std::to_string(mag), 0);
}

std::optional<Decimal> Decimal::fromText(const QString& text) {
    // Exponents are refused and no digit is dropped, so the text is taken exactly: "1.50" scans as
    // "150" with exponent -2 and is stored as "15" with one place.
    const auto scan = scanWhole(text, false, true);
    if (!scan) return std::nullopt;
    // exp10 is minus the number of decimals read (leading zeros included).
    return Decimal(scan->negative, scan->mant.empty() ? "0" : scan->mant, int(-scan->exp10));
}

std::optional<Decimal> Decimal::fromDouble(double x) {
    if (!std::isfinite(x)) return std::nullopt;
    if (x == 0) return Decimal();
    char buf[64];
    // One digit before the point and 14 after make 15 significant digits, few enough to hide
    // binary noise: 0.1 + 0.2 is written 3.00000000000000e-01 and becomes exactly 0.3. Digits
    // beyond the fifteenth are lost.
    const auto res = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, 14);
    const std::string s(buf, res.ptr);  // "-d.dddddddddddddde+XX"
    std::size_t i = 0;
    const bool neg = s[0] == '-';
    if (neg) ++i;
    std::string digits;
    for (; i < s.size() && s[i] != 'e'; ++i)
        if (s[i] != '.') digits.push_back(s[i]);
    const int exp = std::stoi(s.substr(i + 1));
    // value = d.ddd x 10^exp = digits x 10^(exp - 14)
    return Decimal(neg, digits, 14 - exp);
}

QString Decimal::toString() const {
    std::string d = m_digits;
    if (m_places > 0) {
        // Zeros are put in front until one digit stands before the point: "5" with two places
        // becomes "005" and then "0.05".
        if (d.size() <= std::size_t(m_places)) d.insert(0, std::size_t(m_places) + 1 - d.size(), '0');
        d.insert(d.size() - std::size_t(m_places), 1, '.');
    }
    return (m_negative ? QStringLiteral("-") : QString()) + fromAscii(d);
}

// Prints exactly the places asked for, limited to 0 to 10000. rounded may return fewer places,
// never more, so the padding count can't go negative: 1.5 at three places becomes "1500" and
// prints "1.500". The sign is taken after rounding, so -0.004 at two places prints "0.00".
QString Decimal::toString(int places, RoundMode mode) const {
    places = std::clamp(places, 0, 10000);
    const Decimal r = rounded(places, mode);
    std::string d = r.m_digits;
    d.append(std::size_t(places - r.m_places), '0');
    if (places > 0) {
        if (d.size() <= std::size_t(places)) d.insert(0, std::size_t(places) + 1 - d.size(), '0');
        d.insert(d.size() - std::size_t(places), 1, '.');
    }
    return (r.m_negative ? QStringLiteral("-") : QString()) + fromAscii(d);
}

double Decimal::toDouble() const { return digitsToDouble(m_negative, m_digits, -std::int64_t(m_places)); }

Decimal Decimal::rounded(int places, RoundMode mode) const {
    // Negative places count as 0, so there is no rounding to tens or hundreds.
    places = std::max(places, 0);
    if (m_places <= places) return *this;
    const std::size_t drop = std::size_t(m_places - places);
    std::string digits = m_digits;
    // Makes sure at least one digit is kept. For 0.05 to whole numbers "5" is widened to "005",
    // split into "0" and "05", and so not rounded up.
    if (digits.size() <= drop) digits.insert(0, drop + 1 - digits.size(), '0');
    std::string kept = digits.substr(0, digits.size() - drop);
    const std::string rest = digits.substr(digits.size() - drop);
    // A carry may lengthen the kept part: 0.95 to one place keeps "9", becomes "10" with one
    // place, and normalises to 1.
    if (roundsUp(rest, isOdd(kept), mode)) kept = addMag(kept, "1");
    return Decimal(m_negative, kept, places);
}

Decimal Decimal::operator-() const {
    Decimal r = *this;
    // Zero is left unsigned; a negative zero would compare as less than zero.
    if (!r.isZero()) r.m_negative = !r.m_negative;
    return r;
}

namespace {
// Both magnitudes scaled to the same number of places.
std::pair<std::string, std::string> aligned(const std::string& a, int pa, const std::string& b, int pb) {
    // Pads the number with fewer places: 1.5 and 0.25 become "150" and "25" in hundredths. A
    // padded zero turns into "000", so the results must be stripped before compareMag sees them.
    const int p = std::max(pa, pb);
    return {a + std::string(std::size_t(p - pa), '0'), b + std::string(std::size_t(p - pb), '0')};
}
} // namespace

Decimal operator+(const Decimal& a, const Decimal& b) {
    auto [da, db] = aligned(a.m_digits, a.m_places, b.m_digits, b.m_places);
    da = stripLeadingZeros(std::move(da));
    db = stripLeadingZeros(std::move(db));
    const int places = std::max(a.m_places, b.m_places);
    if (a.m_negative == b.m_negative) return Decimal(a.m_negative, addMag(da, db), places);
    // With opposite signs the smaller magnitude is taken from the larger, whose sign the result
    // bears. The comparison also secures the order that subMag requires.
    const int c = compareMag(da, db);
    if (c == 0) return Decimal();
    if (c > 0) return Decimal(a.m_negative, subMag(da, db), places);
    return Decimal(b.m_negative, subMag(db, da), places);
}

Decimal operator-(const Decimal& a, const Decimal& b) { return a + (-b); }

Decimal operator*(const Decimal& a, const Decimal& b) {
    // Digits multiply as whole numbers and places add up: 0.5 x 0.4 is 20 with two places, which
    // the constructor shortens to 0.2.
    return Decimal(a.m_negative != b.m_negative, mulMag(a.m_digits, b.m_digits), a.m_places + b.m_places);
}

// Divides to a fixed number of places and returns nothing for a zero divisor. The operands are
// scaled so that one whole-number division yields all wanted digits: 1 / 8 at two places divides
// 100 by 8.
std::optional<Decimal> Decimal::divide(const Decimal& a, const Decimal& b, int places, RoundMode mode) {
    if (b.isZero()) return std::nullopt;
    places = std::clamp(places, 0, 10000);
    // a / b x 10^places = A x 10^(pb + places - pa) / B
    const int k = b.m_places + places - a.m_places;
    std::string num = a.m_digits, den = b.m_digits;
    if (k >= 0) num.append(std::size_t(k), '0');
    else den.append(std::size_t(-k), '0');
    std::string q, r;
    divModMag(num, den, q, r);
    if (mode != RoundMode::Truncate && r != "0") {
        // Comparing twice the remainder with the divisor finds the half without further digits.
        // 100 / 8 leaves 12 remainder 4, and 8 equals 8, so it is a tie: half-even keeps 0.12,
        // half-away gives 0.13.
        const int c = compareMag(addMag(r, r), den);
        if (c > 0 || (c == 0 && (mode == RoundMode::HalfAwayFromZero || isOdd(q)))) q = addMag(q, "1");
    }
    return Decimal(a.m_negative != b.m_negative, q, places);
}

std::strong_ordering operator<=>(const Decimal& a, const Decimal& b) {
    // Differing signs settle the order at once, which depends on zero being stored as
    // non-negative.
    if (a.m_negative != b.m_negative) return a.m_negative ? std::strong_ordering::less : std::strong_ordering::greater;
    const auto [da, db] = aligned(a.m_digits, a.m_places, b.m_digits, b.m_places);
    int c = compareMag(stripLeadingZeros(da), stripLeadingZeros(db));
    // Among negatives the larger magnitude is the smaller number: -3 comes before -2.
    if (a.m_negative) c = -c;
    return c < 0 ? std::strong_ordering::less : (c > 0 ? std::strong_ordering::greater : std::strong_ordering::equal);
}

// ===========================================================================
// Reading numbers

double Val(const QString& text) {
    // Takes the longest number the text starts with and ignores what follows: " 1 2 3abc" gives
    // 123 and "abc" gives 0. A huge exponent can give infinity, which ValChecked turns into an
    // empty result.
    const Scan s = scanNumber(text, 0, true, true, false);
    if (!s.anyDigit) return 0.0;
    const double v = digitsToDouble(s.negative, s.mant, s.exp10);
    return v == 0 ? 0.0 : v;  // no "-0" from "-0"
}

std::optional<double> ValChecked(const QString& text) { return finite(Val(text)); }

// Looks at the form only, not the range: "1e999" counts as numeric although CDbl returns nothing
// for it.
bool isNumeric(const QString& text) { return scanWhole(text, true, false).has_value(); }

std::optional<double> CDbl(const QString& text) {
    const auto s = scanWhole(text, true, false);
    if (!s) return std::nullopt;
    const double v = digitsToDouble(s->negative, s->mant, s->exp10);
    return finite(v == 0 ? 0.0 : v);
}

std::optional<std::int16_t> CInt(double x) { return toWhole<std::int16_t>(x); }
std::optional<std::int32_t> CLng(double x) { return toWhole<std::int32_t>(x); }

// Empty for text that isn't wholly a number and for one out of range, with no way to tell which.
// "2.5" gives 2, since halves go to even.
std::optional<std::int16_t> CInt(const QString& text) {
    const auto v = CDbl(text);
    return v ? CInt(*v) : std::nullopt;
}

std::optional<std::int32_t> CLng(const QString& text) {
    const auto v = CDbl(text);
    return v ? CLng(*v) : std::nullopt;
}

// ===========================================================================
// Rounding

double roundHalfEven(double x, int digits) {
    // Rounds the decimal that a person would read, not the binary value. 2.675 is stored slightly
    // below that, yet at two digits it is treated as an exact tie and gives 2.68. Infinities and
    // NaN come back unchanged.
    const auto d = Decimal::fromDouble(x);
    return d ? d->rounded(std::max(digits, 0), RoundMode::HalfEven).toDouble() : x;
}

double roundHalfAway(double x, int digits) {
    // As above, but ties move away from zero on both sides: 2.5 gives 3 and -2.5 gives -3.
    const auto d = Decimal::fromDouble(x);
    return d ? d->rounded(std::max(digits, 0), RoundMode::HalfAwayFromZero).toDouble() : x;
}

// ===========================================================================
// Number formatting

namespace {

// A parsed pattern. Fraction digits between fracMinimum and fracPlaces appear only when needed:
// "0.0##" has 3 places and a minimum of 1, so 2.5 prints "2.5" and 2.125 prints in full.
struct NumberPattern {
    QString prefix, suffix;
    int intZeros = 0;        // "0" placeholders before the point
    bool group = false;      // "," among the integer placeholders
    bool point = false;
    int fracPlaces = 0;      // placeholders after the point
    int fracMinimum = 0;     // up to and including the last "0" after the point
    bool percent = false;
};

NumberPattern parseNumberPattern(const QString& p) {
    NumberPattern r;
    enum { Prefix, Integer, Fraction, Suffix } phase = Prefix;
    // Literal text after the first placeholder ends the number for good; from then on even 0 and #
    // are copied into the suffix.
    auto literal = [&](const QString& text) {
        if (phase == Prefix) r.prefix += text;
        else {
            phase = Suffix;
            r.suffix += text;
        }
    };
    for (qsizetype i = 0; i < p.size(); ++i) {
        const QChar c = p[i];
        if (c == u'\\') {
            if (i + 1 < p.size()) literal(QString(p[++i]));
            continue;
        }
        if (c == u'"') {
            // A quote without a partner runs to the end of the pattern.
            const qsizetype close = p.indexOf(u'"', i + 1);
            const qsizetype stop = close < 0 ? p.size() : close;
            literal(p.mid(i + 1, stop - i - 1));
            i = stop;
            continue;
        }
        if (c == u'%') {
            r.percent = true;
            literal(QStringLiteral("%"));
            continue;
        }
        const bool placeholder = c == u'0' || c == u'#';
        // A point can open the number as well, so ".00" has no integer placeholders. A comma
        // before this moment is still literal text and doesn't switch grouping on.
        if (phase == Prefix && (placeholder || c == u'.')) phase = Integer;
        if (phase == Integer) {
            if (c == u'0') ++r.intZeros;
            else if (c == u'#') {}
            else if (c == u',') r.group = true;
            else if (c == u'.') {
                r.point = true;
                phase = Fraction;
            } else literal(QString(c));
            continue;
        }
        if (phase == Fraction && placeholder) {
            ++r.fracPlaces;
            if (c == u'0') r.fracMinimum = r.fracPlaces;
            continue;
        }
        literal(QString(c));
    }
    return r;
}

QString groupThousands(const QString& digits) {
    QString out;
    const qsizetype n = digits.size();
    for (qsizetype i = 0; i < n; ++i) {
        // A comma goes wherever the digits still to come are a multiple of three: 1234567 gets one
        // before the 2 and one before the 5.
        if (i > 0 && (n - i) % 3 == 0) out += u',';
        out += digits[i];
    }
    return out;
}

QString formatWithPattern(double x, const QString& pattern) {
    const NumberPattern p = parseNumberPattern(pattern);
    // x must be finite, since the result is used unchecked; Format makes sure of it.
    Decimal v = *Decimal::fromDouble(x);
    // Multiplying as a Decimal is exact, so 0.07 becomes 7 without a binary remainder.
    if (p.percent) v = v * Decimal::fromInt(100);
    const Decimal r = v.rounded(p.fracPlaces, RoundMode::HalfAwayFromZero);
    QString text = r.toString(p.fracPlaces);
    // The sign is taken off so that it can go before the prefix: -3 with pattern "$0" prints
    // "-$3".
    if (r.isNegative()) text.remove(0, 1);
    const qsizetype dot = text.indexOf(u'.');
    QString whole = dot < 0 ? text : text.left(dot);
    QString fraction = dot < 0 ? QString() : text.mid(dot + 1);
    // Without a 0 placeholder a zero whole part disappears: 0.5 with "#.##" prints ".5", and 0
    // with "#" prints nothing.
    if (whole == QLatin1String("0") && p.intZeros == 0) whole.clear();
    if (whole.size() < p.intZeros) whole = QString(p.intZeros - whole.size(), u'0') + whole;
    if (p.group) whole = groupThousands(whole);
    while (fraction.size() > p.fracMinimum && fraction.endsWith(u'0')) fraction.chop(1);
    QString out = r.isNegative() ? QStringLiteral("-") : QString();
    out += p.prefix + whole;
    // The point follows the pattern, not the digits, so 5 with "0.##" prints "5.".
    if (p.point) out += u'.' + fraction;
    return out + p.suffix;
}

} // namespace

QString Format(double x, const QString& pattern) {
    if (!std::isfinite(x)) return QString();
    const QString named = pattern.trimmed().toLower();
    if (named.isEmpty() || named == QLatin1String("general number")) return CStr(x);
    if (named == QLatin1String("fixed")) return formatWithPattern(x, QStringLiteral("0.00"));
    if (named == QLatin1String("standard")) return formatWithPattern(x, QStringLiteral("#,##0.00"));
    if (named == QLatin1String("percent")) return formatWithPattern(x, QStringLiteral("0.00%"));
    // The pattern goes on untrimmed; blanks around it are literal text and get printed.
    return formatWithPattern(x, pattern);
}

QString MoneyText(const Decimal& amount) { return amount.toString(2, RoundMode::HalfAwayFromZero); }

QString FormatNumber(double x, int places, bool groupDigits) {
    // The pattern built here has one 0 per place: 1234.5 at two grouped places uses "#,##0.00" and
    // gives "1,234.50".
    places = std::clamp(places, 0, 10000);
    QString pattern = groupDigits ? QStringLiteral("#,##0") : QStringLiteral("0");
    if (places > 0) pattern += u'.' + QString(places, u'0');
    return Format(x, pattern);
}

QString CStr(double x) {
    if (!std::isfinite(x)) return QString();
    const Decimal d = *Decimal::fromDouble(x);
    // Returning early for zero also guarantees that the search below meets a nonzero digit.
    if (d.isZero()) return QStringLiteral("0");
    QString plain = d.toString();
    const bool neg = d.isNegative();
    if (neg) plain.remove(0, 1);
    // The exponent of the leading digit decides between plain and exponent form.
    QString digits = plain;
    digits.remove(u'.');
    qsizetype firstNonZero = 0;
    while (digits[firstNonZero] == u'0') ++firstNonZero;
    const qsizetype dot = plain.indexOf(u'.');
    const qsizetype intLen = dot < 0 ? plain.size() : dot;
    // For 0.00012 the digits are 000012, the first nonzero stands at index 4 and one digit
    // precedes the point, so lead is 1 - 1 - 4 = -4 and the number stays plain. 0.000012 has lead
    // -5 and prints "1.2E-05"; 1e15 has lead 15 and prints "1E+15".
    const qsizetype lead = intLen - 1 - firstNonZero;
    if (lead < 15 && lead >= -4) return (neg ? QStringLiteral("-") : QString()) + plain;
    QString mant = digits.mid(firstNonZero);
    while (mant.size() > 1 && mant.endsWith(u'0')) mant.chop(1);
    QString out = neg ? QStringLiteral("-") : QString();
    out += mant.left(1);
    if (mant.size() > 1) out += u'.' + mant.mid(1);
    out += lead < 0 ? QStringLiteral("E-") : QStringLiteral("E+");
    out += QString::number(std::abs(lead)).rightJustified(2, u'0');
    return out;
}

QString CStr(std::int64_t n) { return QString::number(n); }

// Non-negative numbers get a blank where the minus would stand, and the zero before a point is
// dropped: 0.5 gives " .5" and -0.5 gives "-.5".
QString Str(double x) {
    QString s = CStr(x);
    if (s.startsWith(QLatin1String("0."))) s.remove(0, 1);
    else if (s.startsWith(QLatin1String("-0."))) s.remove(1, 1);
    if (!s.startsWith(u'-')) s.prepend(u' ');
    return s;
}

// ===========================================================================
// Dates and times

namespace {
// Starts as an invalid date and time, which Now takes to mean the system clock.
QDateTime& clockOverride() {
    static QDateTime frozen;
    return frozen;
}

constexpr std::int64_t kMsPerDay = 86400000;

// Rounds down where C++ division rounds towards zero: -1 over a day's milliseconds gives -1, not
// 0, so a moment just before midnight falls into the previous day.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

// Milliseconds on a wall clock that never skips: the day number and the time of day.
std::optional<std::int64_t> wallMs(const QDateTime& dt) {
    if (!dt.isValid()) return std::nullopt;
    const std::int64_t jd = dt.date().toJulianDay();
    // The bound keeps the product within 64 bits: 1e11 days of 86,400,000 ms are 8.64e18, just
    // under the limit of about 9.22e18.
    if (jd > 100000000000LL || jd < -100000000000LL) return std::nullopt;
    return jd * kMsPerDay + dt.time().msecsSinceStartOfDay();
}

QDateTime withDateTime(const QDateTime& like, const QDate& date, const QTime& time) {
    // Starting from a copy keeps the time zone or UTC setting of the original.
    QDateTime r = like;
    r.setDate(date);
    r.setTime(time);
    return r;
}

// Qt's year and month steps take an int; saturating keeps a huge count from wrapping round to a
// small, plausible one.
int clampToInt(std::int64_t n) {
    return int(std::clamp<std::int64_t>(n, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

const char* const kWeekdays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
const char* const kMonths[] = {"January", "February", "March", "April", "May", "June",
                               "July", "August", "September", "October", "November", "December"};
} // namespace

QDateTime Now() {
    QDateTime now = clockOverride().isValid() ? clockOverride() : QDateTime::currentDateTime();
    // Clock readings are whole seconds: a time shown and a time compared agree.
    const QTime t = now.time();
    now.setTime(QTime(t.hour(), t.minute(), t.second()));
    return now;
}

QDate Today() { return Now().date(); }
QTime Time() { return Now().time(); }
// The given moment stands still until it is replaced; an invalid QDateTime brings the system clock
// back.
void setClockForTests(const QDateTime& now) { clockOverride() = now; }

// Moves dt by n units, with n negative for earlier. Codes ignore case and surrounding blanks; an
// unknown code or a result outside the calendar gives an invalid QDateTime. Month steps keep to
// the month's length, so 31 January plus one "m" lands on the last day of February.
QDateTime DateAdd(const QString& interval, std::int64_t n, const QDateTime& dt) {
    if (!dt.isValid()) return QDateTime();
    const QString iv = interval.trimmed().toLower();
    const QDate date = dt.date();
    auto dated = [&](const QDate& d) { return d.isValid() ? withDateTime(dt, d, dt.time()) : QDateTime(); };
    if (iv == QLatin1String("yyyy")) return dated(date.addYears(clampToInt(n)));
    // Limited before multiplying by three, so the product can't overflow; clampToInt then brings
    // it into int range.
    if (iv == QLatin1String("q")) return dated(date.addMonths(clampToInt(std::clamp<std::int64_t>(n, -1000000000, 1000000000) * 3)));
    if (iv == QLatin1String("m")) return dated(date.addMonths(clampToInt(n)));
    // Far beyond any calendar a screen shows; keeps the day arithmetic from overflowing.
    if (n > 100000000000LL || n < -100000000000LL) return QDateTime();
    if (iv == QLatin1String("d") || iv == QLatin1String("y") || iv == QLatin1String("w")) return dated(date.addDays(n));
    if (iv == QLatin1String("ww")) return dated(date.addDays(n * 7));
    std::int64_t unit = 0;
    if (iv == QLatin1String("h")) unit = 3600000;
    else if (iv == QLatin1String("n")) unit = 60000;
    else if (iv == QLatin1String("s")) unit = 1000;
    else return QDateTime();
    // Hours, minutes and seconds are counted from midnight and split into days and a rest. 23:30
    // plus one hour is 88,200,000 ms, one day and 00:30. 00:10 minus 20 minutes is -600,000 ms,
    // where rounding down gives day -1 and 23:50.
    const std::int64_t ms = std::int64_t(dt.time().msecsSinceStartOfDay()) + n * unit;
    const std::int64_t days = floorDiv(ms, kMsPerDay);
    const QDate d = date.addDays(days);
    if (!d.isValid()) return QDateTime();
    return withDateTime(dt, d, QTime::fromMSecsSinceStartOfDay(int(ms - days * kMsPerDay)));
}

QDate DateAdd(const QString& interval, std::int64_t n, const QDate& date) {
    // Counts from midnight UTC, where daylight saving skips nothing. The time is discarded
    // afterwards: 23 "h" leave the date as it was and 25 move it by one day.
    return DateAdd(interval, n, QDateTime(date, QTime(0, 0), Qt::UTC)).date();
}

// Counts calendar or clock boundaries passed from a to b, not elapsed time, and is negative when b
// is earlier: 10:59 to 11:01 is one "h", 31 December to 1 January one "yyyy". Invalid input and
// unknown codes give 0, just as equal moments do.
std::int64_t DateDiff(const QString& interval, const QDateTime& a, const QDateTime& b) {
    const auto ma = wallMs(a), mb = wallMs(b);
    if (!ma || !mb) return 0;
    const QString iv = interval.trimmed().toLower();
    const QDate da = a.date(), db = b.date();
    auto per = [&](std::int64_t unit) { return floorDiv(*mb, unit) - floorDiv(*ma, unit); };
    if (iv == QLatin1String("yyyy")) return db.year() - da.year();
    // Quarters are numbered from 0 within the year: November 2023 to February 2024 is 4 + 0 - 3 =
    // 1.
    if (iv == QLatin1String("q")) return std::int64_t(db.year() - da.year()) * 4 + (db.month() - 1) / 3 - (da.month() - 1) / 3;
    if (iv == QLatin1String("m")) return std::int64_t(db.year() - da.year()) * 12 + db.month() - da.month();
    if (iv == QLatin1String("d") || iv == QLatin1String("y")) return db.toJulianDay() - da.toJulianDay();
    // Unlike the other codes this counts full spans of seven days, cut towards zero: 13 days are
    // 1.
    if (iv == QLatin1String("w")) return (db.toJulianDay() - da.toJulianDay()) / 7;
    // Julian day 0 is a Monday; shifting by one counts the Sundays crossed.
    if (iv == QLatin1String("ww")) return floorDiv(db.toJulianDay() + 1, 7) - floorDiv(da.toJulianDay() + 1, 7);
    if (iv == QLatin1String("h")) return per(3600000);
    if (iv == QLatin1String("n")) return per(60000);
    if (iv == QLatin1String("s")) return per(1000);
    return 0;
}

// Qt numbers Monday 1 to Sunday 7; this turns it into Sunday 1 to Saturday 7, the numbering
// WeekdayName expects. An invalid date gives 0, for which WeekdayName returns an empty string.
int Weekday(const QDate& date) { return date.isValid() ? date.dayOfWeek() % 7 + 1 : 0; }

QString WeekdayName(int weekday, bool abbreviate) {
    if (weekday < 1 || weekday > 7) return QString();
    const QString name = QString::fromLatin1(kWeekdays[weekday - 1]);
    return abbreviate ? name.left(3) : name;
}

QString MonthName(int month, bool abbreviate) {
    if (month < 1 || month > 12) return QString();
    const QString name = QString::fromLatin1(kMonths[month - 1]);
    return abbreviate ? name.left(3) : name;
}

namespace {

enum class Tok { Literal, Day, Day2, DayAbbr, DayName, ShortDate, LongDate, Month, Month2, MonthAbbr,
                 MonthName, Minute, Minute2, Year2, Year4, YearDay, Hour, Hour2, Second, Second2, AmPm };

struct DateToken {
    Tok kind;
    QString text;  // literal text, or the AM/PM style ("AM", "am", "A", "a")
};

std::vector<DateToken> tokenizeDatePattern(const QString& p) {
    std::vector<DateToken> out;
    // Neighbouring literal characters are joined into one token.
    auto lit = [&](const QString& t) {
        if (!out.empty() && out.back().kind == Tok::Literal) out.back().text += t;
        else out.push_back({Tok::Literal, t});
    };
    for (qsizetype i = 0; i < p.size();) {
        const QChar c = p[i];
        if (c == u'\\') {
            if (i + 1 < p.size()) lit(QString(p[i + 1]));
            i += 2;
            continue;
        }
        if (c == u'"') {
            const qsizetype close = p.indexOf(u'"', i + 1);
            const qsizetype stop = close < 0 ? p.size() : close;
            lit(p.mid(i + 1, stop - i - 1));
            i = stop + 1;
            continue;
        }
        // The AM/PM markers are tried before the letter codes, since the m inside them would
        // otherwise be read as a month. The case of the first letter picks the case printed,
        // except for "ampm", which prints capitals.
        const QString rest = p.mid(i, 5).toLower();
        if (rest.startsWith(QLatin1String("am/pm"))) {
            out.push_back({Tok::AmPm, c.isUpper() ? QStringLiteral("AM") : QStringLiteral("am")});
            i += 5;
            continue;
        }
        if (rest.startsWith(QLatin1String("ampm"))) {
            out.push_back({Tok::AmPm, QStringLiteral("AM")});
            i += 4;
            continue;
        }
        if (rest.startsWith(QLatin1String("a/p"))) {
            out.push_back({Tok::AmPm, c.isUpper() ? QStringLiteral("A") : QStringLiteral("a")});
            i += 3;
            continue;
        }
        const QChar l = c.toLower();
        if (l == u'd' || l == u'm' || l == u'y' || l == u'h' || l == u'n' || l == u's') {
            // The length of a run of one letter, in either case, picks the form: d is the day
            // number, dddd the weekday name. Longer runs take the last form, so five m still give
            // the month name.
            qsizetype run = 1;
            while (i + run < p.size() && p[i + run].toLower() == l) ++run;
            i += run;
            Tok t = Tok::Literal;
            if (l == u'd') t = run == 1 ? Tok::Day : run == 2 ? Tok::Day2 : run == 3 ? Tok::DayAbbr
                             : run == 4 ? Tok::DayName : run == 5 ? Tok::ShortDate : Tok::LongDate;
            else if (l == u'm') t = run == 1 ? Tok::Month : run == 2 ? Tok::Month2 : run == 3 ? Tok::MonthAbbr : Tok::MonthName;
            else if (l == u'y') t = run == 1 ? Tok::YearDay : run < 4 ? Tok::Year2 : Tok::Year4;
            else if (l == u'h') t = run == 1 ? Tok::Hour : Tok::Hour2;
            else if (l == u'n') t = run == 1 ? Tok::Minute : Tok::Minute2;
            else t = run == 1 ? Tok::Second : Tok::Second2;
            out.push_back({t, QString()});
            continue;
        }
        lit(QString(c));
        ++i;
    }
    // m and mm right after an hour or right before a second are minutes.
    for (std::size_t k = 0; k < out.size(); ++k) {
        if (out[k].kind != Tok::Month && out[k].kind != Tok::Month2) continue;
        // Finds the nearest code on one side, stepping over literals such as the colon in "hh:mm".
        // The mm there turns into minutes, while in "dd/mm/yyyy" it stays a month. mmm and mmmm
        // were skipped above and remain names.
        auto neighbour = [&](int step) -> Tok {
            for (std::ptrdiff_t j = std::ptrdiff_t(k) + step; j >= 0 && j < std::ptrdiff_t(out.size()); j += step)
                if (out[std::size_t(j)].kind != Tok::Literal) return out[std::size_t(j)].kind;
            return Tok::Literal;
        };
        const Tok before = neighbour(-1), after = neighbour(1);
        if (before == Tok::Hour || before == Tok::Hour2 || after == Tok::Second || after == Tok::Second2)
            out[k].kind = out[k].kind == Tok::Month ? Tok::Minute : Tok::Minute2;
    }
    return out;
}

QString two(int n) { return QString::number(n).rightJustified(2, u'0'); }

} // namespace

QString FormatDate(const QDateTime& dt, const QString& pattern) {
    const QDate d = dt.date();
    const QTime t = dt.time();
    const QString named = pattern.trimmed().toLower();
    // The named formats and the long d runs follow the system's locale, while day and month names
    // come from the English tables.
    if (named == QLatin1String("short date")) return QLocale::system().toString(d, QLocale::ShortFormat);
    if (named == QLatin1String("long date")) return QLocale::system().toString(d, QLocale::LongFormat);

    const auto tokens = tokenizeDatePattern(pattern);
    // Looked up before printing because the marker usually comes after the hour it affects.
    const bool twelveHour = std::any_of(tokens.begin(), tokens.end(), [](const DateToken& k) { return k.kind == Tok::AmPm; });
    // On a twelve-hour clock 0 and 12 both show as 12, and 13 shows as 1.
    const int hour = twelveHour ? (t.hour() % 12 == 0 ? 12 : t.hour() % 12) : t.hour();
    QString out;
    for (const DateToken& k : tokens) {
        switch (k.kind) {
        case Tok::Literal: out += k.text; break;
        case Tok::Day: out += QString::number(d.day()); break;
        case Tok::Day2: out += two(d.day()); break;
        case Tok::DayAbbr: out += WeekdayName(Weekday(d), true); break;
        case Tok::DayName: out += WeekdayName(Weekday(d)); break;
        case Tok::ShortDate: out += QLocale::system().toString(d, QLocale::ShortFormat); break;
        case Tok::LongDate: out += QLocale::system().toString(d, QLocale::LongFormat); break;
        case Tok::Month: out += QString::number(d.month()); break;
        case Tok::Month2: out += two(d.month()); break;
        case Tok::MonthAbbr: out += MonthName(d.month(), true); break;
        case Tok::MonthName: out += MonthName(d.month()); break;
        // The second remainder keeps years before the common era in range: -5 gives 95, not a
        // minus sign.
        case Tok::Year2: out += two(((d.year() % 100) + 100) % 100); break;
        case Tok::Year4: out += QString::number(d.year()).rightJustified(4, u'0'); break;
        case Tok::YearDay: out += QString::number(d.dayOfYear()); break;
        case Tok::Hour: out += QString::number(hour); break;
        case Tok::Hour2: out += two(hour); break;
        case Tok::Minute: out += QString::number(t.minute()); break;
        case Tok::Minute2: out += two(t.minute()); break;
        case Tok::Second: out += QString::number(t.second()); break;
        case Tok::Second2: out += two(t.second()); break;
        case Tok::AmPm: {
            // Taken from the 24-hour time, as the converted hour no longer tells morning from
            // afternoon.
            const bool pm = t.hour() >= 12;
            if (k.text == QLatin1String("AM")) out += pm ? QStringLiteral("PM") : QStringLiteral("AM");
            else if (k.text == QLatin1String("am")) out += pm ? QStringLiteral("pm") : QStringLiteral("am");
            else if (k.text == QLatin1String("A")) out += pm ? u'P' : u'A';
            else out += pm ? u'p' : u'a';
            break;
        }
        }
    }
    return out;
}

QString FormatDate(const QDate& date, const QString& pattern) {
    return FormatDate(QDateTime(date, QTime(0, 0), Qt::UTC), pattern);
}

QString FormatDate(const QTime& time, const QString& pattern) {
    // A time alone needs some day to make a QDateTime; date codes in the pattern would print this
    // one. UTC keeps daylight saving from shifting the time.
    return FormatDate(QDateTime(QDate(1899, 12, 30), time, Qt::UTC), pattern);
}

std::optional<QDate> DateValue(const QString& text) {
    // Day first, then month, then a four-digit year: "3/4/2024" is 3 April. The two separators
    // needn't match, and the pattern is compiled only once.
    static const QRegularExpression re(QStringLiteral("^\\s*([0-9]{1,2})[/.-]([0-9]{1,2})[/.-]([0-9]{4})\\s*$"));
    const auto m = re.match(text);
    if (!m.hasMatch()) return std::nullopt;
    const QDate d(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
    // The expression checks only digit counts; dates such as 31/02/2024 are turned away here.
    if (!d.isValid()) return std::nullopt;
    return d;
}

std::optional<QTime> TimeValue(const QString& text) {
    static const QRegularExpression re(
        QStringLiteral("^\\s*([0-9]{1,2}):([0-9]{2})(?::([0-9]{2}))?\\s*([AaPp][Mm])?\\s*$"));
    const auto m = re.match(text);
    if (!m.hasMatch()) return std::nullopt;
    int h = m.captured(1).toInt();
    const int mi = m.captured(2).toInt();
    const int s = m.captured(3).isEmpty() ? 0 : m.captured(3).toInt();
    const QString ampm = m.captured(4).toUpper();
    if (!ampm.isEmpty()) {
        // With a marker the hour must be 1 to 12, so "13:00 PM" fails. Taking it modulo 12 first
        // makes 12 AM hour 0 and 12 PM hour 12.
        if (h < 1 || h > 12) return std::nullopt;
        h = (h % 12) + (ampm == QLatin1String("PM") ? 12 : 0);
    }
    const QTime t(h, mi, s);
    // Catches what the digit counts let through, such as 24:00 or 10:75.
    if (!t.isValid()) return std::nullopt;
    return t;
}

} // namespace sb::rt
