#pragma once
// Banded report layouts: a layout is described as data (ReportDesign, a table
// of ReportControlSpec rows), every print fills a fresh Report made from it,
// and the Report lays out pages that the print preview shows, prints and
// exports.
//
// Places and sizes are in twips (1440 to the inch, 15 to a screen pixel),
// relative to the section a control stands in. Colours are integers with red
// in the low byte (0x0000FF is red); 0x800000xx are system colours.
//
// A layout reads as a table (designators in the field order of ReportControlSpec):
//
//   ReportDesign d{.name = "DataReport1", .caption = "ADDITION EXERCISE", .section1 = 3190};
//   d.addPageHeader(HeaderFamily::C, {.title = "ADDITION EXERCISE", .mark = SolutionMark::None});
//   d.add("Section1", {
//       {.kind = ControlKind::Shape, .name = "Shape6", .left = 30, .width = 10650, .height = 3190,
//        .borderColor = rpt::DarkGrey},
//       {.kind = ControlKind::TextBox, .name = "Text1", .left = 1050, .top = 825, .width = 840,
//        .height = 240, .font = verdana(9.75), .align = Align::Right, .dataField = "Field1"},
//       vline("Line7", 2730, 0, 3190, rpt::Grey),
//   });
//   d.addPublisherBand();
//
// and a print goes:
//
//   Report r(d);
//   r.setDataSource(rs);
//   r.setTitle("2-DIGIT ADDITION EXERCISE");
//   r.refresh();
//   r.show(); // the preview takes the report over; r is empty afterwards
#include <QColor>
#include <QImage>
#include <QList>
#include <QRect>
#include <QFont>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <initializer_list>
#include <memory>

#include "platform/kinds.h"
#include "platform/palette.h"
#include "platform/recordset.h"

class QPainter;
class QPagedPaintDevice;

