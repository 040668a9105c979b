/*
 * Works additions, subtractions, multiplications and long divisions column by column on strings of
 * digits, keeping the carries and borrow marks of the written method, and draws the numbers such
 * problems use. The four workings keep nothing between calls, and divideDigits calls
 * subtractColumns for each step. Problems start from constant tables: drawProblem takes whole
 * numbers from the caller's generator, raises small ones where the type asks for it, and cuts them
 * into captions. The workings read a character that is not a digit as 0, so the point must be
 * removed beforehand.
 */
#include "facilities/decimalcalc/decimalwork.h"

#include "platform/runtime.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace sb::decimalcalc {

namespace {
int digitAt(const QString& s, int i) {
    if (i < 0 || i >= s.size() || !s.at(i).isDigit()) return 0;
    return s.at(i).digitValue();
}
} // namespace

// Runs from the last column to the first, so a carry is known before the column it falls into.
// Both strings are indexed from the left, so a shorter one acts as if zeros followed it. For 47
// and 85, 7 + 5 leaves 2 and carries 1, and the leftmost column keeps 4 + 8 + 1 whole: 13, then 2.
AdditionWork addColumns(const QString& top, const QString& bottom) {
    const int n = int(std::max(top.size(), bottom.size()));
    AdditionWork w;
    w.carries.assign(std::size_t(std::max(0, n - 1)), 0);
    QStringList digits;
    int carry = 0;
    for (int j = n - 1; j >= 0; --j) {
        const int s = digitAt(top, j) + digitAt(bottom, j) + carry;
        if (j == 0) {
            digits.prepend(QString::number(s));
            break;
        }
        digits.prepend(QString::number(s % 10));
        carry = s / 10;
        w.carries[std::size_t(j - 1)] = carry;
    }
    w.answer = digits;
    return w;
}

// For 402 less 138, the 2 becomes 12 and leaves 4; the 0 has lent, falls to -1, borrows in turn
// and becomes 9; the 4 becomes 3. The marks are 3, 9, 12 and the answer is 264.
SubtractionWork subtractColumns(const QString& top, const QString& bottom) {
    const int n = int(std::max(top.size(), bottom.size()));
    SubtractionWork w;
    w.marks.assign(std::size_t(n), std::nullopt);
    QStringList digits;
    bool lent = false;
    for (int j = n - 1; j >= 0; --j) {
        const int t = digitAt(top, j), b = digitAt(bottom, j);
        int v = t - (lent ? 1 : 0);
        bool borrowed = false;
        if (v < b && j > 0) {
            v += 10;
            borrowed = true;
        }
        // The leftmost column never borrows when the top number is the larger.
        digits.prepend(QString::number(std::max(0, v - b)));
        if (lent || borrowed) w.marks[std::size_t(j)] = v;
        lent = borrowed;
    }
    w.answer = digits;
    return w;
}

int drawIn(Draws& draws, int lo, int hi) { return int(std::floor((hi - lo + 1) * draws.next())) + lo; }

// The test for n above 1 ends the second search at once when only one number exists; n of 1 gives
// 1 twice instead of looping forever.
std::pair<int, int> drawPair(Draws& draws, int n) {
    draws.reseedFromClock();
    const int p = std::min(n, int(std::floor(n * draws.next())) + 1);
    int q = p;
    while (q == p && n > 1) q = std::min(n, int(std::floor(n * draws.next())) + 1);
    return {p, q};
}

// The two cuts are independent, so digits can repeat or drop out: 5 with 1, 1 gives 5.5, and 12345
// with 2, 2 gives 12.45.
QString caption(int n, int before, int after) {
    const QString s = QString::number(n);
    return s.left(before) + "." + s.right(after);
}

QString digitsOf(const QString& caption) {
    QString d;
    for (QChar c : caption)
        if (c.isDigit()) d += c;
    return d;
}

