// The number puzzle: a picture cut into twelve numbered pieces; each piece
// clicked goes to the next free slot, so clicking in number order rebuilds
// the picture.
#include "facilities/numbers/numbersheets.h"
#include "facilities/numbers/numberslogic.h"
#include "platform/cues.h"
#include "shell/facility.h"
#include "shell/modulestate.h"
#include "shell/screenservices.h"

#include <vector>

namespace sb::numbers {

namespace {

using namespace facility;

// Entry k - 1 belongs to range k in this table and in the two below, so the three must keep the
// same length and order. Both tables of lefts are in the units of the control rows.
constexpr int kRangeLefts[10] = {480, 1680, 3000, 4200, 5520, 6840, 8280, 9600, 10920, 12240};
constexpr int kMarkerLefts[10] = {350, 1640, 2890, 4130, 5400, 6700, 8040, 9420, 10800, 12100};
const char* const kRangeNames[10] = {"optnum1", "optnum2", "optnum3", "optnum4", "optnum5",
                                     "optnum6", "optnum7", "optnum8", "optnum9", "optnum10"};
constexpr int kDragStart = 45; // twips the pointer moves with the button down before a number is dragged

// k counts from 1 to 10 and is not checked, so a value outside that range would read past the
// tables. For k = 3 the button is "optnum3" with its left at 3000.
ControlSpec rangeButton(int k) {
    return {.kind = Kind::Label, .name = kRangeNames[k - 1], .left = kRangeLefts[k - 1], .top = 2400,
            .width = 1095, .height = 615};
}
// One row serves twice: controls() makes the clickable label from it and artwork() draws the "Show
// Picture" card from it. Moving it here moves both together.
constexpr ControlSpec kShowPicture{.kind = Kind::Label, .name = "lblclear", .left = 2640, .top = 9960, .width = 1575,
                                   .height = 375, .tip = "SHOW PICTURE"};

const std::vector<ControlSpec>& controls() {
    return keptOnce([] {
        const ControlFont number{"Arial", 32.25};
        std::vector<ControlSpec> rows = {
            {.kind = Kind::Label, .name = "Label2", .left = 200, .top = 1920, .width = 14295, .height = 255,
             .caption = "One by one click on the pieces of the image and arrange them in the numerical order",
             .font = {"Tahoma", 9, true}, .fore = 0x008000, .align = AlignCenter},
        };
        rows.push_back(slot(Part::Levels));
        rows.push_back(slot(Part::Tools));
        rows.push_back(kShowPicture);
        rows.push_back({.kind = Kind::PictureBox, .name = "cmbpic10", .left = 360, .top = 3160, .width = 13995,
                        .height = 6740});
        // The two sections: the slots on the left, the pieces on the right.
        rows.push_back({.kind = Kind::PictureBox, .name = "Frame1", .left = -20, .top = -75, .width = 6975,
                        .height = 6795, .back = 0xFFFFFF, .parent = "cmbpic10"});
        rows.push_back({.kind = Kind::Shape, .name = "Shape1", .left = 30, .top = 120, .width = 6930, .height = 6540,
                        .parent = "Frame1", .border = 0xE0E0E0, .borderWidth = 2});
        // Element 0 is a hidden pattern that is never shown as a slot; puzzlenum() loads slots 1
        // to 12 beside it and unloads only from 1 up.
        rows.push_back({.kind = Kind::Image, .name = "puz", .index = 0, .left = 60, .top = 160, .width = 1725,
                        .height = 2160, .visible = false, .parent = "Frame1", .boxed = true});
        // Unlike "puz", this label's row is element 1, so it is both the pattern and the number of
        // slot 1. That is why the unloading loops start at 2 and lblclear_Click() hides element 1
        // instead of removing it.
        rows.push_back({.kind = Kind::Label, .name = "lbpno", .index = 1, .left = 330, .top = 840, .width = 1185,
                        .height = 855, .font = number, .fore = 0x5A2F26, .back = 0xFFFFFF, .visible = false,
                        .parent = "Frame1", .align = AlignCenter, .boxed = true});
        rows.push_back({.kind = Kind::PictureBox, .name = "Frame2", .left = 6990, .top = -75, .width = 6975,
                        .height = 6795, .back = 0xFFFFFF, .parent = "cmbpic10"});
        rows.push_back({.kind = Kind::Shape, .name = "Shape2", .left = 0, .top = 120, .width = 6930, .height = 6540,
                        .parent = "Frame2", .border = 0xC0C0C0, .borderWidth = 2});
        // The pieces on the right and their numbers also start at element 1, so the first piece is
        // the row itself and only 2 to 12 are loaded at run time.
        rows.push_back({.kind = Kind::Image, .name = "gpuz", .index = 1, .left = 60, .top = 160, .width = 1695,
                        .height = 2130, .visible = false, .parent = "Frame2"});
        rows.push_back({.kind = Kind::Label, .name = "lbno", .index = 1, .left = 375, .top = 840, .width = 1185,
                        .height = 855, .caption = "999", .font = {"Arial", 32.25, true}, .fore = 0x8A3A1F,
                        .back = 0xFFFFFF, .visible = false, .parent = "Frame2", .align = AlignCenter,
                        .boxed = true});
        return rows;
    });
}

const std::vector<ArtItem>& artwork() {
    return keptOnce([] {
        std::vector<ArtItem> art = {
            {.kind = ArtKind::Toolbar, .left = 240, .top = 3000, .width = 14235, .height = 6930, .accent = 4},
            artSlot(ArtPart::Cards),
        };
        addCard(art, {.look = CardLook::Numbers, .colour = 0x8A3A1F}, kShowPicture, "Show Picture");
        return art;
    });
}

const Design& screenDesign() {
    return keptOnce([] {
        Levels ranges{.marker = markerShape("Shape4", {350, 2640, 120, 120}),
                      .flags = {1, 10},
                      .panel = PanelStep::KeepClosedChooseNew,
                      .card = {.look = CardLook::Numbers, .size = 15}};
        // Buttons, marker places and captions are pushed in the same turn, so position k - 1 means
        // the same range in all three lists.
        for (int k = 1; k <= 10; ++k) {
            ranges.buttons.push_back(rangeButton(k));
            ranges.markerAt.push_back({kMarkerLefts[k - 1], 2640});
            ranges.card.captions.push_back(rangeCaptions(kPuzzle, "-")[std::size_t(k - 1)].constData());
        }
        return Design{
            .name = "puzzlenumform",
            .heading = {.look = kNumbersLook, .title = "SOLVE NUMBERS PUZZLE", .accent = 4,
                        .leftPicture = "\xF0\x9F\xA7\xA9", .rightPicture = "\xF0\x9F\x96\xBC\xEF\xB8\x8F"},
            .frame = {.helpTitle = "SOLVE NUMBERS PUZZLE"},
            .tools = {refreshTool("Label12", {13320, 2400, 495, 615}, "NEW PUZZLE"),
                      printTool("lblprint", {13920, 2400, 375, 495})},
            .print = {.look = PanelLook::Numbers},
            .levels = {ranges},
        };
    });
}

} // namespace

// A round begins in puzzlenum(), which rebuilds both sections and deals a shuffled picture. From
// then on a click on a piece or its number runs placePiece(), which fills the slots in order,
// while a dragged number runs lbpno_DragDrop(), which changes a slot already filled. Neither
// checks whether the piece belongs there.
class puzzlenumform : public FacilityScreen {
public:
    puzzlenumform() : FacilityScreen(screenDesign(), controls(), artwork()) {}

protected:
    // The picture order is drawn afresh before puzzlenum(), because puzzlenum() takes the first
    // picture from it.
    void start() override {
        pictureorder = ShuffledCycle(programDraws(), kPuzzleSets);
        puzzlenum();
    }
    // The numbers on the pieces depend on the range, so a new level deals a whole new round and
    // empties the slots already filled.
    void levelChosen(int, int) override { puzzlenum(); }
    void refreshClicked() override { puzzlenum(); }

