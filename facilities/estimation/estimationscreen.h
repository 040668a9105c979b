#pragma once
// The estimation screen design that aestnumsform, bestnumsform, cestnumsform
// and destnumsform share: level buttons with their marker, the problem, the
// tip line and the explanation panels for the nearest ten, hundred and thousand,
// the My Problem panel with its rule line and, except on the division
// screen, the print panel (the level buttons, tools and print panel are the
// facility screen's parts). Each screen is this design with a variant table
// (estimationvariants.cpp).
#include "facilities/estimation/estimate.h"
#include "platform/screen.h"
#include "shell/facility.h"
#include "shell/workedpanels.h"

#include <array>
#include <vector>

namespace sb::estimation {

// The controls of one explanation panel, by role.
struct PanelNames {
    const char* heading;
    const char* near1;
    const char* near2;
    const char* round1;
    const char* round2;
    const char* colon1;
    const char* colon2;
    const char* estimateLine;
    const char* estimateAnswer;
    const char* exactLine;
    const char* exactAnswer;
    const char* finalLine;
    std::array<const char*, 3> rules; // under the heading, the estimate and the exact answer; "" for none
    const char* divider;              // the upright line at the panel's right; "" for none
};

struct LevelButton {
    const char* name;    // twodigit, threedigit, fourdigit
    int left;
    int width;
    const char* caption; // drawn on the card under the hot spot: the level's words
    int markerLeft;      // shpdot when this level is chosen
};

struct EstimationVariant {
    const char* name;
    Op op;
    const char* helpTitle;
    const char* first;         // the problem label the explanation reads first (division: the divisor)
    const char* second;
    const char* upperTarget;   // where the My Problem upper box goes
    const char* lowerTarget;
    std::vector<ControlSpec> problem; // the problem labels and the operator
    std::vector<LevelButton> levels;
    int markerTop;
    const char* tipName;
    int tipLeft, tipTop;
    int panelShiftX, panelShiftY;    // the multiplication screen's panels lie a little up and right
    std::vector<PanelNames> panels;  // tens, hundreds, thousands
    bool lockedLevelKeepsProblem;    // a level click while value1 is not 0 only moves the marker
    bool levelResetsPrintPanel;
    bool hasPrintPanel;              // the division screen prints at once
    int printPanelTop;
    int printCloseHeight;
    worked::MyProblemDesign myProblem;
    const char* solveCue;
    bool solveLocks;                 // value1 := 1 before the checks
    const char* myProblemPicture;
    int accent;
};

const EstimationVariant& variant(Op op);

// The facility screen's design of a variant (heading, frame buttons, level
// buttons with shpdot and their cards, tools and print panel), made once.
const facility::Design& facilityDesignOf(const EstimationVariant& v);

class EstimationScreen : public facility::FacilityScreen {
public:
    explicit EstimationScreen(const EstimationVariant& v);

    const EstimationVariant& design() const { return m_v; }

    // soladdition, solsubtraction, solmultiplication, soldivision.
    void showExplanation(bool ownProblem = false);
    // visiblea10th / dvisiblea10th and their kin, by place.
    void showPanel(int place, bool on);
    void hideAllPanels();

protected:
    void bind() override;
    void start() override;
    void levelChosen(int group, int level) override;
    void refreshClicked() override;
    std::optional<Report> exerciseSheet(bool drawNew) override;
    std::optional<Report> solutionSheet() override;
    std::optional<Report> directSheet() override; // the division screen

private:
    Problem currentProblem() const;
    void newProblem(); // the generator of the level, then its explanation
    void solveClicked();

    EstimationVariant m_v;
    int m_keptLevel = 1; // the level the kept problem was drawn for
};

} // namespace sb::estimation
