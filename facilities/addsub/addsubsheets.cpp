#include "facilities/addsub/addsubsheets.h"

namespace sb::addsub {
void printExerciseSheet(Op, Level, const QList<QStringList>&) {}
void printSolutionSheet(Op, Level, const QList<QStringList>&) {}
QString solutionLayoutName(Op op, Level level) {
    return QString("DataReport%1").arg(52 + (op == Op::Sub ? 3 : 0) + digitsOf(level) - 2);
}
} // namespace sb::addsub
