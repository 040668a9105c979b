// Pictures of the number reading screens and PDFs of their sheets for looking
// at the work (SB_SHOT_DIR=/tmp/shots).
#include "facilities/readnumbers/readsheets.h"
#include "platform/frame.h"
#include "platform/preview.h"
#include "platform/random.h"
#include "tests/support/harness.h"

#include <QDir>

using namespace sb;

namespace {

class ReadShots : public sbt::ScreenTest {
protected:
    QString dir;
    void SetUp() override {
        dir = qEnvironmentVariable("SB_SHOT_DIR");
        if (dir.isEmpty()) GTEST_SKIP() << "set SB_SHOT_DIR to write screenshots";
        QDir().mkpath(dir);
        sbt::ScreenTest::SetUp();
    }
    void TearDown() override {
        closeAllPreviews();
        if (!dir.isEmpty()) sbt::ScreenTest::TearDown();
    }
    void shot(const QString& name) { sbt::screenshot(&frame(), dir + "/" + name + ".png"); }
    void pdf(const QString& name) {
        if (Report* r = PreviewLog::lastReport()) r->exportPdf(dir + "/" + name + ".pdf");
    }
};

} // namespace

TEST_F(ReadShots, Readform) {
    Random::seed(12);
    Screen* s = sbt::open("readform");
    ASSERT_NE(s, nullptr);
    sbt::click(s->ctl("opt11"));
    s->ctl("num").setCaption("745120015011");
    sbt::click(s->ctl("lblparts"));
    shot("readform");
    sbt::click(s->ctl("lblprint"));
    shot("readform-print");
    sbt::click(s->ctl("lblexam"));
    pdf("DataReport4-exercise");
    sbt::click(s->ctl("lblprint"));
    sbt::click(s->ctl("lblsolution"));
    pdf("DataReport4-solution");
    sbt::click(s->ctl("opt2"));
    sbt::click(s->ctl("lblprint"));
    sbt::click(s->ctl("lblexam"));
    sbt::click(s->ctl("lblprint"));
    sbt::click(s->ctl("lblsolution"));
    pdf("DataReport4-solution-3digits");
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
    pdf("DataReport6-exercise");
    sbt::click(s->ctl("lblprint"));
    sbt::click(s->ctl("lblsolution"));
    pdf("DataReport6-solution");
    s->ctl("cmbptype").setListIndex(1);
    sbt::click(s->ctl("lblprint"));
    sbt::click(s->ctl("optsame"));
    sbt::click(s->ctl("lblexercise"));
    pdf("DataReport6-text-exercise");
    sbt::click(s->ctl("lblprint"));
    sbt::click(s->ctl("lblsolution"));
    pdf("DataReport6-text-solution");
}
