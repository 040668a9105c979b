#pragma once
// The printed sheets of the addition and subtraction screens: the exercise
// sheet `DataReport1` and the worked-solution sheets `DataReport52` to
// `DataReport57`.
#include "facilities/addsub/columnwork.h"
#include "platform/report.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace sb::addsub {

// Fills DataReport1 with one record per detail row ("Field1".."Field8": the
// upper and lower number of the four cells), the operator labels and the
// title; unshown.
Report fillExerciseSheet(Op op, Level level, const QList<QStringList>& records);

// Fills the level's worked-solution sheet with one band per solved own
// problem (the solution list's "Num1".."NumK" as "Field1".."FieldK"); unshown.
Report fillSolutionSheet(Op op, Level level, const QList<QStringList>& rows);

QString solutionLayoutName(Op op, Level level); // "DataReport52".."DataReport57"

ReportDesign exerciseSheetDesign();
ReportDesign solutionSheetDesign(Op op, Level level);

} // namespace sb::addsub
