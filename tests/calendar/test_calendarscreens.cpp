// The calendar and clock screens driven as a child uses them.
#include "facilities/calendar/calcscreen.h"
#include "platform/cues.h"
#include "platform/frame.h"
#include "platform/preview.h"
#include "platform/random.h"
#include "platform/runtime.h"
#include "shell/modulestate.h"
#include "shell/screenservices.h"
#include "tests/calendar/picklist.h"
#include "tests/support/harness.h"

#include <QComboBox>
#include <QLineEdit>
#include <QStyle>
#include <QTest>

using namespace sb;
using namespace sb::calendar;

namespace {

class CalendarScreens : public sbt::ScreenTest {
protected:
    void SetUp() override {
        sbt::ScreenTest::SetUp();
        Random::seed(15);
        rt::setClockForTests(QDateTime(QDate(2026, 12, 31), QTime(23, 30)));
    }
    void TearDown() override {
        rt::setClockForTests({});
        sbt::ScreenTest::TearDown();
    }
    Screen* s = nullptr;
    Ctl c(const char* name, int index = -1) const { return s->ctl(name, index); }
    QString mark(const char* name, int index = -1) const { return s->ctl(name, index).picture(); }
};

const QString kQue = markPicture(Mark::Empty), kTrue = markPicture(Mark::Right), kFalse = markPicture(Mark::Wrong);
const QString kQueI = markPicture(Mark::Empty, true), kTrueI = markPicture(Mark::Right, true),
              kFalseI = markPicture(Mark::Wrong, true);

// The row picture of a weekday or month by its number, after a deal.
int rowOf(Screen* s, const char* array, int count, const QString& picture) {
    for (int k = 1; k <= count; ++k)
        if (s->ctl(array, k).tag().endsWith(picture)) return k;
    return 0;
}

} // namespace

TEST_F(CalendarScreens, WeekdayExamJudgesEachSlotByItself) {
    s = sbt::open("weekdayform");
    EXPECT_FALSE(sbt::click(c("lblrefresh"))); // disabled in REMEMBER mode
    EXPECT_FALSE(c("iwg", 1).visible());
    ASSERT_TRUE(sbt::click(c("lblgexam")));
    EXPECT_EQ(c("shp1").left(), 7230);
    for (int k = 1; k <= 7; ++k) EXPECT_EQ(mark("iwq", k), kQue);
    // Monday first, then Sunday: both slots wrong.
    const int monday = rowOf(s, "iwg", 7, weekdayPicture(2)), sunday = rowOf(s, "iwg", 7, weekdayPicture(1));
    ASSERT_TRUE(sbt::click(c("lwg", monday)));
    ASSERT_TRUE(sbt::click(c("lwg", sunday)));
    EXPECT_EQ(mark("iwq", 1), kFalse);
    EXPECT_EQ(mark("iwq", 2), kFalse);
    EXPECT_EQ(c("iwd", 2).picture(), weekdayPicture(1));
    EXPECT_FALSE(sbt::click(c("lwg", monday))); // picked pictures are gone
    // A fresh exam, picked in the order of the week: seven right marks.
    ASSERT_TRUE(sbt::click(c("lblrefresh")));
    for (int d = 1; d <= 7; ++d) ASSERT_TRUE(sbt::click(c("lwg", rowOf(s, "iwg", 7, weekdayPicture(d)))));
    for (int k = 1; k <= 7; ++k) EXPECT_EQ(mark("iwq", k), kTrue) << k;
    for (int k = 1; k <= 7; ++k) EXPECT_FALSE(sbt::click(c("lwg", k)));
    ASSERT_TRUE(sbt::click(c("lblremember")));
    EXPECT_FALSE(c("iwq", 1).visible());
    EXPECT_EQ(c("iwd", 4).picture(), weekdayPicture(4));
    // Pointing frames one picture; the background clears every frame.
    ASSERT_TRUE(sbt::click(c("lblgexam")));
    sbt::hover(c("lwg", 3));
    EXPECT_TRUE(c("lwg", 3).boxed());
    sbt::hover(c("lwg", 5));
    EXPECT_FALSE(c("lwg", 3).boxed());
    sbt::hoverBackground(s, 7000, 8000);
    EXPECT_FALSE(c("lwg", 5).boxed());
}

