/*
 * Turns what a child does at a screen into Qt events sent to the widgets behind named controls, so
 * the screens' own handlers run. Clicks, typing, pastes and drags first ask reachable() and do
 * nothing when the control is hidden or disabled; then they send their events and end in settle(),
 * so queued work has run before the test looks at the result. ScreenTest resets state that belongs
 * to the whole process, so a fixture that overrides SetUp or TearDown has to call these versions
 * too, and SetUp must come before the first open().
 */
#include "tests/support/harness.h"

#include "platform/cues.h"
#include "platform/frame.h"
#include "platform/preview.h"
#include "platform/recordset.h"
#include "platform/report.h"
#include "platform/twips.h"
#include "shell/modulestate.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QAbstractItemView>
#include <QComboBox>
#include <QStyleOptionComboBox>
#include <QMenu>
#include <QMimeData>
#include <QTimer>
#include <QLineEdit>
#include <QFontMetrics>
#include <QMouseEvent>
#include <cmath>
#include <QTest>
#include <QTreeWidget>

namespace sbt {

void ScreenTest::SetUp() {
    sb::resetFrame();
    sb::CueLog::clear();
    sb::PreviewLog::clear();
    sb::M().resetForTests(); // no test inherits what an earlier screen left in the shared state
    // From here a timer's handler runs when tick() fires it, so a slow machine cannot slip extra
    // ticks into a test.
    sb::Screen::setTimersByHand(true);
    // The hook holds this fixture's address, so TearDown has to replace it before the fixture is
    // destroyed.
    sb::FrameWindow::setEndHook([this] { programEnded = true; });
    sb::frame().placeFixed(250, 125, 14880, 11000);
    sb::frame().show();
}

// The end hook is taken away only after settle(): a program end raised by work still queued from
// the closing then lands in this fixture's programEnded, while the fixture is still alive.
void ScreenTest::TearDown() {
    sb::closeAllPreviews(); // previews are windows of their own: none outlives its test
    sb::resetFrame();
    settle();
    sb::FrameWindow::setEndHook({});
    sb::Screen::setTimersByHand(false);
}

sb::Screen* open(const QString& name) {
    sb::Screen* s = sb::frame().showScreen(name);
    settle();
    return s;
}

// Climbs from the control's widget to its screen, which is not tested itself. isHidden() tells
// only whether a widget itself was hidden, so a button inside a hidden frame would pass on its
// own; the climb finds the frame and returns false.
bool reachable(const sb::Ctl& c) {
    if (!c || !c.enabled()) return false;
    for (QWidget* w = c.widget(); w && !qobject_cast<sb::Screen*>(w); w = w->parentWidget())
        if (w->isHidden() || !w->isEnabled()) return false;
    return true;
}

// A negative x means the middle of the control, and y is then ignored. Otherwise both are twips,
// turned into the pixels Qt wants: press(c) hits the middle, press(c, 0, 0) the top left corner.
static QPoint pointIn(const sb::Ctl& c, int x, int y) {
    QWidget* w = c.widget();
    return x < 0 ? QPoint(w->width() / 2, w->height() / 2) : QPoint(sb::toPx(x), sb::toPx(y));
}

bool click(const sb::Ctl& c) {
    if (!reachable(c)) return false;
    // The events go straight to this widget, so another one lying over it does not catch the
    // click.
    QTest::mouseClick(c.widget(), Qt::LeftButton, Qt::NoModifier, pointIn(c, -1, -1));
    settle();
    return true;
}

bool clickRow(const sb::Ctl& list, int row1) {
    if (!reachable(list)) return false;
    auto* tree = qobject_cast<QTreeWidget*>(list.widget());
    // Rows count from 1, so row 3 is topLevelItem(2); 0 or a row past the last gives false.
    if (!tree || row1 < 1 || row1 > tree->topLevelItemCount()) return false;
    QTreeWidgetItem* item = tree->topLevelItem(row1 - 1);
    // Scroll before asking for visualItemRect(), which depends on the scroll position. That
    // rectangle is in the viewport's coordinates, and the viewport is also the widget that takes a
    // tree's mouse events.
    tree->scrollToItem(item);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, tree->visualItemRect(item).center());
    settle();
    return true;
}

