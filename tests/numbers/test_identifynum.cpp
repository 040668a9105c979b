// The cloud game: start, rising clouds, speed, word buttons, counters, pause,
// and the link-number sheets.
#include "platform/cues.h"
#include "platform/preview.h"
#include "platform/random.h"
#include "platform/report.h"
#include "shell/modulestate.h"
#include "tests/readnumbers/spoken.h"
#include "tests/support/harness.h"

#include <set>

using namespace sb;

namespace {

// Plays the cloud game by hand: Timer3 lifts the clouds, and a word button looks for the first
// shown cloud whose caption is the number it names. A hit sends that cloud back to the start line
// at 8280 with a new number and raises both counters. The tests usually overwrite the drawn
// numbers with setLabels, then read positions and counters to see which cloud was taken. The last
// test covers the link-number sheets, where an exercise must be printed before its solution.
class Identifynum : public sbt::ScreenTest {
protected:
    Screen* s = nullptr;
    void SetUp() override {
        sbt::ScreenTest::SetUp();
        Random::seed(9);
        s = sbt::open("identifynum");
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->ctl("Timer3").interval(), 25);
        s->ctl("Timer3").setInterval(3600000); // the test ticks by hand
    }
    Ctl cloud(int k) const { return s->ctl(QString("pc%1").arg(k)); }
    Ctl label(int k) const { return s->ctl(QString("num%1").arg(k)); }
    Ctl word(int d) const { return s->ctl(QString("lnum%1").arg(d)); }
    // Gives identified clouds over clouds sent out. A start gives 0/5 for the five clouds, and a
    // hit adds one to both sides because a new number takes the place of the old: 1/6, then 2/7.
    QString counts() const { return s->ctl("lbltrue").caption() + "/" + s->ctl("lbltotal").caption(); }
    // Sets the captions in order from cloud 1. The word buttons go by these captions, so this is
    // enough to decide which cloud a click will find.
    void setLabels(std::initializer_list<const char*> l) {
        int k = 1;
        for (const char* t : l) label(k++).setCaption(t);
    }
};

} // namespace

TEST_F(Identifynum, NothingMovesBeforeTheFirstStart) {
    EXPECT_EQ(word(1).caption(), "One");
    EXPECT_EQ(word(10).caption(), "Ten");
    EXPECT_FALSE(s->ctl("Timer3").enabled());
    EXPECT_EQ(s->ctl("txtspeed").text(), "10");
    // Before a start the button still plays its cue, but there is no cloud to identify and the
    // counters stay at 0/0.
    sbt::click(word(1));
    EXPECT_EQ(CueLog::last(), "\\wave\\fac3s1.wav");
    EXPECT_EQ(counts(), "0/0");
    sbt::click(s->ctl("lblstop"));
    EXPECT_EQ(CueLog::last(), "\\wave\\refresh.wav");
    // Stop must not act as a toggle yet: with no game begun it neither sets the timer going nor
    // shows imgstart.
    EXPECT_FALSE(s->ctl("Timer3").enabled());
    EXPECT_FALSE(s->ctl("imgstart").visible());
}

TEST_F(Identifynum, StartAndRise) {
    ASSERT_TRUE(sbt::click(s->ctl("lblrefresh")));
    EXPECT_EQ(counts(), "0/5");
    EXPECT_TRUE(s->ctl("Timer3").enabled());
    std::set<int> numbers;
    for (int k = 1; k <= 5; ++k) {
        EXPECT_TRUE(cloud(k).visible());
        EXPECT_EQ(cloud(k).top(), 8280);
        numbers.insert(label(k).caption().toInt());
    }
    // A set drops duplicates, so five entries prove that the five clouds got different numbers. It
    // is also sorted, so its first and last entries are the least and the greatest number.
    EXPECT_EQ(numbers.size(), 5u);
    EXPECT_GE(*numbers.begin(), 1);
    EXPECT_LE(*numbers.rbegin(), 10);

    sbt::tick(s->ctl("Timer3"));
    const int rise[] = {11, 13, 12, 13, 11}; // speed 10 plus each cloud's own step
    // With speed 10 and a step of 3, cloud 2 moves from 8280 to 8267.
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(cloud(k).top(), 8280 - rise[k - 1]) << k;

    // A cloud that reaches the top line exactly leaves the game.
    cloud(3).setTop(3650 + 12);
    sbt::tick(s->ctl("Timer3"));
    EXPECT_FALSE(cloud(3).visible());
    // No word button names 0, so an escaped cloud cannot match. The click on word 10 tries the
    // closest case, since 10 also ends in 0.
    EXPECT_EQ(label(3).caption(), "0");
    EXPECT_TRUE(cloud(2).visible());
    // An escaped cloud cannot be identified, its old number is gone.
    sbt::click(word(10));
    EXPECT_FALSE(cloud(3).visible());
}

