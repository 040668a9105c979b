// The six addition and subtraction screens driven as a child uses them.
#include "facilities/addsub/addsubscreens.h"
#include "facilities/addsub/columnwork.h"
#include "facilities/addsub/exercises.h"
#include "platform/cues.h"
#include "platform/frame.h"
#include "platform/random.h"
#include "shell/helprows.h"
#include "shell/modulestate.h"
#include "tests/support/harness.h"

#include <QRegularExpression>
#include <QTest>

using namespace sb;
using namespace sb::addsub;

namespace {

// Holds what differs from screen to screen, so that one loop can put all six through the same
// checks.
struct ScreenCase {
    const char* name;
    Op op;
    Level level;
    const char* newProblem;
    const char* printPanel;
    const char* helpHeading; // what the help screen shows for the screen's help title
    // True where minimising plays no sound; the test compares it with whether the cue log is
    // empty.
    bool silentMinimise;
    const char* caption;
};

// The texts are compared letter for letter and do not follow one pattern: some captions repeat the
// help heading and others do not. Each has to be entered as its screen shows it, not derived from
// a neighbour.
const ScreenCase kScreens[] = {
    {"additionform", Op::Add, Level::E, "lbleasy", "lblprint",
     "2-DIGIT NUMBERS ADDITION", false, "HOW TO DO ADDITION-E"},
    {"madditionform", Op::Add, Level::M, "lblmedium", "lblrefresh",
     "3-DIGIT NUMBERS ADDITION", false, "3-DIGIT NUMBERS ADDITION"},
    {"hadditionform", Op::Add, Level::H, "lblhard", "lblrefresh",
     "4-DIGIT NUMBERS ADDITION", false, "HOW TO DO ADDITION-H"},
    {"subtractfrm", Op::Sub, Level::E, "lbleasy", "lblrefresh",
     "2-DIGIT NUMBERS SUBTRACTION", true, "HOW TO DO SUBTRACTION-E"},
    {"msubtractfrm", Op::Sub, Level::M, "lblmedium", "lblrefresh",
     "3-DIGIT NUMBERS SUBTRACTION", true, "HOW TO SUBTRACTION-M"},
    {"hsubtractfrm", Op::Sub, Level::H, "lblhard", "lblrefresh",
     "4-DIGIT NUMBERS SUBTRACTION", true, "HOW TO DO SUBTRACTION-H"},
};

// The helpers type into whatever box has the focus, so they exercise the screens' own movement
// from box to box. Some checks on focus or text therefore depend on the boxes having been filled
// in order before.
class AddSubScreens : public sbt::ScreenTest {
protected:
    void SetUp() override {
        sbt::ScreenTest::SetUp();
        // Seeded after the base set-up, so each test starts from the same point in the random
        // sequence whatever ran before it.
        Random::seed(17);
    }
    // Keys go where the focus is, as a child types without clicking.
    static void typeHere(Screen* s, const QString& keys) {
        for (QChar ch : keys) {
            // Looked up anew for each key, because a digit that fills its box moves the focus to
            // the next one.
            QWidget* w = s->focusWidget();
            ASSERT_NE(w, nullptr);
            // A backspace character in the text stands for the Backspace key; other characters are
            // typed as they are.
            if (ch == '\b') QTest::keyClick(w, Qt::Key_Backspace);
            else QTest::keyClicks(w, QString(ch));
        }
        sbt::settle();
    }
    // Without a focused widget the name is empty, so a comparison with a box name fails cleanly
    // instead of following a null pointer.
    static QString focusName(Screen* s) { return s->focusWidget() ? s->focusWidget()->objectName() : QString(); }
    // Sends both numbers as one run of digits and relies on the boxes to divide them. Opening the
    // panel empties the boxes and focuses the first. Each number needs its full count of digits: a
    // short top number draws digits of the bottom one into its boxes and leaves the end empty.
    static void enter(Screen* s, const QString& top, const QString& bottom) {
        sbt::click(s->ctl("imgproblem"));
        typeHere(s, top + bottom);
    }
    // Reads the first k columns after the row number, which is the text of the list item itself
    // and not one of its sub-items.
    static QStringList row(Screen* s, int r, int k) {
        QStringList out;
        for (int c = 1; c <= k; ++c) out << s->ctl("ListView2").lvSubItem(r, c);
        return out;
    }
};

} // namespace

