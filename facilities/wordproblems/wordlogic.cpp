/*
 * Draws the numbers for the weight, rate, discount and distance exercises, words them as questions
 * and works out true answers. A draw function fills a question struct, a sentence function turns
 * one row of it into text, and the answer functions compute from the same struct, so text and
 * solution agree. Amounts are handled as Decimal and rounded once, at the end. The only state
 * carried between calls is the Draws object, so reordering draws changes which questions a given
 * sequence produces.
 */
#include "facilities/wordproblems/wordlogic.h"

#include <cmath>

namespace sb::wordproblems {

namespace {
using rt::RoundMode;

const Decimal kHundred = Decimal::fromInt(100);

int roundEven(double x) { return int(std::nearbyint(x)); } // the default rounding mode is to even
} // namespace

// Turns one draw into a number counted from 1. For u from 0 up to but not including 1, the floor
// gives 1 to n, while rounding can also give n + 1: with n = 10 and u = 0.97, 9.7 becomes 10 by
// floor and 11 by rounding.
int chainIndex(Draws& draws, int n, bool rounded) {
    const double u = draws.next();
    return (rounded ? roundEven(n * u) : int(std::floor(n * u))) + 1;
}

// The same step with a free start: n = 59 and a = 10 give 10 to 68 by floor, 10 to 69 when
// rounded.
int plainDraw(Draws& draws, int n, int a, bool rounded) {
    const double u = draws.next();
    return (rounded ? roundEven(n * u) : int(std::floor(n * u))) + a;
}

// Text keeps a factor such as 0.62 an exact decimal, which a double could not. Unreadable text
// gives Decimal{} and no error.
Decimal dec(const char* text) { return Decimal::fromText(text).value_or(Decimal{}); }
Decimal dec(int n) { return Decimal::fromInt(n); }
QString plain(const Decimal& d) { return d.toString(); }
// Ties go away from zero here and to the even digit in round2Even: 0.125 becomes 0.13 here and
// 0.12 there.
QString twoPlaces(const Decimal& d) { return d.toString(2, RoundMode::HalfAwayFromZero); }
Decimal round2Even(const Decimal& d) { return d.rounded(2, RoundMode::HalfEven); }

// The first step must truncate: rounding 0.12499... up at the fortieth place could make a false
// 0.125, which then becomes 0.13. If the division has no result, Decimal{} is returned.
Decimal quotient2(const Decimal& a, const Decimal& b, RoundMode mode) {
    // Forty places leave a tail that can only be an exact half when the
    // quotient really ends there, so one rounding of them is exact.
    const auto q = Decimal::divide(a, b, 40, RoundMode::Truncate);
    return q ? q->rounded(2, mode) : Decimal{};
}

// A sign anywhere in the text is refused, so -5 and +5 both count as no number. Blanks around the
// number are dropped, and a box of blanks counts as empty.
std::optional<Decimal> readBox(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty() || t.contains('-') || t.contains('+')) return std::nullopt;
    return Decimal::fromText(t);
}

// ------------------------------------------------------------------ weight

