#pragma once
// The number screens' heading, print panel and button cards, for the screens
// of other folders that still build them by hand; they come from the shared
// facility screen (shell/facility.h) now.
#include "platform/control.h"
#include "platform/screen.h"
#include "shell/facility.h"
#include "shell/printpanel.h"

#include <vector>

namespace sb::numbers {

// The print panel picpoption (hidden) with optnew, optsame, the exercise
// button, lblsolution and lclose.
inline void addPrintPanel(std::vector<ControlSpec>& rows, int left = 6120, int top = 4080,
                          const char* exerciseName = "lblexercise") {
    facility::addPanelRows(rows, {.look = facility::PanelLook::Numbers, .left = left, .top = top,
                                  .exercise = exerciseName});
}
using sb::attachPrintPanel;
using sb::attachPrintPanelClose;
using sb::newChosen;
using sb::openPrintPanel;
using sb::printPanelExercise;
using sb::printPanelSolution;
using sb::resetPrintPanel;

// Background, ribbon, a picture either side and the tool strip (its height varies).
inline std::vector<ArtItem> screenHeading(const char* title, int accent, const char* leftEmoji,
                                          const char* rightEmoji, int toolbarHeight = 840) {
    facility::Box strip = facility::kNumbersLook.strip;
    strip.height = toolbarHeight;
    return facility::headingArt({.look = facility::kNumbersLook.withStrip(strip), .title = title, .accent = accent,
                                 .leftPicture = leftEmoji, .rightPicture = rightEmoji});
}

// A button's card under its hot spot, the caption inset from its left.
inline void addButtonArt(std::vector<ArtItem>& art, const ControlSpec& hotSpot, const char* text, int textPx = 15,
                         int textInset = 0, std::int64_t colour = kNone) {
    facility::addCard(art, {.look = facility::CardLook::Numbers, .size = textPx, .inset = textInset, .colour = colour},
                      hotSpot, text);
}

} // namespace sb::numbers
