#pragma once
// What every print panel picpoption does, whatever its layout: NEW or SAME,
// EXERCISE, SOLUTION and its close button lclose.
#include "platform/report.h"
#include "platform/screen.h"

#include <functional>

namespace sb {

// Hidden, SAME and SOLUTION disabled, NEW chosen: as after a load or a level change.
void resetPrintPanel(Screen* s);
// "\wave\print.wav", the panel at its opened height and shown in front.
void openPrintPanel(Screen* s, int heightTwips = 2430);
// lclose: "\Pickup_Coin.wav" and hide the panel.
void attachPrintPanelClose(Screen* s);
// Binds lclose, EXERCISE and SOLUTION of the print panel to their actions.
void attachPrintPanel(Screen* s, std::function<void()> exercise, std::function<void()> solution);
inline bool newChosen(Screen* s) { return s->ctl("optnew").value() != 0; }
// EXERCISE: "\wave\print.wav", the sheet made with new draws (NEW) or the kept
// ones (SAME) in its preview; a NEW print enables SAME; the panel hides and
// SOLUTION is enabled.
void printPanelExercise(Screen* s, const std::function<Report(bool drawNew)>& makeSheet);
// SOLUTION: "\wave\print.wav", the answers of the last sheet; the panel hides.
void printPanelSolution(Screen* s, const std::function<Report()>& makeSheet);

} // namespace sb
