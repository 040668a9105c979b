#pragma once
// What the number screens share on screen: the range flags, the print panel
// with NEW, SAME, EXERCISE and SOLUTION, and the look of their range buttons.
#include "platform/control.h"
#include "platform/report.h"
#include "platform/screen.h"

#include <QString>
#include <functional>
#include <vector>

namespace sb::numbers {

// The chosen range: the first of the level flags 1..count that is set (1 when none is).
int chosenRange(int count = 10);
// optval over the first `count` level flags, then the flag of range k.
void chooseRange(int k, int count = 10);

// The print panel picpoption (hidden) with optnew, optsame, lblexercise,
// lblsolution and lclose, at its usual place. One screen names its EXERCISE
// button otherwise.
void addPrintPanel(std::vector<ControlSpec>& rows, int left = 6120, int top = 4080,
                   const char* exerciseName = "lblexercise");
// Hidden, SAME and SOLUTION disabled, NEW chosen: as after a load or a range change.
void resetPrintPanel(Screen* s);
// "\wave\print.wav", 2430 high, shown.
void openPrintPanel(Screen* s);
// lclose: "\Pickup_Coin.wav" and hide the panel.
void attachPrintPanelClose(Screen* s);
// Binds lclose, EXERCISE and SOLUTION of the print panel to their actions.
void attachPrintPanel(Screen* s, std::function<void()> exercise, std::function<void()> solution);
// A range button was clicked: "\wave\rbutton.wav", the marker moves under
// it, the range flag is set, SAME and SOLUTION wait for a new exercise and
// (on the screens that do it) NEW is chosen again.
void rangeButtonClicked(Screen* s, int k, int markerLeft, int markerTop, int rangeCount = 10, bool chooseNew = true);
inline bool newChosen(Screen* s) { return s->ctl("optnew").value() != 0; }
// EXERCISE: "\wave\print.wav", the sheet made with new draws (NEW) or the kept
// ones (SAME) in its preview; a NEW print enables SAME; the panel hides and
// SOLUTION is enabled.
void printPanelExercise(Screen* s, const std::function<Report(bool drawNew)>& makeSheet);
// SOLUTION: "\wave\print.wav", the answers of the last sheet; the panel hides.
void printPanelSolution(Screen* s, const std::function<Report()>& makeSheet);

// The heading every number screen shares: background, title ribbon, a picture
// either side of it and the tool bar strip (top and height vary a little).
std::vector<ArtItem> screenHeading(const char* title, int accent, const char* leftEmoji, const char* rightEmoji,
                                   int toolbarHeight = 840);

// A range button's look under its hot spot: a rounded card with its text,
// which keeps clear of the marker when the marker sits inside the button.
void addButtonArt(std::vector<ArtItem>& art, const ControlSpec& hotSpot, const char* text, int textPx = 15,
                  int textInset = 0, std::int64_t colour = kNone);

} // namespace sb::numbers
