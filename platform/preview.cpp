#include "platform/preview.h"

#include "platform/boundedlog.h"
#include "platform/cues.h"
#include "platform/frame.h"
#include "platform/report.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QScrollBar>
#include <QTimer>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QLibrary>
#include <QMessageBox>
#include <QPageRanges>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QToolBar>
#include <QVBoxLayout>

namespace sb {

namespace {

constexpr double kZoomSteps[] = {0.5, 0.75, 1.0, 1.25, 1.5, 2.0};
// Room the window manager's title bar and borders take round the window,
// until the real frame is known.
constexpr int kDecorationTop = 32, kDecorationSide = 6;

struct LogState {
    QStringList shown;
    QList<QPointer<PrintPreview>> open;
    QPointer<PrintPreview> last;
};

LogState& state() {
    static LogState s;
    return s;
}

void forget(PrintPreview* p) {
    state().open.removeIf([p](const QPointer<PrintPreview>& q) { return q.isNull() || q == p; });
}

// A printer for the sheet as laid out: Letter, upright, the whole paper
// (the layout brings its own margins).
void setUpForSheet(QPrinter& printer, const QString& title) {
    printer.setPageSize(QPageSize(QPageSize::Letter));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setFullPage(true);
    printer.setDocName(title);
}

// A print queue takes the job after the pages are painted, and the print
// system's answer does not come back through the printer object: ask the
// print system itself how its last request went. Without it, nothing is known.
QString printSystemRefusal() {
    static const auto lastError = [] {
        using Status = int (*)();
        using Text = const char* (*)();
        QLibrary cups("cups", 2);
        return std::pair{reinterpret_cast<Status>(cups.resolve("cupsLastError")),
                         reinterpret_cast<Text>(cups.resolve("cupsLastErrorString"))};
    }();
    if (!lastError.first) return {};
    constexpr int kFirstError = 0x0400; // statuses below are successes and redirections
    if (lastError.first() < kFirstError) return {};
    const char* text = lastError.second ? lastError.second() : nullptr;
    return text && *text ? QString::fromLocal8Bit(text) : QStringLiteral("refused");
}

// A file name that says what the sheet holds, from its title: only the
// characters every file system takes ("ODD/EVEN" and "TYPE : 1" would make
// folders or be refused), one blank between words.
QString sheetFileName(const QString& title) {
    QString name;
    for (QChar ch : title) name += ch.isLetterOrNumber() || ch == u'-' ? ch : u' ';
    name = name.simplified();
    return name.isEmpty() ? QStringLiteral("sheet") : name;
}

QWidget* frameWindow() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<FrameWindow*>(w) && w->isVisible()) return w;
    return nullptr;
}

} // namespace

PrintPreview* PrintPreview::open(std::unique_ptr<Report> report) {
    if (!report) return nullptr;
    auto* preview = new PrintPreview(std::move(report));
    appendBounded(state().shown, preview->m_report->name());
    state().open << preview;
    state().last = preview;
    preview->show();
    preview->raise();
    preview->activateWindow();
    return preview;
}

PrintPreview::PrintPreview(std::unique_ptr<Report> report)
    : QWidget(nullptr, Qt::Window), m_report(std::move(report)),
      m_printer(std::make_unique<QPrinter>(QPrinter::ScreenResolution)) {
    setAttribute(Qt::WA_DeleteOnClose);
    const QString title = m_report->title().isEmpty() ? m_report->name() : m_report->title();
    setWindowTitle(title);
    setUpForSheet(*m_printer, title);

    // A tool bar folds what does not fit into its extension menu, so a
    // narrow screen still takes the whole window.
    auto* bar = new QToolBar(this);
    bar->setMovable(false);
    auto button = [&](const QString& text, auto slot) {
        auto* b = new QPushButton(text, bar);
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, slot);
        bar->addWidget(b);
        return b;
    };
    auto gap = [&](int px) {
        auto* w = new QWidget(bar);
        w->setFixedWidth(px);
        bar->addWidget(w);
    };
    button(tr("Print..."), &PrintPreview::printPages);
    button(tr("Export..."), &PrintPreview::exportPages);
    gap(12);
    button(tr("Fit Width"), &PrintPreview::fitToWidth);
    button(tr("Fit Page"), &PrintPreview::fitToPage);
    button(tr("Zoom Out"), &PrintPreview::zoomOut);
    button(tr("Zoom In"), &PrintPreview::zoomIn);
    m_status = new QLabel(bar);
    m_status->setMinimumWidth(m_status->fontMetrics().horizontalAdvance(" 200% "));
    bar->addWidget(m_status);
    gap(12);
    button(tr("Previous"), &PrintPreview::previousPage);
    m_pageLabel = new QLabel(bar);
    m_pageLabel->setObjectName("pageLabel");
    bar->addWidget(m_pageLabel);
    button(tr("Next"), &PrintPreview::nextPage);
    auto* stretch = new QWidget(bar);
    stretch->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    bar->addWidget(stretch);
    button(tr("Close"), &QWidget::close);

    m_view = new QPrintPreviewWidget(m_printer.get(), this);
    m_view->setViewMode(QPrintPreviewWidget::SinglePageView);
    connect(m_view, &QPrintPreviewWidget::paintRequested, this,
            [this](QPrinter* printer) { m_report->paintPages(*printer); });
    connect(m_view, &QPrintPreviewWidget::previewChanged, this, &PrintPreview::updateStatus);
    if (auto* pages = m_view->findChild<QGraphicsView*>()) {
        m_pagesViewport = pages->viewport();
        m_pagesViewport->installEventFilter(this);
    }

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(bar);
    layout->addWidget(m_view, 1);

    m_view->updatePreview();
    setZoom(1.0);
    // A page at its size and a little desk round it; placeOnScreen() keeps it on the screen.
    m_wantedSize = QSize(int(Report::PaperWidth / 15.0) + 120, 1000);
    resize(m_wantedSize);
}

