// Pictures of the number screens: dotted numerals to trace, the 35 puzzle
// pictures cut into twelve parts, and the boards, clouds, tiles and panels
// the screens and sheets lay their controls over.
#include "facilities/numbers/numbersart.h"
#include "media/drawing.h"
#include "media/registry.h"
#include "platform/artwork.h"

#include <QHash>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include <array>
#include <cmath>

namespace sb::media {

namespace {

using namespace sb::numbers::artplace;

constexpr int px(int twips) { return (twips + 7) / 15; }

// Render hints belong to one painter, so each function that opens its own painter on an image has
// to ask for them again before it draws.
void antialias(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
}

// A pill with a soft top light, the shape of every button on our panels.
void pill(QPainter& p, const QRectF& r, QColor fill) {
    // The gradient runs between the corners of r in the painter's own coordinates, so the light
    // follows the pill wherever it is placed.
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, fill.lighter(115));
    g.setColorAt(1, fill.darker(108));
    // This pen and the brush below stay set when pill returns. Text is drawn with the current pen,
    // so a caller that writes on the pill must set its pen after this call, not before.
    p.setPen(QPen(fill.darker(140), 1.2));
    p.setBrush(g);
    p.drawPath(art::buttonShape(r));
}

// ---------------------------------------------------------------- dotted numerals

// Digits as a child writes them, in a box 60 wide and 100 high: the strokes
// that the dots follow.
QPainterPath digitStrokes(int d) {
    // Each moveTo or addEllipse begins a new subpath, and dotAlong puts one green starting dot on
    // each subpath. The order and direction of the points therefore decide where the child is told
    // to start; drawing the same shape in another order changes the lesson, not just the code.
    QPainterPath s;
    switch (d) {
    case 0:
        s.moveTo(30, 6);
        // The arc starts at 90 degrees, the top of its box, which is x = 6 + 48 / 2 = 30 and y =
        // 6. That is the point moveTo has just set, so no stray line joins the two. A positive
        // sweep runs counter-clockwise.
        s.arcTo(QRectF(6, 6, 48, 88), 90, 360);
        break;
    case 1:
        s.moveTo(14, 24);
        s.lineTo(34, 6);
        s.lineTo(34, 94);
        break;
    case 2:
        s.moveTo(8, 28);
        s.cubicTo(8, 0, 52, 0, 52, 28);
        s.cubicTo(52, 48, 22, 66, 8, 94);
        s.lineTo(54, 94);
        break;
    case 3:
        s.moveTo(9, 18);
        s.cubicTo(20, 0, 51, 2, 51, 25);
        s.cubicTo(51, 42, 37, 48, 25, 48);
        s.cubicTo(41, 48, 54, 57, 54, 72);
        s.cubicTo(54, 99, 17, 100, 7, 84);
        break;
    case 4:
        s.moveTo(36, 6);
        s.lineTo(6, 66);
        s.lineTo(56, 66);
        // The second moveTo lifts the pen: the upright is a stroke of its own and gets its own
        // green dot.
        s.moveTo(42, 26);
        s.lineTo(42, 94);
        break;
    case 5:
        s.moveTo(50, 6);
        s.lineTo(14, 6);
        s.lineTo(10, 46);
        s.cubicTo(22, 37, 53, 38, 53, 66);
        s.cubicTo(53, 99, 16, 100, 7, 84);
        break;
    case 6:
        s.moveTo(47, 11);
        s.cubicTo(31, -1, 7, 12, 7, 56);
        s.cubicTo(7, 84, 19, 96, 31, 96);
        s.cubicTo(45, 96, 54, 85, 54, 70);
        s.cubicTo(54, 53, 42, 45, 31, 45);
        s.cubicTo(18, 45, 8, 55, 7, 64);
        break;
    case 7:
        s.moveTo(6, 6);
        s.lineTo(54, 6);
        s.lineTo(24, 94);
        break;
    case 8:
        // Two closed strokes that touch at y = 48. Qt starts an ellipse at its rightmost point, so
        // that is where each green dot lands.
        s.addEllipse(QRectF(11, 6, 38, 42));
        s.addEllipse(QRectF(7, 48, 46, 46));
        break;
    case 9:
        s.moveTo(52, 30);
        s.cubicTo(52, 14, 42, 6, 30, 6);
        s.cubicTo(16, 6, 8, 16, 8, 29);
        s.cubicTo(8, 43, 18, 52, 30, 52);
        s.cubicTo(42, 52, 52, 44, 52, 30);
        // The stem goes on from the point where the loop closed, so the whole digit is one stroke
        // with one starting dot.
        s.lineTo(50, 94);
        break;
    default: break;
    }
    // Any value outside 0 to 9, such as the -1 that digitValue gives for a character that is no
    // digit, returns an empty path, and dotAlong then draws nothing.
    return s;
}

// Dots at even steps along every stroke, and a green dot where each stroke starts.
void dotAlong(QPainter& p, const QPainterPath& path, qreal step, qreal radius) {
    // Curves come back flattened into short straight pieces, one polygon for each stroke. The
    // caller must have switched the pen off, since only the brush is set here, and step must be
    // above zero or the inner loop would not end.
    for (const QPolygonF& line : path.toSubpathPolygons()) {
        if (line.size() < 2) continue;
        // The distance into the next piece at which the next dot is due. It carries the spacing
        // over the joints between pieces and starts again at zero for each stroke.
        qreal carry = 0;
        p.setBrush(QColor(0x5A606B));
        for (int i = 1; i < line.size(); ++i) {
            const QPointF a = line[i - 1], b = line[i];
            const qreal len = std::hypot(b.x() - a.x(), b.y() - a.y());
            qreal t = carry;
            // The test on len keeps a piece of zero length, from two equal points, from dividing
            // by zero.
            for (; t <= len; t += step) p.drawEllipse(a + (b - a) * (len > 0 ? t / len : 0), radius, radius);
            // With a step of 15.5, a piece 40 long gets dots at 0, 15.5 and 31; t stops at 46.5,
            // so the next dot falls 6.5 into the next piece. If that piece is only 4 long it gets
            // no dot and passes on 2.5.
            carry = t - len;
        }
        // Painted after the grey dots so that it covers the one already sitting on the starting
        // point.
        p.setBrush(QColor(0x2FB860));
        p.drawEllipse(line.first(), radius * 1.7, radius * 1.7);
    }
}

// Draws the number n between the writing guides, as large as the height of the lines or the width
// of the sheet allows, and centres it. The canvas is white rather than clear, and nearly matches
// the proportions of the box: 600 / 441 against 2550 / 1875, both about 1.36.
QImage dottedNumeral(int n) {
    const QSize size(600, 441); // the sheet's picture boxes are 2550 x 1875 twips
    QImage img = canvas(size, Qt::white);
    QPainter p(&img);
    antialias(p);
    // Writing guides: a top line, a dashed middle line and the base line.
    const qreal top = 58, base = 383;
    p.setPen(QPen(QColor(0xA9C8F0), 2));
    p.drawLine(QPointF(24, top), QPointF(576, top));
    p.drawLine(QPointF(24, base), QPointF(576, base));
    p.setPen(QPen(QColor(0xC9DCF5), 2, Qt::DashLine));
    p.drawLine(QPointF(24, (top + base) / 2), QPointF(576, (top + base) / 2));

    const QString digits = QString::number(n);
    const int count = int(digits.size());
    const qreal gap = 34;
    // The smaller of two limits: the 325 pixels between the guides, and 540 pixels of width less
    // the gaps. One digit gets min(3.25, 9) and two get min(3.25, 4.22), so both fill the guides.
    // Three digits get min(3.25, 2.62): 100 is only about 262 high and takes the full 540 in
    // width.
    const qreal scale = std::min((base - top) / 100.0, (540.0 - gap * (count - 1)) / (60.0 * count));
    const qreal width = count * 60 * scale + (count - 1) * gap;
    qreal x = (size.width() - width) / 2;
    // Measured up from the base line, so a number that had to shrink still stands on it and leaves
    // its space at the top.
    const qreal y = base - 100 * scale;
    p.setPen(Qt::NoPen);
    for (QChar c : digits) {
        QTransform t;
        t.translate(x, y);
        t.scale(scale, scale);
        // The strokes are scaled before they are dotted, instead of scaling the painter. Dots thus
        // keep a radius of 5 and a spacing of 15.5 pixels whatever the size of the digit; at a
        // scale of 3.25 on the painter they would grow and run apart.
        dotAlong(p, t.map(digitStrokes(c.digitValue())), 15.5, 5.0);
        // A digit's box is 60 units wide whatever the digit, so the narrow 1 takes as much room as
        // the 8, in step with the width worked out above.
        x += 60 * scale + gap;
    }
    return img;
}

// ---------------------------------------------------------------- puzzle pictures

enum class Theme { Meadow, Sea, Night, Snow, Space, Sunset, Jungle, Sweet, Rainbow };

// The recipe for one puzzle picture: theme picks the background in paintTheme, and main is the
// large figure in the centre. The order of extras counts, as puzzlePicture puts them upper left,
// upper right, lower left and lower right. The strings are UTF-8 bytes written as escapes.
struct Scene {
    Theme theme;
    const char* main;
    const char* extras[4];
};

// 35 different pictures: one big friend and four small ones on a scene of its own.
const Scene kScenes[35] = {
    {Theme::Meadow, "\xF0\x9F\xA6\x81", {"\xF0\x9F\x8C\xBB", "\xF0\x9F\xA6\x8B", "\xF0\x9F\x8C\xB3", "\xF0\x9F\x90\x9D"}},
    {Theme::Sea, "\xF0\x9F\x90\xB3", {"\xF0\x9F\x90\xA0", "\xE2\x9B\xB5", "\xF0\x9F\x90\x9A", "\xF0\x9F\xA6\x80"}},
    {Theme::Night, "\xF0\x9F\xA6\x89", {"\xF0\x9F\x8C\x99", "\xE2\xAD\x90", "\xF0\x9F\x8C\xB2", "\xF0\x9F\xA6\x94"}},
    {Theme::Snow, "\xF0\x9F\x90\xA7", {"\xE2\x9B\x84", "\xE2\x9D\x84\xEF\xB8\x8F", "\xF0\x9F\x8C\xB2", "\xF0\x9F\x90\xBB\xE2\x80\x8D\xE2\x9D\x84\xEF\xB8\x8F"}},
    {Theme::Space, "\xF0\x9F\x9A\x80", {"\xF0\x9F\xAA\x90", "\xF0\x9F\x8C\x9F", "\xF0\x9F\x91\xBD", "\xF0\x9F\x9B\xB8"}},
    {Theme::Sunset, "\xF0\x9F\x90\xAA", {"\xF0\x9F\x8C\xB5", "\xF0\x9F\x8C\xB4", "\xF0\x9F\xA6\x8E", "\xF0\x9F\x8F\x9C\xEF\xB8\x8F"}},
    {Theme::Jungle, "\xF0\x9F\x90\x92", {"\xF0\x9F\x8C\xB4", "\xF0\x9F\xA6\x9C", "\xF0\x9F\x8D\x8C", "\xF0\x9F\x90\x8D"}},
    {Theme::Sweet, "\xF0\x9F\x8E\x82", {"\xF0\x9F\x8D\xAD", "\xF0\x9F\x8D\xA9", "\xF0\x9F\x8E\x88", "\xF0\x9F\x8D\xAC"}},
    {Theme::Rainbow, "\xF0\x9F\xA6\x84", {"\xE2\x98\x81\xEF\xB8\x8F", "\xE2\x9C\xA8", "\xF0\x9F\x8C\xB8", "\xF0\x9F\x92\x96"}},
    {Theme::Meadow, "\xF0\x9F\x90\x98", {"\xF0\x9F\x8C\xB4", "\xF0\x9F\x90\xA6", "\xF0\x9F\x8C\xBA", "\xF0\x9F\x90\xA2"}},
    {Theme::Sea, "\xF0\x9F\x90\x99", {"\xF0\x9F\x90\xA1", "\xF0\x9F\xA6\x88", "\xF0\x9F\x90\xAC", "\xF0\x9F\xAA\xB8"}},
    {Theme::Meadow, "\xF0\x9F\x9A\x82", {"\xF0\x9F\x8C\xB3", "\xF0\x9F\x90\x84", "\xF0\x9F\x8F\xA0", "\xF0\x9F\x8C\xBC"}},
    {Theme::Jungle, "\xF0\x9F\xA6\x92", {"\xF0\x9F\x8C\xB3", "\xF0\x9F\xA6\x93", "\xF0\x9F\x8C\xBF", "\xF0\x9F\xA6\x8B"}},
    {Theme::Night, "\xF0\x9F\x8F\xB0", {"\xF0\x9F\x8C\x95", "\xF0\x9F\xA6\x87", "\xE2\xAD\x90", "\xF0\x9F\x90\x89"}},
    {Theme::Sunset, "\xF0\x9F\x9A\x81", {"\xE2\x98\x81\xEF\xB8\x8F", "\xF0\x9F\x8F\xA2", "\xF0\x9F\x90\xA6", "\xF0\x9F\x8C\x87"}},
    {Theme::Sweet, "\xF0\x9F\x8D\xA6", {"\xF0\x9F\x8D\x93", "\xF0\x9F\x8D\xAA", "\xF0\x9F\xA7\x81", "\xF0\x9F\x8D\x92"}},
    {Theme::Meadow, "\xF0\x9F\x90\xB0", {"\xF0\x9F\xA5\x95", "\xF0\x9F\x8C\xB7", "\xF0\x9F\x90\x8C", "\xF0\x9F\x8D\x84"}},
    {Theme::Space, "\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x9A\x80", {"\xF0\x9F\x8C\x8D", "\xF0\x9F\x8C\x99", "\xE2\x98\x84\xEF\xB8\x8F", "\xF0\x9F\x9B\xB0\xEF\xB8\x8F"}},
    {Theme::Sea, "\xF0\x9F\x90\xA2", {"\xF0\x9F\x90\x9F", "\xF0\x9F\x90\x99", "\xF0\x9F\x8C\xBF", "\xF0\x9F\x90\x9A"}},
    {Theme::Snow, "\xF0\x9F\xA6\x8C", {"\xF0\x9F\x8E\x84", "\xF0\x9F\x8E\x81", "\xE2\x9D\x84\xEF\xB8\x8F", "\xE2\x9B\x84"}},
    {Theme::Rainbow, "\xF0\x9F\x8E\x88", {"\xF0\x9F\x8E\x88", "\xF0\x9F\x8E\x88", "\xE2\x98\x80\xEF\xB8\x8F", "\xF0\x9F\x90\xA6"}},
    {Theme::Meadow, "\xF0\x9F\x90\xB6", {"\xF0\x9F\xA6\xB4", "\xF0\x9F\x8F\xA0", "\xF0\x9F\x8C\xBB", "\xE2\x9A\xBD"}},
    {Theme::Sunset, "\xF0\x9F\xA6\x8A", {"\xF0\x9F\x8D\x82", "\xF0\x9F\x8C\xB2", "\xF0\x9F\x8D\x84", "\xF0\x9F\x90\xBF\xEF\xB8\x8F"}},
    {Theme::Jungle, "\xF0\x9F\x90\xBC", {"\xF0\x9F\x8E\x8B", "\xF0\x9F\x8C\xBF", "\xF0\x9F\xA6\x8B", "\xF0\x9F\x90\xB8"}},
    {Theme::Sea, "\xE2\x9B\xB5", {"\xF0\x9F\x8F\x9D\xEF\xB8\x8F", "\xF0\x9F\x90\xAC", "\xE2\x98\x80\xEF\xB8\x8F", "\xF0\x9F\x90\xA6"}},
    {Theme::Meadow, "\xF0\x9F\x9A\x97", {"\xF0\x9F\x8C\xB3", "\xF0\x9F\x9A\xA6", "\xF0\x9F\x8F\xA1", "\xF0\x9F\x90\x95"}},
    {Theme::Night, "\xF0\x9F\x90\xB1", {"\xF0\x9F\x8C\x9B", "\xE2\xAD\x90", "\xF0\x9F\x8F\xA0", "\xF0\x9F\xA7\xB6"}},
    {Theme::Space, "\xF0\x9F\x91\xBD", {"\xF0\x9F\x9B\xB8", "\xF0\x9F\xAA\x90", "\xE2\xAD\x90", "\xF0\x9F\x8C\x8E"}},
    {Theme::Sweet, "\xF0\x9F\x8D\x89", {"\xF0\x9F\x8D\x8E", "\xF0\x9F\x8D\x8A", "\xF0\x9F\x8D\x87", "\xF0\x9F\x8D\x8D"}},
    {Theme::Jungle, "\xF0\x9F\xA6\x95", {"\xF0\x9F\x8C\x8B", "\xF0\x9F\xA6\x96", "\xF0\x9F\x8C\xB4", "\xF0\x9F\xA5\x9A"}},
    {Theme::Rainbow, "\xE2\x9C\x88\xEF\xB8\x8F", {"\xE2\x98\x81\xEF\xB8\x8F", "\xF0\x9F\x8C\x88", "\xF0\x9F\x90\xA6", "\xE2\x98\x80\xEF\xB8\x8F"}},
    {Theme::Meadow, "\xF0\x9F\x90\xB8", {"\xF0\x9F\xAA\xB7", "\xF0\x9F\xA6\x86", "\xF0\x9F\x90\x9E", "\xF0\x9F\x8C\xBE"}},
    {Theme::Snow, "\xF0\x9F\x90\xBB\xE2\x80\x8D\xE2\x9D\x84\xEF\xB8\x8F", {"\xF0\x9F\x90\x9F", "\xF0\x9F\xA7\x8A", "\xE2\x9D\x84\xEF\xB8\x8F", "\xF0\x9F\xA6\xAD"}},
    {Theme::Sunset, "\xF0\x9F\x8E\xA0", {"\xF0\x9F\x8E\xA1", "\xF0\x9F\x8E\xAA", "\xF0\x9F\x8E\x88", "\xF0\x9F\x8D\xBF"}},
    {Theme::Meadow, "\xF0\x9F\x90\x9D", {"\xF0\x9F\x8C\xBB", "\xF0\x9F\x8D\xAF", "\xF0\x9F\x8C\xB7", "\xF0\x9F\x8C\xBC"}},
};

// The picture's size: four parts across of 114 x 143 pixels, three down,
// each part just the size of a puzzle cell (1710 x 2150 twips).
constexpr int kPartW = 114, kPartH = 143;
// 456 x 429 pixels. puzzlePart cuts by kPartW and kPartH and puzzlePicture places its figures by
// fixed pixel positions, so a change to the part size means moving those positions too.
constexpr QSize kPuzzleSize(4 * kPartW, 3 * kPartH);

// Fills with a brush alone and leaves the painter's pen and brush as they were.
void paintSky(QPainter& p, const QRectF& r, QColor top, QColor bottom) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(r, g);
}

