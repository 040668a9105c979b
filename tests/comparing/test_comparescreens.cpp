// The series, balance, odd-and-even, comparing, arranging and rounding
// screens, driven as a child drives them.
#include "facilities/comparing/comparelogic.h"
#include "platform/cues.h"
#include "platform/preview.h"
#include "platform/random.h"
#include "platform/report.h"
#include "tests/support/harness.h"

#include <QRegularExpression>

#include <set>

using namespace sb;

namespace {

// Works the six comparing screens through their own controls, by clicks, typing, hovering and
// timer ticks, and checks captions, pictures, cues and printed reports. Each test seeds the random
// source, opens a screen by name and acts on it. The fixture's print opens the panel and presses
// one button, after which title and PreviewLog give the newest report. Expected answers are mostly
// worked out in the test from what the screen shows, so order matters: cues are cleared before the
// action under test, and an exercise is printed before its solution or a repeat.
class CompareScreens : public sbt::ScreenTest {
protected:
    // Gives an empty string both when no report exists and when the report has no title item, so a
    // comparison fails plainly instead of crashing.
    static QString title() {
        Report* r = PreviewLog::lastReport();
        return r ? r->items("label6").value(0).text : QString();
    }
    // The second click is tried only if the panel button took the first. The result is false when
    // either is refused, which lets tests assert that a sheet button was usable.
    static bool print(Screen* s, const char* button) {
        return sbt::click(s->ctl("lblprint")) && sbt::click(s->ctl(button));
    }
};

// Boxes are numbered from 1 but the list from 0, so box k is found at index k - 1. Blank boxes
// stay in the list as empty strings, which keeps each position meaningful.
QStringList row(Screen* s, int r) {
    QStringList out;
    for (int k = 1; k <= 8; ++k) out.append(s->ctl("txtseries" + QString::number(r), k).text());
    return out;
}

} // namespace

// Finds a row with a known step first, then checks how an unfinished row is marked and how a
// letter is refused.
TEST_F(CompareScreens, SeriesRowsAreMarkedOnEveryChangeAndTheStarNamesTheStep) {
    Random::seed(31);
    Screen* s = sbt::open("seriesform");
    ASSERT_NE(s, nullptr);
    for (int r = 1; r <= 10; ++r) {
        EXPECT_EQ(s->ctl("ians", r).picture(), "/que1.gif");
        EXPECT_EQ(s->ctl("lblhint", r).caption(), "");
        const QStringList b = row(s, r);
        const int first = b[0].toInt();
        EXPECT_GE(first, 1);
        EXPECT_LE(first, 10);
        // An empty text equals a null QString, so this counts the boxes left for the child to
        // fill.
        const int blanks = int(b.count(QString()));
        EXPECT_GE(blanks, 1);
        // Row 6 may blank boxes 3 to 8, six in all; the other rows have at most four blanks.
        EXPECT_LE(blanks, r == 6 ? 6 : 4);
    }
    // Row 1 always shows its first two terms, so its step can be read off.
    bool sawStep3 = false;
    // Refreshes until row 1 happens to have step 3, so that the full hint sentence can be checked.
    // The cap of 40 stops the loop if that step never comes up.
    for (int tries = 0; tries < 40 && !sawStep3; ++tries) {
        const QStringList b = row(s, 1);
        const int step = b[1].toInt() - b[0].toInt();
        // The star is pressed on each pass, because the hint caption is empty until it is asked
        // for.
        ASSERT_TRUE(sbt::click(s->ctl("iauto", 1)));
        EXPECT_EQ(s->ctl("lblhint", 1).caption(), comparing::seriesHint(step));
        if (step == 3) {
            EXPECT_EQ(s->ctl("lblhint", 1).caption(),
                      "To solve this series add 3 in each number of the series from left to right");
            sawStep3 = true;
        } else {
            sbt::click(s->ctl("lblrefresh"));
        }
    }
    // Separates not finding the step from a wrong hint, which would have failed inside the loop.
    ASSERT_TRUE(sawStep3);

    // The earlier star clicks may have left cues, so the log is emptied before the first entry is
    // checked.
    CueLog::clear();
    ASSERT_TRUE(sbt::click(s->ctl("ians", 1)));
    EXPECT_EQ(CueLog::names().value(0), "\\wave\\que.wav");
    EXPECT_EQ(s->ctl("ians", 1).picture(), "/false1.gif"); // blanks left: not yet right
    EXPECT_TRUE(row(s, 1).contains(QString()));
    // The list index is turned into a box number by adding 1: a blank at index 2 is box 3.
    const int blank = int(row(s, 1).indexOf(QString())) + 1;
    // A letter must leave the box empty and end with the refusal cue.
    sbt::type(s->ctl("txtseries1", blank), "a");
    EXPECT_EQ(s->ctl("txtseries1", blank).text(), "");
    EXPECT_EQ(CueLog::last(), "\\wave\\fac3s1.wav");
}

