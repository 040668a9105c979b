// The picture arithmetic screens and their sheets checked against what they
// draw: eggs in the rows, things bought or crossed out, numbered buttons in
// coloured groups and the pictures of the printed pages are counted here and
// compared with every mark, star and answer key, over many seeded problems
// and the near misses a child makes.
#include "platform/random.h"
#include "shell/modulestate.h"
#include "tests/support/truth.h"

#include <QRegularExpression>
#include <map>

using namespace sb;

namespace {

// The tests share one screen through s, which has to point at an open screen before any helper
// that reads controls is called. That is why a test seeds the random numbers, opens its screen
// into s, and asserts that s is not null before it goes on. The two static helpers need no screen:
// they work on a printed report or a plain text.
class PictureTruth : public sbt::TruthTest {
protected:
    PictureTruth() : TruthTest(11) {}

    // A caption that is no whole number comes back as 0, so the tests' lower bounds of 1 also
    // catch an empty or garbled caption.
    int number(const QString& name, int i = -1) const { return s->ctl(name, i).caption().toInt(); }
    // The shown elements 1.. of an array whose picture name contains `part`.
    int showing(const QString& array, const QString& part) const {
        int n = 0;
        // Element 0 is the template of the array and is left out even when visible. Each test
        // gives true or false, so an element adds 1 or 0 to the count.
        for (const Ctl& c : s->elements(array)) n += c.index() > 0 && c.visible() && c.picture().contains(part);
        return n;
    }
    int shown(const QString& array) const { return showing(array, ""); }
    // Looks only at the first item of that name. A name the report lacks counts as not shown, so a
    // mistyped name reads as a hidden picture and not as an error.
    static bool shownOn(Report* r, const QString& name) {
        const auto items = r->items(name);
        return !items.isEmpty() && items.first().visible;
    }
    // The first whole number in a sentence of a sheet.
    static int firstNumber(const QString& text) {
        const auto m = QRegularExpression("\\d+").match(text);
        // The -1 for a sentence without a number can never equal a count of pictures, so a missing
        // number fails the comparison.
        return m.hasMatch() ? m.captured().toInt() : -1;
    }
};

} // namespace

// Each round leaves the six rows in a random state, has the typed total judged, and then lets the
// star repair everything. The rows are compared with their numbers both by count and by position.
TEST_F(PictureTruth, EggStarsFillEachRowWithItsNumberAndNoMore) {
    Random::seed(201);
    s = sbt::open("pickaddnumform");
    ASSERT_NE(s, nullptr);
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE(round);
        int total = 0;
        for (int k = 1; k <= 6; ++k) {
            const int n = number("lblp", k);
            // Ten is the upper limit because a row has the elements 1 to 10, which the position
            // check below walks through.
            ASSERT_TRUE(n >= 1 && n <= 10);
            total += n;
            const QString row = QString("icp%1").arg(k);
            // The child adds eggs, sometimes one too many by a double click.
            for (int c = pick(0, n); c > 0; --c) sbt::click(s->ctl(QString("lic%1").arg(k)));
            // After n single clicks this can push the row past its number, so the star may have to
            // take eggs away as well as add them.
            if (pick(0, 1)) sbt::doubleClick(s->ctl(QString("lic%1").arg(k)));
            const int eggs = showing(row, "egg");
            // The count doubles as the index of the last egg, which holds because eggs fill a row
            // from element 1 without gaps. With 4 eggs, element 4 is clicked and 3 must remain.
            if (eggs > 0 && pick(0, 2) == 0) {
                sbt::click(s->ctl(row, eggs)); // takes the last egg away
                EXPECT_EQ(showing(row, "egg"), eggs - 1);
            }
        }
        // Judged before the star is clicked, since the star writes the right total into this same
        // box.
        expectJudged(s->ctl("txtans"), "ians", -1, total);
        ASSERT_TRUE(sbt::click(s->ctl("lbltip")));
        EXPECT_EQ(s->ctl("txtans").text().toInt(), total);
        for (int k = 1; k <= 6; ++k) {
            const QString row = QString("icp%1").arg(k);
            const int n = number("lblp", k);
            EXPECT_EQ(showing(row, "egg"), n) << "row " << k;
            // The count alone would accept eggs in the wrong places. For n = 4 this demands eggs
            // in elements 1 to 4 and none in 5 to 10.
            for (int i = 1; i <= 10; ++i) EXPECT_EQ(s->ctl(row, i).picture().contains("egg"), i <= n) << k << ":" << i;
        }
        // Adding goes on after the star's eggs.
        sbt::click(s->ctl("lic1"));
        // A row of 4 grows to 5, but a row already at 10 is full and stays at 10.
        EXPECT_EQ(showing("icp1", "egg"), std::min(number("lblp", 1) + 1, 10));
        sbt::click(s->ctl("lblrefresh"));
    }
}

