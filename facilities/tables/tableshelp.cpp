// The help texts of the tables screens. Each row names its place in the help
// table: level * 100 + its place within the level.
#include "shell/helprows.h"

namespace sb::help {

namespace {

// The steps the table screens share.
constexpr const char* kRememberView =
    "In the Remember It View you see each table with its answers: remember them.";
// Used by all six rows. The step for Regular is not shared as widely, because the division rows
// word it without the range "1 to 10".
constexpr const char* kTricky =
    "Choose Tricky to see the tables in a mixed order.";
constexpr const char* kRememberButton =
    "Click the Remember It Button to go back to the Remember It View.";
constexpr const char* kExamButton =
    "Click the Give Exam Button to go to the Give Exam View, where the answers are blank.";
// The dragging step names no tile numbers, so it fits each screen. The numbers on offer differ by
// screen and are given in the step just before it, which has to stay ahead of this one to make
// sense.
constexpr const char* kDragTile =
    "Drag the correct number tile and drop it in the blank answer of the question.";
constexpr const char* kAtOnce =
    "You will see at once whether your answer is right or wrong.";
// For the tables 11 to 20 only: ten questions of the table of 20 reach 20 x 10 = 200, beyond one
// palette of a hundred tiles. The tables 1 to 10 stop at 10 x 10 = 100, so their rows name a
// single range and no switch.
constexpr const char* kTilesTo200 =
    "You will see the number tiles in the bottom section; click 1 - 100 or 101 - 200 to change their numbers.";
constexpr const char* kRegularTo10 =
    "Choose Regular to see the tables in their order from 1 to 10.";

// A number such as 504 means level 5, place 4; 506 and 507 do not occur here. Both titles repeat
// the title of the matching entry in tableVariants(), so a renamed screen needs the change in both
// places. The steps follow the order of use: learn the answers, choose the order, switch views,
// drag tiles, print. The tile step has to agree with the palette its variant uses.
constexpr Row kRows[] = {
    {502, "MULTIPLICATION TABLE - 1 TO 5", "MULTIPLICATION TABLE - 1 TO 5",
     "This facility is very useful for the student for learning and remembering the multiplication tables of 1 to 5.",
     {"In this facility you will see the multiplication tables of 1 to 5.",
      kRememberView,
      kRegularTo10,
      kTricky,
      kRememberButton,
      kExamButton,
      "You will see the number tiles from 1 to 100 in the bottom section.",
      kDragTile,
      kAtOnce,
      kPrintExercise,
      kPrintSolution}},

    {503, "MULTIPLICATION TABLE - 6 TO 10", "MULTIPLICATION TABLE - 6 TO 10",
     "This facility is very useful for the student for learning and remembering the multiplication tables of 6 to 10.",
     {"In this facility you will see the multiplication tables of 6 to 10.",
      kRememberView,
      kRegularTo10,
      kTricky,
      kRememberButton,
      kExamButton,
      "You will see the number tiles from 1 to 100 in the bottom section.",
      kDragTile,
      kAtOnce,
      kPrintExercise,
      kPrintSolution}},

    {504, "MULTIPLICATION TABLE - 11 TO 15", "MULTIPLICATION TABLE - 11 TO 15",
     "This facility is very useful for the student for learning and remembering the multiplication tables of 11 to 15.",
     {"In this facility you will see the multiplication tables of 11 to 15.",
      kRememberView,
      kRegularTo10,
      kTricky,
      kRememberButton,
      kExamButton,
      kTilesTo200,
      kDragTile,
      kAtOnce,
      kPrintExercise,
      kPrintSolution}},

    {505, "MULTIPLICATION TABLE - 16 TO 20", "MULTIPLICATION TABLE - 16 TO 20",
     "This facility is very useful for the student for learning and remembering the multiplication tables of 16 to 20.",
     {"In this facility you will see the multiplication tables of 16 to 20.",
      kRememberView,
      kRegularTo10,
      kTricky,
      kRememberButton,
      kExamButton,
      kTilesTo200,
      kDragTile,
      kAtOnce,
      kPrintExercise,
      kPrintSolution}},

    {508, "DIVISION TABLE - 1 TO 5", "DIVISION TABLE - 1 TO 5",
     "This facility is very useful for the student for learning and remembering the division tables of 1 to 5.",
     {"In this facility you will see the division tables of 1 to 5.",
      kRememberView,
      "Choose Regular to see the tables in their order.",
      kTricky,
      kRememberButton,
      kExamButton,
      "You will see the number tiles from 1 to 10 in the bottom section.",
      kDragTile,
      kAtOnce,
      kPrintExercise,
      kPrintSolution}},

    {509, "DIVISION TABLE - 6 TO 10", "DIVISION TABLE - 6 TO 10",
     "This facility is very useful for the student for learning and remembering the division tables of 6 to 10.",
     {"In this facility you will see the division tables of 6 to 10.",
      kRememberView,
      "Choose Regular to see the tables in their order.",
      kTricky,
      kRememberButton,
      kExamButton,
      "You will see the number tiles from 1 to 10 in the bottom section.",
      kDragTile,
      kAtOnce,
      kPrintExercise,
      kPrintSolution}},
};

} // namespace

// The span looks straight into the constant array, so it stays valid for the whole run and its
// length follows the number of rows. A new row needs no count changed elsewhere in these lines.
std::span<const Row> tablesHelp() { return kRows; }

} // namespace sb::help
