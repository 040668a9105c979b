#include "platform/screen.h"

#include "platform/controlwidgets.h"
#include "platform/fonts.h"
#include "platform/frame.h"
#include "platform/pictures.h"
#include "platform/twips.h"

#include <QApplication>
#include <QCache>
#include <QCryptographicHash>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <cstdio>
#include <exception>
#include <iterator>
#include <memory>
#include <utility>

namespace sb {

QString Screen::key(const QString& name, int index) {
    return index >= 0 ? QString("%1(%2)").arg(name.toLower()).arg(index) : name.toLower();
}

namespace {
QString handlerKey(const QString& name, Ev ev) { return name.toLower() + '|' + QString::number(int(ev)); }

const char* eventName(Ev ev) {
    static const char* const names[] = {"Click",   "DblClick", "MouseDown", "MouseMove", "MouseUp",
                                        "KeyDown", "KeyPress", "KeyUp",     "Change",    "Scroll",
                                        "GotFocus", "LostFocus", "Timer",   "DragOver",  "DragDrop"};
    const int i = int(ev);
    return i >= 0 && i < int(std::size(names)) ? names[i] : "Event";
}

int buttonsOf(Qt::MouseButtons b) {
    int r = 0;
    if (b & Qt::LeftButton) r |= LeftButton;
    if (b & Qt::RightButton) r |= RightButton;
    if (b & Qt::MiddleButton) r |= MiddleButton;
    return r;
}
int shiftOf(Qt::KeyboardModifiers m) {
    int r = 0;
    if (m & Qt::ShiftModifier) r |= ShiftMask;
    if (m & Qt::ControlModifier) r |= CtrlMask;
    if (m & Qt::AltModifier) r |= AltMask;
    return r;
}

// Key codes as the handlers know them: virtual-key numbers (letters and digits
// their capital ASCII, Enter 13, the arrows 37 to 40).
int keyCodeOf(const QKeyEvent* e) {
    const int k = e->key();
    if (k >= Qt::Key_0 && k <= Qt::Key_9) return k;
    if (k >= Qt::Key_A && k <= Qt::Key_Z) return k;
    if (k >= Qt::Key_F1 && k <= Qt::Key_F12) return 112 + (k - Qt::Key_F1);
    switch (k) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    case Qt::Key_Period: return 190;
    case Qt::Key_Minus: return 189;
    default: return k < 256 ? k : 0;
    }
}

// The character a key types, as a code 1..255, or 0 for keys that type nothing.
int asciiOf(const QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Tab:
    case Qt::Key_Delete: return 0; // Delete edits the text without typing a character
    default: break;
    }
    if (e->modifiers() & Qt::AltModifier) return 0;
    if (e->modifiers() & Qt::ControlModifier) {
        // Ctrl with a letter types its control character (Ctrl+V is 22), so a
        // box that refuses it refuses the paste as well.
        const int k = e->key();
        return k >= Qt::Key_A && k <= Qt::Key_Z ? k - Qt::Key_A + 1 : 0;
    }
    const QString t = e->text();
    if (t.isEmpty()) return 0;
    const char16_t ch = t.at(0).unicode();
    if (ch == 0xF7) return 247; // the division sign keeps its single-byte code
    if (ch >= 256) return '?'; // no single-byte code: as a single-byte code page writes it
    return ch >= 32 && ch != 127 ? ch : 0;
}
} // namespace

Screen::Screen(const QString& name, std::span<const ControlSpec> controls, std::span<const ArtItem> art,
               int widthTwips, int heightTwips)
    : name_(name), art_(art.begin(), art.end()) {
    installFontSubstitutions();
    setObjectName(name);
    setFixedSize(toPx(widthTwips), toPx(heightTwips));
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
    setAutoFillBackground(false);
    // The art covers the whole screen, so the screen beneath is never painted.
    setAttribute(Qt::WA_OpaquePaintEvent);
    QCryptographicHash h(QCryptographicHash::Md5);
    for (const ArtItem& a : art_) {
        const qint64 numbers[] = {qint64(a.kind), a.left, a.top, a.width, a.height, qint64(a.glyph), a.accent, a.size,
                                  a.colour};
        h.addData(QByteArrayView(reinterpret_cast<const char*>(numbers), sizeof numbers));
        for (const char* t : {a.text, a.emoji}) h.addData(QByteArrayView(t ? t : "", qstrlen(t) + 1));
    }
    artKey_ = QString::fromLatin1(h.result().toHex());
    // The pictures decode on worker threads while the controls are made.
    for (const ControlSpec& s : controls)
        if (*s.picture) PrefetchScreenPicture(QString::fromUtf8(s.picture));
    for (const ArtItem& a : art_)
        if (a.kind == ArtKind::Picture && *a.text) PrefetchScreenPicture(QString::fromUtf8(a.text));
    for (const ControlSpec& s : controls) {
        QWidget* parent = this;
        if (*s.parent) {
            const QString p = QString::fromUtf8(s.parent).toLower();
            if (QWidget* pw = byName_.value(p)) parent = pw;
        }
        createControl(s, parent);
    }
}

