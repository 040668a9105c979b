/*
 * Turns random draws into operands within the ranges of facts(). Multiplications take entries of a
 * shuffle and lift the small ones into range, while divisions scale a draw to the range. The
 * generator is reseeded before a problem's first number; the separate divisor functions do not
 * reseed and carry on from the dividend's draw.
 */
#include "facilities/muldiv/draws.h"

#include "facilities/muldiv/exercises.h"

#include <cmath>

namespace sb::muldiv {

namespace {
int uniform(Draws& draws, const Range& r) {
    // A draw of 0.5 on 10 to 99 gives 0.5 * 90 + 10 = 55.
    return static_cast<int>(std::floor(draws.next() * (r.highest - r.lowest + 1) + r.lowest));
}
// For 10 to 99, place 5 becomes 15 and 10 stays.
int lifted(int place, const Range& r) { return place < r.lowest ? place + r.lowest : place; }
} // namespace

Operands drawEasyMultiplication(Draws& draws, const Shuffle& shuffle) {
    const TopicFacts& f = facts(Topic::Mul2x1);
    draws.reseedFromClock();
    const int top = lifted(shuffle(f.first.highest)[1], f.first);
    draws.reseedFromClock();
    return {QString::number(top), QString::number(lifted(shuffle(f.second.highest)[1], f.second))};
}

Operands drawMediumMultiplication(Draws& draws, const Shuffle& shuffle) {
    const TopicFacts& f = facts(Topic::Mul2x2);
    draws.reseedFromClock();
    const auto order = shuffle(f.first.highest);
    // One shuffle serves both numbers because both ranges end at 99. They can still be equal:
    // places 5 and 15 both give 15.
    const int a = lifted(order[1], f.second), b = lifted(order[2], f.first);
    return {QString::number(b), QString::number(a)}; // entry 2 on top
}

Operands drawHardMultiplication(Draws& draws, const Shuffle& shuffle) {
    const TopicFacts& f = facts(Topic::Mul3x3);
    draws.reseedFromClock();
    const auto order = shuffle(f.first.highest);
    return {QString::number(lifted(order[1], f.first)), QString::number(lifted(order[2], f.second))};
}

Operands drawEasyDivision(Draws& draws) {
    const TopicFacts& f = facts(Topic::Div2);
    draws.reseedFromClock();
    const int dividend = uniform(draws, f.first);
    return {QString::number(dividend), QString::number(uniform(draws, f.second))};
}

QString drawMediumDividend(Draws& draws) {
    draws.reseedFromClock();
    return QString::number(uniform(draws, facts(Topic::Div3).first));
}
QString drawMediumDivisor(Draws& draws) { return QString::number(uniform(draws, facts(Topic::Div3).second)); }

QString drawHardDividend(Draws& draws) {
    draws.reseedFromClock();
    return QString::number(uniform(draws, facts(Topic::Div4).first));
}
QString drawHardDivisor(Draws& draws) { return QString::number(uniform(draws, facts(Topic::Div4).second)); }

} // namespace sb::muldiv
