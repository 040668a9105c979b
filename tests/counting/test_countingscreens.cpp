// The counting screens as a child uses them: menus, swaps, count boxes,
// balloons, animals and the two number grids.
#include "platform/cues.h"
#include "platform/frame.h"
#include "platform/random.h"
#include "platform/speech.h"
#include "shell/moduleviews.h"
#include "tests/support/harness.h"

#include <set>

using namespace sb;

namespace {

class CountingScreens : public sbt::ScreenTest {
protected:
    // The shared state is reset and the generator seeded before any test opens a screen, because
    // opening already draws. Opening a screen before this would carry over the state of the test
    // before it.
    void SetUp() override {
        sbt::ScreenTest::SetUp();
        M().resetForTests();
        Random::seed(12);
    }
    // The screen that the helpers below read. It is set by openScreen(), so that must run first,
    // and again after a screen has been closed.
    Screen* s = nullptr;
    Screen* openScreen(const char* name) {
        s = sbt::open(name);
        return s;
    }
    // The picture tells how an answer was marked. The default index is for a control that stands
    // alone and is not part of an array.
    QString mark(const QString& name, int i = -1) const { return s->ctl(name, i).picture(); }
    // Counts what the child can see: hidden elements are left out, and so is the element with
    // index 0.
    int shown(const QString& array) const {
        int n = 0;
        for (const Ctl& c : s->elements(array)) n += c.index() > 0 && c.visible();
        return n;
    }
    // Refreshes until the question starts with `lead` (a draw of many).
    bool refreshUntil(const QString& lead, int tries = 200) {
        // The question is looked at before each click, so a question that already fits is kept.
        // The last click is followed by one more look after the loop.
        for (int i = 0; i < tries; ++i) {
            if (s->ctl("lblque").caption().startsWith(lead)) return true;
            sbt::click(s->ctl("lblrefresh"));
        }
        return s->ctl("lblque").caption().startsWith(lead);
    }
};

} // namespace

// ---------------------------------------------------------------- sort and count

TEST_F(CountingScreens, SortGridSwapsTwoPicksAndAFirstPickAloneMovesNothing) {
    openScreen("sortform");
    const Ctl a = s->ctl("icar", 1), b = s->ctl("icar", 7);
    // The places are copied as numbers before the first click. a and b read the live controls, so
    // after the swap they would give the new places.
    const int ax = a.left(), ay = a.top(), bx = b.left(), by = b.top();
    sbt::click(a);
    EXPECT_EQ(a.left(), ax); // a first pick never moves anything by itself
    // 2 means that a first pick is waiting for its partner, 1 that the next click starts a new
    // pair.
    EXPECT_EQ(M().pickstate, 2);
    sbt::click(b);
    EXPECT_EQ(a.left(), bx);
    EXPECT_EQ(a.top(), by);
    EXPECT_EQ(b.left(), ax);
    EXPECT_EQ(b.top(), ay);
    EXPECT_EQ(M().pickstate, 1);
    // The same picture twice: it stays and the pair is over.
    sbt::click(b);
    sbt::click(b);
    EXPECT_EQ(b.left(), ax);
    EXPECT_EQ(M().pickstate, 1);
    // A refresh between picks: the next click is a first pick again.
    sbt::click(s->ctl("icar", 2));
    sbt::click(s->ctl("lblrefresh"));
    EXPECT_EQ(M().pickstate, 1);
}

