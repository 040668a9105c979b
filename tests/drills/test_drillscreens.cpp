// The four drill screens driven as a child drives them: from the menus, the
// race by ticks of its timer, the log and its marks, pause, speed and the
// print panel with its sheets.
#include "facilities/drills/drillscreen.h"
#include "platform/cues.h"
#include "platform/frame.h"
#include "platform/preview.h"
#include "platform/random.h"
#include "platform/report.h"
#include "shell/modulestate.h"
#include "tests/support/harness.h"

#include <QApplication>
#include <QTest>

#include <map>

using namespace sb;
using namespace sb::drills;

namespace {

const char* const kDrills[4] = {"additiontimeform", "subtracttimeform", "multiplytimeform", "divisiontimeform"};

class DrillScreens : public sbt::ScreenTest {
protected:
    Screen* s = nullptr;
    void SetUp() override {
        sbt::ScreenTest::SetUp();
        Random::seed(14);
    }
    Screen* openDrill(const char* name) {
        s = sbt::open(name);
        return s;
    }
    const DrillVariant& v() const { return *drillVariant(s->screenName()); }
    Ctl timer() const { return s->ctl("Timer3"); }
    int logged() const { return int(s->elements("iresult").size()) - 1; }
    int position() const {
        const Ctl p = s->ctl(v().picture.name);
        return v().movesUp ? p.top() : p.left();
    }
    // Ticks until the next entry is logged; the number of ticks it took.
    int ticksToArrival(int limit = 1000) {
        const int before = logged();
        int n = 0;
        // The timer's events one by one, as sbt::tick raises them, with one
        // settle at the end: a run has hundreds of ticks.
        while (n < limit && logged() == before && timer().enabled()) {
            EvArgs a;
            s->fire(timer(), Ev::Timer, a);
            ++n;
        }
        sbt::settle();
        return n;
    }
    void setProblem(const QString& a, const QString& b) {
        s->ctl("lbln1").setCaption(a);
        s->ctl("lbln2").setCaption(b);
    }
    // Start (and resume) with the timer's real clock held back before any
    // event can run, so that only the test's ticks move the race.
    void clickHeld(const char* control) {
        ASSERT_TRUE(sbt::reachable(s->ctl(control)));
        EvArgs a;
        s->fire(s->ctl(control), Ev::Click, a);
        timer().setInterval(3600000);
        sbt::settle();
    }
    void start() { clickHeld("lblresult"); }
    void resume() { clickHeld("lblstop"); }
    Report* lastSheet() const { return PreviewLog::lastReport(); }
    QString sheetText(const QString& control) const {
        Report* r = lastSheet();
        return r ? r->items(control).value(0).text : QString();
    }
};

} // namespace

TEST_F(DrillScreens, OpenIdleAtEasyAndSpeed25) {
    for (const char* name : kDrills) {
        SCOPED_TRACE(name);
        ASSERT_NE(openDrill(name), nullptr);
        EXPECT_EQ(s->ctl("txtspeed").text(), "25");
        EXPECT_FALSE(timer().enabled());
        EXPECT_EQ(M().optflag[1], 1);
        EXPECT_EQ(M().optflag[2] + M().optflag[3], 0);
        EXPECT_EQ(s->ctl("Shape4").left(), v().markerLefts[0]);
        EXPECT_FALSE(s->ctl("lbln1").visible());
        EXPECT_EQ(s->ctl("txtans").visible(), v().op == DrillOp::Mul);
        EXPECT_FALSE(s->ctl("picpoption").visible());
        EXPECT_FALSE(s->ctl("optsame").enabled());
        EXPECT_FALSE(s->ctl("lblsolution").enabled());
        EXPECT_EQ(position(), v().travel.openAt);
        EXPECT_EQ(s->ctl(v().listName).lvColumnCount(), 7);
        // The speed stops at 80 and at 0, with the cue every time.
        for (int i = 0; i < 12; ++i) sbt::click(s->ctl("lblmore"));
        EXPECT_EQ(s->ctl("txtspeed").text(), "80");
        CueLog::clear();
        sbt::click(s->ctl("lblmore"));
        EXPECT_EQ(s->ctl("txtspeed").text(), "80");
        EXPECT_EQ(CueLog::names(), QStringList{"\\wave\\fac3s1.wav"});
        for (int i = 0; i < 20; ++i) sbt::click(s->ctl("lblless"));
        EXPECT_EQ(s->ctl("txtspeed").text(), "0");
        CueLog::clear();
        sbt::click(s->ctl("lblless"));
        EXPECT_EQ(s->ctl("txtspeed").text(), "0");
        EXPECT_EQ(CueLog::names(), QStringList{"\\wave\\fac3s1.wav"});
        // Keys in the speed box change nothing.
        sbt::type(s->ctl("txtspeed"), "5x");
        EXPECT_EQ(s->ctl("txtspeed").text(), "0");
        s->unload();
        sbt::settle();
    }
}

