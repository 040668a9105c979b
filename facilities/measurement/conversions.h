#pragma once
// The converter's catalogue: for each conversion of its five groups the unit
// relations it rests on, worked down to one factor, and the worked lines for
// the number the child typed.
#include <QString>
#include <QStringList>
#include <vector>

namespace sb::measurement {

struct ListRow {
    QString from, to;
    QString key() const { return from + " To " + to; }
};
struct ConvertGroup {
    const char* caption;   // "Time"
    int markerLeft;        // Shape4
    const char* question;  // what lblfrom shows after the group button
    std::vector<ListRow> rows;
};
const std::vector<ConvertGroup>& convertGroups(); // optnum1 .. optnum5

// The one conversion of a temperature; its box also takes a minus sign.
inline constexpr const char* kTemperatureKey = "Celsius To Fahrenheit";
// The converter's box: digits, and for a temperature a minus sign in front,
// never colder than absolute zero.
bool converterKeyAllowed(const QString& key, const QString& text, int selStart, int selLength, int keyAscii);

// getconvert's lines for a key and the typed text; empty for an empty text.
QStringList conversionLines(const QString& key, const QString& typed);
// Every key the catalogue knows, for checking the lists against it.
QStringList catalogueKeys();

} // namespace sb::measurement
