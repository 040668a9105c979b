/*
 * Works out the answers of the graph questions from plain values, tests typed numbers against
 * them, and prepares the captions and picture lists that a graph shows. The functions keep no
 * state and do not call each other, so they can be used in any order. Items and rows are counted
 * from 1, while the value arrays are read from 0.
 */
#include "facilities/fractions/graphlogic.h"

#include <QStringList>

namespace sb::fractions {

// The text is read digit by digit, so a space, a sign or a decimal point makes it a wrong answer.
// Leading zeros do no harm: "007" matches 7.
std::optional<bool> typedNumberMatches(const QString& text, int expected) {
    if (text.isEmpty()) return std::nullopt;
    long long v = 0;
    for (QChar c : text) {
        if (c.unicode() < '0' || c.unicode() > '9') return false;
        v = v * 10 + (c.unicode() - '0');
        // Testing after each digit keeps v far inside the range of long long, however long the
        // text is. It also means that an expected value above 1000000000 could never be matched.
        if (v > 1000000000LL) return false;
    }
    return v == expected;
}

int pairAnswer(int a, int b, int valueA, int valueB, bool higher) {
    if (higher) return valueB < valueA ? a : b;
    return valueA < valueB ? a : b;
}

// The strict comparison keeps the earlier item when values are equal: 3, 7, 7 gives item 2. With a
// count of 0 or 1 the loop does not run and the answer is 1, without reading the array.
int highestItem(const int* values, int count) {
    int best = 1;
    for (int k = 2; k <= count; ++k)
        if (values[k - 1] > values[best - 1]) best = k;
    return best;
}

// Mirrors highestItem, so 4, 2, 2 gives item 2, and a count of 0 also gives 1.
int lowestItem(const int* values, int count) {
    int best = 1;
    for (int k = 2; k <= count; ++k)
        if (values[k - 1] < values[best - 1]) best = k;
    return best;
}

QString downwards(const QString& phrase) {
    QStringList lines;
    // Skipping the empty parts makes several spaces in a row count as one. "AB C" becomes A, B, an
    // empty line, C.
    const QStringList words = phrase.split(' ', Qt::SkipEmptyParts);
    for (int w = 0; w < words.size(); ++w) {
        if (w > 0) lines << QString();
        for (QChar c : words[w]) lines << QString(c);
    }
    return lines.join("\n");
}

QStringList pictographRow(int scenario, int row, int v) {
    QStringList out;
    if (scenario == 1) {
        for (int c = 0; c < v && c < 10; ++c) out << QString("/graph/g1/con%1.jpg").arg(row);
    } else {
        // A count of 7 gives three whole pictures and one half. The row holds ten pictures at
        // most, so 21 gives ten whole ones and the half is left out.
        for (int c = 0; c < v / 2 && c < 10; ++c) out << "/graph/g2/c1.jpg";
        if (v % 2 == 1 && out.size() < 10) out << "/graph/g2/c2.jpg";
    }
    return out;
}

} // namespace sb::fractions
