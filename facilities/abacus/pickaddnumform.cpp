// Add Easter eggs: six numbers, six rows of eggs filled by clicks, and one
// box for the total; the print panel prints egg groups to add.
#include "facilities/abacus/abacuslogic.h"
#include "facilities/abacus/abacusscreen.h"
#include "facilities/abacus/abacussheets.h"
#include "platform/cues.h"
#include "platform/random.h"
#include "shell/facility.h"
#include "shell/modulestate.h"
#include "shell/screenservices.h"

namespace sb::abacus {

namespace {

// Gives six numbers to add up, with a row of slots for each where the child can lay out that many
// eggs. pickadd sets up empty slots and writes the numbers into the lblp captions, which total and
// the star read back. lic_Click adds an egg and icp_Click removes one, both working through
// eggcount and the slots' enabled state. The typed total is judged against the captions alone, so
// it can be right with no egg laid out. The shared kCountStar flag stops removal once the star has
// shown the answer.
constexpr std::array<int, 7> kNumberLefts = {0, 1720, 3160, 4620, 6060, 7485, 8890};
// The tables are indexed by row number from 1 to 6; entry 0 only fills the unused place. Picture,
// click spot and slots have their own tops, so moving a row means changing all three tables.
constexpr std::array<int, 7> kDesignTops = {0, 3120, 4320, 5640, 6910, 8080, 9380};
constexpr std::array<int, 7> kSpotTops = {0, 3120, 4320, 5600, 6840, 8040, 9320};
constexpr std::array<int, 7> kSlotTops = {0, 3165, 4320, 5640, 6885, 8055, 9360};
// Slot i starts at 1920 + 1170 * (i - 1): slot 1 at 1920, slot 2 at 3090. A slot is 900 wide,
// which leaves a gap of 270.
constexpr int kSlotLeft = 1920, kSlotPitch = 1170;

QString eggPicture(int k) { return QString("/pickadd/egg%1.jpg").arg(k); }

const std::vector<ControlSpec>& controls() {
    return keptOnce([] {
        std::vector<ControlSpec> rows = {
            {.kind = Kind::Label, .name = "Label2", .left = 240, .top = 1920, .width = 14295, .height = 255,
             .caption = "Click on the eggs in the left section to add eggs as per the quantity given in the question "
                        "then count the total eggs.  Click on the egg itself to remove it.",
             .font = {"Tahoma", 8.25, true}, .fore = 0x008000, .align = AlignCenter},
        };
        for (int k = 1; k <= kEggRows; ++k)
            rows.push_back({.kind = Kind::Label, .name = "lblp", .index = k, .left = kNumberLefts[std::size_t(k)],
                            .top = 2580, .width = 495, .height = 315, .font = {"Verdana", 11.25, true},
                            .fore = 0x000080, .align = AlignCenter});
        for (int y : {4180, 5400, 6720, 7920, 9120})
            rows.push_back({.kind = Kind::Line, .name = keep(QString("Line%1").arg(y)), .left = 300, .top = y,
                            .border = 0xC0C0C0, .x2 = 14360, .y2 = y});
        rows.push_back({.kind = Kind::Line, .name = "LineV", .left = 1670, .top = 3000, .border = 0xC0C0C0,
                        .x2 = 1670, .y2 = 10440});
        for (int k = 1; k <= kEggRows; ++k) {
            rows.push_back({.kind = Kind::Image, .name = keep(QString("Image%1").arg(k + 2)), .left = 510,
                            .top = kDesignTops[std::size_t(k)], .width = 900, .height = 900,
                            .picture = keep(eggPicture(k)), .stretch = true});
            // The adding click is bound to this label, which covers most of the egg picture; the
            // picture itself has no handler.
            rows.push_back({.kind = Kind::Label, .name = keep(QString("lic%1").arg(k)), .left = 600,
                            .top = kSpotTops[std::size_t(k)], .width = 855, .height = 975, .tip = "ADD AN EGG"});
            // The hidden index 0 is the pattern for the row's slots, which pickadd loads from 1
            // upward, places and shows.
            rows.push_back({.kind = Kind::Image, .name = keep(QString("icp%1").arg(k)), .index = 0, .left = kSlotLeft,
                            .top = kSlotTops[std::size_t(k)], .width = 900, .height = 900, .visible = false,
                            .stretch = true});
        }
        // Two characters are enough: six numbers of at most ten make 60.
        rows.push_back({.kind = Kind::TextBox, .name = "txtans", .left = 11500, .top = 2500, .width = 620,
                        .height = 390, .font = {"Verdana", 12, true}, .fore = 0x000080, .back = 0xFFFFFF,
                        .align = AlignCenter, .boxed = true, .maxLength = 2});
        rows.push_back({.kind = Kind::Image, .name = "ians", .left = 12360, .top = 2520, .width = 375, .height = 375,
                        .picture = "/que1.gif", .stretch = true});
        return rows;
    });
}

const std::vector<ArtItem>& artwork() {
    return keptOnce([] {
        std::vector<ArtItem> art = {
            {.kind = ArtKind::Panel, .left = 240, .top = 3000, .width = 14180, .height = 7500},
            {.kind = ArtKind::Text, .left = 9300, .top = 2520, .width = 2150, .height = 375,
             .text = "Total Easter Eggs =", .size = 12},
        };
        static const char* const eggs[7] = {"", "/pickadd/egg1.jpg", "/pickadd/egg2.jpg", "/pickadd/egg3.jpg",
                                            "/pickadd/egg4.jpg", "/pickadd/egg5.jpg", "/pickadd/egg6.jpg"};
        for (int k = 1; k <= kEggRows; ++k) {
            const int left = kNumberLefts[std::size_t(k)];
            art.push_back({.kind = ArtKind::Picture, .left = left - 420, .top = 2520, .width = 360, .height = 420,
                           .text = eggs[k]});
            // The last number gets no plus, as the caption of the total follows it.
            if (k < kEggRows)
                art.push_back({.kind = ArtKind::Text, .left = left + 520, .top = 2520, .width = 300, .height = 375,
                               .text = "+", .size = 18});
        }
        return art;
    });
}

// The star raises value40: the eggs stand as it shows them.
const facility::Design& screenDesign() {
    using namespace facility;
    return keptOnce([] {
        return Design{
            .name = "pickaddnumform",
            .heading = {.look = kAbacusLook, .title = "ADD AND FIND TOTAL EASTER EGGS", .accent = 5,
                        .leftPicture = "\xF0\x9F\x90\xA3", .rightPicture = "\xF0\x9F\xA5\x9A"},
            .frame = {.helpTitle = "ADD AND FIND TOTAL EASTER EGGS"},
            .tools = {refreshTool("lblrefresh", {12840, 2400, 495, 615}, "NEW NUMBERS"),
                      printTool("lblprint", {13320, 2400, 495, 615}),
                      starTool("lbltip", {13920, 2400, 375, 615}, "ANSWERS")},
            .print = {.look = PanelLook::Numbers, .closeCue = kPrintCue},
        };
    });
}

} // namespace

class pickaddnumform : public facility::FacilityScreen {
public:
    pickaddnumform() : FacilityScreen(screenDesign(), controls(), artwork()) {}

protected:
    void bind() override {
        for (int k = 1; k <= kEggRows; ++k) {
            onClick(QString("lic%1").arg(k), [this, k] { lic_Click(k); });
            onClick(QString("icp%1").arg(k), [this, k](int i) { icp_Click(k, i); });
        }
        attachDigitBox(this, "txtans");
        on("txtans", Ev::Change, [this](EvArgs&) {
            if (!starWriting()) markTotal();
        });
    }

