// The generated pictures of the number screens: numerals to trace, and
// puzzle pictures whose twelve parts fit together in slot order.
#include "platform/pictures.h"

#include <QImage>
#include <gtest/gtest.h>
#include <cmath>

using namespace sb;

namespace {

QImage load(const QString& name) { return LoadScreenPicture(name).toImage().convertToFormat(QImage::Format_RGB32); }

double pixelGap(QRgb a, QRgb b) {
    return (std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b))) / 3.0;
}

// Mean difference between the right column of a and the left column of b
// (or the bottom row of a and the top row of b).
double seam(const QImage& a, const QImage& b, bool across) {
    double sum = 0;
    const int n = across ? a.height() : a.width();
    for (int i = 0; i < n; ++i)
        sum += across ? pixelGap(a.pixel(a.width() - 1, i), b.pixel(0, i))
                      : pixelGap(a.pixel(i, a.height() - 1), b.pixel(i, 0));
    return sum / n;
}

} // namespace

TEST(NumberMedia, DottedNumeralsAreDotsOnWhite) {
    QImage previous;
    for (int n = 1; n <= 100; ++n) {
        SCOPED_TRACE(n);
        const QImage img = load(QString("/dotnum/%1.jpg").arg(n));
        ASSERT_FALSE(img.isNull());
        EXPECT_EQ(img.size(), QSize(600, 441));
        int white = 0, dark = 0;
        for (int y = 0; y < img.height(); y += 3)
            for (int x = 0; x < img.width(); x += 3) {
                const int v = qGray(img.pixel(x, y));
                white += v > 235;
                dark += v < 140;
            }
        const int all = (img.height() / 3 + 1) * (img.width() / 3);
        EXPECT_GT(white, all * 8 / 10); // mostly paper
        EXPECT_GT(dark, 40);            // and dots to trace
        EXPECT_NE(img, previous);
        previous = img;
    }
}

TEST(NumberMedia, PuzzlePartsFitTogetherAndEverySetDiffers) {
    std::vector<QImage> whole;
    for (int set = 1; set <= 35; ++set) {
        SCOPED_TRACE(set);
        QImage parts[13];
        for (int j = 1; j <= 12; ++j) {
            parts[j] = load(QString("/puzzle/p%1/%2.jpg").arg(set).arg(j));
            ASSERT_FALSE(parts[j].isNull()) << j;
            EXPECT_EQ(parts[j].size(), QSize(114, 143)); // a cell of 1710 x 2150 twips
        }
        // Neighbours in slot order meet smoothly; parts that do not belong side by side do not.
        double fit = 0, misfit = 0;
        int seams = 0;
        for (int j = 1; j <= 12; ++j) {
            if (j % 4 != 0) {
                fit += seam(parts[j], parts[j + 1], true);
                misfit += seam(parts[j], parts[(j + 5) % 12 + 1], true);
                ++seams;
            }
            if (j <= 8) {
                fit += seam(parts[j], parts[j + 4], false);
                misfit += seam(parts[j], parts[(j + 6) % 12 + 1], false);
                ++seams;
            }
        }
        EXPECT_LT(fit / seams, 12.0);
        EXPECT_LT(fit, misfit);
        QImage all(456, 429, QImage::Format_RGB32);
        for (int j = 1; j <= 12; ++j)
            for (int y = 0; y < 143; ++y)
                for (int x = 0; x < 114; ++x) all.setPixel((j - 1) % 4 * 114 + x, (j - 1) / 4 * 143 + y, parts[j].pixel(x, y));
        whole.push_back(all);
    }
    for (size_t a = 0; a < whole.size(); ++a)
        for (size_t b = a + 1; b < whole.size(); ++b) {
            double gap = 0;
            for (int y = 0; y < 429; y += 7)
                for (int x = 0; x < 456; x += 7) gap += pixelGap(whole[a].pixel(x, y), whole[b].pixel(x, y));
            EXPECT_GT(gap / (62.0 * 66.0), 12.0) << "sets " << a + 1 << " and " << b + 1 << " look alike";
        }
}

// White numerals and the chosen tile's black one both read on every square.
TEST(NumberMedia, TileSquaresTakeWhiteAndBlackTextAlike) {
    auto luminance = [](QColor c) {
        auto lin = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * lin(c.redF()) + 0.7152 * lin(c.greenF()) + 0.0722 * lin(c.blueF());
    };
    for (int k = 1; k <= 10; ++k) {
        const QPixmap pm = LoadScreenPicture(QString("/numbers/square%1.png").arg(k));
        ASSERT_FALSE(pm.isNull()) << k;
        const QImage img = pm.toImage();
        // Where the numeral stands: the middle of the square.
        const double l = luminance(img.pixelColor(img.width() / 2, img.height() / 2));
        EXPECT_GE(1.05 / (l + 0.05), 3.5) << "white on square " << k;
        EXPECT_GE((l + 0.05) / 0.05, 3.5) << "black on square " << k;
    }
}

TEST(NumberMedia, ScreenPicturesArePresent) {
    const char* names[] = {"/numbers/blackboard.png", "/numbers/tileshelf.png", "/numbers/square1.png",
                           "/numbers/square10.png",   "/numbers/tileprint.png", "/numbers/printpanel.png",
                           "/numbers/cloud.png",      "/numbers/cloudsky.png",  "/numbers/wordbar.png",
                           "/numbers/play.png",       "/numbers/speaker.png",   "/numbers/pointright.png",
                           "/numbers/pointleft.png",  "/numbers/dottedline.png"};
    for (const char* n : names) EXPECT_FALSE(LoadScreenPicture(n).isNull()) << n;
}
