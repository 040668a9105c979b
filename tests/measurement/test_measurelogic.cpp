// The measurement facilities' logic as tables of cases: the table rows and
// their sheets, the how-to-measure catalogue and the converter's catalogue.
#include "facilities/measurement/conversions.h"
#include "facilities/measurement/measurecatalogue.h"
#include "facilities/measurement/measuretable.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <cmath>
#include <map>
#include <set>

using namespace sb::measurement;

namespace {

// Checks the measurement logic through plain function calls, with no screen opened. Typed text
// goes in and the exact line shown comes out, first for the conversion table and its key filter,
// then for the printed sheets, the how-to-measure catalogue and the converter. Most tests walk a
// table of cases, and small helpers wrap the calls: equivalent() looks up a table row, lines()
// fetches a converter entry's working, and factorOf() reads a factor back out of that working. The
// tests have no fixture and set up no shared state, so each can run alone.
QString equivalent(int row, const QString& text) {
    const TableRow* r = tableRow(row);
    // An unknown row gives a text that matches no expected result, so the case fails with a
    // readable message instead of dereferencing null.
    if (!r) return "<no row>";
    return equivalentText(*r, text);
}

} // namespace

// The result is the typed number times the factor shown, so row 7 gives 3 x 1.609 = 4.827. The
// unit is singular only for exactly 1: 10 gives "1 Centimeter", but 1 gives "0.1 Centimeters". Row
// 26 has a lower and an upper factor and shows a range: 2 gives 2 x 28 to 2 x 31, "56 to 62 Days".
// Empty text or text that is no number gives an empty result.
TEST(MeasureTable, RowsRecompute) {
    struct Case {
        // Rows are numbered from 1, as tableRow() expects.
        int row;
        const char* typed;
        const char* shown;
    };
    // The last cases pin down rounding. 1.23456789 x 25.4 = 31.35802... is cut to six figures and
    // shown as 31.358. 123456 x 1000 is written out in full, but 1234567 x 1000 needs a seventh
    // figure and becomes 1.23457E+09. At the small end 0.0001 stays plain and 0.00001 becomes
    // 1E-05.
    const Case cases[] = {
        // A mile is 1.609344 km, shown as 1.609 km: the reading is what the factor shown makes.
        {7, "1", "1.609 Kilometers"},        {7, "3", "4.827 Kilometers"},
        {7, "4", "6.436 Kilometers"},        {7, "1000", "1609 Kilometers"},
        {12, "3", "6.615 Pounds"},           {12, "10", "22.05 Pounds"},
        {10, "3", "85.05 Grams"},            {11, "10", "4536 Grams"},
        {31, "10", "37.85 Liters"},          {20, "10", "24.71 Acres"},
        {10, "10", "283.5 Grams"},           {12, "5", "11.025 Pounds"},
        {11, "3", "1360.8 Grams"},           {31, "3", "11.355 Liters"},
        {7, "7.5", "12.0675 Kilometers"},    {1, "2", "0.2 Centimeters"},         {1, "10", "1 Centimeter"},
        {1, "1", "0.1 Centimeters"},         {8, "1", "0.001 Grams"},
        {26, "1", "28 to 31 Days"},          {26, "2", "56 to 62 Days"},
        {26, "0.5", "14 to 15.5 Days"},      {9, "0", "0 Milligrams"},
        {3, "1.", "25.4 Millimeters"},       {3, "0.5", "12.7 Millimeters"},
        {3, ".5", "12.7 Millimeters"},       {14, "99999", "99999000 Kilograms"},
        {17, "2", "6 Feet"},                 {16, "1", "144 Square Inches"},
        {4, "0.5", "6 Inches"},              {23, "0.25", "15 Minutes"},
        {1, "", ""},                         {1, "abc", ""},
        {26, "June", ""},         {1, "1e3", "100 Centimeters"},
        // Six figures at most, the whole part kept; exponent form at both ends.
        {3, "1.23456789", "31.358 Millimeters"}, {21, "123456", "123456000 Milliseconds"},
        {21, "1234567", "1.23457E+09 Milliseconds"}, {8, "0.1", "0.0001 Grams"},
        {8, "0.01", "1E-05 Grams"},          {8, "0.0000000000000000001", "1E-22 Grams"},
        {6, "99999999999999999999", "1E+23 Meters"}, {7, "0.0001", "0.0001609 Kilometers"},
        {7, "0.00001", "1.609E-05 Kilometers"},
    };
    for (const Case& c : cases) EXPECT_EQ(equivalent(c.row, c.typed), c.shown) << c.row << " " << c.typed;
}

