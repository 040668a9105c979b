#pragma once
// What the tests of the reading screens share: the screen's voices, the
// engine check and a record of what a voice reports.
#include "platform/screen.h"
#include "platform/speech.h"

#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>

namespace sbt::reading {

inline sb::Voice* voiceOf(sb::Screen* s, const char* name = "oVoice") {
    return s ? s->findChild<sb::Voice*>(name) : nullptr;
}

inline bool engineAvailable() {
    sb::Voice v;
    return v.Status().LastHResult == 0;
}

#define REQUIRE_SPEECH_ENGINE()                                                                              \
    if (!sbt::reading::engineAvailable()) GTEST_SKIP() << "no eSpeak NG voice data"

// The number of the text the voice took last.
inline int lastStream(sb::Voice* v) { return v ? v->Status().LastStreamNumberQueued : 0; }

// The selection of a box at each word the voice reports, seen after the
// screen has handled the word, and the ends of streams.
struct SelectionRecorder {
    QStringList selected;
    int ends = 0;
    qint64 lastEnd = 0; // bytes of 16-bit sound in the stream that ended last
    SelectionRecorder(sb::Voice* v, const sb::Ctl& box) {
        QObject::connect(v, &sb::Voice::Word, v, [this, box](int, qint64, int, int) { selected << box.selText(); });
        QObject::connect(v, &sb::Voice::EndStream, v, [this](int, qint64 at) {
            ++ends;
            lastEnd = at;
        });
    }
    bool waitForEnds(int n, int ms = 8000) {
        return QTest::qWaitFor([&] { return ends >= n; }, ms);
    }
};

// The words of a text as a reader hears them.
inline QStringList wordsOf(const QString& text) {
    return text.split(QRegularExpression("[^\\w']+"), Qt::SkipEmptyParts);
}

// Drives the voice's Word event for the n-th word of the text it took.
inline void driveWord(sb::Voice* v, int stream, const QString& text, int nth) {
    const QRegularExpression word("[\\w']+");
    auto it = word.globalMatch(text);
    for (int i = 0; it.hasNext(); ++i) {
        const auto m = it.next();
        if (i == nth) {
            emit v->Word(stream, 0, int(m.capturedStart()), int(m.capturedLength()));
            return;
        }
    }
}

} // namespace sbt::reading
