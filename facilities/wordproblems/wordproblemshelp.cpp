// The help texts of the wordproblems screens. Each row names its place in the help
// table: level * 100 + its place within the level.
#include "shell/helprows.h"

namespace sb::help {

namespace {

// The steps the word-problem screens share.
constexpr const char* kReadQuestion =
    "Read the question carefully and type the numbers of the equation in its boxes.";
// True without a check button, because WordProblemScreen marks a row on each change of its answer
// box. If marking ever waits for a click, this step has to change too.
constexpr const char* kTypeAnswer =
    "Type your answer in the answer box: you will see at once whether it is right or wrong.";
// Each row has its own star, and solveRow works that one row, so the text speaks of the star
// beside a question and not of one for the sheet.
constexpr const char* kStar = "Click the Star Button beside a question to get its solution.";
// New questions also mean emptied boxes and reset marks, so a student loses what was typed.
constexpr const char* kRefresh = "Click the Refresh Button to get new questions.";

// The rows share six of their seven steps through the constants, so a change to one constant
// reaches all five screens; just the first step is written per screen. Level 8, place 5 gives 8 *
// 100 + 5 = 805, and a new row needs a number of its own.
constexpr Row kRows[] = {
    {805, "WEIGHT AND PRICE EXERCISE", "WEIGHT AND PRICE EXERCISE",
     "This facility is very useful for the student for learning to calculate the price of the things bought by weight.",
     {"In this facility you will see four questions about the price of the things bought by weight.",
      kReadQuestion,
      kTypeAnswer,
      kStar,
      kRefresh,
      kPrintExercise,
      kPrintSolution}},

    {806, "DISTANCE EXERCISE", "DISTANCE EXERCISE",
     "This facility is very useful for the student for learning to calculate the travel time, the distance and the gasoline.",
     {"In this facility you will see five questions about the travel time, the distance and the gasoline.",
      kReadQuestion,
      kTypeAnswer,
      kStar,
      kRefresh,
      kPrintExercise,
      kPrintSolution}},

    {807, "TIME AND PRICE EXERCISE", "TIME AND PRICE EXERCISE",
     "This facility is very useful for the student for learning to calculate the price for a length of time.",
     {"In this facility you will see four questions about the price by the minute, the day, the month or the year.",
      kReadQuestion,
      kTypeAnswer,
      kStar,
      kRefresh,
      kPrintExercise,
      kPrintSolution}},

    {808, "AREA AND PRICE EXERCISE", "AREA AND PRICE EXERCISE",
     "This facility is very useful for the student for learning to calculate the price by the area.",
     {"In this facility you will see four questions about the price of the advertisements and the land by their area.",
      kReadQuestion,
      kTypeAnswer,
      kStar,
      kRefresh,
      kPrintExercise,
      kPrintSolution}},

    {809, "PRICE/DISCOUNT EXERCISE", "PRICE/DISCOUNT EXERCISE",
     "This facility is very useful for the student for learning to calculate the discount and the sale price.",
     {"In this facility you will see four shop questions about the discount and the sale price.",
      kReadQuestion,
      kTypeAnswer,
      kStar,
      kRefresh,
      kPrintExercise,
      kPrintSolution}},
};

} // namespace

// The span holds a pointer and a length, not a copy. It stays valid after the return because kRows
// has static storage.
std::span<const Row> wordproblemsHelp() { return kRows; }

} // namespace sb::help
