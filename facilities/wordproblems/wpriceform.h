#pragma once
#include "facilities/wordproblems/wordscreen.h"

namespace sb::wordproblems {

const ReportDesign& dataReport66();

class WPriceForm : public WordProblemScreen {
public:
    WPriceForm();
    const WeightQuestions& questions() const { return m_q; }
    // Shows these questions as if they had been drawn.
    void setQuestions(const WeightQuestions& q);

protected:
    void bind() override;
    void drawQuestions() override;
    bool rowRight(int r) override;
    void fillRow(int r) override;
    Report sheet(bool solved) override;

private:
    // The row's equation boxes hold the question's numbers.
    bool workingRight(int r) const;
    void markClicked(int r);
    WeightQuestions m_q;
};

} // namespace sb::wordproblems
