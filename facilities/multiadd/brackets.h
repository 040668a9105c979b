#pragma once
// The eight bracket expressions of the mixed calculation screen: drawing
// their numbers for a level, the labels of their terms, the value of every
// term and the answer, worked from left to right.
#include "platform/random.h"

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

namespace sb::multiadd {

struct BracketQuestion {
    std::vector<int> operands; // a, b, c, ... in the order they stand
    QStringList terms;         // "[15+7]", "[4X8]", "9"
    std::vector<int> working;  // one value per term
    int answer = 0;
};

// Terms of question q (1..8) per operand; the signs between terms are fixed.
int termCount(int q);
// "-", "+" ... between the terms of question q.
QStringList termSigns(int q);

// The dividend and divisor of the division table at index 1..40.
std::pair<int, int> getdiv(int index);

// The labels, working values and answer of question q with these operands.
BracketQuestion workQuestion(int q, const std::vector<int>& operands);

// question1 .. question8: draws the numbers of question q for level 1..3.
// An answer below zero cannot be typed into a digit box, so such a draw is
// drawn again.
BracketQuestion drawQuestion(Draws& draws, int q, int level);

// A typed answer: digits only (leading zeros allowed) that equal `answer`.
bool answerMatches(const QString& typed, int answer);

// A number as the boxes and sheets show it: digits, a minus sign below zero.
QString numberText(int v);

} // namespace sb::multiadd