namespace {

// The cards' draws, type 1 to 4 of each calculator.
constexpr ProblemType kAddTypes[4] = {
    {{1, 99, 10, 1, 1}, {1, 99, 10, 1, 1}, true},
    {{1, 999, 100, 2, 2}, {1, 999, 10, 1, 1}, true},
    {{1, 9999, 1000, 2, 2}, {1, 9999, 1000, 2, 2}, true},
    {{1, 99999, 10000, 2, 3}, {1, 99999, 1000, 2, 2}, true},
};
constexpr ProblemType kSubTypes[4] = {
    kAddTypes[0],
    kAddTypes[1],
    kAddTypes[2],
    // ddd.dd - ddd.d, or the other way round when the one-place number is the larger
    {{1, 99999, 10000, 3, 2}, {1, 99999, 1000, 3, 1}, true},
};
constexpr ProblemType kMulTypes[4] = {
    {{1, 99, 0, 1, 1}, {1, 9, 0, 1, 0}, false, true},
    {{1, 99, 0, 1, 1}, {1, 99, 0, 1, 1}, true},
    {{100, 1098, 0, 1, 2}, {10, 108, 0, 1, 1}},
    {{100, 1098, 0, 1, 2}, {100, 1098, 0, 1, 2}},
};
// The first operand is the divisor. Its range starts at 1, 10 or 100 to suit the caption cut, so a
// drawn divisor is never under 1.
constexpr ProblemType kDivTypes[4] = {
    {{1, 9, 0, 1, 0}, {1, 99, 0, 1, 1}, false, true, true},
    {{10, 98, 0, 1, 1}, {100, 1098, 0, 1, 2}, false, true},
    {{10, 98, 0, 1, 1}, {1000, 10889, 0, 2, 2}},
    {{100, 998, 0, 1, 2}, {10000, 108899, 0, 2, 3}, false, true},
};

constexpr ProblemType kDivOpening = {{1, 9, 0, 1, 0}, {10, 108, 0, 1, 1}, false, true, true};

QString captionOf(int n, const OperandDraw& o) {
    return o.after == 0 ? QString::number(n) : caption(n, o.before, o.after);
}
// With a lift of 10, 5 becomes 15 and 47 stays. Two different draws can meet this way, as 5 and 15
// do.
int lifted(int n, const OperandDraw& o) { return n < o.lift ? n + o.lift : n; }

} // namespace

const ProblemType& problemType(Calc calc, int type) {
    const ProblemType* types = calc == Calc::Add   ? kAddTypes
                               : calc == Calc::Sub ? kSubTypes
                               : calc == Calc::Mul ? kMulTypes
                                                   : kDivTypes;
    return types[std::clamp(type, 1, 4) - 1];
}

const ProblemType& openingType(Calc calc, int type) {
    return calc == Calc::Div && type == 1 ? kDivOpening : problemType(calc, type);
}

std::pair<QString, QString> drawProblem(Draws& draws, Calc calc, const ProblemType& t) {
    int a = 0, b = 0;
    if (t.pair) {
        // Both numbers come from the range of first; only the lift and caption cut of second are
        // used later. drawPair reseeds by itself, so t.reseed is not consulted here.
        std::tie(a, b) = drawPair(draws, t.first.hi);
    } else {
        if (t.reseed) draws.reseedFromClock();
        if (t.secondFirst) {
            b = drawIn(draws, t.second.lo, t.second.hi);
            a = drawIn(draws, t.first.lo, t.first.hi);
        } else {
            a = drawIn(draws, t.first.lo, t.first.hi);
            b = drawIn(draws, t.second.lo, t.second.hi);
        }
    }
    QString top = captionOf(lifted(a, t.first), t.first), bottom = captionOf(lifted(b, t.second), t.second);
    if (calc == Calc::Sub) {
        // Compares the captions, not a and b, because the cut can change the order: in type 4,
        // 11234 and 9999 stand as 112.34 and 999.9, so they are swapped.
        const auto x = rt::Decimal::fromText(top), y = rt::Decimal::fromText(bottom);
        if (x && y && *x < *y) std::swap(top, bottom);
    }
    return {top, bottom};
}

int answerPlaces(Calc calc, int type) {
    const ProblemType& t = problemType(calc, type);
    return calc == Calc::Mul ? t.first.after + t.second.after : std::max(t.first.after, t.second.after);
}

} // namespace sb::decimalcalc

