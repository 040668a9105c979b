#pragma once
// The sheets of the number reading screens, each layout as data and the
// routine that fills a fresh copy of it for one print.
#include "facilities/readnumbers/numberreading.h"
#include "platform/report.h"

#include <QList>
#include <QString>

namespace sb::readnumbers {

// ---------------------------------------------------------------- DataReport4
// Four numbers, each over a place-value grid and an answer line.
struct BigNumberRow {
    QString num;          // "Num1"
    PlaceColumns columns; // "ln1".."ln12" and "lt1".."lt12" (index 0 the ones)
    QString words;        // the reading of SpellNumber
};
ReportDesign bigNumberLayout();
// Exercise: the numbers alone. Solution: digits, place words and readings.
Report bigNumberSheet(const QList<BigNumberRow>& rows, bool solution);

// ---------------------------------------------------------------- DataReport6
enum class DecimalSheetType { NumberToText, TextToNumber };
QString decimalSheetTypeText(DecimalSheetType t); // "NUMBER TO TEXT", "TEXT TO NUMBER"

struct DecimalEntry {
    QString number; // "45.37"
    QString words;  // "FORTY FIVE POINT THREE SEVEN"
};
// Eight new entries of the level (tens or hundreds), each with its words.
QList<DecimalEntry> newDecimalEntries(bool hundreds);
ReportDesign decimalNumbersLayout();
Report decimalNumbersSheet(const QList<DecimalEntry>& entries, DecimalSheetType type, bool solution);

} // namespace sb::readnumbers
