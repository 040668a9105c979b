#pragma once
// What the counting screens share on screen: their heading artwork, print
// panel and level cards.
#include "platform/report.h"
#include "platform/screen.h"
#include "shell/printpanel.h"

#include <QString>
#include <functional>
#include <vector>

namespace sb::counting {

// Background, title ribbon with a picture either side and the tool bar strip.
std::vector<ArtItem> countingHeading(const char* title, int accent, const char* leftEmoji, const char* rightEmoji);

// The print panel picpoption: NEW, SAME, EXERCISE (lblexercise), SOLUTION
// and its close spot lclose, hidden.
void addCountingPrintPanel(std::vector<ControlSpec>& rows);
// The filled sheet laid out and in its preview; the panel hides.
void showSheet(Screen* s, Report r);

// Level buttons' look: a card with its caption under the hot spot.
void addLevelArt(std::vector<ArtItem>& art, const ControlSpec& hotSpot, const char* caption, int textPx = 14);

} // namespace sb::counting