// The expected answers come from the captions of things and bought things. Once the stars have
// been clicked, the totals are compared with the pictures themselves, so a screen whose numbers
// agree only with each other still fails.
TEST_F(PictureTruth, ShopStarsCheckExactlyTheBoughtThings) {
    Random::seed(202);
    s = sbt::open("picksubform");
    ASSERT_NE(s, nullptr);
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(round);
        int things = 0, bought = 0;
        for (int k = 1; k <= 6; ++k) {
            const int p = number("lblp", k), b = number("lblb", k);
            ASSERT_TRUE(b >= 1 && b <= p && p <= 10);
            ASSERT_EQ(shown(QString("icp%1").arg(k)), p);
            things += p, bought += b;
            // The child checks things: none, some, or every one of the row.
            const int clicks = pick(0, 2) == 0 ? p : pick(0, p);
            for (int c = 0; c < clicks; ++c) sbt::click(s->ctl(QString("icp%1").arg(k), pick(1, p)));
            // Random clicks can hit one thing twice and miss another, so a round with p clicks is
            // followed by one click on each thing of the row.
            if (clicks == p)
                for (int i = 1; i <= p; ++i) sbt::click(s->ctl(QString("icp%1").arg(k), i));
        }
        // One random row stands for the six in each round. The answer boxes count from 0 while
        // rows, marks and stars count from 1: row 6 has box 5, mark 6 and star 6.
        const int k = pick(1, 6);
        expectJudged(s->ctl("txtans", k - 1), "ians", k, number("lblp", k) - number("lblb", k));
        // The marks of the three totals follow those of the six rows, so boxes 0, 1 and 2 go with
        // marks 7, 8 and 9. With 30 things and 12 bought, the answers are 30, 12 and 18.
        expectJudged(s->ctl("txttans", 0), "ians", 7, things);
        expectJudged(s->ctl("txttans", 1), "ians", 8, bought);
        expectJudged(s->ctl("txttans", 2), "ians", 9, things - bought);

        // A row's star checks its bought things and leaves the rest plain.
        ASSERT_TRUE(sbt::click(s->ctl("iauto", k)));
        const QString row = QString("icp%1").arg(k);
        const int p = number("lblp", k), b = number("lblb", k);
        EXPECT_EQ(s->ctl("txtans", k - 1).text().toInt(), p - b);
        // A checked thing is known by "pminb" in its picture name. With 7 things and 3 bought, 3
        // are checked and the 4 plain ones must equal the answer in the box.
        EXPECT_EQ(showing(row, "pminb"), b);
        EXPECT_EQ(shown(row) - showing(row, "pminb"), s->ctl("txtans", k - 1).text().toInt());
        // showing() skips element 0, so it needs its own check. It may carry the checked picture
        // only when the whole row was bought.
        EXPECT_EQ(s->ctl(row, 0).picture().contains("pminb"), b == p) << "the row beneath thing 1";
        // The totals' stars: every row then shows what was bought.
        sbt::click(s->ctl("iauto", 8));
        sbt::click(s->ctl("iauto", 9));
        sbt::click(s->ctl("iauto", 7));
        int checked = 0, plain = 0, all = 0;
        for (int j = 1; j <= 6; ++j) {
            const QString r = QString("icp%1").arg(j);
            EXPECT_EQ(showing(r, "pminb"), number("lblb", j)) << "row " << j;
            checked += showing(r, "pminb");
            plain += shown(r) - showing(r, "pminb");
            all += shown(r);
        }
        EXPECT_EQ(s->ctl("txttans", 0).text().toInt(), all);
        EXPECT_EQ(s->ctl("txttans", 1).text().toInt(), checked);
        EXPECT_EQ(s->ctl("txttans", 2).text().toInt(), plain);
        sbt::click(s->ctl("lblrefresh"));
    }
}

