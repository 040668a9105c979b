/*
 * Drives the print panel of a screen through its named controls, which hold all of the panel's
 * state. After a reset SAME and SOLUTION are disabled, and printing an exercise enables them, as
 * both refer to a sheet already made.
 */
#include "shell/printpanel.h"

#include "platform/cues.h"

namespace sb {

void resetPrintPanel(Screen* s) {
    s->ctl("picpoption").setVisible(false);
    s->ctl("optsame").setEnabled(false);
    // NEW is selected along with disabling SAME, so the first print draws a fresh sheet.
    s->ctl("optnew").setValue(1);
    s->ctl("lblsolution").setEnabled(false);
}

void openPrintPanel(Screen* s, int heightTwips) {
    PlayCue("\\wave\\print.wav");
    Ctl panel = s->ctl("picpoption");
    panel.setHeight(heightTwips);
    panel.setVisible(true);
    panel.bringToFront();
}

void attachPrintPanelClose(Screen* s) {
    s->onClick("lclose", [s] {
        PlayCue("\\Pickup_Coin.wav");
        s->ctl("picpoption").setVisible(false);
    });
}

void attachPrintPanel(Screen* s, std::function<void()> exercise, std::function<void()> solution) {
    attachPrintPanelClose(s);
    s->onClick("lblexercise", std::move(exercise));
    s->onClick("lblsolution", std::move(solution));
}

void printPanelExercise(Screen* s, const std::function<Report(bool)>& makeSheet) {
    PlayCue("\\wave\\print.wav");
    // The choice is read once and passed to makeSheet, which draws new numbers when it is true and
    // otherwise repeats the kept ones.
    const bool drawNew = newChosen(s);
    if (drawNew) s->ctl("optsame").setEnabled(true);
    Report r = makeSheet(drawNew);
    r.refresh();
    r.show();
    s->ctl("picpoption").setVisible(false);
    s->ctl("lblsolution").setEnabled(true);
}

void printPanelSolution(Screen* s, const std::function<Report()>& makeSheet) {
    PlayCue("\\wave\\print.wav");
    Report r = makeSheet();
    r.refresh();
    r.show();
    s->ctl("picpoption").setVisible(false);
}

} // namespace sb
