// The measurement table, its sheets and the converter checked against the
// units as they are defined, over many numbers a child may type: every figure
// is the truth rounded to the last place it shows, exact where the truth is
// short, and every unit reads as English takes it.
#include "facilities/measurement/conversions.h"
#include "facilities/measurement/measuretable.h"
#include "platform/random.h"
#include "tests/measurement/measuretruth.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QRegularExpression>
#include <QTimeZone>

#include <chrono>
#include <map>

using namespace sb::measurement;
using namespace mtruth;

namespace {

Decimal n(std::int64_t k) { return Decimal::fromInt(k); }

enum Kind { Time, Length, Weight, Volume, Area, Temperature };
struct Size {
    Kind kind;
    Decimal base;
};

// Every unit in seconds, metres, grams, litres or square metres, built up
// from the definitions: an inch is 2.54 cm, a pound 453.59237 g, a US gallon
// 231 cubic inches, a year 365 days and a month a twelfth of it.
const std::map<QString, Size>& units() {
    static const std::map<QString, Size> u = [] {
        std::map<QString, Size> m;
        const Decimal minute = n(60), hour = minute * n(60), day = hour * n(24), year = day * n(365);
        for (auto [name, s] : {std::pair<const char*, Decimal>{"Millisecond", dec("0.001")},
                               {"Second", n(1)}, {"Minute", minute}, {"Hour", hour}, {"Day", day},
                               {"Week", day * n(7)}, {"Month", *Decimal::divide(year, n(12), 0)}, {"Year", year},
                               {"Decade", year * n(10)}, {"Century", year * n(100)}})
            m[name] = {Time, s};
        const Decimal inch = dec("0.0254"), foot = inch * n(12), yard = foot * n(3), mile = yard * n(1760);
        for (auto [name, s] : {std::pair<const char*, Decimal>{"Millimeter", dec("0.001")},
                               {"Centimeter", dec("0.01")}, {"Inch", inch}, {"Foot", foot}, {"Yard", yard},
                               {"Meter", n(1)}, {"Kilometer", n(1000)}, {"Mile", mile}})
            m[name] = {Length, s};
        const Decimal pound = dec("453.59237");
        for (auto [name, s] : {std::pair<const char*, Decimal>{"Milligram", dec("0.001")}, {"Gram", n(1)},
                               {"Ounce", *Decimal::divide(pound, n(16), 20)}, {"Pound", pound},
                               {"Kilogram", n(1000)}, {"Metric Ton", n(1000000)}})
            m[name] = {Weight, s};
        const Decimal gallon = n(231) * dec("2.54") * dec("2.54") * dec("2.54") * dec("0.001");
        for (auto [name, s] : {std::pair<const char*, Decimal>{"Milliliter", dec("0.001")}, {"Millilitre", dec("0.001")},
                               {"Liter", n(1)}, {"Litre", n(1)}, {"Gallon", gallon}})
            m[name] = {Volume, s};
        for (auto [name, s] : {std::pair<const char*, Decimal>{"Square Inch", inch * inch},
                               {"Square Foot", foot * foot}, {"Square Yard", yard * yard}, {"Square Meter", n(1)},
                               {"Acre", yard * yard * n(4840)}, {"Hectare", n(10000)}, {"Square Km", n(1000000)}})
            m[name] = {Area, s};
        return m;
    }();
    return u;
}

// x of one unit in the other; nullopt where the units do not compare.
std::optional<Ratio> convert(const Decimal& x, const QString& from, const QString& to) {
    const auto a = units().find(singularOf(from)), b = units().find(singularOf(to));
    if (a == units().end() || b == units().end() || a->second.kind != b->second.kind) return std::nullopt;
    return Ratio{x * a->second.base, b->second.base};
}

std::optional<Ratio> celsiusIn(const Decimal& c, const QString& scale) {
    if (scale == "Fahrenheit") return Ratio{c * n(9) + n(160), n(5)};  // C x 9/5 + 32
    if (scale == "Kelvin") return Ratio{c + dec("273.15")};
    return std::nullopt;
}

int leading(const Decimal& d) {
    Decimal a = d.isNegative() ? -d : d;
    if (a.isZero()) return 0;
    int k = 0;
    while (a >= n(10)) a = a * dec("0.1"), ++k;
    while (a < n(1)) a = a * n(10), --k;
    return k;
}

// One step in the sixth figure; in full form the whole part is never rounded.
Decimal sixFigureStep(const Ratio& truth, bool exponent) {
    const int lead = leading(*Decimal::divide(truth.num, truth.den, 40));
    return tenTo(exponent ? lead - 5 : std::min(lead - 5, 0));
}

// The figure is true to its last place and never coarser than six figures
// allow; where the truth itself has six figures or fewer it is shown
// exactly. In the table's form, exponents are written outside 0.0001 up to
// below a thousand million and nowhere else; the converter writes none.
void expectTrueFigure(const QString& figure, const Ratio& truth, const QString& where, bool tableForm) {
    SCOPED_TRACE(where.toStdString() + " shows " + figure.toStdString());
    const auto f = readFigure(figure);
    ASSERT_TRUE(f.has_value());
    EXPECT_TRUE(withinHalfStep(*f, truth));
    Figure six = *f;
    six.step = sixFigureStep(truth, f->exponent);
    EXPECT_TRUE(withinHalfStep(six, truth)) << "coarser than six figures";
    if (const auto e = exactly(truth); e && significantFigures(*e) <= 6 && !f->exponent) {
        EXPECT_EQ(figure.toStdString(), e->toString().toStdString());
    }
    const Decimal size = f->value.isNegative() ? -f->value : f->value;
    const bool outside = !size.isZero() && (size < dec("0.0001") || size >= dec("1000000000"));
    EXPECT_EQ(f->exponent, tableForm && outside);
    if (tableForm) {
        EXPECT_TRUE(f->exponent || f->figures <= 6 || size >= n(100000)) << "more than six figures";
    }
}

// The numbers a child may type: small and large, whole and with decimals,
// tiny and huge, and the forms half typed ("1.", ".5").
QStringList typedNumbers(int seed) {
    QStringList t = {"0", "1", "2", "3", "7", "10", "12", "60", "100", "365", "0.5", ".5", "1.", "2.5", "0.25",
                     "99999", "123456", "1234567", "999999999"};
    for (int k = 0; k <= 22; k += 3) t << "0." + QString(k, '0') + "1" << "9" + QString(k, '9');
    sb::Random::seed(std::uint64_t(seed));
    for (int i = 0; i < 40; ++i) {
        const QString whole = QString::number(sb::Random::below(100000));
        const int places = sb::Random::below(4);
        QString frac;
        for (int p = 0; p < places; ++p) frac += QChar('0' + sb::Random::below(10));
        t << (places ? whole + "." + frac : whole);
    }
    return t;
}

// "4.828 Kilometers": the figure and its unit.
std::pair<QString, QString> split(const QString& shown) {
    const qsizetype blank = shown.indexOf(' ');
    return {shown.left(blank), shown.mid(blank + 1)};
}

void expectEnglish(const QString& figure, const QString& unit, const QString& where) {
    const bool one = figure == "1";
    const bool invariant = unit == "Fahrenheit" || unit == "Kelvin" || unit == "Celsius";
    EXPECT_EQ(unit == singularOf(unit), one || invariant) << where.toStdString() << ": " << figure.toStdString() << " "
                                                          << unit.toStdString();
}

} // namespace

