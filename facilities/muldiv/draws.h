#pragma once
// The problems the six screens draw for themselves when problemsource is 0.
#include "platform/random.h"

#include <QString>

namespace sb::muldiv {

struct Operands {
    QString first;  // top number, or dividend
    QString second; // bottom number, or divisor
};

// 10 to 99 times 1 to 9, each from a fresh shuffle.
Operands drawEasyMultiplication(Draws& draws, const Shuffle& shuffle);
// Two numbers 10 to 99 from one shuffle of 1 to 99 (a draw below 10 gets 10 added).
Operands drawMediumMultiplication(Draws& draws, const Shuffle& shuffle);
// Two numbers 100 to 999 from one shuffle of 1 to 999 (a draw below 100 gets 100 added).
Operands drawHardMultiplication(Draws& draws, const Shuffle& shuffle);
// 10 to 99 divided by 1 to 9.
Operands drawEasyDivision(Draws& draws);
// The 3- and 4-digit screens draw a dividend on every call and a divisor only
// for a problem of their own: 100 to 999 by 1 to 9, 1000 to 9999 by 1 to 20.
QString drawMediumDividend(Draws& draws);
QString drawMediumDivisor(Draws& draws);
QString drawHardDividend(Draws& draws);
QString drawHardDivisor(Draws& draws);

} // namespace sb::muldiv
