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
