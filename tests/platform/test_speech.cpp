/*
 * Checks speech output through the signals a voice emits, the status it returns and the log of
 * what was asked for. Most tests build a voice, attach a recorder that stores word and end events
 * in arrival order, speak, and then compare the recorded list with expected streams, words and
 * positions. Synchronous speaks have their events in place on return, while asynchronous ones need
 * the Qt event loop to run, so those tests wait on a condition first. The speech log is shared by
 * all voices, so tests that read it clear it beforehand. Tests that need the engine skip
 * themselves without it, and one test starts this same program again with empty voice data.
 */
#include "platform/speech.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

// Readable failures; internal so that other test files may print QString their own way.
static void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace {

struct Event {
    char kind; // 'W' word, 'E' end of stream
    int stream;
    // Does not go back within a stream; on an 'E' event it is the length of the whole stream.
    qint64 streamPos;
    // Counted in QString characters of the text passed to Speak; an 'E' event carries 0 here and
    // in len.
    int pos;
    int len;
};

// Everything a voice reports, in order.
struct Recorder {
    QList<Event> events;
    // The handlers capture this, so a recorder must stay in place, uncopied, for as long as its
    // voice can emit. Declare it after the voice and before the first speak, or early events are
    // lost.
    explicit Recorder(sb::Voice& v) {
        QObject::connect(&v, &sb::Voice::Word, &v, [this](int s, qint64 sp, int p, int l) {
            events.append({'W', s, sp, p, l});
        });
        QObject::connect(&v, &sb::Voice::EndStream, &v, [this](int s, qint64 sp) {
            events.append({'E', s, sp, 0, 0});
        });
    }
    int ends() const {
        return int(std::count_if(events.begin(), events.end(), [](const Event& e) { return e.kind == 'E'; }));
    }
    // Cuts the words out of the text by the reported position and length, so a wrong offset shows
    // up as a wrong word. The text must be the one spoken on that stream.
    QStringList words(const QString& text, int stream) const {
        QStringList out;
        for (const Event& e : events)
            if (e.kind == 'W' && e.stream == stream) out << text.mid(e.pos, e.len);
        return out;
    }
    QList<int> positions(int stream) const {
        QList<int> out;
        for (const Event& e : events)
            if (e.kind == 'W' && e.stream == stream) out << e.pos;
        return out;
    }
    // Gives -1 when the stream has not ended, which callers can tell from a real length because
    // those are above 0.
    qint64 endPosition(int stream) const {
        for (const Event& e : events)
            if (e.kind == 'E' && e.stream == stream) return e.streamPos;
        return -1;
    }
    // Stream numbers in the order of their events, each run of one stream once.
    QList<int> streamOrder() const {
        // Only neighbouring events are merged, so streams that interleave show up as a repeat:
        // events of 1, 2, 1 give {1, 2, 1}, not {1, 2}.
        QList<int> out;
        for (const Event& e : events)
            if (out.isEmpty() || out.last() != e.stream) out << e.stream;
        return out;
    }
};

// Uses a throwaway voice: without voice data its status already holds an error before anything is
// spoken.
bool engineAvailable() {
    sb::Voice v;
    return v.Status().LastHResult == 0;
}

// A macro rather than a function because GTEST_SKIP returns from the function it stands in, which
// has to be the test body itself.
#define REQUIRE_ENGINE()                                                                                     \
    if (!engineAvailable()) GTEST_SKIP() << "no eSpeak NG voice data"

} // namespace