// Every row is marked against the series it was set, worked out here from its
// first term and the step its star names; near misses a child makes stay wrong.
TEST_F(CompareScreens, SeriesRowIsRightOnlyWithTheSeriesItWasSet) {
    Random::seed(41);
    Screen* s = sbt::open("seriesform");
    ASSERT_NE(s, nullptr);
    // Captures the number in the star's sentence, so "add 3 in each" gives a step of 3 without
    // asking the series code for it.
    const QRegularExpression stepWord("add (\\d+) in each");
    using sbt::retype;
    // Reads the mark afresh at each call, since it changes while the row is being typed.
    auto mark = [s](int r) { return s->ctl("ians", r).picture(); };
    for (const char* level : {"opt5", "opt10", "opt30"}) {
        ASSERT_TRUE(sbt::click(s->ctl(level)));
        for (int r = 1; r <= 10; ++r) {
            SCOPED_TRACE(QString("%1 row %2").arg(level).arg(r).toStdString());
            const QString box = "txtseries" + QString::number(r);
            // The star names the step but leaves the blanks unfilled, which the check on empty
            // boxes further down relies on.
            ASSERT_TRUE(sbt::click(s->ctl("iauto", r)));
            const auto m = stepWord.match(s->ctl("lblhint", r).caption());
            ASSERT_TRUE(m.hasMatch());
            const int step = m.captured(1).toInt(), first = s->ctl(box, 1).text().toInt();
            QStringList truth, blanks;
            // Rebuilds the series from its first term: first 5 with step 2 gives 5, 7, 9 and so on
            // up to 19.
            for (int k = 0; k < 8; ++k) truth << QString::number(first + k * step);
            QList<int> empty;
            for (int k = 1; k <= 8; ++k) {
                const QString given = s->ctl(box, k).text();
                // Blank boxes are remembered by number; the ones already filled must agree with
                // the rebuilt series, or the later typing would test the wrong row.
                if (given.isEmpty()) empty << k;
                else EXPECT_EQ(given, truth[k - 1]) << k;
            }
            // The steps below use the last blank, so a row without one has to stop the test here.
            ASSERT_FALSE(empty.isEmpty());
            // Every blank filled, the last one a term off: wrong until it is mended.
            for (int k : empty) sbt::type(s->ctl(box, k), truth[k - 1]);
            // One more than the true term: with first 5, step 2 and box 8 it types 5 + 7 * 2 + 1 =
            // 20 where 19 belongs.
            retype(s->ctl(box, empty.last()), QString::number(first + (empty.last() - 1) * step + 1));
            EXPECT_EQ(mark(r), "/false1.gif");
            // No check button is pressed after mending the box; the mark has to follow the change
            // by itself.
            retype(s->ctl(box, empty.last()), truth[empty.last() - 1]);
            EXPECT_EQ(mark(r), "/true1.gif");
            EXPECT_EQ(row(s, r), truth);
            // The whole row typed over with another series of the same step.
            for (int k = 1; k <= 8; ++k) retype(s->ctl(box, k), QString::number(first + 1 + (k - 1) * step));
            EXPECT_EQ(mark(r), "/false1.gif");
            // Restoring the row proves that a wrong mark is not final, and gives the next check a
            // right row to spoil.
            for (int k = 1; k <= 8; ++k) retype(s->ctl(box, k), truth[k - 1]);
            EXPECT_EQ(mark(r), "/true1.gif");
            // The text is compared and not just its value, so a leading zero turns a right row
            // wrong.
            retype(s->ctl(box, 2), "0" + truth[1]); // 07 where 7 belongs
            EXPECT_EQ(mark(r), "/false1.gif");
        }
    }
}

// A level's sheet sets series its screen sets at that level: the same first
// terms and the same steps, read off the shown terms of each row.
TEST_F(CompareScreens, SeriesSheetAndScreenAgreeOnEachLevelsRange) {
    Random::seed(33);
    Screen* s = sbt::open("seriesform");
    ASSERT_NE(s, nullptr);
    const struct {
        const char* button;
        int level;
    } levels[] = {{"opt5", 1}, {"opt10", 2}, {"opt30", 3}};
    for (const auto& l : levels) {
        SCOPED_TRACE(l.button);
        ASSERT_TRUE(sbt::click(s->ctl(l.button)));
        // Declared inside the level loop so that each level starts with empty sets and cannot
        // borrow values from the one before.
        std::set<int> screenFirsts, screenSteps, sheetFirsts, sheetSteps;
        for (int i = 0; i < 20; ++i) {
            for (int r = 1; r <= 10; ++r) {
                // The first term is always shown, and at least one other.
                const QStringList b = row(s, r);
                // The pattern matches a box with at least one character, so this is the last shown
                // term. It must lie beyond index 0, or there would be no second term to measure
                // the step from.
                const int k = int(b.lastIndexOf(QRegularExpression(".+")));
                ASSERT_GT(k, 0);
                screenFirsts.insert(b[0].toInt());
                // The gap is divided by the number of steps it spans: 5 at index 0 and 11 at index
                // 3 give (11 - 5) / 3 = 2.
                screenSteps.insert((b[k].toInt() - b[0].toInt()) / k);
            }
            sbt::click(s->ctl("lblrefresh"));
            sbt::click(s->ctl("lblprint"));
            // After the first pass a sheet of this level exists and could be repeated, so NEW is
            // chosen to make each pass add fresh series.
            if (i > 0) {
                ASSERT_TRUE(sbt::click(s->ctl("optnew")));
            }
            ASSERT_TRUE(sbt::click(s->ctl("lblexercise")));
            Report* r = PreviewLog::lastReport();
            ASSERT_NE(r, nullptr);
            for (int k = 1; k <= 10; ++k) {
                // Item names join the row and the term, so row 1 term 2 is txtseries12 and row 10
                // term 1 is txtseries101. A missing item would read as 0, which the expected sets
                // do not contain.
                const auto term = [&](int t) { return r->items(QString("txtseries%1%2").arg(k).arg(t)).value(0).text.toInt(); };
                sheetFirsts.insert(term(1));
                sheetSteps.insert(term(2) - term(1));
            }
            // Closed on each pass so that twenty previews a level do not pile up.
            closeAllPreviews();
        }
        // The expected sets hold the whole range. Equality then demands two things: no value falls
        // outside it, and each value in it turned up among the 200 rows drawn per level.
        std::set<int> firsts, steps;
        for (int n = 1; n <= comparing::kSeriesFirst; ++n) firsts.insert(n);
        for (int n = 1; n <= comparing::seriesLevel(l.level).mostStep; ++n) steps.insert(n);
        EXPECT_EQ(screenFirsts, firsts);
        EXPECT_EQ(sheetFirsts, firsts);
        EXPECT_EQ(screenSteps, steps);
        EXPECT_EQ(sheetSteps, steps);
    }
}

