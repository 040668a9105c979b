// Subtract things and add things: pictured things by level, crossed out or
// framed by clicks, with a print panel of four word problems and solutions.
// The two screens share their levels, print panel and frame; each screen
// draws and judges its own problems.
#include "facilities/abacus/abacuslogic.h"
#include "facilities/abacus/abacusscreen.h"
#include "facilities/abacus/abacussheets.h"
#include "facilities/numbers/numbersui.h"
#include "shell/printpanel.h"
#include "platform/cues.h"
#include "platform/random.h"
#include "shell/modulestate.h"
#include "shell/screenservices.h"

namespace sb::abacus {

namespace {

struct ThingsVariant {
    const char* name;
    const char* title;
    const char* helpTitle;
    int width;
    int levelTop;
    std::array<int, 3> markerLefts;
    int markerTop;
    int accent;
};

const ThingsVariant kSubtract{"subthingform", "SUBTRACT THINGS", "SUBTRACT THINGS", 15345, 2520, {4920, 6700, 8510},
                              2640, 9};
const ThingsVariant kAdd{"addcakeform", "ADD DIFFERENT THINGS", "ADD THINGS", 14670, 2540, {4870, 6640, 8430}, 2670, 10};

const char* const kLevelNames[3] = {"opt5", "opt10", "opt30"};
const char* const kLevelCaptions[3] = {"EASY", "MEDIUM", "HARD"};

void addLevelsAndPanel(std::vector<ControlSpec>& rows, const ThingsVariant& v) {
    for (int i = 0; i < 3; ++i)
        rows.push_back({.kind = Kind::Label, .name = kLevelNames[i], .left = 5040 + 1800 * i, .top = v.levelTop,
                        .width = 1335, .height = 375});
    rows.push_back({.kind = Kind::Shape, .name = "Shape4", .left = v.markerLefts[0], .top = v.markerTop, .width = 120,
                    .height = 120, .fill = 0, .border = kNone});
}

std::vector<ArtItem> thingsArt(const ThingsVariant& v, std::initializer_list<ArtItem> more) {
    std::vector<ArtItem> art = {
        {.kind = ArtKind::Background, .accent = v.accent},
        {.kind = ArtKind::Title, .left = 3300, .top = 300, .width = 8055, .height = 900, .text = v.title,
         .accent = v.accent},
        {.kind = ArtKind::Toolbar, .left = 45, .top = 2280, .width = 14565, .height = 840, .accent = v.accent},
    };
    for (int i = 0; i < 3; ++i)
        numbers::addButtonArt(art, {.left = 5040 + 1800 * i, .top = v.levelTop, .width = 1335, .height = 375},
                              kLevelCaptions[i], 14, 120);
    art.insert(art.end(), more);
    return art;
}

// ---------------------------------------------------------------- subtraction screen

const std::vector<ControlSpec>& subtractControls() {
    static const std::vector<ControlSpec> c = [] {
        std::vector<ControlSpec> rows = {
            {.kind = Kind::Label, .name = "Label2", .left = 3840, .top = 1920, .width = 6855, .height = 255,
             .caption = "Click on the things and subtract them and find the answer.", .font = {"Tahoma", 9, true},
             .fore = 0x008000, .align = AlignCenter},
        };
        addLevelsAndPanel(rows, kSubtract);
        struct Group {
            const char *pics, *label, *box;
            int top, labelTop, boxTop, markIndex, markTop, starIndex, starTop;
        };
        for (const Group& g : {Group{"icake1", "lbl10up1", "txtup101", 3080, 6240, 6170, 1, 6150, 1, 6140},
                               Group{"icake2", "lbl10up2", "txtup102", 6780, 10040, 9960, 0, 9940, 2, 9960}}) {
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
        rows.push_back({.kind = Kind::Label, .name = "lblrefresh", .left = 13320, .top = 2400, .width = 495,
                        .height = 615, .tip = "NEW PROBLEMS", .glyph = art::Glyph::Refresh});
        rows.push_back({.kind = Kind::Label, .name = "lblprint", .left = 13920, .top = 2400, .width = 375,
                        .height = 615, .tip = "PRINT", .glyph = art::Glyph::Print});
        rows.insert(rows.end(), {kHelpButton, kMinimizeButton, kCloseButton});
        numbers::addPrintPanel(rows);
        return rows;
    }();
    return c;
}

const std::vector<ArtItem>& subtractArt() {
    static const std::vector<ArtItem> a =
        thingsArt(kSubtract, {{.kind = ArtKind::Panel, .left = 240, .top = 3000, .width = 14100, .height = 3600},
                              {.kind = ArtKind::Panel, .left = 240, .top = 6700, .width = 14100, .height = 3800},
                              {.kind = ArtKind::Emoji, .left = 1800, .top = 280, .width = 900, .height = 900,
                               .emoji = "\xF0\x9F\x8D\x8E"}});
    return a;
}

// ---------------------------------------------------------------- addition screen

const std::vector<ControlSpec>& addControls() {
    static const std::vector<ControlSpec> c = [] {
        std::vector<ControlSpec> rows = {
            {.kind = Kind::Label, .name = "Label6", .left = 4800, .top = 1920, .width = 5055, .height = 255,
             .caption = "Add and find total things", .font = {"Tahoma", 9, true}, .fore = 0x008000,
             .align = AlignCenter},
        };
        addLevelsAndPanel(rows, kAdd);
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
        rows.push_back({.kind = Kind::Label, .name = "lblrefresh", .left = 12840, .top = 2400, .width = 495,
                        .height = 615, .tip = "NEW PROBLEM", .glyph = art::Glyph::Refresh});
        rows.push_back({.kind = Kind::Label, .name = "lblprint", .left = 13440, .top = 2400, .width = 375,
                        .height = 615, .tip = "PRINT", .glyph = art::Glyph::Print});
        rows.push_back({.kind = Kind::Label, .name = "lbltip", .left = 13920, .top = 2400, .width = 375,
                        .height = 615, .tip = "ANSWER", .glyph = art::Glyph::Star});
        ControlSpec help = kHelpButton, minimize = kMinimizeButton, close = kCloseButton;
        help.left = 13300, minimize.left = 13740, close.left = 14190;
        rows.insert(rows.end(), {help, minimize, close});
        numbers::addPrintPanel(rows);
        return rows;
    }();
    return c;
}

const std::vector<ArtItem>& addArt() {
    static const std::vector<ArtItem> a =
        thingsArt(kAdd, {{.kind = ArtKind::Panel, .left = 240, .top = 3700, .width = 14100, .height = 1800},
                         {.kind = ArtKind::Text, .left = 6800, .top = 5700, .width = 900, .height = 1400, .text = "+",
                          .size = 60},
                         {.kind = ArtKind::Panel, .left = 240, .top = 7300, .width = 14100, .height = 1800},
                         {.kind = ArtKind::Emoji, .left = 1800, .top = 280, .width = 900, .height = 900,
                          .emoji = "\xF0\x9F\x8E\x92"}});
    return a;
}

} // namespace

// What both screens share: level buttons, print panel, frame buttons.
class ThingsScreen : public Screen {
public:
    ThingsScreen(const ThingsVariant& v, std::span<const ControlSpec> controls, std::span<const ArtItem> art)
        : Screen(v.name, controls, art, v.width), variant(v) {}

protected:
    const ThingsVariant& variant;
    bool solutionCue = true;

