// The time, area, discount and distance screens and their sheets.
#include "facilities/wordproblems/discountform.h"
#include "facilities/wordproblems/distanceform.h"
#include "facilities/wordproblems/rateprice.h"
#include "facilities/wordproblems/wordscreen.h"
#include "platform/frame.h"
#include "platform/preview.h"
#include "platform/random.h"
#include "shell/modulestate.h"
#include "tests/support/harness.h"

#include <QApplication>
#include <QTest>

using namespace sb;
using namespace sb::wordproblems;

namespace {
// Types into the word problem screens, uses their fill and mark buttons, and compares the marks,
// boxes and printed sheets. Tests replace the random questions through setQuestions, so each
// expected figure can be worked out by hand. Marks are read as picture names: que1 for an open
// row, true1 and false1 for a judged one. The exercise sheet is printed before the solution, and
// both must show the figures the screen shows.
class WordScreens : public sbt::ScreenTest {
protected:
    void SetUp() override {
        sbt::ScreenTest::SetUp();
        Random::seed(5);
    }
    template <class T>
    T* openScreen(const char* name) {
        s = sbt::open(name);
        // Null when the screen is of another class, which the tests catch at once; s is set either
        // way, so c and t work on whatever opened.
        return dynamic_cast<T*>(s);
    }
    Ctl c(const char* n) const { return s->ctl(n); }
    QString t(const char* n) const { return s->ctl(n).text(); }
    Report* printed(const char* button) {
        sbt::click(c("lblprint"));
        // Null when the button cannot be clicked, so an older report is not taken for this one.
        return sbt::click(c(button)) ? PreviewLog::lastReport() : nullptr;
    }
    Screen* s = nullptr;
};
} // namespace

TEST_F(WordScreens, EveryScreenOpensWithAQuestion) {
    for (const char* name : {"wpriceform", "distanceform", "timepriceform", "areapriceform", "discountform"}) {
        SCOPED_TRACE(name);
        s = sbt::open(name);
        ASSERT_NE(s, nullptr);
        EXPECT_FALSE(c("lblque1").caption().isEmpty());
        s->unload();
        sbt::settle();
    }
}

TEST_F(WordScreens, TimeRowsNeedTheQuestionsNumbersInTheirEquation) {
    auto* screen = openScreen<RatePriceScreen>("timepriceform");
    ASSERT_NE(screen, nullptr);
    // Starts from the questions already drawn and changes one row, so the other rows stay valid.
    RateQuestions q = screen->questions();
    q.rate[0] = 34;
    q.quantity[0] = 20;
    screen->setQuestions(q);
    // 34 cents a minute for 20 minutes: $6.80.
    EXPECT_EQ(c("Label44").caption(), "$");
    // The total is right, yet the row is wrong until its two factors are filled in as well.
    sbt::type(c("ttotal1"), "6.8");
    EXPECT_EQ(c("ians4").picture(), "/false1.gif"); // the boxes are still empty
    EXPECT_EQ(c("ians1").picture(), "/que1.gif");
    // 10 x 68 = 680 is true, but not the question's call; the row is marked again as the boxes change.
    sbt::type(c("trate1"), "10");
    sbt::type(c("tprice1"), "68");
    EXPECT_EQ(c("ians4").picture(), "/false1.gif");
    c("trate1").setText("");
    c("tprice1").setText("");
    sbt::type(c("trate1"), "20"); // the two factors either way round
    sbt::type(c("tprice1"), "34");
    EXPECT_EQ(c("ians4").picture(), "/true1.gif");
    c("ttotal1").setText("6.80");
    EXPECT_EQ(c("ians4").picture(), "/true1.gif");
    c("ttotal1").setText("6.81");
    EXPECT_EQ(c("ians4").picture(), "/false1.gif");
    // The rate is in cents but the total is asked in dollars, so the raw product 34 x 20 = 680 is
    // refused.
    c("ttotal1").setText("680");
    EXPECT_EQ(c("ians4").picture(), "/false1.gif");
    c("ttotal1").setText("6.80");
    // 20 x 0.34 = 6.80, so the equation holds in dollars as it does in cents.
    c("tprice1").setText("0.34");  // the rate in dollars is as right
    EXPECT_EQ(c("ians4").picture(), "/true1.gif");
    ASSERT_TRUE(sbt::click(c("iauto3")));
    // Filling in writes the rate first, replacing the swapped factors typed above, and pads the
    // total to two decimals.
    EXPECT_EQ(t("trate1"), "34");
    EXPECT_EQ(t("ttotal1"), "6.80");
    Report* sheet = printed("lblexercise");
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->items("label12").value(0).text, "$");
    Report* solution = printed("lblsolution");
    EXPECT_EQ(solution->items("ls11").value(0).text, "34");
    EXPECT_EQ(solution->items("ls13").value(0).text, "6.80");
    EXPECT_TRUE(solution->pageTexts(0).contains("TIME AND PRICE EXERCISE"));
}

