// The help texts of the muldiv screens. Each row names its place in the help
// table: level * 100 + its place within the level.
#include "shell/helprows.h"

namespace sb::help {

namespace {

// Holds the help texts of six multiplication and division topics in one constant table, which
// muldivHelp() hands out whole. A row has its number, two titles that carry the same text here, a
// sentence on what the topic is useful for, and seven help lines: four written out for the topic
// and three shared constants that end every row. In 607 the level is 6 and the place 7. The
// numbers run 601, 602 and then 607 to 610, so a row's index in the array does not give its
// number; read the number from the row itself. Being constexpr, the table can take only constant
// expressions.
constexpr Row kRows[] = {
    {601, "2X1-DIGIT NUMBERS MULTIPLICATION", "2X1-DIGIT NUMBERS MULTIPLICATION",
     "This facility is very useful for the student for learning to multiply 2X1-digit numbers.",
     {"In this facility you will see a multiplication problem of 2X1-digit number with the step by step solution.",
      "Click the Refresh Button to see the step-by-step solution of the new multiplication problem.",
      "To solve your own multiplication question - click the My Problem Button, then enter your problem in it.",
      "Click the solve button and you can see the step-by-step solution of your multiplication problem.",
      kPrintExercise, kPrintAnswerSheet, kPrintSolutionGreen}},

    {602, "2-DIGIT NUMBERS DIVISION", "2-DIGIT NUMBERS DIVISION",
     "This facility is very useful for the student for learning to do division of the 2-digit numbers.",
     {"In this facility you will get a division problem of 2-digit number with the step by step solution.",
      "Click the Refresh Button to see the step-by-step solution of the new division problem.",
      "To solve your own division question - click the My Problem Button, then enter your problem in it.",
      "Click the solve button and you can see the step-by-step solution of the division problem.",
      kPrintExercise, kPrintAnswerSheet, kPrintSolutionGreen}},

    {607, "2X2-DIGIT NUMBERS MULTIPLICATION", "2X2-DIGIT NUMBERS MULTIPLICATION",
     "This facility is very useful for the student for learning to multiply 2X2-digit numbers.",
     {"In this facility you will see a multiplication problem of 2X2-digit number with the step by step solution.",
      "Click the Refresh Button to see the step-by-step solution of the new multiplication problem.",
      "To solve your own multiplication question - click the My Problem Button, then enter your problem in it.",
      "Click the solve button and you can see the step-by-step solution of your multiplication problem.",
      kPrintExercise, kPrintAnswerSheet, kPrintSolutionGreen}},

    {608, "3X3-DIGIT NUMBERS MULTIPLICATION", "3X3-DIGIT NUMBERS MULTIPLICATION",
     "This facility is very useful for the student for learning to multiply 3X3-digit numbers.",
     {"In this facility you will see a multiplication problem of 3X3-digit number with the step by step solution.",
      "Click the Refresh Button to see the step-by-step solution of the new multiplication problem.",
      "To solve your own multiplication question - click the My Problem Button, then enter your problem in it.",
      "Click the solve button and you can see the step-by-step solution of your multiplication problem.",
      kPrintExercise, kPrintAnswerSheet, kPrintSolutionGreen}},

    {609, "3-DIGIT NUMBERS DIVISION", "3-DIGIT NUMBERS DIVISION",
     "This facility is very useful for the student for learning to do division of the 3-digit numbers.",
     {"In this facility you will get a division problem of 3-digit number with the step by step solution.",
      "Click the Refresh Button to see the step-by-step solution of the new division problem.",
      "To solve your own division question - click the My Problem Button, then enter your problem in it.",
      "Click the solve button and you can see the step-by-step solution of the division problem.",
      kPrintExercise, kPrintAnswerSheet, kPrintSolutionGreen}},

    {610, "4-DIGIT NUMBERS DIVISION", "4-DIGIT NUMBERS DIVISION",
     "This facility is very useful for the student for learning to do division of the 4-digit numbers.",
     {"In this facility you will get a division problem of 4-digit number with the step by step solution.",
      "Click the Refresh Button to see the step-by-step solution of the new division problem.",
      "To solve your own division question - click the My Problem Button, then enter your problem in it.",
      "Click the solve button and you can see the step-by-step solution of the division problem.",
      kPrintExercise, kPrintAnswerSheet, kPrintSolutionGreen}},
};

} // namespace

// Returns a view of the table, not a copy. The span stays valid for the whole run because kRows
// has static storage; a plain local array in this function would leave the caller with a dangling
// view. The rows are const, so callers can read them but not alter them. Since kRows sits in an
// unnamed namespace, other source files reach it by name only through this function. The length
// comes from the array type, now 6, so a row added to the table is included without any change
// here, and there is no separate count to keep in step.
std::span<const Row> muldivHelp() { return kRows; }

} // namespace sb::help
