// The measurement facilities' logic as tables of cases: the table rows and
// their sheets, the how-to-measure catalogue, the converter's catalogue and
// the size exercises' answers.
#include "facilities/measurement/conversions.h"
#include "facilities/measurement/measurecatalogue.h"
#include "facilities/measurement/measuretable.h"
#include "facilities/measurement/sizeexercise.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <cmath>
#include <map>
#include <set>

using namespace sb::measurement;

namespace {

QString equivalent(int row, const QString& text) {
    const TableRow* r = tableRow(row);
    if (!r) return "<no row>";
    return equivalentText(*r, text).value_or("<unchanged>");
}

} // namespace

TEST(MeasureTable, RowsRecomputeExactly) {
    struct Case {
        int row;
        const char* typed;
        const char* shown;
    };
    const Case cases[] = {
        {7, "3", "4.8 Kilometers"},          {12, "3", "6.6 Pounds"},
        {10, "3", "85.05 Grams"},            {1, "2", "0.2 Centimeter"},
        {1, "1", "0.1 Centimeter"},          {8, "1", "0.001 Grams"},
        {26, "1", "30 Days"},                {9, "0", "0 Milligrams"},
        {5, "-2", "-200 Centimeters"},       {3, "1.", "25.4 Millimeters"},
        {3, "0.5", "12.7 Millimeters"},      {14, "99999", "99999000 Kilograms"},
        {17, "2", "6 Feet"},                 {31, "10", "37.9 Liters"},
        {1, "", "<unchanged>"},              {1, "abc", "<unchanged>"},
        {26, "June", "<unchanged>"},         {1, "1e3", "100 Centimeter"},
    };
    for (const Case& c : cases) EXPECT_EQ(equivalent(c.row, c.typed), c.shown) << c.row << " " << c.typed;
}

// Any Celsius converts, fractions, zero and frost too.
TEST(MeasureTable, TemperatureRowsUseTheTrueFormula) {
    struct Case {
        int row;
        const char* typed;
        const char* shown;
    };
    const Case cases[] = {
        {32, "1", "33.8 Fahrenheit"},   {32, "2", "35.6 Fahrenheit"},  {32, "2.5", "36.5 Fahrenheit"},
        {32, "0", "32 Fahrenheit"},     {32, "-10", "14 Fahrenheit"},  {32, "100", "212 Fahrenheit"},
        {32, "37", "98.6 Fahrenheit"},  {32, "", "33.8 Fahrenheit"},   {32, "x", "33.8 Fahrenheit"},
        {33, "1", "274.15 Kelvin"},     {33, "0", "273.15 Kelvin"},    {33, "-273.15", "0 Kelvin"},
        {33, "1.2", "274.35 Kelvin"},   {33, "hot", "274.15 Kelvin"},
    };
    for (const Case& c : cases) EXPECT_EQ(equivalent(c.row, c.typed), c.shown) << c.row << " " << c.typed;
}

TEST(MeasureTable, KeyFilterLetsThroughOnlyWhatStillReadsAsANumber) {
    EXPECT_TRUE(tableKeyAllowed("1", '.'));
    EXPECT_FALSE(tableKeyAllowed("1.", '.'));
    EXPECT_FALSE(tableKeyAllowed("1", 'a'));
    EXPECT_TRUE(tableKeyAllowed("", '7'));
    EXPECT_FALSE(tableKeyAllowed("", '-'));
    EXPECT_TRUE(tableKeyAllowed("", 8));
    EXPECT_TRUE(tableKeyAllowed("12", 8));
}

TEST(MeasureTable, UnitNamesReadCorrectly) {
    QStringList shown;
    for (const TableRow& r : tableRows()) shown << r.unit << r.loadText << r.tail;
    const QString all = shown.join(' ');
    for (const char* wrong : {"Milimeter", "Miligram", "Matric", "Galon", "Celcius", "Farenheit", "Foots", "Mililiter"})
        EXPECT_FALSE(all.contains(wrong)) << wrong;
    EXPECT_EQ(int(tableRows().size()), 33);
}

