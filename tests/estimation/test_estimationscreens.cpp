// The four estimation screens driven as a child uses them.
#include "facilities/estimation/estimationscreen.h"
#include "platform/cues.h"
#include "platform/preview.h"
#include "platform/random.h"
#include "platform/report.h"
#include "shell/helprows.h"
#include "shell/modulestate.h"
#include "tests/support/harness.h"

#include <QRegularExpression>
#include <QTest>

#include <set>

using namespace sb;
using namespace sb::estimation;

namespace {

// The names and the marker position that differ from screen to screen. For division, first is the
// divisor and second the dividend, although the dividend stands on top.
struct ScreenCase {
    const char* name;
    const char* solve;
    const char* first;
    const char* second;
    int markerLeft;
};
const ScreenCase kScreens[] = {
    {"aestnumsform", "lblasolve", "lbladd1", "lbladd2", 4020},
    {"bestnumsform", "lblbsolve", "lblsub1", "lblsub2", 4020},
    {"cestnumsform", "lblsolve", "lblmul1", "lblmul2", 4020},
    {"destnumsform", "lblsolve", "lbldiv1", "lbldiv2", 4905},
};

// Each test opens a screen through the fixture, and the helpers then act on that one. Calling a
// helper before a screen is open would dereference a null pointer.
class EstimationScreens : public sbt::ScreenTest {
protected:
    void SetUp() override {
        sbt::ScreenTest::SetUp();
        // Seeded after the base has set up, so each test starts from the same sequence whatever
        // ran before it.
        Random::seed(21);
    }
    EstimationScreen* openScreen(const char* name) {
        // The cast gives null when the opened screen is not an estimation screen, as well as when
        // there is none.
        s = dynamic_cast<EstimationScreen*>(sbt::open(name));
        return s;
    }
    Ctl c(const char* name) const { return s->ctl(name); }
    QString cap(const char* name) const { return s->ctl(name).caption(); }
    // Shows a problem of our own choosing as a drawn one.
    void showDrawn(const char* first, const char* second) {
        // The explanation is worked out from the captions, so both must be written before it is
        // asked for. The false marks the problem as drawn; a typed one would get other tips and
        // places. For a division the divisor is passed first.
        c(s->design().first).setCaption(first);
        c(s->design().second).setCaption(second);
        s->showExplanation(false);
    }
    // Takes the numbers in screen order, so a division passes its dividend first, the reverse of
    // showDrawn. It goes through the real panel, boxes and solve button, so refusals happen as
    // they would for a child. The assertion inside ends only this helper, not the test that called
    // it.
    void typeOwn(const QString& upper, const QString& lower) {
        ASSERT_TRUE(sbt::click(c("imgproblem")));
        sbt::type(c("txttnum1"), upper);
        sbt::type(c("txtbnum1"), lower);
        sbt::click(c(s->design().myProblem.solveName));
    }
    // The number of explanation panels shown, from the tens on.
    int panelsShown() const {
        // The closing line stands for its whole panel; each visible one adds 1.
        int shown = 0;
        for (const PanelNames& n : s->design().panels) shown += c(n.finalLine).visible();
        return shown;
    }
    EstimationScreen* s = nullptr;
};

// The numbers a text names, in order: "3x2-Digit" gives 3 and 2.
std::vector<int> numbersIn(const QString& text) {
    // Static, so the pattern is compiled once. Everything between the digits is skipped, which
    // lets a button caption and a sheet title be compared although their words differ.
    static const QRegularExpression digits("\\d+");
    std::vector<int> out;
    for (auto it = digits.globalMatch(text); it.hasNext();) out.push_back(it.next().captured().toInt());
    return out;
}

// The sheet's title and how many rounding blocks it heads, from the tens on.
struct SheetRead {
    QString title;
    // Counts headings, which an exercise has too, while worked counts the explanations that a
    // solution writes out under them.
    int blocks = 0;
    int worked = 0; // blocks written out
};
// Reads the first page of the most recent report. With no report it returns an empty title and
// zero counts, so a missing sheet fails the comparisons and does not crash.
SheetRead readSheet() {
    SheetRead r;
    const Report* report = PreviewLog::lastReport();
    if (!report) return r;
    for (const QString& t : report->pageTexts(0)) {
        if (t.startsWith("ESTIMATE ANSWERS FOR ")) r.title = t;
        // The match respects case, so the capital heading of a block and the "Round both numbers"
        // line of its explanation are counted separately.
        if (t.startsWith("ROUND TO THE NEAREST ")) ++r.blocks;
        if (t.startsWith("Round both numbers to the nearest ")) ++r.worked;
    }
    return r;
}

} // namespace

