#pragma once
// Reading a text box aloud with the word being heard selected in it: the
// screen voice oVoice of the sentence, question and reading screens.
#include "platform/control.h"
#include "platform/screen.h"
#include "platform/speech.h"

#include <QMetaObject>
#include <QPointer>
#include <cstdint>
#include <functional>

namespace sb::english {

// The level's own texts as the engine is to say them, each word the same
// length as shown (so that the word heard is the word selected): the engine
// reads CLOSE as "near", and the lists only ever mean the verb.
QString spokenAsMeant(const QString& text);

// flags with bit set when on is not 0, with bit cleared when on is 0.
std::int32_t setflagbit(std::int32_t on, std::int32_t flags, std::int32_t bit);

// One request at a time: a new request, stop() and close() drop the one
// before, so that the words of an earlier text never select in another box
// or in a text that has been replaced.
class HighlightedSpeech {
public:
    // The set-up at load: the voice (a child of the screen named "oVoice"),
    // speakFlags := 1 and the hidden check box chkSpFlagAync checked, whose
    // Click keeps speakFlags in step with it.
    HighlightedSpeech(Screen* screen, std::int32_t& speakFlags);
    ~HighlightedSpeech();
    HighlightedSpeech(const HighlightedSpeech&) = delete;
    HighlightedSpeech& operator=(const HighlightedSpeech&) = delete;

    Voice* voice() const { return voice_.data(); }

    // The boxes hold the level's own texts, said through spokenAsMeant; a
    // child's own text is said as it stands.
    bool listTexts = false;

    // The speak step: the box takes the focus, then its text is spoken at
    // rate with the speak flags. With statusTest, a voice that still reports
    // a failure once its last report has been read (no speech engine) speaks
    // nothing; one failed text never silences the requests after it.
    void speak(const Ctl& target, int rate, bool statusTest);
    // Drops the request being spoken or paused: nothing of it is heard or
    // selected any more, and the voice is ready for the next one.
    void stop();
    void pause();
    void resume();
    bool speaking() const { return open_; } // from the request to its end, paused or not
    bool paused() const { return paused_; }
    // The box of the request being spoken changed its text: the rest of the
    // old text would select in the new one, so it stops.
    void textChanged(const Ctl& box);

    // Selects length characters from start in the request's box.
    void highlightword(int start, int length);

    // The screen's own steps: after every selection, after a word's, at the end of a text.
    std::function<void()> afterHighlight;
    std::function<void()> afterWord;
    std::function<void()> afterEnd;

    // The screen closes: the voice stops and its events reach nothing any more.
    void close();

private:
    void onWord(int stream, int position, int length);
    void onEnd(int stream);
    bool ours(int stream) const { return open_ && (stream_ == 0 || stream == stream_); }

    Screen* screen_;
    std::int32_t& flags_;
    QPointer<Voice> voice_;
    QMetaObject::Connection wordConn_, endConn_;
    Ctl target_;
    QString text_;
    int stream_ = 0;
    bool open_ = false;
    bool paused_ = false;
};

} // namespace sb::english