TEST_F(CompareScreens, SeriesSheetsKeepTheirLevelAndSolutionWaitsForAnExercise) {
    Random::seed(32);
    Screen* s = sbt::open("seriesform");
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(s->ctl("lblsolution").enabled());
    sbt::click(s->ctl("opt30"));
    // Changing the level must not enable the solution, because there is still no sheet to solve.
    EXPECT_FALSE(s->ctl("lblsolution").enabled()); // nothing printed yet
    sbt::click(s->ctl("opt5"));
    // Kept to show that printing a sheet does not disturb the series on the screen.
    const QStringList before = row(s, 4);
    ASSERT_TRUE(print(s, "lblexercise"));
    EXPECT_EQ(title(), "COMPLETE NUMBER SEQUENCES - EASY");
    EXPECT_TRUE(s->ctl("optsame").enabled());
    EXPECT_FALSE(s->ctl("picpoption").visible());
    EXPECT_EQ(row(s, 4), before);
    sbt::click(s->ctl("opt30"));
    // The stored sheet belongs to the easy level, so it may not be repeated as a hard one.
    EXPECT_FALSE(s->ctl("optsame").enabled());
    // The solution can still be printed after the level change, unlike SAME, because it answers
    // the sheet already made.
    ASSERT_TRUE(print(s, "lblsolution"));
    EXPECT_EQ(title(), "COMPLETE NUMBER SEQUENCES - EASY"); // the sheet answers at its own level
}

TEST_F(CompareScreens, BalanceDropsAddUpAndADropPastTheTargetIsRefused) {
    Random::seed(33);
    Screen* s = sbt::open("balanceform");
    ASSERT_NE(s, nullptr);
    int target = 0;
    // The target has to be at least 20, so that after 7, 3 and 2 at least 8 is left and both a
    // fitting and an overshooting tile remain.
    for (int i = 0; i < 50 && target < 20; ++i) {
        sbt::click(s->ctl("lblrefresh"));
        target = s->ctl("lbque").caption().toInt();
    }
    ASSERT_GE(target, 20);
    // Number tiles run up to one less than the target, so the target cannot be reached with a
    // single tile.
    EXPECT_TRUE(s->ctl("iget", target - 1).exists());
    EXPECT_FALSE(s->ctl("iget", target).exists());
    for (int k : {7, 3, 2}) {
        ASSERT_TRUE(sbt::click(s->ctl("iget", k)));
        EXPECT_TRUE(s->ctl("Timer3").enabled());
        CueLog::clear();
        // Clicked while the timer runs: the empty cue log shows that the tile was ignored, not
        // queued.
        sbt::click(s->ctl("iget", 1)); // the bin is still moving
        EXPECT_TRUE(CueLog::names().isEmpty());
        // A drop needs one tick more than its number before the timer stops, so tile 7 gets eight
        // ticks.
        sbt::tick(s->ctl("Timer3"), k + 1);
        EXPECT_FALSE(s->ctl("Timer3").enabled());
    }
    EXPECT_EQ(s->ctl("lblsum").caption(), "7 + 3 + 2");
    EXPECT_EQ(s->ctl("lbtotal").caption(), "12");
    // The bin sinks 51 for each unit of the total: 12 units put it at 3700 + 612 = 4312.
    EXPECT_EQ(s->ctl("picnum").top(), 3700 + 51 * 12);
    // The slots fill in the order of the drops, so the third shows the 2 that was dropped third.
    EXPECT_EQ(s->ctl("inum", 3).picture(), "\\number\\2.jpg");
    EXPECT_EQ(s->ctl("ians").picture(), "/false1.gif");

    // Past the target: only the click cue.
    const int rest = target - 12;
    CueLog::clear();
    ASSERT_TRUE(sbt::click(s->ctl("iget", rest + 1)));
    // The whole list is compared, which also rules out an additional cue for the refused drop.
    EXPECT_EQ(CueLog::names(), QStringList{"\\wave\\icheck.wav"});
    EXPECT_EQ(s->ctl("lblsum").caption(), "7 + 3 + 2");
    EXPECT_FALSE(s->ctl("Timer3").enabled());
    // The next slot must stay empty, since a refused number may leave no trace in the sum or the
    // row.
    EXPECT_EQ(s->ctl("inum", 4).picture(), "");
    EXPECT_EQ(s->ctl("ians").picture(), "/false1.gif");

    // The scale cannot move the target; the sum equal to it is right.
    s->ctl("VScroll1").setValue(100);
    // Exactly the missing amount is accepted even though the scroll bar was just moved to 100.
    ASSERT_TRUE(sbt::click(s->ctl("iget", rest)));
    sbt::tick(s->ctl("Timer3"), rest + 1);
    EXPECT_EQ(s->ctl("ians").picture(), "/true1.gif");
    // The click itself is taken, but one more would pass the target, so the total stays where it
    // is.
    ASSERT_TRUE(sbt::click(s->ctl("iget", 1)));
    EXPECT_EQ(s->ctl("lbtotal").caption(), QString::number(target));
    // The box must follow the pointer to the hovered tile and not mark its neighbour.
    sbt::hover(s->ctl("iget", 5));
    EXPECT_TRUE(s->ctl("iget", 5).boxed());
    EXPECT_FALSE(s->ctl("iget", 4).boxed());

    // A refresh while moving stops the bin and puts it back.
    ASSERT_TRUE(sbt::click(s->ctl("lblrefresh")));
    // Starts a drop and refreshes before a single tick, which catches the bin in the middle of its
    // move.
    ASSERT_TRUE(sbt::click(s->ctl("iget", 1)));
    ASSERT_TRUE(sbt::click(s->ctl("lblrefresh")));
    // If the timer kept running, it would go on moving the bin over the new question.
    EXPECT_FALSE(s->ctl("Timer3").enabled());
    EXPECT_EQ(s->ctl("picnum").top(), 3700);
    EXPECT_EQ(s->ctl("lblsum").caption(), "");
    EXPECT_EQ(s->ctl("inum", 1).picture(), "");
}

TEST_F(CompareScreens, BalanceSheetsFollowTheKindAndTheLevelDisablesThem) {
    Random::seed(34);
    Screen* s = sbt::open("balanceform");
    ASSERT_NE(s, nullptr);
    const QString sum = s->ctl("lblsum").caption();
    ASSERT_TRUE(print(s, "lblexercise"));
    EXPECT_EQ(PreviewLog::shown().last(), "DataReport51");
    EXPECT_EQ(title(), "ADD NUMBERS AND FIND TOTAL : EASY");
    // The text of the first addition is kept, to be found again on the solution of the other kind
    // of sheet.
    const QString addition = PreviewLog::lastReport()->items("a1").value(0).text;
    sbt::click(s->ctl("optexercise2"));
    // Changing the kind keeps the solution available, whereas changing the level takes it away at
    // the end of this test.
    EXPECT_TRUE(s->ctl("lblsolution").enabled());
    ASSERT_TRUE(print(s, "lblsolution"));
    EXPECT_EQ(PreviewLog::shown().last(), "DataReport67");
    // The same addition appears on both layouts, so the two kinds are printed from one set of
    // problems.
    EXPECT_EQ(PreviewLog::lastReport()->items("ls1").value(0).text, addition);
    // Printing must leave the sum on the screen as it was.
    EXPECT_EQ(s->ctl("lblsum").caption(), sum);
    sbt::click(s->ctl("optmedium"));
    EXPECT_FALSE(s->ctl("lblsolution").enabled());
    EXPECT_FALSE(s->ctl("optsame").enabled());
}

