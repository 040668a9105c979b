// The weekday and month sheet, the clock sheets and the calculation sheets,
// read from their laid-out pages.
#include "facilities/calendar/calcscreen.h"
#include "facilities/calendar/calendarsheets.h"
#include "platform/preview.h"
#include "platform/random.h"
#include "platform/runtime.h"
#include "shell/modulestate.h"
#include "tests/support/harness.h"

#include <QLocale>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <set>

using namespace sb;
using namespace sb::calendar;

namespace {

// Fixture for sheets that are read back from their laid-out pages. Seed and clock are fixed before
// each test, so shuffles repeat and questions built on today's date have known wording. print()
// works a screen's buttons and hands back the newest report; text() and picture() then look up
// controls on it by name.
class CalendarSheets : public sbt::ScreenTest {
protected:
    void SetUp() override {
        sbt::ScreenTest::SetUp();
        Random::seed(44);
        // A Tuesday.
        rt::setClockForTests(QDateTime(QDate(2026, 12, 29), QTime(10, 15)));
    }
    // Previews are closed before the base class takes its part down, and an empty date-time
    // replaces the fixed one so that the December date does not carry over into later tests.
    void TearDown() override {
        closeAllPreviews();
        rt::setClockForTests({});
        sbt::ScreenTest::TearDown();
    }
    // Three cases stay apart: no such control, a control that is hidden, and a visible one with
    // its text. An empty result therefore means a visible control without text. Only the first
    // item of that name is read.
    static QString text(Report* r, const QString& control) {
        const QList<PageItem> items = r->items(control);
        return items.isEmpty() ? QString("(missing)") : items.first().visible ? items.first().text : QString("(hidden)");
    }
    // Unlike text(), this ignores visibility, and a missing control gives an empty string.
    static QString picture(Report* r, const QString& control) {
        const QList<PageItem> items = r->items(control);
        return items.isEmpty() ? QString() : items.first().picture;
    }
    // lblprint has to be clicked before the button that picks exercise or solution. A failed click
    // is only an EXPECT, since ASSERT cannot be used in a function that returns a value; the
    // caller then gets whatever report was logged last.
    Report* print(Screen* s, const char* button) {
        sbt::click(s->ctl("lblprint"));
        EXPECT_TRUE(sbt::click(s->ctl(button))) << button;
        return PreviewLog::lastReport();
    }
};

// The list keeps the places of the sheet: prefix "w" and place 3 end up at index 2. A missing
// control leaves an empty string, so the length is n in each case and lists can be compared place
// by place.
QStringList givenNames(Report* r, const char* prefix, int n) {
    QStringList out;
    for (int k = 1; k <= n; ++k) {
        const QList<PageItem> items = r->items(QString("%1%2").arg(prefix).arg(k));
        out << (items.isEmpty() ? QString() : items.first().text);
    }
    return out;
}

} // namespace

