/*
 * Checks the help table as plain data, without opening a screen. The expected list fixes the
 * titles, their order and their step counts, and further tests cover the limits the help screen
 * sets, the facility names, the exact-match lookup and the wording of chosen entries. Tests that
 * need one entry fetch it through entry(), which goes through findHelpEntry, so they rely on the
 * lookup as well as on the table.
 */
#include "shell/helptexts.h"

#include <gtest/gtest.h>
#include <iterator>
#include <ostream>
#include <stdexcept>

// Readable failure messages for texts.
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// One row of the expected table. A change to the help texts that adds, removes or moves an entry,
// or alters its number of steps, needs the same change here.
struct Expected {
    const char* title;
    int bullets;
};

// Every help title in the order the facilities' help buttons are matched,
// with the number of bullets (= step lines) its entry shows.
const Expected kExpected[] = {
    {"LEARN NUMBERS", 5},
    {"WRITE NUMBERS IN WORDS", 10},
    {"IDENTIFY NUMBERS", 12},
    {"SOLVE NUMBERS PUZZLE", 8},
    {"WRITE MISSING NUMBERS", 7},
    {"FIND NUMBERS", 9},
    {"MATCH AND COUNT TOYS", 7},
    {"MATCH AND COUNT ICE CREAM CONES", 7},
    {"MATCH AND COUNT DONUTS", 7},
    {"SORT AND COUNT CARS", 7},
    {"SORT AND COUNT FLOWERS", 7},
    {"SORT AND COUNT BALLS", 7},
    {"COLLECT/COUNT ABACUS BALLS", 14},
    {"COUNT ANIMALS AND BIRDS", 9},
    {"BLAST BALLOONS AND COUNT", 12},
    {"COUNT BY NUMBERS", 9},
    {"ADDITION BY USING ABACUS", 11},
    {"ADD THINGS", 7},
    {"ADD AND FIND TOTAL EASTER EGGS", 9},
    {"SUBTRACTION BY USING ABACUS", 10},
    {"SUBTRACT THINGS", 10},
    {"SUBTRACT THINGS FIND WHAT LEFT", 8},
    {"DO ADDITION QUICKLY", 14},
    {"DO SUBTRACTION QUICKLY", 14},
    {"LEARN WEEKDAYS", 6},
    {"LEARN MONTHS", 7},
    {"LEARN CALENDAR", 5},
    {"CLOCK TIMES", 9},
    {"CALCULATE WEEKDAYS", 11},
    {"CALCULATE MONTHS", 11},
    {"CALCULATE YEARS", 11},
    {"CALCULATE TIME", 11},
    {"CALCULATE DATES", 11},
    {"IDENTIFY SHAPES", 11},
    {"HOW TO DO ADDITION-E", 8},
    {"HOW TO DO SUBTRACTION-E", 8},
    {"NUMBER SEQUENCES", 9},
    {"ADD NUMBERS AND BALANCE", 9},
    {"READ NUMBER", 6},
    {"ODD/EVEN NUMBERS", 12},
    {"COMPARE NUMBERS", 10},
    {"ARRANGE NUMBERS", 10},
    {"ROUNDING NUMBERS", 11},
    {"READ FRACTIONS", 8},
    {"MAKE FRACTIONS", 8},
    {"READ VERTICAL GRAPH", 5},
    {"READ HORIZONTAL GRAPH", 5},
    {"READ PICTOGRAPH", 5},
    {"MULTIPLICATION - HOW IT WORKS", 8},
    {"MULTIPLICATION TABLE - 1 TO 5", 11},
    {"MULTIPLICATION TABLE - 6 TO 10", 11},
    {"MULTIPLICATION TABLE - 11 TO 15", 11},
    {"MULTIPLICATION TABLE - 16 TO 20", 11},
    {"DO MULTIPLICATION QUICKLY", 14},
    {"DIVISION - HOW IT WORKS", 8},
    {"DIVISION TABLE - 1 TO 5", 11},
    {"DIVISION TABLE - 6 TO 10", 11},
    {"DO DIVISION QUICKLY", 12},
    {"2X1-DIGIT NUMBERS MULTIPLICATION", 7},
    {"2-DIGIT NUMBERS DIVISION", 7},
    {"3-DIGIT NUMBERS ADDITION", 8},
    {"4-DIGIT NUMBERS ADDITION", 8},
    {"3-DIGIT NUMBERS SUBTRACTION", 8},
    {"4-DIGIT NUMBERS SUBTRACTION", 8},
    {"2X2-DIGIT NUMBERS MULTIPLICATION", 7},
    {"3X3-DIGIT NUMBERS MULTIPLICATION", 7},
    {"3-DIGIT NUMBERS DIVISION", 7},
    {"4-DIGIT NUMBERS DIVISION", 7},
    {"ESTIMATE ANSWERS - ADDITION", 7},
    {"ESTIMATE ANSWERS - SUBTRACTION", 7},
    {"ESTIMATE ANSWERS - MULTIPLICATION", 7},
    {"ESTIMATE ANSWERS - DIVISION", 7},
    {"READ DECIMAL NUMBER", 6},
    {"DECIMAL NUMBERS ADDITION", 6},
    {"DECIMAL NUMBERS SUBTRACTION", 6},
    {"DECIMAL NUMBERS MULTIPLICATION", 6},
    {"DECIMAL NUMBERS DIVISION", 5},
    {"MULTIPLE NUMBERS ADDITION", 11},
    {"ARITHMETIC - MIX CALCULATIONS", 7},
    {"COUNT MONEY", 10},
    {"COLLECT MONEY", 10},
    {"DO SHOPPING - COUNT EXPENSE", 10},
    {"MEASUREMENT TABLE", 5},
    {"HOW TO MEASURE", 9},
    {"COMPARE BY SIZE", 7},
    {"ESTIMATE MEASUREMENT", 7},
    {"MEASUREMENT CONVERTER", 3},
    {"WEIGHT EXERCISE", 5},
    {"WEIGHT AND PRICE EXERCISE", 7},
    {"DISTANCE EXERCISE", 7},
    {"TIME AND PRICE EXERCISE", 7},
    {"AREA AND PRICE EXERCISE", 7},
    {"PRICE/DISCOUNT EXERCISE", 7},
    {"RANGE/MEAN/MEDIAN/MODE", 7},
    {"SHAPE SIZE EXERCISE", 5},
    {"CIRCLE SIZE EXERCISE", 5},
};

