// The help texts of the addsub screens. Each row names its place in the help
// table: level * 100 + its place within the level.
#include "shell/helprows.h"

namespace sb::help {

namespace {

// Holds the help pages of six screens that show addition and subtraction step by step, for 2-, 3-
// and 4-digit numbers, as one constant table. A row carries its key, two titles, an opening
// sentence and then the lines of instruction in reading order. Splitting a key by 100 gives level
// and place: 311 is level 3, place 11, and 606 is level 6, place 6. The last three lines of a row
// are shared constants about printing, so a change to their wording reaches all six rows at once.
// addsubHelp hands the whole table out.
constexpr Row kRows[] = {
    {311, "HOW TO DO ADDITION-E", "2-DIGIT NUMBERS ADDITION",
     "This facility is very useful for the student for learning to solve the 2-digit numbers addition.",
     {"In this facility, you will get the 2-digit numbers addition.",
      "You can see the step by step addition of 2-digit numbers.",
      "Click the Refresh Button to see the step-by-step solution of the new addition problem.",
      "To solve your own addition problem click the My Problem Button - you will get a popup window - Enter your 2-digit addition problem.",
      "Click the solve button and you can see step-by-step solution of your addition problem.",
      kPrintExercise, kPrintAnswerSheet, kPrintSolutionGreen}},

    {312, "HOW TO DO SUBTRACTION-E", "2-DIGIT NUMBERS SUBTRACTION",
     "This facility is very useful for the student for learning to solve the 2-digit numbers subtraction.",
     {"In this facility, you will get the 2-digit numbers subtraction.",
      "You can see the step by step subtraction of 2-digit numbers.",
      "Click the Refresh Button to see the step-by-step solution of the new subtraction problem.",
      "To solve your own subtraction problem click the My Problem Button - you will get a popup window - Enter your 2-digit subtraction problem.",
      "Click the solve button and you can see step-by-step solution of your subtraction problem.",
      kPrintExercise, kPrintAnswerSheet, kPrintSolutionGreen}},

    {603, "3-DIGIT NUMBERS ADDITION", "3-DIGIT NUMBERS ADDITION",
     "This facility is very useful for the student for learning to solve addition problem of 3-digit numbers.",
     {"In this facility you will get an addition problem of 3-digit numbers.",
      "You can see step by step addition of 3-digit numbers.",
      "Click the Refresh Button to see the step-by-step solution of the new addition problem.",
      "To solve your own addition problem click the My Problem Button - you will get a popup window - Enter your 3-digit addition problem.",
      "Click the solve button and you can see step-by-step solution of your addition problem.",
      kPrintExercise, kPrintAnswerSheet, kPrintSolutionGreen}},

    {604, "4-DIGIT NUMBERS ADDITION", "4-DIGIT NUMBERS ADDITION",
     "This facility is very useful for the student for learning to solve addition problem of 4-digit numbers.",
     {"In this facility you will get an addition problem of 4-digit numbers.",
      "You can see step by step addition of 4-digit numbers.",
      "Click the Refresh Button to see the step-by-step solution of the new addition problem.",
      "To solve your own addition problem click the My Problem Button - you will get a popup window - Enter your 4-digit addition problem.",
      "Click the solve button and you can see step-by-step solution of your addition problem.",
      kPrintExercise, kPrintAnswerSheet, kPrintSolutionGreen}},

    {605, "3-DIGIT NUMBERS SUBTRACTION", "3-DIGIT NUMBERS SUBTRACTION",
     "This facility is very useful for the student for learning to solve subtraction problem of 3-digit numbers.",
     {"In this facility you will get a subtraction problem of 3-digit numbers.",
      "You can see step by step subtraction of 3-digit numbers.",
      "Click the Refresh Button to see the step-by-step solution of the new subtraction problem.",
      "To solve your own subtraction problem click the My Problem Button - you will get a popup window - Enter your 3-digit subtraction problem.",
      "Click the solve button and you can see step-by-step solution of your subtraction problem.",
      kPrintExercise, kPrintAnswerSheet, kPrintSolutionGreen}},

    {606, "4-DIGIT NUMBERS SUBTRACTION", "4-DIGIT NUMBERS SUBTRACTION",
     "This facility is very useful for the student for learning to solve subtraction problem of 4-digit numbers.",
     {"In this facility you will get a subtraction problem of 4-digit numbers.",
      "You can see step by step subtraction of 4-digit numbers.",
      "Click the Refresh Button to see the step-by-step solution of the new subtraction problem.",
      "To solve your own subtraction problem click the My Problem Button - you will get a popup window - Enter your 4-digit subtraction problem.",
      "Click the solve button and you can see step-by-step solution of your subtraction problem.",
      kPrintExercise, kPrintAnswerSheet, kPrintSolutionGreen}},
};

} // namespace

// Returns a view and not a copy: the span points straight at kRows, which has static storage, so
// it stays valid for the whole run, and the rows cannot be changed through it. Its length comes
// from the array, so a new row needs no count to be kept up. A new row does need a key of its own,
// built by the same rule; place 14 in level 3 would be 314. The rows stand in rising key order,
// 311, 312 and then 603 to 606, with addition before subtraction in each level.
std::span<const Row> addsubHelp() { return kRows; }

} // namespace sb::help
