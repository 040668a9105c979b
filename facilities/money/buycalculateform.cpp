// "DO SHOPPING AND CALCULATE": $100 to spend on sixteen things; each click
// buys one more into a bill of ten rows, and the child works out each row,
// the total spent and the change, each marked at once.
#include "facilities/money/moneylogic.h"
#include "facilities/money/moneysheets.h"
#include "platform/cues.h"
#include "platform/palette.h"
#include "platform/pictures.h"
#include "platform/random.h"
#include "shell/facility.h"
#include "shell/modulestate.h"
#include "shell/screenservices.h"
#include "shell/workedpanels.h"

#include <QPainter>

namespace sb::money {

namespace {

using namespace facility;

constexpr std::int64_t kGreen = 32768;
using palette::kNavy;
constexpr std::int64_t kDarkRed = 128;
using palette::kWhite;
using palette::kLightGrey;
using palette::kDarkGrey;
// Bill rows are numbered 0 to 9. In the iamt, iauto and itip arrays, index 10 is the total spent
// and index 11 the change, so the code tells them apart by comparing with this number.
constexpr int kRows = 10;
constexpr int kColumnLefts[4] = {555, 2790, 5025, 7245};
constexpr int kRowTops[4] = {3705, 5355, 7020, 8685};

const char* const kThingNames[kShopThings] = {"ithing1",  "ithing2",  "ithing3",  "ithing4",  "ithing5",  "ithing6",
                                              "ithing7",  "ithing8",  "ithing9",  "ithing10", "ithing11", "ithing12",
                                              "ithing13", "ithing14", "ithing15", "ithing16"};
// Indexed by a thing's frame field less 1, not by the number of the thing.
const char* const kFrameNames[kShopThings] = {"shp1", "shp2",  "shp3",  "shp4",  "shp5",  "shp6",  "shp7",  "shp8",
                                              "shp9", "shp10", "shp11", "shp12", "shp13", "shp14", "shp15", "shp16"};

// warnWhenOverBudget compares the caption on show with these two texts to know whether the rule is
// a budget warning, so they have to be shown exactly as they stand here.
const char* const kOverBudget = "You have only $100.00 to spend: there is not enough money left to buy that.";
const char* const kListOverBudget = "You have only $100.00 to spend: these quantities cost more than that.";

// Things fill the shelf column by column: k = 6 gives column 5 / 4 = 1 and row 5 % 4 = 1, so left
// 2790 and top 5355. Things 8 and 9 have a left of their own, a little off their columns.
int thingLeft(int k) { return k == 8 ? 2760 : k == 9 ? 5040 : kColumnLefts[(k - 1) / 4]; }
int thingTop(int k) { return kRowTops[(k - 1) % 4]; }

ControlSpec billBox(const char* name, int index, int left, int top, int width, int align = AlignCenter) {
    return {.kind = Kind::TextBox, .name = name, .index = index, .left = left, .top = top, .width = width,
            .height = 375, .font = {"Verdana", 9, true}, .back = kWhite, .align = align, .boxed = true};
}
ControlSpec text(const char* name, int left, int top, int width, const char* caption, int align = AlignLeft,
                 std::int64_t fore = kNavy, double pt = 9) {
    return {.kind = Kind::Label, .name = name, .left = left, .top = top, .width = width, .height = 285,
            .caption = caption, .font = {"Verdana", pt, true}, .fore = fore, .align = align};
}

std::vector<ControlSpec> composeControls() {
    std::vector<ControlSpec> c;
    c.push_back({.kind = Kind::Label, .name = "Label12", .left = 120, .top = 1900, .width = 14415, .height = 285,
                 .caption = "You have $100 to buy groceries. Click on the things to buy, then calculate how many "
                            "dollars you have spent and how many you have left.",
                 .font = {"Calibri", 11.25, true}, .fore = kGreen, .align = AlignCenter});
    c.push_back({.kind = Kind::Combo, .name = "cmbtype", .left = 390, .top = 2570, .width = 1270, .height = 315,
                 .caption = "Easy", .font = {"Verdana", 9, true}, .items = "Easy|Tricky"});
    c.push_back(text("lblque", 2640, 2600, 9975, "Suppose you have $100.00 to buy things. Buy things of your choice. ",
                     AlignCenter, kDarkRed, 9.75));
    c.push_back(text("Label7", 390, 3120, 6600, "Calculate how many dollars you have spent?"));
    c.push_back(text("Label8", 7410, 3120, 6900, "Calculate how many dollars the vendor gave you back?"));
    c.push_back(text("Label1", 9720, 3620, 1455, "FOOD", AlignCenter));
    c.push_back(text("Label2", 11175, 3620, 945, "PRICE  X"));
    c.push_back(text("Label3", 12120, 3620, 480, "QTY."));
    c.push_back(text("Label4", 12615, 3620, 1100, "= AMOUNT"));
    // Place comes from the thing and name from its frame number, so the frame that lightFrames
    // darkens is the one around that thing. It stands out 15 twips on each side of the picture.
    for (int k = 1; k <= kShopThings; ++k) {
        const int f = shopThing(k).frame;
        c.push_back({.kind = Kind::Shape, .name = kFrameNames[f - 1], .left = thingLeft(k) - 15,
                     .top = thingTop(k) - 15, .width = 2070, .height = 1455, .border = kLightGrey, .borderWidth = 2});
    }
    for (int k = 1; k <= kShopThings; ++k)
        c.push_back({.kind = Kind::Image, .name = kThingNames[k - 1], .left = thingLeft(k), .top = thingTop(k),
                     .width = 2040, .height = 1425, .tip = shopThing(k).name, .stretch = true});
    // Row marks and stars start hidden and appear when ithing_Click fills the row. The last row
    // begins at 4560 + 480 * 9 = 8880 and ends at 9255, above the total box at 9450.
    for (int i = 0; i < kRows; ++i) {
        const int top = 4560 + 480 * i;
        c.push_back(billBox("ithing", i, 9840, top, 1455));
        c.push_back(billBox("iprice", i, 11280, top, 735));
        c.push_back(billBox("iqty", i, 12000, top, 375));
        c.push_back(billBox("iamt", i, 12360, top, 855, AlignRight));
        c.push_back({.kind = Kind::Image, .name = "iauto", .index = i, .left = 13275, .top = top, .width = 375,
                     .height = 375, .visible = false, .picture = "/que1.gif", .stretch = true});
        c.push_back({.kind = Kind::Image, .name = "itip", .index = i, .left = 13680, .top = top, .width = 375,
                     .height = 375, .visible = false, .tip = "SHOW THE AMOUNT", .stretch = true});
    }
    // A size smaller, so that the longer line stays within the bill's panel.
    c.push_back(text("Label5", 9600, 9540, 2655, "Total Dollars you spent?", AlignRight, kNavy, 8.25));
    // On two lines, so that it stays clear of the panel's border.
    c.push_back(text("Label6", 9660, 9885, 2595, "Change given by\nthe vendor?", AlignRight, kNavy, 8.25));
    c.back().height = 420;
    // The total and the change take indexes 10 and 11 of the same arrays as the rows, so the
    // handlers bound to iamt and itip serve them too. Their marks show from the start, their stars
    // from the first purchase.
    const int boxTops[2] = {9450, 9900}, markTops[2] = {9435, 9870}, tipTops[2] = {9420, 9840};
    for (int j = 0; j < 2; ++j) {
        c.push_back(billBox("iamt", 10 + j, 12360, boxTops[j], 855, AlignRight));
        c.push_back({.kind = Kind::Image, .name = "iauto", .index = 10 + j, .left = 13275, .top = markTops[j],
                     .width = 375, .height = 375, .picture = "/que1.gif", .stretch = true});
        c.push_back({.kind = Kind::Image, .name = "itip", .index = 10 + j, .left = 13680, .top = tipTops[j],
                     .width = 375, .height = 375, .visible = false, .tip = j ? "SHOW THE CHANGE" : "SHOW THE TOTAL",
                     .stretch = true});
    }
    c.push_back(slot(Part::Tools));
    c.push_back(worked::ruleLine());
    c.push_back(slot(Part::Panel));
    return c;
}

std::vector<ArtItem> composeArt() {
    return {
        {.kind = ArtKind::Panel, .left = 420, .top = 3570, .width = 9060, .height = 6630},
        {.kind = ArtKind::Panel, .left = 9555, .top = 3540, .width = 4605, .height = 6840},
    };
}

const Design& screenDesign() {
    return keptOnce([] {
        return Design{
            .name = "buycalculateform",
            .heading = {.look = kMoneyLook.withStrip({13230, 2340, 1200, 735}),
                        .title = "DO SHOPPING AND CALCULATE",
                        .accent = 5,
                        .leftPicture = "\xF0\x9F\x9B\x92",
                        .rightPicture = "\xF0\x9F\x8D\x8E"},
            .frame = {.helpTitle = "DO SHOPPING - COUNT EXPENSE"},
            // Emptying the list is silent.
            .tools = {refreshTool("lblrefresh", {13320, 2400, 495, 615}, "EMPTY THE LIST", ""),
                      printTool("lblprint", {13800, 2400, 495, 615})},
            .print = {.look = PanelLook::Option, .band = "Shape2"},
        };
    });
}

const std::vector<ControlSpec>& controls() {
    return keptOnce([] { return composeControls(); });
}
const std::vector<ArtItem>& artwork() {
    return keptOnce([] { return composeArt(); });
}

// The stars come and go with their rows, so they are pictures, not background glyphs.
QPixmap starPicture() {
    // A new pixmap has undefined content, so it is made transparent before the star is painted on
    // it.
    QPixmap pm(50, 50);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    art::paintGlyph(p, art::Glyph::Star, pm.rect());
    return pm;
}

Mark markOf(Verdict v) { return v == Verdict::Right ? Mark::Right : v == Verdict::Wrong ? Mark::Wrong : Mark::Empty; }

} // namespace

// The bill is kept in its text boxes alone: checks, stars and budget tests read the rows afresh
// through billRows, so what the child types over counts at once. A click on a thing fills or
// raises a row, a change in an amount box marks that box, and a star writes an amount that is
// marked in the same way. The printed sheets have quantities and prices of their own and do not
// touch the bill.
class buycalculateform : public FacilityScreen {
public:
    buycalculateform() : FacilityScreen(screenDesign(), controls(), artwork()) {}

protected:
    void prepare() override {
        prefetchList(true); // the screen opens on the easy list
        // "Easy" chosen, not only shown, so that leaving the box chooses nothing.
        ctl("cmbtype").setListIndex(0);
    }