// Both groups of the screen go through the same steps at three levels: cross things at random,
// have the answer judged, then let the star set the crosses. The star's crosses must sit on the
// last things of the group, not merely be right in number.
TEST_F(PictureTruth, TakeAwayStarsCrossExactlyTheTakenThings) {
    Random::seed(203);
    s = sbt::open("subthingform");
    ASSERT_NE(s, nullptr);
    // Names the controls of one group: its picture array, the caption with the problem, the answer
    // box, and the indexes of its mark and its star.
    struct Group {
        const char *pics, *caption, *box;
        int mark, star;
    };
    // Mark and star are separate fields because their indexes do not run alike: the second group
    // has mark 0 but star 2.
    const Group groups[2] = {{"icake1", "lbl10up1", "txtup101", 1, 1}, {"icake2", "lbl10up2", "txtup102", 0, 2}};
    for (const char* level : {"opt5", "opt10", "opt30"}) {
        sbt::click(s->ctl(level));
        for (int round = 0; round < 6; ++round) {
            for (const Group& g : groups) {
                SCOPED_TRACE(testing::Message() << level << " round " << round << " " << g.pics);
                // The first word is the number of things and the third the number taken away.
                // Skipping empty parts keeps doubled or trailing spaces from shifting these
                // positions.
                const QStringList parts = s->ctl(g.caption).caption().split(' ', Qt::SkipEmptyParts);
                ASSERT_EQ(parts.size(), 4);
                const int n = parts[0].toInt(), t = parts[2].toInt();
                ASSERT_TRUE(t >= 1 && t <= n);
                ASSERT_EQ(shown(g.pics), n);
                // The child crosses things: one too many, all of them, or any.
                const int clicks = pick(0, 2) == 0 ? n : std::min(n, t + 1);
                // About half the clicks run back from the end, 8, 7, 6 for n = 8, and the others
                // land anywhere, so a thing can be clicked more than once.
                for (int c = 0; c < clicks; ++c) sbt::click(s->ctl(g.pics, pick(0, 1) ? n - c : pick(1, n)));
                expectJudged(s->ctl(g.box), "ians", g.mark, n - t);
                ASSERT_TRUE(sbt::click(s->ctl("iauto", g.star)));
                EXPECT_EQ(s->ctl(g.box).text().toInt(), n - t);
                EXPECT_EQ(showing(g.pics, "/ss"), t);
                // With n = 8 and t = 3, things 6, 7 and 8 are crossed and 1 to 5 are plain.
                for (int i = 1; i <= n; ++i) EXPECT_EQ(s->ctl(g.pics, i).picture().contains("/ss"), i > n - t) << i;
                // Crosses fill from the end, so thing 1 is crossed only when everything is taken,
                // and the template under it has to agree.
                EXPECT_EQ(s->ctl(g.pics, 0).picture().contains("/ss"), t == n) << "the template beneath thing 1";
            }
            sbt::click(s->ctl("lblrefresh"));
        }
    }
}

