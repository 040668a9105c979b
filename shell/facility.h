#pragma once
// The parts every facility screen shares, written once and configured as
// data: the heading (background, title ribbon, pictures either side, tool
// strip), the frame buttons, the tools (new problem, print, star), the print
// panel and its sheets, and the level buttons with their cards and what
// follows a choice.
//
// A screen describes these parts in a Design, lists its own controls and art
// (tables, as before), and derives from FacilityScreen. Its class then holds
// only what is its own: its handlers (bind), its first draw (start), what a
// level, the star or the refresh tool does, and its sheets. A design lives for
// the whole run (a function-local static): the composed tables are kept by
// its address. Register the screen with SB_REGISTER_FACILITY.
//
// Order. The control table is composed once per design: the screen's rows,
// each shared part standing where the screen put its placeholder row
// (slot(Part::Levels), slot(Part::Tools) ...), and the parts it did not
// place after its rows, in the order levels (buttons, marker), tools, frame
// buttons, print panel. Creation order decides what lies on top and where
// Tab goes next. The art is composed the same way: background, ribbon,
// pictures, strip and the level cards come first unless the screen placed
// them with artSlot(...) among its own art.
//
// Load. prepare(); the frame buttons, tools, panel and level buttons are
// bound; bind() (a screen's own on() for a control and event the facility
// screen bound replaces its own: keep such overrides few and say why); each
// level group takes its first choice (marker and flags, no cue), the panel is
// reset, the problem lock lowered, the star's answers forgotten; start().
//
// The star. A star answers its own question through answerByStar(q, write,
// judge): while write() puts the answer into the question's boxes, that
// question's marks wait (starWriting(q)); then judge() shows its mark, which
// for the star's answer is right. No other question is quieted, and once the
// child types into the starred question it marks what is typed again, so a
// mark always follows what its box holds. Questions are the screen's own
// numbers (a box, a row, a rod, a card; a question spanning several rows is
// one number). starAnswered(q) tells which the star answered since the last
// new problems (the refresh tool, a level, the load forget them).
//
// What the facility screen binds:
//   level k of group g  cue, marker to its place, flags, panel step, the star's
//                       answers forgotten, levelChosen(g, k)
//   refresh tool        cue, the problem lock lowered, the star's answers
//                       forgotten, refreshClicked()
//   star tool k         cue, the problem lock raised, starToolClicked(k)
//   print tool k        cue, the panel opened at its height on top, panelOpened(k);
//                       with a direct panel: cue, directSheet() shown at once
//   close mark          cue, the panel hidden
//   EXERCISE            printReady(false), cue, drawNew = NEW chosen or no sheet
//                       kept; a drawNew enables SAME (and chooses it, if so
//                       designed) before exerciseSheet(drawNew) is made; the
//                       sheet shown, the panel hidden, exercisePrinted(drawNew)
//                       (SOLUTION enabled)
//   SOLUTION            printReady(true), cue, solutionSheet() shown, the panel
//                       hidden (SOLUTION disabled again when so designed)
//   panel entry k       cue, its sheet at the chosen level shown, the panel hidden
//                       or kept open
// The facility screen makes no random draws, so a screen's draws keep their
// order; it addresses only the controls its parts made. The hooks' names are
// the facility screen's own: a screen's member of the same name and signature
// overrides them, so name its own routines otherwise.
#include "platform/control.h"
#include "platform/kept.h"
#include "platform/report.h"
#include "platform/screen.h"
#include "shell/moduleviews.h"

#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <vector>

class QPainter;

namespace sb::facility {

// The cues the parts play unless a design names others ("" for none).
inline constexpr const char* kPrintCue = "\\wave\\print.wav";
inline constexpr const char* kCoinCue = "\\Pickup_Coin.wav";
inline constexpr const char* kLevelCue = "\\wave\\rbutton.wav";
inline constexpr const char* kRefreshCue = "\\wave\\refresh.wav";
inline constexpr const char* kStarCue = "\\wave\\icheck.wav";
inline constexpr const char* kKeyCue = "\\wave\\fac3s1.wav";
// Cues several screens play for themselves.
inline constexpr const char* kAnswerCue = "\\wave\\que.wav";   // an answer shown
inline constexpr const char* kMarkCue = "\\wave\\fac2s2.wav";   // a row marked
inline constexpr const char* kMenuCue = "\\wave\\pickup.wav";   // a menu closed or minimised

// Twips.
struct Box {
    int left = 0, top = 0, width = 0, height = 0;
    bool empty() const { return width <= 0 || height <= 0; }
};
struct Spot {
    int left = 0, top = 0;
};

// ------------------------------------------------------------------ heading

// Where a heading's parts stand. An empty box: the look has no such part.
struct Look {
    Box ribbon;        // the title ribbon
    Box left, right;   // the pictures either side of it
    Box strip;         // the tool strip
    bool banner = false; // the painted banner of the spelling screens, no art items

