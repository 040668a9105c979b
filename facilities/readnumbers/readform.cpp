// The big-number screen: a number of 3 to 12 digits, taken apart into its
// twelve place boxes by MAKE PARTS, read in words and aloud, and printed as
// place-value sheets.
#include "facilities/readnumbers/numberreading.h"
#include "facilities/readnumbers/readsheets.h"
#include "facilities/readnumbers/readspeech.h"
#include "platform/cues.h"
#include "platform/runtime.h"
#include "shell/facility.h"
#include "shell/modulestate.h"
#include "shell/moduleviews.h"
#include "shell/speechvoice.h"

#include <vector>

namespace sb::readnumbers {

namespace {

using namespace facility;

constexpr int kRanges = kLengths; // opt2 (3 digits) to opt11 (12 digits)
struct RangeOption {
    const char* name;
    int left, top;
};
// The order carries meaning: entry i is level i + 1, so "opt2" at index 0 stands for 3 digits and
// "opt11" at index 9 for 12. The captions, the buttons and chosenLength() all count on it.
constexpr RangeOption kRangeOptions[kRanges] = {
    {"opt2", 480, 2620},  {"opt3", 480, 3080},  {"opt4", 480, 3520},  {"opt5", 480, 3980},    {"opt6", 4950, 2620},
    {"opt7", 4950, 3080}, {"opt8", 4950, 3520}, {"opt9", 4950, 3980}, {"opt10", 10080, 2620}, {"opt11", 10080, 3080},
};
// Each option's caption names its numbers: "100 TO 999".
const std::vector<QByteArray>& rangeCaptions() {
    // The design takes these captions as raw constData() pointers, so the vector must stay alive
    // and unchanged once it is built.
    return keptOnce([] {
        std::vector<QByteArray> captions;
        for (int k = 1; k <= kRanges; ++k) captions.push_back(lengthRangeText(digitsOfLevel(k)).toLatin1());
        return captions;
    });
}

// Place k (0 the ones) of the row of boxes: box, caption and word.
struct PlaceBox {
    int boxLeft, capLeft, capWidth, wordLeft, wordWidth;
};
// Index 0 is the rightmost box and the left edges fall as k grows, so a digit's place from the
// right is also the index of its box.
constexpr PlaceBox kBoxes[kPlaces] = {
    {12900, 12840, 975, 12840, 975},  {11820, 11760, 975, 11760, 975}, {10710, 10680, 975, 10710, 855},
    {9480, 9360, 1095, 9375, 1050},   {8400, 8280, 1095, 8295, 1050},  {7280, 7080, 1215, 7170, 1050},
    {6070, 6000, 975, 6000, 1005},    {5040, 4920, 1095, 4965, 1005},  {3980, 3840, 1095, 3900, 1005},
    {2820, 2760, 975, 2760, 1005},    {1820, 1800, 975, 1785, 885},    {780, 720, 975, 720, 1005},
};
constexpr int kBoxTop = 6210, kBoxWidth = 855, kBoxHeight = 1095;
constexpr std::int64_t kHighlight = 0x8000000D, kDarkRed = 0x000080;

struct Group {
    const char* line;
    int from, to;
    const char* name;
};
// The groups run from right to left like the boxes: group g spans the boxes 3 * g to 3 * g + 2,
// and artwork() picks its accent by the same index.
constexpr Group kGroups[4] = {{"Line1", 10560, 13860, "ONES"},
                              {"Line2", 7125, 10465, "THOUSANDS"},
                              {"Line3", 3840, 6990, "MILLIONS"},
                              {"Line4", 660, 3750, "BILLIONS"}};

// Kept apart from the other rows because controls() places the label and artwork() draws the card
// from this one spec; moving it here moves both.
constexpr ControlSpec kParts{.kind = Kind::Label, .name = "lblparts", .left = 6600, .top = 5040, .width = 1575,
                             .height = 615, .tip = "MAKE PARTS"};

// Picked by k % 3, the same cycle placeWord() uses, so the caption under a box agrees with the
// word below it.
const char* const kCaptions[3] = {"One", "Ten", "Hundred"};

const std::vector<ControlSpec>& controls() {
    return keptOnce([] {
        std::vector<ControlSpec> rows = {
            {.kind = Kind::Label, .name = "Label6", .left = 120, .top = 1920, .width = 14415, .height = 255,
             .caption = "Click MAKE PARTS to put the digits in the given boxes from right to left and read the "
                        "number. Click the Sound Button to listen to its pronunciation",
             .font = {"Tahoma", 8.25, true}, .fore = 0x008000, .align = AlignCenter},
        };
        rows.push_back(slot(Part::Levels));
        rows.push_back({.kind = Kind::Label, .name = "num", .left = 4920, .top = 4560, .width = 4815, .height = 375,
                        .font = {"Verdana", 15.75, true}, .fore = kDarkRed, .align = AlignCenter});
        rows.push_back(kParts);
        rows.push_back(slot(Part::Tools));
        // The boxes go in before the digit labels, which name them as their parents.
        for (int k = 0; k < kPlaces; ++k) {
            const PlaceBox& b = kBoxes[k];
            rows.push_back({.kind = Kind::PictureBox, .name = "fnum", .index = k, .left = b.boxLeft, .top = kBoxTop,
                            .width = kBoxWidth, .height = kBoxHeight, .stretch = true});
        }
        for (int k = 0; k < kPlaces; ++k) {
            // The labels are given c_str() pointers into these strings, so the vector is static
            // and is filled only once, before the first pointer is taken. Building it anew on each
            // turn would leave the earlier rows pointing at freed text.
            static const std::vector<std::string> parents = [] {
                std::vector<std::string> p;
                for (int i = 0; i < kPlaces; ++i) p.push_back("fnum(" + std::to_string(i) + ")");
                return p;
            }();
            // Left and top count from the box named as parent, not from the screen: the label
            // spans the full width of its box and moves along with it.
            rows.push_back({.kind = Kind::Label, .name = "lbno", .index = k, .left = 0, .top = 240,
                            .width = kBoxWidth, .height = 555, .font = {"Arial", 24}, .fore = kHighlight,
                            .parent = parents[std::size_t(k)].c_str(), .align = AlignCenter});
            const PlaceBox& b = kBoxes[k];
            rows.push_back({.kind = Kind::Label, .name = "lbcap", .index = k, .left = b.capLeft, .top = 7440,
                            .width = b.capWidth, .height = 255, .caption = kCaptions[k % 3],
                            .font = {"Arial", 9, true}, .fore = 0x5A2F26, .align = AlignCenter});
            // A hundreds word has two parts, such as "Seven Hundred", so its label starts 90
            // higher and is nearly twice as tall as the others, 495 against 255.
            const bool hundreds = k % 3 == 2;
            rows.push_back({.kind = Kind::Label, .name = "lbtext", .index = k, .left = b.wordLeft,
                            .top = hundreds ? 7875 : 7965, .width = b.wordWidth, .height = hundreds ? 495 : 255,
                            .font = {"Arial", 9, true}, .fore = kDarkRed, .align = AlignCenter});
        }
        for (const Group& g : kGroups)
            rows.push_back({.kind = Kind::Line, .name = g.line, .left = g.from, .top = 7725, .border = kHighlight,
                            .borderWidth = 2, .x2 = g.to, .y2 = 7725});
        // A picture, not a background glyph: the speaker shows only while there is something to say.
        rows.push_back({.kind = Kind::Image, .name = "lblsound", .left = 500, .top = 9630, .width = 570, .height = 540,
                        .visible = false, .tip = "LISTEN", .picture = "/numbers/speaker.png", .stretch = true});
        rows.push_back({.kind = Kind::Label, .name = "lresult", .left = 1080, .top = 9720, .width = 12975,
                        .height = 360, .font = {"Arial", 9.75, true, true}, .fore = 0x404040, .back = 0xFFFFFF,
                        .align = AlignCenter});
        rows.push_back(kSpeakingTick);
        // Never shown: it is the store that keeps the numbers of the printed exercise until the
        // solution is asked for.
        rows.push_back({.kind = Kind::ListView, .name = "ListView1", .visible = false});
        return rows;
    });
}

const std::vector<ArtItem>& artwork() {
    return keptOnce([] {
        std::vector<ArtItem> art;
        art.push_back({.kind = ArtKind::Panel, .left = 4920, .top = 4500, .width = 4815, .height = 480});
        addCard(art, {.look = CardLook::Numbers, .size = 13}, kParts, "MAKE PARTS");
        const int accents[4] = {1, 3, 4, 5};
        for (int g = 0; g < 4; ++g) {
            const Group& grp = kGroups[g];
            // The panel reaches 60 past its group's line on both sides: for the ones, left is
            // 10560 - 60 = 10500 and width 13860 - 10560 + 120 = 3420, which ends at 13920.
            art.push_back({.kind = ArtKind::Toolbar, .left = grp.from - 60, .top = 6060, .width = grp.to - grp.from + 120,
                           .height = 2820, .accent = accents[g]});
            art.push_back({.kind = ArtKind::Text, .left = grp.from, .top = 8430, .width = grp.to - grp.from,
                           .height = 360, .text = grp.name, .size = 14});
        }
        art.push_back({.kind = ArtKind::Panel, .left = 1020, .top = 9600, .width = 13155, .height = 600});
        return art;
    });
}

// The columns of the kept sheet: "Id", "Num1", "ln1".."ln12", "lt1".."lt12", "lnumtext".
constexpr int kNumCol = 1, kDigitCol = 2, kWordCol = 14;

// The range options are the levels, each of its own length (digitsOfLevel);
// a choice clears the boxes and resets the panel. EXERCISE always prints four
// new numbers (no SAME), SOLUTION answers them without a cue of its own.
const Design& screenDesign() {
    return keptOnce([] {
        Levels ranges{.panel = PanelStep::Reset};
        // Button i takes caption i, which was made for level i + 1, so both tables must keep the
        // same order and length.
        for (int i = 0; i < kRanges; ++i) {
            const RangeOption& o = kRangeOptions[i];
            ranges.buttons.push_back({.kind = Kind::Option, .name = o.name, .left = o.left, .top = o.top,
                                      .width = 3975, .height = 325,
                                      .caption = rangeCaptions()[std::size_t(i)].constData(),
                                      .font = {"Verdana", 8.25, true}, .fore = 0x5A2F26, .back = 0xFFFFFF});
        }
        return Design{
            .name = "readform",
            .heading = {.look = kNumbersLook.withStrip({45, 2280, 14565, 2100}), .title = "READ BIG NUMBER",
                        .accent = 2, .leftPicture = "\xF0\x9F\x93\x96", .rightPicture = "\xF0\x9F\xA6\x89"},
            .frame = {.helpTitle = "READ NUMBER", .silentMinimize = true},
            .tools = {refreshTool("lblrefresh", {13320, 4440, 495, 615}, "NEW NUMBER"),
                      printTool("lblprint", {13920, 4440, 495, 615})},
            .print = {.look = PanelLook::Numbers, .exercise = "lblexam", .closeCue = kPrintCue, .solutionCue = "",
                      .same = PrintPanel::Same::Never},
            .levels = {ranges},
        };
    });
}

} // namespace

// The screen keeps no fields of its own. The number lives in the caption of "num", the chosen
// length in the range options and the sheet's numbers in "ListView1"; the methods read them back
// from there. A new number goes into "num" after clearall(), and MAKE PARTS later fills the boxes
// from that caption.
class readform : public FacilityScreen {
public:
    readform() : FacilityScreen(screenDesign(), controls(), artwork()) {}

protected:
    void start() override {
        // The voice of the screen opened before is kept; the first speaking screen makes one.
        if (!M().speechvoice) newspeechvoice();
        // The option and the number below must agree: opt2 is level 1, so the first number has 3
        // digits, and a later NEW NUMBER finds the same length through chosenLength().
        ctl("opt2").setValue(1);
        ctl("num").setCaption(drawBigNumber(programDraws(), digitsOfLevel(1), rt::Time().second()));
        ctl("lblsound").setVisible(false);
    }

