// Number names, checks, cloud motion and puzzle places of the number screens.
#include "facilities/numbers/numberslogic.h"
#include "facilities/numbers/numberwords.h"
#include "platform/random.h"
#include "tests/support/logicdraws.h"

#include <gtest/gtest.h>
#include <set>

using namespace sb;
using namespace sb::numbers;

// Checks the rules beneath the number screens without opening one: how a number is written in each
// style, when a typed answer counts, how clouds rise and which one a name takes, where puzzle
// cells lie, and how shuffles and blanks are drawn. Most tests compare fixed inputs with exact
// results, down to blanks and line breaks. The shuffle and blank tests use a source of draws local
// to each test and check properties that must hold for any order.
TEST(NumberNames, EachStyleAsTheScreensWriteIt) {
    struct Case {
        int n;
        NameStyle style;
        const char* name;
    } cases[] = {
        {1, kTileName, "ONE"},
        {20, kTileName, "TWENTY"},
        {21, kTileName, "TWENTY\r\nONE"},
        {40, kTileName, "FORTY"},
        {99, kTileName, "NINETY\r\nNINE"},
        {100, kTileName, "ONE\r\nHUNDRED"},
        {13, kSpelledName, "THIRTEEN"},
        {44, kSpelledName, "FORTY FOUR"},
        {73, kSpelledName, "SEVENTY THREE"},
        {100, kSpelledName, "ONE HUNDRED"},
        {41, kLinkedName, "FORTY - ONE"},
        {50, kLinkedName, "FIFTY"},
        {100, kLinkedName, "ONE HUNDRED"},
        {41, kCloudName, "Forty\r\nOne"},
        {19, kCloudName, "Nineteen"},
        {100, kCloudName, "One\r\nHundred"},
        {45, kCopyName, "forty five"},
        {100, kCopyName, "one hundred"},
        {0, kSpelledName, ""},
        {101, kSpelledName, ""},
    };
    // Tile and cloud names break the line with CR LF between the two words, where spelled names
    // have a blank. 0 and 101 lie just outside 1 to 100 and give an empty name.
    for (const Case& c : cases) EXPECT_EQ(numberName(c.n, c.style), c.name) << c.n;
}

// Thirteen is also where the letter keyboard of the spelling screen stops, so a longer name could
// not be typed there. SEVENTY THREE uses it up: 7 + 1 + 5. The check on the characters matters for
// the same reason, as a name with a hyphen could never be matched by letters and blanks.
TEST(NumberNames, SpelledNamesFitTheThirteenCharacterLine) {
    int longest = 0;
    for (int n = 1; n <= 100; ++n) {
        const QString s = spelledName(n);
        longest = std::max<int>(longest, s.size());
        EXPECT_FALSE(s.contains('-')) << n;
        for (QChar c : s) EXPECT_TRUE((c >= 'A' && c <= 'Z') || c == ' ') << n;
    }
    EXPECT_EQ(longest, 13);
}

TEST(NumberNames, CopySheetRowsAndForty) {
    EXPECT_EQ(copyRowText(1, false), " 1 - one");
    EXPECT_EQ(copyRowText(10, false), "10 - ten");
    EXPECT_EQ(copyRowText(40, false), "40 - forty");
    EXPECT_EQ(copyRowText(91, false), "91 - ninety one");
    // The flag adds a blank before a two-digit number so that 91 lines up with 100. A one-digit
    // number gets a single blank with or without it.
    EXPECT_EQ(copyRowText(91, true), " 91 - ninety one");
    EXPECT_EQ(copyRowText(99, true), " 99 - ninety nine");
    EXPECT_EQ(copyRowText(100, true), "100 - one hundred");
    EXPECT_EQ(copyRowText(5, true), " 5 - five");
    for (int n = 1; n <= 100; ++n) EXPECT_FALSE(copyRowText(n, true).contains("fourty")) << n;
}

