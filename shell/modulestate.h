#pragma once
// The module state: the one set of variables that every screen shares. Most
// of it is scratch that the screen in use sets before it reads it; only
// speechvoice, the hand-over pair wordsinput/wordsresult and the word lists
// carry data from one screen to another. Everything starts as zero, empty
// text or no object. Arrays are 1-based: element 0 is never used.
//
// Use it as sb::M().levelno = 1, sb::M().value[13], sb::M().textval[22].

#include <QList>
#include <QString>
#include <QVariant>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace sb {

class Voice;  // the speech voice (platform/speech.h)

// Plain data, so that the whole state can be put back to its start.
struct ModuleData {
    // Loop counters of the screen in use. loopindex is also the counter of
    // ShufflePermutation, which runs up to 99999: 32 bits, not 16, so that it
    // cannot overflow there.
    std::int32_t loopindex = 0;
    std::int32_t stepcount = 0;
    QVariant vcounter;
    std::int16_t imgcounter = 0;

    // ShufflePermutation: both lists re-dimensioned 1..N at each use.
    std::vector<std::int32_t> orderedlist;
    std::vector<std::int32_t> shuffledlist;
    std::int32_t randompick = 0;  // also holds single random draws

    // Level flags optflag1..optflag10.
    std::array<std::int16_t, 11> optflag{};
    // Value block value1..value41 (value10, 11, 12, 21 are solcount, levelno,
    // tipflag, digitmode below).
    std::array<std::int32_t, 42> value{};
    // Numbers of the last printed sheet, sheetval1..sheetval15.
    std::array<std::int32_t, 16> sheetval{};
    // intval1..intval34.
    std::array<std::int16_t, 35> intval{};
    // textval1..textval62 (textval11, 12, 17, 18 are optiontext1, optiontext2,
    // dropnum1, dropnum2 below).
    std::array<QString, 63> textval{};

    // Roles of single screens or families.
    std::int16_t problemsource = 0;  // 0 generated problem, 1 the child's own
    std::int32_t dragindex = 0;
    QString dragtag;
    std::int32_t kindno = 0;
    QList<std::int32_t> numcollection;  // an ordered collection: position p is numcollection[p - 1]
    std::int16_t collpick = 0;
    std::array<std::int16_t, 101> drawnnums{};   // positions 1..100
    std::array<std::int16_t, 101> drawnnums2{};  // positions 1..100
    std::int32_t pickstate = 0;
    std::int32_t pickstate2 = 0;
    std::int32_t pickindexa = 0;
    std::int32_t pickindexa2 = 0;
    std::int32_t pickindexb = 0;
    std::int32_t pickleft1 = 0;
    std::int32_t picktop1 = 0;
    std::int32_t pickleft2 = 0;
    std::int32_t picktop2 = 0;
    std::int32_t speakvalue = 0;
    std::int32_t speakindex = 0;
    std::int32_t m_speakFlags = 0;
    std::int32_t thingkind = 0;
    std::int32_t basketno = 0;  // also read as basketcount
    std::int32_t thingcount = 0;
    std::int32_t thinglimit = 0;
    std::int32_t answerno = 0;
    QString numlisttext;
    QString numwords;
    std::int32_t viewmode = 0;
    std::int32_t vlimit = 0;
    std::int32_t divdigit = 0;
    // The coin and note screens' sums and amounts, in dollars.
    double moneytotal = 0;
    double curtotal = 0;
    double coinsum = 0;
    double targetamount = 0;
    double coinworth = 0;
    double collectsum = 0;
    double collecttarget = 0;
    double coinvalue = 0;
    std::int32_t firstcoin = 0;
    std::int16_t sumstage = 0;
    QString centtext;

    // Shared across screens.
    std::shared_ptr<Voice> speechvoice;  // created by the first speaking screen, replaced by later ones
    QVariant wordsinput;                 // the number text handed to the number-to-words routine
    QString wordsresult;                 // the words it hands back
    std::array<QString, 109> EasyWords{};    // 1..108
    std::array<QString, 192> MediumWords{};  // 1..191
    std::array<QString, 204> HardWords{};    // 1..203
};

class ModuleState : public ModuleData {
public:
    ModuleState();
    ModuleState(const ModuleState&) = delete;
    ModuleState& operator=(const ModuleState&) = delete;

    // Role names of the value block.
    std::int32_t& solcount = value[10];
    std::int32_t& levelno = value[11];
    std::int32_t& tipflag = value[12];
    std::int32_t& digitmode = value[21];
    // Role names of the text values.
    QString& optiontext1 = textval[11];
    QString& optiontext2 = textval[12];
    QString& dropnum1 = textval[17];
    QString& dropnum2 = textval[18];
    std::int32_t& basketcount = basketno;

    // sheetaddends: the 30 addends of the multiple-addition sheets, kept in
    // optflag1..optflag10 (addends 1..10) and intval1..intval20 (11..30).
    // An index outside 1..30 gives a spare slot that nothing else reads.
    std::int16_t& sheetaddend(int k);

    // Everything back to its start (zero, empty, no voice).
    void resetForTests();

private:
    std::int16_t m_spareAddend = 0;
};

ModuleState& M();

// Leaves a random permutation of 1..N in shuffledlist(1..N); orderedlist
// holds 1..N. Draws it from the program's generator as Draws::permutation
// does. N below 1 leaves both lists empty (only the unused element 0).
void ShufflePermutation(int N);
// ShufflePermutation(N), and the order it left: the Shuffle that screens
// hand to logic, so the module's lists stay as the shuffle leaves them.
std::vector<std::int32_t> ShuffledList(int N);

} // namespace sb
