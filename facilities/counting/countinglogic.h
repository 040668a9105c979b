#pragma once
// The counting screens' arithmetic: marks for typed counts, kind draws and
// the questions of the 1-to-100 grids, with no widget in sight.
#include "platform/mark.h"
#include "platform/random.h"
#include "shell/levelwords.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <vector>

namespace sb::counting {

// A typed count against the right one: empty asks again, a whole number is
// right or wrong ("05" counts as 5), anything else is wrong.
Mark judgeCount(const QString& text, int expected);

// n independent kinds 1..k; counts[k] tells how many of each (index 0 unused).
struct KindDraw {
    std::vector<int> kinds;          // 1-based: kinds[1..n]
    std::array<int, 7> counts{};     // counts[1..k]
};
KindDraw drawKinds(Draws& draws, int n, int k);

// The grid question kinds of the find-numbers screen.
enum class FindKind { Listed = 1, Digit = 2, Between = 3 };
// The pools of the listed numbers, one to an entry of the screen's box: the
// ten listed numbers are drawn from 1..pool.
struct ListedPool {
    const char* word;
    int pool;
};
inline constexpr ListedPool kListedPools[3] = {{"Easy", 20}, {"Medium", 50}, {"Hard", 100}};
QString poolEntries();                 // "Easy|Medium|Hard", the box's entries
int poolSize(const QString& poolText); // a word not in the table reads as the first
// The ten listed numbers: the first ten of a shuffle of 1..pool.
std::vector<int> drawListed(const Shuffle& shuffle, int pool);
QString listedQuestion(const std::vector<int>& listed);
// A digit 0..8.
int drawDigit(Draws& draws);
QString digitQuestion(int d);
bool hasDigit(int n, int d);
// Width 3..15 and an upper bound b with b - width in 1..99, so that both
// bounds lie in 1..100 and the lower is below the upper.
struct Between {
    int width = 3, upper = 4;
    int lower() const { return upper - width; }
};
Between drawBetween(Draws& draws);
QString betweenQuestion(const Between& b);

// The levels of a count-by question, one table for the screen and its sheet:
// the step lies in fewest..most (level 1 2..5, 2 5..10, 3 11..20).
struct StepLevel {
    int fewest, most;
};
const StepLevel& stepLevel(int level); // levels other than 2 and 3 read as 1
int drawStep(Draws& draws, int level);
QString stepQuestion(int step);

// The scratch of a draw without repetition: the collection still to draw
// from, the place drawn last and the draws in order (positions 1..100). The
// screens hand it the module's numcollection, collpick and drawnnums.
struct Dealing {
    QList<std::int32_t>& collection;
    std::int16_t& pick;
    std::array<std::int16_t, 101>& drawn;
};
// Fifteen different numbers 1..100: the collection is filled with 1..100 and
// emptied one draw after another into the draws, the first fifteen of which
// are returned.
std::vector<int> drawFifteen(Draws& draws, Dealing scratch);
QString joinNumbers(const std::vector<int>& numbers, const QString& separator);

// The levels of the balloon screen and its sheet, in one table: the most
// balloons of one colour (easy 3, medium 6, hard 10).
struct BalloonLevel {
    int most;
};
const BalloonLevel& balloonLevel(int level); // levels other than 2 and 3 read as 1
// Six counts 1..most of the level (index 1..6), each drawn on its own.
std::array<int, 7> drawBalloonCounts(Draws& draws, int level);
// Where balloon k (1..10) of a colour stands, from its template's Left.
int balloonLeft(int templateLeft, int k);
int balloonTop(int k);

// Animals and birds of the counting screen: kinds 1..32.
QString animalCaption(int kind);
// The levels of the animal counting screen and its sheet, in one table: how
// many pictures a problem shows (easy 2..10, medium 8..15, hard 10..20). The
// sheet prints three different counts from the top kSheetCounts of its range.
struct AnimalLevel {
    int fewest, most;
};
inline constexpr int kSheetCounts = 7;
const AnimalLevel& animalLevel(int level); // levels other than 2 and 3 read as 1
int drawAnimalCount(Draws& draws, int level);
// The kinds of the three sheet problems: wild animals 1..13, farm and pet
// animals 1..9, birds 1..10.
QString wildCaption(int kind);
QString farmCaption(int kind);
QString birdCaption(int kind);
struct AnimalSheet {
    std::array<int, 3> counts{}; // all different, the top kSheetCounts of the level's range
    std::array<int, 3> kinds{};  // wild, farm and pet, bird
};
AnimalSheet drawAnimalSheet(Draws& draws, const Shuffle& shuffle, int level);

} // namespace sb::counting
