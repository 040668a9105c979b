#pragma once
// The estimate-measurement question bank: 51 questions, each with a picture,
// a question text, three option pairs and the answer key of right
// measurements. The one table of right answers that the option clicks, the
// tips and the solution sheet all judge by.
#include "platform/random.h"

#include <QString>
#include <QStringList>

#include <cstdint>

namespace sb::estimatemeasure {

constexpr int kQuestionCount = 51;
constexpr int kSheetSlot = 1; // the sheet prints the texts slot 1 shows

// "/emeasurement/7.jpg".
QString questionPicture(int n);
// The question text as slot `slot` (1..4) shows it; empty outside 1..51.
QString questionText(int n, int slot = kSheetSlot);
// Option `which` (1 or 2) of pair `pair` (1..3) as slot `slot` shows it.
QString optionText(int n, int pair, int which, int slot = kSheetSlot);
// The three texts of the answer key (a text may stand twice).
QStringList answerKey(int n);
// Right when the text equals a key text exactly: case, blanks and spelling count.
bool isRightAnswer(int n, const QString& text);

// The pair draw: reseeds from the clock and gives 1, 2 or 3.
int drawPair(Draws& draws);
// Where the sheet's texts of a question go; the sheet hands over value5,
// optiontext1, optiontext2 and textval41 to textval43.
struct SheetTexts {
    std::int32_t& pair;             // the pair drawn
    QString &option1, &option2;     // its options
    QString& question;              // the question
    QString &sheetOption1, &sheetOption2; // the options again, for the sheet
};
// The sheet's texts of question n with a newly drawn pair. Nothing changes
// for n outside 1..51.
void genque(Draws& draws, int n, SheetTexts texts);
// `verdict` (the sheet hands it textval49) becomes "True" or "False";
// unchanged for n outside 1..51.
void getans(int n, const QString& text, QString& verdict);

} // namespace sb::estimatemeasure
