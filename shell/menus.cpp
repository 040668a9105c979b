// The eight level menus: one design, configured by the menu table.
#include "shell/menus.h"

#include "platform/artwork.h"
#include "platform/cues.h"
#include "platform/frame.h"
#include "platform/screen.h"
#include "platform/twips.h"
#include "shell/facility.h"

#include <QPainter>
#include <vector>

namespace sb {

namespace {

// clang-format off
const MenuLevel kMenus[9] = {
    {1, "facilityform", "LEVEL 1 - NUMBERS AND COUNTING", {
        {"grblock", "Learn Numbers", "\xF0\x9F\x94\xA2"},
        {"walphabet", "Write Numbers in Words", "\xE2\x9C\x8F\xEF\xB8\x8F"},
        {"identifynum", "Identify Numbers", "\xE2\x98\x81\xEF\xB8\x8F"},
        {"puzzlenumform", "Numbers Puzzle", "\xF0\x9F\xA7\xA9"},
        {"mnumform", "Missing Numbers", "\xF0\x9F\x94\x8D"},
        {"sortshapeform", "Match and Count Toys", "\xF0\x9F\xA7\xB8"},
        {"sortshapeform3", "Match and Count Ice Creams", "\xF0\x9F\x8D\xA6"},
        {"sortshapeform2", "Match and Count Donuts", "\xF0\x9F\x8D\xA9"},
        {"sortform2", "Sort and Count Cars", "\xF0\x9F\x9A\x97"},
        {"sortform1", "Sort and Count Flowers", "\xF0\x9F\x8C\xBC"},
        {"findnumform", "Find Numbers", "\xF0\x9F\x94\x8E"},
        {"sortform", "Sort and Count Balls", "\xE2\x9A\xBD"}}},
    {2, "facilityl2form", "LEVEL 2 - COUNT, ADD AND SUBTRACT", {
        {"tballform", "Collect and Count Abacus Balls", "\xF0\x9F\xA7\xAE"},
        {"canimal", "Count Animals and Birds", "\xF0\x9F\x90\xA6"},
        {"gballoon", "Blast Balloons and Count", "\xF0\x9F\x8E\x88"},
        {"skipnumform", "Count by Numbers", "\xF0\x9F\xA6\x98"},
        {"addabacusform", "Addition with the Abacus", "\xE2\x9E\x95"},
        {"pickaddnumform", "Add Easter Eggs", "\xF0\x9F\xA5\x9A"},
        {"subabacusform", "Subtraction with the Abacus", "\xE2\x9E\x96"},
        {"subthingform", "Subtract Things", "\xF0\x9F\x8D\x8E"},
        {"picksubform", "Subtract - Find What Is Left", "\xF0\x9F\x8D\xAA"},
        {"additiontimeform", "Do Addition Quickly", "\xF0\x9F\x9A\x97"},
        {"addcakeform", "Add Things", "\xF0\x9F\x8E\x82"},
        {"subtracttimeform", "Do Subtraction Quickly", "\xF0\x9F\x9A\x82"}}},
    {3, "facilityl3form", "LEVEL 3 - CALENDAR, CLOCK AND SHAPES", {
        {"weekdayform", "Learn Weekdays", "\xF0\x9F\x93\x85"},
        {"weekform", "Learn Months", "\xF0\x9F\x97\x93\xEF\xB8\x8F"},
        {"calandarform", "Learn Calendar", "\xF0\x9F\x93\x86"},
        {"clocktimeform", "Clock Times", "\xF0\x9F\x95\x92"},
        {"cwpractiseform", "Calculate Weekdays", "\xF0\x9F\x93\x85"},
        {"cmpractiseform", "Calculate Months", "\xF0\x9F\x8C\xB8"},
        {"cypractiseform", "Calculate Years", "\xF0\x9F\x8E\x89"},
        {"ctpractiseform", "Calculate Time", "\xE2\x8F\xB0"},
        {"cdpractiseform", "Calculate Dates", "\xF0\x9F\x93\x86"},
        {"shapeform", "Identify Shapes", "\xF0\x9F\x94\xB7"},
        {"additionform", "2-Digit Addition", "\xE2\x9E\x95"},
        {"subtractfrm", "2-Digit Subtraction", "\xE2\x9E\x96"}}},
    {4, "facilityl4form", "LEVEL 4 - NUMBERS, FRACTIONS AND GRAPHS", {
        {"seriesform", "Number Sequences", "\xF0\x9F\x94\x9C"},
        {"balanceform", "Add Numbers and Balance", "\xE2\x9A\x96\xEF\xB8\x8F"},
        {"readform", "Read Numbers", "\xF0\x9F\x93\x96"},
        {"oddevenform", "Odd and Even Numbers", "\xF0\x9F\x8E\xB2"},
        {"comparenumform", "Compare Numbers", "\xF0\x9F\x90\x8A"},
        {"anumform", "Arrange Numbers", "\xF0\x9F\x93\xB6"},
        {"roundnumform", "Rounding Numbers", "\xF0\x9F\x8E\xAF"},
        {"fractionform", "Read Fractions", "\xF0\x9F\x8D\x95"},
        {"makefractionform", "Make Fractions", "\xF0\x9F\x8D\xB0"},
        {"graphform", "Read Vertical Graph", "\xF0\x9F\x93\x8A"},
        {"hgraphform", "Read Horizontal Graph", "\xF0\x9F\x93\x89"},
        {"pictographform", "Read Pictograph", "\xF0\x9F\x96\xBC\xEF\xB8\x8F"}}},
    {5, "facilityl5form", "LEVEL 5 - MULTIPLY AND DIVIDE", {
        {"picmultiply", "Multiplication - How It Works", "\xF0\x9F\xA7\xBA"},
        {"findmultiply1", "Tables 1 to 5", "\xE2\x9C\x96\xEF\xB8\x8F"},
        {"findmultiply2", "Tables 6 to 10", "\xE2\x9C\x96\xEF\xB8\x8F"},
        {"findmultiply3", "Tables 11 to 15", "\xE2\x9C\x96\xEF\xB8\x8F"},
        {"findmultiply4", "Tables 16 to 20", "\xE2\x9C\x96\xEF\xB8\x8F"},
        {"multiplytimeform", "Do Multiplication Quickly", "\xE2\x9A\xBD"},
        {"divnumform", "Division - How It Works", "\xF0\x9F\x8D\xAC"},
        {"finddivison1", "Division Tables 1 to 5", "\xE2\x9E\x97"},
        {"finddivison2", "Division Tables 6 to 10", "\xE2\x9E\x97"},
        {"divisiontimeform", "Do Division Quickly", "\xF0\x9F\x9A\x8C"},
        {"multiplyfrm", "2x1-Digit Multiplication", "\xE2\x9C\x96\xEF\xB8\x8F"},
        {"divisionfrm", "2-Digit Division", "\xE2\x9E\x97"}}},
    {6, "facilityl6form", "LEVEL 6 - BIG SUMS AND ESTIMATION", {
        {"madditionform", "3-Digit Addition", "\xE2\x9E\x95"},
        {"hadditionform", "4-Digit Addition", "\xE2\x9E\x95"},
        {"msubtractfrm", "3-Digit Subtraction", "\xE2\x9E\x96"},
        {"hsubtractfrm", "4-Digit Subtraction", "\xE2\x9E\x96"},
        {"mmultiplyfrm", "2x2-Digit Multiplication", "\xE2\x9C\x96\xEF\xB8\x8F"},
        {"hmultiplyfrm", "3x3-Digit Multiplication", "\xE2\x9C\x96\xEF\xB8\x8F"},
        {"mdivisionfrm", "3-Digit Division", "\xE2\x9E\x97"},
        {"hdivisionfrm", "4-Digit Division", "\xE2\x9E\x97"},
        {"aestnumsform", "Estimate - Addition", "\xF0\x9F\xA4\x94"},
        {"bestnumsform", "Estimate - Subtraction", "\xF0\x9F\xA4\x94"},
        {"cestnumsform", "Estimate - Multiplication", "\xF0\x9F\xA4\x94"},
        {"destnumsform", "Estimate - Division", "\xF0\x9F\xA4\x94"}}},
    {7, "facilityl7form", "LEVEL 7 - DECIMALS, MONEY AND MEASURES", {
        {"decimalform", "Read Decimal Numbers", "\xF0\x9F\x94\xA2"},
        {"decimalcalculate1", "Decimal Addition", "\xE2\x9E\x95"},
        {"decimalcalculatesub", "Decimal Subtraction", "\xE2\x9E\x96"},
        {"decimalcalculatemulti", "Decimal Multiplication", "\xE2\x9C\x96\xEF\xB8\x8F"},
        {"decimalcalcdiv", "Decimal Division", "\xE2\x9E\x97"},
        {"easymixcal", "Multiple Numbers Addition", "\xF0\x9F\xA7\xAE"},
        {"frmmcalc", "Mixed Calculations", "\xF0\x9F\x94\xA3"},
        {"ccurform", "Count Money", "\xF0\x9F\xAA\x99"},
        {"currencyform", "Collect Money", "\xF0\x9F\x92\xB5"},
        {"buycalculateform", "Shopping - Count Expense", "\xF0\x9F\x9B\x92"},
        {"measurementform", "Measurement Table", "\xF0\x9F\x93\x8F"},
        {"hmeasurment", "How to Measure", "\xF0\x9F\x93\x90"}}},
    {8, "facilityl8form", "LEVEL 8 - MEASURE, PRICES AND STATISTICS", {
        {"comparethingsform", "Compare by Size", "\xF0\x9F\x90\x98"},
        {"estimatemeasurementform", "Estimate Measurement", "\xF0\x9F\x93\x8F"},
        {"measureconvertform", "Measurement Converter", "\xF0\x9F\x94\x84"},
        {"wexerciseform", "Weight Exercise", "\xE2\x9A\x96\xEF\xB8\x8F"},
        {"wpriceform", "Weight and Price", "\xF0\x9F\x8D\x8C"},
        {"distanceform", "Distance Exercise", "\xF0\x9F\x9A\xB2"},
        {"timepriceform", "Time and Price", "\xE2\x8F\xB1\xEF\xB8\x8F"},
        {"areapriceform", "Area and Price", "\xF0\x9F\x8F\xA0"},
        {"discountform", "Price and Discount", "\xF0\x9F\x8F\xB7\xEF\xB8\x8F"},
        {"mmmrform", "Range, Mean, Median, Mode", "\xF0\x9F\x93\x8A"},
        {"shapesizeform", "Shape Size Exercise", "\xF0\x9F\x9F\xA6"},
        {"circlesizeform", "Circle Size Exercise", "\xE2\xAD\x95"}}},
    // Level nine: six English screens, then six worksheets that print from the menu itself.
    {9, "facilityl9form", "LEVEL 9 - ENGLISH SPELLING AND READING", {
        {"cspelform", "Copy and Write Spelling", "\xF0\x9F\x93\x9D"},
        {"lspelform", "Listen and Write Spelling", "\xF0\x9F\x8E\xA7"},
        {"lookspelform", "Look and Write Spelling", "\xF0\x9F\x96\xBC\xEF\xB8\x8F"},
        {"csenform", "Listen and Speak Sentences", "\xF0\x9F\x97\xA3\xEF\xB8\x8F"},
        {"qansform", "Questions and Answers", "\xE2\x9D\x93"},
        {"docreadform", "Write, Listen and Learn to Read", "\xF0\x9F\x93\x96"},
        {"", "Trace Spellings in Uppercase", "\xF0\x9F\x94\xA0"},
        {"", "Trace Spellings in Lowercase", "\xF0\x9F\x94\xA1"},
        {"", "Write Spellings in Uppercase", "\xF0\x9F\x93\x8B"},
        {"", "Write Spellings in Lowercase", "\xF0\x9F\x93\x83"},
        {"", "Look at Pictures and Write Spellings", "\xF0\x9F\xA6\x81"},
        {"", "Copy and Write Sentences", "\xE2\x9C\x8D\xEF\xB8\x8F"}}},
};
// clang-format on

// The entry grid: levels 1 and 2 keep their historic index order.
const int kGridLow[4][3] = {{0, 1, 2}, {3, 4, 10}, {5, 6, 7}, {8, 9, 11}};
// From level 3 on, the entries run row by row: entry 7 stands in row 2, column 1. The low grid
// differs from entry 5 on, with entry 10 taking the end of row 1.
const int kGridHigh[4][3] = {{0, 1, 2}, {3, 4, 5}, {6, 7, 8}, {9, 10, 11}};
// Columns are 3960 twips apart and tiles 3450 wide, which leaves a gap of 510. The highlights
// reach 45 twips beyond a tile on each side, so neighbours do not overlap.
const int kColLeft[3] = {420, 4380, 8340};
const int kRowTop[4] = {3120, 5160, 7200, 9180};
constexpr int kTileW = 3450, kTileH = 960;

// The tab that leads to level n. The ninth menu has no tab of its own: its
// eighth tab is named lblf9 and leads to level eight.
const char* tabName(int level, int n) {
    // Slot 0 is empty so that n indexes its own name. The names are literals, so the pointers stay
    // valid inside the control specs.
    static const char* names[10] = {"",      "lblf1", "lblf2", "lblf3", "lblf4",
                                    "lblf5", "lblf6", "lblf7", "lblf8", "lblf9"};
    return level == 9 && n == 8 ? "lblf9" : names[n];
}
// Tab n stands at 720 + 1200 * (n - 1), so tab 3 is at 3120; the fixed value for tab 9 equals what
// the formula gives. On level nine the eighth tab is 15 twips further right, at 9135 instead of
// 9120. Both the hot spots and paintEvent take their place from here, which keeps the drawn tab
// under its click area.
int tabLeft(int level, int n) {
    if (n == 9) return 10320;
    if (level == 9 && n == 8) return 9135;
    return 720 + 1200 * (n - 1);
}

// Lists a menu's controls from the bottom of the stack to the top, so the order of the push_back
// calls matters. The entry labels and tabs have no caption: they are only hot spots, and
// paintEvent draws what the child sees at the same coordinates.
std::vector<ControlSpec> menuControls(int level, std::span<const ControlSpec> extra) {
    std::vector<ControlSpec> c;
    // Highlights first, so the entries' hot spots lie above them and stay clickable.
    for (int k = 0; k < 12; ++k) {
        int r, col;
        entryCell(level, k, r, col);
        // Highlights are numbered from 1 and hot spots from 0, so entry k lights imgopt k + 1. The
        // picture starts 45 twips up and left of the tile and is 90 larger each way, which centres
        // it on the tile.
        c.push_back({.kind = Kind::Image, .name = "imgopt", .index = k + 1, .left = kColLeft[col] - 45,
                     .top = kRowTop[r] - 45, .width = kTileW + 90, .height = kTileH + 90, .visible = false,
                     .stretch = true});
    }
    for (int k = 0; k < 12; ++k) {
        int r, col;
        entryCell(level, k, r, col);
        c.push_back({.kind = Kind::Label, .name = "lbl", .index = k, .left = kColLeft[col], .top = kRowTop[r],
                     .width = kTileW, .height = kTileH});
    }
    for (int n = 1; n <= 9; ++n) {
        if (n == level) continue; // no tab for the menu's own level
        c.push_back({.kind = Kind::Label, .name = tabName(level, n), .left = tabLeft(level, n), .top = 2040,
                     .width = 1215, .height = 495});
    }
    // On level one the two buttons stand 90 twips lower than on the other menus; the glyphs image
    // keeps its place on every level.
    const int top = level == 1 ? 120 : 30;
    c.push_back({.kind = Kind::Image, .name = "glyphs", .left = 13680, .top = 30, .width = 975, .height = 420});
    c.push_back({.kind = Kind::Label, .name = "lblminimize", .left = 13770, .top = top, .width = 345, .height = 345,
                 .tip = "MINIMIZE", .glyph = art::Glyph::Minimize});
    c.push_back({.kind = Kind::Label, .name = "lblclose", .left = 14230, .top = top, .width = 375, .height = 345,
                 .tip = "EXIT", .glyph = art::Glyph::Close});
    c.insert(c.end(), extra.begin(), extra.end());
    return c;
}

} // namespace

// level must be 1 to 9: menuLevel clamps it, but controls() uses it directly as an array index and
// level_ keeps it as given. The controls are built as an argument of the base constructor, before
// level_ is set, so they depend on the parameter only.
MenuForm::MenuForm(int level, std::span<const ControlSpec> extra)
    : Screen(menuLevel(level).menu, controls(level, extra), {}, 14880, 11000), level_(level) {
    setArtAccent(level);
}

// k is the index of the clicked hot spot, 0 to 11, and is used on entries without a check. Unlike
// a tab click, this does not unload the menu.
void MenuForm::entryClicked(int k) {
    frame().showScreen(menuLevel(level_).entries[k].screen); // unknown screen: menu unchanged
}

void MenuForm::Form_Load() {
    // The twelve highlight pictures are drawn once at load; hovering afterwards only switches
    // their visibility.
    for (int k = 0; k < 12; ++k) ctl("imgopt", k + 1).setPixmap(highlightPicture(k), "highlight");
    onClick("lbl", [this](int k) {
        PlayCue(facility::kCoinCue);
        entryClicked(k);
    });
    // Moving over an entry lights that entry alone, while moving over the bare form puts out all
    // twelve. Together the two handlers replace a separate leave event for each tile.
    on("lbl", Ev::MouseMove, [this](EvArgs& a) { ctl("imgopt", a.index + 1).setVisible(true); });
    on("Form", Ev::MouseMove, [this](EvArgs&) {
        for (int k = 1; k <= 12; ++k) ctl("imgopt", k).setVisible(false);
    });
    for (int n = 1; n <= 9; ++n) {
        // Same skip as in menuControls. It matters most on level nine, where lblf9 is the tab to
        // level eight: wiring n = 9 too would attach a second handler to that tab.
        if (n == level_) continue;
        // n is captured by value because the handler runs long after the loop variable is gone.
        onClick(tabName(level_, n), [this, n] {
            const QString target = menuScreenName(n);
            // The check stands before the cue and unload(), so a tab without a registered screen
            // leaves the current menu open and silent.
            if (!ScreenRegistry::has(target)) return; // that level is not built: the tab waits
            PlayCue(facility::kCoinCue);
            // target is a local copy made before this call, so showing the next menu needs nothing
            // from the menu being unloaded.
            unload();
            frame().showScreen(target);
        });
    }
    onClick("lblclose", [] {
        PlayCue(facility::kMenuCue);
        frame().endProgram();
    });
    onClick("lblminimize", [this] {
        PlayCue(facility::kMenuCue);
        minimizeFrame();
    });
}

// Draws the visible face of the menu: title, tabs, owl and tiles, all from the level table and the
// same geometry the hot spots use. A change to a position has to reach both, so it belongs in the
// shared constants, tabLeft or entryCell, not in one of the two places.
void MenuForm::paintEvent(QPaintEvent* e) {
    // The base paints first so that its artwork lies beneath. The painter is created after it
    // returns because a widget can have only one active painter at a time.
    Screen::paintEvent(e);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const MenuLevel& m = menuLevel(level_);
    art::paintTitle(p, QRect(toPx(420), toPx(500), toPx(12900), toPx(1200)), QString::fromUtf8(m.title), level_);
    // All nine tabs are drawn, also the menu's own, which appears in grey and has no hot spot
    // behind it.
    for (int n = 1; n <= 9; ++n) {
        const QRect r(toPx(tabLeft(level_, n)), toPx(2040), toPx(1215), toPx(495));
        const bool current = n == level_;
        p.setPen(QPen(current ? QColor(0x9a, 0x9a, 0x9a) : art::accent(n).darker(130), 2));
        p.setBrush(current ? QColor(0xd8, 0xd8, 0xd8) : art::accent(n));
        // The outline is 2 pixels wide and centred on the path, so the 2-pixel inset keeps it
        // inside the tab's rectangle.
        p.drawRoundedRect(QRectF(r).adjusted(2, 2, -2, -2), 9, 9);
        art::paintText(p, r, QString("Level %1").arg(n), 15, current ? QColor(0x80, 0x80, 0x80) : QColor(Qt::white));
    }
    // A friendly owl keeps the child company beside the tiles.
    const QRect owl(toPx(12150), toPx(4300), toPx(2400), toPx(2400));
    p.drawPixmap(owl, art::emoji(QString::fromUtf8("\xF0\x9F\xA6\x89"), owl.width()));
    art::paintText(p, QRect(toPx(11850), toPx(6800), toPx(3000), toPx(900)), "Pick a game!", 18, art::ink());
    // entryCell gives the same cell as for the hot spot, so picture and click area agree. The
    // number level_ + k, for example 7 for entry 4 of level 3, is also passed by highlightPicture,
    // so a tile and its highlight are drawn from the same value.
    for (int k = 0; k < 12; ++k) {
        int row, col;
        entryCell(level_, k, row, col);
        const QRect r(toPx(kColLeft[col]), toPx(kRowTop[row]), toPx(kTileW), toPx(kTileH));
        art::paintTile(p, r, QString::fromUtf8(m.entries[k].emoji), QString::fromUtf8(m.entries[k].caption),
                       level_ + k);
    }
}

std::span<const ControlSpec> MenuForm::controls(int level, std::span<const ControlSpec> extra) {
    // One table per level, with slot 0 unused so that level is the index. The tables are static
    // because Screen receives a span, which must not point into a temporary vector.
    static std::vector<ControlSpec> tables[10];
    // menuControls always returns some controls, so empty means not built yet. Only the first call
    // for a level uses extra; later menus of that level get the stored list.
    if (tables[level].empty()) tables[level] = menuControls(level, extra);
    return tables[level];
}

QPixmap MenuForm::highlightPicture(int k) const {
    int row, col;
    entryCell(level_, k, row, col);
    const MenuLevel& m = menuLevel(level_);
    // The same 90 twips are added as for the imgopt control, so the pixmap is made to that
    // control's size.
    QPixmap pm(toPx(kTileW + 90), toPx(kTileH + 90));
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // Draws the entry's own tile again, 3 pixels inside the pixmap's edge, with the last argument
    // set to true, which paintEvent leaves out for the plain tile.
    art::paintTile(p, pm.rect().adjusted(3, 3, -3, -3), QString::fromUtf8(m.entries[k].emoji),
                   QString::fromUtf8(m.entries[k].caption), level_ + k, true);
    return pm;
}

namespace {

// Gives each level a type of its own that needs no constructor arguments, since the registration
// macro is handed only a name and a type.
template <int L> class MenuOf : public MenuForm {
public:
    MenuOf() : MenuForm(L) {}
};

} // namespace

// Out-of-range levels are clamped: 0 gives level one and 12 gives level nine. After that level n
// reads row n - 1, so the rows of kMenus must stay in level order without gaps.
const MenuLevel& menuLevel(int level) { return kMenus[std::clamp(level, 1, menuLevelCount()) - 1]; }

// Counted from the table, so the clamp in menuLevel follows its size. The tab loops to 9 and the
// ten slots in controls() are fixed numbers and do not.
int menuLevelCount() { return int(std::size(kMenus)); }

QString menuScreenName(int level) { return menuLevel(level).menu; }

// Searches the level's grid for the cell that holds k. Entry 10 is in row 1, column 2 on level 1,
// but in row 3, column 1 on level 3.
void entryCell(int level, int k, int& row, int& column) {
    const auto& g = level <= 2 ? kGridLow : kGridHigh;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c)
            if (g[r][c] == k) {
                row = r;
                column = c;
                return;
            }
    // Reached only when k is not in the grid, that is outside 0 to 11; the outputs are then set to
    // the first cell instead of being left unset.
    row = column = 0;
}

using Menu1 = MenuOf<1>;
using Menu2 = MenuOf<2>;
using Menu3 = MenuOf<3>;
using Menu4 = MenuOf<4>;
using Menu5 = MenuOf<5>;
using Menu6 = MenuOf<6>;
using Menu7 = MenuOf<7>;
using Menu8 = MenuOf<8>;
// Each name must equal the menu field of its level in kMenus, because the tabs look a level up in
// the registry by that field. With a differing name the tab would do nothing when clicked.
SB_REGISTER_SCREEN("facilityform", Menu1)
SB_REGISTER_SCREEN("facilityl2form", Menu2)
SB_REGISTER_SCREEN("facilityl3form", Menu3)
SB_REGISTER_SCREEN("facilityl4form", Menu4)
SB_REGISTER_SCREEN("facilityl5form", Menu5)
SB_REGISTER_SCREEN("facilityl6form", Menu6)
SB_REGISTER_SCREEN("facilityl7form", Menu7)
SB_REGISTER_SCREEN("facilityl8form", Menu8)

} // namespace sb