TEST(MeasureTruth, EveryTableRowForEveryNumber) {
    const QStringList typed = typedNumbers(3);
    for (const TableRow& row : tableRows()) {
        const bool temperature = row.rule != RowRule::Factor;
        const QString unit = row.unit;
        for (const QString& t : typed) {
            const QString where = QString("t%1 %2 %3").arg(row.number).arg(t, unit);
            const QString shown = equivalentText(row, t);
            ASSERT_FALSE(shown.isEmpty()) << where.toStdString();
            const Decimal x = *Decimal::fromText(t);
            if (unit == "Month") {
                // No number of days is true of every month: the reading spans the shortest and the longest.
                static const QRegularExpression range("^(\\S+) to (\\S+) Days$");
                const auto m = range.match(shown);
                if (x == n(0)) {
                    EXPECT_EQ(shown, "0 Days") << where.toStdString();
                    continue;
                }
                ASSERT_TRUE(m.hasMatch()) << where.toStdString() << ": " << shown.toStdString();
                const auto fewest = readFigure(m.captured(1)), most = readFigure(m.captured(2));
                ASSERT_TRUE(fewest && most) << where.toStdString();
                EXPECT_TRUE(withinHalfStep(*fewest, Ratio{x * n(28)})) << where.toStdString() << ": " << shown.toStdString();
                EXPECT_TRUE(withinHalfStep(*most, Ratio{x * n(31)})) << where.toStdString() << ": " << shown.toStdString();
                continue;
            }
            const auto [figure, target] = split(shown);
            std::optional<Ratio> truth = temperature ? celsiusIn(x, target) : convert(x, unit, target);
            // A rounded factor is the one the row shows (itself true to its
            // places, below): the reading is what a child multiplying by it finds.
            if (row.rounded) truth = Ratio{x * readFigure(split(row.loadText).first)->value};
            ASSERT_TRUE(truth.has_value()) << where.toStdString() << " in " << target.toStdString();
            expectTrueFigure(figure, *truth, where, true);
            expectEnglish(figure, target, where);
        }
    }
}

