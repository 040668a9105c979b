/*
 * Holds the question bank as a constant text table, parses it on first use into one shared
 * read-only list, and answers from that list: the sentence to ask, the right thing for a word, the
 * verdict on a caption. The pair number is the key throughout, and lookups of a pair go through
 * thingPair, so a number outside the bank meets an empty pair instead of a bad index. The drawing
 * functions take the random source from the caller and hand the result back, so the current
 * question is not stored here.
 */
#include "facilities/comparesize/comparebank.h"

#include <cmath>
#include <vector>

namespace sb::comparesize {

namespace {

// Each row: thing 1 (picture a), thing 2 (picture b), then the word list in
// draw order, every word followed by the thing (1 or 2) that is right for it.
struct Row {
    const char* thing1;
    const char* thing2;
    // The parser cuts exactly two characters off the end of an entry, so an entry must close with
    // one space and a single digit. A word itself may contain spaces but no comma.
    const char* words;
};

// clang-format off
constexpr Row kRows[kPairCount] = {
    {"soccer ball", "tennis ball", "bigger 1, smaller 2, heavier 1, lighter 2"},
    {"cruise", "boat", "bigger 1, smaller 2, heavier 1, lighter 2, taller 1, shorter 2, longer 1, shorter 2, carries more passengers 1, carries less passengers 2"},
    {"bus", "car", "bigger 1, smaller 2, heavier 1, lighter 2, taller 1, shorter 2, longer 1, shorter 2, carries more passengers 1, carries less passengers 2"},
    {"aeroplane", "helicopter", "bigger 1, smaller 2, heavier 1, lighter 2, taller 1, shorter 2, longer 1, shorter 2, carries more passengers 1, carries less passengers 2"},
    {"apple", "strawberry", "bigger 1, smaller 2, heavier 1, lighter 2"},
    {"bear", "monkey", "bigger 1, smaller 2, lighter 2, heavier 1, taller 1, shorter 2, needs more food 1, needs less food 2"},
    {"blue pencil", "yellow pencil", "bigger 1, smaller 2, longer 1, shorter 2"},
    {"schoolbag", "handbag", "bigger 1, smaller 2, heavier 1, lighter 2"},
    {"Ferris Wheel", "Merry-Go-Round", "bigger 1, smaller 2, taller 1, shorter 2, carries more riders 1, carries less riders 2"},
    {"wall clock", "smart watch", "bigger 1, smaller 2, heavier 1, lighter 2, wider 1, thinner 2"},
    {"city", "park", "bigger 1, smaller 2"},
    {"rain boots", "sport shoes", "bigger 1, smaller 2, heavier 1, lighter 2, taller 1, shorter 2"},
    {"city bus", "school bus", "bigger 1, smaller 2, lighter 2, heavier 1, longer 1, shorter 2, carries more passengers 1, carries less passengers 2"},
    {"hat", "cap", "bigger 1, smaller 2"},
    {"motorcycle", "bicycle", "smaller 2, bigger 1, lighter 2, heavier 1, shorter 2, longer 1"},
    {"water jug", "water bottle", "bigger 1, smaller 2, lighter 2, heavier 1, taller 1, shorter 2, contains more water 1, contains less water 2"},
    {"orange bottle", "green bottle", "bigger 1, smaller 2, lighter 2, heavier 1, taller 1, shorter 2, contains more liquid 1, contains less liquid 2"},
    {"door", "window", "bigger 1, smaller 2, taller 1, shorter 2"},
    {"tree", "plant", "bigger 1, smaller 2, heavier 1, lighter 2, taller 1, shorter 2, wider 1, thinner 2"},
    {"TV", "tablet", "bigger 1, smaller 2, heavier 1, lighter 2, taller 1, shorter 2, wider 1, thinner 2"},
    {"orange car", "green car", "smaller 2, bigger 1, lighter 2, heavier 1, shorter 2, longer 1"},
    {"aeroplane", "hot air balloon", "bigger 1, smaller 2, lighter 2, heavier 1, longer 1, shorter 2, carries more passengers 1, carries less passengers 2, wider 1, thinner 2"},
    {"traffic signal", "light pole", "bigger 1, smaller 2, heavier 1, lighter 2, taller 1, shorter 2"},
    // A giraffe is taller than an elephant; the elephant stays the bigger and heavier.
    {"elephant", "giraffe", "bigger 1, smaller 2, heavier 1, lighter 2, taller 2, shorter 1"},
    {"ostrich", "crocodile", "smaller 1, bigger 2, lighter 1, heavier 2, shorter 1, longer 2"},
    // A horse is bigger than a leopard.
    {"leopard", "horse", "bigger 2, smaller 1, lighter 1, heavier 2, shorter 1, taller 2, runs faster 1, runs slower 2"},
    {"condominium", "house", "bigger 1, smaller 2, taller 1, shorter 2"},
    {"refrigerator", "washing-machine", "bigger 1, smaller 2, heavier 1, lighter 2, taller 1, shorter 2"},
    {"cupboard", "bookshelf", "bigger 1, smaller 2, heavier 1, lighter 2, taller 1, shorter 2"},
    {"blue broom", "yellow broom", "bigger 1, smaller 2, heavier 1, lighter 2, taller 1, shorter 2"},
    {"teapot", "coffee cup", "bigger 1, smaller 2, lighter 2, heavier 1, shorter 2, taller 1, contains more coffee 1, contains less coffee 2"},
    {"table fan", "table lamp", "bigger 1, smaller 2, heavier 1, lighter 2"},
    {"flower plant", "flower vase", "bigger 1, smaller 2, heavier 1, lighter 2, taller 1, shorter 2"},
    {"sofa", "chair", "bigger 1, smaller 2, heavier 1, lighter 2, wider 1, thinner 2"},
    {"eagle", "parrot", "bigger 1, smaller 2, heavier 1, lighter 2"},
    {"dolphin", "tortoise", "smaller 2, bigger 1, lighter 2, heavier 1, shorter 2, longer 1"},
    {"beach umbrella", "umbrella", "bigger 1, smaller 2, heavier 1, lighter 2, taller 1, shorter 2"},
    {"pants", "jacket", "longer 1, shorter 2"},
    {"yellow leaf", "green leaf", "wider 1, thinner 2, longer 2, shorter 1"},
    {"telescope", "microscope", "smaller 2, bigger 1, lighter 2, heavier 1, shorter 2, longer 1"},
};
// clang-format on

std::vector<ThingPair> buildPairs() {
    // One element more than there are pairs: index 0 stays empty and serves as the answer for
    // numbers outside the bank, while pair n sits at index n. A row's position in the table is
    // therefore its pair number, which also names its picture files, so reordering rows would part
    // the words from their pictures.
    std::vector<ThingPair> pairs(kPairCount + 1);
    for (int n = 1; n <= kPairCount; ++n) {
        const Row& r = kRows[n - 1];
        ThingPair& p = pairs[std::size_t(n)];
        p.thing1 = QString::fromUtf8(r.thing1);
        p.thing2 = QString::fromUtf8(r.thing2);
        for (const QString& entry : QString::fromUtf8(r.words).split(',', Qt::SkipEmptyParts)) {
            const QString e = entry.trimmed();
            // For "bigger 1" (8 characters) left(6) gives "bigger" and right(1) gives 1. The trim
            // before this matters, because the split leaves a leading space on entries after the
            // first and the word is later compared exactly.
            p.words.append({e.left(e.size() - 2), e.right(1).toInt()});
        }
    }
    return pairs;
}

// The list is built on the first call and never changed afterwards, so references into it stay
// valid while the program runs its screens.
const std::vector<ThingPair>& pairs() {
    static const std::vector<ThingPair> p = buildPairs();
    return p;
}

} // namespace

const ThingPair& thingPair(int n) {
    // The range check comes before the cast; a negative n cast directly would become a huge index.
    return pairs()[std::size_t(n >= 1 && n <= kPairCount ? n : 0)];
}

QString pictureA(int n) { return "/ameasurement/" + QString::number(n) + "a.jpg"; }
QString pictureB(int n) { return "/ameasurement/" + QString::number(n) + "b.jpg"; }

const QStringList& adjectiveWords() {
    static const QStringList w = {"bigger", "smaller", "heavier", "lighter", "taller",
                                  "shorter", "longer", "wider", "thinner"};
    return w;
}

const QStringList& phraseWords() {
    static const QStringList w = {"carries more passengers", "carries less passengers", "carries more riders",
                                  "carries less riders",     "needs more food",         "needs less food",
                                  "contains more water",     "contains less water",     "contains more liquid",
                                  "contains less liquid",    "contains more coffee",    "contains less coffee",
                                  "runs faster",             "runs slower"};
    return w;
}

// The match is exact, so a phrase added to the bank must also be added to phraseWords, or its
// question would open with "What is".
bool isPhraseWord(const QString& word) { return phraseWords().contains(word); }

QString questionSentence(int n, const QString& word) {
    const ThingPair& p = thingPair(n);
    // Pair 26 with "runs faster" gives "What runs faster leopard or horse?", with "taller" it
    // gives "What is taller leopard or horse?".
    return QString(isPhraseWord(word) ? "What " : "What is ") + word + " " + p.thing1 + " or " + p.thing2 + "?";
}

QString rightThing(int n, const QString& word) {
    const ThingPair& p = thingPair(n);
    // The first entry with the word decides. Pair 2 lists "shorter" twice, once against "taller"
    // and once against "longer"; both name thing 2, so stopping at the first is enough. A repeated
    // word in a list must keep the same right thing.
    for (const WordKey& w : p.words)
        if (w.word == word) return w.right == 1 ? p.thing1 : p.thing2;
    return {};
}

bool judgeCaption(int n, const QString& word, const QString& caption) {
    const QString right = rightThing(n, word);
    // The emptiness test keeps an empty caption from counting as right when the word is not in the
    // pair's list, since both sides would then be empty.
    return !right.isEmpty() && caption == right.toUpper();
}

QString drawWord(Draws& draws, int n, std::int32_t& drawn) {
    const ThingPair& p = thingPair(n);
    if (p.words.isEmpty()) return {};
    draws.reseedFromClock();
    // Scales the draw to a 1-based position: with pair 1's four words, 0.6 gives floor(2.4) + 1 =
    // 3, which is "heavier". The min holds the position at the last word if the scaled draw
    // reaches the list size. A word standing twice has two positions and so comes up more often.
    const int k = std::min(int(std::floor(draws.next() * p.words.size())) + 1, int(p.words.size()));
    drawn = k;
    return p.words[k - 1].word;
}

void checkans(int n, const QString& word, const QString& caption, QString& verdict) {
    if (rightThing(n, word).isEmpty()) return;
    verdict = judgeCaption(n, word, caption) ? "True" : "False";
}

int drawPairNumber(Draws& draws) {
    draws.reseedFromClock();
    // The same scaling over the 40 pairs: a draw of 0.5 gives floor(20) + 1 = 21.
    return std::min(int(std::floor(draws.next() * kPairCount)) + 1, kPairCount);
}

int slotTwoNumber(int slotOne, int drawn) {
    // With slot 1 on pair 7, a draw of 7 becomes 8 and a draw of 12 stays 12; with slot 1 on pair
    // 40, a draw of 40 wraps to 1.
    if (drawn != slotOne) return drawn;
    return drawn >= kPairCount ? 1 : drawn + 1;
}

SheetQuestion getrpara(Draws& draws, int n, std::int32_t& drawn) {
    const ThingPair& p = thingPair(n);
    // The things come back in the bank's spelling; capitals are left to the caller, because
    // questionSentence uses the same spelling.
    return {p.thing1, p.thing2, drawWord(draws, n, drawn)};
}

} // namespace sb::comparesize
