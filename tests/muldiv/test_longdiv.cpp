// Long division as the step frames show it and as the solution list keeps it.
#include "facilities/muldiv/longdiv.h"

#include "tests/muldiv/printers.h"

#include <gtest/gtest.h>

using namespace sb::muldiv;

namespace {

// Checks written long division for two-, three- and four-digit dividends. A work function turns
// dividend and divisor texts into a Working, whose named cells carry text, visibility and strike
// marks; a row function then flattens that Working into the numbered columns of the solution list.
// Most tests compare both stages with hand-worked problems, and the last one sweeps many problems
// against integer division. The helpers fold groups of cells into one string or list, so that a
// single comparison covers a whole line of the working.
const QString kDiv = QString(QChar(0x00F7));

// Looks at text only, not at visibility, so tests check shown() separately where it matters. Cell
// borders vanish as well: "2" and "10" give "210", just as "21" and "0" would.
QString joined(const Working& w, std::initializer_list<const char*> names) {
    QString s;
    for (const char* n : names) s += w.text(n);
    return s;
}

// The last quotient digit with the "R" and the remainder that follow it in its frame.
QString lastOnTop(const Working& w, const char* digit, const QString& frame) {
    // The placeholder matches no expected text, so a remainder that is filled in but not visible
    // fails the comparison.
    if (!w.shown(remainderMark(frame)) || !w.shown(remainderCell(frame))) return "<hidden>";
    return w.text(digit) + " " + w.text(remainderMark(frame)) + " " + w.text(remainderCell(frame));
}

// The result follows the order of the names passed in, so expected lists must use that same order.
QStringList struckOf(const Working& w, std::initializer_list<const char*> names) {
    QStringList s;
    for (const char* n : names)
        if (w.struck(n)) s << n;
    return s;
}

// The columns of a row as "NumK=text" for the non-empty ones.
QStringList filled(const SolutionRow& r) {
    QStringList s;
    // Column numbers start at 1 while the index starts at 0, so r[3] is reported as "4=...". Empty
    // columns are dropped, which means an unexpected filled cell shows up as an extra entry.
    for (int i = 0; i < r.size(); ++i)
        if (!r[i].isEmpty()) s << QString("%1=%2").arg(i + 1).arg(r[i]);
    return s;
}

} // namespace

TEST(QuotientDigit, CountsUpAndNeverHangsOnZero) {
    EXPECT_EQ(quotientDigit(17, 4), 4);
    EXPECT_EQ(quotientDigit(16, 4), 4);
    EXPECT_EQ(quotientDigit(3, 4), 0);
    EXPECT_EQ(quotientDigit(0, 7), 0);
    // 7 x 18 = 126 still fits into 130 and 8 x 18 = 144 does not: the divisor may have two digits.
    EXPECT_EQ(quotientDigit(130, 18), 7);
    // A zero divisor would make the count endless.
    EXPECT_EQ(quotientDigit(57, 0), 0);
    // Multiples of -3 only fall, so counting up until they pass 57 would not end either.
    EXPECT_EQ(quotientDigit(57, -3), 0);
}

// In top, "|" separates the first quotient digit from the last one with its remainder; problems of
// one step have no "|". The struck list names the cells crossed out by a borrow.
struct EasyDivCase {
    const char *dividend, *divisor;
    bool twoSteps;
    const char *top, *result, *remainder;
    QStringList struck;
};

