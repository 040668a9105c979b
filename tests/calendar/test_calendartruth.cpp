// The calendar screens checked against the real calendar and the real clock:
// every value, mark and star answer is computed here from QDate and QTime,
// over many seeded draws, and the child's near misses are typed or picked
// through the real controls.
#include "facilities/calendar/calandarform.h"
#include "facilities/calendar/calcscreen.h"
#include "platform/random.h"
#include "platform/runtime.h"
#include "shell/screenservices.h"
#include "tests/calendar/picklist.h"
#include "tests/support/harness.h"

#include <QSet>

#include <algorithm>

using namespace sb;
using namespace sb::calendar;

namespace {

// English names as the calendar spells them, Monday first as QDate counts.
const char* const kDayNames[] = {"MONDAY", "TUESDAY", "WEDNESDAY", "THURSDAY", "FRIDAY", "SATURDAY", "SUNDAY"};
// These are compared whole with the title of the calendar sheet as well, so the spelling has to
// match the screen letter for letter.
const char* const kMonthNames[] = {"JANUARY", "FEBRUARY", "MARCH",     "APRIL",   "MAY",      "JUNE",
                                   "JULY",    "AUGUST",   "SEPTEMBER", "OCTOBER", "NOVEMBER", "DECEMBER"};

// QDate counts Monday as 1 and Sunday as 7, so one less is the place in the table. The date must
// be valid: an invalid one has weekday 0 and would index before the array.
QString dayName(const QDate& d) { return kDayNames[d.dayOfWeek() - 1]; }
// Takes 1 to 12, unchecked, so callers wrap the month before they pass it.
QString monthName(int m) { return kMonthNames[m - 1]; }
QString titleCase(const QString& caps) { return caps.left(1) + caps.mid(1).toLower(); }
// Pads to at least two digits: 5 becomes "05", 12 stays "12".
QString two(int n) { return QString::asprintf("%02d", n); }

// The true value of a count of units from the moment a question was made.
struct Truth {
    Unit unit;
    // The very moment handed to the test clock, seconds included; time() drops them.
    QDateTime start;
    // The count is signed: -3 is three days before the start. The hour of the start plays no part.
    QDate date(int count) const { return start.date().addDays(count); }
    // Hours wrap at midnight and seconds are cut off first, because the screen's times show
    // minutes only. From 23:40:15 a count of 2 gives 01:40.
    QTime time(int count) const {
        const QTime minute(start.time().hour(), start.time().minute());
        return minute.addSecs(count * 3600);
    }
    static QString clock(const QTime& t) {
        // Both midnight and noon leave remainder 0 and are written 12, so 00:05 reads "12:05 AM"
        // and 13:05 reads "01:05 PM".
        const int h = t.hour() % 12 == 0 ? 12 : t.hour() % 12;
        return two(h) + ":" + two(t.minute()) + (t.hour() < 12 ? " AM" : " PM");
    }
    // Day before month, both padded, the year as it is: 5 March 2024 gives "05/03/2024".
    static QString day(const QDate& d) { return two(d.day()) + "/" + two(d.month()) + "/" + QString::number(d.year()); }
    // A weekday or month written in full, in capitals.
    QString fullName(int count) const {
        if (unit == Unit::Weekday) return dayName(date(count));
        // The remainder of a negative count is negative in C++, so 12 is added before the second
        // remainder. From January a count of -1 gives (0 - 1 + 12) % 12 + 1 = 12, December.
        return monthName((start.date().month() - 1 + count % 12 + 12) % 12 + 1);
    }
    // The text a stop shows and the answer box receives. Weekdays and months are cut to three
    // capitals, as in "WED" or "SEP", while the other units are written whole.
    QString value(int count) const {
        switch (unit) {
        case Unit::Weekday:
        case Unit::Month: return fullName(count).left(3);
        case Unit::Year: return QString::number(start.date().year() + count);
        case Unit::Time: return clock(time(count));
        case Unit::Date: return day(date(count));
        }
        // Reached only by a unit that no case names.
        return {};
    }
    // The start as the question writes it.
    QString startText() const {
        // Weekdays and months stand in the question as full words, such as "Wednesday", so
        // value(0) with its three capitals would not do for them. The other units read the same in
        // both places.
        switch (unit) {
        case Unit::Weekday: return titleCase(dayName(start.date()));
        case Unit::Month: return titleCase(monthName(start.date().month()));
        default: return value(0);
        }
    }
    // What children write for the right answer, and what they write when
    // they are one off or mix up the parts.
    QStringList rightForms(int count) const {
        // The test types each of these and expects the right mark. They differ in capitals,
        // padding, stray blanks and short or full names, but not in the value meant.
        const QString v = value(count);
        switch (unit) {
        case Unit::Weekday:
        case Unit::Month: {
            const QString full = fullName(count);
            // Short and full names in three kinds of capitals, with a blank behind or in front.
            // For MAY the short and the full name are the same, so some entries simply repeat.
            return {v, v.toLower(), titleCase(v) + " ", full, full.toLower(), titleCase(full), " " + titleCase(full)};
        }
        case Unit::Year: return {v, " " + v};
        case Unit::Time: {
            const QTime t = time(count);
            const int h = t.hour() % 12 == 0 ? 12 : t.hour() % 12;
            const QString half = t.hour() < 12 ? "am" : "pm";
            // For 09:05 the forms are "09:05 AM", "9:05 am", "09 : 05 AM" and "9:05AM".
            return {v, QString("%1:%2 %3").arg(h).arg(two(t.minute()), half),
                    QString("%1 : %2 %3").arg(two(h), two(t.minute()), half.toUpper()),
                    QString("%1:%2%3").arg(h).arg(two(t.minute()), half.toUpper())};
        }
        case Unit::Date: {
            const QDate d = date(count);
            // For 5 March 2024 the forms are "05/03/2024", "5/3/2024" and "05 / 03 / 2024".
            return {v, QString("%1/%2/%3").arg(d.day()).arg(d.month()).arg(d.year()),
                    QString("%1 / %2 / %3").arg(two(d.day()), two(d.month())).arg(d.year())};
        }
        }
        return {};
    }
    QStringList wrongForms(int count) const {
        // One unit to either side of the answer, written just as the screen would write it, so
        // only the value can make it wrong.
        QStringList w = {value(count + 1), value(count - 1)};
        if (unit == Unit::Weekday || unit == Unit::Month)
            w << titleCase(fullName(count + 1)) << fullName(count - 1).toLower();
        if (unit == Unit::Time) {
            const QTime t = time(count);
            // Twelve hours on keeps the digits and flips AM and PM, and the second is one minute
            // late. For 09:05 AM they are "09:05 PM" and "09:06 AM".
            w << clock(t.addSecs(12 * 3600)) << clock(t.addSecs(60));
        }
        if (unit == Unit::Date) {
            const QDate d = date(count);
            // Day and month swapped. A day above 12 cannot be a month, and equal parts would give
            // the right date back, so both are left out. 5 March becomes 3 May, while 25 March
            // adds nothing.
            if (d.day() != d.month() && d.day() <= 12) w << day(QDate(d.year(), d.day(), d.month()));
        }
        return w;
    }
};

// Any name not listed counts as a date screen; of the five screens tested that is cdpractiseform.
Unit unitOf(const QString& screen) {
    if (screen == "cwpractiseform") return Unit::Weekday;
    if (screen == "cmpractiseform") return Unit::Month;
    if (screen == "cypractiseform") return Unit::Year;
    if (screen == "ctpractiseform") return Unit::Time;
    return Unit::Date;
}

// The tests here may pin the clock to a moment of their own. TearDown replaces that moment with an
// empty one before the base fixture cleans up, so it is not carried into the next test.
class CalendarTruth : public sbt::ScreenTest {
protected:
    void TearDown() override {
        rt::setClockForTests({});
        sbt::ScreenTest::TearDown();
    }
};

using sbt::retype;

} // namespace

