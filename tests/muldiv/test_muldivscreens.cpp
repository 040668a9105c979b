// The six multiplication and division screens driven as a child drives them.
#include "facilities/muldiv/exercises.h"
#include "platform/cues.h"
#include "platform/frame.h"
#include "platform/preview.h"
#include "platform/random.h"
#include "platform/report.h"
#include "shell/facility.h"
#include "shell/helprows.h"
#include "shell/modulestate.h"
#include "tests/muldiv/printers.h"
#include "tests/support/shots.h"

#include <QElapsedTimer>
#include <QRegularExpression>

using namespace sb;

namespace {

const QString kDiv(QChar(0x00F7));
// The order is shared with solutionColumns and captions in the opening test, which are read by the
// same index. Moving a name here means moving its entries there.
const char* const kScreens[] = {"multiplyfrm", "mmultiplyfrm", "hmultiplyfrm",
                                "divisionfrm", "mdivisionfrm", "hdivisionfrm"};

// Drives one of the six screens; the behaviour tests and the shots share it.
template <class Base>
class MulDivDriver : public Base {
protected:
    // Set by openScreen, which has to run before any other helper, since they all reach their
    // controls through this pointer.
    Screen* s = nullptr;
    // Returns void because the ASSERT macros require it. A failed assertion ends this helper, not
    // the test that called it.
    void openScreen(const char* name) {
        s = sbt::open(name);
        ASSERT_NE(s, nullptr) << name;
    }
    Ctl c(const QString& name) const { return s->ctl(name); }
    // Opens the panel and types one digit per box, in the order given.
    void enter(const QList<std::pair<const char*, QString>>& boxes) {
        // Works from a closed panel and also from one that a refused entry left open, so a test
        // can enter a second problem straight after a refusal.
        ASSERT_TRUE(sbt::click(c("imgproblem")));
        for (const auto& [box, digit] : boxes) sbt::type(c(box), digit);
    }
    // True means that the click took place, not that the problem was accepted: a refused entry
    // returns true as well. Tests tell the two apart by the rule line and the row count.
    bool solve() { return sbt::click(c("lblsolve")); }
    int rows() const { return c("ListView2").lvCount(); }
    // Rows count from 1. The result leaves out column 0, which holds the row number, so index 0
    // here is sub-item 1 of the list.
    QStringList row(int r) const {
        QStringList cols;
        Ctl lv = c("ListView2");
        for (int k = 1; k < lv.lvColumnCount(); ++k) cols << lv.lvSubItem(r, k);
        return cols;
    }
    // The last quotient digit as it reads with the "R" and remainder after it.
    QString lastOnTop(const char* digit, const QString& frame) const {
        // The names of the mark and the value are built from the frame's name: "Frame14" leads to
        // "Frame14R" and "Frame14rem".
        const Ctl mark = c(frame + "R"), value = c(frame + "rem");
        // A text that no caption would match makes a comparison fail with the cause in its
        // message, where reading the captions alone would miss that they cannot be seen.
        if (!sbt::reachable(mark) || !sbt::reachable(value)) return "<hidden>";
        return c(digit).caption() + " " + mark.caption() + " " + value.caption();
    }
    QStringList shownOf(std::initializer_list<const char*> names) const {
        QStringList l;
        for (const char* n : names)
            if (c(n).visible()) l << n;
        return l;
    }
    // Prints an exercise sheet whose first problem is firstRow, then its
    // answer sheet (the preview log holds only that).
    void printAnswerSheet(const QStringList& firstRow) {
        // The exercise sheet has to be printed first, because the solution button is disabled
        // until then and the answers are taken from the problems in ListView1.
        ASSERT_TRUE(sbt::click(c("lblrefresh")));
        ASSERT_TRUE(sbt::click(c("lblexam")));
        Ctl list = c("ListView1");
        // The first drawn problem is replaced with a known one, so the first answer on the sheet
        // can be checked against a fixed text. The other problems stay as drawn.
        list.lvSetSubItem(1, 1, firstRow[0]);
        list.lvSetSubItem(1, 2, firstRow[1]);
        // Printing the exercise closed the option panel, so it is opened again to reach the
        // solution button.
        ASSERT_TRUE(sbt::click(c("lblrefresh")));
        PreviewLog::clear();
        ASSERT_TRUE(sbt::click(c("lblsolution")));
    }
};

class MulDivScreens : public MulDivDriver<sbt::ScreenTest> {};
class MulDivShots : public MulDivDriver<sbt::ShotTest> {};

// One table serves the checks and the pictures, so both see the same sheets. shortSheet marks
// sheets on which question 13 and answer 16 are hidden.
struct AnswerSheetCase {
    const char* screen;
    QStringList firstRow;
    const char *title, *question, *answer;
    bool shortSheet;
};
// The printed answer has no padding: 12 X 13 is 156 here, while the screen writes 0156. For 482, 7
// X 68 = 476 leaves 6, and for 1000, 19 X 52 = 988 leaves 12.
const AnswerSheetCase kAnswerSheets[] = {
    {"mmultiplyfrm", {"12", "13"}, "2X2-DIGIT MULTIPLICATION EXERCISE", "12 X 13", "156", false},
    {"mdivisionfrm", {"482", "7"}, "3-DIGIT DIVISION EXERCISE", "482 \u00F7 7", "68 R 6", true},
    {"hdivisionfrm", {"1000", "19"}, "4-DIGIT DIVISION EXERCISE", "1000 \u00F7 19", "52 R 12", true},
};

} // namespace

