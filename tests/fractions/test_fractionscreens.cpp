// The seven screens driven as a child drives them: from the menus and back,
// typed fractions, blanked blocks, graph answers and the star, dragged
// shape names, and the statistics steps with the child's own series.
#include "facilities/fractions/bargraph.h"
#include "platform/cues.h"
#include "platform/random.h"
#include "shell/modulestate.h"
#include "tests/fractions/stattruth.h"
#include "tests/support/harness.h"

#include <QRegularExpression>

using namespace sb;

namespace {

class FractionScreens : public sbt::ScreenTest {
protected:
    void SetUp() override {
        sbt::ScreenTest::SetUp();
        M().resetForTests();
        Random::seed(18);
    }
    static int pictureOf(Screen* s, int k) {
        return s->ctl("fraction", k).picture().section('/', -1).section('.', 0, 0).toInt();
    }
    // The place showing picture n, drawing new sets until one does.
    static int placeOf(Screen* s, int n) {
        for (int tries = 0; tries < 50; ++tries) {
            for (int k = 1; k <= 21; ++k)
                if (pictureOf(s, k) == n) return k;
            sbt::click(s->ctl("lblrefresh"));
        }
        return 0;
    }
    static void enter(Screen* s, int k, const QString& upper, const QString& lower) {
        s->ctl("fupper", k).setText("");
        s->ctl("flower", k).setText("");
        sbt::type(s->ctl("fupper", k), upper);
        sbt::type(s->ctl("flower", k), lower);
    }
    static void pick(Screen* s, const QString& box, const QString& item) {
        Ctl c = s->ctl(box);
        EvArgs a;
        s->fire(c, Ev::GotFocus, a);
        for (int i = 0; i < c.listCount(); ++i)
            if (c.list(i) == item) c.setListIndex(i);
    }
};

} // namespace

TEST_F(FractionScreens, ReadingMarksExactFractionsInTheTestView) {
    Screen* s = sbt::open("fractionform");
    ASSERT_NE(s, nullptr);
    // The tip view shows every fraction and marks nothing.
    QSet<int> shown;
    for (int k = 1; k <= 21; ++k) shown.insert(pictureOf(s, k));
    EXPECT_EQ(shown.size(), 21);
    EXPECT_FALSE(s->ctl("fupper", 1).text().isEmpty());
    s->ctl("fupper", 1).setText("99");
    EXPECT_EQ(s->ctl("ians", 1).picture(), "/que1.gif");
    ASSERT_TRUE(sbt::click(s->ctl("ians", 1)));
    EXPECT_EQ(s->ctl("ians", 1).picture(), "/false1.gif");
    EXPECT_EQ(CueLog::last(), "\\wave\\fac2s2.wav");

    ASSERT_TRUE(sbt::click(s->ctl("lbltest")));
    EXPECT_FALSE(s->ctl("lbltest").enabled());
    for (int k = 1; k <= 21; ++k) {
        EXPECT_TRUE(s->ctl("fupper", k).text().isEmpty());
        EXPECT_EQ(s->ctl("ians", k).picture(), "/que1.gif");
    }
    const int five = placeOf(s, 5);
    ASSERT_GT(five, 0);
    enter(s, five, "2", "4");
    EXPECT_EQ(s->ctl("ians", five).picture(), "/false1.gif");
    enter(s, five, "1", "2");
    EXPECT_EQ(s->ctl("ians", five).picture(), "/true1.gif");
    s->ctl("fupper", five).setText("");
    EXPECT_EQ(s->ctl("ians", five).picture(), "/que1.gif");
    sbt::type(s->ctl("fupper", five), "a");
    EXPECT_TRUE(s->ctl("fupper", five).text().isEmpty());
    const int one = placeOf(s, 1);
    ASSERT_GT(one, 0);
    enter(s, one, "01", "04");
    EXPECT_EQ(s->ctl("ians", one).picture(), "/true1.gif");

    // Pointing at a box darkens its place's frames; the background clears them.
    sbt::hover(s->ctl("fupper", one));
    EXPECT_EQ(s->ctl("bshape", one).borderColor(), 4210752);
    sbt::hoverBackground(s, 300, 3000);
    EXPECT_EQ(s->ctl("bshape", one).borderColor(), 12632256);
}