TEST_F(CountingScreens, SortGridStarWritesTheCountsAndSortsTheGrid) {
    for (const char* name : {"sortform", "sortform1", "sortform2"}) {
        SCOPED_TRACE(name);
        openScreen(name);
        // The number of kinds is taken from the boxes on the screen, so the same steps serve all
        // three grids.
        const int kinds = s->elements("tcans").size();
        const int pictures = M().imgcounter;
        int total = 0;
        for (int k = 1; k <= kinds; ++k) total += state::kKindCounts.at(k);
        // The counts of the kinds must add up to the pictures laid out: 45, 32 or 16.
        EXPECT_EQ(total, pictures);
        EXPECT_EQ(pictures, QString(name) == "sortform" ? 45 : QString(name) == "sortform1" ? 32 : 16);
        sbt::click(s->ctl("lbltip"));
        // The cell number runs on from kind to kind, because the star puts equal pictures side by
        // side. With counts 3 and 2, cells 1 to 3 would show kind 1 and cells 4 and 5 kind 2.
        int element = 1;
        for (int k = 1; k <= kinds; ++k) {
            EXPECT_EQ(s->ctl("tcans", k).text(), QString::number(state::kKindCounts.at(k)));
            for (int j = 0; j < state::kKindCounts.at(k); ++j, ++element)
                EXPECT_TRUE(s->ctl("icar", element).picture().endsWith(QString("%1.jpg").arg(k)));
        }
        // The star's counts are marked right; a count typed over one is judged.
        for (int k = 1; k <= kinds; ++k) EXPECT_EQ(mark("icresult", k), "/true1.gif") << k;
        // The box is emptied first because typing adds to the text already there. One more than
        // the real count is then sure to be wrong.
        s->ctl("tcans", 1).setText("");
        sbt::type(s->ctl("tcans", 1), QString::number(state::kKindCounts.at(1) + 1));
        EXPECT_EQ(mark("icresult", 1), "/false1.gif");
        sbt::click(s->ctl("lblclose"));
    }
}

// ---------------------------------------------------------------- match and count

TEST_F(CountingScreens, MatchCountBoxesAreJudgedAsTheChildTypes) {
    for (const char* name : {"sortshapeform", "sortshapeform3", "sortshapeform2"}) {
        SCOPED_TRACE(name);
        openScreen(name);
        int total = 0;
        // The five counts must add up to the screen's fixed total, and as many pictures must be
        // visible, so no picture is missing from the answers.
        for (int k = 1; k <= 5; ++k) total += state::kKindCounts.at(k);
        EXPECT_EQ(total, QString(name) == "sortshapeform" ? 18 : QString(name) == "sortshapeform3" ? 39 : 55);
        EXPECT_EQ(shown("icolor"), total);
        EXPECT_EQ(s->focusWidget(), s->ctl("tsans", 1).widget()); // the first box is ready to type in
        // The expected count is changed behind the open screen, which works because the boxes are
        // judged against this shared table. A count of two digits is needed to see the mark change
        // between the keys.
        state::kKindCounts.at(2) = 12; // a kind whose count is 12
        const Ctl box = s->ctl("tsans", 2);
        sbt::type(box, "1");
        EXPECT_EQ(mark("itfans", 2), "/false1.gif");
        sbt::type(box, "2");
        EXPECT_EQ(mark("itfans", 2), "/true1.gif");
        // Backspace does not judge what is left: the box holds "1" again, yet the mark goes back
        // to the question and not to the cross.
        sbt::key(box, Qt::Key_Backspace);
        EXPECT_EQ(box.text(), "1");
        EXPECT_EQ(mark("itfans", 2), "/que1.gif");
        sbt::type(box, "x");
        EXPECT_EQ(box.text(), "1"); // only digits reach the box
        // An absent kind has the answer 0, and the star must write that zero and not leave the box
        // open.
        state::kKindCounts.at(4) = 0; // a kind the grid lacks
        sbt::click(s->ctl("lbltip"));
        EXPECT_EQ(s->ctl("tsans", 4).text(), "0");
        EXPECT_EQ(s->ctl("tsans", 2).text(), "12");
        EXPECT_EQ(mark("itfans", 4), "/true1.gif"); // the star's counts are marked right
        EXPECT_EQ(mark("itfans", 2), "/true1.gif");
        // The star's 12 is removed first, so that the 3 is judged alone and not as 123.
        s->ctl("tsans", 2).setText("");
        sbt::type(box, "3"); // the box marks what is typed over the star's count
        EXPECT_EQ(mark("itfans", 2), "/false1.gif");
        // A refresh draws a new grid, so answers and marks of the old one must go from all five
        // boxes.
        sbt::click(s->ctl("lblrefresh"));
        for (int k = 1; k <= 5; ++k) {
            EXPECT_TRUE(s->ctl("tsans", k).text().isEmpty());
            EXPECT_EQ(mark("itfans", k), "/que1.gif");
        }
        sbt::click(s->ctl("lblclose"));
    }
}

