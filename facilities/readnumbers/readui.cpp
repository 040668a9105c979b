/*
 * Supplies the controls, handlers and sheet display that the reading screens share. The rows go
 * into the screen's control list first, because the handlers look up Timer3 and the print panel by
 * name when an event comes. The handlers keep the bare screen pointer, so the screen has to
 * outlive them.
 */
#include "facilities/readnumbers/readui.h"

#include "facilities/numbers/numbersui.h"
#include "platform/cues.h"
#include "shell/screenservices.h"
#include "shell/speechvoice.h"

namespace sb::readnumbers {

void addReadingRows(std::vector<ControlSpec>& rows, const char* exerciseName) {
    rows.push_back({.kind = Kind::Timer, .name = "Timer3", .enabled = false, .interval = 25});
    rows.push_back({.kind = Kind::ListView, .name = "ListView1", .visible = false});
    rows.insert(rows.end(), {kHelpButton, kMinimizeButton, kCloseButton});
    numbers::addPrintPanel(rows, 6120, 4080, exerciseName);
}

void attachReadingHandlers(Screen* s) {
    s->onClick("lblsound", [s] {
        PlayCue("\\wave\\fac3s1.wav");
        s->ctl("Timer3").setEnabled(true);
    });
    s->on("Timer3", Ev::Timer, [s](EvArgs&) {
        // Off before speaking: timers keep running while the text is spoken.
        s->ctl("Timer3").setEnabled(false);
        // The caption is read at the tick, not at the click, so the text shown at that moment is
        // spoken.
        speakvoice(s->ctl("lresult").caption(), -4);
    });
    s->onClick("lblprint", [s] { numbers::openPrintPanel(s); });
    s->onClick("lclose", [s] {
        PlayCue("\\wave\\print.wav");
        s->ctl("picpoption").setVisible(false);
    });
}

void showSheet(Screen* s, Report r) {
    r.refresh();
    r.show();
    s->ctl("picpoption").setVisible(false);
}

} // namespace sb::readnumbers
