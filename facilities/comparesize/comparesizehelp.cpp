// The help texts of the comparesize screens. Each row names its place in the help
// table: level * 100 + its place within the level.
#include "shell/helprows.h"

namespace sb::help {

namespace {

constexpr Row kRows[] = {
    {801, "COMPARE BY SIZE", "COMPARE BY SIZE",
     "This facility is very useful for the student for learning to compare the things by their size.",
     {"In this facility you will see two questions, each with the pictures of two things.",
      "Read the question and look at the pictures of the two things carefully.",
      "Click on the correct answer from the two choices, you will see at once whether it is right or wrong.",
      "Click the Star Button to see the right answers.",
      "Click the Refresh Button to get two new questions.",
      "To print the exercise - Click the Print Button, then click the Exercise Button.",
      kPrintSolution}},
};

} // namespace

std::span<const Row> comparesizeHelp() { return kRows; }

} // namespace sb::help
