/*
 * Drives the screens with synthetic mouse clicks to find what opens a print preview and to time
 * screens and first pages. The searches, findPrintActions and findMenuSheets, return records
 * naming a control; the open and time functions replay those records. Clicks are delivered
 * synchronously and events are pumped between steps, so handlers and repaints can catch up before
 * the next check. The steps share the frame's screens and the preview log, which is why screens
 * are unloaded and previews closed between them. A failed timing is -1, which figureOf drops.
 */
#include "probe/probe.h"

#include "platform/controlwidgets.h"
#include "platform/frame.h"
#include "platform/preview.h"
#include "shell/menus.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>

namespace sbprobe {

using sb::Ctl;
using sb::Ev;
using sb::Screen;

// Negative samples mark failed runs and are dropped; when none remain the figure goes back without
// ok being set. An even count takes the mean of the middle two: {4, -1, 10, 2, 6} becomes {2, 4,
// 6, 10}, median 5.
Figure figureOf(const QString& kind, const QString& name, std::vector<double> samples) {
    Figure f{kind, name};
    std::erase_if(samples, [](double v) { return v < 0; });
    if (samples.empty()) return f;
    std::sort(samples.begin(), samples.end());
    const std::size_t n = samples.size();
    f.median = n % 2 ? samples[n / 2] : (samples[n / 2 - 1] + samples[n / 2]) / 2;
    f.min = samples.front();
    f.max = samples.back();
    f.ok = true;
    return f;
}

QList<MenuItem> builtMenuItems() {
    QList<MenuItem> out;
    QSet<QString> seen;
    for (int level = 1; level <= sb::menuLevelCount(); ++level) {
        const sb::MenuLevel& m = sb::menuLevel(level);
        for (int k = 0; k < int(std::size(m.entries)); ++k) {
            const QString screen = QString::fromUtf8(m.entries[k].screen);
            // The key is lower-cased and the first place wins, so a screen repeated on a later
            // menu is left out.
            if (!sb::ScreenRegistry::has(screen) || seen.contains(screen.toLower())) continue;
            seen.insert(screen.toLower());
            out << MenuItem{level, k, QString::fromUtf8(m.menu), screen};
        }
    }
    return out;
}

void settle() {
    // processEvents alone can leave objects passed to deleteLater alive, so their deletion is
    // delivered explicitly first.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

namespace {

class PaintWatch : public QObject {
public:
    bool seen = false;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) seen = true;
        return false;
    }
};

bool reachable(const Ctl& c) {
    if (!c || !c.enabled()) return false;
    // isHidden reads the widget's own flag, so the parents are tested too: a control in a hidden
    // panel is out of reach. The Screen itself isn't tested.
    for (QWidget* w = c.widget(); w && !qobject_cast<Screen*>(w); w = w->parentWidget())
        if (w->isHidden() || !w->isEnabled()) return false;
    return true;
}

// The name of the control that holds w ("" when it stands on the screen itself).
QString containerOf(QWidget* w) {
    for (QWidget* p = w->parentWidget(); p && !qobject_cast<Screen*>(p); p = p->parentWidget())
        if (sb::ControlCore* c = sb::coreOf(p)) return c->name.toLower();
    return {};
}

// prepare also uses found as the list of earlier actions that may unlock a later one.
struct Probe {
    Screen* s;
    QList<PrintAction> openers; // hot spots that show the print panel
    QList<PrintAction> found;   // print actions, in table order
};

bool same(const PrintAction& a, const PrintAction& b) {
    return a.control.compare(b.control, Qt::CaseInsensitive) == 0 && a.index == b.index;
}

Ctl ctlOf(const Screen* s, const PrintAction& a) { return s->ctl(a.control, a.index); }

void closePreviews() {
    sb::closeAllPreviews();
    settle();
}

// Clicks the control; true when a new preview opened (its caption in `sheet`,
// shown to `seen` before it closes).
bool clickOpensPreview(Screen* s, const PrintAction& a, QString* sheet = nullptr,
                       const std::function<void(sb::PrintPreview&)>& seen = {}) {
    const QList<sb::PrintPreview*> before = sb::PreviewLog::openPreviews();
    if (!click(ctlOf(s, a))) return false;
    const QList<sb::PrintPreview*> after = sb::PreviewLog::openPreviews();
    // Counted right after the click, so a preview opened later from the event loop doesn't count.
    const bool opened = after.size() > before.size();
    if (opened && sheet) *sheet = after.last()->windowTitle();
    if (opened && seen) seen(*after.last());
    closePreviews();
    return opened;
}

void clickOpeners(Probe& p) {
    for (const PrintAction& o : p.openers)
        if (click(ctlOf(p.s, o))) settle();
}

// The My Problem step of the worked-solution screens: the child types a
// problem of her own and has it solved, which is what enables its print.
// The first digit group gets 8s and the others 2s (then the other way round).
void solveMyProblem(Screen* s, int attempt) {
    if (!s->hasHandler("imgproblem", Ev::Click) || !s->hasHandler("lblsolve", Ev::Click)) return;
    if (!click(s->ctl("imgproblem"))) return;
    static const QRegularExpression trailingDigits("\\d+$");
    QString firstGroup;
    for (const auto& w : s->allControls()) {
        sb::ControlCore* c = sb::coreOf(w.data());
        if (!c || c->kind != sb::Kind::TextBox || containerOf(w.data()) != "picproblem") continue;
        // Boxes are grouped by name without trailing digits: box1 and box2 both belong to box.
        const QString group = c->name.toLower().remove(trailingDigits);
        if (firstGroup.isEmpty()) firstGroup = group;
        const bool first = group == firstGroup;
        // On attempt 0 the first group gets 8 and the rest 2; on attempt 1 the test flips to 2 and
        // 8, for a screen that accepts just one order of sizes.
        Ctl(w.data()).setText((first == (attempt == 0)) ? "8" : "2");
    }
    click(s->ctl("lblsolve"));
    settle();
}

// Brings the action within reach: the print panel opened, and when that is
// not enough the actions before it done first (SOLUTION waits for an
// EXERCISE), then the screen's own solve step.
bool prepare(Probe& p, const PrintAction& a, bool deep = true) {
    auto ready = [&] { return reachable(ctlOf(p.s, a)); };
    if (ready()) return true;
    clickOpeners(p);
    // A shallow call ends here, so preparing a prior action doesn't recurse through its own
    // priors.
    if (ready() || !deep) return ready();
    for (const PrintAction& prior : p.found) {
        // During the search a isn't in found yet, so the actions found so far are tried; later the
        // loop stops at a's own place.
        if (same(prior, a)) break;
        if (prepare(p, prior, false)) clickOpensPreview(p.s, prior);
        clickOpeners(p);
        if (ready()) return true;
    }
    for (int attempt = 0; attempt < 2; ++attempt) {
        solveMyProblem(p.s, attempt);
        clickOpeners(p);
        if (ready()) return true;
    }
    return false;
}

// The print panel opens as a child opens it, with a print tool: a refresh
// tool draws new problems, and a SOLUTION after it would answer other ones.
bool isOpenerName(const QString& n) { return n == "lblprint"; }

bool isPrintName(const QString& n) {
    return n == "lblexercise" || n == "lblexam" || n == "lblsolution" || n == "lblprintsol";
}

Probe probeOf(Screen* s, const QList<PrintAction>& all) {
    Probe p{s, {}, {}};
    for (const auto& w : s->allControls()) {
        sb::ControlCore* c = sb::coreOf(w.data());
        // Hot spots listed in all as printing directly are left out, so that clickOpeners doesn't
        // set off their print.
        if (c && (c->glyph == sb::art::Glyph::Print || isOpenerName(c->name.toLower())) &&
            s->hasHandler(c->name, Ev::Click) && !std::any_of(all.begin(), all.end(), [&](const PrintAction& a) {
                return same(a, {c->name, c->index, {}});
            }))
            p.openers << PrintAction{c->name, c->index, {}};
    }
    p.found = all;
    return p;
}

} // namespace