TEST_F(WordScreens, AreaSheetsCarryTheirOwnTitleAndCaptions) {
    auto* screen = openScreen<RatePriceScreen>("areapriceform");
    ASSERT_NE(screen, nullptr);
    RateQuestions q = screen->questions();
    // The highest rate the draw may give, to see that a large total is written out in full: 30001
    // x 60 = 1800060.00, with no grouping or exponent.
    q.rate[3] = 30001;
    q.quantity[3] = 60;
    screen->setQuestions(q);
    sbt::click(c("iauto12"));
    EXPECT_EQ(t("ttotal4"), "1800060.00");
    Report* r = printed("lblexercise");
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(r->pageTexts(0).contains("AREA AND PRICE EXERCISE"));
    EXPECT_TRUE(r->pageTexts(0).contains("Rate Per Acre X Total Acres"));
    // The solution prints the fourth row's total exactly as the screen filled it in.
    EXPECT_EQ(printed("lblsolution")->items("ls43").value(0).text, "1800060.00");
}

TEST_F(WordScreens, DiscountRowsAreMarkedExactlyAndTheRealPriceComesBeforeTheDiscount) {
    auto* screen = openScreen<DiscountForm>("discountform");
    ASSERT_NE(screen, nullptr);
    DiscountQuestions q = screen->questions();
    q.first[1] = 11, q.second[1] = 65;
    q.first[2] = 61, q.second[2] = 20;
    q.first[3] = 30, q.second[3] = 20;
    screen->setQuestions(q);
    // Marking has no tolerance: 11 less 65 % is 3.85, so 3.849 is wrong, while 3.850 is the same
    // number and right.
    sbt::type(c("txtresult1"), "3.849");
    EXPECT_EQ(c("ians1").picture(), "/false1.gif");
    c("txtresult1").setText("3.850");
    EXPECT_EQ(c("ians1").picture(), "/true1.gif");
    c("txtresult1").setText("");
    EXPECT_EQ(t("txtresult1"), ""); // an emptied answer waits for the next one
    EXPECT_EQ(c("ians1").picture(), "/que1.gif");
    sbt::type(c("txtresult1"), "3.85");
    EXPECT_EQ(t("txtresult1"), "3.85");
    EXPECT_EQ(c("ians1").picture(), "/true1.gif");
    // The price before the discount is 30 / 0.80 = 37.50; adding 20 % to 30 would give 36.
    sbt::type(c("txtq4s7"), "37.5");
    EXPECT_EQ(c("ians3").picture(), "/true1.gif");
    ASSERT_TRUE(sbt::click(c("iauto5")));
    const QStringList tshirt{t("txtq1s3"), t("txtq1s4"), t("txtq1s6"), t("txtq1s7"), t("txtsales"), t("txtdiscount"),
                             t("txtresult1")};
    // The whole working is filled in, step by step: 11 x 65 = 715, 715 / 100 = 7.15, then 11 -
    // 7.15 = 3.85.
    EXPECT_EQ(tshirt, (QStringList{"11", "65", "715", "7.15", "11", "7.15", "3.85"}));
    sbt::click(c("iauto12"));
    // 100 - 20 = 80 % of the real price was paid, so the real price is 30 x 100 / 80 = 37.50.
    EXPECT_EQ(t("txtq4s5"), "80");
    EXPECT_EQ(t("txtq4s7"), "37.50");
    sbt::click(c("iauto9"));
    // 20 / 61 is 32.787 %, rounded to 32.79; the part taken off is then 100 - 32.79 = 67.21.
    EXPECT_EQ(t("txtq3s8"), "32.79");
    EXPECT_EQ(t("txtq3s9"), "67.21");
    c("txtq2s11").setText("");
    EXPECT_EQ(t("txtq2s11"), ""); // an emptied box is never refilled
    sbt::click(c("lblprint"));
    // The solution needs an exercise printed first; printed then opens the panel again for the
    // solution.
    sbt::click(c("lblexercise"));
    Report* r = printed("lblsolution");
    ASSERT_NE(r, nullptr);
    // The sheet does not follow the screen's order of questions, so its items cannot be matched to
    // the rows by number.
    EXPECT_EQ(r->items("Text1").value(0).text, c("lblque2").caption()); // the soccer ball first
    EXPECT_EQ(r->items("ld13").value(0).text, "32.79");
    EXPECT_EQ(r->items("ld14").value(0).text, "67.21"); // the same cent as the screen
    EXPECT_EQ(r->items("ld16").value(0).text, "80");
    EXPECT_EQ(r->items("ld19").value(0).text, "37.50");
}

