/*
 * Turns a word-problem design into a working screen and runs its marking. A design is composed
 * once into the shared frame and a control list, which the constructor hands to the base class.
 * bind() then ties each row's boxes and star to markRow and solveRow, while the derived screen
 * supplies the questions, the verdict and the star's fill. Two states hold marking back: m_drawing
 * while questions are being replaced, and starWriting while a star fills a row.
 */
#include "facilities/wordproblems/wordscreen.h"

#include "platform/cues.h"
#include "platform/palette.h"
#include "platform/recordset.h"
#include "shell/workedpanels.h"

#include <map>
#include <memory>

namespace sb::wordproblems {

namespace {
constexpr std::int64_t kGreen = 32768;
using palette::kGrey;
constexpr std::int64_t kQuestionInk = palette::kNavy; // dark blue

const char* const kInstruction = "Read the questions. Use the equation to solve the problem. Click the Star Button "
                                 "to get the solution. Print the exercise and test yourself.";

using namespace facility;

// A design's shared parts and its own rows, composed once per screen.
struct Composed {
    // A copy of the caller's design, vectors included. Its const char* members are copied as
    // pointers, so the texts themselves must last for the run.
    WordDesign word;
    Design design;
    std::vector<ControlSpec> controls;
};

Design designOf(const WordDesign& d) {
    return Design{
        .name = d.name,
        .screenAccent = d.accent,
        .caption = d.caption,
        // The question panel lies under the tool strip.
        .heading = {.look = kWordLook.withStrip({13200, 2310, 1215, 795}), .title = d.caption, .accent = d.accent,
                    .afterPictures = {{.kind = ArtKind::Panel, .left = 240, .top = 2280, .width = 14115,
                                       .height = 8280}}},
        .frame = {.helpTitle = d.helpTitle},
        .tools = {refreshTool("lblrefresh", {13320, 2400, 495, 615}, "NEW QUESTIONS"),
                  printTool("lblprint", {13920, 2400, 495, 615})},
        .print = {.look = PanelLook::OnScreen, .left = d.printLeft, .top = d.printTop, .band = "Shape2"},
    };
}

// The order is fixed here: the instruction line, the screen's own controls, then the slots for the
// tools and the print panel.
std::vector<ControlSpec> ownControls(const WordDesign& d) {
    std::vector<ControlSpec> rows;
    rows.push_back({.kind = Kind::Label, .name = "lbltip", .left = 120, .top = 1920, .width = 14175, .height = 255,
                    .caption = kInstruction, .font = {"Tahoma", 9, true}, .fore = kGreen, .align = AlignCenter});
    rows.insert(rows.end(), d.controls.begin(), d.controls.end());
    rows.push_back(slot(Part::Tools));
    rows.push_back(slot(Part::Panel));
    return rows;
}

// Kept by name: a screen may hand its design as a temporary.
const Composed& composed(const WordDesign& d) {
    // The name is the key, so two designs with the same name would share whichever was composed
    // first. Every screen needs its own name.
    return keptOnce<Composed>(QString::fromUtf8(d.name), [&] { return Composed{d, designOf(d), ownControls(d)}; });
}
} // namespace

// Control tables hold bare pointers, and the QString built here dies at the end of the statement,
// so the characters must be kept elsewhere.
const char* nameOf(const char* prefix, int k) { return worked::persistentName(QString("%1%2").arg(prefix).arg(k)); }

ControlSpec questionLabel(const char* name, int top, int width) {
    return {.kind = Kind::Label, .name = name, .left = 360, .top = top, .width = width, .height = 495,
            .font = {"Arial", 9.75, true}, .fore = kQuestionInk};
}
ControlSpec caption(const char* name, int left, int top, int width, const char* text, int align, std::int64_t fore) {
    return {.kind = Kind::Label, .name = name, .left = left, .top = top, .width = width, .height = 255,
            .caption = text, .font = {"Arial", 9, true}, .fore = fore, .align = align};
}
ControlSpec box(const char* name, int left, int top, int width) {
    return {.kind = Kind::TextBox, .name = name, .left = left, .top = top, .width = width, .height = 330,
            .font = {"Arial", 9, true}, .align = AlignCenter, .boxed = true};
}
// Takes the top of the box beside it and drops by 30 to sit near its middle: with a top of 3000
// the box covers 3000 to 3330 and the sign 3030 to 3285.
ControlSpec sign(const char* text, int left, int top, int width) {
    return {.kind = Kind::Label, .left = left, .top = top + 30, .width = width, .height = 255, .caption = text,
            .font = {"Arial", 9.75, true}, .align = AlignCenter};
}
ControlSpec fractionLine(int left, int top, int width) {
    return {.kind = Kind::Line, .left = left, .top = top, .border = 0, .borderWidth = 1, .x2 = left + width,
            .y2 = top};
}
ControlSpec divider(int left, int top, int height) {
    return {.kind = Kind::Line, .left = left, .top = top, .border = kGrey, .x2 = left, .y2 = top + height};
}
ControlSpec mark(const char* name, int left, int top) {
    return {.kind = Kind::Image, .name = name, .left = left, .top = top, .width = 375, .height = 375,
            .tip = "ANSWER", .picture = "/que1.gif", .stretch = true};
}
ControlSpec star(const char* name, int left, int top) {
    return {.kind = Kind::Label, .name = name, .left = left, .top = top, .width = 375, .height = 375,
            .tip = "SOLVE", .glyph = art::Glyph::Star};
}

const Design& facilityDesignOf(const WordDesign& d) { return composed(d).design; }

// The base class is built before m_d, so its design and controls come from the kept composition
// and not from the member.
WordProblemScreen::WordProblemScreen(const WordDesign& d)
    : FacilityScreen(composed(d).design, composed(d).controls), m_d(composed(d).word) {}

void WordProblemScreen::bind() {
    // Tab runs along each question, its working boxes and then its answer,
    // questions top to bottom, whatever order the boxes were made in.
    QWidget* previous = nullptr;
    for (const WordRow& row : m_d.rows) {
        std::vector<const char*> order(row.boxes.begin(), row.boxes.end());
        order.push_back(row.answer);
        for (const char* name : order) {
            QWidget* w = ctl(name).widget();
            // A control without a widget is passed over and previous stays as it was, so the chain
            // joins its neighbours.
            if (!w) continue;
            if (previous) QWidget::setTabOrder(previous, w);
            previous = w;
        }
    }
    // The handlers capture the index r by value and look the row up again when they run, since the
    // reference row ends with each turn of the loop.
    for (std::size_t r = 0; r < m_d.rows.size(); ++r) {
        const WordRow& row = m_d.rows[r];
        for (const char* b : row.boxes) attachDigitBox(this, b, DigitBox::DigitsAndPoint);
        attachDigitBox(this, row.answer, DigitBox::DigitsAndPoint);
        on(row.answer, Ev::Change, [this, r](EvArgs&) {
            if (!starWriting(int(r)) && !m_drawing) markRow(int(r));
        });
        for (const char* b : row.boxes)
            on(b, Ev::Change, [this, r](EvArgs&) {
                const WordRow& changed = m_d.rows[r];
                // An empty answer is left alone, so filling in the working first neither marks the
                // row nor runs a screen's emptyAnswer step.
                if (!starWriting(int(r)) && !m_drawing && rowReadsBoxes(int(r)) &&
                    !ctl(changed.answer).text().isEmpty())
                    markRow(int(r));
            });
        onClick(row.star, [this, r] { solveRow(int(r)); });
    }
}

void WordProblemScreen::newQuestions() {
    // Emptying the boxes for new questions is no answer to mark.
    m_drawing = true;
    // The flag must be up around this call, because clearing the boxes can fire the Change
    // handlers bound above.
    drawQuestions();
    m_drawing = false;
    ctl(firstBox()).setFocus();
}

const char* WordProblemScreen::firstBox() const {
    // Needs at least one row, as front() on an empty list is undefined. A first row without
    // equation boxes gives its answer box.
    return m_d.rows.front().boxes.empty() ? m_d.rows.front().answer : m_d.rows.front().boxes.front();
}

void WordProblemScreen::clearBoxesAndMarks() {
    for (const WordRow& row : m_d.rows) {
        for (const char* b : row.boxes) ctl(b).setText("");
        ctl(row.answer).setText("");
    }
    // Marks are reset after all the texts, so this has the last word over any mark set by a change
    // during the clearing.
    for (const WordRow& row : m_d.rows) show(row.mark, Mark::Empty);
}

void WordProblemScreen::emptyAnswer(int r) { show(m_d.rows[std::size_t(r)].mark, Mark::Empty); }

void WordProblemScreen::markRow(int r) {
    const WordRow& row = m_d.rows[std::size_t(r)];
    if (ctl(row.answer).text().isEmpty()) {
        emptyAnswer(r);
        return;
    }
    // Reached with a non-empty text, which may still be no number, such as a lone point; rowMark
    // has to cope with that.
    show(row.mark, rowMark(r));
}

void WordProblemScreen::refreshClicked() {
    newQuestions();
    // Done on refresh but not on start(), which calls newQuestions() directly.
    ctl("lblsolution").setEnabled(false);
}

// A row's star writes its question's working and answer, which is marked
// right; every other question goes on marking what is typed.
void WordProblemScreen::solveRow(int r) {
    PlayCue(kStarCue);
    // Filling and marking are passed separately so that the row is judged once it is complete. The
    // mark comes from the ordinary verdict, so fillRow must write values that rowRight accepts.
    answerByStar(r, [&] { fillRow(r); }, [&] { markRow(r); });
}

RecordSet WordProblemScreen::questionRecord(const QStringList& labels) const {
    RecordSet rs;
    // Fields are counted from 1 and the list from 0, so three labels give Field1 to Field3 and
    // Field3 takes labels[2]. The fields are added before the set is opened, and the result is a
    // single record.
    for (int k = 1; k <= labels.size(); ++k) rs.appendField(QString("Field%1").arg(k));
    rs.open();
    rs.addNew();
    for (int k = 1; k <= labels.size(); ++k) rs.setField(QString("Field%1").arg(k), ctl(labels[k - 1]).caption());
    rs.update();
    return rs;
}

} // namespace sb::wordproblems