    void bind() override {
        for (int k = 1; k <= kShopThings; ++k) {
            onClick(kThingNames[k - 1], [this, k] { ithing_Click(k); });
            // A quick second click buys one more.
            on(kThingNames[k - 1], Ev::DblClick, [this, k](EvArgs&) { ithing_Click(k); });
            // The handler passes the thing's frame number, and 0 from the form below leaves no
            // frame dark.
            on(kThingNames[k - 1], Ev::MouseMove, [this, k](EvArgs&) { lightFrames(shopThing(k).frame); });
        }
        on("Form", Ev::MouseMove, [this](EvArgs&) { lightFrames(0); });
        on("iamt", Ev::Change, [this](EvArgs& a) { iamt_Change(a.index); });
        on("iqty", Ev::Change, [this](EvArgs&) { warnWhenOverBudget(); });
        // A click on a picture must not take the caret from the box the child is working in.
        on("iamt", Ev::GotFocus, [this](EvArgs& a) { caretBox_ = {"iamt", a.index}; });
        on("iqty", Ev::GotFocus, [this](EvArgs& a) { caretBox_ = {"iqty", a.index}; });
        attachDigitBox(this, "iamt", DigitBox::DigitsAndPoint);
        attachDigitBox(this, "iqty");
        onClick("itip", [this](int k) { itip_Click(k); });
        onClick("cmbtype", [this] { cmbtype_Click(); });
    }

