// Temporary plain painter until the artwork lands.
#include "platform/artwork.h"

#include <QPainter>

namespace sb::art {
// The double remainder keeps the index in range for negative numbers too: 4 gives 1, and -1 gives
// -1, then 2, the last colour.
QColor accent(int i) { static const QColor c[] = {QColor(0x4f, 0x9d, 0xde), QColor(0xf5, 0x8b, 0x3c), QColor(0x6c, 0xc0, 0x4a)}; return c[(i % 3 + 3) % 3]; }
QColor ink() { return QColor(0x22, 0x22, 0x44); }
QColor paper() { return Qt::white; }
QFont titleFont(int px) { QFont f("DejaVu Sans"); f.setPixelSize(px); f.setBold(true); return f; }
QFont textFont(int px, bool bold) { QFont f("DejaVu Sans"); f.setPixelSize(px); f.setBold(bold); return f; }
void paintBackground(QPainter& p, const QRect& r, int) { p.fillRect(r, QColor(0xfd, 0xf6, 0xe3)); }
// Half the ribbon's height becomes the font's pixel size, so a 60 pixel ribbon gets 30 pixel text.
// The height must be at least 2, since Qt refuses a pixel size of 0.
void paintTitle(QPainter& p, const QRect& r, const QString& t, int a) { p.fillRect(r, accent(a)); p.setPen(Qt::white); p.setFont(titleFont(r.height() / 2)); p.drawText(r, Qt::AlignCenter, t); }
void paintPanel(QPainter& p, const QRect& r, const QString&) { p.setPen(Qt::gray); p.setBrush(Qt::white); p.drawRoundedRect(r, 6, 6); }
void paintToolbar(QPainter& p, const QRect& r, int a) { p.fillRect(r, accent(a).lighter(150)); }
void paintGlyph(QPainter& p, Glyph, const QRect& r, bool) { p.setPen(Qt::darkGray); p.setBrush(QColor(0xee, 0xee, 0xff)); p.drawEllipse(r); }
void paintTile(QPainter& p, const QRect& r, const QString&, const QString& c, int a, bool) { p.setBrush(accent(a).lighter(160)); p.drawRoundedRect(r, 8, 8); p.drawText(r, Qt::AlignCenter | Qt::TextWordWrap, c); }
// The wrap flag is joined to the caller's alignment, so long text breaks at words inside r.
void paintText(QPainter& p, const QRect& r, const QString& t, int px, QColor c, Qt::Alignment al, bool b) { p.setFont(textFont(px, b)); p.setPen(c); p.drawText(r, int(al) | Qt::TextWordWrap, t); }
// The fill is needed because a new QPixmap has undefined contents. The result is px by px and
// fully transparent, so callers can lay it out like a real picture.
QPixmap emoji(const QString&, int px) { QPixmap pm(px, px); pm.fill(Qt::transparent); return pm; }
} // namespace sb::art