TEST(NumberChecks, SpellingIsExact) {
    struct Case {
        int picked;
        const char* text;
        Mark mark;
    } cases[] = {
        {21, "TWENTY ONE", Mark::Right},  {21, "TWENTYONE", Mark::Wrong},   {21, "TWENTY ONE ", Mark::Wrong},
        {21, "TWENTY  ONE", Mark::Wrong}, {21, "TWENTY", Mark::Wrong},      {20, "TWENTY", Mark::Right},
        {100, "ONE HUNDRED", Mark::Right}, {100, "HUNDRED", Mark::Wrong}, {40, "FOURTY", Mark::Wrong},
        {40, "FORTY", Mark::Right},       {21, "TWELVE", Mark::Wrong},      {0, "ONE", Mark::Wrong},
        {21, "", Mark::Empty},            {0, "", Mark::Empty},             {21, "twenty one", Mark::Wrong},
    };
    // An empty line has to be told apart before any comparison: the name of 0 is empty too, so {0,
    // ""} would otherwise pass as a match. Everything else is compared character by character, so
    // a trailing blank, a doubled blank or lower case is wrong.
    for (const Case& c : cases) EXPECT_EQ(checkSpelling(c.picked, c.text), c.mark) << c.picked << " " << c.text;
}

TEST(NumberChecks, MissingNumberBoxes) {
    struct Case {
        const char* text;
        int expected;
        Mark mark;
    } cases[] = {
        {"5", 5, Mark::Right},   {"05", 5, Mark::Right}, {"50", 5, Mark::Wrong},  {"0", 5, Mark::Wrong},
        {"", 5, Mark::Empty},    {"100", 100, Mark::Right}, {"200", 20, Mark::Wrong}, {"5a", 5, Mark::Wrong},
        {"-5", 5, Mark::Wrong},  {" 5", 5, Mark::Wrong},
    };
    // The value counts, not the way it is written, so "05" is right for 5. Only digits are
    // allowed, though: QString::toInt would skip the blank in " 5" and accept it. "200" for 20
    // guards against comparing only the beginning.
    for (const Case& c : cases) EXPECT_EQ(checkMissing(c.text, c.expected), c.mark) << c.text;
}

TEST(Clouds, RiseBySpeedPlusOwnStep) {
    EXPECT_EQ(riseCloud(1, 8280, "10").top, 8269); // 11 twips
    EXPECT_EQ(riseCloud(2, 8280, "10").top, 8267); // 13 twips
    // The steps of clouds 1 to 5 at speed 0. Entry 0 is a filler because clouds count from 1.
    const int expected0[] = {0, 1, 3, 2, 3, 1};
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(8280 - riseCloud(k, 8280, "0").top, expected0[k]) << k;
    EXPECT_EQ(riseCloud(1, 8280, "").top, 8280);  // no number: the cloud stands
    EXPECT_EQ(riseCloud(1, 8280, "x").top, 8280);
    // The limit itself counts as escaped: 3661 - 11 = 3650. One twip lower, 3662 - 11 = 3651, the
    // cloud is still in play.
    EXPECT_TRUE(riseCloud(1, 3661, "10").escaped); // exactly 3650
    EXPECT_EQ(riseCloud(1, 3661, "10").top, 3650);
    EXPECT_FALSE(riseCloud(1, 3662, "10").escaped);
}

TEST(Clouds, SpeedArrowsStepByFiveWithinZeroToSeventy) {
    // Speeds go in and come out as text. At either end the same text comes back, so further clicks
    // on the arrow change nothing.
    EXPECT_EQ(fasterSpeed("65"), "70");
    EXPECT_EQ(fasterSpeed("70"), "70");
    EXPECT_EQ(fasterSpeed("10"), "15");
    EXPECT_EQ(slowerSpeed("0"), "0");
    EXPECT_EQ(slowerSpeed("5"), "0");
    EXPECT_EQ(slowerSpeed("10"), "5");
}

TEST(Clouds, ANameTakesTheFirstShownCloudWithItsNumber) {
    // 7, 3, 7, 9, 1: "seven" takes cloud 1 first, cloud 3 once cloud 1 is gone.
    std::array<QString, 6> labels = {"", "7", "3", "7", "9", "1"};
    // Entry 0 stands for no cloud, which leaves the result 0 free to mean that no shown cloud
    // carries the number.
    std::array<bool, 6> shown = {false, true, true, true, true, true};
    EXPECT_EQ(cloudFor(7, labels, shown), 1);
    shown[1] = false;
    EXPECT_EQ(cloudFor(7, labels, shown), 3);
    EXPECT_EQ(cloudFor(5, labels, shown), 0);
    // 97 and 17 end in 7 but are not seven; an escaped cloud reads "0".
    labels = {"", "97", "17", "0", "70", "7"};
    shown = {false, true, true, true, true, true};
    EXPECT_EQ(cloudFor(7, labels, shown), 5);
    EXPECT_EQ(cloudFor(17, labels, shown), 2);
    // 0 gets no special treatment: it matches the "0" of an escaped cloud that is still marked as
    // shown.
    EXPECT_EQ(cloudFor(0, labels, shown), 3);
    EXPECT_EQ(cloudFor(100, labels, shown), 0);
}

