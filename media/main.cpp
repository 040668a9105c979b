// sbmedia <program folder>: writes every sound and picture of the manifests
// below the program folder. sbmedia --list prints the names instead.
#include "media/registry.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSaveFile>
#include <QSet>
#include <QTextStream>

using namespace sb::media;

namespace {
// Unchanged files keep their time stamp, so a rebuild touches nothing.
bool writeIfChanged(const QString& path, const QByteArray& bytes, bool& written) {
    // Returns whether the file now holds the bytes. The size is compared first, so a file of
    // another length is not read at all.
    QFile old(path);
    if (old.open(QIODevice::ReadOnly) && old.size() == bytes.size() && old.readAll() == bytes) {
        written = false;
        return true;
    }
    // Closed first because Windows can refuse to replace a file that is still open.
    old.close();
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) return false;
    // QSaveFile writes to a temporary file and renames it on commit(), so a failed write leaves
    // the old file whole.
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) return false;
    written = true;
    return f.commit();
}
} // namespace

int main(int argc, char** argv) {
    // Fonts need a GUI application, never a display.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform plugin is chosen here, so the variable above has to be set first.
    QGuiApplication app(argc, argv);
    QTextStream out(stdout), err(stderr);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        err << "usage: sbmedia <program folder> | sbmedia --list\n";
        return 2;
    }

    const auto& entries = allEntries();
    QSet<QString> seen;
    for (const MediaEntry& e : entries) {
        // Lower case, because two names differing only in case would share one file on some file
        // systems. The check runs before anything is listed or written.
        const QString key = relativeFile(e.name).toLower();
        if (seen.contains(key)) {
            err << "sbmedia: " << e.name << " is registered twice\n";
            return 1;
        }
        seen.insert(key);
    }
    if (args[1] == "--list") {
        for (const MediaEntry& e : entries)
            out << e.name << '\n';
        return 0;
    }

    QElapsedTimer clock;
    clock.start();
    const QString folder = QDir(args[1]).absolutePath();
    int written = 0, failed = 0;
    for (const MediaEntry& e : entries) {
        const QByteArray bytes = encode(e);
        bool w = false;
        // An empty encoding counts as a failure. The loop still goes on to the other entries, and
        // the exit code reports the failure at the end.
        if (bytes.isEmpty() || !writeIfChanged(folder + '/' + relativeFile(e.name), bytes, w)) {
            err << "sbmedia: could not make " << e.name << '\n';
            ++failed;
        }
        written += w;
    }
    out << "sbmedia: " << entries.size() << " files, " << written << " written, in " << clock.elapsed()
        << " ms\n";
    return failed ? 1 : 0;
}
