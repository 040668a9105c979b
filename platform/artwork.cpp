/*
 * Paints the program's look with QPainter: backgrounds, title ribbons, panels, toolbars, buttons,
 * tiles, round glyph buttons, emoji and answer marks. The painters take a rectangle and mostly an
 * accent index, from which accent and the colour helpers derive fills, rims and letter colours.
 * Captions go through fitted, which shrinks the font before drawing. The public painters save and
 * restore the caller's painter state, while several internal helpers change pen and brush and rely
 * on that. Apart from the emoji cache, no state is kept between calls.
 */
#include "platform/artwork.h"

#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QtMath>

#include <array>

namespace sb::art {

namespace {

// Cheerful, saturated but not neon; each one carries white text.
constexpr std::array<QRgb, 10> kAccents = {
    0x2F8FEF, // sky blue
    0xFF9421, // orange
    0x2FB860, // leaf green
    0xF2507E, // raspberry
    0x8565E8, // grape
    0x14B3AD, // teal
    0xF0B415, // sunflower
    0xF0603E, // coral
    0x7DBF2E, // lime
    0x3D6FE0, // ocean
};

// Linear blend of all four channels: t = 0 gives a, t = 1 gives b. Keep t within 0 to 1, since
// fromRgbF expects channels in that range.
QColor mix(const QColor& a, const QColor& b, qreal t) {
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
                            a.blueF() + (b.blueF() - a.blueF()) * t,
                            a.alphaF() + (b.alphaF() - a.alphaF()) * t);
}

// The amount is the share of colour left in white: 0.16 gives a faint tint, 1 the full colour.
QColor wash(const QColor& c, qreal amount) {
    return mix(Qt::white, c, amount);
}

QColor withAlpha(QColor c, int alpha) {
    c.setAlpha(alpha);
    return c;
}

// Relative luminance from 0 for black to 1 for white. The channels are made linear before
// weighting, so the result follows perceived brightness better than a plain average.
double luminance(const QColor& c) {
    auto lin = [](double v) { return v <= 0.03928 ? v / 12.92 : qPow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * lin(c.redF()) + 0.7152 * lin(c.greenF()) + 0.0722 * lin(c.blueF());
}

// Contrast ratio against white: 1 for white itself, 21 for black. surfaceOf and textOn both base
// their choice on it.
double whiteContrast(const QColor& c) {
    return 1.05 / (luminance(c) + 0.05);
}

// Ribbons and buttons carry white letters, so mid-light accents are deepened
// a little; the light accents (orange, sunflower) keep their brightness and get ink.
QColor surfaceOf(QColor c) {
    // This limit falls between two neighbouring accents: orange, at about 2.21, is returned
    // unchanged, while lime, at about 2.24, goes on to be deepened.
    if (whiteContrast(c) < 2.22) return c;
    // Each step divides the brightness by 1.03 until white letters reach a contrast of 3.3. The
    // count of 20 bounds the loop.
    for (int i = 0; i < 20 && whiteContrast(c) < 3.3; ++i)
        c = c.darker(103);
    return c;
}

// The limit of 2.9 lies between the two results of surfaceOf: deepened fills reach about 3.3 and
// get white, and light ones left below 2.22 get ink. Changing one of these numbers means checking
// the others.
QColor textOn(const QColor& fill) {
    return whiteContrast(fill) >= 2.9 ? QColor(Qt::white) : ink();
}

// White letters get a darkened copy of the fill as shadow; ink letters get a white edge instead,
// because a dark shadow would blur them.
QColor shadowFor(const QColor& text, const QColor& fill, int alpha) {
    return text == QColor(Qt::white) ? withAlpha(fill.darker(200), alpha) : withAlpha(Qt::white, alpha);
}

// Largest font (up to the asked size) whose text fits the box.
QFont fitted(QFont f, const QRect& box, const QString& text, int flags) {
    // Tries one pixel size after another, downwards, and measures with the same flags the caller
    // draws with. The smallest size tried is 7, and it is returned even if the text is still too
    // big. A font of 6 pixels or less comes back unmeasured. The font must have a pixel size, not
    // a point size.
    int px = f.pixelSize();
    while (px > 6) {
        f.setPixelSize(px);
        const QRect need = QFontMetrics(f).boundingRect(box, flags, text);
        if (need.width() <= box.width() && need.height() <= box.height()) break;
        --px;
    }
    return f;
}

// Call this before painting the shape itself, which then covers all but the lower rim of the
// shadow.
void softShadow(QPainter& p, const QPainterPath& shape, qreal dy) {
    p.save();
    p.setPen(Qt::NoPen);
    p.translate(0, dy);
    p.setBrush(QColor(20, 30, 70, 28));
    p.drawPath(shape);
    // The shift adds to the earlier one, so the second layer lies at half of dy. Where both layers
    // overlap the shadow is darker, which softens its outer edge.
    p.translate(0, -dy * 0.5);
    p.setBrush(QColor(20, 30, 70, 22));
    p.drawPath(shape);
    p.restore();
}

QPainterPath starPath(QPointF c, qreal outer, qreal inner) {
    QPainterPath s;
    for (int i = 0; i < 10; ++i) {
        // Ten points 36 degrees apart, starting at -90, which is straight up because y grows
        // downwards. Even points are the tips, odd ones the notches.
        const qreal a = qDegreesToRadians(-90.0 + 36.0 * i);
        const qreal rad = i % 2 ? inner : outer;
        const QPointF pt(c.x() + rad * qCos(a), c.y() + rad * qSin(a));
        i ? s.lineTo(pt) : s.moveTo(pt);
    }
    s.closeSubpath();
    return s;
}

// Colour of the round button behind each glyph.
QColor glyphBase(Glyph g) {
    switch (g) {
    case Glyph::Close:
        return QColor(0xF0443E);
    case Glyph::Minimize:
        return QColor(0xFF9A1F);
    case Glyph::Help:
        return QColor(0x2F8FEF);
    case Glyph::Print:
        return QColor(0x8565E8);
    case Glyph::Refresh:
        return QColor(0x27B45E);
    case Glyph::Tip:
        return QColor(0x4F5FE8);
    case Glyph::Star:
        return QColor(0xEA4C8E);
    case Glyph::Start:
        return QColor(0x2FB860);
    case Glyph::ArrowLeft:
    case Glyph::ArrowRight:
    case Glyph::ArrowUp:
    case Glyph::ArrowDown:
        return QColor(0x2F8FEF);
    case Glyph::Speaker:
        return QColor(0x14B3AD);
    case Glyph::Pause:
        return QColor(0xFF9A1F);
    case Glyph::Play:
        return QColor(0x27B45E);
    case Glyph::Check:
        return QColor(0x27B45E);
    case Glyph::Pencil:
        return QColor(0x1E96D2);
    // None shares the fallback colour below. With no default label, a compiler can warn when a new
    // glyph has no case here.
    case Glyph::None:
        break;
    }
    return QColor(0x2F8FEF);
}

const QColor kSunny(0xFFE04A);

// The width is in the painter's current units: pixels in paintTitle, but fractions of the button's
// side inside paintSymbol.
QPen stroke(const QColor& c, qreal w) {
    return QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Arc of the refresh arrows with its head; angles in degrees, counter-clockwise.
void refreshArc(QPainter& p, qreal startDeg, qreal sweepDeg, const QColor& c) {
    const QPointF centre(0.5, 0.5);
    const qreal rad = 0.21;
    QPainterPath arc;
    const QRectF box(centre.x() - rad, centre.y() - rad, 2 * rad, 2 * rad);
    // Moves to the start of the arc first; without it arcTo would draw a line there from the
    // path's origin.
    arc.arcMoveTo(box, startDeg);
    arc.arcTo(box, startDeg, sweepDeg);
    p.setPen(stroke(c, 0.1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(arc);

    const qreal a = qDegreesToRadians(startDeg + sweepDeg);
    // The sine is subtracted because the angles run counter-clockwise while y grows downwards.
    const QPointF end(centre.x() + rad * qCos(a), centre.y() - rad * qSin(a));
    const QPointF along(-qSin(a), -qCos(a)); // direction of travel for a positive sweep
    const QPointF out(qCos(a), -qSin(a));
    QPainterPath head;
    // The head's tip lies 0.13 beyond the end of the arc and its base 0.02 before it, so the base
    // overlaps the stroke and leaves no gap.
    head.moveTo(end + along * 0.13);
    head.lineTo(end + out * 0.11 - along * 0.02);
    head.lineTo(end - out * 0.11 - along * 0.02);
    head.closeSubpath();
    p.setPen(stroke(c, 0.03));
    p.setBrush(c);
    p.drawPath(head);
}

// Draws the white symbol of a glyph in the unit square (the painter is scaled).
void paintSymbol(QPainter& p, Glyph g, const QColor& ink, const QColor& base, bool large) {
    // The painter must already be moved and scaled so that the button's square runs from 0 to 1.
    // Here ink is the colour passed in, not the ink() function. Pen, brush and position are left
    // changed for the caller to restore.
    p.setBrush(Qt::NoBrush);
    switch (g) {
    case Glyph::Close:
        p.setPen(stroke(ink, 0.13));
        p.drawLine(QPointF(0.34, 0.34), QPointF(0.66, 0.66));
        p.drawLine(QPointF(0.66, 0.34), QPointF(0.34, 0.66));
        break;
    case Glyph::Minimize:
        p.setPen(stroke(ink, 0.13));
        p.drawLine(QPointF(0.31, 0.6), QPointF(0.69, 0.6));
        break;
    case Glyph::Help: {
        QPainterPath q;
        q.moveTo(0.37, 0.38);
        q.cubicTo(0.37, 0.22, 0.63, 0.22, 0.63, 0.37);
        q.cubicTo(0.63, 0.47, 0.5, 0.47, 0.5, 0.58);
        p.setPen(stroke(ink, 0.115));
        p.drawPath(q);
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.drawEllipse(QPointF(0.5, 0.735), 0.07, 0.07);
        break;
    }
    case Glyph::Print:
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.drawRoundedRect(QRectF(0.33, 0.22, 0.34, 0.2), 0.03, 0.03);  // paper going in
        p.drawRoundedRect(QRectF(0.21, 0.38, 0.58, 0.26), 0.07, 0.07); // body
        // Painting in the button's own colour makes the slot, the text lines and the lamp look cut
        // out of the white shape. The order matters: the paper coming out must cover the lower
        // part of the slot.
        p.setBrush(base);
        p.drawRect(QRectF(0.3, 0.56, 0.4, 0.06)); // slot
        p.setBrush(ink);
        p.drawRect(QRectF(0.33, 0.58, 0.34, 0.21)); // paper coming out
        p.setBrush(base);
        p.drawRect(QRectF(0.38, 0.64, 0.24, 0.035));
        p.drawRect(QRectF(0.38, 0.71, 0.18, 0.035));
        p.drawEllipse(QPointF(0.7, 0.45), 0.035, 0.035);
        break;
    case Glyph::Refresh:
        // The arcs run from 100 to 250 degrees and from 280 to 430, that is 70. The two gaps of 30
        // degrees leave room for the arrow heads.
        refreshArc(p, 100, 150, ink);
        refreshArc(p, 280, 150, ink);
        break;
    case Glyph::Tip: {
        p.setPen(Qt::NoPen);
        p.setBrush(kSunny);
        QPainterPath bulb;
        bulb.addEllipse(QPointF(0.5, 0.42), 0.19, 0.19);
        QPainterPath neck;
        neck.moveTo(0.39, 0.5);
        neck.lineTo(0.61, 0.5);
        neck.lineTo(0.58, 0.63);
        neck.lineTo(0.42, 0.63);
        neck.closeSubpath();
        // The two outlines are merged because they overlap. As separate parts of one path, the
        // default odd-even fill would leave the overlap empty.
        p.drawPath(bulb.united(neck));
        p.setBrush(ink);
        p.drawRoundedRect(QRectF(0.415, 0.645, 0.17, 0.065), 0.02, 0.02);
        p.drawRoundedRect(QRectF(0.435, 0.725, 0.13, 0.06), 0.03, 0.03);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(0.44, 0.37), 0.05, 0.05); // shine
        if (large) {                                    // rays only where there is room for them
            p.setPen(stroke(kSunny, 0.045));
            // The rays fan out over the upper side only, from 0.25 to 0.31 from the bulb's centre,
            // just clear of its radius of 0.19.
            for (int deg : {-150, -120, -90, -60, -30}) {
                const qreal a = qDegreesToRadians(qreal(deg));
                p.drawLine(QPointF(0.5 + 0.25 * qCos(a), 0.42 + 0.25 * qSin(a)),
                           QPointF(0.5 + 0.31 * qCos(a), 0.42 + 0.31 * qSin(a)));
            }
        }
        break;
    }
    case Glyph::Star:
        p.setPen(stroke(QColor(0xE0A000), 0.03));
        p.setBrush(kSunny);
        p.drawPath(starPath(QPointF(0.5, 0.53), 0.33, 0.15));
        break;
    case Glyph::ArrowLeft:
    case Glyph::ArrowRight:
    case Glyph::ArrowUp:
    case Glyph::ArrowDown: {
        // One arrow pointing right serves all four directions. Positive angles turn clockwise on
        // screen, so 90 degrees points it down.
        const qreal turn = g == Glyph::ArrowRight  ? 0
                           : g == Glyph::ArrowDown ? 90
                           : g == Glyph::ArrowLeft ? 180
                                                   : 270;
        p.save();
        // These three calls turn the drawing about the centre of the unit square; rotate alone
        // would turn it about the top left corner and swing it off the button.
        p.translate(0.5, 0.5);
        p.rotate(turn);
        p.translate(-0.5, -0.5);
        QPainterPath a;
        a.moveTo(0.27, 0.43);
        a.lineTo(0.5, 0.43);
        a.lineTo(0.5, 0.3);
        a.lineTo(0.75, 0.5);
        a.lineTo(0.5, 0.7);
        a.lineTo(0.5, 0.57);
        a.lineTo(0.27, 0.57);
        a.closeSubpath();
        p.setPen(stroke(ink, 0.04));
        p.setBrush(ink);
        p.drawPath(a);
        p.restore();
        break;
    }
    case Glyph::Speaker: {
        QPainterPath s;
        s.moveTo(0.24, 0.42);
        s.lineTo(0.35, 0.42);
        s.lineTo(0.5, 0.29);
        s.lineTo(0.5, 0.71);
        s.lineTo(0.35, 0.58);
        s.lineTo(0.24, 0.58);
        s.closeSubpath();
        p.setPen(stroke(ink, 0.04));
        p.setBrush(ink);
        p.drawPath(s);
        p.setBrush(Qt::NoBrush);
        p.setPen(stroke(ink, 0.07));
        // Angles are in sixteenths of a degree. Starting at -50 and spanning 100 makes the sound
        // wave symmetrical about the line pointing right.
        p.drawArc(QRectF(0.47, 0.39, 0.22, 0.22), -50 * 16, 100 * 16);
        p.drawArc(QRectF(0.44, 0.28, 0.44, 0.44), -50 * 16, 100 * 16);
        break;
    }
    case Glyph::Pause:
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.drawRoundedRect(QRectF(0.33, 0.3, 0.12, 0.4), 0.03, 0.03);
        p.drawRoundedRect(QRectF(0.55, 0.3, 0.12, 0.4), 0.03, 0.03);
        break;
    case Glyph::Play: {
        QPainterPath t;
        t.moveTo(0.39, 0.29);
        t.lineTo(0.73, 0.5);
        t.lineTo(0.39, 0.71);
        t.closeSubpath();
        p.setPen(stroke(ink, 0.06));
        p.setBrush(ink);
        p.drawPath(t);
        break;
    }
    case Glyph::Check: {
        QPainterPath t;
        t.moveTo(0.29, 0.52);
        t.lineTo(0.44, 0.67);
        t.lineTo(0.72, 0.35);
        p.setPen(stroke(ink, 0.13));
        p.drawPath(t);
        break;
    }
    case Glyph::Pencil: {
        // The pencil is laid out level with its point to the right, then turned by -45 degrees so
        // that it points up and to the right.
        p.save();
        p.translate(0.5, 0.5);
        p.rotate(-45);
        p.translate(-0.5, -0.5);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xFF8FB1)); // eraser
        p.drawRoundedRect(QRectF(0.19, 0.4, 0.1, 0.2), 0.03, 0.03);
        p.setBrush(ink);
        p.drawRect(QRectF(0.28, 0.4, 0.05, 0.2)); // band
        p.setBrush(kSunny);
        p.drawRect(QRectF(0.33, 0.4, 0.3, 0.2)); // body
        QPainterPath tip;
        tip.moveTo(0.63, 0.4);
        tip.lineTo(0.81, 0.5);
        tip.lineTo(0.63, 0.6);
        tip.closeSubpath();
        p.setBrush(QColor(0xFFE3B8));
        p.drawPath(tip);
        QPainterPath lead;
        // The lead follows the slopes of the tip. At x = 0.75 a third of the tip's length is left
        // (0.06 of 0.18), so its half height is 0.1 / 3, about 0.033 either side of 0.5.
        lead.moveTo(0.75, 0.467);
        lead.lineTo(0.81, 0.5);
        lead.lineTo(0.75, 0.533);
        lead.closeSubpath();
        p.setBrush(QColor(0x33334D));
        p.drawPath(lead);
        p.restore();
        break;
    }
    // paintGlyph handles both of these before it gets here, so there is no symbol to draw.
    case Glyph::Start:
    case Glyph::None:
        break;
    }
}

// Changes pen, brush and font without saving them; paintGlyph saves and restores around the call.
void paintStartButton(QPainter& p, const QRectF& r, bool enabled) {
    const QColor base = enabled ? surfaceOf(glyphBase(Glyph::Start)) : QColor(0xB4BAC4);
    // The three pixels left free at the bottom are for the shadow, which is shifted down by the
    // same amount.
    const QPainterPath shape = buttonShape(r.adjusted(1, 1, -1, -3));
    softShadow(p, shape, 3);
    QLinearGradient fill(r.topLeft(), r.bottomLeft());
    fill.setColorAt(0, base.lighter(125));
    fill.setColorAt(1, base.darker(112));
    p.setPen(QPen(base.darker(145), qMax(1.5, r.height() * 0.05)));
    p.setBrush(fill);
    p.drawPath(shape);
    // Gloss across the top half.
    const QRectF top =
        r.adjusted(r.height() * 0.25, r.height() * 0.1, -r.height() * 0.25, -r.height() * 0.55);
    p.setPen(Qt::NoPen);
    // The gloss runs from 10 to 45 percent of the height and is translucent, so the gradient still
    // shows through.
    p.setBrush(QColor(255, 255, 255, 60));
    p.drawPath(buttonShape(top));

    // The side margins keep the word clear of the rounded ends: a button of 100 x 40 leaves a box
    // 72 wide, and the font starts at 20 pixels.
    const QRectF textBox = r.adjusted(r.height() * 0.35, 0, -r.height() * 0.35, -2);
    QFont f = fitted(titleFont(int(r.height() * 0.52)), textBox.toRect(), "START", Qt::AlignCenter);
    p.setFont(f);
    p.setPen(QColor(0, 60, 20, 90));
    p.drawText(textBox.translated(0, 1.5), Qt::AlignCenter, "START");
    p.setPen(Qt::white);
    p.drawText(textBox, Qt::AlignCenter, "START");
}

} // namespace

QColor accent(int index) {
    const int n = int(kAccents.size());
    // The second modulo handles negative indexes, for which % gives a negative result: -1 becomes
    // -1 + 10 = 9, the last accent, and 13 becomes 3. The table holds no alpha, but this QColor
    // constructor ignores it and makes the colour opaque.
    return QColor(kAccents[size_t(((index % n) + n) % n)]);
}

QColor ink() {
    return QColor(0x26, 0x2F, 0x5A);
}
QColor paper() {
    return QColor(0xFF, 0xFD, 0xF7);
}

QFont titleFont(int pixelSize) {
    QFont f;
    f.setFamilies({"DejaVu Sans", "Liberation Sans"});
    f.setBold(true);
    // QFont does not accept a pixel size of zero or less, which a very small box could otherwise
    // produce.
    f.setPixelSize(qMax(1, pixelSize));
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

QFont textFont(int pixelSize, bool bold) {
    QFont f;
    f.setFamilies({"DejaVu Sans", "Liberation Sans"});
    f.setBold(bold);
    f.setPixelSize(qMax(1, pixelSize));
    return f;
}

QPainterPath buttonShape(const QRectF& r) {
    QPainterPath path;
    // Limited to half the width so that narrow buttons keep a proper outline: 40 high gives a
    // radius of 16.8, but only 10 if the button is 20 wide.
    const qreal radius = qMin(r.height() * 0.42, r.width() * 0.5);
    path.addRoundedRect(r, radius, radius);
    return path;
}

void paintBackground(QPainter& p, const QRect& r, int accentIndex) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QColor a = accent(accentIndex);
    // The index may run past the table here, because accent wraps it.
    const QColor b = accent(accentIndex + 3);
    QLinearGradient sky(r.topLeft(), r.bottomLeft());
    sky.setColorAt(0, wash(a, 0.16));
    sky.setColorAt(0.7, wash(mix(a, b, 0.4), 0.09));
    sky.setColorAt(1, wash(b, 0.16));
    p.fillRect(r, sky);
    // The dots below reach over the edges and the hills end one pixel under the rectangle; the
    // clip keeps both inside it.
    p.setClipRect(r);

    // Sparse soft dots on a staggered grid: texture without noise.
    p.setPen(Qt::NoPen);
    const int step = 44;
    // Both loops go on for up to one step past the edge, so dots that are only partly visible are
    // drawn too. A width of 640 starting at 0 gives columns 0 to 15, and odd rows are shifted by
    // 22 pixels.
    for (int row = 0; r.top() + row * step < r.bottom() + step; ++row) {
        for (int col = 0; r.left() + col * step < r.right() + step; ++col) {
            const qreal x = r.left() + col * step + (row % 2 ? step / 2 : 0);
            const qreal y = r.top() + row * step;
            // Makes one dot in five large, and moves the pattern one column along per row: columns
            // 0, 5 and 10 in row 0, then 1, 6 and 11 in row 1.
            const bool big = (row * 7 + col * 3) % 5 == 0;
            p.setBrush(big ? withAlpha(a, 26) : QColor(255, 255, 255, 150));
            const qreal rad = big ? 7 : 4;
            p.drawEllipse(QPointF(x, y), rad, rad);
        }
    }

    // Two gentle hills along the bottom edge.
    const qreal h = r.height();
    QPainterPath back;
    back.moveTo(r.left(), r.bottom() - h * 0.1);
    back.cubicTo(r.left() + r.width() * 0.3, r.bottom() - h * 0.2, r.left() + r.width() * 0.6,
                 r.bottom() - h * 0.02, r.right(), r.bottom() - h * 0.13);
    // QRect::bottom is the last row inside the rectangle, so one more pixel is needed to cover
    // that row fully.
    back.lineTo(r.right(), r.bottom() + 1);
    back.lineTo(r.left(), r.bottom() + 1);
    back.closeSubpath();
    p.setBrush(withAlpha(b, 34));
    p.drawPath(back);
    // Drawn after the back hill, so its translucent colour lies on top where the two meet.
    QPainterPath front;
    front.moveTo(r.left(), r.bottom() - h * 0.04);
    front.cubicTo(r.left() + r.width() * 0.35, r.bottom() - h * 0.01, r.left() + r.width() * 0.7,
                  r.bottom() - h * 0.12, r.right(), r.bottom() - h * 0.05);
    front.lineTo(r.right(), r.bottom() + 1);
    front.lineTo(r.left(), r.bottom() + 1);
    front.closeSubpath();
    p.setBrush(withAlpha(a, 40));
    p.drawPath(front);
    p.restore();
}

void paintTitle(QPainter& p, const QRect& r, const QString& text, int accentIndex) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // Both the ribbon and the choice of letter colour must use this adjusted colour, not the raw
    // accent; otherwise textOn would judge a fill that is not on screen.
    const QColor a = surfaceOf(accent(accentIndex));
    const QRectF body = QRectF(r).adjusted(1, 1, -1, -4);
    QPainterPath shape;
    const qreal radius = body.height() * 0.5;
    shape.addRoundedRect(body, radius, radius);
    softShadow(p, shape, 3);

