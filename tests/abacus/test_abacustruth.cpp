// The abacus screens checked against what they draw: every mark and star
// is compared with the balls that actually lie on each side of the frame,
// counted here from their places, over many seeded exercises and the near
// misses a child makes.
#include "platform/random.h"
#include "shell/modulestate.h"
#include "tests/support/truth.h"

#include <algorithm>

using namespace sb;

namespace {

// The frame runs from 1305 to 13320 twips: a ball wholly left of its middle
// has been moved over, any other ball has not.
constexpr int kFrameMiddle = 1305 + 12015 / 2;

class AbacusTruth : public sbt::TruthTest {
protected:
    AbacusTruth() : TruthTest(7) {}

    Ctl rodBox(const char* prefix, int k) const { return s->ctl(QString("%1%2").arg(prefix).arg(k)); }
    Ctl ball(int k, int i) const { return s->ctl(QString("ian%1").arg(k), i); }
    QString mark(const char* prefix, int k) const { return rodBox(prefix, k).picture().toLower(); }
    int number(const char* prefix, int k) const { return rodBox(prefix, k).caption().toInt(); }

    int onLeft(int k) const {
        int n = 0;
        for (int i = 0; i < 10; ++i) {
            const Ctl b = ball(k, i);
            n += b.visible() && b.left() + b.width() <= kFrameMiddle;
        }
        return n;
    }
    int onRight(int k) const {
        int n = 0;
        for (int i = 0; i < 10; ++i) {
            const Ctl b = ball(k, i);
            n += b.visible() && b.left() >= kFrameMiddle;
        }
        return n;
    }
    // No two shown balls of a rod lie over each other.
    bool apart(int k) const {
        std::vector<int> l;
        for (int i = 0; i < 10; ++i)
            if (ball(k, i).visible()) l.push_back(ball(k, i).left());
        std::sort(l.begin(), l.end());
        for (std::size_t i = 1; i < l.size(); ++i)
            if (l[i] - l[i - 1] < 465) return false;
        return true;
    }
};

} // namespace

// Collect mode: a rod is right exactly when the balls on its left number its
// target, however the child got there.
TEST_F(AbacusTruth, CollectMarksCountTheBallsOnTheLeft) {
    Random::seed(101);
    s = sbt::open("tballform");
    ASSERT_NE(s, nullptr);
    for (int round = 0; round < 6; ++round) {
        for (int k = 1; k <= 10; ++k) {
            SCOPED_TRACE(testing::Message() << "round " << round << " rod " << k);
            const int target = number("tleft", k);
            ASSERT_TRUE(target >= 1 && target <= 10);
            // One past the target, then the target; one short; the target by a
            // double click; then any ball at all.
            std::vector<int> clicks;
            if (target < 10) clicks.push_back(target);
            clicks.push_back(target - 1);
            if (target > 1) clicks.push_back(target - 2);
            clicks.push_back(pick(0, 9));
            clicks.push_back(pick(0, 9));
            for (int i : clicks) {
                ASSERT_TRUE(sbt::click(ball(k, i)));
                const int left = onLeft(k);
                EXPECT_EQ(left, i + 1) << "clicked ball " << i + 1;
                EXPECT_EQ(left + onRight(k), 10);
                EXPECT_EQ(mark("qleft", k), left == target ? kRight : kWrong) << left << " for " << target;
                EXPECT_TRUE(apart(k));
            }
            sbt::doubleClick(ball(k, target - 1));
            EXPECT_EQ(onLeft(k), target);
            EXPECT_EQ(mark("qleft", k), kRight);
        }
        // A target the child changed counts from the next click on.
        retype(rodBox("tleft", 1), "04");
        sbt::click(ball(1, 4));
        EXPECT_EQ(mark("qleft", 1), kWrong);
        sbt::click(ball(1, 3));
        EXPECT_EQ(mark("qleft", 1), kRight);

        // The star shows every target and nothing more; its picture holds.
        for (int k = 2; k <= 10; ++k) sbt::click(ball(k, pick(0, 9)));
        std::vector<QString> marks;
        for (int k = 1; k <= 10; ++k) marks.push_back(mark("qleft", k));
        ASSERT_TRUE(sbt::click(s->ctl("lbltip")));
        for (int k = 1; k <= 10; ++k) {
            EXPECT_EQ(onLeft(k), number("tleft", k)) << "rod " << k;
            EXPECT_EQ(onRight(k), 10 - number("tleft", k)) << "rod " << k;
            EXPECT_TRUE(apart(k));
            EXPECT_EQ(mark("qleft", k), marks[std::size_t(k - 1)]);
        }
        sbt::click(s->ctl("lblrefresh"));
    }
}

