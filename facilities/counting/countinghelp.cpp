// The help texts of the counting screens. Each row names its place in the help
// table: level * 100 + its place within the level.
#include "shell/helprows.h"

namespace sb::help {

namespace {

// The texts describe behaviour that is coded elsewhere, so the two must change together. Row 106
// names the Easy, Medium and Hard entries of kListedPools, row 107 speaks of five kinds because
// drawMatchSheet draws 1 to 5, and row 203 speaks of six colours because drawBalloonCounts fills
// six counts. The sorting rows 110 to 112 carry no print lines; the other rows end their list with
// kPrintSolution. A place of 203 reads as level 2, third in the level, so a new row needs a place
// that no other row has.
constexpr Row kRows[] = {
    {106, "FIND NUMBERS", "FIND NUMBERS",
     "This facility is very useful for the student for learning to find the numbers from 1 to 100.",
     {"In this facility you will see the numbers from 1 to 100 and a question above them.",
      "Click any of the three buttons at the top to choose the kind of question.",
      "Read the question carefully, then click the numbers that answer the question.",
      "A right number turns green and you can listen to it, a wrong number turns red.",
      "For the first kind of question, choose Easy, Medium or Hard in the box to get smaller or bigger numbers.",
      "Click the Star Button to see all the numbers that you have not found yet.",
      "Click the Refresh Button to get a new question of the same kind.",
      "To print the exercise - Click the Print Button, then click the Exercise Button.",
      kPrintSolution}},

    {107, "MATCH AND COUNT TOYS", "MATCH AND COUNT TOYS",
     "This facility is very useful for the student for learning to match the same toys and count them.",
     {"In this facility you will see many pictures of five different kinds of toys.",
      "Match the same toys and count how many toys of each kind there are.",
      "Enter your answers in the boxes given in the bottom section, you will see at once whether they are right or wrong.",
      "Click the Star Button to see the right answers.",
      "Click the Refresh Button to get new toys.",
      "To print the exercise - Click the Print Button, then click the Exercise Button.",
      kPrintSolution}},

    {108, "MATCH AND COUNT ICE CREAM CONES", "MATCH AND COUNT ICE CREAM CONES",
     "This facility is very useful for the student for learning to match the same ice cream cones and count them.",
     {"In this facility you will see many pictures of five different kinds of ice cream cones.",
      "Match the same ice cream cones and count how many cones of each kind there are.",
      "Enter your answers in the boxes given in the bottom section, you will see at once whether they are right or wrong.",
      "Click the Star Button to see the right answers.",
      "Click the Refresh Button to get new ice cream cones.",
      "To print the exercise - Click the Print Button, then click the Exercise Button.",
      kPrintSolution}},

    {109, "MATCH AND COUNT DONUTS", "MATCH AND COUNT DONUTS",
     "This facility is very useful for the student for learning to match the same donuts and count them.",
     {"In this facility you will see many pictures of five different kinds of donuts, match the same donuts and count them.",
      "Enter your answers in the boxes given in the bottom section, you will see at once whether they are right or wrong.",
      "Click the Star Button to see the right answers.",
      "Click the Refresh Button to get new donuts.",
      "Click TOYS or ICE CREAM CONES at the top to match and count the toys or the ice cream cones instead.",
      "To print the exercise - Click the Print Button, then click the Exercise Button.",
      kPrintSolution}},

    {110, "SORT AND COUNT CARS", "SORT AND COUNT CARS",
     "This facility is very useful for the student for learning to sort the cars and count them.",
     {"In this facility you will see many cars of different kinds mixed together.",
      "Click on two cars one after another to change their places.",
      "Bring the same cars together to sort them.",
      "Count the cars of each kind and type the number in its box given in the bottom section.",
      "You will see at once whether your answer is right or wrong, you can also press the Enter key to check it.",
      "Click the Star Button to see the right answers and the sorted cars.",
      "Click the Refresh Button to get new cars."}},

    {111, "SORT AND COUNT FLOWERS", "SORT AND COUNT FLOWERS",
     "This facility is very useful for the student for learning to sort the flowers and count them.",
     {"In this facility you will see many flowers of different kinds mixed together.",
      "Click on two flowers one after another to change their places.",
      "Bring the same flowers together to sort them.",
      "Count the flowers of each kind and type the number in its box given in the bottom section.",
      "You will see at once whether your answer is right or wrong, you can also press the Enter key to check it.",
      "Click the Star Button to see the right answers and the sorted flowers.",
      "Click the Refresh Button to get new flowers."}},

    {112, "SORT AND COUNT BALLS", "SORT AND COUNT BALLS",
     "This facility is very useful for the student for learning to sort the balls and count them.",
     {"In this facility you will see many balls of different kinds mixed together.",
      "Click on two balls one after another to change their places.",
      "Bring the same balls together to sort them.",
      "Count the balls of each kind and type the number in its box given in the bottom section.",
      "You will see at once whether your answer is right or wrong, you can also press the Enter key to check it.",
      "Click the Star Button to see the right answers and the sorted balls.",
      "Click the Refresh Button to get new balls."}},

    {202, "COUNT ANIMALS AND BIRDS", "COUNT ANIMALS AND BIRDS",
     "This facility is very useful for the student for learning to count the animals and the birds.",
     {"In this facility you will see the pictures of an animal or a bird.",
      "Choose the Easy, Medium or Hard level to get fewer or more pictures.",
      "Count the pictures and type the total in the answer box.",
      "You can also click on the pictures one by one, the count is written in the box by itself.",
      "You will see at once whether your answer is right or wrong.",
      "Click the Star Button to see the right answer.",
      "Click the Refresh Button to get new pictures.",
      "To print the exercise - Click the Print Button, then click the Exercise Button.",
      kPrintSolution}},

    {203, "BLAST BALLOONS AND COUNT", "BLAST BALLOONS AND COUNT",
     "This facility is very useful for the student for learning to count the balloons.",
     {"In this facility you will see the balloons of six colours.",
      "Choose the Easy, Medium or Hard level to get fewer or more balloons.",
      "Count all the balloons of all the colours.",
      "You can click on a balloon to blast it while counting.",
      "A blasted balloon cannot be blasted again.",
      "Type the total number of balloons in the answer box.",
      "You will see at once whether your answer is right or wrong.",
      "Click the Star Button to blast all the balloons and see the total.",
      "Click the Refresh Button to get new balloons.",
      "To print the exercise - Click the Print Button, then click the Exercise Button.",
      "To print the same exercise again - choose Same in the print panel, then click the Exercise Button.",
      kPrintSolution}},

    {204, "COUNT BY NUMBERS", "COUNT BY NUMBERS",
     "This facility is very useful for the student for learning to count by numbers, such as counting by 2, by 5 or by 10.",
     {"In this facility you will see the numbers from 1 to 100 and a question above them.",
      "Choose the Easy, Medium or Hard level to count by smaller or bigger numbers.",
      "Read the question and select all the numbers that you get while counting by the given number.",
      "Click on a number, you will listen to it and see whether it is right or wrong.",
      "A right number turns green and a wrong number turns red.",
      "Click the Star Button to see all the numbers that you have not found yet.",
      "Click the Refresh Button to get a new question.",
      "To print the exercise - Click the Print Button, then click the Exercise Button.",
      kPrintSolution}},
};

} // namespace

// The span is a view of the table, not a copy. kRows has static storage, so the view stays valid
// for the whole run and callers may keep it. Its length comes from the array type, so a row added
// to the table is included without a count to update here.
std::span<const Row> countingHelp() { return kRows; }

} // namespace sb::help
