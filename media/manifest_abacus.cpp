// Pictures of the abacus and picture screens: the abacus balls and frame, the
// eggs, the shop things with their bought marks, the basket things, the group
// pictures, the things to take away with their crossed twins, the kinds to
// add, and the pictures the sheets carry.
#include "facilities/abacus/abacusart.h"
#include "media/drawing.h"
#include "media/registry.h"
#include "platform/artwork.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <array>

namespace sb::media {

namespace {

// Converts twips to pixels at 15 twips to the pixel, rounding to nearest for values from zero up:
// 340 gives 347 / 15 = 23, and 375 gives 382 / 15 = 25. Integer division cuts toward zero, so a
// negative length would not round the same way.
constexpr int px(int twips) { return (twips + 7) / 15; }

// Render hints belong to one painter and are gone when it is, so a drawing function calls this
// again for the painter it opens.
void antialias(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
}

// ---------------------------------------------------------------- abacus

const std::array<QColor, 11> kRodColours = {QColor(),          QColor(40, 90, 220),  QColor(200, 40, 190),
                                            QColor(20, 190, 190), QColor(120, 220, 90), QColor(220, 40, 40),
                                            QColor(245, 170, 20), QColor(20, 150, 50),  QColor(110, 180, 245),
                                            QColor(130, 60, 200), QColor(140, 140, 140)};

// Needs k from 1 to 10. Entry 0 of the colour table is an empty QColor that keeps rod numbers and
// indexes equal, and operator[] does not check the range.
QImage ball(int k) {
    QImage img = canvas(QSize(32, 32));
    QPainter p(&img);
    antialias(p);
    const QColor c = kRodColours[std::size_t(k)];
    // The gradient starts up and left of the ball's middle at (16, 16), which puts the highlight
    // there. Beyond its radius of 20 the last, darkest colour carries on, so the lower right rim
    // is still filled.
    QRadialGradient g(QPointF(11, 10), 20);
    g.setColorAt(0, c.lighter(170));
    g.setColorAt(0.45, c);
    g.setColorAt(1, c.darker(170));
    p.setPen(QPen(c.darker(200), 1));
    p.setBrush(g);
    // One pixel is left free all round, so the outline, half of which falls outside the ellipse,
    // is not cut off at the edge of the 32 pixel image.
    p.drawEllipse(QRectF(1, 1, 30, 30));
    return img;
}

QImage abacusFrame() {
    using namespace sb::abacus;
    // The frame's size and top come from abacusart.h in twips, so everything below is converted
    // with px() before it meets the image.
    QImage img = canvas(QSize(px(kFrameWidth), px(kFrameHeight)));
    QPainter p(&img);
    antialias(p);
    const QColor wood(150, 95, 45);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 250, 238, 210));
    p.drawRoundedRect(QRectF(0, 0, img.width(), img.height()), 10, 10);
    // Wires through the middles of the balls.
    constexpr std::array<int, 10> tops = {3600, 4220, 4880, 5520, 6150, 6780, 7430, 8070, 8700, 9330};
    // The wires run the full width of the image. They are drawn before the end bars, which then
    // cover their ends.
    p.setPen(QPen(QColor(90, 90, 90), 3));
    for (int t : tops) {
        // The tops are measured on the same scale as kFrameTop, so subtracting it turns them into
        // heights inside the frame picture. The 232 twips added first, about 15 pixels, lead from
        // the top of a 32 pixel ball to its middle.
        const int y = px(t + 232 - kFrameTop);
        p.drawLine(0, y, img.width(), y);
    }
    // A bar at each end.
    QLinearGradient g(0, 0, px(195), 0);
    g.setColorAt(0, wood.lighter(130));
    g.setColorAt(1, wood.darker(130));
    p.setPen(QPen(wood.darker(160), 1));
    p.setBrush(g);
    // A bar is px(195) = 202 / 15 = 13 pixels wide and as high as the image.
    p.drawRoundedRect(QRectF(0, 0, px(195), img.height()), 4, 4);
    p.drawRoundedRect(QRectF(img.width() - px(195), 0, px(195), img.height()), 4, 4);
    return img;
}

