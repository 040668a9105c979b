// The money screens checked against the world: many seeded draws through the
// screens' own controls, every mark, star and sheet line compared with what
// the test works out for itself in whole cents, and the slips a child makes
// (4.01 for 4, 451 cents for 45, 5 for fifty cents) marked wrong.
#include "facilities/money/moneylogic.h"
#include "platform/preview.h"
#include "platform/random.h"
#include "platform/report.h"
#include "shell/modulestate.h"
#include "tests/readnumbers/spoken.h"
#include "tests/support/harness.h"
#include "tests/support/hundredths.h"

#include <QRegularExpression>

#include <map>

using namespace sb;

namespace {

const QString kQue = "/que1.gif", kTrue = "/true1.gif", kFalse = "/false1.gif";

// "12.35" -> 1235, "$4" -> 400, "1,499.00" -> 149900; -1 when it is no amount.
long long cents(QString t) {
    t.remove('$').remove(',');
    t = t.trimmed();
    // Accepts whole digits with at most two decimals, so "4." and "4.555" are both refused. The -1
    // they give can match no real amount, and the comparison fails.
    static const QRegularExpression amount(R"(^(\d+)(?:\.(\d{1,2}))?$)");
    const auto m = amount.match(t);
    if (!m.hasMatch()) return -1;
    // A single decimal is tenths, so it is padded on the right: "12.5" captures "5", which becomes
    // "50" and gives 1250. With no decimals the empty capture becomes "00".
    return m.captured(1).toLongLong() * 100 + m.captured(2).leftJustified(2, '0').toLongLong();
}
using sbt::fixed2;
// Takes amounts of zero or more. 149900 splits into "1499" and 0 cents and comes out as
// "1,499.00".
QString grouped2(long long c) {
    QString whole = QString::number(c / 100);
    // Working from the right, a comma put in at k leaves the places before it unmoved, so the next
    // k is still correct.
    for (int k = int(whole.size()) - 3; k > 0; k -= 3) whole.insert(k, ',');
    return whole + QString(".%1").arg(c % 100, 2, 10, QChar('0'));
}

// An amount in words, the numbers as a teacher reads them (not by the screen's routine).
QString amountWords(long long c) {
    // 245 splits into 2 and 45. Zero and one have wordings of their own on both sides, so 101
    // reads "One Dollar and One Cent" and 0 reads "No Dollars and No Cents".
    const long long d = c / 100, k = c % 100;
    const QString dollars = d == 0 ? "No Dollars" : d == 1 ? "One Dollar" : spoken::big(d) + " Dollars";
    const QString cent = k == 0 ? "No Cents" : k == 1 ? "One Cent" : spoken::big(k) + " Cents";
    if (d == 0 && k > 0) return cent;  // under a dollar, in cents alone
    return dollars + " and " + cent;
}

// Shared by the screen tests below. Each one opens its own screen into s before it uses c() or
// print(), since both reach the controls through that pointer.
class MoneyTruth : public sbt::ScreenTest {
protected:
    Screen* s = nullptr;
    Ctl c(const QString& name, int index = -1) const { return s->ctl(name, index); }
    QString item(const QString& name) const {
        Report* r = PreviewLog::lastReport();
        return r && !r->items(name).isEmpty() ? r->items(name).first().text : QString("<none>");
    }
    // Used first for the exercise and then for the solution. A failed ASSERT here returns from
    // this helper alone; the calling test carries on.
    void print(const char* button) {
        ASSERT_TRUE(sbt::click(c("lblprint")));
        ASSERT_TRUE(sbt::click(c(button)));
    }
};

} // namespace

// Denominations as the pictures show them: row of the table, cents, what one
// picture adds to the row's amount.
struct Piece {
    int row;
    // worth is in cents throughout, but perPicture is in the unit of its row: cents for the coins
    // in rows 0 to 2, dollars for the notes from row 3 on. The $2 note is worth 200 and adds 2.
    long long worth, perPicture;
};
// Indexed by the number in the picture's file name, which starts at 1, so entry 0 is an empty
// filler.
const Piece kPieces[11] = {{},          {0, 5, 5},      {1, 10, 10},    {2, 25, 25},    {3, 100, 1},  {4, 200, 2},
                           {5, 500, 5}, {6, 1000, 10}, {7, 2000, 20}, {8, 5000, 50}, {9, 10000, 100}};

