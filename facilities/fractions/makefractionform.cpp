// "MAKE THE FRACTIONS": seven strips of blocks, halves to ninths; the child
// blanks as many blocks as each strip's numerator says.
#include "facilities/fractions/fractionlogic.h"
#include "facilities/fractions/fractionsheets.h"
#include "facilities/fractions/screenparts.h"
#include "platform/cues.h"
#include "platform/palette.h"
#include "platform/random.h"
#include "shell/facility.h"
#include "shell/modulestate.h"
#include "shell/screenservices.h"

#include <array>

namespace sb::fractions {

namespace {

using namespace facility;

constexpr std::int64_t kLightGrey = palette::kLightGrey, kMidGrey = palette::kGrey, kDarkGrey = palette::kDarkGrey;
constexpr const char* kBlank = "/fraction/i8.jpg";

// One strip with its block images, its fraction and the places of its parts. The blocks share one
// control name and are told apart by an index from 1 to denominator. The names in upper and lower
// are also how the code reaches the two numbers later.
struct Strip {
    const char* blocks;
    int denominator, columns, left, top;
    const char* picture;
    const char *upper, *lower, *bar;
    int fractionLeft, markLeft, frameLeft, frameWidth;
};
// The position in this table is the strip number k used through the whole file. It is not the
// denominator: there are no sevenths, so k = 4 is sixths and k = 5 is eighths.
constexpr Strip kStrips[7] = {
    {"im2g", 2, 2, 720, 6720, "/fraction/i1.jpg", "lb2lupper", "lb2llower", "Shape22", 1170, 1130, 600, 1455},
    {"im3g", 3, 3, 2400, 6720, "/fraction/i2.jpg", "lb3lupper", "lb3llower", "Shape23", 3100, 3120, 2280, 2055},
    {"im4g", 4, 2, 4800, 6360, "/fraction/i5.jpg", "lb4lupper", "lb4llower", "Shape24", 5200, 5220, 4560, 1695},
    {"im5g", 5, 1, 6885, 5520, "/fraction/i3.jpg", "lb5lupper", "lb5llower", "Shape25", 7040, 7020, 6480, 1455},
    {"im6g", 6, 2, 8400, 6120, "/fraction/i7.jpg", "lb6lupper", "lb6llower", "Shape26", 8800, 8820, 8160, 1695},
    {"im8g", 8, 2, 10320, 5760, "/fraction/i6.jpg", "lb8lupper", "lb8llower", "Shape27", 10710, 10720, 10080, 1695},
    {"im9g", 9, 3, 12120, 6120, "/fraction/i4.jpg", "lb9lupper", "lb9llower", "Shape28", 12820, 12840, 12000, 2055},
};

// Runs parallel to kStrips, so the two tables must keep the same order and length. A wrong order
// would show a bottom number that differs from the blocks on the strip.
const char* const kDenominatorText[7] = {"2", "3", "4", "5", "6", "8", "9"};

// Builds the fixed controls first and then the parts of each strip from kStrips. The numbers and
// pictures set here are only starting values, since start() draws new fractions over them.
std::vector<ControlSpec> makeControls() {
    const ControlFont big{"Verdana", 12, true};
    std::vector<ControlSpec> c = {
        {.kind = Kind::Label, .name = "Label3", .index = 1, .left = 360, .top = 1920, .width = 13965, .height = 375,
         .caption = "Click on the colored blocks and make the fraction", .font = {"Tahoma", 9, true},
         .fore = 0x008000, .align = AlignCenter},
        {.kind = Kind::Label, .name = "Label1", .index = 1, .left = 360, .top = 2460, .width = 4455, .height = 255,
         .caption = "Upper Number - Total blank blocks in the fraction", .font = {"Arial", 9, true},
         .fore = 0x400000, .align = AlignCenter},
        {.kind = Kind::Line, .name = "Line1", .left = 480, .top = 2715, .border = 0, .x2 = 4800, .y2 = 2715},
        {.kind = Kind::Label, .name = "Label2", .index = 1, .left = 480, .top = 2760, .width = 4215, .height = 255,
         .caption = "Lower Number - Total blocks in the fraction", .font = {"Arial", 9, true}, .fore = 0x000080,
         .align = AlignCenter},
        slot(Part::Levels, 0),
        slot(Part::Levels, 1),
        slot(Part::Tools),
    };
    for (int k = 0; k < 7; ++k) {
        const Strip& s = kStrips[k];
        // The frames are worked out from what they surround. The number is 375 wide and starts 240
        // inside its frame, which leaves 240 on the right as well: 240 + 375 + 240 = 855. The mark
        // frame does the same with 120 + 375 + 120 = 615.
        c.push_back({.kind = Kind::Shape, .name = "Shapef1", .index = k + 1, .left = s.fractionLeft - 240,
                     .top = 4320, .width = 855, .height = 1095, .border = k == 0 ? kLightGrey : kMidGrey});
        c.push_back({.kind = Kind::Shape, .name = "Shapef2", .index = k + 1, .left = s.frameLeft, .top = 5400,
                     .width = s.frameWidth, .height = 3255, .border = kLightGrey});
        c.push_back({.kind = Kind::Shape, .name = "Shapef3", .index = k + 1, .left = s.markLeft - 120, .top = 8640,
                     .width = 615, .height = 615, .border = kLightGrey});
        c.push_back({.kind = Kind::Label, .name = s.upper, .left = s.fractionLeft, .top = 4440, .width = 375,
                     .height = 375, .caption = "1", .font = big, .align = AlignCenter});
        c.push_back({.kind = Kind::Shape, .name = s.bar, .left = s.fractionLeft, .top = 4830, .width = 375,
                     .height = 15, .fill = 0, .border = 0});
        c.push_back({.kind = Kind::Label, .name = s.lower, .left = s.fractionLeft, .top = 4920, .width = 375,
                     .height = 375, .caption = kDenominatorText[k],
                     .font = big, .align = AlignCenter});
        for (int b = 1; b <= s.denominator; ++b) {
            // Blocks fill the strip from left to right, then downwards. For ninths with three
            // columns, block 5 gets column 1 and row 1, so it stands at 12120 + 600 and 6120 +
            // 600. Each block is 630 wide on a step of 600, so neighbours overlap by 30.
            const int col = (b - 1) % s.columns, row = (b - 1) / s.columns;
            int top = s.top + 600 * row;
            // The last row of the eighths is placed by hand, at 7580 where the step alone would
            // give 7560.
            if (k == 5 && row == 3) top = 7580;
            c.push_back({.kind = Kind::Image, .name = s.blocks, .index = b, .left = s.left + 600 * col, .top = top,
                         .width = 630, .height = 630, .picture = s.picture, .stretch = true});
        }
        // The marks are indexed from 0, unlike the frames and the blocks, which start at 1. Code
        // that reaches a mark uses k, and code that reaches a frame uses k + 1.
        c.push_back({.kind = Kind::Image, .name = "ians", .index = k, .left = s.markLeft, .top = 8760, .width = 375,
                     .height = 375, .picture = "/que1.gif", .stretch = true});
    }
    return c;
}

std::vector<ArtItem> makeArt() { return {{.kind = ArtKind::Panel, .left = 360, .top = 4200, .width = 14040, .height = 5250}}; }

// Kept as a local static, so it is built at the first call and the returned reference stays valid
// afterwards. The direct print setting goes together with directSheet() in the class below.
const Design& screenDesign() {
    static const Design d{
        .name = "makefractionform",
        .heading = {.look = kFractionLook.withStrip({45, 2340, 14565, 735}), .title = "MAKE THE FRACTIONS",
                    .accent = 4, .leftPicture = "\xF0\x9F\x8D\xB0", .rightPicture = "\xF0\x9F\x9F\xA9"},
        .frame = {.helpTitle = "MAKE FRACTIONS", .silentMinimize = true},
        .tools = {refreshTool("lblrefresh", {9360, 2400, 495, 615}, "REFRESH"),
                  printTool("lblprint", {13800, 2400, 615, 615})},
        // The painting sheet is drawn afresh at every print: nothing to choose first.
        .print = {.direct = true},
        .levels = {viewGroup("lbltip", {4920, 2520, 2055, 375}, "VIEW FRACTIONS", "shp1", {4940, 2640, 120, 120},
                             true, kStarCue),
                   viewGroup("lbltest", {7200, 2520, 2055, 375}, "GIVE EXAM", "shp2", {7250, 2640, 120, 120},
                             false, kStarCue)},
    };
    return d;
}

// The list is made once and handed out by reference; returning the result of makeControls() by
// reference without the static would leave it dangling.
const std::vector<ControlSpec>& controls() {
    static const std::vector<ControlSpec> c = makeControls();
    return c;
}
const std::vector<ArtItem>& artwork() {
    static const std::vector<ArtItem> a = makeArt();
    return a;
}

} // namespace

// Lets the child make fractions by blanking blocks. start(), levelChosen() and refreshClicked()
// each end in either generatenum(), which gives an open exam, or solvedfraction(), which gives the
// same with the blocks already blanked. After that block_Click() changes one block at a time and
// renews the mark of its strip. The pictures, states and counts describe the same thing and must
// be changed together.
class makefractionform : public FacilityScreen {
public:
    makefractionform() : FacilityScreen(screenDesign(), controls(), artwork()) {}

protected:
    void bind() override {
        for (int k = 0; k < 7; ++k) {
            // k is captured by value because the loop variable is gone by the time a click
            // arrives. The click brings the index of the block, so one handler serves the whole
            // strip.
            onClick(kStrips[k].blocks, [this, k](int b) { block_Click(k, b); });
            on(kStrips[k].blocks, Ev::MouseMove, [this, k](EvArgs&) { highlight(k); });
        }
        on("Form", Ev::MouseMove, [this](EvArgs&) { clearHighlight(); });
    }

