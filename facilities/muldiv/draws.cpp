#include "facilities/muldiv/draws.h"

#include "platform/random.h"
#include "shell/modulestate.h"

#include <cmath>

namespace sb::muldiv {

namespace {
int uniform(int span, int lowest) { return static_cast<int>(std::floor(Random::next() * span + lowest)); }
int entry(int i) { return M().shuffledlist[std::size_t(i)]; }
} // namespace

Operands drawEasyMultiplication() {
    Random::reseedFromClock();
    ShufflePermutation(99);
    int top = entry(1);
    if (top < 10) top += 10;
    Random::reseedFromClock();
    ShufflePermutation(9);
    return {QString::number(top), QString::number(entry(1))};
}

Operands drawMediumMultiplication() {
    Random::reseedFromClock();
    ShufflePermutation(99);
    int a = entry(1), b = entry(2);
    if (a <= 9) a += 10;
    if (b <= 9) b += 10;
    return {QString::number(b), QString::number(a)}; // entry 2 on top
}

Operands drawHardMultiplication() {
    Random::reseedFromClock();
    ShufflePermutation(999);
    int a = entry(1), b = entry(2);
    if (a <= 99) a += 100;
    if (b <= 99) b += 100;
    return {QString::number(a), QString::number(b)};
}

Operands drawEasyDivision() {
    Random::reseedFromClock();
    const int dividend = uniform(90, 10);
    return {QString::number(dividend), QString::number(uniform(9, 1))};
}

QString drawMediumDividend() {
    Random::reseedFromClock();
    return QString::number(uniform(900, 100));
}
QString drawMediumDivisor() { return QString::number(uniform(9, 1)); }

QString drawHardDividend() {
    Random::reseedFromClock();
    return QString::number(uniform(9000, 1000));
}
QString drawHardDivisor() { return QString::number(uniform(20, 1)); }

} // namespace sb::muldiv
