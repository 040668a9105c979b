// Printing on a real print server, one of the test's own: a scheduler on a
// local socket in a temporary folder, with one queue that writes nowhere.
// The queue is deleted, or the server stopped, while the print dialog is
// open; the child then presses Print and is told the printer is gone, in
// the program's words. Runs under xvfb-run (dialogs need a real X server).
#include "platform/preview.h"
#include "tests/support/harness.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

using namespace sb;

namespace {

// Tries the PATH first and then the sbin folders, where cupsd and lpadmin are often installed and
// which an ordinary user's PATH may leave out. An empty string means that neither search found the
// tool; the constructor below turns that into a reason the test can skip on.
QString findTool(const QString& name) {
    QString path = QStandardPaths::findExecutable(name);
    if (path.isEmpty()) path = QStandardPaths::findExecutable(name, {"/usr/sbin", "/usr/local/sbin", "/sbin"});
    return path;
}

// A scheduler of the test's own, stopped when it goes out of scope,
// whatever happened in between.
class PrintServer {
public:
    // Does the whole start-up in order: folder, tools, configuration, process, socket. A step that
    // goes wrong records its reason through fail() and returns with m_running still false, so a
    // caller has to ask running() before it uses socket() or admin().
    PrintServer() {
        if (!m_dir.isValid()) {
            fail("no temporary folder");
            return;
        }
        const QString cupsd = findTool("cupsd");
        m_lpadmin = findTool("lpadmin");
        if (cupsd.isEmpty() || m_lpadmin.isEmpty()) {
            fail("cupsd or lpadmin is not installed (Debian package cups)");
            return;
        }
        const QString root = m_dir.path();
        for (const char* sub : {"spool", "cache", "state", "log", "tmp"}) QDir(root).mkpath(sub);
        m_socket = root + "/cups.sock";
        // Listen names the socket file alone, so the scheduler opens no network port.
        // Authentication is set to none so that lpadmin can add and delete queues without asking
        // for a password.
        write("cupsd.conf", QStringLiteral("Listen %1\n"
                                           "LogLevel warn\nBrowsing No\nWebInterface No\nDefaultAuthType None\n"
                                           "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                                           "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n"
                                           "</Policy>\n")
                                .arg(m_socket));
        // FileDevice Yes is what lets the test make a queue on file:/dev/null; cupsd refuses file:
        // devices by default.
        write("cups-files.conf", QStringLiteral("ServerRoot %1\nRequestRoot %1/spool\nCacheDir %1/cache\n"
                                                "StateDir %1/state\nTempDir %1/tmp\nErrorLog %1/log/error_log\n"
                                                "AccessLog %1/log/access_log\nPageLog %1/log/page_log\n"
                                                "FileDevice Yes\n")
                                     .arg(root));
        m_cupsd.setProcessChannelMode(QProcess::MergedChannels);
        // With -f cupsd stays in the foreground. Without it the process started here would detach
        // and end, and m_cupsd could neither watch nor stop the real scheduler.
        m_cupsd.start(cupsd, {"-f", "-c", root + "/cupsd.conf", "-s", root + "/cups-files.conf"});
        if (!m_cupsd.waitForStarted(5000)) {
            fail("cupsd did not start: " + m_cupsd.errorString());
            return;
        }
        QElapsedTimer t;
        t.start();
        // A started process is not yet a listening one. waitForFinished(50) serves as a pause that
        // ends early if cupsd dies, so the loop stops on the socket, on the end of the process or
        // after ten seconds, and the check below tells the first from the others.
        while (!QFileInfo::exists(m_socket) && m_cupsd.state() == QProcess::Running && t.elapsed() < 10000)
            m_cupsd.waitForFinished(50);
        if (!QFileInfo::exists(m_socket)) {
            fail("cupsd did not open its socket: " + log());
            return;
        }
        m_running = true;
    }
    ~PrintServer() { stop(); }

    bool running() const { return m_running; }
    const QString& why() const { return m_why; }
    const QString& socket() const { return m_socket; }

    // May be called again at no cost: fail(), the test and the destructor all come here, and a
    // scheduler that has already ended returns at once. It gets five seconds to end by itself
    // before it is killed.
    void stop() {
        if (m_cupsd.state() == QProcess::NotRunning) return;
        m_cupsd.terminate();
        if (!m_cupsd.waitForFinished(5000)) {
            m_cupsd.kill();
            m_cupsd.waitForFinished(2000);
        }
    }