namespace sb::decimalcalc {

// With 4 places, 47 times 36 gives the rows 0282 and 1410 and the total 1692. With 3 places the
// second row starts with 14 and the total with 16. Places must be at least the two lengths
// together less 1, or digits fall off the left.
MultiplicationWork multiplyColumns(const QString& top, const QString& bottom, int places) {
    MultiplicationWork w;
    const int nt = int(top.size()), nb = int(bottom.size());
    std::vector<std::vector<int>> grid; // digits of each row by place, the leftmost place whole
    for (int k = 0; k < nb; ++k) {
        const int b = digitAt(bottom, nb - 1 - k);
        std::vector<int> carry(std::size_t(std::max(0, nt - 1)), 0);
        std::vector<int> row(std::size_t(places), 0);
        int c = 0;
        int place = places - 1 - k;
        for (int i = nt - 1; i >= 0; --i, --place) {
            const int v = digitAt(top, i) * b + c;
            if (i == 0) {
                // The leftmost top digit leaves its whole value: the last digit here,
                // the rest one place to the left (or all of it in the leftmost place).
                if (place <= 0) {
                    if (place == 0) row[0] = v;
                } else {
                    row[std::size_t(place)] = v % 10;
                    row[std::size_t(place - 1)] = v / 10;
                }
                break;
            }
            if (place >= 0) row[std::size_t(place)] = v % 10;
            c = v / 10;
            carry[std::size_t(i - 1)] = c;
        }
        QStringList texts;
        for (int v : row) texts << QString::number(v);
        w.rows.push_back(texts);
        w.carries.push_back(carry);
        grid.push_back(row);
    }
    w.sumCarries.assign(std::size_t(places), 0);
    std::vector<int> total(std::size_t(places), 0);
    int c = 0;
    for (int p = places - 1; p >= 0; --p) {
        int s = c;
        for (const auto& row : grid) s += row[std::size_t(p)];
        if (p == 0) {
            total[0] = s;
            break;
        }
        total[std::size_t(p)] = s % 10;
        c = s / 10;
        w.sumCarries[std::size_t(p - 1)] = c;
    }
    for (int v : total) w.total << QString::number(v);
    return w;
}

// For 745 by 23, the first step takes 74, finds 3, subtracts 69 and leaves 05; the 5 comes down
// and 055 holds 23 twice, so the quotient is 32 and the remainder 9. For 123 by 45, 12 is too
// small and the first step takes all three digits.
LongDivision divideDigits(const QString& dividend, int divisor, int divisorDigits) {
    LongDivision d;
    const int n = int(dividend.size());
    if (n == 0) return d;
    divisorDigits = std::clamp(divisorDigits, 1, n);
    auto number = [](const QString& s) {
        long long v = 0;
        for (QChar ch : s) v = v * 10 + (ch.isDigit() ? ch.digitValue() : 0);
        return v;
    };
    QString digits;
    for (int i = 0; i < n; ++i) digits += QString::number(digitAt(dividend, i));
    int last = divisorDigits - 1;
    if (number(digits.left(divisorDigits)) < divisor && last + 1 < n) ++last;
    QString row = digits.left(last + 1); // the row subtracted from, columns 0 .. last
    for (;;) {
        DivisionStep s;
        s.last = last;
        s.first = std::max(0, last - divisorDigits);
        if (d.steps.empty()) s.first = 0;
        s.partial = row;
        const long long p = number(row.mid(s.first));
        // The quotient digit: count multiples up while they still fit, never past 9.
        int value1 = 1;
        while (value1 <= 9 && divisor * static_cast<long long>(value1) <= p) ++value1;
        s.quotientDigit = value1 - 1;
        const QString product = QString::number(s.quotientDigit * static_cast<long long>(divisor));
        // Zeros on the left bring the product to the width of the row. subtractColumns lines its
        // strings up from the left, so without them 46 under 055 would stand one column off.
        s.product = QString(std::max<qsizetype>(0, row.size() - product.size()), '0') + product.right(row.size());
        s.difference = subtractColumns(row, s.product);
        d.quotient += QString::number(s.quotientDigit);
        const QString diff = s.difference.answer.join("");
        if (last + 1 >= n) {
            d.remainder = int(number(diff));
            d.steps.push_back(s);
            break;
        }
        s.broughtDown = last + 1;
        d.steps.push_back(s);
        ++last;
        row = diff + digits.at(last);
    }
    return d;
}

// One zero more than the places need keeps a digit before the point: 5 with 3 places becomes 0005,
// then 0.005. The sign is dropped.
QString placedText(int whole, int places) {
    QString s = QString::number(std::abs(whole));
    if (places <= 0) return s;
    if (s.size() <= places) s = QString(places - s.size() + 1, '0') + s;
    return s.left(s.size() - places) + "." + s.right(places);
}

} // namespace sb::decimalcalc
