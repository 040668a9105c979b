#pragma once
// The drill sheets: thirty problems of one operation through DataReport30,
// as an exercise or with its answers as the solution.
#include "facilities/drills/drilllogic.h"
#include "platform/report.h"

#include <QList>
#include <QPair>

namespace sb::drills {

// The thirty problems of a sheet, first and second number as the list holds them.
using SheetProblems = QList<QPair<QString, QString>>;

ReportDesign dataReport30();
// The end box and the end square of problem p (1 to 30).
QPair<QString, QString> endShapes(int p);

Report exerciseSheet(DrillOp op, Level level, const SheetProblems& problems);
Report solutionSheet(DrillOp op, Level level, const SheetProblems& problems);

} // namespace sb::drills
