// The six table screens: one design (tablescreen.h), six rows of constants.
#include "facilities/tables/tablescreen.h"

namespace sb::tables {

namespace {

const char* const kMultiplyTip =
    "Remember the following multiplication table. Click Give Exam Button to give the exam. Click the Print "
    "Button to print the exam sheet";
const char* const kDivideTip =
    "Remember the following division table. Click Give Exam Button to give the exam. Click the Print Button to "
    "print the exam sheet";

// Without the range switch the palette holds every tile at once.
const char* const kNoRangeSwitch[] = {"frmnum", "lbl100", "lbl200"};

// Multiplication: column boxes at the top of the work area, the palette below.
constexpr TableVariant multiply(const char* name, const char* title, int first, Palette palette, bool clears,
                                int paletteLeft, int paletteTop, int paletteWidth, int trickyLeft, int examHeight) {
    // The values go in by position, in the order TableVariant declares its fields, so a new field
    // must be inserted at the same place here and in divide(). Picture tops are 160 except for two
    // columns at 165: column 1 of the tables from 6 and column 5 of the tables from 1. Only the
    // variant with the range switch leaves no control out.
    return {name, title, Operation::Multiply, first, kMultiplyTip, palette, clears,
            {40, 2830, 5620, 8410, 11210}, 0,
            150, 160,
            1630, {first == 6 ? 165 : 160, 160, 160, 160, first == 1 ? 165 : 160},
            2080, 150,
            paletteLeft, paletteTop, paletteWidth, 1815,
            trickyLeft, examHeight,
            palette == Palette::HundredRanges ? std::span<const char* const>() : kNoRangeSwitch};
}

// Division: the column boxes a little lower and further right, ten tiles below.
constexpr TableVariant divide(const char* name, const char* title, int first, int examHeight) {
    // On the screen for tables 1 to 5 the pictures of columns 1 and 4 sit 15 twips higher, at 240
    // instead of 255.
    const bool low = first == 1;
    return {name, title, Operation::Divide, first, kDivideTip, Palette::TenShuffled, false,
            {120, 2880, 5640, 8400, 11160}, 45,
            120, 255,
            1575, {low ? 240 : 255, 255, 255, low ? 240 : 255, 255},
            2040, 240,
            180, 5530, 13575, 1695,
            1590, examHeight,
            kNoRangeSwitch};
}

} // namespace

// The order matters, since designAt picks a variant by its index. Building the list on first call
// makes it ready for the registration below, which runs during static initialisation.
const std::vector<TableVariant>& tableVariants() {
    static const std::vector<TableVariant> v = {
        multiply("findmultiply1", "MULTIPLICATION TABLE - 1 TO 5", 1, Palette::Hundred, true, 780, 5415, 12135,
                 1560, 375),
        multiply("findmultiply2", "MULTIPLICATION TABLE - 6 TO 10", 6, Palette::Hundred, false, 900, 5415, 12135,
                 1590, 375),
        multiply("findmultiply3", "MULTIPLICATION TABLE - 11 TO 15", 11, Palette::HundredRanges, false, 1620, 5415,
                 12255, 1590, 255),
        multiply("findmultiply4", "MULTIPLICATION TABLE - 16 TO 20", 16, Palette::HundredRanges, false, 1620, 5400,
                 12255, 1590, 255),
        divide("finddivison1", "DIVISION TABLE - 1 TO 5", 1, 255),
        divide("finddivison2", "DIVISION TABLE - 6 TO 10", 6, 375),
    };
    return v;
}

namespace {
// Gives each variant its own function without arguments; the design is asked for only when that
// function is called.
template <std::size_t I>
const facility::Design& designAt() {
    return tableDesign(tableVariants()[I]);
}
constexpr facility::DesignSource kDesigns[] = {designAt<0>, designAt<1>, designAt<2>,
                                               designAt<3>, designAt<4>, designAt<5>};

const bool registered = [] {
    const std::vector<TableVariant>& variants = tableVariants();
    // The loop ends at the shorter list, so a seventh variant also needs designAt<6> in kDesigns
    // or it is not registered.
    for (std::size_t i = 0; i < variants.size() && i < std::size(kDesigns); ++i) {
        const TableVariant& v = variants[i];
        // Capturing by reference is sound because v names an element of the static list, which
        // outlives the loop and is never changed.
        ScreenRegistry::add(v.name, [&v] { return new TableScreen(v); });
        facility::recordDesign(v.name, kDesigns[i]);
    }
    return true;
}();
} // namespace

} // namespace sb::tables
