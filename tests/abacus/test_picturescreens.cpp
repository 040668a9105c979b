// The egg, shop, basket, group and things screens driven by clicks and keys.
#include "facilities/abacus/abacuslogic.h"
#include "platform/cues.h"
#include "platform/frame.h"
#include "platform/preview.h"
#include "platform/random.h"
#include "platform/report.h"
#include "shell/modulestate.h"
#include "shell/moduleviews.h"
#include "tests/support/harness.h"

using namespace sb;

namespace {

// Each test opens a screen, reads the drawn problem from its captions, boxes or M(), and works out
// the right answer itself, since the numbers come from a seeded draw. It then enters right and
// wrong answers and compares the mark's picture: que1 for unjudged, true1 for right, false1 for
// wrong. Stars, refresh and level changes follow, to see what they fill, lock or clear. Printed
// sheets are fetched through PreviewLog::lastReport(), and the numbers of the egg and things
// sheets are read from M().sheetval.
class PictureScreens : public sbt::ScreenTest {
protected:
    // Seeding comes after the base set-up, so a draw made there could not shift the exercises.
    void SetUp() override {
        sbt::ScreenTest::SetUp();
        Random::seed(31);
    }
    static QString pic(const Ctl& c) { return c.picture().toLower(); }
    // Element 0 is left out of the count, as the pictures are numbered from 1. On the shop screen,
    // for one, it lies in the same place as picture 1 and would be counted twice.
    static int shown(Screen* s, const QString& name) {
        int n = 0;
        for (const Ctl& c : s->elements(name))
            if (c.index() > 0 && c.visible()) ++n;
        return n;
    }
    // n among the things a level shows (its table row).
    static bool within(int n, abacus::CountRange r) { return n >= r.fewest && n <= r.most; }
};

using abacus::addLevel;
using abacus::kSheetFewest;
using abacus::takeAwayLevel;

} // namespace

TEST_F(PictureScreens, EggRowsFillByClicksAndTheTotalIsMarked) {
    Screen* s = sbt::open("pickaddnumform");
    ASSERT_NE(s, nullptr);
    int total = 0;
    for (int k = 1; k <= 6; ++k) total += s->ctl("lblp", k).caption().toInt();
    sbt::type(s->ctl("txtans"), QString::number(total)); // the eggs play no part
    EXPECT_EQ(pic(s->ctl("ians")), "/true1.gif");

    for (int i = 0; i < 11; ++i) sbt::click(s->ctl("lic1")); // the eleventh egg is ignored
    EXPECT_EQ(pic(s->ctl("icp1", 10)), "/pickadd/egg1.jpg");
    // Element 0 plus ten eggs make eleven; an egg too many would make twelve.
    EXPECT_EQ(s->elements("icp1").size(), 11);
    // Eggs come off from the end of the row: egg 9 is locked while egg 10 lies after it, and is
    // freed once that one is taken.
    EXPECT_FALSE(s->ctl("icp1", 9).enabled());
    ASSERT_TRUE(sbt::click(s->ctl("icp1", 10)));
    EXPECT_EQ(pic(s->ctl("icp1", 10)), "");
    EXPECT_TRUE(s->ctl("icp1", 9).enabled());
    sbt::click(s->ctl("lic1"));
    EXPECT_EQ(pic(s->ctl("icp1", 10)), "/pickadd/egg1.jpg");

    // The star fills the rows and locks taking away; a refresh unlocks.
    sbt::click(s->ctl("lbltip"));
    EXPECT_EQ(s->ctl("txtans").text(), QString::number(total));
    // The star puts as many eggs in the row as its caption says, so n2 is the last egg, the one a
    // click could take away if the row were not locked.
    const int n2 = s->ctl("lblp", 2).caption().toInt();
    EXPECT_EQ(pic(s->ctl("icp2", n2)), "/pickadd/egg2.jpg");
    sbt::click(s->ctl("icp2", n2));
    EXPECT_EQ(pic(s->ctl("icp2", n2)), "/pickadd/egg2.jpg");
    // Typing adds to the text already in the box, so a total of 33 becomes 331. The mark stays
    // right because this screen stops judging after its star, until the refresh.
    sbt::type(s->ctl("txtans"), "1");
    EXPECT_EQ(pic(s->ctl("ians")), "/true1.gif");
    sbt::click(s->ctl("lblrefresh"));
    EXPECT_EQ(pic(s->ctl("icp2", 1)), "");
    EXPECT_EQ(pic(s->ctl("ians")), "/que1.gif");
}

