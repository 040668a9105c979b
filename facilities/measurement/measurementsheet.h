#pragma once
// DataReport45: the measurement table's exercise and solution sheets.
#include "platform/report.h"

namespace sb::measurement {

const ReportDesign& dataReport45();
// rep1..rep4 with the group's flag: reference lines and questions for the
// numbers kept in sheetval1.. (drawn anew first when drawNew).
Report measurementExercise(int flag, bool drawNew);
// sol1..sol4: reference lines and worked answers for the kept numbers.
Report measurementSolution(int flag);

} // namespace sb::measurement