// Paints two overlapping bands of ground down to the foot of the picture. Level is a fraction of
// the height measured from the top, so a smaller level gives higher hills. Only the width and
// height of r are used: the shapes begin at the painter's origin.
void hills(QPainter& p, const QRectF& r, QColor back, QColor front, qreal level) {
    const qreal w = r.width(), h = r.height();
    QPainterPath b;
    b.moveTo(0, h * level);
    b.cubicTo(w * 0.25, h * (level - 0.12), w * 0.55, h * (level + 0.02), w, h * (level - 0.08));
    b.lineTo(w, h);
    b.lineTo(0, h);
    b.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(back);
    p.drawPath(b);
    QPainterPath f;
    // The front band starts a tenth of the height lower than the back one and is painted over it.
    // At level 0.62 in a puzzle picture, 429 high, the left ends lie at about 266 and 309, which
    // leaves a strip of the back colour in view.
    f.moveTo(0, h * (level + 0.1));
    f.cubicTo(w * 0.35, h * (level + 0.02), w * 0.7, h * (level + 0.16), w, h * (level + 0.06));
    f.lineTo(w, h);
    f.lineTo(0, h);
    f.closeSubpath();
    p.setBrush(front);
    p.drawPath(f);
}

void sun(QPainter& p, QPointF c, qreal r) {
    // The gradient and the halo's circle share the radius r * 1.8. The colour has faded to nothing
    // just where the circle ends, so the halo shows no rim.
    QRadialGradient g(c, r * 1.8);
    g.setColorAt(0, QColor(255, 236, 120, 200));
    g.setColorAt(1, QColor(255, 236, 120, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(c, r * 1.8, r * 1.8);
    p.setBrush(QColor(0xFFD23F));
    p.drawEllipse(c, r, r);
}

// Scatters count small light dots over r. Places, sizes and strengths all come from the seed and
// not from a clock or a shared random source, so each set keeps a sky of its own.
void stars(QPainter& p, const QRectF& r, int count, quint32 seed) {
    p.setPen(Qt::NoPen);
    quint32 s = seed;
    auto next = [&s] {
        // A linear congruential step; unsigned arithmetic wraps at 32 bits by definition, which
        // this relies on. The lowest 8 bits, the least random in such a generator, are dropped,
        // and the other 24 divided by 2^24 give a value from 0 up to but not including 1.
        s = s * 1664525u + 1013904223u;
        return (s >> 8) / double(1 << 24);
    };
    for (int i = 0; i < count; ++i) {
        const QPointF c(r.left() + next() * r.width(), r.top() + next() * r.height());
        const qreal rad = 1 + next() * 2.2;
        // The alpha runs from 150 to 249, so it stays inside the 255 that QColor accepts.
        p.setBrush(QColor(255, 255, 230, 150 + int(next() * 100)));
        p.drawEllipse(c, rad, rad);
    }
}

// Paints three bands of water from back to front, each starting 12 percent of the height lower and
// reaching to the foot, so that the later band covers all but the top strip of the one before.
void waves(QPainter& p, const QRectF& r, qreal level) {
    const qreal w = r.width(), h = r.height();
    const QColor blues[3] = {QColor(0x4FB3F0), QColor(0x2F8FEF), QColor(0x1F6FD0)};
    for (int band = 0; band < 3; ++band) {
        const qreal y0 = h * (level + band * 0.12);
        QPainterPath s;
        s.moveTo(0, y0);
        // Eight waves side by side, each w / 8 wide. A wave ends at x + w / 8, which is the x of
        // the next, so the line has no breaks and finishes at w, where the edge turns down.
        for (int k = 0; k < 8; ++k) {
            const qreal x = w * k / 8.0;
            // A quadratic curve reaches half way to its control point, so the offset of 9 makes a
            // crest 4.5 pixels high, and the next line a trough just as deep.
            s.quadTo(x + w / 32, y0 - 9, x + w / 16, y0);
            s.quadTo(x + w * 3 / 32, y0 + 9, x + w / 8, y0);
        }
        s.lineTo(w, h);
        s.lineTo(0, h);
        s.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(blues[band]);
        p.drawPath(s);
    }
}

void rainbow(QPainter& p, QPointF c, qreal r) {
    const QColor bands[6] = {QColor(0xF0443E), QColor(0xFF9421), QColor(0xF0D015),
                             QColor(0x2FB860), QColor(0x2F8FEF), QColor(0x8565E8)};
    // The red band is outermost. The pen is 11 wide and the radius shrinks by 11 each time, so the
    // bands meet without gaps; change both together. The sixth has a radius of r - 55, so r must
    // be well above that.
    for (int i = 0; i < 6; ++i) {
        p.setPen(QPen(bands[i], 11, Qt::SolidLine, Qt::FlatCap));
        p.setBrush(Qt::NoBrush);
        const qreal rr = r - i * 11;
        // Qt counts arc angles in sixteenths of a degree, counter-clockwise from the right, so 180
        // * 16 is the upper half of the circle.
        p.drawArc(QRectF(c.x() - rr, c.y() - rr, 2 * rr, 2 * rr), 0, 180 * 16);
    }
}

// Uses the same method as stars, with a seed for repeatable places, but takes colours from the
// accents. The factor 10 picks an index from 0 to 9.
void confetti(QPainter& p, const QRectF& r, quint32 seed) {
    quint32 s = seed;
    auto next = [&s] {
        s = s * 1103515245u + 12345u;
        return (s >> 8) / double(1 << 24);
    };
    for (int i = 0; i < 60; ++i) {
        p.setPen(Qt::NoPen);
        p.setBrush(art::accent(int(next() * 10)).lighter(130));
        const QPointF c(r.left() + next() * r.width(), r.top() + next() * r.height());
        // The two radii are drawn separately, each from 4 up to 9, so most spots come out as
        // ovals.
        p.drawEllipse(c, 4 + next() * 5, 4 + next() * 5);
    }
}

// Paints the background for one puzzle picture, from back to front, so the order of calls within a
// case decides what hides what. A theme added to the enum needs a case here; without it the canvas
// keeps its white. The set number only serves as a seed for the scattered dots.
void paintTheme(QPainter& p, Theme t, int set) {
    const QRectF r(QPointF(0, 0), QSizeF(kPuzzleSize));
    switch (t) {
    case Theme::Meadow:
        paintSky(p, r, QColor(0x7CC8FF), QColor(0xD8F0FF));
        sun(p, QPointF(r.width() * 0.85, r.height() * 0.14), 26);
        hills(p, r, QColor(0x8BD45A), QColor(0x4FB848), 0.62);
        break;
    case Theme::Sea:
        paintSky(p, r, QColor(0x9ADCFF), QColor(0xE6F7FF));
        sun(p, QPointF(r.width() * 0.15, r.height() * 0.15), 24);
        waves(p, r, 0.45);
        break;
    case Theme::Night:
        paintSky(p, r, QColor(0x1B2456), QColor(0x4A3F8C));
        stars(p, r, 70, quint32(set) * 7919u);
        hills(p, r, QColor(0x2E4A6B), QColor(0x22385A), 0.7);
        break;
    case Theme::Snow:
        paintSky(p, r, QColor(0xA8D8FF), QColor(0xEAF6FF));
        hills(p, r, QColor(0xF4FAFF), QColor(0xFFFFFF), 0.62);
        // Here the dots serve as snowflakes. They come after the hills so that they also fall in
        // front of the slopes, and stay in the upper 60 percent.
        stars(p, QRectF(0, 0, r.width(), r.height() * 0.6), 40, quint32(set) * 104729u);
        break;
    case Theme::Space:
        paintSky(p, r, QColor(0x14103A), QColor(0x3B1E6E));
        stars(p, r, 110, quint32(set) * 15485863u);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xF2507E).lighter(110));
        // The centre lies about 55 pixels from the left edge and 51 from the foot, less than the
        // radius of 70, so both edges cut the planet off.
        p.drawEllipse(QPointF(r.width() * 0.12, r.height() * 0.88), 70, 70);
        break;
    case Theme::Sunset:
        paintSky(p, r, QColor(0xFF8A5B), QColor(0xFFE08A));
        // Drawn before the hills, which then hide its lower edge and make it look half set.
        sun(p, QPointF(r.width() * 0.5, r.height() * 0.58), 40);
        hills(p, r, QColor(0xE0A040), QColor(0xC98230), 0.66);
        break;
    case Theme::Jungle:
        paintSky(p, r, QColor(0xB8F0C8), QColor(0xE8FFE0));
        hills(p, r, QColor(0x3FA34D), QColor(0x2F8A3E), 0.58);
        break;
    case Theme::Sweet:
        paintSky(p, r, QColor(0xFFD6E8), QColor(0xFFF4D6));
        // Goes before the floor below, which covers the spots in the lowest fifth.
        confetti(p, r, quint32(set) * 2654435761u);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xF7A8C8));
        p.drawRect(QRectF(0, r.height() * 0.8, r.width(), r.height() * 0.2));
        break;
    case Theme::Rainbow:
        paintSky(p, r, QColor(0x6EC6FF), QColor(0xE2F4FF));
        // The feet of the arch at 78 percent of the height disappear behind the hills painted
        // next.
        rainbow(p, QPointF(r.width() / 2, r.height() * 0.78), r.width() * 0.46);
        hills(p, r, QColor(0x9ADF6A), QColor(0x63C456), 0.74);
        break;
    }
}

