#pragma once
// The widgets behind the controls. Only the platform layer uses this header.
#include "platform/control.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QMouseEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QTimer>
#include <QTreeWidget>

namespace sb {

// What every control keeps, whatever widget shows it. Places are kept in
// twips so that repeated small moves never drift by rounding.
struct ControlCore {
    Screen* screen = nullptr;
    QString name;
    int index = -1;
    Kind kind = Kind::Label;
    int l = 0, t = 0, w = 0, h = 0;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::int64_t fore = kNone, back = kNone, fill = kNone, border = 0;
    int borderWidth = 1;
    ShapeKind shape = ShapeKind::Rectangle;
    bool boxed = false, autosize = false, stretch = false, autoDrag = false;
    bool enabled = true;
    int align = AlignLeft;
    QString caption, pictureName, tag;
    QPixmap pixmap;
    QString fontFamily = "Arial";
    double fontSize = 9;
    bool bold = false, italic = false, underline = false, strikethrough = false;
    art::Glyph glyph = art::Glyph::None;
    QString acceptedChars; // text boxes: see Ctl::setAcceptedChars
    bool acceptsLeadingMinus = false;
    ControlSpec spec; // the row it was made from (element copies use it)
};

ControlCore* coreOf(const QWidget* w);
QFont fontOf(const ControlCore& c);
void applyGeometry(QWidget* w);
void applyLook(QWidget* w); // fonts, colours, caption
void applyAcceptedChars(QWidget* w); // installs or removes the box's character check
QWidget* makeControlWidget(const ControlSpec& spec, QWidget* parent, Screen* screen);

class CoreHolder {
public:
    ControlCore core;
};

class LabelW : public QWidget, public CoreHolder {
public:
    using QWidget::QWidget;
    void mousePressEvent(QMouseEvent* e) override { e->accept(); }
    void mouseReleaseEvent(QMouseEvent* e) override { e->accept(); }
    void mouseMoveEvent(QMouseEvent* e) override { e->accept(); }
    void mouseDoubleClickEvent(QMouseEvent* e) override { e->accept(); }
    void paintEvent(QPaintEvent*) override;
    void fitToText();
};

class ImageW : public QWidget, public CoreHolder { // also picture boxes
public:
    using QWidget::QWidget;
    // Kept here, as on labels: a press that went on to the container would
    // make the container the pressed control and the picture's click lost.
    void mousePressEvent(QMouseEvent* e) override { e->accept(); }
    void mouseReleaseEvent(QMouseEvent* e) override { e->accept(); }
    void mouseMoveEvent(QMouseEvent* e) override { e->accept(); }
    void mouseDoubleClickEvent(QMouseEvent* e) override { e->accept(); }
    void paintEvent(QPaintEvent*) override;
};

class ShapeW : public QWidget, public CoreHolder {
public:
    using QWidget::QWidget;
    void paintEvent(QPaintEvent*) override;
};

class LineW : public QWidget, public CoreHolder {
public:
    using QWidget::QWidget;
    void paintEvent(QPaintEvent*) override;
};

class FrameW : public QWidget, public CoreHolder {
public:
    using QWidget::QWidget;
    void mousePressEvent(QMouseEvent* e) override { e->accept(); }
    void mouseReleaseEvent(QMouseEvent* e) override { e->accept(); }
    void mouseMoveEvent(QMouseEvent* e) override { e->accept(); }
    void mouseDoubleClickEvent(QMouseEvent* e) override { e->accept(); }
    void paintEvent(QPaintEvent*) override;
};

// A one-line box takes its colours from its palette: a style sheet would
// give every box a style of its own to build and polish. A box without a
// border is filled to its edges, as a style sheet fills it.
class TextW : public QLineEdit, public CoreHolder {
public:
    using QLineEdit::QLineEdit;
    void setFill(const QColor& c) {
        fill_ = c;
        update();
    }
    // A box that only keeps the focus off the child's controls: nothing of
    // it shows, not even a caret.
    bool drawsNothing = false;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QColor fill_; // invalid: no back colour of its own
};

// A multi-line box takes every paste (the paste keys, the middle button, its
// menu's Paste, a drop) as plain text through its own path: the toolkit's own
// paste reads a clipboard that holds nothing as if it held something and
// takes the program down.
class TextMW : public QPlainTextEdit, public CoreHolder {
public:
    using QPlainTextEdit::QPlainTextEdit;
    // The clipboard's (or the mouse selection's) text at the caret; nothing
    // when it holds no text or the box is locked.
    void pasteFrom(QClipboard::Mode mode);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    void insertPlain(const QString& text);
};

// A button with a picture is drawn in the graphical style: the picture
// fills the face above the caption, which keeps the full width of the button
// (an icon beside the text would squeeze a short caption like "100").
class ButtonW : public QPushButton, public CoreHolder {
public:
    using QPushButton::QPushButton;
    void setGraphic(const QPixmap& pm) {
        graphic_ = pm;
        update();
    }
    bool hasGraphic() const { return !graphic_.isNull(); }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QPixmap graphic_;
};

class OptionW : public QRadioButton, public CoreHolder {
public:
    using QRadioButton::QRadioButton;

protected:
    // The whole control answers a click, not only its circle and caption:
    // a child clicks anywhere on a wide option.
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
    // A chosen option stays chosen when it is clicked again, also by the
    // second half of a fast double click; only choosing another one unchooses it.
    void nextCheckState() override {
        if (!isChecked()) QRadioButton::nextCheckState();
    }
};

class CheckW : public QCheckBox, public CoreHolder {
public:
    using QCheckBox::QCheckBox;
};

class ComboW : public QComboBox, public CoreHolder {
public:
    using QComboBox::QComboBox;
};

class ListW : public QListWidget, public CoreHolder {
public:
    using QListWidget::QListWidget;
};

class ScrollW : public QScrollBar, public CoreHolder {
public:
    using QScrollBar::QScrollBar;
};

class SliderW : public QSlider, public CoreHolder {
public:
    using QSlider::QSlider;
};

class TimerW : public QWidget, public CoreHolder {
public:
    explicit TimerW(QWidget* parent);
    QTimer timer;
};

class ListViewW : public QTreeWidget, public CoreHolder {
public:
    using QTreeWidget::QTreeWidget;
    QStringList keys;

protected:
    // Only the left button chooses a row, as only it clicks.
    void mousePressEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton) QTreeWidget::mousePressEvent(e);
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton) QTreeWidget::mouseReleaseEvent(e);
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton) QTreeWidget::mouseDoubleClickEvent(e);
    }
};

} // namespace sb