TEST_F(MulDivScreens, EachOpensWithADrawnProblemAndItsPrintsDisabled) {
    // These are the lengths of the solution rows, in the order of kScreens. The list itself has
    // one column more, for the row number.
    const int solutionColumns[] = {8, 23, 42, 26, 45, 74};
    const char* captions[] = {"HOW TO DO MULTIPLICATION-E", "HOW TO DO MULTIPLICATION-M", "HOW TO DO MULTIPLICATION-H",
                              "HOW TO DO DIVISION-E",       "HOW TO DO DIVISION-M",       "HOW TO DO DIVISION-H"};
    for (int i = 0; i < 6; ++i) {
        const char* name = kScreens[i];
        SCOPED_TRACE(name);
        // Set to 1 beforehand so that the check for 0 proves that opening resets it, rather than
        // finding a value that was 0 all along.
        M().problemsource = 1; // an own problem solved on another screen
        openScreen(name);
        EXPECT_EQ(M().problemsource, 0);
        EXPECT_EQ(M().solcount, 0);
        EXPECT_TRUE(c("lblque").caption().endsWith(" = "));
        EXPECT_FALSE(c("picpoption").visible());
        EXPECT_FALSE(c("picproblem").visible());
        EXPECT_FALSE(c("lblrule").visible());
        // Reprinting the same problems and printing their answers both need an exercise sheet
        // first, and printing solutions needs a solved problem. None of these exists on a fresh
        // screen.
        EXPECT_FALSE(c("optsame").enabled());
        EXPECT_FALSE(c("lblsolution").enabled());
        EXPECT_FALSE(c("lblprintsol").enabled());
        EXPECT_EQ(c("ListView2").lvColumnCount(), 1 + solutionColumns[i]);
        EXPECT_EQ(s->windowTitle(), captions[i]);
        s->unload();
        sbt::settle();
    }
}

TEST_F(MulDivScreens, DrawnProblemsStayInRangeAndAddUp) {
    struct Range {
        const char *screen, *button, *first, *second;
        int lo1, hi1, lo2, hi2;
    };
    // The bounds are inclusive. For divisions, first is the dividend and second the divisor, and
    // the four-digit screen alone allows a two-digit divisor, up to 20.
    const Range ranges[] = {
        {"multiplyfrm", "lbleasy", "lblen1", "lblen2", 10, 99, 1, 9},
        {"mmultiplyfrm", "lblmedium", "lblmn1", "lblmn2", 10, 99, 10, 99},
        {"hmultiplyfrm", "lblhard", "hn1", "hn2", 100, 999, 100, 999},
        {"divisionfrm", "lbleasy", "lblen1", "ediv", 10, 99, 1, 9},
        {"mdivisionfrm", "lblmedium", "lblmn1", "mdiv", 100, 999, 1, 9},
        {"hdivisionfrm", "lblhard", "lblmn1", "mdiv", 1000, 9999, 1, 20},
    };
    // A fixed seed makes each run draw the same problems, so a failure can be repeated.
    Random::seed(5);
    for (const Range& r : ranges) {
        SCOPED_TRACE(r.screen);
        openScreen(r.screen);
        for (int i = 0; i < 40; ++i) {
            // Each click draws another problem, and its captions are read afresh afterwards.
            ASSERT_TRUE(sbt::click(c(r.button)));
            const int a = c(r.first).caption().toInt(), b = c(r.second).caption().toInt();
            ASSERT_GE(a, r.lo1);
            ASSERT_LE(a, r.hi1);
            ASSERT_GE(b, r.lo2);
            ASSERT_LE(b, r.hi2);
            if (QString(r.screen).contains("multiply")) {
                // The answer is whatever follows " = ", read as a number, so padding does not
                // count: "0156" compares equal to 156.
                ASSERT_EQ(c("lblans").caption().section(" = ", 1).toInt(), a * b);
            } else {
                // The two-digit division screen has no lmq3, so its quotient is read from leq3.
                const QString q = c(s->has("lmq3") ? "lmq3" : "leq3").caption();
                ASSERT_EQ(q.toInt(), a / b);
                ASSERT_EQ(c("lblrem").caption(), "Remainder = " + QString::number(a % b));
            }
        }
        EXPECT_EQ(CueLog::last(), "\\wave\\refresh.wav");
        s->unload();
        sbt::settle();
    }
}