QImage puzzlePicture(int set) {
    // Sets count from 1 and the table from 0. The index is not checked, so set must be 1 to 35.
    const Scene& sc = kScenes[set - 1];
    QImage img = canvas(kPuzzleSize, Qt::white);
    QPainter p(&img);
    antialias(p);
    paintTheme(p, sc.theme, set);
    // Four small friends in the corners' parts, the big one in the middle:
    // every part shows something of its own, so the pieces can be told apart.
    const QPointF spots[4] = {{70, 78}, {388, 84}, {78, 352}, {380, 350}};
    // The set number shifts which size goes to which corner, so the layouts differ from set to
    // set. Set 1 gives 86, 92, 100, 96 and set 4 gives 96, 86, 92, 100. The spots are centres,
    // hence the half size taken off when drawing.
    const int sizes[4] = {96, 86, 92, 100};
    for (int i = 0; i < 4; ++i) {
        const int s = sizes[(i + set) % 4];
        p.drawPixmap(QPointF(spots[i].x() - s / 2.0, spots[i].y() - s / 2.0), art::emoji(sc.extras[i], s));
    }
    const int big = 190;
    p.drawPixmap(QPointF((img.width() - big) / 2.0, (img.height() - big) / 2.0 + 6), art::emoji(sc.main, big));
    // A bright frame so the outer edge of the finished picture reads as its edge.
    p.setPen(QPen(art::accent(set), 6));
    p.setBrush(Qt::NoBrush);
    // The pen is 6 wide and lies half on each side of its line. An inset of 3 puts the frame
    // exactly on the outermost 6 pixels, with nothing cut off.
    p.drawRect(QRectF(img.rect()).adjusted(3, 3, -3, -3));
    return img;
}

