// Blast balloons and count: six colours of balloons in six columns; the
// child blasts them by clicking and types how many there were.
#include "facilities/counting/countinglogic.h"
#include "facilities/counting/countingsheets.h"
#include "platform/cues.h"
#include "shell/facility.h"
#include "shell/levelwords.h"
#include "shell/modulestate.h"
#include "shell/screenservices.h"
#include "shell/speechvoice.h"

#include <array>
#include <vector>

namespace sb::counting {

namespace {

using namespace facility;

// Tables of seven entries are indexed by colour number 1 to 6, with entry 0 as a filler, so the
// same c works here, in kArrays, kColumns, n_ and sheet_.
constexpr int kTemplateLefts[7] = {0, 465, 2790, 5100, 7410, 9750, 12105};
constexpr int kMarkerLefts[3] = {4920, 6700, 8490};
constexpr const char* kBlastCue = "\\wave\\Explosion9.wav";
// Control array names by colour. controls(), bind() and tballoons() take them from here, so a
// renamed entry stays in step across them.
const char* const kArrays[7] = {"", "ian1", "ian2", "ian3", "ian4", "ian5", "ian6"};
const char* const kBalloons[7] = {"", "/balloon/1.jpg", "/balloon/2.jpg", "/balloon/3.jpg",
                                  "/balloon/4.jpg", "/balloon/5.jpg", "/balloon/6.jpg"};
// The coloured column behind each colour's balloons.
constexpr std::int64_t kColumns[7] = {0, 0xE6D2FA, 0xC8E4FF, 0xCDF0D2, 0xFAE1C8, 0xF5DDE8, 0xBEF5FF};

const std::vector<ControlSpec>& controls() {
    return keptOnce([] {
        std::vector<ControlSpec> rows;
        // The coloured columns lie under everything else.
        for (int c = 1; c <= 6; ++c)
            rows.push_back({.kind = Kind::Shape, .name = "shpcolumn", .index = c, .left = kTemplateLefts[c] - 150,
                            .top = 3135, .width = 2190, .height = 6560, .shape = ShapeKind::RoundedRectangle,
                            .fill = kColumns[c], .border = 0x808080});
        rows.insert(rows.end(), {
            {.kind = Kind::Label, .name = "Label1", .left = 3720, .top = 1920, .width = 6975, .height = 255,
             .caption = "Click on the balloons to blast them and count", .font = {"Tahoma", 9.75, true},
             .fore = 0x008000, .align = AlignCenter},
            slot(Part::Levels),
            slot(Part::Tools),
        });
        // Element 0 of each array is a hidden template; tballoons() loads elements 1 upward, and
        // the template's left edge is the base given to balloonLeft(). The column starts 150
        // further left: colour 2 has its template at 2790 and its column from 2640 to 4830.
        for (int c = 1; c <= 6; ++c)
            rows.push_back({.kind = Kind::Image, .name = kArrays[c], .index = 0, .left = kTemplateLefts[c],
                            .top = 3285, .width = 900, .height = 1230, .visible = false, .picture = kBalloons[c]});
        rows.insert(rows.end(), {
            {.kind = Kind::Label, .name = "Label2", .left = 5640, .top = 10080, .width = 1575, .height = 255,
             .caption = "Total Balloons :", .font = {"Verdana", 9, true}, .fore = 0x404040},
            {.kind = Kind::TextBox, .name = "txttball", .left = 7290, .top = 10040, .width = 855, .height = 315,
             .font = {"Verdana", 9.75, true}, .fore = 0x000080, .back = 0xFFFFFF, .align = AlignCenter,
             .boxed = true, .maxLength = 3},
            {.kind = Kind::Image, .name = "iresult", .left = 8325, .top = 9990, .width = 375, .height = 375,
             .picture = "/que1.gif"},
        });
        return rows;
    });
}

const std::vector<ArtItem>& artwork() {
    return keptOnce([] {
        return std::vector<ArtItem>{
            {.kind = ArtKind::Panel, .left = 5460, .top = 9900, .width = 3420, .height = 600},
            artSlot(ArtPart::Cards),
        };
    });
}

const Design& screenDesign() {
    return keptOnce([] {
        Levels levels{.buttons = {levelButton("optnum1", {5160, 2520, 1215, 375}, kLevelWords[0]),
                                  levelButton("optnum2", {6840, 2520, 1335, 375}, kLevelWords[1]),
                                  levelButton("optnum3", {8640, 2520, 1335, 375}, kLevelWords[2])},
                      .marker = markerShape("Shape4", {kMarkerLefts[0], 2640, 120, 120}),
                      .flags = {1, 3},
                      .panel = PanelStep::KeepClosedChooseNew,
                      .card = {.look = CardLook::Counting, .captions = {std::begin(kLevelWords), std::end(kLevelWords)}}};
        for (int left : kMarkerLefts) levels.markerAt.push_back({left, 2640});
        return Design{
            .name = "gballoon",
            .heading = {.look = kCountingLook, .title = "BLAST BALLOONS AND COUNT", .accent = 8,
                        .leftPicture = "\U0001F388", .rightPicture = "\U0001F389"},
            .frame = {.helpTitle = "BLAST BALLOONS AND COUNT"},
            .tools = {refreshTool("lblrefresh", {12840, 2400, 495, 615}, "NEW BALLOONS"),
                      printTool("lblprint", {13320, 2400, 495, 615}),
                      starTool("istar", {13920, 2400, 495, 615}, "ANSWER", art::Glyph::Star, kBlastCue)},
            .print = {.look = PanelLook::Option, .band = "Shape5"},
            .levels = {levels},
        };
    });
}

} // namespace

// Two sets of counts live side by side: n_ for the balloons on screen, which judge() compares with
// the typed total, and sheet_ for the print, so printing a new sheet leaves the child's round as
// it was.
class gballoon : public FacilityScreen {
public:
    gballoon() : FacilityScreen(screenDesign(), controls(), artwork()) {}

protected:
    void start() override {
        newspeechvoice(); // the shared voice is made anew, though this screen says nothing
        tballoons();
    }

