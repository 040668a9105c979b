/*
 * Builds and runs a screen of three column additions of five numbers, driven by one table of three
 * design records, from which the controls are composed and the handlers find them by name. A draw
 * puts the digits into addend labels and grid labels, and those captions then serve as the store
 * of the numbers: marking and the tip read them back. A change in a result box leads to task(),
 * which compares the boxes with the sum. My Problem panels write a typed problem into the same
 * grid and add it to a hidden list for printing. Exercise sheets use thirty numbers kept in module
 * state, together with the digit count they were drawn for.
 */
#include "facilities/multiadd/easymixcal.h"

#include "facilities/multiadd/multiaddsheets.h"
#include "platform/cues.h"
#include "platform/kept.h"
#include "platform/palette.h"
#include "platform/random.h"
#include "shell/modulestate.h"
#include "shell/screenservices.h"
#include "shell/workedpanels.h"

namespace sb::multiadd {

namespace {

using namespace facility;

using palette::kWhite;
constexpr std::int64_t kGreen = 32768;
constexpr std::int64_t kCarryInk = palette::kNavy;
constexpr std::int64_t kResultInk = palette::kDarkGrey;
constexpr std::int64_t kLightRed = 12632319, kLightCyan = 16777152, kLightGreen = 12648384,
                       kLightOrange = 12640511, kLightPink = 16761087;

// Tops of the five digit rows in the grid. The running sum label and the first five point labels
// use the same values, so a moved row takes them along.
constexpr int kRowTop[5] = {6960, 7320, 7680, 8040, 8400};
constexpr int kAddendTop[5] = {3540, 3870, 4215, 4560, 4890};
constexpr int kPanelRowTop[5] = {530, 900, 1270, 1650, 2030};
// One entry for each plus sign, standing before rows 2 to 5, so row k reads index k - 2. The first
// entry also anchors the tops of the panel's first four points.
constexpr int kPanelPlusTop[4] = {960, 1320, 1680, 2040};
constexpr int kCarryTop = 6480, kResultTop = 9000, kMarkTop = 8955, kLineY = 8805;

const char* const kInstruction = "Do this addition by yourself. For assistance click on the number of the first "
                                 "column from the right then click on the next number.";

// Builds a numbered control name, such as lbleadd3 from "lbleadd" and 3. The result travels as a
// bare pointer, so it has to outlive the temporary QString it is made from.
const char* name(const char* prefix, int k) { return worked::persistentName(QString("%1%2").arg(prefix).arg(k)); }

// The values are positional and must follow the field order of ProblemDesign. A record with n
// digits needs n columns and colours, n - 1 carries and n + 1 result boxes, because the loops
// index these lists by digit count. The records stand in the order 2, 3 and 4 digits, and their
// index is the p passed to the methods of the class.
std::array<ProblemDesign, 3> makeProblems() {
    return {{
        {2, "lbleadd", 2520, 495, {"Label1", "Label2", "Label3", "Label4"}, 2280, {"lea", "rea"}, {2280, 2760},
         {2200, 2760}, {kLightCyan, kLightRed}, {"txtetop"}, {"txteres1", "txteres2", "txteres3"},
         {1800, 2280, 2760}, {1720, 2200, 2760}, "eplus", 1800, "eline", 1800, 3120, "lbleplus", 3240,
         "imgeresult", "epoint", 2630, 1, "pic2digit", 1170, 3360, "2-DIGIT", "lblsolve1", "lblhide1", "a2",
         {1200, 1680}, 720, 1, 1600, 2060},
        {3, "lblmadd", 7080, 615, {"Label56", "Label55", "Label54", "Label61"}, 6840, {"lma", "mma", "rma"},
         {6600, 7080, 7560}, {6540, 7080, 7560}, {kLightGreen, kLightCyan, kLightRed}, {"txtmtop1", "txtmtop2"},
         {"txtmres1", "txtmres2", "txtmres3", "txtmres4"}, {6120, 6600, 7080, 7560}, {6060, 6540, 7080, 7560},
         "mplus", 6120, "mline", 6120, 7920, "lblmplus", 8040, "imgmresult", "mpoint", 6950, 1, "pic3digit", 5880,
         3360, "3-DIGIT", "lblsolve2", "lblhide2", "a3", {1070, 1560, 2040}, 600, 6, 1450, 2040},
        {4, "lblhadd", 11640, 735, {"Label65", "Label64", "Label63", "Label70"}, 11400,
         {"lha", "m1ha", "m2ha", "rha"}, {11040, 11520, 12000, 12480}, {10980, 11460, 12000, 12480},
         {kLightPink, kLightOrange, kLightCyan, kLightRed}, {"txthtop1", "txthtop2", "txthtop3"},
         {"txthres1", "txthres2", "txthres3", "txthres4", "txthres5"}, {10560, 11040, 11520, 12000, 12480},
         {10500, 10980, 11460, 12000, 12480}, "hplus", 10560, "hline", 10560, 12840, "lblhplus", 12960,
         "imghresult", "hpoint", 11870, 2, "pic4digit", 10440, 3330, "4-DIGIT", "lblsolve3", "lblhide3", "a4",
         {720, 1215, 1720, 2210}, 240, 11, 1620, 2040},
    }};
}

ControlSpec label(const char* n, int left, int top, int width, int height, const char* caption, ControlFont f,
                  int align = AlignCenter) {
    return {.kind = Kind::Label, .name = n, .left = left, .top = top, .width = width, .height = height,
            .caption = caption, .font = f, .align = align};
}

// The n-th box of a panel grid: a21..a210, a31..a315, a41..a420.
const char* panelBox(const ProblemDesign& d, int n) { return name(d.boxPrefix, n); }

// Composes the controls from the design table. The names made here are the ones bind() and the
// other methods look up later, so a changed prefix must be changed in the table, not in a single
// place of use.
std::vector<ControlSpec> composeControls() {
    std::vector<ControlSpec> c;
    c.push_back(label("Label6", 120, 1920, 14175, 255, kInstruction, {"Tahoma", 9, true}));
    c.back().fore = kGreen;
    c.push_back(slot(Part::Levels));
    c.push_back(slot(Part::Tools));
    // Chooses the digit count of the exercise sheet. The items must equal the panelText values of
    // the table, since digitCountOf compares the whole caption.
    c.push_back({.kind = Kind::Combo, .name = "cmbptype", .left = 12660, .top = 2570, .width = 1095,
                 .height = 330, .caption = "2-DIGIT", .font = {"Arial", 8.25, true},
                 .items = "2-DIGIT|3-DIGIT|4-DIGIT"});
    // Chooses which My Problem panel opens and which digit count the solved list holds. It is
    // independent of the sheet's combo above.
    c.push_back({.kind = Kind::Combo, .name = "cmbtype", .left = 410, .top = 2560, .width = 1095, .height = 330,
                 .caption = "2-DIGIT", .font = {"Arial", 8.25, true}, .items = "2-DIGIT|3-DIGIT|4-DIGIT"});
    c.push_back({.kind = Kind::Image, .name = "imgaproblem", .left = 1540, .top = 2475, .width = 1710,
                 .height = 495, .tip = "MY PROBLEM", .picture = "/images/myprobadd.gif", .stretch = true});
    c.push_back({.kind = Kind::PictureBox, .name = "Picture1", .left = 3200, .top = 2520, .width = 1400,
                 .height = 400, .picture = "/images/printsol.gif"});
    // The caption starts past the printer picture, as on the worked-solution screens.
    c.push_back({.kind = Kind::Label, .name = "lblprintsol", .left = 105, .top = 80, .width = 1215, .height = 255,
                 .caption = "      Solution", .font = {"Verdana", 9, true}, .enabled = false,
                 .tip = "PRINT MY SOLVED PROBLEMS", .parent = "Picture1"});

    for (const ProblemDesign& d : problems()) {
        const int n = d.digits;
        for (int k = 1; k <= 5; ++k) {
            c.push_back(label(name(d.addend, k), d.addendLeft, kAddendTop[k - 1], d.addendWidth, 255, "",
                              {"Verdana", 9.75, false}));
            // Addend 1 has no plus sign, so addend k takes entry k - 2: the second takes index 0
            // and the fifth index 3.
            if (k > 1)
                c.push_back(label(d.addendPlus[std::size_t(k - 2)], d.addendPlusLeft, kAddendTop[k - 1], 255, 255,
                                  "+", {"Verdana", 9.75, true}));
        }
        for (int col = 0; col < n; ++col) {
            // Nothing is carried into the rightmost column, so it gets no box. Three digits give
            // carry boxes over columns 0 and 1 only.
            if (col < n - 1)
                c.push_back({.kind = Kind::TextBox, .name = d.carries[std::size_t(col)],
                             .left = d.columnLeft[std::size_t(col)], .top = kCarryTop, .width = 375, .height = 285,
                             .font = {"Verdana", 8.25, true}, .fore = kCarryInk, .back = kWhite,
                             .align = AlignCenter, .boxed = true, .maxLength = 1});
            for (int k = 1; k <= 5; ++k) {
                // A grid label is named by its column prefix and its row, so lea3 is the third
                // number's left digit in the two-digit problem. The same pairing is used wherever
                // the grid is filled or read.
                ControlSpec digit = label(name(d.columns[std::size_t(col)], k), d.columnLeft[std::size_t(col)],
                                          kRowTop[k - 1], 375, 255, "", {"Verdana", 8.25, true});
                digit.boxed = true;
                c.push_back(digit);
            }
        }
        for (int k = 2; k <= 5; ++k)
            c.push_back(label(name(d.gridPlus, k - 1), d.gridPlusLeft, kRowTop[k - 1], 255, 255, "+",
                              {"Verdana", 9.75, true}));
        c.push_back({.kind = Kind::Line, .name = d.line, .left = d.lineX1, .top = kLineY, .border = 0,
                     .borderWidth = 2, .x2 = d.lineX2, .y2 = kLineY});
        // The extra box on the left takes the last carry. Five times 90 is 450, so even two-digit
        // numbers can need three places.
        for (std::size_t r = 0; r < d.results.size(); ++r)
            c.push_back({.kind = Kind::TextBox, .name = d.results[r], .left = d.resultLeft[r], .top = kResultTop,
                         .width = 375, .height = 285, .font = {"MS Sans Serif", 8.25, true}, .fore = kResultInk,
                         .back = kWhite, .align = AlignCenter, .boxed = true, .maxLength = 1});
        // The label starts beside the first row; digitClicked moves it to the row that was
        // clicked.
        ControlSpec running = label(d.runningSum, d.sideLeft, kRowTop[0], 375, 255, "", {"Verdana", 8.25, true});
        running.boxed = true;
        running.back = kWhite;
        c.push_back(running);
        c.push_back({.kind = Kind::Image, .name = d.mark, .left = d.sideLeft, .top = kMarkTop, .width = 375,
                     .height = 375, .tip = "CHECK", .picture = "/que1.gif", .stretch = true});
        // Points 1 to 5 belong to the number rows and point 6 to the result row. They are built
        // hidden and shown when a draw is made in decimal mode.
        for (int k = 1; k <= 6; ++k) {
            ControlSpec dot = label(name(d.point, k), d.pointLeft, k <= 5 ? kRowTop[k - 1] : kResultTop, 90, 255,
                                    ".", {"Verdana", 8.25, true});
            dot.visible = false;
            c.push_back(dot);
        }
    }
    // Takes the focus after a draw, so that no carry or result box holds it before the child
    // chooses one.
    c.push_back({.kind = Kind::TextBox, .name = "Text1", .left = 0, .top = 10680, .width = 255, .height = 285,
                 .maxLength = 1, .focusOnly = true});

    // My Problem panels over the addends of their problems.
    for (const ProblemDesign& d : problems()) {
        const int n = d.digits;
        c.push_back({.kind = Kind::PictureBox, .name = d.panel, .left = d.panelLeft, .top = d.panelTop,
                     .width = 3030, .height = 2895, .visible = false, .picture = "/images/myproblem5.gif"});
        c.push_back({.kind = Kind::Label, .name = d.hide, .left = 2640, .top = 0, .width = 375, .height = 420,
                     .tip = "CLOSE", .parent = d.panel});
        for (int k = 1; k <= 5; ++k) {
            // Boxes are numbered row by row, with digit p of number k at (k - 1) * n + p. In the
            // three-digit panel the second number starts at box 4, named a34. panelNumber uses the
            // same formula, so both must change together.
            for (int p = 1; p <= n; ++p)
                c.push_back({.kind = Kind::TextBox, .name = panelBox(d, (k - 1) * n + p),
                             .left = d.boxLeft[std::size_t(p - 1)], .top = kPanelRowTop[k - 1], .width = 375,
                             .height = 330, .font = {"Arial", 9, true}, .parent = d.panel, .align = AlignCenter,
                             .boxed = true, .maxLength = 1});
            if (k > 1) {
                ControlSpec plus = label(worked::persistentName(QString("%1plus%2").arg(d.panel).arg(k - 1)),
                                         d.panelPlusLeft, kPanelPlusTop[k - 2], 255, 255, "+",
                                         {"Verdana", 9.75, true});
                plus.parent = d.panel;
                c.push_back(plus);
            }
            // The first four points step by 360 from 600: 600, 960, 1320 and 1680. The fifth row
            // does not follow that step and has its own top in the table.
            const int top = k == 5 ? d.panelPointTop5 : kPanelPlusTop[0] - 360 + 360 * (k - 1);
            // The three panels share one run of point names: lp1 to lp5, lp6 to lp10 and lp11 to
            // lp15. panelPointFirst tells where a panel's five begin.
            ControlSpec dot = label(name("lp", d.panelPointFirst + k - 1), d.panelPointLeft, top, 90, 255, ".",
                                    {"Verdana", 9.75, true});
            dot.parent = d.panel;
            dot.visible = false;
            c.push_back(dot);
        }
        c.push_back({.kind = Kind::Label, .name = d.solve, .left = 120, .top = 2400, .width = 2775, .height = 420,
                     .tip = "SOLVE", .parent = d.panel});
    }
    ControlSpec rule = worked::ruleLine(13900);
    rule.left = 360;
    rule.top = 10110;
    c.push_back(rule);
    // Never shown: it stores the solved problems. appendSolvedRow writes its rows and printSolved
    // reads them back.
    c.push_back({.kind = Kind::ListView, .name = "ListView1", .visible = false});
    c.push_back(slot(Part::Panel));
    return c;
}

constexpr int kAccent = 3;

// The level buttons, the marker positions and the card captions are parallel lists. Their order
// gives the level number that levelChosen receives, with numbers as 1 and decimals as 2.
const Design& screenDesign() {
    static const Design d{
        .name = "easymixcal",
        .screenAccent = kAccent,
        .caption = "MULTIPLE ADDITION",
        .heading = {.look = kDateLook.withStrip({5700, 2310, 4635, 795}), .title = "MULTIPLE ADDITION",
                    .accent = kAccent},
        .frame = {.helpTitle = "MULTIPLE NUMBERS ADDITION"},
        .tools = {refreshTool("lbldrefresh", {9120, 2400, 495, 615}, "NEW PROBLEMS"),
                  starTool("lbltip", {9720, 2400, 495, 615}, "TIP", art::Glyph::Tip),
                  printTool("lblprint", {12060, 2400, 495, 615})},
        // SAME is offered only once numbers of a digit count are kept (exerciseSheet).
        .print = {.look = PanelLook::Option, .top = 3360, .exercise = "lblexam", .band = "Shape5",
                  .same = PrintPanel::Same::Never},
        .levels = {{.buttons = {levelButton("optnumber", {5880, 2520, 1335, 375}, "NUMBERS"),
                                levelButton("optdecimal", {7680, 2520, 1335, 375}, "DECIMALS")},
                    .marker = markerShape("Shape4", {5790, 2650, 120, 120}, 0, 0),
                    .markerAt = {{5790, 2650}, {7560, 2650}},
                    .card = {.look = CardLook::Numbers, .captions = {"NUMBERS", "DECIMALS"}, .size = 13,
                             .inset = 120}}},
    };
    return d;
}

const std::vector<ControlSpec>& controls() {
    return keptOnce([] { return composeControls(); });
}

const std::vector<ArtItem>& artwork() {
    return keptOnce([] {
        std::vector<ArtItem> a;
        a.push_back({.kind = ArtKind::Toolbar, .left = 11940, .top = 2310, .width = 1935, .height = 795,
                     .accent = kAccent});
        for (int left : {1200, 5760, 10320})
            a.push_back({.kind = ArtKind::Panel, .left = left, .top = 3360, .width = 3600, .height = 6240});
        return a;
    });
}

// The digits of one panel row run together.
QString panelNumber(const Screen* s, const ProblemDesign& d, int k) {
    // An empty box adds no character, which would shorten the number and move its later digits one
    // place left. solvePanel therefore refuses blanks before calling this.
    QString digits;
    for (int p = 1; p <= d.digits; ++p) digits += s->ctl(panelBox(d, (k - 1) * d.digits + p)).text();
    return digits;
}

} // namespace

const std::array<ProblemDesign, 3>& problems() {
    // Built at the first call and kept until the program ends, so references to a record and the
    // name pointers taken from it stay valid inside the handlers.
    static const std::array<ProblemDesign, 3> p = makeProblems();
    return p;
}

// The digit count a combo's caption names, from the problems' own words.
int digitCountOf(const QString& text) {
    for (const ProblemDesign& d : problems())
        if (text == d.panelText) return d.digits;
    // Zero means that the text names no digit count; callers test for it before they open a panel,
    // draw sheet numbers or print the solved list.
    return 0;
}

EasyMixCal::EasyMixCal() : FacilityScreen(screenDesign(), controls(), artwork()) {}

// The screen has no mode member of its own. The flag that chooseMode writes is read again at each
// call, so a change takes effect at the next draw or check.
bool EasyMixCal::decimalMode() const { return state::MixModes{}.decimals == 1; }

// Reads the numbers from the addend captions instead of a stored copy, so it serves drawn problems
// and typed ones alike. A caption of 4.5 comes back as 45, which lets one integer sum serve both
// modes.
Addends EasyMixCal::addends(int p) const {
    Addends a;
    for (int k = 1; k <= 5; ++k) a[std::size_t(k - 1)] = digitsOf(ctl(name(problems()[std::size_t(p)].addend, k)).caption());
    return a;
}

// Writes the two flags as opposites, so exactly one mode is on.
void EasyMixCal::chooseMode(bool decimal) {
    state::MixModes modes;
    modes.numbers = decimal ? 0 : 1;
    modes.decimals = decimal ? 1 : 0;
}

void EasyMixCal::bind() {
    for (int p = 0; p < 3; ++p) {
        const ProblemDesign& d = problems()[std::size_t(p)];
        for (const char* box : d.carries) attachDigitBox(this, box);
        for (const char* box : d.results) {
            attachDigitBox(this, box);
            // Marking follows each change of a box, so an answer that is still incomplete shows as
            // wrong until its last needed digit is in. The lambda copies p, because the loop
            // variable is gone when the event comes.
            on(box, Ev::Change, [this, p](EvArgs&) { task(p); });
        }
        for (int col = 0; col < d.digits; ++col)
            for (int k = 1; k <= 5; ++k)
                onClick(name(d.columns[std::size_t(col)], k), [this, p, col, k] { digitClicked(p, col, k); });
        onClick(d.mark, [this, p] { markClicked(p); });
        const int boxes = 5 * d.digits;
        // Collects the panel's box names in number order, so the focus is led along the first
        // number, then the second, down to the fifth.
        QStringList order;
        for (int b = 1; b <= boxes; ++b) {
            attachDigitBox(this, panelBox(d, b));
            order << panelBox(d, b);
        }
        leadFocusThrough(this, order);
        onClick(d.solve, [this, p] { solvePanel(p); });
        onClick(d.hide, [this, p] { hideMyProblem(p); });
    }
    onClick("imgaproblem", [this] { openMyProblem(); });
    // The solved sheet is printed with one digit count for the whole list, so rows of the old
    // count must go when the choice changes.
    on("cmbtype", Ev::Click, [this](EvArgs&) { emptySolvedList(); });
    on("cmbtype", Ev::Change, [this](EvArgs&) { emptySolvedList(); });
    onClick("lblprintsol", [this] { printSolved(); });
    // Another digit count: NEW again, the kept sheet is of the old one.
    on("cmbptype", Ev::Click, [this](EvArgs&) { panelStep(PanelStep::KeepClosedChooseNew); });
}

// Old list columns are removed before the new ones are added, so a second start does not double
// them. The mode must be set before easymixcalculate, which reads it to place the columns and
// write the captions.
void EasyMixCal::start() {
    M().solcount = 0;
    Ctl list = ctl("ListView1");
    list.lvClearColumns();
    for (const QString& h : solvedListColumns()) list.lvAddColumn(h, h, 800);
    list.clear();
    chooseMode(false);
    easymixcalculate();
}

// Solved rows are dropped along with the old mode, because printSolved passes a single mode for
// the whole list. The new mode has to be written before the problems are drawn again.
void EasyMixCal::levelChosen(int, int k) {
    M().solcount = 0;
    ctl("lblprintsol").setEnabled(false);
    ctl("ListView1").clear();
    chooseMode(k == 2);
    easymixcalculate();
}

// Draws new problems in the current mode and leaves the solved list as it is.
void EasyMixCal::refreshClicked() { easymixcalculate(); }

// Makes room for the point in decimal mode. In the two-digit problem the left column ends at 2280
// + 375 = 2655, past the point's left edge at 2630; moved to 2200 it ends at 2575. Both modes set
// absolute positions, so switching back and forth adds up no shift.
void EasyMixCal::placeMovables(bool decimal) {
    for (const ProblemDesign& d : problems()) {
        const auto& cols = decimal ? d.columnLeftDecimal : d.columnLeft;
        for (int col = 0; col < d.digits; ++col) {
            for (int k = 1; k <= 5; ++k) ctl(name(d.columns[std::size_t(col)], k)).setLeft(cols[std::size_t(col)]);
            if (col < d.digits - 1) ctl(d.carries[std::size_t(col)]).setLeft(cols[std::size_t(col)]);
        }
        const auto& res = decimal ? d.resultLeftDecimal : d.resultLeft;
        for (std::size_t r = 0; r < d.results.size(); ++r) ctl(d.results[r]).setLeft(res[r]);
    }
}

// Shows or hides one problem's grid. Hiding also empties the carries, results and running sum,
// while showing removes the colours left by digitClicked. A full reset therefore needs a call with
// false followed by one with true.
void EasyMixCal::visibleproc(int p, bool on) {
    const ProblemDesign& d = problems()[std::size_t(p)];
    for (const char* box : d.carries) {
        ctl(box).setVisible(on);
        if (on) ctl(box).setBackColor(kWhite);
        else ctl(box).setText("");
    }
    for (const char* col : d.columns)
        for (int k = 1; k <= 5; ++k) {
            Ctl digit = ctl(name(col, k));
            digit.setVisible(on);
            if (on) digit.setTransparent(true);
        }
    ctl(d.line).setVisible(on);
    for (const char* box : d.results) {
        ctl(box).setVisible(on);
        if (!on) ctl(box).setText("");
    }
    ctl(d.mark).setVisible(on);
    for (int k = 1; k <= 4; ++k) ctl(name(d.gridPlus, k)).setVisible(on);
    Ctl running = ctl(d.runningSum);
    running.setVisible(on);
    if (on) running.setBackColor(kWhite);
    else running.setCaption("");
    // The points go off in both cases, so a caller that wants them must show them after this call,
    // as easymixcalculate does.
    for (int k = 1; k <= 6; ++k) ctl(name(d.point, k)).setVisible(false);
}

// Works in two passes: the first hides the grids, places the columns and draws the numbers, the
// second fills each grid and shows it. The addend captions are written in the first pass, so they
// already hold the new numbers when the result boxes are emptied in the second.
void EasyMixCal::easymixcalculate() {
    for (const ProblemDesign& d : problems()) showMark(ctl(d.mark), Mark::Empty);
    for (int p = 0; p < 3; ++p) visibleproc(p, false);
    const bool decimal = decimalMode();
    placeMovables(decimal);
    std::array<Addends, 3> drawn;
    for (int p = 0; p < 3; ++p) {
        const ProblemDesign& d = problems()[std::size_t(p)];
        drawn[std::size_t(p)] = drawProblem(programDraws(), d.digits);
        for (int k = 1; k <= 5; ++k) {
            const QString& digits = drawn[std::size_t(p)][std::size_t(k - 1)];
            // Only the addend label carries the point, so 1234 shows as 12.34 in the four-digit
            // problem. The grid labels below get the bare digits, and the point between them is a
            // label of its own.
            ctl(name(d.addend, k)).setCaption(decimal ? withPoint(digits, d.pointAfter) : digits);
        }
    }
    for (int p = 0; p < 3; ++p) {
        const ProblemDesign& d = problems()[std::size_t(p)];
        for (const char* box : d.results) ctl(box).setText("");
        visibleproc(p, true);
        for (int k = 1; k <= 5; ++k) {
            const QString& digits = drawn[std::size_t(p)][std::size_t(k - 1)];
            for (int col = 0; col < d.digits; ++col)
                ctl(name(d.columns[std::size_t(col)], k)).setCaption(digits.mid(col, 1));
        }
        for (int k = 1; k <= 6; ++k) ctl(name(d.point, k)).setVisible(decimal);
        // Comes after the result boxes were emptied, so no mark from their Change handler stays on
        // the new problem.
        showMark(ctl(d.mark), Mark::Empty);
        if (p == 0) ctl("Text1").setFocus();
    }
}

// Marks problem p from its result boxes. For 45, 23, 67, 81 and 90 the sum is 306, so the boxes
// must read 3, 0, 6; in decimal mode the same boxes stand for 30.6.
void EasyMixCal::task(int p) {
    // While the tip fills the boxes one after another, half-written answers are not marked. The
    // tip asks for the mark itself once the writing is over.
    if (starWriting(p)) return;
    const ProblemDesign& d = problems()[std::size_t(p)];
    QStringList boxes;
    for (const char* box : d.results) boxes << ctl(box).text();
    showMark(ctl(d.mark), resultSpells(boxes, digitSum(addends(p))) ? Mark::Right : Mark::Wrong);
}

// Adds the column from the top down to the clicked row, together with its carry, and shows the
// total beside that row. With digits 5, 3, 7 and a carry of 2, a click on the third row shows 17.
// The column's colour ties digits, carry and total together.
void EasyMixCal::digitClicked(int p, int column, int row) {
    PlayCue(facility::kKeyCue);
    const ProblemDesign& d = problems()[std::size_t(p)];
    const std::int64_t colour = d.colours[std::size_t(column)];
    int sum = 0;
    for (int k = 1; k <= row; ++k) {
        Ctl digit = ctl(name(d.columns[std::size_t(column)], k));
        digit.setTransparent(false);
        digit.setBackColor(colour);
        sum += digit.caption().toInt();
    }
    // The rightmost column has no entry in carries, so this test also keeps the index inside the
    // list.
    if (column < d.digits - 1) {
        Ctl carry = ctl(d.carries[std::size_t(column)]);
        carry.setBackColor(colour);
        // An empty carry is written out as 0, so the child sees what was counted in the total.
        if (carry.text().isEmpty()) carry.setText("0");
        sum += carry.text().toInt();
    }
    Ctl running = ctl(d.runningSum);
    running.setBackColor(colour);
    running.setCaption(QString::number(sum));
    running.setTop(kRowTop[row - 1]);
}

void EasyMixCal::markClicked(int p) {
    PlayCue(kStarCue);
    const ProblemDesign& d = problems()[std::size_t(p)];
    // Empty boxes count as zeros when the child asks for the check. For a sum of 95, an empty box
    // followed by 9 and 5 becomes 0, 9, 5 and is right. The call to task afterwards gives a mark
    // even when no box had to be filled.
    for (const char* box : d.results)
        if (ctl(box).text().isEmpty()) ctl(box).setText("0");
    task(p);
}

// Writes from right to left, as the sum is done by hand: the column's digit, then the carry over
// the next column. For 45, 23, 67, 81 and 90 the units make 16, so 6 is written and 1 carried; the
// tens make 30, so 0 goes below and 3 into the first box. Result indexes are one ahead of column
// indexes because of that extra box.
void EasyMixCal::writeColumnWork(int p, const ColumnAddition& w) {
    const ProblemDesign& d = problems()[std::size_t(p)];
    for (int col = d.digits - 1; col >= 0; --col) {
        ctl(d.results[std::size_t(col + 1)]).setText(QString::number(w.result[std::size_t(col + 1)]));
        if (col > 0) ctl(d.carries[std::size_t(col - 1)]).setText(QString::number(w.carries[std::size_t(col - 1)]));
        else ctl(d.results[0]).setText(QString::number(w.result[0]));
    }
}

// The tip works every column of the three problems; each is marked right.
void EasyMixCal::starToolClicked(int) {
    // The tip leaves no column half counted, so the running sums are put away; visibleproc shows
    // them again at the next draw.
    for (const ProblemDesign& d : problems()) ctl(d.runningSum).setVisible(false);
    for (int p = 0; p < 3; ++p) {
        const ProblemDesign& d = problems()[std::size_t(p)];
        Addends digits;
        for (int k = 1; k <= 5; ++k) {
            QString n;
            // Joins the row's grid labels from left to right. They hold the same digits as the
            // addend label but no point, so nothing has to be stripped.
            for (const char* col : d.columns) n += ctl(name(col, k)).caption();
            digits[std::size_t(k - 1)] = n;
        }
        // The key p must be the one task passes to starWriting, or the boxes would be marked while
        // they are being filled. Both lambdas refer to locals of this loop pass and are valid only
        // during the call.
        answerByStar(p, [&] { writeColumnWork(p, addInColumns(digits)); }, [&] { task(p); });
    }
}

// Opens the panel of the chosen digit count and closes the other two, so at most one is open. Its
// boxes start empty each time, and its points follow the mode at the moment of opening.
void EasyMixCal::openMyProblem() {
    const int digits = digitCountOf(ctl("cmbtype").text());
    if (digits == 0) return;
    for (const ProblemDesign& d : problems()) {
        if (d.digits != digits) {
            ctl(d.panel).setVisible(false);
            continue;
        }
        Ctl panel = ctl(d.panel);
        panel.setVisible(true);
        panel.bringToFront();
        for (int k = 0; k < 5; ++k) ctl(name("lp", d.panelPointFirst + k)).setVisible(decimalMode());
        for (int b = 1; b <= 5 * d.digits; ++b) ctl(panelBox(d, b)).setText("");
        ctl(panelBox(d, 1)).setFocus();
    }
}

void EasyMixCal::solvePanel(int p) {
    PlayCue(facility::kKeyCue);
    const ProblemDesign& d = problems()[std::size_t(p)];
    // One blank box stops the solve before anything on the screen is changed.
    for (int b = 1; b <= 5 * d.digits; ++b)
        if (ctl(panelBox(d, b)).text().isEmpty()) {
            worked::showRule(this, "THE TEXTBOXES CANNOT BE BLANK. PLEASE ENTER NUMBERS.");
            return;
        }
    worked::hideRule(this);
    Addends numbers;
    for (int k = 1; k <= 5; ++k) {
        const QString digits = panelNumber(this, d, k);
        numbers[std::size_t(k - 1)] = digits;
        // The typed numbers replace the drawn ones in the captions, so a later check or tip works
        // on the child's own problem.
        ctl(name(d.addend, k)).setCaption(decimalMode() ? withPoint(digits, d.pointAfter) : digits);
        for (int col = 0; col < d.digits; ++col)
            ctl(name(d.columns[std::size_t(col)], k)).setCaption(digits.mid(col, 1));
    }
    writeColumnWork(p, addInColumns(numbers));
    // The worked answer is the program's and earns no mark, so any mark set while the boxes were
    // written is cleared.
    showMark(ctl(d.mark), Mark::Empty);
    ctl(d.panel).setVisible(false);
    // Raised before the row is added, because appendSolvedRow uses it as the row's number; the
    // first row gets 1.
    ++M().solcount;
    // The combo can be changed while a panel is still open. A row is kept only if the panel
    // matches the current choice, so the list never mixes digit counts.
    if (ctl("cmbtype").text() == d.panelText) appendSolvedRow(p);
    ctl("lblprintsol").setEnabled(true);
}

void EasyMixCal::hideMyProblem(int p) {
    PlayCue(facility::kKeyCue);
    worked::hideRule(this);
    ctl(problems()[std::size_t(p)].panel).setVisible(false);
}

// Count, print label and list are reset together, so the row numbers start at 1 again with the
// next solved problem.
void EasyMixCal::emptySolvedList() {
    M().solcount = 0;
    ctl("lblprintsol").setEnabled(false);
    ctl("ListView1").clear();
}

// The numbers come from the panel's boxes, but carries and answer are read from the grid, so
// writeColumnWork must have run first. Places beyond the problem's digit count keep their initial
// value.
void EasyMixCal::appendSolvedRow(int p) {
    const ProblemDesign& d = problems()[std::size_t(p)];
    SolvedRow row;
    row.id = M().solcount;
    for (std::size_t c = 0; c < d.carries.size(); ++c) row.carries[c] = ctl(d.carries[c]).text();
    for (int k = 1; k <= 5; ++k) {
        const QString digits = panelNumber(this, d, k);
        for (int col = 0; col < d.digits; ++col) row.numbers[std::size_t(k - 1)][std::size_t(col)] = digits.mid(col, 1);
    }
    for (std::size_t r = 0; r < d.results.size(); ++r) row.answer[r] = ctl(d.results[r]).text();
    row.point = decimalMode() ? "." : "";
    appendToList(ctl("ListView1"), row);
}

// A new sheet draws thirty numbers and keeps them in module state; otherwise the kept ones are
// printed again. The digit count of this printing is remembered for the solution sheet.
std::optional<Report> EasyMixCal::exerciseSheet(bool drawNew) {
    const int typed = digitCountOf(ctl("cmbptype").text());
    if (drawNew && typed != 0) {
        ctl("optsame").setEnabled(true);
        const std::array<int, 30> drawn = drawSheetNumbers(programDraws(), typed);
        // The largest addend is 9000, so the narrowing to 16 bits loses nothing. The kept numbers
        // count from 1, the drawn array from 0.
        for (int k = 1; k <= 30; ++k) M().sheetaddend(k) = std::int16_t(drawn[std::size_t(k - 1)]);
        m_keptDigits = typed;
    }
    // SAME prints the kept numbers in the digit count they were drawn for.
    m_printedDigits = drawNew ? typed : m_keptDigits;
    // The namespace must be written out, since inside the class the plain name finds the member
    // function and hides the free one.
    return multiadd::exerciseSheet(keptNumbers(), m_printedDigits, decimalMode(), drawNew);
}

std::optional<Report> EasyMixCal::solutionSheet() {
    // Uses the count of the last exercise instead of the combo, so the solution fits the printed
    // sheet even if another count has been chosen since.
    return multiadd::solutionSheet(keptNumbers(), m_printedDigits, decimalMode(), newChosen());
}

SheetAddends EasyMixCal::keptNumbers() const {
    SheetAddends numbers{};
    for (int k = 1; k <= 30; ++k) numbers[std::size_t(k - 1)] = M().sheetaddend(k);
    return numbers;
}

void EasyMixCal::printSolved() {
    PlayCue(facility::kPrintCue);
    const int digits = digitCountOf(ctl("cmbtype").text());
    if (digits == 0) return;
    // The count read from the combo fits the rows because a change of the combo empties the list.
    printSolvedSheet(readList(ctl("ListView1")), digits, decimalMode());
}

SB_REGISTER_FACILITY("easymixcal", EasyMixCal, screenDesign)

} // namespace sb::multiadd