PrintPreview::~PrintPreview() {
    forget(this);
    delete m_view; // the preview widget paints from the report and the printer: let it go first
}

double PrintPreview::zoom() const { return m_view->zoomFactor(); }

void PrintPreview::setZoom(double zoom) {
    m_view->setZoomMode(QPrintPreviewWidget::CustomZoom);
    m_view->setZoomFactor(std::clamp(zoom, kZoomSteps[0], kZoomSteps[std::size(kZoomSteps) - 1]));
    updateStatus();
}

void PrintPreview::zoomIn() {
    const double z = zoom();
    for (double step : kZoomSteps)
        if (step > z + 1e-6) return setZoom(step);
}

void PrintPreview::zoomOut() {
    const double z = zoom();
    for (auto it = std::rbegin(kZoomSteps); it != std::rend(kZoomSteps); ++it)
        if (*it < z - 1e-6) return setZoom(*it);
}

void PrintPreview::fitToWidth() {
    m_view->fitToWidth();
    updateStatus();
}

void PrintPreview::fitToPage() {
    m_view->fitInView();
    updateStatus();
}

int PrintPreview::currentPage() const { return m_view->currentPage(); }
int PrintPreview::pageCount() const { return m_view->pageCount(); }

void PrintPreview::nextPage() {
    m_view->setCurrentPage(std::min(pageCount(), currentPage() + 1));
    showPageTop();
    updateStatus();
}

void PrintPreview::previousPage() {
    m_view->setCurrentPage(std::max(1, currentPage() - 1));
    showPageTop();
    updateStatus();
}

void PrintPreview::updateStatus() {
    if (!m_status || !m_view) return;
    m_status->setText(tr("%1%").arg(int(std::lround(zoom() * 100))));
    m_pageLabel->setText(tr("Page %1 of %2").arg(currentPage()).arg(pageCount()));
}

bool PrintPreview::printTo(QPrinter& printer) {
    const int count = m_report->pageCount();
    QList<int> pages;
    const QPageRanges ranges = printer.pageRanges();
    for (int i = 1; i <= count; ++i)
        if (ranges.isEmpty() || ranges.contains(i)) pages << i - 1;
    if (printer.pageOrder() == QPrinter::LastPageFirst) std::reverse(pages.begin(), pages.end());
    if (!m_report->paintPageList(printer, pages) || printer.printerState() == QPrinter::Error) return false;
    if (printer.outputFormat() == QPrinter::NativeFormat && !printSystemRefusal().isEmpty()) return false;
    return true;
}

SheetPrintDialog::SheetPrintDialog(QPrinter* printer, int lastPage, QWidget* parent) : QPrintDialog(printer, parent) {
    setMinMax(1, std::max(1, lastPage));
}

QPageRanges SheetPrintDialog::pagesFromText(const QString& text, int lastPage) {
    QPageRanges pages;
    if (text.trimmed().isEmpty()) return {};
    for (const QString& part : text.split(',')) {
        const QStringList ends = part.split('-');
        if (ends.size() > 2) return {};
        bool okFrom = false, okTo = true;
        const int from = ends[0].trimmed().toInt(&okFrom);
        int to = from;
        if (ends.size() == 2) to = ends[1].trimmed().isEmpty() ? lastPage : ends[1].trimmed().toInt(&okTo);
        if (!okFrom || !okTo || from < 1 || to < from || to > lastPage) return {};
        pages.addRange(from, to);
    }
    return pages;
}