    void bind() override {
        for (int c = 1; c <= 6; ++c) onClick(kArrays[c], [this, c](int i) { blast(c, i); });
        attachDigitBox(this, "txttball");
        // The total is judged at each change, so typing 12 is judged first as 1 and then as 12.
        // This is held back while the star writes, because answerByStar() is handed judge()
        // separately.
        on("txttball", Ev::Change, [this](EvArgs&) {
            if (!starWriting()) judge();
        });
        // Codes 46 and 8 set the mark back to empty after the change has been judged, and 13
        // judges again only if the box holds text.
        on("txttball", Ev::KeyUp, [this](EvArgs& a) {
            if (a.keyCode == 46 || a.keyCode == 8) showMark(ctl("iresult"), Mark::Empty);
            else if (a.keyCode == 13 && !ctl("txttball").text().isEmpty()) judge();
        });
        on("txttball", Ev::LostFocus, [this](EvArgs&) { judge(); });
    }

    void levelChosen(int, int) override { tballoons(); }

    void refreshClicked() override { tballoons(); }

    void starToolClicked(int) override { istar_Click(); }

    // A sheet is kept once its first block has balloons.
    bool sheetKept() const override { return sheet_[1] != 0; }

    // Without drawNew the kept counts are printed again. solutionSheet() reads the same sheet_ and
    // draws nothing, so it answers the last exercise sheet.
    std::optional<Report> exerciseSheet(bool drawNew) override {
        if (drawNew) sheet_ = drawBalloonCounts(programDraws(), level());
        return balloonSheet(sheet_, level(), false);
    }

    std::optional<Report> solutionSheet() override { return balloonSheet(sheet_, level(), true); }

private:
    std::array<int, 7> n_{};       // balloons of each colour on the screen
    std::array<int, 7> sheet_{};   // of each block of the last NEW sheet

    // Counts of 3, 5, 2, 4, 1 and 6 give 21. Blasting does not lower n_, so the right answer stays
    // the number of balloons first shown.
    int total() const {
        int t = 0;
        for (int c = 1; c <= 6; ++c) t += n_[std::size_t(c)];
        return t;
    }

    void judge() { showMark(ctl("iresult"), judgeCount(ctl("txttball").text(), total())); }

    void tballoons() {
        // Clearing the text can raise Change, which judges against the old total, so the mark is
        // emptied after it and not before.
        ctl("txttball").setText({});
        showMark(ctl("iresult"), Mark::Empty);
        // Ten is the highest element number cleared, so a draw above ten in one colour would leave
        // balloons of the last round behind. Unloading drops the burst picture and flag with the
        // element; template 0 stays.
        for (int c = 1; c <= 6; ++c)
            for (int k = 10; k >= 1; --k) unloadElement(kArrays[c], k);
        const std::array<int, 7> drawn = drawBalloonCounts(programDraws(), level());
        for (int c = 1; c <= 6; ++c) {
            n_[std::size_t(c)] = drawn[std::size_t(c)];
            for (int k = 1; k <= n_[std::size_t(c)]; ++k) {
                Ctl b = loadElement(kArrays[c], k);
                // The boxed flag doubles as the burst mark: blast() ignores a balloon that has it
                // set.
                b.setBoxed(false);
                b.move(balloonLeft(kTemplateLefts[c], k), balloonTop(k));
                b.setVisible(true);
            }
        }
        ctl("txttball").setFocus(); // ready for the count
    }

    // A balloon bursts once: after the first click, boxed() makes a further click return before
    // the cue and the picture change. For colour 3 the picture becomes /balloon/3b.jpg.
    void blast(int colour, int index) {
        Ctl b = ctl(kArrays[colour], index);
        if (!b || b.boxed()) return;
        PlayCue(kBlastCue);
        b.setPicture(QString("/balloon/%1b.jpg").arg(colour));
        b.setBoxed(true);
    }

    // Every balloon shown burst and the total written, marked right.
    void istar_Click() {
        // The first callable bursts the pictures and writes the total, the second judges it.
        answerByStar(1, [&] {
            for (int c = 1; c <= 6; ++c)
                for (int k = 1; k <= n_[std::size_t(c)]; ++k)
                    ctl(kArrays[c], k).setPicture(QString("/balloon/%1b.jpg").arg(c));
            ctl("txttball").setText(QString::number(total()));
        }, [&] { judge(); });
    }
};
SB_REGISTER_FACILITY("gballoon", gballoon, screenDesign)

} // namespace sb::counting
