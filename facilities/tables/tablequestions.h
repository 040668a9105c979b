#pragma once
// The questions of the table screens as text: how a row is worded, how a
// dropped tile and a row's factors are read back, and the answer of a row.
#include <QString>

namespace sb::tables {

enum class Operation { Multiply, Divide };

// A screen shows five tables side by side, from its first one on.
constexpr int kTablesShown = 5;
// The screen's caption and help title: "MULTIPLICATION TABLE - 1 TO 5".
QString screenTitle(Operation op, int first);
// A sheet's title: "TRICKY DIVISION TABLE : 6 - 10 : SOLUTION".
QString sheetTitle(Operation op, int first, bool tricky, bool solution);

// " 3   X   9   =   ": table n times m, the short tail " =   " for m = 10.
QString multiplyCaption(int n, int m);
// "  1    ÷  1  =   ": (m x t) divided by t, the blanks depending on the digits.
QString divideCaption(int t, int m);
QString rowCaption(Operation op, int table, int m);

// The two numbers a question names: the factors, or the dividend and divisor.
struct Factors {
    int first = 0;
    int second = 0;
    bool valid = false;
};
Factors readFactors(const QString& caption);

// The number of a tile, from the end of its picture path ".../number/56.jpg";
// -1 when the path names no number.
int tileNumber(const QString& tag);

// Is the tile's number the answer of the question?
bool isRightAnswer(Operation op, const QString& caption, int tile);

// The answer of a question as it is printed ("24", "100"); empty when the
// caption is no question of that operation.
QString answerOf(Operation op, const QString& caption);

// The answer of row r of a column in Regular order.
QString regularAnswer(Operation op, int table, int row);

// Names of the cells of the table sheet, k = 10 (c - 1) + r.
inline int cellNumber(int column, int row) { return 10 * (column - 1) + row; }
inline QString cellName(int column, int row) { return QString("tl%1%2").arg(column).arg(row); }
inline QString answerLabelName(int column, int row) { return QString("l%1a%2").arg(column).arg(row); }
inline QString fieldName(int k) { return QString("Field%1").arg(k); }
// "Field7" -> 7; 0 for a name that is not "Field" and one or two digits.
int fieldNumber(const QString& name);

} // namespace sb::tables