// Draws a set on its first request and keeps it, so that its twelve parts share one drawing.
// Entries stay for the life of the program. The reference points into the hash, and a later insert
// can move its contents, so use it before asking for another set. There is no lock, so calls must
// not overlap on several threads.
const QImage& puzzleCached(int set) {
    static QHash<int, QImage> cache;
    auto it = cache.find(set);
    if (it == cache.end()) it = cache.insert(set, puzzlePicture(set));
    return *it;
}

// Part j (1 to 12) in slot order: left to right, then top to bottom.
QImage puzzlePart(int set, int part) {
    // Part 7 gives column 6 % 4 = 2 and row 6 / 4 = 1, so the cut starts at (228, 143). Part 12
    // starts at (342, 286) and ends exactly at the picture's lower right corner.
    const int c = (part - 1) % 4, r = (part - 1) / 4;
    return puzzleCached(set).copy(c * kPartW, r * kPartH, kPartW, kPartH);
}

// ---------------------------------------------------------------- screen pictures

QImage blackboard() {
    QImage img = canvas(QSize(px(5115), px(3480)));
    QPainter p(&img);
    antialias(p);
    const QRectF all(img.rect());
    QLinearGradient wood(all.topLeft(), all.bottomRight());
    wood.setColorAt(0, QColor(0xC98A4B));
    wood.setColorAt(1, QColor(0x9A6232));
    p.setPen(QPen(QColor(0x6E4420), 2));
    p.setBrush(wood);
    p.drawRoundedRect(all.adjusted(1, 1, -1, -1), 12, 12);
    // The slate leaves 11 pixels of wood on three sides but 20 at the foot, which makes room for
    // the tray.
    const QRectF board = all.adjusted(11, 11, -11, -20);
    QRadialGradient slate(board.center(), board.width() * 0.7);
    slate.setColorAt(0, QColor(0x2F6B55));
    slate.setColorAt(1, QColor(0x1F4A3B));
    p.setPen(QPen(QColor(0x183A2E), 2));
    p.setBrush(slate);
    p.drawRoundedRect(board, 6, 6);
    // Faint chalk smudges.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 14));
    p.drawEllipse(QPointF(board.left() + 60, board.top() + 40), 50, 18);
    p.drawEllipse(QPointF(board.right() - 70, board.bottom() - 36), 60, 16);
    // The chalk tray with two pieces of chalk.
    const QRectF tray(all.left() + 30, all.bottom() - 17, all.width() - 60, 9);
    p.setBrush(QColor(0x7A4A24));
    p.drawRoundedRect(tray, 3, 3);
    p.setBrush(QColor(0xFFFFFF));
    // The chalk starts 5 pixels above the tray and is 7 high, so it overlaps the tray by 2 and
    // seems to rest in it.
    p.drawRoundedRect(QRectF(tray.left() + 40, tray.top() - 5, 26, 7), 3, 3);
    p.setBrush(QColor(0xFFE066));
    p.drawRoundedRect(QRectF(tray.left() + 80, tray.top() - 5, 22, 7), 3, 3);
    return img;
}

