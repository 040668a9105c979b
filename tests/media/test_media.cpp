// The build runs the media generator into the build root, which is the
// tests' program folder; these tests read what it left there.
#include "platform/programfolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>

namespace {

QString generator() {
    return QCoreApplication::applicationDirPath() + "/sbmedia";
}

QStringList manifestNames() {
    QProcess p;
    p.start(generator(), {"--list"});
    if (!p.waitForFinished(30000) || p.exitCode() != 0) return {};
    return QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

// Where the program expects the file, with exactly the case it names.
QString exactPath(const QString& folder, QString name) {
    name.replace('\\', '/');
    return folder + '/' + name.split('/', Qt::SkipEmptyParts).join('/');
}

quint32 u32(const QByteArray& b, qsizetype at) {
    return quint32(quint8(b[at])) | quint32(quint8(b[at + 1])) << 8 | quint32(quint8(b[at + 2])) << 16 |
           quint32(quint8(b[at + 3])) << 24;
}
quint16 u16(const QByteArray& b, qsizetype at) {
    return quint16(quint8(b[at]) | quint8(b[at + 1]) << 8);
}

struct Wav {
    QString problem; // empty when the file is a valid cue
    QByteArray data;
    double seconds = 0;
    int peak = 0;
};

Wav failed(const char* why) {
    Wav w;
    w.problem = why;
    return w;
}

// Walks the RIFF chunks as any player would.
Wav readWav(const QString& path) {
    Wav w;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return failed("cannot open");
    const QByteArray b = f.readAll();
    if (b.size() < 12 || !b.startsWith("RIFF") || b.mid(8, 4) != "WAVE") return failed("not RIFF/WAVE");
    if (u32(b, 4) != quint32(b.size() - 8)) return failed("RIFF size does not match the file");
    bool fmtOk = false;
    for (qsizetype at = 12; at + 8 <= b.size();) {
        const QByteArray id = b.mid(at, 4);
        const quint32 len = u32(b, at + 4);
        if (at + 8 + qsizetype(len) > b.size()) return failed("chunk runs past the end");
        if (id == "fmt ") {
            fmtOk = len >= 16 && u16(b, at + 8) == 1 && u16(b, at + 10) == 1 && u32(b, at + 12) == 22050 &&
                    u16(b, at + 22) == 16;
        } else if (id == "data") {
            w.data = b.mid(at + 8, len);
        }
        at += 8 + qsizetype(len) + (len & 1);
    }
    if (!fmtOk) return failed("not 16-bit PCM mono 22050 Hz");
    if (w.data.isEmpty()) return failed("no data");
    w.seconds = double(w.data.size()) / 2 / 22050;
    for (qsizetype i = 0; i + 1 < w.data.size(); i += 2)
        w.peak = std::max(w.peak, std::abs(int(qint16(u16(w.data, i)))));
    return w;
}

} // namespace

TEST(Media, EveryManifestFileIsPresentAndLoadable) {
    const QString folder = sb::programFolder();
    const QStringList names = manifestNames();
    ASSERT_FALSE(names.isEmpty()) << "sbmedia --list failed";
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const QString path = exactPath(folder, name);
        ASSERT_TRUE(QFileInfo(path).isFile()) << "missing " << path.toStdString();
        EXPECT_EQ(sb::resolveMediaPath(name), path);
        const QString ext = QFileInfo(path).suffix().toLower();
        if (ext == "wav") {
            const Wav w = readWav(path);
            EXPECT_TRUE(w.problem.isEmpty()) << w.problem.toStdString();
            EXPECT_GE(w.seconds, 0.1);
            EXPECT_LE(w.seconds, 1.2);
            EXPECT_GT(w.peak, 8000) << "nearly silent";
        } else {
            // Content must be what the name says: a .gif is a GIF.
            QImageReader reader(path);
            reader.setDecideFormatFromContent(true);
            EXPECT_EQ(reader.format(), ext == "jpg" ? QByteArray("jpeg") : ext.toLatin1());
            EXPECT_FALSE(reader.read().isNull()) << reader.errorString().toStdString();
        }
    }
}

