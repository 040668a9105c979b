// The decimal addition and subtraction calculators and their sheets.
#include "facilities/decimalcalc/addsubcalc.h"
#include "platform/cues.h"
#include "platform/preview.h"
#include "platform/random.h"
#include "tests/decimalcalc/calctest.h"
#include "tests/support/harness.h"

#include <QApplication>

using namespace sb;
using namespace sb::decimalcalc;

namespace {
// Types known problems into the addition and subtraction calculators and reads the worked cards
// back caption by caption, then checks the drawn problems and the printed sheets. Most tests open
// a screen with openCalc, which sets the s that c(), row() and solveOwn() rely on, so it has to
// come first. solveOwn fills the panel of a type in box order, which is why a problem is written
// as one run of digits without points. The printed sheets are read through PreviewLog, which gives
// the latest preview or report.
class AddSubCalcTest : public calctest::CalcScreenTest {
protected:
    AddSubCalcTest() : CalcScreenTest(3) {}
    // The answer row of card k as it reads, with its point after `whole` digits.
    QString answer(int k, int digits, int whole) const { return row(QString("dp%1a").arg(k), digits, whole); }
};
} // namespace

TEST_F(AddSubCalcTest, BothScreensOpenWithFourWorkedCards) {
    for (const char* name : {"decimalcalculate1", "decimalcalculatesub"}) {
        SCOPED_TRACE(name);
        ASSERT_NE(openCalc(name), nullptr);
        // The first answer digit of a card stands for the whole card being worked.
        for (int k = 1; k <= 4; ++k) EXPECT_TRUE(c(QString("dp%1a1").arg(k)).visible());
        EXPECT_FALSE(c("lblat11").caption().isEmpty());
        s->unload();
        sbt::settle();
    }
}

TEST_F(AddSubCalcTest, OwnAdditionsAreWorkedOnTheirCards) {
    ASSERT_NE(openCalc("decimalcalculate1"), nullptr);
    // The digits fill the boxes as 12.34 + 5.8. The problem keeps 5.8 as typed, while the worked
    // card pads it to 05.80 so that the columns line up; the sum is 18.14.
    solveOwn(2, "123458");
    EXPECT_EQ(c("lblat22").caption(), "5.8");
    EXPECT_EQ(c("lblatc22").caption(), "05.80");
    EXPECT_EQ(answer(2, 4, 2), "18.14");
    EXPECT_FALSE(c("picproblem2").visible());
    solveOwn(2, "999999");
    // 99.99 + 9.9 needs five digits but the row has four captions, so the two before the point
    // must read 109 together.
    EXPECT_EQ(answer(2, 4, 2), "109.89");
    EXPECT_TRUE(c("dptop2").visible());
    EXPECT_FALSE(c("dptop4").visible());
    // Type 4 on this screen has three decimals: 12.345 + 67.89 = 80.235, with the second number
    // padded to 67.890.
    solveOwn(4, "123456789");
    EXPECT_EQ(c("lblatc42").caption(), "67.890");
    EXPECT_EQ(answer(4, 5, 2), "80.235");
    // Two digits fill only the first two boxes, and solveOwn still presses solve.
    solveOwn(1, "99");
    EXPECT_TRUE(c("lblrule").visible()); // two boxes are empty
    EXPECT_TRUE(c("picproblem1").visible());
}

