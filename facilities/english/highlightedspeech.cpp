/*
 * Speaks the text of a box and moves the box's selection along with the voice. speak() drops the
 * earlier request through stop(), keeps the box and a copy of its text, then hands the text to the
 * voice, whose Word and EndStream signals come back through onWord() and onEnd(). Both ask ours()
 * first, which turns an event away once open_ is false or when its stream is not the known current
 * one.
 */
#include "facilities/english/highlightedspeech.h"

#include "platform/speech.h"

#include <QRegularExpression>

namespace sb::english {

QString spokenAsMeant(const QString& text) {
    // "cloze" is said as the verb: the S becomes a Z of the same case.
    static const QRegularExpression close("\\bclo(s)e\\b", QRegularExpression::CaseInsensitiveOption);
    QString out = text;
    QRegularExpressionMatchIterator it = close.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        // Only the captured letter is overwritten, so out keeps its length and offsets found in
        // text still fit out: in "Close it" index 3 becomes z. The word boundaries leave "closed"
        // alone.
        out[m.capturedStart(1)] = m.captured(1) == "S" ? QChar('Z') : QChar('z');
    }
    return out;
}

std::int32_t setflagbit(std::int32_t on, std::int32_t flags, std::int32_t bit) {
    return on != 0 ? (flags | bit) : (flags & ~bit);
}

HighlightedSpeech::HighlightedSpeech(Screen* screen, std::int32_t& speakFlags) : screen_(screen), flags_(speakFlags) {
    voice_ = new Voice(screen);
    voice_->setObjectName("oVoice");
    wordConn_ = QObject::connect(voice_, &Voice::Word, voice_,
                                 [this](int stream, qint64, int position, int length) { onWord(stream, position, length); });
    endConn_ = QObject::connect(voice_, &Voice::EndStream, voice_, [this](int stream, qint64) { onEnd(stream); });
    flags_ = 1;
    screen->on("chkSpFlagAync", Ev::Click, [this](EvArgs&) {
        flags_ = setflagbit(screen_->ctl("chkSpFlagAync").value(), flags_, Voice::Async);
    });
    screen->ctl("chkSpFlagAync").setValue(1);
}

HighlightedSpeech::~HighlightedSpeech() { close(); }

void HighlightedSpeech::speak(const Ctl& target, int rate, bool statusTest) {
    stop();
    Ctl(target).setFocus();
    if (!voice_ || !target) return;
    // The first read uses up the report of an earlier failed text.
    if (statusTest && voice_->Status().LastHResult != 0 && voice_->Status().LastHResult != 0) return;
    voice_->setRate(rate);
    target_ = target;
    text_ = target.text();
    // Set before Speak, because events can arrive during that call, before its stream number is
    // returned; ours() accepts any stream while stream_ is 0.
    stream_ = 0;
    open_ = true;
    // Purged as well: a text still queued by anyone goes before this one.
    const int stream = voice_->Speak(listTexts ? spokenAsMeant(text_) : text_, flags_ | Voice::PurgeBeforeSpeak);
    if (!open_) return; // spoken to its end already (flags without the async bit)
    if (stream == 0) open_ = false;
    else stream_ = stream;
}

void HighlightedSpeech::stop() {
    open_ = false;
    stream_ = 0;
    if (!voice_) return;
    voice_->Purge();
    if (paused_) voice_->Resume();
    paused_ = false;
}

void HighlightedSpeech::pause() {
    if (!voice_) return;
    voice_->Pause();
    paused_ = true;
}

void HighlightedSpeech::resume() {
    if (!voice_) return;
    voice_->Resume();
    paused_ = false;
}

void HighlightedSpeech::textChanged(const Ctl& box) {
    if (open_ && box == target_ && box.text() != text_) stop();
}

void HighlightedSpeech::highlightword(int start, int length) {
    if (!target_) return;
    target_.setSelStart(start);
    target_.setSelLength(length);
    if (afterHighlight) afterHighlight();
}

void HighlightedSpeech::onWord(int stream, int position, int length) {
    if (!ours(stream) || target_.text() != text_) return;
    highlightword(position, length);
    if (afterWord) afterWord();
}

void HighlightedSpeech::onEnd(int stream) {
    if (!ours(stream)) return;
    // The request is closed before the callbacks run, so afterEnd can start a new speak() without
    // its state being wiped here.
    open_ = false;
    stream_ = 0;
    if (target_.text() == text_) highlightword(0, int(target_.text().size()));
    if (afterEnd) afterEnd();
}

void HighlightedSpeech::close() {
    stop();
    QObject::disconnect(wordConn_);
    QObject::disconnect(endConn_);
    afterHighlight = nullptr;
    afterWord = nullptr;
    afterEnd = nullptr;
}

} // namespace sb::english
