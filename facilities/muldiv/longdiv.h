#pragma once
// Long division worked in step frames: 2-digit dividends by 1 digit
// (divisionfrm), 3-digit by 1 digit (mdivisionfrm) and 4-digit by up to two
// digits (hdivisionfrm). Each solver takes the dividend and divisor texts as
// they stand in the number labels (leading zeros allowed) and returns every
// label, frame, arrow and rule it sets: captions, shown state, struck digits,
// moved borrow labels, stretched arrows and rule ends.
#include "facilities/muldiv/working.h"

#include <QString>

namespace sb::muldiv {

// A bring-down arrow starts under the subtraction row of its step frame and
// ends with its tip on the digit it brings down; rows are the tops of the
// digit rows in frame twips.
constexpr int kArrowTop = 1455;
constexpr int kRemainderRow = 1920, kSecondRow = 2280, kShortThirdRow = 3120, kThirdRow = 3480,
              kFourthRow = 4320, kLastRow = 4680;
constexpr int arrowHeightTo(int row, int top = kArrowTop) { return row + 45 - top; }

// The division sign as the screens and sheets write it.
QString divisionSign();

// The cells that follow the quotient in a step frame: "R" and the remainder.
QString remainderMark(const QString& frame);
QString remainderCell(const QString& frame);

// The largest k with k x divisor <= x, found by counting up as a child does.
// A divisor of 0 or less never reaches the count: it gives 0.
int quotientDigit(int x, int divisor);

// dividend: 2 characters (lblen1), divisor: 1 character (ediv).
Working workEasyDivision(const QString& dividend, const QString& divisor);
// dividend: 3 characters (lblmn1), divisor: 1 character (mdiv).
Working workMediumDivision(const QString& dividend, const QString& divisor);
// dividend: 4 characters (lblmn1), divisor: 1 or 2 characters (mdiv).
Working workHardDivision(const QString& dividend, const QString& divisor);

// The solution-list rows (26, 45 and 74 columns), read from the solved
// labels; the shown step frames choose the layout of the row.
SolutionRow easyDivisionRow(const CellSource& c);
SolutionRow mediumDivisionRow(const CellSource& c);
SolutionRow hardDivisionRow(const CellSource& c);

} // namespace sb::muldiv
