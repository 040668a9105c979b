#pragma once
// Picture helpers for the manifests, in the screens' one style (platform/artwork).
#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QSize>
#include <QString>

namespace sb::media {

// A blank picture (transparent unless a fill is given), ready to paint on.
QImage canvas(QSize size, QColor fill = Qt::transparent);

// An emoji alone, centred and as large as fits, on a transparent picture.
QImage emojiPicture(QSize size, const QString& emoji, qreal fill = 0.92);
// An emoji on a rounded card tinted with an accent colour.
QImage emojiCard(QSize size, const QString& emoji, int accentIndex);
// Text or a numeral, centred on a rounded card; pixelSize 0 fits it to the card.
QImage textCard(QSize size, const QString& text, int accentIndex, int pixelSize = 0);
// A number tile: the numeral as large as the card allows, narrowed (never
// shrunk below the card's height) when it has many digits; any size, any number.
QImage numberTile(QSize size, int n);
// Text painted onto an existing picture, shrunk until it fits the box.
void drawText(QImage& img, const QRect& box, const QString& text, int pixelSize, QColor colour,
              Qt::Alignment align = Qt::AlignCenter, bool bold = true);

enum class Shape { Circle, Oval, Square, Rectangle, Triangle, Diamond, Pentagon, Hexagon, Star, Heart };
QPainterPath shapePath(Shape shape, const QRectF& box);
// A filled shape with a darker outline on a transparent picture.
QImage shapePicture(QSize size, Shape shape, QColor fill);

} // namespace sb::media