TEST_F(PictureScreens, EggSheetsPrintNewSameAndSolution) {
    Screen* s = sbt::open("pickaddnumform");
    ASSERT_NE(s, nullptr);
    // There is nothing to solve until an exercise has been printed.
    EXPECT_FALSE(s->ctl("lblsolution").enabled());
    sbt::click(s->ctl("lblprint"));
    ASSERT_TRUE(sbt::click(s->ctl("lblexercise")));
    // Seven slots, so that the index runs from 1 to 6 like sheetval; slot 0 is unused.
    std::array<int, 7> first{};
    for (int k = 1; k <= 6; ++k) first[std::size_t(k)] = M().sheetval[std::size_t(k)];
    // The refresh draws a new problem on the screen, which must not disturb the numbers kept for
    // the SAME print.
    sbt::click(s->ctl("lblrefresh"));
    sbt::click(s->ctl("lblprint"));
    ASSERT_TRUE(sbt::click(s->ctl("optsame")));
    ASSERT_TRUE(sbt::click(s->ctl("lblexercise")));
    sbt::click(s->ctl("lblprint"));
    ASSERT_TRUE(sbt::click(s->ctl("lblsolution")));
    int eggs = 0;
    for (int k = 1; k <= 6; ++k) {
        EXPECT_EQ(M().sheetval[std::size_t(k)], first[std::size_t(k)]);
        // The stored value is the number of the row's last picture, counted on through rows of
        // ten. A 23 in row 3 means 23 - 20 = 3 eggs.
        eggs += first[std::size_t(k)] - 10 * (k - 1);
    }
    Report* r = PreviewLog::lastReport();
    ASSERT_NE(r, nullptr);
    int visible = 0;
    // Six rows of ten give Image1 to Image60, of which just the drawn eggs may be visible.
    for (int i = 1; i <= 60; ++i)
        for (const PageItem& it : r->items(QString("Image%1").arg(i))) visible += it.visible;
    EXPECT_EQ(visible, eggs);
    EXPECT_TRUE(r->pageTexts(0).contains("TOTAL EASTER EGGS : " + QString::number(eggs)));
    EXPECT_TRUE(r->pageTexts(0).contains("SOLUTION"));
}

TEST_F(PictureScreens, ShopRowsAndTotalsAreMarkedAndStarsFillThem) {
    Screen* s = sbt::open("picksubform");
    ASSERT_NE(s, nullptr);
    int things = 0, bought = 0;
    for (int k = 1; k <= 6; ++k) {
        const int p = s->ctl("lblp", k).caption().toInt(), b = s->ctl("lblb", k).caption().toInt();
        things += p, bought += b;
        EXPECT_EQ(shown(s, QString("icp%1").arg(k)), p);
        // Picture 1 lies where element 0 is and each further one 820 to the right, so the fourth
        // is 2460 away.
        EXPECT_EQ(s->ctl(QString("icp%1").arg(k), p).left(), s->ctl(QString("icp%1").arg(k), 0).left() + (p - 1) * 820);
    }
    const int p1 = s->ctl("lblp", 1).caption().toInt(), b1 = s->ctl("lblb", 1).caption().toInt();
    // The answer boxes count from 0 but their marks from 1: txtans 0 to 5 go with ians 1 to 6, and
    // the totals txttans 0 to 2 with ians 7 to 9.
    sbt::type(s->ctl("txtans", 0), QString::number(p1 - b1));
    EXPECT_EQ(pic(s->ctl("ians", 1)), "/true1.gif");
    sbt::type(s->ctl("txttans", 2), QString::number(things - bought)); // before the other totals
    EXPECT_EQ(pic(s->ctl("ians", 9)), "/true1.gif");
    sbt::type(s->ctl("txttans", 0), QString::number(things + 1));
    EXPECT_EQ(pic(s->ctl("ians", 7)), "/false1.gif");

    sbt::click(s->ctl("icp2", 1));
    EXPECT_EQ(pic(s->ctl("icp2", 1)), "/pickminus/pminb2.gif");

    const int p3 = s->ctl("lblp", 3).caption().toInt(), b3 = s->ctl("lblb", 3).caption().toInt();
    // A wrong answer is left standing on purpose, so the star has to replace both the text and its
    // mark.
    sbt::type(s->ctl("txtans", 2), "99");
    EXPECT_EQ(pic(s->ctl("ians", 3)), "/false1.gif");
    ASSERT_TRUE(sbt::click(s->ctl("iauto", 3)));
    EXPECT_EQ(s->ctl("txtans", 2).text(), QString::number(p3 - b3));
    // The bought things are crossed from the end of the row. With 5 things and 2 bought, pictures
    // 4 and 5 change and picture 3 keeps its plain look.
    EXPECT_EQ(pic(s->ctl("icp3", p3)), "/pickminus/pminb3.gif");
    // Element 0 shares the place of picture 1, so it changes when the whole row is bought and not
    // otherwise.
    EXPECT_EQ(pic(s->ctl("icp3", 0)), b3 == p3 ? "/pickminus/pminb3.gif" : "/pickminus/pmin3.gif");
    // When everything is bought, p3 - b3 is 0 and would point at element 0, which was checked
    // above.
    if (p3 > b3) {
        EXPECT_EQ(pic(s->ctl("icp3", p3 - b3)), "/pickminus/pmin3.gif");
    }
    EXPECT_EQ(pic(s->ctl("ians", 3)), "/true1.gif"); // the star's answer, no cross beside it
    // Star 8 belongs to the second total, the number of things bought.
    sbt::click(s->ctl("iauto", 8));
    EXPECT_EQ(s->ctl("txttans", 1).text(), QString::number(bought));
    EXPECT_EQ(pic(s->ctl("ians", 8)), "/true1.gif");
    sbt::type(s->ctl("txtans", 5), "99"); // the other rows still mark what is typed
    EXPECT_EQ(pic(s->ctl("ians", 6)), "/false1.gif");
    EXPECT_EQ(pic(s->ctl("ians", 1)), "/true1.gif");
    sbt::click(s->ctl("lblrefresh"));
    for (int j = 1; j <= 9; ++j) EXPECT_EQ(pic(s->ctl("ians", j)), "/que1.gif");
    sbt::type(s->ctl("txtans", 5), "99");
    EXPECT_EQ(pic(s->ctl("ians", 6)), "/false1.gif");
}

