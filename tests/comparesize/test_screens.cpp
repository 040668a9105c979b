// The two picture question screens driven as a child does: from the level-8
// menu, the draw, option clicks, the star button, refresh and the highlights.
#include "facilities/comparesize/comparebank.h"
#include "facilities/estimatemeasure/estimatebank.h"
#include "platform/cues.h"
#include "platform/random.h"
#include "shell/modulestate.h"
#include "tests/support/harness.h"

#include <set>

using namespace sb;
namespace cs = sb::comparesize;
namespace em = sb::estimatemeasure;

namespace {

// A seed under which the screen's first draw puts pair n with the word into slot 1.
std::uint64_t seedForSlotOne(int n, const QString& word) {
    // Repeats the first two draws of the screen on a generator of its own: first the pair number,
    // then a word of that pair. The order has to stay the same as on the screen, or the seed found
    // would not bring up the wanted question.
    for (std::uint64_t s = 1; s < 200000; ++s) {
        Draws draws(s);
        const int drawn = cs::drawPairNumber(draws);
        std::int32_t place = 0;
        if (drawn == n && cs::drawWord(draws, drawn, place) == word) return s;
    }
    // Seeds are tried from 1, so 0 is free to mean that none was found; showInSlotOne stops on it.
    return 0;
}

class CompareScreen : public sbt::ScreenTest {
protected:
    Screen* s = nullptr;
    void SetUp() override {
        sbt::ScreenTest::SetUp();
        // M() is shared by the whole program, so answers and question numbers from an earlier test
        // are cleared before the screen opens.
        M().resetForTests();
        Random::seed(3);
        s = sbt::open("comparethingsform");
        ASSERT_NE(s, nullptr);
    }
    // Refreshes until slot 1 shows pair n asked with the word.
    void showInSlotOne(int n, const QString& word) {
        const std::uint64_t seed = seedForSlotOne(n, word);
        ASSERT_NE(seed, 0u);
        // Nothing may draw between the seeding and the click, because the seed fits only the first
        // numbers taken after it.
        Random::seed(seed);
        ASSERT_TRUE(sbt::click(s->ctl("lblrefresh")));
        // Confirms that the replayed draws and the screen agree. A failure here leaves only this
        // helper, and the calling test goes on.
        ASSERT_EQ(M().value[1], n);
        ASSERT_EQ(M().textval[1], word);
    }
    // Options are named by slot and indexed 1 or 2: opt(2, 1) is lq2a with index 1. back() follows
    // the same scheme.
    Ctl opt(int slot, int i) const { return s->ctl(QString("lq%1a").arg(slot), i); }
    Ctl back(int slot, int i) const { return s->ctl(QString("lq%1back").arg(slot), i); }
    Ctl mark(int slot) const { return s->ctl(QString("ians%1").arg(slot)); }
};

} // namespace

TEST_F(CompareScreen, PairOneBiggerIsMarkedAtOnce) {
    showInSlotOne(1, "bigger");
    EXPECT_EQ(s->ctl("lblque1").caption(), "What is bigger soccer ball or tennis ball?");
    EXPECT_EQ(opt(1, 1).caption(), "SOCCER BALL");
    EXPECT_EQ(opt(1, 2).caption(), "TENNIS BALL");
    EXPECT_EQ(s->ctl("iq1", 1).picture(), "/ameasurement/1a.jpg");
    EXPECT_EQ(s->ctl("iq1", 2).picture(), "/ameasurement/1b.jpg");
    EXPECT_NE(M().value[2], 1);
    // Emptied right before the click, so the first name in the log is the cue of this very click.
    CueLog::clear();
    ASSERT_TRUE(sbt::click(opt(1, 1)));
    EXPECT_EQ(CueLog::names().value(0), "\\wave\\fac3s1.wav");
    EXPECT_EQ(mark(1).picture(), "/images/true1.gif");
    EXPECT_EQ(back(1, 1).picture(), "/ameasurement/ctimage.jpg");
    // Answering locks the other option, while the chosen one stays enabled and can be clicked
    // again.
    EXPECT_FALSE(opt(1, 2).enabled());
    EXPECT_EQ(M().textval[15], "SOCCER BALL");
    // The other option takes no click; the chosen one judges again.
    EXPECT_FALSE(sbt::click(opt(1, 2)));
    EXPECT_TRUE(sbt::click(opt(1, 1)));
    EXPECT_EQ(mark(1).picture(), "/images/true1.gif");
    // Slot 2 is untouched.
    EXPECT_EQ(mark(2).picture(), "/images/que1.gif");
    EXPECT_TRUE(opt(2, 1).enabled() && opt(2, 2).enabled());
}

