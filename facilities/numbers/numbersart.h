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
constexpr int kTileCloseLeft = 2160, kTileCloseTop = 7200, kTileCloseWidth = 1095;

// The sheets the number tile screen prints.
enum class TileSheet { DottedNumerals, NumberNames, Write1To50, Write51To100, Write1To100 };

// One entry of the number tile screen's print panel: the picture writes its
// caption and REGULAR or TRICKY at its top, the screen lays its spot there
// and prints its sheet.
struct TilePrintEntry {
    const char* name;
    const char* caption;
    bool tricky;
    int top;
    TileSheet sheet;
};
inline constexpr TilePrintEntry kTilePrintEntries[] = {
    {"lbldn1", "LEARN TO WRITE NUMBERS - ", false, 720, TileSheet::DottedNumerals},
    {"lbldn2", "LEARN TO WRITE NUMBERS - ", true, 1320, TileSheet::DottedNumerals},
    {"lblnp1", "NUMBER WITH PRONUNCIATION - ", false, 2040, TileSheet::NumberNames},
    {"lblnp2", "NUMBER WITH PRONUNCIATION - ", true, 2640, TileSheet::NumberNames},
    {"lblw1", "WRITE 1 TO 50 NUMBERS - ", false, 3290, TileSheet::Write1To50},
    {"lblw2", "WRITE 1 TO 50 NUMBERS - ", true, 3960, TileSheet::Write1To50},
    {"lblw3", "WRITE 51 TO 100 NUMBERS - ", false, 4560, TileSheet::Write51To100},
    {"lblw4", "WRITE 51 TO 100 NUMBERS - ", true, 5280, TileSheet::Write51To100},
    {"lblr", "WRITE 1 TO 100 NUMBERS - ", false, 5880, TileSheet::Write1To100},
    {"lblt", "WRITE 1 TO 100 NUMBERS - ", true, 6480, TileSheet::Write1To100},
};

} // namespace sb::numbers::artplace
