#include "shell/speechvoice.h"

#include "platform/speech.h"
#include "shell/modulestate.h"

namespace sb {

void newspeechvoice() { M().speechvoice = std::make_shared<Voice>(); }

void speakvoice(const QString& text, int rate) {
    if (!M().speechvoice) newspeechvoice();
    // Held here too: the voice stays alive while this text is spoken.
    const std::shared_ptr<Voice> voice = M().speechvoice;
    if (!voice) return;
    // The status reports the failure of the speak before this one. Reading it
    // uses that report up, but this speak is tried all the same: one failed
    // speak must not silence the next one, nor every one after it.
    voice->Status();
    voice->setRate(rate);
    voice->Speak(text, Voice::Sync);
}

} // namespace sb
