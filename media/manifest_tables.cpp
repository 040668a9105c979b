// Pictures of the table screens: the number tiles, the question-mark disc
// of an unanswered row and the print panel's face.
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

// The print panel: the heading, the close glyph at the top right and the
// plates under EXERCISE and SOLUTION (2550 x 2430 twips).
QImage printPanel() {
    QImage img = canvas(QSize(170, 162));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(img.rect()).adjusted(1, 1, -1, -1);
    p.setPen(QPen(art::accent(2).darker(130), 2));
    p.setBrush(art::paper());
    p.drawRoundedRect(r, 12, 12);
    const QRectF head(r.left() + 5, r.top() + 4, 128, 22);
    p.setPen(Qt::NoPen);
    p.setBrush(art::accent(2).darker(110));
    p.drawPath(art::buttonShape(head));
    p.setFont(art::titleFont(12));
    p.setPen(Qt::white);
    p.drawText(head, Qt::AlignCenter, "PRINT OPTIONS");
    art::paintGlyph(p, art::Glyph::Close, QRect(140, 2, 22, 22));
    const QColor plates[2] = {QColor(0x23A455), QColor(0xE07A12)};
    const QRectF places[2] = {QRectF(22, 74, 124, 30), QRectF(22, 125, 124, 28)};
    for (int i = 0; i < 2; ++i) {
        p.setPen(QPen(plates[i].darker(130), 1.5));
        p.setBrush(plates[i]);
        p.drawPath(art::buttonShape(places[i]));
    }
    return img;
}

const Manifest tables("tables", [] {
    for (int n = 1; n <= 200; ++n)
        addPicture(QString("/number/%1.jpg").arg(n), [n] { return numberTile(kNumberSize, n); });
    addPicture("/tables/qdisc.gif", questionDisc);
    addPicture("/tables/printpanel.png", printPanel);
});

} // namespace

} // namespace sb::media