// Sends press and release straight to the widget's centre, so a widget lying on top doesn't
// intercept them and the handlers have run on return. True means the click was delivered, not that
// it had an effect.
bool click(const Ctl& c) {
    if (!reachable(c)) return false;
    QPointer<QWidget> w = c.widget();
    const QPointF at(w->width() / 2.0, w->height() / 2.0);
    const QPointF global = w->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    // The press handler may have destroyed the widget, for instance by unloading its screen; that
    // still counts as a click.
    if (!w) return true;
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &release);
    return true;
}

// Pumps events until w gets a paint event, is destroyed or the time runs out. Paints from before
// the call don't count, so start waiting before the one you need.
bool waitPainted(QWidget* w, int timeoutMs) {
    QPointer<QWidget> guard(w);
    PaintWatch watch;
    w->installEventFilter(&watch);
    QElapsedTimer t;
    t.start();
    while (!watch.seen && guard && t.elapsed() < timeoutMs) QCoreApplication::processEvents();
    if (guard) w->removeEventFilter(&watch);
    return watch.seen;
}

// Returns the milliseconds from the tile click to a paint of the opened screen, or -1 when a step
// fails; opened is written on success alone. Other screens are unloaded and events settled before
// the clock starts.
double openFromMenu(const MenuItem& item, Screen** opened) {
    sb::FrameWindow& f = sb::frame();
    Screen* menu = f.find(item.menu);
    // The menu shows again before the next click; it may paint while the
    // screens above it go, so it is watched from before.
    PaintWatch menuPainted;
    if (menu) menu->installEventFilter(&menuPainted);
    bool uncovered = false;
    for (Screen* s : f.screens())
        if (s != menu) {
            s->unload();
            uncovered = true;
        }
    settle();
    if (menu) menu->removeEventFilter(&menuPainted);
    if (!menu) {
        menu = f.showScreen(item.menu);
        if (!menu || !waitPainted(menu)) return -1;
    } else if (uncovered && !menuPainted.seen) {
        // The result is ignored: the menu may have nothing left to repaint, and the wait then
        // costs about half a second.
        waitPainted(menu, 500);
    }
    settle();
    const Ctl tile = menu->ctl("lbl", item.entry);
    QElapsedTimer t;
    t.start();
    if (!click(tile)) return -1;
    Screen* s = f.topScreen();
    if (!s || s == menu || !waitPainted(s)) return -1;
    const double ms = t.nsecsElapsed() / 1e6;
    if (opened) *opened = s;
    return ms;
}

