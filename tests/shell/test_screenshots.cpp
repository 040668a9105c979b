// Pictures of the shell's screens for looking at the work (SB_SHOT_DIR=/tmp/shots).
#include "platform/frame.h"
#include "shell/screenservices.h"
#include "tests/support/harness.h"

#include <QDir>

namespace {
class Shots : public sbt::ScreenTest {};
}

TEST_F(Shots, ShellScreens) {
    const QString dir = qEnvironmentVariable("SB_SHOT_DIR");
    if (dir.isEmpty()) GTEST_SKIP() << "set SB_SHOT_DIR to write screenshots";
    QDir().mkpath(dir);
    const char* names[] = {"mainform", "facilityform", "facilityl3form", "facilityl6form", "helpform"};
    for (const char* n : names) {
        sb::Screen* s = sbt::open(n);
        if (!s) continue;
        if (QString(n) == "facilityl3form") sbt::hover(s->ctl("lbl", 4));
        if (QString(n) == "helpform") sb::ShowFacilityHelp("IDENTIFY NUMBERS");
        sbt::screenshot(&sb::frame(), dir + "/" + n + ".png");
        s->unload();
        sbt::settle();
    }
}
