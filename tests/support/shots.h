#pragma once
// A fixture for the screenshot tests: skipped unless SB_SHOT_DIR names a
// folder, it writes pictures of the frame and PDFs of sheets there.
#include "platform/frame.h"
#include "platform/preview.h"
#include "platform/report.h"
#include "tests/support/harness.h"

#include <QDir>

namespace sbt {

class ShotTest : public ScreenTest {
protected:
    QString dir;
    void SetUp() override {
        dir = qEnvironmentVariable("SB_SHOT_DIR");
        if (dir.isEmpty()) GTEST_SKIP() << "set SB_SHOT_DIR to write screenshots";
        QDir().mkpath(dir);
        ScreenTest::SetUp();
    }
    void TearDown() override {
        sb::closeAllPreviews();
        if (!dir.isEmpty()) ScreenTest::TearDown();
    }
    void shot(const QString& name) { screenshot(&sb::frame(), dir + "/" + name + ".png"); }
    void pdf(sb::Report r, const QString& name) { r.exportPdf(dir + "/" + name + ".pdf"); }
    // The sheet of the preview opened last.
    void lastPdf(const QString& name) {
        if (sb::Report* r = sb::PreviewLog::lastReport()) r->exportPdf(dir + "/" + name + ".pdf");
    }
};

} // namespace sbt
