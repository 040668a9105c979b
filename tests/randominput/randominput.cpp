// Random clicks and keys on every screen of every menu, in a real X server.
//
// A child that clicks anywhere, presses any key and pastes whatever the
// clipboard holds must never end the program. This driver opens each screen
// the way the menus open it and sends it a few hundred random clicks on its
// controls (left, right, middle, double, drags), random keys (Tab, Enter,
// Escape, letters, digits, Ctrl+V, Shift+Insert...), pastes with an empty
// clipboard and with text on it, and timer ticks. The draws are seeded, so a
// run repeats.
//
// Run under an X server (xvfb-run -a). Without --screens the driver is the
// parent: it runs the screens in batches, each batch a child process of its
// own, so a crash, a hang or a sanitizer report shows as a failed batch (with
// the last actions before it) and the other batches still run. The parent owns the clipboard
// with text for every other batch, as another program would.
//
//   sbrandominput [--seed N[,N...]] [--shard K/M] [--actions A] [--batch B]
//   sbrandominput --screens a,b,c [--seed N[,N...]] [--actions A]   (one batch, in this process)
// With several seeds every batch runs once with each.
//   sbrandominput --list
#include "platform/frame.h"
#include "platform/preview.h"
#include "platform/programfolder.h"
#include "platform/random.h"
#include "platform/screen.h"
#include "shell/helptexts.h"
#include "shell/menus.h"
#include "shell/screenservices.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDrag>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <random>

using namespace sb;

namespace {

// ------------------------------------------------------------------ screens

// A screen and the way a child reaches it: entry `entry` of the menu of
// `level`, or opened by itself (the menus, the welcome and help screens).
struct Target {
    QString name;
    int level = 0;
    int entry = -1;
};

QList<Target> allTargets() {
    QList<Target> out;
    QSet<QString> seen;
    auto add = [&](const QString& name, int level, int entry) {
        const QString key = name.toLower();
        if (name.isEmpty() || seen.contains(key) || !ScreenRegistry::has(name)) return;
        seen.insert(key);
        out.push_back({key, level, entry});
    };
    for (int level = 1; level <= menuLevelCount(); ++level) {
        const MenuLevel& m = menuLevel(level);
        add(QString::fromUtf8(m.menu), level, -1);
        for (int k = 0; k < 12; ++k)
            if (m.entries[k].screen) add(QString::fromUtf8(m.entries[k].screen), level, k);
    }
    // Whatever no menu leads to (the welcome screen, help) is opened by itself.
    QStringList rest = ScreenRegistry::names();
    rest.sort();
    for (const QString& n : rest) add(n, 0, -1);
    return out;
}

// ------------------------------------------------------------------ the child

const QStringList kClipTexts = {
    "12",           "3.75",         "cat",
    " the cat sat on the mat ",     "line one\nline two\n",
    "-5",           "1/2",          "\xC3\xA9t\xC3\xA9 \xE2\x98\xBA \xF0\x9D\x84\x9E",
    "99999999999999999999",         "    ",
    "a very long line of text pasted by a child who held the keys down for a while",
};

struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers mods;
};
const Key kKeys[] = {
    {Qt::Key_0, {}},        {Qt::Key_1, {}},           {Qt::Key_2, {}},        {Qt::Key_5, {}},
    {Qt::Key_7, {}},        {Qt::Key_9, {}},           {Qt::Key_A, {}},        {Qt::Key_E, {}},
    {Qt::Key_P, {}},        {Qt::Key_T, Qt::ShiftModifier}, {Qt::Key_Z, {}},   {Qt::Key_Space, {}},
    {Qt::Key_Period, {}},   {Qt::Key_Minus, {}},       {Qt::Key_Comma, {}},    {Qt::Key_Slash, {}},
    {Qt::Key_Backspace, {}}, {Qt::Key_Delete, {}},     {Qt::Key_Return, {}},   {Qt::Key_Enter, {}},
    {Qt::Key_Tab, {}},      {Qt::Key_Backtab, Qt::ShiftModifier}, {Qt::Key_Escape, {}}, {Qt::Key_Left, {}},
    {Qt::Key_Right, {}},    {Qt::Key_Up, {}},          {Qt::Key_Down, {}},     {Qt::Key_Home, {}},
    {Qt::Key_End, {}},      {Qt::Key_PageUp, {}},      {Qt::Key_PageDown, {}}, {Qt::Key_F1, {}},
    {Qt::Key_F4, {}},       {Qt::Key_Down, Qt::AltModifier}, {Qt::Key_V, Qt::ControlModifier},
    {Qt::Key_Insert, Qt::ShiftModifier}, {Qt::Key_C, Qt::ControlModifier}, {Qt::Key_X, Qt::ControlModifier},
    {Qt::Key_Z, Qt::ControlModifier}, {Qt::Key_A, Qt::ControlModifier},
};

