/*
 * Builds and runs a bar graph quiz in which a hundred label cells are coloured to form five bars
 * and eleven answers are marked. The control table and the design are made once per variant and
 * cached. Each new graph draws bar lengths and a scenario, and the lengths times the scenario's
 * factor give the values from which the right answers are worked out. Handlers mark an answer as
 * it is typed or picked, while the star writes the right answers and has them tested the same way.
 * mgraph has to run before any list is filled or answer tested, since both read the current
 * scenario.
 */
#include "facilities/fractions/bargraph.h"

#include "facilities/fractions/graphlogic.h"
#include "platform/cues.h"
#include "platform/random.h"
#include "shell/modulestate.h"
#include "shell/moduleviews.h"
#include "shell/screenservices.h"
#include "shell/workedpanels.h"

#include <QSignalBlocker>
#include <map>
#include <memory>

namespace sb::fractions {

namespace {

// Entry k colours both bar k + 1 and the legend mark of item k, so the order of this table ties
// the two together.
constexpr std::int64_t kBarColours[5] = {192, 49344, 49152, 12582912, 12583104};
constexpr std::int64_t kButtonFace = 0x8000000F;
// Indexed by question number, with slot 0 as a filler. The control names do not follow the
// questions: question 7 is cmbque5 and question 9 is cmbque2, so go through this table rather than
// build a name from q.
const char* const kAnswerNames[12] = {"",        "cmbque1", "txtque2", "txtque3", "txtque4", "txtque5",
                                      "txtque6", "cmbque5", "cmbque6", "cmbque2", "cmbque3", "cmbque4"};
constexpr int kAnswerTops[12] = {0, 4125, 4620, 5115, 5580, 6060, 6525, 7025, 7490, 7995, 8475, 8940};
constexpr int kMarkTops[12] = {0, 4080, 4560, 5040, 5520, 6000, 6480, 6990, 7440, 7920, 8400, 8880};
// A variant's rightType must equal one of these texts exactly, because both the star and the test
// compare by text.
const char* const kGraphTypes[2] = {"Horizontal-bar Graph", "Vertical-bar Graph"};

// The control table outlives the temporary QString a name is built in, so computed names go
// through this helper.
const char* name(const QString& s) { return worked::persistentName(s); }

// Cell i of the grid: the vertical grid from its template at (1605, 8490),
// the horizontal one from its first cell at (1920, 8610).
int cellLeft(bool horizontal, int i) { return (horizontal ? 1920 : 1605) + 480 * ((i - 1) % 10); }
// Cells count from 1, ten to a row, and rows go upwards from the bottom. Cell 23 of the vertical
// grid is in the third column and third row: left 1605 + 2 * 480 = 2565, top 8490 - 2 * 480 =
// 7530.
int cellTop(bool horizontal, int i) { return (horizontal ? 8610 : 8490) - 480 * ((i - 1) / 10); }

// Both layouts share the frame, questions, answers and marks; axes, legend and labels depend on
// the direction. The grid starts as a single cell, hidden with index 0 in the vertical graph but
// visible with index 1 in the horizontal one, and mgraph relies on that difference when it loads
// and unloads cells.
std::vector<ControlSpec> makeControls(const BarGraphVariant& v) {
    const ControlFont bold825{"Verdana", 8.25, true};
    const ControlFont bold9{"Verdana", 9, true};
    const bool h = v.horizontal;
    std::vector<ControlSpec> c = {
        {.kind = Kind::Label, .name = "Label2", .left = 3240, .top = 1920, .width = 8175, .height = 255,
         .caption = "Read the graph carefully and give the answers to the given questions",
         .font = {"Tahoma", 9, true}, .fore = 0x8000, .align = AlignCenter},
        {.kind = Kind::Label, .name = "lblvque", .left = h ? 360 : 420, .top = 2560, .width = 12825, .height = 420,
         .font = bold825, .align = AlignCenter},
        {.kind = Kind::Shape, .name = "Shape1", .left = 360, .top = 3075, .width = 13935, .height = 7320,
         .fill = 0xFFFFFF, .border = 0x808080},
        {.kind = Kind::Line, .name = "Line1", .left = v.dividerX, .top = 3080, .border = 0x808080, .x2 = v.dividerX,
         .y2 = 10370},
        {.kind = Kind::Label, .name = "Label1", .left = v.dividerX + 120, .top = 3240, .width = 2000, .height = 300,
         .caption = "QUESTIONS", .font = {"Verdana", 9.75, true}, .fore = 0x0000FF},
        {.kind = Kind::Line, .name = "Line2", .left = v.dividerX, .top = 3600, .border = 0x808080, .x2 = 14280,
         .y2 = 3600},
        {.kind = Kind::Label, .name = "lbltitle", .left = h ? 1200 : 840, .top = 3720, .width = 5745, .height = 300,
         .font = bold9, .align = AlignCenter},
        {.kind = Kind::Label, .name = "lblhori", .left = h ? 2040 : 2280, .top = 9600, .width = h ? 4935 : 3615,
         .height = 300, .font = bold9, .align = AlignCenter},
        {.kind = Kind::Label, .name = "lblvert", .left = h ? 480 : 600, .top = h ? 4440 : 4560, .width = 255,
         .height = h ? 4815 : 4335, .font = {"Verdana", 7, true}, .fore = 0x0000FF, .align = AlignCenter},
        // The horizontal graph's origin stands under the start of its bars, like every value under its cell's end.
        {.kind = Kind::Label, .name = h ? "Label21" : "Label20", .left = h ? cellLeft(true, 1) - 120 : 1320,
         .top = h ? 9240 : 9120, .width = 240, .height = 255, .caption = "0", .font = bold825,
         .align = AlignCenter},
        {.kind = Kind::Label, .name = v.cells, .index = h ? 1 : 0, .left = h ? 1920 : 1605, .top = h ? 8610 : 8490,
         .width = 495, .height = 495, .back = kButtonFace, .visible = h},
        {.kind = Kind::Line, .name = h ? "Line7" : "Line3", .left = h ? 1905 : 1545, .top = h ? 4080 : 3960,
         .border = 0, .borderWidth = 2, .x2 = h ? 1905 : 1545, .y2 = h ? 9150 : 9600},
        {.kind = Kind::Line, .name = h ? "Line8" : "Line4", .left = h ? 1200 : 960, .top = h ? 9135 : 9015,
         .border = 0, .borderWidth = 2, .x2 = h ? 6720 : 6480, .y2 = h ? 9135 : 9015},
    };
    if (!h) {
        const char* legend[5] = {"lclick1", "Label3", "Label4", "Label5", "Label6"};
        for (int k = 0; k < 5; ++k) {
            // Bars stand in the even columns, which leaves a gap between them. For k = 0 the
            // column starts at 2085, and the legend mark at 2265 and the label at 1852 both have
            // their middle near 2332, the middle of the cell.
            const int colLeft = cellLeft(false, 2 * k + 2);
            c.push_back({.kind = Kind::Label, .name = legend[k], .left = colLeft + 180, .top = 9030, .width = 135,
                         .height = 135, .back = kBarColours[k]});
            c.push_back({.kind = Kind::Label, .name = v.itemLabels, .index = k, .left = colLeft - 233, .top = 9240,
                         .width = 960, .height = 255, .font = bold825, .align = AlignCenter});
        }
        // Listed from the lowest value upwards, as the rows are. The last label is wider but
        // starts further left, so all end at the same edge: 840 + 735 = 960 + 615 = 1575.
        constexpr int tops[10] = {8400, 7920, 7455, 6975, 6495, 6015, 5535, 5055, 4575, 4095};
        for (int j = 0; j < 10; ++j)
            c.push_back({.kind = Kind::Label, .name = v.valueLabels, .index = j, .left = j == 9 ? 840 : 960,
                         .top = tops[j], .width = j == 9 ? 735 : 615, .height = 255, .font = bold825,
                         .align = AlignCenter});
    } else {
        // Item 0 is the lowest, next to grid row 2, and the others follow at rows 4 to 10, where
        // mgraph paints the bars.
        constexpr int itemTops[5] = {8235, 7320, 6330, 5385, 4395};
        constexpr int legendTops[5] = {8295, 7365, 6405, 5430, 4455};
        for (int k = 0; k < 5; ++k) {
            c.push_back({.kind = Kind::Label, .name = v.itemLabels, .index = k, .left = 840, .top = itemTops[k],
                         .width = 960, .height = 255, .font = bold825, .align = AlignCenter});
            c.push_back({.kind = Kind::Shape, .name = name(QString("Shape%1").arg(10 + k)), .left = 1770,
                         .top = legendTops[k], .width = 135, .height = 135, .fill = kBarColours[k],
                         .border = kBarColours[k]});
        }
        // Value j stands centred under the right end of column j + 1, evenly one cell apart.
        for (int j = 0; j < 10; ++j)
            c.push_back({.kind = Kind::Label, .name = v.valueLabels, .index = j, .left = cellLeft(true, 1) + 480 * (j + 1) - 210,
                         .top = 9240, .width = 420, .height = 255, .font = bold825, .align = AlignCenter});
    }
    for (int q = 1; q <= 11; ++q)
        c.push_back({.kind = Kind::Label, .name = name(QString("lblque%1").arg(q)), .left = v.questionLeft,
                     .top = 4200 + 480 * (q - 1) - 60, .width = v.questionWidth, .height = 300,
                     .font = {v.questionFont, 8.25, true}});
    for (int q = 1; q <= 11; ++q) {
        // Questions 2 to 6 ask for the five bar values and are typed; the rest are picked from
        // lists. The box takes three characters, so bar length times factor has to stay below
        // 1000.
        const bool typed = q >= 2 && q <= 6;
        const int left = q == 1 ? v.typeLeft : v.answerLeft;
        const int width = q == 1 ? 2775 : v.answerWidth;
        c.push_back({.kind = typed ? Kind::TextBox : Kind::Combo, .name = kAnswerNames[q], .left = left,
                     .top = kAnswerTops[q], .width = width, .height = 330, .font = {"Verdana", 9, false},
                     .boxed = typed, .style = q == 1 ? 2 : 0, .maxLength = typed ? 3 : 0});
    }
    for (int q = 1; q <= 11; ++q)
        c.push_back({.kind = Kind::Image, .name = "ians", .index = q, .left = v.markLeft, .top = kMarkTops[q],
                     .width = 375, .height = 375, .picture = "/que1.gif", .stretch = true});
    // Gives refreshClicked a place for the focus outside the answer controls.
    c.push_back({.kind = Kind::TextBox, .name = "Text1", .left = 15120, .top = 10440, .width = 150, .height = 285,
                 .focusOnly = true});
    return c;
}

facility::Design makeDesign(const BarGraphVariant& v) {
    using namespace facility;
    return Design{
        .name = v.name,
        .heading = {.look = kFractionLook.withStrip({13230, 2340, 1260, 735}), .title = v.title,
                    .accent = v.horizontal ? 5 : 1,
                    .leftPicture = v.horizontal ? "\xF0\x9F\x93\x89" : "\xF0\x9F\x93\x8A",
                    .rightPicture = "\xE2\x9C\x8F\xEF\xB8\x8F"},
        .frame = {.helpTitle = v.helpTitle, .silentMinimize = true},
        .tools = {refreshTool("lblrefresh", {13320, 2400, 495, 615}, "NEW GRAPH"),
                  starTool("lbltip", {13900, 2400, 495, 615}, "SHOW ANSWERS")},
    };
}

// The key is the variant's address, so a variant must stay in place as long as the program uses
// it. Entries of a std::map do not move when others are added, which keeps the returned reference
// valid.
const std::vector<ControlSpec>& rowsOf(const BarGraphVariant& v) {
    static std::map<const BarGraphVariant*, std::vector<ControlSpec>> cache;
    auto it = cache.find(&v);
    if (it == cache.end()) it = cache.emplace(&v, makeControls(v)).first;
    return it->second;
}

} // namespace

const facility::Design& barGraphDesign(const BarGraphVariant& v) {
    static std::map<const BarGraphVariant*, std::unique_ptr<facility::Design>> cache;
    auto& d = cache[&v];
    // The pointer is null just on the first call for a variant; later calls return the same
    // design.
    if (!d) d = std::make_unique<facility::Design>(makeDesign(v));
    return *d;
}

// The screen keeps a reference to the variant, not a copy, so the variant must outlive it.
BarGraphScreen::BarGraphScreen(const BarGraphVariant& v) : FacilityScreen(barGraphDesign(v), rowsOf(v)), v_(v) {}

void BarGraphScreen::bind() {
    for (int q : {1, 7, 8, 9, 10, 11}) {
        // The list is refilled whenever the box gains the focus, so it follows the current
        // scenario. This also empties the answer chosen before.
        on(kAnswerNames[q], Ev::GotFocus, [this, q](EvArgs&) { fillList(q); });
        onClick(kAnswerNames[q], [this, q] {
            PlayCue(facility::kKeyCue);
            // While the star is writing this question the handler stays out, because star() passes
            // its own test step.
            if (!starWriting(q)) testQuestion(q);
        });
    }
    for (int q = 2; q <= 6; ++q) {
        attachDigitBox(this, kAnswerNames[q]);
        on(kAnswerNames[q], Ev::Change, [this, q](EvArgs&) {
            if (!starWriting(q)) testQuestion(q);
        });
    }
    // The index of the clicked mark is the question number, so a click tests that question again.
    onClick("ians", [this](int q) { testQuestion(q); });
}

void BarGraphScreen::start() {
    mgraph();
    // The first answer control takes the focus as the screen opens.
    fillList(1);
}

void BarGraphScreen::refreshClicked() {
    mgraph();
    // mgraph has emptied the lists, and a list is filled when its box gains the focus. Moving the
    // focus away lets the next visit to any box count as a gain.
    ctl("Text1").setFocus();
}

void BarGraphScreen::starToolClicked(int) { star(); }

// The order matters: old answers and cells go first, then lengths and scenario are drawn, and then
// captions, bars and shared values are set from them.
void BarGraphScreen::mgraph() {
    ctl("cmbque1").clear();
    for (int q = 2; q <= 6; ++q) ctl(kAnswerNames[q]).setText("");
    for (int q = 7; q <= 11; ++q) {
        ctl(kAnswerNames[q]).clear();
        ctl(kAnswerNames[q]).setText("");
    }
    // Comes after the boxes are emptied, since their change handlers may test against the old
    // graph and set a mark.
    for (int q = 1; q <= 11; ++q) showMark(ctl("ians", q), Mark::Empty);
    // The horizontal grid keeps cell 1, which comes from the control table; the vertical one
    // unloads all of 1 to 100, as its template has index 0. On the first call cellcount_ is 0 and
    // nothing is unloaded.
    const int first = v_.horizontal ? 2 : 1;
    for (int i = cellcount_; i >= first; --i) unloadElement(v_.cells, i);
    cellcount_ = 0;

    ShufflePermutation(10);
    // Five different places of one permutation give five different lengths, so the highest and
    // lowest bar and each pair comparison have one answer. The shuffled list is read from index 1.
    for (int k = 0; k < 5; ++k) barheight_[std::size_t(k)] = M().shuffledlist[std::size_t(k + 1)];
    // Scenarios count from 1 to 3, and current() subtracts the 1 again.
    scenario_ = Random::below(3) + 1;
    const GraphScenario& s = current();
    ctl("lblvque").setCaption(s.sentence);
    for (int j = 0; j < 10; ++j) ctl(v_.valueLabels, j).setCaption(s.valueLabels[std::size_t(j)]);
    for (int k = 0; k < 5; ++k) ctl(v_.itemLabels, k).setCaption(s.items[std::size_t(k)]);
    for (int q = 1; q <= 11; ++q) ctl(QString("lblque%1").arg(q)).setCaption(s.questions[std::size_t(q - 1)]);
    ctl("lblhori").setCaption(s.itemAxis);
    ctl("lbltitle").setCaption(s.title);
    ctl("lblvert").setCaption(downwards(s.valueAxis));

    for (int i = 1; i <= 100; ++i) {
        Ctl cell = i == 1 && v_.horizontal ? ctl(v_.cells, 1) : loadElement(v_.cells, i);
        cell.move(cellLeft(v_.horizontal, i), cellTop(v_.horizontal, i));
        cell.setBackColor(kButtonFace);
        cell.setVisible(true);
        cellcount_ = i;
    }
    for (int k = 1; k <= 5; ++k)
        for (int j = 0; j < barheight_[std::size_t(k - 1)]; ++j) {
            // Horizontal bars fill the even rows from the left: bar 2 with length 3 takes cells
            // 31, 32 and 33. Vertical bars fill the even columns from the bottom: the same bar
            // takes 4, 14 and 24. A length above 10 would leave the bar's row or the grid.
            const int i = v_.horizontal ? 10 * (2 * k - 1) + j + 1 : 2 * k + 10 * j;
            ctl(v_.cells, i).setBackColor(kBarColours[k - 1]);
        }
    // testQuestion checks typed answers against these shared values while rightAnswer computes its
    // own from valueOf, so they must be stored anew with every graph.
    for (int k = 1; k <= 5; ++k) state::kBarValues.at(k) = valueOf(k);
    int hi = barheight_[0], lo = barheight_[0];
    for (int b : barheight_) {
        hi = std::max(hi, b);
        lo = std::min(lo, b);
    }
    highvalue_ = hi * s.factor;
    lowvalue_ = lo * s.factor;
}

int BarGraphScreen::valueOf(int item) const {
    const GraphScenario& s = current();
    // A bar of length 7 with a factor of 5 stands for 35. An item outside 1 to 5 gives 0, because
    // barheight returns 0 for it.
    return barheight(item) * s.factor;
}

// Slot 0 names no control, so a number outside 1 to 11 gives an empty Ctl, which testQuestion
// checks for.
Ctl BarGraphScreen::answerControl(int q) const { return q >= 1 && q <= 11 ? ctl(kAnswerNames[q]) : Ctl(); }

void BarGraphScreen::fillList(int q) {
    Ctl box = answerControl(q);
    // Filling a list is no pick from it.
    QSignalBlocker quiet(box.widget());
    box.clear();
    box.setText("");
    const GraphScenario& s = current();
    if (q == 1) {
        for (const char* t : kGraphTypes) box.addItem(t);
    } else if (q == 7 || q == 8) {
        for (const char* item : s.items) box.addItem(item);
    } else if (q >= 9 && q <= 11) {
        // Pairs hold item numbers from 1, hence the - 1 when they index the items. Question 9 uses
        // pair 0.
        const auto& p = s.pairs[std::size_t(q - 9)];
        box.addItem(s.items[std::size_t(p[0] - 1)]);
        box.addItem(s.items[std::size_t(p[1] - 1)]);
    }
}

QString BarGraphScreen::rightAnswer(int q) const {
    const GraphScenario& s = current();
    int values[5];
    for (int k = 0; k < 5; ++k) values[k] = valueOf(k + 1);
    if (q == 1) return v_.rightType;
    if (q >= 2 && q <= 6) return QString::number(values[q - 2]);
    // highestItem and lowestItem give an item number counted from 1, not a value.
    if (q == 7) return s.items[std::size_t(highestItem(values, 5) - 1)];
    if (q == 8) return s.items[std::size_t(lowestItem(values, 5) - 1)];
    if (q >= 9 && q <= 11) {
        const auto& p = s.pairs[std::size_t(q - 9)];
        // Questions 9 and 10 pass true and question 11 passes false, so the wording of these three
        // questions in every scenario has to fit that choice.
        const int item = pairAnswer(p[0], p[1], values[p[0] - 1], values[p[1] - 1], q != 11);
        return s.items[std::size_t(item - 1)];
    }
    return {};
}

void BarGraphScreen::testQuestion(int q) {
    Ctl box = answerControl(q);
    if (!box) return;
    if (q >= 2 && q <= 6) {
        // The result is optional: without a verdict the mark stays as it was.
        const auto ok = typedNumberMatches(box.text(), state::kBarValues.at(q - 1));
        if (ok) showMark(ctl("ians", q), *ok ? Mark::Right : Mark::Wrong);
        return;
    }
    const QString right = rightAnswer(q);
    if (q >= 9) pairans_[std::size_t(q - 9)] = right;
    // Picked answers must match the text exactly, and an empty box counts as wrong.
    showMark(ctl("ians", q), !box.text().isEmpty() && box.text() == right ? Mark::Right : Mark::Wrong);
}

void BarGraphScreen::star() {
    // The graph-type list is filled first, so the star can always show its answer.
    Ctl type = ctl("cmbque1");
    if (type.listCount() == 0) fillList(1);
    // The first function writes the answer and the second tests it. Both capture local variables
    // by reference, so they may run only before star() returns.
    answerByStar(1, [&] {
        // Question 1 is chosen by its place in the list, whereas the other answers are written as
        // text and need no filled list.
        for (int i = 0; i < type.listCount(); ++i)
            if (type.list(i) == v_.rightType) type.setListIndex(i);
    }, [&] { testQuestion(1); });
    for (int q = 2; q <= 11; ++q)
        answerByStar(q, [&] { answerControl(q).setText(rightAnswer(q)); }, [&] { testQuestion(q); });
}

} // namespace sb::fractions
