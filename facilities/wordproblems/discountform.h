/*
 * Declares the discount screen as a WordProblemScreen that holds one question set in m_q; the
 * overrides supply its drawing, row judging, filling and printing.
 */
#pragma once
#include "facilities/wordproblems/wordscreen.h"

namespace sb::wordproblems {

const ReportDesign& dataReport16();

class DiscountForm : public WordProblemScreen {
public:
    DiscountForm();
    const DiscountQuestions& questions() const { return m_q; }
    void setQuestions(const DiscountQuestions& q);

protected:
    void drawQuestions() override;
    bool rowRight(int r) override;
    void fillRow(int r) override;
    Report sheet(bool solved) override;

private:
    DiscountQuestions m_q;
};

} // namespace sb::wordproblems
