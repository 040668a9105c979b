// The table screens as a child uses them: the menu, the two views, the tiles
// and the marks of every drop.
#include "facilities/tables/tablequestions.h"
#include "facilities/tables/tablescreen.h"
#include "platform/cues.h"
#include "platform/frame.h"
#include "platform/preview.h"
#include "platform/random.h"
#include "shell/modulestate.h"
#include "tests/support/harness.h"

#include <set>
#include <QTest>
#include <QApplication>
#include <QMouseEvent>

using namespace sb;
using namespace sb::tables;

namespace {

// Screens are looked up by these exact names, so "finddivison" must keep its spelling.
const char* const kScreens[6] = {"findmultiply1", "findmultiply2", "findmultiply3",
                                 "findmultiply4", "finddivison1",  "finddivison2"};

// The helpers read s, so openScreen() comes first, and after a second openScreen() they speak of
// the new screen. In them c is the column, 1 to 5, and r the row, 1 to 10.
class TableScreens : public sbt::ScreenTest {
protected:
    void SetUp() override {
        sbt::ScreenTest::SetUp();
        M().resetForTests();
        // Seeded before any screen opens, so whatever a test draws from this generator is the same
        // on every run.
        Random::seed(19);
    }
    Screen* s = nullptr;
    Screen* openScreen(const char* name) {
        s = sbt::open(name);
        return s;
    }
    QString q(int c, int r) const { return s->ctl(QString("lblnum%1").arg(c), r).caption(); }
    Ctl answer(int c, int r) const { return s->ctl(QString("i%1").arg(c), r); }
    Ctl mark(int c, int r) const { return s->ctl(QString("iq%1").arg(c), r); }
    Ctl label(int c, int r) const { return s->ctl(QString("lblnum%1").arg(c), r); }
    // Counts the visible questions over all five columns, leaving out index 0; a full table has 5
    // x 10 = 50.
    int rowsShown() const {
        int n = 0;
        for (int c = 1; c <= 5; ++c)
            for (const Ctl& l : s->elements(QString("lblnum%1").arg(c))) n += l.index() > 0 && l.visible();
        return n;
    }
    // The tile that shows number n.
    Ctl tile(int n) const {
        // Goes by the number in the tag, not the index: the division tests do not rely on tile k
        // showing k.
        for (const Ctl& t : s->elements("ig"))
            if (t.index() > 0 && tileNumber(t.tag()) == n) return t;
        return {};
    }
};

} // namespace

// The learning view is told from the exam by shp1 shown while shp2 and the tile frame Frame6 are
// hidden. The later checks pin which tables a screen holds.
TEST_F(TableScreens, OpensInTheLearningViewInRegularOrder) {
    for (const char* name : kScreens) {
        SCOPED_TRACE(name);
        openScreen(name);
        EXPECT_EQ(s->ctl("opteasy").value(), 1);
        EXPECT_TRUE(s->ctl("shp1").visible());
        EXPECT_FALSE(s->ctl("shp2").visible());
        EXPECT_FALSE(s->ctl("Frame6").visible());
        EXPECT_FALSE(s->ctl("picpoption").visible());
        EXPECT_FALSE(s->ctl("optsame").enabled());
        EXPECT_FALSE(s->ctl("lblsolution").enabled());
        EXPECT_EQ(s->ctl("optnew").value(), 1);
        EXPECT_EQ(rowsShown(), 50);
        sbt::click(s->ctl("lblclose"));
    }
    openScreen("findmultiply1");
    EXPECT_EQ(q(3, 9), " 3   X   9   =   ");
    EXPECT_EQ(q(3, 10), " 3   X   10 =   ");
    // Column 3, row 7 of the first screen is 3 x 7 = 21.
    EXPECT_EQ(answer(3, 7).picture(), "/number/21.jpg");
    EXPECT_EQ(label(1, 2).top() - label(1, 1).top(), 520);
    sbt::click(s->ctl("lblclose"));
    openScreen("finddivison1");
    EXPECT_EQ(q(1, 1), QString("  1    ") + QChar(0x00F7) + "  1  =   ");
    // The answer to a division is the quotient: 12 ÷ 3 gives 4.
    EXPECT_EQ(answer(3, 4).picture(), "/number/4.jpg");
    sbt::click(s->ctl("lblclose"));
    openScreen("findmultiply4");
    // The columns here are the tables of 16 to 20, so row 10 runs from 160 to 200.
    EXPECT_EQ(answer(1, 10).picture(), "/number/160.jpg");
    EXPECT_EQ(answer(5, 10).picture(), "/number/200.jpg");
}