TEST_F(CalendarTruth, CalculationScreensAgreeWithTheRealCalendarAndClock) {
    const QString right = markPicture(Mark::Right, true), wrong = markPicture(Mark::Wrong, true);
    for (const char* name : {"cwpractiseform", "cmpractiseform", "cypractiseform", "ctpractiseform", "cdpractiseform"}) {
        SCOPED_TRACE(name);
        // Seeded anew for each screen, so its draws do not depend on how many numbers the screens
        // before it used up.
        Random::seed(2024);
        // The direction, the step count and the design belong to CalcScreen, hence the cast. It
        // gives null for a screen of another class, and the assertion then ends the whole test,
        // later screens included.
        auto* s = dynamic_cast<CalcScreen*>(sbt::open(name));
        ASSERT_NE(s, nullptr);
        const int stops = s->design().stops;
        // Draws 0 and 6 are 31 December of 2000 and 2006, and draws 1 and 7 are both 29 February
        // 2024. The other eight fall on random days.
        for (int draw = 0; draw < 12; ++draw) {
            // Any moment of 1999 to 2041, leap days and year ends included.
            const QDate day = draw % 6 == 0   ? QDate(2000 + draw, 12, 31)
                              : draw % 6 == 1 ? QDate(2024, 2, 28 + draw % 2)
                                              : QDate(1999, 1, 1).addDays(Random::below(15340));
            const QDateTime moment(day, QTime(Random::below(24), Random::below(60), Random::below(60)));
            // The clock must be set before the refresh click, because the question is made from
            // the time of that click. The other way round, Truth would describe a moment the
            // screen never used.
            rt::setClockForTests(moment);
            ASSERT_TRUE(sbt::click(s->ctl("lblrefresh")));
            const Truth truth{unitOf(name), moment};
            // stepsgiven() is used as a plain size and the direction supplies the sign, so three
            // steps back become -1 * 3 = -3.
            const int after = s->quedirection() == 1 ? 1 : -1, steps = s->stepsgiven();
            SCOPED_TRACE(QString("%1, %2 x %3").arg(moment.toString(Qt::ISODate)).arg(after).arg(steps).toStdString());
            const QString question = s->ctl("lblque1").caption();
            EXPECT_TRUE(question.contains(truth.startText())) << question.toStdString();
            // The blanks around the number keep 2 from being found inside 12 or inside the year.
            EXPECT_TRUE(question.contains(QString(" %1 ").arg(steps)));
            // The row runs from early to late. Counting forward starts at its first stop and
            // counting back at its last, and that stop shows the start itself.
            const int home = after == 1 ? 0 : stops - 1;
            EXPECT_EQ(s->ctl(s->design().valueArray, home).caption(), truth.value(0));

            const int answer = after * steps;
            for (const QString& typed : truth.rightForms(answer)) {
                retype(s->ctl("tans1"), typed);
                // The box must keep the text as typed, blanks included; otherwise the mark would
                // belong to some other spelling.
                EXPECT_EQ(s->ctl("tans1").text(), typed);
                EXPECT_EQ(s->ctl("ians1").picture(), right) << typed.toStdString();
            }
            for (const QString& typed : truth.wrongForms(answer)) {
                retype(s->ctl("tans1"), typed);
                EXPECT_EQ(s->ctl("ians1").picture(), wrong) << typed.toStdString();
            }
            // A stop shows its true value and is marked by it.
            const int stop = Random::below(stops), count = after == 1 ? stop : stops - 1 - stop;
            // count is the distance from the home stop. In a row of 8 counted backward, stop 5 is
            // 8 - 1 - 5 = 2 units away and shows value(-2).
            ASSERT_TRUE(sbt::click(s->ctl("lclick", stop)));
            const QString value = truth.value(after * count);
            EXPECT_EQ(s->ctl(s->design().valueArray, stop).caption(), value);
            EXPECT_EQ(s->ctl("tans1").text(), value);
            // Texts are compared, not stop numbers, since units that go round repeat: two weekdays
            // seven days apart read alike and are both right.
            EXPECT_EQ(s->ctl("ians1").picture(), value == truth.value(answer) ? right : wrong) << stop;
            // The star walks to the true answer.
            ASSERT_TRUE(sbt::click(s->ctl("lauto")));
            // The box still holds the value of the stop clicked just before, so the star has to
            // replace it.
            EXPECT_EQ(s->ctl("tans1").text(), truth.value(answer));
            // Checks the stops from the one next to home up to the answer. The bound k < stops
            // keeps the index inside the row.
            for (int k = 1; k <= steps && k < stops; ++k)
                EXPECT_EQ(s->ctl(s->design().valueArray, after == 1 ? k : stops - 1 - k).caption(),
                          truth.value(after * k))
                    << k;
        }
        // The screen is closed before the loop opens the next one.
        s->unload();
        sbt::settle();
    }
}

