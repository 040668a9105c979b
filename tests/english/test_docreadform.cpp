// The reading screen: play, pause and resume, the word list, auto text,
// reset, the word voice, and text that is only ever read as text.
#include "facilities/english/sentencelists.h"
#include "platform/cues.h"
#include "platform/random.h"
#include "shell/modulestate.h"
#include "tests/english/readingsupport.h"
#include "tests/support/harness.h"

#include <QListWidget>

using namespace sb;
using namespace sbt::reading;

namespace {

const QString kGreeting = "Hello everyone. Write something, listen to it and learn to read.";
// Its words in reading order, each once.
QStringList greetingWordsOnce() {
    // The split drops the punctuation, and the first place of each word is kept. The greeting has
    // eleven words; "to" comes twice, so ten remain, none longer than the ten characters the list
    // accepts.
    QStringList words = wordsOf(kGreeting);
    words.removeDuplicates();
    return words;
}

// Opens a fresh reading screen for each test. Tests either let the voice speak and wait for its
// events, or hold it with Pause and emit Word and EndStream themselves, which makes the order of
// events certain.
class ReadingScreen : public sbt::ScreenTest {
  protected:
    Screen* s = nullptr;
    void SetUp() override {
        ScreenTest::SetUp();
        // The speech log and its count of failures to come outlive a screen, so both are reset
        // before the new one opens. The seed fixes the order of the auto text.
        SpeechLog::clear();
        SpeechLog::failNextSpeaks(0);
        Random::seed(9);
        s = sbt::open("docreadform");
        // A fatal failure here keeps the test body from running, so the tests can use s without
        // checking it.
        ASSERT_NE(s, nullptr);
    }
    Ctl box() const { return s->ctl("txtedit"); }
    QStringList listed() const {
        QStringList out;
        for (int i = 0; i < s->ctl("splist").listCount(); ++i)
            out << s->ctl("splist").list(i);
        return out;
    }
    // lblplay, lblpause, imgpcontrol, splist
    void expectLook(bool play, bool pause, bool lit, bool list) {
        // Three looks matter: true, false, false, false after opening or reset; false, true, true,
        // false while reading; true, false, false, true once a reading is paused, stopped or
        // ended. Paused and ended look alike, so tests that must tell them apart also ask the
        // voice or the speech log.
        EXPECT_EQ(s->ctl("lblplay").enabled(), play);
        EXPECT_EQ(s->ctl("lblpause").enabled(), pause);
        EXPECT_EQ(s->ctl("imgpcontrol").visible(), lit);
        EXPECT_EQ(s->ctl("splist").enabled(), list);
    }
    void setText(const QString& t) {
        box().setText(t);
        sbt::settle();
    }
    // A click on entry i of the word list, as the child's mouse makes it.
    void clickEntry(int i) {
        // A list widget takes its mouse events on the viewport, and visualItemRect is in viewport
        // coordinates, so the click goes there. The index i must be that of an existing entry.
        auto* l = static_cast<QListWidget*>(s->ctl("splist").widget());
        const QRect r = l->visualItemRect(l->item(i));
        QTest::mouseClick(l->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
        sbt::settle();
    }
};

} // namespace

TEST_F(ReadingScreen, OpensWithTheGreetingAnEmptyListAndTheSliderAtFour) {
    EXPECT_EQ(box().text(), kGreeting);
    EXPECT_EQ(s->ctl("splist").listCount(), 0);
    EXPECT_EQ(s->ctl("srate").value(), 4);
    EXPECT_EQ(s->ctl("Label1").caption(), "SOUND SPEED");
    expectLook(true, false, false, false);
    EXPECT_FALSE(s->ctl("chkSpFlagAync").visible());
    EXPECT_EQ(M().m_speakFlags, 1);
    EXPECT_EQ(M().stepcount, 1);
    EXPECT_FALSE(box().widget()->hasFocus()) << "no caret until the child clicks in";
    EXPECT_NE(voiceOf(s, "wordvoice"), nullptr);
    EXPECT_TRUE(CueLog::names().isEmpty());
}

TEST_F(ReadingScreen, PlayWithAnEmptyBoxDoesNothing) {
    setText("");
    ASSERT_TRUE(sbt::click(s->ctl("lblplay")));
    EXPECT_TRUE(SpeechLog::texts().isEmpty());
    expectLook(true, false, false, false);
    EXPECT_TRUE(CueLog::names().isEmpty());
}

TEST_F(ReadingScreen, TheGreetingIsReadWordByWordAndItsWordsListedOnce) {
    REQUIRE_SPEECH_ENGINE();
    // Connected before the click, because without a sound device words may be reported at once and
    // would be missed. The screen connected earlier, so its slot has already moved the selection
    // when the recorder reads it.
    SelectionRecorder rec(voiceOf(s), box());
    ASSERT_TRUE(sbt::click(s->ctl("lblplay")));
    ASSERT_EQ(SpeechLog::records().size(), 1);
    EXPECT_EQ(SpeechLog::records()[0].text, kGreeting);
    // The voice gets the slider's value with its sign turned: 4 on the slider is a rate of -4.
    EXPECT_EQ(SpeechLog::records()[0].rate, -4);
    EXPECT_FALSE(SpeechLog::records()[0].sync);
    EXPECT_TRUE(box().widget()->hasFocus());
    ASSERT_TRUE(rec.waitForEnds(1));
    EXPECT_EQ(rec.selected, wordsOf(kGreeting));
    // "to" is read twice and listed once; the whole greeting is too long to be listed.
    EXPECT_EQ(listed(), greetingWordsOnce());
    EXPECT_EQ(box().selText(), kGreeting);
    expectLook(true, false, false, true);

    // Read again: nothing new.
    ASSERT_TRUE(sbt::click(s->ctl("lblplay")));
    // The recorder counts ends over its whole life, so the second reading is awaited as end 2.
    ASSERT_TRUE(rec.waitForEnds(2));
    EXPECT_EQ(listed(), greetingWordsOnce());
}

TEST_F(ReadingScreen, ListedAreWordsOfAtMostTenCharactersThatAreNoNumbers) {
    REQUIRE_SPEECH_ENGINE();
    Voice* v = voiceOf(s);
    v->Pause(); // the test gives the words
    // Each word tries one rule: "remembered" has ten characters and fits, "understands" has eleven
    // and does not, 12345 and 3.5 are numbers, "Remembered" differs by its capital, and the second
    // "remembered" is a repeat.
    const QString text = "remembered understands 12345 3.5 Remembered remembered it";
    setText(text);
    ASSERT_TRUE(sbt::click(s->ctl("lblplay")));
    expectLook(false, true, true, false);
    // Taken after the click, since the screen ignores words that carry another stream's number.
    const int n = lastStream(v);
    // The dot belongs to the pattern here so that 3.5 is given as one word.
    const QRegularExpression word("[\\w'.]+");
    for (auto it = word.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        // The slots run before emit returns, so the selection can be checked on the next line
        // without settling.
        emit v->Word(n, 0, int(m.capturedStart()), int(m.capturedLength()));
        EXPECT_EQ(box().selText(), m.captured());
        EXPECT_FALSE(s->ctl("splist").enabled());
    }
    EXPECT_EQ(listed(), QStringList({"remembered", "Remembered", "it"}));
    // The end selects the whole text again, which is far longer than ten characters and so adds no
    // entry.
    emit v->EndStream(n, 0);
    EXPECT_EQ(box().selText(), text);
    EXPECT_EQ(listed(), QStringList({"remembered", "Remembered", "it"}));
    expectLook(true, false, false, true);

    // A whole text of at most ten characters joins the list when it ends.
    setText("Hi there");
    // The voice is still held, so these events too come from the test. "Hi" starts at 0 with
    // length 2, "there" at 3 with length 5, and the whole text has eight characters. The list
    // keeps the words of the earlier text and grows at its end.
    ASSERT_TRUE(sbt::click(s->ctl("lblplay")));
    const int m = lastStream(v);
    emit v->Word(m, 0, 0, 2);
    emit v->Word(m, 0, 3, 5);
    emit v->EndStream(m, 0);
    EXPECT_EQ(listed(), QStringList({"remembered", "Remembered", "it", "Hi", "there", "Hi there"}));
}

TEST_F(ReadingScreen, PausePlaysItsCueAndPlayResumesTheSameReading) {
    REQUIRE_SPEECH_ENGINE();
    Voice* v = voiceOf(s);
    v->Pause(); // held at its start, so the pause comes before the end
    SelectionRecorder rec(v, box());
    ASSERT_TRUE(sbt::click(s->ctl("lblplay")));
    expectLook(false, true, true, false);
    // Moved in the middle of a reading: the resumed one keeps its rate of -4, and only the fresh
    // reading at the end of the test takes -9.
    s->ctl("srate").setValue(9);
    ASSERT_TRUE(sbt::click(s->ctl("lblpause")));
    EXPECT_EQ(CueLog::names(), QStringList{"\\wave\\fbutton.wav"});
    expectLook(true, false, false, true);
    ASSERT_TRUE(sbt::click(s->ctl("lblplay"))); // without a sound device the rest may be read at once
    EXPECT_EQ(SpeechLog::records().size(), 1) << "resumed, not read afresh";
    EXPECT_EQ(SpeechLog::records()[0].rate, -4) << "at the speed it had";
    ASSERT_TRUE(rec.waitForEnds(1));
    EXPECT_EQ(listed(), greetingWordsOnce());
    expectLook(true, false, false, true);

    // The next fresh reading takes the new speed.
    ASSERT_TRUE(sbt::click(s->ctl("lblplay")));
    EXPECT_EQ(SpeechLog::records().last().rate, -9);
}

TEST_F(ReadingScreen, ResetWhilePausedDropsTheOldReadingForGood) {
    REQUIRE_SPEECH_ENGINE();
    Voice* v = voiceOf(s);
    v->Pause(); // held at its start, so the pause comes before the end
    ASSERT_TRUE(sbt::click(s->ctl("lblplay")));
    ASSERT_TRUE(sbt::click(s->ctl("lblpause")));
    // The number has to be noted before the reset, as it is used later to send a word of the
    // dropped reading.
    const int old = lastStream(v);
    // The pause click left its own cue in the log; without this the reset's cue would not stand
    // alone.
    CueLog::clear();
    ASSERT_TRUE(sbt::click(s->ctl("lblreset")));
    EXPECT_EQ(CueLog::names(), QStringList{"\\wave\\refresh.wav"});
    EXPECT_EQ(box().text(), "");
    EXPECT_EQ(s->ctl("splist").listCount(), 0);
    expectLook(true, false, false, false);
    // The reading must be ended and not merely left paused, or the next Play would go on with the
    // old text.
    EXPECT_EQ(v->Status().RunningState, SpeechRunState::Done);

    sbt::type(box(), "new words");
    // Made after the reset, so that end 1 can only be the end of the new reading.
    SelectionRecorder rec(v, box());
    v->Pause(); // hold the new reading, so only the late word below could select anything
    ASSERT_TRUE(sbt::click(s->ctl("lblplay")));
    EXPECT_EQ(SpeechLog::records().last().text, "new words") << "read afresh, not the old text resumed";
    emit v->Word(old, 0, 0, 3); // late words of the old text select nothing
    EXPECT_EQ(box().selLength(), 0);
    v->Resume();
    ASSERT_TRUE(rec.waitForEnds(1));
    // The whole text is listed as well, being nine characters long.
    EXPECT_EQ(listed(), QStringList({"new", "words", "new words"}));
}

TEST_F(ReadingScreen, TypingWhileReadingStopsTheReading) {
    REQUIRE_SPEECH_ENGINE();
    Voice* v = voiceOf(s);
    v->Pause();
    ASSERT_TRUE(sbt::click(s->ctl("lblplay")));
    const int n = lastStream(v);
    sbt::type(box(), "!");
    EXPECT_EQ(v->Status().RunningState, SpeechRunState::Done);
    expectLook(true, false, false, true);
    // A late word for the stopped stream, which would select "Hello", must neither touch the text
    // the child is now changing nor enter the list.
    emit v->Word(n, 0, 0, 5);
    EXPECT_EQ(box().selLength(), 0);
    EXPECT_EQ(s->ctl("splist").listCount(), 0);
}

TEST_F(ReadingScreen, AutoTextReplacesThenAppendsUntilThePassRunsOut) {
    const QStringList& sentences = english::autoTextSentences();
    // The shuffled list holds sentence numbers from 1, hence the - 1. It is read at each call, so
    // after a reset the same helper follows whatever order is then in force.
    auto sentenceAt = [&](int position) { return sentences[M().shuffledlist[std::size_t(position)] - 1]; };
    ASSERT_TRUE(sbt::click(s->ctl("lblautotext")));
    EXPECT_EQ(CueLog::names(), QStringList{"\\wave\\fbutton.wav"});
    // The step count starts at 1 and the first click shows position 2, so click c shows position c
    // + 1. This first sentence replaces the greeting.
    EXPECT_EQ(box().text(), " " + sentenceAt(2));
    // The caret goes to the end first, so that the typed words follow the sentence.
    box().setSelStart(int(box().text().size()));
    sbt::type(box(), " mine");
    ASSERT_TRUE(sbt::click(s->ctl("lblautotext")));
    EXPECT_EQ(box().text(), " " + sentenceAt(2) + " mine " + sentenceAt(3));
    EXPECT_FALSE(s->ctl("splist").enabled());
    // Two clicks are done already. Click 205 shows position 206, the last of the pass, and the
    // click after it must leave the box as it is.
    for (int click = 3; click <= 205; ++click)
        ASSERT_TRUE(sbt::click(s->ctl("lblautotext")));
    const QString full = box().text();
    EXPECT_TRUE(full.endsWith(" " + sentenceAt(206)));
    ASSERT_TRUE(sbt::click(s->ctl("lblautotext")));
    EXPECT_EQ(box().text(), full) << "a pass holds 205 sentences";

    ASSERT_TRUE(sbt::click(s->ctl("lblreset")));
    EXPECT_EQ(M().stepcount, 1);
    sbt::type(box(), "typed");
    ASSERT_TRUE(sbt::click(s->ctl("lblautotext")));
    EXPECT_EQ(box().text(), " " + sentenceAt(2)) << "a new pass starts from an empty box";
}

TEST_F(ReadingScreen, TheAutoTextGlyphLightsUnderThePointer) {
    sbt::hover(s->ctl("lblautotext"));
    EXPECT_TRUE(s->ctl("imga").visible());
    // The glyph has to go out when the pointer moves on to the bare screen, not only when it
    // reaches another control.
    sbt::hoverBackground(s, 600, 10000);
    EXPECT_FALSE(s->ctl("imga").visible());
}

TEST_F(ReadingScreen, AListedWordIsSpokenAloneByTheWordVoice) {
    REQUIRE_SPEECH_ENGINE();
    Voice* v = voiceOf(s);
    // This listens to the reading voice alone. Its two words, "Good" and "job", are therefore
    // still the whole record after the clicks on the list.
    SelectionRecorder rec(v, box());
    setText("Good job");
    // Held at its start: without a sound device a short text may be read
    // to its end before the click returns.
    v->Pause();
    ASSERT_TRUE(sbt::click(s->ctl("lblplay")));
    EXPECT_FALSE(s->ctl("splist").enabled());
    v->Resume();
    ASSERT_TRUE(rec.waitForEnds(1));
    ASSERT_EQ(listed(), QStringList({"Good", "job", "Good job"}));
    s->ctl("srate").setValue(7);
    // Empties the log of the reading itself, so that what follows is only what the clicks had
    // spoken.
    SpeechLog::clear();
    clickEntry(1);
    clickEntry(1); // again: heard again
    clickEntry(0);
    ASSERT_EQ(SpeechLog::texts(), QStringList({"job", "job", "Good"}));
    for (const SpeechRecord& r : SpeechLog::records()) {
        // A listed word is spoken synchronously, unlike the reading, and at the slider's present
        // value: 7 gives -7.
        EXPECT_TRUE(r.sync);
        EXPECT_EQ(r.rate, -7);
    }
    EXPECT_EQ(rec.selected.size(), 2) << "the word voice selects nothing";
}

TEST_F(ReadingScreen, MarkupTypedByTheChildIsReadAsPlainText) {
    REQUIRE_SPEECH_ENGINE();
    for (const QString& text :
         {QString("<speak>hello</speak>"), QString("[[a]] cat"), QString("<break time=\"20s\"/> dog")}) {
        SCOPED_TRACE(text.toStdString());
        SelectionRecorder rec(voiceOf(s), box());
        setText(text);
        ASSERT_TRUE(sbt::click(s->ctl("lblplay")));
        // The text must reach the voice unchanged, with its brackets neither removed nor escaped.
        EXPECT_EQ(SpeechLog::records().last().text, text);
        ASSERT_TRUE(rec.waitForEnds(1));
        // Ten seconds of 16-bit sound at 22050 samples a second are 441000 bytes. An obeyed break
        // would alone take 882000, so the limit lies well between the two.
        EXPECT_LT(rec.lastEnd, 10 * 22050 * 2) << "no twenty-second break was obeyed";
        // The tags' own words are heard and selected, as a child wrote them.
        const QStringList heard = rec.selected;
        // Only presence is asked, so further words reported by the engine do not fail the test.
        for (const QString& w : wordsOf(text))
            EXPECT_TRUE(heard.contains(w)) << w.toStdString();
    }
}

TEST_F(ReadingScreen, AFailedReadingEndsAndTheNextOneIsHeard) {
    REQUIRE_SPEECH_ENGINE();
    SelectionRecorder rec(voiceOf(s), box());
    setText("Good job");
    SpeechLog::failNextSpeaks(1);
    ASSERT_TRUE(sbt::click(s->ctl("lblplay")));
    // A failed reading must still report its end, or the screen would stay in its reading look
    // with Play disabled.
    ASSERT_TRUE(rec.waitForEnds(1));
    expectLook(true, false, false, true);
    ASSERT_TRUE(sbt::click(s->ctl("lblplay")));
    ASSERT_TRUE(rec.waitForEnds(2));
    // Both words come from the second reading; the failed one reported none.
    EXPECT_EQ(rec.selected, QStringList({"Good", "job"}));

    // The word voice too: one failed word, and the next click is heard.
    SpeechLog::clear();
    SpeechLog::failNextSpeaks(1);
    clickEntry(int(listed().indexOf("Good")));
    clickEntry(int(listed().indexOf("job")));
    // A failed speak is logged too, so "Good" appears although it was not heard. What counts is
    // that "job" follows it.
    EXPECT_EQ(SpeechLog::texts(), QStringList({"Good", "job"}));
}

TEST_F(ReadingScreen, ClosingWhileReadingStopsBothVoices) {
    REQUIRE_SPEECH_ENGINE();
    // A QPointer turns null when its object is deleted, which lets the last check see that the
    // voice is gone.
    QPointer<Voice> v = voiceOf(s);
    v->Pause();
    ASSERT_TRUE(sbt::click(s->ctl("lblplay")));
    const int n = lastStream(v);
    // The box is fetched before the unload and used after it to look for a stray selection.
    Ctl b = box();
    s->unload();
    // These checks come before settle, while the voice and controls still exist: unload ends the
    // speech at once, but the voice is deleted only when events run.
    EXPECT_EQ(v->Status().RunningState, SpeechRunState::Done);
    emit v->Word(n, 0, 0, 5);
    EXPECT_EQ(b.selLength(), 0);
    EXPECT_EQ(s->ctl("splist").listCount(), 0);
    sbt::settle();
    EXPECT_TRUE(v.isNull());
}
