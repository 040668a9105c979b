// The missing-numbers screen: runs, checks, star, arrows, frames and sheets.
#include "platform/cues.h"
#include "platform/frame.h"
#include "platform/preview.h"
#include "platform/random.h"
#include "platform/report.h"
#include "shell/modulestate.h"
#include "tests/support/harness.h"

#include <QApplication>
#include <set>

using namespace sb;

namespace {

// Drives the missing-numbers screen through its controls and reads back box text, marks, cues,
// frames and printed sheets. The set-up seeds the random source before the screen opens, so each
// test starts from a repeatable run. The helpers reach box k and its mark through the control
// arrays "tmnum" and "img1", both counted from 1. With the first range box k wants k, and a later
// range adds 20 for each step. Tests therefore work out the right answer from the box number and
// compare the mark with it.
class Mnumform : public sbt::ScreenTest {
protected:
    Screen* s = nullptr;
    void SetUp() override {
        sbt::ScreenTest::SetUp();
        Random::seed(21);
        s = sbt::open("mnumform");
        ASSERT_NE(s, nullptr);
    }
    Ctl box(int k) const { return s->ctl("tmnum", k); }
    QString mark(int k) const { return s->ctl("img1", k).picture(); }
    void retype(int k, const QString& text) { sbt::retype(box(k), text); }
    // Compares the application's focus widget with each box in turn; 0 means that none of the
    // twenty has the focus.
    int focusedBox() const {
        for (int k = 1; k <= 20; ++k)
            if (box(k).widget() == QApplication::focusWidget()) return k;
        return 0;
    }
};

} // namespace

TEST_F(Mnumform, ARunHasSomeEmptyBoxesEachMarked) {
    // Blanks are random, so twenty runs are looked at, a refresh click at the end of each pass
    // bringing the next. The last action of the loop is thus a refresh, which the cue check after
    // it relies on.
    for (int run = 0; run < 20; ++run) {
        int empty = 0;
        for (int k = 1; k <= 20; ++k) {
            const QString t = box(k).text();
            if (t.isEmpty()) {
                ++empty;
                EXPECT_EQ(mark(k), "/que1.gif");
            } else {
                EXPECT_EQ(t, QString::number(k));
                EXPECT_EQ(mark(k), "/true1.gif");
            }
        }
        EXPECT_GE(empty, 1);
        EXPECT_LE(empty, 20);
        sbt::click(s->ctl("lblrefresh"));
    }
    EXPECT_EQ(CueLog::last(), "\\wave\\refresh.wav");
    // Boxes stand ten to a row, 1350 apart: box 11 starts the second row at the left edge 760, and
    // box 10 ends the first at 760 + 9 * 1350 = 12910.
    EXPECT_EQ(box(11).left(), 760);
    EXPECT_EQ(box(11).top(), 7420);
    EXPECT_EQ(box(10).left(), 760 + 9 * 1350);
    EXPECT_FALSE(box(21).exists());
}

TEST_F(Mnumform, PastedOrDroppedLettersNeverReachABox) {
    // Finds a blank in the random run. The search stops at 20 without testing that box, so the
    // assertion after it is needed.
    int k = 1;
    while (k < 20 && !box(k).text().isEmpty()) ++k;
    ASSERT_TRUE(box(k).text().isEmpty());
    for (sbt::Paste how : {sbt::Paste::ShiftInsert, sbt::Paste::ContextMenu, sbt::Paste::Drop}) {
        sbt::paste(box(k), "x", how);
        EXPECT_EQ(box(k).text(), "") << int(how);
        EXPECT_EQ(mark(k), "/que1.gif") << int(how);
    }
}

TEST_F(Mnumform, BoxFiveOfOneToTwenty) {
    // The mark goes by value, not spelling: "05" stays in the box as typed and still counts as 5,
    // while an empty box is a question and not a mistake.
    struct Case {
        const char* text;
        const char* mark;
    } cases[] = {{"5", "/true1.gif"}, {"05", "/true1.gif"}, {"50", "/false1.gif"}, {"0", "/false1.gif"},
                 {"", "/que1.gif"}};
    for (const Case& c : cases) {
        retype(5, c.text);
        EXPECT_EQ(box(5).text(), c.text);
        EXPECT_EQ(mark(5), c.mark) << c.text;
    }
    // Letters are dropped; Backspace takes the mark back to the question.
    retype(5, "5x");
    EXPECT_EQ(box(5).text(), "5");
    // Backspace removes the only digit, which leaves the box empty.
    sbt::type(box(5), "\b");
    EXPECT_EQ(mark(5), "/que1.gif");
    // A number the screen filled in can be changed, and is then wrong.
    retype(7, "8");
    EXPECT_EQ(mark(7), "/false1.gif");
    // A pasted text that is no whole number is wrong.
    box(9).setText("9.");
    // The text was set directly instead of being typed, so the dot stays in the box and the check
    // has to reject it.
    EXPECT_EQ(mark(9), "/false1.gif");
}