TEST_F(CalendarSheets, WeekdayAndMonthSheetGivesShuffledNamesAndTheSolutionTheOrder) {
    // Both screens must print the same sheet, so the whole run is repeated for each.
    for (const char* screen : {"weekdayform", "weekform"}) {
        SCOPED_TRACE(screen);
        Screen* s = sbt::open(screen);
        Report* ex = print(s, "lblexercise");
        ASSERT_NE(ex, nullptr);
        EXPECT_EQ(ex->name(), "DataReport44");
        EXPECT_EQ(text(ex, "label6"), "ARRANGE WEEKDAYS AND MONTHS IN SEQUENCE");
        EXPECT_EQ(text(ex, "Label2"), "ARRANGE WEEKDAYS");
        EXPECT_EQ(text(ex, "lw1"), "(hidden)");
        EXPECT_EQ(text(ex, "label8"), "Name :");
        const QStringList days = givenNames(ex, "w", 7), months = givenNames(ex, "m", 12);
        // Sorting works on a copy, because the unsorted order in days is compared with the SAME
        // sheet and the solution below.
        QStringList sorted = days;
        sorted.sort();
        EXPECT_EQ(sorted, QStringList({"Friday", "Monday", "Saturday", "Sunday", "Thursday", "Tuesday", "Wednesday"}));
        EXPECT_TRUE(months.contains("September"));
        EXPECT_EQ(M().optflag[10] >= 1 && M().optflag[10] <= 12, true); // month numbers, not flags

        // SAME repeats both orders; the solution answers the last NEW sheet.
        sbt::click(s->ctl("lblprint"));
        // With SAME chosen, the next exercise must repeat the order place by place, not just the
        // set of names.
        sbt::click(s->ctl("optsame"));
        Report* same = print(s, "lblexercise");
        EXPECT_EQ(givenNames(same, "w", 7), days);
        EXPECT_EQ(givenNames(same, "m", 12), months);
        Report* sol = print(s, "lblsolution");
        EXPECT_EQ(givenNames(sol, "w", 7), days);
        EXPECT_EQ(text(sol, "label6"), "ARRANGE WEEKDAYS AND MONTHS IN SEQUENCE");
        EXPECT_EQ(text(sol, "Label2"), "WEEKDAYS IN ORDER");
        EXPECT_EQ(text(sol, "Label1"), "MONTHS AND DAYS IN ORDER");
        EXPECT_EQ(text(sol, "lw1"), "SUNDAY");
        EXPECT_EQ(text(sol, "lw4"), "WEDNESDAY");
        EXPECT_EQ(text(sol, "lm12"), "DECEMBER");
        // February alone carries two lengths, for a common and a leap year.
        EXPECT_EQ(text(sol, "ld2"), "28 / 29");
        EXPECT_EQ(text(sol, "ld12"), "31");
        EXPECT_EQ(text(sol, "lsolution"), "SOLUTION");
        EXPECT_EQ(text(sol, "label8"), "(hidden)");
        EXPECT_EQ(text(sol, "label25"), "(hidden)");
        // A fresh exercise after the solution is as designed again.
        sbt::click(s->ctl("lblprint"));
        sbt::click(s->ctl("optnew"));
        Report* fresh = print(s, "lblexercise");
        EXPECT_EQ(text(fresh, "Label2"), "ARRANGE WEEKDAYS");
        EXPECT_EQ(text(fresh, "lsolution"), "(hidden)");
        // Previews go first, then the screen, and pending work is settled before the next screen
        // opens. The report pointers are not used after this.
        closeAllPreviews();
        s->unload();
        sbt::settle();
    }
}

TEST_F(CalendarSheets, ClockSolutionWritesEachHourInTheModeOfTheSheet) {
    std::array<int, 12> hours{};
    // Place k holds hour 13 - k, so no place has its own number as its hour, and code that mixed
    // up the two would fail.
    for (int k = 0; k < 12; ++k) hours[std::size_t(k)] = 12 - k; // 12 first, 2 in place 11
    Report tricky = clockSheet(ClockMode::Tricky, hours, true, "");
    EXPECT_EQ(tricky.name(), "DataReport33");
    EXPECT_EQ(text(&tricky, "label6"), "CLOCK TIMES EXERCISE - TRICKY");
    // Place 11 holds hour 2. In the tricky mode the minutes differ from face to face: 14 here and
    // 50 at twelve, where the hour mode below writes 00.
    EXPECT_EQ(text(&tricky, "lc11"), "2 : 14");
    EXPECT_EQ(text(&tricky, "lc1"), "12 : 50");
    EXPECT_EQ(picture(&tricky, "Image11"), "/clock/clock02tr.jpg");
    EXPECT_EQ(text(&tricky, "lsolution"), "SOLUTION");
    EXPECT_EQ(text(&tricky, "label28"), "(hidden)");
    EXPECT_EQ(text(&tricky, "Label1"), "(hidden)"); // the written time brings its own colon
    Report hour = clockSheet(ClockMode::Hour, hours, true, "");
    EXPECT_EQ(text(&hour, "lc1"), "12 : 00");
    EXPECT_EQ(picture(&hour, "Image1"), "/clock/clock12.jpg");
    Report exercise = clockSheet(ClockMode::QuarterTo, hours, false, "");
    EXPECT_EQ(text(&exercise, "label6"), "CLOCK TIMES EXERCISE - QUARTER TO");
    // Read directly rather than through text(), which would answer "(hidden)" for an invisible
    // control; here only the empty time matters.
    EXPECT_TRUE(exercise.items("lc1").first().text.isEmpty());
    EXPECT_EQ(text(&exercise, "lsolution"), "(hidden)");
    EXPECT_EQ(text(&exercise, "label28"), "Name :");
    EXPECT_EQ(text(&exercise, "Label16"), ":");
}

