/*
 * Builds the printed sheet of twenty shapes with a name box under each, as an exercise or with the
 * names filled in. The order of the shapes is kept in state::SheetStore, outside any one report,
 * so exercise and solution agree. shapeExercise draws a new order when asked, while shapeSolution
 * just reads the stored one and so answers the exercise drawn last. Both start from a fresh report
 * made from the same layout.
 */
#include "facilities/fractions/shapesheet.h"

#include "facilities/fractions/shapetable.h"
#include "shell/modulestate.h"
#include "shell/moduleviews.h"

namespace sb::fractions {

namespace {

constexpr int kLefts[4] = {705, 3090, 5505, 7875};
constexpr int kTops[5] = {150, 2625, 5115, 7590, 10095};
constexpr int kBoxTops[5] = {1755, 4245, 6720, 9195, 11700};
constexpr int kNameLefts[4] = {780, 3135, 5550, 7920};
constexpr int kNameTops[5] = {1860, 4335, 6810, 9270, 11775};
// Shape1 is missing here because the frame round the whole sheet has that name.
const char* const kBoxes[20] = {"Shape3",  "Shape4",  "Shape5",  "Shape6",  "Shape7",  "Shape8",  "Shape9",
                                "Shape10", "Shape11", "Shape2",  "Shape12", "Shape13", "Shape14", "Shape15",
                                "Shape16", "Shape17", "Shape18", "Shape19", "Shape20", "Shape21"};

QString num(int n) { return QString::number(n); }

// Gives a reference into the shared store, so assigning to it changes the order; shapeSlot is the
// reader that checks the range.
std::int16_t& slot(int k) { return state::SheetStore::slot(k); }

Report freshSheet() {
    RecordSet rs;
    rs.appendField("Field1");
    rs.open();
    rs.addNew();
    rs.setField("Field1", "1");
    rs.update();
    Report r(shapeSheetLayout());
    r.setDataSource(rs);
    for (int k = 1; k <= 20; ++k) r.control("Section1", "Image" + num(k)).setPicture(shapePicture(slot(k)));
    return r;
}

} // namespace

int shapeSlot(int k) { return k >= 1 && k <= 24 ? slot(k) : 0; }

ReportDesign shapeSheetLayout() {
    ReportDesign d{.name = "DataReport34", .caption = "IDENTIFY SHAPES", .section1 = 12500};
    d.addPageHeader(HeaderFamily::A, {.title = "IDENTIFY SHAPES EXERCISE"});
    d.add("Section1", {{.kind = ControlKind::Shape, .name = "Shape1", .left = 30, .width = 10650, .height = 12500,
                        .borderColor = rpt::DarkGrey}});
    for (int k = 1; k <= 20; ++k) {
        // Four to a row: shape 6 has row 5 / 4 = 1 and column 5 % 4 = 1, so it lies at 3090, 2625.
        const int row = (k - 1) / 4, col = (k - 1) % 4;
        d.add("Section1", {
            {.kind = ControlKind::Image, .name = "Image" + num(k), .left = kLefts[col], .top = kTops[row],
             .width = 1980, .height = row == 1 ? 1620 : 1605, .border = true, .sizeMode = SizeMode::Zoom},
            {.kind = ControlKind::Shape, .name = kBoxes[k - 1], .left = kLefts[col], .top = kBoxTops[row],
             .width = 1980, .height = 675, .borderColor = rpt::Grey},
            {.kind = ControlKind::Label, .name = "ls" + num(k), .left = kNameLefts[col], .top = kNameTops[row],
             .width = 1890, .height = 525, .font = verdana(9), .align = Align::Centre, .visible = true,
             .wordWrap = true, .wrapAtBlanks = true},
        });
    }
    d.addPublisherBand();
    return d;
}

Report shapeExercise(bool drawNew) {
    if (drawNew) {
        ShufflePermutation(kShapeCount);
        // All the shapes are shuffled though twenty are printed, so which ones are left out
        // changes too.
        for (int k = 1; k <= kShapeCount; ++k) slot(k) = std::int16_t(M().shuffledlist[std::size_t(k)]);
    }
    return freshSheet();
}

Report shapeSolution() {
    Report r = freshSheet();
    QString shpname;
    for (int k = 1; k <= 20; ++k) {
        getshpname(slot(k), shpname);
        r.control("Section1", "ls" + num(k)).setCaption(shpname);
    }
    r.applySolutionMode();
    return r;
}

} // namespace sb::fractions
