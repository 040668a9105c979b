// Pictures of the six screens for looking at the work (SB_SHOT_DIR=/tmp/shots).
#include "tests/support/shots.h"

#include <QTest>

namespace {
// Saves pictures and PDF sheets of the six addition and subtraction screens for a person to look
// at, checking only that each screen opens.
class AddSubShots : public sbt::ShotTest {};
}

TEST_F(AddSubShots, SixScreens) {
    // A fixed seed keeps the generated problems the same, so pictures of two runs can be compared.
    sb::Random::seed(7);
    for (const char* n : {"additionform", "madditionform", "hadditionform", "subtractfrm", "msubtractfrm",
                          "hsubtractfrm"}) {
        sb::Screen* s = sbt::open(n);
        ASSERT_NE(s, nullptr) << n;
        shot(n);
        sbt::click(s->ctl("imgproblem"));
        // One digit is typed so that the picture shows an own problem half entered.
        sbt::type(s->ctl("txttnum1"), "5");
        shot(QString(n) + "_myproblem");
        sbt::click(s->ctl(s->has("lblprint") ? "lblprint" : "lblrefresh"));
        shot(QString(n) + "_panels");
        s->unload();
        sbt::settle();
    }
}

// The sheets of every screen as PDF pages (SB_SHOT_DIR=/tmp/shots).
TEST_F(AddSubShots, SheetsAsPdf) {
    sb::Random::seed(9);
    struct Own {
        const char* screen;
        QStringList problems; // top and bottom digits, typed in reading order
    };
    // Each string splits in the middle: "0507" is 05 over 07. The problems include ones with
    // carries or borrowing and ones without.
    const Own own[] = {
        {"additionform", {"4738", "9999", "0507", "1234"}},
        {"madditionform", {"999999", "123456", "050007"}},
        {"hadditionform", {"12345678", "99999999", "00000000"}},
        {"subtractfrm", {"5217", "5823", "5048", "4541"}},
        {"msubtractfrm", {"503278", "352127", "325152"}},
        {"hsubtractfrm", {"50001234", "80000999", "86172861"}},
    };
    for (const Own& o : own) {
        sb::Screen* s = sbt::open(o.screen);
        ASSERT_NE(s, nullptr);
        const QString name = o.screen;
        sbt::click(s->ctl(s->has("lblprint") ? "lblprint" : "lblrefresh"));
        sbt::click(s->ctl("lblexam"));
        // lastPdf is given only a file name, so it has to follow directly on the click whose sheet
        // it is to save.
        lastPdf(name + "_exercise");
        sbt::click(s->ctl(s->has("lblprint") ? "lblprint" : "lblrefresh"));
        sbt::click(s->ctl("lblsolution"));
        lastPdf(name + "_answers");
        for (const QString& p : o.problems) {
            sbt::click(s->ctl("imgproblem"));
            for (QChar ch : p) QTest::keyClicks(s->focusWidget(), QString(ch));
            sbt::click(s->ctl("lblsolve"));
        }
        // Printed once after the loop, so that the screen's own problems all come out on one
        // solution sheet.
        sbt::click(s->ctl("lblprintsol"));
        lastPdf(name + "_solution");
        sb::closeAllPreviews();
        s->unload();
        sbt::settle();
    }
}
