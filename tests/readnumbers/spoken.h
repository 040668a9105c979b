/*
 * Builds English words for whole numbers and digit strings, as expected values to hold other
 * readings against. belowHundred feeds belowThousand, and big calls that for groups of three
 * digits, while indian calls belowHundred for its two-digit groups. Words stay in a QStringList
 * until the final join, and a zero group adds no entry, so no double blank can arise.
 */
#pragma once
// How numbers are said, written here from the way a teacher reads them and
// not from the program's routines, so that the readings can be checked
// against it.
#include <QString>
#include <QStringList>

namespace spoken {

inline const char* const kOnes[20] = {"",        "One",     "Two",       "Three",    "Four",
                                      "Five",    "Six",     "Seven",     "Eight",    "Nine",
                                      "Ten",     "Eleven",  "Twelve",    "Thirteen", "Fourteen",
                                      "Fifteen", "Sixteen", "Seventeen", "Eighteen", "Nineteen"};
inline const char* const kTensWords[10] = {"",      "",      "Twenty",  "Thirty", "Forty",
                                           "Fifty", "Sixty", "Seventy", "Eighty", "Ninety"};

// Takes 0 to 99, as the tables are indexed unchecked. Zero gives an empty list; 42 gives Forty,
// Two.
inline QStringList belowHundred(long long n) {
    if (n == 0) return {};
    if (n < 20) return {kOnes[n]};
    QStringList w{kTensWords[n / 10]};
    if (n % 10) w << kOnes[n % 10];
    return w;
}
inline QStringList belowThousand(long long n) {
    QStringList w;
    if (n >= 100) w << kOnes[n / 100] << "Hundred";
    return w + belowHundred(n % 100);
}
// Thousands, millions, billions.
inline QString big(long long n) {
    if (n == 0) return "Zero";
    static const char* const groups[] = {"", "Thousand", "Million", "Billion"};
    QStringList w;
    for (int g = 3; g >= 0; --g) {
        long long scale = 1;
        for (int i = 0; i < g; ++i)
            scale *= 1000;
        // 40705 gives part 40 at g = 1 and 705 at g = 0. Digits from 10^12 up are cut off here.
        const long long part = n / scale % 1000;
        if (part == 0) continue;
        w << belowThousand(part);
        if (g > 0) w << groups[g];
    }
    return w.join(' ');
}
// Crores, lakhs, thousands, hundreds, and "And" before the last two digits.
inline QString indian(long long n) {
    if (n == 0) return "Zero";
    QStringList w;
    // 12345678 gives crore 1, lakh 23, thousand 45. The crores are not reduced, so n must stay
    // below 10^9.
    const long long crore = n / 10000000, lakh = n / 100000 % 100, thousand = n / 1000 % 100;
    if (crore) w << belowHundred(crore) << "Crore";
    if (lakh) w << belowHundred(lakh) << "Lakh";
    if (thousand) w << belowHundred(thousand) << "Thousand";
    if (n / 100 % 10) w << kOnes[n / 100 % 10] << "Hundred";
    // 105 takes "And", but a lone 45 does not.
    if (n % 100 && !w.isEmpty()) w << "And";
    return (w + belowHundred(n % 100)).join(' ');
}
// Expects decimal digits only. Zero needs its own word because kOnes[0] is empty.
inline QString digits(const QString& digits) {
    QStringList w;
    for (QChar c : digits)
        w << (c == '0' ? "Zero" : kOnes[c.digitValue()]);
    return w.join(' ');
}
inline bool oneBlankBetweenWords(const QString& t) {
    return !t.contains("  ") && !t.startsWith(' ') && !t.endsWith(' ');
}

} // namespace spoken