    void start() override {
        // The flag lives in the module state, outside this screen, so it is lowered here in case
        // it still stands raised from before.
        state::kCountStar.lower();
        pickadd();
    }
    void refreshClicked() override {
        state::kCountStar.lower();
        pickadd();
    }

    void starToolClicked(int) override {
        state::kCountStar.raise();
        // Every row shows its number of eggs and nothing more; adding goes on after them.
        for (int k = 1; k <= kEggRows; ++k) {
            // The clamp keeps the count within the loaded slots, should the caption hold no number
            // or too large a one.
            const int n = std::clamp(number(k), 0, kEggSlots);
            for (int i = 1; i <= kEggSlots; ++i) {
                Ctl e = slot(k, i);
                if (i <= n) e.setPicture(eggPicture(k));
                else e.clearPicture();
                // Leaves slot n and those after it enabled and the earlier ones disabled, the same
                // pattern lic_Click makes. With 4 eggs, slots 1 to 3 are off.
                e.setEnabled(i >= n);
            }
            // Without this count the next click on the left would put its egg in the wrong slot;
            // after a shown 4 it goes into slot 5.
            eggcount[std::size_t(k)] = std::int16_t(n);
        }
        answerByStar(1, [&] { ctl("txtans").setText(QString::number(total())); }, [&] { markTotal(); });
    }

