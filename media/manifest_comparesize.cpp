// Pictures of the two-option picture questions: the 40 thing pairs of
// "COMPARE BY SIZE" (each pair drawn to one scale, so the picture answers
// which thing is bigger, taller or longer), the 51 things of "ESTIMATE
// MEASUREMENT", and the option backgrounds for a right choice, a wrong
// choice and the tip. Things come from the colour emoji font where it has
// them, recoloured or stretched where the pair needs it, and are drawn by
// our code where it has none; every picture carries its thing's name.
#include "media/drawing.h"
#include "media/registry.h"
#include "platform/artwork.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <functional>

namespace sb::media {

namespace {

using Painter = std::function<void(QPainter&, const QRectF&)>;

const QColor kInk(0x2B, 0x3A, 0x55);

// The hints stay with the painter. The thing painters further down never call this, because they
// work on the painter that framed() has already prepared.
void antialias(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
}

// ---------------------------------------------------------------- emoji

// The emoji at the font's full detail, trimmed to its drawn pixels, so its
// own proportions are kept.
QImage trimmedEmoji(const QString& e) {
    const QImage sq = art::emoji(e, 320).toImage();
    // The bounds start inside out, so the first visible pixel sets all four. If no pixel has an
    // alpha above 8, right stays at -1, and the test at the end returns the whole square instead
    // of an empty cut.
    int left = sq.width(), top = sq.height(), right = -1, bottom = -1;
    for (int y = 0; y < sq.height(); ++y)
        for (int x = 0; x < sq.width(); ++x)
            if (qAlpha(sq.pixel(x, y)) > 8) {
                left = qMin(left, x);
                right = qMax(right, x);
                top = qMin(top, y);
                bottom = qMax(bottom, y);
            }
    // A QRect made from two points includes both of them, so the last visible column and row are
    // kept without adding one.
    return right < left ? sq : sq.copy(QRect(QPoint(left, top), QPoint(right, bottom)));
}

// Hues from..to (degrees) turned to `hue`; saturation and value scaled.
QImage recoloured(QImage img, int from, int to, int hue, qreal sat = 1, qreal val = 1) {
    // This format holds one QRgb per pixel with the colour not multiplied by alpha. The loop
    // relies on both: it reads a line as QRgb values and takes the hue straight from them.
    img = img.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < img.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            QColor c = QColor::fromRgba(line[x]);
            if (c.alpha() == 0) continue;
            // Greys have no hue and give -1. They are skipped together with pale colours under
            // 0.18 saturation, so white parts, grey parts and highlights keep their look.
            int h = c.hsvHue();
            if (h < 0 || c.hsvSaturationF() < 0.18) continue;
            // A range with from above to wraps through 0. With 330 to 20, hue 350 passes the first
            // test and hue 10 the second, while hue 100 passes neither.
            const bool inside = from <= to ? (h >= from && h <= to) : (h >= from || h <= to);
            if (!inside) continue;
            // The hue is replaced outright, but saturation and value are scaled, so the emoji's
            // shading survives. Both are capped at 1, the most setHsvF() takes, and alpha is kept
            // so that the soft edges stay soft.
            c.setHsvF(hue / 360.0, qMin(1.0, c.hsvSaturationF() * sat), qMin(1.0, c.valueF() * val), c.alphaF());
            line[x] = c.rgba();
        }
    }
    return img;
}

// An image into a box: kept in proportion and standing on the box's bottom
// edge, or stretched to the box.
void place(QPainter& p, const QImage& img, const QRectF& box, bool stretch = false) {
    if (stretch) {
        p.drawImage(box, img);
        return;
    }
    // A 320 by 160 picture in a 100 by 100 box becomes 100 by 50 and fills the lower half. The
    // space left over goes above the thing, so things in boxes with the same bottom stand on one
    // line.
    const QSizeF s = QSizeF(img.size()).scaled(box.size(), Qt::KeepAspectRatio);
    p.drawImage(QRectF(box.center().x() - s.width() / 2, box.bottom() - s.height(), s.width(), s.height()), img);
}

// Returns a function that trims and places the emoji when it is run, not when the tables are
// built. It holds the bare pointer, so the text must outlive it, as a string literal does.
Painter emo(const char* e, bool stretch = false) {
    return [e, stretch](QPainter& p, const QRectF& r) { place(p, trimmedEmoji(QString::fromUtf8(e)), r, stretch); };
}
// Works like emo(), with the recolouring between trimming and placing. Hues are in degrees, and
// sat and val are factors where 1 changes nothing.
Painter tinted(const char* e, int from, int to, int hue, qreal sat = 1, qreal val = 1, bool stretch = false) {
    return [=](QPainter& p, const QRectF& r) {
        place(p, recoloured(trimmedEmoji(QString::fromUtf8(e)), from, to, hue, sat, val), r, stretch);
    };
}

// ---------------------------------------------------------------- drawn things

void outlined(QPainter& p, QColor fill, qreal pen = 1.6) {
    // Sets the pen and brush and draws nothing. They stay on the painter, so shapes that follow
    // use them too until something else is set.
    p.setPen(QPen(fill.darker(160), pen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
}

void label(QPainter& p, const QRectF& r, const QString& text, QColor colour, qreal px) {
    // The size is cut to a whole number and never falls below 7, so the text on a small thing may
    // be larger than its band asks for.
    QFont f = art::titleFont(int(qMax(7.0, px)));
    p.setFont(f);
    p.setPen(colour);
    p.drawText(r, Qt::AlignCenter, text);
}

void tennisBall(QPainter& p, const QRectF& r) {
    // The ball is as wide as the box's shorter side and stands on its bottom edge, so a box that
    // is not square still gives a round ball.
    const qreal s = qMin(r.width(), r.height());
    const QRectF b(r.center().x() - s / 2, r.bottom() - s, s, s);
    QRadialGradient g(b.center() - QPointF(s * 0.2, s * 0.2), s * 0.7);
    g.setColorAt(0, QColor(0xE8, 0xF5, 0x6A));
    g.setColorAt(1, QColor(0xB5, 0xCC, 0x20));
    p.setPen(QPen(QColor(0x8A, 0x9A, 0x10), 1.2));
    p.setBrush(g);
    p.drawEllipse(b);
    p.setPen(QPen(Qt::white, qMax(1.5, s * 0.06), Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // The seams are parts of two circles that lie mostly outside the ball. Qt counts arc angles in
    // sixteenths of a degree, counterclockwise from the right, so this one runs from -55 to 55
    // degrees and shows the right side of the left circle. The next runs from 125 to 235 and
    // mirrors it.
    p.drawArc(QRectF(b.left() - s * 0.55, b.top() + s * 0.05, s * 0.9, s * 0.9), -55 * 16, 110 * 16);
    p.drawArc(QRectF(b.right() - s * 0.35, b.top() + s * 0.05, s * 0.9, s * 0.9), 125 * 16, 110 * 16);
}

// Makes a painter for a bottle of one colour, with a label when text is given. The pointer is kept
// and later read, so it must not be null and must outlive the painter; the default is an empty
// literal.
Painter bottle(QColor colour, const char* text = "") {
    return [colour, text](QPainter& p, const QRectF& r) {
        const qreal w = r.width(), h = r.height();
        QPainterPath b;
        // The neck is 34% of the width and centred, and the path runs down the left side and up
        // the right with matching fractions. Change both sides together, or the bottle becomes
        // lopsided.
        const qreal neck = w * 0.34, x0 = r.center().x();
        b.moveTo(x0 - neck / 2, r.top() + h * 0.08);
        b.lineTo(x0 - neck / 2, r.top() + h * 0.24);
        b.cubicTo(r.left(), r.top() + h * 0.3, r.left(), r.top() + h * 0.36, r.left(), r.top() + h * 0.42);
        b.lineTo(r.left(), r.bottom() - h * 0.04);
        b.quadTo(r.left(), r.bottom(), r.left() + w * 0.1, r.bottom());
        b.lineTo(r.right() - w * 0.1, r.bottom());
        b.quadTo(r.right(), r.bottom(), r.right(), r.bottom() - h * 0.04);
        b.lineTo(r.right(), r.top() + h * 0.42);
        b.cubicTo(r.right(), r.top() + h * 0.36, r.right(), r.top() + h * 0.3, x0 + neck / 2, r.top() + h * 0.24);
        b.lineTo(x0 + neck / 2, r.top() + h * 0.08);
        b.closeSubpath();
        QLinearGradient g(r.topLeft(), r.topRight());
        g.setColorAt(0, colour.lighter(125));
        g.setColorAt(0.35, colour);
        g.setColorAt(1, colour.darker(125));
        p.setPen(QPen(colour.darker(170), 1.6));
        p.setBrush(g);
        p.drawPath(b);
        // The cap covers the top tenth of the height, while the neck begins at 8%. Being drawn
        // after the glass, it hides the neck's upper edge.
        outlined(p, colour.darker(150));
        p.drawRoundedRect(QRectF(x0 - neck * 0.62, r.top(), neck * 1.24, h * 0.1), 2, 2);
        // An empty text leaves out the white band as well as the words.
        if (*text) {
            const QRectF band(r.left() + 1, r.top() + h * 0.55, w - 2, h * 0.22);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 255, 255, 225));
            p.drawRect(band);
            // The text is 70% of the band's height, and the band is 22% of the bottle's, so the
            // words shrink with the bottle until label() stops at its smallest size.
            label(p, band, QString::fromUtf8(text), colour.darker(190), band.height() * 0.7);
        }
    };
}

void waterJug(QPainter& p, const QRectF& r) {
    const qreal w = r.width(), h = r.height();
    // The body takes the width from 5% to 77%. What is left at the right is for the handle, and
    // the spout reaches out to the left edge.
    const QRectF body(r.left() + w * 0.05, r.top() + h * 0.08, w * 0.72, h * 0.92);
    QPainterPath j;
    j.moveTo(body.left() + body.width() * 0.12, body.top());
    j.lineTo(body.right() - body.width() * 0.05, body.top());
    j.lineTo(body.right(), body.bottom());
    j.lineTo(body.left(), body.bottom());
    j.closeSubpath();
    // The water inside, then the glass over it.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x6F, 0xB8, 0xF0));
    p.drawRect(QRectF(body.left() + 3, body.top() + body.height() * 0.3, body.width() - 6, body.height() * 0.68));
    p.setPen(QPen(QColor(0x3A, 0x70, 0xA8), 2.2));
    p.setBrush(QColor(200, 230, 255, 90));
    p.drawPath(j);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x3A, 0x70, 0xA8), qMax(3.0, w * 0.06), Qt::SolidLine, Qt::RoundCap));
    // The arc goes counterclockwise from -80 to 90 degrees, nearly the right half of its ellipse.
    // That rectangle begins inside the body, so the handle's ends meet the wall.
    p.drawArc(QRectF(body.right() - w * 0.16, body.top() + h * 0.12, w * 0.42, h * 0.5), -80 * 16, 170 * 16);
    // The spout.
    QPainterPath s;
    s.moveTo(body.left() + body.width() * 0.12, body.top());
    // The path stays open at the rim. Filling closes it, but the stroke does not, so no line is
    // drawn between the spout and the jug.
    s.lineTo(r.left(), r.top());
    s.lineTo(body.left() + body.width() * 0.3, body.top());
    p.setPen(QPen(QColor(0x3A, 0x70, 0xA8), 2.2));
    p.setBrush(QColor(200, 230, 255));
    p.drawPath(s);
}

