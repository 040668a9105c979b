// The decimal reading screen: a decimal number split at its point by Make
// Parts, read in words and aloud, and printed as sheets to write in words or
// in figures.
#include "facilities/readnumbers/decimalwords.h"
#include "facilities/readnumbers/readsheets.h"
#include "facilities/readnumbers/readspeech.h"
#include "platform/cues.h"
#include "platform/palette.h"
#include "shell/facility.h"
#include "shell/speechvoice.h"

#include <vector>

namespace sb::readnumbers {

namespace {

using namespace facility;

// This row and kHundreds are the two level buttons, in the order of levels 1 and 2;
// hundredsLevel() relies on that order.
constexpr ControlSpec kTens{.kind = Kind::Label, .name = "optenth", .left = 5760, .top = 2520, .width = 1455,
                            .height = 375, .tip = "TENS"};
constexpr ControlSpec kHundreds{.kind = Kind::Label, .name = "ophundred", .left = 7680, .top = 2520, .width = 1575,
                                .height = 375, .tip = "HUNDREDS"};
// The two buttons: hot spots over their cards, which carry the captions.
constexpr ControlSpec kGenerate{.kind = Kind::Label, .name = "lblrefresh", .left = 5520, .top = 3550, .width = 3615,
                                .height = 435, .tip = "GENERATE A DECIMAL NUMBER"};
// controls() takes the label from this row and artwork() its card, so a change of place here moves
// both. kGenerate is shared in the same way between its tool and its card.
constexpr ControlSpec kParts{.kind = Kind::Label, .name = "lblparts", .left = 6480, .top = 6360, .width = 1815,
                             .height = 435, .tip = "MAKE PARTS"};
// The marker stands to the left of the button of the chosen level, at one height for both; only
// the left changes.
constexpr int kTensMarker = 5520, kHundredsMarker = 7490, kMarkerTop = 2680;
constexpr ControlFont kBig{"Verdana", 18, true};
using palette::kGreen;

const std::vector<ControlSpec>& controls() {
    return keptOnce([] {
        std::vector<ControlSpec> rows = {
            {.kind = Kind::Label, .name = "Label6", .left = 720, .top = 1920, .width = 13905, .height = 255,
             .caption = "Click on 'GENERATE A DECIMAL NUMBER' Button to get a new number then click on 'MAKE "
                        "PARTS' Button to read the number",
             .font = {"Tahoma", 9, true}, .fore = kGreen, .align = AlignCenter},
            slot(Part::Levels),
            {.kind = Kind::Combo, .name = "cmbptype", .left = 11520, .top = 2590, .width = 2175, .height = 330,
             .font = {"Arial", 8.25, true}, .style = 2, .items = "NUMBER TO TEXT|TEXT TO NUMBER"},
            slot(Part::Tools),
            {.kind = Kind::Label, .name = "num", .left = 5040, .top = 5040, .width = 4575, .height = 495,
             .font = kBig, .fore = kGreen, .back = 0xFFFFFF, .align = AlignCenter},
            kParts,
            {.kind = Kind::Label, .name = "lblnum1", .left = 5040, .top = 7440, .width = 2775, .height = 495,
             .font = kBig, .fore = kGreen, .back = 0xFFFFFF, .align = AlignCenter},
            {.kind = Kind::Label, .name = "Label1", .left = 7870, .top = 7320, .width = 255, .height = 735,
             .caption = " .", .font = {"Verdana", 26, true}, .fore = kGreen, .align = AlignCenter},
            {.kind = Kind::Label, .name = "lblnum2", .left = 8400, .top = 7440, .width = 1215, .height = 495,
             .font = kBig, .fore = kGreen, .back = 0xFFFFFF, .align = AlignCenter},
            {.kind = Kind::Label, .name = "lbltip", .left = 120, .top = 8460, .width = 14640, .height = 255,
             .caption = "First you need to read the left side number before the decimal, then say point for "
                        "decimal, then read each digit after the decimal on its own",
             .font = {"Verdana", 9, true}, .fore = 0x404000, .align = AlignCenter},
            // A picture, not a background glyph: the speaker shows only while there is something to say.
            {.kind = Kind::Image, .name = "lblsound", .left = 500, .top = 9150, .width = 570, .height = 540,
             .visible = false, .tip = "LISTEN", .picture = "/numbers/speaker.png", .stretch = true},
            {.kind = Kind::Label, .name = "lresult", .left = 1320, .top = 9240, .width = 12615, .height = 360,
             .font = {"Arial", 12, true, true}, .fore = 0x404040, .back = 0xFFFFFF, .align = AlignCenter},
        };
        rows.push_back(kSpeakingTick);
        // Never shown: it serves as the store for the entries of the printed sheet, so that the
        // solution can be made later from the same numbers as the exercise.
        rows.push_back({.kind = Kind::ListView, .name = "ListView1", .visible = false});
        return rows;
    });
}

const std::vector<ArtItem>& artwork() {
    return keptOnce([] {
        std::vector<ArtItem> art;
        art.push_back({.kind = ArtKind::Text, .left = 9900, .top = 2590, .width = 1560, .height = 330,
                       .text = "SHEET TYPE", .size = 12});
        addCard(art, {.look = CardLook::Numbers, .size = 13}, kGenerate, "GENERATE A DECIMAL NUMBER");
        addCard(art, {.look = CardLook::Numbers}, kParts, "Make Parts");
        art.push_back({.kind = ArtKind::Panel, .left = 4800, .top = 4860, .width = 5055, .height = 855});
        art.push_back({.kind = ArtKind::Toolbar, .left = 4800, .top = 7140, .width = 5055, .height = 1080,
                       .accent = 4});
        art.push_back({.kind = ArtKind::Panel, .left = 1200, .top = 9120, .width = 12855, .height = 600});
        return art;
    });
}

constexpr int kNumCol = 1, kWordsCol = 2; // "Num1", "Num2" after "Id"

// The tenths and hundredths buttons are the levels (optflag1..2). The new
// number button is a card of its own, not a glyph; SOLUTION plays the key
// cue, and only NEW draws the kept list.
const Design& screenDesign() {
    // A local static is built at the first call and lives to the end of the program, so the
    // returned reference stays valid for every caller.
    static const Design d{
        .name = "decimalform",
        .heading = {.look = kNumbersLook, .title = "READ DECIMAL NUMBER", .accent = 4,
                    .leftPicture = "\xF0\x9F\x94\xA2", .rightPicture = "\xF0\x9F\x90\xA2"},
        .frame = {.helpTitle = "READ DECIMAL NUMBER", .silentMinimize = true},
        .tools = {printTool("lblprint", {13800, 2400, 615, 615}), Tool{.role = Role::Refresh, .row = kGenerate}},
        .print = {.look = PanelLook::Numbers, .closeCue = kPrintCue, .solutionCue = kKeyCue},
        .levels = {{.buttons = {kTens, kHundreds},
                    .marker = markerShape("Shape4", {kTensMarker, kMarkerTop, 120, 120}),
                    .markerAt = {{kTensMarker, kMarkerTop}, {kHundredsMarker, kMarkerTop}},
                    .flags = {1, 2},
                    .card = {.look = CardLook::Numbers, .captions = {kDecimalLevels[0].word, kDecimalLevels[1].word}}}},
    };
    return d;
}

} // namespace

// The member number is the source of all that the screen shows: generatenum() replaces it,
// showNumber() writes it whole, and lblparts_Click() splits it and puts it in words. The sheets
// run apart from it, on the entries kept in "ListView1", so printing does not change the number on
// the screen.
class decimalform : public FacilityScreen {
public:
    decimalform() : FacilityScreen(screenDesign(), controls(), artwork()) {}

protected:
    // The columns are added once here, before any sheet can fill the list. The first number comes
    // from openingDecimal() instead of generatenum(), so it is not drawn by level.
    void start() override {
        newspeechvoice();
        // The first item, "NUMBER TO TEXT", agrees with the starting value of sheettype.
        ctl("cmbptype").setListIndex(0);
        Ctl lv = ctl("ListView1");
        for (const char* col : {"Id", "Num1", "Num2"}) lv.lvAddColumn(col, col, 800);
        number = openingDecimal(programDraws());
        showNumber();
        ctl("lblsound").setVisible(false);
    }