TEST_F(CompareScreen, TipAfterAWrongAnswerShowsTheRightOption) {
    showInSlotOne(1, "bigger");
    ASSERT_TRUE(sbt::click(opt(1, 2)));
    EXPECT_EQ(mark(1).picture(), "/images/false1.gif");
    EXPECT_EQ(back(1, 2).picture(), "/ameasurement/cfimage.jpg");
    EXPECT_FALSE(opt(1, 1).enabled());
    CueLog::clear();
    ASSERT_TRUE(sbt::click(s->ctl("lbltip")));
    EXPECT_EQ(CueLog::names().value(0), "\\wave\\icheck.wav");
    // The tip sets both marks back to the question picture, yet the wrong option keeps its
    // background, so the child still sees what was picked.
    EXPECT_EQ(mark(1).picture(), "/images/que1.gif");
    EXPECT_EQ(mark(2).picture(), "/images/que1.gif");
    EXPECT_EQ(back(1, 2).picture(), "/ameasurement/cfimage.jpg");
    // The right option is pointed out but stays locked, because this slot has already been
    // answered.
    EXPECT_EQ(back(1, 1).picture(), "/ameasurement/amimage.jpg");
    EXPECT_FALSE(opt(1, 1).enabled());
    // Slot 2 was not answered: its right option shows the tip and it can still be answered.
    const int right2 = cs::judgeCaption(M().value[2], M().textval[2], opt(2, 1).caption()) ? 1 : 2;
    EXPECT_EQ(back(2, right2).picture(), "/ameasurement/amimage.jpg");
    // 3 - right2 is the other option: 1 turns into 2 and 2 into 1.
    EXPECT_TRUE(back(2, 3 - right2).picture().isEmpty());
    ASSERT_TRUE(sbt::click(opt(2, right2)));
    // Answering after the tip replaces the tip background with the one for a right answer.
    EXPECT_EQ(back(2, right2).picture(), "/ameasurement/ctimage.jpg");
    EXPECT_EQ(mark(2).picture(), "/images/true1.gif");
    // A further click on the wrong option brings its verdict back.
    ASSERT_TRUE(sbt::click(opt(1, 2)));
    EXPECT_EQ(mark(1).picture(), "/images/false1.gif");
}

TEST_F(CompareScreen, RefreshResetsBothSlotsAndHighlightsFollowThePointer) {
    sbt::hover(opt(1, 1));
    EXPECT_TRUE(s->ctl("shp1").visible());
    sbt::hover(opt(2, 2));
    // The highlights run through both slots, (slot - 1) * 2 + option, so option 2 of slot 2 is
    // number 4.
    EXPECT_TRUE(s->ctl("shp4").visible());
    sbt::hover(opt(1, 2));
    // Moving within a slot moves that slot's highlight only; the one in slot 2 stays on.
    EXPECT_FALSE(s->ctl("shp1").visible());
    EXPECT_TRUE(s->ctl("shp2").visible());
    EXPECT_TRUE(s->ctl("shp4").visible());
    // Pictures, question lines, backgrounds and marks take no part in the highlights.
    for (const Ctl& c : {s->ctl("iq1", 1), s->ctl("iq2", 2), s->ctl("lblque1"), back(1, 1), mark(2)}) {
        sbt::hover(c);
        EXPECT_TRUE(s->ctl("shp2").visible() && s->ctl("shp4").visible()) << c.name().toStdString();
    }
    // An answer and a tip first, so the refresh finds a locked option and filled backgrounds to
    // clear.
    ASSERT_TRUE(sbt::click(opt(1, 2)));
    ASSERT_TRUE(sbt::click(s->ctl("lbltip")));
    CueLog::clear();
    ASSERT_TRUE(sbt::click(s->ctl("lblrefresh")));
    EXPECT_EQ(CueLog::names().value(0), "\\wave\\refresh.wav");
    for (int k = 1; k <= 2; ++k) {
        EXPECT_EQ(mark(k).picture(), "/images/que1.gif");
        for (int i = 1; i <= 2; ++i) {
            EXPECT_TRUE(opt(k, i).enabled());
            EXPECT_TRUE(back(k, i).picture().isEmpty());
        }
    }
    EXPECT_NE(M().value[1], M().value[2]);
    // A shown highlight stays until the pointer crosses the bare screen.
    EXPECT_TRUE(s->ctl("shp2").visible());
    sbt::hoverBackground(s, 200, 10000);
    // Crossing the bare screen clears the highlights of both slots together.
    for (int k = 1; k <= 4; ++k) EXPECT_FALSE(s->ctl(QString("shp%1").arg(k)).visible());
}

