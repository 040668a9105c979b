#include "platform/frame.h"

#include "platform/screen.h"
#include "platform/twips.h"

#include <QApplication>
#include <QPointer>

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
    move(toPx(l), toPx(t));
    setFixedSize(toPx(w), toPx(h));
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
