// "SHAPE SIZE EXERCISE": the area of a rectangle, the perimeter of a
// four-sided figure and of a triangle, and the volume of a box.
#include "facilities/measurement/sizeexercise.h"

namespace sb::measurement {

namespace {

constexpr std::int64_t kFigure = 0x806040, kFill = 0xFFF4E8;
constexpr ControlFont kHeading{"Verdana", 9.75, true};

// The start point goes into left and top and the end point into x2 and y2, so all four numbers are
// positions, not a width and a height.
ControlSpec line(int x1, int y1, int x2, int y2) {
    return {.kind = Kind::Line, .left = x1, .top = y1, .border = kFigure, .borderWidth = 2, .x2 = x2, .y2 = y2};
}
// Each heading is 6600 wide whatever its text: from 480 it ends at 7080, inside the left panel's
// edge at 7620, and from 7920 at 14520, inside the right panel's at 14700.
ControlSpec heading(const char* name, int left, int top, const char* text) {
    return {.kind = Kind::Label, .name = name, .left = left, .top = top, .width = 6600, .height = 285,
            .caption = text, .font = kHeading, .fore = 0x800000};
}

// The figures are fixed drawings, not to the scale of the numbers: newSet() changes the captions
// around them, never their corners. compose() puts this list ahead of its other controls.
std::vector<ControlSpec> figures() {
    // Corners have to agree where lines meet. In the four-sided figure top and bottom both run
    // 2700 across, and the slanted sides both shift by 300 over a height of 2000. The back of the
    // box is its front moved 500 right and 400 up, so 8400, 7850 becomes 8900, 7450. Three edges
    // join matching corners; the bottom left one, which the front would hide, is left out. Moving
    // one face means moving those edges too.
    return {
        heading("lblque1", 480, 2520, "Area = Length X Height"),
        heading("Label1", 7920, 2520, "Perimeter of the shape = Total of all sides' lengths"),
        heading("Label2", 480, 6720, "Perimeter of the shape = Total of all sides' lengths"),
        heading("Label3", 7920, 6720, "Volume = Length X Height X Depth"),
        // The rectangle.
        {.kind = Kind::Shape, .left = 2580, .top = 3400, .width = 2700, .height = 1800, .fill = kFill,
         .border = kFigure, .borderWidth = 2},
        // The four-sided figure: opposite sides equal.
        line(9250, 3400, 11950, 3400), line(11950, 3400, 12250, 5400), line(12250, 5400, 9550, 5400),
        line(9550, 5400, 9250, 3400),
        // The triangle.
        line(2300, 7250, 3750, 9800), line(3750, 9800, 950, 9800), line(950, 9800, 2300, 7250),
        // The box: its front, its back and the edges between.
        {.kind = Kind::Shape, .left = 8900, .top = 7450, .width = 1700, .height = 1700, .border = 0xB09070},
        line(8400, 7850, 8900, 7450), line(10100, 7850, 10600, 7450), line(10100, 9550, 10600, 9150),
        {.kind = Kind::Shape, .left = 8400, .top = 7850, .width = 1700, .height = 1700, .fill = kFill,
         .border = kFigure, .borderWidth = 2},
    };
}

// One panel for each question, 120 apart both ways: the left column ends at 300 + 7320 = 7620 and
// the right one begins at 7740. The contents have absolute positions, so they do not follow a
// moved panel.
const std::vector<ArtItem> kArt = {
    {.kind = ArtKind::Panel, .left = 300, .top = 2400, .width = 7320, .height = 4080},
    {.kind = ArtKind::Panel, .left = 7740, .top = 2400, .width = 6960, .height = 4080},
    {.kind = ArtKind::Panel, .left = 300, .top = 6600, .width = 7320, .height = 4080},
    {.kind = ArtKind::Panel, .left = 7740, .top = 6600, .width = 6960, .height = 4080},
};

const char* const kColon = ":";
// compose() tells a text from a box by the first character of the box name, so the name left out
// here has to default to an empty string, not to null.
const LinePiece t(const char* s) { return {.text = s}; }
// The width also decides where the rest of the line goes: after a box of 600 the next piece begins
// 660 further on.
const LinePiece box(const char* name, int width = 600) { return {.box = name, .width = width}; }

// The order of the tables matters. A size with copyOf reads its source's caption, so it stands
// after it: a length of 30 gives a height of 20 and an area of 600. A fill may read a box that an
// earlier fill has written, as txtapara1 does with txtalength. A question's place is also its
// star's number, and its answer box closes a line so that mark and star get their place. Three
// digits are enough for the step boxes, as the largest size is 5 x 20 = 100.
const SizeVariant kShape = {
    .screen = "shapesizeform",
    .caption = "SHAPE SIZE EXERCISE",
    .accent = 5,
    .instructionName = "Label31",
    .instructionTop = 1900,
    .instruction = "Read the question carefully. Use the given equation to solve the problem. For any difficulty, "
                   "click on the Star Button.",
    .refresh = "lblrefresh",
    .refreshLeft = 13800,
    .refreshTop = 2400,
    .refreshWidth = 495,
    .refreshHeight = 615,
    .sizes =
        {
            {.label = "lblalength", .left = 2880, .top = 3120, .width = 1575, .align = AlignCenter, .unit = 10,
             .reseed = true},
            {.label = "lblaheight", .left = 5400, .top = 4320, .width = 600, .align = AlignLeft,
             .copyOf = "lblalength", .lessTen = true},
            {.label = "lblplen1", .left = 9840, .top = 3120, .width = 1575, .align = AlignCenter, .unit = 20,
             .reseed = true},
            {.label = "lblplen2", .left = 12360, .top = 4320, .width = 600, .align = AlignLeft, .unit = 5},
            {.label = "lblplen3", .left = 9960, .top = 5520, .width = 1575, .align = AlignCenter,
             .copyOf = "lblplen1"},
            {.label = "lblplen4", .left = 8400, .top = 4320, .width = 600, .align = AlignRight,
             .copyOf = "lblplen2"},
            {.label = "lbltlen1", .left = 3480, .top = 8160, .width = 600, .align = AlignLeft, .unit = 20,
             .reseed = true},
            {.label = "lbltlen2", .left = 1920, .top = 9960, .width = 855, .align = AlignCenter, .unit = 20},
            {.label = "lbltlen3", .left = 600, .top = 8160, .width = 855, .align = AlignCenter, .unit = 15},
            {.label = "lblvlen", .left = 8880, .top = 7200, .width = 1575, .align = AlignCenter, .unit = 20,
             .reseed = true},
            {.label = "lblvheight", .left = 10320, .top = 8400, .width = 600, .align = AlignLeft, .unit = 20},
            {.label = "lblvdepth", .left = 9480, .top = 9840, .width = 600, .align = AlignLeft, .unit = 15},
        },
    .sizeFont = {"Arial", 9, true},
    .sizeColour = 0x0000C0,
    .lines =
        {
            {480, 3600, {t("Length"), t(kColon), box("txtalength")}},
            {480, 4200, {t("Height"), t(kColon), box("txtaheight")}},
            {480, 5760, {t("Area"), t(kColon), box("txtapara1"), t("X"), box("txtapara2"), t("="),
                         box("txtarea", 1000)}},
            {7920, 5960, {t("Perimeter"), t(kColon), box("txtslen1", 555), t("+"), box("txtslen2", 555), t("+"),
                          box("txtslen3", 555), t("+"), box("txtslen4", 555), t("="), box("txtsperimeter", 900)}},
            {4320, 7500, {t("Perimeter")}},
            {4320, 8040, {t("="), box("txttlen1", 555), t("+"), box("txttlen2", 555), t("+"), box("txttlen3", 555)}},
            {4320, 8640, {t("="), box("txttperimeter", 900)}},
            {11160, 7300, {t("Length"), t(kColon), box("txtvlength")}},
            {11160, 7780, {t("Height"), t(kColon), box("txtvheight")}},
            {11160, 8260, {t("Depth"), t(kColon), box("txtvdepth")}},
            {11040, 8880, {t("Volume ="), box("txtvpara1", 555), t("X"), box("txtvpara2", 555), t("X"),
                           box("txtvpara3", 555)}},
            {11040, 9480, {t("="), box("txtvolume", 1200)}},
        },
    .questions =
        {
            {"txtarea", "ians1", "iauto1", false, Combine::Product, {"lblalength", "lblaheight"}, "1",
             {{"txtalength", "lblalength"}, {"txtaheight", "lblaheight"}, {"txtapara1", "txtalength"},
              {"txtapara2", "txtaheight"}}},
            {"txtsperimeter", "ians2", "iauto2", false, Combine::Sum,
             {"lblplen1", "lblplen2", "lblplen3", "lblplen4"}, "1",
             {{"txtslen1", "lblplen1"}, {"txtslen2", "lblplen2"}, {"txtslen3", "lblplen3"},
              {"txtslen4", "lblplen4"}}},
            {"txttperimeter", "ians3", "iauto3", false, Combine::Sum, {"lbltlen1", "lbltlen2", "lbltlen3"}, "1",
             {{"txttlen1", "lbltlen1"}, {"txttlen2", "lbltlen2"}, {"txttlen3", "lbltlen3"}}},
            {"txtvolume", "ians4", "iauto4", false, Combine::Product, {"lblvlen", "lblvheight", "lblvdepth"}, "1",
             {{"txtvlength", "lblvlen"}, {"txtvheight", "lblvheight"}, {"txtvdepth", "lblvdepth"},
              {"txtvpara1", "txtvlength"}, {"txtvpara2", "txtvheight"}, {"txtvpara3", "txtvdepth"}}},
        },
    .firstBox = "txtalength",
    .stepMaxLength = 3,
    .triangle = {"lbltlen1", "lbltlen2", "lbltlen3"},
    .figures = figures(),
    .art = kArt,
};

// A form of sizeDesign() without an argument, for the registration below. The constructor reaches
// the same kept record through kShape, so both use one design.
const facility::Design& screenDesign() { return sizeDesign(kShape); }

} // namespace

// Hands out the table itself: composed() goes by address, so a copy passed to sizeDesign() would
// be laid out and kept a second time.
const SizeVariant& shapeSizeVariant() { return kShape; }

class shapesizeform : public SizeExerciseScreen {
public:
    shapesizeform() : SizeExerciseScreen(kShape) {}
};
SB_REGISTER_FACILITY("shapesizeform", shapesizeform, screenDesign)

} // namespace sb::measurement
