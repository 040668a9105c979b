#pragma once
// The sheets of the two fraction screens: the reading exercise and its
// solution (DataReport47) and the painting sheet (DataReport48).
#include "platform/report.h"

#include <array>

namespace sb::fractions {

ReportDesign readingSheetLayout();
// NEW draws 20 distinct pictures into `sheetpictures` and the module state;
// SAME prints `sheetpictures` again.
Report fractionExercise(std::array<int, 21>& sheetpictures, bool drawNew);
// The pictures of the last NEW sheet, each with its fraction.
Report fractionSolution();

ReportDesign paintingSheetLayout();
// Twelve numerators drawn afresh, each 1 to its cell's denominator.
Report paintingSheet();
// The denominator of painting cell k (1 to 12).
int paintingDenominator(int k);

} // namespace sb::fractions