TEST_F(Identifynum, SpeedArrows) {
    Ctl speed = s->ctl("txtspeed");
    // A click adds 5: eleven clicks make 10 + 55 = 65, the twelfth reaches the limit of 70 and the
    // thirteenth changes nothing.
    for (int i = 0; i < 11; ++i) sbt::click(s->ctl("Label3"));
    EXPECT_EQ(speed.text(), "65");
    sbt::click(s->ctl("Label3"));
    EXPECT_EQ(speed.text(), "70");
    sbt::click(s->ctl("Label3"));
    EXPECT_EQ(speed.text(), "70");
    EXPECT_EQ(CueLog::last(), "\\wave\\fac3s1.wav");
    // Fourteen clicks take 70 down to 0; the last two show that the speed does not go below it.
    for (int i = 0; i < 16; ++i) sbt::click(s->ctl("lblless"));
    EXPECT_EQ(speed.text(), "0");
    // At speed 0 the clouds still rise by their own steps.
    sbt::click(s->ctl("lblrefresh"));
    sbt::tick(s->ctl("Timer3"));
    const int rise[] = {1, 3, 2, 3, 1};
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(cloud(k).top(), 8280 - rise[k - 1]);
    // A key in the speed box only plays the cue.
    CueLog::clear();
    // The key is swallowed, so the text stays 0 and does not become 9 or 09.
    sbt::type(speed, "9");
    EXPECT_EQ(speed.text(), "0");
    EXPECT_EQ(CueLog::names().value(0), "\\wave\\fac3s1.wav");
}

TEST_F(Identifynum, WordButtonsIdentifyTheFirstMatchingCloud) {
    sbt::click(s->ctl("lblrefresh"));
    // Three ticks lift the clouds off the start line; otherwise a top of 8280 would not show which
    // cloud was sent back.
    sbt::tick(s->ctl("Timer3"), 3);
    setLabels({"7", "3", "7", "9", "1"});
    ASSERT_TRUE(sbt::click(word(7)));
    EXPECT_EQ(cloud(1).top(), 8280);
    // Clouds 1 and 3 both carry 7, but a click takes only the first: cloud 3 keeps its place and
    // its number.
    EXPECT_NE(cloud(3).top(), 8280);
    EXPECT_EQ(label(3).caption(), "7");
    EXPECT_EQ(counts(), "1/6");
    const int fresh = label(1).caption().toInt();
    // The new number is drawn from the current range, here 1 to 10, so only its bounds can be
    // checked.
    EXPECT_TRUE(fresh >= 1 && fresh <= 10);
    // A wrong click is neither counted nor marked.
    setLabels({"2", "3", "7", "9", "1"});
    sbt::click(word(5));
    EXPECT_EQ(counts(), "1/6");
    sbt::click(word(7));
    sbt::click(word(1));
    EXPECT_EQ(counts(), "3/8");
    EXPECT_EQ(cloud(3).top(), 8280);
    EXPECT_EQ(cloud(5).top(), 8280);
}

