/*
 * Looks up what is shown for a shape id (two names, a definition and two picture paths) and turns
 * a random draw into a whole number between two bounds. The table and the picture files share one
 * numbering, so an id picked once serves the names and both paths. The lookups keep no state and
 * can be called in any order.
 */
#include "facilities/fractions/shapetable.h"

#include <cmath>

namespace sb::fractions {

namespace {

// The index is the shape id, and the same id numbers the picture files, so moving or inserting a
// row would pair names with the wrong pictures. Row 0 stays blank for ids outside the range.
const ShapeInfo kShapes[kShapeCount + 1] = {
    {"", "", ""},
    {"CIRCLE", "CIRCLE",
     "A two-dimensional geometric figure, a line, consisting of the set of all those points in a plane that are "
     "equally distant from another point."},
    {"CONE", "CONE",
     "A surface of revolution formed by rotating a segment of a line around another line that intersects the first "
     "line."},
    {"CUBE", "CUBE", "A regular polyhedron having six identical square faces."},
    {"CUBOID", "CUBOID", "A box-shaped object made of six faces that all meet at 90-degree angles"},
    {"CYLINDER", "CYLINDER",
     "A surface created by projecting a closed two-dimensional curve along an axis intersecting the plane of the "
     "curve."},
    {"DECAGON", "DECAGON", "A polygon with ten sides and ten angles."},
    {"HEMISPHERE", "HEMI-SPHERE", "Half of a sphere, cut by a plane through its center."},
    {"HEPTAGON", "HEPTAGON", "A polygon with seven sides and seven angles."},
    {"HEXAGON", "HEXAGON", "A polygon with six sides and six angles"},
    {"NONAGON", "NONAGON", "A polygon with nine sides and nine angles."},
    {"OCTAGON", "OCTAGON", "A polygon with eight sides and eight angles."},
    {"OCTAHEDRON", "OCTAHEDRON", "A polyhedron with eight triangle faces"},
    {"OVAL", "OVAL", "An egg shaped shape."},
    {"PARALLELOGRAM", "PARALLELOGRAM",
     "A convex quadrilateral in which each pair of opposite edges are parallel and of equal length."},
    {"PENTAGON", "PENTAGON", "A polygon with five sides and five angles."},
    {"TRIANGULAR PRISM", "PRISM", "A three-sided prism, which is a polyhedron made of a triangular base"},
    {"PYRAMID", "PYRAMID", "A solid with triangular lateral faces and a polygonal base."},
    {"RECTANGLE", "RECTANGLE", "A quadrilateral having opposing sides parallel and four right angles."},
    {"RHOMBUS", "RHOMBUS", "A parallelogram having all sides of equal length."},
    {"RIGHT ANGLE TRIANGLE", "RIGHT ANGLE TRIANGLE",
     "A triangle with one right angle, an angle of 90 degrees, between two of its sides."},
    {"SPHERE", "SPHERE", "A shape like a round ball."},
    {"SQUARE", "SQUARE", "A polygon with four sides of equal length and four right angles."},
    {"TRAPEZOID", "TRAPEZOID", "A flat shape with four straight sides and one pair of parallel sides."},
    {"TRIANGLE", "TRIANGLE", "A polygon with three sides and three angles."},
};

// Pads to the width the picture file names use: 7 becomes "07", 12 stays "12".
QString twoDigits(int id) { return QString("%1").arg(id, 2, 10, QChar('0')); }

} // namespace

// An id of 0, -1 or 25 lands on the blank row 0, so the reference is valid for any int.
const ShapeInfo& shapeInfo(int id) { return kShapes[id >= 1 && id <= kShapeCount ? id : 0]; }

QString shapePicture(int id) { return "/shape/shape" + twoDigits(id) + ".gif"; }
QString shapeNamePicture(int id) { return "/shapename/idshape" + twoDigits(id) + ".jpg"; }

void getshpname(int id, QString& shpname) {
    if (id >= 1 && id <= kShapeCount) shpname = kShapes[id].sheetName;
}

// The floor matters for negative bounds: -3 to 3 with u = 0.1 gives -2.3 and so -3, where a plain
// cast would give -2. For 1 to 24, u = 0.5 gives 13.
int randombetween(Draws& draws, int p, int q) { return int(std::floor((q - p + 1) * draws.next() + p)); }

} // namespace sb::fractions
