#pragma once
// Drives screens the way a child does: clicks, keys and pointer moves on
// named controls, timers advanced by hand, screenshots for looking at.
#include "platform/control.h"
#include "platform/screen.h"

#include <QString>
#include <gtest/gtest.h>

namespace sb {
class PrintPreview;
}

namespace sbt {

// Every screen test starts with a fresh frame, fresh shared module state,
// empty cue and preview logs and a program end that only records itself;
// it ends with every preview closed.
class ScreenTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    bool programEnded = false;
};

// Lets a test ask for names a screen lacks, on purpose, while it lives.
class NameCheckOff {
public:
    NameCheckOff() : was_(sb::NameCheck::on()) { sb::NameCheck::setOn(false); }
    ~NameCheckOff() { sb::NameCheck::setOn(was_); }
    NameCheckOff(const NameCheckOff&) = delete;
    NameCheckOff& operator=(const NameCheckOff&) = delete;

private:
    bool was_;
};

// Collects what the name check reports while it lives ("screen.call(name)")
// in place of failing the test.
class CaughtNames {
public:
    CaughtNames()
        : before_(sb::NameCheck::setReporter([this](const QString& where, const QString& call, const QString& name) {
              reports << QString("%1.%2(%3)").arg(where, call, name);
          })) {}
    ~CaughtNames() { sb::NameCheck::setReporter(before_); }
    CaughtNames(const CaughtNames&) = delete;
    CaughtNames& operator=(const CaughtNames&) = delete;
    QStringList reports;

private:
    sb::NameCheck::Reporter before_;
};

// Opens a screen by name in the frame (its load runs).
sb::Screen* open(const QString& name);

// True when the control and all its containers are shown and it is enabled.
bool reachable(const sb::Ctl& c);
// A real mouse click in the middle of the control; returns false (and does
// nothing) when the control cannot be clicked (hidden, disabled, missing).
bool click(const sb::Ctl& c);
// A real fast double click: the second press arrives as a double-click event.
void doubleClick(const sb::Ctl& c);
// A real click on row row1 (1-based) of a report-view list, scrolled into view.
bool clickRow(const sb::Ctl& list, int row1);
// Presses and releases the mouse at (x, y) twips within the control.
void press(const sb::Ctl& c, int xTwips = -1, int yTwips = -1);
// Types text into the control, key by key (key handlers run for each).
void type(const sb::Ctl& c, const QString& text);
void key(const sb::Ctl& c, Qt::Key k);
// Replaces what a box holds as a child does: the focus, End, Backspace until
// it is empty (or until a key takes nothing away, as in a box that puts its
// 0 back), then the text typed key by key.
void retype(const sb::Ctl& box, const QString& text);
// Puts text into a box the ways a child can without typing it: the paste
// key, the right-click menu's Paste, dropping it on the box, the middle button.
enum class Paste { ShiftInsert, ContextMenu, Drop, MiddleButton };
void paste(const sb::Ctl& box, const QString& text, Paste how);
// Key pressed while the screen itself has the focus (or its key preview).
void screenKey(sb::Screen* s, Qt::Key k);
// The pointer moves over the control / over the screen's background.
void hover(const sb::Ctl& c);
void hoverBackground(sb::Screen* s, int xTwips, int yTwips);
// Runs a timer's handler n times, as if n ticks had passed.
void tick(const sb::Ctl& timer, int n = 1);
// Drags source onto target and drops it (in the middle of target).
void drag(const sb::Ctl& source, const sb::Ctl& target);
// Lets queued events (deferred deletes, timers at 0) run.
void settle();
// True when a one-line caption, in the control's own font and size, fits its
// width with room to spare (pixels at each side), so it is drawn unshrunk.
bool captionFits(const sb::Ctl& c, int spare = 0);
// Saves a picture of a screen or any widget, for looking at the work.
bool screenshot(QWidget* w, const QString& path);
// A one-page sheet ("47" under an ADDITION EXERCISE header) in a preview of its own.
sb::PrintPreview* openOnePageSheet();

} // namespace sbt

namespace sbt {

// Picks an entry of a drop-down list through its real pop-up, as a child
// does: by mouse (a click on the list, or on its arrow when it also takes
// typing, opens the pop-up and a click on the entry takes it) or by keys
// (the focus comes as by Tab, F4 opens the pop-up, Down and Up move to the
// entry and Enter takes it). False when the list cannot be reached, its
// pop-up does not open or holds no such entry.
enum class Pick { ByMouse, ByKeys };
bool pickFromList(const sb::Ctl& list, const QString& entry, Pick how);

} // namespace sbt
