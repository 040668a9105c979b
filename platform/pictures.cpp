#include "platform/pictures.h"

#include "platform/programfolder.h"

#include <QImageReader>
#include <QPixmapCache>

namespace sb {

QPixmap LoadScreenPicture(const QString& relativeName) {
    const QString path = resolveMediaPath(relativeName);
    if (path.isEmpty()) return {};
    QPixmap pm;
    if (QPixmapCache::find(path, &pm)) return pm;
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true); // a .gif may hold a PNG and so on
    const QImage img = reader.read();
    if (img.isNull()) return {};
    pm = QPixmap::fromImage(img);
    QPixmapCache::insert(path, pm);
    return pm;
}

} // namespace sb
