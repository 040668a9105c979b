#pragma once
// The estimation sheets: the one-problem layout DataReport41 of the
// addition, subtraction and multiplication screens (exercise and worked
// solution) and DataReport43 of the division screen.
#include "facilities/estimation/estimate.h"
#include "platform/report.h"

namespace sb::estimation {

ReportDesign exerciseSheetDesign(); // DataReport41
ReportDesign divisionSheetDesign(); // DataReport43

// "ESTIMATE ANSWERS FOR 2-DIGIT ADDITION" and its kin.
QString sheetTitle(Op op, int level);

// The sheets filled for the problem a op b (division: b / a) of a level,
// ready to refresh and show.
Report exerciseSheet(Op op, int level, std::int64_t a, std::int64_t b);
Report solutionSheet(Op op, int level, std::int64_t a, std::int64_t b);
Report divisionSheet(int level, std::int64_t divisor, std::int64_t dividend);

} // namespace sb::estimation
