// The shared facility screen: its parts stand where a design puts them, and
// its level buttons, tools and print panel do what the design says, in the
// order a child sees it.
#include "platform/cues.h"
#include "platform/frame.h"
#include "platform/preview.h"
#include "shell/facility.h"
#include "shell/modulestate.h"
#include "tests/support/harness.h"

#include <QPointer>

using namespace sb;
using namespace sb::facility;

namespace {

// The second group repeats one name on purpose: its three buttons can be told apart only by the
// index threeLevels gives them.
const char* const kLevelNames[2][3] = {{"lev1", "lev2", "lev3"}, {"opt", "opt", "opt"}};

// Three level buttons in a row, the marker moving under each (a little lower
// each time); the second group's buttons are the elements opt(1..3) of one array.
Levels threeLevels(int group, int top, state::Flags flags, PanelStep step = PanelStep::None) {
    // The marker starts where markerAt puts level 1: with top 2400 that is (1000, 2520).
    Levels l{.marker = markerShape(group == 0 ? "Shape4" : "Shape1", {1000, top + 120, 120, 120}),
             .flags = flags,
             .panel = step,
             .card = {.look = CardLook::Numbers, .captions = {"ONE", "TWO", "THREE"}}};
    // For top 2400 the buttons stand at left 1200, 2700 and 4200, and the marker positions are
    // (1000, 2520), (2500, 2530) and (4000, 2540). The tests below rely on these numbers.
    for (int k = 0; k < 3; ++k) {
        l.buttons.push_back(levelButton(kLevelNames[group][k], {1200 + 1500 * k, top, 1300, 375}));
        // The index counts from 1 like the levels, so c("opt", 2) finds the button of level 2.
        if (group == 1) l.buttons.back().index = k + 1;
        l.markerAt.push_back({1000 + 1500 * k, top + 120 + 10 * k});
    }
    return l;
}

// The two groups differ on purpose. The first has the flags {1, 3}, a panel step and markers that
// move both ways; the second has no flags, no panel step, a marker that moves only sideways and a
// cue for each level. Callers vary just the name and the print panel.
Design probeDesign(const char* name, PrintPanel panel) {
    Levels second = threeLevels(1, 3000, {}, PanelStep::None);
    second.markerLeftOnly = true;
    // One cue per level: the second is empty, so level 2 of this group is silent, while level 3
    // has a cue of its own.
    second.cues = {kLevelCue, "", kCoinCue};
    return Design{
        .name = name,
        .heading = {.look = kNumbersLook, .title = "PROBE", .accent = 3, .leftPicture = "L", .rightPicture = "R"},
        .frame = {.helpTitle = "PROBE"},
        .tools = {refreshTool("lblrefresh", {12840, 2400, 435, 615}, "NEW"), printTool("lblprint", {13360, 2400, 435, 615}),
                  starTool("lbltip", {13920, 2400, 435, 615}, "ANSWERS"),
                  starTool("lblhint", {13920, 3000, 435, 615}, "HINT", art::Glyph::Tip, "")},
        .print = panel,
        .levels = {threeLevels(0, 2400, {1, 3}, PanelStep::SeriesRule), second},
        .problemLock = state::kLockedProblem,
    };
}

const std::vector<ControlSpec>& ownRows() {
    // The rows are returned by reference, so they need static storage to outlive the call.
    static const std::vector<ControlSpec> rows = {
        {.kind = Kind::Label, .name = "lblinfo", .left = 120, .top = 1920, .width = 9000, .height = 255}};
    return rows;
}

// A facility screen that writes down what its design asks of it.
class Probe : public FacilityScreen {
public:
    // The design is passed on by reference, so the tests keep their designs in static storage,
    // where they outlive the screen.
    explicit Probe(const Design& d) : FacilityScreen(d, ownRows()) {}
    QStringList log;
    // These are the answers sheetKept() and printReady() give; a test flips them to imitate a
    // screen without a kept sheet or one that cannot print yet.
    bool kept = true, ready = true;

protected:
    // The log line is written at the moment of the call, so it also shows how far the panel has
    // been stepped by then. Choosing level 3 of group 0 with SOLUTION enabled gives "level 0 3
    // solution on"; panels without the new or same choice get no suffix.
    void levelChosen(int g, int k) override {
        log << QString("level %1 %2%3").arg(g).arg(k).arg(hasChoice() ? solutionState() : QString());
    }
    // Writing the lock down here, not after the click, is what lets a test prove that it was
    // lowered before this call.
    void refreshClicked() override { log << QString("new lock=%1").arg(M().value[1]); }
    // Star k answers question k + 1.
    void starToolClicked(int k) override {
        log << QString("star %1 lock=%2").arg(k).arg(M().value[1]);
        // The first function stands for writing the answer, the second for what follows it. Both
        // capture k by reference, so they are valid only until starToolClicked returns and must be
        // run within this call.
        answerByStar(
            k + 1,
            [&] {
                // Asks about this star's question, the next one and then, without a number, any
                // question at all. The flags print as digits, so "writing 1 0 1" means that just
                // this question is being written.
                log << QString("writing %1 %2 %3").arg(starWriting(k + 1)).arg(starWriting(k + 2)).arg(starWriting());
            },
            [&] { log << QString("judged %1").arg(starWriting()); });
    }
    void panelOpened(int k) override { log << QString("opened %1").arg(k); }
    bool sheetKept() const override { return kept; }
    bool printReady(bool) const override { return ready; }
    // The log tells a new exercise from a reprint, and the report's name is what the tests look
    // for in PreviewLog once the sheet is shown.
    std::optional<Report> exerciseSheet(bool drawNew) override {
        log << QString("exercise %1").arg(drawNew ? "new" : "same");
        return Report(ReportDesign{.name = "probe-exercise"});
    }
    std::optional<Report> solutionSheet() override {
        log << "solution";
        return Report(ReportDesign{.name = "probe-solution"});
    }
    std::optional<Report> directSheet() override {
        log << "direct";
        return Report(ReportDesign{.name = "probe-direct"});
    }

private:
    // Only these two looks make levelChosen ask for lblsolution. An Entries panel gets its
    // controls from its own list of entries, so the control must not be asked for there.
    bool hasChoice() const {
        const PanelLook l = facilityDesign().print.look;
        return l == PanelLook::Numbers || l == PanelLook::Option;
    }
    QString solutionState() const { return ctl("lblsolution").enabled() ? " solution on" : " solution off"; }
};

// Opens a Probe on a given design and reads its controls by name. Three records are compared with
// the design: the cues played, the previews shown and the Probe's own log.
class FacilityScreenTest : public sbt::ScreenTest {
protected:
    // A QPointer turns null when the screen is deleted, so a Probe the frame has dropped leaves no
    // dangling pointer here.
    QPointer<Probe> p;
    // The records are cleared after the screen has settled, so cues and log lines from opening it
    // do not count in a test's expectations. Anything a test wants to see from loading must be
    // read from controls or from M().
    void openProbe(const Design& d) {
        p = new Probe(d);
        frame().showScreen(p.data());
        sbt::settle();
        CueLog::clear();
        PreviewLog::clear();
        p->log.clear();
    }
    // The index is needed just for elements of a control array such as opt; other controls are
    // found by name alone.
    Ctl c(const char* name, int index = -1) const { return p->ctl(name, index); }
    // A failed ASSERT leaves this function only: the remaining names are not clicked, but the
    // calling test goes on to its own checks.
    void clickAll(std::initializer_list<const char*> names) {
        for (const char* n : names) ASSERT_TRUE(sbt::click(c(n))) << n;
    }
};

const Design& numbersPanelProbe() {
    static const Design d = probeDesign("probenumbers", {.look = PanelLook::Numbers});
    return d;
}

// ------------------------------------------------------------- composition

TEST(FacilityTables, PartsStandWhereTheScreenPutsThemAndTheOthersFollowItsRows) {
    static const Design d = probeDesign("probeorder", {.look = PanelLook::Option, .band = "Shape5"});
    // Slots place a design's parts among the screen's own rows. Here they take the print tool
    // (tool 1), the first level group, the second group's marker and the frame buttons.
    static const std::vector<ControlSpec> own = {
        {.kind = Kind::Label, .name = "first"}, slot(Part::Tool, 1),        {.kind = Kind::Label, .name = "second"},
        slot(Part::Levels, 0),                  slot(Part::Marker, 1),      slot(Part::Frame),
        {.kind = Kind::Label, .name = "last"},
    };
    QStringList names;
    for (const ControlSpec& r : controlsOf(d, own)) names << r.name;
    // The Levels slot brings its marker Shape4 along. Shape1 was placed by its own slot, so the
    // opt buttons come later without it. What no slot names follows after "last": the other
    // buttons, the tools without lblprint, then the panel.
    EXPECT_EQ(names, QStringList({"first", "lblprint", "second", "lev1", "lev2", "lev3", "Shape4", "Shape1", "lblhelp",
                                  "lblminimize", "lblclose", "last", "opt", "opt", "opt", "lblrefresh", "lbltip",
                                  "lblhint", "picpoption", "lclose", "Shape5", "optnew", "optsame", "lblexercise",
                                  "lblsolution"}));
    // Built once per design and screen table: a second screen reuses them.
    EXPECT_EQ(controlsOf(d, own).data(), controlsOf(d, own).data());
}

TEST(FacilityTables, HeadingAndCardsComeFirstUnlessTheScreenPlacesThem) {
    static const Design d = probeDesign("probeart", {});
    // Left 5 marks the screen's own panels; the kinds function below uses it to tell them from
    // card panels.
    const ArtItem own = {.kind = ArtKind::Panel, .left = 5, .top = 5, .width = 5, .height = 5};
    static const std::vector<ArtItem> placed = {own, artSlot(ArtPart::Cards, 1), artSlot(ArtPart::Strip), own};
    static const std::vector<ArtItem> plain = {own};
    // Turns a list of art into one letter per item, so that its order can be compared as a string.
    // The test for left 5 has to come before the plain Panel test, or own art would read as a
    // card; an unexpected kind shows as a question mark.
    const auto kinds = [](std::span<const ArtItem> art) {
        QString k;
        for (const ArtItem& a : art)
            k += a.kind == ArtKind::Background ? 'B' : a.kind == ArtKind::Title ? 'T' : a.kind == ArtKind::Emoji ? 'E'
                 : a.kind == ArtKind::Toolbar ? 'S' : a.kind == ArtKind::Panel && a.left == 5 ? 'o'
                 : a.kind == ArtKind::Panel ? 'c' : a.kind == ArtKind::Text ? 't' : '?';
        return k;
    };
    // Background, ribbon, two pictures, strip, the cards of both groups (panel and caption each), own art.
    EXPECT_EQ(kinds(artOf(d, plain)), "BTEES" + QString("ct").repeated(6) + "o");
    // The first group's cards have no slot, so they stay in front with the heading. The second
    // group's cards and the strip move to their slots between the two own panels.
    EXPECT_EQ(kinds(artOf(d, placed)), "BTEE" + QString("ct").repeated(3) + "o" + QString("ct").repeated(3) + "So");
}

// Each card look, from a button at (1200, 2400, 1300 x 375) with its marker
// at 1000 before it (at 1260 inside it for the caption kept clear of it).
TEST(FacilityTables, CardsKeepTheirCaptionsClearOfTheMarker) {
    struct Case {
        CardLook look;
        int inset;
        ArtItem panel, text;
        int markerLeft = 1000;
    };
    // In the first Numbers case an inset of 150 moves the caption from 1200 to 1350 and narrows it
    // to 1150, so it still ends at 2500. With kClearOfMarker it starts 45 past the marker's right
    // edge: 1260 + 120 + 45 = 1425. The Money and Estimation cards begin left of the marker at 910
    // and 925, but still end at 2500.
    const Case cases[] = {
        {CardLook::Numbers, 150, {.left = 1200, .top = 2400, .width = 1300, .height = 375},
         {.left = 1350, .top = 2400, .width = 1150, .height = 375}},
        {CardLook::Numbers, kClearOfMarker, {.left = 1200, .top = 2400, .width = 1300, .height = 375},
         {.left = 1425, .top = 2400, .width = 1075, .height = 375}, 1260},
        {CardLook::Counting, 0, {.left = 1200, .top = 2370, .width = 1300, .height = 435},
         {.left = 1350, .top = 2370, .width = 1150, .height = 435}},
        {CardLook::Money, 0, {.left = 910, .top = 2400, .width = 1590, .height = 375},
         {.left = 1200, .top = 2400, .width = 1300, .height = 375}},
        {CardLook::Estimation, 0, {.left = 925, .top = 2400, .width = 1575, .height = 375},
         {.left = 1165, .top = 2400, .width = 1335, .height = 375}},
        {CardLook::Plate, 0, {.left = 1200, .top = 2400, .width = 1300, .height = 375},
         {.left = 1440, .top = 2400, .width = 1030, .height = 375}},
        {CardLook::TablePlate, 0, {.left = 1200, .top = 2370, .width = 1300, .height = 435},
         {.left = 1560, .top = 2370, .width = 910, .height = 435}},
    };
    const ControlSpec button = levelButton("b", {1200, 2400, 1300, 375});
    const ControlSpec marker = markerShape("m", {1000, 2520, 120, 120});
    for (const Case& c : cases) {
        std::vector<ArtItem> art;
        addCard(art, {.look = c.look, .inset = c.inset}, button, "EASY", marker, {c.markerLeft, 2520});
        // The caption starts clear of the marker wherever the marker stands on the card.
        if (c.markerLeft >= art[0].left) {
            // Applies to the cards the marker stands on: the second Numbers case (1425 against
            // 1380), Money (1200 against 1120) and Estimation (1165 against 1120). In the other
            // cases the marker lies left of the card.
            EXPECT_GE(art[1].left, c.markerLeft + marker.width) << int(c.look);
        }
        ASSERT_EQ(art.size(), 2u);
        const auto box = [](const ArtItem& a) { return QRect(a.left, a.top, a.width, a.height); };
        EXPECT_EQ(box(art[0]), box(c.panel)) << int(c.look);
        EXPECT_EQ(box(art[1]), box(c.text)) << int(c.look);
        EXPECT_EQ(QString(art[1].text), "EASY");
        // The caption never starts left of the card nor reaches past it.
        EXPECT_GE(art[1].left, art[0].left) << int(c.look);
        // The plates keep 30 free on the right: 1440 + 1030 = 2470 on a card that ends at 2500.
        EXPECT_LE(art[1].left + art[1].width, art[0].left + art[0].width) << int(c.look);
    }
}

// ------------------------------------------------------------- load

TEST_F(FacilityScreenTest, LoadChoosesTheFirstLevelsResetsThePanelAndLowersTheLock) {
    // M() is shared between screens, so these values are set before the Probe exists; loading has
    // to replace them instead of relying on a fresh state.
    M().optflag[2] = 1; // left by another screen
    M().optflag[3] = 1;
    M().value[1] = 1;
    openProbe(numbersPanelProbe());
    EXPECT_EQ(p->level(0), 1);
    EXPECT_EQ(p->level(1), 1);
    // The flags {1, 3} cover optflag[1] to optflag[3], and just the chosen level's flag is 1.
    EXPECT_EQ((std::array{M().optflag[1], M().optflag[2], M().optflag[3]}), (std::array<std::int16_t, 3>{1, 0, 0}));
    EXPECT_EQ(c("Shape4").left(), 1000);
    EXPECT_EQ(c("Shape4").top(), 2520);
    EXPECT_EQ(M().value[1], 0);
    EXPECT_FALSE(c("picpoption").visible());
    EXPECT_FALSE(c("optsame").enabled());
    EXPECT_EQ(c("optnew").value(), 1);
    EXPECT_FALSE(c("lblsolution").enabled());
}

// ------------------------------------------------------------- levels

TEST_F(FacilityScreenTest, ALevelPlaysItsCueMovesTheMarkerSetsItsFlagAndStepsThePanelBeforeWhatFollows) {
    openProbe(numbersPanelProbe());
    // The second pass clicks lev3 while level 3 is already chosen, so it also shows that a
    // repeated choice plays its cue, calls levelChosen and steps the panel again.
    for (bool kept : {true, false}) {
        p->kept = kept;
        // The panel open with SAME chosen, as a child leaves it.
        ASSERT_TRUE(sbt::click(c("lblprint")));
        // Every control is put in the state opposite to the one expected after the click, so that
        // each check below can fail. SOLUTION starts enabled in both passes, and only sheetKept()
        // decides whether it stays so.
        c("optsame").setEnabled(true);
        c("optsame").setValue(1);
        c("lblsolution").setEnabled(true);
        // Opening the panel has played its own cue and logged a line; both must go before the
        // level is clicked.
        CueLog::clear();
        p->log.clear();
        ASSERT_TRUE(sbt::click(c("lev3")));
        EXPECT_EQ(CueLog::names(), QStringList{kLevelCue});
        // Level 3 has k = 2: left is 1000 + 1500 * 2 = 4000 and top is 2400 + 120 + 10 * 2 = 2540.
        EXPECT_EQ(c("Shape4").left(), 4000);
        EXPECT_EQ(c("Shape4").top(), 2540);
        EXPECT_EQ((std::array{M().optflag[1], M().optflag[2], M().optflag[3]}), (std::array<std::int16_t, 3>{0, 0, 1}));
        EXPECT_EQ(p->level(0), 3);
        // What follows sees the panel already stepped: SOLUTION only while a sheet is kept.
        EXPECT_EQ(p->log, QStringList{QString("level 0 3 solution %1").arg(kept ? "on" : "off")});
        EXPECT_FALSE(c("picpoption").visible());
        EXPECT_FALSE(c("optsame").enabled());
        EXPECT_EQ(c("optnew").value(), 1);
    }
}

TEST_F(FacilityScreenTest, EachPanelStepChangesOnlyItsOwnParts) {
    struct Case {
        PanelStep step;
        bool visible, sameEnabled, newChosen, solutionEnabled;
    };
    // The None row is also the state each case starts from: panel open, SAME enabled and chosen,
    // SOLUTION enabled. Where another row differs from it, that step has acted.
    // KeepClosedChooseNew, for one, leaves an open panel open.
    const Case cases[] = {
        {PanelStep::None, true, true, false, true},
        {PanelStep::Reset, false, false, true, false},
        {PanelStep::KeepClosedChooseNew, true, false, true, false},
        {PanelStep::NoNew, true, false, false, false},
        {PanelStep::Hide, false, true, false, true},
        {PanelStep::HideNoSolution, false, true, false, false},
    };
    openProbe(numbersPanelProbe());
    for (const Case& k : cases) {
        ASSERT_TRUE(sbt::click(c("lblprint")));
        // The step before may have disabled or unchosen these controls, so the starting state is
        // rebuilt for each case.
        c("optsame").setEnabled(true);
        c("optsame").setValue(1);
        c("lblsolution").setEnabled(true);
        p->panelStep(k.step);
        EXPECT_EQ(c("picpoption").visible(), k.visible) << unsigned(k.step);
        EXPECT_EQ(c("optsame").enabled(), k.sameEnabled) << unsigned(k.step);
        EXPECT_EQ(c("optnew").value() == 1, k.newChosen) << unsigned(k.step);
        EXPECT_EQ(c("lblsolution").enabled(), k.solutionEnabled) << unsigned(k.step);
    }
}

TEST_F(FacilityScreenTest, AGroupWithoutFlagsKeepsItsChoiceMovesOnlyTheMarkersLeftAndPlaysEachLevelsCue) {
    openProbe(numbersPanelProbe());
    // A copy, not a reference, so that it can be compared with the flags after the clicks.
    const std::array<std::int16_t, 11> flags = M().optflag;
    const int top = c("Shape1").top();
    struct Case {
        int button, level, markerLeft;
        QStringList cues;
    };
    // Level 1 is already chosen on load, so the clicks go 2, 3, 1 and each one changes the level.
    // The empty list for level 2 comes from its empty cue.
    const Case cases[] = {{2, 2, 2500, {}}, {3, 3, 4000, {kCoinCue}}, {1, 1, 1000, {kLevelCue}}};
    for (const Case& k : cases) {
        CueLog::clear();
        ASSERT_TRUE(sbt::click(c("opt", k.button)));
        EXPECT_EQ(p->level(1), k.level);
        EXPECT_EQ(c("Shape1").left(), k.markerLeft);
        // The marker positions differ in height (3120, 3130, 3140), but markerLeftOnly keeps the
        // top it had on load.
        EXPECT_EQ(c("Shape1").top(), top);
        EXPECT_EQ(CueLog::names(), k.cues) << k.button;
        // This group's panel step is None, so SOLUTION stays as loading left it: off.
        EXPECT_EQ(p->log, QStringList{QString("level 1 %1 solution off").arg(k.level)});
        p->log.clear();
    }
    // The second group has no flags of its own, and its clicks must not disturb those of the first
    // group or that group's level.
    EXPECT_EQ(M().optflag, flags);
    EXPECT_EQ(p->level(0), 1);
}

// ------------------------------------------------------------- tools

TEST_F(FacilityScreenTest, RefreshLowersAndAStarRaisesTheLockBeforeTheScreenActs) {
    openProbe(numbersPanelProbe());
    clickAll({"lbltip", "lblrefresh", "lblhint"});
    // Three clicks give two cues, because lblhint was designed with an empty one.
    EXPECT_EQ(CueLog::names(), QStringList({kStarCue, kRefreshCue}));
    // The lock goes up, down and up again, each time before the screen is called. The star's own
    // question counts as being written during the first function and no longer during the second.
    EXPECT_EQ(p->log, QStringList({"star 0 lock=1", "writing 1 0 1", "judged 0", "new lock=0", "star 1 lock=1",
                                   "writing 1 0 1", "judged 0"}));
}

// A star's answer is its question's alone, quiet only while it is written and
// remembered until new problems: the refresh tool or a level.
TEST_F(FacilityScreenTest, AStarAnswersItsQuestionUntilNewProblems) {
    openProbe(numbersPanelProbe());
    EXPECT_FALSE(p->starWriting());
    // lbltip is star 0 and so answers question 1. It is used again after the refresh to show that
    // a forgotten question can be answered anew.
    const auto star = [&] {
        clickAll({"lbltip"});
        EXPECT_TRUE(p->starAnswered(1));
        EXPECT_FALSE(p->starAnswered(2));
        EXPECT_FALSE(p->starWriting(1));
    };
    star();
    // The second star answers question 2 and must leave the first answer remembered.
    clickAll({"lblhint"});
    EXPECT_TRUE(p->starAnswered(1));
    EXPECT_TRUE(p->starAnswered(2));
    clickAll({"lblrefresh"});
    EXPECT_FALSE(p->starAnswered(1));
    EXPECT_FALSE(p->starAnswered(2));
    star();
    clickAll({"lev2"});
    EXPECT_FALSE(p->starAnswered(1)) << "a level draws new problems";
}

// ------------------------------------------------------------- print panel

TEST_F(FacilityScreenTest, ExerciseDrawsOnNewOrWhenNothingIsKeptAndSameReprints) {
    openProbe(numbersPanelProbe());
    clickAll({"lblprint"});
    EXPECT_EQ(CueLog::names(), QStringList{kPrintCue});
    EXPECT_EQ(p->log, QStringList{"opened 0"});
    EXPECT_TRUE(c("picpoption").visible());
    // This design sets no panel height, so 2430 comes from the facility code; the entries test
    // sets 3000 and expects that.
    EXPECT_EQ(c("picpoption").height(), 2430);

    p->log.clear();
    clickAll({"lblexercise"});
    // No option was clicked: loading had already chosen optnew.
    EXPECT_EQ(p->log, QStringList{"exercise new"});
    EXPECT_EQ(PreviewLog::shown(), QStringList{"probe-exercise"});
    EXPECT_FALSE(c("picpoption").visible());
    EXPECT_TRUE(c("optsame").enabled());
    EXPECT_TRUE(c("lblsolution").enabled());

    p->log.clear();
    clickAll({"lblprint", "optsame", "lblexercise"});
    // From here on nothing is kept. optnew is not clicked in this test, yet the next exercise must
    // be drawn new.
    p->kept = false;
    clickAll({"lblprint", "lblexercise"});
    EXPECT_EQ(p->log, QStringList({"opened 0", "exercise same", "opened 0", "exercise new"}));

    p->log.clear();
    PreviewLog::clear();
    CueLog::clear();
    clickAll({"lblprint", "lblsolution"});
    EXPECT_EQ(p->log, QStringList({"opened 0", "solution"}));
    EXPECT_EQ(PreviewLog::shown(), QStringList{"probe-solution"});
    // One cue is for opening the panel and one for printing the solution.
    EXPECT_EQ(CueLog::names(), QStringList({kPrintCue, kPrintCue}));
    EXPECT_FALSE(c("picpoption").visible());
    EXPECT_TRUE(c("lblsolution").enabled());
}

TEST_F(FacilityScreenTest, APrintThatIsNotReadyDoesNothingNotEvenItsCue) {
    openProbe(numbersPanelProbe());
    // The first exercise is printed while ready is true, because that is what enables lblsolution.
    // Otherwise the later click on it would meet a disabled control and would not test
    // printReady().
    clickAll({"lblprint", "lblexercise"});
    p->ready = false;
    // Opening the panel does not depend on printReady(), so it is done first and its cue and log
    // line are cleared before the two print clicks.
    clickAll({"lblprint"});
    CueLog::clear();
    PreviewLog::clear();
    p->log.clear();
    clickAll({"lblexercise", "lblsolution"});
    EXPECT_TRUE(CueLog::names().isEmpty());
    EXPECT_TRUE(PreviewLog::shown().isEmpty());
    EXPECT_TRUE(p->log.isEmpty());
    EXPECT_TRUE(c("picpoption").visible());
}

TEST_F(FacilityScreenTest, TheDesignRulesSameSolutionAndTheCloseCue) {
    struct Case {
        const char* name;
        PrintPanel panel;
        bool sameEnabled, sameChosen, solutionAfterSolution;
        const char* closeCue;
    };
    // Same::ChosenOnNew selects SAME once a new exercise is printed, Same::Never keeps it
    // disabled, and solutionOnce disables SOLUTION after it has been printed. Without a closeCue
    // of its own the Numbers panel closes with kCoinCue and the Option panel with kPrintCue; the
    // last case overrides the latter.
    static const Case cases[] = {
        {"probesame1", {.look = PanelLook::Numbers}, true, false, true, kCoinCue},
        {"probesame2", {.look = PanelLook::Numbers, .same = PrintPanel::Same::ChosenOnNew}, true, true, true, kCoinCue},
        {"probesame3", {.look = PanelLook::Option, .same = PrintPanel::Same::Never}, false, false, true, kPrintCue},
        {"probesame4", {.look = PanelLook::Option, .closeCue = kCoinCue, .solutionOnce = true}, true, false, false,
         kCoinCue},
    };
    // The vector is filled completely before the first screen opens and is not changed afterwards,
    // so references to its designs stay valid.
    static const std::vector<Design> designs = [] {
        std::vector<Design> v;
        for (const Case& k : cases) v.push_back(probeDesign(k.name, k.panel));
        return v;
    }();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& k = cases[i];
        openProbe(designs[i]);
        clickAll({"lblprint", "lblexercise"});
        EXPECT_EQ(c("optsame").enabled(), k.sameEnabled) << k.name;
        EXPECT_EQ(c("optsame").value() == 1, k.sameChosen) << k.name;
        clickAll({"lblprint", "lblsolution"});
        EXPECT_EQ(c("lblsolution").enabled(), k.solutionAfterSolution) << k.name;
        // Printing the solution closed the panel, so it is opened again before the close button is
        // tried, and the cues are cleared to leave just the closing one.
        clickAll({"lblprint"});
        CueLog::clear();
        clickAll({"lclose"});
        EXPECT_EQ(CueLog::names(), QStringList{k.closeCue}) << k.name;
        EXPECT_FALSE(c("picpoption").visible());
        // Previews and screen are put away so that the next design starts from an empty frame.
        closeAllPreviews();
        resetFrame();
    }
}