TEST_F(Mnumform, OnlyTheLastBoxTakesThreeDigits) {
    // The third digit is dropped, not the first: "123" leaves "12".
    retype(3, "123");
    EXPECT_EQ(box(3).text(), "12");
    retype(19, "199");
    EXPECT_EQ(box(19).text(), "19");
    retype(20, "200");
    EXPECT_EQ(box(20).text(), "200");
    EXPECT_EQ(mark(20), "/false1.gif");
    // The fifth range runs from 81 to 100, so box 20 now wants 100, the one answer with three
    // digits. Box 19 keeps "99" of "990", and 80 + 19 = 99 is right.
    sbt::click(s->ctl("op5"));
    retype(20, "100");
    EXPECT_EQ(mark(20), "/true1.gif");
    retype(19, "990");
    EXPECT_EQ(box(19).text(), "99");
    EXPECT_EQ(mark(19), "/true1.gif");
}

TEST_F(Mnumform, StarFillsEveryBoxAndMarksItRight) {
    retype(4, "5"); // a wrong number first
    EXPECT_EQ(mark(4), "/false1.gif");
    ASSERT_TRUE(sbt::click(s->ctl("lblstar")));
    EXPECT_EQ(CueLog::last(), "\\wave\\icheck.wav");
    for (int k = 1; k <= 20; ++k) {
        EXPECT_EQ(box(k).text(), QString::number(k));
        EXPECT_EQ(mark(k), "/true1.gif") << k;
    }
    retype(4, "77"); // typed over the star's number: judged
    EXPECT_EQ(mark(4), "/false1.gif");
    // A range builds a run that is checked again.
    sbt::click(s->ctl("op2"));
    EXPECT_EQ(s->ctl("Shape4").left(), 5480);
    // Which boxes are blank is random, so only the filled ones are compared; box 4, for example,
    // may hold 24 or nothing.
    for (int k = 1; k <= 20; ++k)
        if (!box(k).text().isEmpty()) {
            EXPECT_EQ(box(k).text(), QString::number(20 + k));
        }
    retype(4, "77");
    EXPECT_EQ(mark(4), "/false1.gif");
    retype(4, "24");
    EXPECT_EQ(mark(4), "/true1.gif");
}

TEST_F(Mnumform, ArrowsMoveFromTheBoxLastClickedOrReached) {
    sbt::screenKey(s, Qt::Key_Right);
    EXPECT_EQ(focusedBox(), 1); // the current box goes from 0 to 1
    EXPECT_EQ(CueLog::last(), "\\wave\\fac3s1.wav");
    sbt::screenKey(s, Qt::Key_Right);
    EXPECT_EQ(focusedBox(), 2);
    sbt::screenKey(s, Qt::Key_Left);
    // The second Left is pressed with box 1 already current and must stay there instead of
    // wrapping to 20. The Right pressed at box 20 below checks the other end.
    sbt::screenKey(s, Qt::Key_Left);
    EXPECT_EQ(focusedBox(), 1);
    sbt::click(box(10));
    sbt::screenKey(s, Qt::Key_Right);
    EXPECT_EQ(focusedBox(), 11);
    sbt::click(box(20));
    sbt::screenKey(s, Qt::Key_Right);
    EXPECT_EQ(focusedBox(), 20);
    // Tab moves the focus but not the current box.
    sbt::click(box(6));
    // Moves the focus without a click, as Tab would. Right then goes from the current box 6 to 7,
    // not from 15 to 16.
    box(15).setFocus();
    sbt::screenKey(s, Qt::Key_Right);
    EXPECT_EQ(focusedBox(), 7);
}

TEST_F(Mnumform, FramesFollowFocusAndPointer) {
    box(8).setFocus();
    sbt::settle();
    // Collects every visible frame, so that a stray second one fails the test as well as a missing
    // one.
    std::vector<int> shown;
    for (int k = 1; k <= 20; ++k)
        if (s->ctl(QString("shp%1").arg(k)).visible()) shown.push_back(k);
    EXPECT_EQ(shown, std::vector<int>{8});
    // Pointing at box 9 adds its frame while the focused box 8 keeps its own; moving to the
    // background clears both.
    sbt::hover(box(9));
    EXPECT_TRUE(s->ctl("shp9").visible());
    EXPECT_TRUE(s->ctl("shp8").visible());
    sbt::hoverBackground(s, 7000, 6400);
    for (int k = 1; k <= 20; ++k) EXPECT_FALSE(s->ctl(QString("shp%1").arg(k)).visible());
}