// The shared module state is made dirty before each screen opens, so the zeros found afterwards
// must come from loading. The problem on display is then worked out again here and compared with
// the answer the screen gives.
TEST_F(AddSubScreens, EveryLoadStartsAfreshWithAGeneratedProblemWorkedAtOnce) {
    for (const ScreenCase& c : kScreens) {
        M().problemsource = 1; // an own problem solved on another screen
        M().solcount = 7;
        Screen* s = sbt::open(c.name);
        ASSERT_NE(s, nullptr) << c.name;
        EXPECT_EQ(s->windowTitle(), c.caption);
        EXPECT_EQ(M().problemsource, 0) << c.name;
        EXPECT_EQ(M().solcount, 0);
        EXPECT_FALSE(s->ctl("picpoption").visible());
        EXPECT_FALSE(s->ctl("picproblem").visible());
        EXPECT_FALSE(s->ctl("lblrule").visible());
        EXPECT_EQ(s->ctl("optnew").value(), 1);
        EXPECT_FALSE(s->ctl("optsame").enabled());
        EXPECT_FALSE(s->ctl("lblsolution").enabled());
        EXPECT_FALSE(s->ctl("lblprintsol").enabled());
        EXPECT_EQ(s->ctl("lblprintsol").caption(), "      Solution");
        EXPECT_EQ(s->ctl("ListView1").lvColumnCount(), 11);
        // The extra column holds the row number, which comes before the columns of the solution.
        EXPECT_EQ(s->ctl("ListView2").lvColumnCount(), solutionColumns(c.op, c.level) + 1);
        EXPECT_EQ(s->ctl("ListView1").lvCount(), 0);

        const ColumnNames& n = columnNames(c.op, c.level);
        const int top = s->ctl(n.topNumber).caption().toInt(), bottom = s->ctl(n.bottomNumber).caption().toInt();
        // Testing the smaller against the lowest and the larger against the highest puts both
        // numbers in the level's range.
        EXPECT_GE(std::min(top, bottom), levelRange(c.level).lowest);
        EXPECT_LE(std::max(top, bottom), levelRange(c.level).highest);
        const QString sign = c.op == Op::Add ? " + " : " - ";
        const QString problem = s->ctl(n.topNumber).caption() + sign + s->ctl(n.bottomNumber).caption() + " = ";
        EXPECT_EQ(s->ctl("lblque").caption(), problem);
        const int result = c.op == Op::Add ? top + bottom : top - bottom;
        // Takes the text after the equals sign. Reading it as a number ignores the leading zeros,
        // so an answer of 00 equals 0.
        EXPECT_EQ(s->ctl("lblans").caption().section(" = ", 1).toInt(),
                  result);

        // The new-problem button draws another problem of the same level.
        CueLog::clear();
        EXPECT_TRUE(sbt::click(s->ctl(c.newProblem)));
        EXPECT_EQ(CueLog::last(), "\\wave\\refresh.wav");
        // The screen is removed and its pending work settled before the next pass changes the
        // shared state again.
        s->unload();
        sbt::settle();
    }
}

// The log is cleared just before minimising, so its being empty tells whether that one click was
// silent. Help is opened and closed while the screen is still there, and after its own close the
// frame must no longer find the screen.
TEST_F(AddSubScreens, FrameButtonsHelpMinimiseAndClose) {
    for (const ScreenCase& c : kScreens) {
        Screen* s = sbt::open(c.name);
        CueLog::clear();
        sbt::click(s->ctl("lblminimize"));
        EXPECT_EQ(CueLog::names().isEmpty(), c.silentMinimise) << c.name;
        sbt::click(s->ctl("lblhelp"));
        Screen* help = frame().find("helpform");
        ASSERT_NE(help, nullptr);
        EXPECT_EQ(help->ctl("ftitle").caption(), c.helpHeading) << c.name;
        sbt::click(help->ctl("lblclose"));
        sbt::click(s->ctl("lblclose"));
        EXPECT_EQ(frame().find(c.name), nullptr);
    }
}

