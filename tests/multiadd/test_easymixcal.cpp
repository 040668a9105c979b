// The multiple addition screen driven as a child uses it, and its sheets.
#include "facilities/multiadd/easymixcal.h"
#include "facilities/multiadd/multiaddsheets.h"
#include "platform/cues.h"
#include "platform/preview.h"
#include "platform/random.h"
#include "platform/report.h"
#include "shell/modulestate.h"
#include "tests/support/harness.h"

#include <QApplication>

using namespace sb;
using namespace sb::multiadd;

namespace {

// The fixture opens the real screen and reaches its controls by name, so the tests click and type
// as a user would and then read texts, pictures and positions back.
class EasyMixCalTest : public sbt::ScreenTest {
protected:
    void SetUp() override {
        sbt::ScreenTest::SetUp();
        // Seeding comes before opening, so that any number drawn while the screen opens is
        // repeatable too. If the cast below fails, the fatal check ends the set-up and the test
        // body does not run.
        Random::seed(17);
        s = dynamic_cast<EasyMixCal*>(sbt::open("easymixcal"));
        ASSERT_NE(s, nullptr);
    }
    Ctl c(const QString& n) const { return s->ctl(n); }
    QString text(const QString& n) const { return s->ctl(n).text(); }
    // Types five numbers into the My Problem panel of their digit count and solves.
    void solveOwn(const QStringList& numbers) {
        // The digit count selects all the controls: for two digits it is list entry 0, boxes named
        // a2 and solve button 1. All five numbers must have as many digits as the first.
        const int digits = int(numbers[0].size());
        c("cmbtype").setListIndex(digits - 2);
        ASSERT_TRUE(sbt::click(c("imgaproblem")));
        int b = 1;
        for (const QString& n : numbers)
            for (QChar d : n) sbt::type(c(QString("a%1%2").arg(digits).arg(b++)), QString(d));
        ASSERT_TRUE(sbt::click(c(QString("lblsolve%1").arg(digits - 1))));
    }
    // The row's own text goes in first, so an index into the returned list equals the subitem
    // number. Rows count from 1.
    QStringList row(int r) const {
        QStringList cells{c("ListView1").lvText(r)};
        for (int k = 1; k <= 38; ++k) cells << c("ListView1").lvSubItem(r, k);
        return cells;
    }
    EasyMixCal* s = nullptr;
};

} // namespace

TEST_F(EasyMixCalTest, OpensUnderItsCaption) { EXPECT_EQ(s->windowTitle(), "MULTIPLE ADDITION"); }

TEST_F(EasyMixCalTest, DrawnProblemsKeepTheirRangesInBothModes) {
    for (bool decimal : {false, true}) {
        SCOPED_TRACE(decimal);
        for (int round = 0; round < 20; ++round) {
            sbt::click(c(decimal ? "optdecimal" : "optnumber"));
            for (int p = 0; p < 3; ++p) {
                const ProblemDesign& d = problems()[std::size_t(p)];
                for (int k = 1; k <= 5; ++k) {
                    const QString label = text(QString("%1%2").arg(d.addend).arg(k));
                    // The point is stripped before the range check, so 4.7 is read as 47 and one
                    // pair of limits, such as 10 to 90, serves both modes.
                    const int v = digitsOf(label).toInt();
                    const int low = d.digits == 2 ? 10 : d.digits == 3 ? 100 : 1000;
                    EXPECT_GE(v, low);
                    EXPECT_LE(v, 9 * low);
                    EXPECT_EQ(label.contains('.'), decimal);
                    if (decimal) {
                        // pointAfter is the number of digits before the point, which is also the
                        // index of the point in the label.
                        EXPECT_EQ(label.indexOf('.'), d.pointAfter);
                    }
                }
                EXPECT_EQ(c(QString("%1%2").arg(d.point).arg(6)).visible(), decimal);
            }
        }
    }
    // Back in whole numbers every moved control is at its place again.
    sbt::click(c("optnumber"));
    // The decimal button was clicked twenty times before this, so a shift that added up with each
    // click would leave the controls away from their whole-number places.
    EXPECT_EQ(c("txteres1").left(), 1800);
    EXPECT_EQ(c("lea3").left(), 2280);
    EXPECT_EQ(c("txthtop1").left(), 11040);
    sbt::click(c("optdecimal"));
    EXPECT_EQ(c("txteres1").left(), 1720);
    EXPECT_EQ(c("m1ha2").left(), 11460);
}