    // generatenum() reads the level again through hundredsLevel(), so the number drawn here
    // already follows the button just chosen.
    void levelChosen(int, int) override {
        ctl("num").setCaption({});
        clearParts();
        generatenum();
    }
    // Draws another number at the same level; the kept sheet entries are not touched.
    void refreshClicked() override { generatenum(); }

    // With drawNew false the entries already kept are used again. The sheet type is read on each
    // call, so the same numbers can be printed once to be written in words and, after a change in
    // the combo, once to be written in figures.
    std::optional<Report> exerciseSheet(bool drawNew) override {
        if (drawNew) fillKeptList();
        // Remembered at printing time for solutionSheet(), since the combo may be changed between
        // the two sheets.
        sheettype = shownType();
        return decimalNumbersSheet(keptList(), sheettype, false);
    }
    // Draws nothing and does not look at the combo: it uses the kept entries and the remembered
    // type, so the answers match the last exercise line by line.
    std::optional<Report> solutionSheet() override { return decimalNumbersSheet(keptList(), sheettype, true); }

private:
    // The decimal now on the screen. Its parts and its words are taken from it on demand and not
    // stored beside it, so they cannot fall out of step.
    DecimalNumber number;
    // The type the kept sheet was last printed in: its solution answers that sheet.
    DecimalSheetType sheettype = DecimalSheetType::NumberToText;