TEST_F(AddSubCalcTest, PanelBoxesWalkOnAndTakeDigitsOnly) {
    ASSERT_NE(openCalc("decimalcalculate1"), nullptr);
    ASSERT_TRUE(sbt::click(c("imgaproblem")));
    // Cleared so that the last cue can only come from the letter typed next.
    CueLog::clear();
    sbt::type(c("txttop1type1"), "a");
    EXPECT_EQ(c("txttop1type1").text(), "");
    EXPECT_EQ(CueLog::last(), "\\wave\\fac3s1.wav");
    for (const char* b : {"txttop1type1", "txttop2type1", "txtbot1type1", "txtbot2type1"}) {
        // Types into whatever box has the focus instead of looking one up by name, so the last box
        // gets its digit only if the focus walks on by itself. The name in b serves only to make a
        // digit: each is 12 characters long, so every box gets a 2.
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        sbt::type(Ctl(focus), QString::number(int(qstrlen(b)) % 10));
    }
    EXPECT_FALSE(c("txtbot2type1").text().isEmpty());
    EXPECT_FALSE(c("txttop2type1").text().isEmpty());
    // Deleting the top number's last digit stays in its box.
    const QString bottom = c("txtbot1type1").text();
    ASSERT_TRUE(sbt::click(c("txttop2type1")));
    sbt::key(c("txttop2type1"), Qt::Key_Backspace);
    // The first Backspace empties the box and this one goes to wherever the focus is then. Had the
    // focus jumped to the bottom number, its digit would be deleted and the comparison with bottom
    // would fail.
    sbt::key(Ctl(QApplication::focusWidget()), Qt::Key_Backspace);
    EXPECT_EQ(c("txttop2type1").text(), "");
    EXPECT_TRUE(c("txttop2type1").widget()->hasFocus());
    EXPECT_EQ(c("txtbot1type1").text(), bottom);
}

TEST_F(AddSubCalcTest, OwnSubtractionsBorrowAndRefuseASmallerTop) {
    ASSERT_NE(openCalc("decimalcalculatesub"), nullptr);
    // 12.23 - 5.3 = 6.93 borrows twice. The tenths 2 becomes 12, the units 2 lends one and borrows
    // to become 11, and the tens 1 drops to 0. The hundredths 3 lends nothing, so dp2t4 is not
    // struck.
    solveOwn(2, "122353");
    EXPECT_EQ(c("lblatc22").caption(), "05.30");
    EXPECT_EQ(answer(2, 4, 2), "06.93");
    EXPECT_EQ(c("dptop5").caption(), "12"); // above column 3
    EXPECT_EQ(c("dptop4").caption(), "11");
    EXPECT_EQ(c("dptop3").caption(), "0");
    EXPECT_TRUE(c("dptop3").visible());
    EXPECT_TRUE(c("dp2t1").fontStrikethru());
    EXPECT_FALSE(c("dp2t4").fontStrikethru());
    // 20.05 - 10.16 borrows through two zeros: the hundredths need one, the tenths and units have
    // none to give, so it comes from the tens. That leaves 09.89.
    solveOwn(3, "20051016");
    EXPECT_EQ(answer(3, 4, 2), "09.89");
    const QString before = c("lblat11").caption();
    // The top digits 4 7 stand over 8 2, so the problem is refused, the panel stays open and card
    // 1 keeps the problem saved in before.
    solveOwn(1, "4782");
    EXPECT_EQ(c("lblrule").caption(), "THE TOP NUMBER MUST BE GREATER THAN OR EQUAL TO THE BOTTOM NUMBER.");
    EXPECT_TRUE(c("picproblem1").visible());
    EXPECT_EQ(c("lblat11").caption(), before);
    solveOwn(3, "1234");
    EXPECT_TRUE(c("picproblem3").visible()); // an empty box keeps the panel and its digits
    solveOwn(4, "123459999"); // typed into a panel that shows the point after three digits
    EXPECT_EQ(c("lblat41").caption(), "123.45");
    EXPECT_EQ(c("lblatc42").caption(), "099.99");
    // 123.45 - 99.99 = 23.46, padded to three whole digits. Type 4 has its point after three
    // digits here but after two on the addition screen.
    EXPECT_EQ(answer(4, 5, 3), "023.46");
}

TEST_F(AddSubCalcTest, DrawnCardsKeepTheirPatterns) {
    ASSERT_NE(openCalc("decimalcalculatesub"), nullptr);
    // The problems are drawn at random, so one refresh would prove little; thirty give a broken
    // pattern a fair chance to show.
    for (int round = 0; round < 30; ++round) {
        sbt::click(c("lblrefresh1"));
        const QString t2 = c("lblat21").caption();
        EXPECT_EQ(t2.size(), 5);
        EXPECT_EQ(t2.at(1), t2.at(3)); // dd.dd with its middle digit twice
        // Compared as numbers, because as text 9.5 would sort after 10.2.
        EXPECT_GE(c("lblat11").caption().toDouble(), c("lblat12").caption().toDouble());
        EXPECT_GE(c("lblatc41").caption().toDouble(), c("lblatc42").caption().toDouble());
        EXPECT_EQ(c("lblatc41").caption().indexOf('.'), 3);
    }
}

