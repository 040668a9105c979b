// Pictures of the worked-solution screens: the "My Problem" buttons, the
// printer of the solution print box, the print panel and the My Problem panel.
#include "media/drawing.h"
#include "media/registry.h"
#include "platform/artwork.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

namespace sb::media {

namespace {

const QColor kInk(0x22, 0x33, 0x55);

QFont boldFont(int px) {
    QFont f = art::titleFont(px);
    f.setBold(true);
    return f;
}

// 114 x 33: a round badge with the operation's sign, then "My Problem".
QImage myProblemButton(const QString& sign, QColor badge) {
    QImage img = canvas(QSize(114, 33));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The Solution print box starts 5 pixels before this button ends: the
    // pill stops short of it, so the two never overlap on the screen.
    const QRectF pill(0.5, 0.5, 106, 32);
    p.setPen(QPen(badge.darker(130), 1.2));
    p.setBrush(QColor(0xFF, 0xF8, 0xE1));
    p.drawRoundedRect(pill, 16, 16);
    const QRectF disc(3, 3, 27, 27);
    p.setPen(QPen(badge.darker(140), 1.2));
    p.setBrush(badge);
    p.drawEllipse(disc);
    p.setPen(QPen(Qt::white, 3.2, Qt::SolidLine, Qt::RoundCap));
    const QPointF c = disc.center();
    if (sign == "+" || sign == "-") {
        p.drawLine(QPointF(c.x() - 7, c.y()), QPointF(c.x() + 7, c.y()));
        if (sign == "+") p.drawLine(QPointF(c.x(), c.y() - 7), QPointF(c.x(), c.y() + 7));
    } else if (sign == "x") {
        p.drawLine(QPointF(c.x() - 5.5, c.y() - 5.5), QPointF(c.x() + 5.5, c.y() + 5.5));
        p.drawLine(QPointF(c.x() + 5.5, c.y() - 5.5), QPointF(c.x() - 5.5, c.y() + 5.5));
    } else {
        p.drawLine(QPointF(c.x() - 7, c.y()), QPointF(c.x() + 7, c.y()));
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(c.x(), c.y() - 5.5), 2, 2);
        p.drawEllipse(QPointF(c.x(), c.y() + 5.5), 2, 2);
    }
    QFont f = boldFont(14);
    while (f.pixelSize() > 8 && QFontMetrics(f).horizontalAdvance("My Problem") > 70) f.setPixelSize(f.pixelSize() - 1);
    p.setFont(f);
    p.setPen(kInk);
    p.drawText(QRectF(32, 0, 74, 33), Qt::AlignCenter, "My Problem");
    return img;
}

// 93 x 27: the light card of the solution print box with a printer on the left.
QImage solutionPrinter() {
    QImage img = canvas(QSize(93, 27));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x8565E8).lighter(120), 1));
    p.setBrush(QColor(0xF3, 0xEF, 0xFF));
    p.drawRoundedRect(QRectF(0.5, 0.5, 92, 26), 8, 8);
    art::paintGlyph(p, art::Glyph::Print, QRect(3, 2, 23, 23));
    return img;
}

// 170 x 162: "PRINT OPTIONS" with a close mark, a blue and a yellow-green button.
QImage printOptions() {
    QImage img = canvas(QSize(170, 162), QColor(0xF4, 0xF7, 0xFB));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x80, 0x90, 0xA8), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0.5, 0.5, 169, 161));
    p.fillRect(QRect(1, 1, 168, 26), QColor(0x2B, 0x4C, 0x8C));
    p.setPen(Qt::white);
    p.setFont(boldFont(12));
    p.drawText(QRect(8, 1, 120, 26), Qt::AlignVCenter | Qt::AlignLeft, "PRINT OPTIONS");
    art::paintGlyph(p, art::Glyph::Close, QRect(144, 3, 21, 21));
    auto button = [&](const QRectF& r, QColor c) {
        p.setPen(QPen(c.darker(135), 1.2));
        p.setBrush(c);
        p.drawRoundedRect(r, 8, 8);
    };
    button(QRectF(16, 72, 138, 32), QColor(0x2F, 0x7F, 0xE0));
    button(QRectF(16, 123, 138, 28), QColor(0xB4, 0xE0, 0x4A));
    return img;
}

// 204 x 125: "MY PROBLEM" with a close mark, a light-blue body and a yellow "Solve" bar.
// The My Problem panel w x h pixels with its Solve bar at barTop.
QImage myProblemPanel(int w, int h, int barTop) {
    QImage img = canvas(QSize(w, h), QColor(0xCF, 0xE8, 0xFA));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(QRect(0, 0, w, 26), Qt::white);
    p.setPen(QPen(QColor(0x5A, 0x8F, 0xC0), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0.5, 0.5, w - 1, h - 1));
    p.drawLine(QPointF(0, 26.5), QPointF(w, 26.5));
    p.setPen(kInk);
    p.setFont(boldFont(12));
    p.drawText(QRect(8, 0, 150, 26), Qt::AlignVCenter | Qt::AlignLeft, "MY PROBLEM");
    // The close mark "X" in its square.
    const QRectF x(w - 24, 4, 18, 18);
    p.setPen(QPen(QColor(0xC0, 0x30, 0x30), 1.2));
    p.setBrush(QColor(0xFF, 0xEC, 0xEC));
    p.drawRect(x);
    p.setPen(QPen(QColor(0xC0, 0x30, 0x30), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(x.topLeft() + QPointF(4.5, 4.5), x.bottomRight() - QPointF(4.5, 4.5));
    p.drawLine(x.topRight() + QPointF(-4.5, 4.5), x.bottomLeft() + QPointF(4.5, -4.5));
    // The "Solve" bar.
    const QRectF bar(6, barTop, w - 12, 25);
    p.setPen(QPen(QColor(0xD9, 0xA4, 0x00), 1.2));
    p.setBrush(QColor(0xFF, 0xD8, 0x3A));
    p.drawRoundedRect(bar, 7, 7);
    p.setPen(kInk);
    p.setFont(boldFont(14));
    p.drawText(bar, Qt::AlignCenter, "Solve");
    return img;
}

const Manifest worked("worked solutions", [] {
    addPicture("/images/myprobadd.gif", [] { return myProblemButton("+", QColor(0x27, 0xB4, 0x5E)); });
    addPicture("/images/myprobsub.gif", [] { return myProblemButton("-", QColor(0xF0, 0x6A, 0x3E)); });
    addPicture("/images/myprobmul.gif", [] { return myProblemButton("x", QColor(0x85, 0x65, 0xE8)); });
    addPicture("/images/myprobdiv.gif", [] { return myProblemButton("/", QColor(0x2F, 0x8F, 0xEF)); });
    addPicture("/images/printsol.gif", solutionPrinter);
    addPicture("/images/printoption.gif", printOptions);
    addPicture("/images/myproblem.gif", [] { return myProblemPanel(204, 125, 94); });
    // The five-number panels of the multiple addition screen.
    addPicture("/images/myproblem5.gif", [] { return myProblemPanel(202, 193, 162); });
});

} // namespace

} // namespace sb::media