TEST_F(EstimationScreens, EveryOpeningStartsAtLevelOneWithAProblemExplained) {
    for (const ScreenCase& e : kScreens) {
        SCOPED_TRACE(e.name);
        // The module state is shared and outlives a screen. Leftovers are planted here, level 3
        // and a set lock, to prove that opening a screen resets them.
        M().digitmode = 3;
        M().value[1] = 1;
        openScreen(e.name);
        // Has to come before the other checks, as all of them go through the pointer.
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->windowTitle(), "ESTIMATE NUMBERS");
        EXPECT_EQ(M().digitmode, 1);
        EXPECT_EQ(M().value[1], 0);
        EXPECT_EQ(c("shpdot").left(), e.markerLeft);
        EXPECT_FALSE(cap(e.first).isEmpty());
        EXPECT_TRUE(c(s->design().tipName).visible());
        EXPECT_TRUE(c(s->design().panels[0].finalLine).visible());
        EXPECT_FALSE(c("picproblem").visible());
        // Division has no such panel. On the others SAME and the solution start disabled, because
        // nothing has been printed yet that they could repeat.
        if (s->has("picpoption")) {
            EXPECT_FALSE(c("picpoption").visible());
            EXPECT_EQ(c("optnew").value(), 1);
            EXPECT_FALSE(c("optsame").enabled());
            EXPECT_FALSE(c("lblsolution").enabled());
        }
        EXPECT_TRUE(cap("Label11").endsWith("with the explanations"));
        s->unload();
        sbt::settle();
    }
}

TEST_F(EstimationScreens, AdditionExplainsTensAndHundredsOfAThreeDigitProblem) {
    openScreen("aestnumsform");
    // Three digits give the ten and the hundred: 350 + 580 = 930 and 300 + 600 = 900. The
    // thousands panel must stay hidden.
    showDrawn("347", "582");
    EXPECT_EQ(cap("lbltip1"), "The numbers in the addition problem above are 3-digit numbers, so you can round "
         "both to the nearest ten or hundred");
    EXPECT_EQ(cap("lbln10th1"), "347 to the nearest ten");
    EXPECT_EQ(cap("lbla10th1"), "350");
    EXPECT_EQ(cap("lbla10thans"), "The answer is 930");
    EXPECT_EQ(cap("lblpans10th"), "The answer is 929");
    EXPECT_TRUE(c("lbla100sol1").visible());
    EXPECT_EQ(cap("lbla100sol1"), "The estimated answer of the problem is 900");
    EXPECT_FALSE(c("lbla1000th").visible());
    EXPECT_FALSE(c("Line12").visible());
    // A two-digit problem after it hides the hundreds panel again.
    showDrawn("45", "78");
    EXPECT_FALSE(c("lbla100th").visible());
    EXPECT_FALSE(c("Line3").visible());
    EXPECT_EQ(cap("lbla10sol1"), "The estimated answer of the problem is 130");
}

TEST_F(EstimationScreens, DivisionShowsTheQuotientsAsTheRunTimeWritesThem) {
    openScreen("destnumsform");
    // Divisor first, as the labels are ordered. The quotients are 460 over 70 and 500 over 100,
    // each with two decimals.
    showDrawn("67", "456");
    EXPECT_EQ(cap("lbld10thans"), "The estimated answer is 6.57");
    EXPECT_EQ(cap("lbldans10th"), "The answer is 6.81");
    EXPECT_EQ(cap("lbld10sol1"), "The estimated answer of the problem is 6.57");
    EXPECT_EQ(cap("lbldest100th"), "The division of estimated numbers 500\u00F7100");
    EXPECT_EQ(cap("lbld100thans"), "The estimated answer is 5.00");
    EXPECT_EQ(cap("lbld100sol1"), "The estimated answer of the problem is 5.00");
    // 49 rounds to 0 at the hundred, which would leave nothing to divide by, so only the tens
    // panel remains with 50 as its divisor.
    showDrawn("49", "456");
    EXPECT_FALSE(c("lbld100th").visible());
    EXPECT_TRUE(c("lbld10th").visible());
}

