/*
 * Fixed tables of things, unit names and printed-sheet captions, read through lookups that count
 * from 1 and subtract one to reach a row. A thing number leads to its Thing record, and both the
 * pick limit and the answer check go through that lookup, so a number out of range gives them 0 or
 * false. The unit numbers in a record are positions in the unit name table, while the sheet
 * captions are plain text with no link to it. The tables are constant, so no call depends on an
 * earlier one.
 */
#include "facilities/measurement/measurecatalogue.h"

namespace sb::measurement {

namespace {
// clang-format off
const char* const kUnitNames[kUnitCount] = {
    "Millimeter", "Centimeter", "Inch", "Meter", "Kilometer", "Mile", "Milligram", "Gram", "Ounce", "Pound",
    "Kilogram", "Metric Ton", "Foot", "Square Foot", "Yard", "Square Yard", "Acre", "Hectare", "Millilitre",
    "Gallon", "Second", "Minute", "Hour", "Day", "Week", "Month", "Year", "Decade", "Century", "Celsius", "Litre",
    "Fahrenheit"};

// Rows must stay in number order, because thing() finds them by position. Unit numbers count from
// 1 in kUnitNames, so MILK with {19, 31, 20} shows Millilitre, Litre, Gallon. The accepted list
// can be wider than the slots: FARM FIELD also accepts 16, Square Yard.
const std::vector<Thing> kThings = {
    {1, "lbla", 820, {14}, {14}, "ROOM - SIZE"},
    {2, "lblb", 1330, {8, 10, 11, 12}, {8, 10, 11, 12}, "FRUIT - WEIGHT"},
    {3, "lblc", 1840, {8, 10, 11, 12}, {8, 10, 11, 12}, "RICE - WEIGHT"},
    {4, "lbld", 2350, {4, 5, 6}, {4, 5, 6}, "ROAD - LENGTH"},
    {5, "lble", 2840, {8, 10, 11, 12}, {8, 10, 11, 12}, "VEGETABLES - WEIGHT"},
    {6, "lblf", 3360, {15, 17, 18}, {15, 16, 17, 18}, "FARM FIELD - SIZE"},
    {7, "lblg", 3870, {2, 3}, {2, 3}, "PENCIL - LENGTH"},
    {8, "lblh", 4400, {4, 13}, {4, 13}, "DOOR - HEIGHT"},
    {9, "lbli", 4930, {14}, {13, 14}, "TABLE TOP - SIZE"},
    {10, "lblj", 5430, {21, 22, 23, 24, 25}, {21, 22, 23, 24, 25}, "CLOCK - TIME"},
    {11, "lblk", 5970, {24, 25, 26}, {24, 25, 26}, "CALENDAR - TIME"},
    {12, "lbll", 6490, {15, 17, 18}, {15, 17, 18}, "PARK - SIZE"},
    {13, "lblm", 6990, {4}, {4}, "ROPE - LENGTH"},
    {14, "lbln", 7490, {2, 3, 13, 10, 11}, {2, 3, 10, 11, 13}, "BABY - HEIGHT AND WEIGHT"},
    {15, "lblo", 8020, {1, 2}, {1, 2}, "ANT - LENGTH"},
    {16, "lblp", 8520, {1, 2}, {1, 2}, "SCREW - LENGTH"},
    {17, "lblq", 9060, {4, 5}, {4, 5}, "RIVER - LENGTH"},
    {18, "lblr", 9570, {4, 10, 11}, {4, 10, 11}, "CROCODILE - LENGTH AND WEIGHT"},
    {19, "lbls", 10080, {2, 3, 4, 13}, {2, 3, 4, 13}, "CHILD - HEIGHT"},
    {20, "lblt", 10620, {5, 6}, {5, 6}, "JOURNEY - DISTANCE"},
    {21, "lblu", 11130, {2, 4}, {2, 4}, "WINDOW - SIZE"},
    {22, "lblv", 11640, {19, 31, 20}, {19, 20, 31}, "MILK - VOLUME"},
    {23, "lblw", 12150, {7, 8, 9, 10, 11}, {7, 8, 9, 10, 11}, "CHEESE - WEIGHT"},
    {24, "lblx", 12655, {4, 13}, {4, 13}, "LADDER - HEIGHT"},
    {25, "lbly", 13180, {24, 25, 26, 27}, {24, 25, 26, 27}, "BIRTHDAY - AGE"},
    {26, "lblz", 13700, {30, 32}, {30, 32}, "WEATHER - TEMPERATURE"},
};

// Row k - 1 belongs to sheet picture k, so a row put in the middle shifts every later caption.
const std::vector<QStringList> kSheet = {
    {"Meter", "Kilometer", "Mile"},
    {"Gram", "Pound", "Kilogram", "Metric Ton"},
    {"Gram", "Pound", "Kilogram", "Metric Ton"},
    {"Gram", "Pound", "Kilogram", "Metric Ton"},
    {"Square Foot"},
    {"Yard", "Acre", "Hectare"},
    {"Meter"},
    {"Meter", "Foot"},
    {"Centimeter", "Inch"},
    {"Gram", "Pound", "Kilogram"},
    {"Millilitre", "Gram", "Litre"},
    {"Square Foot"},
    {"Kilometer", "Nautical Mile"},
    {"Milligram", "Gram", "Ounce", "Pound", "Kilogram"},
    {"Meter", "Foot"},
    {"Centimeter", "Meter", "Foot", "Inch"},
    {"Centimeter", "Meter", "Foot", "Inch"},
    {"Millilitre", "Litre"},
    {"Centimeter", "Inch"},
    {"Centimeter", "Inch"},
    {"Celsius", "Fahrenheit"},
    {"Meter", "Foot"},
    {"Second", "Minute", "Hour"},
    {"Meter"},
    {"Second", "Minute", "Hour"},
    {"Centimeter", "Foot"},
    {"Meter", "Foot"},
    {"Inch"},
};
// clang-format on
} // namespace

// The range is tested before the cast, since 0 would otherwise wrap to a huge index. The pointer
// refers into kThings and is not the caller's to delete.
const Thing* thing(int k) { return k >= 1 && k <= kThingCount ? &kThings[std::size_t(k - 1)] : nullptr; }

// Padded to two digits, so 1 gives m01.jpg; the unit pictures below are not padded.
QString thingPicture(int k) { return QString("/measurement/m%1.jpg").arg(k, 2, 10, QChar('0')); }
QString unitPicture(int k) { return QString("/measurement/i%1.jpg").arg(k); }
QString unitName(int k) { return k >= 1 && k <= kUnitCount ? QString(kUnitNames[k - 1]) : QString(); }

// A thing takes as many picks as it shows slots, so every pick is seen.
int pickLimit(int k) {
    const Thing* t = thing(k);
    return t ? int(t->units.size()) : 0;
}

// Searches the accepted list, not the slots: unit 13 is right for thing 9 although its only slot
// shows 14.
bool accepts(int k, int unit) {
    const Thing* t = thing(k);
    return t && std::find(t->accepted.begin(), t->accepted.end(), unit) != t->accepted.end();
}

QString sheetPicture(int k) { return QString("/hmeasurement/%1.jpg").arg(k); }
QStringList sheetUnits(int k) {
    return k >= 1 && k <= kSheetPictureCount ? kSheet[std::size_t(k - 1)] : QStringList();
}

} // namespace sb::measurement
