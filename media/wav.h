#pragma once
// Writing sounds: 16-bit PCM mono WAV files at the one rate of all our cues.
#include <QByteArray>

#include <vector>

namespace sb::media {

constexpr int kSampleRate = 22050;
using Samples = std::vector<float>; // -1..1

// The whole file: RIFF header, "fmt " chunk and "data" chunk.
QByteArray wavFile(const Samples& samples);

} // namespace sb::media
