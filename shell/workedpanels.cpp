/*
 * Builds the control-table rows of the My Problem panel and the rule line, and runs what happens
 * when the panel opens and closes. The rows must be in the screen's table first, because the later
 * functions find the controls again by name. What is shown or typed lives in the screen's
 * controls; the pool of names is the one thing kept here.
 */
#include "shell/workedpanels.h"

#include "platform/cues.h"
#include "platform/palette.h"
#include "shell/facility.h"

#include <unordered_set>
#include <string>

namespace sb::worked {

namespace {
constexpr std::int64_t kDarkRed = 128;       // 000080
constexpr std::int64_t kSignBlue = palette::kBlue;
using palette::kWhite;
using palette::kGrey;
} // namespace

// A repeated name gives back the pointer from its first insertion. Nothing is erased from the
// pool, so the pointers stay valid until the program ends.
const char* persistentName(const QString& s) {
    static std::unordered_set<std::string> pool; // its strings never move
    return pool.insert(s.toStdString()).first->c_str();
}

// With count 3 and firstLeft 600 the boxes stand at 600, 960 and 1320. A count of zero or less
// gives an empty row.
std::vector<BoxPlace> boxRow(const char* prefix, int count, int firstLeft, int top) {
    std::vector<BoxPlace> row;
    for (int i = 0; i < count; ++i)
        row.push_back({persistentName(QString("%1%2").arg(prefix).arg(i + 1)), firstLeft + 360 * i, top});
    return row;
}

void addMyProblemPanel(std::vector<ControlSpec>& c, const MyProblemDesign& m) {
    c.push_back({.kind = Kind::PictureBox, .name = "picproblem", .left = m.panel.left, .top = m.panel.top,
                 .width = m.panel.width, .height = m.panel.height, .visible = false,
                 .picture = "/images/myproblem.gif"});
    c.push_back({.kind = Kind::Label, .name = "lblhide", .left = m.hide.left, .top = m.hide.top,
                 .width = m.hide.width, .height = m.hide.height, .tip = "CLOSE", .parent = "picproblem"});
    for (const BoxPlace& b : m.boxes)
        c.push_back({.kind = Kind::TextBox, .name = b.name, .left = b.left, .top = b.top, .width = m.boxWidth,
                     .height = m.boxHeight, .font = {"Arial", 9, true}, .parent = "picproblem",
                     .align = AlignCenter, .boxed = true, .maxLength = m.boxMaxLength});
    // Tests the first character, so signName may be empty but must not be null.
    if (*m.signName)
        c.push_back({.kind = Kind::Label, .name = m.signName, .left = m.signLeft, .top = m.signTop,
                     .width = m.signWidth, .height = m.signHeight, .caption = m.sign,
                     .font = {"Verdana", 11.25, true}, .fore = kSignBlue, .parent = "picproblem",
                     .align = AlignCenter});
    // Each extra is copied, so setting its parent leaves the design unchanged.
    for (ControlSpec e : m.extras) {
        e.parent = "picproblem";
        c.push_back(e);
    }
    c.push_back({.kind = Kind::Label, .name = m.solveName, .left = m.solveLeft, .top = m.solveTop,
                 .width = m.solveWidth, .height = m.solveHeight, .parent = "picproblem"});
}

ControlSpec ruleLine(int width) {
    return {.kind = Kind::Label, .name = "lblrule", .left = 300, .top = 10200, .width = width, .height = 255,
            .caption = "THE TEXTBOXES CANNOT BE BLANK. PLEASE ENTER NUMBERS.", .font = {"Verdana", 8.25, true},
            .fore = kDarkRed, .visible = false, .align = AlignCenter};
}

// Pass the design the rows were built from, since its box names are looked up on the screen. A
// design without boxes moves no focus.
void openMyProblemPanel(Screen* s, const MyProblemDesign& m) {
    PlayCue(facility::kKeyCue);
    Ctl panel = s->ctl("picproblem");
    panel.setVisible(true);
    panel.bringToFront();
    for (const BoxPlace& b : m.boxes) s->ctl(b.name).setText("");
    if (!m.boxes.empty()) s->ctl(m.boxes.front().name).setFocus();
}

// The rule line has no parent in its row, so hiding the panel would leave it showing; it is hidden
// separately.
void hideMyProblemPanel(Screen* s) {
    PlayCue(facility::kKeyCue);
    hideRule(s);
    s->ctl("picproblem").setVisible(false);
}

void showRule(Screen* s, const QString& text) {
    Ctl r = s->ctl("lblrule");
    r.setCaption(text);
    r.setVisible(true);
}

void hideRule(Screen* s) { s->ctl("lblrule").setVisible(false); }

} // namespace sb::worked
