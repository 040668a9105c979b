// The help texts of the measurement screens. Each row names its place in the help
// table: level * 100 + its place within the level.
#include "shell/helprows.h"

namespace sb::help {

namespace {

// The number splits as the note above says: 711 is level 7, place 11, and 803 is level 8, place 3.
// Rows stand in rising order of that number. The titles "MEASUREMENT TABLE" and "MEASUREMENT
// CONVERTER" repeat the helpTitle in the Design of those two screens, which for the table differs
// from the heading shown on the screen, so a title should be changed in both places. The steps
// name buttons, sections and colours as the child sees them, such as the green tick for GO, and
// have to be reworded when a screen changes. The array is constexpr, so its text cannot be built
// at run time.
constexpr Row kRows[] = {
    {711, "MEASUREMENT TABLE", "MEASUREMENT TABLE",
     "This facility is very useful for the student for learning and remembering the measurements.",
     {"In this facility you will see a table of the measurements such as length, weight, area, time and temperature.",
      "Try to remember the measurements given in the table.",
      "Type a number in the box of any row, you will see what that many units are equal to.",
      "To print the exercise - Click the Print Button of a group, then click the Exercise Button.",
      "To print the solution - Click the Print Button of a group, then click the Solution Button."}},

    {712, "HOW TO MEASURE", "HOW TO MEASURE",
     "This facility is very useful for the student for learning which measurements are used to measure various things.",
     {"Click the Thing And Measurements Button to see a thing with the measurements that are used to measure it.",
      "Click on the coloured squares or use the arrows to see the other things.",
      "Remember the measurements of each thing.",
      "Click the Test Yourself Button to test yourself.",
      "Select the measurements of the thing shown from the measurements given in the bottom section.",
      "Each measurement you select goes into the next place beside the thing.",
      "You will see at once whether your answer is right or wrong.",
      "To print the exercise - Click the Print Button, then click the Exercise Button.",
      kPrintSolution}},

    {803, "MEASUREMENT CONVERTER", "MEASUREMENT CONVERTER",
     "This facility is very useful for the student for learning to do the conversion from one measurement to another measurement.",
     {"Click Time, Length, Weight, Area or Temperature to see a list of measurement conversions.",
      "Select any measurement conversion given in the left section, then type your number in the box beside CONVERT in the right section.",
      "Click the GO Button (the green tick), you will see a well explained conversion of your number."}},

    {804, "WEIGHT EXERCISE", "WEIGHT EXERCISE",
     "This facility is very useful for the student for learning to find the total weight by using the weighing scale.",
     {"In this facility you will get a question to find the total weight of an item that is bought many times.",
      "Read the question carefully, then select the item from the pictures to put it on the scale.",
      "Click the Plus Button to add the weight once more, or the Minus Button to take it away.",
      "The scale shows the weight, you will see the right sign when you have added it as many times as asked.",
      "Click the Refresh Button to get a new question."}},

    {811, "SHAPE SIZE EXERCISE", "SHAPE SIZE EXERCISE",
     "This facility is very useful for the student for learning to find the area, the perimeter and the volume of the shapes.",
     {"In this facility you will see four questions: the area of a rectangle, two perimeters and the volume of a box.",
      "Read the sizes of the sides and use the given equation to solve the problem.",
      "Type your answer in the answer box, you will see at once whether it is right or wrong.",
      "For any difficulty, click on the Star Button beside the question.",
      "Click the Refresh Button to get new sizes."}},

    {812, "CIRCLE SIZE EXERCISE", "CIRCLE SIZE EXERCISE",
     "This facility is very useful for the student for learning the parts of a circle and how to find its sizes.",
     {"In this facility you will see the parts of a circle in the left section.",
      "In the right section you will find the radius, the diameter, the circumference and the area of the circles.",
      "Use the given equation and type your answer, you will see at once whether it is right or wrong.",
      "For any difficulty, click on the Star Button beside the question.",
      "Click the Refresh Button to get new circles."}},
};

} // namespace

// Hands out a read-only view of the table without copying it. The array lives as long as the
// program, so the view and the text it leads to stay valid for any caller. The length comes from
// the array itself: a new row is included without a count to update. Level 7 and level 8 rows
// share this one table and the places have gaps, so a row has to be found by its number and not by
// its position: 803 stands third, at index 2, directly after 712.
std::span<const Row> measurementHelp() { return kRows; }

} // namespace sb::help
