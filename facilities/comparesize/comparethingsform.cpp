// "COMPARE BY SIZE": two questions, each picturing the two things of a pair
// and asking which fits a comparison word.
#include "facilities/comparesize/comparebank.h"
#include "facilities/comparesize/comparesheet.h"
#include "shell/moduleviews.h"
#include "shell/picturequestion.h"

namespace sb::comparesize {

using namespace picturequestion;

namespace {

// Both the screen design and the form's constructor take this one object, so positions and
// captions are changed here for both. Within a slot, the first entry of a list belongs to thing 1
// and the second to thing 2.
const PictureQuestionLayout kLayout{
    .name = "comparethingsform",
    .title = "COMPARE BY SIZE",
    .helpTitle = "COMPARE BY SIZE",
    .instruction = "See the following things and compare by size",
    .instructionPlace = {4680, 1920, 5175, 255},
    .questionSlots = {
        {.question = {1800, 2570, 10935, 375},
         .pictures = {{480, 3360, 5010, 2700}, {5640, 3360, 5010, 2700}},
         .back = {{11080, 3840, 3090, 600}, {11080, 4670, 3090, 600}},
         .option = {{11160, 4005, 2955, 255}, {11160, 4830, 2955, 255}},
         .highlight = {{11110, 3890, 3020, 495}, {11120, 4710, 3015, 495}},
         .mark = {12405, 5475, 375, 375}},
        {.question = {480, 6600, 13695, 375},
         .pictures = {{480, 7320, 5010, 2700}, {5640, 7320, 5010, 2700}},
         .back = {{11080, 7780, 3090, 600}, {11080, 8610, 3090, 600}},
         .option = {{11160, 7950, 2955, 255}, {11160, 8745, 2955, 255}},
         .highlight = {{11120, 7830, 3015, 495}, {11120, 8660, 3015, 495}},
         .mark = {12405, 9405, 375, 375}},
    },
    .questionPt = 11.25,
    .optionPt = 9.75,
    .stretchPictures = true,
    .markFolder = "/ameasurement/",
    .tipPicture = "/ameasurement/amimage.jpg",
    .chosenCaption = 15,
    .panelLeft = 5880,
    .accent = 2,
    .leftEmoji = "\xF0\x9F\x90\x98",  // elephant
    .rightEmoji = "\xF0\x9F\x90\xAD", // mouse
};

const facility::Design& screenDesign() { return layoutDesign(kLayout); }

} // namespace

// Supplies the base screen with what is particular to this exercise: drawing two questions,
// judging a caption and building the two reports. The printed sheet has its own stored rows, so
// printing does not reuse the two questions on the screen.
class comparethingsform : public PictureQuestionScreen {
public:
    comparethingsform() : PictureQuestionScreen(kLayout) {}

    // The slot state lives in the module state, where the clicks and tips read it.
    void getque() override {
        // The members stand for fields of the module state, so assigning through this local object
        // outlasts the call, and isRight can read the same values through an object of its own.
        state::PictureQuestion q;
        q.first = q.second = q.drawnPair = 0;
        q.firstWord.clear();
        q.secondWord.clear();
        q.option1.clear();
        q.option2.clear();
        q.secondOption1.clear();
        q.secondOption2.clear();
        resetSlots();
        q.first = drawPairNumber(programDraws());
        fillSlot(1, q.first, q.firstWord, q.option1, q.option2);
        // Slot 1 must be settled first, as its number is needed to resolve a clash: if both draws
        // give 12, slot 2 shows pair 13.
        q.second = slotTwoNumber(q.first, drawPairNumber(programDraws()));
        fillSlot(2, q.second, q.secondWord, q.secondOption1, q.secondOption2);
    }

protected:
    bool isRight(int slot, const QString& caption) const override {
        // The caption is expected in capitals, as fillSlot displays it. A slot other than 1 or 2
        // counts as wrong.
        const state::PictureQuestion q;
        if (slot == 1) return judgeCaption(q.first, q.firstWord, caption);
        if (slot == 2) return judgeCaption(q.second, q.secondWord, caption);
        return false;
    }
    std::optional<Report> exerciseSheet(bool drawNew) override { return compareExercise(drawNew); }
    std::optional<Report> solutionSheet() override { return compareSolution(); }

private:
    // The three string references are outputs into the slot's stored state, kept in the bank's
    // spelling.
    void fillSlot(int slot, int n, QString& word, QString& thing1, QString& thing2) {
        const ThingPair& p = thingPair(n);
        thing1 = p.thing1;
        thing2 = p.thing2;
        // The word must be stored before showQuestion runs, because the sentence is built from it.
        // Both slots share the one draw position, so slot 2's replaces slot 1's.
        word = drawWord(programDraws(), n, state::PictureQuestion().drawnPair);
        showQuestion(slot, {pictureA(n), pictureB(n)}, questionSentence(n, word), thing1.toUpper(),
                     thing2.toUpper());
    }
};
SB_REGISTER_FACILITY("comparethingsform", comparethingsform, screenDesign)

} // namespace sb::comparesize
