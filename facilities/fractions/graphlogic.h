#pragma once
// The checks of the graph screens, as plain functions over numbers and text.
#include "platform/mark.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace sb::fractions {

// A typed count or value: digits only, read as a number; nullopt for an empty
// box (nothing to test); a text that is not a number of digits never matches.
std::optional<bool> typedNumberMatches(const QString& text, int expected);

// The answer of a pair question (a named first): asking for the higher value
// it is a unless b is higher; asking for the lower value it is a when a is lower.
int pairAnswer(int a, int b, int valueA, int valueB, bool higher);

// The item (1-based) of the first highest and of the first lowest value.
int highestItem(const int* values, int count);
int lowestItem(const int* values, int count);

// The pictures of pictograph row `row` (1 to 7) with count v, from the left:
// scenario 1 one flag of the row's nation a medal, scenario 2 a whole
// picture for two days and a half picture for an odd day.
QStringList pictographRow(int scenario, int row, int v);

// A caption written downwards: one letter a line, an empty line between words.
QString downwards(const QString& phrase);

} // namespace sb::fractions