TEST_F(Identifynum, RangesRenameTheButtonsAndApplyToLaterDraws) {
    sbt::click(s->ctl("lblrefresh"));
    setLabels({"4", "6", "4", "6", "4"});
    sbt::click(s->ctl("optnum3"));
    EXPECT_EQ(CueLog::last(), "\\wave\\rbutton.wav");
    EXPECT_EQ(s->ctl("Shape4").left(), 2480);
    // Range 3 names 21 to 30, so button 4 now stands for 24. Two-line names sit at 9690 and
    // one-line names at 9810, 120 units lower.
    EXPECT_EQ(word(4).caption(), "Twenty\r\nFour");
    EXPECT_EQ(word(4).top(), 9690);
    EXPECT_EQ(word(10).caption(), "Thirty");
    EXPECT_EQ(word(10).top(), 9810);
    EXPECT_EQ(label(2).caption(), "6"); // clouds keep their numbers
    // A name identifies only the number it names, not one with its last digit.
    sbt::click(word(4));
    // Button 4 means 24 now, so the clouds that still show 4 do not match and nothing is counted.
    EXPECT_EQ(counts(), "0/5");
    EXPECT_EQ(label(1).caption(), "4");
    // Moves the clouds off 8280 so that the return of cloud 2 can be seen.
    sbt::tick(s->ctl("Timer3"));
    setLabels({"4", "24", "6", "34", "14"});
    sbt::click(word(4));
    EXPECT_EQ(counts(), "1/6");
    EXPECT_EQ(label(1).caption(), "4");
    // Of 4, 24, 6, 34 and 14 only the second is the number named; the others share its last digit
    // or differ altogether.
    EXPECT_EQ(cloud(2).top(), 8280);
    const int fresh = label(2).caption().toInt();
    // The replacement comes from the range chosen last, 21 to 30, though the cloud was first drawn
    // from 1 to 10.
    EXPECT_TRUE(fresh >= 21 && fresh <= 30) << fresh;

    sbt::click(s->ctl("optnum5"));
    EXPECT_EQ(word(1).caption(), "Forty\r\nOne");
    EXPECT_EQ(word(10).caption(), "Fifty");
    setLabels({"1", "2", "3", "50", "5"});
    sbt::click(word(10));
    EXPECT_EQ(cloud(4).top(), 8280);
    sbt::click(s->ctl("optnum10"));
    EXPECT_EQ(word(10).caption(), "One\r\nHundred");
    EXPECT_EQ(word(10).top(), 9690);
    sbt::click(s->ctl("optnum2"));
    EXPECT_EQ(word(9).caption(), "Nineteen");
    // Nineteen is one line, so the button must drop back to the lower position after the range
    // with two-line names.
    EXPECT_EQ(word(9).top(), 9810);
}

// Over every range and many draws of cloud numbers, with near misses (the same
// last digit in other tens, the number one off), a word button identifies the
// first shown cloud with the number its name names, and no other.
TEST_F(Identifynum, EachNameIdentifiesOnlyItsOwnNumber) {
    sbt::click(s->ctl("lblrefresh"));
    for (int range = 1; range <= 10; ++range) {
        ASSERT_TRUE(sbt::click(s->ctl(QString("optnum%1").arg(range))));
        for (int d = 1; d <= 10; ++d) {
            // Range 3 with button 4 gives 10 * 2 + 4 = 24; button 10 gives the round number that
            // ends the range, 30.
            const int named = 10 * (range - 1) + d;
            // The caption breaks a long name over two lines, so the break becomes a space before
            // it is compared with the spoken form.
            EXPECT_EQ(word(d).caption().replace("\r\n", " "), spoken::big(named));
            for (int draw = 0; draw < 6; ++draw) {
                // For 24 these are a number ending in 4 with random tens, then 25, 23 and 34. The
                // first can turn out to be 24 itself.
                const int misses[4] = {named % 10 + 10 * Random::below(10), named + 1, named - 1, named + 10};
                QStringList labels;
                for (int k = 1; k <= 5; ++k) {
                    // About one label in four is the named number on purpose, so a row may hold no
                    // match, one or several.
                    const int n = Random::below(4) == 0 ? named : misses[Random::below(4)];
                    labels << QString::number(n);
                    label(k).setCaption(labels.last());
                }
                // Worked out from the finished labels and not from the way they were drawn,
                // because a near miss can equal the named number. It stays 0 when no cloud
                // matches, and the loop stops at the first hit.
                int expected = 0;
                for (int k = 1; k <= 5 && !expected; ++k)
                    if (labels[k - 1] == QString::number(named)) expected = k;
                // Puts the clouds at a height other than the start line, so that 8280 after the
                // click marks the one cloud sent back.
                for (int k = 1; k <= 5; ++k) cloud(k).setTop(8000);
                // The counter runs on through the whole test, so the click is judged by its
                // increase: 1 with a match, 0 without.
                const int before = s->ctl("lbltrue").caption().toInt();
                ASSERT_TRUE(sbt::click(word(d)));
                SCOPED_TRACE((spoken::big(named) + ": " + labels.join(',')).toStdString());
                EXPECT_EQ(s->ctl("lbltrue").caption().toInt(), before + (expected ? 1 : 0));
                for (int k = 1; k <= 5; ++k) EXPECT_EQ(cloud(k).top(), k == expected ? 8280 : 8000) << k;
            }
        }
    }
}