namespace {
class EstimateScreen : public sbt::ScreenTest {
protected:
    Screen* s = nullptr;
    void SetUp() override {
        sbt::ScreenTest::SetUp();
        M().resetForTests();
        // Seeded before the screen opens, since opening already draws a sheet: the first test
        // reads the questions without a refresh.
        Random::seed(11);
        s = sbt::open("estimatemeasurementform");
        ASSERT_NE(s, nullptr);
    }
    Ctl opt(int slot, int i) const { return s->ctl(QString("lq%1a").arg(slot), i); }
    Ctl back(int slot, int i) const { return s->ctl(QString("lq%1back").arg(slot), i); }
    Ctl mark(int slot) const { return s->ctl(QString("ians%1").arg(slot)); }
    // Looks only at option 1 and takes option 2 otherwise. That holds for drawn sheets, where
    // exactly one option of a pair is right, but not for captions set by hand.
    int rightOption(int slot) const {
        const int n = M().value[std::size_t(slot)];
        return em::isRightAnswer(n, opt(slot, 1).caption()) ? 1 : 2;
    }
};
} // namespace

TEST_F(EstimateScreen, FourDifferentQuestionsShowTheirOwnTexts) {
    std::set<int> everyQuestion;
    // The first round checks the sheet drawn on opening, and the click at the end of each round
    // prepares the next.
    for (int draw = 0; draw < 25; ++draw) {
        std::set<int> numbers;
        for (int k = 1; k <= 4; ++k) {
            const int n = M().value[std::size_t(k)];
            ASSERT_GE(n, 1);
            ASSERT_LE(n, 51);
            numbers.insert(n);
            everyQuestion.insert(n);
            EXPECT_EQ(s->ctl(QString("iq%1").arg(k), 1).picture(), em::questionPicture(n));
            EXPECT_EQ(s->ctl(QString("lblque%1").arg(k)).caption(), em::questionText(n, k));
            // The two captions are one drawn pair of the question, in its order.
            bool isPair = false;
            for (int p = 1; p <= 3; ++p)
                isPair |= opt(k, 1).caption() == em::optionText(n, p, 1, k) &&
                          opt(k, 2).caption() == em::optionText(n, p, 2, k);
            EXPECT_TRUE(isPair);
        }
        // A set drops repeats, so four entries mean four different questions on the sheet.
        EXPECT_EQ(numbers.size(), 4u);
        ASSERT_TRUE(sbt::click(s->ctl("lblrefresh")));
    }
    // Even draws of 4 out of 51 over 25 sheets would show about 44 different questions, so more
    // than 35 leaves room for chance.
    EXPECT_GT(everyQuestion.size(), 35u);
}