Screen::~Screen() = default;

QWidget* Screen::createControl(const ControlSpec& s, QWidget* parent) {
    QWidget* w = makeControlWidget(s, parent, this);
    registerControl(w);
    return w;
}

void Screen::registerControl(QWidget* w) {
    ControlCore* c = coreOf(w);
    if (!c) return;
    controls_.push_back(w);
    byName_.insert(key(c->name, c->index), w);
    if (NameCheck::on()) known_.insert(c->name.toLower());
    if (c->index >= 0) arrays_.insert(c->name.toLower(), w);
    w->installEventFilter(this);
    if (auto* sa = dynamic_cast<QAbstractScrollArea*>(w)) sa->viewport()->installEventFilter(this);
    if (auto* cb = dynamic_cast<QComboBox*>(w); cb && cb->lineEdit()) cb->lineEdit()->installEventFilter(this);

    Ctl h(w);
    auto emitEv = [this, h](Ev ev) {
        EvArgs a;
        fire(h, ev, a);
    };
    switch (c->kind) {
    case Kind::TextBox:
        if (auto* t = dynamic_cast<TextW*>(w)) QObject::connect(t, &QLineEdit::textChanged, this, [emitEv] { emitEv(Ev::Change); });
        else
            QObject::connect(static_cast<TextMW*>(w), &QPlainTextEdit::textChanged, this, [emitEv] { emitEv(Ev::Change); });
        break;
    case Kind::Button:
        QObject::connect(static_cast<ButtonW*>(w), &QPushButton::clicked, this, [emitEv] { emitEv(Ev::Click); });
        break;
    case Kind::Option:
        QObject::connect(static_cast<OptionW*>(w), &QRadioButton::toggled, this, [emitEv](bool on) {
            if (on) emitEv(Ev::Click);
        });
        break;
    case Kind::Check:
        QObject::connect(static_cast<CheckW*>(w), &QCheckBox::stateChanged, this, [emitEv] { emitEv(Ev::Click); });
        break;
    case Kind::Combo: {
        auto* cb = static_cast<ComboW*>(w);
        QObject::connect(cb, &QComboBox::currentIndexChanged, this, [emitEv](int i) {
            if (i >= 0) emitEv(Ev::Click);
        });
        if (cb->lineEdit())
            QObject::connect(cb->lineEdit(), &QLineEdit::textEdited, this, [emitEv] { emitEv(Ev::Change); });
        break;
    }
    case Kind::List: {
        // Click when the chosen entry changes, and also when the child clicks
        // the entry already chosen (a word is heard again on a second click).
        auto* l = static_cast<ListW*>(w);
        auto changedByPress = std::make_shared<bool>(false);
        QObject::connect(l, &QListWidget::currentRowChanged, this, [emitEv, changedByPress](int r) {
            *changedByPress = QGuiApplication::mouseButtons() != Qt::NoButton;
            if (r >= 0) emitEv(Ev::Click);
        });
        QObject::connect(l, &QListWidget::itemClicked, this, [emitEv, changedByPress](QListWidgetItem*) {
            const bool seen = *changedByPress;
            *changedByPress = false;
            if (!seen) emitEv(Ev::Click);
        });
        break;
    }
    case Kind::ListView:
        QObject::connect(static_cast<ListViewW*>(w), &QTreeWidget::itemClicked, this, [emitEv] { emitEv(Ev::Click); });
        break;
    case Kind::HScroll:
    case Kind::VScroll:
    case Kind::Slider: {
        auto* sl = static_cast<QAbstractSlider*>(w);
        QObject::connect(sl, &QAbstractSlider::valueChanged, this, [emitEv] { emitEv(Ev::Change); });
        QObject::connect(sl, &QAbstractSlider::sliderMoved, this, [emitEv] { emitEv(Ev::Scroll); });
        break;
    }
    case Kind::Timer:
        QObject::connect(&static_cast<TimerW*>(w)->timer, &QTimer::timeout, this, [this, h] {
            if (!h.exists() || !h.enabled() || timersByHand()) return;
            EvArgs a;
            fire(h, Ev::Timer, a);
        });
        break;
    default: break;
    }
}

