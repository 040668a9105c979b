/*
 * Plays one WAV cue at a time and logs each request, even one that makes no sound. PlayCue
 * resolves the name, has playableWavMs walk the file's chunks for its length, turns to the default
 * cue if that gives -1, logs the outcome and only then starts a QSoundEffect. All of it shares the
 * one CueState behind cues(), without a lock, so calls belong on one thread.
 */
#include "platform/cues.h"

#include "platform/boundedlog.h"
#include "platform/programfolder.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QSoundEffect>
#include <QUrl>

namespace sb {

namespace {
struct CueState {
    QList<CueRecord> records;
    // Being set is enough: SB_QUIET=0 mutes too.
    bool muted = qEnvironmentVariableIsSet("SB_QUIET");
    QHash<QString, QSoundEffect*> effects; // one loaded effect per cue file
    QSoundEffect* playing = nullptr;
    QElapsedTimer sinceStart;
    qint64 playingMs = 0; // length of the cue started last
};

CueState& cues() {
    static CueState s;
    return s;
}

// The quint8 casts keep bytes from 0x80 up from being sign-extended: 44 AC 00 00 (hex) reads as
// 44100.
quint32 le32(const QByteArray& b, qsizetype at) {
    return quint32(quint8(b[at])) | quint32(quint8(b[at + 1])) << 8 | quint32(quint8(b[at + 2])) << 16 |
           quint32(quint8(b[at + 3])) << 24;
}
quint16 le16(const QByteArray& b, qsizetype at) { return quint16(quint8(b[at]) | quint8(b[at + 1]) << 8); }

} // namespace

qint64 playableWavMs(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return -1;
    const qint64 size = f.size();
    const QByteArray head = f.read(12);
    if (head.size() < 12 || !head.startsWith("RIFF") || head.mid(8, 4) != "WAVE") return -1;
    quint32 byteRate = 0;
    quint16 blockAlign = 0;
    bool format = false;
    for (qint64 at = 12; at + 8 <= size;) {
        f.seek(at);
        const QByteArray ch = f.read(8);
        if (ch.size() < 8) return -1;
        const QByteArray id = ch.left(4);
        const qint64 len = le32(ch, 4);
        if (id == "fmt ") {
            const QByteArray fmt = f.read(16);
            if (len < 16 || fmt.size() < 16) return -1;
            const quint16 tag = le16(fmt, 0), channels = le16(fmt, 2), bits = le16(fmt, 14);
            const quint32 rate = le32(fmt, 4);
            byteRate = le32(fmt, 8);
            blockAlign = le16(fmt, 12);
            format = (tag == 1 || tag == 3 || tag == 0xFFFE) && channels >= 1 && channels <= 8 && rate >= 1000 &&
                     rate <= 384000 && byteRate > 0 && blockAlign > 0 &&
                     (bits == 8 || bits == 16 || bits == 24 || bits == 32);
            if (!format) return -1;
        } else if (id == "data") {
            // Sound that is promised but not there (an empty or cut-short
            // file) is no sound: the sound library would wait for it.
            if (!format || len < blockAlign || at + 8 + len > size) return -1;
            // len is 64-bit, so the product cannot overflow; 88200 bytes at a byteRate of 44100
            // give 2000 ms.
            return len * 1000 / byteRate;
        }
        // Chunks start at even offsets: after its 8-byte header a 5-byte chunk takes 6 bytes, so
        // at grows by 14.
        at += 8 + len + (len & 1);
    }
    return -1;
}

void PlayCue(const QString& name) {
    CueState& s = cues();
    QString file = resolveMediaPath(name);
    qint64 ms = file.isEmpty() ? -1 : playableWavMs(file);
    if (ms < 0) { // missing or damaged: the default cue, if that one is sound
        file = resolveMediaPath("/default.wav");
        ms = file.isEmpty() ? -1 : playableWavMs(file);
        if (ms < 0) file.clear();
    }

    // Judged by the clock, not by the player, so it works when muted too. It must come before the
    // append, while last() is still the previous cue.
    if (!s.records.isEmpty() && s.sinceStart.isValid() && s.sinceStart.elapsed() < s.playingMs)
        s.records.last().cutOff = true;
    appendBounded(s.records, CueRecord{name, file, false});
    // A cue with no file lasts 0 ms, so the next one never marks it as cut off.
    s.playingMs = std::max<qint64>(ms, 0);
    s.sinceStart.start();

    if (s.muted || file.isEmpty() || !qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return;
    // A reference into the hash: assigning to it below stores the new effect for the next call.
    QSoundEffect*& effect = s.effects[file];
    if (!effect) {
        effect = new QSoundEffect(QCoreApplication::instance());
        effect->setSource(QUrl::fromLocalFile(file));
    }
    if (s.playing && s.playing != effect) s.playing->stop();
    // Asking again for the cue that is still playing starts it from its beginning.
    effect->stop();
    effect->play();
    s.playing = effect;
}

const QList<CueRecord>& CueLog::records() { return cues().records; }

QStringList CueLog::names() {
    QStringList out;
    for (const auto& r : cues().records) out << r.name;
    return out;
}

QString CueLog::last() { return cues().records.isEmpty() ? QString() : cues().records.last().name; }

void CueLog::clear() { cues().records.clear(); }

void CueLog::setMuted(bool muted) { cues().muted = muted; }

} // namespace sb