// Works in two passes. The openers are clicked first, and those that open a preview are recorded
// as actions; then clickable controls in the print panel or with a print name are prepared and
// clicked in screen order.
QList<PrintAction> findPrintActions(Screen* s, const SeenPrint& seen) {
    QList<PrintAction> all;
    Probe p = probeOf(s, all);
    auto look = [&](PrintAction& a) {
        return clickOpensPreview(s, a, &a.sheet, [&](sb::PrintPreview& preview) {
            if (!seen) return;
            a.sheet = preview.windowTitle();
            seen(a, preview);
        });
    };
    // A print hot spot may print at once instead of showing a panel.
    for (const PrintAction& o : QList<PrintAction>(p.openers)) {
        PrintAction a = o;
        if (look(a)) all << a;
    }
    QList<PrintAction> candidates;
    for (const auto& w : s->allControls()) {
        sb::ControlCore* c = sb::coreOf(w.data());
        if (!c || !s->hasHandler(c->name, Ev::Click)) continue;
        if (c->kind != sb::Kind::Label && c->kind != sb::Kind::Image && c->kind != sb::Kind::PictureBox &&
            c->kind != sb::Kind::Button)
            continue;
        const PrintAction a{c->name, c->index, {}};
        if (std::any_of(p.openers.begin(), p.openers.end(), [&](const PrintAction& o) { return same(o, a); }))
            continue;
        if (containerOf(w.data()) == "picpoption" || isPrintName(c->name.toLower())) candidates << a;
    }
    // Rebuilt now that all holds the directly printing hot spots: they move from openers to found,
    // so opening the panel doesn't print.
    p = probeOf(s, all);
    for (PrintAction a : candidates) {
        if (!prepare(p, a)) continue;
        if (look(a)) {
            all << a;
            // Lets later candidates use this action as a prior step, as a SOLUTION needs its
            // EXERCISE.
            p.found = all;
        }
    }
    // The panel is left as a child would find it on the next visit.
    for (const auto& w : s->allControls())
        if (sb::ControlCore* c = sb::coreOf(w.data()); c && c->name.compare("picpoption", Qt::CaseInsensitive) == 0)
            Ctl(w.data()).setVisible(false);
    settle();
    return all;
}

