#include "facilities/readnumbers/decimalwords.h"

#include "facilities/readnumbers/numberreading.h"
#include "facilities/numbers/numberwords.h"
#include "platform/random.h"
#include "platform/runtime.h"
#include "shell/modulestate.h"

namespace sb::readnumbers {

namespace {

constexpr numbers::NameStyle kWords{numbers::Letters::Title, numbers::Joint::Space};

int digitOf(const QString& s) { return s.size() == 1 && s[0].isDigit() ? s[0].digitValue() : 0; }
int pairValue(const QString& s) { return s.size() == 2 && s[0].isDigit() && s[1].isDigit() ? s.toInt() : 0; }

// Module2's working variables, overwritten by every call.
struct IndianReader {
    QString wordpair, worddigit, digitword, pairwords;
    bool teenflag = false;

    // Unit, teen and tens words carry their trailing blank here.
    void UnitWord() {
        const int d = digitOf(worddigit);
        digitword = d ? numbers::numberName(d, kWords) + ' ' : QString();
    }
    void TeenWord() { digitword = numbers::numberName(10 + digitOf(worddigit), kWords) + ' '; }
    void TensWord() {
        digitword.clear();
        if (digitOf(worddigit) == 1) {
            worddigit = wordpair.right(1);
            TeenWord();
            teenflag = true;
            return;
        }
        teenflag = false;
        const int d = digitOf(worddigit);
        if (d >= 2) digitword = numbers::numberName(10 * d, kWords) + ' ';
    }
    void TwoDigitWords() {
        worddigit.clear();
        pairwords.clear();
        if (pairValue(wordpair) == 0) return;
        worddigit = wordpair.left(1);
        TensWord();
        pairwords = digitword;
        if (!teenflag) {
            worddigit = wordpair.right(1);
            UnitWord();
            pairwords += digitword;
        }
    }
};

double uniform() {
    Random::reseedFromClock();
    return Random::next();
}
int nearest(double x) { return int(rt::roundHalfEven(x)); }

// 10 to 99: the two digits after the point, 10 half as often as the others.
int drawDecimals() {
    int d = 100;
    for (int tries = 0; tries < 100 && d >= 100; ++tries) d = nearest(90 * uniform() + 10);
    return std::min(d, 99);
}

} // namespace

void NumberToWordsIndian() {
    IndianReader m;
    M().wordsresult.clear();
    QString input = M().wordsinput.toString();
    if (input == ".") input = "0.00";
    if (input.isEmpty() || input.size() < 3) return;
    // The whole part with nine digits: crores, lakhs, thousands, hundreds, tens and units.
    const int point = input.indexOf('.');
    const QString whole = (point < 0 ? input : input.left(point)).trimmed();
    for (QChar c : whole)
        if (!c.isDigit()) return;
    if (whole.size() > 9) return; // beyond the crores: nothing to read
    const QString nine = whole.rightJustified(9, '0');

    m.wordpair = input.right(2);
    m.TwoDigitWords();
    const QString paise = m.pairwords;

    QString text;
    const char* const kGroups[3] = {"Crore ", "Lakh ", "Thousand "};
    for (int g = 0; g < 3; ++g) {
        m.wordpair = nine.mid(2 * g, 2);
        m.TwoDigitWords();
        if (!m.pairwords.isEmpty()) text += m.pairwords + kGroups[g];
    }
    m.worddigit = nine.mid(6, 1);
    m.UnitWord();
    if (!m.digitword.isEmpty()) text += m.digitword + "Hundred ";
    m.wordpair = nine.mid(7, 2);
    if (paise.isEmpty() && pairValue(m.wordpair) > 0 && !text.isEmpty()) text += "And ";
    m.TwoDigitWords();
    text += m.pairwords;

    if (!text.isEmpty() && !paise.isEmpty()) M().wordsresult = text + " AND Paise " + paise;
    else if (!text.isEmpty()) M().wordsresult = text;
    else if (!paise.isEmpty()) M().wordsresult = "Paise: " + paise;
}

QString indianWords(const QString& numberText) {
    M().wordsinput = numberText;
    NumberToWordsIndian();
    return M().wordsresult;
}

namespace decimalsheet {

QString SpellNumber(const QString& number) {
    static const char* const kPlaceWords[6] = {"", "", " Thousand ", " Lacs ", " Crores ", " Trillion "};
    QString text = number.trimmed();
    if (rt::Val(text) > 999999999.99) return "Digit excced Maximum limit";
    QString decimals;
    const int point = text.indexOf('.');
    if (point >= 0) {
        decimals = GetTens((text.mid(point + 1) + "00").left(2));
        text = text.left(point).trimmed();
    }
    QString words;
    for (int count = 1; !text.isEmpty() && count <= 5; ++count) {
        const QString group = count == 1 ? (text.size() <= 2 ? text : text.right(3)) : text.right(2);
        const int v = int(rt::Val(group));
        QString groupWords;
        if (v > 99) groupWords = GetHundreds(QString::number(int(rt::Val(text.right(3)))));
        else if (v >= 10) groupWords = GetTens(QString::number(int(rt::Val(text.right(2)))));
        else groupWords = GetDigit(QString::number(int(rt::Val(text.right(2)))));
        if (!groupWords.isEmpty()) words = groupWords + kPlaceWords[count] + words;
        switch (count) {
        case 1: text = text.size() > 3 ? text.left(text.size() - 3) : QString(); break;
        case 2:
        case 3: text = text.size() > 2 ? text.left(text.size() - 2) : QString(); break;
        default: text.clear();
        }
    }
    return words + " point " + decimals;
}

} // namespace decimalsheet

QString DecimalNumber::text() const {
    return QString::number(wholepart) + '.' + QString::number(decimalpart).rightJustified(2, '0');
}

DecimalNumber openingDecimal() {
    DecimalNumber n{100, 0};
    for (int tries = 0; tries < 100 && n.wholepart >= 100; ++tries) n.wholepart = nearest(99 * uniform() + 1);
    n.wholepart = std::min(n.wholepart, 99);
    // From 10 on, as every later draw: 1 and 10 would both show as .10.
    n.decimalpart = drawDecimals();
    return n;
}

DecimalNumber drawDecimal(bool hundreds) {
    DecimalNumber n;
    n.wholepart = hundreds ? nearest(900 * uniform() + 100) : nearest(90 * uniform() + 10);
    n.decimalpart = drawDecimals();
    return n;
}

DecimalNumber drawSheetDecimal(bool hundreds) {
    DecimalNumber n;
    n.wholepart = hundreds ? nearest(801 * uniform() + 100) : nearest(81 * uniform() + 10);
    n.decimalpart = nearest(81 * uniform() + 10);
    return n;
}

QString decimalReading(const DecimalNumber& n) {
    return indianWords(QString::number(n.wholepart) + ".00") + " Point " +
           indianWords(QString::number(n.decimalpart) + ".00");
}

} // namespace sb::readnumbers
