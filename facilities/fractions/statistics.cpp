/*
 * Makes a series of whole numbers, by drawing it or from typed boxes, and works out its mean, half
 * sums and modes as finished text. A caller sorts a series with sortseries before handing it to
 * modeListing. The mean is worked on integers scaled by a power of ten, so no binary fraction can
 * tip a half the wrong way.
 */
#include "facilities/fractions/statistics.h"


#include <map>

namespace sb::fractions {

std::vector<int> drawSeries(Draws& draws) {
    // The length takes the first draw, so the same generator state gives the same length and
    // numbers; 8 - 5 + 1 = 4 lengths are possible.
    std::vector<int> values(std::size_t(draws.below(kDrawnSeries.longest - kDrawnSeries.shortest + 1) +
                                        kDrawnSeries.shortest));
    for (int& v : values) v = draws.below(kDrawnSeries.highest) + 1;
    return values;
}

QString joinSeries(const std::vector<int>& values, const QString& separator) {
    QStringList parts;
    for (int v : values) parts << QString::number(v);
    return parts.join(separator);
}

void sortseries(std::vector<int>& values) {
    bool swapped = true;
    while (swapped) {
        swapped = false;
        // Written as i + 1 < size() because size() is unsigned: size() - 1 would wrap round for an
        // empty series.
        for (std::size_t i = 0; i + 1 < values.size(); ++i)
            if (values[i + 1] < values[i]) {
                std::swap(values[i], values[i + 1]);
                swapped = true;
            }
    }
}

QString modeListing(const std::vector<int>& sorted) {
    std::map<int, int> counts;
    int most = 0;
    // For 5, 5, 7, 7, 9 this ends with most = 2, and the map then yields 5 before 7, hence "5, 7".
    for (int v : sorted) most = std::max(most, ++counts[v]);
    if (most < 2) return kNoMode;
    QStringList out;
    for (const auto& [value, n] : counts)
        if (n == most) out << QString::number(value);
    return out.join(", ");
}

namespace {
// sum / count to `places` decimals, halves rounded up, worked on whole numbers.
QString roundedQuotient(long long sum, int count, int places, bool shortest) {
    if (count <= 0) return "0";
    long long scale = 1;
    for (int i = 0; i < places; ++i) scale *= 10;
    const bool negative = sum < 0;
    const long long n = (negative ? -sum : sum) * scale;
    long long q = n / count;
    // 7 / 4 to one place: n = 70, q = 17, remainder 2; twice 2 reaches 4, so q becomes 18 and the
    // text 1.8.
    if (2 * (n % count) >= count) ++q;
    // The padding keeps zeros after the point: q = 205 at scale 100 leaves 5, which must read "05"
    // to give 2.05.
    QString fraction = QString::number(q % scale).rightJustified(places, '0');
    if (shortest)
        while (fraction.endsWith('0')) fraction.chop(1);
    const QString whole = QString::number(q / scale);
    return (negative && q != 0 ? "-" : "") + (fraction.isEmpty() ? whole : whole + '.' + fraction);
}
} // namespace

QString meanText(long long sum, int count) { return roundedQuotient(sum, count, 1, true); }
QString meanTwoPlaces(long long sum, int count) { return roundedQuotient(sum, count, 2, false); }

QString halfSum(int a, int b) {
    // Widened before adding, as the sum of two large ints can overflow an int.
    const long long s = (long long)a + b;
    if (s % 2 == 0) return QString::number(s / 2);
    return QString::number(s / 2.0, 'f', 1);
}

std::vector<int> ownSeries(const QStringList& boxes) {
    std::vector<int> out;
    for (const QString& b : boxes) {
        const QString t = b.trimmed();
        // Nine digits at most fit an int, so toInt cannot overflow; a longer entry is skipped like
        // an empty one.
        if (t.isEmpty() || t.size() > 9) continue;
        bool digits = true;
        for (QChar c : t) digits = digits && c >= '0' && c <= '9';
        if (digits) out.push_back(t.toInt());
    }
    return out;
}

} // namespace sb::fractions
