#include <QCoreApplication>
#include <gtest/gtest.h>

// The tests of the logic: no screen, so no widgets and no display.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