TEST(Media, CuesThePlayersAskForExistAndSoundDifferent) {
    const QStringList cues = {
        "\\wave\\fac3s1.wav",  "\\wave\\print.wav",      "\\Pickup_Coin.wav",   "\\wave\\pickup.wav",
        "\\wave\\start.wav",   "\\wave\\rbutton.wav",    "\\wave\\refresh.wav", "\\wave\\icheck.wav",
        "\\wave\\que.wav",     "\\wave\\Explosion9.wav", "\\wave\\fac2s1.wav",  "\\wave\\fac2s2.wav",
        "\\wave\\fbutton.wav", "\\default.wav",
    };
    std::map<QByteArray, QString> seen;
    for (const QString& cue : cues) {
        const Wav w = readWav(exactPath(sb::programFolder(), cue));
        ASSERT_TRUE(w.problem.isEmpty()) << cue.toStdString() << ": " << w.problem.toStdString();
        auto [it, fresh] = seen.emplace(w.data, cue);
        EXPECT_TRUE(fresh) << cue.toStdString() << " sounds the same as " << it->second.toStdString();
    }
}

TEST(Media, AnswerMarksAreSmallGifsWithTheirColours) {
    struct Case {
        const char* name;
        QRgb colour; // the mark's main colour, roughly
    };
    const Case marks[] = {{"que1.gif", 0x2F8FEF}, {"true1.gif", 0x2FC45E}, {"false1.gif", 0xF0443E}};
    for (const char* folder : {"/", "/images/"}) {
        for (const Case& m : marks) {
            const QString name = QString(folder) + m.name;
            SCOPED_TRACE(name.toStdString());
            QImageReader reader(exactPath(sb::programFolder(), name), "gif");
            const QImage img = reader.read().convertToFormat(QImage::Format_ARGB32);
            ASSERT_FALSE(img.isNull());
            EXPECT_EQ(img.size(), QSize(25, 25));
            EXPECT_EQ(qAlpha(img.pixel(0, 0)), 0) << "corners must be transparent";
            int near = 0;
            for (int y = 0; y < 25; ++y)
                for (int x = 0; x < 25; ++x) {
                    const QRgb c = img.pixel(x, y);
                    if (qAlpha(c) == 255 && std::abs(qRed(c) - qRed(m.colour)) +
                                                    std::abs(qGreen(c) - qGreen(m.colour)) +
                                                    std::abs(qBlue(c) - qBlue(m.colour)) <
                                                60)
                        ++near;
                }
            EXPECT_GT(near, 40);
        }
    }
}

// The My Problem buttons stand 5 pixels into the Solution print box beside
// them; their right-hand strip is left clear so the two pills never overlap.
TEST(Media, MyProblemButtonsLeaveRoomForTheSolutionBox) {
    for (const char* name : {"/images/myprobadd.gif", "/images/myprobsub.gif", "/images/myprobmul.gif",
                             "/images/myprobdiv.gif"}) {
        SCOPED_TRACE(name);
        QImageReader reader(exactPath(sb::programFolder(), name), "gif");
        const QImage img = reader.read().convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(img.isNull());
        for (int y = 0; y < img.height(); ++y)
            for (int x = img.width() - 6; x < img.width(); ++x)
                ASSERT_EQ(qAlpha(img.pixel(x, y)), 0) << x << "," << y;
    }
}

