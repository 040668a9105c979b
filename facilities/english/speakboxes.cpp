/*
 * Builds and runs a screen of read-only text boxes, each with a speaker button that reads it
 * aloud. The free functions turn one SpeakBoxesDesign into control rows, painted bars and a
 * facility Design, and the screen is constructed from such parts. At run time prepare() makes the
 * speech helper, start() lets the subclass fill the boxes, and a speaker click hands its box to
 * the helper. The subclass supplies the texts, the index of the box being read and the speech
 * rate. The helper has to exist before a box's text changes, as the Change handler uses it
 * unchecked.
 */
#include "facilities/english/speakboxes.h"
#include "platform/palette.h"
#include "shell/levelwords.h"

#include <algorithm>

namespace sb::english {

namespace {
using namespace facility;

using palette::kGreen;
// The level buttons' hot spots; the marker square sits inside their left end.
constexpr Box kLevelButtons[3] = {{4800, 2520, 1695, 375}, {6600, 2520, 1575, 375}, {8400, 2520, 1575, 375}};
const char* const kLevelNames[3] = {"lbleasy", "lblmedium", "lblhard"};
// The places lie 60 to 100 units inside their buttons' left edges. With a marker 120 wide the
// furthest ends 220 in, short of the captions' inset of 260.
constexpr Spot kMarkerAt[3] = {{4900, 2660}, {6680, 2660}, {8460, 2660}};
} // namespace

// The design's arrays hold five entries, so boxCount may be at most 5. The index k ties tsen(k) to
// lsound(k): lsound_Click() uses the button's index to find the text box.
std::vector<ControlSpec> speakBoxRows(const SpeakBoxesDesign& d) {
    std::vector<ControlSpec> rows;
    // First in the order of tabs: it takes the focus when the screen opens.
    if (d.focusSink)
        rows.push_back({.kind = Kind::TextBox, .name = "Text1", .left = kFocusSinkLeft, .top = 10560, .width = 150, .height = 285});
    for (int k = 0; k < d.boxCount; ++k)
        rows.push_back({.kind = Kind::TextBox, .name = "tsen", .index = k, .left = 1560, .top = d.boxTops[k],
                        .width = d.boxWidth, .height = 495, .font = {"Arial", 20.25}, .locked = true});
    for (int k = 0; k < d.boxCount; ++k)
        rows.push_back({.kind = Kind::Label, .name = "lsound", .index = k, .left = d.soundLeft, .top = d.soundTops[k],
                        .width = 1095, .height = d.soundHeight, .tip = "LISTEN", .glyph = art::Glyph::Speaker});
    // The same flag adds the levels in speakBoxScreenDesign(), so the slot here and the level
    // buttons there come and go together.
    if (d.speedAndLevels) {
        rows.push_back(slot(Part::Levels));
        rows.push_back({.kind = Kind::Slider, .name = "srate", .left = 1875, .top = 2430, .width = 1935, .height = 585,
                        .min = 0, .max = 10, .value = 4, .smallChange = 1, .largeChange = 2});
        rows.push_back({.kind = Kind::Label, .name = "Label1", .left = 360, .top = 2590, .width = 1455, .height = 375,
                        .caption = "SOUND SPEED", .font = {"Arial", 9.75, true}});
    }
    rows.push_back(slot(Part::Tool, 0));
    rows.push_back({.kind = Kind::Label, .name = "Label2", .left = 120, .top = d.instructionTop,
                    .width = d.instructionWidth, .height = 255, .caption = d.instruction,
                    .font = {"Tahoma", 9, true}, .fore = kGreen, .align = AlignCenter});
    rows.push_back({.kind = Kind::Check, .name = "chkSpFlagAync", .left = d.checkLeft, .top = 600, .width = 1215,
                    .height = 255, .caption = "FlagsAsync", .visible = false});
    return rows;
}

std::vector<ArtItem> speakBoxArt(const SpeakBoxesDesign& d) {
    // A bar for every box, reaching under its speaker button.
    std::vector<ArtItem> art;
    // For a box at 3600 the bar runs from 3420 to 4275 and the box from 3600 to 4095, which leaves
    // 180 above and below. The right edge is 120 past the speaker button's, whatever soundLeft is.
    for (int k = 0; k < d.boxCount; ++k) {
        art.push_back({.kind = ArtKind::Panel, .left = 1380, .top = d.boxTops[k] - 180,
                       .width = d.soundLeft + 1095 + 120 - 1380, .height = 855});
    }
    return art;
}

Heading levelNineHeading(const char* title, int accent, const char* leftEmoji, const char* rightEmoji) {
    return {.look = kReadingLook, .title = title, .accent = accent, .leftPicture = leftEmoji,
            .rightPicture = rightEmoji,
            .beforeTitle = {{.kind = ArtKind::Text, .left = 3300, .top = 120, .width = 8055, .height = 300,
                             .text = "LEVEL 9 - ENGLISH", .size = 14}}};
}

Design speakBoxScreenDesign(const SpeakBoxesDesign& d) {
    Design x{
        .name = d.name,
        .width = kEnglishScreenWidth,
        .heading = levelNineHeading(d.heading, d.accent, d.leftEmoji, d.rightEmoji),
        .frame = {.at = kEnglishFrame},
        .tools = {refreshTool("lblreset", {13680, 2400, 735, 615},
                              d.speedAndLevels ? "NEW SENTENCES" : "ANOTHER QUESTION")},
    };
    if (d.speedAndLevels) {
        // A level choice plays no cue: the new sentences are heard when asked for.
        Levels levels{.marker = markerShape("Shape4", {4900, 2660, 120, 120}, 0x000000),
                      .cue = "",
                      .card = {.look = CardLook::Numbers, .captions = {std::begin(kLevelWords), std::end(kLevelWords)}, .size = 14,
                               .inset = 260, .trim = 40}};
        // Both lists are filled in the same order, so marker place k belongs to button k.
        for (int k = 0; k < 3; ++k) {
            levels.buttons.push_back(levelButton(kLevelNames[k], kLevelButtons[k]));
            levels.markerAt.push_back(kMarkerAt[k]);
        }
        x.levels = {levels};
    }
    return x;
}

// The screen keeps a reference to d, not a copy, so the design has to outlive it.
SpeakBoxesScreen::SpeakBoxesScreen(const SpeakBoxesDesign& d, const Design& design, std::span<const ControlSpec> rows,
                                   std::span<const ArtItem> art)
    : FacilityScreen(design, rows, art), design_(d) {}

void SpeakBoxesScreen::prepare() {
    speech = std::make_unique<HighlightedSpeech>(this, m_speakFlags);
    speech->listTexts = true;
}

void SpeakBoxesScreen::bind() {
    onClick("lsound", [this](int index) { lsound_Click(index); });
    // New texts in the box being read stop the reading: its words belong to the old text.
    on("tsen", Ev::Change, [this](EvArgs& a) { speech->textChanged(ctl("tsen", a.index)); });
}

void SpeakBoxesScreen::start() {
    loadContent();
    // The first in the order of tabs holds the focus once the screen shows.
    if (design_.focusSink) ctl("Text1").setFocus();
    else ctl("tsen", 0).setFocus();
}

void SpeakBoxesScreen::Form_Unload() {
    // The helper doesn't exist yet if the screen unloads before prepare() has run.
    if (speech) speech->close();
}

void SpeakBoxesScreen::lsound_Click(int index) {
    if (index < 0 || index >= design_.boxCount) return;
    // The index goes into the subclass's storage and is read back from there, so setSpeakIndex()
    // and speakIndex() have to use the same variable.
    setSpeakIndex(index);
    speech->speak(ctl("tsen", speakIndex()), speakRate(), true);
}

void SpeakBoxesScreen::refreshClicked() {
    // Stopped before the texts change, so that the old reading doesn't run on over new content.
    speech->stop();
    refreshContent();
}

} // namespace sb::english
