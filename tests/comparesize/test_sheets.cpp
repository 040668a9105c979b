// The two sheets through the print panel: NEW and SAME, the solution marks,
// the page header of a solution, and the screen left as it was.
#include "facilities/comparesize/comparebank.h"
#include "facilities/estimatemeasure/estimatebank.h"
#include "platform/cues.h"
#include "platform/preview.h"
#include "platform/random.h"
#include "platform/report.h"
#include "shell/modulestate.h"
#include "tests/support/harness.h"

#include <set>

using namespace sb;
namespace cs = sb::comparesize;
namespace em = sb::estimatemeasure;

namespace {

// Drives two picture question screens through their print panels and reads the printed pages back.
// One parameterised fixture runs each test once per Variant: SetUp resets the shared module state,
// seeds the random source and opens the screen, print presses the panel's buttons and returns the
// newest report, and the static readers take text, visibility and pictures out of it. Reports are
// then compared with each other and with the numbers kept in M(), so an exercise has to be printed
// before SAME or the solution can be checked.
struct Variant {
    const char* screen;
    const char* layout;
    const char* title;
    int rows;
};
constexpr Variant kVariants[] = {
    {"comparethingsform", "DataReport79", "COMPARE BY SIZE EXERCISE", 3},
    {"estimatemeasurementform", "DataReport80", "ESTIMATE MEASUREMENT  EXERCISE", 4},
};

class PictureSheets : public sbt::ScreenTest, public ::testing::WithParamInterface<Variant> {
protected:
    Screen* s = nullptr;
    void SetUp() override {
        sbt::ScreenTest::SetUp();
        M().resetForTests();
        Random::seed(23);
        s = sbt::open(GetParam().screen);
        ASSERT_NE(s, nullptr);
    }
    Report* print(const char* button) {
        EXPECT_TRUE(sbt::click(s->ctl("lblprint")));
        EXPECT_TRUE(sbt::click(s->ctl(button)));
        return PreviewLog::lastReport();
    }
    // A name with no items reads as an empty string, so a lookup that finds nothing does not crash
    // the test.
    static QString text(Report* r, const QString& name) {
        const auto items = r->items(name);
        return items.isEmpty() ? QString() : items.first().text;
    }
    // A name with no items counts as not shown, the same as an item that is there but hidden.
    static bool shown(Report* r, const QString& name) {
        const auto items = r->items(name);
        return !items.isEmpty() && items.first().visible;
    }
    static QString picture(Report* r, const QString& name) {
        const auto items = r->items(name);
        return items.isEmpty() ? QString() : items.first().picture;
    }
    // What a row prints: its sentence, pictures and options.
    static QStringList row(Report* r, int k) {
        const QString n = QString::number(k);
        const bool compare = r->name() == "DataReport79";
        // The order matters to the tests: index 0 is the sentence, 1 and 2 are the options, 3 is
        // the first picture, and DataReport79 adds a second picture at 4.
        QStringList out{text(r, "rq" + n), text(r, "q" + n + "opt1"), text(r, "q" + n + "opt2")};
        if (compare) out << picture(r, "q" + n + "img1") << picture(r, "q" + n + "img2");
        else out << picture(r, "q" + n + "img");
        return out;
    }
};

} // namespace