TEST_F(PictureScreens, BasketsAppearAsTheAnswersComeRight) {
    Screen* s = sbt::open("picmultiply");
    ASSERT_NE(s, nullptr);
    // Opening the screen has drawn a problem; it is overwritten here to get known numbers, 3
    // baskets of 4 hats, 12 in all.
    M().thingkind = 1, M().basketcount = 3, M().answerno = 4;
    sbt::type(s->ctl("txtans1"), "25"); // more than there are baskets: wrong, nothing shown
    EXPECT_EQ(pic(s->ctl("ians1")), "/false1.gif");
    sbt::type(s->ctl("txtans2"), "4"); // right per basket while the baskets are wrong
    EXPECT_EQ(s->ctl("Label3").caption(), "Total Hats -> 3 x 4 :");
    // Baskets count from 0 and the names of their things from 1, so ibas10 belongs to picmulti 9.
    // The count looks at the things' own visible flag, whatever their basket's flag is.
    EXPECT_EQ(shown(s, "ibas10"), 4); // things in a hidden basket stay unseen
    EXPECT_FALSE(s->ctl("picmulti", 9).visible());

    // The boxes are emptied first because typing would add to them and turn 25 into 253.
    s->ctl("txtans1").setText("");
    s->ctl("txtans2").setText("");
    sbt::type(s->ctl("txtans1"), "3");
    EXPECT_EQ(s->ctl("Label3").caption(), "Total Baskets -> 3 :");
    EXPECT_TRUE(s->ctl("picmulti", 2).visible());
    // Three baskets are indexes 0 to 2, so index 3 is the first that must stay hidden.
    EXPECT_FALSE(s->ctl("picmulti", 3).visible());
    EXPECT_EQ(shown(s, "ibas1"), 0);
    sbt::type(s->ctl("txtans2"), "4");
    EXPECT_EQ(shown(s, "ibas3"), 4);
    EXPECT_EQ(shown(s, "ibas4"), 0);
    EXPECT_EQ(s->ctl("ibas1", 4).left(), 480);
    EXPECT_EQ(s->ctl("ibas1", 4).top(), 1070);
    sbt::type(s->ctl("txtans3"), "12");
    EXPECT_EQ(pic(s->ctl("ians3")), "/true1.gif");
    // This is beyond the range of a 32-bit int, and must still be marked wrong.
    s->ctl("txtans3").setText("999999999999999");
    EXPECT_EQ(pic(s->ctl("ians3")), "/false1.gif");

    // The star fills everything, each answer marked right and the total line
    // written; a new problem clears it and the per-basket line follows the kind.
    M().basketcount = 10, M().answerno = 10;
    sbt::click(s->ctl("lbltip"));
    EXPECT_EQ(shown(s, "ibas10"), 10);
    EXPECT_EQ(s->ctl("ibas10", 10).top(), 10);
    EXPECT_EQ(s->ctl("txtans3").text(), "100");
    for (const char* m : {"ians1", "ians2", "ians3"}) EXPECT_EQ(pic(s->ctl(m)), "/true1.gif") << m;
    EXPECT_EQ(s->ctl("Label3").caption(), "Total Hats -> 10 x 10 :");
    sbt::type(s->ctl("txtans3"), "0"); // 1000, typed after the star: marked
    EXPECT_EQ(pic(s->ctl("ians3")), "/false1.gif");
    sbt::click(s->ctl("lblrefresh"));
    EXPECT_FALSE(s->ctl("picmulti", 0).visible());
    EXPECT_EQ(shown(s, "ibas10"), 0);
    // The kinds count from 1, so slot 0 is a filler.
    const char* titles[6] = {"", "Hats", "Bulbs", "Pencils", "Scissors", "Erasers"};
    EXPECT_EQ(s->ctl("Label1").caption(), QString("Total %1 in each basket :").arg(titles[M().thingkind]));
    EXPECT_TRUE(s->ctl("lblque").caption().startsWith("Jane picks "));

    // Here the print button produces the sheet at once, with no panel and no choice of NEW, SAME
    // or SOLUTION.
    ASSERT_TRUE(sbt::click(s->ctl("lblprint")));
    Report* r = PreviewLog::lastReport();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->name(), "DataReport46");
    const QStringList texts = r->pageTexts(0);
    EXPECT_TRUE(texts.contains("MULTIPLICATION PRACTICE"));
    EXPECT_EQ(texts.filter("One box contains ").size(), 3);
}

