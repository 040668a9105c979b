// "HOW TO MEASURE": each thing beside the units it is measured with, a test
// in which the child picks those units from all 32, and a sheet of twelve
// pictures on which the child writes the units.
#include "facilities/measurement/measurecatalogue.h"
#include "platform/cues.h"
#include "platform/palette.h"
#include "platform/report.h"
#include "shell/facility.h"
#include "shell/modulestate.h"
#include "shell/moduleviews.h"
#include "shell/screenservices.h"
#include "shell/workedpanels.h"

#include <array>

namespace sb::measurement {

namespace {

using namespace facility;

constexpr int kThingButtonLeft[kThingCount] = {600,  1130, 1650, 2160, 2670, 3170, 3720, 4200, 4760,
                                               5280, 5760, 6280, 6840, 7320, 7820, 8360, 8880, 9390,
                                               9890, 10440, 10935, 11460, 11960, 12480, 13000, 13560};
constexpr int kMarkTop[6] = {4020, 4740, 5460, 6120, 6840, 7560};
constexpr int kPicTop[6] = {3960, 4680, 5400, 6120, 6840, 7560};
// The pick buttons row by row; 31 and 32 stand out of number order.
constexpr int kPickRows[4][8] = {{1, 2, 3, 4, 5, 6, 7, 8},
                                 {9, 10, 11, 12, 13, 14, 15, 16},
                                 {17, 18, 19, 20, 31, 21, 22, 23},
                                 {24, 25, 26, 27, 28, 29, 30, 32}};
constexpr int kPickTop[4] = {8400, 8880, 9360, 9840};
constexpr int kPickLeft[8] = {380, 2110, 3860, 5600, 7330, 9070, 10820, 12560};
using palette::kDarkGrey;

std::vector<ControlSpec> controls() {
    std::vector<ControlSpec> c;
    c.push_back({.kind = Kind::Label, .name = "lbtip", .left = 0, .top = 1900, .width = 14535, .height = 255,
                 .caption = "Use the arrows to see how various things are measured. Remember the measurements, "
                            "then click the Test Yourself Button to take the test.",
                 .font = {"Tahoma", 9, true}, .fore = 0x008000, .align = AlignCenter});
    // The mode buttons are drawn in the background; these are their hot spots.
    c.push_back({.kind = Kind::Label, .name = "lblrestart", .left = 3960, .top = 2520, .width = 3135, .height = 375,
                 .tip = "THING AND MEASUREMENTS"});
    // shp1 and shp2 mark the mode in force. They start as learning on, test off, and the two mode
    // handlers switch them as a pair.
    c.push_back({.kind = Kind::Shape, .name = "shp1", .left = 3990, .top = 2670, .width = 120, .height = 120,
                 .fill = kDarkGrey, .border = kDarkGrey});
    c.push_back({.kind = Kind::Label, .name = "lbltest", .left = 7320, .top = 2520, .width = 3255, .height = 375,
                 .tip = "TEST YOURSELF"});
    c.push_back({.kind = Kind::Shape, .name = "shp2", .left = 7460, .top = 2670, .width = 120, .height = 120,
                 .visible = false, .fill = kDarkGrey, .border = kDarkGrey});
    c.push_back(slot(Part::Tools));
    for (int k = 1; k <= kThingCount; ++k) {
        // The coloured square is inset by 20 on each side of the 495 wide label, which takes the
        // clicks. The accent repeats after eight things because of k % 8.
        c.push_back({.kind = Kind::Shape, .left = kThingButtonLeft[k - 1] + 20, .top = 3260, .width = 455,
                     .height = 455, .fill = std::int64_t(art::accent(k % 8).rgb() & 0xFFFFFF), .border = kDarkGrey});
        c.push_back({.kind = Kind::Label, .name = thing(k)->button, .left = kThingButtonLeft[k - 1], .top = 3240,
                     .width = 495, .height = 495, .tip = thing(k)->caption});
    }
    // 820 is the marker's place for thing 1. The same number is set again in start and in both
    // mode handlers, so it has to change in all of them together.
    c.push_back({.kind = Kind::Shape, .name = "Shape1", .left = 820, .top = 3430, .width = 150, .height = 150,
                 .fill = 0x000080, .border = kNone});
    c.push_back({.kind = Kind::Image, .name = "imeasure", .left = 645, .top = 3840, .width = 9735, .height = 4230,
                 .stretch = true});
    // The arrows stand over the edges of the thing's picture.
    c.push_back({.kind = Kind::Image, .name = "Image2", .left = 600, .top = 5450, .width = 480, .height = 525,
                 .tip = "PREVIOUS", .picture = "/measurement/left.gif", .stretch = true});
    c.push_back({.kind = Kind::Image, .name = "imgright", .left = 9960, .top = 5445, .width = 480, .height = 525,
                 .tip = "NEXT", .picture = "/measurement/right.gif", .stretch = true});
    // Slot s is a mark and a unit picture side by side. Both start hidden, and the code below
    // relies on there being six of each, indexed from 1.
    for (int s = 1; s <= 6; ++s) {
        c.push_back({.kind = Kind::Image, .name = "ians", .index = s, .left = 11040, .top = kMarkTop[s - 1],
                     .width = 375, .height = 375, .visible = false, .stretch = true});
        c.push_back({.kind = Kind::Image, .name = "ipic", .index = s, .left = 11640, .top = kPicTop[s - 1],
                     .width = 1695, .height = 430, .visible = false, .stretch = true});
    }
    for (int r = 0; r < 4; ++r)
        for (int col = 0; col < 8; ++col) {
            // The index is the unit's number, not its position: row 2, column 4 holds unit 31. A
            // click therefore hands ipick_Click the unit itself, and the layout can change without
            // touching the judging.
            const int k = kPickRows[r][col];
            c.push_back({.kind = Kind::Image, .name = "ipick", .index = k,
                         .left = k == 1 ? 360 : kPickLeft[col], .top = kPickTop[r], .width = 1695, .height = 430,
                         .visible = false, .picture = worked::persistentName(unitPicture(k)), .stretch = true});
        }
    c.push_back(slot(Part::Panel));
    c.push_back(slot(Part::Frame));
    return c;
}

const std::vector<ArtItem> kArt = {
    {.kind = ArtKind::Panel, .left = 540, .top = 3780, .width = 9960, .height = 4350},
    {.kind = ArtKind::Panel, .left = 10920, .top = 3840, .width = 2520, .height = 4200},
    {.kind = ArtKind::Picture, .left = 3960, .top = 2520, .width = 3135, .height = 375, .text = "/measurement/mode1.gif"},
    {.kind = ArtKind::Picture, .left = 7320, .top = 2520, .width = 3255, .height = 375, .text = "/measurement/mode2.gif"},
};

// DataReport50: twelve cells of a picture over five writing lines.
constexpr int kCellLeft[4] = {195, 2805, 5415, 7995};
constexpr int kCellTop[3] = {195, 4330, 8490};
// A frame starts where its picture ends: in the first row 195 + 1575 = 1770. Moving a row means
// changing the picture, frame, line and box tables together.
constexpr int kFrameTop[3] = {1770, 5910, 10065};
constexpr int kLineLeft[4] = {375, 3015, 5610, 8175};
constexpr int kLineTop[3][5] = {{1920, 2310, 2700, 3090, 3480},
                                {6090, 6480, 6870, 7260, 7650},
                                {10245, 10635, 11025, 11415, 11820}};
// Each box top lies 45 above its line of text, and 60 above in the very last one, so the text sits
// inside the box.
constexpr int kBoxTop[3][5] = {{1875, 2265, 2655, 3045, 3435},
                               {6045, 6435, 6825, 7215, 7605},
                               {10200, 10590, 10980, 11370, 11760}};
constexpr int kBoxLeft[3][4] = {{330, 2955, 5550, 8130}, {315, 2940, 5535, 8115}, {330, 2955, 5550, 8130}};

ReportDesign makeReport50() {
    // The section has to hold the lowest frame, which ends at 10065 + 2175 = 12240.
    ReportDesign d{.name = "DataReport50", .caption = "HOW TO MEASURE", .section1 = 12360};
    d.addPageHeader(HeaderFamily::A, {.title = "HOW TO MEASURE"});
    for (int k = 1; k <= 12; ++k) {
        // Cells run left to right, then down: k = 7 gives row 1, column 2. The control names keep
        // the number k counted from 1, and freshSheet and solutionSheet find their controls by
        // these very names.
        const int row = (k - 1) / 4, col = (k - 1) % 4;
        d.add("Section1", {{.kind = ControlKind::Shape, .name = QString("frame%1").arg(k), .left = kCellLeft[col],
                            .top = kFrameTop[row], .width = 2470, .height = row == 0 ? 2115 : 2175,
                            .borderColor = rpt::Grey},
                           {.kind = ControlKind::Image, .name = QString("Image%1").arg(k), .left = kCellLeft[col],
                            .top = kCellTop[row], .width = row == 2 ? 2475 : 2470, .height = 1575, .visible = false,
                            .border = true, .sizeMode = SizeMode::Zoom}});
        for (int l = 1; l <= 5; ++l)
            d.add("Section1", {{.kind = ControlKind::Shape, .name = QString("box%1_%2").arg(k).arg(l),
                                .left = kBoxLeft[row][col], .top = kBoxTop[row][l - 1], .width = 2190, .height = 345,
                                .borderColor = rpt::Grey},
                               {.kind = ControlKind::Label, .name = QString("i%1l%2").arg(k).arg(l),
                                .left = kLineLeft[col], .top = kLineTop[row][l - 1], .width = 2070, .height = 255,
                                .font = verdana(8.25)}});
    }
    d.addPublisherBand();
    return d;
}

const Design& screenDesign() {
    static const Design d{
        .name = "hmeasurment",
        .width = 14715,
        .height = 10815,
        .caption = "HOW TO MEASURE",
        .heading = {.look = kWordLook, .title = "HOW TO MEASURE", .accent = 6},
        .frame = {.helpTitle = "HOW TO MEASURE"},
        .tools = {printTool("lblprint", {13800, 2400, 615, 615})},
        .print = {.look = PanelLook::Option},
    };
    return d;
}

const std::vector<ControlSpec>& ownControls() {
    static const std::vector<ControlSpec> c = controls();
    return c;
}

} // namespace

const ReportDesign& dataReport50() {
    static const ReportDesign d = makeReport50();
    return d;
}

// Runs the screen in two modes over one set of six slots. In learning mode a chosen thing fills
// the slots with its units; in test mode the slots are emptied and the pick buttons fill them one
// by one, each pick judged at once. walk_ carries the thing, the mode and the picks between
// clicks. The printed sheets are separate from this: they depend on m_lastsheet alone, so walking
// through the things doesn't alter a sheet already drawn.
class hmeasurment : public FacilityScreen {
public:
    hmeasurment() : FacilityScreen(screenDesign(), ownControls(), kArt) {}

private:
    void bind() override {
        // k is captured by value, since the loop variable is gone by the time a button is clicked.
        for (int k = 1; k <= kThingCount; ++k) onClick(thing(k)->button, [this, k] { chooseThing(k); });
        onClick("imgright", [this] { step(+1); });
        onClick("Image2", [this] { step(-1); });
        onClick("lbltest", [this] { lbltest_Click(); });
        onClick("lblrestart", [this] { lblrestart_Click(); });
        onClick("ipick", [this](int k) { ipick_Click(k); });
        // All borders are cleared before the one under the pointer is set, so at most one pick
        // button is boxed, even when the pointer jumps from one to another.
        on("ipick", Ev::MouseMove, [this](EvArgs& a) {
            noborder();
            ctl("ipick", a.index).setBoxed(true);
        });
    }

