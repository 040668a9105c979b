/*
 * Turns a CalcVariant table into a decimal practice screen with four cards, pop-up panels where
 * the user types digits, and printed exercises with answers. The constructor takes its design and
 * controls from a kept composition; bind wires the events, and start fills the combos and loads
 * and solves the cards. How a problem is drawn, solved and laid out on paper is left to virtual
 * methods. Printing goes through the hidden ListView1: exerciseSheet writes operand rows there and
 * notes their type in m_printedType, and solutionSheet reads both back, so it depends on an
 * earlier exerciseSheet call.
 */
#include "facilities/decimalcalc/calcscreen.h"

#include "platform/cues.h"
#include "platform/palette.h"
#include "platform/recordset.h"
#include "shell/screenservices.h"
#include "shell/workedpanels.h"

#include <map>
#include <memory>

namespace sb::decimalcalc {

namespace {

constexpr std::int64_t kGreen = 32768;
constexpr std::int64_t kDarkRed = 128;
constexpr std::int64_t kSignBlue = palette::kBlue;
const char* const kTypes = "Type : 1|Type : 2|Type : 3|Type : 4";

// All four headings share one label, so only the runs of spaces place them above their cards. A
// different font or a longer word moves every heading to its right.
QString headerCaption() {
    return QString(20, ' ') + "TYPE : 1" + QString(47, ' ') + "Type: 2" + QString(45, ' ') + "Type : 3" +
           QString(45, ' ') + "Type : 4";
}

using namespace facility;

// Text assembled at run time passes through persistentName, because a plain pointer into a
// temporary QString would dangle as soon as the statement ended. Literals need no such care.
std::vector<ControlSpec> composeControls(const CalcVariant& v) {
    std::vector<ControlSpec> c;
    c.push_back({.kind = Kind::Label, .name = v.instruction, .left = 120, .top = 1920, .width = 14400, .height = 255,
                 .caption = worked::persistentName(
                     QString("Choose a type, then click the My Problem Button to solve your own decimal %1 or the "
                             "Print Button to print its exercise")
                         .arg(v.operation)),
                 .font = {"Tahoma", 8.25, true}, .fore = kGreen, .align = AlignCenter});
    c.push_back({.kind = Kind::Combo, .name = "cmbtype", .left = 480, .top = 2640, .width = 1455, .height = 330,
                 .caption = "Type : 1", .font = {"Arial", 8.25, true}, .items = kTypes});
    c.push_back({.kind = Kind::Image, .name = v.myProblem, .left = 1995, .top = 2550, .width = 1710, .height = 495,
                 .tip = "MY PROBLEM", .picture = v.myProblemPicture, .stretch = true});
    c.push_back({.kind = Kind::Label, .name = v.hintName, .left = 3840, .top = 2700, .width = 6975, .height = 255,
                 .caption = v.hint, .font = {"Verdana", 8.25, true}, .align = AlignCenter});
    c.push_back(slot(Part::Tool, 0));
    c.push_back({.kind = Kind::Combo, .name = "cmbtype2", .left = 11520, .top = 2640, .width = 2175, .height = 330,
                 .caption = "Type : 1", .font = {"Arial", 8.25, true}, .items = kTypes});
    c.push_back(slot(Part::Tool, 1));
    c.push_back({.kind = Kind::Label, .name = v.header, .left = v.headerLeft, .top = 3240, .width = 13695,
                 .height = 255, .caption = worked::persistentName(headerCaption()), .font = {"Verdana", 8.25, true}});
    c.insert(c.end(), v.cards.begin(), v.cards.end());
    // Panels start hidden and openMyProblem shows them. Positions of the children count from the
    // panel's own corner: the solve label runs from 120 to 120 + 2775 = 2895, inside the panel's
    // width of 3060.
    for (const PanelDesign& p : v.panels) {
        c.push_back({.kind = Kind::PictureBox, .name = p.panel, .left = p.left, .top = p.top, .width = 3060,
                     .height = 1880, .visible = false, .picture = "/images/myproblem.gif"});
        c.push_back({.kind = Kind::Label, .name = p.hide, .left = 2640, .top = 0, .width = p.hideWidth,
                     .height = 420, .tip = "CLOSE", .parent = p.panel});
        // A box takes a single character, so a number is spread over several boxes and the decimal
        // point is a separate label between them.
        for (const Spot& b : p.boxes)
            c.push_back({.kind = Kind::TextBox, .name = b.name, .left = b.left, .top = b.top, .width = 375,
                         .height = p.boxHeight, .font = {"Arial", 9, true}, .parent = p.panel, .align = AlignCenter,
                         .boxed = true, .maxLength = 1});
        for (const Spot& d : p.points)
            c.push_back({.kind = Kind::Label, .name = d.name, .left = d.left, .top = d.top, .width = p.pointWidth,
                         .height = 255, .caption = ".", .font = {"Verdana", p.pointSize, true}, .parent = p.panel,
                         .align = AlignCenter});
        // An empty name means the panel has no sign label. The name is dereferenced here, so it
        // must not be null.
        if (*p.sign)
            c.push_back({.kind = Kind::Label, .name = p.sign, .left = p.signLeft, .top = p.signTop, .width = 255,
                         .height = 255, .caption = p.signText, .font = {"Verdana", 11.25, true}, .fore = kSignBlue,
                         .parent = p.panel, .align = AlignCenter});
        // Taken by value because the parent is filled in here while the variant stays const; the
        // table therefore need not name the parent itself.
        for (ControlSpec e : p.extras) {
            e.parent = p.panel;
            c.push_back(e);
        }
        c.push_back({.kind = Kind::Label, .name = p.solve, .left = 120, .top = 1440, .width = 2775, .height = 300,
                     .tip = "SOLVE", .parent = p.panel});
    }
    c.push_back({.kind = Kind::Label, .name = "lblrule", .left = 360, .top = v.ruleTop, .width = 13935, .height = 255,
                 .caption = "THE TEXTBOXES CANNOT BE BLANK. PLEASE ENTER NUMBERS.", .font = {"Verdana", 8.25, true},
                 .fore = kDarkRed, .visible = false, .align = AlignCenter});
    // Never shown: it serves as storage for the operand rows of the last printed exercise.
    c.push_back({.kind = Kind::ListView, .name = "ListView1", .visible = false});
    c.push_back(slot(Part::Panel));
    return c;
}

// A variant's shared parts and its own rows, composed once per screen.
struct Composed {
    CalcVariant variant;
    Design design;
    std::vector<ControlSpec> controls;
};

// A variant with a print panel gets the one that offers the exercise and an answer sheet; the
// others are set to print directly. bind tests the same flag, so the two must stay in step.
Design designOf(const CalcVariant& v) {
    return Design{
        .name = v.name,
        .width = 14685,
        .screenAccent = v.accent,
        .caption = v.windowTitle,
        .heading = {.look = kCalculatorLook, .title = v.helpTitle, .accent = v.accent},
        .frame = {.helpTitle = v.helpTitle},
        .tools = {refreshTool("lblrefresh1", {10920, 2520, 495, v.refreshHeight}, "NEW PROBLEMS"),
                  printTool("lbldrefresh", {v.printLeft, 2520, v.printWidth, 495})},
        .print = v.hasPrintPanel ? PrintPanel{.look = PanelLook::Option, .exercise = "lblexam",
                                              .solutionCaption = "ANSWER SHEET"}
                                 : PrintPanel{.direct = true},
    };
}

// Kept by name: a screen may hand its variant as a temporary.
const Composed& composed(const CalcVariant& v) {
    // The name is the whole key, so two variants with different contents must not share one: the
    // second would be given the parts composed for the first.
    return keptOnce<Composed>(QString::fromUtf8(v.name), [&] { return Composed{v, designOf(v), composeControls(v)}; });
}

} // namespace

const Design& facilityDesignOf(const CalcVariant& v) { return composed(v).design; }

// Every argument is read from the kept composition and none from v itself, so the screen does not
// depend on how long v lives.
CalcScreen::CalcScreen(const CalcVariant& v)
    : FacilityScreen(composed(v).design, composed(v).controls, composed(v).variant.cardArt),
      m_v(composed(v).variant) {}

// Matches the whole text exactly: "Type : 3" gives 3, while "Type: 3" without the first space
// gives 0. Callers must treat 0 as no type chosen.
int CalcScreen::typeOf(const QString& text) {
    for (int k = 1; k <= 4; ++k)
        if (text == QString("Type : %1").arg(k)) return k;
    return 0;
}

void CalcScreen::bind() {
    // Panels are indexed from 0 in the table but numbered from 1 in the methods, hence the + 1 in
    // both handlers. They capture k by value because they run long after this loop has ended.
    for (std::size_t k = 0; k < m_v.panels.size(); ++k) {
        const PanelDesign& p = m_v.panels[k];
        QStringList order;
        for (const Spot& b : p.boxes) {
            attachDigitBox(this, b.name);
            order << b.name;
        }
        // The focus order is simply the order of the boxes in the table, so reordering them there
        // changes how the user moves through the panel.
        leadFocusThrough(this, order);
        onClick(p.solve, [this, k] { solvePanel(int(k) + 1); });
        onClick(p.hide, [this, k] {
            PlayCue(kKeyCue);
            // The rule label lies on the screen and not inside the panel, so hiding the panel
            // alone would leave the message standing.
            hideRule();
            hideMyProblem(int(k) + 1);
        });
    }
    onClick(m_v.myProblem, [this] { openMyProblem(); });
    if (m_v.hasPrintPanel) {
        on("cmbtype", Ev::Click, [](EvArgs&) { PlayCue(kLevelCue); });
        // Another type: the kept rows are of the old one.
        on("cmbtype2", Ev::Click, [this](EvArgs&) { resetPanel(); });
    }
}

void CalcScreen::start() {
    Ctl list = ctl("ListView1");
    // Columns are cleared first so that a repeated start does not add a second set.
    list.lvClearColumns();
    list.lvAddColumn("Id", "Id", 800);
    for (int k = 1; k <= 10; ++k) list.lvAddColumn(QString("Num%1").arg(k), QString("Num%1").arg(k), 800);
    for (int k = 1; k <= 4; ++k) loadCard(k);
    Ctl type = ctl("cmbtype");
    type.clear();
    // Offers only the types that have an entry panel, whereas the print combo below offers all
    // four, since exercises need no panel.
    for (std::size_t k = 1; k <= m_v.panels.size(); ++k) type.addItem(QString("Type : %1").arg(k));
    type.setText("Type : 1");
    Ctl print = ctl("cmbtype2");
    print.clear();
    for (int k = 1; k <= 4; ++k) print.addItem(QString("Type : %1").arg(k));
    print.setText("Type : 1");
    resetPanel();
    // Solving comes last, once each card has been loaded.
    for (int k = 1; k <= 4; ++k) solveCard(k);
}

void CalcScreen::openMyProblem() {
    PlayCue(kKeyCue);
    const int k = typeOf(ctl("cmbtype").text());
    // The combo's text may match no type, or one without a panel; either way nothing opens and the
    // panels stay as they are.
    if (k == 0 || k > int(m_v.panels.size())) return;
    // Hides the other panels first so that at most one is open at a time.
    for (std::size_t i = 0; i < m_v.panels.size(); ++i)
        if (int(i) + 1 != k) ctl(m_v.panels[i].panel).setVisible(false);
    const PanelDesign& p = m_v.panels[std::size_t(k - 1)];
    Ctl panel = ctl(p.panel);
    panel.setVisible(true);
    panel.bringToFront();
    // Wipes what was typed last time, so each opening starts with blank boxes. The focus call
    // after it needs at least one box in the table.
    for (const Spot& b : p.boxes) ctl(b.name).setText("");
    ctl(p.boxes.front().name).setFocus();
}

// Texts come back in table order, so a solver can rely on an index always meaning the same digit
// place. k counts from 1 and is not checked.
QStringList CalcScreen::panelTexts(int k) const {
    QStringList t;
    for (const Spot& b : m_v.panels[std::size_t(k - 1)].boxes) t << ctl(b.name).text();
    return t;
}

bool CalcScreen::panelHasEmptyBox(int k) const {
    for (const QString& t : panelTexts(k))
        if (t.isEmpty()) return true;
    return false;
}

void CalcScreen::showRule(const QString& text) { worked::showRule(this, text); }
void CalcScreen::hideRule() { worked::hideRule(this); }
void CalcScreen::hideMyProblem(int k) { ctl(m_v.panels[std::size_t(k - 1)].panel).setVisible(false); }

void CalcScreen::setShown(const QStringList& names, bool shown) {
    for (const QString& n : names) ctl(n).setVisible(shown);
}

// The order within a card matters: new operands have to be in place before the card is solved, or
// the answer would belong to the previous problem.
void CalcScreen::refreshClicked() {
    for (int k = 1; k <= 4; ++k) {
        drawCard(k);
        solveCard(k);
    }
}

// List rows and sub-items are counted from 1. Eight operands are read for each row, matching
// Field1 to Field8 in exerciseReport, so an operand stored beyond the eighth would not reach a
// report.
QList<QStringList> CalcScreen::exerciseRows() const {
    QList<QStringList> rows;
    const Ctl list = ctl("ListView1");
    for (int r = 1; r <= list.lvCount(); ++r) {
        QStringList row;
        for (int c = 1; c <= 8; ++c) row << list.lvSubItem(r, c);
        rows << row;
    }
    return rows;
}

// With drawNew false the stored rows and type are used again, which reprints the same exercise.
// With it true the old rows go first, then three new ones are drawn.
std::optional<Report> CalcScreen::exerciseSheet(bool drawNew) {
    if (drawNew) {
        Ctl list = ctl("ListView1");
        list.clear();
        // The type is kept with the rows, so a text typed into the combo
        // later cannot change what SAME and the answer sheet print.
        m_printedType = typeOf(ctl("cmbtype2").text());
        // An unrecognised type leaves the list empty, and exerciseOf is still called with type 0
        // and no rows, so overrides have to cope with that.
        if (m_printedType != 0)
            for (int r = 1; r <= 3; ++r) {
                const int row = list.lvAddItem(QString::number(r));
                const QStringList operands = drawExerciseRow(m_printedType);
                // The item's own text holds the row number, so operands start at sub-item 1:
                // operands[0] goes to 1, operands[1] to 2.
                for (int c = 0; c < operands.size(); ++c) list.lvSetSubItem(row, c + 1, operands[c]);
            }
    }
    return exerciseOf(exerciseRows(), m_printedType);
}

// Draws nothing itself, so the answers belong to the rows of the last exercise even if the combo
// has changed since.
std::optional<Report> CalcScreen::solutionSheet() { return answersOf(exerciseRows(), m_printedType); }

// ------------------------------------------------------------- card pieces

const char* nm(const QString& s) { return worked::persistentName(s); }

// Starts hidden, unlike exampleLabel, so a worked display built from these cells stays out of
// sight until setShown or similar code reveals it.
ControlSpec cardCell(const char* name, int left, int top, int width, int align, std::int64_t fore) {
    return {.kind = Kind::Label, .name = name, .left = left, .top = top, .width = width, .height = 255,
            .font = {"Verdana", 9, true}, .fore = fore, .visible = false, .align = align};
}

ControlSpec exampleLabel(const char* name, int left, int top, int width) {
    return {.kind = Kind::Label, .name = name, .left = left, .top = top, .width = width, .height = 255,
            .font = {"Verdana", 9.75, true}, .align = AlignRight};
}

// Both ends share y, which makes the line horizontal; cardDownLine does the same with x for a
// vertical one.
ControlSpec cardLine(const char* name, int x1, int x2, int y, bool visible) {
    return {.kind = Kind::Line, .name = name, .left = x1, .top = y, .visible = visible, .border = 0, .x2 = x2,
            .y2 = y};
}

ControlSpec cardDownLine(const char* name, int x, int y1, int y2, bool visible) {
    return {.kind = Kind::Line, .name = name, .left = x, .top = y1, .visible = visible, .border = 0, .x2 = x,
            .y2 = y2};
}

// Picks characters by position, counted from 1, and puts '0' wherever the position falls outside
// the text. For example, "1234" with positions 2 and 5 gives "20": the second character is '2' and
// there is no fifth.
QString chars(const QString& s, std::initializer_list<int> positions) {
    QString d;
    for (int p : positions) d += p >= 1 && p <= s.size() ? s.at(p - 1) : QChar('0');
    return d;
}


// For instance, "ADDITION" with type 2 and answers set gives "DECIMAL NUMBERS ADDITION - TYPE : 2
// - SOLUTION".
QString typeSheetTitle(const QString& operation, int type, bool answers) {
    return QString("DECIMAL NUMBERS %1 - TYPE : %2%3")
        .arg(operation)
        .arg(type)
        .arg(answers ? " - SOLUTION" : "");
}

// Makes one record per row. The design's data fields have to be named Field1 to Field8 to pick up
// the values.
Report exerciseReport(const ReportDesign& design, const QList<QStringList>& rows) {
    Report r(design);
    RecordSet rs;
    for (int k = 1; k <= 8; ++k) rs.appendField(QString("Field%1").arg(k));
    rs.open();
    for (const QStringList& row : rows) {
        rs.addNew();
        // value() yields an empty string past the end, so a row with fewer than eight operands
        // leaves its last fields blank instead of failing.
        for (int k = 1; k <= 8; ++k) rs.setField(QString("Field%1").arg(k), row.value(k - 1));
        rs.update();
    }
    r.setDataSource(rs);
    return r;
}

// ------------------------------------------------------------- answersheet2

namespace {
// Spacing is slightly uneven, from 750 to 780. Boxes are 525 high, so at least 225 stays free
// between lines, and the last one ends at 10170 + 525 = 10695, within the 12500 of the section.
constexpr int kLineTops[12] = {1815, 2565, 3315, 4080, 4830, 5610, 6375, 7125, 7875, 8625, 9390, 10170};

ReportDesign makeAnswerSheet() {
    ReportDesign d{.name = "answersheet2", .caption = "ANSWER SHEET", .section1 = 12500};
    d.addPageHeader(HeaderFamily::T, {.title = "ANSWER SHEET", .nameBlock = true});
    QList<ReportControlSpec> c;
    c << ReportControlSpec{.kind = ControlKind::Shape, .name = "Shape1", .left = 30, .top = 0, .width = 10650,
                           .height = 12500, .borderColor = rpt::DarkGrey};
    // Invisible; it binds the sheet to the single field that answerLines supplies.
    c << ReportControlSpec{.kind = ControlKind::TextBox, .name = "n1", .left = 225, .top = 105, .width = 1200,
                           .height = 345, .visible = false, .dataField = "Field1"};
    for (int k = 1; k <= 12; ++k) {
        const int top = kLineTops[k - 1], shift = k >= 7 ? 15 : 0;
        auto box = [&](const QString& name, int left, int width, bool grey) {
            return ReportControlSpec{.kind = ControlKind::Shape, .name = name, .left = left + shift, .top = top,
                                     .width = width, .height = 525, .filled = grey, .fillColor = rpt::LightGrey,
                                     .borderColor = rpt::Grey};
        };
        auto label = [&](const QString& name, int left, int width, const QString& caption, bool bold) {
            return ReportControlSpec{.kind = ControlKind::Label, .name = name, .left = left + shift,
                                     .top = top + 105, .width = width, .height = 345, .caption = caption,
                                     .font = verdana(12, bold), .align = Align::Centre};
        };
        // The four boxes of a line touch: 540 + 780 = 1320, 1320 + 5010 = 6330, 6330 + 780 = 7110.
        // Changing one width means moving the boxes after it. The lq and la labels start empty and
        // are filled by name in answerLines.
        c << box(QString("sn%1").arg(k), 540, 780, true) << box(QString("sq%1").arg(k), 1320, 5010, false)
          << box(QString("se%1").arg(k), 6330, 780, true) << box(QString("sa%1").arg(k), 7110, 2595, false)
          << label(QString("ln%1").arg(k), 660, 540, QString::number(k), false)
          << label(QString("lq%1").arg(k), 1420, 4815, "", false) << label(QString("le%1").arg(k), 6510, 420, "=", true)
          << label(QString("la%1").arg(k), 7200, 2415, "", false);
    }
    d.add("Section1", c);
    d.addPublisherBand();
    return d;
}
} // namespace

const ReportDesign& answersheet2() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const ReportDesign d = makeAnswerSheet();
    return d;
}

// Questions and answers are written as captions and not as fields, so one record is enough, and it
// carries only firstOperand.
Report answerLines(const QStringList& questions, const QStringList& answers, const QString& title,
                   const QString& firstOperand) {
    Report r(answersheet2());
    RecordSet rs;
    rs.appendField("Field1");
    rs.open();
    rs.addNew();
    rs.setField("Field1", firstOperand);
    rs.update();
    r.setDataSource(rs);
    for (int k = 1; k <= 12; ++k) {
        // Lists shorter than twelve leave the remaining lines blank, and entries past the twelfth
        // are ignored.
        r.control("Section1", QString("lq%1").arg(k)).setCaption(questions.value(k - 1));
        r.control("Section1", QString("la%1").arg(k)).setCaption(answers.value(k - 1));
    }
    // An empty title keeps the heading given by the design.
    if (!title.isEmpty()) r.setTitle(title);
    r.control("Section2", "lsolution").setVisible(true);
    r.refresh();
    return r;
}

} // namespace sb::decimalcalc