// The wrong total is drawn first so that the star has to correct buttons already on the screen.
// Afterwards the buttons, the shapes, the three boxes and the colours must all describe the same
// division.
TEST_F(PictureTruth, DivisionStarShowsTheTotalInItsGroupsAlone) {
    Random::seed(204);
    s = sbt::open("divnumform");
    ASSERT_NE(s, nullptr);
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(round);
        // The question as the child reads it: "... there are T ... a group of S ...".
        QList<int> numbers;
        for (const auto& m : QRegularExpression("\\d+").globalMatch(s->ctl("lblque").caption())) numbers << m.captured().toInt();
        ASSERT_EQ(numbers.size(), 2);
        const int total = numbers[0], size = numbers[1];
        // The size is tested before the remainder is taken, so a size of 0 fails here without a
        // division by zero.
        ASSERT_TRUE(size >= 1 && size <= 10 && total % size == 0 && total / size <= 10 && total <= 100);
        EXPECT_TRUE(s->ctl("Label2").caption().endsWith(" in Each Group :"));

        // A wrong, larger total drawn with Enter, the right group size over it.
        const int wrong = total < 100 ? 100 : 99;
        retype(s->ctl("txttball"), QString::number(wrong));
        EXPECT_EQ(mark("ians1"), kWrong);
        // Enter draws the typed number of buttons even though it was marked wrong.
        sbt::key(s->ctl("txttball"), Qt::Key_Return);
        EXPECT_EQ(shown("cmdnum"), wrong);
        expectJudged(s->ctl("txtgroup"), "ians2", -1, size);
        expectJudged(s->ctl("txttgroup"), "ians3", -1, total / size);
        expectJudged(s->ctl("txttball"), "ians1", -1, total);

        ASSERT_TRUE(sbt::click(s->ctl("lbltip")));
        EXPECT_EQ(s->ctl("txttball").text().toInt(), total);
        EXPECT_EQ(s->ctl("txtgroup").text().toInt(), size);
        EXPECT_EQ(s->ctl("txttgroup").text().toInt() * size, total);
        EXPECT_EQ(shown("cmdnum"), total);
        EXPECT_EQ(shown("ishape"), total);
        // Collects the button numbers under the fill colour of their shape. They are added in
        // rising order, so the front of each list is its lowest number and the back its highest.
        std::map<std::int64_t, std::vector<int>> byColour;
        for (int i = 1; i <= total; ++i) {
            EXPECT_EQ(s->ctl("cmdnum", i).caption(), QString::number(i));
            byColour[s->ctl("ishape", i).fillColor()].push_back(i);
        }
        EXPECT_EQ(int(byColour.size()), s->ctl("txttgroup").text().toInt()) << "one colour per group";
        for (const auto& [colour, members] : byColour) {
            ASSERT_EQ(int(members.size()), size);
            // Rising numbers without repeats that span size - 1 must be consecutive. For a size of
            // 6, buttons 7 to 12 give 12 - 7 = 5, while a stray button would widen the span.
            EXPECT_EQ(members.back() - members.front(), size - 1) << "a group is a run of buttons";
        }
        sbt::click(s->ctl("lblrefresh"));
    }
}