// Any Celsius converts, fractions, zero and frost too, down to absolute zero.
TEST(MeasureTable, TemperatureRowsUseTheTrueFormula) {
    struct Case {
        int row;
        const char* typed;
        const char* shown;
    };
    // Row 32 works out C x 1.8 + 32, so 2.5 gives 4.5 + 32 = 36.5. Row 33 adds 273.15, so 1.2
    // gives 274.35. The limit itself is accepted: -273.15 shows -459.67 Fahrenheit or 0 Kelvin,
    // while -273.16 shows nothing. A result of zero is therefore a text of its own and must not be
    // confused with the empty result for bad input.
    const Case cases[] = {
        {32, "1", "33.8 Fahrenheit"},     {32, "2", "35.6 Fahrenheit"},   {32, "2.5", "36.5 Fahrenheit"},
        {32, "0", "32 Fahrenheit"},       {32, "-10", "14 Fahrenheit"},   {32, "100", "212 Fahrenheit"},
        {32, "37", "98.6 Fahrenheit"},    {32, "-40", "-40 Fahrenheit"},  {32, "-273.15", "-459.67 Fahrenheit"},
        {32, "-273.16", ""},              {32, "", ""},                   {32, "-", ""},
        {32, "x", ""},     {33, "1", "274.15 Kelvin"},     {33, "0", "273.15 Kelvin"},
        {33, "-273.15", "0 Kelvin"},      {33, "-300", ""},    {33, "1.2", "274.35 Kelvin"},
        {33, "-40", "233.15 Kelvin"},     {33, "hot", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(equivalent(c.row, c.typed), c.shown) << c.row << " " << c.typed;
}

// The key as it lands where the caret stands; a minus sign only in front of a Celsius.
TEST(MeasureTable, KeyFilterKeepsANumberOnItsWay) {
    struct Case {
        int row;
        const char* text;
        // The caret position and the length of the selected text; a key that is typed replaces the
        // selection.
        int selStart, selLength;
        // The character code of the key. Control codes such as 8, the backspace, pass whatever the
        // box holds, even when it is empty.
        int key;
        bool allowed;
    };
    // A key is judged by the text it would leave behind. After "-273.1" a 4 makes -273.14 and is
    // let in, while a 6 makes -273.16, below absolute zero, and is refused. A minus in front of
    // "-5" is refused, but over the fully selected "15" it is fine because only "-" remains. A
    // lone "-" or "." is allowed, since a number can still follow.
    const Case cases[] = {
        {1, "1", 1, 0, '.', true},     {1, "1.", 2, 0, '.', false},   {1, "1", 1, 0, 'a', false},
        {1, "", 0, 0, '7', true},      {1, "", 0, 0, '.', true},      {1, "12", 2, 0, 8, true},
        {1, "", 0, 0, 8, true},        {1, "", 0, 0, '-', false},     {7, "5", 0, 0, '-', false},
        {26, "1", 1, 0, '-', false},   {26, "1", 1, 0, 'x', false},   {1, "1", 1, 0, 22, true},
        {32, "", 0, 0, '-', true},     {32, "5", 0, 0, '-', true},    {32, "5", 1, 0, '-', false},
        {32, "-5", 0, 0, '-', false},  {32, "15", 0, 2, '-', true},   {33, "1", 0, 1, '-', true},
        {32, "-273.1", 6, 0, '4', true}, {32, "-273.1", 6, 0, '6', false}, {33, "-27", 3, 0, '4', false},
        {32, "1.5", 1, 0, '.', false}, {32, "-", 1, 0, '.', true},    {33, "-5", 1, 0, '-', false},
    };
    for (const Case& c : cases) {
        const TableRow* r = tableRow(c.row);
        // The row is dereferenced in the next check, so a missing one has to end the test here.
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(tableKeyAllowed(*r, c.text, c.selStart, c.selLength, c.key), c.allowed)
            << c.row << " '" << c.text << "' " << c.selStart << " " << char(c.key);
    }
}

// All visible names are joined into one text and searched for misspelt fragments. A fragment works
// only if the right spelling does not contain it: "Milimeter" is not part of "Millimeter". The
// search is case-sensitive.
TEST(MeasureTable, UnitNamesReadCorrectly) {
    QStringList shown;
    for (const TableRow& r : tableRows()) shown << r.unit << r.loadText << plural(r.target);
    const QString all = shown.join(' ');
    for (const char* wrong : {"Milimeter", "Miligram", "Matric", "Galon", "Celcius", "Farenheit", "Foots", "Mililiter",
                              "Inchs", "29 30"})
        EXPECT_FALSE(all.contains(wrong)) << wrong;
    // The row count belongs to the numbering: the last two rows, 32 and 33, are the temperature
    // rows tested above.
    EXPECT_EQ(int(tableRows().size()), 33);
}

// Each sheet row yields three texts: the reference, the question with a blank to fill in, and the
// answer. They are compared to the letter, double spaces included.
TEST(MeasureSheets, LinesOfEachGroup) {
    struct Case {
        // The flag picks the group, 1 to 4; row counts from 1 within that group, and n is the
        // amount asked for.
        int flag, row, n;
        const char* reference;
        const char* question;
        const char* answer;
    };
    // The reference may use another unit than the question: a foot is given as 12 inches but asked
    // in centimeters, so 2 feet are 2 x 12 x 2.54 = 60.96. Group 1 fills its answers up to at
    // least two decimals, 0.50 and 25.40, yet keeps a third, 4.827; group 2 does not fill up, as
    // 4989.6 shows. An amount of 1 takes the singular and 0 the plural. Years are asked as "Years
    // of 365 Days", because the reference leaves 365 or 366 open.
    const Case cases[] = {
        {1, 1, 5, "1 Millimeter = 0.1 Centimeters", "5 Millimeters = ________________ Centimeters",
         "5 Millimeters = 0.50 Centimeters"},
        {1, 4, 2, "1 Foot = 12 Inches", "2 Feet = ________________ Centimeters", "2 Feet = 60.96 Centimeters"},
        {1, 4, 4, "1 Foot = 12 Inches", "4 Feet = ________________ Centimeters", "4 Feet = 121.92 Centimeters"},
        {1, 7, 3, "1 Mile = 1.609 Kilometers", "3 Miles = ________________ Kilometers", "3 Miles = 4.827 Kilometers"},
        {1, 7, 4, "1 Mile = 1.609 Kilometers", "4 Miles = ________________ Kilometers", "4 Miles = 6.436 Kilometers"},
        {1, 7, 10, "1 Mile = 1.609 Kilometers", "10 Miles = ________________ Kilometers",
         "10 Miles = 16.09 Kilometers"},
        {1, 3, 1, "1 Inch = 25.4 Millimeters", "1 Inch = ________________ Millimeters", "1 Inch = 25.40 Millimeters"},
        {1, 3, 2, "1 Inch = 25.4 Millimeters", "2 Inches = ________________ Millimeters",
         "2 Inches = 50.80 Millimeters"},
        {2, 1, 7, "1 Milligram = 0.001 Grams", "7 Milligrams = ________________ Grams", "7 Milligrams = 0.007 Grams"},
        {2, 3, 3, "1 Ounce = 28.35 Grams", "3 Ounces = ________________ Grams", "3 Ounces = 85.05 Grams"},
        {2, 3, 11, "1 Ounce = 28.35 Grams", "11 Ounces = ________________ Grams", "11 Ounces = 311.85 Grams"},
        {2, 4, 11, "1 Pound = 453.6 Grams", "11 Pounds = ________________ Grams", "11 Pounds = 4989.6 Grams"},
        {2, 5, 11, "1 Kilogram = 2.205 Pounds", "11 Kilograms = ________________ Pounds",
         "11 Kilograms = 24.255 Pounds"},
        {2, 9, 4, "1 Gallon = 3.785 Liters", "4 Gallons = ________________ Liters", "4 Gallons = 15.14 Liters"},
        {2, 8, 0, "1 Liter = 1000 Milliliters", "0 Liters = ________________ Milliliters", "0 Liters = 0 Milliliters"},
        {3, 3, 5, "1 Yard = 3 Feet", "5 Yards = ________________ Feet", "5 Yards = 15 Feet"},
        {3, 1, 2, "1 Foot = 12 Inches", "2 Feet = ________________ Inches", "2 Feet = 24 Inches"},
        {3, 6, 11, "1 Hectare = 2.471 Acres", "11 Hectares = ________________ Acres",
         "11 Hectares = 27.181 Acres"},
        {4, 5, 2, "1 Week =  7 Days", "2 Weeks = ________________ Days", "2 Weeks = 14 Days"},
        {4, 6, 3, "1 Year = 365 or 366 Days", "3 Years of 365 Days = ________________ Days",
         "3 Years of 365 Days = 1095 Days"},
        {4, 8, 11, "1 Century = 100 Years", "11 Centuries = ________________ Years", "11 Centuries = 1100 Years"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        const SheetGroup* g = sheetGroup(c.flag);
        ASSERT_NE(g, nullptr);
        // The cases count rows from 1 and the container from 0. A row of 0 would turn into a huge
        // index, so each case must stay within the counts checked below.
        const SheetRow& r = g->rows[std::size_t(c.row - 1)];
        EXPECT_EQ(referenceLine(r), c.reference);
        EXPECT_EQ(questionLine(r, c.n), c.question);
        EXPECT_EQ(answerLine(r, c.n), c.answer);
    }
    // Rows per group, for flags 1 to 4. The flags on either side of that range give null.
    const int counts[4] = {7, 9, 6, 8};
    for (int f = 1; f <= 4; ++f) EXPECT_EQ(int(sheetGroup(f)->rows.size()), counts[f - 1]);
    EXPECT_EQ(sheetGroup(0), nullptr);
    EXPECT_EQ(sheetGroup(5), nullptr);
}

TEST(MeasureCatalogue, ThingsAndTheirUnits) {
    // Counts for each unit how many things list it, filled while the things are walked and checked
    // once afterwards.
    std::map<int, int> thingsOfUnit;
    for (int k = 1; k <= kThingCount; ++k) {
        const Thing* t = thing(k);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->number, k);
        // The button name ends in the letter at the thing's place in the alphabet: 1 gives lbla
        // and 26 gives lblz.
        EXPECT_EQ(t->button, QString("lbl") + QChar('a' + k - 1));
        EXPECT_GE(t->units.size(), 1u);
        EXPECT_LE(t->units.size(), 5u);
        // A repeated unit would shrink the set, so equal sizes mean that each unit is listed once.
        EXPECT_EQ(std::set<int>(t->units.begin(), t->units.end()).size(), t->units.size());
        // Every pick that fills a slot is a slot the child sees.
        EXPECT_EQ(pickLimit(k), int(t->units.size()));
        for (int u : t->units) {
            EXPECT_TRUE(accepts(k, u)) << k << " " << u;
            ++thingsOfUnit[u];
        }
    }
    // Numbers outside 1 to 26 give null, so callers have to check before they use the result.
    EXPECT_EQ(thing(0), nullptr);
    EXPECT_EQ(thing(27), nullptr);
    EXPECT_EQ(thingsOfUnit[4], 8);
    EXPECT_EQ(thing(14)->units, (std::vector<int>{2, 3, 13, 10, 11}));
    EXPECT_EQ(thing(22)->units, (std::vector<int>{19, 31, 20}));
    EXPECT_EQ(thing(1)->markerLeft, 820);
    EXPECT_EQ(thing(26)->markerLeft, 13700);
    EXPECT_EQ(thingPicture(1), "/measurement/m01.jpg");
    EXPECT_EQ(thingPicture(26), "/measurement/m26.jpg");
    EXPECT_EQ(unitPicture(14), "/measurement/i14.jpg");
    // The two things that accept more than they show.
    EXPECT_TRUE(accepts(6, 16));
    EXPECT_FALSE(accepts(12, 16));
    EXPECT_TRUE(accepts(9, 13));
    EXPECT_FALSE(accepts(1, 13));
    // Accepting unit 16 does not raise the limit for thing 6: it stays at the number of units
    // listed, as checked for each thing above.
    EXPECT_EQ(pickLimit(6), 3);
    // Units 28 and 29 must be turned down by every thing, including the two with extra accepted
    // units.
    for (int k = 1; k <= kThingCount; ++k) {
        EXPECT_FALSE(accepts(k, 28));
        EXPECT_FALSE(accepts(k, 29));
    }
    for (int u : {1, 7, 12, 19, 20, 30, 32}) EXPECT_FALSE(unitName(u).isEmpty());
    EXPECT_EQ(unitName(12), "Metric Ton");  // as the measurement table names it
    EXPECT_EQ(unitName(30), "Celsius");
}

// The sheet pictures have a numbering of their own, 1 to 28, apart from the 26 things. A number
// outside it gives an empty list, so no null check is needed.
TEST(MeasureCatalogue, SheetPicturesAndTheirLines) {
    EXPECT_EQ(sheetUnits(14).size(), 5);
    for (int k : {5, 7, 12, 24, 28}) EXPECT_EQ(sheetUnits(k).size(), 1) << k;
    EXPECT_EQ(sheetUnits(6), (QStringList{"Yard", "Acre", "Hectare"}));
    EXPECT_EQ(sheetUnits(21), (QStringList{"Celsius", "Fahrenheit"}));
    EXPECT_TRUE(sheetUnits(0).isEmpty());
    EXPECT_TRUE(sheetUnits(29).isEmpty());
    EXPECT_EQ(sheetPicture(28), "/hmeasurement/28.jpg");
}

namespace {

// The first two entries are the heading and a blank, and the last is the result once there is a
// number to work with. An empty box gives an empty list, on which last() must not be called.
QStringList lines(const QString& key, const QString& typed) { return conversionLines(key, typed); }

// The unit at either end of a key, in one spelling.
QString unitOf(QString s) {
    // The bracketed endings go first, so that "Inch(es)" and "Week(s)" meet the rules below
    // already in the singular.
    s.remove("(s)").remove("(es)");
    s = s.trimmed();
    if (s.endsWith("Feet")) return s.chopped(4) + "Foot";
    // This has to come before the plain s rule, which would turn "Inches" into "Inche".
    if (s.endsWith("Inches")) return s.chopped(2);
    // Celsius ends in s without being a plural and would otherwise lose its last letter.
    if (s.endsWith("Celsius")) return s;
    if (s.endsWith('s')) return s.chopped(1);
    return s;
}

// The factor of an entry: what one unit converts to.
double factorOf(const QString& key) {
    // Asking for an amount of 1 makes the result line carry the factor itself: "1 Minute(s) = 60
    // Seconds" yields 60.
    const QStringList l = lines(key, "1");
    // An unknown key gives only the heading and a blank. The NaN returned for it fails any
    // nearness check it reaches, so a missing entry cannot pass as a match.
    if (l.size() < 3) return std::nan("");
    // Takes the number right after the equals sign, which must be followed by a space. A number in
    // exponent form such as 1E-05 does not match and also ends in NaN.
    static const QRegularExpression re(" = (-?[0-9.]+) ");
    const auto m = re.match(l.last() + " ");
    return m.hasMatch() ? m.captured(1).toDouble() : std::nan("");
}

} // namespace

// The full layout is a heading, the relation, the working and the result, with a blank after each
// but the last. The working is therefore always third from the end, which is why the checks read
// size() - 3.
TEST(ConversionCatalogue, WorkedLines) {
    EXPECT_EQ(lines("Second(s) To Milliseconds", "5"),
              (QStringList{"Conversion :", "", "1 Second = 1000 Milliseconds", "", "5 Second(s) = 5 X 1000 Milliseconds",
                           "", "5 Second(s) = 5000 Milliseconds"}));
    // The result line repeats the typed text as it stands, 007, while the number worked with is 7.
    // The working for hours shows 7 and the one for minutes further down shows 007; both forms are
    // expected exactly.
    const QStringList hours = lines("Hour(s) To Minutes", "007");
    EXPECT_EQ(hours.value(hours.size() - 3), "007 Hour(s) = 7 X 60 Minutes");
    EXPECT_EQ(hours.last(), "007 Hour(s) = 420 Minutes");
    const QStringList minutes = lines("Minute(s) To Seconds", "007");
    EXPECT_EQ(minutes.value(minutes.size() - 3), "007 Minute(s) = 007 X 60 Seconds");
    EXPECT_EQ(minutes.last(), "007 Minute(s) = 420 Seconds");
    EXPECT_EQ(lines("Kilogram(s) To Pounds", "5").value(lines("Kilogram(s) To Pounds", "5").size() - 3),
              "5 Kilogram(s) = 5 / 0.45359237 Pounds");
    // The line works out to the result: a factor that ends in full, one that repeats as its division.
    EXPECT_EQ(lines("Mile(s) To Centimeters", "7").mid(4),
              (QStringList{"7 Mile(s) = 7 X 160934.4 Centimeters", "", "7 Mile(s) = 1126540.8 Centimeters"}));
    // This entry has more lines before its working, which starts at index 8 where a single
    // relation would put it at index 4.
    EXPECT_EQ(lines("Day(s) To Week(s)", "7").mid(8),
              (QStringList{"7 Day(s) = 7 / 7 Week(s)", "", "7 Day(s) = 1 Week(s)"}));
    // The factor 12 / 365 never ends in decimals, so the working shows the division itself: 120 /
    // 365 = 0.328767 to six figures.
    EXPECT_EQ(lines("Day(s) To Month(s)", "10").mid(12),
              (QStringList{"10 Day(s) = 10 X 12 / 365 Month(s)", "", "10 Day(s) = 0.328767 Month(s)"}));
    EXPECT_EQ(lines("Meter(s) To Inches", "2").last(), "2 Meter(s) = 78.7402 Inches");
    EXPECT_EQ(lines("Inch(es) To Meter(s)", "12").last(), "12 Inch(es) = 0.3048 Meter(s)");
    EXPECT_EQ(lines("Hectare(s) To Square Km(s)", "5").last(), "5 Hectare(s) = 0.05 Square Km(s)");
    // 99999 / 1609.344 = 62.13650..., shown to six figures.
    EXPECT_EQ(lines("Meter(s) To Mile(s)", "99999").last(), "99999 Meter(s) = 62.1365 Mile(s)");
    EXPECT_EQ(lines("Millimeter(s) To Centimeter(s)", "3").last(), "3 Millimeter(s) = 0.3 Centimeter(s)");
    EXPECT_EQ(lines("Square Yard(s) To Square Feet", "2").last(), "2 Square Yard(s) = 18 Square Feet");
}

// Results that do not fit 32 bits are still given, the whole part in full.
TEST(ConversionCatalogue, LargeResultsAreNeverDropped) {
    // 596 hours are 2145600000 ms, just under the signed 32-bit limit of 2147483647, and 597 hours
    // are just over it. The pair would expose a result kept in a 32-bit integer.
    EXPECT_EQ(lines("Hour(s) To Milliseconds", "596").last(), "596 Hour(s) = 2145600000 Milliseconds");
    EXPECT_EQ(lines("Hour(s) To Milliseconds", "597").last(), "597 Hour(s) = 2149200000 Milliseconds");
    // All the digits of the whole part are kept, along with the decimal, so the limit of six
    // figures does not cut a large result short.
    EXPECT_EQ(lines("Mile(s) To Centimeters", "99999").last(), "99999 Mile(s) = 16093279065.6 Centimeters");
    EXPECT_EQ(lines("Mile(s) To Centimeters", "5").last(), "5 Mile(s) = 804672 Centimeters");
    EXPECT_EQ(lines("Matric Ton(s) To Ounces", "99999").size(), 2);  // the old spelling is no key
    EXPECT_EQ(lines("Metric Ton(s) To Ounces", "99999").last(), "99999 Metric Ton(s) = 3527360921 Ounces");
    EXPECT_EQ(lines("Kilogram(s) To Milligrams", "99999").last(), "99999 Kilogram(s) = 99999000000 Milligrams");
    // The relation goes through an in-between unit: kilograms are first shown in grams although
    // the question is about milligrams.
    EXPECT_EQ(lines("Kilogram(s) To Milligrams", "3").value(2), "1 Kilogram = 1000 Grams");
}

// The working builds on the relation for 1 Celsius, adding 1.8 for each further degree: (C - 1) x
// 1.8 + 33.8. This equals C x 1.8 + 32, so 2 gives 1 x 1.8 + 33.8 = 35.6.
TEST(ConversionCatalogue, TemperatureFollowsTheTrueFormula) {
    // For 1 the relation already is the answer, so there is no working line and the same text
    // appears twice.
    EXPECT_EQ(lines("Celsius To Fahrenheit", "1"),
              (QStringList{"Conversion :", "", "1 Celsius = 33.8 Fahrenheit", "", "1 Celsius = 33.8 Fahrenheit"}));
    EXPECT_EQ(lines("Celsius To Fahrenheit", "2").mid(3),
              (QStringList{"", "2 Celsius = 1 X 1.8 + 33.8 Fahrenheit", "", "2 Celsius = 35.6 Fahrenheit"}));
    // Below 1 the number of degrees to add turns negative: -40 - 1 = -41, and -73.8 + 33.8 = -40.
    EXPECT_EQ(lines("Celsius To Fahrenheit", "-40").mid(3),
              (QStringList{"", "-40 Celsius = -41 X 1.8 + 33.8 Fahrenheit", "", "-40 Celsius = -40 Fahrenheit"}));
    EXPECT_EQ(lines("Celsius To Fahrenheit", "0").last(), "0 Celsius = 32 Fahrenheit");
    EXPECT_EQ(lines("Celsius To Fahrenheit", "37").last(), "37 Celsius = 98.6 Fahrenheit");
    EXPECT_EQ(lines("Celsius To Fahrenheit", "100").last(), "100 Celsius = 212 Fahrenheit");
    // The converter's box takes whole degrees only, so -273 is the coldest it can hold.
    EXPECT_EQ(lines("Celsius To Fahrenheit", "-273").last(), "-273 Celsius = -459.4 Fahrenheit");
    // Colder than absolute zero, or only a sign so far: no working.
    for (const char* t : {"-274", "-", "-9999"})
        EXPECT_EQ(lines("Celsius To Fahrenheit", t), (QStringList{"Conversion :", "", "1 Celsius = 33.8 Fahrenheit"}))
            << t;
}

// Digits, and a minus sign in front of a temperature only.
TEST(ConversionCatalogue, BoxTakesDigitsAndAMinusForATemperature) {
    // One temperature key and one ordinary key, because the filter depends on the entry that is
    // chosen.
    const char* temp = kTemperatureKey;
    const char* time = "Second(s) To Minute(s)";
    struct Case {
        const char* key;
        const char* text;
        int selStart, selLength, keyAscii;
        bool allowed;
    };
    // As in the table's filter, the text after the key decides: "-27" may become -273 but not
    // -274. Unlike there, a decimal point is refused for temperatures too. The minus needs the
    // front of the box and no other minus behind it; with "1" selected it replaces the digit and
    // is allowed.
    const Case cases[] = {
        {time, "1", 1, 0, '5', true},  {time, "1", 1, 0, '-', false}, {time, "", 0, 0, '-', false},
        {time, "1", 1, 0, '.', false}, {time, "1", 1, 0, 'a', false}, {time, "1", 1, 0, 8, true},
        {temp, "", 0, 0, '-', true},   {temp, "40", 0, 0, '-', true}, {temp, "40", 1, 0, '-', false},
        {temp, "-4", 0, 0, '-', false}, {temp, "1", 0, 1, '-', true}, {temp, "-27", 3, 0, '3', true},
        {temp, "-27", 3, 0, '4', false}, {temp, "-", 1, 0, '.', false}, {temp, "5", 1, 0, 22, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(converterKeyAllowed(c.key, c.text, c.selStart, c.selLength, c.keyAscii), c.allowed)
            << c.key << " '" << c.text << "' " << char(c.keyAscii);
}

TEST(ConversionCatalogue, FailuresLeaveLinesOut) {
    // An empty box gives no lines at all, not even the heading that an unknown key still gets.
    EXPECT_TRUE(lines("Second(s) To Milliseconds", "").isEmpty());
    EXPECT_EQ(lines("Conversion", "1"), (QStringList{"Conversion :", ""}));
    EXPECT_EQ(lines("", "1"), (QStringList{"Conversion :", ""}));
    // Pasted text: only the lines that need no number.
    const QStringList pasted = lines("Hour(s) To Minutes", "abc");
    // The two blanks at the end are the separators around the working; they stay although the
    // working and the result are left out. The temperature entry stops right after its relation
    // and has none.
    EXPECT_EQ(pasted, (QStringList{"Conversion :", "", "1 Hour = 60 Minutes", "", ""}));
    EXPECT_EQ(lines("Celsius To Fahrenheit", "abc"), (QStringList{"Conversion :", "", "1 Celsius = 33.8 Fahrenheit"}));
    // Zero is a valid amount and gets its full working, unlike text that is no number.
    EXPECT_EQ(lines("Minute(s) To Seconds", "0").last(), "0 Minute(s) = 0 Seconds");
}

// Every row of the five lists has its entry, and each entry's factor agrees
// with the entry going the other way.
TEST(ConversionCatalogue, ListsAndFactorsAgree) {
    // There are 94 different keys for 95 list rows, so at least two rows lead to the same entry.
    // The two totals are checked apart for that reason and are not meant to be equal.
    const QStringList keys = catalogueKeys();
    EXPECT_EQ(keys.size(), 94);
    EXPECT_EQ(std::set<QString>(keys.begin(), keys.end()).size(), std::size_t(keys.size()));
    int rows = 0;
    // Indexed by group, so a sixth group would need its own count here.
    const int counts[5] = {31, 25, 23, 15, 1};
    for (std::size_t g = 0; g < convertGroups().size(); ++g) {
        EXPECT_EQ(int(convertGroups()[g].rows.size()), counts[g]);
        for (const ListRow& r : convertGroups()[g].rows) {
            ++rows;
            EXPECT_TRUE(keys.contains(r.key())) << r.key().toStdString();
        }
    }
    EXPECT_EQ(rows, 95);
    for (const QString& a : keys) {
        // Splits a key into its from and to units. " To " must therefore occur in each key, or the
        // index 1 below would be out of range.
        const QStringList ends = a.split(" To ");
        for (const QString& b : keys) {
            const QStringList back = b.split(" To ");
            // Only pairs that run in opposite directions go on. Comparing the singular forms lets
            // "Week(s)" match "Weeks", and an entry with no partner is passed over.
            if (unitOf(ends[0]) != unitOf(back[1]) || unitOf(ends[1]) != unitOf(back[0])) continue;
            const double product = factorOf(a) * factorOf(b);
            // The factors are read from printed lines rounded to about six figures, so their
            // product is only near 1: 0.142857 x 7 = 0.999999. A NaN from either side fails the
            // check.
            EXPECT_NEAR(product, 1.0, 2e-5) << a.toStdString() << " / " << b.toStdString();
        }
    }
    // A week is 7 of the 365 days of a year, a second a 60th of a minute.
    EXPECT_NEAR(factorOf("Week(s) To Year(s)"), 7.0 / 365, 1e-7);
    // The tolerances follow the rounding of the printed figure: 365 / 7 = 52.142857 is shown as
    // 52.1429, about 0.00004 off, so 0.0001 leaves room.
    EXPECT_NEAR(factorOf("Year(s) To Weeks"), 365.0 / 7, 1e-4);
    EXPECT_NEAR(factorOf("Second(s) To Minute(s)"), 1.0 / 60, 1e-7);
    EXPECT_NEAR(factorOf("Second(s) To Hour(s)"), 1.0 / 3600, 1e-9);
    EXPECT_NEAR(factorOf("Month(s) To Hours"), 365.0 * 24 / 12, 0.01);
    EXPECT_NEAR(factorOf("Month(s) To Weeks"), 365.0 / 12 / 7, 1e-5);
}

TEST(ConversionCatalogue, NamesReadCorrectly) {
    QStringList all;
    // An amount of 2 makes the temperature entry print its working as well, which an amount of 1
    // would leave out.
    for (const QString& k : catalogueKeys()) all << lines(k, "2");
    for (const ConvertGroup& g : convertGroups())
        for (const ListRow& r : g.rows) all << r.from << r.to;
    // The line break between the entries keeps a fragment from matching across the end of one text
    // and the start of the next.
    const QString text = all.join('\n');
    // " meters", with its leading space and small letter, catches a unit written in lower case,
    // since the names are otherwise capitalised.
    for (const char* wrong : {"Sqaure", "Calcius", "Foots", "Matric", "Hectre", "Galon", "Celcius", "Farenheit",
                              "Celsius(s)", " meters"})
        EXPECT_FALSE(text.contains(wrong)) << wrong;
}
