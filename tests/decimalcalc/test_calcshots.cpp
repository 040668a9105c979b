// Pictures of the decimal calculators and their sheets (SB_SHOT_DIR=/tmp/shots).
#include "platform/random.h"
#include "tests/support/shots.h"

namespace {
class CalcShots : public sbt::ShotTest {};
} // namespace

TEST_F(CalcShots, ScreensAndSheets) {
    sb::Random::seed(2);
    for (const char* name : {"decimalcalculate1", "decimalcalculatesub", "decimalcalculatemulti", "decimalcalcdiv"}) {
        sb::Screen* s = sbt::open(name);
        if (!s) continue; // not every calculator is there yet
        shot(name);
        sbt::click(s->ctl("imgaproblem"));
        sbt::click(s->ctl("imgsproblem"));
        sbt::click(s->ctl("imgmproblem"));
        sbt::click(s->ctl("imgdproblem"));
        shot(QString(name) + "_myproblem");
        for (const char* hide : {"lblhide", "lblhide1"}) sbt::click(s->ctl(hide));
        sbt::click(s->ctl("lbldrefresh"));
        shot(QString(name) + "_print");
        sbt::click(s->ctl("lblexam"));
        lastPdf(QString(name) + "_exercise");
        if (s->ctl("lblsolution")) {
            sbt::click(s->ctl("lbldrefresh"));
            sbt::click(s->ctl("lblsolution"));
            lastPdf(QString(name) + "_answers");
        }
        sb::closeAllPreviews();
        s->unload();
        sbt::settle();
    }
}