namespace {

// highlighted stays an invalid date when no cell carries the highlight, and firstCell stays 0 when
// no cell shows a 1. Callers check the date before they use it.
struct SheetTruth {
    QDate highlighted;
    int firstCell = 0;
};

// What the screen shows, read as a child reads it: the title and the
// highlighted cell.
SheetTruth readSheet(Screen* s) {
    SheetTruth t;
    // "APRIL - 2014" splits into name and year. value() returns an empty string for a part that is
    // not there, so a title of another shape does not read past the list.
    const QStringList title = s->ctl("lblmyear").caption().split(" - ");
    // A name not in the table gives 13, which no QDate accepts. The highlighted date then comes
    // out invalid and the caller's check stops the test.
    const int month = int(std::find(std::begin(kMonthNames), std::end(kMonthNames), title.value(0)) -
                          std::begin(kMonthNames)) + 1;
    const int year = title.value(1).toInt();
    // Cells count from 1 to 42, six weeks of seven columns.
    for (int i = 1; i <= 42; ++i) {
        if (s->ctl("lnum", i).caption() == "1" && !t.firstCell) t.firstCell = i;
        // The sheet test expects ib to be visible over blank cells too, so being visible is not
        // enough and the picture has to tell the highlighted day.
        if (s->ctl("ib", i).visible() && s->ctl("ib", i).picture() == "/week/selday.jpg")
            t.highlighted = QDate(year, month, s->ctl("lnum", i).caption().toInt());
    }
    return t;
}

} // namespace