// What the table shows before anything is typed is true to its places.
TEST(MeasureTruth, TableLoadTextsAndSheetReferences) {
    for (const TableRow& row : tableRows()) {
        const auto [figure, target] = split(row.loadText);
        const auto f = readFigure(figure);
        if (!f) continue;  // the month's "28, 29, 30 or 31 Days"
        const auto truth = row.rule == RowRule::Factor ? convert(n(1), row.unit, target) : celsiusIn(n(1), target);
        ASSERT_TRUE(truth.has_value()) << row.loadText;
        EXPECT_TRUE(withinHalfStep(*f, *truth)) << row.unit << " = " << row.loadText;
        if (row.rounded) {
            EXPECT_FALSE(exactly(*truth) && *exactly(*truth) == f->value) << row.loadText;
            EXPECT_EQ(f->figures, 4) << row.loadText;
        } else {
            EXPECT_EQ(exactly(*truth), f->value) << row.unit << " = " << row.loadText;
        }
        expectEnglish(figure, target, row.unit);
    }
    EXPECT_STREQ(tableRow(7)->loadText, "1.609 Kilometers");
    EXPECT_STREQ(tableRow(11)->loadText, "453.6 Grams");
}

// Every key follows from the factor its reference line prints ("1 Hectare =
// 2.471 Acres": 5 Hectares are 12.355 Acres), exactly; a question in a unit the
// reference line does not give is keyed with the true factor.
TEST(MeasureTruth, EverySheetLineForEveryNumber) {
    static const QRegularExpression answerForm("^(\\d+) (.+) = (\\S+) (.+)$");
    static const QRegularExpression questionForm("^(\\d+) (.+) = ________________ (.+)$");
    static const QRegularExpression referenceForm("^1 (.+) = ([0-9.]+) (.+)$");
    for (int flag = 1; flag <= 4; ++flag) {
        const SheetGroup* g = sheetGroup(flag);
        ASSERT_NE(g, nullptr);
        for (const SheetRow& r : g->rows) {
            const auto ref = referenceForm.match(referenceLine(r));
            for (int k = 0; k <= 11; ++k) {
                const QString answer = answerLine(r, k), question = questionLine(r, k);
                SCOPED_TRACE(answer.toStdString());
                const auto a = answerForm.match(answer);
                const auto q = questionForm.match(question);
                ASSERT_TRUE(a.hasMatch() && q.hasMatch()) << question.toStdString();
                EXPECT_EQ(q.captured(1), a.captured(1));
                EXPECT_EQ(q.captured(2), a.captured(2));
                EXPECT_EQ(singularOf(q.captured(3)), singularOf(a.captured(4)));
                QString from = a.captured(2);
                from.remove(" of 365 Days");
                expectEnglish(a.captured(1), from, question);
                expectEnglish(a.captured(3), a.captured(4), answer);
                EXPECT_NE(q.captured(3), singularOf(q.captured(3)));  // the blank asks for many
                const bool printed = ref.hasMatch() && singularOf(ref.captured(1)) == singularOf(from) &&
                                     singularOf(ref.captured(3)) == singularOf(a.captured(4));
                const auto truth = printed ? std::optional<Ratio>(Ratio{n(k) * dec(ref.captured(2))})
                                           : convert(n(k), from, a.captured(4));
                ASSERT_TRUE(truth.has_value());
                const auto f = readFigure(a.captured(3));
                ASSERT_TRUE(f.has_value());
                const auto e = exactly(*truth);
                ASSERT_TRUE(e.has_value());
                EXPECT_EQ(f->value, *e);
            }
        }
    }
}

