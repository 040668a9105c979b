// "COUNT CURRENCY": coins and notes drawn for the level, sorted smallest
// first; each click counts a picture into the denomination table, and the
// child types the total as dollars and cents.
#include "facilities/money/moneylevels.h"
#include "facilities/money/moneylogic.h"
#include "facilities/money/moneysheets.h"
#include "platform/cues.h"
#include "platform/palette.h"
#include "platform/random.h"
#include "shell/facility.h"
#include "shell/modulestate.h"
#include "shell/screenservices.h"

#include <algorithm>

namespace sb::money {

namespace {

using namespace facility;

// Draws a random set of pictures, keeps its exact total, and judges the typed answer against that
// total rather than against the table. The numbers in picnumbers_ and the tags on the pictures
// describe the same draw; clicks, the star and the printed sheets read the tags. Every redraw goes
// through newPictures, where icurproc clears the table, loads the pictures and sums them before
// arrangeproc puts them in order. The table boxes are both written by code and typed into, so each
// addition reads the box back as text first. A change in either final answer box sets the mark
// anew.
constexpr std::int64_t kGreen = 32768;
using palette::kLightGreen;
using palette::kWhite;
constexpr std::int64_t kDarkRed = 128;
using palette::kNavy;

// The three blocks of the table: rows, and the lefts of caption, quantity, amount.
struct TableBlock {
    // first and last are both included and count table rows from 0, while denominations are
    // numbered from 1, so row 3 shows denomination 4.
    int first, last, thingLeft, qtyLeft, amtLeft;
};
constexpr TableBlock kBlocks[3] = {{0, 2, 360, 1680, 2280}, {3, 6, 3460, 4670, 5270}, {7, 9, 6520, 7720, 8330}};
// The top is picked by a row's place within its own block, so four entries serve the longest
// block, rows 3 to 6. Row 8 is in the block that starts at 7, takes entry 1 and stands at 8685,
// level with rows 1 and 4.
constexpr int kRowTops[4] = {8235, 8685, 9120, 9555};
const LevelRow kLevels{{"optnum1", "optnum2", "optnum3"}, {5160, 6960, 8760}, 2520, {4950, 6750, 8520}, 2670,
                       PanelStep::HideNoSolution};
// The choices of how many pictures, each with the caption that says so.
struct PictureCount {
    const char* option;
    const char* caption;
    int count;
};
// The grid in icurproc has two rows of six, so 12 is the largest count that fits: a thirteenth
// picture would land on top of the seventh.
constexpr PictureCount kCounts[3] = {
    {"opcoin1", "5 Coins / Notes", 5}, {"opcoin2", "8 Coins / Notes", 8}, {"opcoin3", "12 Coins / Notes", 12}};

ControlFont boxFont() { return {"Verdana", 9, true}; }

ControlSpec box(const char* name, int index, int left, int top, int width, const char* text = "0") {
    return {.kind = Kind::TextBox, .name = name, .index = index, .left = left, .top = top, .width = width,
            .height = 360, .caption = text, .font = boxFont(), .back = kWhite, .align = AlignCenter, .boxed = true};
}
ControlSpec label(const char* name, int left, int top, int width, const char* caption, int align = AlignLeft,
                  std::int64_t fore = kNavy) {
    return {.kind = Kind::Label, .name = name, .left = left, .top = top, .width = width, .height = 300,
            .caption = caption, .font = {"Verdana", 9, true}, .fore = fore, .align = align};
}

std::vector<ControlSpec> composeControls() {
    std::vector<ControlSpec> c;
    c.push_back({.kind = Kind::Label, .name = "Label12", .left = 120, .top = 1905, .width = 14415, .height = 285,
                 .caption = "Click on the coins and notes to count them all and give the final answer",
                 .font = {"Tahoma", 9.75, true}, .fore = kGreen, .align = AlignCenter});
    c.push_back(slot(Part::Levels));
    const int coinLefts[3] = {4560, 6590, 8520};
    for (int k = 0; k < 3; ++k)
        c.push_back({.kind = Kind::Option, .name = kCounts[k].option, .left = coinLefts[k], .top = 3140, .width = 1860,
                     .height = 315, .caption = kCounts[k].caption, .font = {"Verdana", 8.25, true}, .fore = kNavy,
                     .value = k == 0 ? 1 : 0});
    // Element 0 stays hidden and is never one of the pictures to count. The drawn ones are loaded
    // as elements 1 and up, which is why their numbers start at 1 everywhere.
    c.push_back({.kind = Kind::Image, .name = "icurrency", .index = 0, .left = 480, .top = 3720, .width = 2100,
                 .height = 1875, .visible = false, .stretch = true});
    for (const TableBlock& b : kBlocks)
        for (int r = b.first; r <= b.last; ++r) {
            const int top = kRowTops[r - b.first];
            // The caption fills the gap up to the quantity box less 60, so in the first block it
            // is 1680 - 360 - 60 = 1260 wide.
            c.push_back(label("ithing", b.thingLeft, top + 30, b.qtyLeft - b.thingLeft - 60, denomination(r + 1).caption));
            // label() takes no index, so the row number is set on the spec just added; it has to
            // happen before the next push_back changes what back() returns.
            c.back().index = r;
            c.push_back(box("iqty", r, b.qtyLeft, top, 540));
            c.push_back(box("iamt", r, b.amtLeft, top, 900));
        }
    c.push_back(label("Label2", 360, 9585, 1860, "Total Cents :", AlignRight, kDarkRed));
    c.push_back(box("itcent", -1, 2280, 9555, 900));
    // The coin total again in dollars and cents, under its own caption.
    c.push_back(label("lbltcent", 360, 10110, 900, "That is :", AlignLeft, kDarkRed));
    c.push_back(box("txttcent", -1, 1260, 10080, 1980));
    // Each dollar subtotal is named by the column it adds up.
    c.push_back(label("Label3", 3400, 10110, 1810, "Total $1 - $10 :", AlignRight, kDarkRed));
    c.push_back(box("itdollar1", -1, 5270, 10080, 900));
    c.push_back(label("Label4", 6400, 10110, 1870, "Total $20 - $100 :", AlignRight, kDarkRed));
    c.push_back(box("itdollar2", -1, 8330, 10080, 900));
    c.push_back(label("Label5", 9600, 8400, 4500, "Your Final Answer", AlignLeft, kDarkRed));
    c.push_back(box("itdollar3", -1, 9600, 8830, 900));
    c.push_back(label("Label6", 10560, 8860, 900, "Dollars"));
    c.push_back(label("Label7", 11520, 8860, 480, "And", AlignCenter));
    c.push_back(box("itcent1", -1, 12040, 8830, 700));
    c.back().maxLength = 2;  // cents under a dollar
    c.push_back(label("Label8", 12800, 8860, 800, "Cents"));
    c.push_back({.kind = Kind::Image, .name = "ians", .left = 11760, .top = 10040, .width = 375, .height = 375,
                 .picture = "/que1.gif", .stretch = true});
    c.push_back(slot(Part::Tools));
    c.push_back(slot(Part::Panel));
    return c;
}

std::vector<ArtItem> composeArt() {
    return {
        artSlot(ArtPart::Cards),
        artSlot(ArtPart::Strip),
        {.kind = ArtKind::Panel, .left = 240, .top = 3600, .width = 14100, .height = 4500},
        {.kind = ArtKind::Panel, .left = 240, .top = 8130, .width = 9120, .height = 2460},
        {.kind = ArtKind::Panel, .left = 9480, .top = 8300, .width = 4860, .height = 2290},
    };
}

const Design& screenDesign() {
    return keptOnce([] {
        const Levels levels = moneyLevels(kLevels);
        return Design{
            .name = "ccurform",
            .heading = {.look = kMoneyLook.withStrip({12750, 2340, 1620, 735}), .title = "COUNT CURRENCY",
                        .accent = 3, .leftPicture = "\xF0\x9F\xAA\x99", .rightPicture = "\xF0\x9F\x92\xB5"},
            .frame = {.helpTitle = "COUNT MONEY"},
            .tools = {refreshTool("lblrefresh", {12840, 2400, 495, 615}, "NEW PICTURES"),
                      printTool("lblprint", {13440, 2400, 375, 615}),
                      starTool("lbltip", {13875, 2520, 375, 495}, "COUNT THEM ALL")},
            // The sheet shows the pictures on the screen.
            .print = {.look = PanelLook::OptionOnScreen, .band = "Shape2"},
            .levels = {levels},
        };
    });
}

const std::vector<ControlSpec>& controls() {
    return keptOnce([] { return composeControls(); });
}
const std::vector<ArtItem>& artwork() {
    return keptOnce([] { return composeArt(); });
}

// Gives the number only when the trimmed text is all digits. Empty text, a sign or a decimal point
// gives nullopt, and the limit of 15 characters keeps the value well inside 64 bits.
std::optional<std::int64_t> whole(const Ctl& box) {
    const QString t = box.text().trimmed();
    if (t.isEmpty() || t.size() > 15) return std::nullopt;
    for (QChar ch : t)
        if (!ch.isDigit()) return std::nullopt;
    return t.toLongLong();
}
// Adds to a box that holds a whole number; any other text stays as it is.
void addTo(const Ctl& box, std::int64_t v) {
    if (const auto n = whole(box)) Ctl(box).setText(QString::number(*n + v));
}

} // namespace

class ccurform : public FacilityScreen {
public:
    ccurform() : FacilityScreen(screenDesign(), controls(), artwork()) {}

protected:
    void bind() override {
        // The handler need not know which option was clicked: icurproc reads the options itself to
        // find the count.
        for (int k = 0; k < 3; ++k)
            onClick(kCounts[k].option, [this] {
                PlayCue(facility::kLevelCue);
                newPictures();
            });
        on("icurrency", Ev::Click, [this](EvArgs& a) { icurrency_Click(a.index); });
        for (const char* name : {"iqty", "itcent", "itdollar1", "itdollar2", "itdollar3", "itcent1", "txttcent"})
            attachDigitBox(this, name);
        on("iamt", Ev::MouseDown, [](EvArgs&) { PlayCue(facility::kKeyCue); });
        // Takes back the light green that a picture click gives to both boxes of a row. Since that
        // click also moves the focus to the row's quantity box, the colour lasts until the focus
        // goes elsewhere.
        on("iqty", Ev::LostFocus, [this](EvArgs& a) {
            ctl("iqty", a.index).setBackColor(kWhite);
            ctl("iamt", a.index).setBackColor(kWhite);
        });
        // A box still holding its starting 0 shows it chosen, so the figures typed replace it.
        const auto chooseZero = [this](const char* name, EvArgs& a) { chooseTextSoon(ctl(name, a.index), "0"); };
        // Empty amounts are filled before the child works on their subtotal. The handlers hold
        // their own copies of chooseZero, because the local one is gone once bind returns.
        on("itcent", Ev::GotFocus, [this, chooseZero](EvArgs& a) {
            zeroEmptyAmounts(0);
            chooseZero("itcent", a);
        });
        on("itdollar1", Ev::GotFocus, [this, chooseZero](EvArgs& a) {
            zeroEmptyAmounts(1);
            chooseZero("itdollar1", a);
        });
        on("itdollar2", Ev::GotFocus, [this, chooseZero](EvArgs& a) {
            zeroEmptyAmounts(2);
            chooseZero("itdollar2", a);
        });
        for (const char* name : {"iqty", "itdollar3", "itcent1", "txttcent"})
            on(name, Ev::GotFocus, [name, chooseZero](EvArgs& a) { chooseZero(name, a); });
        on("itdollar3", Ev::Change, [this](EvArgs&) { finalAnswerCheck(); });
        on("itcent1", Ev::Change, [this](EvArgs&) { finalAnswerCheck(); });
    }