WeightQuestions drawWeight(Draws& draws) {
    WeightQuestions q;
    q.price[0] = dec(testChain<const char*>(draws, 10, "1", {"1", "1.25", "1.5", "1.75", "2", "2.25", "2.5", "2.75", "3"}));
    // Whole hundreds of grams, because the price is per 100 grams and weightAnswer divides by 100
    // again.
    q.quantity[0] = (plainDraw(draws, 10, 1)) * 100;
    q.name[0] = "chocolate";
    // Price and name travel as one value, so a single pick settles both.
    struct Priced {
        const char* price;
        const char* name;
    };
    auto pick = [&draws](int n, Priced fallback, std::initializer_list<Priced> tests) {
        return testChain<Priced>(draws, n, fallback, tests);
    };
    draws.reseedFromClock();
    Priced p = pick(10, {"0.99", "Apple"},
                    {{"0.99", "Apple"}, {"1.25", "Pears"}, {"1.5", "Grapes"}, {"1.75", "Plums"}, {"1.99", "Peach"},
                     {"2.25", "Cherries"}, {"2.5", "Strawberry"}, {"2.75", "Mangoes"}, {"2.99", "Papaya"}});
    q.price[1] = dec(p.price), q.name[1] = p.name, q.quantity[1] = plainDraw(draws, 10, 1);
    draws.reseedFromClock();
    p = pick(10, {"0.99", "Potatoes"},
             {{"0.99", "Potatoes"}, {"1.25", "Onions"}, {"1.5", "Tomatoes"}, {"1.75", "Sugar"}, {"1.99", "Brinjals"},
              {"2.25", "Green Peppers"}, {"2.5", "Cabbages"}, {"2.75", "Carrots"}, {"2.99", "Cauliflowers"}});
    q.price[2] = dec(p.price), q.name[2] = p.name, q.quantity[2] = plainDraw(draws, 10, 1);
    draws.reseedFromClock();
    p = pick(5, {"0.99", "Canola Oil"},
             {{"1.97", "Canola Oil"}, {"1.27", "Vegetable Oil"}, {"1.54", "Corn Oil"}, {"2.47", "Sunflower Oil"},
              {"2.99", "Olive Oil"}});
    q.price[3] = dec(p.price), q.name[3] = p.name, q.quantity[3] = plainDraw(draws, 20, 1);
    return q;
}

namespace {
// "1 liter", "5 liters": the unit is singular for exactly one.
QString counted(int n, const char* one, const char* many) { return QString("%1 %2").arg(n).arg(n == 1 ? one : many); }
} // namespace

QString weightSentence(const WeightQuestions& q, int row) {
    const QString price = rt::MoneyText(q.price[std::size_t(row)]), n = q.name[std::size_t(row)];
    const int qty = q.quantity[std::size_t(row)];
    switch (row) {
    case 0:
        return QString("The chocolate price is $%1 per 100 grams. Find the price of %2 grams of chocolate.")
            .arg(price).arg(qty);
    case 1:
        // All the values go in with one arg call, which fills both places of %1 with the name.
        return QString("The price of %1 is $%2 per pound. Find the price of %3 of %1.")
            .arg(n, price, counted(qty, "pound", "pounds"));
    case 2:
        return QString("The price of %1 is $%2 per Kilogram. Find the price of %3 of %1.")
            .arg(n, price, counted(qty, "Kilogram", "Kilograms"));
    default:
        return QString("The price of %1 is $%2 per litre. Find the price of %3 of %1.")
            .arg(n, price, counted(qty, "litre", "litres"));
    }
}

Decimal weightAnswer(const WeightQuestions& q, int row) {
    // 300 grams at 1.25 per 100 grams is 3 times 1.25, so 3.75. The divisor is the constant 100,
    // so the quotient exists and can be dereferenced. Prices have at most two decimals and
    // quantities are whole, so the rounding below does not alter the product.
    const Decimal qty = row == 0 ? *Decimal::divide(dec(q.quantity[0]), kHundred, 2) : dec(q.quantity[std::size_t(row)]);
    return round2Even(q.price[std::size_t(row)] * qty);
}

// ------------------------------------------------------------ time and area

namespace {
// Shared by the time, area and discount draws, so a change here reaches all three. The named list
// keeps its values alive for the whole run.
const std::initializer_list<int> kCountTests = {30, 40, 50, 10, 15, 35, 70, 65, 80};
}

// Which factor comes from the list differs by row: the minutes in row 0, the daily rent in row 1.
// The order of the draws differs with it and is part of the result.
RateQuestions drawTime(Draws& draws) {
    RateQuestions q;
    draws.reseedFromClock();
    q.quantity[0] = testChain(draws, 10, 20, kCountTests);
    q.rate[0] = plainDraw(draws, 59, 10);
    draws.reseedFromClock();
    q.rate[1] = testChain(draws, 10, 20, kCountTests);
    q.quantity[1] = plainDraw(draws, 59, 10);
    draws.reseedFromClock();
    q.quantity[2] = plainDraw(draws, 79, 20);
    q.rate[2] = plainDraw(draws, 41, 60);
    draws.reseedFromClock();
    q.rate[3] = testChain(draws, 5, 20, {30, 40, 50, 60});
    q.quantity[3] = plainDraw(draws, 39, 10);
    return q;
}

