// Pictures of the four estimation screens and their sheets for looking at
// the work (SB_SHOT_DIR=/tmp/shots).
#include "tests/support/shots.h"


namespace {
// Adds nothing to its base; it gives these tests a suite name of their own.
class EstimationShots : public sbt::ShotTest {};

const char* const kScreens[] = {"aestnumsform", "bestnumsform", "cestnumsform", "destnumsform"};
} // namespace

TEST_F(EstimationShots, FourScreens) {
    // A fixed seed makes the drawn problems repeat, so pictures from two runs can be compared.
    sb::Random::seed(5);
    for (const char* n : kScreens) {
        sb::Screen* s = sbt::open(n);
        ASSERT_NE(s, nullptr) << n;
        shot(n);
        sbt::click(s->ctl("fourdigit"));
        shot(QString(n) + "_top");
        sbt::click(s->ctl("imgproblem"));
        // Only the upper box is filled. The solve click below is therefore refused for the blank
        // lower box, and the picture shows the entry panel with its message.
        sbt::type(s->ctl("txttnum1"), "45");
        for (const char* solve : {"lblasolve", "lblbsolve", "lblsolve"}) // each screen has one of them
            if (s->has(solve)) sbt::click(s->ctl(solve));
        shot(QString(n) + "_myproblem");
        // The division screen has no option panel, since its print button prints at once.
        if (s->has("picpoption")) {
            sbt::click(s->ctl("lblprint1"));
            shot(QString(n) + "_print");
        }
        s->unload();
        sbt::settle();
    }
}

// Every sheet as PDF pages: exercise and solution at each level, the division sheets.
TEST_F(EstimationShots, SheetsAsPdf) {
    sb::Random::seed(11);
    for (const char* n : kScreens) {
        sb::Screen* s = sbt::open(n);
        ASSERT_NE(s, nullptr);
        // The missing option panel marks the division screen, which also has no two-digit level.
        const bool division = !s->has("picpoption");
        const QStringList levels = division ? QStringList{"threedigit", "fourdigit"}
                                            : QStringList{"twodigit", "threedigit", "fourdigit"};
        for (int k = 0; k < levels.size(); ++k) {
            sbt::click(s->ctl(levels[k]));
            const QString base = n + QString("_level%1").arg(k + 1);
            sbt::click(s->ctl("lblprint1"));
            if (division) {
                lastPdf(base);
                continue;
            }
            // The exercise has to be printed first: the solution button stays disabled until there
            // is a printed problem to solve.
            sbt::click(s->ctl("lblexam"));
            lastPdf(base + "_exercise");
            sbt::click(s->ctl("lblprint1"));
            sbt::click(s->ctl("lblsolution"));
            lastPdf(base + "_solution");
        }
        sb::closeAllPreviews();
        s->unload();
        sbt::settle();
    }
}
