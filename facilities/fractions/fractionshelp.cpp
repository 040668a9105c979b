// The help texts of the fractions screens. Each row names its place in the help
// table: level * 100 + its place within the level.
#include "shell/helprows.h"

namespace sb::help {

namespace {

// A key splits back into its level and place, so 408 is level 4, place 8, and 810 is level 8,
// place 10. The place has to stay below 100: level 4 with place 100 would give 500, which reads as
// level 5. The step texts state facts about the screens and must change with them. "Seven fraction
// strips" is the length of kStrips in makefractionform, and "five to nine numbers" is the minimum
// and the number of boxes in mmmrform. Rows that end in kPrintSolution share one closing line,
// while MAKE FRACTIONS describes its single painting sheet in its own words.
constexpr Row kRows[] = {
    {310, "IDENTIFY SHAPES", "IDENTIFY SHAPES",
     "This facility is very useful for the student for learning the names and the definitions of the plane and solid shapes.",
     {"In this facility you will see 24 different shapes with their names.",
      "Click the View Shapes Button to see all the shapes with their names.",
      "Click on any shape to get the information about it.",
      "You will see the picture, the name and the definition of the shape in a small window.",
      "Click the Give Exam Button to test yourself.",
      "The shapes will be mixed and their names will be given below them.",
      "Drag the correct shape name and drop it in the blank space below the shape.",
      "You will see at once whether your answer is right or wrong.",
      "Click the Refresh Button to get a new exam.",
      "To print the exercise - Click the Print Button, then click the Exercise Button.",
      kPrintSolution}},

    {408, "READ FRACTIONS", "READ FRACTIONS",
     "This facility is very useful for the student for learning to read the fractions from the pictures.",
     {"In this facility you will see twenty-one pictures of the fractions.",
      "Click the View Fractions Button to see the fraction of every picture.",
      "Click the Give Exam Button to test yourself, the boxes under the pictures will be empty.",
      "Top number = the blank blocks, bottom number = all the blocks; no blank block: top = the coloured blocks.",
      "Type the top and the bottom number of each picture in its boxes, you will see at once if it is right.",
      "Click the Refresh Button to get new pictures.",
      "To print the exercise - Click the Print Button, then click the Exercise Button.",
      kPrintSolution}},

    {409, "MAKE FRACTIONS", "MAKE FRACTIONS",
     "This facility is very useful for the student for learning to make the fractions with the blocks.",
     {"In this facility you will see seven fraction strips, each with a fraction and its coloured blocks.",
      "Click the View Fractions Button to see every fraction already made.",
      "Click the Give Exam Button to make the fractions yourself.",
      "Click on the coloured blocks to make them blank, the top number tells how many blocks to make blank.",
      "The bottom number of the fraction tells how many blocks the strip has.",
      "The mark of each strip shows at once whether you have made the fraction right.",
      "Click the Refresh Button to get new fractions.",
      "Click the Print Button to print a painting exercise: leave the top number of parts blank, paint the rest."}},

    {410, "READ VERTICAL GRAPH", "READ VERTICAL GRAPH",
     "This facility is very useful for the student for learning to read the vertical bar graph.",
     {"In this facility you will see a vertical bar graph of five items and eleven questions about it.",
      "Read the graph carefully and give the answers of the given questions.",
      "You will see at once whether your answer is right or wrong.",
      "Click the Star Button to see all the answers.",
      "Click the Refresh Button to get a new graph."}},

    {411, "READ HORIZONTAL GRAPH", "READ HORIZONTAL GRAPH",
     "This facility is very useful for the student for learning to read the horizontal bar graph.",
     {"In this facility you will see a horizontal bar graph of five items and eleven questions about it.",
      "Read the graph carefully and give the answers of the given questions.",
      "You will see at once whether your answer is right or wrong.",
      "Click the Star Button to see all the answers.",
      "Click the Refresh Button to get a new graph."}},

    {412, "READ PICTOGRAPH", "READ PICTOGRAPH",
     "This facility is very useful for the student for learning to read the pictograph.",
     {"In this facility you will see a pictograph of seven rows and ten questions about it.",
      "Read the graph carefully and give the answers of the given questions.",
      "You will see at once whether your answer is right or wrong.",
      "Click the Star Button to see all the answers.",
      "Click the Refresh Button to get a new graph."}},

    {810, "RANGE/MEAN/MEDIAN/MODE", "RANGE/MEAN/MEDIAN/MODE",
     "This facility is very useful for the student for learning to find the range, the mean, the median and the mode of the numbers.",
     {"In this facility you will see a series of numbers at the top.",
      "Use the given equations and type your answers in the boxes to find the Range, Mean, Median and Mode step by step.",
      "For any difficulty click the Star Button beside a box to get its answer.",
      "Click the Refresh Button to get a new series of numbers.",
      "To use your own numbers - click the My Problem Button, then type five to nine numbers in the popup window.",
      "To print the exercise - Click the Print Button, then click the Exercise Button.",
      kPrintSolution}},
};

} // namespace

// Hands out a view of the table, not a copy. That works because kRows is a constant at namespace
// scope and lives as long as the program, so a caller may keep the span. The span takes its length
// from the array, so a new row needs no count changed here. The titles MAKE FRACTIONS and
// RANGE/MEAN/MEDIAN/MODE are spelled the same as the helpTitle of those two screens; keep both
// spellings in step when one is edited.
std::span<const Row> fractionsHelp() { return kRows; }

} // namespace sb::help
