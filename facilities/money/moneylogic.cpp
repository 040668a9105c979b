/*
 * Turns amounts, denominations and prices into the texts, random problems and verdicts of the
 * money screens and sheets. The tables hold exact money values as text, and dec makes decimals of
 * them before they are added or compared, so no binary rounding creeps into a total. Typed text
 * comes in through readAmount; rowCost and billCost work out what was due, and the check functions
 * turn the two into a Verdict. No result is kept between calls, and drawCoinList alone advances
 * something outside itself, the generator passed to it.
 */
#include "facilities/money/moneylogic.h"

#include "platform/random.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>

namespace sb::money {

namespace {

// Text that cannot be read silently becomes zero, so a mistyped figure in the tables below would
// count as nothing.
Decimal dec(const char* text) { return Decimal::fromText(QString::fromLatin1(text)).value_or(Decimal()); }

} // namespace

QString SpellNumber(double amount) {
    QString text = rt::CStr(amount).trimmed();
    QString cents;
    // p is the position just after the point, or 0 without one, since indexOf then gives -1; the
    // cents stay empty in that case.
    const int p = int(text.indexOf('.')) + 1;
    if (p > 0) {
        // Padding before taking two figures makes 12.5 read as 50 cents, not 5. Figures past the
        // second are cut off, not rounded.
        cents = GetTens((text.mid(p) + "00").left(2));
        text = text.left(p - 1).trimmed();
    }
    // The words stand one blank apart, even around a stray sign.
    QString dollars = numbers::wordsByThousands(text).simplified();
    cents = cents.simplified();
    const QString centWords = cents == "One" ? "One Cent" : cents + " Cents";
    // An amount under a dollar is read in cents alone.
    if (dollars.isEmpty() && !cents.isEmpty()) return centWords;
    // Dollars can be empty here only when the cents are empty too, so "No Dollars" is always
    // followed by "and No Cents".
    const QString dollarPart = dollars.isEmpty() ? "No Dollars" : dollars == "One" ? "One Dollar" : dollars + " Dollars";
    const QString centPart = cents.isEmpty() ? " and No Cents" : " and " + centWords;
    return dollarPart + centPart;
}

QString amountInFiguresAndWords(double amount) { return rt::Format(amount, "0.00") + " - " + SpellNumber(amount); }

// ---------------------------------------------------------------------------

namespace {
constexpr Denomination kTable[kDenominations] = {
    {"5 Cents", 5, true, "0.05"},      {"10 Cents", 10, true, "0.10"},     {"25 Cents", 25, true, "0.25"},
    {"Loonies", 1, false, "1"},        {"Toonies", 2, false, "2"},         {"5 Dollars", 5, false, "5"},
    {"10 Dollars", 10, false, "10"},   {"20 Dollars", 20, false, "20"},    {"50 Dollars", 50, false, "50"},
    {"100 Dollars", 100, false, "100"},
};
} // namespace

const Denomination& denomination(int number) {
    return kTable[number >= 1 && number <= kDenominations ? number - 1 : 0];
}

// Rows count from 0, one below the denomination number: rows 0 to 2 are the cents, 3 to 6 run from
// Loonies to 10 Dollars, and 7 to 9 from 20 to 100 Dollars.
int subtotalGroup(int row) { return row <= 2 ? 0 : row <= 6 ? 1 : 2; }

int denominationsOfLevel(int level) { return moneyLevel(level).denominations; }

// A number that comes twice counts twice: 3, 3, 4 gives 0.25 + 0.25 + 1 = 1.50 dollars.
Decimal pictureTotal(const QList<int>& numbers) {
    Decimal t;
    for (int n : numbers) t = t + dec(denomination(n).value);
    return t;
}

namespace {
QString counted(std::int64_t n, const char* one, const char* many) {
    return QString::number(n) + (n == 1 ? one : many);
}
// A box of the final answer as a whole number: figures only, leading zeros allowed.
std::optional<Decimal> wholeNumber(const QString& text) {
    const QString t = text.trimmed();
    // An empty box is zero, not an error. The figure check below refuses signs, points and
    // exponents before fromText sees them.
    if (t.isEmpty()) return Decimal();
    for (QChar c : t)
        if (c < '0' || c > '9') return std::nullopt;
    return Decimal::fromText(t);
}
} // namespace

QString coinSubtotalText(int cents) {
    const int c = std::max(cents, 0);
    if (c < 100) return counted(c, " Cent", " Cents");
    const QString dollars = counted(c / 100, " Dollar", " Dollars");
    return c % 100 ? dollars + " " + counted(c % 100, " Cent", " Cents") : dollars;
}

// Whole dollars among the coins are carried over: 125 cents and 3 dollars give "4" and "25". The
// sum is made in 64 bits so that a large dollar count cannot overflow.
FinalAnswer starAnswer(int coinCents, int dollars) {
    const int c = std::max(coinCents, 0);
    return {QString::number(std::int64_t(dollars) + c / 100), QString::number(c % 100)};
}

bool finalAnswerRight(const QString& dollars, const QString& cents, const Decimal& total) {
    const auto d = wholeNumber(dollars), c = wholeNumber(cents);
    if (!d || !c || *c > Decimal::fromInt(99)) return false;
    // Both sides are compared in cents, "4" and "25" as 425 against 4.25 x 100. The limit of 99
    // above means that "3" and "125" is refused although it is the same amount.
    return *d * Decimal::fromInt(100) + *c == total * Decimal::fromInt(100);
}

// ---------------------------------------------------------------------------

namespace {
const char* const kStripWorth[kStripPieces] = {"0.01", "0.05", "0.10", "0.25", "1", "2", "5", "10", "20", "50", "100"};

// clang-format off
constexpr MoneyLevel kLevels[3] = {
    //                    1c 5c 10c 25c $1 $2 $5 $10 $20 $50 $100
    {3,  20,   {4, 4, 4,  4,  4, 4, 4, 0,  0,  0,  0}},
    {7,  100,  {3, 3, 3,  3,  3, 3, 4, 3,  3,  0,  0}},
    {10, 1000, {0, 3, 3,  3,  3, 3, 4, 3,  3,  3,  4}},
};
// clang-format on
} // namespace

const MoneyLevel& moneyLevel(int level) { return kLevels[std::clamp(level, 1, 3) - 1]; }

Decimal stripWorth(int i) { return i >= 1 && i <= kStripPieces ? dec(kStripWorth[i - 1]) : Decimal(); }

QString hextotext(const QString& hex) {
    QString out;
    // Stops before a lone last digit, which is dropped; a pair that is not hexadecimal is skipped
    // and the rest still read.
    for (int k = 0; k + 1 < hex.size(); k += 2) {
        bool ok = false;
        const int code = hex.mid(k, 2).toInt(&ok, 16);
        if (ok) out += QChar(code);
    }
    return out;
}

QString centSign() { return hextotext("A2"); }

QString sumLineTerm(int i, bool first) {
    const Decimal w = stripWorth(i);
    const QString lead = first ? "= " : " + ";
    // Pieces 1 to 4 are worth less than a dollar and are written in cents; the limit has to follow
    // the order of kStripWorth, as does the one in sheetEntry.
    if (i >= 5) return lead + "$ " + w.toString();
    return lead + centSign() + " " + (w * Decimal::fromInt(100)).toString();
}

Decimal collectAmount(double u, int level) {
    const int top = moneyLevel(level).collectTop;
    // At level 1, a draw of 0.365 gives 0.365 x 20 = 7.30. A value that cannot be converted
    // becomes zero and so ends as one cent below.
    const Decimal drawn = Decimal::fromDouble(u * top).value_or(Decimal()).rounded(2, rt::RoundMode::HalfEven);
    const Decimal cent = dec("0.01");
    return drawn < cent ? cent : drawn;
}

QString amountCaption(const Decimal& amount) { return "$ " + rt::MoneyText(amount); }

namespace {
// A strip piece as the sheet writes it: its face value and unit word.
CoinEntry sheetEntry(int i) {
    const Decimal w = stripWorth(i);
    const bool cents = i <= 4;
    const QString face = (cents ? w * Decimal::fromInt(100) : w).toString();
    // The singular is chosen by the printed face, so both 1 CENT and 1 DOLLAR depend on toString
    // writing a plain "1".
    const bool one = face == "1";
    return {face, cents ? (one ? "CENT" : "CENTS") : (one ? "DOLLAR" : "DOLLARS")};
}
} // namespace

CoinList drawCoinList(Draws& draws, int level) {
    const MoneyLevel& l = moneyLevel(level);
    const Decimal top = Decimal::fromInt(l.collectTop);
    // Drawn again until it fits the level; a level whose pieces once each
    // already overflow it gets them once each rather than a hang.
    for (int attempt = 0;; ++attempt) {
        const bool lastTry = attempt == 1000;
        CoinList list;
        // Going down from the 100 dollar piece is what puts the entries largest first.
        for (int i = kStripPieces; i >= 1; --i) {
            const int most = l.sheetMost[std::size_t(i - 1)];
            // Pieces left out of the level are skipped before the draw, so they use up no random
            // number.
            if (most < 1) continue;
            const double u = draws.next();
            // With most at 4 the count runs from 1 at a draw of 0 up towards 4, so each piece of
            // the level comes at least once.
            const int n = lastTry ? 1 : rt::CInt(1 + (most - 1) * u).value_or(1);
            for (int k = 0; k < n; ++k) {
                list.entries.push_back(sheetEntry(i));
                list.total = list.total + stripWorth(i);
            }
        }
        // Either limit can force another round: at level 2 the highest counts would make 28
        // entries worth 120.23 dollars, over both the 24 slots and the 100 dollars.
        if (lastTry || (list.entries.size() <= kSheetSlots && list.total <= top)) return list;
    }
}

// ---------------------------------------------------------------------------

namespace {
constexpr ShopThing kThings[kShopThings] = {
    {"Apple", "2", "1.29", 1},     {"Orange", "1", "1.00", 5},    {"Banana", "1", "0.50", 9},
    {"Grapes", "2", "2.00", 13},   {"Potato", "4", "3.99", 2},    {"Onion", "3", "2.50", 6},
    {"Tomato", "1", "0.89", 10},   {"Pepper", "3", "1.49", 14},   {"Sandwich", "4", "2.99", 3},
    {"Cake", "9", "14.99", 7},     {"Fries", "3", "2.99", 11},    {"Donut", "5", "0.99", 15},
    {"Cheese", "6", "3.99", 4},    {"Ice-Cream", "4", "2.50", 8}, {"Butter", "7", "3.99", 12},
    {"Milk", "4", "3.97", 16},
};
// Each price stands twice, as printed wording and as a figure, and the two must be changed
// together.
constexpr SheetThing kSheet[kSheetRows] = {
    {"APPLE", "$2 Per lb", "2", "$1.45 Per lb", "1.45"},
    {"ORANGE", "$1 Per lb", "1", "$1.10 Per lb", "1.10"},
    {"BANANA", "$1 Per lb", "1", "$0.50 Per lb", "0.50"},
    {"GRAPES", "$2 Per lb", "2", "$1.80 Per lb", "1.80"},
    {"POTATO", "$4 Per Bag", "4", "$3.99 Per Bag", "3.99"},
    {"ONION", "$5 Per Bag", "5", "$4.49 Per Bag", "4.49"},
    {"TOMATO", "$1 Per lb", "1", "$1.29 Per lb", "1.29"},
    {"PEPPER", "$3 Per lb", "3", "$2.15 Per lb", "2.15"},
    {"CHEESE", "$6 Per Bar", "6", "$4.99 Per Bar", "4.99"},
    {"ICE-CREAM", "$5 Per Box", "5", "$5.99 Per Box", "5.99"},
    {"BUTTER", "$4 Per Bar", "4", "$4.99 Per Bar", "4.99"},
    {"DONUT", "$6 Per Box", "6", "$6.99 Per Box", "6.99"},
    {"CAKE", "$9 Per Box", "9", "$8.00 Per Box", "8"},
    {"FRIES", "$3 Per Bowl", "3", "$2.49 Per Bowl", "2.49"},
};
} // namespace

const ShopThing& shopThing(int k) { return kThings[k >= 1 && k <= kShopThings ? k - 1 : 0]; }
const SheetThing& sheetThing(int row) { return kSheet[row >= 1 && row <= kSheetRows ? row - 1 : 0]; }

PriceMode priceModeOf(const QString& t) {
    return t == "Easy" ? PriceMode::Easy : t == "Tricky" ? PriceMode::Tricky : PriceMode::Other;
}

std::optional<Decimal> readAmount(const QString& text) {
    QString t = text.trimmed();
    bool negative = false;
    if (t.size() >= 2 && t.startsWith('(') && t.endsWith(')')) {
        negative = true;
        t = t.mid(1, t.size() - 2);
    }
    // Grouping commas only between figures, as the tip writes them.
    if (t.contains(',')) {
        // The pattern has no place for a sign, so "1,499.00" passes while "1,49" and "-1,499.00"
        // are refused.
        static const QRegularExpression grouped(R"(^\d{1,3}(,\d{3})*(\.\d*)?$)");
        if (!grouped.match(t).hasMatch()) return std::nullopt;
        t.remove(',');
    }
    if (t.contains('e', Qt::CaseInsensitive)) return std::nullopt;
    auto d = Decimal::fromText(t);
    // A minus inside parentheses is refused; negating it again would turn "(-8)" into plus 8.
    if (!d || (negative && d->isNegative())) return std::nullopt;
    return negative ? -*d : *d;
}

QString tipText(const Decimal& amount) {
    // The sign is taken off first so that the grouping below counts figures only: 1234567 gets
    // commas at 4 and then 1, giving 1,234,567.
    const QString digits = (amount.isNegative() ? -amount : amount).toString(2);
    const int point = int(digits.indexOf('.'));
    QString whole = digits.left(point);
    for (int k = int(whole.size()) - 3; k > 0; k -= 3) whole.insert(k, ',');
    const QString text = whole + digits.mid(point);
    return amount.isNegative() && !amount.isZero() ? "(" + text + ")" : text;
}

std::optional<Decimal> rowCost(const BillRow& row) {
    const auto price = readAmount(row.price);
    const auto qty = Decimal::fromText(row.qty);
    if (!price || !qty) return std::nullopt;
    return *price * *qty;
}

Decimal billCost(const QList<BillRow>& rows) {
    Decimal sum;
    // A row without a readable price and quantity adds nothing, so a half-filled bill still has a
    // cost.
    for (const BillRow& r : rows)
        if (const auto c = rowCost(r)) sum = sum + *c;
    return sum;
}

namespace {
// Money is right to the cent, on either list: 4.01 is not 4.
Verdict compare(const std::optional<Decimal>& typed, const std::optional<Decimal>& expected) {
    // Both sides must hold a value first, because two empty optionals would compare equal and
    // count as Right.
    return typed && expected && *typed == *expected ? Verdict::Right : Verdict::Wrong;
}
} // namespace

Verdict checkRow(const BillRow& row) {
    // Only a box with no characters is Empty; one holding just blanks goes on to the comparison.
    if (row.amount.isEmpty()) return Verdict::Empty;
    return compare(readAmount(row.amount), rowCost(row));
}

Verdict checkTotal(const QList<BillRow>& rows, const QString& typedTotal) {
    if (typedTotal.isEmpty()) return Verdict::Empty;
    // The total is judged against price times quantity, not against the amounts typed in the rows.
    return compare(readAmount(typedTotal), billCost(rows));
}

Verdict checkChange(const QString& typedTotal, const QString& typedChange) {
    if (typedChange.isEmpty()) return Verdict::Empty;
    const auto total = readAmount(typedTotal);
    if (!total) return Verdict::Wrong;
    // Spending over the budget gives negative change: a typed total of 108 expects -8, which may
    // be typed as "(8.00)".
    return compare(readAmount(typedChange), Decimal::fromInt(kBudget) - *total);
}

} // namespace sb::money
