// The four timed drills as variant tables of the one drill screen.
#include "facilities/drills/drillscreen.h"
#include "platform/palette.h"

namespace sb::drills {

namespace {

using palette::kGreen;
const ControlFont kOperand{"Verdana", 8.25, true};
const ControlFont kSign{"Verdana", 9.75, true};

// Top and height are fixed here so that the line sits at the same place in all four drills; the
// name is a parameter because some drills already use Label3 or Label4 for another control.
ControlSpec instructionLine(const char* name, int left, int width, ControlFont font, const char* text) {
    return {.kind = Kind::Label, .name = name, .left = left, .top = 1920, .width = width, .height = 255,
            .caption = text, .font = font, .fore = kGreen, .align = AlignCenter};
}

// Part of a problem, created invisible so that no empty problem shows before one is drawn. Left
// and top count from the parent, so a label inside the picture travels with it; an empty parent
// puts the label on the screen itself, as division does.
ControlSpec hiddenLabel(const char* name, const char* parent, int left, int top, int width, const char* caption,
                        ControlFont font, int align = AlignCenter) {
    return {.kind = Kind::Label, .name = name, .left = left, .top = top, .width = width, .height = 255,
            .caption = caption, .font = font, .fore = 0x3A2A20, .visible = false, .parent = parent,
            .align = align};
}

// The name is fixed as txtans, so a drill can have just one answer box. It starts hidden like the
// labels, except in multiplication, which passes true because its frame is on view from the start.
ControlSpec answerBox(const char* parent, int left, int top, int width, int height, int maxLength,
                      ControlFont font, int align, bool visible = false) {
    return {.kind = Kind::TextBox, .name = "txtans", .left = left, .top = top, .width = width, .height = height,
            .font = font, .fore = 0x3A2A20, .back = 0xFFFFFF, .visible = visible, .parent = parent,
            .align = align, .boxed = true, .maxLength = maxLength};
}

// A text box that exists to take the focus. The tables that use it list it first in extras, and
// that order must stay.
ControlSpec focusHolder(int left, int top, int width) {
    return {.kind = Kind::TextBox, .name = "Text1", .left = left, .top = top, .width = width, .height = 285,
            .caption = "Text1", .back = 0xFFFFFF, .focusOnly = true};
}

// The picture fills the area below the glyph row, from 3120 down to 3120 + 7680 = 10800.
ArtItem scene(const char* picture) {
    return {.kind = ArtKind::Picture, .left = 0, .top = 3120, .width = 15345, .height = 7680, .text = picture};
}

// Names the five Lefts of a log column in the order LogLayout::lefts expects; swapping two would
// put the numbers under the wrong labels.
constexpr std::array<int, 5> col(int count, int num, int equal, int gans, int mark) {
    return {count, num, equal, gans, mark};
}

// The only drill with movesUp, so its travel values are Tops: the car opens at 7995, which repeats
// the Top of the picture, and climbs to 3075. The problem rides along because its controls have
// piccar as their parent. The log holds 15 rows in 2 columns, which makes the capacity of 30 and
// leaves the third column of lefts at zero; its last row stands at 3360 + 14 * 480 = 10080. The
// two characters of the answer box suit only sums below 100.
const DrillVariant kAddition{
    .name = "additiontimeform",
    .helpTitle = "DO ADDITION QUICKLY",
    .op = DrillOp::Add,
    .accent = 2,
    .levelLefts = {5040, 6840, 8640},
    .levelWidth = 1215,
    .markerLefts = {4850, 6610, 8400},
    .instruction = instructionLine("Label3", 3120, 7935, {"Tahoma", 9, true},
                                   "Type your answer for the addition problem before the car reaches the top"),
    .speedCaption = {11010, 2595},
    .lessLeft = 11670,
    .speedBox = {11960, 2560, 310, 285},
    .moreLeft = 12300,
    .start = {12720, 2400, 435, 615},
    .pause = {13320, 2400, 375, 615},
    .paused = {13240, 2370, 555, 645},
    .print = {13800, 2400, 495, 615},
    .picture = {.kind = Kind::PictureBox, .name = "piccar", .left = 6680, .top = 7995, .width = 1320,
                .height = 2400, .picture = "/drills/car.png"},
    .movesUp = true,
    .travel = {.openAt = 7995, .goal = 3075, .putBack = 7640},
    .problem =
        {
            hiddenLabel("lbln1", "piccar", 600, 1040, 375, "", {"Verdana", 9, true}, AlignRight),
            hiddenLabel("Label1", "piccar", 360, 1275, 255, "+", kSign),
            hiddenLabel("lbln2", "piccar", 600, 1280, 375, "", {"Verdana", 9, true}, AlignRight),
            {.kind = Kind::Line, .name = "Line1", .left = 360, .top = 1560, .visible = false, .parent = "piccar",
             .border = 0x3A2A20, .borderWidth = 2, .x2 = 960, .y2 = 1560},
            answerBox("piccar", 360, 1640, 615, 285, 2, kOperand, AlignRight),
        },
    .signName = "Label1",
    .ruleName = "Line1",
    .log = {.capacity = 30, .rows = 15, .rowStep = 480, .firstTop = 3360, .labelHeight = 340,
            .lefts = {col(840, 1320, 2400, 2760, 3240), col(10800, 11280, 12360, 12720, 13200)}},
    .scene = {scene("/drills/roadscene.png")},
};

// The train goes left, so its travel values are Lefts, from 10800 to 360. Label3 is the "=" sign
// here and is named as the rule, which is why the instruction is called Label4. Shape1 comes
// before the labels so that its white fill lies beneath them. Eight rows in three columns make the
// capacity of 24.
const DrillVariant kSubtraction{
    .name = "subtracttimeform",
    .helpTitle = "DO SUBTRACTION QUICKLY",
    .op = DrillOp::Sub,
    .accent = 3,
    .silentMinimize = true,
    .levelLefts = {4920, 6720, 8520},
    .levelWidth = 1455,
    .markerLefts = {4820, 6600, 8390},
    .instruction = instructionLine("Label4", 3120, 8535, {"Tahoma", 9, true},
                                   "Type your answer for the subtraction problem before you miss the train."),
    .speedCaption = {11010, 2580},
    .lessLeft = 11700,
    .speedBox = {11920, 2550, 320, 285},
    .moreLeft = 12300,
    .start = {12820, 2520, 375, 375},
    .pause = {13320, 2400, 405, 615},
    .paused = {13250, 2370, 570, 660},
    .print = {13840, 2520, 495, 495},
    .picture = {.kind = Kind::PictureBox, .name = "pictrain", .left = 10800, .top = 3270, .width = 3495,
                .height = 2520, .picture = "/drills/train.png"},
    .travel = {.openAt = 10800, .goal = 360, .putBack = 10800},
    .problem =
        {
            {.kind = Kind::Shape, .name = "Shape1", .left = 1840, .top = 1545, .width = 1470, .height = 540,
             .parent = "pictrain", .fill = 0xFFFFFF, .border = 0x3A2A20, .borderWidth = 2},
            hiddenLabel("lbln1", "pictrain", 1910, 1680, 255, "", kOperand),
            hiddenLabel("Label1", "pictrain", 2180, 1650, 150, "-", kSign),
            hiddenLabel("lbln2", "pictrain", 2330, 1680, 255, "", kOperand),
            hiddenLabel("Label3", "pictrain", 2660, 1680, 150, "=", kOperand),
            answerBox("pictrain", 2870, 1660, 375, 285, 2, kOperand, AlignCenter),
        },
    .signName = "Label1",
    .ruleName = "Label3",
    .log = {.capacity = 24, .rows = 8, .rowStep = 480, .firstTop = 6540, .labelHeight = 345,
            .lefts = {col(1200, 1680, 2760, 3120, 3600), col(5880, 6360, 7440, 7800, 8400),
                      col(10680, 11160, 12240, 12600, 13200)}},
    .extras = {focusHolder(15120, 10320, 150)},
    .scene = {scene("/drills/trackscene.png")},
};

// Only the ball moves; the problem stands in frmmulti, whose place and width come from the net
// constants because narrowsNet ties the net to the travel. The frame is listed before the controls
// that name it as parent. signName and ruleName must repeat the names in the problem list letter
// for letter, including "label1" and "separetor". Seven rows in three columns make the capacity of
// 21.
const DrillVariant kMultiplication{
    .name = "multiplytimeform",
    .helpTitle = "DO MULTIPLICATION QUICKLY",
    .op = DrillOp::Mul,
    .accent = 4,
    .silentMinimize = true,
    .levelLefts = {5160, 6960, 8640},
    .levelWidth = 1335,
    .markerLefts = {4960, 6750, 8530},
    .instruction = instructionLine("lbtip", 120, 14535, {"Calibri", 11.25, true},
                                   "Give the answer of the multiplication before the ball reaches the net. "
                                   "Change the level and test your skill. You can change the speed of the ball too."),
    .speedCaption = {10995, 2580},
    .lessLeft = 11685,
    .speedBox = {11960, 2565, 330, 285},
    .moreLeft = 12285,
    .start = {12720, 2475, 495, 495},
    .pause = {13320, 2445, 375, 495},
    .paused = {13240, 2370, 570, 660},
    .print = {13800, 2400, 615, 615},
    .picture = {.kind = Kind::PictureBox, .name = "picball", .left = 12840, .top = 4090, .width = 1490,
                .height = 1400, .picture = "/drills/ball.png"},
    .travel = {.openAt = 12840, .goal = 1920, .putBack = 12840, .narrowsNet = true},
    .problem =
        {
            {.kind = Kind::PictureBox, .name = "frmmulti", .left = kNetLeft, .top = 4030, .width = kNetWidth,
             .height = 1455, .back = 0xFFFFFF},
            hiddenLabel("lbln1", "frmmulti", 480, 200, 255, "", kOperand),
            hiddenLabel("label1", "frmmulti", 120, 480, 255, "x", kSign),
            hiddenLabel("lbln2", "frmmulti", 480, 520, 255, "", kOperand),
            hiddenLabel("separetor", "frmmulti", 240, 700, 735, "_________", kOperand),
            answerBox("frmmulti", 240, 960, 735, 405, 0, {"Verdana", 9, true}, AlignCenter, true),
        },
    .signName = "label1",
    .ruleName = "separetor",
    .log = {.capacity = 21, .rows = 7, .rowStep = 480, .firstTop = 6900, .labelHeight = 345,
            .lefts = {col(1080, 1560, 2640, 3000, 3600), col(5880, 6360, 7440, 7800, 8400),
                      col(10680, 11160, 12240, 12600, 13200)}},
    .levelResetsPanel = true,
    .answerClearedOnDraw = false,
    .extras = {focusHolder(15000, 3240, 255),
               {.kind = Kind::Label, .name = "lblrefresh", .left = 13200, .top = 2470, .width = 495,
                .height = 495}},
    .scene = {scene("/drills/goalscene.png")},
};

// The problem has no parent and stands still on the screen while the bus moves. The dividend ends
// at 3950 + 405 = 4355, just short of the sign at 4400. There is no line under the problem, so
// ruleName is empty. The bus opens at 11880 but has 10320 as putBack, so a run from there to the
// goal at 4560 covers 5760 instead of 7320. Five rows in three columns make the capacity of 15,
// with a wider step of 510.
const DrillVariant kDivision{
    .name = "divisiontimeform",
    .helpTitle = "DO DIVISION QUICKLY",
    .op = DrillOp::Div,
    .accent = 5,
    .levelLefts = {5160, 6960, 8640},
    .levelWidth = 1335,
    .markerLefts = {4980, 6760, 8530},
    .instruction = instructionLine("lbtip", 120, 14535, {"Tahoma", 8.25, true},
                                   "Give the answer of the division before the bus reaches the stop. "
                                   "Change the level and test your skill. You can change the speed of the bus too."),
    .speedCaption = {11040, 2595},
    .lessLeft = 11710,
    .speedBox = {12000, 2560, 300, 285},
    .moreLeft = 12360,
    .start = {12720, 2400, 495, 570},
    .pause = {13300, 2400, 495, 615},
    .paused = {13240, 2380, 570, 615},
    .print = {13800, 2400, 615, 615},
    .picture = {.kind = Kind::Image, .name = "picbus", .left = 11880, .top = 5320, .width = 2445,
                .height = 1530, .picture = "/drills/bus.png", .stretch = true},
    .travel = {.openAt = 11880, .goal = 4560, .putBack = 10320},
    .problem =
        {
            // The dividend reaches to the left so that 100 fits beside the sign.
            hiddenLabel("lbln1", "", 3950, 4485, 405, "", kOperand, AlignRight),
            hiddenLabel("label1", "", 4400, 4470, 135, "", kOperand),
            hiddenLabel("lbln2", "", 4540, 4485, 255, "", kOperand),
            answerBox("", 4100, 4800, 615, 285, 3, kOperand, AlignCenter),
        },
    .signName = "label1",
    .ruleName = "",
    .log = {.capacity = 15, .rows = 5, .rowStep = 510, .firstTop = 7500, .labelHeight = 345,
            .lefts = {col(1080, 1560, 2640, 3000, 3600), col(5880, 6360, 7440, 7800, 8400),
                      col(10680, 11160, 12240, 12600, 13200)}},
    .levelDrawsAtOnce = false,
    .levelResetsPanel = true,
    .answerClearedOnDraw = false,
    .listName = "lv",
    .extras = {focusHolder(15000, 3720, 255),
               {.kind = Kind::Image, .name = "picbus1", .left = 10800, .top = 3120, .width = 3495,
                .height = 1530, .visible = false, .picture = "/drills/bus.png", .stretch = true}},
    .scene = {scene("/drills/busscene.png")},
};

// Turns a table into a class of its own that can be built without arguments. DrillScreen keeps a
// reference to the table, so it must outlive the screen; the tables have static storage, which
// ensures that.
template <const DrillVariant& V>
class DrillOf : public DrillScreen {
public:
    DrillOf() : DrillScreen(V) {}
};
// Carries the table in the template argument, which leaves a function without parameters that the
// registration below can take.
template <const DrillVariant& V>
const facility::Design& designOf() {
    return drillDesign(V);
}
using additiontimeform = DrillOf<kAddition>;
using subtracttimeform = DrillOf<kSubtraction>;
using multiplytimeform = DrillOf<kMultiplication>;
using divisiontimeform = DrillOf<kDivision>;

} // namespace

// The match ignores case, so "AdditionTimeForm" finds the addition table. The pointer leads to a
// static table, so the caller must not delete it.
const DrillVariant* drillVariant(const QString& screenName) {
    for (const DrillVariant* v : {&kAddition, &kSubtraction, &kMultiplication, &kDivision})
        if (screenName.compare(QLatin1String(v->name), Qt::CaseInsensitive) == 0) return v;
    return nullptr;
}

// The names registered here equal the name fields of the tables, which drillVariant searches;
// rename them together.
SB_REGISTER_FACILITY("additiontimeform", additiontimeform, designOf<kAddition>)
SB_REGISTER_FACILITY("subtracttimeform", subtracttimeform, designOf<kSubtraction>)
SB_REGISTER_FACILITY("multiplytimeform", multiplytimeform, designOf<kMultiplication>)
SB_REGISTER_FACILITY("divisiontimeform", divisiontimeform, designOf<kDivision>)

} // namespace sb::drills
