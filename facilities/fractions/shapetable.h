#pragma once
// The 24 shapes: their pictures, names and definitions.
#include "platform/random.h"

#include <QString>

namespace sb::fractions {

constexpr int kShapeCount = 24;

struct ShapeInfo {
    const char* panelName;  // the information panel
    const char* sheetName;  // the solution sheet
    const char* definition;
};

// Shape id 1 to 24 (alphabetical by sheet name); an empty entry outside.
const ShapeInfo& shapeInfo(int id);
QString shapePicture(int id);     // "/shape/shape01.gif"
QString shapeNamePicture(int id); // "/shapename/idshape01.jpg"
// Sets `shpname` to the sheet name of the id; an id outside 1 to 24 leaves it.
void getshpname(int id, QString& shpname);
// Int((q - p + 1) * u + p) for a uniform u of the generator.
int randombetween(Draws& draws, int p, int q);

} // namespace sb::fractions