TEST(EasyDivision, StepsQuotientAndBorrows) {
    // Two steps are needed when the tens digit is at least the divisor: 5 holds a 4, but the 3 of
    // 30 does not, so 30 is divided at once. Strikes appear only where a subtraction borrows: 30 -
    // 28 must, 23 - 20 need not, and in 71 / 3 it is the second step, 11 - 9, that does.
    const EasyDivCase cases[] = {
        {"57", "4", true, "1|4 R 1", "14", "Remainder = 1", {}},
        {"81", "4", true, "2|0 R 1", "20", "Remainder = 1", {}},
        {"99", "9", true, "1|1 R 0", "11", "Remainder = 0", {}},
        {"90", "9", true, "1|0 R 0", "10", "Remainder = 0", {}},
        {"30", "4", false, "7 R 2", "7", "Remainder = 2", {"etn1", "etn2"}},
        {"23", "4", false, "5 R 3", "5", "Remainder = 3", {}},
        {"36", "9", false, "4 R 0", "4", "Remainder = 0", {}},
        {"05", "7", false, "0 R 5", "0", "Remainder = 5", {}},
        {"71", "3", true, "2|3 R 2", "23", "Remainder = 2", {"ern3", "ern4"}},
    };
    for (const EasyDivCase& c : cases) {
        SCOPED_TRACE(std::string(c.dividend) + "/" + c.divisor);
        const Working w = workEasyDivision(c.dividend, c.divisor);
        EXPECT_EQ(w.text("lblque"), QString(c.dividend) + " " + kDiv + " " + c.divisor + " = ");
        EXPECT_EQ(w.shown("Frame2"), c.twoSteps);
        EXPECT_EQ(w.shown("Label1"), c.twoSteps);
        // The step count decides where the final digit stands: etop1 in Frame14 for one step,
        // etop3 in Frame2 for two, with etop2 holding the digit before it.
        EXPECT_EQ(c.twoSteps ? w.text("etop2") + "|" + lastOnTop(w, "etop3", "Frame2") : lastOnTop(w, "etop1", "Frame14"),
                  c.top);
        // "R" may appear only in the frame that finishes the problem, or an intermediate rest
        // would look like the answer.
        EXPECT_FALSE(w.shown(remainderMark(c.twoSteps ? "Frame14" : "Frame2")));
        EXPECT_EQ(w.text("leq3"), c.result);
        EXPECT_EQ(w.text("lblrem"), c.remainder);
        EXPECT_EQ(struckOf(w, {"etn1", "etn2", "ern3", "ern4"}), c.struck);
    }
}

TEST(EasyDivision, WorkedDetails) {
    const Working a = workEasyDivision("30", "4");
    // 30 - 28: the units 0 is less than 8, so the 3 becomes 2 and the 0 becomes 10. Then 10 - 8 =
    // 2 and 2 - 2 = 0, which gives the difference "02".
    EXPECT_EQ(joined(a, {"edn1", "edn2"}), "28");
    EXPECT_EQ(joined(a, {"emin1", "emin2"}), "210");
    EXPECT_TRUE(a.shown("emin1") && a.shown("emin2"));
    EXPECT_EQ(joined(a, {"ern1", "ern2"}), "02");
    const Working b = workEasyDivision("57", "4");
    // First step of 57 / 4: product 4, rest 5 - 4 = 1, and the 7 brought down beside it makes 17.
    // The second step then subtracts 16 and leaves "01".
    EXPECT_EQ(joined(b, {"edn1", "ern1", "ern2"}), "417");
    EXPECT_EQ(joined(b, {"errn1", "errn2", "erm1", "erm2"}), "1601");
    EXPECT_FALSE(b.shown("emin3") || b.shown("emin4") || b.shown("edn2") || b.shown("edn4"));
    EXPECT_TRUE(b.shown("id1") && b.shown("id2"));
    const Working z = workEasyDivision("81", "4");
    // The second quotient digit is 0, and its product is still written out as two zeros, so the
    // step does not vanish.
    EXPECT_EQ(joined(z, {"errn1", "errn2"}), "00");
}

TEST(EasyDivision, RowsOfTheSolutionList) {
    // Whole rows are compared, so the position of empty columns counts too. Some columns change
    // their role with the number of steps: the tenth holds the product digit 8 for 30 / 4 but the
    // arrow "|" for 57 / 4, and the eleventh has a rule of six or of five underscores.
    EXPECT_EQ(easyDivisionRow(workEasyDivision("30", "4")),
              (QStringList{"4", "30", "4", "7 R 2", "2", "10", "3", "0", "2", "8", "______", "0", "2", "", "", "", "",
                           "", "", "", "-", "", "_", "_", "", ""}));
    EXPECT_EQ(easyDivisionRow(workEasyDivision("57", "4")),
              (QStringList{"4", "57", "4", "1 4 R 1", "", "", "5", "7", "4", "|", "_____", "", "", "1", "7", "1", "6",
                           "_____", "0", "1", "-", "-", "", "", "", ""}));
}

// The quotient is the text as written, zeros included: 012 / 5 gives "02" and 001 / 2 gives "00",
// because the shortest working here has two steps.
struct MediumDivCase {
    const char *dividend, *divisor, *quotient, *lastTop;
    int remainder;
    bool threeSteps;
};

