#pragma once
// The sixty everyday questions of the question-and-answer screen, each with
// two sample answers.
#include <QString>

namespace sb::english {

constexpr int kQuestionCount = 60;

// Row 0 the question, rows 1 and 2 its sample answers; column 1..60.
// Empty outside those ranges.
QString qalist(int row, int column);

} // namespace sb::english