// The dark navy bar under the tiles and under the word buttons.
QRectF darkBar(QPainter& p, const QImage& img, qreal radius) {
    // Converted to QRectF before the inset because the right and bottom of a QRect lie one pixel
    // short of its true edge. With the inset of 1, the outline 2 wide just fits inside the image.
    const QRectF r = QRectF(img.rect()).adjusted(1, 1, -1, -1);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(0x34407E));
    g.setColorAt(1, QColor(0x232C5E));
    p.setPen(QPen(QColor(0x1A2148), 2));
    p.setBrush(g);
    p.drawRoundedRect(r, radius, radius);
    return r;
}

QImage tileShelf() {
    QImage img = canvas(QSize(px(14175), px(1380)));
    QPainter p(&img);
    antialias(p);
    const QRectF r = darkBar(p, img, 18);
    p.setPen(QPen(QColor(255, 255, 255, 60), 1.5));
    // The line stops 18 short at both ends, the corner radius given to darkBar, so it stays on the
    // straight part of the top edge.
    p.drawLine(QPointF(r.left() + 18, r.top() + 3), QPointF(r.right() - 18, r.top() + 3));
    return img;
}

// Relative luminance of a colour (sRGB), 0 for black to 1 for white.
double luminance(const QColor& c) {
    // Undoes the sRGB gamma of one channel, since light adds up only in linear values. The weights
    // below sum to 1, which keeps white at 1. Alpha plays no part.
    auto lin = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * lin(c.redF()) + 0.7152 * lin(c.greenF()) + 0.0722 * lin(c.blueF());
}