TEST_F(PictureScreens, GroupsAreDrawnColouredAndJudgedAgainstTheProblem) {
    Screen* s = sbt::open("divnumform");
    ASSERT_NE(s, nullptr);
    sbt::click(s->ctl("lbltip"));
    // The star has written the problem's own numbers into the boxes, so they are read back from
    // there: total, size of a group, number of groups.
    const int t = s->ctl("txttball").text().toInt(), g = s->ctl("txtgroup").text().toInt();
    const int groups = s->ctl("txttgroup").text().toInt();
    EXPECT_EQ(groups * g, t);
    EXPECT_EQ(shown(s, "cmdnum"), t);
    EXPECT_EQ(s->ctl("cmdnum", t).caption(), QString::number(t));
    EXPECT_EQ(pic(s->ctl("ians1")), "/true1.gif");
    // Button g is the last of the first group and g + 1 the first of the second. With groups of 4,
    // buttons 1 and 4 share a colour and 5 has another.
    EXPECT_EQ(s->ctl("ishape", 1).fillColor(), s->ctl("ishape", g).fillColor());
    // With a single group there is no button g + 1 to compare.
    if (groups > 1) {
        EXPECT_NE(s->ctl("ishape", 1).fillColor(), s->ctl("ishape", g + 1).fillColor());
    }

    sbt::click(s->ctl("lblrefresh"));
    EXPECT_EQ(shown(s, "cmdnum"), 0);
    // A wrong total of 150 with Enter draws no more than the hundred buttons.
    sbt::type(s->ctl("txttball"), "150");
    EXPECT_EQ(pic(s->ctl("ians1")), "/false1.gif");
    sbt::key(s->ctl("txttball"), Qt::Key_Return);
    EXPECT_EQ(shown(s, "cmdnum"), 100);
    EXPECT_EQ(s->ctl("cmdnum", 97).top(), 9760);
    // The groups box is judged against the problem, whatever the child's other boxes hold.
    sbt::click(s->ctl("lblrefresh"));
    // A group size of 0 can divide nothing, and has to come out as a plain wrong answer.
    sbt::type(s->ctl("txtgroup"), "0");
    EXPECT_EQ(pic(s->ctl("ians2")), "/false1.gif");
    sbt::click(s->ctl("lbltip"));
    for (const char* m : {"ians1", "ians2", "ians3"})
        EXPECT_EQ(pic(s->ctl(m)), "/true1.gif") << "the star's answers leave no mark of the wrong try";
    // The right number of groups is remembered before the boxes are cleared, so that it can be
    // judged with the total and the group size both empty.
    const int answer = s->ctl("txttgroup").text().toInt();
    s->ctl("txttball").setText("");
    s->ctl("txtgroup").setText("");
    s->ctl("txttgroup").setText("");
    s->ctl("txttgroup").setText(QString::number(answer));
    EXPECT_EQ(pic(s->ctl("ians3")), "/true1.gif");
    s->ctl("txttgroup").setText(QString::number(answer + 1));
    EXPECT_EQ(pic(s->ctl("ians3")), "/false1.gif");

    ASSERT_TRUE(sbt::click(s->ctl("lblprint")));
    Report* r = PreviewLog::lastReport();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->name(), "DataReport49");
}