class Child {
public:
    Child(quint64 seed, int actions) : seed_(seed), actions_(actions) {}

    void run(const QList<Target>& targets) {
        // A menu that runs its own loop (a scroll bar's) waits for the child's
        // choice: it is made from here, once the menu is up.
        QTimer nested;
        QObject::connect(&nested, &QTimer::timeout, [this] { answerNestedMenu(); });
        nested.start(50);
        Screen::setTimersByHand(true); // ticks come as draws, so a run repeats
        FrameWindow::setEndHook([] {}); // the close buttons of the menus would end the run
        FrameWindow& f = frame();
        f.placeFixed(250, 125, 14880, 11000);
        f.show();
        f.activateWindow();
        (void)QTest::qWaitForWindowExposed(&f);
        for (const Target& t : targets) runScreen(t);
        say("done");
    }

private:
    void say(const QString& line) {
        std::fprintf(stdout, "%s\n", qPrintable(line));
        std::fflush(stdout);
    }
    int draw(int n) { return n <= 1 ? 0 : int(std::uniform_int_distribution<int>(0, n - 1)(rng_)); }
    bool chance(int percent) { return draw(100) < percent; }

    static void settle() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

    // Back to an empty frame: no preview, no screen.
    void clearFrame() {
        if (QWidget* p = QApplication::activePopupWidget()) p->close();
        closeAllPreviews();
        QList<Screen*> all = frame().screens();
        for (auto it = all.rbegin(); it != all.rend(); ++it) (*it)->unload();
        settle();
    }

    Screen* open(const Target& t) {
        clearFrame();
        if (t.entry >= 0) {
            // Through the menu, as the child opens it: a click on its entry.
            Screen* menu = frame().showScreen(menuLevel(t.level).menu);
            settle();
            if (menu) clickIn(menu->ctl("lbl", t.entry).widget(), Qt::LeftButton);
            Screen* top = frame().topScreen();
            if (top && top->screenName().compare(t.name, Qt::CaseInsensitive) == 0) return top;
            say("  (the menu entry did not open it; opened by itself)");
        }
        if (t.name == "helpform" && !helpTable().isEmpty()) {
            ShowFacilityHelp(helpTable().first().title);
            settle();
            return frame().find("helpform");
        }
        Screen* s = frame().showScreen(t.name);
        settle();
        return s;
    }

    void runScreen(const Target& t) {
        const quint64 own = seed_ ^ qHash(t.name);
        rng_.seed(own);
        Random::seed(own);
        say(QString("screen %1 (seed %2)").arg(t.name).arg(seed_));
        QPointer<Screen> target = open(t);
        if (!target) {
            say("  could not be opened");
            return;
        }
        int awayFor = 0;
        for (int i = 0; i < actions_; ++i) {
            if (!target || target->isUnloaded()) {
                say(QString("  %1 reopen").arg(i));
                target = open(t);
                if (!target) return;
            }
            Screen* top = frame().topScreen();
            // A screen over it (help, a screen it opened) is closed in time, as a child would.
            awayFor = top == target ? 0 : awayFor + 1;
            if (top && top != target && awayFor > 25) {
                say(QString("  %1 close %2").arg(i).arg(top->screenName()));
                if (QWidget* p = QApplication::activePopupWidget()) p->close();
                top->unload();
                settle();
                continue;
            }
            if (top) act(i, top);
            afterAction();
        }
        clearFrame();
    }

