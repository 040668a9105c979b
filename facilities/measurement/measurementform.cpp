// "REMEMBER THE MEASUREMENTS": 33 unit equivalences in six coloured groups,
// each recomputed from the number typed into its box, and four print hot
// spots for the length, weight, area and time sheets.
#include "facilities/measurement/measurementsheet.h"
#include "facilities/measurement/measuretable.h"
#include "platform/cues.h"
#include "shell/facility.h"
#include "shell/moduleviews.h"
#include "shell/speechvoice.h"
#include "shell/workedpanels.h"

namespace sb::measurement {

namespace {

using namespace facility;

struct GroupPlace {
    TableGroup group;
    const char* header;
    const char* headerName;
    int headerLeft, headerTop;
    const char* print;  // "" where the group has no sheet
    int printLeft, printTop;
    int boxLeft, unitLeft, unitWidth, colonLeft, equivLeft, equivWidth;
    std::vector<int> tops;
    std::int64_t colour;
};
// clang-format off
const std::vector<GroupPlace> kPlaces = {
    {TableGroup::Length, "Length - Distance", "Label4", 480, 2595, "lblprint1", 4440, 2520, 525, 1230, 1200, 2400, 2640, 2055,
     {3000, 3450, 3870, 4320, 4750, 5190, 5650}, 0x808000},
    {TableGroup::SolidWeight, "Weight - Solid", "Label22", 5160, 2595, "lblprint2", 9120, 2520, 5200, 5840, 1200, 7200, 7440, 2055,
     {3000, 3450, 3870, 4320, 4750, 5190, 5650}, 0x008080},
    {TableGroup::Area, "Area", "Label27", 9840, 2595, "lblprint3", 13800, 2520, 9880, 10520, 1280, 11880, 12000, 2175,
     {3000, 3450, 3870, 4320, 4750, 5190}, 0x800080},
    {TableGroup::Time, "Time", "Label53", 480, 6360, "lblprint4", 4440, 6290, 525, 1230, 1065, 2400, 2640, 2175,
     {6750, 7150, 7560, 7970, 8370, 8760, 9180, 9585, 9975}, 0xC00000},
    {TableGroup::LiquidWeight, "Weight - Liquid", "Label54", 5160, 6360, "", 0, 0, 5280, 5910, 1065, 7200, 7440, 2175,
     {6750, 7150}, 0x0040C0},
    {TableGroup::Temperature, "Temperature", "Label59", 9840, 6360, "", 0, 0, 9960, 10590, 1065, 11880, 12120, 2175,
     {6750, 7150}, 0x008000},
};
// clang-format on

constexpr int kBandWidth = 4485;  // the framed band behind a row

const char* boxName(int n) { return worked::persistentName(QString("t%1").arg(n)); }
const char* equivName(int n) { return worked::persistentName(QString("lblll%1").arg(n)); }

std::vector<ControlSpec> controls() {
    std::vector<ControlSpec> c;
    c.push_back({.kind = Kind::Label, .name = "lbtip", .left = 0, .top = 1900, .width = 14535, .height = 255,
                 .caption = "Try to remember the following measurements. You can type a number in a box to find "
                            "the measurement.",
                 .font = {"Tahoma", 9, true}, .fore = 0x008000, .align = AlignCenter});
    struct BoxAt { int n; int left, top; };
    std::vector<BoxAt> boxes;
    int tool = 0;
    for (const GroupPlace& g : kPlaces) {
        // A header stops short of its print hot spot, so that the print glyph shows.
        c.push_back({.kind = Kind::Label, .name = g.headerName, .left = g.headerLeft, .top = g.headerTop,
                     .width = *g.print ? 3900 : 4335,
                     .height = 255, .caption = g.header, .font = {"Verdana", 9.75, true}, .fore = 0xFFFFFF,
                     .back = g.colour, .align = AlignCenter});
        if (*g.print) c.push_back(slot(Part::Tool, tool++));
        std::size_t k = 0;
        for (const TableRow& row : tableRows()) {
            if (row.group != g.group || k >= g.tops.size()) continue;
            const int top = g.tops[k++];
            c.push_back({.kind = Kind::Shape, .left = g.boxLeft - 75, .top = top - 45, .width = kBandWidth, .height = 375,
                         .fill = 0xFFFFFF, .border = g.colour});
            c.push_back({.kind = Kind::Label, .name = row.unitLabel, .left = g.unitLeft, .top = top + 30,
                         .width = g.unitWidth, .height = 255, .caption = row.unit, .font = {"Verdana", 9, true},
                         .fore = g.colour});
            c.push_back({.kind = Kind::Label, .left = g.colonLeft, .top = top + 30, .width = 120, .height = 255,
                         .caption = ":", .font = {"Verdana", 9, true}, .fore = 0});
            // The equivalent runs on to the end of its band, so that long readings fit.
            c.push_back({.kind = Kind::Label, .name = equivName(row.number), .left = g.equivLeft, .top = top + 30,
                         .width = std::max(g.equivWidth, g.boxLeft + kBandWidth - 135 - g.equivLeft), .height = 255,
                         .caption = row.loadText, .font = {"Verdana", 9, true}, .fore = g.colour});
            boxes.push_back({row.number, g.boxLeft, top});
        }
    }
    // Boxes last and in row order, so that Tab walks t1 .. t33.
    std::sort(boxes.begin(), boxes.end(), [](const BoxAt& a, const BoxAt& b) { return a.n < b.n; });
    for (const BoxAt& b : boxes)
        c.push_back({.kind = Kind::TextBox, .name = boxName(b.n), .left = b.left, .top = b.top, .width = 555,
                     .height = 285, .caption = "1", .font = {"Verdana", 8.25, true}, .align = AlignCenter,
                     .boxed = true});
    c.push_back({.kind = Kind::Label, .name = "lblrefresh", .left = 13920, .top = 1560, .width = 375, .height = 375});
    c.push_back(slot(Part::Panel));
    c.push_back(slot(Part::Frame));
    return c;
}

const std::vector<ControlSpec>& ownControls() {
    static const std::vector<ControlSpec> c = controls();
    return c;
}

// The print hot spots, one for each group that has a sheet, in group order.
std::vector<Tool> printTools() {
    std::vector<Tool> t;
    for (const GroupPlace& g : kPlaces)
        if (*g.print) t.push_back(printTool(g.print, {g.printLeft, g.printTop, 375, 375}));
    return t;
}

const Design& screenDesign() {
    static const Design d{
        .name = "measurementform",
        .caption = "REMEMBER THE MEASUREMENTS",
        .heading = {.look = kWordLook, .title = "REMEMBER THE MEASUREMENTS", .accent = 4},
        .frame = {.helpTitle = "MEASUREMENT TABLE"},
        .tools = printTools(),
        .print = {.look = PanelLook::Option, .exercise = "lblexam"},
    };
    return d;
}

// The group whose sheet the panel prints: the print hot spot opened last.
constexpr state::Flags kSheetGroup{1, 4};

const std::vector<ArtItem> kArt = {
    {.kind = ArtKind::Panel, .left = 300, .top = 2400, .width = 14400, .height = 3780},
    {.kind = ArtKind::Panel, .left = 300, .top = 6240, .width = 14400, .height = 4260},
};

} // namespace

class measurementform : public FacilityScreen {
public:
    measurementform() : FacilityScreen(screenDesign(), ownControls(), kArt) {}

