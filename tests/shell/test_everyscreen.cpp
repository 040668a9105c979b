// Every entry of every menu, taken as a child takes it: the screen opens from
// its tile, every button on it is clicked, its help and its print panel open
// and close, and its close button brings the same menu back. Names are
// checked all the while, so a control name that no screen bears fails here.
#include "platform/controlwidgets.h"
#include "platform/cues.h"
#include "platform/frame.h"
#include "platform/preview.h"
#include "platform/random.h"
#include "platform/runtime.h"
#include "shell/menus.h"
#include "shell/modulestate.h"
#include "tests/support/harness.h"
#include "tests/support/shots.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QSet>
#include <QTextStream>

using namespace sb;

namespace {

// One level's menu at a time, so the levels run side by side.
class EveryScreen : public sbt::ScreenTest, public ::testing::WithParamInterface<int> {};

// What entry k of a level's menu opens, and the heading of its help screen
// ("" for a screen without help). An entry without a screen prints a sheet
// from the menu itself.
struct Entry {
    const char* screen;
    const char* help;
};

// clang-format off
const Entry kMenus[9][12] = {
    {{"grblock", "LEARN NUMBERS"}, {"walphabet", "WRITE NUMBERS IN WORDS"}, {"identifynum", "IDENTIFY NUMBERS"},
     {"puzzlenumform", "SOLVE NUMBERS PUZZLE"}, {"mnumform", "WRITE MISSING NUMBERS"},
     {"sortshapeform", "MATCH AND COUNT TOYS"}, {"sortshapeform3", "MATCH AND COUNT ICE CREAM CONES"},
     {"sortshapeform2", "MATCH AND COUNT DONUTS"}, {"sortform2", "SORT AND COUNT CARS"},
     {"sortform1", "SORT AND COUNT FLOWERS"}, {"findnumform", "FIND NUMBERS"}, {"sortform", "SORT AND COUNT BALLS"}},
    {{"tballform", "COLLECT/COUNT ABACUS BALLS"}, {"canimal", "COUNT ANIMALS AND BIRDS"},
     {"gballoon", "BLAST BALLOONS AND COUNT"}, {"skipnumform", "COUNT BY NUMBERS"},
     {"addabacusform", "ADDITION BY USING ABACUS"}, {"pickaddnumform", "ADD AND FIND TOTAL EASTER EGGS"},
     {"subabacusform", "SUBTRACTION BY USING ABACUS"}, {"subthingform", "SUBTRACT THINGS"},
     {"picksubform", "SUBTRACT THINGS FIND WHAT LEFT"}, {"additiontimeform", "DO ADDITION QUICKLY"},
     {"addcakeform", "ADD THINGS"}, {"subtracttimeform", "DO SUBTRACTION QUICKLY"}},
    {{"weekdayform", "LEARN WEEKDAYS"}, {"weekform", "LEARN MONTHS"}, {"calandarform", "LEARN CALENDAR"},
     {"clocktimeform", "CLOCK TIMES"}, {"cwpractiseform", "CALCULATE WEEKDAYS"},
     {"cmpractiseform", "CALCULATE MONTHS"}, {"cypractiseform", "CALCULATE YEARS"},
     {"ctpractiseform", "CALCULATE TIME"}, {"cdpractiseform", "CALCULATE DATES"}, {"shapeform", "IDENTIFY SHAPES"},
     {"additionform", "2-DIGIT NUMBERS ADDITION"}, {"subtractfrm", "2-DIGIT NUMBERS SUBTRACTION"}},
    {{"seriesform", "NUMBER SEQUENCES"}, {"balanceform", "ADD NUMBERS AND BALANCE"}, {"readform", "READ NUMBER"},
     {"oddevenform", "ODD/EVEN NUMBERS"}, {"comparenumform", "COMPARE NUMBERS"}, {"anumform", "ARRANGE NUMBERS"},
     {"roundnumform", "ROUNDING NUMBERS"}, {"fractionform", "READ FRACTIONS"}, {"makefractionform", "MAKE FRACTIONS"},
     {"graphform", "READ VERTICAL GRAPH"}, {"hgraphform", "READ HORIZONTAL GRAPH"},
     {"pictographform", "READ PICTOGRAPH"}},
    {{"picmultiply", "MULTIPLICATION - HOW IT WORKS"}, {"findmultiply1", "MULTIPLICATION TABLE - 1 TO 5"},
     {"findmultiply2", "MULTIPLICATION TABLE - 6 TO 10"}, {"findmultiply3", "MULTIPLICATION TABLE - 11 TO 15"},
     {"findmultiply4", "MULTIPLICATION TABLE - 16 TO 20"}, {"multiplytimeform", "DO MULTIPLICATION QUICKLY"},
     {"divnumform", "DIVISION - HOW IT WORKS"}, {"finddivison1", "DIVISION TABLE - 1 TO 5"},
     {"finddivison2", "DIVISION TABLE - 6 TO 10"}, {"divisiontimeform", "DO DIVISION QUICKLY"},
     {"multiplyfrm", "2X1-DIGIT NUMBERS MULTIPLICATION"}, {"divisionfrm", "2-DIGIT NUMBERS DIVISION"}},
    {{"madditionform", "3-DIGIT NUMBERS ADDITION"}, {"hadditionform", "4-DIGIT NUMBERS ADDITION"},
     {"msubtractfrm", "3-DIGIT NUMBERS SUBTRACTION"}, {"hsubtractfrm", "4-DIGIT NUMBERS SUBTRACTION"},
     {"mmultiplyfrm", "2X2-DIGIT NUMBERS MULTIPLICATION"}, {"hmultiplyfrm", "3X3-DIGIT NUMBERS MULTIPLICATION"},
     {"mdivisionfrm", "3-DIGIT NUMBERS DIVISION"}, {"hdivisionfrm", "4-DIGIT NUMBERS DIVISION"},
     {"aestnumsform", "ESTIMATE ANSWERS - ADDITION"}, {"bestnumsform", "ESTIMATE ANSWERS - SUBTRACTION"},
     {"cestnumsform", "ESTIMATE ANSWERS - MULTIPLICATION"}, {"destnumsform", "ESTIMATE ANSWERS - DIVISION"}},
    {{"decimalform", "READ DECIMAL NUMBER"}, {"decimalcalculate1", "DECIMAL NUMBERS ADDITION"},
     {"decimalcalculatesub", "DECIMAL NUMBERS SUBTRACTION"}, {"decimalcalculatemulti", "DECIMAL NUMBERS MULTIPLICATION"},
     {"decimalcalcdiv", "DECIMAL NUMBERS DIVISION"}, {"easymixcal", "MULTIPLE NUMBERS ADDITION"},
     {"frmmcalc", "ARITHMETIC - MIX CALCULATIONS"}, {"ccurform", "COUNT MONEY"}, {"currencyform", "COLLECT MONEY"},
     {"buycalculateform", "DO SHOPPING - COUNT EXPENSE"}, {"measurementform", "MEASUREMENT TABLE"},
     {"hmeasurment", "HOW TO MEASURE"}},
    {{"comparethingsform", "COMPARE BY SIZE"}, {"estimatemeasurementform", "ESTIMATE MEASUREMENT"},
     {"measureconvertform", "MEASUREMENT CONVERTER"}, {"wexerciseform", "WEIGHT EXERCISE"},
     {"wpriceform", "WEIGHT AND PRICE EXERCISE"}, {"distanceform", "DISTANCE EXERCISE"},
     {"timepriceform", "TIME AND PRICE EXERCISE"}, {"areapriceform", "AREA AND PRICE EXERCISE"},
     {"discountform", "PRICE/DISCOUNT EXERCISE"}, {"mmmrform", "RANGE/MEAN/MEDIAN/MODE"},
     {"shapesizeform", "SHAPE SIZE EXERCISE"}, {"circlesizeform", "CIRCLE SIZE EXERCISE"}},
    {{"cspelform", ""}, {"lspelform", ""}, {"lookspelform", ""}, {"csenform", ""}, {"qansform", ""},
     {"docreadform", ""}, {nullptr, ""}, {nullptr, ""}, {nullptr, ""}, {nullptr, ""}, {nullptr, ""}, {nullptr, ""}},
};
// clang-format on

// With SB_SHOT_DIR set, every click of the walk writes the cues it played,
// one line each (screen, what was clicked, the cues), so that a change can be
// compared by what a child hears as well as by what the screens show.
QTextStream* cueFile = nullptr;
void heard(const Screen* s, const QString& what) {
    if (cueFile && s) *cueFile << s->screenName() << '\t' << what << '\t' << CueLog::names().join(' ') << '\n';
}

bool isFrameButton(const QString& name) {
    return name == "lblclose" || name == "lblminimize" || name == "lblhelp";
}

// True when w lies in the print panel.
bool inPrintPanel(QWidget* w, const Screen* s) {
    for (QWidget* p = w; p && p != s; p = p->parentWidget())
        if (ControlCore* c = coreOf(p); c && c->name.compare("picpoption", Qt::CaseInsensitive) == 0) return true;
    return false;
}

// The print button that shows the panel, whatever the screen calls it.
Ctl printButton(const Screen* s) {
    for (const auto& w : s->allControls()) {
        ControlCore* c = coreOf(w.data());
        if (c && c->glyph == art::Glyph::Print && !inPrintPanel(w.data(), s) && s->hasHandler(c->name, Ev::Click))
            return Ctl(w.data());
    }
    return {};
}

// Closes the open print panel by its own close button, whatever the screen
// calls it: the one of its buttons that hides the panel and prints nothing.
bool closePanelByItsButton(Screen* s) {
    QList<Ctl> inPanel;
    for (const auto& w : s->allControls())
        if (ControlCore* c = coreOf(w.data()); c && inPrintPanel(w.data(), s) && s->hasHandler(c->name, Ev::Click))
            inPanel << Ctl(w.data());
    for (const Ctl& c : inPanel) {
        if (!sbt::reachable(c)) continue;
        const qsizetype previews = PreviewLog::openPreviews().size();
        CueLog::clear();
        sbt::click(c);
        sbt::settle();
        heard(s, "panel " + c.name());
        const bool printed = PreviewLog::openPreviews().size() > previews;
        closeAllPreviews();
        if (!printed && !s->ctl("picpoption").visible()) return true;
        if (!s->ctl("picpoption").visible()) sbt::click(printButton(s));
    }
    return false;
}

// Whatever a click opened over the screen goes: previews and screens alike.
void backTo(Screen* s) {
    closeAllPreviews();
    for (Screen* above = frame().topScreen(); above && above != s; above = frame().topScreen()) {
        above->unload();
        sbt::settle();
    }
}

// Every button the child can reach on the screen as it opened, clicked once
// in the order of its table: the level and mode buttons among them. A level
// button that leads to a sibling screen is followed there and the entry is
// opened again for the next button.
void clickEveryButton(QPointer<Screen>& s, Screen* menu, int entry) {
    QList<std::pair<QString, int>> buttons;
    for (const auto& w : s->allControls()) {
        ControlCore* c = coreOf(w.data());
        if (!c || isFrameButton(c->name.toLower()) || inPrintPanel(w.data(), s)) continue;
        if (s->hasHandler(c->name, Ev::Click) && sbt::reachable(Ctl(w.data()))) buttons << std::pair{c->name, c->index};
    }
    const QString name = s->screenName();
    for (const auto& [control, index] : buttons) {
        SCOPED_TRACE(QString("%1(%2)").arg(control).arg(index).toStdString());
        CueLog::clear();
        sbt::click(s->ctl(control, index));
        sbt::settle();
        heard(s, QString("%1(%2)").arg(control).arg(index));
        if (!s) {
            Screen* sibling = frame().topScreen();
            ASSERT_NE(sibling, nullptr);
            ASSERT_NE(sibling, menu);
            sibling->unload();
            sbt::settle();
            ASSERT_EQ(frame().topScreen(), menu);
            ASSERT_TRUE(sbt::click(menu->ctl("lbl", entry)));
            s = frame().topScreen();
            ASSERT_EQ(s->screenName(), name);
        }
        backTo(s);
        ASSERT_EQ(frame().topScreen(), s);
    }
}

// Entry k of the menu: opened from its tile, help, print panel, every
// button, minimise and close.
void takeEntry(const MenuLevel& m, int k, const Entry& e) {
    Screen* menu = sbt::open(QString::fromUtf8(m.menu));
    ASSERT_NE(menu, nullptr);
    CueLog::clear();
    ASSERT_TRUE(sbt::click(menu->ctl("lbl", k)));
    EXPECT_EQ(CueLog::names().value(0), "\\Pickup_Coin.wav");
    QPointer<Screen> s = frame().topScreen();
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->screenName(), e.screen);
    heard(s, "open");

