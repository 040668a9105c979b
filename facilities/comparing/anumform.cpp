// The arranging screen: two sets of nine tiles, the left to be put from least
// to greatest and the right from greatest to least by swapping two numbers
// with two clicks.
#include "facilities/comparing/comparesheets.h"
#include "facilities/numbers/numbersui.h"
#include "platform/cues.h"
#include "platform/screen.h"
#include "shell/modulestate.h"
#include "shell/screenservices.h"
#include "shell/workedpanels.h"

#include <optional>
#include <vector>

namespace sb::comparing {

namespace {

constexpr int kTileTops[3] = {3600, 5640, 7800};
constexpr int kNumberTops[3] = {4020, 6100, 8235};
struct SetDesign {
    const char* tile;
    const char* number;
    const char* frame;
    const char* mark;
    const char* check;
    int tileLefts[3];
    int numberLefts[3];
};
const SetDesign kSets[2] = {
    {"numbac", "labnum", "shpback", "imgque1", "lblcheck1", {720, 3120, 5520}, {960, 3345, 5745}},
    {"numbacbs", "labnumbs", "shpbackgl", "imgque2", "lblcheck2", {7800, 10200, 12480}, {8040, 10440, 12720}},
};
const char* const kLevelNames[3] = {"opteasy", "optmedium", "opthard"};
const char* const kLevelCaptions[3] = {"2-DIGIT", "3-DIGIT", "4-DIGIT"};
constexpr int kLevelLefts[3] = {4800, 6720, 8640};
constexpr int kMarkerLefts[3] = {4650, 6590, 8530};
const char* const kTilePictures[9] = {"/arrange/tile1.jpg", "/arrange/tile2.jpg", "/arrange/tile3.jpg",
                                      "/arrange/tile4.jpg", "/arrange/tile5.jpg", "/arrange/tile6.jpg",
                                      "/arrange/tile7.jpg", "/arrange/tile8.jpg", "/arrange/tile9.jpg"};

ControlSpec levelButton(int i) {
    return {.kind = Kind::Label, .name = kLevelNames[i], .left = kLevelLefts[i], .top = 2520, .width = 1455,
            .height = 375};
}

const std::vector<ControlSpec>& controls() {
    static const std::vector<ControlSpec> c = [] {
        std::vector<ControlSpec> rows = {
            {.kind = Kind::Label, .name = "Label1", .left = 120, .top = 1920, .width = 14415, .height = 255,
             .caption = "Click on the numbers to replace their positions and arrange the numbers : Least To "
                        "Greatest and Greatest To Least",
             .font = {"Tahoma", 9, true}, .fore = 0x008000, .align = AlignCenter},
        };
        for (int i = 0; i < 3; ++i) rows.push_back(levelButton(i));
        rows.push_back({.kind = Kind::Shape, .name = "Shape1", .left = 4650, .top = 2640, .width = 120,
                        .height = 120, .fill = 0, .border = kNone});
        rows.push_back({.kind = Kind::Label, .name = "lblrefresh", .left = 12840, .top = 2400, .width = 495,
                        .height = 615, .tip = "NEW NUMBERS", .glyph = art::Glyph::Refresh});
        rows.push_back({.kind = Kind::Label, .name = "lblprint", .left = 13320, .top = 2400, .width = 495,
                        .height = 615, .tip = "PRINT", .glyph = art::Glyph::Print});
        for (const SetDesign& s : kSets) {
            for (int k = 1; k <= 9; ++k) {
                const int col = (k - 1) % 3, row = (k - 1) / 3;
                rows.push_back({.kind = Kind::Image, .name = s.tile, .index = k, .left = s.tileLefts[col],
                                .top = kTileTops[row], .width = 1500, .height = 1710,
                                .picture = kTilePictures[k - 1], .stretch = true});
                rows.push_back({.kind = Kind::Shape, .name = s.frame, .index = k, .left = s.numberLefts[col],
                                .top = kNumberTops[row] - 135, .width = 975, .height = 765, .visible = false,
                                .border = 0x808080, .borderWidth = 2});
                rows.push_back({.kind = Kind::Label, .name = s.number, .index = k, .left = s.numberLefts[col],
                                .top = kNumberTops[row], .width = 975, .height = 495, .font = {"Verdana", 14.25, true},
                                .fore = 0x800000, .align = AlignCenter});
            }
        }
        rows.push_back({.kind = Kind::Image, .name = "imgque1", .left = 3480, .top = 9840, .width = 375, .height = 375,
                        .picture = "/que1.gif", .stretch = true});
        rows.push_back({.kind = Kind::Image, .name = "imgque2", .left = 10680, .top = 9840, .width = 375,
                        .height = 375, .picture = "/que1.gif", .stretch = true});
        rows.push_back({.kind = Kind::Label, .name = "lblcheck1", .left = 3480, .top = 9840, .width = 375,
                        .height = 375, .tip = "CHECK"});
        rows.push_back({.kind = Kind::Label, .name = "lblcheck2", .left = 10680, .top = 9840, .width = 375,
                        .height = 375, .tip = "CHECK"});
        rows.push_back({.kind = Kind::Label, .name = "lauto", .left = 6840, .top = 3075, .width = 495, .height = 495,
                        .tip = "ARRANGE", .glyph = art::Glyph::Star});
        rows.push_back({.kind = Kind::Label, .name = "iauto1", .left = 13920, .top = 3080, .width = 495,
                        .height = 495, .tip = "ARRANGE", .glyph = art::Glyph::Star});
        rows.insert(rows.end(), {kHelpButton, kMinimizeButton, kCloseButton});
        numbers::addPrintPanel(rows, 6120, 4080, "lblexercise");
        return rows;
    }();
    return c;
}

const std::vector<ArtItem>& artwork() {
    static const std::vector<ArtItem> a = [] {
        std::vector<ArtItem> art =
            numbers::screenHeading("ARRANGE NUMBERS", 3, "\xF0\x9F\x93\xB6", "\xF0\x9F\xA7\xA9");
        for (int i = 0; i < 3; ++i) numbers::addButtonArt(art, levelButton(i), kLevelCaptions[i], 14, 150);
        art.push_back({.kind = ArtKind::Text, .left = 720, .top = 3150, .width = 6000, .height = 360,
                       .text = "LEAST TO GREATEST", .size = 15});
        art.push_back({.kind = ArtKind::Text, .left = 7800, .top = 3150, .width = 6000, .height = 360,
                       .text = "GREATEST TO LEAST", .size = 15});
        return art;
    }();
    return a;
}

std::int16_t& flag(int k) { return M().optflag[std::size_t(k)]; }

} // namespace

class anumform : public Screen {
public:
    anumform() : Screen("anumform", controls(), artwork()) {}

