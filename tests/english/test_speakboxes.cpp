// The sentence and question screens: what they show, what their buttons do,
// and that each word read is selected in its own box and nowhere else.
#include "facilities/english/highlightedspeech.h"
#include "facilities/english/questionlist.h"
#include "facilities/english/sentencelists.h"
#include "facilities/english/wordlists.h"
#include "platform/cues.h"
#include "platform/random.h"
#include "shell/modulestate.h"
#include "tests/english/readingsupport.h"
#include "tests/support/harness.h"

#include <set>

using namespace sb;
using namespace sbt::reading;
using sb::english::sentenceCase;

namespace {

// Drives the sentence and question screens through their controls and compares the result with the
// text lists, the module state and the logs of cues and speech. The fixture clears the speech log
// and fixes the random seed before a test, and the helper checks a fresh draw against the shuffled
// order that the screen leaves in the module state. Tests of the highlight either pause the voice
// and send it word events by stream number, or let the engine read and record what gets selected.
// Those that need a real engine ask for it on their first line.
class SentenceScreen : public sbt::ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        SpeechLog::clear();
        // Takes back any failure that an earlier test asked for and did not use up, which would
        // otherwise hit the first reading here.
        SpeechLog::failNextSpeaks(0);
        Random::seed(27);
    }
    english::SentenceLists lists() {
        english::SentenceLists l;
        english::fillSentenceScreenLists(l);
        return l;
    }
    // The five boxes show the first five places of the level's new order.
    void expectDrawn(Screen* s, int level) {
        const english::SentenceLists l = lists();
        std::set<int> places;
        for (int k = 0; k < 5; ++k) {
            // The shuffled order is used from index 1, so box 0 takes entry 1 and box 4 takes
            // entry 5.
            const int place = M().shuffledlist[std::size_t(1 + k)];
            places.insert(place);
            EXPECT_GE(place, 1);
            EXPECT_LE(place, l.level(level).size());
            EXPECT_EQ(s->ctl("tsen", k).text(), sentenceCase(l.at(level, place))) << k;
            EXPECT_FALSE(s->ctl("tsen", k).text().isEmpty());
        }
        // A set drops repeats, so a size of five proves that no place was drawn twice.
        EXPECT_EQ(places.size(), 5u);
        // Entry 0 is extra: the 115 easy sentences need 116 entries.
        EXPECT_EQ(M().shuffledlist.size(), std::size_t(l.level(level).size()) + 1);
    }
};

// Takes over the same preparation, so these tests also start with an empty speech log and the same
// seed.
class QuestionScreen : public SentenceScreen {};

} // namespace

TEST_F(SentenceScreen, OpensAtEasyWithTheSliderAtFourAndFiveDifferentSentences) {
    Screen* s = sbt::open("csenform");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->ctl("srate").value(), 4);
    EXPECT_EQ(s->ctl("srate").min(), 0);
    EXPECT_EQ(s->ctl("srate").max(), 10);
    EXPECT_EQ(s->ctl("Label1").caption(), "SOUND SPEED");
    EXPECT_EQ(s->ctl("Shape4").left(), 4900);
    EXPECT_EQ(s->ctl("Shape4").top(), 2660);
    EXPECT_EQ(M().levelno, 1);
    EXPECT_EQ(M().stepcount, 1);
    expectDrawn(s, 1);
    // Stricter than different places, because some texts stand at two places: "Try again." is at
    // 24 and 40 of the easy level. The fixed seed decides that no such pair is drawn here, so a
    // change of seed or lists can upset this check.
    QSet<QString> texts;
    for (int k = 0; k < 5; ++k)
        texts.insert(s->ctl("tsen", k).text());
    EXPECT_EQ(texts.size(), 5);
    EXPECT_FALSE(s->ctl("chkSpFlagAync").visible());
    EXPECT_EQ(s->ctl("chkSpFlagAync").value(), 1);
    EXPECT_TRUE(s->ctl("tsen", 0).widget()->hasFocus());
    EXPECT_TRUE(CueLog::names().isEmpty());
    EXPECT_TRUE(SpeechLog::texts().isEmpty());
}

