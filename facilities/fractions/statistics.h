#pragma once
// Range, mean, median and mode of a series, worked as the statistics screen
// and its sheets show them; plain functions over numbers and text.
#include <QString>
#include <QStringList>
#include <vector>

namespace sb::fractions {

QString joinSeries(const std::vector<int>& values, const QString& separator);
// Ascending, by passes that swap neighbours until a pass swaps nothing.
void sortseries(std::vector<int>& values);
// Every value that occurs most often, once each and ascending, joined by
// ", "; "0" when no value repeats. Expects a sorted series.
QString modeListing(const std::vector<int>& sorted);
// The mean to one decimal, halves away from zero, without a trailing point
// or an empty whole part: 6, 10.8, 0.
QString meanText(long long sum, int count);
// Half the sum of two whole numbers in its shortest decimal form: 11, 11.5.
QString halfSum(int a, int b);
// The number of values of an own series: the last filled of the boxes 6 to
// 9 decides, at least 5.
int ownSeriesCount(const QStringList& boxes);

} // namespace sb::fractions
