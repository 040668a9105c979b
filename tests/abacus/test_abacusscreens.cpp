// The three abacus screens driven by clicks and keys, and the menu entries
// of the whole family.
#include "facilities/abacus/abacusart.h"
#include "platform/preview.h"
#include "platform/random.h"
#include "platform/report.h"
#include "shell/modulestate.h"
#include "tests/support/harness.h"

using namespace sb;

namespace {

class AbacusScreens : public sbt::ScreenTest {
protected:
    // The base class sets up first. Seeding again before every test keeps the draws the same
    // whichever tests ran earlier.
    void SetUp() override {
        sbt::ScreenTest::SetUp();
        Random::seed(21);
    }
    static QString pic(const Ctl& c) { return c.picture().toLower(); }
    // Left edges of the ten balls of a rod, in index order. Index 0 is the first ball, so a click
    // on index i stands for the count i + 1.
    static std::vector<int> lefts(Screen* s, int rod) {
        std::vector<int> v;
        for (int i = 0; i < 10; ++i) v.push_back(s->ctl(QString("ian%1").arg(rod), i).left());
        return v;
    }
    // The rod whose box or label holds n.
    static int rodWith(Screen* s, const char* prefix, int n) {
        // Returns the first rod that matches, or 0 when there is none. Rods count from 1, so
        // callers can test the result as a truth value.
        for (int k = 1; k <= 10; ++k)
            if (s->ctl(QString("%1%2").arg(prefix).arg(k)).caption() == QString::number(n)) return k;
        return 0;
    }
};

} // namespace