TEST_F(MulDivScreens, OwnMultiplicationsAreWorkedAndListed) {
    openScreen("multiplyfrm");
    // One box takes one digit, so 97 is typed as 9 and then 7.
    enter({{"txttnum1", "9"}, {"txttnum2", "7"}, {"txtbnum1", "7"}});
    ASSERT_TRUE(solve());
    EXPECT_FALSE(c("picproblem").visible());
    EXPECT_EQ(c("lblans").caption(), "97 X 7 = 679");
    EXPECT_EQ(M().problemsource, 1);
    ASSERT_EQ(rows(), 1);
    EXPECT_EQ(row(1), (QStringList{"97", "7", "4", "9", "7", "7", "67", "9"}));
    EXPECT_TRUE(c("lblprintsol").enabled());
    // A leading zero is a valid entry and is kept: the list shows "05", not "5".
    enter({{"txttnum1", "0"}, {"txttnum2", "5"}, {"txtbnum1", "3"}});
    ASSERT_TRUE(solve());
    EXPECT_EQ(c("ListView2").lvText(2), "2");
    EXPECT_EQ(row(2).first(), "05");
    s->unload();

    openScreen("mmultiplyfrm");
    enter({{"txttnum1", "1"}, {"txttnum2", "2"}, {"txtbnum1", "1"}, {"txtbnum2", "3"}});
    ASSERT_TRUE(solve());
    EXPECT_EQ(c("lblans").caption(), "12 X 13 = 0156");
    EXPECT_EQ(shownOf({"mtop1", "mtop2", "mtop3", "mtop4", "matop1", "matop2", "matop3"}), QStringList());
    // Indexes 8 to 10 are the three sum carries. They stay empty because 036 + 0120 carries
    // nothing.
    EXPECT_EQ(row(1).mid(8, 3), (QStringList{"", "", ""}));
    enter({{"txttnum1", "9"}, {"txttnum2", "9"}, {"txtbnum1", "9"}, {"txtbnum2", "9"}});
    ASSERT_TRUE(solve());
    EXPECT_EQ(c("lblans").caption(), "99 X 99 = 9801");
    s->unload();

    openScreen("hmultiplyfrm");
    enter({{"txttnum1", "1"}, {"txttnum2", "2"}, {"txttnum3", "3"},
           {"txtbnum1", "4"}, {"txtbnum2", "5"}, {"txtbnum3", "6"}});
    ASSERT_TRUE(solve());
    EXPECT_EQ(c("lblans").caption(), "123 X 456 = 056088");
    EXPECT_EQ(shownOf({"ht2", "ht3", "ht4", "ht5"}), (QStringList{"ht3", "ht4"}));
    EXPECT_EQ(M().problemsource, 0); // its new-problem button draws again
    EXPECT_EQ(row(1).mid(14, 4), (QStringList{"", "1", "1", ""}));
    enter({{"txttnum1", "9"}, {"txttnum2", "9"}, {"txttnum3", "9"},
           {"txtbnum1", "9"}, {"txtbnum2", "9"}, {"txtbnum3", "9"}});
    ASSERT_TRUE(solve());
    EXPECT_EQ(c("lblans").caption(), "999 X 999 = 998001");
    EXPECT_EQ(rows(), 2);
}

