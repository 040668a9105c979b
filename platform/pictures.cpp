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

// A file that ends before its picture does (copied or written only in part):
// the readers would show the part that is there as if it were the picture.
bool cutShort(const QString& path, const QByteArray& format) {
    QFile f(path);
    if (format.isEmpty() || !f.open(QIODevice::ReadOnly)) return false;
    if (!f.seek(std::max<qint64>(0, f.size() - 64))) return true;
    const QByteArray tail = f.readAll();
    if (format == "gif") return !tail.endsWith(';'); // the trailer
    if (format == "png") return !tail.contains("IEND");
    if (format == "jpeg") return !tail.contains("\xFF\xD9"); // end of image
    return false;
}

// Safe on any thread: reads the file into the format screens draw fastest.
QImage decodeFile(const QString& path) {
    const QByteArray format = formatOf(path);
    if (cutShort(path, format)) return {};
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

QString markPictureFile(Mark m) {
    return m == Mark::Right ? QStringLiteral("true1.gif") : m == Mark::Wrong ? QStringLiteral("false1.gif")
                                                                             : QStringLiteral("que1.gif");
}

std::optional<Mark> markOfPicture(const QString& relativeName) {
    QString rel = relativeName;
    const QStringList parts = rel.replace('\\', '/').split('/', Qt::SkipEmptyParts);
    if (parts.isEmpty() || parts.size() > 2) return {};
    if (parts.size() == 2 && parts[0].compare("images", Qt::CaseInsensitive) != 0) return {};
    for (Mark m : {Mark::Empty, Mark::Right, Mark::Wrong})
        if (parts.last().compare(markPictureFile(m), Qt::CaseInsensitive) == 0) return m;
    return {};
}

} // namespace sb
