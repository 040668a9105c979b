#pragma once
// The manifest registry: every file the program loads, by the name the
// program uses for it, with the recipe that makes it. Each subsystem has
// its own manifest source that registers its files at start-up.
#include "media/wav.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <functional>
#include <vector>

namespace sb::media {

struct MediaEntry {
    QString name;                    // as the program names it: "\wave\start.wav", "/images/que1.gif"
    std::function<Samples()> sound;  // for .wav
    std::function<QImage()> picture; // for .gif, .jpg, .png
};

void addSound(const QString& name, std::function<Samples()> make);
void addPicture(const QString& name, std::function<QImage()> make);

// A manifest source declares one of these at file scope:
//   static const sb::media::Manifest shell("shell", [] { addSound(...); ... });
struct Manifest {
    Manifest(const char* subsystem, void (*fill)());
};

// Runs every manifest once and returns all entries, in registration order.
const std::vector<MediaEntry>& allEntries();

// "\wave\fac3s1.wav" -> "wave/fac3s1.wav": the file below the program folder.
QString relativeFile(const QString& name);

// The file's bytes, in the format its extension names; empty on failure.
QByteArray encode(const MediaEntry& entry);

} // namespace sb::media
