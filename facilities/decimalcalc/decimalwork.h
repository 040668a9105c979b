#pragma once
// The written working of the decimal calculator cards: column addition with
// carries, column subtraction with borrows, and the captions drawn numbers
// make. Numbers here are digit strings; the decimal point takes no column.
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

// Two different numbers from 1 to n, every pair equally likely.
std::pair<int, int> drawPair(int n);

// Caption of a drawn number: its first `before` digits, a point, its last
// `after` digits ("47" with 1, 1 gives "4.7"; "123" with 2, 2 gives "12.23").
QString caption(int n, int before, int after);
// Digits of a caption without its point.
QString digitsOf(const QString& caption);

} // namespace sb::decimalcalc
