#pragma once
// Places and names of the pictures that the media generator draws for the
// abacus and picture screens and that the screens lay their controls over.
#include <QString>

namespace sb::abacus {

// The abacus frame: a bar at each end and ten wires through the balls' middles.
constexpr int kFrameLeft = 1305, kFrameTop = 3360, kFrameWidth = 12015, kFrameHeight = 6570;
// The shaded ball of rod k (1..10).
inline QString ballPicture(int k) { return QString("/abacus/ball%1.png").arg(k); }

} // namespace sb::abacus
