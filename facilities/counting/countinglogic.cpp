/*
 * Turns typed text and random draws into marks, counts, question texts and picture positions. The
 * level functions share one pattern: a static table handed out by reference, with the first row
 * standing in for unknown levels, and the draw functions scale a random number into that row's
 * range. Nothing is remembered here between calls; drawFifteen writes its working state into
 * storage lent by the caller. Some draws reseed from the clock first and others continue from the
 * generator's present state, so callers of the latter decide about seeding.
 */
#include "facilities/counting/countinglogic.h"
#include "shell/levelwords.h"

#include <algorithm>

namespace sb::counting {

Mark judgeCount(const QString& text, int expected) {
    if (text.isEmpty()) return Mark::Empty;
    // isDigit also accepts digits of other scripts, which lie above '9', so the second test turns
    // them away. A sign or a space fails as well: "-5" and " 5" are wrong.
    for (QChar c : text)
        if (!c.isDigit() || c.unicode() > '9') return Mark::Wrong;
    // The comparison is made on text, so a very long entry cannot overflow a number. The last
    // digit is kept, so "00" becomes "0" and can still match an expected 0.
    QString digits = text;
    while (digits.size() > 1 && digits.front() == '0') digits.remove(0, 1);
    return digits == QString::number(expected) ? Mark::Right : Mark::Wrong;
}

// k may be at most 6, since counts has seven places and place 0 is unused. The counts add up to n.
KindDraw drawKinds(Draws& draws, int n, int k) {
    KindDraw d;
    d.kinds.assign(std::size_t(n) + 1, 0);
    draws.reseedFromClock();
    for (int i = 1; i <= n; ++i) {
        const int kind = draws.below(k) + 1;
        d.kinds[std::size_t(i)] = kind;
        ++d.counts[std::size_t(kind)];
    }
    return d;
}

QString poolEntries() {
    QStringList words;
    for (const ListedPool& p : kListedPools) words << p.word;
    return words.join('|');
}

int poolSize(const QString& t) {
    // The match is exact, including case, so the screen's box must be filled from poolEntries for
    // its words to be found here.
    for (const ListedPool& p : kListedPools)
        if (t == p.word) return p.pool;
    return kListedPools[0].pool;
}

std::vector<int> drawListed(const Shuffle& shuffle, int pool) {
    const auto order = shuffle(pool);
    std::vector<int> out;
    // The shuffle's numbers start at index 1, so place 0 is skipped. The size test keeps a pool of
    // fewer than ten from being read past its end; a pool of 6 gives six numbers.
    for (int i = 1; i <= 10 && i < int(order.size()); ++i) out.push_back(order[std::size_t(i)]);
    return out;
}

QString joinNumbers(const std::vector<int>& numbers, const QString& separator) {
    QStringList parts;
    for (int n : numbers) parts << QString::number(n);
    return parts.join(separator);
}

QString listedQuestion(const std::vector<int>& listed) { return joinNumbers(listed, ", "); }

int drawDigit(Draws& draws) { return draws.below(9); }
QString digitQuestion(int d) { return "With " + QString::number(d) + " in them"; }
// Looks for the digit in the decimal text, so 100 has both a 1 and a 0. d must be 0..9, or the
// character built from it is not a digit.
bool hasDigit(int n, int d) { return QString::number(n).contains(QChar('0' + d)); }

Between drawBetween(Draws& draws) {
    Between b;
    // The width comes first because it limits the upper bound. Width 15 leaves below(85), so upper
    // runs from 16 to 100 and lower from 1 to 85.
    b.width = draws.below(13) + 3;
    b.upper = b.width + 1 + draws.below(100 - b.width);
    return b;
}

QString betweenQuestion(const Between& b) {
    // Both ends count, so the question names them as ends.
    return "From " + QString::number(b.lower()) + " to " + QString::number(b.upper);
}

const StepLevel& stepLevel(int level) {
    static constexpr StepLevel kLevels[3] = {{2, 5}, {5, 10}, {11, 20}};
    return kLevels[level == 2 || level == 3 ? level - 1 : 0];
}

int drawStep(Draws& draws, int level) {
    draws.reseedFromClock();
    const StepLevel& l = stepLevel(level);
    // The + 1 makes the top of the range reachable: level 2 draws below(6) + 5, which is 5 to 10.
    return draws.below(l.most - l.fewest + 1) + l.fewest;
}

QString stepQuestion(int step) { return "Select all the numbers which are counted by " + QString::number(step); }

// The Dealing is passed by value, but its members are references, so the caller's collection, pick
// and draws are overwritten. On return the collection is empty and the draws hold a full order of
// 1..100.
std::vector<int> drawFifteen(Draws& draws, Dealing m) {
    m.collection.clear();
    for (int n = 1; n <= 100; ++n) m.collection.append(n);
    for (int slot = 1; slot <= 100 && !m.collection.isEmpty(); ++slot) {
        // pick counts from 1 while takeAt counts from 0. Taking a number out closes the gap: a
        // pick of 5 takes 5, and a second pick of 5 then takes 6, so no number comes twice.
        m.pick = std::int16_t(draws.below(int(m.collection.size())) + 1);
        m.drawn[std::size_t(slot)] = std::int16_t(m.collection.takeAt(m.pick - 1));
    }
    std::vector<int> out;
    for (int slot = 1; slot <= 15; ++slot) out.push_back(m.drawn[std::size_t(slot)]);
    return out;
}


const BalloonLevel& balloonLevel(int level) {
    static constexpr BalloonLevel kLevels[3] = {{3}, {6}, {10}};
    return kLevels[level == 2 || level == 3 ? level - 1 : 0];
}

std::array<int, 7> drawBalloonCounts(Draws& draws, int level) {
    draws.reseedFromClock();
    const int most = balloonLevel(level).most;
    std::array<int, 7> n{};
    // The + 1 gives each colour at least one balloon; place 0 stays zero.
    for (int c = 1; c <= 6; ++c) n[std::size_t(c)] = draws.below(most) + 1;
    return n;
}

// Balloons stand in pairs: odd k at the template's Left, even k 980 to its right.
int balloonLeft(int templateLeft, int k) { return templateLeft + (k % 2 == 0 ? 980 : 0); }
// The integer division gives k and its partner one row: 1 and 2 stand at 3285, 3 and 4 at 4575, 9
// and 10 at 8445.
int balloonTop(int k) { return 3285 + 1290 * ((k - 1) / 2); }

namespace {
// The empty first entry lets the kind serve directly as the index. An entry's place is tied to the
// number of its picture, so reordering the names would put captions under the wrong animals.
const char* const kAnimals[33] = {"",
    "Total Birds :",    "Total Lions :",      "Total Elephants :", "Total Dogs :",       "Total Foxes :",
    "Total Bears :",    "Total Deer :",       "Total Giraffes :",  "Total Pigs :",       "Total Cats :",
    "Total Tigers :",   "Total Cows :",       "Total Rabbits :",   "Total Sheep :",      "Total Seagulls :",
    "Total Pigeons :",  "Total Owls :",       "Total Monkeys :",   "Total Rhinoceros :", "Total Jaguars :",
    "Total Leopards :", "Total Zebras :",     "Total Storks :",    "Total Hippos :",     "Total Camels :",
    "Total Horses :",   "Total Parrots :",    "Total Penguins :",  "Total Roosters :",   "Total Swans :",
    "Total Flamingos :", "Total Donkeys :"};
const char* const kWild[14] = {"",
    "Total Lions :",  "Total Elephants :", "Total Foxes :",  "Total Bears :",
    "Total Deer :",   "Total Giraffes :",  "Total Tigers :", "Total Hippopotamuses :",
    "Total Zebras :", "Total Rhinoceros :", "Total Jaguars :", "Total Leopards :", "Total Monkeys :"};
const char* const kFarm[10] = {"",
    "Total Dogs :", "Total Cats :", "Total Horses :", "Total Camels :", "Total Cows :",
    "Total Donkeys :", "Total Pigs :", "Total Sheep :", "Total Rabbits :"};
const char* const kBirds[11] = {"",
    "Total Toucans :", "Total Seagulls :", "Total Pigeons :", "Total Owls :", "Total Storks :",
    "Total Parrots :", "Total Penguins :", "Total Roosters :", "Total Swans :", "Total Flamingos :"};

// The array arrives as a bare pointer, so its length must be passed too, and the numbers in the
// caption functions must change with the tables. A kind outside the table gives an empty caption.
QString from(const char* const* table, int size, int k) { return k >= 1 && k < size ? table[k] : ""; }
} // namespace

QString animalCaption(int kind) { return from(kAnimals, 33, kind); }
QString wildCaption(int kind) { return from(kWild, 14, kind); }
QString farmCaption(int kind) { return from(kFarm, 10, kind); }
QString birdCaption(int kind) { return from(kBirds, 11, kind); }

const AnimalLevel& animalLevel(int level) {
    static constexpr AnimalLevel kLevels[3] = {{2, 10}, {8, 15}, {10, 20}};
    return kLevels[level == 2 || level == 3 ? level - 1 : 0];
}

int drawAnimalCount(Draws& draws, int level) {
    draws.reseedFromClock();
    const AnimalLevel& l = animalLevel(level);
    return draws.below(l.most - l.fewest + 1) + l.fewest;
}

AnimalSheet drawAnimalSheet(Draws& draws, const Shuffle& shuffle, int level) {
    // The shuffle yields 1..7, and base lifts it to the top of the level's range: 10 - 7 = 3 gives
    // 4..10 for easy, 13 gives 14..20 for hard. Taking three places of one shuffle makes the
    // counts differ.
    const int base = animalLevel(level).most - kSheetCounts;
    const auto order = shuffle(kSheetCounts);
    AnimalSheet s;
    for (int i = 0; i < 3; ++i) s.counts[std::size_t(i)] = order[std::size_t(i + 1)] + base;
    // A braced list is evaluated from left to right, so the wild, farm and bird draws take their
    // random numbers in that order. The limits 13, 9 and 10 must match the caption tables.
    s.kinds = {draws.below(13) + 1, draws.below(9) + 1, draws.below(10) + 1};
    return s;
}

} // namespace sb::counting