// Every draw here rounds where drawTime takes the floor, so the upper end is one higher: the price
// per square foot runs from 400 to 801, not 800.
RateQuestions drawArea(Draws& draws) {
    RateQuestions q;
    draws.reseedFromClock();
    q.quantity[0] = testChain(draws, 10, 20, kCountTests, true);
    q.rate[0] = plainDraw(draws, 59, 10, true);
    draws.reseedFromClock();
    q.quantity[1] = testChain(draws, 10, 600, {300, 400, 500, 650, 800, 750, 1000, 900, 550}, true);
    q.rate[1] = plainDraw(draws, 401, 400, true);
    draws.reseedFromClock();
    q.quantity[2] = plainDraw(draws, 79, 20, true);
    q.rate[2] = plainDraw(draws, 9001, 1000, true);
    draws.reseedFromClock();
    q.quantity[3] = testChain(draws, 5, 20, {30, 40, 50, 60}, true);
    q.rate[3] = plainDraw(draws, 20001, 10000, true);
    return q;
}

QString timeSentence(const RateQuestions& q, int row) {
    const int r = q.rate[std::size_t(row)], n = q.quantity[std::size_t(row)];
    switch (row) {
    case 0:
        return QString("A call costs %1 cents a minute. If you call for %2 minutes, find the total charge.")
            .arg(r).arg(n);
    case 1:
        return QString("The rent of the room in the hotel is $%1 per day. If you stay for %2 days, then find the total rent.")
            .arg(r).arg(n);
    case 2:
        return QString("The monthly fee for the Internet connection is $%1. If you use the Internet for %2 months, then "
                       "find the total fee.")
            .arg(r).arg(n);
    default:
        return QString("The yearly subscription price for the newspaper is $%1. What will be the price of the "
                       "subscription for %2 years?")
            .arg(r).arg(n);
    }
}

QString areaSentence(const RateQuestions& q, int row) {
    const int r = q.rate[std::size_t(row)], n = q.quantity[std::size_t(row)];
    switch (row) {
    case 0:
        return QString("The rate for a 5 by 7 inch advertisement is $%1. What will be the total cost of %2 "
                       "advertisements in the newspaper?")
            .arg(r).arg(n);
    case 1:
        return QString("The Condominium price per square foot is $%1. What will be the price of a Condominium of %2 "
                       "Square Feet?")
            .arg(r).arg(n);
    case 2:
        return QString("The land price per acre is $%1. If you buy %2 acres of land, what will be the total cost of "
                       "the land?")
            .arg(r).arg(n);
    default:
        return QString("The land price per hectare is $%1. If you buy %2 hectares of land, what will be the total "
                       "cost of the land?")
            .arg(r).arg(n);
    }
}

// ---------------------------------------------------------------- discount

DiscountQuestions drawDiscount(Draws& draws) {
    // The meaning of the pair depends on the row. first is the full price in rows 0 to 2 but the
    // reduced price in row 3; second is a percentage except in row 2, where it is the sale price.
    DiscountQuestions q;
    for (int row = 0; row < 2; ++row) {
        draws.reseedFromClock();
        q.second[std::size_t(row)] = testChain(draws, 10, 20, kCountTests);
        q.first[std::size_t(row)] = plainDraw(draws, 59, 10);
    }
    draws.reseedFromClock();
    // A discount needs a sale price below the price: draw the pair again until it is.
    int sale = 0, price = 0;
    for (int tries = 0; tries < 1000; ++tries) {
        sale = plainDraw(draws, 79, 20);
        // Each pass takes a fresh draw from 1 to 5 and compares it with k, so up to four draws are
        // used before the price. The first match replaces the sale price and ends the search.
        for (int k = 1; k <= 4; ++k)
            if (plainDraw(draws, 5, 1) == k) {
                sale = plainDraw(draws, 79, 20);
                break;
            }
        price = plainDraw(draws, 150, 60);
        // Sale prices run from 20 to 98 and prices from 60 to 209, so a pair such as 95 and 70 is
        // possible and is drawn again.
        if (sale < price) break;
    }
    // Reached without a valid pair only after 1000 tries. The price is at least 60, so the sale
    // price stays positive.
    if (sale >= price) sale = price - 1;
    q.first[2] = price;
    q.second[2] = sale;
    draws.reseedFromClock();
    q.second[3] = testChain(draws, 5, 20, {30, 40, 50, 60});
    q.first[3] = plainDraw(draws, 39, 10);
    return q;
}

