#pragma once
// The compare-by-size sheet DataReport79: three questions of the bank, each
// with its two pictures and its two options beside their answer boxes.
#include "platform/report.h"

namespace sb::comparesize {

ReportDesign compareSheetLayout();
// NEW draws three different pairs and a word for each into the stored sheet;
// SAME prints the stored sheet again.
Report compareExercise(bool drawNew);
// The stored sheet with the right answer box of every row filled.
Report compareSolution();

} // namespace sb::comparesize
