/*
 * Works out the arithmetic behind a timed drill: it draws problems by level, marks typed answers,
 * prints sheet answers and moves the race picture by one tick. Draws go through drillLevel, which
 * gives operand ranges or a list of division facts; raceProblem and sheetItem then pick from it in
 * their own ways. Operands may arrive as text, so judge, rightAnswer and sheetAnswer pass them
 * through wholeNumber before calculating. Only constant tables are kept here between calls; the
 * race state, the random draws and the set of given problems belong to the caller.
 */
#include "facilities/drills/drilllogic.h"
#include "shell/levelwords.h"

namespace sb::drills {

// The spaces are part of the separator: rightAnswer searches for this exact text to split a logged
// problem, so a change here reaches both the writing and the reading side.
QString operatorText(DrillOp op) {
    switch (op) {
    case DrillOp::Add: return " + ";
    case DrillOp::Sub: return " - ";
    case DrillOp::Mul: return " X ";
    case DrillOp::Div: return QStringLiteral("   \u00F7   ");
    }
    return {};
}

QString problemText(DrillOp op, const QString& first, const QString& second) {
    return first + operatorText(op) + second;
}

// Leading zeros do not count towards the limit of 15 significant digits: "007" gives 7 and "000"
// gives 0. A sixteenth significant digit ends the reading with nothing, which keeps v below 10^15
// and inside a long long.
std::optional<long long> wholeNumber(const QString& text) {
    if (text.isEmpty()) return std::nullopt;
    long long v = 0;
    int significant = 0;
    for (QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
        if (v == 0 && c == QLatin1Char('0')) continue; // leading zeros
        if (++significant > 15) return std::nullopt;
        v = v * 10 + (c.unicode() - '0');
    }
    return v;
}

std::optional<long long> result(DrillOp op, long long a, long long b) {
    switch (op) {
    case DrillOp::Add: return a + b;
    case DrillOp::Sub: return a - b;
    case DrillOp::Mul: return a * b;
    case DrillOp::Div:
        if (b == 0 || a % b != 0) return std::nullopt;
        return a / b;
    }
    return std::nullopt;
}

std::optional<long long> result(DrillOp op, const QString& first, const QString& second) {
    const auto a = wholeNumber(first), b = wholeNumber(second);
    // The cap on each operand holds a product to 10^12. wholeNumber alone lets 15 digits through,
    // and two such numbers multiplied would overflow.
    if (!a || !b || *a > 1000000 || *b > 1000000) return std::nullopt;
    return result(op, *a, *b);
}

// Typed text that is no whole number, such as "-3", is Wrong, not Empty. So is any answer to a
// problem without a whole result, such as 7 ÷ 2, because expected is then empty.
Mark judge(DrillOp op, const QString& first, const QString& second, const QString& typed) {
    if (typed.isEmpty()) return Mark::Empty;
    // A problem that never was drawn has no answer to be right or wrong about.
    if (!wholeNumber(first) || !wholeNumber(second)) return Mark::Empty;
    const auto expected = result(op, first, second);
    const auto given = wholeNumber(typed);
    return expected && given && *expected == *given ? Mark::Right : Mark::Wrong;
}

// For "12 - 5" the separator is found at 2, the operands are "12" and the text from 2 + 3, "5",
// and the result is "7".
QString rightAnswer(DrillOp op, const QString& logged) {
    const int at = logged.indexOf(operatorText(op));
    if (at < 0) return {};
    const auto r = result(op, logged.left(at), logged.mid(at + operatorText(op).size()));
    return r ? QString::number(*r) : QString();
}

// ---------------------------------------------------------------- draws

namespace {
// Both ends are included: 11 to 20 asks for below(10) and adds 11.
int uniform(Draws& draws, int from, int to) { return draws.below(to - from + 1) + from; }

// In all three tables the divisor divides the dividend exactly, so result() has an answer for each
// fact. An entry that left a remainder would be marked wrong whatever was typed.
const std::vector<std::pair<int, int>> kEasyFacts = {
    {1, 1},  {2, 1},  {2, 2},  {3, 1},  {4, 1},  {4, 2},  {5, 1},  {6, 1},  {6, 2},   {6, 3},
    {7, 1},  {8, 1},  {8, 2},  {9, 1},  {9, 3},  {10, 1}, {10, 2}, {12, 2}, {12, 3},  {14, 2},
    {15, 3}, {16, 2}, {18, 2}, {18, 3}, {20, 10}, {21, 3}, {24, 3}, {27, 3}, {30, 10}};
const std::vector<std::pair<int, int>> kMediumFacts = {
    {1, 1},  {2, 1},  {2, 2},  {3, 1},  {4, 1},  {4, 2},  {4, 4},  {5, 1},  {6, 1},  {6, 2},
    {6, 3},  {7, 1},  {8, 1},  {8, 2},  {8, 4},  {9, 1},  {9, 3},  {10, 1}, {10, 2}, {10, 5},
    {12, 2}, {12, 3}, {12, 4}, {12, 6}, {14, 2}, {15, 3}, {15, 5}, {16, 2}, {16, 4}, {18, 2},
    {18, 3}, {18, 6}, {20, 2}, {20, 4}, {20, 5}, {21, 3}, {24, 3}, {24, 4}, {24, 6}, {25, 5},
    {27, 3}, {28, 4}, {30, 5}, {30, 6}, {32, 4}, {35, 5}, {36, 4}, {36, 6}, {40, 4}, {42, 6},
    {45, 5}, {48, 6}, {50, 5}, {54, 6}, {60, 6}};
const std::vector<std::pair<int, int>> kHardFacts = {
    {1, 1},  {2, 1},  {2, 2},  {3, 1},  {4, 1},   {4, 2},  {4, 4},  {5, 1},   {6, 1},  {6, 2},
    {6, 3},  {7, 1},  {8, 1},  {8, 2},  {8, 4},   {8, 8},  {9, 1},  {9, 3},   {9, 9},  {10, 1},
    {10, 2}, {10, 5}, {10, 10}, {12, 2}, {12, 3}, {12, 4}, {12, 6}, {14, 2},  {14, 7}, {15, 3},
    {15, 5}, {16, 2}, {16, 4}, {16, 8}, {18, 2},  {18, 3}, {18, 6}, {18, 9},  {20, 2}, {20, 4},
    {20, 5}, {20, 10}, {21, 3}, {24, 3}, {24, 4}, {24, 6}, {24, 8}, {25, 5},  {27, 3}, {27, 9},
    {28, 4}, {28, 7}, {30, 5}, {30, 6}, {30, 10}, {32, 4}, {32, 8}, {35, 5},  {35, 7}, {36, 4},
    {36, 6}, {36, 9}, {40, 4}, {40, 5}, {40, 8},  {40, 10}, {42, 6}, {42, 7}, {45, 5}, {45, 9},
    {48, 8}, {48, 6}, {50, 5}, {50, 10}, {54, 6}, {54, 9}, {56, 7}, {56, 8},  {60, 6}, {60, 10},
    {63, 7}, {63, 9}, {64, 8}, {70, 7}, {70, 10}, {72, 8}, {72, 9}, {80, 8},  {80, 10}, {81, 9},
    {90, 9}, {90, 10}, {100, 10}};
} // namespace

const std::vector<std::pair<int, int>>& divisionFacts(Level level) { return *drillLevel(DrillOp::Div, level).facts; }

namespace {
// Finds the ranges by scanning the facts, for the easy table dividends 1 to 30 and divisors 1 to
// 10. The table must not be empty, as its first entry seeds the search, and it must outlive the
// level, which keeps a pointer to it.
DrillLevel factsLevel(const std::vector<std::pair<int, int>>& facts) {
    DrillLevel l{{facts[0].first, facts[0].first}, {facts[0].second, facts[0].second}, &facts};
    for (auto [a, d] : facts) {
        l.first = {std::min(l.first.low, a), std::max(l.first.high, a)};
        l.second = {std::min(l.second.low, d), std::max(l.second.high, d)};
    }
    return l;
}
} // namespace

const DrillLevel& drillLevel(DrillOp op, Level level) {
    static constexpr DrillLevel kAdd[3] = {{{1, 5}, {1, 5}}, {{1, 10}, {1, 10}}, {{1, 15}, {1, 15}}};
    static constexpr DrillLevel kSub[3] = {{{1, 5}, {1, 5}}, {{1, 10}, {1, 10}}, {{1, 20}, {1, 20}}};
    static constexpr DrillLevel kMul[3] = {{{1, 10}, {1, 5}}, {{1, 10}, {1, 10}}, {{11, 20}, {1, 10}}};
    static const DrillLevel kDiv[3] = {factsLevel(kEasyFacts), factsLevel(kMediumFacts), factsLevel(kHardFacts)};
    const DrillLevel(&levels)[3] = op == DrillOp::Add   ? kAdd
                                   : op == DrillOp::Sub ? kSub
                                   : op == DrillOp::Mul ? kMul
                                                        : kDiv;
    // Any level other than 2 or 3 falls back to easy, so the index stays within 0 to 2.
    return levels[level == 2 || level == 3 ? level - 1 : 0];
}

namespace {
// The first of a fresh permutation over the range.
int shuffled(const Shuffle& shuffle, const DrillRange& r) { return shuffle(r.high - r.low + 1)[1] + r.low - 1; }
int uniform(Draws& draws, const DrillRange& r) { return uniform(draws, r.low, r.high); }
// Every fact of the level equally likely, the same one possibly twice in a row.
std::pair<int, int> anyFact(Draws& draws, const DrillLevel& l) {
    return (*l.facts)[std::size_t(draws.below(int(l.facts->size())))];
}
} // namespace

std::pair<int, int> raceProblem(Draws& draws, const Shuffle& shuffle, DrillOp op, Level level) {
    const DrillLevel& l = drillLevel(op, level);
    switch (op) {
    case DrillOp::Add: {
        // Both operands come from one permutation of 1 to high, so they differ: the race does not
        // ask 3 + 3, though a sheet may. This relies on the range starting at 1.
        const auto order = shuffle(l.first.high);
        return {order[1], order[2]};
    }
    case DrillOp::Sub: {
        // Two entries of one permutation are never equal, so after the larger is put first the
        // difference is at least 1.
        const auto order = shuffle(l.first.high);
        const int a = order[1], b = order[2];
        return a >= b ? std::pair{a, b} : std::pair{b, a};
    }
    case DrillOp::Mul: {
        const int first = shuffled(shuffle, l.first);
        // The second operand comes from a permutation of its own.
        return {first, shuffled(shuffle, l.second)};
    }
    case DrillOp::Div: {
        draws.reseedFromClock();
        return anyFact(draws, l);
    }
    }
    return {0, 0};
}

ProblemSet freshProblems(DrillOp op) {
    if (op != DrillOp::Sub) return ProblemSet();
    // The key folds 3 - 3 and 5 - 5 into {0, 0}, a pair no subtraction draw can yield because its
    // ranges start at 1.
    return ProblemSet([](const std::pair<int, int>& p) { return p.first == p.second ? std::pair{0, 0} : p; });
}

SheetItem sheetItem(Draws& draws, DrillOp op, Level level, ProblemSet& given) {
    draws.reseedFromClock();
    SheetItem item{};
    const DrillLevel& l = drillLevel(op, level);
    auto draw = [&]() -> std::pair<int, int> {
        switch (op) {
        case DrillOp::Add:
        case DrillOp::Mul: {
            const int a = uniform(draws, l.first);
            return {a, uniform(draws, l.second)};
        }
        case DrillOp::Sub: {
            const int a = uniform(draws, l.first), b = uniform(draws, l.first);
            return {std::max(a, b), std::min(a, b)};
        }
        case DrillOp::Div: return anyFact(draws, l);
        }
        return {0, 0};
    };
    // A sheet of ten items needs 30 problems, but easy addition has only 5 x 5 = 25 and easy
    // division 29 facts, so repeats have to be possible there.
    for (auto& problem : item) problem = given.next(draw);
    return item;
}

QString sheetTitle(DrillOp op, Level level) {
    const char* what = op == DrillOp::Add   ? "ADDITION"
                       : op == DrillOp::Sub ? "SUBTRACTION"
                       : op == DrillOp::Mul ? "MULTIPLICATION"
                                            : "DIVISION";
    return QString("SOLVE %1 PROBLEMS : %2").arg(what, levelWord(level));
}

// Unlike result(), a division that leaves a remainder is printed as a decimal: 7 and 2 give "3.5".
// A product such as 200 x 200 = 40000 exceeds 32767 and gives an empty text.
QString sheetAnswer(DrillOp op, const QString& first, const QString& second) {
    const auto a = wholeNumber(first), b = wholeNumber(second);
    if (!a || !b || *a > 32767 || *b > 32767) return {};
    if (op == DrillOp::Div) {
        if (*b == 0) return {};
        if (*a % *b == 0) return QString::number(*a / *b);
        return QString::number(double(*a) / double(*b), 'g', 15);
    }
    const auto r = result(op, *a, *b);
    if (!r || *r < -32768 || *r > 32767) return {};
    return QString::number(*r);
}

// ---------------------------------------------------------------- the race

QString fasterSpeed(const QString& speed) {
    const int s = int(wholeNumber(speed).value_or(25));
    return QString::number(s < 80 ? s + 5 : s);
}

QString slowerSpeed(const QString& speed) {
    const int s = int(wholeNumber(speed).value_or(25));
    // Stopping at 0 counts on the speed being a multiple of 5, as the starting 25 and both arrows
    // keep it.
    return QString::number(s != 0 ? s - 5 : s);
}

// Position counts down towards the goal. At speed 25 the net shrinks from 1335 to 10 in 53
// narrowing ticks, which is under kNetGone and ends the run even short of the goal. At speed 80 it
// stops at 55, since another step would go below zero, and the goal decides instead.
bool step(const Travel& t, RaceState& r, int speed) {
    r.position -= speed;
    if (t.narrowsNet && r.position <= kNetNarrowsFrom && r.netWidth - speed >= 0) r.netWidth -= speed;
    if (r.position <= t.goal || (t.narrowsNet && r.netWidth <= kNetGone)) {
        // Picture and net are reset together, so the next problem starts with the full distance
        // and a full net.
        r.position = t.putBack;
        r.netWidth = kNetWidth;
        return true;
    }
    return false;
}

} // namespace sb::drills
