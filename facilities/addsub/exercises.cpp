/*
 * Draws the practice problems of a level and turns them into the content of the printed sheets,
 * and checks the digits a user types for a problem of their own. A drawn list has two neighbouring
 * cells per problem; exerciseRecords and answerLines both read it in that layout and must choose
 * the same problems in the same order, or the answers would not match the exercises.
 */
#include "facilities/addsub/exercises.h"

#include <cmath>

namespace sb::addsub {

ListRows drawExerciseList(Draws& draws, Level level) {
    const LevelRange& range = levelRange(level);
    // Scales a draw to the size of the range and shifts it up. With two digits there are 90
    // values, so 0.5 gives 45 + 10 = 55.
    auto number = [&] { return int(std::floor(draws.next() * (range.highest - range.lowest + 1))) + range.lowest; };
    // A pair is one problem whichever way round it is written: 45 - 23 is 23 and 45 again.
    DistinctDraws<std::pair<int, int>> fresh(
        [](const std::pair<int, int>& p) { return std::pair{std::min(p.first, p.second), std::max(p.first, p.second)}; });
    ListRows rows;
    for (int r = 0; r < 5; ++r) {
        QStringList row;
        for (int k = 0; k < 5; ++k) {
            // The same object serves all 25 pairs, so a repeat is looked for across the whole list
            // and not just within a row.
            const auto [a, b] = fresh.next([&] {
                const int first = number();
                return std::pair{first, number()};
            });
            row << QString::number(a) << QString::number(b);
        }
        rows << row;
    }
    return rows;
}

namespace {
// A row or cell the list lacks reads as an empty text, so a short list still fills its records.
QString cell(const ListRows& rows, int r, int k) {
    return r < rows.size() && k < rows[r].size() ? rows[r][k] : QString();
}
// Whole numbers of up to five digits from the list: never overflow, never throw.
qint64 valueOf(const QString& text) {
    bool ok = false;
    const qint64 v = text.toLongLong(&ok);
    return ok ? v : 0;
}
} // namespace

QList<QStringList> exerciseRecords(Op op, const ListRows& rows) {
    QList<QStringList> records;
    // Addition uses at most four rows, subtraction all of them. Only the first four pairs of a row
    // are taken, so the fifth drawn pair is not printed.
    const int count = op == Op::Add ? std::min<int>(4, rows.size()) : rows.size();
    for (int r = 0; r < count; ++r) {
        QStringList fields;
        for (int j = 0; j < 4; ++j) {
            QString a = cell(rows, r, 2 * j), b = cell(rows, r, 2 * j + 1);
            // This compares text, which agrees with numeric order as long as both numbers have the
            // same number of digits, as those of one level do.
            if (op == Op::Sub && QString::compare(a, b) < 0) std::swap(a, b);
            fields << a << b;
        }
        records << fields;
    }
    return records;
}

QList<AnswerLine> answerLines(Op op, const ListRows& rows) {
    // Every problem the exercise sheet prints gets its answer: 16 on an
    // addition sheet, 20 on a subtraction sheet.
    const int problems = 4 * int(exerciseRecords(op, rows).size());
    QList<AnswerLine> lines;
    for (int k = 0; k < problems; ++k) {
        // Walks the problems in the order of the records: k = 6 is row 1, pair 2, in cells 4 and
        // 5.
        const int r = k / 4, j = k % 4;
        const QString a = cell(rows, r, 2 * j), b = cell(rows, r, 2 * j + 1);
        if (op == Op::Add) {
            lines << AnswerLine{a + " + " + b, QString::number(valueOf(a) + valueOf(b))};
        } else if (valueOf(a) >= valueOf(b)) {
            lines << AnswerLine{a + " - " + b, QString::number(valueOf(a) - valueOf(b))};
        } else {
            lines << AnswerLine{b + " - " + a, QString::number(valueOf(b) - valueOf(a))};
        }
    }
    return lines;
}

QString exerciseTitle(Op op, Level level) {
    return QString("%1-DIGIT %2 EXERCISE").arg(digitsOf(level)).arg(op == Op::Add ? "ADDITION" : "SUBTRACTION");
}

QString solutionSheetTitle(Op op, Level level) {
    return QString("%1-DIGIT %2 PROBLEM SOLUTION")
        .arg(digitsOf(level))
        .arg(op == Op::Add ? "ADDITION" : "SUBTRACTION");
}

const char* const kBlankBoxes = "THE TEXTBOXES CANNOT BE BLANK. PLEASE ENTER NUMBERS.";
const char* const kTopTooSmall = "THE TOP NUMBER MUST BE GREATER THAN OR EQUAL TO THE BOTTOM NUMBER.";

// An empty box fails on its size, and only the plain digits 0 to 9 pass.
bool boxesHoldOneDigitEach(const QStringList& boxes) {
    for (const QString& b : boxes)
        if (b.size() != 1 || b.at(0) < '0' || b.at(0) > '9') return false;
    return true;
}

// An empty result means the input is accepted. The boxes are checked first, because joining them
// into numbers, such as 4 and 5 into 45, only makes sense once each holds a digit.
QString refusalFor(Op op, const QStringList& topBoxes, const QStringList& bottomBoxes) {
    if (!boxesHoldOneDigitEach(topBoxes) || !boxesHoldOneDigitEach(bottomBoxes)) return kBlankBoxes;
    if (op == Op::Sub && valueOf(topBoxes.join("")) < valueOf(bottomBoxes.join(""))) return kTopTooSmall;
    return {};
}

} // namespace sb::addsub