    QLinearGradient fill(body.topLeft(), body.bottomLeft());
    fill.setColorAt(0, a.lighter(118));
    fill.setColorAt(1, a.darker(108));
    p.setPen(QPen(a.darker(135), 1.5));
    p.setBrush(fill);
    p.drawPath(shape);
    p.setPen(QPen(QColor(255, 255, 255, 120), 1.5));
    p.setBrush(Qt::NoBrush);
    const QRectF inner = body.adjusted(3, 3, -3, -3);
    // The radius is taken from the inner height, so the light line keeps fully round ends and runs
    // parallel to the rim.
    p.drawRoundedRect(inner, inner.height() / 2, inner.height() / 2);

    // A small star at each end, with a clear gap between it and the title.
    const qreal sr = body.height() * 0.2;
    const qreal starAt = radius * 0.9;
    p.setPen(stroke(QColor(0xE0A000), 1));
    p.setBrush(kSunny);
    p.drawPath(starPath(QPointF(body.left() + starAt, body.center().y()), sr, sr * 0.45));
    p.drawPath(starPath(QPointF(body.right() - starAt, body.center().y()), sr, sr * 0.45));

    // Distance from the ribbon's end to the text: the star's centre, its radius, then a gap. A
    // body 44 high gives 19.8 + 8.8 + 13.2 = 41.8 pixels on each side. On a ribbon that is short
    // for its height, this leaves little room and the font shrinks.
    const qreal inset = starAt + sr + body.height() * 0.3;
    const QRect textBox = body.adjusted(inset, 0, -inset, 0).toRect();
    p.setFont(fitted(titleFont(int(body.height() * 0.5)), textBox, text, Qt::AlignCenter));
    const QColor letters = textOn(a);
    p.setPen(shadowFor(letters, a, 110));
    // The shadow goes down before the letters so that they cover it. The dark one under white
    // letters is shifted by two pixels, the light one under ink by one.
    p.drawText(textBox.translated(0, letters == QColor(Qt::white) ? 2 : 1), Qt::AlignCenter, text);
    p.setPen(letters);
    p.drawText(textBox, Qt::AlignCenter, text);
    p.restore();
}