namespace sb {

class PrintPreview;

using VbColor = std::int64_t;

// A colour integer (red in the low byte, or a system colour 0x800000xx) as a QColor.
QColor reportColor(VbColor c);

namespace rpt {
constexpr VbColor SystemMenu = 0x80000004;   // title and publisher bands
constexpr VbColor SystemWindow = 0x80000005; // white
constexpr VbColor Black = palette::kBlack;
constexpr VbColor White = palette::kWhite;
constexpr VbColor DarkGrey = palette::kDarkGrey;       // band and frame borders
constexpr VbColor Grey = palette::kGrey;           // cell borders and separators
constexpr VbColor LightGrey = palette::kPaleGrey;      // shaded boxes
} // namespace rpt

// The publisher line in the band of every layout; one setting for all layouts,
// read when a design is built.
QString publisherLine();
void setPublisherLine(const QString& text);

enum class ControlKind { Label, TextBox, Image, Shape, Line };
enum class SizeMode { Clip, Stretch, Zoom };

struct ReportFont {
    QString family = "Arial";
    double size = 8.25; // points; printed at pt * 4/3 pixels, 15 twips a pixel
    bool bold = false;
    bool italic = false;
    bool underline = false;
};
inline ReportFont verdana(double pt, bool bold = true) { return {"Verdana", pt, bold}; }
inline ReportFont arial(double pt, bool bold = true) { return {"Arial", pt, bold}; }

// One control of a layout. Fields are in designated-initializer order.
struct ReportControlSpec {
    QString section{}; // "Section1" ...; ReportDesign::add fills it in
    ControlKind kind = ControlKind::Label;
    QString name{};
    int left = 0, top = 0, width = 0, height = 0; // lines: left/top is the first end
    QString caption{};                            // labels; "%d" prints today's date
    ReportFont font{};
    Align align = Align::Left;
    bool visible = true;
    VbColor foreColor = rpt::Black;
    VbColor backColor = rpt::White;
    bool backFilled = false;  // labels, text boxes, shapes: opaque back (transparent by default)
    bool border = false;      // labels, text boxes, images: a thin frame in borderColor (black)
    ShapeKind shape = ShapeKind::Rectangle;
    bool filled = false;      // shapes: filled with fillColor
    VbColor fillColor = rpt::Black;
    VbColor borderColor = rpt::Black; // shapes, lines and framed boxes
    int borderWidth = 1;              // shapes and lines, in pixels (15 twips)
    int x2 = 0, y2 = 0;               // lines: the second end
    QString picture{};                // images: media name relative to the program folder
    SizeMode sizeMode = SizeMode::Clip;
    QString dataField{};              // text boxes: the record field shown
    bool wordWrap = false;            // labels and text boxes
    bool wrapAtBlanks = false;        // with wordWrap: break lines between words only
    bool dotted = false;              // lines: drawn in dots
};

// A horizontal or vertical line, the common cases.
ReportControlSpec hline(const QString& name, int left, int top, int width, VbColor colour = rpt::Black);
ReportControlSpec vline(const QString& name, int left, int top, int height, VbColor colour = rpt::Black);

// Which names the page-header controls of a layout bear.
enum class HeaderFamily {
    None,     // no shared header
    A,        // label28/line34, label30/line35, label29, label31/line36, label27/line33
    ANoMark,  // as A, without the solution mark
    B,        // label15, label26, label25, label16, label2
    C,        // label8/line8, label26/line10, label25, label10/line6, label9/line9
    D,        // label8, label26, label25, label10, label9 with lines 34, 35, 36, 33
    Single19, // label9, label26, label25, label17, label8
    Single26, // label9, label46, label45, label47, label8
    Single27, // label9, label86, label85, label87, label8
    W,        // worksheets: Name, Grade, date, Checked By, Date; no solution mode
    T,        // title band only
};
enum class SolutionMark { Default, Solution, AnswerSheet, None };

// The controls that solution mode hides, by the names of one family.
struct HeaderNames {
    QString name, nameLine, testDate, testDateLine, date, examiner, examinerLine, score, scoreLine;
    QStringList all() const; // the nine names; empty for None and T
};
HeaderNames headerNames(HeaderFamily family);

struct PageHeaderOptions {
    QString title{};                          // design text of the title label
    QString titleName = "label6";             // "label17" on two layouts
    SolutionMark mark = SolutionMark::Default; // Default: the family's usual mark
    QString scoreLine{};                      // another name for the score line
    bool roomNo = false;                      // W: "Room No  :" for "Checked By :"
    bool nameBlock = false;                   // T: the empty name block holding the mark
};

// The Section2 controls of a family's page header, and its height.
QList<ReportControlSpec> pageHeader(HeaderFamily family, const PageHeaderOptions& options = {});
int pageHeaderHeight(HeaderFamily family, const PageHeaderOptions& options = {});
// How wide a family's page header stands: worksheets frame their page 10700
// wide, every other layout 10650.
int headerWidth(HeaderFamily family);
// The publisher band: a filled band with the centred publisher line.
QList<ReportControlSpec> publisherBand(const QString& bandName = "shpPublisher",
                                       const QString& labelName = "lblPublisher", int width = 10650);

struct ReportDesign {
    QString name{};    // "DataReport1"
    QString caption{}; // names the sheet when it has no title line of its own
    QString titleName = "label6"; // the page header's title line, which names the sheet
    int width = 10710;
    // Section heights in twips.
    int section4 = 0; // report header
    int section2 = 0; // page header
    int section1 = 0; // detail, once per record
    int section3 = 0; // page footer
    int section5 = 0; // report footer
    QList<ReportControlSpec> controls{};
    HeaderFamily family = HeaderFamily::None;
    QStringList headerEntries{}; // what solution mode hides; headerNames(family) when empty

    // Adds controls to a section (their section field is set here).
    void add(const QString& section, std::initializer_list<ReportControlSpec> specs);
    void add(const QString& section, const QList<ReportControlSpec>& specs);
    // The family's page header in Section2: controls, height, family, entries.
    void addPageHeader(HeaderFamily f, const PageHeaderOptions& options = {});
    // The publisher band in Section3 (or Section5), at least 375 high.
    void addPublisherBand(const QString& section = "Section3", const QString& bandName = "shpPublisher",
                          const QString& labelName = "lblPublisher");
    int sectionHeight(const QString& section) const; // -1 for an unknown section
};

class Report;

// The font a sheet prints a text in: the designed family at pt * 4/3 pixels
// of 15 twips each, as the page painter sets it; widths are in twips.
QFont printedFont(const ReportFont& f);
qreal printedWidth(const QString& text, const ReportFont& f);

// A control of one print, found by name. A handle of a missing control does
// nothing and reads as empty, so a print goes on statement by statement; while
// names are checked (NameCheck) the lookup of a missing one is reported.
class ReportCtl {
public:
    ReportCtl() = default;
    bool exists() const;
    ReportControlSpec spec() const; // the control as it stands (default when missing)

