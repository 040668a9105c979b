// "IDENTIFY SHAPE": 24 shapes with their names and definitions, and a test in
// which the child drags each name onto the blank under its shape.
#include "facilities/fractions/screenparts.h"
#include "facilities/fractions/shapesheet.h"
#include "facilities/fractions/shapetable.h"
#include "platform/cues.h"
#include "platform/pictures.h"
#include "platform/random.h"
#include "shell/facility.h"
#include "shell/modulestate.h"
#include "shell/moduleviews.h"
#include "shell/screenservices.h"

#include <array>

namespace sb::fractions {

namespace {

using namespace facility;

// One entry for each of the three rows. A shape 1425 high at 3000 ends at 4425, just above its
// blank at 4460, which ends at 4865, before the next shape at 4950. Moving one table means
// checking the other two.
constexpr int kShapeTops[3] = {3000, 4950, 6900};
constexpr int kBlankTops[3] = {4460, 6440, 8420};
constexpr int kTileTops[3] = {9000, 9480, 9940};

// The order of the table decides what lies on top, so the markers come after the view buttons and
// the panel slot comes last. The entries with index 0 are patterns from which shapeidentify loads
// elements 1 and up.
std::vector<ControlSpec> makeControls() {
    std::vector<ControlSpec> c = {
        {.kind = Kind::Label, .name = "Label2", .left = 120, .top = 1920, .width = 14295, .height = 255,
         .caption = "Click on the shape to get the information about it. Drag and drop the correct shape name in "
                    "the blank space.",
         .font = {"Tahoma", 9, true}, .fore = 32768, .align = AlignCenter},
        slot(Part::Levels, 0),
        slot(Part::Levels, 1),
        slot(Part::Tools),
        slot(Part::Marker, 0),
        slot(Part::Marker, 1),
        // The shadow under the tile pointed at gives it its raised look.
        {.kind = Kind::Shape, .name = "shpraised", .width = 1530, .height = 405, .visible = false,
         .fill = 0x808080, .border = kNone},
        {.kind = Kind::Image, .name = "ishape", .index = 0, .left = 360, .top = 3000, .width = 1425,
         .height = 1425, .stretch = true},
        {.kind = Kind::Image, .name = "iishape", .index = 0, .left = 360, .top = 4460, .width = 1530, .height = 405,
         .visible = false, .boxed = true, .stretch = true},
        {.kind = Kind::Image, .name = "iresult", .index = 0, .left = 370, .top = 4470, .width = 300, .height = 300,
         .visible = false, .stretch = true},
        {.kind = Kind::Image, .name = "idshape", .index = 0, .left = 495, .top = 9075, .width = 1530, .height = 405,
         .visible = false, .boxed = true, .stretch = true},
        {.kind = Kind::PictureBox, .name = "picinfo", .left = 4680, .top = 4320, .width = 5320, .height = 2400,
         .back = 0xF4FAFF, .visible = false, .boxed = true},
        {.kind = Kind::Label, .name = "lblcap", .left = 240, .top = 120, .width = 4455, .height = 275,
         .font = {"Verdana", 9, true}, .fore = 0x800000, .parent = "picinfo"},
        {.kind = Kind::Label, .name = "lblst", .left = 2160, .top = 600, .width = 2895, .height = 1575,
         .font = {"Verdana", 9, false}, .parent = "picinfo"},
        {.kind = Kind::Image, .name = "ishp", .left = 250, .top = 650, .width = 1560, .height = 1530,
         .parent = "picinfo", .stretch = true},
        {.kind = Kind::Image, .name = "lblclose1", .left = 4860, .top = 60, .width = 375, .height = 375,
         .tip = "CLOSE", .parent = "picinfo", .stretch = true},
        slot(Part::Panel),
    };
    return c;
}

std::vector<ArtItem> makeArt() { return {{.kind = ArtKind::Panel, .left = 240, .top = 2940, .width = 14160, .height = 7500}}; }

const Design& screenDesign() {
    static const Design d{
        .name = "shapeform",
        .heading = {.look = kFractionLook.withStrip({45, 2340, 14565, 615}), .title = "IDENTIFY SHAPE", .accent = 6,
                    .leftPicture = "\xF0\x9F\x94\xB7", .rightPicture = "\xF0\x9F\x94\xBA"},
        .frame = {.helpTitle = "IDENTIFY SHAPES"},
        .tools = {refreshTool("lblrefresh", {9190, 2400, 495, 495}, "NEW TEST"),
                  printTool("lblprint", {13920, 2400, 375, 495})},
        .print = {.look = PanelLook::Option, .band = "Shape5"},
        .levels = {viewGroup("lbltip", {5280, 2400, 1455, 495}, "VIEW SHAPES", "shp1", {5140, 2595, 120, 120}, true,
                             kLevelCue, 10),
                   viewGroup("bltest", {7200, 2400, 1935, 495}, "GIVE EXAM", "shp2", {7260, 2595, 120, 120}, false,
                             kLevelCue)},
    };
    return d;
}

const std::vector<ControlSpec>& controls() {
    static const std::vector<ControlSpec> c = makeControls();
    return c;
}
const std::vector<ArtItem>& artwork() {
    static const std::vector<ArtItem> a = makeArt();
    return a;
}

// Places count from 1, eight to a row. Place 10 with base 360 is column 9 % 8 = 1, so 2110, and
// row 9 / 8 = 1. Place 0 would fall a column left of the grid.
int leftOf(int k, int base) { return base + 1750 * ((k - 1) % 8); }
int rowOf(int k) { return (k - 1) / 8; }

} // namespace

class shapeform : public FacilityScreen {
public:
    shapeform() : FacilityScreen(screenDesign(), controls(), artwork()) {}

protected:
    void bind() override {
        onClick("ishape", [this](int k) { ishape_Click(k); });
        ctl("lblclose1").setPixmap(glyphPicture(art::Glyph::Close), "close");
        onClick("lblclose1", [this] {
            PlayCue(facility::kStarCue);
            ctl("picinfo").setVisible(false);
        });
        // The number of the tile is noted when the button goes down, before a move can start the
        // drag, because iishape_DragDrop looks it up to clear the tile and judge the answer.
        on("idshape", Ev::MouseDown, [](EvArgs& a) { M().dragindex = a.index; });
        on("idshape", Ev::MouseMove, [this](EvArgs& a) { idshape_MouseMove(a); });
        on("iishape", Ev::DragDrop, [this](EvArgs& a) { iishape_DragDrop(a); });
    }