    void start() override {
        for (int k = 32; k >= 1; --k) ctl("ipick", k).setVisible(false);
        ctl("Shape1").setLeft(820);
        // showLearning only draws and leaves walk_ alone, so the fields are set separately here,
        // as they are in lblrestart_Click.
        showLearning(1);
        walk_.thing = 1;
        walk_.picks = 0;
        walk_.testing = 0;
        walk_.testedThing = 1;
        walk_.unitsShown = 0;
    }

    void chooseThing(int k) {
        PlayCue(facility::kStarCue);
        walk_.thing = k;
        showmeasure(false);
    }

    void step(int by) {
        PlayCue(facility::kStarCue);
        const int k = walk_.thing + by;
        // The walk stops at both ends and doesn't wrap round: at thing 1 the left arrow plays its
        // cue but changes nothing.
        if (k < 1 || k > kThingCount) return;
        walk_.thing = k;
        showmeasure(true);
    }

    // The thing shown, in the mode in force. From an arrow a picture that
    // cannot be loaded stops the rest, as the screen always did.
    void showmeasure(bool stopOnFailure) {
        const Thing* t = thing(walk_.thing);
        if (!t) return;
        ctl("Shape1").setLeft(t->markerLeft);
        // Set before visiblefalse is called, because that reads unitsShown to know how many empty
        // slots to lay out.
        walk_.unitsShown = int(t->units.size());
        walk_.picks = 0;
        const bool loaded = ctl("imeasure").setPicture(thingPicture(t->number));
        if (!loaded && stopOnFailure) return;
        if (walk_.testing == 1) {
            visiblefalse();
            // Picks are judged against testedThing, so in test mode it has to follow the thing
            // shown. In learning mode it isn't needed and stays as it was.
            walk_.testedThing = t->number;
            return;
        }
        showSlots(*t);
    }