    // The group whose flag is 1, 0 before any hot spot.
    static int chosenGroup() { return kSheetGroup.chosen(0); }

private:
    // The shared voice is made anew here, though this screen never speaks.
    void prepare() override { newspeechvoice(); }

    void bind() override {
        for (const TableRow& row : tableRows()) {
            const int n = row.number;
            on(boxName(n), Ev::Change, [this, n](EvArgs&) { boxChanged(n); });
            // Typed, pasted or dropped, a box holds only what makes its number.
            ctl(boxName(n)).setAcceptedChars(tableBoxChars(), takesMinus(row));
            const bool sounds = row.sounds;
            on(boxName(n), Ev::KeyPress, [this, n, sounds](EvArgs& a) {
                Ctl box = ctl(boxName(n));
                if (const TableRow* r = tableRow(n);
                    r && !tableKeyAllowed(*r, box.text(), box.selStart(), box.selLength(), a.keyAscii))
                    a.keyAscii = 0;
                if (sounds) PlayCue(facility::kKeyCue);
            });
            if (sounds) on(boxName(n), Ev::MouseDown, [](EvArgs&) { PlayCue(facility::kKeyCue); });
        }
    }

    void panelOpened(int printTool) override { kSheetGroup.choose(printTool + 1); }

    // Nothing prints before a group is chosen; the answers, once a sheet is printed.
    bool printReady(bool solution) const override {
        return (solution && m_printedGroup != 0) || chosenGroup() != 0;
    }

    void boxChanged(int n) {
        const TableRow* row = tableRow(n);
        if (!row) return;
        ctl(equivName(n)).setCaption(equivalentText(*row, ctl(boxName(n)).text()));
    }

    std::optional<Report> exerciseSheet(bool drawNew) override {
        // SAME reprints the last NEW sheet, so it keeps that sheet's group.
        const int group = drawNew || m_printedGroup == 0 ? chosenGroup() : m_printedGroup;
        if (drawNew) m_printedGroup = group;
        return measurementExercise(group, drawNew);
    }

    // The answers belong to the sheet that was printed, not to a group chosen since.
    std::optional<Report> solutionSheet() override {
        return measurementSolution(m_printedGroup != 0 ? m_printedGroup : chosenGroup());
    }

    int m_printedGroup = 0;
};
SB_REGISTER_FACILITY("measurementform", measurementform, screenDesign)

} // namespace sb::measurement
