// Every picture the measurement screens name is in the program folder, at
// the size its place asks for.
#include "facilities/measurement/measurecatalogue.h"
#include "facilities/measurement/wexerciseform.h"
#include "platform/programfolder.h"

#include <QImage>
#include <QImageReader>
#include <gtest/gtest.h>

using namespace sb::measurement;

namespace {

QImage load(const QString& name) {
    const QString path = sb::resolveMediaPath(name);
    return path.isEmpty() ? QImage() : QImageReader(path).read();
}

int lightness(const QImage& img, int y) {
    int sum = 0;
    for (int x = 0; x < img.width(); x += 8) sum += qGray(img.pixel(x, y));
    return sum / ((img.width() + 7) / 8);
}

} // namespace

TEST(MeasureMedia, ThingsUnitsSheetPicturesAndPans) {
    for (int k = 1; k <= kThingCount; ++k) {
        const QImage img = load(thingPicture(k));
        ASSERT_FALSE(img.isNull()) << k;
        EXPECT_EQ(img.size(), QSize(649, 282)) << k;
        // A caption strip along the foot, dark under the light picture.
        EXPECT_LT(lightness(img, img.height() - 8), 100) << k;
    }
    for (int k = 1; k <= kUnitCount; ++k) {
        const QImage img = load(unitPicture(k));
        ASSERT_FALSE(img.isNull()) << k;
        EXPECT_EQ(img.size(), QSize(113, 27)) << k;
        EXPECT_GT(lightness(img, 2), 200) << k;
    }
    for (int k = 1; k <= kSheetPictureCount; ++k) EXPECT_FALSE(load(sheetPicture(k)).isNull()) << k;
    for (int k = 1; k <= 16; ++k) EXPECT_FALSE(load(weightItem(k)->pan).isNull()) << k;
    for (const char* name : {"/measurement/mode1.gif", "/measurement/mode2.gif", "/measurement/left.gif",
                             "/measurement/right.gif", "/measurement/tab1.gif", "/measurement/tab5.gif",
                             "/weight/plus.gif", "/weight/minus.gif", "/sizes/part1.gif", "/sizes/part7.gif"})
        EXPECT_FALSE(load(name).isNull()) << name;
}

namespace {
// The box around what is drawn on a pan picture's stage, above its caption:
// every pixel that differs from the plain background at the edge of its row.
QRect drawnBox(const QImage& img) {
    QRect box;
    for (int y = 0; y < 126; ++y) {
        const QRgb bg = img.pixel(1, y);
        for (int x = 0; x < img.width(); ++x) {
            const QRgb c = img.pixel(x, y);
            if (std::abs(qRed(c) - qRed(bg)) + std::abs(qGreen(c) - qGreen(bg)) + std::abs(qBlue(c) - qBlue(bg)) > 60)
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}
} // namespace

// A bar lies wider than it is tall and a bottle stands taller than it is
// wide; a coin or a heap of olives is neither.
TEST(MeasureMedia, PanPicturesShowTheThingNamed) {
    struct Case {
        int item;
        bool standing;
    };
    const Case cases[] = {{15, false}, {14, true}, {12, true}, {13, true}};  // gold bar, olive oil, milk, juice
    for (const Case& c : cases) {
        const QImage img = load(weightItem(c.item)->pan);
        ASSERT_FALSE(img.isNull()) << c.item;
        const QRect b = drawnBox(img);
        ASSERT_FALSE(b.isEmpty()) << c.item;
        if (c.standing) EXPECT_GT(b.height(), 3 * b.width() / 2) << c.item << " " << b.width() << "x" << b.height();
        else EXPECT_GT(b.width(), 3 * b.height() / 2) << c.item << " " << b.width() << "x" << b.height();
    }
    // The bar is gold all through.
    const QImage bar = load(weightItem(15)->pan);
    const QRect b = drawnBox(bar);
    int gold = 0, all = 0;
    for (int y = b.top(); y <= b.bottom(); ++y)
        for (int x = b.left(); x <= b.right(); ++x) {
            const QColor c = bar.pixelColor(x, y);
            if (c.saturation() < 60) continue;
            ++all;
            gold += c.hue() >= 35 && c.hue() <= 55 ? 1 : 0;
        }
    EXPECT_GT(gold * 10, all * 8);
}