    constexpr Look withRibbon(Box b) const { Look l = *this; l.ribbon = b; return l; }
    constexpr Look withLeft(Box b) const { Look l = *this; l.left = b; return l; }
    constexpr Look withRight(Box b) const { Look l = *this; l.right = b; return l; }
    constexpr Look withStrip(Box b) const { Look l = *this; l.strip = b; return l; }
};
// The number screens (the comparing and reading screens share it).
inline constexpr Look kNumbersLook{{3300, 300, 8055, 900}, {1700, 260, 980, 980}, {11900, 300, 900, 900},
                                   {45, 2280, 14565, 840}};
inline constexpr Look kCountingLook{{3300, 300, 8055, 900}, {1900, 260, 980, 980}, {11800, 260, 980, 980},
                                    {45, 1800, 14565, 1200}};
// The fraction and graph screens; with a strip, the table screens.
inline constexpr Look kFractionLook{{3300, 420, 8055, 900}, {1900, 380, 980, 980}, {11800, 380, 980, 980}, {}};
// The money screens and the picture questions.
inline constexpr Look kMoneyLook{{3300, 420, 8055, 900}, {1900, 380, 980, 980}, {11780, 380, 980, 980}, {}};
inline constexpr Look kAbacusLook{{3300, 300, 8055, 900}, {1800, 280, 900, 900}, {11900, 280, 900, 900},
                                  {45, 2280, 14565, 840}};
inline constexpr Look kDrillLook{{3300, 300, 8055, 900}, {}, {}, {45, 2280, 14565, 840}};
// The English speaking and reading screens.
inline constexpr Look kReadingLook{{3300, 450, 8055, 900}, {1900, 420, 980, 980}, {11800, 420, 980, 980},
                                   {45, 2280, 14565, 840}};
// The worked-solution screens: the ribbon is min(width, 14880) - 2880 wide
// and the strip hugs their two tools (stripAround).
inline constexpr Look kWorkedLook{{1440, 420, 12000, 900}, {}, {}, {}};
// The calendar, estimation and multiple-addition screens (strip per screen).
inline constexpr Look kDateLook{{2880, 420, 9585, 900}, {}, {}, {}};
inline constexpr Look kCalculatorLook{{2400, 420, 9885, 900}, {}, {}, {10800, 2430, 3600, 705}};
// The word-problem, measurement and mixed-calculation screens (strip per screen).
inline constexpr Look kWordLook{{2400, 420, 10545, 900}, {}, {}, {}};
inline constexpr Look kBannerLook{{}, {}, {}, {}, true};

// The strip around some tools: 150 wider at each side, 90 above, 90 below.
Box stripAround(std::initializer_list<Box> tools);

// The painted banner of the spelling screens: a title strip with the
// program's name, then a header with an emblem, the title and three lines.
struct Banner {
    const char* programName = "Schoolbag";
    const char* tagline = "";
    const char* lines[3] = {"", "", ""}; // the ticked lines
    int titleWidth = 5100, titleSize = 20, linesLeft = 10100;
    bool speaker = false;                // a speaker in the header (a read-back spot over it)
};

struct Heading {
    Look look{};
    const char* title = "";
    int accent = 0;                      // the colour family of background, ribbon and strip
    const char* leftPicture = "";        // emoji; "" for none
    const char* rightPicture = "";
    std::vector<ArtItem> beforeTitle{};  // drawn between the background and the ribbon
    std::vector<ArtItem> afterPictures{}; // drawn between the pictures and the strip
    Banner banner{};                     // the banner look's texts
};

// The banner look, as the spelling screens paint it over their art.
void paintBanner(QPainter& p, const Heading& h, int screenWidth);

// ------------------------------------------------------------ frame buttons

struct FramePlaces {
    Spot help, minimize, close;
    constexpr FramePlaces withTops(int help, int minimize, int close) const {
        FramePlaces f = *this;
        f.help.top = help, f.minimize.top = minimize, f.close.top = close;
        return f;
    }
};
inline constexpr FramePlaces kStandardFrame{{13320, 30}, {13755, 30}, {14205, 30}};
inline constexpr FramePlaces kEnglishFrame{{}, {13740, 30}, {14240, 30}};     // no help button
inline constexpr FramePlaces kPictureFrame{{13300, 30}, {13740, 30}, {14190, 30}};
inline constexpr FramePlaces kTileFrame{{13200, 0}, {13680, 0}, {14160, 0}}; // grblock

// lblhelp (print.wav, the help entry), lblminimize (Pickup_Coin unless
// silent, the frame minimised), lblclose (Pickup_Coin, the screen unloaded).
struct FrameButtons {
    const char* helpTitle = nullptr; // nullptr: no help button
    FramePlaces at = kStandardFrame;
    bool silentMinimize = false;
};

// ---------------------------------------------------------------- tools

enum class Role { Refresh, Print, Star };
struct Tool {
    Role role = Role::Refresh;
    ControlSpec row{};          // the hot spot; its glyph is drawn under it
    const char* cue = nullptr;  // nullptr: refresh.wav, print.wav or icheck.wav; "" none
};
// A tool's hot spot with the glyph of its role.
Tool refreshTool(const char* name, Box at, const char* tip, const char* cue = nullptr);
Tool printTool(const char* name, Box at, const char* tip = "PRINT", const char* cue = nullptr);
Tool starTool(const char* name, Box at, const char* tip, art::Glyph glyph = art::Glyph::Star,
              const char* cue = nullptr);

// ------------------------------------------------------------ print panel

enum class PanelLook {
    None,
    Bare,           // an empty hidden picpoption
    Numbers,        // /numbers/printpanel.png: NEW, SAME, EXERCISE, SOLUTION, CLOSE
    Option,         // /images/printoption.gif: a band with NEW and SAME, EXERCISE, the solution print, lclose
    OptionOnScreen, // the same with "ON SCREEN" for NEW and no SAME
    OnScreen,       // the same gif with "ON SCREEN" (8.25, dark red) and SOLUTION
    Entries,        // a picture of its own with a spot over each of its entries
};
struct PanelEntry {
    enum Kind { Print, Close, Inert };
    const char* name = "";
    Box at{};              // inside the panel
    const char* tip = "";
    Kind kind = Print;
    // What a Print entry prints at the chosen level (every Print entry has one).
    std::function<Report(int level)> sheet{};
};
struct PrintPanel {
    PanelLook look = PanelLook::None;
    bool direct = false;                     // the print tools print directSheet() at once
    int left = 6120, top = 4080;
    int openHeight = 2430;                   // the Entries look opens at its own height
    const char* exercise = "lblexercise";    // or "lblexam"
    const char* solutionCaption = "SOLUTION"; // or "ANSWER SHEET"
    const char* band = "shpstrip";           // the Option looks' white band
    int closeHeight = 375;                   // the Option looks' lclose
    const char* closeCue = nullptr;          // nullptr: Pickup_Coin on Numbers, print.wav on the others
    const char* exerciseCue = kPrintCue;
    const char* solutionCue = kPrintCue;
    enum class Same { OnNew, ChosenOnNew, Never };
    Same same = Same::OnNew;                 // what a NEW print does to SAME (Never: every print draws)
    bool solutionOnce = false;               // SOLUTION disabled again once it printed
    // The Entries look.
    const char* picture = "";
    int width = 0, height = 0;
    std::vector<PanelEntry> entries{};
    bool entriesKeepOpen = false;            // an entry's sheet leaves the panel open
};
// The panel's rows, where the composed table places them.
void addPanelRows(std::vector<ControlSpec>& rows, const PrintPanel& p);

// ------------------------------------------------------------ level buttons

// What a level choice does to the print panel, before what follows it.
enum class PanelStep : unsigned {
    None = 0,
    Hide = 1,
    SolutionOff = 2,
    SameOff = 4,
    NewOn = 8,
    SolutionIfKept = 16, // SOLUTION enabled exactly while sheetKept()
    Reset = Hide | SolutionOff | SameOff | NewOn,
    KeepClosedChooseNew = SolutionOff | SameOff | NewOn,
    NoNew = SolutionOff | SameOff,
    HideNoSolution = Hide | SolutionOff,
    SeriesRule = Hide | SameOff | NewOn | SolutionIfKept,
};
constexpr PanelStep operator|(PanelStep a, PanelStep b) { return PanelStep(unsigned(a) | unsigned(b)); }
constexpr bool contains(PanelStep s, PanelStep part) { return (unsigned(s) & unsigned(part)) != 0; }

// The drawn card under a level button (or any hot spot), each look its own formula.
enum class CardLook {
    None,
    Numbers,    // a panel on the hot spot, the caption inset from its left
    Counting,   // the panel 30 higher and 60 taller, the caption 150 in
    Money,      // from 90 left of the marker to the button's end; the caption on the button (drills too)
    Estimation, // from 75 left of button or marker; the caption 165 right of the marker
    Plate,      // the fraction screens' plate: the caption 240 in, 30 short of the end
    TablePlate, // 30 higher, 435 high; the caption 360 in, 30 short of the end
};
inline constexpr int kClearOfMarker = -1; // Numbers: the caption starts 45 right of the marker
struct Card {
    CardLook look = CardLook::None;
    std::vector<const char*> captions{}; // one per level
    int size = 14;                       // caption pixels (Plate: 12)
    int inset = 0;                       // Numbers: the caption's inset, or kClearOfMarker
    std::int64_t colour = kNone;
    int trim = 0;                        // Numbers: the caption stops this short of the card's end
};
// The card of one hot spot; `marker` is where the marker stands for it.
void addCard(std::vector<ArtItem>& art, const Card& card, const ControlSpec& hotSpot, const char* caption,
             const ControlSpec& marker = {}, Spot markerAt = {});

struct Levels {
    std::vector<ControlSpec> buttons{};   // level k is buttons[k - 1]
    ControlSpec marker{};                 // the shape under the chosen level; no name: none
    std::vector<Spot> markerAt{};         // its place for each level
    bool markerLeftOnly = false;          // only its left edge moves
    state::Flags flags{};                 // where the choice is kept (none: by the screen alone)
    const char* cue = kLevelCue;
    std::vector<const char*> cues{};      // per level, where they differ ("" for none)
    PanelStep panel = PanelStep::None;
    int initial = 1;                      // chosen at load; 0: none (marker as designed)
    Card card{};
};
// A level button's hot spot.
ControlSpec levelButton(const char* name, Box at, const char* tip = "");
// The round or square marker shape.
ControlSpec markerShape(const char* name, Box at, std::int64_t fill = 0, std::int64_t border = kNone,
                        ShapeKind shape = ShapeKind::Rectangle);

// ------------------------------------------------------------ the design

struct Design {
    const char* name = "";
    int width = 15345, height = 10800;
    int screenAccent = 0;            // what art without an accent of its own is coloured in
    const char* caption = "";        // the window caption (never shown)
    Heading heading{};
    FrameButtons frame{};
    std::vector<Tool> tools{};
    PrintPanel print{};
    std::vector<Levels> levels{};    // most screens have one group, some two
    // A lock on the problem shown (not a mark's quiet: see answerByStar): lowered
    // by the refresh tool, raised by the star.
    state::ProblemLock problemLock{};
    std::vector<const char*> absent{}; // controls the shared code names that this screen lacks
};

// A placeholder row in a screen's own table: the part is made there.
enum class Part { Levels, Marker, Tools, Tool, Frame, Panel };
ControlSpec slot(Part part, int index = 0); // index: the level group, or the tool
// A placeholder in a screen's own art.
enum class ArtPart { Background, Title, LeftPicture, RightPicture, Strip, Cards };
ArtItem artSlot(ArtPart part, int group = 0);

// The composed tables of a design (built once, kept for the run).
std::span<const ControlSpec> controlsOf(const Design& d, std::span<const ControlSpec> own);
std::span<const ArtItem> artOf(const Design& d, std::span<const ArtItem> own);

class FacilityScreen : public Screen {
public:
    FacilityScreen(const Design& design, std::span<const ControlSpec> own, std::span<const ArtItem> ownArt = {});