namespace {
bool g_timersByHand = false;
}
void Screen::setTimersByHand(bool byHand) { g_timersByHand = byHand; }
bool Screen::timersByHand() { return g_timersByHand; }

void Screen::forgetControl(QWidget* w) {
    ControlCore* c = coreOf(w);
    if (!c) return;
    byName_.remove(key(c->name, c->index));
    if (c->index >= 0) arrays_.remove(c->name.toLower(), w);
    std::erase_if(controls_, [w](const QPointer<QWidget>& p) { return p.data() == w || p.isNull(); });
}

// ---------------------------------------------------------------- names

#ifndef NDEBUG
bool NameCheck::on_ = true;
#else
bool NameCheck::on_ = false;
#endif

namespace {
NameCheck::Reporter& nameReporter() {
    static NameCheck::Reporter r;
    return r;
}
} // namespace

NameCheck::Reporter NameCheck::setReporter(Reporter r) { return std::exchange(nameReporter(), std::move(r)); }

void NameCheck::report(const QString& screen, const QString& call, const QString& name) {
    if (const Reporter& r = nameReporter()) {
        r(screen, call, name);
        return;
    }
#ifndef NDEBUG
    qFatal("schoolbag: %s.%s(\"%s\") names no control of the screen", qPrintable(screen), qPrintable(call),
           qPrintable(name));
#endif
}

void Screen::declareAbsent(std::span<const char* const> names) { absent_.insert(absent_.end(), names.begin(), names.end()); }

// A name is known when a control of that name was ever made here (an
// element index that is not loaded is still a fair question), when the
// design declares it absent, or when it is the screen itself.
void Screen::checkKnown(const char* call, const QString& name) const {
    const QString n = name.toLower();
    if (n == QLatin1String("form") || known_.contains(n) || byName_.contains(n) || arrays_.contains(n)) return;
    for (const char* a : absent_)
        if (n.compare(QLatin1String(a), Qt::CaseInsensitive) == 0) return;
    NameCheck::report(name_, QString::fromLatin1(call), name);
}

bool Screen::has(const QString& name, int index) const {
    if (find(name, index)) return true;
    return index < 0 && arrays_.contains(name.toLower());
}

Ctl Screen::ctl(const QString& name, int index) const {
    QWidget* w = find(name, index);
    if (!w) checkName("ctl", name);
    return Ctl(w);
}

QList<Ctl> Screen::elements(const QString& name) const {
    QList<Ctl> out;
    for (auto it = arrays_.constFind(name.toLower()); it != arrays_.constEnd() && it.key() == name.toLower(); ++it)
        if (*it) out << Ctl(it->data());
    if (out.isEmpty()) checkName("elements", name);
    std::sort(out.begin(), out.end(), [](const Ctl& a, const Ctl& b) { return a.index() < b.index(); });
    return out;
}

Ctl Screen::loadElement(const QString& name, int index) {
    checkName("loadElement", name);
    if (index < 0) return {};
    if (QWidget* existing = find(name, index)) return Ctl(existing);
    // The template is the element of the lowest index: mostly element 0.
    QWidget* tw = find(name, 0);
    if (!tw) {
        for (auto it = arrays_.constFind(name.toLower()); it != arrays_.constEnd() && it.key() == name.toLower(); ++it)
            if (*it && (!tw || coreOf(it->data())->index < coreOf(tw)->index)) tw = it->data();
        if (!tw) return {};
    }
    ControlCore* tc = coreOf(tw);
    ControlSpec s = tc->spec;
    s.index = index;
    s.visible = false;
    s.caption = "";
    s.picture = "";
    QWidget* w = makeControlWidget(s, tw->parentWidget(), this);
    ControlCore* c = coreOf(w);
    // The new element takes the template's present look, not only its design.
    const QString keepName = c->name;
    const ControlSpec keepSpec = c->spec;
    *c = *tc;
    c->name = keepName;
    c->index = index;
    c->spec = keepSpec;
    w->setObjectName(QString("%1(%2)").arg(c->name).arg(index));
    applyGeometry(w);
    applyLook(w);
    applyAcceptedChars(w);
    Ctl h(w);
    if (c->kind == Kind::TextBox || c->kind == Kind::Button || c->kind == Kind::Option || c->kind == Kind::Check)
        h.setCaption(Ctl(tw).caption());
    w->setEnabled(c->enabled);
    w->hide();
    registerControl(w);
    return h;
}