TEST_F(CalendarScreens, MonthExamJudgesMonthsAndCardsIndependently) {
    s = sbt::open("weekform");
    EXPECT_EQ(s->windowTitle(), "UNDERSTAND CALENDAR");
    EXPECT_EQ(c("Label16").caption(), "NINTH MONTH");
    EXPECT_EQ(c("Label19").caption(), "TWELFTH MONTH");
    EXPECT_EQ(c("imd", 1).left(), 840);
    ASSERT_TRUE(sbt::click(c("lblrefresh"))); // REMEMBER: only the cue
    EXPECT_FALSE(c("img", 1).visible());
    ASSERT_TRUE(sbt::click(c("lblmt")));
    EXPECT_EQ(c("imd", 1).left(), 600);
    EXPECT_TRUE(c("shp2").visible());
    // March into slot 1, then the 28-or-29 card into card slot 2 (right whatever the months).
    ASSERT_TRUE(sbt::click(c("lmg", rowOf(s, "img", 12, monthPicture(3)))));
    const int card31 = rowOf(s, "idg", 3, dayCardPicture(2)), card28 = rowOf(s, "idg", 3, dayCardPicture(1));
    ASSERT_TRUE(sbt::click(c("ldg", card31)));
    ASSERT_TRUE(sbt::click(c("ldg", card28)));
    EXPECT_EQ(mark("imq", 1), kFalse);
    EXPECT_EQ(mark("idq", 1), kTrue);
    EXPECT_EQ(mark("idq", 2), kTrue);
    // The 31-day card ten more times: right only where the month has 31 days.
    for (int k = 3; k <= 12; ++k) ASSERT_TRUE(sbt::click(c("ldg", card31)));
    for (int k = 3; k <= 12; ++k) EXPECT_EQ(mark("idq", k), dayCardOfMonth(k) == 2 ? kTrue : kFalse) << k;
    // A thirteenth card click changes nothing.
    ASSERT_TRUE(sbt::click(c("ldg", card28)));
    EXPECT_EQ(mark("idq", 12), kTrue);
    // GIVE EXAM again fills from the first slots.
    ASSERT_TRUE(sbt::click(c("lblmt")));
    for (int m = 1; m <= 12; ++m) ASSERT_TRUE(sbt::click(c("lmg", rowOf(s, "img", 12, monthPicture(m)))));
    for (int m = 1; m <= 12; ++m) EXPECT_EQ(mark("imq", m), kTrue) << m;
    EXPECT_EQ(mark("idq", 1), kQue);
}