    // The sheets are handed the level and the draw flag, not the pieces placed on the screen or
    // the picture folder.
    std::optional<Report> exerciseSheet(bool drawNew) override { return arrangeNumbersExercise(level(), drawNew); }
    std::optional<Report> solutionSheet() override { return arrangeNumbersSolution(level()); }

private:
    // Each round takes one picture set from this order; start() replaces this first value.
    ShuffledCycle pictureorder{programDraws(), kPuzzleSets};
    QString picturefolder;
    // The slot the next clicked piece goes to. It is 1 after puzzlenum() and grows by one per
    // click; since a placed piece is hidden, twelve clicks leave it at 13. Drops do not change it.
    int nextslot = 1;
    // Element of the number label last pressed with the left button, 0 before the first press. It
    // is not reset on release, so lbno_MouseMove() must test the button as well.
    int dragnumber = 0;
    QPoint pressedAt;

    // The number label lies over the middle of its piece and takes the clicks there, so both
    // arrays lead to placePiece() with the same index. Dragging starts from the number only.
    void bind() override {
        onClick("gpuz", [this](int k) { placePiece(k); });
        onClick("lbno", [this](int k) { placePiece(k); });
        on("gpuz", Ev::MouseMove, [this](EvArgs& a) { gpuz_MouseMove(a.index); });
        on("lbno", Ev::MouseDown, [this](EvArgs& a) { lbno_MouseDown(a); });
        on("lbno", Ev::MouseMove, [this](EvArgs& a) { lbno_MouseMove(a); });
        on("lbpno", Ev::DragDrop, [this](EvArgs& a) { lbpno_DragDrop(a); });
        onClick("lblclear", [this] { lblclear_Click(); });
    }

