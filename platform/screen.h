#pragma once
// A screen of the program: a child of the frame window built from a table of
// controls, with handlers bound to control events by name.
#include "platform/artwork.h"
#include "platform/control.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <exception>
#include <functional>
#include <span>
#include <vector>

class QLabel;

namespace sb {

enum class Ev {
    Click,
    DblClick,
    MouseDown,
    MouseMove,
    MouseUp,
    KeyDown,
    KeyPress,
    KeyUp,
    Change,
    Scroll,
    GotFocus,
    LostFocus,
    Timer,
    DragOver,
    DragDrop,
};

// Mouse buttons and shift state as the handlers see them.
enum { LeftButton = 1, RightButton = 2, MiddleButton = 4 };
enum { ShiftMask = 1, CtrlMask = 2, AltMask = 4 };

struct EvArgs {
    int index = -1;     // element index of the control array, -1 for single controls
    int button = 0;     // mouse events
    int shift = 0;
    int x = 0, y = 0;   // mouse and drag events: twips within the control
    int keyAscii = 0;   // KeyPress: set to 0 to swallow the key, or change it
    int keyCode = 0;    // KeyDown/KeyUp: the key (Qt::Key for letters/digits is the ASCII upper case)
    Ctl source;         // DragOver/DragDrop: the control being dragged
    int state = 0;      // DragOver: 0 enter, 1 leave, 2 over
};

using Handler = std::function<void(EvArgs&)>;

// Picture drawn into a screen's background (its artwork). Places in twips.
enum class ArtKind { Background, Title, Panel, Toolbar, Glyph, Tile, Text, Emoji, Picture };
struct ArtItem {
    ArtKind kind = ArtKind::Panel;
    int left = 0, top = 0, width = 0, height = 0;
    const char* text = "";      // title, panel caption, tile caption, text, picture name
    art::Glyph glyph = art::Glyph::None;
    int accent = 0;
    const char* emoji = "";
    int size = 0;               // text pixel size (0: fit)
    std::int64_t colour = kNone;
};

// Every name a screen looks up or binds is one of its controls, one its
// design declares absent, or "Form". While the check is on (under test and in
// debug builds) any other name is a misspelling and is reported; a release
// build never checks and never stops.
class NameCheck {
public:
    using Reporter = std::function<void(const QString& screen, const QString& call, const QString& name)>;
    static bool on() { return on_; }
    static void setOn(bool on) { on_ = on; }
    // Where a report goes (the one before is returned); without one a debug
    // build stops with the report.
    static Reporter setReporter(Reporter r);
    static void report(const QString& screen, const QString& call, const QString& name);

private:
    static bool on_;
};

// What the child sees of a screen: the frame's client area is this wide, and a
// screen designed wider is cut at its right edge. Artwork that spans or centres
// on a screen is drawn for this width; controls keep their places.
constexpr int kVisibleWidth = 14880;

class Screen : public QWidget {
    Q_OBJECT
public:
    // Screens are designed 15345 x 10800 twips unless said otherwise.
    Screen(const QString& name, std::span<const ControlSpec> controls, std::span<const ArtItem> art = {},
           int widthTwips = 15345, int heightTwips = 10800);
    ~Screen() override;

    QString screenName() const { return name_; }
    // The artwork drawn under the controls, as laid out.
    std::span<const ArtItem> artItems() const { return art_; }

    // Called once after the controls exist and before the screen is shown.
    virtual void Form_Load() {}
    // Called when the screen is unloaded.
    virtual void Form_Unload() {}

    // Controls this screen's design leaves out although the shared code of its
    // family addresses them: they look up as empty handles and take bindings
    // harmlessly. The names must live as long as the screen.
    void declareAbsent(std::span<const char* const> names);
    // Whether the control exists (element `index` of an array; with -1 the
    // single control or any element), asked without the name check.
    bool has(const QString& name, int index = -1) const;

    Ctl ctl(const QString& name, int index = -1) const;
    Ctl operator()(const QString& name, int index = -1) const { return ctl(name, index); }
    // All elements of a control array in index order.
    QList<Ctl> elements(const QString& name) const;
    // Creates element `index` of a control array from its lowest element, with
    // its look and hidden, as new elements start. An existing index is passed over.
    Ctl loadElement(const QString& name, int index);
    void unloadElement(const QString& name, int index);

    void on(const QString& control, Ev ev, Handler h);
    void onClick(const QString& control, std::function<void()> f);
    void onClick(const QString& control, std::function<void(int)> f); // control arrays
    // "Form" events use the name "Form".
    bool keyPreview = false;

