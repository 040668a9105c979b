#pragma once
// A fixture for the screenshot tests: skipped unless SB_SHOT_DIR names a
// folder, it writes pictures of the frame and PDFs of sheets there.
//
// The pictures and sheets are the same on every run, in any test order and
// on any day: each test starts from fresh module state, the generator seeded
// with 1 (a test may seed again with its own number) and the program's clock
// held at 5 March 2024, 10:15. So two runs can be compared file by file:
//
//   SB_SHOT_DIR=/tmp/before ./sbtests --gtest_filter='*Shots*:StructureDump.*:Levels/EveryScreen.*'
//   (the same on the changed tree into /tmp/after)
//   scripts/compare-shots.sh /tmp/before /tmp/after
//
// That filter takes every picture, sheet and structure file the tests write;
// a new test that writes any belongs to a suite whose name holds "Shots".
#include "platform/frame.h"
#include "platform/preview.h"
#include "platform/random.h"
#include "platform/report.h"
#include "platform/runtime.h"
#include "tests/support/harness.h"

#include <QDir>

namespace sbt {

// The moment the program's clock shows in the screenshot tests.
inline QDateTime shotMoment() { return QDateTime(QDate(2024, 3, 5), QTime(10, 15)); }

class ShotTest : public ScreenTest {
protected:
    QString dir;
    void SetUp() override {
        dir = qEnvironmentVariable("SB_SHOT_DIR");
        if (dir.isEmpty()) GTEST_SKIP() << "set SB_SHOT_DIR to write screenshots";
        QDir().mkpath(dir);
        ScreenTest::SetUp();
        sb::Random::seed(1);
        sb::rt::setClockForTests(shotMoment());
    }
    void TearDown() override {
        if (dir.isEmpty()) return;
        ScreenTest::TearDown();
        sb::rt::setClockForTests({});
    }
    void shot(const QString& name) { shotOf(&sb::frame(), name); }
    // A picture of any window, such as a preview.
    void shotOf(QWidget* w, const QString& name) { screenshot(w, dir + "/" + name + ".png"); }
    void pdf(const sb::Report& r, const QString& name) { r.exportPdf(dir + "/" + name + ".pdf"); }
    // The sheet of the preview opened last.
    void lastPdf(const QString& name) {
        if (sb::Report* r = sb::PreviewLog::lastReport()) pdf(*r, name);
    }
};

} // namespace sbt