TEST_F(Mnumform, MissingNumberSheets) {
    sbt::click(s->ctl("lblprint"));
    EXPECT_EQ(s->ctl("picpoption").height(), 2430);
    // Printing an exercise closes the panel and enables SAME and SOLUTION, which the later steps
    // depend on.
    ASSERT_TRUE(sbt::click(s->ctl("lblexercise")));
    EXPECT_TRUE(s->ctl("optsame").enabled());
    EXPECT_TRUE(s->ctl("lblsolution").enabled());
    EXPECT_FALSE(s->ctl("picpoption").visible());
    Report* r = PreviewLog::lastReport();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->name(), "DataReport21");
    const QStringList texts = r->pageTexts(0);
    EXPECT_TRUE(texts.contains("MISSING NUMBERS"));
    EXPECT_TRUE(texts.contains("WRITE MISSING NUMBERS IN THE LIST OF 1-10"));
    EXPECT_TRUE(texts.contains("WRITE MISSING NUMBERS IN THE LIST OF 11-20"));
    // Returns the blank places of the two lists, each counted from 1 to 10, so that they can be
    // compared: an empty "tn13" becomes place 3 of the second list.
    auto blanks = [](Report* rep) {
        std::vector<int> list1, list2;
        for (int k = 1; k <= 20; ++k) {
            const QString t = rep->items("tn" + QString::number(k)).value(0).text;
            if (t.isEmpty()) (k <= 10 ? list1 : list2).push_back(k <= 10 ? k : k - 10);
        }
        return std::make_pair(list1, list2);
    };
    const auto [list1, list2] = blanks(r);
    ASSERT_EQ(list1.size(), 5u);
    ASSERT_EQ(list2.size(), 5u);
    // Five places from each list making ten different ones means that every place from 1 to 10 is
    // blank in exactly one list.
    std::set<int> all(list1.begin(), list1.end());
    all.insert(list2.begin(), list2.end());
    EXPECT_EQ(all.size(), 10u); // complementary places
    for (int k = 1; k <= 20; ++k) {
        const QString t = r->items("tn" + QString::number(k)).value(0).text;
        if (!t.isEmpty()) {
            EXPECT_EQ(t, QString::number(k));
        }
    }

    // A range disables SAME but leaves it chosen: the new range, the old places.
    sbt::click(s->ctl("lblprint"));
    ASSERT_TRUE(sbt::click(s->ctl("optsame")));
    sbt::click(s->ctl("op5"));
    EXPECT_FALSE(s->ctl("optsame").enabled());
    EXPECT_FALSE(s->ctl("lblsolution").enabled());
    EXPECT_EQ(s->ctl("optsame").value(), 1);
    sbt::click(s->ctl("lblprint"));
    sbt::click(s->ctl("lblexercise"));
    // The report is fetched again because each print makes a new last report. Its blanks must
    // equal the places saved from the first sheet, although the numbers are now 81 to 100.
    r = PreviewLog::lastReport();
    EXPECT_EQ(blanks(r), std::make_pair(list1, list2));
    EXPECT_TRUE(r->pageTexts(0).contains("WRITE MISSING NUMBERS IN THE LIST OF 91-100"));

    // A refresh keeps SAME and SOLUTION.
    sbt::click(s->ctl("lblrefresh"));
    EXPECT_TRUE(s->ctl("lblsolution").enabled());
    sbt::click(s->ctl("lblprint"));
    ASSERT_TRUE(sbt::click(s->ctl("lblsolution")));
    r = PreviewLog::lastReport();
    for (int k = 1; k <= 20; ++k) {
        // The solution fills the blanks too, so all twenty items are checked: item 1 is 81 and
        // item 20 is 100. The matching "s" items must be hidden.
        EXPECT_EQ(r->items("tn" + QString::number(k)).value(0).text, QString::number(80 + k));
        EXPECT_FALSE(r->items("s" + QString::number(k)).value(0).visible);
    }
    const QStringList sol = r->pageTexts(0);
    EXPECT_TRUE(sol.contains("SOLUTION"));
    EXPECT_TRUE(sol.contains("ALL THE NUMBERS IN THE SEQUENCE OF 81-90"));
    EXPECT_TRUE(sol.contains("ALL THE NUMBERS IN THE SEQUENCE OF 91-100"));
    for (const char* gone : {"Name :", "Examiner :", "Test Date :", "Score :"}) EXPECT_FALSE(sol.contains(gone));
    EXPECT_TRUE(s->ctl("lblsolution").enabled());
}

TEST_F(Mnumform, FrameButtons) {
    // Cues from opening the screen would hide the result, so the log is emptied before the click.
    CueLog::clear();
    sbt::click(s->ctl("lblminimize"));
    EXPECT_TRUE(CueLog::names().isEmpty()); // this screen minimises silently
    EXPECT_EQ(frame().minimizeCount(), 1);
    sbt::click(s->ctl("lblhelp"));
    ASSERT_NE(frame().find("helpform"), nullptr);
    EXPECT_FALSE(frame().find("helpform")->ctl("ftitle").caption().isEmpty());
}
