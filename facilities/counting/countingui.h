#pragma once
// What the counting screens share on screen: their heading artwork and the
// count boxes that are judged as the child types.
#include "platform/report.h"
#include "platform/screen.h"
#include "shell/printpanel.h"

#include <QString>
#include <functional>
#include <vector>

namespace sb::counting {

// Background, title ribbon with a picture either side and the tool bar strip.
std::vector<ArtItem> countingHeading(const char* title, int accent, const char* leftEmoji, const char* rightEmoji);

// Count boxes box(1..count) with their marks mark(1..count): digits only with
// the key cue; every change is judged unless quiet() (the star wrote the
// counts); Enter and leaving the box judge always; Backspace and Delete ask
// again; focus or the pointer give the box the only border.
void attachCountBoxes(Screen* s, const QString& box, const QString& mark, int count,
                      std::function<int(int)> expected, std::function<bool()> quiet);
// Judges box i against its count now.
void judgeCountBox(Screen* s, const QString& box, const QString& mark, int i, int expected);

// The print panel picpoption: NEW, SAME, EXERCISE (lblexercise), SOLUTION
// and its close spot lclose, hidden.
void addCountingPrintPanel(std::vector<ControlSpec>& rows);
// The filled sheet laid out and in its preview; the panel hides.
void showSheet(Screen* s, Report r);

// Level buttons' look: a card with its caption under the hot spot.
void addLevelArt(std::vector<ArtItem>& art, const ControlSpec& hotSpot, const char* caption, int textPx = 14);

} // namespace sb::counting
