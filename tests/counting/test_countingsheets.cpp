// The counting sheets as a teacher reads them: what each print shows, what
// SAME keeps and what a solution answers.
#include "facilities/counting/countingsheets.h"
#include "platform/preview.h"
#include "platform/random.h"
#include "platform/report.h"
#include "shell/moduleviews.h"
#include "tests/support/harness.h"

#include <set>

using namespace sb;
using namespace sb::counting;

namespace {

class CountingSheets : public sbt::ScreenTest {
protected:
    // State and seed are set before any screen opens, since opening a screen draws from the
    // generator and fills the shared counts.
    void SetUp() override {
        sbt::ScreenTest::SetUp();
        M().resetForTests();
        Random::seed(21);
    }
    Screen* s = nullptr;
    // The print tool, the panel's NEW or SAME when given, then the button.
    Report* print(const char* button, const char* choice = nullptr) {
        // Each call goes through the panel from the start: open it, make the choice, press the
        // button. With no choice given, the panel keeps the one it holds, which some tests rely on
        // to see that SAME stays chosen.
        sbt::click(s->ctl("lblprint"));
        if (choice) {
            EXPECT_TRUE(sbt::click(s->ctl(choice))) << choice;
        }
        EXPECT_TRUE(sbt::click(s->ctl(button))) << button;
        // The panel has to close by itself after the button. If it stayed open, the next call
        // would start from another state.
        EXPECT_FALSE(s->ctl("picpoption").visible());
        // The report is looked up in the log after the click, so it is the sheet printed last,
        // whichever screen printed it.
        return PreviewLog::lastReport();
    }
    // A name the sheet lacks gives an empty item and not an error, so its text and picture read as
    // empty.
    static PageItem item(Report* r, const QString& name) { return r->items(name).value(0); }
    // A missing item and a hidden one both read as not shown. A check for something absent
    // therefore passes on a misspelt name as well, so names need care when they are changed.
    static bool shown(Report* r, const QString& name) {
        const QList<PageItem> i = r->items(name);
        return !i.isEmpty() && i[0].visible;
    }
    static QString text(Report* r, const QString& name) { return item(r, name).text; }
    // Counts the shaded cells among lf1 to lf100, told by the background 0x40. An item without a
    // control is passed over before its properties are read.
    static int cellsFilled(Report* r) {
        int n = 0;
        for (int k = 1; k <= 100; ++k) {
            const int c = item(r, QString("lf%1").arg(k)).control;
            n += c >= 0 && r->control("Section1", QString("lf%1").arg(k)).spec().backColor == 0x40;
        }
        return n;
    }
    // Asks about a single cell and, unlike the count above, expects that cell to be on the sheet.
    static bool filled(Report* r, int n) {
        return r->control("Section1", QString("lf%1").arg(n)).spec().backColor == 0x40;
    }
    // The heading has two faces: either lsolution is visible or the four other items are, never
    // both and never neither.
    static void expectHeader(Report* r, bool solution) {
        EXPECT_EQ(shown(r, "lsolution"), solution);
        for (const char* n : {"label28", "line34", "label27", "line33"}) EXPECT_EQ(shown(r, n), !solution) << n;
    }
};

} // namespace

