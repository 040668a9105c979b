#pragma once
// The print preview: a window of its own for one filled report, with Print,
// Export (PDF), zoom and Close. It does not block the screen that opened it,
// several may be open at once, and closing one plays the close cue and
// destroys its report.
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <memory>

class QLabel;
class QScrollArea;

namespace sb {

class Report;

class PrintPreview : public QWidget {
    Q_OBJECT
public:
    // Shows a new preview that takes the report over. Report::show() calls this.
    static PrintPreview* open(std::unique_ptr<Report> report);
    ~PrintPreview() override;

    Report& report() { return *m_report; }

    double zoom() const { return m_zoom; } // 1.0: the page at its size on a 96 dpi screen
    void setZoom(double zoom);

    // True once the first page has been laid out and painted on screen.
    bool firstPageShown() const { return m_firstPageShown; }

signals:
    // Emitted once, when the first page has been painted (the benchmark times it).
    void firstPagePainted();

public slots:
    void zoomIn();
    void zoomOut();
    void printPages();   // printer dialog, then the same page painter as the screen
    void exportPages();  // file dialog, then a PDF

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    explicit PrintPreview(std::unique_ptr<Report> report);
    void updateStatus();

    std::unique_ptr<Report> m_report;
    QScrollArea* m_scroll = nullptr;
    QWidget* m_pages = nullptr;
    QLabel* m_status = nullptr;
    double m_zoom = 1.0;
    bool m_closed = false;
    bool m_firstPageShown = false;
};

// What tests can see of the previews, without clicking anything.
class PreviewLog {
public:
    static QStringList shown();                  // design names, in the order shown
    static PrintPreview* last();                 // the preview opened last, while open
    static Report* lastReport();                 // its report
    static QList<PrintPreview*> openPreviews();  // oldest first
    static void clear();                         // forgets the names shown
};

// Closes every open preview (each plays the close cue like any close).
void closeAllPreviews();

} // namespace sb