// The second factor is shuffled within each column while the first stays 5 + c. The answer picture
// has to move with its question: in column 3, a row that asks 8 x 4 must show 32, wherever it
// lands.
TEST_F(TableScreens, TrickyOrderHoldsEveryMultiplierOncePerColumn) {
    openScreen("findmultiply2");
    sbt::click(s->ctl("opttricky"));
    for (int c = 1; c <= 5; ++c) {
        std::set<int> seen;
        for (int r = 1; r <= 10; ++r) {
            const Factors f = readFactors(q(c, r));
            EXPECT_EQ(f.first, 5 + c);
            seen.insert(f.second);
            EXPECT_EQ(answer(c, r).picture(), QString("/number/%1.jpg").arg(f.first * f.second));
        }
        // Ten rows and ten different values: no multiplier comes twice.
        EXPECT_EQ(seen.size(), 10u);
    }
}

TEST_F(TableScreens, GiveExamLaysOutTheTilesAndBlanksTheAnswers) {
    openScreen("findmultiply1");
    sbt::click(s->ctl("lbltest"));
    EXPECT_TRUE(s->ctl("Frame6").visible());
    EXPECT_TRUE(s->ctl("shp2").visible());
    EXPECT_FALSE(s->ctl("shp1").visible());
    // Tiles stand 25 to a row, so the samples take both ends of the first row and the start of
    // each later one. Tile 26 is back at left 180 with top 200 + 400 = 600; tile 100 is at 180 +
    // 470 x 24 = 11460 and 200 + 400 x 3 = 1400.
    for (int k : {1, 25, 26, 51, 76, 100}) {
        Ctl t = s->ctl("ig", k);
        EXPECT_EQ(t.left(), 180 + 470 * ((k - 1) % 25)) << k;
        EXPECT_EQ(t.top(), 200 + 400 * ((k - 1) / 25)) << k;
        EXPECT_EQ(t.picture(), QString("/number/%1.jpg").arg(k));
        // The tag must name the same number as the picture, since a tile's number is read from its
        // tag.
        EXPECT_EQ(tileNumber(t.tag()), k);
    }
    EXPECT_EQ(s->ctl("ig", 100).left(), 11460);
    EXPECT_EQ(s->ctl("ig", 100).top(), 1400);
    for (int c = 1; c <= 5; ++c)
        for (int r = 1; r <= 10; ++r) {
            // In the exam each answer is blank and has a visible mark beside it, placed on the
            // same 520 step as the question rows.
            EXPECT_TRUE(answer(c, r).picture().isEmpty());
            EXPECT_TRUE(mark(c, r).visible());
            EXPECT_EQ(mark(c, r).top(), 150 + 520 * (r - 1));
        }

    openScreen("finddivison2");
    sbt::click(s->ctl("lbltest"));
    std::set<int> numbers;
    for (int k = 1; k <= 10; ++k) {
        EXPECT_EQ(s->ctl("ig", k).left(), 180 + 530 * (k - 1));
        numbers.insert(tileNumber(s->ctl("ig", k).tag()));
    }
    // Compared as a set, so the ten tiles may stand in any order, but each number from 1 to 10
    // must be there once.
    EXPECT_EQ(numbers, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_FALSE(s->ctl("ig", 11).exists());
}

// Each drop is judged anew and replaces the one before: colour, mark and picture all follow the
// last tile.
TEST_F(TableScreens, DroppedTilesMarkTheRowRightOrWrong) {
    openScreen("findmultiply2");
    sbt::click(s->ctl("lbltest"));
    // Pins the question first, so that 70 is right and 7 wrong for a known reason.
    ASSERT_EQ(q(5, 7), " 10   X   7   =   ");
    CueLog::clear();
    sbt::drag(s->ctl("ig", 70), answer(5, 7));
    EXPECT_EQ(CueLog::last(), "\\wave\\icheck.wav");
    EXPECT_EQ(label(5, 7).backColor(), 8454016);
    EXPECT_EQ(mark(5, 7).picture(), "/true1.gif");
    EXPECT_EQ(answer(5, 7).picture(), "/number/70.jpg");
    sbt::drag(s->ctl("ig", 7), answer(5, 7));
    EXPECT_EQ(label(5, 7).backColor(), 8421631);
    EXPECT_EQ(mark(5, 7).picture(), "/false1.gif");
    EXPECT_EQ(answer(5, 7).picture(), "/number/7.jpg");
    EXPECT_TRUE(s->ctl("ig", 7).visible()); // tiles are never used up

    // Give Exam again: a fresh exam on the same rows.
    sbt::click(s->ctl("lbltest"));
    EXPECT_EQ(label(5, 7).backColor(), 0x8000000F);
    EXPECT_EQ(mark(5, 7).picture(), "/tables/qdisc.gif");
    EXPECT_TRUE(answer(5, 7).picture().isEmpty());

    openScreen("finddivison2");
    sbt::click(s->ctl("lbltest"));
    // The dividend 100 in the table of 10 makes 10 the right answer here, while the same tile is
    // wrong in row 1, where 10 ÷ 10 is 1.
    ASSERT_EQ(readFactors(q(5, 10)).first, 100);
    sbt::drag(tile(10), answer(5, 10));
    EXPECT_EQ(mark(5, 10).picture(), "/true1.gif");
    sbt::drag(tile(10), answer(5, 1)); // 10 ÷ 10
    EXPECT_EQ(mark(5, 1).picture(), "/false1.gif");
    EXPECT_EQ(label(5, 1).backColor(), 8421631);
}

// Tile 5 would be the right answer to 1 x 5, so only the place of the drop, the question or the
// mark instead of the answer, can be why nothing is judged.
TEST_F(TableScreens, DropsElsewhereChangeNothing) {
    openScreen("findmultiply1");
    sbt::click(s->ctl("lbltest"));
    CueLog::clear();
    sbt::drag(s->ctl("ig", 5), label(1, 5));
    sbt::drag(s->ctl("ig", 5), mark(1, 5));
    // Started by hand because the thing dragged is a question and not a tile; the target is a real
    // answer this time.
    s->beginDrag(label(2, 2)); // only tiles are judged
    s->dropOn(answer(2, 2), 10, 10);
    EXPECT_TRUE(CueLog::names().isEmpty());
    EXPECT_EQ(mark(1, 5).picture(), "/tables/qdisc.gif");
    EXPECT_TRUE(answer(2, 2).picture().isEmpty());
}

// The events are fired by hand because the harness presses with the left button. The press still
// records the tile in the shared dragtag, but a move with the right button held must not begin a
// drag.
TEST_F(TableScreens, RightButtonPicksATileButStartsNoDrag) {
    openScreen("findmultiply1");
    sbt::click(s->ctl("lbltest"));
    EvArgs down;
    // Tells the handler which of the controls named ig was pressed.
    down.index = 12;
    down.button = RightButton;
    s->fire(s->ctl("ig", 12), Ev::MouseDown, down);
    EXPECT_EQ(tileNumber(M().dragtag), 12);
    EvArgs move = down;
    s->fire(s->ctl("ig", 12), Ev::MouseMove, move);
    EXPECT_FALSE(s->dragSource());
    EXPECT_TRUE(s->ctl("ig", 12).boxed()); // the highlight follows the pointer
    sbt::hover(s->ctl("ig", 13));
    EXPECT_FALSE(s->ctl("ig", 12).boxed());
    EXPECT_TRUE(s->ctl("ig", 13).boxed());
    sbt::hoverBackground(s, 3000, 1600); // findmultiply1 clears it over its own surface
    EXPECT_FALSE(s->ctl("ig", 13).boxed());
}

// The switch lays a second hundred on the same tiles: tile 10 shows 110 after lbl200 and 10 again
// after lbl100. Judging must follow the number shown, so tile 10 is right for 11 x 10 only in the
// higher range.
TEST_F(TableScreens, TileRangeSwitchOnTheHigherTables) {
    openScreen("findmultiply3");
    EXPECT_FALSE(s->ctl("frmnum").visible());
    sbt::click(s->ctl("lbltest"));
    ASSERT_TRUE(sbt::reachable(s->ctl("lbl200")));
    sbt::click(s->ctl("lbl200"));
    EXPECT_EQ(s->ctl("ig", 10).picture(), "/number/110.jpg");
    ASSERT_EQ(q(1, 10), " 11   X   10 =   ");
    sbt::drag(s->ctl("ig", 10), answer(1, 10));
    EXPECT_EQ(mark(1, 10).picture(), "/true1.gif");
    sbt::click(s->ctl("lbl100"));
    EXPECT_EQ(s->ctl("ig", 10).picture(), "/number/10.jpg");
    EXPECT_EQ(mark(1, 10).picture(), "/true1.gif"); // answers keep their marks
    sbt::click(s->ctl("lbl200"));
    // The higher range is chosen just before, so tile 100 would show 200 if the new exam did not
    // go back.
    sbt::click(s->ctl("lbltest")); // every exam starts at 1 - 100
    EXPECT_EQ(s->ctl("ig", 100).picture(), "/number/100.jpg");
    sbt::click(s->ctl("lblrestart"));
    EXPECT_FALSE(s->ctl("frmnum").visible());
    EXPECT_FALSE(s->ctl("Frame6").visible());
}

TEST_F(TableScreens, OrderButtonsLeaveTheExamForTheLearningView) {
    openScreen("finddivison1");
    sbt::click(s->ctl("lbltest"));
    // A drop first, so that there is a judged row to clear: without it the colour checks below
    // could pass on rows that were never marked.
    sbt::drag(s->ctl("ig", 1), answer(2, 3));
    sbt::click(s->ctl("opttricky"));
    EXPECT_FALSE(s->ctl("Frame6").visible());
    EXPECT_TRUE(s->ctl("shp1").visible());
    EXPECT_FALSE(s->ctl("shp2").visible());
    for (int c = 1; c <= 5; ++c)
        for (int r = 1; r <= 10; ++r) {
            // The marks must be gone, not merely hidden.
            EXPECT_FALSE(mark(c, r).exists());
            // The first column rests in a different colour from the other four, so a reset has to
            // give each its own.
            EXPECT_EQ(label(c, r).backColor(), c == 1 ? 0xFFFFFF : 0x80000005);
            EXPECT_FALSE(answer(c, r).picture().isEmpty());
        }
}

// The help screen keeps its own count of bullets: the rows of the table
// screens never depend on it, nor on what another screen left in it.
TEST_F(TableScreens, RowCountIsTheScreensOwn) {
    // A value other than 10 is planted in the shared counter before each step that could read it:
    // opening, restart and a new exam. A table that used it would show too few rows or too many.
    M().imgcounter = 3;
    openScreen("findmultiply2");
    EXPECT_EQ(rowsShown(), 50);
    sbt::click(s->ctl("lbltest"));
    sbt::drag(s->ctl("ig", 60), answer(1, 10));
    sbt::click(s->ctl("lblhelp"));
    Screen* help = frame().topScreen();
    ASSERT_NE(help, s);
    sbt::click(help->ctl("lblclose"));
    // Closing help must bring back the same screen object, since s is used again below.
    ASSERT_EQ(frame().topScreen(), s);
    // Planted again, as opening help may have changed it.
    M().imgcounter = 3;
    sbt::click(s->ctl("lblrestart"));
    EXPECT_EQ(rowsShown(), 50);
    for (int c = 1; c <= 5; ++c)
        for (int r = 1; r <= 10; ++r) EXPECT_FALSE(mark(c, r).exists()) << c << "," << r;
    EXPECT_EQ(label(1, 10).backColor(), 0xFFFFFF);
    EXPECT_EQ(answer(1, 10).picture(), "/number/60.jpg");
    M().imgcounter = 11;
    sbt::click(s->ctl("lbltest"));
    int marks = 0;
    // Each visible mark adds 1, so 5 columns of 10 rows make 50.
    for (int c = 1; c <= 5; ++c)
        for (int r = 1; r <= 10; ++r) marks += mark(c, r).visible();
    EXPECT_EQ(marks, 50);
    EXPECT_EQ(static_cast<TableScreen*>(s)->rowcount, 10);
}

// A fast double click on an order button (press, release, press, double
// click, release) leaves it chosen: one order is always chosen.
TEST_F(TableScreens, FastDoubleClickKeepsTheOrderChosen) {
    // The events are sent one by one because sbt::doubleClick() has no plain second press before
    // the double-click event, and that press is part of the order tested here.
    openScreen("findmultiply1");
    QWidget* w = s->ctl("opttricky").widget();
    const QPoint p(20, 8);
    QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, p);
    QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, p);
    QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, p);
    QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(p), QPointF(w->mapToGlobal(p)), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &dbl);
    QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, p);
    sbt::settle();
    EXPECT_EQ(s->ctl("opttricky").value(), 1);
    EXPECT_EQ(s->ctl("opteasy").value(), 0);
}

