// Pictures of the measurement screens: the 26 things of "HOW TO MEASURE"
// with a caption strip naming what is measured, the 32 unit-name banners, the
// 28 pictures of its printed sheet, the 16 items of the weighing scale and the
// seven small pictures of the parts of a circle.
#include "media/drawing.h"
#include "media/registry.h"
#include "platform/artwork.h"

#include <QLinearGradient>
#include <QPainter>
#include <QFontMetrics>
#include <QPainterPath>
#include <QtMath>

#include <cmath>
#include <functional>
#include <vector>

namespace sb::media {

namespace {

// Builds the measurement pictures from emoji placed on a stage, from items painted by hand and
// from text and sign tiles. The Manifest at the end registers paths with lambdas, and a lambda
// calls one picture function that returns a finished QImage. Data for the captioned pictures comes
// from things and sheetPictures and goes through captioned, which paints the backdrop, passes the
// parts to drawParts and writes the caption. Weighing items go through weightPicture, which uses
// an emoji or a draw function. Nothing is remembered between calls, as the lambdas hold copies of
// their data.
const QColor kInk(0x2B, 0x3A, 0x55);

void antialias(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
}

// An emoji placed by fractions of the stage: left, top, width, height.
struct Part {
    // UTF-8 bytes, turned into a QString by drawParts. The pointer owns nothing, and the tables
    // below fill it with string literals, which last as long as the program.
    const char* emoji;
    QRectF at;
};

// Parts are painted in list order, so a later one covers an earlier one where they overlap. An
// empty list leaves only the backdrop.
void drawParts(QPainter& p, const QRectF& stage, const std::vector<Part>& parts) {
    for (const Part& part : parts) {
        const QRectF r(stage.left() + part.at.left() * stage.width(), stage.top() + part.at.top() * stage.height(),
                       part.at.width() * stage.width(), part.at.height() * stage.height());
        // An emoji is square, so the shorter side of its box sets the size. The road of the first
        // set has a box of about 570 by 235 on the large picture, which gives an emoji of 235
        // pixels.
        const int px = int(qMin(r.width(), r.height()));
        // Boxes that come out smaller than 4 pixels, or empty, are skipped and no emoji is asked
        // for at such a size.
        if (px < 4) continue;
        const QPixmap pm = art::emoji(QString::fromUtf8(part.emoji), px);
        // The emoji is centred across its box but stands on the box's lower edge, so parts whose
        // boxes end at the same height share a ground line whatever their sizes.
        p.drawPixmap(QPointF(r.center().x() - px / 2.0, r.bottom() - px), pm);
    }
}

// A room: a papered wall, a wooden floor and a window, with its furniture.
void roomBackdrop(QPainter& p, const QRectF& stage) {
    // The upper 70 percent is wall and the rest floor. Together they have to cover the whole
    // stage, because captioned paints no sky behind a picture that has a backdrop.
    const qreal floorTop = stage.top() + stage.height() * 0.7;
    p.fillRect(QRectF(stage.left(), stage.top(), stage.width(), floorTop - stage.top()), QColor(0xF6, 0xE7, 0xC8));
    // The paper has a darker stripe 6 wide every 24 pixels, starting 12 in from the left.
    for (qreal x = stage.left() + 12; x < stage.right(); x += 24)
        p.fillRect(QRectF(x, stage.top(), 6, floorTop - stage.top()), QColor(0xF0, 0xDC, 0xB4));
    // Both ends of the gradient have the same x, so the floor darkens only from back to front.
    QLinearGradient floor(0, floorTop, 0, stage.bottom());
    floor.setColorAt(0, QColor(0xC8, 0x8E, 0x56));
    floor.setColorAt(1, QColor(0xA8, 0x6C, 0x3A));
    p.fillRect(QRectF(stage.left(), floorTop, stage.width(), stage.bottom() - floorTop), floor);
    p.setPen(QPen(QColor(0x8A, 0x58, 0x2E), 1));
    // The board lines lean 20 pixels to the left on their way down. The first one leaves the stage
    // at its left edge, where the canvas cuts it off.
    for (qreal x = stage.left(); x < stage.right(); x += 46) p.drawLine(QPointF(x, floorTop), QPointF(x - 20, stage.bottom()));
    // The window.
    const QRectF win(stage.left() + stage.width() * 0.62, stage.top() + stage.height() * 0.1, stage.width() * 0.16,
                     stage.height() * 0.36);
    p.setPen(QPen(Qt::white, 4));
    p.setBrush(QColor(0xA8, 0xD8, 0xF8));
    p.drawRect(win);
    p.drawLine(QPointF(win.center().x(), win.top()), QPointF(win.center().x(), win.bottom()));
    p.drawLine(QPointF(win.left(), win.center().y()), QPointF(win.right(), win.center().y()));
    // A rug.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xC0, 0x4A, 0x5A));
    p.drawEllipse(QRectF(stage.left() + stage.width() * 0.22, floorTop + (stage.bottom() - floorTop) * 0.35,
                         stage.width() * 0.42, (stage.bottom() - floorTop) * 0.5));
}

// A table seen from the side, its top drawn large.
void tableBackdrop(QPainter& p, const QRectF& stage) {
    p.fillRect(stage, QColor(0xEE, 0xF4, 0xFA));
    const QRectF top(stage.left() + stage.width() * 0.2, stage.top() + stage.height() * 0.3, stage.width() * 0.6,
                     stage.height() * 0.14);
    p.setPen(QPen(QColor(0x6E, 0x42, 0x1E), 2));
    p.setBrush(QColor(0xB8, 0x7A, 0x44));
    QPainterPath slab;
    // The rear edge is drawn in by 8 percent at either end, which makes the slab look as if it
    // were seen slightly from above.
    slab.moveTo(top.left() + top.width() * 0.08, top.top());
    slab.lineTo(top.right() - top.width() * 0.08, top.top());
    slab.lineTo(top.right(), top.bottom());
    slab.lineTo(top.left(), top.bottom());
    slab.closeSubpath();
    p.drawPath(slab);
    // The legs are 0.04 of the top's width, so they cover 0.06 to 0.10 and 0.90 to 0.94 and stand
    // equally far from both ends. They stop 6 pixels above the foot of the stage.
    for (qreal f : {0.06, 0.9}) {
        p.drawRect(QRectF(top.left() + top.width() * f, top.bottom(), top.width() * 0.04,
                          stage.bottom() - top.bottom() - 6));
    }
}

struct ThingPicture {
    const char* caption;
    std::vector<Part> parts;
    // Entries that leave this out get null, and captioned then paints its pale sky instead.
    void (*backdrop)(QPainter&, const QRectF&) = nullptr;
};

// The things of the how-to-measure screen, in number order.
std::vector<ThingPicture> things() {
    // The position in this list decides the picture number: the first entry becomes m01 and the
    // second m02. Inserting or moving an entry therefore shifts the paths of those after it, so
    // new ones belong at the end.
    return {
        {"ROOM - SIZE",
         {{"\xF0\x9F\x9B\x8B\xEF\xB8\x8F", {0.18, 0.32, 0.4, 0.5}},
          {"\xF0\x9F\xAA\xB4", {0.02, 0.3, 0.16, 0.5}},
          {"\xF0\x9F\x96\xBC\xEF\xB8\x8F", {0.27, 0.02, 0.2, 0.3}},
          {"\xF0\x9F\x93\xBA", {0.8, 0.38, 0.18, 0.34}}},
         roomBackdrop},
        {"FRUIT - WEIGHT",
         {{"\xF0\x9F\x8D\x8E", {0.1, 0.3, 0.25, 0.6}}, {"\xF0\x9F\x8D\x8C", {0.38, 0.3, 0.25, 0.6}},
          {"\xE2\x9A\x96\xEF\xB8\x8F", {0.66, 0.1, 0.3, 0.85}}}},
        {"RICE - WEIGHT", {{"\xF0\x9F\x8D\x9A", {0.15, 0.15, 0.35, 0.8}}, {"\xF0\x9F\x8C\xBE", {0.55, 0.1, 0.3, 0.85}}}},
        {"ROAD - LENGTH", {{"\xF0\x9F\x9B\xA3\xEF\xB8\x8F", {0.05, 0.0, 0.9, 1.0}}}},
        {"VEGETABLES - WEIGHT",
         {{"\xF0\x9F\xA5\x95", {0.08, 0.25, 0.26, 0.7}}, {"\xF0\x9F\xA5\xA6", {0.37, 0.2, 0.26, 0.75}},
          {"\xF0\x9F\xA5\x94", {0.66, 0.3, 0.26, 0.65}}}},
        {"FARM FIELD - SIZE",
         {{"\xF0\x9F\x8C\xBE", {0.02, 0.2, 0.3, 0.8}}, {"\xF0\x9F\x9A\x9C", {0.35, 0.25, 0.3, 0.75}},
          {"\xF0\x9F\x8C\xBE", {0.68, 0.2, 0.3, 0.8}}}},
        {"PENCIL - LENGTH", {{"\xE2\x9C\x8F\xEF\xB8\x8F", {0.1, 0.05, 0.4, 0.9}}, {"\xF0\x9F\x93\x8F", {0.5, 0.05, 0.4, 0.9}}}},
        {"DOOR - HEIGHT", {{"\xF0\x9F\x9A\xAA", {0.3, 0.0, 0.4, 1.0}}}},
        {"TABLE TOP - SIZE", {{"\xF0\x9F\x93\x8F", {0.38, 0.02, 0.24, 0.3}}}, tableBackdrop},
        {"CLOCK - TIME", {{"\xE2\x8F\xB0", {0.12, 0.1, 0.36, 0.85}}, {"\xF0\x9F\x95\xB0\xEF\xB8\x8F", {0.52, 0.05, 0.36, 0.9}}}},
        {"CALENDAR - TIME", {{"\xF0\x9F\x93\x85", {0.3, 0.02, 0.4, 0.96}}}},
        {"PARK - SIZE",
         {{"\xF0\x9F\x8C\xB3", {0.02, 0.05, 0.3, 0.9}}, {"\xE2\x9B\xB2", {0.35, 0.3, 0.3, 0.65}},
          {"\xF0\x9F\x8C\xB3", {0.68, 0.05, 0.3, 0.9}}}},
        {"ROPE - LENGTH", {{"\xF0\x9F\xAA\xA2", {0.3, 0.02, 0.4, 0.96}}}},
        {"BABY - HEIGHT AND WEIGHT",
         {{"\xF0\x9F\x91\xB6", {0.1, 0.15, 0.3, 0.8}}, {"\xF0\x9F\x93\x8F", {0.4, 0.1, 0.22, 0.85}},
          {"\xE2\x9A\x96\xEF\xB8\x8F", {0.66, 0.15, 0.3, 0.8}}}},
        {"ANT - LENGTH", {{"\xF0\x9F\x90\x9C", {0.15, 0.25, 0.4, 0.7}}, {"\xF0\x9F\x93\x8F", {0.55, 0.1, 0.3, 0.85}}}},
        {"SCREW - LENGTH", {{"\xF0\x9F\x94\xA9", {0.15, 0.1, 0.35, 0.85}}, {"\xF0\x9F\x93\x8F", {0.55, 0.1, 0.3, 0.85}}}},
        {"RIVER - LENGTH", {{"\xF0\x9F\x8F\x9E\xEF\xB8\x8F", {0.1, 0.0, 0.8, 1.0}}}},
        {"CROCODILE - LENGTH AND WEIGHT", {{"\xF0\x9F\x90\x8A", {0.05, 0.0, 0.9, 1.0}}}},
        {"CHILD - HEIGHT", {{"\xF0\x9F\xA7\x8D", {0.25, 0.0, 0.3, 1.0}}, {"\xF0\x9F\x93\x8F", {0.55, 0.0, 0.22, 1.0}}}},
        {"JOURNEY - DISTANCE",
         {{"\xF0\x9F\x8F\xA0", {0.02, 0.2, 0.22, 0.6}}, {"\xF0\x9F\x9A\x97", {0.32, 0.4, 0.3, 0.55}},
          {"\xF0\x9F\x8F\x99\xEF\xB8\x8F", {0.72, 0.05, 0.26, 0.9}}}},
        {"WINDOW - SIZE", {{"\xF0\x9F\xAA\x9F", {0.3, 0.02, 0.4, 0.96}}}},
        {"MILK - VOLUME", {{"\xF0\x9F\xA5\x9B", {0.15, 0.1, 0.35, 0.85}}, {"\xF0\x9F\x8D\xBC", {0.52, 0.1, 0.3, 0.85}}}},
        {"CHEESE - WEIGHT", {{"\xF0\x9F\xA7\x80", {0.15, 0.15, 0.4, 0.8}}, {"\xE2\x9A\x96\xEF\xB8\x8F", {0.58, 0.1, 0.3, 0.85}}}},
        {"LADDER - HEIGHT", {{"\xF0\x9F\xAA\x9C", {0.3, 0.0, 0.4, 1.0}}}},
        {"BIRTHDAY - AGE", {{"\xF0\x9F\x8E\x82", {0.15, 0.2, 0.38, 0.78}}, {"\xF0\x9F\x8E\x88", {0.58, 0.02, 0.28, 0.9}}}},
        {"WEATHER - TEMPERATURE",
         {{"\xF0\x9F\x8C\xA1\xEF\xB8\x8F", {0.15, 0.02, 0.3, 0.96}}, {"\xE2\x98\x80\xEF\xB8\x8F", {0.5, 0.1, 0.36, 0.85}}}},
    };
}

// A picture on a light stage with a dark caption strip along its foot.
QImage captioned(QSize size, const QString& caption, const ThingPicture& t) {
    QImage img = canvas(size, QColor(0xFB, 0xFD, 0xFF));
    // The strip takes an eighth of the height in whole pixels, but at least 18 so that the caption
    // stays readable. The 282 high pictures get 35 and the 210 high ones get 26.
    const int strip = qMax(18, size.height() / 8);
    {
        QPainter p(&img);
        antialias(p);
        const QRectF stage(0, 0, size.width(), size.height() - strip);
        // A backdrop gets the full stage, while the parts below are kept 8 pixels off the top and
        // sides and 4 off the foot.
        if (t.backdrop) {
            t.backdrop(p, stage);
        } else {
            QLinearGradient sky(0, 0, 0, stage.bottom());
            sky.setColorAt(0, QColor(0xE4, 0xF1, 0xFF));
            sky.setColorAt(1, QColor(0xFB, 0xFD, 0xFF));
            p.fillRect(stage, sky);
        }
        drawParts(p, stage.adjusted(8, 8, -8, -4), t.parts);
        // Painted after the parts, so the strip covers anything that reaches below the stage.
        p.fillRect(QRectF(0, size.height() - strip, size.width(), strip), kInk);
        p.setPen(QPen(QColor(0xB8, 0xC4, 0xD4), 1));
        p.setBrush(Qt::NoBrush);
        // The half pixel offset puts the 1 pixel pen on the centres of the outermost pixels, which
        // keeps the frame sharp and inside the image.
        p.drawRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1));
    }
    // Called after the block above has ended its painter, because an image can have only one
    // active painter. The text size follows the strip: 35 * 0.72 cuts down to 25, and 26 * 0.72 to
    // 18.
    drawText(img, QRect(4, size.height() - strip, size.width() - 8, strip), caption, int(strip * 0.72), Qt::white);
    return img;
}