    // The stars get their picture once for all twelve places; later code just shows or hides them.
    // applyList then sets pricemode_, without which a click would buy at an empty price.
    void start() override {
        const QPixmap star = starPicture();
        for (int k = 0; k <= 11; ++k) ctl("itip", k).setPixmap(star, "star");
        lightFrames(0);
        applyList(PriceMode::Easy);
    }

    // applyList empties the bill itself. The call after it serves the case where the level text is
    // neither list: the prices stay, but the bill is still emptied.
    void refreshClicked() override {
        if (mode() != PriceMode::Other) applyList(mode());
        resetform();
    }

    // Quantities of 1 to 8 are drawn only when a new sheet is asked for. They stay in sheetqty_,
    // so that solutionSheet works out the same sheet; the prices are filled in again from the
    // present level each time.
    std::optional<Report> exerciseSheet(bool drawNew) override {
        fillSheetPrices();
        if (drawNew) {
            Random::reseedFromClock();
            for (int& q : sheetqty_) q = Random::below(8) + 1;
        }
        return buySheet(mode(), sheetqty_, sheetprice_, false);
    }
    std::optional<Report> solutionSheet() override {
        fillSheetPrices();
        return buySheet(mode(), sheetqty_, sheetprice_, true);
    }

    // Read from the level box at each call, so it can be Other while pricemode_ still names the
    // list whose pictures and prices are on show.
    PriceMode mode() const { return priceModeOf(ctl("cmbtype").text()); }
    QString pricemode() const { return pricemode_; }

