// "LISTEN AND SPEAK SENTENCES": five everyday sentences of a level, each read
// aloud by its speaker button with the word being heard selected.
#include "facilities/english/sentencelists.h"
#include "facilities/english/speakboxes.h"
#include "platform/kept.h"
#include "shell/moduleviews.h"

namespace sb::english {

namespace {

const SpeakBoxesDesign kSentences{
    .name = "csenform",
    .heading = "LISTEN AND SPEAK SENTENCES",
    .leftEmoji = "\xF0\x9F\x97\xA3\xEF\xB8\x8F", // speaking head
    .rightEmoji = "\xF0\x9F\x91\x82",            // ear
    .accent = 2,
    .boxCount = 5,
    .boxWidth = 10455,
    .boxTops = {3615, 5055, 6495, 7950, 9375},
    .soundLeft = 12240,
    .soundTops = {3360, 4800, 6240, 7680, 9120},
    .soundHeight = 1095,
    .instruction = "Click the speaker beside a sentence to listen to it. Choose a level, set the sound speed, "
                   "or click refresh for new sentences.",
    .instructionTop = 1920,
    .instructionWidth = 14295,
    .checkLeft = 3240,
    .focusSink = false,
    .speedAndLevels = true,
};

const std::vector<ControlSpec>& rows() {
    return keptOnce([] { return speakBoxRows(kSentences); });
}
const std::vector<ArtItem>& art() {
    return keptOnce([] { return speakBoxArt(kSentences); });
}

const facility::Design& design() {
    return keptOnce([] { return speakBoxScreenDesign(kSentences); });
}

// Must agree with boxCount in kSentences, because drawSentences writes to tsen 0 up to kShown - 1.
constexpr int kShown = 5;

} // namespace

// Supplies the sentences and the speaking state to the shared speaker-box screen. Opening, a
// chosen level and refresh all end in drawSentences, and the level is remembered in the shared
// spelling state so that refresh draws from the same one.
class csenform : public SpeakBoxesScreen {
public:
    csenform() : SpeakBoxesScreen(kSentences, design(), rows(), art()) {}

protected:
    void loadContent() override {
        // drawSentences reads the shuffled order from stepcount on, and it needs the lists filled,
        // so both come before the first draw.
        M().stepcount = 1;
        state::Spelling().difficulty = 1;
        ctl("srate").setValue(4);
        fillSentenceScreenLists(lists);
        drawSentences(1);
    }
    void levelChosen(int, int level) override {
        drawSentences(level);
        state::Spelling().difficulty = level;
    }

    void refreshContent() override { drawSentences(state::Spelling().difficulty); }
    void setSpeakIndex(int index) override { speakindex = std::int16_t(index); }
    int speakIndex() const override { return speakindex; }
    // The slider value is negated for the voice: the opening position 4 gives a rate of -4.
    int speakRate() const override { return -ctl("srate").value(); }

private:
    // Five different places of the level's list, in a fresh random order.
    void drawSentences(int levelno) {
        ShufflePermutation(int(lists.level(levelno).size()));
        const std::vector<std::int32_t>& order = M().shuffledlist;
        for (int k = 0; k < kShown; ++k) {
            // With stepcount at 1 the five boxes take order[1] to order[5]. Those places are
            // distinct, so no place of the list is used twice; when the order is too short, the
            // remaining boxes are emptied.
            const std::size_t at = std::size_t(M().stepcount + k);
            const QString s = at < order.size() ? lists.at(levelno, order[at]) : QString();
            ctl("tsen", k).setText(sentenceCase(s));
        }
    }

    SentenceLists lists;
    std::int16_t speakindex = 0;
};
SB_REGISTER_FACILITY("csenform", csenform, design)

} // namespace sb::english
