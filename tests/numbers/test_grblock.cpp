// The number tile screen as a child uses it: ranges, tiles, arrows, frames,
// speech and its print panel.
#include "platform/cues.h"
#include "platform/frame.h"
#include "platform/preview.h"
#include "platform/report.h"
#include "platform/speech.h"
#include "shell/modulestate.h"
#include "tests/support/harness.h"

#include <QPointer>

using namespace sb;

namespace {

// Checks the number tile screen by clicking ranges and tiles, pressing arrow keys and hovering,
// then reading back captions, positions, frames and the logs of cues, speech and previews.
// Selecting a number only arms Timer1; the numeral is spoken when that timer ticks. The fixture
// therefore stretches the interval, and the tests call speakTick where speech is due. A test that
// expects silence must first use up the speech already pending, since opening the screen arms the
// timer too.
class Grblock : public sbt::ScreenTest {
protected:
    Screen* s = nullptr;
    void SetUp() override {
        sbt::ScreenTest::SetUp();
        SpeechLog::clear();
        s = sbt::open("grblock");
        ASSERT_NE(s, nullptr);
        // The test's own ticks stand for the 25 ms ones.
        EXPECT_EQ(s->ctl("Timer1").interval(), 25);
        // An hour in milliseconds, so no real tick can fire during a test and speak at an
        // unplanned moment.
        s->ctl("Timer1").setInterval(3600000);
    }
    QString numeral() const { return s->ctl("intnum").caption(); }
    QString name() const { return s->ctl("numtext").caption(); }
    // The frames count from 0 while the tiles count from 1, so entry i belongs to tile i + 1: a
    // true at index 8 is the frame of tile 9.
    std::vector<bool> frames() const {
        std::vector<bool> v;
        for (int i = 0; i < 10; ++i) v.push_back(s->ctl("shp", i).visible());
        return v;
    }
    // The one-shot speak timer, as 25 ms later.
    void speakTick() { sbt::tick(s->ctl("Timer1")); }
};

} // namespace

TEST_F(Grblock, OpensOnOneToTenAndSpeaksTheNumeral) {
    EXPECT_EQ(numeral(), "1");
    EXPECT_EQ(name(), "ONE");
    // Tile 1 is selected and tile 2 is not, yet both captions are white: the text colour does not
    // show the selection, the frame does.
    EXPECT_EQ(s->ctl("lblsound", 1).foreColor(), 0xFFFFFF);
    EXPECT_EQ(s->ctl("lblsound", 2).foreColor(), 0xFFFFFF);
    EXPECT_TRUE(s->ctl("shp", 0).visible());
    EXPECT_TRUE(s->ctl("Timer1").enabled());
    speakTick();
    EXPECT_EQ(SpeechLog::texts(), QStringList{"1"});
    EXPECT_EQ(SpeechLog::records().last().rate, -4);
    EXPECT_TRUE(SpeechLog::records().last().sync);
    EXPECT_FALSE(s->ctl("Timer1").enabled()); // one shot
}

