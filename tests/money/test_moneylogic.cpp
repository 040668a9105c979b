// The money arithmetic as tables of cases: amounts in words, the count
// screen's subtotal text and final answer, the collect amounts and coin lists,
// and the shopping checks.
#include "facilities/money/moneylogic.h"
#include "platform/random.h"
#include "tests/support/logicdraws.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace sb::money;
using sb::rt::Decimal;

namespace {
// The text must parse as a number, since the result is dereferenced without a check. Amounts are
// given as text because a double such as 0.01 has no exact binary value, and the checks below
// compare to the cent.
Decimal d(const char* t) { return *Decimal::fromText(t); }
} // namespace

// Cents are cut, not rounded: 2.456 gives Forty Five, where rounding would give Forty Six. A zero
// dollar part is left out when there are cents (0.15 is just Fifteen Cents), yet a zero cents part
// is still spoken, and zero itself names both parts.
TEST(MoneyWords, SpellNumberPutsOneBlankBetweenWords) {
    const struct {
        double amount;
        const char* words;
    } cases[] = {
        {2.45, "Two Dollars and Forty Five Cents"},
        {0.15, "Fifteen Cents"},
        {0, "No Dollars and No Cents"},
        {1, "One Dollar and No Cents"},
        {1.01, "One Dollar and One Cent"},
        {3.5, "Three Dollars and Fifty Cents"},
        {120, "One Hundred Twenty Dollars and No Cents"},
        {1000, "One Thousand Dollars and No Cents"},
        {1000.5, "One Thousand Dollars and Fifty Cents"},
        {1200, "One Thousand Two Hundred Dollars and No Cents"},
        {1000000, "One Million Dollars and No Cents"},
        {20.05, "Twenty Dollars and Five Cents"},
        {0.05, "Five Cents"},
        {0.01, "One Cent"},
        {2.456, "Two Dollars and Forty Five Cents"},
        {515.19, "Five Hundred Fifteen Dollars and Nineteen Cents"},
    };
    for (const auto& c : cases) EXPECT_EQ(SpellNumber(c.amount), c.words) << c.amount;
    EXPECT_EQ(amountInFiguresAndWords(12.35), "12.35 - Twelve Dollars and Thirty Five Cents");
    EXPECT_EQ(amountInFiguresAndWords(0.25), "0.25 - Twenty Five Cents");
    // A group of three zeros has to give no words at all, which is why 1000000 reads One Million
    // Dollars with no thousands named.
    EXPECT_EQ(GetHundreds("000"), "");
    EXPECT_EQ(GetTens("05"), "Five");
}

TEST(CountCurrency, SubtotalTextTakesTheNumberEnglishTakes) {
    const std::pair<int, const char*> texts[] = {
        {85, "85 Cents"},         {5, "5 Cents"},           {0, "0 Cents"},
        {100, "1 Dollar"},        {125, "1 Dollar 25 Cents"}, {205, "2 Dollars 5 Cents"},
        {300, "3 Dollars"},       {105, "1 Dollar 5 Cents"},
    };
    // Either part is dropped when it is zero, so 300 is 3 Dollars and 85 is 85 Cents. Only when
    // both are zero do the cents stay, as 0 Cents.
    for (const auto& [cents, text] : texts) EXPECT_EQ(coinSubtotalText(cents), text) << cents;
    const struct {
        int cents, dollars;
        const char *wantDollars, *wantCents;
    } cases[] = {
        {125, 0, "1", "25"}, {105, 50, "51", "5"}, {300, 0, "3", "0"}, {20, 100, "100", "20"},
        {5, 20, "20", "5"}, {0, 7, "7", "0"},
    };
    for (const auto& c : cases) {
        // Whole dollars among the coins carry over to the notes: 105 cents and 50 dollars become
        // 51 and 5. The cents are written without a leading zero.
        const FinalAnswer f = starAnswer(c.cents, c.dollars);
        EXPECT_EQ(f.dollars, c.wantDollars) << c.cents << " " << c.dollars;
        EXPECT_EQ(f.cents, c.wantCents) << c.cents << " " << c.dollars;
        // Feeds the star's own answer back to the checker, so the two must agree on how cents are
        // written. For 105 and 50 the expected total is 50 + 105 * 0.01 = 51.05.
        EXPECT_TRUE(finalAnswerRight(f.dollars, f.cents, Decimal::fromInt(c.dollars) + Decimal::fromInt(c.cents) *
                                                                                            d("0.01")));
    }
}

