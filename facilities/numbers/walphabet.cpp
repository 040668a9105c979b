// The spell-a-number screen: a short walk over ten tiles picks a number, the
// child spells its name on a letter keyboard, every key is judged at once.
#include "facilities/numbers/numbersheets.h"
#include "facilities/numbers/numberslogic.h"
#include "facilities/numbers/numberwords.h"
#include "platform/cues.h"
#include "platform/palette.h"
#include "shell/facility.h"
#include "shell/screenservices.h"
#include "shell/speechvoice.h"

#include <vector>

namespace sb::numbers {

namespace {

using namespace facility;

// The three states of a tile. A passed and a chosen tile share the background, so only the text
// colour tells the end of the walk from a step of it.
constexpr std::int64_t kPlainBack = palette::kWhite, kPlainText = palette::kGrey;
constexpr std::int64_t kPassedBack = palette::kLightYellow, kPassedText = 12582912;
constexpr std::int64_t kChosenBack = palette::kLightYellow, kChosenText = 192;
constexpr int kLineLimit = 12; // a key writes only while the line is not longer

// Lefts, widths, marker places and names are four parallel tables; entry k - 1 belongs to range k
// in each.
constexpr int kRangeLefts[10] = {600, 1680, 2880, 4080, 5280, 6600, 7800, 9240, 10560, 11880};
constexpr int kRangeWidths[10] = {735, 855, 855, 855, 975, 855, 1095, 975, 855, 855};
constexpr int kMarkerLefts[10] = {370, 1455, 2655, 3840, 5080, 6420, 7620, 8970, 10270, 11610};
const char* const kRangeNames[10] = {"optnum1", "optnum2", "optnum3", "optnum4", "optnum5",
                                     "optnum6", "optnum7", "optnum8", "optnum9", "optnum10"};
// Four columns by seven rows give 28 cells. The 26 letters leave the last two cells of the bottom
// row free, and kBackKey stands in the first of these.
constexpr int kKeyLefts[4] = {10680, 11595, 12520, 13450};
constexpr int kKeyTops[7] = {3150, 4120, 5100, 6080, 7050, 8020, 9010};
// This table and kLetters run in the same order, and the shared index ties a key to the letter it
// writes. Changing the order of one alone would make keys write the wrong letters.
const char* const kLetterKeys[26] = {"lbla", "lblb", "lblc", "lbld", "lble", "lblf", "lblg", "lblh", "lbli",
                                     "lblj", "lblk", "lbll", "lblm", "lbln", "lblo", "lblp", "lblq", "lblr",
                                     "lbls", "lblt", "lblu", "lblv", "lblw", "lblx", "lbly", "lblz"};
const char* const kLetters[26] = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
                                  "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z"};

ControlSpec rangeButton(int k) {
    return {.kind = Kind::Label, .name = kRangeNames[k - 1], .left = kRangeLefts[k - 1], .top = 2400,
            .width = kRangeWidths[k - 1], .height = 540};
}
// The keys run row by row, with i counting from 0. For i = 5, the letter F, the column is 5 % 4 =
// 1 and the row 5 / 4 = 1, which gives left 11595 and top 4120.
ControlSpec letterKey(int i) {
    return {.kind = Kind::Label, .name = kLetterKeys[i], .left = kKeyLefts[i % 4], .top = kKeyTops[i / 4],
            .width = 690, .height = 770};
}
constexpr ControlSpec kBackKey{.kind = Kind::Label, .name = "lblaero", .left = 12540, .top = 9010, .width = 690,
                               .height = 770};
constexpr ControlSpec kSpaceKey{.kind = Kind::Label, .name = "lbldash", .left = 10710, .top = 9990, .width = 1560,
                                .height = 300};
constexpr ControlSpec kClearKey{.kind = Kind::Label, .name = "lblclear", .left = 12540, .top = 9990, .width = 1620,
                                .height = 300};

const std::vector<ControlSpec>& controls() {
    return keptOnce([] {
        std::vector<ControlSpec> rows = {
            {.kind = Kind::Label, .name = "Label2", .left = 120, .top = 1920, .width = 14295, .height = 255,
             .caption = "A number is selected for you, or click a number to select it. Click the letters A to Z to "
                        "write the name of the selected number.",
             .font = {"Tahoma", 9, true}, .fore = 0x008000, .align = AlignCenter},
        };
        rows.push_back(slot(Part::Levels));
        rows.push_back(slot(Part::Tools));
        // Element 0 is a hidden pattern with a placeholder caption; generatenum() loads the ten
        // visible tiles as elements 1 to 10.
        rows.push_back({.kind = Kind::Label, .name = "inum", .index = 0, .left = 480, .top = 3960, .width = 1845,
                        .height = 1245, .caption = "999", .font = {"Arial", 48, true}, .fore = kPlainText,
                        .back = kPlainBack, .visible = false, .align = AlignCenter, .boxed = true});
        rows.push_back({.kind = Kind::Label, .name = "lblnum", .left = 1080, .top = 8660, .width = 8655,
                        .height = 1215, .font = {"Arial", 48, true}, .fore = 0x404040, .align = AlignCenter});
        rows.push_back({.kind = Kind::Image, .name = "iresult", .left = 9960, .top = 9070, .width = 375,
                        .height = 375, .picture = "/que1.gif"});
        rows.push_back({.kind = Kind::Image, .name = "isound", .left = 375, .top = 9045, .width = 450, .height = 420,
                        .visible = false, .tip = "LISTEN", .picture = "/numbers/speaker.png"});
        for (int i = 0; i < 26; ++i)
            rows.push_back(letterKey(i));
        rows.insert(rows.end(), {kBackKey, kSpaceKey, kClearKey});
        // The ticks of this timer drive the walk: resetnum() switches it on and the fifth tick
        // switches it off.
        rows.push_back({.kind = Kind::Timer, .name = "Timer3", .interval = 200});
        return rows;
    });
}

const std::vector<ArtItem>& artwork() {
    return keptOnce([] {
        std::vector<ArtItem> art = {
            {.kind = ArtKind::Panel, .left = 300, .top = 3780, .width = 10050, .height = 3180},
            {.kind = ArtKind::Text, .left = 300, .top = 7200, .width = 10050, .height = 500,
             .text = "Spell the chosen number in capital letters:", .size = 17, .colour = 0x5A2F26},
            {.kind = ArtKind::Panel, .left = 300, .top = 7800, .width = 10050, .height = 2580},
            {.kind = ArtKind::Panel, .left = 10560, .top = 3030, .width = 3720, .height = 7410},
            artSlot(ArtPart::Cards),
        };
        // The card takes its place from the same row as the clickable label, so the drawn key and
        // the area that answers to it cannot drift apart.
        const auto key = [&](const ControlSpec& k, const char* text, int size, std::int64_t colour) {
            addCard(art, {.look = CardLook::Numbers, .size = size, .colour = colour}, k, text);
        };
        for (int i = 0; i < 26; ++i)
            key(letterKey(i), kLetters[i], 24, 0x7A3B1E);
        key(kBackKey, "\xE2\x86\x90", 28, 0x7A3B1E);
        key(kSpaceKey, "SPACE", 12, 0x7A3B1E);
        key(kClearKey, "DELETE", 12, 0x1E2BC0);
        return art;
    });
}

const Design& screenDesign() {
    return keptOnce([] {
        Levels ranges{.marker = markerShape("Shape4", {370, 2630, 120, 120}),
                      .flags = {1, 10},
                      .panel = PanelStep::KeepClosedChooseNew,
                      .card = {.look = CardLook::Numbers}};
        for (int k = 1; k <= 10; ++k) {
            ranges.buttons.push_back(rangeButton(k));
            ranges.markerAt.push_back({kMarkerLefts[k - 1], 2630});
            ranges.card.captions.push_back(rangeCaptions(kTens, "-")[std::size_t(k - 1)].constData());
        }
        return Design{
            .name = "walphabet",
            .width = 14670,
            .heading = {.look = kNumbersLook.withStrip({45, 2280, 14565, 780}), .title = "WRITE NUMBERS", .accent = 2,
                        .leftPicture = "\xE2\x9C\x8F\xEF\xB8\x8F", .rightPicture = "\xF0\x9F\x94\xA4"},
            .frame = {.helpTitle = "WRITE NUMBERS IN WORDS"},
            .tools = {refreshTool("lblreset", {12840, 2520, 495, 375}, "NEW NUMBER"),
                      printTool("Label1", {13320, 2520, 495, 375}),
                      starTool("lblauto", {13850, 2520, 495, 375}, "ANSWER")},
            // A solution printed once waits for the next exercise.
            .print = {.look = PanelLook::Numbers, .solutionOnce = true},
            .levels = {ranges},
        };
    });
}

} // namespace