TEST_F(CalendarSheets, ClockSolutionAnswersTheLastExerciseNotTheScreen) {
    Screen* s = sbt::open("clocktimeform");
    sbt::click(s->ctl("optqhour"));
    Report* ex = print(s, "lblexercise");
    ASSERT_NE(ex, nullptr);
    QStringList faces;
    for (int k = 1; k <= 12; ++k) faces << picture(ex, QString("Image%1").arg(k));
    EXPECT_TRUE(faces.first().endsWith("15.jpg"));
    // The screen draws new faces after the exercise was printed. SAME and the solution must still
    // follow the printed faces saved above, not those now on the screen.
    sbt::click(s->ctl("lblrefresh"));
    sbt::click(s->ctl("lblprint"));
    sbt::click(s->ctl("optsame"));
    Report* same = print(s, "lblexercise");
    for (int k = 1; k <= 12; ++k) EXPECT_EQ(picture(same, QString("Image%1").arg(k)), faces[k - 1]);
    Report* sol = print(s, "lblsolution");
    for (int k = 1; k <= 12; ++k) {
        // "/clock/clock" is 12 characters long, so the two digits after it are the hour:
        // "/clock/clock0715.jpg" gives 7, and the solution must read "7 : 15".
        const int hour = faces[k - 1].mid(12, 2).toInt();
        EXPECT_EQ(text(sol, QString("lc%1").arg(k)), QString("%1 : 15").arg(hour));
    }
    EXPECT_EQ(text(sol, "label6"), "CLOCK TIMES EXERCISE - QUARTER PAST");
}

TEST_F(CalendarSheets, CalculationSheetsAskThreeNewQuestionsInCapitals) {
    struct Case {
        const char* screen;
        const char* layout;
        const char* title;
        const char* opening;
    };
    // The openings follow from the clock set in SetUp: Tuesday, 29 December 2026, 10:15. The
    // weekday screen stands first and last, so it is also opened again after the others have run.
    const Case cases[] = {
        {"cwpractiseform", "DataReport18", "CALCULATE WEEKDAYS EXERCISE", "TODAY IS TUESDAY. FIND THE DAY "},
        {"cmpractiseform", "DataReport18", "CALCULATE MONTHS EXERCISE", "THE CURRENT MONTH IS DECEMBER. FIND THE MONTH "},
        {"cypractiseform", "DataReport18", "CALCULATE YEARS EXERCISE", "THE CURRENT YEAR IS 2026. FIND THE YEAR "},
        {"ctpractiseform", "DataReport76", "CALCULATE TIME EXERCISE", "THE CURRENT TIME IS 10:15 AM. FIND THE TIME "},
        {"cdpractiseform", "DataReport81", "CALCULATE DATES EXERCISE", "TODAY IS 29/12/2026. FIND THE DATE "},
        {"cwpractiseform", "DataReport18", "CALCULATE WEEKDAYS EXERCISE", "TODAY IS TUESDAY. FIND THE DAY "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        auto* s = dynamic_cast<CalcScreen*>(sbt::open(c.screen));
        ASSERT_NE(s, nullptr);
        // Kept to show that printing draws its own questions and leaves the one on the screen as
        // it was.
        const QString question = s->ctl("lblque1").caption();
        // On these screens lblprint prints at once, without a choice of exercise or solution, so
        // print() is not used.
        ASSERT_TRUE(sbt::click(s->ctl("lblprint")));
        EXPECT_FALSE(s->has("picpoption") && s->ctl("picpoption").visible());
        Report* r = PreviewLog::lastReport();
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->name(), c.layout);
        EXPECT_EQ(text(r, "label6"), c.title);
        for (int k = 1; k <= 3; ++k) {
            const QString q = text(r, QString("Text%1").arg(k));
            // The first two questions go forward and the third goes back.
            EXPECT_TRUE(q.startsWith(QString(c.opening) + (k == 3 ? "BEFORE " : "AFTER "))) << q.toStdString();
            EXPECT_EQ(q, q.toUpper());
        }
        EXPECT_EQ(s->ctl("lblque1").caption(), question);
        closeAllPreviews();
        s->unload();
        sbt::settle();
    }
    const CalcScreen& w = *dynamic_cast<CalcScreen*>(sbt::open("cwpractiseform"));
    // The third argument is the direction, 1 for after and 2 for before; the fourth is the count,
    // and a count of 1 takes the singular unit.
    EXPECT_EQ(w.questionText(w.design().sheet, "Tuesday", 1, 7).toUpper(), "TODAY IS TUESDAY. FIND THE DAY AFTER 7 DAYS?");
    EXPECT_EQ(w.questionText(w.design().sheet, "Tuesday", 2, 1).toUpper(), "TODAY IS TUESDAY. FIND THE DAY BEFORE 1 DAY?");
    const CalcScreen& t = *dynamic_cast<CalcScreen*>(sbt::open("ctpractiseform"));
    // The screen's wording is compared in its own mixed case, without toUpper().
    EXPECT_EQ(t.questionText(t.design().screen, "11:30 PM", 1, 1), "The current time is 11:30 PM. Find the time after 1 hour?");
}

