#pragma once
// The sheets of the abacus and picture screens: each layout as data and the
// routine that fills a fresh copy of it. The kept sheet numbers live in the
// module state's sheetval block.
#include "facilities/abacus/abacusart.h"
#include "platform/report.h"

#include <array>

namespace sb::abacus {

ReportDesign collectCountLayout(bool makeCircles); // DataReport88 / DataReport89
ReportDesign abacusSubtractionLayout();            // DataReport91
ReportDesign addNLayout();                         // DataReport93
ReportDesign circleLayout(bool tenCircles);        // DataReport90 / DataReport92
ReportDesign eggLayout();                          // DataReport38
ReportDesign thingsAdditionLayout();               // DataReport39
ReportDesign thingsSubtractionLayout();            // DataReport40
ReportDesign basketLayout();                       // DataReport46
ReportDesign divisionLayout();                     // DataReport49

// Each returns the filled report, ready to refresh and show.
Report collectCountSheet(bool makeCircles);
Report abacusSubtractionSheet();
Report addNSheet(int n);
Report circleSheet(bool tenCircles);

// Egg groups: sheetval1..6 = 10 (k - 1) + c. drawNew draws them first.
Report eggSheet(bool drawNew);
Report eggSolution();

// The things sheets' eight numbers (subtractionSheetNumbers,
// additionSheetNumbers) kept in sheetval1..8 for SAME and SOLUTION.
void keepThingsSheet(const std::array<int, 9>& numbers);
std::array<int, 9> thingsSheetNumbers();
Report thingsSubtractionSheet(bool solution);
Report thingsAdditionSheet(bool solution);

// The sheet of a print-panel entry (not the close entry).
Report panelSheet(const PanelEntry& entry);

Report basketSheet(const QStringList& problems);
Report divisionSheet();

} // namespace sb::abacus
