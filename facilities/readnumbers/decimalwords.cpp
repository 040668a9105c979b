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

// 10 to 99: the two digits after the point, 10 half as often as the others.
int drawDecimals(Draws& draws) {
    int d = 100;
    for (int tries = 0; tries < 100 && d >= 100; ++tries) d = nearest(90 * uniform(draws) + 10);
    return std::min(d, 99);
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

DecimalNumber openingDecimal(Draws& draws) {
    DecimalNumber n{100, 0};
    for (int tries = 0; tries < 100 && n.wholepart >= 100; ++tries) n.wholepart = nearest(99 * uniform(draws) + 1);
    n.wholepart = std::min(n.wholepart, 99);
    // From 10 on, as every later draw: 1 and 10 would both show as .10.
    n.decimalpart = drawDecimals(draws);
    return n;
}

DecimalNumber drawDecimal(Draws& draws, bool hundreds) {
    // The rounding can reach 100 (or 1000), a digit more than the level
    // names: such a whole part is drawn again.
    const int limit = hundreds ? 1000 : 100;
    DecimalNumber n{limit, 0};
    for (int tries = 0; tries < 100 && n.wholepart >= limit; ++tries)
        n.wholepart = hundreds ? nearest(900 * uniform(draws) + 100) : nearest(90 * uniform(draws) + 10);
    n.wholepart = std::min(n.wholepart, limit - 1);
    n.decimalpart = drawDecimals(draws);
    return n;
}

DecimalNumber drawSheetDecimal(Draws& draws, bool hundreds) {
    DecimalNumber n;
    n.wholepart = hundreds ? nearest(801 * uniform(draws) + 100) : nearest(81 * uniform(draws) + 10);
    n.decimalpart = nearest(81 * uniform(draws) + 10);
    return n;
}

QString decimalReading(const DecimalNumber& n) { return decimalWords(n.text()); }

} // namespace sb::readnumbers
