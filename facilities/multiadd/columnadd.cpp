/*
 * Adds numbers column by column the way it is done on paper, checks a result written into boxes,
 * and draws the numbers to add. Numbers are handled as right-aligned digit strings, which is why
 * lookups beyond a shorter one count as 0. The drawing functions reseed once per problem or sheet
 * and then take all their numbers from that one sequence.
 */
#include "facilities/multiadd/columnadd.h"


#include <cmath>

namespace sb::multiadd {

namespace {
int digitAt(const QString& s, int i) {
    if (i < 0 || i >= s.size()) return 0;
    const QChar c = s.at(i);
    return c.isDigit() ? c.digitValue() : 0;
}
} // namespace

// Taking just 57 and 68: the units give 15, so 5 is written and 1 carried; the tens give 12, so
// the result is 1, 2, 5 and the carries hold 1. The result has one place more than the widest
// number, and its first digit may be 0.
ColumnAddition addInColumns(const Addends& numbers) {
    int width = 0;
    for (const QString& n : numbers) width = std::max<int>(width, int(n.size()));
    ColumnAddition w;
    w.carries.assign(std::size_t(std::max(0, width - 1)), 0);
    w.result.assign(std::size_t(width + 1), 0);
    int carry = 0;
    for (int c = width - 1; c >= 0; --c) {
        int sum = carry;
        // Shifts the column by the number's missing width, so units line up with units.
        for (const QString& n : numbers) sum += digitAt(n, c - (width - int(n.size())));
        w.result[std::size_t(c + 1)] = sum % 10;
        carry = sum / 10;
        // A carry is stored above the column it will be added to. The leftmost column has none
        // beyond it, so its carry becomes the first result digit.
        if (c > 0) w.carries[std::size_t(c - 1)] = carry;
    }
    w.result[0] = carry;
    return w;
}

int digitSum(const Addends& numbers) {
    int sum = 0;
    for (const QString& n : numbers) {
        int v = 0;
        // Other characters are skipped, so a decimal point does not count: "5.7" reads as 57.
        for (QChar c : n)
            if (c.isDigit()) v = v * 10 + c.digitValue();
        sum += v;
    }
    return sum;
}

// For 125 in four boxes the wanted digits are 0, 1, 2, 5, and the first box may be blank or hold
// 0. Boxes that are all blank fail, even for a sum of 0.
bool resultSpells(const QStringList& boxes, int sum) {
    if (sum < 0) return false;
    const int n = int(boxes.size());
    bool any = false;
    bool started = false;
    int rest = sum;
    std::vector<int> want(std::size_t(n), 0);
    for (int i = n - 1; i >= 0; --i) {
        want[std::size_t(i)] = rest % 10;
        rest /= 10;
    }
    if (rest != 0) return false; // more digits than boxes
    for (int i = 0; i < n; ++i) {
        const QString t = boxes[i].trimmed();
        if (t.isEmpty()) {
            // A gap after the first digit leaves a column unwritten.
            if (started || want[std::size_t(i)] != 0) return false;
            continue;
        }
        any = true;
        if (t.size() != 1 || !t.at(0).isDigit() || t.at(0).digitValue() != want[std::size_t(i)]) return false;
        if (t.at(0).digitValue() != 0) started = true;
    }
    return any;
}

QString withPoint(const QString& digits, int pointAfter) {
    // The point goes in only where digits stand on both sides: "125" with 1 gives "1.25", with 0
    // or 3 it stays "125".
    if (pointAfter <= 0 || pointAfter >= digits.size()) return digits;
    return digits.left(pointAfter) + "." + digits.mid(pointAfter);
}

QString digitsOf(const QString& label) {
    QString d;
    for (QChar c : label)
        if (c.isDigit()) d += c;
    return d;
}

const AddendRange& addendRange(int digits) {
    static constexpr AddendRange kRanges[3] = {{10, 90}, {100, 900}, {1000, 9000}};
    // Three and four digits pick the second and third range; any other count gets the two-digit
    // one.
    return kRanges[digits == 3 || digits == 4 ? digits - 2 : 0];
}

int drawAddend(Draws& draws, int digits) {
    const AddendRange& r = addendRange(digits);
    return int(std::floor((r.highest - r.lowest + 1) * draws.next())) + r.lowest;
}

Addends drawProblem(Draws& draws, int digits) {
    draws.reseedFromClock();
    Addends a;
    for (QString& n : a) n = QString::number(drawAddend(draws, digits));
    return a;
}

std::array<int, 30> drawSheetNumbers(Draws& draws, int digits) {
    draws.reseedFromClock();
    std::array<int, 30> numbers{};
    for (int& n : numbers) n = drawAddend(draws, digits);
    return numbers;
}

} // namespace sb::multiadd