void Screen::unloadElement(const QString& name, int index) {
    checkName("unloadElement", name);
    QWidget* w = index >= 0 ? find(name, index) : nullptr;
    if (!w) return;
    forgetControl(w);
    w->hide();
    w->deleteLater();
}

void Screen::bind(const char* call, const QString& control, Ev ev, Handler h) {
    checkName(call, control);
    handlers_.insert(handlerKey(control, ev), std::move(h));
}

void Screen::on(const QString& control, Ev ev, Handler h) { bind("on", control, ev, std::move(h)); }

void Screen::onClick(const QString& control, std::function<void()> f) {
    bind("onClick", control, Ev::Click, [f = std::move(f)](EvArgs&) { f(); });
}

void Screen::onClick(const QString& control, std::function<void(int)> f) {
    bind("onClick", control, Ev::Click, [f = std::move(f)](EvArgs& a) { f(a.index); });
}

bool Screen::hasHandler(const QString& control, Ev ev) const { return handlers_.contains(handlerKey(control, ev)); }

QStringList Screen::boundEvents() const {
    QStringList out;
    for (auto it = handlers_.constBegin(); it != handlers_.constEnd(); ++it) {
        const QString& k = it.key();
        const int bar = k.lastIndexOf('|');
        out << k.left(bar + 1) + eventName(Ev(k.mid(bar + 1).toInt()));
    }
    out.sort();
    return out;
}

void Screen::fire(const Ctl& c, Ev ev, EvArgs& a) {
    if (!c || unloaded_) return;
    auto it = handlers_.constFind(handlerKey(c.name(), ev));
    if (it == handlers_.constEnd()) return;
    a.index = c.index();
    const Handler h = it.value(); // a handler may replace itself
    try {
        h(a);
    } catch (...) {
        // A handler never takes the program down; the step that failed is skipped.
        noteCaughtFault(QString("%1.%2_%3").arg(name_, c.name(), eventName(ev)), std::current_exception());
    }
}

void Screen::fireForm(Ev ev, EvArgs& a) {
    if (unloaded_) return;
    auto it = handlers_.constFind(handlerKey("Form", ev));
    if (it == handlers_.constEnd()) return;
    const Handler h = it.value();
    try {
        h(a);
    } catch (...) {
        noteCaughtFault(QString("%1.Form_%2").arg(name_, eventName(ev)), std::current_exception());
    }
}

void Screen::unload() {
    if (unloaded_) return;
    try {
        Form_Unload();
    } catch (...) {
        noteCaughtFault(name_ + ".Form_Unload", std::current_exception());
    }
    unloaded_ = true;
    cancelDrag();
    hide();
    deleteLater();
}

void Screen::minimizeFrame() { frame().minimize(); }

bool Screen::setPicture(const QString& rel) {
    const QPixmap pm = LoadScreenPicture(rel);
    if (pm.isNull()) return false;
    picture_ = pm;
    update();
    return true;
}

// ---------------------------------------------------------------- events

bool Screen::eventFilter(QObject* obj, QEvent* ev) {
    auto* ow = qobject_cast<QWidget*>(obj);
    if (!ow) return false;
    QWidget* w = ow;
    while (w && !coreOf(w)) w = w->parentWidget();
    if (!w || unloaded_) return false;
    // A box that filters its keys takes text only through that filter: no
    // context menu to paste from, no drops, no middle-button paste.
    const bool filtered = filtersKeys(w);
    switch (ev->type()) {
    case QEvent::ContextMenu: return filtered;
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        if (!filtered) return false;
        ev->ignore();
        return true;
    case QEvent::KeyPress: return handleKey(w, static_cast<QKeyEvent*>(ev), true);
    case QEvent::KeyRelease: return handleKey(w, static_cast<QKeyEvent*>(ev), false);
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove: {
        if (dragSource_) return false; // the screen holds the mouse while dragging
        auto* me = static_cast<QMouseEvent*>(ev);
        // Positions are reported relative to the control itself.
        const QPoint local = w->mapFromGlobal(me->globalPosition().toPoint());
        QMouseEvent mapped(me->type(), QPointF(local), me->globalPosition(), me->button(), me->buttons(),
                           me->modifiers());
        const bool eaten = handleMouse(w, &mapped);
        return eaten || (filtered && me->button() == Qt::MiddleButton);
    }
    case QEvent::FocusIn:
        // While a control has the focus a click on a label or on the background
        // leaves it there, the caret and the child's next key with it.
        setFocusPolicy(Qt::NoFocus);
        focusArrived(w);
        return false;
    case QEvent::FocusOut: {
        const Qt::FocusReason r = static_cast<QFocusEvent*>(ev)->reason();
        // Gone to a pop-up or another window, the focus comes back to this control.
        if (r != Qt::PopupFocusReason && r != Qt::ActiveWindowFocusReason) setFocusPolicy(Qt::ClickFocus);
        focusLeft(w);
        return false;
    }
    default: return false;
    }
}

