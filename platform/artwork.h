#pragma once
// Screen artwork drawn by our own code: one palette, one rounded button
// shape, one title font and one text font, the same glyphs on every screen.
#include "platform/mark.h"

#include <QColor>
#include <QImage>
#include <QFont>
#include <QPainterPath>
#include <QPixmap>
#include <QRect>
#include <QString>

class QPainter;

namespace sb::art {

enum class Glyph {
    None,
    Close,
    Minimize,
    Help,
    Print,
    Refresh,
    Tip,     // light bulb
    Star,
    Start,   // big "START" button
    ArrowLeft,
    ArrowRight,
    ArrowUp,
    ArrowDown,
    Speaker, // sound / speak
    Pause,
    Play,
    Check,   // check answer
    Pencil,  // "My Problem"
};

// Colour families for backgrounds and tiles; a screen picks one by index so
// neighbouring screens look related but not identical.
QColor accent(int index);
QColor ink();        // main text colour
QColor paper();      // panel fill

QFont titleFont(int pixelSize);
QFont textFont(int pixelSize, bool bold = false);

// Whole-screen background (soft gradient with a gentle pattern).
void paintBackground(QPainter& p, const QRect& r, int accentIndex);
// Title ribbon with centred text.
void paintTitle(QPainter& p, const QRect& r, const QString& text, int accentIndex);
// Framed working area, with an optional caption tab above it.
void paintPanel(QPainter& p, const QRect& r, const QString& caption = {});
// Tool bar strip (the row that carries refresh / print glyphs).
void paintToolbar(QPainter& p, const QRect& r, int accentIndex);
// A round button glyph filling r.
void paintGlyph(QPainter& p, Glyph g, const QRect& r, bool enabled = true);
// A menu tile: rounded card, picture on the left, caption on the right.
void paintTile(QPainter& p, const QRect& r, const QString& emoji, const QString& caption, int accentIndex,
               bool highlighted = false);
// Plain text in the art (labels painted into the background).
void paintText(QPainter& p, const QRect& r, const QString& text, int pixelSize, QColor colour,
               Qt::Alignment align = Qt::AlignCenter, bool bold = true);
// The one rounded button shape (a rounded rectangle, a pill when r is low).
QPainterPath buttonShape(const QRectF& r);
// A text button in that shape (EXERCISE, SOLUTION, EASY, ...).
void paintButton(QPainter& p, const QRect& r, const QString& caption, int accentIndex, bool enabled = true);
// The mark beside an answer, 25 pixels square: a blue question mark, a green
// tick, a red cross.
QImage markImage(Mark m);
// A colour emoji picture (Noto Color Emoji), square, px pixels; cached.
QPixmap emoji(const QString& emojiText, int px);

} // namespace sb::art
