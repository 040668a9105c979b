#pragma once
#include "facilities/decimalcalc/calcscreen.h"

namespace sb::decimalcalc {

const ReportDesign& dataReport9();

// decimalcalcdiv: long division cards with borrows, bring-down marks and result lines.
class DivCalc : public CalcScreen {
public:
    DivCalc();
    void solveCard(int k) override;
    void drawCard(int k) override;
    void loadCard(int k) override;
    // Every control of card k's worked display (the result line is not one of them).
    static QStringList workedDisplay(int k);

protected:
    void solvePanel(int k) override;
    QStringList drawExerciseRow(int type) override;
    Report exerciseOf(const QList<QStringList>& rows, int type) override;
    Report answersOf(const QList<QStringList>& rows, int type) override;

private:
    void setCaptions(int k, const QString& divisor, const QString& dividend);
};

} // namespace sb::decimalcalc
