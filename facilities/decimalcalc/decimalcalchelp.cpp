// The help texts of the decimalcalc screens. Each row names its place in the help
// table: level * 100 + its place within the level.
#include "shell/helprows.h"

namespace sb::help {

namespace {

// Each row gives its number, two headings, an introduction and a list of instructions. 702 is
// place 2 of level 7, and the four rows fill places 2 to 5. The first three end with the shared
// kPrintAnswerSheet line. The division row leaves it out, because that calculator prints its
// exercise at once and has no answer sheet. It also offers only Type : 1 and Type : 2 for the
// pupil's own problem, since panels() in divcalc.cpp builds just those two. If the screens change
// in these points, the wording here has to follow.
constexpr Row kRows[] = {
    {702, "DECIMAL NUMBERS ADDITION", "DECIMAL NUMBERS ADDITION",
     "This facility is very useful for the student for learning to add the decimal numbers step by step.",
     {"In this facility you will see four types of decimal addition problems with their step by step solutions.",
      "Click the Refresh Button to get new addition problems of all four types.",
      "To solve your own addition problem - choose its type, click the My Problem Button, then enter your problem.",
      "Click the solve button and you can see the step-by-step solution of your addition problem.",
      "To print the exercise - choose the type of the exercise, click the Print Button, then click the Exercise Button.",
      kPrintAnswerSheet}},

    {703, "DECIMAL NUMBERS SUBTRACTION", "DECIMAL NUMBERS SUBTRACTION",
     "This facility is very useful for the student for learning to subtract the decimal numbers step by step.",
     {"In this facility you will see four types of decimal subtraction problems with their step by step solutions.",
      "Click the Refresh Button to get new subtraction problems of all four types.",
      "To solve your own subtraction problem - choose its type, click the My Problem Button, then enter your problem.",
      "Click the solve button and you can see the step-by-step solution of your subtraction problem.",
      "To print the exercise - choose the type of the exercise, click the Print Button, then click the Exercise Button.",
      kPrintAnswerSheet}},

    {704, "DECIMAL NUMBERS MULTIPLICATION", "DECIMAL NUMBERS MULTIPLICATION",
     "This facility is very useful for the student for learning to multiply the decimal numbers step by step.",
     {"In this facility you will see four types of decimal multiplication problems with their step by step solutions.",
      "Click the Refresh Button to get new multiplication problems of all four types.",
      "To solve your own multiplication problem - choose its type, click the My Problem Button, then enter your problem.",
      "Click the solve button and you can see the step-by-step solution of your multiplication problem.",
      "To print the exercise - choose the type of the exercise, click the Print Button, then click the Exercise Button.",
      kPrintAnswerSheet}},

    {705, "DECIMAL NUMBERS DIVISION", "DECIMAL NUMBERS DIVISION",
     "This facility is very useful for the student for learning to divide the decimal numbers step by step.",
     {"In this facility you will see four types of decimal division problems with their step by step solutions.",
      "Click the Refresh Button to get new division problems of all four types.",
      "To solve your own division problem - choose Type : 1 or Type : 2, click the My Problem Button, then enter it.",
      "Click the solve button and you can see the step-by-step solution of your division problem.",
      "To print the exercise - choose the type of the exercise, then click the Print Button."}},
};

} // namespace

// The span points straight at kRows and copies nothing. This works because kRows has static
// storage and lasts for the whole run; a table local to this function would leave the caller with
// a dangling view. The length comes from the array itself, so a row added above is handed out
// without another edit.
std::span<const Row> decimalcalcHelp() { return kRows; }

} // namespace sb::help