TEST_F(FacilityScreenTest, OnScreenPanelsHaveNoSameAndPrintWhatIsShown) {
    for (PanelLook look : {PanelLook::OptionOnScreen, PanelLook::OnScreen}) {
        static const Design optionOnScreen = probeDesign("probeonscreen1", {.look = PanelLook::OptionOnScreen});
        static const Design onScreen = probeDesign("probeonscreen2", {.look = PanelLook::OnScreen, .band = "Shape2"});
        openProbe(look == PanelLook::OnScreen ? onScreen : optionOnScreen);
        EXPECT_FALSE(p->has("optsame"));
        EXPECT_EQ(c("optnew").caption(), "ON SCREEN");
        // Printing twice matters: the Probe says a sheet is kept, and still the second exercise is
        // a new one, since these looks offer no SAME.
        clickAll({"lblprint", "lblexercise", "lblprint", "lblexercise"});
        EXPECT_EQ(p->log, QStringList({"opened 0", "exercise new", "opened 0", "exercise new"}));
        EXPECT_TRUE(c("lblsolution").enabled());
        closeAllPreviews();
        resetFrame();
    }
}

TEST_F(FacilityScreenTest, EntriesPrintAtOnceAndTheCloseEntryHides) {
    struct Case {
        const char* name;
        bool keepOpen;
    };
    static const Case cases[] = {{"probeentries1", false}, {"probeentries2", true}};
    static const std::vector<Design> designs = [] {
        std::vector<Design> v;
        for (const Case& k : cases) {
            PrintPanel panel{.look = PanelLook::Entries, .picture = "/numbers/tileprint.png", .width = 5430,
                             .height = 3000, .entriesKeepOpen = k.keepOpen};
            // Each entry prints its own sheet, at the level chosen.
            auto sheet = [](const char* name) {
                // The name is captured by value because the parameter is gone by the time the
                // entry is clicked. The pointer itself stays good, as it points to a string
                // literal.
                return [name](int level) { return Report(ReportDesign{.name = QString("%1 %2").arg(name).arg(level)}); };
            };
            panel.entries = {{"lbldn1", {240, 720, 4935, 495}, "FIRST", PanelEntry::Print, sheet("first")},
                             {"lbldead", {240, 1320, 4935, 495}, "", PanelEntry::Inert},
                             {"lbldn2", {240, 1920, 4935, 495}, "SECOND", PanelEntry::Print, sheet("second")},
                             {"lblpclose", {2160, 2400, 1095, 375}, "CLOSE", PanelEntry::Close}};
            v.push_back(probeDesign(k.name, panel));
        }
        return v;
    }();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        openProbe(designs[i]);
        // Disabled by hand, so that finding it enabled after the click proves that opening the
        // panel did it.
        c("lbldn2").setEnabled(false);
        clickAll({"lblprint"});
        EXPECT_EQ(c("picpoption").height(), 3000);
        EXPECT_TRUE(c("lbldn2").enabled()) << "opening enables every entry";
        EXPECT_EQ(c("lbldn1").toolTip(), "FIRST");
        clickAll({"lbldn2"});
        // Entries use their own sheet functions, so neither exerciseSheet nor solutionSheet
        // appears in the log.
        EXPECT_EQ(p->log, QStringList({"opened 0"}));
        EXPECT_EQ(PreviewLog::shown(), QStringList{"second 1"});
        EXPECT_EQ(c("picpoption").visible(), cases[i].keepOpen);
        clickAll({"lev3", "lblprint", "lbldn1"});
        // The sheet is given the level of the first group: lev3 makes it "first 3", although the
        // second group is still at level 1. The earlier preview remains in the list, hence last().
        EXPECT_EQ(PreviewLog::shown().last(), "first 3");
        clickAll({"lblprint"});
        CueLog::clear();
        // The inert entry accepts the click but plays nothing. Clearing the cues after opening the
        // panel is what makes the silence visible.
        clickAll({"lbldead"});
        EXPECT_TRUE(CueLog::names().isEmpty());
        clickAll({"lblpclose"});
        EXPECT_EQ(CueLog::names(), QStringList{kPrintCue});
        EXPECT_FALSE(c("picpoption").visible());
        closeAllPreviews();
        resetFrame();
    }
}

