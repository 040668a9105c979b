/*
 * Builds the control descriptions for the step panels and links the solvers to the screen. apply()
 * takes a finished Working and sets the labels, lines and arrows it names, first returning arrows
 * to their designed height and last shortening those that would run through a borrow. The text,
 * shown and struck readers give the labels back as a CellSource. The sheet methods print from
 * stored rows: the exercise and answer sheets share the exercise rows, while the user's own
 * problems come from the solution rows.
 */
#include "facilities/muldiv/muldivscreen.h"

#include "shell/worked/answersheet.h"
#include "facilities/muldiv/myproblem.h"
#include "facilities/muldiv/muldivsheets.h"
#include "platform/random.h"

namespace sb::muldiv {

// The spec helpers take const char* names, so a name built at run time needs storage that outlasts
// its QString.
const char* nm(const QString& s) { return worked::persistentName(s); }

ControlSpec digitCell(const char* name, int left, int top, const char* parent, int width, int height, double size) {
    return {.kind = Kind::Label, .name = name, .left = left, .top = top, .width = width, .height = height,
            .font = {"Verdana", size, true}, .parent = parent, .align = AlignCenter};
}

ControlSpec textLabel(const char* name, int left, int top, int width, int height, const char* caption,
                      ControlFont font, std::int64_t fore, int align, const char* parent) {
    return {.kind = Kind::Label, .name = name, .left = left, .top = top, .width = width, .height = height,
            .caption = caption, .font = font, .fore = fore, .parent = parent, .align = align};
}

ControlSpec box(const char* name, int left, int top, int width, int height, const char* parent) {
    return {.kind = Kind::Shape, .name = name, .left = left, .top = top, .width = width, .height = height,
            .parent = parent, .border = 0x808080};
}

ControlSpec line(const char* name, int x1, int y1, int x2, int y2, const char* parent, std::int64_t colour) {
    return {.kind = Kind::Line, .name = name, .left = x1, .top = y1, .parent = parent, .border = colour,
            .x2 = x2, .y2 = y2};
}

ControlSpec bar(const char* name, int left, int top) {
    return {.kind = Kind::Label, .name = name, .left = left, .top = top, .width = 495, .height = 135,
            .back = 0x8000000D};
}

ControlSpec arrow(const char* name, int left, int top, bool isLong, const char* parent) {
    return {.kind = Kind::Image, .name = name, .left = left, .top = top, .width = 225,
            .height = isLong ? 1410 : 225, .visible = false, .parent = parent,
            .picture = isLong ? "/images/ldarrow.gif" : "/images/darrow.gif", .stretch = true};
}

MulDivScreen::MulDivScreen(Topic topic, const worked::WorkedScreenDesign& design,
                           const std::vector<ControlSpec>& steps, const std::vector<ArtItem>& art)
    : worked::WorkedSolutionScreen(design, steps, art), m_topic(topic) {}

namespace {
// Matches both pictures, since ldarrow.gif also contains darrow.
bool isArrow(const Ctl& k) { return k.kind() == Kind::Image && k.picture().contains("darrow"); }
} // namespace

void MulDivScreen::apply(const Working& w) {
    // Arrows start each solve at their designed length.
    for (const QString& name : w.names()) {
        Ctl k = ctl(name);
        if (!isArrow(k)) continue;
        auto it = m_arrowHeights.find(name);
        // The height is stored before this screen first changes it; later solves restore that
        // value, so shortening does not build up.
        if (it == m_arrowHeights.end()) it = m_arrowHeights.insert(name, k.height());
        k.setHeight(*it);
    }
    for (const QString& name : w.names()) {
        const Cell* c = w.find(name);
        Ctl k = ctl(name);
        // Only the fields a cell has set are applied; the others keep what the previous solve left
        // on the control.
        if (c->text) k.setCaption(*c->text);
        if (c->left) k.setLeft(*c->left);
        if (c->height) k.setHeight(*c->height);
        if (c->x2) k.setX2(*c->x2);
        if (c->struck) k.setFontStrikethru(*c->struck);
        if (c->shown) k.setVisible(*c->shown);
    }
    // Needs a pass of its own: a borrow's text, place and visibility must be final before an arrow
    // is measured against it.
    for (const QString& name : w.names()) stopAtBorrow(ctl(name));
}

// A borrow written over the digit an arrow brings down stands in its path:
// the arrow ends on the borrow, the digit's new value, rather than run through it.
void MulDivScreen::stopAtBorrow(Ctl arrow) {
    if (!isArrow(arrow) || !arrow.visible() || !arrow.widget()->parentWidget()) return;
    // Arrow and labels share one parent, so their positions compare directly; x is the arrow's
    // centre line.
    const int x = arrow.left() + arrow.width() / 2, top = arrow.top();
    int tip = top + arrow.height();
    for (QObject* o : arrow.widget()->parentWidget()->children()) {
        auto* wgt = qobject_cast<QWidget*>(o);
        if (!wgt || wgt == arrow.widget()) continue;
        const Ctl k(wgt);
        if (k.kind() != Kind::Label || !k.boxed() || !k.visible() || k.caption().isEmpty()) continue;
        if (x < k.left() || x > k.left() + k.width() || k.top() <= top || k.top() >= tip) continue;
        // With top 1455 and tip 2325, a borrow at 1900 moves the tip to 1885 and the height
        // becomes 430. Further boxes count only if they lie above the new tip.
        tip = k.top() - 15;
    }
    arrow.setHeight(tip - top);
}

QString MulDivScreen::text(const QString& name) const { return ctl(name).caption(); }
bool MulDivScreen::shown(const QString& name) const { return ctl(name).visible(); }
bool MulDivScreen::struck(const QString& name) const { return ctl(name).fontStrikethru(); }

// True means the entry was refused and the reason is already on display.
bool MulDivScreen::refuse(EntryCheck check) {
    if (check == EntryCheck::Ok) return false;
    showRule(ruleText(check));
    return true;
}

std::optional<Report> MulDivScreen::exerciseSheet(bool drawNew) {
    // initsublist: the 4-digit division screen seeds on every call, SAME too.
    if (m_topic == Topic::Div4) Random::reseedFromClock();
    // Storing the drawn rows lets solutionSheet() answer the same problems; without drawNew the
    // stored rows are printed again.
    if (drawNew) setExerciseRows(drawExerciseList(programDraws(), m_topic));
    return fillExerciseSheet(m_topic, exerciseRows());
}

std::optional<Report> MulDivScreen::solutionSheet() {
    const QList<QStringList> rows = exerciseRows();
    QList<worked::AnswerSheetLine> lines;
    for (const AnswerLine& l : answerLines(m_topic, rows)) lines << worked::AnswerSheetLine{l.question, l.answer};
    // The row list is tested before rows[0] is touched; with no rows the sheet gets an empty
    // string.
    const QString first = rows.isEmpty() || rows[0].isEmpty() ? QString() : rows[0][0];
    return worked::fillAnswerSheet(facts(m_topic).exerciseTitle, lines, first);
}

Report MulDivScreen::ownProblemsSheet() { return fillSolutionSheet(m_topic, solutionRows()); }

} // namespace sb::muldiv
