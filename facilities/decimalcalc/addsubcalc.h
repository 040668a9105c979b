/*
 * Declares one card screen that serves both addition and subtraction: the constructor's flag is
 * the only input that tells them apart, and the overrides supply the solving, drawing and reports
 * that the base class asks for.
 */
#pragma once
#include "facilities/decimalcalc/calcscreen.h"

namespace sb::decimalcalc {

const ReportDesign& dataReport7(bool subtraction);

// decimalcalculate1 and decimalcalculatesub.
class AddSubCalc : public CalcScreen {
public:
    explicit AddSubCalc(bool subtraction);
    void solveCard(int k) override;
    void drawCard(int k) override;
    // Every control of card k's worked display.
    QStringList workedDisplay(int k) const;

protected:
    void solvePanel(int k) override;
    QStringList drawExerciseRow(int type) override;
    Report exerciseOf(const QList<QStringList>& rows, int type) override;
    Report answersOf(const QList<QStringList>& rows, int type) override;

private:
    // Compares with the bool of dataReport7, where true also means subtraction.
    bool m_sub;
};

} // namespace sb::decimalcalc
