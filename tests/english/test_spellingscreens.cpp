// The three spelling screens: words drawn in order, spelled aloud, typed on
// the letter keys or the keyboard, and marked after every key.
#include "facilities/english/englishsheets.h"
#include "facilities/english/spellingscreen.h"
#include "platform/cues.h"
#include "platform/random.h"
#include "platform/speech.h"
#include "shell/modulestate.h"
#include "tests/support/harness.h"

#include <set>

using namespace sb;

namespace {

class Spelling : public sbt::ScreenTest {
  protected:
    Screen* s = nullptr;
    void openScreen(const QString& name) {
        Random::seed(5);
        s = sbt::open(name);
        ASSERT_NE(s, nullptr);
        SpeechLog::clear();
    }
    void keys(const QString& letters) {
        for (QChar c : letters)
            sbt::click(s->ctl("lbl" + QString(c).toLower()));
    }
    QString answer() const { return s->ctl("aspl").caption(); }
    QString mark() const { return s->ctl("iresult").picture(); }
    // The word the next start shows: the list's word at the order's position.
    void start() { sbt::click(s->ctl("lblreset")); }
    void speakStep(const char* timer) { sbt::tick(s->ctl(timer)); }
    QList<SpeechRecord> speech() const { return SpeechLog::records(); }
};

QString spelled(const QString& word) {
    QStringList parts;
    for (QChar c : word)
        parts << QString(c);
    return parts.join(',');
}

} // namespace

TEST_F(Spelling, CopyShowsTheWordSpellsItAndPraisesTheRightAnswer) {
    openScreen("cspelform");
    EXPECT_EQ(s->ctl("ispl").caption(), "");
    EXPECT_EQ(mark(), "/que1.gif");
    EXPECT_TRUE(speech().isEmpty()); // nothing is heard before the first start
    start();
    const QString word = s->ctl("ispl").caption();
    EXPECT_EQ(word, M().EasyWords[std::size_t(M().shuffledlist[1])]);
    EXPECT_TRUE(s->ctl("Timer1").enabled());
    EXPECT_TRUE(CueLog::names().isEmpty()); // the start button is silent

    // 200 ms later: each letter at -4, then the word at -4.
    speakStep("Timer1");
    EXPECT_FALSE(s->ctl("Timer1").enabled());
    QStringList heard;
    for (const SpeechRecord& r : speech()) {
        heard << r.text;
        EXPECT_EQ(r.rate, -4);
        EXPECT_TRUE(r.sync);
    }
    EXPECT_EQ(heard.mid(0, word.size()).join(','), spelled(word));
    EXPECT_EQ(heard.last(), word);

    SpeechLog::clear();
    keys(word);
    EXPECT_EQ(answer(), word);
    EXPECT_EQ(mark(), "/true1.gif");
    // Each letter spoken at -6, then the praise at -6 through the shared voice.
    ASSERT_EQ(speech().size(), word.size() + 1);
    for (int i = 0; i < word.size(); ++i) {
        EXPECT_EQ(speech()[i].text, QString(word[i]));
        EXPECT_EQ(speech()[i].rate, -6);
    }
    EXPECT_EQ(speech().last().text, word + "    IS A CORRECT ANSWER");
    EXPECT_EQ(speech().last().rate, -6);
    EXPECT_TRUE(speech().last().sync);
    ASSERT_NE(M().speechvoice, nullptr);
    EXPECT_EQ(M().speechvoice->rate(), -6); // the shared voice keeps the rate for the next screen

    // One letter more is wrong, taking it back is right and praised again.
    keys("Q");
    EXPECT_EQ(mark(), "/false1.gif");
    SpeechLog::clear();
    sbt::click(s->ctl("lblaero"));
    EXPECT_EQ(mark(), "/true1.gif");
    EXPECT_TRUE(SpeechLog::texts().last().endsWith(" IS A CORRECT ANSWER"));

    // The next start begins an empty answer line: the next word's letters
    // never join the last answer's, on every screen.
    for (const char* name : {"cspelform", "lspelform", "lookspelform"}) {
        const bool copy = QString(name) == "cspelform";
        openScreen(name);
        start();
        if (!copy) speakStep("Timer2");
        keys("AB");
        ASSERT_EQ(answer(), "AB") << name;
        start();
        if (!copy) speakStep("Timer2");
        EXPECT_EQ(answer(), "") << name;
        EXPECT_EQ(mark(), "/que1.gif") << name;
    }
}