// The colour's hue at the luminance where white and black text contrast with
// it alike (about 4.6 : 1 each).
QColor midToneOf(const QColor& c) {
    // By the usual contrast formula white on it gives 1.05 / 0.23, about 4.57, and black gives
    // 0.23 / 0.05 = 4.6.
    constexpr double target = 0.18;
    float h, s, l, a;
    c.getHslF(&h, &s, &l, &a);
    double lo = 0, hi = 1;
    // Halves the range of lightness 30 times. With hue and saturation fixed, luminance rises with
    // lightness, so lo stays on the dark side of the target and hi on the other; the conditional
    // picks which of the two receives mid. The range left is about a billionth wide.
    for (int i = 0; i < 30; ++i) {
        const double mid = (lo + hi) / 2;
        (luminance(QColor::fromHslF(h, s, float(mid))) < target ? lo : hi) = mid;
    }
    return QColor::fromHslF(h, s, float((lo + hi) / 2));
}

QImage tileSquare(int k) {
    QImage img = canvas(QSize(px(1020), px(915)));
    QPainter p(&img);
    antialias(p);
    // The numerals are white, the chosen one black: every square is brought
    // to the one middle brightness at which both read well.
    const QColor c = midToneOf(art::accent(k - 1));
    // An inset of 1.5 for a pen 2 wide keeps the outline half a pixel clear of the image's edge.
    const QRectF r = QRectF(img.rect()).adjusted(1.5, 1.5, -1.5, -1.5);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, c.lighter(118));
    g.setColorAt(1, c.darker(110));
    p.setPen(QPen(c.darker(140), 2));
    p.setBrush(g);
    p.drawRoundedRect(r, 10, 10);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 50));
    p.drawRoundedRect(QRectF(r.left() + 5, r.top() + 4, r.width() - 10, r.height() * 0.32), 7, 7);
    return img;
}

