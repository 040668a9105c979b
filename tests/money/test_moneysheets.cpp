// The money sheets as laid out: the count sheet's pictures and total in words,
// the collect sheet's amounts and slots, and the shopping bill on $500.
#include "facilities/money/moneysheets.h"
#include "platform/preview.h"
#include "platform/random.h"
#include "shell/modulestate.h"
#include "tests/support/harness.h"

using namespace sb;
using namespace sb::money;

namespace {

// A name with no items gives a null QString, which compares equal to "", so a check against ""
// passes both for an item without text and for one that is absent.
QString text(Report& r, const QString& name) {
    const auto items = r.items(name);
    return items.isEmpty() ? QString() : items.first().text;
}
// Hidden and absent both come back as false, so a check that something is not shown cannot tell
// the two apart.
bool shown(Report& r, const QString& name) {
    const auto items = r.items(name);
    return !items.isEmpty() && items.first().visible;
}
QString picture(Report& r, const QString& name) {
    const auto items = r.items(name);
    return items.isEmpty() ? QString() : items.first().picture;
}

// Sheet rows count from 1 and the array from 0, so row r lands at r - 1, the order in which
// buySheet is handed its quantities.
std::array<Decimal, kSheetRows> prices(PriceMode mode) {
    std::array<Decimal, kSheetRows> p{};
    for (int r = 1; r <= kSheetRows; ++r)
        p[std::size_t(r - 1)] =
            *Decimal::fromText(mode == PriceMode::Easy ? sheetThing(r).easyPrice : sheetThing(r).trickyPrice);
    return p;
}

} // namespace

// One of everything costs 52.00 on Easy and 50.22 on Tricky, and eight of everything costs eight
// times that, 416.00 and 401.76. Taking these from 500.00 gives the change column, so a price
// altered in the sheet's table needs new figures here.
TEST(MoneySheets, BillTotalsOnFiveHundred) {
    const struct {
        PriceMode mode;
        int qty;
        const char *total, *change;
    } cases[] = {{PriceMode::Easy, 1, "52.00", "448.00"},
                 {PriceMode::Tricky, 1, "50.22", "449.78"},
                 {PriceMode::Easy, 8, "416.00", "84.00"},
                 {PriceMode::Tricky, 8, "401.76", "98.24"}};
    for (const auto& c : cases) {
        std::array<int, kSheetRows> qty;
        qty.fill(c.qty);
        Report r = buySheet(c.mode, qty, prices(c.mode), true);
        EXPECT_EQ(text(r, "b15"), c.total);
        EXPECT_EQ(text(r, "b16"), c.change);
        EXPECT_EQ(text(r, "tq3"), QString::number(c.qty));
        EXPECT_TRUE(shown(r, "lsolution"));
        // Joined by || inside one EXPECT_FALSE, all four must be hidden at once, but a failure
        // does not say which of them was showing.
        EXPECT_FALSE(shown(r, "a1") || shown(r, "a16") || shown(r, "s1") || shown(r, "label28"));
        EXPECT_EQ(r.items("Shape82").first().rect.width(), 7350);
    }
    std::array<int, kSheetRows> qty;
    qty.fill(3);
    // Three is a quantity the table above does not use: row 12 at $6 a box must come to 18.00.
    Report easy = buySheet(PriceMode::Easy, qty, prices(PriceMode::Easy), true);
    EXPECT_EQ(text(easy, "tp12"), "$6 Per Box");
    EXPECT_EQ(text(easy, "b12"), "18.00"); // three donuts
    EXPECT_EQ(text(easy, "label6"), "DO SHOPPING AND COUNT EXPENSE - EASY");
    // The last argument false asks for the exercise: the unit price is still printed, but the
    // amount in b1 stays blank and the marks hidden on a solution come back.
    Report tricky = buySheet(PriceMode::Tricky, qty, prices(PriceMode::Tricky), false);
    EXPECT_EQ(text(tricky, "tp1"), "$1.45 Per lb");
    EXPECT_EQ(text(tricky, "b1"), "");
    EXPECT_TRUE(shown(tricky, "label28") && shown(tricky, "a1"));
    EXPECT_FALSE(shown(tricky, "lsolution"));
    EXPECT_EQ(text(tricky, "label6"), "DO SHOPPING AND COUNT EXPENSE - TRICKY");
    EXPECT_EQ(tricky.pageCount(), 1);
}

