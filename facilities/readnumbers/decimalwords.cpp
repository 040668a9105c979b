#include "facilities/readnumbers/decimalwords.h"

#include "facilities/numbers/numberwords.h"
#include "platform/runtime.h"
#include "shell/modulestate.h"

#include <QStringList>

namespace sb::readnumbers {

namespace {

constexpr numbers::NameStyle kWords{numbers::Letters::Title, numbers::Joint::Space};

int pairValue(const QString& s) { return s.size() == 2 && s[0].isDigit() && s[1].isDigit() ? s.toInt() : 0; }

// Only a pair of figures is read: "5." or ".5" has no words.
QString pairWords(const QString& pair) { return pairValue(pair) ? numbers::GetTens(pair) : QString(); }

double uniform(Draws& draws) {
    draws.reseedFromClock();
    return draws.next();
}
int nearest(double x) { return int(rt::roundHalfEven(x)); }

// A whole number of the span, rounded from a uniform draw: the lowest comes
// half as often as the others, and a rounding past the highest is drawn again.
int drawIn(Draws& draws, const NumberSpan& s) {
    int d = s.highest + 1;
    for (int tries = 0; tries < 100 && d > s.highest; ++tries)
        d = nearest((s.highest - s.lowest + 1) * uniform(draws) + s.lowest);
    return std::min(d, s.highest);
}

} // namespace

QString indianWords(const QString& numberText) {
    QString input = numberText;
    if (input == ".") input = "0.00";
    if (input.isEmpty() || input.size() < 3) return {};
    // The whole part with nine digits: crores, lakhs, thousands, hundreds, tens and units.
    const int point = input.indexOf('.');
    const QString whole = (point < 0 ? input : input.left(point)).trimmed();
    for (QChar c : whole)
        if (!c.isDigit()) return {};
    if (whole.size() > 9) return {}; // beyond the crores: nothing to read
    const QString nine = whole.rightJustified(9, '0');

    const QString paise = pairWords(input.right(2));

    QStringList text;
    const char* const kGroups[3] = {"Crore", "Lakh", "Thousand"};
    for (int g = 0; g < 3; ++g) {
        const QString pair = pairWords(nine.mid(2 * g, 2));
        if (!pair.isEmpty()) text << pair << kGroups[g];
    }
    const QString hundreds = numbers::GetDigit(nine.mid(6, 1));
    if (!hundreds.isEmpty()) text << hundreds << "Hundred";
    const QString last = pairWords(nine.mid(7, 2));
    if (paise.isEmpty() && !last.isEmpty() && !text.isEmpty()) text << "And";
    if (!last.isEmpty()) text << last;

    if (!text.isEmpty() && !paise.isEmpty()) return text.join(' ') + " AND Paise " + paise;
    if (!text.isEmpty()) return text.join(' ');
    if (!paise.isEmpty()) return "Paise: " + paise;
    return {};
}

void NumberToWordsIndian() { M().wordsresult = indianWords(M().wordsinput.toString()); }

QString decimalWords(const QString& number) {
    const QString text = number.trimmed();
    const int point = text.indexOf('.');
    const QString whole = point < 0 ? text : text.left(point);
    const QString after = point < 0 ? QString() : text.mid(point + 1);
    for (QChar c : whole + after)
        if (!c.isDigit() || c.unicode() > '9') return {};
    QString words = indianWords((whole.isEmpty() ? "0" : whole) + ".00");
    if (words.isEmpty()) {
        if (whole.size() > 9) return {}; // beyond the crores
        words = "Zero";
    }
    if (point < 0) return words;
    // After the point every digit is said on its own: .10 is one zero, not ten.
    words += " Point";
    for (QChar c : after) words += ' ' + (c == '0' ? QString("Zero") : numbers::numberName(c.digitValue(), kWords));
    return words;
}

QString DecimalNumber::text() const {
    return QString::number(wholepart) + '.' + QString::number(decimalpart).rightJustified(2, '0');
}

const DecimalLevel& decimalLevel(bool hundreds) { return kDecimalLevels[hundreds ? 1 : 0]; }

DecimalNumber openingDecimal(Draws& draws) {
    // The decimals from 10 on, as every later draw: 1 and 10 would both show as .10.
    const int whole = drawIn(draws, kOpeningWhole);
    return {whole, drawIn(draws, kDecimalPlaces)};
}

DecimalNumber drawDecimal(Draws& draws, bool hundreds) {
    const int whole = drawIn(draws, decimalLevel(hundreds).whole);
    return {whole, drawIn(draws, kDecimalPlaces)};
}

QString decimalReading(const DecimalNumber& n) { return decimalWords(n.text()); }

} // namespace sb::readnumbers
