// Pictures of the long division screens: the arrows that bring a digit down.
#include "media/drawing.h"
#include "media/registry.h"

#include <QPainter>
#include <QPainterPath>

namespace sb::media {

namespace {

// A downward arrow filling the picture: a stem and a head at the foot.
QImage downArrow(QSize size) {
    QImage img = canvas(size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink(0x1E, 0x6F, 0xD9);
    const qreal cx = size.width() / 2.0, head = std::min<qreal>(7, size.height() * 0.45);
    p.setPen(QPen(ink, 2.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(cx, 1), QPointF(cx, size.height() - head + 0.5));
    QPainterPath tip;
    tip.moveTo(1, size.height() - head);
    tip.lineTo(size.width() - 1, size.height() - head);
    tip.lineTo(cx, size.height() - 0.5);
    tip.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawPath(tip);
    return img;
}

const Manifest muldiv("long multiplication and division", [] {
    addPicture("/images/darrow.gif", [] { return downArrow(QSize(15, 34)); });   // 225 x 510 twips
    addPicture("/images/ldarrow.gif", [] { return downArrow(QSize(15, 160)); }); // 225 x 2400 twips
});

} // namespace

} // namespace sb::media