TEST_F(CalendarTruth, EverySheetIsTheRealMonthAndEveryDayIsHighlightedSometime) {
    // The totals at the end of the test hold for this seed and 150 refreshes; changing either can
    // change them.
    Random::seed(8104);
    Screen* s = sbt::open("calandarform");
    QSet<QString> titles;
    QSet<int> days;
    for (int n = 0; n < 150; ++n) {
        ASSERT_TRUE(sbt::click(s->ctl("lblrefresh")));
        const SheetTruth t = readSheet(s);
        ASSERT_TRUE(t.highlighted.isValid()) << s->ctl("lblmyear").caption().toStdString();
        const QDate first(t.highlighted.year(), t.highlighted.month(), 1);
        // Column 1 is Sunday.
        ASSERT_EQ(t.firstCell, first.dayOfWeek() % 7 + 1) << first.toString().toStdString();
        for (int i = 1; i <= 42; ++i) {
            // With the 1 in cell 3, cell 13 is day 11 and cell 32 is day 30. In a month of 30 days
            // cells 1, 2 and 33 to 42 must be blank.
            const int d = i - t.firstCell + 1;
            const QString shown = d >= 1 && d <= first.daysInMonth() ? QString::number(d) : QString();
            ASSERT_EQ(s->ctl("lnum", i).caption(), shown) << i;
            // ib covers the blank cells and the one highlighted day, and must be hidden over the
            // other days.
            ASSERT_EQ(s->ctl("ib", i).visible(), shown.isEmpty() || QDate(first).addDays(d - 1) == t.highlighted);
        }
        titles << s->ctl("lblmyear").caption();
        days << t.highlighted.day();
    }
    // Sets keep one of each, so this counts different month sheets, not refreshes.
    EXPECT_EQ(titles.size(), 10);
    EXPECT_TRUE(titles.contains("FEBRUARY - 2012"));
    EXPECT_EQ(days.size(), 31); // the first, the last and every day between
}

