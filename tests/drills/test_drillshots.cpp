// Pictures of the four drills in motion and PDFs of their sheets, for looking
// at the work (SB_SHOT_DIR=/tmp/shots).
#include "tests/support/shots.h"

using namespace sb;

namespace {

class DrillShots : public sbt::ShotTest {
protected:
    void SetUp() override {
        sbt::ShotTest::SetUp();
        // A fixed seed brings the same problems on each run, so that pictures can be compared.
        Random::seed(5);
    }
};

} // namespace

TEST_F(DrillShots, RacesInMotionAndTheirSheets) {
    // Screen, level, ticks before the picture.
    struct Race {
        const char* name;
        const char* level;
        int ticks;
    } races[] = {{"additiontimeform", "optmedium", 120},
                 {"subtracttimeform", "opthard", 250},
                 {"multiplytimeform", "opteasy", 430},
                 {"divisiontimeform", "optmedium", 200}};
    for (const Race& r : races) {
        Screen* s = sbt::open(r.name);
        ASSERT_NE(s, nullptr);
        shot(QString(r.name) + "-open");
        // The level is chosen before Start because a level click in division draws no problem at
        // once; Start then brings the first one of that level.
        sbt::click(s->ctl(r.level));
        sbt::click(s->ctl("lblresult"));
        // At speed 25 a subtraction run takes 418 ticks and a multiplication run 436, more than
        // the 400 allowed per entry below, so the race is sped up first.
        sbt::click(s->ctl("lblmore"));
        sbt::click(s->ctl("lblmore"));
        sbt::click(s->ctl("lblmore"));
        sbt::click(s->ctl("lblmore"));
        // Log a good part of a run, answering right, wrong and not at all.
        for (int entry = 0; entry < 13; ++entry) {
            const int before = s->elements("iresult").size();
            if (entry % 3 == 1) sbt::type(s->ctl("txtans"), "1");
            if (entry % 3 == 2) sbt::type(s->ctl("txtans"), "9");
            for (int t = 0; t < 400 && s->elements("iresult").size() == before; ++t) sbt::tick(s->ctl("Timer3"));
        }
        sbt::click(s->ctl("lblless"));
        sbt::click(s->ctl("lblless"));
        sbt::click(s->ctl("lblless"));
        sbt::click(s->ctl("lblless"));
        // Entry 1 was left without an answer (0 % 3 is 0), so this click makes the log show the
        // right one.
        sbt::click(s->ctl("iresult", 1));
        // Only the remainder is ticked: 120 stays 120, 250 gives 100, 430 gives 130 and 200 gives
        // 50.
        sbt::tick(s->ctl("Timer3"), r.ticks % 150);
        sbt::type(s->ctl("txtans"), "12");
        shot(QString(r.name) + "-race");
        sbt::click(s->ctl("lblstop"));
        sbt::click(s->ctl("lblprint"));
        shot(QString(r.name) + "-paused-print");
        // The solution can be clicked only once an exercise has made the list, and printing closes
        // the panel, hence the second click on lblprint.
        sbt::click(s->ctl("lblexercise"));
        lastPdf(QString(r.name) + "-exercise");
        sbt::click(s->ctl("lblprint"));
        sbt::click(s->ctl("lblsolution"));
        lastPdf(QString(r.name) + "-solution");
        closeAllPreviews();
        sbt::click(s->ctl("lblclose"));
    }
}
