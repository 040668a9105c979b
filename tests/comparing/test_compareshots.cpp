// Pictures of the series, balance, odd-and-even, comparing, arranging and
// rounding screens and PDFs of their sheets for looking at the work
// (SB_SHOT_DIR=/tmp/shots).
#include "platform/random.h"
#include "tests/support/shots.h"

using namespace sb;

namespace {
class CompareShots : public sbt::ShotTest {
protected:
    // Exercise, then solution, of the screen's print panel.
    void sheets(Screen* s, const QString& stem) {
        // The panel is opened afresh before each of the two buttons, and lastPdf() runs straight
        // after a button, so each stem takes the sheet that was just printed.
        sbt::click(s->ctl("lblprint"));
        sbt::click(s->ctl("lblexercise"));
        lastPdf(stem + "-exercise");
        sbt::click(s->ctl("lblprint"));
        sbt::click(s->ctl("lblsolution"));
        lastPdf(stem + "-solution");
    }
};
} // namespace

TEST_F(CompareShots, Seriesform) {
    // Seeding comes before the screen opens, so the draws made while it opens are repeatable too.
    // Each test has its own seed, 21 to 26.
    Random::seed(21);
    Screen* s = sbt::open("seriesform");
    ASSERT_NE(s, nullptr);
    sbt::click(s->ctl("iauto", 1));
    sbt::click(s->ctl("iauto", 4));
    shot("seriesform");
    sheets(s, "DataReport28");
}

TEST_F(CompareShots, Balanceform) {
    Random::seed(22);
    Screen* s = sbt::open("balanceform");
    ASSERT_NE(s, nullptr);
    // The timer gets one tick more than the index clicked: 8 after 7, 4 after 3 and 3 after 2, all
    // before the next click.
    for (int k : {7, 3, 2}) {
        sbt::click(s->ctl("iget", k));
        sbt::tick(s->ctl("Timer3"), k + 1);
    }
    shot("balanceform");
    sheets(s, "DataReport51");
    sbt::click(s->ctl("optexercise2"));
    sbt::click(s->ctl("lblprint"));
    // The choice is made in the open panel. sheets() then clicks lblprint again itself, and the
    // second stem keeps these PDFs apart from the first pair.
    sbt::click(s->ctl("optsame"));
    sheets(s, "DataReport67");
}

TEST_F(CompareShots, Oddevenform) {
    Random::seed(23);
    Screen* s = sbt::open("oddevenform");
    ASSERT_NE(s, nullptr);
    sbt::click(s->ctl("sign1", 0));
    sbt::click(s->ctl("sign2", 1));
    sbt::click(s->ctl("lbltip"));
    // The hover is the last act before the picture, so that no later click can take its effect
    // away.
    sbt::hover(s->ctl("sign1", 3));
    shot("oddevenform");
    sheets(s, "DataReport26");
}

TEST_F(CompareShots, Comparenumform) {
    Random::seed(24);
    Screen* s = sbt::open("comparenumform");
    ASSERT_NE(s, nullptr);
    sbt::click(s->ctl("sign1", 0));
    sbt::click(s->ctl("sign3", 1));
    sbt::click(s->ctl("lbltip"));
    shot("comparenumform");
    sheets(s, "DataReport27");
}

TEST_F(CompareShots, Anumform) {
    Random::seed(25);
    Screen* s = sbt::open("anumform");
    ASSERT_NE(s, nullptr);
    sbt::click(s->ctl("numbac", 1));
    sbt::click(s->ctl("lauto"));
    sbt::hover(s->ctl("numbacbs", 5));
    shot("anumform");
    sheets(s, "DataReport23");
}

TEST_F(CompareShots, Roundnumform) {
    Random::seed(26);
    Screen* s = sbt::open("roundnumform");
    ASSERT_NE(s, nullptr);
    sbt::click(s->ctl("optnum3"));
    sbt::click(s->ctl("optnear2"));
    sbt::click(s->ctl("imgnum", 4));
    sbt::click(s->ctl("lblopt", 2));
    shot("roundnumform");
    sheets(s, "DataReport5");
}
