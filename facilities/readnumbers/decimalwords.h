#pragma once
// The decimal numbers in words, one reading for the screen, its speech and
// its sheets: the whole part in crores, lakhs and thousands with "And"
// before the last two digits, then "Point", then every digit after the point
// on its own. Digits are named with the same words as the big numbers.
#include <QString>

namespace sb::readnumbers {

// Module2: reads M().wordsinput (a number text ending in two decimals, such
// as "45.00") and leaves the words in M().wordsresult: "105.00" gives
// "One Hundred And Five", "0.50" gives "Paise: Fifty".
void NumberToWordsIndian();
// The same through the hand-over pair, for callers that want a value.
QString indianWords(const QString& numberText);

// A decimal number text in words: "54.10" gives "Fifty Four Point One Zero",
// "105" gives "One Hundred And Five". Empty for a text that is no number or
// whose whole part passes the crores.
QString decimalWords(const QString& number);

// A decimal number of the screen or a sheet: whole part and the two digits
// after the point (10 to 99).
struct DecimalNumber {
    int wholepart = 0;
    int decimalpart = 0;
    QString text() const; // "45.37"
};
// The opening number: whole part 1 to 99.
DecimalNumber openingDecimal();
// A new number of the level: tens (10 to 100) or hundreds (100 to 1000).
DecimalNumber drawDecimal(bool hundreds);
// A sheet number: tens (10 to 91) or hundreds (100 to 901), decimals 10 to 91.
DecimalNumber drawSheetDecimal(bool hundreds);
// Make Parts: the words of the number shown.
QString decimalReading(const DecimalNumber& n);

} // namespace sb::readnumbers