TEST_F(FractionScreens, MakingCountsBlankBlocksPerStrip) {
    Screen* s = sbt::open("makefractionform");
    ASSERT_NE(s, nullptr);
    // The tip view blanks the first n blocks and counts them as blank: a click colours one again.
    const int n = s->ctl("lb5lupper").caption().toInt();
    ASSERT_GE(n, 1);
    EXPECT_EQ(s->ctl("im5g", n).picture(), "/fraction/i8.jpg");
    ASSERT_TRUE(sbt::click(s->ctl("im5g", 1)));
    EXPECT_EQ(s->ctl("im5g", 1).picture(), "/fraction/i3.jpg");
    EXPECT_EQ(s->ctl("ians", 3).picture(), "/false1.gif");
    ASSERT_TRUE(sbt::click(s->ctl("im5g", 1)));
    EXPECT_EQ(s->ctl("ians", 3).picture(), "/true1.gif");

    ASSERT_TRUE(sbt::click(s->ctl("lbltest")));
    for (int b = 1; b <= 5; ++b) EXPECT_EQ(s->ctl("im5g", b).picture(), "/fraction/i3.jpg");
    EXPECT_EQ(s->ctl("ians", 3).picture(), "/que1.gif");
    s->ctl("lb5lupper").setCaption("2");
    ASSERT_TRUE(sbt::click(s->ctl("im5g", 3)));
    EXPECT_EQ(s->ctl("ians", 3).picture(), "/false1.gif");
    ASSERT_TRUE(sbt::click(s->ctl("im5g", 5)));
    EXPECT_EQ(s->ctl("ians", 3).picture(), "/true1.gif");
    EXPECT_EQ(s->ctl("im5g", 5).picture(), "/fraction/i8.jpg");
    ASSERT_TRUE(sbt::click(s->ctl("im5g", 1)));
    EXPECT_EQ(s->ctl("ians", 3).picture(), "/false1.gif");
    EXPECT_EQ(s->ctl("ians", 0).picture(), "/que1.gif"); // other strips untouched
    for (int k = 0; k < 10; ++k) {
        ASSERT_TRUE(sbt::click(s->ctl("lblrefresh")));
        const int m = s->ctl("lb9lupper").caption().toInt();
        EXPECT_TRUE(m >= 1 && m <= 9) << m;
    }
}

