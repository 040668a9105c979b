#pragma once
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>

namespace sb {

enum class SpeechRunState { Done = 1, Speaking = 2 };

struct VoiceStatus {
    SpeechRunState RunningState = SpeechRunState::Done;
    // 0 when the voice's last operation succeeded. A failed speak is reported
    // by one status read; after that the voice is ready to try again. Without
    // a speech engine it stays non-zero.
    int LastHResult = 0;
    int LastStreamNumberQueued = 0; // of the last speak accepted, 0 before any
};

struct VoicePrivate;

// A speech-synthesis voice on eSpeak NG. Every voice shares one engine thread;
// audio goes out through Qt Multimedia. Without voice data every speak fails
// harmlessly; without an audio device (or with SB_QUIET set) nothing is heard
// and the events of a text arrive as soon as it has been synthesised.
class Voice : public QObject {
    Q_OBJECT
public:
    enum SpeakFlag {
        Sync = 0,             // return when the text has been spoken
        Async = 1,            // return at once; a text asked for while speaking waits its turn
        PurgeBeforeSpeak = 2, // drop what is queued or being spoken first
    };

    explicit Voice(QObject* parent = nullptr);
    ~Voice() override;

    // Synchronous speaking keeps painting and timers going but holds back the
    // child's input until the text has been spoken (or the voice stops
    // making progress for several seconds). The text is always read as plain
    // text: markup and phoneme codes in it are read out, never obeyed.
    // Returns the stream number of the text, 0 when nothing could be queued.
    int Speak(const QString& text, int flags = Sync);
    // Drops what is queued or being spoken; no event of it follows. A paused
    // voice stays paused.
    void Purge();

    // -10 (slowest) .. 10 (fastest), 0 normal; out-of-range values are clamped.
    // A speak takes the rate set when it is asked for.
    void setRate(int rate);
    int rate() const;

    VoiceStatus Status();
    void Pause(); // holds the current text where it is; later texts wait too
    void Resume();
    QString description() const; // the engine voice's name, empty without an engine

signals:
    // On the UI thread as each word starts being heard. characterPosition and
    // length count QString characters of the text passed to Speak, from 0;
    // streamPosition is the byte offset in the 16-bit mono stream.
    void Word(int streamNumber, qint64 streamPosition, int characterPosition, int length);
    // After the last word of a stream; also after a stream whose synthesis failed.
    void EndStream(int streamNumber, qint64 streamPosition);

private:
    friend struct VoicePrivate;
    std::unique_ptr<VoicePrivate> d;
};

// What tests can see of the speech.
struct SpeechRecord {
    QString text;
    int rate = 0;
    bool sync = true;
};

class SpeechLog {
public:
    static const QList<SpeechRecord>& records(); // the latest thousand Speaks asked for, in order
    static QStringList texts();
    static void clear();
    // The next n speaks fail in the engine, as a broken synthesis would.
    static void failNextSpeaks(int n);
};

} // namespace sb
