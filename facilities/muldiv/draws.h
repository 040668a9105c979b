#pragma once
// The problems the six screens draw for themselves when problemsource is 0,
// from the ranges of their rows in facts() (exercises.h).
#include "platform/random.h"

#include <QString>

namespace sb::muldiv {

struct Operands {
    QString first;  // top number, or dividend
    QString second; // bottom number, or divisor
};

// A multiplication takes places of a shuffle of 1 to the range's highest; a
// place below the lowest gets the lowest added. 2 by 1: each number from a
// fresh shuffle.
Operands drawEasyMultiplication(Draws& draws, const Shuffle& shuffle);
// 2 by 2 and 3 by 3: both numbers from one shuffle.
Operands drawMediumMultiplication(Draws& draws, const Shuffle& shuffle);
Operands drawHardMultiplication(Draws& draws, const Shuffle& shuffle);
// A division takes uniform whole numbers of its ranges.
Operands drawEasyDivision(Draws& draws);
// The 3- and 4-digit screens draw a dividend on every call and a divisor only
// for a problem of their own.
QString drawMediumDividend(Draws& draws);
QString drawMediumDivisor(Draws& draws);
QString drawHardDividend(Draws& draws);
QString drawHardDivisor(Draws& draws);

} // namespace sb::muldiv
