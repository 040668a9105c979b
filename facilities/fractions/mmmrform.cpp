// "RANGE/MEAN/MEDIAN/MODE": a series of numbers, random or the child's own,
// worked step by step; every step has a star that fills in its answer.
#include "facilities/fractions/screenparts.h"
#include "facilities/fractions/statistics.h"
#include "facilities/fractions/statsheet.h"
#include "platform/cues.h"
#include "platform/palette.h"
#include "platform/random.h"
#include "platform/runtime.h"
#include "shell/facility.h"
#include "shell/modulestate.h"
#include "shell/moduleviews.h"
#include "shell/screenservices.h"
#include "shell/workedpanels.h"

namespace sb::fractions {

namespace {

using namespace facility;

constexpr std::int64_t kNavy = palette::kNavy, kDarkRed = 0x000080, kGreen = palette::kGreen, kBand = 0xE8F4FF;
// One list for two jobs: bind() gives these boxes their key handling and generatenum() empties
// them. A new answer box must be added here, or it would keep its old answer beside a new series.
const char* const kAnswerBoxes[] = {"txtbig",   "txtsmall", "txthighest", "txtsmallest", "txtrenresult", "txtsnum",
                                    "txttnum",  "txtmean1", "txtmean2",   "txtmean3",    "txttseries",   "txtmiddle1",
                                    "txtmiddle2", "txtmedian", "tmid1",  "tmid2",       "trange",       "txtnum"};
const char* const kMedianRule =
    "If total numbers are odd then middle number is Median Number. If total numbers are even then you need to take "
    "two middle numbers then (middle1 + middle2) / 2 = Answer. The answer is your Median Number.";

// Names put together at run time, such as iauto7, pass through here. A plain pointer into a
// temporary QString would be left dangling once the statement ends.
const char* name(const QString& s) { return worked::persistentName(s); }

ControlSpec caption(const char* n, int left, int top, int width, const char* text, std::int64_t fore = 0,
                    double pt = 9, int height = 285) {
    return {.kind = Kind::Label, .name = n, .left = left, .top = top, .width = width, .height = height,
            .caption = text, .font = {"Verdana", pt, true}, .fore = fore};
}
ControlSpec box(const char* n, int left, int top, int width = 735) {
    return {.kind = Kind::TextBox, .name = n, .left = left, .top = top, .width = width, .height = 330,
            .font = {"Verdana", 9, true}, .align = AlignCenter, .boxed = true};
}
// The stars are pictures of their own, so that a hidden row hides its star.
ControlSpec starAt(const char* n, int left, int top) {
    return {.kind = Kind::Image, .name = n, .left = left, .top = top, .width = 375, .height = 375,
            .tip = "SHOW THE ANSWER", .stretch = true};
}

// The controls stand in four groups that follow the panels of makeArt(): range and mean above,
// median and mode below. Controls with a parent are placed from the corner of that parent, so the
// small coordinates of the picrmmm children are inside the popup and not on the form.
std::vector<ControlSpec> makeControls() {
    std::vector<ControlSpec> c = {
        {.kind = Kind::Label, .name = "Label18", .left = 240, .top = 1920, .width = 14205, .height = 255,
         .caption = "Use the given equations to find Range / Mean / Median / Mode. For any difficulty click the Star "
                    "Button. Click the Print Button to print.",
         .font = {"Tahoma", 9, true}, .fore = kGreen, .align = AlignCenter},
        {.kind = Kind::Label, .name = "lblrange", .left = 360, .top = 2460, .width = 11760, .height = 420,
         .font = {"Verdana", 12, true}, .fore = kDarkRed, .align = AlignCenter},
        {.kind = Kind::Label, .name = "imgproblem", .left = 12360, .top = 2400, .width = 495, .height = 495,
         .tip = "MY PROBLEM", .glyph = art::Glyph::Pencil},
        slot(Part::Tools),
        // Range, left
        caption("Label3", 480, 3360, 6600, "Range = Biggest Number - Smallest Number ", kNavy),
        caption("Label7", 480, 3840, 2700, "In the series of numbers"),
        caption("lblr1", 3180, 3840, 3900, "", kDarkRed),
        caption("Label8", 480, 4320, 2700, "Biggest Number is"),
        box("txtbig", 3480, 4280),
        starAt("iauto1", 4320, 4260),
        caption("Label9", 480, 4800, 2700, "Smallest Number is"),
        box("txtsmall", 3480, 4760),
        starAt("iauto2", 4320, 4740),
        {.kind = Kind::Shape, .name = "Shape2", .left = 420, .top = 5280, .width = 6660, .height = 480,
         .fill = kBand, .border = kNone},
        caption("Label10", 480, 5380, 2700, "Range of the series"),
        box("txthighest", 3000, 5340),
        caption("Label11", 3780, 5380, 200, "-"),
        box("txtsmallest", 4020, 5340),
        caption("Label12", 4800, 5380, 200, "="),
        box("txtrenresult", 5040, 5340),
        starAt("iauto3", 5880, 5320),
        // Mean, right
        // The longest formula starts a little to the left to end inside the panel.
        caption("Label4", 7500, 3360, 6960, "Mean (Average) = (Number1 + Number2 + Number3 + ...) / Total Numbers",
                kNavy, 8.25),
        caption("Label13", 7560, 3840, 2700, "In the series of numbers"),
        caption("lblm1", 10260, 3840, 4140, "", kDarkRed),
        caption("Label14", 7560, 4320, 2700, "Sum of all numbers is"),
        box("txtsnum", 10560, 4280),
        starAt("iauto4", 11400, 4260),
        caption("Label15", 7560, 4800, 2700, "Total Numbers are"),
        box("txttnum", 10560, 4760),
        starAt("iauto5", 11400, 4740),
        {.kind = Kind::Shape, .name = "Shape3", .left = 7500, .top = 5280, .width = 6900, .height = 480,
         .fill = kBand, .border = kNone},
        caption("Label17", 7560, 5385, 2000, "Mean (Average) "),
        box("txtmean1", 9600, 5340),
        caption("Label19", 10380, 5385, 200, "/"),
        box("txtmean2", 10620, 5340),
        caption("Label20", 11400, 5385, 200, "="),
        box("txtmean3", 11640, 5340, 975),
        starAt("iauto6", 12720, 5320),
        // Median, left
        caption("Label5", 480, 6240, 6600, "Median = Middle number in the ascending numbers list  ", kNavy),
        caption("Label21", 480, 6720, 2880, "Numbers in ascending order"),
        caption("lblme1", 3480, 6720, 3600, "", kDarkRed),
        {.kind = Kind::Label, .name = "lbltseries", .left = 480, .top = 7080, .width = 6600, .height = 660,
         .font = {"Verdana", 7.5, false}, .boxed = true},
        caption("Label23", 480, 7840, 3000, "Total Numbers in the series"),
        box("txttseries", 3480, 7800),
        starAt("iauto7", 4320, 7780),
        caption("lmiddle1", 480, 9100, 2400, "Middle Number 1"),
        caption("lcol1", 2880, 9100, 120, ":"),
        box("txtmiddle1", 3000, 9060),
        starAt("iauto8", 3780, 9040),
        caption("lmiddle2", 480, 9480, 2400, "Middle Number 2"),
        caption("lcol2", 2880, 9480, 120, ":"),
        box("txtmiddle2", 3000, 9440),
        starAt("iauto9", 3780, 9420),
        box("tmid1", 4320, 9060, 615),
        caption("tplus", 4980, 9100, 200, "+"),
        box("tmid2", 5220, 9060, 615),
        caption("tdevide", 5880, 9100, 200, "/"),
        box("trange", 6120, 9060, 495),
        starAt("iauto11", 6660, 9040),
        {.kind = Kind::Shape, .name = "Shape4", .left = 420, .top = 9800, .width = 6660, .height = 440,
         .fill = kBand, .border = kNone},
        caption("Label25", 480, 9880, 2400, "Median of the series"),
        box("txtmedian", 3000, 9850, 975),
        starAt("iauto10", 4080, 9830),
        // Mode, right
        caption("Label6", 7560, 6240, 6840, "Mode = Most repeated number among all the numbers", kNavy),
        caption("Label26", 7560, 6720, 2880, "Numbers in ascending order"),
        caption("lblmode1", 10560, 6720, 3840, "", kDarkRed),
        {.kind = Kind::Label, .name = "Label16", .left = 7560, .top = 7080, .width = 6840, .height = 1080,
         .caption = "Look for the repeated numbers -: (a) If one number repeated many times then that number is "
                    "Mode (b) If some numbers are repeated same times then those numbers are Mode (c) If there is "
                    "no repeated number then there is no mode: write No mode",
         .font = {"Verdana", 8.25, false}, .boxed = true},
        {.kind = Kind::Shape, .name = "Shape5", .left = 7500, .top = 9480, .width = 6900, .height = 520,
         .fill = kBand, .border = kNone},
        caption("Label27", 7560, 9585, 2100, "Mode of the series"),
        box("txtnum", 9660, 9545, 2295),
        starAt("iauto12", 12000, 9525),
        caption("Label22", 12420, 9585, 1980, "Example : num1, num2", 0, 7.5),
        {.kind = Kind::List, .name = "List1", .left = 0, .top = 0, .width = 100, .height = 100, .visible = false},
        // The child's own series.
        {.kind = Kind::PictureBox, .name = "picrmmm", .left = 4440, .top = 5040, .width = 6220, .height = 2160,
         .back = 0xFFFFFF, .visible = false, .boxed = true},
        {.kind = Kind::Label, .name = "Label28", .left = 240, .top = 180, .width = 5400, .height = 285,
         .caption = "MY PROBLEM : type five to nine numbers", .font = {"Verdana", 9, true}, .fore = kNavy,
         .parent = "picrmmm"},
        {.kind = Kind::Image, .name = "lblcl", .left = 5760, .top = 60, .width = 375, .height = 375, .tip = "CLOSE",
         .parent = "picrmmm", .stretch = true},
        // Says why a series is not taken; empty while the panel waits for numbers.
        {.kind = Kind::Label, .name = "lblwarn", .left = 120, .top = 1110, .width = 5980, .height = 285,
         .font = {"Verdana", 8.25, true}, .fore = kDarkRed, .parent = "picrmmm", .align = AlignCenter},
        {.kind = Kind::Label, .name = "lblque", .left = 2160, .top = 1560, .width = 1815, .height = 420,
         .caption = "FIND", .font = {"Century Gothic", 11.25, true}, .fore = 0xFFFFFF, .back = 0x2E7D32,
         .parent = "picrmmm", .align = AlignCenter},
    };
    // Nine boxes fit in the popup: the last starts at 300 + 630 * 8 = 5340 and ends at 5835,
    // inside the width of 6220. Two characters a box keep the child's numbers at 99 or less.
    for (int k = 0; k < 9; ++k)
        c.push_back({.kind = Kind::TextBox, .name = "tr", .index = k, .left = 300 + 630 * k, .top = 660, .width = 495,
                     .height = 375, .font = {"Verdana", 10, true}, .parent = "picrmmm", .align = AlignCenter,
                     .boxed = true, .maxLength = 2});
    c.push_back(slot(Part::Panel));
    return c;
}

const Design& screenDesign() {
    static const Design d{
        .name = "mmmrform",
        .heading = {.look = kFractionLook.withStrip({12270, 2340, 1875, 615}), .title = "RANGE/MEAN/MEDIAN/MODE",
                    .accent = 7, .leftPicture = "\xF0\x9F\x93\x88", .rightPicture = "\xF0\x9F\xA7\xAE"},
        .frame = {.helpTitle = "RANGE/MEAN/MEDIAN/MODE"},
        .tools = {refreshTool("lblrefresh", {12960, 2400, 495, 495}, "NEW SERIES"),
                  printTool("lblprint", {13560, 2400, 495, 495})},
        .print = {.look = PanelLook::Option, .exercise = "lblexam", .band = "Shape6"},
    };
    return d;
}

// The panels are only drawn behind the controls and do not hold them. Moving one here means moving
// its controls in makeControls() by the same amount.
std::vector<ArtItem> makeArt() {
    return {
        {.kind = ArtKind::Panel, .left = 360, .top = 3240, .width = 6780, .height = 2640},
        {.kind = ArtKind::Panel, .left = 7440, .top = 3240, .width = 7020, .height = 2640},
        {.kind = ArtKind::Panel, .left = 360, .top = 6120, .width = 6780, .height = 4260},
        {.kind = ArtKind::Panel, .left = 7440, .top = 6120, .width = 7020, .height = 4260},
    };
}

// The list is returned by reference, so it has to outlive the call; keptOnce holds it for that.
const std::vector<ControlSpec>& controls() {
    return keptOnce([] { return makeControls(); });
}
const std::vector<ArtItem>& artwork() {
    return keptOnce([] { return makeArt(); });
}

} // namespace

// Shows one series and lets the child work out its range, mean, median and mode. generatenum() is
// the centre: it picks the series, works out the biggest, the smallest and the sum, sorts the
// numbers and fills the captions. The stars then read those stored results and write them into the
// answer boxes. Only the typed flag and ownvalues decide whether the series is random or the
// child's own.
class mmmrform : public FacilityScreen {
public:
    mmmrform() : FacilityScreen(screenDesign(), controls(), artwork()) {}

protected:
    void bind() override {
        for (const char* b : kAnswerBoxes) {
            const QString n = b;
            // The mode box has to accept more than digits, because its answer can be a list such
            // as "3, 5" or the words "No mode". It therefore gets the key sounds without the digit
            // filter.
            if (n == "txtsmallest" || n == "txtnum") {
                on(b, Ev::KeyPress, [](EvArgs&) { PlayCue(facility::kKeyCue); });
                on(b, Ev::MouseDown, [](EvArgs&) { PlayCue(facility::kKeyCue); });
            } else {
                // The point is allowed because a mean or a median can have a fraction, as with 27
                // / 5 = 5.4.
                attachDigitBox(this, b, DigitBox::DigitsAndPoint);
            }
        }
        // Own-series numbers are whole numbers: digits only.
        attachDigitBox(this, "tr");
        // Opens the popup for the child's own series. The boxes and the warning are emptied first,
        // so nothing from an earlier visit is left to be read as part of the new series.
        onClick("imgproblem", [this] {
            PlayCue(facility::kKeyCue);
            Ctl p = ctl("picrmmm");
            p.setVisible(true);
            p.bringToFront();
            // Marks that an own series is wanted. The flag alone changes nothing on the screen:
            // generatenum() also asks for at least five stored numbers, and it is not called until
            // FIND is clicked.
            state::OwnSeries().typed = 1;
            for (int k = 0; k < 9; ++k) ctl("tr", k).setText("");
            ctl("lblwarn").setCaption({});
            ctl("tr", 0).setFocus();
        });
        onClick("lblque", [this] {
            PlayCue(facility::kKeyCue);
            QStringList boxes;
            for (int k = 0; k < 9; ++k) boxes << ctl("tr", k).text();
            const std::vector<int> typed = ownSeries(boxes);
            // The series is the child's own numbers: nothing is made up to reach five.
            if (typed.size() < 5) {
                // The popup stays open with the typed numbers in it, and the series behind it is
                // left as it was, so the child can add what is missing.
                ctl("lblwarn").setCaption("Type at least five numbers to make your series.");
                return;
            }
            // The numbers must be stored before generatenum() runs, because it takes the series
            // from ownvalues and not from the boxes.
            ownvalues = typed;
            ctl("picrmmm").setVisible(false);
            generatenum();
        });
        // Closing only hides the popup. The series on the screen and the answers already typed
        // stay.
        onClick("lblcl", [this] {
            PlayCue(facility::kKeyCue);
            ctl("picrmmm").setVisible(false);
        });
        const QPixmap starImage = glyphPicture(art::Glyph::Star);
        ctl("lblcl").setPixmap(glyphPicture(art::Glyph::Close), "close");
        for (int k = 1; k <= 12; ++k) ctl(name(QString("iauto%1").arg(k))).setPixmap(starImage, "star");
        // Stops at 11 because the mode star has its own handler below and does not go through
        // star().
        for (int k = 1; k <= 11; ++k)
            onClick(name(QString("iauto%1").arg(k)), [this, k] {
                PlayCue(facility::kStarCue);
                star(k);
            });
        // Reads the same stored series that the captions were made from, so the listing fits the
        // numbers on the screen and not what the child has typed.
        onClick("iauto12", [this] { ctl("txtnum").setText(modeListing(seriesvalues)); });
    }

