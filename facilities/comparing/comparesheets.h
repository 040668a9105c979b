#pragma once
// The sheets of the series, balance, odd-and-even, comparing, arranging and
// rounding screens: each layout as data and the routine that fills a fresh
// copy of it. A sheet's numbers are kept with the level (and target) they
// were printed at, so SAME and SOLUTION always answer what was printed.
#include "facilities/comparing/comparelogic.h"
#include "platform/report.h"

#include <QList>

namespace sb::comparing {

// ---------------------------------------------------------------- DataReport23
struct ArrangeSheet {
    int level = 1;
    QList<int> first;  // least to greatest, nine numbers
    QList<int> second; // greatest to least, nine numbers
};
ArrangeSheet newArrangeSheet(Draws& draws, int level);
QString arrangeSheetTitle(int level);
ReportDesign arrangeLayout();
Report arrangeSheet(const ArrangeSheet& s, bool solution);

// ---------------------------------------------------------------- DataReport26, DataReport27
// Twenty cells of four rows by five, each with boxes to tick; one design, two variants.
enum class ChoiceKind { OddEven, Compare };
struct ChoiceSheet {
    int level = 1;
    QList<int> numbers; // odd/even: 20; compare: 20 left numbers then 20 right numbers
};
ChoiceSheet newChoiceSheet(Draws& draws, ChoiceKind kind, int level);
QString choiceSheetTitle(ChoiceKind kind, int level);
ReportDesign choiceLayout(ChoiceKind kind);
Report choiceSheet(ChoiceKind kind, const ChoiceSheet& s, bool solution);

// ---------------------------------------------------------------- DataReport28
// Exercise sheets draw one to three gaps per row afresh, never in the first two columns.
ReportDesign seriesLayout();
Report seriesSheet(const SeriesSheet& s, bool solution);
QString seriesField(int row, int term); // "Field" + 10 (row - 1) + term

// ---------------------------------------------------------------- DataReport5
struct RoundSheet {
    int level = 1;
    int step = 10;
    QList<int> numbers; // fifteen, three to a band
};
RoundSheet newRoundSheet(Draws& draws, int level, int step);
ReportDesign roundLayout();
Report roundSheet(const RoundSheet& s, bool solution);

// ---------------------------------------------------------------- DataReport51, DataReport67
struct BalanceSheet {
    int level = 1;
    QList<BalanceProblem> problems;
};
ReportDesign balanceLayout(int kind); // 1: find the total, 2: make the total
Report balanceSheet(int kind, const BalanceSheet& s, bool solution);

} // namespace sb::comparing