TEST_F(EasyMixCalTest, TipWritesEveryColumnAndMarksItRight) {
    // The units add up to 10, so 0 is written and 1 carried. The tens make 5 + 1 = 6, and the tip
    // must therefore spell 0, 6, 0 with a 1 on top.
    solveOwn({"12", "11", "13", "10", "14"});
    // The solve wrote the column work at once; a wrong answer in its place, then the tip.
    for (const char* b : {"txteres1", "txteres2", "txteres3", "txtetop"}) c(b).setText("");
    sbt::type(c("txteres2"), "7");
    EXPECT_EQ(c("imgeresult").picture(), "/false1.gif");
    ASSERT_TRUE(sbt::click(c("lbltip")));
    EXPECT_EQ(text("txteres3"), "0");
    EXPECT_EQ(text("txtetop"), "1");
    EXPECT_EQ(text("txteres2"), "6");
    EXPECT_EQ(text("txteres1"), "0");
    EXPECT_FALSE(c("lbleplus").visible());
    EXPECT_EQ(c("imgeresult").picture(), "/true1.gif"); // no cross of the earlier try
    // What the child types over the tip's work is marked again.
    sbt::type(c("txteres2"), "\b9");
    EXPECT_EQ(c("imgeresult").picture(), "/false1.gif");
    // Once the tip has been used, a click on the mark plays a sound and leaves the picture as it
    // is.
    sbt::click(c("imgeresult"));
    EXPECT_EQ(CueLog::last(), "\\wave\\icheck.wav");
    EXPECT_EQ(c("imgeresult").picture(), "/false1.gif");
    // New problems make the marks answer again.
    sbt::click(c("lbldrefresh"));
    EXPECT_EQ(c("imgeresult").picture(), "/que1.gif");
    // On a fresh problem the click fills the empty result boxes with 0 and then judges them. Five
    // numbers of at least 10 make 50 or more, so 000 is certain to be wrong.
    sbt::click(c("imgeresult"));
    EXPECT_EQ(c("imgeresult").picture(), "/false1.gif");
    for (const char* b : {"txteres1", "txteres2", "txteres3"}) EXPECT_EQ(text(b), "0");
}

TEST_F(EasyMixCalTest, ResultMarksFollowTypingPlaceByPlace) {
    solveOwn({"10", "11", "12", "10", "13"}); // 56
    // Solving has already written the answer, so the boxes are emptied before the typing is
    // tested.
    for (const char* b : {"txteres1", "txteres2", "txteres3"}) c(b).setText("");
    sbt::type(c("txteres1"), "5");
    sbt::type(c("txteres2"), "6");
    EXPECT_EQ(c("imgeresult").picture(), "/false1.gif"); // 5 and 6 stand a column too far left
    c("txteres1").setText("");
    c("txteres2").setText("5");
    sbt::type(c("txteres3"), "6");
    EXPECT_EQ(c("imgeresult").picture(), "/true1.gif");
    sbt::click(c("imgeresult")); // fills the empty leading box with 0: still 56
    EXPECT_EQ(text("txteres1"), "0");
    EXPECT_EQ(c("imgeresult").picture(), "/true1.gif");
    // With the units box empty again the boxes hold 0, 5 and a gap, which no longer spells 56.
    sbt::type(c("txteres3"), "\b");
    EXPECT_EQ(c("imgeresult").picture(), "/false1.gif");
    // A letter is refused with the key sound.
    CueLog::clear();
    sbt::type(c("txthres2"), "a");
    EXPECT_EQ(text("txthres2"), "");
    EXPECT_EQ(CueLog::last(), "\\wave\\fac3s1.wav");
}

TEST_F(EasyMixCalTest, DecimalAnswersAreComparedExactly) {
    // The mode is chosen before solving, because the mode buttons empty the solved list. The
    // numbers are typed as bare digits, 47 for 4.7, and the labels add the point.
    sbt::click(c("optdecimal"));
    solveOwn({"47", "12", "33", "21", "10"}); // 4.7 + 1.2 + 3.3 + 2.1 + 1.0 = 12.3
    EXPECT_EQ(text("lbleadd1"), "4.7");
    EXPECT_EQ(text("lbleadd5"), "1.0");
    for (const char* b : {"txteres1", "txteres2", "txteres3"}) c(b).setText("");
    // The boxes take 1, 2 and 3 for 12.3. The sum is 123 when counted in tenths, so no rounding
    // can make a right answer look wrong.
    sbt::type(c("txteres1"), "1");
    sbt::type(c("txteres2"), "2");
    sbt::type(c("txteres3"), "3");
    EXPECT_EQ(c("imgeresult").picture(), "/true1.gif");
    for (int k = 1; k <= 6; ++k) EXPECT_TRUE(c(QString("epoint%1").arg(k)).visible());
}