// Turns a failed lookup into an exception that carries the title, so a misspelt or missing entry
// fails its test with a clear message instead of dereferencing null. The reference points at what
// findHelpEntry found and is not a copy.
const sb::HelpEntry& entry(const char* title) {
    const sb::HelpEntry* e = sb::findHelpEntry(QString::fromUtf8(title));
    if (!e) throw std::runtime_error(std::string("no help entry: ") + title);
    return *e;
}

} // namespace

TEST(HelpTable, HoldsEveryTitleInOrderWithItsBulletCount) {
    const QList<sb::HelpEntry>& table = sb::helpTable();
    // This has to stop the test, because the loop runs to the table's size and indexes kExpected
    // with it: one entry too many would read past the end of the array.
    ASSERT_EQ(table.size(), int(std::size(kExpected)));
    for (int i = 0; i < table.size(); ++i) {
        SCOPED_TRACE(kExpected[i].title);
        // Compared by position, so two swapped entries fail even though both titles are present.
        EXPECT_EQ(table[i].title, QString::fromUtf8(kExpected[i].title));
        EXPECT_EQ(table[i].steps.size(), kExpected[i].bullets);
    }
}

TEST(HelpTable, EveryEntryIsFilledWithinTheScreensFourteenLines) {
    for (const sb::HelpEntry& e : sb::helpTable()) {
        SCOPED_TRACE(e.title.toStdString());
        // Both limits are reached: MEASUREMENT CONVERTER has 3 steps, and COLLECT/COUNT ABACUS
        // BALLS has 14.
        EXPECT_GE(e.steps.size(), 3);
        EXPECT_LE(e.steps.size(), 14);
        // Trimmed first, so that a text of spaces counts as empty. On the help screen such a step
        // would show a bullet beside a line that looks blank.
        EXPECT_FALSE(e.purpose.trimmed().isEmpty());
        for (const QString& step : e.steps) EXPECT_FALSE(step.trimmed().isEmpty());
    }
}

