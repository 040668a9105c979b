/*
 * Tests the painted art by drawing it into off-screen images and reading the pixels back, so no
 * reference pictures are needed. blank() and glyphImage() start from a transparent image, which
 * means that an opaque pixel there came from the painter under test. luminance() and contrast()
 * turn the colours read back into numbers that the tests hold against fixed limits. The last test
 * also writes the sample sheets when SB_ART_SAMPLE is set; those are for viewing and nothing
 * checks them.
 */
#include "platform/artwork.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <cmath>
#include <set>

using namespace sb::art;

namespace {

// Drives both the distinctness test and the glyph sheet, so a glyph added here gets its checks
// from that alone. Start is not in it and is painted only on the sample screen, in a wide 105 by
// 41 box. The sheet fits these 16 at 34 px each (6 + 16 * 34 = 550 of 560 px); more need a wider
// image.
const std::vector<Glyph> kGlyphs = {
    Glyph::Close, Glyph::Minimize,  Glyph::Help,       Glyph::Print,   Glyph::Refresh,   Glyph::Tip,
    Glyph::Star,  Glyph::ArrowLeft, Glyph::ArrowRight, Glyph::ArrowUp, Glyph::ArrowDown, Glyph::Speaker,
    Glyph::Pause, Glyph::Play,      Glyph::Check,      Glyph::Pencil,
};

QImage blank(int w, int h) {
    // A new QImage holds uninitialised pixels, so the fill is what makes unpainted places read as
    // alpha 0.
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    return img;
}

QImage glyphImage(Glyph g, int side) {
    QImage img = blank(side, side);
    QPainter p(&img);
    paintGlyph(p, g, img.rect());
    return img;
}

// Relative luminance, from 0 for black to 1 for white. lin() first undoes the sRGB gamma of each
// channel, because the weights hold only for linear light; they add up to 1, with green counting
// most.
double luminance(QColor c) {
    auto lin = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * lin(c.redF()) + 0.7152 * lin(c.greenF()) + 0.0722 * lin(c.blueF());
}

// Contrast ratio, from 1 for equal colours to 21 for black and white: (1 + 0.05) / (0 + 0.05) =
// 21. The swap puts the lighter colour on top, so the order of the arguments does not matter.
double contrast(QColor a, QColor b) {
    double la = luminance(a), lb = luminance(b);
    if (la < lb) std::swap(la, lb);
    return (la + 0.05) / (lb + 0.05);
}

// Mock screens, written only when asked for, to look at the style by eye.
void paintSampleScreens(const QString& folder) {
    QImage screen(1023, 720, QImage::Format_ARGB32);
    {
        // The inner block ends the painter before the image is saved. The background goes first,
        // as it would hide anything painted earlier.
        QPainter p(&screen);
        paintBackground(p, screen.rect(), 0);
        paintTitle(p, QRect(180, 32, 663, 54), "2-DIGIT NUMBERS ADDITION", 0);
        paintToolbar(p, QRect(24, 100, 975, 56), 0);
        int x = 44;
        for (Glyph g :
             {Glyph::Refresh, Glyph::Print, Glyph::Tip, Glyph::Star, Glyph::Speaker, Glyph::Pencil}) {
            paintGlyph(p, g, QRect(x, 108, 40, 40));
            x += 52;
        }
        paintButton(p, QRect(650, 110, 100, 36), "EASY", 2);
        paintButton(p, QRect(760, 110, 110, 36), "MEDIUM", 1);
        paintButton(p, QRect(880, 110, 100, 36), "HARD", 3);
        paintGlyph(p, Glyph::Help, QRect(888, 2, 23, 23));
        paintGlyph(p, Glyph::Minimize, QRect(920, 2, 23, 23));
        paintGlyph(p, Glyph::Close, QRect(947, 2, 23, 23));
        paintPanel(p, QRect(40, 200, 600, 440), "SOLUTION");
        paintText(p, QRect(70, 240, 540, 60), "Add the ones first, then the tens.", 20, ink(), Qt::AlignLeft);
        paintText(p, QRect(70, 320, 540, 200), "  4 7\n+ 3 5\n  8 2", 56, ink(), Qt::AlignCenter);
        paintPanel(p, QRect(680, 200, 300, 260), "MY PROBLEM");
        paintButton(p, QRect(720, 380, 220, 46), "SOLVE", 5);
        paintButton(p, QRect(720, 490, 220, 46), "EXERCISE", 4);
        paintButton(p, QRect(720, 550, 220, 46), "SOLUTION", 4, false);
        int gx = 690;
        for (Glyph g : {Glyph::ArrowLeft, Glyph::ArrowUp, Glyph::ArrowDown, Glyph::ArrowRight, Glyph::Play,
                        Glyph::Pause, Glyph::Check}) {
            paintGlyph(p, g, QRect(gx, 610, 23, 23));
            gx += 30;
        }
        paintGlyph(p, Glyph::Start, QRect(420, 650, 105, 41));
    }
    screen.save(folder + "/art-facility.png");

    QImage menu(1023, 720, QImage::Format_ARGB32);
    {
        QPainter p(&menu);
        paintBackground(p, menu.rect(), 4);
        paintTitle(p, QRect(250, 30, 523, 56), "LEVEL 3", 4);
        paintGlyph(p, Glyph::Minimize, QRect(920, 2, 23, 23));
        paintGlyph(p, Glyph::Close, QRect(947, 2, 23, 23));
        const QStringList icons = {"🐘", "🍎", "🚗", "⏰", "🎈", "🧮", "🐟", "⭐", "🍰", "🦋", "🚂", "📅"};
        const QStringList names = {
            "2-DIGIT NUMBERS ADDITION", "COUNTING APPLES", "CAR RACE ADDITION", "CLOCK TIME",
            "BLAST THE BALLOONS",       "ABACUS",          "ODD AND EVEN",      "COMPARE NUMBERS",
            "CAKE SUBTRACTION",         "NUMBER SERIES",   "TRAIN DRILL",       "CALENDAR"};
        for (int i = 0; i < 12; ++i) {
            const QRect r(60 + (i % 3) * 310, 130 + (i / 3) * 130, 290, 100);
            paintTile(p, r, icons[i], names[i], i, i == 4);
        }
    }
    menu.save(folder + "/art-menu.png");

    QImage sizes(560, 140, QImage::Format_ARGB32);
    {
        QPainter p(&sizes);
        paintBackground(p, sizes.rect(), 2);
        int x = 6;
        for (Glyph g : kGlyphs) {
            paintGlyph(p, g, QRect(x, 6, 23, 23));
            paintGlyph(p, g, QRect(x - 3, 44, 32, 32), false);
            x += 34;
        }
        x = 6;
        for (Glyph g : {Glyph::Close, Glyph::Help, Glyph::Print, Glyph::Refresh, Glyph::Tip, Glyph::Star,
                        Glyph::Speaker, Glyph::Pencil}) {
            paintGlyph(p, g, QRect(x, 84, 50, 50));
            x += 56;
        }
    }
    sizes.save(folder + "/art-glyphs.png");
    // Cuts out the top 36 rows, which hold the 23 px glyphs but not the row from y = 44, and
    // enlarges them exactly three times (560 * 3 = 1680, 36 * 3 = 108). The default scaling does
    // not smooth, so each pixel shows as a 3 by 3 block.
    sizes.copy(0, 0, 560, 36).scaled(1680, 108).save(folder + "/art-glyphs-x3.png");

    QImage palette(1000, 10 * 60, QImage::Format_ARGB32);
    {
        QPainter p(&palette);
        for (int i = 0; i < 10; ++i) {
            const QRect band(0, i * 60, 1000, 60);
            paintBackground(p, band, i);
            paintTitle(p, QRect(10, i * 60 + 6, 420, 48), "NUMBER NAMES", i);
            paintButton(p, QRect(450, i * 60 + 12, 130, 38), "EXERCISE", i);
            paintToolbar(p, QRect(600, i * 60 + 8, 170, 44), i);
            paintGlyph(p, Glyph::Refresh, QRect(612, i * 60 + 15, 30, 30));
            paintText(p, QRect(790, i * 60, 200, 60), "Text on the background", 15, ink());
        }
    }
    palette.save(folder + "/art-palette.png");
}

} // namespace

