// The four sheets read from their laid-out pages: the reading exercise and
// its solution, the painting sheet, the shape sheets and the statistics sheets.
#include "facilities/fractions/fractionlogic.h"
#include "facilities/fractions/fractionsheets.h"
#include "facilities/fractions/shapesheet.h"
#include "facilities/fractions/statistics.h"
#include "facilities/fractions/statsheet.h"
#include "platform/cues.h"
#include "platform/preview.h"
#include "platform/random.h"
#include "platform/report.h"
#include "shell/modulestate.h"
#include "tests/fractions/stattruth.h"
#include "tests/support/harness.h"

#include <set>

using namespace sb;
using namespace sb::fractions;

namespace {

// Prints the fraction, painting, shape and statistics sheets and reads the finished reports back
// item by item. Most tests open a screen, print through its panel and take the newest report from
// the preview log; two build the statistics solution directly from a StatSheet. The screens and
// sheets share the module state behind M() and the random generator, so both are reset before each
// test. Order matters within a test: an exercise is printed first, and its SAME reprint and its
// solution are then compared with it.
class FractionSheets : public sbt::ScreenTest {
protected:
    void SetUp() override {
        // The base class sets up first; the state is then cleared and the generator seeded, so a
        // test draws the same sheets on each run, whichever tests ran before it.
        sbt::ScreenTest::SetUp();
        M().resetForTests();
        Random::seed(7);
    }
    // A name the report lacks yields a default-made item with empty text instead of a crash,
    // because value(0) tolerates an empty list.
    static PageItem item(Report* r, const QString& name) { return r->items(name).value(0); }
    static QString text(Report* r, const QString& name) { return item(r, name).text; }
    // An absent item counts as not shown, and if several items carry the name only the first one
    // decides.
    static bool shown(Report* r, const QString& name) {
        const auto items = r->items(name);
        return !items.isEmpty() && items.first().visible;
    }
    // Opens the print panel, chooses SAME or NEW, then clicks the button that ends in a preview.
    // Solutions are printed with NEW chosen too, since same defaults to false. The clicks are
    // checked with EXPECT because the ASSERT macros return void and cannot be used in a function
    // that returns a pointer.
    Report* print(Screen* s, const char* button, bool same = false) {
        EXPECT_TRUE(sbt::click(s->ctl("lblprint")));
        if (same) EXPECT_TRUE(sbt::click(s->ctl("optsame")));
        else EXPECT_TRUE(sbt::click(s->ctl("optnew")));
        EXPECT_TRUE(sbt::click(s->ctl(button)));
        return PreviewLog::lastReport();
    }
    // Reads Image1 up to Image<count> in slot order, so entry k - 1 of the result belongs to slot
    // k.
    static QStringList pictures(Report* r, int count) {
        QStringList out;
        for (int k = 1; k <= count; ++k) out << item(r, QString("Image%1").arg(k)).picture;
        return out;
    }
};

} // namespace

