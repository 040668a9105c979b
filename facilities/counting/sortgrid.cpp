// The sort-and-count grids: a grid of pictures of four to six kinds that the
// child rearranges two at a time and then counts kind by kind. One design,
// three variants (balls, flowers, cars).
#include "facilities/counting/countinglogic.h"
#include "facilities/counting/countboxes.h"
#include "platform/cues.h"
#include "shell/facility.h"
#include "shell/moduleviews.h"
#include "shell/screenservices.h"

#include <array>
#include <vector>

namespace sb::counting {

namespace {

using namespace facility;

// The numbers that make one screen out of the shared code. The position arrays have room for six
// kinds; a variant with fewer fills the rest with 0, and the loops stop at kinds before reaching
// them.
struct SortVariant {
    const char* name;
    const char* title; // caption and help title
    int kinds;
    // Must be a multiple of columns, since ownArt divides the two to get the number of rows and
    // would lose a part row.
    int pictures;
    int columns;
    int firstTop;
    int stepRight, stepDown;
    int width, height; // of the template
    const char* picture; // "/car/ball" + k + ".jpg"
    std::array<int, 6> boxLefts;
    int boxWidth;
    std::array<int, 6> markLefts;
    int markTop;
    const char* instruction;
    int starLeft, starTop;
    const char* leftEmoji;
    const char* rightEmoji;
    int accent;
    int sampleWidth, sampleHeight; // kind samples beside the boxes
};

// Five rows of nine. The last row ends at 3120 + 4 * 1350 + 1050 = 9570, just above the toolbar at
// 9640; a larger step or picture would run into it.
const SortVariant kBalls{"sortform", "SORT AND COUNT BALLS", 6, 45, 9, 3120, 1600, 1350, 1050, 1050, "/car/ball",
                         {1360, 3640, 5910, 8460, 10800, 13070}, 420, {1920, 4260, 6500, 9080, 11400, 13650}, 9890,
                         "CLICK ON TWO BALLS TO CHANGE THEIR PLACES. KEEP THE SAME BALLS TOGETHER AND COUNT THEM.",
                         13800, 2400, "\u26BD", "\U0001F3C0", 2, 600, 600};
const SortVariant kFlowers{"sortform1", "SORT AND COUNT FLOWERS", 5, 32, 8, 3120, 1700, 1650, 1500, 1500, "/car/fl",
                           {1500, 4270, 7140, 9960, 12730, 0}, 430, {2130, 4890, 7750, 10610, 13330, 0}, 9885,
                           "CLICK ON TWO FLOWERS TO CHANGE THEIR PLACES. KEEP THE SAME FLOWERS TOGETHER AND COUNT THEM.",
                           13920, 2400, "\U0001F338", "\U0001F33B", 4, 660, 660};
const SortVariant kCars{"sortform2", "SORT AND COUNT CARS", 4, 16, 4, 3250, 3500, 1650, 3300, 1245, "/car/ca",
                        {2200, 5670, 9200, 12810, 0, 0}, 420, {2850, 6320, 9830, 13420, 0, 0}, 9885,
                        "CLICK ON TWO CARS TO CHANGE THEIR PLACES. KEEP THE SAME CARS TOGETHER AND COUNT THEM.",
                        13920, 2400, "\U0001F697", "\U0001F699", 3, 1400, 530};

QString kindPicture(const SortVariant& v, int k) { return QString(v.picture) + QString::number(k) + ".jpg"; }

// The picture with index 0 is a hidden template from which mcar loads the real ones. Boxes and
// marks are numbered from 1 like the kinds, while the position arrays start at 0, hence the k - 1.
std::vector<ControlSpec> ownControls(const SortVariant& v) {
    std::vector<ControlSpec> rows = {
        {.kind = Kind::Label, .name = "Label2", .left = 360, .top = 2620, .width = 12600, .height = 285,
         .caption = v.instruction, .font = {"Verdana", 9, true}, .fore = 0x800000, .align = AlignCenter},
        slot(Part::Tools),
        {.kind = Kind::Image, .name = "icar", .index = 0, .left = 480, .top = v.firstTop, .width = v.width,
         .height = v.height, .visible = false, .picture = ""},
    };
    for (int k = 1; k <= v.kinds; ++k) {
        // Two characters are enough, as the largest variant has 45 pictures in all.
        rows.push_back({.kind = Kind::TextBox, .name = "tcans", .index = k, .left = v.boxLefts[std::size_t(k - 1)],
                        .top = 9900, .width = v.boxWidth, .height = 375, .font = {"Verdana", 9.75, true},
                        .fore = 0x404040, .back = 0xFFFFFF, .align = AlignCenter, .maxLength = 2});
        rows.push_back({.kind = Kind::Image, .name = "icresult", .index = k,
                        .left = v.markLefts[std::size_t(k - 1)], .top = v.markTop, .width = 375, .height = 375,
                        .picture = "/que1.gif"});
    }
    return rows;
}

std::vector<ArtItem> ownArt(const SortVariant& v) {
    std::vector<ArtItem> art;
    const int rows = v.pictures / v.columns;
    // Encloses the grid with margins of 180 at the sides and 150 above and below. For the balls
    // the width is 8 * 1600 + 1050 + 360 = 14210.
    art.push_back({.kind = ArtKind::Panel, .left = 300, .top = v.firstTop - 150,
                   .width = (v.columns - 1) * v.stepRight + v.width + 360,
                   .height = (rows - 1) * v.stepDown + v.height + 300});
    art.push_back({.kind = ArtKind::Toolbar, .left = 45, .top = 9640, .width = 14565, .height = 900,
                   .accent = v.accent});
    // Shared by the three variants and not to be cleared, since their art points into it. When the
    // vector grows, the byte arrays move but their heap data stays put, so pointers taken earlier
    // remain good.
    static std::vector<QByteArray> names; // art keeps C strings
    for (int k = 1; k <= v.kinds; ++k) {
        names.push_back(kindPicture(v, k).toUtf8());
        const int boxLeft = v.boxLefts[std::size_t(k - 1)];
        // The sample ends 90 before its box and is centred on the box's middle line, 10087. For
        // the first ball: left 1360 - 600 - 90 = 670, top 10087 - 300 = 9787.
        art.push_back({.kind = ArtKind::Picture, .left = boxLeft - v.sampleWidth - 90,
                       .top = 10087 - v.sampleHeight / 2, .width = v.sampleWidth, .height = v.sampleHeight,
                       .text = names.back().constData()});
    }
    return art;
}

Design designOf(const SortVariant& v) {
    return Design{
        .name = v.name,
        .heading = {.look = kCountingLook, .title = v.title, .accent = v.accent, .leftPicture = v.leftEmoji,
                    .rightPicture = v.rightEmoji},
        .frame = {.helpTitle = v.title},
        .tools = {refreshTool("lblrefresh", {13230, 2400, 495, 615}, "NEW PICTURES"),
                  starTool("lbltip", {v.starLeft, v.starTop, 495, 615}, "ANSWERS")},
    };
}

using Parts = VariantParts;
template <const SortVariant& V>
const Parts& partsOf() {
    // Each variant has its own instantiation and so its own static set, built on first use. The
    // screen and the registration read the same one.
    static const Parts p{designOf(V), ownControls(V), ownArt(V)};
    return p;
}
template <const SortVariant& V>
const Design& designFor() {
    return partsOf<V>().design;
}

class SortGrid : public FacilityScreen {
public:
    // Keeps references to the variant and its parts, which are static objects. The subclasses
    // below do no more than choose them.
    SortGrid(const SortVariant& v, const Parts& p) : FacilityScreen(p.design, p.controls, p.art), v_(v) {}

protected:
    void start() override {
        // The counter lives in the shared module state and may hold another screen's value.
        // Without the reset, mcar would unload pictures this screen never loaded.
        M().imgcounter = 0;
        loading_ = true;
        mcar();
        loading_ = false;
    }

