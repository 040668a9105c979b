// "COMPARE BY SIZE": two questions, each picturing the two things of a pair
// and asking which fits a comparison word.
#include "facilities/comparesize/comparebank.h"
#include "facilities/comparesize/comparesheet.h"
#include "facilities/comparesize/pictureoptions.h"
#include "shell/modulestate.h"

namespace sb::comparesize {

using namespace pictureoptions;

namespace {

const PictureOptionsDesign kDesign{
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

} // namespace

class comparethingsform : public PictureOptionsScreen {
public:
    comparethingsform() : PictureOptionsScreen(kDesign) {}

    // The slot state lives in the module state, where the clicks and tips read it.
    void getque() override {
        ModuleState& m = M();
        m.value[1] = m.value[2] = m.value[5] = 0;
        m.textval[1].clear();
        m.textval[2].clear();
        m.optiontext1.clear();
        m.optiontext2.clear();
        m.textval[13].clear();
        m.textval[14].clear();
        resetSlots();
        m.value[1] = drawPairNumber(programDraws());
        fillSlot(1, m.value[1], m.textval[1], m.optiontext1, m.optiontext2);
        m.value[2] = slotTwoNumber(m.value[1], drawPairNumber(programDraws()));
        fillSlot(2, m.value[2], m.textval[2], m.textval[13], m.textval[14]);
    }

protected:
    bool isRight(int slot, const QString& caption) const override {
        if (slot == 1) return judgeCaption(M().value[1], M().textval[1], caption);
        if (slot == 2) return judgeCaption(M().value[2], M().textval[2], caption);
        return false;
    }
    Report exerciseSheet(bool drawNew) override { return compareExercise(drawNew); }
    Report solutionSheet() override { return compareSolution(); }

private:
    void fillSlot(int slot, int n, QString& word, QString& thing1, QString& thing2) {
        const ThingPair& p = thingPair(n);
        thing1 = p.thing1;
        thing2 = p.thing2;
        word = drawWord(programDraws(), n, M().value[5]);
        showQuestion(slot, {pictureA(n), pictureB(n)}, questionSentence(n, word), thing1.toUpper(),
                     thing2.toUpper());
    }
};
SB_REGISTER_SCREEN("comparethingsform", comparethingsform)

} // namespace sb::comparesize