TEST(HelpTable, FacilityNameIsTheTitleButForTheTwoDigitWorkedSolutions) {
    // These two entries are found by one name and shown under another, so title and facilityName
    // can't be used for each other.
    EXPECT_EQ(entry("HOW TO DO ADDITION-E").facilityName, "2-DIGIT NUMBERS ADDITION");
    EXPECT_EQ(entry("HOW TO DO SUBTRACTION-E").facilityName, "2-DIGIT NUMBERS SUBTRACTION");
    for (const sb::HelpEntry& e : sb::helpTable()) {
        // The prefix includes DO and the space after it, so HOW TO MEASURE isn't skipped and still
        // has to have equal names.
        if (e.title.startsWith("HOW TO DO ")) continue;
        EXPECT_EQ(e.facilityName, e.title);
    }
}

TEST(HelpLookup, MatchesExactTextOnly) {
    // A title that no entry bears finds nothing.
    EXPECT_EQ(sb::findHelpEntry("TIME AND DATE EXERCISE"), nullptr);
    EXPECT_EQ(sb::findHelpEntry(""), nullptr);
    // Case counts, and so does the trailing space in the next line: the lookup neither folds nor
    // trims its argument.
    EXPECT_EQ(sb::findHelpEntry("learn numbers"), nullptr);
    EXPECT_EQ(sb::findHelpEntry("LEARN NUMBERS "), nullptr);
    // This is the beginning of just one title, the one ending in 1 TO 5, and even so it must not
    // be completed to it.
    EXPECT_EQ(sb::findHelpEntry("MULTIPLICATION TABLE - 1 TO"), nullptr);

    // Titles that share a prefix or differ by one character each find their own entry.
    for (const char* title : {"MULTIPLICATION TABLE - 1 TO 5", "MULTIPLICATION TABLE - 11 TO 15",
                              "3-DIGIT NUMBERS ADDITION", "4-DIGIT NUMBERS ADDITION",
                              "SUBTRACT THINGS", "SUBTRACT THINGS FIND WHAT LEFT"}) {
        const sb::HelpEntry* e = sb::findHelpEntry(title);
        ASSERT_NE(e, nullptr) << title;
        EXPECT_EQ(e->title, QString::fromUtf8(title));
    }
    // Compares addresses, not texts: the lookup must hand out the table's own element. This also
    // shows that repeated calls of helpTable() refer to the same list.
    EXPECT_EQ(sb::findHelpEntry("LEARN NUMBERS"), &sb::helpTable().front());
}

