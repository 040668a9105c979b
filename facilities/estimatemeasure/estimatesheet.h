#pragma once
// The estimate-measurement sheet DataReport80: four questions in a grid of
// two by two, each with its picture and two measurements beside answer boxes.
#include "platform/report.h"

namespace sb::estimatemeasure {

ReportDesign estimateSheetLayout();
// NEW draws four different questions and a pair for each into the stored
// sheet; SAME prints the stored sheet again.
Report estimateExercise(bool drawNew);
// The stored sheet with the answer box of each right measurement filled.
Report estimateSolution();

} // namespace sb::estimatemeasure
