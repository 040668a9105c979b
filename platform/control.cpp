/*
 * Builds the widgets of a screen from their specs and gives the program one handle type, Ctl, to
 * read and change them. makeControlWidget picks the widget for a kind, copies the spec into the
 * ControlCore that the widget carries, then applies geometry, look, text and state in that order.
 * A Ctl method finds the core through coreOf, changes it, and passes the change on through
 * applyGeometry, applyLook or a repaint; the paint methods draw from the core. Positions are kept
 * in twips and turned into pixels when the widget is placed or drawn. What the user can change,
 * such as typed text, list entries and check marks, lives in the Qt widget and is read back from
 * there.
 */
#include "platform/control.h"

#include "platform/controlwidgets.h"
#include "platform/artwork.h"
#include "platform/pictures.h"
#include "platform/screen.h"
#include "platform/twips.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QValidator>
#include <algorithm>

namespace sb {

// ---------------------------------------------------------------- widgets

ControlCore* coreOf(const QWidget* w) {
    // Null in gives null out, as does a widget that carries no core, so callers need a single test
    // for both.
    if (!w) return nullptr;
    // A cast across the inheritance tree: the widget classes derive from a Qt class and from
    // CoreHolder side by side, so a static_cast from QWidget could not do this.
    auto* h = dynamic_cast<const CoreHolder*>(w);
    return h ? const_cast<ControlCore*>(&h->core) : nullptr;
}

QFont fontOf(const ControlCore& c) {
    QFont f(c.fontFamily);
    // Points become pixels at 96 dots per inch: 12 points give 16 pixels, 8.25 give 11. The floor
    // of 1 is there because Qt refuses a pixel size of 0 or less.
    f.setPixelSize(std::max(1, int(std::lround(c.fontSize * 4.0 / 3.0))));
    f.setBold(c.bold);
    f.setItalic(c.italic);
    f.setUnderline(c.underline);
    f.setStrikeOut(c.strikethrough);
    return f;
}

static Qt::Alignment qtAlign(int a, bool vcentre) {
    // Values other than the right and centre constants fall back to left.
    Qt::Alignment h = a == AlignRight ? Qt::AlignRight : a == AlignCenter ? Qt::AlignHCenter : Qt::AlignLeft;
    return h | (vcentre ? Qt::AlignVCenter : Qt::AlignTop);
}

void LabelW::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const ControlCore& c = core;
    if (c.back != kNone) p.fillRect(rect(), vbColor(c.back));
    if (c.boxed) {
        p.setPen(QPen(Qt::black, 1));
        // A one pixel pen draws the right and bottom edges just outside the rectangle it is given,
        // so one pixel is taken off to keep them inside the widget.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    if (c.caption.isEmpty()) return;
    QFont f = fontOf(c);
    // A one-line label whose text runs a little past its width (our fonts are
    // close to, not exactly, the designed ones) shrinks its text rather than cut it.
    // A label with room for one line only never wraps: a second line would
    // be cut off, so what is judged to fit is drawn on one line.
    QFontMetricsF fm(f);
    // With a font 16 pixels high, a label lower than 32 pixels counts as one line. A caption with
    // its own line break is never treated so, whatever the height.
    const bool oneLine = height() < 2 * fm.height() && !c.caption.contains('\n');
    if (oneLine) {
        const qreal avail = width() - (c.boxed ? 4 : 0);
        // At most four steps of one pixel each, so 16 pixel text stops at 12 even if it is still
        // too wide. The shrunken size is used for this painting only; the core keeps its font
        // size.
        for (int i = 0; i < 4 && fm.horizontalAdvance(c.caption) > avail; ++i) {
            f.setPixelSize(std::max(1, f.pixelSize() - 1));
            fm = QFontMetricsF(f);
        }
    }
    p.setFont(f);
    QColor fg = c.fore == kNone ? QColor(Qt::black) : vbColor(c.fore);
    // Grey wins over the label's own colour while it is disabled.
    if (!c.enabled) fg = QColor(0x80, 0x80, 0x80);
    p.setPen(fg);
    const QRect r = c.boxed ? rect().adjusted(2, 1, -2, -1) : rect();
    // A boxed line stands in the middle of its box, clear of the top edge.
    p.drawText(r, int(qtAlign(c.align, oneLine && c.boxed)) | (oneLine ? 0 : int(Qt::TextWordWrap)), c.caption);
}

void LabelW::fitToText() {
    ControlCore& c = core;
    QFontMetrics fm(fontOf(c));
    // The huge rectangle leaves nothing to wrap against, so only line breaks in the caption make
    // new lines.
    const QRect br = fm.boundingRect(QRect(0, 0, 100000, 100000), Qt::AlignLeft, c.caption);
    // The extra 4 pixels in width and 2 in height match the inset of 2 and 1 on each side that
    // paintEvent leaves inside a box. An empty caption still gets the height of one line.
    c.w = toTwips(std::max(1, br.width() + (c.boxed ? 4 : 0)));
    c.h = toTwips(std::max(fm.height(), br.height()) + (c.boxed ? 2 : 0));
    applyGeometry(this);
}

void ImageW::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const ControlCore& c = core;
    // An Image never fills its background, so what lies below shows around and through its
    // picture; a PictureBox does when it has a back colour.
    if (c.kind == Kind::PictureBox && c.back != kNone) p.fillRect(rect(), vbColor(c.back));
    if (!c.pixmap.isNull()) {
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        if (c.stretch) {
            p.drawPixmap(rect(), c.pixmap);
        } else {
            // Our own pictures may not match the designed size exactly: a picture
            // larger than its control is scaled down to fit, never cut off.
            QSize s = c.pixmap.size();
            // A 200 by 100 picture in a 100 by 100 control becomes 100 by 50. An Image then
            // centres it at y 25, while a PictureBox keeps it in the top left corner. Smaller
            // pictures are not enlarged.
            if (s.width() > width() || s.height() > height()) s.scale(size(), Qt::KeepAspectRatio);
            const int x = c.kind == Kind::Image ? (width() - s.width()) / 2 : 0;
            const int y = c.kind == Kind::Image ? (height() - s.height()) / 2 : 0;
            p.drawPixmap(QRect(QPoint(x, y), s), c.pixmap);
        }
    }
    if (c.boxed) {
        p.setPen(QPen(QColor(0x40, 0x40, 0x40), 1));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void ShapeW::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const ControlCore& c = core;
    const int bw = std::max(1, c.borderWidth);
    // The pen is centred on the outline, so the outline moves in by half the border width; a
    // border of 3 needs 1.5 on each side to stay inside the widget.
    QRectF r = QRectF(rect()).adjusted(bw / 2.0, bw / 2.0, -bw / 2.0, -bw / 2.0);
    const bool square = c.shape == ShapeKind::Square || c.shape == ShapeKind::Circle ||
                        c.shape == ShapeKind::RoundedSquare;
    if (square) {
        // The square kinds use the largest square that fits, centred: an area of 100 by 60 gives a
        // side of 60 with 20 free at left and right.
        const double side = std::min(r.width(), r.height());
        r = QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
    }
    p.setPen(c.border == kNone ? QPen(Qt::NoPen) : QPen(vbColor(c.border), bw));
    p.setBrush(c.fill == kNone ? QBrush(Qt::NoBrush) : QBrush(vbColor(c.fill)));
    switch (c.shape) {
    case ShapeKind::Oval:
    case ShapeKind::Circle: p.drawEllipse(r); break;
    case ShapeKind::RoundedRectangle:
    case ShapeKind::RoundedSquare: {
        // The corner radius follows the shorter side, so a shape 60 high gets corners of 10.
        const double rad = std::min(r.width(), r.height()) / 6.0;
        p.drawRoundedRect(r, rad, rad);
        break;
    }
    default: p.drawRect(r); break;
    }
}

void ButtonW::paintEvent(QPaintEvent* e) {
    // Without a picture Qt draws the button as usual; the layout below is for picture buttons
    // alone.
    if (graphic_.isNull()) {
        QPushButton::paintEvent(e);
        return;
    }
    QStylePainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    // Text and icon are taken out of the option so the style draws just the button face; both
    // caption and picture are placed by hand afterwards.
    opt.text.clear();
    opt.icon = QIcon();
    p.drawControl(QStyle::CE_PushButtonBevel, opt);
    const QRect face = rect().adjusted(3, 3, -3, -3);
    // The caption takes a strip one text line high at the bottom and the picture gets the rest. On
    // a button 46 high the face is 40, and a 16 pixel font leaves 24 for the picture.
    const int captionHeight = text().isEmpty() ? 0 : fontMetrics().height();
    const QRect pictureArea = face.adjusted(0, 0, 0, -captionHeight);
    if (pictureArea.height() > 0) {
        const QPixmap pm = graphic_.scaled(pictureArea.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        p.drawPixmap(pictureArea.x() + (pictureArea.width() - pm.width()) / 2,
                     pictureArea.y() + (pictureArea.height() - pm.height()) / 2, pm);
    }
    if (captionHeight > 0) {
        p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
        // QRect::bottom() is the last row inside the rectangle, not the one after it, hence the +
        // 1.
        p.drawText(QRect(face.left(), face.bottom() - captionHeight + 1, face.width(), captionHeight),
                   Qt::AlignCenter | Qt::TextSingleLine, text());
    }
}

namespace {
// What the clipboard holds as text; empty when it holds none, also on a
// platform without a mouse selection.
QString clipboardText(QClipboard::Mode mode) {
    QClipboard* cb = QGuiApplication::clipboard();
    if (!cb || (mode == QClipboard::Selection && !cb->supportsSelection())) return {};
    return cb->text(mode);
}
bool middleButtonPastes(const QMouseEvent* e) {
    // Where the platform has no mouse selection this is false, and the middle button goes on to
    // Qt's own handling.
    return e->button() == Qt::MiddleButton && QGuiApplication::clipboard() &&
           QGuiApplication::clipboard()->supportsSelection();
}
} // namespace

void TextMW::pasteFrom(QClipboard::Mode mode) { insertPlain(clipboardText(mode)); }

void TextMW::insertPlain(const QString& text) {
    // The read-only test stands here once for the keyboard, middle button, menu and drop paths,
    // which all end in this method.
    if (isReadOnly() || text.isEmpty()) return;
    QTextCursor cur = textCursor();
    // insertText replaces a selection if there is one. textCursor() returned a copy, so it is set
    // back to put the caret behind the new text.
    cur.insertText(text);
    setTextCursor(cur);
    ensureCursorVisible();
}

void TextMW::keyPressEvent(QKeyEvent* e) {
    // Caught before the base class can paste by itself. matches() covers the key sequences that
    // the platform binds to Paste, and the key is accepted even when a read-only box inserts
    // nothing.
    if (e->matches(QKeySequence::Paste)) {
        pasteFrom(QClipboard::Clipboard);
        e->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(e);
}

void TextMW::mousePressEvent(QMouseEvent* e) {
    if (middleButtonPastes(e)) { // the paste comes with the release
        e->accept();
        return;
    }
    QPlainTextEdit::mousePressEvent(e);
}

void TextMW::mouseReleaseEvent(QMouseEvent* e) {
    if (middleButtonPastes(e)) {
        // The selection goes where the button was let go, as everywhere on X11.
        if (!isReadOnly()) setTextCursor(cursorForPosition(e->position().toPoint()));
        pasteFrom(QClipboard::Selection);
        e->accept();
        return;
    }
    QPlainTextEdit::mouseReleaseEvent(e);
}

void TextMW::contextMenuEvent(QContextMenuEvent* e) {
    // The caller owns this menu. As popup() below returns at once, the menu has to delete itself
    // when it closes.
    QMenu* menu = createStandardContextMenu(e->pos());
    if (!menu) return;
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The menu's own Paste is swapped for one that takes our path.
    for (QAction* own : menu->actions()) {
        // Found by its object name, because the visible text changes with the language.
        if (own->objectName() != QLatin1String("edit-paste")) continue;
        auto* paste = new QAction(own->icon(), own->text(), menu);
        paste->setShortcut(own->shortcut());
        paste->setObjectName(own->objectName());
        // Decided at the moment the menu opens: grey in a read-only box or when the clipboard has
        // no text.
        paste->setEnabled(!isReadOnly() && !clipboardText(QClipboard::Clipboard).isEmpty());
        QObject::connect(paste, &QAction::triggered, this, [this] { pasteFrom(QClipboard::Clipboard); });
        // The new action goes in before the old one leaves, so it takes the same place in the
        // menu.
        menu->insertAction(own, paste);
        menu->removeAction(own);
        break;
    }
    menu->popup(e->globalPos());
    e->accept();
}

// Data without text, such as a bare image, is refused here, so it can be neither dropped nor
// pasted.
bool TextMW::canInsertFromMimeData(const QMimeData* source) const { return source && source->hasText(); }

void TextMW::insertFromMimeData(const QMimeData* source) {
    if (source && source->hasText()) insertPlain(source->text());
}

void LineW::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const ControlCore& c = core;
    if (c.border == kNone) return;
    p.setPen(QPen(vbColor(c.border), std::max(1, c.borderWidth), Qt::SolidLine, Qt::RoundCap));
    const QPoint o = pos();
    // The ends are kept in twips in the parent's coordinates, 15 to the pixel, and moved by the
    // widget's own position. With x1 at 1500 and the widget at 99, the line starts at local x 1.
    // Dividing by 15.0 keeps fractions of a pixel.
    p.drawLine(QPointF(c.x1 / 15.0 - o.x(), c.y1 / 15.0 - o.y()), QPointF(c.x2 / 15.0 - o.x(), c.y2 / 15.0 - o.y()));
}

void FrameW::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const ControlCore& c = core;
    if (c.back != kNone) p.fillRect(rect(), vbColor(c.back));
    QFont f = fontOf(c);
    QFontMetrics fm(f);
    // The top edge of the frame runs through the middle of the caption: 9 pixels down for a font
    // 18 high.
    const int top = c.caption.isEmpty() ? 1 : fm.height() / 2;
    p.setPen(QPen(QColor(0x90, 0x90, 0x90), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, top + 0.5, -0.5, -0.5), 4, 4);
    if (!c.caption.isEmpty()) {
        p.setFont(f);
        const QRect tr(8, 0, fm.horizontalAdvance(c.caption) + 6, fm.height());
        // Painted over the frame line so that it breaks off behind the caption; without a back
        // colour the window colour hides it. The 6 extra pixels leave 3 free on each side of the
        // text.
        p.fillRect(tr, c.back != kNone ? vbColor(c.back) : palette().window().color());
        p.setPen(c.fore == kNone ? QColor(Qt::black) : vbColor(c.fore));
        p.drawText(tr, Qt::AlignCenter, c.caption);
    }
}

TimerW::TimerW(QWidget* parent) : QWidget(parent) {}

void applyGeometry(QWidget* w) {
    ControlCore* c = coreOf(w);
    if (!c) return;
    if (c->kind == Kind::Line) {
        const int pad = std::max(1, c->borderWidth);
        const int l = toPx(std::min(c->x1, c->x2)) - pad, t = toPx(std::min(c->y1, c->y2)) - pad;
        const int r = toPx(std::max(c->x1, c->x2)) + pad, b = toPx(std::max(c->y1, c->y2)) + pad;
        w->setGeometry(l, t, std::max(1, r - l), std::max(1, b - t));
        // Needed as well as setGeometry: swapping the ends to the other diagonal leaves the box
        // the same, and Qt would not repaint for that.
        w->update();
        return;
    }
    if (c->kind == Kind::Timer) {
        // A timer takes no room on the screen, whatever position and size its spec holds.
        w->setGeometry(0, 0, 0, 0);
        return;
    }
    w->setGeometry(toPx(c->l), toPx(c->t), std::max(0, toPx(c->w)), std::max(0, toPx(c->h)));
}

static QString colourCss(std::int64_t c) { return vbColor(c).name(); }

void TextW::paintEvent(QPaintEvent* e) {
    // Returning before the base class paints hides the text and the caret as well; the box can
    // still hold the focus.
    if (drawsNothing) return;
    // The temporary painter is gone at the end of this statement, before QLineEdit opens its own.
    // Two painters must not be active on one widget together.
    if (fill_.isValid()) QPainter(this).fillRect(rect(), fill_);
    QLineEdit::paintEvent(e);
    // A box the child types into always shows where it is, with a border or without.
    if (!hasFrame() && !isReadOnly()) {
        QPainter p(this);
        p.setPen(QPen(QColor(0x7A, 0x7A, 0x7A), 1));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

namespace {
// The look a style sheet of "color", "background-color" and "border:none"
// gives a one-line box, through its palette and frame.
void applyLineLook(TextW* t, const ControlCore& c) {
    t->setFrame(c.boxed);
    // Back to the default palette, so colours set earlier leave no trace.
    if (c.boxed && c.fore == kNone && c.back == kNone) { // the plain box
        t->setPalette(QPalette());
        t->setFill({});
        return;
    }
    QPalette pal = QApplication::palette(t);
    // With every role marked as set, later palette changes in a parent or the application do not
    // show through.
    pal.setResolveMask(~QPalette::ResolveMask(0)); // all its own, as under a style sheet
    if (c.fore != kNone)
        for (auto role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
            pal.setBrush(role, vbColor(c.fore));
    if (c.back != kNone) {
        pal.setBrush(QPalette::Base, vbColor(c.back));
        pal.setBrush(QPalette::Window, vbColor(c.back));
    }
    t->setPalette(pal);
    // A bare box is filled even when it has just a text colour; pal then still holds the
    // application's own base colour.
    t->setFill(c.boxed ? QColor() : pal.color(QPalette::Base)); // a bare box is filled to its edges
}
} // namespace

void applyLook(QWidget* w) {
    ControlCore* c = coreOf(w);
    if (!c) return;
    w->setFont(fontOf(*c));
    // One-line boxes get their look from palette and frame and leave here, so the TextBox case
    // below serves the multi-line box.
    if (auto* t = dynamic_cast<TextW*>(w)) {
        applyLineLook(t, *c);
        t->setAlignment(qtAlign(c->align, true));
        return;
    }
    QString css;
    switch (c->kind) {
    case Kind::TextBox:
    case Kind::Combo:
    case Kind::List:
        if (c->fore != kNone) css += "color:" + colourCss(c->fore) + ";";
        if (c->back != kNone) css += "background-color:" + colourCss(c->back) + ";";
        if (c->kind == Kind::TextBox && !c->boxed) css += "border:none;";
        break;
    case Kind::Button:
    case Kind::Option:
    case Kind::Check:
        if (c->back != kNone) css += "background-color:" + colourCss(c->back) + ";";
        // Its own colour while it can be clicked; greyed, as every control, while it cannot.
        if (c->fore != kNone) css = "*{" + css + "} *:enabled{color:" + colourCss(c->fore) + ";}";
        break;
    default: break;
    }
    // Setting a style sheet re-polishes the control even when nothing changed.
    if (!css.isEmpty() && css != w->styleSheet()) w->setStyleSheet(css);
    if (auto* t = dynamic_cast<TextW*>(w)) t->setAlignment(qtAlign(c->align, true));
    // The kinds that paint themselves use no style sheet; they read the new values from the core
    // when this repaint comes.
    w->update();
}

namespace {
// Refuses a user edit that brings in a character the box does not take; the
// text the program wrote last counts as good, whatever it holds.
class AcceptedCharsValidator : public QValidator {
public:
    AcceptedCharsValidator(const QString& chars, bool leadingMinus, const QString& now, QObject* parent)
        : QValidator(parent), chars_(chars), leadingMinus_(leadingMinus), good_(now) {}
    State validate(QString& input, int&) const override {
        // Counts are compared, not contents. With digits accepted and "3 x" written by the
        // program, two characters are foreign: typing 5 keeps the count at two and passes, typing
        // y makes three and is refused. Deleting always passes.
        if (foreign(input) > foreign(good_)) return Invalid;
        // The accepted text becomes the new measure, so a foreign character that the user has
        // deleted cannot be typed again.
        good_ = input;
        return Acceptable;
    }
    // Called before the program's text goes into the box, so that the text is measured against
    // itself and not against what stood there before.
    void programWrote(const QString& s) { good_ = s; }

private:
    qsizetype foreign(const QString& s) const {
        // Just a minus in first place is let through: "-5" counts no foreign character, "5-"
        // counts one.
        const qsizetype sign = leadingMinus_ && s.startsWith(u'-') ? 1 : 0;
        return std::count_if(s.begin() + sign, s.end(), [this](QChar ch) { return !chars_.contains(ch); });
    }
    QString chars_;
    bool leadingMinus_;
    // Mutable because validate() is const in QValidator yet has to remember the last good text.
    mutable QString good_;
};
} // namespace

void applyAcceptedChars(QWidget* w) {
    ControlCore* c = coreOf(w);
    auto* t = dynamic_cast<TextW*>(w);
    if (!c || !t) return;
    // setValidator does not take ownership, so an old validator would stay alive as a child of the
    // box until the box itself goes.
    if (auto* old = dynamic_cast<const AcceptedCharsValidator*>(t->validator())) delete old;
    t->setValidator(nullptr);
    // An empty set means no restriction. The text now in the box is passed as the first good one,
    // so setting the rule does not reject it.
    if (!c->acceptedChars.isEmpty())
        t->setValidator(new AcceptedCharsValidator(c->acceptedChars, c->acceptsLeadingMinus, t->text(), t));
}

QWidget* makeControlWidget(const ControlSpec& s, QWidget* parent, Screen* screen) {
    QWidget* w = nullptr;
    switch (s.kind) {
    case Kind::Label: w = new LabelW(parent); break;
    case Kind::Image:
    case Kind::PictureBox: w = new ImageW(parent); break;
    case Kind::Shape: w = new ShapeW(parent); break;
    case Kind::Line: w = new LineW(parent); break;
    case Kind::Frame: w = new FrameW(parent); break;
    case Kind::TextBox:
        // Style 1 is the multi-line box; every other style gives the one-line box. maxLength and
        // focusOnly are applied to the latter alone.
        if (s.style == 1) {
            auto* t = new TextMW(parent);
            t->setReadOnly(s.locked);
            w = t;
        } else {
            auto* t = new TextW(parent);
            // Zero or less leaves Qt's own limit in place.
            if (s.maxLength > 0) t->setMaxLength(s.maxLength);
            t->setReadOnly(s.locked);
            t->drawsNothing = s.focusOnly;
            w = t;
        }
        break;
    case Kind::Button: w = new ButtonW(parent); break;
    case Kind::Option: w = new OptionW(parent); break;
    case Kind::Check: w = new CheckW(parent); break;
    case Kind::Combo: {
        auto* cb = new ComboW(parent);
        // Style 2 is the fixed list, where the user can pick but not type.
        cb->setEditable(s.style != 2);
        if (cb->isEditable()) {
            // What is typed stays as typed: no completion to a list entry, no new entries.
            cb->setCompleter(nullptr);
            cb->setInsertPolicy(QComboBox::NoInsert);
        }
        w = cb;
        break;
    }
    case Kind::List: w = new ListW(parent); break;
    case Kind::HScroll: w = new ScrollW(Qt::Horizontal, parent); break;
    case Kind::VScroll: w = new ScrollW(Qt::Vertical, parent); break;
    case Kind::Slider: w = new SliderW(Qt::Horizontal, parent); break;
    case Kind::Timer: w = new TimerW(parent); break;
    case Kind::ListView: {
        auto* lv = new ListViewW(parent);
        lv->setRootIsDecorated(false);
        lv->setColumnCount(0);
        w = lv;
        break;
    }
    }
    // Each kind needs a case above that makes a widget carrying a core, since the core is used
    // here without a test. A new Kind must be added there first.
    ControlCore& c = *coreOf(w);
    c.screen = screen;
    c.spec = s;
    c.name = QString::fromUtf8(s.name);
    c.index = s.index;
    c.kind = s.kind;
    c.l = s.left;
    c.t = s.top;
    c.w = s.width;
    c.h = s.height;
    // For a line, left and top of the spec are also its first end; x2 and y2 give the second.
    c.x1 = s.left;
    c.y1 = s.top;
    c.x2 = s.x2;
    c.y2 = s.y2;
    c.fore = s.fore;
    c.back = s.back;
    c.fill = s.fill;
    c.border = s.border;
    c.borderWidth = s.borderWidth;
    c.shape = s.shape;
    c.boxed = s.boxed;
    c.autosize = s.autosize;
    c.stretch = s.stretch;
    c.autoDrag = s.autoDrag;
    c.align = s.align;
    c.enabled = s.enabled;
    c.tag = QString::fromUtf8(s.tag);
    c.fontFamily = QString::fromUtf8(s.font.family);
    c.fontSize = s.font.size;
    c.bold = s.font.bold;
    c.italic = s.font.italic;
    c.underline = s.font.underline;
    c.glyph = s.glyph;
    // An index of 0 or more marks a member of a control array, so index 3 of "Box" is named
    // "Box(3)"; a negative index leaves the bare name.
    w->setObjectName(s.index >= 0 ? QString("%1(%2)").arg(c.name).arg(s.index) : c.name);
    // Move events then arrive without a button held down.
    w->setMouseTracking(true);
    // Clicks on shapes and lines fall through to what lies beneath them.
    if (s.kind == Kind::Shape || s.kind == Kind::Line) w->setAttribute(Qt::WA_TransparentForMouseEvents);
    if (s.kind == Kind::Label || s.kind == Kind::Image || s.kind == Kind::Shape || s.kind == Kind::Line)
        w->setAttribute(Qt::WA_TranslucentBackground);

    // From here on the handle does the work, so starting values take the same path as later
    // changes. Its methods branch on c.kind, which is why the core is filled first.
    Ctl h(w);
    // The spec's strings are tested by their first character: they may be empty but must not be
    // null.
    if (*s.tip) w->setToolTip(QString::fromUtf8(s.tip));
    if (s.kind == Kind::HScroll || s.kind == Kind::VScroll || s.kind == Kind::Slider) {
        auto* sl = static_cast<QAbstractSlider*>(w);
        // The range comes before the value, because Qt clamps a value to the range in force. A
        // start value of 500 set first would be cut to 99, the default maximum.
        sl->setRange(s.min, s.max);
        sl->setSingleStep(s.smallChange);
        sl->setPageStep(s.largeChange);
        sl->setValue(s.value);
    }
    if (s.kind == Kind::Timer) static_cast<TimerW*>(w)->timer.setInterval(s.interval);
    if (*s.items) {
        // The entries are separated by a bar, so "A|B" adds two.
        for (const QString& it : QString::fromUtf8(s.items).split('|')) h.addItem(it);
        if (s.kind == Kind::Combo && s.style == 2) h.setListIndex(-1);
    }
    applyGeometry(w);
    applyLook(w);
    // An autosize label measures itself in setCaption with the font and frame already in the core,
    // and so replaces the designed width and height.
    if (*s.caption || s.kind == Kind::TextBox) h.setCaption(QString::fromUtf8(s.caption));
    if ((s.kind == Kind::Option || s.kind == Kind::Check) && s.value) h.setValue(s.value);
    if (*s.picture) h.setPicture(QString::fromUtf8(s.picture));
    w->setEnabled(s.enabled);
    // A timer stays hidden whatever its spec says; Ctl::setVisible leaves it alone too.
    if (s.kind == Kind::Timer || (s.kind == Kind::ListView && !s.visible)) w->hide();
    else w->setVisible(s.visible);
    // A QTimer with interval 0 would fire on every pass of the event loop, so a timer without a
    // positive interval is not started.
    if (s.kind == Kind::Timer && s.enabled && s.interval > 0) static_cast<TimerW*>(w)->timer.start();
    return w;
}

// ---------------------------------------------------------------- handle

Ctl::Ctl(QWidget* w) : w_(coreOf(w) ? w : nullptr) {}

// Declares c in the body of the method that uses it, so it must stand there as a statement and
// once only. On an empty handle the method returns ret, a neutral value.
#define CORE_OR(ret)                    \
    ControlCore* c = coreOf(w_.data()); \
    if (!c) return ret
// The form for methods that return nothing: on an empty handle they do nothing.
#define CORE_OR_VOID                    \
    ControlCore* c = coreOf(w_.data()); \
    if (!c) return

Screen* Ctl::screen() const {
    CORE_OR(nullptr);
    return c->screen;
}
QString Ctl::name() const {
    CORE_OR({});
    return c->name;
}
int Ctl::index() const {
    CORE_OR(-1);
    return c->index;
}
Kind Ctl::kind() const {
    // An empty handle also answers Label, so this value alone does not prove that there is a
    // control.
    CORE_OR(Kind::Label);
    return c->kind;
}

QString Ctl::caption() const {
    CORE_OR({});
    QWidget* w = w_.data();
    // Text boxes, combos and lists are asked directly, because the user can change them without
    // the core knowing. For a list the caption is the text of the current row, empty when there is
    // none.
    switch (c->kind) {
    case Kind::TextBox:
        if (auto* t = dynamic_cast<TextW*>(w)) return t->text();
        return static_cast<TextMW*>(w)->toPlainText();
    case Kind::Combo: return static_cast<ComboW*>(w)->currentText();
    case Kind::List: {
        auto* l = static_cast<ListW*>(w);
        return l->currentItem() ? l->currentItem()->text() : QString();
    }
    default: return c->caption;
    }
}

void Ctl::setCaption(const QString& s) {
    CORE_OR_VOID;
    QWidget* w = w_.data();
    switch (c->kind) {
    case Kind::TextBox:
        if (auto* t = dynamic_cast<TextW*>(w)) {
            // Writing the same text again is skipped, so the caret and the selection stay where
            // the user left them.
            if (t->text() == s) return;
            if (auto* v = dynamic_cast<const AcceptedCharsValidator*>(t->validator()))
                const_cast<AcceptedCharsValidator*>(v)->programWrote(s);
            t->setText(s);
        } else {
            auto* m = static_cast<TextMW*>(w);
            if (m->toPlainText() == s) return;
            m->setPlainText(s);
        }
        return;
    case Kind::Combo: {
        auto* cb = static_cast<ComboW*>(w);
        if (cb->isEditable()) cb->setEditText(s);
        else {
            // A fixed list can show just its own entries; a text that is not among them leaves the
            // choice as it was.
            const int i = cb->findText(s);
            if (i >= 0) cb->setCurrentIndex(i);
        }
        return;
    }
    case Kind::Button: static_cast<ButtonW*>(w)->setText(s); break;
    case Kind::Option: static_cast<OptionW*>(w)->setText(s); break;
    case Kind::Check: static_cast<CheckW*>(w)->setText(s); break;
    default: break;
    }
    c->caption = s;
    if (c->kind == Kind::Label && c->autosize) static_cast<LabelW*>(w)->fitToText();
    w->update();
}

int Ctl::left() const {
    CORE_OR(0);
    // A line may run in either direction, so its left edge is the smaller of its two ends.
    return c->kind == Kind::Line ? std::min(c->x1, c->x2) : c->l;
}
int Ctl::top() const {
    CORE_OR(0);
    return c->kind == Kind::Line ? std::min(c->y1, c->y2) : c->t;
}
int Ctl::width() const {
    CORE_OR(0);
    return c->w;
}
int Ctl::height() const {
    CORE_OR(0);
    return c->h;
}
void Ctl::setLeft(int v) {
    CORE_OR_VOID;
    c->l = v;
    applyGeometry(w_.data());
}
void Ctl::setTop(int v) {
    CORE_OR_VOID;
    c->t = v;
    applyGeometry(w_.data());
}
void Ctl::setWidth(int v) {
    CORE_OR_VOID;
    // A negative size is stored as 0, so width() never gives back a negative value set here.
    c->w = std::max(0, v);
    applyGeometry(w_.data());
}
void Ctl::setHeight(int v) {
    CORE_OR_VOID;
    c->h = std::max(0, v);
    applyGeometry(w_.data());
}
void Ctl::move(int l, int t) {
    CORE_OR_VOID;
    c->l = l;
    c->t = t;
    applyGeometry(w_.data());
}
void Ctl::move(int l, int t, int w, int h) {
    CORE_OR_VOID;
    c->l = l;
    c->t = t;
    c->w = std::max(0, w);
    c->h = std::max(0, h);
    applyGeometry(w_.data());
}

bool Ctl::visible() const {
    CORE_OR(false);
    // isHidden() tells the control's own state. isVisible() would also be false while the screen
    // around it is not shown yet.
    return !w_->isHidden();
}
void Ctl::setVisible(bool v) {
    CORE_OR_VOID;
    if (c->kind == Kind::Timer) return;
    w_->setVisible(v);
}
bool Ctl::enabled() const {
    CORE_OR(false);
    // Taken from the core: a timer's widget is never switched, and Qt would report any control in
    // a disabled parent as disabled.
    return c->enabled;
}
void Ctl::setEnabled(bool e) {
    CORE_OR_VOID;
    c->enabled = e;
    if (c->kind == Kind::Timer) {
        auto* t = static_cast<TimerW*>(w_.data());
        // Starting a timer that already runs begins its interval anew. With no interval it stays
        // stopped until setInterval gives one.
        if (e && t->timer.interval() > 0) t->timer.start();
        else t->timer.stop();
        return;
    }
    w_->setEnabled(e);
    // Labels choose their grey from the core's flag, so they need a repaint.
    w_->update();
}

std::int64_t Ctl::foreColor() const {
    CORE_OR(0);
    // No colour is reported as 0, black, which is also what a label without a colour draws.
    // backColor() below hands kNone on as it is.
    return c->fore == kNone ? 0 : c->fore;
}
void Ctl::setForeColor(std::int64_t v) {
    CORE_OR_VOID;
    c->fore = v;
    applyLook(w_.data());
}
std::int64_t Ctl::backColor() const {
    CORE_OR(0);
    return c->back;
}
void Ctl::setBackColor(std::int64_t v) {
    CORE_OR_VOID;
    c->back = v;
    applyLook(w_.data());
}
void Ctl::setTransparent(bool t) {
    CORE_OR_VOID;
    // Transparent means having no back colour. Turning it off brings in the button face colour
    // only if none is set; an existing colour stays.
    if (t) c->back = kNone;
    else if (c->back == kNone) c->back = syscolor::ButtonFace;
    w_->update();
}
std::int64_t Ctl::fillColor() const {
    CORE_OR(kNone);
    return c->fill;
}
void Ctl::setFillColor(std::int64_t v) {
    CORE_OR_VOID;
    c->fill = v;
    w_->update();
}
std::int64_t Ctl::borderColor() const {
    CORE_OR(0);
    return c->border;
}
void Ctl::setBorderColor(std::int64_t v) {
    CORE_OR_VOID;
    c->border = v;
    w_->update();
}
void Ctl::setBorderWidth(int v) {
    CORE_OR_VOID;
    c->borderWidth = std::max(1, v);
    // A line's widget is padded by its border width, so a new width needs a new box.
    applyGeometry(w_.data());
}
bool Ctl::boxed() const {
    CORE_OR(false);
    return c->boxed;
}
void Ctl::setBoxed(bool b) {
    CORE_OR_VOID;
    c->boxed = b;
    w_->update();
}
void Ctl::setShape(ShapeKind k) {
    CORE_OR_VOID;
    c->shape = k;
    w_->update();
}

bool Ctl::setPicture(const QString& rel) {
    CORE_OR(false);
    // The picture is tried first, then a drawn mark if the name stands for one.
    QPixmap pm = LoadScreenPicture(rel);
    // A mark always shows the answer's state: without its picture it is drawn.
    if (pm.isNull())
        if (const std::optional<Mark> m = markOfPicture(rel)) pm = QPixmap::fromImage(art::markImage(*m));
    // On failure the old picture and its name both stay, and the caller learns of it from the
    // result.
    if (pm.isNull()) return false;
    c->pixmap = pm;
    c->pictureName = rel;
    // ButtonW paints from a copy of its own and not from the core, so it is told separately.
    if (auto* b = dynamic_cast<ButtonW*>(w_.data())) b->setGraphic(pm);
    w_->update();
    return true;
}
void Ctl::setPixmap(const QPixmap& pm, const QString& name) {
    CORE_OR_VOID;
    c->pixmap = pm;
    c->pictureName = name;
    w_->update();
}
QString Ctl::picture() const {
    CORE_OR({});
    return c->pictureName;
}
void Ctl::clearPicture() {
    CORE_OR_VOID;
    c->pixmap = QPixmap();
    c->pictureName.clear();
    if (auto* b = dynamic_cast<ButtonW*>(w_.data())) b->setGraphic({});
    w_->update();
}
void Ctl::copyPictureFrom(const Ctl& other) {
    CORE_OR_VOID;
    ControlCore* o = coreOf(other.widget());
    if (!o) return;
    c->pixmap = o->pixmap;
    c->pictureName = o->pictureName;
    w_->update();
}
void Ctl::setStretch(bool s) {
    CORE_OR_VOID;
    c->stretch = s;
    w_->update();
}

int Ctl::value() const {
    CORE_OR(0);
    QWidget* w = w_.data();
    switch (c->kind) {
    case Kind::Option: return static_cast<OptionW*>(w)->isChecked() ? 1 : 0;
    case Kind::Check: return static_cast<CheckW*>(w)->isChecked() ? 1 : 0;
    case Kind::HScroll:
    case Kind::VScroll:
    case Kind::Slider: return static_cast<QAbstractSlider*>(w)->value();
    default: return 0;
    }
}
void Ctl::setValue(int v) {
    CORE_OR_VOID;
    QWidget* w = w_.data();
    switch (c->kind) {
    // Any value but 0 checks the box, while value() gives back just 0 or 1.
    case Kind::Option: static_cast<OptionW*>(w)->setChecked(v != 0); break;
    case Kind::Check: static_cast<CheckW*>(w)->setChecked(v != 0); break;
    case Kind::HScroll:
    case Kind::VScroll:
    case Kind::Slider: static_cast<QAbstractSlider*>(w)->setValue(v); break;
    default: break;
    }
}
void Ctl::setRange(int mn, int mx) {
    CORE_OR_VOID;
    if (auto* s = dynamic_cast<QAbstractSlider*>(w_.data())) s->setRange(mn, mx);
}
int Ctl::min() const {
    CORE_OR(0);
    auto* s = dynamic_cast<QAbstractSlider*>(w_.data());
    return s ? s->minimum() : 0;
}
int Ctl::max() const {
    CORE_OR(0);
    auto* s = dynamic_cast<QAbstractSlider*>(w_.data());
    return s ? s->maximum() : 0;
}

int Ctl::interval() const {
    CORE_OR(0);
    auto* t = dynamic_cast<TimerW*>(w_.data());
    return t ? t->timer.interval() : 0;
}
void Ctl::setInterval(int ms) {
    CORE_OR_VOID;
    auto* t = dynamic_cast<TimerW*>(w_.data());
    if (!t) return;
    t->timer.setInterval(std::max(0, ms));
    // Zero or less stops the timer. A positive interval starts an enabled timer that stood still;
    // one that already runs simply goes on with the new interval.
    if (ms <= 0) t->timer.stop();
    else if (c->enabled && !t->timer.isActive()) t->timer.start();
}

int Ctl::listCount() const {
    CORE_OR(0);
    if (auto* cb = dynamic_cast<ComboW*>(w_.data())) return cb->count();
    if (auto* l = dynamic_cast<ListW*>(w_.data())) return l->count();
    return 0;
}
QString Ctl::list(int i) const {
    CORE_OR({});
    if (auto* cb = dynamic_cast<ComboW*>(w_.data())) return cb->itemText(i);
    // item() gives null for a row outside the list, which becomes an empty text.
    if (auto* l = dynamic_cast<ListW*>(w_.data())) return l->item(i) ? l->item(i)->text() : QString();
    return {};
}
void Ctl::addItem(const QString& s, int at) {
    CORE_OR_VOID;
    if (auto* cb = dynamic_cast<ComboW*>(w_.data())) {
        // Saved because Qt makes the first entry added to an empty combo the current one, which
        // would overwrite what was typed.
        const QString keep = cb->isEditable() ? cb->currentText() : QString();
        // A position below 0 or beyond the end appends.
        if (at < 0 || at > cb->count()) cb->addItem(s);
        else cb->insertItem(at, s);
        // An editable combo keeps its typed text and shows no entry until one is picked.
        if (cb->isEditable()) {
            if (cb->count() == 1) cb->setCurrentIndex(-1);
            cb->setEditText(keep);
        } else if (cb->count() == 1) cb->setCurrentIndex(-1);
    } else if (auto* l = dynamic_cast<ListW*>(w_.data())) {
        if (at < 0 || at > l->count()) l->addItem(s);
        else l->insertItem(at, s);
    }
}
void Ctl::removeItem(int i) {
    CORE_OR_VOID;
    if (auto* cb = dynamic_cast<ComboW*>(w_.data())) {
        if (i >= 0 && i < cb->count()) cb->removeItem(i);
    } else if (auto* l = dynamic_cast<ListW*>(w_.data())) {
        // takeItem passes ownership to the caller, so the entry has to be deleted here.
        if (i >= 0 && i < l->count()) delete l->takeItem(i);
    }
}
void Ctl::clear() {
    CORE_OR_VOID;
    QWidget* w = w_.data();
    // A text box is emptied through setCaption, so its validator hears of the change too. A list
    // view loses its rows but keeps its columns.
    if (auto* cb = dynamic_cast<ComboW*>(w)) cb->clear();
    else if (auto* l = dynamic_cast<ListW*>(w)) l->clear();
    else if (auto* lv = dynamic_cast<ListViewW*>(w)) lv->clear();
    else if (c->kind == Kind::TextBox) setCaption({});
}
int Ctl::listIndex() const {
    CORE_OR(-1);
    if (auto* cb = dynamic_cast<ComboW*>(w_.data())) return cb->currentIndex();
    if (auto* l = dynamic_cast<ListW*>(w_.data())) return l->currentRow();
    // A row can be current in Qt without being selected; that counts as no choice.
    if (auto* lv = dynamic_cast<ListViewW*>(w_.data()))
        return lv->currentItem() && lv->currentItem()->isSelected() ? lv->indexOfTopLevelItem(lv->currentItem()) : -1;
    return -1;
}
void Ctl::setListIndex(int i) {
    CORE_OR_VOID;
    // An index outside the list clears the choice instead of leaving the old one.
    if (auto* cb = dynamic_cast<ComboW*>(w_.data())) cb->setCurrentIndex(i >= -1 && i < cb->count() ? i : -1);
    else if (auto* l = dynamic_cast<ListW*>(w_.data())) l->setCurrentRow(i >= -1 && i < l->count() ? i : -1);
    else if (auto* lv = dynamic_cast<ListViewW*>(w_.data())) {
        QTreeWidgetItem* it = i >= 0 && i < lv->topLevelItemCount() ? lv->topLevelItem(i) : nullptr;
        lv->setCurrentItem(it);
        if (!it) lv->clearSelection();
    }
}

int Ctl::selStart() const {
    CORE_OR(0);
    // The caret can stand at either end of a selection, so the start is asked for whenever there
    // is one.
    if (auto* t = dynamic_cast<TextW*>(w_.data()))
        return t->hasSelectedText() ? t->selectionStart() : t->cursorPosition();
    if (auto* m = dynamic_cast<TextMW*>(w_.data())) return m->textCursor().selectionStart();
    return 0;
}
void Ctl::setSelStart(int s) {
    CORE_OR_VOID;
    // Moving the caret drops any selection, so set the start first and the length after it.
    if (auto* t = dynamic_cast<TextW*>(w_.data())) t->setCursorPosition(std::clamp(s, 0, int(t->text().size())));
    else if (auto* m = dynamic_cast<TextMW*>(w_.data())) {
        QTextCursor cur = m->textCursor();
        cur.setPosition(std::clamp(s, 0, int(m->toPlainText().size())));
        m->setTextCursor(cur);
    }
}
int Ctl::selLength() const {
    CORE_OR(0);
    if (auto* t = dynamic_cast<TextW*>(w_.data())) return int(t->selectedText().size());
    if (auto* m = dynamic_cast<TextMW*>(w_.data())) return int(m->textCursor().selectedText().size());
    return 0;
}
void Ctl::setSelLength(int n) {
    CORE_OR_VOID;
    const int s = selStart();
    // The length is cut at the end of the text: with 10 characters, a start of 7 and a length of
    // 9, 3 are selected.
    if (auto* t = dynamic_cast<TextW*>(w_.data())) t->setSelection(s, std::clamp(n, 0, int(t->text().size()) - s));
    else if (auto* m = dynamic_cast<TextMW*>(w_.data())) {
        QTextCursor cur = m->textCursor();
        // The first call drops the anchor at the start; the second moves the caret alone and so
        // spans the selection.
        cur.setPosition(s);
        cur.setPosition(std::clamp(s + n, 0, int(m->toPlainText().size())), QTextCursor::KeepAnchor);
        m->setTextCursor(cur);
    }
}
QString Ctl::selText() const {
    CORE_OR({});
    if (auto* t = dynamic_cast<TextW*>(w_.data())) return t->selectedText();
    // Qt puts the paragraph separator U+2029 in place of line breaks here, not '\n'.
    if (auto* m = dynamic_cast<TextMW*>(w_.data())) return m->textCursor().selectedText();
    return {};
}
void Ctl::setMaxLength(int n) {
    CORE_OR_VOID;
    // 32767 is QLineEdit's own default limit, so 0 or less lifts an earlier one. Multi-line boxes
    // are not affected.
    if (auto* t = dynamic_cast<TextW*>(w_.data())) t->setMaxLength(n > 0 ? n : 32767);
}
void Ctl::setAcceptedChars(const QString& chars, bool leadingMinus) {
    CORE_OR_VOID;
    c->acceptedChars = chars;
    c->acceptsLeadingMinus = leadingMinus;
    applyAcceptedChars(w_.data());
}
void Ctl::setLocked(bool l) {
    CORE_OR_VOID;
    if (auto* t = dynamic_cast<TextW*>(w_.data())) t->setReadOnly(l);
    else if (auto* m = dynamic_cast<TextMW*>(w_.data())) m->setReadOnly(l);
}
void Ctl::setFocus() {
    CORE_OR_VOID;
    w_->setFocus(Qt::OtherFocusReason);
}

QString Ctl::tag() const {
    CORE_OR({});
    return c->tag;
}
void Ctl::setTag(const QString& t) {
    CORE_OR_VOID;
    c->tag = t;
}
QString Ctl::toolTip() const {
    CORE_OR({});
    return w_->toolTip();
}
void Ctl::setToolTip(const QString& t) {
    CORE_OR_VOID;
    w_->setToolTip(t);
}

QString Ctl::fontName() const {
    CORE_OR({});
    return c->fontFamily;
}
void Ctl::setFontName(const QString& f) {
    CORE_OR_VOID;
    c->fontFamily = f;
    applyLook(w_.data());
}
double Ctl::fontSize() const {
    CORE_OR(0);
    return c->fontSize;
}
void Ctl::setFontSize(double pt) {
    CORE_OR_VOID;
    c->fontSize = pt;
    applyLook(w_.data());
    // New letter sizes need a new box, or an autosize label would keep the size measured for the
    // old font.
    if (c->kind == Kind::Label && c->autosize) static_cast<LabelW*>(w_.data())->fitToText();
}
bool Ctl::fontBold() const {
    CORE_OR(false);
    return c->bold;
}
void Ctl::setFontBold(bool b) {
    CORE_OR_VOID;
    c->bold = b;
    applyLook(w_.data());
}
void Ctl::setFontItalic(bool b) {
    CORE_OR_VOID;
    c->italic = b;
    applyLook(w_.data());
}
void Ctl::setFontUnderline(bool b) {
    CORE_OR_VOID;
    c->underline = b;
    applyLook(w_.data());
}
bool Ctl::fontStrikethru() const {
    CORE_OR(false);
    return c->strikethrough;
}
void Ctl::setFontStrikethru(bool b) {
    CORE_OR_VOID;
    c->strikethrough = b;
    applyLook(w_.data());
}
int Ctl::alignment() const {
    CORE_OR(0);
    return c->align;
}
void Ctl::setAlignment(int a) {
    CORE_OR_VOID;
    c->align = a;
    applyLook(w_.data());
}
void Ctl::setAutoSize(bool a) {
    CORE_OR_VOID;
    c->autosize = a;
    // Switching it on fits the label at once; switching it off keeps the size it has.
    if (a && c->kind == Kind::Label) static_cast<LabelW*>(w_.data())->fitToText();
}

int Ctl::x1() const {
    CORE_OR(0);
    return c->x1;
}
int Ctl::y1() const {
    CORE_OR(0);
    return c->y1;
}
int Ctl::x2() const {
    CORE_OR(0);
    return c->x2;
}
int Ctl::y2() const {
    CORE_OR(0);
    return c->y2;
}
void Ctl::setLine(int ax1, int ay1, int ax2, int ay2) {
    CORE_OR_VOID;
    c->x1 = ax1;
    c->y1 = ay1;
    c->x2 = ax2;
    c->y2 = ay2;
    applyGeometry(w_.data());
}
// Each of these four moves one coordinate and reads the other three back, so all of them go
// through setLine. On an empty handle the reads give 0 and setLine does nothing.
void Ctl::setX1(int v) { setLine(v, y1(), x2(), y2()); }
void Ctl::setY1(int v) { setLine(x1(), v, x2(), y2()); }
void Ctl::setX2(int v) { setLine(x1(), y1(), v, y2()); }
void Ctl::setY2(int v) { setLine(x1(), y1(), x2(), v); }

void Ctl::bringToFront() {
    CORE_OR_VOID;
    w_->raise();
}
void Ctl::sendToBack() {
    CORE_OR_VOID;
    w_->lower();
}
void Ctl::refresh() {
    CORE_OR_VOID;
    // repaint() draws before it returns, while update() would wait for the event loop; code that
    // is still busy can show its progress this way.
    w_->repaint();
}
void Ctl::drag() {
    CORE_OR_VOID;
    if (c->screen) c->screen->beginDrag(*this);
}

void Ctl::lvAddColumn(const QString& key, const QString& text, int widthTwips) {
    CORE_OR_VOID;
    auto* lv = dynamic_cast<ListViewW*>(w_.data());
    if (!lv) return;
    // keys runs parallel to the columns: entry 0 belongs to column 0. Both grow together here and
    // are emptied together in lvClearColumns.
    lv->keys << key;
    QStringList labels;
    // setHeaderLabels writes the header from its first column on, so the present titles are
    // collected and the new one is put behind them.
    for (int i = 0; i < lv->columnCount(); ++i) labels << lv->headerItem()->text(i);
    labels << text;
    lv->setColumnCount(int(labels.size()));
    lv->setHeaderLabels(labels);
    lv->setColumnWidth(int(labels.size()) - 1, toPx(widthTwips));
}
void Ctl::lvClearColumns() {
    CORE_OR_VOID;
    auto* lv = dynamic_cast<ListViewW*>(w_.data());
    if (!lv) return;
    lv->keys.clear();
    lv->clear();
    lv->setColumnCount(0);
}
int Ctl::lvColumnCount() const {
    CORE_OR(0);
    auto* lv = dynamic_cast<ListViewW*>(w_.data());
    return lv ? int(lv->keys.size()) : 0;
}
QString Ctl::lvColumnKey(int col1) const {
    CORE_OR({});
    auto* lv = dynamic_cast<ListViewW*>(w_.data());
    // Columns count from 1 here, so 1 gives keys[0]; 0 or a number past the end gives an empty
    // key.
    return lv && col1 >= 1 && col1 <= lv->keys.size() ? lv->keys[col1 - 1] : QString();
}
int Ctl::lvAddItem(const QString& text) {
    CORE_OR(0);
    auto* lv = dynamic_cast<ListViewW*>(w_.data());
    if (!lv) return 0;
    // Built with the tree as its parent, the item is appended to it and owned by it.
    auto* it = new QTreeWidgetItem(lv);
    it->setText(0, text);
    // The count after adding is the new row's number, counted from 1, ready for lvSetSubItem; 0
    // means there was no list view.
    return lv->topLevelItemCount();
}
void Ctl::lvSetSubItem(int row1, int sub, const QString& text) {
    CORE_OR_VOID;
    auto* lv = dynamic_cast<ListViewW*>(w_.data());
    // Rows count from 1, and sub 1 is the second column; the first column is the row's own text,
    // read by lvText.
    if (!lv || row1 < 1 || row1 > lv->topLevelItemCount() || sub < 1) return;
    if (sub >= lv->columnCount()) return; // no such column
    lv->topLevelItem(row1 - 1)->setText(sub, text);
}
QString Ctl::lvText(int row1) const {
    CORE_OR({});
    auto* lv = dynamic_cast<ListViewW*>(w_.data());
    if (!lv || row1 < 1 || row1 > lv->topLevelItemCount()) return {};
    return lv->topLevelItem(row1 - 1)->text(0);
}
QString Ctl::lvSubItem(int row1, int sub) const {
    CORE_OR({});
    auto* lv = dynamic_cast<ListViewW*>(w_.data());
    if (!lv || row1 < 1 || row1 > lv->topLevelItemCount() || sub < 1) return {};
    return lv->topLevelItem(row1 - 1)->text(sub);
}
int Ctl::lvCount() const {
    CORE_OR(0);
    auto* lv = dynamic_cast<ListViewW*>(w_.data());
    return lv ? lv->topLevelItemCount() : 0;
}

} // namespace sb