TEST_F(EstimationScreens, MyProblemRefusesBlankBoxesAndASmallerTopNumber) {
    openScreen("bestnumsform");
    // Kept to show that a refused entry leaves the problem on the screen as it was.
    const QString before = cap("lblsub1");
    typeOwn("25", "40");
    EXPECT_TRUE(c("lblrule").visible());
    EXPECT_EQ(cap("lblrule"), "THE TOP NUMBER MUST BE GREATER THAN OR EQUAL TO THE BOTTOM NUMBER.");
    EXPECT_TRUE(c("picproblem").visible());
    EXPECT_EQ(cap("lblsub1"), before);
    typeOwn("25", "");
    EXPECT_EQ(cap("lblrule"), "THE TEXTBOXES CANNOT BE BLANK. PLEASE ENTER NUMBERS.");
    EXPECT_EQ(c("txttnum1").text(), "25"); // what was typed stays
    // Equal numbers pass, and 40 - 40 is estimated as 0. An accepted entry clears the message,
    // closes the panel and replaces the shown problem, the opposite of each refusal above.
    typeOwn("40", "40");
    EXPECT_FALSE(c("lblrule").visible());
    EXPECT_FALSE(c("picproblem").visible());
    EXPECT_EQ(cap("lblsub1"), "40");
    EXPECT_EQ(cap("lbls10thans"), "The estimated answer is 0");
    EXPECT_EQ(CueLog::last(), "\\wave\\icheck.wav");
}

TEST_F(EstimationScreens, MyProblemBoxesTakeDigitsUpToTheLevelsLength) {
    openScreen("aestnumsform");
    sbt::click(c("fourdigit"));
    sbt::click(c("imgproblem"));
    // The letter and the point are dropped, and the level's four places are full after 1234, so
    // the 5 is dropped too.
    sbt::type(c("txttnum1"), "12a.345");
    EXPECT_EQ(c("txttnum1").text(), "1234");
    EXPECT_EQ(CueLog::last(), "\\wave\\fac3s1.wav");
    sbt::click(c("lblhide"));
    sbt::click(c("twodigit"));
    // Opening the panel again starts with an empty box, and the limit now follows the two-digit
    // level: 234 stops at 23.
    sbt::click(c("imgproblem"));
    EXPECT_EQ(c("txttnum1").text(), "");
    sbt::type(c("txttnum1"), "234");
    EXPECT_EQ(c("txttnum1").text(), "23");
    // 23 + 45 while a four-digit problem was shown: only the tens panel.
    sbt::click(c("lblhide"));
    sbt::click(c("fourdigit"));
    // The panels and the tip go by the digits typed, not by the level chosen, so the two larger
    // panels of the four-digit problem have to disappear.
    typeOwn("23", "45");
    EXPECT_EQ(cap("lbladd1"), "23");
    EXPECT_TRUE(c("lbla10th").visible());
    EXPECT_FALSE(c("lbla100th").visible());
    EXPECT_FALSE(c("lbla1000th").visible());
    EXPECT_EQ(cap("lbltip1"), "The numbers in the addition problem above are 2-digit numbers, so you can round "
         "both to the nearest ten");
}

