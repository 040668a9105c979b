// Pictures of the level-nine menu and the spelling screens, and PDFs of the
// English worksheets, for looking at the work (SB_SHOT_DIR=/tmp/shots).
#include "facilities/english/englishsheets.h"
#include "platform/random.h"
#include "tests/support/shots.h"

using namespace sb;

namespace {

class EnglishShots : public sbt::ShotTest {
  protected:
    void SetUp() override {
        sbt::ShotTest::SetUp();
        Random::seed(4);
    }
    void spellingScreen(const QString& name, const char* timer) {
        Screen* s = sbt::open(name);
        ASSERT_NE(s, nullptr);
        shot(name);
        sbt::click(s->ctl("lblreset"));
        shot(name + "-word");
        sbt::tick(s->ctl(timer));
        const QString word = name == "cspelform" ? s->ctl("ispl").caption() : QString();
        for (QChar c : word.left(2))
            sbt::click(s->ctl("lbl" + QString(c).toLower()));
        if (word.isEmpty()) sbt::click(s->ctl("lblb"));
        sbt::hover(s->ctl("lblk"));
        shot(name + "-typed");
        sbt::click(s->ctl("lblsmall"));
        sbt::click(s->ctl("lblhard"));
        sbt::click(s->ctl("lblreset"));
        shot(name + "-small");
    }
};

} // namespace

TEST_F(EnglishShots, LevelNineMenu) {
    Screen* m = sbt::open("facilityl9form");
    ASSERT_NE(m, nullptr);
    shot("facilityl9form");
    sbt::hover(m->ctl("lbl", 2));
    sbt::click(m->ctl("lbl", 7));
    shot("facilityl9form-panel");
    sbt::click(m->ctl("lblelevel"));
    lastPdf("DataReport82-lower-easy");
    sbt::click(m->ctl("lbl", 8));
    sbt::click(m->ctl("lblmlevel"));
    lastPdf("upperspel-upper-medium");
    // The hard lists hold the longest words.
    sbt::click(m->ctl("lbl", 6));
    sbt::click(m->ctl("lblhlevel"));
    lastPdf("DataReport82-upper-hard");
    sbt::click(m->ctl("lbl", 9));
    sbt::click(m->ctl("lblhlevel"));
    lastPdf("upperspel-lower-hard");
    sbt::click(m->ctl("lbl", 10));
    lastPdf("DataReport83");
    sbt::click(m->ctl("lbl", 11));
    sbt::click(m->ctl("lblhlevel"));
    lastPdf("DataReport84-hard");
    // The sentence sheet with sentences as the menu stores them.
    const QStringList sample = {" Thank you.",
                                " Please knock on the door.",
                                " I like to play chess.",
                                " Do you like to speak English?",
                                " It is raining.",
                                " Please wait here."};
    if (auto r = english::panelWorksheet(6, 1, sample)) pdf(std::move(*r), "DataReport84-sample");
}

TEST_F(EnglishShots, CopyAndWriteSpelling) {
    spellingScreen("cspelform", "Timer1");
}

TEST_F(EnglishShots, ListenAndWriteSpelling) {
    spellingScreen("lspelform", "Timer2");
}

TEST_F(EnglishShots, LookAndWriteSpelling) {
    spellingScreen("lookspelform", "Timer2");
}
