// Pictures of the counting screens: balls, flowers and cars to sort, toys,
// ice cream cones and donuts to match, balloons and their bursts, animals and
// birds, and the cell tiles of the 1-to-100 grids. Most are Noto Color Emoji;
// where a kind comes in several colours the one emoji is recoloured.
#include "media/drawing.h"
#include "media/registry.h"
#include "platform/artwork.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include <algorithm>
#include <functional>

namespace sb::media {

namespace {

QString e(const char* utf8) { return QString::fromUtf8(utf8); }

// Pixels whose hue lies within [from, to] degrees (wrapping at 360) and that
// carry colour take the hue `hue`; saturation and value are scaled.
void recolour(QImage& img, int from, int to, int hue, qreal satScale = 1.0, qreal valScale = 1.0,
              qreal minSat = 0.25) {
    img = img.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < img.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = QColor::fromRgba(line[x]);
            if (c.alpha() == 0) continue;
            const int h = c.hsvHue();
            const bool inRange = from <= to ? (h >= from && h <= to) : (h >= from || h <= to);
            if (h < 0 || !inRange || c.hsvSaturationF() < minSat) continue;
            QColor n = QColor::fromHsvF(hue / 360.0, std::clamp(c.hsvSaturationF() * satScale, 0.0, 1.0),
                                        std::clamp(c.valueF() * valScale, 0.0, 1.0), c.alphaF());
            line[x] = n.rgba();
        }
    }
}

// Light, nearly colourless pixels (cream, icing) are tinted with `tint`.
void tintLight(QImage& img, QColor tint, qreal minValue = 0.72, qreal maxSat = 0.3) {
    img = img.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < img.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = QColor::fromRgba(line[x]);
            if (c.alpha() == 0 || c.valueF() < minValue || c.hsvSaturationF() > maxSat) continue;
            const qreal v = c.valueF();
            line[x] = qRgba(int(tint.red() * v), int(tint.green() * v), int(tint.blue() * v), c.alpha());
        }
    }
}

// The picture without its transparent margins, so that it fills its card.
QImage cropped(const QImage& in) {
    const QImage img = in.convertToFormat(QImage::Format_ARGB32);
    int l = img.width(), t = img.height(), r = -1, b = -1;
    for (int y = 0; y < img.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(line[x]) > 16) {
                l = std::min(l, x), r = std::max(r, x), t = std::min(t, y), b = std::max(b, y);
            }
    }
    return r < l ? img : img.copy(QRect(QPoint(l, t), QPoint(r, b)));
}

// A picture on a white rounded card, the look of every grid picture.
QImage onCard(QSize size, const QImage& uncropped, qreal fill = 0.86) {
    const QImage picture = cropped(uncropped);
    QImage img = canvas(size, Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setPen(QPen(QColor(0xC8, 0xC8, 0xD8), 1.5));
    p.setBrush(QColor(0xFD, 0xFD, 0xFF));
    const QRectF r = QRectF(img.rect()).adjusted(1, 1, -1, -1);
    p.drawRoundedRect(r, 8, 8);
    const QSizeF s = QSizeF(picture.size()).scaled(QSizeF(size) * fill, Qt::KeepAspectRatio);
    p.drawImage(QRectF(QPointF((size.width() - s.width()) / 2, (size.height() - s.height()) / 2), s), picture);
    return img;
}

QImage emojiImage(const QString& emoji, int px) { return art::emoji(emoji, px).toImage(); }

// ---------------------------------------------------------------- sort and count

const char* const kBalls[6] = {"\U0001F3BE", "\u26BD", "\u26BE", "\U0001F3B1", "\U0001F3C0", "\U0001F3C8"};
// Pink, yellow, magenta, pink-red and red flowers.
const char* const kFlowers[5] = {"\U0001F338", "\U0001F33C", "\U0001F337", "\U0001F33A", "\U0001F339"};

// A tennis ball: yellow-green felt with its two white curves.
QImage tennisBall(int px) {
    QImage img = canvas(QSize(px, px));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(2, 2, px - 4, px - 4);
    QRadialGradient g(r.center() - QPointF(px * 0.15, px * 0.15), px * 0.6);
    g.setColorAt(0, QColor(0xEE, 0xFF, 0x60));
    g.setColorAt(1, QColor(0xB0, 0xD0, 0x10));
    p.setPen(QPen(QColor(0x80, 0x98, 0x10), 2));
    p.setBrush(g);
    p.drawEllipse(r);
    p.setClipRegion(QRegion(r.toRect(), QRegion::Ellipse));
    p.setPen(QPen(Qt::white, px * 0.06));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(-px * 0.62, px * 0.08, px * 0.9, px * 0.84));
    p.drawEllipse(QRectF(px * 0.72, px * 0.08, px * 0.9, px * 0.84));
    return img;
}

