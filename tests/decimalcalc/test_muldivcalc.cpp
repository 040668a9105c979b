// The decimal multiplication and division calculators and their sheets.
#include "facilities/decimalcalc/divcalc.h"
#include "facilities/decimalcalc/multicalc.h"
#include "platform/cues.h"
#include "platform/preview.h"
#include "platform/random.h"
#include "tests/decimalcalc/calctest.h"
#include "tests/support/harness.h"

#include <QApplication>

using namespace sb;
using namespace sb::decimalcalc;

namespace {
// Drives the multiplication and division calculators through their controls: a screen is opened by
// name, digits are entered with solveOwn or typed box by box, and the captions, marks and printed
// reports are read back. The digits run on without points and fill the boxes in order; in division
// the divisor comes first. Each test opens its own screen, but the steps inside a test build on
// one another, since a card keeps its last problem until a new one is accepted.
class MulDivCalcTest : public calctest::CalcScreenTest {
protected:
    MulDivCalcTest() : CalcScreenTest(5) {}
};
} // namespace

TEST_F(MulDivCalcTest, BothScreensOpenWithFourWorkedCards) {
    for (const char* name : {"decimalcalculatemulti", "decimalcalcdiv"}) {
        SCOPED_TRACE(name);
        ASSERT_NE(openCalc(name), nullptr);
        for (int k = 1; k <= 4; ++k) EXPECT_TRUE(c(QString("dp%1t1").arg(k)).visible());
        // The screen is unloaded and pending work settled before the next calculator is opened in
        // the same loop.
        s->unload();
        sbt::settle();
    }
}

TEST_F(MulDivCalcTest, OwnMultiplicationsShowRowsCarriesAndTheProduct) {
    ASSERT_NE(openCalc("decimalcalculatemulti"), nullptr);
    // Six digits fill two d.dd numbers, here 9.99 x 9.99.
    solveOwn(4, "999999");
    EXPECT_EQ(c("lblat41").caption(), "9.99");
    EXPECT_EQ(row("dp4c", 6), "008991");
    EXPECT_EQ(row("dp4d", 6), "089910");
    EXPECT_EQ(row("dp4e", 6), "899100");
    // The last argument says after how many cells the point stands: 998001 with four decimal
    // places reads 99.8001.
    EXPECT_EQ(row("dp4f", 6, 2), "99.8001");
    // These are the carries of adding the three rows, from the left: 1, 2, 2, 1. The two rightmost
    // columns receive none.
    const std::pair<const char*, const char*> sums[] = {{"dptop19", "1"}, {"dptop20", "2"}, {"dptop21", "2"},
                                                        {"dptop22", "1"}};
    for (const auto& [mark, v] : sums) {
        EXPECT_TRUE(c(mark).visible()) << mark;
        EXPECT_EQ(c(mark).caption(), v) << mark;
    }
    // 3.45 x 5.7: 345 x 7 carries 3 from 35 and 3 from 31, while 345 x 5 carries 2 from 25 and 2
    // from 22.
    solveOwn(3, "34557");
    EXPECT_EQ(row("dp3a", 5), "02415");
    EXPECT_EQ(row("dp3c", 5), "17250");
    EXPECT_EQ(row("dp3tot", 5, 2), "19.665");
    EXPECT_EQ(c("dptop7").caption(), "3");
    EXPECT_EQ(c("dptop8").caption(), "2");
    // 02415 + 17250 adds without a carry, so these marks must be hidden and not show a 0.
    for (const char* m : {"dptop10", "dptop11", "dptop12"}) EXPECT_FALSE(c(m).visible()) << m;
    EXPECT_TRUE(c("ltip3").visible());
    solveOwn(1, "254");
    // The row has only two cells for 2.5 x 4, and the first holds the whole 10.
    EXPECT_EQ(row("dp1a", 2, 1), "10.0");
    EXPECT_EQ(c("dptop1").caption(), "2");
    EXPECT_TRUE(c("dptop1").visible());
    solveOwn(2, "1523");
    EXPECT_EQ(row("dp2c", 4), "0300");
    // 1.5 x 2.3 is 3.45; the unused leading column still shows its 0.
    EXPECT_EQ(row("dp2tot", 4, 2), "03.45");
    EXPECT_FALSE(c("dptop4").visible());
    // A blank box keeps the panel and the card.
    solveOwn(1, "00");
    // Two digits for three boxes leave the multiplier blank, so the card still shows 2.5 from the
    // earlier solve.
    EXPECT_TRUE(c("lblrule").visible());
    EXPECT_TRUE(c("picproblem1").visible());
    EXPECT_EQ(c("lblat11").caption(), "2.5");
    // Filling the one missing box completes 0.0 x 0. Zero is a valid factor, unlike a zero divisor
    // on the division screen.
    sbt::type(c("txtbot1type1"), "0");
    sbt::click(c("lblsolve"));
    EXPECT_FALSE(c("lblrule").visible());
    EXPECT_EQ(row("dp1a", 2, 1), "0.0");
    EXPECT_FALSE(c("dptop1").visible());
    EXPECT_EQ(row("dp2tot", 4, 2), "03.45"); // other cards untouched
}