    // The marks and stars of the total and the change stay visible; just their boxes are emptied.
    // The rule goes last, because a change of iqty runs warnWhenOverBudget, which can put a
    // warning up while the rows not yet emptied still cost too much.
    void resetform() {
        for (int k = 0; k < kRows; ++k) {
            for (const char* name : {"ithing", "iprice", "iqty", "iamt"}) ctl(name, k).setText("");
            ctl("iauto", k).setVisible(false);
            ctl("itip", k).setVisible(false);
        }
        ctl("iamt", 10).setText("");
        ctl("iamt", 11).setText("");
        worked::hideRule(this);
    }

    // Buys one of thing k. The first row that is empty or already holds the thing decides, and
    // rows are filled from the top, so a second click raises the quantity instead of opening a
    // second row. When all ten rows hold other things the loop runs out and nothing is bought.
    void ithing_Click(int k) {
        PlayCue(facility::kStarCue);
        if (!ctl("itip", 10).visible()) {
            ctl("itip", 10).setVisible(true);
            ctl("itip", 11).setVisible(true);
        }
        const ShopThing& t = shopThing(k);
        // Taken from the list on show, not from the level box, whose text may be neither list.
        const QString price = pricemode_ == "easy" ? t.easy : pricemode_ == "tricky" ? t.tricky : "";
        for (int row = 0; row < kRows; ++row) {
            const QString held = ctl("ithing", row).text();
            if (held != t.name && !held.isEmpty()) continue;
            // One more of a thing already in the bill costs what its own row says; the list price
            // counts just for a new row.
            if (!fitsBudget(held.isEmpty() ? price : ctl("iprice", row).text())) {
                worked::showRule(this, kOverBudget);
                keepCaret();
                return;
            }
            if (held == t.name) {
                // A quantity that cannot be read as a number stays as it is. Under nine characters
                // the largest is 99999999, and one more makes 100000000, still within 32 bits.
                if (const auto q = rt::CLng(ctl("iqty", row).text()); q && ctl("iqty", row).text().trimmed().size() < 9)
                    ctl("iqty", row).setText(QString::number(*q + 1));
                keepCaret();
                return;
            }
            ctl("ithing", row).setText(t.name);
            // The price goes in before the quantity, so that the budget test run by the change of
            // iqty finds a complete row.
            ctl("iprice", row).setText(price);
            ctl("iqty", row).setText("1");
            ctl("iauto", row).setVisible(true);
            ctl("itip", row).setVisible(true);
            ctl("iamt", row).setFocus();
            return;
        }
        keepCaret();
    }

    // Marks the box that changed. An emptied box loses its mark at any level, hence that test
    // comes before the one for Other, which leaves the mark as it was. The change is checked
    // against the typed total and not against the rows, so a wrong total can still be followed by
    // a right change.
    void iamt_Change(int k) {
        Ctl box = ctl("iamt", k);
        const PriceMode m = mode();
        if (starWriting(k) || k > 11) return;
        if (box.text().isEmpty()) {
            showMark(ctl("iauto", k), Mark::Empty);
            return;
        }
        if (m == PriceMode::Other) return;
        Verdict v = Verdict::Wrong;
        if (k < kRows) v = checkRow(billRow(k));
        else if (k == 10) v = checkTotal(billRows(), box.text());
        else v = checkChange(ctl("iamt", 10).text(), box.text());
        showMark(ctl("iauto", k), markOf(v));
    }