TEST_F(CalendarScreens, CalendarSheetQuestionsAreMarkedAsTheChildAnswers) {
    s = sbt::open("calandarform");
    EXPECT_EQ(s->windowTitle(), "LEARN CALENDAR");
    ASSERT_TRUE(sbt::click(c("lblmt")));
    for (int n = 0; n < 500 && c("lblmyear").caption() != "FEBRUARY - 2012"; ++n) sbt::click(c("lblrefresh"));
    ASSERT_EQ(c("lblmyear").caption(), "FEBRUARY - 2012");
    EXPECT_EQ(c("lnum", 3).caption(), "");
    EXPECT_EQ(c("lnum", 4).caption(), "1");
    EXPECT_EQ(c("lnum", 32).caption(), "29");
    EXPECT_TRUE(c("ib", 3).visible());
    int sel = 0;
    for (int i = 1; i <= 42; ++i)
        if (c("ib", i).picture() == "/week/selday.jpg" && c("ib", i).visible()) sel = i;
    ASSERT_GE(sel, 4);
    ASSERT_LE(sel, 32);
    const QString day = c("lnum", sel).caption();
    for (int q = 1; q <= 6; ++q) EXPECT_EQ(mark("iwq", q), kQue);
    EXPECT_EQ(c("cmbyear").text(), "SELECT YEAR");
    EXPECT_EQ(c("tday").text(), "DAY");

    auto pick = [&](const char* list, const QString& item) { ASSERT_TRUE(sbt::pickFromList(c(list), item)) << item.toStdString(); };
    pick("cmbtday", "29");
    EXPECT_EQ(mark("iwq", 3), kTrue);
    pick("cmbtday", "28");
    EXPECT_EQ(mark("iwq", 3), kFalse);
    pick("cmbyear", "2012");
    pick("cmbmonth", "FEBRUARY");
    pick("cmbdday", day);
    EXPECT_EQ(mark("iwq", 1), kTrue);
    EXPECT_EQ(mark("iwq", 2), kTrue);
    EXPECT_EQ(mark("iwq", 4), kTrue);
    // The weekday is the highlighted day's, also before the date boxes hold it.
    const QString weekday = weekdayCaps(rt::Weekday(QDate(2012, 2, day.toInt())));
    pick("cmbweekday", weekday);
    EXPECT_EQ(mark("iwq", 5), kTrue);
    c("tday").setFocus();
    sbt::type(c("tday"), day);
    sbt::type(c("tmonth"), "02");
    EXPECT_EQ(mark("iwq", 6), kQue); // the year box still holds its prompt
    c("tyear").setFocus();
    sbt::settle();
    EXPECT_EQ(c("tyear").text(), "");
    sbt::type(c("tyear"), "2012");
    EXPECT_EQ(mark("iwq", 6), kTrue);
    pick("cmbweekday", weekday);
    EXPECT_EQ(mark("iwq", 5), kTrue);
    c("tyear").setText("02012");
    EXPECT_EQ(mark("iwq", 6), kFalse);
    // The star writes every answer, each marked right (the cross of the
    // date gone); what is changed afterwards is marked again.
    ASSERT_TRUE(sbt::click(c("lbltip")));
    EXPECT_EQ(c("tyear").text(), "2012");
    EXPECT_EQ(c("cmbweekday").text(), weekday);
    for (int q = 1; q <= 6; ++q) EXPECT_EQ(mark("iwq", q), kTrue) << q;
    c("tday").setText("99");
    EXPECT_EQ(mark("iwq", 6), kFalse);
    c("tday").setText(day);
    EXPECT_EQ(mark("iwq", 6), kTrue);
    pick("cmbyear", "2011");
    EXPECT_EQ(mark("iwq", 1), kFalse);
    // Learn mode hides the marks and fills every answer.
    ASSERT_TRUE(sbt::click(c("lblmr")));
    EXPECT_FALSE(c("iwq", 1).visible());
    EXPECT_NE(c("cmbyear").text(), "SELECT YEAR");
}

TEST_F(CalendarScreens, ClockCardsDroppedOnBlanksAreMarkedAndTheTipFillsTheRest) {
    s = sbt::open("clocktimeform");
    auto hourOfClock = [&](int k) {
        for (int h = 1; h <= 12; ++h)
            if (c("iclock", k).picture() == clockPicture(h, "")) return h;
        return 0;
    };
    const int h1 = hourOfClock(1), h2 = hourOfClock(2);
    ASSERT_GT(h1, 0);
    sbt::drag(c("itime", h1), c("ictime", 1));
    EXPECT_EQ(mark("itresult", 1), kTrue);
    EXPECT_FALSE(c("itime", h1).enabled());
    EXPECT_EQ(c("ictime", 1).picture(), timeCardPicture(h1, ""));
    // A second, wrong card replaces the first and its mark; the first goes back to its place.
    const QString firstCard = timeCardPicture(h1, "");
    const int wrong = h1 % 12 + 1 == h2 ? h1 % 12 + 2 : h1 % 12 + 1;
    sbt::drag(c("itime", wrong > 12 ? 1 : wrong), c("ictime", 1));
    EXPECT_EQ(mark("itresult", 1), kFalse);
    EXPECT_TRUE(c("itime", h1).enabled());
    EXPECT_EQ(c("itime", h1).picture(), firstCard);
    sbt::drag(c("itime", h1), c("ictime", 1)); // and can be placed again
    EXPECT_EQ(mark("itresult", 1), kTrue);
    sbt::drag(c("itime", wrong > 12 ? 1 : wrong), c("ictime", 1));
    EXPECT_EQ(mark("itresult", 1), kFalse);
    // A card dropped anywhere else stays and can be dragged again.
    sbt::drag(c("itime", h2), c("iclock", 5));
    EXPECT_TRUE(c("itime", h2).enabled());
    sbt::drag(c("itime", h2), c("ictime", 2));
    EXPECT_EQ(mark("itresult", 2), kTrue);
    ASSERT_TRUE(sbt::click(c("lbltip")));
    EXPECT_FALSE(c("itime", 1).exists());
    for (int k = 1; k <= 12; ++k) EXPECT_EQ(c("ictime", k).picture(), timeCardPicture(hourOfClock(k), "")) << k;
    // Every card the tip laid is marked right, the wrong drop's cross gone.
    for (int k = 1; k <= 12; ++k) EXPECT_EQ(mark("itresult", k), kTrue) << k;
    // A mode button deals a new set in its mode and resets the print panel.
    ASSERT_TRUE(sbt::click(c("lblprint")));
    ASSERT_TRUE(sbt::click(c("lblexercise")));
    EXPECT_TRUE(c("lblsolution").enabled());
    ASSERT_TRUE(sbt::click(c("opttricky")));
    EXPECT_FALSE(c("lblsolution").enabled());
    EXPECT_FALSE(c("optsame").enabled());
    EXPECT_EQ(c("Shape4").left(), 10500);
    EXPECT_TRUE(c("iclock", 1).picture().endsWith("tr.jpg"));
    EXPECT_EQ(c("itime", 2).picture(), "/time/time02tr.jpg");
    closeAllPreviews();
}

