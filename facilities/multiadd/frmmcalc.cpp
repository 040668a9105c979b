/*
 * Builds and runs a screen of eight mixed calculations, each with a row of terms, a row of working
 * boxes and an answer box, and composes the printed sheet of the same questions. One design table
 * gives the control names and places, and questionControls offers the names to the handlers. The
 * questions held in m_questions are the shared state: drawing fills them, check compares a typed
 * answer with them, and star writes their working and answer into the boxes. For printing, a copy
 * goes to bracketSheet, which stores its values in one record and ties each report box to a field
 * of it.
 */
#include "facilities/multiadd/frmmcalc.h"

#include "platform/cues.h"
#include "platform/recordset.h"
#include "shell/levelwords.h"
#include "shell/screenservices.h"

namespace sb::multiadd {

namespace {

using namespace facility;

constexpr std::int64_t kGreen = 32768;

const char* const kTitle = "ARITHMETIC - MIX CALCULATIONS";

// Tops of each screen row: terms, expression signs, working boxes, working
// signs, working "=", answer box, answer "=", mark and star.
struct RowTops {
    int terms, exprSigns, boxes, workSigns, workEquals, answer, answerEquals, mark;
};
// One entry for each screen row: questions 1 to 3, 4 to 6, and 7 and 8. The values are positional
// and must keep the field order of RowTops.
constexpr RowTops kRows[3] = {{3480, 3460, 3900, 3890, 3950, 4480, 4550, 4470},
                              {5740, 5740, 6160, 6180, 6180, 6740, 6800, 6720},
                              {8520, 8520, 8950, 8980, 9045, 9520, 9580, 9520}};

// A width of 0 stands for the usual 1095. Sign entries give only a name, because their place is
// worked out from the boxes beside them.
struct Place {
    const char* name;
    int left = 0;
    int width = 0;
};

// A question with n boxes has n - 1 signs in both sign lists, and sign i stands between boxes i
// and i + 1. composeControls relies on this when it reads box i + 1.
struct QuestionDesign {
    int row;
    Place workEquals, answerEquals;
    std::vector<Place> terms;
    std::vector<Place> exprSigns, workSigns; // placed between the boxes they join
    std::vector<Place> boxes;
    Place answer, mark, star;
};

// The names do not follow one pattern: question 7 mixes q7s and qts names, and the star of
// question 8 is quauto. Code must therefore take names from this table and not build them from the
// question number.
const std::array<QuestionDesign, 8>& designs() {
    static const std::array<QuestionDesign, 8> d{{
        {0, {"q1s2", 600}, {"q1s4", 600}, {{"q1l1", 1200}, {"q1l2", 2760}}, {{"q1s1"}}, {{"q1s3"}},
         {{"q1t1", 1200}, {"q1t2", 2760}}, {"q1a1", 1200}, {"q1ans", 2400}, {"q1auto", 2835}},
        {0, {"q2s2", 5520}, {"q2s4", 5520}, {{"q2l1", 5920}, {"q2l2", 7540}}, {{"q2s1"}}, {{"q2s3"}},
         {{"q2t1", 5920}, {"q2t2", 7540}}, {"q2a1", 5920}, {"q2ans", 7200}, {"q2auto", 7635}},
        {0, {"q3s2", 10200}, {"q3s4", 10200}, {{"q3l1", 10600}, {"q3l2", 12240}}, {{"q3s1"}},
         {{"q3s3"}}, {{"q3t1", 10600}, {"q3t2", 12240}}, {"q3a1", 10600}, {"q3ans", 11840},
         {"q3auto", 12310}},
        {1, {"q4s3", 600}, {"q4s6", 600}, {{"q4l1", 1200, 495}, {"q4l2", 2295}, {"q4l3", 3720, 495}},
         {{"q4s1"}, {"q4s2"}}, {{"q4s4"}, {"q4s5"}},
         {{"q4t1", 1200, 645}, {"q4t2", 2295}, {"q4t3", 3780, 410}}, {"q4a1", 1200}, {"q4ans", 2400},
         {"q4auto", 2835}},
        {1, {"q5s3", 5520}, {"q5s6", 5520}, {{"q5l1", 5920}, {"q5l2", 7540}, {"q5l3", 8880, 495}},
         {{"q5s1"}, {"q5s2"}}, {{"q5s4"}, {"q5s5"}},
         {{"q5t1", 5920, 1125}, {"q5t2", 7540, 960}, {"q5t3", 8940, 410}}, {"q5a1", 5920}, {"q5ans", 7200},
         {"q5auto", 7635}},
        {1, {"q6s3", 10200}, {"q6s6", 10200}, {{"q6l1", 10600}, {"q6l2", 12120}, {"q6l3", 13440, 495}},
         {{"q6s1"}, {"q6s2"}}, {{"q6s4"}, {"q6s5"}},
         {{"q6t1", 10600, 1125}, {"q6t2", 12135, 960}, {"q6t3", 13500, 410}}, {"q6a1", 10600}, {"q6ans", 11840},
         {"q6auto", 12310}},
        {2, {"q7s4", 600}, {"qts9", 600}, {{"q7l1", 1200}, {"q7l2", 2895}, {"q7l3", 4275}, {"q7l4", 5775}},
         {{"q7s1"}, {"qts2"}, {"q7s3"}}, {{"qts5"}, {"qts7"}, {"q7s8"}},
         {{"q7t1", 1200, 1125}, {"q7t2", 2910, 960}, {"q7t3", 4275}, {"q7t4", 5775}}, {"q7a1", 1200}, {"q7ans", 2400},
         {"q7auto", 2835}},
        {2, {"q8s4", 7680}, {"q8s8", 7680}, {{"q8l1", 8220}, {"q8l2", 9720}, {"q8l3", 11100}, {"q8l4", 12600}},
         {{"q8s1"}, {"q8s2"}, {"q8s3"}}, {{"q8s5"}, {"q8s6"}, {"q8s7"}},
         {{"q8t1", 8220, 1035}, {"q8t2", 9720, 960}, {"q8t3", 11100}, {"q8t4", 12600}}, {"q8a1", 8220}, {"q8ans", 9480},
         {"quauto", 9960}},
    }};
    return d;
}

// The working boxes that take any key: the third and fourth of the long questions.
bool plainBox(int q, int i) { return i >= 2 && q >= 4; }

ControlSpec text(const char* name, int left, int top, int width, double size, const char* caption = "") {
    return {.kind = Kind::Label, .name = name, .left = left, .top = top, .width = width, .height = 255,
            .caption = caption, .font = {"Verdana", size, true}, .align = AlignCenter};
}

std::vector<ControlSpec> composeControls() {
    std::vector<ControlSpec> c;
    c.push_back({.kind = Kind::Label, .name = "lbtip", .left = 0, .top = 1920, .width = 14535, .height = 255,
                 .caption = "Do different kinds of calculations and find the final answer. Click a Star Button to "
                            "see its problem solved",
                 .font = {"Tahoma", 9, true}, .fore = kGreen, .align = AlignCenter});
    c.push_back(slot(Part::Levels));
    c.push_back(slot(Part::Tools));
    // Here q counts from 0 as an index, while termSigns counts questions from 1.
    for (std::size_t q = 0; q < designs().size(); ++q) {
        const QuestionDesign& d = designs()[q];
        const RowTops& t = kRows[d.row];
        for (const Place& p : d.terms) c.push_back(text(p.name, p.left, t.terms, p.width ? p.width : 1095, 9));
        for (std::size_t i = 0; i < d.exprSigns.size(); ++i) {
            const QString sign = termSigns(int(q) + 1).value(int(i));
            // Only an exact minus is shown as one. Any other text is shown as plus, and so is the
            // empty string that value() returns past the end of the list.
            const char* caption = sign == "-" ? "-" : "+";
            int top = t.exprSigns;
            // A few signs stand slightly off the common top of their row. The name is turned into
            // a QString so that the text is compared and not the pointer.
            if (QString(d.exprSigns[i].name) == "q4s1") top = 5715;
            if (QString(d.exprSigns[i].name) == "q4s2") top = 5760;
            if (QString(d.exprSigns[i].name) == "q7s1" || QString(d.exprSigns[i].name) == "q8s1") top = 8475;
            // Each sign stands in the middle of the gap between the boxes it joins.
            const Place& before = d.boxes[i];
            // In question 1 the first box ends at 1200 + 1095 = 2295 and the next starts at 2760,
            // so the middle is 2527. Less half the sign's width, 187, its left edge is 2340.
            const int gapMiddle = (before.left + (before.width ? before.width : 1095) + d.boxes[i + 1].left) / 2;
            const int left = gapMiddle - 375 / 2;
            c.push_back(text(d.exprSigns[i].name, left, top, 375, 11.25, caption));
            // The working sign shares the left edge of the sign above it, so the two rows line up
            // even where a term and its box have different places.
            c.push_back(text(d.workSigns[i].name, left, t.workSigns, 375, 11.25, caption));
        }
        c.push_back(text(d.workEquals.name, d.workEquals.left, t.workEquals, 375, 9, "="));
        c.push_back(text(d.answerEquals.name, d.answerEquals.left, t.answerEquals, 375, 9, "="));
        for (const Place& p : d.boxes)
            c.push_back({.kind = Kind::TextBox, .name = p.name, .left = p.left, .top = t.boxes,
                         .width = p.width ? p.width : 1095, .height = 350, .font = {"Verdana", 9, true},
                         .align = AlignCenter, .boxed = true});
        c.push_back({.kind = Kind::TextBox, .name = d.answer.name, .left = d.answer.left, .top = t.answer,
                     .width = 1095, .height = 350, .font = {"Verdana", 9, true}, .align = AlignCenter,
                     .boxed = true});
        c.push_back({.kind = Kind::Image, .name = d.mark.name, .left = d.mark.left, .top = t.mark, .width = 375,
                     .height = 375, .tip = "ANSWER", .picture = "/que1.gif", .stretch = true});
        c.push_back({.kind = Kind::Label, .name = d.star.name, .left = d.star.left,
                     .top = QString(d.star.name) == "quauto" ? 9525 : t.mark, .width = 375, .height = 375,
                     .tip = "SOLVE", .glyph = art::Glyph::Star});
    }
    c.push_back(slot(Part::Panel));
    return c;
}

const Design& screenDesign() {
    static const Design d = [] {
        constexpr int accent = 5;
        const char* names[3] = {"opteasy", "optmedium", "opthard"};
        Levels levels{.marker = markerShape("Shape1", {4770, 2670, 120, 120}, 4210752),
                      .card = {.look = CardLook::Numbers, .size = 13}};
        // Button, marker place and caption are added in the same pass, so the three lists stay in
        // step from the easiest level to the hardest. Buttons step by 1800 and markers by 1790.
        for (int k = 0; k < 3; ++k) {
            levels.buttons.push_back(levelButton(names[k], {4920 + 1800 * k, 2520, 1335, 375}, kLevelWords[k]));
            levels.markerAt.push_back({4770 + 1790 * k, 2670});
            levels.card.captions.push_back(kLevelWords[k]);
        }
        return Design{
            .name = "frmmcalc",
            .screenAccent = accent,
            .caption = kTitle,
            .heading = {.look = kWordLook.withStrip({4620, 2400, 5400, 615}), .title = kTitle, .accent = accent},
            .frame = {.helpTitle = kTitle},
            .tools = {refreshTool("lblrefresh", {13320, 2480, 495, 615}, "NEW PROBLEMS"),
                      printTool("lblprint", {13920, 2480, 375, 615})},
            .print = {.look = PanelLook::OnScreen, .left = 6000, .top = 4200, .band = "Shape2"},
            .levels = {levels},
        };
    }();
    return d;
}

const std::vector<ControlSpec>& controls() {
    static const std::vector<ControlSpec> c = composeControls();
    return c;
}

const std::vector<ArtItem>& artwork() {
    static const std::vector<ArtItem> a = [] {
    std::vector<ArtItem> a;
    a.push_back({.kind = ArtKind::Toolbar, .left = 13200, .top = 2400, .width = 1215, .height = 795,
                 .accent = 5});
    // One frame per question.
    const int frames[8][4] = {{360, 3300, 4500, 1620},   {5280, 3300, 4560, 1620},  {9960, 3300, 4860, 1620},
                              {360, 5580, 4500, 1620},   {5280, 5580, 4560, 1620},  {9960, 5580, 4860, 1620},
                              {360, 8340, 6960, 1680},   {7440, 8340, 7380, 1680}};
    for (const auto& f : frames)
        a.push_back({.kind = ArtKind::Panel, .left = f[0], .top = f[1], .width = f[2], .height = f[3]});
    return a;
    }();
    return a;
}

// ---------------------------------------------------------------- the sheet

constexpr int kBandTop[5] = {240, 2775, 5190, 7710, 10170};
// For each band, the tops of the expression row, the working row and the answer row, in the order
// of the row index in makeReport78.
constexpr int kBandRows[5][3] = {
    {440, 1200, 1830}, {2970, 3735, 4330}, {5390, 6120, 6720}, {7920, 8650, 9260}, {10360, 11160, 11760}};
// Each rule lies between the expression row and the working row of its band; in the first band 945
// falls between 440 and 1200.
constexpr int kBandLine[5] = {945, 3480, 5880, 8415, 10905};
// Paired with the bands by position; the numbers in the names do not follow the order down the
// page.
const char* const kBandLineName[5] = {"Line4", "Line3", "Line6", "Line8", "Line7"};
// "=" labels of each question: working row, answer row.
const char* const kEquals[8][2] = {{"Label38", "Label39"}, {"Label40", "Label41"}, {"Label42", "Label43"},
                                   {"Label44", "Label45"}, {"Label46", "Label47"}, {"Label48", "Label49"},
                                   {"Label50", "Label51"}, {"Label52", "Label53"}};
// Indexed by question - 1 and then by the sign's place. Each list needs one name fewer than the
// question has terms.
const QStringList kTermSignNames[8] = {{"Label1"},
                                       {"Label4"},
                                       {"Label9"},
                                       {"Label7", "Label8"},
                                       {"Label13", "Label17"},
                                       {"Label18", "Label19"},
                                       {"Label24", "Label27", "Label34"},
                                       {"Label30", "Label31", "Label36"}};
const QStringList kWorkSignNames[8] = {{"Label3"},
                                       {"Label5"},
                                       {"Label10"},
                                       {"Label11", "Label12"},
                                       {"Label20", "Label21"},
                                       {"Label22", "Label23"},
                                       {"Label28", "Label29", "Label35"},
                                       {"Label32", "Label33", "Label37"}};

// The first six questions stand two to a band, while 7 and 8 have a band each. So 5 and 6 give
// band 2, 7 gives 3 and 8 gives 4.
int bandOf(int q) { return q <= 6 ? (q - 1) / 2 : q - 4; }
// Even questions among the first six go to the right half. A question with four terms would reach
// 5730, past the divider at 5510, which is why 7 and 8 start at the left of a full band.
int questionLeft(int q) { return q <= 6 && q % 2 == 0 ? 5610 : 330; }

// The bound controls of question q in field order.
QStringList boundNames(int q) {
    // Terms come first, then working boxes, then the answer, 2n + 1 names in all. bracketSheet
    // decides what a name holds from its position alone, so this order must not change on one side
    // only.
    QStringList names;
    const int n = termCount(q);
    for (int i = 1; i <= n; ++i) names << QString("r%1l%2").arg(q).arg(i);
    for (int i = 1; i <= n; ++i) names << QString("r%1t%2").arg(q).arg(i);
    names << QString("r%1a1").arg(q);
    return names;
}

// Lays out the sheet: five framed bands, and in them the questions as rows of boxes with signs
// between. The data boxes get their names here but no fields; bracketSheet binds those for each
// printing.
ReportDesign makeReport78() {
    ReportDesign d{.name = "DataReport78", .caption = kTitle, .section1 = 12420};
    d.addPageHeader(HeaderFamily::B, {.title = kTitle});
    QList<ReportControlSpec> c;
    c << ReportControlSpec{.kind = ControlKind::Shape, .name = "Shape1", .left = 30, .top = 60, .width = 10650,
                           .height = 12300, .borderColor = rpt::DarkGrey};
    for (int b = 0; b < 5; ++b) {
        c << ReportControlSpec{.kind = ControlKind::Shape, .name = QString("Band%1").arg(b + 1), .left = 225,
                               .top = kBandTop[b], .width = 10320, .height = 2085, .borderColor = rpt::Grey};
        c << hline(kBandLineName[b], 225, kBandLine[b], 10320, rpt::Grey);
        // Only the first three bands hold two questions, so only they are divided.
        if (b < 3) c << vline(QString("Divider%1").arg(b + 1), 5510, kBandTop[b], 2085, rpt::Grey);
    }
    constexpr int kEqualsWidth = 330, kBoxWidth = 1020, kSignWidth = 330;
    for (int q = 1; q <= 8; ++q) {
        const int band = bandOf(q), n = termCount(q);
        const int* rows = kBandRows[band];
        // Room for the equals sign is kept in the expression row too, although it has none, so the
        // boxes of the three rows stand under each other.
        const int left = questionLeft(q) + kEqualsWidth;
        const QStringList signs = termSigns(q);
        for (int row = 0; row < 3; ++row) {
            // The expression row has no equals sign, so the working row takes name 0 and the
            // answer row name 1.
            if (row > 0)
                c << ReportControlSpec{.kind = ControlKind::Label, .name = kEquals[q - 1][row - 1],
                                       .left = questionLeft(q), .top = rows[row] + 15, .width = kEqualsWidth,
                                       .height = 255, .caption = "=", .font = verdana(9.75),
                                       .align = Align::Centre};
            const int boxes = row == 2 ? 1 : n;
            for (int i = 1; i <= boxes; ++i) {
                // Each step is one box and one sign, 1350 together. In question 1 the first box
                // starts at 660 and the second at 2010.
                const int x = left + (i - 1) * (kBoxWidth + kSignWidth);
                // These names must be the ones boundNames makes, since bracketSheet looks the
                // boxes up by name to bind them.
                const QString name = row == 0   ? QString("r%1l%2").arg(q).arg(i)
                                     : row == 1 ? QString("r%1t%2").arg(q).arg(i)
                                                : QString("r%1a1").arg(q);
                // The frame is a shape of its own, 30 wider than the text box on each side, so the
                // text does not touch the border.
                c << ReportControlSpec{.kind = ControlKind::Shape, .name = "S" + name, .left = x,
                                       .top = rows[row] - 30, .width = kBoxWidth, .height = 345,
                                       .borderColor = rpt::Grey};
                c << ReportControlSpec{.kind = ControlKind::TextBox, .name = name, .left = x + 30, .top = rows[row],
                                       .width = kBoxWidth - 60, .height = 285, .font = verdana(9),
                                       .align = Align::Centre};
                // No sign follows the last box, and the answer row has one box and no signs.
                if (row < 2 && i < n) {
                    // Both rows show the same signs but need controls with different names, so the
                    // row picks the list of names and the caption comes from termSigns.
                    const QString signName = (row == 0 ? kTermSignNames : kWorkSignNames)[q - 1].value(i - 1);
                    c << ReportControlSpec{.kind = ControlKind::Label, .name = signName, .left = x + kBoxWidth,
                                           .top = rows[row] + 15, .width = kSignWidth, .height = 255,
                                           .caption = signs.value(i - 1), .font = verdana(9.75),
                                           .align = Align::Centre};
                }
            }
        }
    }
    d.add("Section1", c);
    d.addPublisherBand("Section3", "shpPublisher", "Label14");
    return d;
}

} // namespace

const QuestionControls& questionControls(int q) {
    // Made once from the design table, keeping only the names. They point to string literals, so
    // they stay valid while the program runs.
    static const std::array<QuestionControls, 8> all = [] {
        std::array<QuestionControls, 8> a{};
        for (std::size_t i = 0; i < 8; ++i) {
            const QuestionDesign& d = designs()[i];
            for (const Place& p : d.terms) a[i].terms.push_back(p.name);
            for (const Place& p : d.exprSigns) a[i].exprSigns.push_back(p.name);
            for (const Place& p : d.workSigns) a[i].workSigns.push_back(p.name);
            for (const Place& p : d.boxes) a[i].boxes.push_back(p.name);
            a[i].workEquals = d.workEquals.name;
            a[i].answerEquals = d.answerEquals.name;
            a[i].answer = d.answer.name;
            a[i].mark = d.mark.name;
            a[i].star = d.star.name;
        }
        return a;
    }();
    // Questions count from 1. A number outside 1 to 8 gives the nearest question instead of
    // reading outside the array.
    return all[std::size_t(std::clamp(q, 1, 8) - 1)];
}

const ReportDesign& dataReport78() {
    static const ReportDesign d = makeReport78();
    return d;
}

// Fills the sheet from one record. The terms are printed in both versions; the working and the
// answer stay empty on the exercise and are filled when solved is true.
Report bracketSheet(const std::array<BracketQuestion, 8>& questions, bool solved) {
    Report r(dataReport78());
    RecordSet rs;
    // Three questions with two terms, three with three and two with four need 15 + 21 + 18 = 54
    // fields. If a question gains a box, this count has to grow with it.
    for (int k = 1; k <= 54; ++k) rs.appendField(QString("Field%1").arg(k));
    rs.open();
    rs.addNew();
    // Runs on through the questions without a reset, so question 1 takes Field1 to Field5 and
    // question 2 starts at Field6.
    int k = 0;
    for (int q = 1; q <= 8; ++q) {
        const BracketQuestion& w = questions[std::size_t(q - 1)];
        const QStringList names = boundNames(q);
        const int n = termCount(q);
        for (int i = 0; i < names.size(); ++i) {
            QString value;
            // The position tells the kind: below n it is a term, from n up to 2n - 1 a working
            // box, and at 2n the answer. A working list that is too short prints 0 in place of the
            // missing value.
            if (i < n) value = w.terms.value(i);
            else if (solved && i < 2 * n) value = numberText(w.working.size() > std::size_t(i - n) ? w.working[std::size_t(i - n)] : 0);
            else if (solved) value = numberText(w.answer);
            const QString fieldName = QString("Field%1").arg(++k);
            rs.setField(fieldName, value);
            // The binding is set on this report and not on the shared design, which is const and
            // serves later printings.
            r.control("Section1", names[i]).setDataField(fieldName);
        }
    }
    // The new record is completed before the report gets the record set, so that its values are
    // there to print.
    rs.update();
    r.setDataSource(rs);
    if (solved) r.applySolutionMode();
    r.refresh();
    return r;
}

FrmMCalc::FrmMCalc() : FacilityScreen(screenDesign(), controls(), artwork()) {}

void FrmMCalc::bind() {
    for (int q = 1; q <= 8; ++q) {
        const QuestionControls& qc = questionControls(q);
        for (std::size_t i = 0; i < qc.boxes.size(); ++i) {
            // The plain boxes only sound the key cue on a mouse press; the others are set up as
            // digit boxes.
            if (plainBox(q, int(i))) on(qc.boxes[i], Ev::MouseDown, [](EvArgs&) { PlayCue(kKeyCue); });
            else attachDigitBox(this, qc.boxes[i]);
        }
        attachDigitBox(this, qc.answer);
        // Only the answer box starts a check, so the working boxes are never marked. The lambda
        // keeps its own copy of q, since it runs long after the loop.
        on(qc.answer, Ev::Change, [this, q](EvArgs&) { check(q); });
        onClick(qc.star, [this, q] { star(q); });
    }
}

void FrmMCalc::start() {
    drawAll();
    ctl("q1t1").setFocus();
}

// Draws the eight questions at the current level and hands each one's operands to setQuestion,
// which works out the terms, working and answer that the screen uses.
void FrmMCalc::drawAll() {
    for (int q = 1; q <= 8; ++q) {
        m_questions[std::size_t(q - 1)] = drawQuestion(programDraws(), q, level());
        setQuestion(q, m_questions[std::size_t(q - 1)].operands);
    }
}

void FrmMCalc::setQuestion(int q, const std::vector<int>& operands) {
    BracketQuestion& w = m_questions[std::size_t(q - 1)];
    // When drawAll calls, operands is the list inside this very record. The right side is worked
    // out before the assignment replaces it, so operands must not be read after this line.
    w = workQuestion(q, operands);
    const QuestionControls& qc = questionControls(q);
    // The captions are taken from the worked question, so the label shows the same terms the
    // answer was worked from.
    for (std::size_t i = 0; i < qc.terms.size(); ++i) ctl(qc.terms[i]).setCaption(w.terms.value(int(i)));
}

// The boxes and marks are cleared before the draw, so an answer to an old question is never left
// beside a new one.
void FrmMCalc::newProblems() {
    for (int q = 1; q <= 8; ++q)
        for (const char* box : questionControls(q).boxes) ctl(box).setText("");
    for (int q = 1; q <= 8; ++q) ctl(questionControls(q).answer).setText("");
    for (int q = 1; q <= 8; ++q) showMark(ctl(questionControls(q).mark), Mark::Empty);
    drawAll();
    ctl("q1t1").setFocus();
}

void FrmMCalc::levelChosen(int, int) {
    // The arguments are not needed, because drawAll asks level() for the difficulty; it must
    // already give the new level at this point.
    newProblems();
}

void FrmMCalc::check(int q) {
    // Skips the check while star is writing the answer; star has it done afterwards through its
    // second lambda.
    if (starWriting(q)) return;
    const QString typed = ctl(questionControls(q).answer).text();
    // An emptied answer box goes back to the empty mark instead of counting as wrong.
    const Mark m = typed.isEmpty() ? Mark::Empty
                   : answerMatches(typed, m_questions[std::size_t(q - 1)].answer) ? Mark::Right
                                                                                  : Mark::Wrong;
    showMark(ctl(questionControls(q).mark), m);
}

void FrmMCalc::star(int q) {
    PlayCue(facility::kStarCue);
    const BracketQuestion& w = m_questions[std::size_t(q - 1)];
    const QuestionControls& qc = questionControls(q);
    // The key q is the same one check passes to starWriting, which ties the two together. The
    // lambdas refer to locals, so they are valid only during this call.
    answerByStar(q, [&] {
        // Stops at the shorter of the two lists, so a question with less working than boxes leaves
        // the remaining boxes as they were.
        for (std::size_t i = 0; i < qc.boxes.size() && i < w.working.size(); ++i)
            ctl(qc.boxes[i]).setText(numberText(w.working[i]));
        ctl(qc.answer).setText(numberText(w.answer));
    }, [&] { check(q); });
}

// Works on a copy, so printing leaves the questions in play unchanged. Only the terms are taken
// from the labels; working and answer come from the stored questions, not from what the child
// typed.
Report FrmMCalc::sheetOnScreen(bool solved) const {
    std::array<BracketQuestion, 8> shown = m_questions;
    // The sheet prints the terms exactly as the labels show them.
    for (int q = 1; q <= 8; ++q) {
        const QuestionControls& qc = questionControls(q);
        for (std::size_t i = 0; i < qc.terms.size(); ++i)
            shown[std::size_t(q - 1)].terms[int(i)] = ctl(qc.terms[i]).caption();
    }
    return bracketSheet(shown, solved);
}

SB_REGISTER_FACILITY("frmmcalc", FrmMCalc, screenDesign)

} // namespace sb::multiadd