    // The screen opens with solved fractions, and viewmode is set to match, so that a later
    // refresh gives the same kind of view.
    void start() override {
        M().viewmode = kTipView;
        solvedfraction();
    }

    // The chosen view is stored in viewmode, which refreshClicked() reads to know whether to draw
    // an exam or a solved screen. Without that line a refresh would go back to the earlier view.
    void levelChosen(int group, int) override {
        const int view = viewOfGroup(group);
        markView(*this, view);
        if (view == kTipView) solvedfraction();
        else generatenum();
        M().viewmode = view;
        offerOtherView(*this, view);
    }

    void refreshClicked() override {
        // Whatever is not the test view is treated as the solved view, so the button marked and
        // the fractions drawn agree.
        markView(*this, M().viewmode == kTestView ? kTestView : kTipView);
        if (M().viewmode == kTestView) generatenum();
        else solvedfraction();
    }

    // The sheet is made without passing it the strips on the screen, so printing leaves the
    // child's work as it is.
    std::optional<Report> directSheet() override { return paintingSheet(); }

public:
    // New fractions; every block coloured, every count 0, every mark unanswered.
    void generatenum() {
        for (int k = 0; k < 7; ++k)
            for (int b = 1; b <= kStrips[k].denominator; ++b) ctl(kStrips[k].blocks, b).setPicture(kStrips[k].picture);
        // A new fraction must not keep the mark of the old one, so the marks are cleared here and
        // stay empty until a block is clicked.
        for (int k = 0; k < 7; ++k) showMark(ctl("ians", k), Mark::Empty);
        // In states 1 means coloured and 2 means blank. Every slot is filled, including slot 0,
        // which no block uses.
        for (auto& s : states) s.fill(1);
        // Adding 1 to each draw below keeps a draw of 0 from asking for no blank blocks.
        Random::reseedFromClock();
        for (int k = 0; k < 7; ++k)
            ctl(kStrips[k].upper).setCaption(QString::number(Random::below(kStrips[k].denominator) + 1));
        counts.fill(0);
    }