TEST_F(CountingScreens, HardMatchScreenOpensTheEasyAndMediumScreens) {
    // The menu is opened first so that it lies beneath the others. Closing the screen that was
    // switched to has to lead back here.
    Screen* menu = sbt::open("facilityform");
    for (const char* spot : {"lbleasy", "lblmedium"}) {
        openScreen("sortshapeform2");
        // The log is emptied after the screen has opened, so its first entry belongs to the click
        // below.
        CueLog::clear();
        ASSERT_TRUE(sbt::click(s->ctl(spot)));
        EXPECT_EQ(CueLog::names().value(0), "\\wave\\rbutton.wav");
        Screen* top = frame().topScreen();
        ASSERT_NE(top, nullptr);
        EXPECT_EQ(top->screenName(), QString(spot) == "lbleasy" ? "sortshapeform" : "sortshapeform3");
        // The hard screen is replaced and not covered. If it stayed open, closing the new screen
        // would uncover it and not the menu.
        EXPECT_FALSE(frame().find("sortshapeform2"));
        // SAME needs a sheet printed before, and the screen just opened has none.
        EXPECT_FALSE(top->ctl("optsame").enabled());
        sbt::click(top->ctl("lblclose"));
        EXPECT_EQ(frame().topScreen(), menu);
    }
}

// ---------------------------------------------------------------- balloons

TEST_F(CountingScreens, BalloonsPerColourFollowTheLevel) {
    openScreen("gballoon");
    struct Level {
        const char* button;
        int most;
    };
    for (const Level l : {Level{"optnum1", 3}, Level{"optnum2", 6}, Level{"optnum3", 10}}) {
        sbt::click(s->ctl(l.button));
        // Each level is tried with fifteen sets of balloons. The refresh stands at the end of the
        // round, so the set drawn by the level button is checked as well.
        for (int i = 0; i < 15; ++i) {
            int total = 0;
            for (int c = 1; c <= 6; ++c) {
                // Each colour has an array of its own, ian1 to ian6. With at least one balloon in
                // each, an easy total lies between 6 and 18.
                const int n = shown(QString("ian%1").arg(c));
                ASSERT_GE(n, 1);
                ASSERT_LE(n, l.most);
                total += n;
            }
            sbt::click(s->ctl("istar"));
            // The star must write the sum of the balloons that are visible, so its answer is held
            // against the picture and not against a stored number.
            ASSERT_EQ(s->ctl("txttball").text(), QString::number(total));
            EXPECT_EQ(mark("iresult"), "/true1.gif"); // the star's total agrees with the balloons drawn
            sbt::click(s->ctl("lblrefresh"));
        }
    }
}

TEST_F(CountingScreens, ABlastedBalloonIsSilentOnASecondClick) {
    openScreen("gballoon");
    const Ctl b = s->ctl("ian3", 1);
    CueLog::clear();
    sbt::click(b);
    EXPECT_EQ(CueLog::names(), QStringList{"\\wave\\Explosion9.wav"});
    // The burst picture carries the number of the colour: ian3 becomes 3b.
    EXPECT_EQ(b.picture(), "/balloon/3b.jpg");
    EXPECT_TRUE(b.boxed());
    // Emptied again, so that the silence of the second click can be told from the sound of the
    // first.
    CueLog::clear();
    sbt::click(b);
    EXPECT_TRUE(CueLog::names().isEmpty());
    // The total box: "0" is wrong (six balloons at least), Backspace asks again.
    const Ctl box = s->ctl("txttball");
    sbt::type(box, "0");
    EXPECT_EQ(mark("iresult"), "/false1.gif");
    sbt::key(box, Qt::Key_Backspace);
    EXPECT_EQ(mark("iresult"), "/que1.gif");
    // Return in an empty box must not count as an answer, so the question mark stays.
    sbt::key(box, Qt::Key_Return);
    EXPECT_EQ(mark("iresult"), "/que1.gif");
}