TEST_F(Spelling, ThirteenLettersAtMostAndBackspaceOnAnEmptyAnswer) {
    openScreen("cspelform");
    start();
    keys("ABCDEFGHIJKLM");
    ASSERT_EQ(answer(), "ABCDEFGHIJKLM");
    SpeechLog::clear();
    s->ctl("iresult").setPicture("/que1.gif"); // any mark: the 14th key must not touch it
    keys("N");
    EXPECT_EQ(answer(), "ABCDEFGHIJKLM");
    EXPECT_TRUE(speech().isEmpty());
    EXPECT_EQ(mark(), "/que1.gif");

    for (int k = 0; k < 13; ++k)
        sbt::click(s->ctl("lblaero"));
    EXPECT_EQ(answer(), "");
    CueLog::clear();
    SpeechLog::clear();
    sbt::click(s->ctl("lblaero"));
    EXPECT_EQ(answer(), "");
    EXPECT_EQ(CueLog::names(), QStringList{"\\wave\\fac3s1.wav"});
    EXPECT_EQ(mark(), "/que1.gif");
    EXPECT_TRUE(speech().isEmpty());
}

TEST_F(Spelling, ComputerKeysTypeLettersOnlyAndLetterKeysPlayNoCue) {
    openScreen("cspelform");
    start();
    CueLog::clear();
    sbt::screenKey(s, Qt::Key_C);
    sbt::screenKey(s, Qt::Key_5);
    sbt::screenKey(s, Qt::Key_Space);
    sbt::screenKey(s, Qt::Key_Backspace);
    sbt::screenKey(s, Qt::Key_A);
    EXPECT_EQ(answer(), "CA");
    EXPECT_TRUE(CueLog::names().isEmpty());
    // With the focus in the hidden holder the screen still sees every key first.
    sbt::key(s->ctl("Text1"), Qt::Key_T);
    EXPECT_EQ(answer(), "CAT");
    sbt::paste(s->ctl("Text1"), "DOG", sbt::Paste::ShiftInsert);
    EXPECT_EQ(answer(), "CAT"); // what lands in the holder is never read
    // Tab can leave the focus on a case button or the assistance box, which
    // take no letters: a key still gives its letter once.
    sbt::key(s->ctl("opcap"), Qt::Key_S);
    EXPECT_EQ(answer(), "CATS");
    sbt::click(s->ctl("lblaero"));
    sbt::click(s->ctl("lblaero"));
    sbt::click(s->ctl("lblaero"));
    // Small letters: the letter goes in small, the voice says the capital.
    sbt::click(s->ctl("lblsmall"));
    EXPECT_TRUE(s->ctl("imgslkboard").visible());
    EXPECT_EQ(answer(), "");
    EXPECT_EQ(s->ctl("ispl").caption(), "");
    SpeechLog::clear();
    keys("T");
    EXPECT_EQ(answer(), "t");
    EXPECT_EQ(SpeechLog::texts(), QStringList{"T"});
    EXPECT_EQ(mark(), "/false1.gif"); // no word shown: any letter is wrong
    start();
    EXPECT_EQ(s->ctl("ispl").caption(), s->ctl("ispl").caption().toLower());
}

