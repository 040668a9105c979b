// The help texts of the readnumbers screens. Each row names its place in the help
// table: level * 100 + its place within the level.
#include "shell/helprows.h"

namespace sb::help {

namespace {

// The key is that sum worked out: 403 is level 4, place 3, and 701 is level 7, place 1. A place
// has to stay below 100, because 100 added to level 4 would already read as a key of level 5. Both
// rows end with the shared print text, so a change to that wording reaches both at once. Button
// names inside the strings are plain text and follow no control.
constexpr Row kRows[] = {
    {403, "READ NUMBER", "READ NUMBER",
     "This facility is very useful for the student for learning to read the big numbers by their place values.",
     {"In this facility you will see a number of the length you choose, from 3 digits to 12 digits.",
      "Click the Make Parts Button to put the digits in the given boxes from right to left with their place values.",
      "You will see the number written in words, click the Sound Button to listen to its pronunciation.",
      "Click the Refresh Button to get a new number.",
      "To print the exercise - Click the Print Button, then click the Exercise Button.",
      kPrintSolution}},

    {701, "READ DECIMAL NUMBER", "READ DECIMAL NUMBER",
     "This facility is very useful for the student for learning to read the decimal numbers.",
     {"Choose the Tens or Hundreds level, then click the Generate A Decimal Number Button to get a new number.",
      "Click the Make Parts Button to see the number before the decimal and the number after the decimal.",
      "You will see the decimal number written in words, click the Sound Button to listen to it.",
      "Read the number before the decimal, say point, then read each digit after it on its own: 54.10 is Fifty Four Point One Zero.",
      "To print the exercise - choose Number To Text or Text To Number, click the Print Button, then the Exercise Button.",
      kPrintSolution}},
};

} // namespace

// The span points into an array of static storage, so callers may keep it without copying.
std::span<const Row> readnumbersHelp() { return kRows; }

} // namespace sb::help
