// Pictures of the number screens and PDFs of their sheets for looking at the
// work (SB_SHOT_DIR=/tmp/shots).
#include "facilities/numbers/numbersheets.h"
#include "platform/frame.h"
#include "platform/preview.h"
#include "platform/random.h"
#include "tests/support/shots.h"

#include <QDir>

using namespace sb;

namespace {

// Opens each number screen, brings it by clicks, hovers and timer ticks to a state worth looking
// at, and saves a picture after each stage. The last test needs no screen and turns the sheet
// builders' results straight into PDFs. Within one test the pictures build on each other, because
// every click works on what the earlier ones left behind, so moving a step changes all later
// pictures. The only check written here is that the screen opened.
class NumberShots : public sbt::ShotTest {};

} // namespace

TEST_F(NumberShots, Grblock) {
    Screen* s = sbt::open("grblock");
    ASSERT_NE(s, nullptr);
    sbt::click(s->ctl("op3"));
    sbt::click(s->ctl("lblsound", 4));
    sbt::hover(s->ctl("lblsound", 6));
    shot("grblock");
    sbt::click(s->ctl("op10"));
    sbt::click(s->ctl("lblsound", 10));
    shot("grblock-hundred");
    sbt::click(s->ctl("lblprint"));
    shot("grblock-print");
}

TEST_F(NumberShots, Walphabet) {
    Screen* s = sbt::open("walphabet");
    ASSERT_NE(s, nullptr);
    sbt::click(s->ctl("optnum3"));
    // Four ticks walk the light over the tiles and the fifth settles it. Settling chooses a tile
    // itself and would override an earlier click, so tile 4 (24) is clicked only afterwards.
    sbt::tick(s->ctl("Timer3"), 5);
    sbt::click(s->ctl("inum", 4));
    for (const char* k : {"lblt", "lblw", "lble", "lbln", "lblt", "lbly", "lbldash", "lblf", "lblo", "lblu", "lblr"})
        sbt::click(s->ctl(k));
    sbt::hover(s->ctl("lblk"));
    shot("walphabet");
    sbt::click(s->ctl("Label1"));
    shot("walphabet-print");
    // The longest name of the last range, written by the star.
    sbt::click(s->ctl("lclose"));
    sbt::click(s->ctl("optnum10"));
    sbt::tick(s->ctl("Timer3"), 5);
    for (int k = 1; k <= 10; ++k)
        if (s->ctl("inum", k).exists() && s->ctl("inum", k).caption() == "100") sbt::click(s->ctl("inum", k));
    sbt::click(s->ctl("lblauto"));
    shot("walphabet-hundred");
}

TEST_F(NumberShots, Identifynum) {
    Screen* s = sbt::open("identifynum");
    ASSERT_NE(s, nullptr);
    // An hour between ticks keeps the timer from moving the clouds while they are placed by hand
    // and pictured.
    s->ctl("Timer3").setInterval(3600000);
    sbt::click(s->ctl("optnum3"));
    sbt::click(s->ctl("lblrefresh"));
    // Spreads the clouds over the height, with tops at 7380, 6480, 5580, 4680 and 3780.
    for (int k = 1; k <= 5; ++k) s->ctl(QString("pc%1").arg(k)).setTop(8280 - 900 * k);
    sbt::hover(s->ctl("lnum4"));
    shot("identifynum");
    sbt::click(s->ctl("lblstop"));
    sbt::click(s->ctl("lblprint"));
    shot("identifynum-print");
    sbt::click(s->ctl("optnum10"));
    shot("identifynum-hundred");
}

TEST_F(NumberShots, Mnumform) {
    Screen* s = sbt::open("mnumform");
    ASSERT_NE(s, nullptr);
    sbt::click(s->ctl("op2"));
    // Fills the blank boxes with a mix of entries: every third box gets 9, the others 20 + k. The
    // loop ends after the first blank box past 12, so any later blanks stay empty in the picture.
    for (int k = 1; k <= 20; ++k)
        if (s->ctl("tmnum", k).text().isEmpty()) {
            sbt::type(s->ctl("tmnum", k), k % 3 ? QString::number(20 + k) : "9");
            if (k > 12) break;
        }
    shot("mnumform");
    sbt::click(s->ctl("lblprint"));
    shot("mnumform-print");
}

TEST_F(NumberShots, Puzzlenumform) {
    Screen* s = sbt::open("puzzlenumform");
    ASSERT_NE(s, nullptr);
    sbt::click(s->ctl("optnum3"));
    // Parts 1 to 7 in order, then the picture shown.
    const QString folder = s->ctl("gpuz", 1).tag().section('/', 0, -2) + "/";
    // The pieces lie shuffled, so part j is looked up by its picture path. Clicked pieces fill the
    // slots in click order, which puts part j into slot j.
    for (int j = 1; j <= 7; ++j)
        for (int k = 1; k <= 12; ++k)
            if (s->ctl("gpuz", k).tag() == folder + QString::number(j) + ".jpg") sbt::click(s->ctl("gpuz", k));
    sbt::hover(s->ctl("gpuz", 2));
    shot("puzzlenumform");
    for (int j = 8; j <= 12; ++j)
        for (int k = 1; k <= 12; ++k)
            if (s->ctl("gpuz", k).tag() == folder + QString::number(j) + ".jpg") sbt::click(s->ctl("gpuz", k));
    sbt::click(s->ctl("lblclear"));
    shot("puzzlenumform-whole");
}

TEST_F(NumberShots, Sheets) {
    Random::seed(5);
    pdf(numbers::dottedNumeralsSheet(5, false), "DataReport74");
    pdf(numbers::numberNamesSheet(4, true), "DataReport85");
    pdf(numbers::copyAndWriteSheet(50, true), "DataReport86");
    pdf(numbers::writeNumbersSheet(true), "DataReport87");
    pdf(numbers::linkNumbersExercise(5, true), "DataReport42");
    pdf(numbers::linkNumbersSolution(5), "DataReport42-solution");
    pdf(numbers::linkNumbersExercise(10, true), "DataReport42-hundred");
    pdf(numbers::linkNumbersSolution(10), "DataReport42-hundred-solution");
    pdf(numbers::spellNumbersExercise(10, true), "DataReport11-hundred");
    pdf(numbers::spellNumbersSolution(10), "DataReport11-hundred-solution");
    pdf(numbers::missingNumbersExercise(2, true), "DataReport21");
    pdf(numbers::missingNumbersSolution(2), "DataReport21-solution");
    pdf(numbers::spellNumbersExercise(8, true), "DataReport11");
    pdf(numbers::spellNumbersSolution(8), "DataReport11-solution");
    // The solution is given only the range and reprints the order of the exercise before it, so
    // the exercise has to be built first.
    pdf(numbers::arrangeNumbersExercise(3, true), "DataReport10");
    pdf(numbers::arrangeNumbersSolution(3), "DataReport10-solution");
}