    // What a child leaves behind between two actions: previews are closed
    // again, a minimised frame is brought back, the frame is active.
    void afterAction() {
        settle();
        if (!PreviewLog::openPreviews().isEmpty()) {
            closeAllPreviews();
            settle();
        }
        FrameWindow& f = frame();
        if (f.windowState() & Qt::WindowMinimized) f.setWindowState(Qt::WindowNoState);
        if (!QApplication::activePopupWidget() && !f.isActiveWindow()) f.activateWindow();
        settle();
    }

    // The controls a child can reach on the top screen: shown, enabled, with
    // some part inside the frame.
    QList<QWidget*> reachable(Screen* s, bool textOnly = false) {
        QList<QWidget*> out;
        for (const auto& p : s->allControls()) {
            QWidget* w = p.data();
            if (!w || !w->isVisible() || !w->isEnabled() || visibleRect(w).isEmpty()) continue;
            if (textOnly && !qobject_cast<QLineEdit*>(w) && !qobject_cast<QPlainTextEdit*>(w) &&
                !qobject_cast<QComboBox*>(w))
                continue;
            out << w;
        }
        return out;
    }
    static QRect visibleRect(QWidget* w) {
        const QRect own(w->mapToGlobal(QPoint(0, 0)), w->size());
        QWidget* win = w->window();
        return own & QRect(win->mapToGlobal(QPoint(0, 0)), win->size());
    }
    QPoint pointIn(QWidget* w) {
        const QRect r = visibleRect(w);
        return QPoint(r.left() + draw(r.width()), r.top() + draw(r.height()));
    }
    // The window that takes the mouse at a point: an open pop-up holds it, as
    // under X11 its grab does.
    static QWindow* windowFor(QWidget* w) {
        QWidget* top = QApplication::activePopupWidget();
        if (!top) top = w ? w->window() : &frame();
        return top->windowHandle();
    }
    static QPoint inWindow(QWindow* win, const QPoint& global) {
        QPoint p = win->mapFromGlobal(global);
        if (p.isNull()) p = QPoint(1, 1); // (0, 0) would mean "the middle" to the test library
        return p;
    }

    void clickIn(QWidget* w, Qt::MouseButton b, Qt::KeyboardModifiers m = {}) {
        if (!w) return;
        const QPoint g = pointIn(w);
        if (QWindow* win = windowFor(w)) QTest::mouseClick(win, b, m, inWindow(win, g));
        settle();
    }

    QString describe(QWidget* w) const {
        if (!w) return "-";
        return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
    }

    void setClipboard() {
        QClipboard* cb = QGuiApplication::clipboard();
        const int how = draw(4);
        const QClipboard::Mode mode = cb->supportsSelection() && chance(40) ? QClipboard::Selection
                                                                            : QClipboard::Clipboard;
        if (how == 0) {
            cb->clear(mode); // nobody owns it: empty
            say(QString("    clipboard %1 emptied").arg(mode == QClipboard::Selection ? "selection" : "main"));
        } else if (how == 1) {
            cb->setText(kClipTexts[draw(int(kClipTexts.size()))], mode);
            say(QString("    clipboard %1 holds text").arg(mode == QClipboard::Selection ? "selection" : "main"));
        }
        // else: left as it is (another program's text, or empty from the start)
    }

