// The weight and price screen and its sheet.
#include "facilities/wordproblems/wpriceform.h"
#include "platform/cues.h"
#include "platform/frame.h"
#include "platform/preview.h"
#include "platform/random.h"
#include "shell/modulestate.h"
#include "tests/support/harness.h"

using namespace sb;
using namespace sb::wordproblems;

namespace {
// Questions 1 and 2 are pinned so the tests can use literal answers: 1.25 x 700 / 100 = 8.75 and
// 2.5 x 4 = 10. Questions 3 and 4 stay as drawn, so a test that needs their numbers must set them
// first.
class WPriceTest : public sbt::ScreenTest {
protected:
    void SetUp() override {
        sbt::ScreenTest::SetUp();
        // Seeded before the screen opens, so that anything drawn while opening is the same on
        // every run.
        Random::seed(12);
        s = dynamic_cast<WPriceForm*>(sbt::open("wpriceform"));
        ASSERT_NE(s, nullptr);
        WeightQuestions q = s->questions();
        q.price[0] = dec("1.25");
        q.quantity[0] = 700;
        q.price[1] = dec("2.5");
        q.quantity[1] = 4;
        q.name[1] = "Strawberry";
        s->setQuestions(q);
    }
    Ctl c(const char* n) const { return s->ctl(n); }
    WPriceForm* s = nullptr;
};
} // namespace

TEST_F(WPriceTest, AnswersAreMarkedAgainstTheQuestionAndStarsFillTheWorking) {
    EXPECT_TRUE(c("lblque2").caption().contains("$2.50 per pound"));
    EXPECT_EQ(c("lblfruit").caption(), "To find the price of Strawberry");
    // Typing adds to what the box holds: "8.7" is wrong, and the "5" typed next makes it 8.75.
    // setText below replaces the whole text instead.
    sbt::type(c("txtresult1"), "8.7");
    EXPECT_EQ(c("ians1").picture(), "/false1.gif");
    sbt::type(c("txtresult1"), "5");
    EXPECT_EQ(c("ians1").picture(), "/true1.gif");
    c("txtresult1").setText("8.7501");
    EXPECT_EQ(c("ians1").picture(), "/false1.gif"); // money to the cent
    c("txtresult1").setText("8.750");
    EXPECT_EQ(c("ians1").picture(), "/true1.gif");
    // A lone point counts as an answer and is wrong; only an empty box brings back the question
    // mark.
    c("txtresult1").setText(".");
    EXPECT_EQ(c("ians1").picture(), "/false1.gif");
    c("txtresult1").setText("");
    EXPECT_EQ(c("ians1").picture(), "/que1.gif");
    // A wrong answer is left in place so that the star has to overwrite both the text and its
    // mark.
    c("txtresult1").setText("8.7");
    ASSERT_TRUE(sbt::click(c("iauto1")));
    EXPECT_EQ(CueLog::last(), "\\wave\\icheck.wav");
    EXPECT_EQ(c("txtapara1").text(), "1.25");
    EXPECT_EQ(c("txtapara2").text(), "700");
    EXPECT_EQ(c("txtpara1").text(), "1.25");
    // The second step holds the quantity already divided by 100: 700 / 100 = 7.
    EXPECT_EQ(c("txtpara2").text(), "7");
    EXPECT_EQ(c("txtresult1").text(), "8.75");
    EXPECT_EQ(c("ians1").picture(), "/true1.gif"); // the star's answer, the cross of 8.7 gone
    // The other questions still mark what is typed.
    sbt::type(c("txtresult2"), "3");
    EXPECT_EQ(c("ians2").picture(), "/false1.gif");
    c("txtresult2").setText("10");
    EXPECT_EQ(c("ians2").picture(), "/true1.gif");
    sbt::click(c("lblrefresh"));
    EXPECT_EQ(c("txtresult1").text(), "");
    EXPECT_EQ(c("ians1").picture(), "/que1.gif");
}