TEST_F(Spelling, OrderRunsOnAcrossLevelsAndWrapsAfterItsLastWord) {
    openScreen("cspelform");
    start();
    const QString first = s->ctl("ispl").caption();
    for (int k = 2; k <= 108; ++k)
        start();
    EXPECT_EQ(M().stepcount, 1);
    start();
    EXPECT_EQ(s->ctl("ispl").caption(), first); // the 109th start: the same order again

    // Hard to position 150, then easy: the next start takes position 1.
    sbt::click(s->ctl("lblhard"));
    EXPECT_EQ(s->ctl("Shape4").left(), 8460);
    EXPECT_EQ(M().levelno, 3);
    M().stepcount = 150;
    start();
    EXPECT_EQ(s->ctl("ispl").caption(), M().HardWords[std::size_t(M().shuffledlist[150])]);
    sbt::click(s->ctl("lbleasy"));
    start();
    EXPECT_EQ(M().value[31], 1);
    EXPECT_EQ(s->ctl("ispl").caption(), M().EasyWords[std::size_t(M().shuffledlist[1])]);
    // Repeat brings the last word back and says nothing.
    keys("XY");
    SpeechLog::clear();
    sbt::click(s->ctl("lblrepeat"));
    EXPECT_EQ(answer(), "");
    EXPECT_EQ(s->ctl("ispl").caption(), M().EasyWords[std::size_t(M().shuffledlist[1])]);
    EXPECT_TRUE(speech().isEmpty());
}

TEST_F(Spelling, KeyFramesFollowThePointer) {
    openScreen("cspelform");
    EXPECT_TRUE(s->ctl("lbla").boxed()); // all framed until the pointer crosses the background
    sbt::hoverBackground(s, 7000, 7600);
    for (const char* k : {"lbla", "lblm", "lblz", "lblaero"})
        EXPECT_FALSE(s->ctl(k).boxed()) << k;
    sbt::hover(s->ctl("lblk"));
    EXPECT_TRUE(s->ctl("lblk").boxed());
}

TEST_F(Spelling, ListenHidesTheWordOnceSpokenAndAsksEveryHardWord) {
    openScreen("lspelform");
    EXPECT_EQ(s->ctl("chkassist").value(), 1);
    start();
    const QString word = answer();
    ASSERT_FALSE(word.isEmpty());
    EXPECT_EQ(word, M().EasyWords[std::size_t(M().shuffledlist[1])]);
    speakStep("Timer2");
    EXPECT_EQ(answer(), ""); // gone the moment it has been said
    EXPECT_EQ(SpeechLog::texts().join(','), spelled(word) + "," + word);
    for (const SpeechRecord& r : speech())
        EXPECT_EQ(r.rate, -4);

    // Letters are said at -4; the right answer alone at -6.
    SpeechLog::clear();
    keys(word);
    EXPECT_EQ(mark(), "/true1.gif");
    EXPECT_EQ(speech().first().rate, -4);
    EXPECT_EQ(speech().last().text, word);
    EXPECT_EQ(speech().last().rate, -6);

    // Without assistance the word is said once, at the rate the voice has.
    s->ctl("chkassist").setValue(0);
    SpeechLog::clear();
    sbt::click(s->ctl("lblrepeat"));
    EXPECT_EQ(answer(), "");
    EXPECT_EQ(mark(), "/que1.gif");
    speakStep("Timer2");
    ASSERT_EQ(SpeechLog::texts(), QStringList{word});
    EXPECT_EQ(speech().first().rate, -6);

    // Read back what was typed.
    keys("AB");
    SpeechLog::clear();
    sbt::click(s->ctl("lsound"));
    EXPECT_EQ(SpeechLog::texts(), QStringList{"AB"});

    // Hard asks every one of its 203 words, each once in a round.
    sbt::click(s->ctl("lblhard"));
    M().stepcount = 1;
    std::multiset<QString> asked, list;
    for (int k = 1; k <= 203; ++k) {
        start();
        asked.insert(answer());
        list.insert(M().HardWords[std::size_t(k)]);
    }
    EXPECT_EQ(asked, list);
    EXPECT_TRUE(asked.count("STRAWBERRY") && asked.count("THOSE"));
    start();
    EXPECT_EQ(M().value[31], 1); // then the round begins again
    // A case button ends the turn: repeat is silent until the next start.
    sbt::click(s->ctl("lblcapital"));
    SpeechLog::clear();
    sbt::click(s->ctl("lblrepeat"));
    speakStep("Timer2");
    EXPECT_TRUE(speech().isEmpty());
}