    // The length comes from k and not from the options: k = 4 gives 6 digits. digitsOfLevel()
    // holds a k outside 1 to 10 at the nearest level.
    void levelChosen(int, int k) override {
        clearall();
        ctl("num").setCaption(drawBigNumber(programDraws(), digitsOfLevel(k), rt::Time().second()));
    }
    void refreshClicked() override {
        // clearall() empties the reading but leaves the speaker alone, so it is hidden here until
        // MAKE PARTS gives a reading again.
        ctl("lblsound").setVisible(false);
        clearall();
        ctl("num").setCaption(drawBigNumber(programDraws(), chosenLength(), rt::Time().second()));
    }

    std::optional<Report> exerciseSheet(bool) override {
        // Fresh numbers replace the kept ones on each call, whatever the argument says. They must
        // be in the list before keptRows() reads it.
        initaddlist();
        return bigNumberSheet(keptRows(false), false);
    }
    // Draws nothing: it reads the rows left by the last exerciseSheet(), so the answers belong to
    // the numbers printed there. Calling initaddlist() here would answer other numbers. With no
    // exercise made yet the list has no rows, and an empty one is passed on.
    std::optional<Report> solutionSheet() override { return bigNumberSheet(keptRows(true), true); }

private:
    void bind() override {
        onClick("lblparts", [this] { lblparts_Click(); });
        attachSpeaking(this);
    }

