/*
 * Turns a report design, a flat list of controls placed in sections and measured in twips, into
 * pages and paints them. Helper functions build the stock headers and bands as lists of controls.
 * A report works on its own copy of a design, and handles found by name change that copy and mark
 * the pages stale. The next request for pages lays the sections out, fills in texts and records
 * and centres the result; each placed item keeps the index of its control, from which painting
 * takes fonts and colours. Images, PDF files and paged devices share one page painter.
 */
#include "platform/report.h"

#include "platform/fonts.h"
#include "platform/pictures.h"
#include "platform/preview.h"
#include "platform/runtime.h"
#include "platform/screen.h"

#include <QApplication>
#include <QDate>
#include <QFontMetricsF>
#include <QLocale>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <algorithm>
#include <climits>
#include <tuple>
#include <cmath>
#include <optional>

namespace sb {

// ---------------------------------------------------------------- colours

QColor reportColor(VbColor c) {
    c &= 0xFFFFFFFF; // a system colour may arrive as a negative 32-bit integer
    // The high bit marks an index into the system colours instead of a colour value. For example
    // -2147483633 becomes 0x8000000F after the mask, so its low byte 0x0F picks the button face.
    // An index without a case falls back to the same light grey.
    if (c & 0x80000000) {
        switch (c & 0xFF) {
        case 0x00: return QColor(0xC8, 0xC8, 0xC8); // scroll bars
        case 0x01: return QColor(0x3A, 0x6E, 0xA5); // desktop
        case 0x04: return QColor(0xF0, 0xF0, 0xF0); // menu
        case 0x05: return QColor(0xFF, 0xFF, 0xFF); // window
        case 0x08: return QColor(0, 0, 0);          // window text
        case 0x0D: return QColor(0x33, 0x99, 0xFF); // highlight
        case 0x0E: return QColor(0xFF, 0xFF, 0xFF); // highlight text
        case 0x0F: return QColor(0xF0, 0xF0, 0xF0); // button face
        case 0x10: return QColor(0xA0, 0xA0, 0xA0); // button shadow
        case 0x11: return QColor(0x6D, 0x6D, 0x6D); // grey text
        case 0x12: return QColor(0, 0, 0);          // button text
        case 0x14: return QColor(0xFF, 0xFF, 0xFF); // button highlight
        case 0x18: return QColor(0xFF, 0xFF, 0xE1); // tooltip back
        default: return QColor(0xF0, 0xF0, 0xF0);
        }
    }
    // Red sits in the lowest byte and blue in the third, the reverse of the usual RRGGBB order:
    // 0x0000FF is pure red.
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

// ---------------------------------------------------------------- publisher line

namespace {
// One shared text, created on first use. publisherBand() copies it into a caption, so a change
// made by setPublisherLine() reaches the bands built afterwards and not the designs that already
// hold one.
QString& publisherText() {
    static QString text = "Schoolbag  -  Maths and English practice for young learners  -  at home and at school";
    return text;
}
} // namespace

QString publisherLine() { return publisherText(); }
void setPublisherLine(const QString& text) { publisherText() = text; }

// ---------------------------------------------------------------- design helpers

ReportControlSpec hline(const QString& name, int left, int top, int width, VbColor colour) {
    ReportControlSpec s{.kind = ControlKind::Line, .name = name, .left = left, .top = top, .width = width};
    s.borderColor = colour;
    // The second end is a position, not a length: left 1305 and width 5580 give x2 = 6885. Layout
    // and painting place a line by its two ends and ignore its width and height, so x2 and y2 must
    // be set here.
    s.x2 = left + width;
    s.y2 = top;
    return s;
}

ReportControlSpec vline(const QString& name, int left, int top, int height, VbColor colour) {
    ReportControlSpec s{.kind = ControlKind::Line, .name = name, .left = left, .top = top, .height = height};
    s.borderColor = colour;
    s.x2 = left;
    s.y2 = top + height;
    return s;
}

QStringList HeaderNames::all() const {
    // An empty name entry stands for a family without a name block, which then yields no names at
    // all instead of nine empty ones.
    if (name.isEmpty()) return {};
    return {name, nameLine, testDate, testDateLine, date, examiner, examinerLine, score, scoreLine};
}

HeaderNames headerNames(HeaderFamily family) {
    switch (family) {
    case HeaderFamily::A:
    case HeaderFamily::ANoMark:
        return {"label28", "line34", "label30", "line35", "label29", "label31", "line36", "label27", "line33"};
    case HeaderFamily::B:
        return {"label15", "line34", "label26", "line35", "label25", "label16", "line36", "label2", "line33"};
    case HeaderFamily::C:
        return {"label8", "line8", "label26", "line10", "label25", "label10", "line6", "label9", "line9"};
    case HeaderFamily::D:
    case HeaderFamily::W:
        return {"label8", "line34", "label26", "line35", "label25", "label10", "line36", "label9", "line33"};
    case HeaderFamily::Single19:
        return {"label9", "line34", "label26", "line35", "label25", "label17", "line36", "label8", "line33"};
    case HeaderFamily::Single26:
        return {"label9", "line34", "label46", "line35", "label45", "label47", "line36", "label8", "line33"};
    case HeaderFamily::Single27:
        return {"label9", "line34", "label86", "line35", "label85", "label87", "line36", "label8", "line33"};
    case HeaderFamily::None:
    case HeaderFamily::T: break;
    }
    // Families without named entries return an empty set, which all() turns into an empty list.
    return {};
}

namespace {

// A mark asked for in the options wins; otherwise the family decides. Family T gets its answer
// mark only along with a name block, since the mark is placed inside that block.
SolutionMark resolvedMark(HeaderFamily family, const PageHeaderOptions& o) {
    if (o.mark != SolutionMark::Default) return o.mark;
    switch (family) {
    case HeaderFamily::ANoMark:
    case HeaderFamily::W:
    case HeaderFamily::None: return SolutionMark::None;
    case HeaderFamily::T: return o.nameBlock ? SolutionMark::AnswerSheet : SolutionMark::None;
    default: return SolutionMark::Solution;
    }
}

HeaderNames namesWithOptions(HeaderFamily family, const PageHeaderOptions& o) {
    HeaderNames n = headerNames(family);
    // The replacement name is taken only where the family has a score line to rename. pageHeader()
    // and addPageHeader() both come through here, so the control drawn and the entry hidden later
    // by applySolutionMode() bear the same name.
    if (!o.scoreLine.isEmpty() && !n.scoreLine.isEmpty()) n.scoreLine = o.scoreLine;
    return n;
}

ReportControlSpec entryLabel(const QString& name, int left, int top, int width, const QString& text) {
    return {.kind = ControlKind::Label, .name = name, .left = left, .top = top, .width = width, .height = 240,
            .caption = text, .font = arial(9), .align = Align::Right};
}

ReportControlSpec dateLabel(const QString& name, int left, int top) {
    return {.kind = ControlKind::Label, .name = name, .left = left, .top = top, .width = 1500, .height = 240,
            .caption = "%d", .font = verdana(8.25), .align = Align::Centre};
}

} // namespace

QList<ReportControlSpec> pageHeader(HeaderFamily family, const PageHeaderOptions& o) {
    if (family == HeaderFamily::None) return {};
    // The order of the list is the order of painting: the filled band has to come before the title
    // label, or it would cover the title.
    QList<ReportControlSpec> out;
    const int width = headerWidth(family);
    out << ReportControlSpec{.kind = ControlKind::Shape, .name = "shpTitleBand", .left = 30, .top = 0,
                             .width = width, .height = 375, .filled = true, .fillColor = rpt::SystemMenu,
                             .borderColor = rpt::DarkGrey};
    out << ReportControlSpec{.kind = ControlKind::Label, .name = o.titleName, .left = 135, .top = 60,
                             .width = width - 180, .height = 360, .caption = o.title, .font = verdana(9.75),
                             .align = Align::Centre};
    if (family == HeaderFamily::T && !o.nameBlock) return out;

    out << ReportControlSpec{.kind = ControlKind::Shape, .name = "shpNameBlock", .left = 30, .top = 375,
                             .width = width, .height = 1110, .borderColor = rpt::DarkGrey};
    const HeaderNames n = namesWithOptions(family, o);
    // The slots are reused here under their old names: the testDate pair carries "Grade :" and the
    // score pair carries "Date :". Code that looks an entry up by its slot name must allow for
    // this when the family is W.
    if (family == HeaderFamily::W) {
        // The worksheet block: wider labels on the left, the date above the date line.
        out << entryLabel(n.name, 270, 660, 1530, "Name :") << hline(n.nameLine, 1920, 840, 4965)
            << entryLabel(n.examiner, 255, 1110, 1530, o.roomNo ? "Room No  :" : "Checked By :")
            << hline(n.examinerLine, 1920, 1290, 4965) << entryLabel(n.testDate, 7155, 660, 945, "Grade :")
            << hline(n.testDateLine, 8205, 840, 2310) << entryLabel(n.score, 7140, 1110, 945, "Date :")
            << hline(n.scoreLine, 8205, 1290, 2325) << dateLabel(n.date, 8205, 1035);
    } else if (family != HeaderFamily::T) {
        out << entryLabel(n.name, 270, 660, 945, "Name :") << hline(n.nameLine, 1305, 840, 5580)
            << entryLabel(n.testDate, 7155, 660, 945, "Test Date :") << hline(n.testDateLine, 8205, 840, 2310)
            << dateLabel(n.date, 8205, 600) << entryLabel(n.examiner, 255, 1110, 945, "Examiner :")
            << hline(n.examinerLine, 1305, 1290, 5580) << entryLabel(n.score, 7140, 1110, 945, "Score :")
            << hline(n.scoreLine, 8205, 1290, 2325);
    }

    const SolutionMark mark = resolvedMark(family, o);
    // The mark is added hidden, and applySolutionMode() shows it. With no mark chosen there is no
    // "lsolution" control at all, and that method passes over it.
    if (mark == SolutionMark::Solution || mark == SolutionMark::AnswerSheet) {
        const bool answer = mark == SolutionMark::AnswerSheet;
        // "ANSWER - SHEET" needs the wider box to stand on one line.
        out << ReportControlSpec{.kind = ControlKind::Label, .name = "lsolution", .left = answer ? 3285 : 3915,
                                 .top = answer ? 600 : 630, .width = answer ? 4230 : 2895, .height = 465,
                                 .caption = answer ? "ANSWER - SHEET" : "SOLUTION", .font = arial(21.75),
                                 .align = Align::Centre, .visible = false};
    }
    return out;
}

// Must agree with what pageHeader() draws. The full header is the title band of 375 plus the name
// block of 1110, which makes 1485; anything taller would run into the first detail band, because
// layout advances by this height.
int pageHeaderHeight(HeaderFamily family, const PageHeaderOptions& o) {
    if (family == HeaderFamily::None) return 0;
    if (family == HeaderFamily::T && !o.nameBlock) return 390;
    return 1485;
}

int headerWidth(HeaderFamily family) { return family == HeaderFamily::W ? 10700 : 10650; }

QList<ReportControlSpec> publisherBand(const QString& bandName, const QString& labelName, int width) {
    return {
        {.kind = ControlKind::Shape, .name = bandName, .left = 30, .top = 0, .width = width, .height = 375,
         .filled = true, .fillColor = rpt::SystemMenu, .borderColor = rpt::DarkGrey},
        {.kind = ControlKind::Label, .name = labelName, .left = 150, .top = 90, .width = width - 210, .height = 240,
         .caption = publisherLine(), .font = arial(8.25), .align = Align::Centre},
    };
}

// ---------------------------------------------------------------- ReportDesign

namespace {
// The sections by their part in layout(): Section4 stands once at the top of the first page,
// Section2 heads every page, Section1 is repeated for each record, Section5 follows the last
// record and Section3 is the foot of every page.
const char* const kSections[] = {"Section4", "Section2", "Section1", "Section3", "Section5"};

// The section's name as designed, or empty when there is no such section.
QString sectionKey(const QString& name) {
    for (const char* s : kSections)
        if (name.compare(QLatin1String(s), Qt::CaseInsensitive) == 0) return QString::fromLatin1(s);
    return {};
}
} // namespace

void ReportDesign::add(const QString& section, std::initializer_list<ReportControlSpec> specs) {
    add(section, QList<ReportControlSpec>(specs));
}

void ReportDesign::add(const QString& section, const QList<ReportControlSpec>& specs) {
    const QString key = sectionKey(section);
    if (key.isEmpty()) return;
    for (ReportControlSpec s : specs) {
        // The section is stored in its designed spelling whatever the caller wrote, because
        // layout() and find() compare it exactly. Controls for an unknown section have been
        // dropped before this point.
        s.section = key;
        controls << s;
    }
}

// Call this before addPublisherBand(): it sets the family, and the band's width is taken from it,
// 10700 for family W and 10650 for the others. The header's height replaces section2, while its
// controls are added to those already in the section.
void ReportDesign::addPageHeader(HeaderFamily f, const PageHeaderOptions& options) {
    family = f;
    titleName = options.titleName;
    section2 = pageHeaderHeight(f, options);
    add("Section2", pageHeader(f, options));
    headerEntries = namesWithOptions(f, options).all();
}

void ReportDesign::addPublisherBand(const QString& section, const QString& bandName, const QString& labelName) {
    const QString key = sectionKey(section);
    // The section grows to hold the band of 375 but never shrinks: a height of 600 stays 600 and a
    // height of 0 becomes 375. Sections other than these two get no band.
    if (key == "Section3") section3 = std::max(section3, 375);
    else if (key == "Section5") section5 = std::max(section5, 375);
    else return;
    add(key, publisherBand(bandName, labelName, headerWidth(family)));
}

int ReportDesign::sectionHeight(const QString& section) const {
    const QString key = sectionKey(section);
    if (key == "Section4") return section4;
    if (key == "Section2") return section2;
    if (key == "Section1") return section1;
    if (key == "Section3") return section3;
    if (key == "Section5") return section5;
    // An unknown section gives -1, which sets it apart from a section designed with height 0.
    return -1;
}

// ---------------------------------------------------------------- Report

struct Report::Data {
    ReportDesign design; // the working copy; its controls change during the print
    std::optional<RecordSet> source;
    // Layout is lazy: this starts true, is set again by every change made through a handle or a
    // new data source, and is cleared by layout(). It and the pages are mutable so that const
    // queries can bring the pages up to date.
    mutable bool dirty = true;
    mutable QList<ReportPage> pages;
};

// The design is copied, so changes made while printing leave the caller's design as it was and one
// design can serve several reports.
Report::Report(const ReportDesign& design) : d(std::make_unique<Data>()) { d->design = design; }
Report::Report(Report&&) noexcept = default;
Report& Report::operator=(Report&&) noexcept = default;
Report::~Report() = default;

QString Report::name() const { return d ? d->design.name : QString(); }
QString Report::caption() const { return d ? d->design.caption : QString(); }
HeaderFamily Report::family() const { return d ? d->design.family : HeaderFamily::None; }

QString Report::title() const {
    if (!d) return {};
    // Looks for a visible label, so a title hidden by the caller counts as missing and the
    // design's caption is used instead. simplified() also folds line breaks and runs of blanks
    // into single blanks.
    auto shown = [this](const QString& name) {
        for (const ReportControlSpec& c : d->design.controls)
            if (c.section == "Section2" && c.kind == ControlKind::Label && c.visible &&
                c.name.compare(name, Qt::CaseInsensitive) == 0)
                return c.caption.simplified();
        return QString();
    };
    QString title = shown(d->design.titleName);
    if (title.isEmpty()) return d->design.caption.simplified();
    // "ANSWER - SHEET" stands spaced out in the name block; a title reads it plainly.
    const QString mark = shown("lsolution").remove(" -");
    static const QRegularExpression saysSo("\\b(SOLUTION|ANSWER)\\b",
                                           QRegularExpression::CaseInsensitiveOption);
    // The mark is added when it is visible and the title does not already say so. "Fractions" with
    // the answer mark showing becomes "Fractions - ANSWER SHEET", while "Fractions Solution" stays
    // as it is.
    if (!mark.isEmpty() && !title.contains(saysSo)) title += " - " + mark;
    return title;
}

void Report::setDataSource(const RecordSet& records) {
    if (!d) return;
    d->source = records;
    // Stores a record still being edited, so the last row is not lost when the caller did not
    // finish it with update(). This happens in the report's copy; the caller's record set keeps
    // its open record, and rows added to it later do not show here.
    d->source->update();
    d->dirty = true;
}

const RecordSet* Report::dataSource() const { return d && d->source ? &*d->source : nullptr; }

// A sheet's section and control names are checked as a screen's are: while
// the check is on, a name no section or control of the layout bears is a
// misspelling and is reported; the print still goes on without it.
void Report::reportUnknown(const char* call, const QString& name) const {
    if (!NameCheck::on()) return;
    const QString sheet =
        d->design.caption.isEmpty() ? d->design.name : d->design.name + " " + d->design.caption;
    NameCheck::report(sheet, QString::fromLatin1(call), name);
}

// Gives an index into the design's controls, or -1. An empty key searches every section, and the
// first match in design order wins when a name occurs twice. The data must be there: callers test
// d first.
int Report::find(const QString& key, const QString& controlName) const {
    const auto& cs = d->design.controls;
    for (int i = 0; i < cs.size(); ++i)
        if ((key.isEmpty() || cs[i].section == key) &&
            cs[i].name.compare(controlName, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

ReportSection Report::section(const QString& name) {
    ReportSection s;
    if (!d) return s;
    // For an unknown name the handle keeps the report but an empty section name, so its exists()
    // is false, its height 0 and its controls empty handles. Callers can go on without testing it.
    s.m_report = this;
    s.m_name = sectionKey(name);
    if (s.m_name.isEmpty()) reportUnknown("section", name);
    return s;
}

ReportCtl Report::control(const QString& sectionName, const QString& controlName) {
    if (!d) return {};
    const QString key = sectionKey(sectionName);
    if (key.isEmpty()) {
        reportUnknown("section", sectionName);
        return {};
    }
    const int i = find(key, controlName);
    if (i < 0) {
        reportUnknown("control", sectionName + "." + controlName);
        return {};
    }
    // The handle holds a pointer to this report and an index. It must not outlive the report, and
    // after show() has moved the contents away it finds no data and its setters do nothing.
    return {this, i};
}

ReportCtl Report::control(const QString& controlName) {
    if (!d) return {};
    const int i = find({}, controlName);
    if (i < 0) {
        reportUnknown("control", controlName);
        return {};
    }
    return {this, i};
}

bool Report::has(const QString& sectionName, const QString& controlName) const {
    const QString key = sectionKey(sectionName);
    // The test for an empty key matters: find() takes an empty key to mean every section, so a
    // misspelt section could otherwise report a control that stands elsewhere. Unlike control(),
    // this query does not report unknown names.
    return d && !key.isEmpty() && find(key, controlName) >= 0;
}

void Report::setTitle(const QString& text) {
    if (d) control("Section2", d->design.titleName).setCaption(text);
}

void Report::applySolutionMode() {
    // Family W keeps its name block as it is, so neither the mark nor the entries are touched.
    if (!d || d->design.family == HeaderFamily::W) return;
    // The mark and the entries a family may lack: shown or hidden where they stand.
    if (const int i = find("Section2", "lsolution"); i >= 0) ReportCtl(this, i).setVisible(true);
    QStringList entries = d->design.headerEntries;
    // A design whose header was not built by addPageHeader() has no list of entries, so the
    // family's standard names are tried. Names that are not on the sheet are passed over without a
    // report, because find() is used directly.
    if (entries.isEmpty()) entries = headerNames(d->design.family).all();
    for (const QString& n : entries)
        if (const int i = find("Section2", n); i >= 0) ReportCtl(this, i).setVisible(false);
}

void Report::refresh() {
    if (!d) return;
    // Forces a new layout even when no handle changed anything, for instance to print a new day's
    // date.
    d->dirty = true;
    layout();
}

PrintPreview* Report::show() {
    if (!d || !qobject_cast<QApplication*>(QCoreApplication::instance())) return nullptr;
    layout();
    // The preview takes over the contents, and this report is left without data: from then on its
    // queries give empty results and its setters do nothing. Laying out first hands over finished
    // pages. Without a QApplication there are no windows, so the report is kept and null comes
    // back.
    return PrintPreview::open(std::make_unique<Report>(std::move(*this)));
}

namespace {

// The sheet stands in the middle of the paper: what it draws (frames, rules,
// boxes and pictures; its texts when it has nothing else) is centred between
// the paper's edges, whatever left margin its layout was drawn at.
void centreOnPaper(QList<ReportPage>& pages) {
    auto extent = [&](bool framesOnly) {
        int left = INT_MAX, right = INT_MIN;
        for (const ReportPage& page : pages)
            for (const PageItem& it : page.items) {
                // Hidden items do not count, and neither do upright lines, whose box has width 0.
                // The extent therefore comes from the visible items that have some width.
                if (!it.visible || it.rect.width() <= 0) continue;
                const bool frame = it.kind == ControlKind::Shape || it.kind == ControlKind::Line ||
                                   it.kind == ControlKind::Image;
                if (framesOnly ? !frame : it.text.isEmpty()) continue;
                left = std::min(left, it.rect.left());
                right = std::max(right, it.rect.left() + it.rect.width());
            }
        return std::pair{left, right};
    };
    auto [left, right] = extent(true);
    // Left starts above right, so left > right means that nothing was found. The texts are then
    // measured instead, and a sheet with neither stays where it is.
    if (left > right) std::tie(left, right) = extent(false);
    if (left > right) return;
    // On paper 12000 wide, a drawing from 500 to 10500 is 10000 wide and should start at 1000, so
    // dx is 500. One shift serves all pages, which keeps them in line with one another even when
    // one page holds less than the rest.
    const int dx = (Report::PaperWidth - (right - left)) / 2 - left;
    if (dx == 0) return;
    for (ReportPage& page : pages) {
        for (PageBand& b : page.bands) b.rect.translate(dx, 0);
        for (PageItem& it : page.items) it.rect.translate(dx, 0);
    }
}

} // namespace

void Report::layout() const {
    if (!d || !d->dirty) return;
    // From here on the pages count as current. They are built from nothing each time, so items and
    // indices taken from an earlier layout must not be kept across a change.
    d->dirty = false;
    installFontSubstitutions();
    d->pages.clear();
    const ReportDesign& ds = d->design;
    // The program's clock, which tests can hold at one moment.
    const QString today = QLocale::system().toString(rt::Today(), QLocale::ShortFormat);
    // The footer's place is fixed by the paper and not by the content, and its top is the lower
    // limit for the bands. A taller Section3 leaves less room for records on every page.
    const int top = MarginY, footerTop = PaperHeight - MarginY - ds.section3;

    // Puts one section on page `pageIndex` with its top at y.
    auto place = [&](int pageIndex, const QString& section, int height, int y, int record) {
        if (height <= 0) return;
        ReportPage& page = d->pages[pageIndex];
        page.bands << PageBand{section, record, QRect(Margin, y, ds.width, height)};
        // Sections outside the records have record -1, but their data fields still need a value,
        // so they show the first record. The item itself keeps -1, which the painter uses to tell
        // bands apart.
        const int dataRecord = record >= 0 ? record : 0;
        for (int i = 0; i < ds.controls.size(); ++i) {
            const ReportControlSpec& c = ds.controls[i];
            if (c.section != section) continue;
            PageItem it;
            it.page = pageIndex;
            it.section = section;
            it.name = c.name;
            it.kind = c.kind;
            it.visible = c.visible;
            it.record = record;
            // Ties the item to its control for painting. This holds because the painter asks for
            // pages() first, which lays out again after any change to the controls.
            it.control = i;
            // A line may run leftwards or upwards, but the box is kept with positive sizes. From
            // left 500 to x2 200 the box starts at 200 and is 300 wide; paintPage() works the
            // direction out again from the control.
            if (c.kind == ControlKind::Line)
                it.rect = QRect(Margin + std::min(c.left, c.x2), y + std::min(c.top, c.y2), std::abs(c.x2 - c.left),
                                std::abs(c.y2 - c.top));
            else
                it.rect = QRect(Margin + c.left, y + c.top, c.width, c.height);
            if (c.kind == ControlKind::Label) {
                it.text = c.caption;
                it.text.replace("%d", today);
            } else if (c.kind == ControlKind::TextBox) {
                // A text box without a data field prints its caption. One with a field prints that
                // field of the record, or nothing when the report has no data source.
                it.text = c.dataField.isEmpty() ? c.caption
                          : d->source        ? d->source->value(dataRecord, c.dataField)
                                             : QString();
            } else if (c.kind == ControlKind::Image) {
                it.picture = c.picture;
            }
            page.items << it;
        }
    };

    int y = top, bandsTop = top;
    auto newPage = [&] {
        d->pages.append(ReportPage{});
        const int index = int(d->pages.size()) - 1;
        y = top;
        // Section4 is placed on the first page alone, so that page has less room for records than
        // the later ones.
        if (index == 0) {
            place(index, "Section4", ds.section4, y, -1);
            y += std::max(0, ds.section4);
        }
        place(index, "Section2", ds.section2, y, -1);
        y += std::max(0, ds.section2);
        // Remembers where the bands start. When y is still here the page holds no band yet, and
        // fits() then accepts any height; otherwise an oversized band would ask for new pages to
        // no effect.
        bandsTop = y;
    };
    // A band too tall for any page still gets a page of its own rather than none.
    auto fits = [&](int height) { return y + height <= footerTop || y == bandsTop; };

    newPage();
    // Without a data source the detail section prints once, as a fixed sheet. With a source that
    // has no records it does not print at all, though the header, the footer and Section5 still
    // do.
    const int records = d->source ? d->source->recordCount() : 1;
    for (int r = 0; r < records && ds.section1 > 0; ++r) {
        if (!fits(ds.section1)) newPage();
        place(int(d->pages.size()) - 1, "Section1", ds.section1, y, d->source ? r : -1);
        y += ds.section1;
    }
    if (ds.section5 > 0) {
        // The closing section moves to a new page as a whole when it does not fit above the
        // footer, and that page gets its own header.
        if (!fits(ds.section5)) newPage();
        place(int(d->pages.size()) - 1, "Section5", ds.section5, y, -1);
    }
    // Page footers last, so each page reads top to bottom.
    for (int p = 0; p < d->pages.size(); ++p) place(p, "Section3", ds.section3, footerTop, -1);
    centreOnPaper(d->pages);
}


const QList<ReportPage>& Report::pages() const {
    // Stands in for a report whose contents were moved away, so that a reference can still be
    // returned.
    static const QList<ReportPage> none;
    if (!d) return none;
    layout();
    return d->pages;
}

int Report::pageCount() const { return int(pages().size()); }

// Gives the visible, non-empty texts of one page in the order they were placed: header, records,
// closing section, footer. A page number out of range gives an empty list.
QStringList Report::pageTexts(int page) const {
    QStringList out;
    const auto& ps = pages();
    if (page < 0 || page >= ps.size()) return out;
    for (const PageItem& it : ps[page].items)
        if (it.visible && !it.text.isEmpty()) out << it.text;
    return out;
}

QList<PageItem> Report::items(const QString& controlName) const {
    QList<PageItem> out;
    for (const ReportPage& p : pages())
        for (const PageItem& it : p.items)
            if (it.name.compare(controlName, Qt::CaseInsensitive) == 0) out << it;
    return out;
}

// ---------------------------------------------------------------- painting

namespace {

constexpr int kTwipsPerPixel = 15;
constexpr double kStrikeWidth = 1.9;  // a strike bar against a digit's width
constexpr int kStrikeThickness = 22;  // at least a good point, in twips
constexpr int kStemWidth = 20, kStemHead = 90, kStemGap = 25; // twips

Qt::Alignment horizontal(Align a) {
    switch (a) {
    case Align::Right: return Qt::AlignRight;
    case Align::Centre: return Qt::AlignHCenter;
    case Align::Left: break;
    }
    return Qt::AlignLeft;
}

QPen outlinePen(VbColor colour, int widthPx) {
    // Widths are in pixels of 15 twips, and a width of 0 still draws a line of one pixel. The
    // mitred joins keep the corners of boxes sharp.
    QPen pen(reportColor(colour), std::max(1, widthPx) * kTwipsPerPixel);
    pen.setJoinStyle(Qt::MiterJoin);
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

void paintFrame(QPainter& p, const QRectF& r, VbColor colour = rpt::Black) {
    p.setPen(outlinePen(colour, 1));
    p.setBrush(Qt::NoBrush);
    // A pen is centred on its path. Pulling the path in by half the pen, 7.5 twips, keeps the
    // whole frame inside the box, so it cannot spill over a neighbouring one.
    const qreal h = kTwipsPerPixel / 2.0;
    p.drawRect(r.adjusted(h, h, -h, -h));
}

// A box holding nothing but "_" is a strike mark over a digit.
bool isStrikeMark(const QString& text) {
    return text == QStringLiteral("_");
}

// Where a text stands in its box: its horizontal centre and the middle of a digit.
QPointF textMiddle(const QRectF& r, Align align, const QFont& font, const QString& text) {
    const QFontMetricsF fm(font);
    const qreal width = fm.horizontalAdvance(text);
    qreal cx = r.center().x();
    if (align == Align::Left) cx = r.left() + width / 2;
    else if (align == Align::Right) cx = r.right() - width / 2;
    // Glyph boxes are measured from the baseline with y growing downwards, so the middle of a
    // digit is negative. With an ascent of 180 and a digit reaching from -130 to 0, the middle
    // lies 180 - 65 = 115 below the top of the box.
    return {cx, r.top() + fm.ascent() + fm.tightBoundingRect(QStringLiteral("0")).center().y()};
}

// A strike mark is laid out as an underscore near the middle of the digit it
// strikes; printed as one, it hides in an 8's middle stroke and turns 0 into a
// theta. It prints as a bar clearly wider and heavier than a digit, across
// the middle of the digit it covers (`struck`, when there is one).
void paintStrikeMark(QPainter& p, const ReportControlSpec& c, const PageItem& it, const ReportControlSpec* digit,
                     const PageItem* struck) {
    const QFont font = printedFont(digit ? digit->font : c.font);
    const QFontMetricsF fm(font);
    QPointF centre;
    qreal digitWidth = fm.horizontalAdvance(u'0');
    if (digit && struck) {
        centre = textMiddle(QRectF(struck->rect), digit->align, font, struck->text);
        // A number of several digits is struck over its whole width, while a narrow digit such as
        // 1 still gets the width of a 0. A width of 100 gives a bar of 190, which reaches 45
        // beyond either side.
        digitWidth = std::max(digitWidth, fm.horizontalAdvance(struck->text));
    } else {
        const QFont own = printedFont(c.font);
        const QFontMetricsF om(own);
        centre = textMiddle(QRectF(it.rect), c.align, own, it.text);
        // With no digit to cover, the bar goes where the underscore itself would have been
        // printed, so the height is measured from that glyph and not from a digit as textMiddle()
        // does.
        centre.setY(it.rect.top() + om.ascent() + om.tightBoundingRect(it.text).center().y());
    }
    const qreal width = digitWidth * kStrikeWidth;
    const qreal thickness = std::max(fm.lineWidth() * 1.6, qreal(kStrikeThickness));
    p.fillRect(QRectF(centre.x() - width / 2, centre.y() - thickness / 2, width, thickness),
               reportColor(c.foreColor));
}

// A box of nothing but "|" bars is the stem that brings a digit down.
bool isStem(const QString& text) {
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar ch) { return ch == u'|'; });
}

// A printed number a stem may bring a digit down to.
bool isDigits(const QString& text) {
    const QString t = text.trimmed();
    return !t.isEmpty() && std::all_of(t.begin(), t.end(), [](QChar ch) { return ch.isDigit() || ch == u' '; });
}

// Where the glyphs of a text box's first line start, from its top.
qreal glyphTop(const ReportControlSpec& c) {
    const QFontMetricsF fm(printedFont(c.font));
    // The top of the digit is negative from the baseline, so this is the blank space above it. A
    // stem can thereby meet the printed digit and not the upper edge of its text box.
    return fm.ascent() + fm.tightBoundingRect(QStringLiteral("0")).top();
}

// The stem prints as a solid line with a head, down to `endY` (the top of
// the digit it brings down) or, with no digit below it, as far as its bars
// reach inside the box.
void paintStem(QPainter& p, const ReportControlSpec& c, const PageItem& it, std::optional<qreal> endY) {
    const QFont font = printedFont(c.font);
    const QFontMetricsF fm(font);
    const qreal x = textMiddle(QRectF(it.rect), c.align, font, QStringLiteral("|")).x();
    const qreal top = it.rect.top() + glyphTop(c);
    const qreal end = endY ? *endY - kStemGap
                           : std::min<qreal>(it.rect.bottom(), it.rect.top() + it.text.size() * fm.lineSpacing());
    if (end <= top) return;
    const QColor ink = reportColor(c.foreColor);
    // The head takes at most half the stem, so a short stem still shows a shaft. A length of 900
    // gets the full head of 90, and a length of 120 gets a head of 60.
    const qreal head = std::min<qreal>(kStemHead, (end - top) / 2);
    p.save();
    p.setPen(QPen(ink, kStemWidth, Qt::SolidLine, Qt::FlatCap));
    // The shaft ends halfway into the head: it stays joined to the triangle, and its flat end does
    // not show beside the point.
    p.drawLine(QPointF(x, top), QPointF(x, end - head / 2));
    QPolygonF tip;
    tip << QPointF(x - head / 2, end - head) << QPointF(x + head / 2, end - head) << QPointF(x, end);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawPolygon(tip);
    p.restore();
}

void paintText(QPainter& p, const ReportControlSpec& c, const PageItem& it) {
    const QRectF r(it.rect);
    // The fill comes first, then the frame, then the text, each over the last. Both are drawn
    // before the test for an empty text, so an empty answer box still shows on the sheet.
    if (c.backFilled) p.fillRect(r, reportColor(c.backColor));
    if (c.border) paintFrame(p, r, c.borderColor);
    if (it.text.isEmpty()) return;
    p.setFont(printedFont(c.font));
    p.setPen(reportColor(c.foreColor));
    int flags = int(horizontal(c.align)) | Qt::AlignTop;
    // Single lines may run past their box rather than lose letters to a wider substitute font.
    // Wrapped text breaks inside a word too long for its box, so a narrow box of
    // bars stacks them into a stem.
    if (c.wordWrap) flags |= c.wrapAtBlanks ? int(Qt::TextWordWrap) : int(Qt::TextWordWrap | Qt::TextWrapAnywhere);
    else flags |= int(Qt::TextSingleLine | Qt::TextDontClip);
    p.drawText(r, flags, it.text);
}

void paintShape(QPainter& p, const ReportControlSpec& c, const PageItem& it) {
    QRectF r(it.rect);
    const bool square = c.shape == ShapeKind::Square || c.shape == ShapeKind::Circle ||
                        c.shape == ShapeKind::RoundedSquare;
    if (square) {
        // The square kinds take the shorter side and stand in the middle of their box: in a box of
        // 600 by 400 the figure is 400 wide and starts 100 from the left.
        const qreal side = std::min(r.width(), r.height());
        r = QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
    }
    const QPen pen = outlinePen(c.borderColor, c.borderWidth);
    const qreal h = pen.widthF() / 2;
    r.adjust(h, h, -h, -h); // the border stays inside the shape's box
    p.setPen(pen);
    // An explicit fill wins over a background fill. With neither, the brush has to be cleared, or
    // the shape would be filled with the brush of an earlier item.
    if (c.filled) p.setBrush(reportColor(c.fillColor));
    else if (c.backFilled) p.setBrush(reportColor(c.backColor));
    else p.setBrush(Qt::NoBrush);
    // The corner radius is a sixth of the shorter side, taken after the border has been allowed
    // for.
    const qreal radius = std::min(r.width(), r.height()) / 6;
    switch (c.shape) {
    case ShapeKind::Rectangle:
    case ShapeKind::Square: p.drawRect(r); break;
    case ShapeKind::Oval:
    case ShapeKind::Circle: p.drawEllipse(r); break;
    case ShapeKind::RoundedRectangle:
    case ShapeKind::RoundedSquare: p.drawRoundedRect(r, radius, radius); break;
    }
}

void paintImage(QPainter& p, const ReportControlSpec& c, const PageItem& it) {
    const QRectF r(it.rect);
    const QPixmap pm = LoadScreenPicture(it.picture);
    if (!pm.isNull()) {
        p.save();
        // Keeps a picture larger than its box from covering its neighbours; at natural size the
        // part beyond the box is cut off. Intersecting keeps a clip the painter may already have.
        p.setClipRect(r, Qt::IntersectClip);
        // One picture pixel counts as 15 twips, so 100 by 50 pixels measure 1500 by 750. In a box
        // of 3000 by 3000, zooming gives 3000 by 1500 with 750 left free above and below.
        const QSizeF natural(pm.width() * kTwipsPerPixel, pm.height() * kTwipsPerPixel);
        if (c.sizeMode == SizeMode::Stretch) {
            p.drawPixmap(r, pm, pm.rect());
        } else if (c.sizeMode == SizeMode::Zoom) {
            const QSizeF s = natural.scaled(r.size(), Qt::KeepAspectRatio);
            p.drawPixmap(QRectF(r.center() - QPointF(s.width() / 2, s.height() / 2), s), pm, pm.rect());
        } else {
            p.drawPixmap(QRectF(r.topLeft(), natural), pm, pm.rect());
        }
        p.restore();
    }
    // Drawn after the picture so that the frame stays on top, and drawn even when the picture is
    // null.
    if (c.border) paintFrame(p, r, c.borderColor);
}

} // namespace

void Report::paintPage(QPainter& p, int page) const {
    // This must come before any use of the controls: it lays out again when something changed, so
    // that the indices and texts of the items match the design.
    const auto& ps = pages();
    if (page < 0 || page >= ps.size()) return;
    installFontSubstitutions();
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const PageItem& it : ps[page].items) {
        if (!it.visible || it.control < 0 || it.control >= d->design.controls.size()) continue;
        const ReportControlSpec& c = d->design.controls[it.control];
        // Strike marks and stems are text in the design but are painted as bars and arrows. Both
        // tests must come before the switch, which would otherwise print the characters
        // themselves.
        if ((c.kind == ControlKind::Label || c.kind == ControlKind::TextBox) && isStrikeMark(it.text)) {
            // The digit under the mark: the printed text its box overlaps most.
            const PageItem* struck = nullptr;
            int best = 0;
            for (const PageItem& o : ps[page].items) {
                // A match has to share the mark's section and record, so a mark in one band cannot
                // take a number from the band next to it. Items that are hidden or are not plain
                // numbers are passed over.
                if (&o == &it || !o.visible || !isDigits(o.text) || o.control < 0 ||
                    o.control >= d->design.controls.size() || o.section != it.section || o.record != it.record)
                    continue;
                const QRect common = o.rect.intersected(it.rect);
                // The larger shared area wins: 200 by 100 beats 50 by 100. On a tie the item
                // placed first is kept, and with no overlap struck stays null and the mark is
                // drawn at its own place.
                if (common.isEmpty() || common.width() * common.height() <= best) continue;
                best = common.width() * common.height();
                struck = &o;
            }
            paintStrikeMark(p, c, it, struck ? &d->design.controls[struck->control] : nullptr, struck);
            continue;
        }
        if ((c.kind == ControlKind::Label || c.kind == ControlKind::TextBox) && isStem(it.text)) {
            // The digit it brings down: the nearest number below it in its column.
            const qreal x = textMiddle(QRectF(it.rect), c.align, printedFont(c.font), QStringLiteral("|")).x();
            std::optional<qreal> end;
            for (const PageItem& o : ps[page].items) {
                // A candidate must start clearly below the top of the stem, and its box must span
                // the stem's x. Numbers standing beside the stem or in other columns are thereby
                // left out.
                if (&o == &it || !o.visible || !isDigits(o.text) || o.control < 0 ||
                    o.control >= d->design.controls.size() || o.section != it.section || o.record != it.record ||
                    o.rect.top() <= it.rect.top() + kStemGap || x < o.rect.left() || x > o.rect.right())
                    continue;
                const qreal y = o.rect.top() + glyphTop(d->design.controls[o.control]);
                // Keeps the highest of the digit tops below the stem, so the arrow stops at the
                // nearest number. With none found, end stays empty and the stem's own bars set its
                // length.
                if (!end || y < *end) end = y;
            }
            paintStem(p, c, it, end);
            continue;
        }
        switch (c.kind) {
        case ControlKind::Label:
        case ControlKind::TextBox: paintText(p, c, it); break;
        case ControlKind::Shape: paintShape(p, c, it); break;
        case ControlKind::Line: {
            // The item's box starts at the nearer end; go back to the section origin.
            const QPointF origin =
                QPointF(it.rect.topLeft()) - QPointF(std::min(c.left, c.x2), std::min(c.top, c.y2));
            QPen pen = outlinePen(c.borderColor, c.borderWidth);
            if (c.dotted) pen.setStyle(Qt::DotLine);
            p.setPen(pen);
            p.drawLine(origin + QPointF(c.left, c.top), origin + QPointF(c.x2, c.y2));
            break;
        }
        case ControlKind::Image: paintImage(p, c, it); break;
        }
    }
    p.restore();
}

bool Report::paintPages(QPagedPaintDevice& device, int first, int last, bool lastFirst) const {
    const int count = pageCount();
    // A negative last page means up to the end, and one too large is cut to the end. With 5 pages,
    // first 3 and last -1 give pages 3 and 4, counted from 0; lastFirst prints 4 and then 3.
    if (last < 0 || last >= count) last = count - 1;
    first = std::max(0, first);
    if (first > last) return false;
    QList<int> pages;
    for (int i = first; i <= last; ++i) pages << i;
    if (lastFirst) std::reverse(pages.begin(), pages.end());
    return paintPageList(device, pages);
}

bool Report::paintPageList(QPagedPaintDevice& device, const QList<int>& pages) const {
    const int count = pageCount();
    if (pages.isEmpty()) return false;
    // The whole list is checked before the painter starts on the device, so a bad page number
    // prints nothing instead of part of the job. A page may be listed more than once.
    for (int i : pages)
        if (i < 0 || i >= count) return false;
    QPainter p;
    if (!p.begin(&device)) return false;
    // The sheet is scaled to the paper and centred on it; the painter's origin
    // is the corner of the printable area, which is the paper's corner on a
    // full-page device.
    const int dpi = device.logicalDpiX();
    const QPageLayout layout = device.pageLayout();
    const QRectF paper = layout.fullRectPixels(dpi), area = layout.paintRectPixels(dpi);
    // The smaller ratio fits the whole sheet on the paper without distortion, and the spare room
    // in the other direction is halved by the origin.
    const qreal scale = std::min(paper.width() / PaperWidth, paper.height() / PaperHeight);
    // Subtracting the area's corner turns a position on the paper into one for the painter. If the
    // sheet fills the paper and printing starts 50 pixels in, the origin is -50, which puts the
    // sheet's corner on the paper's edge.
    const QPointF origin((paper.width() - PaperWidth * scale) / 2 - area.left(),
                         (paper.height() - PaperHeight * scale) / 2 - area.top());
    for (int k = 0; k < pages.size(); ++k) {
        // A device starts with its first page open, so a new one is asked for only between pages.
        // If that fails, the painter is ended before giving up.
        if (k > 0 && !device.newPage()) {
            p.end();
            return false;
        }
        // Each page starts from the device's own transform; without this, the scale and the shift
        // would build up from page to page.
        p.save();
        p.translate(origin);
        p.scale(scale, scale);
        paintPage(p, pages[k]);
        p.restore();
    }
    return p.end();
}

QImage Report::renderPage(int page, int dpi) const {
    if (page < 0 || page >= pageCount() || dpi <= 0) return {};
    // There are 1440 twips to the inch, so at 96 dpi one pixel covers 15 twips. The multiplication
    // comes before the division to keep the fraction, and the result is rounded down to whole
    // pixels.
    QImage img(PaperWidth * dpi / 1440, PaperHeight * dpi / 1440, QImage::Format_RGB32);
    // A new QImage has undefined contents, and the page painter draws just the items, so the paper
    // has to be filled in first.
    img.fill(Qt::white);
    QPainter p(&img);
    p.scale(dpi / 1440.0, dpi / 1440.0);
    paintPage(p, page);
    return img;
}

bool Report::exportPdf(const QString& path) const {
    if (pageCount() == 0) return false;
    QPdfWriter pdf(path);
    pdf.setPageSize(QPageSize(QPageSize::Letter));
    pdf.setPageOrientation(QPageLayout::Portrait);
    // With zero margins the printable area is the full page, so the sheet can be scaled to the
    // whole paper.
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    pdf.setTitle(title());
    pdf.setCreator("Schoolbag");
    return paintPages(pdf);
}

// ---------------------------------------------------------------- handles

ReportControlSpec* ReportCtl::target() const {
    if (!m_report || !m_report->d || m_index < 0 || m_index >= m_report->d->design.controls.size()) return nullptr;
    // Even a setter that stores the value already there makes the next query lay out again.
    // Reading goes through spec() and exists() instead, which leave the finished pages alone.
    m_report->d->dirty = true; // every caller may change the control
    return &m_report->d->design.controls[m_index];
}

bool ReportCtl::exists() const {
    return m_report && m_report->d && m_index >= 0 && m_index < m_report->d->design.controls.size();
}

ReportControlSpec ReportCtl::spec() const {
    // Gives a copy, so changing it does not change the sheet. An empty handle gives a default
    // control, and visible() therefore asks exists() first.
    if (!exists()) return {};
    return m_report->d->design.controls[m_index];
}

QString ReportCtl::caption() const { return spec().caption; }
bool ReportCtl::visible() const { return exists() && spec().visible; }

void ReportCtl::setCaption(const QString& text) {
    if (auto* c = target()) c->caption = text;
}
void ReportCtl::setVisible(bool on) {
    if (auto* c = target()) c->visible = on;
}
void ReportCtl::setDataField(const QString& field) {
    if (auto* c = target()) c->dataField = field;
}
void ReportCtl::setPicture(const QString& relativeMediaName) {
    if (auto* c = target()) c->picture = relativeMediaName;
}
void ReportCtl::setForeColor(VbColor v) {
    if (auto* c = target()) c->foreColor = v;
}
void ReportCtl::setBackColor(VbColor v) {
    if (auto* c = target()) c->backColor = v;
}
void ReportCtl::setFillColor(VbColor v) {
    if (auto* c = target()) c->fillColor = v;
}
void ReportCtl::setBorderColor(VbColor v) {
    if (auto* c = target()) c->borderColor = v;
}

// Lines keep their length and slant when moved; width and height set the second end.
void ReportCtl::setLeft(int twips) {
    if (auto* c = target()) {
        // The far end has to move before left is overwritten, since the shift is measured from the
        // old place. A line from 500 to 1500 moved to 800 gets x2 = 1500 + 300 = 1800.
        if (c->kind == ControlKind::Line) c->x2 += twips - c->left;
        c->left = twips;
    }
}
void ReportCtl::setTop(int twips) {
    if (auto* c = target()) {
        if (c->kind == ControlKind::Line) c->y2 += twips - c->top;
        c->top = twips;
    }
}
void ReportCtl::setWidth(int twips) {
    if (auto* c = target()) {
        c->width = twips;
        // A new width sets the second end to the right of the first, so a line that ran leftwards
        // changes direction.
        if (c->kind == ControlKind::Line) c->x2 = c->left + twips;
    }
}
void ReportCtl::setHeight(int twips) {
    if (auto* c = target()) {
        c->height = twips;
        if (c->kind == ControlKind::Line) c->y2 = c->top + twips;
    }
}
void ReportCtl::move(int left, int top, int width, int height) {
    // The position comes before the size because a line's second end is counted from the new
    // corner: left 800 and width 600 end at 1400. A negative width or height leaves that size as
    // it is, while left and top are always taken.
    setLeft(left);
    setTop(top);
    if (width >= 0) setWidth(width);
    if (height >= 0) setHeight(height);
}

bool ReportSection::exists() const { return m_report && m_report->d && !m_name.isEmpty(); }

int ReportSection::height() const { return exists() ? m_report->d->design.sectionHeight(m_name) : 0; }

ReportCtl ReportSection::control(const QString& controlName) const {
    if (!exists()) return {};
    return m_report->control(m_name, controlName);
}

QFont printedFont(const ReportFont& f) {
    installFontSubstitutions();
    QFont font(f.family);
    // Twips are the painter's unit: pt * 4/3 pixels of 15 twips each.
    font.setPixelSize(std::max(1, int(std::lround(f.size * 20))));
    font.setBold(f.bold);
    font.setItalic(f.italic);
    font.setUnderline(f.underline);
    font.setHintingPreference(QFont::PreferNoHinting); // same text width at every zoom
    return font;
}

// Measures a text in twips as it will print on one line, so it can be compared directly with the
// widths in a design.
qreal printedWidth(const QString& text, const ReportFont& f) {
    return QFontMetricsF(printedFont(f)).horizontalAdvance(text);
}

} // namespace sb
