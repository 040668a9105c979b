#pragma once
// Controls of a screen, declared as rows of a table and reached by name.
//
// A screen lists its controls as ControlSpec rows (kind, name, place and size
// in twips, caption, font, colours, ...). At run time code reaches a control
// through a Ctl handle. A handle to a control that does not exist does
// nothing and reads as empty: a handler that names a missing control simply
// goes on with its next statement.
#include "platform/artwork.h"
#include "platform/kinds.h"

#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <cstdint>

namespace sb {

class Screen;

enum class Kind {
    Label,    // also the transparent hot spot over a glyph
    TextBox,
    PictureBox, // a container that may show a picture
    Image,
    Shape,
    Line,
    Frame,    // captioned container
    Button,   // command button
    Option,   // option (radio) button
    Check,
    Combo,
    List,
    HScroll,
    VScroll,
    Slider,
    Timer,
    ListView, // report-view list, often hidden, holding problems
};

// Text alignment of a control row (the same numbers as Align).
constexpr int AlignLeft = 0, AlignRight = 1, AlignCenter = 2;

struct ControlFont {
    const char* family = "Arial";
    double size = 9;
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

constexpr std::int64_t kNone = -1; // no colour given: transparent or the kind's default

// One row of a screen's control table. Rows are created in order; a later
// row lies above an earlier one. Places are relative to the parent row.
struct ControlSpec {
    Kind kind = Kind::Label;
    const char* name = "";
    int index = -1; // element index of a control array, -1 for a single control
    int left = 0, top = 0, width = 0, height = 0;
    const char* caption = "";
    ControlFont font = {};
    std::int64_t fore = kNone;
    std::int64_t back = kNone; // labels: kNone means a transparent back
    bool visible = true;
    bool enabled = true;
    const char* tip = "";
    const char* parent = ""; // container name ("name" or "name(3)")
    const char* picture = ""; // relative media name, loaded when created
    int align = AlignLeft;
    bool boxed = false;      // a border around a label, text box or picture box
    bool autosize = false;   // labels grow (or shrink) to their text
    ShapeKind shape = ShapeKind::Rectangle;
    std::int64_t fill = kNone;   // shapes: fill colour, kNone for no fill
    std::int64_t border = 0;     // shapes and lines: border colour; kNone: no border
    int borderWidth = 1;
    int x2 = 0, y2 = 0;          // lines: end point (left/top are the start)
    int style = 0;               // combo: 0 editable, 2 drop-down list; text box: 1 multi-line
    int min = 0, max = 100, value = 0; // scroll bars, sliders; option/check value
    int smallChange = 1, largeChange = 10;
    int interval = 0;            // timers, milliseconds (0 = stopped)
    const char* items = "";      // combo and list boxes: entries separated by '|'
    int maxLength = 0;
    bool stretch = false;        // images: scale the picture to the control
    bool autoDrag = false;       // pressing the control starts dragging it
    bool locked = false;         // text boxes: read only
    bool focusOnly = false;      // text boxes: holds the focus and takes keys, draws nothing
    art::Glyph glyph = art::Glyph::None; // glyph painted under the control
    const char* tag = "";
};

// Handle to one control of a screen.
class Ctl {
public:
    Ctl() = default;
    explicit Ctl(QWidget* w);

    bool exists() const { return !w_.isNull(); }
    explicit operator bool() const { return exists(); }
    QWidget* widget() const { return w_.data(); }
    Screen* screen() const;
    QString name() const;
    int index() const;
    Kind kind() const;
    bool operator==(const Ctl& o) const { return w_ == o.w_; }

    // Caption of labels, buttons, frames, options and checks; text of text
    // and combo boxes. Setting the text of a text box raises its Change.
    QString caption() const;
    void setCaption(const QString& s);
    QString text() const { return caption(); }
    void setText(const QString& s) { setCaption(s); }

    int left() const;
    int top() const;
    int width() const;
    int height() const;
    void setLeft(int t);
    void setTop(int t);
    void setWidth(int t);
    void setHeight(int t);
    void move(int left, int top);
    void move(int left, int top, int width, int height);