TEST_F(FractionSheets, ReadingExerciseSameAndSolution) {
    Screen* s = sbt::open("fractionform");
    ASSERT_NE(s, nullptr);
    // There is nothing to solve until an exercise has been printed.
    EXPECT_FALSE(s->ctl("lblsolution").enabled());
    Report* ex = print(s, "lblexercise");
    ASSERT_NE(ex, nullptr);
    EXPECT_EQ(ex->name(), "DataReport47");
    EXPECT_EQ(ex->pageCount(), 1);
    const QStringList first = pictures(ex, 20);
    // A set drops repeats, so 20 entries are left only if all twenty pictures differ.
    EXPECT_EQ(std::set<QString>(first.begin(), first.end()).size(), 20u);
    EXPECT_EQ(text(ex, "fu1"), "");
    // The height tells the two forms of the sheet apart: 1470 on the exercise, 1065 on the
    // solution further down.
    EXPECT_EQ(item(ex, "sp1").rect.height(), 1470);
    EXPECT_TRUE(shown(ex, "label28"));
    EXPECT_FALSE(shown(ex, "lsolution"));
    // The option panel closes itself once the sheet is printed.
    EXPECT_FALSE(s->ctl("picpoption").visible());

    ASSERT_TRUE(sbt::click(s->ctl("lbltest"))); // the screen's places do not touch the sheet
    Report* same = print(s, "lblexercise", true);
    EXPECT_EQ(pictures(same, 20), first);
    // NEW is chosen here, yet the pictures must stay those of the exercise: a solution answers the
    // last sheet and does not draw another.
    Report* sol = print(s, "lblsolution");
    ASSERT_NE(sol, nullptr);
    EXPECT_EQ(pictures(sol, 20), first);
    for (int k = 1; k <= 20; ++k) {
        // The picture's number is its file name without folder and extension: a path ending in
        // /12.gif gives 12. A name that is not a number would give 0.
        const int n = first[k - 1].section('/', -1).section('.', 0, 0).toInt();
        const Fraction f = pictureFraction(n);
        EXPECT_EQ(text(sol, QString("fu%1").arg(k)), QString::number(f.numerator));
        EXPECT_EQ(text(sol, QString("fl%1").arg(k)), QString::number(f.denominator));
    }
    EXPECT_EQ(item(sol, "sp1").rect.height(), 1065);
    EXPECT_TRUE(shown(sol, "lsolution"));
    EXPECT_FALSE(shown(sol, "label28"));
    EXPECT_EQ(text(sol, "label6"), "READ FRACTION EXERCISE");
    // A later exercise is a fresh sheet again.
    Report* again = print(s, "lblexercise");
    EXPECT_EQ(text(again, "fu1"), "");
    EXPECT_FALSE(shown(again, "lsolution"));
}

// Prints six sheets and joins the twelve numerators of each into one string, so that whole sheets
// can be compared through a set.
TEST_F(FractionSheets, PaintingSheetDrawsEveryNumeratorAfresh) {
    Screen* s = sbt::open("makefractionform");
    ASSERT_NE(s, nullptr);
    std::set<QString> sheets;
    for (int print = 0; print < 6; ++print) {
        ASSERT_TRUE(sbt::click(s->ctl("lblprint")));
        Report* r = PreviewLog::lastReport();
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->name(), "DataReport48");
        EXPECT_EQ(text(r, "label6"), "PAINT AND MAKE FRACTIONS");
        QString all;
        for (int k = 1; k <= 12; ++k) {
            const int n = text(r, QString("Text%1").arg(k)).toInt();
            // A numerator runs from 1 to the slot's denominator, so a sheet may ask for the whole
            // but not for nothing.
            EXPECT_TRUE(n >= 1 && n <= paintingDenominator(k)) << k << ": " << n;
            // The space keeps different draws apart: 1 then 12 gives "1 12 ", while 11 then 2
            // gives "11 2 ".
            all += QString::number(n) + " ";
        }
        sheets.insert(all);
        EXPECT_EQ(text(r, "Label10"), "7");
        EXPECT_EQ(text(r, "Label12"), "10");
        // The sheet asks what the screen asks: the upper number of parts is left blank.
        EXPECT_TRUE(s->ctl("Label1", 1).caption().contains("blank blocks"));
        EXPECT_TRUE(text(r, "Label15").contains("upper number tells how many parts stay blank"));
    }
    // Two sheets may match by chance, so the test asks only that the six are not all alike.
    EXPECT_GT(sheets.size(), 1u);
    closeAllPreviews();
    EXPECT_EQ(CueLog::last(), "\\Pickup_Coin.wav");
}

