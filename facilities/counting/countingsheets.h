#pragma once
// The printed sheets of the counting screens: each layout as data and the
// routine that fills a fresh copy of it for one print. The screens keep the
// values of their last sheet, play the cues and show the preview.
#include "facilities/counting/countinglogic.h"
#include "platform/report.h"

#include <QStringList>
#include <array>
#include <functional>

namespace sb::counting {

// Match and count: level 0 toys (DataReport37), 1 ice cream cones
// (DataReport69), 2 donuts (DataReport70).
ReportDesign matchCountLayout(int level);
int matchSheetSize(int level);              // 16, 40, 49
QString matchKindPicture(int level, int k); // "/shape1/shape1.jpg", "/shape1/hs1.jpg", "/shape1/ms1.jpg"
// Adds one to the sheet count of kind kindno (sheetval1..5).
void checknum();
// A new sheet: its pictures in sheet order, counted into sheetval1..5.
QStringList drawMatchSheet(Draws& draws, int level);
// The sheet of these pictures; the solution writes sheetval1..5 into the boxes.
Report matchCountSheet(int level, const QStringList& pictures, const QString& field1, bool solution);

// Balloons (DataReport36): the first counts[c] balloons of block c shown.
ReportDesign balloonLayout();
Report balloonSheet(const std::array<int, 7>& counts, int level, bool solution);

// Animals and birds (DataReport35).
ReportDesign animalLayout();
Report animalCountSheet(const AnimalSheet& sheet, int level, bool solution);

// The 1-to-100 grids: find numbers (DataReport12) and count by numbers (DataReport24).
ReportDesign findNumbersLayout();
ReportDesign countByLayout();
// The question line Field1 and, on a solution, the marked cells filled dark red.
Report numberGridSheet(bool findNumbers, const QString& question, bool solution,
                       const std::function<bool(int)>& marked = {}, const QString& title = {});

} // namespace sb::counting
