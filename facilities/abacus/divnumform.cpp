// Division with groups: T things divided into groups of S; a right total
// shows T numbered buttons, a right group size frames them group by group.
#include "facilities/abacus/abacuslogic.h"
#include "facilities/abacus/abacussheets.h"
#include "shell/facility.h"
#include "shell/modulestate.h"
#include "shell/screenservices.h"

namespace sb::abacus {

namespace {

// Asks one division question at a time and takes three answers: the total, the group size and the
// number of groups. generateque draws the problem into the problem field, which markAnswer, cgroup
// and the star then read. A right total leads to mdivide, which loads one frame and one button per
// thing; a right group size leads to cgroup, which colours those frames. cgroup therefore needs
// the frames mdivide has loaded, and a refresh must unload them before the next question.
const std::vector<ControlSpec>& controls() {
    return keptOnce([] {
        const ControlFont lineFont{"Verdana", 9, true};
        const ControlFont boxFont{"Verdana", 8.25, true};
        std::vector<ControlSpec> rows = {
            {.kind = Kind::Label, .name = "lbtip", .left = 0, .top = 1920, .width = 14535, .height = 255,
             .caption = "Read the question carefully and write the answer in the text-boxes and see the results",
             .font = {"Tahoma", 9, true}, .fore = 0x008000, .align = AlignCenter},
            {.kind = Kind::Label, .name = "lblque", .left = 360, .top = 2540, .width = 12855, .height = 255,
             .font = lineFont, .align = AlignCenter},
            {.kind = Kind::Shape, .name = "Shape1", .left = 2880, .top = 3120, .width = 4095, .height = 550,
             .fill = 0xFFFFFF, .border = 0x808080},
            {.kind = Kind::Shape, .name = "Shape2", .left = 6960, .top = 3120, .width = 4095, .height = 550,
             .fill = 0xFFFFFF, .border = 0x808080},
            {.kind = Kind::Label, .name = "Label1", .left = 3000, .top = 3270, .width = 2175, .height = 375,
             .font = lineFont, .fore = 0x000080, .align = AlignRight},
            {.kind = Kind::Label, .name = "Label2", .left = 7080, .top = 3270, .width = 2655, .height = 315,
             .font = lineFont, .fore = 0x000080, .align = AlignRight},
            {.kind = Kind::Label, .name = "Label3", .left = 4920, .top = 9990, .width = 2175, .height = 375,
             .caption = "Total Color Groups :", .font = lineFont, .fore = 0x000080, .align = AlignRight},
        };
        // Ties each answer box to its mark. The rows stand in the order markAnswer uses, so mark
        // ians1 belongs to txttball.
        struct Box {
            const char *name, *mark;
            int left, top, markLeft, markTop;
        };
        for (const Box& b : {Box{"txttball", "ians1", 5280, 3210, 6000, 3200}, Box{"txtgroup", "ians2", 9840, 3210, 10560, 3200},
                             Box{"txttgroup", "ians3", 7200, 9960, 7920, 9960}}) {
            rows.push_back({.kind = Kind::TextBox, .name = b.name, .left = b.left, .top = b.top, .width = 615,
                            .height = 360, .font = boxFont, .fore = 0x404040, .back = 0xFFFFFF, .align = AlignCenter, .boxed = true});
            rows.push_back({.kind = Kind::Image, .name = b.mark, .left = b.markLeft, .top = b.markTop, .width = 375,
                            .height = 375, .picture = "/que1.gif", .stretch = true});
        }
        // Index 0 is the hidden pattern of the frame, as the next row is of the button. mdivide
        // loads and shows indexes from 1 upward, so these two stay out of sight.
        rows.push_back({.kind = Kind::Shape, .name = "ishape", .index = 0, .left = 675, .top = 3945,
                        .width = kButtonFrameWidth, .height = kButtonFrameHeight, .visible = false, .fill = 0xC0C0C0, .border = 0x808080});
        rows.push_back({.kind = Kind::Button, .name = "cmdnum", .index = 0, .left = 720, .top = 4000, .width = 580,
                        .height = 740, .font = {"Verdana", 8.25, true}, .back = 0xFFFFFF, .visible = false});
        rows.push_back(facility::slot(facility::Part::Panel));
        return rows;
    });
}

const std::vector<ArtItem>& artwork() {
    return keptOnce([] {
        return std::vector<ArtItem>{
            {.kind = ArtKind::Panel,
             .left = kDivisionPaper.left,
             .top = kDivisionPaper.top,
             .width = kDivisionPaper.width,
             .height = kDivisionPaper.height},
        };
    });
}

// The print tool prints the division sheet at once (the panel stays an
// empty hidden picture). The star empties the boxes before it marks the
// problem solved, so it raises its flag itself.
const facility::Design& screenDesign() {
    using namespace facility;
    return keptOnce([] {
        return Design{
            .name = "divnumform",
            .heading = {.look = kAbacusLook.withStrip({45, 2280, 14565, 740}), .title = "DIVISION PROBLEM SOLVING",
                        .accent = 8, .leftPicture = "\xF0\x9F\x8D\xA9", .rightPicture = "\xF0\x9F\x90\xA5"},
            .frame = {.helpTitle = "DIVISION - HOW IT WORKS"},
            .tools = {refreshTool("lblrefresh", {12840, 2400, 495, 615}, "NEW QUESTION"),
                      printTool("lblprint", {13320, 2400, 495, 615}),
                      starTool("lbltip", {13920, 2400, 495, 615}, "ANSWERS")},
            .print = {.look = PanelLook::Bare, .direct = true},
        };
    });
}

} // namespace

class divnumform : public facility::FacilityScreen {
public:
    divnumform() : FacilityScreen(screenDesign(), controls(), artwork()) {}

protected:
    void bind() override {
        for (const char* b : {"txttball", "txtgroup", "txttgroup"}) attachDigitBox(this, b);
        // While the star writes, its own callbacks draw and mark, so this handler stands aside.
        // Otherwise the buttons appear as soon as the typed total is right.
        on("txttball", Ev::Change, [this](EvArgs&) {
            if (starWriting()) return;
            if (markAnswer(1) == Mark::Right) mdivide();
        });
        on("txtgroup", Ev::Change, [this](EvArgs&) {
            if (starWriting()) return;
            if (markAnswer(2) == Mark::Right) cgroup();
        });
        on("txttgroup", Ev::Change, [this](EvArgs&) {
            if (!starWriting()) markAnswer(3);
        });
        // Key 13 is Enter. It draws as many buttons as the number typed, right or wrong, without
        // marking it.
        on("txttball", Ev::KeyDown, [this](EvArgs& a) {
            if (a.keyCode == 13) mdivide();
        });
        // Leaving the box draws its number too, so the frames stand before the child types a group
        // size and cgroup colours them.
        on("txttball", Ev::LostFocus, [this](EvArgs&) { mdivide(); });
    }

