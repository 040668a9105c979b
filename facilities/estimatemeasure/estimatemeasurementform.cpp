// "ESTIMATE MEASUREMENT": four questions, each picturing an animal, a bird or
// a thing and offering two measurements; the compare-by-size screen design
// with four slots of one picture each.
#include "facilities/estimatemeasure/estimatebank.h"
#include "facilities/estimatemeasure/estimatesheet.h"
#include "shell/modulestate.h"
#include "shell/moduleviews.h"
#include "shell/picturequestion.h"

namespace sb::estimatemeasure {

using namespace picturequestion;

namespace {

// Builds one slot's places from the few numbers that differ between slots; the sizes are fixed
// here. Option texts and highlights are set off from optionsLeft so that a pair moves as one: with
// optionsLeft 4710 the backs start at 4710, the highlights at 4760 and the texts at 4800.
// optionWidth2 widens the second option's text alone.
SlotPlaces questionSlot(int questionLeft, int questionTop, int questionWidth, int pictureLeft, int pictureTop,
                        int optionsLeft, int backTop1, int backTop2, int optionTop1, int optionTop2,
                        int optionWidth2, int highlightTop1, int highlightTop2, int markLeft, int markTop) {
    return {.question = {questionLeft, questionTop, questionWidth, 375},
            .pictures = {{pictureLeft, pictureTop, 3750, 3150}},
            .back = {{optionsLeft, backTop1, 2535, 600}, {optionsLeft, backTop2, 2535, 600}},
            .option = {{optionsLeft + 90, optionTop1, 2355, 255}, {optionsLeft + 90, optionTop2, optionWidth2, 255}},
            .highlight = {{optionsLeft + 50, highlightTop1, 2430, 495}, {optionsLeft + 50, highlightTop2, 2430, 495}},
            .mark = {markLeft, markTop, 375, 375}};
}

const PictureQuestionLayout kLayout{
    .name = "estimatemeasurementform",
    .title = "ESTIMATE MEASUREMENT",
    .helpTitle = "ESTIMATE MEASUREMENT",
    .instruction = "Look at animals, birds or things and select their estimated measurements",
    .instructionPlace = {2160, 1920, 10575, 255},
    .questionSlots = {
        questionSlot(480, 2580, 6735, 500, 3180, 4710, 3855, 4670, 4020, 4820, 2475, 3900, 4710, 5760, 5445),
        questionSlot(7560, 2580, 5175, 7610, 3180, 11670, 3850, 4670, 4020, 4820, 2355, 3900, 4710, 12720, 5445),
        questionSlot(480, 6550, 6735, 500, 7200, 4710, 7790, 8610, 7960, 8770, 2355, 7830, 8660, 5720, 9360),
        questionSlot(7560, 6555, 6615, 7610, 7200, 11670, 7790, 8610, 7960, 8770, 2355, 7830, 8660, 12720, 9360),
    },
    .questionPt = 9.75,
    .optionPt = 9,
    .stretchPictures = false,
    .markFolder = "/emeasurement/",
    .tipPicture = "/emeasurement/iback.jpg",
    .chosenCaption = 1,
    .panelLeft = 6480,
    .accent = 5,
    .leftEmoji = "\xF0\x9F\x93\x8F",  // ruler
    .rightEmoji = "\xE2\x9A\x96\xEF\xB8\x8F", // balance scale
};

// The registered design and the screen's constructor both take kLayout, so a place changed in the
// table changes for both.
const facility::Design& screenDesign() { return layoutDesign(kLayout); }

} // namespace

class estimatemeasurementform : public PictureQuestionScreen {
public:
    estimatemeasurementform() : PictureQuestionScreen(kLayout) {}

    // Starts a new round: old picks and slots are cleared first, then the numbers 1 to 51 are
    // shuffled and entries 1 to 4 become the picks. Taking them from one permutation is what keeps
    // the four questions different.
    void getque() override {
        const state::Numbers& picks = state::kEstimatePicks;
        picks.clear();
        resetSlots();
        ShufflePermutation(kQuestionCount);
        for (int k = 1; k <= 4; ++k) {
            // The pick has to be stored before getq(k) runs, since getq reads the question number
            // back from the picks, as isRight does later when an option is clicked.
            picks.at(k) = M().shuffledlist[std::size_t(k)];
            getq(k);
        }
    }

protected:
    // The caption is compared with the whole answer key of the slot's question, not with the pair
    // drawn, so it must reach here spelled exactly as the bank gives it. The slot is checked
    // before it is used as an index.
    bool isRight(int slot, const QString& caption) const override {
        if (slot < 1 || slot > 4) return false;
        return isRightAnswer(state::kEstimatePicks.at(slot), caption);
    }
    std::optional<Report> exerciseSheet(bool drawNew) override { return estimateExercise(drawNew); }
    std::optional<Report> solutionSheet() override { return estimateSolution(); }

private:
    // getq1 .. getq4: slot k shows question k of the picks with a newly drawn pair.
    void getq(int k) {
        state::PictureQuestion q;
        // Cleared ahead of the range check, so a pick outside 1..51 leaves empty options and pair
        // 0 instead of the values of the slot filled before.
        q.option1.clear();
        q.option2.clear();
        q.drawnPair = 0;
        const int n = state::kEstimatePicks.at(k);
        if (n < 1 || n > kQuestionCount) return;
        // One draw serves both options; drawing again for the second could put measurements of two
        // different pairs side by side. k goes along to the bank because it words its texts by
        // slot.
        q.drawnPair = drawPair(programDraws());
        q.option1 = optionText(n, q.drawnPair, 1, k);
        q.option2 = optionText(n, q.drawnPair, 2, k);
        showQuestion(k, {questionPicture(n)}, questionText(n, k), q.option1, q.option2);
    }
};
SB_REGISTER_FACILITY("estimatemeasurementform", estimatemeasurementform, screenDesign)

} // namespace sb::estimatemeasure