TEST_F(DrillScreens, ArrivalsBySpeed25) {
    struct Case {
        const char* name;
        int first, second;
    } cases[] = {{"additiontimeform", 183, 183},
                 {"subtracttimeform", 418, 418},
                 {"multiplytimeform", 436, 436},
                 {"divisiontimeform", 231, 231}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(openDrill(c.name), nullptr);
        start();
        EXPECT_TRUE(timer().enabled());
        EXPECT_TRUE(s->ctl("lbln1").visible());
        EXPECT_EQ(ticksToArrival(), c.first);
        EXPECT_EQ(position(), v().travel.putBack);
        EXPECT_EQ(ticksToArrival(), c.second);
        EXPECT_EQ(logged(), 2);
        // Start near the finish empties the log and puts the picture back at the
        // start: the first problem gets its full time, and what is typed for it is logged with it.
        sbt::tick(timer(), c.second - 2);
        start();
        EXPECT_EQ(logged(), 0);
        EXPECT_EQ(position(), v().travel.putBack);
        if (v().travel.narrowsNet) {
            EXPECT_EQ(s->ctl("frmmulti").width(), kNetWidth);
        }
        EXPECT_TRUE(timer().enabled());
        const QString problem = problemText(v().op, s->ctl("lbln1").caption(), s->ctl("lbln2").caption());
        sbt::type(s->ctl("txtans"), "7");
        EXPECT_EQ(ticksToArrival(), c.second);
        EXPECT_EQ(logged(), 1);
        EXPECT_EQ(s->ctl("lblnum", 1).caption(), problem);
        EXPECT_EQ(s->ctl("lblgans", 1).caption(), "7");
        s->unload();
        sbt::settle();
    }
}

TEST_F(DrillScreens, BallAtSpeed80StopsTheFrameAt55) {
    ASSERT_NE(openDrill("multiplytimeform"), nullptr);
    for (int i = 0; i < 11; ++i) sbt::click(s->ctl("lblmore"));
    ASSERT_EQ(s->ctl("txtspeed").text(), "80");
    start();
    sbt::tick(timer(), 136);
    EXPECT_EQ(logged(), 0);
    EXPECT_EQ(s->ctl("frmmulti").width(), 55);
    EXPECT_EQ(s->ctl("picball").left(), 1960);
    sbt::tick(timer());
    EXPECT_EQ(logged(), 1);
    EXPECT_EQ(s->ctl("frmmulti").width(), 1335);
    EXPECT_EQ(s->ctl("picball").left(), 12840);
}

