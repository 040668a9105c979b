#pragma once
// The decimal screen's words. Two routines on purpose: NumberToWordsIndian
// reads the screen's number (crores, lakhs, "And " before the last two
// digits, every word with a trailing blank), the sheets' SpellNumber reads
// the printed numbers (groups of three then two, " point " before the
// decimals). Both name digits with the same words as the big numbers.
#include <QString>

namespace sb::readnumbers {

// Module2: reads M().wordsinput (a number text ending in two decimals, such
// as "45.00") and leaves the words in M().wordsresult: "105.00" gives
// "One Hundred And Five ", "0.50" gives "Paise: Fifty ".
void NumberToWordsIndian();
// The same through the hand-over pair, for callers that want a value.
QString indianWords(const QString& numberText);

namespace decimalsheet {
// The words of a sheet number: "45.37" gives "Forty Five point Thirty Seven".
QString SpellNumber(const QString& number);
} // namespace decimalsheet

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
// Make Parts: the words of the whole part, " Point ", the words of the decimals.
QString decimalReading(const DecimalNumber& n);

} // namespace sb::readnumbers
