#pragma once
// The English names of numbers as every screen and sheet writes them: 1 to
// 100 in the styles of the number screens, and whole numbers of any length
// in title case for the reading and money screens. All are built from the
// same unit, teen and tens words.
#include <QString>

#include <cstdint>

namespace sb::numbers {

enum class Letters { Upper, Lower, Title };      // "TWENTY", "twenty", "Twenty"
enum class Joint { Space, LineBreak, SpacedHyphen }; // " ", "\r\n", " - "

struct NameStyle {
    Letters letters = Letters::Upper;
    Joint joint = Joint::Space;
};

// The name of n (1 to 100) in that style; empty outside 1 to 100.
QString numberName(int n, NameStyle style);

// The styles of the screens and sheets.
constexpr NameStyle kTileName{Letters::Upper, Joint::LineBreak};          // "TWENTY\r\nONE", "ONE\r\nHUNDRED" (number tiles)
constexpr NameStyle kSpelledName{Letters::Upper, Joint::Space};           // "TWENTY ONE" (spelling, link exercise)
constexpr NameStyle kLinkedName{Letters::Upper, Joint::SpacedHyphen};     // "TWENTY - ONE" (link solution)
constexpr NameStyle kCloudName{Letters::Title, Joint::LineBreak};         // "Twenty\r\nOne" (cloud buttons)
constexpr NameStyle kCopyName{Letters::Lower, Joint::Space};              // "twenty one", "one hundred"

// The number tile screen's name (getval).
inline QString tileName(int n) { return numberName(n, kTileName); }
// The one accepted spelling of n on the spell-a-number screen (getnumtext).
inline QString spelledName(int n) { return numberName(n, kSpelledName); }

// The row text of the numbers-with-names sheet: digits, " - ", lower-case
// name; 1 to 9 get a leading blank, and so do 91 to 99 on the tricky sheet.
QString copyRowText(int n, bool tricky);

// The number the leading digits of a text make (blanks before them skipped),
// read as far as 18 digits; 0 when the text does not begin with a digit.
std::int64_t leadingValue(const QString& text);

// The group readers of digit text: one digit, two digits, up to three digits,
// in title case with one blank between words and none at the ends. A text is
// read as far as its leading digits go: "7" gives "Seven", "05" "Five",
// "15" "Fifteen", "905" "Nine Hundred Five", "000" nothing.
QString GetDigit(const QString& digit);
QString GetTens(const QString& pair);
QString GetHundreds(const QString& group);

// Digit text by groups of three with Thousand, Million, Billion, Trillion,
// blanks skipped: "40705" gives "Forty Thousand Seven Hundred Five"; nothing
// for no digit or only zeros.
QString wordsByThousands(const QString& digits);

} // namespace sb::numbers
