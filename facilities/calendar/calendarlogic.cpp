/*
 * Turns dates, times and typed texts into the strings that the calendar screens show, compare and
 * print. On the number line side valueText is the centre: startText falls back on it for most
 * units, and answerRight brings the typed text into the same form with readAnswer and then
 * compares the two strings, so a change of format has to be made in both. On the clock side
 * clockMinutes supplies the numbers for the answer texts, and clockSuffix names the matching
 * pictures. The functions keep no state between calls, apart from constant tables and patterns.
 */
#include "facilities/calendar/calendarlogic.h"

#include "platform/runtime.h"

#include <QRegularExpression>

#include <array>

namespace sb::calendar {

namespace {

// Pads to at least two digits and never cuts: 2 gives "02", 12 stays "12". Picture names, minutes
// and the normalised answers all rely on it.
QString twoDigits(int n) { return QString("%1").arg(n, 2, 10, QChar('0')); }

} // namespace

QString weekdayCaps(int n) { return rt::WeekdayName(n).toUpper(); }
QString monthCaps(int n) { return rt::MonthName(n).toUpper(); }
QString weekdayPicture(int n) { return "/week/w" + twoDigits(n) + ".jpg"; }
QString monthPicture(int n) { return "/week/m" + twoDigits(n) + ".jpg"; }

// Any month outside 1 to 12 gives 0, which is no card number, so the table is never read out of
// range.
int dayCardOfMonth(int month) {
    static constexpr std::array<int, 12> cards = {2, 1, 2, 3, 2, 3, 2, 2, 3, 2, 3, 2};
    return month >= 1 && month <= 12 ? cards[std::size_t(month - 1)] : 0;
}

QString dayCardPicture(int card) { return QString("/week/d%1.jpg").arg(card); }

// k sets both the month and the year, so it must be a month number. Sheet 2 is February 2012: 29
// days, and as 1 February was a Wednesday, firstcell is 4.
MonthSheet monthSheet(int k) {
    MonthSheet s;
    s.first = QDate(2010 + k, k, 1);
    s.monthdays = s.first.daysInMonth();
    s.firstcell = rt::Weekday(s.first); // Sunday is 1, and so is its column
    return s;
}

QString sheetTitle(const MonthSheet& s) {
    return monthCaps(s.first.month()) + " - " + QString::number(s.first.year());
}

// Shifts the cell so that firstcell becomes day 1. For February 2012 with firstcell 4, cell 4 is
// day 1 and cell 32 is day 29, while cells 3 and 33 give 0.
int dayInCell(const MonthSheet& s, int cell) {
    const int day = cell - s.firstcell + 1;
    return day >= 1 && day <= s.monthdays ? day : 0;
}

std::optional<QDate> typedDate(const QString& day, const QString& month, const QString& year) {
    static const QRegularExpression fourDigits("^\\d{4}$");
    const QString y = year.trimmed();
    // The pattern is tested before toInt, so a short year such as "12" is refused instead of being
    // read as the year 12.
    if (!fourDigits.match(y).hasMatch()) return std::nullopt;
    const auto d = rt::CLng(day), m = rt::CLng(month);
    // Both optionals are checked before they are read, and isValid then refuses days the month
    // does not have, such as 30 February.
    if (!d || !m || !QDate::isValid(y.toInt(), *m, *d)) return std::nullopt;
    return QDate(y.toInt(), *m, *d);
}

QString padDateBox(const QString& text) {
    const auto n = rt::CDbl(text);
    return n && *n > 9 ? text : "0" + text;
}

QString clockSuffix(ClockMode m) {
    switch (m) {
    case ClockMode::Hour: return "";
    case ClockMode::QuarterPast: return "15";
    case ClockMode::HalfPast: return "30";
    case ClockMode::QuarterTo: return "45";
    case ClockMode::Tricky: return "tr";
    }
    return "";
}

ClockMode clockModeOfSuffix(const QString& suffix) {
    // Hour is left out of the search because it is the fallback: its own empty suffix and any
    // unknown suffix both end there.
    for (ClockMode m : {ClockMode::QuarterPast, ClockMode::HalfPast, ClockMode::QuarterTo, ClockMode::Tricky})
        if (clockSuffix(m) == suffix) return m;
    return ClockMode::Hour;
}

int clockMinutes(ClockMode m, int hour) {
    // Indexed by hour - 1: hour 2 has 14 minutes, which gettricky writes as "2 : 14". The clock
    // and time pictures with the suffix "tr" must show these same minutes.
    static constexpr std::array<int, 12> tricky = {10, 14, 5, 25, 50, 20, 40, 55, 40, 10, 25, 50};
    switch (m) {
    case ClockMode::Hour: return 0;
    case ClockMode::QuarterPast: return 15;
    case ClockMode::HalfPast: return 30;
    case ClockMode::QuarterTo: return 45;
    case ClockMode::Tricky: return hour >= 1 && hour <= 12 ? tricky[std::size_t(hour - 1)] : 0;
    }
    return 0;
}

QString gettricky(int hour) {
    if (hour < 1 || hour > 12) return {};
    return QString::number(hour) + " : " + twoDigits(clockMinutes(ClockMode::Tricky, hour));
}

QString clockAnswer(ClockMode m, int hour) {
    if (m == ClockMode::Tricky) return gettricky(hour);
    return QString::number(hour) + " : " + twoDigits(clockMinutes(m, hour));
}

QString clockPicture(int hour, const QString& suffix) { return "/clock/clock" + twoDigits(hour) + suffix + ".jpg"; }
QString timeCardPicture(int hour, const QString& suffix) { return "/time/time" + twoDigits(hour) + suffix + ".jpg"; }

QString clockSheetTitle(ClockMode m) {
    static const char* const names[] = {"HOUR", "QUARTER PAST", "HALF PAST", "QUARTER TO", "TRICKY"};
    // ClockMode counts from 1, hence the - 1; the names must stay in the order of the enum.
    return QString("CLOCK TIMES EXERCISE - ") + names[int(m) - 1];
}

QString valueText(Unit u, const QDateTime& start, int count) {
    const QDate today = start.date();
    switch (u) {
    case Unit::Weekday: return rt::WeekdayName(rt::Weekday(today.addDays(count)), true).toUpper();
    // addMonths moves to the last day of a shorter month instead of running over, so 31 January
    // plus 1 is still FEB and not MAR.
    case Unit::Month: return rt::MonthName(today.addMonths(count).month(), true).toUpper();
    case Unit::Year: return QString::number(today.year() + count);
    case Unit::Time: {
        // Only the minute of the question counts, as its text shows it.
        const QTime t(start.time().hour(), start.time().minute());
        // QTime wraps at midnight and carries no date: 23:30 plus 2 hours is 01:30 AM, and 00:30
        // minus 1 hour is 11:30 PM.
        return rt::FormatDate(t.addSecs(qint64(count) * 3600), "hh:mm AM/PM");
    }
    case Unit::Date: return rt::FormatDate(today.addDays(count), "dd/mm/yyyy");
    }
    return {};
}

QString startText(Unit u, const QDateTime& start) {
    switch (u) {
    case Unit::Weekday: return rt::WeekdayName(rt::Weekday(start.date()));
    case Unit::Month: return rt::MonthName(start.date().month());
    default: return valueText(u, start, 0);
    }
}

// Brings a typed text into the exact form of valueText. What cannot be read is returned as t, not
// as an error, so the comparison in answerRight simply fails for it.
QString readAnswer(Unit u, const QString& typed) {
    const QString t = typed.trimmed().toUpper();
    switch (u) {
    // A name written in full stands for its three letters.
    case Unit::Weekday:
        // Only the complete name is shortened: THURSDAY becomes THU, but THURS stays as it is and
        // will not match.
        for (int n = 1; n <= 7; ++n)
            if (t == weekdayCaps(n)) return rt::WeekdayName(n, true).toUpper();
        return t;
    case Unit::Month:
        for (int n = 1; n <= 12; ++n)
            if (t == monthCaps(n)) return rt::MonthName(n, true).toUpper();
        return t;
    case Unit::Time: {
        // The text is already in capitals, so the pattern needs only AM and PM. The blanks are
        // optional: "1:30AM" becomes "01:30 AM".
        static const QRegularExpression time(R"(^(\d{1,2})\s*:\s*(\d{2})\s*(AM|PM)$)");
        const auto m = time.match(t);
        if (!m.hasMatch()) return t;
        const int hour = m.captured(1).toInt(), minutes = m.captured(2).toInt();
        // A time that is not on a twelve-hour clock, such as 13:30 PM, goes back as typed.
        if (hour < 1 || hour > 12 || minutes > 59) return t;
        return twoDigits(hour) + ":" + twoDigits(minutes) + " " + m.captured(3);
    }
    case Unit::Date: {
        // Only the form is put right here, not the calendar: 31/2/2027 becomes 31/02/2027, which
        // can never equal a value made from a real date.
        static const QRegularExpression date(R"(^(\d{1,2})\s*/\s*(\d{1,2})\s*/\s*(\d{4})$)");
        const auto m = date.match(t);
        if (!m.hasMatch()) return t;
        return twoDigits(m.captured(1).toInt()) + "/" + twoDigits(m.captured(2).toInt()) + "/" + m.captured(3);
    }
    default: return t;
    }
}

bool answerRight(Unit u, const QString& typed, const QDateTime& start, int signedCount) {
    // Years are compared as numbers, so their text form does not matter; the other units are
    // compared as texts. The sum is made in 64 bits so that a large count cannot overflow it.
    if (u != Unit::Year) return readAnswer(u, typed) == valueText(u, start, signedCount);
    const auto n = rt::CLng(typed);
    return n && qint64(*n) == qint64(start.date().year()) + signedCount;
}

bool lengthChecked(Unit u, int length) {
    switch (u) {
    case Unit::Weekday:
    case Unit::Month: return length <= 3;
    // A year is checked from the fourth character on, so one that is still being typed is not
    // marked. A weekday or month counts by its short form, which is why a full name passes the
    // limit of 3.
    case Unit::Year: return length >= 4;
    case Unit::Time: return true;
    case Unit::Date: return length <= 10;
    }
    return true;
}

// Tests the three typed numbers against each other, not against the question on the screen: 2013,
// 6 and 2019 are right for after. One box that holds no number makes the whole equation wrong.
bool equationRight(bool after, const QString& year, const QString& years, const QString& result) {
    const auto y = rt::CLng(year), n = rt::CLng(years), r = rt::CLng(result);
    if (!y || !n || !r) return false;
    return qint64(*r) == (after ? qint64(*y) + *n : qint64(*y) - *n);
}

} // namespace sb::calendar