void paintPanel(QPainter& p, const QRect& r, const QString& caption) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // A fifth of the shorter side, up to 14 pixels, which is reached at 70.
    const qreal radius = qMin(14.0, qMin(r.width(), r.height()) * 0.2);
    const QColor edge = mix(ink(), Qt::white, 0.72);
    // The tab is painted before the panel, which then covers its lower part so that the two look
    // joined.
    if (!caption.isEmpty()) {
        const QFont f = titleFont(15);
        const int tabH = 26;
        const int tabW = QFontMetrics(f).horizontalAdvance(caption) + 28;
        // The tab starts 20 pixels above the rectangle, so a caller that passes a caption must
        // keep that space free. It also reaches 14 pixels below the top edge, which hides its
        // lower rounded corners behind the panel.
        const QRectF tab(r.left() + 16, r.top() - tabH + 6, tabW, tabH + 8);
        QPainterPath tabShape;
        tabShape.addRoundedRect(tab, 9, 9);
        const QColor tabColour = mix(ink(), accent(0), 0.45);
        p.setPen(Qt::NoPen);
        p.setBrush(tabColour);
        p.drawPath(tabShape);
        p.setFont(f);
        p.setPen(Qt::white);
        // The text box is 20 pixels high, exactly the part of the tab that stays visible above the
        // panel.
        p.drawText(QRectF(tab.left(), tab.top(), tab.width(), tabH - 6), Qt::AlignCenter, caption);
    }
    QPainterPath shape;
    shape.addRoundedRect(QRectF(r).adjusted(1, 1, -1, -1), radius, radius);
    softShadow(p, shape, 3);
    p.setPen(QPen(edge, 2));
    p.setBrush(paper());
    p.drawPath(shape);
    p.restore();
}

