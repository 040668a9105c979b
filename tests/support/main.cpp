#include "platform/programfolder.h"
#include "platform/screen.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("SB_QUIET", "1");
    QApplication app(argc, argv);
    // The tests run from the build root, which is the program folder with its media.
    sb::setProgramFolder(QCoreApplication::applicationDirPath());
    // A name that no control of its screen or sheet bears fails the test that used it.
    sb::NameCheck::setOn(true);
    sb::NameCheck::setReporter([](const QString& screen, const QString& call, const QString& name) {
        ADD_FAILURE() << screen.toStdString() << ": " << call.toStdString() << "(\"" << name.toStdString()
                      << "\") names nothing it has";
    });
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
