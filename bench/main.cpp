// sbbench [--csv FILE]: times what a child waits for. Every facility screen
// the menus reach is opened the way the menu opens it, warm and in a fresh
// process; every print action of every screen, and every sheet a menu
// prints itself, is timed to its preview's first painted page; then the
// shuffle, the media generator and the program's start-up. It asserts
// nothing: it prints a table, slowest first.
//
// Runs headless unless QT_QPA_PLATFORM says otherwise. The arguments that
// start with --child- are the fresh processes the benchmark starts itself.
#include "probe/probe.h"

#include "platform/cues.h"
#include "platform/frame.h"
#include "platform/preview.h"
#include "platform/programfolder.h"
#include "shell/modulestate.h"
#include "shell/qelform.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

using namespace sbprobe;

namespace {

constexpr int kRuns = 7;      // timed runs in this process, after one warm-up
constexpr int kFreshRuns = 5; // fresh processes per figure, after one warm-up
constexpr int kMediaRuns = 3; // the media generator takes a second a run

long long monotonicNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// A dialog opened by a click would wait for a child that is not there.
void dismissDialogs() {
    auto* t = new QTimer(qApp);
    QObject::connect(t, &QTimer::timeout, [] {
        if (QWidget* w = QApplication::activeModalWidget()) w->close();
    });
    t->start(200);
}

void placeFrame() {
    sb::frame().placeFixed(250, 125, 14880, 11000);
    sb::frame().show();
    settle();
}

// --child-startup: what the program's main does, and the moment its first
// screen has been painted, on the clock all processes share.
int childStartup(int argc, char** argv) {
    QApplication app(argc, argv);
    app.setApplicationName("Schoolbag");
    app.setQuitOnLastWindowClosed(true);
    struct FirstFrame : QObject {
        bool eventFilter(QObject* o, QEvent* e) override {
            if (e->type() == QEvent::Paint && qobject_cast<sb::Screen*>(o) && !reported) {
                reported = true;
                // Reported when the event loop is back, after the whole frame is painted.
                QTimer::singleShot(0, [] {
                    std::printf("%lld\n", monotonicNs());
                    std::fflush(stdout);
                    std::_Exit(0);
                });
            }
            return false;
        }
        bool reported = false;
    } watch;
    app.installEventFilter(&watch);
    sb::startProgram();
    QTimer::singleShot(10000, [] { std::_Exit(1); });
    return app.exec();
}

// --child-first SCREEN: a fresh program shows the screen's menu and the
// child clicks its entry; prints the milliseconds to the screen's first frame.
int childFirstOpen(int argc, char** argv, const QString& screen) {
    QApplication app(argc, argv);
    app.setApplicationName("Schoolbag");
    dismissDialogs();
    placeFrame();
    double ms = -1;
    for (const MenuItem& item : builtMenuItems())
        if (item.screen == screen) ms = openFromMenu(item);
    std::printf("%.3f\n", ms);
    std::fflush(stdout);
    std::_Exit(0);
}

double runChild(const QStringList& args, const QProcessEnvironment& env, QByteArray* out, long long* startNs) {
    QProcess p;
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::SeparateChannels);
    *startNs = monotonicNs();
    p.start(QCoreApplication::applicationFilePath(), args);
    if (!p.waitForFinished(20000) || p.exitCode() != 0) {
        p.kill();
        return -1;
    }
    *out = p.readAllStandardOutput().trimmed();
    return 0;
}

std::vector<double> freshRuns(const QStringList& args, const QProcessEnvironment& env, bool startup) {
    std::vector<double> samples;
    for (int r = 0; r <= kFreshRuns; ++r) {
        QByteArray out;
        long long start = 0;
        if (runChild(args, env, &out, &start) < 0) continue;
        bool ok = false;
        const double v = startup ? (out.toLongLong(&ok) - start) / 1e6 : out.toDouble(&ok);
        if (r > 0 && ok) samples.push_back(v);
    }
    return samples;
}

template <typename F> std::vector<double> timedRuns(int runs, F&& once) {
    std::vector<double> samples;
    for (int r = 0; r <= runs; ++r) {
        const double v = once();
        if (r > 0) samples.push_back(v);
    }
    return samples;
}

double mediaRun(const QString& sbmedia) {
    QTemporaryDir dir;
    if (!dir.isValid()) return -1;
    QProcess p;
    p.setProcessChannelMode(QProcess::SeparateChannels);
    QElapsedTimer t;
    t.start();
    p.start(sbmedia, {dir.path()});
    if (!p.waitForFinished(120000) || p.exitCode() != 0) return -1;
    return t.nsecsElapsed() / 1e6;
}

QString csvField(const QString& s) {
    if (!s.contains(',') && !s.contains('"')) return s;
    return '"' + QString(s).replace("\"", "\"\"") + '"';
}

