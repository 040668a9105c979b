#include "facilities/wordproblems/wordscreen.h"

#include "platform/cues.h"
#include "platform/recordset.h"
#include "shell/modulestate.h"
#include "shell/workedpanels.h"

namespace sb::wordproblems {

namespace {
constexpr std::int64_t kGreen = 32768;
constexpr std::int64_t kGrey = 8421504;
constexpr std::int64_t kQuestionInk = 0x800000; // dark blue

const char* const kInstruction = "Read the questions. Use the equation to solve the problem. Click the Star Button "
                                 "to get the solution. Print the exercise and test yourself.";

std::vector<ControlSpec> composeControls(const WordDesign& d) {
    std::vector<ControlSpec> c;
    c.push_back({.kind = Kind::Label, .name = "lbltip", .left = 120, .top = 1920, .width = 14175, .height = 255,
                 .caption = kInstruction, .font = {"Tahoma", 9, true}, .fore = kGreen, .align = AlignCenter});
    c.insert(c.end(), d.controls.begin(), d.controls.end());
    c.push_back({.kind = Kind::Label, .name = "lblrefresh", .left = 13320, .top = 2400, .width = 495,
                 .height = 615, .tip = "NEW QUESTIONS", .glyph = art::Glyph::Refresh});
    c.push_back({.kind = Kind::Label, .name = "lblprint", .left = 13920, .top = 2400, .width = 495,
                 .height = 615, .tip = "PRINT", .glyph = art::Glyph::Print});
    worked::addOnScreenPrintPanel(c, d.printLeft, d.printTop);
    c.push_back(kHelpButton);
    c.push_back(kMinimizeButton);
    c.push_back(kCloseButton);
    return c;
}

std::vector<ArtItem> composeArt(const WordDesign& d) {
    std::vector<ArtItem> a;
    a.push_back({.kind = ArtKind::Background, .accent = d.accent});
    a.push_back({.kind = ArtKind::Title, .left = 2400, .top = 420, .width = 10545, .height = 900,
                 .text = d.caption, .accent = d.accent});
    a.push_back({.kind = ArtKind::Panel, .left = 240, .top = 2280, .width = 14115, .height = 8280});
    a.push_back({.kind = ArtKind::Toolbar, .left = 13200, .top = 2310, .width = 1215, .height = 795,
                 .accent = d.accent});
    return a;
}
} // namespace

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

WordProblemScreen::WordProblemScreen(const WordDesign& d)
    : Screen(d.name, composeControls(d), composeArt(d)), m_d(d) {
    setArtAccent(d.accent);
    setWindowTitle(d.caption);
}

void WordProblemScreen::Form_Load() {
    attachFrameButtons(this, m_d.helpTitle);
    // Tab runs along each question, its working boxes and then its answer,
    // questions top to bottom, whatever order the boxes were made in.
    QWidget* previous = nullptr;
    for (const WordRow& row : m_d.rows) {
        std::vector<const char*> order(row.boxes.begin(), row.boxes.end());
        order.push_back(row.answer);
        for (const char* name : order) {
            QWidget* w = ctl(name).widget();
            if (!w) continue;
            if (previous) QWidget::setTabOrder(previous, w);
            previous = w;
        }
    }
    for (std::size_t r = 0; r < m_d.rows.size(); ++r) {
        const WordRow& row = m_d.rows[r];
        for (const char* b : row.boxes) attachDigitBox(this, b, DigitBox::DigitsAndPoint);
        attachDigitBox(this, row.answer, DigitBox::DigitsAndPoint);
        on(row.answer, Ev::Change, [this, r](EvArgs&) {
            if (M().tipflag == 0 && !m_drawing) markRow(int(r));
        });
        for (const char* b : row.boxes)
            on(b, Ev::Change, [this, r](EvArgs&) {
                const WordRow& changed = m_d.rows[r];
                if (M().tipflag == 0 && !m_drawing && rowReadsBoxes(int(r)) && !ctl(changed.answer).text().isEmpty())
                    markRow(int(r));
            });
        onClick(row.star, [this, r] { starClicked(int(r)); });
    }
    onClick("lblrefresh", [this] { refresh(); });
    worked::wirePrintPanel(this, [this](bool solution) { print(solution); });

    M().tipflag = 0;
    worked::hidePrintPanel(this);
    ctl("optnew").setValue(1);
    ctl("lblsolution").setEnabled(false);
    newQuestions();
}

void WordProblemScreen::newQuestions() {
    // Emptying the boxes for new questions is no answer to mark.
    m_drawing = true;
    drawQuestions();
    m_drawing = false;
    ctl(firstBox()).setFocus();
}

const char* WordProblemScreen::firstBox() const {
    return m_d.rows.front().boxes.empty() ? m_d.rows.front().answer : m_d.rows.front().boxes.front();
}

void WordProblemScreen::clearBoxesAndMarks() {
    for (const WordRow& row : m_d.rows) {
        for (const char* b : row.boxes) ctl(b).setText("");
        ctl(row.answer).setText("");
    }
    for (const WordRow& row : m_d.rows) show(row.mark, Mark::Empty);
}

void WordProblemScreen::emptyAnswer(int r) { show(m_d.rows[std::size_t(r)].mark, Mark::Empty); }

void WordProblemScreen::markRow(int r) {
    const WordRow& row = m_d.rows[std::size_t(r)];
    if (ctl(row.answer).text().isEmpty()) {
        emptyAnswer(r);
        return;
    }
    show(row.mark, rowMark(r));
}

void WordProblemScreen::refresh() {
    PlayCue("\\wave\\refresh.wav");
    M().tipflag = 0;
    newQuestions();
    ctl("lblsolution").setEnabled(false);
}

void WordProblemScreen::starClicked(int r) {
    PlayCue("\\wave\\icheck.wav");
    M().tipflag = 1;
    fillRow(r);
}

RecordSet WordProblemScreen::questionRecord(const QStringList& labels) const {
    RecordSet rs;
    for (int k = 1; k <= labels.size(); ++k) rs.appendField(QString("Field%1").arg(k));
    rs.open();
    rs.addNew();
    for (int k = 1; k <= labels.size(); ++k) rs.setField(QString("Field%1").arg(k), ctl(labels[k - 1]).caption());
    rs.update();
    return rs;
}

void WordProblemScreen::print(bool solved) {
    PlayCue("\\wave\\print.wav");
    sheet(solved).show();
    worked::hidePrintPanel(this);
    if (!solved) ctl("lblsolution").setEnabled(true);
}

} // namespace sb::wordproblems