// Nothing settles between the two clicks, so work the first one queued is still waiting when the
// second press comes, as with a fast hand.
void doubleClick(const sb::Ctl& c) {
    if (!reachable(c)) return;
    // What a real quick double click delivers: press, release, then the
    // second press as a double-click event, and its release.
    QWidget* w = c.widget();
    const QPoint p = pointIn(c, -1, -1);
    QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, p);
    QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, p);
    if (!reachable(c)) return settle(); // the first click took it away
    QTest::mouseDClick(w, Qt::LeftButton, Qt::NoModifier, p);
    QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, p);
    settle();
}

void press(const sb::Ctl& c, int x, int y) {
    if (!reachable(c)) return;
    QTest::mousePress(c.widget(), Qt::LeftButton, Qt::NoModifier, pointIn(c, x, y));
    QTest::mouseRelease(c.widget(), Qt::LeftButton, Qt::NoModifier, pointIn(c, x, y));
    settle();
}

// An editable combo box does its typing in an inner line edit, where focus and keys land in real
// use; other widgets take the keys themselves.
static QWidget* keyTarget(const sb::Ctl& c) {
    QWidget* w = c.widget();
    if (auto* cb = qobject_cast<QComboBox*>(w); cb && cb->lineEdit()) return cb->lineEdit();
    return w;
}

// The target is fixed before the first key, so the rest of the text still goes there if a key
// handler moves the focus. Typing "12\b3\r" into an empty plain box leaves "13" and then presses
// Enter.
void type(const sb::Ctl& c, const QString& text) {
    if (!reachable(c)) return;
    QWidget* w = keyTarget(c);
    w->setFocus();
    for (QChar ch : text) {
        if (ch == '\b') QTest::keyClick(w, Qt::Key_Backspace);
        else if (ch == '\r' || ch == '\n') QTest::keyClick(w, Qt::Key_Return);
        else QTest::keyClicks(w, QString(ch));
    }
    settle();
}

void key(const sb::Ctl& c, Qt::Key k) {
    if (!reachable(c)) return;
    QWidget* w = keyTarget(c);
    w->setFocus();
    QTest::keyClick(w, k);
    settle();
}

void retype(const sb::Ctl& box, const QString& text) {
    sb::Ctl(box).setFocus();
    key(box, Qt::Key_End);
    // The loop ends because left must shrink on each pass. "47" goes from 2 to 1 to 0. A box that
    // turns "5" into "0" stays at length 1 and stops the loop, as does a box that cannot be
    // reached, where key() does nothing.
    for (qsizetype left = box.text().size(); left > 0;) {
        key(box, Qt::Key_Backspace);
        const qsizetype now = box.text().size();
        if (now >= left) break;
        left = now;
    }
    type(box, text);
}