    void start() override { newPictures(); }
    void levelChosen(int, int) override { newPictures(); }
    void refreshClicked() override {
        newPictures();
        panelStep(PanelStep::SolutionOff);
    }
    void starToolClicked(int) override { lbltip_Click(); }

    // Both sheets take the pictures from the screen, so they agree as long as no new pictures are
    // drawn between them. Only the solution passes a total; nullopt leaves it out of the exercise.
    std::optional<Report> exerciseSheet(bool) override { return countSheet(picturePaths(), level(), std::nullopt); }
    std::optional<Report> solutionSheet() override {
        return countSheet(picturePaths(), level(), std::optional<double>(M().moneytotal));
    }

    // The order matters: arrangeproc sorts and shows again what icurproc has just drawn and
    // loaded.
    void newPictures() {
        icurproc();
        arrangeproc();
    }

    void icurproc() {
        ctl("itdollar3").setFocus();  // the child's answer
        for (int r = 0; r < kDenominations; ++r) {
            ctl("iqty", r).setText("0");
            ctl("iamt", r).setText("0");
        }
        for (const char* name : {"itcent", "txttcent", "itdollar1", "itdollar2", "itdollar3", "itcent1"})
            ctl(name).setText("0");
        // This needs the size of the previous draw, so it must run before picnumbers_ is cleared,
        // or the old pictures would stay loaded.
        for (int k = int(picnumbers_.size()); k >= 1; --k) unloadElement("icurrency", k);
        // The first count stands if no option is on.
        int piccount = kCounts[0].count;
        for (const PictureCount& c : kCounts)
            if (ctl(c.option).value()) piccount = c.count;
        picnumbers_.clear();
        Random::reseedFromClock();
        const int n = denominationsOfLevel(level());
        for (int k = 1; k <= piccount; ++k) {
            Ctl p = loadElement("icurrency", k);
            // Six pictures to a row, 2300 apart: picture 6 is at left 11980 in the upper row, and
            // picture 7 starts the lower row at left 480, top 5920.
            const int left = 480 + 2300 * ((k - 1) % 6), top = k <= 6 ? 3720 : 5920;
            p.move(left, top);
            p.setBoxed(false);
            p.setEnabled(true);
            p.setVisible(true);
            // The draw is shifted by one because denominations are numbered from 1. The level
            // limits how many of them can come up, and the same one may be drawn several times.
            const int d = Random::below(n) + 1;
            showPicture(p, d);
            picnumbers_.push_back(d);
        }
        total_ = pictureTotal(picnumbers_);
        // total_ stays exact for judging the answer; the double is a copy in the shared module
        // state, read by the solution sheet.
        M().moneytotal = total_.toDouble();
        // The mark is emptied last because the answer boxes were rewritten above, and their Change
        // handlers set a mark.
        showMark(ctl("ians"), Mark::Empty);
    }