TEST_F(AddSubCalcTest, SheetsPrintTheKeptProblemsAndTheirAnswers) {
    ASSERT_NE(openCalc("decimalcalculate1"), nullptr);
    // There is no answer sheet to ask for until an exercise has been printed; the same control is
    // checked again after lblexam.
    EXPECT_FALSE(c("lblsolution").enabled());
    sbt::click(c("lbldrefresh"));
    ASSERT_TRUE(sbt::click(c("lblexam")));
    Report* ex = PreviewLog::lastReport();
    ASSERT_NE(ex, nullptr);
    EXPECT_EQ(ex->name(), "DataReport7");
    EXPECT_TRUE(ex->pageTexts(0).contains("DECIMAL NUMBERS ADDITION - TYPE : 1"));
    EXPECT_EQ(ex->items("Text1").size(), 3);
    // value(0) gives an empty item when the list is empty, so a missing text fails the size check
    // below and does not crash.
    const QString first = ex->items("Text1").value(0).text;
    EXPECT_EQ(first.size(), 3);
    EXPECT_TRUE(c("lblsolution").enabled());
    // A type typed later changes neither SAME nor the answer sheet.
    c("cmbtype2").setText("Type : 4");
    sbt::click(c("lbldrefresh"));
    sbt::click(c("optsame"));
    sbt::click(c("lblexam"));
    // The kept problems are of type 1, so the title must follow them and not the Type : 4 now in
    // the box.
    EXPECT_TRUE(PreviewLog::lastReport()->pageTexts(0).contains("DECIMAL NUMBERS ADDITION - TYPE : 1"));
    sbt::click(c("lbldrefresh"));
    sbt::click(c("lblsolution"));
    Report* ans = PreviewLog::lastReport();
    EXPECT_EQ(ans->name(), "answersheet2");
    EXPECT_TRUE(ans->items("lq1").value(0).text.startsWith(first + " + "));
    // The point is the last character but one, which means one decimal: in 12.3 it is at index 2
    // with a size of 4.
    EXPECT_EQ(ans->items("la1").value(0).text.indexOf('.'), ans->items("la1").value(0).text.size() - 2);
    EXPECT_TRUE(ans->pageTexts(0).contains("DECIMAL NUMBERS ADDITION - TYPE : 1 - SOLUTION"));
}

TEST_F(AddSubCalcTest, EachScreensExerciseSheetIsTitledByItsOwnSum) {
    const struct {
        const char* screen;
        const char* title;
        const char* sign;
    } cases[] = {{"decimalcalculate1", "DECIMAL NUMBERS ADDITION - TYPE : 1", "+"},
                 {"decimalcalculatesub", "DECIMAL NUMBERS SUBTRACTION - TYPE : 1", "-"}};
    for (const auto& sheet : cases) {
        SCOPED_TRACE(sheet.screen);
        ASSERT_NE(openCalc(sheet.screen), nullptr);
        ASSERT_TRUE(sbt::click(c("lbldrefresh")));
        ASSERT_TRUE(sbt::click(c("lblexam")));
        ASSERT_NE(PreviewLog::last(), nullptr);
        EXPECT_EQ(PreviewLog::last()->windowTitle(), sheet.title);
        for (int j = 1; j <= 4; ++j)
            for (const PageItem& it : PreviewLog::lastReport()->items(QString("label%1").arg(j)))
                if (it.section == "Section1") {
                    // Only items in Section1 are held to the sign; the same label names in any
                    // other section are passed over.
                    EXPECT_EQ(it.text, sheet.sign);
                }
        closeAllPreviews();
    }
}