TEST_F(DrillScreens, TheLogJudgesOnArrivalAndShowsAnAnswerOnRequest) {
    ASSERT_NE(openDrill("additiontimeform"), nullptr);
    start();
    // The speed arrows leave the focus in the answer box.
    sbt::click(s->ctl("lblmore"));
    sbt::click(s->ctl("lblless"));
    EXPECT_EQ(QApplication::focusWidget(), s->ctl("txtans").widget());
    setProblem("3", "4");
    sbt::type(s->ctl("txtans"), "0a7\r");
    EXPECT_EQ(s->ctl("txtans").text(), "07");
    EXPECT_EQ(CueLog::last(), "\\wave\\fac3s1.wav");
    EXPECT_EQ(logged(), 0); // Enter does not end the problem early
    ticksToArrival();
    EXPECT_EQ(s->ctl("lblnum", 1).caption(), "3 + 4");
    EXPECT_EQ(s->ctl("lblgans", 1).caption(), "07");
    EXPECT_EQ(s->ctl("iresult", 1).picture(), "/true1.gif");
    EXPECT_EQ(s->ctl("lblcount", 1).caption(), "1");
    EXPECT_EQ(s->ctl("txtans").text(), ""); // the next problem brings an empty box

    setProblem("3", "4");
    sbt::type(s->ctl("txtans"), "8");
    ticksToArrival();
    EXPECT_EQ(s->ctl("iresult", 2).picture(), "/false1.gif");
    setProblem("3", "4");
    ticksToArrival();
    EXPECT_EQ(s->ctl("iresult", 3).picture(), "/que1.gif");
    EXPECT_EQ(s->ctl("lblgans", 3).caption(), "");
    CueLog::clear();
    ASSERT_TRUE(sbt::click(s->ctl("iresult", 3)));
    EXPECT_EQ(CueLog::names(), QStringList{"\\wave\\que.wav"});
    EXPECT_EQ(s->ctl("lblgans", 3).caption(), "7");
    EXPECT_EQ(s->ctl("iresult", 3).picture(), "/que1.gif");
    CueLog::clear();
    sbt::click(s->ctl("iresult", 3));
    sbt::click(s->ctl("iresult", 1));
    EXPECT_TRUE(CueLog::names().isEmpty());
    EXPECT_EQ(s->ctl("lblgans", 1).caption(), "07");

    // Entries go down the first column, then the second.
    EXPECT_EQ(s->ctl("lblnum", 2).top(), 3360 + 480);
    EXPECT_EQ(s->ctl("iresult", 2).top(), 3300 + 480);
    EXPECT_EQ(s->ctl("lblnum", 2).left(), 1320);
}

TEST_F(DrillScreens, AFullLogStopsTheRaceUntilStart) {
    ASSERT_NE(openDrill("divisiontimeform"), nullptr);
    for (int i = 0; i < 11; ++i) sbt::click(s->ctl("lblmore"));
    start();
    for (int k = 1; k <= 15; ++k) ticksToArrival();
    EXPECT_EQ(logged(), 15);
    EXPECT_FALSE(timer().enabled());
    EXPECT_FALSE(s->ctl("lblstop").enabled());
    EXPECT_EQ(position(), 10320);
    // The 11th entry opens the third column, the 15th ends it.
    EXPECT_EQ(s->ctl("lblcount", 11).left(), 10680);
    EXPECT_EQ(s->ctl("lblcount", 15).top(), 7500 + 4 * 510);
    EXPECT_EQ(s->ctl("iresult", 15).top(), 7440 + 4 * 510);
    EXPECT_FALSE(sbt::click(s->ctl("lblstop")));
    start();
    EXPECT_EQ(logged(), 0);
    EXPECT_TRUE(timer().enabled());
    EXPECT_TRUE(s->ctl("lblstop").enabled());
    ticksToArrival();
    EXPECT_EQ(s->ctl("lblcount", 1).left(), 1080);
    EXPECT_EQ(s->ctl("lblcount", 1).top(), 7500);
}

