/*
 * Holds the rules behind the number exercises: drawing numbers for a level, judging answers, and
 * wording hints and sheet titles. A level picks a row from a small constant table, the numbers are
 * drawn through the Draws object passed in, and plain values go back to the caller. Nothing is
 * remembered here between calls except what the Draws object itself carries, so the order of draws
 * and reseeds within a function affects its results.
 */
#include "facilities/comparing/comparelogic.h"

#include "platform/runtime.h"
#include "shell/levelwords.h"

#include <algorithm>
#include <cmath>

namespace sb::comparing {

// Both ends are included, and q - p + 1 gives them the same share as the values between. For 1 to
// 100, a draw of 0.5 gives floor(50 + 1) = 51. The draw must stay below 1, or the result is q + 1.
int randombetween(Draws& draws, int p, int q) { return int(std::floor(double(q - p + 1) * draws.next() + p)); }

// Covers b to a + b, but by rounding, so the two end values come up about half as often as the
// others. A half goes to the even neighbour: 10.5 becomes 10.
int roundDraw(Draws& draws, double a, double b) { return int(rt::roundHalfEven(a * draws.next() + b)); }

// Signs, spaces and empty text give no value. Nine digits at most keeps toInt() within a 32-bit
// int, as 999999999 fits.
std::optional<int> wholeNumber(const QString& text) {
    // Plain digits only, as the boxes accept them; a long run cannot be a term.
    if (text.isEmpty() || text.size() > 9) return std::nullopt;
    for (QChar c : text)
        if (c < '0' || c > '9') return std::nullopt;
    return text.toInt();
}

// ------------------------------------------------------------ level tables

namespace {
// Levels other than 2 and 3 read as 1.
template <typename T>
const T& ofLevel(const T (&levels)[3], int level) {
    // Levels 2 and 3 map to index 1 and 2, and anything else to 0, so a level of 0 or 7 cannot
    // read outside the table.
    return levels[level == 2 || level == 3 ? level - 1 : 0];
}
} // namespace

const NumberLevel& oddEvenLevel(int level) {
    // Spread, then lowest value. Level 1 runs from 10 to 10 + 71 = 81, level 2 from 100 to 801,
    // level 3 from 1000 to 8001.
    static constexpr NumberLevel kLevels[3] = {{71, 10}, {701, 100}, {7001, 1000}};
    return ofLevel(kLevels, level);
}

const NumberLevel& compareLevel(int level) {
    static constexpr NumberLevel kLevels[3] = {{61, 10}, {601, 100}, {6001, 1000}};
    return ofLevel(kLevels, level);
}

const NumberLevel& roundLevel(int level) {
    // The ranges end at 98, 998 and 9998, so a number keeps the digit count of its level, though
    // its rounded value may gain a digit, as 98 to 100.
    static constexpr NumberLevel kLevels[3] = {{88, 10}, {898, 100}, {8998, 1000}};
    return ofLevel(kLevels, level);
}

int drawInLevel(Draws& draws, const NumberLevel& l) { return roundDraw(draws, l.spread, l.low); }

int levelDigits(int level) {
    static constexpr int kDigits[3] = {2, 3, 4};
    return ofLevel(kDigits, level);
}
QString digitsWord(int level) { return ofLevel(kDigitWords, level); }

const ArrangeLevel& arrangeLevel(int level) {
    static constexpr ArrangeLevel kLevels[3] = {{0, 0, 0}, {100, 799, 701}, {1000, 7999, 7001}};
    return ofLevel(kLevels, level);
}

const BalanceLevel& balanceLevel(int level) {
    static constexpr BalanceLevel kLevels[3] = {
        {{10, 30}, {3, 5}, {1, 5}}, {{31, 60}, {3, 10}, {3, 10}}, {{61, 100}, {3, 20}, {3, 20}}};
    return ofLevel(kLevels, level);
}

// ------------------------------------------------------------ odd and even, compare

bool isOdd(int n) { return n % 2 != 0; }
// The result is a button number, counted from 1. Zero counts as even.
int oddEvenAnswer(int n) { return isOdd(n) ? 1 : 2; }
// Also a button number: 48 and 37 give 1, 54 and 54 give 2, 18 and 97 give 3.
int compareAnswer(int a, int b) { return a > b ? 1 : a == b ? 2 : 3; }

int drawCompareNumber(Draws& draws, int level) { return drawInLevel(draws, compareLevel(level)); }

// ------------------------------------------------------------ arranging

std::array<int, 100> drawList(Draws& draws) {
    // Taking numbers out of a shrinking list puts each of 1 to 100 in the result exactly once, in
    // random order.
    QList<int> collection;
    for (int i = 1; i <= 100; ++i) collection.append(i);
    draws.reseedFromClock();
    std::array<int, 100> out{};
    for (int i = 0; i < 100; ++i) {
        // The clamp keeps takeAt() inside the list even if a draw lands one past the end.
        const int pick = std::clamp(randombetween(draws, 1, int(collection.size())), 1, int(collection.size()));
        out[std::size_t(i)] = collection.takeAt(pick - 1);
    }
    return out;
}

namespace {
// The offset a level adds to a drawn 1..100.
int offset(Draws& draws, const ArrangeLevel& l, bool leftSet) {
    // Without offsets nothing is drawn at all, so the following draws are not shifted.
    return l.offsets() ? roundDraw(draws, leftSet ? l.leftSpread : l.rightSpread, l.low) : 0;
}
} // namespace

// Uses the first nine of the shuffled hundred. They differ from one another, but a separate offset
// is added to each, so two results can coincide: 5 + 120 and 25 + 100 are both 125.
QList<int> dealSet(Draws& draws, int level, bool leftSet) {
    const ArrangeLevel& l = arrangeLevel(level);
    const std::array<int, 100> d = drawList(draws);
    QList<int> out;
    for (int k = 0; k < 9; ++k) {
        if (leftSet && l.offsets()) draws.reseedFromClock();
        out.append(d[std::size_t(k)] + offset(draws, l, leftSet));
    }
    return out;
}

// Like dealSet() for the right set, with the right spread and no reseeding between numbers.
QList<int> sheetSection(Draws& draws, int level) {
    const ArrangeLevel& l = arrangeLevel(level);
    const std::array<int, 100> d = drawList(draws);
    QList<int> out;
    for (int k = 0; k < 9; ++k) out.append(d[std::size_t(k)] + offset(draws, l, false));
    return out;
}

// The list comes in by value, so the caller's order is untouched. Each pass swaps the smallest (or
// largest) remaining value into place i: ascending, 3 1 2 becomes 1 3 2, then 1 2 3.
QList<int> orderedCopy(QList<int> v, bool ascending) {
    for (int i = 0; i < v.size(); ++i)
        for (int j = i + 1; j < v.size(); ++j)
            if (ascending ? v[j] < v[i] : v[i] < v[j]) std::swap(v[i], v[j]);
    return v;
}

// Compares values, so equal numbers may stand in either order and "07" passes for 7. An empty or
// unreadable caption yields no value, which equals no number, and fails the row.
bool inOrder(const QStringList& captions, const QList<int>& ordered) {
    if (captions.size() != ordered.size()) return false;
    for (int k = 0; k < captions.size(); ++k)
        if (wholeNumber(captions[k]) != ordered[k]) return false;
    return true;
}

// ------------------------------------------------------------ series

const SeriesLevel& seriesLevel(int level) {
    static constexpr SeriesLevel kLevels[3] = {{3}, {8}, {15}};
    return ofLevel(kLevels, level);
}

// The + 1 moves the range from 0-based to 1 up to mostStep, as a step of 0 would repeat one number
// along the row.
int seriesStep(Draws& draws, int level) { return draws.below(seriesLevel(level).mostStep) + 1; }
int seriesFirst(Draws& draws) { return draws.below(kSeriesFirst) + 1; }

// First 5 and step 3 give 5, 8, 11 and so on up to 5 + 7 * 3 = 26.
QList<int> seriesTerms(int first, int step) {
    QList<int> t;
    for (int k = 0; k < 8; ++k) t.append(first + k * step);
    return t;
}

bool seriesRowRight(const QStringList& boxes, const QList<int>& terms) {
    if (boxes.size() != 8 || terms.size() != 8) return false;
    for (int k = 0; k < 8; ++k)
        // Written plainly: "04" where 4 belongs is not yet right.
        if (boxes[k] != QString::number(terms[k])) return false;
    return true;
}

QString seriesHint(int step) {
    return "To solve this series add " + QString::number(step) + " in each number of the series from left to right";
}

BlankDraws screenBlanks(int row) {
    static constexpr BlankDraws kRows[10] = {{3, 3}, {4, 2}, {2, 5}, {2, 3}, {3, 2},
                                             {7, 3}, {2, 4}, {3, 5}, {3, 4}, {4, 3}};
    // Rows count from 1. Row 0 reads as row 1 and row 12 as row 10.
    return kRows[std::clamp(row, 1, 10) - 1];
}

// With lowest 3 the draws fall in 3 to 8, so the first two of eight positions are never picked.
// Repeats are not filtered out, so there may be fewer distinct blanks than draws.
QList<int> drawBlanks(Draws& draws, const BlankDraws& b) {
    draws.reseedFromClock();
    QList<int> out;
    for (int i = 0; i < b.draws; ++i) out.append(draws.below(9 - b.lowest) + b.lowest);
    return out;
}

SeriesSheet newSeriesSheet(Draws& draws, int level) {
    SeriesSheet s;
    s.level = level;
    for (auto& row : s.terms) {
        const int step = seriesStep(draws, level);
        const int first = seriesFirst(draws);
        for (int c = 0; c < 8; ++c) row[std::size_t(c)] = first + c * step;
    }
    return s;
}

QString seriesSheetTitle(int level) {
    return "COMPLETE NUMBER SEQUENCES - " + levelWord(level);
}

// ------------------------------------------------------------ rounding

int roundToStep(int n, int step) {
    // Also guards the division below against a step of 0.
    if (step <= 0) return n;
    const int below = n / step * step;
    // A number halfway goes up: with step 10, 44 gives 40, while 45 and 47 give 50. The + 1 rounds
    // the half up for an odd step, so step 5 needs a remainder of 3.
    return n - below >= (step + 1) / 2 ? below + step : below;
}

// Returns the lower end, middle, upper end and rounded value. With step 10, 43 gives 40, 45, 50,
// 40 and 47 gives 40, 45, 50, 50. An exact multiple counts as the upper end: 40 gives 30, 35, 40,
// 40.
NumberLine numberLine(int n, int step) {
    const int r = roundToStep(n, step);
    const int half = step / 2;
    if (r < n) return {r, r + half, r + step, r};
    return {r - step, r - half, r, r};
}

QString placeWord(int step) { return step >= 1000 ? "thousand" : step >= 100 ? "hundred" : "ten"; }

QString roundingExplanation(int n, int chosen, int other, int step) {
    const QString N = QString::number(n), c = QString::number(chosen), o = QString::number(other);
    QString s = N + " rounded to " + c + " because the nearest " + placeWord(step) + " is " + c + ", because ";
    // Doubling n avoids losing a half to integer division. The wording says a halfway number
    // rounds up, so chosen must be the higher neighbour: 45 with 50 chosen and 40 as the other.
    if (2 * n == chosen + other)
        return s + N + " is halfway between " + o + " and " + c + ", and a number halfway rounds up.";
    return s + N + " is closer to " + c + " than to " + o + ".";
}

QString roundSheetTitle(int step) { return "FIND THE NEAREST " + placeWord(step).toUpper() + " AND ROUND NUMBERS"; }

QList<int> drawOddEven(Draws& draws, int level, int count) {
    const NumberLevel& l = oddEvenLevel(level);
    // One DistinctDraws serves the whole list, so repeats are judged within a single call and a
    // later call may bring the same numbers again.
    DistinctDraws<int> fresh;
    QList<int> out;
    for (int k = 0; k < count; ++k) out.append(fresh.next([&] { return drawInLevel(draws, l); }));
    return out;
}

int roundNumber(Draws& draws, int level) {
    if (level == 2 || level == 3) draws.reseedFromClock();
    return drawInLevel(draws, roundLevel(level));
}

int stepOfTarget(int target) { return target == 3 ? 1000 : target == 2 ? 100 : 10; }

// Targets 1, 2, 3 stand for steps 10, 100, 1000, and a step must have no more digits than the
// number. Two-digit level 1 opens target 1 alone; level 3 opens all three.
bool targetOpen(int level, int target) { return target >= 1 && target < levelDigits(level); }

// ------------------------------------------------------------ balance

int drawTarget(Draws& draws, int level) {
    const Span& t = balanceLevel(level).target;
    return randombetween(draws, t.low, t.high);
}

// k counts from 1, five tiles to a row. Tile 7 is in column 1 of row 1, at 12240 + 410 = 12650 and
// 3480 + 360 = 3840.
Place tilePlace(int k) { return {12240 + 410 * ((k - 1) % 5), 3480 + 360 * ((k - 1) / 5)}; }

Place slotPlace(int k) {
    if (k < 1 || k > 36) return {120, 600};
    static constexpr int kTops[4] = {600, 730, 390, 100};
    // Nine slots to a row, with the row tops looked up because they are not evenly spaced or in
    // rising order. Slot 10 starts the second row at 150, 730.
    return {150 + 400 * ((k - 1) % 9), kTops[(k - 1) / 9]};
}

// The first band that reaches t wins, so the table must stay in rising order: 42 falls in the band
// up to 50 and gives top 590, height 375. Top and height add up to between 955 and 975, so the
// fill seems to rise from a nearly fixed bottom. Above 95 it is full.
Fill binFill(int t) {
    struct Band {
        int upTo, top, height;
    };
    static constexpr Band kBands[] = {{10, 880, 75},  {20, 810, 150}, {30, 740, 225}, {40, 660, 300},
                                      {50, 590, 375}, {60, 510, 450}, {70, 440, 525}, {75, 360, 600},
                                      {80, 290, 675}, {85, 210, 750}, {90, 140, 825}, {95, 60, 900}};
    for (const Band& b : kBands)
        if (t <= b.upTo) return {b.top, b.height};
    return {0, 975};
}

namespace {
// Both ends of the span are included: 3 to 5 becomes below(3) + 3.
int termIn(Draws& draws, const Span& s) { return draws.below(s.high - s.low + 1) + s.low; }
} // namespace

QList<BalanceProblem> newBalanceSheet(Draws& draws, int level) {
    const BalanceLevel& l = balanceLevel(level);
    QList<BalanceProblem> out;
    for (int k = 1; k <= 15; ++k) {
        // n counts the terms after the first. Problems 1 to 10 get 3 to 5 of them, and 11 to 15
        // get 3 to 7, so the longest sum has eight terms.
        const int n = k <= 10 ? draws.below(3) + 3 : draws.below(5) + 3;
        BalanceProblem p;
        const int first = termIn(draws, l.first);
        p.addition = QString::number(first);
        p.total = first;
        for (int i = 0; i < n; ++i) {
            const int t = termIn(draws, l.further);
            p.addition += " + " + QString::number(t);
            // The total grows together with the text, so the printed sum and its answer cannot
            // drift apart.
            p.total += t;
        }
        out.append(p);
    }
    return out;
}

QString balanceSheetTitle(int kind, int level) {
    const QString l = levelWord(level);
    // Kind 2 gives the target wording; other values fall through to the plain total.
    if (kind == 2) return QString("ADD NUMBERS AND MAKE THE TOTAL EQUAL TO THE GIVEN NUMBER - ") + l;
    return QString("ADD NUMBERS AND FIND TOTAL : ") + l;
}

} // namespace sb::comparing
