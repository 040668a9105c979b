// Pictures of the odd-and-even, comparing, rounding and arranging screens:
// the answer buttons in their normal, right and wrong states, the result
// marks, the choice backgrounds, the number line and the arranging tiles.
#include "media/drawing.h"
#include "media/registry.h"
#include "platform/artwork.h"

#include <QPainter>
#include <QPainterPath>

namespace sb::media {

namespace {

enum class State { Normal, Right, Wrong };

QColor stateColour(State s) {
    switch (s) {
    case State::Right: return QColor(0x2FA84F);
    case State::Wrong: return QColor(0xE0443E);
    case State::Normal: break;
    }
    return QColor(0x3D6FC4);
}

// A rounded button with its word or sign in white, coloured by its state;
// drawn at twice the size it is shown, on white as a JPEG has no transparency.
QImage answerButton(QSize size, const QString& text, State s) {
    QImage img = canvas(size, Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(img.rect()).adjusted(2, 2, -2, -2);
    const QColor c = stateColour(s);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, c.lighter(125));
    g.setColorAt(1, c.darker(110));
    p.setPen(QPen(c.darker(140), 2));
    p.setBrush(g);
    p.drawPath(art::buttonShape(r));
    p.end();
    drawText(img, img.rect().adjusted(4, 3, -4, -3), text, int(size.height() * 0.62), Qt::white);
    return img;
}

// A small round mark: a tick on green or a cross on red.
QImage resultMark(bool right) {
    QImage img = canvas(QSize(34, 34), Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(right ? QColor(0x2FA84F) : QColor(0xE0443E));
    p.drawEllipse(QRectF(1, 1, 32, 32));
    p.setPen(QPen(Qt::white, 4.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    if (right) {
        p.drawPolyline(QPolygonF({QPointF(9, 17.5), QPointF(14.5, 23), QPointF(25, 11)}));
    } else {
        p.drawLine(QPointF(11, 11), QPointF(23, 23));
        p.drawLine(QPointF(23, 11), QPointF(11, 23));
    }
    return img;
}

// The back of a rounding choice: white, green after a right pick, red after a wrong one.
QImage choiceBack(QColor fill, QColor border) {
    QImage img = canvas(QSize(186, 72), Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(border, 3));
    p.setBrush(fill);
    p.drawPath(art::buttonShape(QRectF(img.rect()).adjusted(3, 3, -3, -3)));
    return img;
}

// One of the ten pieces of the number line; piece 11 is the highlighted one.
QImage lineSegment(int k) {
    QImage img = canvas(QSize(114, 90), Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const bool lit = k == 11;
    if (lit) p.fillRect(img.rect(), QColor(0xFFE98A));
    p.setPen(QPen(QColor(0x1E62C8), 6, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(0, 30), QPointF(114, 30));
    p.setPen(QPen(QColor(0x505050), 2));
    for (int i = 1; i < 4; ++i) p.drawLine(QPointF(i * 28.5, 22), QPointF(i * 28.5, 38));
    return img;
}

// A tile of the arranging screen: a coloured card with a white plate for the
// number, and a small picture of its own under it.
QImage arrangeTile(int k) {
    static const char* const kEmoji[9] = {"\xF0\x9F\x8D\x8E", "\xF0\x9F\x90\xA0", "\xF0\x9F\x8C\xBC",
                                          "\xF0\x9F\x9A\x97", "\xF0\x9F\x90\xA2", "\xE2\xAD\x90",
                                          "\xF0\x9F\x8D\x93", "\xF0\x9F\x90\xA5", "\xF0\x9F\x8E\x88"};
    QImage img = canvas(QSize(100, 114), Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QColor a = art::accent(k);
    p.setPen(QPen(a.darker(130), 2));
    p.setBrush(a.lighter(150));
    p.drawRoundedRect(QRectF(2, 2, 96, 110), 14, 14);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(12, 22, 76, 42), 10, 10);
    p.drawPixmap(QPointF(34, 72), art::emoji(QString::fromUtf8(kEmoji[k - 1]), 32));
    return img;
}

const Manifest comparing("comparing", [] {
    struct Button {
        const char* stem;
        const char* text;
        QSize size;
    };
    const Button buttons[] = {
        {"odd", "ODD", QSize(94, 58)},      {"even", "EVEN", QSize(94, 58)},
        {"greater", ">", QSize(58, 58)},    {"equal", "=", QSize(58, 58)},
        {"lower", "<", QSize(58, 58)},
    };
    for (const Button& b : buttons) {
        const bool sign = b.size.width() == b.size.height();
        const QString text = b.text;
        const QSize size = b.size;
        // The signs' neutral picture starts with "s"; the words' has none.
        addPicture(QString("/images/%1%2.jpg").arg(sign ? "s" : "", b.stem),
                   [=] { return answerButton(size, text, State::Normal); });
        addPicture(QString("/images/t%1.jpg").arg(b.stem), [=] { return answerButton(size, text, State::Right); });
        addPicture(QString("/images/f%1.jpg").arg(b.stem), [=] { return answerButton(size, text, State::Wrong); });
    }
    addPicture("/images/true2.jpg", [] { return resultMark(true); });
    addPicture("/images/false2.jpg", [] { return resultMark(false); });
    addPicture("/images/sign.jpg", [] { return textCard(QSize(50, 50), "?", 2); });
    addPicture("/images/rgreen.jpg", [] { return choiceBack(QColor(0x2FA84F), QColor(0x1F7A38)); });
    addPicture("/images/rred.jpg", [] { return choiceBack(QColor(0xE0443E), QColor(0xA02A26)); });
    addPicture("/images/rwhite.jpg", [] { return choiceBack(Qt::white, QColor(0x909090)); });
    addPicture("/imgan.jpg", [] { return choiceBack(QColor(0xF4F4F4), QColor(0x909090)); });
    for (int k = 1; k <= 11; ++k) addPicture(QString("/round/%1.jpg").arg(k), [k] { return lineSegment(k); });
    for (int k = 1; k <= 9; ++k) addPicture(QString("/arrange/tile%1.jpg").arg(k), [k] { return arrangeTile(k); });
});

} // namespace

} // namespace sb::media
