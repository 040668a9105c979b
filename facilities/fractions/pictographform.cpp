// "READ THE GRAPHS-P": a pictograph of seven rows, medals as flags or days
// of absence as whole and half pictures, with ten questions on it.
#include "facilities/fractions/graphlogic.h"
#include "platform/cues.h"
#include "platform/random.h"
#include "shell/facility.h"
#include "shell/modulestate.h"
#include "shell/moduleviews.h"
#include "shell/screenservices.h"
#include "shell/workedpanels.h"

#include <QSignalBlocker>
#include <array>

namespace sb::fractions {

namespace {

using namespace facility;

// One of the two stories the screen can tell. The entries of names and questions belong together
// by position: entry k is row k + 1 of the graph and question k + 2. The range is the largest
// count a row can get, and it has to fit the ten picture slots of a row: 10 medals at one flag
// each, or 20 days at two days a picture.
struct PictoScenario {
    const char* sentence;
    int range;
    std::array<const char*, 7> names;
    std::array<const char*, 7> questions;
    const char *highest, *lowest;
};
// Looked up with scenario_ - 1, so the medals are scenario 1 and the absences scenario 2. mgraph3
// picks the legend by the same numbers, so the order here can't change alone.
const PictoScenario kScenarios[2] = {
    {"In the Olympic Games, the players of seven nations won medals. Read the graph and give the answers.",
     10,
     {"American", "British", "Canadian", "Australian", "Indian", "German", "Chinese"},
     {"How many medals have Americans won?", "How many medals have the British won?",
      "How many medals have Canadians won?", "How many medals have Australians won?",
      "How many medals have Indians won?", "How many medals have Germans won?", "How many medals have the Chinese won?"},
     "Who won the most medals?", "Who won the fewest medals?"},
    {"In a school, seven students of the 3rd Grade class were absent on some days of a year. Read the graph and "
     "give the answers.",
     20,
     {"Wayne", "Jenifer", "Trish", "Basil", "Matthew", "Christian", "Chantal"},
     {"How many days was Wayne absent?", "How many days was Jenifer absent?", "How many days was Trish absent?",
      "How many days was Basil absent?", "How many days was Matthew absent?", "How many days was Christian absent?",
      "How many days was Chantal absent?"},
     "Who was absent on the most days?", "Who was absent on the fewest days?"},
};
// The text "Pictograph" is also written out in rightAnswer and in star, which compare with it
// exactly.
const char* const kGraphTypes[3] = {"Horizontal-bar Graph", "Vertical-bar Graph", "Pictograph"};
// Indexed by question number, with entry 0 as a filler. Questions 1, 9 and 10 are combo boxes, 2
// to 8 are text boxes, and the loops in bind, mgraph3 and testQuestion count on that split.
const char* const kAnswerNames[11] = {"",        "cmbque1", "txtque2", "txtque3", "txtque4", "txtque5",
                                      "txtque6", "txtque7", "txtque8", "cmbque2", "cmbque3"};
constexpr int kQuestionTops[11] = {0, 4080, 4560, 5040, 5520, 6000, 6480, 6960, 7440, 7920, 8400};
constexpr int kBoxTops[11] = {0, 4005, 4500, 4995, 5460, 5940, 6405, 6880, 7380, 7875, 8355};
constexpr int kMarkTops[11] = {0, 3960, 4440, 4920, 5400, 5880, 6360, 6870, 7320, 7800, 8280};
// Unlike the three tables above, this one starts at 0, for the top row of the graph.
constexpr int kNameTops[7] = {4095, 4950, 5775, 6630, 7455, 8295, 9135};

// A char pointer into a temporary QString would dangle once the statement ends, so names put
// together at run time go through here.
const char* name(const QString& s) { return worked::persistentName(s); }

std::vector<ControlSpec> makeControls() {
    const ControlFont bold825{"Verdana", 8.25, true};
    std::vector<ControlSpec> c = {
        {.kind = Kind::Label, .name = "Label4", .left = 3120, .top = 1920, .width = 8175, .height = 255,
         .caption = "Read the graph carefully and give the answers to the given questions",
         .font = {"Tahoma", 9, true}, .fore = 0x008000, .align = AlignCenter},
        {.kind = Kind::Label, .name = "lblcaption", .left = 360, .top = 2560, .width = 12930, .height = 420,
         .font = bold825, .align = AlignCenter},
        {.kind = Kind::Shape, .name = "Shape1", .left = 360, .top = 3000, .width = 13995, .height = 7440,
         .fill = 0xFFFFFF, .border = 0x808080},
    };
    // Seven rows 840 apart, each with a name cell, a picture cell and a name label. The slots in
    // mgraph3 use the same step and sit 120 below the top of their cell: the last row starts at
    // 3840 + 840 * 6 = 8880 and its slots at 9000.
    for (int k = 0; k < 7; ++k) {
        const int top = 3840 + 840 * k;
        c.push_back({.kind = Kind::Shape, .name = name(QString("Shape%1").arg(10 + k)), .left = 465, .top = top,
                     .width = 1215, .height = 735, .border = 0xC0C0C0});
        c.push_back({.kind = Kind::Shape, .name = name(QString("Shape%1").arg(20 + k)), .left = 1665, .top = top,
                     .width = 5775, .height = 735, .border = 0xC0C0C0});
        c.push_back({.kind = Kind::Label, .name = "lblpic", .index = k, .left = 555, .top = kNameTops[k],
                     .width = 1005, .height = 255, .font = bold825, .align = AlignCenter});
    }
    // Element 0 is the hidden pattern for the picture slots; mgraph3 loads elements 1 to 70 from
    // it and places and shows each one itself.
    c.push_back({.kind = Kind::Image, .name = "imgpg", .index = 0, .left = 1770, .top = 9000, .width = 495,
                 .height = 495, .visible = false, .stretch = true});
    c.push_back({.kind = Kind::Line, .name = "Line11", .left = 7560, .top = 3000, .border = 0xC0C0C0, .x2 = 7560,
                 .y2 = 10440});
    c.push_back({.kind = Kind::Label, .name = "Label1", .left = 7680, .top = 3120, .width = 2000, .height = 300,
                 .caption = "QUESTIONS", .font = {"Verdana", 9.75, true}, .fore = 0x0000FF});
    c.push_back({.kind = Kind::Line, .name = "Line2", .left = 7560, .top = 3480, .border = 0x808080, .x2 = 14340,
                 .y2 = 3480});
    for (int q = 1; q <= 10; ++q)
        c.push_back({.kind = Kind::Label, .name = name(QString("lblque%1").arg(q)), .left = 7680,
                     .top = kQuestionTops[q], .width = q == 1 ? 3200 : 4500, .height = 300,
                     .font = {"Arial", 8.25, true}});
    // The box for the graph type is wider and starts further left, yet all ten end at 13695 (10920
    // + 2775 and 12240 + 1455), just before the marks at 13800.
    for (int q = 1; q <= 10; ++q) {
        const bool typed = q >= 2 && q <= 8;
        c.push_back({.kind = typed ? Kind::TextBox : Kind::Combo, .name = kAnswerNames[q], .left = q == 1 ? 10920 : 12240,
                     .top = kBoxTops[q], .width = q == 1 ? 2775 : 1455, .height = typed ? 350 : 330,
                     .font = {"Verdana", 9, false}, .boxed = typed, .style = q == 1 ? 2 : 0, .maxLength = typed ? 3 : 0});
    }
    for (int q = 1; q <= 10; ++q)
        c.push_back({.kind = Kind::Image, .name = "ians", .index = q, .left = 13800, .top = kMarkTops[q],
                     .width = 375, .height = 375, .picture = "/que1.gif", .stretch = true});
    // Frame1 and Frame2 are the two legends and lie on the very same spot, so just one may be
    // visible at a time. Positions of their children count from the corner of the frame.
    c.insert(c.end(), {
        {.kind = Kind::PictureBox, .name = "Frame1", .left = 9120, .top = 9720, .width = 3615, .height = 615,
         .back = 0xFFFFFF, .boxed = true},
        {.kind = Kind::Image, .name = "imgex1", .left = 120, .top = 80, .width = 450, .height = 450,
         .parent = "Frame1", .picture = "/graph/g2/c1.jpg", .stretch = true},
        {.kind = Kind::Label, .name = "Label2", .left = 600, .top = 200, .width = 1100, .height = 255,
         .caption = " = 2 Days", .font = bold825, .parent = "Frame1"},
        {.kind = Kind::Image, .name = "imgex2", .left = 1800, .top = 80, .width = 450, .height = 450,
         .parent = "Frame1", .picture = "/graph/g2/c2.jpg", .stretch = true},
        {.kind = Kind::Label, .name = "Label3", .left = 2280, .top = 205, .width = 1100, .height = 255,
         .caption = " = 1 Day", .font = bold825, .parent = "Frame1"},
        {.kind = Kind::PictureBox, .name = "Frame2", .left = 9120, .top = 9720, .width = 3615, .height = 615,
         .back = 0xFFFFFF, .boxed = true},
        {.kind = Kind::Label, .name = "Label5", .left = 240, .top = 200, .width = 3000, .height = 255,
         .caption = " 1 FLAG = 1 MEDAL", .font = bold825, .parent = "Frame2"},
        {.kind = Kind::TextBox, .name = "Text1", .left = 15120, .top = 10440, .width = 150, .height = 285,
         .focusOnly = true},
    });
    return c;
}

const Design& screenDesign() {
    static const Design d{
        .name = "pictographform",
        .heading = {.look = kFractionLook.withStrip({13230, 2340, 1260, 735}), .title = "READ THE GRAPHS-P",
                    .accent = 2, .leftPicture = "\xF0\x9F\x8F\x85", .rightPicture = "\xF0\x9F\x93\x85"},
        .frame = {.helpTitle = "READ PICTOGRAPH", .silentMinimize = true},
        .tools = {refreshTool("lblrefresh", {13320, 2400, 495, 615}, "NEW GRAPH"),
                  starTool("lbltip", {13920, 2400, 495, 615}, "SHOW ANSWERS")},
    };
    return d;
}

const std::vector<ControlSpec>& controls() {
    static const std::vector<ControlSpec> c = makeControls();
    return c;
}

} // namespace

class pictographform : public FacilityScreen {
public:
    pictographform() : FacilityScreen(screenDesign(), controls()) {}

protected:
    void bind() override {
        // The list is filled each time the box gets the focus, so it offers the names of the
        // scenario now on screen. Filling also empties the earlier pick.
        for (int q : {1, 9, 10}) {
            on(kAnswerNames[q], Ev::GotFocus, [this, q](EvArgs&) { fillList(q); });
            onClick(kAnswerNames[q], [this, q] {
                PlayCue(facility::kKeyCue);
                testQuestion(q);
            });
        }
        for (int q = 2; q <= 8; ++q) {
            attachDigitBox(this, kAnswerNames[q]);
            // The star writes its answers into these same boxes. While it does so for q, the
            // change is not tested here, since star hands answerByStar a test of its own.
            on(kAnswerNames[q], Ev::Change, [this, q](EvArgs&) {
                if (!starWriting(q)) testQuestion(q);
            });
        }
        // A click on a mark tests its question again; the index of the image is the question
        // number.
        onClick("ians", [this](int q) { testQuestion(q); });
    }

