/*
 * Runs an exercise in which a unit weight is added up a given number of times. The start and the
 * refresh tool draw an item and a count, and showQuestion stores both, puts the scale back to rest
 * and enables the picture that belongs to the item. A click on that picture lays it on the pan,
 * and each press of plus or minus then moves the count, the pan, the reading and the mark
 * together. The count lives in the module state and the reading in the caption of lblweight, so
 * the two have to be reset together.
 */
#include "facilities/measurement/wexerciseform.h"

#include "platform/cues.h"
#include "platform/palette.h"
#include "platform/random.h"
#include "shell/modulestate.h"
#include "shell/moduleviews.h"
#include "shell/screenservices.h"
#include "shell/workedpanels.h"

#include <algorithm>

namespace sb::measurement {

using rt::Decimal;
using namespace facility;

namespace {
// clang-format off
const WeightItem kItems[16] = {
    {"i1", "If the weight of chocolate bar is ", "100", " gms and you buy it ", "Gms", "/weight/1.jpg"},
    {"i2", "If the weight of biscuits is ", "25", " gms and you buy it ", "Gms", "/weight/5.jpg"},
    {"i3", "If the weight of candies is ", "50", " gms and you buy it ", "Gms", "/weight/6.jpg"},
    {"i4", "If the weight of oranges is ", "1.5", " pounds and you buy it ", "Pounds", "/weight/3.jpg"},
    {"i5", "If the weight of grapes is ", "1.4", " pounds and you buy it ", "Pounds", "/weight/2.jpg"},
    {"i6", "If the weight of apples is ", "1.6", " pounds and you buy it ", "Pounds", "/weight/11.jpg"},
    {"i10", "If the weight of potatoes is ", "1.2", " pounds and you buy it ", "Pounds", "/weight/4.jpg"},
    {"i8", "If the weight of tomatoes is ", "0.6", " pounds and you buy it ", "Pounds", "/weight/10.jpg"},
    {"i9", "If the weight of green peppers is ", "0.8", " pounds and you buy it ", "Pounds", "/weight/8.jpg"},
    {"i11", "If the weight of wheat flour is ", "1.2", " kgs and you buy it ", "Kgs", "/weight/9.jpg"},
    {"i12", "If the weight of rice is ", "1.5", " kgs and you buy it ", "Kgs", "/weight/7.jpg"},
    {"i13", "If the weight of milk bottle is ", "600", " gms and you buy it ", "Gms", "/weight/15.jpg"},
    {"i14", "If the weight of juice bottle is ", "200", " gms and you buy it ", "Gms", "/weight/12.jpg"},
    {"i15", "If the weight of olive oil is ", "1.25", " kgs and you buy it ", "Kgs", "/weight/13.jpg"},
    {"i16", "If the weight of gold bar is ", "25", " ounces and you buy it ", "ounces", "/weight/14.jpg"},
    {"i7", "If the weight of the watermelon is ", "2", " Kgs and you buy it ", "Kgs", "/weight/16.jpg"},
};
// clang-format on
constexpr std::int64_t kSilver = palette::kLightGrey, kDarkGrey = palette::kDarkGrey;
// The column ends at 5400 + 3780 = 9180, just where the scale begins. Each step lowers the pan and
// the top of the column by 120, and (3780 - 60) / 120 allows 31 steps.
constexpr int kPanTop = 3840, kColumnTop = 5400, kColumnHeight = 3780, kStep = 120;
// The pan sinks at most until the column is 60 twips high, and never rises above its rest.
constexpr int kMostSteps = (kColumnHeight - 60) / kStep;

// The name is put together in a temporary QString while the control specs hold plain char
// pointers, so the text has to live on after the call.
const char* itemName(int k) { return worked::persistentName(QString("i%1").arg(k)); }
const char* frameName(int k) { return worked::persistentName(QString("shp%1").arg(k)); }

// The item a picture control shows (its row of the item table).
const WeightItem* itemOfPicture(int k) {
    // The search goes by picture name because row order and picture number differ: picture 7 is
    // the watermelon in row 16, and picture 10 the potatoes in row 7.
    for (const WeightItem& it : kItems)
        if (QString(it.picture) == QString("i%1").arg(k)) return &it;
    return nullptr;
}

std::vector<ControlSpec> controls() {
    std::vector<ControlSpec> c;
    c.push_back({.kind = Kind::Label, .name = "Label6", .left = 240, .top = 1900, .width = 14175, .height = 255,
                 .caption = "Read the question carefully. Select the item. Click the Plus button to add or Minus "
                            "button to subtract weight and solve the question.",
                 .font = {"Tahoma", 9, true}, .fore = 0x008000, .align = AlignCenter});
    c.push_back({.kind = Kind::Label, .name = "lblque", .left = 360, .top = 2550, .width = 13215, .height = 375,
                 .font = {"Verdana", 9.75, true}, .fore = 0x800000});
    constexpr int lefts[4] = {600, 2280, 3960, 5640}, tops[4] = {3360, 5040, 6720, 8400};
    // Pictures run left to right, four to a row: k = 6 gives column 5 % 4 = 1 and row 5 / 4 = 1,
    // so left 2280 and top 5040.
    for (int k = 1; k <= 16; ++k) {
        const int l = lefts[(k - 1) % 4], t = tops[(k - 1) / 4];
        c.push_back({.kind = Kind::Shape, .name = frameName(k), .left = l - 15, .top = k == 1 ? 3340 : t - 15,
                     .width = 1575, .height = 1575, .fill = 0xFFFFFF, .border = kSilver, .borderWidth = 3});
        const WeightItem* it = itemOfPicture(k);
        c.push_back({.kind = Kind::Image, .name = itemName(k), .left = l, .top = t, .width = 1545, .height = 1545,
                     .tip = it ? it->middle : "", .picture = it ? it->pan : "", .stretch = true});
    }
    // Hot spots over the plus and minus glyphs of the background.
    c.push_back({.kind = Kind::Label, .name = "lbladd", .left = 9630, .top = 3240, .width = 390, .height = 330,
                 .tip = "PLUS"});
    c.push_back({.kind = Kind::TextBox, .name = "txtnum", .left = 10140, .top = 3220, .width = 1620, .height = 360,
                 .font = {"Verdana", 9.75, true}, .align = AlignCenter, .boxed = true, .locked = true});
    c.push_back({.kind = Kind::Label, .name = "lblminus", .left = 11880, .top = 3240, .width = 390, .height = 330,
                 .tip = "MINUS"});
    // Laid out at rest. showQuestion and press repeat the left of 10845 and the width of 255 in
    // their move calls, so a change here has to be made there too.
    c.push_back({.kind = Kind::Shape, .name = "Shape2", .left = 10845, .top = kColumnTop, .width = 255,
                 .height = kColumnHeight, .fill = 16777152, .border = 0x808080});
    c.push_back({.kind = Kind::Image, .name = "picright", .left = 10150, .top = kPanTop, .width = 1575,
                 .height = 1575, .stretch = true});
    // The scale under the column, with the dark display of its reading.
    c.push_back({.kind = Kind::Shape, .left = 9720, .top = 9180, .width = 2400, .height = 900,
                 .shape = ShapeKind::RoundedRectangle, .fill = 0xB08A5A, .border = 0x704A2A, .borderWidth = 2});
    c.push_back({.kind = Kind::Shape, .left = 10380, .top = 9300, .width = 1215, .height = 390, .fill = 0x302820,
                 .border = 0x101010});
    c.push_back({.kind = Kind::Label, .name = "lblweight", .left = 10560, .top = 9360, .width = 855, .height = 255,
                 .caption = "0.00", .font = {"Verdana", 9, true}, .fore = 0xFFFFFF, .align = AlignCenter});
    c.push_back({.kind = Kind::TextBox, .name = "txtvweight", .left = 12000, .top = 9880, .width = 1815,
                 .height = 375, .font = {"Verdana", 9.75, true}, .align = AlignCenter, .boxed = true, .locked = true});
    c.push_back({.kind = Kind::Image, .name = "que1", .left = 13880, .top = 9885, .width = 375, .height = 375,
                 .picture = "/que1.gif", .stretch = true});
    c.push_back(slot(Part::Tools));
    c.push_back(slot(Part::Frame));
    return c;
}

const std::vector<ControlSpec>& ownControls() {
    static const std::vector<ControlSpec> c = controls();
    return c;
}

// Set once the item is chosen: the frames stop following the pointer.
constexpr state::ProblemLock kItemChosen = state::kCountStar;

const Design& screenDesign() {
    static const Design d{
        .name = "wexerciseform",
        .caption = "WEIGHT EXERCISE",
        .heading = {.look = kWordLook, .title = "WEIGHT EXERCISE", .accent = 2},
        .frame = {.helpTitle = "WEIGHT EXERCISE"},
        .tools = {refreshTool("lbldrefresh", {13920, 2400, 375, 615}, "NEW QUESTION")},
        .problemLock = kItemChosen,
    };
    return d;
}

// The scale: a base under the column with its dark display.
const std::vector<ArtItem> kArt = {
    {.kind = ArtKind::Panel, .left = 420, .top = 3180, .width = 7020, .height = 6960},
    {.kind = ArtKind::Picture, .left = 9630, .top = 3240, .width = 390, .height = 330, .text = "/weight/plus.gif"},
    {.kind = ArtKind::Picture, .left = 11880, .top = 3240, .width = 390, .height = 330, .text = "/weight/minus.gif"},
};
} // namespace

// itemno counts table rows from 1 and is not the number in the picture name: 7 gives the row of
// "i10". Callers have to check for nullptr.
const WeightItem* weightItem(int itemno) { return itemno >= 1 && itemno <= 16 ? &kItems[itemno - 1] : nullptr; }

QString weightQuestion(int itemno, int buytimes) {
    const WeightItem* it = weightItem(itemno);
    if (!it) return {};
    // The three texts go in with one arg call and the count takes the remaining %4. Item 1 with 3
    // reads "If the weight of chocolate bar is 100 gms and you buy it 3 times then find the weight
    // ?".
    return QString("%1%2%3%4 times then find the weight ?").arg(it->opening, it->weight, it->middle).arg(buytimes);
}

wexerciseform::wexerciseform() : FacilityScreen(screenDesign(), ownControls(), kArt) {}

// The sixteen pictures share the same two handlers, which work from m_itemno and do not ask which
// picture was hit.
void wexerciseform::bind() {
    for (int k = 1; k <= 16; ++k) {
        onClick(itemName(k), [this] { selectItem(); });
        on(itemName(k), Ev::MouseMove, [this](EvArgs&) { pointAtItem(); });
    }
    onClick("lbladd", [this] { lbladd_Click(); });
    onClick("lblminus", [this] { lblminus_Click(); });
    // Each hot spot also unboxes the other, since the pointer can pass between them without a move
    // over the form.
    on("lbladd", Ev::MouseMove, [this](EvArgs&) {
        ctl("lbladd").setBoxed(true);
        ctl("lblminus").setBoxed(false);
    });
    on("lblminus", Ev::MouseMove, [this](EvArgs&) {
        ctl("lblminus").setBoxed(true);
        ctl("lbladd").setBoxed(false);
    });
    on("Form", Ev::MouseMove, [this](EvArgs&) { pointAtBackground(); });
}

void wexerciseform::start() {
    silverFrames();
    generateque();
}

void wexerciseform::refreshClicked() {
    silverFrames();
    generateque();
}

void wexerciseform::generateque() {
    Random::reseedFromClock();
    const int item = Random::below(16) + 1;
    const int times = Random::below(12) + 1;
    showQuestion(item, times);
}

// Sets up a question without a random draw. An itemno outside 1 to 16 leaves the present question
// as it stands, while a count outside 1 to 12 is pulled to the nearer end, so 15 becomes 12.
void wexerciseform::showQuestion(int itemno, int buytimes) {
    const WeightItem* it = weightItem(itemno);
    if (!it) return;
    // press adds to the caption it finds but places the pan from the count, so a leftover in
    // either would make the reading and the drawing disagree.
    M().stepcount = 0;
    showMark(ctl("que1"), Mark::Empty);
    ctl("lblweight").setCaption("0.00");
    ctl("picright").setTop(kPanTop);
    ctl("Shape2").move(10845, kColumnTop, 255, kColumnHeight);
    ctl("txtvweight").setText("");
    ctl("picright").clearPicture();
    m_itemno = itemno;
    m_buytimes = std::clamp(buytimes, 1, 12);
    ctl("lblque").setCaption(weightQuestion(itemno, m_buytimes));
    for (int k = 1; k <= 16; ++k) ctl(itemName(k)).setEnabled(QString(it->picture) == QString("i%1").arg(k));
    ctl("txtnum").setText("0 times");
}

// The row's picture name leads to the frame to darken, and its pan picture goes onto the scale.
// For itemno 16 the frame is shp7, as that row's picture is "i7".
void wexerciseform::selectItem() {
    const WeightItem* it = weightItem(m_itemno);
    if (!it) return;
    PlayCue(facility::kStarCue);
    kItemChosen.raise();
    for (int k = 1; k <= 16; ++k)
        if (QString(it->picture) == QString("i%1").arg(k)) ctl(frameName(k)).setBorderColor(kDarkGrey);
    ctl("picright").setPicture(it->pan);
}

void wexerciseform::pointAtItem() {
    if (kItemChosen.raised()) return;
    const WeightItem* it = weightItem(m_itemno);
    for (int k = 1; k <= 16; ++k)
        ctl(frameName(k)).setBorderColor(it && QString(it->picture) == QString("i%1").arg(k) ? kDarkGrey : kSilver);
}

void wexerciseform::pointAtBackground() {
    ctl("lbladd").setBoxed(false);
    ctl("lblminus").setBoxed(false);
    if (!kItemChosen.raised()) silverFrames();
}

void wexerciseform::silverFrames() {
    for (int k = 1; k <= 16; ++k) ctl(frameName(k)).setBorderColor(kSilver);
}

void wexerciseform::lbladd_Click() { press(+1); }
void wexerciseform::lblminus_Click() { press(-1); }

// Takes +1 or -1. With 1.5 pounds, two presses of plus from rest give a count of 2, a reading of 0
// + 1.5 + 1.5 = 3, the pan at 3840 + 240 = 4080 and a column 3780 - 240 = 3540 high.
void wexerciseform::press(int direction) {
    const WeightItem* it = weightItem(m_itemno);
    if (!it) return;
    PlayCue(facility::kKeyCue);
    ModuleState& m = M();
    // An empty pan weighs nothing: there is nothing to take off it.
    if (direction < 0 && m.stepcount <= 0) return;
    m.stepcount += direction;
    // The clamp limits the drawing alone; count and reading go on past 31. After 33 presses of
    // plus, the first two of minus leave the pan where it is.
    const int steps = std::clamp(m.stepcount, 0, kMostSteps);
    ctl("picright").setTop(kPanTop + kStep * steps);
    // Top and height change by the same amount, so the foot of the column stays at 9180.
    ctl("Shape2").move(10845, kColumnTop + kStep * steps, 255, kColumnHeight - kStep * steps);
    // The reading is read back and added to exactly, so it stays a multiple of the unit weight.
    const Decimal shown = Decimal::fromText(ctl("lblweight").caption()).value_or(Decimal());
    const Decimal unit = Decimal::fromText(it->weight).value_or(Decimal());
    const Decimal reading = direction > 0 ? shown + unit : shown - unit;
    ctl("lblweight").setCaption(reading.toString());
    ctl("txtnum").setText(QString("%1 times").arg(m.stepcount));
    ctl("txtvweight").setText(reading.toString() + " " + it->unit);
    // With 3 to buy, plus shows no mark at 1 and 2, right at 3 and wrong at 4. Coming back from 5,
    // minus shows no mark at 4, because it goes towards 3, then right at 3 and wrong at 2.
    Mark mk = Mark::Right;
    if (m.stepcount != m_buytimes) {
        const bool towards = direction > 0 ? m.stepcount < m_buytimes : m.stepcount > m_buytimes;
        mk = towards ? Mark::Empty : Mark::Wrong;
    }
    showMark(ctl("que1"), mk);
}

SB_REGISTER_FACILITY("wexerciseform", wexerciseform, screenDesign)

} // namespace sb::measurement
