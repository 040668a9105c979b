#pragma once
// The money sheets: DataReport32 (the pictures to count), DataReport68 (three
// amounts above their coin slots) and BuyReport (a shopping bill on $500).
#include "facilities/money/moneylogic.h"
#include "platform/report.h"
#include "shell/levelwords.h"

#include <array>

namespace sb::money {

ReportDesign countSheetLayout();   // DataReport32
ReportDesign collectSheetLayout(); // DataReport68
ReportDesign buySheetLayout();     // BuyReport


// The counting sheet: the screen's pictures in order; the solution adds the
// total in figures and words.
Report countSheet(const QStringList& pictures, int level, std::optional<double> solutionTotal);
// The collect sheet: three amounts; the solution fills their slots.
Report collectSheet(const std::array<CoinList, 3>& problems, int level, bool solution);
// The shopping bill: prices of the list, quantities 1..8; the solution fills
// the amounts, the total and the change.
Report buySheet(PriceMode mode, const std::array<int, kSheetRows>& qty,
                const std::array<Decimal, kSheetRows>& prices, bool solution);

} // namespace sb::money