TEST_F(Identifynum, EveryDrawIsFresh) {
    // The draws reseed from the clock one right after the other; they must not repeat.
    sbt::click(s->ctl("lblrefresh"));
    // Holds the distinct lists: a repeated draw adds nothing to the set.
    std::set<std::vector<std::int32_t>> draws;
    for (int i = 0; i < 12; ++i) {
        // Gives cloud 1 the number 1 again, so that the next click on word 1 is a hit and causes
        // another draw.
        setLabels({"1", "2", "3", "4", "5"});
        sbt::click(word(1));
        draws.insert(M().shuffledlist);
    }
    // At least seven of the twelve draws must differ. Chance repeats are allowed, but a seed that
    // stays the same from draw to draw would leave too few.
    EXPECT_GT(draws.size(), 6u);
}

TEST_F(Identifynum, PauseAndResume) {
    sbt::click(s->ctl("lblrefresh"));
    sbt::click(s->ctl("lblstop"));
    EXPECT_FALSE(s->ctl("Timer3").enabled());
    EXPECT_TRUE(s->ctl("imgstart").visible());
    // Stopped clouds can still be identified.
    setLabels({"8", "2", "3", "4", "5"});
    sbt::click(word(8));
    EXPECT_EQ(counts(), "1/6");
    sbt::click(s->ctl("lblstop"));
    EXPECT_TRUE(s->ctl("Timer3").enabled());
    EXPECT_FALSE(s->ctl("imgstart").visible());
    sbt::click(s->ctl("lblstop"));
    // Starting while paused must set the timer going and hide imgstart, and the next stop must
    // then pause again and not resume.
    sbt::click(s->ctl("lblrefresh")); // a start always moves
    EXPECT_TRUE(s->ctl("Timer3").enabled());
    EXPECT_FALSE(s->ctl("imgstart").visible());
    sbt::click(s->ctl("lblstop"));
    EXPECT_FALSE(s->ctl("Timer3").enabled());
}

TEST_F(Identifynum, HoverFrames) {
    EXPECT_TRUE(s->ctl("shp3").visible()); // as designed until the pointer crosses the background
    sbt::hoverBackground(s, 7000, 6000);
    // Crossing the background puts out the ten frames, including the one of button 3 that was lit
    // by design.
    for (int d = 1; d <= 10; ++d) EXPECT_FALSE(s->ctl(QString("shp%1").arg(d)).visible());
    sbt::hover(word(3));
    EXPECT_TRUE(s->ctl("shp3").visible());
    EXPECT_FALSE(s->ctl("shp4").visible());
}