// Goes through three levels, three picture counts and four draws, 36 rounds in all. Each round
// reads the pictures from the screen, works out the total and then tests the marks, the star's
// answers and, on some rounds, the printed solution.
TEST_F(MoneyTruth, CountCurrencyMarksStarAndSheetAgreeWithTheCoinsShown) {
    Random::seed(41);
    s = sbt::open("ccurform");
    ASSERT_NE(s, nullptr);
    int rounds = 0, levelNo = 0;
    for (const char* level : {"optnum1", "optnum2", "optnum3"}) {
        ++levelNo;
        for (const char* count : {"opcoin1", "opcoin2", "opcoin3"}) {
            ASSERT_TRUE(sbt::click(c(level)));
            ASSERT_TRUE(sbt::click(c(count)));
            for (int draw = 0; draw < 4; ++draw, ++rounds) {
                ASSERT_TRUE(sbt::click(c("lblrefresh")));
                long long total = 0, qty[10] = {}, amt[10] = {};
                // The number of pictures varies with the count chosen, so the loop runs until a
                // control with that index no longer exists.
                for (int k = 1; c("icurrency", k).exists(); ++k) {
                    // Dropping the ten characters of "/currency/" and cutting at the point leaves
                    // 7 from "/currency/7.jpg". Text that is no number gives 0 and stops at the
                    // check below, before it can index kPieces.
                    const int n = c("icurrency", k).tag().mid(10).section('.', 0, 0).toInt();
                    // Only the level's denominations: the three coins on EASY, up to $10 on MEDIUM.
                    ASSERT_TRUE(n >= 1 && n <= money::moneyLevel(levelNo).denominations) << n;
                    total += kPieces[n].worth;
                    ++qty[kPieces[n].row];
                    amt[kPieces[n].row] += kPieces[n].perPicture;
                }
                const QString d = QString::number(total / 100), k = QString::number(total % 100);
                SCOPED_TRACE(fixed2(total).toStdString());
                // The child's answers, and the slips: cents as figures after a point, a
                // figure too many, a cent or a dollar off.
                std::vector<std::tuple<QString, QString, bool>> answers = {
                    {d, k, true},
                    {d, k.rightJustified(2, '0'), true},
                    {d, QString::number(total % 100 * 10 + 1), false},
                    {d, QString::number(total % 100 + 1), false},
                    {QString::number(total / 100 + 1), k, false},
                };
                // For 45 cents this adds 450 as a slip. With no cents at all, ten times zero would
                // be a right answer, so an empty cents box is tried instead and must be accepted.
                if (total % 100) answers.push_back({d, QString::number(total % 100 * 10), false});
                else answers.push_back({d, "", true});
                // Fifty cents typed as 5 means five cents. Zero cents is left out, because 0 / 10
                // is still the right figure.
                if (total % 10 == 0 && total % 100) answers.push_back({d, QString::number(total % 100 / 10), false});
                // The whole total given as cents: for 2.45 that is 0 dollars and 245 cents. Below
                // a dollar the same entry would be correct, so it is not tried there.
                if (total >= 100) answers.push_back({"0", QString::number(total), false});
                for (const auto& [dollars, cts, right] : answers) {
                    sbt::retype(c("itdollar3"), dollars);
                    sbt::retype(c("itcent1"), cts);
                    // Emptied with Backspace, the dollars box shows just what is typed after.
                    EXPECT_EQ(c("itdollar3").text(), dollars);
                    // The cents box takes two figures: a third typed is not taken, and
                    // the mark judges the two the box holds.
                    const QString held = c("itcent1").text();
                    EXPECT_EQ(held, cts.left(2));
                    // When the box dropped a figure, the expected mark is worked out afresh from
                    // what it holds. For 2.45 with 451 typed the box keeps 45, so the answer
                    // listed as wrong must now be marked right.
                    const bool judged =
                        held == cts ? right : dollars == d && held.toLongLong() == total % 100;
                    EXPECT_EQ(c("ians").picture().toStdString(), (judged ? kTrue : kFalse).toStdString())
                        << dollars.toStdString() << " and " << held.toStdString();
                }
                // The star counts the table and writes an answer that is the total.
                ASSERT_TRUE(sbt::click(c("lbltip")));
                for (int r = 0; r < 10; ++r) {
                    EXPECT_EQ(c("iqty", r).text(), QString::number(qty[r])) << r;
                    EXPECT_EQ(c("iamt", r).text(), QString::number(amt[r])) << r;
                }
                // Rows 0 to 2 are the coins, whose amounts are already in cents. They are
                // multiples of five, so a remainder of one cent cannot arise in the words below,
                // and 125 reads "1 Dollar 25 Cents".
                const long long coins = amt[0] + amt[1] + amt[2];
                EXPECT_EQ(c("itcent").text(), QString::number(coins));
                const QString coinWords =
                    coins < 100 ? QString::number(coins) + (coins == 1 ? " Cent" : " Cents")
                                : QString::number(coins / 100) + (coins / 100 == 1 ? " Dollar" : " Dollars") +
                                      (coins % 100 ? " " + QString::number(coins % 100) + " Cents" : QString());
                EXPECT_EQ(c("txttcent").text(), coinWords);
                // The notes are added in two groups: $1 to $10 here, and $20 to $100 in itdollar2.
                EXPECT_EQ(c("itdollar1").text(), QString::number(amt[3] + amt[4] + amt[5] + amt[6]));
                EXPECT_EQ(c("itdollar2").text(), QString::number(amt[7] + amt[8] + amt[9]));
                const long long starCents = c("itcent1").text().toLongLong();
                // Without this limit the sum below would also accept 1 dollar and 145 cents for
                // 2.45.
                EXPECT_LE(starCents, 99);
                EXPECT_EQ(c("itdollar3").text().toLongLong() * 100 + starCents, total);
                // An answer written by the star earns no mark: the picture goes back to the
                // question mark even though the figures are right.
                EXPECT_EQ(c("ians").picture(), kQue);
                // The solution sheet prints the total in figures and in words.
                if (rounds % 3 == 0) {
                    print("lblexercise");
                    print("lblsolution");
                    EXPECT_EQ(item("lblamt"), fixed2(total) + " - " + amountWords(total));
                    closeAllPreviews();
                }
            }
        }
    }
}

