#include "facilities/muldiv/draws.h"

#include <cmath>

namespace sb::muldiv {

namespace {
int uniform(Draws& draws, int span, int lowest) { return static_cast<int>(std::floor(draws.next() * span + lowest)); }
} // namespace

Operands drawEasyMultiplication(Draws& draws, const Shuffle& shuffle) {
    draws.reseedFromClock();
    int top = shuffle(99)[1];
    if (top < 10) top += 10;
    draws.reseedFromClock();
    return {QString::number(top), QString::number(shuffle(9)[1])};
}

Operands drawMediumMultiplication(Draws& draws, const Shuffle& shuffle) {
    draws.reseedFromClock();
    const auto order = shuffle(99);
    int a = order[1], b = order[2];
    if (a <= 9) a += 10;
    if (b <= 9) b += 10;
    return {QString::number(b), QString::number(a)}; // entry 2 on top
}

Operands drawHardMultiplication(Draws& draws, const Shuffle& shuffle) {
    draws.reseedFromClock();
    const auto order = shuffle(999);
    int a = order[1], b = order[2];
    if (a <= 99) a += 100;
    if (b <= 99) b += 100;
    return {QString::number(a), QString::number(b)};
}

Operands drawEasyDivision(Draws& draws) {
    draws.reseedFromClock();
    const int dividend = uniform(draws, 90, 10);
    return {QString::number(dividend), QString::number(uniform(draws, 9, 1))};
}

QString drawMediumDividend(Draws& draws) {
    draws.reseedFromClock();
    return QString::number(uniform(draws, 900, 100));
}
QString drawMediumDivisor(Draws& draws) { return QString::number(uniform(draws, 9, 1)); }

QString drawHardDividend(Draws& draws) {
    draws.reseedFromClock();
    return QString::number(uniform(draws, 9000, 1000));
}
QString drawHardDivisor(Draws& draws) { return QString::number(uniform(draws, 20, 1)); }

} // namespace sb::muldiv