    void showLearning(int k) {
        const Thing* t = thing(k);
        if (!t) return;
        ctl("imeasure").setPicture(thingPicture(k));
        showSlots(*t);
    }

    void showSlots(const Thing& t) {
        // All six slots are visited, not just the used ones, so that a thing with two units also
        // hides slots 3 to 6 left over from a thing with more.
        for (int s = 1; s <= 6; ++s) {
            const bool used = s <= int(t.units.size());
            Ctl mark = ctl("ians", s), pic = ctl("ipic", s);
            if (used) {
                showMark(mark, Mark::Right);
                pic.setPicture(unitPicture(t.units[std::size_t(s - 1)]));
            }
            mark.setVisible(used);
            pic.setVisible(used);
        }
    }

    void hideSlots() {
        for (int s = 6; s >= 1; --s) {
            ctl("ians", s).setVisible(false);
            ctl("ipic", s).setVisible(false);
        }
    }

    // Lays out the empty slots for a test question. With unitsShown at 3, slots 1 to 3 appear with
    // an empty mark and no picture, and 4 to 6 stay hidden. The bound of 6 keeps the loop to the
    // slots that exist. clearPicture matters because the slots may still hold the units shown in
    // learning mode, which would give the answers away.
    void visiblefalse() {
        hideSlots();
        for (int s = 1; s <= walk_.unitsShown && s <= 6; ++s) {
            showMark(ctl("ians", s), Mark::Empty);
            ctl("ians", s).setVisible(true);
            ctl("ipic", s).setVisible(true);
            ctl("ipic", s).clearPicture();
        }
    }

