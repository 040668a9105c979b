// Subtract things and add things: pictured things by level, crossed out or
// framed by clicks, with a print panel of four word problems and solutions.
// The two screens share their levels, print panel and frame; each screen
// draws and judges its own problems.
#include "facilities/abacus/abacuslogic.h"
#include "facilities/abacus/abacussheets.h"
#include "platform/cues.h"
#include "platform/random.h"
#include "shell/facility.h"
#include "shell/levelwords.h"
#include "shell/modulestate.h"
#include "shell/moduleviews.h"
#include "shell/screenservices.h"

namespace sb::abacus {

namespace {

using namespace facility;

// Two picture screens are built from one design function and a variant record each. The
// subtraction screen shows two groups of things with a take-away caption, the addition screen two
// rows whose counts are summed. A new problem unloads the old picture copies, loads new ones from
// element 0 as the pattern, and the child's number is judged whenever the box changes. Picture
// numbers and counts are also written through state::Things. The print panel works from a separate
// kept list of numbers, so a solution sheet answers the exercise kept last.
struct ThingsVariant {
    const char* name;
    const char* title;
    const char* helpTitle;
    int width;
    int levelTop;
    std::array<int, 3> markerLefts;
    int markerTop;
    int accent;
    const char* picture;  // the heading's one picture, at its left
    FramePlaces frame;
    bool silentMinimize;
};

const ThingsVariant kSubtract{"subthingform", "SUBTRACT THINGS", "SUBTRACT THINGS", 15345, 2520, {4920, 6700, 8510},
                              2640, 9, "\xF0\x9F\x8D\x8E", kStandardFrame, true};
const ThingsVariant kAdd{"addcakeform", "ADD DIFFERENT THINGS", "ADD THINGS", 14670, 2540, {4870, 6640, 8430}, 2670, 10,
                         "\xF0\x9F\x8E\x92", kPictureFrame, false};

const char* const kLevelNames[3] = {"opt5", "opt10", "opt30"};

// The heading (one picture, drawn after the screen's panels: artSlot), the
// three levels with their cards, the tools, the frame and the print panel;
// the EASY level is chosen at load.
Design thingsDesign(const ThingsVariant& v, std::vector<Tool> tools, PanelStep levelStep, const char* solutionCue) {
    Levels levels{.marker = markerShape("Shape4", {v.markerLefts[0], v.markerTop, 120, 120}),
                  .flags = {1, 3},
                  .panel = levelStep,
                  .card = {.look = CardLook::Numbers, .inset = 120}};
    for (int i = 0; i < 3; ++i) {
        // The buttons stand 1800 apart, at 5040, 6840 and 8640, with the marker places from the
        // variant just to the left of them.
        levels.buttons.push_back(levelButton(kLevelNames[i], {5040 + 1800 * i, v.levelTop, 1335, 375}));
        levels.markerAt.push_back({v.markerLefts[std::size_t(i)], v.markerTop});
        levels.card.captions.push_back(kLevelWords[i]);
    }
    return {.name = v.name,
            .width = v.width,
            .heading = {.look = kAbacusLook, .title = v.title, .accent = v.accent, .leftPicture = v.picture},
            .frame = {.helpTitle = v.helpTitle, .at = v.frame, .silentMinimize = v.silentMinimize},
            .tools = std::move(tools),
            .print = {.look = PanelLook::Numbers, .closeCue = kPrintCue, .solutionCue = solutionCue},
            .levels = {levels}};
}

// ---------------------------------------------------------------- subtraction screen

const std::vector<ControlSpec>& subtractControls() {
    return keptOnce([] {
        std::vector<ControlSpec> rows = {
            {.kind = Kind::Label, .name = "Label2", .left = 3840, .top = 1920, .width = 6855, .height = 255,
             .caption = "Click on the things and subtract them and find the answer.", .font = {"Tahoma", 9, true},
             .fore = 0x008000, .align = AlignCenter},
            slot(Part::Levels),
        };
        struct Group {
            const char *pics, *label, *box;
            int top, labelTop, boxTop, markIndex, markTop, starIndex, starTop;
        };
        // The values follow the field order of Group: the first row has its pictures at 3080,
        // label at 6240, box at 6170, mark 1 at 6150 and star 1 at 6140. Mark indexes run 1 then
        // 0, star indexes 1 then 2; the groups array and iauto_Click in subthingform rely on both.
        for (const Group& g : {Group{"icake1", "lbl10up1", "txtup101", 3080, 6240, 6170, 1, 6150, 1, 6140},
                               Group{"icake2", "lbl10up2", "txtup102", 6780, 10040, 9960, 0, 9940, 2, 9960}}) {
            // Element 0 is the pattern for a group; subtractpractice loads the others from it and
            // places them from its left and top.
            rows.push_back({.kind = Kind::Image, .name = g.pics, .index = 0, .left = 360, .top = g.top, .width = 750,
                            .height = 900, .stretch = true});
            rows.push_back({.kind = Kind::Label, .name = g.label, .left = 5280, .top = g.labelTop, .width = 1215,
                            .height = 375, .font = {"Verdana", 9, true}, .fore = 0x400000, .align = AlignRight});
            rows.push_back({.kind = Kind::TextBox, .name = g.box, .left = 6720, .top = g.boxTop, .width = 735,
                            .height = 375, .font = {"Verdana", 9.75, true}, .fore = 0x0000C0, .back = 0xFFFFFF,
                            .align = AlignCenter, .boxed = true});
            rows.push_back({.kind = Kind::Image, .name = "ians", .index = g.markIndex, .left = 7560, .top = g.markTop,
                            .width = 375, .height = 375, .picture = "/que1.gif", .stretch = true});
            rows.push_back({.kind = Kind::Image, .name = "iauto", .index = g.starIndex, .left = 8000, .top = g.starTop,
                            .width = 375, .height = 375, .tip = "ANSWER", .picture = "/abacus/autostar.png",
                            .stretch = true});
        }
        return rows;
    });
}

const std::vector<ArtItem>& subtractArt() {
    return keptOnce([] {
        return std::vector<ArtItem>{
            {.kind = ArtKind::Panel, .left = 240, .top = 3000, .width = 14100, .height = 3600},
            {.kind = ArtKind::Panel, .left = 240, .top = 6700, .width = 14100, .height = 3800},
            artSlot(ArtPart::LeftPicture),
        };
    });
}

// A star beside each group's answer (iauto).
const Design& subtractDesign() {
    return keptOnce([] {
        return thingsDesign(kSubtract,
                            {refreshTool("lblrefresh", {13320, 2400, 495, 615}, "NEW PROBLEMS"),
                             printTool("lblprint", {13920, 2400, 375, 615})},
                            PanelStep::None, kPrintCue);
    });
}

// ---------------------------------------------------------------- addition screen

const std::vector<ControlSpec>& addControls() {
    return keptOnce([] {
        std::vector<ControlSpec> rows = {
            {.kind = Kind::Label, .name = "Label6", .left = 4800, .top = 1920, .width = 5055, .height = 255,
             .caption = "Add and find the total of the things", .font = {"Tahoma", 9, true}, .fore = 0x008000,
             .align = AlignCenter},
            slot(Part::Levels),
        };
        // Each row starts as one hidden pattern picture. addpractice loads the visible copies from
        // it, the first at the pattern's own left.
        for (auto [name, top] : {std::pair{"icake1", 3840}, std::pair{"icake2", 7440}})
            rows.push_back({.kind = Kind::Image, .name = name, .index = 0, .left = 600, .top = top, .width = 1050,
                            .height = 1500, .visible = false, .stretch = true});
        rows.push_back({.kind = Kind::Label, .name = "lbl10up1", .left = 5040, .top = 9855, .width = 2535,
                        .height = 375, .caption = "Answer", .font = {"Verdana", 9, true}, .fore = 0x400000,
                        .align = AlignRight});
        rows.push_back({.kind = Kind::TextBox, .name = "txtup101", .left = 7680, .top = 9800, .width = 735,
                        .height = 375, .font = {"Verdana", 9.75, true}, .fore = 0x0000C0, .back = 0xFFFFFF,
                        .align = AlignCenter, .boxed = true, .maxLength = 2});
        rows.push_back({.kind = Kind::Image, .name = "ians", .left = 8520, .top = 9795, .width = 375, .height = 375,
                        .picture = "/que1.gif", .stretch = true});
        return rows;
    });
}

const std::vector<ArtItem>& addArt() {
    return keptOnce([] {
        return std::vector<ArtItem>{
            {.kind = ArtKind::Panel, .left = 240, .top = 3700, .width = 14100, .height = 1800},
            {.kind = ArtKind::Text,
             .left = 6800,
             .top = 5700,
             .width = 900,
             .height = 1400,
             .text = "+",
             .size = 60},
            {.kind = ArtKind::Panel, .left = 240, .top = 7300, .width = 14100, .height = 1800},
            artSlot(ArtPart::LeftPicture),
        };
    });
}

// Its solution prints without a cue.
const Design& addDesign() {
    return keptOnce([] {
        return thingsDesign(kAdd,
                            {refreshTool("lblrefresh", {12840, 2400, 495, 615}, "NEW PROBLEM"),
                             printTool("lblprint", {13440, 2400, 375, 615}),
                             starTool("lbltip", {13920, 2400, 375, 615}, "ANSWER")},
                            PanelStep::Reset, "");
    });
}

} // namespace

class subthingform : public FacilityScreen {
public:
    subthingform() : FacilityScreen(subtractDesign(), subtractControls(), subtractArt()) {}

protected:
    void bind() override {
        for (int g = 0; g < 2; ++g) {
            Group& gr = groups[std::size_t(g)];
            attachDigitBox(this, gr.box);
            on(gr.box, Ev::Change, [this, g](EvArgs&) { txtup_Change(g); });
            // Clicking a picture swaps it for its crossed form, ss with the group's picture
            // number, and gives the focus to that group's box so that the child can type at once.
            // A second click leaves it crossed; the star or a new problem brings plain pictures
            // back.
            onClick(gr.pics, [this, g](int i) {
                Group& gr = groups[std::size_t(g)];
                PlayCue(facility::kStarCue);
                ctl(gr.pics, i).setPicture(QString("/subtract/ss%1.jpg").arg(gr.thingpic));
                ctl(gr.box).setFocus();
            });
        }
        onClick("iauto", [this](int j) { iauto_Click(j); });
    }

