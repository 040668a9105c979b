// Blast balloons and count: six colours of balloons in six columns; the
// child blasts them by clicking and types how many there were.
#include "facilities/counting/countinglogic.h"
#include "facilities/counting/countingsheets.h"
#include "facilities/counting/countingui.h"
#include "platform/cues.h"
#include "platform/screen.h"
#include "shell/modulestate.h"
#include "shell/screenservices.h"
#include "shell/speechvoice.h"
#include "shell/workedpanels.h"

#include <array>
#include <vector>

namespace sb::counting {

namespace {

constexpr int kTemplateLefts[7] = {0, 465, 2790, 5100, 7410, 9750, 12105};
constexpr int kMarkerLefts[4] = {0, 4920, 6700, 8490};
constexpr int kMaximum[4] = {0, 3, 6, 10};
const char* const kArrays[7] = {"", "ian1", "ian2", "ian3", "ian4", "ian5", "ian6"};
const char* const kBalloons[7] = {"", "/balloon/1.jpg", "/balloon/2.jpg", "/balloon/3.jpg",
                                  "/balloon/4.jpg", "/balloon/5.jpg", "/balloon/6.jpg"};
// The coloured column behind each colour's balloons.
constexpr std::int64_t kColumns[7] = {0, 0xE6D2FA, 0xC8E4FF, 0xCDF0D2, 0xFAE1C8, 0xD7EBF5, 0xBEF5FF};

const ControlSpec kLevels[3] = {
    {.kind = Kind::Label, .name = "optnum1", .left = 5160, .top = 2520, .width = 1215, .height = 375, .tip = "EASY"},
    {.kind = Kind::Label, .name = "optnum2", .left = 6840, .top = 2520, .width = 1335, .height = 375, .tip = "MEDIUM"},
    {.kind = Kind::Label, .name = "optnum3", .left = 8640, .top = 2520, .width = 1335, .height = 375, .tip = "HARD"},
};

const std::vector<ControlSpec>& controls() {
    static const std::vector<ControlSpec> c = [] {
        std::vector<ControlSpec> rows;
        // The coloured columns lie under everything else.
        for (int c = 1; c <= 6; ++c)
            rows.push_back({.kind = Kind::Shape, .name = "shpcolumn", .index = c, .left = kTemplateLefts[c] - 150,
                            .top = 3135, .width = 2190, .height = 6560, .shape = ShapeKind::RoundedRectangle,
                            .fill = kColumns[c], .border = 0x808080});
        rows.insert(rows.end(), {
            {.kind = Kind::Label, .name = "Label1", .left = 3720, .top = 1920, .width = 6975, .height = 255,
             .caption = "Click on the balloons to blast them and count", .font = {"Tahoma", 9.75, true},
             .fore = 0x008000, .align = AlignCenter},
            kLevels[0], kLevels[1], kLevels[2],
            {.kind = Kind::Shape, .name = "Shape4", .left = 4920, .top = 2640, .width = 120, .height = 120, .fill = 0,
             .border = kNone},
            {.kind = Kind::Label, .name = "lblrefresh", .left = 12840, .top = 2400, .width = 495, .height = 615,
             .tip = "NEW BALLOONS", .glyph = art::Glyph::Refresh},
            {.kind = Kind::Label, .name = "lblprint", .left = 13320, .top = 2400, .width = 495, .height = 615,
             .tip = "PRINT", .glyph = art::Glyph::Print},
            {.kind = Kind::Label, .name = "istar", .left = 13920, .top = 2400, .width = 495, .height = 615,
             .tip = "ANSWER", .glyph = art::Glyph::Star},
        });
        for (int c = 1; c <= 6; ++c)
            rows.push_back({.kind = Kind::Image, .name = kArrays[c], .index = 0, .left = kTemplateLefts[c],
                            .top = 3285, .width = 900, .height = 1230, .visible = false, .picture = kBalloons[c]});
        rows.insert(rows.end(), {
            {.kind = Kind::Label, .name = "Label2", .left = 5640, .top = 10080, .width = 1575, .height = 255,
             .caption = "Total Balloons :", .font = {"Verdana", 9, true}, .fore = 0x404040},
            {.kind = Kind::TextBox, .name = "txttball", .left = 7290, .top = 10040, .width = 855, .height = 315,
             .font = {"Verdana", 9.75, true}, .fore = 0x000080, .back = 0xFFFFFF, .align = AlignCenter,
             .boxed = true, .maxLength = 3},
            {.kind = Kind::Image, .name = "iresult", .left = 8325, .top = 9990, .width = 375, .height = 375,
             .picture = "/que1.gif"},
        });
        rows.insert(rows.end(), {kHelpButton, kMinimizeButton, kCloseButton});
        addCountingPrintPanel(rows);
        return rows;
    }();
    return c;
}

const std::vector<ArtItem>& artwork() {
    static const std::vector<ArtItem> a = [] {
        std::vector<ArtItem> art = countingHeading("BLAST BALLOONS AND COUNT", 8, "\U0001F388", "\U0001F389");
        art.push_back({.kind = ArtKind::Panel, .left = 5460, .top = 9900, .width = 3420, .height = 600});
        addLevelArt(art, kLevels[0], "EASY");
        addLevelArt(art, kLevels[1], "MEDIUM");
        addLevelArt(art, kLevels[2], "HARD");
        return art;
    }();
    return a;
}

} // namespace

class gballoon : public Screen {
public:
    gballoon() : Screen("gballoon", controls(), artwork()) {}