    void arrangeproc() {
        std::sort(picnumbers_.begin(), picnumbers_.end());
        // Only the pictures change places, not the controls. Afterwards picture k shows
        // picnumbers_[k - 1] again, and showPicture renews its tag, so a click counts what is now
        // seen. The total does not depend on the order.
        for (int k = 1; k <= int(picnumbers_.size()); ++k) showPicture(ctl("icurrency", k), picnumbers_[k - 1]);
    }

    void icurrency_Click(int k) {
        PlayCue(facility::kKeyCue);
        Ctl p = ctl("icurrency", k);
        const int n = pictureNumber(p);
        // Leaves out element 0 and a picture whose tag names no denomination, before the row is
        // worked out from the number.
        if (k < 1 || n < 1) return;
        const int row = n - 1;
        const int v = denomination(n).perPicture;
        addTo(ctl("iqty", row), 1);
        addTo(ctl("iamt", row), v);
        p.setBoxed(true);
        // A counted picture is framed and switched off, so it can be counted only once per draw;
        // icurproc switches on the newly loaded ones.
        p.setEnabled(false);
        ctl("iqty", row).setBackColor(kLightGreen);
        ctl("iamt", row).setBackColor(kLightGreen);
        ctl("iqty", row).setFocus();
        // The first group is kept in cents and is also written out as dollars and cents; the other
        // two groups go to their own dollar subtotals.
        const int group = subtotalGroup(row);
        if (group == 0) {
            addTo(ctl("itcent"), v);
            writeCoinText();
        } else {
            addTo(ctl(group == 1 ? "itdollar1" : "itdollar2"), v);
        }
    }

