// The arranging screen: two sets of nine tiles, the left to be put from least
// to greatest and the right from greatest to least by swapping two numbers
// with two clicks.
#include "facilities/comparing/comparesheets.h"
#include "facilities/comparing/levelrow.h"
#include "platform/cues.h"
#include "shell/facility.h"
#include "shell/modulestate.h"
#include "shell/screenservices.h"

#include <optional>
#include <vector>

namespace sb::comparing {

namespace {

using namespace facility;

// Tops of the three rows, for the tiles and for the numbers lying on them. A number starts 420 to
// 460 below its tile.
constexpr int kTileTops[3] = {3600, 5640, 7800};
constexpr int kNumberTops[3] = {4020, 6100, 8235};
// What differs between the two sets: control names and column positions. Index 0 is the left set,
// least to greatest, and index 1 the right one; the methods below pass this index around as "set".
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
constexpr int kLevelLefts[3] = {4800, 6720, 8640};
// The marker stands a little to the left of the chosen level's button, so the entries must keep
// the order of kLevelLefts.
constexpr int kMarkerLefts[3] = {4650, 6590, 8530};
const char* const kTilePictures[9] = {"/arrange/tile1.jpg", "/arrange/tile2.jpg", "/arrange/tile3.jpg",
                                      "/arrange/tile4.jpg", "/arrange/tile5.jpg", "/arrange/tile6.jpg",
                                      "/arrange/tile7.jpg", "/arrange/tile8.jpg", "/arrange/tile9.jpg"};

// Later rows lie over earlier ones, so for each tile the picture comes first, then the hidden
// frame, then the number. The number therefore covers part of its tile, which is why bind gives
// both the same click.
const std::vector<ControlSpec>& controls() {
    return keptOnce([] {
        std::vector<ControlSpec> rows = {
            {.kind = Kind::Label, .name = "Label1", .left = 120, .top = 1920, .width = 14415, .height = 255,
             .caption = "Click on two numbers to change their places and arrange the numbers : Least To "
                        "Greatest and Greatest To Least",
             .font = {"Tahoma", 9, true}, .fore = 0x008000, .align = AlignCenter},
        };
        rows.push_back(slot(Part::Levels));
        rows.push_back(slot(Part::Tools));
        for (const SetDesign& s : kSets) {
            for (int k = 1; k <= 9; ++k) {
                // Elements 1 to 9 fill the grid row by row: k = 6 gives column 5 % 3 = 2 and row 5
                // / 3 = 1, the right end of the middle row.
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
        // The check label has the same rectangle as the mark image and comes after it, so it takes
        // the click while the mark shows through from below.
        rows.push_back({.kind = Kind::Label, .name = "lblcheck1", .left = 3480, .top = 9840, .width = 375,
                        .height = 375, .tip = "CHECK"});
        rows.push_back({.kind = Kind::Label, .name = "lblcheck2", .left = 10680, .top = 9840, .width = 375,
                        .height = 375, .tip = "CHECK"});
        rows.push_back({.kind = Kind::Label, .name = "lauto", .left = 6840, .top = 3075, .width = 495, .height = 495,
                        .tip = "ARRANGE", .glyph = art::Glyph::Star});
        rows.push_back({.kind = Kind::Label, .name = "iauto1", .left = 13920, .top = 3080, .width = 495,
                        .height = 495, .tip = "ARRANGE", .glyph = art::Glyph::Star});
        return rows;
    });
}

const std::vector<ArtItem>& artwork() {
    return keptOnce([] {
        std::vector<ArtItem> art;
        art.push_back({.kind = ArtKind::Text, .left = 720, .top = 3150, .width = 6000, .height = 360,
                       .text = "LEAST TO GREATEST", .size = 15});
        art.push_back({.kind = ArtKind::Text, .left = 7800, .top = 3150, .width = 6000, .height = 360,
                       .text = "GREATEST TO LEAST", .size = 15});
        return art;
    });
}

const Design& screenDesign() {
    static const Design d{
        .name = "anumform",
        .heading = {.look = kNumbersLook, .title = "ARRANGE NUMBERS", .accent = 3,
                    .leftPicture = "\xF0\x9F\x93\xB6", .rightPicture = "\xF0\x9F\xA7\xA9"},
        .frame = {.helpTitle = "ARRANGE NUMBERS", .silentMinimize = true},
        .tools = {refreshTool("lblrefresh", {12840, 2400, 495, 615}, "NEW NUMBERS"),
                  printTool("lblprint", {13320, 2400, 495, 615})},
        .print = {.look = PanelLook::Numbers, .closeCue = kPrintCue},
        .levels = {levelRow(kLevelNames, kDigitWords, kLevelLefts, 1455,
                            markerShape("Shape1", {kMarkerLefts[0], 2640, 120, 120}), kMarkerLefts,
                            PanelStep::Reset)},
    };
    return d;
}

} // namespace

// Keeps both sets on screen and the last printed sheet apart from each other: a new deal leaves
// sheet_ alone, and printing leaves the numbers on screen alone.
class anumform : public FacilityScreen {
public:
    anumform() : FacilityScreen(screenDesign(), controls(), artwork()) {}

protected:
    void start() override { dealBoth(); }
    // Both arguments can be ignored, because deal asks level() itself.
    void levelChosen(int, int) override { dealBoth(); }
    void refreshClicked() override { dealBoth(); }

    bool sheetKept() const override { return sheet_.has_value(); }
    // An exercise can be printed at once, but a solution needs a stored sheet. solutionSheet
    // relies on this, as it reads sheet_ without a test of its own.
    bool printReady(bool solution) const override { return !solution || sheet_; }
    std::optional<Report> exerciseSheet(bool drawNew) override {
        // The sheet is replaced only on a new draw. With drawNew false a sheet must already be
        // there, since it is read below either way.
        if (drawNew) sheet_ = newArrangeSheet(programDraws(), level());
        // Lets go of a tile picked in the right set: with the state at 1, tileClick treats the
        // next click there as a first pick and overwrites the old index and value.
        M().pickstate2 = 1;
        return arrangeSheet(*sheet_, false);
    }
    std::optional<Report> solutionSheet() override { return arrangeSheet(*sheet_, true); }

private:
    // The solved order of the numbers now on screen, made by deal. checkSet compares against these
    // and arrange copies them out, so they must change together with the captions.
    QList<int> ascendingcopy, descendingcopy;
    // The number on the first picked tile, one per set. The matching state and index live in the
    // module state.
    int pickvaluea = 0, pickvaluea2 = 0;
    std::optional<ArrangeSheet> sheet_;

    void bind() override {
        for (int set = 0; set < 2; ++set) {
            // The set is captured by value, as the loop ends long before a click comes.
            onClick(kSets[set].tile, [this, set](int k) { tileClick(set, k); });
            onClick(kSets[set].number, [this, set](int k) { tileClick(set, k); });
            on(kSets[set].tile, Ev::MouseMove, [this, set](EvArgs& a) { showFrame(set, a.index); });
            onClick(kSets[set].check, [this, set] {
                PlayCue(facility::kStarCue);
                checkSet(set);
            });
        }
        on("Form", Ev::MouseMove, [this](EvArgs&) {
            // Tiles count from 1, so 0 matches none and hides the whole set's frames.
            showFrame(0, 0);
            showFrame(1, 0);
        });
        onClick("lauto", [this] { arrange(0); });
        onClick("iauto1", [this] { arrange(1); });
    }

    void dealBoth() {
        incnum();
        incnumbs();
    }

    // Puts nine new numbers on one set and brings everything that depends on them in line: the
    // mark, the solved order and the pending pick.
    void deal(int set) {
        const SetDesign& s = kSets[set];
        if (set == 1) M().pickstate2 = 1;
        showMark(ctl(s.mark), Mark::Empty);
        const QList<int> numbers = dealSet(programDraws(), level(), set == 0);
        // QList::value gives 0 for a missing entry, so a list that is too short would show zeros
        // instead of failing.
        for (int k = 1; k <= 9; ++k) ctl(s.number, k).setCaption(QString::number(numbers.value(k - 1)));
        (set == 0 ? ascendingcopy : descendingcopy) = orderedCopy(numbers, set == 0);
        dropPick(set);
    }
    // A tile picked and not yet swapped is let go: its numbers are gone.
    void dropPick(int set) {
        (set == 0 ? M().pickstate : M().pickstate2) = 1;
        (set == 0 ? M().pickindexa : M().pickindexa2) = 0;
        (set == 0 ? pickvaluea : pickvaluea2) = 0;
    }
    void incnum() { deal(0); }
    void incnumbs() { deal(1); }

    QStringList captions(int set) const {
        QStringList out;
        for (int k = 1; k <= 9; ++k) out.append(ctl(kSets[set].number, k).caption());
        return out;
    }
    // Reads the captions back from the screen, so swaps count without a separate record of them.
    void checkSet(int set) {
        const bool ok = inOrder(captions(set), set == 0 ? ascendingcopy : descendingcopy);
        showMark(ctl(kSets[set].mark), ok ? Mark::Right : Mark::Wrong);
    }

    void tileClick(int set, int k) {
        if (k < 1 || k > 9) return;
        PlayCue(facility::kKeyCue);
        const SetDesign& s = kSets[set];
        // References, not copies: the first click has to leave its state, index and value behind
        // for the second.
        std::int32_t& state = set == 0 ? M().pickstate : M().pickstate2;
        std::int32_t& index = set == 0 ? M().pickindexa : M().pickindexa2;
        int& value = set == 0 ? pickvaluea : pickvaluea2;
        // State 2 means a tile is waiting for its partner. If tile 2 shows 14 and tile 7 shows 5,
        // clicking 2 stores index 2 and value 14; clicking 7 then writes 14 on tile 7 and 5 on
        // tile 2.
        if (state != 2) {
            index = k;
            value = wholeNumber(ctl(s.number, k).caption()).value_or(0);
            state = 2;
        } else {
            // Saved before the next line overwrites it. Clicking the same tile twice writes its
            // own number back, which cancels the pick.
            const QString clicked = ctl(s.number, k).caption();
            ctl(s.number, k).setCaption(QString::number(value));
            ctl(s.number, index).setCaption(clicked);
            dropPick(set);
        }
        // Runs after the first click of a pair too, so the mark follows the current order at all
        // times once play has begun.
        checkSet(set);
    }

    void showFrame(int set, int k) {
        for (int i = 1; i <= 9; ++i) ctl(kSets[set].frame, i).setVisible(i == k);
    }

    // A set's star (lauto, iauto1) arranges its numbers, and its check shows them right.
    void arrange(int set) {
        // A pick left waiting would otherwise make the next click swap an outdated number into the
        // arranged set.
        dropPick(set);
        PlayCue(facility::kStarCue);
        const QList<int>& order = set == 0 ? ascendingcopy : descendingcopy;
        answerByStar(set, [&] {
            for (int k = 1; k <= 9; ++k) ctl(kSets[set].number, k).setCaption(QString::number(order.value(k - 1)));
        }, [&] { checkSet(set); });
    }
};
SB_REGISTER_FACILITY("anumform", anumform, screenDesign)

} // namespace sb::comparing