TEST_F(CountingSheets, MatchSheetsCountTheirOwnPicturesAndSameReprintsThem) {
    struct Case {
        const char* screen;
        int size;
        const char* title;
    } cases[] = {{"sortshapeform", 16, "MATCH AND COUNT TOYS EXERCISE"},
                 {"sortshapeform3", 40, "MATCH AND COUNT ICE CREAM CONES EXERCISE"},
                 {"sortshapeform2", 49, "MATCH AND COUNT DONUTS EXERCISE"}};
    // The sheets hold 16, 40 and 49 pictures, while the screens show 18, 39 and 55. A sheet must
    // therefore draw and count a grid of its own.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        s = sbt::open(c.screen);
        EXPECT_FALSE(s->ctl("optsame").enabled());
        EXPECT_FALSE(s->ctl("lblsolution").enabled());
        // The screen's counts are noted before the first print, to be compared when all three
        // prints are done.
        QStringList screenGrid;
        for (int k = 1; k <= 5; ++k) screenGrid << QString::number(state::kKindCounts.at(k));
        Report* r = print("lblexercise");
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(text(r, "label6"), c.title);
        expectHeader(r, false);
        QStringList pictures;
        // The picture of every cell is kept in order, so the SAME sheet is compared cell by cell
        // and not just by its counts.
        for (int k = 1; k <= c.size; ++k) pictures << item(r, QString("Image%1").arg(k)).picture;
        EXPECT_TRUE(text(r, "lblans1").isEmpty());
        EXPECT_TRUE(s->ctl("optsame").enabled());
        // SAME: the same picture in every cell.
        r = print("lblexercise", "optsame");
        for (int k = 1; k <= c.size; ++k) EXPECT_EQ(item(r, QString("Image%1").arg(k)).picture, pictures[k - 1]);
        r = print("lblsolution");
        EXPECT_EQ(text(r, "label6"), QString(c.title) + " - SOLUTION");
        expectHeader(r, true);
        int total = 0;
        for (int kind = 1; kind <= 5; ++kind) {
            const int n = text(r, QString("lblans%1").arg(kind)).toInt();
            // The printed answer is held against the pictures noted from the exercise, so a
            // solution made for a new grid would fail.
            EXPECT_EQ(n, pictures.filter(QString("%1.jpg").arg(kind)).size()) << kind;
            total += n;
        }
        // The five answers together fill the sheet, so every cell belongs to one of the five
        // kinds.
        EXPECT_EQ(total, c.size);
        // Printing never touches the grid on the screen.
        for (int k = 1; k <= 5; ++k) EXPECT_EQ(QString::number(state::kKindCounts.at(k)), screenGrid[k - 1]);
        // Previews and screen are closed and the events settled before the next screen opens. The
        // report is not used after this point.
        closeAllPreviews();
        s->unload();
        sbt::settle();
    }
}

// A level's sheet shows as many balloons of a block as its screen shows of a
// colour at that level: both run from one to the level's most, and reach it.
TEST_F(CountingSheets, BalloonSheetAndScreenAgreeOnEachLevelsRange) {
    s = sbt::open("gballoon");
    const struct {
        const char* button;
        int level;
    } levels[] = {{"optnum1", 1}, {"optnum2", 2}, {"optnum3", 3}};
    for (const auto& l : levels) {
        SCOPED_TRACE(l.button);
        ASSERT_TRUE(sbt::click(s->ctl(l.button)));
        std::set<int> screen, sheet;
        // Each round reads the six colours on the screen and the six blocks of a new sheet, which
        // makes 150 counts of each for a level. That many are needed to meet every number up to
        // 10.
        for (int i = 0; i < 25; ++i) {
            for (int c = 1; c <= 6; ++c) {
                int n = 0;
                for (const Ctl& b : s->elements(QString("ian%1").arg(c))) n += b.index() > 0 && b.visible();
                screen.insert(n);
            }
            sbt::click(s->ctl("lblrefresh"));
            // The level button has just set the panel back to NEW, so the first print needs no
            // choice. The later rounds ask for NEW, as a repeated sheet would add no counts.
            Report* r = print("lblexercise", i == 0 ? nullptr : "optnew");
            ASSERT_NE(r, nullptr);
            for (int b = 1; b <= 6; ++b) {
                int n = 0;
                // A block owns ten pictures in a row: block 3 has Image21 to Image30.
                for (int k = 1; k <= 10; ++k) n += shown(r, QString("Image%1").arg(10 * (b - 1) + k));
                sheet.insert(n);
            }
            closeAllPreviews();
        }
        // All the numbers from one to the level's most, 1, 2 and 3 at the easy level. Comparing
        // whole sets catches a gap in the middle as well as a wrong end.
        const std::set<int> range = [&] {
            std::set<int> all;
            for (int n = 1; n <= balloonLevel(l.level).most; ++n) all.insert(n);
            return all;
        }();
        EXPECT_EQ(screen, range);
        EXPECT_EQ(sheet, range);
    }
}

