// The answer lists of the three graph screens, picked through their real
// pop-ups by mouse and by keys, marked against what the graph draws.
#include "platform/random.h"
#include "shell/modulestate.h"
#include "tests/support/harness.h"

#include <QMap>
#include <cmath>
#include <ostream>

using namespace sb;

[[maybe_unused]] static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

struct GraphScreen {
    const char* name;
    const char* rightType;
    const char* wrongType;
};
const GraphScreen kGraphs[] = {
    {"graphform", "Vertical-bar Graph", "Horizontal-bar Graph"},
    {"hgraphform", "Horizontal-bar Graph", "Vertical-bar Graph"},
    {"pictographform", "Pictograph", "Vertical-bar Graph"},
};

int centreX(const Ctl& c) { return c.left() + c.width() / 2; }
int centreY(const Ctl& c) { return c.top() + c.height() / 2; }

// What the graph shows for each name, read from the drawn controls: the
// coloured cells in line with a name (bars), or the worth of the pictures in
// line with it (a whole picture two days, a half one one day, a flag one medal).
QMap<QString, int> drawnValues(Screen* s) {
    QMap<QString, int> out;
    const QString screen = s->screenName();
    if (screen == "pictographform") {
        for (const Ctl& name : s->elements("lblpic")) {
            int worth = 0;
            for (const Ctl& slot : s->elements("imgpg")) {
                if (std::abs(centreY(slot) - centreY(name)) > 300) continue;
                const QString pic = slot.picture();
                worth += pic.isEmpty() ? 0 : pic.endsWith("/c1.jpg") ? 2 : 1;
            }
            out[name.caption()] = worth;
        }
        return out;
    }
    const bool upright = screen == "graphform";
    for (const Ctl& name : s->elements(upright ? "lhor" : "lver")) {
        int cells = 0;
        for (const Ctl& cell : s->elements(upright ? "lblval" : "lblhval")) {
            const int off = upright ? centreX(cell) - centreX(name) : centreY(cell) - centreY(name);
            if (cell.visible() && std::abs(off) < cell.width() / 2 && cell.backColor() != 0x8000000F) ++cells;
        }
        out[name.caption()] = cells;
    }
    return out;
}

class GraphListPicks : public sbt::ScreenTest {
protected:
    void SetUp() override {
        sbt::ScreenTest::SetUp();
        M().resetForTests();
        Random::seed(41);
    }
};

} // namespace

TEST_F(GraphListPicks, APickFromThePopUpStaysAndIsMarkedAsTheGraphSays) {
    for (const GraphScreen& g : kGraphs) {
        for (sbt::Pick how : {sbt::Pick::ByMouse, sbt::Pick::ByKeys}) {
            SCOPED_TRACE(std::string(g.name) + (how == sbt::Pick::ByMouse ? " by mouse" : " by keys"));
            Screen* s = sbt::open(g.name);
            ASSERT_NE(s, nullptr);
            const Ctl type = s->ctl("cmbque1");
            ASSERT_TRUE(sbt::pickFromList(type, g.rightType, how));
            EXPECT_EQ(type.text(), QString(g.rightType));
            EXPECT_EQ(s->ctl("ians", 1).picture(), QString("/true1.gif"));
            ASSERT_TRUE(sbt::pickFromList(type, g.wrongType, how));
            EXPECT_EQ(type.text(), QString(g.wrongType));
            EXPECT_EQ(s->ctl("ians", 1).picture(), QString("/false1.gif"));

            // Who has the most: the list that also takes typing, against the drawing.
            const bool picto = QString(g.name) == "pictographform";
            const QString most = picto ? "cmbque2" : "cmbque5";
            const int mark = picto ? 9 : 7;
            const QMap<QString, int> shown = drawnValues(s);
            ASSERT_EQ(shown.size(), picto ? 7 : 5);
            QString top = shown.firstKey(), other;
            for (auto it = shown.begin(); it != shown.end(); ++it)
                if (it.value() > shown[top]) top = it.key();
            for (auto it = shown.begin(); it != shown.end() && other.isEmpty(); ++it)
                if (it.value() < shown[top]) other = it.key();
            ASSERT_TRUE(sbt::pickFromList(s->ctl(most), other, how));
            EXPECT_EQ(s->ctl(most).text(), other);
            EXPECT_EQ(s->ctl("ians", mark).picture(), QString("/false1.gif"));
            ASSERT_TRUE(sbt::pickFromList(s->ctl(most), top, how));
            EXPECT_EQ(s->ctl(most).text(), top);
            EXPECT_EQ(s->ctl("ians", mark).picture(), QString("/true1.gif"));

            // Entering the list again from another control still empties it for a new pick.
            sbt::type(s->ctl("txtque2"), "1");
            s->ctl(most).setFocus();
            sbt::settle();
            EXPECT_EQ(s->ctl(most).text(), QString());
            EXPECT_EQ(s->ctl(most).listCount(), picto ? 7 : 5);
            s->unload();
            sbt::settle();
        }
    }
}
