// The generated pair pictures answer what the comparison key says: the thing
// that is bigger fills more of its card, the taller one stands higher, the
// wider one spreads further. Read from the files the media build left.
#include "facilities/comparesize/comparebank.h"
#include "platform/programfolder.h"

#include <QImage>
#include <gtest/gtest.h>

namespace cs = sb::comparesize;

namespace {

// The box of what is drawn on the card's stage (above its name strip): the
// pixels that stand out from the plain sky of their own row.
QRect drawnBox(const QString& file) {
    const QImage img = QImage(sb::programFolder() + file).convertToFormat(QImage::Format_RGB32);
    if (img.isNull()) return {};
    const int stageBottom = int(img.height() * 0.8);
    QRect box;
    for (int y = 6; y < stageBottom; ++y) {
        const QRgb sky = img.pixel(2, y);
        for (int x = 6; x < img.width() - 6; ++x) {
            const QRgb c = img.pixel(x, y);
            const int d = qAbs(qRed(c) - qRed(sky)) + qAbs(qGreen(c) - qGreen(sky)) + qAbs(qBlue(c) - qBlue(sky));
            if (d > 60) box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

} // namespace

TEST(PairPictures, AgreeWithTheComparisonKey) {
    int compared = 0;
    for (int n = 1; n <= cs::kPairCount; ++n) {
        const QRect a = drawnBox(cs::pictureA(n)), b = drawnBox(cs::pictureB(n));
        ASSERT_FALSE(a.isEmpty() || b.isEmpty()) << "pair " << n << ": no picture";
        for (const cs::WordKey& w : cs::thingPair(n).words) {
            SCOPED_TRACE(QString("pair %1 %2").arg(n).arg(w.word).toStdString());
            // Measures of the right thing and of the other one.
            const QRect& right = w.right == 1 ? a : b;
            const QRect& other = w.right == 1 ? b : a;
            auto area = [](const QRect& r) { return r.width() * r.height(); };
            if (w.word == "bigger") EXPECT_GT(area(right), area(other));
            else if (w.word == "smaller") EXPECT_LT(area(right), area(other));
            else if (w.word == "taller") EXPECT_GT(right.height(), other.height());
            else if (w.word == "wider") EXPECT_GT(right.width(), other.width());
            else if (w.word == "thinner") EXPECT_LT(right.width(), other.width());
            else continue;
            ++compared;
        }
    }
    EXPECT_GT(compared, 80);
}
