#pragma once
// The arithmetic of the series, balance, odd-and-even, comparing, arranging
// and rounding screens: draws, checks and the words they show, with no
// widget in sight. Levels are 1 (easy, 2-digit), 2 (medium, 3-digit) and
// 3 (hard, 4-digit).
#include "platform/random.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace sb::comparing {

// floor((q - p + 1) u + p): a whole number from p to q.
int randombetween(Draws& draws, int p, int q);
// round(a u + b), halves to the even neighbour, as the screens draw.
int roundDraw(Draws& draws, double a, double b);
// A number the child's screen shows, read back; nullopt when it is no whole number.
std::optional<int> wholeNumber(const QString& text);

// One level of a family: its numbers run from `low` to `low + spread`, drawn
// with roundDraw(spread, low). The screen and its sheet both read it.
struct NumberLevel {
    double spread;
    int low;
    int high() const { return low + int(spread); }
};
const NumberLevel& oddEvenLevel(int level); // 10..81, 100..801, 1000..8001
const NumberLevel& compareLevel(int level); // 10..71, 100..701, 1000..7001
const NumberLevel& roundLevel(int level);   // 10..98, 100..998, 1000..9998
int drawInLevel(Draws& draws, const NumberLevel& l);

// The digits of a level's numbers (2, 3, 4) and the word its level buttons,
// its sheets' titles and its help call the level by.
inline constexpr const char* kDigitWords[3] = {"2-DIGIT", "3-DIGIT", "4-DIGIT"};
int levelDigits(int level);
QString digitsWord(int level);

// ------------------------------------------------------------ odd and even, compare
bool isOdd(int n);
// The button that answers a card: odd/even 1 ODD, 2 EVEN; compare 1 ">", 2 "=", 3 "<".
int oddEvenAnswer(int n);
// `count` numbers of the level to call odd or even (10..81, 100..801,
// 1000..8001), no number twice.
QList<int> drawOddEven(Draws& draws, int level, int count);
int compareAnswer(int a, int b);
// One number of a card or sheet pair to compare.
int drawCompareNumber(Draws& draws, int level);

// ------------------------------------------------------------ arranging
// Each of a set's nine numbers is a different 1..100 plus an offset
// roundDraw(spread, low); the left set spreads wider, a sheet's sections as
// the right set. A level with no offset deals 1..100 as drawn.
struct ArrangeLevel {
    int low;
    double leftSpread, rightSpread;
    bool offsets() const { return low > 0; }
};
const ArrangeLevel& arrangeLevel(int level); // 1..100; 101..999 | 101..901; 1001..9099 | 1001..8101
// A random permutation of 1..100 drawn from a collection, as the sets are dealt.
std::array<int, 100> drawList(Draws& draws);
// The nine numbers of a screen set; the right set has the narrower spread.
QList<int> dealSet(Draws& draws, int level, bool leftSet);
// The nine numbers of a sheet section (both sections use the right set's spread).
QList<int> sheetSection(Draws& draws, int level);
// Exchange sort, equal numbers never exchanged.
QList<int> orderedCopy(QList<int> numbers, bool ascending);
// Every caption reads as the number its place must hold.
bool inOrder(const QStringList& captions, const QList<int>& ordered);

// ------------------------------------------------------------ series
// The levels of the series screen and its sheet: a series starts at
// 1..kSeriesFirst and steps by 1..mostStep (3, 8, 15).
struct SeriesLevel {
    int mostStep;
};
inline constexpr int kSeriesFirst = 10;
const SeriesLevel& seriesLevel(int level);
int seriesStep(Draws& draws, int level);
int seriesFirst(Draws& draws);
QList<int> seriesTerms(int first, int step); // eight terms
// Right only when the eight boxes hold the series the screen set, term by
// term and written plainly: another run of the same step is not that series.
bool seriesRowRight(const QStringList& boxes, const QList<int>& terms);
QString seriesHint(int step);
// Blank draws of screen row r (1..10): how many, and the lowest position.
struct BlankDraws {
    int draws;
    int lowest;
};
BlankDraws screenBlanks(int row);
// The positions emptied in a row: `draws` draws from lowest..8.
QList<int> drawBlanks(Draws& draws, const BlankDraws& b);

// The ten sequences of a printed sheet and the level they were drawn at.
struct SeriesSheet {
    int level = 1;
    std::array<std::array<int, 8>, 10> terms{};
};
SeriesSheet newSeriesSheet(Draws& draws, int level);
QString seriesSheetTitle(int level);

// ------------------------------------------------------------ rounding
// Nearest multiple of step; a number halfway rounds up.
int roundToStep(int n, int step);
struct NumberLine {
    int lower, mid, upper, rounded;
};
// The line from the multiple below (or at) n to the next; r is one of its ends.
NumberLine numberLine(int n, int step);
QString placeWord(int step); // "ten", "hundred", "thousand"
// The sentence under a right choice.
QString roundingExplanation(int n, int chosen, int other, int step);
QString roundSheetTitle(int step);
int roundNumber(Draws& draws, int level); // the screen's number of that many digits
int stepOfTarget(int target); // 1..3 -> 10, 100, 1000
// A level's numbers round to each place below their first digit: 2 digits to
// the nearest 10, 4 digits to the nearest 10, 100 or 1000.
bool targetOpen(int level, int target);

// ------------------------------------------------------------ balance
struct Span {
    int low, high;
};
// A level's targets on the screen; its sheets' additions start with a `first`
// term and go on with `further` terms.
struct BalanceLevel {
    Span target, first, further;
};
const BalanceLevel& balanceLevel(int level); // targets 10..30, 31..60, 61..100
int drawTarget(Draws& draws, int level);
struct Place {
    int left, top;
};
Place tilePlace(int k);  // tile k (1..99) in its rows of five
Place slotPlace(int k);  // bin slot k (1..100), slots 37 on at the template's place
struct Fill {
    int top, height;
};
Fill binFill(int target); // the yellow bin's fill level
struct BalanceProblem {
    QString addition; // "4 + 2 + 5 + 1"
    int total = 0;
};
// Fifteen problems: 4 to 6 terms for the first ten, 4 to 8 for the rest.
QList<BalanceProblem> newBalanceSheet(Draws& draws, int level);
QString balanceSheetTitle(int kind, int level);

} // namespace sb::comparing
