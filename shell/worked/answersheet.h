#pragma once
// The answer sheet `answersheet1`, shared by every worked-solution screen:
// numbered lines, each a question box, "=" and an answer box, under the page
// header in solution mode ("ANSWER - SHEET" in place of the name block).
//
// A screen hands over its lines and its sheet title; the sheet fills a fresh
// copy of the layout, so nothing of an earlier print (hidden lines, titles,
// solution mode) carries into the next one.
#include "platform/recordset.h"
#include "platform/report.h"

#include <QList>
#include <QString>

namespace sb::worked {

struct AnswerSheetLine {
    QString question; // "45 + 23"; the "=" stands in its own box
    QString answer;   // "68"
};

// The layout holds lines 1 to 16 as designed, and lines 17 to 20 for the
// exercises of twenty problems (those lines are only shown when used, and
// the lines are then set closer so that the sheet stays one page).
constexpr int kAnswerSheetLines = 20;

// Fills answersheet1: one record whose "Field1" (bound to the hidden box
// `n1`) is firstNumber; line k shows lines[k-1] in `lq`k and `la`k; lines past
// the end of `lines` are hidden (a division sheet hands over twelve); `label6`
// shows the title; solution mode. Unshown: show() opens its preview.
Report fillAnswerSheet(const QString& title, const QList<AnswerSheetLine>& lines, const QString& firstNumber);

// The layout as designed.
ReportDesign answerSheetDesign();

// The column exercise sheets number their problems as the answer sheet
// numbers its lines: four problems to a record, 1 to 4 in the first, 5 to 8
// in the next. The box of cell j (1..4) is "No"j, bound to the field "No"j;
// a sheet adds the fields before it opens its record set and fills them
// after each addNew().
ReportControlSpec problemNumberBox(int j, int left, int top);
void addProblemNumberFields(RecordSet& rs);
void setProblemNumbers(RecordSet& rs, int record);

} // namespace sb::worked
