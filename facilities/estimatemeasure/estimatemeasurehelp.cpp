// The help texts of the estimatemeasure screens. Each row names its place in the help
// table: level * 100 + its place within the level.
#include "shell/helprows.h"

namespace sb::help {

namespace {

constexpr Row kRows[] = {
    {802, "ESTIMATE MEASUREMENT", "ESTIMATE MEASUREMENT",
     "This facility is very useful for the student for learning to estimate the measurements of the things.",
     {"In this facility you will see four questions, each with the picture of an animal, a bird or a thing.",
      "Read the question carefully, such as: Estimate the weight of the elephant.",
      "Click on the correct measurement from the two choices, you will see at once whether it is right or wrong.",
      "Click the Star Button to see the right answers.",
      "Click the Refresh Button to get four new questions.",
      "To print the exercise - Click the Print Button, then click the Exercise Button.",
      kPrintSolution}},
};

} // namespace

std::span<const Row> estimatemeasureHelp() { return kRows; }

} // namespace sb::help