    void setCaption(const QString& text);
    QString caption() const;
    void setVisible(bool on);
    bool visible() const;
    void setDataField(const QString& field);
    void setPicture(const QString& relativeMediaName); // loaded when the page is painted
    void setForeColor(VbColor c);
    void setBackColor(VbColor c);
    void setFillColor(VbColor c);
    void setBorderColor(VbColor c);
    void setLeft(int twips);
    void setTop(int twips);
    void setWidth(int twips);
    void setHeight(int twips);
    void move(int left, int top, int width = -1, int height = -1);

private:
    friend class Report;
    ReportCtl(Report* r, int index) : m_report(r), m_index(index) {}
    ReportControlSpec* target() const;
    Report* m_report = nullptr;
    int m_index = -1;
};

class ReportSection {
public:
    bool exists() const;
    QString name() const { return m_name; }
    int height() const;
    ReportCtl control(const QString& controlName) const;

private:
    friend class Report;
    Report* m_report = nullptr;
    QString m_name;
};

// What the layout put on a page; for painting and for tests.
struct PageItem {
    int page = 0;
    QString section;
    QString name;
    ControlKind kind = ControlKind::Label;
    QString text;    // labels and text boxes, as printed
    QRect rect;      // on the paper, twips from its top-left corner
    bool visible = true;
    QString picture; // images
    int record = -1; // the record of a detail band
    int control = -1; // index into the report's controls
};
struct PageBand {
    QString section;
    int record = -1;
    QRect rect; // on the paper, twips
};
struct ReportPage {
    QList<PageBand> bands;
    QList<PageItem> items;
};

class Report {
public:
    // US Letter portrait, half-inch margins.
    // Half an inch at the sides; a little less at top and bottom so that a sheet
    // of four bands of problems under the name block fits one page.
    static constexpr int PaperWidth = 12240, PaperHeight = 15840, Margin = 720, MarginY = 540;

    explicit Report(const ReportDesign& design); // a fresh working copy
    Report(Report&&) noexcept;
    Report& operator=(Report&&) noexcept;
    ~Report();

    QString name() const;
    QString caption() const;
    HeaderFamily family() const;
    // What the sheet says it holds, for its preview window, its PDF and the
    // file name offered for it: the title line as this print set it, with
    // "SOLUTION" or "ANSWER SHEET" when the sheet is marked so and its title
    // line does not say it already; the design's caption when there is no
    // title line.
    QString title() const;

    void setDataSource(const RecordSet& records); // a record still being edited is stored
    const RecordSet* dataSource() const;
    ReportSection section(const QString& name);
    ReportCtl control(const QString& sectionName, const QString& controlName);
    ReportCtl control(const QString& controlName); // first match in any section
    // Whether the control exists, asked without the name check.
    bool has(const QString& sectionName, const QString& controlName) const;
    // Sets the page header's title line, the text that names the sheet.
    void setTitle(const QString& text);

    // Shows lsolution and hides the family's name block entries; not for worksheets.
    void applySolutionMode();

    void refresh(); // lays out the pages now (they are laid out on demand anyway)
    // Opens the print preview without blocking; the preview owns the report
    // from now on and this object is left empty.
    PrintPreview* show();

    const QList<ReportPage>& pages() const;
    int pageCount() const;
    QStringList pageTexts(int page) const;        // visible non-empty texts, in layout order
    QList<PageItem> items(const QString& controlName) const; // on every page

    void paintPage(QPainter& p, int page) const; // p maps twips of the paper
    // Paints pages first..last (0-based, -1: to the end) on a paged device, one a
    // sheet, last to first when asked; each page is scaled to the device's paper
    // and centred on it.
    bool paintPages(QPagedPaintDevice& device, int first = 0, int last = -1, bool lastFirst = false) const;
    // Paints the given pages (0-based) in that order; false for none or one out of range.
    bool paintPageList(QPagedPaintDevice& device, const QList<int>& pages) const;
    QImage renderPage(int page, int dpi = 96) const;
    bool exportPdf(const QString& path) const;

private:
    friend class ReportCtl;
    friend class ReportSection;
    struct Data;
    void layout() const;
    // The index of a control in the section of that designed name (any section when empty); -1: none.
    int find(const QString& key, const QString& controlName) const;
    void reportUnknown(const char* call, const QString& name) const;
    std::unique_ptr<Data> d;
};

} // namespace sb
