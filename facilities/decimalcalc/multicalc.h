#pragma once
#include "facilities/decimalcalc/calcscreen.h"

namespace sb::decimalcalc {

const ReportDesign& dataReport8();

// decimalcalculatemulti: long multiplication cards with partial-product rows.
class MultiCalc : public CalcScreen {
public:
    MultiCalc();
    void solveCard(int k) override;
    void drawCard(int k) override;
    // Every control of card k's worked display.
    static QStringList workedDisplay(int k);

protected:
    void solvePanel(int k) override;
    QStringList drawExerciseRow(int type) override;
    Report exerciseOf(const QList<QStringList>& rows, int type) override;
    Report answersOf(const QList<QStringList>& rows, int type) override;
};

} // namespace sb::decimalcalc
