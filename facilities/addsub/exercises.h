#pragma once
// The exercise list of an addition or subtraction screen and the texts its
// sheets print from it; the checks of a My Problem entry.
#include "facilities/addsub/columnwork.h"
#include "platform/random.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace sb::addsub {

// Rows of "Num1".."Num10" texts, as the hidden exercise list holds them.
using ListRows = QList<QStringList>;

// A fresh exercise list: 5 rows of 10 numbers, each drawn on its own in the
// level's range (the generator is not reseeded).
ListRows drawExerciseList(Draws& draws, Level level);

// The records of the exercise sheet, "Field1".."Field8" each: rows 1 to 4 for
// addition, every row for subtraction with the larger number of each pair on
// top (the pair's texts compared character by character).
QList<QStringList> exerciseRecords(Op op, const ListRows& rows);

struct AnswerLine {
    QString question; // "45 + 23"
    QString answer;   // "68"
};
// The answer sheet's lines: one per problem of the exercise sheet, in the
// sheet's order, with the number that the sheet shows on top first.
QList<AnswerLine> answerLines(Op op, const ListRows& rows);

// Sheet titles.
QString exerciseTitle(Op op, Level level);        // "2-DIGIT ADDITION EXERCISE"
QString solutionSheetTitle(Op op, Level level);   // "2-DIGIT ADDITION PROBLEM SOLUTION"

// My Problem refusals, as the rule line shows them.
extern const char* const kBlankBoxes;
extern const char* const kTopTooSmall;
// True when every box holds exactly one digit (pasted text can put anything there).
bool boxesHoldOneDigitEach(const QStringList& boxes);
// The rule line's text for an entry, or "" when the entry can be solved.
QString refusalFor(Op op, const QStringList& topBoxes, const QStringList& bottomBoxes);

} // namespace sb::addsub
