#pragma once
// Amounts the tests work out for themselves in whole hundredths (cents, or
// hundredths of a unit), written as the screens write them.
#include <QString>

namespace sbt {

// 1235 -> "12.35", 5 -> "0.05", 400 -> "4.00".
inline QString fixed2(long long hundredths) {
    return QString("%1.%2").arg(hundredths / 100).arg(hundredths % 100, 2, 10, QChar('0'));
}

} // namespace sbt