namespace {
CalcScreen* openCalc(const char* name) { return dynamic_cast<CalcScreen*>(sbt::open(name)); }
} // namespace

TEST_F(CalendarScreens, WeekdaysAreReadAsAChildTypesThemAndTheStarWalksTheLine) {
    CalcScreen* w = openCalc("cwpractiseform");
    ASSERT_NE(w, nullptr);
    s = w;
    const QDateTime thursday(QDate(2026, 12, 31), QTime(9, 0));
    w->setQuestion(1, 6, thursday);
    EXPECT_EQ(c("lblque1").caption(), "Today is Thursday. Find the day after 6 days?");
    EXPECT_EQ(c("lnum", 0).caption(), "YOU ARE HERE");
    EXPECT_EQ(c("lwday", 0).caption(), "THU");
    sbt::type(c("tans1"), "tue");
    EXPECT_EQ(mark("ians1"), kFalseI);
    c("tans1").setText("");
    EXPECT_EQ(mark("ians1"), kQueI);
    sbt::type(c("tans1"), "wed");
    EXPECT_EQ(mark("ians1"), kTrueI);
    sbt::retype(c("tans1"), "WED");
    EXPECT_EQ(mark("ians1"), kTrueI);
    sbt::type(c("tans1"), "X"); // a fourth letter takes the tick away: no weekday is that long
    EXPECT_EQ(mark("ians1"), kFalseI);
    // Written in full, the name is right once it is whole, whatever its case.
    for (const char* full : {"Wednesday", "wednesday", "WEDNESDAY"}) {
        sbt::retype(c("tans1"), QString(full).left(5));
        EXPECT_EQ(mark("ians1"), kFalseI) << full;
        sbt::type(c("tans1"), QString(full).mid(5));
        EXPECT_EQ(c("tans1").text(), full);
        EXPECT_EQ(mark("ians1"), kTrueI) << full;
    }
    sbt::type(c("tans1"), "s");
    EXPECT_EQ(mark("ians1"), kFalseI);
    // Stop 13 is 13 days on, the same weekday as 6.
    ASSERT_TRUE(sbt::click(c("lclick", 13)));
    EXPECT_EQ(c("lnum", 13).caption(), "13");
    EXPECT_EQ(c("tans1").text(), "WED");
    EXPECT_EQ(mark("ians1"), kTrueI);
    ASSERT_TRUE(sbt::click(c("lclick", 0)));
    EXPECT_EQ(c("lnum", 0).caption(), "0");
    EXPECT_EQ(mark("ians1"), kFalseI);
    // A before question reads from the right; after a wrong answer the star
    // fills the line and its answer stands with no cross.
    w->setQuestion(2, 3, thursday);
    sbt::retype(c("tans1"), "TUE");
    EXPECT_EQ(mark("ians1"), kFalseI);
    EXPECT_EQ(c("lnum", 13).caption(), "YOU ARE HERE");
    ASSERT_TRUE(sbt::click(c("lauto")));
    EXPECT_EQ(c("lnum", 10).caption(), "3");
    EXPECT_EQ(c("lwday", 10).caption(), "MON");
    EXPECT_TRUE(c("shp", 11).visible());
    EXPECT_FALSE(c("shp", 9).visible());
    EXPECT_EQ(c("tans1").text(), "MON");
    EXPECT_EQ(mark("ians1"), kTrueI);
    sbt::type(c("tans1"), "Z"); // what is typed over the star's answer is marked
    EXPECT_EQ(mark("ians1"), kFalseI);
    // Refresh makes a new question and marks again.
    ASSERT_TRUE(sbt::click(c("lblrefresh")));
    EXPECT_TRUE(c("tans1").text().isEmpty());
    EXPECT_TRUE(c("lblque1").caption().startsWith("Today is Thursday. Find the day "));
}

