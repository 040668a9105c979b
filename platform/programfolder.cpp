/*
 * Turns a media name in any letter case into the path of a real file, walking down from the
 * program folder one component at a time. Folder listings are kept between calls until the program
 * folder is set again.
 */
#include "platform/programfolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>

namespace sb {

namespace {
QString& folderOverride() {
    static QString f;
    return f;
}

// Directory listings, keyed by folder, so repeated look-ups stay cheap.
QHash<QString, QStringList>& listingCache() {
    static QHash<QString, QStringList> c;
    return c;
}

QString matchEntry(const QString& dir, const QString& name) {
    // The spelling asked for wins, and needs no listing. A file added after its folder was listed
    // is found only this way.
    if (QFileInfo::exists(dir + '/' + name)) return name;
    auto& cache = listingCache();
    auto it = cache.find(dir);
    if (it == cache.end())
        it = cache.insert(dir, QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
    for (const QString& e : *it)
        if (e.compare(name, Qt::CaseInsensitive) == 0) return e;
    return {};
}
} // namespace

QString programFolder() {
    // An override counts only while it is not empty, so setting an empty folder brings the
    // executable's folder back.
    if (!folderOverride().isEmpty()) return folderOverride();
    if (QCoreApplication::instance()) return QCoreApplication::applicationDirPath();
    return QDir::currentPath();
}

void setProgramFolder(const QString& folder) {
    folderOverride() = folder;
    listingCache().clear();
}

QString resolveMediaPath(const QString& relativeName) {
    QString rel = relativeName;
    rel.replace('\\', '/');
    const QStringList parts = rel.split('/', Qt::SkipEmptyParts);
    if (parts.isEmpty()) return {};
    QString dir = programFolder();
    for (const QString& part : parts) {
        if (part == ".") continue;
        if (part == "..") return {}; // media never lies outside the program folder
        const QString hit = matchEntry(dir, part);
        if (hit.isEmpty()) return {};
        dir += '/' + hit;
    }
    // A name that ends at a folder, such as "images" or ".", gives an empty string.
    return QFileInfo(dir).isFile() ? dir : QString();
}

} // namespace sb
