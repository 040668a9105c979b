#include "shell/qelform.h"

#include "platform/artwork.h"
#include "platform/desktopcolormap.h"
#include "platform/frame.h"
#include "platform/screen.h"

#include <QIcon>

namespace sb {

void startProgram() {
    useDesktopColormap();
    FrameWindow& f = frame();
    // Top 125, Left 250, 14880 x 11000 twips; no title bar, no minimise or
    // maximise box and no resizing: the frame window is frameless and fixed.
    f.placeFixed(250, 125, 14880, 11000);
    f.setWindowTitle("Schoolbag - Learning Maths and English");
    f.setWindowIcon(QIcon(art::emoji(QString::fromUtf8("\xF0\x9F\x8E\x92"), 64)));
    f.showScreen("mainform");
    f.show();
}

} // namespace sb