TEST_F(Spelling, LookShowsThePictureAndTheOrderComesRoundAgain) {
    openScreen("lookspelform");
    EXPECT_TRUE(s->ctl("imgspel").picture().isEmpty());
    start();
    const QString firstWord = answer(), firstPicture = s->ctl("imgspel").picture();
    EXPECT_FALSE(firstPicture.isEmpty());
    EXPECT_EQ(firstPicture, "/spelimg/" + firstWord.toLower() + ".jpg");
    const int easy = int(english::pictureWords(1).size());
    for (int k = 2; k <= easy; ++k)
        start();
    start(); // once round, the first again
    EXPECT_EQ(answer(), firstWord);
    EXPECT_EQ(s->ctl("imgspel").picture(), firstPicture);

    // LEOPARD, at whatever position the hard order holds it.
    sbt::click(s->ctl("lblhard"));
    EXPECT_TRUE(s->ctl("imgspel").picture().isEmpty());
    const std::span<const english::PictureWord> hard = english::pictureWords(3);
    int leopard = 0;
    for (std::size_t k = 0; k < hard.size(); ++k)
        if (qstrcmp(hard[k].word, "LEOPARD") == 0) leopard = int(k) + 1;
    for (int pos = 1; pos <= int(hard.size()); ++pos)
        if (M().shuffledlist[std::size_t(pos)] == leopard) M().stepcount = pos;
    start();
    EXPECT_EQ(answer(), "LEOPARD");
    EXPECT_EQ(s->ctl("imgspel").picture(), "/spelimg/leopard.jpg");
    EXPECT_FALSE(s->ctl("imgspel").widget()->grab().isNull());
    speakStep("Timer2");
    keys("LEOPARD");
    EXPECT_EQ(mark(), "/true1.gif");

    // Easy keeps the picture; a case choice empties it and asks again.
    sbt::click(s->ctl("lbleasy"));
    EXPECT_EQ(s->ctl("imgspel").picture(), "/spelimg/leopard.jpg");
    EXPECT_EQ(answer(), "");
    sbt::click(s->ctl("lblsmall"));
    EXPECT_TRUE(s->ctl("imgspel").picture().isEmpty());
    EXPECT_EQ(mark(), "/que1.gif");
    // Repeat brings the last pair back in small letters and says it.
    SpeechLog::clear();
    sbt::click(s->ctl("lblrepeat"));
    EXPECT_FALSE(s->ctl("imgspel").picture().isEmpty());
    speakStep("Timer2");
    EXPECT_FALSE(SpeechLog::texts().isEmpty());
    EXPECT_EQ(SpeechLog::texts().last(), SpeechLog::texts().last().toLower());
}

