// On a real X desktop without a compositor or window manager, what a screen
// capture reads is what the child sees: pop-up lists, message boxes and the
// print dialog show their contents there, not black rectangles.
#include "platform/desktopcolormap.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QWindow>
#include <QtEndian>
#include <gtest/gtest.h>

namespace {

// A capture of the whole screen as the desktop's own tool takes it.
QImage captureRoot() {
    QProcess xwd;
    xwd.start("xwd", {"-root", "-silent"});
    if (!xwd.waitForFinished(10000)) return {};
    const QByteArray d = xwd.readAllStandardOutput();
    if (d.size() < 100) return {};
    auto field = [&](int i) { return qFromBigEndian<quint32>(d.constData() + 4 * i); };
    const quint32 headerSize = field(0), width = field(4), height = field(5), byteOrder = field(7),
                  bitsPerPixel = field(11), bytesPerLine = field(12), colours = field(19);
    // The pixel size as stored: a multi-colormap capture says 24 bits and
    // still stores each pixel in four bytes.
    const quint32 step = width ? bytesPerLine / width : 0;
    if (bitsPerPixel < 24 || (step != 3 && step != 4)) return {};
    const qsizetype start = qsizetype(headerSize) + qsizetype(colours) * 12;
    if (d.size() < start + qsizetype(bytesPerLine) * height) return {};
    QImage img(int(width), int(height), QImage::Format_RGB32);
    for (quint32 y = 0; y < height; ++y)
        for (quint32 x = 0; x < width; ++x) {
            const auto* p = reinterpret_cast<const uchar*>(d.constData() + start + y * bytesPerLine + step * x);
            const quint32 v = byteOrder == 0 ? (p[0] | p[1] << 8 | p[2] << 16)
                                             : (step == 4 ? (p[1] << 16 | p[2] << 8 | p[3]) : (p[0] << 16 | p[1] << 8 | p[2]));
            img.setPixel(int(x), int(y), 0xFF000000u | (v & 0xFFFFFFu));
        }
    return img;
}

// How much of a window the capture shows as the window painted itself.
double shownAsPainted(const QImage& capture, QWidget* w) {
    const QImage own = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QPoint at = w->mapToGlobal(QPoint(0, 0));
    int same = 0, all = 0;
    for (int y = 0; y < own.height(); y += 2)
        for (int x = 0; x < own.width(); x += 2) {
            const QPoint c = at + QPoint(x, y);
            if (!capture.rect().contains(c)) continue;
            ++all;
            const QColor a = own.pixelColor(x, y), b = capture.pixelColor(c);
            if (std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) < 24)
                ++same;
        }
    return all ? double(same) / all : 0.0;
}

void settleFor(int ms) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 20);
}

} // namespace

TEST(DesktopCapture, ListsMessageBoxesAndThePrintDialogShowTheirContents) {
    if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "needs a real X server (run under xvfb-run)";
    if (QStandardPaths::findExecutable("xwd").isEmpty()) GTEST_SKIP() << "xwd is not installed";
    sb::useDesktopColormap();

    QWidget window;
    window.setGeometry(100, 100, 700, 500);
    auto* list = new QComboBox(&window);
    list->addItems({"NUMBER TO TEXT", "TEXT TO NUMBER"});
    list->setGeometry(40, 40, 220, 28);
    window.show();
    settleFor(300);
    QMessageBox box(QMessageBox::Warning, "Print", "The pages could not be printed on PDF.", QMessageBox::Ok, &window);
    box.move(360, 300);
    box.show();
    QPrinter printer;
    QPrintDialog dialog(&printer, &window);
    dialog.move(150, 400);
    dialog.show();
    settleFor(500);
    list->showPopup(); // last: a window that opens after it closes a pop-up list
    settleFor(500);

    QWidget* popup = list->view()->window();
    ASSERT_TRUE(popup->isVisible());
    const QImage capture = captureRoot();
    ASSERT_FALSE(capture.isNull());
    // Each lies over the window beneath it and shows whole.
    for (auto [name, w] : {std::pair<const char*, QWidget*>{"list", popup}, {"message box", &box},
                           {"print dialog", &dialog}}) {
        SCOPED_TRACE(name);
        EXPECT_GT(shownAsPainted(capture, w), 0.9);
    }
    list->hidePopup();
}
