#pragma once
// The drawn parts the money screens share: the heading with its two
// pictures, and the cards under the three level buttons.
#include "platform/screen.h"

#include <vector>

namespace sb::money {

inline std::vector<ArtItem> moneyHeading(const char* title, int accent, const char* leftEmoji,
                                         const char* rightEmoji) {
    return {
        {.kind = ArtKind::Background, .accent = accent},
        {.kind = ArtKind::Title, .left = 3300, .top = 420, .width = 8055, .height = 900, .text = title,
         .accent = accent},
        {.kind = ArtKind::Emoji, .left = 1900, .top = 380, .width = 980, .height = 980, .emoji = leftEmoji},
        {.kind = ArtKind::Emoji, .left = 11780, .top = 380, .width = 980, .height = 980, .emoji = rightEmoji},
    };
}

// A card from each level's marker to the end of its caption, with the caption.
inline void addLevelCards(std::vector<ArtItem>& a, const int (&markerLefts)[3], const int (&levelLefts)[3], int top) {
    const char* const levels[3] = {"EASY", "MEDIUM", "HARD"};
    for (int k = 0; k < 3; ++k) {
        a.push_back({.kind = ArtKind::Panel, .left = markerLefts[k] - 90, .top = top,
                     .width = levelLefts[k] + 1455 - markerLefts[k] + 90, .height = 375});
        a.push_back({.kind = ArtKind::Text, .left = levelLefts[k], .top = top, .width = 1455, .height = 375,
                     .text = levels[k], .size = 14});
    }
}

} // namespace sb::money
