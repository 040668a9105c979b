#pragma once
// How to measure: 26 things and 32 units, the units each thing is measured
// with, what the test accepts for each thing, and the 28 pictures of the
// printed sheet with the unit names written under each.
#include <QString>
#include <QStringList>
#include <vector>

namespace sb::measurement {

constexpr int kThingCount = 26;
constexpr int kUnitCount = 32;
constexpr int kSheetPictureCount = 28;

struct Thing {
    int number;
    const char* button;      // lbla .. lblz
    int markerLeft;
    std::vector<int> units;  // in slot order
    std::vector<int> accepted;
    const char* caption;     // what the picture shows
};

const Thing* thing(int k);       // nullptr outside 1..26
QString thingPicture(int k);     // "/measurement/m01.jpg"
QString unitPicture(int k);      // "/measurement/i1.jpg"
QString unitName(int k);         // the name on the unit's banner
// The number of picks that fill slots before the count starts again.
int pickLimit(int thing);
bool accepts(int thing, int unit);

// The sheet pictures: "/hmeasurement/1.jpg" .. and their unit lines.
QString sheetPicture(int k);
QStringList sheetUnits(int k);   // up to five names; empty outside 1..28

} // namespace sb::measurement
