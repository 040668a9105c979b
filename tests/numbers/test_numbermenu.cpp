// The level-1 menu reaches the five number screens, and closing one uncovers the menu.
#include "platform/cues.h"
#include "platform/frame.h"
#include "tests/support/harness.h"

using namespace sb;

namespace {
// Opens each number screen from its menu entry, checks the pick-up cue and the screen's name, then
// closes it and expects the same menu object on top again.
class NumberMenu : public sbt::ScreenTest {};
}

TEST_F(NumberMenu, EntriesZeroToFourOpenTheNumberScreens) {
    Screen* menu = sbt::open("facilityform");
    ASSERT_NE(menu, nullptr);
    const char* screens[5] = {"grblock", "walphabet", "identifynum", "puzzlenumform", "mnumform"};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(screens[i]);
        // Emptied for each entry, so that the first name in the log belongs to this click.
        CueLog::clear();
        ASSERT_TRUE(sbt::click(menu->ctl("lbl", i)));
        EXPECT_EQ(CueLog::names().value(0), "\\Pickup_Coin.wav");
        Screen* s = frame().topScreen();
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->screenName(), screens[i]);
        ASSERT_TRUE(sbt::click(s->ctl("lblclose")));
        EXPECT_EQ(frame().topScreen(), menu);
    }
}
