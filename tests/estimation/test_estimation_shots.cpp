// Pictures of the four estimation screens and their sheets for looking at
// the work (SB_SHOT_DIR=/tmp/shots).
#include "platform/frame.h"
#include "platform/preview.h"
#include "platform/random.h"
#include "platform/report.h"
#include "tests/support/harness.h"

#include <QDir>

namespace {
class EstimationShots : public sbt::ScreenTest {};

const char* const kScreens[] = {"aestnumsform", "bestnumsform", "cestnumsform", "destnumsform"};
} // namespace

TEST_F(EstimationShots, FourScreens) {
    const QString dir = qEnvironmentVariable("SB_SHOT_DIR");
    if (dir.isEmpty()) GTEST_SKIP() << "set SB_SHOT_DIR to write screenshots";
    QDir().mkpath(dir);
    sb::Random::seed(5);
    for (const char* n : kScreens) {
        sb::Screen* s = sbt::open(n);
        ASSERT_NE(s, nullptr) << n;
        sbt::screenshot(&sb::frame(), dir + "/" + n + ".png");
        sbt::click(s->ctl("fourdigit"));
        sbt::screenshot(&sb::frame(), dir + "/" + n + "_top.png");
        sbt::click(s->ctl("imgproblem"));
        sbt::type(s->ctl("txttnum1"), "45");
        for (const char* solve : {"lblasolve", "lblbsolve", "lblsolve"}) sbt::click(s->ctl(solve));
        sbt::screenshot(&sb::frame(), dir + "/" + n + "_myproblem.png");
        if (s->ctl("picpoption")) {
            sbt::click(s->ctl("lblprint1"));
            sbt::screenshot(&sb::frame(), dir + "/" + n + "_print.png");
        }
        s->unload();
        sbt::settle();
    }
}

// Every sheet as PDF pages: exercise and solution at each level, the division sheets.
TEST_F(EstimationShots, SheetsAsPdf) {
    const QString dir = qEnvironmentVariable("SB_SHOT_DIR");
    if (dir.isEmpty()) GTEST_SKIP() << "set SB_SHOT_DIR to write sheets";
    QDir().mkpath(dir);
    sb::Random::seed(11);
    for (const char* n : kScreens) {
        sb::Screen* s = sbt::open(n);
        ASSERT_NE(s, nullptr);
        const bool division = !s->ctl("picpoption");
        const QStringList levels = division ? QStringList{"threedigit", "fourdigit"}
                                            : QStringList{"twodigit", "threedigit", "fourdigit"};
        for (int k = 0; k < levels.size(); ++k) {
            sbt::click(s->ctl(levels[k]));
            const QString base = dir + "/" + n + QString("_level%1").arg(k + 1);
            sbt::click(s->ctl("lblprint1"));
            if (division) {
                sb::PreviewLog::lastReport()->exportPdf(base + ".pdf");
                continue;
            }
            sbt::click(s->ctl("lblexam"));
            sb::PreviewLog::lastReport()->exportPdf(base + "_exercise.pdf");
            sbt::click(s->ctl("lblprint1"));
            sbt::click(s->ctl("lblsolution"));
            sb::PreviewLog::lastReport()->exportPdf(base + "_solution.pdf");
        }
        sb::closeAllPreviews();
        s->unload();
        sbt::settle();
    }
}