TEST_F(CompareScreens, OddEvenChoicesAreJudgedAndLockTheOtherButton) {
    Random::seed(35);
    Screen* s = sbt::open("oddevenform");
    ASSERT_NE(s, nullptr);
    // These cards are numbered from 0, so there are 21 of them.
    for (int k = 0; k <= 20; ++k) {
        const int n = s->ctl("n1", k).caption().toInt();
        EXPECT_GE(n, 10);
        EXPECT_LE(n, 81);
    }
    // The caption is overwritten so that the right answer is known: 37 is odd, and EVEN must be
    // judged wrong.
    s->ctl("n1", 0).setCaption("37");
    ASSERT_TRUE(sbt::click(s->ctl("sign2", 0))); // EVEN, wrongly
    EXPECT_EQ(s->ctl("sign2", 0).picture(), "\\images\\feven.jpg");
    EXPECT_EQ(s->ctl("imgans", 0).picture(), "\\images\\false2.jpg");
    // Once a choice is made, the card's other button refuses clicks, so the child cannot simply
    // try both.
    EXPECT_FALSE(sbt::click(s->ctl("sign1", 0)));
    s->ctl("n1", 1).setCaption("40");
    ASSERT_TRUE(sbt::click(s->ctl("sign2", 1)));
    EXPECT_EQ(s->ctl("sign2", 1).picture(), "\\images\\teven.jpg");
    EXPECT_EQ(s->ctl("imgans", 1).picture(), "\\images\\true2.jpg");

    // The tip: the right button of every card, marked right; the wrong
    // choice goes back to its plain picture, and the cards stay open.
    ASSERT_TRUE(sbt::click(s->ctl("lbltip")));
    EXPECT_EQ(s->ctl("sign1", 0).picture(), "\\images\\todd.jpg");
    EXPECT_EQ(s->ctl("sign2", 0).picture(), "\\images\\even.jpg");
    EXPECT_EQ(s->ctl("imgans", 0).picture(), "\\images\\true2.jpg");
    // Card 5 was never answered, so the tip must mark untouched cards too.
    EXPECT_EQ(s->ctl("imgans", 5).picture(), "\\images\\true2.jpg");
    EXPECT_TRUE(s->ctl("sign1", 5).enabled());
    EXPECT_TRUE(s->ctl("sign2", 5).enabled());
    // Judging again after the tip must also clear the tip's own picture from the ODD button, or
    // both buttons would look chosen.
    ASSERT_TRUE(sbt::click(s->ctl("sign2", 0))); // EVEN again, after the tip: judged
    EXPECT_EQ(s->ctl("sign2", 0).picture(), "\\images\\feven.jpg");
    EXPECT_EQ(s->ctl("sign1", 0).picture(), "\\images\\odd.jpg");
    EXPECT_EQ(s->ctl("imgans", 0).picture(), "\\images\\false2.jpg");

    sbt::hover(s->ctl("sign1", 3));
    EXPECT_TRUE(s->ctl("sign1", 3).boxed());
    // Moving the pointer to another card's button has to take the box off the first one.
    sbt::hover(s->ctl("sign2", 4));
    EXPECT_FALSE(s->ctl("sign1", 3).boxed());

    ASSERT_TRUE(print(s, "lblexercise"));
    EXPECT_EQ(title(), "2-DIGIT ODD/EVEN NUMBERS");
    EXPECT_TRUE(s->ctl("lblsolution").enabled());
    // A new level discards the printed sheet and also the answers: the locked button of card 0
    // opens again and its mark is cleared.
    ASSERT_TRUE(sbt::click(s->ctl("optmedium")));
    EXPECT_FALSE(s->ctl("lblsolution").enabled());
    EXPECT_FALSE(s->ctl("optsame").enabled());
    EXPECT_TRUE(s->ctl("sign1", 0).enabled());
    EXPECT_EQ(s->ctl("imgans", 0).picture(), "");
    EXPECT_GE(s->ctl("n1", 0).caption().toInt(), 100);
}

