#pragma once
// The multiple addition screen: three problems of five numbers (2, 3 and 4
// digits, whole or decimal) added in columns with carries, column
// assistance, a tip, the child's own problems in My Problem panels with
// their solved list, and the exercise, solution and solved-problem sheets.
#include "facilities/multiadd/columnadd.h"
#include "facilities/multiadd/multiaddsheets.h"
#include "shell/facility.h"

#include <array>
#include <vector>

namespace sb::multiadd {

// One of the three problems: easy (2 digits), medium (3), hard (4).
struct ProblemDesign {
    int digits;
    const char* addend;        // lbleadd: addend labels lbleadd1..5
    int addendLeft, addendWidth;
    std::array<const char*, 4> addendPlus; // "+" before addends 2..5
    int addendPlusLeft;
    std::vector<const char*> columns;      // digit-label columns, left to right
    std::vector<int> columnLeft, columnLeftDecimal;
    std::vector<std::int64_t> colours;     // column colours, left to right
    std::vector<const char*> carries;      // over columns 0..n-2
    std::vector<const char*> results;      // left to right, n+1 boxes
    std::vector<int> resultLeft, resultLeftDecimal;
    const char* gridPlus;      // eplus1..4
    int gridPlusLeft;
    const char* line;
    int lineX1, lineX2;
    const char* runningSum;    // lbleplus
    int sideLeft;              // running sum and mark
    const char* mark;          // imgeresult
    const char* point;         // epoint1..6
    int pointLeft;
    int pointAfter;            // digits before the point in decimal mode
    // My Problem panel.
    const char* panel;         // pic2digit
    int panelLeft, panelTop;
    const char* panelText;     // "2-DIGIT"
    const char* solve;         // lblsolve1
    const char* hide;          // lblhide1
    const char* boxPrefix;     // a2: boxes a21..a210
    std::vector<int> boxLeft;
    int panelPlusLeft;
    int panelPointFirst;       // lp1, lp6, lp11
    int panelPointLeft;
    int panelPointTop5;        // Top of the fifth point label
};

const std::array<ProblemDesign, 3>& problems();

class EasyMixCal : public facility::FacilityScreen {
public:
    EasyMixCal();

    bool decimalMode() const;
    // The five numbers of problem p (0..2) as digit strings, point dropped.
    Addends addends(int p) const;
    // task1, task2, task3.
    void task(int p);

protected:
    void bind() override;
    void start() override;
    void levelChosen(int group, int level) override; // 1 whole numbers, 2 decimals
    void refreshClicked() override;
    void starToolClicked(int) override; // the tip: every column worked
    std::optional<Report> exerciseSheet(bool drawNew) override;
    std::optional<Report> solutionSheet() override;

private:
    void chooseMode(bool decimal);
    void easymixcalculate();
    void visibleproc(int p, bool on);
    void placeMovables(bool decimal);
    void digitClicked(int p, int column, int row);
    void markClicked(int p);
    void writeColumnWork(int p, const ColumnAddition& w);
    void openMyProblem();
    void solvePanel(int p);
    void hideMyProblem(int p);
    void emptySolvedList();
    void appendSolvedRow(int p);
    void printSolved();
    SheetAddends keptNumbers() const;

    int m_keptDigits = 0;    // the digit count the kept sheet numbers were drawn for
    int m_printedDigits = 0; // the digit count of the last exercise printed
};

// The number of digits a digit-count text names ("2-DIGIT" ...), 0 for any other text.
int digitCountOf(const QString& text);

} // namespace sb::multiadd
