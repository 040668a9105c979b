/*
 * Paints small pictures: emojis, cards, number tiles and simple shapes, each on a fresh image from
 * canvas(). The cards are rounded rectangles in an accent colour that wash() mixes toward white,
 * with an emoji or text on top. Text is made to fit by drawText(), numerals by numberTile()'s own
 * narrowing. Shapes are built as paths, so shapePicture() can fill and outline one in a single
 * call.
 */
#include "media/drawing.h"

#include "platform/artwork.h"

#include <QFontMetrics>
#include <QPainter>
#include <QtMath>

namespace sb::media {

namespace {
QColor wash(const QColor& c, qreal amount) {
    return QColor::fromRgbF(1 - (1 - c.redF()) * amount, 1 - (1 - c.greenF()) * amount,
                            1 - (1 - c.blueF()) * amount);
}

// Spaces points evenly round the ellipse that fits the box. Screen y grows downward, so -90
// degrees is the top and the angle runs clockwise. An innerRatio above 0 doubles the points and
// scales every second one toward the centre: 5 corners become 10 points, 36 degrees apart, which
// gives a star.
QPainterPath polygon(const QRectF& box, int corners, qreal startDeg, qreal innerRatio = 0) {
    QPainterPath path;
    const int points = innerRatio > 0 ? corners * 2 : corners;
    const QPointF c = box.center();
    for (int i = 0; i < points; ++i) {
        const qreal a = qDegreesToRadians(startDeg + 360.0 * i / points);
        const qreal k = innerRatio > 0 && i % 2 ? innerRatio : 1.0;
        const QPointF pt(c.x() + box.width() / 2 * k * qCos(a), c.y() + box.height() / 2 * k * qSin(a));
        i ? path.lineTo(pt) : path.moveTo(pt);
    }
    path.closeSubpath();
    return path;
}
} // namespace

QImage canvas(QSize size, QColor fill) {
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so the fill is needed even for a transparent picture.
    img.fill(fill);
    return img;
}

QImage emojiPicture(QSize size, const QString& emoji, qreal fill) {
    QImage img = canvas(size);
    const int px = int(qMin(size.width(), size.height()) * fill);
    QPainter p(&img);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawPixmap((size.width() - px) / 2, (size.height() - px) / 2, art::emoji(emoji, px));
    return img;
}

QImage emojiCard(QSize size, const QString& emoji, int accentIndex) {
    QImage img = canvas(size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QColor a = art::accent(accentIndex);
    const QRectF card = QRectF(img.rect()).adjusted(1, 1, -1, -1);
    const qreal radius = qMin(card.width(), card.height()) * 0.18;
    p.setPen(QPen(wash(a, 0.7), qMax(1.0, card.height() * 0.025)));
    p.setBrush(wash(a, 0.28));
    p.drawRoundedRect(card, radius, radius);
    const int px = int(qMin(card.width(), card.height()) * 0.78);
    p.drawPixmap(QPointF(card.center().x() - px / 2.0, card.center().y() - px / 2.0), art::emoji(emoji, px));
    return img;
}

QImage textCard(QSize size, const QString& text, int accentIndex, int pixelSize) {
    QImage img = canvas(size);
    {
        // The inner scope ends this painter before drawText() opens its own, because an image can
        // have only one active painter at a time.
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        const QColor a = art::accent(accentIndex);
        const QRectF card = QRectF(img.rect()).adjusted(1, 1, -1, -1);
        const qreal radius = qMin(card.width(), card.height()) * 0.18;
        p.setPen(QPen(a, qMax(1.0, card.height() * 0.04)));
        p.setBrush(wash(a, 0.16));
        p.drawRoundedRect(card, radius, radius);
    }
    const int px = pixelSize > 0 ? pixelSize : int(size.height() * 0.62);
    drawText(img, img.rect().adjusted(3, 3, -3, -3), text, px, art::accent(accentIndex).darker(170));
    return img;
}

// The accent follows the tens digit and repeats after eight tens: 47 uses accent 4, while 87 uses
// accent 0, the same as 7.
QImage numberTile(QSize size, int n) {
    QImage img = canvas(size, Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // Tens share a colour, so a child finds 40 to 49 together on a palette.
    const QColor a = art::accent((n / 10) % 8);
    const qreal line = qMax(1.0, size.height() / 14.0);
    const QRectF card = QRectF(img.rect()).adjusted(line / 2, line / 2, -line / 2, -line / 2);
    const qreal radius = qMin(card.width(), card.height()) * 0.2;
    p.setPen(QPen(a.darker(115), line));
    p.setBrush(wash(a, 0.14));
    p.drawRoundedRect(card, radius, radius);

    const QString text = QString::number(n);
    const QRectF room = card.adjusted(line, line * 0.5, -line, -line * 0.5);
    QFont f = art::titleFont(qMax(6, int(room.height() * 0.95)));
    f.setBold(true);
    // Narrow the numeral rather than make it smaller, down to a condensed face.
    for (int stretch = 100; stretch >= 62; stretch -= 4) {
        // The widths tried go from 100 down to 64 in steps of 4. If even 64 is too wide, it stays
        // set and the loop below shrinks the font, to 6 pixels at the least.
        f.setStretch(stretch);
        if (QFontMetricsF(f).horizontalAdvance(text) <= room.width()) break;
    }
    while (f.pixelSize() > 6 && QFontMetricsF(f).horizontalAdvance(text) > room.width())
        f.setPixelSize(f.pixelSize() - 1);
    const QFontMetricsF fm(f);
    // Centre the digits' ink (their cap height), not the font's line box.
    const qreal w = fm.horizontalAdvance(text), h = fm.capHeight();
    const QPointF base(room.center().x() - w / 2, room.center().y() + h / 2);
    QPainterPath path;
    path.addText(base, f, text);
    p.setPen(Qt::NoPen);
    p.setBrush(a.darker(230));
    p.drawPath(path);
    return img;
}

// Tries each size from pixelSize down to 7 and keeps the first that fits. If none fits, the text
// is painted at 7; a pixelSize of 6 or less is used unchanged.
void drawText(QImage& img, const QRect& box, const QString& text, int pixelSize, QColor colour,
              Qt::Alignment align, bool bold) {
    QPainter p(&img);
    p.setRenderHint(QPainter::TextAntialiasing);
    const int flags = int(align) | Qt::TextWordWrap;
    QFont f = bold ? art::titleFont(pixelSize) : art::textFont(pixelSize);
    for (int px = pixelSize; px > 6; --px) {
        f.setPixelSize(px);
        // Measured with the flags used for painting, so the words wrap the same way. The width is
        // checked too because one long word cannot be wrapped.
        const QRect need = QFontMetrics(f).boundingRect(box, flags, text);
        if (need.width() <= box.width() && need.height() <= box.height()) break;
    }
    p.setFont(f);
    p.setPen(colour);
    p.drawText(box, flags, text);
}

// Oval and Rectangle use the box's full width; the other shapes are built from sq, the largest
// centred square, and so keep their proportions in a wide box.
QPainterPath shapePath(Shape shape, const QRectF& box) {
    QPainterPath path;
    const qreal side = qMin(box.width(), box.height());
    const QRectF sq(box.center().x() - side / 2, box.center().y() - side / 2, side, side);
    switch (shape) {
    case Shape::Circle:
        path.addEllipse(sq);
        break;
    case Shape::Oval:
        path.addEllipse(
            QRectF(box.left(), box.center().y() - box.height() * 0.32, box.width(), box.height() * 0.64));
        break;
    case Shape::Square:
        path.addRect(sq);
        break;
    case Shape::Rectangle:
        path.addRect(
            QRectF(box.left(), box.center().y() - box.height() * 0.3, box.width(), box.height() * 0.6));
        break;
    case Shape::Triangle: {
        const qreal h = side * 0.866;
        path.moveTo(sq.center().x(), sq.center().y() - h / 2);
        path.lineTo(sq.right(), sq.center().y() + h / 2);
        path.lineTo(sq.left(), sq.center().y() + h / 2);
        path.closeSubpath();
        break;
    }
    case Shape::Diamond:
        path = polygon(QRectF(sq.left() + side * 0.15, sq.top(), side * 0.7, side), 4, -90);
        break;
    case Shape::Pentagon:
        path = polygon(sq, 5, -90);
        break;
    case Shape::Hexagon:
        path = polygon(sq, 6, 0);
        break;
    case Shape::Star:
        path = polygon(sq, 5, -90, 0.45);
        break;
    case Shape::Heart: {
        const qreal x = sq.left(), y = sq.top(), s = side;
        // Runs from the bottom tip up the left lobe to the dip at the top, then down the right
        // lobe, whose points mirror the left ones (0.26 against 0.74).
        path.moveTo(x + s * 0.5, y + s * 0.92);
        path.cubicTo(x + s * 0.1, y + s * 0.62, x - s * 0.02, y + s * 0.36, x + s * 0.12, y + s * 0.18);
        path.cubicTo(x + s * 0.26, y + s * 0.0, x + s * 0.46, y + s * 0.06, x + s * 0.5, y + s * 0.24);
        path.cubicTo(x + s * 0.54, y + s * 0.06, x + s * 0.74, y + s * 0.0, x + s * 0.88, y + s * 0.18);
        path.cubicTo(x + s * 1.02, y + s * 0.36, x + s * 0.9, y + s * 0.62, x + s * 0.5, y + s * 0.92);
        path.closeSubpath();
        break;
    }
    }
    return path;
}

QImage shapePicture(QSize size, Shape shape, QColor fill) {
    QImage img = canvas(size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal pen = qMax(1.5, qMin(size.width(), size.height()) * 0.04);
    // Inset by the whole pen although only half of it falls outside the path: at 100 x 100 the pen
    // is 4 and the outline stays 2 pixels clear of the edge.
    const QRectF box = QRectF(img.rect()).adjusted(pen, pen, -pen, -pen);
    p.setPen(QPen(fill.darker(150), pen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
    p.drawPath(shapePath(shape, box));
    return img;
}

} // namespace sb::media