// The targets are drawn in any order, so they are sorted before being compared with 1 to 10. The
// uncollected balls start at 7305 and stand 560 apart.
TEST_F(AbacusScreens, CollectClicksLeaveTheClickedOrdinalOnTheLeftAndJudgeIt) {
    Screen* s = sbt::open("tballform");
    ASSERT_NE(s, nullptr);
    std::vector<int> targets;
    for (int k = 1; k <= 10; ++k) targets.push_back(s->ctl(QString("tleft%1").arg(k)).text().toInt());
    std::sort(targets.begin(), targets.end());
    EXPECT_EQ(targets, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(lefts(s, 1), (std::vector<int>{7305, 7865, 8425, 8985, 9545, 10105, 10665, 11225, 11785, 12345}));
    EXPECT_FALSE(s->ctl("tright1").visible());

    // The rod with target 3 is looked up, because the draw decides where it is. Clicking index 2
    // collects three balls, 555 apart from 1710, and the fourth keeps its starting place 7305 + 3
    // * 560 = 8985.
    const int rod3 = rodWith(s, "tleft", 3);
    ASSERT_TRUE(sbt::click(s->ctl(QString("ian%1").arg(rod3), 2)));
    const auto l = lefts(s, rod3);
    EXPECT_EQ(std::vector<int>(l.begin(), l.begin() + 4), (std::vector<int>{1710, 2265, 2820, 8985}));
    EXPECT_EQ(M().value[std::size_t(rod3)], 3);
    EXPECT_EQ(pic(s->ctl(QString("qleft%1").arg(rod3))), "/true1.gif");

    // Ball 5 then ball 2: balls 3 to 5 go back, two stay on the left.
    const int other = rod3 == 1 ? 2 : 1;
    // Works on a rod other than rod3, so the earlier click cannot affect the result. The new
    // target is 7, written with a leading zero: index 4 gives 5 and is wrong, index 1 gives 2, and
    // index 6 gives 7 and is right.
    sbt::type(s->ctl(QString("tleft%1").arg(other)), ""); // the child may change a target
    s->ctl(QString("tleft%1").arg(other)).setText("07");
    sbt::click(s->ctl(QString("ian%1").arg(other), 4));
    EXPECT_EQ(pic(s->ctl(QString("qleft%1").arg(other))), "/false1.gif");
    sbt::click(s->ctl(QString("ian%1").arg(other), 1));
    EXPECT_EQ(lefts(s, other), (std::vector<int>{1710, 2265, 8425, 8985, 9545, 10105, 10665, 11225, 11785, 12345}));
    EXPECT_EQ(M().value[std::size_t(other)], 2);
    sbt::click(s->ctl(QString("ian%1").arg(other), 6));
    EXPECT_EQ(pic(s->ctl(QString("qleft%1").arg(other))), "/true1.gif");

    // A wrong count, then the star: every rod shows its target, marked right;
    // later clicks are judged again.
    sbt::click(s->ctl(QString("ian%1").arg(other), 3));
    EXPECT_EQ(pic(s->ctl(QString("qleft%1").arg(other))), "/false1.gif");
    sbt::click(s->ctl("lbltip"));
    for (int k = 1; k <= 10; ++k) EXPECT_EQ(pic(s->ctl(QString("qleft%1").arg(k))), "/true1.gif") << k;
    // Index 0 leaves one ball against a target of 7, so the mark must change from right to wrong.
    // This shows that the star's answer does not switch the judging off.
    sbt::click(s->ctl(QString("ian%1").arg(other), 0));
    EXPECT_EQ(pic(s->ctl(QString("qleft%1").arg(other))), "/false1.gif");
    EXPECT_EQ(M().value[std::size_t(other)], 1);
    sbt::click(s->ctl("optcollect")); // a new set-up
    EXPECT_EQ(pic(s->ctl("qleft1")), "/que1.gif");
}

TEST_F(AbacusScreens, CountModeDealsTheRodValuesAndMarksBothSides) {
    Screen* s = sbt::open("tballform");
    ASSERT_NE(s, nullptr);
    sbt::click(s->ctl("ian1", 2)); // three collected on rod 1
    // Changing the mode puts the balls back at their starting places and disables them. The deal
    // itself waits for the timer, so ball 0 is still at 7305 until the tick.
    sbt::click(s->ctl("optcount"));
    EXPECT_FALSE(sbt::click(s->ctl("ian1", 0))); // the balls are disabled
    EXPECT_EQ(lefts(s, 1)[0], 7305);
    sbt::tick(s->ctl("Timer1"));
    // The timer turns itself off after one tick, so the deal is not repeated.
    EXPECT_FALSE(s->ctl("Timer1").enabled());
    // Three balls lie on the left, as many as were collected on rod 1 before the mode changed.
    // Dealt balls stand 560 apart, while clicked ones stand 555 apart, hence 2270 here and 2265 in
    // the collect test.
    const auto dealt = lefts(s, 1);
    EXPECT_EQ(std::vector<int>(dealt.begin(), dealt.begin() + 4), (std::vector<int>{1710, 2270, 2830, 8985}));
    sbt::type(s->ctl("tleft1"), "3");
    // Three balls on the left leave 10 - 3 = 7 on the right, so 8 is wrong.
    sbt::type(s->ctl("tright1"), "8");
    EXPECT_EQ(pic(s->ctl("qleft1")), "/true1.gif");
    EXPECT_EQ(pic(s->ctl("qright1")), "/false1.gif");
    // An emptied box goes back to the question mark and is not marked wrong.
    sbt::key(s->ctl("tright1"), Qt::Key_Backspace);
    EXPECT_EQ(pic(s->ctl("qright1")), "/que1.gif");
    // The letter is dropped while typing, so the box holds "7" and is judged as 7.
    sbt::type(s->ctl("tright1"), "x7");
    EXPECT_EQ(s->ctl("tright1").text(), "7");
    EXPECT_EQ(pic(s->ctl("qright1")), "/true1.gif");

    // A wrong count, then the star: the counts stand with no cross beside them.
    sbt::type(s->ctl("tleft2"), "99");
    EXPECT_EQ(pic(s->ctl("qleft2")), "/false1.gif");
    sbt::click(s->ctl("lbltip"));
    EXPECT_EQ(s->ctl("tleft2").text(), QString::number(M().value[2]));
    EXPECT_EQ(pic(s->ctl("qleft2")), "/true1.gif");
    EXPECT_EQ(pic(s->ctl("qright2")), "/true1.gif");

    // Refresh in count mode deals a fresh permutation.
    sbt::click(s->ctl("lblrefresh"));
    // A refresh needs its own tick before the new values can be read. They are read from index 1,
    // one for each rod.
    sbt::tick(s->ctl("Timer1"));
    std::vector<int> values;
    for (int k = 1; k <= 10; ++k) values.push_back(M().value[std::size_t(k)]);
    std::sort(values.begin(), values.end());
    EXPECT_EQ(values, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    const int full = rodWith(s, "tleft", -1); // no box holds text after a refresh
    EXPECT_EQ(full, 0);
}

// Printing closes the option panel, so lblprint is clicked again before every choice. The previews
// come in the order they were opened, and their number is asserted before they are indexed.
TEST_F(AbacusScreens, CollectPanelPrintsBothWorksheets) {
    Screen* s = sbt::open("tballform");
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(sbt::click(s->ctl("lblprint")));
    ASSERT_TRUE(sbt::click(s->ctl("lbldn1")));
    EXPECT_FALSE(s->ctl("picpoption").visible());
    ASSERT_TRUE(sbt::click(s->ctl("lblprint")));
    ASSERT_TRUE(sbt::click(s->ctl("lbldn2")));
    const auto previews = PreviewLog::openPreviews();
    ASSERT_EQ(previews.size(), 2);
    EXPECT_EQ(previews[0]->report().name(), "DataReport88");
    EXPECT_EQ(previews[1]->report().name(), "DataReport89");
    ASSERT_TRUE(sbt::click(s->ctl("lblprint")));
    ASSERT_TRUE(sbt::click(s->ctl("Label3")));
    EXPECT_FALSE(s->ctl("picpoption").visible());
}

TEST_F(AbacusScreens, AdditionButtonsLayTheSumOnTheRodAndTheStarAnswersEveryRod) {
    Screen* s = sbt::open("addabacusform");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(lefts(s, 1)[0], 7500);
    for (int k = 1; k <= 10; ++k) {
        const int l = s->ctl(QString("lbl%1").arg(k)).caption().toInt(), r = s->ctl(QString("lbr%1").arg(k)).caption().toInt();
        EXPECT_TRUE(l >= 1 && l <= 5 && r >= 1 && r <= 5);
    }
    // 5 + 5 uses all ten balls, the fullest rod this screen can show. The captions are set by
    // hand, so the result does not hang on the draw.
    s->ctl("lbl1").setCaption("5");
    s->ctl("lbr1").setCaption("5");
    // The second number can be laid only after the first. Ball index 5 would be the first to move,
    // and it is still at 7500 + 5 * 560 = 10300.
    sbt::click(s->ctl("lbr1")); // before the first number nothing visibly moves
    EXPECT_EQ(lefts(s, 1)[5], 7500 + 5 * 560);
    // Clicked in the right order, the balls close up without a gap between the two fives: the last
    // stands at 1710 + 9 * 560 = 6750.
    sbt::click(s->ctl("lbl1"));
    sbt::click(s->ctl("lbr1"));
    EXPECT_EQ(lefts(s, 1), (std::vector<int>{1710, 2270, 2830, 3390, 3950, 4510, 5070, 5630, 6190, 6750}));

    s->ctl("lbl2").setCaption("3");
    s->ctl("lbr2").setCaption("4");
    sbt::type(s->ctl("tright2"), "07");
    EXPECT_EQ(pic(s->ctl("qright2")), "/true1.gif");
    // 99 is wrong for any sum, so rod 3 can keep the numbers it drew.
    sbt::type(s->ctl("tright3"), "99");
    EXPECT_EQ(pic(s->ctl("qright3")), "/false1.gif");
    sbt::click(s->ctl("lbltip"));
    for (int k = 1; k <= 10; ++k) {
        const int sum = s->ctl(QString("lbl%1").arg(k)).caption().toInt() + s->ctl(QString("lbr%1").arg(k)).caption().toInt();
        EXPECT_EQ(s->ctl(QString("tright%1").arg(k)).text(), QString::number(sum));
        // Looks at the last ball of the sum. For 3 + 4 that is index 6 at 1710 + 6 * 560 = 5070.
        EXPECT_EQ(lefts(s, k)[std::size_t(sum - 1)], 1710 + 560 * (sum - 1));
    }
    for (int k = 1; k <= 10; ++k) EXPECT_EQ(pic(s->ctl(QString("qright%1").arg(k))), "/true1.gif") << k;
    // Sets the text without key presses, which shows that a change made by code is judged too.
    s->ctl("tright4").setText("1"); // never a sum of two numbers from 1 to 5
    EXPECT_EQ(pic(s->ctl("qright4")), "/false1.gif");
    sbt::click(s->ctl("lblrefresh"));
    EXPECT_EQ(s->ctl("tright1").text(), "");
    EXPECT_EQ(lefts(s, 1)[9], 7500 + 9 * 560);
}

TEST_F(AbacusScreens, AdditionPanelPrintsTheAddNSheetsAndTheCircleSheet) {
    Screen* s = sbt::open("addabacusform");
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(sbt::click(s->ctl("lblprint")));
    EXPECT_EQ(s->ctl("picpoption").height(), 7875);
    ASSERT_TRUE(sbt::click(s->ctl("lblan4")));
    EXPECT_FALSE(s->ctl("picpoption").visible());
    ASSERT_TRUE(sbt::click(s->ctl("lblprint")));
    ASSERT_TRUE(sbt::click(s->ctl("lblselcircles")));
    const auto previews = PreviewLog::openPreviews();
    ASSERT_EQ(previews.size(), 2);
    EXPECT_EQ(previews[0]->report().name(), "DataReport93");
    // The entry names count from 1 but the added numbers from 0, so lblan4 prints the sheet that
    // adds 3.
    EXPECT_TRUE(previews[0]->report().pageTexts(0).contains("ADD 3 IN NUMBERS"));
    // The circle sheet may come out as either of two reports, so both names are accepted.
    EXPECT_TRUE(previews[1]->report().name() == "DataReport90" || previews[1]->report().name() == "DataReport92");
    ASSERT_TRUE(sbt::click(s->ctl("lblprint")));
    ASSERT_TRUE(sbt::click(s->ctl("lblpclose")));
    EXPECT_FALSE(s->ctl("picpoption").visible());
}

TEST_F(AbacusScreens, SubtractionDealsTakesAwayAndTheStarLeavesASoundRod) {
    Screen* s = sbt::open("subabacusform");
    ASSERT_NE(s, nullptr);
    // The rods are looked up by their first number: with 5 the most balls can be followed, and
    // with 1 the number taken away can only be 1. A rod shows as many balls as its first number,
    // so on the 5 rod index 4 is visible and index 5 is not.
    const int r5 = rodWith(s, "lbl", 5), r1 = rodWith(s, "lbl", 1);
    ASSERT_TRUE(r5 && r1);
    EXPECT_EQ(s->ctl(QString("lbr%1").arg(r1)).caption(), "1");
    EXPECT_FALSE(s->ctl(QString("ian%1").arg(r5), 5).visible());
    EXPECT_TRUE(s->ctl(QString("ian%1").arg(r5), 4).visible());
    // The tick afterwards must put all five balls at their dealt places, whatever this click did.
    sbt::click(s->ctl(QString("ian%1").arg(r5), 4)); // a click before the deal is dealt over
    sbt::tick(s->ctl("Timer1"));
    EXPECT_EQ(lefts(s, r5)[0], 1640);
    EXPECT_EQ(lefts(s, r5)[4], 1640 + 4 * 560);

    // Taking ball 0 takes the four to its right as well. The five then stand 560 apart and end at
    // 12435.
    ASSERT_TRUE(sbt::click(s->ctl(QString("ian%1").arg(r5), 0)));
    const auto l = lefts(s, r5);
    EXPECT_EQ(std::vector<int>(l.begin(), l.begin() + 5), (std::vector<int>{10195, 10755, 11315, 11875, 12435}));
    sbt::click(s->ctl(QString("ian%1").arg(r5), 3)); // already taken: nothing moves
    EXPECT_EQ(lefts(s, r5), l);

    const int m = 5, sub = s->ctl(QString("lbr%1").arg(r5)).caption().toInt();
    sbt::type(s->ctl(QString("tright%1").arg(r5)), QString::number(m - sub));
    EXPECT_EQ(pic(s->ctl(QString("qright%1").arg(r5))), "/true1.gif");

    // The star shows every rod solved; later clicks never stack balls.
    sbt::click(s->ctl("lbltip"));
    for (int k = 1; k <= 10; ++k) {
        const int mk = s->ctl(QString("lbl%1").arg(k)).caption().toInt();
        const int sk = s->ctl(QString("lbr%1").arg(k)).caption().toInt();
        EXPECT_EQ(s->ctl(QString("tright%1").arg(k)).text(), QString::number(mk - sk));
        // After the star the balls that remain, mk - sk of them, must still lie left of 7280. For
        // 5 - 2 these are indexes 0 to 2.
        for (int i = 0; i < mk - sk; ++i) EXPECT_LT(lefts(s, k)[std::size_t(i)], 7280);
        // When everything has been taken, ball 0 is already on the right and there is nothing to
        // click.
        if (mk > sk) sbt::click(s->ctl(QString("ian%1").arg(k), 0));
        auto shown = lefts(s, k);
        // Cuts the list to the balls this rod shows. Two balls stacked on one place would leave
        // fewer than mk entries in the set.
        shown.resize(std::size_t(mk));
        EXPECT_EQ(std::set<int>(shown.begin(), shown.end()).size(), std::size_t(mk)) << "rod " << k;
    }
    for (int k = 1; k <= 10; ++k) EXPECT_EQ(pic(s->ctl(QString("qright%1").arg(k))), "/true1.gif") << k;
    // The star left the answer in the box, so it is emptied first and 99 stands there alone.
    s->ctl("tright1").setText("");
    sbt::type(s->ctl("tright1"), "99");
    EXPECT_EQ(pic(s->ctl("qright1")), "/false1.gif");
    sbt::click(s->ctl("lblrefresh"));
    EXPECT_EQ(pic(s->ctl("qright1")), "/que1.gif");
    sbt::type(s->ctl("tright1"), "99");
    EXPECT_EQ(pic(s->ctl("qright1")), "/false1.gif");
}

// The box that holds the focus in a corner of the screen must not show as a
// white square there, yet it still takes the focus and the keys.
TEST_F(AbacusScreens, TheFocusHolderDrawsNothingButKeepsTheFocus) {
    Screen* s = sbt::open("tballform");
    ASSERT_NE(s, nullptr);
    Ctl holder = s->ctl("Text1");
    ASSERT_TRUE(holder.exists());
    QWidget* w = holder.widget();
    ASSERT_TRUE(s->rect().intersects(w->geometry())) << "the holder lies on the screen";
    // The holder may reach past the edge of the screen, so the part that overlaps the screen is
    // grabbed.
    const QRect spot = w->geometry().intersected(s->rect());
    // The same spot is grabbed with the holder shown and then hidden. Equal images mean it adds no
    // pixel of its own, whatever the background looks like.
    const QImage shown = s->grab(spot).toImage();
    holder.setVisible(false);
    const QImage hidden = s->grab(spot).toImage();
    // Must come before setFocus, because a hidden widget does not hold the keyboard focus.
    holder.setVisible(true);
    EXPECT_EQ(shown, hidden);
    holder.setFocus();
    sbt::type(holder, "7");
    EXPECT_TRUE(w->hasFocus());
    EXPECT_EQ(holder.text(), "7");
}

// Every entry of the two abacus panels prints the sheet its caption names:
// the caption drawn on the button is the title the sheet prints.
TEST_F(AbacusScreens, EveryPanelEntryPrintsTheSheetItsCaptionNames) {
    struct Panel {
        const char* screen;
        const abacus::EntryPanel& entries;
    };
    for (const Panel& p : {Panel{"tballform", abacus::kCollectPanel}, Panel{"addabacusform", abacus::kAdditionPanel}}) {
        Screen* s = sbt::open(p.screen);
        ASSERT_NE(s, nullptr);
        for (const abacus::PanelEntry& e : p.entries.entries) {
            // The close entry prints nothing, so it has no sheet to compare.
            if (e.close) continue;
            SCOPED_TRACE(e.name);
            // Clearing the log for every entry makes the single preview counted below belong to
            // the click just made.
            PreviewLog::clear();
            ASSERT_TRUE(sbt::click(s->ctl("lblprint")));
            ASSERT_TRUE(sbt::click(s->ctl(e.name)));
            ASSERT_EQ(PreviewLog::openPreviews().size(), 1u);
            EXPECT_TRUE(PreviewLog::openPreviews()[0]->report().pageTexts(0).contains(e.caption));
            closeAllPreviews();
        }
    }
}

// The print panels' captions stand in the middle of their buttons: the rows
// of caption pixels are found in the drawn panel and their middle compared
// with the middle of the spot the child clicks.
TEST_F(AbacusScreens, PrintPanelCaptionsAreCentredOnTheirButtons) {
    // The last name in each list must be the entry that closes the panel, because the end of the
    // loop clicks it.
    struct Panel {
        const char* screen;
        std::vector<const char*> entries;
    };
    const Panel panels[] = {{"tballform", {"lbldn1", "lbldn2", "Label3"}},
                            {"addabacusform", {"lblselcircles", "lblan1", "lblan6", "lblan10", "lblpclose"}}};
    for (const Panel& p : panels) {
        Screen* s = sbt::open(p.screen);
        ASSERT_NE(s, nullptr);
        ASSERT_TRUE(sbt::click(s->ctl("lblprint")));
        QWidget* panel = s->ctl("picpoption").widget();
        const QImage img = panel->grab().toImage();
        for (const char* name : p.entries) {
            SCOPED_TRACE(testing::Message() << p.screen << " " << name);
            // geometry() is relative to the parent widget. It can index the grabbed image directly
            // because the entries lie in the panel itself.
            const QRect spot = s->ctl(name).widget()->geometry();
            int first = -1, last = -1;
            for (int y = spot.top(); y <= spot.bottom(); ++y) {
                // A caption row holds pixels far from the row's own middle colour.
                std::vector<QRgb> row;
                // Leaves out a fifth of the width at both sides, so the button's ends are not
                // taken for caption pixels. A spot from x = 0 to 99 is read from 20 to 78.
                for (int x = spot.left() + spot.width() / 5; x < spot.right() - spot.width() / 5; ++x)
                    row.push_back(img.pixel(x, y));
                std::vector<int> grey;
                for (QRgb c : row) grey.push_back(qGray(c));
                std::vector<int> sorted = grey;
                // The median stands for the button's own colour in this row, as long as caption
                // pixels fill less than half of it. Taking it row by row lets the button be shaded
                // from top to bottom.
                std::nth_element(sorted.begin(), sorted.begin() + long(sorted.size() / 2), sorted.end());
                const int median = sorted[sorted.size() / 2];
                int far = 0;
                // Adds 1 for every pixel more than 60 grey steps from the median. Two such pixels
                // are needed, so a single stray one does not make a caption row.
                for (int g : grey) far += std::abs(g - median) > 60;
                if (far >= 2) {
                    // first is set once and last moves on with every caption row; -1 means no row
                    // was found, which the assertion below reports.
                    if (first < 0) first = y;
                    last = y;
                }
            }
            ASSERT_GE(first, 0) << "no caption drawn";
            // Both middles are in pixel rows: a caption on rows 10 to 19 has its middle at 14.5,
            // and so has a spot with top 0 and height 30. Up to 3 rows of difference are allowed.
            const double captionMiddle = (first + last) / 2.0, spotMiddle = spot.top() + (spot.height() - 1) / 2.0;
            EXPECT_NEAR(captionMiddle, spotMiddle, 3.0) << "caption rows " << first << ".." << last;
        }
        ASSERT_TRUE(sbt::click(s->ctl(p.entries.back())));
        EXPECT_FALSE(s->ctl("picpoption").visible());
        // Unloads this screen and lets pending work finish before the next one is opened.
        s->unload();
        sbt::settle();
    }
}