// Renders each glyph alone and counts its pixels. Of the 23 * 23 = 529 pixels a full inscribed
// disc covers about 415, so the floor of 300 opaque ones leaves room for a soft rim.
TEST(Artwork, GlyphsAreDistinctAndVisibleAtButtonSize) {
    // 23 px is the hot spot of the frame buttons; every glyph must still show
    // its white symbol on its disc there, stay inside its box and differ.
    std::set<QByteArray> seen;
    for (Glyph g : kGlyphs) {
        const QImage img = glyphImage(g, 23);
        // The disc of each glyph is mid-toned; its symbol is light (white or sunny yellow).
        int lights = 0, opaque = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QColor c = img.pixelColor(x, y);
                if (c.alpha() > 200) ++opaque;
                if (c.alpha() > 200 && luminance(c) > 0.7) ++lights;
            }
        EXPECT_GT(opaque, 300) << int(g);
        EXPECT_GT(lights, 12) << "symbol hardly visible, glyph " << int(g);
        EXPECT_LT(lights, opaque / 2) << int(g);
        EXPECT_EQ(img.pixelColor(0, 0).alpha(), 0) << "disc must leave the corners clear, glyph " << int(g);
        // The raw bytes serve as the key, so two glyphs that paint the same picture collapse into
        // one entry and the size check below fails. Rows of 32-bit pixels have no padding, so only
        // real pixels are compared. QByteArray takes its own copy, as it must, because img ends
        // with this pass.
        seen.insert(QByteArray(reinterpret_cast<const char*>(img.constBits()), int(img.sizeInBytes())));
    }
    EXPECT_EQ(seen.size(), kGlyphs.size());
}