void tablet(QPainter& p, const QRectF& r) {
    outlined(p, QColor(0x30, 0x34, 0x3C));
    p.drawRoundedRect(r, r.height() * 0.09, r.height() * 0.09);
    // The frame takes 7% of the width at the left and right. The round button further down sits
    // 3.5% from the right edge, in the middle of that strip.
    const QRectF screen = r.adjusted(r.width() * 0.07, r.height() * 0.08, -r.width() * 0.07, -r.height() * 0.08);
    QLinearGradient g(screen.topLeft(), screen.bottomRight());
    g.setColorAt(0, QColor(0x5D, 0xB6, 0xF4));
    g.setColorAt(1, QColor(0x2C, 0x5F, 0xC8));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRect(screen);
    p.setBrush(QColor(0x80, 0x80, 0x88));
    p.drawEllipse(QPointF(r.right() - r.width() * 0.035, r.center().y()), r.height() * 0.03, r.height() * 0.03);
}

void hotAirBalloon(QPainter& p, const QRectF& r) {
    const qreal w = r.width(), h = r.height();
    // The envelope takes the upper 72% of the height and the basket the lowest 14%; the ropes
    // cross the gap between them.
    const QRectF env(r.left(), r.top(), w, h * 0.72);
    QPainterPath e;
    e.moveTo(env.center().x(), env.bottom());
    e.cubicTo(env.left() - w * 0.05, env.top() + env.height() * 0.6, env.left(), env.top(), env.center().x(),
              env.top());
    e.cubicTo(env.right(), env.top(), env.right() + w * 0.05, env.top() + env.height() * 0.6, env.center().x(),
              env.bottom());
    // The clip that cuts the stripes to the envelope has to end before the ropes and the basket
    // are drawn, or they would vanish. The outline also comes after the restore, so its full width
    // shows.
    p.save();
    p.setClipPath(e);
    const QColor stripes[] = {QColor(0xE5, 0x3B, 0x3B), QColor(0xFF, 0xC9, 0x2E), QColor(0x3B, 0x8E, 0xE5)};
    // Seven stripes share 110% of the width, starting 5% left of the box because the curve's
    // control points lie that far out. One extra pixel makes neighbours overlap, so no gap shows.
    // The three colours repeat, which makes stripes 0, 3 and 6 red.
    for (int k = 0; k < 7; ++k)
        p.fillRect(QRectF(env.left() - w * 0.05 + k * w * 1.1 / 7, env.top(), w * 1.1 / 7 + 1, env.height()),
                   stripes[k % 3]);
    p.restore();
    p.setPen(QPen(QColor(0x70, 0x20, 0x20), 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawPath(e);
    const QRectF basket(r.center().x() - w * 0.13, r.bottom() - h * 0.14, w * 0.26, h * 0.14);
    p.setPen(QPen(QColor(0x6B, 0x4A, 0x2B), 1.4));
    p.drawLine(QPointF(env.center().x() - w * 0.08, env.bottom() - h * 0.02), basket.topLeft());
    p.drawLine(QPointF(env.center().x() + w * 0.08, env.bottom() - h * 0.02), basket.topRight());
    outlined(p, QColor(0xB0, 0x7A, 0x45));
    p.drawRect(basket);
}

// Draws a post in the middle of the box over its full height. The width is passed in and not taken
// from the box; the foot is 3.2 times as wide and 6 pixels high at any scale.
void pole(QPainter& p, const QRectF& r, qreal width) {
    QLinearGradient g(QPointF(r.center().x() - width, 0), QPointF(r.center().x() + width, 0));
    g.setColorAt(0, QColor(0x9A, 0xA3, 0xAD));
    g.setColorAt(1, QColor(0x5C, 0x64, 0x6E));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRect(QRectF(r.center().x() - width / 2, r.top(), width, r.height()));
    p.setBrush(QColor(0x4A, 0x50, 0x58));
    p.drawRoundedRect(QRectF(r.center().x() - width * 1.6, r.bottom() - 6, width * 3.2, 6), 2, 2);
}

void lightPole(QPainter& p, const QRectF& r) {
    // The post, arm and lamp are all measured from the height, so the width of the box does not
    // change them. At a height of 100 the post is 5 pixels wide and the lamp head ends 34 pixels
    // right of the centre.
    const qreal w = qMax(4.0, r.height() * 0.05);
    pole(p, QRectF(r.left(), r.top() + r.height() * 0.06, r.width(), r.height() * 0.94), w);
    const qreal x = r.center().x();
    p.setPen(QPen(QColor(0x5C, 0x64, 0x6E), w * 0.8, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(x, r.top() + r.height() * 0.07), QPointF(x + r.height() * 0.22, r.top() + r.height() * 0.07));
    p.setPen(Qt::NoPen);
    // The glow is painted before the lamp head, which covers its upper part, so the light seems to
    // come out from below.
    p.setBrush(QColor(255, 230, 120, 140));
    p.drawEllipse(QPointF(x + r.height() * 0.24, r.top() + r.height() * 0.13), r.height() * 0.08, r.height() * 0.05);
    outlined(p, QColor(0x48, 0x50, 0x58));
    p.drawRoundedRect(QRectF(x + r.height() * 0.14, r.top() + r.height() * 0.04, r.height() * 0.2, r.height() * 0.06),
                      3, 3);
}

void trafficSignal(QPainter& p, const QRectF& r) {
    // The post starts at 30% of the height, but the signal's box reaches down to 42%. The signal
    // stands on the bottom of its box and is painted second, so it hides the top of the post and
    // no gap shows.
    pole(p, QRectF(r.left(), r.top() + r.height() * 0.3, r.width(), r.height() * 0.7), qMax(5.0, r.height() * 0.05));
    place(p, trimmedEmoji(QString::fromUtf8("\xF0\x9F\x9A\xA6")),
          QRectF(r.center().x() - r.width() / 2, r.top(), r.width(), r.height() * 0.42));
}

void ostrich(QPainter& p, const QRectF& r) {
    const qreal w = r.width(), h = r.height();
    const QColor leg(0xE0, 0xA8, 0x90);
    p.setPen(QPen(leg.darker(130), qMax(2.0, w * 0.05), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The legs start at 58% of the height, inside the body, which spans 36% to 63%. They are drawn
    // first so that the body covers their upper ends.
    const qreal hip = r.top() + h * 0.58;
    p.drawPolyline(QPolygonF({QPointF(r.left() + w * 0.45, hip), QPointF(r.left() + w * 0.4, r.top() + h * 0.8),
                              QPointF(r.left() + w * 0.45, r.bottom())}));
    p.drawPolyline(QPolygonF({QPointF(r.left() + w * 0.58, hip), QPointF(r.left() + w * 0.62, r.top() + h * 0.8),
                              QPointF(r.left() + w * 0.58, r.bottom())}));
    // The body with its pale tail.
    outlined(p, QColor(0xEE, 0xEA, 0xE4));
    p.drawEllipse(QRectF(r.left() + w * 0.02, r.top() + h * 0.4, w * 0.3, h * 0.14));
    outlined(p, QColor(0x3A, 0x30, 0x2C));
    p.drawEllipse(QRectF(r.left() + w * 0.15, r.top() + h * 0.36, w * 0.62, h * 0.27));
    // The long neck and the small head.
    p.setPen(QPen(leg, qMax(3.0, w * 0.1), Qt::SolidLine, Qt::RoundCap));
    // The neck begins inside the body and ends inside the head, which is drawn next and covers its
    // round tip.
    p.drawLine(QPointF(r.left() + w * 0.7, r.top() + h * 0.42), QPointF(r.left() + w * 0.8, r.top() + h * 0.08));
    outlined(p, leg);
    p.drawEllipse(QRectF(r.left() + w * 0.72, r.top(), w * 0.18, h * 0.09));
    // Just the brush changes here, so the beak keeps the outline that outlined() set for the head.
    p.setBrush(QColor(0xF0, 0x9A, 0x30));
    p.drawPolygon(QPolygonF({QPointF(r.left() + w * 0.88, r.top() + h * 0.03),
                             QPointF(r.right(), r.top() + h * 0.055),
                             QPointF(r.left() + w * 0.88, r.top() + h * 0.075)}));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(r.left() + w * 0.82, r.top() + h * 0.04), w * 0.02, w * 0.02);
}

void fridge(QPainter& p, const QRectF& r) {
    QLinearGradient g(r.topLeft(), r.topRight());
    g.setColorAt(0, QColor(0xF6, 0xF8, 0xFA));
    g.setColorAt(1, QColor(0xC9, 0xD2, 0xDB));
    p.setPen(QPen(QColor(0x7A, 0x88, 0x96), 1.8));
    p.setBrush(g);
    p.drawRoundedRect(r, r.width() * 0.08, r.width() * 0.08);
    // The small upper door takes 34% of the height. The lower handle is placed from this line, so
    // it moves along if the split changes, while the upper one is measured from the top.
    const qreal split = r.top() + r.height() * 0.34;
    p.drawLine(QPointF(r.left(), split), QPointF(r.right(), split));
    p.setPen(QPen(QColor(0x60, 0x6C, 0x78), qMax(2.5, r.width() * 0.05), Qt::SolidLine, Qt::RoundCap));
    const qreal hx = r.left() + r.width() * 0.16;
    p.drawLine(QPointF(hx, r.top() + r.height() * 0.12), QPointF(hx, r.top() + r.height() * 0.26));
    p.drawLine(QPointF(hx, split + r.height() * 0.06), QPointF(hx, split + r.height() * 0.3));
}

void washer(QPainter& p, const QRectF& r) {
    p.setPen(QPen(QColor(0x7A, 0x88, 0x96), 1.8));
    p.setBrush(QColor(0xF4, 0xF6, 0xF8));
    p.drawRoundedRect(r, r.width() * 0.06, r.width() * 0.06);
    // The strip with the knob and the display is 18% of the height, and the door below is fitted
    // into what remains.
    const qreal panel = r.height() * 0.18;
    p.drawLine(QPointF(r.left(), r.top() + panel), QPointF(r.right(), r.top() + panel));
    p.setBrush(QColor(0x9A, 0xA6, 0xB2));
    p.drawEllipse(QPointF(r.right() - r.width() * 0.15, r.top() + panel / 2), panel * 0.28, panel * 0.28);
    p.setBrush(QColor(0x4A, 0x90, 0xD9));
    p.drawRoundedRect(QRectF(r.left() + r.width() * 0.1, r.top() + panel * 0.3, r.width() * 0.35, panel * 0.4), 2, 2);
    // The door is 72% of the smaller of the width and the height under the strip, so it stays
    // round and clear of both. At 70 by 75 the strip is 13.5 high, and the door is 61.5 * 0.72,
    // about 44 pixels across.
    const qreal d = qMin(r.width(), r.height() - panel) * 0.72;
    const QPointF c(r.center().x(), r.top() + panel + (r.height() - panel) / 2);
    p.setPen(QPen(QColor(0x6A, 0x76, 0x82), qMax(3.0, d * 0.08)));
    p.setBrush(QColor(0x9C, 0xC9, 0xEE));
    p.drawEllipse(c, d / 2, d / 2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 120));
    p.drawEllipse(c - QPointF(d * 0.12, d * 0.12), d * 0.15, d * 0.1);
}

void cupboard(QPainter& p, const QRectF& r) {
    const QColor wood(0xB0, 0x70, 0x3C);
    outlined(p, wood, 1.8);
    // The body stops at 95% of the height, which leaves the last 5% for the two feet.
    p.drawRect(QRectF(r.left(), r.top(), r.width(), r.height() * 0.95));
    p.setBrush(wood.darker(130));
    p.drawRect(QRectF(r.left() + r.width() * 0.06, r.bottom() - r.height() * 0.05, r.width() * 0.1, r.height() * 0.05));
    p.drawRect(QRectF(r.right() - r.width() * 0.16, r.bottom() - r.height() * 0.05, r.width() * 0.1, r.height() * 0.05));
    p.setPen(QPen(wood.darker(160), 1.6));
    p.setBrush(wood.lighter(112));
    // The doors lie 6 pixels inside the body and split its width in half. At 100 by 140 the body
    // is 133 high, so a door is 44 by 121. The knobs sit 6 pixels to either side of the seam.
    const QRectF doors = QRectF(r.left(), r.top(), r.width(), r.height() * 0.95).adjusted(6, 6, -6, -6);
    p.drawRect(QRectF(doors.left(), doors.top(), doors.width() / 2, doors.height()));
    p.drawRect(QRectF(doors.center().x(), doors.top(), doors.width() / 2, doors.height()));
    p.setBrush(QColor(0xE8, 0xC8, 0x5A));
    p.drawEllipse(QPointF(doors.center().x() - 6, doors.center().y()), 3, 3);
    p.drawEllipse(QPointF(doors.center().x() + 6, doors.center().y()), 3, 3);
}

void bookshelf(QPainter& p, const QRectF& r) {
    const QColor wood(0xA8, 0x6A, 0x38);
    outlined(p, wood, 1.8);
    p.drawRect(r);
    const int shelves = 3;
    // The height less 4 pixels at the top and bottom is shared by the shelves: at 90 high it is 82
    // / 3, about 27 pixels a shelf.
    const qreal inner = (r.height() - 8) / shelves;
    const QColor books[] = {QColor(0xD9, 0x48, 0x3B), QColor(0x3B, 0x7D, 0xD9), QColor(0x3B, 0xA5, 0x5C),
                            QColor(0xE8, 0xB8, 0x30), QColor(0x8E, 0x5B, 0xC8)};
    for (int s = 0; s < shelves; ++s) {
        const qreal bottom = r.top() + 4 + inner * (s + 1);
        p.setPen(Qt::NoPen);
        p.setBrush(wood.lighter(140));
        p.drawRect(QRectF(r.left() + 4, bottom - inner + 2, r.width() - 8, inner - 4));
        qreal x = r.left() + 6;
        // A book is at most 9 pixels wide, so one that starts before right - 10 ends before right
        // - 1 and stays inside the case. x grows by at least 6 a turn, so the loop ends, and a
        // very narrow case simply gets no books.
        for (int b = 0; x < r.right() - 10; ++b) {
            // Widths and heights come from the book and shelf numbers and not from a random
            // source, so the picture is the same whenever it is drawn. On the top shelf the widths
            // run 5, 7, 9, 6, 8 and repeat; heights go from 62% to 86% of the shelf.
            const qreal bw = 5 + (b * 7 + s * 3) % 5;
            const qreal bh = inner * (0.62 + 0.08 * ((b + s) % 4));
            outlined(p, books[(b + s) % 5], 0.8);
            p.drawRect(QRectF(x, bottom - bh - 2, bw, bh));
            x += bw + 1;
        }
        p.setPen(Qt::NoPen);
        p.setBrush(wood.darker(120));
        // The board comes after the books and covers their lower edges, so they appear to stand on
        // it.
        p.drawRect(QRectF(r.left(), bottom - 2, r.width(), 4));
    }
}

void tableFan(QPainter& p, const QRectF& r) {
    const qreal w = r.width(), h = r.height();
    // The ring is as wide as the box unless that exceeds 72% of the height, which keeps room for
    // the stand. At 110 by 140 the limit is 100.8, so the height decides.
    const qreal d = qMin(w, h * 0.72);
    const QPointF c(r.center().x(), r.top() + d / 2);
    outlined(p, QColor(0x5A, 0x80, 0xB0));
    p.drawRoundedRect(QRectF(r.center().x() - w * 0.3, r.bottom() - h * 0.08, w * 0.6, h * 0.08), 4, 4);
    p.drawRect(QRectF(r.center().x() - w * 0.04, c.y(), w * 0.08, r.bottom() - c.y() - h * 0.06));
    p.setBrush(QColor(0x8C, 0xC4, 0xF0));
    for (int k = 0; k < 3; ++k) {
        // Saving and restoring around the turn keeps the three angles at 20, 140 and 260 degrees;
        // without it, the moves and turns would add up from blade to blade.
        p.save();
        p.translate(c);
        p.rotate(k * 120 + 20);
        // The blade is wider to the right of the axis than to the left, 12% against 8% of the
        // ring, which gives it a slanted look.
        p.drawEllipse(QRectF(-d * 0.08, -d * 0.44, d * 0.2, d * 0.4));
        p.restore();
    }
    p.setBrush(QColor(0x2C, 0x4E, 0x80));
    p.drawEllipse(c, d * 0.07, d * 0.07);
    p.setPen(QPen(QColor(0x60, 0x6C, 0x78), 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, d / 2, d / 2);
    // A line crosses the whole ring, so eight of them at 22.5 degree steps make sixteen spokes.
    // More steps would draw over the same lines again.
    for (int k = 0; k < 8; ++k) {
        const qreal a = qDegreesToRadians(k * 22.5);
        p.drawLine(c + QPointF(qCos(a), qSin(a)) * d / 2, c - QPointF(qCos(a), qSin(a)) * d / 2);
    }
}

void tableLamp(QPainter& p, const QRectF& r) {
    const qreal w = r.width(), h = r.height();
    outlined(p, QColor(0x8A, 0x5A, 0x3A));
    p.drawEllipse(QRectF(r.center().x() - w * 0.3, r.bottom() - h * 0.1, w * 0.6, h * 0.1));
    // The stem starts at 40% of the height and the shade ends at 42%. The shade is drawn last, so
    // it covers the join.
    p.drawRect(QRectF(r.center().x() - w * 0.05, r.top() + h * 0.4, w * 0.1, h * 0.52));
    QPainterPath shade;
    shade.moveTo(r.center().x() - w * 0.25, r.top());
    shade.lineTo(r.center().x() + w * 0.25, r.top());
    shade.lineTo(r.right(), r.top() + h * 0.42);
    shade.lineTo(r.left(), r.top() + h * 0.42);
    shade.closeSubpath();
    outlined(p, QColor(0xFF, 0xE6, 0xA8));
    p.drawPath(shade);
}

void pot(QPainter& p, const QRectF& r) {
    QPainterPath t;
    t.moveTo(r.left(), r.top());
    // The foot is 14% of the width narrower on either side than the top. The rim, painted last,
    // sticks out 4% on both sides of the box.
    t.lineTo(r.right(), r.top());
    t.lineTo(r.right() - r.width() * 0.14, r.bottom());
    t.lineTo(r.left() + r.width() * 0.14, r.bottom());
    t.closeSubpath();
    outlined(p, QColor(0xC8, 0x64, 0x3C));
    p.drawPath(t);
    p.drawRect(QRectF(r.left() - r.width() * 0.04, r.top(), r.width() * 1.08, r.height() * 0.16));
}

void flowerPlant(QPainter& p, const QRectF& r) {
    const qreal w = r.width(), h = r.height();
    const QImage tulip = trimmedEmoji(QString::fromUtf8("\xF0\x9F\x8C\xB7"));
    const QImage leaves = trimmedEmoji(QString::fromUtf8("\xF0\x9F\x8C\xBF"));
    // Painted from back to front: leaves, then flowers, then the pot. The pot begins at 62% of the
    // height and hides the lower ends of the leaves and of the two outer flowers, which makes them
    // seem to grow out of it.
    place(p, leaves, QRectF(r.left() + w * 0.1, r.top() + h * 0.25, w * 0.8, h * 0.45));
    place(p, tulip, QRectF(r.left(), r.top() + h * 0.08, w * 0.4, h * 0.55));
    place(p, tulip, QRectF(r.left() + w * 0.3, r.top(), w * 0.4, h * 0.6));
    place(p, tulip, QRectF(r.left() + w * 0.6, r.top() + h * 0.1, w * 0.4, h * 0.55));
    pot(p, QRectF(r.left() + w * 0.15, r.top() + h * 0.62, w * 0.7, h * 0.38));
}

void flowerVase(QPainter& p, const QRectF& r) {
    const qreal w = r.width(), h = r.height();
    // The flower's box ends at 45% of the height and the vase opens at 40%. As the vase is painted
    // later, the stem disappears into it.
    place(p, trimmedEmoji(QString::fromUtf8("\xF0\x9F\x8C\xB9")), QRectF(r.left(), r.top(), w, h * 0.45));
    QPainterPath v;
    const QRectF b(r.left() + w * 0.1, r.top() + h * 0.4, w * 0.8, h * 0.6);
    v.moveTo(b.center().x() - b.width() * 0.2, b.top());
    v.lineTo(b.center().x() + b.width() * 0.2, b.top());
    // The control points lie 10% of the width outside the vase on either side, which gives it a
    // belly. The second curve mirrors this one, so a change here is needed there as well.
    v.cubicTo(b.right() + b.width() * 0.1, b.top() + b.height() * 0.45, b.right(), b.bottom(),
              b.center().x() + b.width() * 0.25, b.bottom());
    v.lineTo(b.center().x() - b.width() * 0.25, b.bottom());
    v.cubicTo(b.left(), b.bottom(), b.left() - b.width() * 0.1, b.top() + b.height() * 0.45,
              b.center().x() - b.width() * 0.2, b.top());
    QLinearGradient g(b.topLeft(), b.topRight());
    g.setColorAt(0, QColor(0x6C, 0xA8, 0xE8));
    g.setColorAt(1, QColor(0x2F, 0x5F, 0xB0));
    p.setPen(QPen(QColor(0x20, 0x40, 0x80), 1.6));
    p.setBrush(g);
    p.drawPath(v);
}

Painter leaf(QColor colour) {
    return [colour](QPainter& p, const QRectF& r) {
        // The blade leaves the lowest tenth of the height free. The middle line runs on past the
        // blade to the bottom of the box and becomes the stem.
        const qreal stem = r.height() * 0.1;
        const QRectF b(r.left(), r.top(), r.width(), r.height() - stem);
        QPainterPath l;
        l.moveTo(b.center().x(), b.top());
        l.cubicTo(b.right() + b.width() * 0.1, b.top() + b.height() * 0.3, b.right(), b.bottom() - b.height() * 0.15,
                  b.center().x(), b.bottom());
        l.cubicTo(b.left(), b.bottom() - b.height() * 0.15, b.left() - b.width() * 0.1, b.top() + b.height() * 0.3,
                  b.center().x(), b.top());
        outlined(p, colour, 1.8);
        p.drawPath(l);
        p.setPen(QPen(colour.darker(150), 1.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(b.center().x(), b.top() + b.height() * 0.1), QPointF(b.center().x(), r.bottom()));
        for (int k = 1; k <= 3; ++k) {
            // The three pairs of veins leave the middle line at 38%, 56% and 74% of the blade's
            // height, and their tips end 10% higher.
            const qreal y = b.top() + b.height() * (0.2 + 0.18 * k);
            p.drawLine(QPointF(b.center().x(), y), QPointF(b.center().x() - b.width() * 0.28, y - b.height() * 0.1));
            p.drawLine(QPointF(b.center().x(), y), QPointF(b.center().x() + b.width() * 0.28, y - b.height() * 0.1));
        }
    };
}

void table(QPainter& p, const QRectF& r) {
    const QColor wood(0xB0, 0x72, 0x40);
    // The legs are darker and are drawn first. They start at 15% of the height and the top ends at
    // 16%, so it covers their upper ends.
    outlined(p, wood.darker(115));
    const qreal leg = r.width() * 0.06;
    p.drawRect(QRectF(r.left() + r.width() * 0.06, r.top() + r.height() * 0.15, leg, r.height() * 0.85));
    p.drawRect(QRectF(r.right() - r.width() * 0.06 - leg, r.top() + r.height() * 0.15, leg, r.height() * 0.85));
    outlined(p, wood);
    p.drawRoundedRect(QRectF(r.left(), r.top(), r.width(), r.height() * 0.16), 4, 4);
}

void baseballBat(QPainter& p, const QRectF& r) {
    p.save();
    p.translate(r.center());
    // The bat is laid out along the x axis with its thick end at the right. A negative turn goes
    // counterclockwise in Qt, so that end points up and to the right.
    p.rotate(-30);
    // Turned by 30 degrees, the bat takes about 0.87 of its length across and half of it upward.
    // Limiting the length by the width and by 1.7 times the height keeps it in the box: at 210 by
    // 140 it is 199.5, so about 173 by 100.
    const qreal len = qMin(r.width(), r.height() * 1.7) * 0.95;
    QPainterPath bat;
    bat.moveTo(-len / 2, -len * 0.018);
    bat.lineTo(len * 0.05, -len * 0.03);
    bat.quadTo(len * 0.5, -len * 0.07, len * 0.5, 0);
    bat.quadTo(len * 0.5, len * 0.07, len * 0.05, len * 0.03);
    bat.lineTo(-len / 2, len * 0.018);
    bat.closeSubpath();
    outlined(p, QColor(0xD8, 0xA0, 0x60));
    p.drawPath(bat);
    p.drawEllipse(QPointF(-len / 2, 0), len * 0.03, len * 0.045);
    // The ball is placed in box coordinates, so the turn has to be undone first.
    p.restore();
    place(p, trimmedEmoji(QString::fromUtf8("\xE2\x9A\xBE")),
          QRectF(r.right() - r.height() * 0.3, r.bottom() - r.height() * 0.3, r.height() * 0.3, r.height() * 0.3));
}

Painter carton(QColor colour, const char* text) {
    return [colour, text](QPainter& p, const QRectF& r) {
        const qreal w = r.width(), h = r.height();
        QPainterPath top;
        // From the top down, a flat seam takes 6% of the height, the sloping part goes on to 25%,
        // and the straight body fills the rest.
        top.moveTo(r.left(), r.top() + h * 0.25);
        top.lineTo(r.left() + w * 0.15, r.top() + h * 0.06);
        top.lineTo(r.right() - w * 0.15, r.top() + h * 0.06);
        top.lineTo(r.right(), r.top() + h * 0.25);
        top.closeSubpath();
        outlined(p, QColor(0xF2, 0xF2, 0xF2));
        p.drawPath(top);
        p.drawRect(QRectF(r.left() + w * 0.15, r.top(), w * 0.7, h * 0.06));
        outlined(p, Qt::white);
        const QRectF body(r.left(), r.top() + h * 0.25, w, h * 0.75);
        p.drawRect(body);
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        // The band is one pixel narrower than the body at both sides, so it does not cover the
        // body's outline.
        const QRectF band(body.left() + 1, body.top() + body.height() * 0.3, body.width() - 2, body.height() * 0.4);
        p.drawRect(band);
        label(p, band, QString::fromUtf8(text), Qt::white, band.height() * 0.45);
    };
}

void yogurt(QPainter& p, const QRectF& r) {
    const qreal w = r.width(), h = r.height();
    QPainterPath cup;
    cup.moveTo(r.left(), r.top() + h * 0.1);
    cup.lineTo(r.right(), r.top() + h * 0.1);
    cup.lineTo(r.right() - w * 0.12, r.bottom());
    cup.lineTo(r.left() + w * 0.12, r.bottom());
    cup.closeSubpath();
    outlined(p, Qt::white);
    p.drawPath(cup);
    // The coloured stripe is a plain rectangle, and the clip gives it the slanted sides of the
    // cup. The clip must be gone before the lid is drawn, since the lid sticks out 3% of the width
    // on both sides.
    p.save();
    p.setClipPath(cup);
    p.fillRect(QRectF(r.left(), r.top() + h * 0.4, w, h * 0.32), QColor(0xF0, 0x6A, 0x9A));
    p.restore();
    label(p, QRectF(r.left(), r.top() + h * 0.4, w, h * 0.32), "YOGURT", Qt::white, h * 0.13);
    outlined(p, QColor(0xC8, 0xCC, 0xD2));
    p.drawRoundedRect(QRectF(r.left() - w * 0.03, r.top(), w * 1.06, h * 0.11), 3, 3);
}

void wheatBag(QPainter& p, const QRectF& r) {
    const qreal w = r.width(), h = r.height();
    QPainterPath sack;
    sack.moveTo(r.left() + w * 0.3, r.top() + h * 0.12);
    // The two side curves mirror each other, with control points 5% of the width outside the box,
    // so the sack bulges below its narrow neck.
    sack.cubicTo(r.left() - w * 0.05, r.top() + h * 0.3, r.left(), r.bottom(), r.left() + w * 0.2, r.bottom());
    sack.lineTo(r.right() - w * 0.2, r.bottom());
    sack.cubicTo(r.right(), r.bottom(), r.right() + w * 0.05, r.top() + h * 0.3, r.right() - w * 0.3,
                 r.top() + h * 0.12);
    sack.closeSubpath();
    outlined(p, QColor(0xE2, 0xC8, 0x96), 1.8);
    p.drawPath(sack);
    p.drawEllipse(QRectF(r.left() + w * 0.3, r.top(), w * 0.4, h * 0.14));
    p.setPen(QPen(QColor(0x8A, 0x5A, 0x2A), 3));
    // The cord lies at 14% of the height, just where the gathered top ends, and covers the join
    // with the sack.
    p.drawLine(QPointF(r.left() + w * 0.28, r.top() + h * 0.14), QPointF(r.right() - w * 0.28, r.top() + h * 0.14));
    place(p, trimmedEmoji(QString::fromUtf8("\xF0\x9F\x8C\xBE")),
          QRectF(r.left() + w * 0.25, r.top() + h * 0.3, w * 0.5, h * 0.36));
    label(p, QRectF(r.left(), r.top() + h * 0.7, w, h * 0.2), "WHEAT", QColor(0x7A, 0x50, 0x20), h * 0.13);
}

void paintTin(QPainter& p, const QRectF& r) {
    const qreal w = r.width(), h = r.height();
    p.setPen(QPen(QColor(0x60, 0x68, 0x70), 2.2));
    p.setBrush(Qt::NoBrush);
    // Half an ellipse, from 0 to 180 degrees in sixteenths. Its ends lie at 25% of the height,
    // behind the tin that starts at 22%, so the tin has to be painted after it.
    p.drawArc(QRectF(r.left() + w * 0.1, r.top(), w * 0.8, h * 0.5), 0, 180 * 16);
    QLinearGradient g(r.topLeft(), r.topRight());
    g.setColorAt(0, QColor(0xE4, 0xE8, 0xEC));
    g.setColorAt(1, QColor(0x9A, 0xA2, 0xAA));
    p.setPen(QPen(QColor(0x60, 0x68, 0x70), 1.6));
    p.setBrush(g);
    p.drawRect(QRectF(r.left(), r.top() + h * 0.22, w, h * 0.78));
    p.setBrush(QColor(0x3C, 0x9A, 0xE8));
    const QRectF band(r.left(), r.top() + h * 0.42, w, h * 0.36);
    p.drawRect(band);
    label(p, band, "PAINT", Qt::white, band.height() * 0.42);
    p.setBrush(QColor(0xB8, 0xC0, 0xC8));
    // The lid's ellipse spans 17% to 27% of the height and comes last, so it covers the straight
    // upper edge of the tin and makes it look round.
    p.drawEllipse(QRectF(r.left(), r.top() + h * 0.17, w, h * 0.1));
}

void papaya(QPainter& p, const QRectF& r) {
    const qreal w = r.width(), h = r.height();
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, QColor(0x8C, 0xC0, 0x40));
    g.setColorAt(0.5, QColor(0xF2, 0xB4, 0x2A));
    g.setColorAt(1, QColor(0xE8, 0x8A, 0x20));
    p.setPen(QPen(QColor(0x9A, 0x6A, 0x10), 1.6));
    p.setBrush(g);
    // The whole fruit reaches 55% of the width and the cut half begins at 45%, so the half,
    // painted later, overlaps it and appears in front.
    p.drawEllipse(QRectF(r.left(), r.top() + h * 0.1, w * 0.55, h * 0.85));
    // The cut half: orange flesh around a hollow of black seeds.
    const QRectF half(r.left() + w * 0.45, r.top() + h * 0.05, w * 0.55, h * 0.9);
    p.setBrush(QColor(0x9C, 0xC8, 0x48));
    p.drawEllipse(half);
    p.setBrush(QColor(0xFF, 0x8A, 0x3C));
    p.drawEllipse(half.adjusted(w * 0.03, h * 0.04, -w * 0.03, -h * 0.04));
    // Taking 30% off the left and right and 25% off the top and bottom leaves a hollow of 40% by
    // 50% of the cut half.
    const QRectF hollow = half.adjusted(half.width() * 0.3, half.height() * 0.25, -half.width() * 0.3,
                                        -half.height() * 0.25);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF, 0xB0, 0x70));
    p.drawEllipse(hollow);
    p.setBrush(QColor(0x22, 0x18, 0x14));
    for (int k = 0; k < 14; ++k) {
        // A step of 2.4 radians, about 137 degrees, scatters the seeds round the hollow. (k * 5) %
        // 7 runs 0, 5, 3, 1, 6, 4, 2, so the distance varies from 0.15 to about 0.41 of the
        // hollow's size; its edge is at 0.5, so the seeds stay inside.
        const qreal a = k * 2.4, d = 0.15 + 0.3 * ((k * 5) % 7) / 7.0;
        p.drawEllipse(QPointF(hollow.center().x() + qCos(a) * hollow.width() * d,
                              hollow.center().y() + qSin(a) * hollow.height() * d),
                      w * 0.015, w * 0.015);
    }
}

// Several emoji side by side on one floor (a scene).
Painter scene(std::vector<std::pair<const char*, QRectF>> parts) {
    // A part's rectangle is given in fractions of the box, so a scene scales with it. In a 220 by
    // 150 box, {0.75, 0.7, 0.25, 0.3} becomes a 55 by 45 box at (165, 105). Later parts are
    // painted over earlier ones.
    return [parts](QPainter& p, const QRectF& r) {
        for (const auto& [e, f] : parts)
            place(p, trimmedEmoji(QString::fromUtf8(e)),
                  QRectF(r.left() + f.left() * r.width(), r.top() + f.top() * r.height(), f.width() * r.width(),
                         f.height() * r.height()));
    };
}

// ---------------------------------------------------------------- pictures

// A light card with a floor line; the thing stands on the floor over its name.
QImage framed(QSize size, const QString& caption, const std::function<void(QPainter&, const QRectF&)>& draw) {
    QImage img = canvas(size, QColor(0xFB, 0xFD, 0xFF));
    QPainter p(&img);
    antialias(p);
    // The caption gets 12% of the height but at least 18 pixels: 21.6 on a card 180 high and 25.2
    // on one 210 high.
    const qreal captionH = qMax(18.0, size.height() * 0.12);
    // The stage is what the things may fill: 322 by 148.4 on a 334 by 180 card, and 238 by 174.8
    // on a 250 by 210 card. Its bottom edge is the floor.
    const QRectF stage(6, 6, size.width() - 12, size.height() - captionH - 10);
    QLinearGradient sky(0, 0, 0, stage.bottom());
    sky.setColorAt(0, QColor(0xE8, 0xF3, 0xFF));
    sky.setColorAt(1, QColor(0xFB, 0xFD, 0xFF));
    p.fillRect(QRectF(0, 0, size.width(), stage.bottom()), sky);
    p.fillRect(QRectF(0, stage.bottom(), size.width(), size.height() - stage.bottom()), QColor(0xF1, 0xEC, 0xE2));
    p.setPen(QPen(QColor(0xC8, 0xB8, 0x98), 1.5));
    p.drawLine(QPointF(0, stage.bottom() + 0.5), QPointF(size.width(), stage.bottom() + 0.5));
    // The thing is drawn with this same painter. The pen and brush are set afresh afterwards, but
    // a clip or a turn is not undone here, so a thing painter has to restore those itself.
    draw(p, stage);
    p.setPen(QPen(QColor(0xB8, 0xC4, 0xD4), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1));
    // The painter must be finished before drawText() works on the image, because Qt allows one
    // active painter on an image at a time.
    p.end();
    drawText(img, QRect(4, int(size.height() - captionH - 3), size.width() - 8, int(captionH)), caption,
             int(captionH * 0.8), kInk);
    return img;
}

// One thing of a pair at its size on the pair's common scale: a box of
// w x h pixels of the stage, standing on the floor in the middle.
struct Thing {
    // Draws the thing into the box it is given; the box stands on the floor, so a painter should
    // reach its bottom edge.
    Painter paint;
    // The two things of a pair have to be measured on one scale, as their pictures are made
    // separately and nothing compares them.
    qreal w, h;
};

QImage pairPicture(const QString& name, const Thing& t) {
    // Capturing the thing by reference works because framed() runs the function before it returns.
    return framed(QSize(334, 180), name.toUpper(), [&t](QPainter& p, const QRectF& stage) {
        // Width and height are limited one by one, so a box that is too large changes its shape
        // and not just its size. The largest boxes in the table, 300 wide and 140 high, fit the
        // stage and pass unchanged, which keeps the pair's scale true.
        const qreal w = qMin(t.w, stage.width()), h = qMin(t.h, stage.height());
        t.paint(p, QRectF(stage.center().x() - w / 2, stage.bottom() - h, w, h));
    });
}

// One question: a goes to the picture ending in "a" and b to the one ending in "b". The larger
// thing is not always the first, as the ostrich and the crocodile show.
struct PairPictures {
    const char* name1;
    Thing a;
    const char* name2;
    Thing b;
};

// Hue ranges of the emoji recoloured here.
constexpr int kYellowFrom = 30, kYellowTo = 70;
// Red lies on both sides of hue 0, so this range starts above its end, and recoloured() then
// treats it as wrapping round.
constexpr int kRedFrom = 330, kRedTo = 20;

std::vector<PairPictures> pairPictures() {
    // Things used in more than one row, or beside a recoloured twin, are made once here; copying a
    // painter into a row copies the function and not a finished picture.
    const Painter pencil = emo("\xE2\x9C\x8F\xEF\xB8\x8F");
    const Painter bus = emo("\xF0\x9F\x9A\x8C");
    // The same bus emoji as the city bus, with its hues from 150 to 260 turned to 44. The high
    // saturation factor of 2.5 is capped at full colour in recoloured().
    const Painter schoolBus = tinted("\xF0\x9F\x9A\x8C", 150, 260, 44, 2.5, 1.05);
    const Painter plane = emo("\xE2\x9C\x88\xEF\xB8\x8F");
    const Painter car = emo("\xF0\x9F\x9A\x97");
    const Painter broom = emo("\xF0\x9F\xA7\xB9");
    // The place in this list is the question's number, so inserting or moving a row renumbers the
    // files after it. An emoji keeps its proportions inside its box and may not fill it; the rows
    // that pass true, for the elephant, sofa and pants, stretch it to the exact size instead. For
    // the two balls, 120 against 44 makes the first about 2.7 times as wide.
    return {
        {"soccer ball", {emo("\xE2\x9A\xBD"), 120, 120}, "tennis ball", {tennisBall, 44, 44}},
        {"cruise", {emo("\xF0\x9F\x9B\xB3\xEF\xB8\x8F"), 300, 140}, "boat", {emo("\xF0\x9F\x9A\xA4"), 120, 50}},
        {"bus", {bus, 240, 140}, "car", {car, 130, 70}},
        {"aeroplane", {plane, 280, 140}, "helicopter", {emo("\xF0\x9F\x9A\x81"), 120, 80}},
        {"apple", {emo("\xF0\x9F\x8D\x8E"), 120, 120}, "strawberry", {emo("\xF0\x9F\x8D\x93"), 55, 55}},
        {"bear", {emo("\xF0\x9F\x90\xBB"), 140, 140}, "monkey", {emo("\xF0\x9F\x90\x92"), 80, 80}},
        {"blue pencil", {tinted("\xE2\x9C\x8F\xEF\xB8\x8F", kYellowFrom, kYellowTo, 215, 1.3, 0.95), 140, 140},
         "yellow pencil", {pencil, 75, 75}},
        {"schoolbag", {emo("\xF0\x9F\x8E\x92"), 130, 130}, "handbag", {emo("\xF0\x9F\x91\x9C"), 75, 75}},
        {"Ferris Wheel", {emo("\xF0\x9F\x8E\xA1"), 140, 140}, "Merry-Go-Round", {emo("\xF0\x9F\x8E\xA0"), 80, 80}},
        {"wall clock", {emo("\xF0\x9F\x95\xB0\xEF\xB8\x8F"), 130, 130}, "smart watch", {emo("\xE2\x8C\x9A"), 50, 50}},
        {"city", {emo("\xF0\x9F\x8F\x99\xEF\xB8\x8F"), 140, 140}, "park", {emo("\xF0\x9F\x8F\x9E\xEF\xB8\x8F"), 80, 80}},
        {"rain boots", {tinted("\xF0\x9F\x91\xA2", 10, 45, 50, 1.8, 1.2), 120, 130}, "sport shoes",
         {emo("\xF0\x9F\x91\x9F"), 90, 60}},
        {"city bus", {bus, 280, 140}, "school bus", {schoolBus, 170, 95}},
        {"hat", {emo("\xF0\x9F\x91\x92"), 150, 110}, "cap", {emo("\xF0\x9F\xA7\xA2"), 80, 60}},
        {"motorcycle", {emo("\xF0\x9F\x8F\x8D\xEF\xB8\x8F"), 260, 130}, "bicycle", {emo("\xF0\x9F\x9A\xB2"), 170, 95}},
        {"water jug", {waterJug, 110, 135}, "water bottle", {bottle(QColor(0x8C, 0xCC, 0xF2)), 38, 95}},
        {"orange bottle", {bottle(QColor(0xF5, 0x8A, 0x1F)), 58, 140}, "green bottle",
         {bottle(QColor(0x3A, 0xA8, 0x4A)), 36, 85}},
        {"door", {emo("\xF0\x9F\x9A\xAA"), 90, 140}, "window", {emo("\xF0\x9F\xAA\x9F"), 80, 80}},
        {"tree", {emo("\xF0\x9F\x8C\xB3"), 140, 140}, "plant", {emo("\xF0\x9F\xAA\xB4"), 60, 60}},
        {"TV", {emo("\xF0\x9F\x93\xBA"), 150, 140}, "tablet", {tablet, 95, 66}},
        {"orange car", {tinted("\xF0\x9F\x9A\x97", kRedFrom, kRedTo, 28, 1.1, 1.1), 270, 135}, "green car",
         {tinted("\xF0\x9F\x9A\x97", kRedFrom, kRedTo, 125, 0.9, 0.85), 150, 75}},
        {"aeroplane", {plane, 280, 140}, "hot air balloon", {hotAirBalloon, 80, 110}},
        {"traffic signal", {trafficSignal, 70, 140}, "light pole", {lightPole, 60, 100}},
        {"elephant", {emo("\xF0\x9F\x90\x98", true), 175, 118}, "giraffe", {emo("\xF0\x9F\xA6\x92"), 110, 140}},
        {"ostrich", {ostrich, 62, 90}, "crocodile", {emo("\xF0\x9F\x90\x8A"), 300, 125}},
        {"leopard", {emo("\xF0\x9F\x90\x86"), 150, 90}, "horse", {emo("\xF0\x9F\x90\x8E"), 210, 140}},
        {"condominium", {emo("\xF0\x9F\x8F\xA2"), 120, 140}, "house", {emo("\xF0\x9F\x8F\xA0"), 80, 75}},
        {"refrigerator", {fridge, 70, 140}, "washing-machine", {washer, 70, 75}},
        {"cupboard", {cupboard, 100, 140}, "bookshelf", {bookshelf, 70, 90}},
        {"blue broom", {tinted("\xF0\x9F\xA7\xB9", kYellowFrom, kYellowTo, 215, 1.4, 0.95), 140, 140},
         "yellow broom", {broom, 80, 80}},
        {"teapot", {emo("\xF0\x9F\xAB\x96"), 140, 120}, "coffee cup", {emo("\xE2\x98\x95"), 65, 60}},
        {"table fan", {tableFan, 110, 140}, "table lamp", {tableLamp, 60, 90}},
        {"flower plant", {flowerPlant, 120, 140}, "flower vase", {flowerVase, 50, 90}},
        {"sofa", {emo("\xF0\x9F\x9B\x8B\xEF\xB8\x8F", true), 240, 110}, "chair", {emo("\xF0\x9F\xAA\x91"), 75, 100}},
        {"eagle", {emo("\xF0\x9F\xA6\x85"), 140, 140}, "parrot", {emo("\xF0\x9F\xA6\x9C"), 70, 70}},
        {"dolphin", {emo("\xF0\x9F\x90\xAC"), 220, 125}, "tortoise", {emo("\xF0\x9F\x90\xA2"), 80, 65}},
        {"beach umbrella", {emo("\xE2\x9B\xB1\xEF\xB8\x8F"), 140, 140}, "umbrella", {emo("\xE2\x98\x82\xEF\xB8\x8F"), 75, 75}},
        {"pants", {emo("\xF0\x9F\x91\x96", true), 70, 140}, "jacket", {emo("\xF0\x9F\xA7\xA5"), 85, 85}},
        {"yellow leaf", {leaf(QColor(0xF2, 0xC4, 0x1C)), 120, 75}, "green leaf", {leaf(QColor(0x4C, 0xAF, 0x50)), 42, 135}},
        {"telescope", {emo("\xF0\x9F\x94\xAD"), 140, 140}, "microscope", {emo("\xF0\x9F\x94\xAC"), 75, 75}},
    };
}

// The things of the estimation questions, each with the name it shows.
struct EstimateThing {
    // Shown under the thing in capitals, so it is part of the picture and not just a key.
    const char* name;
    Painter paint;
    // Used by rows that give just a name and a painter. The sizes are not on a common scale, since
    // a thing stands alone on its card: the elephant and the pizza both get 150 by 150.
    qreal w = 150, h = 150;
};

std::vector<EstimateThing> estimateThings() {
    // The order fixes the file names: the elephant, first in the list, becomes 1.jpg. New things
    // belong at the end unless the numbers used by the questions change with them.
    return {
        {"elephant", emo("\xF0\x9F\x90\x98")},
        {"giraffe", emo("\xF0\x9F\xA6\x92")},
        {"home", emo("\xF0\x9F\x8F\xA0")},
        {"school bus", tinted("\xF0\x9F\x9A\x8C", 150, 260, 44, 2.5, 1.05), 200, 130},
        {"lion", emo("\xF0\x9F\xA6\x81")},
        {"shark", emo("\xF0\x9F\xA6\x88"), 200, 130},
        {"oil bottle", bottle(QColor(0xE6, 0xB4, 0x1E), "OIL"), 70, 150},
        {"papaya", papaya, 190, 120},
        {"water-melon", emo("\xF0\x9F\x8D\x89")},
        {"pizza", emo("\xF0\x9F\x8D\x95")},
        {"cellphone", emo("\xF0\x9F\x93\xB1")},
        {"student", emo("\xF0\x9F\xA7\x91\xE2\x80\x8D\xF0\x9F\x8E\x93")},
        {"car", emo("\xF0\x9F\x9A\x97"), 200, 120},
        {"soccer ground", scene({{"\xF0\x9F\x8F\x9F\xEF\xB8\x8F", {0, 0, 0.85, 1}}, {"\xE2\x9A\xBD", {0.75, 0.7, 0.25, 0.3}}}),
         220, 150},
        {"building", emo("\xF0\x9F\x8F\xAC")},
        {"table", table, 190, 110},
        {"tree", emo("\xF0\x9F\x8C\xB3")},
        {"bike", emo("\xF0\x9F\x9A\xB2"), 210, 140},
        {"crayon", emo("\xF0\x9F\x96\x8D\xEF\xB8\x8F")},
        {"cricket bat", emo("\xF0\x9F\x8F\x8F")},
        {"tennis racket", emo("\xF0\x9F\x8E\xBE")},
        {"baseball bat", baseballBat, 210, 140},
        {"juice box", carton(QColor(0xF5, 0x8A, 0x1F), "JUICE"), 90, 150},
        {"tennis ball", tennisBall, 120, 120},
        {"shuttlecock", emo("\xF0\x9F\x8F\xB8")},
        {"small juice box", emo("\xF0\x9F\xA7\x83"), 110, 130},
        {"electric guitar", emo("\xF0\x9F\x8E\xB8")},
        {"yogurt box", yogurt, 120, 110},
        {"tea cup", emo("\xF0\x9F\x8D\xB5"), 130, 130},
        {"laptop", emo("\xF0\x9F\x92\xBB")},
        {"box", emo("\xF0\x9F\x93\xA6")},
        {"river", emo("\xF0\x9F\x8F\x9E\xEF\xB8\x8F")},
        {"road", emo("\xF0\x9F\x9B\xA3\xEF\xB8\x8F")},
        {"ice-cream cone", emo("\xF0\x9F\x8D\xA6")},
        {"office", emo("\xF0\x9F\x8F\xA2")},
        {"park", scene({{"\xF0\x9F\x8C\xB3", {0, 0.1, 0.34, 0.9}}, {"\xE2\x9B\xB2", {0.33, 0.35, 0.34, 0.65}},
                        {"\xF0\x9F\x9B\x9D", {0.66, 0.3, 0.34, 0.7}}}),
         220, 140},
        {"city", emo("\xF0\x9F\x8F\x99\xEF\xB8\x8F")},
        {"power plant", emo("\xF0\x9F\x8F\xAD")},
        {"bridge", emo("\xF0\x9F\x8C\x89")},
        {"plane in the sky", scene({{"\xE2\x98\x81\xEF\xB8\x8F", {0, 0.45, 0.3, 0.25}}, {"\xE2\x9C\x88\xEF\xB8\x8F", {0.3, 0, 0.45, 0.45}},
                                    {"\xE2\x98\x81\xEF\xB8\x8F", {0.7, 0.55, 0.3, 0.25}}, {"\xF0\x9F\x8F\xA0", {0.42, 0.86, 0.14, 0.14}}}),
         230, 150},
        {"books", emo("\xF0\x9F\x93\x9A")},
        {"luggage bag", emo("\xF0\x9F\xA7\xB3")},
        {"milk box", carton(QColor(0x3C, 0x8C, 0xE0), "MILK"), 90, 150},
        {"pineapple", emo("\xF0\x9F\x8D\x8D")},
        {"saxophone", emo("\xF0\x9F\x8E\xB7")},
        {"violin", emo("\xF0\x9F\x8E\xBB")},
        {"wheat bag", wheatBag, 130, 150},
        {"ladder", emo("\xF0\x9F\xAA\x9C")},
        {"paint tin", paintTin, 120, 140},
        {"cupcake", emo("\xF0\x9F\xA7\x81")},
        {"stethoscope", emo("\xF0\x9F\xA9\xBA")},
    };
}

QImage estimatePicture(const EstimateThing& t) {
    return framed(QSize(250, 210), QString::fromUtf8(t.name).toUpper(), [&t](QPainter& p, const QRectF& stage) {
        // Same fitting as in pairPicture(), on a stage of 238 by 174.8. The largest boxes in the
        // list are 230 wide and 150 high, so none of them is reduced.
        const qreal w = qMin(t.w, stage.width()), h = qMin(t.h, stage.height());
        t.paint(p, QRectF(stage.center().x() - w / 2, stage.bottom() - h, w, h));
    });
}

// Option backgrounds: a rounded bar in the colour of its meaning.
QImage optionBack(QSize size, QColor fill, QColor edge) {
    QImage img = canvas(size, Qt::white);
    QPainter p(&img);
    antialias(p);
    // The 2 pixel pen reaches one pixel beyond the rectangle, so an inset of 1.5 leaves half a
    // pixel free at the edge of the image.
    const QRectF r = QRectF(img.rect()).adjusted(1.5, 1.5, -1.5, -1.5);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, fill.lighter(112));
    g.setColorAt(1, fill);
    p.setPen(QPen(edge, 2));
    p.setBrush(g);
    p.drawRoundedRect(r, 9, 9);
    return img;
}

// The folder and file names are simply joined, so the folder must end with a slash. The names for
// a right and a wrong choice are the same in both folders, while the tip's name differs and is
// passed in. The size is copied into the lambdas, since the argument is gone after the call.
void addBacks(const char* folder, QSize size, const char* tip) {
    addPicture(QString(folder) + "ctimage.jpg",
               [size] { return optionBack(size, QColor(0xC6, 0xF0, 0xC2), QColor(0x2E, 0x9E, 0x3E)); });
    addPicture(QString(folder) + "cfimage.jpg",
               [size] { return optionBack(size, QColor(0xFF, 0xCC, 0xCC), QColor(0xD0, 0x3A, 0x3A)); });
    addPicture(QString(folder) + tip,
               [size] { return optionBack(size, QColor(0xFF, 0xE7, 0x8C), QColor(0xE0, 0x9A, 0x00)); });
}

const Manifest comparesize("comparesize", [] {
    // The table lives just as long as this function runs, so the lambdas below must not refer into
    // it.
    const std::vector<PairPictures> pairs = pairPictures();
    for (std::size_t k = 0; k < pairs.size(); ++k) {
        // pp is a reference, but capturing it by value copies the whole pair, with its names and
        // painters, into both lambdas.
        const PairPictures& pp = pairs[k];
        // Counting starts at 1 in the file names, so the first row gives 1a.jpg and 1b.jpg.
        const QString n = QString::number(k + 1);
        addPicture("/ameasurement/" + n + "a.jpg", [pp] { return pairPicture(QString::fromUtf8(pp.name1), pp.a); });
        addPicture("/ameasurement/" + n + "b.jpg", [pp] { return pairPicture(QString::fromUtf8(pp.name2), pp.b); });
    }
    addBacks("/ameasurement/", QSize(206, 40), "amimage.jpg");

    const std::vector<EstimateThing> things = estimateThings();
    for (std::size_t k = 0; k < things.size(); ++k) {
        // Copied here and again into the lambda, so the picture can still be made after the list
        // is gone.
        const EstimateThing t = things[k];
        addPicture("/emeasurement/" + QString::number(k + 1) + ".jpg", [t] { return estimatePicture(t); });
    }
    addBacks("/emeasurement/", QSize(169, 40), "iback.jpg");
});

} // namespace

} // namespace sb::media
