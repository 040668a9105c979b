#include "platform/frame.h"

#include "platform/screen.h"
#include "platform/twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QWindow>

namespace sb {

namespace {
QPointer<FrameWindow>& theFrame() {
    static QPointer<FrameWindow> f;
    return f;
}
std::function<void()>& endHook() {
    static std::function<void()> h;
    return h;
}
} // namespace

FrameWindow::FrameWindow() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::CustomizeWindowHint) {
    setObjectName("qelform");
    setAttribute(Qt::WA_QuitOnClose);
}

void FrameWindow::placeFixed(int l, int t, int w, int h) {
    setFixedSize(toPx(w), toPx(h));
    QPoint at(toPx(l), toPx(t));
    QScreen* screen = QGuiApplication::screenAt(at);
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (screen) {
        const QRect free = screen->availableGeometry();
        // The top right first: a frame wider or taller than the screen loses its left and its bottom.
        at.setX(std::max(std::min(at.x(), free.right() + 1 - width()), std::min(free.left(), free.right() + 1 - width())));
        at.setY(std::max(std::min(at.y(), free.bottom() + 1 - height()), free.top()));
    }
    move(at);
}

QRect FrameWindow::frameButtonsArea() const {
    // Help, minimise and close lie within 1650 twips of the right edge and 520 of the top.
    const QRect local(width() - toPx(1650), 0, toPx(1650), toPx(520));
    return local.translated(mapToGlobal(QPoint(0, 0)));
}

Screen* FrameWindow::showScreen(const QString& name) {
    Screen* s = ScreenRegistry::create(name);
    if (!s) return nullptr;
    return showScreen(s);
}

Screen* FrameWindow::showScreen(Screen* s) {
    if (!s) return nullptr;
    s->setParent(this);
    s->installEventFilter(this);
    s->move(0, 0);
    // Like a maximised child window it covers the whole client area: a screen
    // designed smaller than the frame grows to it, so nothing beneath shows.
    s->setFixedSize(s->size().expandedTo(size()));
    try {
        s->Form_Load();
    } catch (...) {
        noteCaughtFault(s->screenName() + ".Form_Load", std::current_exception());
    }
    if (s->isUnloaded()) return nullptr;
    // A control the load gave the focus keeps it once the screen is shown.
    QWidget* wanted = s->focusWidget();
    s->show();
    s->raise();
    if (wanted && wanted != s && s->isAncestorOf(wanted) && wanted->isVisibleTo(s))
        wanted->setFocus(Qt::OtherFocusReason);
    else
        s->setFocus(Qt::OtherFocusReason);
    return s;
}

bool FrameWindow::eventFilter(QObject* obj, QEvent* ev) {
    switch (ev->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        if (auto* s = qobject_cast<Screen*>(obj); s && s->parent() == this) backgroundMouse(s, ev);
        break;
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::ZOrderChange:
        if (obj->parent() == this) updateCovers();
        break;
    case QEvent::Destroy: coveredFocus_.remove(obj); break;
    default: break;
    }
    return false;
}

void FrameWindow::backgroundMouse(Screen* s, QEvent* ev) {
    const auto* e = static_cast<QMouseEvent*>(ev);
    const QPoint at = e->globalPosition().toPoint();
    if (ev->type() == QEvent::MouseButtonPress) {
        // Only a press on the screen itself: a control's press it let through is no background.
        const bool background = e->button() == Qt::LeftButton && !s->dragSource() && !s->childAt(e->position().toPoint());
        move_ = {background, false, at, pos()};
        return;
    }
    if (ev->type() == QEvent::MouseButtonRelease || !(e->buttons() & Qt::LeftButton) || s->dragSource()) {
        move_ = {};
        return;
    }
    if (!move_.armed) return;
    if (move_.byHand) {
        move(move_.framePos + (at - move_.from));
        return;
    }
    // A click stays a click: the frame moves once the mouse has moved as far as a drag.
    if ((at - move_.from).manhattanLength() < QApplication::startDragDistance()) return;
    if (windowHandle() && windowHandle()->startSystemMove()) {
        move_ = {}; // the desktop moves it from here, as it moves any window by its title bar
        return;
    }
    move_.byHand = true;
    move(move_.framePos + (at - move_.from));
}

void FrameWindow::closeEvent(QCloseEvent* ev) {
    ev->accept();
    endProgram();
}

void FrameWindow::updateCovers() {
    Screen* top = nullptr;
    const QList<Screen*> all = screens();
    for (Screen* s : all)
        if (!s->isHidden()) top = s;
    for (Screen* s : all) {
        if (s == top || !s->isEnabled()) continue;
        QWidget* f = QApplication::focusWidget();
        coveredFocus_.insert(s, f && s->isAncestorOf(f) ? f : nullptr);
        s->cancelDrag();
        s->setEnabled(false);
    }
    if (!top || top->isEnabled()) return;
    top->setEnabled(true);
    const QPointer<QWidget> f = coveredFocus_.take(top);
    if (f && f->isVisibleTo(top) && f->isEnabled()) f->setFocus(Qt::OtherFocusReason);
    else top->setFocus(Qt::OtherFocusReason);
}

Screen* FrameWindow::find(const QString& name) const {
    for (Screen* s : screens())
        if (s->screenName().compare(name, Qt::CaseInsensitive) == 0) return s;
    return nullptr;
}

QList<Screen*> FrameWindow::screens() const {
    QList<Screen*> out;
    for (QObject* o : children())
        if (auto* s = qobject_cast<Screen*>(o); s && !s->isUnloaded()) out << s;
    return out; // bottom first: children keep their stacking order
}

Screen* FrameWindow::topScreen() const {
    const QList<Screen*> all = screens();
    return all.isEmpty() ? nullptr : all.last();
}

void FrameWindow::minimize() {
    ++minimizeCount_;
    setWindowState(windowState() | Qt::WindowMinimized);
}

void FrameWindow::endProgram() {
    if (endHook()) {
        endHook()();
        return;
    }
    // No window is asked: open previews go with the process, cues are cut off.
    QApplication::exit(0);
}

void FrameWindow::setEndHook(std::function<void()> hook) { endHook() = std::move(hook); }

FrameWindow& frame() {
    if (!theFrame()) theFrame() = new FrameWindow();
    return *theFrame();
}

void resetFrame() {
    if (theFrame()) delete theFrame().data();
    theFrame() = nullptr;
}

} // namespace sb