    void bind() override {
        onClick("icar", [this](int i) { icar_Click(i); });
        on("icar", Ev::MouseMove, [this](EvArgs& a) { getborder(a.index); });
        // The boxes get functions, not numbers, so the counts are looked up when needed and stay
        // right after a new draw.
        attachCountBoxes(this, "tcans", "icresult", v_.kinds, [this](int k) { return count(k); },
                         [this](int k) { return starWriting(k); });
    }

    void refreshClicked() override { mcar(); }
    void starToolClicked(int) override { lbltip_Click(); }

private:
    const SortVariant& v_;
    bool loading_ = false;

    int count(int k) const { return k >= 1 && k <= 6 ? state::kKindCounts.at(k) : 0; }

    // Starts a new round: drops a half-made pick, unloads the old pictures, empties boxes and
    // marks, lays out the places, then draws the kinds and puts their pictures in.
    void mcar() {
        ModuleState& m = M();
        m.pickstate = 1;
        for (; m.imgcounter >= 1; --m.imgcounter) unloadElement("icar", m.imgcounter);
        for (int k = 1; k <= v_.kinds; ++k) {
            ctl("tcans", k).setText({});
            showMark(ctl("icresult", k), Mark::Empty);
        }
        for (int k = 1; k <= v_.pictures; ++k) {
            Ctl pic = loadElement("icar", k);
            // Places fill row by row. Ball 11 has r = 10 / 9 = 1 and c = 10 % 9 = 1, so it stands
            // at left 2080, top 4470.
            const int r = (k - 1) / v_.columns, c = (k - 1) % v_.columns;
            pic.move(480 + c * v_.stepRight, v_.firstTop + r * v_.stepDown, v_.width, v_.height);
            pic.setBoxed(false);
            pic.setVisible(true);
            m.imgcounter = std::int16_t(k);
        }
        const KindDraw d = drawKinds(programDraws(), v_.pictures, v_.kinds);
        // Six slots are written even for four kinds, so that counts left by a variant with more
        // kinds do not linger in the shared state.
        for (int k = 1; k <= 6; ++k) state::kKindCounts.at(k) = k <= v_.kinds ? d.counts[std::size_t(k)] : 0;
        for (int k = 1; k <= v_.pictures; ++k) ctl("icar", k).setPicture(kindPicture(v_, d.kinds[std::size_t(k)]));
        // During start the focus is left alone; on later rounds it goes to the first box, ready
        // for counting.
        if (!loading_) ctl("tcans", 1).setFocus();
    }