TEST_F(Grblock, RangeTwentyOneToThirty) {
    ASSERT_TRUE(sbt::click(s->ctl("op3")));
    EXPECT_EQ(CueLog::last(), "\\wave\\rbutton.wav");
    EXPECT_EQ(s->ctl("Shape4").left(), 3010);
    // Range 3 starts after 20, so tile 1 shows 21 and tile 10 shows 30.
    for (int i = 1; i <= 10; ++i) EXPECT_EQ(s->ctl("lblsound", i).caption(), QString::number(20 + i));
    EXPECT_EQ(s->ctl("lblsound", 7).left(), 8890);
    // A range has ten tiles, so index 11 must not exist after the tiles are rebuilt.
    EXPECT_FALSE(s->ctl("lblsound", 11).exists());
    EXPECT_EQ(numeral(), "21");
    EXPECT_EQ(name(), "TWENTY\r\nONE");
    // A name on two lines needs more height, so the numeral sits 120 units higher (3840 against
    // 3960) and the name 240 higher (5160 against 5400) than with a one-line name such as THIRTY.
    EXPECT_EQ(s->ctl("intnum").top(), 3840);
    EXPECT_EQ(s->ctl("numtext").top(), 5160);
    speakTick();
    EXPECT_EQ(SpeechLog::texts().last(), "21");

    // Tile 10: one line again; the right arrow there does nothing at all.
    ASSERT_TRUE(sbt::click(s->ctl("lblsound", 10)));
    EXPECT_EQ(numeral(), "30");
    EXPECT_EQ(name(), "THIRTY");
    EXPECT_EQ(s->ctl("intnum").top(), 3960);
    EXPECT_EQ(s->ctl("numtext").top(), 5400);
    // Uses up the speech armed by the click on tile 10. Without this the timer would still be
    // enabled below, and the test could not tell whether the right arrow had armed it.
    speakTick();
    SpeechLog::clear();
    sbt::screenKey(s, Qt::Key_Right);
    EXPECT_EQ(numeral(), "30");
    EXPECT_FALSE(s->ctl("Timer1").enabled());
    speakTick();
    EXPECT_TRUE(SpeechLog::texts().isEmpty());

    sbt::screenKey(s, Qt::Key_Left);
    EXPECT_EQ(numeral(), "29");
    EXPECT_EQ(name(), "TWENTY\r\nNINE");
    EXPECT_EQ(s->ctl("lblsound", 9).foreColor(), 0xFFFFFF);
    EXPECT_EQ(s->ctl("lblsound", 10).foreColor(), 0xFFFFFF);
    // Index 8 is tile 9: the step left from 30 to 29 moved the frame along with the selection.
    EXPECT_EQ(frames(), std::vector<bool>({false, false, false, false, false, false, false, false, true, false}));
}

TEST_F(Grblock, NamesAndPlacesAcrossRanges) {
    // Each row names a range button, a tile in it and the expected result: op8 with tile 3 gives
    // 70 + 3 = 73. The rows mix one-line and two-line names, so the positions must change back and
    // forth and not only once.
    struct Case {
        const char* button;
        int tile;
        const char* numeral;
        const char* name;
        int numeralTop, nameTop;
    } cases[] = {
        {"op10", 10, "100", "ONE\r\nHUNDRED", 3840, 5160},  {"op2", 10, "20", "TWENTY", 3960, 5400},
        {"op2", 3, "13", "THIRTEEN", 3960, 5400},    {"op4", 10, "40", "FORTY", 3960, 5400},
        {"op8", 3, "73", "SEVENTY\r\nTHREE", 3840, 5160},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.numeral);
        sbt::click(s->ctl(c.button));
        sbt::click(s->ctl("lblsound", c.tile));
        EXPECT_EQ(numeral(), c.numeral);
        EXPECT_EQ(name(), c.name);
        EXPECT_EQ(s->ctl("intnum").top(), c.numeralTop);
        EXPECT_EQ(s->ctl("numtext").top(), c.nameTop);
    }
    // No tick came between the cases, so the selections share one pending tick, which speaks the
    // numeral shown at that time, the 73 of the last row.
    speakTick();
    EXPECT_EQ(SpeechLog::texts().last(), "73");
}

TEST_F(Grblock, EveryTileCaptionFitsItsTile) {
    for (const char* range : {"op1", "op5", "op10"}) {
        // The ranges cover one-digit captions, two-digit captions and, in op10, the three-digit
        // 100.
        sbt::click(s->ctl(range));
        for (int i = 1; i <= 10; ++i)
            EXPECT_TRUE(sbt::captionFits(s->ctl("lblsound", i), 4)) << s->ctl("lblsound", i).caption().toStdString();
    }
    sbt::click(s->ctl("op2")); // back to two digits: back to the full size
    // Tile 10 showed 100 in the range before; now that it shows 20, its font must match that of
    // tile 1 again.
    EXPECT_EQ(s->ctl("lblsound", 10).fontSize(), s->ctl("lblsound", 1).fontSize());
}

