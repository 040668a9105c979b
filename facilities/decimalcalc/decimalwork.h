#pragma once
// The written working of the decimal calculator cards: column addition with
// carries, column subtraction with borrows, and the captions drawn numbers
// make. Numbers here are digit strings; the decimal point takes no column.
#include "platform/random.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

namespace sb::decimalcalc {

struct AdditionWork {
    std::vector<int> carries;  // carry into column k (0-based from the left) for k = 0 .. n-2
    QStringList answer;        // answer[0] the whole leftmost column sum (1 or 2 digits), then one digit a column
};
// Columns of equal length; a character that is not a digit counts 0.
AdditionWork addColumns(const QString& top, const QString& bottom);

struct SubtractionWork {
    // The new value of each top digit (0..19) when it lent or borrowed, none otherwise.
    std::vector<std::optional<int>> marks;
    QStringList answer; // one digit a column, leading zeros kept
};
// The top number must be at least the bottom one (its leftmost column never borrows).
SubtractionWork subtractColumns(const QString& top, const QString& bottom);

// A whole number from lo to hi, every one equally likely.
int drawIn(Draws& draws, int lo, int hi);
// Two different numbers from 1 to n, every pair equally likely.
std::pair<int, int> drawPair(Draws& draws, int n);

// Caption of a drawn number: its first `before` digits, a point, its last
// `after` digits ("47" with 1, 1 gives "4.7"; "123" with 2, 2 gives "12.23").
QString caption(int n, int before, int after);
// Digits of a caption without its point.
QString digitsOf(const QString& caption);

// ------------------------------------------------------------- problem types

// One number of a problem type: the whole number drawn and the caption cut from it.
struct OperandDraw {
    int lo, hi;        // drawn from lo to hi, every one equally likely
    int lift;          // a number under it is raised by it; 0 for none
    int before, after; // the caption (see caption()); after 0: the whole number as drawn
};
// A problem type of a calculator: what its card draws and its sheets print.
struct ProblemType {
    OperandDraw first, second;  // top and bottom; division: divisor and dividend
    bool pair = false;          // two different numbers from 1 to first.hi, then raised
    bool reseed = false;        // the generator is reseeded from the clock first
    bool secondFirst = false;   // the second number is drawn before the first
};
enum class Calc { Add, Sub, Mul, Div };
// Types 1 to 4 of a calculator; any other type reads as the nearest one.
const ProblemType& problemType(Calc calc, int type);
// The draw of a type's card when the screen opens: the division screen's
// first card opens on dividends from 10 to 108, every other card as it draws.
const ProblemType& openingType(Calc calc, int type);
// The two captions of a new problem of the type; a subtraction puts the
// larger number on top (the first drawn when both are equal).
std::pair<QString, QString> drawProblem(Draws& draws, Calc calc, const ProblemType& type);
inline std::pair<QString, QString> drawProblem(Draws& draws, Calc calc, int type) {
    return drawProblem(draws, calc, problemType(calc, type));
}
// The decimal places an answer of the type is written with: a sum has those
// of its longer number, a product those of both numbers together.
int answerPlaces(Calc calc, int type);

} // namespace sb::decimalcalc

namespace sb::decimalcalc {

// A long multiplication in `places` columns: one partial-product row per
// bottom digit (the last bottom digit first), each shifted one column left
// of the row before, then the column sum of the rows.
struct MultiplicationWork {
    std::vector<QStringList> rows;        // places strings each; the leftmost holds what is left (1 or 2 digits)
    std::vector<std::vector<int>> carries; // per row, carry into top digit i (0-based from the left), i < top length - 1
    std::vector<int> sumCarries;           // carry into place i (0-based) of the sum
    QStringList total;                     // places strings; the leftmost holds what is left
};
MultiplicationWork multiplyColumns(const QString& top, const QString& bottom, int places);

// One subtraction of a long division: the digits it divides stand in
// columns first .. last of the row it subtracts from.
struct DivisionStep {
    int quotientDigit = 0;
    int first = 0, last = 0; // columns of the partial dividend
    QString partial;         // columns 0 .. last of the row subtracted from
    QString product;         // columns 0 .. last, zeros left of the product
    SubtractionWork difference; // columns 0 .. last
    int broughtDown = -1;    // the dividend column brought down next to the difference, -1 at the end
};
struct LongDivision {
    std::vector<DivisionStep> steps;
    QString quotient;  // one digit a step
    int remainder = 0; // the last difference as a whole number
};
// Divides the digits of `dividend` by the whole number `divisor` the written
// way: the first step takes as many digits as the divisor has, or one more
// when those are smaller; every later step brings the next digit down. Each
// quotient digit is searched by counting multiples up, at most up to 9, so a
// divisor of 0 can never make the search run on.
LongDivision divideDigits(const QString& dividend, int divisor, int divisorDigits);

// "0.174" for 174 with 3 places, "0.005" for 5, "0.00" for 0 with 2.
QString placedText(int whole, int places);

} // namespace sb::decimalcalc
