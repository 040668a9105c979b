// The six addition and subtraction screens: one worked-solution screen,
// configured by a variant table per screen.
#include "facilities/addsub/addsubscreens.h"

#include "facilities/addsub/addsubsheets.h"
#include "platform/palette.h"
#include "shell/worked/answersheet.h"
#include "facilities/addsub/exercises.h"
#include "shell/modulestate.h"

namespace sb::addsub {

using worked::Place;

namespace {

// Builds and drives a worked-solution screen for adding or subtracting numbers, set up by an
// AddSubVariant. stepPanelControls lays out a panel with the problem and one working panel per
// digit, with label names from columnNames. A new problem fills just the two numbers of the first
// panel; work then reads them back, solves, and writes the resulting labels by key, so the
// captions must be set before work runs. The child's own problems pass a check first and leave a
// solution row. Exercise and answer sheets share one kept list of rows.
constexpr std::int64_t kInk = 0x202020;
constexpr std::int64_t kCarry = 0xC05000;     // blue carries
constexpr std::int64_t kMark = palette::kDarkRed;      // red new values over struck digits
constexpr std::int64_t kResult = 0x006000;    // green results
constexpr std::int64_t kCaption = palette::kNavy;   // dark blue
constexpr std::int64_t kPanelEdge = palette::kDarkGrey;
constexpr std::int64_t kGreyBar = palette::kPaleGrey;
// Colours hold blue in the high byte and red in the low one: 0xC05000 is a blue, and 192, or
// 0x0000C0, a red. This one is used for the outline of the bar, apart from kMark.
constexpr std::int64_t kDarkRed = 192;        // 0000C0
constexpr int kDigitW = 255, kDigitH = 330;

ControlSpec digit(const char* key, int left, int top, std::int64_t colour, int width = kDigitW,
                  int align = AlignCenter, double size = 12) {
    // Keys of control-array elements ("tn1(3)") become a name and an index.
    const QString k = key;
    const int open = k.indexOf('(');
    ControlSpec s{.kind = Kind::Label, .name = key, .left = left, .top = top, .width = width, .height = kDigitH,
                  .font = {"Verdana", size, true}, .fore = colour, .align = align};
    // For tn1(3), open is 3 and the size 6, so the name is tn1 and the index is the 6 - 3 - 2 = 1
    // character after the bracket, 3. The cut name is a temporary string, so persistentName must
    // keep it alive for the spec.
    if (open > 0) {
        s.name = worked::persistentName(k.left(open));
        s.index = k.mid(open + 1, k.size() - open - 2).toInt();
    }
    return s;
}

std::vector<ControlSpec> stepPanelControls(const AddSubVariant& v) {
    const ColumnNames& n = columnNames(v.op, v.level);
    const int d = n.digits;
    const char* sign = v.op == Op::Add ? "+" : "-";
    std::vector<ControlSpec> c;
    int shape = 0;
    // box raises the counter, while rule and signLabel reuse it in their names. Call box first for
    // each panel, or two panels would get the same lnrule and lblsign names.
    auto box = [&](const Place& p) {
        c.push_back({.kind = Kind::Shape, .name = worked::persistentName(QString("shpbox%1").arg(++shape)),
                     .left = p.left, .top = p.top, .width = p.width, .height = p.height, .fill = 0xFFFFFF,
                     .border = kPanelEdge, .borderWidth = 1});
    };
    auto rule = [&](int x1, int x2, int y) {
        c.push_back({.kind = Kind::Line, .name = worked::persistentName(QString("lnrule%1").arg(shape)),
                     .left = x1, .top = y, .border = 0, .borderWidth = 2, .x2 = x2, .y2 = y});
    };
    auto signLabel = [&](int left, int top) {
        c.push_back({.kind = Kind::Label, .name = worked::persistentName(QString("lblsign%1").arg(shape)),
                     .left = left, .top = top, .width = kDigitW, .height = kDigitH, .caption = sign,
                     .font = {"Verdana", 12, true}, .fore = kInk, .align = AlignCenter});
    };

    // Panel 1: the problem as posed.
    const StepLayout& s = v.steps;
    box(s.first);
    const int opLeft = s.first.left + 360, opWidth = s.first.width - 480;
    c.push_back(digit(n.topNumber, opLeft, s.firstRows.top, kInk, opWidth, AlignRight));
    c.push_back(digit(n.bottomNumber, opLeft, s.firstRows.bottom, kInk, opWidth, AlignRight));
    signLabel(s.first.left + 90, s.firstRows.bottom);
    rule(s.first.left + 90, opLeft + opWidth + 30, s.firstRows.line + 45);

    // Panels start with the ones column and move left, while columns are numbered from the highest
    // digit: with three digits, panel 0 works column 2 and panel 2 works column 0.
    for (int k = 0; k < d; ++k) {
        const WorkingPanel& w = s.panels[std::size_t(k)];
        const PanelNames& p = n.panels[std::size_t(k)];
        const Rows& r = w.rows;
        box(w.box);
        // The bar behind the column this panel works.
        const int col = d - 1 - k;
        const bool outlined = v.op == Op::Sub && v.level != Level::E;
        // The bar reaches 60 past the digit on both sides, and from 45 above the top row to 30
        // below the result. It is pushed before the digits so that they come after it in the list.
        c.push_back({.kind = Kind::Shape, .name = worked::persistentName(QString("shpbar%1").arg(k + 1)),
                     .left = w.x[col] - 60, .top = r.top - 45, .width = kDigitW + 120,
                     .height = r.result + kDigitH - r.top + 75,
                     .fill = v.op == Op::Add ? kGreyBar : 0xE1FFFF, .border = outlined ? kDarkRed : kNone});
        for (int cc = 0; cc < d; ++cc) {
            const int x = w.x[cc];
            c.push_back(digit(p.top[cc], x, r.top, kInk));
            c.push_back(digit(p.bottom[cc], x, r.bottom, kInk));
            // The first character is tested, so an empty name means no label in that column.
            if (*p.above[cc]) {
                // Subtraction's new values get 75 more room on each side, so the label stays
                // centred on the column.
                ControlSpec a = v.op == Op::Add ? digit(p.above[cc], x, r.above, kCarry, kDigitW, AlignCenter, 9)
                                                : digit(p.above[cc], x - 75, r.above, kMark, kDigitW + 150,
                                                        AlignCenter, 10);
                // Hidden until work shows the ones the solution needs.
                if (v.op == Op::Sub) a.visible = false;
                c.push_back(a);
            }
            if (*p.result[cc]) {
                // The leftmost total of an addition may have two digits.
                const bool wide = v.op == Op::Add && cc == 0;
                // The extra 225 is added on the left only: the right edge stays at x + 255, in
                // line with the rows above.
                c.push_back(wide ? digit(p.result[cc], x - 225, r.result, kResult, kDigitW + 225, AlignRight)
                                 : digit(p.result[cc], x, r.result, kResult));
            }
        }
        signLabel(w.x[0] - 330, r.bottom);
        rule(w.x[0] - 330, w.x[d - 1] + kDigitW + 30, r.line + 45);
    }

    // The captions between the panels.
    for (std::size_t i = 0; i < s.captions.size(); ++i) {
        const Place& left = i == 0 ? s.first : s.panels[i - 1].box;
        const Place& right = s.panels[i].box;
        // If the left panel ends at 3000 and the next starts at 4200, the caption begins at 3045
        // and is 4200 - 3045 - 45 = 1110 wide.
        const int x = left.left + left.width + 45, width = right.left - x - 45;
        c.push_back({.kind = Kind::Label, .name = s.captions[i].name, .left = x,
                     .top = right.top + right.height / 2 - 330, .width = width, .height = 660,
                     .caption = s.captions[i].text, .font = {"Verdana", 8.25, true}, .fore = kCaption,
                     .align = AlignCenter});
    }

    if (v.repaintSpot)
        c.push_back({.kind = Kind::Label, .name = "lblrefresh", .left = 13200, .top = 9840, .width = 495,
                     .height = 495});

    // The explanation below the panels.
    const Explanation& e = v.explanation;
    if (*e.box) {
        c.push_back(at(ControlSpec{.kind = Kind::PictureBox, .name = e.box, .back = 0xFFFFFF, .boxed = true},
                       e.boxPlace));
        // Inside the box the label's place counts from the box's corner, so only the width and
        // height of e.place are used.
        c.push_back({.kind = Kind::Label, .name = e.label, .left = 120, .top = 120, .width = e.place.width,
                     .height = e.place.height, .font = {"Verdana", 8.25}, .fore = 4194304, .parent = e.box});
        c.push_back(at(ControlSpec{.kind = Kind::VScroll, .name = "VScroll1"}, e.scrollPlace));
    } else {
        c.push_back(at(ControlSpec{.kind = Kind::Label, .name = e.label, .caption = e.text,
                                   .font = {"Verdana", v.op == Op::Add ? 9.0 : 8.25}, .fore = e.colour,
                                   .back = 0xFFFFFF},
                       e.place));
    }
    return c;
}

} // namespace

// s is a copy, so a spec made in place can be passed in; its former position and size are
// overwritten.
ControlSpec at(ControlSpec s, const Place& p) {
    s.left = p.left;
    s.top = p.top;
    s.width = p.width;
    s.height = p.height;
    return s;
}

// ------------------------------------------------------------- the screen

AddSubScreen::AddSubScreen(const AddSubVariant& v)
    : worked::WorkedSolutionScreen(v.design, stepPanelControls(v), v.art), m_variant(v) {}

void AddSubScreen::bind() {
    worked::WorkedSolutionScreen::bind();
    // additionform's question picture works the problem on display again.
    if (m_variant.questionReworks) onClick("easyque", [this] { work(); });
    // A hot spot on additionform's background with no glyph: it repaints the screen.
    if (m_variant.repaintSpot) onClick("lblrefresh", [this] { update(); });
    // stepPanelControls makes VScroll1 only if the explanation has a box, so the same test guards
    // both the control and its scrolling.
    if (*m_variant.explanation.box) attachExplanationScroll(m_variant.explanation.label, "VScroll1");
}

void AddSubScreen::work() {
    const ColumnNames& n = columnNames(m_variant.op, m_variant.level);
    const Board b = solve(m_variant.op, m_variant.level, ctl(n.topNumber).caption(), ctl(n.bottomNumber).caption());
    // Each board entry sets its caption and visibility anew, so a label hidden in the last problem
    // takes the state of this one. Keys such as tn1(3) are resolved by ctlByKey.
    for (auto it = b.all().cbegin(); it != b.all().cend(); ++it) {
        Ctl c = ctlByKey(it.key());
        c.setCaption(it->caption);
        c.setVisible(it->visible);
        if (m_variant.op == Op::Sub) c.setFontStrikethru(it->struck);
    }
}

LabelText AddSubScreen::label(const QString& key) const {
    Ctl c = ctlByKey(key);
    return {c.caption(), c.visible(), c.fontStrikethru()};
}

// easyadd, mediumadd, hardadd; easysub, mediumsub, hardsub with problemsource 0.
void AddSubScreen::generateProblem() {
    const ColumnNames& n = columnNames(m_variant.op, m_variant.level);
    const Pair p = drawPair(ShuffledList, m_variant.op, m_variant.level);
    ctl(n.topNumber).setCaption(QString::number(p.top));
    ctl(n.bottomNumber).setCaption(QString::number(p.bottom));
    work();
}

// My Problem solved: the child's own numbers checked, worked and added to the list.
void AddSubScreen::solveMyProblem() {
    const QStringList top = boxTexts("txttnum"), bottom = boxTexts("txtbnum");
    const QString refusal = refusalFor(m_variant.op, top, bottom);
    // A refusal leaves at once, with the problem on display and the solution list untouched.
    if (!refusal.isEmpty()) {
        showRule(refusal);
        return;
    }
    hideRule();
    const ColumnNames& n = columnNames(m_variant.op, m_variant.level);
    // The box texts are joined without a gap: 4 and 7 become 47.
    ctl(n.topNumber).setCaption(top.join(""));
    ctl(n.bottomNumber).setCaption(bottom.join(""));
    ctl("picproblem").setVisible(false);
    M().problemsource = 1;
    work();
    // Comes after work, since solutionRow reads the finished labels from the screen through label.
    addSolutionRow(solutionRow(m_variant.op, m_variant.level, [this](const QString& k) { return label(k); }));
}

// EXERCISE: the list of problems on its sheet.
std::optional<Report> AddSubScreen::exerciseSheet(bool drawNew) {
    // Only a NEW print draws a new list.
    if (drawNew)
        setExerciseRows(drawExerciseList(programDraws(), m_variant.level));
    return fillExerciseSheet(m_variant.op, m_variant.level, exerciseRecords(m_variant.op, exerciseRows()));
}

// SOLUTION: the answer sheet of the list last printed.
std::optional<Report> AddSubScreen::solutionSheet() {
    const ListRows rows = exerciseRows();
    // Both tests are needed before rows[0][0] is read: the list may be empty, and so may its first
    // row.
    const QString first = rows.isEmpty() || rows[0].isEmpty() ? QString() : rows[0][0];
    QList<worked::AnswerSheetLine> lines;
    for (const AnswerLine& l : answerLines(m_variant.op, rows)) lines << worked::AnswerSheetLine{l.question, l.answer};
    return worked::fillAnswerSheet(exerciseTitle(m_variant.op, m_variant.level), lines, first);
}

// The worked solutions of the child's own problems.
Report AddSubScreen::ownProblemsSheet() { return fillSolutionSheet(m_variant.op, m_variant.level, solutionRows()); }

} // namespace sb::addsub
