#pragma once
// The statistics sheets (DataReport14): a series with the four rules, and
// the same series with every step worked.
#include "platform/report.h"

#include <vector>

namespace sb::fractions {

struct StatSheet {
    std::vector<int> values; // in the order drawn
};

ReportDesign statSheetLayout();
// NEW draws a series of 5 to 8 numbers from 1 to 30 into `sheet`; SAME keeps it.
Report statExercise(StatSheet& sheet, bool drawNew);
// The steps for the sheet's series; the sheet itself is left as drawn.
Report statSolution(const StatSheet& sheet);

} // namespace sb::fractions