// The widest word of every list, in capitals and in small letters, shows
// whole in the word line and, typed on the letter keys, in the answer line;
// so do thirteen of the widest letter, the most an answer takes.
TEST_F(Spelling, TheWholeWordShowsForTheWidestWordOfEveryList) {
    for (const char* name : {"cspelform", "lspelform", "lookspelform"}) {
        openScreen(name);
        auto* screen = dynamic_cast<english::SpellingScreen*>(s);
        ASSERT_NE(screen, nullptr);
        const bool copy = QString(name) == "cspelform";
        const char* shown = copy ? "ispl" : "aspl";
        QFont design(s->ctl(shown).fontName());
        design.setPixelSize(int(std::lround(s->ctl(shown).fontSize() * 4.0 / 3.0)));
        design.setBold(true);
        const QFontMetrics fm(design);
        const char* const levels[3] = {"lbleasy", "lblmedium", "lblhard"};
        QString widestOfAll;
        for (int level = 1; level <= 3; ++level)
            for (bool small : {false, true}) {
                sbt::click(s->ctl(small ? "lblsmall" : "lblcapital"));
                sbt::click(s->ctl(levels[level - 1]));
                int widestAt = 1;
                QString widest;
                for (int pos = 1; pos <= screen->levelSize(); ++pos) {
                    QString w = screen->listWord(M().shuffledlist[std::size_t(pos)]);
                    if (small) w = w.toLower();
                    if (fm.horizontalAdvance(w) > fm.horizontalAdvance(widest)) widest = w, widestAt = pos;
                }
                if (fm.horizontalAdvance(widest) > fm.horizontalAdvance(widestOfAll)) widestOfAll = widest;
                M().stepcount = widestAt;
                start();
                ASSERT_EQ(s->ctl(shown).caption(), widest) << name;
                EXPECT_TRUE(sbt::captionFits(s->ctl(shown))) << name << " " << widest.toStdString();
            }
        // Typed on the letter keys, in the letter case it was shown in.
        sbt::click(s->ctl(widestOfAll == widestOfAll.toLower() ? "lblsmall" : "lblcapital"));
        if (!copy) speakStep("Timer2");
        keys(widestOfAll);
        ASSERT_EQ(answer(), widestOfAll);
        EXPECT_TRUE(sbt::captionFits(s->ctl("aspl"))) << name << " " << widestOfAll.toStdString();
        for (int k = 0; k < 13; ++k)
            sbt::click(s->ctl("lblaero"));
        sbt::click(s->ctl("lblcapital"));
        if (copy) { // the narrowest answer line in the largest type
            keys("WWWWWWWWWWWWW");
            EXPECT_EQ(answer().size(), 13);
            EXPECT_TRUE(sbt::captionFits(s->ctl("aspl")));
            for (int k = 0; k < 12; ++k)
                sbt::click(s->ctl("lblaero"));
        } else {
            keys("W");
        }
        // A short word is back in the designed type.
        EXPECT_EQ(s->ctl("aspl").fontSize(), design.pixelSize() * 3.0 / 4.0) << name;
        sbt::click(s->ctl("lblclose"));
    }
}

TEST_F(Spelling, AFailedSpeakSkipsOneUtteranceOnly) {
    openScreen("lspelform");
    start();
    speakStep("Timer2");
    SpeechLog::failNextSpeaks(1);
    keys("Q"); // this letter's speech fails in the engine
    SpeechLog::clear();
    keys("R"); // the failure is reported: this letter is not said
    keys("S"); // and the voice speaks again
    EXPECT_EQ(answer(), "QRS");
    EXPECT_EQ(SpeechLog::texts(), QStringList{"S"});
}

// A level's word worksheets print the words its screen asks: over one whole
// order of the copy screen and many sheets, both give every word of the
// level's list and no other.
TEST_F(Spelling, CopyScreenAndWordSheetsDrawEachLevelFromOneList) {
    openScreen("cspelform");
    auto* screen = dynamic_cast<english::SpellingScreen*>(s);
    ASSERT_NE(screen, nullptr);
    const char* const levels[3] = {"lbleasy", "lblmedium", "lblhard"};
    for (int level = 1; level <= 3; ++level) {
        SCOPED_TRACE(level);
        ASSERT_TRUE(sbt::click(s->ctl(levels[level - 1])));
        std::set<QString> list, shown, printed;
        for (const char* w : english::gradedWords(level))
            list.insert(w);
        ASSERT_EQ(screen->levelSize(), int(english::gradedWords(level).size()));
        for (int k = 1; k <= screen->levelSize(); ++k) {
            start();
            shown.insert(s->ctl("ispl").caption());
        }
        for (int i = 0; i < 300; ++i) {
            std::optional<Report> r = english::panelWorksheet(3, level, {});
            ASSERT_TRUE(r.has_value());
            for (int k = 1; k <= 10; ++k)
                printed.insert(r->items("Text" + QString::number(k)).first().text);
        }
        EXPECT_EQ(shown, list);
        EXPECT_EQ(printed, list);
    }
}