TEST(MoneySheets, CountSheetShowsThePicturesAndTheTotalInWords) {
    // By the denominations in test_moneytruth.cpp these are 5, 5, 10 and 25 cents and a $2 note,
    // 2.45 in all, the total handed to the solution below.
    const QStringList five = {"/currency/1.jpg", "/currency/1.jpg", "/currency/2.jpg", "/currency/3.jpg",
                              "/currency/5.jpg"};
    // Passing nullopt for the total makes this the exercise: lblamt stays empty, and the sixth
    // picture place, past the end of the list, has no picture.
    Report ex = countSheet(five, 2, std::nullopt);
    EXPECT_EQ(picture(ex, "Image5"), "/currency/5.jpg");
    EXPECT_EQ(picture(ex, "Image6"), "");
    EXPECT_EQ(text(ex, "lblamt"), "");
    EXPECT_EQ(text(ex, "label6"), "COUNT MONEY EXERCISE : MEDIUM");
    EXPECT_TRUE(shown(ex, "label28") && shown(ex, "label29"));
    Report sol = countSheet(five, 2, 2.45);
    EXPECT_EQ(text(sol, "lblamt"), "2.45 - Two Dollars and Forty Five Cents");
    EXPECT_TRUE(shown(sol, "lsolution"));
    EXPECT_FALSE(shown(sol, "label28") || shown(sol, "line34") || shown(sol, "label29"));
    // Twelve pictures fill the four rows of three.
    QStringList twelve;
    // The remainder keeps the picture number within 1 to 10: k = 9 gives 10, k = 10 starts again
    // at 1 and k = 11 gives 2, which is why Image12 must hold 2.jpg.
    for (int k = 0; k < 12; ++k) twelve << QString("/currency/%1.jpg").arg(k % 10 + 1);
    Report all = countSheet(twelve, 3, std::nullopt);
    EXPECT_EQ(picture(all, "Image12"), "/currency/2.jpg");
    // Image1 and Image12 are opposite corners of the grid, so their distance covers two column
    // steps (5355) and three row steps (6300) together.
    const QRect first = all.items("Image1").first().rect, last = all.items("Image12").first().rect;
    EXPECT_EQ(last.left() - first.left(), 6855 - 1500);
    EXPECT_EQ(last.top() - first.top(), 8166 - 1866);
    // Words that wrap to a second line keep their writing line under both lines.
    auto lineBelowWords = [](Report& r) { return r.items("Line1").first().rect.top() - r.items("lblamt").first().rect.top(); };
    Report shortWords = countSheet(twelve, 3, 162.6);
    EXPECT_EQ(lineBelowWords(shortWords), 300);
    // The twelve pictures add up to 188.55 by the table in test_moneytruth.cpp, yet the sheet
    // prints 1177.85: the total comes from the argument, not from the pictures. That lets the test
    // pick words long enough to wrap, which push the line down by 285 more than the short ones.
    Report longWords = countSheet(twelve, 3, 1177.85);
    EXPECT_EQ(text(longWords, "lblamt"), "1177.85 - One Thousand One Hundred Seventy Seven Dollars and Eighty Five Cents");
    EXPECT_EQ(lineBelowWords(longWords), 585);
}

// Item names carry the problem number and the slot number: l2m1 is the face of the first piece of
// problem 2, and l2c1 its unit.
TEST(MoneySheets, CollectSolutionFillsTheSlotsRowByRow) {
    Random::seed(4);
    // Seeding comes first so that the draws repeat from run to run. The braces evaluate the three
    // calls from left to right, so the levels take their draws in a fixed order.
    std::array<CoinList, 3> problems{drawCoinList(programDraws(), 1), drawCoinList(programDraws(), 2), drawCoinList(programDraws(), 3)};
    Report ex = collectSheet(problems, 1, false);
    EXPECT_EQ(text(ex, "a2"), "$ " + problems[1].amount());
    EXPECT_EQ(text(ex, "l1m1"), "");
    EXPECT_TRUE(shown(ex, "shp1") && shown(ex, "label27"));
    // The same three problems, drawn at three different levels, go onto a sheet headed HARD: the
    // heading follows the level argument and not the problems.
    Report sol = collectSheet(problems, 3, true);
    EXPECT_EQ(text(sol, "label6"), "COLLECT MONEY EXERCISE : HARD");
    for (int k = 0; k < 3; ++k) {
        const auto& e = problems[std::size_t(k)].entries;
        const QString b = QString::number(k + 1);
        EXPECT_EQ(text(sol, "l" + b + "m1"), e.first().face);
        EXPECT_EQ(text(sol, "l" + b + "c" + QString::number(e.size())), e.last().unit);
        // The slot after the last entry must be blank. A list that fills all kSheetSlots has no
        // such slot, hence the guard.
        if (e.size() < kSheetSlots) {
            EXPECT_EQ(text(sol, "l" + b + "m" + QString::number(e.size() + 1)), "");
        }
    }
    // This rests on the draw that seed 4 gives for the hard problem, so a changed seed or a
    // different order of draws may need another figure here.
    EXPECT_EQ(problems[2].entries.first().face, "100");
    // Slot 9 opens the second row under slot 1.
    const QRect s1 = sol.items("l1m1").first().rect, s9 = sol.items("l1m9").first().rect;
    EXPECT_EQ(s9.left(), s1.left());
    EXPECT_EQ(s9.top() - s1.top(), 2295 - 1245);
    EXPECT_FALSE(shown(sol, "shp1") || shown(sol, "ln3") || shown(sol, "label27"));
    EXPECT_TRUE(shown(sol, "lsolution"));
}