TEST_F(SentenceScreen, LevelButtonsMoveTheMarkerAndRefreshKeepsTheLevel) {
    Screen* s = sbt::open("csenform");
    ASSERT_NE(s, nullptr);
    // The hard button comes twice in a row to show that choosing the level already shown still
    // draws new sentences.
    const struct {
        const char* button;
        int markerLeft;
        int level;
    } levels[] = {{"lblmedium", 6680, 2}, {"lblhard", 8460, 3}, {"lblhard", 8460, 3}, {"lbleasy", 4900, 1}};
    for (const auto& l : levels) {
        SCOPED_TRACE(l.button);
        // A copy, because the click replaces the shared order that it is compared with afterwards.
        const std::vector<std::int32_t> before = M().shuffledlist;
        ASSERT_TRUE(sbt::click(s->ctl(l.button)));
        EXPECT_EQ(s->ctl("Shape4").left(), l.markerLeft);
        EXPECT_EQ(s->ctl("Shape4").top(), 2660);
        EXPECT_EQ(M().levelno, l.level);
        expectDrawn(s, l.level);
        EXPECT_NE(M().shuffledlist, before) << "every click draws afresh";
    }
    // The loop ends at easy, which is also the opening level. Going to medium first lets the test
    // tell a refresh that keeps the level from one that falls back to 1.
    ASSERT_TRUE(sbt::click(s->ctl("lblmedium")));
    EXPECT_TRUE(CueLog::names().isEmpty()) << "level buttons play no cue";
    const std::vector<std::int32_t> before = M().shuffledlist;
    ASSERT_TRUE(sbt::click(s->ctl("lblreset")));
    EXPECT_EQ(CueLog::names(), QStringList{"\\wave\\refresh.wav"});
    EXPECT_EQ(s->ctl("Shape4").left(), 6680);
    EXPECT_EQ(M().levelno, 2);
    expectDrawn(s, 2);
    EXPECT_NE(M().shuffledlist, before);
}

TEST_F(SentenceScreen, ASpeakerReadsItsBoxAtMinusTheSliderWithoutACue) {
    Screen* s = sbt::open("csenform");
    ASSERT_NE(s, nullptr);
    // Both ends of the slider and its opening value. The rate is the negated value, so 4 is spoken
    // at -4 and 10 at -10.
    for (const int speed : {0, 4, 10}) {
        s->ctl("srate").setValue(speed);
        // Box 0 has the focus when the screen opens, so box 3 goes first and both clicks have to
        // move it.
        for (int k : {3, 0}) {
            SpeechLog::clear();
            ASSERT_TRUE(sbt::click(s->ctl("lsound", k)));
            EXPECT_TRUE(s->ctl("tsen", k).widget()->hasFocus());
            if (!engineAvailable()) continue; // the focus moves all the same
            ASSERT_EQ(SpeechLog::records().size(), 1);
            EXPECT_EQ(SpeechLog::records()[0].text, s->ctl("tsen", k).text());
            EXPECT_EQ(SpeechLog::records()[0].rate, -speed);
            EXPECT_FALSE(SpeechLog::records()[0].sync);
        }
    }
    EXPECT_TRUE(CueLog::names().isEmpty());
}