TEST_F(AddSubScreens, DigitsTypedInReadingOrderWalkThroughTheBoxesAndSolve) {
    Screen* s = sbt::open("additionform");
    sbt::click(s->ctl("imgproblem"));
    EXPECT_TRUE(s->ctl("picproblem").visible());
    EXPECT_EQ(focusName(s), "txttnum1");
    // Each digit fills one box and leads to the next: 4 and 7 become the top number, 3 and 8 the
    // bottom one.
    typeHere(s, "4738");
    EXPECT_EQ(focusName(s), "txtbnum2"); // the last box keeps the focus
    EXPECT_EQ(s->ctl("txttnum2").text(), "7");
    EXPECT_EQ(s->ctl("txtbnum1").text(), "3");
    CueLog::clear();
    sbt::click(s->ctl("lblsolve"));
    // The whole list is compared, so solving must play this one sound and nothing else.
    EXPECT_EQ(CueLog::names(), QStringList({"\\wave\\fac3s1.wav"}));
    EXPECT_FALSE(s->ctl("picproblem").visible());
    EXPECT_EQ(M().problemsource, 1);
    EXPECT_EQ(s->ctl("lblque").caption(), "47 + 38 = ");
    EXPECT_EQ(s->ctl("lblans").caption(), "47 + 38 = 85");
    EXPECT_EQ(s->ctl("ListView2").lvText(1), "1");
    // The columns are the two numbers, the carry, their four digits and the two digits of the
    // result. Here 7 + 8 = 15 writes 5 and carries 1, and 4 + 3 + 1 = 8.
    EXPECT_EQ(row(s, 1, 9), QStringList({"47", "38", "1", "4", "7", "3", "8", "8", "5"}));
    EXPECT_TRUE(s->ctl("lblprintsol").enabled());

    // The same problem again gets its own row, numbered 2; leading zeros stay.
    enter(s, "47", "38");
    sbt::click(s->ctl("lblsolve"));
    enter(s, "05", "03");
    sbt::click(s->ctl("lblsolve"));
    // The answer keeps the width of the boxes, so 5 + 3 is shown as 08.
    EXPECT_EQ(s->ctl("lblans").caption(), "05 + 03 = 08");
    EXPECT_EQ(s->ctl("ListView2").lvCount(), 3);
    EXPECT_EQ(s->ctl("ListView2").lvText(2), "2");
    EXPECT_EQ(row(s, 2, 9), row(s, 1, 9));
    EXPECT_EQ(row(s, 3, 2), QStringList({"05", "03"}));
    EXPECT_EQ(M().solcount, 3);

    // The question picture works the problem on display again.
    sbt::click(s->ctl("easyque"));
    EXPECT_EQ(s->ctl("lblans").caption(), "05 + 03 = 08");
    // Working the displayed problem again shows its answer but adds no row, so the count stays at
    // 3.
    EXPECT_EQ(s->ctl("ListView2").lvCount(), 3);
}

