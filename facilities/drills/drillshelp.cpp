// The help texts of the drills screens. Each row names its place in the help
// table: level * 100 + its place within the level.
#include "shell/helprows.h"

namespace sb::help {

namespace {

// The key packs level and place into one number: 211 is place 11 of level 2, and 506 is place 6 of
// level 5. The titles are spelled as helpTitle in drillvariants.cpp. The number of problems named
// in each text, 30, 24, 21 and 15, equals the log capacity of that drill's table, so a changed
// capacity needs a changed text here. The division text says that a new level counts from the next
// problem, because its table sets levelDrawsAtOnce to false while the other three draw at once.
constexpr Row kRows[] = {
    {211, "DO ADDITION QUICKLY", "DO ADDITION QUICKLY",
     "This facility is very useful for the student for learning to do the addition quickly and test the skill.",
     {"In this facility you will get the addition problems one by one on the car.",
      "Choose the Easy, Medium or Hard level to get the addition problems of that level.",
      "Click the green arrows button, the car will start to go up on the road.",
      "Type your answer in the box before the car reaches the top.",
      "When the car reaches the top, your answer is written in the list with a right or wrong mark.",
      "Then the car comes back and you will get the next addition problem at once.",
      "The game ends when you have done 30 addition problems.",
      "If you did not answer a problem, click its mark in the list to see the right answer.",
      "Click the Right Arrow beside the Speed to make the car faster.",
      "Click the Left Arrow beside the Speed to make the car slower.",
      "Click the Pause Button to stop the car, then click it again to move the car again.",
      "Click the green arrows button again to start a new game with an empty list.",
      "To print the exercise - Click the Print Button, then click the Exercise Button.",
      kPrintSolution}},

    {212, "DO SUBTRACTION QUICKLY", "DO SUBTRACTION QUICKLY",
     "This facility is very useful for the student for learning to do the subtraction quickly and test the skill.",
     {"In this facility you will get the subtraction problems one by one on the train.",
      "Choose the Easy, Medium or Hard level to get the subtraction problems of that level.",
      "Click the green arrows button, the train will start to move on the track.",
      "Type your answer in the box before you miss the train.",
      "When the train reaches the end, your answer is written in the list with a right or wrong mark.",
      "Then the train comes back and you will get the next subtraction problem at once.",
      "The game ends when you have done 24 subtraction problems.",
      "If you did not answer a problem, click its mark in the list to see the right answer.",
      "Click the Right Arrow beside the Speed to make the train faster.",
      "Click the Left Arrow beside the Speed to make the train slower.",
      "Click the Pause Button to stop the train, then click it again to move the train again.",
      "Click the green arrows button again to start a new game with an empty list.",
      "To print the exercise - Click the Print Button, then click the Exercise Button.",
      kPrintSolution}},

    {506, "DO MULTIPLICATION QUICKLY", "DO MULTIPLICATION QUICKLY",
     "This facility is very useful for the student for learning to do the multiplication quickly and test the skill.",
     {"In this facility you will get the multiplication problems one by one with the ball.",
      "Choose the Easy, Medium or Hard level to get the multiplication problems of that level.",
      "Click the green arrows button, the ball will start to move to the net.",
      "Give your answer in the box before the ball reaches the net.",
      "When the ball reaches the net, your answer is written in the list with a right or wrong mark.",
      "Then the ball comes back and you will get the next multiplication problem at once.",
      "The game ends when you have done 21 multiplication problems.",
      "If you did not answer a problem, click its mark in the list to see the right answer.",
      "Click the Right Arrow beside the Speed to make the ball faster.",
      "Click the Left Arrow beside the Speed to make the ball slower.",
      "Click the Pause Button to stop the ball, then click it again to move the ball again.",
      "Click the green arrows button again to start a new game with an empty list.",
      "To print the exercise - Click the Print Button, then click the Exercise Button.",
      kPrintSolution}},

    {510, "DO DIVISION QUICKLY", "DO DIVISION QUICKLY",
     "This facility is very useful for the student for learning to do the division quickly and test the skill.",
     {"In this facility you will get the division problems one by one with the bus.",
      "Choose the Easy, Medium or Hard level, it is used from the next division problem.",
      "Click the green arrows button, the bus will start to move to the stop.",
      "Give your answer in the box before the bus reaches the stop.",
      "When the bus reaches the stop, your answer is written in the list with a right or wrong mark.",
      "Then the bus comes back and you will get the next division problem at once.",
      "The game ends when you have done 15 division problems.",
      "If you did not answer a problem, click its mark in the list to see the right answer.",
      "Click the Left or Right Arrow beside the Speed to make the bus slower or faster.",
      "Click the Pause Button to stop the bus, then click it again to move the bus again.",
      "To print the exercise - Click the Print Button, then click the Exercise Button.",
      kPrintSolution}},
};

} // namespace

// Returns a view of the array, not a copy. The array has static storage, so the span stays valid
// for the whole run and the caller has nothing to free. The span takes its length from the array,
// so a further row needs no count to be updated; it only needs a key that no other row uses, made
// from its level and place as above.
std::span<const Row> drillsHelp() { return kRows; }

} // namespace sb::help