TEST_F(EasyMixCalTest, ColumnAssistanceShowsRunningSums) {
    solveOwn({"12", "11", "13", "10", "14"});
    // The carry box is emptied so that the click on the tens column further down has something to
    // fill in.
    c("txtetop").setText("");
    ASSERT_TRUE(sbt::click(c("rea3")));
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(c(QString("rea%1").arg(k)).backColor(), 12632319);
    EXPECT_EQ(text("lbleplus"), "6"); // 2 + 1 + 3
    EXPECT_EQ(c("lbleplus").top(), 7680);
    ASSERT_TRUE(sbt::click(c("lea1")));
    // An empty carry is set to 0 and counted as such, so the running sum at the first tens digit
    // is 1 + 0.
    EXPECT_EQ(text("txtetop"), "0");
    EXPECT_EQ(c("txtetop").backColor(), 16777152);
    EXPECT_EQ(text("lbleplus"), "1");
    EXPECT_EQ(c("rea1").backColor(), 12632319); // earlier highlights stay
    // The right carry here is 1. The 2 shows that the running sum uses whatever stands in the
    // carry box, not the worked value.
    c("txtetop").setText("2");
    sbt::click(c("lea2"));
    EXPECT_EQ(text("lbleplus"), "4"); // 1 + 1 + carry 2
    EXPECT_EQ(text("lblmplus"), "");  // other problems untouched
    EXPECT_EQ(c("imgeresult").picture(), "/que1.gif");
}

TEST_F(EasyMixCalTest, MyProblemSolvesAndKeepsTheSolvedList) {
    solveOwn({"99", "99", "99", "99", "99"});
    EXPECT_EQ(text("txtetop"), "4");
    EXPECT_EQ(text("txteres1"), "4");
    EXPECT_EQ(text("txteres2"), "9");
    EXPECT_EQ(text("txteres3"), "5");
    EXPECT_EQ(c("imgeresult").picture(), "/que1.gif");
    EXPECT_FALSE(c("pic2digit").visible());
    EXPECT_TRUE(c("lblprintsol").enabled());
    ASSERT_EQ(c("ListView1").lvCount(), 1);
    // In a list row, entries 1 to 3 hold the carries, the first number begins at 4 with its point
    // at 8, and the plus sign is at 9. The result starts at 33 and its point is at 38. Places that
    // are not used stay empty.
    const QStringList r = row(1);
    EXPECT_EQ(r[0], "1");
    EXPECT_EQ(r[1], "4");
    EXPECT_EQ(r[4], "9");
    EXPECT_EQ(r[5], "9");
    EXPECT_EQ(r[6], "");
    EXPECT_EQ(r[9], "+");
    EXPECT_EQ(r[8], "");
    EXPECT_EQ(r.mid(33, 3), (QStringList{"4", "9", "5"}));

    solveOwn({"9999", "9999", "9999", "9999", "9999"}); // the digit count changes: the list starts again
    ASSERT_EQ(c("ListView1").lvCount(), 1);
    // The units make 45, so 5 is written and 4 carried. Each later column makes 45 + 4 = 49, which
    // gives the carries 4, 4, 4 and the result 49995.
    EXPECT_EQ(row(1).mid(1, 3), (QStringList{"4", "4", "4"}));
    EXPECT_EQ(row(1).mid(33, 5), (QStringList{"4", "9", "9", "9", "5"}));

    // An empty box: the rule line, the panel stays with its digits.
    ASSERT_TRUE(sbt::click(c("imgaproblem")));
    sbt::type(c("a41"), "1");
    sbt::click(c("lblsolve3"));
    EXPECT_TRUE(c("lblrule").visible());
    EXPECT_TRUE(c("pic4digit").visible());
    EXPECT_EQ(text("a41"), "1");
    sbt::click(c("lblhide3"));
    EXPECT_FALSE(c("lblrule").visible());
    EXPECT_FALSE(c("pic4digit").visible());
    // The mode buttons empty the list.
    sbt::click(c("optdecimal"));
    EXPECT_EQ(c("ListView1").lvCount(), 0);
    EXPECT_FALSE(c("lblprintsol").enabled());
}

