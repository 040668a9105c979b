// Pictures of the six screens for looking at the work (SB_SHOT_DIR=/tmp/shots).
#include "platform/frame.h"
#include "platform/random.h"
#include "tests/support/harness.h"

#include <QDir>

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
