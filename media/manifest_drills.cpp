// Pictures of the timed drills: the car, the train, the ball and the bus,
// the scene each one travels through and the green resume button.
#include "media/drawing.h"
#include "media/registry.h"
#include "platform/artwork.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace sb::media {

namespace {

// Scenes lie below the glyph row: 15345 x 7680 twips.
const QSize kScene(1023, 512);

// Hints live in the painter's state, so this is called after every begin, including the second one
// in busScene.
void smooth(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
}

// The point (x, y) is the top left corner of the pixmap, not its centre, and px is the size asked
// of the emoji.
void emojiAt(QPainter& p, const char* e, qreal x, qreal y, int px) {
    p.drawPixmap(QPointF(x, y), art::emoji(QString::fromUtf8(e), px));
}

// A soft strip where the log of answered problems stands.
void logStrip(QPainter& p, const QRectF& r, QColor tint) {
    // The pen and brush set here stay on the painter; callers that draw afterwards set their own.
    // darker(125) divides the tint's brightness by 1.25 for the rim.
    p.setPen(QPen(tint.darker(125), 1.5));
    p.setBrush(tint);
    p.drawRoundedRect(r, 10, 10);
}

// The gradient runs between the rectangle's own top and bottom, so a full field and a low strip
// both show the whole range from light to dark. fillRect leaves the painter's pen and brush alone.
void grass(QPainter& p, const QRectF& r) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(0x9FD97A));
    g.setColorAt(1, QColor(0x6FBF4F));
    p.fillRect(r, g);
}

// A sky down to skyBottom and grass from grassTop (what lies between is the caller's).
void skyAndGrass(QPainter& p, qreal skyBottom, qreal grassTop) {
    // The two edges may meet or leave a gap: trackScene passes 182 twice, while busScene passes
    // 230 and 262 and fills the 32 pixels between with its road.
    QLinearGradient sky(0, 0, 0, skyBottom);
    sky.setColorAt(0, QColor(0xBFE6FF));
    sky.setColorAt(1, QColor(0xE9F7FF));
    p.fillRect(QRectF(0, 0, kScene.width(), skyBottom), sky);
    grass(p, QRectF(0, grassTop, kScene.width(), kScene.height() - grassTop));
}

// ---------------------------------------------------------------- the car, seen from above

QImage car() {
    QImage img = canvas(QSize(88, 160));
    QPainter p(&img);
    smooth(p);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2B2B2B)); // wheels
    // The wheels go down before the body, which then hides their inner halves: the left ones span
    // x 2 to 14 and the body starts at 8, leaving 6 pixels showing.
    for (qreal y : {22.0, 118.0}) {
        p.drawRoundedRect(QRectF(2, y, 12, 26), 4, 4);
        p.drawRoundedRect(QRectF(74, y, 12, 26), 4, 4);
    }
    // Dark, light, dark across the width makes the flat shape look rounded.
    QLinearGradient body(0, 0, 88, 0);
    body.setColorAt(0, QColor(0xD8342C));
    body.setColorAt(0.5, QColor(0xF25A4A));
    body.setColorAt(1, QColor(0xD8342C));
    p.setPen(QPen(QColor(0x8E1F1A), 2));
    p.setBrush(body);
    p.drawRoundedRect(QRectF(8, 4, 72, 152), 26, 22);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xBFE3F7)); // windscreen (the car drives up) and rear window
    QPainterPath front;
    front.moveTo(18, 44);
    front.quadTo(44, 30, 70, 44);
    front.lineTo(66, 58);
    front.lineTo(22, 58);
    front.closeSubpath();
    p.drawPath(front);
    p.drawRoundedRect(QRectF(22, 134, 44, 12), 4, 4);
    p.setBrush(QColor(0xFFF4B0)); // headlights
    p.drawEllipse(QRectF(16, 6, 14, 9));
    p.drawEllipse(QRectF(58, 6, 14, 9));
    p.setPen(QPen(QColor(0x8E1F1A), 1.5)); // the white roof the problem is written on
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(18, 62, 52, 70), 8, 8);
    return img;
}

// ---------------------------------------------------------------- the train, going left

QImage train() {
    QImage img = canvas(QSize(233, 168));
    QPainter p(&img);
    smooth(p);
    // The carriage, whose window frames the problem.
    p.setPen(QPen(QColor(0x1F4E8C), 2));
    p.setBrush(QColor(0x3E86D9));
    p.drawRoundedRect(QRectF(104, 62, 126, 92), 10, 10);
    p.setBrush(QColor(0xF3C53B));
    p.drawRect(QRectF(104, 138, 126, 8));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2A66B0));
    p.drawRoundedRect(QRectF(98, 54, 138, 12), 5, 5);
    p.setBrush(QColor(0x333333));
    // Each x is a wheel's centre. The 24-pixel wheels end at y 168, the picture's bottom edge, and
    // the hubs below share their centre at y 156.
    for (qreal x : {124.0, 206.0}) p.drawEllipse(QRectF(x - 12, 144, 24, 24));
    p.setBrush(QColor(0x9A9A9A));
    for (qreal x : {124.0, 206.0}) p.drawEllipse(QRectF(x - 5, 151, 10, 10));
    // Drawn before the engine, so that the emoji covers the coupling's front end where they
    // overlap.
    p.setPen(QPen(QColor(0x444444), 4)); // the coupling
    p.drawLine(QPointF(92, 140), QPointF(106, 140));
    // The engine in front.
    emojiAt(p, "\xF0\x9F\x9A\x82", -2, 52, 112);
    return img;
}

