#pragma once
// Time and price, area and price: rate times quantity on four rows; a row is
// right when its boxes hold the question's numbers and the answer their
// product. Printed through one layout.
#include "facilities/wordproblems/wordscreen.h"

namespace sb::wordproblems {

const ReportDesign& dataReport77();

struct RateVariant {
    const char* name;
    const char* caption;
    RateQuestions (*draw)(Draws& draws);
    QString (*sentence)(const RateQuestions&, int);
    std::array<const char*, 4> leftCaptions;
    std::array<const char*, 4> equations;
    bool centsFirst;   // the first row's rate is in cents, its total in dollars
    int answerWidth;
    int markLeft, starLeft;
    int printTop;
    int accent;
};
const RateVariant& timeVariant();
const RateVariant& areaVariant();

class RatePriceScreen : public WordProblemScreen {
public:
    explicit RatePriceScreen(const RateVariant& v);
    const RateQuestions& questions() const { return m_q; }
    void setQuestions(const RateQuestions& q);

protected:
    void drawQuestions() override;
    bool rowRight(int r) override;
    bool rowReadsBoxes(int) const override { return true; }
    void fillRow(int r) override;
    Report sheet(bool solved) override;

private:
    Decimal total(int r) const;  // what row r costs, in dollars
    const RateVariant& m_v;
    RateQuestions m_q;
};

} // namespace sb::wordproblems