TEST_F(SentenceScreen, TheWordBeingSpokenIsSelectedInItsOwnBoxOnly) {
    REQUIRE_SPEECH_ENGINE();
    Screen* s = sbt::open("csenform");
    ASSERT_NE(s, nullptr);
    Voice* v = voiceOf(s);
    ASSERT_NE(v, nullptr);
    v->Pause(); // the engine's own events wait; the test gives the words
    // A known sentence in place of the drawn one, so that the words and their positions can be
    // written out below.
    s->ctl("tsen", 2).setText("Please give it to me.");
    ASSERT_TRUE(sbt::click(s->ctl("lsound", 2)));
    // Events carry the number of the text they belong to. It is kept here so that events of this
    // text can still be sent after another reading has begun.
    const int first = lastStream(v);
    ASSERT_GT(first, 0);
    Ctl box2 = s->ctl("tsen", 2);
    for (int nth = 0; nth < 5; ++nth) {
        driveWord(v, first, box2.text(), nth);
        EXPECT_EQ(box2.selText(), wordsOf("Please give it to me.")[nth]);
        EXPECT_TRUE(box2.widget()->hasFocus());
    }
    // "Please give it to " takes 18 characters, so "me" starts at 18. Its length of 2 shows that
    // the full stop is not selected.
    EXPECT_EQ(box2.selStart(), 18);
    EXPECT_EQ(box2.selLength(), 2);

    // Another speaker: the rest of the first text says nothing more, in no box.
    ASSERT_TRUE(sbt::click(s->ctl("lsound", 0)));
    const int second = lastStream(v);
    EXPECT_GT(second, first);
    Ctl box0 = s->ctl("tsen", 0);
    // The six letters of "Please", sent late for the first text. Box 0 is now the one being read,
    // and a screen that ignored the stream number would select six characters in it.
    emit v->Word(first, 0, 0, 6);
    emit v->EndStream(first, 0);
    EXPECT_EQ(box0.selLength(), 0);
    driveWord(v, second, box0.text(), 0);
    EXPECT_EQ(box0.selText(), wordsOf(box0.text())[0]);
    emit v->EndStream(second, 0);
    // The end of a text selects the whole box, full stop included, where a word event selects one
    // word.
    EXPECT_EQ(box0.selText(), box0.text());
    EXPECT_EQ(box0.selStart(), 0);
    // Ended: its late words select nothing.
    emit v->Word(second, 0, 0, 2);
    EXPECT_EQ(box0.selText(), box0.text());
}

TEST_F(SentenceScreen, TheEngineSelectsEachWordAsItIsReadThenTheWholeSentence) {
    REQUIRE_SPEECH_ENGINE();
    Screen* s = sbt::open("csenform");
    ASSERT_NE(s, nullptr);
    Ctl box = s->ctl("tsen", 1);
    box.setText("Don't run on the road.");
    // Made before the click, so that it is already there when the first word comes.
    SelectionRecorder rec(voiceOf(s), box);
    ASSERT_TRUE(sbt::click(s->ctl("lsound", 1)));
    ASSERT_TRUE(rec.waitForEnds(1));
    // Words in reading order; the engine may take two short words as one ("on the").
    const QStringList words = wordsOf("Don't run on the road.");
    ASSERT_GE(rec.selected.size(), 3);
    EXPECT_EQ(rec.selected.first(), "Don't");
    EXPECT_EQ(rec.selected.last(), "road");
    // Starting at -1 lets the first word be found at index 0. A word that is not found also gives
    // -1 and fails the comparison. Each search begins after the last match, so "Don't", "run",
    // "the", "road" passes as 0, 1, 3, 4, while a step back or a repeat fails.
    qsizetype at = -1;
    for (const QString& w : rec.selected) {
        const qsizetype next = words.indexOf(w, at + 1);
        EXPECT_GT(next, at) << w.toStdString();
        at = next;
    }
    EXPECT_EQ(box.selText(), "Don't run on the road.");
}

TEST_F(SentenceScreen, NewSentencesStopTheReadingOfTheOldOnes) {
    REQUIRE_SPEECH_ENGINE();
    for (const char* button : {"lblreset", "lblhard", "lbleasy"}) {
        SCOPED_TRACE(button);
        Screen* s = sbt::open("csenform");
        ASSERT_NE(s, nullptr);
        Voice* v = voiceOf(s);
        v->Pause();
        ASSERT_TRUE(sbt::click(s->ctl("lsound", 1)));
        const int n = lastStream(v);
        // The paused voice still counts as speaking, because its text is waiting to be read. This
        // gives the change to Done after the click its meaning.
        EXPECT_EQ(v->Status().RunningState, SpeechRunState::Speaking);
        ASSERT_TRUE(sbt::click(s->ctl(button)));
        EXPECT_EQ(v->Status().RunningState, SpeechRunState::Done) << "nothing of the old text is left";
        Ctl box = s->ctl("tsen", 1);
        box.setFocus();
        emit v->Word(n, 0, 0, 4);
        emit v->EndStream(n, 0);
        EXPECT_EQ(box.selLength(), 0);
        // Each round opens the screen anew, so the old one and its voice are cleared away before
        // the next button is tried.
        s->unload();
        sbt::settle();
    }
}

