// The help texts of the numbers screens. Each row names its place in the help
// table: level * 100 + its place within the level.
#include "shell/helprows.h"

namespace sb::help {

namespace {

// Each row holds its place number, two captions, an opening sentence and then its steps in the
// order the user takes them; 104 is level 1, place 4. The array is constexpr, so its texts must be
// compile-time constants. The ranges and piece counts quoted here are plain words, not read from
// kTens, kTwenties or kPuzzle: "1 To 12, 11 To 22" matches a step of 10 and a count of 12, and a
// change to those tables has to be carried over by hand. kPrintSolution is one shared sentence in
// rows 102 to 105, straight after the step that prints the exercise.
constexpr Row kRows[] = {
    {101, "LEARN NUMBERS", "LEARN NUMBERS",
     "This facility is very useful for the student to learn about the numbers and how to pronounce them.",
     {"In this facility you will see different ranges of the numbers such as 1-10, 11-20 and so on.",
      "Once you select a range, you will see all the numbers of the selected range in the bottom section.",
      "Click on any number, so you can see that number and listen to its pronunciation.",
      "Press the Left or Right Arrow key on the keyboard to go to the previous or the next number.",
      "Click the Print Button, then click one of the ten exercises in the list to print it."}},

    {102, "WRITE NUMBERS IN WORDS", "WRITE NUMBERS IN WORDS",
     "This facility is very useful for the student for learning to write the number in words.",
     {"In this facility you will see different ranges of the numbers such as 1-10, 11-20 and so on.",
      "Once you choose a range, a number of that range is selected for you, or click a number to select it.",
      "You can see the letters A to Z in the right section.",
      "Click the letters to write the name of the selected number in words.",
      "If you have written the name right, you will see the right sign and the Sound Button in the bottom section.",
      "Click the Sound Button to listen to the selected number’s pronunciation.",
      "Click the Refresh Button to get a new number.",
      "To print the exercise - Click the Print Button, then click the Exercise Button.",
      kPrintSolution,
      "Click the Star Button to see the name of the selected number written for you."}},

    {103, "IDENTIFY NUMBERS", "IDENTIFY NUMBERS",
     "This facility is very useful for the student for learning to identify the numbers by their names.",
     {"In this facility you will see different ranges of the numbers such as 1-10, 11-20 and so on.",
      "Select any range, then you will see the names of its ten numbers in the bottom section.",
      "Click the green arrows button, the clouds with the numbers will start to go up.",
      "Read the number in a cloud and click its name in the bottom section before the cloud goes beyond the top.",
      "When you click the right name, the cloud comes back to the bottom with a new number.",
      "A cloud that goes beyond the top will not come back in this game.",
      "You can see how many numbers you have identified out of the numbers shown.",
      "Click the Pause Button to stop the clouds, then click it again to move them again.",
      "Click the Right Arrow beside the Speed to make the clouds faster.",
      "Click the Left Arrow beside the Speed to make the clouds slower.",
      "To print the exercise - Click the Print Button, then click the Exercise Button.",
      kPrintSolution}},

    {104, "SOLVE NUMBERS PUZZLE", "SOLVE NUMBERS PUZZLE",
     "This facility is very useful for the student for learning the order of the numbers by solving a picture puzzle.",
     {"In this facility you will see different ranges of the numbers such as 1 To 12, 11 To 22 and so on.",
      "A picture is cut into twelve pieces and every piece has a number of the selected range.",
      "Click the pieces in the right section one by one in the numerical order, each piece goes into the left section.",
      "If you click the pieces in the right order, you will see the whole picture.",
      "Click the Show Picture Button to take the numbers off the picture.",
      "Click the Refresh Button to get a new puzzle with another picture.",
      "To print the exercise - Click the Print Button, then click the Exercise Button.",
      kPrintSolution}},

    {105, "WRITE MISSING NUMBERS", "WRITE MISSING NUMBERS",
     "This facility is very useful for the student for learning the order of the numbers from 1 to 100.",
     {"In this facility you will see different ranges of the numbers such as 1-20, 21-40 and so on.",
      "Once you will select any range, you will see twenty numbers of that range with some empty boxes.",
      "Type the missing numbers in the empty boxes, you will see at once whether your answer is right or wrong.",
      "Click the Star Button to see all the missing numbers.",
      "Click the Refresh Button to get new empty boxes.",
      "To print the exercise - Click the Print Button, then click the Exercise Button.",
      kPrintSolution}},
};

} // namespace

// Hands out a read-only view of kRows, not a copy. The array has static storage, so the view stays
// valid after the return and callers may hold on to it. The span takes its length from the array,
// so a sixth row would be included without a change here. kRows has internal linkage, which makes
// this function the way in for other source files; its name and return type must stay in step with
// whatever declares it for them.
std::span<const Row> numbersHelp() { return kRows; }

} // namespace sb::help