TEST_F(EasyMixCalTest, PanelBoxesWalkOnAndPointsFollowTheMode) {
    c("cmbtype").setListIndex(2);
    sbt::click(c("optdecimal"));
    sbt::click(c("imgaproblem"));
    for (int k = 11; k <= 15; ++k) EXPECT_TRUE(c(QString("lp%1").arg(k)).visible());
    sbt::type(c("a41"), "3");
    EXPECT_TRUE(c("a42").widget()->hasFocus());
    sbt::type(c("a42"), "4");
    // Backspace stays in its box, however often it is pressed.
    ASSERT_TRUE(sbt::click(c("a41")));
    sbt::key(c("a41"), Qt::Key_Backspace);
    // The second backspace goes to whichever box has the focus. If the first had moved the focus
    // to a42, the 4 there would be deleted and the checks below would fail.
    sbt::key(Ctl(QApplication::focusWidget()), Qt::Key_Backspace);
    EXPECT_TRUE(c("a41").widget()->hasFocus());
    EXPECT_EQ(text("a41"), "");
    EXPECT_EQ(text("a42"), "4");
    // The panel still holds a 4 in a42 from the steps above. The label 12.34 shows that this
    // leftover does not get into the new problem.
    solveOwn({"1234", "1000", "1000", "1000", "1000"});
    EXPECT_EQ(text("lblhadd1"), "12.34");
    EXPECT_EQ(row(1)[8], ".");
    EXPECT_EQ(row(1)[38], ".");
}

TEST_F(EasyMixCalTest, SolutionSheetOfTheWorkedExample) {
    SheetAddends n{};
    const int problem[5] = {456, 789, 123, 805, 678};
    // The sheet takes thirty numbers, five for each of six problems. Repeating one problem lets
    // any position on the sheet be checked against the same sum.
    for (int k = 0; k < 30; ++k) n[std::size_t(k)] = problem[k % 5];
    Report whole = solutionSheet(n, 3, false, true);
    EXPECT_EQ(whole.items("mt1").value(0).text, "4 5 6");
    // The units make 31, which carries 3, and the tens make 22 + 3 = 25, which carries 2. The
    // hundreds make 26 + 2 = 28, so the sum is 2851. The box for a fourth place is hidden on a
    // 3-digit sheet.
    EXPECT_EQ(whole.items("n2top2").value(0).text, "3");
    EXPECT_EQ(whole.items("n3top2").value(0).text, "2");
    EXPECT_FALSE(whole.items("n4top2").value(0).visible);
    EXPECT_EQ(whole.items("lbamt2").value(0).text, "2851");
    EXPECT_TRUE(whole.pageTexts(0).contains("3-DIGIT MULTIPLE NUMBERS ADDITION"));
    EXPECT_TRUE(whole.pageTexts(0).contains("SOLUTION"));
    EXPECT_FALSE(whole.pageTexts(0).contains("Name :"));
    Report decimal = solutionSheet(n, 3, true, false);
    EXPECT_EQ(decimal.items("ht6").value(0).text, "4.56");
    EXPECT_EQ(decimal.items("lbamt6").value(0).text, "28.51");
    EXPECT_TRUE(decimal.pageTexts(0).contains("3-DIGIT MULTIPLE DECIMAL NUMBERS ADDITION"));
    // Five times 9000: 45000, every carry 0.
    SheetAddends big{};
    // Only the thousands add up to anything, 45 in all, and 45000 is printed as 450.00. The carry
    // boxes are in use on a 4-digit sheet, so a carry of zero is printed as 0 and not left blank.
    big.fill(9000);
    Report four = solutionSheet(big, 4, true, true);
    EXPECT_EQ(four.items("lbamt1").value(0).text, "450.00");
    for (const char* carry : {"n2top1", "n3top1", "n4top1"}) EXPECT_EQ(four.items(carry).value(0).text, "0");
    // SAME in whole numbers keeps the plain title.
    EXPECT_TRUE(solutionSheet(n, 3, false, false).pageTexts(0).contains("ADDITION OF MULTIPLE NUMBERS"));
}

