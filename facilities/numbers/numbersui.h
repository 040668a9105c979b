#pragma once
// What the number screens share on screen: the range flags, the print panel
// with NEW, SAME, EXERCISE and SOLUTION (its actions: shell/printpanel.h),
// and the look of their range buttons.
#include "platform/control.h"
#include "platform/report.h"
#include "platform/screen.h"
#include "shell/printpanel.h"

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
// Its actions live in the shell now; these names still reach them from here.
using sb::attachPrintPanel;
using sb::attachPrintPanelClose;
using sb::newChosen;
using sb::openPrintPanel;
using sb::printPanelExercise;
using sb::printPanelSolution;
using sb::resetPrintPanel;
// A range button was clicked: "\wave\rbutton.wav", the marker moves under
// it, the range flag is set, SAME and SOLUTION wait for a new exercise and
// (on the screens that do it) NEW is chosen again.
void rangeButtonClicked(Screen* s, int k, int markerLeft, int markerTop, int rangeCount = 10, bool chooseNew = true);
// The heading every number screen shares: background, title ribbon, a picture
// either side of it and the tool bar strip (top and height vary a little).
std::vector<ArtItem> screenHeading(const char* title, int accent, const char* leftEmoji, const char* rightEmoji,
                                   int toolbarHeight = 840);

// A range button's look under its hot spot: a rounded card with its text,
// which keeps clear of the marker when the marker sits inside the button.
void addButtonArt(std::vector<ArtItem>& art, const ControlSpec& hotSpot, const char* text, int textPx = 15,
                  int textInset = 0, std::int64_t colour = kNone);

} // namespace sb::numbers