// The time sheet against the calendar: a key holds from every start of a
// month over four centuries, leap years and all; a year counted in days says
// it is a year of 365 days.
TEST(MeasureTruth, TimeSheetAgainstTheCalendar) {
    static const QRegularExpression answerForm("^(\\d+) (.+) = (\\d+) (.+)$");
    const auto advance = [](const QDateTime& t, std::int64_t k, const QString& unit) -> std::optional<QDateTime> {
        const QString u = singularOf(unit);
        if (u == "Millisecond") return t.addMSecs(k);
        if (u == "Second") return t.addSecs(k);
        if (u == "Minute") return t.addDuration(std::chrono::minutes(k));
        if (u == "Hour") return t.addDuration(std::chrono::hours(k));
        if (u == "Day") return t.addDays(k);
        if (u == "Week") {
            // The same weekday again, k times.
            QDateTime w = t;
            for (std::int64_t i = 0; i < k; ++i)
                do w = w.addDays(1);
                while (w.date().dayOfWeek() != t.date().dayOfWeek());
            return w;
        }
        if (u == "Month") return t.addMonths(int(k));
        if (u == "Year") return t.addYears(int(k));
        if (u == "Century") return t.addYears(int(k) * 100);
        return std::nullopt;
    };
    const SheetGroup* g = sheetGroup(4);
    ASSERT_NE(g, nullptr);
    int commonYears = 0;
    for (const SheetRow& r : g->rows) {
        for (int k = 1; k <= 11; ++k) {
            const QString answer = answerLine(r, k);
            SCOPED_TRACE(answer.toStdString());
            const auto a = answerForm.match(answer);
            ASSERT_TRUE(a.hasMatch());
            QString from = a.captured(2);
            const std::int64_t key = a.captured(3).toLongLong();
            if (from.endsWith(" of 365 Days")) {
                from.chop(12);
                ++commonYears;
                int y = 2023;
                while (QDate::isLeapYear(y)) ++y;
                EXPECT_EQ(key, k * QDate(y, 1, 1).daysTo(QDate(y + 1, 1, 1)));
                continue;
            }
            for (int year = 2000; year < 2400; year += 7)
                for (int month = 1; month <= 12; ++month) {
                    const QDateTime start(QDate(year, month, 1), QTime(0, 0), QTimeZone::utc());
                    const auto there = advance(start, k, from), keyed = advance(start, key, a.captured(4));
                    ASSERT_TRUE(there && keyed);
                    ASSERT_EQ(*there, *keyed) << "from " << start.toString().toStdString();
                }
        }
    }
    EXPECT_GT(commonYears, 0);
}

