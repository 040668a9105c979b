// The word pictures of the English level (spelimg): one picture of each
// thing, action, feeling or colour that the spelling screens and the picture
// worksheet name, on white, without its word (the child writes that). Most
// come from the colour emoji font, one or two side by side; the few things
// the font lacks are drawn here.
#include "media/drawing.h"
#include "media/registry.h"
#include "platform/artwork.h"

#include <cmath>

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>

namespace sb::media {

namespace {

// The picture panel of the picture spelling screen: 5460 x 4320 twips.
const QSize kPictureSize(364, 288);

struct WordArt {
    const char* file;   // below "/spelimg/", without ".jpg"
    const char* emoji;  // one emoji, or several separated by "|"; empty: drawn by hand below
    const char* second; // one more emoji beside the others, or empty
};

// clang-format off
const WordArt kWords[] = {
    {"ANGRY", "\xF0\x9F\x98\xA0", ""},
    {"LAUGH", "\xF0\x9F\x98\x82", ""},
    {"ant", "\xF0\x9F\x90\x9C", ""},
    {"apple", "\xF0\x9F\x8D\x8E", ""},
    {"arrow", "", ""},
    {"baby", "\xF0\x9F\x91\xB6", ""},
    {"bag", "\xF0\x9F\x8E\x92", ""},
    {"bake", "\xF0\x9F\xA5\xA7", "\xF0\x9F\x94\xA5"},
    {"ball", "\xE2\x9A\xBD", ""},
    {"balloon", "\xF0\x9F\x8E\x88", ""},
    {"banana", "\xF0\x9F\x8D\x8C", ""},
    {"bat", "\xF0\x9F\xA6\x87", ""},
    {"bath", "\xF0\x9F\x9B\x81", ""},
    {"bear", "\xF0\x9F\x90\xBB", ""},
    {"bell", "\xF0\x9F\x94\x94", ""},
    {"bike", "\xF0\x9F\x9A\xB2", ""},
    {"bird", "\xF0\x9F\x90\xA6", ""},
    {"black", "\xE2\x9A\xAB", ""},
    {"blue", "\xF0\x9F\x94\xB5", ""},
    {"boat", "\xE2\x9B\xB5", ""},
    {"book", "\xF0\x9F\x93\x97", ""},
    {"bottle", "", ""},
    {"box", "\xF0\x9F\x93\xA6", ""},
    {"boy", "\xF0\x9F\x91\xA6", ""},
    {"brain", "\xF0\x9F\xA7\xA0", ""},
    {"bread", "\xF0\x9F\x8D\x9E", ""},
    {"brother", "\xF0\x9F\x91\xAC", ""},
    {"bulb", "\xF0\x9F\x92\xA1", ""},
    {"bull", "\xF0\x9F\x90\x82", ""},
    {"bus", "\xF0\x9F\x9A\x8C", ""},
    {"butterfly", "\xF0\x9F\xA6\x8B", ""},
    {"cake", "\xF0\x9F\x8E\x82", ""},
    {"camel", "\xF0\x9F\x90\xAB", ""},
    {"cap", "\xF0\x9F\xA7\xA2", ""},
    {"car", "\xF0\x9F\x9A\x97", ""},
    {"cat", "\xF0\x9F\x90\x88", ""},
    {"chair", "\xF0\x9F\xAA\x91", ""},
    {"cheese", "\xF0\x9F\xA7\x80", ""},
    {"cherry", "\xF0\x9F\x8D\x92", ""},
    {"clean", "\xF0\x9F\xA7\xB9", ""},
    {"clock", "\xF0\x9F\x95\xB0\xEF\xB8\x8F", ""},
    {"close", "\xF0\x9F\x93\x96\x7C\xE2\x9E\xA1\xEF\xB8\x8F\x7C\xF0\x9F\x93\x95", ""},
    {"cloud", "\xE2\x98\x81\xEF\xB8\x8F", ""},
    {"coconut", "\xF0\x9F\xA5\xA5", ""},
    {"cold", "\xF0\x9F\xA5\xB6", ""},
    {"compass", "\xF0\x9F\xA7\xAD", ""},
    {"cook", "\xF0\x9F\xA7\x91\xE2\x80\x8D\xF0\x9F\x8D\xB3", ""},
    {"cow", "\xF0\x9F\x90\x84", ""},
    {"crocodile", "\xF0\x9F\x90\x8A", ""},
    {"crown", "\xF0\x9F\x91\x91", ""},
    {"cry", "\xF0\x9F\x98\xAD", ""},
    {"cup", "\xE2\x98\x95", ""},
    {"cupcake", "\xF0\x9F\xA7\x81", ""},
    {"dad", "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x8D\xBC", ""},
    {"day", "", ""},
    {"deer", "\xF0\x9F\xA6\x8C", ""},
    {"dig", "\xE2\x9B\x8F\xEF\xB8\x8F", ""},
    {"dinosaur", "\xF0\x9F\xA6\x96", ""},
    {"dog", "\xF0\x9F\x90\x95", ""},
    {"dolphin", "\xF0\x9F\x90\xAC", ""},
    {"donkey", "\xF0\x9F\xAB\x8F", ""},
    {"door", "\xF0\x9F\x9A\xAA", ""},
    {"draw", "\xF0\x9F\x96\x8D\xEF\xB8\x8F", ""},
    {"drink", "\xF0\x9F\xA5\xA4", ""},
    {"drive", "\xF0\x9F\x9A\xA6", "\xF0\x9F\x9A\x97"},
    {"duck", "\xF0\x9F\xA6\x86", ""},
    {"eagle", "\xF0\x9F\xA6\x85", ""},
    {"ear", "\xF0\x9F\x91\x82", ""},
    {"eat", "\xF0\x9F\x98\x8B", "\xF0\x9F\x8D\x94"},
    {"elephant", "\xF0\x9F\x90\x98", ""},
    {"eraser", "", ""},
    {"eye", "\xF0\x9F\x91\x81\xEF\xB8\x8F", ""},
    {"face", "\xF0\x9F\x99\x82", ""},
    {"family", "\xF0\x9F\x91\xA8\x7C\xF0\x9F\x91\xA9\x7C\xF0\x9F\x91\xA7", ""},
    {"find", "\xF0\x9F\x94\x8D", ""},
    {"finger", "\xF0\x9F\x91\x86", ""},
    {"fire", "\xF0\x9F\x94\xA5", ""},
    {"fish", "\xF0\x9F\x90\x9F", ""},
    {"flamingo", "\xF0\x9F\xA6\xA9", ""},
    {"flower", "\xF0\x9F\x8C\xBC", ""},
    {"fork", "", ""},
    {"fox", "\xF0\x9F\xA6\x8A", ""},
    {"frog", "\xF0\x9F\x90\xB8", ""},
    {"fruit", "\xF0\x9F\x8D\x87", "\xF0\x9F\x8D\x8A"},
    {"fun", "\xF0\x9F\x8E\xA2", ""},
    {"gift", "\xF0\x9F\x8E\x81", ""},
    {"giraffe", "\xF0\x9F\xA6\x92", ""},
    {"girl", "\xF0\x9F\x91\xA7", ""},
    {"go", "\xF0\x9F\x9A\xA6", "\xF0\x9F\x9F\xA2"},
    {"goat", "\xF0\x9F\x90\x90", ""},
    {"green", "\xF0\x9F\x9F\xA2", ""},
    {"group", "\xF0\x9F\xA7\x91\xE2\x80\x8D\xF0\x9F\xA4\x9D\xE2\x80\x8D\xF0\x9F\xA7\x91", "\xF0\x9F\xA7\x91\xE2\x80\x8D\xF0\x9F\xA4\x9D\xE2\x80\x8D\xF0\x9F\xA7\x91"},
    {"hair", "\xF0\x9F\x92\x87", ""},
    {"hand", "\xE2\x9C\x8B", ""},
    {"hang", "\xF0\x9F\xAA\x9D", "\xF0\x9F\x91\x95"},
    {"happy", "\xF0\x9F\x98\x80", ""},
    {"hat", "\xF0\x9F\x8E\xA9", ""},
    {"help", "\xF0\x9F\x86\x98", ""},
    {"hen", "\xF0\x9F\x90\x94", ""},
    {"hippo", "\xF0\x9F\xA6\x9B", ""},
    {"hold", "\xF0\x9F\xA4\xB2", "\xF0\x9F\x8E\x81"},
    {"home", "\xF0\x9F\x8F\xA0", ""},
    {"honey", "\xF0\x9F\x8D\xAF", ""},
    {"honeybee", "\xF0\x9F\x90\x9D", ""},
    {"horse", "\xF0\x9F\x90\x8E", ""},
    {"hot", "\xF0\x9F\xA5\xB5", ""},
    {"ice", "\xF0\x9F\xA7\x8A", ""},
    {"jump", "", ""},
    {"kangaroo", "\xF0\x9F\xA6\x98", ""},
    {"key", "\xF0\x9F\x94\x91", ""},
    {"kid", "\xF0\x9F\xA7\x92", "\xF0\x9F\x8E\x88"},
    {"kite", "\xF0\x9F\xAA\x81", ""},
    {"knife", "\xF0\x9F\x94\xAA", ""},
    {"ladybug", "\xF0\x9F\x90\x9E", ""},
    {"leg", "\xF0\x9F\xA6\xB5", ""},
    {"lemon", "\xF0\x9F\x8D\x8B", ""},
    {"leopard", "\xF0\x9F\x90\x86", ""},
    {"lift", "\xF0\x9F\x9B\x97", ""},
    {"lion", "\xF0\x9F\xA6\x81", ""},
    {"listen", "\xF0\x9F\x8E\xA7", ""},
    {"lizard", "\xF0\x9F\xA6\x8E", ""},
    {"lock", "\xF0\x9F\x94\x92", ""},
    {"look", "\xF0\x9F\x91\x80", ""},
    {"man", "\xF0\x9F\x91\xA8", ""},
    {"mask", "\xF0\x9F\x8E\xAD", ""},
    {"mom", "\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x8D\xBC", ""},
    {"monkey", "\xF0\x9F\x90\x92", ""},
    {"mouse", "\xF0\x9F\x90\xAD", ""},
    {"mouth", "\xF0\x9F\x91\x84", ""},
    {"mushroom", "\xF0\x9F\x8D\x84", ""},
    {"night", "\xF0\x9F\x8C\x83", ""},
    {"nose", "\xF0\x9F\x91\x83", ""},
    {"octopus", "\xF0\x9F\x90\x99", ""},
    {"open", "", ""},
    {"ostrich", "", ""},
    {"owl", "\xF0\x9F\xA6\x89", ""},
    {"parrot", "\xF0\x9F\xA6\x9C", ""},
    {"peacock", "\xF0\x9F\xA6\x9A", ""},
    {"pear", "\xF0\x9F\x8D\x90", ""},
    {"pen", "\xF0\x9F\x96\x8A\xEF\xB8\x8F", ""},
    {"pencil", "\xE2\x9C\x8F\xEF\xB8\x8F", ""},
    {"penguin", "\xF0\x9F\x90\xA7", ""},
    {"pig", "\xF0\x9F\x90\x96", ""},
    {"pigeon", "", ""},
    {"pink", "", ""},
    {"pizza", "\xF0\x9F\x8D\x95", ""},
    {"plane", "\xE2\x9C\x88\xEF\xB8\x8F", ""},
    {"plant", "\xF0\x9F\xAA\xB4", ""},
    {"play", "\xF0\x9F\x9B\x9D", ""},
    {"potato", "\xF0\x9F\xA5\x94", ""},
    {"pull", "\xF0\x9F\xA7\x92\x7C\xE2\xAC\x85\xEF\xB8\x8F\x7C\xF0\x9F\x9B\xB7", ""},
    {"purple", "\xF0\x9F\x9F\xA3", ""},
    {"push", "\xF0\x9F\xAB\xB8", "\xF0\x9F\x93\xA6"},
    {"rabbit", "\xF0\x9F\x90\x87", ""},
    {"race", "\xF0\x9F\x8F\x8E\xEF\xB8\x8F", ""},
    {"rain", "\xF0\x9F\x8C\xA7\xEF\xB8\x8F", ""},
    {"rainbow", "\xF0\x9F\x8C\x88", ""},
    {"rat", "\xF0\x9F\x90\x80", ""},
    {"read", "\xF0\x9F\xA7\x92", "\xF0\x9F\x93\x96"},
    {"red", "\xF0\x9F\x94\xB4", ""},
    {"rhino", "\xF0\x9F\xA6\x8F", ""},
    {"road", "\xF0\x9F\x9B\xA3\xEF\xB8\x8F", ""},
    {"rocket", "\xF0\x9F\x9A\x80", ""},
    {"rooster", "\xF0\x9F\x90\x93", ""},
    {"rose", "\xF0\x9F\x8C\xB9", ""},
    {"run", "\xF0\x9F\x8F\x83", ""},
    {"sad", "\xE2\x98\xB9\xEF\xB8\x8F", ""},
    {"scare", "\xF0\x9F\x98\xB1", ""},
    {"school", "\xF0\x9F\x8F\xAB", ""},
    {"scissors", "\xE2\x9C\x82\xEF\xB8\x8F", ""},
    {"sharpener", "", ""},
    {"sheep", "\xF0\x9F\x90\x91", ""},
    {"show", "\xF0\x9F\x91\x89\x7C\xF0\x9F\x96\xBC\xEF\xB8\x8F", ""},
    {"sister", "\xF0\x9F\x91\xAD", ""},
    {"sit", "", ""},
    {"sky", "", ""},
    {"sleep", "\xF0\x9F\x98\xB4", ""},
    {"snail", "\xF0\x9F\x90\x8C", ""},
    {"snake", "\xF0\x9F\x90\x8D", ""},
    {"speak", "\xF0\x9F\x97\xA3\xEF\xB8\x8F", ""},
    {"spoon", "\xF0\x9F\xA5\x84", ""},
    {"squirrel", "\xF0\x9F\x90\xBF\xEF\xB8\x8F", ""},
    {"stand", "\xF0\x9F\xA7\x8D", ""},
    {"star", "\xE2\xAD\x90", ""},
    {"stop", "\xE2\x9C\x8B", "\xF0\x9F\x9B\x91"},
    {"strawberry", "\xF0\x9F\x8D\x93", ""},
    {"student", "\xF0\x9F\xA7\x91\xE2\x80\x8D\xF0\x9F\x8E\x93", ""},
    {"sun", "\xE2\x98\x80\xEF\xB8\x8F", ""},
    {"talk", "\xF0\x9F\x91\xA7", "\xF0\x9F\x92\xAC"},
    {"teach", "\xF0\x9F\xA7\x91\xE2\x80\x8D\xF0\x9F\x8F\xAB", "\xF0\x9F\x91\xA7"},
    {"teacher", "\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x8F\xAB", ""},
    {"think", "\xF0\x9F\xA4\x94", ""},
    {"throw", "\xF0\x9F\xA4\xBE", ""},
    {"thumb", "\xF0\x9F\x91\x8D", ""},
    {"tiger", "\xF0\x9F\x90\x85", ""},
    {"tomato", "\xF0\x9F\x8D\x85", ""},
    {"tongue", "\xF0\x9F\x91\x85", ""},
    {"tooth", "\xF0\x9F\xA6\xB7", ""},
    {"tortoise", "", ""},
    {"toy", "\xF0\x9F\xA7\xB8", ""},
    {"train", "\xF0\x9F\x9A\x82", ""},
    {"tree", "\xF0\x9F\x8C\xB3", ""},
    {"truck", "\xF0\x9F\x9A\x9A", ""},
    {"umbrella", "\xE2\x98\x82\xEF\xB8\x8F", ""},
    {"walk", "\xF0\x9F\x9A\xB6", ""},
    {"wasp", "", ""},
    {"wet", "\xF0\x9F\x92\xA6", ""},
    {"whale", "\xF0\x9F\x90\x8B", ""},
    {"wheel", "\xF0\x9F\x9B\x9E", ""},
    {"win", "\xF0\x9F\x8F\x86", ""},
    {"window", "\xF0\x9F\xAA\x9F", ""},
    {"wolf", "\xF0\x9F\x90\xBA", ""},
    {"woman", "\xF0\x9F\x91\xA9", ""},
    {"work", "\xF0\x9F\x91\xB7", ""},
    {"write", "\xE2\x9C\x8D\xEF\xB8\x8F", ""},
    {"yellow", "\xF0\x9F\x9F\xA1", ""},
    {"zebra", "\xF0\x9F\xA6\x93", ""},
};
// clang-format on

void antialias(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
}

void drawEmoji(QPainter& p, const QString& e, const QRectF& box) {
    const int px = int(qMin(box.width(), box.height()));
    p.drawPixmap(QRectF(box.center().x() - px / 2.0, box.center().y() - px / 2.0, px, px), art::emoji(e, px),
                 QRectF(0, 0, px, px));
}

// Fits a drawing made at w x h into the middle of r: the painter then draws
// in the drawing's own units.
void fitDrawing(QPainter& p, const QRectF& r, qreal w, qreal h) {
    const qreal scale = qMin(r.width() / w, r.height() / h);
    p.translate(r.center().x() - w / 2 * scale, r.center().y() - h / 2 * scale);
    p.scale(scale, scale);
}

// A limb or neck: a thick round-ended stroke with its outline around it.
void drawOutlinedStroke(QPainter& p, const QPainterPath& path, const QColor& fill, const QColor& edge, qreal width,
                        qreal edgeWidth = 3) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(edge, width + 2 * edgeWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.setPen(QPen(fill, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
}

// The ground a drawn figure stands on.
void drawGround(QPainter& p, qreal left, qreal right, qreal y, const QColor& c = QColor(0xc8, 0xb0, 0x78)) {
    p.setPen(QPen(c, 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(left, y), QPointF(right, y));
}

// The drawn child's clothes and skin, the font's own colours; its head is
// the font's child, put on in picture pixels (where the font draws sharp)
// at a place and size of the drawing.
const QColor kShirt(0xf5, 0x8a, 0x1f), kShirtLine(0xa8, 0x55, 0x08);
const QColor kTrousers(0x5b, 0x6b, 0x86), kTrousersLine(0x33, 0x3d, 0x52);
const QColor kSkin(0xfc, 0xc2, 0x1b), kSkinLine(0xc8, 0x8a, 0x00);

void drawChildHead(QPainter& p, const QTransform& drawing, QPointF centre, qreal size) {
    const QPointF c = drawing.map(centre);
    const qreal px = size * drawing.m11();
    drawEmoji(p, QString::fromUtf8("\xF0\x9F\xA7\x92"), QRectF(c.x() - px / 2, c.y() - px / 2, px, px));
}

// A pink and blue eraser lying aslant, a pencil beside it and a few crumbs.
void paintEraser(QPainter& p, const QRectF& r) {
    p.save();
    p.translate(r.center());
    p.rotate(-18);
    const QRectF body(-120, -48, 240, 96);
    QPainterPath left, right;
    left.addRoundedRect(QRectF(body.left(), body.top(), body.width() * 0.55, body.height()), 14, 14);
    right.addRoundedRect(
        QRectF(body.left() + body.width() * 0.45, body.top(), body.width() * 0.55, body.height()), 14, 14);
    p.setPen(QPen(QColor(0x9b, 0x3b, 0x55), 3));
    p.setBrush(QColor(0xf6, 0x8f, 0xb0));
    p.drawPath(left);
    p.setPen(QPen(QColor(0x2a, 0x4f, 0x8f), 3));
    p.setBrush(QColor(0x5f, 0x9c, 0xe8));
    p.drawPath(right.subtracted(left));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 110));
    p.drawRoundedRect(QRectF(body.left() + 12, body.top() + 10, body.width() - 24, 16), 8, 8);
    p.restore();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xf6, 0x8f, 0xb0));
    for (const QPointF c : {QPointF(70, 238), QPointF(92, 250), QPointF(118, 242), QPointF(60, 256)})
        p.drawEllipse(c, 5, 4);
    drawEmoji(p, QString::fromUtf8("\xE2\x9C\x8F\xEF\xB8\x8F"), QRectF(250, 170, 100, 100));
}

// A red sharpener seen from its open end, a pencil going in.
void paintSharpener(QPainter& p, const QRectF& r) {
    const QRectF body(r.center().x() + 10, r.center().y() - 70, 150, 140);
    QLinearGradient g(body.topLeft(), body.bottomLeft());
    g.setColorAt(0, QColor(0xf0, 0x55, 0x4a));
    g.setColorAt(1, QColor(0xb5, 0x23, 0x1c));
    p.setPen(QPen(QColor(0x7a, 0x15, 0x10), 3));
    p.setBrush(g);
    p.drawRoundedRect(body, 18, 18);
    // The blade over the cone, and its screw.
    const QRectF blade(body.left() + 20, body.top() + 18, body.width() - 40, 34);
    QLinearGradient s(blade.topLeft(), blade.bottomLeft());
    s.setColorAt(0, QColor(0xee, 0xee, 0xf2));
    s.setColorAt(1, QColor(0x9a, 0x9d, 0xa8));
    p.setPen(QPen(QColor(0x55, 0x58, 0x60), 2));
    p.setBrush(s);
    p.drawRect(blade);
    p.setBrush(QColor(0x70, 0x72, 0x7a));
    p.drawEllipse(QPointF(blade.right() - 16, blade.center().y()), 7, 7);
    // The cone the pencil goes into.
    p.setBrush(QColor(0x3a, 0x12, 0x10));
    p.drawEllipse(QPointF(body.left() + 48, body.center().y() + 24), 30, 30);
    // The pencil: body, wood, lead, pointing into the cone from the left.
    p.save();
    p.translate(body.left() + 48, body.center().y() + 24);
    p.setPen(QPen(QColor(0x6b, 0x4a, 0x10), 2));
    p.setBrush(QColor(0xf7, 0xc5, 0x2a));
    p.drawRect(QRectF(-170, -18, 110, 36));
    QPolygonF wood;
    wood << QPointF(-60, -18) << QPointF(-14, -4) << QPointF(-14, 4) << QPointF(-60, 18);
    p.setBrush(QColor(0xe9, 0xc0, 0x8a));
    p.drawPolygon(wood);
    p.setBrush(QColor(0xf3, 0x9c, 0xb4));
    p.drawRect(QRectF(-194, -18, 24, 36));
    p.restore();
    // Shavings falling out below.
    p.setPen(QPen(QColor(0xc9, 0x8f, 0x4a), 3));
    p.setBrush(QColor(0xe9, 0xc0, 0x8a));
    for (int k = 0; k < 3; ++k) {
        QPainterPath curl;
        const QPointF o(body.left() + 30 + 34 * k, body.bottom() + 26 + 6 * (k % 2));
        curl.moveTo(o);
        curl.cubicTo(o + QPointF(10, -16), o + QPointF(26, -6), o + QPointF(18, 8));
        p.drawPath(curl);
    }
}

// A standing ostrich: dark body with white plumes, long pink neck and legs.
void paintOstrich(QPainter& p, const QRectF& rect) {
    // Drawn at 360 x 340 and fitted into the picture.
    p.save();
    fitDrawing(p, rect, 360, 340);
    const QRectF r(0, 0, 360, 340);
    const QColor skin(0xe8, 0xa0, 0x92), skinLine(0x9a, 0x55, 0x48);
    const QPointF hip(r.center().x() - 30, r.center().y() + 30);
    // Legs.
    p.setPen(QPen(skinLine, 10, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(hip + QPointF(-20, 20), hip + QPointF(-34, 80));
    p.drawLine(hip + QPointF(-34, 80), hip + QPointF(-22, 128));
    p.drawLine(hip + QPointF(18, 20), hip + QPointF(30, 78));
    p.drawLine(hip + QPointF(30, 78), hip + QPointF(22, 128));
    p.drawLine(hip + QPointF(-22, 128), hip + QPointF(-2, 130));
    p.drawLine(hip + QPointF(22, 128), hip + QPointF(42, 130));
    // Neck up to the head.
    QPainterPath neck;
    neck.moveTo(hip + QPointF(50, -20));
    neck.cubicTo(hip + QPointF(80, -60), hip + QPointF(58, -110), hip + QPointF(78, -150));
    drawOutlinedStroke(p, neck, skin, skinLine, 13, 2.5);
    // Body and plumes.
    p.setPen(QPen(QColor(0x1c, 0x1c, 0x22), 3));
    p.setBrush(QColor(0x33, 0x30, 0x36));
    p.drawEllipse(QRectF(hip.x() - 85, hip.y() - 70, 165, 100));
    p.setBrush(Qt::white);
    p.setPen(QPen(QColor(0xb0, 0xb0, 0xb8), 2));
    p.drawEllipse(QRectF(hip.x() - 108, hip.y() - 60, 52, 40));
    p.drawEllipse(QRectF(hip.x() - 98, hip.y() - 36, 46, 32));
    // Head, eye and beak.
    const QPointF head = hip + QPointF(84, -160);
    p.setPen(QPen(skinLine, 2));
    p.setBrush(skin);
    p.drawEllipse(head, 17, 13);
    QPolygonF beak;
    beak << head + QPointF(12, -6) << head + QPointF(40, 2) << head + QPointF(12, 8);
    p.setBrush(QColor(0xe0, 0xb0, 0x60));
    p.drawPolygon(beak);
    p.setBrush(Qt::black);
    p.drawEllipse(head + QPointF(2, -3), 4, 4);
    // Ground.
    p.setPen(QPen(QColor(0xc8, 0xb0, 0x78), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(r.left() + 40, hip.y() + 134), QPointF(r.right() - 40, hip.y() + 134));
    p.restore();
}

// The bee's body stretched long and slim, its stripes a deeper yellow: a wasp.
void paintWasp(QPainter& p, const QRectF& r) {
    QImage bee = art::emoji(QString::fromUtf8("\xF0\x9F\x90\x9D"), 240)
                     .toImage()
                     .convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < bee.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(bee.scanLine(y));
        for (int x = 0; x < bee.width(); ++x) {
            QColor c = QColor::fromRgba(line[x]);
            if (c.alpha() == 0 || c.hsvSaturationF() < 0.3) continue;
            const int h = c.hsvHue();
            if (h >= 30 && h <= 65) c.setHsv(48, 255, qMin(255, c.value() + 10), c.alpha());
            line[x] = c.rgba();
        }
    }
    const QRectF box(r.center().x() - 160, r.center().y() - 95, 320, 190);
    p.drawImage(box, bee);
}

// A door standing wide open in its wall, daylight and grass beyond it: the
// door's own picture is a closed one.
void paintOpenDoor(QPainter& p, const QRectF& r) {
    const QRectF wall(r.center().x() - 150, r.top() + 6, 300, r.height() - 12);
    p.setPen(QPen(QColor(0xb8, 0xa0, 0x80), 2));
    p.setBrush(QColor(0xf3, 0xe6, 0xd0));
    p.drawRoundedRect(wall, 10, 10);
    // The doorway: sky and grass outside.
    const QRectF way(wall.center().x() - 62, wall.top() + 34, 124, wall.height() - 40);
    QLinearGradient out(way.topLeft(), way.bottomLeft());
    out.setColorAt(0, QColor(0x7c, 0xc4, 0xf5));
    out.setColorAt(0.68, QColor(0xcf, 0xec, 0xff));
    out.setColorAt(0.69, QColor(0x6c, 0xc0, 0x4a));
    out.setColorAt(1, QColor(0x4c, 0x9a, 0x30));
    p.setPen(QPen(QColor(0x6b, 0x42, 0x1e), 8));
    p.setBrush(out);
    p.drawRect(way);
    drawEmoji(p, QString::fromUtf8("\xE2\x98\x80\xEF\xB8\x8F"),
              QRectF(way.right() - 56, way.top() + 8, 46, 46));
    // The door leaf swung out towards us on its left hinges.
    QPolygonF leaf;
    leaf << way.topLeft() << QPointF(way.left() - 70, way.top() - 22)
         << QPointF(way.left() - 70, way.bottom() + 22) << way.bottomLeft();
    QLinearGradient wood(leaf[1], leaf[0]);
    wood.setColorAt(0, QColor(0xb0, 0x6a, 0x2c));
    wood.setColorAt(1, QColor(0x86, 0x4e, 0x1e));
    p.setPen(QPen(QColor(0x5a, 0x34, 0x12), 3));
    p.setBrush(wood);
    p.drawPolygon(leaf);
    p.setBrush(QColor(0xf2, 0xc1, 0x3a));
    p.drawEllipse(QPointF(way.left() - 56, way.center().y() + 6), 6, 8);
}

// Daytime: the sun high in a blue sky over green hills, a house and a tree.
void paintDay(QPainter& p, const QRectF& r) {
    QLinearGradient sky(r.topLeft(), r.bottomLeft());
    sky.setColorAt(0, QColor(0x5a, 0xb0, 0xf0));
    sky.setColorAt(1, QColor(0xd6, 0xef, 0xff));
    p.fillRect(r, sky);
    drawEmoji(p, QString::fromUtf8("\xE2\x98\x80\xEF\xB8\x8F"),
              QRectF(r.left() + 18, r.top() + 14, 110, 110));
    QPainterPath hills;
    hills.moveTo(r.left(), r.bottom() - 80);
    hills.cubicTo(r.left() + 110, r.bottom() - 130, r.left() + 220, r.bottom() - 60, r.right(),
                  r.bottom() - 110);
    hills.lineTo(r.bottomRight());
    hills.lineTo(r.bottomLeft());
    hills.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x6c, 0xc0, 0x4a));
    p.drawPath(hills);
    drawEmoji(p, QString::fromUtf8("\xF0\x9F\x8F\xA1"),
              QRectF(r.center().x() - 30, r.bottom() - 200, 150, 150));
    drawEmoji(p, QString::fromUtf8("\xF0\x9F\x8C\xB3"), QRectF(r.right() - 120, r.bottom() - 190, 110, 110));
}

// The open sky: blue from the top down to a pale horizon, a few small clouds
// low down and birds flying; no sun and no ground (those are "sun" and "day").
void paintSky(QPainter& p, const QRectF& r) {
    QLinearGradient sky(r.topLeft(), r.bottomLeft());
    sky.setColorAt(0, QColor(0x1e, 0x6f, 0xd9));
    sky.setColorAt(1, QColor(0xbf, 0xe3, 0xff));
    p.fillRect(r, sky);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 230));
    for (const QRectF& c :
         {QRectF(r.left() + 30, r.bottom() - 70, 110, 34), QRectF(r.left() + 80, r.bottom() - 88, 70, 40),
          QRectF(r.right() - 150, r.bottom() - 50, 120, 30),
          QRectF(r.right() - 110, r.bottom() - 68, 60, 36)})
        p.drawEllipse(c);
    p.setPen(QPen(QColor(0x22, 0x2a, 0x3a), 4, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    for (const QPointF& b : {QPointF(r.left() + 110, r.top() + 70), QPointF(r.left() + 170, r.top() + 100),
                             QPointF(r.right() - 120, r.top() + 60)}) {
        QPainterPath wings;
        wings.moveTo(b + QPointF(-22, -6));
        wings.quadTo(b + QPointF(-10, -14), b);
        wings.quadTo(b + QPointF(10, -14), b + QPointF(22, -6));
        p.drawPath(wings);
    }
}

// A pink disc like the other colours' discs: flat, with a deeper rim below.
void paintPinkDisc(QPainter& p, const QRectF& r) {
    const qreal d = qMin(r.width(), r.height()) * 0.94;
    const QRectF disc(r.center().x() - d / 2, r.center().y() - d / 2, d, d);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xd8, 0x4f, 0x8c));
    p.drawEllipse(disc);
    p.setBrush(QColor(0xf4, 0x7f, 0xb4));
    p.drawEllipse(disc.adjusted(0, 0, -d * 0.04, -d * 0.05));
    // The shine at the top left, as on the others.
    p.setBrush(QColor(255, 255, 255, 120));
    p.save();
    p.translate(disc.left() + d * 0.27, disc.top() + d * 0.2);
    p.rotate(-40);
    p.drawEllipse(QRectF(-d * 0.1, -d * 0.05, d * 0.2, d * 0.1));
    p.restore();
}

