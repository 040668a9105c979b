#include "facilities/decimalcalc/decimalwork.h"

#include "platform/random.h"

#include <cmath>

namespace sb::decimalcalc {

namespace {
int digitAt(const QString& s, int i) {
    if (i < 0 || i >= s.size() || !s.at(i).isDigit()) return 0;
    return s.at(i).digitValue();
}
} // namespace

AdditionWork addColumns(const QString& top, const QString& bottom) {
    const int n = int(std::max(top.size(), bottom.size()));
    AdditionWork w;
    w.carries.assign(std::size_t(std::max(0, n - 1)), 0);
    QStringList digits;
    int carry = 0;
    for (int j = n - 1; j >= 0; --j) {
        const int s = digitAt(top, j) + digitAt(bottom, j) + carry;
        if (j == 0) {
            digits.prepend(QString::number(s));
            break;
        }
        digits.prepend(QString::number(s % 10));
        carry = s / 10;
        w.carries[std::size_t(j - 1)] = carry;
    }
    w.answer = digits;
    return w;
}

SubtractionWork subtractColumns(const QString& top, const QString& bottom) {
    const int n = int(std::max(top.size(), bottom.size()));
    SubtractionWork w;
    w.marks.assign(std::size_t(n), std::nullopt);
    QStringList digits;
    bool lent = false;
    for (int j = n - 1; j >= 0; --j) {
        const int t = digitAt(top, j), b = digitAt(bottom, j);
        int v = t - (lent ? 1 : 0);
        bool borrowed = false;
        if (v < b && j > 0) {
            v += 10;
            borrowed = true;
        }
        // The leftmost column never borrows when the top number is the larger.
        digits.prepend(QString::number(std::max(0, v - b)));
        if (lent || borrowed) w.marks[std::size_t(j)] = v;
        lent = borrowed;
    }
    w.answer = digits;
    return w;
}

std::pair<int, int> drawPair(int n) {
    Random::reseedFromClock();
    const int p = std::min(n, int(std::floor(n * Random::next())) + 1);
    int q = p;
    while (q == p && n > 1) q = std::min(n, int(std::floor(n * Random::next())) + 1);
    return {p, q};
}

QString caption(int n, int before, int after) {
    const QString s = QString::number(n);
    return s.left(before) + "." + s.right(after);
}

QString digitsOf(const QString& caption) {
    QString d;
    for (QChar c : caption)
        if (c.isDigit()) d += c;
    return d;
}

} // namespace sb::decimalcalc