TEST_F(DrillScreens, PauseWaitsForStartAndStartRuns) {
    ASSERT_NE(openDrill("subtracttimeform"), nullptr);
    // Before the first Start there is nothing to pause or resume.
    CueLog::clear();
    sbt::click(s->ctl("lblstop"));
    sbt::click(s->ctl("lblstop"));
    EXPECT_FALSE(timer().enabled());
    EXPECT_FALSE(s->ctl("imgstart").visible());
    EXPECT_EQ(logged(), 0);
    sbt::tick(timer(), 500);
    EXPECT_EQ(logged(), 0);

    start();
    sbt::tick(timer(), 10);
    CueLog::clear();
    sbt::click(s->ctl("lblstop"));
    EXPECT_EQ(CueLog::names(), QStringList{"\\wave\\fac3s1.wav"});
    EXPECT_FALSE(timer().enabled());
    EXPECT_TRUE(s->ctl("imgstart").visible());
    const int still = position();
    // A click on the green button reaches the pause hot spot above it.
    resume();
    EXPECT_TRUE(timer().enabled());
    EXPECT_FALSE(s->ctl("imgstart").visible());
    sbt::tick(timer());
    EXPECT_EQ(position(), still - 25);

    // Start from paused: the race runs, and the next pause click pauses it.
    sbt::click(s->ctl("lblstop"));
    start();
    EXPECT_TRUE(timer().enabled());
    auto* drill = dynamic_cast<DrillScreen*>(s);
    ASSERT_NE(drill, nullptr);
    EXPECT_FALSE(drill->pausedState());
    EXPECT_FALSE(s->ctl("imgstart").visible());
    sbt::click(s->ctl("lblstop"));
    EXPECT_FALSE(timer().enabled());
    EXPECT_TRUE(s->ctl("imgstart").visible());
}

