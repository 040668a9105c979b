// Pictures of the six screens for looking at the work (SB_SHOT_DIR=/tmp/shots).
#include "platform/frame.h"
#include "platform/preview.h"
#include "platform/random.h"
#include "platform/report.h"
#include "tests/support/harness.h"

#include <QDir>
#include <QTest>

namespace {
class AddSubShots : public sbt::ScreenTest {};
}

TEST_F(AddSubShots, SixScreens) {
    const QString dir = qEnvironmentVariable("SB_SHOT_DIR");
    if (dir.isEmpty()) GTEST_SKIP() << "set SB_SHOT_DIR to write screenshots";
    QDir().mkpath(dir);
    sb::Random::seed(7);
    for (const char* n : {"additionform", "madditionform", "hadditionform", "subtractfrm", "msubtractfrm",
                          "hsubtractfrm"}) {
        sb::Screen* s = sbt::open(n);
        ASSERT_NE(s, nullptr) << n;
        sbt::screenshot(&sb::frame(), dir + "/" + n + ".png");
        sbt::click(s->ctl("imgproblem"));
        sbt::type(s->ctl("txttnum1"), "5");
        sbt::screenshot(&sb::frame(), dir + "/" + n + "_myproblem.png");
        sbt::click(s->ctl(s->ctl("lblprint") ? "lblprint" : "lblrefresh"));
        sbt::screenshot(&sb::frame(), dir + "/" + n + "_panels.png");
        s->unload();
        sbt::settle();
    }
}

// The sheets of every screen as PDF pages (SB_SHOT_DIR=/tmp/shots).
TEST_F(AddSubShots, SheetsAsPdf) {
    const QString dir = qEnvironmentVariable("SB_SHOT_DIR");
    if (dir.isEmpty()) GTEST_SKIP() << "set SB_SHOT_DIR to write sheets";
    QDir().mkpath(dir);
    sb::Random::seed(9);
    struct Own {
        const char* screen;
        QStringList problems; // top and bottom digits, typed in reading order
    };
    const Own own[] = {
        {"additionform", {"4738", "9999", "0507", "1234"}},
        {"madditionform", {"999999", "123456", "050007"}},
        {"hadditionform", {"12345678", "99999999", "00000000"}},
        {"subtractfrm", {"5217", "5823", "5048", "4541"}},
        {"msubtractfrm", {"503278", "352127", "325152"}},
        {"hsubtractfrm", {"50001234", "80000999", "86172861"}},
    };
    for (const Own& o : own) {
        sb::Screen* s = sbt::open(o.screen);
        ASSERT_NE(s, nullptr);
        const QString name = o.screen;
        sbt::click(s->ctl(s->ctl("lblprint") ? "lblprint" : "lblrefresh"));
        sbt::click(s->ctl("lblexam"));
        sb::PreviewLog::lastReport()->exportPdf(dir + "/" + name + "_exercise.pdf");
        sbt::click(s->ctl(s->ctl("lblprint") ? "lblprint" : "lblrefresh"));
        sbt::click(s->ctl("lblsolution"));
        sb::PreviewLog::lastReport()->exportPdf(dir + "/" + name + "_answers.pdf");
        for (const QString& p : o.problems) {
            sbt::click(s->ctl("imgproblem"));
            for (QChar ch : p) QTest::keyClicks(s->focusWidget(), QString(ch));
            sbt::click(s->ctl("lblsolve"));
        }
        sbt::click(s->ctl("lblprintsol"));
        sb::PreviewLog::lastReport()->exportPdf(dir + "/" + name + "_solution.pdf");
        sb::closeAllPreviews();
        s->unload();
        sbt::settle();
    }
}
