#pragma once
// The arithmetic of the money screens, with no widget in sight: amounts in
// words, the denominations of the count and collect screens, the coin lists
// of the collect sheets, the price lists and the checks of the shopping
// screen. Money is kept in exact decimals wherever it is compared.
#include "facilities/numbers/numberwords.h"
#include "platform/random.h"
#include "platform/runtime.h"

#include <QList>
#include <QString>

#include <array>
#include <optional>

namespace sb::money {

using rt::Decimal;

// ---------------------------------------------------------------------------
// Amounts in words: "Two Dollars and Forty Five Cents", "Fifty Five Cents", one blank between words.
using numbers::GetDigit;
using numbers::GetHundreds;
using numbers::GetTens;
QString SpellNumber(double amount);
// The solution sheet's total: "12.35 - Twelve Dollars and Thirty Five Cents".
QString amountInFiguresAndWords(double amount);

// ---------------------------------------------------------------------------
// The levels of the money screens and their sheets, 1 easy, 2 medium, 3 hard
// (a number outside them is taken as the nearest): the one place that says
// what a level draws.
constexpr int kStripPieces = 11; // the collect strip, 1 cent .. 100 dollars
struct MoneyLevel {
    int denominations; // the count screen's pictures: denominations 1..this
    int collectTop;    // the collect screen's amounts and its sheet's: up to this many dollars
    // The collect sheet's pieces, strip order (1 cent .. 100 dollars): each
    // piece of the level comes one to this many times; 0 leaves it out.
    std::array<int, kStripPieces> sheetMost;
};
const MoneyLevel& moneyLevel(int level);

// ---------------------------------------------------------------------------
// Counting currency: ten denominations numbered 1..10, row = number - 1.
struct Denomination {
    const char* caption;  // the row caption ithing(row)
    int perPicture;       // what one picture adds to the row amount
    bool cents;           // rows 0..2 count cents, the others dollars
    const char* value;    // in dollars, exactly
};
constexpr int kDenominations = 10;
const Denomination& denomination(int number); // 1..10; anything else gives number 1
// The subtotal box of a row: 0 itcent, 1 itdollar1, 2 itdollar2.
int subtotalGroup(int row);
// How many denominations a level draws from: its row of the level table.
int denominationsOfLevel(int level);
// The pictures' total in dollars.
Decimal pictureTotal(const QList<int>& numbers);
// txttcent: 85 -> "85 Cents", 125 -> "1 Dollar 25 Cents", 205 -> "2 Dollars 5 Cents",
// 100 -> "1 Dollar".
QString coinSubtotalText(int cents);
// The final answer the star writes: the dollars, and the cents as a number of
// cents (5 for five cents).
struct FinalAnswer {
    QString dollars, cents;
};
FinalAnswer starAnswer(int coinCents, int dollars);
// The final-answer check: whole dollars and a number of cents 0..99 ("5" and
// "05" are five cents, an empty box none) against the total, to the cent.
bool finalAnswerRight(const QString& dollars, const QString& cents, const Decimal& total);

// ---------------------------------------------------------------------------
// Collecting currency: the strip 1..kStripPieces (1 cent .. 100 dollars).
Decimal stripWorth(int i);          // zero outside 1..11
// The sum line's term of a piece: "= $ 5" first, " + ¢ 25" later.
QString sumLineTerm(int i, bool first);
QString centSign();
// hextotext("A2") is the cent sign: the characters of hexadecimal pairs.
QString hextotext(const QString& hex);
// The amount to collect from one uniform draw at level 1..3 (up to the
// level's collectTop dollars), rounded to cents halves to even and never
// below a cent, since every click adds something.
Decimal collectAmount(double u, int level);
// "$ 7.30"
QString amountCaption(const Decimal& amount);

// The printed problems: entries of face value and unit word, largest first.
struct CoinEntry {
    QString face, unit;
};
struct CoinList {
    QList<CoinEntry> entries;
    Decimal total;
    QString amount() const { return rt::MoneyText(total); } // "0.00"
};
constexpr int kSheetSlots = 24;
// One problem of level 1..3, drawn with the generator: every piece of the
// level's sheetMost, largest first; drawn again until it fits the sheet's 24
// slots and asks no more than the level's screen does.
CoinList drawCoinList(Draws& draws, int level);

// ---------------------------------------------------------------------------
// Shopping: sixteen things, two price lists.
struct ShopThing {
    const char* name;
    const char* easy;
    const char* tricky;
    int frame;  // the shp number around the picture
};
constexpr int kShopThings = 16;
const ShopThing& shopThing(int k); // 1..16
constexpr int kBudget = 100;

enum class PriceMode { Easy, Tricky, Other };
PriceMode priceModeOf(const QString& comboText);
// A typed or tipped amount read as money: digits with one point, and the
// tip's grouped form "1,499.00" or "(8.00)". std::nullopt when unreadable.
std::optional<Decimal> readAmount(const QString& text);
// The tip's form: two decimals, grouping, negatives in parentheses.
QString tipText(const Decimal& amount);

enum class Verdict { Empty, Right, Wrong };
// A bill row as the checks see it.
struct BillRow {
    QString price, qty, amount;
};
// price x quantity of a row, nullopt when either is unreadable.
std::optional<Decimal> rowCost(const BillRow& row);
// What the ten rows cost, leaving out rows that cannot be read.
Decimal billCost(const QList<BillRow>& rows);
// Each compared to the cent. The change is judged against the typed total, so
// a child whose total is wrong is not marked wrong twice.
Verdict checkRow(const BillRow& row);
Verdict checkTotal(const QList<BillRow>& rows, const QString& typedTotal);
Verdict checkChange(const QString& typedTotal, const QString& typedChange);

// The shopping sheet: fourteen rows with their own prices, a $500 budget.
struct SheetThing {
    const char* name;
    const char* easyText;
    const char* easyPrice;
    const char* trickyText;
    const char* trickyPrice;
};
constexpr int kSheetRows = 14;
constexpr int kSheetBudget = 500;
const SheetThing& sheetThing(int row); // 1..14

} // namespace sb::money
