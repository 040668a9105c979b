#pragma once
// The compare-by-size question bank: 40 thing pairs, the word list each pair
// draws its comparison word from, and the comparison key that names the
// right thing for every word of the list. Plain data and plain functions.
#include "platform/random.h"

#include <QString>
#include <QStringList>

#include <cstdint>

namespace sb::comparesize {

constexpr int kPairCount = 40;

struct WordKey {
    QString word;
    int right = 0; // 1: thing 1, 2: thing 2
};

struct ThingPair {
    QString thing1, thing2;
    QList<WordKey> words; // in draw order; a word may stand twice
};

// Pair n (1..40); an empty pair outside that range.
const ThingPair& thingPair(int n);
// "/ameasurement/7a.jpg" and "/ameasurement/7b.jpg".
QString pictureA(int n);
QString pictureB(int n);

// The 23 comparison words: the 9 adjectives are asked with "What is ",
// the 14 phrases ("carries more riders") with "What ".
const QStringList& adjectiveWords();
const QStringList& phraseWords();
bool isPhraseWord(const QString& word);

// "What is bigger soccer ball or tennis ball?": the things as the bank writes them.
QString questionSentence(int n, const QString& word);
// The right thing of pair n for the word as the bank writes it; empty for a
// word the pair's list does not hold.
QString rightThing(int n, const QString& word);
// A caption is right when it equals the right thing in capitals.
bool judgeCaption(int n, const QString& word, const QString& caption);

// Draws a word of pair n's list (reseeding first) and keeps the draw value
// in `drawn` (the screens hand it value5); an empty list draws nothing.
QString drawWord(Draws& draws, int n, std::int32_t& drawn);

// The solution print's check: `verdict` (the sheet hands it textval59)
// becomes "True" or "False"; a word the pair's list does not decide leaves
// it as it was.
void checkans(int n, const QString& word, const QString& caption, QString& verdict);

// The screen's draw of a question number, 1..40 (reseeding first).
int drawPairNumber(Draws& draws);
// Slot 2's question number for a draw: the next pair (after 40 comes 1)
// when the draw hits slot 1's pair, so the two slots never show the same pair.
int slotTwoNumber(int slotOne, int drawn);

// What the sheet takes of a question: its things and a freshly drawn word.
struct SheetQuestion {
    QString thing1, thing2, word;
};
SheetQuestion getrpara(Draws& draws, int n, std::int32_t& drawn);

} // namespace sb::comparesize
