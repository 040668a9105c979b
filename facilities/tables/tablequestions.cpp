/*
 * Words the questions of the table screens and reads them back. A row exists only as its caption:
 * the caption functions write two numbers into it, and readFactors recovers them for checking a
 * tile or working out an answer. Any new wording must therefore contain exactly two numbers.
 */
#include "facilities/tables/tablequestions.h"

#include <QRegularExpression>

namespace sb::tables {

namespace {
const char* operationWord(Operation op) { return op == Operation::Multiply ? "MULTIPLICATION" : "DIVISION"; }
} // namespace

QString screenTitle(Operation op, int first) {
    // The last table is counted in: first = 6 gives 6 + 5 - 1 = 10.
    return QString("%1 TABLE - %2 TO %3").arg(operationWord(op)).arg(first).arg(first + kTablesShown - 1);
}

QString sheetTitle(Operation op, int first, bool tricky, bool solution) {
    return QString("%1 %2 TABLE : %3 - %4 : %5")
        .arg(tricky ? "TRICKY" : "REGULAR", operationWord(op))
        .arg(first)
        .arg(first + kTablesShown - 1)
        .arg(solution ? "SOLUTION" : "EXERCISE");
}

QString multiplyCaption(int n, int m) {
    // A two-digit m takes a shorter tail, which keeps the equals signs roughly in line.
    return QString(" %1   X   %2%3").arg(n).arg(m).arg(m == 10 ? " =   " : "   =   ");
}

QString divideCaption(int t, int m) {
    // The question is built backwards from its answer m, so it divides evenly: t = 7, m = 3 gives
    // 21 ÷ 7.
    const int d = m * t;
    const QString sign = QString(QChar(0x00F7));
    const QString tail = "  =   ";
    if (d < 10) return QString("  %1    %2  %3%4").arg(d).arg(sign).arg(t).arg(tail);
    if (d >= 100) return QString("%1  %2  %3%4").arg(d).arg(sign).arg(t).arg(tail);
    // Reached only by dividends from 10 to 99, as the tests above have taken the others.
    if (t >= 10) return QString(" %1  %2   %3%4").arg(d).arg(sign).arg(t).arg(tail);
    return QString(" %1   %2  %3%4").arg(d).arg(sign).arg(t).arg(tail);
}

QString rowCaption(Operation op, int table, int m) {
    return op == Operation::Multiply ? multiplyCaption(table, m) : divideCaption(table, m);
}

Factors readFactors(const QString& caption) {
    // The numbers are read by value, not by character position, so the
    // check does not depend on how many blanks a caption carries.
    static const QRegularExpression number("\\d{1,4}");
    // Valid only with exactly two numbers. A third one leaves both values set but valid false, and
    // a run of five digits would count as two numbers.
    Factors f;
    auto it = number.globalMatch(caption);
    if (!it.hasNext()) return f;
    f.first = it.next().captured().toInt();
    if (!it.hasNext()) return f;
    f.second = it.next().captured().toInt();
    f.valid = !it.hasNext();
    return f;
}

int tileNumber(const QString& tag) {
    // Takes either slash and looks only at the end of the path, so the folder in front does not
    // matter.
    static const QRegularExpression tail("[/\\\\](\\d{1,3})\\.jpg$", QRegularExpression::CaseInsensitiveOption);
    const auto m = tail.match(tag);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

bool isRightAnswer(Operation op, const QString& caption, int tile) {
    const Factors f = readFactors(caption);
    if (!f.valid || tile < 0) return false;
    if (op == Operation::Multiply) return tile == f.first * f.second;
    // Checked by multiplying, since an integer division would drop a remainder: for 21 ÷ 7, tile 3
    // gives 3 * 7 = 21.
    return f.second != 0 && tile * f.second == f.first;
}

QString answerOf(Operation op, const QString& caption) {
    const Factors f = readFactors(caption);
    if (!f.valid) return {};
    if (op == Operation::Multiply) return QString::number(f.first * f.second);
    if (f.second == 0) return {};
    return QString::number(f.first / f.second);
}

QString regularAnswer(Operation op, int table, int row) {
    // Holds only while row r asks for the factor r, as it does in Regular order.
    return QString::number(op == Operation::Multiply ? table * row : row);
}

int fieldNumber(const QString& name) {
    // Anchored at both ends, so "Field100" gives 0 and not 10.
    static const QRegularExpression field("^Field(\\d{1,2})$", QRegularExpression::CaseInsensitiveOption);
    const auto m = field.match(name);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

} // namespace sb::tables