// GotFocus and LostFocus tell of the focus going from one control to another.
// The focus that goes to a list's own pop-up, to another window, to the
// screen itself or to a screen laid over this one and comes back to the same
// control has never left it: the control is told nothing, so a handler that
// refills a list on GotFocus does not wipe the pick that just came back.
void Screen::focusArrived(QWidget* w) {
    if (w == focusHolder_) return;
    if (QWidget* before = focusHolder_.data()) {
        focusHolder_ = nullptr;
        EvArgs a;
        fire(Ctl(before), Ev::LostFocus, a);
    }
    focusHolder_ = w;
    EvArgs a;
    fire(Ctl(w), Ev::GotFocus, a);
}

void Screen::focusLeft(QWidget* w) {
    if (w != focusHolder_) return;
    QWidget* next = QApplication::focusWidget(); // already the one that takes it
    while (next && !coreOf(next)) next = next->parentWidget();
    if (!next || next == w) return; // no other control has it (yet)
    focusHolder_ = nullptr;
    EvArgs a;
    fire(Ctl(w), Ev::LostFocus, a);
}

bool Screen::handleKey(QWidget* w, QKeyEvent* e, bool press) {
    if (keySeen_.is(e)) return false; // on its way out from a control inside this one
    keySeen_ = {e, e->type(), e->key(), e->timestamp()};
    Ctl c(w);
    EvArgs a;
    a.keyCode = keyCodeOf(e);
    a.shift = shiftOf(e->modifiers());
    if (!press) {
        // A held key repeats its KeyDown and KeyPress; KeyUp comes once, when it is let go.
        if (e->isAutoRepeat()) return false;
        if (keyPreview) fireForm(Ev::KeyUp, a);
        fire(c, Ev::KeyUp, a);
        return false;
    }
    if (keyPreview) fireForm(Ev::KeyDown, a);
    fire(c, Ev::KeyDown, a);
    if (c.exists() && coreOf(w) && !coreOf(w)->enabled) return true;
    // Every paste key reaches the handlers as Ctrl+V does, so a box that
    // refuses Ctrl+V refuses Shift+Insert as well.
    const int ascii = e->matches(QKeySequence::Paste) ? 22 : asciiOf(e);
    if (ascii == 0) return false;
    EvArgs p;
    p.keyAscii = ascii;
    if (keyPreview) fireForm(Ev::KeyPress, p);
    if (p.keyAscii != 0) fire(c, Ev::KeyPress, p);
    if (p.keyAscii == 0) return true; // swallowed
    if (p.keyAscii != ascii) {
        // The handler changed the key: type the new character instead.
        const QChar ch(char16_t(p.keyAscii));
        const int qk = p.keyAscii == 8 ? int(Qt::Key_Backspace) : int(ch.toUpper().unicode());
        QKeyEvent repl(QEvent::KeyPress, qk, Qt::NoModifier, p.keyAscii == 8 ? QString() : QString(ch));
        w->removeEventFilter(this);
        QApplication::sendEvent(w, &repl);
        w->installEventFilter(this);
        return true;
    }
    return false;
}

bool Screen::filtersKeys(QWidget* w) const {
    const ControlCore* c = coreOf(w);
    return c && c->kind == Kind::TextBox && hasHandler(c->name, Ev::KeyPress);
}

