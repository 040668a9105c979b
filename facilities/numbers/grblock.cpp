// The number tile screen: ten ranges of ten, the chosen number large on the
// blackboard with its name, spoken aloud, and the tracing and copying sheets.
#include "facilities/numbers/numbersart.h"
#include "facilities/numbers/numbersheets.h"
#include "facilities/numbers/numberslogic.h"
#include "facilities/numbers/numberwords.h"
#include "platform/palette.h"
#include "shell/facility.h"
#include "shell/modulestate.h"
#include "shell/speechvoice.h"

#include <vector>

namespace sb::numbers {

namespace {

using namespace artplace;
using namespace facility;

constexpr int kWhite = palette::kWhite;
// These tables are read with a range or tile number less one: range 3 takes left 2760, width 1215
// and marker place 3010 from index 2.
constexpr int kRangeLefts[10] = {120, 1440, 2760, 4080, 5400, 6720, 8160, 9480, 10920, 12240};
constexpr int kRangeWidths[10] = {1215, 1215, 1215, 1215, 1335, 1335, 1215, 1335, 1215, 1335};
constexpr int kMarkerLefts[10] = {360, 1680, 3010, 4330, 5680, 7050, 8400, 9800, 11180, 12540};
// Frame i surrounds tile i + 1, so this table and kTileLefts must change together: tile 2 stands
// at 1890 in the frame that starts at 1875.
constexpr int kFrameLefts[10] = {480, 1875, 3285, 4695, 6105, 7500, 8895, 10275, 11685, 13095};
constexpr int kTileLefts[10] = {480, 1890, 3300, 4710, 6120, 7530, 8890, 10275, 11660, 13045};
constexpr int kMarkerSize = 120;
// A three-digit number drawn at the tiles' size would run from edge to edge:
// it is drawn as wide as two digits are, and as low on its square.
constexpr double kTileFont = 26.25, kWideTileFont = 18;
constexpr int kTileTop = 9360, kWideTileDrop = 105;
// The art list draws each square 45 inside its frame on every side: 1110 - 2 * 45 = 1020 wide and
// 1005 - 2 * 45 = 915 high. A change of frame size has to be carried over there by hand.
const char* const kSquares[10] = {"/numbers/square1.png", "/numbers/square2.png", "/numbers/square3.png",
                                  "/numbers/square4.png", "/numbers/square5.png", "/numbers/square6.png",
                                  "/numbers/square7.png", "/numbers/square8.png", "/numbers/square9.png",
                                  "/numbers/square10.png"};

// Picks the sheet for one print entry. The level matters just to the dotted numerals and the
// names; the writing sheets cover fixed runs whatever range is chosen.
Report tileSheet(TileSheet sheet, int level, bool tricky) {
    switch (sheet) {
    case TileSheet::DottedNumerals: return dottedNumeralsSheet(level, tricky);
    case TileSheet::NumberNames: return numberNamesSheet(level, tricky);
    case TileSheet::Write1To50: return copyAndWriteSheet(0, tricky);
    case TileSheet::Write51To100: return copyAndWriteSheet(50, tricky);
    case TileSheet::Write1To100: break;
    }
    // Write1To100 leaves the switch by its break and lands here, so the function returns a sheet
    // on every path.
    return writeNumbersSheet(tricky);
}

// k runs from 1 to 10; it is used unchecked as index k - 1 into the names and both tables.
ControlSpec rangeButton(int k) {
    static const char* names[10] = {"op1", "op2", "op3", "op4", "op5", "op6", "op7", "op8", "op9", "op10"};
    return {.kind = Kind::Label, .name = names[k - 1], .left = kRangeLefts[k - 1], .top = 2400,
            .width = kRangeWidths[k - 1], .height = 495};
}

const std::vector<ControlSpec>& controls() {
    return keptOnce([] {
        std::vector<ControlSpec> rows = {slot(Part::Levels)};
        rows.push_back({.kind = Kind::Label, .name = "intnum", .left = 5520, .top = 3960, .width = 3615,
                        .height = 1335, .font = {"Arial", 63.75}, .fore = kWhite, .align = AlignCenter});
        rows.push_back({.kind = Kind::Label, .name = "numtext", .left = 5520, .top = 5400, .width = 3615,
                        .height = 1020, .font = {"Verdana", 21.75}, .fore = kWhite, .align = AlignCenter});
        // Element 0 is the hidden pattern that numproc loads tiles 1 to 10 from. It never carries
        // a number itself, which is why tile indexes start at 1 while frame indexes start at 0.
        rows.push_back({.kind = Kind::Label, .name = "lblsound", .index = 0, .left = 480, .top = kTileTop,
                        .width = 1095, .height = 975, .font = {"Verdana", kTileFont}, .fore = kWhite,
                        .visible = false, .align = AlignCenter});
        for (int i = 0; i < 10; ++i)
            rows.push_back({.kind = Kind::Shape, .name = "shp", .index = i, .left = kFrameLefts[i], .top = 9240,
                            .width = 1110, .height = 1005, .visible = false, .border = kWhite, .borderWidth = 3});
        // Starts switched off; specnum and showSelection arm it whenever a new number has to be
        // spoken.
        rows.push_back({.kind = Kind::Timer, .name = "Timer1", .enabled = false, .interval = 25});
        rows.push_back(slot(Part::Tools));
        rows.push_back(slot(Part::Panel));
        return rows;
    });
}

const std::vector<ArtItem>& artwork() {
    return keptOnce([] {
        std::vector<ArtItem> art = {
            {.kind = ArtKind::Picture, .left = 4770, .top = 3330, .width = 5115, .height = 3480,
             .text = "/numbers/blackboard.png"},
            {.kind = ArtKind::Emoji, .left = 1200, .top = 3900, .width = 2700, .height = 2700, .emoji = "\xF0\x9F\xA7\xAE"},
            {.kind = ArtKind::Emoji, .left = 10800, .top = 3900, .width = 2700, .height = 2700,
             .emoji = "\xF0\x9F\xA6\x89"},
            {.kind = ArtKind::Picture, .left = 240, .top = 9060, .width = 14175, .height = 1380,
             .text = "/numbers/tileshelf.png"},
            artSlot(ArtPart::Cards),
        };
        // Each square inside its tile's frame.
        for (int i = 0; i < 10; ++i)
            art.push_back({.kind = ArtKind::Picture, .left = kFrameLefts[i] + 45, .top = 9285, .width = 1020,
                           .height = 915, .text = kSquares[i]});
        return art;
    });
}

const Design& screenDesign() {
    return keptOnce([] {
        // Each caption starts clear of where the range marker stands, all ten
        // in the one size at which "91 - 100" fits beside its marker.
        Levels ranges{.marker = markerShape("Shape4", {360, 2590, kMarkerSize, kMarkerSize}),
                      .flags = {1, 10},
                      .card = {.look = CardLook::Numbers, .size = 12, .inset = kClearOfMarker}};
        // Button, marker place and caption are pushed in the same pass, so one index fits all
        // three lists.
        for (int k = 1; k <= 10; ++k) {
            ranges.buttons.push_back(rangeButton(k));
            ranges.markerAt.push_back({kMarkerLefts[k - 1], 2590});
            ranges.card.captions.push_back(rangeCaptions(kTens, " - ")[std::size_t(k - 1)].constData());
        }
        // Every entry prints at once and leaves the panel open.
        PrintPanel panel{.look = PanelLook::Entries, .left = 4560, .top = 2160, .closeCue = kPrintCue,
                         .picture = "/numbers/tileprint.png", .width = kTilePanelWidth,
                         .height = kTilePanelHeight, .entriesKeepOpen = true};
        // The entry is captured by value because the sheet is made long after this loop has ended.
        // The level comes in as an argument at that moment, so a panel built once can still print
        // for the range then chosen.
        for (const TilePrintEntry& e : kTilePrintEntries)
            panel.entries.push_back({.name = e.name,
                                     .at = {kTileEntryLeft, e.top, kTileEntryWidth, kTileEntryHeight},
                                     .sheet = [e](int level) { return tileSheet(e.sheet, level, e.tricky); }});
        panel.entries.push_back(
            {"lblnclose", {kTileCloseLeft, kTileCloseTop, kTileCloseWidth, kTileEntryHeight}, "", PanelEntry::Close});
        return Design{
            .name = "grblock",
            .width = 14655,
            .heading = {.look = kNumbersLook.withLeft({1500, 240, 1020, 1020})
                                    .withRight({})
                                    .withStrip({45, 2250, 14565, 800}),
                        .title = "LEARN NUMBERS",
                        .leftPicture = "\xF0\x9F\x94\xA2",
                        .afterPictures = {{.kind = ArtKind::Text, .left = 300, .top = 1500, .width = 14055,
                                           .height = 600,
                                           .text = "Choose a range, then click a number or use the arrow keys to hear it",
                                           .size = 17, .colour = 0x3A7A1F}}},
            .frame = {.helpTitle = "LEARN NUMBERS", .at = kTileFrame},
            .tools = {printTool("lblprint", {13920, 2400, 495, 495})},
            .print = panel,
            .levels = {ranges},
        };
    });
}

} // namespace

// Everything on display follows from two values: the range, read through base(), and selectedpos
// within it. A new range runs numproc to rebuild the tiles and then specnum to choose the first; a
// click or an arrow key changes selectedpos and runs showSelection. Both ways end by arming
// Timer1, whose tick speaks whatever number the blackboard then shows.
class grblock : public FacilityScreen {
public:
    grblock() : FacilityScreen(screenDesign(), controls(), artwork()) {}

protected:
    void start() override {
        keyPreview = true;
        firsttileflag = 1;
        // specnum lights frame 0 but puts none out, so all ten are cleared first.
        for (int i = 0; i < 10; ++i) ctl("shp", i).setVisible(false);
        newspeechvoice();
        selectedpos = 1;
        // numproc has to come before specnum, which colours tiles 1 to 10 and needs them loaded.
        numproc();
        specnum();
        setFocus();
    }

