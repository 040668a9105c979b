// Pictures of the abacus and picture screens and PDFs of their sheets, for
// looking at the work (SB_SHOT_DIR=/tmp/shots).
#include "facilities/abacus/abacuslogic.h"
#include "facilities/abacus/abacussheets.h"
#include "platform/frame.h"
#include "platform/preview.h"
#include "platform/random.h"
#include "shell/modulestate.h"
#include "tests/support/shots.h"

using namespace sb;

namespace {

// Clicks, typed answers and timer ticks bring each screen into a state worth looking at, and
// shot() then takes its picture under the given name. The last test hands finished sheets to pdf()
// instead. Beyond asserting that each screen opens, nothing is judged here. SetUp seeds the random
// numbers after the base set-up, so the same exercises are drawn on every run. Within a test one
// pointer serves several screens, each unloaded before the next is opened.
class AbacusShots : public sbt::ShotTest {
protected:
    void SetUp() override {
        sbt::ShotTest::SetUp();
        Random::seed(11);
    }
};

} // namespace

TEST_F(AbacusShots, AbacusScreens) {
    Screen* s = sbt::open("tballform");
    ASSERT_NE(s, nullptr);
    // Ball indexes start at 0, so clicking index 2 moves three balls over.
    sbt::click(s->ctl("ian1", 2));
    sbt::click(s->ctl("ian2", 6));
    shot("tballform");
    sbt::click(s->ctl("ian3", 9)); // all ten over, then the star shows the target alone
    sbt::click(s->ctl("lbltip"));
    shot("tballform-star");
    sbt::click(s->ctl("optcount"));
    // Count mode deals its balls on the timer tick, so the tick is sent by hand before the boxes
    // are filled.
    sbt::tick(s->ctl("Timer1"));
    sbt::type(s->ctl("tleft1"), "3");
    sbt::type(s->ctl("tright1"), "5");
    shot("tballform-count");
    sbt::click(s->ctl("lblprint"));
    shot("tballform-print");
    s->unload();

    s = sbt::open("addabacusform");
    ASSERT_NE(s, nullptr);
    sbt::click(s->ctl("lbl1"));
    sbt::click(s->ctl("lbr1"));
    sbt::click(s->ctl("ian3", 4));
    // Both numbers of a rod are at most 5, so 12 is a wrong answer for any draw.
    sbt::type(s->ctl("tright1"), "12");
    shot("addabacusform");
    sbt::click(s->ctl("lbltip"));
    shot("addabacusform-star");
    sbt::click(s->ctl("lblprint"));
    shot("addabacusform-print");
    s->unload();

    s = sbt::open("subabacusform");
    ASSERT_NE(s, nullptr);
    // The tick comes first because it lays out the balls that the next click moves.
    sbt::tick(s->ctl("Timer1"));
    sbt::click(s->ctl("ian1", 0));
    sbt::type(s->ctl("tright2"), "1");
    shot("subabacusform");
    sbt::click(s->ctl("lbltip"));
    shot("subabacusform-star");
}

TEST_F(AbacusShots, PictureScreens) {
    Screen* s = sbt::open("pickaddnumform");
    ASSERT_NE(s, nullptr);
    for (int i = 0; i < 4; ++i) sbt::click(s->ctl("lic1"));
    sbt::click(s->ctl("lic3"));
    sbt::type(s->ctl("txtans"), "7");
    shot("pickaddnumform");
    sbt::click(s->ctl("lbltip"));
    // The print panel is opened before the picture is taken, so one shot shows it together with
    // the filled rows.
    sbt::click(s->ctl("lblprint"));
    shot("pickaddnumform-star");
    s->unload();

    s = sbt::open("picksubform");
    ASSERT_NE(s, nullptr);
    sbt::click(s->ctl("icp1", 1));
    for (int i = 1; i <= 10; ++i) sbt::click(s->ctl("icp2", i));
    sbt::click(s->ctl("iauto", 2));
    sbt::type(s->ctl("txtans", 0), "3");
    shot("picksubform");
    s->unload();

    s = sbt::open("picmultiply");
    ASSERT_NE(s, nullptr);
    sbt::click(s->ctl("lbltip"));
    shot("picmultiply");
    s->unload();

    s = sbt::open("divnumform");
    ASSERT_NE(s, nullptr);
    sbt::type(s->ctl("txttball"), "100"); // a wrong total drawn first
    sbt::key(s->ctl("txttball"), Qt::Key_Return);
    // The star follows the drawing of a hundred, so the picture shows whether leftover buttons
    // remain around the right answer.
    sbt::click(s->ctl("lbltip"));
    shot("divnumform");
    s->unload();

    s = sbt::open("subthingform");
    ASSERT_NE(s, nullptr);
    sbt::click(s->ctl("opt10"));
    // The number of pictures depends on the draw, so the loop runs to 20 and leaves the click
    // results unchecked.
    for (int i = 1; i <= 20; ++i) sbt::click(s->ctl("icake2", i));
    sbt::click(s->ctl("icake1", 2));
    sbt::click(s->ctl("iauto", 2));
    shot("subthingform");
    sbt::click(s->ctl("lblprint"));
    shot("subthingform-print");
    s->unload();

    s = sbt::open("addcakeform");
    ASSERT_NE(s, nullptr);
    sbt::click(s->ctl("opt30"));
    sbt::click(s->ctl("icake1", 2));
    sbt::type(s->ctl("txtup101"), "9");
    shot("addcakeform");
}

TEST_F(AbacusShots, Sheets) {
    pdf(abacus::collectCountSheet(false), "DataReport88");
    pdf(abacus::collectCountSheet(true), "DataReport89");
    pdf(abacus::abacusSubtractionSheet(), "DataReport91");
    pdf(abacus::addNSheet(3), "DataReport93");
    pdf(abacus::circleSheet(true), "DataReport90");
    pdf(abacus::circleSheet(false), "DataReport92");
    pdf(abacus::eggSheet(true), "DataReport38");
    pdf(abacus::eggSolution(), "DataReport38-solution");
    // The two subtraction sheets take no numbers as arguments but read the kept ones, which makes
    // the solution answer the exercise before it. The addition numbers are kept further down,
    // after both subtraction PDFs are made, because both kinds of sheet read the same store.
    abacus::keepThingsSheet(abacus::subtractionSheetNumbers(programDraws(), 3));
    pdf(abacus::thingsSubtractionSheet(false), "DataReport40");
    pdf(abacus::thingsSubtractionSheet(true), "DataReport40-solution");
    abacus::keepThingsSheet(abacus::additionSheetNumbers(programDraws(), 2));
    pdf(abacus::thingsAdditionSheet(false), "DataReport39");
    pdf(abacus::thingsAdditionSheet(true), "DataReport39-solution");
    // This sheet is given its question texts directly, so it needs no kept numbers.
    pdf(abacus::basketSheet({"One box contains 3 juice boxes. How many juice boxes can stay in 2 boxes?",
                             "One box contains 5 candles. How many candles can stay in 4 boxes?",
                             "One box contains 7 balls. How many balls can stay in 9 boxes?"}),
        "DataReport46");
    pdf(abacus::divisionSheet(), "DataReport49");
}
