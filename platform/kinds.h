#pragma once
// Kinds shared by screen controls and sheet controls.

namespace sb {

enum class ShapeKind { Rectangle = 0, Square = 1, Oval = 2, Circle = 3, RoundedRectangle = 4, RoundedSquare = 5 };
enum class Align { Left = 0, Right = 1, Centre = 2 };

} // namespace sb