TEST(MediumDivision, QuotientRemainderAndSteps) {
    // Three steps occur when the first digit is at least the divisor, as with 7 in 735 / 3.
    // Otherwise the first two digits are taken together, as with 48 in 482 / 7, and two steps
    // remain, even for 001 / 2.
    const MediumDivCase cases[] = {
        {"482", "7", "68", "8 R 6", 6, false},   {"402", "9", "44", "4 R 6", 6, false},
        {"100", "9", "11", "1 R 1", 1, false},   {"640", "8", "80", "0 R 0", 0, false},
        {"735", "3", "245", "5 R 0", 0, true},   {"907", "3", "302", "2 R 1", 1, true},
        {"961", "3", "320", "0 R 1", 1, true},   {"724", "3", "241", "1 R 1", 1, true},
        {"999", "1", "999", "9 R 0", 0, true},   {"012", "5", "02", "2 R 2", 2, false},
        {"001", "2", "00", "0 R 1", 1, false},
    };
    for (const MediumDivCase& c : cases) {
        SCOPED_TRACE(std::string(c.dividend) + "/" + c.divisor);
        const Working w = workMediumDivision(c.dividend, c.divisor);
        EXPECT_EQ(w.text("lblque"), QString(c.dividend) + " " + kDiv + " " + c.divisor + " = ");
        EXPECT_EQ(w.text("lmq1"), c.dividend);
        EXPECT_EQ(w.text("lmq3"), c.quotient);
        EXPECT_EQ(w.text("lblrem"), "Remainder = " + QString::number(c.remainder));
        EXPECT_EQ(w.shown("Frame4"), c.threeSteps);
        EXPECT_EQ(w.shown("Label5"), c.threeSteps);
        // The last digit stands in mtop6 of Frame4 after three steps and in mtop3 of Frame3 after
        // two.
        EXPECT_EQ(c.threeSteps ? lastOnTop(w, "mtop6", "Frame4") : lastOnTop(w, "mtop3", "Frame3"), c.lastTop);
        EXPECT_FALSE(w.shown(remainderCell(c.threeSteps ? "Frame3" : "Frame4")));
        EXPECT_EQ(w.find("Line6")->x2.value(), c.threeSteps ? 1320 : 1680);
    }
}

TEST(MediumDivision, BorrowsAndArrows) {
    // 482 / 7: the second step borrows one column to the right.
    const Working a = workMediumDivision("482", "7");
    // 48 - 42 = 6, and the 2 brought down makes "062". Taking 56 from 62 borrows: 6 becomes 5 and
    // 2 becomes 12, hence "512" below. Product and difference of that step are padded to three
    // cells, "056" and "006".
    EXPECT_EQ(joined(a, {"mdn1", "mdn2", "mrn1", "mrn2", "mrn3"}), "42062");
    EXPECT_EQ(joined(a, {"mmin5", "mmin6"}), "512");
    EXPECT_EQ(a.find("mmin5")->left.value(), 1145);
    EXPECT_EQ(a.find("mmin6")->left.value(), 1485);
    // 48 - 42 needs no borrow, so the dividend digits stay unstruck; only the 6 and the 2 of the
    // second step are crossed out.
    EXPECT_EQ(struckOf(a, {"mtn4", "mtn5", "mrn4", "mrn5", "mrn6"}), (QStringList{"mrn5", "mrn6"}));
    EXPECT_EQ(joined(a, {"mrrn1", "mrrn2", "mrrn3", "mrrrn1", "mrrrn2", "mrrrn3"}), "056006");
    EXPECT_TRUE(a.shown("md2") && a.shown("md4"));
    EXPECT_FALSE(a.shown("md1") || a.shown("md3") || a.shown("md5"));

    // 402 / 9: both steps borrow; the first borrow repeats in the second frame.
    const Working b = workMediumDivision("402", "9");
    // 40 - 36 turns 4 into 3 and 0 into 10, which reads "310" once per frame.
    EXPECT_EQ(joined(b, {"mmin1", "mmin2", "mmin3", "mmin4"}), "310310");
    EXPECT_EQ(struckOf(b, {"mtn1", "mtn2", "mtn4", "mtn5"}), (QStringList{"mtn1", "mtn2", "mtn4", "mtn5"}));
    EXPECT_EQ(joined(b, {"mdn1", "mdn2", "mrn1", "mrn2"}), "3604");

    // 640 / 8: the second digit is 0 and the units come straight down.
    const Working c = workMediumDivision("640", "8");
    EXPECT_EQ(joined(c, {"mrrn1", "mrrn2", "mrrrn1", "mrrrn2", "mrrrn3"}), "00000");
    // 0 - 0 needs no borrow, so no labels may appear; the third cell of the product stays hidden
    // as well.
    EXPECT_FALSE(c.shown("mrrn3") || c.shown("mrn6") || c.shown("mmin5") || c.shown("mmin6"));
    EXPECT_TRUE(c.shown("md4") && c.shown("md5"));

    // 735 / 3: three steps with both arrows in the third frame.
    const Working d = workMediumDivision("735", "3");
    EXPECT_TRUE(d.shown("md1") && d.shown("md3") && d.shown("md5") && d.shown("md6") && d.shown("md7"));
    // The frame suffixes "R" and "rem" name the cells that follow the quotient. The last step
    // subtracts 15 from 15, so product and difference read "015" and "000".
    EXPECT_EQ(joined(d, {"mtop4", "mtop5", "mtop6", "Frame4R", "Frame4rem"}), "245R0");
    EXPECT_EQ(joined(d, {"mrrrrn1", "mrrrrn2", "mrrrrn3", "mrrrrrn1", "mrrrrrn2", "mrrrrrn3"}), "015000");
}

