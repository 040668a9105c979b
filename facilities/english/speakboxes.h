#pragma once
// The design of the sentence and question screens: read-only text boxes
// tsen(k), each with a speaker button lsound(k) that reads it aloud with the
// word being heard selected, a refresh button and the frame buttons. The
// sentence screen adds a speed slider and three level buttons.
#include "facilities/english/highlightedspeech.h"
#include "shell/facility.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace sb::english {

constexpr int kEnglishScreenWidth = 14670;
// Text1 holds the focus at first and must not be seen: beyond the right edge
// of the frame's client area, which is wider than these screens.
constexpr int kFocusSinkLeft = 15000;

struct SpeakBoxesDesign {
    const char* name;
    const char* heading;
    const char* leftEmoji;
    const char* rightEmoji;
    int accent;
    int boxCount;
    int boxWidth;
    int boxTops[5];
    int soundLeft;
    int soundTops[5];
    int soundHeight;
    const char* instruction;
    int instructionTop;
    int instructionWidth;
    int checkLeft;          // the hidden chkSpFlagAync
    bool focusSink;         // Text1 outside the visible area holds the focus at first
    bool speedAndLevels;    // srate with "SOUND SPEED", the level buttons and their marker
};

std::vector<ControlSpec> speakBoxRows(const SpeakBoxesDesign& d);
std::vector<ArtItem> speakBoxArt(const SpeakBoxesDesign& d);
// The heading of the level's speaking and reading screens.
facility::Heading levelNineHeading(const char* title, int accent, const char* leftEmoji, const char* rightEmoji);
// The heading, refresh tool, frame buttons and (with levels) the level
// buttons of a screen of this design.
facility::Design speakBoxScreenDesign(const SpeakBoxesDesign& d);

class SpeakBoxesScreen : public facility::FacilityScreen {
public:
    SpeakBoxesScreen(const SpeakBoxesDesign& d, const facility::Design& design, std::span<const ControlSpec> rows,
                     std::span<const ArtItem> art);

    void Form_Unload() override;

protected:
    // The screen's own load steps after the voice set-up.
    virtual void loadContent() = 0;
    // New texts in the boxes (refresh, after its cue).
    virtual void refreshContent() = 0;
    // Where the clicked box's index is kept, and the rate of a request.
    virtual void setSpeakIndex(int index) = 0;
    virtual int speakIndex() const = 0;
    virtual int speakRate() const = 0;

    void prepare() override;
    void bind() override;
    void start() override;
    void refreshClicked() override;

    void lsound_Click(int index);

    std::unique_ptr<HighlightedSpeech> speech;
    std::int32_t m_speakFlags = 0;

private:
    const SpeakBoxesDesign& design_;
};

} // namespace sb::english
