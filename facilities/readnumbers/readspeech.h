#pragma once
// The speaking tick of the reading screens: the sound button starts Timer3,
// whose first tick reads the text of lresult aloud.
#include "platform/control.h"
#include "platform/screen.h"

namespace sb::readnumbers {

// Timer3 (25 ms, off).
inline constexpr ControlSpec kSpeakingTick{.kind = Kind::Timer, .name = "Timer3", .enabled = false, .interval = 25};

// lblsound: "\wave\fac3s1.wav" and Timer3 on; its first tick speaks the text
// of lresult once through the shared voice at rate -4.
void attachSpeaking(Screen* s);

} // namespace sb::readnumbers
