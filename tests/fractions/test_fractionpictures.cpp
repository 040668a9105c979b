// The fraction pictures measured against the fraction they must show.
#include "facilities/fractions/fractionlogic.h"
#include "platform/programfolder.h"

#include <QImage>
#include <gtest/gtest.h>

using namespace sb;
using namespace sb::fractions;

// Each picture's blank area over its figure's area is its fraction; a whole
// figure has no blank block at all.
TEST(FractionLogic, EveryPictureShowsExactlyItsFraction) {
    for (int n = 1; n <= kPictureCount; ++n) {
        SCOPED_TRACE(n);
        QImage img(programFolder() + fractionPicture(n));
        ASSERT_FALSE(img.isNull());
        long white = 0, coloured = 0;
        // Inside the figure: the picture's margin of 10 pixels is paper.
        for (int y = 12; y < img.height() - 12; ++y)
            for (int x = 10; x < img.width() - 10; ++x) {
                const QColor c = img.pixelColor(x, y);
                if (c.saturation() > 120 && c.value() > 90) ++coloured;
                else if (c.lightness() > 235) ++white;
            }
        const Fraction f = pictureFraction(n);
        const double blankShare = double(white) / double(white + coloured);
        const double expected = f.numerator == f.denominator ? 0.0 : double(f.numerator) / f.denominator;
        EXPECT_NEAR(blankShare, expected, 0.05);
    }
}