void SheetPrintDialog::accept() {
    m_pages = {};
    auto* pagesChoice = findChild<QRadioButton*>("pagesRadioButton");
    auto* pagesField = findChild<QLineEdit*>("pagesLineEdit");
    if (pagesChoice && pagesField && pagesChoice->isChecked()) {
        const QPageRanges pages = pagesFromText(pagesField->text(), maxPage());
        if (pages.isEmpty()) {
            QMessageBox::critical(this, tr("Invalid Pages Definition"),
                                  tr("\"%1\" names no pages of this sheet. Write page numbers from 1 to %2, "
                                     "separated by commas, and ranges such as 1-%2.")
                                      .arg(pagesField->text())
                                      .arg(maxPage()));
            return;
        }
        // The pages are printed from our list; the dialog sends the whole
        // job, so the print system does not pick pages out of it again.
        m_pages = pages;
        if (auto* all = findChild<QRadioButton*>("printAll")) all->setChecked(true);
    }
    QPrintDialog::accept();
}

void PrintPreview::printPages() {
    QPrinter printer(QPrinter::HighResolution);
    setUpForSheet(printer, windowTitle());
    SheetPrintDialog dialog(&printer, m_report->pageCount(), this);
    if (dialog.exec() != QDialog::Accepted) return;
    if (!dialog.chosenPages().isEmpty()) {
        printer.setPrintRange(QPrinter::PageRange);
        printer.setPageRanges(dialog.chosenPages());
    }
    const bool printed = printTo(printer);
    // A queue deleted, or a print server stopped, while the dialog was open:
    // the print system no longer offers the printer, and says so in its own
    // words ("No such file or directory"). Nothing was printed.
    if (printer.outputFormat() == QPrinter::NativeFormat && !printer.printerName().isEmpty() &&
        !QPrinterInfo::availablePrinterNames().contains(printer.printerName())) {
        QMessageBox::warning(this, windowTitle(),
                             tr("The pages could not be printed: the printer %1 is no longer there.")
                                 .arg(printer.printerName()));
        return;
    }
    if (printed) return;
    const QString where = printer.outputFormat() == QPrinter::PdfFormat || printer.printerName().isEmpty()
                              ? printer.outputFileName()
                              : printer.printerName();
    const QString why = printer.outputFormat() == QPrinter::NativeFormat ? printSystemRefusal() : QString();
    QMessageBox::warning(this, windowTitle(),
                         why.isEmpty() ? tr("The pages could not be printed on %1.").arg(where)
                                       : tr("The pages could not be printed on %1: %2").arg(where, why));
}