TEST_F(PictureScreens, SubtractThingsCrossesMarksAndLevels) {
    Screen* s = sbt::open("subthingform");
    ASSERT_NE(s, nullptr);
    const QString cap = s->ctl("lbl10up1").caption();
    // Words 0 and 2 of the caption are the number of things and how many are taken away.
    const int n = cap.section(' ', 0, 0).toInt(), t = cap.section(' ', 2, 2).toInt();
    EXPECT_TRUE(within(n, takeAwayLevel(1)) && t >= 1 && t <= n);
    EXPECT_EQ(shown(s, "icake1"), n);
    const int pic1 = M().value[7];
    // The first group picks its picture from 1 to 12 and the second from 13 to 24, so the two can
    // never look alike.
    EXPECT_TRUE(pic1 >= 1 && pic1 <= 12 && M().value[8] >= 13 && M().value[8] <= 24);
    sbt::click(s->ctl("icake1", 1));
    EXPECT_EQ(pic(s->ctl("icake1", 1)), QString("/subtract/ss%1.jpg").arg(pic1));
    // A leading zero must not spoil a right answer: with 9 things and 2 taken, "07" counts as 7.
    sbt::type(s->ctl("txtup101"), "0" + QString::number(n - t));
    EXPECT_EQ(pic(s->ctl("ians", 1)), "/true1.gif");

    s->ctl("txtup101").setText("");
    sbt::type(s->ctl("txtup101"), "99"); // a wrong answer, then the star: no cross stays
    EXPECT_EQ(pic(s->ctl("ians", 1)), "/false1.gif");
    ASSERT_TRUE(sbt::click(s->ctl("iauto", 1)));
    // Things are taken from the end of the row and at least one is taken, so picture n is crossed
    // whatever was drawn.
    EXPECT_EQ(pic(s->ctl("icake1", n)), QString("/subtract/ss%1.jpg").arg(pic1));
    EXPECT_EQ(s->ctl("txtup101").text(), QString::number(n - t));
    EXPECT_EQ(pic(s->ctl("ians", 1)), "/true1.gif");
    sbt::type(s->ctl("txtup102"), "99");
    // The first group is marked by ians 1 and the second by ians 0. Using the star of the first
    // must not stop the second from being judged.
    EXPECT_EQ(pic(s->ctl("ians", 0)), "/false1.gif"); // the other group still is

    // A level change gives new problems that are judged again.
    ASSERT_TRUE(sbt::click(s->ctl("opt30")));
    EXPECT_EQ(M().optflag[3], 1);
    EXPECT_EQ(pic(s->ctl("ians", 1)), "/que1.gif");
    const int hard = s->ctl("lbl10up1").caption().section(' ', 0, 0).toInt();
    EXPECT_TRUE(within(hard, takeAwayLevel(3)));
    // The eleventh picture lies 1410 below the top of the first row, so the row has wrapped by
    // then.
    EXPECT_EQ(s->ctl("icake1", 11).top(), 3080 + 1410);
    sbt::type(s->ctl("txtup101"), "99");
    EXPECT_EQ(pic(s->ctl("ians", 1)), "/false1.gif");

    // The sheet follows the level of its NEW print; SAME and SOLUTION keep it.
    sbt::click(s->ctl("lblprint"));
    ASSERT_TRUE(sbt::click(s->ctl("lblexercise")));
    EXPECT_EQ(PreviewLog::lastReport()->name(), "DataReport40");
    // A hard sheet's stories are hard problems, two or more things taken away.
    std::array<int, 9> kept{};
    for (int k = 1; k <= 8; ++k) kept[std::size_t(k)] = M().sheetval[std::size_t(k)];
    for (int p = 1; p <= 4; ++p) {
        // Each story uses two neighbouring slots, the total and then the number taken: story 3
        // reads slots 5 and 6.
        const int total = kept[std::size_t(2 * p - 1)], taken = kept[std::size_t(2 * p)];
        EXPECT_TRUE(within(total, takeAwayLevel(3))) << total;
        EXPECT_TRUE(taken >= kSheetFewest && taken <= total) << taken;
    }
    // The screen goes back to the easy level before the solution is printed. The kept hard numbers
    // must survive that, while the problem on the screen becomes an easy one.
    sbt::click(s->ctl("opt5"));
    sbt::click(s->ctl("lblprint"));
    ASSERT_TRUE(sbt::click(s->ctl("lblsolution")));
    for (int k = 1; k <= 8; ++k) EXPECT_EQ(M().sheetval[std::size_t(k)], kept[std::size_t(k)]);
    EXPECT_TRUE(within(s->ctl("lbl10up1").caption().section(' ', 0, 0).toInt(), takeAwayLevel(1)));
}