TEST_F(CalendarTruth, CalendarMarksAndStarAgreeWithTheRealCalendar) {
    Random::seed(411);
    Screen* s = sbt::open("calandarform");
    // Clicked before a list or box is used. The sheet test above only reads the grid and does
    // without it.
    ASSERT_TRUE(sbt::click(s->ctl("lblmt")));
    const QString right = markPicture(Mark::Right), wrong = markPicture(Mark::Wrong);
    auto mark = [&](int q) { return s->ctl("iwq", q).picture(); };
    // A failed ASSERT inside a lambda leaves only the lambda, so the draw goes on with the next
    // pick. The text streamed out says which list and item it was.
    auto pick = [&](const char* list, const QString& item, int q, bool shouldBeRight) {
        ASSERT_TRUE(sbt::pickFromList(s->ctl(list), item)) << list << " " << item.toStdString();
        EXPECT_EQ(mark(q), shouldBeRight ? right : wrong) << list << " " << item.toStdString();
    };
    auto typeDate = [&](const QString& d, const QString& m, const QString& y) {
        for (auto [box, text] : {std::pair{"tday", d}, {"tmonth", m}, {"tyear", y}}) {
            ASSERT_TRUE(sbt::click(s->ctl(box))); // the click empties the box
            sbt::type(s->ctl(box), text);
        }
        // Moving the focus to Text1 makes tyear lose it as well. Callers read the mark of question
        // 6 only after this.
        s->ctl("Text1").setFocus(); // leaving the last box
        sbt::settle();
    };
    for (int draw = 0; draw < 8; ++draw) {
        ASSERT_TRUE(sbt::click(s->ctl("lblrefresh")));
        const QDate day = readSheet(s).highlighted;
        ASSERT_TRUE(day.isValid());
        SCOPED_TRACE(day.toString(Qt::ISODate).toStdString());
        // Real date arithmetic, so after 31 December next has another month and year too. That is
        // why its own month and year are typed further down.
        const QDate next = day.addDays(1), yesterday = day.addDays(-1);

        // The child answers in order: the weekday before the date is typed,
        // and again with the next question's boxes holding another day.
        pick("cmbweekday", dayName(day), 5, true);
        pick("cmbweekday", dayName(next), 5, false);
        pick("cmbweekday", dayName(yesterday), 5, false);
        typeDate(QString::number(next.day()), two(next.month()), QString::number(next.year()));
        // The boxes now hold the next day, which is wrong for question 6. The two weekday picks
        // that follow must still be judged by the highlighted day.
        EXPECT_EQ(mark(6), wrong);
        pick("cmbweekday", dayName(next), 5, false);
        pick("cmbweekday", dayName(day), 5, true);

        pick("cmbyear", QString::number(day.year()), 1, true);
        pick("cmbyear", QString::number(day.year() - 1), 1, false);
        pick("cmbmonth", monthName(day.month()), 2, true);
        // The following month, with December going round to January: 12 % 12 + 1 = 1.
        pick("cmbmonth", monthName(day.month() % 12 + 1), 2, false);
        pick("cmbtday", QString::number(day.daysInMonth()), 3, true);
        // A neighbouring month length that some month really has or nearly has: 28 becomes 29, 30
        // becomes 31, and 31 steps down to 30 because 32 is no length at all.
        pick("cmbtday", QString::number(day.daysInMonth() == 31 ? 30 : day.daysInMonth() + 1), 3, false);
        pick("cmbdday", QString::number(day.day()), 4, true);
        // The day before, except that the 1st uses 2, since there is no day 0 to pick.
        pick("cmbdday", QString::number(day.day() == 1 ? 2 : day.day() - 1), 4, false);

        // The date with and without leading zeros.
        typeDate(two(day.day()), QString::number(day.month()), QString::number(day.year()));
        EXPECT_EQ(mark(6), right);
        typeDate(QString::number(day.day()), two(day.month()), QString::number(day.year()));
        EXPECT_EQ(mark(6), right);
        // The year without its century, 2014 as "14", must not pass for the full year.
        typeDate(QString::number(day.day()), QString::number(day.month()), QString::number(day.year() % 100));
        EXPECT_EQ(mark(6), wrong);
        typeDate(QString::number(yesterday.day()), QString::number(yesterday.month()),
                 QString::number(yesterday.year()));
        EXPECT_EQ(mark(6), wrong);

        // The star answers every question with the true values.
        ASSERT_TRUE(sbt::click(s->ctl("lbltip")));
        EXPECT_EQ(s->ctl("cmbyear").text(), QString::number(day.year()));
        EXPECT_EQ(s->ctl("cmbmonth").text(), monthName(day.month()));
        EXPECT_EQ(s->ctl("cmbtday").text(), QString::number(day.daysInMonth()));
        EXPECT_EQ(s->ctl("cmbdday").text(), QString::number(day.day()));
        EXPECT_EQ(s->ctl("cmbweekday").text(), dayName(day));
        // Compared as a date, so it does not matter whether the star writes leading zeros.
        EXPECT_EQ(typedDate(s->ctl("tday").text(), s->ctl("tmonth").text(), s->ctl("tyear").text()), day);
    }
}

