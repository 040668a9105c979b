#pragma once
// The rules of the abacus and picture screens that need no screen: reading a
// box, the ball places of the abacus, and the draws and texts of every
// problem and sheet of this family.
#include "platform/mark.h"
#include "platform/random.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace sb::abacus {

// ---------------------------------------------------------------- boxes

// A box read as a whole number: digits only, leading zeros read away. Empty
// text, other characters or a number too long for the screen give nothing.
std::optional<int> boxNumber(const QString& text);
// Empty: the question mark; the expected number: right; anything else wrong.
Mark judge(const QString& text, int expected);

// ---------------------------------------------------------------- the abacus

constexpr int kRods = 10, kBalls = 10;
constexpr std::array<int, kRods> kBallTops = {3600, 4220, 4880, 5520, 6150, 6780, 7430, 8070, 8700, 9330};
constexpr std::array<int, kRods> kBoxTops = {3650, 4280, 4930, 5600, 6210, 6850, 7485, 8130, 8790, 9440};
constexpr int kPitch = 560;          // rest row, deal, number buttons and take-away
constexpr int kCollectLeft = 1710;   // ball 0 on the left side
constexpr int kCollectPitch = 555;   // the collect click's pitch
constexpr int kTakeAwayLeft = 12435; // the first ball taken away

inline int collectLeft(int j) { return kCollectLeft + kCollectPitch * j; }
inline int restLeft(int start, int i) { return start + kPitch * i; }

// One rod of the subtraction abacus: balls still on the left and how far
// left of 12435 the next taken ball lands.
struct TakeAwayRod {
    int leftCount = 0;
    int rightOffset = 0;
};
// A take-away click on ball `index`: the clicked ball and every left ball to
// its right go over, the rightmost first. Returns (ball, new Left) in order.
std::vector<std::pair<int, int>> takeAway(TakeAwayRod& rod, int index);

// The two levels of the collect/count screen.
enum class BallMode { Collect = 1, Count = 2 };
inline BallMode ballMode(int level) { return level == int(BallMode::Count) ? BallMode::Count : BallMode::Collect; }

// ---------------------------------------------------------------- sheets of the abacus screens

// Ten rows "m - s" with m a permutation of 1 to 10 and 1 <= s <= m.
QStringList subtractionRows(Draws& draws, const Shuffle& shuffle);
// The add-n sheet's forty fields: q1..q10, the same again, then n twenty times.
QStringList addNFields(const Shuffle& shuffle, int n);
// The circle sheet: five circles (rows of 1 to 5) or ten circles (1 to 10).
QStringList circleRows(const Shuffle& shuffle, bool tenCircles);

// ---------------------------------------------------------------- eggs

// Six rows, each asking for 1 to kEggSlots eggs on the screen and its sheet.
constexpr int kEggRows = 6, kEggSlots = 10;

// ---------------------------------------------------------------- shop

struct Shop {
    std::array<int, 7> things{}; // 1..6
    std::array<int, 7> bought{}; // 1..6, 1 <= bought <= things
};
Shop drawShop(Draws& draws, const Shuffle& shuffle);

// ---------------------------------------------------------------- baskets

struct ThingKind {
    const char* picture;
    const char* plural;  // in the question
    const char* title;   // "Hats" in the answer lines
};
extern const std::array<ThingKind, 6> kBasketKinds; // 1..5
// Jane's baskets: the kind of thing (1..5), the baskets and the things in
// each (1..10), each picked at a random place of a fresh order.
struct BasketProblem {
    int kind = 1, baskets = 1, perBasket = 1;
};
BasketProblem drawBasketProblem(Draws& draws, const Shuffle& shuffle);
QString basketQuestion(int kind, int baskets, int perBasket);
QString basketTotalLine(int kind, int baskets, int perBasket);
QString perBasketLine(int kind);
// Place of thing n (1..10) inside its basket.
std::pair<int, int> thingPlace(int n);
constexpr int kMaxBaskets = 10;
QStringList basketSheetProblems(Draws& draws); // the juice-box, candle and ball problems

// ---------------------------------------------------------------- groups