// The tip view shows the answers and the test view hides them; the marker
// beside a view's caption shows it is on, its button is spent until the
// other view is chosen, and each screen's views sound as they always have.
// The refresh tool draws anew in the view that is on, except on the shape
// screen, where it always starts a new test.
TEST_F(FractionScreens, TipAndTestViewsShowTheirMarkerSpendTheirButtonAndRefreshAsDesigned) {
    struct Case {
        const char* screen;
        const char* tip;
        const char* test;
        const char* tipCue;
        const char* testCue;
        bool refreshTests;
        bool (*answersShown)(Screen*);
    };
    const Case cases[] = {
        {"fractionform", "lbltip", "lbltest", "\\wave\\icheck.wav", "\\wave\\refresh.wav", false,
         [](Screen* s) { return !s->ctl("fupper", 1).text().isEmpty(); }},
        {"makefractionform", "lbltip", "lbltest", "\\wave\\icheck.wav", "\\wave\\icheck.wav", false,
         [](Screen* s) { return s->ctl("im2g", 1).picture() == "/fraction/i8.jpg"; }},
        {"shapeform", "lbltip", "bltest", "\\wave\\rbutton.wav", "\\wave\\rbutton.wav", true,
         [](Screen* s) { return !s->ctl("idshape", 1).exists(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        Screen* s = sbt::open(c.screen);
        ASSERT_NE(s, nullptr);
        const auto inView = [&](bool tip) {
            EXPECT_EQ(s->ctl("shp1").visible(), tip);
            EXPECT_EQ(s->ctl("shp2").visible(), !tip);
            EXPECT_EQ(c.answersShown(s), tip);
        };
        inView(true);
        EXPECT_TRUE(s->ctl(c.tip).enabled());
        EXPECT_TRUE(s->ctl(c.test).enabled());

        CueLog::clear();
        ASSERT_TRUE(sbt::click(s->ctl(c.test)));
        EXPECT_EQ(CueLog::names().value(0), c.testCue);
        inView(false);
        EXPECT_TRUE(s->ctl(c.tip).enabled());
        EXPECT_FALSE(s->ctl(c.test).enabled());
        ASSERT_TRUE(sbt::click(s->ctl("lblrefresh")));
        inView(false);

        CueLog::clear();
        ASSERT_TRUE(sbt::click(s->ctl(c.tip)));
        EXPECT_EQ(CueLog::names().value(0), c.tipCue);
        inView(true);
        EXPECT_FALSE(s->ctl(c.tip).enabled());
        EXPECT_TRUE(s->ctl(c.test).enabled());
        ASSERT_TRUE(sbt::click(s->ctl("lblrefresh")));
        inView(!c.refreshTests);
        s->unload();
    }
}

TEST_F(FractionScreens, BarGraphsMarkAnswersAndTheStarFillsRightOnes) {
    for (const char* name : {"graphform", "hgraphform"}) {
        SCOPED_TRACE(name);
        Screen* s = sbt::open(name);
        auto* g = dynamic_cast<fractions::BarGraphScreen*>(s);
        ASSERT_NE(g, nullptr);
        const QString type = QString(name) == "graphform" ? "Vertical-bar Graph" : "Horizontal-bar Graph";
        // Opening and entering the list boxes fills them and marks nothing.
        EvArgs focus;
        for (const char* box : {"cmbque5", "cmbque6", "cmbque2", "cmbque3", "cmbque4"}) s->fire(s->ctl(box), Ev::GotFocus, focus);
        EXPECT_EQ(s->ctl("cmbque5").listCount(), 5);
        EXPECT_EQ(s->ctl("cmbque4").listCount(), 2);
        for (int q = 1; q <= 11; ++q) EXPECT_EQ(s->ctl("ians", q).picture(), "/que1.gif") << q;
        pick(s, "cmbque1", type);
        EXPECT_EQ(s->ctl("ians", 1).picture(), "/true1.gif");
        pick(s, "cmbque1", QString(name) == "graphform" ? "Horizontal-bar Graph" : "Vertical-bar Graph");
        EXPECT_EQ(s->ctl("ians", 1).picture(), "/false1.gif");

        // A bar's cells carry its colour, every other cell the grid's; odd lines stay empty.
        EXPECT_EQ(g->cellcount(), 100);
        const bool h = QString(name) == "hgraphform";
        for (int k = 1; k <= 5; ++k) {
            const int last = h ? 10 * (2 * k - 1) + g->barheight(k) : 2 * k + 10 * (g->barheight(k) - 1);
            EXPECT_NE(s->ctl(h ? "lblhval" : "lblval", last).backColor(), 0x8000000F);
            const int beyond = h ? last + 1 : last + 10;
            if (g->barheight(k) < 10) {
                EXPECT_EQ(s->ctl(h ? "lblhval" : "lblval", beyond).backColor(), 0x8000000F);
            }
        }

        // Every scenario: after a refresh the star fills answers that every mark accepts.
        QSet<int> seen;
        for (int tries = 0; tries < 40 && seen.size() < 3; ++tries) {
            ASSERT_TRUE(sbt::click(s->ctl("lblrefresh")));
            seen.insert(g->scenario());
            ASSERT_TRUE(sbt::click(s->ctl("lbltip")));
            EXPECT_EQ(s->ctl("cmbque1").text(), type);
            for (int q = 1; q <= 11; ++q) {
                ASSERT_TRUE(sbt::click(s->ctl("ians", q)));
                EXPECT_EQ(s->ctl("ians", q).picture(), "/true1.gif") << "scenario " << g->scenario() << " q" << q;
            }
            // After the star a wrong typed value is marked only by its mark.
            s->ctl("txtque2").setText("0");
            EXPECT_EQ(s->ctl("ians", 2).picture(), "/true1.gif");
        }
        EXPECT_EQ(seen.size(), 3);
        s->unload();
    }
}

// Both graphs: the value axis starts at 0 and steps evenly, so every bar, as
// long as it is drawn, ends at the label of the value the star gives for it.
TEST_F(FractionScreens, BarGraphAxesStepEvenlyFromZero) {
    const QRegularExpression leadingNumber("^\\s*(\\d+)");
    auto number = [&](const QString& t) {
        const auto m = leadingNumber.match(t);
        return m.hasMatch() ? m.captured(1).toInt() : -1;
    };
    for (const char* name : {"graphform", "hgraphform"}) {
        SCOPED_TRACE(name);
        Random::seed(17);
        Screen* s = sbt::open(name);
        auto* g = dynamic_cast<fractions::BarGraphScreen*>(s);
        ASSERT_NE(g, nullptr);
        const bool h = QString(name) == "hgraphform";
        EXPECT_EQ(s->ctl(h ? "Label21" : "Label20").caption(), "0");
        if (h) {
            // Laid out as read: 0 under the start of the bars, value j under the end of column j + 1.
            const auto centre = [](const Ctl& c) { return c.left() + c.width() / 2; };
            const Ctl first = s->ctl("lblhval", 1);
            EXPECT_EQ(centre(s->ctl("Label21")), first.left());
            for (int j = 0; j < 10; ++j)
                EXPECT_EQ(centre(s->ctl("lhv", j)), first.left() + (j + 1) * 480) << j;
        }
        QSet<int> seen;
        for (int tries = 0; tries < 60 && seen.size() < 3; ++tries) {
            ASSERT_TRUE(sbt::click(s->ctl("lblrefresh")));
            seen.insert(g->scenario());
            const char* labels = h ? "lhv" : "lvv";
            const int step = number(s->ctl(labels, 0).caption());
            ASSERT_GT(step, 0);
            for (int j = 0; j < 10; ++j)
                EXPECT_EQ(number(s->ctl(labels, j).caption()), (j + 1) * step) << "scenario " << g->scenario();
            ASSERT_TRUE(sbt::click(s->ctl("lbltip")));
            for (int k = 1; k <= 5; ++k) {
                int drawn = 0; // the cells of bar k that carry a colour, counted on the grid
                for (int j = 0; j < 10; ++j) {
                    const int cell = h ? 10 * (2 * k - 1) + j + 1 : 2 * k + 10 * j;
                    drawn += s->ctl(h ? "lblhval" : "lblval", cell).backColor() != 0x8000000F;
                }
                EXPECT_EQ(s->ctl(QString("txtque%1").arg(k + 1)).text(), QString::number(drawn * step))
                    << "scenario " << g->scenario() << " bar " << k;
            }
        }
        EXPECT_EQ(seen.size(), 3);
        s->unload();
    }
}

TEST_F(FractionScreens, DiscountOfFiveCellsIsTwentyFive) {
    Screen* s = sbt::open("graphform");
    auto* g = dynamic_cast<fractions::BarGraphScreen*>(s);
    ASSERT_NE(g, nullptr);
    int item = 0;
    for (int tries = 0; tries < 200 && !item; ++tries) {
        if (g->scenario() == 2)
            for (int k = 1; k <= 5; ++k)
                if (g->barheight(k) == 5) item = k;
        if (!item) sbt::click(s->ctl("lblrefresh"));
    }
    ASSERT_GT(item, 0);
    EXPECT_EQ(M().value[item], 25);
    const QString box = QString("txtque%1").arg(item + 1);
    sbt::type(s->ctl(box), "025");
    EXPECT_EQ(s->ctl("ians", item + 1).picture(), "/true1.gif");
    sbt::type(s->ctl(box), "\b");
    EXPECT_EQ(s->ctl("ians", item + 1).picture(), "/false1.gif");
    s->ctl(box).setText("");
    EXPECT_EQ(s->ctl("ians", item + 1).picture(), "/false1.gif"); // an empty box keeps its mark
    // A name typed into a list box is marked only by its mark.
    s->ctl("cmbque5").setText(g->rightAnswer(7));
    EXPECT_EQ(s->ctl("ians", 7).picture(), "/que1.gif");
    ASSERT_TRUE(sbt::click(s->ctl("ians", 7)));
    EXPECT_EQ(s->ctl("ians", 7).picture(), "/true1.gif");
}

TEST_F(FractionScreens, PictographRowsQuestionsAndStar) {
    Screen* s = sbt::open("pictographform");
    ASSERT_NE(s, nullptr);
    EvArgs focus;
    s->fire(s->ctl("cmbque2"), Ev::GotFocus, focus);
    EXPECT_EQ(s->ctl("cmbque2").listCount(), 7);
    for (int q = 1; q <= 10; ++q) EXPECT_EQ(s->ctl("ians", q).picture(), "/que1.gif") << q;
    int row = 0;
    for (int tries = 0; tries < 300 && !row; ++tries) {
        if (s->ctl("Frame1").visible())
            for (int r = 1; r <= 7; ++r)
                if (M().value[r] == 19) row = r;
        if (!row) sbt::click(s->ctl("lblrefresh"));
    }
    ASSERT_GT(row, 0);
    EXPECT_FALSE(s->ctl("Frame2").visible());
    for (int c = 1; c <= 10; ++c)
        EXPECT_EQ(s->ctl("imgpg", 10 * (7 - row) + c).picture(), c <= 9 ? "/graph/g2/c1.jpg" : "/graph/g2/c2.jpg");
    sbt::type(s->ctl(QString("txtque%1").arg(row + 1)), "19");
    EXPECT_EQ(s->ctl("ians", row + 1).picture(), "/true1.gif");
    pick(s, "cmbque1", "Pictograph");
    EXPECT_EQ(s->ctl("ians", 1).picture(), "/true1.gif");
    int top = 1;
    for (int r = 2; r <= 7; ++r)
        if (M().value[r] > M().value[top]) top = r;
    pick(s, "cmbque2", "Wayne");
    EXPECT_EQ(s->ctl("ians", 9).picture(), top == 1 ? "/true1.gif" : "/false1.gif");

    ASSERT_TRUE(sbt::click(s->ctl("lblrefresh")));
    ASSERT_TRUE(sbt::click(s->ctl("lbltip")));
    EXPECT_EQ(s->ctl("cmbque1").text(), "Pictograph");
    for (int q = 1; q <= 10; ++q) {
        ASSERT_TRUE(sbt::click(s->ctl("ians", q)));
        EXPECT_EQ(s->ctl("ians", q).picture(), "/true1.gif") << q;
    }
}

TEST_F(FractionScreens, DraggingEveryNameOntoItsShapeMarksAllRight) {
    Screen* s = sbt::open("shapeform");
    ASSERT_NE(s, nullptr);
    // The info view: names in the blanks, no tiles; a shape opens its panel.
    EXPECT_FALSE(s->ctl("idshape", 1).exists());
    EXPECT_FALSE(s->ctl("iishape", 1).picture().isEmpty());
    // Every shape's panel names it and defines it.
    QSet<QString> named;
    for (int k = 1; k <= 24; ++k) {
        ASSERT_TRUE(sbt::click(s->ctl("ishape", k)));
        EXPECT_TRUE(s->ctl("picinfo").visible());
        const QString name = s->ctl("lblcap").caption();
        EXPECT_FALSE(name.isEmpty());
        EXPECT_GT(s->ctl("lblst").caption().size(), 10) << name.toStdString();
        named.insert(name);
        ASSERT_TRUE(sbt::click(s->ctl("lblclose1")));
    }
    EXPECT_EQ(named.size(), 24);
    EXPECT_TRUE(named.contains("RIGHT ANGLE TRIANGLE"));

    ASSERT_TRUE(sbt::click(s->ctl("bltest")));
    EXPECT_FALSE(s->ctl("picinfo").visible());
    auto idAt = [&](int k) { return M().value[k]; };
    // A wrong drop uses up its tile and marks the blank wrong.
    const int wrongTile = idAt(1) == 1 ? 2 : 1;
    sbt::drag(s->ctl("idshape", wrongTile), s->ctl("iishape", 1));
    EXPECT_EQ(s->ctl("iresult", 1).picture(), "/false1.gif");
    EXPECT_FALSE(s->ctl("idshape", wrongTile).enabled());
    EXPECT_EQ(s->ctl("iishape", 1).picture(), QString("/shapename/idshape%1.jpg").arg(wrongTile, 2, 10, QChar('0')));

    ASSERT_TRUE(sbt::click(s->ctl("lblrefresh")));
    for (int k = 1; k <= 24; ++k) sbt::drag(s->ctl("idshape", idAt(k)), s->ctl("iishape", k));
    for (int k = 1; k <= 24; ++k) EXPECT_EQ(s->ctl("iresult", k).picture(), "/true1.gif") << k;
    ASSERT_TRUE(sbt::click(s->ctl("ishape", 1)));
    EXPECT_EQ(s->ctl("ishp").picture(), s->ctl("ishape", 1).picture());
}

TEST_F(FractionScreens, StatisticsStepsForTheChildsOwnSeries) {
    Screen* s = sbt::open("mmmrform");
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(sbt::click(s->ctl("imgproblem")));
    ASSERT_TRUE(s->ctl("picrmmm").visible());
    const char* values[] = {"4", "9", "4", "1", "9", "9"};
    for (int k = 0; k < 6; ++k) sbt::type(s->ctl("tr", k), values[k]);
    sbt::type(s->ctl("tr", 6), "4.");
    EXPECT_EQ(s->ctl("tr", 6).text(), "4"); // whole numbers only
    s->ctl("tr", 6).setText("");
    ASSERT_TRUE(sbt::click(s->ctl("lblque")));
    EXPECT_FALSE(s->ctl("picrmmm").visible());
    EXPECT_EQ(s->ctl("lblrange").caption(), "4, 9, 4, 1, 9, 9");
    EXPECT_EQ(s->ctl("lblm1").caption(), "4 + 9 + 4 + 1 + 9 + 9");
    EXPECT_EQ(s->ctl("lblme1").caption(), "1, 4, 4, 9, 9, 9");
    for (int k : {3, 6, 8, 9, 11, 10, 12}) ASSERT_TRUE(sbt::click(s->ctl(QString("iauto%1").arg(k))));
    EXPECT_EQ(s->ctl("txtrenresult").text(), "8");
    EXPECT_EQ(s->ctl("txtmean3").text(), "6");
    EXPECT_EQ(s->ctl("txtmiddle1").text(), "4");
    EXPECT_EQ(s->ctl("txtmiddle2").text(), "9");
    EXPECT_EQ(s->ctl("txtmedian").text(), "6.5");
    EXPECT_EQ(s->ctl("txtnum").text(), "9");
    EXPECT_TRUE(s->ctl("lmiddle2").visible());

    // Typed middle numbers decide the median.
    s->ctl("tmid1").setText("10");
    s->ctl("tmid2").setText("13");
    ASSERT_TRUE(sbt::click(s->ctl("iauto10")));
    EXPECT_EQ(s->ctl("txtmedian").text(), "11.5");

    // The second middle row follows the count of every new series.
    for (int tries = 0; tries < 30; ++tries) {
        ASSERT_TRUE(sbt::click(s->ctl("lblrefresh")));
        const int n = s->ctl("lblrange").caption().split(", ").size();
        EXPECT_EQ(s->ctl("lmiddle2").visible(), n % 2 == 0) << n;
        EXPECT_TRUE(s->ctl("txtbig").text().isEmpty());
    }
}

namespace {
// Every star of the statistics screen, in the order a child goes down the steps.
void clickEveryStar(Screen* s) {
    for (int k : {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 10, 12}) {
        const Ctl star = s->ctl(QString("iauto%1").arg(k));
        if (star.visible()) { ASSERT_TRUE(sbt::click(star)) << k; }
    }
}
void expectStarsShow(Screen* s, const stattruth::Truth& t) {
    const auto box = [s](const char* n) { return s->ctl(n).text(); };
    EXPECT_EQ(box("txtbig"), QString::number(t.biggest));
    EXPECT_EQ(box("txtsmall"), QString::number(t.smallest));
    EXPECT_EQ(box("txtrenresult"), QString::number(t.range));
    EXPECT_EQ(box("txtsnum"), QString::number(t.sum));
    EXPECT_EQ(box("txttnum"), QString::number(t.count));
    EXPECT_EQ(box("txtmean3"), t.mean1);
    EXPECT_EQ(box("txtmiddle1"), QString::number(t.middle1));
    if (t.count % 2 == 0) { EXPECT_EQ(box("txtmiddle2"), QString::number(t.middle2)); }
    EXPECT_EQ(box("txtmedian"), t.median);
    EXPECT_EQ(box("txtnum"), t.mode);
}
} // namespace

// The stars of many random series agree with the measures worked out here.
TEST_F(FractionScreens, StatisticsStarsAgreeWithExactArithmetic) {
    Random::seed(23);
    Screen* s = sbt::open("mmmrform");
    ASSERT_NE(s, nullptr);
    bool sawNoMode = false, sawEven = false;
    for (int draw = 0; draw < 60; ++draw) {
        ASSERT_TRUE(sbt::click(s->ctl("lblrefresh")));
        const QString shown = s->ctl("lblrange").caption();
        SCOPED_TRACE(shown.toStdString());
        const std::vector<int> v = stattruth::parse(shown);
        ASSERT_GE(v.size(), 5u);
        ASSERT_LE(v.size(), 8u);
        const stattruth::Truth t = stattruth::of(v);
        clickEveryStar(s);
        expectStarsShow(s, t);
        sawNoMode = sawNoMode || t.mode == "No mode";
        sawEven = sawEven || t.count % 2 == 0;
    }
    EXPECT_TRUE(sawNoMode && sawEven);
}

// My Problem takes exactly the numbers the child typed, five to nine of them.
TEST_F(FractionScreens, StatisticsOwnSeriesIsTheChildsNumbersAlone) {
    Screen* s = sbt::open("mmmrform");
    ASSERT_NE(s, nullptr);
    const QString before = s->ctl("lblrange").caption();
    ASSERT_TRUE(sbt::click(s->ctl("imgproblem")));
    for (int k = 0; k < 3; ++k) sbt::type(s->ctl("tr", k), QStringList{"5", "1", "3"}[k]);
    ASSERT_TRUE(sbt::click(s->ctl("lblque")));
    // Three numbers are refused with a word on the panel; nothing is added to them.
    EXPECT_TRUE(s->ctl("picrmmm").visible());
    EXPECT_TRUE(s->ctl("lblwarn").caption().contains("five")) << s->ctl("lblwarn").caption().toStdString();
    EXPECT_EQ(s->ctl("lblrange").caption(), before);
    // Two more after a gap: the gap is no number.
    sbt::type(s->ctl("tr", 5), "4");
    sbt::type(s->ctl("tr", 7), "2");
    ASSERT_TRUE(sbt::click(s->ctl("lblque")));
    EXPECT_FALSE(s->ctl("picrmmm").visible());
    EXPECT_EQ(s->ctl("lblrange").caption(), "5, 1, 3, 4, 2");
    clickEveryStar(s);
    expectStarsShow(s, stattruth::of({5, 1, 3, 4, 2}));
    EXPECT_EQ(s->ctl("txtmean3").text(), "3");
    EXPECT_EQ(s->ctl("txtnum").text(), "No mode");

    // A mean below one keeps its leading zero; nine numbers are all taken.
    const QStringList nine{"0", "0", "1", "2", "0", "0", "0", "0", "2"};
    ASSERT_TRUE(sbt::click(s->ctl("imgproblem")));
    EXPECT_EQ(s->ctl("lblwarn").caption(), "");
    for (int k = 0; k < 9; ++k) sbt::type(s->ctl("tr", k), nine[k]);
    ASSERT_TRUE(sbt::click(s->ctl("lblque")));
    EXPECT_EQ(s->ctl("lblrange").caption(), nine.join(", "));
    clickEveryStar(s);
    expectStarsShow(s, stattruth::of({0, 0, 1, 2, 0, 0, 0, 0, 2}));
    EXPECT_EQ(s->ctl("txtmean3").text(), "0.6"); // 5 / 9
}
