#pragma once
// How the measurement screens read, work out and write their figures: the
// numbers a child types, exact quotients of unit values, and one way of
// writing a figure so that it fits.
#include "platform/runtime.h"

#include <QString>
#include <optional>

namespace sb::measurement {

using rt::Decimal;

// The place of the leading digit: 0 for 1 to 9.99..., 2 for 100, -3 for 0.001; 0 for zero.
int leadingPlace(const Decimal& d);
// 10 to the power k, exactly.
Decimal powerOfTen(int k);

// a / b when its decimals end (all our unit values are decimals, so most
// quotients do); std::nullopt when they repeat or b is zero.
std::optional<Decimal> exactQuotient(const Decimal& a, const Decimal& b);
// a / b to `significant` figures, halves away from zero; the whole part is
// never rounded away (1609344 / 1000 to four figures is 1609, 16093440 is 16093440).
Decimal roundedQuotient(const Decimal& a, const Decimal& b, int significant);

// A figure as the measurement table and its sheets write it: at most six
// significant figures, the whole part kept, in full from 0.0001 up to below
// a thousand million and in exponent form outside ("1.5E-07", "2.4E+12").
// With `leastPlaces` and `leastFigures` (a row whose factor is rounded) the
// figure keeps no more places than both of them call for, and shows them all
// (2.2 pounds a kilogram: 5 kilograms are 11.0 pounds).
QString tableFigure(const Decimal& exact);
QString tableFigure(const Decimal& exact, int leastPlaces, int leastFigures);
// As tableFigure, to at most `figures` significant figures.
QString figureOf(const Decimal& exact, int figures);

// The box's text once the key is typed where the caret stands (replacing the
// chosen text); Backspace takes the chosen text or the character before the caret.
QString textAfterKey(const QString& text, int selStart, int selLength, int keyAscii);
// A number on its way: digits, with `point` at most one decimal point, with
// `minus` a minus sign in front ("", "-", "12.", "-0.5").
bool numberInTheMaking(const QString& text, bool point, bool minus);
// The Celsius a box may hold: no colder than absolute zero. Text that is no
// number yet passes.
bool possibleCelsius(const QString& text);

} // namespace sb::measurement