    // The generate button has no handler here because it is the Refresh tool of the design, whose
    // action is refreshClicked().
    void bind() override {
        onClick("lblparts", [this] { lblparts_Click(); });
        attachSpeaking(this);
    }

    // Levels count from 1 in the order of the buttons in the design: 1 is "optenth" and 2 is
    // "ophundred". Swapping the buttons there would turn this answer round.
    bool hundredsLevel() const { return level() == 2; }

    void showNumber() { ctl("num").setCaption(number.text()); }

    // Clears both halves and the reading together, as they describe one number. The whole number
    // in "num" is left to the caller.
    void clearParts() {
        for (const char* l : {"lblnum1", "lblnum2", "lresult"}) ctl(l).setCaption({});
    }

    // The old parts and words are cleared with the number they belong to; otherwise they would
    // stand under a different one. The new number appears without its reading until Make Parts is
    // clicked.
    void generatenum() {
        clearParts();
        number = drawDecimal(programDraws(), hundredsLevel());
        showNumber();
        // With "lresult" empty there is nothing to listen to, so the speaker goes until
        // lblparts_Click() has filled it.
        ctl("lblsound").setVisible(false);
    }

    // Only reads number and never changes it, so a second click shows the same parts and words
    // again.
    void lblparts_Click() {
        PlayCue(facility::kStarCue);
        ctl("lblnum1").setCaption(QString::number(number.wholepart));
        ctl("lblnum2").setCaption(QString::number(number.decimalpart));
        ctl("lresult").setCaption(decimalReading(number));
        // Shown last, once the reading is in place.
        ctl("lblsound").setVisible(true);
    }

    DecimalSheetType shownType() const {
        // The text must match the second item of "cmbptype" in controls() letter for letter. Any
        // other text, even an empty one, counts as number to text, so rewording that item means
        // changing it here too.
        return ctl("cmbptype").text() == "TEXT TO NUMBER" ? DecimalSheetType::TextToNumber
                                                           : DecimalSheetType::NumberToText;
    }

    // Eight new entries in the kept list, each with its number and its words.
    void fillKeptList() {
        Ctl lv = ctl("ListView1");
        // The old rows must go first, or the new entries would be added to those of the last
        // sheet. The columns are not added again here, so this relies on clear() leaving them in
        // place.
        lv.clear();
        int id = 0;
        for (const DecimalEntry& e : newDecimalEntries(hundredsLevel())) {
            // The id is raised before use, so the rows are numbered from "1". The row that comes
            // back is the one the two texts are written to.
            const int row = lv.lvAddItem(QString::number(++id));
            lv.lvSetSubItem(row, kNumCol, e.number);
            lv.lvSetSubItem(row, kWordsCol, e.words);
        }
    }

    // Turns the rows back into entries in the order they were stored, which keeps the solution in
    // step with the exercise. Before the first sheet is drawn there are no rows and the result is
    // an empty list.
    QList<DecimalEntry> keptList() const {
        Ctl lv = ctl("ListView1");
        QList<DecimalEntry> out;
        // Rows count from 1, so the last one is lvCount() itself and the loop has to include it.
        for (int row = 1; row <= lv.lvCount(); ++row) out.append({lv.lvSubItem(row, kNumCol), lv.lvSubItem(row, kWordsCol)});
        return out;
    }
};
SB_REGISTER_FACILITY("decimalform", decimalform, screenDesign)

} // namespace sb::readnumbers
