#pragma once
// The exercise lists of the six multiplication and division screens, the
// answers their answer sheets print, and the facts that tell the six apart.
#include "platform/random.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace sb::muldiv {

enum class Topic { Mul2x1, Mul2x2, Mul3x3, Div2, Div3, Div4 };

struct TopicFacts {
    const char* screen;         // registered screen name
    const char* exerciseTitle;  // label6 of the exercise and answer sheets
    const char* solutionTitle;  // label6 of the worked-solution sheet
    const char* solutionLayout; // worked-solution report layout
    int solutionColumns;        // K: "Num" columns of the solution list
    int rows;                   // exercise list rows
    int columns;                // exercise list "Num" columns
    int lower, upper;           // range of the first number of each pair
};

const TopicFacts& facts(Topic t);
bool isDivision(Topic t);

// One fresh exercise list: rows of decimal texts, "Num1" onward. The first
// number of a pair comes from [lower, upper]; the second from the same range
// on the 2-by-2 and 3-by-3 screens, else 1 to 9 (1 to 19 for 4-digit
// division). Draws are row by row, column by column.
QList<QStringList> drawExerciseList(Draws& draws, Topic t, int upper, int lower);

struct AnswerLine {
    QString question;
    QString answer;
};

// The answer-sheet lines of an exercise list: 16 products ("12 X 13",
// "156") or 12 divisions ("482 ÷ 7", "68 R 6"), in the order of the sheet.
QList<AnswerLine> answerLines(Topic t, const QList<QStringList>& list);

} // namespace sb::muldiv