TEST_F(MulDivScreens, OwnDivisionsAreWorkedAndListed) {
    openScreen("divisionfrm");
    // 5 / 4 gives 1 and leaves 1, then 7 comes down to make 17, which gives 4 and leaves 1. The
    // second step needs Frame2, and the remainder stands after that step's digit.
    enter({{"txtlnum1", "4"}, {"txtrnum1", "5"}, {"txtrnum2", "7"}});
    ASSERT_TRUE(solve());
    EXPECT_EQ(c("lblque").caption(), "57 " + kDiv + " 4 = ");
    EXPECT_TRUE(c("Frame2").visible());
    EXPECT_EQ(c("leq3").caption(), "14");
    EXPECT_EQ(c("lblrem").caption(), "Remainder = 1");
    EXPECT_EQ(lastOnTop("etop3", "Frame2"), "4 R 1");
    // 3 is smaller than 4, so the first step already takes 30 and there is no second one. Frame2,
    // shown for the problem before, must be hidden again, and the remainder moves to Frame14.
    enter({{"txtlnum1", "4"}, {"txtrnum1", "3"}, {"txtrnum2", "0"}});
    ASSERT_TRUE(solve());
    EXPECT_FALSE(c("Frame2").visible());
    EXPECT_EQ(lastOnTop("etop1", "Frame14"), "7 R 2");
    // Taking 28 from 30 needs a borrow: the 3 becomes 2 and the 0 becomes 10, so both old digits
    // are struck out.
    EXPECT_TRUE(c("etn1").fontStrikethru() && c("etn2").fontStrikethru());
    EXPECT_EQ(c("emin2").caption(), "10");
    // A division row starts with the divisor, then the dividend. It keeps its full 26 columns for
    // a one-step problem, with those that have nothing to show left empty.
    EXPECT_EQ(row(2), (QStringList{"4", "30", "4", "7 R 2", "2", "10", "3", "0", "2", "8", "______", "0", "2", "", "",
                                   "", "", "", "", "", "-", "", "_", "_", "", ""}));
    s->unload();

    openScreen("mdivisionfrm");
    // 48 / 7 gives 6 and leaves 6, then 2 comes down to make 62. Taking 56 away needs a borrow, so
    // 6 and 2 are struck out with 5 and 12 written for them. Two steps are enough, which keeps
    // Frame4 hidden.
    enter({{"txtlnum1", "7"}, {"txtrnum1", "4"}, {"txtrnum2", "8"}, {"txtrnum3", "2"}});
    ASSERT_TRUE(solve());
    EXPECT_EQ(c("lmq3").caption(), "68");
    EXPECT_EQ(c("lblrem").caption(), "Remainder = 6");
    EXPECT_EQ(shownOf({"mmin5", "mmin6"}), (QStringList{"mmin5", "mmin6"}));
    EXPECT_EQ(c("mmin5").caption() + "/" + c("mmin6").caption(), "5/12");
    EXPECT_TRUE(c("mrn5").fontStrikethru() && c("mrn6").fontStrikethru());
    EXPECT_EQ(c("mrn5").caption() + c("mrn6").caption(), "62");
    EXPECT_FALSE(c("Frame4").visible());
    // 64 / 8 leaves nothing and the 0 that comes down gives another 0. That last step is still
    // shown, so the quotient reads 80 and not 8.
    enter({{"txtlnum1", "8"}, {"txtrnum1", "6"}, {"txtrnum2", "4"}, {"txtrnum3", "0"}});
    ASSERT_TRUE(solve());
    EXPECT_EQ(c("lmq3").caption() + " " + lastOnTop("mtop3", "Frame3"), "80 0 R 0");
    // The earlier borrow leaves nothing behind.
    EXPECT_FALSE(c("mrn5").fontStrikethru() || c("mmin5").visible() || c("mmin6").visible());
    EXPECT_EQ(rows(), 2);
    s->unload();

    // steps is the number of quotient digits, and it decides which of the later panels are shown.
    struct Hard {
        const char *divisor, *dividend, *quotient, *remainder;
        int steps;
    };
    // 9000 / 7 works through 9, 20, 60 and 40, hence four steps. 1570 / 18 has to start with 157,
    // leaves 13 and ends with 130, hence two. The divisor is written with two digits because the
    // screen has two boxes for it.
    const Hard cases[] = {{"07", "9000", "1285", "5", 4}, {"18", "1570", "87", "4", 2},
                          {"20", "9999", "499", "19", 3}, {"99", "1900", "19", "19", 2}};
    openScreen("hdivisionfrm");
    for (const Hard& h : cases) {
        SCOPED_TRACE(h.dividend);
        const QString d(h.divisor), n(h.dividend);
        enter({{"txtlnum1", d.mid(0, 1)}, {"txtlnum2", d.mid(1, 1)}, {"txtrnum1", n.mid(0, 1)},
               {"txtrnum2", n.mid(1, 1)}, {"txtrnum3", n.mid(2, 1)}, {"txtrnum4", n.mid(3, 1)}});
        ASSERT_TRUE(solve());
        EXPECT_EQ(c("lmq3").caption(), h.quotient);
        EXPECT_EQ(c("lblrem").caption(), QString("Remainder = ") + h.remainder);
        // Frame4 belongs to the third step and Frame6 to the fourth. Cases with more and fewer
        // steps alternate, so a panel left over from the problem before is noticed.
        EXPECT_EQ(c("Frame4").visible(), h.steps >= 3);
        EXPECT_EQ(c("Frame6").visible(), h.steps == 4);
    }
    // The screen still shows the last case, 1900 / 99, whose second step is 910 - 891 = 19.
    EXPECT_EQ(lastOnTop("mtop3", "Frame3"), "9 R 19");
    EXPECT_EQ(rows(), 4);
    // Row 1 is still 9000 / 7 after three more problems. Its fourth step ends with 40 - 35 = 5.
    EXPECT_EQ(row(1)[51], "5");
    EXPECT_EQ(row(2).mid(66, 5), (QStringList{"4", "10", "_", "0", "6"}));
}