TEST_F(CompareScreens, CompareTipShowsTheRightSignOfEveryPair) {
    Random::seed(36);
    Screen* s = sbt::open("comparenumform");
    ASSERT_NE(s, nullptr);
    // One pair for each outcome: sign1 is greater, sign2 is equal and sign3 is smaller. The
    // captions are set by the test, so the right sign does not depend on the draw.
    const struct {
        int k;
        const char *left, *right, *sign, *picture;
    } pairs[] = {{0, "45", "45", "sign2", "\\images\\tequal.jpg"},
                 {1, "70", "12", "sign1", "\\images\\tgreater.jpg"},
                 {2, "12", "70", "sign3", "\\images\\tlower.jpg"}};
    for (const auto& p : pairs) {
        s->ctl("n1", p.k).setCaption(p.left);
        s->ctl("n2", p.k).setCaption(p.right);
    }
    // Answers pair 2 wrongly before the tip, to show that the tip repairs a judged pair as well as
    // filling the open ones.
    ASSERT_TRUE(sbt::click(s->ctl("sign1", 2))); // ">" for 12 and 70, wrongly
    EXPECT_EQ(s->ctl("sign1", 2).picture(), "\\images\\fgreater.jpg");
    // The right sign is locked by the wrong choice, so the tip has to work on a disabled button.
    EXPECT_FALSE(s->ctl("sign3", 2).enabled());
    ASSERT_TRUE(sbt::click(s->ctl("lbltip")));
    for (const auto& p : pairs) {
        SCOPED_TRACE(p.k);
        EXPECT_EQ(s->ctl(p.sign, p.k).picture(), p.picture);
    }
    EXPECT_EQ(s->ctl("sign1", 2).picture(), "\\images\\sgreater.jpg"); // no "false" beside the right sign
    EXPECT_EQ(s->ctl("imgans", 2).picture(), "\\images\\true2.jpg");
    // A sign that was never chosen keeps its plain picture when the tip marks its neighbour.
    EXPECT_EQ(s->ctl("sign1", 0).picture(), "\\images\\sgreater.jpg");
    ASSERT_TRUE(sbt::click(s->ctl("sign2", 0))); // still open after the tip
    EXPECT_EQ(s->ctl("imgans", 0).picture(), "\\images\\true2.jpg");

    // A sheet printed at 2 digits keeps its title after a level change.
    ASSERT_TRUE(print(s, "lblexercise"));
    // The first number printed serves as the sheet's fingerprint when it is repeated later.
    const QString first = PreviewLog::lastReport()->items("ln1").value(0).text;
    sbt::click(s->ctl("opthard"));
    // On this screen a level change leaves SAME enabled, so the 2-digit sheet can still be
    // reprinted while the screen shows the hard level.
    EXPECT_TRUE(s->ctl("optsame").enabled());
    ASSERT_TRUE(sbt::click(s->ctl("lblprint")));
    // SAME has to be chosen while the panel is open, between the print button and the exercise
    // button.
    ASSERT_TRUE(sbt::click(s->ctl("optsame")));
    ASSERT_TRUE(sbt::click(s->ctl("lblexercise")));
    EXPECT_EQ(title(), "COMPARE 2-DIGIT NUMBERS");
    EXPECT_EQ(PreviewLog::lastReport()->items("ln1").value(0).text, first);
    // The solution takes its title from the stored sheet too, not from the level now selected.
    ASSERT_TRUE(print(s, "lblsolution"));
    EXPECT_EQ(title(), "COMPARE 2-DIGIT NUMBERS");
}

TEST_F(CompareScreens, ArrangingSwapsTwoTilesOfOneSet) {
    Random::seed(37);
    Screen* s = sbt::open("anumform");
    ASSERT_NE(s, nullptr);
    const QString a = s->ctl("labnum", 1).caption(), b = s->ctl("labnum", 9).caption();
    // The fifth tile of the right set gets a pending pick below, so its number shows whether the
    // sets interfere.
    const QString right5 = s->ctl("labnumbs", 5).caption();
    ASSERT_TRUE(sbt::click(s->ctl("numbac", 1)));
    EXPECT_NE(s->ctl("imgque1").picture(), "/que1.gif"); // the first click already checks
    // Each set remembers its own pick. This one must neither cancel the pick on left tile 1 nor
    // take part in its swap.
    ASSERT_TRUE(sbt::click(s->ctl("numbacbs", 5)));      // a pick pending on the right
    ASSERT_TRUE(sbt::click(s->ctl("labnum", 9)));        // the label acts as its tile
    // The two left captions have changed places: tile 1 now shows what tile 9 had.
    EXPECT_EQ(s->ctl("labnum", 1).caption(), b);
    EXPECT_EQ(s->ctl("labnum", 9).caption(), a);
    EXPECT_EQ(s->ctl("labnumbs", 5).caption(), right5);

    // The same tile twice changes nothing.
    ASSERT_TRUE(sbt::click(s->ctl("numbac", 4)));
    const QString four = s->ctl("labnum", 4).caption();
    // Picking the same tile again ends the pick without a swap.
    ASSERT_TRUE(sbt::click(s->ctl("numbac", 4)));
    EXPECT_EQ(s->ctl("labnum", 4).caption(), four);

    // Each set's star arranges it and marks it right, whatever it showed before.
    ASSERT_TRUE(sbt::click(s->ctl("lauto")));
    for (int k = 1; k < 9; ++k)
        EXPECT_LE(s->ctl("labnum", k).caption().toInt(), s->ctl("labnum", k + 1).caption().toInt());
    EXPECT_EQ(s->ctl("imgque1").picture(), "/true1.gif");
    // Checking again by hand must confirm the star's mark, so the star has not just painted the
    // picture.
    ASSERT_TRUE(sbt::click(s->ctl("lblcheck1")));
    EXPECT_EQ(s->ctl("imgque1").picture(), "/true1.gif");
    // The right set runs downwards and has a star and a mark of its own.
    ASSERT_TRUE(sbt::click(s->ctl("iauto1")));
    EXPECT_EQ(s->ctl("imgque2").picture(), "/true1.gif");
    for (int k = 1; k < 9; ++k)
        EXPECT_GE(s->ctl("labnumbs", k).caption().toInt(), s->ctl("labnumbs", k + 1).caption().toInt());

    // A new level deals new numbers to both sets, so the earlier right mark has to go back to the
    // question mark.
    ASSERT_TRUE(sbt::click(s->ctl("opthard")));
    for (int k = 1; k <= 9; ++k) {
        EXPECT_GE(s->ctl("labnum", k).caption().toInt(), 1001);
        EXPECT_LE(s->ctl("labnumbs", k).caption().toInt(), 8101);
    }
    EXPECT_EQ(s->ctl("imgque1").picture(), "/que1.gif");
}