    void Form_Load() override {
        bindHandlers();
        ctl("Shape1").move(4650, 2640);
        optval();
        flag(1) = 1;
        numbers::resetPrintPanel(this);
        incnum();
        incnumbs();
    }

private:
    QList<int> ascendingcopy, descendingcopy;
    int pickvaluea = 0, pickvaluea2 = 0;
    std::optional<ArrangeSheet> sheet_;

    static void optval() { sb::optval({&flag(1), &flag(2), &flag(3)}); }
    static int level() { return flag(3) == 1 ? 3 : flag(2) == 1 ? 2 : 1; }

    void bindHandlers() {
        for (int i = 0; i < 3; ++i) onClick(kLevelNames[i], [this, i] { level_Click(i + 1); });
        for (int set = 0; set < 2; ++set) {
            onClick(kSets[set].tile, [this, set](int k) { tileClick(set, k); });
            onClick(kSets[set].number, [this, set](int k) { tileClick(set, k); });
            on(kSets[set].tile, Ev::MouseMove, [this, set](EvArgs& a) { showFrame(set, a.index); });
            onClick(kSets[set].check, [this, set] {
                PlayCue("\\wave\\icheck.wav");
                checkSet(set);
            });
        }
        on("Form", Ev::MouseMove, [this](EvArgs&) {
            showFrame(0, 0);
            showFrame(1, 0);
        });
        onClick("lauto", [this] { lauto_Click(); });
        onClick("iauto1", [this] { iauto1_Click(); });
        onClick("lblrefresh", [this] {
            PlayCue("\\wave\\refresh.wav");
            incnum();
            incnumbs();
        });
        worked::wirePrintPanel(
            this, [this](bool solution) { solution ? lblsolution_Click() : lblexercise_Click(); });
        attachFrameButtons(this, "ARRANGE NUMBERS");
    }

