// Pictures of the table screens: the number tiles and the question-mark
// disc of an unanswered row.
#include "media/drawing.h"
#include "media/registry.h"
#include "platform/artwork.h"

#include <QPainter>
#include <QPainterPath>

namespace sb::media {

namespace {

// The answer pictures and tiles are 390 x 330 twips (26 x 22 pixels); the
// pictures are drawn at twice that, so they stay sharp where they are shown larger.
constexpr QSize kNumberSize(52, 44);

// A blue disc with a white question mark, 25 x 25 pixels.
QImage questionDisc() {
    QImage img = canvas(QSize(25, 25));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient g(QPointF(9, 8), 16);
    g.setColorAt(0, QColor(0x5BA8F5));
    g.setColorAt(1, QColor(0x1E62C8));
    p.setPen(QPen(QColor(0x154A9A), 1.2));
    p.setBrush(g);
    p.drawEllipse(QRectF(1, 1, 23, 23));
    QFont f = art::titleFont(18);
    QPainterPath mark;
    mark.addText(0, 0, f, "?");
    const QRectF b = mark.boundingRect();
    mark.translate(12.5 - b.center().x(), 12.5 - b.center().y());
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(mark);
    return img;
}

const Manifest tables("tables", [] {
    for (int n = 1; n <= 200; ++n)
        addPicture(QString("/number/%1.jpg").arg(n), [n] { return numberTile(kNumberSize, n); });
    addPicture("/tables/qdisc.gif", questionDisc);
});

} // namespace

} // namespace sb::media
