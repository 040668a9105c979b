#pragma once
// Range, mean, median and mode of a series, worked as the statistics screen
// and its sheets show them; plain functions over numbers and text.
#include "platform/random.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace sb::fractions {

// The series the screen and its sheet draw, from one table: shortest to
// longest whole numbers, each 1 to highest.
struct SeriesRange {
    int shortest, longest, highest;
};
inline constexpr SeriesRange kDrawnSeries{5, 8, 30};
// The length first, then each number in turn (the caller mixes in the clock).
std::vector<int> drawSeries(Draws& draws);

QString joinSeries(const std::vector<int>& values, const QString& separator);
// Ascending, by passes that swap neighbours until a pass swaps nothing.
void sortseries(std::vector<int>& values);
// Every value that occurs most often, once each and ascending, joined by
// ", "; kNoMode when no value repeats. Expects a sorted series.
inline constexpr const char* kNoMode = "No mode";
QString modeListing(const std::vector<int>& sorted);
// The mean to one decimal, halves rounded up, in its shortest form: 6, 10.8, 0.6.
QString meanText(long long sum, int count);
// The mean to two decimals, halves rounded up: 10.80, 0.60.
QString meanTwoPlaces(long long sum, int count);
// Half the sum of two whole numbers in its shortest decimal form: 11, 11.5.
QString halfSum(int a, int b);
// The numbers the child typed into the boxes of an own series, in order;
// an empty box adds nothing.
std::vector<int> ownSeries(const QStringList& boxes);

} // namespace sb::fractions