// A tile picked and then overtaken by the star, new numbers or a level is let
// go: the next click picks afresh, the set keeps its own numbers, and the
// child can still put it in order by swaps and be marked right.
TEST_F(CompareScreens, AHalfMadeSwapIsLetGoByTheStarNewNumbersAndALevel) {
    // These tables run in parallel: index 0 is the left set, arranged upwards, and index 1 is the
    // right set, arranged downwards.
    const char* const tiles[2] = {"numbac", "numbacbs"};
    const char* const numbers[2] = {"labnum", "labnumbs"};
    const char* const stars[2] = {"lauto", "iauto1"};
    const char* const checks[2] = {"lblcheck1", "lblcheck2"};
    const char* const marks[2] = {"imgque1", "imgque2"};
    const char* const levels[3] = {"optmedium", "opthard", "opteasy"};
    Screen* s = sbt::open("anumform");
    ASSERT_NE(s, nullptr);
    // Reads the nine numbers of one set from their captions, so a comparison sees what the child
    // sees.
    auto shown = [&](int set) {
        QList<int> v;
        for (int k = 1; k <= 9; ++k) v << s->ctl(numbers[set], k).caption().toInt();
        return v;
    };
    for (int draw = 0; draw < 30; ++draw) {
        // Seeded anew for each draw, so that the random picks of a failing draw can be repeated
        // from its number in the trace.
        Random::seed(700 + draw);
        // Remainders by 2 and by 3 together pair both sets with the three interruptions; the 30
        // draws go through the six pairs five times.
        const int set = draw % 2, interruption = draw % 3;
        SCOPED_TRACE(QString("draw %1, set %2, by %3").arg(draw).arg(set).arg(interruption).toStdString());
        // Leaves a first pick pending. Adding 1 turns the draw from 0 to 8 into a tile number from
        // 1 to 9.
        ASSERT_TRUE(sbt::click(s->ctl(tiles[set], 1 + Random::below(9))));
        if (interruption == 0) ASSERT_TRUE(sbt::click(s->ctl(stars[set])));
        else if (interruption == 1) ASSERT_TRUE(sbt::click(s->ctl("lblrefresh")));
        else ASSERT_TRUE(sbt::click(s->ctl(levels[draw % 3])));
        // Read after the interruption, because the star or a new deal has changed the numbers
        // since the pick.
        const QList<int> dealt = shown(set);
        const int k = 1 + Random::below(9);
        // If the old pick were still held, this click would complete a swap with it and the set
        // would no longer equal what was dealt.
        ASSERT_TRUE(sbt::click(s->ctl(tiles[set], k))); // a fresh pick, no swap
        EXPECT_EQ(shown(set), dealt);
        // The second click lets the tile go, so the sorting below starts with no pick pending.
        ASSERT_TRUE(sbt::click(s->ctl(tiles[set], k))); // and let go again
        EXPECT_EQ(shown(set), dealt);
        // Put in order by swaps, as a child does it.
        QList<int> goal = dealt;
        // The goal is built from the dealt numbers themselves, so a number lost or doubled by a
        // swap would show as well.
        std::sort(goal.begin(), goal.end());
        if (set == 1) std::reverse(goal.begin(), goal.end());
        for (int i = 1; i <= 9; ++i) {
            const QList<int> now = shown(set);
            // The search starts at place i, so numbers already placed are not moved again. With 3,
            // 3, 5 and i = 2 it finds the second 3, not the first.
            const int j = int(now.indexOf(goal[i - 1], i - 1)) + 1;
            // A number already in place needs no swap.
            if (j == i) continue;
            ASSERT_TRUE(sbt::click(s->ctl(tiles[set], i)));
            ASSERT_TRUE(sbt::click(s->ctl(tiles[set], j)));
        }
        EXPECT_EQ(shown(set), goal);
        // The check button is pressed at the end, because the mark must be right for an order
        // reached by swaps and not by the star.
        ASSERT_TRUE(sbt::click(s->ctl(checks[set])));
        EXPECT_EQ(s->ctl(marks[set]).picture(), "/true1.gif");
    }
}

TEST_F(CompareScreens, ArrangingSameRepeatsBothSectionsOfTheSheet) {
    Random::seed(38);
    Screen* s = sbt::open("anumform");
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(print(s, "lblexercise"));
    EXPECT_EQ(title(), "ARRANGE 2-DIGIT NUMBERS");
    // The sheet has two sections, and one number from each is kept because SAME could repeat one
    // and deal the other anew.
    const QString first = PreviewLog::lastReport()->items("tlg1").value(0).text;
    const QString second = PreviewLog::lastReport()->items("tgl1").value(0).text;
    ASSERT_TRUE(sbt::click(s->ctl("lblprint")));
    ASSERT_TRUE(sbt::click(s->ctl("optsame")));
    ASSERT_TRUE(sbt::click(s->ctl("lblexercise")));
    EXPECT_EQ(PreviewLog::lastReport()->items("tlg1").value(0).text, first);
    EXPECT_EQ(PreviewLog::lastReport()->items("tgl1").value(0).text, second);
    ASSERT_TRUE(print(s, "lblsolution"));
    // The label that names a solution must be visible on this print.
    EXPECT_TRUE(PreviewLog::lastReport()->items("lsolution").value(0).visible);
}

