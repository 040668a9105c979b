// The animal and balloon counting screens and their sheets checked against
// what they draw: the pictures on the screen and on the printed pages are
// counted here and compared with every mark, star and answer key, over many
// seeded problems and the near misses a child makes.
#include "platform/random.h"
#include "shell/modulestate.h"
#include "tests/support/truth.h"

#include <QApplication>

using namespace sb;

namespace {

// Recounts what the animal and balloon screens show and print, and holds the screens' own numbers
// against that count. The expected value comes from the visible pictures or report items, not from
// the screen's idea of the answer, so a wrong key cannot confirm itself. The screen tests play a
// child who types, clicks pictures and then asks for the star, while the sheet test prints an
// exercise and its solution and compares both. The helpers work on the screen held in s, which
// each test opens before using them.
class CountingTruth : public sbt::TruthTest {
protected:
    CountingTruth() : TruthTest(13) {}

    // Collects the visible elements of a control array in the order elements() gives them. Index 0
    // is left out even when it is visible, so it never adds to a count.
    std::vector<Ctl> pictures(const QString& array) const {
        std::vector<Ctl> v;
        for (const Ctl& c : s->elements(array))
            if (c.index() > 0 && c.visible()) v.push_back(c);
        return v;
    }
    // boxed() adds 0 or 1, so this is the number of visible pictures with a box round them. A
    // hidden picture does not count even if it is boxed.
    int framed(const QString& array) const {
        int n = 0;
        for (const Ctl& c : pictures(array)) n += c.boxed();
        return n;
    }
    // Counts the names prefix+from to prefix+to, both ends included, whose first item is visible.
    // A name missing from the report counts as not shown, and the isEmpty test has to come first
    // because first() may not be called on an empty list.
    static int shownOn(Report* r, const QString& prefix, int from, int to) {
        int n = 0;
        for (int i = from; i <= to; ++i) {
            const auto items = r->items(prefix + QString::number(i));
            n += !items.isEmpty() && items.first().visible;
        }
        return n;
    }
};

} // namespace

TEST_F(CountingTruth, AnimalMarksAndTheStarCountThePicturesShown) {
    // Seeded before the screen opens, so that whatever it draws while opening follows from the
    // seed too.
    Random::seed(301);
    s = sbt::open("canimal");
    ASSERT_NE(s, nullptr);
    for (const char* level : {"opteasy", "optmedium", "opthard"}) {
        sbt::click(s->ctl(level));
        for (int round = 0; round < 5; ++round) {
            SCOPED_TRACE(testing::Message() << level << " round " << round);
            std::vector<Ctl> shown = pictures("ian1");
            const int n = int(shown.size());
            // With two or more pictures the child can stop short of the full count, which the
            // wrong mark below needs.
            ASSERT_GE(n, 2);
            expectJudged(s->ctl("Text39"), "iresult", 1, n);
            // Emptying the box has to bring back the asking mark, and it lets the clicks below
            // count up from nothing.
            retype(s->ctl("Text39"), "");
            EXPECT_EQ(mark("iresult", 1), kAsk);
            // The child counts some by clicking, a double click counting once.
            std::shuffle(shown.begin(), shown.end(), child);
            const int counted = pick(1, n);
            for (int c = 0; c < counted; ++c) {
                // Every third picture, from the first on, gets a double click. With counted = 5
                // those are c = 0 and c = 3, and the box must still read 5, not 7.
                if (c % 3 == 0) sbt::doubleClick(shown[std::size_t(c)]);
                else sbt::click(shown[std::size_t(c)]);
            }
            EXPECT_EQ(s->ctl("Text39").text().toInt(), counted);
            EXPECT_EQ(framed("ian1"), counted);
            EXPECT_EQ(mark("iresult", 1), counted == n ? kRight : kWrong);
            ASSERT_TRUE(sbt::click(s->ctl("lbltip")));
            EXPECT_EQ(s->ctl("Text39").text().toInt(), n);
            EXPECT_EQ(framed("ian1"), n);
            // A click after the star changes nothing.
            const QString before = mark("iresult", 1);
            // After the shuffle the front picture is one the child has counted, as counted is at
            // least 1. The back one is uncounted unless the child counted them all, so both kinds
            // of click are tried.
            sbt::click(shown.back());
            sbt::click(shown.front());
            EXPECT_EQ(s->ctl("Text39").text().toInt(), n);
            EXPECT_EQ(mark("iresult", 1), before);
            EXPECT_EQ(framed("ian1"), n);
            sbt::click(s->ctl("lblrefresh"));
        }
    }
}

