// Pictures of the measurement screens and PDFs of their sheets for looking
// at the work (SB_SHOT_DIR=/tmp/shots).
#include "facilities/measurement/wexerciseform.h"
#include "platform/random.h"
#include "tests/support/shots.h"

using namespace sb;

namespace {

// Drives each measurement screen by clicks and keystrokes and captures it along the way. A test
// opens a screen by name, stops at once if none comes back, then mixes input with shot() calls.
// Input builds up on the open screen, so a picture shows the result of all the steps before it,
// and moving a step changes the later pictures. Apart from those null checks nothing is asserted
// about what the screens show.
class MeasureShots : public sbt::ShotTest {
protected:
    void SetUp() override {
        sbt::ShotTest::SetUp();
        // Seeded after the base set-up and before each test body, so random questions do not
        // depend on which tests ran earlier.
        Random::seed(9);
    }
};

} // namespace

TEST_F(MeasureShots, TableAndItsSheets) {
    Screen* s = sbt::open("measurementform");
    ASSERT_NE(s, nullptr);
    shot("measurementform");
    // The leading \b is a backspace that removes one character already in the box before the new
    // digits go in.
    sbt::type(s->ctl("t7"), "\b3");
    sbt::type(s->ctl("t32"), "\b37");
    shot("measurementform-typed");
    // Below freezing, tiny and huge numbers, long decimals.
    sbt::type(s->ctl("t32"), "\b\b-40");
    // Absolute zero in Celsius, the lowest temperature that has a meaning.
    sbt::type(s->ctl("t33"), "\b-273.15");
    sbt::type(s->ctl("t8"), "\b0.0000000000000000001");
    sbt::type(s->ctl("t16"), "\b99999999999999999999");
    sbt::type(s->ctl("t21"), "\b123456789");
    sbt::type(s->ctl("t3"), "\b1.23456789");
    sbt::type(s->ctl("t20"), "\b0.000123456");
    sbt::type(s->ctl("t9"), "\b987654.321");
    shot("measurementform-extremes");
    const char* groups[4] = {"length", "weight", "area", "time"};
    for (int g = 1; g <= 4; ++g) {
        // Each pass prints two sheets, and the print label is clicked anew before each one. For g
        // = 1 the names are DataReport45-length-exercise and DataReport45-length-solution.
        sbt::click(s->ctl(QString("lblprint%1").arg(g)));
        if (g == 1) shot("measurementform-print");
        sbt::click(s->ctl("optnew"));
        sbt::click(s->ctl("lblexam"));
        lastPdf(QString("DataReport45-%1-exercise").arg(groups[g - 1]));
        sbt::click(s->ctl(QString("lblprint%1").arg(g)));
        sbt::click(s->ctl("lblsolution"));
        lastPdf(QString("DataReport45-%1-solution").arg(groups[g - 1]));
    }
}

TEST_F(MeasureShots, HowToMeasureAndItsSheets) {
    Screen* s = sbt::open("hmeasurment");
    ASSERT_NE(s, nullptr);
    shot("hmeasurment");
    sbt::click(s->ctl("lbln"));
    shot("hmeasurment-thing14");
    sbt::click(s->ctl("lbltest"));
    sbt::click(s->ctl("lblb"));
    for (int u : {8, 8, 6}) sbt::click(s->ctl("ipick", u));
    sbt::hover(s->ctl("ipick", 10));
    shot("hmeasurment-test");
    sbt::click(s->ctl("lblprint"));
    shot("hmeasurment-print");
    sbt::click(s->ctl("lblexercise"));
    lastPdf("DataReport50-exercise");
    sbt::click(s->ctl("lblprint"));
    sbt::click(s->ctl("lblsolution"));
    lastPdf("DataReport50-solution");
}

TEST_F(MeasureShots, Converter) {
    Screen* s = sbt::open("measureconvertform");
    ASSERT_NE(s, nullptr);
    shot("measureconvertform");
    sbt::clickRow(s->ctl("ListView1"), 15);
    sbt::type(s->ctl("txtfrom"), "\b45");
    shot("measureconvertform-days");
    sbt::click(s->ctl("optnum5"));
    sbt::clickRow(s->ctl("ListView1"), 1);
    sbt::type(s->ctl("txtfrom"), "\b37");
    shot("measureconvertform-temperature");
    // Two backspaces, because the box still holds the two digits of 37. At -40 Celsius and
    // Fahrenheit meet.
    sbt::type(s->ctl("txtfrom"), "\b\b-40");
    shot("measureconvertform-frost");
    sbt::click(s->ctl("optnum1"));
    sbt::clickRow(s->ctl("ListView1"), 26);
    sbt::type(s->ctl("txtfrom"), "\b7");
    shot("measureconvertform-years");
    // The longest working: a factor of many places times the largest number.
    sbt::click(s->ctl("optnum3"));
    sbt::clickRow(s->ctl("ListView1"), 17);
    sbt::type(s->ctl("txtfrom"), "\b99999");
    shot("measureconvertform-tons");
}

TEST_F(MeasureShots, WeighingScale) {
    Screen* s = sbt::open("wexerciseform");
    ASSERT_NE(s, nullptr);
    // The cast is unchecked, so the name opened above must belong to this class. It is needed to
    // reach showQuestion, which sets a fixed question instead of a random one.
    auto* w = static_cast<measurement::wexerciseform*>(s);
    w->showQuestion(5, 4);
    shot("wexerciseform");
    sbt::click(s->ctl("i5"));
    for (int i = 0; i < 4; ++i) sbt::click(s->ctl("lbladd"));
    shot("wexerciseform-weighed");
    // With the 4 clicks above this makes 44, far more than the weighing needed, to picture a
    // crowded scale.
    for (int i = 0; i < 40; ++i) sbt::click(s->ctl("lbladd"));
    shot("wexerciseform-full");
}

TEST_F(MeasureShots, ShapeAndCircleSizes) {
    Screen* s = sbt::open("shapesizeform");
    ASSERT_NE(s, nullptr);
    shot("shapesizeform");
    // The answer is copied from the screen's own label, so it fits whatever question was drawn,
    // while the perimeter gets a fixed 1.
    sbt::type(s->ctl("txtalength"), s->ctl("lblalength").caption());
    sbt::type(s->ctl("txtsperimeter"), "1");
    sbt::click(s->ctl("iauto3"));
    shot("shapesizeform-answered");
    // The first screen is unloaded and pending work settled before the next opens; s is then
    // reassigned, so the old pointer is not used again.
    s->unload();
    sbt::settle();
    s = sbt::open("circlesizeform");
    ASSERT_NE(s, nullptr);
    shot("circlesizeform");
    sbt::type(s->ctl("txtradius1"), s->ctl("lblradius1").caption());
    sbt::type(s->ctl("txtdiameter"), "3");
    sbt::click(s->ctl("iauto3"));
    sbt::click(s->ctl("iauto4"));
    shot("circlesizeform-answered");
}