TEST(MediumDivision, RowsOfTheSolutionList) {
    // The third cells of the second step are not beside their neighbours: 062 is spread over
    // columns 16, 17 and 44, and 056 over 18, 19 and 45. The borrow is split in the same way, 5 in
    // column 15 and 12 in column 42.
    EXPECT_EQ(filled(mediumDivisionRow(workMediumDivision("482", "7"))),
              (QStringList{"1=7", "2=482", "3=7", "4=6 8 R 6", "7=4", "8=8", "9=2", "10=4", "11=2", "12=|",
                           "13=_____", "15=5", "16=0", "17=6", "18=0", "19=5", "20=_____", "23=0", "24=0", "25=6",
                           "33=-", "34=-", "39=_", "42=12", "43=_", "44=2", "45=6"}));
    EXPECT_EQ(filled(mediumDivisionRow(workMediumDivision("735", "3"))),
              (QStringList{"1=3", "2=735", "3=3", "4=2 4 5 R 0", "7=7", "8=3", "9=5", "10=6", "11=|",
                           "12=||||||||||", "13=_____", "16=1", "17=3", "18=1", "19=2", "20=_____", "23=0", "24=1",
                           "25=5", "26=0", "27=1", "28=5", "29=_____", "30=0", "31=0", "32=0", "33=-", "34=-",
                           "35=-"}));
    // A second digit of 0 brings the units down by the long arrow: no product cells.
    const SolutionRow r = mediumDivisionRow(workMediumDivision("640", "8"));
    // Indexes count from 0 here, so r[10] is what filled() calls column 11, the 4 of 8 x 8 = 64.
    // r[43] and r[44] are columns 44 and 45, where 482 / 7 has its third cells.
    EXPECT_EQ(r[10], "4");
    EXPECT_EQ(r[11], "||||||||||");
    EXPECT_EQ(r[43], "");
    EXPECT_EQ(r[44], "");
}

struct HardDivCase {
    const char *dividend, *divisor, *quotient, *lastTop;
    int remainder, steps;
};

