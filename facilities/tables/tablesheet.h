#pragma once
// DataReport22, the table sheet: five tables of ten questions on one page,
// printed as an exercise (answer boxes and the name block) or as its solution.
#include "platform/recordset.h"
#include "platform/report.h"

#include <QStringList>
#include <array>

namespace sb::tables {

const ReportDesign& dataReport22();

// The record of one sheet: fifty text fields "Field1" .. "Field50", one record,
// field k holding questions[k - 1].
RecordSet sheetRecord(const QStringList& questions);

// Field number bound to each cell, cell k = 10 (c - 1) + r at [k - 1].
using CellBinding = std::array<int, 50>;
CellBinding straightBinding();

// Sets the data source, binds tl11..tl510 and sets the title of a fresh copy.
void fillSheet(Report& r, const RecordSet& record, const CellBinding& binding, const QString& title);
// The field a cell of the filled layout is bound to ("" when the cell is missing).
QString boundField(Report& r, int column, int row);
// The solution: the answer in each answer label, the SOLUTION stamp, no
// name block and no answer boxes.
void showSolution(Report& r, const QStringList& answers);

} // namespace sb::tables