QImage ball(int k) {
    return onCard(QSize(70, 70), k == 1 ? tennisBall(128) : emojiImage(e(kBalls[k - 1]), 128), 0.84);
}

QImage flower(int k) {
    QImage f = emojiImage(e(kFlowers[k - 1]), 160);
    if (k == 3) recolour(f, 320, 25, 300, 1.2, 1.0, 0.2); // the tulip turns magenta
    return onCard(QSize(100, 100), f, 0.86);
}

// The red car in red, green, dark blue and light blue.
QImage car(int k) {
    QImage c = emojiImage(e("\U0001F697"), 200);
    switch (k) {
    case 2: recolour(c, 330, 20, 125, 1.0, 0.85); break;
    case 3: recolour(c, 330, 20, 228, 1.0, 0.6); break;
    case 4: recolour(c, 330, 20, 200, 0.6, 1.1); break;
    default: break;
    }
    return onCard(QSize(220, 83), c, 0.96);
}

// ---------------------------------------------------------------- match and count

const char* const kToys[5] = {"\U0001F9F8", "\U0001F682", "\U0001FA81", "\U0001F916", "\U0001FA80"};
const QColor kCreams[5] = {QColor(0xFF, 0xA8, 0xC8), QColor(0xB0, 0x78, 0x50), QColor(0x9C, 0xE8, 0xA8),
                           QColor(0xFF, 0xF0, 0x9A), QColor(0xA8, 0xC8, 0xFF)};
const int kIcingHues[5] = {330, 25, 275, 190, 100};

QImage toy(int k, int px) { return onCard(QSize(px, px), emojiImage(e(kToys[k - 1]), 256), 0.84); }

QImage cone(int k, QSize size) {
    QImage c = emojiImage(e("\U0001F366"), 256);
    tintLight(c, kCreams[k - 1]);
    return onCard(size, c, 0.94);
}

QImage donut(int k, int px) {
    QImage d = emojiImage(e("\U0001F369"), 256);
    // Noto's donut wears brown chocolate icing: the icing takes the kind's hue.
    if (k != 2) recolour(d, 0, 40, kIcingHues[k - 1], 1.1, 1.25, 0.3);
    return onCard(QSize(px, px), d, 0.88);
}

// The plain, right, wrong and solution tiles behind a number of the grid.
QImage cellTile(QColor fill, QColor edge) {
    QImage img = canvas(QSize(54, 39), Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(edge, 1.5));
    QLinearGradient g(0, 0, 0, 39);
    g.setColorAt(0, fill.lighter(112));
    g.setColorAt(1, fill.darker(106));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(1, 1, 52, 37), 6, 6);
    return img;
}

// ---------------------------------------------------------------- balloons

// Pink, orange, green, blue, purple and yellow.
const int kBalloonHues[6] = {330, 28, 120, 215, 275, 55};
const qreal kBalloonSat[6] = {0.55, 1.0, 0.9, 0.95, 0.8, 1.0};
const qreal kBalloonVal[6] = {1.1, 1.05, 0.8, 0.95, 0.9, 1.15};