    // A row's tip writes its amount, which is then marked as any amount is.
    void itip_Click(int k) {
        PlayCue(facility::kStarCue);
        // Writing and marking are two steps because iamt_Change returns at once while
        // starWriting(k) holds.
        const auto write = [&](const QString& amount) {
            answerByStar(k, [&] { ctl("iamt", k).setText(amount); }, [&] { iamt_Change(k); });
        };
        if (k >= 0 && k < kRows) {
            // A row whose cost cannot be worked out gets nothing written.
            if (const auto cost = rowCost(billRow(k))) write(tipText(*cost));
        } else if (k == 10) {
            // What the rows cost, not the typed amounts up to the first gap.
            write(tipText(billCost(billRows())));
        } else if (k == 11) {
            const Decimal cost = billCost(billRows());
            if (cost > Decimal::fromInt(kBudget)) {
                worked::showRule(this, kListOverBudget);
                return;
            }
            // The change of the typed total while it is a possible one, else of the true cost.
            auto total = readAmount(ctl("iamt", 10).text());
            // With rows costing 35, a typed total of 40 gives a change of 60, the answer that fits
            // the child's own total. A typed 120, a negative amount or an empty box falls back to
            // the cost and gives 65.
            if (!total || total->isNegative() || *total > Decimal::fromInt(kBudget)) total = cost;
            write(tipText(Decimal::fromInt(kBudget) - *total));
        }
    }

private:
    BillRow billRow(int k) const {
        return {ctl("iprice", k).text(), ctl("iqty", k).text(), ctl("iamt", k).text()};
    }
    QList<BillRow> billRows() const {
        QList<BillRow> rows;
        for (int k = 0; k < kRows; ++k) rows << billRow(k);
        return rows;
    }
    // One more at `price` in `row` keeps the bill within the $100.
    bool fitsBudget(const QString& price) const {
        // The limit itself is allowed: with 97.50 on the bill, a thing at 2.50 is bought and one
        // at 2.51 refused. A price that cannot be read does not stop the purchase.
        const auto p = readAmount(price);
        return !p || billCost(billRows()) + *p <= Decimal::fromInt(kBudget);
    }
    // Takes down just the two budget warnings, so a rule with another text stays when the bill is
    // within the limit.
    void warnWhenOverBudget() {
        if (billCost(billRows()) > Decimal::fromInt(kBudget)) worked::showRule(this, kListOverBudget);
        else if (ctl("lblrule").caption() == kListOverBudget || ctl("lblrule").caption() == kOverBudget)
            worked::hideRule(this);
    }

    void keepCaret() {
        // No box has had the focus yet: there is none to give it back to.
        if (caretBox_.first.isEmpty()) return;
        Ctl box = ctl(caretBox_.first, caretBox_.second);
        if (box.exists() && box.visible()) box.setFocus();
    }

    void lightFrames(int dark) {
        for (int f = 1; f <= kShopThings; ++f) ctl(kFrameNames[f - 1]).setBorderColor(f == dark ? kDarkGrey : kLightGrey);
    }

    // Thing 3 is /things/3e.jpg on the easy list and /things/3.jpg on the tricky one. Prefetch and
    // display both build the path here, so that the picture decoded ahead is the one shown.
    static QString thingPicture(int k, bool easy) { return QString("/things/%1%2.jpg").arg(k).arg(easy ? "e" : ""); }

    // The shop's pictures decode on the worker threads while the rest is set up.
    static void prefetchList(bool easy) {
        for (int k = 1; k <= kShopThings; ++k) PrefetchScreenPicture(thingPicture(k, easy));
    }

    // Any mode but Easy counts as tricky here, so callers have to rule out Other first. Decoding
    // is asked for before the bill is emptied, to give it a head start on setPicture.
    void applyList(PriceMode m) {
        const bool easy = m == PriceMode::Easy;
        prefetchList(easy);
        resetform();
        pricemode_ = easy ? "easy" : "tricky";
        for (int k = 1; k <= kShopThings; ++k)
            ctl(kThingNames[k - 1]).setPicture(thingPicture(k, easy));
    }

    void cmbtype_Click() {
        PlayCue(facility::kLevelCue);
        // The panel and the star answers belong to the bill of the old level, so they go even when
        // the new text names neither list and the bill itself stays.
        resetPanel();
        forgetStarAnswers();
        if (mode() != PriceMode::Other) applyList(mode());
    }

    void fillSheetPrices() {
        // At a level that is neither list, the sheets keep the prices last filled in.
        if (mode() == PriceMode::Other) return;
        for (int r = 1; r <= kSheetRows; ++r) {
            const SheetThing& t = sheetThing(r);
            sheetprice_[std::size_t(r - 1)] =
                Decimal::fromText(mode() == PriceMode::Easy ? t.easyPrice : t.trickyPrice).value_or(Decimal());
        }
    }

    QString pricemode_;
    // Name and index of the amount or quantity box that last had the focus; the name is empty
    // until one has.
    std::pair<QString, int> caretBox_;
    std::array<int, kSheetRows> sheetqty_{};
    std::array<Decimal, kSheetRows> sheetprice_{};
};
SB_REGISTER_FACILITY("buycalculateform", buycalculateform, screenDesign)

} // namespace sb::money
