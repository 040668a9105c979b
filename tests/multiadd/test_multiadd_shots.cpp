// Pictures of the multiple addition screen and its sheets for looking at the
// work (SB_SHOT_DIR=/tmp/shots).
#include "platform/frame.h"
#include "platform/preview.h"
#include "platform/random.h"
#include "platform/report.h"
#include "tests/support/harness.h"

#include <QDir>

namespace {
class MultiAddShots : public sbt::ScreenTest {};
} // namespace

TEST_F(MultiAddShots, ScreenAndSheets) {
    const QString dir = qEnvironmentVariable("SB_SHOT_DIR");
    if (dir.isEmpty()) GTEST_SKIP() << "set SB_SHOT_DIR to write screenshots";
    QDir().mkpath(dir);
    sb::Random::seed(3);
    sb::Screen* s = sbt::open("easymixcal");
    ASSERT_NE(s, nullptr);
    sbt::click(s->ctl("rea5"));
    sbt::click(s->ctl("m2ha3"));
    sbt::screenshot(&sb::frame(), dir + "/easymixcal.png");
    sbt::click(s->ctl("lbltip"));
    sbt::screenshot(&sb::frame(), dir + "/easymixcal_tip.png");
    sbt::click(s->ctl("optdecimal"));
    s->ctl("cmbtype").setListIndex(1);
    sbt::click(s->ctl("imgaproblem"));
    for (int b = 1; b <= 8; ++b) sbt::type(s->ctl(QString("a3%1").arg(b)), QString::number(b % 10));
    sbt::screenshot(&sb::frame(), dir + "/easymixcal_myproblem.png");
    for (int b = 9; b <= 15; ++b) sbt::type(s->ctl(QString("a3%1").arg(b)), QString::number(b % 10));
    sbt::click(s->ctl("lblsolve2"));
    sbt::screenshot(&sb::frame(), dir + "/easymixcal_decimal.png");
    sbt::click(s->ctl("lblprintsol"));
    sb::PreviewLog::lastReport()->exportPdf(dir + "/easymixcal_solved.pdf");
    sbt::click(s->ctl("lblprint"));
    sbt::screenshot(&sb::frame(), dir + "/easymixcal_print.png");
    sbt::click(s->ctl("lblexam"));
    sb::PreviewLog::lastReport()->exportPdf(dir + "/easymixcal_exercise.pdf");
    sbt::click(s->ctl("lblprint"));
    sbt::click(s->ctl("lblsolution"));
    sb::PreviewLog::lastReport()->exportPdf(dir + "/easymixcal_solution.pdf");
    sb::closeAllPreviews();
}

TEST_F(MultiAddShots, BracketScreenAndSheet) {
    const QString dir = qEnvironmentVariable("SB_SHOT_DIR");
    if (dir.isEmpty()) GTEST_SKIP() << "set SB_SHOT_DIR to write screenshots";
    QDir().mkpath(dir);
    sb::Random::seed(8);
    sb::Screen* s = sbt::open("frmmcalc");
    ASSERT_NE(s, nullptr);
    sbt::click(s->ctl("opthard"));
    sbt::type(s->ctl("q1a1"), "12");
    sbt::click(s->ctl("q7auto"));
    sbt::screenshot(&sb::frame(), dir + "/frmmcalc.png");
    sbt::click(s->ctl("lblprint"));
    sbt::screenshot(&sb::frame(), dir + "/frmmcalc_print.png");
    sbt::click(s->ctl("lblexercise"));
    sb::PreviewLog::lastReport()->exportPdf(dir + "/frmmcalc_exercise.pdf");
    sbt::click(s->ctl("lblprint"));
    sbt::click(s->ctl("lblsolution"));
    sb::PreviewLog::lastReport()->exportPdf(dir + "/frmmcalc_solution.pdf");
    sb::closeAllPreviews();
}