// The solution has to name the shapes already on the exercise, so the pictures are compared across
// three prints: new, SAME and solution.
TEST_F(FractionSheets, ShapeSolutionNamesTheShapesOfTheLastNewExercise) {
    Screen* s = sbt::open("shapeform");
    ASSERT_NE(s, nullptr);
    Report* ex = print(s, "lblexercise");
    ASSERT_NE(ex, nullptr);
    EXPECT_EQ(ex->name(), "DataReport34");
    const QStringList first = pictures(ex, 20);
    EXPECT_EQ(std::set<QString>(first.begin(), first.end()).size(), 20u);
    EXPECT_EQ(text(ex, "ls1"), "");
    EXPECT_EQ(pictures(print(s, "lblexercise", true), 20), first);
    Report* sol = print(s, "lblsolution");
    EXPECT_EQ(pictures(sol, 20), first);
    EXPECT_TRUE(shown(sol, "lsolution"));
    EXPECT_FALSE(shown(sol, "label27"));
    EXPECT_EQ(text(sol, "label6"), "IDENTIFY SHAPES EXERCISE");
    // These four names are checked word for word when their shape is on the sheet; for the other
    // shapes it is enough that a name is printed.
    const std::map<int, QString> names = {{7, "HEMI-SPHERE"}, {16, "PRISM"}, {23, "TRAPEZOID"}, {1, "CIRCLE"}};
    for (int k = 1; k <= 20; ++k) {
        // Neither the SAME print nor the solution may change the slots, so they still describe the
        // first exercise here.
        const int id = shapeSlot(k);
        // The shape number is padded to two digits: 7 gives shape07.gif and 23 gives shape23.gif.
        EXPECT_EQ(first[k - 1], QString("/shape/shape%1.gif").arg(id, 2, 10, QChar('0')));
        if (names.count(id)) {
            EXPECT_EQ(text(sol, QString("ls%1").arg(k)), names.at(id));
        }
        EXPECT_FALSE(text(sol, QString("ls%1").arg(k)).isEmpty());
    }
}

// Works one odd series by hand: the sum is 54, 54 / 5 = 10.8 is written 10.80, the third of the
// five sorted numbers is 9, and 3 is the one number that occurs twice. The solution is built twice
// from the same sheet to show that sorting the numbers for the median does not disturb them.
TEST_F(FractionSheets, StatisticsSolutionWorksEveryStepAndRepeats) {
    StatSheet sheet{{12, 3, 27, 3, 9}};
    // No exercise is drawn in this test, so the series text is set by hand to match the sheet's
    // values.
    M().numlisttext = "12, 3, 27, 3, 9";
    for (int print = 0; print < 2; ++print) {
        Report r = statSolution(sheet);
        r.refresh();
        EXPECT_EQ(r.name(), "DataReport14");
        EXPECT_EQ(r.items("Text1").value(0).text, "12, 3, 27, 3, 9");
        const auto t = [&r](const char* n) { return r.items(n).value(0).text; };
        EXPECT_EQ(t("ral5"), "27");
        EXPECT_EQ(t("ral6"), "3");
        EXPECT_EQ(t("ral7"), "27 - 3");
        EXPECT_EQ(t("ral8"), "24");
        EXPECT_EQ(t("mel4"), QString("[ 12 + 3 + 27 + 3 + 9 ] \u00F7 5"));
        EXPECT_EQ(t("mel5"), QString("54 \u00F7 5"));
        EXPECT_EQ(t("mel6"), "10.80");
        EXPECT_EQ(t("medl2"), "3, 3, 9, 12, 27");
        EXPECT_EQ(t("mol2"), "3, 3, 9, 12, 27");
        EXPECT_EQ(t("medl4"), "5");
        EXPECT_EQ(t("medl5"), "Total numbers in the series is 5 and it is odd");
        EXPECT_EQ(t("medl8"), "9");
        EXPECT_EQ(t("mol4"), "3");
        EXPECT_TRUE(r.items("ral1").value(0).visible);
        EXPECT_TRUE(r.items("lsolution").value(0).visible);
        EXPECT_FALSE(r.items("label15").value(0).visible);
    }
    EXPECT_EQ(sheet.values, (std::vector<int>{12, 3, 27, 3, 9})); // kept as drawn

    // Sorted, this is 1, 4, 4, 9, 9, 9. With an even count the median is the mean of the third and
    // fourth numbers, (4 + 9) / 2 = 6.5, and the mode is 9, found three times against twice for 4.
    StatSheet even{{4, 9, 4, 1, 9, 9}};
    Report e = statSolution(even);
    e.refresh();
    EXPECT_EQ(e.items("medl8").value(0).text, QString("(4 + 9) \u00F7 2 = 6.5"));
    EXPECT_EQ(e.items("mol4").value(0).text, "9");
    EXPECT_EQ(e.items("medl5").value(0).text, "Total numbers in the series is 6 and it is even");
}