namespace {

// The menu of `level` alone on the frame, painted.
Screen* showMenuAlone(int level) {
    sb::FrameWindow& f = sb::frame();
    // Callers compare preview counts around a click; this makes them start from none.
    closePreviews();
    const QString name = sb::menuScreenName(level);
    Screen* menu = f.find(name);
    for (Screen* s : f.screens())
        if (s != menu) s->unload();
    settle();
    if (!menu) {
        menu = f.showScreen(name);
        if (!menu || !waitPainted(menu)) return nullptr;
    }
    settle();
    return menu;
}

// Milliseconds from the click to the first page of the preview it opened.
double clickToFirstPage(const Ctl& c) {
    const int before = int(sb::PreviewLog::openPreviews().size());
    QElapsedTimer t;
    t.start();
    if (!click(c)) return -1;
    const QList<sb::PrintPreview*> open = sb::PreviewLog::openPreviews();
    double ms = -1;
    if (open.size() > before) {
        QPointer<sb::PrintPreview> preview = open.last();
        // The page may have been painted while the click was being handled, before the signal was
        // connected, so the state is asked first.
        bool painted = preview->firstPageShown();
        if (painted) ms = t.nsecsElapsed() / 1e6;
        const auto conn = QObject::connect(preview, &sb::PrintPreview::firstPagePainted, [&] {
            ms = t.nsecsElapsed() / 1e6;
            painted = true;
        });
        while (!painted && preview && t.elapsed() < 5000) QCoreApplication::processEvents();
        // The lambda writes to locals of this call, so the connection must not outlive it.
        QObject::disconnect(conn);
    }
    closePreviews();
    return ms;
}

// The controls with a click handler that the child can reach now, by name.
QSet<QString> reachableClickables(Screen* s) {
    QSet<QString> out;
    for (const auto& w : s->allControls()) {
        sb::ControlCore* c = sb::coreOf(w.data());
        // A control with an index is written as name(index), such as lbl(3), which ctlByKey takes
        // apart again; a negative index gives the plain name.
        if (c && w->isVisibleTo(s) && s->hasHandler(c->name, Ev::Click) && reachable(Ctl(w.data())))
            out << (c->index >= 0 ? QString("%1(%2)").arg(c->name).arg(c->index) : c->name);
    }
    return out;
}

Ctl ctlByKey(Screen* s, const QString& key) {
    static const QRegularExpression indexed("^(.*)\\((\\d+)\\)$");
    const auto m = indexed.match(key);
    return m.hasMatch() ? s->ctl(m.captured(1), m.captured(2).toInt()) : s->ctl(key);
}

} // namespace

