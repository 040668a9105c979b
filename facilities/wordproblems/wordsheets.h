#pragma once
// Pieces of the word-problem sheets: every layout prints the questions in
// wide text boxes and, under each, its working with value boxes that only
// the solution fills.
#include "platform/report.h"

namespace sb::wordproblems::sheet {

ReportControlSpec question(int k, int top); // TextK, bound later
ReportControlSpec text(const QString& name, int left, int top, int width, const QString& caption,
                       Align align = Align::Left);
ReportControlSpec value(const QString& name, int left, int top, int width = 1020); // a framed value box
ReportControlSpec over(const QString& name, int left, int top, int width);         // a fraction line
// The layout with its page header (title) and publisher band; the detail
// holds `controls` in a band of `height`.
ReportDesign layout(const QString& name, const QString& title, int height, const QList<ReportControlSpec>& controls);
// Binds TextK to the field given for it (1-based field numbers).
void bindQuestions(Report& r, const QList<int>& fieldOfText);

} // namespace sb::wordproblems::sheet
