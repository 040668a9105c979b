#pragma once
// Places and names of the pictures that the media generator draws for the
// abacus and picture screens and that the screens lay their controls over.
#include <QString>

#include <span>

namespace sb::abacus {

// The abacus frame: a bar at each end and ten wires through the balls' middles.
constexpr int kFrameLeft = 1305, kFrameTop = 3360, kFrameWidth = 12015, kFrameHeight = 6570;
// The shaded ball of rod k (1..10).
inline QString ballPicture(int k) { return QString("/abacus/ball%1.png").arg(k); }

// A print panel whose entries print at once. Its picture carries the heading
// and every entry as a button with its caption centred on it; the screen lays
// a transparent spot of the entry's name over each button (places in twips,
// inside the panel) that prints the entry's sheet.
enum class EntrySheet {
    Close,         // the close entry: no sheet
    SelectCircles, // see the numbers and select the circles
    MakeCircles,   // see the numbers and make the circles
    AddCircles,    // select circles, add them and give the answer
    AddNumber,     // add `number` in numbers
};
struct PanelEntry {
    const char* name;
    const char* caption;
    int left, top, width, height;
    EntrySheet sheet;
    int number = 0;
    bool close = false;
    constexpr PanelEntry(const char* n, const char* c, int l, int t, int w, int h, EntrySheet s, int k = 0)
        : name(n), caption(c), left(l), top(t), width(w), height(h), sheet(s), number(k),
          close(s == EntrySheet::Close) {}
};
struct EntryPanel {
    const char* picture;
    const char* heading;
    int width, height;
    std::span<const PanelEntry> entries;
};

inline constexpr PanelEntry kCollectEntries[] = {
    {"lbldn1", "SEE THE NUMBERS AND SELECT THE CIRCLES", 240, 720, 4935, 615, EntrySheet::SelectCircles},
    {"lbldn2", "SEE THE NUMBERS AND MAKE THE CIRCLES", 240, 1560, 4935, 495, EntrySheet::MakeCircles},
    {"Label3", "CLOSE", 2160, 2400, 1095, 375, EntrySheet::Close},
};
inline constexpr EntryPanel kCollectPanel{"/abacus/collectprint.png", "PRINT NUMBER EXERCISES", 5415, 2970,
                                          kCollectEntries};

inline constexpr PanelEntry kAdditionEntries[] = {
    {"lblselcircles", "SELECT CIRCLES, ADD THEM AND GIVE ANSWER", 240, 720, 4935, 495, EntrySheet::AddCircles},
    {"lblan1", "ADD 0 IN NUMBERS", 240, 1320, 4935, 495, EntrySheet::AddNumber, 0},
    {"lblan2", "ADD 1 IN NUMBERS", 240, 1920, 4935, 495, EntrySheet::AddNumber, 1},
    {"lblan3", "ADD 2 IN NUMBERS", 240, 2520, 4935, 495, EntrySheet::AddNumber, 2},
    {"lblan4", "ADD 3 IN NUMBERS", 240, 3120, 4935, 495, EntrySheet::AddNumber, 3},
    {"lblan5", "ADD 4 IN NUMBERS", 240, 3720, 4935, 495, EntrySheet::AddNumber, 4},
    {"lblan6", "ADD 5 IN NUMBERS", 240, 4300, 4935, 495, EntrySheet::AddNumber, 5},
    {"lblan7", "ADD 6 IN NUMBERS", 240, 4920, 4935, 495, EntrySheet::AddNumber, 6},
    {"lblan8", "ADD 7 IN NUMBERS", 240, 5520, 4935, 495, EntrySheet::AddNumber, 7},
    {"lblan9", "ADD 8 IN NUMBERS", 240, 6120, 4935, 495, EntrySheet::AddNumber, 8},
    {"lblan10", "ADD 9 IN NUMBERS", 240, 6720, 4935, 495, EntrySheet::AddNumber, 9},
    {"lblpclose", "CLOSE", 2160, 7440, 1095, 375, EntrySheet::Close},
};
inline constexpr EntryPanel kAdditionPanel{"/abacus/additionprint.png", "PRINT ADDITION EXERCISES", 5430, 7875,
                                           kAdditionEntries};

} // namespace sb::abacus
