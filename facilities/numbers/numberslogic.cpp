/*
 * Works out answers, positions and random orders from plain values, so callers pass in texts,
 * labels and numbers and get a result back without a control being touched. Typed digits go
 * through wholeNumber, and the ranges with their captions come from levelRun. Random results draw
 * on the caller's Draws, which drawPermutation reseeds from the clock. What lasts between calls is
 * the caption lists and each ShuffledCycle's own walk.
 */
#include "facilities/numbers/numberslogic.h"

#include "facilities/numbers/numberwords.h"
#include "platform/kept.h"
#include "platform/random.h"

#include <algorithm>

namespace sb::numbers {

// 20, 30 and 90 take one line; 21 and 100 have two-part names and take the higher pair of tops.
BoardTops boardTops(int n) {
    const bool oneLine = n <= 20 || (n % 10 == 0 && n < 100);
    return oneLine ? BoardTops{3960, 5400} : BoardTops{3840, 5160};
}

Mark checkSpelling(int picked, const QString& text) {
    if (text.isEmpty()) return Mark::Empty;
    return picked >= 1 && picked <= 100 && text == spelledName(picked) ? Mark::Right : Mark::Wrong;
}

namespace {
// Digits only, as a number; nothing for any other text.
std::optional<long long> wholeNumber(const QString& text) {
    // Fifteen digits at most keep v far below the limit of long long.
    if (text.isEmpty() || text.size() > 15) return std::nullopt;
    long long v = 0;
    for (QChar c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        v = v * 10 + (c.unicode() - '0');
    }
    return v;
}
} // namespace

// The text is not trimmed, so "07" matches 7 but " 7" is wrong.
Mark checkMissing(const QString& text, int expected) {
    if (text.isEmpty()) return Mark::Empty;
    const auto v = wholeNumber(text);
    return v && *v == expected ? Mark::Right : Mark::Wrong;
}

// The ceiling of 1000000 makes the cast to int lossless.
std::optional<int> readSpeed(const QString& text) {
    const auto v = wholeNumber(text.trimmed());
    if (!v || *v > 1000000) return std::nullopt;
    return int(*v);
}

// Text that does not read as a speed counts as 0, so the first press gives 5.
QString fasterSpeed(const QString& text) {
    const int s = readSpeed(text).value_or(0);
    return s >= 70 ? text : QString::number(s + 5);
}

QString slowerSpeed(const QString& text) {
    const int s = readSpeed(text).value_or(0);
    return s <= 0 ? text : QString::number(s - 5);
}

// Cloud 2 at speed 10 goes from 8280 to 8280 - (10 + 3) = 8267. With an unreadable speed it stays
// put, but the top line is still tested.
CloudStep riseCloud(int cloud, int top, const QString& speed) {
    const auto s = readSpeed(speed);
    if (s && cloud >= 1 && cloud <= kCloudCount) top -= *s + kCloudRise[cloud];
    return {top, top <= kCloudTopLine};
}

int cloudFor(int number, const std::array<QString, kCloudCount + 1>& labels,
             const std::array<bool, kCloudCount + 1>& shown) {
    for (int k = 1; k <= kCloudCount; ++k)
        if (shown[k] && labels[k] == QString::number(number)) return k;
    return 0;
}

// Four cells to a row: k = 6 gives column 1, row 1, so the place is (1770, 2310).
QPoint puzzlePicturePlace(int k) {
    static const int tops[3] = {160, 2310, 4460};
    const int c = (k - 1) % 4, r = (k - 1) / 4;
    return {60 + 1710 * c, tops[r % 3]};
}

QPoint puzzleNumberPlace(int k) {
    static const int tops[3] = {840, 2990, 5150};
    const int c = (k - 1) % 4, r = (k - 1) / 4;
    return {380 + 1730 * c, tops[r % 3]};
}

// For kPuzzle, level 2 starts at 10 * 1 + 1 = 11 and ends at 22.
NumberRun levelRun(const NumberLevels& l, int level) {
    const int first = l.step * (std::clamp(level, 1, l.levels) - 1) + 1;
    return {first, first + l.count - 1};
}

QString runText(const NumberLevels& l, int level, const char* joint) {
    const NumberRun r = levelRun(l, level);
    return QString::number(r.first) + joint + QString::number(r.last);
}

// The key holds the table's address, not its contents, so pass the lasting constants such as kTens
// rather than a temporary.
const std::vector<QByteArray>& rangeCaptions(const NumberLevels& l, const char* joint) {
    return keptOnce<std::vector<QByteArray>>(std::pair{&l, QByteArray(joint)}, [&] {
        std::vector<QByteArray> captions;
        for (int k = 1; k <= l.levels; ++k) captions.push_back(runText(l, k, joint).toLatin1());
        return captions;
    });
}

QString puzzleRangeText(int range) { return runText(kPuzzle, range, " To "); }

QString puzzleFolder(int set) { return QString("/puzzle/p%1/").arg(set); }

std::vector<int> drawPermutation(Draws& draws, int n) {
    std::vector<int> out(std::max(n, 0) + 1, 0);
    draws.reseedFromClock();
    for (int i = 1; i <= n; ++i) {
        int r;
        do r = draws.below(n) + 1;
        while (out[r] != 0);
        // Zero marks a free slot, which is why the values placed start at 1.
        out[r] = i;
    }
    return out;
}

ShuffledCycle::ShuffledCycle(Draws& draws, int n) : n_(n), order_(drawPermutation(draws, n)) {}

// Needs n of at least 1. The value is copied before the list is replaced, so after the last entry
// order() already shows the next walk.
int ShuffledCycle::next(Draws& draws) {
    ++position_;
    const int v = order_[position_];
    if (position_ == n_) {
        position_ = 0;
        order_ = drawPermutation(draws, n_);
    }
    return v;
}

std::vector<int> blankDraws(Draws& draws) {
    const int d = 10 + draws.below(11);
    std::vector<int> out;
    for (int i = 0; i < d; ++i) out.push_back(draws.below(20) + 1);
    return out;
}

std::array<int, 11> sheetBlanks(const std::vector<int>& p) {
    std::array<int, 11> out{};
    // A 2 at position 7 becomes place 12, while a 2 at position 3 stays 2, so the two halves
    // cannot collide.
    for (int k = 1; k <= 10 && k < int(p.size()); ++k) out[k] = p[k] + (k > 5 ? 10 : 0);
    return out;
}

} // namespace sb::numbers