    void puzzlenum() {
        nextslot = 1;
        // In the first round none of these elements is loaded yet, and after Show Picture the slot
        // numbers are already gone, so these loops rely on unloadElement() accepting an absent
        // index.
        for (int k = 1; k <= kPuzzlePieces; ++k) unloadElement("puz", k);
        for (int k = 2; k <= kPuzzlePieces; ++k) {
            unloadElement("lbpno", k);
            unloadElement("gpuz", k);
            unloadElement("lbno", k);
        }
        for (int k = 1; k <= kPuzzlePieces; ++k) {
            Ctl slot = loadElement("puz", k);
            // For k = 1 the label already exists as the pattern row, so this call has to give back
            // the existing element; the loop for the pieces relies on the same.
            Ctl number = loadElement("lbpno", k);
            number.setCaption({});
            const QPoint p = puzzlePicturePlace(k), q = puzzleNumberPlace(k);
            slot.move(p.x(), p.y());
            number.move(q.x(), q.y());
            slot.setVisible(true);
            // A slot number stays hidden until a piece lands there. lbpno_DragDrop() reads this
            // visibility as the sign that a slot is filled, so showing it early would let numbers
            // be dropped on empty slots.
            number.setVisible(false);
            // The label overlaps the picture of its slot and would be covered by it without this.
            number.bringToFront();
        }
        for (int k = 1; k <= kPuzzlePieces; ++k) {
            Ctl piece = loadElement("gpuz", k);
            Ctl number = loadElement("lbno", k);
            const QPoint p = puzzlePicturePlace(k), q = puzzleNumberPlace(k);
            piece.move(p.x(), p.y());
            number.move(q.x(), q.y());
            piece.setVisible(true);
            number.setVisible(true);
            number.bringToFront();
        }
        // The shuffled order is left in M().shuffledlist, which is read from index 1 below, so
        // this must run before the dealing loop.
        ShufflePermutation(kPuzzlePieces);
        picturefolder = puzzleFolder(pictureorder.next(programDraws()));
        const int range = level();
        for (int k = 1; k <= kPuzzlePieces; ++k) {
            // k is the place on the screen and j the piece shown there. If entry 1 holds 7, the
            // first place shows "7.jpg" and the number puzzleNumber(7, range), so picture and
            // number stay a pair however they are shuffled.
            const int j = M().shuffledlist[std::size_t(k)];
            const QString path = picturefolder + QString::number(j) + ".jpg";
            Ctl piece = ctl("gpuz", k);
            piece.setPicture(path);
            // The tag keeps the path, because placePiece() and lbpno_DragDrop() set the slot's
            // picture from it.
            piece.setTag(path);
            ctl("lbno", k).setCaption(QString::number(puzzleNumber(j, range)));
        }
    }