// Count mode: each box is judged against the balls dealt to its side, and
// the star writes exactly those counts.
TEST_F(AbacusTruth, CountBoxesAndTheStarAgreeWithTheDealtBalls) {
    Random::seed(102);
    s = sbt::open("tballform");
    ASSERT_NE(s, nullptr);
    sbt::click(ball(1, 2));
    sbt::click(ball(1, 8)); // the last click on a rod is the count it deals
    ASSERT_TRUE(sbt::click(s->ctl("optcount")));
    for (int round = 0; round < 6; ++round) {
        sbt::tick(s->ctl("Timer1"));
        if (round == 0) {
            EXPECT_EQ(onLeft(1), 9);
        }
        for (int k = 1; k <= 10; ++k) {
            SCOPED_TRACE(testing::Message() << "round " << round << " rod " << k);
            const int left = onLeft(k), right = onRight(k);
            ASSERT_EQ(left + right, 10);
            for (int typed : {left + 1, left - 1, left}) {
                if (typed < 0) continue;
                retype(rodBox("tleft", k), QString::number(typed));
                EXPECT_EQ(mark("qleft", k), typed == left ? kRight : kWrong) << typed;
            }
            retype(rodBox("tright", k), "0" + QString::number(right));
            EXPECT_EQ(mark("qright", k), kRight);
            retype(rodBox("tright", k), QString::number(right + 1));
            EXPECT_EQ(mark("qright", k), kWrong);
        }
        ASSERT_TRUE(sbt::click(s->ctl("lbltip")));
        for (int k = 1; k <= 10; ++k) {
            EXPECT_EQ(number("tleft", k), onLeft(k));
            EXPECT_EQ(number("tright", k), onRight(k));
        }
        sbt::click(s->ctl("lblrefresh"));
    }
}

// Addition and subtraction: the box is judged by true arithmetic on the
// rod's two numbers, and after the star the rod shows what the box says.
TEST_F(AbacusTruth, AdditionAndSubtractionRodsShowWhatTheirStarsWrite) {
    Random::seed(103);
    s = sbt::open("addabacusform");
    ASSERT_NE(s, nullptr);
    for (int round = 0; round < 8; ++round) {
        for (int k = 1; k <= 10; ++k) {
            SCOPED_TRACE(testing::Message() << "addition round " << round << " rod " << k);
            const int a = number("lbl", k), b = number("lbr", k), sum = a + b;
            ASSERT_TRUE(a >= 1 && a <= 5 && b >= 1 && b <= 5);
            switch (pick(0, 2)) {
            case 0: // the number buttons
                sbt::click(rodBox("lbl", k));
                sbt::click(rodBox("lbr", k));
                EXPECT_EQ(onLeft(k), sum);
                break;
            case 1: // a ball past the sum, as a child overshoots
                sbt::click(ball(k, std::min(sum, 9)));
                break;
            default:
                sbt::click(ball(k, pick(0, 9)));
            }
            EXPECT_TRUE(apart(k));
            for (int typed : {sum + 1, sum - 1}) {
                retype(rodBox("tright", k), QString::number(typed));
                EXPECT_EQ(mark("qright", k), kWrong) << typed;
            }
            if (pick(0, 1)) {
                retype(rodBox("tright", k), QString::number(sum));
                EXPECT_EQ(mark("qright", k), kRight);
            }
        }
        ASSERT_TRUE(sbt::click(s->ctl("lbltip")));
        for (int k = 1; k <= 10; ++k) {
            const int sum = number("lbl", k) + number("lbr", k);
            EXPECT_EQ(number("tright", k), sum) << "rod " << k;
            EXPECT_EQ(onLeft(k), sum) << "rod " << k;
            EXPECT_TRUE(apart(k));
        }
        sbt::click(s->ctl("lblrefresh"));
    }
    s->unload();

    s = sbt::open("subabacusform");
    ASSERT_NE(s, nullptr);
    for (int round = 0; round < 8; ++round) {
        sbt::tick(s->ctl("Timer1"));
        for (int k = 1; k <= 10; ++k) {
            SCOPED_TRACE(testing::Message() << "subtraction round " << round << " rod " << k);
            const int m = number("lbl", k), t = number("lbr", k);
            ASSERT_TRUE(t >= 1 && t <= m && m <= 10);
            EXPECT_EQ(onLeft(k), m);
            EXPECT_EQ(onRight(k), 0);
            sbt::click(ball(k, pick(0, m - 1)));
            EXPECT_EQ(onLeft(k) + onRight(k), m);
            for (int typed : {m - t + 1, m - t}) {
                retype(rodBox("tright", k), QString::number(typed));
                EXPECT_EQ(mark("qright", k), typed == m - t ? kRight : kWrong) << typed;
            }
        }
        ASSERT_TRUE(sbt::click(s->ctl("lbltip")));
        for (int k = 1; k <= 10; ++k) {
            const int m = number("lbl", k), t = number("lbr", k);
            EXPECT_EQ(number("tright", k), m - t) << "rod " << k;
            EXPECT_EQ(onLeft(k), m - t) << "rod " << k;
            EXPECT_EQ(onRight(k), t) << "rod " << k;
            EXPECT_TRUE(apart(k));
        }
        sbt::click(s->ctl("lblrefresh"));
    }
}