QString discountSentence(const DiscountQuestions& q, int row) {
    const int a = q.first[std::size_t(row)], b = q.second[std::size_t(row)];
    switch (row) {
    case 0:
        // The second percent sign has no digit after it, so arg leaves it alone and 20 prints as
        // 20%.
        return QString("The price of the soccer ball is $%1. The storekeeper is giving a %2% discount. Find the "
                       "discount in dollars.")
            .arg(a).arg(b);
    case 1:
        return QString("The price of one T-shirt is $%1. The store is giving a %2% discount. Find the T-shirt's "
                       "sale price.")
            .arg(a).arg(b);
    case 2:
        return QString("The price of a pair of sports shoes is $%1. The shop is selling the pair for $%2. What "
                       "percentage discount is the customer getting?")
            .arg(a).arg(b);
    default:
        return QString("A shopkeeper is selling a video game for $%1 after a %2% discount. Find the price of the "
                       "video game before the discount.")
            .arg(a).arg(b);
    }
}

namespace {
// a / b when its decimals end.
std::optional<Decimal> endingQuotient(const Decimal& a, const Decimal& b) {
    const auto q = Decimal::divide(a, b, 40, RoundMode::Truncate);
    // Multiplying back tells a finished quotient from a cut one: 12900 / 160 = 80.625 returns to
    // 12900, while 2000 / 60 = 33.33... falls short of 2000.
    if (!q || !(*q * b == a)) return std::nullopt;
    return q;
}
} // namespace

// The sale price as a percentage of the price, in full when it ends and otherwise to two places:
// 31 of 160 gives 19.375, 20 of 60 gives 33.33.
QString shoeShareText(const DiscountQuestions& q) {
    const Decimal sale = dec(q.second[2]) * kHundred, price = dec(q.first[2]);
    if (const auto exact = endingQuotient(sale, price)) return plain(*exact);
    return twoPlaces(quotient2(sale, price, RoundMode::HalfAwayFromZero));
}

std::optional<Decimal> exactShoeDiscount(const DiscountQuestions& q) {
    return endingQuotient(dec(q.first[2] - q.second[2]) * kHundred, dec(q.first[2]));
}

// The reduced price is what remains after the percentage, so 45 after 40% off is 4500 / 60 = 75. A
// percentage of 100 would make the divisor zero; the listed ones, 20 to 60, leave 40 to 80.
Decimal realPrice(const DiscountQuestions& q) {
    return quotient2(dec(q.first[3]) * kHundred, dec(100 - q.second[3]), RoundMode::HalfAwayFromZero);
}

Decimal discountAnswer(const DiscountQuestions& q, int row) {
    switch (row) {
    // A whole number over 100 ends within two places, so nothing is cut: 35% of 45 is 1575 / 100 =
    // 15.75, and the sale price in the next row would be 29.25.
    case 0: return *Decimal::divide(dec(q.first[0] * q.second[0]), kHundred, 2);
    case 1: return dec(q.first[1]) - *Decimal::divide(dec(q.first[1] * q.second[1]), kHundred, 2);
    // Worked from the exact share and rounded once: $31 of $160 is 80.625 %, so 80.63 % off.
    case 2: return quotient2(dec(q.first[2] - q.second[2]) * kHundred, dec(q.first[2]), RoundMode::HalfAwayFromZero);
    default: return realPrice(q);
    }
}

// ---------------------------------------------------------------- distance