TEST(MoneyWordsTruth, AmountsInWordsForAnyTotal) {
    Random::seed(3);
    // Picked for the edges of the wording: nothing at all, one cent, one dollar, one of each,
    // round thousands, and a million dollars as the largest.
    QList<long long> amounts = {0, 1, 5, 100, 101, 2005, 100000, 100050, 120000, 1177, 99999, 1000000, 100000000};
    for (int k = 0; k < 400; ++k) amounts << Random::below(200000);
    // The amount goes in as a double, as the screen's total does, and many cents have no exact
    // binary form. Comparing with text made from whole cents shows up any total that slips by a
    // cent.
    for (long long a : amounts)
        EXPECT_EQ(money::amountInFiguresAndWords(double(a) / 100), fixed2(a) + " - " + amountWords(a)) << a;
}

TEST_F(MoneyTruth, CollectMarksTheSumToTheCentAndTheSumLineAddsUp) {
    Random::seed(17);
    s = sbt::open("currencyform");
    ASSERT_NE(s, nullptr);
    // Indexed by the number of the iget control, starting at 1. This row has a one-cent coin that
    // the counting pictures lack, so its numbers run one ahead of those in kPieces.
    const long long worth[12] = {0, 1, 5, 10, 25, 100, 200, 500, 1000, 2000, 5000, 10000};
    const QString cent(QChar(0xA2));
    int levelNo = 0;
    for (const char* level : {"opt2", "opt3", "opt4"}) {
        ++levelNo;
        ASSERT_TRUE(sbt::click(c(level)));
        for (int draw = 0; draw < 6; ++draw) {
            ASSERT_TRUE(sbt::click(c("lblrefresh")));
            const QString caption = c("lblamt").caption();
            ASSERT_TRUE(caption.startsWith("$ "));
            const long long target = cents(caption.mid(2));
            ASSERT_GT(target, 0) << caption.toStdString();
            EXPECT_LE(target, 100LL * money::moneyLevel(levelNo).collectTop) << caption.toStdString();
            long long sum = 0;
            // Pieces that still fit, a large one mostly, until the amount is made; then one more.
            while (sum <= target) {
                // Finds the largest piece that fits: with 1.30 left it steps down from 11 to 5,
                // the dollar.
                int piece = 11;
                while (piece > 1 && worth[piece] > target - sum) --piece;
                // Once the amount is made, any of the eleven pieces overshoots it. Before that,
                // about one time in three a smaller piece is taken; the step down is at most piece
                // - 1, so the index never falls below 1.
                if (sum == target) piece = 1 + Random::below(11);
                else if (piece > 1 && Random::below(3) == 0) piece -= 1 + Random::below(piece - 1);
                ASSERT_TRUE(sbt::click(c("iget", piece)));
                sum += worth[piece];
                EXPECT_EQ(c("ians").picture(), sum == target ? kTrue : kFalse) << fixed2(sum).toStdString();
            }
            long long line = 0;
            // Adds up the caption as a child would read it. Each term is a sign, a space and a
            // figure, and the cent sign decides whether the figure counts as cents or as dollars.
            for (QString term : c("lblsum").caption().mid(2).split(" + ")) {
                if (term.startsWith(cent)) line += term.mid(2).toLongLong();
                else line += term.mid(2).toLongLong() * 100;
            }
            EXPECT_EQ(line, sum) << c("lblsum").caption().toStdString();
        }
        // The sheet's solution: each amount is what its slots add up to.
        print("lblexam");
        print("lblsolution");
        for (int p = 1; p <= 3; ++p) {
            long long filled = 0;
            for (int j = 1; j <= 24; ++j) {
                const QString face = item(QString("l%1m%2").arg(p).arg(j)), unit = item(QString("l%1c%2").arg(p).arg(j));
                // Slots past the end of a solution are blank and add nothing.
                if (face.isEmpty()) continue;
                // The prefix matches both CENT and CENTS; any other unit counts as dollars.
                filled += face.toLongLong() * (unit.startsWith("CENT") ? 1 : 100);
                EXPECT_EQ(unit, face == "1" ? (unit.startsWith("C") ? "CENT" : "DOLLAR")
                                            : (unit.startsWith("C") ? "CENTS" : "DOLLARS"));
            }
            // Skips the "$ " in front of the printed amount. An amount that cannot be read gives
            // -1 and cannot equal the sum of the slots.
            EXPECT_EQ(cents(item(QString("a%1").arg(p)).mid(2)), filled) << p;
            // No more than the screen asks at this level.
            EXPECT_LE(filled, 100LL * money::moneyLevel(levelNo).collectTop) << p;
        }
        closeAllPreviews();
    }
}