TEST_F(MulDivCalcTest, DivisionCardsWriteTheirResultLines) {
    ASSERT_NE(openCalc("decimalcalcdiv"), nullptr);
    // The remainder is given in the places of the original dividend: 3.16 x 19.6 = 61.936, and
    // 0.174 more makes 62.110.
    EXPECT_EQ(c("lblresult4").caption(), QString("62.110 \u00F7 3.16 = 19.6 R 0.174"));
    // The divisor 3.16 is worked as 316, so the dividend's point moves two places as well, from
    // 62.110 to 6211.0.
    EXPECT_EQ(c("dp4at41").caption(), "6211.0");
    EXPECT_EQ(c("cmbtype").listCount(), 2);
    for (int k = 1; k <= 4; ++k) EXPECT_FALSE(c(QString("lblresult%1").arg(k)).caption().isEmpty());
    solveOwn(1, "295");
    // 95 / 2 is 47 with 1 left; with one decimal place each, that reads 4.7 and 0.1.
    EXPECT_EQ(c("lblresult1").caption(), QString("9.5 \u00F7 2 = 4.7 R 0.1"));
    EXPECT_EQ(c("dp1a1").top(), 7440);
    EXPECT_TRUE(c("shp1").visible());
    solveOwn(1, "315");
    EXPECT_EQ(c("lblresult1").caption(), QString("1.5 \u00F7 3 = 0.5 R 0.0"));
    EXPECT_FALSE(c("dptop2").visible());
    EXPECT_FALSE(c("dp1c1").visible());
    // 15 / 3 needs a single step where 95 / 2 needed two, and this control stands 360 higher, at
    // 7080 instead of 7440.
    EXPECT_EQ(c("dp1a1").top(), 7080);
    solveOwn(1, "790");
    EXPECT_EQ(c("lblresult1").caption(), QString("9.0 \u00F7 7 = 1.2 R 0.6"));
    // The second step is 20 - 14: the 0 borrows and becomes 10, and the digit changed by the
    // borrow is struck through.
    EXPECT_EQ(c("dp1top4").caption(), "10");
    EXPECT_TRUE(c("dp1a2").fontStrikethru());
    EXPECT_FALSE(c("dp1t1").fontStrikethru());
    // Kept to show below that solving problems of type 2 leaves the first card alone.
    const QString card1 = c("lblresult1").caption();
    solveOwn(2, "25123");
    EXPECT_EQ(c("lblresult2").caption(), QString("1.23 \u00F7 2.5 = 0.4 R 0.23"));
    solveOwn(2, "12456");
    // An exact division still writes its remainder, with the dividend's two places.
    EXPECT_EQ(c("lblresult2").caption(), QString("4.56 \u00F7 1.2 = 3.8 R 0.00"));
    solveOwn(2, "98190");
    EXPECT_EQ(c("lblresult2").caption(), QString("1.90 \u00F7 9.8 = 0.1 R 0.92"));
    // In 190 - 098 the 9 lends 1 and borrows 10, so 18 stands over it.
    EXPECT_EQ(c("dp2top2").caption(), "18");
    EXPECT_TRUE(c("dp2t3").fontStrikethru());
    EXPECT_EQ(c("lblresult1").caption(), card1);
    // Divisors the working cannot take are refused before anything is written.
    for (const auto& [k, digits] : {std::pair{1, "095"}, std::pair{2, "05123"}, std::pair{2, "00999"}}) {
        SCOPED_TRACE(digits);
        const QString before = c(QString("lblresult%1").arg(k)).caption();
        // The divisors are 0, 0.5 and 0.0. Even 0.5 is refused, so a leading zero digit is enough,
        // not just a divisor of zero.
        solveOwn(k, digits);
        EXPECT_TRUE(c("lblrule").visible());
        EXPECT_TRUE(c(QString("picproblem%1").arg(k)).visible());
        EXPECT_EQ(c(QString("lblresult%1").arg(k)).caption(), before);
    }
    sbt::click(c("lblhide1"));
    // The list offers only two types for own problems, so a typed third one must open neither
    // panel.
    c("cmbtype").setText("Type : 3");
    sbt::click(c("imgdproblem"));
    EXPECT_FALSE(c("picproblem1").visible());
    EXPECT_FALSE(c("picproblem2").visible());
}

