/*
 * Turns a screen's design record into a working screen: control rows and a facility design made
 * once per screen name, then the handlers, hidden lists and panel helpers that the derived screens
 * build on. The two hidden list views are the store behind the sheets: ListView1 holds exercise
 * rows and ListView2 the solved own problems, and the row functions copy them to and from plain
 * string lists. start() sets the module state and the columns before it asks the derived screen
 * for a problem. A solved own problem comes back through addSolutionRow, which makes it printable.
 */
#include "shell/worked/workedsolution.h"

#include "platform/cues.h"
#include "platform/kept.h"
#include "shell/modulestate.h"
#include "shell/screenservices.h"

#include <QRegularExpression>

#include <map>
#include <memory>
#include <string>

namespace sb::worked {

namespace {

constexpr std::int64_t kGreen = 32768;       // 008000

// Lets a row be written without its place, which comes from the design; a place already set in the
// row is overwritten.
ControlSpec at(ControlSpec s, const Place& p) {
    s.left = p.left;
    s.top = p.top;
    s.width = p.width;
    s.height = p.height;
    return s;
}

facility::Box box(const Place& p) { return {p.left, p.top, p.width, p.height}; }

// The screen's own rows, the facility screen's parts standing in their places.
std::vector<ControlSpec> composeControls(const WorkedScreenDesign& d, std::span<const ControlSpec> stepPanels) {
    using facility::Part;
    using facility::slot;
    std::vector<ControlSpec> c;
    c.push_back({.kind = Kind::Label, .name = d.instructionName, .left = 240, .top = 1920, .width = 14175,
                 .height = 255, .caption = d.instructionText, .font = {"Tahoma", 9, true}, .fore = kGreen,
                 .align = AlignCenter});
    c.push_back(at({.kind = Kind::Label, .name = "lblque", .font = {"Verdana", 14.25}, .align = AlignCenter},
                   d.problemLine));
    c.push_back(at({.kind = Kind::Image, .name = "easyque", .picture = "/que1.gif"}, d.questionPicture));
    // A design with answer width 0 has no lblans control at all, not a hidden one, so its screen
    // must not count on finding it.
    if (d.answerLine.width > 0)
        c.push_back(at({.kind = Kind::Label, .name = "lblans", .font = {"Verdana", 14.25}, .align = AlignCenter},
                       d.answerLine));

    c.insert(c.end(), stepPanels.begin(), stepPanels.end());

    // The tools, the My Problem button and the solution print box.
    c.push_back(slot(Part::Tools));
    c.push_back(at({.kind = Kind::Image, .name = "imgproblem", .picture = d.myProblemPicture}, d.myProblemButton));
    c.push_back(at({.kind = Kind::PictureBox, .name = d.solutionBox, .picture = "/images/printsol.gif"},
                   d.solutionBoxPlace));
    // The place is relative to the solution box: 105 + 1215 = 1320 fits the default width of 1400.
    // The label starts disabled and addSolutionRow enables it, so an empty list cannot be printed
    // by a click.
    c.push_back({.kind = Kind::Label, .name = "lblprintsol", .left = 105, .top = 80, .width = 1215, .height = 255,
                 .caption = "      Solution", .font = {"Verdana", 9, true}, .fore = kGreen, .enabled = false,
                 .parent = d.solutionBox});

    c.push_back(slot(Part::Panel));
    addMyProblemPanel(c, d.myProblem);
    c.push_back(ruleLine());
    // Both lists come without columns; start() adds as many as the design asks for.
    c.push_back({.kind = Kind::ListView, .name = "ListView1", .visible = false});
    c.push_back({.kind = Kind::ListView, .name = "ListView2", .visible = false});
    c.push_back(slot(Part::Frame));
    return c;
}

facility::Design composeDesign(const WorkedScreenDesign& d) {
    using namespace facility;
    // Leaves 1440 free on each side of the width in view: a width of 14880 gives a ribbon of
    // 12000.
    const Box ribbon{1440, 420, std::min(d.width, kVisibleWidth) - 2880, 900};
    return {
        .name = d.name,
        .width = d.width,
        .height = d.height,
        .screenAccent = d.accent, // the heading items have no colour of their own: they take the screen's
        .caption = d.caption,
        .heading = {.look = kWorkedLook.withRibbon(ribbon).withStrip(
                        stripAround({box(d.newProblemPlace), box(d.printPanelPlace)})),
                    .title = d.title},
        .frame = {.helpTitle = d.helpTitle,
                  .at = kStandardFrame.withTops(d.helpTop, d.minimizeTop, d.closeTop),
                  .silentMinimize = d.silentMinimize},
        .tools = {refreshTool(d.newProblemButton, box(d.newProblemPlace), ""),
                  printTool(d.printPanelButton, box(d.printPanelPlace), "")},
        .print = {.look = PanelLook::Option, .exercise = "lblexam", .solutionCaption = "ANSWER SHEET"},
    };
}

} // namespace

const facility::Design& facilityDesignOf(const WorkedScreenDesign& d) {
    // The name is the key, so two screens with one name would share the first one's design, and a
    // change to a design record after its first use has no effect here.
    return keptOnce<facility::Design>(std::string(d.name), [&] { return composeDesign(d); });
}

// A worked screen's tables are the same every time it opens: they are made
// once, and the facility screen keeps its composed tables by their address.
struct WorkedSolutionScreen::Tables {
    // Owned here and left unchanged once made, because the screens hold views into them.
    std::vector<ControlSpec> rows;
    std::vector<ArtItem> art;
};

const WorkedSolutionScreen::Tables& WorkedSolutionScreen::tablesOf(const WorkedScreenDesign& d,
                                                                   std::span<const ControlSpec> stepPanels,
                                                                   std::span<const ArtItem> art) {
    // The step panels and art are copied, so the arrays behind the caller's spans matter only on
    // the first call for a name. Later calls get the same tables whatever they pass.
    return keptOnce<Tables>(std::string(d.name), [&] {
        return Tables{composeControls(d, stepPanels), {art.begin(), art.end()}};
    });
}

// Hands over to the private constructor so that the tables exist before the base class is built.
// Tables held as members of this object would be made too late for the base to read.
WorkedSolutionScreen::WorkedSolutionScreen(const WorkedScreenDesign& design, std::span<const ControlSpec> stepPanels,
                                           std::span<const ArtItem> art)
    : WorkedSolutionScreen(design, tablesOf(design, stepPanels, art)) {}

// m_design is a copy of the record, but its texts are plain char pointers: they must point to
// storage that outlives the screen, such as string literals.
WorkedSolutionScreen::WorkedSolutionScreen(const WorkedScreenDesign& design, const Tables& tables)
    : facility::FacilityScreen(facilityDesignOf(design), tables.rows, tables.art), m_design(design) {}

// "name(3)" is split into the name and element 3 of its control array; a key without a bracketed
// number at its end, such as "lblque", is looked up whole.
Ctl WorkedSolutionScreen::ctlByKey(const QString& key) const {
    static const QRegularExpression element(R"(^(\w+)\((\d+)\)$)");
    const QRegularExpressionMatch m = element.match(key);
    return m.hasMatch() ? ctl(m.captured(1), m.captured(2).toInt()) : ctl(key);
}

void WorkedSolutionScreen::bind() {
    onClick("lblprintsol", [this] {
        if (m_design.solutionPrintCue) PlayCue(facility::kPrintCue);
        Report r = ownProblemsSheet();
        r.refresh();
        r.show();
    });

    onClick("imgproblem", [this] { openMyProblem(); }); // imgproblem_Click
    onClick("lblhide", [this] { hideMyProblem(); });    // lblhide_Click
    onClick("lblsolve", [this] {
        PlayCue(facility::kKeyCue);
        solveMyProblem();
    });
    // The order of the boxes in the design is the order in which the focus walks, so moving a box
    // in that list changes the walk too. The boxes take the default kind, which refuses a decimal
    // point.
    QStringList order;
    for (const BoxPlace& b : m_design.myProblem.boxes) {
        attachDigitBox(this, b.name); // txttnum1_KeyPress, txttnum1_MouseDown, ...
        order << b.name;
    }
    leadFocusThrough(this, order); // txttnum1_Change, ...
}

// The opening draw, called from Form_Load once the print panel stands reset.
void WorkedSolutionScreen::start() {
    // Both are module state that outlives the screen, so values left by an earlier screen must go
    // before the first problem is made and the first solution row is numbered.
    M().problemsource = 0;
    M().solcount = 0;
    Ctl l1 = exerciseList(), l2 = solutionList();
    l1.lvClearColumns();
    l1.lvAddColumn("Id", "Id", 800);
    // "Id" is the item itself, so "Num1" is sub-item 1 and "Numk" sub-item k; the row functions
    // below rely on this numbering.
    for (int k = 1; k <= m_design.exerciseColumns; ++k) l1.lvAddColumn(QString("Num%1").arg(k), "", 800);
    l2.lvClearColumns();
    l2.lvAddColumn("Id", "Id", 800);
    for (int k = 1; k <= m_design.solutionColumns; ++k) l2.lvAddColumn(QString("Num%1").arg(k), "", 800);
    ctl("lblprintsol").setEnabled(false);
    // Comes last because the derived screen may fill the lists and read problemsource at once.
    generateProblem();
}

// Leaves solcount and the solution list as they are, so own problems solved earlier can still be
// printed after a new problem is drawn.
void WorkedSolutionScreen::refreshClicked() {
    M().problemsource = 0;
    generateProblem();
}

// ------------------------------------------------------------- My Problem

void WorkedSolutionScreen::openMyProblem() {
    openMyProblemPanel(this, m_design.myProblem);
}

void WorkedSolutionScreen::hideMyProblem() {
    hideMyProblemPanel(this);
}

// Gives one entry for each box, blank or not, so entry i belongs to box i of the design. The texts
// are not checked here; that is left to solveMyProblem.
QStringList WorkedSolutionScreen::boxTexts() const {
    QStringList t;
    for (const BoxPlace& b : m_design.myProblem.boxes) t << ctl(b.name).text();
    return t;
}

// Case is ignored, so "txttnum" also finds "TxtTNum1". Positions count the matching boxes only and
// are not positions in the design's list.
QStringList WorkedSolutionScreen::boxTexts(const QString& prefix) const {
    QStringList t;
    for (const BoxPlace& b : m_design.myProblem.boxes)
        if (QString(b.name).startsWith(prefix, Qt::CaseInsensitive)) t << ctl(b.name).text();
    return t;
}

// The worked:: prefix is needed here and in hideRule: without it the name would find the member
// function, which hides the free one.
void WorkedSolutionScreen::showRule(const QString& text) {
    worked::showRule(this, text);
}

void WorkedSolutionScreen::hideRule() { worked::hideRule(this); }

// Counts first, so the first solved problem gets Id 1. columns[0] goes to "Num1"; values past
// solutionColumns are not read back by solutionRows.
void WorkedSolutionScreen::addSolutionRow(const QStringList& columns) {
    M().solcount += 1;
    Ctl lv = solutionList();
    const int row = lv.lvAddItem(QString::number(M().solcount));
    for (int k = 0; k < columns.size(); ++k) lv.lvSetSubItem(row, k + 1, columns[k]);
    ctl("lblprintsol").setEnabled(true);
}

// ------------------------------------------------------------- lists

QList<QStringList> WorkedSolutionScreen::exerciseRows() const {
    // List rows and sub-items count from 1, the returned lists from 0: "Num1" of the first row is
    // rows[0][0]. The Id is left out, and each row has exerciseColumns entries.
    QList<QStringList> rows;
    Ctl lv = exerciseList();
    for (int r = 1; r <= lv.lvCount(); ++r) {
        QStringList row;
        for (int k = 1; k <= m_design.exerciseColumns; ++k) row << lv.lvSubItem(r, k);
        rows << row;
    }
    return rows;
}

// Replaces the whole list. The Ids are numbered anew from 1, so they follow the order of the rows
// given and not any Ids held before.
void WorkedSolutionScreen::setExerciseRows(const QList<QStringList>& rows) {
    Ctl lv = exerciseList();
    lv.clear(); // every row goes, the columns stay
    for (int r = 0; r < rows.size(); ++r) {
        const int row = lv.lvAddItem(QString::number(r + 1));
        for (int k = 0; k < rows[r].size(); ++k) lv.lvSetSubItem(row, k + 1, rows[r][k]);
    }
}

// Reads by the list's own count and not by solcount, and gives solutionColumns entries for each
// row, without the Id.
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
    // Looks up the label and the bar at each event, so a label that has grown with a new text
    // scrolls over its new height.
    auto scroll = [this, label, scrollBar](EvArgs&) {
        Ctl l = ctl(label);
        // A height of 3000 at value 50 gives a top of -1500, and at 100 the label stands wholly
        // above its box. The fraction is cut off: 1505 at 33 gives -496.
        l.setTop(int(-(double(l.height()) * ctl(scrollBar).value() / 100.0)));
    };
    // Both events may run for one movement; the top is worked out afresh from the value each time,
    // so a second run changes nothing.
    on(scrollBar, Ev::Scroll, scroll);
    on(scrollBar, Ev::Change, scroll);
}

} // namespace sb::worked