TEST_F(CountingTruth, BalloonMarksAndTheStarCountTheBalloonsShown) {
    Random::seed(302);
    s = sbt::open("gballoon");
    ASSERT_NE(s, nullptr);
    // The box is there to type in as the screen opens.
    EXPECT_EQ(QApplication::focusWidget(), s->ctl("txttball").widget());
    for (const char* level : {"optnum1", "optnum2", "optnum3"}) {
        sbt::click(s->ctl(level));
        for (int round = 0; round < 5; ++round) {
            SCOPED_TRACE(testing::Message() << level << " round " << round);
            int total = 0;
            for (int c = 1; c <= 6; ++c) {
                const std::vector<Ctl> colour = pictures(QString("ian%1").arg(c));
                // The size is added before the click, and the star must later give this same
                // total, so a blasted balloon still counts. The pick on the next line needs at
                // least one balloon of each colour, or its range would run from 0 to -1.
                total += int(colour.size());
                sbt::click(colour[std::size_t(pick(0, int(colour.size()) - 1))]); // blasted while counting
            }
            expectJudged(s->ctl("txttball"), "iresult", -1, total);
            ASSERT_TRUE(sbt::click(s->ctl("istar")));
            EXPECT_EQ(s->ctl("txttball").text().toInt(), total);
            // The star fills in the total but the mark stays at asking: an answer that was given
            // away is not marked right.
            EXPECT_EQ(mark("iresult"), kAsk);
            for (int c = 1; c <= 6; ++c)
                for (const Ctl& b : pictures(QString("ian%1").arg(c)))
                    EXPECT_EQ(b.picture(), QString("/balloon/%1b.jpg").arg(c));
            sbt::click(s->ctl("lblrefresh"));
            EXPECT_EQ(QApplication::focusWidget(), s->ctl("txttball").widget());
        }
    }
}

// The answer box must show where to type: a frame round it that stands out
// from the white strip it lies on.
TEST_F(CountingTruth, TheAnswerBoxesAreDrawnWithAFrame) {
    for (auto [screen, name] : {std::pair{"gballoon", "txttball"}, std::pair{"canimal", "Text39"}}) {
        SCOPED_TRACE(screen);
        s = sbt::open(screen);
        ASSERT_NE(s, nullptr);
        QWidget* box = s->ctl(name).widget();
        ASSERT_NE(box, nullptr);
        // Emptied so that no digit lies under the point sampled as the inside.
        s->ctl(name).setText({});
        const QImage shot = s->grab(box->geometry()).toImage();
        auto light = [&](int x, int y) { return qGray(shot.pixel(x, y)); };
        int edge = 0, count = 0;
        // Sums the top and bottom rows, then the left and right columns, two samples a step. A box
        // of 100 by 20 gives 200 + 40 = 240 samples; the corners are taken twice in both the sum
        // and the count, so the result is still a mean.
        for (int x = 0; x < shot.width(); ++x, count += 2) edge += light(x, 0) + light(x, shot.height() - 1);
        for (int y = 0; y < shot.height(); ++y, count += 2) edge += light(0, y) + light(shot.width() - 1, y);
        const int inside = light(4, shot.height() / 2);
        // Grey runs from 0 for black to 255 for white, so the edge must average more than 40
        // levels darker than the inside. With an inside of 255 the mean has to be below 215.
        EXPECT_LT(edge / count, inside - 40) << "edge " << edge / count << ", inside " << inside;
        s->unload();
        sbt::settle();
    }
}

TEST_F(CountingTruth, SheetAnswersCountTheirOwnPictures) {
    Random::seed(303);
    s = sbt::open("canimal");
    ASSERT_NE(s, nullptr);
    for (const char* level : {"opteasy", "optmedium", "opthard"}) {
        sbt::click(s->ctl(level));
        for (int round = 0; round < 3; ++round) {
            Report* ex = print("lblexercise", "optnew");
            ASSERT_NE(ex, nullptr);
            // The exercise report is read again after this second print, so it has to stay alive
            // until the round ends.
            Report* r = print("lblsolution");
            ASSERT_NE(r, nullptr);
            const char* images[3] = {"ia", "ip", "ib"};
            // Paired with images by position. The second set goes with lblans3 and the third with
            // lblans2, so putting these in number order would compare the wrong answers.
            const char* answers[3] = {"lblans1", "lblans3", "lblans2"};
            for (int p = 0; p < 3; ++p) {
                const int n = shownOn(r, images[p], 1, 20);
                EXPECT_EQ(n, shownOn(ex, images[p], 1, 20)) << "the key belongs to the sheet printed";
                // toInt gives 0 for a blank or unreadable text, so a missing answer fails whenever
                // pictures are shown.
                EXPECT_EQ(textOn(r, answers[p]).toInt(), n) << level << " problem " << p + 1;
            }
        }
    }
    s->unload();

    s = sbt::open("gballoon");
    ASSERT_NE(s, nullptr);
    for (const char* level : {"optnum1", "optnum2", "optnum3"}) {
        sbt::click(s->ctl(level));
        for (int round = 0; round < 3; ++round) {
            Report* ex = print("lblexercise");
            ASSERT_NE(ex, nullptr);
            Report* r = print("lblsolution");
            ASSERT_NE(r, nullptr);
            int total = 0;
            for (int b = 1; b <= 6; ++b) {
                // Each block owns ten numbered images: block 1 has Image1 to Image10, block 6 has
                // Image51 to Image60. Their answers stand in label10 to label15.
                const int n = shownOn(r, "Image", 10 * (b - 1) + 1, 10 * b);
                EXPECT_EQ(n, shownOn(ex, "Image", 10 * (b - 1) + 1, 10 * b));
                EXPECT_EQ(textOn(r, QString("label%1").arg(9 + b)).toInt(), n) << level << " block " << b;
                total += n;
            }
            EXPECT_EQ(textOn(r, "lbtotal").toInt(), total);
        }
    }
}
