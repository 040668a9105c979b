// Pictures of the number reading screens and PDFs of their sheets for looking
// at the work (SB_SHOT_DIR=/tmp/shots).
#include "platform/random.h"
#include "tests/support/shots.h"

using namespace sb;

namespace {
// Walks both reading screens through their parts, print panel, exercise and solution, saving a
// picture or a PDF at each stage for someone to look at. Apart from the screen having opened,
// nothing is asserted, so a bad layout shows only to the eye.
class ReadShots : public sbt::ShotTest {};
} // namespace

TEST_F(ReadShots, Readform) {
    Random::seed(12);
    Screen* s = sbt::open("readform");
    ASSERT_NE(s, nullptr);
    sbt::click(s->ctl("opt11"));
    // A long reading is set by hand, to show how the words fill the screen.
    s->ctl("num").setCaption("777777777777");
    sbt::click(s->ctl("lblparts"));
    shot("readform");
    sbt::click(s->ctl("lblprint"));
    shot("readform-print");
    sbt::click(s->ctl("lblexam"));
    lastPdf("DataReport4-exercise");
    sbt::click(s->ctl("lblprint"));
    sbt::click(s->ctl("lblsolution"));
    lastPdf("DataReport4-solution");
    // Three digits show how a short number sits in the twelve columns.
    sbt::click(s->ctl("opt2"));
    sbt::click(s->ctl("lblprint"));
    sbt::click(s->ctl("lblexam"));
    sbt::click(s->ctl("lblprint"));
    sbt::click(s->ctl("lblsolution"));
    lastPdf("DataReport4-solution-3digits");
}

TEST_F(ReadShots, Decimalform) {
    Random::seed(13);
    Screen* s = sbt::open("decimalform");
    ASSERT_NE(s, nullptr);
    sbt::click(s->ctl("ophundred"));
    sbt::click(s->ctl("lblparts"));
    shot("decimalform");
    sbt::click(s->ctl("lblprint"));
    shot("decimalform-print");
    sbt::click(s->ctl("lblexercise"));
    lastPdf("DataReport6-exercise");
    sbt::click(s->ctl("lblprint"));
    sbt::click(s->ctl("lblsolution"));
    lastPdf("DataReport6-solution");
    s->ctl("cmbptype").setListIndex(1);
    sbt::click(s->ctl("lblprint"));
    // SAME keeps the numbers, so the PDFs of both types can be laid side by side.
    sbt::click(s->ctl("optsame"));
    sbt::click(s->ctl("lblexercise"));
    lastPdf("DataReport6-text-exercise");
    sbt::click(s->ctl("lblprint"));
    sbt::click(s->ctl("lblsolution"));
    lastPdf("DataReport6-text-solution");
}
