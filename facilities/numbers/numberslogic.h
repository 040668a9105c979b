#pragma once
// The rules of the number screens that do not need a screen: spelling and
// missing-number checks, cloud motion and speed, puzzle places, and the
// shuffled walks through tiles and picture sets.
#include "platform/mark.h"
#include "platform/random.h"

#include <QByteArray>
#include <QPoint>
#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace sb::numbers {

// ---------------------------------------------------------------- levels

// The range buttons of the number screens, one table that the screens,
// their sheets, their sheet titles and their range captions read: level k
// (1 to levels) shows `count` numbers from step * (k - 1) + 1 on.
struct NumberLevels {
    int levels;
    int step;
    int count;
};
inline constexpr NumberLevels kTens{10, 10, 10};    // learn, identify and spell numbers: 1-10 .. 91-100
inline constexpr NumberLevels kTwenties{5, 20, 20}; // missing numbers: 1-20 .. 81-100
inline constexpr NumberLevels kPuzzle{10, 10, 12};  // arrange numbers: 1-12 .. 91-102
struct NumberRun {
    int first, last;
};
NumberRun levelRun(const NumberLevels& l, int level); // a level outside 1..levels reads as the nearest
// The run as "1 - 10", "1-10" or "1 To 10": its first and last with the joint between.
QString runText(const NumberLevels& l, int level, const char* joint);
// The captions of a screen's range buttons, runText of each level, kept for the run.
const std::vector<QByteArray>& rangeCaptions(const NumberLevels& l, const char* joint);

// ---------------------------------------------------------------- tiles

// The numeral and the name stand higher when the name takes two lines.
struct BoardTops {
    int numeral;
    int name;
};
BoardTops boardTops(int n);

// ---------------------------------------------------------------- checks

// The spell-a-number check: the text against the one accepted name of the
// picked number, letter for letter (nothing picked yet: every text is wrong).
Mark checkSpelling(int picked, const QString& text);

// A missing-number box: empty, its number (leading zeros read away), or wrong.
Mark checkMissing(const QString& text, int expected);

// ---------------------------------------------------------------- clouds

constexpr int kCloudStartTop = 8280;
constexpr int kCloudTopLine = 3650;
constexpr int kCloudCount = 5;
// What each cloud rises per tick on top of the speed (clouds 1 to 5).
constexpr std::array<int, kCloudCount + 1> kCloudRise = {0, 1, 3, 2, 3, 1};

// The speed box as a whole number; nothing when it does not read as one.
std::optional<int> readSpeed(const QString& text);
// The speed arrows: steps of 5 within 0 to 70.
QString fasterSpeed(const QString& text);
QString slowerSpeed(const QString& text);

struct CloudStep {
    int top;
    bool escaped; // at or above the top line: the cloud leaves the game
};
CloudStep riseCloud(int cloud, int top, const QString& speed);

// The first shown cloud (1 to 5) that shows the number a word button names,
// 0 for none: "Twenty Two" identifies 22 and nothing else.
int cloudFor(int number, const std::array<QString, kCloudCount + 1>& labels,
             const std::array<bool, kCloudCount + 1>& shown);

// ---------------------------------------------------------------- puzzle

constexpr int kPuzzleSets = 35;
constexpr int kPuzzlePieces = kPuzzle.count; // one piece for every number of the range
// Cell k (1 to 12) of either section: where its picture and its number stand.
QPoint puzzlePicturePlace(int k);
QPoint puzzleNumberPlace(int k);
// The number printed on part j in range r (range 10 runs 91 to 102).
inline int puzzleNumber(int part, int range) { return levelRun(kPuzzle, range).first - 1 + part; }
QString puzzleRangeText(int range); // "1 To 12" .. "91 To 102"
QString puzzleFolder(int set);      // "/puzzle/p7/"

// ---------------------------------------------------------------- shuffles

// A random permutation of 1..n by the program's drawing rule (a slot drawn
// again while taken), into lists of the caller's own. Element 0 is unused.
std::vector<int> drawPermutation(Draws& draws, int n);

// Walks through a permutation of 1..n and draws a new one after its last
// entry: the tile walk of the spelling screen, the picture sets of the puzzle.
class ShuffledCycle {
public:
    ShuffledCycle(Draws& draws, int n);
    int next(Draws& draws);
    int position() const { return position_; }
    const std::vector<int>& order() const { return order_; }

private:
    int n_;
    std::vector<int> order_;
    int position_ = 0;
};

// ---------------------------------------------------------------- missing numbers

// The blanking draws of a run: 10 to 20 boxes drawn with repeats (1 to 20).
std::vector<int> blankDraws(Draws& draws);
// The sheet's empty places: five of list 1 from the permutation's first half,
// the other five places of list 2 (fields 11 to 20) from its second half.
std::array<int, 11> sheetBlanks(const std::vector<int>& permutationOf10);

} // namespace sb::numbers
