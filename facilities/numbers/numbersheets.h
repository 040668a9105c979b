#pragma once
// The printed sheets of the number screens: each layout as data, and the
// routine that fills a fresh copy of it for one print. The screens play the
// cues, show the preview and enable their print buttons.
#include "platform/report.h"

namespace sb::numbers {

// Layouts.
ReportDesign dottedNumeralsLayout(); // DataReport74
ReportDesign numberNamesLayout();    // DataReport85
ReportDesign copyAndWriteLayout();   // DataReport86
ReportDesign writeNumbersLayout();   // DataReport87
ReportDesign linkNumbersLayout();    // DataReport42
ReportDesign missingNumbersLayout(); // DataReport21
ReportDesign spellNumbersLayout();   // DataReport11
ReportDesign arrangeNumbersLayout(); // DataReport10

// Number tile sheets (range 1 to 10; tricky: shuffled).
Report dottedNumeralsSheet(int range, bool tricky);
Report numberNamesSheet(int range, bool tricky);
Report copyAndWriteSheet(int base, bool tricky); // base 0 (1 to 50) or 50 (51 to 100)
Report writeNumbersSheet(bool tricky);

// Link numbers (cloud game). A NEW exercise draws and keeps its picks in
// sheetval1..10 and its words in textval1..10; SAME reprints them.
Report linkNumbersExercise(int range, bool drawNew);
Report linkNumbersSolution(int range);

// Missing numbers (range of twenty, 1 to 5): the empty places of a NEW
// exercise are kept in sheetval1..10.
Report missingNumbersExercise(int range, bool drawNew);
Report missingNumbersSolution(int range);

// Spell numbers (range of ten): the numbers of a NEW exercise in sheetval1..10.
Report spellNumbersExercise(int range, bool drawNew);
Report spellNumbersSolution(int range);

// Arrange numbers (puzzle range of twelve): the numbers in sheetval1..12.
Report arrangeNumbersExercise(int range, bool drawNew);
Report arrangeNumbersSolution(int range);

} // namespace sb::numbers