TEST_F(EasyMixCalTest, ExerciseSameKeepsTheDigitCountItWasDrawnFor) {
    sbt::click(c("lblprint"));
    ASSERT_TRUE(c("picpoption").visible());
    sbt::click(c("lblexam"));
    Report* first = PreviewLog::lastReport();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->pageTexts(0).contains("2-DIGIT MULTIPLE NUMBERS ADDITION"));
    const QString et1 = first->items("et1").value(0).text;
    EXPECT_EQ(et1.size(), 3); // "4 7"
    EXPECT_TRUE(c("optsame").enabled());
    EXPECT_TRUE(c("lblsolution").enabled());
    // The child types another digit count and prints SAME: the kept numbers stay 2-digit.
    c("cmbptype").setText("3-DIGIT");
    sbt::click(c("lblprint"));
    sbt::click(c("optsame"));
    sbt::click(c("lblexam"));
    EXPECT_EQ(PreviewLog::lastReport()->items("et1").value(0).text, et1);
    sbt::click(c("lblprint"));
    sbt::click(c("lblsolution"));
    Report* sol = PreviewLog::lastReport();
    // The second carry box is hidden on a 2-digit sheet, so the solution follows the digit count
    // of the kept numbers and not the typed "3-DIGIT".
    EXPECT_FALSE(sol->items("n3top1").value(0).visible);
    EXPECT_EQ(sol->items("et1").value(0).text, et1);
    // Picking a digit count from the list returns the panel to NEW.
    c("cmbptype").setListIndex(2);
    EXPECT_EQ(c("optnew").value(), 1);
    EXPECT_FALSE(c("optsame").enabled());
    EXPECT_FALSE(c("lblsolution").enabled());
}

TEST_F(EasyMixCalTest, SolvedSheetPrintsEveryRowWithTheHighestPlaceBlankWhenZero) {
    solveOwn({"11", "11", "11", "11", "52"});  // 96
    solveOwn({"21", "21", "21", "21", "21"});  // 105
    ASSERT_TRUE(sbt::click(c("lblprintsol")));
    Report* r = PreviewLog::lastReport();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->name(), "DataReport71");
    // A box has one item for each solved problem, in the order of solving. 96 has no hundreds
    // digit and leaves ans1 blank, while 105 prints its 1 there.
    const QList<PageItem> ans1 = r->items("ans1");
    ASSERT_EQ(ans1.size(), 2);
    EXPECT_EQ(ans1[0].text, "");
    EXPECT_EQ(ans1[1].text, "1");
    EXPECT_EQ(r->items("ans3").value(0).text, "6");
    EXPECT_EQ(r->items("n5").value(0).text, "52");
    EXPECT_TRUE(r->pageTexts(0).contains("2-DIGIT MULTIPLE NUMBERS ADDITION SOLUTION"));
    // Many problems run over several pages.
    for (int i = 0; i < 6; ++i) solveOwn({"11", "11", "11", "11", "11"});
    sbt::click(c("lblprintsol"));
    EXPECT_EQ(PreviewLog::lastReport()->items("ans2").size(), 8);
    EXPECT_GT(PreviewLog::lastReport()->pageCount(), 1);
}

// In decimal mode the question box shows the same numbers as the worked
// column beside it, points and all.
TEST_F(EasyMixCalTest, SolvedSheetWritesDecimalNumbersWithTheirPoints) {
    struct Case {
        QStringList typed;
        const char* first;
        const char* fifth;
    };
    const Case cases[] = {{{"12", "34", "56", "78", "90"}, "1.2", "9.0"},
                          {{"123", "456", "789", "012", "345"}, "1.23", "3.45"},
                          {{"1234", "5678", "9012", "3456", "0789"}, "12.34", "07.89"}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.first);
        // Clicking the mode button empties the solved list, so the first item on the sheet belongs
        // to the problem solved in this round.
        sbt::click(c("optdecimal"));
        solveOwn(k.typed);
        ASSERT_TRUE(sbt::click(c("lblprintsol")));
        Report* r = PreviewLog::lastReport();
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->items("n1").value(0).text, k.first);
        EXPECT_EQ(r->items("n5").value(0).text, k.fifth);
        // The report is read before the previews are closed, and r is not used after this.
        closeAllPreviews();
    }
    // Whole numbers stay as typed.
    sbt::click(c("optnumber"));
    solveOwn({"123", "456", "789", "012", "345"});
    sbt::click(c("lblprintsol"));
    // The number is printed as its typed text. Passing it through an integer would turn 012 into
    // 12.
    EXPECT_EQ(PreviewLog::lastReport()->items("n4").value(0).text, "012");
}