// ---------------------------------------------------------------- the scenes

QImage roadScene() {
    QImage img = canvas(kScene);
    QPainter p(&img);
    smooth(p);
    // Grass fills the whole scene first; everything after is painted over it, so the order runs
    // from back to front.
    grass(p, QRectF(0, 0, kScene.width(), kScene.height()));
    // The road up the middle, with the finish at the top.
    p.fillRect(QRectF(400, 0, 222, kScene.height()), QColor(0x5B5F66));
    // The white edge lines lie just outside the road, which spans x 400 to 622.
    p.fillRect(QRectF(394, 0, 6, kScene.height()), Qt::white);
    p.fillRect(QRectF(622, 0, 6, kScene.height()), Qt::white);
    p.setPen(QPen(QColor(0xF7E27A), 4, Qt::CustomDashLine));
    QPen dash = p.pen();
    // Dash lengths count in pen widths: at width 4, {5, 4} gives 20 pixels of line and 16 of gap.
    // The line starts at y 20 to stay clear of the chequered band, 16 pixels high.
    dash.setDashPattern({5, 4});
    p.setPen(dash);
    p.drawLine(QPointF(511, 20), QPointF(511, kScene.height()));
    // Fourteen squares of 16 pixels make 224, enough to span the 222-pixel road. The parity of
    // column plus row swaps the colours between neighbours and between the two rows.
    for (int i = 0; i < 14; ++i)
        for (int row = 0; row < 2; ++row)
            p.fillRect(QRectF(400 + i * 16, row * 8, 16, 8), (i + row) % 2 ? Qt::black : Qt::white);
    emojiAt(p, "\xF0\x9F\x8F\x81", 640, 0, 40);
    // The two light-green strips that hold the log.
    logStrip(p, QRectF(44, 8, 222, 492), QColor(0xD9F5C8));
    logStrip(p, QRectF(708, 8, 222, 492), QColor(0xD9F5C8));
    // Trees stand in the margins between strips and road; the right-hand ones sit 70 pixels lower,
    // so the two sides do not line up.
    for (qreal y : {40.0, 190.0, 340.0}) {
        emojiAt(p, "\xF0\x9F\x8C\xB3", 300, y, 64);
        emojiAt(p, "\xF0\x9F\x8C\xB2", 640, y + 70, 56);
    }
    emojiAt(p, "\xF0\x9F\x8C\xBC", 290, 470, 30);
    emojiAt(p, "\xF0\x9F\x8C\xB7", 950, 470, 30);
    return img;
}

QImage trackScene() {
    QImage img = canvas(kScene);
    QPainter p(&img);
    smooth(p);
    // Sky and grass meet at 182 without a gap, and the track bed, from 180 to 192, later covers
    // the seam.
    skyAndGrass(p, 182, 182);
    emojiAt(p, "\xE2\x98\x81\xEF\xB8\x8F", 330, 8, 48);
    emojiAt(p, "\xE2\x98\x81\xEF\xB8\x8F", 620, 20, 40);
    emojiAt(p, "\xF0\x9F\x8C\xB3", 820, 100, 70);
    emojiAt(p, "\xF0\x9F\x8C\xB2", 470, 110, 60);
    // The station the train must reach.
    emojiAt(p, "\xF0\x9F\x9A\x89", 0, 82, 96);
    // The track.
    p.fillRect(QRectF(0, 180, kScene.width(), 12), QColor(0x8B5A2B));
    p.setPen(QPen(QColor(0x555555), 3));
    p.drawLine(QPointF(0, 179), QPointF(kScene.width(), 179));
    p.drawLine(QPointF(0, 188), QPointF(kScene.width(), 188));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x6B4423));
    // Sleepers are 8 wide with gaps of 10; the last starts at 1008, inside the 1023-pixel width.
    for (int x = 0; x < kScene.width(); x += 18) p.drawRect(QRectF(x, 190, 8, 5));
    logStrip(p, QRectF(40, 214, 945, 290), QColor(0xEAF6FF));
    return img;
}