struct GroupKind {
    const char* plural; // " chicks" ...
    const char* total;  // "Total Chicks :"
    const char* size;   // "Chicks in Each Group :"
    const char* picture;
};
extern const std::array<GroupKind, 6> kGroupKinds; // 1..5
struct DivisionProblem {
    int total = 0, groups = 0, size = 0, kind = 1;
};
// A total of at most 100 that divides into 1 to 10 groups of at most 10.
DivisionProblem drawDivision(Draws& draws);
QString divisionQuestion(const DivisionProblem& p);
constexpr int kMaxButtons = 100, kGroupColours = 10;
extern const std::array<std::array<int, 3>, 11> kGroupColours3; // 1..10, red, green, blue
// Place of button i (1..100) and of the frame under it.
std::pair<int, int> buttonPlace(int i);
std::pair<int, int> framePlace(int i);
// The paper the button field is drawn on (twips): it holds all 100 frames,
// the seventh row of a total of 100 included.
struct FieldPaper {
    int left, top, width, height;
};
constexpr FieldPaper kDivisionPaper{480, 3780, 13695, 6840};
constexpr int kButtonFrameWidth = 690, kButtonFrameHeight = 855;
// The colour index of button i when groups of `size` are coloured in `order`.
int groupOf(int i, int size);

// The division practice sheet's pairs (count, groups); every pair divides.
struct Pair {
    int count, groups;
};
Pair elephantPair(int draw); // 1..36
Pair bearPair(int draw);     // 1..51
QString elephantQuestion(Pair p);
QString bearQuestion(Pair p);

// ---------------------------------------------------------------- things

// How many things a level shows: fewest..most.
struct CountRange {
    int fewest, most;
    int width() const { return most - fewest + 1; }
};

// The levels of the subtract-things screen, one table for its problems and
// its sheet: the total lies in the level's range (easy 1..10, medium 10..15,
// hard 16..20) and the number taken away in 1..total.
const CountRange& takeAwayLevel(int level); // levels other than 2 and 3 read as 1
struct TakeAwayProblem {
    int total = 0, taken = 0;
};
TakeAwayProblem drawTakeAway(Draws& draws, int level);
QString takeAwayCaption(const TakeAwayProblem& p);
// The numbers read back from a caption "n - t = ".
std::optional<TakeAwayProblem> readTakeAwayCaption(const QString& caption);
// Left and Top of thing k (1..20) of a group whose template is at (left, top).
std::pair<int, int> takeAwayPlace(int left, int top, int k);

struct CakeKind {
    const char* label;
    const char* folder;
};
extern const std::array<CakeKind, 17> kCakeKinds; // 1..16
// The levels of the add-things screen, one table for its problems and its
// sheet: the two groups' ranges (easy 1..5 and 1..5, medium 6..10 and 6..10,
// hard 8..11 and 5..11).
struct AddLevel {
    CountRange first, second;
};
const AddLevel& addLevel(int level); // levels other than 2 and 3 read as 1
std::pair<int, int> drawAddCounts(Draws& draws, int level);

// The things sheets' eight numbers (elements 1..8, two for each of the four
// stories) at a level, drawn as its screen draws its problems, the draws
// seeded from the clock before each. A story speaks of its things in the
// plural, so none has fewer than kSheetFewest; an addition's row holds
// kAddSheetMost pictures.
constexpr int kSheetFewest = 2, kAddSheetMost = 10;
// Each pair a total and the number taken away, as the screen's problems.
std::array<int, 9> subtractionSheetNumbers(Draws& draws, int level);
// Each pair the first and the second group, as the screen's problem.
std::array<int, 9> additionSheetNumbers(Draws& draws, int level);

// The subtraction sheet's four stories from its eight numbers.
struct Story {
    QString sentence, question;
    int shown = 0, answer = 0;
    int crossFrom = 0; // first crossed picture (1-based), 0 when none
};
std::array<Story, 4> subtractionStories(const std::array<int, 9>& v, bool solution);
// The addition sheet's eight sentences (1..8).
std::array<QString, 9> additionSentences(const std::array<int, 9>& v);

} // namespace sb::abacus
