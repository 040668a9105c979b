#pragma once
// The worked-solution screen design that the twelve column-arithmetic screens
// share (addition, subtraction, multiplication, division): the problem and
// answer lines, the "      Solution" print box, the My Problem panel
// `picproblem` with its digit boxes and focus walk, the rule line `lblrule`
// and the two hidden lists. The heading, the frame buttons, the two tools and
// the print panel `picpoption` are the facility screen's parts.
//
// A screen describes itself with a WorkedScreenDesign (names, places, texts),
// adds its own step panels as a control table, and implements the few
// operations that differ: its working operation, its own-problem solve and
// its three sheets (the exercise and answer sheets of the print panel, and
// the worked solutions of its own problems).
#include "platform/control.h"
#include "platform/report.h"
#include "platform/screen.h"
#include "shell/facility.h"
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
    bool silentMinimize = false;                  // lblminimize plays no cue

    int exerciseColumns = 10; // ListView1: "Id", "Num1".."NumN"
    int solutionColumns = 9;  // ListView2: "Id", "Num1".."NumK"
    MyProblemDesign myProblem{};
    const char* caption = ""; // the window caption, never shown (the screens have no title bar)
};

// The facility screen's design of a worked screen: its heading (the ribbon
// over the width it shows, the strip hugging its two tools), frame buttons,
// the new-problem and print tools and the print panel with NEW, SAME,
// EXERCISE and ANSWER SHEET. Made once for each screen name.
const facility::Design& facilityDesignOf(const WorkedScreenDesign& d);
// The same as a design source for SB_REGISTER_FACILITY.
template <WorkedScreenDesign (*describe)()>
const facility::Design& facilityDesignOf() {
    return facilityDesignOf(describe());
}

class WorkedSolutionScreen : public facility::FacilityScreen {
public:
    WorkedSolutionScreen(const WorkedScreenDesign& design, std::span<const ControlSpec> stepPanels,
                         std::span<const ArtItem> art = {});

    const WorkedScreenDesign& design() const { return m_design; }

protected:
    // The shared handlers; screens that bind more call this first.
    void bind() override;
    // The lists and the solution print prepared, then generateProblem().
    void start() override;
    // The new-problem tool: problemsource 0, a new problem.
    void refreshClicked() override;

    // The screen's working operation for a generated problem (problemsource 0).
    virtual void generateProblem() = 0;
    // My Problem's solve, after its cue: check, compose, solve, add the row.
    virtual void solveMyProblem() = 0;
    // The print panel's sheets are exerciseSheet(drawNew) (a NEW print draws
    // the list first) and solutionSheet() (the answer sheet).
    // The own problems' print, after its cue: their worked solutions.
    virtual Report ownProblemsSheet() = 0;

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
    struct Tables;
    WorkedSolutionScreen(const WorkedScreenDesign& design, const Tables& tables);
    static const Tables& tablesOf(const WorkedScreenDesign& design, std::span<const ControlSpec> stepPanels,
                                  std::span<const ArtItem> art);

    WorkedScreenDesign m_design;
};

} // namespace sb::worked