    // Any piece goes to the next free slot: the child sees the order in the picture.
    void placePiece(int k) {
        PlayCue(facility::kStarCue);
        M().dragindex = k;
        // With nextslot at 1 and a click on piece 5, slot 1 gets the picture and number of piece
        // 5, piece 5 disappears, and the next click fills slot 2.
        ctl("puz", nextslot).setPicture(ctl("gpuz", k).tag());
        // After Show Picture only slot 1 keeps its number label; the handle of
        // a removed label does nothing.
        Ctl number = ctl("lbpno", nextslot);
        number.setCaption(ctl("lbno", k).caption());
        number.setVisible(true);
        // Picture and number are hidden together; a number left visible could still be clicked and
        // would place the same piece twice.
        ctl("gpuz", k).setVisible(false);
        ctl("lbno", k).setVisible(false);
        ++nextslot;
    }

    void gpuz_MouseMove(int k) {
        // Setting the frame on all twelve pieces, not just on k, takes it off the piece the
        // pointer came from.
        for (int i = 1; i <= kPuzzlePieces; ++i) ctl("gpuz", i).setBoxed(i == k);
    }

    void lbno_MouseDown(const EvArgs& a) {
        if (!(a.button & LeftButton)) return;
        M().dragindex = a.index;
        dragnumber = a.index;
        // The press point is kept so that lbno_MouseMove() can measure how far the pointer has
        // gone since.
        pressedAt = QPoint(a.x, a.y);
    }

    // A press that moves on becomes a drag (and so no click).
    void lbno_MouseMove(const EvArgs& a) {
        if (!(a.button & LeftButton) || dragnumber != a.index) return;
        // The distance is the sum of the sideways and the downward way: 30 and 20 make 50 and
        // start a drag, 20 and 20 make 40 and still count as a click.
        if ((QPoint(a.x, a.y) - pressedAt).manhattanLength() < kDragStart) return;
        ctl("lbno", a.index).drag();
    }

    // Overwrites the picture and number of a filled slot with those of the dragged label's piece.
    // The piece stays on the right and nextslot stays put, so the piece can still be clicked into
    // the next free slot.
    void lbpno_DragDrop(const EvArgs& a) {
        Ctl slotNumber = ctl("lbpno", a.index);
        // Only a slot whose number shows accepts a drop, and only from a "lbno" label, since the
        // index taken from the source below is used to find the piece.
        if (!slotNumber.visible() || a.source.kind() != Kind::Label || a.source.name() != "lbno") return;
        PlayCue(facility::kStarCue);
        const int k = a.source.index();
        Ctl slot = ctl("puz", a.index);
        slot.setPicture(ctl("gpuz", k).tag());
        slot.setBoxed(false);
        slotNumber.setCaption(ctl("lbno", k).caption());
        slotNumber.setVisible(true);
    }

    // Takes the numbers off the slots so that the picture shows whole. The pictures stay, and the
    // next puzzlenum() loads the labels again.
    void lblclear_Click() {
        PlayCue(facility::kStarCue);
        ctl("lbpno", 1).setVisible(false);
        for (int k = 2; k <= kPuzzlePieces; ++k) unloadElement("lbpno", k);
    }
};
SB_REGISTER_FACILITY("puzzlenumform", puzzlenumform, screenDesign)

} // namespace sb::numbers