TEST_F(Identifynum, LinkNumberSheets) {
    sbt::click(s->ctl("lblrefresh"));
    ASSERT_TRUE(sbt::click(s->ctl("lblprint")));
    EXPECT_EQ(s->ctl("picpoption").height(), 2430);
    ASSERT_TRUE(sbt::click(s->ctl("lblexercise")));
    Report* r = PreviewLog::lastReport();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->name(), "DataReport42");
    EXPECT_TRUE(r->pageTexts(0).contains("LINK NUMBERS - 1 TO 10"));
    // Ten rows are put into sets and compared with ten values, so each number and each word must
    // appear exactly once, in whatever order the sheet has them.
    std::set<QString> nums, words;
    QStringList rows;
    for (int k = 1; k <= 10; ++k) {
        nums.insert(r->items("L" + QString::number(k)).value(0).text);
        words.insert(r->items("R" + QString::number(k)).value(0).text);
        // Keeps number and word of a row together, so the SAME check below covers the pairing and
        // the order as well.
        rows << r->items("L" + QString::number(k)).value(0).text + "|" + r->items("R" + QString::number(k)).value(0).text;
        // The linking lines are the answers: they exist on the exercise sheet but stay hidden, and
        // the solution shows them.
        EXPECT_FALSE(r->items("line" + QString::number(k)).value(0).visible);
    }
    EXPECT_EQ(nums, std::set<QString>({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
    EXPECT_EQ(words, std::set<QString>({"ONE", "TWO", "THREE", "FOUR", "FIVE", "SIX", "SEVEN", "EIGHT", "NINE", "TEN"}));
    // Printing closes the panel, which is why lblprint is clicked again before each later sheet.
    EXPECT_FALSE(s->ctl("picpoption").visible());
    EXPECT_TRUE(s->ctl("optsame").enabled());
    EXPECT_TRUE(s->ctl("lblsolution").enabled());
    EXPECT_TRUE(s->ctl("Timer3").enabled()); // the clouds go on behind the preview

    // SAME reprints the same rows.
    sbt::click(s->ctl("lblprint"));
    ASSERT_TRUE(sbt::click(s->ctl("optsame")));
    sbt::click(s->ctl("lblexercise"));
    // A new print makes a new report, so r must be fetched again before its items are read.
    r = PreviewLog::lastReport();
    for (int k = 1; k <= 10; ++k)
        EXPECT_EQ(r->items("L" + QString::number(k)).value(0).text + "|" + r->items("R" + QString::number(k)).value(0).text,
                  rows[k - 1]);

    // A range change returns the panel to NEW with SAME and SOLUTION off.
    sbt::click(s->ctl("optnum5"));
    // The rows printed before belong to the old range, so neither a reprint nor a solution of them
    // may be offered until a new exercise is printed.
    EXPECT_FALSE(s->ctl("optsame").enabled());
    EXPECT_FALSE(s->ctl("lblsolution").enabled());
    EXPECT_EQ(s->ctl("optnew").value(), 1);
    sbt::click(s->ctl("lblprint"));
    sbt::click(s->ctl("lblexercise"));
    r = PreviewLog::lastReport();
    EXPECT_TRUE(r->pageTexts(0).contains("LINK NUMBERS - 41 TO 50"));
    EXPECT_TRUE(r->pageTexts(0).contains("FORTY ONE"));
    EXPECT_TRUE(r->pageTexts(0).contains("FIFTY"));
    // Keeps the numbers of the exercise just printed, because the solution must list the same ones
    // in the same rows.
    QStringList numbers;
    for (int k = 1; k <= 10; ++k) numbers << r->items("L" + QString::number(k)).value(0).text;
    sbt::click(s->ctl("lblprint"));
    ASSERT_TRUE(sbt::click(s->ctl("lblsolution")));
    r = PreviewLog::lastReport();
    const QStringList texts = r->pageTexts(0);
    // The solution writes the name with a dash, while the exercise above had FORTY ONE.
    EXPECT_TRUE(texts.contains("FORTY - ONE"));
    EXPECT_TRUE(texts.contains("FIFTY"));
    EXPECT_TRUE(texts.contains("SOLUTION"));
    EXPECT_FALSE(texts.contains("Name :"));
    EXPECT_FALSE(texts.contains("Score :"));
    for (int k = 1; k <= 10; ++k) {
        EXPECT_EQ(r->items("L" + QString::number(k)).value(0).text, numbers[k - 1]);
        EXPECT_TRUE(r->items("line" + QString::number(k)).value(0).visible);
    }
    EXPECT_TRUE(s->ctl("lblsolution").enabled());
}