    static int level() { return M().optflag[3] == 1 ? 3 : M().optflag[2] == 1 ? 2 : 1; }
    static void optval() { sb::optval({&M().optflag[1], &M().optflag[2], &M().optflag[3]}); }

    virtual void levelChosen() = 0;
    virtual void refresh() = 0;
    virtual Report exercise(bool drawNew) = 0;
    virtual Report solution() = 0;

    void bindShared() {
        for (int i = 0; i < 3; ++i)
            onClick(kLevelNames[i], [this, i] {
                PlayCue("\\wave\\rbutton.wav");
                ctl("Shape4").move(variant.markerLefts[std::size_t(i)], variant.markerTop);
                optval();
                M().optflag[std::size_t(i + 1)] = 1;
                levelChosen();
            });
        onClick("lblrefresh", [this] {
            PlayCue("\\wave\\refresh.wav");
            refresh();
        });
        onClick("lblprint", [this] { openPrintPanel(this); });
        onClick("lclose", [this] {
            PlayCue("\\wave\\print.wav");
            ctl("picpoption").setVisible(false);
        });
        onClick("lblexercise", [this] { printPanelExercise(this, [this](bool n) { return exercise(n); }); });
        onClick("lblsolution", [this] {
            if (solutionCue) {
                printPanelSolution(this, [this] { return solution(); });
                return;
            }
            Report r = solution(); // the addition screen prints its solution without a cue
            r.refresh();
            r.show();
            ctl("picpoption").setVisible(false);
        });
        attachFrameButtons(this, variant.helpTitle);
    }