    void noborder() {
        for (int k = 1; k <= kUnitCount; ++k) ctl("ipick", k).setBoxed(false);
    }

    // Enters test mode at thing 1. It sets the screen up directly instead of calling showmeasure,
    // with a single empty slot and unitsShown at 1 to match. From here on testing = 1 makes
    // showmeasure empty the slots for each further thing instead of filling them.
    void lbltest_Click() {
        PlayCue(facility::kRefreshCue);
        walk_.thing = 1;
        hideSlots();
        for (int k = 1; k <= kUnitCount; ++k) ctl("ipick", k).setVisible(true);
        ctl("shp1").setVisible(false);
        ctl("shp2").setVisible(true);
        ctl("imeasure").setPicture(thingPicture(1));
        showMark(ctl("ians", 1), Mark::Empty);
        ctl("ians", 1).setVisible(true);
        ctl("ipic", 1).clearPicture();
        ctl("ipic", 1).setVisible(true);
        ctl("Shape1").setLeft(820);
        walk_.unitsShown = 1;
        walk_.picks = 0;
        walk_.testedThing = 1;
        walk_.testing = 1;
    }

    // Goes back to learning mode at thing 1. The pick buttons are hidden, so no pick can be made
    // until the test is entered again, and showLearning fills the slots over whatever the test
    // left there.
    void lblrestart_Click() {
        PlayCue(facility::kRefreshCue);
        walk_.testing = 0;
        for (int k = kUnitCount; k >= 1; --k) ctl("ipick", k).setVisible(false);
        walk_.thing = 1;
        ctl("shp1").setVisible(true);
        ctl("shp2").setVisible(false);
        ctl("Shape1").setLeft(820);
        showLearning(1);
        walk_.picks = 0;
        walk_.testedThing = 1;
        walk_.unitsShown = 0;
    }