TEST_F(FacilityScreenTest, ADirectPrintShowsItsSheetAtOnce) {
    static const Design d = probeDesign("probedirect", {.look = PanelLook::Bare, .direct = true});
    openProbe(d);
    // Shown by hand, so that the last check proves the direct print hides the panel rather than
    // finding it hidden from the start.
    c("picpoption").setVisible(true);
    clickAll({"lblprint"});
    EXPECT_EQ(CueLog::names(), QStringList{kPrintCue});
    // No "opened 0" here: a direct print goes straight to directSheet() without calling
    // panelOpened.
    EXPECT_EQ(p->log, QStringList{"direct"});
    EXPECT_EQ(PreviewLog::shown(), QStringList{"probe-direct"});
    EXPECT_FALSE(c("picpoption").visible());
}

// ------------------------------------------------------------- the screens built on it

// Every facility screen opens with the controls of its parts, and
// each level button moves its marker, sets its level and is heard.
TEST_F(FacilityScreenTest, EveryDesignedScreenAnswersItsLevelButtonsAndPanel) {
    const QStringList names = designedScreens();
    // Without this an empty list would let the loop below pass without testing a screen.
    ASSERT_FALSE(names.isEmpty());
    for (const QString& name : names) {
        const Design* d = designOf(name);
        ASSERT_NE(d, nullptr);
        resetFrame();
        // The pointer must notice when a level click deletes the screen, which the checks on s
        // below depend on. The cast gives null if the name opens something other than a facility
        // screen.
        QPointer<FacilityScreen> s = dynamic_cast<FacilityScreen*>(sbt::open(name));
        ASSERT_NE(s, nullptr) << name.toStdString();
        EXPECT_EQ(&s->facilityDesign(), d);
        for (const Tool& t : d->tools) EXPECT_TRUE(s->has(t.row.name)) << name.toStdString() << " " << t.row.name;
        for (std::size_t g = 0; g < d->levels.size(); ++g) {
            const Levels& l = d->levels[g];
            // Clicks run from the last level to the first, leaving until last the level chosen on
            // load. k counts from 1, so the unsigned counter ends before k - 1 could wrap around.
            for (std::size_t k = l.buttons.size(); k >= 1; --k) {
                // A level that opened another screen in its place: the walk goes on on a fresh one.
                if (!s) s = dynamic_cast<FacilityScreen*>(sbt::open(name));
                ASSERT_NE(s, nullptr) << name.toStdString();
                // Cleared after a possible reopening, so that only cues from the click are looked
                // at.
                CueLog::clear();
                ASSERT_TRUE(sbt::click(s->ctl(l.buttons[k - 1].name))) << name.toStdString();
                // A level with an entry in cues uses it, even an empty one; levels past the end of
                // that list fall back to the group's cue. With {kLevelCue, "", kCoinCue}, k = 2
                // gives the empty cue, and the check below is skipped.
                const char* cue = k <= l.cues.size() ? l.cues[k - 1] : l.cue;
                if (*cue) {
                    // Only the first cue is compared, so a screen may play more after it. value(0)
                    // yields an empty string when nothing was heard, which fails the check instead
                    // of reading past the list.
                    EXPECT_EQ(CueLog::names().value(0), cue) << name.toStdString();
                }
                if (!s) {
                    // When the click has replaced the screen, its level and marker can no longer
                    // be read. It is enough that another screen is now on top.
                    ASSERT_NE(frame().topScreen(), nullptr) << name.toStdString();
                    EXPECT_NE(frame().topScreen()->screenName(), name) << name.toStdString();
                    continue;
                }
                EXPECT_EQ(s->level(int(g)), int(k)) << name.toStdString();
                // Some groups have no marker, or no position for every level. Only left is
                // compared, because a group with markerLeftOnly does not follow the tops in its
                // list.
                if (*l.marker.name && k <= l.markerAt.size()) {
                    EXPECT_EQ(s->ctl(l.marker.name).left(), l.markerAt[k - 1].left) << name.toStdString();
                }
            }
        }
        // The last level clicked may have replaced the screen as well, so the panel check needs
        // its own reopening.
        if (!s) s = dynamic_cast<FacilityScreen*>(sbt::open(name));
        ASSERT_NE(s, nullptr) << name.toStdString();
        // A direct print shows its sheet without opening a panel, and the look None has no panel
        // to open.
        if (d->print.look != PanelLook::None && !d->print.direct) {
            for (const Tool& t : d->tools) {
                if (t.role != Role::Print) continue;
                ASSERT_TRUE(sbt::click(s->ctl(t.row.name))) << name.toStdString();
            }
            EXPECT_TRUE(s->ctl("picpoption").visible()) << name.toStdString();
            s->hidePanel();
        }
        closeAllPreviews();
    }
}

} // namespace