DistanceQuestions drawDistance(Draws& draws) {
    DistanceQuestions q;
    draws.reseedFromClock();
    // Speed here and mileage below become divisors in distanceAnswer, so neither list may contain
    // zero.
    q.speed = testChain(draws, 10, 30, {35, 40, 45, 50, 55, 60, 70, 80, 90});
    q.distance = plainDraw(draws, 289, 90);
    draws.reseedFromClock();
    q.kilometres = plainDraw(draws, 309, 10);
    draws.reseedFromClock();
    q.miles = plainDraw(draws, 309, 10);
    draws.reseedFromClock();
    q.mileage = testChain(draws, 3, 7, {8, 10, 12, 7});
    q.tripKm = plainDraw(draws, 309, 10);
    draws.reseedFromClock();
    // The prices are given as text so that 1.15 stays exact when it is multiplied and compared.
    q.gasPrice = dec(testChain<const char*>(draws, 5, "1.05", {"1.1", "1.15", "1.2", "1.25"}));
    q.litres = plainDraw(draws, 50, 1);
    return q;
}

QString distanceSentence(const DistanceQuestions& q, int row) {
    switch (row) {
    case 0:
        return QString("A car travels at %1 Kilometers per hour. How many hours will it take to reach a destination "
                       "%2 Kilometers away?")
            .arg(q.speed).arg(q.distance);
    case 1:
        return QString("The distance between the current place and the destination is %1 Kilometers. How many "
                       "Miles is that?")
            .arg(q.kilometres);
    case 2:
        return QString("The distance between the current place and the destination is %1 Miles. How many "
                       "Kilometers is that?")
            .arg(q.miles);
    case 3:
        return QString("The car goes %1 Kilometers on a liter of gas. The destination is %2 Kilometers away. "
                       "How many liters of gas does the car need to reach the destination?")
            .arg(q.mileage).arg(q.tripKm);
    default:
        return QString("The Gasoline price is $%1 per liter. What will %2 of gas cost?")
            .arg(rt::MoneyText(q.gasPrice), counted(q.litres, "liter", "liters"));
    }
}

// The two divisions are rounded to two places: 100 km at 7 km per litre is 14.29. The three
// products need no rounding, as their factors have at most two decimals: 7 litres at 1.15 cost
// 8.05.
Decimal distanceAnswer(const DistanceQuestions& q, int row) {
    switch (row) {
    case 0: return quotient2(dec(q.distance), dec(q.speed), RoundMode::HalfAwayFromZero);
    case 1: return dec(q.kilometres) * dec("0.62");
    case 2: return dec(q.miles) * dec("1.6");
    case 3: return quotient2(dec(q.tripKm), dec(q.mileage), RoundMode::HalfAwayFromZero);
    default: return dec(q.litres) * q.gasPrice;
    }
}

QString hoursAndMinutes(int distance, int speed) {
    // From the exact time, not from its two-decimal rounding: 93 km at 35 km/h
    // is 159.43 minutes, so 2 hours and 39 minutes.
    const auto minutes = speed > 0 ? Decimal::divide(dec(distance) * dec(60), dec(speed), 0,
                                                     RoundMode::HalfAwayFromZero)
                                   : std::nullopt;
    // The minutes are already whole before they are split, so 119.6 becomes 120 and reads 2 Hrs
    // And 0 Mins, never 1 Hr And 60 Mins. A speed of zero or less gives a total of 0.
    const std::int64_t total = minutes ? std::int64_t(minutes->toDouble()) : 0;
    const std::int64_t h = total / 60, m = total % 60;
    return QString("%1 %2 And %3 %4").arg(h).arg(h == 1 ? "Hr" : "Hrs").arg(m).arg(m == 1 ? "Min" : "Mins");
}

// Both numbers must be present and each must match a different factor, in either order: for 7 and
// 1.15, the entries 1.15 and 7 pass but 7 and 7 do not.
bool holdsPair(const std::optional<Decimal>& a, const std::optional<Decimal>& b, const Decimal& x, const Decimal& y) {
    return a && b && ((*a == x && *b == y) || (*a == y && *b == x));
}

} // namespace sb::wordproblems
