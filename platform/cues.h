#pragma once
#include <QString>
#include <QStringList>

namespace sb {

// Plays a sound file named relative to the program folder ("\wave\start.wav")
// without waiting. A new cue cuts off the one still playing; a missing file
// plays the default cue; no audio device is not an error.
void PlayCue(const QString& name);

// Length in milliseconds of a WAV file that holds sound the program can
// play, or -1 for a missing, empty, cut-short or foreign file (it plays the
// default cue instead).
qint64 playableWavMs(const QString& path);

// What tests can see of the cues (the latest thousand).
struct CueRecord {
    QString name;      // as asked for
    QString file;      // the file played (the default cue when the name was missing)
    bool cutOff = false; // a later cue stopped it before its end
};

class CueLog {
public:
    static const QList<CueRecord>& records();
    static QStringList names(); // the names asked for, in order
    static QString last();
    static void clear();
    // When muted no sound reaches the audio device; the log is still kept.
    static void setMuted(bool muted);
};

} // namespace sb
