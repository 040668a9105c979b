#pragma once
// The print preview: a window of its own for one filled report, built on
// Qt's print preview widget: fit width, fit page, zoom in steps, previous
// and next page with the page count, Print, Export to PDF and Close. It does
// not block the screen that opened it, several may be open at once, it
// opens centred over the frame window, its whole window (title bar and
// borders too) on the screen it opens on and clear of the frame's buttons
// where there is room, and closing one plays the close cue and destroys its
// report. Export asks before it replaces any file.
#include <QList>
#include <QPageRanges>
#include <QPrintDialog>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <memory>

class QLabel;
class QPrinter;
class QPrintPreviewWidget;

namespace sb {

class Report;

class PrintPreview : public QWidget {
    Q_OBJECT
public:
    // Shows a new preview that takes the report over. Report::show() calls this.
    static PrintPreview* open(std::unique_ptr<Report> report);
    ~PrintPreview() override;

    Report& report() { return *m_report; }

    double zoom() const; // 1.0: the page at its size on a 96 dpi screen
    void setZoom(double zoom);

    int currentPage() const; // 1-based
    int pageCount() const;

    // Prints on a printer set up as the print dialog leaves it: the pages and
    // the order it asks for, each sheet scaled to its paper and centred.
    // False when the printer could not take the pages.
    bool printTo(QPrinter& printer);

    // True once the first page has been laid out and painted on screen.
    bool firstPageShown() const { return m_firstPageShown; }

signals:
    // Emitted once, when the first page has been painted (the benchmark times it).
    void firstPagePainted();

public slots:
    void zoomIn();
    void zoomOut();
    void fitToWidth();
    void fitToPage();
    void nextPage();
    void previousPage();
    void printPages();   // printer dialog, then the same page painter as the screen
    void exportPages();  // file dialog, then a PDF

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit PrintPreview(std::unique_ptr<Report> report);
    void updateStatus();
    // Centred over the frame window, its whole window inside the screen's
    // free area and clear of the frame's buttons where there is room.
    void placeOnScreen();
    void showPageTop();

    std::unique_ptr<Report> m_report;
    std::unique_ptr<QPrinter> m_printer; // what the preview widget lays the pages out for
    QPrintPreviewWidget* m_view = nullptr;
    QLabel* m_status = nullptr;
    QLabel* m_pageLabel = nullptr;
    bool m_closed = false;
    bool m_placed = false;
    QSize m_wantedSize; // the size it opens at where the screen has room
    bool m_firstPageShown = false;
    QWidget* m_pagesViewport = nullptr; // where the pages are painted
};

// The print dialog of a preview. Its "Pages" field takes the pages of the
// sheet as a child or teacher writes them: "2", "1,3", "2-4", "3-" (to the
// last page), blanks allowed; the dialog itself would refuse every entry.
class SheetPrintDialog : public QPrintDialog {
    Q_OBJECT
public:
    SheetPrintDialog(QPrinter* printer, int lastPage, QWidget* parent = nullptr);
    // The pages asked for in the "Pages" field; empty when another choice was made.
    QPageRanges chosenPages() const { return m_pages; }
    // The pages a list names, or none when it is no list of pages 1..lastPage.
    static QPageRanges pagesFromText(const QString& text, int lastPage);

public slots:
    void accept() override;

private:
    QPageRanges m_pages;
};

// What tests can see of the previews, without clicking anything.
class PreviewLog {
public:
    static QStringList shown();                  // design names, in the order shown (the latest thousand)
    static PrintPreview* last();                 // the preview opened last, while open
    static Report* lastReport();                 // its report
    static QList<PrintPreview*> openPreviews();  // oldest first
    static void clear();                         // forgets the names shown
};

// Closes every open preview (each plays the close cue like any close).
void closeAllPreviews();

} // namespace sb