TEST_F(EstimateScreen, ClicksTipsAndRefresh) {
    // Slot 3: the wrong option, then the tip.
    const int right = rightOption(3);
    ASSERT_TRUE(sbt::click(opt(3, 3 - right)));
    EXPECT_EQ(mark(3).picture(), "/images/false1.gif");
    EXPECT_EQ(back(3, 3 - right).picture(), "/emeasurement/cfimage.jpg");
    EXPECT_FALSE(opt(3, right).enabled());
    // textval[1] takes the caption of the latest answer whatever the slot: slot 3 here, then slot
    // 4 below.
    EXPECT_EQ(M().textval[1], opt(3, 3 - right).caption());
    for (int k : {1, 2, 4}) EXPECT_TRUE(opt(k, 1).enabled() && opt(k, 2).enabled());
    // Slot 4: the right option.
    const int right4 = rightOption(4);
    ASSERT_TRUE(sbt::click(opt(4, right4)));
    EXPECT_EQ(mark(4).picture(), "/images/true1.gif");
    EXPECT_EQ(back(4, right4).picture(), "/emeasurement/ctimage.jpg");
    EXPECT_EQ(M().textval[1], opt(4, right4).caption());

    ASSERT_TRUE(sbt::click(s->ctl("lbltip")));
    // The tip treats answered and unanswered slots alike. In slot 4 it even replaces the
    // background of the right answer just given.
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(mark(k).picture(), "/images/que1.gif");
        EXPECT_EQ(back(k, rightOption(k)).picture(), "/emeasurement/iback.jpg");
    }
    EXPECT_EQ(back(3, 3 - right).picture(), "/emeasurement/cfimage.jpg");
    EXPECT_TRUE(back(1, 3 - rightOption(1)).picture().isEmpty());
    // A tip alone does not lock a slot that has not been answered.
    EXPECT_TRUE(opt(1, 1).enabled() && opt(1, 2).enabled());
    ASSERT_TRUE(sbt::click(opt(3, 3 - right)));
    EXPECT_EQ(mark(3).picture(), "/images/false1.gif");

    sbt::hover(opt(3, 2));
    // Option 2 of slot 3 is highlight (3 - 1) * 2 + 2 = 6.
    EXPECT_TRUE(s->ctl("shp6").visible());
    EXPECT_FALSE(s->ctl("shp5").visible());

    ASSERT_TRUE(sbt::click(s->ctl("lblrefresh")));
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(mark(k).picture(), "/images/que1.gif");
        for (int i = 1; i <= 2; ++i) {
            EXPECT_TRUE(opt(k, i).enabled());
            EXPECT_TRUE(back(k, i).picture().isEmpty());
        }
    }
}

TEST_F(EstimateScreen, TipPrefersOptionOneAndNeedsAnExactCaption) {
    // Question numbers and captions are put in by hand, to get pairs that the draw does not offer.
    // Slot 2 has its right answer second.
    M().value[2] = 1;
    opt(2, 1).setCaption("2000 Pounds");
    opt(2, 2).setCaption("6000 Kilograms");
    M().value[4] = 2;
    // Both captions are right for question 2, and only option 1 may get the tip.
    opt(4, 1).setCaption("5 Meters");
    opt(4, 2).setCaption("6 Meters");
    M().value[3] = 2;
    // A small m in one caption and a trailing blank in the other: neither matches the key exactly,
    // so this slot gets no tip.
    opt(3, 1).setCaption("5 meters");
    opt(3, 2).setCaption("6 Meters ");
    ASSERT_TRUE(sbt::click(s->ctl("lbltip")));
    EXPECT_TRUE(back(2, 1).picture().isEmpty());
    EXPECT_EQ(back(2, 2).picture(), "/emeasurement/iback.jpg");
    EXPECT_EQ(back(4, 1).picture(), "/emeasurement/iback.jpg");
    EXPECT_TRUE(back(4, 2).picture().isEmpty());
    EXPECT_TRUE(back(3, 1).picture().isEmpty());
    EXPECT_TRUE(back(3, 2).picture().isEmpty());
    // Slot 1 was left as drawn and still gets its tip, so a slot without a match does not stop the
    // others.
    EXPECT_EQ(back(1, rightOption(1)).picture(), "/emeasurement/iback.jpg");
}
