// Pictures of the fraction, graph, shape and statistics screens and PDFs of
// their sheets, for looking at the work (SB_SHOT_DIR=/tmp/shots).
#include "platform/random.h"
#include "shell/modulestate.h"
#include "tests/support/shots.h"

using namespace sb;

namespace {

class FractionShots : public sbt::ShotTest {
protected:
    void SetUp() override {
        sbt::ShotTest::SetUp();
        // A fixed seed, set again for each test, makes the random draws repeat, so pictures from
        // two runs can be compared.
        Random::seed(4);
    }
    // The first picture is taken here under the screen's own name. The screen is handed back
    // unchecked, so each test asserts that it is not null before using its controls.
    Screen* openShot(const char* name) {
        Screen* s = sbt::open(name);
        shot(name);
        return s;
    }
};

} // namespace

TEST_F(FractionShots, ReadFractions) {
    Screen* s = openShot("fractionform");
    ASSERT_NE(s, nullptr);
    sbt::click(s->ctl("lbltest"));
    // Place 1 gets a whole fraction and place 2 only its upper number, so the picture shows a
    // finished and an unfinished answer side by side.
    sbt::type(s->ctl("fupper", 1), "1");
    sbt::type(s->ctl("flower", 1), "4");
    sbt::type(s->ctl("fupper", 2), "3");
    shot("fractionform-test");
    sbt::click(s->ctl("lblprint"));
    shot("fractionform-print");
    sbt::click(s->ctl("lblexercise"));
    lastPdf("fractionform-exercise");
    // The print button is clicked again before the second sheet is chosen, and each PDF is
    // collected right after its own click, before another sheet is made.
    sbt::click(s->ctl("lblprint"));
    sbt::click(s->ctl("lblsolution"));
    lastPdf("fractionform-solution");
}

TEST_F(FractionShots, MakeFractions) {
    Screen* s = openShot("makefractionform");
    ASSERT_NE(s, nullptr);
    sbt::click(s->ctl("lbltest"));
    sbt::click(s->ctl("im5g", 2));
    sbt::click(s->ctl("im9g", 5));
    sbt::hover(s->ctl("im9g", 5));
    shot("makefractionform-test");
    sbt::click(s->ctl("lblprint"));
    lastPdf("makefractionform-paint");
}

TEST_F(FractionShots, Graphs) {
    // The three graph screens share the control names used here, so one loop serves them all. Each
    // is unloaded before the next one opens.
    for (const char* name : {"graphform", "hgraphform", "pictographform"}) {
        Screen* s = openShot(name);
        ASSERT_NE(s, nullptr);
        sbt::type(s->ctl("txtque2"), "5");
        sbt::click(s->ctl("lbltip"));
        shot(QString(name) + "-star");
        for (int k = 0; k < 3; ++k) sbt::click(s->ctl("lblrefresh"));
        shot(QString(name) + "-another");
        s->unload();
    }
}

TEST_F(FractionShots, IdentifyShapes) {
    Screen* s = openShot("shapeform");
    ASSERT_NE(s, nullptr);
    // The shapes stand in a drawn order, so panels are opened one by one until the wanted name
    // appears. The break comes before the close click, which leaves that panel open for the
    // picture.
    for (int k = 1; k <= 24; ++k) {
        sbt::click(s->ctl("ishape", k));
        if (s->ctl("lblcap").caption() == "RIGHT ANGLE TRIANGLE") break;
        sbt::click(s->ctl("lblclose1"));
    }
    shot("shapeform-info");
    sbt::click(s->ctl("bltest"));
    // value[k] holds the number of the shape at place k, and the tile with that number is its
    // right name, so the first six blanks are filled correctly.
    for (int k = 1; k <= 6; ++k) sbt::drag(s->ctl("idshape", M().value[k]), s->ctl("iishape", k));
    sbt::drag(s->ctl("idshape", M().value[8] == 1 ? 2 : 1), s->ctl("iishape", 8));
    sbt::hover(s->ctl("idshape", 10));
    shot("shapeform-test");
    sbt::click(s->ctl("lblprint"));
    sbt::click(s->ctl("lblexercise"));
    lastPdf("shapeform-exercise");
    sbt::click(s->ctl("lblprint"));
    sbt::click(s->ctl("lblsolution"));
    lastPdf("shapeform-solution");
}

TEST_F(FractionShots, Statistics) {
    Screen* s = openShot("mmmrform");
    ASSERT_NE(s, nullptr);
    for (int k = 1; k <= 12; ++k) sbt::click(s->ctl(QString("iauto%1").arg(k)));
    shot("mmmrform-stars");
    sbt::click(s->ctl("imgproblem"));
    // This types 2, 5 and 8. Three numbers are fewer than the five the screen asks for, so the
    // click on lblque is refused and the panel stays open for the picture.
    for (int k = 0; k < 3; ++k) sbt::type(s->ctl("tr", k), QString::number(k * 3 + 2));
    sbt::click(s->ctl("lblque"));
    shot("mmmrform-refused");
    // Boxes 3 to 5 take 11, 14 and 17, which join the earlier three to make six numbers.
    for (int k = 3; k < 6; ++k) sbt::type(s->ctl("tr", k), QString::number(k * 3 + 2));
    shot("mmmrform-myproblem");
    sbt::click(s->ctl("lblprint"));
    sbt::click(s->ctl("lblexam"));
    lastPdf("mmmrform-exercise");
    sbt::click(s->ctl("lblprint"));
    sbt::click(s->ctl("lblsolution"));
    lastPdf("mmmrform-solution");
}