TEST_F(SentenceScreen, ClosingWhileReadingStopsTheVoiceAndItsEvents) {
    REQUIRE_SPEECH_ENGINE();
    Screen* s = sbt::open("csenform");
    ASSERT_NE(s, nullptr);
    // A guarded pointer turns null when the voice is destroyed. The voice has to outlive the
    // unloading for the next checks, which still read its state and send it a word; only after
    // events have settled must it be gone.
    QPointer<Voice> v = voiceOf(s);
    v->Pause();
    ASSERT_TRUE(sbt::click(s->ctl("lsound", 0)));
    const int n = lastStream(v);
    Ctl box = s->ctl("tsen", 0);
    s->unload();
    EXPECT_EQ(v->Status().RunningState, SpeechRunState::Done);
    emit v->Word(n, 0, 0, 5);
    EXPECT_EQ(box.selLength(), 0);
    sbt::settle();
    EXPECT_TRUE(v.isNull()) << "the voice goes with its screen";

    // The close button: its cue, and the screen goes.
    s = sbt::open("csenform");
    ASSERT_TRUE(sbt::click(s->ctl("lsound", 0)));
    // Drops any cue logged so far, so that the list compared below holds the one from the close
    // button alone.
    CueLog::clear();
    QPointer<Screen> gone = s;
    ASSERT_TRUE(sbt::click(s->ctl("lblclose")));
    EXPECT_EQ(CueLog::names(), QStringList{"\\Pickup_Coin.wav"});
    EXPECT_TRUE(gone.isNull());
}

TEST_F(SentenceScreen, AFailedSpeakDoesNotSilenceTheScreen) {
    REQUIRE_SPEECH_ENGINE();
    Screen* s = sbt::open("csenform");
    ASSERT_NE(s, nullptr);
    Ctl box = s->ctl("tsen", 0);
    box.setText("Good job.");
    SelectionRecorder rec(voiceOf(s), box);
    // Only the next reading fails. The second click on the same speaker goes through, which shows
    // that the screen has not been left waiting for the lost text.
    SpeechLog::failNextSpeaks(1);
    ASSERT_TRUE(sbt::click(s->ctl("lsound", 0)));
    ASSERT_TRUE(rec.waitForEnds(1)) << "a failed text still ends";
    EXPECT_TRUE(rec.selected.isEmpty());
    ASSERT_TRUE(sbt::click(s->ctl("lsound", 0)));
    // The count of ends runs on from the first reading, so two means one more.
    ASSERT_TRUE(rec.waitForEnds(2));
    EXPECT_EQ(rec.selected, QStringList({"Good", "job"}));
    // The failed attempt is logged as well, so the text appears twice although it was heard once.
    EXPECT_EQ(SpeechLog::texts(), QStringList({"Good job.", "Good job."}));
}

TEST_F(QuestionScreen, OpensWithAQuestionAndItsAnswersAndNoBoxFocused) {
    Screen* s = sbt::open("qansform");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(M().stepcount, 1);
    // Sixty questions and the extra entry 0.
    ASSERT_EQ(M().shuffledlist.size(), 61u);
    // One number from the shuffled order picks the column for all three boxes, so the question and
    // its two answers stay together.
    const int q = M().shuffledlist[1];
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(s->ctl("tsen", row).text(), english::qalist(row, q));
        EXPECT_FALSE(s->ctl("tsen", row).widget()->hasFocus());
    }
    EXPECT_FALSE(s->has("srate"));
    EXPECT_FALSE(s->ctl("chkSpFlagAync").visible());
    EXPECT_TRUE(CueLog::names().isEmpty());

    ASSERT_TRUE(sbt::click(s->ctl("lblreset")));
    EXPECT_EQ(CueLog::names(), QStringList{"\\wave\\refresh.wav"});
    // Read again after the refresh, because the button makes a new order. The test does not ask
    // for a different question, only that the boxes match the new number.
    const int q2 = M().shuffledlist[1];
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(s->ctl("tsen", row).text(), english::qalist(row, q2));
}