    // lpadmin against this server only; its output, with the exit status.
    std::pair<int, QString> admin(const QStringList& args) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Set for this child process alone. Without it lpadmin would turn to the machine's own
        // print server and change its queues.
        env.insert("CUPS_SERVER", m_socket);
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(m_lpadmin, args);
        if (!p.waitForFinished(15000)) {
            p.kill();
            p.waitForFinished(2000);
            return {-1, "lpadmin hung"};
        }
        // A crash gives -1, as a hang does, so a caller that compares with 0 does not take it for
        // success.
        return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromLocal8Bit(p.readAll())};
    }

    QString log() const {
        QFile f(m_dir.filePath("log/error_log"));
        return f.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(f.readAll()) : QString();
    }

private:
    void fail(const QString& why) {
        m_why = why;
        stop();
    }
    void write(const QString& name, const QString& text) {
        QFile f(m_dir.filePath(name));
        if (f.open(QIODevice::WriteOnly)) f.write(text.toLocal8Bit());
    }

    // Stands before m_cupsd so that it is destroyed after it: the folder goes once the scheduler
    // that works in it has gone.
    QTemporaryDir m_dir{QDir::tempPath() + "/sbcups.XXXXXX"}; // short: a socket path has a small limit
    QProcess m_cupsd;
    QString m_lpadmin, m_socket, m_why;
    bool m_running = false;
};

class PrintQueue : public sbt::ScreenTest {
protected:
    void SetUp() override {
        if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "needs a real X server (run under xvfb-run)";
        sbt::ScreenTest::SetUp();
    }
};

} // namespace

TEST_F(PrintQueue, APrinterGoneWhileThePrintDialogIsOpenIsSaidToBeGone) {
    static constexpr auto kQueue = "SchoolbagTestQueue";
    enum class Gone { QueueDeleted, ServerStopped };
    PrintServer server;
    if (!server.running()) GTEST_SKIP() << "no print server of the test's own: " << server.why().toStdString();
    // Before the program's first word with the print system, which keeps the server it first asked:
    // one server for both cases, stopped in the last.
    qputenv("CUPS_SERVER", server.socket().toLocal8Bit());
    for (const Gone gone : {Gone::QueueDeleted, Gone::ServerStopped}) {
        SCOPED_TRACE(gone == Gone::QueueDeleted ? "queue deleted" : "server stopped");
        // Made anew in both rounds, because the first round deletes it. -E enables the queue and
        // lets it accept jobs.
        const auto [made, madeSays] = server.admin({"-p", kQueue, "-E", "-v", "file:/dev/null"});
        ASSERT_EQ(made, 0) << madeSays.toStdString() << server.log().toStdString();
        ASSERT_EQ(server.admin({"-d", kQueue}).first, 0);

        PrintPreview* preview = sbt::openOnePageSheet();
        ASSERT_NE(preview, nullptr);
        QString shownPrinter, said;
        bool pressed = false;
        QTimer answer;
        // printPages() does not return while a dialog is open, so the answers come from this
        // timer, which ticks inside the dialog's own event loop. Print is pressed on the first
        // tick that finds the print dialog; the flag keeps later ticks from pressing it again.
        QObject::connect(&answer, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                said = box->text();
                box->accept();
            } else if (auto* dialog = qobject_cast<QPrintDialog*>(modal); dialog && !pressed) {
                pressed = true;
                if (auto* printers = dialog->findChild<QComboBox*>("printers")) {
                    // If the queue is not listed, findText() gives -1, the box is left without a
                    // choice and the check on shownPrinter fails with an empty name.
                    printers->setCurrentIndex(printers->findText(kQueue));
                    shownPrinter = printers->currentText();
                }
                // The printer has to go after it was chosen and before Print is pressed: sooner,
                // the dialog might not list it; later, the job would already be on its way.
                if (gone == Gone::QueueDeleted) {
                    const auto [removed, says] = server.admin({"-x", kQueue});
                    EXPECT_EQ(removed, 0) << says.toStdString();
                } else {
                    server.stop();
                }
                auto* buttons = dialog->findChild<QDialogButtonBox*>();
                QPushButton* print = buttons ? buttons->button(QDialogButtonBox::Ok) : nullptr;
                if (print) print->click();
                else dialog->accept();
            }
        });
        answer.start(50);
        QTimer giveUp; // a dialog the test does not know must not hang the suite
        giveUp.setSingleShot(true);
        QObject::connect(&giveUp, &QTimer::timeout, [] {
            if (QWidget* modal = QApplication::activeModalWidget())
                if (auto* d = qobject_cast<QDialog*>(modal)) d->reject();
        });
        giveUp.start(30000);
        preview->printPages();
        answer.stop();
        giveUp.stop();

        EXPECT_TRUE(pressed) << "the print dialog opened";
        EXPECT_EQ(shownPrinter, QString(kQueue)) << "the dialog offered the test's queue";
        EXPECT_TRUE(said.contains(QString("the printer %1 is no longer there").arg(kQueue))) << said.toStdString();
        EXPECT_FALSE(said.contains("No such file or directory")) << said.toStdString();
        closeAllPreviews();
    }
}