    // New fractions shown made: the first n blocks of each strip blank, and
    // counted as blank, so that the child's next click starts from what is shown.
    void solvedfraction() {
        // This must come first: it draws the numerators that are read below and makes every block
        // coloured, so only the blanks are left to set. For 3/5 blocks 1 to 3 turn blank and the
        // count becomes 3.
        generatenum();
        for (int k = 0; k < 7; ++k) {
            const int n = numerator(k);
            for (int b = 1; b <= n && b <= kStrips[k].denominator; ++b) {
                ctl(kStrips[k].blocks, b).setPicture(kBlank);
                states[std::size_t(k)][std::size_t(b)] = 2;
            }
            // Limited in the same way as the loop above, so the count equals the number of blocks
            // really blanked.
            counts[std::size_t(k)] = std::min(n, kStrips[k].denominator);
        }
    }

    // The caption on the screen is the only place where the numerator is kept. It must therefore
    // stay a plain number, since toInt() gives 0 for other text.
    int numerator(int strip) const { return ctl(kStrips[strip].upper).caption().toInt(); }
    int count(int strip) const { return counts[std::size_t(strip)]; }

private:
    // Turns one block from coloured to blank or back. An index outside the strip still plays the
    // cue but changes nothing, which keeps the arrays from being read outside their blocks.
    void block_Click(int k, int b) {
        PlayCue(facility::kKeyCue);
        if (b < 1 || b > kStrips[k].denominator) return;
        // A reference, so the assignments below change the stored state and the next click on this
        // block goes the other way.
        int& state = states[std::size_t(k)][std::size_t(b)];
        if (state == 1) {
            ctl(kStrips[k].blocks, b).setPicture(kBlank);
            state = 2;
            ++counts[std::size_t(k)];
        } else {
            ctl(kStrips[k].blocks, b).setPicture(kStrips[k].picture);
            state = 1;
            --counts[std::size_t(k)];
        }
        // Only the number of blank blocks is compared with the numerator, not which blocks they
        // are. For 3/5, blocks 1, 2, 3 and blocks 1, 3, 5 both give a count of 3. In the solved
        // view a click on a blank block lowers the count from 3 to 2, and the mark is worked out
        // from that.
        showMark(ctl("ians", k), stripMark(counts[std::size_t(k)], numerator(k)));
    }
    // Darkens the three frames of one strip. It does not lighten the others; that is left to
    // clearHighlight(), called when the mouse moves over the form.
    void highlight(int k) {
        for (const char* f : {"Shapef1", "Shapef2", "Shapef3"}) ctl(f, k + 1).setBorderColor(kDarkGrey);
    }
    void clearHighlight() {
        for (int k = 1; k <= 7; ++k)
            for (const char* f : {"Shapef1", "Shapef2", "Shapef3"}) ctl(f, k).setBorderColor(kLightGrey);
    }

    // Ten places for each strip let block 9 of the ninths use its own number as the index. A strip
    // with more than nine blocks needs a wider array.
    std::array<std::array<int, 10>, 7> states{};
    // The number of blank blocks in each strip, always equal to the number of 2s in its row of
    // states between clicks.
    std::array<int, 7> counts{};
};
SB_REGISTER_FACILITY("makefractionform", makefractionform, screenDesign)

} // namespace sb::fractions