TEST(Puzzle, CellsAndNumbers) {
    // Cells run row by row in four columns, with column (k - 1) % 4 and row (k - 1) / 4. Pictures
    // are 1710 apart across and 2150 down. The number labels have their own spacing of 1730 and
    // 2155, so place 10 (column 1, row 2) lies at 840 + 2 * 2155 = 5150.
    EXPECT_EQ(puzzlePicturePlace(1), QPoint(60, 160));
    EXPECT_EQ(puzzlePicturePlace(4), QPoint(60 + 3 * 1710, 160));
    EXPECT_EQ(puzzlePicturePlace(5), QPoint(60, 2310));
    EXPECT_EQ(puzzlePicturePlace(12), QPoint(60 + 3 * 1710, 4460));
    EXPECT_EQ(puzzleNumberPlace(1), QPoint(380, 840));
    EXPECT_EQ(puzzleNumberPlace(10), QPoint(380 + 1730, 5150));
    // A range starts ten after the one before but holds twelve numbers, so neighbours overlap by
    // two: range 3 ends at 32 while range 4 begins at 31. Place 12 of range 10 is 90 + 12 = 102.
    EXPECT_EQ(puzzleNumber(12, 10), 102);
    EXPECT_EQ(puzzleRangeText(3), "21 To 32");
    EXPECT_EQ(puzzleRangeText(10), "91 To 102");
    EXPECT_EQ(puzzleFolder(35), "/puzzle/p35/");
}

TEST(Shuffles, CycleUsesEveryEntryOnceBeforeANewOrder) {
    sbt::OwnDraws own(7);
    ShuffledCycle cycle(own.draws, 35);
    std::set<int> seen;
    for (int i = 0; i < 35; ++i) seen.insert(cycle.next(own.draws));
    // 35 different values with 1 as the smallest and 35 as the largest leave no room for a gap or
    // a repeat.
    EXPECT_EQ(seen.size(), 35u);
    EXPECT_EQ(*seen.begin(), 1);
    EXPECT_EQ(*seen.rbegin(), 35);
    EXPECT_EQ(cycle.position(), 0); // the 36th starts a new order
    // Only the bounds are checked here, since a new order may begin with any entry.
    const int first = cycle.next(own.draws);
    EXPECT_GE(first, 1);
    EXPECT_LE(first, 35);
}

TEST(MissingNumbers, DrawsAndComplementarySheetBlanks) {
    sbt::OwnDraws own(11);
    for (int run = 0; run < 200; ++run) {
        // Only the count and the bounds are fixed; the same box may be drawn twice without failing
        // this test.
        const auto d = blankDraws(own.draws);
        EXPECT_GE(d.size(), 10u);
        EXPECT_LE(d.size(), 20u);
        for (int k : d) EXPECT_TRUE(k >= 1 && k <= 20);
    }
    for (int run = 0; run < 50; ++run) {
        // Entries 1 to 5 are places in the first list. Entries 6 to 10 are places in the second
        // list, stored 10 higher, so 13 means its place 3.
        const auto blanks = sheetBlanks(drawPermutation(own.draws, 10));
        std::set<int> list1, list2;
        for (int k = 1; k <= 5; ++k) list1.insert(blanks[k]);
        for (int k = 6; k <= 10; ++k) list2.insert(blanks[k] - 10);
        EXPECT_EQ(list1.size(), 5u);
        EXPECT_EQ(list2.size(), 5u);
        // Each count is 0 or 1, so unequal counts mean that exactly one list has the place blank
        // and the other shows the number.
        for (int p = 1; p <= 10; ++p) EXPECT_NE(list1.count(p), list2.count(p)) << p; // each place blank once
    }
}
