#pragma once
// The shape sheets (DataReport34): 20 shapes to name, and their names.
#include "platform/report.h"

namespace sb::fractions {

ReportDesign shapeSheetLayout();
// NEW draws a new order of the 24 shapes into the print slots; SAME keeps them.
Report shapeExercise(bool drawNew);
Report shapeSolution();
// The shape id in print slot k (1 to 24) of the last NEW exercise.
int shapeSlot(int k);

} // namespace sb::fractions
