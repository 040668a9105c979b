// The help texts of the multiadd screens. Each row names its place in the help
// table: level * 100 + its place within the level.
#include "shell/helprows.h"

namespace sb::help {

namespace {

// The first value of a row fixes its place: 706 is level 7, place 6, so changing it moves the text
// to another place in the table. Both rows close with kPrintSolution, which is shared wording, so
// a change there alters the last step of both texts. The steps appear in the order in which the
// student works, and a new step belongs where it is done on the screen.
constexpr Row kRows[] = {
    {706, "MULTIPLE NUMBERS ADDITION", "MULTIPLE NUMBERS ADDITION",
     "This facility is very useful for the student for learning to add five numbers by the column addition.",
     {"In this facility you will see three addition problems of five numbers: easy, medium and hard.",
      "Click the Numbers Button for the whole numbers or the Decimals Button for the decimal numbers.",
      "Write the answer digits in the boxes below the line and the carry of each column above the next column.",
      "For assistance, click on the numbers of a column from the top to see the sum of that column.",
      "You will see at once whether your answer is right or wrong.",
      "Click the Tip Button (the light bulb) to see the whole solution of all three problems.",
      "Click the Refresh Button to get new addition problems.",
      "To add your own numbers - choose the digits, click the My Problem Button, enter five numbers and solve them.",
      "Click the Solution Button to print the solutions of your own problems.",
      "To print the exercise - choose the digits, click the Print Button, then click the Exercise Button.",
      kPrintSolution}},

    {707, "ARITHMETIC - MIX CALCULATIONS", "ARITHMETIC - MIX CALCULATIONS",
     "This facility is very useful for the student for learning to solve the bracket calculations in the right order.",
     {"In this facility you will see eight bracket calculations, choose the Easy, Medium or Hard level.",
      "First work out each bracket and write its value in the box under it.",
      "Then work out the whole calculation from left to right and write the answer.",
      "You will see at once whether your answer is right or wrong, click the Star to see the working and the answer.",
      "Click the Refresh Button to get new numbers.",
      "To print the exercise - Click the Print Button, then click the Exercise Button.",
      kPrintSolution}},
};

} // namespace

// The span only views kRows and copies nothing. That is sound because the array has static storage
// and outlives every caller. Its length comes from the array itself, so a row added above is
// handed out without any count to adjust here.
std::span<const Row> multiaddHelp() { return kRows; }

} // namespace sb::help