TEST_F(MulDivScreens, RefusedEntriesSayWhyAndAddNoRow) {
    struct Refusal {
        const char* screen;
        QList<std::pair<const char*, QString>> boxes;
        const char* rule; // start of the rule-line text
    };
    const Refusal cases[] = {
        {"multiplyfrm", {{"txttnum1", "9"}, {"txtbnum1", "7"}}, "THE TEXTBOXES CANNOT BE BLANK"},
        {"divisionfrm", {{"txtlnum1", "0"}, {"txtrnum1", "5"}, {"txtrnum2", "7"}}, "WE CANNOT DIVIDE BY ZERO"},
        {"divisionfrm", {{"txtlnum1", "7"}, {"txtrnum1", "0"}, {"txtrnum2", "0"}}, "THE NUMBER TO BE DIVIDED"},
        {"mdivisionfrm", {{"txtlnum1", "0"}, {"txtrnum1", "4"}, {"txtrnum2", "8"}, {"txtrnum3", "2"}},
         "WE CANNOT DIVIDE BY ZERO"},
        {"hdivisionfrm",
         {{"txtlnum1", "0"}, {"txtlnum2", "0"}, {"txtrnum1", "1"}, {"txtrnum2", "2"}, {"txtrnum3", "3"},
          {"txtrnum4", "4"}},
         "WE CANNOT DIVIDE BY ZERO"},
        {"hdivisionfrm",
         {{"txtlnum1", "1"}, {"txtlnum2", "2"}, {"txtrnum1", "0"}, {"txtrnum2", "0"}, {"txtrnum3", "0"},
          {"txtrnum4", "0"}},
         "THE NUMBER TO BE DIVIDED"},
    };
    for (const Refusal& r : cases) {
        SCOPED_TRACE(std::string(r.screen) + " " + r.rule);
        openScreen(r.screen);
        // Kept before the entry, so that the drawn problem can be shown to be unchanged after the
        // refusal.
        const QString shown = c("lblque").caption();
        enter(r.boxes);
        ASSERT_TRUE(solve());
        EXPECT_TRUE(c("lblrule").visible());
        // The start of the text is compared, which tells the reasons apart and leaves the rest of
        // the wording free.
        EXPECT_TRUE(c("lblrule").caption().startsWith(r.rule)) << c("lblrule").caption().toStdString();
        // The panel stays open with the digits, so the old problem does not look solved.
        EXPECT_TRUE(c("picproblem").visible());
        // The first box stands for all of them: it must still hold what was typed, so that the
        // entry can be corrected without starting again.
        EXPECT_EQ(c(r.boxes.first().first).text(), r.boxes.first().second);
        EXPECT_EQ(c("lblque").caption(), shown);
        EXPECT_EQ(rows(), 0);
        EXPECT_EQ(M().solcount, 0);
        // Nothing was added to the list, so there is nothing to print.
        EXPECT_FALSE(c("lblprintsol").enabled());
        // Hiding the panel hides the reason too.
        ASSERT_TRUE(sbt::click(c("lblhide")));
        EXPECT_FALSE(c("lblrule").visible());
        s->unload();
        sbt::settle();
    }
}

TEST_F(MulDivScreens, PastedZeroDivisorNeverReachesTheQuotientSearch) {
    openScreen("hdivisionfrm");
    // The panel is opened here directly and not with enter(), because that helper types its digits
    // and this test has to set the text itself.
    ASSERT_TRUE(sbt::click(c("imgproblem")));
    // Text put in past the key filter, as a paste does.
    for (const auto& [box, text] : {std::pair{"txtlnum1", "0"}, {"txtlnum2", " "}, {"txtrnum1", "1"},
                                    {"txtrnum2", "2"}, {"txtrnum3", "3"}, {"txtrnum4", "4"}})
        c(box).setText(text);
    // Searching for a quotient digit by multiples of zero has no end to reach, so the refusal must
    // come before the search. The time limit holds the click to a prompt return, while the rule
    // line and the empty list show that the entry was refused.
    QElapsedTimer t;
    t.start();
    ASSERT_TRUE(solve());
    EXPECT_LT(t.elapsed(), 2000);
    EXPECT_TRUE(c("lblrule").visible());
    EXPECT_EQ(rows(), 0);
    // Then a sound problem is solved and takes row 1.
    c("txtlnum2").setText("7");
    // One divisor box has changed and the dividend 1234 is still in its boxes. The problem is now
    // 1234 / 07, and 7 X 176 = 1232 gives the quotient 176.
    ASSERT_TRUE(solve());
    EXPECT_FALSE(c("lblrule").visible());
    EXPECT_EQ(rows(), 1);
    EXPECT_EQ(c("ListView2").lvText(1), "1");
    EXPECT_EQ(c("lmq3").caption(), "176");
}

TEST_F(MulDivScreens, ARefusalDoesNotTakeARowNumber) {
    openScreen("hdivisionfrm");
    enter({{"txtlnum1", "1"}, {"txtlnum2", "2"}, {"txtrnum1", "0"}, {"txtrnum2", "0"}, {"txtrnum3", "0"},
           {"txtrnum4", "0"}});
    ASSERT_TRUE(solve());
    EXPECT_EQ(rows(), 0);
    enter({{"txtlnum1", "1"}, {"txtlnum2", "8"}, {"txtrnum1", "1"}, {"txtrnum2", "5"}, {"txtrnum3", "7"},
           {"txtrnum4", "0"}});
    ASSERT_TRUE(solve());
    ASSERT_EQ(rows(), 1);
    // The number follows the rows in the list, not the attempts: the refusal before it does not
    // make this row 2.
    EXPECT_EQ(c("ListView2").lvText(1), "1");
    const QStringList r = row(1);
    // Three of the four bars in the expected text are separators. The remaining one belongs to the
    // row itself.
    EXPECT_EQ(r[2] + "|" + r[3] + "|" + r[13] + "|" + r[14], "18|8 7 R 4|||_______");
    EXPECT_EQ(r[17] + r[60], "2_");
    // These twenty columns belong to the third and fourth steps, which 1570 / 18 does not have.
    EXPECT_EQ(r.mid(32, 20).join(""), "");
    EXPECT_EQ(r[52] + r[53], "--");
}