// The first problem needs borrowing and the second does not, on the same screen, so marks left
// over from one problem to the next would be found. The four-digit case then borrows through
// zeros.
TEST_F(AddSubScreens, SubtractionShowsStruckDigitsAndKeepsThemInTheRow) {
    Screen* s = sbt::open("subtractfrm");
    enter(s, "52", "17");
    sbt::click(s->ctl("lblsolve"));
    EXPECT_EQ(s->ctl("lblans").caption(), "52 - 17 = 35");
    EXPECT_TRUE(s->ctl("etn3").fontStrikethru());
    EXPECT_TRUE(s->ctl("etn4").fontStrikethru());
    EXPECT_TRUE(s->ctl("etop3").visible());
    EXPECT_EQ(s->ctl("etop3").caption(), "12");
    EXPECT_EQ(s->ctl("et1").caption(), "Condition\r\n2");
    // As 2 is less than 7, the 5 becomes 4 and the 2 becomes 12, giving 12 - 7 = 5 and 4 - 1 = 3.
    // The changed digits 4 and 12 follow the two numbers, and the last two columns record the
    // strikes.
    EXPECT_EQ(row(s, 1, 12), QStringList({"52", "17", "4", "12", "5", "2", "1", "7", "3", "5", "_", "_"}));

    // The next problem clears every strike and mark the last one left.
    enter(s, "58", "23");
    sbt::click(s->ctl("lblsolve"));
    EXPECT_FALSE(s->ctl("etn3").fontStrikethru());
    EXPECT_FALSE(s->ctl("etop3").visible());
    // 8 - 3 and 5 - 2 need no borrowing, so the columns for changed digits and for strikes stay
    // empty while the others keep their places.
    EXPECT_EQ(row(s, 2, 12), QStringList({"58", "23", "", "", "5", "8", "2", "3", "3", "5", "", ""}));

    Screen* h = sbt::open("hsubtractfrm");
    enter(h, "5000", "1234");
    sbt::click(h->ctl("lblsolve"));
    EXPECT_EQ(h->ctl("lblans").caption(), "5000 - 1234 = 3766");
    // The borrowing passes through all three zeros: 10 - 4 = 6, 9 - 3 = 6, 9 - 2 = 7 and 4 - 1 =
    // 3. All four top digits are changed, so each needs its mark.
    for (const char* mark : {"htop13", "htop12", "htop11", "htop10"}) EXPECT_TRUE(h->ctl(mark).visible()) << mark;
    EXPECT_EQ(h->ctl("ht3").caption(), "Condition\r\n2,3,3,4");
}

// Three refusals follow one another on one open panel: a top number that is too small, an empty
// box, and a box without a digit. Only after them is it checked that no row, print state or
// problem source has changed.
TEST_F(AddSubScreens, RefusedEntriesSayWhyAndChangeNothing) {
    Screen* s = sbt::open("subtractfrm");
    const QString shown = s->ctl("lblans").caption();
    // One less than the bottom number, the closest case that must be refused; 41 and 41 is
    // accepted further down.
    enter(s, "40", "41");
    sbt::click(s->ctl("lblsolve"));
    EXPECT_TRUE(s->ctl("lblrule").visible());
    EXPECT_EQ(s->ctl("lblrule").caption(), kTopTooSmall);
    EXPECT_TRUE(s->ctl("picproblem").visible());
    EXPECT_EQ(s->ctl("txtbnum2").text(), "1"); // the digits stay
    EXPECT_EQ(s->ctl("lblans").caption(), shown);

    s->ctl("txttnum2").setText(""); // any one box left empty
    sbt::click(s->ctl("lblsolve"));
    EXPECT_EQ(s->ctl("lblrule").caption(), kBlankBoxes);

    // Text pasted past the key filter is refused like an empty box.
    s->ctl("txttnum2").setText("x");
    sbt::click(s->ctl("lblsolve"));
    EXPECT_EQ(s->ctl("lblrule").caption(), kBlankBoxes);
    EXPECT_EQ(s->ctl("ListView2").lvCount(), 0);
    EXPECT_FALSE(s->ctl("lblprintsol").enabled());
    EXPECT_EQ(M().problemsource, 0);

    // Reopening keeps the message; hiding the panel hides it.
    sbt::click(s->ctl("imgproblem"));
    EXPECT_TRUE(s->ctl("lblrule").visible());
    // Reopening clears the digits but not the message; only hiding the panel takes the message
    // away.
    EXPECT_EQ(s->ctl("txttnum1").text(), "");
    sbt::click(s->ctl("lblhide"));
    EXPECT_FALSE(s->ctl("lblrule").visible());
    EXPECT_FALSE(s->ctl("picproblem").visible());

    // Equal numbers are accepted; the addition screens refuse only empty boxes.
    enter(s, "41", "41");
    sbt::click(s->ctl("lblsolve"));
    // The difference 0 is written with a digit for each column, as 00.
    EXPECT_EQ(s->ctl("lblans").caption(), "41 - 41 = 00");
    Screen* a = sbt::open("additionform");
    // The three digits run on as 4 and 7 on top and 3 below, which leaves the last box empty. The
    // refusal is therefore for the blank box.
    enter(a, "4", "73");
    sbt::click(a->ctl("lblsolve"));
    EXPECT_EQ(a->ctl("lblrule").caption(), kBlankBoxes);
    EXPECT_TRUE(a->ctl("lblrule").visible());
}