// Makes a box of px(340) by px(375), that is 23 by 25 pixels. The outline is derived from the fill
// colour, so a new box needs just one colour.
QImage numberBox(QColor c) {
    QImage img = canvas(QSize(px(340), px(375)));
    QPainter p(&img);
    antialias(p);
    p.setPen(QPen(c.darker(160), 1.5));
    p.setBrush(c);
    p.drawRoundedRect(QRectF(1, 1, img.width() - 2, img.height() - 2), 4, 4);
    return img;
}

QImage autoStar() {
    QImage img = canvas(QSize(25, 25));
    QPainter p(&img);
    antialias(p);
    p.setPen(QPen(QColor(190, 120, 0), 1.2));
    p.setBrush(QColor(255, 205, 40));
    p.drawPath(shapePath(Shape::Star, QRectF(1, 1, 23, 23)));
    return img;
}

// A print panel whose entries print at once: the heading, every entry as a
// button with its caption centred, and a red close button.
QImage entryPanel(const sb::abacus::EntryPanel& panel, int accent) {
    QImage img = canvas(QSize(px(panel.width), px(panel.height)));
    QPainter p(&img);
    antialias(p);
    // Half of the 2 pixel pen falls outside the rectangle it strokes, so the panel is drawn one
    // pixel inside the image.
    const QRectF r = QRectF(img.rect()).adjusted(1, 1, -1, -1);
    p.setPen(QPen(art::accent(accent).darker(130), 2));
    p.setBrush(art::paper());
    p.drawRoundedRect(r, 14, 14);
    // The heading bar lies between 9 and 39 pixels from the top. The entries are painted after it,
    // so one with a top below about 585 twips would cover part of it.
    const QRectF head(r.left() + 8, r.top() + 8, r.width() - 16, 30);
    p.setPen(Qt::NoPen);
    p.setBrush(art::accent(accent).darker(115));
    p.drawPath(art::buttonShape(head));
    p.setFont(art::titleFont(15));
    p.setPen(Qt::white);
    p.drawText(head, Qt::AlignCenter, panel.heading);
    for (const sb::abacus::PanelEntry& e : panel.entries) {
        // Entry positions are twips counted from the panel's own corner, since they are painted
        // straight onto the panel image.
        const QRect b(px(e.left), px(e.top), px(e.width), px(e.height));
        // Ordinary entries take the shared button look in the panel's accent. The close entry
        // falls through to the code below, which paints the same button shape in a fixed red
        // whatever the accent is.
        if (!e.close) {
            art::paintButton(p, b, e.caption, accent);
            continue;
        }
        const QRectF body = QRectF(b).adjusted(1, 1, -1, -2);
        p.setPen(QPen(QColor(0xF0443E).darker(140), 1.2));
        p.setBrush(QColor(0xF0443E));
        p.drawPath(art::buttonShape(body));
        p.setFont(art::titleFont(13));
        p.setPen(Qt::white);
        p.drawText(body, Qt::AlignCenter, e.caption);
    }
    return img;
}

// ---------------------------------------------------------------- things

QImage emojiOn(QSize size, const QString& e, QColor back = QColor(255, 255, 255)) {
    QImage img = canvas(size, back);
    QPainter p(&img);
    antialias(p);
    // The emoji takes 86% of the shorter side and is centred on both axes. On a 50 by 60 card the
    // side is 43, with 3 pixels free at the left and 8 above; on 70 by 100 it is 60.
    const int side = int(std::min(size.width(), size.height()) * 0.86);
    p.drawPixmap(QRect((size.width() - side) / 2, (size.height() - side) / 2, side, side), art::emoji(e, side));
    return img;
}

// A thing taken away: the same picture crossed by a big red X.
QImage crossed(QImage img) {
    // The image came in by value, so painting on it leaves the caller's copy as it was.
    QPainter p(&img);
    antialias(p);
    // The stroke grows with the picture but stays at least 4 pixels wide; a 50 pixel wide card
    // gets 50 / 9 = 5.
    p.setPen(QPen(QColor(220, 20, 20), std::max(4, img.width() / 9), Qt::SolidLine, Qt::RoundCap));
    // The margin is taken from the width and used on both axes. On a 50 by 60 card it is 6, so the
    // first stroke runs from (6, 6) to (44, 54).
    const qreal m = img.width() * 0.12;
    p.drawLine(QPointF(m, m), QPointF(img.width() - m, img.height() - m));
    p.drawLine(QPointF(img.width() - m, m), QPointF(m, img.height() - m));
    return img;
}

