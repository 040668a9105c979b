#pragma once
// The size exercises: four questions at once about drawn sizes, each with an
// equation of step boxes, an answer box marked at every change and a star
// that fills the whole line. The shape and circle screens are two variants.
#include "facilities/measurement/sizecheck.h"
#include "shell/facility.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace sb::measurement {

// One piece of an equation line: a fixed text, or a box (name and width).
struct LinePiece {
    const char* text = "";
    const char* box = "";
    int width = 0;         // boxes; texts are as wide as they read
    bool raised = false;   // a small raised text (the square's 2)
};
struct EquationLine {
    int left, top;
    std::vector<LinePiece> pieces;
};

// A drawn size: a label on a side of a figure. `unit` times Int(5u) + 1,
// or the copy of another size (copyOf), or that size less 10 (lessTen; 5 for 0).
struct DrawnSize {
    const char* label;
    int left, top, width;
    int align;
    int unit = 0;
    const char* copyOf = "";
    bool lessTen = false;
    bool reseed = false;   // the generator is re-seeded from the clock first
};

struct SizeVariant {
    const char* screen;            // "shapesizeform"
    const char* caption;           // "SHAPE SIZE EXERCISE": the title and the help's
    int accent;                    // the heading's colour family
    const char* instructionName;
    int instructionTop;
    const char* instruction;
    const char* refresh;           // new-set hot spot
    int refreshLeft, refreshTop, refreshWidth, refreshHeight;
    std::vector<DrawnSize> sizes;  // in drawing order
    ControlFont sizeFont;
    std::int64_t sizeColour;
    std::vector<EquationLine> lines;
    std::vector<SizeQuestion> questions;
    const char* firstBox;          // takes the focus at a new set
    int stepMaxLength;             // step boxes: at most this many characters (0: no limit)
    std::vector<const char*> triangle; // three sizes that must make a triangle (or none)
    std::vector<ControlSpec> figures; // the drawn figures and fixed texts
    std::vector<ArtItem> art;      // drawn over the heading
};

const SizeVariant& shapeSizeVariant();
const SizeVariant& circleSizeVariant();

// The shared parts of a variant's screen: each question's star and the
// new-set refresh are its tools. Made once per variant.
const facility::Design& sizeDesign(const SizeVariant& v);

class SizeExerciseScreen : public facility::FacilityScreen {
public:
    explicit SizeExerciseScreen(const SizeVariant& v);
    // Empties the boxes and marks and draws new sizes.
    void newSet();

private:
    void bind() override;
    void start() override { newSet(); }
    void refreshClicked() override { newSet(); }
    // Star k fills the step boxes and the answer of question k.
    void starToolClicked(int k) override;
    void check(const SizeQuestion& q);
    QStringList sizesOf(const SizeQuestion& q) const;
    const SizeVariant& v_;
};

} // namespace sb::measurement