    // Help over the screen under its own heading, and back.
    if (*e.help) {
        CueLog::clear();
        ASSERT_TRUE(sbt::click(s->ctl("lblhelp")));
        heard(s, "lblhelp");
        Screen* help = frame().topScreen();
        ASSERT_NE(help, nullptr);
        ASSERT_EQ(help->screenName(), "helpform");
        EXPECT_EQ(help->ctl("ftitle").caption(), e.help);
        EXPECT_EQ(help->ctl("l1").caption(), "How to Use");
        EXPECT_FALSE(help->ctl("l2").caption().isEmpty()); // its first step
        ASSERT_TRUE(sbt::click(help->ctl("lblclose")));
        sbt::settle();
        ASSERT_EQ(frame().topScreen(), s);
    } else {
        EXPECT_FALSE(s->has("lblhelp"));
    }

    // The print panel opens from the print button and closes by its own.
    if (s->has("picpoption")) {
        CueLog::clear();
        ASSERT_TRUE(sbt::click(printButton(s)));
        sbt::settle();
        heard(s, "print " + printButton(s).name());
        if (s->ctl("picpoption").visible()) {
            EXPECT_TRUE(closePanelByItsButton(s));
        }
        backTo(s);
    }

    clickEveryButton(s, menu, k);
    ASSERT_FALSE(s.isNull());

