// Count animals and birds: 2 to 20 pictures of one kind; the child counts
// them by eye and types the count, or clicks them one by one. The 32 kinds
// come in a shuffled order, so that none repeats within a round.
#include "facilities/counting/countinglogic.h"
#include "facilities/counting/countingsheets.h"
#include "facilities/counting/countingui.h"
#include "platform/cues.h"
#include "platform/screen.h"
#include "shell/modulestate.h"
#include "shell/screenservices.h"

#include <array>
#include <vector>

namespace sb::counting {

namespace {

constexpr int kMarkerLefts[4] = {0, 4430, 6400, 8390};

const ControlSpec kLevels[3] = {
    {.kind = Kind::Label, .name = "opteasy", .left = 4560, .top = 2640, .width = 1455, .height = 255, .tip = "EASY"},
    {.kind = Kind::Label, .name = "optmedium", .left = 6480, .top = 2640, .width = 1455, .height = 255,
     .tip = "MEDIUM"},
    {.kind = Kind::Label, .name = "opthard", .left = 8520, .top = 2640, .width = 1455, .height = 255, .tip = "HARD"},
};

const std::vector<ControlSpec>& controls() {
    static const std::vector<ControlSpec> c = [] {
        std::vector<ControlSpec> rows = {
            {.kind = Kind::Label, .name = "Label1", .left = 1320, .top = 1920, .width = 12135, .height = 255,
             .caption = "Click on the animals or birds to count them automatically / One by one count animals or "
                        "birds and type your answer",
             .font = {"Tahoma", 9, true}, .fore = 0x008000, .align = AlignCenter},
            kLevels[0], kLevels[1], kLevels[2],
            {.kind = Kind::Shape, .name = "Shape4", .left = 4430, .top = 2670, .width = 120, .height = 120, .fill = 0,
             .border = kNone},
            {.kind = Kind::Label, .name = "lblrefresh", .left = 12840, .top = 2400, .width = 495, .height = 615,
             .tip = "NEW ANIMALS", .glyph = art::Glyph::Refresh},
            {.kind = Kind::Label, .name = "lblprint", .left = 13320, .top = 2400, .width = 495, .height = 615,
             .tip = "PRINT", .glyph = art::Glyph::Print},
            {.kind = Kind::Label, .name = "lbltip", .left = 13920, .top = 2400, .width = 495, .height = 615,
             .tip = "ANSWER", .glyph = art::Glyph::Star},
            {.kind = Kind::Image, .name = "ian1", .index = 0, .left = 480, .top = 3480, .width = 1800, .height = 1800,
             .visible = false, .stretch = true},
            {.kind = Kind::Shape, .name = "Shape1", .left = 5355, .top = 9920, .width = 3255, .height = 480,
             .fill = 0xFFFFFF, .border = 0x808080},
            {.kind = Kind::Label, .name = "Label33", .left = 5310, .top = 10050, .width = 2025, .height = 255,
             .font = {"Verdana", 9, true}, .fore = 0x404040, .align = AlignRight},
            {.kind = Kind::TextBox, .name = "Text39", .left = 7440, .top = 9960, .width = 495, .height = 390,
             .font = {"Verdana", 9.75, true}, .fore = 0x000080, .back = 0xFFFFFF, .align = AlignCenter,
             .boxed = true, .maxLength = 2},
            {.kind = Kind::Image, .name = "iresult", .index = 1, .left = 8040, .top = 9960, .width = 375,
             .height = 375, .picture = "/que1.gif"},
        };
        rows.insert(rows.end(), {kHelpButton, kMinimizeButton, kCloseButton});
        addCountingPrintPanel(rows);
        return rows;
    }();
    return c;
}

const std::vector<ArtItem>& artwork() {
    static const std::vector<ArtItem> a = [] {
        std::vector<ArtItem> art = countingHeading("COUNT ANIMALS AND BIRDS", 9, "\U0001F981", "\U0001F99C");
        art.push_back({.kind = ArtKind::Panel, .left = 330, .top = 3330, .width = 13950, .height = 6090});
        addLevelArt(art, kLevels[0], "EASY");
        addLevelArt(art, kLevels[1], "MEDIUM");
        addLevelArt(art, kLevels[2], "HARD");
        return art;
    }();
    return a;
}

} // namespace

class canimal : public Screen {
public:
    canimal() : Screen("canimal", controls(), artwork()) {}

    void Form_Load() override {
        bindHandlers();
        filling_ = false;
        clicks_ = 0;
        ShufflePermutation(32);
        order_.assign(M().shuffledlist.begin(), M().shuffledlist.end());
        position_ = 0;
        ctl("Shape4").move(4430, 2670);
        resetPrintPanel(this);
        optval();
        M().optflag[5] = 1;
        cntshape();
    }

