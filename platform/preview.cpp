#include "platform/preview.h"

#include "platform/cues.h"
#include "platform/report.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPageSize>
#include <QPainter>
#include <QPaintEvent>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>
#include <functional>
#include <utility>

namespace sb {

namespace {

constexpr double kZoomSteps[] = {0.5, 0.75, 1.0, 1.25, 1.5, 2.0};
constexpr int kGap = 16; // pixels round and between the pages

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

// The pages one below the other, as paper on a grey desk.
class PageStrip : public QWidget {
public:
    PageStrip(const Report& report, QWidget* parent, std::function<void()> firstPainted)
        : QWidget(parent), m_report(report), m_firstPainted(std::move(firstPainted)) {}

    void setZoom(double z) {
        m_zoom = z;
        setFixedSize(sizeHint());
        update();
    }

    QSize pageSize() const {
        return {int(Report::PaperWidth / 15.0 * m_zoom), int(Report::PaperHeight / 15.0 * m_zoom)};
    }

    QSize sizeHint() const override {
        const QSize page = pageSize();
        const int n = std::max(1, m_report.pageCount());
        return {page.width() + 2 * kGap, n * (page.height() + kGap) + kGap};
    }

protected:
    void paintEvent(QPaintEvent* e) override {
        QPainter p(this);
        p.fillRect(e->rect(), QColor(0x80, 0x86, 0x8C));
        const QSize page = pageSize();
        for (int i = 0; i < m_report.pageCount(); ++i) {
            const QRect r(kGap, kGap + i * (page.height() + kGap), page.width(), page.height());
            if (!r.adjusted(0, 0, 4, 4).intersects(e->rect())) continue;
            p.fillRect(r.translated(3, 3), QColor(0, 0, 0, 70));
            p.fillRect(r, Qt::white);
            p.save();
            p.setClipRect(r);
            p.translate(r.topLeft());
            p.scale(m_zoom / 15.0, m_zoom / 15.0);
            m_report.paintPage(p, i);
            p.restore();
            if (i == 0 && m_firstPainted) std::exchange(m_firstPainted, {})();
        }
    }

private:
    const Report& m_report;
    double m_zoom = 1.0;
    std::function<void()> m_firstPainted;
};

} // namespace

PrintPreview* PrintPreview::open(std::unique_ptr<Report> report) {
    if (!report) return nullptr;
    auto* preview = new PrintPreview(std::move(report));
    state().shown << preview->m_report->name();
    state().open << preview;
    state().last = preview;
    preview->show();
    preview->raise();
    preview->activateWindow();
    return preview;
}

PrintPreview::PrintPreview(std::unique_ptr<Report> report)
    : QWidget(nullptr, Qt::Window), m_report(std::move(report)) {
    setAttribute(Qt::WA_DeleteOnClose);
    const QString title = m_report->caption().isEmpty() ? m_report->name() : m_report->caption();
    setWindowTitle(title);

    auto* bar = new QHBoxLayout;
    auto button = [&](const QString& text, auto slot) {
        auto* b = new QPushButton(text, this);
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, slot);
        bar->addWidget(b);
        return b;
    };
    button(tr("Print..."), &PrintPreview::printPages);
    button(tr("Export..."), &PrintPreview::exportPages);
    bar->addSpacing(12);
    button(tr("Zoom Out"), &PrintPreview::zoomOut);
    button(tr("Zoom In"), &PrintPreview::zoomIn);
    m_status = new QLabel(this);
    bar->addWidget(m_status);
    bar->addStretch(1);
    button(tr("Close"), &QWidget::close);

    m_scroll = new QScrollArea(this);
    m_scroll->setAlignment(Qt::AlignHCenter);
    m_scroll->setBackgroundRole(QPalette::Dark);
    auto* strip = new PageStrip(*m_report, m_scroll, [this] {
        m_firstPageShown = true;
        emit firstPagePainted();
    });
    m_pages = strip;
    m_scroll->setWidget(strip);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addLayout(bar);
    layout->addWidget(m_scroll, 1);

    setZoom(1.0);
    QSize size(strip->pageSize().width() + 2 * kGap + 40, 1000);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableGeometry().size() - QSize(40, 80));
    resize(size);
}

PrintPreview::~PrintPreview() {
    forget(this);
    delete m_scroll; // the page strip paints from the report: let it go first
}

void PrintPreview::setZoom(double zoom) {
    m_zoom = std::clamp(zoom, kZoomSteps[0], kZoomSteps[std::size(kZoomSteps) - 1]);
    static_cast<PageStrip*>(m_pages)->setZoom(m_zoom);
    updateStatus();
}

void PrintPreview::zoomIn() {
    for (double z : kZoomSteps)
        if (z > m_zoom + 1e-6) return setZoom(z);
}

void PrintPreview::zoomOut() {
    for (auto it = std::rbegin(kZoomSteps); it != std::rend(kZoomSteps); ++it)
        if (*it < m_zoom - 1e-6) return setZoom(*it);
}

void PrintPreview::updateStatus() {
    const int n = m_report->pageCount();
    m_status->setText(tr("%1%   %n page(s)", nullptr, n).arg(int(std::lround(m_zoom * 100))));
}

void PrintPreview::printPages() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::Letter));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setFullPage(true); // the layout brings its own margins
    printer.setDocName(windowTitle());
    QPrintDialog dialog(&printer, this);
    dialog.setMinMax(1, std::max(1, m_report->pageCount()));
    if (dialog.exec() != QDialog::Accepted) return;
    int first = 0, last = -1;
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        first = printer.fromPage() - 1;
        last = printer.toPage() - 1;
    }
    m_report->paintPages(printer, first, last);
}

void PrintPreview::exportPages() {
    const QString suggested = QDir::home().filePath(m_report->name() + ".pdf");
    QString path = QFileDialog::getSaveFileName(this, tr("Export"), suggested, tr("PDF files (*.pdf)"));
    if (path.isEmpty()) return;
    if (!path.endsWith(".pdf", Qt::CaseInsensitive)) path += ".pdf";
    if (!m_report->exportPdf(path))
        QMessageBox::warning(this, windowTitle(), tr("The pages could not be written to %1.").arg(path));
}

void PrintPreview::closeEvent(QCloseEvent* event) {
    if (!m_closed) {
        m_closed = true;
        forget(this);
        PlayCue("\\Pickup_Coin.wav");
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