TEST(CountCurrency, TheCentsBoxHoldsANumberOfCents) {
    EXPECT_EQ(pictureTotal({3, 1, 2, 5, 1}).toString(2), "2.45"); // 25, 5, 10 cents, $2, 5 cents
    // The cents box is a whole number of cents, not the digits after a point: 5 means 0.05,
    // leading zeros change nothing and an empty box counts as zero. Anything but digits is
    // refused, and so is 100 cents, although 2 dollars and 100 cents do make 3. The 26-digit
    // dollars must come out wrong rather than overflow into a match.
    const struct {
        const char *total, *dollars, *cents;
        bool right;
    } cases[] = {
        {"2.50", "2", "50", true},  {"2.50", "2", "5", false},  {"2.50", "2", "05", false},
        {"2.05", "2", "5", true},   {"2.05", "2", "05", true},  {"2.05", "2", "50", false},
        {"0.45", "0", "45", true},  {"0.45", "0", "450", false}, {"0.45", "0", "451", false},
        {"0.45", "0", "4", false},  {"0.45", "", "45", true},   {"0.05", "0", "005", true},
        {"2", "2", "", true},       {"2", "2", "00", true},     {"3", "2", "100", false},
        {"2.45", "2", "4+5", false}, {"2.45", "2", "4.5", false}, {"2.45", "2.", "45", false},
        {"1200", "1200", "0", true}, {"1200", "99999999999999999999999999", "0", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(finalAnswerRight(c.dollars, c.cents, d(c.total)), c.right)
            << c.total << ": " << c.dollars << " and " << c.cents;
    EXPECT_EQ(denominationsOfLevel(1), 3);
    EXPECT_EQ(denominationsOfLevel(2), 7);
    EXPECT_EQ(denominationsOfLevel(3), 10);
}

TEST(CollectCurrency, SumLineTermsAndAmounts) {
    EXPECT_EQ(hextotext("A2"), QString(QChar(0xA2)));
    // The flag marks the first term, which opens with an equals sign instead of a plus. These
    // piece numbers are not the count screen's picture numbers: here 1 is one cent and 4 is 25
    // cents, while pictureTotal takes 1 as 5 cents and 3 as 25.
    EXPECT_EQ(sumLineTerm(7, true), "= $ 5");
    EXPECT_EQ(sumLineTerm(4, true), QString("= ") + QChar(0xA2) + " 25");
    EXPECT_EQ(sumLineTerm(1, false), QString(" + ") + QChar(0xA2) + " 1");
    EXPECT_EQ(sumLineTerm(11, false), " + $ 100");
    // Drawn amounts: rounded to cents halves to even, never below a cent.
    EXPECT_EQ(amountCaption(collectAmount(0, 1)), "$ 0.01");
    // 0.0002 of the 20-dollar range is 0.004, which rounds to nothing and is lifted to one cent.
    EXPECT_EQ(amountCaption(collectAmount(0.0002, 1)), "$ 0.01");
    EXPECT_EQ(amountCaption(collectAmount(0.365, 1)), "$ 7.30");
    EXPECT_EQ(amountCaption(collectAmount(0.15, 1)), "$ 3.00");
    // The draw stays below 1, but rounding to cents still lets the amount reach the top of the
    // range.
    EXPECT_EQ(amountCaption(collectAmount(0.999999999, 1)), "$ 20.00");
    EXPECT_EQ(amountCaption(collectAmount(0.0625, 2)), "$ 6.25");
    EXPECT_EQ(amountCaption(collectAmount(0.999999999, 3)), "$ 1000.00");
}

TEST(CollectCurrency, CoinListsFitTheSheetAndAddUp) {
    const std::set<QString> easy = {"5 DOLLARS", "2 DOLLARS", "1 DOLLAR", "25 CENTS", "10 CENTS", "5 CENTS", "1 CENT"};
    const std::set<QString> medium = {"20 DOLLARS", "10 DOLLARS", "5 DOLLARS", "2 DOLLARS", "1 DOLLAR",
                                      "25 CENTS",   "10 CENTS",   "5 CENTS",   "1 CENT"};
    // Hard has no 1 CENT, so each hard total is a multiple of 5 cents.
    const std::set<QString> hard = {"100 DOLLARS", "50 DOLLARS", "20 DOLLARS", "10 DOLLARS", "5 DOLLARS",
                                    "2 DOLLARS",   "1 DOLLAR",   "25 CENTS",   "10 CENTS",   "5 CENTS"};
    const std::set<QString>* levels[3] = {&easy, &medium, &hard};
    sbt::OwnDraws own(5);
    for (int level = 1; level <= 3; ++level)
        for (int n = 0; n < 400; ++n) {
            // An entry is a single coin or note, so a denomination used twice takes two of the
            // sheet's slots.
            const CoinList list = drawCoinList(own.draws, level);
            ASSERT_LE(list.entries.size(), kSheetSlots);
            Decimal sum;
            std::set<QString> seen;
            // Starts above the largest note so that the first entry passes the order check.
            double lastWorth = 1e9;
            for (const CoinEntry& e : list.entries) {
                const bool cents = e.unit.startsWith("CENT");
                // Face and unit together give the worth: 25 with CENTS is 25 * 0.01 = 0.25.
                const Decimal worth = *Decimal::fromText(e.face) * (cents ? d("0.01") : Decimal::fromInt(1));
                sum = sum + worth;
                EXPECT_LE(worth.toDouble(), lastWorth); // largest first
                lastWorth = worth.toDouble();
                seen.insert(e.face + " " + e.unit);
                EXPECT_EQ(e.unit, QString(e.face == "1" ? (cents ? "CENT" : "DOLLAR") : (cents ? "CENTS" : "DOLLARS")));
            }
            ASSERT_EQ(sum, list.total);
            // Checked for each list, not over the whole run. An easy list therefore comes to at
            // least 5 + 2 + 1 + 0.41 = 8.41.
            ASSERT_EQ(seen, *levels[level - 1]) << level; // every denomination, no other
        }
}

// A level's collect sheet asks amounts its screen asks: each within the
// range the screen draws from at that level, from a cent up to its top,
// which the screen's amounts reach.
TEST(CollectCurrency, SheetAndScreenAgreeOnEachLevelsRange) {
    sbt::OwnDraws g(12);
    const Decimal cent = d("0.01");
    for (int level = 1; level <= 3; ++level) {
        SCOPED_TRACE(level);
        const Decimal top = Decimal::fromInt(moneyLevel(level).collectTop);
        // The lows start at the top so that any smaller amount replaces them. Amounts that all lay
        // above the top would leave the lows unchanged, but the checks on the highs would catch
        // that.
        Decimal screenLow = top, screenHigh, sheetLow = top, sheetHigh;
        for (int i = 0; i < 400; ++i) {
            const Decimal a = collectAmount(g.draws.next(), level);
            screenLow = std::min(screenLow, a);
            screenHigh = std::max(screenHigh, a);
            const Decimal t = drawCoinList(g.draws, level).total;
            sheetLow = std::min(sheetLow, t);
            sheetHigh = std::max(sheetHigh, t);
        }
        EXPECT_GE(screenLow, cent);
        EXPECT_LE(screenHigh, top);
        // Multiplying both sides avoids a division: the highest draw must come within a hundredth
        // of the top, so 19.80 or more when the top is 20. This depends on the numbers drawn, so
        // fewer rounds or another sequence may miss it.
        EXPECT_GE(screenHigh * Decimal::fromInt(100), top * Decimal::fromInt(99));
        EXPECT_GE(sheetLow, cent);
        EXPECT_LE(sheetHigh, top);
    }
}

TEST(Shopping, EveryAmountIsRightToTheCent) {
    EXPECT_EQ(tipText(d("2.97")), "2.97");
    EXPECT_EQ(tipText(d("0.5")), "0.50");
    EXPECT_EQ(tipText(d("1499")), "1,499.00");
    // A negative amount is shown in brackets, without a minus sign.
    EXPECT_EQ(tipText(d("-8")), "(8.00)");

    // Amounts are compared by exact value, so 2.970 equals 2.97 but 4.49 is not rounded to 4. A
    // blank quantity does not stand for 1, and text that is no number is Wrong, while only a blank
    // amount is Empty. The last row's product is too large for a 64-bit integer and too long for a
    // double, so it needs exact decimals.
    const struct {
        const char *price, *qty, *amount;
        Verdict want;
    } rows[] = {
        {"4", "1", "4", Verdict::Right},        {"4", "1", "4.00", Verdict::Right},
        {"4", "1", "4.01", Verdict::Wrong},     {"4", "1", "4.49", Verdict::Wrong},
        {"4", "1", "4.50", Verdict::Wrong},     {"4", "1", "3.99", Verdict::Wrong},
        {"3", "2", "6.4", Verdict::Wrong},      {"3", "2", "6.00", Verdict::Right},
        {"0.99", "3", "2.97", Verdict::Right},  {"0.99", "3", "2.970", Verdict::Right},
        {"0.99", "3", "2.9", Verdict::Wrong},   {"1.29", "7", "9.03", Verdict::Right},
        {"1.29", "", "1.29", Verdict::Wrong},   {"1.29", "1", "1..29", Verdict::Wrong},
        {"1.29", "1", "", Verdict::Empty},
        {"0.99", "99999999999999999999", "98999999999999999999.01", Verdict::Right},
    };
    for (const auto& r : rows)
        EXPECT_EQ(checkRow({r.price, r.qty, r.amount}), r.want) << r.price << " x " << r.qty << " = " << r.amount;
}

TEST(Shopping, TotalUsesPriceTimesQuantityAndChangeTheTypedTotal) {
    const QList<BillRow> rows = {{"2", "2", "1.00"}, {"4", "1", ""}, {"", "", ""}, {"5", "x", ""}};
    // 2 * 2 + 4 * 1 = 8. The blank row and the one with quantity x add nothing and do not spoil
    // the sum.
    EXPECT_EQ(billCost(rows), Decimal::fromInt(8));
    EXPECT_EQ(checkTotal(rows, "8.00"), Verdict::Right); // the row amounts are wrong or missing
    EXPECT_EQ(checkTotal(rows, "8.01"), Verdict::Wrong);
    EXPECT_EQ(checkTotal(rows, "8.4"), Verdict::Wrong);
    EXPECT_EQ(checkTotal(rows, ""), Verdict::Empty);
    EXPECT_EQ(checkChange("40.00", "60.00"), Verdict::Right);
    EXPECT_EQ(checkChange("40.00", "60.40"), Verdict::Wrong);
    // 39.6 + 60 is 99.6, short of the 100 that total and change must make together. Rounding to
    // whole dollars would have let it pass.
    EXPECT_EQ(checkChange("39.6", "60"), Verdict::Wrong);
    EXPECT_EQ(checkChange("21.93", "78.07"), Verdict::Right);
    EXPECT_EQ(checkChange("21.93", "78.1"), Verdict::Wrong);
    // Empty speaks only of the box being marked: a blank total makes the typed change Wrong, and a
    // blank change is Empty even beside a good total.
    EXPECT_EQ(checkChange("", "78.07"), Verdict::Wrong);
    EXPECT_EQ(checkChange("21.93", ""), Verdict::Empty);
}