    // The arguments are not used: both calls get the range from level(). The flag goes back to 1
    // because the choice returns to the first tile.
    void levelChosen(int, int) override {
        firsttileflag = 1;
        numproc();
        specnum();
    }

private:
    // Stays within 1 to 10 and equals the chosen tile's index; its frame is selectedpos - 1 and
    // its number base() + selectedpos.
    int selectedpos = 1;
    // 1 from the start or a new range until an arrow key moves the choice; meanwhile
    // Form_MouseMove keeps the first frame lit. A click leaves it as it is.
    int firsttileflag = 1;
    // How many tiles are loaded beyond the pattern at index 0, so that numproc unloads exactly
    // those; 0 before the first run.
    int tilecount = 0;

    // One less than the range's first number: for the range from 21 it is 20, so tile 1 shows 21
    // and tile 10 shows 30.
    int base() const { return levelRun(kTens, level()).first - 1; }

    void bind() override {
        onClick("lblsound", [this](int i) { lblsound_Click(i); });
        on("lblsound", Ev::MouseMove, [this](EvArgs& a) { ctl("shp", a.index - 1).setVisible(true); });
        on("Form", Ev::MouseMove, [this](EvArgs&) { Form_MouseMove(); });
        on("Form", Ev::KeyUp, [this](EvArgs& a) { Form_KeyUp(a.keyCode); });
        on("Timer1", Ev::Timer, [this](EvArgs&) { Timer1_Timer(); });
    }