int bench(int argc, char** argv, const QString& csvPath) {
    QApplication app(argc, argv);
    app.setApplicationName("Schoolbag");
    dismissDialogs();
    QTextStream out(stdout), err(stderr);
    QList<Figure> figures;
    const QList<MenuItem> items = builtMenuItems();

    err << "sbbench: " << items.size() << " screens" << Qt::endl;
    placeFrame();
    for (const MenuItem& item : items) {
        err << "  " << item.screen << Qt::endl;
        figures << figureOf("screen", item.screen, timedRuns(kRuns, [&] { return openFromMenu(item); }));
        sb::Screen* s = nullptr;
        if (openFromMenu(item, &s) < 0 || !s) continue;
        const QList<PrintAction> actions = findPrintActions(s);
        for (const PrintAction& a : actions) {
            const QString control = a.index >= 0 ? QString("%1(%2)").arg(a.control).arg(a.index) : a.control;
            figures << figureOf("sheet", QString("%1 %2: %3").arg(item.screen, control, a.sheet),
                                timedRuns(kRuns, [&] { return timePrint(s, actions, a); }));
        }
        s->unload();
        settle();
    }
    err << "  menu sheets" << Qt::endl;
    for (const MenuSheet& m : findMenuSheets()) {
        const QString control = m.control.isEmpty() ? QString() : ' ' + m.control;
        figures << figureOf("sheet", QString("%1 lbl(%2)%3: %4").arg(m.menu).arg(m.entry).arg(control, m.sheet),
                            timedRuns(kRuns, [&] { return timeMenuSheet(m); }));
    }
    sb::resetFrame();
    settle();

    figures << figureOf("shuffle", "ShufflePermutation(99999)", timedRuns(kRuns, [] {
                            QElapsedTimer t;
                            t.start();
                            sb::ShufflePermutation(99999);
                            return t.nsecsElapsed() / 1e6;
                        }));

    const QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    err << "  fresh processes" << Qt::endl;
    for (const MenuItem& item : items)
        figures << figureOf("screen_first", item.screen, freshRuns({"--child-first", item.screen}, env, false));
    QProcessEnvironment programEnv = env;
    programEnv.remove("SB_QUIET"); // the program as a child starts it
    figures << figureOf("startup", "schoolbag to its first frame", freshRuns({"--child-startup"}, programEnv, true));

    const QString sbmedia = QDir(QCoreApplication::applicationDirPath()).filePath("sbmedia");
    if (QFile::exists(sbmedia)) {
        err << "  media" << Qt::endl;
        figures << figureOf("media", "sbmedia, full run", timedRuns(kMediaRuns, [&] { return mediaRun(sbmedia); }));
    }

    // The table: screens and sheets slowest first, then the other figures.
    auto rank = [](const QString& kind) {
        return kind == "screen" ? 0 : kind == "screen_first" ? 1 : kind == "sheet" ? 2 : 3;
    };
    std::stable_sort(figures.begin(), figures.end(), [&](const Figure& a, const Figure& b) {
        if (rank(a.kind) != rank(b.kind)) return rank(a.kind) < rank(b.kind);
        return rank(a.kind) < 3 && a.median > b.median;
    });
    int nameWidth = 4;
    for (const Figure& f : figures) nameWidth = std::max<int>(nameWidth, int(f.name.size()) + 2);
    auto row = [&](const QString& kind, const QString& name, const QString& med, const QString& mn, const QString& mx) {
        out << kind.leftJustified(14) << name.leftJustified(nameWidth) << med.rightJustified(10)
            << mn.rightJustified(10) << mx.rightJustified(10) << '\n';
    };
    row("kind", "name", "median ms", "min", "max");
    const Figure* slowestScreen = nullptr;
    const Figure* slowestSheet = nullptr;
    int screens = 0, sheets = 0;
    for (const Figure& f : figures) {
        if (!f.ok) {
            row(f.kind, f.name, "failed", "-", "-");
            continue;
        }
        row(f.kind, f.name, QString::number(f.median, 'f', 1), QString::number(f.min, 'f', 1),
            QString::number(f.max, 'f', 1));
        if (f.kind == "screen") {
            ++screens;
            if (!slowestScreen || f.median > slowestScreen->median) slowestScreen = &f;
        } else if (f.kind == "sheet") {
            ++sheets;
            if (!slowestSheet || f.median > slowestSheet->median) slowestSheet = &f;
        }
    }
    auto describe = [](const Figure* f) {
        return f ? QString("%1 (%2 ms)").arg(f->name).arg(f->median, 0, 'f', 1) : QString("none");
    };
    out << "summary: " << screens << " screens, " << sheets << " sheets; slowest screen " << describe(slowestScreen)
        << "; slowest sheet " << describe(slowestSheet) << '\n';
    out.flush();

    if (!csvPath.isEmpty()) {
        QFile csv(csvPath);
        if (!csv.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
            err << "sbbench: cannot write " << csvPath << Qt::endl;
            return 1;
        }
        QTextStream c(&csv);
        c << "kind,name,median_ms,min_ms,max_ms\n";
        for (const Figure& f : figures) {
            if (!f.ok) continue;
            c << f.kind << ',' << csvField(f.name) << ',' << QString::number(f.median, 'f', 3) << ','
              << QString::number(f.min, 'f', 3) << ',' << QString::number(f.max, 'f', 3) << '\n';
        }
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (mode == "--child-startup") return childStartup(argc, argv);
    // No sound and no speech while measuring: there is no one to hear them.
    qputenv("SB_QUIET", "1");
    if (mode == "--child-first" && argc > 2) return childFirstOpen(argc, argv, QString::fromLocal8Bit(argv[2]));
    QString csv;
    if (mode == "--csv" && argc > 2) csv = QString::fromLocal8Bit(argv[2]);
    else if (!mode.isEmpty()) {
        std::fprintf(stderr, "usage: sbbench [--csv FILE]\n");
        return 2;
    }
    return bench(argc, argv, csv);
}
