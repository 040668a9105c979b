/*
 * Supplies the heading art, print panel rows and level cards of the counting screens as list
 * entries, and opens a filled sheet in its preview. Nothing is kept between calls.
 */
#include "facilities/counting/countingui.h"

#include "shell/screenservices.h"
#include "shell/workedpanels.h"

namespace sb::counting {

std::vector<ArtItem> countingHeading(const char* title, int accent, const char* leftEmoji, const char* rightEmoji) {
    return {
        {.kind = ArtKind::Background, .accent = accent},
        {.kind = ArtKind::Title, .left = 3300, .top = 300, .width = 8055, .height = 900, .text = title,
         .accent = accent},
        {.kind = ArtKind::Emoji, .left = 1900, .top = 260, .width = 980, .height = 980, .emoji = leftEmoji},
        {.kind = ArtKind::Emoji, .left = 11800, .top = 260, .width = 980, .height = 980, .emoji = rightEmoji},
        {.kind = ArtKind::Toolbar, .left = 45, .top = 1800, .width = 14565, .height = 1200, .accent = accent},
    };
}

void addCountingPrintPanel(std::vector<ControlSpec>& rows) {
    worked::addPrintPanel(rows, {.band = "Shape5", .solutionCaption = "SOLUTION", .exerciseName = "lblexercise"});
}

// refresh() has to come before show(), so that the preview opens on the laid-out sheet.
void showSheet(Screen* s, Report r) {
    r.refresh();
    r.show();
    worked::hidePrintPanel(s);
}

// The card reaches 30 beyond the hot spot above and below: with top 2520 and height 375 it covers
// 2490 to 2925.
void addLevelArt(std::vector<ArtItem>& art, const ControlSpec& h, const char* caption, int textPx) {
    art.push_back({.kind = ArtKind::Panel, .left = h.left, .top = h.top - 30, .width = h.width, .height = h.height + 60});
    art.push_back({.kind = ArtKind::Text, .left = h.left + 150, .top = h.top - 30, .width = h.width - 150,
                   .height = h.height + 60, .text = caption, .size = textPx});
}

} // namespace sb::counting