TEST_F(CalendarScreens, TimeAndDateQuestionsKeepTheMomentTheyWereMadeAt) {
    CalcScreen* t = openCalc("ctpractiseform");
    ASSERT_NE(t, nullptr);
    s = t;
    t->setQuestion(1, 2, QDateTime(QDate(2026, 12, 31), QTime(23, 30, 50)));
    EXPECT_EQ(c("lblque1").caption(), "The current time is 11:30 PM. Find the time after 2 hours?");
    // The clock moves past midnight while the question is open.
    rt::setClockForTests(QDateTime(QDate(2027, 1, 1), QTime(0, 40)));
    for (const char* right : {"1:30 AM", "01:30 am", "01 : 30 AM", "01:30 AM"}) {
        c("tans1").setText(right);
        EXPECT_EQ(mark("ians1"), kTrueI) << right;
    }
    c("tans1").setText("02:40 AM"); // two hours after the clock's time now, not the question's
    EXPECT_EQ(mark("ians1"), kFalseI);
    t->unload();
    sbt::settle();

    CalcScreen* d = openCalc("cdpractiseform");
    s = d;
    d->setQuestion(1, 1, QDateTime(QDate(2028, 2, 28), QTime(23, 59)));
    rt::setClockForTests(QDateTime(QDate(2028, 2, 29), QTime(0, 1)));
    ASSERT_TRUE(sbt::click(c("lclick", 1)));
    EXPECT_EQ(c("ldate", 1).caption(), "29/02/2028");
    EXPECT_EQ(mark("ians1"), kTrueI);
    c("tans1").setText("1/03/2028");
    EXPECT_EQ(mark("ians1"), kFalseI);
    c("tans1").setText("29 / 2 / 2028 "); // blanks and a missing zero change nothing
    EXPECT_EQ(mark("ians1"), kTrueI);
    c("tans1").setText("29/02/20288");
    EXPECT_EQ(mark("ians1"), kFalseI); // eleven characters: wrong, whatever the mark was
    // The star on a count of 9 writes over the far end.
    d->setQuestion(1, 9, QDateTime(QDate(2026, 12, 31), QTime(8, 0)));
    ASSERT_TRUE(sbt::click(c("lauto")));
    EXPECT_EQ(c("lnum", 9).caption(), "9");
    EXPECT_EQ(c("tans1").text(), "09/01/2027");
}

TEST_F(CalendarScreens, MonthsWrapAroundTheYear) {
    CueLog::clear();
    CalcScreen* m = openCalc("cmpractiseform");
    ASSERT_NE(m, nullptr);
    s = m;
    EXPECT_EQ(CueLog::names().value(0), "\\wave\\rbutton.wav");
    m->setQuestion(1, 2, QDateTime(QDate(2026, 12, 15), QTime(9, 0)));
    EXPECT_EQ(c("lblque1").caption(), "This is December month. Find the month after 2 months?");
    ASSERT_TRUE(sbt::click(c("lclick", 1)));
    EXPECT_EQ(c("lmonth", 1).caption(), "JAN");
    ASSERT_TRUE(sbt::click(c("lclick", 12)));
    EXPECT_EQ(c("lmonth", 12).caption(), "DEC");
    EXPECT_EQ(mark("ians1"), kFalseI);
    c("tans1").setText("FEB");
    EXPECT_EQ(mark("ians1"), kTrueI);
    m->setQuestion(2, 1, QDateTime(QDate(2027, 1, 15), QTime(9, 0)));
    ASSERT_TRUE(sbt::click(c("lclick", 12)));
    EXPECT_EQ(c("lmonth", 12).caption(), "DEC");
    EXPECT_EQ(mark("ians1"), kTrueI);
}