// ---------------------------------------------------------------- animals

TEST_F(CountingScreens, AnimalKindsComeOnceEachInThirtyTwoProblems) {
    openScreen("canimal");
    std::set<QString> captions;
    // Each round notes the caption and then moves on. Every third round, from the first, uses the
    // level button in place of the refresh, so both must go on through the same order of kinds.
    // One repeat would leave fewer than 32 captions.
    for (int i = 0; i < 32; ++i) {
        captions.insert(s->ctl("Label33").caption());
        // a print in between never changes the kind order
        if (i == 5) {
            sbt::click(s->ctl("lblprint"));
            sbt::click(s->ctl("lblexercise"));
        }
        sbt::click(s->ctl(i % 3 == 0 ? "optmedium" : "lblrefresh"));
    }
    EXPECT_EQ(captions.size(), 32u);
    EXPECT_TRUE(captions.count("Total Lions :"));
}

TEST_F(CountingScreens, AnimalCountsFollowTheLevelAndClicksCountPictures) {
    openScreen("canimal");
    struct Level {
        const char* button;
        int low, high;
    };
    // These are the ranges that drawAnimalCount() gives for the three levels. The buttons are
    // pressed in this order so that the screen is left at the hard level for the steps after the
    // loop.
    for (const Level l : {Level{"opteasy", 2, 10}, Level{"optmedium", 8, 15}, Level{"opthard", 10, 20}}) {
        sbt::click(s->ctl(l.button));
        for (int i = 0; i < 10; ++i) {
            const int n = shown("ian1");
            ASSERT_GE(n, l.low);
            ASSERT_LE(n, l.high);
            sbt::click(s->ctl("lblrefresh"));
        }
    }
    // The hard level is still chosen, so there are at least 10 pictures. Hence the eighth one
    // exists, and the small counts clicked below are wrong for certain.
    const int n = shown("ian1");
    // Seven pictures fill a row. The eighth goes back to the left edge at 480 and down by 1975, to
    // 5455.
    EXPECT_EQ(s->ctl("ian1", 8).top(), 3480 + 1975); // the eighth starts the second row
    EXPECT_EQ(s->ctl("ian1", 8).left(), 480);
    sbt::click(s->ctl("ian1", 1));
    sbt::click(s->ctl("ian1", 1)); // counted once
    sbt::click(s->ctl("ian1", 2));
    sbt::click(s->ctl("ian1", 3));
    // Four clicks but three pictures: the second click on the first picture adds nothing.
    EXPECT_EQ(s->ctl("Text39").text(), "3");
    EXPECT_EQ(mark("iresult", 1), "/false1.gif");
    // Emptying the box takes the borders off; the next click counts on.
    s->ctl("Text39").setText({});
    EXPECT_FALSE(s->ctl("ian1", 1).boxed());
    EXPECT_EQ(mark("iresult", 1), "/que1.gif");
    sbt::click(s->ctl("ian1", 4));
    // The count goes on to 4 and does not start again at 1, so the tally of clicks is kept apart
    // from the text in the box.
    EXPECT_EQ(s->ctl("Text39").text(), "4");
    // The star puts the true number in place of the running count of 4.
    sbt::click(s->ctl("lbltip"));
    EXPECT_EQ(s->ctl("Text39").text(), QString::number(n));
    EXPECT_EQ(mark("iresult", 1), "/true1.gif"); // the star's count, no cross beside it
    s->ctl("Text39").setText({});
    // One more than the true count shows that the star's tick does not stay on for a different
    // answer.
    sbt::type(s->ctl("Text39"), QString::number(n + 1));
    EXPECT_EQ(mark("iresult", 1), "/false1.gif"); // the box marks what is typed again
    s->ctl("Text39").setText({});
    sbt::type(s->ctl("Text39"), QString::number(n));
    EXPECT_EQ(mark("iresult", 1), "/true1.gif");
}