TEST(MeasureSheets, LinesOfEachGroup) {
    struct Case {
        int flag, row, n;
        const char* reference;
        const char* question;
        const char* answer;
    };
    const Case cases[] = {
        {1, 1, 5, "1 Millimeter = 0.10 Centimeter", "5 Millimeters = ________________ Centimeters",
         "5 Millimeter = 0.50 Centimeters"},
        {1, 4, 2, "1 Foot = 12 Inches", "2 Feet = ________________ Centimeters", "2 Foot = 60.96 Centimeters"},
        {1, 7, 3, "1 Mile = 1.6 Kilometers", "3 Miles = ________________ Kilometers", "3 Mile = 4.80 Kilometers"},
        {2, 1, 7, "1 Milligram = 0.001 Gram", "7 Milligrams = ________________ Grams", "7 Milligram = 0.007 Grams"},
        {2, 3, 3, "1 Ounce = 28.35 Grams", "3 Ounces = ________________ Grams", "3 Ounce = 85.05 Grams"},
        {2, 9, 4, "1 Gallon = 3.79 Liters", "4 Gallons = ________________ Liters", "4 Gallon = 15.16 Liters"},
        {3, 3, 5, "1 Yard = 3 Feet", "5 Yards = ________________ Feet", "5 Yards = 15 Feet"},
        {3, 1, 2, "1 Foot = 12 Inches", "2 Feet = ________________ Inches", "2 Feet = 24 Inches"},
        {4, 5, 2, "1 Week =  7 Days", "2 Weeks = ________________ Days", "2 Weeks = 14 Days"},
        {4, 6, 3, "1 Month =  30 Days", "3 Months = ________________ Days", "3 Months = 90 Days"},
        {4, 9, 11, "1 Century = 100 Years", "11 Centuries = ________________ Years", "11 Centuries = 1100 Years"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reference);
        const SheetGroup* g = sheetGroup(c.flag);
        ASSERT_NE(g, nullptr);
        const SheetRow& r = g->rows[std::size_t(c.row - 1)];
        EXPECT_EQ(referenceLine(r), c.reference);
        EXPECT_EQ(questionLine(r, c.n), c.question);
        EXPECT_EQ(answerLine(*g, r, c.n), c.answer);
    }
    const int counts[4] = {7, 9, 6, 9};
    for (int f = 1; f <= 4; ++f) EXPECT_EQ(int(sheetGroup(f)->rows.size()), counts[f - 1]);
    EXPECT_EQ(sheetGroup(0), nullptr);
    EXPECT_EQ(sheetGroup(5), nullptr);
}

TEST(MeasureCatalogue, ThingsAndTheirUnits) {
    std::map<int, int> thingsOfUnit;
    for (int k = 1; k <= kThingCount; ++k) {
        const Thing* t = thing(k);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->number, k);
        EXPECT_EQ(t->button, QString("lbl") + QChar('a' + k - 1));
        EXPECT_GE(t->units.size(), 1u);
        EXPECT_LE(t->units.size(), 5u);
        EXPECT_EQ(std::set<int>(t->units.begin(), t->units.end()).size(), t->units.size());
        // Every pick that fills a slot is a slot the child sees.
        EXPECT_EQ(pickLimit(k), int(t->units.size()));
        for (int u : t->units) {
            EXPECT_TRUE(accepts(k, u)) << k << " " << u;
            ++thingsOfUnit[u];
        }
    }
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
    EXPECT_EQ(pickLimit(6), 3);
    for (int k = 1; k <= kThingCount; ++k) {
        EXPECT_FALSE(accepts(k, 28));
        EXPECT_FALSE(accepts(k, 29));
    }
    for (int u : {1, 7, 12, 19, 20, 30, 32}) EXPECT_FALSE(unitName(u).isEmpty());
    EXPECT_EQ(unitName(12), "Metric Kilogram");
    EXPECT_EQ(unitName(30), "Celsius");
}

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

QStringList lines(const QString& key, const QString& typed) { return conversionLines(key, typed); }

// The unit at either end of a key, in one spelling.
QString unitOf(QString s) {
    s.remove("(s)").remove("(es)");
    s = s.trimmed();
    if (s.endsWith("Feet")) return s.chopped(4) + "Foot";
    if (s.endsWith("Inches")) return s.chopped(2);
    if (s.endsWith("Celsius")) return s;
    if (s.endsWith('s')) return s.chopped(1);
    return s;
}

// The factor of an entry: what one unit converts to.
double factorOf(const QString& key) {
    const QStringList l = lines(key, "1");
    if (l.size() < 3) return std::nan("");
    static const QRegularExpression re(" = (-?[0-9.]+) ");
    const auto m = re.match(l.last() + " ");
    return m.hasMatch() ? m.captured(1).toDouble() : std::nan("");
}

} // namespace