    void Form_Load() override {
        bindHandlers();
        newspeechvoice(); // the shared voice is made anew, though this screen says nothing
        ctl("Shape4").move(4920, 2640);
        resetPrintPanel(this);
        optval();
        M().optflag[1] = 1;
        m_ = 3;
        tballoons();
    }

private:
    int m_ = 3;                    // most balloons of one colour
    std::array<int, 7> n_{};       // balloons of each colour on the screen
    std::array<int, 7> sheet_{};   // of each block of the last NEW sheet
    bool filling_ = false;

    int total() const {
        int t = 0;
        for (int c = 1; c <= 6; ++c) t += n_[std::size_t(c)];
        return t;
    }
    int level() const { return M().optflag[3] ? 3 : M().optflag[2] ? 2 : 1; }

    static void optval() { sb::optval({&M().optflag[1], &M().optflag[2], &M().optflag[3]}); }

    void bindHandlers() {
        for (int k = 1; k <= 3; ++k) onClick(kLevels[k - 1].name, [this, k] { optnum_Click(k); });
        onClick("lblrefresh", [this] {
            PlayCue("\\wave\\refresh.wav");
            m_ = kMaximum[level()];
            tballoons();
        });
        for (int c = 1; c <= 6; ++c) onClick(kArrays[c], [this, c](int i) { blast(c, i); });
        onClick("istar", [this] { istar_Click(); });
        attachDigitBox(this, "txttball");
        on("txttball", Ev::Change, [this](EvArgs&) {
            if (!filling_) judge();
        });
        on("txttball", Ev::KeyUp, [this](EvArgs& a) {
            if (a.keyCode == 46 || a.keyCode == 8) showMark(ctl("iresult"), Mark::Empty);
            else if (a.keyCode == 13 && !ctl("txttball").text().isEmpty()) judge();
        });
        on("txttball", Ev::LostFocus, [this](EvArgs&) { judge(); });
        worked::wirePrintPanel(
            this, [this](bool solution) { solution ? lblsolution_Click() : lblexercise_Click(); });
        attachFrameButtons(this, "BLAST BALLOONS AND COUNT");
    }

    void judge() { showMark(ctl("iresult"), judgeCount(ctl("txttball").text(), total())); }

    void optnum_Click(int k) {
        PlayCue("\\wave\\rbutton.wav");
        ctl("Shape4").move(kMarkerLefts[k], 2640);
        optval();
        M().optflag[std::size_t(k)] = 1;
        m_ = kMaximum[k];
        ctl("lblsolution").setEnabled(false);
        ctl("optsame").setEnabled(false);
        ctl("optnew").setValue(1);
        tballoons();
    }

    void tballoons() {
        ctl("txttball").setText({});
        showMark(ctl("iresult"), Mark::Empty);
        for (int c = 1; c <= 6; ++c)
            for (int k = 10; k >= 1; --k) unloadElement(kArrays[c], k);
        const std::array<int, 7> drawn = drawBalloonCounts(programDraws(), m_);
        for (int c = 1; c <= 6; ++c) {
            n_[std::size_t(c)] = drawn[std::size_t(c)];
            for (int k = 1; k <= n_[std::size_t(c)]; ++k) {
                Ctl b = loadElement(kArrays[c], k);
                b.setBoxed(false);
                b.move(balloonLeft(kTemplateLefts[c], k), balloonTop(k));
                b.setVisible(true);
            }
        }
        ctl("txttball").setFocus(); // ready for the count
    }

    void blast(int colour, int index) {
        Ctl b = ctl(kArrays[colour], index);
        if (!b || b.boxed()) return;
        PlayCue("\\wave\\Explosion9.wav");
        b.setPicture(QString("/balloon/%1b.jpg").arg(colour));
        b.setBoxed(true);
    }

    void istar_Click() {
        PlayCue("\\wave\\Explosion9.wav");
        filling_ = true;
        for (int c = 1; c <= 6; ++c)
            for (int k = 1; k <= n_[std::size_t(c)]; ++k)
                ctl(kArrays[c], k).setPicture(QString("/balloon/%1b.jpg").arg(c));
        ctl("txttball").setText(QString::number(total()));
        showMark(ctl("iresult"), Mark::Empty);
        filling_ = false;
    }

    void lblexercise_Click() {
        PlayCue("\\wave\\print.wav");
        if (newChosen(this) || sheet_[1] == 0) {
            sheet_ = drawBalloonCounts(programDraws(), m_);
            ctl("optsame").setEnabled(true);
        }
        showSheet(this, balloonSheet(sheet_, level(), false));
        ctl("lblsolution").setEnabled(true);
    }

    void lblsolution_Click() {
        PlayCue("\\wave\\print.wav");
        showSheet(this, balloonSheet(sheet_, level(), true));
    }
};
SB_REGISTER_SCREEN("gballoon", gballoon)

} // namespace sb::counting