// April 2014 with the 11th highlighted, a Friday: the child has typed the
// next question's date, the 10th, a Thursday.
TEST_F(CalendarTruth, TheWeekdayIsTheHighlightedDaysWhateverTheDateBoxesHold) {
    Random::seed(1);
    // lblrefresh_Click with a chosen month and day is called directly below, which needs the real
    // class and not just Screen.
    auto* s = dynamic_cast<calandarform*>(sbt::open("calandarform"));
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(sbt::click(s->ctl("lblmt")));
    s->lblrefresh_Click(4, 11);
    // The weekdays expected below hold only for this sheet, so the test stops here if another
    // month is shown.
    ASSERT_EQ(s->ctl("lblmyear").caption(), "APRIL - 2014");
    ASSERT_EQ(QDate(2014, 4, 11).dayOfWeek(), Qt::Friday);
    struct Case {
        const char *day, *month, *year;
    };
    // Another day of the month, the highlighted day itself, a date that does not exist, and words
    // in place of numbers. None of them may change how the weekday is judged.
    const Case boxes[] = {{"10", "04", "2014"}, {"11", "4", "2014"}, {"31", "4", "2014"}, {"DAY", "MONTH", "YEAR"}};
    for (const Case& b : boxes) {
        SCOPED_TRACE(b.day);
        s->ctl("tday").setText(b.day);
        s->ctl("tmonth").setText(b.month);
        s->ctl("tyear").setText(b.year);
        ASSERT_TRUE(sbt::pickFromList(s->ctl("cmbweekday"), "FRIDAY"));
        // From the second round on the mark still stands at wrong from SATURDAY, so a right mark
        // here shows that the pick was judged afresh.
        EXPECT_EQ(s->ctl("iwq", 5).picture(), markPicture(Mark::Right));
        for (const char* other : {"THURSDAY", "SATURDAY"}) {
            ASSERT_TRUE(sbt::pickFromList(s->ctl("cmbweekday"), other));
            EXPECT_EQ(s->ctl("iwq", 5).picture(), markPicture(Mark::Wrong)) << other;
        }
    }
}
