#include "facilities/measurement/measuretable.h"

namespace sb::measurement {

namespace {
using G = TableGroup;
using R = RowRule;
// clang-format off
const std::vector<TableRow> kRows = {
    {1, G::Length, "Label7", "Millimeter", "0.10 Centimeter", R::Factor, "0.1", " Centimeter", true},
    {2, G::Length, "Label10", "Centimeter", "10 Millimeters", R::Factor, "10", " Millimeters", true},
    {3, G::Length, "Label13", "Inch", "25.4 Millimeters", R::Factor, "25.4", " Millimeters", true},
    {4, G::Length, "Label18", "Foot", "12 Inches", R::Factor, "12", " Inches", true},
    {5, G::Length, "Label19", "Meter", "100 Centimeters", R::Factor, "100", " Centimeters", true},
    {6, G::Length, "Label25", "Kilometer", "1000 Meters", R::Factor, "1000", " Meters", true},
    {7, G::Length, "Label29", "Mile", "1.6 Kilometers", R::Factor, "1.6", " Kilometers", true},
    {8, G::SolidWeight, "Label3", "Milligram", "0.001 Gram", R::Factor, "0.001", " Grams", true},
    {9, G::SolidWeight, "Label6", "Gram", "1000 Milligrams", R::Factor, "1000", " Milligrams", true},
    {10, G::SolidWeight, "Label9", "Ounce", "28.35 Grams", R::Factor, "28.35", " Grams", true},
    {11, G::SolidWeight, "Label12", "Pound", "454 Grams", R::Factor, "454", " Grams", true},
    {12, G::SolidWeight, "Label15", "Kilogram", "2.2 Pounds", R::Factor, "2.2", " Pounds", true},
    {13, G::SolidWeight, "Label21", "Kilogram", "1000 Grams", R::Factor, "1000", " Grams", true},
    {14, G::SolidWeight, "Label32", "Metric Ton", "1000 Kilograms", R::Factor, "1000", " Kilograms", true},
    {15, G::Area, "Label24", "Foot", "12 Inches", R::Factor, "12", " Inches", true},
    {16, G::Area, "Label26", "Square Foot", "144 Square Inches", R::Factor, "144", " Square Inches", true},
    {17, G::Area, "Label28", "Yard", "3 Feet", R::Factor, "3", " Feet", true},
    {18, G::Area, "Label31", "Square Yard", "9 Square Feet", R::Factor, "9", " Square Feet", true},
    {19, G::Area, "Label34", "Acre", "4840 Square Yards", R::Factor, "4840", " Square Yards", true},
    {20, G::Area, "Label35", "Hectare", "2.47 Acres", R::Factor, "2.47", " Acres", true},
    {21, G::Time, "Label37", "Second", "1000 Milliseconds", R::Factor, "1000", " Milliseconds", true},
    {22, G::Time, "Label38", "Minute", "60 Seconds", R::Factor, "60", " Seconds", true},
    {23, G::Time, "Label40", "Hour", "60 Minutes", R::Factor, "60", " Minutes", true},
    {24, G::Time, "Label41", "Day", "24 Hours", R::Factor, "24", " Hours", true},
    {25, G::Time, "Label43", "Week", "7 Days", R::Factor, "7", " Days", true},
    {26, G::Time, "Label45", "Month", "28, 29 30 to 31 Days", R::Factor, "30", " Days", false},
    {27, G::Time, "Label46", "Year", "365 Days", R::Factor, "365", " Days", true},
    {28, G::Time, "Label49", "Year", "12 Months", R::Factor, "12", " Months", true},
    {29, G::Time, "Label50", "Century", "100 Years", R::Factor, "100", " Years", true},
    {30, G::LiquidWeight, "Label51", "Liter", "1000 Milliliters", R::Factor, "1000", " Milliliters", true},
    {31, G::LiquidWeight, "Label52", "Gallon", "3.79 Liters", R::Factor, "3.79", " Liters", true},
    {32, G::Temperature, "Label47", "Celsius", "33.8 Fahrenheit", R::Fahrenheit, "1.8", " Fahrenheit", true},
    {33, G::Temperature, "Label55", "Celsius", "274.15 Kelvin", R::Kelvin, "273.15", " Kelvin", false},
};

const std::vector<SheetGroup> kGroups = {
    {1, "MEASUREMENT - LENGTH", false, {
        {1, "Centimeters", "0.1", true}, {2, "Millimeters", "10", false}, {3, "Millimeters", "25.4", true},
        {4, "Centimeters", "30.48", true}, {5, "Centimeters", "100", false}, {6, "Meters", "1000", false},
        {7, "Kilometers", "1.6", true}}},
    {2, "MEASUREMENT - WEIGHT", false, {
        {8, "Grams", "0.001", false}, {9, "Milligrams", "1000", false}, {10, "Grams", "28.35", false},
        {11, "Grams", "454", false}, {12, "Pounds", "2.2", false}, {13, "Grams", "1000", false},
        {14, "Kilograms", "1000", false}, {30, "Milliliters", "1000", false}, {31, "Liters", "3.79", false}}},
    {3, "MEASUREMENT - AREA", true, {
        {15, "Inches", "12", false}, {16, "Square Inches", "144", false}, {17, "Feet", "3", false},
        {18, "Square Feet", "9", false}, {19, "Square Yards", "4840", false}, {20, "Acres", "2.47", false}}},
    {4, "MEASUREMENT - TIME", true, {
        {21, "Milliseconds", "1000", false}, {22, "Seconds", "60", false}, {23, "Minutes", "60", false},
        {24, "Hours", "24", false}, {25, "Days", "7", false}, {26, "Days", "30", false},
        {27, "Days", "365", false}, {28, "Months", "12", false}, {29, "Years", "100", false}}},
};
// clang-format on

Decimal exact(const char* text) { return Decimal::fromText(QString::fromLatin1(text)).value_or(Decimal()); }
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

QString general(const Decimal& d) {
    const QString s = d.toString();
    int significant = 0;
    bool started = false;
    for (QChar c : s) {
        if (!c.isDigit()) continue;
        if (c != '0') started = true;
        if (started) ++significant;
    }
    return significant <= 15 ? s : rt::CStr(d.toDouble());
}

std::optional<QString> equivalentText(const TableRow& row, const QString& text) {
    const auto x = readNumber(text);
    switch (row.rule) {
    case RowRule::Factor:
        if (!x) return std::nullopt;
        return general(*x * exact(row.factor)) + row.tail;
    // Any temperature converts, zero and below freezing included.
    case RowRule::Fahrenheit:
        if (!x) return QString::fromLatin1(row.loadText);
        return general(Decimal::fromInt(32) + *x * exact(row.factor)) + row.tail;
    case RowRule::Kelvin:
        if (!x) return QString::fromLatin1(row.loadText);
        return general(*x + exact(row.factor)) + row.tail;
    }
    return std::nullopt;
}

bool tableKeyAllowed(const QString& boxText, int keyAscii) {
    if (keyAscii == 8) return true;
    if (keyAscii <= 0) return false;
    return rt::isNumeric(boxText + QChar(keyAscii));
}

QString plural(const QString& unit) {
    if (unit.endsWith("Foot")) return unit.chopped(4) + "Feet";
    if (unit.endsWith("Inch")) return unit + "es";
    if (unit.endsWith("Century")) return unit.chopped(1) + "ies";
    return unit + "s";
}

const SheetGroup* sheetGroup(int flag) {
    return flag >= 1 && flag <= int(kGroups.size()) ? &kGroups[std::size_t(flag - 1)] : nullptr;
}

QString referenceLine(const SheetRow& r) {
    const TableRow* t = tableRow(r.tableRow);
    if (!t) return {};
    // Week and month read as the sheet has always printed them.
    if (r.tableRow == 25) return "1 Week =  7 Days";
    if (r.tableRow == 26) return "1 Month =  30 Days";
    return QString("1 %1 = %2").arg(t->unit, t->loadText);
}

QString questionLine(const SheetRow& r, int n) {
    const TableRow* t = tableRow(r.tableRow);
    if (!t) return {};
    return QString("%1 %2 = ________________ %3").arg(n).arg(plural(t->unit), r.target);
}

QString answerLine(const SheetGroup& g, const SheetRow& r, int n) {
    const TableRow* t = tableRow(r.tableRow);
    if (!t) return {};
    const Decimal answer = Decimal::fromInt(n) * exact(r.factor);
    const QString value = r.twoPlaces ? answer.toString(2) : general(answer);
    const QString unit = g.pluralAnswer ? plural(t->unit) : QString::fromLatin1(t->unit);
    return QString("%1 %2 = %3 %4").arg(n).arg(unit, value, r.target);
}

} // namespace sb::measurement
