#pragma once
// The count boxes of the counting screens, judged as the child types.
#include "platform/screen.h"

#include <QString>
#include <functional>

namespace sb::counting {

// Count boxes box(1..count) with their marks mark(1..count): digits only with
// the key cue; every change of box i is judged unless quiet(i) (the star is
// writing its count); Enter and leaving the box judge always; Backspace and
// Delete ask again; focus or the pointer give the box the only border.
void attachCountBoxes(Screen* s, const QString& box, const QString& mark, int count,
                      std::function<int(int)> expected, std::function<bool(int)> quiet);
// Judges box i against its count now.
void judgeCountBox(Screen* s, const QString& box, const QString& mark, int i, int expected);

} // namespace sb::counting
