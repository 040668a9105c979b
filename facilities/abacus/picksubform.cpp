// Take away things: a shop of six kinds, the child buys things by clicks and
// types what is left of each kind and the three totals; a star per box.
#include "facilities/abacus/abacuslogic.h"
#include "facilities/abacus/abacusscreen.h"
#include "platform/cues.h"
#include "shell/facility.h"
#include "shell/modulestate.h"
#include "shell/screenservices.h"

namespace sb::abacus {

namespace {

// Slot 0 is a filler in these first three tables, so the one-based kind or answer number serves as
// the index without a shift. kRowTops places the shop rows, kTableTops the table lines, and
// kMarkTops both marks and stars: 1 to 6 beside the table, 7 to 9 beside the totals. kTotalTops
// counts from 0, as the txttans boxes do.
constexpr std::array<int, 7> kRowTops = {0, 3240, 4560, 5880, 7080, 8400, 9600};
constexpr std::array<int, 7> kTableTops = {0, 3460, 4190, 4840, 5550, 6230, 7000};
constexpr std::array<int, 10> kMarkTops = {0, 3370, 4060, 4750, 5460, 6160, 6930, 8280, 9000, 9720};
constexpr std::array<int, 3> kTotalTops = {8390, 9090, 9790};
// Distance between the left edges of neighbouring things. With a width of 600, a tenth thing
// starts at 495 + 9 * 820 = 7875 and ends at 8475, just short of the row lines, which end at 8590.
// A wider pitch would push a full row into the table.
constexpr int kThingPitch = 820;

QString plain(int k) { return QString("/pickminus/pmin%1.gif").arg(k); }
QString bought(int k) { return QString("/pickminus/pminb%1.gif").arg(k); }

const std::vector<ControlSpec>& controls() {
    return keptOnce([] {
        const ControlFont tableFont{"Verdana", 9, true};
        std::vector<ControlSpec> rows = {
            {.kind = Kind::Label, .name = "Label2", .left = 3000, .top = 1920, .width = 8775, .height = 255,
             .caption = "Click on the things and subtract them and find the answer of all the questions.",
             .font = {"Tahoma", 9, true}, .fore = 0x008000, .align = AlignCenter},
            {.kind = Kind::Label, .name = "Label1", .left = 360, .top = 2580, .width = 13335, .height = 255,
             .caption = "In the shop there are clocks, bulbs, locks, pencils, calculators and scissors. Buy some of "
                        "them and do all the calculations.",
             .font = {"Tahoma", 8.25, true}, .fore = 0x404040, .align = AlignCenter},
        };
        // Each line falls in the gap between two shop rows: the first row ends at 3240 + 600 =
        // 3840 and the second starts at 4560, so 4200 lies between them. Moving kRowTops means
        // moving these too.
        for (int y : {4200, 5520, 6840, 8010, 9240})
            rows.push_back({.kind = Kind::Line, .name = keep(QString("Line%1").arg(y)), .left = 300, .top = y,
                            .border = 0x808080, .x2 = 8590, .y2 = y});
        for (int k = 1; k <= 6; ++k) {
            // Element 0 of each row is the template: pickminus loads the things of the shop as
            // elements 1 and up, taking their picture and first position from it.
            rows.push_back({.kind = Kind::Image, .name = keep(QString("icp%1").arg(k)), .index = 0,
                            .left = k == 6 ? 480 : 495, .top = kRowTops[std::size_t(k)], .width = 600, .height = 600,
                            .picture = keep(plain(k)), .stretch = true});
            const int t = kTableTops[std::size_t(k)];
            rows.push_back({.kind = Kind::Label, .name = "lblp", .index = k, .left = k == 3 ? 8760 : 8730, .top = t,
                            .width = 405, .height = 255, .font = tableFont, .fore = 0x404040, .align = AlignCenter});
            rows.push_back({.kind = Kind::Label, .name = "lblb", .index = k, .left = k == 1 ? 11145 : 11130, .top = t,
                            .width = 405, .height = 255, .font = tableFont, .fore = 0x404040, .align = AlignCenter});
            // The answer boxes count from 0, while lblp, lblb, ians and iauto count from 1. Row k
            // therefore owns box k - 1, and the handlers convert between the two.
            rows.push_back({.kind = Kind::TextBox, .name = "txtans", .index = k - 1, .left = 12930, .top = t - 20,
                            .width = 460, .height = 300, .font = tableFont, .fore = 0x000080, .back = 0xFFFFFF,
                            .align = AlignCenter, .boxed = true, .maxLength = 2});
        }
        for (int i = 0; i < 3; ++i)
            rows.push_back({.kind = Kind::TextBox, .name = "txttans", .index = i, .left = 12200,
                            .top = kTotalTops[std::size_t(i)], .width = 460, .height = 300, .font = tableFont,
                            .fore = 0x000080, .back = 0xFFFFFF, .align = AlignCenter, .boxed = true, .maxLength = 2});
        for (int j = 1; j <= 9; ++j) {
            // Marks and stars share one numbering for all nine answers: 1 to 6 for the rows, 7 to
            // 9 for the totals. The totals' boxes lie further left, at 12200 instead of 12930, and
            // their marks shift with them.
            rows.push_back({.kind = Kind::Image, .name = "ians", .index = j, .left = j <= 6 ? 13485 : 12795,
                            .top = kMarkTops[std::size_t(j)], .width = 375, .height = 375, .picture = "/que1.gif",
                            .stretch = true});
            rows.push_back({.kind = Kind::Image, .name = "iauto", .index = j,
                            .left = j == 1 ? 13860 : (j <= 6 ? 13890 : 13185), .top = kMarkTops[std::size_t(j)],
                            .width = 375, .height = 375, .tip = "ANSWER", .picture = "/abacus/autostar.png",
                            .stretch = true});
        }
        return rows;
    });
}

const std::vector<ArtItem>& artwork() {
    return keptOnce([] {
        std::vector<ArtItem> art = {
            {.kind = ArtKind::Panel, .left = 240, .top = 3000, .width = 8410, .height = 7500},
            {.kind = ArtKind::Panel, .left = 8640, .top = 3240, .width = 5800, .height = 4300},
            {.kind = ArtKind::Panel, .left = 8640, .top = 8100, .width = 5800, .height = 2200},
        };
        // These are the same paths that plain(k) builds, so the table shows the pictures of the
        // shop rows. Keep both in step.
        static const char* const pics[7] = {"",
                                            "/pickminus/pmin1.gif",
                                            "/pickminus/pmin2.gif",
                                            "/pickminus/pmin3.gif",
                                            "/pickminus/pmin4.gif",
                                            "/pickminus/pmin5.gif",
                                            "/pickminus/pmin6.gif"};
        for (int k = 1; k <= 6; ++k) {
            const int t = kTableTops[std::size_t(k)];
            art.push_back({.kind = ArtKind::Picture, .left = 9180, .top = t - 60, .width = 360, .height = 360,
                           .text = pics[k]});
            art.push_back({.kind = ArtKind::Text, .left = 9600, .top = t - 40, .width = 1500, .height = 330,
                           .text = "and you bought", .size = 11});
            art.push_back({.kind = ArtKind::Text, .left = 11580, .top = t - 40, .width = 1320, .height = 330,
                           .text = "left now", .size = 11});
        }
        const char* const totals[3] = {"Total things in the shop", "Total things you bought",
                                       "Total things left in the shop"};
        for (int i = 0; i < 3; ++i)
            art.push_back({.kind = ArtKind::Text, .left = 8700, .top = kTotalTops[std::size_t(i)] - 20,
                           .width = 3450, .height = 330, .text = totals[i], .size = 11});
        return art;
    });
}

// No tool strip, no print; a star beside every answer (iauto).
const facility::Design& screenDesign() {
    using namespace facility;
    return keptOnce([] {
        return Design{
            .name = "picksubform",
            .heading = {.look = kAbacusLook.withStrip({}), .title = "SUBTRACT THINGS FIND WHAT LEFT", .accent = 6,
                        .leftPicture = "\xF0\x9F\x9B\x92", .rightPicture = "\xF0\x9F\x8F\xAA"},
            .frame = {.helpTitle = "SUBTRACT THINGS FIND WHAT LEFT", .silentMinimize = true},
            .tools = {refreshTool("lblrefresh", {13800, 2400, 615, 615}, "NEW SHOP")},
        };
    });
}

} // namespace

// A shop is drawn by pickminus and kept in the shop member, from which the labels, the loaded
// pictures, the expected answers and the stars all follow. Clicking a thing only changes its
// picture and is not counted, so marking depends on the typed numbers alone. Typed text reaches
// markAnswer through the Change events, a star through the second callback of answerByStar.
class picksubform : public facility::FacilityScreen {
public:
    picksubform() : FacilityScreen(screenDesign(), controls(), artwork()) {}

protected:
    void bind() override {
        for (int k = 1; k <= 6; ++k)
            onClick(QString("icp%1").arg(k), [this, k](int i) {
                // A click on a thing always sets the checked picture, so a second click does not
                // undo the first. Focus then moves to the row's answer box, ready for typing.
                PlayCue(facility::kStarCue);
                ctl(QString("icp%1").arg(k), i).setPicture(bought(k));
                ctl("txtans", k - 1).setFocus();
            });
        attachDigitBox(this, "txtans");
        attachDigitBox(this, "txttans");
        on("txtans", Ev::Change, [this](EvArgs& a) {
            // Box index 0 to 5 becomes answer 1 to 6. Nothing is marked while the star writes this
            // answer, because iauto_Click hands over markAnswer itself.
            if (a.index >= 0 && a.index <= 5 && !starWriting(a.index + 1)) markAnswer(a.index + 1);
        });
        on("txttans", Ev::Change, [this](EvArgs& a) {
            // The totals' boxes 0 to 2 are answers 7 to 9, hence the shift of 7 here and the
            // opposite shift in markAnswer.
            if (a.index >= 0 && a.index <= 2 && !starWriting(a.index + 7)) markAnswer(a.index + 7);
        });
        onClick("iauto", [this](int j) { iauto_Click(j); });
    }

