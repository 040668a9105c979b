// The three spelling screens: one design, three variant tables.
#include "facilities/english/spellingscreen.h"

namespace sb::english {

namespace {

// Goes into the lspelform row only. The adjacent literals are joined as they stand, so the first
// piece needs its trailing space.
constexpr const char* kListenLine = "Click START (the green arrows) to see and hear a word. It hides once spoken: write its "
                                    "spelling. WITH ASSISTANCE spells it aloud first.";
constexpr const char* kLookLine = "Click START (the green arrows) to see a picture and hear its word. Write its spelling. "
                                  "WITH ASSISTANCE spells the word aloud first.";

// Copying has the word in sight: nothing to hear again, nothing to hide.
// The other two keep the focus on no box of their own.
const char* const kNotInCopy[] = {"Timer2", "lsound"};
// Both rows that hide the word share this array, so a name added here is left out of both screens.
// The rows hold only a span over it.
const char* const kNotInListening[] = {"Text1"};

// clang-format off
const SpellingVariant kVariants[] = {
    {.name = "cspelform", .kind = SpellKind::Copy, .title = "COPY AND WRITE SPELLING",
     .instruction = "Click START (the green arrows) to see a word. Choose capital or small letters and the level. "
                    "You will see the result at once.",
     .markerLefts = {4900, 6680, 8460}, .markerTop = 2660, .letterRate = -6,
     .capitalLeft = 720, .capitalOptionLeft = 480, .smallOptionLeft = 2520, .optionTop = 2590,
     .repeatTop = 5400, .repeatWidth = 615, .accent = 3, .absent = kNotInCopy},
    {.name = "lspelform", .kind = SpellKind::Listen, .title = "LISTEN AND WRITE SPELLING", .instruction = kListenLine,
     .markerLefts = {4900, 6680, 8460}, .markerTop = 2660, .letterRate = -4,
     .capitalLeft = 720, .capitalOptionLeft = 480, .smallOptionLeft = 2520, .optionTop = 2590,
     .repeatTop = 5280, .repeatWidth = 615, .accent = 5, .absent = kNotInListening},
    {.name = "lookspelform", .kind = SpellKind::Look, .title = "LOOK AND WRITE SPELLING", .instruction = kLookLine,
     .markerLefts = {4890, 6680, 8460}, .markerTop = 2670, .letterRate = -4,
     .capitalLeft = 600, .capitalOptionLeft = 510, .smallOptionLeft = 2540, .optionTop = 2595,
     .repeatTop = 5280, .repeatWidth = 495, .accent = 7, .absent = kNotInListening},
};
// clang-format on

template <int K> class SpellingOf : public SpellingScreen {
  public:
    // Hands the base a reference into kVariants, which lives for the whole run, so the reference
    // kept in v_ stays valid. K alone picks the row.
    SpellingOf() : SpellingScreen(kVariants[K]) {}
};
template <int K> const facility::Design& designOf() { return spellingDesign(kVariants[K]); }
using cspelform = SpellingOf<0>;
using lspelform = SpellingOf<1>;
using lookspelform = SpellingOf<2>;

} // namespace

// Whole names are compared, case included: "lspelform" gives the second row, "Lspelform" matches
// none.
const SpellingVariant& spellingVariant(const QString& name) {
    for (const SpellingVariant& v : kVariants)
        if (name == v.name) return v;
    // An unknown or empty name gets the copying screen, so the result always refers to a real row,
    // and a caller cannot tell a miss from "cspelform".
    return kVariants[0];
}

// Name, type and design must mean one row: "cspelform", SpellingOf<0> and designOf<0> all stand
// for kVariants[0]. Reordering the table means renumbering here and in the aliases above.
SB_REGISTER_FACILITY("cspelform", cspelform, designOf<0>)
SB_REGISTER_FACILITY("lspelform", lspelform, designOf<1>)
SB_REGISTER_FACILITY("lookspelform", lookspelform, designOf<2>)

} // namespace sb::english