// Two things meet here: the walk or a click on a tile sets pickednumber, and the keyboard builds a
// text in "lblnum" that checknum() compares with it after each change. The line's caption is the
// only store of the typed text; no member holds a copy.
class walphabet : public FacilityScreen {
public:
    walphabet() : FacilityScreen(screenDesign(), controls(), artwork()) {}

protected:
    // The tiles must exist before the walk is started, so generatenum() comes before resetnum().
    void start() override {
        newspeechvoice();
        generatenum();
        resetnum();
        ctl("isound").setVisible(false);
        tileorder = ShuffledCycle(programDraws(), 10);
    }

    // The tiles are rebuilt for the new range first, and then a new walk picks one of them. Until
    // that walk ends, pickednumber keeps its earlier value.
    void levelChosen(int, int) override {
        generatenum();
        resetnum();
        showMark(ctl("iresult"), Mark::Empty);
    }

    // The tiles stay as they are; only the line, the mark and the speaker are cleared, and a new
    // walk picks among the same ten numbers.
    void refreshClicked() override {
        resetnum();
        showMark(ctl("iresult"), Mark::Empty);
        ctl("isound").setVisible(false);
    }

    void starToolClicked(int) override { lblauto_Click(); }

    std::optional<Report> exerciseSheet(bool drawNew) override { return spellNumbersExercise(level(), drawNew); }
    std::optional<Report> solutionSheet() override { return spellNumbersSolution(level()); }

private:
    ShuffledCycle tileorder{programDraws(), 10}; // the order the walk visits the tiles
    // The tile last walked over or clicked, 1 to 10. It is 0 until the first tick or click, so the
    // colour resets test it first.
    int currenttile = 0;
    // The number the spelling is judged against. It is 0 until the first walk ends or a tile is
    // clicked, which is why lblauto_Click() checks its range.
    int pickednumber = 0;
    int walkcount = 0; // ticks of the running walk; 1 also marks an answer the star wrote
    // How many tiles are loaded, so that generatenum() unloads exactly those. At 0, on the first
    // call, its unloading loop does nothing.
    int tilecount = 0;