// A water bottle: clear plastic with water, a blue cap and a label.
void paintWaterBottle(QPainter& p, const QRectF& r) {
    const qreal cx = r.center().x(), top = r.top() + 6, bottom = r.bottom() - 6;
    const qreal w = 104, h = bottom - top;
    QPainterPath body;
    body.moveTo(cx - 20, top + 30);
    body.lineTo(cx - 20, top + 48);
    body.cubicTo(cx - w / 2, top + 66, cx - w / 2, top + 80, cx - w / 2, top + 96);
    body.lineTo(cx - w / 2, bottom - 14);
    body.quadTo(cx - w / 2, bottom, cx - w / 2 + 14, bottom);
    body.lineTo(cx + w / 2 - 14, bottom);
    body.quadTo(cx + w / 2, bottom, cx + w / 2, bottom - 14);
    body.lineTo(cx + w / 2, top + 96);
    body.cubicTo(cx + w / 2, top + 80, cx + w / 2, top + 66, cx + 20, top + 48);
    body.lineTo(cx + 20, top + 30);
    body.closeSubpath();
    p.setPen(QPen(QColor(0x6a, 0x9c, 0xc4), 3));
    p.setBrush(QColor(0xe6, 0xf4, 0xfd));
    p.drawPath(body);
    // The water inside, up to two thirds.
    p.save();
    p.setClipPath(body);
    QLinearGradient water(QPointF(cx - w / 2, 0), QPointF(cx + w / 2, 0));
    water.setColorAt(0, QColor(0x6c, 0xbd, 0xf2));
    water.setColorAt(1, QColor(0x3a, 0x94, 0xdb));
    p.setPen(Qt::NoPen);
    p.setBrush(water);
    p.drawRect(QRectF(cx - w / 2, top + h * 0.36, w, h));
    p.restore();
    // The label round its middle and a shine down its side.
    p.setPen(QPen(QColor(0x1f, 0x6f, 0x3a), 2));
    p.setBrush(QColor(0x4c, 0xb8, 0x6a));
    p.drawRect(QRectF(cx - w / 2, top + h * 0.55, w, h * 0.18));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 150));
    p.drawRoundedRect(QRectF(cx - w / 2 + 12, top + 100, 10, h - 130), 5, 5);
    // The cap.
    p.setPen(QPen(QColor(0x10, 0x3c, 0x8a), 3));
    p.setBrush(QColor(0x2a, 0x62, 0xd0));
    p.drawRoundedRect(QRectF(cx - 26, top, 52, 32), 6, 6);
    p.setPen(QPen(QColor(0x10, 0x3c, 0x8a), 2));
    for (int k = 1; k < 5; ++k)
        p.drawLine(QPointF(cx - 26 + 52 * k / 5.0, top + 6), QPointF(cx - 26 + 52 * k / 5.0, top + 26));
}