    void lblsound_Click(int i) {
        selectedpos = i;
        showSelection();
    }

    // The limits are checked here, since soundsub and soundadd change selectedpos unchecked. At
    // either end the key does nothing: the choice does not wrap round and the number is not spoken
    // again.
    void Form_KeyUp(int keyCode) {
        if (keyCode == 37 && selectedpos > 1) soundsub();
        else if (keyCode == 39 && selectedpos < 10) soundadd();
    }

    void soundadd() {
        firsttileflag = 0;
        ++selectedpos;
        showSelection();
    }

    void soundsub() {
        firsttileflag = 0;
        --selectedpos;
        showSelection();
    }

    // Puts out the frames lit by hovering over tiles. Frame 0 follows firsttileflag; the other
    // nine go dark whatever selectedpos is.
    void Form_MouseMove() {
        ctl("shp", 0).setVisible(firsttileflag == 1);
        for (int i = 1; i < 10; ++i) ctl("shp", i).setVisible(false);
    }

    // The speak waits for the display to settle: the tick comes after the
    // handler that changed it has returned. The timer goes off before the
    // speak, since timers keep running while a text is spoken: this tick must
    // not come again inside it, and a tile clicked meanwhile re-arms it.
    void Timer1_Timer() {
        ctl("Timer1").setEnabled(false);
        // The caption is read at the tick, not when the timer was armed, so after two quick
        // changes the later number is spoken.
        speakvoice(ctl("intnum").caption(), -4);
    }