QImage balloonEmoji(int c, int px) {
    QImage b = emojiImage(e("\U0001F388"), px);
    recolour(b, 330, 30, kBalloonHues[c - 1], kBalloonSat[c - 1], kBalloonVal[c - 1], 0.3);
    return b;
}

// The screen's columns, so that a balloon picture melts into its column.
const QColor kColumns[6] = {QColor(0xFA, 0xD2, 0xE6), QColor(0xFF, 0xE4, 0xC8), QColor(0xD2, 0xF0, 0xCD),
                            QColor(0xC8, 0xE1, 0xFA), QColor(0xE8, 0xDD, 0xF5), QColor(0xFF, 0xF5, 0xBE)};

// A balloon with a rim of its own colour, darker, so that even the palest one
// stands out on white paper printed in grey.
QImage balloon(int c, QColor back) {
    const QImage b = balloonEmoji(c, 168);
    QImage rim = b.convertToFormat(QImage::Format_ARGB32);
    const QColor dark = QColor::fromHsvF(kBalloonHues[c - 1] / 360.0, 0.9, 0.5);
    for (int y = 0; y < rim.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(rim.scanLine(y));
        for (int x = 0; x < rim.width(); ++x) line[x] = qRgba(dark.red(), dark.green(), dark.blue(), qAlpha(line[x]));
    }
    QImage img = canvas(QSize(60, 82), back);
    QPainter p(&img);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF at(-12, 0, 84, 84);
    for (int k = 0; k < 8; ++k)
        p.drawImage(at.translated(1.5 * std::cos(k * M_PI / 4), 1.5 * std::sin(k * M_PI / 4)), rim);
    p.drawImage(at, b);
    return img;
}

// A burst balloon: the collision star and torn rubber in the balloon's own
// colour, with the string hanging below.
QImage blasted(int c) {
    QImage img = canvas(QSize(60, 82), kColumns[c - 1]);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QColor col = QColor::fromHsvF(kBalloonHues[c - 1] / 360.0, std::min(1.0, 0.85 * kBalloonSat[c - 1]),
                                        std::min(1.0, 0.85 * kBalloonVal[c - 1]));
    QImage burst = emojiImage(e("\U0001F4A5"), 160);
    recolour(burst, 0, 60, kBalloonHues[c - 1], kBalloonSat[c - 1], std::min(1.0, kBalloonVal[c - 1]), 0.2);
    p.drawImage(QRectF(2, 2, 56, 56), burst);
    // torn pieces
    p.setPen(QPen(col.darker(130), 1));
    p.setBrush(col);
    const QPointF pieces[4][3] = {{{4, 8}, {12, 4}, {9, 15}},
                                  {{50, 6}, {57, 12}, {47, 15}},
                                  {{3, 44}, {11, 40}, {8, 52}},
                                  {{50, 42}, {58, 48}, {49, 52}}};
    for (const auto& t : pieces) p.drawPolygon(t, 3);
    // the knot and the string
    p.drawEllipse(QPointF(30, 58), 3, 2.5);
    p.setPen(QPen(QColor(0x70, 0x70, 0x70), 1.2));
    p.setBrush(Qt::NoBrush);
    QPainterPath s;
    s.moveTo(30, 60);
    s.cubicTo(26, 66, 34, 72, 29, 81);
    p.drawPath(s);
    return img;
}

// ---------------------------------------------------------------- animals

enum class Fix { None, Jaguar, Stork, Seagull, Pigeon, Toucan };
struct Animal {
    const char* emoji;
    Fix fix = Fix::None;
};