// A refused key must leave the text and the focus as they were, since the focus moves on only when
// a box is filled.
TEST_F(AddSubScreens, BoxesTakeDigitsOnlyAndOnlyAFilledBoxMovesTheFocusOn) {
    Screen* s = sbt::open("madditionform");
    sbt::click(s->ctl("imgproblem"));
    CueLog::clear();
    typeHere(s, "a");
    EXPECT_EQ(s->ctl("txttnum1").text(), "");
    EXPECT_EQ(CueLog::names(), QStringList({"\\wave\\fac3s1.wav"}));
    EXPECT_EQ(focusName(s), "txttnum1");
    // Opening an open panel empties the boxes and starts at the first one.
    typeHere(s, "12");
    sbt::click(s->ctl("imgproblem"));
    EXPECT_EQ(s->ctl("txttnum1").text(), "");
    EXPECT_EQ(focusName(s), "txttnum1");
}

// Every worked-solution screen, its boxes in the order a child fills them and
// the box that ends the first number.
TEST_F(AddSubScreens, BackspaceStaysInItsBoxOnEveryMyProblemPanel) {
    // firstNumberEnds must name one of the boxes and not the last: its position is looked up in
    // the list, and the box after it is read as well.
    struct Panel {
        const char* screen;
        QStringList boxes;
        const char* firstNumberEnds;
    };
    // The lists shared by several screens, named after the number of digits in each of the two
    // numbers. The multiplication and division panels with uneven numbers write out their own.
    const QStringList t2{"txttnum1", "txttnum2", "txtbnum1", "txtbnum2"};
    const QStringList t3{"txttnum1", "txttnum2", "txttnum3", "txtbnum1", "txtbnum2", "txtbnum3"};
    const QStringList t4{"txttnum1", "txttnum2", "txttnum3", "txttnum4",
                         "txtbnum1", "txtbnum2", "txtbnum3", "txtbnum4"};
    const Panel panels[] = {
        {"additionform", t2, "txttnum2"},
        {"madditionform", t3, "txttnum3"},
        {"hadditionform", t4, "txttnum4"},
        {"subtractfrm", t2, "txttnum2"},
        {"msubtractfrm", t3, "txttnum3"},
        {"hsubtractfrm", t4, "txttnum4"},
        {"multiplyfrm", {"txttnum1", "txttnum2", "txtbnum1"}, "txttnum2"},
        {"mmultiplyfrm", t2, "txttnum2"},
        {"hmultiplyfrm", t3, "txttnum3"},
        {"divisionfrm", {"txtlnum1", "txtrnum1", "txtrnum2"}, "txtlnum1"},
        {"mdivisionfrm", {"txtlnum1", "txtrnum1", "txtrnum2", "txtrnum3"}, "txtlnum1"},
        {"hdivisionfrm", {"txtlnum1", "txtlnum2", "txtrnum1", "txtrnum2", "txtrnum3", "txtrnum4"}, "txtlnum2"},
    };
    for (const Panel& p : panels) {
        SCOPED_TRACE(p.screen);
        Screen* s = sbt::open(p.screen);
        ASSERT_TRUE(sbt::click(s->ctl("imgproblem")));
        // Digits typed in reading order walk through every box.
        QStringList held;
        // Each box gets its own digit, 1, 2, 3 and so on, so a digit that lands in the wrong box
        // shows. The longest panel has eight boxes, which keeps i + 1 to a single key.
        for (int i = 0; i < p.boxes.size(); ++i) {
            EXPECT_EQ(focusName(s), p.boxes[i]);
            held << QString::number(i + 1);
            typeHere(s, held.last());
        }
        EXPECT_EQ(focusName(s), p.boxes.last()); // the last box has no successor
        // Reads the boxes afresh at each call, so the same comparison with held serves after every
        // step.
        auto texts = [&] {
            QStringList t;
            for (const QString& b : p.boxes) t << s->ctl(b).text();
            return t;
        };
        EXPECT_EQ(texts(), held);

        // Backspace in the last box of the first number deletes its digit and
        // stays; a second one finds nothing to delete and leaves the next number alone.
        const int k = int(p.boxes.indexOf(p.firstNumberEnds));
        // The typing left the focus in the last box, so this box has to be clicked before the keys
        // can reach it.
        ASSERT_TRUE(sbt::click(s->ctl(p.firstNumberEnds)));
        // The first key deletes the digit and the second meets an empty box. All boxes are
        // compared afterwards, so a deletion in a neighbour would show.
        typeHere(s, "\b\b");
        held[k] = "";
        EXPECT_EQ(texts(), held);
        EXPECT_EQ(focusName(s), p.firstNumberEnds);
        // The new digit fills the box and leads on.
        typeHere(s, "7");
        held[k] = "7";
        EXPECT_EQ(texts(), held);
        EXPECT_EQ(focusName(s), p.boxes[k + 1]);
        // Backspace in the last box stays there too.
        ASSERT_TRUE(sbt::click(s->ctl(p.boxes.last())));
        typeHere(s, "\b\b");
        // Nothing follows this box, so unlike the box above it is not refilled and the panel
        // closes with it empty.
        held.last() = "";
        EXPECT_EQ(texts(), held);
        EXPECT_EQ(focusName(s), p.boxes.last());
        s->unload();
        sbt::settle();
    }
}