TEST_F(CompareScreens, RoundingHalvesGoUpAndMultiplesLieAtTheUpperEnd) {
    Random::seed(39);
    Screen* s = sbt::open("roundnumform");
    ASSERT_NE(s, nullptr);
    // The first level holds 2-digit numbers, so rounding to the nearest ten is its one enabled
    // target.
    EXPECT_TRUE(s->ctl("optnear1").enabled());
    EXPECT_FALSE(s->ctl("optnear2").enabled());
    EXPECT_FALSE(s->ctl("optnear3").enabled());
    // Refreshes until the wanted number is dealt, giving up after 3000 tries. It does nothing when
    // the number is already showing, so a fresh question with the same number needs a refresh
    // first.
    auto seek = [&](const QString& n) {
        for (int i = 0; i < 3000 && s->ctl("lblrnum").caption() != n; ++i) sbt::click(s->ctl("lblrefresh"));
        return s->ctl("lblrnum").caption() == n;
    };
    ASSERT_TRUE(seek("65"));
    EXPECT_EQ(s->ctl("lblopt", 1).caption(), "60");
    EXPECT_EQ(s->ctl("lblopt", 2).caption(), "70");
    // 65 lies halfway between 60 and 70 and goes up, so the lower end is the wrong choice.
    ASSERT_TRUE(sbt::click(s->ctl("lblopt", 1))); // 60 is not where 65 rounds
    EXPECT_EQ(s->ctl("ians").picture(), "/false1.gif");
    EXPECT_EQ(s->ctl("imgan", 1).picture(), "\\images\\rred.jpg");
    // A wrong choice must not give the answer away, so the explanation stays empty.
    EXPECT_EQ(s->ctl("lblround").caption(), "");
    // After one choice the other end is locked until the next question.
    EXPECT_FALSE(sbt::click(s->ctl("lblopt", 2)));
    // Needed because the screen still shows 65: without it seek would return at once with both
    // choices used up.
    ASSERT_TRUE(sbt::click(s->ctl("lblrefresh")));
    ASSERT_TRUE(seek("65"));
    ASSERT_TRUE(sbt::click(s->ctl("lblopt", 2)));
    EXPECT_EQ(s->ctl("ians").picture(), "/true1.gif");
    EXPECT_EQ(s->ctl("imgan", 2).picture(), "\\images\\rgreen.jpg");
    EXPECT_TRUE(s->ctl("lblround").caption().startsWith("65 rounded to 70 because the nearest ten is 70"));

    ASSERT_TRUE(seek("50"));
    // A multiple of ten is drawn at the right end of its line, so 50 gets 40 to 50 with 45 at the
    // sixth of eleven marks.
    EXPECT_EQ(s->ctl("lblnum", 1).caption(), "40");
    EXPECT_EQ(s->ctl("lblnum", 6).caption(), "45");
    EXPECT_EQ(s->ctl("lblnum", 11).caption(), "50");
    // The upper end is 50 itself, and choosing it counts as rounding 50 to 50.
    ASSERT_TRUE(sbt::click(s->ctl("lblopt", 2)));
    EXPECT_EQ(s->ctl("ians").picture(), "/true1.gif");

    ASSERT_TRUE(sbt::click(s->ctl("imgnum", 3)));
    // A second pick replaces the first: tile 3 must show the picture with its own number while
    // tile 7 takes another.
    ASSERT_TRUE(sbt::click(s->ctl("imgnum", 7)));
    EXPECT_EQ(s->ctl("imgnum", 7).picture(), "\\round\\11.jpg");
    EXPECT_EQ(s->ctl("imgnum", 3).picture(), "\\round\\3.jpg");

    ASSERT_TRUE(sbt::click(s->ctl("optnum3")));
    EXPECT_TRUE(s->ctl("optnear3").enabled());
    ASSERT_TRUE(sbt::click(s->ctl("optnear3")));
    // Going back to 2-digit numbers while the nearest thousand is chosen must drop that target,
    // since this level does not offer it.
    ASSERT_TRUE(sbt::click(s->ctl("optnum1")));
    EXPECT_EQ(s->ctl("Shape2").left(), 3855);
    EXPECT_FALSE(s->ctl("optnear3").enabled());
    // The numbers must follow the level at once, not at the next refresh.
    EXPECT_LE(s->ctl("lblrnum").caption().toInt(), 98);
}

TEST_F(CompareScreens, RoundingSheetsKeepTheTargetTheyWerePrintedFor) {
    Random::seed(40);
    Screen* s = sbt::open("roundnumform");
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(sbt::click(s->ctl("optnum2")));
    EXPECT_FALSE(s->ctl("lblsolution").enabled());
    ASSERT_TRUE(print(s, "lblexercise"));
    EXPECT_EQ(title(), "FIND THE NEAREST TEN AND ROUND NUMBERS");
    // The first printed number is kept as a value, so that its rounding can be worked out here.
    const int first = PreviewLog::lastReport()->items("Text1").value(0).text.toInt();
    EXPECT_GE(first, 100);
    EXPECT_LE(first, 799);
    // Changes the target to hundreds after printing; the stored sheet of tens must keep its
    // solution.
    ASSERT_TRUE(sbt::click(s->ctl("optnear2")));
    EXPECT_TRUE(s->ctl("lblsolution").enabled());
    ASSERT_TRUE(print(s, "lblsolution"));
    EXPECT_EQ(title(), "FIND THE NEAREST TEN AND ROUND NUMBERS");
    // Rounded by 10, the step the sheet was made with: 456 has to be answered 460, not the 500
    // that the newly chosen target would give.
    EXPECT_EQ(PreviewLog::lastReport()->items("lans1").value(0).text,
              QString::number(comparing::roundToStep(first, 10)));
    // Unlike a new target, a new number level drops the sheet, so neither its solution nor SAME
    // remains.
    ASSERT_TRUE(sbt::click(s->ctl("optnum3")));
    EXPECT_FALSE(s->ctl("lblsolution").enabled());
    EXPECT_FALSE(s->ctl("optsame").enabled());
}