    // Counts every picture on a cleared table, so that it gives the same
    // answer however often it is pressed and whatever was clicked before.
    void lbltip_Click() {
        for (int r = 0; r < kDenominations; ++r) {
            ctl("iqty", r).setText("0");
            ctl("iamt", r).setText("0");
        }
        for (int k = 1; k <= int(picnumbers_.size()); ++k) {
            const int n = pictureNumber(ctl("icurrency", k));
            if (n < 1) continue;
            addTo(ctl("iqty", n - 1), 1);
            addTo(ctl("iamt", n - 1), denomination(n).perPicture);
        }
        // The subtotals are written from the rows just counted instead of being added to, so
        // earlier clicks or typing leave nothing behind. The first sum is in cents and the other
        // two in dollars, so they are joined only by starAnswer.
        const std::int64_t cents = sumOf(0, 2), dollars1 = sumOf(3, 6), dollars2 = sumOf(7, 9);
        ctl("itcent").setText(QString::number(cents));
        writeCoinText();
        ctl("itdollar1").setText(QString::number(dollars1));
        ctl("itdollar2").setText(QString::number(dollars2));
        const FinalAnswer f = starAnswer(int(cents), int(dollars1 + dollars2));
        ctl("itdollar3").setText(f.dollars);
        ctl("itcent1").setText(f.cents);
        // Filling in the answer sets off the same check as typing it, so the mark is emptied
        // afterwards: the star shows an answer but earns no mark.
        showMark(ctl("ians"), Mark::Empty);
    }

