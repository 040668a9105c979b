#include "shell/worked/workedsolution.h"

#include "platform/cues.h"
#include "shell/modulestate.h"
#include "shell/screenservices.h"

#include <QRegularExpression>

namespace sb::worked {

namespace {

constexpr std::int64_t kGreen = 32768;       // 008000

ControlSpec at(ControlSpec s, const Place& p) {
    s.left = p.left;
    s.top = p.top;
    s.width = p.width;
    s.height = p.height;
    return s;
}

std::vector<ControlSpec> composeControls(const WorkedScreenDesign& d, std::span<const ControlSpec> stepPanels) {
    std::vector<ControlSpec> c;
    c.push_back({.kind = Kind::Label, .name = d.instructionName, .left = 240, .top = 1920, .width = 14175,
                 .height = 255, .caption = d.instructionText, .font = {"Tahoma", 9, true}, .fore = kGreen,
                 .align = AlignCenter});
    c.push_back(at({.kind = Kind::Label, .name = "lblque", .font = {"Verdana", 14.25}, .align = AlignCenter},
                   d.problemLine));
    c.push_back(at({.kind = Kind::Image, .name = "easyque", .picture = "/que1.gif"}, d.questionPicture));
    if (d.answerLine.width > 0)
        c.push_back(at({.kind = Kind::Label, .name = "lblans", .font = {"Verdana", 14.25}, .align = AlignCenter},
                       d.answerLine));

    c.insert(c.end(), stepPanels.begin(), stepPanels.end());

    // Tool bar, My Problem button and the solution print box.
    c.push_back(at({.kind = Kind::Label, .name = d.newProblemButton, .glyph = art::Glyph::Refresh},
                   d.newProblemPlace));
    c.push_back(at({.kind = Kind::Label, .name = d.printPanelButton, .glyph = art::Glyph::Print},
                   d.printPanelPlace));
    c.push_back(at({.kind = Kind::Image, .name = "imgproblem", .picture = d.myProblemPicture}, d.myProblemButton));
    c.push_back(at({.kind = Kind::PictureBox, .name = d.solutionBox, .picture = "/images/printsol.gif"},
                   d.solutionBoxPlace));
    c.push_back({.kind = Kind::Label, .name = "lblprintsol", .left = 105, .top = 80, .width = 1215, .height = 255,
                 .caption = "      Solution", .font = {"Verdana", 9, true}, .fore = kGreen, .enabled = false,
                 .parent = d.solutionBox});

    addPrintPanel(c);
    addMyProblemPanel(c, d.myProblem);
    c.push_back(ruleLine());
    c.push_back({.kind = Kind::ListView, .name = "ListView1", .visible = false});
    c.push_back({.kind = Kind::ListView, .name = "ListView2", .visible = false});

    ControlSpec help = kHelpButton, minimize = kMinimizeButton, close = kCloseButton;
    help.top = d.helpTop;
    minimize.top = d.minimizeTop;
    close.top = d.closeTop;
    c.push_back(help);
    c.push_back(minimize);
    c.push_back(close);
    return c;
}

std::vector<ArtItem> composeArt(const WorkedScreenDesign& d, std::span<const ArtItem> own) {
    std::vector<ArtItem> a;
    a.push_back({.kind = ArtKind::Background});
    a.push_back({.kind = ArtKind::Title, .left = 1440, .top = 420, .width = std::min(d.width, kVisibleWidth) - 2880,
                 .height = 900,
                 .text = d.title});
    // The tool bar under the refresh and printer glyphs.
    const Place& n = d.newProblemPlace;
    const Place& p = d.printPanelPlace;
    const int left = std::min(n.left, p.left) - 150, right = std::max(n.left + n.width, p.left + p.width) + 150;
    a.push_back({.kind = ArtKind::Toolbar, .left = left, .top = std::min(n.top, p.top) - 90, .width = right - left,
                 .height = std::max(n.height, p.height) + 180});
    a.insert(a.end(), own.begin(), own.end());
    return a;
}

} // namespace

WorkedSolutionScreen::WorkedSolutionScreen(const WorkedScreenDesign& design, std::span<const ControlSpec> stepPanels,
                                           std::span<const ArtItem> art)
    : Screen(design.name, composeControls(design, stepPanels), composeArt(design, art), design.width, design.height),
      m_design(design) {
    setArtAccent(design.accent);
    setWindowTitle(design.caption);
}

Ctl WorkedSolutionScreen::ctlByKey(const QString& key) const {
    static const QRegularExpression element(R"(^(\w+)\((\d+)\)$)");
    const QRegularExpressionMatch m = element.match(key);
    return m.hasMatch() ? ctl(m.captured(1), m.captured(2).toInt()) : ctl(key);
}

void WorkedSolutionScreen::Form_Load() {
    attachFrameButtons(this, m_design.helpTitle);
    onClick(m_design.newProblemButton, [this] { newProblem(); });
    onClick(m_design.printPanelButton, [this] {
        PlayCue("\\wave\\print.wav");
        showPrintPanel();
    });
    onClick("lclose", [this] {
        PlayCue("\\wave\\print.wav");
        hidePrintPanel();
    });
    onClick("lblexam", [this] {
        PlayCue("\\wave\\print.wav");
        printExercise();
    });
    onClick("lblsolution", [this] {
        PlayCue("\\wave\\print.wav");
        printAnswerSheet();
        hidePrintPanel();
    });
    onClick("lblprintsol", [this] {
        if (m_design.solutionPrintCue) PlayCue("\\wave\\print.wav");
        printSolutions();
    });

    onClick("imgproblem", [this] { openMyProblem(); }); // imgproblem_Click
    onClick("lblhide", [this] { hideMyProblem(); });    // lblhide_Click
    onClick("lblsolve", [this] {
        PlayCue("\\wave\\fac3s1.wav");
        solveMyProblem();
    });
    QStringList order;
    for (const BoxPlace& b : m_design.myProblem.boxes) {
        attachDigitBox(this, b.name); // txttnum1_KeyPress, txttnum1_MouseDown, ...
        order << b.name;
    }
    leadFocusThrough(this, order); // txttnum1_Change, ...

    // Form_Load itself.
    M().problemsource = 0;
    M().solcount = 0;
    Ctl l1 = exerciseList(), l2 = solutionList();
    l1.lvClearColumns();
    l1.lvAddColumn("Id", "Id", 800);
    for (int k = 1; k <= m_design.exerciseColumns; ++k) l1.lvAddColumn(QString("Num%1").arg(k), "", 800);
    l2.lvClearColumns();
    l2.lvAddColumn("Id", "Id", 800);
    for (int k = 1; k <= m_design.solutionColumns; ++k) l2.lvAddColumn(QString("Num%1").arg(k), "", 800);
    hidePrintPanel();
    ctl("optsame").setEnabled(false);
    ctl("optnew").setValue(1);
    ctl("lblsolution").setEnabled(false);
    ctl("lblprintsol").setEnabled(false);
    generateProblem();
}

void WorkedSolutionScreen::newProblem() {
    PlayCue("\\wave\\refresh.wav");
    M().problemsource = 0;
    generateProblem();
}

// ------------------------------------------------------------- print panel

void WorkedSolutionScreen::showPrintPanel() {
    worked::showPrintPanel(this);
}

void WorkedSolutionScreen::hidePrintPanel() { worked::hidePrintPanel(this); }

bool WorkedSolutionScreen::newSelected() const { return ctl("optnew").value() == 1; }

void WorkedSolutionScreen::enableSame() { ctl("optsame").setEnabled(true); }

void WorkedSolutionScreen::exerciseSheetShown() {
    hidePrintPanel();
    ctl("lblsolution").setEnabled(true);
}

// ------------------------------------------------------------- My Problem

void WorkedSolutionScreen::openMyProblem() {
    openMyProblemPanel(this, m_design.myProblem);
}

void WorkedSolutionScreen::hideMyProblem() {
    hideMyProblemPanel(this);
}

QStringList WorkedSolutionScreen::boxTexts() const {
    QStringList t;
    for (const BoxPlace& b : m_design.myProblem.boxes) t << ctl(b.name).text();
    return t;
}

QStringList WorkedSolutionScreen::boxTexts(const QString& prefix) const {
    QStringList t;
    for (const BoxPlace& b : m_design.myProblem.boxes)
        if (QString(b.name).startsWith(prefix, Qt::CaseInsensitive)) t << ctl(b.name).text();
    return t;
}

void WorkedSolutionScreen::showRule(const QString& text) {
    worked::showRule(this, text);
}

void WorkedSolutionScreen::hideRule() { worked::hideRule(this); }

void WorkedSolutionScreen::addSolutionRow(const QStringList& columns) {
    M().solcount += 1;
    Ctl lv = solutionList();
    const int row = lv.lvAddItem(QString::number(M().solcount));
    for (int k = 0; k < columns.size(); ++k) lv.lvSetSubItem(row, k + 1, columns[k]);
    ctl("lblprintsol").setEnabled(true);
}

// ------------------------------------------------------------- lists

QList<QStringList> WorkedSolutionScreen::exerciseRows() const {
    QList<QStringList> rows;
    Ctl lv = exerciseList();
    for (int r = 1; r <= lv.lvCount(); ++r) {
        QStringList row;
        for (int k = 1; k <= m_design.exerciseColumns; ++k) row << lv.lvSubItem(r, k);
        rows << row;
    }
    return rows;
}

void WorkedSolutionScreen::setExerciseRows(const QList<QStringList>& rows) {
    Ctl lv = exerciseList();
    lv.clear(); // every row goes, the columns stay
    for (int r = 0; r < rows.size(); ++r) {
        const int row = lv.lvAddItem(QString::number(r + 1));
        for (int k = 0; k < rows[r].size(); ++k) lv.lvSetSubItem(row, k + 1, rows[r][k]);
    }
}

QList<QStringList> WorkedSolutionScreen::solutionRows() const {
    QList<QStringList> rows;
    Ctl lv = solutionList();
    for (int r = 1; r <= lv.lvCount(); ++r) {
        QStringList row;
        for (int k = 1; k <= m_design.solutionColumns; ++k) row << lv.lvSubItem(r, k);
        rows << row;
    }
    return rows;
}

void WorkedSolutionScreen::attachExplanationScroll(const QString& label, const QString& scrollBar) {
    auto scroll = [this, label, scrollBar](EvArgs&) {
        Ctl l = ctl(label);
        l.setTop(int(-(double(l.height()) * ctl(scrollBar).value() / 100.0)));
    };
    on(scrollBar, Ev::Scroll, scroll);
    on(scrollBar, Ev::Change, scroll);
}

} // namespace sb::worked
