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
// A month has 28 to 31 days: its days read as that range, never as one number.
enum class RowRule { Factor, Fahrenheit, Kelvin, MonthDays };

struct TableRow {
    int number;              // t1 .. t33
    TableGroup group;
    const char* unitLabel;   // Label7 ...
    const char* unit;        // "Millimeter"
    const char* loadText;    // the equivalent at load, "0.1 Centimeters"
    RowRule rule;
    // One unit is factor / per of the target (a yard is 3 / 1 feet).
    const char* factor;
    const char* per;
    const char* target;      // "Centimeter", written in the plural where English takes it
    // The factor is the definition rounded (1.609 for a mile's 1.609344).
    bool rounded;
    bool sounds;             // its keys and clicks play the key cue
};

const std::vector<TableRow>& tableRows();   // in box order, 33 rows
const TableRow* tableRow(int number);       // nullptr outside 1..33

// A text as the run time reads a number: the whole text, blanks around it
// ignored, a sign, digits with one point, an exponent. Exact where the text is.
std::optional<Decimal> readNumber(const QString& text);

// The equivalent label after the box changed to `text`: empty where the box
// holds no number (emptied, or a text it refused) or a Celsius below absolute zero.
QString equivalentText(const TableRow& row, const QString& text);

// The key filter of a table box: Backspace, the paste key (the box holds
// pasted text to its characters), or a key after which the box holds a
// number on its way; a minus sign in front only in the Celsius boxes, and
// never colder than absolute zero.
bool tableKeyAllowed(const TableRow& row, const QString& boxText, int selStart, int selLength, int keyAscii);
// The characters a box takes however the text arrives.
QString tableBoxChars();
bool takesMinus(const TableRow& row);

// "Foot" -> "Feet", "Inch" -> "Inches", "Century" -> "Centuries", "Meter" -> "Meters".
QString plural(const QString& unit);
// The unit after a figure: singular only for exactly one.
QString unitAfter(const QString& figure, const QString& unit);

// The printable groups: 1 length, 2 weight, 3 area, 4 time.
struct SheetRow {
    int tableRow;            // the box whose unit and load text it uses
    const char* target;      // the unit asked for, "Centimeter"
    const char* factor;      // as in TableRow: one unit is factor / per of the target
    const char* per;
    bool twoPlaces;          // the answer shows two decimals
};
struct SheetGroup {
    int flag;                // 1..4
    const char* title;       // "MEASUREMENT - LENGTH"
    std::vector<SheetRow> rows;
};
const SheetGroup* sheetGroup(int flag); // nullptr outside 1..4

QString referenceLine(const SheetRow& r);
QString questionLine(const SheetRow& r, int n);
QString answerLine(const SheetRow& r, int n);

} // namespace sb::measurement