    void start() override { generateque(); }

    void refreshClicked() override {
        // The old buttons go before the new question because mdivide only adds or renews. The loop
        // covers each index up to kMaxButtons, however many were drawn.
        for (int i = kMaxButtons; i >= 1; --i) {
            unloadElement("cmdnum", i);
            unloadElement("ishape", i);
        }
        buttons = 0;
        generateque();
    }

    // The sheet is asked for without arguments, so the problem on the screen is not passed to it.
    std::optional<Report> directSheet() override { return divisionSheet(); }

    // The three answers, each marked right.
    void starToolClicked(int) override {
        // The total is written first because cgroup, run for the second answer, reads its count
        // from txttball.
        answerByStar(1, [&] {
            ctl("txttball").setText(QString::number(problem.total));
            // Buttons a wrong, larger total drew earlier go: the field shows the answer alone.
            for (int i = kMaxButtons; i > problem.total; --i) {
                unloadElement("cmdnum", i);
                unloadElement("ishape", i);
            }
            buttons = std::min(buttons, problem.total);
            // Runs after the trimming. With a total of 12 and 20 typed before, buttons 13 to 20
            // are gone by now and this sets up 1 to 12 again.
            mdivide();
        }, [&] { markAnswer(1); });
        answerByStar(2, [&] {
            ctl("txtgroup").setText(QString::number(problem.size));
            cgroup();
        }, [&] { markAnswer(2); });
        answerByStar(3, [&] { ctl("txttgroup").setText(QString::number(problem.groups)); }, [&] { markAnswer(3); });
    }

private:
    // The total, the group size and the number of groups; the groups are
    // judged against the problem's own number: never a division of the child's numbers.
    Mark markAnswer(int q) {
        static const char* const boxes[] = {"txttball", "txtgroup", "txttgroup"};
        // A q outside 1 to 3 touches no mark and never reaches the table, which is read at q - 1.
        if (q < 1 || q > 3) return Mark::Empty;
        const int expected = q == 1 ? problem.total : q == 2 ? problem.size : problem.groups;
        const Mark m = judge(ctl(boxes[q - 1]).text(), expected);
        showMark(ctl(QString("ians%1").arg(q)), m);
        // The mark is returned so that the Change handlers draw or colour only after a right
        // answer.
        return m;
    }