    // The flag is cleared so that the screen opens with a random series, even when it was left set
    // by an earlier use.
    void start() override {
        state::OwnSeries().typed = 0;
        generatenum();
    }

    // A refresh gives a random series again, also after the child's own one. ownvalues keeps its
    // numbers, but they are not used while the flag is 0.
    void refreshClicked() override {
        state::OwnSeries().typed = 0;
        generatenum();
    }

    // The exercise and the solution both work from the sheet member, which ties the two together.
    // Neither is handed the series on the screen.
    std::optional<Report> exerciseSheet(bool drawNew) override { return statExercise(sheet, drawNew); }
    std::optional<Report> solutionSheet() override { return statSolution(sheet); }

public:
    // Sets up a whole new series and empties the answers. The order matters: the captions that
    // show the numbers as drawn come before the sort, those in ascending order after it. For 7, 3,
    // 9, 3, 5 the biggest is 9, the smallest 3 and the sum 27, and the sorted series is 3, 3, 5,
    // 7, 9.
    void generatenum() {
        for (const char* b : kAnswerBoxes) ctl(b).setText("");
        Random::reseedFromClock();
        // Both parts are needed: the flag says that the child asked for an own series, and the
        // size makes sure that there is one to use.
        const bool own = state::OwnSeries().typed == 1 && ownvalues.size() >= 5;
        if (own) {
            seriesvalues = ownvalues;
        } else {
            seriesvalues = drawSeries(programDraws());
        }
        // Must be set before showMedianRows(), which asks whether the count is even.
        seriescount = int(seriesvalues.size());
        ctl("lblrange").setCaption(joinSeries(seriesvalues, ", "));
        ctl("lblr1").setCaption(joinSeries(seriesvalues, ", "));
        // Starting from the first number, and not from 0, gives the right smallest value. The
        // series must not be empty here, so drawSeries() has to return at least one number.
        biggestnum = smallestnum = seriesvalues[0];
        long long sum = 0;
        for (int v : seriesvalues) {
            biggestnum = std::max(biggestnum, v);
            smallestnum = std::min(smallestnum, v);
            sum += v;
        }
        ctl("lblm1").setCaption(joinSeries(seriesvalues, " + "));
        // The sum is kept here for the stars of the sum and the mean. An own series stays small:
        // nine numbers of at most 99 make 891.
        M().speakvalue = std::int32_t(sum);
        // From here on the series is in ascending order, which middle() depends on. The order as
        // drawn is left only in the captions already set.
        sortseries(seriesvalues);
        ctl("lblme1").setCaption(joinSeries(seriesvalues, ", "));
        ctl("lbltseries").setCaption(kMedianRule);
        ctl("lblmode1").setCaption(ctl("lblme1").caption());
        showMedianRows();
        ctl("txtbig").setFocus();
    }

