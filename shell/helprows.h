#pragma once
// The parts the help table is gathered from: each facilities folder writes the
// help of its own screens beside them (facilities/TOPIC/TOPIChelp.cpp), and
// shell/helptexts.cpp puts the rows in order of their places.
#include <span>

namespace sb::help {

// The help screen has fifteen bullets, but the last text line is never used,
// so an entry holds at most fourteen step lines.
constexpr int kMaxSteps = 14;

struct Row {
    int place;  // level * 100 + its place within the level; the table is in this order
    const char* title;
    const char* facility;
    const char* purpose;
    const char* steps[kMaxSteps];  // filled from the front; the rest stay null
};

// The print lines shared by the worked-solution screens.
inline constexpr const char* kPrintExercise =
    "To print the exercise - Click the Print Button, then click the Exercise Button.";
inline constexpr const char* kPrintAnswerSheet =
    "To print the answer sheet - Click the Print Button, then click the Answer Sheet Button.";
inline constexpr const char* kPrintSolutionGreen =
    "To print the solution - When the Solution Button becomes green, then click to print the solution.";
// The print line of the screens whose print panel has a plain SOLUTION button.
inline constexpr const char* kPrintSolution =
    "To print the solution - Click the Print Button, then click the Solution Button.";

// One part per folder, in the folder's own help file.
std::span<const Row> abacusHelp();
std::span<const Row> addsubHelp();
std::span<const Row> calendarHelp();
std::span<const Row> comparesizeHelp();
std::span<const Row> comparingHelp();
std::span<const Row> countingHelp();
std::span<const Row> decimalcalcHelp();
std::span<const Row> drillsHelp();
std::span<const Row> estimatemeasureHelp();
std::span<const Row> estimationHelp();
std::span<const Row> fractionsHelp();
std::span<const Row> measurementHelp();
std::span<const Row> moneyHelp();
std::span<const Row> muldivHelp();
std::span<const Row> multiaddHelp();
std::span<const Row> numbersHelp();
std::span<const Row> readnumbersHelp();
std::span<const Row> tablesHelp();
std::span<const Row> wordproblemsHelp();

} // namespace sb::help
