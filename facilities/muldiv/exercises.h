#pragma once
// The exercise lists of the six multiplication and division screens, the
// answers their answer sheets print, and the facts that tell the six apart.
#include "platform/random.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace sb::muldiv {

enum class Topic { Mul2x1, Mul2x2, Mul3x3, Div2, Div3, Div4 };

// The numbers a problem of a screen takes, lowest..highest.
struct Range {
    int lowest, highest;
};

// One row per screen: its names and its numbers, which the screen's own
// problem, its exercise list and its help all read.
struct TopicFacts {
    const char* screen;         // registered screen name
    const char* exerciseTitle;  // label6 of the exercise and answer sheets
    const char* solutionTitle;  // label6 of the worked-solution sheet
    const char* solutionLayout; // worked-solution report layout
    int solutionColumns;        // K: "Num" columns of the solution list
    int rows;                   // exercise list rows
    int columns;                // exercise list "Num" columns
    Range first;                // top number, or dividend
    Range second;               // bottom number, or divisor
};

const TopicFacts& facts(Topic t);
bool isDivision(Topic t);

// One fresh exercise list: rows of decimal texts, "Num1" onward, each pair
// from the topic's first and second range. Draws are row by row, column by
// column.
QList<QStringList> drawExerciseList(Draws& draws, Topic t);

struct AnswerLine {
    QString question;
    QString answer;
};

// The answer-sheet lines of an exercise list: 16 products ("12 X 13",
// "156") or 12 divisions ("482 ÷ 7", "68 R 6"), in the order of the sheet.
QList<AnswerLine> answerLines(Topic t, const QList<QStringList>& list);

} // namespace sb::muldiv