    void ipick_Click(int k) {
        PlayCue(facility::kStarCue);
        walk_.picks += 1;
        // The click after the last allowed pick only resets the count and places nothing. With a
        // limit of 3, the fourth click changes no slot and the fifth writes slot 1 again. The
        // limit must not exceed six, since the count is used as the slot index.
        if (walk_.picks > pickLimit(walk_.testedThing)) {
            walk_.picks = 0;
            return;
        }
        const int s = walk_.picks;
        ctl("ipic", s).setPicture(unitPicture(k));
        // Only the thing and the unit are compared, not the slot, so the units may be picked in
        // any order.
        showMark(ctl("ians", s), accepts(walk_.testedThing, k) ? Mark::Right : Mark::Wrong);
    }

    Report freshSheet() {
        RecordSet rs;
        rs.appendField("Field1");
        rs.open();
        // The one record carries no value; the pictures are put straight onto the report's
        // controls. These are designed as hidden, hence the setVisible below.
        rs.addNew();
        rs.update();
        Report r(dataReport50());
        r.setDataSource(rs);
        for (int k = 1; k <= 12; ++k) {
            ReportCtl img = r.control("Section1", QString("Image%1").arg(k));
            img.setPicture(sheetPicture(m_lastsheet[std::size_t(k)]));
            img.setVisible(true);
        }
        return r;
    }

    std::optional<Report> exerciseSheet(bool drawNew) override {
        if (drawNew) {
            ShufflePermutation(kSheetPictureCount);
            // The first twelve entries of the shuffled list become the sheet. They are copied
            // because later calls need the same twelve: a reprint with drawNew false and
            // solutionSheet both build from m_lastsheet, without shuffling again.
            for (int k = 1; k <= 12; ++k) m_lastsheet[std::size_t(k)] = M().shuffledlist[std::size_t(k)];
        }
        return freshSheet();
    }

    std::optional<Report> solutionSheet() override {
        Report r = freshSheet();
        for (int k = 1; k <= 12; ++k) {
            // The unit texts are one shared set of five, overwritten for each picture, so they
            // must be copied into the captions before the next k.
            chkimgm(m_lastsheet[std::size_t(k)]);
            for (int l = 1; l <= 5; ++l)
                r.control("Section1", QString("i%1l%2").arg(k).arg(l)).setCaption(state::MeasureWalk::unitText(l));
        }
        r.applySolutionMode();
        return r;
    }

    // The five unit lines of a sheet picture into the walk's unit texts.
    static void chkimgm(int k) {
        const QStringList units = sheetUnits(k);
        if (units.isEmpty()) return;
        for (int l = 1; l <= 5; ++l) state::MeasureWalk::unitText(l) = l <= units.size() ? units[l - 1] : QString();
    }

    state::MeasureWalk walk_;
    // Thirteen entries let the cell numbers 1 to 12 index directly; entry 0 is unused. All are
    // zero until exerciseSheet draws a sheet.
    std::array<int, 13> m_lastsheet{};
};
SB_REGISTER_FACILITY("hmeasurment", hmeasurment, screenDesign)

} // namespace sb::measurement
