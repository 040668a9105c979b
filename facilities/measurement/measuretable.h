#pragma once
// The measurement table: 33 rows of unit equivalences in six groups, each
// recomputed from the number in its box, and the four printable groups with
// the rows of their exercise and solution sheets.
#include "platform/runtime.h"

#include <QString>
#include <optional>
#include <vector>

namespace sb::measurement {

using rt::Decimal;

enum class TableGroup { Length, SolidWeight, Area, Time, LiquidWeight, Temperature };
enum class RowRule { Factor, Fahrenheit, Kelvin };

struct TableRow {
    int number;              // t1 .. t33
    TableGroup group;
    const char* unitLabel;   // Label7 ...
    const char* unit;        // "Millimeter"
    const char* loadText;    // the equivalent at load, "0.10 Centimeter"
    RowRule rule;
    const char* factor;      // exact, as written
    const char* tail;        // " Centimeter", after the product
    bool filtered;           // its box refuses keys that leave no number
};

const std::vector<TableRow>& tableRows();   // in box order, 33 rows
const TableRow* tableRow(int number);       // nullptr outside 1..33

// A text as the run time reads a number: the whole text, blanks around it
// ignored, a sign, digits with one point, an exponent. Exact where the text is.
std::optional<Decimal> readNumber(const QString& text);
// The shortest form with at most 15 significant digits; longer products go to
// the general number format of the run time.
QString general(const Decimal& d);

// The equivalent label after the box changed to `text`; nullopt leaves the
// label as it was.
std::optional<QString> equivalentText(const TableRow& row, const QString& text);

// The key filter of a table box: Backspace, or a key after which the text
// (the key appended) still reads as a number.
bool tableKeyAllowed(const QString& boxText, int keyAscii);

// "Foot" -> "Feet", "Inch" -> "Inches", "Century" -> "Centuries", "Meter" -> "Meters".
QString plural(const QString& unit);

// The printable groups: 1 length, 2 weight, 3 area, 4 time.
struct SheetRow {
    int tableRow;            // the box whose unit and load text it uses
    const char* target;      // the unit asked for, "Centimeters"
    const char* factor;
    bool twoPlaces;          // the answer shows two decimals
};
struct SheetGroup {
    int flag;                // 1..4
    const char* title;       // "MEASUREMENT - LENGTH"
    bool pluralAnswer;       // "5 Yards = ..." rather than "5 Millimeter = ..."
    std::vector<SheetRow> rows;
};
const SheetGroup* sheetGroup(int flag); // nullptr outside 1..4

QString referenceLine(const SheetRow& r);
QString questionLine(const SheetRow& r, int n);
QString answerLine(const SheetGroup& g, const SheetRow& r, int n);

} // namespace sb::measurement
