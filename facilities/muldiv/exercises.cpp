/*
 * Holds the fixed facts of the six topics and builds exercise sheets from them. drawExerciseList
 * fills rows with operand pairs as text, and answerLines reads the same pairs back and works out
 * each answer, so both depend on a pair being two neighbouring cells.
 */
#include "facilities/muldiv/exercises.h"

#include "facilities/muldiv/longdiv.h"

#include <cmath>

namespace sb::muldiv {

const TopicFacts& facts(Topic t) {
    // Indexed by the value of the topic, so the rows must stand in the order of the Topic enum.
    static const TopicFacts table[] = {
        {"multiplyfrm", "2X1-DIGIT MULTIPLICATION EXERCISE", "2X1-DIGIT MULTIPLICATION PROBLEM SOLUTION",
         "DataReport58", 8, 4, 10, {10, 99}, {1, 9}},
        {"mmultiplyfrm", "2X2-DIGIT MULTIPLICATION EXERCISE", "2X2-DIGIT MULTIPLICATION PROBLEM SOLUTION",
         "DataReport59", 23, 4, 10, {10, 99}, {10, 99}},
        {"hmultiplyfrm", "3X3-DIGIT MULTIPLICATION EXERCISE", "3X3-DIGIT MULTIPLICATION PROBLEM SOLUTION",
         "DataReport60", 42, 4, 10, {100, 999}, {100, 999}},
        {"divisionfrm", "2-DIGIT DIVISION EXERCISE", "2-DIGIT DIVISION PROBLEM SOLUTION", "DataReport61", 26, 3, 8,
         {10, 99}, {1, 9}},
        {"mdivisionfrm", "3-DIGIT DIVISION EXERCISE", "3-DIGIT DIVISION PROBLEM SOLUTION", "DataReport62", 45, 3, 10,
         {100, 999}, {1, 9}},
        {"hdivisionfrm", "4-DIGIT DIVISION EXERCISE", "4-DIGIT DIVISION PROBLEM SOLUTION", "DataReport63", 74, 3, 10,
         {1000, 9999}, {1, 20}},
    };
    return table[static_cast<int>(t)];
}

bool isDivision(Topic t) { return t == Topic::Div2 || t == Topic::Div3 || t == Topic::Div4; }

QList<QStringList> drawExerciseList(Draws& draws, Topic t) {
    const TopicFacts& f = facts(t);
    auto number = [&](bool first) {
        const Range& r = first ? f.first : f.second;
        return static_cast<int>(std::floor(draws.next() * (r.highest - r.lowest + 1))) + r.lowest;
    };
    // No problem twice on a sheet: each pair of a row is drawn until it is new.
    DistinctDraws<std::pair<int, int>> fresh;
    // fresh lives for one call, so a pair may come back on the next sheet.
    QList<QStringList> rows;
    for (int r = 0; r < f.rows; ++r) {
        QStringList row;
        // Eight columns give k = 1, 3, 5 and 7, four pairs; an odd last column would stay
        // unfilled.
        for (int k = 1; k + 1 <= f.columns; k += 2) {
            const auto [a, b] = fresh.next([&] {
                // Drawn in a statement of its own, so the first operand always takes the earlier
                // draw.
                const int x = number(true);
                return std::pair{x, number(false)};
            });
            row << QString::number(a) << QString::number(b);
        }
        rows << row;
    }
    return rows;
}

QList<AnswerLine> answerLines(Topic t, const QList<QStringList>& list) {
    const bool division = isDivision(t);
    // Three rows of four questions for a division, four rows for a multiplication.
    const int count = division ? 12 : 16;
    QList<AnswerLine> lines;
    for (int k = 0; k < count; ++k) {
        const int row = k / 4, pair = k % 4;
        // A short list still gives the full count of lines: missing cells read as empty text and
        // count as 0.
        const QStringList cells = row < list.size() ? list[row] : QStringList();
        const QString a = cells.value(2 * pair), b = cells.value(2 * pair + 1);
        const qint64 x = a.toLongLong(), y = b.toLongLong();
        AnswerLine line;
        if (division) {
            line.question = a + " " + divisionSign() + " " + b;
            const qint64 q = y > 0 ? x / y : 0; // the lists never hold a 0 divisor
            // 47 ÷ 5 gives q = 9 and 47 - 45 = 2, written "9 R 2".
            line.answer = QString::number(q) + " R " + QString::number(x - y * q);
        } else {
            line.question = a + " X " + b;
            line.answer = QString::number(x * y);
        }
        lines << line;
    }
    return lines;
}

} // namespace sb::muldiv
