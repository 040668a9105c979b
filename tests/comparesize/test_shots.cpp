// Pictures of the two picture question screens and PDFs of their sheets for
// looking at the work (SB_SHOT_DIR=/tmp/shots).
#include "platform/frame.h"
#include "platform/preview.h"
#include "platform/random.h"
#include "platform/report.h"
#include "tests/support/harness.h"

#include <QDir>

using namespace sb;

namespace {

class PictureQuestionShots : public sbt::ScreenTest {
protected:
    QString dir;
    void SetUp() override {
        dir = qEnvironmentVariable("SB_SHOT_DIR");
        if (dir.isEmpty()) GTEST_SKIP() << "set SB_SHOT_DIR to write screenshots";
        QDir().mkpath(dir);
        sbt::ScreenTest::SetUp();
        Random::seed(8);
    }
    void TearDown() override {
        closeAllPreviews();
        if (!dir.isEmpty()) sbt::ScreenTest::TearDown();
    }
    void shot(const QString& name) { sbt::screenshot(&frame(), dir + "/" + name + ".png"); }
    void pdf(const QString& name) {
        if (Report* r = PreviewLog::lastReport()) r->exportPdf(dir + "/" + name + ".pdf");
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
        pdf(name + "-exercise");
        sbt::click(s->ctl("lblprint"));
        sbt::click(s->ctl("lblsolution"));
        pdf(name + "-solution");
    }
};

} // namespace

TEST_F(PictureQuestionShots, CompareBySize) { lookAt("comparethingsform", 2); }

TEST_F(PictureQuestionShots, EstimateMeasurement) { lookAt("estimatemeasurementform", 4); }