TEST_F(CountingSheets, BalloonSheetsShowTheirBlocksAndTheSolutionTotals) {
    s = sbt::open("gballoon");
    Report* r = print("lblexercise");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(text(r, "label6"), "COUNT BALLOONS - EASY");
    expectHeader(r, false);
    // Slot 0 is unused, so that the blocks can keep their numbers 1 to 6.
    std::array<int, 7> counts{};
    for (int b = 1; b <= 6; ++b) {
        for (int i = 1; i <= 10; ++i) counts[std::size_t(b)] += shown(r, QString("Image%1").arg(10 * (b - 1) + i));
        EXPECT_GE(counts[std::size_t(b)], 1);
        EXPECT_LE(counts[std::size_t(b)], 3);
        // the shown balloons are the first of the block
        EXPECT_TRUE(shown(r, QString("Image%1").arg(10 * (b - 1) + 1)));
    }
    sbt::click(s->ctl("lblrefresh")); // new balloons on the screen, the same sheet
    r = print("lblexercise", "optsame");
    for (int b = 1; b <= 6; ++b) {
        int n = 0;
        for (int i = 1; i <= 10; ++i) n += shown(r, QString("Image%1").arg(10 * (b - 1) + i));
        // The sheet must match the one printed before and not the balloons now on the screen,
        // which the refresh has changed.
        EXPECT_EQ(n, counts[std::size_t(b)]);
    }
    r = print("lblsolution");
    // The solution has a title of its own, not the exercise's title with a word added.
    EXPECT_EQ(text(r, "label6"), "COUNT COLORFUL BALLOONS - EASY");
    expectHeader(r, true);
    int total = 0;
    for (int b = 1; b <= 6; ++b) {
        // The answers stand in label10 to label15, so block 1 is found at 9 + 1.
        EXPECT_EQ(text(r, QString("label%1").arg(9 + b)).toInt(), counts[std::size_t(b)]);
        total += counts[std::size_t(b)];
    }
    EXPECT_EQ(text(r, "lbtotal").toInt(), total);
    // A level button starts the panel again.
    sbt::click(s->ctl("optnum3"));
    EXPECT_FALSE(s->ctl("optsame").enabled());
    EXPECT_FALSE(s->ctl("lblsolution").enabled());
    EXPECT_EQ(s->ctl("optnew").value(), 1);
    // The level button was the last step, so this print takes its title from the new level and not
    // from the sheet before.
    r = print("lblexercise");
    EXPECT_EQ(text(r, "label6"), "COUNT BALLOONS - HARD");
}

TEST_F(CountingSheets, AnimalSheetShowsThreeProblemsAndSameIsChosenAfterNew) {
    s = sbt::open("canimal");
    sbt::click(s->ctl("optmedium"));
    // Kept to show at the end that three prints have not moved the screen on to another animal.
    const QString onScreen = s->ctl("Label33").caption();
    Report* r = print("lblexercise");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(text(r, "label6"), "COUNT ANIMALS AND BIRDS - MEDIUM LEVEL");
    // On this screen a print moves the choice to SAME by itself, which is why the next print gives
    // no choice and still repeats the sheet.
    EXPECT_EQ(s->ctl("optsame").value(), 1);
    expectHeader(r, false);
    std::set<int> counts;
    QStringList captions;
    // The two arrays go together by place: the pictures named ia must come from files that begin
    // with /animal/san, and so on.
    const char* images[3] = {"ia", "ip", "ib"};
    const char* parts[3] = {"/animal/san", "/animal/spn", "/animal/sbn"};
    for (int p = 0; p < 3; ++p) {
        int n = 0;
        for (int i = 1; i <= 20; ++i) {
            const PageItem it = item(r, QString("%1%2").arg(images[p]).arg(i));
            // Each problem has room for 20 pictures and hides those beyond its count, so only the
            // visible ones are counted.
            if (!it.visible) continue;
            ++n;
            EXPECT_TRUE(it.picture.startsWith(parts[p])) << it.picture.toStdString();
        }
        // 9 to 15 is the sheet's range for the medium level. The screen's own range starts one
        // lower, at 8.
        EXPECT_GE(n, 9);
        EXPECT_LE(n, 15);
        counts.insert(n);
    }
    // Three entries in the set mean that no two problems on the sheet have the same answer.
    EXPECT_EQ(counts.size(), 3u);
    for (const char* l : {"label1", "label3", "label2"}) captions << text(r, l);
    for (const char* a : {"lblans1", "lblans3", "lblans2"}) EXPECT_FALSE(shown(r, a));
    r = print("lblexercise"); // SAME stays chosen: the same sheet again
    // The labels are read in the same order as when they were noted: 1, 3, 2.
    for (int k = 0; k < 3; ++k) EXPECT_EQ(text(r, k == 0 ? "label1" : k == 1 ? "label3" : "label2"), captions[k]);
    r = print("lblsolution");
    expectHeader(r, true);
    std::set<int> answers;
    for (const char* a : {"lblans1", "lblans3", "lblans2"}) {
        EXPECT_TRUE(shown(r, a));
        answers.insert(text(r, a).toInt());
    }
    // Both sides are sets, so the order in which problems and answers are read plays no part.
    EXPECT_EQ(answers, counts);
    EXPECT_EQ(s->ctl("Label33").caption(), onScreen);
    sbt::click(s->ctl("lblrefresh"));
    // A refresh sets the choice back to NEW, but the solution stays on offer because the printed
    // sheet can still be answered.
    EXPECT_EQ(s->ctl("optnew").value(), 1);
    EXPECT_TRUE(s->ctl("lblsolution").enabled());
}

