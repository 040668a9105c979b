#pragma once
// Places of the pictures that the media generator draws for the number
// screens and that the screens lay their hot spots over. Twips.
namespace sb::numbers::artplace {

// The print panel with NEW, SAME, EXERCISE, SOLUTION and CLOSE.
constexpr int kPanelWidth = 2550, kPanelHeight = 2430;
constexpr int kPanelHeading = 420;                        // heading band "PRINT"
constexpr int kOptTop = 540, kOptHeight = 330;            // NEW and SAME
constexpr int kOptNewLeft = 240, kOptSameLeft = 1320, kOptWidth = 1000;
constexpr int kButtonLeft = 240, kButtonWidth = 2070, kButtonHeight = 420;
constexpr int kExerciseTop = 990, kSolutionTop = 1470, kCloseTop = 1950;

// The number tile screen's print panel.
constexpr int kTilePanelWidth = 5430, kTilePanelHeight = 7760;
constexpr int kTileEntryLeft = 240, kTileEntryWidth = 4935, kTileEntryHeight = 495;
constexpr int kTileEntryTops[10] = {720, 1320, 2040, 2640, 3290, 3960, 4560, 5280, 5880, 6480};
constexpr int kTileCloseLeft = 2160, kTileCloseTop = 7200, kTileCloseWidth = 1095;

} // namespace sb::numbers::artplace