// Every sheet's preview window (and so its PDF) is titled by what the sheet
// holds, and the solution says it is one.
// The two card screens differ in their panel's cue, and in whether a new
// level sets a panel left on SAME back to NEW with nothing to solve.
TEST_F(CompareScreens, CardPanelsSoundTheirOwnCueAndOnlyOddEvenLevelsChooseNewAgain) {
    const struct {
        const char* screen;
        const char* cue; // of the print button and the close mark
        bool levelChoosesNew;
    } cases[] = {{"oddevenform", "\\Pickup_Coin.wav", true}, {"comparenumform", "\\wave\\print.wav", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        Screen* s = sbt::open(c.screen);
        ASSERT_NE(s, nullptr);
        // Cleared before each press, so that index 0 is the cue of that press alone.
        CueLog::clear();
        ASSERT_TRUE(sbt::click(s->ctl("lblprint")));
        EXPECT_EQ(CueLog::names().value(0), c.cue);
        CueLog::clear();
        ASSERT_TRUE(sbt::click(s->ctl("lclose")));
        EXPECT_EQ(CueLog::names().value(0), c.cue);
        EXPECT_FALSE(s->ctl("picpoption").visible());

        // SAME can be chosen only once a sheet exists, so an exercise is printed first.
        ASSERT_TRUE(print(s, "lblexercise"));
        closeAllPreviews();
        ASSERT_TRUE(sbt::click(s->ctl("lblprint")));
        // The panel is left on SAME before the level changes; whether that choice survives is the
        // difference being tested.
        ASSERT_TRUE(sbt::click(s->ctl("optsame")));
        ASSERT_TRUE(sbt::click(s->ctl("optmedium")));
        EXPECT_EQ(s->ctl("optnew").value() != 0, c.levelChoosesNew);
        // SAME and the solution go together here: where the level resets the panel both are off,
        // and where it does not both stay usable.
        EXPECT_EQ(s->ctl("optsame").enabled(), !c.levelChoosesNew);
        EXPECT_EQ(s->ctl("lblsolution").enabled(), !c.levelChoosesNew);
        // The screen is dropped at the end of the case, before the next one is opened.
        s->unload();
    }
}

TEST_F(CompareScreens, EverySheetIsTitledByWhatItHolds) {
    const struct {
        const char* screen;
        const char* kindButton; // chosen before printing, when the screen has kinds
        const char* layout;
        const char* title; // the exercise's; its solution adds " - SOLUTION"
    } cases[] = {
        {"seriesform", nullptr, "DataReport28", "COMPLETE NUMBER SEQUENCES - EASY"},
        {"balanceform", "optexercise1", "DataReport51", "ADD NUMBERS AND FIND TOTAL : EASY"},
        {"balanceform", "optexercise2", "DataReport67",
         "ADD NUMBERS AND MAKE THE TOTAL EQUAL TO THE GIVEN NUMBER - EASY"},
        {"oddevenform", nullptr, "DataReport26", "2-DIGIT ODD/EVEN NUMBERS"},
        {"comparenumform", nullptr, "DataReport27", "COMPARE 2-DIGIT NUMBERS"},
        {"anumform", nullptr, "DataReport23", "ARRANGE 2-DIGIT NUMBERS"},
        {"roundnumform", nullptr, "DataReport5", "FIND THE NEAREST TEN AND ROUND NUMBERS"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layout);
        Screen* s = sbt::open(c.screen);
        ASSERT_NE(s, nullptr);
        // A null kind button means the screen has one kind of sheet, so there is nothing to choose
        // first.
        if (c.kindButton) { ASSERT_TRUE(sbt::click(s->ctl(c.kindButton))); }
        // The exercise comes first because the solution button needs a sheet to answer.
        for (const char* button : {"lblexercise", "lblsolution"}) {
            ASSERT_TRUE(print(s, button)) << button;
            ASSERT_NE(PreviewLog::last(), nullptr);
            EXPECT_EQ(PreviewLog::lastReport()->name(), c.layout);
            // The suffix is expected on the window title alone; the layout name is the same for
            // both prints.
            const QString solution = QString(button) == "lblsolution" ? " - SOLUTION" : "";
            EXPECT_EQ(PreviewLog::last()->windowTitle(), c.title + solution) << button;
        }
        closeAllPreviews();
        // The balance screen is used by two cases, and unloading keeps the printed sheet and
        // chosen kind of the first from reaching the second.
        s->unload();
    }
}

// Rounding over many numbers of every level and target, against the rule a
// teacher gives: the nearest multiple, a half going up. The screen's choices
// and its printed solution both say so.
TEST_F(CompareScreens, RoundingAgreesWithHalfUpOverManyNumbers) {
    Random::seed(45);
    Screen* s = sbt::open("roundnumform");
    ASSERT_NE(s, nullptr);
    // Doubling both sides keeps the half in whole numbers: 65 by 10 gives (130 + 10) / 20 = 7, so
    // 70, while 64 gives 138 / 20 = 6, so 60. Division drops the remainder, which suits the
    // positive numbers dealt here.
    const auto halfUp = [](int n, int step) { return (2 * n + step) / (2 * step) * step; };
    // Lists the targets each level allows, six pairs in all: a level of longer numbers adds a
    // larger step.
    const struct {
        const char* level;
        const char* target;
        int step;
    } cases[] = {{"optnum1", "optnear1", 10},  {"optnum2", "optnear1", 10},  {"optnum2", "optnear2", 100},
                 {"optnum3", "optnear1", 10},  {"optnum3", "optnear2", 100}, {"optnum3", "optnear3", 1000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(QString("%1 %2").arg(c.level, c.target).toStdString());
        // The level must be clicked before the target, because it decides which targets are
        // enabled.
        ASSERT_TRUE(sbt::click(s->ctl(c.level)));
        ASSERT_TRUE(sbt::click(s->ctl(c.target)));
        for (int draw = 0; draw < 25; ++draw) {
            // Each draw needs a new question, since a choice made in the previous one has locked
            // the two ends.
            ASSERT_TRUE(sbt::click(s->ctl("lblrefresh")));
            const int n = s->ctl("lblrnum").caption().toInt();
            const int lower = s->ctl("lblopt", 1).caption().toInt(), upper = s->ctl("lblopt", 2).caption().toInt();
            SCOPED_TRACE(n);
            EXPECT_EQ(upper - lower, c.step);
            EXPECT_EQ(lower % c.step, 0);
            // Both ends are included, because a multiple of the step lies at the upper end of its
            // line.
            EXPECT_TRUE(lower <= n && n <= upper);
            // The sixth mark is the middle, where the half lies: a line from 1000 to 2000 shows
            // 1500.
            EXPECT_EQ(s->ctl("lblnum", 6).caption().toInt(), lower + c.step / 2);
            const int right = halfUp(n, c.step);
            // Every other draw the child picks the wrong end first.
            const int pick = draw % 2 ? (right == lower ? 2 : 1) : (right == lower ? 1 : 2);
            ASSERT_TRUE(sbt::click(s->ctl("lblopt", pick)));
            // The expected mark comes from the value at the chosen end, so the same line covers
            // the right and the wrong picks.
            EXPECT_EQ(s->ctl("ians").picture(), (pick == 1 ? lower : upper) == right ? "/true1.gif" : "/false1.gif");
        }
        // The solution sheet of fifteen numbers rounds them the same way.
        ASSERT_TRUE(print(s, "lblexercise"));
        // Printed after the exercise, so it answers the fifteen numbers just made for this level
        // and target.
        ASSERT_TRUE(print(s, "lblsolution"));
        Report* sol = PreviewLog::lastReport();
        ASSERT_NE(sol, nullptr);
        // The sheet repeats its three columns in five bands, so the item of one name at index band
        // belongs to that band.
        for (int band = 0; band < 5; ++band)
            for (int col = 1; col <= 3; ++col) {
                // The question is read from the solution page itself, and the answer at the same
                // band and column must be its rounding by the test's own rule.
                const int n = sol->items(QString("Text%1").arg(col)).value(band).text.toInt();
                EXPECT_EQ(sol->items(QString("lans%1").arg(col)).value(band).text, QString::number(halfUp(n, c.step)))
                    << n;
            }
        closeAllPreviews();
    }
}