bool Screen::handleMouse(QWidget* w, QMouseEvent* e) {
    Ctl c(w);
    ControlCore* core = coreOf(w);
    // A control inside a disabled container takes no mouse either: the
    // filter sees its events although the control itself would not.
    if (!core || !core->enabled || !w->isEnabled()) return false;
    EvArgs a;
    a.button = buttonsOf(e->type() == QEvent::MouseMove ? e->buttons() : Qt::MouseButtons(e->button()));
    a.shift = shiftOf(e->modifiers());
    a.x = toTwips(int(e->position().x()));
    a.y = toTwips(int(e->position().y()));
    const bool ownClick = core->kind == Kind::Label || core->kind == Kind::Image || core->kind == Kind::PictureBox ||
                          core->kind == Kind::Frame || core->kind == Kind::TextBox;
    // Only the left button clicks; the others raise MouseDown/MouseUp alone.
    const bool left = e->button() == Qt::LeftButton;
    const bool dblHandled = left && e->type() == QEvent::MouseButtonDblClick && hasHandler(c.name(), Ev::DblClick);
    if (dblHandled) {
        // The second press of a double click: Click came with the first one,
        // now DblClick, and its release raises MouseUp only. A button is kept
        // from turning this press into a second Click.
        pressed_ = nullptr;
        EvArgs da;
        da.button = a.button;
        da.shift = a.shift;
        fire(c, Ev::DblClick, da);
        return !ownClick;
    }
    switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: // nobody wants the double click: the second press counts as a press
        pressed_ = w;
        if (core->autoDrag && e->button() == Qt::LeftButton) {
            beginDrag(c);
            return true;
        }
        fire(c, Ev::MouseDown, a);
        return false;
    case QEvent::MouseMove: fire(c, Ev::MouseMove, a); return false;
    case QEvent::MouseButtonRelease: {
        fire(c, Ev::MouseUp, a);
        const bool inside = QRect(QPoint(0, 0), w->size()).contains(e->position().toPoint());
        if (left && ownClick && pressed_ == w && inside && !dragSource_ && c.exists()) {
            EvArgs ca;
            fire(c, Ev::Click, ca);
        }
        pressed_ = nullptr;
        return false;
    }
    default: return false;
    }
}

Ctl Screen::controlAt(const QPoint& globalPos) const {
    QWidget* w = childAt(mapFromGlobal(globalPos));
    while (w && w != this) {
        if (w != dragGhost_ && coreOf(w)) return Ctl(w);
        w = w->parentWidget();
    }
    return {};
}