TEST_F(CalendarScreens, YearsPanelChecksTheChildsOwnEquation) {
    CalcScreen* y = openCalc("cypractiseform");
    ASSERT_NE(y, nullptr);
    s = y;
    y->setQuestion(1, 7, QDateTime(QDate(2026, 6, 1), QTime(9, 0)));
    EXPECT_EQ(c("Label3").caption(), "+");
    sbt::type(c("tans2"), "2025");
    EXPECT_EQ(mark("ians2"), kFalseI); // typed before the other two boxes
    sbt::type(c("tyear"), "2020");
    sbt::type(c("tyearad"), "5");
    EXPECT_EQ(mark("ians2"), kFalseI);
    sbt::retype(c("tans2"), "2025");
    EXPECT_EQ(mark("ians2"), kTrueI);
    y->setQuestion(2, 7, QDateTime(QDate(2026, 6, 1), QTime(9, 0)));
    EXPECT_EQ(c("Label3").caption(), "-");
    EXPECT_EQ(mark("ians2"), kQueI);
    sbt::type(c("tans2"), "202");
    EXPECT_EQ(mark("ians2"), kQueI);
    sbt::type(c("tans2"), "5");
    EXPECT_EQ(mark("ians2"), kFalseI);
    // The answer box: fewer than four characters leave the mark; the year reads as a number.
    sbt::type(c("tans1"), "201");
    EXPECT_EQ(mark("ians1"), kQueI);
    sbt::type(c("tans1"), "9");
    EXPECT_EQ(mark("ians1"), kTrueI);
    sbt::key(c("tans1"), Qt::Key_Backspace); // back to three figures: no tick stays behind
    EXPECT_EQ(mark("ians1"), kQueI);
    sbt::type(c("tans1"), "9");
    ASSERT_TRUE(sbt::click(c("lauto")));
    EXPECT_EQ(c("tyear").text(), "2026");
    EXPECT_EQ(c("tyearad").text(), "7");
    EXPECT_EQ(c("tans2").text(), "2019");
    EXPECT_EQ(c("lyear", 4).caption(), "2019");
}

// The real mouse reaches a picked card's spot too: neither a fast double
// click on a card nor a later click on its empty spot puts that day twice.
TEST_F(CalendarScreens, APickedWeekdayCannotBePickedAgainByTheMouse) {
    s = sbt::open("weekdayform");
    ASSERT_TRUE(sbt::click(c("lblgexam")));
    const int sunday = rowOf(s, "iwg", 7, weekdayPicture(1)), monday = rowOf(s, "iwg", 7, weekdayPicture(2));
    QWidget* sun = c("lwg", sunday).widget();
    const QPoint mid(sun->width() / 2, sun->height() / 2);
    QTest::mousePress(sun, Qt::LeftButton, Qt::NoModifier, mid);
    QTest::mouseRelease(sun, Qt::LeftButton, Qt::NoModifier, mid);
    QTest::mouseDClick(sun, Qt::LeftButton, Qt::NoModifier, mid);
    QTest::mouseRelease(sun, Qt::LeftButton, Qt::NoModifier, mid);
    sbt::settle();
    QTest::mouseClick(sun, Qt::LeftButton, Qt::NoModifier, mid);
    sbt::settle();
    EXPECT_EQ(c("iwd", 1).picture(), weekdayPicture(1));
    EXPECT_EQ(mark("iwq", 1), kTrue);
    EXPECT_EQ(mark("iwq", 2), kQue) << "the second slot waits for the next pick";
    ASSERT_TRUE(sbt::click(c("lwg", monday)));
    EXPECT_EQ(c("iwd", 2).picture(), weekdayPicture(2));
    EXPECT_EQ(mark("iwq", 2), kTrue);
}