TEST_P(PictureSheets, NewDrawsDistinctQuestionsAndSameReprintsThem) {
    const Variant v = GetParam();
    EXPECT_FALSE(s->ctl("optsame").enabled());
    EXPECT_FALSE(s->ctl("lblsolution").enabled());
    // Taken before printing, so that the same two captions can be compared once the sheet has been
    // made.
    const QString slotsBefore = s->ctl("lblque1").caption() + s->ctl("lq1a", 1).caption();
    Report* r = print("lblexercise");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->name(), v.layout);
    EXPECT_EQ(text(r, "label6"), v.title);
    EXPECT_FALSE(shown(r, "lsolution"));
    EXPECT_TRUE(shown(r, "label15"));
    EXPECT_EQ(r->pageCount(), 1);
    EXPECT_FALSE(s->ctl("picpoption").visible());
    EXPECT_TRUE(s->ctl("optsame").enabled());
    EXPECT_TRUE(s->ctl("lblsolution").enabled());
    std::set<int> numbers;
    QList<QStringList> first;
    for (int k = 1; k <= v.rows; ++k) {
        // Sheet numbers are read from slot 1 upwards, matching the row number.
        numbers.insert(M().sheetval[std::size_t(k)]);
        first << row(r, k);
        EXPECT_EQ(first.last()[1], first.last()[1].toUpper());
        EXPECT_FALSE(first.last()[3].isEmpty());
    }
    // A set drops repeats, so its size equals the row count only if no two rows share a number.
    EXPECT_EQ(int(numbers.size()), v.rows);
    // The screen's questions are not the sheet's business.
    EXPECT_EQ(s->ctl("lblque1").caption() + s->ctl("lq1a", 1).caption(), slotsBefore);

    // Pressed one by one instead of through print, because SAME has to be chosen after the panel
    // opens and before the exercise button prints.
    sbt::click(s->ctl("lblprint"));
    sbt::click(s->ctl("optsame"));
    sbt::click(s->ctl("lblexercise"));
    Report* same = PreviewLog::lastReport();
    // A different report object proves that a second sheet was made; otherwise the row comparison
    // would set a page against itself.
    ASSERT_NE(same, r);
    for (int k = 1; k <= v.rows; ++k) EXPECT_EQ(row(same, k), first[k - 1]);

    // SOLUTION: the same page, one right box filled in every row, no name block.
    CueLog::clear();
    Report* sol = print("lblsolution");
    EXPECT_EQ(CueLog::names().value(1), "\\wave\\print.wav");
    EXPECT_EQ(text(sol, "label6"), v.title);
    EXPECT_TRUE(shown(sol, "lsolution"));
    for (const char* hidden : {"label15", "label16", "label26", "label2", "label25", "line33", "line34", "line35",
                               "line36"})
        EXPECT_FALSE(shown(sol, hidden)) << hidden;
    for (int k = 1; k <= v.rows; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(row(sol, k), first[k - 1]);
        const QString n = QString::number(k);
        // Unequal booleans mean exactly one of the two shapes is visible, neither none nor both.
        EXPECT_NE(shown(sol, "q" + n + "shp1"), shown(sol, "q" + n + "shp2"));
        // The value 1 or 2 is also the index of the marked option in the list that row returns.
        const int marked = shown(sol, "q" + n + "shp1") ? 1 : 2;
        const int number = M().sheetval[std::size_t(k)];
        if (v.rows == 3) {
            // Rows 1 to 3 read text slots 60 to 62, and the marked option must be judged right for
            // the row's own number.
            EXPECT_TRUE(cs::judgeCaption(number, M().textval[std::size_t(59 + k)], first[k - 1][marked]));
        } else {
            // Two neighbouring slots hold a row's options: row 1 reads 50 or 51, row 4 reads 56 or
            // 57, depending on which box is marked.
            const QString stored = M().textval[std::size_t(48 + 2 * k + marked - 1)];
            EXPECT_TRUE(em::isRightAnswer(number, stored));
            // The judge gets the stored text, while the page prints it in capitals, so the case is
            // levelled before comparing.
            EXPECT_EQ(stored.toUpper(), first[k - 1][marked]);
        }
    }
    // An earlier preview keeps its page; a new exercise has no marks.
    EXPECT_FALSE(shown(r, "lsolution"));
    sbt::click(s->ctl("lblprint"));
    sbt::click(s->ctl("optnew"));
    Report* again = print("lblexercise");
    EXPECT_FALSE(shown(again, "lsolution"));
    EXPECT_TRUE(shown(again, "label15"));
    for (int k = 1; k <= v.rows; ++k) EXPECT_FALSE(shown(again, QString("q%1shp1").arg(k)));
}

TEST_P(PictureSheets, PanelCloseKeepsItsChoices) {
    ASSERT_TRUE(sbt::click(s->ctl("lblprint")));
    EXPECT_TRUE(s->ctl("picpoption").visible());
    CueLog::clear();
    ASSERT_TRUE(sbt::click(s->ctl("lclose")));
    EXPECT_EQ(CueLog::names().value(0), "\\wave\\print.wav");
    EXPECT_FALSE(s->ctl("picpoption").visible());
    // Nothing has been printed yet, so NEW is the selected choice and SAME stays disabled after
    // the panel closes.
    EXPECT_EQ(s->ctl("optnew").value(), 1);
    EXPECT_FALSE(s->ctl("optsame").enabled());
    print("lblexercise");
    // Cleared after printing, so that the first cue in the log comes from closing the preview.
    CueLog::clear();
    closeAllPreviews();
    EXPECT_EQ(CueLog::names().value(0), "\\Pickup_Coin.wav");
}

INSTANTIATE_TEST_SUITE_P(BothScreens, PictureSheets, ::testing::ValuesIn(kVariants),
                         [](const auto& info) { return std::string(info.param.layout); });
