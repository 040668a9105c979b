#pragma once
// What the number screens share on screen: the range flags, the print panel
// with NEW, SAME, EXERCISE and SOLUTION, and the look of their range buttons.
#include "platform/control.h"
#include "platform/screen.h"

#include <QString>
#include <vector>

namespace sb::numbers {

// The chosen range: the first of the level flags 1..count that is set (1 when none is).
int chosenRange(int count = 10);
// optval over the first `count` level flags, then the flag of range k.
void chooseRange(int k, int count = 10);

// The print panel picpoption (hidden) with optnew, optsame, lblexercise,
// lblsolution and lclose, at its usual place.
void addPrintPanel(std::vector<ControlSpec>& rows, int left = 6120, int top = 4080);
// Hidden, SAME and SOLUTION disabled, NEW chosen: as after a load or a range change.
void resetPrintPanel(Screen* s);
// "\wave\print.wav", 2430 high, shown.
void openPrintPanel(Screen* s);
// lclose: "\Pickup_Coin.wav" and hide the panel.
void attachPrintPanelClose(Screen* s);
inline bool newChosen(Screen* s) { return s->ctl("optnew").value() != 0; }

// A range button's look under its hot spot: a rounded card with its text,
// which keeps clear of the marker when the marker sits inside the button.
void addButtonArt(std::vector<ArtItem>& art, const ControlSpec& hotSpot, const char* text, int textPx = 15,
                  int textInset = 0, std::int64_t colour = kNone);

} // namespace sb::numbers
