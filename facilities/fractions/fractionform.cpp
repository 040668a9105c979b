// "READ THE FRACTIONS": 21 fraction pictures with a numerator and a
// denominator box under each; a tip view that shows the fractions and a test
// view that marks every typed fraction.
#include "facilities/fractions/fractionlogic.h"
#include "facilities/fractions/fractionsheets.h"
#include "facilities/fractions/screenparts.h"
#include "platform/cues.h"
#include "platform/palette.h"
#include "platform/pictures.h"
#include "shell/facility.h"
#include "shell/modulestate.h"
#include "shell/moduleviews.h"
#include "shell/screenservices.h"

#include <array>

namespace sb::fractions {

namespace {

using namespace facility;

constexpr std::int64_t kLightGrey = palette::kLightGrey, kDarkGrey = palette::kDarkGrey;
// The grid is three rows of seven. The number must not exceed kPictureCount (36), since each place
// takes a different entry of one shuffle, and the 7 used in fractionproc has to follow any change
// of the row length.
constexpr int kPlaces = 21;
// Steps between neighbouring places. A frame is 1575 wide, so 1950 leaves 375 between columns; a
// place reaches from 3180 to 4365 + 1095 = 5460, so 2420 leaves 140 between rows.
constexpr int kColumnStep = 1950, kRowStep = 2420;
// While the tip view shows the fractions, what they show is not marked.
constexpr state::ProblemLock kShowing = state::kLockedProblem;

// Builds the fixed controls plus one hidden template, index 0, for each array named in
// kPlaceArrays. fractionproc takes positions from these templates, so moving a template moves its
// copy in all 21 places.
std::vector<ControlSpec> makeControls() {
    const ControlFont box{"Verdana", 8.25, true};
    std::vector<ControlSpec> c = {
        {.kind = Kind::Label, .name = "Label3", .left = 240, .top = 1920, .width = 14205, .height = 375,
         .caption = "Follow the instructions and find the fraction", .font = {"Tahoma", 9, true}, .fore = 32768,
         .align = AlignCenter},
        {.kind = Kind::Label, .name = "Label1", .left = 0, .top = 2440, .width = 5175, .height = 255,
         .caption = "Upper Number = Total blank blocks in the fraction", .font = {"Arial", 9, true},
         .fore = 4194304, .align = AlignCenter},
        {.kind = Kind::Line, .name = "Line1", .left = 480, .top = 2705, .border = 0, .x2 = 4680, .y2 = 2705},
        {.kind = Kind::Label, .name = "Label2", .left = 480, .top = 2740, .width = 4300, .height = 255,
         .caption = "Lower Number = Total blocks in the fraction", .font = {"Arial", 9, true}, .fore = 64,
         .align = AlignCenter},
        {.kind = Kind::Label, .name = "Label4", .left = 10320, .top = 2460, .width = 3135, .height = 495,
         .caption = "If there is no blank block, then upper number = total colored blocks",
         .font = {"Arial", 9, true}, .fore = 8388608, .align = AlignCenter},
        slot(Part::Levels, 0),
        slot(Part::Levels, 1),
        slot(Part::Marker, 0),
        slot(Part::Marker, 1),
        slot(Part::Tools),
        // The templates of a place; the places are made from them at run time.
        {.kind = Kind::Shape, .name = "bshape", .index = 0, .left = 600, .top = 3180, .width = 1575, .height = 1200,
         .visible = false, .border = kLightGrey},
        {.kind = Kind::Image, .name = "fraction", .index = 0, .left = 840, .top = 3240, .width = 1050,
         .height = 1110, .visible = false, .picture = "/fraction/1.jpg", .stretch = true},
        {.kind = Kind::Shape, .name = "sshape", .index = 0, .left = 600, .top = 4365, .width = 1575, .height = 1095,
         .visible = false, .border = kLightGrey},
        {.kind = Kind::TextBox, .name = "fupper", .index = 0, .left = 1200, .top = 4440, .width = 375,
         .height = 375, .font = box, .visible = false, .align = AlignCenter, .boxed = true},
        {.kind = Kind::Line, .name = "fline", .index = 0, .left = 1200, .top = 4920, .visible = false,
         .border = 8421504, .borderWidth = 2, .x2 = 1575, .y2 = 4920},
        {.kind = Kind::TextBox, .name = "flower", .index = 0, .left = 1200, .top = 5010, .width = 375,
         .height = 375, .font = box, .visible = false, .align = AlignCenter, .boxed = true},
        {.kind = Kind::Image, .name = "ians", .index = 0, .left = 1680, .top = 4740, .width = 375, .height = 375,
         .visible = false, .picture = "/que1.gif", .stretch = true},
        slot(Part::Panel),
    };
    return c;
}

std::vector<ArtItem> makeArt() { return {{.kind = ArtKind::Panel, .left = 360, .top = 3090, .width = 14040, .height = 7380}}; }

const Design& screenDesign() {
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid for the screen and the registration. controls() and artwork() work the same way.
    static const Design d{
        .name = "fractionform",
        .heading = {.look = kFractionLook.withStrip({45, 2340, 14565, 735}), .title = "READ THE FRACTIONS",
                    .accent = 3, .leftPicture = "\xF0\x9F\x8D\x95", .rightPicture = "\xF0\x9F\x8D\xB0"},
        .frame = {.helpTitle = "READ FRACTIONS", .silentMinimize = true},
        .tools = {refreshTool("lblrefresh", {9360, 2400, 495, 615}, "REFRESH"),
                  printTool("lblprint", {13800, 2400, 615, 615})},
        .print = {.look = PanelLook::Option, .band = "Shape5", .closeCue = kCoinCue},
        .levels = {viewGroup("lbltip", {4920, 2520, 2055, 375}, "VIEW FRACTIONS", "shp1", {4930, 2640, 120, 120},
                             true, kStarCue),
                   viewGroup("lbltest", {7200, 2520, 2055, 375}, "GIVE EXAM", "shp2", {7230, 2640, 120, 120},
                             false, kRefreshCue)},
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

// The control arrays that together form one place. fractionproc loads and unloads by this list, so
// a new part needs both a template in makeControls and an entry here; without the entry it would
// be neither copied nor removed.
const char* const kPlaceArrays[] = {"fraction", "bshape", "sshape", "fupper", "fline", "flower", "ians"};

} // namespace

// A screen whose two views share the same kind of places. In the tip view fractionauto fills the
// boxes with kShowing raised; in the test view they are left to the user with it lowered, and a
// change in a box marks its place. kShowing refers to state outside the object, so each route into
// a view has to set it.
class fractionform : public FacilityScreen {
public:
    fractionform() : FacilityScreen(screenDesign(), controls(), artwork()) {}

protected:
    void bind() override {
        for (const char* box : {"fupper", "flower"}) {
            attachDigitBox(this, box);
            // The index of the event is the place number, so one handler serves all the copies.
            // The lock test keeps the texts written by fractionauto from being marked.
            on(box, Ev::Change, [this](EvArgs& a) {
                if (!kShowing.raised()) markPlace(a.index);
            });
            on(box, Ev::MouseMove, [this](EvArgs& a) { highlight(a.index); });
        }
        // Marks without waiting for a change, so a place whose upper box is empty can get
        // Mark::Empty.
        onClick("ians", [this](int k) {
            PlayCue(facility::kMarkCue);
            markPlace(k);
        });
        on("Form", Ev::MouseMove, [this](EvArgs&) { clearHighlight(); });
    }

    // Sets the lock and the view explicitly, since both live outside the screen object and may
    // hold values from earlier use. fractionauto then raises the lock once the places exist.
    void start() override {
        kShowing.lower();
        M().viewmode = kTipView;
        fractionauto();
    }

    void levelChosen(int group, int) override {
        const int view = viewOfGroup(group);
        markView(*this, view);
        if (view == kTipView) {
            fractionauto();
        } else {
            // Lowered here because the tip view leaves it raised, and typed digits would then go
            // unmarked.
            kShowing.lower();
            fractionproc();
        }
        M().viewmode = view;
        offerOtherView(*this, view);
    }

    void refreshClicked() override {
        if (M().viewmode == kTipView) {
            markView(*this, kTipView);
            fractionauto();
        } else if (M().viewmode == kTestView) {
            markView(*this, kTestView);
            kShowing.lower();
            fractionproc();
        }
    }

    // The array goes by reference and keeps the last NEW draw for a later SAME; the solution reads
    // the module state instead.
    std::optional<Report> exerciseSheet(bool drawNew) override { return fractionExercise(sheetpictures, drawNew); }
    std::optional<Report> solutionSheet() override { return fractionSolution(); }

public:
    // Removes the places made before and makes 21 new ones with distinct pictures.
    void fractionproc() {
        // Unloads just the places that exist: on the first call placecount is 0 and the loop does
        // nothing. The templates at index 0 must stay, as the new places are measured from them.
        for (int k = placecount; k >= 1; --k)
            for (const char* name : kPlaceArrays) unloadElement(name, k);
        placecount = 0;
        // The pictures are drawn first, to decode while the places are made.
        ShufflePermutation(kPictureCount);
        for (int k = 1; k <= kPlaces; ++k) PrefetchScreenPicture(fractionPicture(M().shuffledlist[std::size_t(k)]));
        for (int k = 1; k <= kPlaces; ++k) {
            // Offsets from the template: place 9 gives 8 % 7 = 1 and 8 / 7 = 1, so its frame moves
            // from 600, 3180 to 2550, 5600.
            const int dx = kColumnStep * ((k - 1) % 7), dy = kRowStep * ((k - 1) / 7);
            for (const char* name : kPlaceArrays) {
                Ctl t = ctl(name, 0);
                Ctl e = loadElement(name, k);
                if (e.kind() == Kind::Line) e.setLine(t.x1() + dx, t.y1() + dy, t.x2() + dx, t.y2() + dy);
                else e.move(t.left() + dx, t.top() + dy);
                e.setVisible(true);
            }
            ctl("ians", k).setPicture("/que1.gif");
            // Raised only when the place has all its elements, so the unloading loop and the range
            // test in markPlace count finished places alone.
            placecount = k;
        }
        for (int k = 1; k <= kPlaces; ++k) {
            const int n = M().shuffledlist[std::size_t(k)];
            Ctl pic = ctl("fraction", k);
            pic.setPicture(fractionPicture(n));
            pic.setTag(fractionPicture(n));
            // The screen keeps its own copy of the number because the shuffled list is shared:
            // printing a reading sheet shuffles it again, and marking must still know which
            // picture is shown here.
            placepictures[std::size_t(k)] = QString::number(n);
        }
    }

    // The tip view: new places, each showing its fraction.
    void fractionauto() {
        fractionproc();
        // Comes before the first setText, so that a Change caused by these texts is not marked.
        kShowing.raise();
        for (int k = 1; k <= placecount; ++k) {
            const Fraction f = pictureFraction(placepictures[std::size_t(k)].toInt());
            if (f.denominator == 0) continue;
            ctl("fupper", k).setText(QString::number(f.numerator));
            ctl("flower", k).setText(QString::number(f.denominator));
        }
    }

    QString placePicture(int k) const { return k >= 1 && k <= kPlaces ? placepictures[std::size_t(k)] : QString(); }

private:
    // Turns the place's picture number into an answer text, "5" into "01-02", and compares both
    // boxes with it. The range test drops index 0, the template, and places that are not finished
    // yet.
    void markPlace(int k) {
        if (k < 1 || k > placecount) return;
        answer = checkval(placepictures[std::size_t(k)], answer);
        showMark(ctl("ians", k), markFraction(answer, ctl("fupper", k).text(), ctl("flower", k).text()));
    }
    void highlight(int k) {
        ctl("bshape", k).setBorderColor(kDarkGrey);
        ctl("sshape", k).setBorderColor(kDarkGrey);
    }
    // Resets all the places, since highlight keeps no record of the one it darkened.
    void clearHighlight() {
        for (int k = 1; k <= placecount; ++k) {
            ctl("bshape", k).setBorderColor(kLightGrey);
            ctl("sshape", k).setBorderColor(kLightGrey);
        }
    }

    std::array<QString, kPlaces + 1> placepictures{};
    int placecount = 0;
    // Kept between calls because checkval hands back the previous text when a picture number
    // cannot be read.
    QString answer;
    std::array<int, 21> sheetpictures{};
};
SB_REGISTER_FACILITY("fractionform", fractionform, screenDesign)

} // namespace sb::fractions