    void act(int i, Screen* top) {
        // An open menu of a box: sometimes one of its entries is chosen.
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget()); menu && chance(50)) {
            QList<QAction*> items;
            for (QAction* a : menu->actions())
                if (a->isEnabled() && !a->isSeparator() && a->isVisible()) items << a;
            if (!items.isEmpty()) {
                QAction* a = items[draw(int(items.size()))];
                say(QString("  %1 menu %2").arg(i).arg(a->text()));
                const QPoint g = menu->mapToGlobal(menu->actionGeometry(a).center());
                QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, {}, inWindow(menu->windowHandle(), g));
                settle();
                return;
            }
        }
        const QList<QWidget*> controls = reachable(top);
        QWidget* w = controls.isEmpty() ? nullptr : controls[draw(int(controls.size()))];
        const int kind = draw(100);
        if (kind < 30) {
            say(QString("  %1 click %2").arg(i).arg(describe(w)));
            clickIn(w ? w : top, Qt::LeftButton, chance(5) ? Qt::ShiftModifier : Qt::NoModifier);
        } else if (kind < 35) {
            say(QString("  %1 double-click %2").arg(i).arg(describe(w)));
            if (QWidget* t = w ? w : top; QWindow* win = windowFor(t)) {
                QTest::mouseDClick(win, Qt::LeftButton, {}, inWindow(win, pointIn(t)));
                settle();
            }
        } else if (kind < 40) {
            say(QString("  %1 right-click %2").arg(i).arg(describe(w)));
            clickIn(w ? w : top, Qt::RightButton);
        } else if (kind < 45) {
            say(QString("  %1 middle-click %2").arg(i).arg(describe(w)));
            clickIn(w ? w : top, Qt::MiddleButton);
        } else if (kind < 50 && w) {
            QWidget* to = controls[draw(int(controls.size()))];
            say(QString("  %1 drag %2 to %3").arg(i).arg(describe(w), describe(to)));
            drag(w, to);
        } else if (kind < 54) {
            say(QString("  %1 hover %2").arg(i).arg(describe(w)));
            if (QWidget* t = w ? w : top; QWindow* win = windowFor(t)) {
                QTest::mouseMove(win, inWindow(win, pointIn(t)));
                settle();
            }
        } else if (kind < 62) {
            paste(i, top);
        } else if (kind < 66) {
            tickATimer(i, top);
        } else if (kind < 70) {
            const QList<QWidget*> boxes = reachable(top, true);
            QWidget* box = boxes.isEmpty() ? nullptr : boxes[draw(int(boxes.size()))];
            QString text;
            for (int n = 1 + draw(6); n > 0; --n) text += QString("0123456789.abcXYZ -")[draw(19)];
            say(QString("  %1 type '%2' into %3").arg(i).arg(text, describe(box)));
            if (box) clickIn(box, Qt::LeftButton);
            for (QChar ch : text) pressKey(Qt::Key(ch.toUpper().unicode()), ch.isUpper() ? Qt::ShiftModifier : Qt::NoModifier);
        } else {
            const Key& k = kKeys[draw(int(std::size(kKeys)))];
            say(QString("  %1 key %2").arg(i).arg(QKeySequence(k.key | k.mods).toString()));
            pressKey(k.key, k.mods);
        }
    }

    void answerNestedMenu() {
        if (QThread::currentThread()->loopLevel() == 0) return; // no loop of its own is running
        if (letGoOfDrag()) return;
        if (QWidget* modal = QApplication::activeModalWidget()) {
            say("    closed a window that waited");
            modal->close();
            return;
        }
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return;
        QList<QAction*> items;
        for (QAction* a : menu->actions())
            if (a->isEnabled() && !a->isSeparator() && a->isVisible()) items << a;
        if (items.isEmpty() || chance(30)) {
            say("    menu closed");
            menu->close();
            return;
        }
        QAction* a = items[draw(int(items.size()))];
        say(QString("    menu %1").arg(a->text()));
        const QPoint g = menu->mapToGlobal(menu->actionGeometry(a).center());
        QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, {}, inWindow(menu->windowHandle(), g));
    }

    // One key pressed and let go, with its modifiers held, to the window that
    // has the keyboard. (The test library's own key click presses the
    // modifiers first, and holds on to a pop-up that an Alt press closes.)
    void pressKey(Qt::Key k, Qt::KeyboardModifiers m) {
        QPointer<QWindow> win = QGuiApplication::focusWindow();
        if (QWidget* p = QApplication::activePopupWidget()) win = p->windowHandle();
        if (!win) win = frame().windowHandle();
        if (!win) return;
        QString text;
        if ((m & Qt::ControlModifier) && k >= Qt::Key_A && k <= Qt::Key_Z) text = QChar(char16_t(k - Qt::Key_A + 1));
        else if (!(m & (Qt::ControlModifier | Qt::AltModifier)))
            if (const char c = QTest::keyToAscii(k)) text = (m & Qt::ShiftModifier) ? QString(QChar(c)).toUpper() : QString(QChar(c));
        QTest::simulateEvent(win, true, k, m, text, false);
        if (win) QTest::simulateEvent(win, false, k, m, text, false);
        settle();
    }

    void drag(QWidget* from, QWidget* to) {
        const QPoint a = pointIn(from), b = pointIn(to);
        drag_ = {from, b, true, false};
        // The press may close a pop-up, or the screen: each step finds its window anew.
        if (QWindow* win = windowFor(from)) QTest::mousePress(win, Qt::LeftButton, {}, inWindow(win, a));
        for (int step = 1; step <= 4 && !drag_.letGo; ++step)
            if (QWindow* win = windowFor(drag_.source.data())) QTest::mouseMove(win, inWindow(win, a + (b - a) * step / 4));
        if (!drag_.letGo)
            if (QWindow* win = windowFor(drag_.source.data())) QTest::mouseRelease(win, Qt::LeftButton, {}, inWindow(win, b));
        drag_ = {};
        settle();
    }

    // A move with the button held may start the desktop's drag and drop (a
    // text box drags its selection), which runs a loop of its own until the
    // button is let go: the move that started it returns only then. The
    // button is let go from within that loop, at the drag's end, as a hand
    // on the mouse lets go. A drag that this does not end stops the run, and
    // the parent reports the hang.
    bool letGoOfDrag() {
        if (!drag_.on || drag_.letGo || !dragUnderWay()) return false;
        drag_.letGo = true;
        say("    drag let go");
        if (QWindow* win = windowFor(drag_.source.data())) {
            QTest::mouseMove(win, inWindow(win, drag_.end));
            QTest::mouseRelease(win, Qt::LeftButton, {}, inWindow(win, drag_.end));
        }
        return true;
    }
    static bool dragUnderWay() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->findChild<QDrag*>()) return true;
        return false;
    }

    // Every way a box takes a paste, with whatever the clipboard holds.
    void paste(int i, Screen* top) {
        setClipboard();
        const QList<QWidget*> boxes = reachable(top, true);
        QWidget* box = boxes.isEmpty() ? nullptr : boxes[draw(int(boxes.size()))];
        static const char* const ways[] = {"Ctrl+V", "Shift+Insert", "middle button", "menu"};
        const int way = draw(4);
        say(QString("  %1 paste by %2 into %3").arg(i).arg(ways[way], describe(box)));
        if (box && way != 2) clickIn(box, Qt::LeftButton);
        switch (way) {
        case 0: pressKey(Qt::Key_V, Qt::ControlModifier); break;
        case 1: pressKey(Qt::Key_Insert, Qt::ShiftModifier); break;
        case 2: clickIn(box ? box : top, Qt::MiddleButton); break;
        default: {
            clickIn(box ? box : top, Qt::RightButton);
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu) break;
            for (QAction* a : menu->actions())
                if (a->text().remove('&').startsWith("Paste") && a->isEnabled()) {
                    const QPoint g = menu->mapToGlobal(menu->actionGeometry(a).center());
                    QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, {}, inWindow(menu->windowHandle(), g));
                    break;
                }
            if (QApplication::activePopupWidget() == menu) menu->close();
            settle();
        }
        }
    }

    void tickATimer(int i, Screen* top) {
        QList<Ctl> timers;
        for (const auto& p : top->allControls()) {
            const Ctl c(p.data());
            if (c && c.kind() == Kind::Timer && c.enabled()) timers << c;
        }
        if (timers.isEmpty()) return;
        const Ctl t = timers[draw(int(timers.size()))];
        const int n = 1 + draw(10);
        say(QString("  %1 tick %2 x%3").arg(i).arg(t.name()).arg(n));
        for (int k = 0; k < n && t && t.enabled() && !top->isUnloaded(); ++k) {
            EvArgs a;
            top->fire(t, Ev::Timer, a);
            settle();
        }
    }

    quint64 seed_;
    int actions_;
    std::mt19937_64 rng_;
    struct {
        QPointer<QWidget> source;
        QPoint end;       // where the button is let go, on the screen
        bool on = false;  // the button is held for a drag
        bool letGo = false;
    } drag_;
};

