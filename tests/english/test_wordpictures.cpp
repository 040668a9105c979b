// The word pictures: every picture a spelling list or the picture sheet names
// is there, no two entries share a picture, and a child can tell each one
// from all the others (no two look alike, not even mirrored).
#include "facilities/english/englishsheets.h"
#include "facilities/english/wordlists.h"
#include "platform/pictures.h"
#include "platform/programfolder.h"
#include "platform/random.h"
#include "platform/report.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace sb;

namespace {

// The pictures the worksheet draws from the menu's table.
std::vector<english::PictureWord> worksheetPictures() {
    std::vector<english::PictureWord> out;
    for (const english::PictureWord& w : english::wordPictures())
        if (english::pictureNamesItsWord(w)) out.push_back(w);
    return out;
}

// Every table of word pictures a child is shown: the worksheet's, then the
// words the picture screen asks on its three levels.
std::vector<std::vector<english::PictureWord>> tables() {
    std::vector<std::vector<english::PictureWord>> out{worksheetPictures()};
    for (int level = 1; level <= 3; ++level) {
        const std::span<const english::PictureWord> words = english::pictureWords(level);
        out.emplace_back(words.begin(), words.end());
    }
    return out;
}

// A small picture of what the child sees: 32 x 24 colour values, white
// behind anything transparent, read straight or mirrored.
std::vector<int> thumb(const QImage& picture, bool mirrored) {
    QImage white(picture.size(), QImage::Format_RGB32);
    white.fill(Qt::white);
    {
        QPainter p(&white);
        p.drawImage(0, 0, picture);
    }
    QImage small = white.scaled(32, 24, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (mirrored) small = small.mirrored(true, false);
    std::vector<int> out;
    for (int y = 0; y < small.height(); ++y)
        for (int x = 0; x < small.width(); ++x) {
            const QRgb c = small.pixel(x, y);
            out.insert(out.end(), {qRed(c), qGreen(c), qBlue(c)});
        }
    return out;
}

// Mean difference of the colour values, 0 (same) to 255.
double distance(const std::vector<int>& a, const std::vector<int>& b) {
    long sum = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        sum += std::abs(a[i] - b[i]);
    return double(sum) / double(a.size());
}

} // namespace

TEST(WordPictures, EveryPictureIsThereAndNoTwoEntriesOfATableShareOne) {
    for (const std::vector<english::PictureWord>& table : tables()) {
        std::map<QString, QString> byPicture;
        std::map<QByteArray, QString> byBytes;
        for (const english::PictureWord& w : table) {
            const QString path = english::picturePath(w);
            // STAND stands in two levels of the screen, never twice in one table.
            EXPECT_TRUE(byPicture.emplace(path, w.word).second)
                << w.word << " has the picture of " << byPicture[path].toStdString();
            QFile f(programFolder() + path);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
            const QByteArray hash = QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1);
            EXPECT_TRUE(byBytes.emplace(hash, w.word).second)
                << w.word << " is the same file as " << byBytes[hash].toStdString();
        }
    }
}

// Over all three levels of the picture screen together: each word it asks
// has its own picture file, and no two words share a picture or an image.
TEST(WordPictures, ThePictureScreenAsksEachWordWithItsOwnPicture) {
    std::map<QString, QString> wordOfPicture;
    std::map<QByteArray, QString> wordOfBytes;
    for (int level = 1; level <= 3; ++level)
        for (const english::PictureWord& w : english::pictureWords(level)) {
            EXPECT_TRUE(english::pictureNamesItsWord(w)) << w.word;
            const QString path = english::picturePath(w);
            QFile f(programFolder() + path);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
            const QByteArray hash = QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1);
            const QString word = QString::fromLatin1(w.word);
            EXPECT_EQ(wordOfPicture.emplace(path, word).first->second, word) << path.toStdString();
            EXPECT_EQ(wordOfBytes.emplace(hash, word).first->second, word) << path.toStdString();
        }
}

// The same picture, or one the mirror image of another (a book closing and a
// book opening drawn as the same two books), comes closer than this; JPEG
// noise alone stays near 1, and two different things well above it.
TEST(WordPictures, NoTwoPicturesAreTheSameImageNorMirrored) {
    std::map<QString, QString> words; // picture -> its word, over every table
    for (const std::vector<english::PictureWord>& table : tables())
        for (const english::PictureWord& w : table)
            words.emplace(english::picturePath(w), w.word);
    struct Thumb {
        QString word;
        std::vector<int> plain, mirrored;
    };
    std::vector<Thumb> thumbs;
    for (const auto& [path, word] : words) {
        const QImage img = LoadScreenPicture(path).toImage();
        ASSERT_FALSE(img.isNull()) << path.toStdString();
        thumbs.push_back({word, thumb(img, false), thumb(img, true)});
    }
    constexpr double kSame = 5;
    for (std::size_t i = 0; i < thumbs.size(); ++i)
        for (std::size_t j = i + 1; j < thumbs.size(); ++j) {
            const double d = std::min(distance(thumbs[i].plain, thumbs[j].plain),
                                      distance(thumbs[i].plain, thumbs[j].mirrored));
            EXPECT_GT(d, kSame) << thumbs[i].word.toStdString() << " and " << thumbs[j].word.toStdString();
        }
}

// The sheet shows no words: each picture it prints names its word alone.
TEST(WordPictures, APictureSheetNeverShowsOnePictureTwice) {
    std::set<QString> naming, unnamed;
    for (const english::PictureWord& w : english::wordPictures())
        (english::pictureNamesItsWord(w) ? naming : unnamed).insert(english::picturePath(w));
    ASSERT_TRUE(unnamed.count("/spelimg/dad.jpg") && unnamed.count("/spelimg/teach.jpg") &&
                unnamed.count("/spelimg/talk.jpg") && unnamed.count("/spelimg/hold.jpg"));
    for (int seed = 1; seed <= 300; ++seed) {
        Random::seed(std::uint64_t(seed));
        const Report r = english::pictureWorksheet(english::wordPictures());
        std::set<QString> shown;
        for (int k = 1; k <= 6; ++k) {
            const QList<PageItem> items = r.items("Image" + QString::number(k));
            ASSERT_EQ(items.size(), 1);
            shown.insert(items.first().picture);
            EXPECT_TRUE(naming.count(items.first().picture)) << items.first().picture.toStdString();
        }
        ASSERT_EQ(shown.size(), 6u) << "seed " << seed;
    }
}

// One picture file for every name the lists use, under exactly that name,
// and no misspelt twin beside it.
TEST(WordPictures, EveryPictureIsThereUnderItsName) {
    std::set<QString> names;
    for (const english::PictureWord& p : english::wordPictures())
        names.insert(english::picturePath(p));
    for (int level = 1; level <= 3; ++level)
        for (const english::PictureWord& p : english::pictureWords(level))
            names.insert(english::picturePath(p));
    EXPECT_EQ(names.size(), 217u);
    const QString folder = programFolder();
    for (const QString& n : names) {
        EXPECT_TRUE(QFileInfo::exists(folder + n)) << n.toStdString();
        const QPixmap pm = LoadScreenPicture(n);
        EXPECT_EQ(pm.size(), QSize(364, 288)) << n.toStdString(); // the picture panel's own size
    }
    const QStringList files = QDir(folder + "/spelimg").entryList({"*.jpg"}, QDir::Files);
    EXPECT_EQ(files.size(), 217);
    for (const char* wrong : {"leapord.jpg", "shaepener.jpg", "pegion.jpg", "aerrow.jpg", "scissor.jpg"})
        EXPECT_FALSE(files.contains(wrong)) << wrong;
}