    void start() override { newProblems(); }
    void refreshClicked() override { newProblems(); }
    void levelChosen(int, int) override { newProblems(); }

    std::optional<Report> exerciseSheet(bool drawNew) override {
        // New numbers are drawn only on request; otherwise the sheet is built again from those
        // kept. solutionSheet draws nothing, so its answers belong to the same problems.
        if (drawNew) keepThingsSheet(subtractionSheetNumbers(programDraws(), level()));
        return thingsSubtractionSheet(false);
    }
    std::optional<Report> solutionSheet() override { return thingsSubtractionSheet(true); }

private:
    // One group of the subtraction screen: its control names, the index of its mark among the ians
    // pictures, its picture number and the problem on display, whose answer is p.total - p.taken.
    struct Group {
        const char *pics, *label, *box;
        int mark;
        int thingpic = 1;
        TakeAwayProblem p;
    };
    // The order must match subtractControls: the first group has mark 1, the second mark 0. The
    // picture numbers 1 and 13 are replaced by subtractpractice before a problem is shown.
    std::array<Group, 2> groups{{{"icake1", "lbl10up1", "txtup101", 1, 1, {}},
                                 {"icake2", "lbl10up2", "txtup102", 0, 13, {}}}};

    void newProblems() { subtractpractice(); }