// The tile screen's print panel: the heading and one button for each sheet.
QImage tilePrintPanel() {
    QImage img = canvas(QSize(px(kTilePanelWidth), px(kTilePanelHeight)));
    QPainter p(&img);
    antialias(p);
    const QRectF r = QRectF(img.rect()).adjusted(1, 1, -1, -1);
    p.setPen(QPen(art::accent(0).darker(130), 2));
    p.setBrush(art::paper());
    p.drawRoundedRect(r, 14, 14);
    const QRectF head(r.left() + 8, r.top() + 8, r.width() - 16, 34);
    pill(p, head, art::accent(0).darker(115));
    p.setFont(art::titleFont(16));
    p.setPen(Qt::white);
    p.drawText(head, Qt::AlignCenter, "PRINT NUMBER EXERCISES");

    QFont f = art::titleFont(12);
    // The buttons follow the table, so a new entry gets one without a change here, but its top
    // must leave it clear of its neighbours and the panel must be high enough.
    for (int e = 0; e < int(std::size(kTilePrintEntries)); ++e) {
        const TilePrintEntry& entry = kTilePrintEntries[e];
        const QRectF b(px(kTileEntryLeft), entry.top / 15.0 + 1, px(kTileEntryWidth), px(kTileEntryHeight) - 3);
        // Dividing by 2 first makes the colours change after every second entry: 0 and 1 are
        // cream, 2 and 3 pale blue, then cream again.
        pill(p, b, QColor(e / 2 % 2 ? 0xEAF4FF : 0xFFF4E0));
        const QString first = entry.caption;
        const QString last = entry.tricky ? "TRICKY" : "REGULAR";
        const QFontMetricsF fm(f);
        // The two words have different colours and need two calls, so their widths are added and
        // the pair is centred as one. If they measured 90 and 60, the first would start 75 left of
        // the middle and the second 90 further on.
        const qreal w = fm.horizontalAdvance(first) + fm.horizontalAdvance(last);
        qreal x = b.center().x() - w / 2;
        p.setFont(f);
        p.setPen(art::ink());
        p.drawText(QRectF(x, b.top(), w, b.height()), Qt::AlignVCenter | Qt::AlignLeft, first);
        x += fm.horizontalAdvance(first);
        p.setPen(entry.tricky ? QColor(0xD8322C) : QColor(0x1E8E3E));
        p.drawText(QRectF(x, b.top(), w, b.height()), Qt::AlignVCenter | Qt::AlignLeft, last);
    }
    const QRectF close(px(kTileCloseLeft), px(kTileCloseTop) + 1, px(kTileCloseWidth), px(kTileEntryHeight) - 3);
    pill(p, close, QColor(0xF0443E));
    p.setPen(Qt::white);
    // Uses the font the loop left in the painter, the same as on the entries.
    p.drawText(close, Qt::AlignCenter, "CLOSE");
    return img;
}

// The print panel of NEW, SAME, EXERCISE, SOLUTION and CLOSE.
QImage printPanel() {
    QImage img = canvas(QSize(px(kPanelWidth), px(kPanelHeight)));
    QPainter p(&img);
    antialias(p);
    const QRectF r = QRectF(img.rect()).adjusted(1, 1, -1, -1);
    p.setPen(QPen(art::accent(4).darker(125), 2));
    p.setBrush(art::paper());
    p.drawRoundedRect(r, 12, 12);
    const QRectF head(r.left() + 6, r.top() + 5, r.width() - 12, px(kPanelHeading) - 6);
    pill(p, head, art::accent(4).darker(110));
    p.setFont(art::titleFont(15));
    p.setPen(Qt::white);
    p.drawText(head, Qt::AlignCenter, "PRINT");
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xEEE9FF));
    p.drawRoundedRect(QRectF(px(kOptNewLeft) - 6, px(kOptTop) - 3, px(kOptSameLeft + kOptWidth - kOptNewLeft) + 4,
                             px(kOptHeight) + 6),
                      8, 8);
    // The two arrays go together by index. The buttons are drawn without captions here; the only
    // text in this picture is the heading.
    const int tops[3] = {kExerciseTop, kSolutionTop, kCloseTop};
    const QColor fills[3] = {QColor(0x23A455), QColor(0xE07A12), QColor(0xE0405E)};
    for (int i = 0; i < 3; ++i)
        pill(p, QRectF(px(kButtonLeft), px(tops[i]), px(kButtonWidth), px(kButtonHeight)), fills[i]);
    return img;
}

QImage cloud() {
    QImage img = canvas(QSize(px(2055), px(1095)));
    QPainter p(&img);
    antialias(p);
    const qreal w = img.width(), h = img.height();
    const QRectF puffs[4] = {{w * 0.04, h * 0.38, w * 0.36, h * 0.52},
                             {w * 0.2, h * 0.1, w * 0.36, h * 0.66},
                             {w * 0.45, h * 0.06, w * 0.34, h * 0.6},
                             {w * 0.6, h * 0.34, w * 0.36, h * 0.54}};
    QPainterPath c;
    c.addRoundedRect(QRectF(w * 0.14, h * 0.46, w * 0.72, h * 0.44), h * 0.2, h * 0.2);
    // Uniting the shapes matters for both uses of the path: the outline would otherwise run
    // through the inside of the cloud, and overlapping parts of a single path would cancel out
    // under Qt's default odd-even fill.
    for (const QRectF& r : puffs) {
        QPainterPath puff;
        puff.addEllipse(r);
        c = c.united(puff); // one outline round the whole cloud
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 160, 210, 70));
    // The shadow is painted first, shifted 2 right and 4 down. The puffs stop at 90 percent of the
    // 73 pixels in height, about 66, so the shifted shadow still fits.
    p.drawPath(c.translated(2, 4));
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, QColor(0xFFFFFF));
    g.setColorAt(1, QColor(0xE4EEFA));
    p.setPen(QPen(QColor(0xB5C8E2), 1.5));
    p.setBrush(g);
    p.drawPath(c);
    return img;
}