TEST_F(Grblock, ArrowsStopAtTheEndsOfTheRange) {
    // Speaks the 1 armed by the opening, so that the timer is off before the left arrow is tried.
    speakTick();
    SpeechLog::clear();
    sbt::screenKey(s, Qt::Key_Left); // on tile 1
    EXPECT_EQ(numeral(), "1");
    EXPECT_FALSE(s->ctl("Timer1").enabled());
    // Nine steps lead from 1 to 10; the other three must stop there and neither wrap round nor
    // enter the next range.
    for (int i = 0; i < 12; ++i) sbt::screenKey(s, Qt::Key_Right);
    EXPECT_EQ(numeral(), "10");
    sbt::screenKey(s, Qt::Key_Up);
    EXPECT_EQ(numeral(), "10");
    // Selections made before the tick are spoken once, as shown at the tick.
    speakTick();
    EXPECT_EQ(SpeechLog::texts(), QStringList{"10"});
}

TEST_F(Grblock, HoverFramesFollowTheFirstTileFlag) {
    sbt::click(s->ctl("op5"));
    // Hovering lights index 2 for tile 3 and leaves the frame of the selected tile 1 lit, so two
    // frames show at once.
    sbt::hover(s->ctl("lblsound", 3));
    EXPECT_TRUE(s->ctl("shp", 2).visible());
    EXPECT_TRUE(s->ctl("shp", 0).visible());
    // A point on the background, away from the tiles: crossing it puts out the hover frame and
    // leaves frame 1, because the range click set the flag.
    sbt::hoverBackground(s, 3000, 7500);
    EXPECT_EQ(frames(), std::vector<bool>({true, false, false, false, false, false, false, false, false, false}));

    // A tile click keeps the flag: the background lights frame 1, not frame 5.
    sbt::click(s->ctl("lblsound", 5));
    sbt::hoverBackground(s, 3000, 7500);
    EXPECT_EQ(frames(), std::vector<bool>({true, false, false, false, false, false, false, false, false, false}));

    // One arrow step clears it.
    sbt::screenKey(s, Qt::Key_Right);
    sbt::hoverBackground(s, 3000, 7500);
    // No frame at all is left, although the arrow has just moved the selection on from tile 5.
    EXPECT_EQ(frames(), std::vector<bool>(10, false));

    // The same range again rebuilds its tiles, selects tile 1 and speaks it.
    SpeechLog::clear();
    sbt::click(s->ctl("op5"));
    EXPECT_EQ(numeral(), "41");
    speakTick();
    EXPECT_EQ(SpeechLog::texts(), QStringList{"41"});
}

TEST_F(Grblock, EveryLoadMakesAFreshVoiceAndSpeechGoesOn) {
    const auto first = M().speechvoice;
    ASSERT_NE(first, nullptr);
    s->unload();
    // Lets the unload finish before the same screen is opened again.
    sbt::settle();
    Screen* again = sbt::open("grblock");
    ASSERT_NE(again, nullptr);
    // The new screen has its own Timer1 with its designed interval, so it must be stretched again.
    // From here on the test works through again: speakTick would tick the timer of the screen that
    // was unloaded.
    again->ctl("Timer1").setInterval(3600000);
    EXPECT_NE(M().speechvoice, first);
    SpeechLog::clear();
    sbt::tick(again->ctl("Timer1"));
    EXPECT_EQ(SpeechLog::texts(), QStringList{"1"});
}