TEST_F(MulDivScreens, ExerciseAndSolutionPrints) {
    openScreen("mmultiplyfrm");
    ASSERT_TRUE(sbt::click(c("lblrefresh")));
    EXPECT_TRUE(c("picpoption").visible());
    // Cleared so that the list compared below holds just the report that this click shows.
    PreviewLog::clear();
    ASSERT_TRUE(sbt::click(c("lblexam")));
    EXPECT_EQ(PreviewLog::shown(), QStringList{"DataReport2"});
    EXPECT_FALSE(c("picpoption").visible());
    // From here on there is a sheet of listed problems, so its answers can be printed and the same
    // problems can be chosen again.
    EXPECT_TRUE(c("lblsolution").enabled());
    EXPECT_TRUE(c("optsame").enabled());
    Ctl list = c("ListView1");
    ASSERT_EQ(list.lvCount(), 4);
    // Sub-item 1 is the first number of a problem. It is read before the second print, because an
    // unwanted new draw would overwrite the list.
    const QString first = list.lvSubItem(1, 1);
    // SAME prints the same problems again.
    ASSERT_TRUE(sbt::click(c("lblrefresh")));
    ASSERT_TRUE(sbt::click(c("optsame")));
    ASSERT_TRUE(sbt::click(c("lblexam")));
    EXPECT_EQ(c("ListView1").lvSubItem(1, 1), first);
    ASSERT_NE(PreviewLog::lastReport(), nullptr);
    EXPECT_TRUE(PreviewLog::lastReport()->pageTexts(0).contains("2X2-DIGIT MULTIPLICATION EXERCISE"));

    // The own problems print, one band each.
    enter({{"txttnum1", "1"}, {"txttnum2", "2"}, {"txtbnum1", "1"}, {"txtbnum2", "3"}});
    ASSERT_TRUE(solve());
    ASSERT_TRUE(sbt::click(c("lblprintsol")));
    EXPECT_EQ(PreviewLog::shown().last(), "DataReport59");
    EXPECT_EQ(CueLog::last(), "\\wave\\print.wav");
    // One own problem was solved, so there is one record. The exercise problems printed before it
    // are not part of this report.
    EXPECT_EQ(PreviewLog::lastReport()->dataSource()->recordCount(), 1);
    s->unload();
    sbt::settle();

    // The 2-by-1 screen prints its solutions without a sound.
    openScreen("multiplyfrm");
    enter({{"txttnum1", "9"}, {"txttnum2", "7"}, {"txtbnum1", "7"}});
    ASSERT_TRUE(solve());
    // Entering and solving come before this point, so the empty log below speaks for the print
    // alone.
    CueLog::clear();
    ASSERT_TRUE(sbt::click(c("lblprintsol")));
    EXPECT_EQ(PreviewLog::shown().last(), "DataReport58");
    EXPECT_TRUE(CueLog::names().isEmpty());
}

TEST_F(MulDivScreens, AnswerSheetsAnswerTheListedProblems) {
    for (const AnswerSheetCase& sh : kAnswerSheets) {
        SCOPED_TRACE(sh.screen);
        openScreen(sh.screen);
        printAnswerSheet(sh.firstRow);
        EXPECT_FALSE(c("picpoption").visible());
        // The helper cleared the log after the exercise sheet, so exactly one name is left.
        ASSERT_EQ(PreviewLog::shown(), QStringList{"answersheet1"});
        Report* r = PreviewLog::lastReport();
        ASSERT_NE(r, nullptr);
        const QStringList texts = r->pageTexts(0);
        EXPECT_TRUE(texts.contains(sh.title));
        EXPECT_EQ(r->control("Section1", "lq1").caption(), sh.question);
        EXPECT_EQ(r->control("Section1", "la1").caption(), sh.answer);
        // Question 13 and answer 16 are sampled from the last part of the sheet, which the short
        // form hides.
        EXPECT_EQ(r->control("Section1", "lq13").visible(), !sh.shortSheet);
        EXPECT_EQ(r->control("Section1", "la16").visible(), !sh.shortSheet);
        closeAllPreviews();
        s->unload();
        sbt::settle();
    }
}

TEST_F(MulDivShots, AnswerSheets) {
    for (const AnswerSheetCase& sh : kAnswerSheets) {
        openScreen(sh.screen);
        printAnswerSheet(sh.firstRow);
        // The screen is part of the name because all three sheets come from the same report and
        // need names of their own.
        lastPdf(QString("answersheet1_") + sh.screen);
        closeAllPreviews();
        s->unload();
        sbt::settle();
    }
}

