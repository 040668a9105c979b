#pragma once
// The addition and subtraction worked-solution screens: one screen class
// configured by a variant table (places of the step panels, texts, names).
#include "facilities/addsub/columnwork.h"
#include "shell/worked/workedsolution.h"

#include <array>
#include <vector>

namespace sb::addsub {

// The rows of a step panel, as the Top of its labels: carries or new values,
// top number, bottom number, rule, result.
struct Rows {
    int above = 0, top = 0, bottom = 0, line = 0, result = 0;
};
struct WorkingPanel {
    worked::Place box{};
    std::array<int, 4> x{}; // left edge of each column's labels, highest place first
    Rows rows{};
};
struct StepCaption {
    const char* name = "";
    const char* text = "";
};
struct StepLayout {
    worked::Place first{}; // panel 1: the problem as posed
    Rows firstRows{};
    std::vector<WorkingPanel> panels{};  // the units panel first
    std::vector<StepCaption> captions{}; // in front of each working panel
};
struct Explanation {
    const char* label = "";
    worked::Place place{}; // the label (inside its box when there is one)
    const char* text = ""; // fixed text; subtraction: written by the solver
    std::int64_t colour = 8388608;
    const char* box = ""; // scrolled explanations: the box and its scroll bar
    worked::Place boxPlace{};
    worked::Place scrollPlace{};
};

struct AddSubVariant {
    worked::WorkedScreenDesign design{};
    Op op = Op::Add;
    Level level = Level::E;
    StepLayout steps{};
    Explanation explanation{};
    bool questionReworks = false; // easyque works the shown problem again
    bool repaintSpot = false;     // lblrefresh at 13200, 9840 repaints the screen
    std::vector<ArtItem> art{};
};
const AddSubVariant& variant(const QString& screenName);

ControlSpec at(ControlSpec s, const worked::Place& p);

class AddSubScreen : public worked::WorkedSolutionScreen {
public:
    explicit AddSubScreen(const AddSubVariant& v);

    // Solves the two numbers standing in the number labels (ceasyadd,
    // cmediumadd, chardadd; the solving half of easysub, mediumsub, hardsub).
    void work();

protected:
    void bind() override;
    void generateProblem() override;
    void solveMyProblem() override;
    std::optional<Report> exerciseSheet(bool drawNew) override;
    std::optional<Report> solutionSheet() override;
    Report ownProblemsSheet() override;

private:
    LabelText label(const QString& key) const;
    const AddSubVariant& m_variant;
};

} // namespace sb::addsub
