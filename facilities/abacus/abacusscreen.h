#pragma once
// The abacus the three abacus screens share: ten rods of ten balls, the
// answer boxes and marks at its right, the deal timer, the refresh, print and
// star tools, the frame buttons and the heading over the frame and wires.
// Each screen is a variant.
#include "facilities/abacus/abacusart.h"
#include "facilities/abacus/abacuslogic.h"
#include "shell/facility.h"

#include <cstdint>
#include <vector>

namespace sb::abacus {

struct AbacusVariant {
    const char* name;       // tballform ...
    const char* title;      // painted title
    const char* helpTitle;
    int restStart;          // Left of ball 0 in the rest row
    int rightMaxLength;     // tright boxes
    int ninthBoxTop = 8790; // addabacusform: 8760
    int refreshLeft = 12840, printLeft = 13360, tipLeft = 13880;
    int accent = 2;
};

// The heading, frame buttons and tools of an abacus screen, with its print
// panel and the flag its star raises.
facility::Design abacusDesign(const AbacusVariant& v, facility::PrintPanel print);
// Balls ian1..ian10 (0..9), tright1..10, qright1..10, Timer1, then the tools
// and the frame buttons.
void addAbacusRows(std::vector<ControlSpec>& rows, const AbacusVariant& v);
// A print panel whose entries print at once, at (left, top): its picture and
// a spot over each entry that prints the entry's sheet; `dead` a spot of its
// own over the picture, laid in just before the close entry.
facility::PrintPanel entryPanel(const EntryPanel& panel, int left, int top, const facility::PanelEntry* dead = nullptr);
// The frame and wires the balls lie on.
ArtItem abacusFrame();
QString rodName(const char* prefix, int k); // "ian3", "tright3"
// Control tables hold names as plain text: this keeps a built name for good.
const char* keep(const QString& s);

class AbacusScreen : public facility::FacilityScreen {
public:
    AbacusScreen(const facility::Design& d, const AbacusVariant& v, std::span<const ControlSpec> controls,
                 std::span<const ArtItem> art)
        : FacilityScreen(d, controls, art), variant(v) {}

protected:
    const AbacusVariant& variant;

    Ctl ball(int k, int i) const { return ctl(rodName("ian", k), i); }
    Ctl box(const char* prefix, int k) const { return ctl(rodName(prefix, k)); }
    static std::int32_t& rodValue(int k) { return state::AbacusRods::rod(k); }
    // Every ball of every rod to the rest row.
    void restAll();
    // Balls 0..i of rod k to the left side (1710 + 555 j) and the balls above
    // them back to the rest row, as on a real abacus; "\wave\icheck.wav"; value i + 1.
    void collectClick(int k, int i);
    // Exactly n balls of rod k on the left side (1710 + 560 i), the rest in the rest row.
    void showOnLeft(int k, int n);
    // How many balls of rod k lie on the left side now.
    int ballsOnLeft(int k) const;
    // The first v balls of every rod to leftStart + 560 i; stops Timer1.
    void deal(int leftStart);
    // The digit entry box's key filter and cues on tright1..10 (and others).
    void attachBoxes(const char* prefix);
};

} // namespace sb::abacus
