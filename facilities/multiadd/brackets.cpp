/*
 * Builds bracketed arithmetic questions by drawing operands for a level, then formatting and
 * evaluating them term by term. A short shape string per question drives the evaluation: each
 * character stands for one term and decides how many operands it consumes. The shape, the draw
 * order in drawOperands() and the signs in termSigns() must therefore change together.
 * drawQuestion() ties the steps together and draws again when the answer falls below zero.
 */
#include "facilities/multiadd/brackets.h"


#include <array>
#include <cmath>

namespace sb::multiadd {

namespace {

// Index 4 and 33 were left open; they get exact pairs like every other.
constexpr std::array<std::pair<int, int>, 40> kDivisions = {{
    {8, 2},  {10, 2}, {25, 5}, {24, 3}, {35, 7}, {72, 9}, {18, 2}, {16, 2}, {36, 4}, {45, 9},
    {42, 7}, {36, 9}, {30, 3}, {64, 8}, {72, 9}, {21, 3}, {36, 2}, {49, 7}, {32, 8}, {56, 7},
    {40, 5}, {25, 5}, {14, 2}, {12, 6}, {18, 6}, {20, 4}, {12, 4}, {28, 7}, {16, 8}, {27, 9},
    {15, 3}, {15, 3}, {81, 9}, {20, 2}, {30, 3}, {50, 5}, {90, 9}, {63, 9}, {54, 9}, {48, 8},
}};

struct Range {
    int low, high;
};
// Ranges by level: easy, medium, hard.
using Ranges = std::array<Range, 3>;

// Both ends of the range can come up, provided next() gives at least 0 and less than 1. For {5,
// 10} a draw of 0.5 gives floor(6 * 0.5) + 5 = 8. Levels outside 1 to 3 use the nearest valid one.
int draw(Draws& draws, const Ranges& r, int level) {
    const Range& x = r[std::size_t(std::clamp(level, 1, 3) - 1)];
    return int(std::floor((x.high - x.low + 1) * draws.next())) + x.low;
}

// Puts the larger of two neighbouring operands first, so that a bracket subtracting them cannot go
// below zero. Both must already have been pushed.
void order(std::vector<int>& v, std::size_t first) {
    if (v[first + 1] >= v[first]) std::swap(v[first], v[first + 1]);
}

void divisionPair(Draws& draws, std::vector<int>& v) {
    // Dividend and divisor come from the table as a pair, since two independent draws would seldom
    // divide exactly.
    const auto [dividend, divisor] = getdiv(int(std::floor(40 * draws.next())) + 1);
    v.push_back(dividend);
    v.push_back(divisor);
}

constexpr Ranges kOneToNine{{{1, 9}, {1, 9}, {1, 9}}};
constexpr Ranges kTimesFirst{{{1, 5}, {5, 10}, {10, 20}}};
constexpr Ranges kBigFirst{{{10, 20}, {30, 50}, {60, 90}}};

// Pushes operands in the order workQuestion() reads them: two for each bracket, one for each plain
// number. The order of the add() calls also fixes which random number lands in which operand, so
// swapping calls changes the question.
std::vector<int> drawOperands(Draws& draws, int q, int level) {
    std::vector<int> v;
    auto add = [&](const Ranges& r) { v.push_back(draw(draws, r, level)); };
    switch (q) {
    case 1:
        add(kBigFirst), add(kBigFirst);
        add({{{5, 10}, {5, 30}, {5, 60}}}), add({{{5, 10}, {5, 30}, {5, 60}}});
        break;
    case 2:
        add({{{5, 10}, {15, 50}, {15, 90}}});
        add({{{10, 25}, {15, 50}, {15, 90}}});
        order(v, 0);
        add({{{5, 10}, {5, 30}, {5, 60}}}), add({{{5, 10}, {5, 30}, {5, 60}}});
        order(v, 2);
        break;
    case 3:
        add(kTimesFirst), add(kOneToNine);
        divisionPair(draws, v);
        break;
    case 4:
        add({{{5, 20}, {10, 50}, {10, 90}}});
        add(kTimesFirst), add(kOneToNine);
        add({{{5, 10}, {5, 20}, {5, 30}}});
        break;
    case 5:
        add({{{1, 20}, {1, 50}, {1, 90}}}), add({{{1, 20}, {1, 50}, {1, 90}}});
        add(kTimesFirst), add(kOneToNine);
        add({{{5, 20}, {5, 30}, {5, 40}}});
        break;
    case 6:
        add(kBigFirst);
        add({{{1, 10}, {10, 30}, {10, 60}}});
        order(v, 0);
        divisionPair(draws, v);
        add({{{5, 20}, {5, 30}, {5, 40}}});
        break;
    case 7:
        add(kBigFirst), add({{{1, 10}, {1, 20}, {1, 50}}});
        add(kBigFirst), add({{{1, 10}, {1, 20}, {1, 50}}});
        // Operands 0 and 1 belong to the sum, which needs no ordering; the subtraction starts at
        // index 2.
        order(v, 2);
        add(kTimesFirst), add(kOneToNine);
        divisionPair(draws, v);
        break;
    case 8:
        divisionPair(draws, v);
        add(kTimesFirst), add(kOneToNine);
        add({{{1, 20}, {1, 50}, {1, 90}}}), add({{{1, 20}, {1, 50}, {1, 90}}});
        add(kBigFirst), add({{{1, 10}, {1, 30}, {1, 60}}});
        // The division, product and sum take up operands 0 to 5, so the subtraction's pair starts
        // at index 6.
        order(v, 6);
        break;
    default: break;
    }
    return v;
}

// Each term: 'p' a plain number, otherwise the operation inside the brackets.
const char* termShape(int q) {
    switch (q) {
    case 1: return "++";
    case 2: return "--";
    case 3: return "X/";
    case 4: return "pXp";
    case 5: return "+Xp";
    case 6: return "-/p";
    case 7: return "+-X/";
    case 8: return "/X+-";
    default: return "";
    }
}

} // namespace

int termCount(int q) { return int(qstrlen(termShape(q))); }

// One sign fewer than the question has terms: entry i stands between term i and term i + 1.
QStringList termSigns(int q) {
    switch (q) {
    case 1: return {"-"};
    case 2: return {"+"};
    case 3: return {"+"};
    case 4: return {"+", "-"};
    case 5: return {"+", "-"};
    case 6: return {"-", "+"};
    case 7: return {"-", "+", "+"};
    case 8: return {"+", "+", "-"};
    default: return {};
    }
}

std::pair<int, int> getdiv(int index) {
    // An index outside the table falls back to the first pair, 8 and 2.
    if (index < 1 || index > 40) return kDivisions[0];
    return kDivisions[std::size_t(index - 1)];
}

// Question 3 with operands 4, 8, 24, 3 has the shape "X/": the terms read [4X8] and [24÷3], the
// working is 32 and 8, and the "+" between them gives 40.
BracketQuestion workQuestion(int q, const std::vector<int>& operands) {
    BracketQuestion w;
    w.operands = operands;
    const char* shape = termShape(q);
    std::size_t at = 0;
    // Operands that run out read as 0, so a short list still yields every term.
    auto next = [&] { return at < operands.size() ? operands[at++] : 0; };
    for (const char* t = shape; *t; ++t) {
        if (*t == 'p') {
            const int n = next();
            w.terms << QString::number(n);
            w.working.push_back(n);
            continue;
        }
        // The two declarators are evaluated in order, so x takes the left operand and y the right
        // one.
        const int x = next(), y = next();
        const QString sign = *t == '/' ? QString(QChar(0x00F7)) : QString(QChar(*t));
        w.terms << QString("[%1%2%3]").arg(x).arg(sign).arg(y);
        switch (*t) {
        case '+': w.working.push_back(x + y); break;
        case '-': w.working.push_back(x - y); break;
        case 'X': w.working.push_back(x * y); break;
        // A zero divisor gives 0 instead of a crash. Other quotients drop their remainder, which
        // the table's pairs never have.
        default: w.working.push_back(y != 0 ? x / y : 0); break;
        }
    }
    const QStringList signs = termSigns(q);
    w.answer = w.working.empty() ? 0 : w.working[0];
    for (std::size_t i = 1; i < w.working.size(); ++i)
        w.answer += signs.value(int(i - 1)) == "-" ? -w.working[i] : w.working[i];
    return w;
}

BracketQuestion drawQuestion(Draws& draws, int q, int level) {
    // Seeded once, ahead of the retries, so that each redraw continues the same random sequence.
    draws.reseedFromClock();
    BracketQuestion w = workQuestion(q, drawOperands(draws, q, level));
    // Most draws come out at 0 or more; the bound only guards against a
    // generator that could never give another answer.
    for (int tries = 0; w.answer < 0 && tries < 1000; ++tries) w = workQuestion(q, drawOperands(draws, q, level));
    return w;
}

// "007" matches 7, while a sign, a decimal point or an inner space is refused, so a negative
// answer can never match.
bool answerMatches(const QString& typed, int answer) {
    const QString t = typed.trimmed();
    // Twelve digits fit easily in a qlonglong, so the conversion below cannot overflow.
    if (t.isEmpty() || t.size() > 12) return false;
    for (QChar c : t)
        if (!c.isDigit() || c.unicode() > '9') return false;
    bool ok = false;
    const qlonglong v = t.toLongLong(&ok);
    return ok && v == answer;
}

QString numberText(int v) { return QString::number(v); }

} // namespace sb::multiadd
