#pragma once
// The EASY, MEDIUM and HARD buttons of the money screens: round navy markers
// and cards from the marker to the button's end, the choice in optflag1..3.
#include "shell/facility.h"
#include "shell/levelwords.h"

#include <array>

namespace sb::money {

struct LevelRow {
    std::array<const char*, 3> names;
    std::array<int, 3> lefts;       // the buttons', 1455 wide and 375 high
    int top;
    std::array<int, 3> markerLefts; // the marker's for each level
    int markerTop;
    facility::PanelStep panel;      // what a choice does to the print panel
};

inline facility::Levels moneyLevels(const LevelRow& r) {
    using namespace facility;
    Levels levels{.marker = markerShape("Shape4", {r.markerLefts[0], r.markerTop, 120, 120}, 0x0000C0, 0x000080,
                                        ShapeKind::Circle),
                  .flags = {1, 3},
                  .panel = r.panel,
                  .card = {.look = CardLook::Money, .captions = {std::begin(kLevelWords), std::end(kLevelWords)}}};
    for (std::size_t k = 0; k < 3; ++k) {
        levels.buttons.push_back(levelButton(r.names[k], {r.lefts[k], r.top, 1455, 375}, levels.card.captions[k]));
        levels.markerAt.push_back({r.markerLefts[k], r.markerTop});
    }
    return levels;
}

} // namespace sb::money