TEST_F(WordScreens, DistanceRowsAndMarkClicks) {
    auto* screen = openScreen<DistanceForm>("distanceform");
    ASSERT_NE(screen, nullptr);
    DistanceQuestions q = screen->questions();
    q.distance = 100, q.speed = 30;
    q.tripKm = 90, q.mileage = 80;
    screen->setQuestions(q);
    // Closer to 100 / 30 than 3.33 is, but still wrong: the answer is the quotient rounded to two
    // decimals, and the typed value is not rounded for the child.
    sbt::type(c("txtresult"), "3.333");
    EXPECT_EQ(c("ians1").picture(), "/false1.gif");
    c("txtresult").setText("3.330");
    EXPECT_EQ(c("ians1").picture(), "/true1.gif");
    // 90 / 80 = 1.125, which rounds up as a child rounds it.
    sbt::type(c("txtresult4"), "1.12");
    EXPECT_EQ(c("ians4").picture(), "/false1.gif");
    c("txtresult4").setText("1.13");
    EXPECT_EQ(c("ians4").picture(), "/true1.gif");
    // The mark click reads the child's boxes; a zero mileage is never right.
    sbt::type(c("txtpara5"), "90");
    sbt::type(c("txtpara6"), "0");
    // The answer box still holds the right 1.13, so it is the 0 in the mileage box that turns the
    // mark to false.
    sbt::click(c("ians4"));
    EXPECT_EQ(c("ians4").picture(), "/false1.gif");
    // The gas row waits for both of its boxes.
    sbt::type(c("txtresult5"), "20");
    // An answer alone leaves this row open, unlike the time rows, where a total without its
    // factors is marked wrong.
    EXPECT_EQ(c("ians5").picture(), "/que1.gif");
    ASSERT_TRUE(sbt::click(c("iauto6")));
    EXPECT_EQ(t("txtpara1"), "100");
    EXPECT_EQ(t("txtresult"), "3.33");
    EXPECT_EQ(c("lblhour").caption(), "3 Hrs And 20 Mins");
    EXPECT_EQ(c("ians1").picture(), "/true1.gif");
    // The hours and minutes stand in a box framed as the answer box beside it,
    // and a child cannot write over them.
    const QImage hour = c("lblhour").widget()->grab().toImage(), answer = c("txtresult").widget()->grab().toImage();
    // The middle of the top edge and the middle of the left edge. Each picture uses its own
    // middle, since the two boxes may differ in size.
    for (const QPoint at : {QPoint(hour.width() / 2, 0), QPoint(0, hour.height() / 2)})
        EXPECT_EQ(hour.pixelColor(at),
                  answer.pixelColor(at.x() ? answer.width() / 2 : 0, at.y() ? answer.height() / 2 : 0));
    // Sends keys to the box and expects the caption to stay as the fill button left it.
    sbt::type(c("lblhour"), "9");
    EXPECT_EQ(c("lblhour").caption(), "3 Hrs And 20 Mins");
    sbt::click(c("iauto2"));
    // Clicking the mark judges the row from its boxes, so the figures filled in must pass the same
    // check as a child's.
    sbt::click(c("ians2"));
    EXPECT_EQ(c("ians2").picture(), "/true1.gif");
    sbt::click(c("lblprint"));
    sbt::click(c("lblexercise"));
    Report* r = printed("lblsolution");
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(r->pageTexts(0).contains("Travel Time = "));
    EXPECT_EQ(r->items("ld3").value(0).text, "3.33");
    // The sheet repeats the time in both forms, as decimal hours and as hours and minutes, as on
    // the screen.
    EXPECT_EQ(r->items("ld4").value(0).text, "3 Hrs And 20 Mins");
    EXPECT_EQ(r->items("Text5").value(0).text, c("lblque5").caption());
    // On this screen lblrefresh clears the round, so the hours box empties and SOLUTION closes
    // until an exercise is printed again.
    sbt::click(c("lblrefresh"));
    EXPECT_EQ(c("lblhour").caption(), "");
    EXPECT_FALSE(c("lblsolution").enabled());
}

// The Tab key walks each question's working boxes and then its answer box,
// questions top to bottom, on all five screens.
TEST_F(WordScreens, TabRunsAlongEachQuestionAndThenToTheNext) {
    // Qt reports a focus widget only while one of the application's windows is active; without
    // this, focusWidget could be null throughout.
    QApplication::setActiveWindow(&frame());
    for (const char* name : {"wpriceform", "distanceform", "timepriceform", "areapriceform", "discountform"}) {
        SCOPED_TRACE(name);
        auto* w = openScreen<WordProblemScreen>(name);
        ASSERT_NE(w, nullptr);
        QStringList expected;
        // The expected order comes from the screen's own design, so a new row or box is covered
        // without changing the test.
        for (const WordRow& row : w->design().rows) {
            for (const char* b : row.boxes) expected << b;
            expected << row.answer;
        }
        Ctl first = c(qPrintable(expected.first()));
        // Tab moves on from the current focus, so the walk has to begin in the first box.
        first.setFocus();
        sbt::settle();
        QStringList walked;
        for (int k = 0; k < expected.size(); ++k) {
            QWidget* f = QApplication::focusWidget();
            // With no focus an empty name is recorded, so the comparison fails and shows where the
            // walk broke off.
            walked << (f ? f->objectName() : QString());
            // Pressed after the name is noted, so the last press leaves the final box and where it
            // lands is not checked.
            QTest::keyClick(f ? f : w, Qt::Key_Tab);
            sbt::settle();
        }
        EXPECT_EQ(walked, expected);
        s->unload();
        sbt::settle();
    }
}
