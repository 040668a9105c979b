// Pictures of the fraction, graph and shape screens: the 36 fraction
// figures (each shows exactly its fraction: blank blocks over all blocks),
// the block colours of the making strips and the empty block, the shapes of
// the painting sheet, the nations' flags and the whole and half day pictures
// of the pictograph, the 24 shapes and their name tiles.
#include "media/drawing.h"
#include "media/registry.h"
#include "platform/artwork.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace sb::media {

namespace {

// Draws teaching pictures in code and registers them under file-like paths. The Manifest object at
// the end is given a function that calls addPicture with a path and a small lambda, and running
// that lambda builds one QImage by calling a draw function here, mostly with a picture number.
// That number picks a table entry or a switch case. The draw functions do not check it, so the
// loop bounds in the manifest have to match the tables and switches. They share no changing state:
// each starts a new canvas and sets its own pen and brush.
const QColor kInk(0x2B, 0x3A, 0x55);
const QColor kBlankFill(0xFF, 0xFF, 0xFF);

void antialias(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
}

// ----------------------------------------------------------- fraction figures

// Blank blocks and all blocks of pictures 1 to 36; a whole figure has no blank block.
constexpr int kNumerators[37] = {0, 1, 2, 3, 4, 1, 5, 3, 2, 1, 6, 1, 2, 3, 4, 5, 6, 7, 8,
                                 10, 1, 2, 3, 4, 5, 6, 7, 8, 9, 1, 2, 3, 4, 5, 6, 7, 1};
// Read in step with kNumerators: entry n of both tables describes picture n, and entry 0 only
// fills the place so that n can index directly. Picture 7 is 3 over 6 and picture 19 is 10 over
// 10. A new picture needs an entry in both tables and a higher loop bound in the manifest.
constexpr int kDenominators[37] = {0, 4, 4, 4, 4, 2, 6, 6, 6, 6, 6, 8, 8, 8, 8, 8, 8, 8, 8,
                                   10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 7, 7, 7, 7, 7, 7, 7, 1};

// Figures with the same number of blocks share a colour. Ten has no case of its own and takes the
// default.
QColor figureColour(int all) {
    switch (all) {
    case 1: return QColor(0xE5, 0x39, 0x35);
    case 2: return QColor(0x43, 0xA0, 0x47);
    case 4: return QColor(0x1E, 0x88, 0xE5);
    case 6: return QColor(0xFB, 0x8C, 0x00);
    case 7: return QColor(0x8E, 0x24, 0xAA);
    case 8: return QColor(0x00, 0x89, 0x7B);
    default: return QColor(0xD8, 0x1B, 0x60);
    }
}

QImage fractionFigure(int n) {
    const int all = kDenominators[n];
    // A numerator equal to the denominator means a whole, drawn with no blank block, so picture 4
    // (4 over 4) has four coloured blocks. Otherwise the numerator counts the blank ones: picture
    // 3 has three blank and one coloured.
    const int blank = kNumerators[n] == all ? 0 : kNumerators[n];
    QImage img = canvas(QSize(140, 148), Qt::white);
    QPainter p(&img);
    antialias(p);
    // The single row stays for 1, 2 and 7 blocks, while 4, 6, 8 and 10 are folded into two rows.
    // cols times rows must equal all, or cells would be missing from the area or fall outside it.
    int cols = all, rows = 1;
    if (all == 4) cols = rows = 2;
    if (all == 6) { cols = 3; rows = 2; }
    if (all == 8) { cols = 4; rows = 2; }
    if (all == 10) { cols = 5; rows = 2; }
    const QRectF area(8, 10, 124, 128);
    // For 6 blocks w is 124 / 3, about 41.3, and h is 128 / 2 = 64. Block 4 then gets c = 1 and r
    // = 1, so its cell starts at about x 49.3 and y 74.
    const qreal w = area.width() / cols, h = all == 7 || all == 2 || all == 1 ? area.height() : area.height() / rows;
    for (int b = 0; b < all; ++b) {
        const int c = b % cols, r = b / cols;
        const QRectF cell(area.left() + c * w, area.top() + r * h, w, h);
        p.setPen(QPen(kInk, 2.5));
        p.setBrush(b < blank ? kBlankFill : figureColour(all));
        p.drawRect(cell);
    }
    return img;
}

// The strip colours of the making screen, and the empty block.
QImage blockPicture(int i) {
    // Read as colours[i - 1], so i has to be 1 to 8. Picture 8 is the empty block and has its own
    // branch, with a dashed grey edge.
    const QColor colours[8] = {QColor(0xE5, 0x39, 0x35), QColor(0x43, 0xA0, 0x47), QColor(0x1E, 0x88, 0xE5),
                               QColor(0xFB, 0x8C, 0x00), QColor(0x8E, 0x24, 0xAA), QColor(0x00, 0x89, 0x7B),
                               QColor(0xFD, 0xD8, 0x35), Qt::white};
    QImage img = canvas(QSize(42, 42), Qt::white);
    QPainter p(&img);
    antialias(p);
    if (i == 8) {
        p.setPen(QPen(QColor(0x9E, 0x9E, 0x9E), 2, Qt::DashLine));
        p.setBrush(Qt::white);
    } else {
        p.setPen(QPen(colours[i - 1].darker(150), 2));
        p.setBrush(colours[i - 1]);
    }
    p.drawRect(QRectF(2, 2, 38, 38));
    return img;
}

// ------------------------------------------------------------ painting sheet

void sectors(QPainter& p, const QRectF& box, int parts) {
    p.drawEllipse(box);
    for (int k = 0; k < parts; ++k) {
        // Starting at -90 puts the first line at twelve o'clock, and because y grows downwards the
        // others follow clockwise. With 3 parts the lines stand at -90, 30 and 150 degrees.
        const qreal a = qDegreesToRadians(-90.0 + 360.0 * k / parts);
        p.drawLine(box.center(), box.center() + QPointF(box.width() / 2 * qCos(a), box.height() / 2 * qSin(a)));
    }
}
// The box is a QRectF, so sizes keep their fractions: three columns across 184 pixels from x 58
// start at 58, about 119.3 and about 180.7.
void grid(QPainter& p, const QRectF& box, int cols, int rows) {
    for (int c = 0; c < cols; ++c)
        for (int r = 0; r < rows; ++r)
            p.drawRect(QRectF(box.left() + box.width() * c / cols, box.top() + box.height() * r / rows,
                              box.width() / cols, box.height() / rows));
}

// k runs from 1 to 12, and 12 lands in the default branch as a circle of eight sectors. Only
// outlines are drawn, which leaves the parts white.
QImage paintingShape(int k) {
    QImage img = canvas(QSize(260, 208), Qt::white);
    QPainter p(&img);
    antialias(p);
    p.setPen(QPen(QColor(0x42, 0x42, 0x42), 3));
    p.setBrush(Qt::NoBrush);
    const QRectF square(58, 12, 184, 184), circle(58, 12, 184, 184);
    switch (k) {
    case 1: grid(p, square, 2, 1); break;
    case 2: grid(p, square, 2, 2); break;
    case 3: grid(p, square, 3, 1); break;
    case 4: sectors(p, circle, 6); break;
    case 5: grid(p, square, 3, 3); break;
    case 6:
        // Five squares of side 54, two above three. The upper row starts at 76 and the lower at
        // 49, a shift of half a square, so both rows are centred on x 130.
        for (int c = 0; c < 2; ++c) p.drawRect(QRectF(76 + 54 * c, 30, 54, 54));
        for (int c = 0; c < 3; ++c) p.drawRect(QRectF(49 + 54 * c, 84, 54, 54));
        break;
    case 7: {
        const QPointF a(130, 14), b(20, 196), c(240, 196);
        // Joining the midpoints of the sides cuts the triangle into four equal ones. ab is ((130 +
        // 20) / 2, (14 + 196) / 2) = (75, 105).
        const QPointF ab = (a + b) / 2, bc = (b + c) / 2, ca = (c + a) / 2;
        p.drawPolygon(QPolygonF({a, b, c}));
        p.drawPolygon(QPolygonF({ab, bc, ca}));
        break;
    }
    case 8: grid(p, QRectF(11, 40, 238, 128), 7, 1); break;
    case 9: sectors(p, circle, 5); break;
    case 10: sectors(p, circle, 10); break;
    case 11: sectors(p, circle, 3); break;
    default: sectors(p, circle, 8); break;
    }
    return img;
}

// ------------------------------------------------------------------ pictograph

void stripes(QPainter& p, const QRectF& r, const QList<QColor>& colours, bool vertical) {
    // The bands are equal shares of r, so a colour listed twice in a row gives a band of double
    // width. An empty list draws nothing and never divides by n.
    const int n = int(colours.size());
    for (int i = 0; i < n; ++i) {
        const QRectF s = vertical ? QRectF(r.left() + r.width() * i / n, r.top(), r.width() / n, r.height())
                                  : QRectF(r.left(), r.top() + r.height() * i / n, r.width(), r.height() / n);
        // Each band grows by half a pixel to the right and down, so that antialiased edges leave
        // no pale seam between neighbours. The next band paints over the excess, and the frame in
        // flagPicture covers that of the last one.
        p.fillRect(s.adjusted(0, 0, 0.5, 0.5), colours[i]);
    }
}
// Ten corners, 36 degrees apart, alternate between the full radius and 0.42 of it, starting with a
// point straight up. With radius 5 the inner corners lie 2.1 from the centre.
void star(QPainter& p, const QPointF& c, qreal radius, const QColor& colour) {
    QPainterPath path;
    for (int i = 0; i < 10; ++i) {
        const qreal a = qDegreesToRadians(-90.0 + 36.0 * i);
        const qreal k = i % 2 ? radius * 0.42 : radius;
        const QPointF pt(c.x() + k * qCos(a), c.y() + k * qSin(a));
        i ? path.lineTo(pt) : path.moveTo(pt);
    }
    path.closeSubpath();
    p.fillPath(path, colour);
}
// The layers must go down in this order, since each covers the middle of the one below: blue
// field, white diagonals, thinner red diagonals, white cross, red cross. Sizes follow the height
// of r, so the same code draws the full flag and the small one in the corner of row 4.
void unionFlag(QPainter& p, const QRectF& r) {
    const QColor blue(0x01, 0x21, 0x69), red(0xC8, 0x10, 0x2E);
    p.fillRect(r, blue);
    p.save();
    // The thick diagonals run from corner to corner and would stick out past the flag without the
    // clip. The save and restore around them give the caller back its own clip and pen.
    p.setClipRect(r);
    // For the 60 by 40 flag t is 8, so the white diagonals are 8 wide, the red ones 3.2, the white
    // cross 13.6 and the red cross 8.
    const qreal t = r.height() / 5;
    p.setPen(QPen(Qt::white, t));
    p.drawLine(r.topLeft(), r.bottomRight());
    p.drawLine(r.bottomLeft(), r.topRight());
    p.setPen(QPen(red, t / 2.5));
    p.drawLine(r.topLeft(), r.bottomRight());
    p.drawLine(r.bottomLeft(), r.topRight());
    p.fillRect(QRectF(r.center().x() - t * 0.85, r.top(), t * 1.7, r.height()), Qt::white);
    p.fillRect(QRectF(r.left(), r.center().y() - t * 0.85, r.width(), t * 1.7), Qt::white);
    p.fillRect(QRectF(r.center().x() - t / 2, r.top(), t, r.height()), red);
    p.fillRect(QRectF(r.left(), r.center().y() - t / 2, r.width(), t), red);
    p.restore();
}
// The outline is listed in units of s around c, with y pointing down: the right side from the tip
// to the stem, then its mirror image back up. So s is half the height of the leaf. The painter is
// left with no pen and with colour as its brush.
void mapleLeaf(QPainter& p, const QPointF& c, qreal s, const QColor& colour) {
    const QPointF pts[] = {{0, -1},       {0.15, -0.62}, {0.38, -0.72}, {0.3, -0.2},  {0.6, -0.45}, {0.72, -0.3},
                           {0.95, -0.35}, {0.78, 0.05},  {0.9, 0.15},   {0.45, 0.45}, {0.5, 0.62},  {0.05, 0.55},
                           {0.05, 1},     {-0.05, 1},    {-0.05, 0.55}, {-0.5, 0.62}, {-0.45, 0.45}, {-0.9, 0.15},
                           {-0.78, 0.05}, {-0.95, -0.35}, {-0.72, -0.3}, {-0.6, -0.45}, {-0.3, -0.2}, {-0.38, -0.72},
                           {-0.15, -0.62}};
    QPolygonF poly;
    for (const QPointF& q : pts) poly << c + q * s;
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(poly);
}

// The flags of the nations of rows 1 to 7, on a small pole-less card.
QImage flagPicture(int row) {
    QImage img = canvas(QSize(66, 66), Qt::white);
    QPainter p(&img);
    antialias(p);
    const QRectF r(3, 13, 60, 40);
    switch (row) {
    case 1: { // United States
        QList<QColor> s;
        for (int i = 0; i < 13; ++i) s << (i % 2 ? Qt::white : QColor(0xB2, 0x22, 0x34));
        stripes(p, r, s, false);
        // The canton is seven of the thirteen stripes high, 40 * 7 / 13 or about 21.5, so its
        // lower edge meets a stripe border. The star steps are fitted to this size: the last
        // centre lies 22.2 across and 18.6 down.
        const QRectF canton(r.left(), r.top(), r.width() * 0.42, r.height() * 7 / 13);
        p.fillRect(canton, QColor(0x3C, 0x3B, 0x6E));
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 5; ++x)
                star(p, QPointF(canton.left() + 2.6 + x * 4.9, canton.top() + 2.7 + y * 5.3), 1.7, Qt::white);
        break;
    }
    case 2: unionFlag(p, r); break;
    case 3: // Canada
        // Four equal bands with white listed twice look like three bands of 15, 30 and 15 pixels.
        stripes(p, r, {QColor(0xD5, 0x2B, 0x1E), Qt::white, Qt::white, QColor(0xD5, 0x2B, 0x1E)}, true);
        mapleLeaf(p, r.center(), 12, QColor(0xD5, 0x2B, 0x1E));
        break;
    case 4: { // Australia
        p.fillRect(r, QColor(0x01, 0x21, 0x69));
        unionFlag(p, QRectF(r.left(), r.top(), r.width() / 2, r.height() / 2));
        star(p, QPointF(r.left() + r.width() / 4, r.top() + r.height() * 0.76), 5.5, Qt::white);
        const QPointF cross[] = {{0.75, 0.2}, {0.62, 0.48}, {0.88, 0.42}, {0.75, 0.82}, {0.82, 0.6}};
        for (int i = 0; i < 5; ++i)
            star(p, QPointF(r.left() + r.width() * cross[i].x(), r.top() + r.height() * cross[i].y()), i == 4 ? 1.8 : 3,
                 Qt::white);
        break;
    }
    case 5: { // India
        stripes(p, r, {QColor(0xFF, 0x99, 0x33), Qt::white, QColor(0x13, 0x88, 0x08)}, false);
        p.setPen(QPen(QColor(0x00, 0x00, 0x80), 1.3));
        p.setBrush(Qt::NoBrush);
        // Half the height of the white stripe is 40 / 6. Taking off one pixel gives a radius of
        // about 5.7 and keeps the wheel and its pen inside the white.
        const qreal rad = r.height() / 6 - 1;
        p.drawEllipse(r.center(), rad, rad);
        for (int i = 0; i < 12; ++i) {
            const qreal a = qDegreesToRadians(15.0 * 2 * i);
            p.drawLine(r.center(), r.center() + QPointF(rad * qCos(a), rad * qSin(a)));
        }
        break;
    }
    case 6: // Germany
        stripes(p, r, {Qt::black, QColor(0xDD, 0x00, 0x00), QColor(0xFF, 0xCE, 0x00)}, false);
        break;
    default: { // China
        p.fillRect(r, QColor(0xDE, 0x29, 0x10));
        const QColor gold(0xFF, 0xDE, 0x00);
        star(p, QPointF(r.left() + 10, r.top() + 10), 6, gold);
        const QPointF small[] = {{20, 4}, {24, 8}, {24, 14}, {20, 18}};
        for (const QPointF& s : small) star(p, r.topLeft() + s, 2, gold);
        break;
    }
    }
    // The branches leave different pens and brushes behind, so both are set again here. Without
    // NoBrush the red brush left by mapleLeaf would fill the frame and hide the flag of row 3.
    p.setPen(QPen(QColor(0x60, 0x60, 0x60), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r);
    return img;
}

// Two days (a whole red square) and one day (only its left half).
QImage dayPicture(bool whole) {
    QImage img = canvas(QSize(66, 66), Qt::white);
    QPainter p(&img);
    antialias(p);
    const QRectF full(5, 5, 56, 56);
    const QColor red(0xE5, 0x39, 0x35);
    if (whole) {
        p.setPen(QPen(red.darker(140), 2));
        p.setBrush(red);
        p.drawRect(full);
    } else {
        // The dashed outline of the whole square goes down first and the red half is painted over
        // its left side, so dashes stay visible only around the missing half.
        p.setPen(QPen(QColor(0xBD, 0xBD, 0xBD), 1.5, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(full);
        p.setPen(QPen(red.darker(140), 2));
        p.setBrush(red);
        p.drawRect(QRectF(full.left(), full.top(), full.width() / 2, full.height()));
    }
    return img;
}

// ---------------------------------------------------------------------- shapes

QPainterPath regular(const QRectF& box, int corners, qreal startDeg = -90) {
    // The corners lie on the ellipse that fits box, so an oblong box stretches the figure. They
    // run clockwise from startDeg, and the default puts the first at the top. The hexagon passes 0
    // and the octagon -67.5 to get flat edges at top and bottom.
    QPainterPath path;
    for (int i = 0; i < corners; ++i) {
        const qreal a = qDegreesToRadians(startDeg + 360.0 * i / corners);
        const QPointF pt(box.center().x() + box.width() / 2 * qCos(a), box.center().y() + box.height() / 2 * qSin(a));
        i ? path.lineTo(pt) : path.moveTo(pt);
    }
    path.closeSubpath();
    return path;
}
QPainterPath poly(std::initializer_list<QPointF> pts) {
    QPainterPath path;
    bool first = true;
    for (const QPointF& q : pts) {
        first ? path.moveTo(q) : path.lineTo(q);
        first = false;
    }
    path.closeSubpath();
    return path;
}

// The case numbers are the indexes of kShapeNames, so a drawing and its name have to be moved
// together. Shape 24 is drawn by the default branch.
QImage shapeDrawing(int id) {
    QImage img = canvas(QSize(190, 190), Qt::white);
    QPainter p(&img);
    antialias(p);
    // Ids that differ by 8 share an accent, for example 1, 9 and 17.
    const QColor fill = art::accent(id % 8).lighter(120);
    const QColor side = fill.darker(125), top = fill.lighter(115);
    p.setPen(QPen(kInk, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The cases that call drawEllipse without face, such as the circle and the oval, rely on this
    // brush.
    p.setBrush(fill);
    auto face = [&](const QPainterPath& path, const QColor& c) {
        p.setBrush(c);
        p.drawPath(path);
    };
    switch (id) {
    case 1: p.drawEllipse(QRectF(25, 25, 140, 140)); break; // circle
    case 2: { // cone
        face(poly({{95, 18}, {35, 150}, {155, 150}}), fill);
        // Drawn after the sides so that the filled ellipse covers their straight lower edge at y
        // 150 and the base looks round.
        p.drawEllipse(QRectF(35, 135, 120, 30));
        break;
    }
    case 3: { // cube
        face(poly({{30, 70}, {120, 70}, {120, 160}, {30, 160}}), fill);
        // Top and side reuse the front's corners moved 40 right and 40 up, so the three faces meet
        // along shared edges.
        face(poly({{30, 70}, {70, 30}, {160, 30}, {120, 70}}), top);
        face(poly({{120, 70}, {160, 30}, {160, 120}, {120, 160}}), side);
        break;
    }
    case 4: { // cuboid
        face(poly({{15, 80}, {135, 80}, {135, 150}, {15, 150}}), fill);
        face(poly({{15, 80}, {55, 45}, {175, 45}, {135, 80}}), top);
        face(poly({{135, 80}, {175, 45}, {175, 115}, {135, 150}}), side);
        break;
    }
    case 5: { // cylinder
        QPainterPath body;
        body.moveTo(40, 45);
        body.lineTo(40, 145);
        // Positive sweeps run anticlockwise in Qt, so from 180 degrees the arc passes the bottom
        // and ends on the right at (150, 145). The lid painted afterwards hides the straight line
        // that closes the body at y 45.
        body.arcTo(QRectF(40, 130, 110, 30), 180, 180);
        body.lineTo(150, 45);
        body.closeSubpath();
        face(body, fill);
        face([] { QPainterPath e; e.addEllipse(QRectF(40, 30, 110, 30)); return e; }(), top);
        break;
    }
    case 6: face(regular(QRectF(20, 20, 150, 150), 10), fill); break;
    case 7: { // hemisphere: half a ball on its flat face
        QPainterPath dome;
        dome.moveTo(20, 125);
        // The negative sweep takes the arc clockwise over the top. The flat ellipse painted next
        // hides the closing line at y 125.
        dome.arcTo(QRectF(20, 50, 150, 150), 180, -180);
        dome.closeSubpath();
        face(dome, fill);
        face([] { QPainterPath e; e.addEllipse(QRectF(20, 110, 150, 30)); return e; }(), top);
        break;
    }
    case 8: face(regular(QRectF(20, 20, 150, 150), 7), fill); break;
    case 9: face(regular(QRectF(20, 20, 150, 150), 6, 0), fill); break;
    case 10: face(regular(QRectF(20, 20, 150, 150), 9), fill); break;
    case 11: face(regular(QRectF(20, 20, 150, 150), 8, -67.5), fill); break;
    case 12: { // octahedron
        // The four painted faces meet at f, the near corner. k is the far corner, and its edges
        // are drawn last and dashed because the filled faces would cover them.
        const QPointF t(95, 12), b(95, 178), l(22, 95), r(168, 95), f(115, 112), k(75, 80);
        face(poly({t, l, f}), fill);
        face(poly({t, f, r}), side);
        face(poly({b, l, f}), fill.darker(110));
        face(poly({b, f, r}), side.darker(110));
        p.setPen(QPen(kInk, 1.5, Qt::DashLine));
        p.drawLine(t, k);
        p.drawLine(b, k);
        p.drawLine(l, k);
        p.drawLine(r, k);
        break;
    }
    case 13: p.drawEllipse(QRectF(15, 45, 160, 100)); break; // oval
    case 14: face(poly({{55, 50}, {175, 50}, {135, 140}, {15, 140}}), fill); break;
    case 15: face(regular(QRectF(20, 22, 150, 150), 5), fill); break;
    case 16: { // triangular prism
        face(poly({{20, 150}, {60, 60}, {100, 150}}), top);
        face(poly({{60, 60}, {150, 40}, {170, 130}, {100, 150}}), fill);
        face(poly({{60, 60}, {150, 40}, {110, 130}}), side);
        face(poly({{60, 60}, {100, 150}, {170, 130}, {150, 40}}), fill);
        break;
    }
    case 17: { // pyramid
        const QPointF apex(95, 15);
        face(poly({apex, {25, 150}, {110, 170}}), fill);
        face(poly({apex, {110, 170}, {170, 135}}), side);
        break;
    }
    case 18: face(poly({{15, 55}, {175, 55}, {175, 135}, {15, 135}}), fill); break;
    case 19: face(poly({{95, 15}, {160, 95}, {95, 175}, {30, 95}}), fill); break;
    case 20: { // right angle triangle, with its right-angle mark
        face(poly({{30, 25}, {30, 165}, {165, 165}}), fill);
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(30, 145, 20, 20));
        break;
    }
    case 21: { // sphere
        // The light is centred at (70, 70) while the ball's centre is (95, 95), which puts the
        // bright spot at the upper left.
        QRadialGradient g(QPointF(70, 70), 110);
        g.setColorAt(0, fill.lighter(150));
        g.setColorAt(1, fill.darker(120));
        p.setBrush(g);
        p.drawEllipse(QRectF(20, 20, 150, 150));
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(kInk, 1.5, Qt::DashLine));
        p.drawEllipse(QRectF(20, 80, 150, 30));
        break;
    }
    case 22: face(poly({{30, 30}, {160, 30}, {160, 160}, {30, 160}}), fill); break;
    case 23: face(poly({{60, 50}, {130, 50}, {175, 145}, {15, 145}}), fill); break;
    default: face(regular(QRectF(15, 25, 160, 170), 3), fill); break;
    }
    return img;
}

const char* const kShapeNames[25] = {
    "",        "CIRCLE",  "CONE",       "CUBE",    "CUBOID",        "CYLINDER", "DECAGON",   "HEMISPHERE",
    "HEPTAGON", "HEXAGON", "NONAGON",   "OCTAGON", "OCTAHEDRON",    "OVAL",     "PARALLELOGRAM", "PENTAGON",
    "TRIANGULAR PRISM", "PYRAMID", "RECTANGLE", "RHOMBUS", "RIGHT ANGLE TRIANGLE", "SPHERE", "SQUARE",
    "TRAPEZOID", "TRIANGLE"};

QImage nameTile(int id) {
    QImage img = canvas(QSize(204, 54), Qt::white);
    {
        // The inner block ends this painter before drawText works on the image, because Qt allows
        // only one active painter on an image at a time.
        QPainter p(&img);
        antialias(p);
        p.setPen(QPen(QColor(0x5C, 0x6B, 0xC0), 2));
        p.setBrush(QColor(0xE8, 0xEA, 0xF6));
        p.drawRoundedRect(QRectF(1, 1, 202, 52), 8, 8);
    }
    drawText(img, QRect(6, 4, 192, 46), kShapeNames[id], 22, QColor(0x1A, 0x23, 0x7E));
    return img;
}

// Pads to two digits for the shape paths: 7 gives 07 and 24 stays 24.
QString two(int n) { return QString("%1").arg(n, 2, 10, QChar('0')); }

} // namespace

// The lambdas capture their number by value, since the loop variable no longer exists when a
// lambda is run after the loop. A new picture needs its table entry or case as well as a higher
// bound here.
static const Manifest fractions("fractions", [] {
    for (int n = 1; n <= 36; ++n) addPicture(QString("/fraction/%1.jpg").arg(n), [n] { return fractionFigure(n); });
    for (int i = 1; i <= 8; ++i) addPicture(QString("/fraction/i%1.jpg").arg(i), [i] { return blockPicture(i); });
    for (int k = 1; k <= 12; ++k)
        addPicture(QString("/fraction/paint%1.jpg").arg(k), [k] { return paintingShape(k); });
    for (int r = 1; r <= 7; ++r) addPicture(QString("/graph/g1/con%1.jpg").arg(r), [r] { return flagPicture(r); });
    addPicture("/graph/g2/c1.jpg", [] { return dayPicture(true); });
    addPicture("/graph/g2/c2.jpg", [] { return dayPicture(false); });
    for (int id = 1; id <= 24; ++id) {
        addPicture("/shape/shape" + two(id) + ".gif", [id] { return shapeDrawing(id); });
        addPicture("/shapename/idshape" + two(id) + ".jpg", [id] { return nameTile(id); });
    }
});

} // namespace sb::media