TEST_F(Grblock, PrintPanelPrintsEachSheetAtOnceAndStaysOpen) {
    Ctl panel = s->ctl("picpoption");
    EXPECT_FALSE(panel.visible());
    ASSERT_TRUE(sbt::click(s->ctl("lblprint")));
    EXPECT_EQ(CueLog::last(), "\\wave\\print.wav");
    EXPECT_TRUE(panel.visible());
    EXPECT_EQ(panel.height(), 7760);
    // The range is changed while the panel is open, and the titles of the first two sheets must
    // follow it (41 To 50). The titles of the other entries carry their own fixed range or none.
    sbt::click(s->ctl("op5"));
    struct Case {
        const char* entry;
        const char* layout;
        const char* title;
    } cases[] = {
        {"lbldn1", "DataReport74", "LEARN TO WRITE NUMBERS - 41 To 50 REGULAR LIST"},
        {"lbldn2", "DataReport74", "LEARN TO WRITE NUMBERS - 41 To 50 TRICKY LIST"},
        {"lblnp1", "DataReport85", "COPY AND WRITE NUMBERS WITH THEIR PRONUNCIATIONS - REGULAR LIST"},
        {"lblnp2", "DataReport85", "COPY AND WRITE NUMBERS WITH THEIR PRONUNCIATIONS - TRICKY LIST"},
        {"lblw1", "DataReport86", "COPY AND WRITE 1-50 NUMBER - REGULAR LIST"},
        {"lblw2", "DataReport86", "COPY AND WRITE 1-50 NUMBER - TRICKY LIST"},
        {"lblw3", "DataReport86", "COPY AND WRITE 51-100 NUMBER - REGULAR LIST"},
        {"lblw4", "DataReport86", "COPY AND WRITE 51-100 NUMBER - TRICKY LIST"},
        {"lblr", "DataReport87", "WRITE NUMBERS : 1 TO 100 - REGULAR LIST"},
        {"lblt", "DataReport87", "WRITE NUMBERS : 1 TO 100 - TRICKY LIST"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        // Cleared for each entry, so the comparison below proves that one click plays exactly one
        // cue.
        CueLog::clear();
        ASSERT_TRUE(sbt::click(s->ctl(c.entry)));
        EXPECT_EQ(CueLog::names(), QStringList{"\\wave\\print.wav"});
        ASSERT_NE(PreviewLog::lastReport(), nullptr);
        EXPECT_EQ(PreviewLog::lastReport()->name(), c.layout);
        // Entries share layouts, such as lblw1 to lblw4 on DataReport86, so the layout name alone
        // would not show that the right sheet was printed; the title tells them apart.
        EXPECT_TRUE(PreviewLog::lastReport()->pageTexts(0).contains(c.title));
        EXPECT_EQ(PreviewLog::lastReport()->pageCount(), 1);
        EXPECT_TRUE(panel.visible());
    }
    // The screen goes on under the previews.
    EXPECT_TRUE(sbt::click(s->ctl("lblsound", 2)));
    // Tile 2 of 41 to 50 gives 42, so the printing has left the chosen range in place.
    EXPECT_EQ(numeral(), "42");
    ASSERT_TRUE(sbt::click(s->ctl("lblnclose")));
    EXPECT_EQ(CueLog::last(), "\\wave\\print.wav");
    EXPECT_FALSE(panel.visible());
}

TEST_F(Grblock, FrameButtons) {
    sbt::click(s->ctl("lblhelp"));
    ASSERT_NE(frame().find("helpform"), nullptr);
    EXPECT_EQ(CueLog::names().first(), "\\wave\\print.wav");
    // The help form is unloaded and settled before the cue log is cleared and the screen itself is
    // closed.
    frame().find("helpform")->unload();
    sbt::settle();
    CueLog::clear();
    // QPointer turns null when its object is destroyed, so it can be asked after the close, when
    // the plain pointer s must no longer be used.
    QPointer<Screen> screen(s);
    sbt::click(s->ctl("lblclose"));
    EXPECT_EQ(CueLog::last(), "\\Pickup_Coin.wav");
    EXPECT_TRUE(screen.isNull()); // unloaded and gone
}
