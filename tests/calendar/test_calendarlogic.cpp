// The calendar and clock arithmetic, as tables of cases.
#include "facilities/calendar/calendarlogic.h"

#include <QLocale>
#include <gtest/gtest.h>

using namespace sb::calendar;

// Cells count from 1 and the first column is Sunday, so firstcell is 1 for a month that starts on
// a Sunday and 7 for one that starts on a Saturday.
TEST(MonthSheets, TheTenSheetsStartOnTheirWeekdayWithTheirLength) {
    struct Case {
        int k, firstcell, monthdays;
        const char* title;
    };
    // The sheet number is also the month, and the year is 2010 plus that number. Sheet 2 therefore
    // falls in a leap year and has 29 days.
    const Case cases[] = {
        {1, 7, 31, "JANUARY - 2011"},   {2, 4, 29, "FEBRUARY - 2012"}, {3, 6, 31, "MARCH - 2013"},
        {4, 3, 30, "APRIL - 2014"},     {5, 6, 31, "MAY - 2015"},      {6, 4, 30, "JUNE - 2016"},
        {7, 7, 31, "JULY - 2017"},      {8, 4, 31, "AUGUST - 2018"},   {9, 1, 30, "SEPTEMBER - 2019"},
        {10, 5, 31, "OCTOBER - 2020"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.k);
        const MonthSheet s = monthSheet(c.k);
        EXPECT_EQ(s.firstcell, c.firstcell);
        EXPECT_EQ(s.monthdays, c.monthdays);
        EXPECT_EQ(sheetTitle(s), c.title);
        // The four checks sit on both edges of the month. Sheet 2 starts in cell 4 with 29 days:
        // cell 4 gives 1, cell 3 gives 0, cell 32 gives 29 and cell 33 gives 0 again.
        EXPECT_EQ(dayInCell(s, c.firstcell), 1);
        EXPECT_EQ(dayInCell(s, c.firstcell - 1), 0);
        EXPECT_EQ(dayInCell(s, c.firstcell + c.monthdays - 1), c.monthdays);
        EXPECT_EQ(dayInCell(s, c.firstcell + c.monthdays), 0);
    }
    // Day 1 on a Saturday reaches the sixth row; September 2019 leaves 31 to 42 blank.
    EXPECT_EQ(dayInCell(monthSheet(1), 37), 31);
    EXPECT_EQ(dayInCell(monthSheet(9), 30), 30);
    EXPECT_EQ(dayInCell(monthSheet(9), 31), 0);
}

TEST(MonthSheets, TypedDatesReadDayAndMonthAsNumbersAndRefuseDaysThatDoNotExist) {
    EXPECT_EQ(typedDate("05", "03", "2013"), QDate(2013, 3, 5));
    EXPECT_EQ(typedDate("29", "2", "2012"), QDate(2012, 2, 29));
    EXPECT_EQ(typedDate(" 5", "03 ", " 2013 "), QDate(2013, 3, 5)); // blanks the child cannot see
    // As a number this is 2013, but the year must be written with exactly four digits. Day and
    // month are freer: "2" and "03" are both read.
    EXPECT_FALSE(typedDate("5", "3", "02013"));
    EXPECT_FALSE(typedDate("5", "3", "13"));
    // This date and the next two are well-formed numbers that no calendar holds: 29 February in a
    // common year, 31 April and a thirteenth month.
    EXPECT_FALSE(typedDate("29", "2", "2013"));
    EXPECT_FALSE(typedDate("31", "4", "2014"));
    EXPECT_FALSE(typedDate("1", "13", "2014"));
    EXPECT_FALSE(typedDate("DAY", "3", "2013"));
    EXPECT_FALSE(typedDate("", "3", "2013"));
    // The number is too large for an int and must be refused, not cut down to some day that
    // happens to exist.
    EXPECT_FALSE(typedDate("99999999999999", "3", "2013"));
    // Leaving a day or month box puts a zero before anything that is not a number above 9.
    EXPECT_EQ(padDateBox("5"), "05");
    // The rule goes by the value and not by the length: "05" is 5, which is not above 9, so it
    // gets a second zero.
    EXPECT_EQ(padDateBox("05"), "005");
    EXPECT_EQ(padDateBox(""), "0");
    EXPECT_EQ(padDateBox("12"), "12");
    EXPECT_EQ(padDateBox("ab"), "0ab");
}

