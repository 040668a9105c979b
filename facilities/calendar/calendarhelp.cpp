// The help texts of the calendar screens. Each row names its place in the help
// table: level * 100 + its place within the level.
#include "shell/helprows.h"

namespace sb::help {

namespace {

// The number is written by hand, so 305 is the fifth place of level 3, and it must stay unique and
// match the screen's place. The step lists differ in length, from five lines for the calendar to
// eleven for the calculation screens. kPrintSolution closes just the rows whose print button
// offers a choice of sheet; the calculation screens print at once and end with their own print
// line. Titles 305 to 309 repeat the titles in calcvariants.cpp, and the sample answers are forms
// that readAnswer and answerRight accept, so change them together.
constexpr Row kRows[] = {
    {301, "LEARN WEEKDAYS", "LEARN WEEKDAYS",
     "This facility is very useful for the student for learning the order of the seven days of the week.",
     {"Click the Remember Button to see the seven weekdays in their order from the first day to the seventh day.",
      "Click the Give Exam Button, the weekdays will be mixed in a row in the bottom section.",
      "Click the weekdays one by one in their order, you will see at once whether each place is right.",
      "In the exam, click the Refresh Button to get a new exam.",
      "To print the exercise - Click the Print Button, then click the Exercise Button.",
      kPrintSolution}},

    {302, "LEARN MONTHS", "LEARN MONTHS",
     "This facility is very useful for the student for learning the order of the twelve months and the days in each month.",
     {"Click the Remember Button to see the twelve months in their order with the days of each month.",
      "Click the Give Exam Button, the months will be mixed in the bottom section.",
      "Click the months one by one in their order, each month goes into the next empty place.",
      "Click the day cards to give the days of each month in the same order, you will see at once whether they are right.",
      "In the exam, click the Refresh Button to get a new exam.",
      "To print the exercise - Click the Print Button, then click the Exercise Button.",
      kPrintSolution}},

    {303, "LEARN CALENDAR", "LEARN CALENDAR",
     "This facility is very useful for the student for learning to read the calendar.",
     {"In this facility you will see a month of the calendar with one day selected in it.",
      "In the learn mode you will see the answers of the six questions about the selected day.",
      "Choose the exam mode, then choose or type your answers, you will see at once whether they are right or wrong.",
      "Click the Star Button to see all the answers.",
      "Click the Refresh Button to get a new calendar."}},

    {304, "CLOCK TIMES", "CLOCK TIMES",
     "This facility is very useful for the student for learning to read the time on the clock.",
     {"In this facility you will see twelve clocks and twelve time cards in the bottom section.",
      "Choose Hour, Quarter Past, Half Past, Quarter To or Tricky to get the times of that kind.",
      "Read the time on each clock carefully.",
      "Drag the correct time card from the bottom and drop it in the blank space beside the clock.",
      "You will see at once whether your answer is right or wrong.",
      "Click the Star Button to see all the right answers.",
      "Click the Refresh Button to get a new set of clocks.",
      "To print the exercise - Click the Print Button, then click the Exercise Button.",
      kPrintSolution}},

    {305, "CALCULATE WEEKDAYS", "CALCULATE WEEKDAYS",
     "This facility is very useful for the student for learning to find the weekday after or before some days.",
     {"In this facility you will get a question such as: Today is Tuesday. Find the day after 5 days?",
      "Type the weekday in the FINAL ANSWER box as three letters or the full name, such as TUE or Tuesday.",
      "You will see at once whether your answer is right or wrong.",
      "You can also count on the circles of the line, it starts at YOU ARE HERE.",
      "To add days - click on the circles from left to right.",
      "To subtract days - click on the circles from right to left.",
      "Every circle you click shows its count and its day, and the day is written in the answer box.",
      "Read the hint line to know in which way you have to count.",
      "Click the Star Button to see the answer on the line.",
      "Click the Refresh Button to get a new question.",
      "Click the Print Button to print an exercise of three new questions."}},

    {306, "CALCULATE MONTHS", "CALCULATE MONTHS",
     "This facility is very useful for the student for learning to find the month after or before some months.",
     {"In this facility you will get a question such as: This is March month. Find the month after 4 months?",
      "Type the month in the FINAL ANSWER box as three letters or the full name, such as MAR or March.",
      "You will see at once whether your answer is right or wrong.",
      "You can also count on the circles of the line, it starts at YOU ARE HERE.",
      "To add months - click on the circles from left to right.",
      "To subtract months - click on the circles from right to left.",
      "Every circle you click shows its count and its month, and the month is written in the answer box.",
      "Read the hint line to know in which way you have to count.",
      "Click the Star Button to see the answer on the line.",
      "Click the Refresh Button to get a new question.",
      "Click the Print Button to print an exercise of three new questions."}},

    {307, "CALCULATE YEARS", "CALCULATE YEARS",
     "This facility is very useful for the student for learning to find the year after or before some years.",
     {"In this facility you will get a question such as: This is year 2013. Find the year after 6 years?",
      "Type the year in the FINAL ANSWER box, such as 2019.",
      "You will see at once whether your answer is right or wrong.",
      "You can also count on the circles of the line, it starts at YOU ARE HERE.",
      "To add years - click on the circles from left to right.",
      "To subtract years - click on the circles from right to left.",
      "Every circle you click shows its count and its year, and the year is written in the answer box.",
      "Below the answer box, write the question as an addition or a subtraction and find its result.",
      "Click the Star Button to see the answer on the line.",
      "Click the Refresh Button to get a new question.",
      "Click the Print Button to print an exercise of three new questions."}},

    {308, "CALCULATE TIME", "CALCULATE TIME",
     "This facility is very useful for the student for learning to find the time after or before some hours.",
     {"In this facility you will get a question about the current time, such as: Find the time after 3 hours?",
      "Type the time in the FINAL ANSWER box with AM or PM, such as 12:24 AM.",
      "You will see at once whether your answer is right or wrong.",
      "You can also count on the circles of the line, it starts at YOU ARE HERE.",
      "To add hours - click on the circles from left to right.",
      "To subtract hours - click on the circles from right to left.",
      "Every circle you click shows its count and its time, and the time is written in the answer box.",
      "Read the hint line to know in which way you have to count.",
      "Click the Star Button to see the answer on the line.",
      "Click the Refresh Button to get a new question.",
      "Click the Print Button to print an exercise of three new questions."}},

    {309, "CALCULATE DATES", "CALCULATE DATES",
     "This facility is very useful for the student for learning to find the date after or before some days.",
     {"In this facility you will get a question about today's date, such as: Find the date after 5 days?",
      "Type the date in the FINAL ANSWER box as day/month/year, such as 01/01/2027.",
      "You will see at once whether your answer is right or wrong.",
      "You can also count on the circles of the line, it starts at YOU ARE HERE.",
      "To add days - click on the circles from left to right.",
      "To subtract days - click on the circles from right to left.",
      "Every circle you click shows its count and its date, and the date is written in the answer box.",
      "Read the hint line to know in which way you have to count.",
      "Click the Star Button to see the answer on the line.",
      "Click the Refresh Button to get a new question.",
      "Click the Print Button to print an exercise of three new questions."}},
};

} // namespace

// The span is a view without a copy; it stays valid because kRows has static storage. Its length
// comes from the array type, so a row added to the table is included without a count to update.
std::span<const Row> calendarHelp() { return kRows; }

} // namespace sb::help
