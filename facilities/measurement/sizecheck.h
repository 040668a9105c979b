#pragma once
// The size exercises' arithmetic: a question's answer from the drawn sizes,
// the mark of what the child typed, and whether three sides close.
#include "platform/runtime.h"

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

namespace sb::measurement {

using rt::Decimal;

enum class Combine { Sum, Product };
struct SizeQuestion {
    const char* answerBox;
    const char* mark;
    const char* star;
    bool decimal;                  // the answer may have a decimal point
    Combine combine;
    std::vector<const char*> sizes;   // labels the answer is made of, in order
    const char* factor;            // the product or sum times this
    // The star: each step box gets the text of its source (a label or a box).
    std::vector<std::pair<const char*, const char*>> fills;
};

// The right answer from the drawn sizes (their texts, in the question's order).
Decimal sizeAnswer(const SizeQuestion& q, const QStringList& sizes);
// The mark for a typed answer: empty "/que1.gif", right or wrong. Whole-number
// boxes read a whole number that fits 32 bits; the decimal box any decimal.
enum class SizeMark { Empty, Right, Wrong };
SizeMark checkSizeAnswer(const QString& typed, const Decimal& right, bool decimal);
// Three sides can be drawn as a triangle: each shorter than the other two together.
bool makesTriangle(int a, int b, int c);

} // namespace sb::measurement