    void deal(int set) {
        const SetDesign& s = kSets[set];
        if (set == 1) M().pickstate2 = 1;
        showMark(ctl(s.mark), Mark::Empty);
        const QList<int> numbers = dealSet(programDraws(), level(), set == 0);
        for (int k = 1; k <= 9; ++k) ctl(s.number, k).setCaption(QString::number(numbers.value(k - 1)));
        (set == 0 ? ascendingcopy : descendingcopy) = orderedCopy(numbers, set == 0);
        (set == 0 ? M().pickstate : M().pickstate2) = 1;
    }
    void incnum() { deal(0); }
    void incnumbs() { deal(1); }

    QStringList captions(int set) const {
        QStringList out;
        for (int k = 1; k <= 9; ++k) out.append(ctl(kSets[set].number, k).caption());
        return out;
    }
    void checkSet(int set) {
        const bool ok = inOrder(captions(set), set == 0 ? ascendingcopy : descendingcopy);
        showMark(ctl(kSets[set].mark), ok ? Mark::Right : Mark::Wrong);
    }

    void tileClick(int set, int k) {
        if (k < 1 || k > 9) return;
        PlayCue("\\wave\\fac3s1.wav");
        const SetDesign& s = kSets[set];
        std::int32_t& state = set == 0 ? M().pickstate : M().pickstate2;
        std::int32_t& index = set == 0 ? M().pickindexa : M().pickindexa2;
        int& value = set == 0 ? pickvaluea : pickvaluea2;
        if (state != 2) {
            index = k;
            value = wholeNumber(ctl(s.number, k).caption()).value_or(0);
            state = 2;
        } else {
            const QString clicked = ctl(s.number, k).caption();
            ctl(s.number, k).setCaption(QString::number(value));
            ctl(s.number, index).setCaption(clicked);
            index = 0;
            state = 1;
        }
        checkSet(set);
    }

    void showFrame(int set, int k) {
        for (int i = 1; i <= 9; ++i) ctl(kSets[set].frame, i).setVisible(i == k);
    }

    void lauto_Click() {
        PlayCue("\\wave\\icheck.wav");
        for (int k = 1; k <= 9; ++k) ctl("labnum", k).setCaption({});
        for (int k = 1; k <= 9; ++k) ctl("labnum", k).setCaption(QString::number(ascendingcopy.value(k - 1)));
    }
    void iauto1_Click() {
        PlayCue("\\wave\\icheck.wav");
        for (int k = 1; k <= 9; ++k) ctl("labnumbs", k).setCaption({});
        for (int k = 1; k <= 9; ++k) ctl("labnumbs", k).setCaption(QString::number(descendingcopy.value(k - 1)));
        showMark(ctl("imgque2"), Mark::Empty);
    }

    void level_Click(int lv) {
        PlayCue("\\wave\\rbutton.wav");
        numbers::resetPrintPanel(this);
        ctl("Shape1").move(kMarkerLefts[lv - 1], 2640);
        optval();
        flag(lv) = 1;
        incnum();
        incnumbs();
    }

    void lblexercise_Click() {
        PlayCue("\\wave\\print.wav");
        if (numbers::newChosen(this) || !sheet_) {
            sheet_ = newArrangeSheet(level());
            ctl("optsame").setEnabled(true);
        }
        M().pickstate2 = 1;
        show(arrangeSheet(*sheet_, false));
        ctl("lblsolution").setEnabled(true);
    }

    void lblsolution_Click() {
        if (!sheet_) return;
        PlayCue("\\wave\\print.wav");
        show(arrangeSheet(*sheet_, true));
    }

    void show(Report r) {
        r.refresh();
        r.show();
        ctl("picpoption").setVisible(false);
    }
};
SB_REGISTER_SCREEN("anumform", anumform)

} // namespace sb::comparing