QImage goalScene() {
    QImage img = canvas(kScene);
    QPainter p(&img);
    smooth(p);
    grass(p, QRectF(0, 0, kScene.width(), kScene.height()));
    p.setPen(QPen(QColor(255, 255, 255, 150), 3));
    p.drawLine(QPointF(0, 176), QPointF(kScene.width(), 176));
    // Centred on the line at y 176, so half of the flattened circle lies on either side of it.
    p.drawEllipse(QPointF(700, 176), 70, 30);
    // The goal: posts, a bar and the net around the white problem frame.
    const QRectF goal(104, 44, 136, 128);
    p.setPen(QPen(QColor(255, 255, 255, 170), 1));
    // A thread moves 40 pixels right while it drops the goal's height: the first runs from (64,
    // 44) to (104, 172), the foot of the left post.
    for (qreal x = goal.left() - 40; x <= goal.right(); x += 10) p.drawLine(QPointF(x, goal.top()), QPointF(x + 40, goal.bottom()));
    for (qreal y = goal.top(); y <= goal.bottom(); y += 10) p.drawLine(QPointF(goal.left() - 36, y), QPointF(goal.left(), y));
    // Frame after net, so the posts cover the thread ends. With round caps the 7-pixel posts reach
    // y 175.5, touching the line at 176.
    p.setPen(QPen(Qt::white, 7, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(goal.topLeft(), goal.topRight());
    p.drawLine(goal.topRight(), QPointF(goal.right(), goal.bottom()));
    p.drawLine(goal.topLeft(), goal.bottomLeft());
    p.setPen(QPen(QColor(0xB0B0B0), 2));
    p.drawLine(goal.topLeft(), QPointF(goal.left() - 36, goal.top() + 16));
    logStrip(p, QRectF(40, 238, 945, 266), QColor(0xE6F7D9));
    return img;
}

QImage busScene() {
    QImage img = canvas(kScene);
    QPainter p(&img);
    smooth(p);
    // The gap from 230 to 262 is left unpainted here and must be filled by the road below.
    skyAndGrass(p, 230, 262);
    emojiAt(p, "\xE2\x98\x80\xEF\xB8\x8F", 900, 6, 56);
    emojiAt(p, "\xE2\x98\x81\xEF\xB8\x8F", 560, 20, 46);
    // The school and the stop.
    emojiAt(p, "\xF0\x9F\x8F\xAB", 20, 40, 200);
    p.setPen(QPen(QColor(0x6A6A6A), 5));
    // The post ends at 232, two pixels into the road, which is painted later and hides its foot.
    p.drawLine(QPointF(290, 140), QPointF(290, 232));
    p.setPen(QPen(QColor(0x1F6FB8), 3));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(252, 78, 76, 64), 8, 8);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1F6FB8));
    p.drawRoundedRect(QRectF(252, 62, 76, 18), 6, 6);
    // drawText works on the image itself, and an image can have only one active painter, so this
    // one lets go first.
    p.end();
    drawText(img, QRect(254, 62, 72, 18), "BUS STOP", 12, Qt::white);
    // begin resets the painter to defaults: the hints are set again here, and pen and brush must
    // be set anew before further drawing.
    p.begin(&img);
    smooth(p);
    // The road.
    p.fillRect(QRectF(0, 230, kScene.width(), 32), QColor(0x5B5F66));
    p.setPen(QPen(QColor(0xF7E27A), 3));
    QPen dash = p.pen();
    // At pen width 3 this gives dashes of 18 pixels and gaps of 15.
    dash.setDashPattern({6, 5});
    p.setPen(dash);
    p.drawLine(QPointF(0, 246), QPointF(kScene.width(), 246));
    logStrip(p, QRectF(40, 280, 945, 220), QColor(0xFFF4D6));
    return img;
}

// ---------------------------------------------------------------- the resume button

QImage resumeButton() {
    QImage img = canvas(QSize(38, 44));
    QPainter p(&img);
    smooth(p);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x22A447));
    p.drawEllipse(QRectF(2, 5, 34, 34));
    // The glyph's box shares the disc's centre, (19, 22); moving one means moving the other.
    art::paintGlyph(p, art::Glyph::Play, QRect(4, 7, 30, 30));
    return img;
}

// Each path is registered with a function that draws the picture, not with a finished image. Ball
// and bus are single emoji and need no drawing function of their own.
const Manifest drills("timed drills", [] {
    addPicture("/drills/car.png", [] { return car(); });
    addPicture("/drills/train.png", [] { return train(); });
    addPicture("/drills/ball.png", [] { return emojiPicture(QSize(99, 93), QString::fromUtf8("\xE2\x9A\xBD"), 0.96); });
    addPicture("/drills/bus.png", [] { return emojiPicture(QSize(163, 102), QString::fromUtf8("\xF0\x9F\x9A\x8C"), 1.0); });
    addPicture("/drills/roadscene.png", [] { return roadScene(); });
    addPicture("/drills/trackscene.png", [] { return trackScene(); });
    addPicture("/drills/goalscene.png", [] { return goalScene(); });
    addPicture("/drills/busscene.png", [] { return busScene(); });
    addPicture("/drills/imgstart.png", [] { return resumeButton(); });
});

} // namespace

} // namespace sb::media