void paintToolbar(QPainter& p, const QRect& r, int accentIndex) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QColor a = accent(accentIndex);
    const QRectF body = QRectF(r).adjusted(1, 1, -1, -2);
    const qreal radius = qMin(body.height() * 0.5, 16.0);
    QPainterPath shape;
    shape.addRoundedRect(body, radius, radius);
    softShadow(p, shape, 2);
    QLinearGradient fill(body.topLeft(), body.bottomLeft());
    // The accent is mixed into white rather than deepened by surfaceOf, because no letters are
    // drawn on the bar here.
    fill.setColorAt(0, wash(a, 0.22));
    fill.setColorAt(1, wash(a, 0.38));
    p.setPen(QPen(wash(a, 0.65), 1.5));
    p.setBrush(fill);
    p.drawPath(shape);
    p.setPen(QPen(QColor(255, 255, 255, 170), 1.5));
    // The light line starts and ends where the rounded corners begin, so it does not stick out
    // past them.
    p.drawLine(QPointF(body.left() + radius, body.top() + 2.5),
               QPointF(body.right() - radius, body.top() + 2.5));
    p.restore();
}

void paintGlyph(QPainter& p, Glyph g, const QRect& r, bool enabled) {
    // Returns before save, so nothing has to be restored. An empty rectangle would also give a
    // scale of zero further down.
    if (g == Glyph::None || r.isEmpty()) return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The start button fills its whole rectangle; the other glyphs are fitted into a centred
    // square.
    if (g == Glyph::Start) {
        paintStartButton(p, r, enabled);
        p.restore();
        return;
    }
    const qreal side = qMin(r.width(), r.height());
    // A rectangle of 60 x 40 gives a square of 40 that starts 10 pixels in from the left.
    const QRectF sq(r.left() + (r.width() - side) / 2.0, r.top() + (r.height() - side) / 2.0, side, side);
    const QColor base = enabled ? glyphBase(g) : QColor(0xB4BAC4);
    const QColor symbol = enabled ? QColor(Qt::white) : QColor(0xF4F5F7);
    const qreal rim = qMax(1.0, side * 0.05);
    // Half of a pen's width falls outside the outline, so the disc is drawn in by that much to
    // keep its rim within the square.
    const QRectF disc = sq.adjusted(rim / 2, rim / 2, -rim / 2, -rim / 2);

    QLinearGradient fill(disc.topLeft(), disc.bottomLeft());
    fill.setColorAt(0, base.lighter(122));
    fill.setColorAt(1, base.darker(108));
    p.setPen(QPen(base.darker(140), rim));
    p.setBrush(fill);
    p.drawEllipse(disc);
    if (side >= 30) { // gloss is only noise on the tiny buttons
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 55));
        p.drawEllipse(QRectF(disc.left() + side * 0.2, disc.top() + side * 0.06, side * 0.6, side * 0.34));
    }

    p.translate(sq.topLeft());
    // From here on one unit is the whole side, which is what paintSymbol expects: on a button of
    // 40 pixels a stroke of 0.13 is 5.2 pixels wide.
    p.scale(side, side);
    paintSymbol(p, g, symbol, base, side >= 40);
    p.restore();
}

