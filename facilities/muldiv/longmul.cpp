/*
 * Works multiplications of 2 by 1, 2 by 2 and 3 by 3 digits as on paper, writing each digit, carry
 * and partial product into named cells of a Working. A solver splits the operand texts into
 * digits, multiplies from the right with the carries, copies finished cells into the cells of
 * later panels and, when the bottom number has two or three digits, adds the partial products
 * column by column. Later steps read back cells that earlier steps wrote, so their order matters.
 * The row functions go the other way and list solved labels, read through a CellSource, in a fixed
 * column order.
 */
#include "facilities/muldiv/longmul.h"

namespace sb::muldiv {

namespace {

const QString kBreak = QStringLiteral("\r\n\r\n");


// A value of 10 or more is written as its tens and units characters.
QString tensOf(int v) { return QString::number(v).left(1); }
// Both helpers hold for 10 to 99 only: 123 would give 1 and 3 and lose the 2. The solvers stay
// within that, as the largest step is 9 x 9 plus a carry of 8, which is 89.
QString unitsOf(int v) { return QString::number(v).right(1); }

// A carry label counts only while it is shown.
int carry(const Working& w, const QString& name) { return w.shown(name) ? w.num(name) : 0; }
// A hidden carry still yields a field, an empty one, so the columns after it keep their places.
QString shownText(const CellSource& c, const QString& name) { return c.shown(name) ? c.text(name) : QString(); }

// Puts v into a result cell; a two-digit v shows its tens in the carry label.
void writeWithCarry(Working& w, int v, const QString& result, const QString& carryLabel) {
    // 7 x 8 = 56 puts 6 in the result cell and 5 in the carry label; 3 x 3 = 9 puts 9 in the
    // result and hides the label.
    if (v >= 10) {
        w.show(carryLabel);
        w.put(carryLabel, tensOf(v));
        w.put(result, unitsOf(v));
    } else {
        // Hiding writes no text, so the shown state is what tells a live carry; carry() depends on
        // it.
        w.hide(carryLabel);
        w.put(result, v);
    }
}

// The last digit of a row: units into one cell, tens (or "0") into the next.
void writeLast(Working& w, int v, const QString& units, const QString& tens) {
    if (v >= 10) {
        w.put(units, unitsOf(v));
        w.put(tens, tensOf(v));
    } else {
        w.put(units, v);
        // The zero is needed: the sum panels add this cell as a number, so it has to hold a digit
        // even when nothing is left over.
        w.put(tens, "0");
    }
}

void copy(Working& w, const QString& from, std::initializer_list<const char*> to) {
    // Only the text is copied. Whether a label is shown has to be passed on separately, as is done
    // for mtop2 and mtop4.
    const QString t = w.text(from);
    for (const char* n : to) w.put(n, t);
}

} // namespace

QString easyMultiplicationInstructions() {
    // The joined literals meet kBreak first, which makes the whole chain a QString; two const
    // char* operands side by side would not compile.
    return "Instruction:1 - When you start to multiply the numbers and if the bottom number is a single digit "
           "number, then multiply that number with the single digit number of the top number (Multiply right to "
           "left)" +
           kBreak +
           "Instruction:2 - If the multiplication of two numbers is greater than nine, then put the right side of "
           "the multiplication in the answer and left side of the multiplication on the next top number. If there "
           "is no next number, then put the whole multiplication plus any number on the top number in the result" +
           kBreak +
           "Instruction:3 - If the multiplication of two numbers is equal or less than nine, then put the whole "
           "multiplication in the result" +
           kBreak;
}

namespace {
// Shared by the 2 by 2 and 3 by 3 texts; the 2 by 1 text words its own rule, so a change here does
// not reach it.
const char* kInstruction2 =
    "Instruction:2 - If the multiplication of two numbers is greater than 9, then put the right side of the "
    "multiplication in the answer and left side of the multiplication on the next top number. If there is no next "
    "number, then put the whole multiplication plus any number on the top number in the result.";
const char* kInstruction4 =
    "Instruction:4 - Once you finished the multiplication of the first digit of the bottom number from the right "
    "side with the whole top number, then put a zero under the result, then multiply the second digit of the "
    "bottom number from the right side with the whole top number.";
} // namespace

QString mediumMultiplicationInstructions() {
    return QString("Instruction:1 - When you start to multiply the numbers and if the bottom number is a double "
                   "digits number, then multiply the first digit of the bottom number from the right side with the "
                   "single digit number of the top number from the right side.") +
           kBreak + kInstruction2 + kBreak +
           "Instruction:3 - If the multiplication of two numbers is equal or less than 9, then put the whole "
           "multiplication in the result." +
           kBreak + kInstruction4 + kBreak +
           "Instruction:5 - Once you finished the multiplication of both digits of the bottom number from the "
           "right side with the whole top number then you will get two results just add those two results that "
           "will be the answer of your problem of the multiplication." +
           kBreak;
}

QString hardMultiplicationInstructions() {
    // Unlike the other two texts, this one ends without a trailing kBreak.
    return QString("Instruction:1 - When you start to multiply the numbers and if the bottom number is a three "
                   "digits number, then multiply the first digit of the bottom number from the right side with the "
                   "single digit number of the top number from the right side.") +
           kBreak + kInstruction2 + kBreak +
           "Instruction:3 - If the multiplication of two numbers is equal or less than 9, then put the whole "
           "multiplication in the result" +
           kBreak + kInstruction4 + kBreak +
           "Instruction:5 - Once you finished the multiplication of the second digit of the bottom number from the "
           "right side with the whole top number, then put two zero under the result, then multiply the third digit "
           "of the bottom number from the right side with the whole top number." +
           kBreak +
           "Instruction:6 - Once you finished the multiplication of the all three digits of the bottom number from "
           "the right side with the whole top number, then you will get three results just add those three results "
           "that will be the answer of your problem of the multiplication.";
}

// For 47 X 8, panel 2 gives 7 x 8 = 56, so ea1 is 6 and etop1 is 5; panel 3 gives 4 x 8 + 5 = 37,
// and the answer joins 37 and 6 into 376.
Working workEasyMultiplication(const QString& top, const QString& multiplier) {
    Working w;
    w.put("lblecondition", easyMultiplicationInstructions());
    w.put("etop1", "");
    w.put("etop2", "");
    w.put("lblen1", top);
    w.put("lblen2", multiplier);
    w.put("lblque", top + " X " + multiplier + " = ");

    // Digits are taken by position, so the top number needs both characters: 7 has to arrive as
    // 07, or its digit would count as tens.
    const QString tens = top.mid(0, 1), units = top.mid(1, 1), m = multiplier.right(1);
    // Panel 2: the units digit times the multiplier.
    w.put("etn1", tens);
    w.put("etn2", units);
    w.put("ebn2", m);
    const int p = units.toInt() * m.toInt();
    if (p < 10) {
        w.hide("etop1");
        w.put("ea1", p);
    } else {
        w.show("etop1");
        w.put("ea1", unitsOf(p));
        w.put("etop1", tensOf(p));
    }
    // Panel 3: the tens digit times the multiplier, plus the carry.
    w.put("etn3", tens);
    w.put("etn4", units);
    w.put("ebn4", m);
    w.put("ea2", w.text("ea1"));
    // Here the carry is judged by the text of etop1, not by its shown state as in the other
    // solvers, so the text etop1 was given at the start decides the case p < 10.
    const QString c = w.text("etop1");
    if (c.isEmpty()) {
        w.hide("etop2");
    } else {
        w.put("etop2", c);
        w.show("etop2");
    }
    // No column follows, so both digits stay in this one cell.
    w.put("ea3", tens.toInt() * m.toInt() + (c.isEmpty() ? 0 : c.toInt()));
    w.put("lblans", top + " X " + multiplier + " = " + w.text("ea3") + w.text("ea2"));
    return w;
}

// For 47 X 36, the units row becomes 0282 (7 x 6 = 42, then 4 x 6 + 4 = 28) and the tens row 1410
// (7 x 3 = 21, then 4 x 3 + 2 = 14); their sum is 1692.
Working workMediumMultiplication(const QString& top, const QString& bottom) {
    Working w;
    w.put("lblecondition", mediumMultiplicationInstructions());
    w.put("lblmn1", top);
    w.put("lblmn2", bottom);
    w.put("lblque", top + " X " + bottom + " = ");

    const QString tt = top.mid(0, 1), tu = top.mid(1, 1), bt = bottom.mid(0, 1), bu = bottom.mid(1, 1);
    // Fills five panels with the same digits: odd numbers hold tens and even numbers units, so
    // mtn6 is the top units digit and mbn5 the bottom tens digit.
    for (int i = 1; i <= 9; i += 2) {
        w.put(QString("mtn%1").arg(i), tt);
        w.put(QString("mtn%1").arg(i + 1), tu);
        w.put(QString("mbn%1").arg(i), bt);
        w.put(QString("mbn%1").arg(i + 1), bu);
    }

    // Step 1: top units x bottom units.
    writeWithCarry(w, w.num("mtn2") * w.num("mbn2"), "ma1", "mtop1");
    copy(w, "ma1", {"ma2", "ma5", "ma10", "ma17"});
    // mtop2 repeats the carry in the next panel and is what step 2 adds, so it has to be set
    // before that step.
    w.show("mtop2", w.shown("mtop1"));
    if (w.shown("mtop1")) w.put("mtop2", w.text("mtop1"));

    // Step 2: top tens x bottom units, plus the carry.
    writeLast(w, w.num("mtn3") * w.num("mbn4") + carry(w, "mtop2"), "ma3", "ma4");
    copy(w, "ma3", {"ma6", "ma11", "ma18"});
    copy(w, "ma4", {"ma7", "ma12", "ma19"});
    // Pads the units row to four digits, so that the thousands column of the sum has a cell to
    // add.
    w.put("ma20", "0");
    // This zero shifts the tens row one place to the left; it is copied on to ma13 and ma21 below.
    w.put("ma8", "0");

    // Step 3: top units x bottom tens, one column to the left.
    writeWithCarry(w, w.num("mtn6") * w.num("mbn5"), "ma9", "mtop3");
    copy(w, "ma8", {"ma13", "ma21"});
    copy(w, "ma9", {"ma14", "ma24"});
    w.show("mtop4", w.shown("mtop3"));
    if (w.shown("mtop3")) w.put("mtop4", w.text("mtop3"));

    // Step 4: top tens x bottom tens, plus the carry.
    writeLast(w, w.num("mtn7") * w.num("mbn7") + carry(w, "mtop4"), "ma15", "ma16");
    copy(w, "ma15", {"ma25"});
    copy(w, "ma16", {"ma26"});

    // Sum panel, from the units leftwards.
    writeWithCarry(w, w.num("ma17") + w.num("ma21"), "mbottom1", "matop1");
    writeWithCarry(w, w.num("ma18") + w.num("ma24") + carry(w, "matop1"), "mbottom2", "matop2");
    writeWithCarry(w, w.num("ma19") + w.num("ma25") + carry(w, "matop2"), "mbottom3", "matop3");
    // No carry label is needed, since the largest product, 9801, has four digits.
    w.put("mbottom4", w.num("ma20") + w.num("ma26") + carry(w, "matop3"));

    // The four cells are joined as they are, so 12 X 12 reads 0144.
    w.put("lblans", top + " X " + bottom + " = " + w.text("mbottom4") + w.text("mbottom3") + w.text("mbottom2") +
                        w.text("mbottom1"));
    return w;
}

namespace {
// One row of the 3-by-3 multiplication: the top digits times the bottom
// digit d, with its right and left carry labels and cells c1 (units) to c4.
void hardStep(Working& w, const QString& h, const QString& t, const QString& u, int d, const QString& right,
              const QString& left, const QString& c1, const QString& c2, const QString& c3, const QString& c4) {
    // The order runs units, tens, hundreds because each line reads the carry label the line before
    // has just set. For 123 by 6: 18 gives 8 carry 1, 13 gives 3 carry 1, and 7 gives 7 and 0.
    writeWithCarry(w, w.num(u) * d, c1, right);
    writeWithCarry(w, w.num(t) * d + carry(w, right), c2, left);
    writeLast(w, w.num(h) * d + carry(w, left), c3, c4);
}

QString n(const char* stem, int i) { return QString(stem) + QString::number(i); }
} // namespace

// For 123 X 456 the three rows are 0738, 0615 with one zero after it and 0492 with two; the
// columns add up to 056088.
Working workHardMultiplication(const QString& top, const QString& bottom) {
    Working w;
    w.put("lblecondition", hardMultiplicationInstructions());
    w.put("hn1", top);
    w.put("hn2", bottom);
    w.put("lblque", top + " X " + bottom + " = ");

    // Each panel takes three numbers, in the order hundreds, tens, units: htn4 to htn6 are the top
    // digits of step 2, and hbn5 in the same panel is the bottom tens digit.
    for (int i = 1; i <= 10; i += 3)
        for (int k = 0; k < 3; ++k) {
            w.put(n("htn", i + k), top.mid(k, 1));
            w.put(n("hbn", i + k), bottom.mid(k, 1));
        }

    // Step 1: by the bottom units.
    hardStep(w, "htn1", "htn2", "htn3", w.num("hbn3"), "htop1", "htop2", "hf1", "hf2", "hf3", "hf4");
    // Repeats the units row in three later blocks; the last, hf13 to hf16, is the one the sum
    // panel adds.
    for (int k = 1; k <= 4; ++k)
        for (int copyAt : {k + 4, k + 8, k + 12}) w.put(n("hf", copyAt), w.text(n("hf", k)));
    // hf17 and hf18 pad the units row to six columns, while hm1 and its repeats hm6 and hm11 are
    // the shift zero of the tens row.
    for (const char* z : {"hf17", "hf18", "hm1", "hm6", "hm11"}) w.put(z, "0");

    // Step 2: by the bottom tens, one place to the left.
    hardStep(w, "htn4", "htn5", "htn6", w.num("hbn5"), "htop3", "htop4", "hm2", "hm3", "hm4", "hm5");
    for (int k = 2; k <= 5; ++k)
        for (int copyAt : {k + 5, k + 10}) w.put(n("hm", copyAt), w.text(n("hm", k)));
    // hm16 pads the tens row on the left; hb1 and hb2, repeated as hb7 and hb8, shift the hundreds
    // row two places.
    for (const char* z : {"hm16", "hb1", "hb2", "hb7", "hb8"}) w.put(z, "0");

    // Step 3: by the bottom hundreds, two places to the left.
    hardStep(w, "htn7", "htn8", "htn9", w.num("hbn7"), "htop5", "htop6", "hb3", "hb4", "hb5", "hb6");
    for (int k = 3; k <= 6; ++k) w.put(n("hb", k + 6), w.text(n("hb", k)));

    // Sum panel: six columns from the units leftwards; the units never carry.
    w.put("ha1", w.num("hf13") + w.num("hm11") + w.num("hb7"));
    writeWithCarry(w, w.num("hf14") + w.num("hm12") + w.num("hb8"), "ha2", "ht2");
    writeWithCarry(w, w.num("hf15") + w.num("hm13") + w.num("hb9") + carry(w, "ht2"), "ha3", "ht3");
    writeWithCarry(w, w.num("hf16") + w.num("hm14") + w.num("hb10") + carry(w, "ht3"), "ha4", "ht4");
    writeWithCarry(w, w.num("hf17") + w.num("hm15") + w.num("hb11") + carry(w, "ht4"), "ha5", "ht5");
    // The largest product, 998001, has six digits, so this column stays below 10.
    w.put("ha6", w.num("hf18") + w.num("hm16") + w.num("hb12") + carry(w, "ht5"));

    QString product;
    // Runs from ha6 down to ha1 to put the highest place first, and keeps leading zeros.
    for (int i = 6; i >= 1; --i) product += w.text(n("ha", i));
    w.put("lblans", top + " X " + bottom + " = " + product);
    return w;
}

SolutionRow easyMultiplicationRow(const CellSource& c) {
    return {c.text("lblen1"), c.text("lblen2"), shownText(c, "etop2"), c.text("etn3"),
            c.text("etn4"),   c.text("ebn4"),   c.text("ea3"),         c.text("ea2")};
}

SolutionRow mediumMultiplicationRow(const CellSource& c) {
    // Of each pair of carry labels with the same digit, one is read: mtop3 for the tens step, then
    // mtop2 for the units step.
    SolutionRow r{c.text("lblmn1"), c.text("lblmn2"), shownText(c, "mtop3"), shownText(c, "mtop2"),
                  c.text("mtn9"),   c.text("mtn10"),  c.text("mbn9"),        c.text("mbn10"),
                  shownText(c, "matop3"), shownText(c, "matop2"), shownText(c, "matop1")};
    // Lists the units row, the tens row and the answer, each from thousands to units; ma21 ends
    // the second group as its shift zero.
    for (const char* name : {"ma20", "ma19", "ma18", "ma17", "ma26", "ma25", "ma24", "ma21", "mbottom4", "mbottom3",
                             "mbottom2", "mbottom1"})
        r << c.text(name);
    return r;
}

SolutionRow hardMultiplicationRow(const CellSource& c) {
    SolutionRow r{c.text("hn1"), c.text("hn2")};
    // Within each step the left carry comes before the right one, matching the left-to-right order
    // of the digits.
    for (const char* carryLabel : {"htop2", "htop1", "htop4", "htop3", "htop6", "htop5"})
        r << shownText(c, carryLabel);
    for (const char* name : {"htn10", "htn11", "htn12", "hbn10", "hbn11", "hbn12"}) r << c.text(name);
    for (const char* carryLabel : {"ht5", "ht4", "ht3", "ht2"}) r << shownText(c, carryLabel);
    // The loops count down because the cells are numbered from the units, and they read the last
    // copy of each row, the one used in the sum.
    for (int i = 18; i >= 13; --i) r << c.text(n("hf", i));
    for (int i = 16; i >= 11; --i) r << c.text(n("hm", i));
    for (int i = 12; i >= 7; --i) r << c.text(n("hb", i));
    for (int i = 6; i >= 1; --i) r << c.text(n("ha", i));
    return r;
}

} // namespace sb::muldiv
