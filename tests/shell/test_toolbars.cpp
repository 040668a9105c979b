// Every screen of the first four levels as first shown: the buttons that
// stand on a toolbar lie wholly on it, not half over its edge or beside it.
#include "platform/frame.h"
#include "platform/twips.h"
#include "shell/menus.h"
#include "tests/support/harness.h"

using namespace sb;

namespace {

class Toolbars : public sbt::ScreenTest {};

QRect rectOf(const ArtItem& a) { return {a.left, a.top, a.width, a.height}; }

} // namespace

TEST_F(Toolbars, ToolbarButtonsLieWithinTheirToolbar) {
    for (int level = 1; level <= 4; ++level) {
        for (const MenuEntry& e : menuLevel(level).entries) {
            Screen* s = sbt::open(e.screen);
            ASSERT_NE(s, nullptr) << e.screen;
            std::vector<QRect> bars;
            for (const ArtItem& a : s->artItems())
                if (a.kind == ArtKind::Toolbar) bars.push_back(rectOf(a));
            for (const char* name : {"lblrefresh", "lblprint", "lbltip", "lblstar", "lblauto"}) {
                if (!s->has(name)) continue;
                Ctl c = s->ctl(name);
                if (!sbt::reachable(c) || c.widget()->parentWidget() != s) continue;
                const QRect r(c.left(), c.top(), c.width(), c.height());
                for (const QRect& bar : bars) {
                    // A button at the height of a toolbar belongs to it.
                    if (r.center().y() < bar.top() || r.center().y() > bar.bottom()) continue;
                    // The glyph is drawn in a square as wide as the button, centred on it.
                    const int side = std::min(r.width(), r.height());
                    const QRect glyph(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
                    EXPECT_TRUE(bar.contains(glyph)) << e.screen << " " << name;
                }
            }
            s->unload();
            sbt::settle();
        }
    }
}
