#pragma once
// The artwork the screens of this folder share: the background with its
// title ribbon and two pictures beside it, the tool strip, and the plates
// that carry the captions of the view buttons.
#include "platform/screen.h"

#include <QPainter>
#include <QPixmap>
#include <vector>

namespace sb::fractions {

inline std::vector<ArtItem> baseArt(const char* title, int accent, const char* leftEmoji, const char* rightEmoji) {
    return {
        {.kind = ArtKind::Background, .accent = accent},
        {.kind = ArtKind::Title, .left = 3300, .top = 420, .width = 8055, .height = 900, .text = title,
         .accent = accent},
        {.kind = ArtKind::Emoji, .left = 1900, .top = 380, .width = 980, .height = 980, .emoji = leftEmoji},
        {.kind = ArtKind::Emoji, .left = 11800, .top = 380, .width = 980, .height = 980, .emoji = rightEmoji},
    };
}

// A caption plate under a transparent hot spot (VIEW FRACTIONS, GIVE EXAM).
inline void addPlate(std::vector<ArtItem>& art, const ControlSpec& hotSpot, const char* text, int size = 12) {
    art.push_back({.kind = ArtKind::Panel, .left = hotSpot.left, .top = hotSpot.top, .width = hotSpot.width,
                   .height = hotSpot.height});
    art.push_back({.kind = ArtKind::Text, .left = hotSpot.left + 240, .top = hotSpot.top, .width = hotSpot.width - 270,
                   .height = hotSpot.height, .text = text, .size = size});
}

// A glyph as a picture of its own, for a control inside a panel or one that
// hides with its row (glyphs under hot spots belong to the background).
inline QPixmap glyphPicture(art::Glyph g, int px = 50) {
    QPixmap pm(px, px);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    art::paintGlyph(p, g, pm.rect());
    return pm;
}

} // namespace sb::fractions
