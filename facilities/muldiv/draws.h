#pragma once
// The problems the six screens draw for themselves when problemsource is 0.
#include <QString>

namespace sb::muldiv {

struct Operands {
    QString first;  // top number, or dividend
    QString second; // bottom number, or divisor
};

// 10 to 99 times 1 to 9, each from a fresh shuffle.
Operands drawEasyMultiplication();
// Two numbers 10 to 99 from one shuffle of 1 to 99 (a draw below 10 gets 10 added).
Operands drawMediumMultiplication();
// Two numbers 100 to 999 from one shuffle of 1 to 999 (a draw below 100 gets 100 added).
Operands drawHardMultiplication();
// 10 to 99 divided by 1 to 9.
Operands drawEasyDivision();
// The 3- and 4-digit screens draw a dividend on every call and a divisor only
// for a problem of their own: 100 to 999 by 1 to 9, 1000 to 9999 by 1 to 20.
QString drawMediumDividend();
QString drawMediumDivisor();
QString drawHardDividend();
QString drawHardDivisor();

} // namespace sb::muldiv