TEST(HardDivision, QuotientRemainderAndSteps) {
    // The steps depend on how many leading digits reach the divisor: 9 holds a 7, so four; 20
    // holds 13, so three; 15 is below 18, so 157 is taken first and two remain. 1234 / 12 is the
    // edge case where the leading digits equal the divisor. For 0010 / 01 the work starts at 001
    // and gives "10".
    const HardDivCase cases[] = {
        {"9000", "7", "1285", "5 R 5", 5, 4},  {"7384", "6", "1230", "0 R 4", 4, 4},
        {"2005", "13", "154", "4 R 3", 3, 3},  {"9999", "20", "499", "9 R 19", 19, 3},
        {"1234", "12", "102", "2 R 10", 10, 3}, {"1570", "18", "87", "7 R 4", 4, 2},
        {"1000", "20", "50", "0 R 0", 0, 2},   {"0010", "01", "10", "0 R 0", 0, 2},
        {"1900", "99", "19", "9 R 19", 19, 2}, {"5678", "1", "5678", "8 R 0", 0, 4},
    };
    for (const HardDivCase& c : cases) {
        SCOPED_TRACE(std::string(c.dividend) + "/" + c.divisor);
        const Working w = workHardDivision(c.dividend, c.divisor);
        EXPECT_EQ(w.text("lblque"), QString(c.dividend) + " " + kDiv + " " + c.divisor + " = ");
        EXPECT_EQ(w.text("lmq1"), c.dividend);
        EXPECT_EQ(w.text("lmq2"), c.divisor);
        EXPECT_EQ(w.text("lmq3"), c.quotient);
        EXPECT_EQ(w.text("lblrem"), "Remainder = " + QString::number(c.remainder));
        EXPECT_EQ(w.shown("Frame4"), c.steps >= 3);
        EXPECT_EQ(w.shown("Label2"), c.steps >= 3);
        EXPECT_EQ(w.shown("Frame6"), c.steps == 4);
        EXPECT_EQ(w.shown("Label5"), c.steps == 4);
        // The frame that ends the work holds as many quotient digits as there are steps; these are
        // its last quotient cell and its name. The loop below requires "R" to be hidden in the
        // other frames.
        const char* last = c.steps == 4 ? "mtop10" : c.steps == 3 ? "mtop6" : "mtop3";
        const char* frame = c.steps == 4 ? "Frame6" : c.steps == 3 ? "Frame4" : "Frame3";
        EXPECT_EQ(lastOnTop(w, last, frame), c.lastTop);
        for (const char* other : {"Frame3", "Frame4", "Frame6"})
            if (QString(other) != frame) { EXPECT_FALSE(w.shown(remainderMark(other))) << other; }
        EXPECT_EQ(w.find("Line6")->x2.value(), c.steps == 2 ? 2040 : 1680);
    }
}

TEST(HardDivision, BorrowLabelsOverStruckDigits) {
    // 9000 / 7: steps 2 to 4 borrow; the last frame repeats every borrow.
    const Working a = workHardDivision("9000", "7");
    // 20 - 14 borrows as 1 and 10, 60 - 56 as 5 and 10, 40 - 35 as 3 and 10; joined, that is
    // "110510310". Each borrow strikes two digits, hence the six struck cells.
    EXPECT_EQ(joined(a, {"mmin15", "mmin16", "mmin17", "mmin18", "mmin19", "mmin20"}), "110510310");
    EXPECT_EQ(struckOf(a, {"mrn10", "mrn12", "mrrrn9", "mrrrn10", "mrrrrrn7", "mrrrrrn8"}).size(), 6);
    EXPECT_EQ(joined(a, {"btm1", "btm2", "btm3", "btm4", "last1", "last2", "last3", "last4"}), "00350005");
    // The arrows differ in length because each ends at the row where its digit is brought down.
    EXPECT_EQ(a.find("md11")->height.value(), arrowHeightTo(kFourthRow));
    EXPECT_EQ(a.find("md12")->height.value(), arrowHeightTo(kThirdRow));
    EXPECT_FALSE(a.shown("mdn8") || a.shown("mrn13") || a.shown("mrrn10"));

    // 1570 / 18: two steps; 2 over the struck 3 and 10 over the struck 0.
    const Working b = workHardDivision("1570", "18");
    // 157 - 144 = 13, and the 0 brought down makes "0130". The second step takes 7 x 18 = 126 from
    // it and leaves 4.
    EXPECT_EQ(joined(b, {"mdn1", "mdn2", "mdn2a", "mrn1", "mrn2", "mrn3", "mrn3a"}), "1440130");
    EXPECT_EQ(joined(b, {"mmin6a", "mmin6b"}), "210");
    EXPECT_FALSE(b.shown("mmin6"));
    EXPECT_EQ(struckOf(b, {"mrn5", "mrn6", "mdn4b"}), (QStringList{"mrn6", "mdn4b"}));
    EXPECT_EQ(joined(b, {"mrrn1", "mrrn2", "mrrn3", "mrrn3a", "mrrrn1", "mrrrn2", "mrrrn3", "mrrrn3a"}),
              "01260004");

    // 1900 / 99: a borrow that runs over three columns.
    const Working c = workHardDivision("1900", "99");
    // 190 - 99: the last 0 becomes 10 and the 9 drops to 8, which is too small for 9, so it takes
    // from the 1 and becomes 18 while the 1 becomes 0. The three labels 0, 18 and 10 join to
    // "01810", and the rest is 91.
    EXPECT_EQ(joined(c, {"mmin1", "mmin2", "mmin2a"}), "01810");
    EXPECT_EQ(joined(c, {"mrn1", "mrn2", "mrn3"}), "091");
    EXPECT_EQ(joined(c, {"mrrn1", "mrrn2", "mrrn3", "mrrn3a", "mrrrn1", "mrrrn2", "mrrrn3", "mrrrn3a"}),
              "08910019");

    // 2005 / 13: the second step's partial number starts in column 2.
    const Working d = workHardDivision("2005", "13");
    // 20 - 13 borrows as 1 and 10, then 70 - 65 as 6 and 10. The third step, 55 - 52 = 3, borrows
    // nothing.
    EXPECT_EQ(joined(d, {"mmin1", "mmin2", "mmin5", "mmin6"}), "110610");
    EXPECT_EQ(d.find("mmin5")->left.value(), 1140);
    EXPECT_FALSE(d.shown("mmin5c"));
    EXPECT_EQ(joined(d, {"mrrrrn1", "mrrrrn2", "mrrrrn3", "mrrrrn4", "mrrrrrn1", "mrrrrrn2", "mrrrrrn3",
                         "mrrrrrn4"}),
              "00520003");
    EXPECT_EQ(d.find("Line25")->x2.value(), 2040);
}