    // The sheet draws and keeps its own numbers, apart from those on the screen, and the solution
    // is asked for without arguments because it goes by the kept ones.
    std::optional<Report> exerciseSheet(bool drawNew) override { return eggSheet(drawNew); }
    std::optional<Report> solutionSheet() override { return eggSolution(); }

private:
    // Holds for each row the slot filled last, with entry 0 unused. lic_Click puts the next egg
    // one slot further on.
    std::array<std::int16_t, kEggRows + 1> eggcount{};

    void markTotal() { showMark(ctl("ians"), judge(ctl("txtans").text(), total())); }
    Ctl slot(int k, int i) const { return ctl(QString("icp%1").arg(k), i); }
    int number(int k) const { return boxNumber(ctl("lblp", k).caption()).value_or(0); }
    int total() const {
        int t = 0;
        for (int k = 1; k <= kEggRows; ++k) t += number(k);
        return t;
    }

    void pickadd() {
        // The old slots are unloaded and loaded afresh, so no picture or disabled state is carried
        // over. On the first start there are none from an earlier round.
        for (int k = 1; k <= kEggRows; ++k)
            for (int i = kEggSlots; i >= 1; --i) unloadElement(QString("icp%1").arg(k), i);
        for (int k = 1; k <= kEggRows; ++k)
            for (int i = 1; i <= kEggSlots; ++i) {
                Ctl e = loadElement(QString("icp%1").arg(k), i);
                e.setLeft(kSlotLeft + kSlotPitch * (i - 1));
                e.clearPicture();
                e.setEnabled(true);
                // An empty slot is visible too, just without a picture, so adding an egg only has
                // to set one.
                e.setVisible(true);
            }
        // The counts must go back to 0 together with the slots, or the first new egg would land
        // where the last round stopped.
        eggcount.fill(0);
        for (int k = 1; k <= kEggRows; ++k) {
            Random::reseedFromClock();
            // Each number runs from 1 to kEggSlots, so it can be laid out in full in its row.
            ctl("lblp", k).setCaption(QString::number(Random::below(kEggSlots) + 1));
        }
        showMark(ctl("ians"), Mark::Empty);
        ctl("txtans").setText({});
        ctl("txtans").setFocus();
    }

    // A full row takes no eleventh egg.
    void lic_Click(int k) {
        PlayCue(facility::kKeyCue);
        // A reference, so the ++n below changes the row's stored count.
        std::int16_t& n = eggcount[std::size_t(k)];
        if (n >= kEggSlots) return;
        ++n;
        slot(k, n).setPicture(eggPicture(k));
        // Only the last egg of the row may be removed, so the one before it is switched off.
        // Adding the third egg disables slot 2.
        if (n >= 2) slot(k, n - 1).setEnabled(false);
    }

    void icp_Click(int k, int i) {
        // After the star the eggs stay as shown and a click removes nothing. Rows 4 to 6 still
        // sound the key; rows 1 to 3 stay silent.
        if (state::kCountStar.raised()) {
            if (k >= 4) PlayCue(facility::kKeyCue);
            return;
        }
        PlayCue(facility::kKeyCue);
        slot(k, i).clearPicture();
        // The egg before becomes the last one and can be clicked again. Removing egg 3 clears slot
        // 3, enables slot 2 and sets the count to 2.
        if (i >= 2) slot(k, i - 1).setEnabled(true);
        eggcount[std::size_t(k)] = std::int16_t(std::max(0, i - 1));
    }
};
SB_REGISTER_FACILITY("pickaddnumform", pickaddnumform, screenDesign)

} // namespace sb::abacus