namespace {
// The shop's prices in cents as the pictures show them, Easy and Tricky.
const std::map<QString, std::pair<long long, long long>> kShop = {
    {"Apple", {200, 129}},    {"Orange", {100, 100}}, {"Banana", {100, 50}},  {"Grapes", {200, 200}},
    {"Potato", {400, 399}},   {"Onion", {300, 250}},  {"Tomato", {100, 89}},  {"Pepper", {300, 149}},
    {"Sandwich", {400, 299}}, {"Cake", {900, 1499}},  {"Fries", {300, 299}},  {"Donut", {500, 99}},
    {"Cheese", {600, 399}},   {"Ice-Cream", {400, 250}}, {"Butter", {700, 399}}, {"Milk", {400, 397}},
};
} // namespace

// For both price lists, fills baskets by clicking, judges each row, the total and the change with
// right and wrong amounts, and then empties the last two boxes and has the stars write everything
// again.
TEST_F(MoneyTruth, ShoppingMarksEveryAmountToTheCentOnBothLists) {
    Random::seed(23);
    s = sbt::open("buycalculateform");
    ASSERT_NE(s, nullptr);
    for (int list : {0, 1}) {
        c("cmbtype").setListIndex(list);
        const bool easy = list == 0;
        // Typed key by key, the box shows just what was typed.
        const auto enter = [&](const Ctl& box, const QString& typed) {
            sbt::retype(box, typed);
            // What was typed is compared before the mark is read, so a box that alters the text is
            // not mistaken for a wrong judgement.
            ASSERT_EQ(box.text(), typed);
        };
        // Every way a teacher accepts an amount: 4, 4.0, 4.00; 4.5, 4.50.
        const auto forms = [](long long amount) {
            // 450 gives "4.50" and "4.5", 400 gives "4.00", "4.0" and "4", and 129 just "1.29". A
            // zero is dropped where it changes nothing in the value.
            QStringList f{fixed2(amount)};
            if (amount % 10 == 0) f << fixed2(amount).chopped(1);
            if (amount % 100 == 0) f << QString::number(amount / 100);
            return f;
        };
        // Tries the right amount in each of its forms, then every miss in the same way. Misses
        // below zero are skipped, as a small total less a dollar would be. The last miss stays in
        // the box when it returns.
        const auto judge = [&](int box, long long amount, std::initializer_list<long long> misses) {
            for (const QString& typed : forms(amount)) {
                enter(c("iamt", box), typed);
                EXPECT_EQ(c("iauto", box).picture(), kTrue) << typed.toStdString();
            }
            for (long long miss : misses)
                if (miss >= 0)
                    for (const QString& typed : forms(miss)) {
                        enter(c("iamt", box), typed);
                        EXPECT_EQ(c("iauto", box).picture(), kFalse) << typed.toStdString();
                    }
        };
        for (int basket = 0; basket < 5; ++basket) {
            ASSERT_TRUE(sbt::click(c("lblrefresh")));
            // Eight clicks can fill at most eight rows, fewer than the ten read below, so no
            // purchase falls outside the check.
            for (int buys = 0; buys < 8; ++buys) ASSERT_TRUE(sbt::click(c(QString("ithing%1").arg(1 + Random::below(16)))));
            long long total = 0;
            // Rows fill from the top, so the first empty name ends the basket.
            for (int r = 0; r < 10 && !c("ithing", r).text().isEmpty(); ++r) {
                const QString name = c("ithing", r).text();
                ASSERT_TRUE(kShop.count(name)) << name.toStdString();
                const long long price = easy ? kShop.at(name).first : kShop.at(name).second;
                EXPECT_EQ(cents(c("iprice", r).text()), price) << name.toStdString();
                const long long amount = price * c("iqty", r).text().toLongLong();
                total += amount;
                SCOPED_TRACE((name + " " + fixed2(amount)).toStdString());
                // For 4.00 these are 4.01, 3.99, 4.49, 4.50, 4.40 and 5.00: a cent either way,
                // amounts that would round or cut to the right dollar, and a whole dollar over.
                judge(r, amount, {amount + 1, amount - 1, amount + 49, amount + 50, amount + 40, amount + 100});
            }
            // The change is counted from $100, so a larger total would make it negative. Eight
            // clicks alone do not ensure this, since eight cakes at 14.99 would come to 119.92.
            ASSERT_LE(total, 10000);
            SCOPED_TRACE(("total " + fixed2(total)).toStdString());
            judge(10, total, {total + 1, total + 50, total - 100});
            // judge() left a wrong amount in the total box, so the right one is put back before
            // the change is judged. 5022 is typed as "50.22" and 5000 simply as "50".
            enter(c("iamt", 10), QString::number(total / 100) + (total % 100 ? fixed2(total).right(3) : ""));
            const long long change = 10000 - total;
            judge(11, change, {change + 1, change - 40, change + 100});
            // The stars write the same amounts.
            c("iamt", 10).setText("");
            c("iamt", 11).setText("");
            for (int r = 0; r < 10 && !c("ithing", r).text().isEmpty(); ++r) {
                ASSERT_TRUE(sbt::click(c("itip", r)));
                const QString name = c("ithing", r).text();
                EXPECT_EQ(cents(c("iamt", r).text()),
                          (easy ? kShop.at(name).first : kShop.at(name).second) * c("iqty", r).text().toLongLong());
            }
            // The total's star comes before the change's, the order in which the bill is worked
            // out.
            ASSERT_TRUE(sbt::click(c("itip", 10)));
            EXPECT_EQ(cents(c("iamt", 10).text()), total);
            ASSERT_TRUE(sbt::click(c("itip", 11)));
            EXPECT_EQ(cents(c("iamt", 11).text()), change);
        }
    }
}