    // The first click stores a picture's index and place, the second exchanges the two places. The
    // pictures move and keep their indexes, so places are read from the controls. Clicking one
    // picture twice puts it back where it was and ends the pick.
    void icar_Click(int index) {
        PlayCue(facility::kStarCue);
        ModuleState& m = M();
        const Ctl pic = ctl("icar", index);
        if (m.pickstate == 1) {
            m.pickindexa = index;
            m.pickleft1 = pic.left();
            m.picktop1 = pic.top();
            m.pickstate = 2;
        } else {
            // A first pick never completes a swap by itself: only the next click does.
            m.pickindexb = index;
            m.pickleft2 = pic.left();
            m.picktop2 = pic.top();
            ctl("icar", m.pickindexb).move(m.pickleft1, m.picktop1);
            ctl("icar", m.pickindexa).move(m.pickleft2, m.picktop2);
            m.pickstate = 1;
        }
    }

    void getborder(int index) {
        for (int k = 1; k <= M().imgcounter; ++k) ctl("icar", k).setBoxed(k == index);
    }

    // Handles the answer boxes first, then repaints the pictures in index order, kind by kind.
    // With counts of 10 and 7, pictures 1 to 10 show kind 1 and 11 to 17 show kind 2.
    void lbltip_Click() {
        for (int k = 1; k <= v_.kinds; ++k)
            answerByStar(k, [&] { ctl("tcans", k).setText(QString::number(count(k))); },
                       [&] { judgeCountBox(this, "tcans", "icresult", k, count(k)); });
        int element = 1;
        // The check against imgcounter keeps element on loaded pictures should the counts add up
        // to more.
        for (int k = 1; k <= v_.kinds; ++k)
            for (int j = 0; j < count(k) && element <= M().imgcounter; ++j)
                ctl("icar", element++).setPicture(kindPicture(v_, k));
    }
};

class sortform : public SortGrid {
public:
    sortform() : SortGrid(kBalls, partsOf<kBalls>()) {}
};
class sortform1 : public SortGrid {
public:
    sortform1() : SortGrid(kFlowers, partsOf<kFlowers>()) {}
};
class sortform2 : public SortGrid {
public:
    sortform2() : SortGrid(kCars, partsOf<kCars>()) {}
};

} // namespace

SB_REGISTER_FACILITY("sortform", sortform, designFor<kBalls>)
SB_REGISTER_FACILITY("sortform1", sortform1, designFor<kFlowers>)
SB_REGISTER_FACILITY("sortform2", sortform2, designFor<kCars>)

} // namespace sb::counting