    bool visible() const; // as set, whatever its container shows
    void setVisible(bool v);
    bool enabled() const;
    void setEnabled(bool e);

    std::int64_t foreColor() const;
    void setForeColor(std::int64_t c);
    std::int64_t backColor() const;
    void setBackColor(std::int64_t c);
    void setTransparent(bool t);       // labels: back style transparent
    std::int64_t fillColor() const;
    void setFillColor(std::int64_t c); // shapes; kNone clears the fill
    std::int64_t borderColor() const;
    void setBorderColor(std::int64_t c);
    void setBorderWidth(int w);
    // The single-line border of a label, image or picture box (its border style).
    bool boxed() const;
    void setBoxed(bool b);
    void setShape(ShapeKind k);

    // Pictures are named relative to the program folder. A picture that
    // cannot be loaded leaves the control's picture as it was; a mark's
    // picture (see markOfPicture) is drawn instead, so a mark never shows
    // an answer's old state.
    bool setPicture(const QString& relativeName);
    QString picture() const; // the relative name last loaded ("" if none)
    void clearPicture();
    // A picture our code drew (artwork), with a name tests can read.
    void setPixmap(const QPixmap& pm, const QString& name = QStringLiteral("(drawn)"));
    void copyPictureFrom(const Ctl& other);
    void setStretch(bool s);

    int value() const; // option/check 0 or 1, scroll bars and sliders
    void setValue(int v);
    void setRange(int min, int max);
    int min() const;
    int max() const;

    int interval() const; // timers
    void setInterval(int ms);

    // Combo and list boxes; report-view lists: the selected row, 0-based (-1: none).
    int listCount() const;
    QString list(int i) const;
    void addItem(const QString& s, int at = -1);
    void removeItem(int i);
    void clear(); // also empties a list view and a text box
    int listIndex() const;
    void setListIndex(int i);

    // Text boxes.
    int selStart() const;
    void setSelStart(int s);
    int selLength() const;
    void setSelLength(int n);
    QString selText() const;
    void setMaxLength(int n);
    // A box that takes only these characters from the user, however the text
    // arrives (typing, paste, drop): an edit that adds any other is undone.
    // The program's own writes are kept as they are. Empty: no restriction.
    // With leadingMinus a minus sign is taken too, in front of the text only.
    void setAcceptedChars(const QString& chars, bool leadingMinus = false);
    void setLocked(bool l);
    void setFocus();

    QString tag() const;
    void setTag(const QString& t);
    QString toolTip() const;
    void setToolTip(const QString& t);

    QString fontName() const;
    void setFontName(const QString& f);
    double fontSize() const;
    void setFontSize(double pt);
    bool fontBold() const;
    void setFontBold(bool b);
    void setFontItalic(bool b);
    void setFontUnderline(bool b);
    // Struck-through digits show a borrow in column subtraction.
    bool fontStrikethru() const;
    void setFontStrikethru(bool b);
    int alignment() const;
    void setAlignment(int a);
    void setAutoSize(bool a);

    // Lines.
    int x1() const;
    int y1() const;
    int x2() const;
    int y2() const;
    void setLine(int x1, int y1, int x2, int y2);
    void setX1(int v);
    void setY1(int v);
    void setX2(int v);
    void setY2(int v);

    void bringToFront();
    void sendToBack();
    void refresh();
    // Starts a manual drag of this control (the target's DragDrop gets it).
    void drag();

    // Report-view lists ("Id", "Num1", ... columns; rows numbered from 1).
    void lvAddColumn(const QString& key, const QString& text, int widthTwips);
    void lvClearColumns();
    int lvColumnCount() const;
    QString lvColumnKey(int col1) const;
    int lvAddItem(const QString& text); // returns the row number
    void lvSetSubItem(int row1, int sub, const QString& text); // sub 1.. for the columns after the first
    QString lvText(int row1) const;
    QString lvSubItem(int row1, int sub) const;
    int lvCount() const;

private:
    QPointer<QWidget> w_;
};

} // namespace sb