    // The order matters: mgraph3 empties the box for the graph type, so its list has to be filled
    // afterwards.
    void start() override {
        mgraph3();
        fillList(1);
    }

    // mgraph3 leaves the three lists empty, and they fill again on getting the focus. Moving the
    // focus to Text1 makes sure that even the box the child was in gets it anew.
    void refreshClicked() override {
        mgraph3();
        ctl("Text1").setFocus();
    }

    void starToolClicked(int) override { star(); }

public:
    // Sets up a new exercise: takes away the old pictures and answers, draws a scenario and seven
    // counts, then writes captions and pictures from them. The captions, legend and pictures
    // depend on scenario_, so they come after the draw.
    void mgraph3() {
        // A row fills just as many slots as it has pictures. Making all slots anew keeps pictures
        // of the last graph from staying on behind a shorter row. On the call from start none of
        // them exists yet.
        for (int s = 70; s >= 1; --s) unloadElement("imgpg", s);
        for (int q = 1; q <= 10; ++q) showMark(ctl("ians", q), Mark::Empty);
        ctl("cmbque1").clear();
        for (int q = 2; q <= 8; ++q) ctl(kAnswerNames[q]).setText("");
        for (int q : {9, 10}) {
            ctl(kAnswerNames[q]).clear();
            ctl(kAnswerNames[q]).setText("");
        }
        for (int s = 1; s <= 70; ++s) {
            Ctl slot = loadElement("imgpg", s);
            // Slots run from left to right and from the bottom row upwards, ten to a row. Slot 25
            // gives 24 % 10 = 4 and 24 / 10 = 2, so it lies at 1770 + 2200 = 3970 and 9000 - 1680
            // = 7320, in the fifth row from the top.
            slot.move(1770 + 550 * ((s - 1) % 10), 9000 - 840 * ((s - 1) / 10));
            slot.setVisible(true);
            slot.bringToFront();
        }
        Random::reseedFromClock();
        scenario_ = Random::below(2) + 1;
        const PictoScenario& sc = kScenarios[scenario_ - 1];
        ctl("Frame1").setVisible(scenario_ == 2);
        ctl("Frame2").setVisible(scenario_ == 1);
        // The first seven entries of a permutation can't repeat, so the rows all differ and "most"
        // and "fewest" have one answer each. This needs a range of at least seven.
        ShufflePermutation(sc.range);
        // shuffledlist is shared and the next shuffle overwrites it, so the counts are copied to a
        // store of their own, which count reads from then on.
        for (int k = 1; k <= 7; ++k) state::kPictoRows.at(k) = M().shuffledlist[std::size_t(k)];
        ctl("lblcaption").setCaption(sc.sentence);
        for (int k = 0; k < 7; ++k) ctl("lblpic", k).setCaption(sc.names[std::size_t(k)]);
        ctl("lblque1").setCaption("Select the type of graph");
        for (int k = 0; k < 7; ++k) ctl(QString("lblque%1").arg(k + 2)).setCaption(sc.questions[std::size_t(k)]);
        ctl("lblque9").setCaption(sc.highest);
        ctl("lblque10").setCaption(sc.lowest);
        for (int row = 1; row <= 7; ++row) {
            const QStringList pics = pictographRow(scenario_, row, state::kPictoRows.at(row));
            // Row 1 is at the top but the slots count from the bottom, hence 7 - row. The third
            // picture of row 1 has c = 2 and goes to slot 60 + 2 + 1 = 63. More than ten pictures
            // would run on into the row above.
            for (int c = 0; c < pics.size(); ++c) ctl("imgpg", 10 * (7 - row) + c + 1).setPicture(pics[c]);
        }
    }

