#pragma once
// What the two reading screens share: the speaking tick behind the sound
// button, the hidden kept sheet, the print panel and how a sheet is shown.
#include "platform/control.h"
#include "platform/report.h"
#include "platform/screen.h"

#include <vector>

namespace sb::readnumbers {

// Timer3 (25 ms, off), ListView1 (hidden), the frame buttons and the print
// panel with its EXERCISE button under that name.
void addReadingRows(std::vector<ControlSpec>& rows, const char* exerciseName);
// lblsound: "\wave\fac3s1.wav" and Timer3 on; its first tick speaks the text
// of lresult once through the shared voice at rate -4. lclose:
// "\wave\print.wav" and the panel hides.
void attachReadingHandlers(Screen* s);
// The sheet in its preview; the print panel hides.
void showSheet(Screen* s, Report r);

} // namespace sb::readnumbers