TEST(HardDivision, RowsOfTheSolutionList) {
    // Digits of one number may lie far apart here too: the product 144 is in columns 11, 12 and
    // 67, and the second product 0126 in 22 to 24 and 71. Its borrow puts the 2 in column 18 and
    // the 10 in column 68.
    EXPECT_EQ(filled(hardDivisionRow(workHardDivision("1570", "18"))),
              (QStringList{"1=18", "2=1570", "3=18", "4=8 7 R 4", "7=1", "8=5", "9=7", "10=0", "11=1", "12=4",
                           "14=|", "15=_______", "18=2", "19=0", "20=1", "21=3", "22=0", "23=1", "24=2",
                           "25=_________", "29=0", "30=0", "31=0", "32=4", "53=-", "54=-", "61=_", "67=4", "68=10",
                           "69=_", "70=0", "71=6"}));
    const SolutionRow four = hardDivisionRow(workHardDivision("9000", "7"));
    // These are the borrows of steps two, three and four. The "|" keeps the cells apart, so "1"
    // and "10" cannot be mistaken for "11" and "0".
    EXPECT_EQ(four[15] + "|" + four[16], "1|10");
    EXPECT_EQ(four[25] + "|" + four[26], "5|10");
    EXPECT_EQ(four[37] + "|" + four[38], "3|10");
    // The numbers listed are columns counted from 1, hence the - 1.
    for (int num : {59, 60, 62, 63, 65, 66}) EXPECT_EQ(four[num - 1], "_") << num;
    EXPECT_EQ(four[11], "|");
    // The arrows are drawn as runs of bars, 1, 10 and 17 long, since each later digit comes down
    // past more rows.
    EXPECT_EQ(four[12], QString(10, '|'));
    EXPECT_EQ(four[13], QString(17, '|'));
    EXPECT_EQ(four[51], "5");
    EXPECT_EQ(four[3], "1 2 8 5 R 5");

    const SolutionRow three = hardDivisionRow(workHardDivision("2005", "13"));
    EXPECT_EQ(three.mid(4, 2), (QStringList{"1", "10"}));
    EXPECT_EQ(three.mid(56, 2), (QStringList{"_", "_"}));
    // The second step's borrow shifts with the start of the work: columns 16 and 17 for 9000 / 7,
    // but 17 and 18 here, as the first quotient digit stands one place further right.
    EXPECT_EQ(three.mid(16, 2), (QStringList{"6", "10"}));
    // Columns 26 to 28 take the third step's borrow; 55 - 52 needs none, so they stay empty.
    EXPECT_EQ(three.mid(25, 3), (QStringList{"", "", ""}));
    EXPECT_EQ(three.mid(39, 4).join(""), "0003");
    EXPECT_EQ(three[12], "|");
    EXPECT_EQ(three[13], QString(8, '|'));
    // Joining nine columns into an empty string proves that each of them is empty, so a problem of
    // three steps leaves nothing behind for a fourth.
    EXPECT_EQ(three.mid(43, 9).join(""), "");
}