void paste(const sb::Ctl& c, const QString& text, Paste how) {
    if (!reachable(c)) return;
    QWidget* w = keyTarget(c);
    w->setFocus();
    QClipboard* cb = QApplication::clipboard();
    switch (how) {
    case Paste::ShiftInsert:
        cb->setText(text);
        QTest::keyClick(w, Qt::Key_Insert, Qt::ShiftModifier);
        break;
    case Paste::ContextMenu: {
        cb->setText(text);
        // The menu runs its own loop: pick Paste from it once it is up.
        QTimer::singleShot(0, [] {
            // The timer is set before the event is sent, because sendEvent() below does not return
            // while the menu is open. If no menu came up there is nothing to pick.
            QMenu* m = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!m) return;
            for (QAction* a : m->actions())
                if (a->text().remove('&').startsWith("Paste")) a->trigger();
            // Closed even when no entry matched; otherwise the menu's loop would go on and the
            // test would hang.
            m->close();
        });
        const QPoint p = w->rect().center();
        QContextMenuEvent e(QContextMenuEvent::Mouse, p, w->mapToGlobal(p));
        QApplication::sendEvent(w, &e);
        break;
    }
    case Paste::Drop: {
        // The three drag events only point to this data, so it has to outlive them all. They go
        // out in the order of a real drag: enter, move, drop.
        QMimeData data;
        data.setText(text);
        const QPoint p = w->rect().center();
        QDragEnterEvent enter(p, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &enter);
        QDragMoveEvent move(p, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &move);
        QDropEvent drop(QPointF(p), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &drop);
        break;
    }
    case Paste::MiddleButton:
        // A middle click pastes the selection, a second clipboard that only some platforms have;
        // the ordinary clipboard is left alone here.
        if (cb->supportsSelection()) cb->setText(text, QClipboard::Selection);
        QTest::mouseClick(w, Qt::MiddleButton, Qt::NoModifier, w->rect().center());
        break;
    }
    settle();
}

void screenKey(sb::Screen* s, Qt::Key k) {
    QTest::keyClick(s, k);
    settle();
}

// A disabled control can be hovered too, unlike with click(). No button is held, so handlers see a
// plain move and not a drag.
void hover(const sb::Ctl& c) {
    if (!c || c.widget()->isHidden()) return;
    QWidget* w = c.widget();
    const QPoint p = pointIn(c, -1, -1);
    QMouseEvent e(QEvent::MouseMove, QPointF(p), QPointF(w->mapToGlobal(p)), Qt::NoButton, Qt::NoButton,
                  Qt::NoModifier);
    QApplication::sendEvent(w, &e);
    settle();
}

void hoverBackground(sb::Screen* s, int x, int y) {
    const QPoint p(sb::toPx(x), sb::toPx(y));
    QMouseEvent e(QEvent::MouseMove, QPointF(p), QPointF(s->mapToGlobal(p)), Qt::NoButton, Qt::NoButton,
                  Qt::NoModifier);
    QApplication::sendEvent(s, &e);
    settle();
}

void tick(const sb::Ctl& timer, int n) {
    // The timer is asked again before each tick, since its handler may switch it off: with n = 5
    // and a handler that disables the timer on its third run, three ticks are fired.
    for (int i = 0; i < n && timer && timer.enabled(); ++i) {
        sb::EvArgs a;
        timer.screen()->fire(timer, sb::Ev::Timer, a);
    }
    settle();
}

void drag(const sb::Ctl& source, const sb::Ctl& target) {
    if (!reachable(source) || !target) return;
    sb::Screen* s = source.screen();
    // The source's own press starts the drag (auto-drag controls, or a
    // MouseDown handler that calls drag()).
    QTest::mousePress(source.widget(), Qt::LeftButton, Qt::NoModifier, pointIn(source, -1, -1));
    // Starts the drag by hand only if the press did not. No release is sent; dropOn() delivers the
    // drop.
    if (!s->dragSource()) s->beginDrag(source);
    s->dropOn(target, target.width() / 2, target.height() / 2);
    settle();
}

void settle() {
    // Without a running event loop, as in a test body, processEvents() leaves objects given to
    // deleteLater() alive, so their deletion is asked for by type.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

bool screenshot(QWidget* w, const QString& path) { return w && w->grab().save(path); }

} // namespace sbt

namespace sbt {

bool captionFits(const sb::Ctl& c, int spare) {
    if (!c || !c.widget()) return false;
    QFont f(c.fontName());
    // Points become pixels at 96 to the inch, so 9 points give 12 pixels; a pixel size must be
    // above 0, hence the lower bound of 1.
    f.setPixelSize(std::max(1, int(std::lround(c.fontSize() * 4.0 / 3.0))));
    f.setBold(c.fontBold());
    return QFontMetrics(f).horizontalAdvance(c.caption()) + 2 * spare <= c.widget()->width();
}

} // namespace sbt