    int count() const { return seriescount; }

private:
    bool even() const { return seriescount % 2 == 0; }
    // Gives a middle number of the sorted series. With five numbers the index is 5 / 2 = 2, the
    // third number, and which is ignored. With six it is 6 / 2 - 1 + which, so 0 gives the third
    // number and 1 the fourth. An index outside the series gives 0.
    int middle(int which) const {
        const int i = even() ? seriescount / 2 - 1 + which : seriescount / 2;
        return i >= 0 && i < int(seriesvalues.size()) ? seriesvalues[std::size_t(i)] : 0;
    }
    // The second middle row and the average row belong to an even count only.
    void showMedianRows() {
        // Run for each new series, since a random one and an own one can differ in length. With an
        // odd count the single middle number is itself the median, so the row is renamed and the
        // rest is hidden.
        const bool two = even();
        ctl("lmiddle1").setCaption(two ? "Middle Number 1" : "Middle Number");
        for (const char* n : {"lmiddle2", "lcol2", "txtmiddle2", "iauto9", "tmid1", "tplus", "tmid2", "tdevide",
                              "trange", "iauto11"})
            ctl(n).setVisible(two);
    }
    // Writes the answer of star k into its boxes, over anything typed there. The numbers come from
    // the stored results, so a wrong entry in one box cannot spoil the answer of another.
    void star(int k) {
        auto set = [this](const char* n, const QString& t) { ctl(n).setText(t); };
        const QString sum = QString::number(M().speakvalue), cnt = QString::number(seriescount);
        switch (k) {
        case 1: set("txtbig", QString::number(biggestnum)); break;
        case 2: set("txtsmall", QString::number(smallestnum)); break;
        // Fills the whole line, such as 9 - 3 = 6. The subtraction is done in long long, so it
        // cannot overflow for any two int values.
        case 3:
            set("txthighest", QString::number(biggestnum));
            set("txtsmallest", QString::number(smallestnum));
            set("txtrenresult", QString::number((long long)biggestnum - smallestnum));
            break;
        case 4: set("txtsnum", sum); break;
        case 5: set("txttnum", cnt); break;
        // Shows the division as well as its result: the sum, the count, and the mean made from the
        // same two numbers.
        case 6:
            set("txtmean1", sum);
            set("txtmean2", cnt);
            set("txtmean3", meanText(M().speakvalue, seriescount));
            break;
        case 7: set("txttseries", cnt); break;
        case 8:
            set("txtmiddle1", QString::number(middle(0)));
            showMedianRows();
            break;
        case 9:
            // An odd series has no second middle number, so the box is left empty even if this is
            // called.
            if (even()) set("txtmiddle2", QString::number(middle(1)));
            break;
        // The median and its average are worked from the series, whatever the boxes hold.
        case 10: set("txtmedian", even() ? halfSum(middle(0), middle(1)) : QString::number(middle(0))); break;
        // Fills the working (tmid1 + tmid2) / trange, where trange takes the divisor 2. With
        // middle numbers 5 and 8 the line reads 5 + 8 / 2, and the result 6.5 belongs in
        // txtmedian, which star 10 fills. This star is visible for an even count only.
        case 11:
            set("tmid1", QString::number(middle(0)));
            set("tmid2", QString::number(middle(1)));
            set("trange", "2");
            break;
        default: break;
        }
    }

    // In ascending order once generatenum() has finished. The median and mode answers are worked
    // out from it.
    std::vector<int> seriesvalues;
    std::vector<int> ownvalues; // the last series the child typed and had taken
    // Always the size of seriesvalues after generatenum(); the 5 stands only until start() has
    // run.
    int seriescount = 5;
    int biggestnum = 0, smallestnum = 0;
    // Kept as a member so that it lasts from the printing of an exercise to the printing of its
    // solution.
    StatSheet sheet;
};
SB_REGISTER_FACILITY("mmmrform", mmmrform, screenDesign)

} // namespace sb::fractions
