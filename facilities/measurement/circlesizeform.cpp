// "CIRCLE SIZE EXERCISE": the parts of a circle, and the radius, diameter,
// circumference and area of four circles of drawn radii.
#include "facilities/measurement/sizeexercise.h"

namespace sb::measurement {

namespace {

// Fill and edge colour shared by the four circles.
constexpr std::int64_t kCircle = 0xC07030, kEdge = 0x804010;
// The top of each drawn radius, one per circle. The number labels and the circles both take their
// place from here, so changing a value moves a circle and its number together, but not the
// question lines or the panel, which have their own positions.
constexpr int kRadiusTop[4] = {3150, 5180, 7130, 9080};
// Runs parallel to kPartPicture: the same index gives a text and its picture, so both arrays must
// be reordered together.
const char* const kPart[7] = {
    "Center = Center point of the circle",
    "Semi Circle = Half part of the circle",
    "Quadrant = 1/4 part of the circle",
    "Segment = The part cut off by a straight line across the circle",
    "Sector = A slice between two radii, like a slice of pizza",
    "Radius = The distance from the center to the edge of the circle",
    "Diameter = The distance across the circle through its center",
};
const char* const kPartPicture[7] = {"/sizes/part1.gif", "/sizes/part2.gif", "/sizes/part3.gif",
                                     "/sizes/part4.gif", "/sizes/part5.gif", "/sizes/part6.gif",
                                     "/sizes/part7.gif"};

// Returns the fixed drawings, with the seven parts at the left and the four circles at the right.
// Later controls are placed over earlier ones in the same spot, so the order within a circle is
// disc, radius line, center dot.
std::vector<ControlSpec> figures() {
    std::vector<ControlSpec> c;
    for (int k = 0; k < 7; ++k) {
        // Rows are 1140 apart; the last picture starts at 9360 and ends at 10200, inside the left
        // panel, which ends at 10620.
        const int top = 2520 + k * 1140;
        c.push_back({.kind = Kind::Image, .left = 600, .top = top, .width = 840, .height = 840,
                     .picture = kPartPicture[k], .stretch = true});
        // The first text alone carries a name; the other six have an empty one.
        c.push_back({.kind = Kind::Label, .name = k == 0 ? "lblque1" : "", .left = 1560, .top = top + 60,
                     .width = 4560, .height = 780, .caption = kPart[k], .font = {"Verdana", 9, true},
                     .fore = 0x800000});
    }
    // Each circle with its radius line, on which the drawn radius stands.
    for (int q = 0; q < 4; ++q) {
        // The middle height of the circle, 250 below the top of its number. For the first circle
        // it is 3400, so the disc spans 2620 to 4180 and fits its panel, 2400 to 4320.
        const int cy = kRadiusTop[q] + 250;
        c.push_back({.kind = Kind::Shape, .left = 6780, .top = cy - 780, .width = 1560, .height = 1560,
                     .shape = ShapeKind::Circle, .fill = kCircle, .border = kEdge, .borderWidth = 2});
        // Runs from the center, 6780 + 780 = 7560, to the right edge at 8340, so its length is the
        // radius of the disc. The drawn number starts at the same left position, 7560.
        c.push_back({.kind = Kind::Line, .left = 7560, .top = cy, .border = 0xFFFFFF, .borderWidth = 2,
                     .x2 = 8340, .y2 = cy});
        // The dot is 80 wide, so it starts 40 left of and above the center to sit in the middle of
        // the disc.
        c.push_back({.kind = Kind::Shape, .left = 7520, .top = cy - 40, .width = 80, .height = 80,
                     .shape = ShapeKind::Circle, .fill = 0xFFFFFF, .border = 0xFFFFFF});
    }
    return c;
}

// The panels behind the parts and behind the four questions. It stands above kCircleVariant
// because objects in one file are initialised in the order they are defined.
const std::vector<ArtItem> kArt = {
    {.kind = ArtKind::Panel, .left = 300, .top = 2400, .width = 6180, .height = 8220},
    {.kind = ArtKind::Panel, .left = 6600, .top = 2400, .width = 8100, .height = 1920},
    {.kind = ArtKind::Panel, .left = 6600, .top = 4400, .width = 8100, .height = 1880},
    {.kind = ArtKind::Panel, .left = 6600, .top = 6360, .width = 8100, .height = 1880},
    {.kind = ArtKind::Panel, .left = 6600, .top = 8320, .width = 8100, .height = 2300},
};

const char* const kColon = ":";
const LinePiece t(const char* s) { return {.text = s}; }
// The name must match the one used in the questions of the variant, as a box and its question are
// tied by that text.
const LinePiece box(const char* name, int width = 600) { return {.box = name, .width = width}; }

// Describes the whole screen as data. The names tie it together: a box in the lines, its question,
// and the label of the radius it uses must be spelled alike. The factors follow the printed rules,
// 6.28 being 2 X 3.14, so a radius of 10 has the circumference 62.8. The area question lists its
// radius label twice to multiply the radius by itself: 3.14 X 10 X 10 = 314. Helper boxes such as
// txtradius2 are paired with the radius they repeat.
const SizeVariant kCircleVariant = {
    .screen = "circlesizeform",
    .caption = "CIRCLE SIZE EXERCISE",
    .accent = 1,
    .instructionName = "Label23",
    .instructionTop = 1920,
    .instruction = "Read the question carefully. Use the given equation to solve the problem. For any difficulty, "
                   "click on the Star button.",
    .refresh = "lblrefresh",
    .refreshLeft = 13920,
    .refreshTop = 2400,
    .refreshWidth = 375,
    .refreshHeight = 615,
    .sizes =
        {
            {.label = "lblradius1", .left = 7560, .top = kRadiusTop[0], .width = 495, .align = AlignCenter,
             .unit = 5, .reseed = true},
            {.label = "lblradius2", .left = 7560, .top = kRadiusTop[1], .width = 495, .align = AlignCenter,
             .unit = 10, .reseed = true},
            {.label = "lblradius3", .left = 7560, .top = kRadiusTop[2], .width = 495, .align = AlignCenter,
             .unit = 15, .reseed = true},
            {.label = "lblradius4", .left = 7560, .top = kRadiusTop[3], .width = 495, .align = AlignCenter,
             .unit = 20, .reseed = true},
        },
    .sizeFont = {"Verdana", 9, true},
    .sizeColour = 0xFFFFFF,
    .lines =
        {
            {8700, 3200, {t("Radius"), t(kColon), box("txtradius1")}},
            {8700, 4700, {t("Diameter"), t(kColon), t("2r = 2 X Radius")}},
            {8700, 5250, {t("Diameter"), t(kColon), t("2 X"), box("txtradius2"), t("="), box("txtdiameter", 900)}},
            {8700, 6480, {t("Circumference")}},
            {8700, 6780, {t("The measurement around the edge of the circle.")}},
            {8700, 7080, {t("Circumference"), t(kColon), t("2 X PI X R = 2 X 3.14 X R     [PI = 3.14]")}},
            {8700, 7560, {t("Circumference"), t(kColon), t("2 X 3.14 X "), box("txtradius3"), t("="),
                          box("txtCircumference", 1000)}},
            {8700, 8460, {t("Area")}},
            {8700, 8820, {t("Area"), t(kColon), t("PI X R"), {.text = "2", .raised = true},
                          t(" = 3.14 X R X R             [PI = 3.14]")}},
            {8700, 9420, {t("Area"), t(kColon), t("3.14 X "), box("txtradius4"), t("X"), box("txtradius5"), t("="),
                          box("txtarea", 1100)}},
        },
    .questions =
        {
            {"txtradius1", "ians1", "iauto1", false, Combine::Product, {"lblradius1"}, "1", {}},
            {"txtdiameter", "ians2", "iauto2", false, Combine::Product, {"lblradius2"}, "2",
             {{"txtradius2", "lblradius2"}}},
            {"txtCircumference", "ians3", "iauto3", true, Combine::Product, {"lblradius3"}, "6.28",
             {{"txtradius3", "lblradius3"}}},
            {"txtarea", "ians4", "iauto4", false, Combine::Product, {"lblradius4", "lblradius4"}, "3.14",
             {{"txtradius4", "lblradius4"}, {"txtradius5", "lblradius4"}}},
        },
    .firstBox = "txtradius1",
    .stepMaxLength = 0,
    .triangle = {},
    .figures = figures(),
    .art = kArt,
};

// The registration below takes a function, so the design is requested through this wrapper and not
// while the variant is still being set up.
const facility::Design& screenDesign() { return sizeDesign(kCircleVariant); }

} // namespace

// Hands out the same object the screen is built from, so a caller sees the names and factors in
// use there.
const SizeVariant& circleSizeVariant() { return kCircleVariant; }

// Adds no behaviour of its own; what differs from other size exercises is in the variant passed to
// the base class.
class circlesizeform : public SizeExerciseScreen {
public:
    circlesizeform() : SizeExerciseScreen(kCircleVariant) {}
};
// The registered name is the same text as the variant's screen field; change them together.
SB_REGISTER_FACILITY("circlesizeform", circlesizeform, screenDesign)

} // namespace sb::measurement