// A calculation sheet asks the counts its screen asks: from 1 up to the
// screen's highest, as far as the sheet's number line has circles for.
TEST_F(CalendarSheets, CalculationSheetAndScreenAgreeOnTheirCounts) {
    // Tied to the end of the question, so it takes the count and not a number in the opening: "THE
    // CURRENT YEAR IS 2026. FIND THE YEAR AFTER 3 YEARS?" gives 3.
    static const QRegularExpression count(R"((\d+) [A-Za-z]+\?$)");
    const auto countOf = [](const QString& question) {
        const QRegularExpressionMatch m = count.match(question);
        // A question that does not match gives -1, which sorts first in the set and so fails the
        // check that the lowest count is 1.
        return m.hasMatch() ? m.captured(1).toInt() : -1;
    };
    for (const char* name :
         {"cwpractiseform", "cmpractiseform", "cypractiseform", "ctpractiseform", "cdpractiseform"}) {
        SCOPED_TRACE(name);
        Screen* s = sbt::open(name);
        ASSERT_NE(s, nullptr);
        // Ordered sets, so begin() is the lowest count seen and rbegin() the highest.
        std::set<int> screen, sheet;
        // The range is observed, not read from the design, so it takes enough draws to meet both
        // ends: 120 here, and 40 sheets of three questions below.
        for (int i = 0; i < 120; ++i) {
            ASSERT_TRUE(sbt::click(s->ctl("lblrefresh")));
            screen.insert(countOf(s->ctl("lblque1").caption()));
        }
        int circles = 0;
        for (int i = 0; i < 40; ++i) {
            ASSERT_TRUE(sbt::click(s->ctl("lblprint")));
            Report* r = PreviewLog::lastReport();
            ASSERT_NE(r, nullptr);
            for (int k = 1; k <= 3; ++k)
                sheet.insert(countOf(text(r, QString("Text%1").arg(k))));
            circles = 0;
            // Counts circle1_1, circle1_2 and so on up to the first missing number. This must
            // happen before the previews are closed, as it reads the report.
            while (!r->items(QString("circle1_%1").arg(circles + 1)).isEmpty())
                ++circles;
            closeAllPreviews();
        }
        ASSERT_GT(circles, 1);
        EXPECT_EQ(*screen.begin(), 1);
        EXPECT_EQ(*sheet.begin(), 1);
        // The sheet may go one less than its circles. With 11 circles, a screen reaching 20 means
        // a sheet reaching exactly 10, while a screen reaching 7 means 7.
        EXPECT_EQ(*sheet.rbegin(), std::min(*screen.rbegin(), circles - 1))
            << "highest on the screen " << *screen.rbegin();
        s->unload();
        sbt::settle();
    }
}