    void subtractpractice() {
        // Copies of the last problem go first, from 30 down to 1 whatever its total was; element 0
        // stays as the pattern. A total above 30 would leave pictures behind, so that is the limit
        // for drawTakeAway.
        for (const Group& g : groups)
            for (int n = 30; n >= 1; --n) unloadElement(g.pics, n);
        for (const Group& g : groups) {
            // The box is cleared before the mark: clearing can fire txtup_Change, which judges
            // against the old problem, and the empty mark then overrides its result.
            ctl(g.box).setText({});
            showMark(ctl("ians", g.mark), Mark::Empty);
        }
        // The first group takes pictures 1 to 12 and the second 13 to 24, so the two groups never
        // share a picture number.
        groups[0].thingpic = Random::below(12) + 1;
        groups[1].thingpic = Random::below(12) + 13;
        for (const Group& g : groups) ctl(g.pics, 0).setPicture(QString("/subtract/s%1.jpg").arg(g.thingpic));
        state::Things things;
        things.firstPicture = groups[0].thingpic;
        things.secondPicture = groups[1].thingpic;
        Random::reseedFromClock();
        for (Group& g : groups) {
            g.p = drawTakeAway(programDraws(), level());
            Ctl t = ctl(g.pics, 0);
            // Copies are numbered from 1, so k is both the element's index and its place in the
            // layout; takeAwayPlace works out the position from the pattern's corner.
            for (int k = 1; k <= g.p.total; ++k) {
                Ctl e = loadElement(g.pics, k);
                const auto [left, top] = takeAwayPlace(t.left(), t.top(), k);
                e.move(left, top);
                e.setVisible(true);
            }
            ctl(g.label).setCaption(takeAwayCaption(g.p));
        }
    }

    void txtup_Change(int g) {
        if (!starWriting(g)) markGroup(g);
    }
    void markGroup(int g) {
        const Group& gr = groups[std::size_t(g)];
        showMark(ctl("ians", gr.mark), judge(ctl(gr.box).text(), gr.p.total - gr.p.taken));
    }

