#include "facilities/numbers/numberwords.h"

namespace sb::numbers {

namespace {
const char* const kSmall[20] = {"",        "one",     "two",       "three",    "four",
                                "five",    "six",     "seven",     "eight",    "nine",
                                "ten",     "eleven",  "twelve",    "thirteen", "fourteen",
                                "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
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
    const bool lead = n < 10 || (tricky && n > 90 && n < 100);
    return QString(lead ? " " : "") + QString::number(n) + " - " + numberName(n, kCopyName);
}

QString rangeText(int k) { return QString("%1 To %2").arg(10 * (k - 1) + 1).arg(10 * k); }

} // namespace sb::numbers
