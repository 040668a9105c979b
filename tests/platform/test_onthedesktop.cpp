// The frame, its previews and their dialogs on a real X desktop (run under
// xvfb-run, on a small screen, with and without a window manager): nothing
// is replaced unasked, closing the frame ends the program, the frame moves
// by its background and keeps its buttons in sight, a preview lies whole on
// the screen.
#include "platform/frame.h"
#include "platform/preview.h"
#include "platform/screen.h"
#include "tests/support/harness.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <xcb/xcb.h>

using namespace sb;

namespace {

bool onX() { return QGuiApplication::platformName() == "xcb"; }

void settleFor(int ms) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 20);
}

// What the window manager sends when the child closes a window from the
// desktop (Alt+F4, the task bar entry's Close).
void closeFromTheDesktop(QWidget* w) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    ASSERT_NE(x11, nullptr);
    xcb_connection_t* c = x11->connection();
    auto atom = [c](const char* name) {
        xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(strlen(name)), name), nullptr);
        const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
        free(r);
        return a;
    };
    xcb_client_message_event_t ev{};
    ev.response_type = XCB_CLIENT_MESSAGE;
    ev.format = 32;
    ev.window = xcb_window_t(w->winId());
    ev.type = atom("WM_PROTOCOLS");
    ev.data.data32[0] = atom("WM_DELETE_WINDOW");
    ev.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(c, 0, ev.window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&ev));
    xcb_flush(c);
}

class OnTheDesktop : public sbt::ScreenTest {
protected:
    void SetUp() override {
        if (!onX()) GTEST_SKIP() << "needs a real X server (run under xvfb-run)";
        sbt::ScreenTest::SetUp();
    }
};

} // namespace

TEST_F(OnTheDesktop, ExportAsksBeforeItReplacesAnyFile) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray teachers = "the teacher's own file";
    const struct {
        const char* typed;
        const char* written;  // the file the sheet goes to
        bool exists;          // it is there before
        bool replace;         // the answer to the question, if one comes
    } cases[] = {
        {"report", "report.pdf", true, false},         // the suffix the dialog adds
        {"report", "report.pdf", true, true},
        {"report.pdf", "report.pdf", true, false},
        {"Report.PDF", "Report.PDF", true, false},
        {"report.v2", "report.v2.pdf", true, false},   // another suffix: ".pdf" after it
        {"report.v2", "report.v2.pdf", true, true},
        {"fresh", "fresh.pdf", false, false},          // a new name: no question
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + (c.replace ? ", replaced" : ", kept"));
        QDir(dir.path()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(dir.path()));
        const QString target = dir.filePath(c.written);
        if (c.exists) {
            QFile f(target);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(teachers);
        }
        PrintPreview* preview = sbt::openOnePageSheet();
        ASSERT_NE(preview, nullptr);
        // The child types the name and presses Save; a question is answered.
        QString asked;
        bool typed = false;
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                asked = box->text();
                box->button(c.replace ? QMessageBox::Yes : QMessageBox::No)->click();
            } else if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
                if (typed) return dialog->reject(); // asked and kept: the child gives up
                typed = true;
                auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
                ASSERT_NE(name, nullptr);
                name->setText(dir.filePath(c.typed));
                // Save, once this answer is done: the question it brings waits in a loop of its own.
                QTimer::singleShot(0, name, [name] { QTest::keyClick(name, Qt::Key_Return); });
            }
        });
        answer.start(30);
        preview->exportPages();
        answer.stop();
        EXPECT_EQ(!asked.isEmpty(), c.exists) << asked.toStdString();
        if (c.exists) {
            EXPECT_TRUE(asked.contains(QString(c.written))) << asked.toStdString();
        }
        QFile f(target);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray now = f.readAll();
        if (c.exists && !c.replace) EXPECT_EQ(now, teachers);
        else EXPECT_TRUE(now.startsWith("%PDF")) << "the sheet is written";
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1) << "no other file";
        closeAllPreviews();
    }
}

TEST_F(OnTheDesktop, ClosingTheFrameFromTheDesktopEndsTheProgramWithItsPreviewsOpen) {
    frame().showScreen("mainform");
    ASSERT_NE(sbt::openOnePageSheet(), nullptr);
    settleFor(300);
    closeFromTheDesktop(&frame());
    QElapsedTimer t;
    t.start();
    while (!programEnded && t.elapsed() < 3000) QApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_TRUE(programEnded);
}