    void iauto_Click(int j) {
        // j is the star's own index, 1 or 2, and j - 1 the group; another value would index
        // outside the array.
        if (j != 1 && j != 2) return;
        const Group& g = groups[std::size_t(j - 1)];
        PlayCue(facility::kStarCue);
        // The last K things crossed and the others plain again, whatever the
        // child crossed before: the picture shows the answer the star writes.
        const QString plain = QString("/subtract/s%1.jpg").arg(g.thingpic);
        const QString crossed = QString("/subtract/ss%1.jpg").arg(g.thingpic);
        // With 8 things and 3 taken, left is 5: pictures 1 to 5 turn plain and 6 to 8 crossed.
        const int left = g.p.total - g.p.taken;
        for (int i = 1; i <= g.p.total; ++i) ctl(g.pics, i).setPicture(i > left ? crossed : plain);
        // The pattern is outside the loop and follows its own rule: it is crossed only when
        // nothing is left, as in 8 - 8, and plain otherwise.
        ctl(g.pics, 0).setPicture(left == 0 ? crossed : plain);
        answerByStar(j - 1, [&] { ctl(g.box).setText(QString::number(g.p.total - g.p.taken)); },
                     [&] { markGroup(j - 1); });
    }
};
SB_REGISTER_FACILITY("subthingform", subthingform, subtractDesign)

class addcakeform : public FacilityScreen {
public:
    addcakeform() : FacilityScreen(addDesign(), addControls(), addArt()) {}

protected:
    void bind() override {
        attachDigitBox(this, "txtup101");
        on("txtup101", Ev::Change, [this](EvArgs&) {
            if (!starWriting()) markTotal();
        });
        for (const char* g : {"icake1", "icake2"})
            onClick(g, [this, g](int i) {
                PlayCue(facility::kKeyCue);
                ctl(g, i).setBoxed(true);
            });
    }

    void start() override {
        drawKind();
        addpractice();
    }
    void refreshClicked() override { newProblem(); }
    void levelChosen(int, int) override { newProblem(); }

    void starToolClicked(int) override {
        answerByStar(1, [&] {
            ctl("txtup101").setText(QString::number(groupcount1 + groupcount2));
            setFrames(true);
        }, [&] { markTotal(); });
    }

    std::optional<Report> exerciseSheet(bool drawNew) override {
        if (drawNew) keepThingsSheet(additionSheetNumbers(programDraws(), level()));
        return thingsAdditionSheet(false);
    }
    std::optional<Report> solutionSheet() override { return thingsAdditionSheet(true); }

private:
    int groupcount1 = 0, groupcount2 = 0;

    void markTotal() { showMark(ctl("ians"), judge(ctl("txtup101").text(), groupcount1 + groupcount2)); }

    static void drawKind() {
        ShufflePermutation(16);
        // The first number of a shuffle of 16 picks the kind. It is written through a temporary
        // state::Things and read by another one in addpractice, so Things must refer to shared
        // state and not hold a copy.
        state::Things().cakeKind = M().shuffledlist[1];
    }

    void setFrames(bool on) {
        // Index 0, the pattern, is included: it is never unloaded, so its frame would otherwise
        // stay as it was.
        for (int i = 0; i <= groupcount1; ++i) ctl("icake1", i).setBoxed(on);
        for (int i = 0; i <= groupcount2; ++i) ctl("icake2", i).setBoxed(on);
    }

    void newProblem() {
        // Frames come off first, while groupcount1 and groupcount2 still tell how many pictures of
        // the old problem are loaded; addpractice unloads those and changes the counts.
        setFrames(false);
        drawKind();
        addpractice();
    }

    void addpractice() {
        state::Things things;
        // The clamp keeps the index within 1 to 16 whatever kind is kept in the state; a 0, for
        // example, becomes 1.
        const CakeKind& kind = kCakeKinds[std::size_t(std::clamp(things.cakeKind, 1, 16))];
        ctl("lbl10up1").setCaption(kind.label);
        Random::reseedFromClock();
        // Both rows are cleared from 20 down to 1, whatever the last counts were, so drawAddCounts
        // must not give more than 20 for a row.
        for (int n = 20; n >= 1; --n) {
            unloadElement("icake1", n);
            unloadElement("icake2", n);
        }
        // No empty mark is shown here directly: the mark is refreshed through the Change handler,
        // which judges the cleared text.
        ctl("txtup101").setText({});
        const auto [p, q] = drawAddCounts(programDraws(), level());
        groupcount1 = p;
        groupcount2 = q;
        things.firstCount = p;
        things.secondCount = q;
        for (auto [name, count, pic] : {std::tuple{"icake1", p, "t1"}, std::tuple{"icake2", q, "t2"}}) {
            Ctl t = ctl(name, 0);
            for (int k = 1; k <= count; ++k) {
                Ctl e = loadElement(name, k);
                e.setPicture(QString("/cake/%1/%2.gif").arg(kind.folder, pic));
                // Pictures stand 1240 apart and the pattern is 1050 wide, which leaves 190 between
                // them: with the pattern at 600, the third copy is at 600 + 2 * 1240 = 3080.
                e.setLeft(t.left() + (k - 1) * 1240);
                e.setBoxed(false);
                e.setVisible(true);
            }
        }
    }
};
SB_REGISTER_FACILITY("addcakeform", addcakeform, addDesign)

} // namespace sb::abacus
