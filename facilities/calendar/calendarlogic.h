#pragma once
// The calendar and clock arithmetic: month sheets, clock answer texts and
// picture names, and the values of the date and time number lines. Plain
// functions over numbers, dates and texts; names are always English.
#include <QDate>
#include <QDateTime>
#include <QString>

#include <optional>

namespace sb::calendar {

// ----------------------------------------------------------- weekdays, months

// Day n of the week (1 = Sunday) and month n (1 = January) in capitals.
QString weekdayCaps(int n);
QString monthCaps(int n);
QString weekdayPicture(int n); // "/week/w01.jpg"
QString monthPicture(int n);   // "/week/m01.jpg" .. "/week/m12.jpg"
// The day card that is right for month n: 1 (28 / 29 days), 2 (31), 3 (30).
int dayCardOfMonth(int month);
QString dayCardPicture(int card); // "/week/d1.jpg"

// ------------------------------------------------------------- month sheets

struct MonthSheet {
    QDate first;      // day 1 of the sheet's month
    int monthdays = 0;
    int firstcell = 0; // grid cell of day 1, 1..7 (column 1 is Sunday)
};
// Sheet k (1..kMonthSheets): month k of the year 2010 + k.
constexpr int kMonthSheets = 10;
MonthSheet monthSheet(int k);
// "FEBRUARY - 2012".
QString sheetTitle(const MonthSheet& s);
// The day shown in cell 1..42, 0 for a blank cell.
int dayInCell(const MonthSheet& s, int cell);

// The date of question 6 as the child typed it: day and month read as
// numbers (leading zeros allowed), the year exactly four digits; blanks
// around a box's text change nothing.
std::optional<QDate> typedDate(const QString& day, const QString& month, const QString& year);
// A day or month box on losing the focus: "0" before a text that is not a number above 9.
QString padDateBox(const QString& text);

// -------------------------------------------------------------- clock times

enum class ClockMode { Hour = 1, QuarterPast, HalfPast, QuarterTo, Tricky };
// "", "15", "30", "45", "tr".
QString clockSuffix(ClockMode m);
ClockMode clockModeOfSuffix(const QString& suffix);
// The minutes a face of hour h shows in mode m.
int clockMinutes(ClockMode m, int hour);
// The tricky text of hour 1..12 ("2 : 14"); empty for any other hour.
QString gettricky(int hour);
// The solution text: "12 : 00", "3 : 45", the tricky table.
QString clockAnswer(ClockMode m, int hour);
QString clockPicture(int hour, const QString& suffix); // "/clock/clock02tr.jpg"
QString timeCardPicture(int hour, const QString& suffix); // "/time/time0215.jpg"
// "CLOCK TIMES EXERCISE - TRICKY".
QString clockSheetTitle(ClockMode m);

// ------------------------------------------------ date and time number lines

enum class Unit { Weekday, Month, Year, Time, Date };

// The value of the start moved by `count` units (negative: backward), as
// the line, the answer box and the check write it: "THU", "JAN", "2031",
// "01:30 AM", "05/03/2027".
QString valueText(Unit u, const QDateTime& start, int count);
// The start value as the question shows it: "Thursday", "January", "2026",
// "11:30 PM", "31/12/2026".
QString startText(Unit u, const QDateTime& start);

// The value text that a typed answer stands for: case, blanks around it and
// around ":" and "/", a missing leading zero and a missing blank before AM or
// PM change nothing, and a weekday or month may be written in full ("thu" and
// "Thursday" are THU, " 1 : 30 am" is 01:30 AM, "5/3/2027" is 05/03/2027). A
// text that reads as no value comes back trimmed, in capitals.
QString readAnswer(Unit u, const QString& typed);
// The answer check: the typed answer read as above against the expected value
// text; the year reads the text as a whole number. `start` is the moment the
// question was made.
bool answerRight(Unit u, const QString& typed, const QDateTime& start, int signedCount);
// Whether the mark is re-evaluated for an answer of this length (of the
// answer as read, so blanks the child adds do not count).
bool lengthChecked(Unit u, int length);

// The years equation: result right for current year +/- years as typed.
bool equationRight(bool after, const QString& year, const QString& years, const QString& result);

} // namespace sb::calendar
