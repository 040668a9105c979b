#include "facilities/readnumbers/readspeech.h"

#include "platform/cues.h"
#include "shell/facility.h"
#include "shell/speechvoice.h"

namespace sb::readnumbers {

void attachSpeaking(Screen* s) {
    s->onClick("lblsound", [s] {
        PlayCue(facility::kKeyCue);
        s->ctl("Timer3").setEnabled(true);
    });
    s->on("Timer3", Ev::Timer, [s](EvArgs&) {
        // Off before speaking: timers keep running while the text is spoken.
        s->ctl("Timer3").setEnabled(false);
        speakvoice(s->ctl("lresult").caption(), -4);
    });
}

} // namespace sb::readnumbers