// The own problem is solved and both panels are left open with digits half typed before a new
// problem is drawn. Only the displayed problem and its source may change.
TEST_F(AddSubScreens, ANewProblemLeavesOwnRowsPanelsAndPrintStatesAlone) {
    Screen* s = sbt::open("hadditionform");
    enter(s, "1234", "5678");
    sbt::click(s->ctl("lblsolve"));
    EXPECT_EQ(s->ctl("lblans").caption(), "1234 + 5678 = 6912");
    sbt::click(s->ctl("imgproblem"));
    // These fill the first two boxes; the second is read again after the new problem to show that
    // the typing survived.
    typeHere(s, "99");
    // On this screen the button opens the print panel, so both panels are open when the next click
    // draws the problem.
    sbt::click(s->ctl("lblrefresh"));
    sbt::click(s->ctl("lblhard"));
    EXPECT_EQ(M().problemsource, 0);
    EXPECT_NE(s->ctl("lbln1").caption(), "1234");
    EXPECT_TRUE(s->ctl("picproblem").visible());
    EXPECT_TRUE(s->ctl("picpoption").visible());
    EXPECT_EQ(s->ctl("txttnum2").text(), "9");
    EXPECT_EQ(s->ctl("ListView2").lvCount(), 1);
    EXPECT_TRUE(s->ctl("lblprintsol").enabled());
}

