#pragma once
// The level buttons of the comparing screens: a row of three along the top
// strip, each on its card, the marker beside the chosen one, the choice kept
// in optflag1..3.
#include "shell/facility.h"

namespace sb::comparing {

inline constexpr int kLevelTop = 2520;

inline facility::Levels levelRow(const char* const (&names)[3], const char* const (&captions)[3],
                                 const int (&lefts)[3], int width, const ControlSpec& marker,
                                 const int (&markerLefts)[3], facility::PanelStep panel) {
    facility::Levels l{.marker = marker,
                       .flags = {1, 3},
                       .panel = panel,
                       .card = {.look = facility::CardLook::Numbers, .size = 14, .inset = 150}};
    for (int i = 0; i < 3; ++i) {
        l.buttons.push_back(facility::levelButton(names[i], {lefts[i], kLevelTop, width, 375}));
        l.markerAt.push_back({markerLefts[i], marker.top});
        l.card.captions.push_back(captions[i]);
    }
    return l;
}

} // namespace sb::comparing