    void startAtEasy() {
        ctl("Shape4").move(variant.markerLefts[0], variant.markerTop);
        resetPrintPanel(this);
        optval();
        M().optflag[1] = 1;
    }
};

class subthingform : public ThingsScreen {
public:
    subthingform() : ThingsScreen(kSubtract, subtractControls(), subtractArt()) {}

    void Form_Load() override {
        bindHandlers();
        startAtEasy();
        M().value[13] = M().value[14] = 0;
        subtractpractice();
    }

private:
    struct Group {
        const char *pics, *label, *box;
        int mark, star;
        int thingpic = 1;
        TakeAwayProblem p;
    };
    std::array<Group, 2> groups{{{"icake1", "lbl10up1", "txtup101", 1, 13, 1, {}}, {"icake2", "lbl10up2", "txtup102", 0, 14, 13, {}}}};

    void bindHandlers() {
        bindShared();
        for (int g = 0; g < 2; ++g) {
            Group& gr = groups[std::size_t(g)];
            attachDigitBox(this, gr.box);
            on(gr.box, Ev::Change, [this, g](EvArgs&) { txtup_Change(g); });
            onClick(gr.pics, [this, g](int i) {
                Group& gr = groups[std::size_t(g)];
                PlayCue("\\wave\\icheck.wav");
                ctl(gr.pics, i).setPicture(QString("/subtract/ss%1.jpg").arg(gr.thingpic));
                ctl(gr.box).setFocus();
            });
        }
        onClick("iauto", [this](int j) { iauto_Click(j); });
    }

    void levelChosen() override { refresh(); }
    void refresh() override {
        M().value[13] = M().value[14] = 0;
        subtractpractice();
    }
    Report exercise(bool drawNew) override {
        if (drawNew) drawThingsSheet(level() == 3 ? 20 : level() == 2 ? 15 : 10, 2);
        return thingsSubtractionSheet(false);
    }
    Report solution() override { return thingsSubtractionSheet(true); }

    void subtractpractice() {
        for (const Group& g : groups)
            for (int n = 30; n >= 1; --n) unloadElement(g.pics, n);
        for (const Group& g : groups) {
            ctl(g.box).setText({});
            showMark(ctl("ians", g.mark), Mark::Empty);
        }
        groups[0].thingpic = Random::below(12) + 1;
        groups[1].thingpic = Random::below(12) + 13;
        for (const Group& g : groups) ctl(g.pics, 0).setPicture(QString("/subtract/s%1.jpg").arg(g.thingpic));
        M().value[7] = groups[0].thingpic;
        M().value[8] = groups[1].thingpic;
        Random::reseedFromClock();
        for (Group& g : groups) {
            g.p = drawTakeAway(programDraws(), level());
            Ctl t = ctl(g.pics, 0);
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
        const Group& gr = groups[std::size_t(g)];
        if (M().value[std::size_t(gr.star)] != 0) return;
        showMark(ctl("ians", gr.mark), judge(ctl(gr.box).text(), gr.p.total - gr.p.taken));
    }

    void iauto_Click(int j) {
        if (j != 1 && j != 2) return;
        const Group& g = groups[std::size_t(j - 1)];
        PlayCue("\\wave\\icheck.wav");
        M().value[std::size_t(g.star)] = 1;
        // The last K things crossed and the others plain again, whatever the
        // child crossed before: the picture shows the answer the star writes.
        const QString plain = QString("/subtract/s%1.jpg").arg(g.thingpic);
        const QString crossed = QString("/subtract/ss%1.jpg").arg(g.thingpic);
        const int left = g.p.total - g.p.taken;
        for (int i = 1; i <= g.p.total; ++i) ctl(g.pics, i).setPicture(i > left ? crossed : plain);
        ctl(g.pics, 0).setPicture(left == 0 ? crossed : plain);
        ctl(g.box).setText(QString::number(g.p.total - g.p.taken));
    }
};
SB_REGISTER_SCREEN("subthingform", subthingform)

class addcakeform : public ThingsScreen {
public:
    addcakeform() : ThingsScreen(kAdd, addControls(), addArt()) { solutionCue = false; }