// A thing bought: the same picture with a big green check.
QImage checked(QImage img) {
    QPainter p(&img);
    antialias(p);
    p.setPen(QPen(QColor(20, 160, 40), std::max(4, img.width() / 8), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The points are fractions of the image, so the check fits any size: at 40 by 40 it goes from
    // (7.2, 22) down to (16.8, 32) and up to (34.4, 8). No brush is set, so the open path is
    // stroked and not filled.
    QPainterPath path;
    path.moveTo(img.width() * 0.18, img.height() * 0.55);
    path.lineTo(img.width() * 0.42, img.height() * 0.8);
    path.lineTo(img.width() * 0.86, img.height() * 0.2);
    p.drawPath(path);
    return img;
}

QImage eraser(QSize size) {
    QImage img = canvas(size, Qt::white);
    QPainter p(&img);
    antialias(p);
    // The origin moves to the middle of the card first, so the rotation turns the eraser in place.
    // Its rectangle is therefore given around zero.
    p.translate(size.width() / 2.0, size.height() / 2.0);
    p.rotate(-25);
    const QRectF r(-size.width() * 0.38, -size.height() * 0.18, size.width() * 0.76, size.height() * 0.36);
    p.setPen(QPen(QColor(120, 60, 70), 1.5));
    p.setBrush(QColor(250, 140, 160));
    p.drawRoundedRect(r, 4, 4);
    p.setBrush(QColor(70, 120, 220));
    // The second colour starts at 55% of the length and covers the remaining 45%, so both parts
    // end on the same edge.
    p.drawRoundedRect(QRectF(r.left() + r.width() * 0.55, r.top(), r.width() * 0.45, r.height()), 4, 4);
    return img;
}

QImage calculator(QSize size) {
    QImage img = canvas(size, Qt::white);
    QPainter p(&img);
    antialias(p);
    const QRectF body(size.width() * 0.2, size.height() * 0.08, size.width() * 0.6, size.height() * 0.84);
    p.setPen(QPen(QColor(40, 40, 40), 1.5));
    p.setBrush(QColor(90, 100, 120));
    p.drawRoundedRect(body, 4, 4);
    p.setBrush(QColor(190, 225, 190));
    p.drawRect(QRectF(body.left() + 4, body.top() + 4, body.width() - 8, body.height() * 0.22));
    p.setBrush(QColor(235, 235, 235));
    // The keys share the body's width less 4 pixels at either side, and 66% of its height. They
    // begin at 30% of the height, so the four rows end at 96%. At 40 by 40 the body is 24 by 33.6,
    // and a key's cell about 5.3 by 5.5.
    const qreal bw = (body.width() - 8) / 3, bh = (body.height() * 0.66) / 4;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c)
            p.drawRoundedRect(QRectF(body.left() + 4 + c * bw + 1, body.top() + body.height() * 0.3 + r * bh + 1,
                                     bw - 2, bh - 2),
                              2, 2);
    return img;
}

// An egg of design k: six colours and patterns.
QImage egg(int k) {
    QImage img = canvas(QSize(60, 60), Qt::white);
    QPainter p(&img);
    antialias(p);
    // Both colour tables are indexed by k itself, so entry 0 is a filler and k must lie between 1
    // and 6.
    static const QColor base[7] = {{}, {250, 120, 140}, {110, 180, 250}, {250, 210, 70}, {140, 210, 120},
                                   {190, 140, 230}, {250, 160, 80}};
    static const QColor band[7] = {{}, {255, 255, 255}, {250, 240, 120}, {230, 90, 90}, {255, 255, 255},
                                   {120, 220, 220}, {90, 60, 200}};
    // The outline mirrors itself about x = 30 and returns to its starting point at (30, 4), so it
    // needs no closing line.
    QPainterPath shape;
    shape.moveTo(30, 4);
    shape.cubicTo(48, 4, 54, 34, 52, 42);
    shape.cubicTo(50, 54, 40, 57, 30, 57);
    shape.cubicTo(20, 57, 10, 54, 8, 42);
    shape.cubicTo(6, 34, 12, 4, 30, 4);
    p.setPen(QPen(base[k].darker(160), 1.5));
    p.setBrush(base[k]);
    p.drawPath(shape);
    // From here on, drawing is cut to the egg. The patterns below can therefore run across the
    // whole 60 pixels and still end at the shell.
    p.setClipPath(shape);
    p.setPen(Qt::NoPen);
    p.setBrush(band[k]);
    switch (k) {
    case 1: p.drawRect(QRectF(0, 28, 60, 8)); break;
    case 2:
        // Six dots step 7 pixels to the right, from x = 14 to 49, and alternate between heights 20
        // and 38.
        for (int i = 0; i < 6; ++i) p.drawEllipse(QPointF(14 + 7 * i, 20 + (i % 2) * 18), 4, 4);
        break;
    case 3:
        for (int i = 0; i < 3; ++i) p.drawRect(QRectF(0, 16 + 13 * i, 60, 4));
        break;
    case 4: {
        QPainterPath zig;
        zig.moveTo(0, 34);
        for (int i = 0; i <= 6; ++i) zig.lineTo(10 * i, i % 2 ? 26 : 34);
        // The zigzag is a stroked line, so it needs a pen of its own; the pen was switched off
        // above for the filled patterns.
        p.setPen(QPen(band[k], 4));
        p.setBrush(Qt::NoBrush);
        p.drawPath(zig);
        break;
    }
    case 5: p.drawPath(shapePath(Shape::Star, QRectF(18, 22, 24, 24))); break;
    default: p.drawPath(shapePath(Shape::Heart, QRectF(19, 24, 22, 20)));
    }
    return img;
}

// A box of things for the basket sheet: a line drawing to colour.
QImage thingsBox(int count, int perRow, const QString& emoji) {
    QImage img = canvas(QSize(130, 67), Qt::white);
    QPainter p(&img);
    antialias(p);
    p.setPen(QPen(QColor(60, 60, 60), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(3, 3, 124, 61), 6, 6);
    // Division rounded up: 10 things at 5 a row give 14 / 5 = 2 rows, and 4 at 4 a row give 7 / 4
    // = 1. Both arguments must be at least 1, since rows and perRow are divided by below.
    const int rows = (count + perRow - 1) / perRow;
    // The box less 6 pixels on all sides leaves 118 by 55 to share out. For 10 things in rows of 5
    // a cell is 23.6 by 27.5, so a picture is about 21 pixels square, which is 90% of the shorter
    // side.
    const qreal cw = 118.0 / perRow, ch = 55.0 / rows, side = std::min(cw, ch) * 0.9;
    QImage one = emojiPicture(QSize(int(side), int(side)), emoji).convertToFormat(QImage::Format_Grayscale8);
    p.setOpacity(0.4); // light enough for a child to colour over
    for (int i = 0; i < count; ++i)
        p.drawImage(QPointF(6 + cw * (i % perRow) + (cw - side) / 2, 6 + ch * (i / perRow) + (ch - side) / 2), one);
    return img;
}

// Entry 0 is a filler, so that index n is the thing in pictures s and ss number n, from 1 to 24.
const char* const kThings[25] = {"",
                                 "\xF0\x9F\x8D\x8E", "\xF0\x9F\x8D\x8C", "\xF0\x9F\x8D\x87", "\xF0\x9F\x8D\x93",
                                 "\xF0\x9F\x8D\x8A", "\xF0\x9F\x8D\x90", "\xF0\x9F\x8D\x89", "\xF0\x9F\x8D\x8B",
                                 "\xF0\x9F\x8D\x92", "\xF0\x9F\xA5\x95", "\xF0\x9F\x8C\xBD", "\xF0\x9F\x8D\x84",
                                 "\xE2\x9A\xBD",     "\xF0\x9F\x8F\x80", "\xF0\x9F\x8E\x88", "\xF0\x9F\x8E\x81",
                                 "\xF0\x9F\x9A\x97", "\xF0\x9F\x90\x9F", "\xF0\x9F\xA6\x8B", "\xF0\x9F\x90\xA2",
                                 "\xF0\x9F\x8C\xB8", "\xF0\x9F\x8D\xAA", "\xF0\x9F\xA7\xB8", "\xF0\x9F\x96\x8D"};

// The folder becomes part of the picture's path. The first emoji goes to t1.gif and the second to
// t2.gif.
struct KindPictures {
    const char* folder;
    const char* first;
    const char* second;
};
// Some kinds, such as glue and marker, use one emoji twice. Their two pictures then differ just in
// the card colours that fill() passes, cream for t1 and pale blue for t2.
const KindPictures kCakes[16] = {
    {"bag", "\xF0\x9F\x91\x9C", "\xF0\x9F\x8E\x92"},       {"board", "\xF0\x9F\x93\x8B", "\xF0\x9F\xAA\xA7"},
    {"cap", "\xF0\x9F\xA7\xA2", "\xF0\x9F\x8E\x93"},       {"diary", "\xF0\x9F\x93\x94", "\xF0\x9F\x93\x92"},
    {"globe", "\xF0\x9F\x8C\x8D", "\xF0\x9F\x8C\x8F"},     {"glue", "\xF0\x9F\xA7\xB4", "\xF0\x9F\xA7\xB4"},
    {"marker", "\xF0\x9F\x96\x8D", "\xF0\x9F\x96\x8D"},    {"pen", "\xF0\x9F\x96\x8A", "\xE2\x9C\x92"},
    {"scissor", "\xE2\x9C\x82", "\xE2\x9C\x82"},           {"plant", "\xF0\x9F\xAA\xB4", "\xF0\x9F\x8C\xB5"},
    {"juice", "\xF0\x9F\xA7\x83", "\xF0\x9F\xA5\xA4"},     {"tshirt", "\xF0\x9F\x91\x95", "\xF0\x9F\x91\x9A"},
    {"bino", "\xF0\x9F\x94\xAD", "\xF0\x9F\x94\xAD"},      {"popsi", "\xF0\x9F\x8D\xA1", "\xF0\x9F\x8D\xA7"},
    {"cupcake", "\xF0\x9F\xA7\x81", "\xF0\x9F\x8D\xB0"},   {"cone", "\xF0\x9F\x8D\xA6", "\xF0\x9F\x8D\xA8"}};

// Pairs paths with functions that make the pictures and draws nothing itself. The lambdas capture
// their values by copy, so they stay valid after the loops and this function have ended. A path
// must match what the screens ask for.
void fill() {
    for (int k = 1; k <= 10; ++k) addPicture(sb::abacus::ballPicture(k), [k] { return ball(k); });
    addPicture("/abacus/frame.png", abacusFrame);
    addPicture("/abacus/greenbox.png", [] { return numberBox(QColor(150, 225, 140)); });
    addPicture("/abacus/yellowbox.png", [] { return numberBox(QColor(255, 235, 120)); });
    addPicture("/abacus/autostar.png", autoStar);
    // The path comes from the panel description itself, so the picture and the entries painted on
    // it stay together.
    addPicture(sb::abacus::kCollectPanel.picture, [] { return entryPanel(sb::abacus::kCollectPanel, 2); });
    addPicture(sb::abacus::kAdditionPanel.picture, [] { return entryPanel(sb::abacus::kAdditionPanel, 3); });

    const QSize thing(64, 64);
    struct Named {
        const char* name;
        const char* emoji;
    };
    for (const Named& n : {Named{"/hat.jpg", "\xF0\x9F\x8E\xA9"}, Named{"/bulb.jpg", "\xF0\x9F\x92\xA1"},
                           Named{"/pencil.jpg", "\xE2\x9C\x8F"}, Named{"/scissor.jpg", "\xE2\x9C\x82"},
                           Named{"/1.jpg", "\xF0\x9F\x90\xA5"}, Named{"/2.jpg", "\xF0\x9F\x8D\xA9"},
                           Named{"/3.jpg", "\xF0\x9F\x9A\xA9"}, Named{"/4.jpg", "\xE2\x9C\x89"},
                           Named{"/5.jpg", "\xF0\x9F\x8F\xA0"}})
        addPicture(n.name, [n, thing] { return emojiOn(thing, n.emoji); });
    addPicture("/eraser.jpg", [thing] { return eraser(thing); });

    // The plain and the crossed picture start from the same emojiOn() call, so the thing sits in
    // the same place in both.
    for (int n = 1; n <= 24; ++n) {
        addPicture(QString("/subtract/s%1.jpg").arg(n), [n] { return emojiOn(QSize(50, 60), kThings[n]); });
        addPicture(QString("/subtract/ss%1.jpg").arg(n), [n] { return crossed(emojiOn(QSize(50, 60), kThings[n])); });
    }
    for (const KindPictures& k : kCakes) {
        addPicture(QString("/cake/%1/t1.gif").arg(k.folder),
                   [k] { return emojiOn(QSize(70, 100), k.first, QColor(255, 246, 214)); });
        addPicture(QString("/cake/%1/t2.gif").arg(k.folder),
                   [k] { return emojiOn(QSize(70, 100), k.second, QColor(220, 240, 255)); });
    }

    // Entry 5 is blank because that thing is drawn by calculator(), and entry 0 is a filler for
    // counting from 1.
    const char* const shop[7] = {"", "\xE2\x8F\xB0", "\xF0\x9F\x92\xA1", "\xF0\x9F\x94\x92", "\xE2\x9C\x8F", "",
                                 "\xE2\x9C\x82"};
    for (int k = 1; k <= 6; ++k) {
        // The array is local to fill(), so the lambda takes its own copy of the pointers; the
        // literals they point at last for the whole run. The marked picture below copies this
        // lambda in turn, so both show the same thing.
        auto plainThing = [k, shop] { return k == 5 ? calculator(QSize(40, 40)) : emojiOn(QSize(40, 40), shop[k]); };
        addPicture(QString("/pickminus/pmin%1.gif").arg(k), plainThing);
        addPicture(QString("/pickminus/pminb%1.gif").arg(k), [plainThing] { return checked(plainThing()); });
    }
    for (int k = 1; k <= 6; ++k) addPicture(QString("/pickadd/egg%1.jpg").arg(k), [k] { return egg(k); });

    addPicture("/basket/basket.png", [] { return emojiPicture(QSize(161, 161), "\xF0\x9F\xA7\xBA", 0.98); });
    addPicture("/basket/juicebox.png", [] { return thingsBox(4, 4, "\xF0\x9F\xA7\x83"); });
    addPicture("/basket/candlebox.png", [] { return thingsBox(8, 4, "\xF0\x9F\x95\xAF"); });
    addPicture("/basket/ballbox.png", [] { return thingsBox(10, 5, "\xE2\x9A\xBD"); });

    for (const Named& n : {Named{"/subtract/lollipop.png", "\xF0\x9F\x8D\xAD"},
                           Named{"/subtract/cupcake.png", "\xF0\x9F\xA7\x81"},
                           Named{"/subtract/marker.png", "\xF0\x9F\x96\x8D"}, Named{"/subtract/bus.png", "\xF0\x9F\x9A\x8C"},
                           Named{"/subtract/bicycle.png", "\xF0\x9F\x9A\xB2"},
                           Named{"/subtract/storybook.png", "\xF0\x9F\x93\x96"},
                           Named{"/subtract/duck.png", "\xF0\x9F\xA6\x86"}, Named{"/subtract/chair.png", "\xF0\x9F\xAA\x91"},
                           Named{"/division/elephant.png", "\xF0\x9F\x90\x98"},
                           Named{"/division/bear.png", "\xF0\x9F\x90\xBB"}})
        addPicture(n.name, [n] { return emojiPicture(QSize(64, 64), n.emoji); });
}

// Stands last on purpose of order: objects in one source file are initialised from top to bottom,
// so the colour table is ready before this one is built.
const Manifest abacus("abacus", fill);

} // namespace

} // namespace sb::media
