/*
 * Turns a chosen pair of units and a typed amount into the lines of a worked conversion. A pair is
 * looked up by the key "from To to" in a table that holds its explanation and the factor to print.
 * The result itself is computed separately, from a second table giving the size of each unit in a
 * base unit, so the two tables have to agree. Temperature has an offset as well as a factor and
 * takes its own path. A key filter for the input box and the grouped lists of pairs complete it.
 */
#include "facilities/measurement/conversions.h"

#include "facilities/measurement/figures.h"

#include <QHash>

namespace sb::measurement {

using rt::Decimal;

namespace {

// One conversion in one direction; the way back is a row of its own with its own wording. The
// rounded figures in the explanation, such as 0.0166667, are for reading and enter no calculation.
struct Entry {
    const char* from;
    const char* to;
    // Changing a factor means changing these lines too, since nothing compares them. They are
    // split at '|' and each is followed by a blank line when shown.
    const char* lines;   // explanation lines, '|' between them
    // The factor the result is worked with, exact, as the multiplication
    // line writes it: a decimal wherever it ends ("160934.4"), else the
    // division it stands for ("1 / 7", "12 / 365").
    const char* factor;
    // Chooses what the multiplication line shows as the amount: false repeats the text as typed,
    // true writes the whole number read from it. With "05" typed, a false row shows 05 X 60 and a
    // true row 5 X 60.
    bool multiplierIsN = false;
};

// clang-format off
const std::vector<Entry> kEntries = {
    // Time
    {"Second(s)", "Milliseconds", "1 Second = 1000 Milliseconds", "1000"},
    {"Second(s)", "Minute(s)", "1 Minute = 60 Seconds|1 Second = 1 / 60 Minute|1 Second(s) = 0.0166667 Minute(s)", "1 / 60"},
    {"Second(s)", "Hour(s)", "1 Hour = 60 Minutes|1 Minute = 60 Seconds|1 Hour = 60 X 60 = 3600 Seconds|1 Second = 1 / 3600 Hour(s)|1 Second = 0.000277778 Hour(s)", "1 / 3600"},
    {"Minute(s)", "Milliseconds", "1 Minute = 60 Seconds|1 Second = 1000 Milliseconds|1 Minute = 60 X 1000 Milliseconds|1 Minute = 60000 Milliseconds", "60000"},
    {"Minute(s)", "Seconds", "1 Minute = 60 Seconds", "60"},
    {"Minute(s)", "Hour(s)", "1 Hour = 60 Minutes|1 Minute = 1 / 60 Hour|1 Minute = 0.0166667 Hour", "1 / 60"},
    {"Hour(s)", "Milliseconds", "1 Hour = 60 Minutes|1 Minute = 60 Seconds|1 Second = 1000 Milliseconds|1 Minute = 60 X 1000 = 60000 Milliseconds|1 Hour = 60 X 60000 Milliseconds|1 Hour = 3600000 Milliseconds", "3600000", true},
    {"Hour(s)", "Seconds", "1 Hour = 60 Minutes|1 Minute = 60 Seconds|1 Hour = 60 X 60  = 3600 Seconds", "3600", true},
    {"Hour(s)", "Minutes", "1 Hour = 60 Minutes", "60", true},
    {"Hour(s)", "Day(s)", "1 Day = 24 Hours|1 Hour = 1 / 24 Day|1 Hour = 0.0416667 Day", "1 / 24", true},
    {"Hour(s)", "Week(s)", "1 Day = 24 Hours|1 Week = 7 Days|1 Week = 24 Hours X 7 Days = 168 Hours|1 Hour = 1 / 168 Week|1 Hour = 0.00595238 Week", "1 / 168", true},
    {"Day(s)", "Minutes", "1 Day = 24 Hours|1 Hour = 60 Minutes|1 Day = 24 Hours X 60 Minutes|1 Day = 1440 Minutes", "1440", true},
    {"Day(s)", "Hours", "1 Day = 24 Hours", "24"},
    {"Day(s)", "Week(s)", "1 Week = 7 Days|1 Day = 1 / 7 Week|1 Day = 0.142857 Week", "1 / 7", true},
    // A month is 365 / 12 days, so a day is 12 / 365 of a month.
    {"Day(s)", "Month(s)", "1 Year = 365 Days|1 Year = 12 Months|1 Month = 365 / 12 Days|1 Day = 12 / 365 Month|1 Day = 0.0328767 Month", "12 / 365", true},
    {"Day(s)", "Year(s)", "1 Year = 365 Days|1 Day = 1 / 365 Year|1 Day = 0.00273973 Year", "1 / 365", true},
    {"Week(s)", "Hours", "1 Day = 24 Hours|1 Week = 7 Days|1 Week = 24 Hours X 7 Days|1 Week = 168 Hours", "168", true},
    {"Week(s)", "Days", "1 Week = 7 Days", "7", true},
    {"Week(s)", "Month(s)", "1 Week = 7 Days|1 Month = 365 / 12 Days|1 Week = 7 X 12 / 365 = 84 / 365 Month|1 Week = 0.230137 Month", "84 / 365", true},
    {"Week(s)", "Year(s)", "1 Year = 365 Days|1 Week = 7 Days|1 Week = 7 / 365 Year|1 Week = 0.0191781 Year", "7 / 365", true},
    {"Month(s)", "Hours", "1 Month = 365 / 12 Days|1 Day = 24 Hours|1 Month = 24 X 365 / 12 Hours|1 Month = 730 Hours", "730"},
    {"Month(s)", "Days", "1 Year = 365 Days|1 Year = 12 Months|1 Month = 365 / 12 Days|1 Month = 30.4167 Days", "365 / 12"},
    {"Month(s)", "Weeks", "1 Month = 365 / 12 Days|1 Week = 7 Days|1 Month = 365 / (12 X 7) = 365 / 84 Weeks|1 Month = 4.34524 Weeks", "365 / 84"},
    {"Month(s)", "Year(s)", "1 Year = 12 Months|1 Month(s) = 1 / 12 Year(s)|1 Month(s) = 0.0833333 Year(s)", "1 / 12"},
    {"Year(s)", "Days", "1 Year = 365 Days", "365"},
    {"Year(s)", "Weeks", "1 Year = 365 Days|1 Week = 7 Days|1 Year = 365 / 7 Weeks|1 Year = 52.1429 Weeks", "365 / 7"},
    {"Year(s)", "Months", "1 Year = 12 Months", "12"},
    {"Year(s)", "Decade(s)", "1 Decade = 10 Years|1 Year = 1/10 Decades|1 Year = 0.1 Decades", "0.1"},
    {"Year(s)", "Century(s)", "1 Century = 100 Years|1 Year = 1/100 Century|1 Year = 0.01 Century", "0.01"},
    {"Decade(s)", "Years", "1 Decade = 10 Years", "10"},
    {"Century(s)", "Years", "1 Century = 100 Years", "100"},
    // Length
    {"Millimeter(s)", "Centimeter(s)", "1 Centimeter = 10 Millimeters|1 Millimeter = 1 / 10 Centimeter|1 Millimeter = 0.1 Centimeter", "0.1"},
    {"Millimeter(s)", "Inch(s)", "1 Inch = 25.4 Millimeters|1 Millimeter = 1 / 25.4 Inch|1 Millimeter = 0.0393701 Inch", "1 / 25.4"},
    {"Millimeter(s)", "Foot(s)", "1 Foot = 304.8 Millimeters|1 Millimeter = 1 / 304.8 Foot|1 Millimeter = 0.00328084 Foot", "1 / 304.8"},
    {"Millimeter(s)", "Meter(s)", "1 Meter = 1000 Millimeters|1 Millimeter = 1 / 1000 Meter|1 Millimeter = 0.001 Meter", "0.001"},
    {"Centimeter(s)", "Millimeters", "1 Centimeter = 10 Millimeters", "10"},
    {"Centimeter(s)", "Inch(es)", "1 Inch = 2.54 Centimeters|1 Centimeter = 1 / 2.54 Inch|1 Centimeter = 0.393701 Inch", "1 / 2.54"},
    {"Centimeter(s)", "Foot(s)", "1 Foot = 30.48 Centimeters|1 Centimeter = 1 / 30.48 Foot|1 Centimeter = 0.0328084 Foot", "1 / 30.48"},
    {"Centimeter(s)", "Meter(s)", "1 Meter = 100 Centimeters|1 Centimeter = 1 / 100 Meter|1 Centimeter = 0.01 Meter", "0.01"},
    {"Inch(es)", "Millimeters", "1 Inch = 25.4 Millimeters", "25.4"},
    {"Inch(es)", "Centimeters", "1 Inch = 2.54 Centimeters", "2.54"},
    {"Inch(es)", "Meter(s)", "1 Meter = 39.3701 Inches|1 Inch = 1 / 39.3701 Meter|1 Inch = 0.0254 Meter", "0.0254"},
    {"Meter(s)", "Millimeters", "1 Meter = 1000 Millimeters", "1000"},
    {"Meter(s)", "Centimeters", "1 Meter = 100 Centimeters", "100"},
    {"Meter(s)", "Inches", "1 Inch = 0.0254 Meter|1 Meter = 1 / 0.0254 Inches|1 Meter = 39.3701 Inches", "1 / 0.0254"},
    {"Meter(s)", "Feet", "1 Foot = 0.3048 Meter|1 Meter = 1 / 0.3048 Feet|1 Meter = 3.28084 Feet", "1 / 0.3048"},
    {"Meter(s)", "Kilometer(s)", "1 Kilometer = 1000 Meters|1 Meter = 1 / 1000 Kilometer|1 Meter = 0.001 Kilometer", "0.001"},
    {"Meter(s)", "Yard(s)", "1 Yard = 0.9144 Meter|1 Meter = 1 / 0.9144 Yard|1 Meter = 1.09361 Yard", "1 / 0.9144"},
    {"Meter(s)", "Mile(s)", "1 Mile = 1609.344 Meters|1 Meter = 1 / 1609.344 Mile|1 Meter = 0.000621371 Mile", "1 / 1609.344"},
    {"Kilometer(s)", "Centimeters", "1 Kilometer = 100000 Centimeters", "100000"},
    {"Kilometer(s)", "Meters", "1 Kilometer = 1000 Meters", "1000"},
    {"Kilometer(s)", "Mile(s)", "1 Mile = 1.609344 Kilometers|1 Kilometer = 1 / 1.609344 Mile|1 Kilometer = 0.621371 Mile", "1 / 1.609344"},
    {"Mile(s)", "Centimeters", "1 Mile = 160934.4 Centimeters", "160934.4"},
    {"Mile(s)", "Meters", "1 Mile = 1609.344 Meters", "1609.344"},
    {"Mile(s)", "Kilometers", "1 Mile = 1.609344 Kilometers", "1.609344"},
    // Weight and volume
    {"Milligram(s)", "Gram(s)", "1 Gram = 1000 Milligrams|1 Milligram = 1 / 1000 Grams|1 Milligram = 0.001 Grams", "0.001"},
    {"Gram(s)", "Milligrams", "1 Gram = 1000 Milligrams", "1000"},
    {"Gram(s)", "Ounce(s)", "1 Ounce = 28.349523125 Grams|1 Gram = 1 / 28.349523125 Ounce|1 Gram = 0.035274 Ounce", "1 / 28.349523125"},
    {"Gram(s)", "Pound(s)", "1 Pound = 453.59237 Grams|1 Gram = 1 / 453.59237 Pound|1 Gram = 0.00220462 Pound", "1 / 453.59237"},
    {"Gram(s)", "Kilogram(s)", "1 Kilogram = 1000 Grams|1 Gram = 1 / 1000 Kilograms|1 Gram = 0.001 Kilograms", "0.001"},
    {"Ounce(s)", "Grams", "1 Ounce = 28.349523125 Grams", "28.349523125"},
    {"Ounce(s)", "Pound(s)", "1 Pound = 16 Ounces|1 Ounce = 1 / 16 Pound|1 Ounce = 0.0625 Pound", "0.0625"},
    {"Ounce(s)", "Kilogram(s)", "1 Ounce = 28.349523125 Grams|1 Kilogram = 1000 Grams|1 Ounce = 28.349523125 / 1000 Kilogram|1 Ounce = 0.028349523125 Kilogram", "0.028349523125"},
    {"Pound(s)", "Grams", "1 Pound = 453.59237 Grams", "453.59237"},
    {"Pound(s)", "Ounces", "1 Pound = 16 Ounces", "16"},
    {"Pound(s)", "Kilogram(s)", "1 Pound = 453.59237 Grams|1 Kilogram = 1000 Grams|1 Pound = 453.59237 / 1000 Kilogram|1 Pound = 0.45359237 Kilogram", "0.45359237"},
    {"Kilogram(s)", "Milligrams", "1 Kilogram = 1000 Grams|1 Gram = 1000 Milligrams|1 Kilogram = 1000 X 1000 = 1000000 Milligrams", "1000000"},
    {"Kilogram(s)", "Grams", "1 Kilogram = 1000 Grams", "1000"},
    {"Kilogram(s)", "Ounces", "1 Kilogram = 1000 Grams|1 Ounce = 28.349523125 Grams|1 Kilogram = 1000 / 28.349523125 Ounces|1 Kilogram = 35.274 Ounces", "1000 / 28.349523125"},
    {"Kilogram(s)", "Pounds", "1 Pound = 0.45359237 Kilogram|1 Kilogram = 1 / 0.45359237 Pounds|1 Kilogram = 2.20462 Pounds", "1 / 0.45359237"},
    {"Kilogram(s)", "Metric Ton(s)", "1 Metric Ton = 1000 Kilograms|1 Kilogram = 1 / 1000 Metric Tons|1 Kilogram = 0.001 Metric Tons", "0.001"},
    {"Metric Ton(s)", "Ounces", "1 Metric Ton = 1000000 Grams|1 Ounce = 28.349523125 Grams|1 Metric Ton = 1000000 / 28.349523125 Ounces|1 Metric Ton = 35274 Ounces", "1000000 / 28.349523125"},
    {"Metric Ton(s)", "Pounds", "1 Metric Ton = 1000 Kilograms|1 Pound = 0.45359237 Kilogram|1 Metric Ton = 1000 / 0.45359237 Pounds|1 Metric Ton = 2204.62 Pounds", "1000 / 0.45359237"},
    {"Metric Ton(s)", "Kilograms", "1 Metric Ton = 1000 Kilograms", "1000"},
    {"Millilitre(s)", "Litre(s)", "1 Litre = 1000 Millilitres|1 Millilitre = 1 / 1000 Litre|1 Millilitre = 0.001 Litre", "0.001"},
    {"Litre(s)", "Millilitres", "1 Litre = 1000 Millilitres", "1000"},
    {"Litre(s)", "Gallon(s)", "1 Gallon = 3.785411784 Litres|1 Litre = 1 / 3.785411784 Gallon|1 Litre = 0.264172 Gallon", "1 / 3.785411784"},
    {"Gallon(s)", "Litres", "1 Gallon = 3.785411784 Litres", "3.785411784"},
    // Area
    {"Square Foot(s)", "Square Inches", "1 Square Foot = 144 Square Inches", "144"},
    {"Square Foot(s)", "Square Meter(s)", "1 Foot = 0.3048 Meter|1 Square Foot = 0.3048 X 0.3048 Square Meter|1 Square Foot = 0.09290304 Square Meter", "0.09290304"},
    {"Square Meter(s)", "Square Yard(s)", "1 Square Yard = 0.83612736 Square Meter|1 Square Meter = 1 / 0.83612736 Square Yards|1 Square Meter = 1.19599 Square Yards", "1 / 0.83612736"},
    {"Square Meter(s)", "Square Feet", "1 Square Foot = 0.09290304 Square Meter|1 Square Meter = 1 / 0.09290304 Square Feet|1 Square Meter = 10.7639 Square Feet", "1 / 0.09290304"},
    {"Square Km(s)", "Hectare(s)", "1 Square Km = 100 Hectares", "100"},
    {"Square Km(s)", "Acre(s)", "1 Square Km = 1000000 Square Meters|1 Acre = 4046.8564224 Square Meters|1 Square Km = 1000000 / 4046.8564224 Acres|1 Square Km = 247.105 Acres", "1000000 / 4046.8564224"},
    {"Hectare(s)", "Square Feet", "1 Hectare = 10000 Square Meters|1 Square Foot = 0.09290304 Square Meter|1 Hectare = 10000 / 0.09290304 Square Feet|1 Hectare = 107639 Square Feet", "10000 / 0.09290304"},
    {"Hectare(s)", "Square Meters", "1 Hectare = 10000 Square Meters", "10000"},
    {"Hectare(s)", "Square Km(s)", "1 Square Km = 100 Hectares|1 Hectare = 1 / 100 Square Km|1 Hectare = 0.01 Square Km", "0.01"},
    {"Hectare(s)", "Acre(s)", "1 Hectare = 10000 Square Meters|1 Acre = 4046.8564224 Square Meters|1 Hectare = 10000 / 4046.8564224 Acres|1 Hectare = 2.47105 Acres", "10000 / 4046.8564224"},
    {"Acre(s)", "Square Feet", "1 Acre = 43560 Square Feet", "43560"},
    {"Acre(s)", "Square Meters", "1 Acre = 4046.8564224 Square Meters", "4046.8564224"},
    {"Acre(s)", "Square Yard(s)", "1 Acre = 4840 Square Yards", "4840"},
    {"Square Yard(s)", "Square Feet", "1 Square Yard = 9 Square Feet", "9"},
    {"Square Yard(s)", "Square Meters", "1 Yard = 0.9144 Meter|1 Square Yard = 0.9144 X 0.9144 Square Meters|1 Square Yard = 0.83612736 Square Meters", "0.83612736"},
};

// Pairs one source unit with each of its targets, in the order given.
std::vector<ListRow> rows(const QString& from, const QStringList& tos) {
    std::vector<ListRow> r;
    for (const QString& t : tos) r.push_back({from, t});
    return r;
}
// Strings the blocks of a group together without sorting or removing anything, so the written
// order is the order of the list.
std::vector<ListRow> join(std::initializer_list<std::vector<ListRow>> parts) {
    std::vector<ListRow> r;
    for (const auto& p : parts) r.insert(r.end(), p.begin(), p.end());
    return r;
}

// The pairs must be spelled exactly as in kEntries, plural endings included: from Millimeter(s)
// the target is "Inch(s)", from Centimeter(s) it is "Inch(es)". A pair whose key is not found
// there gets the heading and no conversion. Temperature is the exception, being handled apart from
// that table.
const std::vector<ConvertGroup> kGroups = {
    {"Time", 2140, "1", join({
        rows("Second(s)", {"Milliseconds", "Minute(s)", "Hour(s)"}),
        rows("Minute(s)", {"Milliseconds", "Seconds", "Hour(s)"}),
        rows("Hour(s)", {"Milliseconds", "Seconds", "Minutes", "Day(s)", "Week(s)"}),
        rows("Day(s)", {"Minutes", "Hours", "Week(s)", "Month(s)", "Year(s)"}),
        rows("Week(s)", {"Hours", "Days", "Month(s)", "Year(s)"}),
        rows("Month(s)", {"Hours", "Days", "Weeks", "Year(s)"}),
        rows("Year(s)", {"Days", "Weeks", "Months", "Decade(s)", "Century(s)"}),
        rows("Decade(s)", {"Years"}),
        rows("Century(s)", {"Years"})})},
    {"Length", 4290, "", join({
        rows("Millimeter(s)", {"Centimeter(s)", "Inch(s)", "Foot(s)", "Meter(s)"}),
        rows("Centimeter(s)", {"Millimeters", "Inch(es)", "Foot(s)", "Meter(s)"}),
        rows("Inch(es)", {"Millimeters", "Centimeters", "Meter(s)"}),
        rows("Meter(s)", {"Millimeters", "Centimeters", "Inches", "Feet", "Centimeters", "Kilometer(s)", "Yard(s)", "Mile(s)"}),
        rows("Kilometer(s)", {"Centimeters", "Meters", "Mile(s)"}),
        rows("Mile(s)", {"Centimeters", "Meters", "Kilometers"})})},
    {"Weight", 6450, "", join({
        rows("Milligram(s)", {"Gram(s)"}),
        rows("Gram(s)", {"Milligrams", "Ounce(s)", "Pound(s)", "Kilogram(s)"}),
        rows("Ounce(s)", {"Grams", "Pound(s)", "Kilogram(s)"}),
        rows("Pound(s)", {"Grams", "Ounces", "Kilogram(s)"}),
        rows("Kilogram(s)", {"Milligrams", "Grams", "Ounces", "Pounds", "Metric Ton(s)"}),
        rows("Metric Ton(s)", {"Ounces", "Pounds", "Kilograms"}),
        rows("Millilitre(s)", {"Litre(s)"}),
        rows("Litre(s)", {"Millilitres", "Gallon(s)"}),
        rows("Gallon(s)", {"Litres"})})},
    {"Area", 8630, "", join({
        rows("Square Foot(s)", {"Square Inches", "Square Meter(s)"}),
        rows("Square Meter(s)", {"Square Yard(s)", "Square Feet"}),
        rows("Square Km(s)", {"Hectare(s)", "Acre(s)"}),
        rows("Hectare(s)", {"Square Feet", "Square Meters", "Square Km(s)", "Acre(s)"}),
        rows("Acre(s)", {"Square Feet", "Square Meters", "Square Yard(s)"}),
        rows("Square Yard(s)", {"Square Feet", "Square Meters"})})},
    {"Temperature", 10785, "", {{"Celsius", "Fahrenheit"}}},
};
// clang-format on

const Entry* findEntry(const QString& key) {
    // Built once, on the first call, and kept. It stores pointers into kEntries, which stay valid
    // because that vector is const and never grows.
    static const QHash<QString, const Entry*> byKey = [] {
        QHash<QString, const Entry*> h;
        // The key has to be put together the same way as in catalogueKeys. Two rows with the same
        // pair would share a key, and the later one would replace the earlier.
        for (const Entry& e : kEntries) h.insert(QString("%1 To %2").arg(e.from, e.to), &e);
        return h;
    }();
    // A null return stands for an unknown pair, and conversionLines checks for it.
    return byKey.value(key, nullptr);
}

// Every unit in one base unit of its kind, exactly as the units are defined:
// a second, a millimetre, a milligram, a millilitre, a square millimetre.
// A month is a twelfth of a year of 365 days.
enum class Kind { Time, Length, Weight, Volume, Area };
// A conversion is the ratio of two base values, so a new unit needs one row here and no factor for
// every other unit. The values are text to keep them exact: 28349.523125 has no exact binary form
// in general use of decimals. A month is 365 X 86400 / 12 = 2628000 seconds, and a square inch is
// 25.4 X 25.4 = 645.16 square millimetres.
struct Unit {
    const char* name;
    Kind kind;
    const char* base;
};
// clang-format off
const Unit kUnits[] = {
    {"Millisecond", Kind::Time, "0.001"}, {"Second", Kind::Time, "1"}, {"Minute", Kind::Time, "60"},
    {"Hour", Kind::Time, "3600"}, {"Day", Kind::Time, "86400"}, {"Week", Kind::Time, "604800"},
    {"Month", Kind::Time, "2628000"}, {"Year", Kind::Time, "31536000"}, {"Decade", Kind::Time, "315360000"},
    {"Century", Kind::Time, "3153600000"},
    {"Millimeter", Kind::Length, "1"}, {"Centimeter", Kind::Length, "10"}, {"Inch", Kind::Length, "25.4"},
    {"Foot", Kind::Length, "304.8"}, {"Yard", Kind::Length, "914.4"}, {"Meter", Kind::Length, "1000"},
    {"Kilometer", Kind::Length, "1000000"}, {"Mile", Kind::Length, "1609344"},
    {"Milligram", Kind::Weight, "1"}, {"Gram", Kind::Weight, "1000"}, {"Ounce", Kind::Weight, "28349.523125"},
    {"Pound", Kind::Weight, "453592.37"}, {"Kilogram", Kind::Weight, "1000000"},
    {"Metric Ton", Kind::Weight, "1000000000"},
    {"Millilitre", Kind::Volume, "1"}, {"Litre", Kind::Volume, "1000"}, {"Gallon", Kind::Volume, "3785.411784"},
    {"Square Inch", Kind::Area, "645.16"}, {"Square Foot", Kind::Area, "92903.04"},
    {"Square Yard", Kind::Area, "836127.36"}, {"Square Meter", Kind::Area, "1000000"},
    {"Acre", Kind::Area, "4046856422.4"}, {"Hectare", Kind::Area, "10000000000"},
    {"Square Km", Kind::Area, "1000000000000"},
};
// clang-format on

// A unit as the lists write it: "Second(s)", "Inch(es)", "Feet", "Milliseconds".
const Unit* unitNamed(QString text) {
    // Reduces a list spelling to the singular used in kUnits. The text is taken by value because
    // it is cut down step by step. "Century(s)" becomes "Century" here, and "Inch(es)" becomes
    // "Inch".
    text.remove("(s)").remove("(es)");
    text = text.trimmed();
    // Irregular plurals first, as dropping one s cannot mend them. Testing the ending also covers
    // "Square Feet", which becomes "Square Foot", and "Square Inches", which becomes "Square
    // Inch".
    if (text.endsWith("Feet")) text = text.chopped(4) + "Foot";
    else if (text.endsWith("Inches")) text.chop(2);
    // The first pass tries the text as it stands, the second without its final s: "Milliseconds"
    // fails, loses the s and is found as "Millisecond". A text that does not end in s stops after
    // the first pass.
    for (int pass = 0; pass < 2; ++pass) {
        for (const Unit& u : kUnits)
            if (text == QLatin1String(u.name)) return &u;
        if (!text.endsWith(u's')) break;
        text.chop(1);
    }
    // A spelling with no row in kUnits ends here, and result then returns an empty text.
    return nullptr;
}

// Reads a number from its written form, with no floating point in between. Text that cannot be
// read yields a default Decimal and no error, so a mistyped table value would go unannounced.
Decimal exact(const char* text) { return Decimal::fromText(QString::fromLatin1(text)).value_or(Decimal()); }

// n of one unit in the other, worked out exactly from the units themselves:
// in full when it ends (the line's factor then ends too), else to six figures
// (10 X 1 / 7 is 1.42857), so that 60 seconds are 1 minute and 7 years 365 weeks.
QString result(const Entry& e, std::int32_t n) {
    // The units come from the names in the entry. The entry's factor is not used here, so
    // correcting a factor alone alters the printed multiplication but not this answer.
    const Unit* from = unitNamed(QString::fromUtf8(e.from));
    const Unit* to = unitNamed(QString::fromUtf8(e.to));
    // Weight and volume share one list on the screen but are different kinds here, so a pair
    // mixing grams and litres gives an empty text and not a meaningless ratio.
    if (!from || !to || from->kind != to->kind) return {};
    // Both sides are in the base unit before dividing. 3 inches to centimetres: 3 X 25.4 = 76.2,
    // divided by 10 gives 7.62.
    const Decimal amount = Decimal::fromInt(n) * exact(from->base), per = exact(to->base);
    // The exact quotient is tried first so that a decimal that ends is shown whole, however many
    // figures it has.
    if (const auto q = exactQuotient(amount, per)) return q->toString();
    // 2 metres to feet is 2000 / 304.8, which does not end, and is shown as 6.56168.
    return roundedQuotient(amount, per, 6).toString();
}

// " X 160934.4", " / 7" (one over a divisor), " X 12 / 365".
QString factorPiece(const QString& factor) {
    // The blanks around the slash are part of the separator, so a factor in the table must be
    // written "1 / 7"; "1/7" would count as one piece and be printed as a multiplier.
    const QStringList parts = factor.split(" / ");
    if (parts.size() != 2) return " X " + factor;
    // Times one over seven reads more simply as a division: 3 with "1 / 7" prints as 3 / 7. A
    // factor like "365 / 12" keeps both numbers.
    if (parts[0] == "1") return " / " + parts[1];
    return " X " + factor;
}

// Adds the temperature steps to lines already begun by the caller. It works on the typed text as a
// Decimal, so 36.6 keeps its fraction, unlike the whole amounts of the other conversions.
void temperatureLines(QStringList& out, const QString& t) {
    out << "1 Celsius = 33.8 Fahrenheit";
    // Nothing usable yet, such as a lone minus sign or a value possibleCelsius refuses, leaves
    // just the rule above on show.
    const auto x = Decimal::fromText(t);
    if (!x || !possibleCelsius(t)) return;
    // At 1 degree the general form would read 0 X 1.8 + 33.8, so the rule is repeated as the
    // answer instead. Comparing values and not text lets "1.0" take this branch too.
    if (*x == Decimal::fromInt(1)) {
        out << "" << t + " Celsius = 33.8 Fahrenheit";
        return;
    }
    // (t - 1) x 1.8 + 33.8, which is 1.8 t + 32: every temperature, frost too.
    const Decimal less = *x - Decimal::fromInt(1);
    // The amount less one is what remains after the rule for 1 degree has been used. 20 prints as
    // 19 X 1.8 + 33.8, and -5 as -6 X 1.8 + 33.8.
    out << "" << t + " Celsius = " + less.toString() + " X 1.8 + 33.8 Fahrenheit";
    // Decimal arithmetic gives the exact sum: for 20, 34.2 + 33.8 = 68, and for -5, -10.8 + 33.8 =
    // 23.
    out << "" << t + " Celsius = " + (less * exact("1.8") + exact("33.8")).toString() + " Fahrenheit";
}

} // namespace

// A reference to the one fixed table; callers read it and cannot change it.
const std::vector<ConvertGroup>& convertGroups() { return kGroups; }

// Lists the keys in table order, spelled as findEntry expects them, so that any of them can be
// passed to conversionLines.
QStringList catalogueKeys() {
    QStringList keys;
    for (const Entry& e : kEntries) keys << QString("%1 To %2").arg(e.from, e.to);
    // Appended by hand because temperature has no row in kEntries.
    keys << kTemperatureKey;
    return keys;
}

// Decides whether a key press may reach the box. It changes nothing itself, and judges the text
// that would result rather than the character alone.
bool converterKeyAllowed(const QString& key, const QString& text, int selStart, int selLength, int keyAscii) {
    // Backspace passes before any look at the text, so a wrong entry can be removed whatever it
    // says.
    if (keyAscii == 8) return true;
    // Codes of zero or below stand for no character, so they are refused before a text is built
    // from them.
    if (keyAscii <= 0) return false;
    // The unit pair decides which figures are acceptable: the flag goes to the number check below
    // and adds the temperature limit.
    const bool temperature = key == QLatin1String(kTemperatureKey);
    // The paste key: the box itself holds pasted text to the same characters.
    if (keyAscii == 22) return true;
    // The selection is passed along because a typed character replaces it; a key refused at the
    // end of a full entry may be fine when part of that entry is selected.
    const QString after = textAfterKey(text, selStart, selLength, keyAscii);
    // The text must pass the number check for any pair; for temperature it must also pass
    // possibleCelsius, the same test temperatureLines applies before it works a result.
    return numberInTheMaking(after, false, temperature) && (!temperature || possibleCelsius(after));
}

// Builds the whole explanation in reading order: heading, the rules of the pair, the
// multiplication, the result. For "3" and "Day(s) To Week(s)" the last two are 3 Day(s) = 3 / 7
// Week(s) and 3 Day(s) = 0.428571 Week(s).
QStringList conversionLines(const QString& key, const QString& t) {
    // An empty box clears the explanation entirely, heading included.
    if (t.isEmpty()) return {};
    QStringList out{"Conversion :", ""};
    // A pasted decimal counts as its nearest whole number.
    const std::optional<std::int32_t> n = rt::CLng(t);
    // Taken before the table lookup, since this key has no entry there, and given the typed text
    // rather than the rounded number.
    if (key == kTemperatureKey) {
        temperatureLines(out, t);
        return out;
    }
    const Entry* e = findEntry(key);
    // An unknown pair leaves the heading and a blank line.
    if (!e) return out;
    for (const QString& line : QString::fromUtf8(e->lines).split('|')) out << line << "";
    const QString from = QString::fromUtf8(e->from), to = QString::fromUtf8(e->to);
    // The tail carries the operator as well as the factor, so the same line serves multiplication
    // and division: " X 60 Seconds" or " / 7 Week(s)".
    const QString lead = " " + from + " = ", tail = factorPiece(QString::fromUtf8(e->factor)) + " " + to;
    // The left side repeats the text as typed in both branches; they differ in the amount after
    // the equals sign. The first needs no number, so it is shown even when n is empty, while the
    // second is left out.
    if (!e->multiplierIsN) out << t + lead + t + tail;
    else if (n) out << t + lead + QString::number(*n) + tail;
    out << "";
    // Without a whole number there is no result line, and the explanation ends with the blank line
    // before it.
    if (n) out << t + lead + result(*e, *n) + " " + to;
    return out;
}

} // namespace sb::measurement