TEST_F(MulDivCalcTest, DivisionBoxesWalkFromTheDivisorToTheDividend) {
    ASSERT_NE(openCalc("decimalcalcdiv"), nullptr);
    c("cmbtype").setListIndex(1);
    ASSERT_TRUE(sbt::click(c("imgdproblem")));
    // Cleared so that the cue read below can only come from the refused point.
    CueLog::clear();
    sbt::type(c("txtlnum1t2"), ".");
    EXPECT_EQ(c("txtlnum1t2").text(), "");
    EXPECT_EQ(CueLog::last(), "\\wave\\fac3s1.wav");
    for (const char* d : {"1", "2", "4", "5", "7"}) {
        // Each digit goes to whichever box has the focus, so the loop works only if every box
        // passes the focus on once filled: 1.2 first, then 4.57.
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        sbt::type(Ctl(focus), d);
    }
    EXPECT_EQ(c("txtrnum3t2").text(), "7");
    // Backspace in the divisor's last box stays there: a second one never
    // reaches the dividend's first digit.
    ASSERT_TRUE(sbt::click(c("txtlnum2t2")));
    sbt::key(c("txtlnum2t2"), Qt::Key_Backspace);
    sbt::key(Ctl(QApplication::focusWidget()), Qt::Key_Backspace);
    EXPECT_EQ(c("txtlnum2t2").text(), "");
    EXPECT_TRUE(c("txtlnum2t2").widget()->hasFocus());
    EXPECT_EQ(c("txtrnum1t2").text(), "4");
    // Refilling the emptied box moves the focus on again, which restores the divisor 1.2 for the
    // solve below: 457 / 12 is 38 with 1 left.
    sbt::type(Ctl(QApplication::focusWidget()), "2");
    EXPECT_TRUE(c("txtrnum1t2").widget()->hasFocus());
    sbt::click(c("lblsolve1"));
    EXPECT_EQ(c("lblresult2").caption(), QString("4.57 \u00F7 1.2 = 3.8 R 0.01"));
    EXPECT_FALSE(c("picproblem2").visible());
    EXPECT_EQ(CueLog::last(), "\\wave\\icheck.wav");
}

TEST_F(MulDivCalcTest, DrawnDivisionsStayInTheirPatterns) {
    ASSERT_NE(openCalc("decimalcalcdiv"), nullptr);
    for (int round = 0; round < 40; ++round) {
        sbt::click(c("lblrefresh1"));
        for (int k = 1; k <= 4; ++k) {
            const QString r = c(QString("lblresult%1").arg(k)).caption();
            EXPECT_TRUE(r.startsWith(c(QString("lblat%1%2").arg(k).arg(1)).caption() + " \u00F7 ")) << r.toStdString();
            // The first " R 0." must also be the last " R ", so the line has a single remainder
            // and its whole part is 0.
            EXPECT_EQ(r.indexOf(" R 0."), r.lastIndexOf(" R ")) << r.toStdString();
        }
        EXPECT_EQ(c("lblat41").caption().indexOf('.'), 2);
        EXPECT_EQ(c("lblat41").caption().size(), 6);
        // Type 3 divides dd.dd by d.d; moving the point one place gives ddd.d, with the point at
        // index 3.
        EXPECT_EQ(c("dp3at31").caption().indexOf('.'), 3);
    }
}

