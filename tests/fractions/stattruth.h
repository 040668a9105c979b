#pragma once
// Range, mean, median and mode of a series worked out here on whole numbers
// and fractions, apart from the program's own routines, for checking them.
#include <QString>
#include <QStringList>

#include <algorithm>
#include <map>
#include <vector>

namespace stattruth {

struct Truth {
    int biggest = 0, smallest = 0, range = 0, count = 0;
    long long sum = 0;
    QString mean1;  // to one decimal, halves up, in its shortest form
    QString mean2;  // to two decimals, halves up
    QString median; // the middle number, or the half of the two middle ones
    QString mode;   // the most repeated numbers, ascending; "No mode" without a repeat
    int middle1 = 0, middle2 = 0;
};

// A fraction p / q rounded to `places` decimals with a half going up: the
// nearest multiple of 1 / 10^places is floor((2 p 10^places + q) / 2q).
inline QString decimal(long long p, long long q, int places, bool shortest) {
    long long scale = 1;
    for (int i = 0; i < places; ++i) scale *= 10;
    const long long units = (2 * p * scale + q) / (2 * q);
    QString digits = QString::number(units % scale).rightJustified(places, '0');
    while (shortest && digits.endsWith('0')) digits.chop(1);
    return QString::number(units / scale) + (digits.isEmpty() ? QString() : "." + digits);
}

inline Truth of(std::vector<int> v) {
    Truth t;
    t.count = int(v.size());
    if (v.empty()) return t;
    std::sort(v.begin(), v.end());
    t.smallest = v.front();
    t.biggest = v.back();
    t.range = t.biggest - t.smallest;
    for (int x : v) t.sum += x;
    t.mean1 = decimal(t.sum, t.count, 1, true);
    t.mean2 = decimal(t.sum, t.count, 2, false);
    if (t.count % 2) {
        t.middle1 = v[std::size_t(t.count / 2)];
        t.median = QString::number(t.middle1);
    } else {
        t.middle1 = v[std::size_t(t.count / 2 - 1)];
        t.middle2 = v[std::size_t(t.count / 2)];
        t.median = decimal(t.middle1 + t.middle2, 2, 1, true);
    }
    std::map<int, int> seen;
    int most = 0;
    for (int x : v) most = std::max(most, ++seen[x]);
    QStringList modes;
    for (const auto& [x, n] : seen)
        if (n == most && most > 1) modes << QString::number(x);
    t.mode = modes.isEmpty() ? "No mode" : modes.join(", ");
    return t;
}

inline std::vector<int> parse(const QString& joined) {
    std::vector<int> v;
    for (const QString& s : joined.split(", ", Qt::SkipEmptyParts)) v.push_back(s.toInt());
    return v;
}

} // namespace stattruth
