#include "platform/cues.h"
#include "platform/frame.h"
#include "shell/menus.h"
#include "shell/qelform.h"
#include "tests/support/harness.h"

#include <QScreen>

using namespace sb;

namespace {

class Menus : public sbt::ScreenTest {};

// The screen shown, by its name, once the pointer clicks where the tile is.
QString topName() { return frame().topScreen() ? frame().topScreen()->screenName() : QString(); }

} // namespace

TEST_F(Menus, StartLeadsToLevelOneAndTabsSwitchMenus) {
    Screen* welcome = sbt::open("mainform");
    ASSERT_NE(welcome, nullptr);
    ASSERT_TRUE(sbt::click(welcome->ctl("lblstart")));
    EXPECT_EQ(CueLog::last(), "\\wave\\start.wav");
    Screen* m1 = frame().topScreen();
    ASSERT_EQ(topName(), "facilityform");
    EXPECT_FALSE(m1->has("lblf1")); // no tab for its own level
    ASSERT_TRUE(sbt::click(m1->ctl("lblf3")));
    EXPECT_EQ(topName(), "facilityl3form");
    EXPECT_EQ(CueLog::last(), "\\Pickup_Coin.wav");
    // One menu at a time, the welcome screen stays underneath.
    EXPECT_EQ(frame().screens().size(), 2);
    EXPECT_EQ(frame().screens().first()->screenName(), "mainform");
}

TEST_F(Menus, EntriesOpenTheirScreensAndUnknownScreensLeaveTheMenu) {
    Screen* m3 = sbt::open("facilityl3form");
    const int before = int(frame().screens().size());
    sbt::click(m3->ctl("lbl", 10));
    if (ScreenRegistry::has("additionform")) EXPECT_EQ(topName(), "additionform");
    else EXPECT_EQ(int(frame().screens().size()), before);
    EXPECT_EQ(CueLog::names().first(), "\\Pickup_Coin.wav");
}

TEST_F(Menus, GridOrderOfLevelsOneAndTwoDiffersFromTheOthers) {
    struct Case { int level, k, row, col; };
    const Case cases[] = {{1, 10, 1, 2}, {1, 11, 3, 2}, {2, 10, 1, 2}, {1, 5, 2, 0}, {1, 9, 3, 1},
                          {3, 5, 1, 2},  {3, 10, 3, 1}, {8, 11, 3, 2}};
    for (const Case& c : cases) {
        int r, col;
        entryCell(c.level, c.k, r, col);
        EXPECT_EQ(r, c.row) << c.level << "/" << c.k;
        EXPECT_EQ(col, c.col) << c.level << "/" << c.k;
    }
    // The hot spots follow the grid: entry 10 of level 1 is the third of row 2.
    Screen* m1 = sbt::open("facilityform");
    EXPECT_GT(m1->ctl("lbl", 10).left(), m1->ctl("lbl", 4).left());
    EXPECT_EQ(m1->ctl("lbl", 10).top(), m1->ctl("lbl", 3).top());
}

TEST_F(Menus, HighlightsStayUntilThePointerCrossesTheBackground) {
    Screen* m = sbt::open("facilityl5form");
    sbt::hover(m->ctl("lbl", 0));
    sbt::hover(m->ctl("lbl", 1));
    EXPECT_TRUE(m->ctl("imgopt", 1).visible());
    EXPECT_TRUE(m->ctl("imgopt", 2).visible());
    sbt::hoverBackground(m, 14000, 10500);
    for (int k = 1; k <= 12; ++k) EXPECT_FALSE(m->ctl("imgopt", k).visible()) << k;
    // A highlighted entry is still clickable through its highlight.
    sbt::hover(m->ctl("lbl", 3));
    EXPECT_TRUE(sbt::reachable(m->ctl("lbl", 3)));
}

// Only the frame buttons carry tool tips; the tiles and Start say what they are in their artwork.
TEST_F(Menus, ToolTipsAreTheFrameButtonsOnly) {
    Screen* w = sbt::open("mainform");
    EXPECT_EQ(w->ctl("lblstart").toolTip(), "");
    EXPECT_EQ(w->ctl("lblminimize").toolTip(), "MINIMIZE");
    EXPECT_EQ(w->ctl("lblclose").toolTip(), "EXIT");
    Screen* m = sbt::open("facilityl2form");
    for (int k = 0; k < 12; ++k) EXPECT_EQ(m->ctl("lbl", k).toolTip(), "") << k;
    EXPECT_EQ(m->ctl("lblminimize").toolTip(), "MINIMIZE");
    EXPECT_EQ(m->ctl("lblclose").toolTip(), "EXIT");
}

TEST_F(Menus, CloseEndsTheProgramAndMinimiseMinimisesTheFrame) {
    Screen* m = sbt::open("facilityl7form");
    sbt::click(m->ctl("lblminimize"));
    EXPECT_EQ(frame().minimizeCount(), 1);
    EXPECT_EQ(CueLog::last(), "\\wave\\pickup.wav");
    EXPECT_FALSE(programEnded);
    sbt::click(m->ctl("lblclose"));
    EXPECT_TRUE(programEnded);
}

TEST_F(Menus, WelcomeListStandsOnItsOwnSpacing) {
    Screen* w = sbt::open("mainform");
    for (int k = 1; k <= 9; ++k) {
        EXPECT_EQ(w->ctl("l", k).top(), 4280 + 325 * (k - 1));
        EXPECT_EQ(w->ctl("s", k).top(), w->ctl("l", k).top() + 45);
    }
    EXPECT_EQ(w->ctl("l", 4).caption(), "20 MY PROBLEMS AND SOLUTIONS");
    // All nine in the list's one size: none is shrunk to fit.
    for (int k = 1; k <= 9; ++k) EXPECT_TRUE(sbt::captionFits(w->ctl("l", k))) << w->ctl("l", k).caption().toStdString();
    EXPECT_EQ(w->ctl("s", 5).fillColor(), 16711680);
    EXPECT_TRUE(sbt::reachable(w->ctl("lblstart")));
}

TEST_F(Menus, FrameStartsFixedWithoutTitleBarAndShowsTheWelcomeScreen) {
    sb::resetFrame();
    startProgram();
    sbt::settle();
    FrameWindow& f = frame();
    EXPECT_TRUE(f.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_FALSE(f.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(f.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(f.minimumSize(), f.maximumSize()); // not resizable
    EXPECT_EQ(f.size(), QSize(992, 733));         // 14880 x 11000 twips
    // Left 250, Top 125 where the screen has room; on a narrower screen its
    // right edge, with the minimise and close buttons, lies on the screen's.
    const QRect free = f.screen()->availableGeometry();
    ASSERT_GE(free.height(), 8 + 733);
    EXPECT_EQ(f.pos().y(), 8);
    if (free.width() >= 17 + 992) {
        EXPECT_EQ(f.pos().x(), 17);
    } else {
        EXPECT_EQ(f.geometry().right(), free.right());
    }
    ASSERT_NE(f.topScreen(), nullptr);
    EXPECT_EQ(f.topScreen()->screenName(), "mainform");
    EXPECT_FALSE(f.windowTitle().isEmpty());
}
