#pragma once
// Places of the pictures that the media generator draws for the number
// screens and that the screens lay their hot spots over. Twips.
#include "shell/panelpicture.h"

namespace sb::numbers::artplace {

// The print panel with NEW, SAME, EXERCISE, SOLUTION and CLOSE.
using namespace sb::facility::panelpicture;

// The number tile screen's print panel.
constexpr int kTilePanelWidth = 5430, kTilePanelHeight = 7760;
constexpr int kTileEntryLeft = 240, kTileEntryWidth = 4935, kTileEntryHeight = 495;
constexpr int kTileEntryTops[10] = {720, 1320, 2040, 2640, 3290, 3960, 4560, 5280, 5880, 6480};
constexpr int kTileCloseLeft = 2160, kTileCloseTop = 7200, kTileCloseWidth = 1095;

} // namespace sb::numbers::artplace
