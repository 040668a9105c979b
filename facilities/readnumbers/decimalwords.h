#pragma once
// The decimal numbers in words, one reading for the screen, its speech and
// its sheets: the whole part in crores, lakhs and thousands with "And"
// before the last two digits, then "Point", then every digit after the point
// on its own. Digits are named with the same words as the big numbers.
#include "platform/random.h"

#include <QString>

namespace sb::readnumbers {

// The words of a number text ending in two decimals, such as "45.00":
// "105.00" gives "One Hundred And Five", "0.50" gives "Paise: Fifty".
QString indianWords(const QString& numberText);
// Module2, the same through the module's hand-over pair: reads
// M().wordsinput and leaves the words in M().wordsresult.
void NumberToWordsIndian();

// A decimal number text in words: "54.10" gives "Fifty Four Point One Zero",
// "105" gives "One Hundred And Five". Empty for a text that is no number or
// whose whole part passes the crores.
QString decimalWords(const QString& number);

// The numbers of the screen's levels, one table for its own number, its
// sheets and its level buttons: a whole part of `whole` and two decimals of
// kDecimalPlaces. The opening number's whole part is kOpeningWhole.
struct NumberSpan {
    int lowest, highest;
};
struct DecimalLevel {
    const char* word; // the level button's caption
    NumberSpan whole;
};
inline constexpr DecimalLevel kDecimalLevels[2] = {{"TENS", {10, 99}}, {"HUNDREDS", {100, 999}}};
inline constexpr NumberSpan kOpeningWhole{1, 99};
inline constexpr NumberSpan kDecimalPlaces{10, 99};
const DecimalLevel& decimalLevel(bool hundreds);

// A decimal number of the screen or a sheet: whole part and the two digits
// after the point.
struct DecimalNumber {
    int wholepart = 0;
    int decimalpart = 0;
    QString text() const; // "45.37"
};
// The opening number.
DecimalNumber openingDecimal(Draws& draws);
// A new number of the level, on the screen and on its sheets alike.
DecimalNumber drawDecimal(Draws& draws, bool hundreds);
// Make Parts: the words of the number shown.
QString decimalReading(const DecimalNumber& n);

} // namespace sb::readnumbers