    // For looking at the screen: the kind and count of the problem shown.
    int kind() const { return kind_; }
    int count() const { return n_; }

private:
    bool filling_ = false;
    bool starred_ = false; // the star wrote the answer: clicks count no more until a new problem
    int clicks_ = 0;
    int n_ = 0, kind_ = 0;
    std::vector<std::int32_t> order_; // the kind order, 1..32
    int position_ = 0;
    bool sheetDrawn_ = false;
    AnimalSheet sheet_{};

    int level() const { return M().optflag[7] ? 3 : M().optflag[6] ? 2 : 1; }
    static void optval() { sb::optval({&M().optflag[5], &M().optflag[6], &M().optflag[7]}); }

    void bindHandlers() {
        for (int k = 1; k <= 3; ++k) onClick(kLevels[k - 1].name, [this, k] { level_Click(k); });
        onClick("lblrefresh", [this] {
            PlayCue("\\wave\\refresh.wav");
            filling_ = false;
            ctl("optnew").setValue(1);
            cntshape();
        });
        onClick("ian1", [this](int i) { ian1_Click(i); });
        onClick("lbltip", [this] { lbltip_Click(); });
        attachDigitBox(this, "Text39");
        on("Text39", Ev::Change, [this](EvArgs&) { Text39_Change(); });
        onClick("lblprint", [this] { openPrintPanel(this); });
        attachPrintPanelClose(this);
        onClick("lblexercise", [this] { lblexercise_Click(); });
        onClick("lblsolution", [this] { lblsolution_Click(); });
        attachFrameButtons(this, "COUNT ANIMALS AND BIRDS");
    }

    void level_Click(int k) {
        PlayCue("\\wave\\rbutton.wav");
        ctl("Shape4").move(kMarkerLefts[k], 2670);
        optval();
        M().optflag[std::size_t(4 + k)] = 1;
        resetPrintPanel(this);
        cntshape();
    }

    void cntshape() {
        clicks_ = 0;
        starred_ = false;
        for (int k = 21; k >= 1; --k) unloadElement("ian1", k);
        ctl("Text39").setText({});
        showMark(ctl("iresult", 1), Mark::Empty);
        n_ = drawAnimalCount(programDraws(), level());
        for (int j = 1; j <= n_; ++j) {
            Ctl pic = loadElement("ian1", j);
            pic.setBoxed(false);
            pic.setEnabled(true);
            pic.move(480 + 1975 * ((j - 1) % 7), 3480 + 1975 * ((j - 1) / 7));
            pic.setVisible(true);
        }
        ++position_;
        if (position_ > 32 || position_ >= int(order_.size())) {
            ShufflePermutation(32);
            order_.assign(M().shuffledlist.begin(), M().shuffledlist.end());
            position_ = 1;
        }
        kind_ = order_.size() > std::size_t(position_) ? order_[std::size_t(position_)] : 1;
        ctl("Label33").setCaption(animalCaption(kind_));
        const QString picture = QString("/animal/an%1.jpg").arg(kind_);
        for (int j = 1; j <= n_; ++j) ctl("ian1", j).setPicture(picture);
        ctl("Text39").setFocus();
    }

    void ian1_Click(int index) {
        Ctl pic = ctl("ian1", index);
        if (!pic || !pic.enabled() || starred_) return;
        PlayCue("\\wave\\fac3s1.wav");
        pic.setBoxed(true);
        pic.setEnabled(false);
        ++clicks_;
        ctl("Text39").setText(QString::number(clicks_));
    }

    void lbltip_Click() {
        PlayCue("\\wave\\icheck.wav");
        filling_ = true;
        starred_ = true;
        ctl("Text39").setText(QString::number(n_));
        for (int j = 1; j <= n_; ++j) ctl("ian1", j).setBoxed(true);
        filling_ = false;
    }

    void Text39_Change() {
        if (filling_) return;
        const QString t = ctl("Text39").text();
        if (t.isEmpty()) {
            for (int j = 1; j <= n_; ++j) ctl("ian1", j).setBoxed(false);
            showMark(ctl("iresult", 1), Mark::Empty);
            return;
        }
        showMark(ctl("iresult", 1), judgeCount(t, n_));
    }

    void lblexercise_Click() {
        PlayCue("\\wave\\print.wav");
        if (newChosen(this) || !sheetDrawn_) {
            sheet_ = drawAnimalSheet(programDraws(), ShuffledList, level());
            sheetDrawn_ = true;
            ctl("optsame").setEnabled(true);
            ctl("optsame").setValue(1);
        }
        showSheet(this, animalCountSheet(sheet_, level(), false));
        ctl("lblsolution").setEnabled(true);
    }

    void lblsolution_Click() {
        PlayCue("\\wave\\print.wav");
        showSheet(this, animalCountSheet(sheet_, level(), true));
    }
};
SB_REGISTER_SCREEN("canimal", canimal)

} // namespace sb::counting
