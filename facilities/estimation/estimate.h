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
#include <span>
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

// ------------------------------------------------------------- levels

// How an operand of a level is drawn.
enum class Spread {
    Shuffled,    // two-digit pair: two entries of a shuffle of 1 to 99, each under 10 raised by 10
    Even,        // every number of its digits equally likely (100-999, 1000-9999)
    Raised,      // 20-99, 200-999 or 2000-9999, the top tenth twice as likely
    NinetyTwice, // two-digit: 20 to 99, 90 twice as likely
};
struct Operand {
    int digits;
    Spread spread;
};

// One level of an estimation screen, read by the screen (its level button,
// its problems and their panels, the My Problem boxes), by its sheets (title,
// blocks, problems) and checked against its help.
struct EstimationLevel {
    const char* words;     // "2-Digit", "3x2-Digit", "3-Digit / 2-Digit": the button and the sheet title
    Operand first, second; // upper, lower; division: divisor, dividend
    int roundings;         // the nearest ten (1), and hundred (2), and thousand (3)
};
// Addition, subtraction and multiplication have three levels, division two.
std::span<const EstimationLevel> estimationLevels(Op op);
// Level 1 up to the last; a level beyond them reads as the nearest one.
const EstimationLevel& estimationLevel(Op op, int level);
// "Click on 2-Digit, 3-Digit or 4-Digit option to get different addition
// problems with the explanations": the screen's line that names its levels.
QString levelChoiceLine(Op op);
// The places a drawn problem of the level is rounded to, from the tens on: the
// level's roundings, but no hundreds for a divisor under 50 (it rounds to 0).
std::vector<int> levelPlaces(Op op, const EstimationLevel& level, std::int64_t divisor = 0);

// A new problem of the level (1 to 3; division 1 to 2), with the screen's
// generators: digits2add.., digits1mul.., digits2div...
Problem generate(Draws& draws, const Shuffle& shuffle, Op op, int level);

// One worked block of the solution sheet for whole numbers a and b (a op b),
// rows 1 to 10.
QStringList solutionBlock(Op op, std::int64_t a, std::int64_t b, int place);

} // namespace sb::estimation
