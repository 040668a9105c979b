// "READ THE FRACTIONS": 21 fraction pictures with a numerator and a
// denominator box under each; a tip view that shows the fractions and a test
// view that marks every typed fraction.
#include "facilities/fractions/fractionlogic.h"
#include "facilities/fractions/fractionsheets.h"
#include "facilities/fractions/screenart.h"
#include "platform/cues.h"
#include "platform/pictures.h"
#include "shell/modulestate.h"
#include "shell/printpanel.h"
#include "shell/screenservices.h"
#include "shell/workedpanels.h"

#include <array>

namespace sb::fractions {

namespace {

constexpr std::int64_t kLightGrey = 12632256, kDarkGrey = 4210752;
constexpr int kPlaces = 21;
constexpr int kColumnStep = 1950, kRowStep = 2420;

constexpr ControlSpec kTipButton{.kind = Kind::Label, .name = "lbltip", .left = 4920, .top = 2520, .width = 2055,
                                 .height = 375, .tip = "VIEW FRACTIONS"};
constexpr ControlSpec kTestButton{.kind = Kind::Label, .name = "lbltest", .left = 7200, .top = 2520, .width = 2055,
                                  .height = 375, .tip = "GIVE EXAM"};

std::vector<ControlSpec> makeControls() {
    const ControlFont box{"Verdana", 8.25, true};
    std::vector<ControlSpec> c = {
        {.kind = Kind::Label, .name = "Label3", .left = 240, .top = 1920, .width = 14205, .height = 375,
         .caption = "Follows the instruction and find the fraction", .font = {"Tahoma", 9, true}, .fore = 32768,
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
        kTipButton,
        kTestButton,
        {.kind = Kind::Shape, .name = "shp1", .left = 4930, .top = 2640, .width = 120, .height = 120,
         .fill = kDarkGrey, .border = kNone},
        {.kind = Kind::Shape, .name = "shp2", .left = 7230, .top = 2640, .width = 120, .height = 120,
         .visible = false, .fill = kDarkGrey, .border = kNone},
        {.kind = Kind::Label, .name = "lblrefresh", .left = 9360, .top = 2400, .width = 495, .height = 615,
         .tip = "REFRESH", .glyph = art::Glyph::Refresh},
        {.kind = Kind::Label, .name = "lblprint", .left = 13800, .top = 2400, .width = 615, .height = 615,
         .tip = "PRINT", .glyph = art::Glyph::Print},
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
    };
    worked::addPrintPanel(c, {.left = 6120, .top = 4080, .band = "Shape5", .solutionCaption = "SOLUTION",
                              .exerciseName = "lblexercise"});
    c.insert(c.end(), {kHelpButton, kMinimizeButton, kCloseButton});
    return c;
}

std::vector<ArtItem> makeArt() {
    std::vector<ArtItem> a = baseArt("READ THE FRACTIONS", 3, "\xF0\x9F\x8D\x95", "\xF0\x9F\x8D\xB0");
    a.push_back({.kind = ArtKind::Toolbar, .left = 45, .top = 2340, .width = 14565, .height = 735, .accent = 3});
    addPlate(a, kTipButton, "VIEW FRACTIONS");
    addPlate(a, kTestButton, "GIVE EXAM");
    a.push_back({.kind = ArtKind::Panel, .left = 360, .top = 3090, .width = 14040, .height = 7380});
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

const char* const kPlaceArrays[] = {"fraction", "bshape", "sshape", "fupper", "fline", "flower", "ians"};

} // namespace

class fractionform : public Screen {
public:
    fractionform() : Screen("fractionform", controls(), artwork()) {}

    void Form_Load() override {
        onClick("lbltip", [this] { lbltip_Click(); });
        onClick("lbltest", [this] { lbltest_Click(); });
        onClick("lblrefresh", [this] { lblrefresh_Click(); });
        for (const char* box : {"fupper", "flower"}) {
            attachDigitBox(this, box);
            on(box, Ev::Change, [this](EvArgs& a) {
                if (M().value[1] == 0) markPlace(a.index);
            });
            on(box, Ev::MouseMove, [this](EvArgs& a) { highlight(a.index); });
        }
        onClick("ians", [this](int k) {
            PlayCue("\\wave\\fac2s2.wav");
            markPlace(k);
        });
        on("Form", Ev::MouseMove, [this](EvArgs&) { clearHighlight(); });
        onClick("lblprint", [this] { openPrintPanel(this); });
        attachPrintPanel(
            this, [this] { printPanelExercise(this, [this](bool drawNew) { return fractionExercise(sheetpictures, drawNew); }); },
            [this] { printPanelSolution(this, [] { return fractionSolution(); }); });
        attachFrameButtons(this, "READ FRACTIONS");

        M().value[1] = 0;
        resetPrintPanel(this);
        M().viewmode = 1;
        fractionauto();
    }

    // Removes the places made before and makes 21 new ones with distinct pictures.
    void fractionproc() {
        for (int k = placecount; k >= 1; --k)
            for (const char* name : kPlaceArrays) unloadElement(name, k);
        placecount = 0;
        // The pictures are drawn first, to decode while the places are made.
        ShufflePermutation(kPictureCount);
        for (int k = 1; k <= kPlaces; ++k) PrefetchScreenPicture(fractionPicture(M().shuffledlist[std::size_t(k)]));
        for (int k = 1; k <= kPlaces; ++k) {
            const int dx = kColumnStep * ((k - 1) % 7), dy = kRowStep * ((k - 1) / 7);
            for (const char* name : kPlaceArrays) {
                Ctl t = ctl(name, 0);
                Ctl e = loadElement(name, k);
                if (e.kind() == Kind::Line) e.setLine(t.x1() + dx, t.y1() + dy, t.x2() + dx, t.y2() + dy);
                else e.move(t.left() + dx, t.top() + dy);
                e.setVisible(true);
            }
            ctl("ians", k).setPicture("/que1.gif");
            placecount = k;
        }
        for (int k = 1; k <= kPlaces; ++k) {
            const int n = M().shuffledlist[std::size_t(k)];
            Ctl pic = ctl("fraction", k);
            pic.setPicture(fractionPicture(n));
            pic.setTag(fractionPicture(n));
            placepictures[std::size_t(k)] = QString::number(n);
        }
    }

    // The tip view: new places, each showing its fraction.
    void fractionauto() {
        fractionproc();
        M().value[1] = 1;
        for (int k = 1; k <= placecount; ++k) {
            const Fraction f = pictureFraction(placepictures[std::size_t(k)].toInt());
            if (f.denominator == 0) continue;
            ctl("fupper", k).setText(QString::number(f.numerator));
            ctl("flower", k).setText(QString::number(f.denominator));
        }
    }

    QString placePicture(int k) const { return k >= 1 && k <= kPlaces ? placepictures[std::size_t(k)] : QString(); }

private:
    void lbltip_Click() {
        PlayCue("\\wave\\icheck.wav");
        showView(1);
        fractionauto();
        M().viewmode = 1;
        ctl("lbltip").setEnabled(false);
        ctl("lbltest").setEnabled(true);
    }
    void lbltest_Click() {
        PlayCue("\\wave\\refresh.wav");
        showView(2);
        M().value[1] = 0;
        fractionproc();
        M().viewmode = 2;
        ctl("lbltip").setEnabled(true);
        ctl("lbltest").setEnabled(false);
    }
    void lblrefresh_Click() {
        PlayCue("\\wave\\refresh.wav");
        if (M().viewmode == 1) {
            showView(1);
            fractionauto();
        } else if (M().viewmode == 2) {
            showView(2);
            M().value[1] = 0;
            fractionproc();
        }
    }
    void showView(int view) {
        ctl("shp1").setVisible(view == 1);
        ctl("shp2").setVisible(view == 2);
    }

    void markPlace(int k) {
        if (k < 1 || k > placecount) return;
        answer = checkval(placepictures[std::size_t(k)], answer);
        showMark(ctl("ians", k), markFraction(answer, ctl("fupper", k).text(), ctl("flower", k).text()));
    }
    void highlight(int k) {
        ctl("bshape", k).setBorderColor(kDarkGrey);
        ctl("sshape", k).setBorderColor(kDarkGrey);
    }
    void clearHighlight() {
        for (int k = 1; k <= placecount; ++k) {
            ctl("bshape", k).setBorderColor(kLightGrey);
            ctl("sshape", k).setBorderColor(kLightGrey);
        }
    }

    std::array<QString, kPlaces + 1> placepictures{};
    int placecount = 0;
    QString answer;
    std::array<int, 21> sheetpictures{};
};
SB_REGISTER_SCREEN("fractionform", fractionform)

} // namespace sb::fractions
