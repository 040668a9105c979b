// Pictures of the five word-problem screens and their sheets (SB_SHOT_DIR=/tmp/shots).
#include "facilities/wordproblems/discountform.h"
#include "platform/random.h"
#include "tests/support/shots.h"

namespace {
class WordShots : public sbt::ShotTest {};
} // namespace

TEST_F(WordShots, ScreensAndSheets) {
    sb::Random::seed(7);
    for (const char* name : {"wpriceform", "timepriceform", "areapriceform", "discountform", "distanceform"}) {
        sb::Screen* s = sbt::open(name);
        ASSERT_NE(s, nullptr) << name;
        for (const char* star : {"iauto1", "iauto3", "iauto6", "iauto9"}) // as many as the screen has questions
            if (s->has(star)) sbt::click(s->ctl(star));
        shot(name);
        sbt::click(s->ctl("lblprint"));
        shot(QString(name) + "_print");
        sbt::click(s->ctl("lblexercise"));
        lastPdf(QString(name) + "_exercise");
        sbt::click(s->ctl("lblprint"));
        sbt::click(s->ctl("lblsolution"));
        lastPdf(QString(name) + "_solution");
        sb::closeAllPreviews();
        s->unload();
        sbt::settle();
    }
}

// The longest share the shoes can have, written in full by the star: $21 of $128.
TEST_F(WordShots, DiscountWithTheLongestShare) {
    auto* s = dynamic_cast<sb::wordproblems::DiscountForm*>(sbt::open("discountform"));
    ASSERT_NE(s, nullptr);
    sb::wordproblems::DiscountQuestions q = s->questions();
    q.first[2] = 128;
    q.second[2] = 21;
    s->setQuestions(q);
    sbt::click(s->ctl("iauto9"));
    shot("discountform_share");
    sbt::click(s->ctl("lblprint"));
    sbt::click(s->ctl("lblexercise"));
    sbt::click(s->ctl("lblprint"));
    sbt::click(s->ctl("lblsolution"));
    lastPdf("discountform_share_solution");
    sb::closeAllPreviews();
}
