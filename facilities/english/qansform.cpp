// "QUESTIONS AND ANSWERS": an everyday question and two sample answers, each
// read aloud by its speaker button with the word being heard selected.
#include "facilities/english/questionlist.h"
#include "facilities/english/speakboxes.h"
#include "platform/kept.h"
#include "shell/modulestate.h"

namespace sb::english {

namespace {

const SpeakBoxesDesign kQuestions{
    .name = "qansform",
    .heading = "QUESTIONS AND ANSWERS",
    .leftEmoji = "\xE2\x9D\x93",     // question mark
    .rightEmoji = "\xF0\x9F\x92\xAC", // speech balloon
    .accent = 4,
    .boxCount = 3,
    .boxWidth = 10695,
    .boxTops = {4515, 6765, 8370},
    .soundLeft = 12480,
    .soundTops = {3960, 6240, 7800},
    .soundHeight = 1575,
    .instruction = "Click the speaker beside the question or an answer to listen to it. Click refresh for "
                   "another question.",
    .instructionTop = 2600,
    .instructionWidth = 13335,
    .checkLeft = 4560,
    .focusSink = true,
    .speedAndLevels = false,
};

const std::vector<ControlSpec>& rows() {
    return keptOnce([] { return speakBoxRows(kQuestions); });
}
const std::vector<ArtItem>& art() {
    return keptOnce([] {
        std::vector<ArtItem> a = speakBoxArt(kQuestions);
        // Which bar holds what.
        const char* const captions[3] = {"QUESTION", "ANSWER 1", "ANSWER 2"};
        for (int k = 0; k < 3; ++k)
            a.push_back({.kind = ArtKind::Text, .left = 1560, .top = kQuestions.boxTops[k] - 460, .width = 3000,
                         .height = 260, .text = captions[k], .size = 13});
        return a;
    });
}

const facility::Design& design() {
    return keptOnce([] { return speakBoxScreenDesign(kQuestions); });
}

constexpr int kRate = -1;

} // namespace

class qansform : public SpeakBoxesScreen {
public:
    qansform() : SpeakBoxesScreen(kQuestions, design(), rows(), art()) {}

protected:
    void loadContent() override {
        M().stepcount = 1;
        showQuestion();
    }

    void refreshContent() override { showQuestion(); }
    void setSpeakIndex(int index) override { M().speakindex = index; }
    int speakIndex() const override { return M().speakindex; }
    int speakRate() const override { return kRate; }

private:
    // A question picked afresh from all sixty: the first place of a new order.
    void showQuestion() {
        ShufflePermutation(kQuestionCount);
        const std::vector<std::int32_t>& order = M().shuffledlist;
        const std::size_t at = std::size_t(M().stepcount);
        const int q = at < order.size() ? order[at] : 1;
        for (int row = 0; row < 3; ++row) ctl("tsen", row).setText(qalist(row, q));
    }
};
SB_REGISTER_FACILITY("qansform", qansform, design)

} // namespace sb::english