// Typing in this row judges the answer alone, while a click on the mark also compares the working
// boxes with the question. The same answer can therefore change its mark on a click.
TEST_F(WPriceTest, MarkClickChecksTheChildsWorkingAgainstTheQuestion) {
    // 2 x 3 = 6 is true, but the question is 2.5 x 4.
    sbt::type(c("txtapara3"), "2");
    sbt::type(c("txtapara4"), "3");
    sbt::type(c("txtresult2"), "6");
    EXPECT_EQ(c("ians2").picture(), "/false1.gif");
    ASSERT_TRUE(sbt::click(c("ians2")));
    // The picture was already the cross, so the cue is what shows that the click was handled.
    EXPECT_EQ(CueLog::last(), "\\wave\\fac2s2.wav");
    EXPECT_EQ(c("ians2").picture(), "/false1.gif");
    // The true answer with the wrong working is right as typed, and wrong when its working is checked.
    c("txtresult2").setText("10");
    EXPECT_EQ(c("ians2").picture(), "/true1.gif");
    ASSERT_TRUE(sbt::click(c("ians2")));
    EXPECT_EQ(c("ians2").picture(), "/false1.gif");
    // The factors may stand in either order, and 2.50 counts as 2.5.
    c("txtapara3").setText("4");
    c("txtapara4").setText("2.50");
    ASSERT_TRUE(sbt::click(c("ians2")));
    EXPECT_EQ(c("ians2").picture(), "/true1.gif");
    // Chocolate: both steps of the working, 1.25 x 700 over 100 = 1.25 x 7.
    for (const auto& [name, value] : {std::pair{"txtapara1", "1.25"}, {"txtapara2", "700"}, {"txtpara1", "7"},
                                      {"txtpara2", "1.25"}, {"txtresult1", "8.75"}})
        sbt::type(c(name), value);
    ASSERT_TRUE(sbt::click(c("ians1")));
    EXPECT_EQ(c("ians1").picture(), "/true1.gif");
    // 70 x 0.125 is still 8.75 and the first step is untouched, yet the second step must hold the
    // question's own 1.25 and 7.
    c("txtpara1").setText("70");
    c("txtpara2").setText("0.125");
    ASSERT_TRUE(sbt::click(c("ians1")));
    EXPECT_EQ(c("ians1").picture(), "/false1.gif");
    // An untouched row is filled with zeros but not marked right.
    ASSERT_TRUE(sbt::click(c("ians3")));
    EXPECT_EQ(c("txtapara5").text(), "0");
    EXPECT_EQ(c("txtresult3").text(), "0");
    EXPECT_EQ(c("ians3").picture(), "/false1.gif");
}

TEST_F(WPriceTest, SheetsPrintTheQuestionsAndTheWorking) {
    WeightQuestions q = s->questions();
    // The price stays at the 1.25 from SetUp, so the sheet must show 1.25 x 300 / 100 = 3.75.
    q.quantity[0] = 300;
    q.price[3] = dec("0.99");
    q.quantity[3] = 7;
    s->setQuestions(q);
    // The solution is locked until an exercise sheet has been printed, which fixes the order of
    // the clicks below.
    EXPECT_FALSE(c("lblsolution").enabled());
    sbt::click(c("lblprint"));
    ASSERT_TRUE(sbt::click(c("lblexercise")));
    Report* ex = PreviewLog::lastReport();
    ASSERT_NE(ex, nullptr);
    EXPECT_EQ(ex->name(), "DataReport66");
    EXPECT_EQ(ex->items("Text1").value(0).text, c("lblque1").caption());
    // The exercise leaves blank the label where the solution prints 3.75.
    EXPECT_EQ(ex->items("lw6").value(0).text, "");
    EXPECT_TRUE(c("lblsolution").enabled());
    sbt::click(c("lblprint"));
    ASSERT_TRUE(sbt::click(c("lblsolution")));
    Report* sol = PreviewLog::lastReport();
    const QStringList expected{"1.25", "300", "100", "1.25", "3", "3.75"};
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(sol->items(QString("lw%1").arg(k)).value(0).text, expected[k - 1]) << k;
    // Question 1 takes six labels and each later one three, so the totals of questions 2 and 4 are
    // lw9 and lw15.
    EXPECT_EQ(sol->items("lw9").value(0).text, "10.00"); // 2.50 x 4, money to the cent
    EXPECT_EQ(sol->items("lw15").value(0).text, "6.93");
    EXPECT_TRUE(sol->pageTexts(0).contains("SOLUTION"));
    EXPECT_FALSE(sol->pageTexts(0).contains("Name :"));
    EXPECT_TRUE(c("lblsolution").enabled());
    // A refresh locks the solution again, although an exercise was printed before it.
    sbt::click(c("lblrefresh"));
    EXPECT_FALSE(c("lblsolution").enabled());
}