// The middle of the cloud game: sky above the grass, the top line the clouds must not pass.
QImage cloudSky() {
    QImage img = canvas(QSize(px(14160), px(6040)));
    QPainter p(&img);
    antialias(p);
    const QRectF r = QRectF(img.rect()).adjusted(1, 1, -1, -1);
    QPainterPath frame;
    frame.addRoundedRect(r, 16, 16);
    p.setClipPath(frame);
    paintSky(p, r, QColor(0x6EC1FF), QColor(0xD9F1FF));
    hills(p, r, QColor(0x9ADF6A), QColor(0x63C456), 0.86);
    // The clip kept sky and grass inside the rounded corners. It has to go before the frame is
    // drawn, or it would cut away the outer half of the outline.
    p.setClipping(false);
    p.setPen(QPen(QColor(0x3A7BC8), 2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(frame);
    // The top line at 3650 twips on the screen, 150 twips into the picture.
    const qreal y = 150 / 15.0;
    p.setPen(QPen(QColor(0xF0443E), 3, Qt::DashLine, Qt::RoundCap));
    p.drawLine(QPointF(r.left() + 10, y), QPointF(r.right() - 10, y));
    return img;
}

// The bottom bar of the cloud game with a dark button under each word.
QImage wordBar() {
    QImage img = canvas(QSize(px(14160), px(900)));
    QPainter p(&img);
    antialias(p);
    darkBar(p, img, 16);
    // Positions and widths in twips, paired by index. The loop takes off 240 across and 9570 down
    // to count from the bar's own corner: the first button starts at (480 - 240) / 15 = 16 pixels,
    // and the last ends at 856 + 81 = 937 of 944.
    const int lefts[10] = {480, 1800, 3120, 4560, 5880, 7320, 8640, 10320, 11640, 13080};
    const int widths[10] = {1215, 1215, 1335, 1215, 1335, 1215, 1455, 1215, 1335, 1215};
    for (int k = 0; k < 10; ++k) {
        QColor c = art::accent(k).darker(k == 1 || k == 6 ? 135 : 118);
        pill(p, QRectF((lefts[k] - 240) / 15.0, (9690 - 9570) / 15.0, widths[k] / 15.0, 615 / 15.0), c);
    }
    return img;
}

QImage glyphPicture(QSize size, art::Glyph g) {
    QImage img = canvas(size);
    QPainter p(&img);
    // Leaves a border of one pixel round the area handed to the glyph.
    art::paintGlyph(p, g, img.rect().adjusted(1, 1, -1, -1));
    return img;
}

QImage pointer(bool right) {
    QImage img = canvas(QSize(58, 128));
    QPainter p(&img);
    antialias(p);
    QPainterPath t;
    if (right) {
        t.moveTo(10, 44);
        t.lineTo(50, 64);
        t.lineTo(10, 84);
    } else {
        // The mirror image of the other triangle: each x becomes 58 - x, so 10 turns into 48 and
        // 50 into 8. Change both branches together, or the pair will no longer match.
        t.moveTo(48, 44);
        t.lineTo(8, 64);
        t.lineTo(48, 84);
    }
    t.closeSubpath();
    p.setPen(QPen(QColor(0x404040), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(0x808080));
    p.drawPath(t);
    return img;
}

QImage dottedLine() {
    QImage img = canvas(QSize(1006, 4));
    QPainter p(&img);
    antialias(p);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x808080));
    // The dots have a radius of 2 and fill the height of 4. They start at x = 3 and the last of
    // the 84 lies at 999, so none is cut by the right edge.
    for (qreal x = 3; x < img.width(); x += 12) p.drawEllipse(QPointF(x, 2), 2, 2);
    return img;
}

const Manifest numbers("numbers", [] {
    // Each entry passes a function instead of a finished picture. The lambdas capture their
    // numbers by value because the loop variable may be gone by the time they are called.
    for (int n = 1; n <= 100; ++n) addPicture(QString("/dotnum/%1.jpg").arg(n), [n] { return dottedNumeral(n); });
    // Makes 35 * 12 = 420 entries; set 7, part 3 becomes "/puzzle/p7/3.jpg". The limits must agree
    // with the length of kScenes and the four by three grid, as neither puzzlePicture nor
    // puzzlePart checks its numbers.
    for (int set = 1; set <= 35; ++set)
        for (int part = 1; part <= 12; ++part)
            addPicture(QString("/puzzle/p%1/%2.jpg").arg(set).arg(part), [set, part] { return puzzlePart(set, part); });
    addPicture("/numbers/blackboard.png", blackboard);
    addPicture("/numbers/tileshelf.png", tileShelf);
    // Squares count from 1 to 10, and tileSquare takes off 1 to reach the accent colours.
    for (int k = 1; k <= 10; ++k) addPicture(QString("/numbers/square%1.png").arg(k), [k] { return tileSquare(k); });
    addPicture("/numbers/tileprint.png", tilePrintPanel);
    addPicture("/numbers/printpanel.png", printPanel);
    addPicture("/numbers/cloud.png", cloud);
    addPicture("/numbers/cloudsky.png", cloudSky);
    addPicture("/numbers/wordbar.png", wordBar);
    addPicture("/numbers/play.png", [] { return glyphPicture(QSize(px(525), px(525)), art::Glyph::Play); });
    addPicture("/numbers/speaker.png", [] { return glyphPicture(QSize(px(450), px(420)), art::Glyph::Speaker); });
    addPicture("/numbers/pointright.png", [] { return pointer(true); });
    addPicture("/numbers/pointleft.png", [] { return pointer(false); });
    addPicture("/numbers/dottedline.png", dottedLine);
});

} // namespace

} // namespace sb::media
