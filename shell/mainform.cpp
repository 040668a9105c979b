// The welcome screen: the feature list and Start.
#include "platform/cues.h"
#include "platform/frame.h"
#include "platform/screen.h"
#include "shell/facility.h"
#include "shell/modulestate.h"

namespace sb {

namespace {

// Puts up the welcome screen: nine coloured bullets with captions, a start button, and buttons to
// minimise and exit. FEATURE expands to two specs, a bullet and its label with the same index, so
// it fits only inside an initialiser list. The tops it gives are provisional, since Form_Load
// restacks both columns, fills in captions and colours from the feature table, and then reveals
// the start button. From there control passes to the first level menu or ends the program.
#define FEATURE(k)                                                                                            \
    ControlSpec{.kind = Kind::Shape, .name = "s", .index = k, .left = 10995, .top = 4000 + 400 * k, .width = 135, \
                .height = 135, .fill = 0, .border = kNone},                                                       \
        ControlSpec {                                                                                           \
        .kind = Kind::Label, .name = "l", .index = k, .left = 11280, .top = 3950 + 420 * k, .width = 3240,      \
        .height = 195, .font = {"Arial", 9, true}                                                               \
    }

// The nine pairs give s and l the indexes 1 to 9, which the loops in Form_Load walk. A further
// feature needs a pair here, a row in kFeatures and longer loops.
const ControlSpec kControls[] = {
    FEATURE(1), FEATURE(2), FEATURE(3), FEATURE(4), FEATURE(5), FEATURE(6), FEATURE(7), FEATURE(8), FEATURE(9),
    {.kind = Kind::Label, .name = "lblstart", .left = 6480, .top = 7560, .width = 1575, .height = 615,
     .visible = false, .enabled = false, .glyph = art::Glyph::Start},
    {.kind = Kind::Label, .name = "lblminimize", .left = 13720, .top = 90, .width = 375, .height = 345,
     .tip = "MINIMIZE", .glyph = art::Glyph::Minimize},
    {.kind = Kind::Label, .name = "lblclose", .left = 14190, .top = 90, .width = 375, .height = 345, .tip = "EXIT",
     .glyph = art::Glyph::Close},
};
#undef FEATURE

const ArtItem kArt[] = {
    {.kind = ArtKind::Background, .accent = 1},
    {.kind = ArtKind::Title, .left = 1200, .top = 900, .width = 12450, .height = 1500, .text = "SCHOOLBAG",
     .accent = 1},
    {.kind = ArtKind::Text, .left = 1200, .top = 2500, .width = 12450, .height = 600,
     .text = "Maths and English for young learners", .size = 24, .colour = 0x6B3A1F},
    {.kind = ArtKind::Emoji, .left = 1500, .top = 3700, .width = 2600, .height = 2600, .emoji = "\xF0\x9F\x8E\x92"},
    {.kind = ArtKind::Emoji, .left = 4500, .top = 3900, .width = 1700, .height = 1700, .emoji = "\xF0\x9F\x93\x9A"},
    {.kind = ArtKind::Emoji, .left = 6700, .top = 4100, .width = 1500, .height = 1500, .emoji = "\xE2\x9C\x8F\xEF\xB8\x8F"},
    {.kind = ArtKind::Emoji, .left = 8400, .top = 3800, .width = 1700, .height = 1700, .emoji = "\xF0\x9F\x94\xA2"},
    // Wide enough for the longest line of the list at the list's one size.
    {.kind = ArtKind::Panel, .left = 10800, .top = 3900, .width = 3840, .height = 3400},
    {.kind = ArtKind::Text, .left = 1200, .top = 6500, .width = 8700, .height = 700,
     .text = "Click START to begin!", .size = 22, .colour = 0x2F6B1F},
};

struct Feature {
    const char* caption;
    std::int64_t colour;
};
// Row k - 1 serves bullet and label k; the colour is applied to the bullet only.
const Feature kFeatures[9] = {
    {"9 LEVELS", 192},
    {"96 FACILITIES", 32768},
    {"52 ON-SCREEN SOLUTIONS", 8388736},
    {"20 MY PROBLEMS AND SOLUTIONS", 8421376},
    {"172 PRINTABLE EXERCISES", 16711680},
    {"120 PRINTABLE SOLUTIONS", 16576},
    {"24 PRINTABLE ANSWER SHEETS", 32896},
    {"12 FACILITIES TO LEARN ENGLISH", 12583104},
    {"ON-SCREEN HELP", 32768},
};

class mainform : public Screen {
public:
    mainform() : Screen("mainform", kControls, kArt, 14880, 11000) {}

    void Form_Load() override {
        // The list stands 325 twips a line, each bullet 45 twips below its line's top.
        auto& loopindex = M().loopindex; // the shared scratch counter
        // Each later bullet takes its top from the one before, so the first is set before the loop
        // and the loop must run upwards. Bullet 9 ends at 4325 + 8 * 325 = 6925.
        ctl("s", 1).setTop(4325);
        // loopindex is a reference into shared state, so nothing called in the loop body may
        // change it. It is left at 10 when the loop ends.
        for (loopindex = 2; loopindex <= 9; ++loopindex)
            ctl("s", loopindex).setTop(ctl("s", loopindex - 1).top() + 325);
        ctl("l", 1).setTop(4280);
        // Same chain for the labels: the ninth stands at 6880 and ends at 7075, above the panel's
        // lower edge at 7300.
        for (loopindex = 2; loopindex <= 9; ++loopindex)
            ctl("l", loopindex).setTop(ctl("l", loopindex - 1).top() + 325);
        for (int k = 1; k <= 9; ++k) {
            ctl("l", k).setCaption(kFeatures[k - 1].caption);
            ctl("s", k).setFillColor(kFeatures[k - 1].colour);
        }
        // The start button is declared hidden and disabled, so it needs both calls before it can
        // be seen and clicked.
        ctl("lblstart").setVisible(true);
        ctl("lblstart").setEnabled(true);

        // The handler does not unload this screen before showing the menu.
        onClick("lblstart", [] {
            PlayCue("\\wave\\start.wav");
            frame().showScreen("facilityform");
        });
        onClick("lblminimize", [this] {
            PlayCue(facility::kMenuCue);
            minimizeFrame();
        });
        // Exit ends the whole program, unlike the close button of the help screen, which unloads
        // only that screen.
        onClick("lblclose", [] {
            PlayCue(facility::kMenuCue);
            frame().endProgram();
        });
    }
};

} // namespace
SB_REGISTER_SCREEN("mainform", mainform)

} // namespace sb