// The answer keys of the printed sheets, each read against the pictures on
// its own page.
TEST_F(PictureTruth, SheetAnswerKeysCountTheirOwnPictures) {
    Random::seed(205);
    s = sbt::open("pickaddnumform");
    ASSERT_NE(s, nullptr);
    for (int round = 0; round < 5; ++round) {
        Report* ex = print("lblexercise");
        ASSERT_NE(ex, nullptr);
        std::vector<bool> eggs;
        // Kept picture by picture, so that the solution can be compared with the exercise in every
        // place and not just in its total.
        for (int i = 1; i <= 60; ++i) eggs.push_back(shownOn(ex, QString("Image%1").arg(i)));
        Report* r = print("lblsolution");
        ASSERT_NE(r, nullptr);
        int total = 0;
        for (int g = 0; g < 6; ++g) {
            int n = 0;
            for (int i = 1; i <= 10; ++i) {
                // The 60 pictures form six blocks of ten: g = 2 and i = 3 is Image23, held at
                // eggs[22].
                const bool on = shownOn(r, QString("Image%1").arg(10 * g + i));
                EXPECT_EQ(on, eggs[std::size_t(10 * g + i - 1)]) << "the key belongs to the sheet printed";
                if (!on) continue;
                // n counts the eggs seen so far, so a gap shows at once: with eggs at 1, 2 and 4,
                // the last has i = 4 but n + 1 = 3.
                EXPECT_EQ(i, n + 1) << "the eggs stand first in their group";
                ++n;
            }
            EXPECT_TRUE(n >= 1 && n <= 10);
            total += n;
        }
        EXPECT_EQ(textOn(r, "lblans"), "TOTAL EASTER EGGS : " + QString::number(total));
    }
    s->unload();

    s = sbt::open("addcakeform");
    ASSERT_NE(s, nullptr);
    for (int round = 0; round < 5; ++round) {
        Report* ex = print("lblexercise");
        ASSERT_NE(ex, nullptr);
        for (int p = 1; p <= 4; ++p) EXPECT_EQ(textOn(ex, QString("lans%1").arg(p)), "");
        Report* r = print("lblsolution");
        ASSERT_NE(r, nullptr);
        for (int p = 1; p <= 4; ++p) {
            int sum = 0;
            // Each problem adds two sentences, and each sentence has its own ten pictures. Problem
            // 3 uses sentences 5 and 6, with Image41 to Image50 and Image51 to Image60.
            for (int k = 2 * p - 1; k <= 2 * p; ++k) {
                int row = 0;
                for (int i = 1; i <= 10; ++i) row += shownOn(r, QString("Image%1").arg(10 * (k - 1) + i));
                EXPECT_EQ(firstNumber(textOn(r, QString("lbq%1").arg(k))), row) << "sentence " << k;
                EXPECT_EQ(row, firstNumber(textOn(ex, QString("lbq%1").arg(k))));
                sum += row;
            }
            EXPECT_EQ(textOn(r, QString("lans%1").arg(p)).toInt(), sum) << "problem " << p;
        }
        // Drops the first three words, among them the count that changes from sheet to sheet, and
        // compares the fixed rest.
        EXPECT_EQ(textOn(r, "lbq5").section(' ', 3), "ducks in the pond.");
        EXPECT_EQ(textOn(r, "lbq7").section(' ', 3), "chairs in the office.");
    }
    s->unload();

    s = sbt::open("subthingform");
    ASSERT_NE(s, nullptr);
    for (const char* level : {"opt5", "opt10", "opt30"}) {
        sbt::click(s->ctl(level));
        for (int round = 0; round < 3; ++round) {
            Report* ex = print("lblexercise");
            ASSERT_NE(ex, nullptr);
            Report* r = print("lblsolution");
            ASSERT_NE(r, nullptr);
            for (int p = 1; p <= 4; ++p) {
                SCOPED_TRACE(testing::Message() << level << " problem " << p);
                int pictures = 0, crossed = 0;
                for (int k = 1; k <= 20; ++k) {
                    // Each problem owns 20 pictures and 20 crosses, numbered alike within the
                    // problem. For p = 3 and k = 5 they are Image45 and q3f5.
                    pictures += shownOn(r, QString("Image%1").arg(20 * (p - 1) + k));
                    const bool x = shownOn(r, QString("q%1f%2").arg(p).arg(k));
                    crossed += x;
                    // The exercise sheet must not give the answer away through a cross.
                    EXPECT_FALSE(shownOn(ex, QString("q%1f%2").arg(p).arg(k)));
                    if (x) {
                        // Without this, a cross in an empty place would still count as a thing
                        // taken and the subtraction could come out right.
                        EXPECT_TRUE(shownOn(r, QString("Image%1").arg(20 * (p - 1) + k))) << "a cross on nothing";
                    }
                }
                EXPECT_EQ(firstNumber(textOn(r, QString("lblq%1").arg(p))), pictures);
                EXPECT_EQ(firstNumber(textOn(r, QString("lblt%1").arg(p))), crossed);
                // With 14 pictures and 5 crosses, the sentence must say 14 and 5 and the key 9.
                EXPECT_EQ(textOn(r, QString("lans%1").arg(p)).toInt(), pictures - crossed);
                EXPECT_EQ(textOn(ex, QString("lans%1").arg(p)), "");
            }
        }
    }
}
