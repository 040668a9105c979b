/*
 * Builds and runs a question screen of up to four slots with two options each, from a layout of
 * places and texts. The layout is composed into a design, a control list and background art, which
 * are kept and handed to the FacilityScreen constructor. On start and on refresh the derived
 * class's getque draws the questions, with resetSlots and showQuestion to fill the slots. A click
 * or the star then puts the caption on screen to the derived isRight and shows the outcome. Slots
 * and options count from 1 in the methods, while the name tables count from 0.
 */
#include "shell/picturequestion.h"

#include "platform/cues.h"
#include "platform/palette.h"
#include "shell/modulestate.h"
#include "shell/screenservices.h"

#include <map>

namespace sb::picturequestion {

using namespace facility;

namespace {

// Red sits in the low byte of these colours, so 128 is a dark red and not a navy blue.
constexpr std::int64_t kGreen = 32768;  // 008000
constexpr std::int64_t kDarkRed = 128;  // 000080
using palette::kGrey;
constexpr std::int64_t kOptionInk = palette::kSlate;

// Control tables keep plain C strings: the names of up to four slotsShown.
const char* const kQuestion[] = {"lblque1", "lblque2", "lblque3", "lblque4"};
const char* const kPictures[] = {"iq1", "iq2", "iq3", "iq4"};
const char* const kBacks[] = {"lq1back", "lq2back", "lq3back", "lq4back"};
const char* const kOptions[] = {"lq1a", "lq2a", "lq3a", "lq4a"};
const char* const kMarks[] = {"ians1", "ians2", "ians3", "ians4"};
// Two shapes per slot, in slot order: slot 3 has shp5 for option 1 and shp6 for option 2.
const char* const kShapes[] = {"shp1", "shp2", "shp3", "shp4", "shp5", "shp6", "shp7", "shp8"};
constexpr int kMaxSlots = 4;

// Capped at the size of the name tables, because the loops that use this count index them
// unchecked.
int slotTotal(const PictureQuestionLayout& l) { return std::min(int(l.questionSlots.size()), kMaxSlots); }

ControlSpec at(ControlSpec s, const Box& p) {
    s.left = p.left;
    s.top = p.top;
    s.width = p.width;
    s.height = p.height;
    return s;
}

// The order of the list is the stacking order, so each kind of control gets its own pass over the
// slots. A single loop per slot would put a later slot's backgrounds above an earlier slot's
// options.
std::vector<ControlSpec> composeControls(const PictureQuestionLayout& d) {
    std::vector<ControlSpec> c;
    const int slotsShown = slotTotal(d);
    // From bottom to top: option backgrounds, buttons, pictures, question
    // lines, options, marks, highlights and the print panel above everything.
    for (int k = 0; k < slotsShown; ++k)
        for (int i = 0; i < 2; ++i)
            c.push_back(at({.kind = Kind::Image, .name = kBacks[k], .index = i + 1, .stretch = true},
                           d.questionSlots[std::size_t(k)].back[i]));
    c.push_back(at({.kind = Kind::Label, .name = "Label6", .caption = d.instruction, .font = {"Tahoma", 9, true},
                    .fore = kGreen, .align = AlignCenter},
                   d.instructionPlace));
    c.push_back(slot(Part::Tools));
    c.push_back(slot(Part::Frame));
    for (int k = 0; k < slotsShown; ++k) {
        const SlotPlaces& s = d.questionSlots[std::size_t(k)];
        for (std::size_t j = 0; j < s.pictures.size(); ++j)
            c.push_back(at({.kind = Kind::Image, .name = kPictures[k], .index = int(j) + 1,
                            .stretch = d.stretchPictures},
                           s.pictures[j]));
    }
    for (int k = 0; k < slotsShown; ++k)
        c.push_back(at({.kind = Kind::Label, .name = kQuestion[k], .font = {"Arial", d.questionPt, true},
                        .fore = kDarkRed, .align = AlignCenter},
                       d.questionSlots[std::size_t(k)].question));
    for (int k = 0; k < slotsShown; ++k)
        for (int i = 0; i < 2; ++i)
            c.push_back(at({.kind = Kind::Label, .name = kOptions[k], .index = i + 1,
                            .font = {"Verdana", d.optionPt, true}, .fore = kOptionInk, .align = AlignCenter},
                           d.questionSlots[std::size_t(k)].option[i]));
    for (int k = 0; k < slotsShown; ++k)
        c.push_back(at({.kind = Kind::Image, .name = kMarks[k], .picture = "/images/que1.gif", .stretch = true},
                       d.questionSlots[std::size_t(k)].mark));
    for (int k = 0; k < slotsShown; ++k)
        for (int i = 0; i < 2; ++i)
            c.push_back(at({.kind = Kind::Shape, .name = kShapes[2 * k + i], .border = kGrey, .borderWidth = 2},
                           d.questionSlots[std::size_t(k)].highlight[i]));
    c.push_back(slot(Part::Panel));
    return c;
}

std::vector<ArtItem> composeArt(const PictureQuestionLayout& d) {
    std::vector<ArtItem> a;
    // The question panes: one around each slot's pictures, question and options.
    for (const SlotPlaces& s : d.questionSlots) {
        // The pane starts as the question line's rectangle and grows to take in the pictures,
        // backgrounds and mark. Option labels and highlights are not measured, so a layout that
        // puts them outside the rest gets no larger pane.
        int left = s.question.left, top = s.question.top, right = s.question.left + s.question.width,
            bottom = s.question.top + s.question.height;
        auto grow = [&](const Box& p) {
            left = std::min(left, p.left);
            top = std::min(top, p.top);
            right = std::max(right, p.left + p.width);
            bottom = std::max(bottom, p.top + p.height);
        };
        for (const Box& p : s.pictures) grow(p);
        for (const Box& p : s.back) grow(p);
        grow(s.mark);
        // The margin is 120 on each side, 60 above and 90 below. Contents from left 1000 to right
        // 5000 give a pane at 880 that is 4240 wide and so ends at 5120.
        a.push_back({.kind = ArtKind::Panel, .left = left - 120, .top = top - 60, .width = right - left + 240,
                     .height = bottom - top + 150});
        // The painted option frames the backgrounds lie on.
        for (const Box& p : s.back)
            a.push_back({.kind = ArtKind::Panel, .left = p.left, .top = p.top, .width = p.width, .height = p.height});
    }
    // The strip under the refresh, print and star glyphs lies over the panes.
    a.push_back(artSlot(ArtPart::Strip));
    return a;
}

Design composeDesign(const PictureQuestionLayout& l) {
    return {
        .name = l.name,
        .heading = {.look = kMoneyLook.withStrip({12750, 2340, 1620, 735}), .title = l.title, .accent = l.accent,
                    .leftPicture = l.leftEmoji, .rightPicture = l.rightEmoji},
        .frame = {.helpTitle = l.helpTitle, .at = kPictureFrame},
        .tools = {refreshTool("lblrefresh", {12840, 2400, 495, 615}, "REFRESH"),
                  printTool("lblprint", {13440, 2400, 375, 615}),
                  starTool("lbltip", {13920, 2400, 375, 615}, "SHOW ANSWERS")},
        .print = {.look = PanelLook::Option, .left = l.panelLeft, .top = 3960, .band = "Shape2"},
    };
}

struct Composed {
    Design design;
    std::vector<ControlSpec> controls;
    std::vector<ArtItem> art;
};

// Kept by the layout's address: a layout, like a design, lives for the run.
const Composed& composed(const PictureQuestionLayout& l) {
    // Map entries stay where they are when others are added, so the references handed out remain
    // valid. A layout changed after its first use keeps its old composition, and a temporary
    // layout must not be passed, since a later one could reuse its address.
    static std::map<const PictureQuestionLayout*, Composed> kept;
    auto it = kept.find(&l);
    if (it == kept.end()) it = kept.emplace(&l, Composed{composeDesign(l), composeControls(l), composeArt(l)}).first;
    return it->second;
}

} // namespace

const Design& layoutDesign(const PictureQuestionLayout& l) { return composed(l).design; }

// The first call of composed does the work and the others find its result. The screen keeps only a
// reference to the layout, which must outlive it.
PictureQuestionScreen::PictureQuestionScreen(const PictureQuestionLayout& l)
    : FacilityScreen(composed(l).design, composed(l).controls, composed(l).art), layout_(l) {}

void PictureQuestionScreen::bind() {
    const int slotsShown = slotTotal(layout_);
    // k is captured by value because the handlers run long after this loop has ended.
    for (int k = 1; k <= slotsShown; ++k) {
        onClick(kOptions[k - 1], [this, k](int i) { option_Click(k, i); });
        on(kOptions[k - 1], Ev::MouseMove, [this, k](EvArgs& a) { option_MouseMove(k, a.index); });
    }
    // Moving over an option only swaps the highlights within its own slot; moving onto the form
    // clears those of all slots.
    on("Form", Ev::MouseMove, [this](EvArgs&) { hideHighlights(); });
}

void PictureQuestionScreen::start() {
    hideHighlights();
    getque();
}

void PictureQuestionScreen::hideHighlights() {
    for (int j = 0; j < 2 * slotTotal(layout_); ++j) ctl(kShapes[j]).setVisible(false);
}

// The check protects the name table, not the layout's own slot count, and i is passed on as it is.
// Callers keep slot within the slots that the layout gives.
Ctl PictureQuestionScreen::option(int slot, int i) const {
    return slot >= 1 && slot <= kMaxSlots ? ctl(kOptions[slot - 1], i) : Ctl();
}
Ctl PictureQuestionScreen::background(int slot, int i) const {
    return slot >= 1 && slot <= kMaxSlots ? ctl(kBacks[slot - 1], i) : Ctl();
}
Ctl PictureQuestionScreen::mark(int slot) const {
    return slot >= 1 && slot <= kMaxSlots ? ctl(kMarks[slot - 1]) : Ctl();
}

// Undoes what option_Click and the star leave behind. Captions and question pictures stay until
// showQuestion replaces them.
void PictureQuestionScreen::resetSlots() {
    const int slotsShown = slotTotal(layout_);
    for (int k = 1; k <= slotsShown; ++k)
        for (int i = 1; i <= 2; ++i) background(k, i).clearPicture();
    for (int k = 1; k <= slotsShown; ++k)
        for (int i = 1; i <= 2; ++i) option(k, i).setEnabled(true);
    for (int k = 1; k <= slotsShown; ++k) showMark(mark(k), Mark::Empty, true);
}

void PictureQuestionScreen::showQuestion(int slot, const QStringList& pictures, const QString& question,
                                         const QString& option1, const QString& option2) {
    if (slot < 1 || slot > kMaxSlots) return;
    // Picture controls count from 1. A list shorter than the slot's pictures leaves the remaining
    // ones showing what they had.
    for (int j = 0; j < pictures.size(); ++j) ctl(kPictures[slot - 1], j + 1).setPicture(pictures[j]);
    ctl(kQuestion[slot - 1]).setCaption(question);
    option(slot, 1).setCaption(option1);
    option(slot, 2).setCaption(option2);
}

void PictureQuestionScreen::option_Click(int slot, int i) {
    if (i != 1 && i != 2) return;
    PlayCue(kKeyCue);
    // 3 - i is the other option: 1 gives 2 and 2 gives 1. It stays disabled until resetSlots, so
    // the first choice stands.
    option(slot, 3 - i).setEnabled(false);
    // One shared text holds the last caption clicked in whichever slot. It is written before
    // isRight runs, and chosenCaption must be a valid index of textval, as the access is
    // unchecked.
    QString& chosen = M().textval[std::size_t(layout_.chosenCaption)];
    chosen = option(slot, i).caption();
    const bool right = isRight(slot, chosen);
    showMark(mark(slot), right ? Mark::Right : Mark::Wrong, true);
    background(slot, i).setPicture(QString(layout_.markFolder) + (right ? "ctimage.jpg" : "cfimage.jpg"));
}

void PictureQuestionScreen::option_MouseMove(int slot, int i) {
    if (i != 1 && i != 2) return;
    // For slot 3 and option 2 this shows index 5 (shp6), and the next line hides index 4 (shp5).
    ctl(kShapes[2 * (slot - 1) + i - 1]).setVisible(true);
    ctl(kShapes[2 * (slot - 1) + 2 - i]).setVisible(false);
}

// The star: every mark emptied, then the tip behind each right option.
void PictureQuestionScreen::starToolClicked(int) {
    const int slotsShown = slotTotal(layout_);
    for (int k = 1; k <= slotsShown; ++k) showMark(mark(k), Mark::Empty, true);
    // Only the right option's background is replaced, so a wrong choice keeps its picture, and
    // options disabled by a click stay disabled.
    for (int k = 1; k <= slotsShown; ++k) ctip(k);
}

void PictureQuestionScreen::ctip(int slot) {
    for (int i = 1; i <= 2; ++i)
        if (isRight(slot, option(slot, i).caption())) {
            // Stopping here gives a slot at most one tip, even if both captions are judged right.
            background(slot, i).setPicture(layout_.tipPicture);
            return;
        }
}

RecordSet helloRecordSet() {
    RecordSet rs;
    // The field is defined before the set is opened, and its value is set between addNew and
    // update, which completes the record.
    rs.appendField("Field1");
    rs.open();
    rs.addNew();
    rs.setField("Field1", "HELLO");
    rs.update();
    return rs;
}

} // namespace sb::picturequestion
