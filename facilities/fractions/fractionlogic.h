#pragma once
// The fixed fraction pictures and the checks of the fraction screens, as
// plain functions over numbers and text.
#include "platform/mark.h"

#include <QString>

namespace sb::fractions {

constexpr int kPictureCount = 36;

struct Fraction {
    int numerator = 0;
    int denominator = 0;
};

// The fraction that picture n (1 to 36) shows; {0, 0} outside the table.
Fraction pictureFraction(int n);
// "/fraction/<n>.jpg".
QString fractionPicture(int n);
// The answer text of a picture number given as text ("5" gives "01-02");
// any other text leaves `previous`.
QString checkval(const QString& pictureText, const QString& previous);
// The mark of a place: an empty numerator is unanswered; otherwise both
// numbers must be those of the picture, leading zeros aside. A text that is
// not a number of digits (or too long to read) is wrong.
Mark markFraction(const QString& answerText, const QString& upper, const QString& lower);

// The making screen: a strip is right when the blanked blocks number its numerator.
inline Mark stripMark(int blankCount, int numerator) { return blankCount == numerator ? Mark::Right : Mark::Wrong; }

} // namespace sb::fractions
