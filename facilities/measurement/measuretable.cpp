#include "facilities/measurement/measuretable.h"

#include "facilities/measurement/figures.h"

#include <algorithm>

namespace sb::measurement {

namespace {
using G = TableGroup;
using R = RowRule;
// Where a unit's definition runs long (a pound is 453.59237 g) or never ends
// (a kilogram is 2.20462... pounds), the row's factor is it rounded to four
// figures, and every reading is that factor times the number typed: a child
// who multiplies by the factor shown finds the reading shown, and a number of
// two figures times four figures still fits the six figures a reading shows.
// clang-format off
const std::vector<TableRow> kRows = {
    {1, G::Length, "Label7", "Millimeter", "0.1 Centimeters", R::Factor, "0.1", "1", "Centimeter", false, true},
    {2, G::Length, "Label10", "Centimeter", "10 Millimeters", R::Factor, "10", "1", "Millimeter", false, true},
    {3, G::Length, "Label13", "Inch", "25.4 Millimeters", R::Factor, "25.4", "1", "Millimeter", false, true},
    {4, G::Length, "Label18", "Foot", "12 Inches", R::Factor, "12", "1", "Inch", false, true},
    {5, G::Length, "Label19", "Meter", "100 Centimeters", R::Factor, "100", "1", "Centimeter", false, true},
    {6, G::Length, "Label25", "Kilometer", "1000 Meters", R::Factor, "1000", "1", "Meter", false, true},
    {7, G::Length, "Label29", "Mile", "1.609 Kilometers", R::Factor, "1.609", "1", "Kilometer", true, true},
    {8, G::SolidWeight, "Label3", "Milligram", "0.001 Grams", R::Factor, "0.001", "1", "Gram", false, true},
    {9, G::SolidWeight, "Label6", "Gram", "1000 Milligrams", R::Factor, "1000", "1", "Milligram", false, true},
    {10, G::SolidWeight, "Label9", "Ounce", "28.35 Grams", R::Factor, "28.35", "1", "Gram", true, true},
    {11, G::SolidWeight, "Label12", "Pound", "453.6 Grams", R::Factor, "453.6", "1", "Gram", true, true},
    {12, G::SolidWeight, "Label15", "Kilogram", "2.205 Pounds", R::Factor, "2.205", "1", "Pound", true, true},
    {13, G::SolidWeight, "Label21", "Kilogram", "1000 Grams", R::Factor, "1000", "1", "Gram", false, true},
    {14, G::SolidWeight, "Label32", "Metric Ton", "1000 Kilograms", R::Factor, "1000", "1", "Kilogram", false, true},
    {15, G::Area, "Label24", "Foot", "12 Inches", R::Factor, "12", "1", "Inch", false, true},
    {16, G::Area, "Label26", "Square Foot", "144 Square Inches", R::Factor, "144", "1", "Square Inch", false, true},
    {17, G::Area, "Label28", "Yard", "3 Feet", R::Factor, "3", "1", "Foot", false, true},
    {18, G::Area, "Label31", "Square Yard", "9 Square Feet", R::Factor, "9", "1", "Square Foot", false, true},
    {19, G::Area, "Label34", "Acre", "4840 Square Yards", R::Factor, "4840", "1", "Square Yard", false, true},
    {20, G::Area, "Label35", "Hectare", "2.471 Acres", R::Factor, "2.471", "1", "Acre", true, true},
    {21, G::Time, "Label37", "Second", "1000 Milliseconds", R::Factor, "1000", "1", "Millisecond", false, true},
    {22, G::Time, "Label38", "Minute", "60 Seconds", R::Factor, "60", "1", "Second", false, true},
    {23, G::Time, "Label40", "Hour", "60 Minutes", R::Factor, "60", "1", "Minute", false, true},
    {24, G::Time, "Label41", "Day", "24 Hours", R::Factor, "24", "1", "Hour", false, true},
    {25, G::Time, "Label43", "Week", "7 Days", R::Factor, "7", "1", "Day", false, true},
    {26, G::Time, "Label45", "Month", "28, 29, 30 or 31 Days", R::MonthDays, "28", "31", "Day", false, false},
    {27, G::Time, "Label46", "Year", "365 Days", R::Factor, "365", "1", "Day", false, true},
    {28, G::Time, "Label49", "Year", "12 Months", R::Factor, "12", "1", "Month", false, true},
    {29, G::Time, "Label50", "Century", "100 Years", R::Factor, "100", "1", "Year", false, true},
    {30, G::LiquidWeight, "Label51", "Liter", "1000 Milliliters", R::Factor, "1000", "1", "Milliliter", false, true},
    {31, G::LiquidWeight, "Label52", "Gallon", "3.785 Liters", R::Factor, "3.785", "1", "Liter", true, true},
    {32, G::Temperature, "Label47", "Celsius", "33.8 Fahrenheit", R::Fahrenheit, "1.8", "1", "Fahrenheit", false, true},
    {33, G::Temperature, "Label55", "Celsius", "274.15 Kelvin", R::Kelvin, "273.15", "1", "Kelvin", false, false},
};

// Rows without a factor of their own take their table row's unit and factor,
// the one its reference line prints, so that every key follows from the
// sheet. A month has no fixed number of days, so the time sheet asks none.
const std::vector<SheetGroup> kGroups = {
    {1, "MEASUREMENT - LENGTH", {
        {1, nullptr, nullptr, nullptr, true}, {2, nullptr, nullptr, nullptr, false},
        {3, nullptr, nullptr, nullptr, true}, {4, "Centimeter", "30.48", "1", true},
        {5, nullptr, nullptr, nullptr, false}, {6, nullptr, nullptr, nullptr, false},
        {7, nullptr, nullptr, nullptr, true}}},
    {2, "MEASUREMENT - WEIGHT", {
        {8, nullptr, nullptr, nullptr, false}, {9, nullptr, nullptr, nullptr, false},
        {10, nullptr, nullptr, nullptr, false}, {11, nullptr, nullptr, nullptr, false},
        {12, nullptr, nullptr, nullptr, false}, {13, nullptr, nullptr, nullptr, false},
        {14, nullptr, nullptr, nullptr, false}, {30, nullptr, nullptr, nullptr, false},
        {31, nullptr, nullptr, nullptr, false}}},
    {3, "MEASUREMENT - AREA", {
        {15, nullptr, nullptr, nullptr, false}, {16, nullptr, nullptr, nullptr, false},
        {17, nullptr, nullptr, nullptr, false}, {18, nullptr, nullptr, nullptr, false},
        {19, nullptr, nullptr, nullptr, false}, {20, nullptr, nullptr, nullptr, false}}},
    {4, "MEASUREMENT - TIME", {
        {21, nullptr, nullptr, nullptr, false}, {22, nullptr, nullptr, nullptr, false},
        {23, nullptr, nullptr, nullptr, false}, {24, nullptr, nullptr, nullptr, false},
        {25, nullptr, nullptr, nullptr, false}, {27, nullptr, nullptr, nullptr, false},
        {28, nullptr, nullptr, nullptr, false}, {29, nullptr, nullptr, nullptr, false}}},
};
// clang-format on

Decimal exact(const char* text) { return Decimal::fromText(QString::fromLatin1(text)).value_or(Decimal()); }

// Enough places that every figure shown rounds the true value, not a rounding of it.
constexpr int kPlaces = 60;
Decimal times(const Decimal& x, const char* factor, const char* per) {
    const Decimal product = x * exact(factor);
    if (QLatin1String(per) == QLatin1String("1")) return product;
    return Decimal::divide(product, exact(per), kPlaces, rt::RoundMode::Truncate).value_or(Decimal());
}

// x of the row's unit in its target unit, exactly (to 60 places where it repeats).
Decimal equivalentValue(const TableRow& row, const Decimal& x) {
    switch (row.rule) {
    case RowRule::Factor: return times(x, row.factor, row.per);
    case RowRule::Fahrenheit: return Decimal::fromInt(32) + x * exact(row.factor);
    case RowRule::Kelvin: return x + exact(row.factor);
    case RowRule::MonthDays: return x * exact(row.factor);
    }
    return Decimal();
}

const Decimal& absoluteZero() {
    static const Decimal z = -exact("273.15");
    return z;
}
} // namespace

const std::vector<TableRow>& tableRows() { return kRows; }

const TableRow* tableRow(int number) {
    return number >= 1 && number <= int(kRows.size()) ? &kRows[std::size_t(number - 1)] : nullptr;
}

std::optional<Decimal> readNumber(const QString& text) {
    if (!rt::isNumeric(text)) return std::nullopt;
    if (auto d = Decimal::fromText(text)) return d;
    // Exponent forms: through the double, as the run time reads them.
    const auto x = rt::CDbl(text);
    return x ? Decimal::fromDouble(*x) : std::nullopt;
}

QString equivalentText(const TableRow& row, const QString& text) {
    const auto x = readNumber(text);
    // Any temperature converts, zero and frost too; none is colder than absolute zero.
    if (!x || (takesMinus(row) && *x < absoluteZero())) return {};
    const QString target = QString::fromLatin1(row.target);
    if (row.rule == RowRule::MonthDays) {
        // From months of 28 days to months of 31; fewer figures where both ends would not fit the line.
        QString fewest, most;
        for (int figures = 6; figures >= 3; --figures) {
            fewest = figureOf(*x * exact(row.factor), figures);
            most = figureOf(*x * exact(row.per), figures);
            if (fewest.size() + most.size() <= 16) break;
        }
        if (fewest == most) return fewest + " " + unitAfter(fewest, target);
        return fewest + " to " + most + " " + plural(target);
    }
    const QString figure = tableFigure(equivalentValue(row, *x));
    return figure + " " + (row.rule == RowRule::Factor ? unitAfter(figure, target) : target);
}

bool takesMinus(const TableRow& row) { return row.group == TableGroup::Temperature; }

QString tableBoxChars() { return "0123456789."; }

bool tableKeyAllowed(const TableRow& row, const QString& boxText, int selStart, int selLength, int keyAscii) {
    if (keyAscii == 8 || keyAscii == 22) return true;
    if (keyAscii <= 0) return false;
    const QString after = textAfterKey(boxText, selStart, selLength, keyAscii);
    if (!numberInTheMaking(after, true, takesMinus(row))) return false;
    return !takesMinus(row) || possibleCelsius(after);
}

QString plural(const QString& unit) {
    if (unit.endsWith("Foot")) return unit.chopped(4) + "Feet";
    if (unit.endsWith("Inch")) return unit + "es";
    if (unit.endsWith("Century")) return unit.chopped(1) + "ies";
    return unit + "s";
}

QString unitAfter(const QString& figure, const QString& unit) { return figure == "1" ? unit : plural(unit); }

const SheetGroup* sheetGroup(int flag) {
    return flag >= 1 && flag <= int(kGroups.size()) ? &kGroups[std::size_t(flag - 1)] : nullptr;
}

namespace {
// Years counted in days are years of 365 days: a leap year has 366.
bool yearInDays(const SheetRow& r) { return r.tableRow == 27; }

QString sheetUnit(const SheetRow& r, const TableRow& t, int n) {
    const QString unit = unitAfter(QString::number(n), t.unit);
    return yearInDays(r) ? unit + " of 365 Days" : unit;
}
} // namespace

QString referenceLine(const SheetRow& r) {
    const TableRow* t = tableRow(r.tableRow);
    if (!t) return {};
    // The week reads as the sheet has always printed it.
    if (r.tableRow == 25) return "1 Week =  7 Days";
    if (yearInDays(r)) return "1 Year = 365 or 366 Days";
    return QString("1 %1 = %2").arg(t->unit, t->loadText);
}

QString questionLine(const SheetRow& r, int n) {
    const TableRow* t = tableRow(r.tableRow);
    if (!t) return {};
    const QString target = QString::fromLatin1(r.target ? r.target : t->target);
    return QString("%1 %2 = ________________ %3").arg(n).arg(sheetUnit(r, *t, n), plural(target));
}

QString answerLine(const SheetRow& r, int n) {
    const TableRow* t = tableRow(r.tableRow);
    if (!t) return {};
    const bool own = r.factor != nullptr;
    const Decimal answer = times(Decimal::fromInt(n), own ? r.factor : t->factor, own ? r.per : t->per);
    // Every place of the product shows: 7 Miles are 11.263 Kilometers at 1.609 a mile.
    const QString value = r.twoPlaces ? answer.toString(std::max(2, answer.places())) : tableFigure(answer);
    const QString target = QString::fromLatin1(r.target ? r.target : t->target);
    return QString("%1 %2 = %3 %4").arg(QString::number(n), sheetUnit(r, *t, n), value, unitAfter(value, target));
}

} // namespace sb::measurement
