#pragma once
// The printed sheets of the multiplication and division screens: the
// exercise sheets DataReport2 (multiplication) and DataReport3 (division)
// and the worked-solution sheets DataReport58 to DataReport63.
#include "facilities/muldiv/exercises.h"
#include "platform/report.h"

#include <QList>
#include <QStringList>

namespace sb::muldiv {

ReportDesign dataReport2();
ReportDesign dataReport3();
ReportDesign dataReport58();
ReportDesign dataReport59();
ReportDesign dataReport60();
ReportDesign dataReport61();
ReportDesign dataReport62();
ReportDesign dataReport63();

// The exercise sheet of the topic filled from its exercise list ("Num1" to
// "Num8" of each row), unshown; show() opens its preview.
Report fillExerciseSheet(Topic t, const QList<QStringList>& list);
// The worked-solution sheet filled from the solution list, one band a row.
Report fillSolutionSheet(Topic t, const QList<QStringList>& rows);

} // namespace sb::muldiv
