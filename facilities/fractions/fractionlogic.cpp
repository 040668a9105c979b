/*
 * Ties a picture number to its fraction, its image path and an answer text, and marks typed
 * numbers against that text. checkval writes the text as two padded digits, a dash and two more;
 * markFraction cuts the two ends out again, so both must agree on that width. No state is kept
 * here: the caller holds the answer text and passes it back in.
 */
#include "facilities/fractions/fractionlogic.h"

#include <optional>

namespace sb::fractions {

namespace {

// Entry 0 is a filler, so the index is the picture number. Equal values stay separate entries: 2
// is {2, 4} and 5 is {1, 2}.
constexpr Fraction kPictures[kPictureCount + 1] = {
    {0, 0},  {1, 4},  {2, 4}, {3, 4}, {4, 4},  {1, 2}, {5, 6}, {3, 6}, {2, 6}, {1, 6}, {6, 6}, {1, 8}, {2, 8},
    {3, 8},  {4, 8},  {5, 8}, {6, 8}, {7, 8},  {8, 8}, {10, 10}, {1, 10}, {2, 10}, {3, 10}, {4, 10}, {5, 10},
    {6, 10}, {7, 10}, {8, 10}, {9, 10}, {1, 7}, {2, 7}, {3, 7}, {4, 7}, {5, 7}, {6, 7}, {7, 7}, {1, 1},
};

// A box holds digits only; anything else, or more than fits, reads as nothing.
std::optional<int> digitsValue(const QString& t) {
    const QString s = t.trimmed();
    if (s.isEmpty()) return 0;
    long long v = 0;
    for (QChar c : s) {
        // isDigit also accepts digits of other scripts, which the subtraction below could not
        // convert.
        if (!c.isDigit() || c.unicode() > '9') return std::nullopt;
        v = v * 10 + (c.unicode() - '0');
        // Tested after each digit, so v cannot overflow and the result fits an int.
        if (v > 1000000000LL) return std::nullopt;
    }
    return int(v);
}

} // namespace

Fraction pictureFraction(int n) { return n >= 1 && n <= kPictureCount ? kPictures[n] : Fraction{}; }

QString fractionPicture(int n) { return QString("/fraction/%1.jpg").arg(n); }

QString checkval(const QString& pictureText, const QString& previous) {
    bool ok = false;
    const int n = pictureText.toInt(&ok);
    // The comparison with the number written back rejects forms such as "05", which toInt accepts.
    if (!ok || n < 1 || n > kPictureCount || QString::number(n) != pictureText) return previous;
    const Fraction f = kPictures[n];
    return QString("%1-%2").arg(f.numerator, 2, 10, QChar('0')).arg(f.denominator, 2, 10, QChar('0'));
}

Mark markFraction(const QString& answerText, const QString& upper, const QString& lower) {
    if (upper.isEmpty()) return Mark::Empty;
    const int expectedUpper = answerText.left(2).trimmed().toInt();
    const int expectedLower = answerText.right(2).trimmed().toInt();
    const auto n = digitsValue(upper);
    const auto m = digitsValue(lower);
    // Compares the numbers, not the value of the fraction: 1 over 2 is wrong for a picture of {2,
    // 4}.
    return n && m && *n == expectedUpper && *m == expectedLower ? Mark::Right : Mark::Wrong;
}

} // namespace sb::fractions