TEST_F(EstimationScreens, ADivisorThatRoundsToZeroIsRefused) {
    openScreen("destnumsform");
    const QString divisor = cap("lbldiv1");
    // The test is on the rounded divisor. 456 could be divided by 4, but 4 rounds to 0 at the ten
    // and the estimate would have no quotient.
    for (const char* typed : {"0", "4", "00"}) {
        typeOwn("456", typed);
        EXPECT_TRUE(c("lblrule").visible()) << typed;
        EXPECT_TRUE(cap("lblrule").contains("CANNOT DIVIDE BY 0")) << typed;
        EXPECT_TRUE(c("picproblem").visible());
        EXPECT_EQ(cap("lbldiv1"), divisor);
    }
    // The upper box holds the dividend, so the numbers land crosswise: 456 in the second label and
    // 67 in the first. The hundreds panel stays hidden although 67 would round to 100, because a
    // typed division is explained at the ten only.
    typeOwn("456", "67");
    EXPECT_EQ(cap("lbldiv2"), "456");
    EXPECT_EQ(cap("lbldiv1"), "67");
    EXPECT_FALSE(c("lbld100th").visible());
    EXPECT_EQ(cap("lbltip4"), "The numbers in the division problem above are 3-digit numbers, so you can round "
         "both to the nearest ten");
}

TEST_F(EstimationScreens, ARefusedSolveOnTheMultiplicationScreenLocksTheLevelButtons) {
    openScreen("cestnumsform");
    // The refusal leaves value[1] at 1, and that flag is what locks the level buttons on this
    // screen.
    typeOwn("45", "");
    EXPECT_EQ(M().value[1], 1);
    const QString upper = cap("lblmul1");
    // A locked button still stores the new level and moves the marker, but it draws no problem, so
    // for a while the marker and the problem disagree.
    sbt::click(c("fourdigit"));
    EXPECT_EQ(CueLog::last(), "\\wave\\rbutton.wav");
    EXPECT_EQ(M().digitmode, 3);
    EXPECT_EQ(c("shpdot").left(), 8835);
    EXPECT_EQ(cap("lblmul1"), upper); // the problem stays
    // Refresh clears the flag and draws at the stored level, which brings marker and problem
    // together again: two three-digit numbers, and with them the hundreds panel.
    sbt::click(c("lblrefresh"));
    EXPECT_EQ(M().value[1], 0);
    EXPECT_EQ(cap("lblmul1").size(), 3);
    EXPECT_EQ(cap("lblmul2").size(), 3);
    EXPECT_TRUE(c("lblm100th").visible());
    // Hiding the panel after a refusal unlocks the level buttons too.
    typeOwn("45", "");
    EXPECT_EQ(M().value[1], 1);
    // Closing the panel is the second way out of the lock; it clears the flag without drawing. The
    // level button after it draws a two-digit problem at once.
    sbt::click(c("lblhide"));
    EXPECT_EQ(M().value[1], 0);
    sbt::click(c("twodigit"));
    EXPECT_EQ(cap("lblmul1").size(), 2);
}

TEST_F(EstimationScreens, PrintPanelKeepsTheProblemAndItsLevelForSameAndSolution) {
    openScreen("bestnumsform");
    ASSERT_TRUE(sbt::click(c("lblprint1")));
    EXPECT_EQ(c("picpoption").height(), 2430);
    // The first exercise draws a problem of its own and enables SAME and the solution, which both
    // need one to work from.
    ASSERT_TRUE(sbt::click(c("lblexam")));
    EXPECT_EQ(CueLog::last(), "\\wave\\print.wav");
    EXPECT_FALSE(c("picpoption").visible());
    EXPECT_TRUE(c("optsame").enabled());
    EXPECT_TRUE(c("lblsolution").enabled());
    ASSERT_NE(PreviewLog::lastReport(), nullptr);
    EXPECT_EQ(PreviewLog::lastReport()->name(), "DataReport41");
    // The printed problem stays in these two slots of the shared state. They are copied now so
    // that a later sheet can be checked against them.
    const std::int16_t a = M().intval[1], b = M().intval[2];
    EXPECT_GE(a, b);
    EXPECT_GE(a, 10);
    EXPECT_LE(a, 99);

    // A level change on this screen leaves the panel's options; SAME prints
    // the kept problem under the title of the level it was drawn for.
    sbt::click(c("fourdigit"));
    // The screen now stands at four digits while the kept problem has two. That gap is what the
    // rest of the test relies on.
    sbt::click(c("lblprint1"));
    EXPECT_TRUE(c("optsame").enabled());
    ASSERT_TRUE(sbt::click(c("optsame")));
    sbt::click(c("lblexam"));
    // The sheet must go by the kept problem: the same first number, under the two-digit title.
    Report* r = PreviewLog::lastReport();
    EXPECT_EQ(M().intval[1], a);
    EXPECT_TRUE(r->pageTexts(0).contains("ESTIMATE ANSWERS FOR 2-DIGIT SUBTRACTION"));
    EXPECT_TRUE(r->pageTexts(0).contains(QString::number(a)));
    sbt::click(c("lblprint1"));
    sbt::click(c("lblsolution"));
    r = PreviewLog::lastReport();
    EXPECT_TRUE(r->pageTexts(0).contains("ESTIMATE ANSWERS FOR 2-DIGIT SUBTRACTION"));
    // A two-digit problem is rounded to the ten only. A hundreds block would mean that the sheet
    // had taken its level from the screen and not from the problem.
    EXPECT_FALSE(r->pageTexts(0).contains("ROUND TO THE NEAREST HUNDRED AND ESTIMATE THE ANSWER"));
    EXPECT_TRUE(r->pageTexts(0).contains(QString::number(a) + " to the nearest ten"));
    EXPECT_FALSE(c("picpoption").visible());
    closeAllPreviews();
}