TEST_F(OnTheDesktop, TheFrameOpensWithItsButtonsOnTheScreenAndMovesByItsBackground) {
    FrameWindow& f = frame();
    f.placeFixed(250, 125, 14880, 11000);
    Screen* main = f.showScreen("mainform");
    ASSERT_NE(main, nullptr);
    settleFor(300);
    const QRect free = f.screen()->availableGeometry();
    for (const char* button : {"lblminimize", "lblclose"}) {
        QWidget* w = main->ctl(button).widget();
        ASSERT_NE(w, nullptr);
        const QRect at(w->mapToGlobal(QPoint(0, 0)), w->size());
        EXPECT_TRUE(free.contains(at)) << button << " on a screen of " << free.width() << "x" << free.height();
        EXPECT_TRUE(f.frameButtonsArea().contains(at)) << button;
    }
    for (const char* help : {"lblhelp"}) {
        Screen* s = f.showScreen("cdpractiseform");
        ASSERT_NE(s, nullptr);
        QWidget* w = s->ctl(help).widget();
        ASSERT_NE(w, nullptr);
        const QRect at(w->mapToGlobal(QPoint(0, 0)), w->size());
        EXPECT_TRUE(free.contains(at)) << help;
        EXPECT_TRUE(f.frameButtonsArea().contains(at)) << help;
        s->unload();
        sbt::settle();
    }

    // A press on the background and a drag: the frame follows the mouse.
    QPoint start;
    for (int y = 40; y < main->height() && start.isNull(); y += 10)
        for (int x = 40; x < main->width() && start.isNull(); x += 10)
            if (const QPoint g = main->mapToGlobal(QPoint(x, y));
                !main->childAt(x, y) && free.adjusted(10, 10, -70, -40).contains(g))
                start = g; // on the screen, and so is the drag from it
    ASSERT_FALSE(start.isNull()) << "no background to take hold of";
    // The real mouse, through the X server: under a window manager the frame
    // is moved by it, as any window by its title bar.
    const QString xdotool = QStandardPaths::findExecutable("xdotool");
    if (xdotool.isEmpty()) GTEST_SKIP() << "xdotool is not installed: the frame is not dragged";
    const QPoint was = f.pos();
    const double scale = f.devicePixelRatioF(); // the X server counts the screen's own pixels
    const auto device = [scale](QPoint p) {
        return QStringList{QString::number(qRound(p.x() * scale)), QString::number(qRound(p.y() * scale))};
    };
    QStringList steps = QStringList{"mousemove"} + device(start) + QStringList{"sleep", "0.2", "mousedown", "1", "sleep", "0.2"};
    for (int step = 1; step <= 6; ++step)
        steps << "mousemove" << device(start + QPoint(10, 5) * step) << "sleep" << "0.1";
    steps << "mouseup" << "1" << "sleep" << "0.3" << "click" << "1"; // a click afterwards moves nothing
    QProcess mouse;
    mouse.start(xdotool, steps);
    QElapsedTimer t;
    t.start();
    while (mouse.state() != QProcess::NotRunning && t.elapsed() < 10000) QApplication::processEvents(QEventLoop::AllEvents, 20);
    settleFor(300);
    EXPECT_EQ(mouse.exitCode(), 0);
    // It keeps with the mouse (a window manager takes over once the mouse has gone as far as a drag).
    const QPoint moved = f.pos() - was;
    EXPECT_NEAR(moved.x(), 60, 12) << "moved " << moved.x() << "," << moved.y();
    EXPECT_NEAR(moved.y(), 30, 6) << "moved " << moved.x() << "," << moved.y();
}

TEST_F(OnTheDesktop, APreviewLiesWholeOnTheScreenAndClearOfTheFrameButtons) {
    FrameWindow& f = frame();
    f.placeFixed(250, 125, 14880, 11000);
    f.showScreen("mainform");
    settleFor(300);
    PrintPreview* p = sbt::openOnePageSheet();
    ASSERT_NE(p, nullptr);
    settleFor(1500); // the window manager frames it, the preview takes its real frame into account
    const QRect free = p->screen()->availableGeometry(), whole = p->frameGeometry();
    const auto show = [](const QRect& r) {
        return QString("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
    };
    EXPECT_TRUE(free.contains(whole)) << show(whole) << " in " << show(free);
    EXPECT_FALSE(whole.intersects(f.frameButtonsArea())) << show(whole) << " over " << show(f.frameButtonsArea());
    EXPECT_GE(p->height(), 400);
}