    const Design& facilityDesign() const { return d_; }
    void Form_Load() final;

    // The level chosen in a group (1-based).
    int level(int group = 0) const;
    // A group's choice set as at load: marker and flags; no cue, no panel step, nothing follows.
    void setLevel(int group, int k);

    // The print panel, for screens whose own state changes it.
    void openPanel();
    void hidePanel();
    void resetPanel(); // hidden, SAME off, NEW chosen, SOLUTION off
    void panelStep(PanelStep s); // what a level choice does to it, on its own
    bool newChosen() const;
    void showSheet(Report r); // laid out and in its preview; the panel hidden
    void printExercise();     // the EXERCISE flow
    void printSolution();     // the SOLUTION flow
    // After opening, new problems or a level choice, the first box the child
    // can type into takes the focus, unless the screen's own handler (which
    // ran while `before` had it) gave it to a control of its own.
    void focusFirstBox(const QWidget* before);

    // The star's answer to question q (see the top of this file).
    void answerByStar(int question, const std::function<void()>& write, const std::function<void()>& judge = {});
    // True while the star writes question q; kAnyQuestion: any question.
    static constexpr int kAnyQuestion = -1;
    bool starWriting(int question = kAnyQuestion) const;
    bool starAnswered(int question) const;
    // New problems: no question is the star's any more.
    void forgetStarAnswers();

protected:
    virtual void prepare() {} // before anything is bound (pictures to decode early, a list's first entry)
    virtual void bind() {}    // the screen's own handlers
    virtual void start() {}   // the first draw, once the parts stand as at load
    virtual void levelChosen(int /*group*/, int /*level*/) {}
    virtual void refreshClicked() {}
    virtual void starToolClicked(int /*star: among the star tools*/) {}
    virtual void panelOpened(int /*printTool*/) {}
    // A sheet is kept that SAME and SOLUTION can print again.
    virtual bool sheetKept() const { return true; }
    // Checked before the cue: false, and the button does nothing.
    virtual bool printReady(bool /*solution*/) const { return true; }
    // The sheets; nothing (nullopt): nothing is shown and the panel stays.
    virtual std::optional<Report> exerciseSheet(bool /*drawNew*/) { return std::nullopt; }
    virtual std::optional<Report> solutionSheet() { return std::nullopt; }
    virtual std::optional<Report> directSheet() { return std::nullopt; }
    // After an exercise sheet is shown: SOLUTION enabled, unless a screen rules otherwise.
    virtual void exercisePrinted(bool drawNew);
    // The banner look: painted after the art layer; a screen paints on over it.
    void paintEvent(QPaintEvent* e) override;
    virtual void paintOverBanner(QPainter&) {}

private:
    void bindFrame();
    void bindTools();
    void bindPanel();
    void bindLevels();
    void levelClicked(int group, int k);
    bool panelHasSame() const;
    bool panelHasChoice() const;

