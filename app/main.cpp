#include "shell/qelform.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    app.setApplicationName("Schoolbag");
    app.setQuitOnLastWindowClosed(true);
    sb::startProgram();
    const int rc = app.exec();
    // Closing ends the program at once, open previews and cues included.
    std::fflush(nullptr);
    std::_Exit(rc);
}
