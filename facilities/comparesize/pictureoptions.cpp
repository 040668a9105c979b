/*
 * Builds a screen of up to four two-option picture questions from a design record and runs its
 * clicks, while a derived class draws the questions and judges the captions. The design is turned
 * into control and artwork lists once, kept under its address, so it must stay in place and
 * unchanged while a screen uses it. Form_Load binds the handlers and then calls getque for the
 * first question. A click on an option stores its caption in the shared module state, asks isRight
 * and paints the result. SOLUTION prints the sheet that EXERCISE stored, so EXERCISE has to come
 * first.
 */
#include "facilities/comparesize/pictureoptions.h"

#include "platform/cues.h"
#include "shell/modulestate.h"
#include "shell/screenservices.h"
#include "shell/workedpanels.h"

#include <map>

namespace sb::pictureoptions {

namespace {

// Colours keep red in the lowest byte, then green, then blue: 128 is 0x000080 and shows as dark
// red, not as dark blue.
constexpr std::int64_t kGreen = 32768;  // 008000
constexpr std::int64_t kDarkRed = 128;  // 000080
constexpr std::int64_t kGrey = 8421504; // 808080
constexpr std::int64_t kOptionInk = 0x5A2F26;

// Control tables keep plain C strings: the names of up to four slots.
const char* const kQuestion[] = {"lblque1", "lblque2", "lblque3", "lblque4"};
const char* const kPictures[] = {"iq1", "iq2", "iq3", "iq4"};
const char* const kBacks[] = {"lq1back", "lq2back", "lq3back", "lq4back"};
const char* const kOptions[] = {"lq1a", "lq2a", "lq3a", "lq4a"};
const char* const kMarks[] = {"ians1", "ians2", "ians3", "ians4"};
// Two highlights per slot, in slot order: option 2 of slot 3 is entry 2 * 2 + 1 = 5, which is
// shp6.
const char* const kShapes[] = {"shp1", "shp2", "shp3", "shp4", "shp5", "shp6", "shp7", "shp8"};
// The name tables above have four entries, and kShapes twice as many, so a higher limit needs
// longer tables first.
constexpr int kMaxSlots = 4;

// Works on its own copy of the spec, so a spec written in place can be given its rectangle and
// pushed in one expression. A position already in the spec is overwritten.
ControlSpec at(ControlSpec s, const Place& p) {
    s.left = p.left;
    s.top = p.top;
    s.width = p.width;
    s.height = p.height;
    return s;
}


} // namespace

// The order of the pushes is the stacking order, so moving a block changes what covers what. Slots
// past the fourth get no controls. Element indexes start at 1, which is what the click handlers
// and showQuestion count with.
std::vector<ControlSpec> composeControls(const PictureOptionsDesign& d) {
    std::vector<ControlSpec> c;
    const int slotTotal = std::min(int(d.questionSlots.size()), kMaxSlots);
    // From bottom to top: option backgrounds, buttons, pictures, question
    // lines, options, marks, highlights and the print panel above everything.
    for (int k = 0; k < slotTotal; ++k)
        for (int i = 0; i < 2; ++i)
            c.push_back(at({.kind = Kind::Image, .name = kBacks[k], .index = i + 1, .stretch = true},
                           d.questionSlots[std::size_t(k)].back[i]));
    c.push_back(at({.kind = Kind::Label, .name = "Label6", .caption = d.instruction, .font = {"Tahoma", 9, true},
                    .fore = kGreen, .align = AlignCenter},
                   d.instructionPlace));
    c.push_back({.kind = Kind::Label, .name = "lblrefresh", .left = 12840, .top = 2400, .width = 495, .height = 615,
                 .tip = "REFRESH", .glyph = art::Glyph::Refresh});
    c.push_back({.kind = Kind::Label, .name = "lblprint", .left = 13440, .top = 2400, .width = 375, .height = 615,
                 .tip = "PRINT", .glyph = art::Glyph::Print});
    c.push_back({.kind = Kind::Label, .name = "lbltip", .left = 13920, .top = 2400, .width = 375, .height = 615,
                 .tip = "SHOW ANSWERS", .glyph = art::Glyph::Star});
    // These are copies, so shifting them here leaves the shared button specs as they are.
    ControlSpec help = kHelpButton, minimize = kMinimizeButton, close = kCloseButton;
    help.left = 13300;
    minimize.left = 13740;
    close.left = 14190;
    c.insert(c.end(), {help, minimize, close});
    for (int k = 0; k < slotTotal; ++k) {
        const SlotPlaces& s = d.questionSlots[std::size_t(k)];
        for (std::size_t j = 0; j < s.pictures.size(); ++j)
            c.push_back(at({.kind = Kind::Image, .name = kPictures[k], .index = int(j) + 1,
                            .stretch = d.stretchPictures},
                           s.pictures[j]));
    }
    for (int k = 0; k < slotTotal; ++k)
        c.push_back(at({.kind = Kind::Label, .name = kQuestion[k], .font = {"Arial", d.questionPt, true},
                        .fore = kDarkRed, .align = AlignCenter},
                       d.questionSlots[std::size_t(k)].question));
    for (int k = 0; k < slotTotal; ++k)
        for (int i = 0; i < 2; ++i)
            c.push_back(at({.kind = Kind::Label, .name = kOptions[k], .index = i + 1,
                            .font = {"Verdana", d.optionPt, true}, .fore = kOptionInk, .align = AlignCenter},
                           d.questionSlots[std::size_t(k)].option[i]));
    for (int k = 0; k < slotTotal; ++k)
        c.push_back(at({.kind = Kind::Image, .name = kMarks[k], .picture = "/images/que1.gif", .stretch = true},
                       d.questionSlots[std::size_t(k)].mark));
    for (int k = 0; k < slotTotal; ++k)
        for (int i = 0; i < 2; ++i)
            c.push_back(at({.kind = Kind::Shape, .name = kShapes[2 * k + i], .border = kGrey, .borderWidth = 2},
                           d.questionSlots[std::size_t(k)].highlight[i]));

    worked::addPrintPanel(c, {.left = d.panelLeft, .top = 3960, .band = "Shape2", .solutionCaption = "SOLUTION",
                              .exerciseName = "lblexercise"});
    return c;
}

std::vector<ArtItem> composeArt(const PictureOptionsDesign& d) {
    std::vector<ArtItem> a;
    a.push_back({.kind = ArtKind::Background, .accent = d.accent});
    a.push_back({.kind = ArtKind::Title, .left = 3300, .top = 420, .width = 8055, .height = 900, .text = d.title,
                 .accent = d.accent});
    // An empty text leaves the picture out. The first character is read through the pointer, so a
    // design must not hold null here.
    if (*d.leftEmoji)
        a.push_back({.kind = ArtKind::Emoji, .left = 1900, .top = 380, .width = 980, .height = 980,
                     .emoji = d.leftEmoji});
    if (*d.rightEmoji)
        a.push_back({.kind = ArtKind::Emoji, .left = 11780, .top = 380, .width = 980, .height = 980,
                     .emoji = d.rightEmoji});
    // The question panes: one around each slot's pictures, question and options.
    for (const SlotPlaces& s : d.questionSlots) {
        // The pane starts as the question's rectangle and grows to the smallest box that also
        // holds the pictures, the option backgrounds and the mark. With a question at left 1000,
        // width 2000 and a picture at left 800, width 900, it runs from 800 to 3000.
        int left = s.question.left, top = s.question.top, right = s.question.left + s.question.width,
            bottom = s.question.top + s.question.height;
        auto grow = [&](const Place& p) {
            left = std::min(left, p.left);
            top = std::min(top, p.top);
            right = std::max(right, p.left + p.width);
            bottom = std::max(bottom, p.top + p.height);
        };
        for (const Place& p : s.pictures) grow(p);
        for (const Place& p : s.back) grow(p);
        grow(s.mark);
        // The margin is 120 at the left and right, 60 above and 90 below: a box from 800 to 3000
        // gives left 680 and width 2440.
        a.push_back({.kind = ArtKind::Panel, .left = left - 120, .top = top - 60, .width = right - left + 240,
                     .height = bottom - top + 150});
        // The painted option frames the backgrounds lie on.
        for (const Place& p : s.back)
            a.push_back({.kind = ArtKind::Panel, .left = p.left, .top = p.top, .width = p.width, .height = p.height});
    }
    // The strip under the refresh, print and star glyphs.
    a.push_back({.kind = ArtKind::Toolbar, .left = 12750, .top = 2340, .width = 1620, .height = 735,
                 .accent = d.accent});
    return a;
}

namespace {
// Composes a design's controls on first use and returns the same list afterwards. The key is the
// address, not the content, so a later change to the design would not show. Adding to a std::map
// leaves its other entries where they are, so references handed out earlier stay valid.
const std::vector<ControlSpec>& controlsOf(const PictureOptionsDesign& d) {
    static std::map<const PictureOptionsDesign*, std::vector<ControlSpec>> cache;
    auto it = cache.find(&d);
    if (it == cache.end()) it = cache.emplace(&d, composeControls(d)).first;
    return it->second;
}
const std::vector<ArtItem>& artOf(const PictureOptionsDesign& d) {
    static std::map<const PictureOptionsDesign*, std::vector<ArtItem>> cache;
    auto it = cache.find(&d);
    if (it == cache.end()) it = cache.emplace(&d, composeArt(d)).first;
    return it->second;
}
} // namespace

// design_ is a reference, so a temporary must not be passed here.
PictureOptionsScreen::PictureOptionsScreen(const PictureOptionsDesign& d)
    : Screen(d.name, controlsOf(d), artOf(d)), design_(d) {}

// The first draw waits until here because getque is pure virtual: called from the constructor, it
// could not reach the derived class.
void PictureOptionsScreen::Form_Load() {
    const int slotTotal = std::min(slotCount(), kMaxSlots);
    for (int k = 1; k <= slotTotal; ++k) {
        // The slot number k is captured by value, since the loop variable is gone by the time of a
        // click. The index i tells the two options apart.
        onClick(kOptions[k - 1], [this, k](int i) { option_Click(k, i); });
        on(kOptions[k - 1], Ev::MouseMove, [this, k](EvArgs& a) { option_MouseMove(k, a.index); });
    }
    on("Form", Ev::MouseMove, [this, slotTotal](EvArgs&) {
        for (int j = 0; j < 2 * slotTotal; ++j) ctl(kShapes[j]).setVisible(false);
    });
    onClick("lblrefresh", [this] {
        PlayCue("\\wave\\refresh.wav");
        getque();
    });
    onClick("lbltip", [this] { lbltip_Click(); });
    onClick("lblprint", [this] { lblprint_Click(); });
    onClick("lclose", [this] {
        PlayCue("\\wave\\print.wav");
        worked::hidePrintPanel(this);
    });
    onClick("lblexercise", [this] { lblexercise_Click(); });
    onClick("lblsolution", [this] { lblsolution_Click(); });
    attachFrameButtons(this, design_.helpTitle);

    for (int j = 0; j < 2 * slotTotal; ++j) ctl(kShapes[j]).setVisible(false);
    getque();
}

// Slots count from 1. A number outside 1 to 4 gives an empty Ctl instead of reading past the name
// table.
Ctl PictureOptionsScreen::option(int slot, int i) const {
    return slot >= 1 && slot <= kMaxSlots ? ctl(kOptions[slot - 1], i) : Ctl();
}
Ctl PictureOptionsScreen::background(int slot, int i) const {
    return slot >= 1 && slot <= kMaxSlots ? ctl(kBacks[slot - 1], i) : Ctl();
}
Ctl PictureOptionsScreen::mark(int slot) const {
    return slot >= 1 && slot <= kMaxSlots ? ctl(kMarks[slot - 1]) : Ctl();
}

// Undoes what option_Click leaves behind: the marking picture, the disabled other option and the
// mark. Without it a new question would open with one option still locked.
void PictureOptionsScreen::resetSlots() {
    const int slotTotal = std::min(slotCount(), kMaxSlots);
    for (int k = 1; k <= slotTotal; ++k)
        for (int i = 1; i <= 2; ++i) background(k, i).clearPicture();
    for (int k = 1; k <= slotTotal; ++k)
        for (int i = 1; i <= 2; ++i) option(k, i).setEnabled(true);
    for (int k = 1; k <= slotTotal; ++k) showMark(mark(k), Mark::Empty, true);
}

void PictureOptionsScreen::showQuestion(int slot, const QStringList& pictures, const QString& question,
                                        const QString& option1, const QString& option2) {
    if (slot < 1 || slot > kMaxSlots) return;
    // Picture n of the list goes to element n + 1. With a shorter list than last time, the
    // remaining elements keep their earlier picture.
    for (int j = 0; j < pictures.size(); ++j) ctl(kPictures[slot - 1], j + 1).setPicture(pictures[j]);
    ctl(kQuestion[slot - 1]).setCaption(question);
    option(slot, 1).setCaption(option1);
    option(slot, 2).setCaption(option2);
}

void PictureOptionsScreen::option_Click(int slot, int i) {
    if (i != 1 && i != 2) return;
    PlayCue("\\wave\\fac3s1.wav");
    // 3 - i is the other option: 1 gives 2 and 2 gives 1. Locking it makes the first choice final
    // until resetSlots enables both again.
    option(slot, 3 - i).setEnabled(false);
    // A reference into the module state, so the assignment below is what stores the caption for
    // code outside this class.
    QString& chosen = M().textval[std::size_t(design_.chosenCaption)];
    chosen = option(slot, i).caption();
    const bool right = isRight(slot, chosen);
    showMark(mark(slot), right ? Mark::Right : Mark::Wrong, true);
    background(slot, i).setPicture(QString(design_.markFolder) + (right ? "ctimage.jpg" : "cfimage.jpg"));
}

void PictureOptionsScreen::option_MouseMove(int slot, int i) {
    if (i != 1 && i != 2) return;
    // For slot 2, option 1 the first index is 2 * 1 + 0 = 2 (shp3, shown) and the second is 2 * 1
    // + 1 = 3 (shp4, hidden), so one highlight of the pair is lit at a time.
    ctl(kShapes[2 * (slot - 1) + i - 1]).setVisible(true);
    ctl(kShapes[2 * (slot - 1) + 2 - i]).setVisible(false);
}

void PictureOptionsScreen::lbltip_Click() {
    PlayCue("\\wave\\icheck.wav");
    const int slotTotal = std::min(slotCount(), kMaxSlots);
    // The marks are emptied first, so that a mark from an earlier click does not stand beside the
    // revealed answer.
    for (int k = 1; k <= slotTotal; ++k) showMark(mark(k), Mark::Empty, true);
    for (int k = 1; k <= slotTotal; ++k) ctip(k);
}

void PictureOptionsScreen::ctip(int slot) {
    for (int i = 1; i <= 2; ++i)
        if (isRight(slot, option(slot, i).caption())) {
            background(slot, i).setPicture(design_.tipPicture);
            return;
        }
}

void PictureOptionsScreen::lblprint_Click() {
    PlayCue("\\wave\\print.wav");
    worked::showPrintPanel(this);
}

void PictureOptionsScreen::lblexercise_Click() {
    PlayCue("\\wave\\print.wav");
    // A nonzero optnew asks for a fresh draw, zero for a reprint of the stored sheet. It is read
    // before the panel is hidden.
    Report r = exerciseSheet(ctl("optnew").value() != 0);
    r.refresh();
    r.show();
    // From here on a sheet exists, so SAME and SOLUTION have something to print and can be
    // enabled.
    ctl("optsame").setEnabled(true);
    worked::hidePrintPanel(this);
    ctl("lblsolution").setEnabled(true);
}

void PictureOptionsScreen::lblsolution_Click() {
    PlayCue("\\wave\\print.wav");
    Report r = solutionSheet();
    r.refresh();
    r.show();
    worked::hidePrintPanel(this);
}

} // namespace sb::pictureoptions

namespace sb::pictureoptions {
RecordSet helloRecordSet() {
    RecordSet rs;
    // The field is defined before the set is opened, and the value is written between addNew and
    // update, which stores the record.
    rs.appendField("Field1");
    rs.open();
    rs.addNew();
    rs.setField("Field1", "HELLO");
    rs.update();
    return rs;
}
} // namespace sb::pictureoptions