// Banner k shows entry k - 1, so i1 is Millimeter and i32 is Fahrenheit. The order is part of the
// paths and must not change.
const char* const kUnitNames[32] = {
    "Millimeter", "Centimeter", "Inch", "Meter", "Kilometer", "Mile", "Milligram", "Gram", "Ounce", "Pound",
    "Kilogram", "Metric Ton", "Foot", "Square Foot", "Yard", "Square Yard", "Acre", "Hectare", "Millilitre",
    "Gallon", "Second", "Minute", "Hour", "Day", "Week", "Month", "Year", "Decade", "Century", "Celsius", "Litre",
    "Fahrenheit"};

// The unit's name centred on a plain light banner.
QImage unitBanner(const QString& name) {
    // The frame and the text box are worked out for exactly 113 by 27, so a new size means
    // changing all three.
    QImage img = canvas(QSize(113, 27), QColor(0xFF, 0xF8, 0xDC));
    {
        QPainter p(&img);
        p.setPen(QPen(QColor(0xD8, 0xB8, 0x60), 1));
        p.drawRect(QRectF(0.5, 0.5, 112, 26));
    }
    drawText(img, QRect(3, 2, 107, 23), name, 14, QColor(0x60, 0x30, 0x10));
    return img;
}

// The pictures of the printed sheet, each a thing its unit lines measure.
std::vector<ThingPicture> sheetPictures() {
    // Numbered by position like things, but without padding: the first entry becomes 1.jpg. TABLE
    // TOP has no parts, as its backdrop already draws the table.
    return {
        {"ROAD", {{"\xF0\x9F\x9B\xA3\xEF\xB8\x8F", {0.1, 0.0, 0.8, 1.0}}}},
        {"APPLES", {{"\xF0\x9F\x8D\x8E", {0.1, 0.2, 0.4, 0.8}}, {"\xF0\x9F\x8D\x8F", {0.5, 0.2, 0.4, 0.8}}}},
        {"POTATOES", {{"\xF0\x9F\xA5\x94", {0.1, 0.2, 0.4, 0.8}}, {"\xF0\x9F\xA5\x94", {0.5, 0.25, 0.35, 0.75}}}},
        {"PUMPKIN", {{"\xF0\x9F\x8E\x83", {0.2, 0.05, 0.6, 0.95}}}},
        {"ROOM", {{"\xF0\x9F\x9B\x8B\xEF\xB8\x8F", {0.15, 0.3, 0.45, 0.6}}, {"\xF0\x9F\xAA\xB4", {0.65, 0.25, 0.25, 0.65}}},
         roomBackdrop},
        {"FIELD", {{"\xF0\x9F\x8C\xBE", {0.05, 0.1, 0.45, 0.9}}, {"\xF0\x9F\x9A\x9C", {0.5, 0.2, 0.45, 0.8}}}},
        {"ROPE", {{"\xF0\x9F\xAA\xA2", {0.2, 0.0, 0.6, 1.0}}}},
        {"DOOR", {{"\xF0\x9F\x9A\xAA", {0.25, 0.0, 0.5, 1.0}}}},
        {"PENCIL", {{"\xE2\x9C\x8F\xEF\xB8\x8F", {0.2, 0.0, 0.6, 1.0}}}},
        {"CHEESE", {{"\xF0\x9F\xA7\x80", {0.2, 0.05, 0.6, 0.95}}}},
        {"JUICE", {{"\xF0\x9F\xA7\x83", {0.25, 0.0, 0.5, 1.0}}}},
        {"TABLE TOP", {}, tableBackdrop},
        {"SHIP", {{"\xF0\x9F\x9A\xA2", {0.15, 0.0, 0.7, 1.0}}}},
        {"SUGAR", {{"\xF0\x9F\x8D\xAC", {0.1, 0.2, 0.4, 0.8}}, {"\xF0\x9F\xA7\x81", {0.5, 0.15, 0.4, 0.85}}}},
        {"TREE", {{"\xF0\x9F\x8C\xB3", {0.2, 0.0, 0.6, 1.0}}}},
        {"CHILD", {{"\xF0\x9F\xA7\x92", {0.25, 0.0, 0.5, 1.0}}}},
        {"GIRAFFE", {{"\xF0\x9F\xA6\x92", {0.2, 0.0, 0.6, 1.0}}}},
        {"BUCKET", {{"\xF0\x9F\xAA\xA3", {0.25, 0.05, 0.5, 0.95}}}},
        {"BOOK", {{"\xF0\x9F\x93\x95", {0.25, 0.05, 0.5, 0.95}}}},
        {"PHONE", {{"\xF0\x9F\x93\xB1", {0.25, 0.0, 0.5, 1.0}}}},
        {"THERMOMETER", {{"\xF0\x9F\x8C\xA1\xEF\xB8\x8F", {0.25, 0.0, 0.5, 1.0}}}},
        {"HOUSE", {{"\xF0\x9F\x8F\xA0", {0.2, 0.0, 0.6, 1.0}}}},
        {"CLOCK", {{"\xE2\x8F\xB0", {0.2, 0.0, 0.6, 1.0}}}},
        {"SCARF", {{"\xF0\x9F\xA7\xA3", {0.2, 0.0, 0.6, 1.0}}}},
        {"STOPWATCH", {{"\xE2\x8F\xB1\xEF\xB8\x8F", {0.2, 0.0, 0.6, 1.0}}}},
        {"GUITAR", {{"\xF0\x9F\x8E\xB8", {0.2, 0.0, 0.6, 1.0}}}},
        {"BUS", {{"\xF0\x9F\x9A\x8C", {0.15, 0.0, 0.7, 1.0}}}},
        {"TELEVISION", {{"\xF0\x9F\x93\xBA", {0.2, 0.0, 0.6, 1.0}}}},
    };
}

