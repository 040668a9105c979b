// Pictures of the number reading screens: the place box that MAKE PARTS puts
// behind each digit.
#include "media/drawing.h"
#include "media/registry.h"
#include "platform/artwork.h"

#include <QLinearGradient>
#include <QPainter>

namespace sb::media {

namespace {

// A soft card with a slot for the digit, 855 x 1095 twips as the boxes are.
QImage placeBox() {
    // Opaque to its edges: the box shows the picture over its own back.
    QImage img = canvas(QSize(57, 73), Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(1, 1, img.width() - 2, img.height() - 2);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    const QColor a = art::accent(3);
    g.setColorAt(0, a.lighter(175));
    g.setColorAt(1, a.lighter(135));
    p.setPen(QPen(a.darker(130), 2));
    p.setBrush(g);
    p.drawRect(r);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 210));
    p.drawRoundedRect(QRectF(8, 10, img.width() - 16, img.height() - 20), 6, 6);
    return img;
}

const Manifest readnumbers("readnumbers", [] { addPicture("/numbac.jpg", placeBox); });

} // namespace

} // namespace sb::media