TEST(HardDivision, RowKeepsEveryBorrowOverTheDividend) {
    // Columns 5, 6 and 73 hold the borrow labels over dividend digits 1 to 3,
    // 57, 58 and 74 their strike marks; the row must show what the screen shows.
    struct Case {
        const char *dividend, *divisor;
        QStringList borrows, strikes;
    };
    // In 1204 / 13 the first step is 120 - 117: the 2 becomes 1 and the 0 becomes 10, while the
    // leading 1 is untouched. 9000 / 7 borrows only in later steps, above digits that are not the
    // dividend's, so these columns stay empty.
    const Case cases[] = {
        {"1204", "13", {"", "1", "10"}, {"", "_", "_"}},   // two steps, the third digit borrows
        {"1900", "99", {"0", "18", "10"}, {"_", "_", "_"}}, // two steps, borrows over three columns
        {"1570", "18", {"", "", ""}, {"", "", ""}},        // two steps, no borrow
        {"2005", "13", {"1", "10", ""}, {"_", "_", ""}},   // three steps
        {"9000", "7", {"", "", ""}, {"", "", ""}},         // four steps
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.dividend) + " / " + k.divisor);
        const Working w = workHardDivision(k.dividend, k.divisor);
        const SolutionRow r = hardDivisionRow(w);
        // Must stop the test, as r[73] is read next and needs a row of full length.
        ASSERT_EQ(r.size(), 74);
        EXPECT_EQ((QStringList{r[4], r[5], r[72]}), k.borrows);
        EXPECT_EQ((QStringList{r[56], r[57], r[73]}), k.strikes);
    }
    // The screen itself shows the 10 over the struck 0 of 1204.
    const Working w = workHardDivision("1204", "13");
    EXPECT_TRUE(w.shown("mmin4a"));
    EXPECT_EQ(w.text("mmin4a"), "10");
    EXPECT_TRUE(w.struck("mtn6"));
}

TEST(Division, EveryQuotientAndRemainderIsRight) {
    // The written working must always end in the true quotient and remainder,
    // every difference cell a single digit.
    auto check = [](const Working& w, int x, int d) {
        // Working for two-digit dividends keeps its quotient in leq3, the other two kinds in lmq3.
        // toInt drops leading zeros, so "02" counts as 2. A failed ASSERT leaves only this lambda,
        // and the sweep goes on with the next problem.
        ASSERT_EQ(w.text(w.find("lmq3") ? "lmq3" : "leq3").toInt(), x / d) << x << " / " << d;
        ASSERT_EQ(w.text("lblrem"), "Remainder = " + QString::number(x % d)) << x << " / " << d;
        for (const QString& name : w.names()) {
            // The prefixes pick the cells to test; borrow labels such as mmin6 are passed over,
            // because they may rightly hold "10" or "18". Several product cells, mrrn1 for
            // example, share the prefix and are held to the same rule.
            if (!name.startsWith("mr") && !name.startsWith("last") && !name.startsWith("er")) continue;
            if (!w.shown(name) || !w.find(name)->text) continue;
            const QString t = w.text(name);
            // A wrong borrow would leave a difference below 0 or above 9, which takes two
            // characters. An empty text in a visible cell fails as well.
            ASSERT_TRUE(t.size() == 1 && t[0].isDigit()) << qPrintable(name) << "=" << qPrintable(t) << " in " << x
                                                         << " / " << d;
        }
    };
    // The dividend is padded to its full number of digit cells, so 5 is worked as "05". Every
    // dividend from 0 up is tried with every divisor from 1 to 9.
    for (int x = 0; x <= 99; ++x)
        for (int d = 1; d <= 9; ++d) check(workEasyDivision(QString::number(x).rightJustified(2, '0'), QString::number(d)), x, d);
    for (int x = 0; x <= 999; ++x)
        for (int d = 1; d <= 9; ++d)
            check(workMediumDivision(QString::number(x).rightJustified(3, '0'), QString::number(d)), x, d);
    // A sample keeps this sweep short: 271 dividends, 37 apart, with 31 divisors. These are 1 to
    // 20 one by one, then 27, 34 and so on up to 97, which makes 8401 problems instead of 990000.
    for (int x = 0; x <= 9999; x += 37)
        for (int d = 1; d <= 99; d += (d < 20 ? 1 : 7))
            check(workHardDivision(QString::number(x).rightJustified(4, '0'), QString::number(d).rightJustified(2, '0')),
                  x, d);
}
