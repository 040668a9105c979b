// Pictures of the counting screens and PDFs of their sheets for looking at
// the work (SB_SHOT_DIR=/tmp/shots).
#include "platform/frame.h"
#include "platform/preview.h"
#include "platform/random.h"
#include "platform/report.h"
#include "tests/support/shots.h"

#include <QDir>

using namespace sb;

namespace {

// Walks the counting screens through scripted states and takes a picture or a sheet's PDF at each
// one. A test opens a screen by name, clicks, types or hovers on its controls, then hands shot or
// lastPdf a name for the result. The only assertions are that the screens opened, so how they look
// is left to whoever views the output. SetUp seeds the random numbers before every test, which
// keeps the pictures comparable from run to run.
class CountingShots : public sbt::ShotTest {
protected:
    // GoogleTest calls this for a fresh fixture before each test, so a test starts from the same
    // seed whichever others ran before it. The override replaces the base SetUp, which therefore
    // has to be called by hand.
    void SetUp() override {
        sbt::ShotTest::SetUp();
        Random::seed(12);
    }
};

} // namespace

TEST_F(CountingShots, SortGrids) {
    for (const char* name : {"sortform", "sortform1", "sortform2"}) {
        Screen* s = sbt::open(name);
        // A failed ASSERT leaves the whole test body, so a screen that does not open also skips
        // the names after it.
        ASSERT_NE(s, nullptr);
        sbt::click(s->ctl("icar", 1));
        sbt::click(s->ctl("icar", 7));
        sbt::type(s->ctl("tcans", 1), "3");
        sbt::type(s->ctl("tcans", 2), "12");
        sbt::hover(s->ctl("icar", 3));
        shot(name);
        sbt::click(s->ctl("lbltip"));
        // The name is a plain C string; without the QString round it the + would not compile.
        shot(QString(name) + "-star");
        sbt::click(s->ctl("lblclose"));
    }
}

TEST_F(CountingShots, MatchAndCount) {
    for (const char* name : {"sortshapeform", "sortshapeform3", "sortshapeform2"}) {
        Screen* s = sbt::open(name);
        ASSERT_NE(s, nullptr);
        sbt::type(s->ctl("tsans", 1), "3");
        sbt::type(s->ctl("tsans", 2), "7");
        shot(name);
        sbt::click(s->ctl("lbltip"));
        sbt::click(s->ctl("lblprint"));
        shot(QString(name) + "-print");
        sbt::click(s->ctl("lblexercise"));
        lastPdf(QString(name) + "-exercise");
        sbt::click(s->ctl("lblprint"));
        sbt::click(s->ctl("lblprint"));
    sbt::click(s->ctl("lblsolution"));
        lastPdf(QString(name) + "-solution");
        // Both PDFs have been taken by now, so the previews can go before the next screen is
        // opened.
        closeAllPreviews();
        sbt::click(s->ctl("lblclose"));
    }
}

TEST_F(CountingShots, Balloons) {
    Screen* s = sbt::open("gballoon");
    ASSERT_NE(s, nullptr);
    sbt::click(s->ctl("optnum3"));
    sbt::click(s->ctl("ian1", 1));
    sbt::click(s->ctl("ian3", 2));
    sbt::type(s->ctl("txttball"), "21");
    shot("gballoon");
    sbt::click(s->ctl("istar"));
    shot("gballoon-star");
    sbt::click(s->ctl("lblprint"));
    sbt::click(s->ctl("lblexercise"));
    lastPdf("gballoon-exercise");
    sbt::click(s->ctl("lblprint"));
    sbt::click(s->ctl("lblsolution"));
    lastPdf("gballoon-solution");
}

TEST_F(CountingShots, Animals) {
    Screen* s = sbt::open("canimal");
    ASSERT_NE(s, nullptr);
    sbt::click(s->ctl("opthard"));
    sbt::click(s->ctl("ian1", 1));
    sbt::click(s->ctl("ian1", 2));
    shot("canimal");
    for (int k = 0; k < 31; ++k) {
        sbt::click(s->ctl("lblrefresh"));
        // Of the 31 refreshes those with k = 3, 11, 19 and 27 are kept. As k starts at 0,
        // canimal-3 shows the problem after the fourth refresh.
        if (k % 8 == 3) shot(QString("canimal-%1").arg(k));
    }
    sbt::click(s->ctl("lblprint"));
    sbt::click(s->ctl("lblexercise"));
    lastPdf("canimal-exercise");
    sbt::click(s->ctl("lblprint"));
    sbt::click(s->ctl("lblsolution"));
    lastPdf("canimal-solution");
}

TEST_F(CountingShots, NumberGrids) {
    Screen* s = sbt::open("findnumform");
    ASSERT_NE(s, nullptr);
    for (int n : {1, 2, 3, 4, 5}) sbt::click(s->ctl("lblnum", n));
    sbt::hover(s->ctl("lblnum", 40));
    shot("findnumform");
    sbt::click(s->ctl("lblauto"));
    shot("findnumform-star");
    sbt::click(s->ctl("lblprint"));
    sbt::click(s->ctl("lblexercise"));
    lastPdf("findnumform-exercise1");
    sbt::click(s->ctl("lblprint"));
    sbt::click(s->ctl("lblsolution"));
    lastPdf("findnumform-solution1");
    // The same sheets are printed again under this option, so the PDF names end in 1 and 3 to keep
    // the two sets apart.
    sbt::click(s->ctl("optnum3"));
    shot("findnumform-between");
    sbt::click(s->ctl("lblprint"));
    sbt::click(s->ctl("lblexercise"));
    lastPdf("findnumform-exercise3");
    sbt::click(s->ctl("lblprint"));
    sbt::click(s->ctl("lblsolution"));
    lastPdf("findnumform-solution3");
    sbt::click(s->ctl("lblclose"));

    // The pointer is reused for the second screen; the first was closed just above and must not be
    // touched through s again.
    s = sbt::open("skipnumform");
    ASSERT_NE(s, nullptr);
    for (int n : {2, 3, 4, 10, 15}) sbt::click(s->ctl("lblnum", n));
    sbt::click(s->ctl("lblauto"));
    shot("skipnumform");
    sbt::click(s->ctl("lblprint"));
    shot("skipnumform-print");
    sbt::click(s->ctl("lblexercise"));
    lastPdf("skipnumform-exercise");
    sbt::click(s->ctl("lblprint"));
    sbt::click(s->ctl("lblsolution"));
    lastPdf("skipnumform-solution");
}