    const Design& d_;
    std::vector<int> chosen_; // per group, for the groups without flags
    std::vector<int> starred_; // the questions the star answered since the last new problems
    std::optional<int> starWriting_; // the question the star is writing now
};

// A variant's design and its own tables, for the families whose screens are
// one design configured by a table of variants: made once per variant, kept
// for the run (a design must outlive its screens).
struct VariantParts {
    Design design;
    std::vector<ControlSpec> controls;
    std::vector<ArtItem> art;
};
template <class Variant, class Make>
const VariantParts& keptParts(const Variant& v, Make make) {
    return keptOnce<VariantParts>(&v, [&] { return make(v); });
}

// Of some controls of a screen, the first a reader meets: in the top row, the left-most.
QWidget* firstInReadingOrder(const std::vector<QWidget*>& widgets, const QWidget* screen);
// Of the boxes a child can type into, the one to type in first: the first
// empty one (none when every box holds something).
QWidget* firstAnswerBox(const std::vector<QWidget*>& boxes, const QWidget* screen);

// The designs of the registered facility screens, by screen name.
using DesignSource = const Design& (*)();
bool recordDesign(const char* name, DesignSource source);
const Design* designOf(const QString& screenName);
QStringList designedScreens();

} // namespace sb::facility

// Registers a facility screen as SB_REGISTER_SCREEN does, and its design for
// the tests that walk every design (DESIGN: a function returning it).
#define SB_REGISTER_FACILITY(NAME, CLASS, DESIGN)                                                         \
    static const bool sb_registered_##CLASS = ::sb::ScreenRegistry::add(NAME, [] { return new CLASS; }) && \
                                             ::sb::facility::recordDesign(NAME, DESIGN);
