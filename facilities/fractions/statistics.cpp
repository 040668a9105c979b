#include "facilities/fractions/statistics.h"

#include "platform/runtime.h"

#include <map>

namespace sb::fractions {

QString joinSeries(const std::vector<int>& values, const QString& separator) {
    QStringList parts;
    for (int v : values) parts << QString::number(v);
    return parts.join(separator);
}

void sortseries(std::vector<int>& values) {
    bool swapped = true;
    while (swapped) {
        swapped = false;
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
    for (int v : sorted) most = std::max(most, ++counts[v]);
    if (most < 2) return "0";
    QStringList out;
    for (const auto& [value, n] : counts)
        if (n == most) out << QString::number(value);
    return out.join(", ");
}

QString meanText(long long sum, int count) {
    if (count <= 0) return "0";
    QString t = rt::Format(double(sum) / count, "#####.#");
    if (t.endsWith('.')) t.chop(1);
    if (t.isEmpty() || t == "-") t = "0";
    return t;
}

QString halfSum(int a, int b) {
    const long long s = (long long)a + b;
    if (s % 2 == 0) return QString::number(s / 2);
    return QString::number(s / 2.0, 'f', 1);
}

int ownSeriesCount(const QStringList& boxes) {
    for (int k = 8; k >= 5; --k)
        if (k < boxes.size() && !boxes[k].isEmpty()) return k + 1;
    return 5;
}

} // namespace sb::fractions