TEST_F(PictureScreens, AddThingsFramesCountsAndResetsThePanelOnALevelChange) {
    Screen* s = sbt::open("addcakeform");
    ASSERT_NE(s, nullptr);
    EXPECT_NE(s->ctl("lbl10up1").caption(), "Answer");
    EXPECT_TRUE(s->ctl("lbl10up1").caption().startsWith("Total "));
    // The group sizes are taken from the pictures on show, so the answer typed below is checked
    // against what the child can count.
    const int a = shown(s, "icake1"), b = shown(s, "icake2");
    EXPECT_TRUE(within(a, addLevel(1).first) && within(b, addLevel(1).second));
    EXPECT_TRUE(pic(s->ctl("icake1", 1)).startsWith("/cake/"));
    EXPECT_TRUE(pic(s->ctl("icake2", 1)).endsWith("/t2.gif"));
    sbt::click(s->ctl("icake2", 1));
    EXPECT_TRUE(s->ctl("icake2", 1).boxed());
    sbt::type(s->ctl("txtup101"), QString::number(a + b));
    EXPECT_EQ(pic(s->ctl("ians")), "/true1.gif");
    s->ctl("txtup101").setText("");
    sbt::type(s->ctl("txtup101"), "99"); // wrong, then the star
    EXPECT_EQ(pic(s->ctl("ians")), "/false1.gif");
    sbt::click(s->ctl("lbltip"));
    // The star frames the whole group, so its last picture is boxed although it was never clicked.
    EXPECT_TRUE(s->ctl("icake1", a).boxed());
    EXPECT_EQ(pic(s->ctl("ians")), "/true1.gif");

    sbt::click(s->ctl("lblprint"));
    ASSERT_TRUE(sbt::click(s->ctl("lblexercise")));
    EXPECT_EQ(PreviewLog::lastReport()->name(), "DataReport39");
    // An easy sheet adds easy groups, two things or more.
    for (int p = 0; p < 4; ++p) {
        // Stories count from 0 here, so story 3 reads slots 7 and 8.
        const int first = M().sheetval[std::size_t(2 * p + 1)], second = M().sheetval[std::size_t(2 * p + 2)];
        EXPECT_TRUE(within(first, addLevel(1).first) && first >= kSheetFewest) << first;
        EXPECT_TRUE(within(second, addLevel(1).second) && second >= kSheetFewest) << second;
    }
    EXPECT_TRUE(s->ctl("lblsolution").enabled());
    ASSERT_TRUE(sbt::click(s->ctl("opt30")));
    // On this screen a level change drops the kept sheet, so neither SOLUTION nor SAME is offered
    // until a new one is printed. The subtraction screen keeps its sheet instead.
    EXPECT_FALSE(s->ctl("lblsolution").enabled());
    EXPECT_FALSE(s->ctl("optsame").enabled());
    EXPECT_FALSE(s->ctl("icake1", 1).boxed());
    const int h1 = shown(s, "icake1"), h2 = shown(s, "icake2");
    EXPECT_TRUE(within(h1, addLevel(3).first) && within(h2, addLevel(3).second));
    // The first group stands in one row from 600 on, 1240 apart: the third picture is at 600 + 2 x
    // 1240 = 3080.
    EXPECT_EQ(s->ctl("icake1", h1).left(), 600 + (h1 - 1) * 1240);
}
