// Pictures of the calendar and clock screens and PDFs of their sheets for
// looking at the work (SB_SHOT_DIR=/tmp/shots).
#include "platform/preview.h"
#include "platform/random.h"
#include "platform/runtime.h"
#include "tests/support/shots.h"

#include <QDateTime>

namespace {
// The seed and the clock are fixed before a test opens its screens, so the deals and dates in the
// pictures do not change with the day they are taken.
class CalendarShots : public sbt::ShotTest {
protected:
    void SetUp() override {
        sbt::ShotTest::SetUp();
        sb::Random::seed(15);
        sb::rt::setClockForTests(QDateTime(QDate(2026, 12, 31), QTime(23, 30)));
    }
    void TearDown() override {
        // The empty QDateTime takes the fixed time away again, so it does not outlast this test.
        sb::rt::setClockForTests({});
        sbt::ShotTest::TearDown();
    }
    // The previews go first, while the screen they were printed from is still loaded.
    void close(sb::Screen* s) {
        sb::closeAllPreviews();
        s->unload();
        sbt::settle();
    }
};
} // namespace

TEST_F(CalendarShots, WeekdaysAndMonths) {
    for (const char* n : {"weekdayform", "weekform"}) {
        sb::Screen* s = sbt::open(n);
        ASSERT_NE(s, nullptr) << n;
        shot(QString(n) + "_remember");
        // The names mislead: weekdayform is the weekday screen, while weekform is the month
        // screen, with lmg for months and ldg for day cards.
        const bool week = QString(n) == "weekdayform";
        sbt::click(s->ctl(week ? "lblgexam" : "lblmt"));
        // The cards lie shuffled, so the seed decides which ones numbers 3 and 5 are and whether
        // their marks come out right or wrong.
        sbt::click(s->ctl(week ? "lwg" : "lmg", 3));
        sbt::click(s->ctl(week ? "lwg" : "lmg", 5));
        if (!week) sbt::click(s->ctl("ldg", 2));
        shot(QString(n) + "_exam");
        sbt::click(s->ctl("lblprint"));
        shot(QString(n) + "_print");
        sbt::click(s->ctl("lblexercise"));
        lastPdf(QString(n) + "_exercise");
        sbt::click(s->ctl("lblprint"));
        sbt::click(s->ctl("lblsolution"));
        lastPdf(QString(n) + "_solution");
        close(s);
    }
}

TEST_F(CalendarShots, CalendarAndClock) {
    sb::Screen* c = sbt::open("calandarform");
    ASSERT_NE(c, nullptr);
    shot("calandarform_learn");
    sbt::click(c->ctl("lblmt"));
    shot("calandarform_exam");
    close(c);

    sb::Screen* s = sbt::open("clocktimeform");
    ASSERT_NE(s, nullptr);
    sbt::drag(s->ctl("itime", 3), s->ctl("ictime", 1));
    shot("clocktimeform_hour");
    // The hour picture above was taken in the mode the screen opens in, so only the other four
    // modes are left. Each click deals a new set, which clears the card dropped before.
    for (const char* mode : {"optqhour", "opthhour", "optqhhour", "opttricky"}) {
        sbt::click(s->ctl(mode));
        shot(QString("clocktimeform_") + mode);
    }
    // The tip picture and both sheets show the tricky mode, the last one clicked in the loop.
    sbt::click(s->ctl("lbltip"));
    shot("clocktimeform_tip");
    sbt::click(s->ctl("lblprint"));
    // The exercise must be printed before the solution: a mode click leaves lblsolution disabled
    // until then.
    sbt::click(s->ctl("lblexercise"));
    lastPdf("clocktimeform_exercise");
    sbt::click(s->ctl("lblprint"));
    sbt::click(s->ctl("lblsolution"));
    lastPdf("clocktimeform_solution");
    close(s);
}

TEST_F(CalendarShots, Calculations) {
    for (const char* n : {"cwpractiseform", "cmpractiseform", "cypractiseform", "ctpractiseform", "cdpractiseform"}) {
        sb::Screen* s = sbt::open(n);
        ASSERT_NE(s, nullptr) << n;
        shot(QString(n));
        sbt::click(s->ctl("lauto"));
        shot(QString(n) + "_star");
        // On these screens lblprint is enough to get the sheet; there is no choice between
        // exercise and solution.
        sbt::click(s->ctl("lblprint"));
        lastPdf(QString(n) + "_sheet");
        close(s);
    }
}