    // Clearing the boxes judges them empty, and every mark is cleared after.
    void start() override { pickminus(); }
    void refreshClicked() override { pickminus(); }

private:
    // The current shop, with things and bought indexed by kind 1 to 6. pickminus replaces it as a
    // whole; marking and the stars read it, so they agree with the labels on the screen.
    Shop shop;

    // Answer j: the things left in row j (1..6), then all the things, all
    // bought and all left (7..9).
    void markAnswer(int j) {
        // A number outside 1 to 9 marks nothing. In a row with 8 things of which 3 are bought, the
        // box must hold 8 - 3 = 5.
        if (j >= 1 && j <= 6) {
            const std::size_t k = std::size_t(j);
            showMark(ctl("ians", j), judge(ctl("txtans", j - 1).text(), shop.things[k] - shop.bought[k]));
        } else if (j >= 7 && j <= 9) {
            const int expected = j == 7 ? sum(shop.things) : j == 8 ? sum(shop.bought) : sum(shop.things) - sum(shop.bought);
            showMark(ctl("ians", j), judge(ctl("txttans", j - 7).text(), expected));
        }
    }

    int sum(const std::array<int, 7>& v) const {
        int t = 0;
        // Starts at 1 because slot 0 belongs to no kind.
        for (int k = 1; k <= 6; ++k) t += v[std::size_t(k)];
        return t;
    }