TEST(MeasureTruth, EveryConversionForEveryNumber) {
    static const QRegularExpression resultForm(" = (\\S+) +(.+)$");
    // " X 160934.4 Centimeters", " / 7 Week(s)", " X 12 / 365 Month(s)".
    static const QRegularExpression factorForm("(?: X ([0-9.]+)(?: / ([0-9.]+))?| / ([0-9.]+)) (.+)$");
    static const QRegularExpression relation("^1 (.+) = ([0-9.]+) (.+)$");
    QList<int> numbers = {0, 1, 2, 5, 7, 12, 24, 52, 60, 365, 3600, 99999};
    sb::Random::seed(11);
    for (int i = 0; i < 12; ++i) numbers << sb::Random::below(100000);
    int checked = 0;
    for (const ConvertGroup& group : convertGroups()) {
        for (const ListRow& row : group.rows) {
            const QString key = row.key();
            if (key == kTemperatureKey) continue;
            const auto perUnit = convert(n(1), row.from, row.to);
            ASSERT_TRUE(perUnit.has_value()) << key.toStdString();
            // The relations the working rests on are true to their places.
            for (const QString& line : conversionLines(key, "1")) {
                const auto m = relation.match(line);
                if (!m.hasMatch()) continue;
                const auto truth = convert(n(1), m.captured(1), m.captured(3));
                if (!truth) continue;  // "1 Second = 1 / 60 Minute" and other working
                EXPECT_TRUE(withinHalfStep(*readFigure(m.captured(2)), *truth)) << line.toStdString();
                ++checked;
            }
            for (int k : numbers) {
                const QString t = QString::number(k);
                const QStringList lines = conversionLines(key, t);
                ASSERT_GE(lines.size(), 5) << key.toStdString();
                const QString where = key + " " + t;
                const auto factor = factorForm.match(lines.value(lines.size() - 3));
                ASSERT_TRUE(factor.hasMatch()) << lines.value(lines.size() - 3).toStdString();
                // The line's factor is the true one, exactly: what it multiplies by over what it divides by.
                const Decimal over = factor.captured(1).isEmpty() ? n(1) : dec(factor.captured(1));
                const Decimal under = !factor.captured(2).isEmpty() ? dec(factor.captured(2))
                                      : !factor.captured(3).isEmpty() ? dec(factor.captured(3))
                                                                       : n(1);
                EXPECT_TRUE(over * perUnit->den == under * perUnit->num)
                    << where.toStdString() << ": factor " << lines.value(lines.size() - 3).toStdString();
                // A factor that ends is written as a decimal, one that repeats as the division.
                EXPECT_EQ(exactly(*perUnit).has_value(), under == n(1)) << where.toStdString();
                const auto result = resultForm.match(lines.last());
                ASSERT_TRUE(result.hasMatch()) << lines.last().toStdString();
                const Ratio truth = *convert(n(k), row.from, row.to);
                // The line works out to the result: in full where it ends (7 X 160934.4 is
                // 1126540.8), else the true value to six figures (10 / 7 is 1.42857).
                if (const auto e = exactly(truth)) {
                    EXPECT_EQ(result.captured(1).toStdString(), e->toString().toStdString()) << where.toStdString();
                } else {
                    expectTrueFigure(result.captured(1), truth, where, false);
                }
            }
        }
    }
    EXPECT_GT(checked, 60);
}

// Near misses a child meets: a minute of seconds is one minute, seven years
// are 365 weeks, a year of days is one year.
TEST(MeasureTruth, ConversionsThatComeOutWhole) {
    struct Case {
        const char* key;
        const char* typed;
        const char* result;
    };
    const Case cases[] = {
        {"Second(s) To Minute(s)", "60", "60 Second(s) = 1 Minute(s)"},
        {"Second(s) To Hour(s)", "3600", "3600 Second(s) = 1 Hour(s)"},
        {"Minute(s) To Hour(s)", "90", "90 Minute(s) = 1.5 Hour(s)"},
        {"Year(s) To Weeks", "7", "7 Year(s) = 365 Weeks"},
        {"Year(s) To Weeks", "1", "1 Year(s) = 52.1429 Weeks"},
        {"Week(s) To Year(s)", "365", "365 Week(s) = 7 Year(s)"},
        {"Day(s) To Year(s)", "365", "365 Day(s) = 1 Year(s)"},
        {"Day(s) To Week(s)", "7", "7 Day(s) = 1 Week(s)"},
        {"Day(s) To Month(s)", "365", "365 Day(s) = 12 Month(s)"},
        {"Month(s) To Year(s)", "12", "12 Month(s) = 1 Year(s)"},
        {"Hour(s) To Day(s)", "24", "24 Hour(s) = 1 Day(s)"},
        {"Millimeter(s) To Inch(s)", "254", "254 Millimeter(s) = 10 Inch(s)"},
        {"Kilometer(s) To Mile(s)", "1", "1 Kilometer(s) = 0.621371 Mile(s)"},
        {"Pound(s) To Kilogram(s)", "100", "100 Pound(s) = 45.359237 Kilogram(s)"},
        {"Ounce(s) To Pound(s)", "16", "16 Ounce(s) = 1 Pound(s)"},
        {"Litre(s) To Gallon(s)", "3", "3 Litre(s) = 0.792516 Gallon(s)"},
        {"Acre(s) To Square Meters", "10", "10 Acre(s) = 40468.564224 Square Meters"},
        {"Acre(s) To Square Meters", "7", "7 Acre(s) = 28327.9949568 Square Meters"},
        {"Mile(s) To Centimeters", "7", "7 Mile(s) = 1126540.8 Centimeters"},
    };
    for (const Case& c : cases) EXPECT_EQ(conversionLines(c.key, c.typed).last(), c.result) << c.key << " " << c.typed;
}