// Many new sheets: every worked step agrees with the measures worked out here.
TEST_F(FractionSheets, StatisticsSolutionsAgreeWithExactArithmetic) {
    // Replaces the fixture's seed. The draws that follow must include a series without a mode, so
    // a changed seed or draw count has to keep that true.
    Random::seed(29);
    StatSheet sheet;
    bool sawNoMode = false;
    for (int draw = 0; draw < 150; ++draw) {
        statExercise(sheet, true);
        const std::vector<int> drawn = stattruth::parse(M().numlisttext);
        // The printed text and the stored values must match in order as well, or the expected
        // results below would belong to another series.
        ASSERT_EQ(drawn, sheet.values);
        const stattruth::Truth t = stattruth::of(drawn);
        Report r = statSolution(sheet);
        r.refresh();
        const auto at = [&r](const char* n) { return r.items(n).value(0).text; };
        SCOPED_TRACE(M().numlisttext.toStdString());
        EXPECT_EQ(at("ral8"), QString::number(t.range));
        EXPECT_EQ(at("mel5"), QString("%1 \u00F7 %2").arg(t.sum).arg(t.count));
        EXPECT_EQ(at("mel6"), t.mean2);
        // An odd series shows the median alone, "9", and an even one its working, "(4 + 9) ÷ 2 =
        // 6.5"; both end in the median.
        EXPECT_TRUE(at("medl8").endsWith(t.median)) << at("medl8").toStdString();
        EXPECT_EQ(at("mol4"), t.mode);
        sawNoMode = sawNoMode || t.mode == "No mode";
    }
    // Proves that the "No mode" wording was really met among the draws and not merely allowed for.
    EXPECT_TRUE(sawNoMode);
    // Built by hand because drawn numbers start at 1. The sum 3 over 5 gives 0.60, with its
    // leading zero and two places, and 1 wins the mode by three to two.
    StatSheet small{{0, 1, 0, 1, 1}};
    Report r = statSolution(small);
    r.refresh();
    EXPECT_EQ(r.items("mel6").value(0).text, "0.60");
    EXPECT_EQ(r.items("mol4").value(0).text, "1");
}

TEST_F(FractionSheets, StatisticsPrintsThroughThePanelLeaveTheScreenAlone) {
    Screen* s = sbt::open("mmmrform");
    ASSERT_NE(s, nullptr);
    const QString series = s->ctl("lblrange").caption();
    Report* ex = print(s, "lblexam");
    ASSERT_NE(ex, nullptr);
    const QString drawn = text(ex, "Text1");
    // The count comes from the separators: four of them make five numbers.
    const int n = drawn.split(", ").size();
    EXPECT_TRUE(n >= 5 && n <= 8) << drawn.toStdString();
    EXPECT_FALSE(shown(ex, "ral5"));
    Report* sol = print(s, "lblsolution");
    EXPECT_EQ(text(sol, "medl4"), QString::number(n));
    Report* sol2 = print(s, "lblsolution");
    EXPECT_EQ(text(sol2, "medl4"), QString::number(n));
    // The first solution is read again after the second is printed, so an earlier report has to
    // outlive a later print.
    EXPECT_EQ(text(sol2, "mel6"), text(sol, "mel6"));
    EXPECT_EQ(text(print(s, "lblexam", true), "Text1"), drawn); // SAME keeps the drawn order
    EXPECT_EQ(s->ctl("lblrange").caption(), series);
}