    void bind() override {
        on("Timer3", Ev::Timer, [this](EvArgs&) { Timer3_Timer(); });
        onClick("inum", [this](int k) { inum_Click(k); });
        for (int i = 0; i < 26; ++i) onClick(kLetterKeys[i], [this, i] { writeCharacter(kLetters[i]); });
        onClick("lbldash", [this] { writeCharacter(" "); });
        onClick("lblaero", [this] { lblaero_Click(); });
        onClick("lblclear", [this] { lblclear_Click(); });
        // The handler copies the pointer, not the text. That holds because the names are string
        // literals, which live as long as the program; a name from a temporary string would not do
        // here.
        for (const char* key : kLetterKeys) on(key, Ev::MouseMove, [this, key](EvArgs&) { hoverKey(key); });
        for (const char* key : {"lblaero", "lbldash", "lblclear"})
            on(key, Ev::MouseMove, [this, key](EvArgs&) { hoverKey(key); });
        on("Form", Ev::MouseMove, [this](EvArgs&) { Form_MouseMove(); });
        onClick("isound", [this] { speakvoice(ctl("lblnum").caption(), -4); });
    }

    void setTileColours(int k, std::int64_t back, std::int64_t text) {
        Ctl t = ctl("inum", k);
        t.setBackColor(back);
        t.setForeColor(text);
    }
    int tileNumber(int k) const { return ctl("inum", k).caption().toInt(); }

    // Replaces the ten tiles with the numbers of the current level, all in the plain colours. It
    // leaves currenttile and pickednumber alone.
    void generatenum() {
        for (int k = tilecount; k >= 1; --k) unloadElement("inum", k);
        tilecount = 0;
        // One less than the first number of the range, so that k from 1 to 10 counts up from that
        // first number: a run starting at 21 gives base 20 and tiles 21 to 30.
        const int rangebase = levelRun(kTens, level()).first - 1;
        for (int k = 1; k <= 10; ++k) {
            Ctl t = loadElement("inum", k);
            t.setCaption(QString::number(k + rangebase));
            // Two rows of five, 1950 apart. Tile 7 has column (7 - 1) % 5 = 1, so its left is 480
            // + 1950 = 2430, and being past 5 it goes to the lower row at 5480.
            t.move(480 + 1950 * ((k - 1) % 5), k <= 5 ? 3960 : 5480);
            t.setVisible(true);
            setTileColours(k, kPlainBack, kPlainText);
            tilecount = k;
        }
    }

    // Empties the line and starts a walk from its first tick. The tile chosen before keeps its
    // colour until that tick sets it back to plain.
    void resetnum() {
        walkcount = 0;
        ctl("lblnum").setCaption({});
        ctl("Timer3").setEnabled(true);
    }

