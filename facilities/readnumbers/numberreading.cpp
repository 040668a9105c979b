/*
 * Draws a number of a given length, splits it into place columns and puts it into words in two
 * ways. The draw repeats bigNumberTry until a try fits the length, then passes the last one
 * through keptBigNumber. For the first reading, placeColumns gets a word for each digit from
 * placeWord and partsReading joins those words; SpellNumber instead hands the whole text to the
 * shared number words. Places count from the right, the ones at 0.
 */
#include "facilities/readnumbers/numberreading.h"

#include "facilities/numbers/numberwords.h"
#include "platform/runtime.h"

namespace sb::readnumbers {

namespace {

constexpr numbers::NameStyle kWords{numbers::Letters::Title, numbers::Joint::Space};

QString word(int n) { return numbers::numberName(n, kWords); }

std::int64_t power10(int n) {
    std::int64_t p = 1;
    while (n-- > 0) p *= 10;
    return p;
}

} // namespace

QString lengthRangeText(int digits) {
    digits = std::clamp(digits, 1, kPlaces);
    return QString::number(power10(digits - 1)) + " TO " + QString::number(power10(digits) - 1);
}

std::int64_t bigNumberTry(int n, double u, int seconds) {
    n = std::clamp(n, 3, kPlaces);
    const std::int64_t low = power10(n - 1);
    // The spread is wider than the range, so a try can pass the top: for n = 3 it is 1000 + 100 -
    // 2 = 1098, and u = 0.95 with 20 seconds gives 1143 + 20 = 1163, which drawBigNumber refuses.
    const double spread = double(power10(n) + low - 2);
    // Up to 9 digits the draw is rounded first, as the short ranges always were.
    return n <= 9 ? std::int64_t(rt::roundHalfEven(u * spread + double(low))) + seconds
                  : std::int64_t(u * spread + double(low) + seconds);
}

QString keptBigNumber(int n, std::int64_t lastTry) {
    n = std::clamp(n, 3, kPlaces);
    // A draw refused a hundred times would leave a number one digit too long:
    // it never reaches past the twelve boxes, the largest number of the range does.
    return QString::number(std::clamp(lastTry, power10(n - 1), power10(n) - 1));
}

QString drawBigNumber(Draws& draws, int n, int seconds) {
    n = std::clamp(n, 3, kPlaces);
    const std::int64_t high = power10(n) - 1;
    // Starting above the range makes the loop run at least once.
    std::int64_t x = high + 1;
    for (int tries = 0; tries < 100 && x > high; ++tries) {
        draws.reseedFromClock();
        const double u = draws.next();
        x = bigNumberTry(n, u, seconds);
    }
    return keptBigNumber(n, x);
}

QString placeWord(int d, int place) {
    if (d < 1 || d > 9) return {};
    switch (place % 3) {
    case 0: return word(d);
    case 1: return word(10 * d);
    default: return word(d) + " Hundred";
    }
}

PlaceColumns placeColumns(const QString& digits) {
    PlaceColumns c;
    const int n = std::min<int>(digits.size(), kPlaces);
    for (int p = 0; p < n; ++p) {
        const QChar ch = digits[digits.size() - 1 - p];
        // A character that is no digit leaves its place empty but still takes it up.
        if (!ch.isDigit()) continue;
        c.digit[std::size_t(p)] = ch;
        c.word[std::size_t(p)] = placeWord(ch.digitValue(), p);
    }
    return c;
}

QString partsReading(const PlaceColumns& c) {
    static const char* const kGroups[4] = {"", " Thousand", " Million", " Billion"};
    QString r;
    for (int k = kPlaces - 1; k >= 0; --k) {
        if (!c.word[std::size_t(k)].isEmpty()) r += ' ' + c.word[std::size_t(k)];
        if (k % 3 == 0 && k > 0) {
            bool any = false;
            // A group of zeros gets no group word: 5000000 reads "Five Million", without
            // "Thousand".
            for (int j = k; j < k + 3; ++j) any = any || (!c.digit[std::size_t(j)].isEmpty() && c.digit[std::size_t(j)] != "0");
            if (any) r += kGroups[k / 3];
        }
    }
    // A tens 1 followed by a unit of the same group is a teen.
    for (int d = 1; d <= 9; ++d) r.replace("Ten " + word(d), word(10 + d));
    return r.trimmed();
}

QString SpellNumber(const QString& digits) {
    const QString words = numbers::wordsByThousands(digits);
    // Blank text stays empty and does not become "Zero".
    if (words.isEmpty() && !digits.trimmed().isEmpty() && numbers::leadingValue(digits) == 0) return "Zero";
    return words;
}

QString SpellNumber(std::int64_t number) { return SpellNumber(QString::number(number)); }

} // namespace sb::readnumbers
