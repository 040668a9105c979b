// Pictures of the counting screens and PDFs of their sheets for looking at
// the work (SB_SHOT_DIR=/tmp/shots).
#include "platform/frame.h"
#include "platform/preview.h"
#include "platform/random.h"
#include "platform/report.h"
#include "tests/support/harness.h"

#include <QDir>

using namespace sb;

namespace {

class CountingShots : public sbt::ScreenTest {
protected:
    QString dir;
    void SetUp() override {
        dir = qEnvironmentVariable("SB_SHOT_DIR");
        if (dir.isEmpty()) GTEST_SKIP() << "set SB_SHOT_DIR to write screenshots";
        QDir().mkpath(dir);
        sbt::ScreenTest::SetUp();
        Random::seed(12);
    }
    void TearDown() override {
        closeAllPreviews();
        if (!dir.isEmpty()) sbt::ScreenTest::TearDown();
    }
    void shot(const QString& name) { sbt::screenshot(&frame(), dir + "/" + name + ".png"); }
    void lastPdf(const QString& name) {
        if (Report* r = PreviewLog::lastReport()) r->exportPdf(dir + "/" + name + ".pdf");
    }
};

} // namespace

TEST_F(CountingShots, SortGrids) {
    for (const char* name : {"sortform", "sortform1", "sortform2"}) {
        Screen* s = sbt::open(name);
        ASSERT_NE(s, nullptr);
        sbt::click(s->ctl("icar", 1));
        sbt::click(s->ctl("icar", 7));
        sbt::type(s->ctl("tcans", 1), "3");
        sbt::type(s->ctl("tcans", 2), "12");
        sbt::hover(s->ctl("icar", 3));
        shot(name);
        sbt::click(s->ctl("lbltip"));
        shot(QString(name) + "-star");
        sbt::click(s->ctl("lblclose"));
    }
}