    // Ticks 1 to 4 each set the last tile back to plain and mark the next one from tileorder. The
    // fifth does not move on: it turns the fourth tile into the chosen one, reads its number and
    // stops the timer.
    void Timer3_Timer() {
        ++walkcount;
        if (walkcount > 4) {
            setTileColours(currenttile, kChosenBack, kChosenText);
            pickednumber = tileNumber(currenttile);
            ctl("Timer3").setEnabled(false);
            // The count must not stay above 0 after the walk, because writeCharacter() gives the
            // value 1 a meaning of its own.
            walkcount = 0;
            return;
        }
        // In the very first tick there is no earlier tile, and element 0 is the pattern, not a
        // tile.
        if (currenttile) setTileColours(currenttile, kPlainBack, kPlainText);
        currenttile = tileorder.next(programDraws());
        setTileColours(currenttile, kPassedBack, kPassedText);
    }

    // Picks tile k directly, without a walk. The line and the mark are cleared because they belong
    // to the number chosen before.
    void inum_Click(int k) {
        PlayCue(facility::kKeyCue);
        ctl("lblnum").setCaption({});
        showMark(ctl("iresult"), Mark::Empty);
        if (currenttile) setTileColours(currenttile, kPlainBack, kPlainText);
        currenttile = k;
        setTileColours(k, kChosenBack, kChosenText);
        pickednumber = tileNumber(k);
    }

    void writeCharacter(const QString& ch) {
        Ctl line = ctl("lblnum");
        // The test looks at the length before the key is added, so a line of 12 still takes one
        // more and 13 is the most. That is just the room "SEVENTY THREE" needs: 7 letters, a blank
        // and 5 letters.
        if (line.caption().size() > kLineLimit) return;
        PlayCue(facility::kKeyCue);
        // After the star has written the answer, a key that gets this far replaces the whole text
        // instead of adding to it. Setting the count to 0 afterwards lets the following keys
        // append.
        if (walkcount == 1) line.setCaption({});
        walkcount = 0;
        line.setCaption(line.caption() + ch);
        checknum();
    }

    void lblaero_Click() {
        PlayCue(facility::kKeyCue);
        Ctl line = ctl("lblnum");
        // chopped() must not be asked for more characters than the text has, so an empty line is
        // cut by 0.
        line.setCaption(line.caption().chopped(line.caption().isEmpty() ? 0 : 1));
        checknum();
    }

    // Empties the whole line, not one character as lblaero_Click() does, and sets the empty mark
    // itself instead of judging an empty text.
    void lblclear_Click() {
        PlayCue(facility::kKeyCue);
        walkcount = 0;
        ctl("lblnum").setCaption({});
        ctl("isound").setVisible(false);
        showMark(ctl("iresult"), Mark::Empty);
    }

    // Takes the frame off every key. It runs when the pointer is over the form and also as the
    // first step of hoverKey().
    void Form_MouseMove() {
        for (const char* key : kLetterKeys) ctl(key).setBoxed(false);
        for (const char* key : {"lblaero", "lbldash", "lblclear"}) ctl(key).setBoxed(false);
    }

    // The keys stand so close that the pointer goes from one to the next
    // without crossing the form: the frame leaves every other key first.
    void hoverKey(const char* key) {
        Form_MouseMove();
        ctl(key).setBoxed(true);
    }

    // The speaker is hidden first and comes back only for a right answer, so adding a letter to a
    // finished name or deleting one takes it away again.
    void checknum() {
        ctl("isound").setVisible(false);
        const Mark m = checkSpelling(pickednumber, ctl("lblnum").caption());
        showMark(ctl("iresult"), m);
        if (m == Mark::Right) ctl("isound").setVisible(true);
    }

    // The star writes the accepted name; the mark waits for the child (the
    // same question mark for every number).
    void lblauto_Click() {
        ctl("isound").setVisible(true);
        // Marks the text as written by the star, so that writeCharacter() knows to start over.
        walkcount = 1;
        ctl("lblnum").setCaption({});
        // Before a number is picked the value is 0 and the line stays empty. The text is set
        // without checknum(), so the star's answer is not judged as the child's.
        if (pickednumber >= 1 && pickednumber <= 100) {
            ctl("lblnum").setCaption(spelledName(pickednumber));
            showMark(ctl("iresult"), Mark::Empty);
        }
    }
};
SB_REGISTER_FACILITY("walphabet", walphabet, screenDesign)

} // namespace sb::numbers