// The solution sheet against the real calendar: the week from Sunday, the
// year from January, each month with its real length in a common and a leap
// year; the given names are the real names in some order.
TEST_F(CalendarSheets, WeekdayAndMonthSolutionIsTheRealWeekAndYear) {
    // A fixed locale keeps the expected names independent of the machine's language.
    const QLocale english(QLocale::English);
    Screen* s = sbt::open("weekdayform");
    Report* ex = print(s, "lblexercise");
    ASSERT_NE(ex, nullptr);
    QStringList days, months;
    const QDate sunday(2023, 1, 1);
    ASSERT_EQ(sunday.dayOfWeek(), Qt::Sunday);
    // Qt numbers the days from Monday as 1 to Sunday as 7, so counting on from a known Sunday
    // gives 7, 1, 2 up to 6, the order of the sheet.
    for (int k = 1; k <= 7; ++k) days << english.dayName(sunday.addDays(k - 1).dayOfWeek());
    for (int m = 1; m <= 12; ++m) months << english.monthName(m);
    QStringList given = givenNames(ex, "w", 7), givenMonths = givenNames(ex, "m", 12);
    EXPECT_NE(given, days); // a shuffled order (one in 5040 would be in order)
    // Sorted only after the shuffle check above, which needs the printed order.
    given.sort();
    givenMonths.sort();
    QStringList sortedDays = days, sortedMonths = months;
    sortedDays.sort();
    sortedMonths.sort();
    EXPECT_EQ(given, sortedDays);
    EXPECT_EQ(givenMonths, sortedMonths);

    Report* sol = print(s, "lblsolution");
    for (int k = 1; k <= 7; ++k) EXPECT_EQ(text(sol, QString("lw%1").arg(k)), days[k - 1].toUpper()) << k;
    for (int m = 1; m <= 12; ++m) {
        SCOPED_TRACE(m);
        EXPECT_EQ(text(sol, QString("lm%1").arg(m)), months[m - 1].toUpper());
        // 2023 is a common year and 2024 a leap year. They differ only in February, which must
        // read "28 / 29"; the other months show a single number.
        const int common = QDate(2023, m, 1).daysInMonth(), leap = QDate(2024, m, 1).daysInMonth();
        const QString written = text(sol, QString("ld%1").arg(m));
        if (common == leap)
            EXPECT_EQ(written, QString::number(common));
        else
            EXPECT_EQ(written, QString("%1 / %2").arg(common).arg(leap));
    }
}

// The clock solution writes the time each printed face shows: the hour of
// the face and the minutes of its mode, for every place of the sheet.
TEST_F(CalendarSheets, ClockSolutionReadsEveryFaceOfEveryMode) {
    struct Mode {
        const char* button;
        const char* suffix;
        int minutes;
    };
    // The suffix is what follows the hour in the picture's name; full hours have none, so for them
    // the check below sees only the extension.
    const Mode modes[] = {{"opthour", "", 0}, {"optqhour", "15", 15}, {"opthhour", "30", 30}, {"optqhhour", "45", 45}};
    Screen* s = sbt::open("clocktimeform");
    for (const Mode& m : modes) {
        SCOPED_TRACE(m.button);
        ASSERT_TRUE(sbt::click(s->ctl(m.button)));
        Report* ex = print(s, "lblexercise");
        ASSERT_NE(ex, nullptr);
        Report* sol = print(s, "lblsolution");
        QSet<int> hours;
        for (int k = 1; k <= 12; ++k) {
            const QString face = picture(ex, QString("Image%1").arg(k));
            ASSERT_TRUE(face.endsWith(QString(m.suffix) + ".jpg")) << face.toStdString();
            const int hour = face.mid(QString("/clock/clock").size(), 2).toInt();
            hours << hour;
            EXPECT_EQ(picture(sol, QString("Image%1").arg(k)), face);
            // Twelve becomes hour 0 and is turned back when written: "/clock/clock1245.jpg" gives
            // 0:45 and then "12 : 45". Minutes are padded to two digits, so a full hour ends in
            // "00".
            const QTime shown(hour % 12, m.minutes);
            EXPECT_EQ(text(sol, QString("lc%1").arg(k)),
                      QString("%1 : %2").arg(shown.hour() == 0 ? 12 : shown.hour()).arg(shown.minute(), 2, 10, QChar('0')))
                << k;
        }
        // Twelve different values in twelve places mean that no hour is printed twice.
        EXPECT_EQ(hours.size(), 12);
        closeAllPreviews();
    }
}