// What the child hears from the order options, the two views, the range
// switch and the print panel, clicked in this order ("" for silence).
TEST_F(TableScreens, OrdersViewsAndThePanelSoundAsTheyAlwaysHave) {
    // The clicks build on each other: lbl200 can be reached only once lbltest has begun an exam,
    // so moving a row of the table may make its click fail.
    const char* const kPrint = "\\wave\\print.wav";
    const struct {
        const char* control;
        const char* cue;
    } clicks[] = {
        {"opttricky", "\\wave\\rbutton.wav"}, {"lbltest", "\\wave\\refresh.wav"}, {"lbl200", "\\wave\\fac3s1.wav"},
        {"lblrestart", "\\wave\\refresh.wav"}, {"lblrefresh", kPrint},           {"lclose", kPrint},
        {"lblrefresh", kPrint},                {"lblexam", kPrint},              {"opteasy", "\\wave\\rbutton.wav"},
    };
    ASSERT_NE(openScreen("findmultiply3"), nullptr);
    for (const auto& click : clicks) {
        SCOPED_TRACE(click.control);
        // Cleared before each click, so that the first name in the log belongs to this click.
        CueLog::clear();
        ASSERT_TRUE(sbt::click(s->ctl(click.control)));
        // value(0) gives an empty string when nothing was logged, so silence compares as "" and
        // does not fail on an empty list.
        EXPECT_EQ(CueLog::names().value(0).toStdString(), click.cue);
        // A preview opened by one click must not stay in the way of the next.
        closeAllPreviews();
    }
}