    DivisionProblem problem;
    int buttons = 0; // the highest button made so far

    // Kinds count from 1; the clamp keeps the index within 1 to 5 whatever the problem holds.
    QString picture() const { return kGroupKinds[std::size_t(std::clamp(problem.kind, 1, 5))].picture; }

    void generateque() {
        for (const char* m : {"ians1", "ians2", "ians3"}) showMark(ctl(m), Mark::Empty);
        for (const char* b : {"txttball", "txtgroup", "txttgroup"}) ctl(b).setText({});
        // From here on the marks are judged against the new numbers, and the question and labels
        // below are worded from the same problem and its kind.
        problem = drawDivision(programDraws());
        const GroupKind& k = kGroupKinds[std::size_t(std::clamp(problem.kind, 1, 5))];
        ctl("lblque").setCaption(divisionQuestion(problem));
        ctl("Label1").setCaption(k.total);
        ctl("Label2").setCaption(k.size);
        ctl("Label3").setCaption("Total Color Groups :");
        // The cursor starts in the total, the answer that brings out the buttons.
        ctl("txttball").setFocus();
    }

    // The field holds a hundred buttons at most.
    void mdivide() {
        const auto n = boxNumber(ctl("txttball").text());
        // A box without a number draws nothing and leaves the standing buttons as they are.
        if (!n) return;
        // Renews 1 to n and leaves higher buttons alone: after 12, a typed 5 still shows twelve.
        // The same index may come round again, as when Change and then LostFocus both draw, and
        // gets the same place, number and picture.
        for (int i = 1; i <= std::min(*n, kMaxButtons); ++i) {
            Ctl shape = loadElement("ishape", i);
            Ctl button = loadElement("cmdnum", i);
            const auto [sl, st] = framePlace(i);
            const auto [bl, bt] = buttonPlace(i);
            shape.move(sl, st);
            button.move(bl, bt);
            button.setCaption(QString::number(i));
            button.setPicture(picture());
            shape.setVisible(true);
            button.setVisible(true);
            // The frame lies behind its button and is meant to show only round the edge, so the
            // button has to be on top.
            button.bringToFront();
            buttons = std::max(buttons, i);
        }
    }

    // Groups of the problem's size, each in the next colour of a shuffled
    // order (a wrong, larger total goes round the ten colours again).
    void cgroup() {
        const auto n = boxNumber(ctl("txttball").text());
        // A size below 1 would make the division below fail or give no usable group.
        if (!n || problem.size < 1) return;
        // Puts a new colour order in the shared M().shuffledlist, which is read from index 1, so
        // colours can differ each time the groups are framed.
        ShufflePermutation(kGroupColours);
        const int last = std::min(*n, kMaxButtons);
        for (int i = 1; i <= last; ++i) {
            // With groups of 4, buttons 1 to 4 give group 1 and button 5 gives (5 - 1) / 4 + 1 =
            // 2.
            const int g = (i - 1) / problem.size + 1;
            // The remainder wraps the groups round the colours: with ten of them, group 10 reads
            // entry 10 and group 11 reads entry 1 again.
            const int entry = M().shuffledlist[std::size_t((g - 1) % kGroupColours + 1)];
            const auto& rgb = kGroupColours3[std::size_t(std::clamp(entry, 1, kGroupColours))];
            // The colour is packed with red in the lowest byte and blue in the highest: 255, 128,
            // 0 becomes 0x0080FF.
            ctl("ishape", i).setFillColor(rgb[0] | (rgb[1] << 8) | (rgb[2] << 16));
        }
    }
};
SB_REGISTER_FACILITY("divnumform", divnumform, screenDesign)

} // namespace sb::abacus