TEST(Media, GeneratorFillsAFreshFolderQuicklyAndLeavesUnchangedFilesAlone) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QStringList names = manifestNames();
    ASSERT_FALSE(names.isEmpty());
    auto run = [&] {
        QProcess p;
        p.start(generator(), {dir.path()});
        EXPECT_TRUE(p.waitForFinished(60000)) << "the generator took too long";
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        return QString::fromUtf8(p.readAllStandardOutput());
    };
    run();
    std::map<QString, QDateTime> stamps;
    for (const QString& name : names) {
        const QFileInfo fi(exactPath(dir.path(), name));
        ASSERT_TRUE(fi.isFile()) << name.toStdString();
        stamps[name] = fi.lastModified();
    }
    EXPECT_TRUE(run().contains(" 0 written")) << "a second run rewrote files";
    for (const QString& name : names)
        EXPECT_EQ(QFileInfo(exactPath(dir.path(), name)).lastModified(), stamps[name]);
}

namespace {
QImage generated(const QString& name) {
    return QImageReader(exactPath(sb::programFolder(), name)).read().convertToFormat(QImage::Format_ARGB32);
}
// The grey a printer puts down for a colour, 0 black to 255 paper white.
int greyOf(QRgb c) { return (299 * qRed(c) + 587 * qGreen(c) + 114 * qBlue(c)) / 1000; }
} // namespace

// Printed in grey on white paper, every balloon of the sheet and of the
// screen shows a clearly darker shape: a grey a child sees, not a pale ghost.
TEST(Media, EveryBalloonStandsOutInGrey) {
    for (int c = 1; c <= 6; ++c)
        for (const QString& name : {QString("/balloon/sheet%1.jpg").arg(c), QString("/balloon/%1.jpg").arg(c)}) {
            SCOPED_TRACE(name.toStdString());
            const QImage img = generated(name);
            ASSERT_FALSE(img.isNull());
            int dark = 0;
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x) dark += greyOf(img.pixel(x, y)) <= 150;
            EXPECT_GE(dark, img.width() * img.height() / 20) << dark;
        }
}

namespace {
// What a picture is made of, as shares of its pixels.
struct Census {
    double red = 0, black = 0, pink = 0, orange = 0;
    double orangeRun = 0; // the longest unbroken run of orange along a row, of the picture's width
};
Census census(const QImage& img) {
    Census c;
    const double n = double(img.width()) * img.height();
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0, run = 0; x < img.width(); ++x) {
            const QColor p = img.pixelColor(x, y);
            const int h = p.hsvHue();
            const double s = p.hsvSaturationF(), v = p.valueF();
            if (v < 0.25) c.black += 1 / n;
            if (s > 0.6 && v > 0.6 && (h >= 350 || h <= 10)) c.red += 1 / n;
            if (s > 0.25 && v > 0.6 && h >= 300 && h < 345) c.pink += 1 / n;
            const bool orange = s > 0.6 && v > 0.8 && h >= 15 && h <= 50;
            if (orange) c.orange += 1 / n;
            run = orange ? run + 1 : 0;
            c.orangeRun = std::max(c.orangeRun, double(run) / img.width());
        }
    return c;
}
} // namespace

// The counting screen's stork and the sheet's toucan show the birds they are
// counted as: a white stork with black wing tips and a long red bill, nothing
// pink like the flamingo beside it; a black toucan whose orange bill runs over
// a good part of the picture, not a crow with a small beak.
TEST(Media, TheStorkAndTheToucanLookLikeTheirBirds) {
    const QImage storkPicture = generated("/animal/an23.jpg"), flamingo = generated("/animal/an31.jpg"),
                 toucanPicture = generated("/animal/sbn1.jpg");
    ASSERT_FALSE(storkPicture.isNull() || flamingo.isNull() || toucanPicture.isNull());
    const Census stork = census(storkPicture), pink = census(flamingo), toucan = census(toucanPicture);
    EXPECT_GT(pink.pink, 0.05);  // the census sees a flamingo's pink
    EXPECT_LT(stork.pink, 0.005);
    EXPECT_GT(stork.red, 0.015);
    EXPECT_GT(stork.black, 0.03);
    EXPECT_GT(toucan.black, 0.08);
    EXPECT_GT(toucan.orange, 0.03);
    EXPECT_GT(toucan.orangeRun, 0.3);
}