// A pen with round ends and corners, for the drawn birds.
QPen outline(QColor c, qreal width) { return QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

// A white stork standing, facing left, in the emoji's flat style: white body
// and neck, black wing tips, a long straight red bill and long red legs.
QImage stork() {
    QImage img = canvas(QSize(256, 256));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor red(0xE5, 0x39, 0x35), redEdge(0xA8, 0x22, 0x1E), white(0xFA, 0xFA, 0xFA),
        edge(0x8A, 0x92, 0x9C), black(0x26, 0x26, 0x2A);
    // Legs and feet, behind the body.
    p.setPen(outline(red, 8));
    p.drawPolyline(QPolygonF({{140, 156}, {136, 204}, {132, 246}}));
    p.drawPolyline(QPolygonF({{164, 156}, {168, 204}, {164, 246}}));
    p.drawLine(QPointF(116, 246), QPointF(142, 246));
    p.drawLine(QPointF(152, 246), QPointF(176, 246));
    // The neck, rising from the front of the body to the head.
    QPainterPath neck;
    neck.moveTo(96, 136);
    neck.cubicTo(76, 112, 72, 86, 62, 62);
    neck.lineTo(92, 54);
    neck.cubicTo(98, 80, 106, 100, 128, 114);
    neck.closeSubpath();
    // The plump body, its tail end raised; neck and body in one outline.
    QPainterPath body;
    body.moveTo(92, 132);
    body.cubicTo(96, 98, 180, 86, 232, 108);
    body.lineTo(246, 122);
    body.cubicTo(222, 152, 150, 176, 112, 162);
    body.cubicTo(96, 156, 90, 144, 92, 132);
    p.setPen(outline(edge, 3));
    p.setBrush(white);
    p.drawPath(body.united(neck));
    // The black flight feathers of the folded wing.
    QPainterPath tips;
    tips.moveTo(150, 110);
    tips.cubicTo(190, 102, 226, 106, 248, 122);
    tips.cubicTo(224, 146, 182, 160, 146, 152);
    tips.cubicTo(162, 138, 162, 122, 150, 110);
    p.setPen(outline(black.darker(130), 2));
    p.setBrush(black);
    p.drawPath(tips);
    // Head and eye.
    p.setPen(outline(edge, 3));
    p.setBrush(white);
    p.drawEllipse(QPointF(78, 52), 22, 19);
    p.setPen(Qt::NoPen);
    p.setBrush(black);
    p.drawEllipse(QPointF(72, 46), 4.5, 4.5);
    // The bill: long, straight and red, tapering to its point.
    QPainterPath bill;
    bill.moveTo(60, 42);
    bill.lineTo(2, 82);
    bill.lineTo(64, 62);
    bill.closeSubpath();
    p.setPen(outline(redEdge, 2));
    p.setBrush(red);
    p.drawPath(bill);
    return img;
}

// A toucan perched on a branch, facing left: a black bird with a white
// throat, a blue ring round its eye and a large orange bill tipped black.
QImage toucan() {
    QImage img = canvas(QSize(256, 256));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor black(0x22, 0x22, 0x26), blackEdge(0x0E, 0x0E, 0x10);
    // The branch and the feet holding it.
    p.setPen(outline(QColor(0x6D, 0x4C, 0x2F), 12));
    p.drawLine(QPointF(96, 232), QPointF(250, 232));
    p.setPen(outline(QColor(0x5C, 0x7C, 0xC0), 6));
    p.drawLine(QPointF(156, 206), QPointF(150, 230));
    p.drawLine(QPointF(176, 206), QPointF(172, 230));
    // The tail hangs below the branch.
    QPainterPath tail;
    tail.moveTo(190, 190);
    tail.lineTo(226, 252);
    tail.lineTo(206, 254);
    tail.lineTo(176, 204);
    tail.closeSubpath();
    p.setPen(outline(blackEdge, 2));
    p.setBrush(black);
    p.drawPath(tail);
    // The body, upright.
    p.drawEllipse(QRectF(118, 64, 96, 150));
    // The white throat and the red under the tail.
    QPainterPath throat;
    throat.moveTo(124, 92);
    throat.cubicTo(118, 120, 124, 140, 140, 150);
    throat.cubicTo(150, 128, 154, 104, 150, 84);
    throat.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF, 0xF6, 0xD8));
    p.drawPath(throat);
    p.setBrush(QColor(0xE5, 0x39, 0x35));
    p.drawEllipse(QRectF(166, 190, 26, 16));
    // The eye in its blue ring.
    p.setBrush(QColor(0x4F, 0xC3, 0xF7));
    p.drawEllipse(QPointF(146, 80), 10, 10);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(146, 80), 4.5, 4.5);
    // The bill: as long as the body is wide, deep at the face, curving down to a black tip.
    QPainterPath bill;
    bill.moveTo(132, 70);
    bill.cubicTo(90, 56, 36, 70, 6, 108);
    bill.cubicTo(40, 104, 96, 110, 134, 108);
    bill.closeSubpath();
    QLinearGradient g(132, 70, 6, 108);
    g.setColorAt(0, QColor(0xFF, 0xD0, 0x30));
    g.setColorAt(0.55, QColor(0xFF, 0x8F, 0x1A));
    g.setColorAt(1, QColor(0xF0, 0x60, 0x10));
    p.setPen(outline(QColor(0x9A, 0x4A, 0x08), 2.5));
    p.setBrush(g);
    p.drawPath(bill);
    QPainterPath tip;
    tip.moveTo(26, 88);
    tip.cubicTo(18, 94, 10, 101, 6, 108);
    tip.cubicTo(14, 107, 22, 106, 30, 106);
    tip.cubicTo(26, 100, 25, 94, 26, 88);
    p.setBrush(black);
    p.drawPath(tip);
    return img;
}

