/*
 * Collects recipes for sounds and pictures and turns them into file bytes on request. Manifest
 * objects put their fill functions into one shared registry as they are constructed. The first
 * allEntries call runs those functions, which append entries through addSound and addPicture.
 * encode then runs an entry's recipe and picks the writer by file extension.
 */
#include "media/registry.h"

#include "media/gif.h"

#include <QBuffer>
#include <QPainter>

namespace sb::media {

namespace {
struct Registry {
    std::vector<std::pair<const char*, void (*)()>> manifests;
    std::vector<MediaEntry> entries;
    bool filled = false;
};

// A function-local static is built on first use, so Manifest objects in other source files can
// register during static initialisation, whatever order those files are initialised in.
Registry& registry() {
    static Registry r;
    return r;
}

QByteArray imageBytes(const QImage& img, const char* format, int quality = -1) {
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    return img.save(&buf, format, quality) ? bytes : QByteArray();
}
} // namespace

void addSound(const QString& name, std::function<Samples()> make) {
    registry().entries.push_back({name, std::move(make), {}});
}

void addPicture(const QString& name, std::function<QImage()> make) {
    registry().entries.push_back({name, {}, std::move(make)});
}

Manifest::Manifest(const char* subsystem, void (*fill)()) {
    registry().manifests.push_back({subsystem, fill});
}

const std::vector<MediaEntry>& allEntries() {
    Registry& r = registry();
    if (!r.filled) {
        // Set before the loop, so a fill function that itself calls allEntries gets the list so
        // far instead of running the manifests again.
        r.filled = true;
        for (auto& [subsystem, fill] : r.manifests)
            fill();
    }
    return r.entries;
}

QString relativeFile(const QString& name) {
    QString rel = name;
    rel.replace('\\', '/');
    return rel.split('/', Qt::SkipEmptyParts).join('/');
}

QByteArray encode(const MediaEntry& entry) {
    const QString ext = entry.name.section('.', -1).toLower();
    if (ext == "wav") return entry.sound ? wavFile(entry.sound()) : QByteArray();
    if (!entry.picture) return {};
    const QImage img = entry.picture();
    if (img.isNull()) return {};
    if (ext == "gif") return gifFile(img);
    if (ext == "png") return imageBytes(img, "PNG");
    if (ext == "jpg" || ext == "jpeg") {
        // JPEG has no transparency: what is clear sits on white paper.
        QImage flat(img.size(), QImage::Format_RGB32);
        flat.fill(Qt::white);
        QPainter p(&flat);
        p.drawImage(0, 0, img);
        p.end();
        return imageBytes(flat, "JPG", 92);
    }
    if (ext == "bmp") return imageBytes(img.convertToFormat(QImage::Format_RGB32), "BMP");
    return {};
}

} // namespace sb::media