void paintButton(QPainter& p, const QRect& r, const QString& caption, int accentIndex, bool enabled) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QColor a = enabled ? surfaceOf(accent(accentIndex)) : QColor(0xB4BAC4);
    const QRectF body = QRectF(r).adjusted(1, 1, -1, -3);
    const QPainterPath shape = buttonShape(body);
    softShadow(p, shape, 2);
    QLinearGradient fill(body.topLeft(), body.bottomLeft());
    fill.setColorAt(0, a.lighter(110));
    fill.setColorAt(1, a.darker(106));
    p.setPen(QPen(a.darker(135), 1.5));
    p.setBrush(fill);
    p.drawPath(shape);
    const QRect textBox = body.adjusted(body.height() * 0.3, 1, -body.height() * 0.3, -1).toRect();
    // Measuring and drawing must share these flags. If only one of them wrapped words, the size
    // chosen by fitted would not match the text on screen.
    const int flags = Qt::AlignCenter | Qt::TextWordWrap;
    p.setFont(fitted(titleFont(int(body.height() * 0.42)), textBox, caption, flags));
    // A disabled button gets pale grey letters whatever their contrast, so it looks inactive.
    const QColor letters = enabled ? textOn(a) : QColor(0xF4F5F7);
    p.setPen(shadowFor(letters, a, 90));
    p.drawText(textBox.translated(0, 1), flags, caption);
    p.setPen(letters);
    p.drawText(textBox, flags, caption);
    p.restore();
}