    int scenario() const { return scenario_; }
    // Rows count from 1 to 7; any other number gives 0 rather than a read outside the store.
    int count(int row) const { return row >= 1 && row <= 7 ? state::kPictoRows.at(row) : 0; }
    // The expected text for a question, worked out from the stored counts on each call, so it
    // follows a new graph at once. Question q from 2 to 8 asks for row q - 1, which is values[q -
    // 2].
    QString rightAnswer(int q) const {
        int values[7];
        for (int k = 0; k < 7; ++k) values[k] = count(k + 1);
        const PictoScenario& sc = kScenarios[scenario_ - 1];
        if (q == 1) return "Pictograph";
        if (q >= 2 && q <= 8) return QString::number(values[q - 2]);
        // highestItem and lowestItem number the items from 1. In the medal story, if the second
        // row has the largest count, item 2 leads to names[1], "British".
        if (q == 9) return sc.names[std::size_t(highestItem(values, 7) - 1)];
        if (q == 10) return sc.names[std::size_t(lowestItem(values, 7) - 1)];
        return {};
    }

private:
    // Question 1 gets the graph types, 9 and 10 the seven names of the present scenario. The
    // blocker gives the widget its former signal state back when the function returns.
    void fillList(int q) {
        Ctl box = ctl(kAnswerNames[q]);
        // Filling a list is no pick from it.
        QSignalBlocker quiet(box.widget());
        box.clear();
        box.setText("");
        if (q == 1)
            for (const char* t : kGraphTypes) box.addItem(t);
        else
            for (const char* n : kScenarios[scenario_ - 1].names) box.addItem(n);
    }
    void testQuestion(int q) {
        if (q < 1 || q > 10) return;
        Ctl box = ctl(kAnswerNames[q]);
        if (q >= 2 && q <= 8) {
            // The result may be empty, when there is nothing to judge; the mark then stays as it
            // was.
            const auto ok = typedNumberMatches(box.text(), count(q - 1));
            if (ok) showMark(ctl("ians", q), *ok ? Mark::Right : Mark::Wrong);
            return;
        }
        // A choice has to equal the answer letter for letter, and a box left empty is marked
        // wrong.
        showMark(ctl("ians", q), !box.text().isEmpty() && box.text() == rightAnswer(q) ? Mark::Right : Mark::Wrong);
    }
    void star() {
        Ctl type = ctl("cmbque1");
        // After NEW GRAPH the list is empty until the box gets the focus, and without its entries
        // there would be no index to choose below.
        if (type.listCount() == 0) fillList(1);
        // Showing the graph type is no pick from the list: it plays no cue.
        answerByStar(1, [&] {
            if (QWidget* w = type.widget()) {
                // blockSignals returns the former state. Putting that back, rather than plain
                // false, leaves a block set by a caller in force.
                const bool was = w->blockSignals(true);
                for (int i = 0; i < type.listCount(); ++i)
                    if (type.list(i) == "Pictograph") type.setListIndex(i);
                w->blockSignals(was);
            }
        }, [&] { testQuestion(1); });
        // Questions 9 and 10 get their text directly, so their lists need not be filled. Both
        // lambdas hold q by reference and must have run before the loop moves on.
        for (int q = 2; q <= 10; ++q)
            answerByStar(q, [&] { ctl(kAnswerNames[q]).setText(rightAnswer(q)); }, [&] { testQuestion(q); });
    }

    // 1 or 2, never an index as it stands: kScenarios is read with scenario_ - 1.
    int scenario_ = 1;
};
SB_REGISTER_FACILITY("pictographform", pictographform, screenDesign)

} // namespace sb::fractions
