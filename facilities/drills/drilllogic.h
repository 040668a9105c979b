#pragma once
// The arithmetic of the timed drills, with no widget in sight: problem texts,
// the answer check, the race and sheet draws, the division facts and the
// place and arrival of the moving picture.
#include "platform/mark.h"
#include "platform/random.h"

#include <QString>
#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace sb::drills {

enum class DrillOp { Add, Sub, Mul, Div };
// 1 easy, 2 medium, 3 hard.
using Level = int;

// The separator between the operands: " + ", " - ", " X " or "   ÷   ".
QString operatorText(DrillOp op);
QString problemText(DrillOp op, const QString& first, const QString& second);

// A whole number as the screens and lists write it: digits only, nothing
// else (no sign, no space), short enough never to overflow.
std::optional<long long> wholeNumber(const QString& text);
// The result of the operation on two whole numbers; nothing for a zero
// divisor or a quotient that is not whole.
std::optional<long long> result(DrillOp op, long long first, long long second);
// The result of a problem whose operands are given as text (labels, list
// cells); nothing when either operand is not a whole number.
std::optional<long long> result(DrillOp op, const QString& first, const QString& second);

// The mark of a logged entry: empty box, or operands that are no problem,
// give the question mark; otherwise the typed number against the result
// (compared as a number, so "07" is 7; any length is read safely).
Mark judge(DrillOp op, const QString& first, const QString& second, const QString& typed);
// The right answer of a logged entry from its problem text; empty when the
// text holds no problem.
QString rightAnswer(DrillOp op, const QString& loggedProblem);

// ---------------------------------------------------------------- draws

// The next race problem at a level (first, second).
std::pair<int, int> raceProblem(Draws& draws, const Shuffle& shuffle, DrillOp op, Level level);

// The division facts (dividend, divisor) of a level, in their fixed order:
// 29 easy, 55 medium, 93 hard. The race and the sheets both ask them.
const std::vector<std::pair<int, int>>& divisionFacts(Level level);

// The problems a sheet or a round has given: none twice while the level
// offers fresh ones, and every "a - a" counts as one problem, so that they do
// not flood a subtraction sheet.
using ProblemSet = DistinctDraws<std::pair<int, int>>;
ProblemSet freshProblems(DrillOp op);

// One item of an exercise sheet: three problems, drawn after one reseed, none
// of them given before on the sheet.
using SheetItem = std::array<std::pair<int, int>, 3>;
SheetItem sheetItem(Draws& draws, DrillOp op, Level level, ProblemSet& given);

// The numbers a level asks for, the same on the race screen and its sheets.
// Addition, subtraction and multiplication run the first and the second
// number over their ranges (subtraction draws both from `first` and puts the
// larger first). Division asks the level's facts; its ranges are where those
// dividends and divisors lie.
struct DrillRange {
    int low, high;
};
struct DrillLevel {
    DrillRange first, second;
    const std::vector<std::pair<int, int>>* facts = nullptr; // division only
};
const DrillLevel& drillLevel(DrillOp op, Level level);

// "SOLVE ADDITION PROBLEMS : EASY" and its neighbours.
QString sheetTitle(DrillOp op, Level level);
// The answer a solution sheet prints: empty when an operand is not a whole
// number, the divisor is zero or the result leaves the 16-bit range.
QString sheetAnswer(DrillOp op, const QString& first, const QString& second);

// ---------------------------------------------------------------- the race

// The speed arrows: steps of 5 within 0 to 80.
QString fasterSpeed(const QString& speed);
QString slowerSpeed(const QString& speed);

// Where the moving picture is and whether it has arrived.
struct Travel {
    int openAt = 0;          // Top (car) or Left (the others) when the screen opens
    int goal = 0;            // arrived at or below this
    int putBack = 0;         // where an arrival puts it
    bool narrowsNet = false; // multiplication: the white frame gives way to the ball
};
constexpr int kNetLeft = 1920, kNetWidth = 1335, kNetNarrowsFrom = 3240, kNetGone = 15;

struct RaceState {
    int position = 0;       // the picture's Top or Left
    int netWidth = kNetWidth;
};
// One tick at speed s: the move and the narrowing; true when it has arrived.
bool step(const Travel& t, RaceState& r, int speed);

} // namespace sb::drills