TEST_F(EstimationScreens, AdditionLevelButtonsResetThePrintPanel) {
    openScreen("aestnumsform");
    // Printing once is what enables SAME, so that it can be chosen before the level changes.
    sbt::click(c("lblprint1"));
    sbt::click(c("lblexam"));
    sbt::click(c("lblprint1"));
    ASSERT_TRUE(sbt::click(c("optsame")));
    // On this screen a level button closes the print panel and sets it back to a new problem, with
    // SAME and the solution disabled. The subtraction screen leaves those options alone.
    sbt::click(c("threedigit"));
    EXPECT_FALSE(c("picpoption").visible());
    EXPECT_EQ(c("optnew").value(), 1);
    EXPECT_FALSE(c("optsame").enabled());
    EXPECT_FALSE(c("lblsolution").enabled());
    closeAllPreviews();
}

TEST_F(EstimationScreens, DivisionPrintsANewSheetAtOnce) {
    openScreen("destnumsform");
    // Each click draws afresh, so the repeats give the divisor a chance to fall on both sides of
    // 50.
    for (int k = 0; k < 12; ++k) {
        ASSERT_TRUE(sbt::click(c("lblprint1")));
        Report* r = PreviewLog::lastReport();
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->name(), "DataReport43");
        const int divisor = M().intval[1];
        EXPECT_GE(divisor, 20);
        // The heading must appear exactly when the divisor rounds to 100 and not to 0: present
        // from 50 on, absent up to 49.
        EXPECT_EQ(r->pageTexts(0).contains("ROUND TO THE NEAREST HUNDRED AND ESTIMATE THE ANSWER"), divisor >= 50) << divisor;
    }
    closeAllPreviews();
}