// ---------------------------------------------------------------- number grids

TEST_F(CountingScreens, FindNumbersWithADigitAndBetweenTwoNumbers) {
    openScreen("findnumform");
    EXPECT_EQ(shown("lblnum"), 100);
    // Cell 100 stands in the seventh row, six steps of 840 below the first: 4440 + 5040 = 9480.
    EXPECT_EQ(s->ctl("imgnum", 100).top(), 4440 + 6 * 840);
    sbt::click(s->ctl("optnum2"));
    // The box of pools belongs to the kind with listed numbers and must be hidden for the digit
    // questions.
    EXPECT_FALSE(s->ctl("cmbtype").visible());
    // The question is drawn at random, so the test waits for a known one. With digit 0, cell 10 is
    // right and cell 11 wrong.
    ASSERT_TRUE(refreshUntil("With 0 in them"));
    SpeechLog::clear();
    sbt::click(s->ctl("lblnum", 10));
    sbt::click(s->ctl("lblnum", 11));
    // The pictures ending in 2, 3 and 4 stand for a right click, a wrong click and an answer
    // filled in by lblauto.
    EXPECT_EQ(mark("imgnum", 10), "\\shape1\\shapesmall2.jpg");
    EXPECT_EQ(mark("imgnum", 11), "\\shape1\\shapesmall3.jpg");
    EXPECT_EQ(SpeechLog::texts(), QStringList{"10"}); // right numbers only
    sbt::click(s->ctl("lblauto"));
    // lblauto fills only the answers that were not clicked, 20 to 100. The child's own marks on 10
    // and 11 stay as they were.
    for (int n = 20; n <= 100; n += 10) EXPECT_EQ(mark("imgnum", n), "\\shape1\\shapesmall4.jpg");
    EXPECT_EQ(mark("imgnum", 10), "\\shape1\\shapesmall2.jpg");
    EXPECT_EQ(mark("imgnum", 11), "\\shape1\\shapesmall3.jpg");
    // A clicked cell gets white figures, while 12, neither clicked nor an answer, keeps the plain
    // colour.
    EXPECT_EQ(s->ctl("lblnum", 11).foreColor(), 0xFFFFFF);
    EXPECT_EQ(s->ctl("lblnum", 12).foreColor(), 64);

    sbt::click(s->ctl("optnum3"));
    ASSERT_TRUE(s->ctl("lblque").caption().startsWith("From "));
    // "From 5 to 20" splits at the spaces into four parts, with the bounds in parts 1 and 3. A
    // missing part reads as 0 and fails the checks that follow.
    const QStringList parts = s->ctl("lblque").caption().split(' ');
    const int a = parts.value(1).toInt(), b = parts.value(3).toInt();
    ASSERT_GE(a, 1);
    ASSERT_LT(a, b);
    // Both bounds belong to the answer, so a click on either one is right.
    for (int n : {a, b}) {
        sbt::click(s->ctl("lblnum", n));
        EXPECT_EQ(mark("imgnum", n), "\\shape1\\shapesmall2.jpg") << n;
    }
    // The neighbours just outside are wrong. A question from 1 or up to 100 has no cell on that
    // side, so that one is passed over.
    for (int n : {a - 1, b + 1}) {
        if (n < 1 || n > 100) continue;
        sbt::click(s->ctl("lblnum", n));
        EXPECT_EQ(mark("imgnum", n), "\\shape1\\shapesmall3.jpg") << n;
    }
}