void paintTile(QPainter& p, const QRect& r, const QString& emojiText, const QString& caption, int accentIndex,
               bool highlighted) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QColor a = accent(accentIndex);
    // The wider margin at the bottom holds the shadow, and the 1.5 pixels on the other sides take
    // the outer half of the thickest border.
    const QRectF card = QRectF(r).adjusted(1.5, 1.5, -1.5, -3.5);
    const qreal radius = qMin(card.height() * 0.24, 16.0);
    QPainterPath shape;
    shape.addRoundedRect(card, radius, radius);
    softShadow(p, shape, highlighted ? 4 : 2.5);
    p.setPen(QPen(highlighted ? a : wash(a, 0.45), highlighted ? 3 : 2));
    p.setBrush(highlighted ? wash(a, 0.16) : paper());
    p.drawPath(shape);

    const qreal pad = qMax(3.0, card.height() * 0.1);
    const qreal side = card.height() - 2 * pad;
    // The picture field is a square as high as the card allows: a card 60 high has a pad of 6 and
    // a field of 48. A tile must therefore be clearly wider than high to leave room for its
    // caption.
    const QRectF pic(card.left() + pad, card.top() + pad, side, side);
    p.setPen(Qt::NoPen);
    p.setBrush(wash(a, highlighted ? 0.5 : 0.3));
    p.drawRoundedRect(pic, radius * 0.7, radius * 0.7);
    if (!emojiText.isEmpty()) {
        const int px = int(side * 0.78);
        // emoji returns a pixmap of exactly px by px, so half of px centres it. A field of 48
        // gives 37.
        const QPixmap e = emoji(emojiText, px);
        p.drawPixmap(QPointF(pic.center().x() - px / 2.0, pic.center().y() - px / 2.0), e);
    }

    // The caption gets what is left to the right of the picture, with one pad on either side.
    const QRect textBox = QRectF(pic.right() + pad, card.top() + pad * 0.5,
                                 card.right() - pic.right() - 2 * pad, card.height() - pad)
                              .toRect();
    const int flags = Qt::AlignVCenter | Qt::AlignLeft | Qt::TextWordWrap;
    p.setFont(fitted(titleFont(int(card.height() * 0.27)), textBox, caption, flags));
    p.setPen(highlighted ? a.darker(150) : ink());
    p.drawText(textBox, flags, caption);
    p.restore();
}