QImage animal(const Animal& a, int px) {
    if (a.fix == Fix::Stork) return onCard(QSize(px, px), stork(), 0.86);
    if (a.fix == Fix::Toucan) return onCard(QSize(px, px), toucan(), 0.86);
    QImage img = emojiImage(e(a.emoji), 256);
    switch (a.fix) {
    case Fix::Jaguar: recolour(img, 20, 60, 28, 1.2, 0.78, 0.3); break;   // a deeper, darker gold than the leopard
    case Fix::Seagull: recolour(img, 180, 260, 210, 0.06, 1.2, 0.2); break; // the blue bird turns white and grey
    case Fix::Pigeon: tintLight(img, QColor(0x8C, 0x98, 0xB4), 0.5, 0.35); break; // blue-grey
    default: break;
    }
    return onCard(QSize(px, px), img, 0.86);
}

// The 32 kinds of the counting screen, in the order of their captions.
const Animal kScreenAnimals[32] = {
    {"\U0001F426"},            // 1 birds
    {"\U0001F981"},            // 2 lions
    {"\U0001F418"},            // 3 elephants
    {"\U0001F415"},            // 4 dogs
    {"\U0001F98A"},            // 5 foxes
    {"\U0001F43B"},            // 6 bears
    {"\U0001F98C"},            // 7 deer
    {"\U0001F992"},            // 8 giraffes
    {"\U0001F416"},            // 9 pigs
    {"\U0001F408"},            // 10 cats
    {"\U0001F405"},            // 11 tigers
    {"\U0001F404"},            // 12 cows
    {"\U0001F407"},            // 13 rabbits
    {"\U0001F411"},            // 14 sheep
    {"\U0001F426", Fix::Seagull}, // 15 seagulls
    {"\U0001F54A", Fix::Pigeon},  // 16 pigeons
    {"\U0001F989"},            // 17 owls
    {"\U0001F412"},            // 18 monkeys
    {"\U0001F98F"},            // 19 rhinoceros
    {"\U0001F406", Fix::Jaguar}, // 20 jaguars
    {"\U0001F406"},            // 21 leopards
    {"\U0001F993"},            // 22 zebras
    {"", Fix::Stork},          // 23 storks, drawn
    {"\U0001F99B"},            // 24 hippos
    {"\U0001F42A"},            // 25 camels
    {"\U0001F40E"},            // 26 horses
    {"\U0001F99C"},            // 27 parrots
    {"\U0001F427"},            // 28 penguins
    {"\U0001F413"},            // 29 cocks
    {"\U0001F9A2"},            // 30 swans
    {"\U0001F9A9"},            // 31 flamingoes
    {"\U0001FACF"},            // 32 donkeys
};
// The sheet's wild animals, farm and pet animals and birds, as kinds of the screen.
const int kWild[13] = {2, 3, 5, 6, 7, 8, 11, 24, 22, 19, 20, 21, 18};
const int kFarm[9] = {4, 10, 26, 25, 12, 32, 9, 14, 13};
const Animal kToucan{"", Fix::Toucan}; // drawn
const int kBirds[10] = {0, 15, 16, 17, 23, 27, 28, 29, 30, 31}; // 0: the toucan