// Looks at entries that lead to no registered screen. Such an entry may open a preview itself,
// recorded with an empty control, or reveal controls on the menu. Those are found by comparing
// what is reachable before and after the click, then tried one at a time.
QList<MenuSheet> findMenuSheets(const SeenMenuSheet& seen) {
    QList<MenuSheet> out;
    for (int level = 1; level <= sb::menuLevelCount(); ++level) {
        const sb::MenuLevel& m = sb::menuLevel(level);
        if (!sb::ScreenRegistry::has(QString::fromUtf8(m.menu))) continue;
        for (int k = 0; k < int(std::size(m.entries)); ++k) {
            if (sb::ScreenRegistry::has(QString::fromUtf8(m.entries[k].screen))) continue; // a screen: timed as one
            Screen* menu = showMenuAlone(level);
            if (!menu) break;
            const QSet<QString> before = reachableClickables(menu);
            const QList<sb::PrintPreview*> open = sb::PreviewLog::openPreviews();
            if (!click(menu->ctl("lbl", k))) continue;
            settle();
            if (sb::PreviewLog::openPreviews().size() > open.size()) {
                sb::PrintPreview* preview = sb::PreviewLog::openPreviews().last();
                out << MenuSheet{level, QString::fromUtf8(m.menu), k, {}, preview->windowTitle()};
                if (seen) seen(out.last(), *preview);
                closePreviews();
                continue;
            }
            if (sb::frame().topScreen() != menu) continue; // it went somewhere else
            QStringList shown = QStringList(reachableClickables(menu).subtract(before).values());
            // QSet has no fixed order; sorting keeps the results in a repeatable one.
            shown.sort();
            for (const QString& control : shown) {
                // The previous control's click may have changed the menu, so the entry is clicked
                // again for the next one.
                menu = showMenuAlone(level);
                if (!menu || !click(menu->ctl("lbl", k))) break;
                settle();
                const QList<sb::PrintPreview*> prior = sb::PreviewLog::openPreviews();
                if (click(ctlByKey(menu, control)) && sb::PreviewLog::openPreviews().size() > prior.size()) {
                    sb::PrintPreview* preview = sb::PreviewLog::openPreviews().last();
                    out << MenuSheet{level, QString::fromUtf8(m.menu), k, control, preview->windowTitle()};
                    if (seen) seen(out.last(), *preview);
                }
                closePreviews();
            }
        }
    }
    return out;
}

namespace {

// Clicks c; the preview it opened (left open), or nullptr.
sb::PrintPreview* clickForPreview(const Ctl& c) {
    const int before = int(sb::PreviewLog::openPreviews().size());
    if (!click(c)) return nullptr;
    // Settling before the count lets a preview opened through a posted event be found too, which
    // clickToFirstPage doesn't do. Closing it is left to the caller.
    settle();
    const QList<sb::PrintPreview*> open = sb::PreviewLog::openPreviews();
    return open.size() > before ? open.last() : nullptr;
}

} // namespace

// Replays the clicks findMenuSheets recorded. showMenuAlone first closes open previews, including
// one returned by an earlier call.
sb::PrintPreview* openMenuSheet(const MenuSheet& m) {
    Screen* menu = showMenuAlone(m.level);
    if (!menu) return nullptr;
    const Ctl entry = menu->ctl("lbl", m.entry);
    if (m.control.isEmpty()) return clickForPreview(entry);
    if (!click(entry)) return nullptr;
    settle();
    return clickForPreview(ctlByKey(menu, m.control));
}

// Keep all in the order findPrintActions gave: prepare may carry out the entries before a to bring
// it within reach.
sb::PrintPreview* openPrint(Screen* s, const QList<PrintAction>& all, const PrintAction& a) {
    Probe p = probeOf(s, all);
    if (!prepare(p, a)) return nullptr;
    settle();
    return clickForPreview(ctlOf(s, a));
}

// When a control is recorded, the entry click that reveals it comes before the clock starts, so
// the printing click alone is timed.
double timeMenuSheet(const MenuSheet& m) {
    Screen* menu = showMenuAlone(m.level);
    if (!menu) return -1;
    const Ctl entry = menu->ctl("lbl", m.entry);
    if (m.control.isEmpty()) return clickToFirstPage(entry);
    if (!click(entry)) return -1;
    settle();
    return clickToFirstPage(ctlByKey(menu, m.control));
}

// Preparing may open and close other previews; settling afterwards keeps that work out of the
// measured time.
double timePrint(Screen* s, const QList<PrintAction>& all, const PrintAction& a) {
    Probe p = probeOf(s, all);
    if (!prepare(p, a)) return -1;
    settle();
    return clickToFirstPage(ctlOf(s, a));
}

} // namespace sbprobe