    // Leaves the blackboard blank, so a call must be followed by specnum, which fills it again.
    void numproc() {
        ctl("intnum").setCaption({});
        ctl("numtext").setCaption({});
        // The old tiles must go before the same indexes are loaded again. On the first run
        // tilecount is 0 and the loop is skipped.
        for (int i = tilecount; i >= 1; --i) unloadElement("lblsound", i);
        tilecount = 0;
        for (int i = 1; i <= 10; ++i) {
            Ctl tile = loadElement("lblsound", i);
            tile.setCaption(QString::number(base() + i));
            // In ten ranges up to 100 this is true of one tile, the last of the last range: 90 +
            // 10 = 100, drawn at size 18 and top 9360 + 105 = 9465.
            const bool wide = base() + i >= 100;
            tile.setFontSize(wide ? kWideTileFont : kTileFont);
            tile.setTop(wide ? kTileTop + kWideTileDrop : kTileTop);
            tile.setLeft(kTileLefts[i - 1]);
            tile.setVisible(true);
            tilecount = i;
        }
    }

    void specnum() {
        selectedpos = 1;
        // From the third range on, whose first number is 21, the numeral stands 120 higher and the
        // name 240 higher. showSelection asks boardTops instead, so a new layout has to be made in
        // both places.
        const BoardTops tops = level() <= 2 ? BoardTops{3960, 5400} : BoardTops{3840, 5160};
        ctl("intnum").setTop(tops.numeral);
        ctl("numtext").setTop(tops.name);
        ctl("intnum").setCaption(QString::number(base() + 1));
        for (int i = 1; i <= 10; ++i) ctl("lblsound", i).setForeColor(kWhite);
        ctl("numtext").setCaption(tileName(base() + 1));
        ctl("shp", 0).setVisible(true);
        ctl("Timer1").setEnabled(true);
    }

    // Shows the choice held in selectedpos, which the caller must set first. With base() 20 and
    // selectedpos 4 it lights frame 3 and writes 24 and its name on the blackboard.
    void showSelection() {
        for (int i = 0; i < 10; ++i) ctl("shp", i).setVisible(false);
        ctl("shp", selectedpos - 1).setVisible(true);
        const int n = base() + selectedpos;
        const BoardTops tops = boardTops(n);
        ctl("intnum").setTop(tops.numeral);
        ctl("numtext").setTop(tops.name);
        ctl("intnum").setCaption(QString::number(n));
        ctl("numtext").setCaption(tileName(n));
        // Every number stays white, the chosen one too: its frame marks it, and
        // a dark number could not be read on the dark tiles.
        for (int i = 1; i <= 10; ++i) ctl("lblsound", i).setForeColor(kWhite);
        ctl("Timer1").setEnabled(true);
    }
};
SB_REGISTER_FACILITY("grblock", grblock, screenDesign)

} // namespace sb::numbers