const Animal& sheetBird(int k) { return kBirds[k - 1] == 0 ? kToucan : kScreenAnimals[kBirds[k - 1] - 1]; }

void fill() {
    for (int k = 1; k <= 6; ++k) addPicture(QString("/car/ball%1.jpg").arg(k), [k] { return ball(k); });
    for (int k = 1; k <= 5; ++k) addPicture(QString("/car/fl%1.jpg").arg(k), [k] { return flower(k); });
    for (int k = 1; k <= 4; ++k) addPicture(QString("/car/ca%1.jpg").arg(k), [k] { return car(k); });

    for (int k = 1; k <= 5; ++k) {
        addPicture(QString("/shape1/shape%1.jpg").arg(k), [k] { return toy(k, 140); });
        addPicture(QString("/shape1/hs%1.jpg").arg(k), [k] { return cone(k, QSize(54, 130)); });
        addPicture(QString("/shape1/ms%1.jpg").arg(k), [k] { return donut(k, 70); });
    }
    addPicture("/shape1/skip.jpg", [] { return cellTile(QColor(0xF4, 0xF1, 0xE6), QColor(0xA8, 0xA0, 0x88)); });
    addPicture("/shape1/shapesmall2.jpg", [] { return cellTile(QColor(0x2E, 0xA0, 0x44), QColor(0x1A, 0x60, 0x28)); });
    addPicture("/shape1/shapesmall3.jpg", [] { return cellTile(QColor(0xD8, 0x36, 0x30), QColor(0x80, 0x18, 0x14)); });
    addPicture("/shape1/shapesmall4.jpg", [] { return cellTile(QColor(0x30, 0x6C, 0xD0), QColor(0x18, 0x38, 0x80)); });

    for (int c = 1; c <= 6; ++c) {
        addPicture(QString("/balloon/%1.jpg").arg(c), [c] { return balloon(c, kColumns[c - 1]); });
        addPicture(QString("/balloon/sheet%1.jpg").arg(c), [c] { return balloon(c, Qt::white); });
        addPicture(QString("/balloon/%1b.jpg").arg(c), [c] { return blasted(c); });
    }

    for (int k = 1; k <= 32; ++k)
        addPicture(QString("/animal/an%1.jpg").arg(k), [k] { return animal(kScreenAnimals[k - 1], 120); });
    for (int k = 1; k <= 13; ++k)
        addPicture(QString("/animal/san%1.jpg").arg(k), [k] { return animal(kScreenAnimals[kWild[k - 1] - 1], 146); });
    for (int k = 1; k <= 9; ++k)
        addPicture(QString("/animal/spn%1.jpg").arg(k), [k] { return animal(kScreenAnimals[kFarm[k - 1] - 1], 146); });
    for (int k = 1; k <= 10; ++k)
        addPicture(QString("/animal/sbn%1.jpg").arg(k), [k] { return animal(sheetBird(k), 146); });
}

} // namespace

static const Manifest counting("counting", fill);

} // namespace sb::media