// Pins the exact wording, so any edit to these entries has to be made here too. Adjacent literals
// are joined without a separator, which is why the space at the end of a piece belongs to the
// text.
TEST(HelpTexts, GivenEntriesAreWordForWord) {
    const sb::HelpEntry& add = entry("HOW TO DO ADDITION-E");
    EXPECT_EQ(add.purpose, "This facility is very useful for the student for learning to solve the "
                           "2-digit numbers addition.");
    // Comparing whole lists checks the number and the order of the steps along with their words.
    EXPECT_EQ(add.steps, QStringList({
        "In this facility, you will get the 2-digit numbers addition.",
        "You can see the step by step addition of 2-digit numbers.",
        "Click the Refresh Button to see the step-by-step solution of the new addition problem.",
        "To solve your own addition problem click the My Problem Button - you will get a popup "
        "window - Enter your 2-digit addition problem.",
        "Click the solve button and you can see step-by-step solution of your addition problem.",
        "To print the exercise - Click the Print Button, then click the Exercise Button.",
        "To print the answer sheet - Click the Print Button, then click the Answer Sheet Button.",
        "To print the solution - When the Solution Button becomes green, then click to print the "
        "solution."}));

    const sb::HelpEntry& conv = entry("MEASUREMENT CONVERTER");
    EXPECT_EQ(conv.facilityName, "MEASUREMENT CONVERTER");
    EXPECT_EQ(conv.purpose, "This facility is very useful for the student for learning to do the "
                            "conversion from one measurement to another measurement.");
    EXPECT_EQ(conv.steps, QStringList({
        "Click Time, Length, Weight, Area or Temperature to see a list of measurement conversions.",
        "Select any measurement conversion given in the left section, then type your number in "
        "the box beside CONVERT in the right section.",
        "Click the GO Button (the green tick), you will see a well explained conversion of your number."}));

    // The curly apostrophe stays.
    const sb::HelpEntry& words = entry("WRITE NUMBERS IN WORDS");
    // Indexes count from 0 while the screen's bullets count from 1: steps[5] is the sixth line,
    // and steps[8] is the ninth of this entry's ten.
    EXPECT_EQ(words.steps[0], "In this facility you will see different ranges of the numbers such "
                              "as 1-10, 11-20 and so on.");
    EXPECT_EQ(words.steps[5], QString::fromUtf8("Click the Sound Button to listen to the selected "
                                                "number\u2019s pronunciation."));
    EXPECT_EQ(words.steps[8], "To print the solution - Click the Print Button, then click the "
                              "Solution Button.");
    // Read with last(), so this stays on the closing line even if steps are added before it.
    EXPECT_EQ(entry("LEARN NUMBERS").steps.last(),
              "Click the Print Button, then click one of the ten exercises in the list to print it.");
    EXPECT_EQ(entry("3-DIGIT NUMBERS SUBTRACTION").steps[0],
              "In this facility you will get a subtraction problem of 3-digit numbers.");
    // The fourth of seven steps. An entry that became shorter than four would make this index
    // invalid, and the count test above would show the cause.
    EXPECT_EQ(entry("4-DIGIT NUMBERS DIVISION").steps[3],
              "Click the solve button and you can see the step-by-step solution of the division "
              "problem.");
}

TEST(HelpTexts, WorkedSolutionEntriesEndWithTheThreePrintLines) {
    // The order matters, since the lists are compared element by element: exercise, answer sheet,
    // solution.
    const QStringList printLines = {
        "To print the exercise - Click the Print Button, then click the Exercise Button.",
        "To print the answer sheet - Click the Print Button, then click the Answer Sheet Button.",
        "To print the solution - When the Solution Button becomes green, then click to print the "
        "solution."};
    // The list is written out because the titles share no common pattern: the two-digit sums go by
    // HOW TO DO, the others by their number of digits.
    for (const char* title : {"HOW TO DO ADDITION-E", "HOW TO DO SUBTRACTION-E",
                              "3-DIGIT NUMBERS ADDITION", "4-DIGIT NUMBERS ADDITION",
                              "3-DIGIT NUMBERS SUBTRACTION", "4-DIGIT NUMBERS SUBTRACTION",
                              "2X1-DIGIT NUMBERS MULTIPLICATION", "2X2-DIGIT NUMBERS MULTIPLICATION",
                              "3X3-DIGIT NUMBERS MULTIPLICATION", "2-DIGIT NUMBERS DIVISION",
                              "3-DIGIT NUMBERS DIVISION", "4-DIGIT NUMBERS DIVISION"}) {
        const QStringList& steps = entry(title).steps;
        // Keeps the start index below from going negative: an entry of 2 steps would give -1.
        ASSERT_GE(steps.size(), 3) << title;
        // Takes the last three steps. With 8 steps mid(5) gives indexes 5, 6 and 7, and with 7
        // steps mid(4) gives 4, 5 and 6.
        EXPECT_EQ(steps.mid(steps.size() - 3), printLines) << title;
    }
}
