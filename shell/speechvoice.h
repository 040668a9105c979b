#pragma once
// The shared speech voice of the number and word screens (module state
// speechvoice): made anew by the screens that create it when they load, used
// by every screen that speaks numbers and words.
#include <QString>

namespace sb {

// Puts a new voice in place of the one held; a voice that cannot be made
// leaves the one held (or none).
void newspeechvoice();

// Speaks text at rate (-10 slowest .. 10 fastest) through the shared voice
// and returns when it has been spoken. Without a voice one is made first;
// without speech or sound nothing is heard and the screen goes on.
void speakvoice(const QString& text, int rate);

} // namespace sb