    // The length of the range option chosen now.
    int chosenLength() const {
        // The first option that is set wins; if none is set, the length falls back to the 3 digits
        // of level 1.
        for (int i = 0; i < kRanges; ++i)
            if (ctl(kRangeOptions[i].name).value()) return digitsOfLevel(i + 1);
        return digitsOfLevel(1);
    }

    // Empties all twelve boxes, not just those of the present number, since the next one may be
    // shorter. The caption of "num" is left for the caller to set.
    void clearall() {
        for (int k = 0; k < kPlaces; ++k) {
            ctl("fnum", k).clearPicture();
            ctl("lbno", k).setCaption({});
            ctl("lbtext", k).setCaption({});
        }
        ctl("lresult").setCaption({});
    }

    void lblparts_Click() {
        PlayCue(facility::kStarCue);
        ctl("lblsound").setVisible(true);
        // Pictures and words go from all twelve places first, as the loop further down fills only
        // the places the number has. The digits in "lbno" are overwritten there, and a change of
        // number clears them through clearall().
        for (int k = 0; k < kPlaces; ++k) {
            ctl("fnum", k).clearPicture();
            ctl("lbtext", k).setCaption({});
        }
        const QString digits = ctl("num").caption();
        const PlaceColumns columns = placeColumns(digits);
        // For 305 box 0 gets "5" and "Five", box 1 gets "0" with no word, and box 2 gets "3" and
        // "Three Hundred"; the reading is then "Three Hundred Five".
        for (int k = 0; k < std::min<int>(digits.size(), kPlaces); ++k) {
            ctl("fnum", k).setPicture("/numbac.jpg");
            ctl("lbno", k).setCaption(columns.digit[std::size_t(k)]);
            ctl("lbtext", k).setCaption(columns.word[std::size_t(k)]);
        }
        ctl("lresult").setCaption(partsReading(columns));
    }

