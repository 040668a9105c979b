#pragma once
// Adding five numbers in written columns: the carries and result digits that
// the tip, the My Problem solve and the solution sheet write, and the check
// of a child's result boxes. Numbers are digit strings of one length; a
// decimal point never takes a column, so both modes add the same digits.
#include "platform/random.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace sb::multiadd {

using Addends = std::array<QString, 5>;

struct ColumnAddition {
    // Carry written over digit column c (0 = leftmost), for every column but
    // the rightmost: the carry out of the column to its right.
    std::vector<int> carries;
    // Result boxes from the left: one place more than the numbers have; the
    // first holds the carry out of the leftmost column (0 when there is none).
    std::vector<int> result;
};

// Digits of equal-length strings (a character that is not a digit counts 0).
ColumnAddition addInColumns(const Addends& numbers);

// The sum of the five numbers' digits read as whole numbers (the point
// ignored): the value the result boxes must spell, in the smallest unit.
int digitSum(const Addends& numbers);

// The child's result boxes, left to right, are right when they spell `sum`
// place by place: leading boxes may be empty (or 0), every box from the
// first digit on must hold its digit, so a digit in the wrong column or a
// gap makes the answer wrong. All boxes empty is wrong.
bool resultSpells(const QStringList& boxes, int sum);

// An addend label's text: the digits, with the point after `pointAfter`
// digits (0: whole numbers, no point).
QString withPoint(const QString& digits, int pointAfter);
// A label's text back to its digits (the point dropped).
QString digitsOf(const QString& label);

// The addends of each digit count, one table for the screen's problems and
// its sheets: 10-90, 100-900 or 1000-9000 (counts other than 3 and 4 read as 2).
struct AddendRange {
    int lowest, highest;
};
const AddendRange& addendRange(int digits);
// A drawn addend of `digits` places, uniform in its range.
int drawAddend(Draws& draws, int digits);
// The five numbers of one problem on screen, as digit strings; the clock is
// mixed in first, as before every problem.
Addends drawProblem(Draws& draws, int digits);
// The thirty numbers of an exercise sheet (six problems of five), the clock mixed in first.
std::array<int, 30> drawSheetNumbers(Draws& draws, int digits);

} // namespace sb::multiadd