TEST_F(MulDivCalcTest, MultiplicationSheetsPrintProblemsAndExactProducts) {
    ASSERT_NE(openCalc("decimalcalculatemulti"), nullptr);
    c("cmbtype2").setListIndex(3);
    sbt::click(c("lbldrefresh"));
    ASSERT_TRUE(sbt::click(c("lblexam")));
    Report* ex = PreviewLog::lastReport();
    ASSERT_NE(ex, nullptr);
    EXPECT_EQ(ex->name(), "DataReport8");
    EXPECT_TRUE(ex->pageTexts(0).contains("DECIMAL NUMBERS MULTIPLICATION - TYPE : 4"));
    EXPECT_EQ(ex->items("label1").value(0).text, "x");
    EXPECT_EQ(ex->items("Text1").size(), 3);
    EXPECT_EQ(ex->items("Text2").value(0).text.size(), 4); // d.dd
    // The answers are exact products with the decimals of the type.
    Ctl list = c("ListView1");
    // Known factors replace drawn ones in the list, so that the products on the answer sheet can
    // be stated exactly.
    list.lvSetSubItem(1, 1, "2.50");
    list.lvSetSubItem(1, 2, "4.00");
    list.lvSetSubItem(1, 3, "1.23");
    list.lvSetSubItem(1, 4, "4.56");
    c("cmbtype2").setText("Type : 1"); // typed afterwards: changes nothing
    // This click must keep both the numbers just set and the type they were drawn for, as the
    // title below still says TYPE : 4.
    sbt::click(c("lbldrefresh"));
    sbt::click(c("lblsolution"));
    Report* ans = PreviewLog::lastReport();
    EXPECT_EQ(ans->name(), "answersheet2");
    EXPECT_EQ(ans->items("lq1").value(0).text, "2.50 X 4.00");
    // Two places in each factor give four in the product, so 10 is printed with all its zeros.
    EXPECT_EQ(ans->items("la1").value(0).text, "10.0000");
    EXPECT_EQ(ans->items("la2").value(0).text, "5.6088");
    EXPECT_TRUE(ans->pageTexts(0).contains("DECIMAL NUMBERS MULTIPLICATION - TYPE : 4 - SOLUTION"));
    EXPECT_FALSE(c("picpoption").visible());
}

TEST_F(MulDivCalcTest, DivisionPrintsItsSheetAtOnce) {
    ASSERT_NE(openCalc("decimalcalcdiv"), nullptr);
    // With no choice between problems and solution, the one click on lbldrefresh prints the sheet.
    EXPECT_FALSE(s->has("picpoption"));
    ASSERT_TRUE(sbt::click(c("lbldrefresh")));
    Report* ex = PreviewLog::lastReport();
    ASSERT_NE(ex, nullptr);
    EXPECT_EQ(ex->name(), "DataReport9");
    EXPECT_TRUE(ex->pageTexts(0).contains("DECIMAL NUMBERS DIVISION - TYPE : 1"));
    ASSERT_EQ(ex->items("Text1").size(), 3);
    for (const auto& item : ex->items("Text1")) EXPECT_EQ(item.text.size(), 1); // whole divisors 1 to 9
    for (const auto& item : ex->items("Text2")) EXPECT_EQ(item.text.indexOf('.'), 1);
    // Without the colon the text matches no entry of the form "Type : 4". The report still
    // appears, but with no problems and a heading that names no type.
    c("cmbtype2").setText("Type 4");
    sbt::click(c("lbldrefresh"));
    Report* none = PreviewLog::lastReport();
    EXPECT_TRUE(none->items("Text1").isEmpty());
    EXPECT_TRUE(none->pageTexts(0).join("|").contains("DIVISION OF DECIMAL NUMBERS")) << none->pageTexts(0).join("|").toStdString();
}
