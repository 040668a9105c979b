// The help texts of the estimation screens. Each row names its place in the help
// table: level * 100 + its place within the level.
#include "shell/helprows.h"

namespace sb::help {

namespace {

// One row for each operation: 611 to 614 are level 6, places 11 to 14, in the order addition,
// subtraction, multiplication, division. Each row carries seven lines of help. The first three
// rows end with the shared kPrintSolution, while division closes with a line of its own, because
// its Print Button gives a new exercise at once. The texts repeat facts of the levels: 2, 3 or 4
// digits and the nearest 1000 for addition and subtraction, the nearest 100 at most for
// multiplication and division. A change to a level's digits or roundings needs the same change
// here.
constexpr Row kRows[] = {
    {611, "ESTIMATE ANSWERS - ADDITION", "ESTIMATE ANSWERS - ADDITION",
     "This facility is very useful for the student for learning to estimate the answer of an addition by rounding the numbers.",
     {"In this facility you will see an addition problem with its estimated answer worked out below it.",
      "Choose a level at the top to get the numbers of 2, 3 or 4 digits.",
      "You can see the numbers rounded to the nearest 10, 100 and 1000, with the estimated and the exact answers.",
      "Click the Refresh Button to get a new addition problem.",
      "To estimate your own problem - click the My Problem Button, enter your two numbers, then click the solve button.",
      "To print the exercise - Click the Print Button, then click the Exercise Button.",
      kPrintSolution}},

    {612, "ESTIMATE ANSWERS - SUBTRACTION", "ESTIMATE ANSWERS - SUBTRACTION",
     "This facility is very useful for the student for learning to estimate the answer of a subtraction by rounding the numbers.",
     {"In this facility you will see a subtraction problem with its estimated answer worked out below it.",
      "Choose a level at the top to get the numbers of 2, 3 or 4 digits.",
      "You can see the numbers rounded to the nearest 10, 100 and 1000, with the estimated and the exact answers.",
      "Click the Refresh Button to get a new subtraction problem.",
      "To estimate your own problem - click the My Problem Button, enter your two numbers, then click the solve button.",
      "To print the exercise - Click the Print Button, then click the Exercise Button.",
      kPrintSolution}},

    {613, "ESTIMATE ANSWERS - MULTIPLICATION", "ESTIMATE ANSWERS - MULTIPLICATION",
     "This facility is very useful for the student for learning to estimate the answer of a multiplication by rounding the numbers.",
     {"In this facility you will see a multiplication problem with its estimated answer worked out below it.",
      "Choose a level at the top to choose how many digits the numbers have.",
      "You can see the numbers rounded to the nearest 10 and 100, with the estimated and the exact answers.",
      "Click the Refresh Button to get a new multiplication problem.",
      "To estimate your own problem - click the My Problem Button, enter your two numbers, then click the solve button.",
      "To print the exercise - Click the Print Button, then click the Exercise Button.",
      kPrintSolution}},

    {614, "ESTIMATE ANSWERS - DIVISION", "ESTIMATE ANSWERS - DIVISION",
     "This facility is very useful for the student for learning to estimate the answer of a division by rounding the numbers.",
     {"In this facility you will see a division problem with its estimated answer worked out below it.",
      "Choose a level at the top to get a number of 3 or 4 digits to divide by a 2-digit number.",
      "You can see the numbers rounded to the nearest 10 and 100, with the estimated and the exact answers.",
      "Click the Refresh Button to get a new division problem.",
      "To estimate your own problem - click the My Problem Button, enter your two numbers, then click the solve button.",
      "You will see the estimate of your own problem worked out in the same way.",
      "Click the Print Button to print a new division exercise at once."}},
};

} // namespace

// Hands out a view of the table and copies nothing. The table is a constant at namespace scope, so
// it lives as long as the program and the span stays valid for whoever keeps it. The length comes
// from the array itself: a row added above is in the span without a change here.
std::span<const Row> estimationHelp() { return kRows; }

} // namespace sb::help
