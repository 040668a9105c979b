#include "facilities/english/speakboxes.h"

#include "platform/cues.h"
#include "shell/screenservices.h"

#include <algorithm>

namespace sb::english {

namespace {
constexpr std::int64_t kGreen = 0x008000;
// The level buttons' hot spots; the marker square sits inside their left end.
constexpr ControlSpec kLevelButtons[3] = {
    {.kind = Kind::Label, .name = "lbleasy", .left = 4800, .top = 2520, .width = 1695, .height = 375},
    {.kind = Kind::Label, .name = "lblmedium", .left = 6600, .top = 2520, .width = 1575, .height = 375},
    {.kind = Kind::Label, .name = "lblhard", .left = 8400, .top = 2520, .width = 1575, .height = 375},
};
const char* const kLevelCaptions[3] = {"EASY", "MEDIUM", "HARD"};
} // namespace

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
    if (d.speedAndLevels) {
        for (const ControlSpec& b : kLevelButtons) rows.push_back(b);
        rows.push_back({.kind = Kind::Shape, .name = "Shape4", .left = 4900, .top = 2660, .width = 120, .height = 120,
                        .fill = 0x000000, .border = kNone});
        rows.push_back({.kind = Kind::Slider, .name = "srate", .left = 1875, .top = 2430, .width = 1935, .height = 585,
                        .min = 0, .max = 10, .value = 4, .smallChange = 1, .largeChange = 2});
        rows.push_back({.kind = Kind::Label, .name = "Label1", .left = 360, .top = 2590, .width = 1455, .height = 375,
                        .caption = "SOUND SPEED", .font = {"Arial", 9.75, true}});
    }
    rows.push_back({.kind = Kind::Label, .name = "lblreset", .left = 13680, .top = 2400, .width = 735, .height = 615,
                    .tip = d.speedAndLevels ? "NEW SENTENCES" : "ANOTHER QUESTION", .glyph = art::Glyph::Refresh});
    rows.push_back({.kind = Kind::Label, .name = "Label2", .left = 120, .top = d.instructionTop,
                    .width = d.instructionWidth, .height = 255, .caption = d.instruction,
                    .font = {"Tahoma", 9, true}, .fore = kGreen, .align = AlignCenter});
    rows.push_back({.kind = Kind::Check, .name = "chkSpFlagAync", .left = d.checkLeft, .top = 600, .width = 1215,
                    .height = 255, .caption = "FlagsAsync", .visible = false});
    rows.push_back({.kind = Kind::Label, .name = "lblminimize", .left = 13740, .top = 30, .width = 345, .height = 345,
                    .tip = "MINIMIZE", .glyph = art::Glyph::Minimize});
    rows.push_back({.kind = Kind::Label, .name = "lblclose", .left = 14240, .top = 30, .width = 345, .height = 345,
                    .tip = "CLOSE", .glyph = art::Glyph::Close});
    return rows;
}

std::vector<ArtItem> speakBoxArt(const SpeakBoxesDesign& d) {
    std::vector<ArtItem> art = {
        {.kind = ArtKind::Background, .accent = d.accent},
        {.kind = ArtKind::Text, .left = 3300, .top = 120, .width = 8055, .height = 300, .text = "LEVEL 9 - ENGLISH",
         .size = 14},
        {.kind = ArtKind::Title, .left = 3300, .top = 450, .width = 8055, .height = 900, .text = d.heading,
         .accent = d.accent},
        {.kind = ArtKind::Emoji, .left = 1900, .top = 420, .width = 980, .height = 980, .emoji = d.leftEmoji},
        {.kind = ArtKind::Emoji, .left = 11800, .top = 420, .width = 980, .height = 980, .emoji = d.rightEmoji},
        {.kind = ArtKind::Toolbar, .left = 45, .top = 2280, .width = 14565, .height = 840, .accent = d.accent},
    };
    if (d.speedAndLevels)
        for (int i = 0; i < 3; ++i) {
            const ControlSpec& b = kLevelButtons[i];
            art.push_back({.kind = ArtKind::Panel, .left = b.left, .top = b.top, .width = b.width, .height = b.height});
            art.push_back({.kind = ArtKind::Text, .left = b.left + 260, .top = b.top, .width = b.width - 300,
                           .height = b.height, .text = kLevelCaptions[i], .size = 14});
        }
    // A bar for every box, reaching under its speaker button.
    for (int k = 0; k < d.boxCount; ++k) {
        art.push_back({.kind = ArtKind::Panel, .left = 1380, .top = d.boxTops[k] - 180,
                       .width = d.soundLeft + 1095 + 120 - 1380, .height = 855});
    }
    return art;
}

SpeakBoxesScreen::SpeakBoxesScreen(const SpeakBoxesDesign& d, std::span<const ControlSpec> rows,
                                   std::span<const ArtItem> art)
    : Screen(d.name, rows, art, kEnglishScreenWidth, 10800), design_(d) {}

void SpeakBoxesScreen::Form_Load() {
    speech = std::make_unique<HighlightedSpeech>(this, m_speakFlags);
    onClick("lsound", [this](int index) { lsound_Click(index); });
    onClick("lblreset", [this] { lblreset_Click(); });
    // New texts in the box being read stop the reading: its words belong to the old text.
    on("tsen", Ev::Change, [this](EvArgs& a) { speech->textChanged(ctl("tsen", a.index)); });
    attachFrameButtons(this, QString());
    loadContent();
    // The first in the order of tabs holds the focus once the screen shows.
    if (design_.focusSink) ctl("Text1").setFocus();
    else ctl("tsen", 0).setFocus();
}

void SpeakBoxesScreen::Form_Unload() {
    if (speech) speech->close();
}

void SpeakBoxesScreen::lsound_Click(int index) {
    if (index < 0 || index >= design_.boxCount) return;
    setSpeakIndex(index);
    speech->speak(ctl("tsen", speakIndex()), speakRate(), true);
}

void SpeakBoxesScreen::lblreset_Click() {
    PlayCue("\\wave\\refresh.wav");
    speech->stop();
    refreshContent();
}

} // namespace sb::english