void PrintPreview::exportPages() {
    QFileDialog dialog(this, tr("Export"), QDir::home().filePath(sheetFileName(windowTitle()) + ".pdf"),
                       tr("PDF files (*.pdf)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The dialog adds ".pdf" before it judges the name, so it asks before it
    // replaces the file that is written. (A desktop's own dialog judges the
    // name as typed, before the suffix.)
    dialog.setDefaultSuffix("pdf");
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    QString path;
    while (path.isEmpty()) {
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
        path = dialog.selectedFiles().constFirst();
        if (path.endsWith(".pdf", Qt::CaseInsensitive)) break;
        // Another suffix was typed ("report.v2"): the sheet goes to "report.v2.pdf", asked about in its turn.
        path += ".pdf";
        if (QFileInfo::exists(path) &&
            QMessageBox::warning(this, tr("Export"),
                                 tr("%1 already exists.\nDo you want to replace it?").arg(QFileInfo(path).fileName()),
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
            path.clear();
    }
    if (!m_report->exportPdf(path))
        QMessageBox::warning(this, windowTitle(), tr("The pages could not be written to %1.").arg(path));
}

void PrintPreview::placeOnScreen() {
    auto* over = qobject_cast<FrameWindow*>(frameWindow());
    QScreen* screen = over ? over->screen() : nullptr;
    if (!screen) screen = QApplication::primaryScreen();
    if (!screen) return;
    const QRect free = screen->availableGeometry();
    // The window is placed whole, with the window manager's title bar and
    // borders: known once it is shown, allowed for before.
    QMargins deco(kDecorationSide, kDecorationTop, kDecorationSide, kDecorationSide);
    if (isVisible() && frameGeometry() != geometry()) {
        const QRect f = frameGeometry(), g = geometry();
        deco = QMargins(g.left() - f.left(), g.top() - f.top(), f.right() - g.right(), f.bottom() - g.bottom());
    }
    const QSize most = free.size().shrunkBy(deco);
    const QSize client = m_wantedSize.boundedTo(most).expandedTo(minimumSizeHint().boundedTo(most));
    QRect whole(QPoint(), client.grownBy(deco));
    whole.moveCenter(over ? over->frameGeometry().center() : free.center());
    const auto inside = [&free](QRect r) {
        if (r.right() > free.right()) r.moveRight(free.right());
        if (r.bottom() > free.bottom()) r.moveBottom(free.bottom());
        if (r.left() < free.left()) r.moveLeft(free.left());
        if (r.top() < free.top()) r.moveTop(free.top());
        return r;
    };
    whole = inside(whole);
    // The frame's help, minimise and close stay in sight where the screen
    // leaves room: the preview starts below them, or else keeps left of them.
    if (const QRect buttons = over ? over->frameButtonsArea() : QRect(); whole.intersects(buttons)) {
        QRect below = whole.translated(0, buttons.bottom() + 1 - whole.top());
        below.setBottom(std::min(below.bottom(), free.bottom()));
        constexpr int kLeastPagesHeight = 420;
        if (below.height() - deco.top() - deco.bottom() >= std::max(kLeastPagesHeight, minimumSizeHint().height()))
            whole = below;
        else if (buttons.left() - free.left() >= whole.width())
            whole.moveRight(buttons.left() - 1);
    }
    resize(whole.size().shrunkBy(deco));
    move(whole.topLeft()); // a window's position is its frame's
}

void PrintPreview::showPageTop() {
    // The view centres a page taller than itself: a sheet is read from its top.
    // The view's pages stand one below the other; the current one is the one
    // that fills most of the view, so showing its top keeps it current.
    auto* view = m_view->findChild<QGraphicsView*>();
    if (!view || !view->scene()) return;
    QList<QRectF> pages;
    for (const QGraphicsItem* item : view->scene()->items())
        if (!item->parentItem()) pages << item->sceneBoundingRect();
    std::sort(pages.begin(), pages.end(), [](const QRectF& a, const QRectF& b) { return a.top() < b.top(); });
    const int i = currentPage() - 1;
    if (i < 0 || i >= pages.size()) return;
    view->ensureVisible(QRectF(pages[i].left(), pages[i].top(), 1, 1), 0, 12);
}

void PrintPreview::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (m_placed || event->spontaneous()) return;
    m_placed = true;
    placeOnScreen();
    showPageTop();
    // Once the window manager has framed the window its real frame is known
    // (a moment after it is shown, longer on a busy machine), and the window
    // is placed again by it; placed once more a little later, in case the
    // window manager was still placing it. Without a window manager no frame comes.
    for (const int ms : {300, 1000})
        QTimer::singleShot(ms, this, [this] {
            if (frameGeometry() != geometry()) placeOnScreen();
        });
}

bool PrintPreview::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_pagesViewport && event->type() == QEvent::Paint && !m_firstPageShown && pageCount() > 0) {
        m_pagesViewport->removeEventFilter(this);
        // Told when the event loop is back, once the frame with the page is painted.
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_firstPageShown = true;
                emit firstPagePainted();
            },
            Qt::QueuedConnection);
    }
    return QWidget::eventFilter(watched, event);
}

void PrintPreview::closeEvent(QCloseEvent* event) {
    if (!m_closed) {
        m_closed = true;
        forget(this);
        PlayCue("\\Pickup_Coin.wav");
        // The child goes back to the screen: the frame takes the keyboard
        // again, its box the caret, even where no window manager hands it on.
        if (QWidget* f = frameWindow(); f && isActiveWindow()) f->activateWindow();
    }
    event->accept();
}

QStringList PreviewLog::shown() { return state().shown; }

PrintPreview* PreviewLog::last() {
    PrintPreview* p = state().last;
    return p && state().open.contains(p) ? p : nullptr;
}

Report* PreviewLog::lastReport() {
    PrintPreview* p = last();
    return p ? &p->report() : nullptr;
}

QList<PrintPreview*> PreviewLog::openPreviews() {
    QList<PrintPreview*> out;
    for (const auto& p : state().open)
        if (p) out << p.data();
    return out;
}

void PreviewLog::clear() { state().shown.clear(); }

void closeAllPreviews() {
    for (PrintPreview* p : PreviewLog::openPreviews()) p->close();
}

} // namespace sb