    void finalAnswerCheck() {
        if (ctl("itdollar3").text().isEmpty()) {
            ctl("itdollar3").setText("0");
            // The 0 put back stands chosen, so the figures typed next replace it.
            chooseTextSoon(ctl("itdollar3"), "0");
        }
        const bool right = finalAnswerRight(ctl("itdollar3").text(), ctl("itcent1").text(), total_);
        showMark(ctl("ians"), right ? Mark::Right : Mark::Wrong);
    }

    QStringList picturePaths() const {
        QStringList paths;
        for (int k = 1; k <= int(picnumbers_.size()); ++k) paths << ctl("icurrency", k).tag();
        return paths;
    }

private:
    static QString picturePath(int d) { return QString("/currency/%1.jpg").arg(d); }
    static void showPicture(Ctl p, int d) {
        p.clearPicture();
        p.setPicture(picturePath(d));
        p.setTag(picturePath(d));
    }
    // Reads the denomination back from the tag that showPicture wrote, or gives 0 if it does not
    // fit. The prefix has 10 characters and the ending 4, so "/currency/10.jpg" with its 16 leaves
    // 2 characters, "10". A change in picturePath must be matched here.
    static int pictureNumber(const Ctl& p) {
        const QString t = p.tag();
        if (!t.startsWith("/currency/") || !t.endsWith(".jpg")) return 0;
        bool ok = false;
        const int n = t.mid(10, t.size() - 14).toInt(&ok);
        return ok && n >= 1 && n <= kDenominations ? n : 0;
    }

    // Both ends are included, and a box that holds no whole number counts as 0.
    std::int64_t sumOf(int first, int last) const {
        std::int64_t s = 0;
        for (int r = first; r <= last; ++r) s += whole(ctl("iamt", r)).value_or(0);
        return s;
    }
    void writeCoinText() {
        // A typed subtotal can have up to 15 digits, more than an int holds, so it is capped at
        // 1,000,000,000 before the conversion. If the box holds no whole number, the old text
        // stays.
        if (const auto c = whole(ctl("itcent"))) ctl("txttcent").setText(coinSubtotalText(int(std::min<std::int64_t>(*c, 1'000'000'000))));
    }
    void zeroEmptyAmounts(int group) {
        for (int r = 0; r < kDenominations; ++r)
            if (subtotalGroup(r) == group && ctl("iamt", r).text().isEmpty()) ctl("iamt", r).setText("0");
    }

    // Denomination numbers from 1, in the order of the pictures on the screen once arrangeproc has
    // run.
    QList<int> picnumbers_;
    Decimal total_;
};
SB_REGISTER_FACILITY("ccurform", ccurform, screenDesign)

} // namespace sb::money