TEST_F(MulDivShots, Pictures) {
    struct Shot {
        const char* screen;
        QList<std::pair<const char*, QString>> boxes;
    };
    const Shot shots[] = {
        {"multiplyfrm", {{"txttnum1", "9"}, {"txttnum2", "7"}, {"txtbnum1", "7"}}},
        {"mmultiplyfrm", {{"txttnum1", "9"}, {"txttnum2", "9"}, {"txtbnum1", "9"}, {"txtbnum2", "9"}}},
        {"hmultiplyfrm",
         {{"txttnum1", "1"}, {"txttnum2", "2"}, {"txttnum3", "3"}, {"txtbnum1", "4"}, {"txtbnum2", "5"},
          {"txtbnum3", "6"}}},
        {"divisionfrm", {{"txtlnum1", "4"}, {"txtrnum1", "5"}, {"txtrnum2", "7"}}},
        {"mdivisionfrm", {{"txtlnum1", "7"}, {"txtrnum1", "4"}, {"txtrnum2", "8"}, {"txtrnum3", "2"}}},
        {"hdivisionfrm",
         {{"txtlnum1", "0"}, {"txtlnum2", "7"}, {"txtrnum1", "9"}, {"txtrnum2", "0"}, {"txtrnum3", "0"},
          {"txtrnum4", "0"}}},
    };
    for (const Shot& sh : shots) {
        openScreen(sh.screen);
        enter(sh.boxes);
        // Taken before solving, since an accepted problem closes the panel that this picture is
        // meant to show.
        shot(QString(sh.screen) + "_myproblem");
        ASSERT_TRUE(solve());
        shot(sh.screen);
        // The worked solution as printed.
        ASSERT_TRUE(sbt::click(c("lblprintsol")));
        lastPdf(QString(sh.screen) + "_solution");
        closeAllPreviews();
        s->unload();
        sbt::settle();
    }
    // 30 / 4 and 45 / 8 take one step and 73 / 3 takes two, so the printed list holds both layouts
    // under one another.
    openScreen("divisionfrm");
    enter({{"txtlnum1", "4"}, {"txtrnum1", "3"}, {"txtrnum2", "0"}});
    solve();
    shot("divisionfrm_onestep");
    enter({{"txtlnum1", "8"}, {"txtrnum1", "4"}, {"txtrnum2", "5"}});
    solve();
    enter({{"txtlnum1", "3"}, {"txtrnum1", "7"}, {"txtrnum2", "3"}});
    solve();
    ASSERT_TRUE(sbt::click(c("lblprintsol")));
    lastPdf("divisionfrm_solutions");
    closeAllPreviews();
    s->unload();
    openScreen("mdivisionfrm");
    // 3, 13 and 15 are divided in turn, so 735 / 3 = 245 uses all three steps.
    enter({{"txtlnum1", "3"}, {"txtrnum1", "7"}, {"txtrnum2", "3"}, {"txtrnum3", "5"}});
    solve();
    shot("mdivisionfrm_threestep");
    // The dividend is 012, which adds a row with a leading zero to the printed list.
    enter({{"txtlnum1", "9"}, {"txtrnum1", "0"}, {"txtrnum2", "1"}, {"txtrnum3", "2"}});
    solve();
    ASSERT_TRUE(sbt::click(c("lblprintsol")));
    lastPdf("mdivisionfrm_solutions");
    closeAllPreviews();
    s->unload();
    openScreen("hdivisionfrm");
    // Each text is the dividend and then the divisor. 4505 / 15 = 300 and 7426 / 7 = 1060 have
    // zeros in the quotient, 2005 / 13 = 154 takes three steps, and a single-digit divisor is
    // padded to fill both boxes.
    for (const char* p : {"1570 18", "2005 13", "4505 15", "9999 20", "7426 7"}) {
        const QString n = QString(p).section(' ', 0, 0), d = QString(p).section(' ', 1).rightJustified(2, '0');
        enter({{"txtlnum1", d.mid(0, 1)}, {"txtlnum2", d.mid(1, 1)}, {"txtrnum1", n.mid(0, 1)},
               {"txtrnum2", n.mid(1, 1)}, {"txtrnum3", n.mid(2, 1)}, {"txtrnum4", n.mid(3, 1)}});
        solve();
        // Named by the dividend alone, so the dividends in the list above have to differ or one
        // picture would take the name of another.
        shot("hdivisionfrm_" + n);
    }
    ASSERT_TRUE(sbt::click(c("lblprintsol")));
    lastPdf("hdivisionfrm_solutions");
    closeAllPreviews();
    sbt::click(c("lblrefresh"));
    shot("hdivisionfrm_panel");
}

TEST_F(MulDivScreens, InstructionsScrollOutOfTheirBox) {
    for (const char* name : {"mmultiplyfrm", "hmultiplyfrm"}) {
        SCOPED_TRACE(name);
        openScreen(name);
        EXPECT_TRUE(c("lblecondition").caption().startsWith("Instruction:1 - "));
        // The larger multiplication has one instruction more. The count would also rise if the
        // text were added to instead of replaced.
        EXPECT_EQ(c("lblecondition").caption().count("Instruction:"), QString(name) == "mmultiplyfrm" ? 5 : 6);
        c("VScroll1").setValue(100);
        // At 100 the label has moved up by its whole height, so its last line has just left the
        // top of the box. At 0 it is back at the start.
        EXPECT_EQ(c("lblecondition").top(), -c("lblecondition").height());
        c("VScroll1").setValue(0);
        EXPECT_EQ(c("lblecondition").top(), 0);
        s->unload();
        sbt::settle();
    }
}

