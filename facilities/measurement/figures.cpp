/*
 * Turns exact decimals into short, readable figures and tests text on its way into a number box.
 * Writing a figure rests on the place of its leading digit, which fixes how many decimals are kept
 * and whether the value is written in full or in exponent form. The typing helpers work on text
 * alone and touch no control.
 */
#include "facilities/measurement/figures.h"

#include <algorithm>

namespace sb::measurement {

namespace {
// Enough places for every quotient of our unit values that ends at all.
constexpr int kQuotientPlaces = 60;
constexpr int kFigures = 6;
constexpr int kSmallest = -4, kLargest = 8;  // leading places written in full

QString exponentForm(const Decimal& v, int figures) {
    int e = leadingPlace(v);
    Decimal m = (v * powerOfTen(-e)).rounded(figures - 1, rt::RoundMode::HalfAwayFromZero);
    // Rounding can carry into a second digit: 9.999996 to six figures becomes 10, so m goes back
    // to 1 and e rises by one.
    if ((m.isNegative() ? -m : m) >= Decimal::fromInt(10)) {
        m = m * powerOfTen(-1);
        ++e;
    }
    const QString exp = QString::number(std::abs(e)).rightJustified(2, u'0');
    return m.toString() + (e < 0 ? "E-" : "E+") + exp;
}
} // namespace

int leadingPlace(const Decimal& d) {
    if (d.isZero()) return 0;
    QString s = d.toString();
    if (s.startsWith(u'-')) s.remove(0, 1);
    const qsizetype dot = s.indexOf(u'.');
    const qsizetype whole = dot < 0 ? s.size() : dot;
    if (!(whole == 1 && s[0] == u'0')) return int(whole) - 1;
    // 0.00ddd: the first digit after the zeros.
    qsizetype k = dot + 1;
    while (k < s.size() && s[k] == u'0') ++k;
    // In 0.05 the point is at 1 and the first digit after the zeros at 3, which gives -2.
    return -int(k - dot);
}

Decimal powerOfTen(int k) {
    if (k >= 0) return *Decimal::fromText("1" + QString(k, u'0'));
    return *Decimal::fromText("0." + QString(-k - 1, u'0') + "1");
}

std::optional<Decimal> exactQuotient(const Decimal& a, const Decimal& b) {
    const auto q = Decimal::divide(a, b, kQuotientPlaces, rt::RoundMode::Truncate);
    // Multiplying back tells the cases apart: 1 / 3 is cut off after 60 places, and three times
    // that falls short of 1.
    if (!q || !(*q * b == a)) return std::nullopt;
    return q;
}

Decimal roundedQuotient(const Decimal& a, const Decimal& b, int significant) {
    const auto rough = Decimal::divide(a, b, kQuotientPlaces, rt::RoundMode::Truncate);
    if (!rough) return Decimal();
    // 1 / 3 to four figures has its leading place at -1, so 4 places are kept.
    const int places = std::max(0, significant - 1 - leadingPlace(*rough));
    return Decimal::divide(a, b, places, rt::RoundMode::HalfAwayFromZero).value_or(Decimal());
}

QString textAfterKey(const QString& text, int selStart, int selLength, int keyAscii) {
    const int start = std::clamp(selStart, 0, int(text.size()));
    const int length = std::clamp(selLength, 0, int(text.size()) - start);
    QString s = text;
    if (keyAscii == 8) {
        if (length > 0) s.remove(start, length);
        else if (start > 0) s.remove(start - 1, 1);
        return s;
    }
    return s.replace(start, length, QChar(char16_t(keyAscii)));
}

bool numberInTheMaking(const QString& text, bool point, bool minus) {
    bool seenPoint = false;
    for (qsizetype k = 0; k < text.size(); ++k) {
        const QChar c = text[k];
        // isDigit also accepts digits of other scripts; the second test keeps to ASCII.
        if (c.isDigit() && c.unicode() < 128) continue;
        if (c == u'.' && point && !seenPoint) {
            seenPoint = true;
            continue;
        }
        if (c == u'-' && minus && k == 0) continue;
        return false;
    }
    return true;
}

bool possibleCelsius(const QString& text) {
    const auto x = Decimal::fromText(text);
    return !x || *x >= -*Decimal::fromText("273.15");
}

QString tableFigure(const Decimal& v) { return figureOf(v, kFigures); }

QString figureOf(const Decimal& v, int figures) {
    if (v.isZero()) return "0";
    const int e = leadingPlace(v);
    const Decimal r = v.rounded(std::max(0, figures - 1 - e), rt::RoundMode::HalfAwayFromZero);
    // The rounded value decides: 999999999.6 has place 8 but rounds to 1000000000, place 9, and
    // goes to the exponent form.
    const int shownPlace = r.isZero() ? e : leadingPlace(r);
    if (shownPlace >= kSmallest && shownPlace <= kLargest && !r.isZero()) return r.toString();
    return exponentForm(v, figures);
}

} // namespace sb::measurement
