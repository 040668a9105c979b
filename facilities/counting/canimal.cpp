// Count animals and birds: 2 to 20 pictures of one kind; the child counts
// them by eye and types the count, or clicks them one by one. The 32 kinds
// come in a shuffled order, so that none repeats within a round.
#include "facilities/counting/countinglogic.h"
#include "facilities/counting/countingsheets.h"
#include "platform/cues.h"
#include "shell/facility.h"
#include "shell/levelwords.h"
#include "shell/modulestate.h"
#include "shell/screenservices.h"

#include <array>
#include <vector>

namespace sb::counting {

namespace {

using namespace facility;

// Shows a number of pictures of one animal or bird and judges the count the child types or clicks
// together. Start, a level choice and a refresh all lead to cntshape, which draws the count, moves
// to the next kind in the shuffled order and loads the pictures. Clicked pictures and the star
// both write into Text39, so typed, clicked and given answers are judged in one place,
// Text39_Change. The count on the screen and the animals of the printed sheet are kept apart, so
// printing does not alter the problem being solved.
constexpr int kMarkerLefts[3] = {4430, 6400, 8390};

const std::vector<ControlSpec>& controls() {
    // Picture 0 of ian1 is a hidden pattern from which cntshape loads the visible ones. The answer
    // box takes two characters, enough for the highest count of 20.
    static const std::vector<ControlSpec> c = {
        {.kind = Kind::Label, .name = "Label1", .left = 1320, .top = 1920, .width = 12135, .height = 255,
         .caption = "Click on the animals or birds to count them one by one, or count them yourself and type "
                    "your answer",
         .font = {"Tahoma", 9, true}, .fore = 0x008000, .align = AlignCenter},
        slot(Part::Levels),
        slot(Part::Tools),
        {.kind = Kind::Image, .name = "ian1", .index = 0, .left = 480, .top = 3480, .width = 1800, .height = 1800,
         .visible = false, .stretch = true},
        {.kind = Kind::Shape, .name = "Shape1", .left = 5355, .top = 9920, .width = 3255, .height = 480,
         .fill = 0xFFFFFF, .border = 0x808080},
        {.kind = Kind::Label, .name = "Label33", .left = 5310, .top = 10050, .width = 2025, .height = 255,
         .font = {"Verdana", 9, true}, .fore = 0x404040, .align = AlignRight},
        {.kind = Kind::TextBox, .name = "Text39", .left = 7440, .top = 9960, .width = 495, .height = 390,
         .font = {"Verdana", 9.75, true}, .fore = 0x000080, .back = 0xFFFFFF, .align = AlignCenter, .boxed = true,
         .maxLength = 2},
        {.kind = Kind::Image, .name = "iresult", .index = 1, .left = 8040, .top = 9960, .width = 375, .height = 375,
         .picture = "/que1.gif"},
    };
    return c;
}

const std::vector<ArtItem>& artwork() {
    static const std::vector<ArtItem> a = {
        {.kind = ArtKind::Panel, .left = 330, .top = 3330, .width = 13950, .height = 6090},
        artSlot(ArtPart::Cards),
    };
    return a;
}

const Design& screenDesign() {
    static const Design d = [] {
        // The levels are built first and apart, because the marker positions are added in a loop
        // before the finished value goes into the design. Their order must follow the buttons.
        Levels levels{.buttons = {levelButton("opteasy", {4560, 2640, 1455, 255}, kLevelWords[0]),
                                  levelButton("optmedium", {6480, 2640, 1455, 255}, kLevelWords[1]),
                                  levelButton("opthard", {8520, 2640, 1455, 255}, kLevelWords[2])},
                      .marker = markerShape("Shape4", {kMarkerLefts[0], 2670, 120, 120}),
                      .flags = {5, 3},
                      .panel = PanelStep::Reset,
                      .card = {.look = CardLook::Counting, .captions = {std::begin(kLevelWords), std::end(kLevelWords)}}};
        for (int left : kMarkerLefts) levels.markerAt.push_back({left, 2670});
        return Design{
            .name = "canimal",
            .heading = {.look = kCountingLook, .title = "COUNT ANIMALS AND BIRDS", .accent = 9,
                        .leftPicture = "\U0001F981", .rightPicture = "\U0001F99C"},
            .frame = {.helpTitle = "COUNT ANIMALS AND BIRDS"},
            .tools = {refreshTool("lblrefresh", {12840, 2400, 495, 615}, "NEW ANIMALS"),
                      printTool("lblprint", {13320, 2400, 495, 615}),
                      starTool("lbltip", {13920, 2400, 495, 615}, "ANSWER")},
            .print = {.look = PanelLook::Option, .band = "Shape5", .closeCue = kCoinCue,
                      .same = PrintPanel::Same::ChosenOnNew},
            .levels = {levels},
        };
    }();
    return d;
}

} // namespace

class canimal : public FacilityScreen {
public:
    canimal() : FacilityScreen(screenDesign(), controls(), artwork()) {}

    // For looking at the screen: the kind and count of the problem shown.
    int kind() const { return kind_; }
    int count() const { return n_; }

protected:
    void start() override {
        clicks_ = 0;
        ShufflePermutation(32);
        // The order is copied out of the shared list, so a later shuffle made elsewhere does not
        // disturb the round in progress.
        order_.assign(M().shuffledlist.begin(), M().shuffledlist.end());
        // cntshape steps forward before it reads, so the first kind shown is entry 1; entry 0 is
        // never used.
        position_ = 0;
        cntshape();
    }