TEST_F(CountingSheets, FindNumbersListSheetsKeepTheirFifteen) {
    s = sbt::open("findnumform");
    Report* r = print("lblexercise");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(text(r, "label6"), "FIND NUMBERS");
    EXPECT_TRUE(shown(r, "Label1"));
    const QString list = text(r, "txtnum");
    // The sheet parts its numbers with a comma and two spaces, where the question on the screen
    // uses one space. Splitting at the wrong gap would not give clean numbers.
    const QStringList numbers = list.split(",  ");
    ASSERT_EQ(numbers.size(), 15);
    EXPECT_EQ(std::set<QString>(numbers.begin(), numbers.end()).size(), 15u);
    EXPECT_TRUE(s->ctl("optsame").enabled());
    r = print("lblexercise", "optsame");
    EXPECT_EQ(text(r, "txtnum"), list);
    r = print("lblsolution");
    EXPECT_EQ(text(r, "txtnum"), list);
    // Fifteen shaded cells, and each listed number among them, together leave no room for a shaded
    // cell that is not on the list.
    EXPECT_EQ(cellsFilled(r), 15);
    for (const QString& n : numbers) EXPECT_TRUE(filled(r, n.toInt())) << n.toStdString();
    EXPECT_TRUE(shown(r, "lsolution"));
    EXPECT_FALSE(shown(r, "Label1"));
    for (const char* n : {"label15", "label16", "label2", "label25", "label26", "line33"}) EXPECT_FALSE(shown(r, n)) << n;
    // A kind button starts again: no SAME, no SOLUTION.
    sbt::click(s->ctl("optnum2"));
    EXPECT_FALSE(s->ctl("optsame").enabled());
    EXPECT_FALSE(s->ctl("lblsolution").enabled());
}