// Takes price and quantity from the printed sheet itself, so the bill must agree with what a child
// can read there, whichever list is chosen.
TEST_F(MoneyTruth, ShoppingSheetAnswersFromThePricesItPrints) {
    Random::seed(8);
    s = sbt::open("buycalculateform");
    ASSERT_NE(s, nullptr);
    for (int list : {0, 1})
        for (int sheet = 0; sheet < 4; ++sheet) {
            c("cmbtype").setListIndex(list);
            print("lblexercise");
            print("lblsolution");
            long long total = 0;
            for (int r = 1; r <= 14; ++r) {
                const QString price = item(QString("tp%1").arg(r));
                ASSERT_TRUE(price.startsWith('$')) << price.toStdString();
                const long long qty = item(QString("tq%1").arg(r)).toLongLong();
                ASSERT_TRUE(qty >= 1 && qty <= 8);
                // "$1.45 Per lb" is cut at the first space to "$1.45", or 145 cents; three of them
                // must print as 4.35.
                const long long amount = cents(price.section(' ', 0, 0)) * qty;
                total += amount;
                EXPECT_EQ(item(QString("b%1").arg(r)), grouped2(amount)) << price.toStdString() << " x " << qty;
            }
            EXPECT_EQ(item("b15"), grouped2(total));
            // The bill is paid with $500, or 50000 cents. Totals and change are compared with
            // their thousands commas, should they reach that size.
            EXPECT_EQ(item("b16"), grouped2(50000 - total));
            // Closes this sheet's previews before the next round prints its own.
            closeAllPreviews();
        }
}