    // Four new numbers of the chosen length in the kept sheet.
    void initaddlist() {
        Ctl lv = ctl("ListView1");
        lv.clear();
        lv.lvClearColumns();
        // The order of the columns must match kNumCol, kDigitCol and kWordCol: "Id" is column 0,
        // "Num1" 1, "ln1" to "ln12" are 2 to 13 and "lt1" to "lt12" 14 to 25. A column added in
        // between would shift what lenproc() writes and keptRows() reads.
        lv.lvAddColumn("Id", "Id", 800);
        lv.lvAddColumn("Num1", "Num1", 800);
        for (int i = 1; i <= kPlaces; ++i) lv.lvAddColumn("ln" + QString::number(i), "ln" + QString::number(i), 800);
        for (int i = 1; i <= kPlaces; ++i) lv.lvAddColumn("lt" + QString::number(i), "lt" + QString::number(i), 800);
        lv.lvAddColumn("lnumtext", "lnumtext", 800);
        // Read once before the loop, so the four rows share one length.
        const int n = chosenLength();
        for (int row = 1; row <= 4; ++row) {
            const int r = lv.lvAddItem(QString::number(row));
            lv.lvSetSubItem(r, kNumCol, drawBigNumber(programDraws(), n, rt::Time().second()));
        }
    }

