/*
 * Turns numbers into English words in two ways. numberName covers 1 to 100 in a chosen letter case
 * and joint, and copyRowText builds on it. wordsByThousands takes a string of digits of greater
 * length, cuts it into groups of three from the right and passes each down through GetHundreds,
 * GetTens and GetDigit, which fetch their words from numberName again. No state is kept between
 * calls.
 */
#include "facilities/numbers/numberwords.h"

#include <QStringList>

namespace sb::numbers {

namespace {
const char* const kSmall[20] = {"",        "one",     "two",       "three",    "four",
                                "five",    "six",     "seven",     "eight",    "nine",
                                "ten",     "eleven",  "twelve",    "thirteen", "fourteen",
                                "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
// Entries 0 and 1 are blank because numbers below 20 take their whole name from kSmall.
const char* const kTens[10] = {"", "", "twenty", "thirty", "forty", "fifty", "sixty", "seventy", "eighty", "ninety"};

QString cased(const QString& word, Letters l) {
    switch (l) {
    case Letters::Upper: return word.toUpper();
    case Letters::Lower: return word;
    case Letters::Title: return word.left(1).toUpper() + word.mid(1);
    }
    return word;
}
} // namespace

// Anything outside 1 to 100 gives an empty text. 42 splits into kTens[4] and kSmall[2], with the
// style's joint between them; 40 stops at the tens word.
QString numberName(int n, NameStyle st) {
    if (n < 1 || n > 100) return {};
    // One hundred is no tens word and a unit: never hyphenated, on two lines where names break.
    if (n == 100) return cased("one", st.letters) + (st.joint == Joint::LineBreak ? "\r\n" : " ") +
                         cased("hundred", st.letters);
    if (n < 20) return cased(kSmall[n], st.letters);
    const QString tens = cased(kTens[n / 10], st.letters);
    if (n % 10 == 0) return tens;
    const char* joint = st.joint == Joint::Space ? " " : st.joint == Joint::LineBreak ? "\r\n" : " - ";
    return tens + joint + cased(kSmall[n % 10], st.letters);
}

QString copyRowText(int n, bool tricky) {
    // One-digit numbers get a leading blank, and so do 91 to 99 on tricky sheets.
    const bool lead = n < 10 || (tricky && n > 90 && n < 100);
    return QString(lead ? " " : "") + QString::number(n) + " - " + numberName(n, kCopyName);
}

namespace {

constexpr NameStyle kTitleWords{Letters::Title, Joint::Space};

QString word(int n) { return numberName(n, kTitleWords); }

// The words that are there, one blank between them.
QString joinWords(const QStringList& words) {
    QStringList kept;
    for (const QString& w : words)
        if (!w.isEmpty()) kept << w;
    return kept.join(' ');
}

} // namespace

// Skips leading blanks and stops at the first character that is no digit: "42x" gives 42, and text
// without digits gives 0. Reading at most 18 digits keeps the value within 64 bits.
std::int64_t leadingValue(const QString& text) {
    std::int64_t v = 0;
    int i = 0, read = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    for (; i < text.size() && text[i].isDigit() && read < 18; ++i, ++read) v = v * 10 + text[i].digitValue();
    return v;
}

QString GetDigit(const QString& digit) {
    const std::int64_t v = leadingValue(digit);
    return v >= 1 && v <= 9 ? word(int(v)) : QString();
}

// A leading 1 makes the pair one word, as "15" does; "42" is joined from "Forty" and "Two", and
// "40" leaves no trailing blank because joinWords drops the empty unit.
QString GetTens(const QString& pair) {
    if (leadingValue(pair.left(1)) == 1) {
        const std::int64_t v = leadingValue(pair);
        return v >= 10 && v <= 19 ? word(int(v)) : QString();
    }
    const std::int64_t t = leadingValue(pair.left(1));
    return joinWords({t >= 2 && t <= 9 ? word(int(10 * t)) : QString(), GetDigit(pair.right(1))});
}

QString GetHundreds(const QString& group) {
    if (leadingValue(group) == 0) return {};
    // Padding lets short groups be read by position: "5" becomes "005" and gives "Five".
    const QString s = ("000" + group).right(3);
    const QString hundreds = s[0] != '0' ? GetDigit(s.left(1)) + " Hundred" : QString();
    return joinWords({hundreds, s[1] != '0' ? GetTens(s.right(2)) : GetDigit(s.right(1))});
}

QString wordsByThousands(const QString& digits) {
    static const char* const kGroups[6] = {"", "", " Thousand", " Million", " Billion", " Trillion"};
    QString text = digits;
    text.remove(' ');
    QString words;
    for (int count = 1; !text.isEmpty(); ++count) {
        // The lowest group comes first and later ones go in front. In "1000000" the two zero
        // groups add no words but still raise count, so the 1 becomes "One Million".
        const QString part = GetHundreds(text.right(3));
        // Beyond the trillions (more than 15 digits) a group has no word of its own.
        if (!part.isEmpty()) words = joinWords({part + (count <= 5 ? kGroups[count] : ""), words});
        text = text.size() > 3 ? text.left(text.size() - 3) : QString();
    }
    return words;
}

} // namespace sb::numbers
