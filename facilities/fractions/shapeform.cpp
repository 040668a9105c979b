// "IDENTIFY SHAPE": 24 shapes with their names and definitions, and a test in
// which the child drags each name onto the blank under its shape.
#include "facilities/fractions/screenart.h"
#include "facilities/fractions/shapesheet.h"
#include "facilities/fractions/shapetable.h"
#include "platform/cues.h"
#include "platform/pictures.h"
#include "platform/random.h"
#include "shell/modulestate.h"
#include "shell/printpanel.h"
#include "shell/screenservices.h"
#include "shell/workedpanels.h"

#include <array>

namespace sb::fractions {

namespace {

constexpr std::int64_t kDarkGrey = 4210752;
constexpr int kShapeTops[3] = {3000, 4950, 6900};
constexpr int kBlankTops[3] = {4460, 6440, 8420};
constexpr int kTileTops[3] = {9000, 9480, 9940};

constexpr ControlSpec kTipButton{.kind = Kind::Label, .name = "lbltip", .left = 5280, .top = 2400, .width = 1455,
                                 .height = 495, .tip = "VIEW SHAPES"};
constexpr ControlSpec kTestButton{.kind = Kind::Label, .name = "bltest", .left = 7200, .top = 2400, .width = 1935,
                                  .height = 495, .tip = "GIVE EXAM"};

std::vector<ControlSpec> makeControls() {
    std::vector<ControlSpec> c = {
        {.kind = Kind::Label, .name = "Label2", .left = 120, .top = 1920, .width = 14295, .height = 255,
         .caption = "Click on the shape to get the information about it. Drag and drop the correct shape name in "
                    "the blank space.",
         .font = {"Tahoma", 9, true}, .fore = 32768, .align = AlignCenter},
        kTipButton,
        kTestButton,
        {.kind = Kind::Label, .name = "lblrefresh", .left = 9190, .top = 2400, .width = 495, .height = 495,
         .tip = "NEW TEST", .glyph = art::Glyph::Refresh},
        {.kind = Kind::Label, .name = "lblprint", .left = 13920, .top = 2400, .width = 375, .height = 495,
         .tip = "PRINT", .glyph = art::Glyph::Print},
        {.kind = Kind::Shape, .name = "shp1", .left = 5140, .top = 2595, .width = 120, .height = 120,
         .fill = kDarkGrey, .border = kNone},
        {.kind = Kind::Shape, .name = "shp2", .left = 7260, .top = 2595, .width = 120, .height = 120,
         .visible = false, .fill = kDarkGrey, .border = kNone},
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
    };
    worked::addPrintPanel(c, {.left = 6120, .top = 4080, .band = "Shape5", .solutionCaption = "SOLUTION",
                              .exerciseName = "lblexercise"});
    c.insert(c.end(), {kHelpButton, kMinimizeButton, kCloseButton});
    return c;
}

std::vector<ArtItem> makeArt() {
    std::vector<ArtItem> a = baseArt("IDENTIFY SHAPE", 6, "\xF0\x9F\x94\xB7", "\xF0\x9F\x94\xBA");
    a.push_back({.kind = ArtKind::Toolbar, .left = 45, .top = 2340, .width = 14565, .height = 615, .accent = 6});
    addPlate(a, kTipButton, "VIEW SHAPES", 10);
    addPlate(a, kTestButton, "GIVE EXAM");
    a.push_back({.kind = ArtKind::Panel, .left = 240, .top = 2940, .width = 14160, .height = 7500});
    return a;
}

const std::vector<ControlSpec>& controls() {
    static const std::vector<ControlSpec> c = makeControls();
    return c;
}
const std::vector<ArtItem>& artwork() {
    static const std::vector<ArtItem> a = makeArt();
    return a;
}

int leftOf(int k, int base) { return base + 1750 * ((k - 1) % 8); }
int rowOf(int k) { return (k - 1) / 8; }

} // namespace

class shapeform : public Screen {
public:
    shapeform() : Screen("shapeform", controls(), artwork()) {}

