// Pictures of the shell's screens for looking at the work (SB_SHOT_DIR=/tmp/shots).
#include "tests/support/shots.h"
#include "shell/screenservices.h"


namespace {
class Shots : public sbt::ShotTest {};
}

TEST_F(Shots, ShellScreens) {
    const char* names[] = {"mainform", "facilityform", "facilityl3form", "facilityl6form", "helpform"};
    for (const char* n : names) {
        sb::Screen* s = sbt::open(n);
        // A screen that does not open is passed over, so the remaining pictures are still taken.
        if (!s) continue;
        // Hovering and choosing a help topic come before the shot, so that the picture shows their
        // effect.
        if (QString(n) == "facilityl3form") sbt::hover(s->ctl("lbl", 4));
        if (QString(n) == "helpform") sb::ShowFacilityHelp("IDENTIFY NUMBERS");
        shot(n);
        s->unload();
        sbt::settle();
    }
}
