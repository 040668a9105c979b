#include "platform/cues.h"

#include "platform/programfolder.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QSoundEffect>
#include <QUrl>

namespace sb {

namespace {
struct CueState {
    QList<CueRecord> records;
    bool muted = qEnvironmentVariableIsSet("SB_QUIET");
    QSoundEffect* effect = nullptr;
    QElapsedTimer sinceStart;
    qint64 playingMs = 0; // length of the cue started last
};

CueState& cues() {
    static CueState s;
    return s;
}

// Length of a PCM WAV file in milliseconds, read from its header; 0 if unknown.
qint64 wavLengthMs(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return 0;
    const QByteArray h = f.read(64);
    if (h.size() < 44 || !h.startsWith("RIFF")) return 0;
    auto u32 = [&](int at) {
        return quint32(quint8(h[at])) | quint32(quint8(h[at + 1])) << 8 | quint32(quint8(h[at + 2])) << 16 |
               quint32(quint8(h[at + 3])) << 24;
    };
    const quint32 byteRate = u32(28);
    if (byteRate == 0) return 0;
    return qint64(f.size() - 44) * 1000 / byteRate;
}
} // namespace

void PlayCue(const QString& name) {
    CueState& s = cues();
    QString file = resolveMediaPath(name);
    if (file.isEmpty()) file = resolveMediaPath("/default.wav");

    if (!s.records.isEmpty() && s.sinceStart.isValid() && s.sinceStart.elapsed() < s.playingMs)
        s.records.last().cutOff = true;
    s.records.append({name, file, false});
    s.playingMs = file.isEmpty() ? 0 : wavLengthMs(file);
    s.sinceStart.start();

    if (s.muted || file.isEmpty() || !qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return;
    if (!s.effect) s.effect = new QSoundEffect(QCoreApplication::instance());
    s.effect->stop();
    s.effect->setSource(QUrl::fromLocalFile(file));
    s.effect->play();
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
