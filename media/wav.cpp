/*
 * Builds a complete WAV file in memory: a 44-byte header, then two little-endian bytes per sample.
 */
#include "media/wav.h"

#include <algorithm>
#include <cmath>

namespace sb::media {

namespace {
void put16(QByteArray& out, quint16 v) {
    out.append(char(v & 0xFF));
    out.append(char(v >> 8));
}
void put32(QByteArray& out, quint32 v) {
    put16(out, quint16(v & 0xFFFF));
    put16(out, quint16(v >> 16));
}
} // namespace

QByteArray wavFile(const Samples& samples) {
    const quint32 dataBytes = quint32(samples.size() * 2);
    QByteArray out;
    out.reserve(int(44 + dataBytes));
    out.append("RIFF");
    // The RIFF size leaves out its own first eight bytes, hence 44 - 8 = 36 plus the data.
    put32(out, 36 + dataBytes);
    out.append("WAVE");
    out.append("fmt ");
    put32(out, 16);
    put16(out, 1); // PCM
    put16(out, 1); // mono
    put32(out, kSampleRate);
    put32(out, kSampleRate * 2); // byte rate
    put16(out, 2);               // block align
    put16(out, 16);              // bits per sample
    out.append("data");
    put32(out, dataBytes);
    for (float s : samples) {
        // Clamping first makes loud samples flatten instead of wrapping round in the 16-bit cast.
        const long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
        put16(out, quint16(qint16(v)));
    }
    return out;
}

} // namespace sb::media
