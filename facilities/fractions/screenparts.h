#pragma once
// What the screens of this folder share beyond the facility screen: the tip
// and test views of the fraction and shape screens, and glyphs as pictures
// of their own.
#include "platform/palette.h"
#include "shell/facility.h"

#include <QPainter>
#include <QPixmap>

namespace sb::fractions {

// The two views: the tip view shows the answers, the test view marks the
// child's. Each view's button stands on a plate with a small marker beside
// its caption that shows while the view is on. Each screen places the
// markers in its own spot of its control table (which decides what lies on
// top), so each view is a level group of its own, with its marker: group 0
// the tip view, group 1 the test view.
inline constexpr int kTipView = 1, kTestView = 2;
inline constexpr std::int64_t kViewMarkerGrey = palette::kDarkGrey;

inline int viewOfGroup(int group) { return group + 1; }

inline facility::Levels viewGroup(const char* name, facility::Box at, const char* caption, const char* marker,
                                  facility::Box markerAt, bool shown, const char* cue, int captionSize = 12) {
    facility::Levels l{.buttons = {facility::levelButton(name, at, caption)},
                       .marker = facility::markerShape(marker, markerAt, kViewMarkerGrey),
                       .cue = cue,
                       .card = {.look = facility::CardLook::Plate, .captions = {caption}, .size = captionSize}};
    l.marker.visible = shown;
    return l;
}

// The markers show the view that is on.
inline void markView(facility::FacilityScreen& s, int view) {
    const std::vector<facility::Levels>& groups = s.facilityDesign().levels;
    for (std::size_t g = 0; g < groups.size(); ++g) s.ctl(groups[g].marker.name).setVisible(viewOfGroup(int(g)) == view);
}

// The button of the view that is on is spent; the other view's can be chosen.
inline void offerOtherView(facility::FacilityScreen& s, int view) {
    const std::vector<facility::Levels>& groups = s.facilityDesign().levels;
    for (std::size_t g = 0; g < groups.size(); ++g)
        s.ctl(groups[g].buttons.front().name).setEnabled(viewOfGroup(int(g)) != view);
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
