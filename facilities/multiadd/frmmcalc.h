#pragma once
// The mixed calculation screen: eight bracket expressions at three levels,
// a working box under every term, an answer box marked on every change, a
// star per question that writes the working in, and its sheet.
#include "facilities/multiadd/brackets.h"
#include "platform/report.h"
#include "shell/facility.h"

#include <array>

namespace sb::multiadd {

// The controls of one question on the screen.
struct QuestionControls {
    std::vector<const char*> terms, exprSigns, workSigns, boxes;
    const char* workEquals;
    const char* answerEquals;
    const char* answer;
    const char* mark;
    const char* star;
};
const QuestionControls& questionControls(int q); // 1..8

const ReportDesign& dataReport78();
// The sheet of these questions; with `solved` every working value and answer.
Report bracketSheet(const std::array<BracketQuestion, 8>& questions, bool solved);

class FrmMCalc : public facility::FacilityScreen {
public:
    FrmMCalc();

    const BracketQuestion& question(int q) const { return m_questions[std::size_t(q - 1)]; }
    // Shows these numbers as question q (what its generator would write).
    void setQuestion(int q, const std::vector<int>& operands);

protected:
    void bind() override;
    void start() override;
    void levelChosen(int group, int level) override;
    void refreshClicked() override { newProblems(); }
    std::optional<Report> exerciseSheet(bool) override { return sheetOnScreen(false); }
    std::optional<Report> solutionSheet() override { return sheetOnScreen(true); }

private:
    void drawAll();
    void newProblems();
    void check(int q);
    void star(int q);
    Report sheetOnScreen(bool solved) const;

    std::array<BracketQuestion, 8> m_questions{};
};

} // namespace sb::multiadd