TEST_F(CountingSheets, FindNumbersSolutionAnswersTheSheetThatWasPrinted) {
    s = sbt::open("findnumform");
    sbt::click(s->ctl("optnum2"));
    const QString question = s->ctl("lblque").caption();
    // "With 0 in them" has the digit as its second word, which section() counts as 1.
    const int d = question.section(' ', 1, 1).toInt();
    Report* r = print("lblexercise");
    EXPECT_EQ(text(r, "txtnum"), "Numbers " + question);
    // A new question on the screen before the solution is printed.
    for (int i = 0; i < 50 && s->ctl("lblque").caption() == question; ++i) sbt::click(s->ctl("lblrefresh"));
    // A refresh may draw the same digit again, so the loop goes on until the question differs.
    // This check covers the case where fifty tries were not enough.
    ASSERT_NE(s->ctl("lblque").caption(), question);
    r = print("lblsolution");
    EXPECT_EQ(text(r, "txtnum"), "Numbers " + question + " in the list below");
    int expected = 0;
    for (int n = 1; n <= 100; ++n) {
        // The expected cells are worked out from the digits as text and not with hasDigit(), so
        // the sheet is checked against a second way of counting.
        const bool has = QString::number(n).contains(QString::number(d));
        expected += has;
        EXPECT_EQ(filled(r, n), has) << n;
    }
    EXPECT_EQ(cellsFilled(r), expected);

    sbt::click(s->ctl("optnum3"));
    const QString between = s->ctl("lblque").caption();
    const int a = between.section(' ', 1, 1).toInt(), b = between.section(' ', 3, 3).toInt();
    EXPECT_EQ(between, QString("From %1 to %2").arg(a).arg(b));  // both ends are shaded, so both ends are named
    // The report itself is not needed here. The print only fixes the question that the solution
    // has to answer after the refresh.
    print("lblexercise");
    sbt::click(s->ctl("lblrefresh"));
    r = print("lblsolution");
    EXPECT_EQ(text(r, "txtnum"), "Numbers " + between + " in the list below");
    // Both ends count, so a question from 5 to 20 would shade 20 - 5 + 1 = 16 cells.
    EXPECT_EQ(cellsFilled(r), b - a + 1);
    EXPECT_TRUE(filled(r, a));
    EXPECT_TRUE(filled(r, b));
}

TEST_F(CountingSheets, CountByNumbersSheetKeepsItsStepAndLevel) {
    s = sbt::open("skipnumform");
    Report* r = nullptr;
    // NEW sheets until one counts by 2.
    for (int i = 0; i < 60; ++i) {
        // NEW is asked for every time, because SAME would repeat the first step for ever. The easy
        // steps are 2 to 5, so 60 sheets are ample.
        r = print("lblexercise", "optnew");
        if (text(r, "txtque") == "Select all the numbers which are counted by 2 from the list below") break;
    }
    // The loop also ends when its tries run out, so the step is checked once more before the rest
    // relies on it.
    ASSERT_EQ(text(r, "txtque"), "Select all the numbers which are counted by 2 from the list below");
    EXPECT_EQ(text(r, "label6"), "COUNT BY NUMBERS - EASY");
    expectHeader(r, false);
    // An exercise must not give its answers away, so no cell is shaded.
    EXPECT_EQ(cellsFilled(r), 0);
    // SAME after a level button: the step and the title of the sheet printed.
    sbt::click(s->ctl("optnum3"));
    // On this screen the level button leaves SAME available, unlike on the balloon screen. The
    // sheet must then keep its old level in the title as well as its step.
    r = print("lblexercise", "optsame");
    EXPECT_EQ(text(r, "txtque"), "Select all the numbers which are counted by 2 from the list below");
    EXPECT_EQ(text(r, "label6"), "COUNT BY NUMBERS - EASY");
    r = print("lblsolution");
    EXPECT_EQ(text(r, "txtque"), "All the numbers which are counted by 2");
    EXPECT_EQ(text(r, "label6"), "COUNT BY NUMBERS - EASY");
    expectHeader(r, true);
    // Counting by 2 shades 100 / 2 = 50 cells, with 100 the last of them and 99 left plain.
    EXPECT_EQ(cellsFilled(r), 50);
    EXPECT_TRUE(filled(r, 100));
    EXPECT_FALSE(filled(r, 99));
    // A shaded cell has a dark background, so its figures are printed in white.
    EXPECT_EQ(r->control("Section1", "lf2").spec().foreColor, 0xFFFFFF);
}

TEST_F(CountingSheets, EachPrintStartsFromTheLayoutAsDesigned) {
    // A solution's marks and hidden header never carry into the next exercise.
    Report solution = numberGridSheet(false, "x", true, [](int n) { return n % 20 == 0; });
    EXPECT_EQ(cellsFilled(&solution), 5);
    // No rule is given for the cells, and the sheet must then come out with none shaded.
    Report exercise = numberGridSheet(false, "y", false);
    EXPECT_EQ(cellsFilled(&exercise), 0);
    expectHeader(&exercise, false);
    EXPECT_EQ(exercise.pageCount(), 1);
    EXPECT_EQ(solution.pageCount(), 1);
}