void Screen::beginDrag(const Ctl& source) {
    if (!source || unloaded_) return;
    dragSource_ = source;
    dragOverTarget_ = Ctl();
    pressed_ = nullptr;
    if (!dragGhost_) {
        dragGhost_ = new QLabel(this);
        dragGhost_->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    QPixmap pm = source.widget()->grab();
    QPixmap ghost(pm.size());
    ghost.fill(Qt::transparent);
    {
        QPainter gp(&ghost);
        gp.setOpacity(0.7);
        gp.drawPixmap(0, 0, pm);
        gp.setOpacity(1);
        gp.setPen(QPen(Qt::darkGray, 1, Qt::DashLine));
        gp.drawRect(ghost.rect().adjusted(0, 0, -1, -1));
    }
    dragGhost_->setPixmap(ghost);
    dragGhost_->resize(ghost.size());
    dragGhost_->move(source.widget()->mapTo(this, QPoint(0, 0)));
    dragGhost_->show();
    dragGhost_->QWidget::raise();
    if (isVisible()) grabMouse(Qt::ClosedHandCursor);
}

void Screen::dragMoved(const QPoint& globalPos) {
    if (!dragSource_) return;
    if (dragGhost_) {
        const QPoint p = mapFromGlobal(globalPos);
        dragGhost_->move(p - QPoint(dragGhost_->width() / 2, dragGhost_->height() / 2));
    }
    Ctl target = controlAt(globalPos);
    EvArgs a;
    a.source = dragSource_;
    if (!(target == dragOverTarget_)) {
        if (dragOverTarget_) {
            EvArgs l;
            l.source = dragSource_;
            l.state = 1;
            fire(dragOverTarget_, Ev::DragOver, l);
        }
        a.state = 0;
        dragOverTarget_ = target;
    } else {
        a.state = 2;
    }
    if (target) {
        const QPoint local = target.widget()->mapFromGlobal(globalPos);
        a.x = toTwips(local.x());
        a.y = toTwips(local.y());
        fire(target, Ev::DragOver, a);
    }
}

void Screen::dropOn(const Ctl& target, int x, int y) {
    const Ctl source = dragSource_;
    cancelDrag();
    if (!source) return;
    EvArgs a;
    a.source = source;
    a.x = x;
    a.y = y;
    if (target) fire(target, Ev::DragDrop, a);
    else fireForm(Ev::DragDrop, a);
}

void Screen::cancelDrag() {
    dragSource_ = Ctl();
    dragOverTarget_ = Ctl();
    if (dragGhost_) dragGhost_->hide();
    if (QWidget::mouseGrabber() == this) releaseMouse();
}

void Screen::mouseMoveEvent(QMouseEvent* e) {
    if (dragSource_) {
        dragMoved(e->globalPosition().toPoint());
        return;
    }
    EvArgs a;
    a.button = buttonsOf(e->buttons());
    a.x = toTwips(int(e->position().x()));
    a.y = toTwips(int(e->position().y()));
    fireForm(Ev::MouseMove, a);
}

void Screen::mousePressEvent(QMouseEvent* e) {
    if (dragSource_) return;
    EvArgs a;
    a.button = buttonsOf(Qt::MouseButtons(e->button()));
    a.x = toTwips(int(e->position().x()));
    a.y = toTwips(int(e->position().y()));
    fireForm(Ev::MouseDown, a);
}

void Screen::mouseDoubleClickEvent(QMouseEvent* e) {
    if (dragSource_) return;
    if (e->button() != Qt::LeftButton || !hasHandler("Form", Ev::DblClick)) {
        mousePressEvent(e); // the second press of a quick double click still counts
        return;
    }
    EvArgs a;
    a.button = buttonsOf(Qt::MouseButtons(e->button()));
    a.x = toTwips(int(e->position().x()));
    a.y = toTwips(int(e->position().y()));
    formDblClicked_ = true;
    fireForm(Ev::DblClick, a);
}

void Screen::mouseReleaseEvent(QMouseEvent* e) {
    if (dragSource_) {
        const QPoint g = e->globalPosition().toPoint();
        Ctl target = controlAt(g);
        QPoint local = target ? target.widget()->mapFromGlobal(g) : mapFromGlobal(g);
        dropOn(target, toTwips(local.x()), toTwips(local.y()));
        return;
    }
    EvArgs a;
    a.button = buttonsOf(Qt::MouseButtons(e->button()));
    a.x = toTwips(int(e->position().x()));
    a.y = toTwips(int(e->position().y()));
    fireForm(Ev::MouseUp, a);
    if (std::exchange(formDblClicked_, false)) return;
    if (e->button() != Qt::LeftButton) return;
    EvArgs c;
    fireForm(Ev::Click, c);
}

// A key a control lets through travels on to the controls around it and to
// the screen; its events were raised where it was first seen.
bool Screen::KeySeen::is(const QKeyEvent* e) const {
    return e == event && e->type() == type && e->key() == key && e->timestamp() == time;
}

void Screen::keyPressEvent(QKeyEvent* e) {
    if (std::exchange(keySeen_, {}).is(e)) return;
    EvArgs a;
    a.keyCode = keyCodeOf(e);
    a.shift = shiftOf(e->modifiers());
    fireForm(Ev::KeyDown, a);
    if (const int ascii = asciiOf(e)) {
        EvArgs p;
        p.keyAscii = ascii;
        fireForm(Ev::KeyPress, p);
    }
}

void Screen::keyReleaseEvent(QKeyEvent* e) {
    if (std::exchange(keySeen_, {}).is(e) || e->isAutoRepeat()) return;
    EvArgs a;
    a.keyCode = keyCodeOf(e);
    a.shift = shiftOf(e->modifiers());
    fireForm(Ev::KeyUp, a);
}

namespace {
// Drawn art layers by look. A screen's art is drawn once and every later
// show of a screen that looks the same copies it; the cost is its bytes.
QCache<QString, QPixmap>& artCache() {
    static QCache<QString, QPixmap> cache(64 * 1024 * 1024);
    return cache;
}
} // namespace

QPixmap Screen::artLayer() {
    const qreal dpr = devicePixelRatioF();
    const QString key = QString("%1|%2x%3|%4|%5|%6|%7")
                            .arg(artKey_)
                            .arg(width())
                            .arg(height())
                            .arg(visibleWidth())
                            .arg(accent_)
                            .arg(picture_.isNull() ? 0 : picture_.cacheKey())
                            .arg(dpr);
    if (const QPixmap* hit = artCache().object(key)) return *hit;
    QPixmap pm(QSize(width(), height()) * dpr);
    pm.setDevicePixelRatio(dpr);
    {
        QPainter p(&pm);
        paintArt(p);
    }
    const QSize px = pm.size();
    artCache().insert(key, new QPixmap(pm), std::max<qsizetype>(1, qsizetype(px.width()) * px.height() * 4));
    return pm;
}

void Screen::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    const QPixmap art = artLayer();
    for (const QRect& r : e->region()) {
        const qreal dpr = art.devicePixelRatio();
        p.drawPixmap(r, art, QRectF(r.topLeft() * dpr, r.size() * dpr));
    }
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // Glyphs that lie under hot spots belong to the background too.
    for (const auto& wp : controls_) {
        ControlCore* c = coreOf(wp.data());
        if (!c || c->glyph == art::Glyph::None || wp->parentWidget() != this) continue;
        const QRect r(toPx(c->l), toPx(c->t), toPx(c->w), toPx(c->h));
        if (e->region().intersects(r)) art::paintGlyph(p, c->glyph, r, c->enabled);
    }
}