// The long titles keep a clear gap from the star at each end of their ribbon:
// the title's pixels (what its text adds to the empty ribbon) and the stars'
// yellow never come within a third of the ribbon's height.
TEST(Artwork, TitlesKeepClearOfTheRibbonStars) {
    const struct { QSize size; const char* title; } ribbons[] = {
        {{639, 60}, "ESTIMATE ANSWERS - MULTIPLICATION"}, {{537, 60}, "DO SHOPPING AND CALCULATE"},
        {{639, 60}, "ESTIMATE ANSWERS - DIVISION"}, {{420, 48}, "NUMBER NAMES"}};
    const QColor sunny(0xFFE04A);
    for (const auto& r : ribbons)
        for (int accent = 0; accent < 10; ++accent) {
            SCOPED_TRACE(std::string(r.title) + " accent " + std::to_string(accent));
            QImage empty = blank(r.size.width(), r.size.height()), titled = empty;
            {
                QPainter p(&empty);
                paintTitle(p, empty.rect(), "", accent);
            }
            {
                QPainter p(&titled);
                paintTitle(p, titled.rect(), r.title, accent);
            }
            // Each bound starts at a value that its search can only improve on. If no star or no
            // text is found the start values remain, and the three asserts below stop the test
            // before it computes a gap from them.
            int starLeftEnd = -1, starRightStart = r.size.width(), textLeft = r.size.width(), textRight = -1;
            for (int y = 0; y < r.size.height(); ++y)
                for (int x = 0; x < r.size.width(); ++x) {
                    const QColor c = empty.pixelColor(x, y);
                    const bool star = std::abs(c.red() - sunny.red()) + std::abs(c.green() - sunny.green()) +
                                          std::abs(c.blue() - sunny.blue()) < 40;
                    if (star && x < r.size.width() / 2) starLeftEnd = std::max(starLeftEnd, x);
                    if (star && x >= r.size.width() / 2) starRightStart = std::min(starRightStart, x);
                    if (titled.pixel(x, y) != empty.pixel(x, y)) {
                        textLeft = std::min(textLeft, x);
                        textRight = std::max(textRight, x);
                    }
                }
            ASSERT_GE(starLeftEnd, 0);
            ASSERT_LT(starRightStart, r.size.width());
            ASSERT_LE(textLeft, textRight);
            // Gives 20 px for the 60 px ribbons and 16 px for the 48 px one. The checks subtract
            // column numbers: a star ending at column 50 and text starting at column 70 just pass,
            // with 19 free columns between them.
            const int gap = r.size.height() / 3;
            EXPECT_GE(textLeft - starLeftEnd, gap);
            EXPECT_GE(starRightStart - textRight, gap);
        }
}