    // These screens minimise without a cue; every other one plays the coin.
    static const QSet<QString> kSilentMinimise = {
        "anumform",       "balanceform",    "comparenumform",   "currencyform",     "decimalform",
        "fractionform",   "graphform",      "hgraphform",       "hsubtractfrm",     "identifynum",
        "makefractionform", "mnumform",     "msubtractfrm",     "multiplytimeform", "oddevenform",
        "picksubform",    "picmultiply",    "pictographform",   "readform",         "roundnumform",
        "seriesform",     "sortshapeform",  "sortshapeform2",   "sortshapeform3",   "subthingform",
        "subtractfrm",    "subtracttimeform"};
    const int minimised = frame().minimizeCount();
    CueLog::clear();
    ASSERT_TRUE(sbt::click(s->ctl("lblminimize")));
    EXPECT_EQ(frame().minimizeCount(), minimised + 1);
    EXPECT_EQ(CueLog::names(), kSilentMinimise.contains(s->screenName().toLower())
                                   ? QStringList()
                                   : QStringList({"\\Pickup_Coin.wav"}));
    heard(s, "lblminimize");

    CueLog::clear();
    ASSERT_TRUE(sbt::click(s->ctl("lblclose")));
    sbt::settle();
    EXPECT_EQ(CueLog::names(), QStringList({"\\Pickup_Coin.wav"}));
    EXPECT_TRUE(s.isNull());
    EXPECT_EQ(frame().topScreen(), menu);
}

} // namespace

TEST_P(EveryScreen, OpensFromItsMenuTakesEveryButtonAndClosesBackToTheMenu) {
    const int level = GetParam();
    const QString dir = qEnvironmentVariable("SB_SHOT_DIR");
    QFile file(dir + QString("/cues-level%1.tsv").arg(level));
    QTextStream out(&file);
    struct Written { ~Written() { if (cueFile) rt::setClockForTests({}); cueFile = nullptr; } } written;
    if (!dir.isEmpty() && QDir().mkpath(dir) && file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        cueFile = &out;
        rt::setClockForTests(sbt::shotMoment());
    }
    for (int k = 0; k < 12; ++k) {
        const Entry& e = kMenus[level - 1][k];
        if (!e.screen) continue; // prints from the menu itself
        SCOPED_TRACE(e.screen);
        if (cueFile) {
            M().resetForTests();
            Random::seed(1);
        }
        takeEntry(menuLevel(level), k, e);
        for (Screen* s : frame().screens()) s->unload();
        closeAllPreviews();
        sbt::settle();
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, EveryScreen, ::testing::Range(1, 10),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });
