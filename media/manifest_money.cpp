// Pictures of the money screens: coins and notes with their values in plain,
// neutral designs (a rim and a leaf on the coins, a band, a value badge and a
// maple leaf on the notes), and the grocery things with their names and prices.
#include "media/drawing.h"
#include "media/registry.h"
#include "platform/artwork.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace sb::media {

namespace {

// The literals here spell non-ASCII characters as UTF-8 bytes, such as "\xC2\xA2" for the cent
// sign, so decoding them explicitly keeps the result independent of the source file's encoding.
QString e(const char* utf8) { return QString::fromUtf8(utf8); }

// A simple leaf outline, as a plain mark of the money.
QPainterPath leaf(const QRectF& r) {
    // Two mirrored curves form the blade, from the top of r down to 85% of its height and back.
    // The second moveTo starts a separate stem line, which has no area, so a brush fills only the
    // blade and the stem shows through the pen alone.
    QPainterPath p;
    const QPointF c = r.center();
    p.moveTo(c.x(), r.top());
    p.cubicTo(r.right(), r.top() + r.height() * 0.3, r.right() - r.width() * 0.1, r.bottom() - r.height() * 0.25,
              c.x(), r.bottom() - r.height() * 0.15);
    p.cubicTo(r.left() + r.width() * 0.1, r.bottom() - r.height() * 0.25, r.left(), r.top() + r.height() * 0.3,
              c.x(), r.top());
    p.moveTo(c.x(), r.bottom() - r.height() * 0.15);
    p.lineTo(c.x(), r.bottom());
    return p;
}

struct CoinLook {
    QColor metal;
    // Any count above 0 is drawn as a regular polygon with that many corners.
    int sides;  // 0 round, 11 for the eleven-sided dollar
};

// A coin: a metal disc with a rim, the value large in its middle and a word below.
QImage coin(QSize size, const QString& value, const QString& word, CoinLook look, qreal scale = 0.86) {
    QImage img = canvas(size, Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The shorter side sets the diameter, so a coin fits both picture shapes: at scale 0.86,
    // 280x250 gives d = 215 and 150x94 gives about 80.8. All later measures are fractions of d,
    // which keeps the design the same at either size.
    const qreal d = std::min(size.width(), size.height()) * scale;
    const QRectF r((size.width() - d) / 2, (size.height() - d) / 2, d, d);
    QPainterPath outline;
    if (look.sides > 0) {
        QPolygonF poly;
        for (int k = 0; k < look.sides; ++k) {
            // Starting at minus a quarter turn puts the first corner at the top, since y grows
            // downwards. With 11 sides the corners are about 32.7 degrees apart.
            const qreal a = -M_PI / 2 + 2 * M_PI * k / look.sides;
            poly << r.center() + QPointF(std::cos(a) * d / 2, std::sin(a) * d / 2);
        }
        outline.addPolygon(poly);
        // addPolygon leaves the path open; without closing it the pen would miss the edge from the
        // last corner back to the first.
        outline.closeSubpath();
    } else {
        outline.addEllipse(r);
    }
    // The gradient's centre sits up and to the left of the coin's centre, so the light seems to
    // fall from that side and the lower right edge is darkest.
    QRadialGradient g(r.center() - QPointF(d * 0.18, d * 0.2), d * 0.75);
    g.setColorAt(0, look.metal.lighter(150));
    g.setColorAt(0.6, look.metal);
    g.setColorAt(1, look.metal.darker(140));
    p.setPen(QPen(look.metal.darker(170), std::max(1.5, d / 40)));
    p.setBrush(g);
    p.drawPath(outline);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(look.metal.darker(125), std::max(1.0, d / 60)));
    // The inner ring is round for the polygon too. Its radius is 0.42 d, and the flat sides of
    // eleven come no nearer to the centre than about 0.48 d, so it stays inside the outline.
    p.drawEllipse(r.adjusted(d * 0.08, d * 0.08, -d * 0.08, -d * 0.08));
    p.setPen(QPen(look.metal.darker(150), std::max(1.0, d / 70)));
    p.drawPath(leaf(QRectF(r.center().x() - d * 0.08, r.top() + d * 0.12, d * 0.16, d * 0.18)));
    // An image takes one active painter at a time, so this one must end before drawText is given
    // the same image.
    p.end();
    // size() counts UTF-16 units, not bytes: the cent sign is one, so "25¢" counts as 3 and keeps
    // the larger 0.32.
    const int vs = int(d * (value.size() > 3 ? 0.26 : 0.32));
    drawText(img, QRectF(r.left(), r.top() + d * 0.28, d, d * 0.36).toRect(), value, vs, look.metal.darker(260));
    // The word's box starts at 0.64 d, just where the value's box ends, and is narrower because
    // the disc is narrower there.
    drawText(img, QRectF(r.left() + d * 0.15, r.top() + d * 0.64, d * 0.7, d * 0.16).toRect(), word, int(d * 0.11),
             look.metal.darker(230));
    return img;
}

// A note: a coloured paper with a band, the value in two corners and large in a badge.
QImage note(QSize size, int dollars, QColor colour) {
    QImage img = canvas(size, Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = size.width(), h = size.height();
    // As in coin, everything is placed by fractions, here of the paper and the picture height, so
    // one layout serves both picture shapes.
    const QRectF paper(w * 0.03, h * 0.12, w * 0.94, h * 0.76);
    QLinearGradient g(paper.topLeft(), paper.bottomRight());
    g.setColorAt(0, colour.lighter(165));
    g.setColorAt(1, colour.lighter(120));
    p.setPen(QPen(colour.darker(150), std::max(1.5, h / 60)));
    p.setBrush(g);
    p.drawRoundedRect(paper, h * 0.04, h * 0.04);
    p.setPen(QPen(colour.darker(120), std::max(1.0, h / 90)));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(paper.adjusted(h * 0.04, h * 0.04, -h * 0.04, -h * 0.04), h * 0.03, h * 0.03);
    // A band across and a round badge that carries the value.
    p.setPen(Qt::NoPen);
    // The band must come before the badge, because they can overlap: at 280x250 the band starts
    // near x = 156 and the badge reaches about 196. The badge's slightly transparent white then
    // lies over it.
    p.setBrush(colour.lighter(105));
    p.drawRect(QRectF(paper.left() + paper.width() * 0.56, paper.top() + h * 0.04, paper.width() * 0.12,
                      paper.height() - h * 0.08));
    const qreal bd = paper.height() * 0.62;
    const QRectF badge(paper.left() + paper.width() * 0.2, paper.center().y() - bd / 2, bd * 1.15, bd);
    p.setBrush(QColor(255, 255, 255, 215));
    p.setPen(QPen(colour.darker(140), std::max(1.0, h / 80)));
    p.drawEllipse(badge);
    p.setPen(QPen(colour.darker(160), std::max(1.0, h / 80)));
    p.setBrush(colour.darker(110));
    p.drawPath(leaf(QRectF(paper.left() + paper.width() * 0.74, paper.top() + paper.height() * 0.2,
                           paper.width() * 0.16, paper.height() * 0.45)));
    p.end();
    // darker(300) divides the brightness by three, so the ink keeps the hue of the note.
    const QColor ink = colour.darker(300);
    const QString v = QString::number(dollars);
    drawText(img, badge.adjusted(bd * 0.08, bd * 0.1, -bd * 0.08, -bd * 0.1).toRect(), "$" + v, int(bd * 0.5), ink);
    const QRectF corner(paper.left() + h * 0.07, paper.top() + h * 0.06, paper.width() * 0.2, paper.height() * 0.22);
    drawText(img, corner.toRect(), v, int(paper.height() * 0.2), ink, Qt::AlignLeft | Qt::AlignVCenter);
    drawText(img, QRectF(paper.right() - paper.width() * 0.27, paper.bottom() - paper.height() * 0.28,
                         paper.width() * 0.22, paper.height() * 0.22).toRect(),
             v, int(paper.height() * 0.2), ink, Qt::AlignRight | Qt::AlignVCenter);
    // This strip ends at 62% of the paper's width and the corner value starts at 73%, so the two
    // texts on the bottom edge stay apart.
    drawText(img, QRectF(paper.left(), paper.bottom() - paper.height() * 0.2, paper.width() * 0.62,
                         paper.height() * 0.16).toRect(),
             dollars == 1 ? "DOLLAR" : v + " DOLLARS", int(paper.height() * 0.11), ink);
    return img;
}

// These colours must stay above the manifest object at the end: objects in one file are
// initialised in order of definition, so they are ready whenever its functions run.
const QColor kCopper(0xC8, 0x75, 0x3A), kSilver(0xB8, 0xBC, 0xC4), kGold(0xD8, 0xB0, 0x3C);
const QColor kNote5(0x3A, 0x7B, 0xD5), kNote10(0x8E, 0x4C, 0xC2), kNote20(0x3E, 0xA0, 0x5A),
    kNote50(0xD0, 0x45, 0x40), kNote100(0xA8, 0x78, 0x48);

QImage pieceOf(QSize size, int kind) {
    // 1 cent .. 100 dollars, in the order of the collect strip.
    switch (kind) {
    case 1: return coin(size, e("1\xC2\xA2"), "1 CENT", {kCopper, 0});
    // The scales give the coins different sizes within equal pictures: at 280x250 the 5 cents is
    // 200 across, the 10 cents 185 and the $2 225.
    case 2: return coin(size, e("5\xC2\xA2"), "5 CENTS", {kSilver, 0}, 0.8);
    case 3: return coin(size, e("10\xC2\xA2"), "10 CENTS", {kSilver, 0}, 0.74);
    case 4: return coin(size, e("25\xC2\xA2"), "25 CENTS", {kSilver, 0}, 0.86);
    case 5: return coin(size, "$1", "1 DOLLAR", {kGold, 11});
    case 6: return coin(size, "$2", "2 DOLLARS", {kSilver.darker(105), 0}, 0.9);
    case 7: return note(size, 5, kNote5);
    case 8: return note(size, 10, kNote10);
    case 9: return note(size, 20, kNote20);
    case 10: return note(size, 50, kNote50);
    // Kind 11 lands here, and so would any number outside 1 to 10.
    default: return note(size, 100, kNote100);
    }
}

// A thing to buy: its picture on a card, its name and, below, its price.
struct Grocery {
    // UTF-8 bytes, to be decoded with e().
    const char* emoji;
    const char* name;
    // Set by hand, not rounded from the tricky price: the cake is $9 here and $14.99 there.
    const char* easy;
    const char* tricky;
    // Drawn only beside the tricky price.
    const char* unit;
};
// The position fixes the picture's number, entry 0 being number 1, so reordering rows changes what
// existing paths show. A row left out would leave null pointers at the end.
constexpr Grocery kGroceries[16] = {
    {"\xF0\x9F\x8D\x8E", "Apple", "$2", "$1.29", "per lb"},
    {"\xF0\x9F\x8D\x8A", "Orange", "$1", "$1.00", "per lb"},
    {"\xF0\x9F\x8D\x8C", "Banana", "$1", "$0.50", "per lb"},
    {"\xF0\x9F\x8D\x87", "Grapes", "$2", "$2.00", "per lb"},
    {"\xF0\x9F\xA5\x94", "Potato", "$4", "$3.99", "per bag"},
    {"\xF0\x9F\xA7\x85", "Onion", "$3", "$2.50", "per bag"},
    {"\xF0\x9F\x8D\x85", "Tomato", "$1", "$0.89", "per lb"},
    {"\xF0\x9F\xAB\x91", "Pepper", "$3", "$1.49", "per lb"},
    {"\xF0\x9F\xA5\xAA", "Sandwich", "$4", "$2.99", "each"},
    {"\xF0\x9F\x8E\x82", "Cake", "$9", "$14.99", "per box"},
    {"\xF0\x9F\x8D\x9F", "Fries", "$3", "$2.99", "per bowl"},
    {"\xF0\x9F\x8D\xA9", "Donut", "$5", "$0.99", "each"},
    {"\xF0\x9F\xA7\x80", "Cheese", "$6", "$3.99", "per bar"},
    {"\xF0\x9F\x8D\xA6", "Ice-Cream", "$4", "$2.50", "per cup"},
    {"\xF0\x9F\xA7\x88", "Butter", "$7", "$3.99", "per bar"},
    {"\xF0\x9F\xA5\x9B", "Milk", "$4", "$3.97", "per bottle"},
};

QImage grocery(const Grocery& g, bool tricky) {
    const QSize size(272, 190);
    QImage img = canvas(size, Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QColor a = art::accent(tricky ? 2 : 5);
    p.setPen(QPen(a.darker(130), 2));
    p.setBrush(a.lighter(185));
    // The inset of 2 leaves room for the outer half of the 2-wide pen, which would otherwise be
    // cut off at the edge.
    p.drawRoundedRect(QRectF(2, 2, size.width() - 4, size.height() - 4), 14, 14);
    const QPixmap pic = art::emoji(e(g.emoji), 120);
    p.drawPixmap(QRect(14, 34, 120, 120), pic);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 235));
    const QRectF tag(144, 48, 118, 96);
    p.drawRoundedRect(tag, 10, 10);
    p.end();
    const QColor ink = art::ink();
    drawText(img, QRect(8, 4, size.width() - 16, 30), g.name, 24, ink);
    if (tricky) {
        // The smaller type leaves room for up to six characters, as in "$14.99", and for the unit
        // in the row beneath; the easy price has the tag to itself.
        drawText(img, QRect(148, 56, 110, 48), g.tricky, 30, QColor(0xB0, 0x20, 0x20));
        drawText(img, QRect(148, 104, 110, 32), g.unit, 20, ink);
    } else {
        drawText(img, QRect(148, 60, 110, 72), g.easy, 48, QColor(0xB0, 0x20, 0x20));
    }
    return img;
}

// The count screen has no 1 cent, so its numbers are shifted by one: /currency/1.jpg is kind 2, 5
// cents, and /currency/10.jpg is kind 11, $100. The collect numbers are the kinds themselves. Each
// inner function captures its number by value and so keeps it after the loop has moved on.
const Manifest money("money", [] {
    // The count screen's coins and notes: 5, 10, 25 cents, $1, $2, $5 .. $100.
    for (int d = 1; d <= 10; ++d)
        addPicture(QString("/currency/%1.jpg").arg(d), [d] { return pieceOf(QSize(280, 250), d + 1); });
    // The collect strip: 1 cent .. 100 dollars, the shape of its boxes.
    for (int i = 1; i <= 11; ++i)
        addPicture(QString("/collect/%1.jpg").arg(i), [i] { return pieceOf(QSize(150, 94), i); });
    // Each thing gets two pictures, the "e" path with the easy price: /things/1e.jpg is the apple
    // at $2, /things/1.jpg the apple at $1.29 per lb. The upper bound must match the size of
    // kGroceries.
    for (int k = 1; k <= 16; ++k) {
        addPicture(QString("/things/%1e.jpg").arg(k), [k] { return grocery(kGroceries[k - 1], false); });
        addPicture(QString("/things/%1.jpg").arg(k), [k] { return grocery(kGroceries[k - 1], true); });
    }
});

} // namespace

} // namespace sb::media
