// Pictures of the sentence, question and reading screens with a word
// highlighted as it is read (SB_SHOT_DIR=/tmp/shots).
#include "platform/random.h"
#include "tests/english/readingsupport.h"
#include "tests/support/shots.h"

using namespace sb;
using namespace sbt::reading;

namespace {
// Seeds the random draw, opens a screen and takes a plain picture, then pauses the voice, starts a
// reading with a click and sends words by hand before the next picture. The fixed seed and the
// paused voice keep the sentences shown and the word lit the same from run to run.
class ReadingShots : public sbt::ShotTest {};
} // namespace

TEST_F(ReadingShots, Csenform) {
    Random::seed(3);
    Screen* s = sbt::open("csenform");
    ASSERT_NE(s, nullptr);
    shot("csenform");
    Voice* v = voiceOf(s);
    v->Pause();
    sbt::click(s->ctl("lblmedium"));
    sbt::click(s->ctl("lsound", 1));
    // Words count from 0, so 1 lights the second word of the box.
    driveWord(v, lastStream(v), s->ctl("tsen", 1).text(), 1);
    shot("csenform-highlight");
}

TEST_F(ReadingShots, Qansform) {
    Random::seed(4);
    Screen* s = sbt::open("qansform");
    ASSERT_NE(s, nullptr);
    shot("qansform");
    Voice* v = voiceOf(s);
    v->Pause();
    sbt::click(s->ctl("lsound", 1));
    driveWord(v, lastStream(v), s->ctl("tsen", 1).text(), 2);
    shot("qansform-highlight");
}

TEST_F(ReadingShots, Docreadform) {
    Random::seed(5);
    Screen* s = sbt::open("docreadform");
    ASSERT_NE(s, nullptr);
    shot("docreadform");
    Voice* v = voiceOf(s);
    v->Pause();
    sbt::click(s->ctl("lblplay"));
    const int n = lastStream(v);
    // Sends the first five words in reading order, which leaves the fifth as the last one given
    // before the picture.
    for (int w = 0; w <= 4; ++w)
        driveWord(v, n, s->ctl("txtedit").text(), w);
    shot("docreadform-reading");
    sbt::click(s->ctl("lblpause"));
    sbt::hover(s->ctl("lblautotext"));
    shot("docreadform-paused-autotext-lit");
    sbt::click(s->ctl("lblautotext"));
    sbt::click(s->ctl("lblautotext"));
    sbt::click(s->ctl("lblautotext"));
    shot("docreadform-autotext");
}