// Items that no emoji shows as bought: drawn flat, with soft shading and a
// darker edge, as the emoji of their neighbours are. Each fills the box.
QPen edge(QColor fill) { return QPen(fill.darker(150), 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

// The colour runs from left to right across r and keeps the end colours outside it. The gradient
// uses painter coordinates, so r should be the rectangle of the shape being filled.
QLinearGradient shade(const QRectF& r, QColor light, QColor dark) {
    QLinearGradient g(r.topLeft(), r.topRight());
    g.setColorAt(0, light);
    g.setColorAt(1, dark);
    return g;
}

// A bottle: rounded body, shoulders, neck and cap. Returns the body's rectangle.
QRectF drawBottle(QPainter& p, const QRectF& box, qreal bodyWidth, qreal neckWidth, QColor glass, QColor cap) {
    // Heights are shares of box, but corners and shoulder bends are fixed pixel amounts that suit
    // the 104 by 112 box of weightPicture. A much smaller box would distort the curves.
    const qreal cx = box.center().x();
    const QRectF body(cx - bodyWidth / 2, box.top() + box.height() * 0.36, bodyWidth, box.height() * 0.62);
    const QRectF neck(cx - neckWidth / 2, box.top() + box.height() * 0.12, neckWidth, box.height() * 0.16);
    QPainterPath outline;
    outline.moveTo(neck.left(), neck.top());
    outline.lineTo(neck.left(), neck.bottom());
    // The shoulder fills the gap between the neck's foot at 0.28 of the height and the body at
    // 0.36. Its control points lie straight below the neck and straight above the side, so the
    // curve leaves and arrives upright without a kink.
    outline.cubicTo(neck.left(), body.top() - 2, body.left(), body.top() - 6, body.left(), body.top() + 8);
    outline.lineTo(body.left(), body.bottom() - 8);
    outline.quadTo(body.left(), body.bottom(), body.left() + 8, body.bottom());
    outline.lineTo(body.right() - 8, body.bottom());
    outline.quadTo(body.right(), body.bottom(), body.right(), body.bottom() - 8);
    outline.lineTo(body.right(), body.top() + 8);
    outline.cubicTo(body.right(), body.top() - 6, neck.right(), body.top() - 2, neck.right(), neck.bottom());
    outline.lineTo(neck.right(), neck.top());
    outline.closeSubpath();
    p.setPen(edge(glass));
    p.setBrush(shade(body, glass.lighter(125), glass.darker(115)));
    p.drawPath(outline);
    // A highlight down the glass.
    p.setPen(QPen(QColor(255, 255, 255, 150), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(body.left() + 7, body.top() + 10), QPointF(body.left() + 7, body.bottom() - 12));
    // The cap reaches from 0.03 to 0.14 of the height, while the neck starts at 0.12. The overlap
    // hides the neck's upper edge, which is why the cap is painted last.
    const QRectF capBox(cx - neckWidth / 2 - 2, box.top() + box.height() * 0.03, neckWidth + 4, box.height() * 0.11);
    p.setPen(edge(cap));
    p.setBrush(shade(capBox, cap.lighter(130), cap));
    p.drawRoundedRect(capBox, 2.5, 2.5);
    // The callers place their labels by this rectangle, so a label follows the bottle's width and
    // height.
    return body;
}

// A label across a bottle or bag, with a word on it.
void drawLabel(QPainter& p, const QRectF& r, QColor paper, QColor ink, const QString& word) {
    p.setPen(edge(paper));
    p.setBrush(paper);
    p.drawRoundedRect(r, 4, 4);
    QFont f("DejaVu Sans");
    f.setBold(true);
    // The word starts at about a third of the label's height and then loses a pixel at a time
    // until it fits the width less 4. It stops at 6 pixels, so a very long word can still be too
    // wide.
    int px = int(r.height() * 0.32);
    f.setPixelSize(px);
    while (px > 6 && QFontMetrics(f).horizontalAdvance(word) > r.width() - 4) f.setPixelSize(--px);
    p.setFont(f);
    p.setPen(ink);
    // The word sits in the lower part, from 58 to 96 percent of the label's height. The callers
    // draw their emblem above it after this call, since the paper would otherwise cover it.
    p.drawText(QRectF(r.left(), r.bottom() - r.height() * 0.42, r.width(), r.height() * 0.38), Qt::AlignCenter, word);
}

void drawGoldBar(QPainter& p, const QRectF& b) {
    // An ingot: a narrow top face over a wider, sloping front.
    const auto at = [&b](qreal x, qreal y) { return QPointF(b.left() + x * b.width(), b.top() + y * b.height()); };
    const QColor gold(0xF2, 0xB8, 0x22);
    QPainterPath front;
    // The front's upper edge, from 0.2 to 0.8 at height 0.46, is also the lower edge of the top
    // face, so the two faces meet without a gap. Change both paths together.
    front.moveTo(at(0.2, 0.46));
    front.lineTo(at(0.8, 0.46));
    front.lineTo(at(0.96, 0.8));
    front.lineTo(at(0.04, 0.8));
    front.closeSubpath();
    QPainterPath top;
    top.moveTo(at(0.28, 0.26));
    top.lineTo(at(0.72, 0.26));
    top.lineTo(at(0.8, 0.46));
    top.lineTo(at(0.2, 0.46));
    top.closeSubpath();
    p.setPen(edge(gold));
    // This gradient runs straight down the front, while the one for the top face runs from corner
    // to corner, so the two faces catch the light differently.
    QLinearGradient f(at(0, 0.46), at(0, 0.8));
    f.setColorAt(0, gold);
    f.setColorAt(1, gold.darker(135));
    p.setBrush(f);
    p.drawPath(front);
    QLinearGradient t(at(0.2, 0.26), at(0.8, 0.46));
    t.setColorAt(0, QColor(0xFF, 0xEE, 0x9A));
    t.setColorAt(1, QColor(0xF7, 0xCC, 0x45));
    p.setBrush(t);
    p.drawPath(top);
    // The stamp on its top and a glint.
    QFont font("DejaVu Sans");
    font.setBold(true);
    font.setPixelSize(int(b.height() * 0.11));
    p.setFont(font);
    p.setPen(gold.darker(160));
    p.drawText(QRectF(at(0.28, 0.28), at(0.72, 0.44)), Qt::AlignCenter, "999.9");
    p.setPen(QPen(QColor(255, 255, 255, 190), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(at(0.16, 0.56), at(0.3, 0.56));
}

void drawOliveOil(QPainter& p, const QRectF& b) {
    // In the 104 wide box of weightPicture the body is about 43.7 wide and the neck about 16.6.
    const QRectF body = drawBottle(p, b, b.width() * 0.42, b.width() * 0.16, QColor(0xB8, 0xB0, 0x2A),
                                   QColor(0x2E, 0x6B, 0x2A));
    const QRectF label(body.left() + 3, body.top() + body.height() * 0.28, body.width() - 6, body.height() * 0.48);
    drawLabel(p, label, QColor(0xFF, 0xF6, 0xDC), QColor(0x3A, 0x5A, 0x1E), "OIL");
    // A sprig of two olives and a leaf on the label.
    const QPointF c(label.center().x(), label.top() + label.height() * 0.32);
    // The leaf and olives use fixed offsets from a point 32 percent down the label. The second
    // olive is painted last and overlaps the first.
    p.setPen(QPen(QColor(0x3A, 0x6A, 0x2A), 1.2));
    p.setBrush(QColor(0x5C, 0x9A, 0x3A));
    p.drawEllipse(QRectF(c.x() + 1, c.y() - 8, 12, 6));
    p.setBrush(QColor(0x6B, 0x8E, 0x23));
    p.drawEllipse(QRectF(c.x() - 10, c.y() - 4, 9, 11));
    p.setBrush(QColor(0x4B, 0x6B, 0x12));
    p.drawEllipse(QRectF(c.x() - 3, c.y() - 1, 9, 11));
}

void drawMilkBottle(QPainter& p, const QRectF& b) {
    const QRectF body = drawBottle(p, b, b.width() * 0.5, b.width() * 0.28, QColor(0xF4, 0xF4, 0xEE),
                                   QColor(0x2F, 0x6F, 0xC8));
    const QRectF label(body.left() + 3, body.top() + body.height() * 0.3, body.width() - 6, body.height() * 0.42);
    drawLabel(p, label, QColor(0x3C, 0x86, 0xD8), Qt::white, "MILK");
    // A drop of milk above the word.
    QPainterPath drop;
    const QPointF c(label.center().x(), label.top() + label.height() * 0.18);
    drop.moveTo(c);
    // Two curves with mirrored control points run from the tip down to a point 16 lower and back
    // again, which gives a closed drop with equal sides.
    drop.cubicTo(c + QPointF(7, 10), c + QPointF(5, 16), c + QPointF(0, 16));
    drop.cubicTo(c + QPointF(-5, 16), c + QPointF(-7, 10), c);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(drop);
}

void drawJuiceBottle(QPainter& p, const QRectF& b) {
    const QRectF body = drawBottle(p, b, b.width() * 0.44, b.width() * 0.2, QColor(0xFF, 0x9A, 0x1A),
                                   QColor(0x2E, 0x9E, 0x3E));
    const QRectF label(body.left() + 3, body.top() + body.height() * 0.28, body.width() - 6, body.height() * 0.48);
    drawLabel(p, label, Qt::white, QColor(0xD8, 0x6A, 0x00), "JUICE");
    // An orange slice: rind, flesh and segments.
    const qreal r = label.height() * 0.22;
    // Adding r and 3 leaves 3 pixels between the slice and the label's upper edge. In the weighing
    // picture r is about 7.3, so the slice ends above the word.
    const QPointF c(label.center().x(), label.top() + r + 3);
    p.setPen(QPen(QColor(0xE0, 0x7A, 0x00), 1.5));
    p.setBrush(QColor(0xFF, 0xB3, 0x33));
    p.drawEllipse(c, r, r);
    p.setPen(QPen(QColor(0xFF, 0xF0, 0xC8), 1.2));
    // Six lines, 60 degrees apart, end at 0.8 of the radius and leave a ring of rind free around
    // them.
    for (int k = 0; k < 6; ++k) {
        const qreal a = k * M_PI / 3;
        p.drawLine(c, c + QPointF(std::cos(a) * r * 0.8, std::sin(a) * r * 0.8));
    }
}

void drawFlourBag(QPainter& p, const QRectF& b) {
    const auto at = [&b](qreal x, qreal y) { return QPointF(b.left() + x * b.width(), b.top() + y * b.height()); };
    const QColor paper(0xE8, 0xD2, 0xA6);
    QPainterPath bag;
    bag.moveTo(at(0.24, 0.16));
    bag.lineTo(at(0.76, 0.16));
    bag.lineTo(at(0.82, 0.9));
    // The control point lies below both lower corners, so the foot of the bag bulges slightly
    // downwards.
    bag.quadTo(at(0.5, 0.96), at(0.18, 0.9));
    bag.closeSubpath();
    p.setPen(edge(paper));
    p.setBrush(shade(b, paper.lighter(108), paper.darker(112)));
    p.drawPath(bag);
    // The folded top.
    p.setBrush(paper.darker(108));
    // The fold is a little wider than the bag's mouth, 0.22 to 0.78 against 0.24 to 0.76, and
    // covers its upper edge. It still uses the edge pen set for the bag.
    p.drawRect(QRectF(at(0.22, 0.1), at(0.78, 0.2)));
    // Flour spilling over the fold.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(at(0.3, 0.04), at(0.46, 0.14)));
    p.drawEllipse(QRectF(at(0.42, 0.02), at(0.62, 0.14)));
    p.drawEllipse(QRectF(at(0.56, 0.05), at(0.7, 0.14)));
    const QRectF label(at(0.26, 0.36), at(0.74, 0.8));
    drawLabel(p, label, Qt::white, QColor(0x8A, 0x5A, 0x1E), "FLOUR");
    // An ear of wheat on the label.
    const QPointF foot(label.center().x(), label.top() + label.height() * 0.56);
    // The stem starts at 56 percent of the label's height, just above the word's band, which
    // begins at 58.
    p.setPen(QPen(QColor(0xC8, 0x90, 0x30), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(foot, foot - QPointF(0, label.height() * 0.46));
    p.setPen(QPen(QColor(0xB0, 0x78, 0x20), 1));
    p.setBrush(QColor(0xE8, 0xB0, 0x40));
    for (int k = 0; k < 3; ++k) {
        // Three pairs of grains sit at 0.16, 0.26 and 0.36 of the label's height above the foot of
        // the stem, mirrored to its left and right. The single grain after the loop covers the
        // tip.
        const qreal y = foot.y() - label.height() * (0.16 + 0.1 * k);
        p.drawEllipse(QRectF(foot.x() - 7, y - 3, 6, 5));
        p.drawEllipse(QRectF(foot.x() + 1, y - 3, 6, 5));
    }
    p.drawEllipse(QRectF(foot.x() - 2.5, foot.y() - label.height() * 0.52, 5, 6));
}

// The items of the weighing scale, by pan picture number (/weight/n.jpg).
struct WeightPicture {
    // Gives the file name, so it has to be unique. The table is not in number order, and its order
    // has no effect on the paths.
    int number;
    // May be null only when draw is set, since weightPicture reads it in the other case.
    const char* emoji;  // or drawn by `draw`
    const char* name;
    void (*draw)(QPainter&, const QRectF&) = nullptr;
};
// Numbers 1 to 16 appear once each. Entries with a null emoji name a draw function as their fourth
// value.
const WeightPicture kWeights[16] = {
    {1, "\xF0\x9F\x8D\xAB", "CHOCOLATE"}, {5, "\xF0\x9F\x8D\xAA", "BISCUITS"},
    {6, "\xF0\x9F\x8D\xAC", "CANDIES"},   {3, "\xF0\x9F\x8D\x8A", "ORANGES"},
    {2, "\xF0\x9F\x8D\x87", "GRAPES"},    {11, "\xF0\x9F\x8D\x8E", "APPLES"},
    {4, "\xF0\x9F\xA5\x94", "POTATOES"},  {10, "\xF0\x9F\x8D\x85", "TOMATOES"},
    {8, "\xF0\x9F\xAB\x91", "PEPPERS"},   {9, nullptr, "FLOUR", drawFlourBag},
    {7, "\xF0\x9F\x8D\x9A", "RICE"},      {15, nullptr, "MILK", drawMilkBottle},
    {12, nullptr, "JUICE", drawJuiceBottle}, {13, nullptr, "OLIVE OIL", drawOliveOil},
    {14, nullptr, "GOLD BAR", drawGoldBar}, {16, "\xF0\x9F\x8D\x89", "WATERMELON"},
};

QImage weightPicture(const WeightPicture& w) {
    QImage img = canvas(QSize(160, 160), Qt::white);
    {
        QPainter p(&img);
        antialias(p);
        QLinearGradient g(0, 0, 0, 160);
        g.setColorAt(0, QColor(0xFF, 0xFB, 0xF0));
        g.setColorAt(1, QColor(0xF4, 0xEA, 0xD4));
        p.fillRect(img.rect(), g);
        // Both kinds start at (28, 12) and are 104 wide, which centres them on the 160 wide tile.
        // A drawn item may reach down to y 124 and an emoji to 116, so both stay clear of the name
        // at 128.
        if (w.draw) w.draw(p, QRectF(28, 12, 104, 112));
        else p.drawPixmap(28, 12, art::emoji(QString::fromUtf8(w.emoji), 104));
    }
    drawText(img, QRect(4, 128, 152, 28), w.name, 18, kInk);
    return img;
}

// The parts of a circle: centre, semicircle, quadrant, segment, sector, radius, diameter.
QImage circlePart(int k) {
    // k is 1 to 7 in the order listed above, and the diameter is the default branch. The whole
    // circle is painted first in a pale tint, so the part in question stands out on top of it.
    QImage img = canvas(QSize(112, 112));
    QPainter p(&img);
    antialias(p);
    const QRectF c(10, 10, 92, 92);
    // This local edge is a colour and hides the function of the same name inside circlePart, so
    // the pen has to be built by hand here.
    const QColor edge(0x30, 0x50, 0x90), fill(0xF0, 0xA0, 0x40);
    p.setPen(QPen(edge, 3));
    p.setBrush(QColor(0xE8, 0xF0, 0xFF));
    p.drawEllipse(c);
    p.setBrush(fill);
    switch (k) {
    case 1: p.drawEllipse(QRectF(c.center() - QPointF(6, 6), QSizeF(12, 12))); break;
    // Qt counts these angles in sixteenths of a degree, anticlockwise from three o'clock, and the
    // last argument is the sweep and not the end. So this is the upper half, and the segment in
    // case 4 runs from 20 to 160 degrees.
    case 2: p.drawChord(c, 0, 180 * 16); break;
    case 3: p.drawPie(c, 0, 90 * 16); break;
    case 4: p.drawChord(c, 20 * 16, 140 * 16); break;
    case 5: p.drawPie(c, 30 * 16, 70 * 16); break;
    case 6:
        p.setPen(QPen(QColor(0xD0, 0x40, 0x20), 4));
        // The line ends on the rim at three o'clock. The centre dot is painted after it, so it
        // covers the line's inner end.
        p.drawLine(c.center(), QPointF(c.right(), c.center().y()));
        p.drawEllipse(QRectF(c.center() - QPointF(3, 3), QSizeF(6, 6)));
        break;
    default:
        p.setPen(QPen(QColor(0xD0, 0x40, 0x20), 4));
        p.drawLine(QPointF(c.left(), c.center().y()), QPointF(c.right(), c.center().y()));
        p.drawEllipse(QRectF(c.center() - QPointF(3, 3), QSizeF(6, 6)));
        break;
    }
    return img;
}

// The screens' drawn buttons: a rounded button with its caption, a coloured
// tab, an arrow, and the plus and minus of the scale; twice the screen size.
QImage buttonPicture(QSize size, const QString& caption, int accentIndex) {
    // The caller passes the size on screen: 209 by 25 gives an image of 418 by 50. The drawing
    // functions below double their size in the same way.
    QImage img = canvas(size * 2);
    QPainter p(&img);
    antialias(p);
    art::paintButton(p, img.rect(), caption, accentIndex);
    return img;
}

QImage tabPicture(QSize size, const QString& caption, QColor fill) {
    QImage img = canvas(size * 2);
    {
        QPainter p(&img);
        antialias(p);
        const QRectF r = QRectF(img.rect()).adjusted(2, 2, -2, -2);
        p.setPen(QPen(fill.darker(150), 2.5));
        p.setBrush(fill);
        p.drawRoundedRect(r, r.height() * 0.35, r.height() * 0.35);
    }
    // The text size equals the undoubled height, so it is half the image's height: 25 on a tab 50
    // pixels high. The painter has to be ended first, as in captioned.
    drawText(img, img.rect().adjusted(6, 4, -6, -4), caption, int(size.height() * 1.0), kInk);
    return img;
}

QImage glyphPicture(QSize size, art::Glyph g) {
    QImage img = canvas(size * 2);
    QPainter p(&img);
    antialias(p);
    art::paintGlyph(p, g, img.rect());
    return img;
}

QImage signPicture(QSize size, bool plus) {
    QImage img = canvas(size * 2);
    QPainter p(&img);
    antialias(p);
    const QRectF r = QRectF(img.rect()).adjusted(3, 3, -3, -3);
    // The shorter side sets the disc, so it stays round in an oblong image. For 26 by 22 the image
    // is 52 by 44, r is 46 by 38 and d is 38.
    const qreal d = qMin(r.width(), r.height());
    const QRectF disc(r.center().x() - d / 2, r.center().y() - d / 2, d, d);
    const QColor fill = plus ? QColor(0x2E, 0x9E, 0x3E) : QColor(0xD0, 0x3A, 0x3A);
    p.setPen(QPen(fill.darker(140), 2));
    p.setBrush(fill);
    p.drawEllipse(disc);
    p.setPen(QPen(Qt::white, d * 0.14, Qt::SolidLine, Qt::RoundCap));
    const QPointF c = disc.center();
    p.drawLine(QPointF(c.x() - d * 0.26, c.y()), QPointF(c.x() + d * 0.26, c.y()));
    // Minus is the same sign without this upright bar. Both bars reach 0.26 of d from the centre,
    // about 9.9 pixels when d is 38.
    if (plus) p.drawLine(QPointF(c.x(), c.y() - d * 0.26), QPointF(c.x(), c.y() + d * 0.26));
    return img;
}

const Manifest measurement("measurement", [] {
    addPicture("/measurement/mode1.gif", [] { return buttonPicture(QSize(209, 25), "THING AND MEASUREMENTS", 1); });
    addPicture("/measurement/mode2.gif", [] { return buttonPicture(QSize(217, 25), "TEST YOURSELF", 4); });
    addPicture("/measurement/left.gif", [] { return glyphPicture(QSize(32, 35), art::Glyph::ArrowLeft); });
    addPicture("/measurement/right.gif", [] { return glyphPicture(QSize(32, 35), art::Glyph::ArrowRight); });
    const std::pair<const char*, QColor> tabs[5] = {
        {"TIME", QColor(0x9C, 0xD4, 0xF8)},   {"LENGTH", QColor(0x9C, 0xE0, 0x8C)},
        {"WEIGHT", QColor(0xFF, 0xB8, 0x6C)}, {"AREA", QColor(0xFF, 0xE4, 0x6C)},
        {"TEMPERATURE", QColor(0xFF, 0xA8, 0xC8)}};
    for (int k = 0; k < 5; ++k) {
        // The pair is copied and the lambda captures both values by copy, because tabs is gone
        // when this function returns. Capturing names from a structured binding needs C++20.
        const auto [caption, fill] = tabs[k];
        addPicture(QString("/measurement/tab%1.gif").arg(k + 1),
                   [caption, fill] { return tabPicture(QSize(113, 25), caption, fill); });
    }
    addPicture("/weight/plus.gif", [] { return signPicture(QSize(26, 22), true); });
    addPicture("/weight/minus.gif", [] { return signPicture(QSize(26, 22), false); });

    const std::vector<ThingPicture> t = things();
    for (std::size_t k = 0; k < t.size(); ++k) {
        // The lambda keeps its own copy of the entry with its list of parts, since the vector t is
        // destroyed at the end of this function. Capturing t[k] by reference would leave it
        // dangling. The sheet pictures below are handled the same way.
        const ThingPicture thing = t[k];
        addPicture(QString("/measurement/m%1.jpg").arg(k + 1, 2, 10, QChar('0')),
                   [thing] { return captioned(QSize(649, 282), QString::fromUtf8(thing.caption), thing); });
    }
    for (int k = 1; k <= 32; ++k)
        addPicture(QString("/measurement/i%1.jpg").arg(k), [k] { return unitBanner(QString::fromUtf8(kUnitNames[k - 1])); });
    const std::vector<ThingPicture> s = sheetPictures();
    for (std::size_t k = 0; k < s.size(); ++k) {
        const ThingPicture pic = s[k];
        addPicture(QString("/hmeasurement/%1.jpg").arg(k + 1),
                   [pic] { return captioned(QSize(330, 210), QString::fromUtf8(pic.caption), pic); });
    }
    // Capturing w by value copies the entry itself although w is a reference, and its pointers
    // lead to string literals and functions, which stay valid.
    for (const WeightPicture& w : kWeights)
        addPicture(QString("/weight/%1.jpg").arg(w.number), [w] { return weightPicture(w); });
    for (int k = 1; k <= 7; ++k) addPicture(QString("/sizes/part%1.gif").arg(k), [k] { return circlePart(k); });
});

} // namespace

} // namespace sb::media