void paintText(QPainter& p, const QRect& r, const QString& text, int pixelSize, QColor colour,
               Qt::Alignment align, bool bold) {
    p.save();
    p.setRenderHint(QPainter::TextAntialiasing);
    // Unlike the captions, this text keeps the size asked for: it wraps at the box width but is
    // not shrunk to fit.
    p.setFont(textFont(pixelSize, bold));
    p.setPen(colour);
    p.drawText(r, int(align) | Qt::TextWordWrap, text);
    p.restore();
}

// Keeps each finished picture for the life of the program, one per text and size. The cache has no
// lock and holds pixmaps, so call this from the GUI thread.
QPixmap emoji(const QString& emojiText, int px) {
    static QHash<QString, QPixmap> cache;
    if (px <= 0) return {};
    // The separator keeps text and size apart. Without it, "a1" at size 2 and "a" at size 12 would
    // share the key "a12".
    const QString key = emojiText + QChar(0x1F) + QString::number(px);
    if (auto it = cache.constFind(key); it != cache.constEnd()) return *it;

    // The colour font is a bitmap font: draw it at its one native size and
    // scale the picture, since the font engine will not scale it well itself.
    constexpr int native = 109;
    // The canvas of 272 x 218 is larger than the font size so that wide glyphs are not cut off;
    // the surplus is trimmed below.
    QImage big(native * 5 / 2, native * 2, QImage::Format_ARGB32_Premultiplied);
    big.fill(Qt::transparent);
    {
        // The inner block ends this painter before the pixels are read.
        QPainter p(&big);
        QFont f;
        f.setFamilies({"Noto Color Emoji"});
        f.setPixelSize(native);
        p.setFont(f);
        p.setPen(Qt::black);
        p.drawText(big.rect(), Qt::AlignCenter, emojiText);
    }
    // Trim to the drawn pixels so every emoji fills its square alike.
    int left = big.width(), top = big.height(), right = -1, bottom = -1;
    // The bounds start inverted, with right at -1, so each visible pixel tightens them and an
    // empty picture leaves them as they were.
    for (int y = 0; y < big.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(big.constScanLine(y));
        for (int x = 0; x < big.width(); ++x) {
            // Skips almost clear pixels, since a faint fringe would widen the box and make the
            // emoji smaller.
            if (qAlpha(line[x]) > 8) {
                left = qMin(left, x);
                right = qMax(right, x);
                top = qMin(top, y);
                bottom = qMax(bottom, y);
            }
        }
    }
    QImage out(px, px, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    // If nothing was drawn, the result is a clear square, and it is cached like any other.
    if (right >= left) {
        // The rectangle is built from two corner points and includes both, so the last column and
        // row are kept.
        const QImage drawn = big.copy(QRect(QPoint(left, top), QPoint(right, bottom)));
        const QImage scaled = drawn.scaled(px, px, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        QPainter p(&out);
        // Centres the shorter side: a drawing of 100 x 80 at px = 50 becomes 50 x 40 and starts 5
        // pixels down.
        p.drawImage((px - scaled.width()) / 2, (px - scaled.height()) / 2, scaled);
    }
    QPixmap pm = QPixmap::fromImage(out);
    cache.insert(key, pm);
    return pm;
}

namespace {

// The marks' strokes are drawn twice: a dark outline, then the bright colour inside it,
// so the mark reads on light and on coloured screens alike.
void paintOutlinedStrokes(QImage& img, const QPainterPath& path, QColor colour) {
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colour.darker(165), 6.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    // The narrower stroke leaves (6.6 - 3.8) / 2 = 1.4 pixels of the dark outline on each side.
    p.setPen(QPen(colour, 3.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
}

void paintQuestionMark(QImage& img) {
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor blue = accent(0);
    p.setPen(QPen(blue.darker(140), 1.4));
    p.setBrush(blue);
    // With its pen of 1.4 the disc reaches from 0.3 to 24.7, just inside the 25-pixel picture made
    // by markImage.
    p.drawEllipse(QRectF(1, 1, 23, 23));
    QPainterPath q;
    q.moveTo(8.6, 9.4);
    // The hook is a stroked curve rather than a letter, so the mark looks the same whichever fonts
    // are installed.
    q.cubicTo(8.6, 5.0, 16.4, 5.0, 16.4, 9.2);
    q.cubicTo(16.4, 12.0, 12.5, 11.8, 12.5, 14.8);
    p.setPen(QPen(Qt::white, 3.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(q);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(12.5, 19.0), 1.8, 1.8);
}

} // namespace

QImage markImage(Mark m) {
    QImage img(25, 25, QImage::Format_ARGB32_Premultiplied); // 375 x 375 twips
    // A new QImage has undefined contents, so it must be cleared before painting.
    img.fill(Qt::transparent);
    QPainterPath strokes;
    switch (m) {
    case Mark::Right: // a green tick
        strokes.moveTo(4.5, 13.5);
        strokes.lineTo(10.0, 19.0);
        strokes.lineTo(20.5, 6.0);
        paintOutlinedStrokes(img, strokes, QColor(0x2FC45E));
        break;
    case Mark::Wrong: // a red cross
        strokes.moveTo(6.0, 6.0);
        strokes.lineTo(19.0, 19.0);
        // Starts a second, separate line; a lineTo here would join the two arms of the cross along
        // its right side.
        strokes.moveTo(19.0, 6.0);
        strokes.lineTo(6.0, 19.0);
        paintOutlinedStrokes(img, strokes, QColor(0xF0443E));
        break;
    case Mark::Empty: paintQuestionMark(img); break; // no answer yet
    }
    return img;
}

} // namespace sb::art