TEST_F(QuestionScreen, EveryBoxIsReadAtMinusOneAndHighlightedInItself) {
    REQUIRE_SPEECH_ENGINE();
    Screen* s = sbt::open("qansform");
    ASSERT_NE(s, nullptr);
    Voice* v = voiceOf(s);
    v->Pause();
    // Out of order, so that a screen which merely moved on to the next box would fail.
    for (int k : {2, 0, 1}) {
        SpeechLog::clear();
        ASSERT_TRUE(sbt::click(s->ctl("lsound", k)));
        EXPECT_EQ(M().speakindex, k);
        ASSERT_EQ(SpeechLog::records().size(), 1);
        EXPECT_EQ(SpeechLog::records()[0].rate, -1);
        EXPECT_EQ(SpeechLog::records()[0].text, s->ctl("tsen", k).text());
        Ctl box = s->ctl("tsen", k);
        EXPECT_TRUE(box.widget()->hasFocus());
        driveWord(v, lastStream(v), box.text(), 1);
        EXPECT_EQ(box.selText(), wordsOf(box.text())[1]);
    }
    EXPECT_TRUE(CueLog::names().isEmpty());
}

// The engine says CLOSE as "near"; the level's texts mean the verb, so the
// engine is handed a spelling it says that way, and the box shows the word
// as written. A child's own reading text is said as it stands.
TEST_F(SentenceScreen, CloseIsHeardAsTheVerbAndShownAsWritten) {
    // Only the whole word is changed and its capitals are kept: "Close" becomes "Cloze" and
    // "CLOSE" becomes "CLOZE", while "closet" and "Enclose" stay as they are. The run of spaces in
    // the fourth case must also survive.
    const struct {
        const char* shown;
        const char* said;
    } cases[] = {
        {"Please close the door.", "Please cloze the door."},
        {"Close your eyes.", "Cloze your eyes."},
        {"CLOSE", "CLOZE"},
        {"CLOSE    IS A CORRECT ANSWER", "CLOZE    IS A CORRECT ANSWER"},
        {"Please open the closet.", "Please open the closet."},
        {"Enclose it.", "Enclose it."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(english::spokenAsMeant(c.shown), c.said) << c.shown;

    Screen* s = sbt::open("csenform");
    ASSERT_NE(s, nullptr);
    s->ctl("tsen", 2).setText("Please close the door.");
    SpeechLog::clear();
    ASSERT_TRUE(sbt::click(s->ctl("lsound", 2)));
    EXPECT_EQ(s->ctl("tsen", 2).text(), "Please close the door.");
    if (engineAvailable()) { EXPECT_EQ(SpeechLog::texts(), QStringList{"Please cloze the door."}); }

    // The listen screen's hard word, spelled and said.
    Screen* l = sbt::open("lspelform");
    ASSERT_NE(l, nullptr);
    sbt::click(l->ctl("lblhard"));
    english::fillWordLists();
    int close = 0;
    // Finds the number of the word in the list, which counts from 1.
    for (int k = 1; k <= 203; ++k)
        if (M().HardWords[std::size_t(k)] == "CLOSE") close = k;
    ASSERT_GT(close, 0);
    // Finds where that number stands in the shuffled order and sets the step there, so that the
    // reset button brings up this word and not a random one.
    for (int pos = 1; pos <= 203; ++pos)
        if (M().shuffledlist[std::size_t(pos)] == close) M().stepcount = pos;
    SpeechLog::clear();
    sbt::click(l->ctl("lblreset"));
    EXPECT_EQ(l->ctl("aspl").caption(), "CLOSE");
    // The timer is fired by hand, so the test need not wait for the whole word to be said after
    // its letters.
    sbt::tick(l->ctl("Timer2"));
    ASSERT_FALSE(SpeechLog::texts().isEmpty());
    EXPECT_EQ(SpeechLog::texts().last(), "CLOZE");
    EXPECT_EQ(SpeechLog::texts().mid(0, 5).join(""), "CLOSE"); // the letters as they are
}
