#pragma once
// The checks of the My Problem solve bar on the multiplication and division
// screens, apart from any widget: the digits come in box by box.
#include <QString>
#include <QStringList>

namespace sb::muldiv {

enum class EntryCheck { Ok, Blank, ZeroDividend, ZeroDivisor };

// The rule-line text for a refused entry ("" for Ok).
QString ruleText(EntryCheck check);

// A box counts as filled only when it holds one digit 0-9; text pasted past
// the key filter (a letter, a blank, two characters) counts as blank.
bool boxFilled(const QString& box);
bool boxesFilled(const QStringList& boxes);

EntryCheck checkMultiplicationEntry(const QStringList& boxes);
// A dividend that reads as 0 or a divisor that reads as 0 is refused: the
// quotient search would never end on a zero divisor.
EntryCheck checkDivisionEntry(const QStringList& dividendBoxes, const QStringList& divisorBoxes);

} // namespace sb::muldiv
