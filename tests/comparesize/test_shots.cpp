// Pictures of the two picture question screens and PDFs of their sheets for
// looking at the work (SB_SHOT_DIR=/tmp/shots).
#include "platform/random.h"
#include "tests/support/shots.h"

using namespace sb;

namespace {

class PictureQuestionShots : public sbt::ShotTest {
protected:
    void SetUp() override {
        sbt::ShotTest::SetUp();
        Random::seed(8);
    }
    // Answers, the star, a highlight, then the exercise and solution sheets.
    void lookAt(const QString& name, int slotTotal) {
        Screen* s = sbt::open(name);
        ASSERT_NE(s, nullptr);
        shot(name);
        sbt::click(s->ctl("lq1a", 1));
        sbt::click(s->ctl("lq2a", 2));
        sbt::hover(s->ctl(QString("lq%1a").arg(slotTotal), 1));
        shot(name + "-answered");
        sbt::click(s->ctl("lbltip"));
        shot(name + "-tip");
        sbt::click(s->ctl("lblprint"));
        shot(name + "-print");
        sbt::click(s->ctl("lblexercise"));
        lastPdf(name + "-exercise");
        sbt::click(s->ctl("lblprint"));
        sbt::click(s->ctl("lblsolution"));
        lastPdf(name + "-solution");
    }
};

} // namespace

TEST_F(PictureQuestionShots, CompareBySize) { lookAt("comparethingsform", 2); }

TEST_F(PictureQuestionShots, EstimateMeasurement) { lookAt("estimatemeasurementform", 4); }