// An arrow as an archer shoots it: a wooden shaft, a steel head and feathers.
void paintArrow(QPainter& p, const QRectF& r) {
    p.save();
    p.translate(r.center());
    p.rotate(-20);
    const qreal half = qMin(r.width(), r.height() * 1.4) / 2;
    p.setPen(QPen(QColor(0x6b, 0x42, 0x1e), 3));
    p.setBrush(QColor(0xc8, 0x8a, 0x4a));
    p.drawRoundedRect(QRectF(-half + 10, -6, 2 * half - 50, 12), 5, 5);
    QPolygonF head;
    head << QPointF(half, 0) << QPointF(half - 56, -26) << QPointF(half - 46, 0) << QPointF(half - 56, 26);
    p.setPen(QPen(QColor(0x45, 0x4a, 0x55), 3));
    p.setBrush(QColor(0xa8, 0xb0, 0xbc));
    p.drawPolygon(head);
    p.setPen(QPen(QColor(0x9b, 0x1c, 0x1c), 2));
    p.setBrush(QColor(0xe5, 0x3b, 0x3b));
    for (int side : {-1, 1}) {
        QPolygonF feather;
        feather << QPointF(-half + 20, 0) << QPointF(-half + 80, 0) << QPointF(-half + 44, side * 34)
                << QPointF(-half + 4, side * 34);
        p.drawPolygon(feather);
    }
    p.restore();
}

