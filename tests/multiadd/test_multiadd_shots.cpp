// Pictures of the multiple addition screen and its sheets for looking at the
// work (SB_SHOT_DIR=/tmp/shots).
#include "tests/support/shots.h"


namespace {
// Drives two arithmetic screens through fixed clicks and typing, taking a picture with shot at
// chosen states and keeping printed sheets with lastPdf. The only assertion is that the screens
// open; the pictures are left for a person to judge.
class MultiAddShots : public sbt::ShotTest {};
} // namespace

TEST_F(MultiAddShots, ScreenAndSheets) {
    sb::Random::seed(3);
    sb::Screen* s = sbt::open("easymixcal");
    ASSERT_NE(s, nullptr);
    sbt::click(s->ctl("rea5"));
    sbt::click(s->ctl("m2ha3"));
    shot("easymixcal");
    sbt::click(s->ctl("lbltip"));
    shot("easymixcal_tip");
    sbt::click(s->ctl("optdecimal"));
    s->ctl("cmbtype").setListIndex(1);
    sbt::click(s->ctl("imgaproblem"));
    // Boxes a31 to a38 are filled before the picture, so it shows a half-entered problem; the
    // second loop goes on to a315, and b % 10 keeps each entry to one digit (10 types 0, 15 types
    // 5).
    for (int b = 1; b <= 8; ++b) sbt::type(s->ctl(QString("a3%1").arg(b)), QString::number(b % 10));
    shot("easymixcal_myproblem");
    for (int b = 9; b <= 15; ++b) sbt::type(s->ctl(QString("a3%1").arg(b)), QString::number(b % 10));
    sbt::click(s->ctl("lblsolve2"));
    shot("easymixcal_decimal");
    sbt::click(s->ctl("lblprintsol"));
    lastPdf("easymixcal_solved");
    sbt::click(s->ctl("lblprint"));
    shot("easymixcal_print");
    sbt::click(s->ctl("lblexam"));
    lastPdf("easymixcal_exercise");
    sbt::click(s->ctl("lblprint"));
    sbt::click(s->ctl("lblsolution"));
    lastPdf("easymixcal_solution");
    sb::closeAllPreviews();
}

TEST_F(MultiAddShots, BracketScreenAndSheet) {
    // Seeding before the open makes draws from Random during loading start from the same state in
    // each run.
    sb::Random::seed(8);
    sb::Screen* s = sbt::open("frmmcalc");
    ASSERT_NE(s, nullptr);
    sbt::click(s->ctl("opthard"));
    sbt::type(s->ctl("q1a1"), "12");
    sbt::click(s->ctl("q7auto"));
    shot("frmmcalc");
    sbt::click(s->ctl("lblprint"));
    shot("frmmcalc_print");
    sbt::click(s->ctl("lblexercise"));
    lastPdf("frmmcalc_exercise");
    sbt::click(s->ctl("lblprint"));
    sbt::click(s->ctl("lblsolution"));
    lastPdf("frmmcalc_solution");
    sb::closeAllPreviews();
}
