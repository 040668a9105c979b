// The word pictures of the English level (spelimg): one picture of each
// thing, action, feeling or colour that the spelling screens and the picture
// worksheet name, on white, without its word (the child writes that). Most
// come from the colour emoji font, one or two side by side; the few things
// the font lacks are drawn here.
#include "media/drawing.h"
#include "media/registry.h"
#include "platform/artwork.h"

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
    unsigned back;      // 0xRRGGBB behind the picture; 0 for white
};

// clang-format off
const WordArt kWords[] = {
    {"ANGRY", "\xF0\x9F\x98\xA0", "", 0x000000},
    {"LAUGH", "\xF0\x9F\x98\x82", "", 0x000000},
    {"ant", "\xF0\x9F\x90\x9C", "", 0x000000},
    {"apple", "\xF0\x9F\x8D\x8E", "", 0x000000},
    {"arrow", "\xE2\x9E\xA1\xEF\xB8\x8F", "", 0x000000},
    {"baby", "\xF0\x9F\x91\xB6", "", 0x000000},
    {"bag", "\xF0\x9F\x8E\x92", "", 0x000000},
    {"bake", "\xF0\x9F\xA5\xA7", "\xF0\x9F\x94\xA5", 0x000000},
    {"ball", "\xE2\x9A\xBD", "", 0x000000},
    {"balloon", "\xF0\x9F\x8E\x88", "", 0x000000},
    {"banana", "\xF0\x9F\x8D\x8C", "", 0x000000},
    {"bat", "\xF0\x9F\xA6\x87", "", 0x000000},
    {"bath", "\xF0\x9F\x9B\x81", "", 0x000000},
    {"bear", "\xF0\x9F\x90\xBB", "", 0x000000},
    {"bell", "\xF0\x9F\x94\x94", "", 0x000000},
    {"bike", "\xF0\x9F\x9A\xB2", "", 0x000000},
    {"bird", "\xF0\x9F\x90\xA6", "", 0x000000},
    {"black", "\xE2\x9A\xAB", "", 0x000000},
    {"blue", "\xF0\x9F\x94\xB5", "", 0x000000},
    {"boat", "\xE2\x9B\xB5", "", 0x000000},
    {"book", "\xF0\x9F\x93\x9A", "", 0x000000},
    {"bottle", "\xF0\x9F\x8D\xBC", "", 0x000000},
    {"box", "\xF0\x9F\x93\xA6", "", 0x000000},
    {"boy", "\xF0\x9F\x91\xA6", "", 0x000000},
    {"brain", "\xF0\x9F\xA7\xA0", "", 0x000000},
    {"bread", "\xF0\x9F\x8D\x9E", "", 0x000000},
    {"brother", "\xF0\x9F\x91\xAC", "", 0x000000},
    {"bulb", "\xF0\x9F\x92\xA1", "", 0x000000},
    {"bull", "\xF0\x9F\x90\x82", "", 0x000000},
    {"bus", "\xF0\x9F\x9A\x8C", "", 0x000000},
    {"butterfly", "\xF0\x9F\xA6\x8B", "", 0x000000},
    {"cake", "\xF0\x9F\x8E\x82", "", 0x000000},
    {"camel", "\xF0\x9F\x90\xAB", "", 0x000000},
    {"cap", "\xF0\x9F\xA7\xA2", "", 0x000000},
    {"car", "\xF0\x9F\x9A\x97", "", 0x000000},
    {"cat", "\xF0\x9F\x90\x88", "", 0x000000},
    {"chair", "\xF0\x9F\xAA\x91", "", 0x000000},
    {"cherry", "\xF0\x9F\x8D\x92", "", 0x000000},
    {"clean", "\xF0\x9F\xA7\xB9", "", 0x000000},
    {"clock", "\xF0\x9F\x95\xB0\xEF\xB8\x8F", "", 0x000000},
    {"close", "\xF0\x9F\x93\x96\x7C\xE2\x9E\xA1\xEF\xB8\x8F\x7C\xF0\x9F\x93\x95", "", 0x000000},
    {"cloud", "\xE2\x98\x81\xEF\xB8\x8F", "", 0x000000},
    {"coconut", "\xF0\x9F\xA5\xA5", "", 0x000000},
    {"cold", "\xF0\x9F\xA5\xB6", "", 0x000000},
    {"compass", "\xF0\x9F\xA7\xAD", "", 0x000000},
    {"cook", "\xF0\x9F\xA7\x91\xE2\x80\x8D\xF0\x9F\x8D\xB3", "", 0x000000},
    {"cow", "\xF0\x9F\x90\x84", "", 0x000000},
    {"crocodile", "\xF0\x9F\x90\x8A", "", 0x000000},
    {"crown", "\xF0\x9F\x91\x91", "", 0x000000},
    {"cry", "\xF0\x9F\x98\xAD", "", 0x000000},
    {"cup", "\xE2\x98\x95", "", 0x000000},
    {"cupcake", "\xF0\x9F\xA7\x81", "", 0x000000},
    {"dad", "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x8D\xBC", "", 0x000000},
    {"day", "\xF0\x9F\x8F\x99\xEF\xB8\x8F", "", 0x000000},
    {"deer", "\xF0\x9F\xA6\x8C", "", 0x000000},
    {"dig", "\xE2\x9B\x8F\xEF\xB8\x8F", "", 0x000000},
    {"dinosaur", "\xF0\x9F\xA6\x96", "", 0x000000},
    {"dog", "\xF0\x9F\x90\x95", "", 0x000000},
    {"dolphin", "\xF0\x9F\x90\xAC", "", 0x000000},
    {"donkey", "\xF0\x9F\xAB\x8F", "", 0x000000},
    {"door", "\xF0\x9F\x9A\xAA", "", 0x000000},
    {"draw", "\xF0\x9F\x96\x8D\xEF\xB8\x8F", "", 0x000000},
    {"drink", "\xF0\x9F\xA5\xA4", "", 0x000000},
    {"drive", "\xF0\x9F\x9A\xA6", "\xF0\x9F\x9A\x97", 0x000000},
    {"eagle", "\xF0\x9F\xA6\x85", "", 0x000000},
    {"ear", "\xF0\x9F\x91\x82", "", 0x000000},
    {"eat", "\xF0\x9F\x98\x8B", "\xF0\x9F\x8D\x94", 0x000000},
    {"elephant", "\xF0\x9F\x90\x98", "", 0x000000},
    {"eraser", "", "", 0x000000},
    {"eye", "\xF0\x9F\x91\x81\xEF\xB8\x8F", "", 0x000000},
    {"face", "\xF0\x9F\x99\x82", "", 0x000000},
    {"family", "\xF0\x9F\x91\xA8\x7C\xF0\x9F\x91\xA9\x7C\xF0\x9F\x91\xA7", "", 0x000000},
    {"find", "\xF0\x9F\x94\x8D", "", 0x000000},
    {"finger", "\xF0\x9F\x91\x86", "", 0x000000},
    {"fire", "\xF0\x9F\x94\xA5", "", 0x000000},
    {"fish", "\xF0\x9F\x90\x9F", "", 0x000000},
    {"flamingo", "\xF0\x9F\xA6\xA9", "", 0x000000},
    {"flower", "\xF0\x9F\x8C\xBC", "", 0x000000},
    {"fork", "\xF0\x9F\x8D\xB4", "", 0x000000},
    {"fox", "\xF0\x9F\xA6\x8A", "", 0x000000},
    {"frog", "\xF0\x9F\x90\xB8", "", 0x000000},
    {"fruit", "\xF0\x9F\x8D\x87", "\xF0\x9F\x8D\x8A", 0x000000},
    {"fun", "\xF0\x9F\x8E\xA2", "", 0x000000},
    {"gift", "\xF0\x9F\x8E\x81", "", 0x000000},
    {"giraffe", "\xF0\x9F\xA6\x92", "", 0x000000},
    {"girl", "\xF0\x9F\x91\xA7", "", 0x000000},
    {"go", "\xF0\x9F\x9A\xA6", "\xF0\x9F\x9F\xA2", 0x000000},
    {"goat", "\xF0\x9F\x90\x90", "", 0x000000},
    {"green", "\xF0\x9F\x9F\xA2", "", 0x000000},
    {"group", "\xF0\x9F\xA7\x91\xE2\x80\x8D\xF0\x9F\xA4\x9D\xE2\x80\x8D\xF0\x9F\xA7\x91", "\xF0\x9F\xA7\x91\xE2\x80\x8D\xF0\x9F\xA4\x9D\xE2\x80\x8D\xF0\x9F\xA7\x91", 0x000000},
    {"hair", "\xF0\x9F\x92\x87", "", 0x000000},
    {"hand", "\xE2\x9C\x8B", "", 0x000000},
    {"hang", "\xF0\x9F\xAA\x9D", "\xF0\x9F\x91\x95", 0x000000},
    {"happy", "\xF0\x9F\x98\x80", "", 0x000000},
    {"hat", "\xF0\x9F\x8E\xA9", "", 0x000000},
    {"help", "\xF0\x9F\x86\x98", "", 0x000000},
    {"hen", "\xF0\x9F\x90\x94", "", 0x000000},
    {"hippo", "\xF0\x9F\xA6\x9B", "", 0x000000},
    {"hold", "\xF0\x9F\xA4\xB2", "\xF0\x9F\x8E\x81", 0x000000},
    {"home", "\xF0\x9F\x8F\xA0", "", 0x000000},
    {"honey", "\xF0\x9F\x8D\xAF", "", 0x000000},
    {"honeybee", "\xF0\x9F\x90\x9D", "", 0x000000},
    {"horse", "\xF0\x9F\x90\x8E", "", 0x000000},
    {"hot", "\xF0\x9F\xA5\xB5", "", 0x000000},
    {"ice", "\xF0\x9F\xA7\x8A", "", 0x000000},
    {"jump", "\xF0\x9F\xA4\xB8", "", 0x000000},
    {"kangaroo", "\xF0\x9F\xA6\x98", "", 0x000000},
    {"key", "\xF0\x9F\x94\x91", "", 0x000000},
    {"kid", "\xF0\x9F\xA7\x92", "", 0x000000},
    {"kite", "\xF0\x9F\xAA\x81", "", 0x000000},
    {"knife", "\xF0\x9F\x94\xAA", "", 0x000000},
    {"ladybug", "\xF0\x9F\x90\x9E", "", 0x000000},
    {"leg", "\xF0\x9F\xA6\xB5", "", 0x000000},
    {"lemon", "\xF0\x9F\x8D\x8B", "", 0x000000},
    {"leopard", "\xF0\x9F\x90\x86", "", 0x000000},
    {"lift", "\xF0\x9F\x9B\x97", "", 0x000000},
    {"lion", "\xF0\x9F\xA6\x81", "", 0x000000},
    {"listen", "\xF0\x9F\x8E\xA7", "", 0x000000},
    {"lizard", "\xF0\x9F\xA6\x8E", "", 0x000000},
    {"lock", "\xF0\x9F\x94\x92", "", 0x000000},
    {"look", "\xF0\x9F\x91\x80", "", 0x000000},
    {"man", "\xF0\x9F\x91\xA8", "", 0x000000},
    {"mask", "\xF0\x9F\x8E\xAD", "", 0x000000},
    {"mom", "\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x8D\xBC", "", 0x000000},
    {"monkey", "\xF0\x9F\x90\x92", "", 0x000000},
    {"mouse", "\xF0\x9F\x90\x81", "", 0x000000},
    {"mouth", "\xF0\x9F\x91\x84", "", 0x000000},
    {"mushroom", "\xF0\x9F\x8D\x84", "", 0x000000},
    {"night", "\xF0\x9F\x8C\x83", "", 0x000000},
    {"nose", "\xF0\x9F\x91\x83", "", 0x000000},
    {"octopus", "\xF0\x9F\x90\x99", "", 0x000000},
    {"open", "\xF0\x9F\x93\x95\x7C\xE2\x9E\xA1\xEF\xB8\x8F\x7C\xF0\x9F\x93\x96", "", 0x000000},
    {"ostrich", "", "", 0x000000},
    {"owl", "\xF0\x9F\xA6\x89", "", 0x000000},
    {"parrot", "\xF0\x9F\xA6\x9C", "", 0x000000},
    {"peacock", "\xF0\x9F\xA6\x9A", "", 0x000000},
    {"pear", "\xF0\x9F\x8D\x90", "", 0x000000},
    {"pen", "\xF0\x9F\x96\x8A\xEF\xB8\x8F", "", 0x000000},
    {"pencil", "\xE2\x9C\x8F\xEF\xB8\x8F", "", 0x000000},
    {"penguin", "\xF0\x9F\x90\xA7", "", 0x000000},
    {"pig", "\xF0\x9F\x90\x96", "", 0x000000},
    {"pigeon", "\xF0\x9F\x95\x8A\xEF\xB8\x8F", "", 0x000000},
    {"pink", "\xF0\x9F\xA9\xB7", "", 0x000000},
    {"pizza", "\xF0\x9F\x8D\x95", "", 0x000000},
    {"plane", "\xE2\x9C\x88\xEF\xB8\x8F", "", 0x000000},
    {"plant", "\xF0\x9F\xAA\xB4", "", 0x000000},
    {"play", "\xF0\x9F\x9B\x9D", "", 0x000000},
    {"potato", "\xF0\x9F\xA5\x94", "", 0x000000},
    {"pull", "\xF0\x9F\xA7\x92\x7C\xE2\xAC\x85\xEF\xB8\x8F\x7C\xF0\x9F\x9B\xB7", "", 0x000000},
    {"purple", "\xF0\x9F\x9F\xA3", "", 0x000000},
    {"push", "\xF0\x9F\xAB\xB8", "\xF0\x9F\x93\xA6", 0x000000},
    {"rabbit", "\xF0\x9F\x90\x87", "", 0x000000},
    {"race", "\xF0\x9F\x8F\x8E\xEF\xB8\x8F", "", 0x000000},
    {"rain", "\xF0\x9F\x8C\xA7\xEF\xB8\x8F", "", 0x000000},
    {"rainbow", "\xF0\x9F\x8C\x88", "", 0x000000},
    {"rat", "\xF0\x9F\x90\x80", "", 0x000000},
    {"read", "\xF0\x9F\xA7\x92", "\xF0\x9F\x93\x96", 0x000000},
    {"red", "\xF0\x9F\x94\xB4", "", 0x000000},
    {"rhino", "\xF0\x9F\xA6\x8F", "", 0x000000},
    {"road", "\xF0\x9F\x9B\xA3\xEF\xB8\x8F", "", 0x000000},
    {"rocket", "\xF0\x9F\x9A\x80", "", 0x000000},
    {"rooster", "\xF0\x9F\x90\x93", "", 0x000000},
    {"rose", "\xF0\x9F\x8C\xB9", "", 0x000000},
    {"run", "\xF0\x9F\x8F\x83", "", 0x000000},
    {"sad", "\xF0\x9F\x98\xA2", "", 0x000000},
    {"scare", "\xF0\x9F\x98\xB1", "", 0x000000},
    {"school", "\xF0\x9F\x8F\xAB", "", 0x000000},
    {"scissors", "\xE2\x9C\x82\xEF\xB8\x8F", "", 0x000000},
    {"sharpener", "", "", 0x000000},
    {"sheep", "\xF0\x9F\x90\x91", "", 0x000000},
    {"show", "\xF0\x9F\x91\x89\x7C\xF0\x9F\x96\xBC\xEF\xB8\x8F", "", 0x000000},
    {"sister", "\xF0\x9F\x91\xAD", "", 0x000000},
    {"sit", "\xF0\x9F\xA7\x98", "", 0x000000},
    {"sky", "\xE2\x98\x81\xEF\xB8\x8F", "", 0x87CEEB},
    {"sleep", "\xF0\x9F\x98\xB4", "", 0x000000},
    {"snail", "\xF0\x9F\x90\x8C", "", 0x000000},
    {"snake", "\xF0\x9F\x90\x8D", "", 0x000000},
    {"speak", "\xF0\x9F\x97\xA3\xEF\xB8\x8F", "", 0x000000},
    {"spoon", "\xF0\x9F\xA5\x84", "", 0x000000},
    {"squirrel", "\xF0\x9F\x90\xBF\xEF\xB8\x8F", "", 0x000000},
    {"stand", "\xF0\x9F\xA7\x8D", "", 0x000000},
    {"star", "\xE2\xAD\x90", "", 0x000000},
    {"stop", "\xF0\x9F\x9B\x91", "", 0x000000},
    {"strawberry", "\xF0\x9F\x8D\x93", "", 0x000000},
    {"student", "\xF0\x9F\xA7\x91\xE2\x80\x8D\xF0\x9F\x8E\x93", "", 0x000000},
    {"sun", "\xE2\x98\x80\xEF\xB8\x8F", "", 0x000000},
    {"talk", "\xF0\x9F\x91\xA7", "\xF0\x9F\x92\xAC", 0x000000},
    {"teach", "\xF0\x9F\xA7\x91\xE2\x80\x8D\xF0\x9F\x8F\xAB", "\xF0\x9F\x91\xA7", 0x000000},
    {"teacher", "\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x8F\xAB", "", 0x000000},
    {"think", "\xF0\x9F\xA4\x94", "", 0x000000},
    {"throw", "\xF0\x9F\xA4\xBE", "", 0x000000},
    {"thumb", "\xF0\x9F\x91\x8D", "", 0x000000},
    {"tiger", "\xF0\x9F\x90\x85", "", 0x000000},
    {"tomato", "\xF0\x9F\x8D\x85", "", 0x000000},
    {"tongue", "\xF0\x9F\x91\x85", "", 0x000000},
    {"tooth", "\xF0\x9F\xA6\xB7", "", 0x000000},
    {"tortoise", "\xF0\x9F\x90\xA2", "", 0x000000},
    {"toy", "\xF0\x9F\xA7\xB8", "", 0x000000},
    {"tree", "\xF0\x9F\x8C\xB3", "", 0x000000},
    {"truck", "\xF0\x9F\x9A\x9A", "", 0x000000},
    {"umbrella", "\xE2\x98\x82\xEF\xB8\x8F", "", 0x000000},
    {"walk", "\xF0\x9F\x9A\xB6", "", 0x000000},
    {"wasp", "", "", 0x000000},
    {"wet", "\xF0\x9F\x92\xA6", "", 0x000000},
    {"whale", "\xF0\x9F\x90\x8B", "", 0x000000},
    {"wheel", "\xF0\x9F\x9B\x9E", "", 0x000000},
    {"win", "\xF0\x9F\x8F\x86", "", 0x000000},
    {"window", "\xF0\x9F\xAA\x9F", "", 0x000000},
    {"wolf", "\xF0\x9F\x90\xBA", "", 0x000000},
    {"woman", "\xF0\x9F\x91\xA9", "", 0x000000},
    {"work", "\xF0\x9F\x91\xB7", "", 0x000000},
    {"write", "\xE2\x9C\x8D\xEF\xB8\x8F", "", 0x000000},
    {"yellow", "\xF0\x9F\x9F\xA1", "", 0x000000},
    {"zebra", "\xF0\x9F\xA6\x93", "", 0x000000},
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
    const qreal scale = qMin(rect.width() / 360.0, rect.height() / 340.0);
    p.translate(rect.center().x() - 180 * scale, rect.center().y() - 170 * scale);
    p.scale(scale, scale);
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
    p.setPen(QPen(skinLine, 18, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(neck);
    p.setPen(QPen(skin, 13, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(neck);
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

QImage wordPicture(const WordArt& w) {
    QImage img = canvas(kPictureSize, w.back ? QColor(QRgb(0xFF000000u | w.back)) : QColor(Qt::white));
    QPainter p(&img);
    antialias(p);
    const QRectF area = QRectF(img.rect()).adjusted(12, 12, -12, -12);
    const QString file = QString::fromLatin1(w.file);
    if (!*w.emoji) {
        if (file == "eraser")
            paintEraser(p, area);
        else if (file == "sharpener")
            paintSharpener(p, area);
        else if (file == "ostrich")
            paintOstrich(p, area);
        else if (file == "wasp")
            paintWasp(p, area);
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