TEST(ConversionCatalogue, WorkedLines) {
    EXPECT_EQ(lines("Second(s) To Milliseconds", "5"),
              (QStringList{"Conversion :", "", "1 Second = 1000 Milliseconds", "", "5 Second(s) = 5 X 1000 Milliseconds",
                           "", "5 Second(s) = 5000 Milliseconds"}));
    const QStringList hours = lines("Hour(s) To Minutes", "007");
    EXPECT_EQ(hours.value(hours.size() - 3), "007 Hour(s) = 7 X 60 Minutes");
    EXPECT_EQ(hours.last(), "007 Hour(s) = 420 Minutes");
    const QStringList minutes = lines("Minute(s) To Seconds", "007");
    EXPECT_EQ(minutes.value(minutes.size() - 3), "007 Minute(s) = 007 X 60 Seconds");
    EXPECT_EQ(minutes.last(), "007 Minute(s) = 420 Seconds");
    EXPECT_EQ(lines("Kilogram(s) To Pounds", "5").value(lines("Kilogram(s) To Pounds", "5").size() - 3),
              "5 Kilogram(s) = 5 X 2.20462 Pounds");
    EXPECT_EQ(lines("Meter(s) To Inches", "2").last(), "2 Meter(s) = 78.7402 Inches");
    EXPECT_EQ(lines("Inch(es) To Meter(s)", "12").last(), "12 Inch(es) = 0.3048 Meter(s)");
    EXPECT_EQ(lines("Hectare(s) To Square Km(s)", "5").last(), "5 Hectare(s) = 0.05 Square Km(s)");
    EXPECT_EQ(lines("Meter(s) To Mile(s)", "99999").last(), "99999 Meter(s) = 62.136478629 Mile(s)");
    EXPECT_EQ(lines("Millimeter(s) To Centimeter(s)", "3").last(), "3 Millimeter(s) = 0.3  Centimeter(s)");
    EXPECT_EQ(lines("Square Yard(s) To Square Feet", "2").last(), "2 Square Yard(s) = 18 Square Feet");
}

// Results that do not fit 32 bits are still given, exactly.
TEST(ConversionCatalogue, LargeResultsAreNeverDropped) {
    EXPECT_EQ(lines("Hour(s) To Milliseconds", "596").last(), "596 Hour(s) = 2145600000 Milliseconds");
    EXPECT_EQ(lines("Hour(s) To Milliseconds", "597").last(), "597 Hour(s) = 2149200000 Milliseconds");
    EXPECT_EQ(lines("Mile(s) To Centimeters", "99999").last(), "99999 Mile(s) = 16093239066 Centimeters");
    EXPECT_EQ(lines("Matric Ton(s) To Ounces", "99999").size(), 2);  // the old spelling is no key
    EXPECT_EQ(lines("Metric Ton(s) To Ounces", "99999").last(), "99999 Metric Ton(s) = 3527364726 Ounces");
    EXPECT_EQ(lines("Kilogram(s) To Milligrams", "99999").last(), "99999 Kilogram(s) = 99999000000 Milligrams");
    EXPECT_EQ(lines("Kilogram(s) To Milligrams", "3").value(2), "1 Kilogram = 1000 Grams");
}

TEST(ConversionCatalogue, TemperatureFollowsTheTrueFormula) {
    EXPECT_EQ(lines("Celsius To Fahrenheit", "1"),
              (QStringList{"Conversion :", "", "1 Celsius = 33.8 Fahrenheit", "", "1 Celsius(s) = 33.8 Fahrenheit"}));
    EXPECT_EQ(lines("Celsius To Fahrenheit", "2").mid(3),
              (QStringList{"", "2 Celsius(s) = 1 X 1.8 + 33.8 Fahrenheit", "", "2 Celsius(s) = 35.6 Fahrenheit"}));
    EXPECT_EQ(lines("Celsius To Fahrenheit", "0").last(), "0 Celsius(s) = 32 Fahrenheit");
    EXPECT_EQ(lines("Celsius To Fahrenheit", "37").last(), "37 Celsius(s) = 98.6 Fahrenheit");
    EXPECT_EQ(lines("Celsius To Fahrenheit", "100").last(), "100 Celsius(s) = 212 Fahrenheit");
}

TEST(ConversionCatalogue, FailuresLeaveLinesOut) {
    EXPECT_TRUE(lines("Second(s) To Milliseconds", "").isEmpty());
    EXPECT_EQ(lines("Conversion", "1"), (QStringList{"Conversion :", ""}));
    EXPECT_EQ(lines("", "1"), (QStringList{"Conversion :", ""}));
    // Pasted text: only the lines that need no number.
    const QStringList pasted = lines("Hour(s) To Minutes", "abc");
    EXPECT_EQ(pasted, (QStringList{"Conversion :", "", "1 Hour = 60 Minutes", "", ""}));
    EXPECT_EQ(lines("Celsius To Fahrenheit", "abc"), (QStringList{"Conversion :", "", "1 Celsius = 33.8 Fahrenheit"}));
    EXPECT_EQ(lines("Minute(s) To Seconds", "0").last(), "0 Minute(s) = 0 Seconds");
}