    void start() override { shapeview(); }

    void levelChosen(int group, int) override { switchView(viewOfGroup(group)); }
    // A new test, whichever view was on.
    void refreshClicked() override { switchView(kTestView); }

    // A click on a shape lifts picinfo above the other controls, so it is put away when a panel
    // opens.
    void panelOpened(int) override { ctl("picinfo").setVisible(false); }
    // The printed sheets keep an order of their own; the one on screen, in shapeorder, has no part
    // in them.
    std::optional<Report> exerciseSheet(bool drawNew) override { return shapeExercise(drawNew); }
    std::optional<Report> solutionSheet() override { return shapeSolution(); }

public:
    // The test layout: the shapes in a new order above empty blanks, the names below in alphabetical order.
    void shapeidentify() {
        // Every shape and name is shown, in some order: they decode while the places are made.
        for (int id = 1; id <= kShapeCount; ++id) {
            PrefetchScreenPicture(shapePicture(id));
            PrefetchScreenPicture(shapeNamePicture(id));
        }
        // All four sets are made anew on each call. Coming from the info view there are no tiles
        // left, as shapeview has removed them.
        for (int k = kShapeCount; k >= 1; --k)
            for (const char* name : {"ishape", "iishape", "iresult", "idshape"}) unloadElement(name, k);
        for (int k = 1; k <= kShapeCount; ++k) {
            Ctl s = loadElement("ishape", k);
            s.move(leftOf(k, 360), kShapeTops[rowOf(k)]);
            s.setVisible(true);
        }
        ModuleState& m = M();
        m.numcollection.clear();
        for (int n = 1; n <= kShapeCount; ++n) m.numcollection.append(n);
        Random::reseedFromClock();
        // Draws without putting back, so each shape gets exactly one place. If the first pick is
        // 5, place 1 gets shape 5 and the pool closes up; a second pick of 5 then finds shape 6.
        // The counter is the shared loopindex, so nothing called in this loop may change it.
        for (m.loopindex = 1; m.loopindex <= kShapeCount; ++m.loopindex) {
            m.collpick = std::int16_t(randombetween(programDraws(), 1, int(m.numcollection.size())));
            // Keeps the position inside the pool as it shrinks, and turns the count from 1 into a
            // list index.
            const int at = std::clamp(int(m.collpick), 1, int(m.numcollection.size())) - 1;
            shapeorder[std::size_t(m.loopindex)] = m.numcollection[at];
            m.numcollection.removeAt(at);
        }
        for (int k = 1; k <= kShapeCount; ++k) {
            const int id = shapeorder[std::size_t(k)];
            ctl("ishape", k).setPicture(shapePicture(id));
            ctl("ishape", k).setTag(shapePicture(id));
        }
        for (int k = 1; k <= kShapeCount; ++k) {
            Ctl b = loadElement("iishape", k);
            b.move(leftOf(k, 360), kBlankTops[rowOf(k)]);
            b.clearPicture();
            b.setVisible(true);
        }
        // The marks come after the blanks and are brought to the front, since each lies on the
        // left end of its blank, 10 further in and down.
        for (int k = 1; k <= kShapeCount; ++k) {
            Ctl r = loadElement("iresult", k);
            r.move(leftOf(k, 370), kBlankTops[rowOf(k)] + 10);
            r.clearPicture();
            r.setVisible(true);
            r.bringToFront();
        }
        for (int k = 1; k <= kShapeCount; ++k) {
            Ctl t = loadElement("idshape", k);
            t.move(leftOf(k, 450), kTileTops[rowOf(k)]);
            // Tiles take k itself and not shapeorder[k], so the number of a tile is the id of the
            // shape it names. The check on dropping relies on this.
            t.setPicture(shapeNamePicture(k));
            t.setVisible(true);
            t.setEnabled(true);
            t.setBoxed(true);
        }
        ctl("shpraised").setVisible(false);
        view = 2;
    }