// The screen's series and the sheet's come from one table: both reach its
// shortest and longest length and its smallest and largest number.
TEST_F(FractionSheets, StatisticsSheetAndScreenAgreeOnTheSeriesRange) {
    Random::seed(31);
    Screen* s = sbt::open("mmmrform");
    ASSERT_NE(s, nullptr);
    // Index 0 collects from the screen and index 1 from the sheet. The sets are ordered, so their
    // first and last entries are the smallest and largest seen.
    std::set<int> lengths[2], values[2];
    auto note = [&](int k, const QString& series) {
        const std::vector<int> v = stattruth::parse(series);
        lengths[k].insert(int(v.size()));
        values[k].insert(v.begin(), v.end());
    };
    // Under seed 31 these 120 rounds must touch both ends of each range on both sides; fewer
    // rounds or another seed may miss one.
    for (int i = 0; i < 120; ++i) {
        ASSERT_TRUE(sbt::click(s->ctl("lblrefresh")));
        note(0, s->ctl("lblrange").caption());
        Report* ex = print(s, "lblexam");
        ASSERT_NE(ex, nullptr);
        note(1, text(ex, "Text1"));
    }
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(k == 0 ? "screen" : "sheet");
        EXPECT_EQ(*lengths[k].begin(), kDrawnSeries.shortest);
        EXPECT_EQ(*lengths[k].rbegin(), kDrawnSeries.longest);
        EXPECT_EQ(*values[k].begin(), 1);
        EXPECT_EQ(*values[k].rbegin(), kDrawnSeries.highest);
    }
}

// Every sheet's preview window (and so its PDF) is titled by what the sheet
// holds, and the solution says it is one.
TEST_F(FractionSheets, EverySheetIsTitledByWhatItHolds) {
    const struct {
        const char* screen;
        QStringList buttons; // clicked in turn, each ending in a preview
        const char* layout;
        const char* title; // the exercise's; its solution adds " - SOLUTION"
    } cases[] = {
        {"fractionform", {"lblexercise", "lblsolution"}, "DataReport47", "READ FRACTION EXERCISE"},
        {"makefractionform", {""}, "DataReport48", "PAINT AND MAKE FRACTIONS"},
        {"shapeform", {"lblexercise", "lblsolution"}, "DataReport34", "IDENTIFY SHAPES EXERCISE"},
        {"mmmrform", {"lblexam", "lblsolution"}, "DataReport14",
         "FIND RANGE / MEAN / MEDIAN / MODE FROM THE SERIES"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layout);
        Screen* s = sbt::open(c.screen);
        ASSERT_NE(s, nullptr);
        // The exercise comes before the solution, which repeats the sheet printed last.
        for (const QString& b : c.buttons) {
            // With the log emptied first, a click that opens no preview leaves last() null instead
            // of returning the previous button's window.
            PreviewLog::clear();
            // The painting sheet prints at once from the print button.
            if (b.isEmpty()) ASSERT_TRUE(sbt::click(s->ctl("lblprint")));
            else ASSERT_NE(print(s, b.toUtf8().constData()), nullptr) << b.toStdString();
            ASSERT_NE(PreviewLog::last(), nullptr);
            EXPECT_EQ(PreviewLog::lastReport()->name(), c.layout);
            const QString solution = b == "lblsolution" ? " - SOLUTION" : "";
            EXPECT_EQ(PreviewLog::last()->windowTitle(), c.title + solution);
        }
        // Closing the previews and unloading the screen lets the next case start without windows
        // left over from this one.
        closeAllPreviews();
        s->unload();
    }
}