// Every row of the five lists has its entry, and each entry's factor agrees
// with the entry going the other way.
TEST(ConversionCatalogue, ListsAndFactorsAgree) {
    const QStringList keys = catalogueKeys();
    EXPECT_EQ(keys.size(), 94);
    EXPECT_EQ(std::set<QString>(keys.begin(), keys.end()).size(), std::size_t(keys.size()));
    int rows = 0;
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
        const QStringList ends = a.split(" To ");
        for (const QString& b : keys) {
            const QStringList back = b.split(" To ");
            if (unitOf(ends[0]) != unitOf(back[1]) || unitOf(ends[1]) != unitOf(back[0])) continue;
            const double product = factorOf(a) * factorOf(b);
            EXPECT_NEAR(product, 1.0, 2e-5) << a.toStdString() << " / " << b.toStdString();
        }
    }
    // A week is a 52nd of a year, a second a 60th of a minute.
    EXPECT_NEAR(factorOf("Week(s) To Year(s)"), 1.0 / 52, 1e-7);
    EXPECT_NEAR(factorOf("Second(s) To Minute(s)"), 1.0 / 60, 1e-7);
    EXPECT_NEAR(factorOf("Second(s) To Hour(s)"), 1.0 / 3600, 1e-9);
    EXPECT_NEAR(factorOf("Month(s) To Hours"), 365.0 * 24 / 12, 0.01);
    EXPECT_NEAR(factorOf("Month(s) To Weeks"), 365.0 / 12 / 7, 1e-5);
}

TEST(ConversionCatalogue, NamesReadCorrectly) {
    QStringList all;
    for (const QString& k : catalogueKeys()) all << lines(k, "2");
    for (const ConvertGroup& g : convertGroups())
        for (const ListRow& r : g.rows) all << r.from << r.to;
    const QString text = all.join('\n');
    for (const char* wrong : {"Sqaure", "Calcius", "Foots", "Matric", "Hectre", "Galon", "Celcius", "Farenheit"})
        EXPECT_FALSE(text.contains(wrong)) << wrong;
}

TEST(SizeExercise, AnswersAndChecks) {
    const SizeVariant& shape = shapeSizeVariant();
    const SizeVariant& circle = circleSizeVariant();
    EXPECT_EQ(sizeAnswer(shape.questions[0], {"10", "5"}).toString(), "50");
    EXPECT_EQ(sizeAnswer(shape.questions[0], {"50", "40"}).toString(), "2000");
    EXPECT_EQ(sizeAnswer(shape.questions[1], {"100", "25", "100", "25"}).toString(), "250");
    EXPECT_EQ(sizeAnswer(shape.questions[3], {"100", "100", "75"}).toString(), "750000");
    EXPECT_EQ(sizeAnswer(circle.questions[1], {"50"}).toString(), "100");
    EXPECT_EQ(sizeAnswer(circle.questions[2], {"15"}).toString(), "94.2");
    EXPECT_EQ(sizeAnswer(circle.questions[2], {"75"}).toString(), "471");
    EXPECT_EQ(sizeAnswer(circle.questions[3], {"100", "100"}).toString(), "31400");

    const Decimal d942 = *Decimal::fromText("94.2"), d600 = Decimal::fromInt(600);
    struct Case {
        const char* typed;
        const Decimal& right;
        bool decimal;
        SizeMark mark;
    };
    const Case cases[] = {
        {"", d600, false, SizeMark::Empty},         {"600", d600, false, SizeMark::Right},
        {"0600", d600, false, SizeMark::Right},     {"60", d600, false, SizeMark::Wrong},
        {"600.0", d600, false, SizeMark::Wrong},    {"99999999999", d600, false, SizeMark::Wrong},
        {"94.2", d942, true, SizeMark::Right},      {"94.20", d942, true, SizeMark::Right},
        {"94", d942, true, SizeMark::Wrong},        {"94.3", d942, true, SizeMark::Wrong},
        {"94.2a", d942, true, SizeMark::Wrong},     {"9.4.2", d942, true, SizeMark::Wrong},
    };
    for (const Case& c : cases) EXPECT_EQ(checkSizeAnswer(c.typed, c.right, c.decimal), c.mark) << c.typed;

    EXPECT_TRUE(makesTriangle(20, 20, 15));
    EXPECT_FALSE(makesTriangle(100, 20, 15));
    EXPECT_FALSE(makesTriangle(20, 40, 60));
}
