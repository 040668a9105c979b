/*
 * Builds the control rows and art items that number screens share, and keeps the chosen range in
 * the module state. The builders only append to or return lists, with no control touched. The
 * range functions work on live state: a click on a range button moves the marker, stores the
 * choice in optflag and resets the print panel's controls, and chosenRange reads that choice back.
 */
#include "facilities/numbers/numbersui.h"

#include "facilities/numbers/numbersart.h"
#include "platform/cues.h"
#include "shell/modulestate.h"

namespace sb::numbers {

using namespace artplace;

// The optflag slots 1 to 10 act as a radio group; the first one set to 1 wins, and with none set
// range 1 is taken.
int chosenRange(int count) {
    for (int k = 1; k <= count && k <= 10; ++k)
        if (M().optflag[std::size_t(k)] == 1) return k;
    return 1;
}

// Only the first count flags are cleared, so count must cover the screen's whole set of buttons or
// an old choice could remain.
void chooseRange(int k, int count) {
    for (int j = 1; j <= count && j <= 10; ++j) M().optflag[std::size_t(j)] = 0;
    if (k >= 1 && k <= 10) M().optflag[std::size_t(k)] = 1;
}

// left and top place only the panel; the other rows carry fixed offsets and name picpoption as
// their parent. SAME and SOLUTION start disabled because no exercise has been made yet.
void addPrintPanel(std::vector<ControlSpec>& rows, int left, int top, const char* exerciseName) {
    const ControlFont buttonFont{"Verdana", 9.75, true};
    rows.push_back({.kind = Kind::PictureBox, .name = "picpoption", .left = left, .top = top, .width = kPanelWidth,
                    .height = kPanelHeight, .visible = false, .picture = "/numbers/printpanel.png"});
    rows.push_back({.kind = Kind::Option, .name = "optnew", .left = kOptNewLeft, .top = kOptTop,
                    .width = kOptWidth, .height = kOptHeight, .caption = "NEW", .font = {"Verdana", 8.25, true},
                    .fore = 0x5A2F26, .parent = "picpoption", .value = 1});
    rows.push_back({.kind = Kind::Option, .name = "optsame", .left = kOptSameLeft, .top = kOptTop,
                    .width = kOptWidth, .height = kOptHeight, .caption = "SAME", .font = {"Verdana", 8.25, true},
                    .fore = 0x5A2F26, .enabled = false, .parent = "picpoption"});
    auto button = [&](const char* name, const char* caption, int t, bool enabled) {
        // The label starts 75 lower and is 75 shorter, so its bottom edge stays at t +
        // kButtonHeight.
        rows.push_back({.kind = Kind::Label, .name = name, .left = kButtonLeft, .top = t + 75,
                        .width = kButtonWidth, .height = kButtonHeight - 75, .caption = caption, .font = buttonFont,
                        .fore = 0xFFFFFF, .enabled = enabled, .parent = "picpoption", .align = AlignCenter});
    };
    button(exerciseName, "EXERCISE", kExerciseTop, true);
    button("lblsolution", "SOLUTION", kSolutionTop, false);
    button("lclose", "CLOSE", kCloseTop, true);
}

void rangeButtonClicked(Screen* s, int k, int markerLeft, int markerTop, int rangeCount, bool chooseNew) {
    PlayCue("\\wave\\rbutton.wav");
    s->ctl("Shape4").move(markerLeft, markerTop);
    chooseRange(k, rangeCount);
    // A kept exercise belongs to the range it was drawn for, so its solution and reprint are shut
    // off when a range is clicked.
    s->ctl("lblsolution").setEnabled(false);
    s->ctl("optsame").setEnabled(false);
    if (chooseNew) s->ctl("optnew").setValue(1);
}

void addButtonArt(std::vector<ArtItem>& art, const ControlSpec& h, const char* text, int textPx, int inset,
                  std::int64_t colour) {
    art.push_back({.kind = ArtKind::Panel, .left = h.left, .top = h.top, .width = h.width, .height = h.height});
    // The inset is also taken off the width, so the text box ends at the card's right edge: an
    // inset of 100 on a width of 1000 leaves 900.
    art.push_back({.kind = ArtKind::Text, .left = h.left + inset, .top = h.top, .width = h.width - inset,
                   .height = h.height,
                   .text = text, .size = textPx, .colour = colour});
}

std::vector<ArtItem> screenHeading(const char* title, int accent, const char* leftEmoji, const char* rightEmoji,
                                   int toolbarHeight) {
    return {
        {.kind = ArtKind::Background, .accent = accent},
        {.kind = ArtKind::Title, .left = 3300, .top = 300, .width = 8055, .height = 900, .text = title,
         .accent = accent},
        {.kind = ArtKind::Emoji, .left = 1700, .top = 260, .width = 980, .height = 980, .emoji = leftEmoji},
        {.kind = ArtKind::Emoji, .left = 11900, .top = 300, .width = 900, .height = 900, .emoji = rightEmoji},
        {.kind = ArtKind::Toolbar, .left = 45, .top = 2280, .width = 14565, .height = toolbarHeight,
         .accent = accent},
    };
}

} // namespace sb::numbers
