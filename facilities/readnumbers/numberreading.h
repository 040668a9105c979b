#pragma once
// Reading whole numbers of up to twelve digits: the draw of an n-digit
// number, the place word of each digit, the MAKE PARTS reading and the
// number in words by groups of three. Numbers travel as their digit text, so
// that no 12-digit number ever meets a 32-bit variable.
#include "facilities/numbers/numberwords.h"
#include "platform/random.h"

#include <QString>

#include <algorithm>
#include <array>
#include <cstdint>

namespace sb::readnumbers {

constexpr int kPlaces = 12; // ones (place 0) to hundred billions (place 11)

// The levels of the big-number screen, one for each length: level k draws
// numbers of k + 2 digits, from 3 digits (level 1) to kPlaces (level 10).
constexpr int kFewestDigits = 3;
constexpr int kLengths = kPlaces - kFewestDigits + 1;
constexpr int digitsOfLevel(int level) { return std::clamp(level, 1, kLengths) + kFewestDigits - 1; }
// The numbers of a length as its range option names them: "100 TO 999".
QString lengthRangeText(int digits);

// A number of exactly n digits (3 to 12), first digit not 0, as text;
// `seconds` are the seconds of the clock, which the draw mixes in.
QString drawBigNumber(Draws& draws, int n, int seconds);
// One try of that draw from a uniform u in [0, 1) and the seconds of the
// clock; it can come out a digit too long, and is then tried again.
std::int64_t bigNumberTry(int n, double u, int seconds);
// What the draw shows after its last try: never more than n digits.
QString keptBigNumber(int n, std::int64_t lastTry);

// The word of digit d at place p (p mod 3: 0 units, 1 tens, 2 hundreds);
// empty for 0. "Ten" for a tens 1: teens are not joined here.
QString placeWord(int digit, int place);

// The place columns of a number: digit and word of every place, index 0 the
// ones; the places above the number are empty.
struct PlaceColumns {
    std::array<QString, kPlaces> digit;
    std::array<QString, kPlaces> word;
};
PlaceColumns placeColumns(const QString& digits);

// MAKE PARTS: the reading composed from the place words, the group words
// after each group that holds a digit, teens joined: 11000 reads
// "Eleven Thousand".
QString partsReading(const PlaceColumns& columns);

// The group readers of the number words ("Nine Hundred", "Twenty").
using numbers::GetDigit;
using numbers::GetHundreds;
using numbers::GetTens;

// The number (up to 15 digits, as digit text) in words by groups of three
// with Thousand, Million, Billion, Trillion (the screen leaves them in
// textval22). 40705 gives "Forty Thousand Seven Hundred Five", 0 "Zero".
QString SpellNumber(const QString& digits);
QString SpellNumber(std::int64_t number);

} // namespace sb::readnumbers
