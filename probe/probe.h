#pragma once
// The walk a child takes through the program, inside one process: opens
// facility screens the way the menu does, finds their print actions and the
// sheets the menus print, and times what a child waits for. The benchmark
// times the walk; the tests read the screens and sheets it reaches.
#include "platform/control.h"
#include "platform/screen.h"

#include <QList>
#include <QString>
#include <functional>
#include <vector>

namespace sb {
class PrintPreview;
}

namespace sbprobe {

// A figure of several runs, in milliseconds.
struct Figure {
    QString kind; // screen, screen_first, sheet, startup, shuffle, media
    QString name;
    double median = 0, min = 0, max = 0;
    bool ok = false; // false when no run could be measured
};
Figure figureOf(const QString& kind, const QString& name, std::vector<double> samples);

// A facility screen the menus reach: the menu screen and its entry.
struct MenuItem {
    int level = 0;
    int entry = 0;
    QString menu;   // facilityform, facilityl2form, ...
    QString screen; // the entry's screen
};
// Every entry of the menu tables whose screen is built, level by level.
QList<MenuItem> builtMenuItems();

// Shows the menu of `item`, lets it paint and clicks its entry; returns the
// milliseconds from the click to the facility screen's first painted frame,
// or a negative number when the screen did not appear. The screen stays open.
double openFromMenu(const MenuItem& item, sb::Screen** opened = nullptr);

// A print action of a screen: the control clicked and what it printed.
struct PrintAction {
    QString control;
    int index = -1;
    QString sheet; // the caption of the preview it opened
};
// Finds every control of the open screen whose click opens a print preview
// (the print hot spots, everything in the print panel, the
// worked-solution print), preparing each the way a child would. `seen`, when
// given, looks at each action's preview before it closes.
using SeenPrint = std::function<void(const PrintAction&, sb::PrintPreview&)>;
QList<PrintAction> findPrintActions(sb::Screen* s, const SeenPrint& seen = {});
// Milliseconds from the click of `a` to its preview's first page painted;
// negative when no preview opened. Every preview is closed afterwards.
double timePrint(sb::Screen* s, const QList<PrintAction>& all, const PrintAction& a);
// Prepares `a` like timePrint and clicks it; returns the preview it opened,
// left open, or nullptr.
sb::PrintPreview* openPrint(sb::Screen* s, const QList<PrintAction>& all, const PrintAction& a);

// A sheet that prints from a menu itself: a click on an entry that opens no
// screen, then (when the entry shows a panel) a click on one of its buttons.
struct MenuSheet {
    int level = 0;
    QString menu;
    int entry = 0;
    QString control; // "" when the entry prints at once
    QString sheet;   // the caption of the preview it opened
};
// Every such sheet of every menu table; `seen` as for findPrintActions.
using SeenMenuSheet = std::function<void(const MenuSheet&, sb::PrintPreview&)>;
QList<MenuSheet> findMenuSheets(const SeenMenuSheet& seen = {});
// Milliseconds from the last click to the preview's first page painted;
// negative when no preview opened. Every preview is closed afterwards.
double timeMenuSheet(const MenuSheet& m);
// Clicks the way to `m` on its menu, shown alone; returns the preview it
// opened, left open, or nullptr.
sb::PrintPreview* openMenuSheet(const MenuSheet& m);

// Lets queued events run until `w` has been painted (or `timeoutMs` passed);
// true when it was.
bool waitPainted(QWidget* w, int timeoutMs = 5000);
// Lets queued events and deferred deletes run.
void settle();
// A left click in the middle of the control, through the route a real click takes.
bool click(const sb::Ctl& c);

} // namespace sbprobe
