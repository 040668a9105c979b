#pragma once
// The English worksheets of the level-nine menu: their four layouts and the
// prints that fill them.
#include "facilities/english/wordlists.h"
#include "platform/report.h"

#include <QStringList>
#include <array>
#include <optional>
#include <span>

namespace sb::english {

ReportDesign threeCopiesLayout(); // DataReport82: seven words, three copies each
ReportDesign tenWordsLayout();    // upperspel: ten words, three writing boxes each
ReportDesign sentencesLayout();   // DataReport84: six sentences to copy
ReportDesign picturesLayout();    // DataReport83: six pictures to name

// The worksheet chosen in the menu (value1: 1, 2, 3, 4 or 6) at a level
// (1 easy, 2 medium, 3 hard), drawn anew; none for any other worksheet. The
// sentence sheet draws from the menu's sentences of that level.
std::optional<Report> panelWorksheet(int worksheet, int level, const QStringList& sentences);

// The menu's copy of the sentence lists, easy, medium and hard, each
// sentence with one space in front of it.
std::array<QStringList, 3> menuSentenceLists();
// The sheet's title for a worksheet and level, and its name with no level.
QString worksheetTitle(int worksheet, int level);
QString worksheetName(int worksheet);

// The picture worksheet: six pictures of a fresh order over the table.
Report pictureWorksheet(std::span<const PictureWord> pictures);

} // namespace sb::english
