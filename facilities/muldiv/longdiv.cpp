#include "facilities/muldiv/longdiv.h"

#include <QChar>

namespace sb::muldiv {

QString divisionSign() { return QString(QChar(0x00F7)); }

QString remainderMark(const QString& frame) { return frame + "R"; }
QString remainderCell(const QString& frame) { return frame + "rem"; }

int quotientDigit(int x, int divisor) {
    if (divisor <= 0 || x < 0) return 0;
    int k = 1;
    while (k * divisor <= x) ++k;
    return k - 1;
}

namespace {

const QString kShortBar = QStringLiteral("|");
const QString kLongBar = QString(10, QChar('|'));

QString n(const char* stem, int i) { return QString(stem) + QString::number(i); }

// A cell that the working writes is a cell the child sees.
void write(Working& w, const QString& name, const QString& text) {
    w.put(name, text);
    w.show(name);
}
void write(Working& w, const QString& name, int v) { write(w, name, QString::number(v)); }
void copyCell(Working& w, const QString& to, const QString& from) { write(w, to, w.text(from)); }

// The remainder follows the quotient in the last step frame only: an "R" of
// its own, then the remainder, each in a cell of its own.
void writeRemainder(Working& w, std::initializer_list<const char*> frames, const QString& last, int remainder) {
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
    if (w.shown(fromLabel)) {
        write(w, label, w.text(fromLabel));
    } else {
        w.hide(label);
    }
    w.strike(digit, w.struck(fromDigit));
}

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
    QString digits;
    for (const QString& c : part) digits += w.text(c);
    const int x = digits.toInt();
    Step s;
    s.quotient = quotientDigit(x, divisor);
    const int p = s.quotient * divisor;
    const QString pstr = QString::number(p).rightJustified(prod.size(), QChar('0'));
    for (int i = 0; i < prod.size(); ++i) write(w, prod[i], QString(pstr[i]));