TEST(Speech, WordEventsGivePositionsInTheTextPassed) {
    REQUIRE_ENGINE();
    struct Case {
        QString text;
        QStringList words;
        QList<int> positions;
    };
    // Punctuation and extra white space count towards positions but belong to no word: in
    // "one\ntwo  three" the two spaces put "three" at 9. Positions are not UTF-8 bytes: "au" after
    // "café" is at 5, where a byte count would give 6.
    const QList<Case> cases = {
        {"twenty one apples", {"twenty", "one", "apples"}, {0, 7, 11}},
        {"don't stop, Smith's dog.", {"don't", "stop", "Smith's", "dog"}, {0, 6, 12, 20}},
        {QString::fromUtf8("café au lait"), {QString::fromUtf8("café"), "au", "lait"}, {0, 5, 8}},
        {"one\ntwo  three", {"one", "two", "three"}, {0, 4, 9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        sb::Voice v;
        Recorder r(v);
        v.Speak(c.text);
        const int n = v.Status().LastStreamNumberQueued;
        EXPECT_EQ(r.words(c.text, n), c.words);
        EXPECT_EQ(r.positions(n), c.positions);
        ASSERT_FALSE(r.events.isEmpty());
        EXPECT_EQ(r.events.last().kind, 'E');
        EXPECT_EQ(r.ends(), 1);
        // Starts below 0 so that a first word at stream position 0 passes; equal neighbours pass
        // too.
        qint64 prev = -1;
        for (const Event& e : r.events) {
            EXPECT_GE(e.streamPos, prev) << "stream positions go forward";
            prev = e.streamPos;
        }
        EXPECT_GT(r.events.last().streamPos, 0);
    }

    // A character outside the basic plane takes two QString characters.
    const QString emoji = QString::fromUtf8("I like 😀 cats");
    // The emoji fills positions 7 and 8, so "cats" starts at 10; counting code points would give
    // 9. Only the first and last words are checked, which leaves open whether the emoji gets a
    // word event of its own.
    sb::Voice v;
    Recorder r(v);
    v.Speak(emoji);
    const int n = v.Status().LastStreamNumberQueued;
    ASSERT_FALSE(r.words(emoji, n).isEmpty());
    EXPECT_EQ(r.words(emoji, n).last(), "cats");
    EXPECT_EQ(r.positions(n).last(), 10);
    EXPECT_EQ(r.positions(n).first(), 0);
}

TEST(Speech, SyncSpeakRunsTimersAndReturnsAfterItsEndStream) {
    REQUIRE_ENGINE();
    sb::Voice v;
    Recorder r(v);
    bool timerRan = false;
    // A zero timer fires only when the event loop runs, so it proves that the synchronous speak
    // keeps processing events while it waits.
    QTimer::singleShot(0, [&] { timerRan = true; });
    v.Speak("one two three four five six seven eight nine ten");
    EXPECT_TRUE(timerRan);
    ASSERT_EQ(r.ends(), 1);
    EXPECT_EQ(r.events.last().kind, 'E');
    EXPECT_EQ(r.words("one two three four five six seven eight nine ten", 1).size(), 10);
    EXPECT_EQ(v.Status().RunningState, sb::SpeechRunState::Done);
}

TEST(Speech, AsyncSpeaksQueueBehindEachOtherAndEachEndsWithEndStream) {
    REQUIRE_ENGINE();
    sb::Voice v;
    Recorder r(v);
    // This finished speak takes stream 1, so the two queued below must become 2 and 3.
    v.Speak("twenty one apples");
    ASSERT_EQ(r.ends(), 1);
    v.Speak("one two", sb::Voice::Async);
    v.Speak("three", sb::Voice::Async);
    EXPECT_EQ(r.ends(), 1) << "async speaks return before any event";
    sb::VoiceStatus st = v.Status();
    EXPECT_EQ(st.RunningState, sb::SpeechRunState::Speaking);
    EXPECT_EQ(st.LastStreamNumberQueued, 3);
    EXPECT_EQ(st.LastHResult, 0);

    // Runs the event loop until the third end arrives, giving up after 3 seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return r.ends() == 3; }, 3000));
    EXPECT_EQ(r.streamOrder(), QList<int>({1, 2, 3}));
    EXPECT_EQ(r.words("one two", 2), QStringList({"one", "two"}));
    EXPECT_EQ(r.words("three", 3), QStringList({"three"}));
    // Each stream's EndStream comes after its own words and before the next stream's.
    QList<char> kinds;
    for (const Event& e : r.events)
        kinds << e.kind;
    EXPECT_EQ(kinds, QList<char>({'W', 'W', 'W', 'E', 'W', 'W', 'E', 'W', 'E'}));
    EXPECT_EQ(v.Status().RunningState, sb::SpeechRunState::Done);
}

TEST(Speech, PauseHoldsEveryQueuedTextUntilResume) {
    REQUIRE_ENGINE();
    sb::Voice v;
    Recorder r(v);
    v.Speak("one two three", sb::Voice::Async);
    // No event loop has run since the first speak, so the pause takes hold before any event is
    // delivered. The text queued afterwards must wait as well.
    v.Pause();
    v.Speak("four", sb::Voice::Async);
    QTest::qWait(300);
    EXPECT_EQ(r.ends(), 0);
    // A paused voice with texts still queued counts as speaking, not as done.
    EXPECT_EQ(v.Status().RunningState, sb::SpeechRunState::Speaking);

    v.Resume();
    ASSERT_TRUE(QTest::qWaitFor([&] { return r.ends() == 2; }, 3000));
    EXPECT_EQ(r.words("one two three", 1), QStringList({"one", "two", "three"}));
    EXPECT_EQ(r.words("four", 2), QStringList({"four"}));
}

TEST(Speech, PurgeDropsWhatIsQueuedAndSpeaksTheNewText) {
    REQUIRE_ENGINE();
    sb::Voice v;
    Recorder r(v);
    v.Speak("one two three", sb::Voice::Async);
    v.Speak("apples and pears", sb::Voice::Async);
    v.Speak("four", sb::Voice::Async | sb::Voice::PurgeBeforeSpeak);
    // One end is enough to wait for, because purged streams 1 and 2 send no EndStream. Their
    // numbers are not reused, so the new text is stream 3.
    ASSERT_TRUE(QTest::qWaitFor([&] { return r.ends() == 1; }, 3000));
    QTest::qWait(200); // nothing of the purged texts turns up late
    EXPECT_EQ(r.streamOrder(), QList<int>({3}));
    EXPECT_EQ(r.words("four", 3), QStringList({"four"}));
}

TEST(Speech, SpeakGivesItsStreamNumberAndPurgeSilencesEvenAPausedVoice) {
    REQUIRE_ENGINE();
    sb::Voice v;
    Recorder r(v);
    EXPECT_EQ(v.Speak("one two", sb::Voice::Async), 1);
    EXPECT_EQ(v.Speak("three", sb::Voice::Async), 2);
    v.Purge();
    // The purge takes effect at once, without the event loop having to run.
    EXPECT_EQ(v.Status().RunningState, sb::SpeechRunState::Done);
    QTest::qWait(200);
    EXPECT_TRUE(r.events.isEmpty()) << "nothing of a purged text follows";

    // A paused voice stays paused: the next text waits for Resume.
    v.Pause();
    EXPECT_EQ(v.Speak("four", sb::Voice::Async), 3);
    // Drops "four" but leaves the pause in force, so "five" is held too and is the only text heard
    // after Resume.
    v.Purge();
    EXPECT_EQ(v.Speak("five", sb::Voice::Async), 4);
    QTest::qWait(200);
    EXPECT_TRUE(r.events.isEmpty());
    v.Resume();
    ASSERT_TRUE(QTest::qWaitFor([&] { return r.ends() == 1; }, 3000));
    EXPECT_EQ(r.streamOrder(), QList<int>({4}));
    EXPECT_EQ(r.words("five", 4), QStringList({"five"}));
}

TEST(Speech, RateIsClampedAndSlowsTheStreamAndEverySpeakIsLogged) {
    REQUIRE_ENGINE();
    sb::SpeechLog::clear();
    sb::Voice v;
    Recorder r(v);
    // Rates are held within -10 to 10, and the log below shows the clamped value, not the one
    // asked for.
    v.setRate(-15);
    EXPECT_EQ(v.rate(), -10);
    v.Speak("twenty one apples");
    v.setRate(12);
    EXPECT_EQ(v.rate(), 10);
    v.Speak("twenty one apples", sb::Voice::Async);
    ASSERT_TRUE(QTest::qWaitFor([&] { return r.ends() == 2; }, 3000));
    EXPECT_GT(r.endPosition(1), 2 * r.endPosition(2)) << "the slow stream is much longer";

    const auto& log = sb::SpeechLog::records();
    ASSERT_EQ(log.size(), 2);
    EXPECT_EQ(log[0].text, "twenty one apples");
    EXPECT_EQ(log[0].rate, -10);
    EXPECT_TRUE(log[0].sync);
    EXPECT_EQ(log[1].rate, 10);
    EXPECT_FALSE(log[1].sync);
    EXPECT_EQ(sb::SpeechLog::texts(), QStringList({"twenty one apples", "twenty one apples"}));
}

// The sliders of the sentence and reading screens give the rates 0 down to
// -10: every position must be heard clearly slower than the one before. The
// faster rates only need to go on getting faster. A stream's length is the
// sound the engine made.
TEST(Speech, EveryStepOfTheRateIsHeardSlowerThanTheOneAbove) {
    REQUIRE_ENGINE();
    const QString text = "Please close the window and sit down.";
    sb::Voice v;
    Recorder r(v);
    // With 0 here the fastest rate has nothing to beat and only needs a length above 0.
    qint64 previous = 0;
    for (int rate = 10; rate >= -10; --rate) {
        v.setRate(rate);
        const int n = v.Speak(text);
        const qint64 length = r.endPosition(n);
        ASSERT_GT(length, 0) << rate;
        // Below rate 0 each step must add more than 5 percent: after a length of 2000 the next
        // must exceed 2100. From 9 down to 0 any increase will do.
        const qint64 atLeast = rate < 0 ? previous * 105 / 100 : previous;
        EXPECT_GT(length, atLeast) << "rate " << rate << " is not slower than " << rate + 1;
        EXPECT_EQ(r.words(text, n).size(), 7) << rate;
        previous = length;
    }
}

// A word in capitals is heard as the word, as long as the same word in
// small letters, not spelled out as an abbreviation ("IT" as "I T" is a
// third longer); the word positions stay those of the text asked for.
TEST(Speech, WordsInCapitalsAreSpokenAsWords) {
    REQUIRE_ENGINE();
    struct Case {
        QString capitals, small;
    };
    const Case cases[] = {{"IT", "it"},
                          {"IT    IS A CORRECT ANSWER", "it    is a correct answer"},
                          {"LET US GO", "let us go"},
                          {"DON'T DO IT", "don't do it"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.capitals.toStdString());
        sb::SpeechLog::clear();
        sb::Voice v;
        Recorder r(v);
        const int small = v.Speak(c.small);
        const int big = v.Speak(c.capitals);
        const qint64 heard = r.endPosition(big), word = r.endPosition(small);
        // Allows a difference under 2.5 percent. For a word of 1000 that is less than 25, while
        // spelling it out would add about 333. If neither stream ended, both are -1 and the limit
        // becomes 0, so the check still fails.
        EXPECT_LT(std::abs(heard - word), word / 40) << heard << " against " << word;
        // Each side is cut from its own text, so the run of spaces in "IT    IS" would expose
        // positions shifted by the handling of capitals.
        EXPECT_EQ(r.words(c.capitals, big).join(' ').toLower(), r.words(c.small, small).join(' '));
        EXPECT_EQ(sb::SpeechLog::texts().last(), c.capitals); // the log holds what was asked for
    }
}

TEST(Speech, AFailedSpeakIsDroppedAloneAndReportedOnce) {
    REQUIRE_ENGINE();
    sb::Voice v;
    Recorder r(v);
    sb::SpeechLog::failNextSpeaks(1);
    v.Speak("hello there");
    ASSERT_EQ(r.ends(), 1) << "the failed stream still ends";
    EXPECT_TRUE(r.words("hello there", 1).isEmpty());
    // Reading the status clears this failure, so the order of these two reads matters: the first
    // sees the error and the second sees 0.
    EXPECT_NE(v.Status().LastHResult, 0);
    EXPECT_EQ(v.Status().LastHResult, 0) << "the next speak is tried again";
    v.Speak("hello there");
    // The failed speak used up number 1, so the retry is stream 2.
    EXPECT_EQ(r.words("hello there", 2), QStringList({"hello", "there"}));
}

TEST(Speech, HandlersMaySpeakAgainOrDeleteTheVoice) {
    REQUIRE_ENGINE();
    {
        // A synchronous speak from inside an EndStream handler runs to its end.
        sb::Voice v;
        Recorder r(v);
        bool again = true;
        QObject::connect(&v, &sb::Voice::EndStream, &v, [&](int, qint64) {
            // Only the first EndStream speaks again; without this guard the end of "again" would
            // start another speak, and so on without end.
            if (!std::exchange(again, false)) return;
            v.Speak("again");
            // The mark uses stream 0, which no speak here gets, so it shows up in streamOrder()
            // but not in ends() or words(). It must come last, after the inner speak has played
            // streams 2 and 3.
            r.events.append({'R', 0, 0, 0, 0}); // the inner speak returned
        });
        v.Speak("one two", sb::Voice::Async);
        v.Speak("three", sb::Voice::Async);
        ASSERT_TRUE(QTest::qWaitFor([&] { return r.ends() == 3; }, 3000));
        // Stream 1 ends, then "three" (queued earlier) is spoken before "again".
        EXPECT_EQ(r.streamOrder(), QList<int>({1, 2, 3, 0}));
        EXPECT_EQ(r.words("again", 3), QStringList({"again"}));
    }
    {
        // QPointer turns null once the handler deletes the voice, so the later delete does nothing
        // in that case and frees the voice only if no word came.
        QPointer<sb::Voice> v = new sb::Voice;
        int words = 0;
        QObject::connect(v, &sb::Voice::Word, v, [&](int, qint64, int, int) {
            ++words;
            delete v;
        });
        v->Speak("one two three", sb::Voice::Async);
        v->Speak("four five", sb::Voice::Async);
        // A loaded machine may take a while over the first word.
        EXPECT_TRUE(QTest::qWaitFor([&] { return words > 0; }, 3000));
        QTest::qWait(300); // and nothing of the deleted voice follows it
        EXPECT_EQ(words, 1);
        delete v; // when no word came
    }
    {
        // Deleted before the event loop has run; the wait then gives any leftover callback a
        // chance to reach the dead voice and crash the test.
        auto* v = new sb::Voice;
        v->Speak("one two three", sb::Voice::Async);
        delete v;
        QTest::qWait(100);
    }
}

// Runs in a child process started by the next test, with empty voice data.
TEST(SpeechChild, NoVoiceData) {
    // The variable is set only by the parent test, so an ordinary run, where voice data may exist,
    // skips this one.
    if (!qEnvironmentVariableIsSet("SB_SPEECH_CHILD")) GTEST_SKIP() << "runs inside SpeechWithoutVoiceData";
    sb::SpeechLog::clear();
    sb::Voice v;
    Recorder r(v);
    // Unlike a single failed speak, missing voice data is not cleared by reading the status.
    EXPECT_NE(v.Status().LastHResult, 0);
    EXPECT_NE(v.Status().LastHResult, 0) << "stays failed";
    EXPECT_TRUE(v.description().isEmpty());
    QElapsedTimer t;
    t.start();
    v.Speak("hello");
    v.Speak("world", sb::Voice::Async);
    v.Pause();
    v.Resume();
    // The synchronous speak must return at once instead of waiting for an EndStream, since none is
    // sent here. The log still records both texts.
    EXPECT_LT(t.elapsed(), 1000);
    QTest::qWait(100);
    EXPECT_TRUE(r.events.isEmpty());
    EXPECT_EQ(sb::SpeechLog::texts(), QStringList({"hello", "world"}));
    EXPECT_EQ(v.Status().RunningState, sb::SpeechRunState::Done);
}

TEST(Speech, WithoutVoiceDataEverySpeakFailsQuietly) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The data directory exists but is empty. A separate process gets its own environment, so the
    // other tests keep their voice data.
    ASSERT_TRUE(QDir(dir.path()).mkdir("espeak-ng-data"));
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("ESPEAK_DATA_PATH", dir.path());
    env.insert("SB_SPEECH_CHILD", "1");
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=SpeechChild.NoVoiceData"});
    ASSERT_TRUE(child.waitForFinished(20000));
    const QString out = QString::fromLocal8Bit(child.readAll());
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << out.toStdString();
    EXPECT_EQ(child.exitCode(), 0) << out.toStdString();
    // The exit code alone is not enough: a run in which the child test was skipped also exits with
    // 0, but reports 0 tests passed.
    EXPECT_TRUE(out.contains("[  PASSED  ] 1 test")) << out.toStdString();
}

TEST(Speech, DescribesTheVoice) {
    REQUIRE_ENGINE();
    sb::Voice v;
    EXPECT_TRUE(v.description().startsWith("English")) << v.description().toStdString();
}

// A long session keeps only the latest speaks in the log, engine or not.
TEST(Speech, TheLogKeepsOnlyTheLatestThousandSpeaks) {
    // Needs no engine, as speaks are logged even when they fail.
    sb::SpeechLog::clear();
    {
        sb::Voice v;
        // Each speak purges the one before, so the queue stays short. Of the texts "0" to "1199"
        // the oldest 200 fall out of the log, leaving "200" to "1199", which outlive the voice.
        for (int i = 0; i < 1200; ++i) v.Speak(QString::number(i), sb::Voice::Async | sb::Voice::PurgeBeforeSpeak);
    }
    const QStringList texts = sb::SpeechLog::texts();
    ASSERT_EQ(texts.size(), 1000);
    EXPECT_EQ(texts.first(), "200");
    EXPECT_EQ(texts.last(), "1199");
    sb::SpeechLog::clear();
}