TEST(Artwork, PaletteIsVariedAndTextStaysReadable) {
    std::set<QRgb> colours;
    for (int i = 0; i < 10; ++i)
        colours.insert(accent(i).rgb());
    EXPECT_GE(colours.size(), 8u);
    // An index of -1 must wrap round to the last of the ten accents.
    EXPECT_EQ(accent(-1).rgb(), accent(9).rgb());

    // Ink on every background, white on every accent (titles and buttons).
    for (int i = 0; i < 10; ++i) {
        QImage bg(400, 300, QImage::Format_ARGB32);
        QPainter p(&bg);
        paintBackground(p, bg.rect(), i);
        p.end();
        for (QPoint at : {QPoint(10, 10), QPoint(200, 150), QPoint(390, 280), QPoint(22, 22)})
            EXPECT_GE(contrast(ink(), bg.pixelColor(at)), 7.0) << "accent " << i;

        // Button captions: the letters must stand out from the fill whatever the accent.
        QImage button(200, 60, QImage::Format_ARGB32);
        button.fill(Qt::white);
        QPainter bp(&button);
        paintButton(bp, button.rect(), "HARD", i);
        bp.end();
        // Taken at mid height near the left end, outside the columns 40 to 159 searched below, to
        // get the bare fill.
        const QColor fill = button.pixelColor(14, 30);
        double best = 0;
        // Looks for the best pixel, not the average, because the fill scores 1 against itself and
        // the soft edges of letters score low.
        for (int y = 10; y < 50; ++y)
            for (int x = 40; x < 160; ++x)
                best = std::max(best, contrast(fill, button.pixelColor(x, y)));
        EXPECT_GE(best, 3.0) << "accent " << i;
    }
    EXPECT_GE(contrast(ink(), paper()), 10.0);
}

// A monochrome fallback glyph in black or grey has saturation 0, so asking for more than a quarter
// of the pixels (576 of 2304) to be strongly coloured tells whether a colour font drew it. Equal
// cache keys mean that both pixmaps share the same data; the 32 px request must get its own.
TEST(Artwork, EmojiIsColouredSquareAndCached) {
    const QPixmap a = emoji("🍎", 48);
    ASSERT_EQ(a.size(), QSize(48, 48));
    const QImage img = a.toImage();
    int coloured = 0;
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x) {
            const QColor c = img.pixelColor(x, y);
            if (c.alpha() > 128 && c.saturation() > 120) ++coloured;
        }
    EXPECT_GT(coloured, 48 * 48 / 4) << "the colour font did not render";
    EXPECT_EQ(emoji("🍎", 48).cacheKey(), a.cacheKey());
    EXPECT_NE(emoji("🍎", 32).cacheKey(), a.cacheKey());

    // The variable's value is the target folder, which must exist already, because QImage::save
    // does not create folders.
    if (qEnvironmentVariableIsSet("SB_ART_SAMPLE")) paintSampleScreens(qEnvironmentVariable("SB_ART_SAMPLE"));
}
