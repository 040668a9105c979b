/*
 * Declares the distance screen, which keeps one question set in m_q and shows, judges, fills in
 * and prints it through the base class's hooks.
 */
#pragma once
#include "facilities/wordproblems/wordscreen.h"

namespace sb::wordproblems {

const ReportDesign& dataReport17();

class DistanceForm : public WordProblemScreen {
public:
    DistanceForm();
    const DistanceQuestions& questions() const { return m_q; }
    void setQuestions(const DistanceQuestions& q);

protected:
    void bind() override;
    void drawQuestions() override;
    bool rowRight(int r) override;
    Mark rowMark(int r) override;
    // Agrees with rowRight, where row 4 is the one row whose boxes count.
    bool rowReadsBoxes(int r) const override { return r == 4; }
    void fillRow(int r) override;
    Report sheet(bool solved) override;

private:
    void markClicked(int r);
    DistanceQuestions m_q;
};

} // namespace sb::wordproblems