TEST_F(CountingScreens, FindListedNumbersAndThePoolBox) {
    openScreen("findnumform");
    EXPECT_TRUE(s->ctl("cmbtype").visible());
    QStringList listed = s->ctl("lblque").caption().split(", ");
    ASSERT_EQ(listed.size(), 10);
    // The pool of 20 is in force when the screen opens, before anything is chosen in the box.
    for (const QString& n : listed) EXPECT_LE(n.toInt(), 20);
    sbt::click(s->ctl("lblnum", listed[0].toInt()));
    EXPECT_EQ(mark("imgnum", listed[0].toInt()), "\\shape1\\shapesmall2.jpg");
    sbt::click(s->ctl("lblauto"));
    // The first number was clicked and keeps the mark of a right click. The last was not, so it
    // gets the filled-in mark.
    EXPECT_EQ(mark("imgnum", listed[0].toInt()), "\\shape1\\shapesmall2.jpg");
    EXPECT_EQ(mark("imgnum", listed[9].toInt()), "\\shape1\\shapesmall4.jpg");
    s->ctl("cmbtype").setListIndex(2); // "Hard": new numbers, every cell plain again
    listed = s->ctl("lblque").caption().split(", ");
    EXPECT_EQ(std::set<QString>(listed.begin(), listed.end()).size(), 10u);
    for (int n = 1; n <= 100; ++n) ASSERT_EQ(mark("imgnum", n), "\\shape1\\skip.jpg");
    // The hover border stands on one cell only.
    sbt::hover(s->ctl("lblnum", 40));
    EXPECT_TRUE(s->ctl("imgnum", 40).boxed());
    sbt::hover(s->ctl("lblnum", 41));
    EXPECT_FALSE(s->ctl("imgnum", 40).boxed());
}

TEST_F(CountingScreens, CountByNumbersSpeaksEveryClickThenJudges) {
    openScreen("skipnumform");
    // The step is the last word of the question and is read from there, so the clicks below fit
    // any step the screen draws.
    const QString q = s->ctl("lblque").caption();
    ASSERT_TRUE(q.startsWith("Select all the numbers which are counted by "));
    const int step = q.section(' ', -1).toInt();
    ASSERT_GE(step, 2);
    ASSERT_LE(step, 5);
    SpeechLog::clear();
    CueLog::clear();
    sbt::click(s->ctl("lblnum", step));
    sbt::click(s->ctl("lblnum", step + 1));
    // Unlike the find screen, this one speaks wrong numbers too. step + 1 is certainly wrong,
    // since a step of 2 or more cannot divide it.
    EXPECT_EQ(SpeechLog::texts(), (QStringList{QString::number(step), QString::number(step + 1)}));
    EXPECT_TRUE(CueLog::names().isEmpty()); // no click sound
    EXPECT_EQ(mark("imgnum", step), "\\shape1\\shapesmall2.jpg");
    EXPECT_EQ(mark("imgnum", step + 1), "\\shape1\\shapesmall3.jpg");
    sbt::click(s->ctl("lblauto"));
    int solutions = 0;
    for (int n = 1; n <= 100; ++n) solutions += mark("imgnum", n) == "\\shape1\\shapesmall4.jpg";
    // There are 100 / step multiples on the grid, rounded down, and one was already clicked. A
    // step of 3 gives 33 - 1 = 32 cells filled in.
    EXPECT_EQ(solutions, 100 / step - 1);
    sbt::click(s->ctl("optnum3"));
    // The level button draws a new question at once, so its step can be read without a refresh.
    const int hard = s->ctl("lblque").caption().section(' ', -1).toInt();
    EXPECT_GE(hard, 11);
    EXPECT_LE(hard, 20);
    EXPECT_EQ(s->ctl("Shape4").left(), 8440);
}
