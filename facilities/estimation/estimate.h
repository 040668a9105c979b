#pragma once
// The arithmetic of the estimation screens, apart from any widget: rounding
// to the nearest ten, hundred or thousand, the words of each explanation
// panel and of each worked block of the solution sheet, which panels a
// problem gets, the checks of the child's own problem and the problems drawn
// for each level.
#include "platform/random.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace sb::estimation {

enum class Op { Add, Sub, Mul, Div };

// The nearest `place` (10, 100 or 1000) of n; halves round up, so 45 gives
// 50 and 9500 gives 10000 at the thousand.
std::int64_t nearest(std::int64_t n, int place);

// "ten", "hundred" or "thousand": the nearest ten is 350 for 347.
QString placeName(int place);

// The numbers of a problem as the screen writes them: digits only, as typed
// (leading zeros stay and count as digits). On the division screen `first`
// is the divisor and `second` the dividend.
struct Problem {
    QString first;
    QString second;
};

// The texts of one explanation panel, top to bottom.
struct PanelText {
    QString heading;
    QString near1, round1; // the first number's nearest line and its rounded number
    QString near2, round2;
    QString estimateLine, estimateAnswer;
    QString exactLine, exactAnswer;
    QString finalLine;
};
PanelText explainPanel(Op op, const Problem& p, int place);

// The tip above the panels and the places of the panels shown, from the tens
// on; no places when the problem's digit counts fit no case.
struct Explanation {
    QString tip;
    std::vector<int> places;
};
// A drawn problem (ownProblem false) or the child's own (true), whose cases and tips differ.
Explanation explanationFor(Op op, const Problem& p, bool ownProblem);

// The child's own problem as typed in the two boxes (upper, lower; division:
// dividend, divisor).
enum class Entry { Ok, Blank, TopSmaller, DivisorRoundsToZero };
Entry checkEntry(Op op, const QString& upper, const QString& lower);
QString ruleText(Entry e); // "" for Ok

// A new problem of the level (1 to 3; division 1 to 2), with the screen's
// generators: digits2add.., digits1mul.., digits2div...
Problem generate(Draws& draws, const Shuffle& shuffle, Op op, int level);

// One worked block of the solution sheet for whole numbers a and b (a op b),
// rows 1 to 10.
QStringList solutionBlock(Op op, std::int64_t a, std::int64_t b, int place);
// The blocks a kept problem gets on the solution sheet, by its digit counts.
std::vector<int> solutionPlaces(Op op, std::int64_t a, std::int64_t b);

} // namespace sb::estimation