// Follows the print choices in the order they unlock: SAME and the solution print are refused
// until a first exercise has been printed. After that the list may change only when NEW is printed
// again.
TEST_F(AddSubScreens, PrintPanelOpensClosesAndEnablesItsPrintsInTurn) {
    Screen* s = sbt::open("subtractfrm");
    // A click on a disabled control returns false, which the checks here use to tell refused
    // buttons from working ones.
    EXPECT_FALSE(sbt::click(s->ctl("lblprintsol")));
    CueLog::clear();
    sbt::click(s->ctl("lblrefresh"));
    EXPECT_EQ(CueLog::last(), "\\wave\\print.wav");
    EXPECT_TRUE(s->ctl("picpoption").visible());
    EXPECT_EQ(s->ctl("picpoption").height(), 2430);
    EXPECT_FALSE(sbt::click(s->ctl("optsame")));
    EXPECT_FALSE(sbt::click(s->ctl("lblsolution")));
    sbt::click(s->ctl("lclose"));
    EXPECT_FALSE(s->ctl("picpoption").visible());

    sbt::click(s->ctl("lblrefresh"));
    // Printing the exercise closes the panel and fills the list, which gives SAME something to
    // repeat. NEW stays the chosen option.
    sbt::click(s->ctl("lblexam"));
    EXPECT_FALSE(s->ctl("picpoption").visible());
    EXPECT_TRUE(s->ctl("optsame").enabled());
    EXPECT_EQ(s->ctl("optnew").value(), 1);
    EXPECT_TRUE(s->ctl("lblsolution").enabled());
    Ctl list = s->ctl("ListView1");
    ASSERT_EQ(list.lvCount(), 5);
    QStringList first;
    for (int r = 1; r <= 5; ++r) {
        EXPECT_EQ(list.lvText(r), QString::number(r));
        for (int k = 1; k <= 10; ++k) {
            const int v = list.lvSubItem(r, k).toInt();
            // The bounds are those of two-digit numbers, the level of this screen. An empty cell
            // would read as 0 and fail too.
            EXPECT_TRUE(v >= 10 && v <= 99) << v;
            first << list.lvSubItem(r, k);
        }
    }
    // NEW again draws a new list; SAME keeps it.
    auto listNow = [&] {
        QStringList all;
        for (int r = 1; r <= list.lvCount(); ++r)
            for (int k = 1; k <= 10; ++k) all << list.lvSubItem(r, k);
        return all;
    };
    sbt::click(s->ctl("lblrefresh"));
    sbt::click(s->ctl("lblexam"));
    const QStringList second = listNow();
    EXPECT_NE(second, first);
    sbt::click(s->ctl("lblrefresh"));
    // SAME can be clicked now, and the print that follows must leave all 50 numbers as they were.
    EXPECT_TRUE(sbt::click(s->ctl("optsame")));
    sbt::click(s->ctl("lblexam"));
    EXPECT_EQ(listNow(), second);

    // A generated problem and a solved own problem leave the list and the choice alone.
    sbt::click(s->ctl("lbleasy"));
    // The own problem goes into the other list, so neither the printed numbers nor the choice of
    // SAME may change.
    enter(s, "52", "17");
    sbt::click(s->ctl("lblsolve"));
    EXPECT_EQ(listNow(), second);
    EXPECT_EQ(s->ctl("optsame").value(), 1);
}

// The label moves up by the bar's percentage of its own height. For a height of 240, the value 100
// puts its top at -240, 50 at -120, and 0 back at the start.
TEST_F(AddSubScreens, ScrollBarMovesTheExplanationThroughItsBox) {
    for (const char* name : {"msubtractfrm", "hsubtractfrm"}) {
        Screen* s = sbt::open(name);
        Ctl label = s->ctl(QString(name) == "msubtractfrm" ? "lblmcondition" : "lblhcondition");
        EXPECT_TRUE(label.caption().startsWith("Condition"));
        s->ctl("VScroll1").setValue(100);
        EXPECT_EQ(label.top(), -label.height());
        s->ctl("VScroll1").setValue(50);
        EXPECT_EQ(label.top(), -label.height() / 2);
        s->ctl("VScroll1").setValue(0);
        EXPECT_EQ(label.top(), 0);
    }
}

// Needs no open screen: it compares the tables of screen designs and help rows with the range of
// each level.
TEST(AddSubHelp, EachScreensTitleAndHelpNameItsLevelsDigits) {
    for (const char* name : {"additionform", "madditionform", "hadditionform", "subtractfrm", "msubtractfrm",
                             "hsubtractfrm"}) {
        SCOPED_TRACE(name);
        const AddSubVariant& v = variant(name);
        // The length of the highest number gives the digits of the level, so a highest number of
        // 99 means 2.
        const int digits = QString::number(levelRange(v.level).highest).size();
        const sb::help::Row* row = nullptr;
        // The row is found by the title the screen itself uses for its help, so a title without a
        // matching row leaves the pointer null and stops the test below.
        for (const sb::help::Row& r : sb::help::addsubHelp())
            if (QString(r.title) == v.design.helpTitle) row = &r;
        ASSERT_NE(row, nullptr);
        QStringList texts{v.design.title, row->facility, row->purpose};
        // Unused steps are null pointers and have to be skipped before they are made into strings.
        for (const char* step : row->steps)
            if (step) texts << step;
        int named = 0;
        static const QRegularExpression kDigits("(\\d)-digit", QRegularExpression::CaseInsensitiveOption);
        for (const QString& t : texts)
            for (const auto& m : kDigits.globalMatch(t)) {
                EXPECT_EQ(m.captured(1).toInt(), digits) << t.toStdString();
                ++named;
            }
        // Texts that name no digits would pass the loop without a single comparison, so at least
        // three mentions are required.
        EXPECT_GE(named, 3);
    }
}