    void Form_Load() override {
        bindHandlers();
        M().tipflag = 0;
        drawKind();
        startAtEasy();
        addpractice();
    }

private:
    int groupcount1 = 0, groupcount2 = 0;

    void bindHandlers() {
        bindShared();
        attachDigitBox(this, "txtup101");
        on("txtup101", Ev::Change, [this](EvArgs&) {
            if (M().tipflag != 0) return;
            showMark(ctl("ians"), judge(ctl("txtup101").text(), groupcount1 + groupcount2));
        });
        for (const char* g : {"icake1", "icake2"})
            onClick(g, [this, g](int i) {
                PlayCue("\\wave\\fac3s1.wav");
                ctl(g, i).setBoxed(true);
            });
        onClick("lbltip", [this] {
            PlayCue("\\wave\\icheck.wav");
            M().tipflag = 1;
            ctl("txtup101").setText(QString::number(groupcount1 + groupcount2));
            setFrames(true);
            showMark(ctl("ians"), Mark::Empty);
        });
    }

    static void drawKind() {
        ShufflePermutation(16);
        M().value[14] = M().shuffledlist[1];
    }

    void setFrames(bool on) {
        for (int i = 0; i <= groupcount1; ++i) ctl("icake1", i).setBoxed(on);
        for (int i = 0; i <= groupcount2; ++i) ctl("icake2", i).setBoxed(on);
    }

    void levelChosen() override {
        resetPrintPanel(this);
        refresh();
    }
    void refresh() override {
        M().tipflag = 0;
        setFrames(false);
        drawKind();
        addpractice();
    }
    Report exercise(bool drawNew) override {
        if (drawNew) drawThingsSheet(10, 2);
        return thingsAdditionSheet(false);
    }
    Report solution() override { return thingsAdditionSheet(true); }

    void addpractice() {
        const CakeKind& kind = kCakeKinds[std::size_t(std::clamp(M().value[14], 1, 16))];
        ctl("lbl10up1").setCaption(kind.label);
        Random::reseedFromClock();
        for (int n = 20; n >= 1; --n) {
            unloadElement("icake1", n);
            unloadElement("icake2", n);
        }
        ctl("txtup101").setText({});
        const auto [p, q] = drawAddCounts(programDraws(), level());
        groupcount1 = p;
        groupcount2 = q;
        M().value[2] = p;
        M().value[3] = q;
        for (auto [name, count, pic] : {std::tuple{"icake1", p, "t1"}, std::tuple{"icake2", q, "t2"}}) {
            Ctl t = ctl(name, 0);
            for (int k = 1; k <= count; ++k) {
                Ctl e = loadElement(name, k);
                e.setPicture(QString("/cake/%1/%2.gif").arg(kind.folder, pic));
                e.setLeft(t.left() + (k - 1) * 1240);
                e.setBoxed(false);
                e.setVisible(true);
            }
        }
    }
};
SB_REGISTER_SCREEN("addcakeform", addcakeform)

} // namespace sb::abacus
