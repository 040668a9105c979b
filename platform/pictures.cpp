#include "platform/pictures.h"

#include "platform/programfolder.h"

#include <QCache>
#include <QFile>
#include <QHash>
#include <QImageReader>
#include <QThreadPool>
#include <future>
#include <memory>

namespace sb {

namespace {

// The format a file's first bytes say it holds (a .gif may hold a PNG and so
// on). Naming it spares the reader from asking every image plugin in turn.
QByteArray formatOf(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QByteArray head = f.read(8);
    if (head.startsWith("\x89PNG")) return "png";
    if (head.startsWith("GIF8")) return "gif";
    if (head.startsWith("\xFF\xD8\xFF")) return "jpeg";
    if (head.startsWith("BM")) return "bmp";
    return {};
}

// Safe on any thread: reads the file into the format screens draw fastest.
QImage decodeFile(const QString& path) {
    const QByteArray format = formatOf(path);
    QImageReader reader(path, format);
    reader.setDecideFormatFromContent(format.isEmpty());
    QImage img = reader.read();
    if (img.isNull() && !format.isEmpty()) { // the first bytes misled us: let the plugins look
        QImageReader any(path);
        any.setDecideFormatFromContent(true);
        img = any.read();
    }
    if (img.isNull()) return {};
    return img.convertToFormat(img.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
}

// Decoded pictures by path, whatever their size (the shared pixmap cache is
// small and would drop the large backgrounds). Used on the GUI thread only.
QCache<QString, QPixmap>& decoded() {
    static QCache<QString, QPixmap> cache(96 * 1024 * 1024);
    return cache;
}

// Decodes under way on worker threads, by path. GUI thread only.
QHash<QString, std::shared_future<QImage>>& pending() {
    static QHash<QString, std::shared_future<QImage>> p;
    return p;
}

// Where each name a screen asked for was found, so a picture shown again
// (the answer marks, over and over) needs no look in the folders.
QHash<QString, QString>& foundAt() {
    static QHash<QString, QString> names;
    return names;
}

QString pathOf(const QString& relativeName) {
    const QString key = programFolder() + '\n' + relativeName;
    if (auto it = foundAt().constFind(key); it != foundAt().constEnd()) return *it;
    const QString path = resolveMediaPath(relativeName);
    if (!path.isEmpty()) foundAt().insert(key, path); // a missing picture may be made later
    return path;
}

} // namespace

void PrefetchScreenPicture(const QString& relativeName) {
    const QString path = pathOf(relativeName);
    if (path.isEmpty() || decoded().contains(path) || pending().contains(path)) return;
    auto task = std::make_shared<std::packaged_task<QImage()>>([path] { return decodeFile(path); });
    pending().insert(path, task->get_future().share());
    QThreadPool::globalInstance()->start([task] { (*task)(); });
}

QPixmap LoadScreenPicture(const QString& relativeName) {
    const QString path = pathOf(relativeName);
    if (path.isEmpty()) return {};
    if (const QPixmap* hit = decoded().object(path)) return *hit;
    QImage img;
    if (auto it = pending().find(path); it != pending().end()) {
        img = it->get();
        pending().erase(it);
    } else {
        img = decodeFile(path);
    }
    if (img.isNull()) return {};
    const QPixmap pm = QPixmap::fromImage(img);
    decoded().insert(path, new QPixmap(pm), std::max<qsizetype>(1, qsizetype(pm.width()) * pm.height() * 4));
    return pm;
}

} // namespace sb
