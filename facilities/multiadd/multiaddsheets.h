#pragma once
// The sheets of the multiple addition screen: the exercise and solution of
// six printed problems (DataReport19) and the worked solutions of the
// child's own solved problems (DataReport71 to DataReport73), with the
// hidden list the solved problems are kept in.
#include "platform/control.h"
#include "platform/report.h"

#include <QList>
#include <QStringList>

#include <array>

namespace sb::multiadd {

using SheetAddends = std::array<int, 30>;

// One solved problem as the list keeps it: every cell text.
struct SolvedRow {
    int id = 0;
    std::array<QString, 3> carries{};                 // over digit columns 1..3 from the left
    std::array<std::array<QString, 4>, 5> numbers{};   // digits of the five numbers, highest first
    std::array<QString, 5> answer{};                  // result digits from the left
    QString point;                                    // "." in decimal mode
};

// "Id", "top1", ..., "dot6": the 39 column headings of the solved list.
QStringList solvedListColumns();
void appendToList(const Ctl& list, const SolvedRow& row);
QList<SolvedRow> readList(const Ctl& list);

const ReportDesign& dataReport19();
const ReportDesign& solvedDesign(int digits); // DataReport71, 72, 73 for 2, 3, 4 digits

// How a sheet number prints: "4 7" or, in decimal mode, "4.7" / "4.73" / "47.35".
QString sheetText(int addend, int digits, bool decimal);

// The filled sheets (tests read them); the print functions show them.
// `digits` 0 (a digit count that is none of the three) fills nothing.
Report exerciseSheet(const SheetAddends& numbers, int digits, bool decimal, bool fresh);
Report solutionSheet(const SheetAddends& numbers, int digits, bool decimal, bool fresh);
Report solvedSheet(const QList<SolvedRow>& rows, int digits, bool decimal);
void printSolvedSheet(const QList<SolvedRow>& rows, int digits, bool decimal);

} // namespace sb::multiadd