    void pickminus() {
        for (int i = 0; i <= 5; ++i) ctl("txtans", i).setText({});
        for (int i = 0; i <= 2; ++i) ctl("txttans", i).setText({});
        // This has to follow the clearing above: emptying a filled box fires Change, which judges
        // it against the previous shop and sets its mark.
        for (int j = 1; j <= 9; ++j) showMark(ctl("ians", j), Mark::Empty);
        shop = drawShop(programDraws(), ShuffledList);
        for (int k = 1; k <= 6; ++k) {
            ctl("lblp", k).setCaption(QString::number(shop.things[std::size_t(k)]));
            ctl("lblb", k).setCaption(QString::number(shop.bought[std::size_t(k)]));
        }
        for (int k = 1; k <= 6; ++k) {
            const QString row = QString("icp%1").arg(k);
            // Takes away the previous shop's things, up to ten a row, so that going from 9 things
            // to 4 leaves no old 5 to 9 behind. Element 0 stays, since the new things are built
            // from it. Numbers that were never loaded are passed too, as on the first start.
            for (int n = 10; n >= 1; --n) unloadElement(row, n);
            Ctl t = ctl(row, 0);
            // A click or a star may have left the template checked. It must be plain again before
            // the copies below take its picture.
            t.setPicture(plain(k));
            for (int n = 1; n <= shop.things[std::size_t(k)]; ++n) {
                Ctl e = loadElement(row, n);
                e.copyPictureFrom(t);
                // Thing 1 lies exactly on the template, and thing 3 of the first row at 495 + 2 *
                // 820 = 2135.
                e.setLeft(t.left() + (n - 1) * kThingPitch);
                e.setVisible(true);
            }
        }
    }

    void iauto_Click(int j) {
        PlayCue(facility::kStarCue);
        answerByStar(j, [&] {
            if (j >= 1 && j <= 6) {
                // The row is checked first, so the picture agrees with the number the star writes.
                showBought(j);
                const std::size_t k = std::size_t(j);
                ctl("txtans", j - 1).setText(QString::number(shop.things[k] - shop.bought[k]));
            } else if (j == 7) {
                // The total in the shop does not depend on what was bought, so the rows keep the
                // child's clicks.
                ctl("txttans", 0).setText(QString::number(sum(shop.things)));
            } else if (j == 8 || j == 9) {
                // Both totals depend on the purchases of all six kinds, so every row is set to its
                // bought state. Answer 8 then goes to box 1 and answer 9 to box 2.
                for (int k = 1; k <= 6; ++k) showBought(k);
                ctl("txttans", j - 7).setText(
                    QString::number(j == 8 ? sum(shop.bought) : sum(shop.things) - sum(shop.bought)));
            }
        }, [&] { markAnswer(j); });
    }

    // Row k shows exactly what was bought: its last b things checked, the
    // others plain again, whatever the child clicked before; the template
    // under thing 1 is checked only when the whole row is bought.
    void showBought(int k) {
        const int p = shop.things[std::size_t(k)], b = shop.bought[std::size_t(k)];
        const QString row = QString("icp%1").arg(k);
        // With p = 7 and b = 3, things 5, 6 and 7 are checked, since n must exceed 4. Elements 1
        // to p exist because pickminus loaded them from this same shop.
        for (int n = 1; n <= p; ++n) ctl(row, n).setPicture(n > p - b ? bought(k) : plain(k));
        ctl(row, 0).setPicture(b == p ? bought(k) : plain(k));
    }
};
SB_REGISTER_FACILITY("picksubform", picksubform, screenDesign)

} // namespace sb::abacus
