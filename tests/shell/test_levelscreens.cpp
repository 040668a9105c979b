// What a child sees on every built screen of the higher levels' menus, right
// after the menu opened it.
#include "platform/control.h"
#include "platform/controlwidgets.h"
#include "platform/frame.h"
#include "shell/menus.h"
#include "tests/support/harness.h"

#include <QLineEdit>

using namespace sb;

namespace {

class LevelScreens : public sbt::ScreenTest {};

QStringList builtScreens(int fromLevel, int toLevel) {
    QStringList names;
    for (int level = fromLevel; level <= toLevel; ++level)
        for (const MenuEntry& e : menuLevel(level).entries)
            if (e.screen && ScreenRegistry::has(e.screen)) names << e.screen;
    return names;
}

} // namespace

// A text box is either wholly on the screen or wholly out of sight: the focus
// holders (`Text1`) are never seen, and no sliver of a box peeks in at an edge
// as a stray box a child can type into.
TEST_F(LevelScreens, FocusHoldersStayOutOfSightAndNoBoxPeeksInAtAnEdge) {
    for (const QString& name : builtScreens(5, 8)) {
        SCOPED_TRACE(name.toStdString());
        Screen* s = sbt::open(name);
        ASSERT_NE(s, nullptr);
        sbt::settle();
        // What the frame shows of the screen.
        QWidget* f = &frame();
        const QRect screen = f->rect();
        for (QLineEdit* box : s->findChildren<QLineEdit*>()) {
            if (!box->isVisibleTo(s)) continue;
            const QRect r(box->mapTo(f, QPoint(0, 0)), box->size());
            if (!r.intersects(screen)) continue;
            const auto* t = dynamic_cast<TextW*>(box);
            if (t && t->drawsNothing) continue;
            EXPECT_FALSE(box->objectName() == "Text1") << "focus holder in sight";
            EXPECT_TRUE(screen.contains(r)) << box->objectName().toStdString();
        }
        s->unload();
        sbt::settle();
    }
}
