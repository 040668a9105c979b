#pragma once
// The values behind the word problems: the draws of each screen, the
// sentences they make and the answers, all as exact decimals.
#include "platform/random.h"
#include "platform/runtime.h"

#include <QString>
#include <QStringList>

#include <array>
#include <initializer_list>
#include <vector>

namespace sb::wordproblems {

using rt::Decimal;

// A value set by a chain of tests: the default, then test k = 1, 2, ... each
// drawing its own index; the first whose index is k gives its value. The
// index is floor(n u) + 1, or round(n u) + 1 (halves to even) when rounded.
int chainIndex(Draws& draws, int n, bool rounded);
template <class T>
T testChain(Draws& draws, int n, const T& fallback, std::initializer_list<T> tests, bool rounded = false) {
    int k = 1;
    for (const T& v : tests) {
        if (chainIndex(draws, n, rounded) == k) return v;
        ++k;
    }
    return fallback;
}
// floor(n u) + a, or round(n u) + a with halves to even.
int plainDraw(Draws& draws, int n, int a, bool rounded = false);

Decimal dec(const char* text);
Decimal dec(int n);
// The shortest form of a number: 2.5, 1, 6.93.
QString plain(const Decimal& d);
// Exactly two decimals, halves away from zero: "8.75", "10.00".
QString twoPlaces(const Decimal& d);
Decimal round2Even(const Decimal& d);
// a / b rounded to two decimals; zero when b is zero.
Decimal quotient2(const Decimal& a, const Decimal& b, rt::RoundMode mode);

// A typed box: the number it holds, or none (empty, a lone point, two points...).
std::optional<Decimal> readBox(const QString& text);

// -------------------------------------------------------------- weight and price
struct WeightQuestions {
    std::array<Decimal, 4> price;   // per 100 grams, pound, kilogram, litre
    std::array<int, 4> quantity;    // grams, pounds, kilograms, litres
    std::array<QString, 4> name;    // "chocolate", the fruit, the vegetable, the oil
};
WeightQuestions drawWeight(Draws& draws);
QString weightSentence(const WeightQuestions& q, int row);
// Round(price x quantity (grams / 100), 2), halves to even.
Decimal weightAnswer(const WeightQuestions& q, int row);

// ------------------------------------------------------- time, area and price
struct RateQuestions {
    std::array<int, 4> rate;
    std::array<int, 4> quantity;
};
RateQuestions drawTime(Draws& draws);
RateQuestions drawArea(Draws& draws);
QString timeSentence(const RateQuestions& q, int row);
QString areaSentence(const RateQuestions& q, int row);

// --------------------------------------------------------------- sale and discount
// Rows from the top: soccer ball (price, discount), t-shirt (price,
// discount), shoes (price, sale price), video game (sale price, discount).
struct DiscountQuestions {
    std::array<int, 4> first;
    std::array<int, 4> second;
};
DiscountQuestions drawDiscount(Draws& draws);
QString discountSentence(const DiscountQuestions& q, int row);
// Sale price of the shoes as a percentage of their price, as the working
// writes it: in full when its decimals end (19.375), else to two decimals.
QString shoeShareText(const DiscountQuestions& q);
// The shoes' discount percentage when its decimals end (80.625), a form as
// right as its two-decimal rounding.
std::optional<Decimal> exactShoeDiscount(const DiscountQuestions& q);
// The price before the discount: sale price x 100 / (100 - discount).
Decimal realPrice(const DiscountQuestions& q);
Decimal discountAnswer(const DiscountQuestions& q, int row);

// ------------------------------------------------------------------- distance
struct DistanceQuestions {
    int speed = 30, distance = 90;   // row 1
    int kilometres = 10;             // row 2
    int miles = 10;                  // row 3
    int mileage = 7, tripKm = 10;    // row 4
    Decimal gasPrice = Decimal::fromInt(1);
    int litres = 1;                  // row 5
};
DistanceQuestions drawDistance(Draws& draws);
QString distanceSentence(const DistanceQuestions& q, int row);
// Travel time and litres to two decimals, halves up as taught; the others exact.
Decimal distanceAnswer(const DistanceQuestions& q, int row);
// The travel time to the nearest minute: "3 Hrs And 20 Mins", "1 Hr And 7 Mins".
QString hoursAndMinutes(int distance, int speed);

// Two equation boxes hold the question's two numbers, in either order (a
// product reads the same both ways).
bool holdsPair(const std::optional<Decimal>& a, const std::optional<Decimal>& b, const Decimal& x, const Decimal& y);

} // namespace sb::wordproblems
