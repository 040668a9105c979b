#include "facilities/addsub/answersheet.h"

// The report layer arrives with the reports branch; until then the answer
// sheet has nothing to print on.
namespace sb::worked {
void printAnswerSheet(const QString&, const QList<AnswerSheetLine>&, const QString&) {}
} // namespace sb::worked
