#pragma once
// The sheets of the calendar and clock screens: the weekday and month sheet
// DataReport44, the clock sheet DataReport33 and the three calculation
// sheets DataReport18, DataReport76 and DataReport81. Each layout is data;
// each routine fills a fresh copy of it.
#include "facilities/calendar/calendarlogic.h"
#include "platform/report.h"

#include <QStringList>
#include <array>

namespace sb::calendar {

ReportDesign weekMonthDesign();
// days: weekday numbers of places 1..7; months: month numbers of places 1..12.
Report weekMonthSheet(const std::array<int, 7>& days, const std::array<int, 12>& months, bool solution);

ReportDesign clockDesign();
// hours: the hour of each of the twelve places; fourthClockTag fills the one record.
Report clockSheet(ClockMode mode, const std::array<int, 12>& hours, bool solution, const QString& fourthClockTag);

enum class CalcLayout { Weekdays, Time, Dates }; // DataReport18, DataReport76, DataReport81
ReportDesign calcDesign(CalcLayout layout);
// The most steps a question's number line on the sheet has room for: one
// circle for the start and one for each step.
int stepsOnPaper(CalcLayout layout);
// Three questions in Field1..Field3; an empty title keeps the design title.
Report calcSheet(CalcLayout layout, const QString& title, const QStringList& questions);

} // namespace sb::calendar
