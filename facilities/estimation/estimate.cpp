/*
 * Makes rounding and estimating problems for the four operations and writes the sentences that
 * explain them. generate picks operands by the level tables, explanationFor decides which places
 * to round to, and explainPanel writes the texts for one such place; solutionBlock does the same
 * as a list of lines for the sheet. A typed problem goes through checkEntry first, whose result
 * ruleText turns into a message. In a division Problem, first is the divisor and second the
 * dividend, and the code here relies on that order. No state is kept between calls; random numbers
 * come from the Draws and Shuffle passed in.
 */
#include "facilities/estimation/estimate.h"

#include "platform/runtime.h"

#include <algorithm>
#include <cmath>

namespace sb::estimation {

// Rounds halves up by adding half a place before the whole-number division: 44 to ten is 49 / 10 =
// 4, so 40, while 45 gives 50 / 10 = 5, so 50. This holds for n of 0 or more, since division cuts
// towards zero. A place of 0 or less returns n and avoids dividing by 0.
std::int64_t nearest(std::int64_t n, int place) {
    if (place <= 0) return n;
    return place * ((n + place / 2) / place);
}

QString placeName(int place) { return place >= 1000 ? "thousand" : place >= 100 ? "hundred" : "ten"; }

namespace {

// The screens only ever hold digit strings; anything else reads as 0.
std::int64_t valueOf(const QString& digits) {
    // A number too long for 64 bits also fails the conversion and so reads as 0.
    bool ok = false;
    const qlonglong v = digits.toLongLong(&ok);
    return ok && v >= 0 ? v : 0;
}

// Stricter than toLongLong, which would also take a sign or surrounding blanks. An empty string is
// refused here, because the loop alone would let it pass.
bool allDigits(const QString& s) {
    if (s.isEmpty()) return false;
    for (QChar c : s)
        if (c < QChar('0') || c > QChar('9')) return false;
    return true;
}

QString num(std::int64_t n) { return QString::number(n); }

// The blanks around a sign are part of the string, so callers add none; the division sign comes
// without them.
QString sign(Op op) {
    switch (op) {
    case Op::Add: return " + ";
    case Op::Sub: return " - ";
    case Op::Mul: return " X ";
    case Op::Div: return "\u00F7";
    }
    return {};
}

const char* operationWord(Op op) {
    switch (op) {
    case Op::Add: return "addition";
    case Op::Sub: return "subtraction";
    case Op::Mul: return "multiplication";
    case Op::Div: return "division";
    }
    return "";
}

std::int64_t apply(Op op, std::int64_t a, std::int64_t b) {
    switch (op) {
    case Op::Add: return a + b;
    case Op::Sub: return a - b;
    case Op::Mul: return a * b;
    case Op::Div: return 0; // quotients are written by quotientText
    }
    return 0;
}

// Rounding to the nearest ten (a 10th is a tenth); "or" before the last place.
QString placesText(int count) {
    // count is the number of places offered, so it must match the list returned beside the tip; 0
    // also reads as "ten".
    if (count <= 1) return "ten";
    if (count == 2) return "ten or hundred";
    return "ten, hundred or thousand";
}

} // namespace

// The sentences quote the numbers as typed, while the results are worked from their values. For 47
// X 32 at ten the estimate is 50 X 30 = 1500 and the exact answer 1504.
PanelText explainPanel(Op op, const Problem& p, int place) {
    const QString P = placeName(place);
    const std::int64_t a = valueOf(p.first), b = valueOf(p.second);
    const std::int64_t A = nearest(a, place), B = nearest(b, place);
    PanelText t;
    t.heading = "Round both numbers to the nearest " + P;
    t.near1 = p.first + " to the nearest " + P;
    t.near2 = p.second + " to the nearest " + P;
    t.round1 = num(A);
    t.round2 = num(B);
    const QString finalText = "The estimated answer of the problem is ";
    // Division leaves through its own branch because its operands read in reverse and apply gives
    // no quotient. For first 49 and second 999 at ten, the estimate is 1000 / 50 = 20 and the
    // exact answer about 20.39.
    if (op == Op::Div) {
        // The dividend over the divisor; a divisor that rounds to 0 has no
        // quotient, so the line says so rather than showing a broken number.
        t.estimateLine = "The division of estimated numbers " + num(B) + sign(op) + num(A);
        t.exactLine = "The division of numbers " + p.second + sign(op) + p.first;
        const QString none = "not possible: we cannot divide by 0";
        // Rounded and exact divisors are tested separately, since one can be 0 without the other:
        // 49 to the nearest hundred is 0, yet 999 / 49 still has an answer.
        t.estimateAnswer = "The estimated answer is " + (A != 0 ? rt::FormatNumber(double(B) / double(A), 2) : none);
        t.exactAnswer = "The answer is " + (a != 0 ? rt::FormatNumber(double(b) / double(a), 2) : none);
        t.finalLine = finalText + (A != 0 ? rt::FormatNumber(double(B) / double(A), 2) : none);
        return t;
    }
    const QString word = operationWord(op);
    t.estimateLine = "The " + word + " of estimated numbers " + num(A) + sign(op) + num(B);
    t.estimateAnswer = (op == Op::Add ? "The answer is " : "The estimated answer is ") + num(apply(op, A, B));
    t.exactLine = "The " + word + " of numbers " + p.first + sign(op) + p.second;
    t.exactAnswer = "The answer is " + num(apply(op, a, b));
    t.finalLine = finalText + num(apply(op, A, B));
    return t;
}

// Returns the tip and the places to round to, judged by how many characters each number has. A
// combination that fits no rule gives an empty explanation, without tip or places.
Explanation explanationFor(Op op, const Problem& p, bool own) {
    const int n1 = int(p.first.size()), n2 = int(p.second.size());
    auto tip = [](const QString& kind, const QString& digits, int shown) {
        return "The numbers in the " + kind + " problem above are " + digits + " numbers, so you can round both to the nearest " +
               placesText(shown);
    };
    // Gives the first count powers of ten from 10 upwards: upTo(3) is 10, 100, 1000.
    auto upTo = [](int count) {
        std::vector<int> places;
        for (int k = 0, place = 10; k < count; ++k, place *= 10) places.push_back(place);
        return places;
    };
    const QString kind = operationWord(op);
    if (!own) {
        // A drawn problem is its level's: the level's words and roundings.
        for (const EstimationLevel& l : estimationLevels(op))
            if (l.first.digits == n1 && l.second.digits == n2) {
                // The divisor is handed over because its size can shorten the list, and the tip is
                // then worded from the list's real length. With divisor 49 the tip says "ten",
                // with 50 "ten or hundred".
                const std::vector<int> places = levelPlaces(op, l, valueOf(p.first));
                // "2x2-Digit" on the button is "2X2-digit" in the tip.
                const QString words = QString(l.words).replace("Digit", "digit").replace('x', 'X');
                return {tip(kind, words, int(places.size())), places};
            }
        return {};
    }
    // The child's own problem is rounded by the length of what was typed.
    switch (op) {
    case Op::Add:
    case Op::Sub:
        // The top number's length alone decides: 2 digits offer ten, 3 add hundred and 4 add
        // thousand.
        if (n1 < 2 || n1 > 4) return {};
        return {tip(kind, QString::number(n1) + "-digit", n1 - 1), upTo(n1 - 1)};
    case Op::Mul:
        // A 2-digit top number gets ten whatever the length of the other. A 3-digit one needs a
        // partner of 2 digits here or 3 below; 3 by 1 gets no explanation.
        if (n1 == 2 || (n1 == 3 && n2 == 2)) return {tip(kind, QString::number(n1) + "-digit", 1), upTo(1)};
        if (n1 == 3 && n2 == 3) return {tip(kind, "3-digit", 2), upTo(2)};
        return {};
    case Op::Div:
        // first is the divisor, second the dividend. The tip names the
        // dividend's own length: 999 / 49 is no 2-digit problem.
        if (n2 != 3 && n2 != 4) return {};
        // Ten is the one place offered, matching checkEntry, which tests the divisor's rounding at
        // ten and no higher.
        return {tip(kind, QString::number(n2) + "-digit", 1), upTo(1)};
    }
    return {};
}

// Takes the numbers as they stand on the screen, so for division upper is the dividend and lower
// the divisor, the reverse of the order in Problem. The digit test comes first because the later
// tests need real values. Equal numbers pass for subtraction.
Entry checkEntry(Op op, const QString& upper, const QString& lower) {
    // Text pasted past the key filter counts as blank, as an empty box does.
    if (!allDigits(upper) || !allDigits(lower)) return Entry::Blank;
    if (op == Op::Sub && valueOf(upper) < valueOf(lower)) return Entry::TopSmaller;
    // Catches divisors 0 to 4: 4 rounds to 0, but 5 rounds to 10 and is accepted.
    if (op == Op::Div && nearest(valueOf(lower), 10) == 0) return Entry::DivisorRoundsToZero;
    return Entry::Ok;
}

// Entry::Ok has no message and gives an empty string.
QString ruleText(Entry e) {
    switch (e) {
    case Entry::Blank: return "THE TEXTBOXES CANNOT BE BLANK. PLEASE ENTER NUMBERS.";
    case Entry::TopSmaller: return "THE TOP NUMBER MUST BE GREATER THAN OR EQUAL TO THE BOTTOM NUMBER.";
    case Entry::DivisorRoundsToZero:
        return "THE BOTTOM NUMBER MUST BE 5 OR MORE: A SMALLER NUMBER ROUNDS TO 0 AND WE CANNOT DIVIDE BY 0.";
    case Entry::Ok: break;
    }
    return {};
}

// ------------------------------------------------------------- generators

namespace {

// For a draw from 0 up to but not including 1, gives a whole number from 0 to n - 1.
int draw(Draws& draws, int n) { return int(std::floor(n * draws.next())); }

// digits2add: the first two entries of a shuffle of 1 to 99, each under 10 raised by 10.
std::pair<int, int> twoDigitPair(const Shuffle& shuffle) {
    // Entries 1 and 2 are used and entry 0 is skipped, hence the test for more than two; a shorter
    // shuffle gives 10 and 10. Different entries may still end up equal, as 4 is raised to 14 and
    // can meet a 14.
    const auto order = shuffle(99);
    int a = order.size() > 2 ? order[1] : 10;
    int b = order.size() > 2 ? order[2] : 10;
    if (a < 10) a += 10;
    if (b < 10) b += 10;
    return {a, b};
}

// low is the smallest number with that many digits, and 9 * low is how many such numbers there
// are: for 3 digits, 900 values from 100 to 999.
int operand(Draws& draws, const Operand& o) {
    const int low = o.digits == 2 ? 10 : o.digits == 3 ? 100 : 1000;
    switch (o.spread) {
    case Spread::Shuffled: // drawn as a pair
    case Spread::Even: return draw(draws, 9 * low) + low;
    case Spread::Raised: {
        // Values below 9 * low move up by low and the rest stay, so the digit count never changes.
        // With 2 digits, 10 to 89 become 20 to 99 and 90 to 99 stay: nothing under 20 comes out,
        // and 90 to 99 come up twice as often.
        const int r = draw(draws, 9 * low) + low;
        return r >= 9 * low ? r : r + low;
    }
    case Spread::NinetyTwice: {
        // Draws 10 to 90 and raises all but 90 by 10. The result lies in 20 to 99, and 90 is
        // reached from both 80 and 90.
        const int r = draw(draws, 81) + 10;
        return r == 90 ? r : r + 10;
    }
    }
    return low;
}

// The levels of each screen, in the order of their buttons.
constexpr EstimationLevel kAddLevels[] = {
    {"2-Digit", {2, Spread::Shuffled}, {2, Spread::Shuffled}, 1},
    {"3-Digit", {3, Spread::Even}, {3, Spread::Even}, 2},
    {"4-Digit", {4, Spread::Even}, {4, Spread::Even}, 3},
};
constexpr EstimationLevel kMulLevels[] = {
    {"2x2-Digit", {2, Spread::Raised}, {2, Spread::Raised}, 1},
    {"3x2-Digit", {3, Spread::Raised}, {2, Spread::Raised}, 1},
    {"3x3-Digit", {3, Spread::Raised}, {3, Spread::Raised}, 2},
};
// The words name the dividend first, but the operands are stored divisor first, as in Problem. The
// last figure is the most roundings a level offers; levelPlaces may give fewer.
constexpr EstimationLevel kDivLevels[] = {
    {"3-Digit / 2-Digit", {2, Spread::NinetyTwice}, {3, Spread::Raised}, 2},
    {"4-Digit / 2-Digit", {2, Spread::Raised}, {4, Spread::Raised}, 2},
};

} // namespace

std::span<const EstimationLevel> estimationLevels(Op op) {
    switch (op) {
    case Op::Add:
    case Op::Sub: return kAddLevels; // the larger number goes on top
    case Op::Mul: return kMulLevels;
    case Op::Div: return kDivLevels;
    }
    return kAddLevels;
}

// level counts from 1 and is clamped, so 0 gives the first level and a number past the end gives
// the last.
const EstimationLevel& estimationLevel(Op op, int level) {
    const auto levels = estimationLevels(op);
    return levels[std::size_t(std::clamp(level, 1, int(levels.size())) - 1)];
}

// The last level is taken off to stand after "or": three levels read "2-Digit, 3-Digit or
// 4-Digit", while two are joined by "or" alone.
QString levelChoiceLine(Op op) {
    QStringList words;
    for (const EstimationLevel& l : estimationLevels(op)) words << l.words;
    const QString last = words.takeLast();
    return "Click on " + (words.isEmpty() ? last : words.join(", ") + " or " + last) + " option to get different " +
           operationWord(op) + " problems with the explanations";
}

// divisor matters for division only. The list stops at the first place where it would round to 0:
// 49 keeps just 10, while 50 rounds to 100 and keeps 10 and 100. Ten is exempt from the test, so a
// level with roundings never ends up without a place.
std::vector<int> levelPlaces(Op op, const EstimationLevel& level, std::int64_t divisor) {
    std::vector<int> places;
    for (int k = 0, place = 10; k < level.roundings; ++k, place *= 10) {
        if (op == Op::Div && place > 10 && nearest(divisor, place) == 0) break;
        places.push_back(place);
    }
    return places;
}

Problem generate(Draws& draws, const Shuffle& shuffle, Op op, int level) {
    const EstimationLevel& l = estimationLevel(op, level);
    int a = 0, b = 0;
    if (l.first.spread == Spread::Shuffled) {
        std::tie(a, b) = twoDigitPair(shuffle);
    } else {
        // Reseeded once, ahead of both operands, so they are successive draws from one sequence.
        // The shuffled level above does not touch draws at all.
        draws.reseedFromClock();
        a = operand(draws, l.first);
        b = operand(draws, l.second);
    }
    // Subtraction alone is put in order, which keeps the difference at 0 or more: 123 and 456
    // become 456 - 123. Division must not be swapped, as its smaller number belongs first.
    if (op == Op::Sub && b > a) std::swap(a, b);
    return {num(a), num(b)};
}

// ------------------------------------------------------------- solution sheet

QStringList solutionBlock(Op op, std::int64_t a, std::int64_t b, int place) {
    // Returns ten lines in a fixed order, with each rounded number right after the line that
    // announces it.
    const QString P = placeName(place);
    const std::int64_t A = nearest(a, place), B = nearest(b, place);
    const QString word = operationWord(op);
    const QString s = sign(op);
    // Worked out once and used in two lines, so the answer to the rounded problem and the closing
    // sentence agree.
    const std::int64_t estimate = apply(op, A, B);
    return {
        "Round both numbers to the nearest " + P,
        num(a) + " to the nearest " + P,
        num(A),
        num(b) + " to the nearest " + P,
        num(B),
        "The " + word + " of estimated numbers : " + num(A) + s + num(B),
        "The answer is " + num(estimate),
        "The " + word + " of numbers " + num(a) + s + num(b),
        "The answer is " + num(apply(op, a, b)),
        "The estimated answer of the problem is " + num(estimate),
    };
}

} // namespace sb::estimation