// Every question of the calendar is drawn whole at its own size: captions
// unshrunk, the prompts of the lists and date boxes uncut, nothing outside
// the frame or on top of its neighbour.
TEST_F(CalendarScreens, CalendarQuestionsAndPromptsShowWhole) {
    s = sbt::open("calandarform");
    ASSERT_TRUE(sbt::click(c("lblmt")));
    QList<Ctl> shown;
    for (const char* label : {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6"}) {
        SCOPED_TRACE(label);
        EXPECT_EQ(c(label).fontSize(), 11.25);
        EXPECT_TRUE(sbt::captionFits(c(label), 2)) << c(label).caption().toStdString();
        shown << c(label);
    }
    for (const char* box : {"cmbyear", "cmbmonth", "cmbtday", "cmbdday", "cmbweekday", "tday", "tmonth", "tyear"}) {
        SCOPED_TRACE(box);
        auto* combo = qobject_cast<QComboBox*>(c(box).widget());
        auto* edit = combo ? combo->lineEdit() : qobject_cast<QLineEdit*>(c(box).widget());
        ASSERT_NE(edit, nullptr);
        const QString prompt = edit->text();
        EXPECT_TRUE(prompt.startsWith("SELECT") || prompt == "DAY" || prompt == "MONTH" || prompt == "YEAR");
        // The room for text inside the box: its frame and margins off.
        const int frame = combo ? 0 : 2 * edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
        EXPECT_LE(edit->fontMetrics().horizontalAdvance(prompt) + 4, edit->width() - frame) << prompt.toStdString();
        shown << c(box);
    }
    for (int q = 1; q <= 6; ++q) shown << c("iwq", q);
    const QRect window = frame().rect();
    for (int i = 0; i < shown.size(); ++i) {
        const QRect a(shown[i].widget()->mapTo(&frame(), QPoint(0, 0)), shown[i].widget()->size());
        EXPECT_TRUE(window.contains(a)) << shown[i].name().toStdString();
        for (int j = i + 1; j < shown.size(); ++j) {
            const QRect b(shown[j].widget()->mapTo(&frame(), QPoint(0, 0)), shown[j].widget()->size());
            EXPECT_FALSE(a.intersects(b)) << shown[i].name().toStdString() << " " << shown[j].name().toStdString();
        }
    }
}

// A quick double click is one pick: the day card goes into one slot, the
// month picture into one slot, and the next slot waits for the next click.
TEST_F(CalendarScreens, AFastDoubleClickPlacesACardOnce) {
    s = sbt::open("weekform");
    ASSERT_TRUE(sbt::click(c("lblmt")));
    const int card31 = rowOf(s, "idg", 3, dayCardPicture(2));
    sbt::doubleClick(c("ldg", card31));
    EXPECT_EQ(c("idd", 1).picture(), dayCardPicture(2));
    EXPECT_EQ(mark("idq", 1), kTrue);
    EXPECT_EQ(c("idd", 2).picture(), "");
    EXPECT_EQ(mark("idq", 2), kQue);
    // The card stays to be picked again by a click of its own.
    ASSERT_TRUE(sbt::click(c("ldg", rowOf(s, "idg", 3, dayCardPicture(1)))));
    EXPECT_EQ(mark("idq", 2), kTrue);
    sbt::doubleClick(c("lmg", rowOf(s, "img", 12, monthPicture(1))));
    EXPECT_EQ(mark("imq", 1), kTrue);
    EXPECT_EQ(mark("imq", 2), kQue);
    ASSERT_TRUE(sbt::click(c("lmg", rowOf(s, "img", 12, monthPicture(2)))));
    EXPECT_EQ(mark("imq", 2), kTrue);

    s->unload();
    s = sbt::open("weekdayform");
    ASSERT_TRUE(sbt::click(c("lblgexam")));
    sbt::doubleClick(c("lwg", rowOf(s, "iwg", 7, weekdayPicture(1))));
    EXPECT_EQ(mark("iwq", 1), kTrue);
    EXPECT_EQ(mark("iwq", 2), kQue);
}

// Each day card is right exactly where the real calendar gives the month
// that many days, in a common year and in a leap year alike.
TEST_F(CalendarScreens, DayCardsAreMarkedByTheRealLengthOfEachMonth) {
    struct Card {
        int number;
        QList<int> shows; // the days written on the card
    };
    const Card cards[] = {{1, {28, 29}}, {2, {31}}, {3, {30}}};
    s = sbt::open("weekform");
    for (const Card& card : cards) {
        SCOPED_TRACE(card.number);
        ASSERT_TRUE(sbt::click(c("lblmt")));
        const int row = rowOf(s, "idg", 3, dayCardPicture(card.number));
        for (int slot = 1; slot <= 12; ++slot) ASSERT_TRUE(sbt::click(c("ldg", row)));
        for (int month = 1; month <= 12; ++month) {
            const bool fits = card.shows.contains(QDate(2023, month, 1).daysInMonth()) &&
                              card.shows.contains(QDate(2024, month, 1).daysInMonth());
            EXPECT_EQ(mark("idq", month), fits ? kTrue : kFalse) << month;
        }
    }
}

// A card dropped on a blank is right exactly when it shows the time of the
// clock beside the blank, in every mode; seeded drops of any card anywhere.
TEST_F(CalendarScreens, ClockMarksFollowTheTimesThePicturesShow) {
    s = sbt::open("clocktimeform");
    for (const char* mode : {"opthour", "optqhour", "opthhour", "optqhhour", "opttricky"}) {
        SCOPED_TRACE(mode);
        ASSERT_TRUE(sbt::click(c(mode)));
        for (int k = 1; k <= 12; ++k) {
            const QString face = c("iclock", k).picture().mid(QString("/clock/clock").size());
            // Every other blank gets its own card while it is still there, the rest any card.
            QList<int> left;
            int own = 0;
            for (int i = 1; i <= 12; ++i) {
                if (!c("itime", i).enabled()) continue;
                left << i;
                if (c("itime", i).picture().endsWith("/time/time" + face)) own = i;
            }
            const int card = k % 2 == 0 && own ? own : left[Random::below(int(left.size()))];
            const QString time = c("itime", card).picture().mid(QString("/time/time").size());
            sbt::drag(c("itime", card), c("ictime", k));
            EXPECT_EQ(mark("itresult", k), time == face ? kTrue : kFalse) << time.toStdString() << " on " << face.toStdString();
        }
    }
}

// What the child hears from the tools, views and print panel of each
// calendar screen, clicked in this order on one open screen ("" for silence).
TEST_F(CalendarScreens, ToolsViewsAndPanelsSoundAsTheyAlwaysHave) {
    struct Click {
        const char* control;
        const char* cue;
    };
    struct Case {
        const char* screen;
        std::vector<Click> clicks;
    };
    const char* const kLevel = "\\wave\\rbutton.wav";
    const char* const kRefresh = "\\wave\\refresh.wav";
    const char* const kPrint = "\\wave\\print.wav";
    const char* const kStar = "\\wave\\icheck.wav";
    const char* const kCoin = "\\Pickup_Coin.wav";
    const Case cases[] = {
        {"calandarform", {{"lblmt", ""}, {"lblrefresh", kLevel}, {"lbltip", kStar}, {"lblmr", kLevel}}},
        {"clocktimeform",
         {{"optqhour", kLevel}, {"lblrefresh", kRefresh}, {"lbltip", kStar}, {"lblprint", kCoin}, {"lclose", kCoin},
          {"lblprint", kCoin}, {"lblexercise", kPrint}}},
        {"weekdayform",
         {{"lblgexam", kLevel}, {"lblrefresh", kRefresh}, {"lblprint", kPrint}, {"lclose", kPrint},
          {"lblremember", kLevel}}},
        {"weekform", {{"lblmt", kLevel}, {"lblrefresh", kRefresh}, {"lblprint", kPrint}, {"lclose", kPrint}}},
        {"cdpractiseform", {{"lblrefresh", kRefresh}, {"lauto", kStar}, {"lblprint", kPrint}}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.screen);
        s = sbt::open(k.screen);
        ASSERT_NE(s, nullptr);
        for (const Click& click : k.clicks) {
            SCOPED_TRACE(click.control);
            CueLog::clear();
            ASSERT_TRUE(sbt::click(c(click.control)));
            EXPECT_EQ(CueLog::names().value(0).toStdString(), click.cue);
            closeAllPreviews();
        }
        s->unload();
        sbt::settle();
    }
}