int Screen::visibleWidth() const {
    return std::min(width(), parentWidget() ? parentWidget()->width() : toPx(kVisibleWidth));
}

void Screen::paintArt(QPainter& p) const {
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    auto rectOf = [](const ArtItem& a) { return QRect(toPx(a.left), toPx(a.top), toPx(a.width), toPx(a.height)); };
    // Every pixel is painted: a background of the whole screen comes first
    // unless the art brings its own.
    bool hasBackground = false;
    for (const ArtItem& a : art_) hasBackground |= a.kind == ArtKind::Background && a.width <= 0 && a.height <= 0;
    if (!hasBackground) art::paintBackground(p, rect(), accent_);
    if (!picture_.isNull()) p.drawPixmap(0, 0, picture_);
    // A screen designed wider than the frame is cut at its right edge: a
    // ribbon centred on the design is centred on what the child sees instead.
    const int visible = visibleWidth();
    for (const ArtItem& a : art_) {
        QRect r = rectOf(a);
        if (a.kind == ArtKind::Title && visible < width() && std::abs(2 * r.center().x() - width()) <= 4)
            r.moveLeft((visible - r.width()) / 2);
        const QString text = QString::fromUtf8(a.text);
        const int acc = a.accent ? a.accent : accent_;
        switch (a.kind) {
        case ArtKind::Background: art::paintBackground(p, r.isEmpty() ? rect() : r, acc); break;
        case ArtKind::Title: art::paintTitle(p, r, text, acc); break;
        case ArtKind::Panel: art::paintPanel(p, r, text); break;
        case ArtKind::Toolbar: art::paintToolbar(p, r, acc); break;
        case ArtKind::Glyph: art::paintGlyph(p, a.glyph, r); break;
        case ArtKind::Tile: art::paintTile(p, r, QString::fromUtf8(a.emoji), text, acc); break;
        case ArtKind::Text:
            art::paintText(p, r, text, a.size ? a.size : 14, a.colour == kNone ? art::ink() : vbColor(a.colour));
            break;
        case ArtKind::Emoji: p.drawPixmap(r, art::emoji(QString::fromUtf8(a.emoji), std::max(r.width(), r.height())));
            break;
        case ArtKind::Picture: {
            const QPixmap pm = LoadScreenPicture(text);
            if (!pm.isNull()) p.drawPixmap(r, pm);
            break;
        }
        }
    }
}

// ---------------------------------------------------------------- registry

namespace {
QHash<QString, ScreenRegistry::Factory>& factories() {
    static QHash<QString, ScreenRegistry::Factory> f;
    return f;
}
} // namespace

bool ScreenRegistry::add(const QString& name, Factory f) {
    factories().insert(name.toLower(), std::move(f));
    return true;
}

Screen* ScreenRegistry::create(const QString& name) {
    auto it = factories().constFind(name.toLower());
    if (it == factories().constEnd()) return nullptr;
    try {
        return it.value()();
    } catch (...) {
        noteCaughtFault("making screen " + name, std::current_exception());
        return nullptr;
    }
}

void noteCaughtFault(const QString& where, std::exception_ptr fault) {
#ifndef NDEBUG
    QString what = "unknown exception";
    try {
        if (fault) std::rethrow_exception(fault);
    } catch (const std::exception& e) {
        what = QString::fromLocal8Bit(e.what());
    } catch (...) {
    }
    std::fprintf(stderr, "schoolbag: fault caught in %s: %s\n", qPrintable(where), qPrintable(what));
    std::fflush(stderr);
#else
    Q_UNUSED(where);
    Q_UNUSED(fault);
#endif
}

bool ScreenRegistry::has(const QString& name) { return factories().contains(name.toLower()); }

QStringList ScreenRegistry::names() { return factories().keys(); }

} // namespace sb