    // len3proc to len12proc, one routine for every length: the digits and
    // place words of the row's number, aligned on the ones ("ln12", "lt12").
    void lenproc(const QString& digits, int row) {
        Ctl lv = ctl("ListView1");
        if (row < 1 || row > lv.lvCount() || digits.size() < 3 || digits.size() > kPlaces) return;
        const PlaceColumns c = placeColumns(digits);
        for (int p = 0; p < digits.size(); ++p) {
            // Place p goes to column 2 + 12 - 1 - p, so the ones land in column 13. In 472 the 4
            // has p = 2 and goes to column 11, "ln10", and its word to column 23, "lt10".
            lv.lvSetSubItem(row, kDigitCol + kPlaces - 1 - p, c.digit[std::size_t(p)]);
            lv.lvSetSubItem(row, kWordCol + kPlaces - 1 - p, c.word[std::size_t(p)]);
        }
    }
    // The row builders: a number of 3 to 10 digits, or the digit text of 10, 11 or 12.
    void getlistval(std::int64_t number, int row) {
        // Turning the number back into text drops leading zeros, so the length tested is that of
        // the value.
        const QString digits = QString::number(number);
        if (digits.size() >= 3 && digits.size() <= 10) lenproc(digits, row);
    }
    void getlistval1(const QString& digits, int row) { if (digits.size() == 10) lenproc(digits, row); }
    void getlistval2(const QString& digits, int row) { if (digits.size() == 11) lenproc(digits, row); }
    void getlistval3(const QString& digits, int row) { if (digits.size() == 12) lenproc(digits, row); }

    // Picks the builder by length, and each builder tests the length again. Up to 9 digits the
    // text passes through a 64-bit number; text that is no number becomes 0 there, a single digit,
    // and its row is left unfilled.
    void buildRow(const QString& digits, int row) {
        switch (digits.size()) {
        case 10: getlistval1(digits, row); break;
        case 11: getlistval2(digits, row); break;
        case 12: getlistval3(digits, row); break;
        default: getlistval(digits.toLongLong(), row);
        }
    }

    // Gives the rows of the kept list in their order. An exercise row carries its number alone;
    // for a solution the list is first filled through buildRow() and then read back, with the
    // words added.
    QList<BigNumberRow> keptRows(bool solution) {
        Ctl lv = ctl("ListView1");
        QList<BigNumberRow> rows;
        for (int row = 1; row <= lv.lvCount(); ++row) {
            BigNumberRow r;
            r.num = lv.lvSubItem(row, kNumCol);
            if (solution && r.num.size() >= 3 && r.num.size() <= kPlaces) {
                buildRow(r.num, row);
                for (int p = 0; p < kPlaces; ++p) {
                    // The same column sum as in lenproc() turns the order round again, so index 0
                    // is the ones, as PlaceColumns expects.
                    r.columns.digit[std::size_t(p)] = lv.lvSubItem(row, kDigitCol + kPlaces - 1 - p);
                    r.columns.word[std::size_t(p)] = lv.lvSubItem(row, kWordCol + kPlaces - 1 - p);
                }
                state::SheetTexts kept;
                // The words come from SpellNumber(), by groups of three, and not from
                // partsReading(), which makes the line on the screen.
                kept.spokenWords = SpellNumber(r.num);
                r.words = kept.spokenWords;
            }
            rows.append(r);
        }
        return rows;
    }
};
// The name matches the one given in screenDesign().
SB_REGISTER_FACILITY("readform", readform, screenDesign)

} // namespace sb::readnumbers