// ------------------------------------------------------------------ the parent

struct Batch {
    QStringList screens;
    bool clipboardText = false;
};

// Runs one batch in a child process; false when it crashed, hung or failed.
bool runBatch(const Batch& b, quint64 seed, int actions, int hangSeconds) {
    QClipboard* cb = QGuiApplication::clipboard();
    if (b.clipboardText) {
        cb->setText("text from another program", QClipboard::Clipboard);
        if (cb->supportsSelection()) cb->setText("selected elsewhere", QClipboard::Selection);
    } else {
        cb->clear(QClipboard::Clipboard);
        if (cb->supportsSelection()) cb->clear(QClipboard::Selection);
    }
    QProcess child;
    child.setProcessChannelMode(QProcess::SeparateChannels);
    std::deque<QString> last; // the last lines of the child, for the report
    QString pending;
    QElapsedTimer quiet;
    quiet.start();
    QObject::connect(&child, &QProcess::readyReadStandardOutput, [&] {
        pending += QString::fromUtf8(child.readAllStandardOutput());
        qsizetype nl;
        while ((nl = pending.indexOf('\n')) >= 0) {
            last.push_back(pending.left(nl));
            pending.remove(0, nl + 1);
            if (last.size() > 16) last.pop_front();
        }
        quiet.restart();
    });
    // Standard error: its last lines for the report, and the first sanitizer
    // report in full, since a report fails the batch even when it goes on.
    QString errors, sanitizer;
    static const QRegularExpression kSanitizerReport(
        "runtime error: |(ERROR|WARNING): \\w*Sanitizer|SUMMARY: \\w*Sanitizer");
    QObject::connect(&child, &QProcess::readyReadStandardError, [&] {
        const QString chunk = QString::fromLocal8Bit(child.readAllStandardError());
        if (!sanitizer.isEmpty()) {
            sanitizer += chunk.left(std::max<qsizetype>(0, 3000 - sanitizer.size()));
        } else {
            const QString seen = errors.right(200) + chunk; // a report's first line may come in two reads
            if (const auto m = kSanitizerReport.match(seen); m.hasMatch())
                sanitizer = seen.mid(seen.lastIndexOf('\n', m.capturedStart()) + 1).left(3000);
        }
        errors = (errors + chunk).right(4000);
    });
    QEventLoop loop;
    QObject::connect(&child, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&child, &QProcess::errorOccurred, &loop, [&](QProcess::ProcessError e) {
        if (e == QProcess::FailedToStart) loop.quit();
    });
    bool hung = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, &loop, [&] {
        if (quiet.elapsed() < hangSeconds * 1000) return;
        hung = true;
        child.kill();
    });
    watch.start(500);
    child.start(QCoreApplication::applicationFilePath(),
                {"--screens", b.screens.join(','), "--seed", QString::number(seed), "--actions",
                 QString::number(actions)});
    // The loop keeps running while the child works: the clipboard is served from here.
    if (child.state() != QProcess::NotRunning || child.waitForStarted(5000)) loop.exec();
    watch.stop();
    child.waitForFinished(5000);

    const bool ok = !hung && sanitizer.isEmpty() && child.exitStatus() == QProcess::NormalExit &&
                    child.exitCode() == 0 && !last.empty() && last.back() == "done";
    const QString what = b.screens.join(", ") + (b.clipboardText ? " (text on the clipboard" : " (empty clipboard") +
                         QString(", seed %1)").arg(seed);
    if (ok) {
        std::printf("ok      %s\n", qPrintable(what));
    } else {
        QString why = hung ? QString("hung (no progress for %1 s)").arg(hangSeconds)
                      : child.exitStatus() == QProcess::CrashExit ? QString("crashed (signal %1)").arg(child.exitCode())
                      : child.exitCode() != 0 || last.empty() || last.back() != "done"
                          ? QString("failed (exit %1)").arg(child.exitCode())
                          : QString("a sanitizer reported a fault");
        std::printf("FAILED  %s: %s\n  last actions:\n", qPrintable(what), qPrintable(why));
        for (const QString& l : last) std::printf("    %s\n", qPrintable(l));
        if (!sanitizer.isEmpty()) std::printf("  sanitizer report:\n%s\n", qPrintable(sanitizer));
        else if (!errors.trimmed().isEmpty()) std::printf("  standard error:\n%s\n", qPrintable(errors.right(1500)));
        std::printf("  again: xvfb-run -a %s --screens %s --seed %llu --actions %d\n",
                    qPrintable(QCoreApplication::applicationFilePath()), qPrintable(b.screens.join(',')),
                    static_cast<unsigned long long>(seed), actions);
    }
    std::fflush(stdout);
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    // A real X server it must be: the fault this hunts lives in the X11 clipboard.
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::fprintf(stderr, "sbrandominput: no X server (run it under xvfb-run -a)\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("SB_QUIET", "1");
    // A click outside an open pop-up goes to the pop-up, as its grab takes it
    // under X11; the test library's note on that is not worth reading.
    static const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext& context, const QString& text) {
            if (!text.contains("occurs outside target window")) previous(type, context, text);
        });
    QApplication app(argc, argv);
    setProgramFolder(QCoreApplication::applicationDirPath());

    QList<quint64> seeds = {1};
    int actions = 300, batchSize = 6, shard = 1, shards = 1;
    QStringList only;
    bool list = false;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        const QString a = args[i];
        const QString v = i + 1 < args.size() ? args[i + 1] : QString();
        if (a == "--seed") {
            seeds.clear();
            for (const QString& n : v.split(',', Qt::SkipEmptyParts)) {
                bool ok = false;
                seeds << n.trimmed().toULongLong(&ok);
                if (!ok) seeds = {};
                if (!ok) break;
            }
            if (seeds.isEmpty()) {
                std::fprintf(stderr, "sbrandominput: --seed wants numbers separated by commas\n");
                return 2;
            }
            ++i;
        }
        else if (a == "--actions") actions = std::max(1, v.toInt()), ++i;
        else if (a == "--batch") batchSize = std::max(1, v.toInt()), ++i;
        else if (a == "--screens") only = v.split(',', Qt::SkipEmptyParts), ++i;
        else if (a == "--shard") {
            shard = v.section('/', 0, 0).toInt();
            shards = v.section('/', 1, 1).toInt();
            ++i;
        } else if (a == "--list") list = true;
        else {
            std::fprintf(stderr, "sbrandominput: unknown argument %s\n", qPrintable(a));
            return 2;
        }
    }
    if (shards < 1 || shard < 1 || shard > shards) {
        std::fprintf(stderr, "sbrandominput: --shard wants K/M with 1 <= K <= M\n");
        return 2;
    }

    const QList<Target> targets = allTargets();
    if (list) {
        for (const Target& t : targets) std::printf("%s\n", qPrintable(t.name));
        return 0;
    }
    if (!only.isEmpty()) {
        QList<Target> chosen;
        for (const QString& n : only) {
            auto it = std::find_if(targets.begin(), targets.end(), [&](const Target& t) { return t.name == n.toLower(); });
            if (it == targets.end()) {
                std::fprintf(stderr, "sbrandominput: no screen %s\n", qPrintable(n));
                return 2;
            }
            chosen << *it;
        }
        // A name no control bears, reached by some click, fails the batch as a crash would.
        NameCheck::setOn(true);
        NameCheck::setReporter([](const QString& screen, const QString& call, const QString& name) {
            std::printf("%s: %s(\"%s\") names no control of the screen\n", qPrintable(screen), qPrintable(call),
                        qPrintable(name));
            std::fflush(nullptr);
            std::_Exit(3);
        });
        for (quint64 seed : seeds) Child(seed, actions).run(chosen);
        std::fflush(nullptr);
        std::_Exit(0); // as the program ends: no teardown of what is still open
    }

    // This shard's share of the screens, in batches.
    QList<Batch> batches;
    QStringList mine;
    for (int k = 0; k < targets.size(); ++k)
        if (k % shards == shard - 1) mine << targets[k].name;
    for (int k = 0; k < mine.size(); k += batchSize)
        batches.push_back({mine.mid(k, batchSize), int(batches.size()) % 2 == 1});
    QStringList seedNames;
    for (quint64 seed : seeds) seedNames << QString::number(seed);
    std::printf("random input: %lld screens of %lld in %lld batches, %d actions each, seed %s\n",
                static_cast<long long>(mine.size()), static_cast<long long>(targets.size()),
                static_cast<long long>(batches.size()), actions, qPrintable(seedNames.join(", ")));
    std::fflush(stdout);
    int failed = 0;
    for (quint64 seed : seeds)
        for (const Batch& b : batches) failed += runBatch(b, seed, actions, 30) ? 0 : 1;
    std::printf("%s: %d of %lld batches failed\n", failed ? "FAILED" : "passed", failed,
                static_cast<long long>(batches.size() * seeds.size()));
    return failed ? 1 : 0;
}