TEST(WeekAndYear, NamesAreEnglishCapitalsAndCardsFitTheMonths) {
    EXPECT_EQ(weekdayCaps(4), "WEDNESDAY");
    EXPECT_EQ(monthCaps(9), "SEPTEMBER");
    EXPECT_EQ(weekdayPicture(7), "/week/w07.jpg");
    EXPECT_EQ(monthPicture(12), "/week/m12.jpg");
    EXPECT_EQ(monthPicture(9), "/week/m09.jpg");
    // Card 1 stands for February, card 2 for the months of 31 days and card 3 for those of 30. The
    // table starts at index 0, so April, m = 4, is cards[3] = 3.
    const int cards[] = {2, 1, 2, 3, 2, 3, 2, 2, 3, 2, 3, 2};
    for (int m = 1; m <= 12; ++m) EXPECT_EQ(dayCardOfMonth(m), cards[m - 1]) << m;
    // A month past December has no card and gives 0, which is not a card number.
    EXPECT_EQ(dayCardOfMonth(13), 0);
}

TEST(ClockTimes, AnswerTextsPicturesAndTitles) {
    struct Case {
        ClockMode mode;
        int hour;
        const char* answer;
        const char* clock;
        const char* card;
    };
    // The answer shows the hour without a leading zero, as in "1 : 15", while picture names pad
    // it, as in clock0115. Tricky times have minutes of their own for each hour, so their pictures
    // carry "tr" in place of the minutes.
    const Case cases[] = {
        {ClockMode::Hour, 12, "12 : 00", "/clock/clock12.jpg", "/time/time12.jpg"},
        {ClockMode::QuarterPast, 1, "1 : 15", "/clock/clock0115.jpg", "/time/time0115.jpg"},
        {ClockMode::HalfPast, 10, "10 : 30", "/clock/clock1030.jpg", "/time/time1030.jpg"},
        {ClockMode::QuarterTo, 3, "3 : 45", "/clock/clock0345.jpg", "/time/time0345.jpg"},
        {ClockMode::Tricky, 2, "2 : 14", "/clock/clock02tr.jpg", "/time/time02tr.jpg"},
        {ClockMode::Tricky, 3, "3 : 05", "/clock/clock03tr.jpg", "/time/time03tr.jpg"},
        {ClockMode::Tricky, 12, "12 : 50", "/clock/clock12tr.jpg", "/time/time12tr.jpg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        EXPECT_EQ(clockAnswer(c.mode, c.hour), c.answer);
        EXPECT_EQ(clockPicture(c.hour, clockSuffix(c.mode)), c.clock);
        EXPECT_EQ(timeCardPicture(c.hour, clockSuffix(c.mode)), c.card);
        // The way back from suffix to mode works only while no two modes share a suffix; a new
        // mode needs one of its own.
        EXPECT_EQ(clockModeOfSuffix(clockSuffix(c.mode)), c.mode);
    }
    // Hours run from 1 to 12. One step outside on either side gives an empty text.
    EXPECT_EQ(gettricky(0), "");
    EXPECT_EQ(gettricky(13), "");
    EXPECT_EQ(clockSheetTitle(ClockMode::Tricky), "CLOCK TIMES EXERCISE - TRICKY");
    EXPECT_EQ(clockSheetTitle(ClockMode::QuarterTo), "CLOCK TIMES EXERCISE - QUARTER TO");
}

TEST(NumberLines, ValuesMoveAcrossWeekMonthYearAndDayEnds) {
    // The 45 seconds must not show or round the minute up: a count of 0 still gives "11:30 PM".
    const QDateTime lateThursday(QDate(2026, 12, 31), QTime(23, 30, 45));
    const QDateTime leapFebruary(QDate(2028, 2, 28), QTime(0, 5));
    const QDateTime noon(QDate(2027, 1, 31), QTime(12, 0));
    struct Case {
        Unit unit;
        QDateTime start;
        int count;
        const char* value;
    };
    // Counts may be negative and may pass an end more than once. Thirteen days after Thursday is
    // one week and six days, so WED. One month after 31 January is FEB, although that month has no
    // day 31. Two hours after 11:30 PM is 01:30 AM, and twelve hours before noon is 12:00 AM.
    const Case cases[] = {
        {Unit::Weekday, lateThursday, 0, "THU"},         {Unit::Weekday, lateThursday, 3, "SUN"},
        {Unit::Weekday, lateThursday, -4, "SUN"},        {Unit::Weekday, lateThursday, 13, "WED"},
        {Unit::Month, lateThursday, 1, "JAN"},           {Unit::Month, noon, -1, "DEC"},
        {Unit::Month, noon, 1, "FEB"},                   {Unit::Month, noon, 12, "JAN"},
        {Unit::Year, lateThursday, 10, "2036"},          {Unit::Year, lateThursday, -10, "2016"},
        {Unit::Time, lateThursday, 2, "01:30 AM"},       {Unit::Time, lateThursday, 0, "11:30 PM"},
        {Unit::Time, noon, 0, "12:00 PM"},               {Unit::Time, noon, -12, "12:00 AM"},
        {Unit::Time, leapFebruary, -1, "11:05 PM"},      {Unit::Date, lateThursday, 1, "01/01/2027"},
        {Unit::Date, noon, 1, "01/02/2027"},             {Unit::Date, leapFebruary, 1, "29/02/2028"},
        {Unit::Date, leapFebruary, 2, "01/03/2028"},     {Unit::Date, QDateTime(QDate(2028, 3, 1), {}), -1, "29/02/2028"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(valueText(c.unit, c.start, c.count), c.value);
    }
    // The start is written in full with normal capitals, as the question sentence needs it, while
    // valueText gives three capital letters for the same day.
    EXPECT_EQ(startText(Unit::Weekday, lateThursday), "Thursday");
    EXPECT_EQ(startText(Unit::Month, lateThursday), "December");
    EXPECT_EQ(startText(Unit::Date, lateThursday), "31/12/2026");
}

TEST(NumberLines, AnswersAreReadAsAChildWritesThemAndYearsAsNumbers) {
    const QDateTime t(QDate(2026, 12, 31), QTime(23, 30));
    struct Case {
        Unit unit;
        const char* typed;
        int count;
        bool right;
    };
    // The right value comes from the start and the count: Thursday plus 3 is SUN, 2026 plus 5 is
    // 2031. A year is read as a number, so "2031.4" passes, but twenty digits do not. Hours follow
    // the twelve-hour clock: one hour after 11:30 PM is "12:30 AM", and "00:30 AM" is refused.
    // Minutes need both digits, so "01:3 AM" is wrong.
    const Case cases[] = {
        // Case, blanks around a name and the name in full change nothing; another day is wrong.
        {Unit::Weekday, "SUN", 3, true},       {Unit::Weekday, "sun", 3, true},       {Unit::Weekday, " Sun ", 3, true},
        {Unit::Weekday, "SAT", 3, false},      {Unit::Weekday, "MON", 3, false},      {Unit::Weekday, "SUNDAY", 3, true},
        {Unit::Weekday, "sunday", 3, true},    {Unit::Weekday, "Saturday", 3, false}, {Unit::Weekday, "SUNDAYS", 3, false},
        {Unit::Weekday, "SUN DAY", 3, false},
        {Unit::Month, "JAN", 1, true},         {Unit::Month, "jan", 1, true},         {Unit::Month, "Feb", 1, false},
        {Unit::Month, "January", 1, true},     {Unit::Month, "JANUARY", 1, true},     {Unit::Month, "February", 1, false},
        // A leading zero, the case of AM and PM and blanks around ":" change nothing.
        {Unit::Time, "01:30 AM", 2, true},     {Unit::Time, "1:30 AM", 2, true},      {Unit::Time, "01:30 am", 2, true},
        {Unit::Time, "01 : 30 AM", 2, true},   {Unit::Time, " 1:30am ", 2, true},     {Unit::Time, "01:30 PM", 2, false},
        {Unit::Time, "02:30 AM", 2, false},    {Unit::Time, "01:31 AM", 2, false},    {Unit::Time, "1:30", 2, false},
        {Unit::Time, "13:30", 2, false},       {Unit::Time, "01:3 AM", 2, false},     {Unit::Time, "13:30 AM", 2, false},
        {Unit::Time, "0130 AM", 2, false},     {Unit::Time, "11:30 PM", 0, true},     {Unit::Time, "12:30 AM", 1, true},
        {Unit::Time, "00:30 AM", 1, false},
        // A leading zero and blanks around "/" change nothing; the year keeps its four digits.
        {Unit::Date, "01/01/2027", 1, true},   {Unit::Date, "1/1/2027", 1, true},     {Unit::Date, "1 / 01 / 2027", 1, true},
        {Unit::Date, "01/01/27", 1, false},    {Unit::Date, "02/01/2027", 1, false},  {Unit::Date, "01/01/2026", 1, false},
        {Unit::Date, "01-01-2027", 1, false},  {Unit::Date, "001/01/2027", 1, false},
        {Unit::Year, "2031", 5, true},         {Unit::Year, " 2031 ", 5, true},       {Unit::Year, "2031.4", 5, true},
        {Unit::Year, "2021", -5, true},        {Unit::Year, "2030", 5, false},        {Unit::Year, "abcd", 5, false},
        {Unit::Year, "99999999999999999999", 5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(answerRight(c.unit, c.typed, t, c.count), c.right);
    }
    // The length rule counts the answer as read, not the blanks around it.
    EXPECT_EQ(readAnswer(Unit::Weekday, "Thu "), "THU");
    // The text is brought to the form valueText writes: zeros are added and blanks dropped, so
    // these twelve characters count as ten for the length rule.
    EXPECT_EQ(readAnswer(Unit::Date, "5 / 3 / 2027"), "05/03/2027");
    EXPECT_EQ(readAnswer(Unit::Time, "1 :05 pm"), "01:05 PM");
    // The limits run in opposite directions: a weekday passes with 3 characters but not with 4, a
    // year with 4 but not with 3. A date may have 10 but not 11, and a time passes even with 40.
    EXPECT_TRUE(lengthChecked(Unit::Weekday, 3));
    EXPECT_FALSE(lengthChecked(Unit::Weekday, 4));
    EXPECT_FALSE(lengthChecked(Unit::Year, 3));
    EXPECT_TRUE(lengthChecked(Unit::Year, 4));
    EXPECT_TRUE(lengthChecked(Unit::Date, 10));
    EXPECT_FALSE(lengthChecked(Unit::Date, 11));
    EXPECT_TRUE(lengthChecked(Unit::Time, 40));
}

TEST(YearsEquation, TheResultIsCheckedAgainstTheChildsOwnNumbers) {
    // The first argument picks the sign, true for plus and false for minus, so the same 2020 and 5
    // call for 2025 here and for 2015 below.
    EXPECT_TRUE(equationRight(true, "2020", "5", "2025"));
    EXPECT_FALSE(equationRight(false, "2020", "5", "2025"));
    EXPECT_TRUE(equationRight(false, "2020", "5", "2015"));
    EXPECT_TRUE(equationRight(true, " 2020", "5 ", "2025"));
    EXPECT_FALSE(equationRight(true, "", "5", "2025"));
    EXPECT_FALSE(equationRight(true, "2020", "five", "2025"));
    // The sum is correct on paper, but 2147483648 is one more than a 32-bit int can hold, so the
    // equation counts as wrong.
    EXPECT_FALSE(equationRight(true, "2147483647", "1", "2147483648"));
}

TEST(NumberLines, NamesStayEnglishWhateverTheLocale) {
    // A QLocale made without arguments copies the current default. It is kept because setDefault
    // acts on the whole process and would reach the tests that run later.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QDateTime t(QDate(2026, 12, 31), QTime(23, 30));
    // Names taken from the default locale would now come out in German, such as Donnerstag for
    // Thursday, and neither the expected texts nor a child's English answers would match.
    EXPECT_EQ(valueText(Unit::Weekday, t, 0), "THU");
    EXPECT_EQ(valueText(Unit::Month, t, 0), "DEC");
    EXPECT_EQ(valueText(Unit::Time, t, 2), "01:30 AM");
    EXPECT_EQ(startText(Unit::Weekday, t), "Thursday");
    EXPECT_EQ(startText(Unit::Month, t), "December");
    EXPECT_EQ(weekdayCaps(1), "SUNDAY");
    EXPECT_EQ(sheetTitle(monthSheet(3)), "MARCH - 2013");
    // The EXPECT checks above do not leave the test when they fail, so this line still runs. An
    // ASSERT in their place could skip it and leave German set.
    QLocale::setDefault(before);
}
