/*
 * Works out a long division digit by digit, as on paper, and records each digit, borrow and arrow
 * as a named cell with a text, a visibility and a strike mark. The three work functions compare
 * the leading digits with the divisor to choose the number of steps, then call workStep for each
 * one. A step reads its partial number from cells that the code before it filled, so the order of
 * calls matters. Later panels repeat the cells of earlier steps. The three row functions read such
 * cells back into a numbered row of texts and tell the layout from the frames that are shown, so
 * both halves must agree on the frame and cell names.
 */
#include "facilities/muldiv/longdiv.h"

#include <QChar>

namespace sb::muldiv {

// Built from the code point, so the sign does not depend on the encoding of the source text.
QString divisionSign() { return QString(QChar(0x00F7)); }

// Both names derive from the frame's own: Frame3 gives Frame3R for the letter and Frame3rem for
// the number. writeRemainder fills these cells, and quotientLine finds the number again through
// remainderCell.
QString remainderMark(const QString& frame) { return frame + "R"; }
QString remainderCell(const QString& frame) { return frame + "rem"; }

// Counts up to the first multiple above x and steps back one: for x = 48 and divisor 7 the loop
// stops at k = 7, as 49 > 48, and the result is 6. Nothing here caps the result at 9. It is a
// single digit only while x is below ten times the divisor, which holds when x is a remainder with
// one more digit behind it.
int quotientDigit(int x, int divisor) {
    // With a divisor of 0, which toInt also gives for text that is no number, the loop condition
    // would stay true. Returning 0 instead makes workStep write a product of zeros and keep the
    // whole partial number as the remainder.
    if (divisor <= 0 || x < 0) return 0;
    int k = 1;
    while (k * divisor <= x) ++k;
    return k - 1;
}

namespace {

// A solution row holds only text, so a bring-down arrow becomes a run of bar characters, one or
// ten long. The 4-digit rows also need runs of eight and seventeen and make them with line().
const QString kShortBar = QStringLiteral("|");
const QString kLongBar = QString(10, QChar('|'));

// Lets a loop walk numbered cells: n("mtn", 4) is mtn4. Cells with a letter at the end, such as
// mrn3a, have to be named in full.
QString n(const char* stem, int i) { return QString(stem) + QString::number(i); }

// A cell that the working writes is a cell the child sees.
void write(Working& w, const QString& name, const QString& text) {
    w.put(name, text);
    w.show(name);
}
void write(Working& w, const QString& name, int v) { write(w, name, QString::number(v)); }
// Takes the text as it stands at the time of the call, so the step that writes the source cell has
// to run first.
void copyCell(Working& w, const QString& to, const QString& from) { write(w, to, w.text(from)); }

// The remainder follows the quotient in the last step frame only: an "R" of
// its own, then the remainder, each in a cell of its own.
void writeRemainder(Working& w, std::initializer_list<const char*> frames, const QString& last, int remainder) {
    // `last` has to be one of `frames`. If it matches none of them, every mark in the list is
    // hidden and the remainder is written nowhere.
    for (const char* f : frames) {
        const QString frame(f);
        if (frame == last) {
            write(w, remainderMark(frame), "R");
            write(w, remainderCell(frame), remainder);
        } else {
            w.hide(remainderMark(frame));
            w.hide(remainderCell(frame));
        }
    }
}

// A later panel repeats a borrow of an earlier one: the label with its value
// exactly when the earlier one is shown, the digit under it struck likewise.
void repeatBorrow(Working& w, const QString& label, const QString& fromLabel, const QString& digit,
                  const QString& fromDigit) {
    // Reads what workStep left in the earlier panel, so the call has to follow that step. After 52
    // - 49 the labels 4 and 12 come over and both digits are struck. After 58 - 56 nothing was
    // borrowed, so the label is hidden and the strike cleared.
    if (w.shown(fromLabel)) {
        write(w, label, w.text(fromLabel));
    } else {
        w.hide(label);
    }
    w.strike(digit, w.struck(fromDigit));
}

// The result of a step as numbers, while its single digits stay in the cells. For a positive
// divisor the remainder is below the divisor, which keeps the quotient of the next step to one
// digit.
struct Step {
    int quotient = 0;
    int remainder = 0;
};

// One step of the long division. `part` holds the cells of the partial
// number (its columns); `prod` and `diff` run from column 1 to the partial
// number's last column; `borrow` has one label per cell of `part` ("" where
// the column has none). The product is written right-aligned with "0" in
// front; the subtraction goes from the right, a column borrowing ten from
// its left neighbour when it is short, as written on paper.
Step workStep(Working& w, int divisor, const QStringList& part, const QStringList& prod, const QStringList& borrow,
              const QStringList& diff) {
    // The partial number is whatever the cells hold now, one digit each from left to right: 6 and
    // 2 give 62. A leading 0 does no harm, as 062 reads as 62 too.
    QString digits;
    for (const QString& c : part) digits += w.text(c);
    const int x = digits.toInt();
    Step s;
    s.quotient = quotientDigit(x, divisor);
    const int p = s.quotient * divisor;
    // Gives one digit to each product cell: 56 over three cells becomes 056. rightJustified would
    // not shorten a longer text, but the product is at most x and so has no more digits than
    // `part`, and `prod` has to be at least as long as `part`.
    const QString pstr = QString::number(p).rightJustified(prod.size(), QChar('0'));
    for (int i = 0; i < prod.size(); ++i) write(w, prod[i], QString(pstr[i]));

    // Lines `part` up with the right end of `prod` and `diff`. With three product cells under two
    // digits the offset is 1, so part[0] stands above prod[1]. `diff` needs as many cells as
    // `prod`, or the indexes below leave the list.
    const int offset = prod.size() - part.size();
    bool lent = false;
    // For 123 - 094, the 3 is short of 4, becomes 13 and leaves 9. The 2 has lent one, and the 1
    // that is left is short of 9, so it becomes 11 and leaves 2. The 1 has lent one, becomes 0 and
    // leaves 0. The labels read 0, 11, 13, all three digits are struck and the difference is 029.
    for (int i = part.size() - 1; i >= 0; --i) {
        const int digit = w.num(part[i]);
        const int below = pstr[offset + i].digitValue();
        // A 0 that has lent counts as -1, which is short of any product digit, so the borrow
        // passes on to the left: 100 - 098 gets the labels 0, 9, 10 and leaves 002.
        const int value = digit - (lent ? 1 : 0);
        const QString& label = borrow[i];
        int top = digit;
        bool lendsNext = false;
        // The leftmost column has nobody to borrow from. It does not run short either, because the
        // product is never larger than the partial number.
        if (value < below && i > 0) { // short: borrow ten from the left
            top = value + 10;
            lendsNext = true;
        } else if (lent) {
            top = value;
        }
        // A digit counts as changed when it lent, borrowed or did both. Label and strike both
        // follow this one flag, and ifStruck relies on that when it reads a label by the strike of
        // its digit.
        const bool changed = lent || lendsNext;
        // An empty name is passed only for first steps over a single digit. Such a column can
        // neither lend nor borrow, so no digit is struck without a label to show its new value.
        if (!label.isEmpty()) {
            if (changed) {
                write(w, label, top);
            } else {
                w.hide(label);
            }
        }
        w.strike(part[i], changed);
        write(w, diff[offset + i], top - below);
        lent = lendsNext;
    }
    // These columns have no digit of the partial number above them. The product digits here are
    // padding zeros, so the difference is 0 as well.
    for (int i = 0; i < offset; ++i) write(w, diff[i], "0");
    s.remainder = x - p;
    return s;
}

// Past the end of the text mid gives an empty string, so a dividend that is too short leaves a
// blank cell, and toInt reads that as 0.
QString digitOf(const QString& s, int i) { return s.mid(i, 1); }

// Column values only where the child sees them changed.
QString ifStruck(const CellSource& c, const QString& label, const QString& digit) {
    // The strike of the digit decides, not the text of the label, so a label's leftover text stays
    // out of the row while its digit is unstruck.
    return c.struck(digit) ? c.text(label) : QString();
}
QString bar(const CellSource& c, const QString& digit) { return c.struck(digit) ? QStringLiteral("_") : QString(); }
QString shownText(const CellSource& c, const QString& name) { return c.shown(name) ? c.text(name) : QString(); }

// The quotient line of a row: the quotient digits of the last frame one
// blank apart, " R " and the remainder (1 4 R 1).
QString quotientLine(const CellSource& c, std::initializer_list<const char*> digits, const QString& frame) {
    // `frame` has to be the frame that writeRemainder was given as its last one, since the
    // remainder is written in that frame alone.
    QStringList d;
    for (const char* q : digits) d << c.text(q);
    return d.join(' ') + " R " + c.text(remainderCell(frame));
}

} // namespace

// Works a two-digit dividend. If the divisor goes into the tens digit there are two steps, with
// Frame2 for the second: 85 ÷ 6 takes 8 (1, 2 left) and then 25 (4, 1 left), which gives 14
// remainder 1. Otherwise one step takes both digits: 52 ÷ 7 gives 7 remainder 3, with the borrow
// labels 4 and 12.
Working workEasyDivision(const QString& dividend, const QString& divisor) {
    Working w;
    const QString sign = divisionSign();
    w.put("Label4", sign);
    // These four digits are the ones that easyDivisionRow asks about. workStep sets the strike
    // only for the digits it works on, so the rest need a definite state from here.
    for (const char* d : {"etn1", "etn2", "ern3", "ern4"}) w.strike(d, false);
    w.put("lblen1", dividend);
    w.put("ediv", divisor);
    const QString tens = digitOf(dividend, 0), units = digitOf(dividend, 1);
    const int v = divisor.toInt();
    w.put("etn1", tens);
    w.put("etn2", units);
    w.put("enum1", divisor);
    w.put("lblque", dividend + " " + sign + " " + divisor + " = ");

    if (tens.toInt() >= v) {
        // Two steps: the tens digit first, then the units brought down.
        w.show("Frame2");
        w.show("id1");
        w.show("Label1");
        // workStep touches only the cells it is handed. The first step here has one column, so the
        // units cells of the one-step layout have to be hidden by name.
        w.hide("edn2");
        w.hide("emin1");
        w.hide("emin2");
        const Step s1 = workStep(w, v, {"etn1"}, {"edn1"}, {""}, {"ern1"});
        w.put("etop1", s1.quotient);
        w.put("ern2", units);

        w.put("etn3", tens);
        w.put("etn4", units);
        w.put("etop2", w.text("etop1"));
        w.put("enum2", divisor);
        w.put("edn3", w.text("edn1"));
        w.hide("edn4");
        w.show("id2");
        // Together these two cells are the number of the second step, the remainder followed by
        // the units digit: 2 and 5 for 85 ÷ 6. They have to be filled before workStep reads them.
        w.put("ern3", w.text("ern1"));
        w.put("ern4", w.text("ern2"));
        const Step s2 = workStep(w, v, {"ern3", "ern4"}, {"errn1", "errn2"}, {"emin3", "emin4"}, {"erm1", "erm2"});
        w.put("leq1", dividend);
        w.put("leq2", divisor);
        w.put("leq3", w.text("etop2") + QString::number(s2.quotient));
        // The tens digit is at least the divisor in this branch, so the divisor is at most 9. The
        // remainder is then a single digit, and erm2 holds all of it.
        w.put("lblrem", "Remainder = " + w.text("erm2"));
        w.put("etop3", s2.quotient);
        writeRemainder(w, {"Frame14", "Frame2"}, "Frame2", s2.remainder);
    } else {
        // One step: the whole dividend at once.
        w.hide("id1");
        w.hide("Frame2");
        w.hide("Label1");
        w.show("edn2");
        const Step s = workStep(w, v, {"etn1", "etn2"}, {"edn1", "edn2"}, {"emin1", "emin2"}, {"ern1", "ern2"});
        w.put("leq1", dividend);
        w.put("leq2", divisor);
        w.put("leq3", s.quotient);
        w.put("lblrem", "Remainder = " + w.text("ern2"));
        w.put("etop1", s.quotient);
        writeRemainder(w, {"Frame14", "Frame2"}, "Frame14", s.remainder);
    }
    return w;
}

// Works a three-digit dividend. If the divisor goes into the first digit there are three steps:
// 875 ÷ 6 takes 8 (1, 2 left), 27 (4, 3 left) and 35 (5, 5 left), which gives 145 remainder 5.
// Otherwise two steps do: 482 ÷ 7 takes 48 (6, 6 left) and 62 (8, 6 left), which gives 68
// remainder 6. Frame4 stays visible only in the first case, and mediumDivisionRow chooses by it.
Working workMediumDivision(const QString& dividend, const QString& divisor) {
    Working w;
    const QString sign = divisionSign();
    w.put("Label4", sign);
    for (const char* d : {"mtn1", "mtn2", "mtn4", "mtn5", "mtn7", "mtn8", "mrn4", "mrn5", "mrn6", "mrn7", "mrn8",
                          "mrrrn5", "mrrrn6"})
        w.strike(d, false);
    w.put("lblmn1", dividend);
    w.put("mdiv", divisor);
    w.put("lblque", dividend + " " + sign + " " + divisor + " = ");
    const QString d1 = digitOf(dividend, 0), d2 = digitOf(dividend, 1), d3 = digitOf(dividend, 2);
    // Each panel shows the whole problem again, three dividend cells to a panel: panel 1 gets mtn4
    // to mtn6 and mnum2.
    for (int panel = 0; panel < 3; ++panel) {
        w.put(n("mtn", 3 * panel + 1), d1);
        w.put(n("mtn", 3 * panel + 2), d2);
        w.put(n("mtn", 3 * panel + 3), d3);
        w.put(n("mnum", panel + 1), divisor);
    }
    const int v = divisor.toInt();
    QString quotient;

    if (d1.toInt() >= v) {
        // Three steps: hundreds, tens, units.
        const Step s1 = workStep(w, v, {"mtn1"}, {"mdn1"}, {""}, {"mrn1"});
        w.put("mtop1", s1.quotient);
        w.hide("mdn2");
        w.show("md1");
        w.hide("md2");
        w.hide("mmin1");
        w.hide("mmin2");
        w.put("mrn2", d2);
        w.hide("mrn3");

        w.put("mtop2", s1.quotient);
        w.hide("mmin3");
        w.hide("mmin4");
        w.put("mdn3", w.text("mdn1"));
        w.show("md3");
        w.hide("mdn4");
        w.put("mrn4", w.text("mrn1"));
        w.put("mrn5", d2);
        w.hide("md4");
        w.show("md5");
        w.hide("mrn6");
        w.hide("mrrn3");
        // mmin5 and mmin6 serve different columns in the two layouts. Here they belong to mrn4 and
        // mrn5, in the two-step layout to mrn5 and mrn6, so each branch has to set their
        // positions.
        w.setLeft("mmin5", 840);
        w.setLeft("mmin6", 1155);
        // The divisor is at most 9 here, so the first remainder fits in mrn4 and d2 stands next to
        // it in mrn5: 2 and 7 for 875 ÷ 6.
        const Step s2 = workStep(w, v, {"mrn4", "mrn5"}, {"mrrn1", "mrrn2"}, {"mmin5", "mmin6"}, {"mrrrn1", "mrrrn2"});
        w.put("mtop3", s2.quotient);
        w.put("mrrrn3", d3);

        w.show("Frame4");
        w.show("Label5");
        w.setLineEnd("Line6", 1320);
        w.put("mtop4", s1.quotient);
        w.put("mtop5", s2.quotient);
        w.put("mdn5", w.text("mdn1"));
        w.show("md6");
        w.show("md7");
        w.put("mrn7", w.text("mrn1"));
        w.put("mrn8", d2);
        w.hide("mmin7");
        w.hide("mmin8");
        repeatBorrow(w, "mmin9", "mmin5", "mrn7", "mrn4");
        repeatBorrow(w, "mmin10", "mmin6", "mrn8", "mrn5");
        w.put("mrrn4", w.text("mrrn1"));
        w.put("mrrn5", w.text("mrrn2"));
        // Copies the tens difference and the digit brought down, mrrrn1 to mrrrn3, into mrrrn4 to
        // mrrrn6. This has to happen between the put of mrrrn3 and the units step, which reads
        // mrrrn5 and mrrrn6 (3 and 5 for 875 ÷ 6). mrrrn4 is not needed there, as it holds the
        // leading 0 of a one-digit remainder.
        for (int i = 1; i <= 3; ++i) w.put(n("mrrrn", i + 3), w.text(n("mrrrn", i)));
        const Step s3 = workStep(w, v, {"mrrrn5", "mrrrn6"}, {"mrrrrn1", "mrrrrn2", "mrrrrn3"}, {"mmin11", "mmin12"},
                                 {"mrrrrrn1", "mrrrrrn2", "mrrrrrn3"});
        w.put("mtop6", s3.quotient);
        writeRemainder(w, {"Frame3", "Frame4"}, "Frame4", s3.remainder);
        // The digits are joined as text, so a 0 in the middle keeps its place: 612 ÷ 6 has the
        // digits 1, 0 and 2 and gives 102.
        quotient = QString::number(s1.quotient) + QString::number(s2.quotient) + QString::number(s3.quotient);
        w.put("lblrem", "Remainder = " + QString::number(s3.remainder));
    } else {
        // Two steps: the first two digits together, then the units.
        const Step s1 = workStep(w, v, {"mtn1", "mtn2"}, {"mdn1", "mdn2"}, {"mmin1", "mmin2"}, {"mrn1", "mrn2"});
        w.put("mtop1", s1.quotient);
        w.hide("md1");
        w.show("md2");
        write(w, "mrn3", d3);

        w.put("mtop2", s1.quotient);
        repeatBorrow(w, "mmin3", "mmin1", "mtn4", "mtn1");
        repeatBorrow(w, "mmin4", "mmin2", "mtn5", "mtn2");
        w.put("mdn3", w.text("mdn1"));
        w.hide("md3");
        write(w, "mdn4", w.text("mdn2"));
        // The whole remainder goes into mrn5 with a fixed 0 before it, so this panel counts on a
        // one-digit remainder. For 482 ÷ 7 the cells read 0, 6, 2, and the units step takes 62
        // from the last two.
        w.put("mrn4", "0");
        w.put("mrn5", s1.remainder);
        write(w, "mrn6", d3);
        w.show("mrrn3");
        w.show("md4");
        w.hide("md5");

        // The units step, a quotient digit of 0 included: its product stands
        // under the tens and units it is taken from, right under that digit.
        w.setLeft("mmin6", 1485);
        w.setLeft("mmin5", 1145);
        const Step s2 = workStep(w, v, {"mrn5", "mrn6"}, {"mrrn1", "mrrn2", "mrrn3"}, {"mmin5", "mmin6"},
                                 {"mrrrn1", "mrrrn2", "mrrrn3"});
        const int q2 = s2.quotient, r = s2.remainder;
        w.put("mtop3", q2);
        writeRemainder(w, {"Frame3", "Frame4"}, "Frame3", r);
        w.setLineEnd("Line6", 1680);
        w.hide("Frame4");
        w.hide("Label5");
        quotient = QString::number(s1.quotient) + QString::number(q2);
        w.put("lblrem", "Remainder = " + QString::number(r));
    }
    w.put("lmq1", dividend);
    w.put("lmq2", divisor);
    w.put("lmq3", quotient);
    return w;
}

namespace {

// Every cell of the four step frames of the 4-digit division that a
// solution may use; each solve starts with them hidden and not struck and
// shows exactly what it writes.
const char* const kHardCells[] = {
    // frame 2 (step panel 1)
    "mtop1", "mmin1", "mmin2", "mmin2a", "mdn1", "mdn2", "mdn2a", "md1", "md2", "md2a", "mrn1", "mrn2", "mrn3",
    "mrn3a",
    // frame 3
    "mtop2", "mtop3", "mmin3", "mmin4", "mmin4a", "mdn3", "mdn4", "mdn4a", "md3", "md4", "md5a", "md5", "mmin5c",
    "mmin5", "mmin6", "mmin6a", "mmin6b", "mrn4", "mrn5", "mrn6", "mdn4b", "mrrn1", "mrrn2", "mrrn3", "mrrn3a",
    "mrrrn1", "mrrrn2", "mrrrn3", "mrrrn3a",
    // frame 4
    "mtop4", "mtop5", "mtop6", "mmin7", "mmin8", "mdn5", "mdn6", "md6", "md10", "md7", "md11", "mmin5d", "mmin9",
    "mmin10", "mrn7", "mrn8", "mrn9", "mrrn4", "mrrn5", "mrrn6", "mmin11a", "mmin11", "mmin12", "mrrrn4", "mrrrn5",
    "mrrrn6", "mrrrn7", "mrrrrn1", "mrrrrn2", "mrrrrn3", "mrrrrn4", "mrrrrrn1", "mrrrrrn2", "mrrrrrn3", "mrrrrrn4",
    // frame 6
    "mtop7", "mtop8", "mtop9", "mtop10", "mmin13", "mmin14", "mmin15", "mmin16", "mmin17", "mmin18", "mmin19",
    "mmin20", "mdn7", "mdn8", "md9", "md12", "md13", "mrn10", "mrn12", "mrn13", "mrrn8", "mrrn9", "mrrn10",
    "mrrrn8", "mrrrn9", "mrrrn10", "mrrrrn5", "mrrrrn6", "mrrrrn7", "mrrrrrn5", "mrrrrrn6", "mrrrrrn7", "mrrrrrn8",
    "btm1", "btm2", "btm3", "btm4", "last1", "last2", "last3", "last4"};

} // namespace

// Works a four-digit dividend in four, three or two steps, depending on whether the divisor goes
// into the first digit, the first two or only the first three. Each branch works a step, copies
// all earlier steps into the next panel and then works the next step from those copies. Frame4 and
// Frame6 record the number of steps for hardDivisionRow.
Working workHardDivision(const QString& dividend, const QString& divisor) {
    Working w;
    const QString sign = divisionSign();
    // Has to run before any step: done later, it would hide and unstrike cells that were already
    // written. Cells that a branch does not mention stay hidden because of it.
    for (const char* c : kHardCells) {
        w.hide(c);
        w.strike(c, false);
    }
    // Both frames start out shown, and the shorter branches hide what they do not need: the
    // three-step one hides Frame6, the two-step one both.
    w.show("Frame4");
    w.show("Frame6");
    w.show("Label2");
    w.put("Label4", sign);
    w.setLineEnd("Line6", 1320);
    w.put("lblmn1", dividend);
    w.put("mdiv", divisor);
    w.put("lblque", dividend + " " + sign + " " + divisor + " = ");

    const QString d[4] = {digitOf(dividend, 0), digitOf(dividend, 1), digitOf(dividend, 2), digitOf(dividend, 3)};
    // The fourth digit of each panel has a name outside the mtn run, so the names are listed and
    // not built with n(). These cells are not in kHardCells either, which is why their strikes are
    // cleared in this loop.
    const char* rows[4][4] = {{"mtn1", "mtn2", "mtn3", "mtnn3"},
                              {"mtn4", "mtn5", "mtn6", "mtnn6"},
                              {"mtn7", "mtn8", "mtn9", "mtnn9"},
                              {"mtn10", "mtn11", "mtn12", "mtnn12"}};
    for (int p = 0; p < 4; ++p) {
        for (int k = 0; k < 4; ++k) {
            w.put(rows[p][k], d[k]);
            w.strike(rows[p][k], false);
        }
        w.put(n("mnum", p + 1), divisor);
    }
    const int v = divisor.toInt();
    QString quotient;
    int r = 0;

    // For 9875 ÷ 4 the partial numbers are 9, 18, 27 and 35, the digits 2, 4, 6 and 8 and the
    // remainder 3. The divisor is at most 9 in this branch, so each remainder takes one cell and
    // each later step works on two.
    if (d[0].toInt() >= v) {
        // Four steps, one for each digit.
        const Step s1 = workStep(w, v, {"mtn1"}, {"mdn1"}, {""}, {"mrn1"});
        write(w, "mtop1", s1.quotient);
        write(w, "mrn2", d[1]);
        w.show("md1");

        write(w, "mtop2", s1.quotient);
        copyCell(w, "mdn3", "mdn1");
        copyCell(w, "mrn4", "mrn1");
        write(w, "mrn5", d[1]);
        w.show("md3");
        w.setLeft("mmin5", 840);
        w.setLeft("mmin6", 1170);
        const Step s2 = workStep(w, v, {"mrn4", "mrn5"}, {"mrrn1", "mrrn2"}, {"mmin5", "mmin6"}, {"mrrrn1", "mrrrn2"});
        write(w, "mtop3", s2.quotient);
        write(w, "mrrrn3", d[2]);
        w.show("md5");
        w.setHeight("md5", arrowHeightTo(kShortThirdRow));
        w.setLineEnd("Line6", 1680);

        write(w, "mtop4", s1.quotient);
        write(w, "mtop5", s2.quotient);
        copyCell(w, "mdn5", "mdn1");
        copyCell(w, "mrn7", "mrn1");
        write(w, "mrn8", d[1]);
        w.setLeft("mmin9", 840);
        w.setLeft("mmin10", 1170);
        repeatBorrow(w, "mmin9", "mmin5", "mrn7", "mrn4");
        repeatBorrow(w, "mmin10", "mmin6", "mrn8", "mrn5");
        copyCell(w, "mrrn4", "mrrn1");
        copyCell(w, "mrrn5", "mrrn2");
        copyCell(w, "mrrrn4", "mrrrn1");
        copyCell(w, "mrrrn5", "mrrrn2");
        write(w, "mrrrn6", d[2]);
        w.show("md6");
        w.show("md7");
        w.setHeight("md12", arrowHeightTo(kThirdRow));
        w.setLeft("mmin11", 1155);
        w.setLeft("mmin12", 1470);
        // Uses the copies in this panel, the last digit of the tens difference and d[2]. The
        // remainder ends up in mrrrrrn3, right before the d[3] that is written to mrrrrrn4.
        const Step s3 = workStep(w, v, {"mrrrn5", "mrrrn6"}, {"mrrrrn1", "mrrrrn2", "mrrrrn3"}, {"mmin11", "mmin12"},
                                 {"mrrrrrn1", "mrrrrrn2", "mrrrrrn3"});
        write(w, "mtop6", s3.quotient);
        write(w, "mrrrrrn4", d[3]);
        w.show("md11");
        w.setHeight("md11", arrowHeightTo(kFourthRow));
        w.setLineEnd("Line25", 1680);

        w.show("Label5");
        write(w, "mtop7", s1.quotient);
        write(w, "mtop8", s2.quotient);
        write(w, "mtop9", s3.quotient);
        copyCell(w, "mdn7", "mdn1");
        w.show("md9");
        copyCell(w, "mrn10", "mrn1");
        write(w, "mrn12", d[1]);
        repeatBorrow(w, "mmin15", "mmin5", "mrn10", "mrn4");
        repeatBorrow(w, "mmin16", "mmin6", "mrn12", "mrn5");
        copyCell(w, "mrrn8", "mrrn1");
        copyCell(w, "mrrn9", "mrrn2");
        copyCell(w, "mrrrn8", "mrrrn1");
        copyCell(w, "mrrrn9", "mrrrn2");
        write(w, "mrrrn10", d[2]);
        repeatBorrow(w, "mmin17", "mmin11", "mrrrn9", "mrrrn5");
        repeatBorrow(w, "mmin18", "mmin12", "mrrrn10", "mrrrn6");
        // Moves the third step four numbers up, mrrrrn1 to mrrrrn5 and so on. The remainder
        // thereby lands in mrrrrrn7, and d[3] follows in mrrrrrn8, the pair that the last step
        // reads: 3 and 5 for 9875 ÷ 4.
        for (int i = 1; i <= 3; ++i) {
            copyCell(w, n("mrrrrn", i + 4), n("mrrrrn", i));
            copyCell(w, n("mrrrrrn", i + 4), n("mrrrrrn", i));
        }
        write(w, "mrrrrrn8", d[3]);
        w.show("md12");
        w.show("md13");
        // Four product cells stand under two digits, so the offset is 2: the product 32 is written
        // as 0032, and last1 and last2 become 0.
        const Step s4 = workStep(w, v, {"mrrrrrn7", "mrrrrrn8"}, {"btm1", "btm2", "btm3", "btm4"},
                                 {"mmin19", "mmin20"}, {"last1", "last2", "last3", "last4"});
        r = s4.remainder;
        write(w, "mtop10", s4.quotient);
        writeRemainder(w, {"Frame3", "Frame4", "Frame6"}, "Frame6", r);
        quotient = QString::number(s1.quotient) + QString::number(s2.quotient) + QString::number(s3.quotient) +
                   QString::number(s4.quotient);
    } else if ((d[0] + d[1]).toInt() >= v) {
        // Three steps: the first two digits together, then tens and units.
        const Step s1 = workStep(w, v, {"mtn1", "mtn2"}, {"mdn1", "mdn2"}, {"mmin1", "mmin2"}, {"mrn1", "mrn2"});
        write(w, "mtop1", s1.quotient);
        write(w, "mrn3", d[2]);
        w.show("md2");

        write(w, "mtop2", s1.quotient);
        repeatBorrow(w, "mmin3", "mmin1", "mtn4", "mtn1");
        repeatBorrow(w, "mmin4", "mmin2", "mtn5", "mtn2");
        copyCell(w, "mdn3", "mdn1");
        copyCell(w, "mdn4", "mdn2");
        copyCell(w, "mrn4", "mrn1");
        copyCell(w, "mrn5", "mrn2");
        write(w, "mrn6", d[2]);
        w.show("md4");
        w.setLineEnd("Line6", 1680);
        w.setLeft("mmin5", 1140);
        w.setLeft("mmin6", 1490);
        const QStringList prod2{"mrrn1", "mrrn2", "mrrn3"}, diff2{"mrrrn1", "mrrrn2", "mrrrn3"};
        // With a two-digit divisor the remainder may need two cells, so mrn4 joins the partial
        // number when it is not 0. In 9125 ÷ 47 the first step leaves 44 and this step works on
        // 442 with a third label, mmin5c. In 4875 ÷ 23 it leaves 02, and 27 is worked with two
        // labels.
        const Step s2 = w.num("mrn4") == 0
                            ? workStep(w, v, {"mrn5", "mrn6"}, prod2, {"mmin5", "mmin6"}, diff2)
                            : workStep(w, v, {"mrn4", "mrn5", "mrn6"}, prod2, {"mmin5c", "mmin5", "mmin6"}, diff2);
        write(w, "mtop3", s2.quotient);

        write(w, "mtop4", s1.quotient);
        write(w, "mtop5", s2.quotient);
        repeatBorrow(w, "mmin7", "mmin1", "mtn7", "mtn1");
        repeatBorrow(w, "mmin8", "mmin2", "mtn8", "mtn2");
        copyCell(w, "mdn5", "mdn1");
        copyCell(w, "mdn6", "mdn2");
        w.show("md10");
        // Copies mrn4 to mrn6 into mrn7 to mrn9. The strikes do not come along with the text, so
        // the repeatBorrow calls below set them.
        for (int i = 0; i < 3; ++i) copyCell(w, n("mrn", 7 + i), n("mrn", 4 + i));
        w.setLeft("mmin9", 1140);
        w.setLeft("mmin10", 1490);
        repeatBorrow(w, "mmin5d", "mmin5c", "mrn7", "mrn4");
        repeatBorrow(w, "mmin9", "mmin5", "mrn8", "mrn5");
        repeatBorrow(w, "mmin10", "mmin6", "mrn9", "mrn6");
        for (int i = 0; i < 3; ++i) {
            copyCell(w, n("mrrn", 4 + i), n("mrrn", 1 + i));
            copyCell(w, n("mrrrn", 4 + i), n("mrrrn", 1 + i));
        }
        write(w, "mrrrn7", d[3]);
        w.show("md11");
        w.setHeight("md11", arrowHeightTo(kThirdRow));
        w.setLeft("mmin11", 1440);
        w.setLeft("mmin12", 1780);
        const QStringList prod3{"mrrrrn1", "mrrrrn2", "mrrrrn3", "mrrrrn4"},
            diff3{"mrrrrrn1", "mrrrrrn2", "mrrrrrn3", "mrrrrrn4"};
        // The same choice one digit further on: 9125 ÷ 47 leaves 19, so mrrrn5 is 1 and the step
        // works on 195, which gives 4 remainder 7 and the quotient 194. The divisor is at most 99
        // here, so mrrrn4 is 0 and can be left out.
        const Step s3 =
            w.num("mrrrn5") == 0
                ? workStep(w, v, {"mrrrn6", "mrrrn7"}, prod3, {"mmin11", "mmin12"}, diff3)
                : workStep(w, v, {"mrrrn5", "mrrrn6", "mrrrn7"}, prod3, {"mmin11a", "mmin11", "mmin12"}, diff3);
        r = s3.remainder;
        write(w, "mtop6", s3.quotient);
        writeRemainder(w, {"Frame3", "Frame4", "Frame6"}, "Frame4", r);
        w.setLineEnd("Line25", 2040);
        w.hide("Frame6");
        w.hide("Label5");
        quotient = QString::number(s1.quotient) + QString::number(s2.quotient) + QString::number(s3.quotient);
    } else {
        // Two steps: the first three digits together, then the units.
        const Step s1 = workStep(w, v, {"mtn1", "mtn2", "mtn3"}, {"mdn1", "mdn2", "mdn2a"}, {"mmin1", "mmin2", "mmin2a"},
                                 {"mrn1", "mrn2", "mrn3"});
        write(w, "mtop1", s1.quotient);
        write(w, "mrn3a", d[3]);
        w.show("md2a");

        write(w, "mtop2", s1.quotient);
        repeatBorrow(w, "mmin3", "mmin1", "mtn4", "mtn1");
        repeatBorrow(w, "mmin4", "mmin2", "mtn5", "mtn2");
        repeatBorrow(w, "mmin4a", "mmin2a", "mtn6", "mtn3");
        copyCell(w, "mdn3", "mdn1");
        copyCell(w, "mdn4", "mdn2");
        copyCell(w, "mdn4a", "mdn2a");
        for (int i = 0; i < 3; ++i) copyCell(w, n("mrn", 4 + i), n("mrn", 1 + i));
        // This cell holds a digit of the partial number although its name begins like those of the
        // product cells: it is the last column of the step below and can be struck like the
        // others.
        write(w, "mdn4b", d[3]);
        w.show("md5a");
        w.setLeft("mmin6", 1170);
        // mrn4 is left out because a remainder after a two-digit divisor has 0 in that place. 1234
        // ÷ 47 works on 2, 9 and 4 here: 294 gives 6 remainder 12, so the quotient is 26.
        const Step s2 = workStep(w, v, {"mrn5", "mrn6", "mdn4b"}, {"mrrn1", "mrrn2", "mrrn3", "mrrn3a"},
                                 {"mmin6", "mmin6a", "mmin6b"}, {"mrrrn1", "mrrrn2", "mrrrn3", "mrrrn3a"});
        r = s2.remainder;
        write(w, "mtop3", s2.quotient);
        writeRemainder(w, {"Frame3", "Frame4", "Frame6"}, "Frame3", r);
        w.setLineEnd("Line6", 2040);
        w.hide("Frame4");
        w.hide("Frame6");
        w.hide("Label2");
        w.hide("Label5");
        quotient = QString::number(s1.quotient) + QString::number(s2.quotient);
    }
    w.put("lmq1", dividend);
    w.put("lmq2", divisor);
    w.put("lmq3", quotient);
    w.put("lblrem", "Remainder = " + QString::number(r));
    return w;
}

namespace {

// A column of a solution row (counted from 1) and where its text comes from.
struct RowCell {
    // The kind decides what the two strings mean. Fixed takes `a` as the text itself, Text and
    // Shown as a cell name, and Bar as the name of a digit. Struck is the only kind that reads
    // `b`: there `a` names the label and `b` the digit under it.
    enum Kind { Text, Fixed, Struck, Bar, Shown } kind;
    int column;
    QString a, b{};
};
RowCell textAt(int column, const char* name) { return {RowCell::Text, column, name}; }
RowCell fixedAt(int column, const QString& s) { return {RowCell::Fixed, column, s}; }
RowCell struckAt(int column, const char* label, const char* digit) { return {RowCell::Struck, column, label, digit}; }
RowCell barAt(int column, const char* digit) { return {RowCell::Bar, column, digit}; }
RowCell shownAt(int column, const char* name) { return {RowCell::Shown, column, name}; }

void fill(SolutionRow& r, const CellSource& c, std::initializer_list<RowCell> cells) {
    for (const RowCell& k : cells) {
        // Columns count from 1 and the row from 0, so column 4 is r[3]. The column has to lie
        // within the size the row was made with, and a column given twice keeps the later text.
        QString& s = r[k.column - 1];
        switch (k.kind) {
        case RowCell::Text: s = c.text(k.a); break;
        case RowCell::Fixed: s = k.a; break;
        case RowCell::Struck: s = ifStruck(c, k.a, k.b); break;
        case RowCell::Bar: s = bar(c, k.a); break;
        case RowCell::Shown: s = shownText(c, k.a); break;
        }
    }
}

QString line(int length, char ch) { return QString(length, QChar(ch)); }

} // namespace

// Expects the cells as workEasyDivision leaves them. Columns that the chosen layout does not name
// keep their empty text, so both layouts share one row of 26.
SolutionRow easyDivisionRow(const CellSource& c) {
    SolutionRow r(26);
    fill(r, c, {textAt(1, "ediv"), textAt(2, "lblen1"), fixedAt(21, "-")});
    // Frame2 is hidden when one step was enough. The problem and its product are then read from
    // the first panel, otherwise from the copies in the second.
    if (!c.shown("Frame2")) {
        r[3] = quotientLine(c, {"etop1"}, "Frame14");
        fill(r, c,
             {textAt(3, "enum1"), struckAt(5, "emin1", "etn1"), struckAt(6, "emin2", "etn2"), textAt(7, "etn1"),
              textAt(8, "etn2"), textAt(9, "edn1"), textAt(10, "edn2"), fixedAt(11, line(6, '_')), textAt(12, "ern1"),
              textAt(13, "ern2"), barAt(23, "etn1"), barAt(24, "etn2")});
    } else {
        r[3] = quotientLine(c, {"etop2", "etop3"}, "Frame2");
        fill(r, c,
             {textAt(3, "enum2"), textAt(7, "etn3"), textAt(8, "etn4"), textAt(9, "edn3"), fixedAt(10, kShortBar),
              fixedAt(11, line(5, '_')), struckAt(12, "emin3", "ern3"), struckAt(13, "emin4", "ern4"),
              textAt(14, "ern3"), textAt(15, "ern4"), textAt(16, "errn1"), textAt(17, "errn2"),
              fixedAt(18, line(5, '_')), textAt(19, "erm1"), textAt(20, "erm2"), fixedAt(22, "-"), barAt(25, "ern3"),
              barAt(26, "ern4")});
    }
    return r;
}

// Reads the last panel in use, since it repeats all earlier steps: the third for three steps, the
// second for two. The borrow labels that belong to the other layout come out empty, because their
// digits are not struck.
SolutionRow mediumDivisionRow(const CellSource& c) {
    SolutionRow r(45);
    auto set = [&r](int column, const QString& s) { r[column - 1] = s; };
    fill(r, c,
         {textAt(1, "mdiv"), textAt(2, "lblmn1"), fixedAt(13, line(5, '_')), fixedAt(20, line(5, '_')),
          fixedAt(33, "-"), fixedAt(34, "-")});
    if (c.shown("Frame4")) {
        set(4, quotientLine(c, {"mtop4", "mtop5", "mtop6"}, "Frame4"));
        set(11, c.shown("mdn4") ? c.text("mdn4") : kShortBar);
        fill(r, c,
             {textAt(3, "mnum3"),          struckAt(5, "mmin7", "mtn7"),    struckAt(6, "mmin8", "mtn8"),
              textAt(7, "mtn7"),           textAt(8, "mtn8"),               textAt(9, "mtn9"),
              textAt(10, "mdn5"),          fixedAt(12, kLongBar),           struckAt(14, "mmin9", "mrn7"),
              struckAt(15, "mmin10", "mrn8"), textAt(16, "mrn7"),           textAt(17, "mrn8"),
              textAt(18, "mrrn4"),         textAt(19, "mrrn5"),             struckAt(21, "mmin11", "mrrrn5"),
              struckAt(22, "mmin12", "mrrrn6"), textAt(23, "mrrrn4"),       textAt(24, "mrrrn5"),
              textAt(25, "mrrrn6"),        textAt(26, "mrrrrn1"),           textAt(27, "mrrrrn2"),
              textAt(28, "mrrrrn3"),       fixedAt(29, line(5, '_')),       textAt(30, "mrrrrrn1"),
              textAt(31, "mrrrrrn2"),      textAt(32, "mrrrrrn3"),          fixedAt(35, "-"),
              barAt(36, "mtn7"),           barAt(37, "mtn8"),               barAt(38, "mrn7"),
              barAt(39, "mrn8"),           barAt(40, "mrrrn5"),             barAt(41, "mrrrn6")});
    } else {
        set(4, quotientLine(c, {"mtop2", "mtop3"}, "Frame3"));
        fill(r, c,
             {textAt(3, "mnum2"), struckAt(5, "mmin3", "mtn4"), struckAt(6, "mmin4", "mtn5"), textAt(7, "mtn4"),
              textAt(8, "mtn5"), textAt(9, "mtn6"), textAt(10, "mdn3"), struckAt(14, "mmin5", "mrn4"),
              textAt(16, "mrn4"), textAt(17, "mrn5"), textAt(18, "mrrn1"), textAt(19, "mrrn2"), textAt(23, "mrrrn1"),
              textAt(24, "mrrrn2"), textAt(25, "mrrrn3"), barAt(36, "mtn4"), barAt(37, "mtn5"), barAt(38, "mrn4"),
              barAt(39, "mrn5"), shownAt(44, "mrn6"), shownAt(45, "mrrn3")});
        // The bring-down arrows become bars in the row.
        const bool md3 = c.shown("md3"), md4 = c.shown("md4"), md5 = c.shown("md5");
        // The two-step result of workMediumDivision hides md3 and md5 and shows md4, so it takes
        // the last case: column 11 gets the second product digit from mdn4 and column 12 a short
        // bar.
        if (md3 && md5) {
            set(11, kShortBar);
            set(12, kLongBar);
        } else if (md3 && md4) {
            set(11, kShortBar);
            set(12, kShortBar);
        } else if (!md3) {
            set(11, c.text("mdn4"));
            set(12, md5 ? kLongBar : kShortBar);
        }
        set(15, c.struck("mrn6") ? c.text("mmin5") : ifStruck(c, "mmin6", "mrn5"));
        // In a two-step working a borrow strikes mrn5 and mrn6 together. For 62 - 56 the label
        // mmin5 reads 5 and goes to column 15, while mmin6 reads 12 and goes to column 42, with
        // the strike of mrn6 in column 43.
        if (c.struck("mrn6")) {
            set(42, c.text("mmin6"));
            set(43, "_");
        }
    }
    return r;
}

// One row of 74 columns serves all three layouts, so a column keeps its role while its source cell
// changes: column 19 comes from mrn4, mrn7 or mrn10. Columns a layout has no use for stay empty.
SolutionRow hardDivisionRow(const CellSource& c) {
    SolutionRow r(74);
    // Frame6 has to be asked first, as the four-step layout shows Frame4 as well.
    const int steps = c.shown("Frame6") ? 4 : c.shown("Frame4") ? 3 : 2;
    fill(r, c, {textAt(1, "mdiv"), textAt(2, "lblmn1"), fixedAt(53, "-"), fixedAt(54, "-")});
    if (steps == 2) {
        // For 1234 ÷ 47 this reads 2 6 R 12. Columns 5, 6 and 73 then hold the first step's labels
        // 0, 11 and 13, and columns 57, 58 and 74 their strike bars.
        r[3] = quotientLine(c, {"mtop2", "mtop3"}, "Frame3");
        // 73 and 74: a first step over three digits may borrow into the third one too.
        fill(r, c,
             {textAt(3, "mnum3"),           struckAt(5, "mmin3", "mtn4"),  struckAt(6, "mmin4", "mtn5"),
              textAt(7, "mtn4"),            textAt(8, "mtn5"),             textAt(9, "mtn6"),
              textAt(10, "mtnn6"),          textAt(11, "mdn3"),            textAt(12, "mdn4"),
              fixedAt(14, kShortBar),       fixedAt(15, line(7, '_')),     struckAt(16, "mmin5c", "mrn4"),
              struckAt(17, "mmin6", "mrn5"), struckAt(18, "mmin6a", "mrn6"), textAt(19, "mrn4"),
              textAt(20, "mrn5"),           textAt(21, "mrn6"),            textAt(22, "mrrn1"),
              textAt(23, "mrrn2"),          textAt(24, "mrrn3"),           fixedAt(25, line(9, '_')),
              textAt(29, "mrrrn1"),         textAt(30, "mrrrn2"),          textAt(31, "mrrrn3"),
              textAt(32, "mrrrn3a"),        barAt(57, "mtn4"),             barAt(58, "mtn5"),
              barAt(59, "mrn4"),            barAt(60, "mrn5"),             barAt(61, "mrn6"),
              textAt(67, "mdn4a"),          struckAt(68, "mmin6b", "mdn4b"), barAt(69, "mdn4b"),
              textAt(70, "mdn4b"),          textAt(71, "mrrn3a"),          struckAt(73, "mmin4a", "mtn6"),
              barAt(74, "mtn6")});
    } else if (steps == 3) {
        // Column 3 can come from any panel's mnum cell, as workHardDivision puts the divisor in
        // all four.
        r[3] = quotientLine(c, {"mtop4", "mtop5", "mtop6"}, "Frame4");
        fill(r, c,
             {textAt(3, "mnum2"),            struckAt(5, "mmin7", "mtn7"),     struckAt(6, "mmin8", "mtn8"),
              textAt(7, "mtn7"),             textAt(8, "mtn8"),                textAt(9, "mtn9"),
              textAt(10, "mtnn9"),           textAt(11, "mdn5"),               textAt(12, "mdn6"),
              fixedAt(13, kShortBar),        fixedAt(14, line(8, '|')),        fixedAt(15, line(5, '_')),
              struckAt(16, "mmin5d", "mrn7"), struckAt(17, "mmin9", "mrn8"),   struckAt(18, "mmin10", "mrn9"),
              textAt(19, "mrn7"),            textAt(20, "mrn8"),               textAt(21, "mrn9"),
              textAt(22, "mrrn4"),           textAt(23, "mrrn5"),              textAt(24, "mrrn6"),
              fixedAt(25, line(5, '_')),     struckAt(26, "mmin11a", "mrrrn5"), struckAt(27, "mmin11", "mrrrn6"),
              struckAt(28, "mmin12", "mrrrn7"), textAt(29, "mrrrn4"),          textAt(30, "mrrrn5"),
              textAt(31, "mrrrn6"),          textAt(32, "mrrrn7"),             textAt(33, "mrrrrn1"),
              textAt(34, "mrrrrn2"),         textAt(35, "mrrrrn3"),            textAt(36, "mrrrrn4"),
              fixedAt(37, line(8, '_')),     textAt(40, "mrrrrrn1"),           textAt(41, "mrrrrrn2"),
              textAt(42, "mrrrrrn3"),        textAt(43, "mrrrrrn4"),           fixedAt(55, "-"),
              barAt(57, "mtn7"),             barAt(58, "mtn8"),                barAt(59, "mrn7"),
              barAt(60, "mrn8"),             barAt(61, "mrn9"),                barAt(62, "mrrrn5"),
              barAt(63, "mrrrn6"),           barAt(64, "mrrrn7")});
    } else {
        // The one-digit divisor leaves two working columns for each later step, so columns such as
        // 18, 21 and 28, which the three-step layout fills, have no source here.
        r[3] = quotientLine(c, {"mtop7", "mtop8", "mtop9", "mtop10"}, "Frame6");
        fill(r, c,
             {textAt(3, "mnum4"),             struckAt(5, "mmin13", "mtn10"),    struckAt(6, "mmin14", "mtn11"),
              textAt(7, "mtn10"),             textAt(8, "mtn11"),                textAt(9, "mtn12"),
              textAt(10, "mtnn12"),           textAt(11, "mdn7"),                fixedAt(12, kShortBar),
              fixedAt(13, kLongBar),          fixedAt(14, line(17, '|')),        fixedAt(15, line(5, '_')),
              struckAt(16, "mmin15", "mrn10"), struckAt(17, "mmin16", "mrn12"),  textAt(19, "mrn10"),
              textAt(20, "mrn12"),            textAt(22, "mrrn8"),               textAt(23, "mrrn9"),
              fixedAt(25, line(5, '_')),      struckAt(26, "mmin17", "mrrrn9"),  struckAt(27, "mmin18", "mrrrn10"),
              textAt(29, "mrrrn8"),           textAt(30, "mrrrn9"),              textAt(31, "mrrrn10"),
              textAt(33, "mrrrrn5"),          textAt(34, "mrrrrn6"),             textAt(35, "mrrrrn7"),
              fixedAt(37, line(5, '_')),      struckAt(38, "mmin19", "mrrrrrn7"), struckAt(39, "mmin20", "mrrrrrn8"),
              textAt(40, "mrrrrrn5"),         textAt(41, "mrrrrrn6"),            textAt(42, "mrrrrrn7"),
              textAt(43, "mrrrrrn8"),         textAt(44, "btm1"),                textAt(45, "btm2"),
              textAt(46, "btm3"),             textAt(47, "btm4"),                fixedAt(48, line(9, '_')),
              textAt(49, "last1"),            textAt(50, "last2"),               textAt(51, "last3"),
              textAt(52, "last4"),            fixedAt(55, "-"),                  fixedAt(56, "-"),
              barAt(57, "mtn10"),             barAt(58, "mtn11"),                barAt(59, "mrn10"),
              barAt(60, "mrn12"),             barAt(62, "mrrrn9"),               barAt(63, "mrrrn10"),
              barAt(65, "mrrrrrn7"),          barAt(66, "mrrrrrn8")});
    }
    return r;
}

} // namespace sb::muldiv