// What a level's button names is what its screen draws and its sheets print:
// numbers of those digits, rounded to the same places, under a title naming
// the same digits.
TEST_F(EstimationScreens, SheetAndScreenAgreeOnEachLevel) {
    for (const ScreenCase& e : kScreens) {
        openScreen(e.name);
        const bool division = s->design().op == Op::Div;
        for (const LevelButton& b : s->design().levels) {
            SCOPED_TRACE(testing::Message() << e.name << " " << b.caption);
            ASSERT_TRUE(sbt::click(c(b.name)));
            // The button names the upper number first (division: the dividend).
            std::vector<int> named = numbersIn(b.caption);
            // A caption with one number, such as 2-Digit, means that both numbers have that many
            // digits.
            if (named.size() == 1) named.push_back(named[0]);
            ASSERT_EQ(named.size(), 2u);
            // The first label and the first printed number are the divisor, while the caption
            // names the dividend first.
            if (division) std::swap(named[0], named[1]);
            // Screen and sheet draw their problems separately, so single rounds cannot be
            // compared. For division the count is 1 or 2 depending on the divisor; the sets
            // collect which counts occur over all rounds and are compared at the end.
            std::set<int> screenPanels, sheetBlocks;
            for (int k = 0; k < 15; ++k) {
                sbt::click(c("lblrefresh"));
                EXPECT_EQ(cap(e.first).size(), named[0]) << cap(e.first).toStdString();
                EXPECT_EQ(cap(e.second).size(), named[1]) << cap(e.second).toStdString();
                screenPanels.insert(panelsShown());

                ASSERT_TRUE(sbt::click(c("lblprint1")));
                // Division has already printed at the click above; the other screens have only
                // opened their option panel.
                if (!division) {
                    ASSERT_TRUE(sbt::click(c("lblexam")));
                }
                EXPECT_EQ(QString::number(M().intval[1]).size(), named[0]) << M().intval[1];
                EXPECT_EQ(QString::number(M().intval[2]).size(), named[1]) << M().intval[2];
                const SheetRead sheet = readSheet();
                // Neither side is swapped here, since title and caption both name the upper number
                // first.
                EXPECT_EQ(numbersIn(sheet.title), numbersIn(b.caption)) << sheet.title.toStdString();
                sheetBlocks.insert(sheet.blocks);
                if (!division && k < 3) {
                    sbt::click(c("lblprint1"));
                    ASSERT_TRUE(sbt::click(c("lblsolution")));
                    // The solution works out the problem just printed, so it must write out as
                    // many blocks as the exercise had headings.
                    EXPECT_EQ(readSheet().worked, sheet.blocks);
                }
                closeAllPreviews();
            }
            EXPECT_EQ(screenPanels, sheetBlocks);
        }
        s->unload();
        sbt::settle();
    }
}

// The instruction line and the help name the levels' digits and roundings.
TEST_F(EstimationScreens, InstructionAndHelpNameTheLevels) {
    for (const ScreenCase& e : kScreens) {
        openScreen(e.name);
        const EstimationVariant& v = s->design();
        SCOPED_TRACE(e.name);
        QStringList words;
        for (const LevelButton& b : v.levels) words << b.caption;
        // Joins the captions as a sentence would, "A or B" or "A, B or C". It expects either two
        // or three levels.
        const QString choice = words.size() == 2 ? words.join(" or ") : words[0] + ", " + words[1] + " or " + words[2];
        EXPECT_TRUE(cap("Label11").startsWith("Click on " + choice + " option")) << cap("Label11").toStdString();

        // The places the levels round to at most, as the help writes them.
        int most = 0;
        for (const EstimationLevel& l : estimationLevels(v.op)) most = std::max(most, l.roundings);
        // The index is the largest number of roundings less one: 2 roundings pick "10 and 100". It
        // holds for 1 to 3 roundings only.
        const QString places[] = {"10", "10 and 100", "10, 100 and 1000"};
        QString help;
        // The help row is found by its title. With no matching row the text stays empty and the
        // check below fails. Null steps are skipped.
        for (const help::Row& row : help::estimationHelp())
            if (QString(row.title) == v.helpTitle)
                for (const char* step : row.steps)
                    if (step) help += QString(step) + "\n";
        // The comma is part of the match: without it, an expected "10" would also be found in a
        // help text that goes on with "10 and 100".
        EXPECT_TRUE(help.contains("rounded to the nearest " + places[most - 1] + ",")) << help.toStdString();
        // Where the help counts the digits, they are the levels' own.
        QStringList upper;
        // The help counts the digits of the upper number, which for division is the second one,
        // the dividend.
        for (const EstimationLevel& l : estimationLevels(v.op))
            upper << QString::number(v.op == Op::Div ? l.second.digits : l.first.digits);
        const QString digits = upper.size() == 2 ? upper.join(" or ") : upper[0] + ", " + upper[1] + " or " + upper[2];
        // The division sentence also names the digits of the divisor, taken from the first level.
        // Multiplication is left out of the digit check.
        if (v.op == Op::Div) {
            EXPECT_TRUE(help.contains("a number of " + digits + " digits to divide by a " +
                                      QString::number(estimationLevel(Op::Div, 1).first.digits) + "-digit number"));
        } else if (v.op != Op::Mul) {
            EXPECT_TRUE(help.contains("numbers of " + digits + " digits")) << help.toStdString();
        }
        s->unload();
        sbt::settle();
    }
}
