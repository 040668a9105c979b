#pragma once
// Places on the picture of the numbers print panel (/numbers/printpanel.png),
// which the media generator draws and the panel lays its controls over. Twips.
namespace sb::facility::panelpicture {

constexpr int kPanelWidth = 2550, kPanelHeight = 2430;
constexpr int kPanelHeading = 420;                        // heading band "PRINT"
constexpr int kOptTop = 540, kOptHeight = 330;            // NEW and SAME
constexpr int kOptNewLeft = 240, kOptSameLeft = 1320, kOptWidth = 1000;
constexpr int kButtonLeft = 240, kButtonWidth = 2070, kButtonHeight = 420;
constexpr int kExerciseTop = 990, kSolutionTop = 1470, kCloseTop = 1950;

} // namespace sb::facility::panelpicture
