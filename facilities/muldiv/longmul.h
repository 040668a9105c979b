#pragma once
// Long multiplication worked in step panels: 2 by 1 digits (multiplyfrm),
// 2 by 2 (mmultiplyfrm) and 3 by 3 (hmultiplyfrm). Each solver takes the two
// operand texts as they stand in the number labels (leading zeros allowed)
// and returns every label it writes, the problem and answer lines and the
// instruction text included.
#include "facilities/muldiv/working.h"

#include <QString>

namespace sb::muldiv {

QString easyMultiplicationInstructions();
QString mediumMultiplicationInstructions();
QString hardMultiplicationInstructions();

// top: 2 characters, multiplier: 1 (lblen1, lblen2).
Working workEasyMultiplication(const QString& top, const QString& multiplier);
// top, bottom: 2 characters each (lblmn1, lblmn2).
Working workMediumMultiplication(const QString& top, const QString& bottom);
// top, bottom: 3 characters each (hn1, hn2).
Working workHardMultiplication(const QString& top, const QString& bottom);

// The solution-list rows, read from the solved labels (8, 23 and 42 columns).
// Carry labels count only while they are shown.
SolutionRow easyMultiplicationRow(const CellSource& c);
SolutionRow mediumMultiplicationRow(const CellSource& c);
SolutionRow hardMultiplicationRow(const CellSource& c);

} // namespace sb::muldiv