// The fork alone: the font draws it beside a knife, which is a word of its own.
void paintFork(QPainter& p, const QRectF& r) {
    const int px = int(qMin(r.width(), r.height()));
    const QPixmap both = art::emoji(QString::fromUtf8("\xF0\x9F\x8D\xB4"), px);
    const QRectF fork(0, 0, px * 0.5, px);
    p.drawPixmap(QRectF(r.center().x() - fork.width() * 0.62, r.center().y() - px / 2.0, fork.width(), px),
                 both, fork);
}

// A child sitting on a wooden chair, seen from the side: back straight,
// knees bent over the seat's edge, feet on the floor, hands on the knees.
void paintSitting(QPainter& p, const QRectF& r) {
    p.save();
    fitDrawing(p, r, 300, 264);
    const QColor wood(0xb7, 0x79, 0x3e), woodLine(0x6e, 0x43, 0x1c);
    const QPen woodPen(woodLine, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    drawGround(p, 30, 270, 258);
    // The chair's back legs and back rest, behind the child.
    p.setPen(woodPen);
    p.setBrush(wood);
    p.drawRoundedRect(QRectF(92, 60, 14, 198), 5, 5);
    p.drawRoundedRect(QRectF(98, 80, 10, 80), 4, 4);
    // The child: trousers (thigh along the seat, shin down to the floor).
    p.setPen(QPen(kTrousersLine, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(kTrousers);
    p.drawRoundedRect(QRectF(104, 138, 100, 34), 16, 16); // thigh
    p.drawRoundedRect(QRectF(176, 150, 30, 96), 14, 14);  // shin
    // Shoe.
    p.setPen(QPen(QColor(0x20, 0x20, 0x28), 3));
    p.setBrush(QColor(0x3a, 0x3f, 0x4a));
    p.drawRoundedRect(QRectF(172, 238, 54, 20), 9, 9);
    // The seat and front leg, drawn over the thigh's underside.
    p.setPen(woodPen);
    p.setBrush(wood);
    p.drawRoundedRect(QRectF(86, 170, 104, 16), 5, 5);
    p.drawRoundedRect(QRectF(168, 184, 14, 74), 5, 5);
    // Body.
    p.setPen(QPen(kShirtLine, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(kShirt);
    p.drawRoundedRect(QRectF(104, 72, 56, 96), 24, 24);
    // Arm down to the hand on the knee.
    QPainterPath arm;
    arm.moveTo(136, 92);
    arm.quadTo(150, 130, 186, 138);
    drawOutlinedStroke(p, arm, kShirt, kShirtLine, 18);
    p.setPen(QPen(kSkinLine, 2));
    p.setBrush(kSkin);
    p.drawEllipse(QPointF(192, 138), 12, 11);
    const QTransform drawing = p.transform();
    p.restore();
    drawChildHead(p, drawing, QPointF(132, 40), 88);
}

// A tortoise walking on the ground: a high domed shell of brown plates,
// stumpy scaly legs and a wrinkled head.
void paintTortoise(QPainter& p, const QRectF& r) {
    p.save();
    fitDrawing(p, r, 320, 250);
    const QColor skin(0x9c, 0x8f, 0x5c), skinLine(0x5a, 0x50, 0x2c);
    drawGround(p, 20, 300, 236);
    // Legs, like an elephant's: thick columns with a round foot.
    p.setPen(QPen(skinLine, 3));
    p.setBrush(skin);
    for (const qreal x : {62.0, 110.0, 186.0, 228.0}) {
        p.drawRoundedRect(QRectF(x, 170, 34, 64), 14, 14);
        p.setBrush(skin.darker(112));
        for (int k = 0; k < 3; ++k)
            p.drawEllipse(QPointF(x + 8 + 9 * k, 232), 5, 4);
        p.setBrush(skin);
    }
    // The neck and head, stretched out in front.
    QPainterPath neck;
    neck.moveTo(236, 168);
    neck.quadTo(262, 150, 270, 132);
    drawOutlinedStroke(p, neck, skin, skinLine, 24);
    p.setPen(QPen(skinLine, 3));
    p.setBrush(skin);
    p.drawEllipse(QRectF(258, 104, 52, 38));
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(290, 118), 4, 4);
    p.setPen(QPen(skinLine, 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(298, 132), QPointF(308, 128));
    // The domed shell, its rim and its plates.
    QPainterPath shell;
    shell.moveTo(40, 186);
    shell.cubicTo(36, 6, 264, 6, 264, 186);
    shell.closeSubpath();
    QLinearGradient g(QPointF(0, 60), QPointF(0, 186));
    g.setColorAt(0, QColor(0xb8, 0x86, 0x3c));
    g.setColorAt(1, QColor(0x7a, 0x52, 0x1e));
    p.setPen(QPen(QColor(0x4a, 0x30, 0x10), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(g);
    p.drawPath(shell);
    p.setBrush(QColor(0x8a, 0x5c, 0x22));
    p.drawRoundedRect(QRectF(34, 178, 232, 18), 9, 9);
    // Plates: a row of rounded hexagons over the dome.
    p.save();
    p.setClipPath(shell);
    p.setPen(QPen(QColor(0x4a, 0x30, 0x10), 3));
    p.setBrush(QColor(0xc9, 0x98, 0x4a));
    auto plate = [&](QPointF c, qreal w, qreal h) {
        QPolygonF hex;
        for (int k = 0; k < 6; ++k) {
            const qreal a = M_PI / 3 * k;
            hex << c + QPointF(w / 2 * std::cos(a), h / 2 * std::sin(a));
        }
        p.drawPolygon(hex);
    };
    plate(QPointF(150, 74), 66, 48);
    plate(QPointF(94, 104), 56, 48);
    plate(QPointF(206, 104), 56, 48);
    plate(QPointF(150, 134), 60, 48);
    plate(QPointF(72, 154), 44, 40);
    plate(QPointF(228, 154), 44, 40);
    p.restore();
    p.restore();
}

// A town pigeon standing on the pavement: plump blue-grey body, a green and
// purple sheen on the neck, two black bars on the wing, pink feet.
void paintPigeon(QPainter& p, const QRectF& r) {
    p.save();
    fitDrawing(p, r, 320, 260);
    const QColor line(0x3c, 0x44, 0x54);
    drawGround(p, 30, 290, 246, QColor(0xb8, 0xb8, 0xc0)); // pavement
    // Feet.
    p.setPen(QPen(QColor(0xc8, 0x4a, 0x5a), 6, Qt::SolidLine, Qt::RoundCap));
    for (const qreal x : {150.0, 180.0}) {
        p.drawLine(QPointF(x, 204), QPointF(x + 4, 242));
        p.drawLine(QPointF(x + 4, 242), QPointF(x + 20, 244));
        p.drawLine(QPointF(x + 4, 242), QPointF(x - 10, 244));
    }
    // Tail, then body.
    QPolygonF tail;
    tail << QPointF(70, 150) << QPointF(14, 180) << QPointF(24, 196) << QPointF(92, 184);
    p.setPen(QPen(line, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(0x6e, 0x78, 0x8c));
    p.drawPolygon(tail);
    // The neck with its sheen, under the body's outline.
    QPainterPath neck;
    neck.moveTo(196, 124);
    neck.cubicTo(200, 90, 214, 66, 236, 62);
    neck.cubicTo(258, 64, 262, 96, 250, 140);
    neck.closeSubpath();
    QLinearGradient sheen(QPointF(200, 70), QPointF(250, 140));
    sheen.setColorAt(0, QColor(0x3f, 0x9c, 0x6e));
    sheen.setColorAt(1, QColor(0x8a, 0x4f, 0xa8));
    p.setPen(QPen(line, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(sheen);
    p.drawPath(neck);
    QPainterPath body;
    body.moveTo(60, 160);
    body.cubicTo(80, 110, 170, 96, 226, 110);
    body.cubicTo(258, 130, 250, 200, 196, 212);
    body.cubicTo(150, 222, 96, 206, 60, 160);
    QLinearGradient g(QPointF(0, 100), QPointF(0, 215));
    g.setColorAt(0, QColor(0x9a, 0xa6, 0xbc));
    g.setColorAt(1, QColor(0x7a, 0x86, 0x9e));
    p.setBrush(g);
    p.drawPath(body);
    // Wing with its two black bars.
    QPainterPath wing;
    wing.moveTo(84, 160);
    wing.cubicTo(110, 120, 180, 118, 206, 140);
    wing.cubicTo(190, 182, 120, 190, 84, 160);
    p.setBrush(QColor(0xb4, 0xbe, 0xd0));
    p.drawPath(wing);
    p.setPen(QPen(QColor(0x22, 0x26, 0x30), 7, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(112, 166), QPointF(150, 150));
    p.drawLine(QPointF(128, 176), QPointF(170, 160));
    // The head.
    p.setPen(QPen(line, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(0x88, 0x94, 0xaa));
    p.drawEllipse(QRectF(212, 34, 50, 44));
    // Beak with its white cere, and the orange eye.
    QPolygonF beak;
    beak << QPointF(258, 50) << QPointF(284, 58) << QPointF(258, 64);
    p.setBrush(QColor(0x3a, 0x30, 0x30));
    p.drawPolygon(beak);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(260, 52), 5, 4);
    p.setBrush(QColor(0xf0, 0x8c, 0x1c));
    p.drawEllipse(QPointF(244, 50), 7, 7);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(245, 50), 3.5, 3.5);
    p.restore();
}

// A child jumping up with both arms raised, knees tucked, high over its
// own shadow, with lines that show the way up.
void paintJump(QPainter& p, const QRectF& r) {
    p.save();
    fitDrawing(p, r, 300, 264);
    // The shadow on the ground, far below.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 40));
    p.drawEllipse(QRectF(110, 240, 80, 14));
    // The lines of the jump.
    p.setPen(QPen(QColor(0x9a, 0xa6, 0xbc), 4, Qt::SolidLine, Qt::RoundCap));
    for (const qreal x : {96.0, 150.0, 204.0})
        p.drawLine(QPointF(x, 232), QPointF(x, 206));
    // Legs, bent at the knee, the feet kicked back.
    for (const qreal side : {-1.0, 1.0}) {
        QPainterPath leg;
        leg.moveTo(150 + 14 * side, 138);
        leg.lineTo(150 + 34 * side, 168);
        leg.lineTo(150 + 22 * side, 196);
        drawOutlinedStroke(p, leg, kTrousers, kTrousersLine, 22);
        p.setPen(QPen(QColor(0x20, 0x20, 0x28), 3));
        p.setBrush(QColor(0x3a, 0x3f, 0x4a));
        p.drawRoundedRect(QRectF(150 + 22 * side - 16, 190, 32, 16), 8, 8);
    }
    // Arms raised high, hands open.
    for (const qreal side : {-1.0, 1.0}) {
        QPainterPath arm;
        arm.moveTo(150 + 20 * side, 84);
        arm.lineTo(150 + 46 * side, 54);
        arm.lineTo(150 + 58 * side, 18);
        drawOutlinedStroke(p, arm, kShirt, kShirtLine, 18);
        p.setPen(QPen(kSkinLine, 2));
        p.setBrush(kSkin);
        p.drawEllipse(QPointF(150 + 60 * side, 10), 11, 12);
    }
    // Body.
    p.setPen(QPen(kShirtLine, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(kShirt);
    p.drawRoundedRect(QRectF(122, 70, 56, 80), 24, 24);
    const QTransform drawing = p.transform();
    p.restore();
    drawChildHead(p, drawing, QPointF(150, 42), 80);
}

QImage wordPicture(const WordArt& w) {
    QImage img = canvas(kPictureSize, Qt::white);
    QPainter p(&img);
    antialias(p);
    const QRectF area = QRectF(img.rect()).adjusted(12, 12, -12, -12);
    if (!*w.emoji) {
        // The scenes fill the whole picture; the others keep its margin.
        struct HandDrawn {
            const char* file;
            void (*paint)(QPainter&, const QRectF&);
            bool wholePicture;
        };
        static const HandDrawn kDrawn[] = {
            {"eraser", paintEraser, false},     {"sharpener", paintSharpener, false},
            {"ostrich", paintOstrich, false},   {"wasp", paintWasp, false},
            {"open", paintOpenDoor, false},     {"day", paintDay, true},
            {"sky", paintSky, true},            {"jump", paintJump, false},
            {"pigeon", paintPigeon, false},     {"sit", paintSitting, false},
            {"tortoise", paintTortoise, false}, {"fork", paintFork, false},
            {"pink", paintPinkDisc, false},     {"bottle", paintWaterBottle, false},
            {"arrow", paintArrow, false},
        };
        for (const HandDrawn& d : kDrawn)
            if (qstrcmp(d.file, w.file) == 0) d.paint(p, d.wholePicture ? QRectF(img.rect()) : area);
        return img;
    }
    // The emoji side by side, each in an equal share of the width.
    QStringList parts = QString::fromUtf8(w.emoji).split('|');
    if (*w.second) parts << QString::fromUtf8(w.second);
    const qreal share = area.width() / parts.size();
    for (int k = 0; k < parts.size(); ++k)
        drawEmoji(p, parts[k],
                  QRectF(area.left() + share * k, area.top(), share, area.height()).adjusted(4, 0, -4, 0));
    return img;
}

void fill() {
    for (const WordArt& w : kWords)
        addPicture("/spelimg/" + QString::fromLatin1(w.file) + ".jpg", [w] { return wordPicture(w); });
}

const Manifest english("english", fill);

} // namespace

} // namespace sb::media
