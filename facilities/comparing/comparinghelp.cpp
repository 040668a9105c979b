// The help texts of the comparing screens. Each row names its place in the help
// table: level * 100 + its place within the level.
#include "shell/helprows.h"

namespace sb::help {

namespace {

// Supplies the help texts for six comparing screens as one constant table, which comparingHelp
// hands out whole. A row carries its place, two titles, a sentence on what the screen is for and
// the instruction lines in reading order, closing with the shared kPrintSolution line. The place
// is level * 100 plus the position, so 407 is the seventh place of level 4. Places need not follow
// one another: the table goes from 402 to 404. The instructions repeat facts held in the screens'
// own code, such as the ten series or the green right choice, so a change there needs the same
// change here.
constexpr Row kRows[] = {
    {401, "NUMBER SEQUENCES", "NUMBER SEQUENCES",
     "This facility is very useful for the student for learning to find the missing numbers of the number series.",
     {"In this facility you will see ten number series with some numbers left blank.",
      "Choose the Easy, Medium or Hard level to get the series of that level.",
      "Find the step of each series and type the missing numbers in the blank boxes.",
      "The mark beside each series shows whether the whole series is complete and right.",
      "Click the mark of a series to check that series again.",
      "Click the Star beside a series to get a hint about its step.",
      "Click the Refresh Button to get new series.",
      "To print the exercise - Click the Print Button, then click the Exercise Button.",
      kPrintSolution}},

    {402, "ADD NUMBERS AND BALANCE", "ADD NUMBERS AND BALANCE",
     "This facility is very useful for the student for learning to make a number by adding the small numbers.",
     {"In this facility you will see a balance with a number in the yellow bin on its left side.",
      "Choose the Easy, Medium or Hard level to get a number of that level.",
      "Click on the numbers given in the right section to drop them in the blue bin.",
      "The blue bin goes down and you can see your numbers written as an addition at the top.",
      "When the total is equal to the given number, both bins are at the same level and you will see the right sign.",
      "A number that makes the total bigger than the given number will not drop in the bin.",
      "Click the Refresh Button to get a new number.",
      "To print the exercise - choose Exercise : 1 or Exercise : 2, click the Print Button, then click the Exercise Button.",
      kPrintSolution}},

    {404, "ODD/EVEN NUMBERS", "ODD/EVEN NUMBERS",
     "This facility is very useful for the student for learning to find whether a number is odd or even.",
     {"In this facility you will see twenty-one numbers, each with an Odd and an Even button.",
      "Choose the 2-Digit, 3-Digit or 4-Digit level to get the numbers of that level.",
      "Read the number and find whether it is odd or even.",
      "A number that ends with 1, 3, 5, 7 or 9 is an odd number.",
      "A number that ends with 0, 2, 4, 6 or 8 is an even number.",
      "Click the Odd Button or the Even Button of the number.",
      "You will see at once whether your answer is right or wrong.",
      "Once you have clicked one button, the other button of that number is locked.",
      "Click the Star Button to see the right answers of all the numbers.",
      "Click the Refresh Button to get new numbers.",
      "To print the exercise - Click the Print Button, then click the Exercise Button.",
      kPrintSolution}},

    {405, "COMPARE NUMBERS", "COMPARE NUMBERS",
     "This facility is very useful for the student for learning to compare two numbers.",
     {"In this facility you will see twenty-one pairs of numbers, each pair with the buttons >, = and <.",
      "Choose the 2-Digit, 3-Digit or 4-Digit level to get the numbers of that level.",
      "Compare the two numbers and click on the correct sign.",
      "> means the first number is greater, = means both are equal and < means the first number is less.",
      "You will see at once whether your answer is right or wrong.",
      "Once you have clicked one sign, the other signs of that pair are locked.",
      "Click the Star Button to see the right answers of all the pairs.",
      "Click the Refresh Button to get new pairs of numbers.",
      "To print the exercise - Click the Print Button, then click the Exercise Button.",
      kPrintSolution}},

    {406, "ARRANGE NUMBERS", "ARRANGE NUMBERS",
     "This facility is very useful for the student for learning to arrange the numbers from least to greatest and from greatest to least.",
     {"In this facility you will see two sets of nine numbers.",
      "Choose the 2-Digit, 3-Digit or 4-Digit level to get the numbers of that level.",
      "Arrange the numbers of the left set from least to greatest.",
      "Arrange the numbers of the right set from greatest to least.",
      "Click on one number, then click on another number of the same set to change their places.",
      "The mark of each set shows at once whether the whole set is in the right order.",
      "Click the Star Button of a set to arrange that set by itself.",
      "Click the Refresh Button to get new numbers.",
      "To print the exercise - Click the Print Button, then click the Exercise Button.",
      kPrintSolution}},

    {407, "ROUNDING NUMBERS", "ROUNDING NUMBERS",
     "This facility is very useful for the student for learning to round the numbers to the nearest 10, 100 or 1000.",
     {"In this facility you will see a number and a number line with a blue bar in its middle.",
      "Choose the 2-Digit, 3-Digit or 4-Digit level to get a number of that level.",
      "Choose Find Nearest 10, Find Nearest 100 or Find Nearest 1000 to round the number.",
      "The two ends of the number line are given as the two choices below the line.",
      "Decide on which side of the blue bar your number will come.",
      "Click the rounding number from the two choices.",
      "A right choice turns green and you will see a sentence that explains the rounding.",
      "A wrong choice turns red and shows the wrong sign.",
      "Click the Refresh Button to get a new number.",
      "To print the exercise - Click the Print Button, then click the Exercise Button.",
      kPrintSolution}},
};

} // namespace

// Returns a view of kRows and copies nothing. The table has static storage, so the span and the
// string pointers inside the rows stay valid for the whole run, and a caller may keep them. The
// span takes its length from the array, so a row added to the table is handed out without a count
// to update anywhere. The rows are const and can be read but not altered through the span. They
// come in the order written above, and since the places have a gap, a row's index in the span
// cannot be worked out from its place: 404 sits at index 2, not 3.
std::span<const Row> comparingHelp() { return kRows; }

} // namespace sb::help
