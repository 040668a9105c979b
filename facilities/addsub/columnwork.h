#pragma once
// Column addition and subtraction as the worked-solution screens show them:
// the solvers say what every label of the step panels gets (caption, shown,
// struck through), keyed by the label's control name; no widget in sight.
#include "platform/random.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <vector>

namespace sb::addsub {

// The three levels by their number of digits.
enum class Level { E = 2, M = 3, H = 4 };
constexpr int digitsOf(Level l) { return int(l); }
enum class Op { Add, Sub };

struct LabelText {
    QString caption;
    bool visible = true;
    bool struck = false;
};

// The labels a solve writes, by control key: "etop1", or "tn1(3)" for an
// element of a control array.
class Board {
public:
    void set(const QString& key, const QString& caption, bool visible = true, bool struck = false);
    bool has(const QString& key) const { return m_labels.contains(key); }
    LabelText at(const QString& key) const { return m_labels.value(key); }
    QString caption(const QString& key) const { return m_labels.value(key).caption; }
    bool visible(const QString& key) const { return m_labels.value(key).visible; }
    bool struck(const QString& key) const { return m_labels.value(key).struck; }
    const QMap<QString, LabelText>& all() const { return m_labels; }

private:
    QMap<QString, LabelText> m_labels;
};

// Reads a label as it stands (on a screen, or on a Board in the tests).
using LabelReader = std::function<LabelText(const QString& key)>;

// The labels of one working panel, each list from the highest place to the
// units; "" where a column has no such label.
struct PanelNames {
    std::array<const char*, 4> top{};
    std::array<const char*, 4> bottom{};
    std::array<const char*, 4> above{}; // carries (addition) or new values over struck digits (subtraction)
    std::array<const char*, 4> result{};
};

// Where one level's problem stands on its screen.
struct ColumnNames {
    int digits = 2;
    const char* topNumber = "";    // panel 1
    const char* bottomNumber = ""; // panel 1
    std::vector<PanelNames> panels{}; // working panels, the units panel first
    std::vector<const char*> conditions{}; // subtraction: the rewritten captions between panels
    const char* explanation = "";  // subtraction: the label the conditions are explained in
};
const ColumnNames& columnNames(Op op, Level level);

// Solves top + bottom / top - bottom (texts of exactly `digits` digits; the
// subtraction's top is never below its bottom) into the level's labels,
// lblque and lblans included.
Board solveAddition(Level level, const QString& top, const QString& bottom);
Board solveSubtraction(Level level, const QString& top, const QString& bottom);
Board solve(Op op, Level level, const QString& top, const QString& bottom);

// Fixed texts.
extern const char* const kAdditionCondition;
QString subtractionExplanation(Level level);

// The row a solved own problem adds to the solution list ("Num1".."NumK"),
// read from the labels of the final step panel.
QStringList solutionRow(Op op, Level level, const LabelReader& labels);
int solutionColumns(Op op, Level level); // K

// The numbers of each level, one table that the screen's problems, its
// exercise list and its sheet titles read: digitsOf(level) digits each,
// lowest..highest (10..99, 100..999, 1000..9999).
struct LevelRange {
    int lowest, highest;
};
const LevelRange& levelRange(Level level);

// Problems drawn for the screen: two numbers from a fresh shuffle of
// 1..highest, each lifted by lowest when below it.
struct Pair {
    int top = 0;
    int bottom = 0;
};
Pair drawPair(const Shuffle& shuffle, Op op, Level level);

} // namespace sb::addsub