    const int offset = prod.size() - part.size();
    bool lent = false;
    for (int i = part.size() - 1; i >= 0; --i) {
        const int digit = w.num(part[i]);
        const int below = pstr[offset + i].digitValue();
        const int value = digit - (lent ? 1 : 0);
        const QString& label = borrow[i];
        int top = digit;
        bool lendsNext = false;
        if (value < below && i > 0) { // short: borrow ten from the left
            top = value + 10;
            lendsNext = true;
        } else if (lent) {
            top = value;
        }
        const bool changed = lent || lendsNext;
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
    for (int i = 0; i < offset; ++i) write(w, diff[i], "0");
    s.remainder = x - p;
    return s;
}

QString digitOf(const QString& s, int i) { return s.mid(i, 1); }

// Column values only where the child sees them changed.
QString ifStruck(const CellSource& c, const QString& label, const QString& digit) {
    return c.struck(digit) ? c.text(label) : QString();
}
QString bar(const CellSource& c, const QString& digit) { return c.struck(digit) ? QStringLiteral("_") : QString(); }
QString shownText(const CellSource& c, const QString& name) { return c.shown(name) ? c.text(name) : QString(); }

// The quotient line of a row: the quotient digits of the last frame one
// blank apart, " R " and the remainder (1 4 R 1).
QString quotientLine(const CellSource& c, std::initializer_list<const char*> digits, const QString& frame) {
    QStringList d;
    for (const char* q : digits) d << c.text(q);
    return d.join(' ') + " R " + c.text(remainderCell(frame));
}

} // namespace

Working workEasyDivision(const QString& dividend, const QString& divisor) {
    Working w;
    const QString sign = divisionSign();
    w.put("Label4", sign);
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
        w.put("ern3", w.text("ern1"));
        w.put("ern4", w.text("ern2"));
        const Step s2 = workStep(w, v, {"ern3", "ern4"}, {"errn1", "errn2"}, {"emin3", "emin4"}, {"erm1", "erm2"});
        w.put("leq1", dividend);
        w.put("leq2", divisor);
        w.put("leq3", w.text("etop2") + QString::number(s2.quotient));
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
        w.setLeft("mmin5", 840);
        w.setLeft("mmin6", 1155);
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
        for (int i = 1; i <= 3; ++i) w.put(n("mrrrn", i + 3), w.text(n("mrrrn", i)));
        const Step s3 = workStep(w, v, {"mrrrn5", "mrrrn6"}, {"mrrrrn1", "mrrrrn2", "mrrrrn3"}, {"mmin11", "mmin12"},
                                 {"mrrrrrn1", "mrrrrrn2", "mrrrrrn3"});
        w.put("mtop6", s3.quotient);
        writeRemainder(w, {"Frame3", "Frame4"}, "Frame4", s3.remainder);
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

Working workHardDivision(const QString& dividend, const QString& divisor) {
    Working w;
    const QString sign = divisionSign();
    for (const char* c : kHardCells) {
        w.hide(c);
        w.strike(c, false);
    }
    w.show("Frame4");
    w.show("Frame6");
    w.show("Label2");
    w.put("Label4", sign);
    w.setLineEnd("Line6", 1320);
    w.put("lblmn1", dividend);
    w.put("mdiv", divisor);
    w.put("lblque", dividend + " " + sign + " " + divisor + " = ");

    const QString d[4] = {digitOf(dividend, 0), digitOf(dividend, 1), digitOf(dividend, 2), digitOf(dividend, 3)};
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
        for (int i = 1; i <= 3; ++i) {
            copyCell(w, n("mrrrrn", i + 4), n("mrrrrn", i));
            copyCell(w, n("mrrrrrn", i + 4), n("mrrrrrn", i));
        }
        write(w, "mrrrrrn8", d[3]);
        w.show("md12");
        w.show("md13");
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
        write(w, "mdn4b", d[3]);
        w.show("md5a");
        w.setLeft("mmin6", 1170);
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

SolutionRow easyDivisionRow(const CellSource& c) {
    SolutionRow r(26);
    r[0] = c.text("ediv");
    r[1] = c.text("lblen1");
    r[20] = "-";
    if (!c.shown("Frame2")) {
        r[2] = c.text("enum1");
        r[3] = quotientLine(c, {"etop1"}, "Frame14");
        r[4] = ifStruck(c, "emin1", "etn1");
        r[5] = ifStruck(c, "emin2", "etn2");
        r[6] = c.text("etn1");
        r[7] = c.text("etn2");
        r[8] = c.text("edn1");
        r[9] = c.text("edn2");
        r[10] = "______";
        r[11] = c.text("ern1");
        r[12] = c.text("ern2");
        r[22] = bar(c, "etn1");
        r[23] = bar(c, "etn2");
    } else {
        r[2] = c.text("enum2");
        r[3] = quotientLine(c, {"etop2", "etop3"}, "Frame2");
        r[6] = c.text("etn3");
        r[7] = c.text("etn4");
        r[8] = c.text("edn3");
        r[9] = kShortBar;
        r[10] = "_____";
        r[11] = ifStruck(c, "emin3", "ern3");
        r[12] = ifStruck(c, "emin4", "ern4");
        r[13] = c.text("ern3");
        r[14] = c.text("ern4");
        r[15] = c.text("errn1");
        r[16] = c.text("errn2");
        r[17] = "_____";
        r[18] = c.text("erm1");
        r[19] = c.text("erm2");
        r[21] = "-";
        r[24] = bar(c, "ern3");
        r[25] = bar(c, "ern4");
    }
    return r;
}

SolutionRow mediumDivisionRow(const CellSource& c) {
    SolutionRow r(45);
    auto set = [&r](int num, const QString& s) { r[num - 1] = s; };
    set(1, c.text("mdiv"));
    set(2, c.text("lblmn1"));
    set(13, "_____");
    set(20, "_____");
    set(33, "-");
    set(34, "-");
    if (c.shown("Frame4")) {
        set(3, c.text("mnum3"));
        set(4, quotientLine(c, {"mtop4", "mtop5", "mtop6"}, "Frame4"));
        set(5, ifStruck(c, "mmin7", "mtn7"));
        set(6, ifStruck(c, "mmin8", "mtn8"));
        set(7, c.text("mtn7"));
        set(8, c.text("mtn8"));
        set(9, c.text("mtn9"));
        set(10, c.text("mdn5"));
        set(11, c.shown("mdn4") ? c.text("mdn4") : kShortBar);
        set(12, kLongBar);
        set(14, ifStruck(c, "mmin9", "mrn7"));
        set(15, ifStruck(c, "mmin10", "mrn8"));
        set(16, c.text("mrn7"));
        set(17, c.text("mrn8"));
        set(18, c.text("mrrn4"));
        set(19, c.text("mrrn5"));
        set(21, ifStruck(c, "mmin11", "mrrrn5"));
        set(22, ifStruck(c, "mmin12", "mrrrn6"));
        for (int i = 0; i < 3; ++i) {
            set(23 + i, c.text(n("mrrrn", 4 + i)));
            set(26 + i, c.text(n("mrrrrn", 1 + i)));
            set(30 + i, c.text(n("mrrrrrn", 1 + i)));
        }
        set(29, "_____");
        set(35, "-");
        set(36, bar(c, "mtn7"));
        set(37, bar(c, "mtn8"));
        set(38, bar(c, "mrn7"));
        set(39, bar(c, "mrn8"));
        set(40, bar(c, "mrrrn5"));
        set(41, bar(c, "mrrrn6"));
    } else {
        set(3, c.text("mnum2"));
        set(4, quotientLine(c, {"mtop2", "mtop3"}, "Frame3"));
        set(5, ifStruck(c, "mmin3", "mtn4"));
        set(6, ifStruck(c, "mmin4", "mtn5"));
        set(7, c.text("mtn4"));
        set(8, c.text("mtn5"));
        set(9, c.text("mtn6"));
        set(10, c.text("mdn3"));
        // The bring-down arrows become bars in the row.
        const bool md3 = c.shown("md3"), md4 = c.shown("md4"), md5 = c.shown("md5");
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
        set(14, ifStruck(c, "mmin5", "mrn4"));
        set(15, c.struck("mrn6") ? c.text("mmin5") : ifStruck(c, "mmin6", "mrn5"));
        set(16, c.text("mrn4"));
        set(17, c.text("mrn5"));
        set(18, c.text("mrrn1"));
        set(19, c.text("mrrn2"));
        for (int i = 0; i < 3; ++i) set(23 + i, c.text(n("mrrrn", 1 + i)));
        set(36, bar(c, "mtn4"));
        set(37, bar(c, "mtn5"));
        set(38, bar(c, "mrn4"));
        set(39, bar(c, "mrn5"));
        if (c.struck("mrn6")) {
            set(42, c.text("mmin6"));
            set(43, "_");
        }
        set(44, shownText(c, "mrn6"));
        set(45, shownText(c, "mrrn3"));
    }
    return r;
}

SolutionRow hardDivisionRow(const CellSource& c) {
    SolutionRow r(74);
    auto set = [&r](int num, const QString& s) { r[num - 1] = s; };
    auto text = [&c, &set](int num, const QString& name) { set(num, c.text(name)); };
    const int steps = c.shown("Frame6") ? 4 : c.shown("Frame4") ? 3 : 2;
    text(1, "mdiv");
    text(2, "lblmn1");
    set(53, "-");
    set(54, "-");
    if (steps == 2) {
        text(3, "mnum3");
        set(4, quotientLine(c, {"mtop2", "mtop3"}, "Frame3"));
        set(5, ifStruck(c, "mmin3", "mtn4"));
        set(6, ifStruck(c, "mmin4", "mtn5"));
        text(7, "mtn4");
        text(8, "mtn5");
        text(9, "mtn6");
        text(10, "mtnn6");
        text(11, "mdn3");
        text(12, "mdn4");
        set(14, kShortBar);
        set(15, QString(7, QChar('_')));
        set(16, ifStruck(c, "mmin5c", "mrn4"));
        set(17, ifStruck(c, "mmin6", "mrn5"));
        set(18, ifStruck(c, "mmin6a", "mrn6"));
        for (int i = 0; i < 3; ++i) {
            text(19 + i, n("mrn", 4 + i));
            text(22 + i, n("mrrn", 1 + i));
            text(29 + i, n("mrrrn", 1 + i));
            set(59 + i, bar(c, n("mrn", 4 + i)));
        }
        set(25, QString(9, QChar('_')));
        text(32, "mrrrn3a");
        set(57, bar(c, "mtn4"));
        set(58, bar(c, "mtn5"));
        text(67, "mdn4a");
        set(68, ifStruck(c, "mmin6b", "mdn4b"));
        set(69, bar(c, "mdn4b"));
        text(70, "mdn4b");
        text(71, "mrrn3a");
        // A first step over three digits may borrow into the third one too.
        set(73, ifStruck(c, "mmin4a", "mtn6"));
        set(74, bar(c, "mtn6"));
    } else if (steps == 3) {
        text(3, "mnum2");
        set(4, quotientLine(c, {"mtop4", "mtop5", "mtop6"}, "Frame4"));
        set(5, ifStruck(c, "mmin7", "mtn7"));
        set(6, ifStruck(c, "mmin8", "mtn8"));
        text(7, "mtn7");
        text(8, "mtn8");
        text(9, "mtn9");
        text(10, "mtnn9");
        text(11, "mdn5");
        text(12, "mdn6");
        set(13, kShortBar);
        set(14, QString(8, QChar('|')));
        set(15, "_____");
        set(16, ifStruck(c, "mmin5d", "mrn7"));
        set(17, ifStruck(c, "mmin9", "mrn8"));
        set(18, ifStruck(c, "mmin10", "mrn9"));
        for (int i = 0; i < 3; ++i) {
            text(19 + i, n("mrn", 7 + i));
            text(22 + i, n("mrrn", 4 + i));
            set(59 + i, bar(c, n("mrn", 7 + i)));
            set(62 + i, bar(c, n("mrrrn", 5 + i)));
        }
        set(25, "_____");
        set(26, ifStruck(c, "mmin11a", "mrrrn5"));
        set(27, ifStruck(c, "mmin11", "mrrrn6"));
        set(28, ifStruck(c, "mmin12", "mrrrn7"));
        for (int i = 0; i < 4; ++i) {
            text(29 + i, n("mrrrn", 4 + i));
            text(33 + i, n("mrrrrn", 1 + i));
            text(40 + i, n("mrrrrrn", 1 + i));
        }
        set(37, QString(8, QChar('_')));
        set(55, "-");
        set(57, bar(c, "mtn7"));
        set(58, bar(c, "mtn8"));
    } else {
        text(3, "mnum4");
        set(4, quotientLine(c, {"mtop7", "mtop8", "mtop9", "mtop10"}, "Frame6"));
        set(5, ifStruck(c, "mmin13", "mtn10"));
        set(6, ifStruck(c, "mmin14", "mtn11"));
        text(7, "mtn10");
        text(8, "mtn11");
        text(9, "mtn12");
        text(10, "mtnn12");
        text(11, "mdn7");
        set(12, kShortBar);
        set(13, kLongBar);
        set(14, QString(17, QChar('|')));
        set(15, "_____");
        set(16, ifStruck(c, "mmin15", "mrn10"));
        set(17, ifStruck(c, "mmin16", "mrn12"));
        text(19, "mrn10");
        text(20, "mrn12");
        text(22, "mrrn8");
        text(23, "mrrn9");
        set(25, "_____");
        set(26, ifStruck(c, "mmin17", "mrrrn9"));
        set(27, ifStruck(c, "mmin18", "mrrrn10"));
        for (int i = 0; i < 3; ++i) {
            text(29 + i, n("mrrrn", 8 + i));
            text(33 + i, n("mrrrrn", 5 + i));
        }
        set(37, "_____");
        set(38, ifStruck(c, "mmin19", "mrrrrrn7"));
        set(39, ifStruck(c, "mmin20", "mrrrrrn8"));
        for (int i = 0; i < 4; ++i) {
            text(40 + i, n("mrrrrrn", 5 + i));
            text(44 + i, n("btm", 1 + i));
            text(49 + i, n("last", 1 + i));
        }
        set(48, QString(9, QChar('_')));
        set(55, "-");
        set(56, "-");
        set(57, bar(c, "mtn10"));
        set(58, bar(c, "mtn11"));
        set(59, bar(c, "mrn10"));
        set(60, bar(c, "mrn12"));
        set(62, bar(c, "mrrrn9"));
        set(63, bar(c, "mrrrn10"));
        set(65, bar(c, "mrrrrrn7"));
        set(66, bar(c, "mrrrrrn8"));
    }
    return r;
}

} // namespace sb::muldiv