namespace sbt {

bool pickFromList(const sb::Ctl& list, const QString& entry, Pick how) {
    if (!reachable(list)) return false;
    auto* cb = qobject_cast<QComboBox*>(list.widget());
    if (!cb) return false;
    QPoint opener; // where the click that opened the pop-up was
    if (how == Pick::ByMouse) {
        QStyleOptionComboBox opt;
        opt.initFrom(cb);
        opt.editable = cb->isEditable();
        opt.subControls = QStyle::SC_All;
        const QRect arrow = cb->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxArrow, cb);
        // An editable list opens from its arrow only, since a click on its text places the cursor.
        // The point is kept in global coordinates to be compared later with points in the pop-up,
        // a window of its own.
        opener = cb->mapToGlobal(cb->isEditable() ? arrow.center() : cb->rect().center());
        QTest::mouseClick(cb, Qt::LeftButton, Qt::NoModifier, cb->mapFromGlobal(opener));
    } else {
        cb->setFocus(Qt::TabFocusReason);
        QTest::keyClick(cb, Qt::Key_F4);
    }
    settle();
    QAbstractItemView* view = cb->view();
    if (!view || !view->isVisible()) return false;
    const int row = cb->findText(entry, Qt::MatchExactly);
    if (row < 0) {
        // An open pop-up would take the mouse and keys meant for the test's next step.
        cb->hidePopup();
        settle();
        return false;
    }
    const QModelIndex at = cb->model()->index(row, cb->modelColumn(), cb->rootModelIndex());
    if (how == Pick::ByMouse) {
        view->scrollTo(at);
        const QPoint p = view->visualRect(at).center();
        // The hand moves on from the opening click first: a release right
        // where the pop-up opened is taken for the end of that click.
        QWidget* page = view->viewport();
        const QRect r = page->rect().adjusted(1, 1, -1, -1);
        // Takes the corner farthest from the opening click, one pixel inside the page. On a 100 by
        // 80 page opened from (50, 10) the corners are 58, 57, 117 and 116 away, so the bottom
        // left one wins.
        QPoint away = r.topLeft();
        for (const QPoint& q : {r.topRight(), r.bottomLeft(), r.bottomRight()})
            if ((page->mapToGlobal(q) - opener).manhattanLength() > (page->mapToGlobal(away) - opener).manhattanLength())
                away = q;
        QTest::mouseMove(page, away);
        QTest::mouseMove(page, p);
        QTest::mouseClick(page, Qt::LeftButton, Qt::NoModifier, p);
    } else {
        // Steps towards the row from wherever the list stands: from row 4 to row 1 takes three
        // Ups. With nothing current row() is -1, so it starts with Down. The count bounds the loop
        // if keys do not move the choice.
        for (int steps = 0; steps <= cb->count() && view->currentIndex().row() != row; ++steps)
            QTest::keyClick(view, view->currentIndex().row() < row ? Qt::Key_Down : Qt::Key_Up);
        QTest::keyClick(view, Qt::Key_Return);
    }
    settle();
    return true;
}

} // namespace sbt

namespace sbt {

// One record gives one printed line. "Field1" must read the same in the text box's dataField,
// appendField() and setField(), as that name ties the value to the box.
sb::PrintPreview* openOnePageSheet() {
    using namespace sb;
    ReportDesign d{.name = "DataReport1", .caption = "ADDITION EXERCISE", .section1 = 600};
    d.addPageHeader(HeaderFamily::A, {.title = "ADDITION EXERCISE"});
    d.add("Section1", {{.kind = ControlKind::TextBox, .name = "Text1", .width = 840, .height = 240,
                        .dataField = "Field1"}});
    RecordSet rs;
    rs.appendField("Field1");
    rs.open();
    rs.addNew();
    rs.setField("Field1", "47");
    rs.update();
    Report r(d);
    r.setDataSource(rs);
    return r.show();
}

} // namespace sbt