    void bind() override {
        onClick("ian1", [this](int i) { ian1_Click(i); });
        attachDigitBox(this, "Text39");
        on("Text39", Ev::Change, [this](EvArgs&) { Text39_Change(); });
    }

    void levelChosen(int, int) override { cntshape(); }

    void refreshClicked() override {
        ctl("optnew").setValue(1);
        cntshape();
    }

    void starToolClicked(int) override { lbltip_Click(); }

    bool sheetKept() const override { return sheetDrawn_; }

    std::optional<Report> exerciseSheet(bool drawNew) override {
        if (drawNew) {
            // The sheet draws its own animals and counts and does not touch n_ or kind_. It is
            // kept so that the solution answers the exercise last drawn.
            sheet_ = drawAnimalSheet(programDraws(), ShuffledList, level());
            sheetDrawn_ = true;
        }
        return animalCountSheet(sheet_, level(), false);
    }

    std::optional<Report> solutionSheet() override { return animalCountSheet(sheet_, level(), true); }

private:
    bool starred_ = false; // the star wrote the answer: clicks count no more until a new problem
    int clicks_ = 0;
    int n_ = 0, kind_ = 0;
    std::vector<std::int32_t> order_; // the kind order, 1..32
    int position_ = 0;
    // sheet_ always holds a value, even before anything is drawn, so this flag is what tells a
    // real sheet from the empty one.
    bool sheetDrawn_ = false;
    AnimalSheet sheet_{};

    void cntshape() {
        clicks_ = 0;
        starred_ = false;
        // Removes up to 21 pictures, one more than the highest count, so none of a larger earlier
        // problem can remain. Pattern 0 is left in place for the loads below.
        for (int k = 21; k >= 1; --k) unloadElement("ian1", k);
        ctl("Text39").setText({});
        showMark(ctl("iresult", 1), Mark::Empty);
        n_ = drawAnimalCount(programDraws(), level());
        for (int j = 1; j <= n_; ++j) {
            Ctl pic = loadElement("ian1", j);
            pic.setBoxed(false);
            pic.setEnabled(true);
            // Seven pictures to a row, 1975 apart, which leaves a gap of 175 between pictures 1800
            // wide. Picture 8 starts the second row at 480, 5455, and picture 20 lands at 10355,
            // 7430, in the third.
            pic.move(480 + 1975 * ((j - 1) % 7), 3480 + 1975 * ((j - 1) / 7));
            pic.setVisible(true);
        }
        ++position_;
        // When the round is used up a new order is drawn and reading starts again at entry 1. The
        // second test keeps the position inside the list whatever its length.
        if (position_ > 32 || position_ >= int(order_.size())) {
            ShufflePermutation(32);
            order_.assign(M().shuffledlist.begin(), M().shuffledlist.end());
            position_ = 1;
        }
        // Kind 1 stands in if the list is too short to have this entry, so the caption and the
        // picture always have a kind to show.
        kind_ = order_.size() > std::size_t(position_) ? order_[std::size_t(position_)] : 1;
        ctl("Label33").setCaption(animalCaption(kind_));
        const QString picture = QString("/animal/an%1.jpg").arg(kind_);
        for (int j = 1; j <= n_; ++j) ctl("ian1", j).setPicture(picture);
        ctl("Text39").setFocus();
    }

    void ian1_Click(int index) {
        Ctl pic = ctl("ian1", index);
        // A clicked picture is disabled below, so it counts only once. After the star has given
        // the answer no picture counts, or the next click would overwrite that answer.
        if (!pic || !pic.enabled() || starred_) return;
        PlayCue(facility::kKeyCue);
        pic.setBoxed(true);
        pic.setEnabled(false);
        ++clicks_;
        // The number of clicks replaces whatever was typed: with 7 in the box, the first click
        // writes 1. The text change then has the count judged, so no mark is set here.
        ctl("Text39").setText(QString::number(clicks_));
    }

    // The count is written and marked right.
    void lbltip_Click() {
        starred_ = true;
        // The first function writes the count and frames all pictures, the second has the result
        // judged. They are separate because Text39_Change ignores changes made while the star is
        // writing.
        answerByStar(1, [&] {
            ctl("Text39").setText(QString::number(n_));
            for (int j = 1; j <= n_; ++j) ctl("ian1", j).setBoxed(true);
        }, [&] { Text39_Change(); });
    }

    void Text39_Change() {
        if (starWriting()) return;
        const QString t = ctl("Text39").text();
        // An empty box means there is no answer yet, so the mark goes back to empty instead of
        // wrong.
        if (t.isEmpty()) {
            for (int j = 1; j <= n_; ++j) ctl("ian1", j).setBoxed(false);
            showMark(ctl("iresult", 1), Mark::Empty);
            return;
        }
        // Runs after each change, so a count of 12 is judged once at 1 and again at 12.
        showMark(ctl("iresult", 1), judgeCount(t, n_));
    }
};
SB_REGISTER_FACILITY("canimal", canimal, screenDesign)

} // namespace sb::counting