    // Closes this screen; the screen beneath is uncovered.
    void unload();
    bool isUnloaded() const { return unloaded_; }
    // Minimises the frame window.
    void minimizeFrame();

    void setArtAccent(int a) { accent_ = a; update(); }
    int artAccent() const { return accent_; }
    // The form's own picture, drawn under everything.
    bool setPicture(const QString& relativeName);

    // Raises an event as if the user had caused it (used by the controls,
    // the harness and by screens calling their own handlers).
    void fire(const Ctl& c, Ev ev, EvArgs& a);
    // Tests advance timers by hand: while set, the clock never fires a
    // screen timer, so a slow machine cannot add ticks of its own.
    static void setTimersByHand(bool byHand);
    static bool timersByHand();
    void fireForm(Ev ev, EvArgs& a);
    bool hasHandler(const QString& control, Ev ev) const;
    // Every bound handler as "name|Event" (name in lower case), sorted.
    QStringList boundEvents() const;

    // Drag in progress (begun by Ctl::drag or by an auto-drag control).
    void beginDrag(const Ctl& source);
    Ctl dragSource() const { return dragSource_; }
    // Finishes the drag over target at (x, y) twips within it.
    void dropOn(const Ctl& target, int x, int y);
    void cancelDrag();

    // Internal: used by the control widgets.
    void registerControl(QWidget* w);
    void forgetControl(QWidget* w);
    const std::vector<QPointer<QWidget>>& allControls() const { return controls_; }

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override;
    void paintEvent(QPaintEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void keyReleaseEvent(QKeyEvent*) override;

private:
    struct KeySeen {
        const QKeyEvent* event = nullptr;
        int type = 0, key = 0;
        unsigned long long time = 0;
        bool is(const QKeyEvent* e) const;
    };
    KeySeen keySeen_; // the key event a control raised last
    // The background, picture and art items, drawn once per look and kept.
    QPixmap artLayer();
    void paintArt(QPainter& p) const;
    int visibleWidth() const; // what the frame shows of a screen designed wider

    QWidget* createControl(const ControlSpec& spec, QWidget* parent);
    bool handleKey(QWidget* w, QKeyEvent* e, bool press);
    void focusArrived(QWidget* w);
    void focusLeft(QWidget* w);
    bool handleMouse(QWidget* w, QMouseEvent* e);
    bool filtersKeys(QWidget* w) const;
    Ctl controlAt(const QPoint& screenPos) const;
    QWidget* find(const QString& name, int index) const { return byName_.value(key(name, index)); }
    static QString key(const QString& name, int index);
    void checkName(const char* call, const QString& name) const {
        if (NameCheck::on()) checkKnown(call, name);
    }
    void checkKnown(const char* call, const QString& name) const;
    void bind(const char* call, const QString& control, Ev ev, Handler h);
    void dragMoved(const QPoint& screenPos);

    QString name_;
    std::vector<QPointer<QWidget>> controls_;
    QMultiHash<QString, QPointer<QWidget>> arrays_; // the elements of each control array, by lower-case name
    QHash<QString, QWidget*> byName_; // "name" or "name(3)", lower case
    QHash<QString, Handler> handlers_; // "name|ev", lower case
    QSet<QString> known_;              // every control name made, lower case (kept while names are checked)
    std::vector<const char*> absent_;  // declared absent
    std::vector<ArtItem> art_;
    QString artKey_; // what the art items look like, for the art cache
    int accent_ = 0;
    QPixmap picture_;
    bool unloaded_ = false;
    Ctl dragSource_;
    Ctl dragOverTarget_;
    QLabel* dragGhost_ = nullptr;
    QPointer<QWidget> pressed_;
    QPointer<QWidget> focusHolder_; // the control that was told GotFocus last
    bool dragStartedOnPress_ = false;
    bool formDblClicked_ = false; // the release after a handled double click is no click
};

// A guard caught a fault and skipped the step that failed. The child sees
// nothing; a debug build writes one line naming the place to standard error,
// so the fault is seen during development.
void noteCaughtFault(const QString& where, std::exception_ptr fault);

// Factory of screens by name, so menus open screens from their tables.
class ScreenRegistry {
public:
    using Factory = std::function<Screen*()>;
    static bool add(const QString& name, Factory f);
    static Screen* create(const QString& name);
    static bool has(const QString& name);
    static QStringList names();
};

#define SB_REGISTER_SCREEN(NAME, CLASS) \
    static const bool sb_registered_##CLASS = ::sb::ScreenRegistry::add(NAME, [] { return new CLASS; });

} // namespace sb