    // The info view: a new order, every blank showing its shape's name.
    void shapeview() {
        // Builds the whole test layout first and then changes it: the tiles go, and the blanks get
        // their names.
        shapeidentify();
        for (int k = kShapeCount; k >= 1; --k) unloadElement("idshape", k);
        for (M().stepcount = 1; M().stepcount <= kShapeCount; ++M().stepcount) {
            const int k = M().stepcount;
            // The first name picture that can't be set ends the loop, and the blanks after it stay
            // empty.
            if (!ctl("iishape", k).setPicture(shapeNamePicture(shapeorder[std::size_t(k)]))) break;
        }
        // Has to come last, as shapeidentify has just set the view to 2.
        view = 1;
    }

    int shapeAt(int k) const { return k >= 1 && k <= kShapeCount ? shapeorder[std::size_t(k)] : 0; }
    int currentView() const { return view; }

private:
    // The parameter hides the member of the same name, which shapeview or shapeidentify sets. The
    // info panel goes first because it belongs to the old layout. Choosing the view that is
    // already on still draws a new order, which is how NEW TEST works.
    void switchView(int view) {
        ctl("picinfo").setVisible(false);
        markView(*this, view);
        if (view == kTipView) shapeview();
        else shapeidentify();
        offerOtherView(*this, view);
    }
    void ishape_Click(int k) {
        PlayCue(facility::kStarCue);
        Ctl panel = ctl("picinfo");
        panel.setVisible(true);
        panel.bringToFront();
        // Element 0 is not hidden and lies at 360, 3000, the same spot as shape 1, so a click on
        // it counts as one on shape 1.
        if (k == 0) k = 1;
        const int id = shapeAt(k);
        ctl("ishp").setPicture(shapePicture(id));
        const ShapeInfo& info = shapeInfo(id);
        ctl("lblcap").setCaption(info.panelName);
        ctl("lblst").setCaption(info.definition);
    }
    void idshape_MouseMove(EvArgs& a) {
        Ctl tile = ctl("idshape", a.index);
        if (!tile) return;
        // Moving over a tile just raises it; the drag needs the left button held down.
        if (a.button == LeftButton) tile.drag();
        Ctl raised = ctl("shpraised");
        raised.move(tile.left() + 45, tile.top() + 45);
        raised.setVisible(true);
        // The last two calls settle the order: the shadow above the other controls, then the tile
        // above its shadow. The shadow is as large as the tile and shows 45 to the right and
        // below.
        raised.sendToBack();
        raised.bringToFront();
        tile.bringToFront();
    }
    // Puts the dropped name on the blank and marks it. The name is used up whether right or wrong.
    // A second drop on the same blank replaces picture and mark but doesn't bring the first tile
    // back.
    void iishape_DragDrop(EvArgs& a) {
        if (!a.source || a.source.kind() != Kind::Image || a.source.name().compare("idshape", Qt::CaseInsensitive) != 0)
            return;
        PlayCue(facility::kStarCue);
        const int k = a.index;
        Ctl blank = ctl("iishape", k);
        // Must come before the tile is cleared, since the source of the drag is that tile and its
        // picture would be gone.
        blank.copyPictureFrom(a.source);
        Ctl tile = ctl("idshape", M().dragindex);
        tile.clearPicture();
        tile.setEnabled(false);
        ctl("shpraised").setVisible(false);
        if (k >= 1 && k <= kShapeCount)
            showMark(ctl("iresult", k), shapeAt(k) == M().dragindex ? Mark::Right : Mark::Wrong);
        ctl("iresult", k).bringToFront();
    }

    // The shape id at each place; places count from 1 and entry 0 is not used.
    std::array<int, kShapeCount + 1> shapeorder{};
    // Holds the same values as kTipView and kTestView.
    int view = 1;
};
SB_REGISTER_FACILITY("shapeform", shapeform, screenDesign)

} // namespace sb::fractions