    void Form_Load() override {
        onClick("lbltip", [this] {
            PlayCue("\\wave\\rbutton.wav");
            ctl("picinfo").setVisible(false);
            showView(1);
            shapeview();
            ctl("lbltip").setEnabled(false);
            ctl("bltest").setEnabled(true);
        });
        onClick("bltest", [this] { bltest_Click("\\wave\\rbutton.wav"); });
        onClick("lblrefresh", [this] { bltest_Click("\\wave\\refresh.wav"); });
        onClick("ishape", [this](int k) { ishape_Click(k); });
        ctl("lblclose1").setPixmap(glyphPicture(art::Glyph::Close), "close");
        onClick("lblclose1", [this] {
            PlayCue("\\wave\\icheck.wav");
            ctl("picinfo").setVisible(false);
        });
        on("idshape", Ev::MouseDown, [](EvArgs& a) { M().dragindex = a.index; });
        on("idshape", Ev::MouseMove, [this](EvArgs& a) { idshape_MouseMove(a); });
        on("iishape", Ev::DragDrop, [this](EvArgs& a) { iishape_DragDrop(a); });
        onClick("lblprint", [this] {
            ctl("picinfo").setVisible(false);
            openPrintPanel(this);
        });
        onClick("lclose", [this] {
            PlayCue("\\wave\\print.wav");
            ctl("picpoption").setVisible(false);
        });
        onClick("lblexercise", [this] { printPanelExercise(this, [](bool drawNew) { return shapeExercise(drawNew); }); });
        onClick("lblsolution", [this] { printPanelSolution(this, [] { return shapeSolution(); }); });
        attachFrameButtons(this, "IDENTIFY SHAPES");
        resetPrintPanel(this);
        shapeview();
    }

    // The test layout: the shapes in a new order above empty blanks, the names below in alphabetical order.
    void shapeidentify() {
        // Every shape and name is shown, in some order: they decode while the places are made.
        for (int id = 1; id <= kShapeCount; ++id) {
            PrefetchScreenPicture(shapePicture(id));
            PrefetchScreenPicture(shapeNamePicture(id));
        }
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
        for (m.loopindex = 1; m.loopindex <= kShapeCount; ++m.loopindex) {
            m.collpick = std::int16_t(randombetween(programDraws(), 1, int(m.numcollection.size())));
            const int at = std::clamp(int(m.collpick), 1, int(m.numcollection.size())) - 1;
            shapeorder[std::size_t(m.loopindex)] = m.numcollection[at];
            m.numcollection.removeAt(at);
        }
        for (int k = 1; k <= kShapeCount; ++k) {
            const int id = shapeorder[std::size_t(k)];
            m.value[std::size_t(k)] = id;
            ctl("ishape", k).setPicture(shapePicture(id));
            ctl("ishape", k).setTag(shapePicture(id));
        }
        for (int k = 1; k <= kShapeCount; ++k) {
            Ctl b = loadElement("iishape", k);
            b.move(leftOf(k, 360), kBlankTops[rowOf(k)]);
            b.clearPicture();
            b.setVisible(true);
        }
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
        shapeidentify();
        for (int k = kShapeCount; k >= 1; --k) unloadElement("idshape", k);
        for (M().stepcount = 1; M().stepcount <= kShapeCount; ++M().stepcount) {
            const int k = M().stepcount;
            if (!ctl("iishape", k).setPicture(shapeNamePicture(shapeorder[std::size_t(k)]))) break;
        }
        view = 1;
    }

    int shapeAt(int k) const { return k >= 1 && k <= kShapeCount ? shapeorder[std::size_t(k)] : 0; }
    int currentView() const { return view; }

private:
    void showView(int v) {
        ctl("shp1").setVisible(v == 1);
        ctl("shp2").setVisible(v == 2);
    }
    void bltest_Click(const char* cue) {
        PlayCue(cue);
        ctl("picinfo").setVisible(false);
        showView(2);
        shapeidentify();
        ctl("lbltip").setEnabled(true);
        ctl("bltest").setEnabled(false);
    }
    void ishape_Click(int k) {
        PlayCue("\\wave\\icheck.wav");
        Ctl panel = ctl("picinfo");
        panel.setVisible(true);
        panel.bringToFront();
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
        if (a.button == LeftButton) tile.drag();
        Ctl raised = ctl("shpraised");
        raised.move(tile.left() + 45, tile.top() + 45);
        raised.setVisible(true);
        raised.sendToBack();
        raised.bringToFront();
        tile.bringToFront();
    }
    void iishape_DragDrop(EvArgs& a) {
        if (!a.source || a.source.kind() != Kind::Image || a.source.name().compare("idshape", Qt::CaseInsensitive) != 0)
            return;
        PlayCue("\\wave\\icheck.wav");
        const int k = a.index;
        Ctl blank = ctl("iishape", k);
        blank.copyPictureFrom(a.source);
        Ctl tile = ctl("idshape", M().dragindex);
        tile.clearPicture();
        tile.setEnabled(false);
        ctl("shpraised").setVisible(false);
        if (k >= 1 && k <= kShapeCount)
            showMark(ctl("iresult", k), M().value[std::size_t(k)] == M().dragindex ? Mark::Right : Mark::Wrong);
        ctl("iresult", k).bringToFront();
    }

    std::array<int, kShapeCount + 1> shapeorder{};
    int view = 1;
};
SB_REGISTER_SCREEN("shapeform", shapeform)

} // namespace sb::fractions