// Adds nothing of its own to ScreenTest. It groups the cases that print through an open screen,
// where the cases above call the sheet builders directly.
class MoneySheetPrints : public sbt::ScreenTest {
protected:
};

// Prints three times from one screen: an exercise, the same exercise again and its solution. The
// quantities read from the first sheet are the yardstick for the other two.
TEST_F(MoneySheetPrints, ShoppingSameReprintsTheQuantitiesAndSolutionPricesThem) {
    M().resetForTests();
    Random::seed(9);
    Screen* s = sbt::open("buycalculateform");
    ASSERT_NE(s, nullptr);
    s->ctl("cmbtype").setListIndex(1);
    ASSERT_TRUE(sbt::click(s->ctl("lblprint")));
    ASSERT_TRUE(sbt::click(s->ctl("lblexercise")));
    QStringList qty;
    for (int r = 1; r <= kSheetRows; ++r) qty << text(*PreviewLog::lastReport(), "tq" + QString::number(r));
    ASSERT_TRUE(sbt::click(s->ctl("lblprint")));
    // The choice is made after lblprint and before lblexercise, so that this print reuses the
    // earlier quantities instead of drawing new ones.
    ASSERT_TRUE(sbt::click(s->ctl("optsame")));
    ASSERT_TRUE(sbt::click(s->ctl("lblexercise")));
    QStringList again;
    for (int r = 1; r <= kSheetRows; ++r) again << text(*PreviewLog::lastReport(), "tq" + QString::number(r));
    EXPECT_EQ(again, qty);
    ASSERT_TRUE(sbt::click(s->ctl("lblprint")));
    ASSERT_TRUE(sbt::click(s->ctl("lblsolution")));
    Report& sol = *PreviewLog::lastReport();
    Decimal total;
    for (int r = 1; r <= kSheetRows; ++r) {
        // The expected amount is worked out in Decimal from the price text and the printed
        // quantity, so 1.45 stays exact and no binary rounding can creep into the total.
        const Decimal amount = *Decimal::fromText(sheetThing(r).trickyPrice) * *Decimal::fromText(qty[r - 1]);
        EXPECT_EQ(text(sol, "b" + QString::number(r)), tipText(amount));
        total = total + amount;
    }
    EXPECT_EQ(text(sol, "b15"), tipText(total));
    EXPECT_EQ(text(sol, "label6"), "DO SHOPPING AND COUNT EXPENSE - TRICKY");
    // A new list choice waits for a new exercise.
    s->ctl("cmbtype").setListIndex(0);
    EXPECT_FALSE(s->ctl("optsame").enabled());
    EXPECT_FALSE(s->ctl("lblsolution").enabled());
}

// Ties the printed solution to the screen: the tag of each picture control holds its path, which
// must reappear on the sheet in the same place, and the words must be those of the total kept in
// the shared module state.
TEST_F(MoneySheetPrints, CountSolutionPrintsTheScreensPicturesAndTotal) {
    M().resetForTests();
    Random::seed(2);
    Screen* s = sbt::open("ccurform");
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(sbt::click(s->ctl("optnum2")));
    ASSERT_TRUE(sbt::click(s->ctl("lblprint")));
    EXPECT_FALSE(s->has("optsame"));
    EXPECT_EQ(s->ctl("optnew").caption(), "ON SCREEN");
    ASSERT_TRUE(sbt::click(s->ctl("lblexercise")));
    ASSERT_TRUE(sbt::click(s->ctl("lblprint")));
    ASSERT_TRUE(sbt::click(s->ctl("lblsolution")));
    Report& sol = *PreviewLog::lastReport();
    for (int k = 1; k <= 5; ++k)
        EXPECT_EQ(picture(sol, "Image" + QString::number(k)), s->ctl("icurrency", k).tag());
    EXPECT_EQ(text(sol, "lblamt"), amountInFiguresAndWords(M().moneytotal));
    EXPECT_EQ(text(sol, "label6"), "COUNT MONEY EXERCISE : MEDIUM");
}
