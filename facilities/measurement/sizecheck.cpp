/*
 * Works out a question's right answer in decimals from the drawn sizes and marks a typed text
 * against it, so that the marking and the star share one calculation.
 */
#include "facilities/measurement/sizecheck.h"

#include <cstdint>
#include <optional>

namespace sb::measurement {

namespace {

Decimal exact(const char* text) { return Decimal::fromText(QString::fromLatin1(text)).value_or(Decimal()); }

std::optional<std::int64_t> wholeNumber(const QString& text) {
    const QString t = text.trimmed();
    // Ten characters are enough for 2147483647, the largest value taken. Leading zeros pass, so
    // 0600 counts as 600.
    if (t.isEmpty() || t.size() > 10) return std::nullopt;
    for (QChar ch : t)
        if (!ch.isDigit() || ch.unicode() > '9') return std::nullopt;
    bool ok = false;
    const std::int64_t n = t.toLongLong(&ok);
    if (!ok || n > 2147483647) return std::nullopt;
    return n;
}

} // namespace

Decimal sizeAnswer(const SizeQuestion& q, const QStringList& sizes) {
    // A product starts from 1, a sum from 0; an unreadable size counts as 0 and makes a product 0.
    Decimal r = q.combine == Combine::Product ? Decimal::fromInt(1) : Decimal();
    for (const QString& s : sizes) {
        const Decimal d = Decimal::fromText(s).value_or(Decimal());
        r = q.combine == Combine::Product ? r * d : r + d;
    }
    return r * exact(q.factor);
}

SizeMark checkSizeAnswer(const QString& typed, const Decimal& right, bool decimal) {
    if (typed.isEmpty()) return SizeMark::Empty;
    if (decimal) {
        const auto d = Decimal::fromText(typed);
        return d && *d == right ? SizeMark::Right : SizeMark::Wrong;
    }
    const auto n = wholeNumber(typed);
    return n && Decimal::fromInt(*n) == right ? SizeMark::Right : SizeMark::Wrong;
}

// Equality fails too: 20, 20 and 40 would lie flat.
bool makesTriangle(int a, int b, int c) { return a < b + c && b < a + c && c < a + b; }

} // namespace sb::measurement
