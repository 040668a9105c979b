// The help texts of the money screens. Each row names its place in the help
// table: level * 100 + its place within the level.
#include "shell/helprows.h"

namespace sb::help {

namespace {

// Holds one row of help for each of three money screens: its place number, its titles, an opening
// sentence and the steps in the order they are listed, ending with the shared line on printing the
// solution. The number 708 is level 7, place 8, so two rows must not share one. The words "COUNT
// MONEY" and "COLLECT MONEY" are the helpTitle of their screens, not the larger headings. The
// steps repeat facts set in the screens' code, such as 5, 8 or 12 pictures and sixty boxes, so a
// change there needs the same change here.
constexpr Row kRows[] = {
    {708, "COUNT MONEY", "COUNT MONEY",
     "This facility is very useful for the student for learning to count the Canadian coins and notes.",
     {"In this facility you will see some coins and notes.",
      "Choose the Easy, Medium or Hard level, and choose 5, 8 or 12 Coins / Notes.",
      "Click on each coin and note to count it, it goes into the table below.",
      "The table shows the quantity and the amount of each coin and note and their totals.",
      "Type your final answer: the dollars in the first box and the cents in the second box.",
      "You will see at once whether your answer is right or wrong.",
      "Click the Star Button to count all the money by itself.",
      "Click the Refresh Button to get new coins and notes.",
      "To print the exercise - Click the Print Button, then click the Exercise Button.",
      kPrintSolution}},

    {709, "COLLECT MONEY", "COLLECT MONEY",
     "This facility is very useful for the student for learning to make an amount of money with the Canadian coins and notes.",
     {"In this facility you will see an amount of money and sixty blank boxes.",
      "Choose the Easy, Medium or Hard level to get an amount of that level.",
      "Click on the coins or notes from the bottom section to put them in the blank boxes.",
      "Every coin or note you click is added to the sum beside the amount.",
      "Make the sum equal to the given amount.",
      "You will see at once whether your sum is equal to the amount.",
      "Click the Refresh Button to get a new amount.",
      "To print the exercise - Click the Print Button, then click the Exercise Button.",
      "To print the same exercise again - choose Same in the print panel, then click the Exercise Button.",
      kPrintSolution}},

    {710, "DO SHOPPING - COUNT EXPENSE", "DO SHOPPING - COUNT EXPENSE",
     "This facility is very useful for the student for learning to calculate the expense and the change while shopping.",
     {"In this facility you have $100 to buy the things shown in the pictures.",
      "Choose Easy for the prices in dollars or Tricky for the prices in dollars and cents.",
      "Click on a thing to buy it, it is written in the bill with its price and quantity.",
      "Calculate the amount of each row of the bill and type it in its box.",
      "Calculate the total you have spent and the change from $100.",
      "You will see at once whether your answers are right or wrong.",
      "Click the Star beside a box to see its answer.",
      "Click the Refresh Button to empty the bill.",
      "To print the exercise - Click the Print Button, then click the Exercise Button.",
      kPrintSolution}},
};

} // namespace

// The span only points at the table, which is constant and lives as long as the program, so a
// caller may keep it. Its length comes from the array, so a row added above is included without a
// count to update.
std::span<const Row> moneyHelp() { return kRows; }

} // namespace sb::help