// Every bring-down arrow ends with its tip on the digit it brings down, or on
// the borrow written over that digit.
TEST_F(MulDivScreens, BringDownArrowsReachTheirDigits) {
    // An empty borrow means that the arrow points at the digit itself. Otherwise it must stop at
    // the borrow written above that digit.
    struct Case {
        const char* screen;
        QString divisor, dividend;
        const char *arrow, *digit, *borrow;
    };
    const Case cases[] = {
        {"divisionfrm", "4", "57", "id1", "ern2", ""},
        {"mdivisionfrm", "3", "735", "md7", "mrrrn6", ""},
        {"mdivisionfrm", "3", "735", "md5", "mrrrn3", ""},
        // 2005 / 13, third panel: the 5 comes down to 55, the 0 under its borrow.
        {"hdivisionfrm", "13", "2005", "md11", "mrrrn7", ""},
        {"hdivisionfrm", "13", "2005", "md10", "mrn9", "mmin10"},
        // 9000 / 7, last panel: the last 0 comes down under its borrow.
        {"hdivisionfrm", "07", "9000", "md13", "mrrrrrn8", "mmin20"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.screen) + " " + k.arrow);
        openScreen(k.screen);
        QList<std::pair<const char*, QString>> boxes;
        // The digits fill the boxes from the first one on, so each number must be written with as
        // many digits as its screen has boxes, as "07" is for the four-digit screen.
        const char* left[] = {"txtlnum1", "txtlnum2"};
        const char* right[] = {"txtrnum1", "txtrnum2", "txtrnum3", "txtrnum4"};
        for (int i = 0; i < k.divisor.size(); ++i) boxes << std::pair{left[i], k.divisor.mid(i, 1)};
        for (int i = 0; i < k.dividend.size(); ++i) boxes << std::pair{right[i], k.dividend.mid(i, 1)};
        enter(boxes);
        ASSERT_TRUE(solve());
        const Ctl arrow = c(k.arrow), digit = c(k.digit);
        ASSERT_TRUE(arrow.visible());
        ASSERT_TRUE(digit.visible());
        // The arrow points down, so its tip is the bottom edge of its control.
        const int tip = arrow.top() + arrow.height();
        if (*k.borrow) {
            const Ctl borrow = c(k.borrow);
            ASSERT_TRUE(borrow.visible());
            // The borrow may reach at most 15 units into the digit's box, so the digit below it
            // stays readable.
            EXPECT_LE(borrow.top() + borrow.height(), digit.top() + 15);
            EXPECT_LE(tip, borrow.top());
            // The tip must end above the borrow but no more than 30 units away, so that the arrow
            // neither crosses it nor stops short.
            EXPECT_GE(tip, borrow.top() - 30);
        } else {
            EXPECT_GE(tip, digit.top());
            // The tip has to land in the upper half of the digit's box. Further down it would run
            // through the figure.
            EXPECT_LE(tip, digit.top() + digit.height() / 2);
        }
        // Height alone would accept an arrow over the wrong column, so the centres of the two must
        // also lie close together.
        EXPECT_LT(std::abs(arrow.left() + arrow.width() / 2 - (digit.left() + digit.width() / 2)), 120);
        s->unload();
        sbt::settle();
    }
}

// "2X1-DIGIT" names the digits of both numbers, "4-DIGIT" those of the dividend.
TEST(MulDivHelp, TitlesAndHelpNameTheDigitsOfTheirRanges) {
    // Counts the digits of the upper bound: a range up to 99 gives 2.
    auto digits = [](const sb::muldiv::Range& r) { return int(QString::number(r.highest).size()); };
    // In "2X1-DIGIT" the groups are 2 and 1. In "4-DIGIT" the second group is empty and would read
    // as 0.
    static const QRegularExpression kDigits("(\\d)(?:X(\\d))?-DIGIT", QRegularExpression::CaseInsensitiveOption);
    using sb::muldiv::Topic;
    for (Topic t : {Topic::Mul2x1, Topic::Mul2x2, Topic::Mul3x3, Topic::Div2, Topic::Div3, Topic::Div4}) {
        const sb::muldiv::TopicFacts& f = sb::muldiv::facts(t);
        SCOPED_TRACE(f.screen);
        // The first number must have the same digit count at both ends of its range, or no single
        // digit count could name it. The second is left out, as a divisor may run from 1 to 20.
        EXPECT_EQ(QString::number(f.first.lowest).size(), digits(f.first));
        const sb::facility::Design* d = sb::facility::designOf(f.screen);
        ASSERT_NE(d, nullptr);
        const sb::help::Row* row = nullptr;
        // The screen's design and its help row are linked by the title text alone, so a title
        // changed in one place but not in the other leaves row null and fails below.
        for (const sb::help::Row& r : sb::help::muldivHelp())
            if (QString(r.title) == d->frame.helpTitle) row = &r;
        ASSERT_NE(row, nullptr);
        QStringList texts{f.exerciseTitle, f.solutionTitle, row->title, row->facility, row->purpose};
        // Unused step entries are null and must be skipped before they are turned into text.
        for (const char* step : row->steps)
            if (step) texts << step;
        int named = 0;
        for (const QString& text : texts)
            for (const auto& m : kDigits.globalMatch(text)) {
                EXPECT_EQ(m.captured(1).toInt(), digits(f.first)) << text.toStdString();
                // A multiplication has to name both numbers: text with just one digit count leaves
                // the second group at 0 and fails.
                if (!sb::muldiv::isDivision(t)) {
                    EXPECT_EQ(m.captured(2).toInt(), digits(f.second)) << text.toStdString();
                }
                ++named;
            }
        // Without this count the test would pass on texts that name no digits at all, since the
        // loop would then compare nothing.
        EXPECT_GE(named, 5);
    }
}