TEST_F(DrillScreens, LevelButtons) {
    struct Case {
        const char* name;
        bool drawsAtOnce, resetsPanel;
    } cases[] = {{"additiontimeform", true, false},
                 {"subtracttimeform", true, false},
                 {"multiplytimeform", true, true},
                 {"divisiontimeform", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(openDrill(c.name), nullptr);
        start();
        sbt::click(s->ctl("lblprint"));
        sbt::click(s->ctl("lblexercise"));
        closeAllPreviews();
        sbt::click(s->ctl("lblprint"));
        setProblem("0", "0");
        sbt::tick(timer(), 30);
        sbt::type(s->ctl("txtans"), "12");
        CueLog::clear();
        sbt::click(s->ctl("opthard"));
        EXPECT_EQ(CueLog::names().value(0), "\\wave\\rbutton.wav");
        EXPECT_EQ(M().optflag[3], 1);
        EXPECT_EQ(M().optflag[1] + M().optflag[2], 0);
        EXPECT_EQ(s->ctl("Shape4").left(), v().markerLefts[2]);
        EXPECT_EQ(s->ctl("lbln1").caption() != "0", c.drawsAtOnce);
        // Addition and subtraction give the new problem an empty box; the others keep what was typed.
        EXPECT_EQ(s->ctl("txtans").text(), v().answerClearedOnDraw ? "" : "12");
        EXPECT_EQ(s->ctl("picpoption").visible(), !c.resetsPanel);
        EXPECT_EQ(s->ctl("optsame").enabled(), !c.resetsPanel);
        EXPECT_EQ(s->ctl("lblsolution").enabled(), !c.resetsPanel);
        // The race goes on where it was.
        EXPECT_TRUE(timer().enabled());
        EXPECT_EQ(position(), v().travel.putBack - 30 * 25);
        if (c.drawsAtOnce && v().op == DrillOp::Mul) {
            EXPECT_GE(s->ctl("lbln1").caption().toInt(), 11);
        }
        s->unload();
        sbt::settle();
    }
}

TEST_F(DrillScreens, PrintPanelSheetsAndTheLevelOfTheList) {
    ASSERT_NE(openDrill("additiontimeform"), nullptr);
    CueLog::clear();
    sbt::click(s->ctl("lblprint"));
    EXPECT_EQ(CueLog::last(), "\\wave\\print.wav");
    EXPECT_TRUE(sbt::reachable(s->ctl("lblexercise")));
    EXPECT_FALSE(sbt::click(s->ctl("optsame")));
    EXPECT_FALSE(sbt::click(s->ctl("lblsolution")));
    sbt::click(s->ctl("lclose"));
    EXPECT_EQ(CueLog::last(), "\\Pickup_Coin.wav");
    EXPECT_FALSE(s->ctl("picpoption").visible());

    sbt::click(s->ctl("lblprint"));
    sbt::click(s->ctl("lblexercise"));
    EXPECT_EQ(PreviewLog::shown().value(-1 + PreviewLog::shown().size()), "DataReport30");
    EXPECT_FALSE(s->ctl("picpoption").visible());
    EXPECT_TRUE(s->ctl("optsame").enabled());
    EXPECT_TRUE(s->ctl("lblsolution").enabled());
    EXPECT_EQ(sheetText("label6"), "SOLVE ADDITION PROBLEMS : EASY");
    const Ctl list = s->ctl("ListView1");
    ASSERT_EQ(list.lvCount(), 10);
    QStringList easy;
    for (int p = 1; p <= 30; ++p) {
        const int item = (p + 2) / 3, j = (p - 1) % 3;
        const QString a = list.lvSubItem(item, 2 * j + 1), b = list.lvSubItem(item, 2 * j + 2);
        EXPECT_TRUE(a.toInt() >= 1 && a.toInt() <= 5 && b.toInt() >= 1 && b.toInt() <= 5);
        easy << a + " + " + b;
        EXPECT_EQ(sheetText(QString("F%1").arg(p)), easy.last());
    }
    EXPECT_FALSE(lastSheet()->items("la1").value(0).visible);

    // A level change keeps the list and its level: SAME and SOLUTION print
    // the easy problems under the easy title.
    closeAllPreviews();
    sbt::click(s->ctl("opthard"));
    sbt::click(s->ctl("lblprint"));
    sbt::click(s->ctl("optsame"));
    sbt::click(s->ctl("lblexercise"));
    EXPECT_EQ(sheetText("label6"), "SOLVE ADDITION PROBLEMS : EASY");
    EXPECT_EQ(sheetText("F30"), easy.last());
    sbt::click(s->ctl("lblprint"));
    sbt::click(s->ctl("lblsolution"));
    EXPECT_EQ(sheetText("label6"), "SOLVE ADDITION PROBLEMS : EASY");
    EXPECT_EQ(sheetText("F1"), easy.first());
    EXPECT_EQ(sheetText("la1"), rightAnswer(DrillOp::Add, easy.first()));
    EXPECT_TRUE(lastSheet()->items("lsolution").value(0).visible);
    EXPECT_FALSE(lastSheet()->items("Label28").value(0).visible);
    // NEW at hard draws hard problems under the hard title.
    sbt::click(s->ctl("lblprint"));
    sbt::click(s->ctl("optnew"));
    sbt::click(s->ctl("lblexercise"));
    EXPECT_EQ(sheetText("label6"), "SOLVE ADDITION PROBLEMS : HARD");
    EXPECT_FALSE(lastSheet()->items("lsolution").value(0).visible);
    EXPECT_TRUE(lastSheet()->items("Label28").value(0).visible);
    EXPECT_TRUE(lastSheet()->items("Shape1").value(0).visible);
}

TEST_F(DrillScreens, DivisionPrintsItsOwnFactsAndAnswers) {
    ASSERT_NE(openDrill("divisiontimeform"), nullptr);
    sbt::click(s->ctl("optmedium"));
    sbt::click(s->ctl("lblprint"));
    sbt::click(s->ctl("lblexercise"));
    const Ctl lv = s->ctl("lv");
    ASSERT_EQ(lv.lvCount(), 10);
    EXPECT_EQ(sheetText("label6"), "SOLVE DIVISION PROBLEMS : MEDIUM");
    const QString a = lv.lvSubItem(1, 1), d = lv.lvSubItem(1, 2);
    EXPECT_EQ(sheetText("F1"), a + QStringLiteral("   \u00F7   ") + d);
    // The sheet asks the medium race's facts.
    const auto& facts = divisionFacts(2);
    EXPECT_NE(std::find(facts.begin(), facts.end(), std::pair{a.toInt(), d.toInt()}), facts.end());
    sbt::click(s->ctl("lblprint"));
    sbt::click(s->ctl("lblsolution"));
    EXPECT_EQ(sheetText("la1"), QString::number(a.toInt() / d.toInt()));
    // The race asks the facts of its level.
    start();
    for (int i = 0; i < 40; ++i) {
        const std::pair<int, int> p{s->ctl("lbln1").caption().toInt(), s->ctl("lbln2").caption().toInt()};
        EXPECT_NE(std::find(facts.begin(), facts.end(), p), facts.end());
        s->ctl("picbus").setLeft(4600);
        sbt::tick(timer(), 2);
    }
    EXPECT_EQ(logged(), 40 > 15 ? 15 : 40);
}

TEST_F(DrillScreens, HelpAndMinimiseLeaveTheRaceRunning) {
    struct Case {
        const char* name;
        bool minimiseCue;
    } cases[] = {{"additiontimeform", true},
                 {"subtracttimeform", false},
                 {"multiplytimeform", false},
                 {"divisiontimeform", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(openDrill(c.name), nullptr);
        start();
        ticksToArrival();
        CueLog::clear();
        sbt::click(s->ctl("lblminimize"));
        EXPECT_EQ(CueLog::names().isEmpty(), !c.minimiseCue);
        sbt::click(s->ctl("lblhelp"));
        Screen* help = frame().find("helpform");
        ASSERT_NE(help, nullptr);
        EXPECT_EQ(help->ctl("ftitle").caption(), v().helpTitle);
        EXPECT_TRUE(timer().enabled());
        ticksToArrival();
        EXPECT_EQ(logged(), 2);
        EXPECT_EQ(s->ctl("lblcount", 2).caption(), "2");
        help->unload();
        s->unload();
        sbt::settle();
    }
}

// The child types the whole race into the answer box: Tab, Shift+Tab and a
// click on the speed box leave the focus there, and what is typed next is
// the answer that is judged.
TEST_F(DrillScreens, TheAnswerBoxKeepsTheFocusForTheWholeRace) {
    struct Case {
        const char* name;
        const char *first, *second, *answer;
    } cases[] = {{"additiontimeform", "3", "4", "7"},
                 {"subtracttimeform", "9", "4", "5"},
                 {"multiplytimeform", "3", "4", "12"},
                 {"divisiontimeform", "12", "4", "3"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(openDrill(c.name), nullptr);
        start();
        QWidget* answer = s->ctl("txtans").widget();
        ASSERT_EQ(QApplication::focusWidget(), answer);
        setProblem(c.first, c.second);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), answer);
        QTest::keyClicks(QApplication::focusWidget(), QString(c.answer).left(1));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), answer);
        CueLog::clear();
        ASSERT_TRUE(sbt::click(s->ctl("txtspeed")));
        EXPECT_EQ(CueLog::names(), QStringList{"\\wave\\fac3s1.wav"});
        EXPECT_EQ(QApplication::focusWidget(), answer);
        QTest::keyClicks(QApplication::focusWidget(), QString(c.answer).mid(1));
        sbt::settle();
        EXPECT_EQ(s->ctl("txtspeed").text(), "25");
        ticksToArrival();
        EXPECT_EQ(s->ctl("lblgans", 1).caption(), c.answer);
        EXPECT_EQ(s->ctl("iresult", 1).picture(), "/true1.gif");
        s->unload();
        sbt::settle();
    }
}

// A round asks no problem twice while its level has fresh ones left, and a
// new Start begins a fresh round. Easy levels offer 20 additions (two
// different numbers of 1 to 5), 10 subtractions, 50 products and 29 facts.
TEST_F(DrillScreens, ARoundAsksNoProblemTwiceWhileFreshOnesAreLeft) {
    const std::pair<const char*, int> cases[] = {
        {"additiontimeform", 20}, {"subtracttimeform", 10}, {"multiplytimeform", 50}, {"divisiontimeform", 29}};
    for (const auto& [name, offered] : cases) {
        SCOPED_TRACE(name);
        ASSERT_NE(openDrill(name), nullptr);
        for (int round = 0; round < 2; ++round) {
            start();
            std::map<std::pair<int, int>, int> asked;
            int count = 0;
            while (count < v().log.capacity && timer().enabled()) {
                ++asked[{s->ctl("lbln1").caption().toInt(), s->ctl("lbln2").caption().toInt()}];
                ++count;
                ASSERT_GT(ticksToArrival(), 0);
            }
            const int most = (count + offered - 1) / offered;
            for (const auto& [p, n] : asked) EXPECT_LE(n, most) << p.first << ", " << p.second;
        }
        s->unload();
        sbt::settle();
    }
}
