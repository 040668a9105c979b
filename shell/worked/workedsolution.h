#pragma once
// The worked-solution screen design that the twelve column-arithmetic screens
// share (addition, subtraction, multiplication, division): the frame and tool
// bar, the problem and answer lines, the print panel `picpoption`, the
// "      Solution" print box, the My Problem panel `picproblem` with its digit
// boxes and focus walk, the rule line `lblrule` and the two hidden lists.
//
// A screen describes itself with a WorkedScreenDesign (names, places, texts),
// adds its own step panels as a control table, and implements the few
// operations that differ: its working operation, its own-problem solve and
// its three prints.
#include "platform/control.h"
#include "platform/screen.h"
#include "shell/workedpanels.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <span>
#include <vector>

namespace sb::worked {

struct WorkedScreenDesign {
    const char* name = "";        // "additionform"
    const char* title = "";       // the title on the screen's ribbon
    const char* helpTitle = "";
    int width = 15345;            // client area in twips
    int height = 10800;
    int accent = 0;               // artwork colour family

    // Tool bar hot spots over the refresh and printer glyphs.
    const char* newProblemButton = "lbleasy";
    Place newProblemPlace{13320, 2400, 495, 615};
    const char* printPanelButton = "lblrefresh";
    Place printPanelPlace{13920, 2400, 375, 615};

    const char* instructionName = "Label8";
    const char* instructionText = "";
    Place problemLine{600, 3645, 13455, 375};     // lblque
    Place questionPicture{8280, 3640, 375, 375};  // easyque
    Place answerLine{600, 9530, 13455, 375};      // lblans; width 0 for none
    Place myProblemButton{5750, 2440, 1695, 495}; // imgproblem
    const char* myProblemPicture = "/images/myprobadd.gif";
    const char* solutionBox = "Picture1";         // holds lblprintsol
    Place solutionBoxPlace{7400, 2490, 1400, 400};
    bool solutionPrintCue = true;                 // "      Solution" plays "\wave\print.wav"
    int helpTop = 30, minimizeTop = 30, closeTop = 30;

    int exerciseColumns = 10; // ListView1: "Id", "Num1".."NumN"
    int solutionColumns = 9;  // ListView2: "Id", "Num1".."NumK"
    MyProblemDesign myProblem{};
    const char* caption = ""; // the window caption, never shown (the screens have no title bar)
};

class WorkedSolutionScreen : public Screen {
public:
    WorkedSolutionScreen(const WorkedScreenDesign& design, std::span<const ControlSpec> stepPanels,
                         std::span<const ArtItem> art = {});

    const WorkedScreenDesign& design() const { return m_design; }

    // Binds the shared handlers, prepares the lists and the print state, then
    // calls generateProblem(). Screens that need more call this first.
    void Form_Load() override;

protected:
    // The screen's working operation for a generated problem (problemsource 0).
    virtual void generateProblem() = 0;
    // lblsolve_Click, after its cue: check, compose, solve, add the row.
    virtual void solveMyProblem() = 0;
    // lblexam_Click, after its cue: the list routine, then the exercise sheet
    // (which ends with exerciseSheetShown()).
    virtual void printExercise() = 0;
    // lblsolution_Click, after its cue; the panel is hidden afterwards.
    virtual void printAnswerSheet() = 0;
    // lblprintsol_Click, after its cue (when the design has one).
    virtual void printSolutions() = 0;
    // The new-problem button: "\wave\refresh.wav", problemsource 0, a new problem.
    virtual void newProblem();

    // --- print panel
    void showPrintPanel();
    void hidePrintPanel();
    bool newSelected() const;  // "NEW" chosen on the panel
    void enableSame();         // the list routine's NEW fill makes "SAME" available
    void exerciseSheetShown(); // hides the panel and enables "ANSWER SHEET"

    // --- My Problem panel
    void openMyProblem();
    void hideMyProblem();
    QStringList boxTexts() const;                  // every box, in focus order
    QStringList boxTexts(const QString& prefix) const; // the boxes whose names start with prefix, in order
    void showRule(const QString& text);
    void hideRule();
    // A solved own problem: solcount + 1, a row "Id" = solcount with these
    // columns, and "      Solution" enabled.
    void addSolutionRow(const QStringList& columns);

    // --- hidden lists
    Ctl exerciseList() const { return ctl("ListView1"); }
    Ctl solutionList() const { return ctl("ListView2"); }
    QList<QStringList> exerciseRows() const; // "Num1".."NumN" of every row
    void setExerciseRows(const QList<QStringList>& rows);
    QList<QStringList> solutionRows() const; // "Num1".."NumK" of every row

    // Scrolls a label inside its box: Top = -(Height x Value / 100).
    void attachExplanationScroll(const QString& label, const QString& scrollBar);

    // "name" or "name(3)" to the control.
    Ctl ctlByKey(const QString& key) const;

private:
    WorkedScreenDesign m_design;
};

} // namespace sb::worked
