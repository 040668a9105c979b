/*
 * Turns a SizeVariant table into a working screen. compose() lays out its controls and tools once,
 * bind() ties the boxes to their handlers, and newSet() empties the boxes and draws new sizes. The
 * sizes are kept in their labels' captions, from where both check() and the star read them back
 * through sizesOf(). A question's index in the variant links it to its star, so the questions must
 * keep their places once the tools are made.
 */
#include "facilities/measurement/sizeexercise.h"

#include "platform/cues.h"
#include "platform/random.h"
#include "platform/twips.h"
#include "shell/modulestate.h"
#include "shell/moduleviews.h"
#include "shell/screenservices.h"

#include <QFont>
#include <QFontMetrics>

#include <map>

namespace sb::measurement {

using namespace facility;

namespace {

constexpr ControlFont kLineFont{"Verdana", 9, true};
constexpr ControlFont kRaisedFont{"Arial", 8.25, true};
constexpr int kBoxHeight = 315;
constexpr int kGap = 60;

// How wide a fixed text reads, in twips, so that a line's pieces follow each other.
int textWidth(const ControlFont& f, const QString& text) {
    // The width comes from the fonts Qt finds, so the application object must exist before the
    // first layout.
    QFont font(f.family);
    font.setPointSizeF(f.size);
    font.setBold(f.bold);
    return toTwips(QFontMetrics(font).horizontalAdvance(text)) + 45;
}

struct Composed {
    std::vector<ControlSpec> controls;
    Design design;
};

// The star of question k is tool k, the refresh the tool after the stars.
Composed compose(const SizeVariant& v) {
    std::vector<Tool> stars(v.questions.size());
    std::vector<ControlSpec> c = v.figures;
    c.push_back({.kind = Kind::Label, .name = v.instructionName, .left = 120, .top = v.instructionTop,
                 .width = 14415, .height = 255, .caption = v.instruction, .font = {"Tahoma", 9, true},
                 .fore = 0x008000, .align = AlignCenter});
    for (const DrawnSize& s : v.sizes)
        c.push_back({.kind = Kind::Label, .name = s.label, .left = s.left, .top = s.top, .width = s.width,
                     .height = 255, .font = v.sizeFont, .fore = v.sizeColour, .align = s.align});
    // Lines in table order, so that Tab walks the boxes question by question.
    for (const EquationLine& line : v.lines) {
        int x = line.left;
        for (const LinePiece& p : line.pieces) {
            if (*p.box) {
                const bool answer = std::any_of(v.questions.begin(), v.questions.end(),
                                                [&](const SizeQuestion& q) { return QString(q.answerBox) == p.box; });
                // A box is 315 high and a text 255, so starting the box 30 higher centres it on
                // the text. Answer boxes do not get the step limit: 50 x 40 = 2000 would not fit
                // three digits.
                c.push_back({.kind = Kind::TextBox, .name = p.box, .left = x, .top = line.top - 30, .width = p.width,
                             .height = kBoxHeight, .font = kLineFont, .align = AlignCenter, .boxed = true,
                             .maxLength = answer ? 0 : v.stepMaxLength});
                x += p.width + kGap;
                continue;
            }
            const ControlFont& f = p.raised ? kRaisedFont : kLineFont;
            const int w = textWidth(f, QString::fromUtf8(p.text));
            c.push_back({.kind = Kind::Label, .left = x, .top = p.raised ? line.top - 90 : line.top, .width = w,
                         .height = 255, .caption = p.text, .font = f, .fore = 0x400000});
            x += w + (p.raised ? 0 : kGap / 2);
            // The mark and the star stand right after an answer box.
        }
        for (std::size_t k = 0; k < v.questions.size(); ++k) {
            const SizeQuestion& q = v.questions[k];
            const LinePiece& last = line.pieces.back();
            // The answer box has to end its line. Elsewhere in the line it would get no mark, and
            // its entry in stars would stay blank.
            if (!*last.box || QString(q.answerBox) != last.box) continue;
            // x already lies one gap past the box. The mark begins 60 further on, and the star at
            // 60 + 375 + 60 = 495, one gap past the mark.
            c.push_back({.kind = Kind::Image, .name = q.mark, .left = x + 60, .top = line.top - 60, .width = 375,
                         .height = 375, .picture = "/que1.gif", .stretch = true});
            stars[k] = starTool(q.star, {x + 495, line.top - 60, 375, 375}, "SHOW THE ANSWER");
            c.push_back(slot(Part::Tool, int(k)));
        }
    }
    c.push_back(slot(Part::Tools));
    c.push_back(slot(Part::Frame));
    std::vector<Tool> tools = stars;
    tools.push_back(refreshTool(v.refresh, {v.refreshLeft, v.refreshTop, v.refreshWidth, v.refreshHeight},
                                "NEW QUESTIONS"));
    return {c,
            {.name = v.screen,
             .caption = v.caption,
             .heading = {.look = kWordLook, .title = v.caption, .accent = v.accent},
             .frame = {.helpTitle = v.caption},
             .tools = tools}};
}

// Kept by the variant's address: a variant, like a design, lives for the run.
const Composed& composed(const SizeVariant& v) {
    // sizeDesign() hands out references into these entries, and a std::map does not move its
    // entries when others are added.
    static std::map<const SizeVariant*, Composed> kept;
    auto it = kept.find(&v);
    if (it == kept.end()) it = kept.emplace(&v, compose(v)).first;
    return it->second;
}

} // namespace

const Design& sizeDesign(const SizeVariant& v) { return composed(v).design; }

SizeExerciseScreen::SizeExerciseScreen(const SizeVariant& v)
    : FacilityScreen(composed(v).design, composed(v).controls, v.art), v_(v) {}

void SizeExerciseScreen::bind() {
    const SizeQuestion* decimalBox = nullptr;
    for (const SizeQuestion& q : v_.questions) {
        // The handler keeps a reference to the question inside v_.questions, so that vector must
        // not change while the handlers are in use.
        on(q.answerBox, Ev::Change, [this, &q](EvArgs&) { check(q); });
        if (q.decimal) decimalBox = &q;
    }
    for (const EquationLine& line : v_.lines)
        for (const LinePiece& p : line.pieces) {
            if (!*p.box) continue;
            if (decimalBox && QString(p.box) == decimalBox->answerBox) {
                // Every key, so that a decimal point can be typed.
                on(p.box, Ev::KeyPress, [](EvArgs&) { PlayCue(facility::kKeyCue); });
                on(p.box, Ev::MouseDown, [](EvArgs&) { PlayCue(facility::kKeyCue); });
            } else {
                attachDigitBox(this, p.box);
            }
        }
}

void SizeExerciseScreen::newSet() {
    for (const SizeQuestion& q : v_.questions) showMark(ctl(q.mark), Mark::Empty);
    for (const EquationLine& line : v_.lines)
        for (const LinePiece& p : line.pieces)
            if (*p.box) ctl(p.box).setText("");
    // Sides that could not close into a triangle are drawn again.
    for (int tries = 0; tries < 1000; ++tries) {
        // Each try draws the whole set, not just the triangle, and in table order, because a copy
        // reads the caption its source has just been given.
        for (const DrawnSize& s : v_.sizes) {
            if (s.reseed) Random::reseedFromClock();
            int value = 0;
            if (s.lessTen) {
                value = ctl(s.copyOf).caption().toInt() - 10;
                // A length of 10 would leave a height of 0, so 5 takes its place.
                if (value == 0) value = 5;
            } else if (*s.copyOf) {
                value = ctl(s.copyOf).caption().toInt();
            } else {
                // A multiple of the unit, never 0: a draw of 2 at unit 20 gives 60.
                value = (Random::below(5) + 1) * s.unit;
            }
            ctl(s.label).setCaption(QString::number(value));
        }
        if (v_.triangle.size() != 3) break;
        const int a = ctl(v_.triangle[0]).caption().toInt(), b = ctl(v_.triangle[1]).caption().toInt(),
                  c = ctl(v_.triangle[2]).caption().toInt();
        // 20, 80 and 15 fail, as 80 is not below 35, and all sizes are drawn again; after 1000
        // tries the last set stays.
        if (makesTriangle(a, b, c)) break;
    }
    ctl(v_.firstBox).setFocus();
}

QStringList SizeExerciseScreen::sizesOf(const SizeQuestion& q) const {
    QStringList out;
    for (const char* label : q.sizes) out << ctl(label).caption();
    return out;
}

void SizeExerciseScreen::check(const SizeQuestion& q) {
    // The index comes from the question's address, so q must be an element of v_.questions, not a
    // copy. While its star is writing, changes are not marked here; answerByStar() is handed a
    // check of its own.
    if (starWriting(int(&q - v_.questions.data()))) return;
    const SizeMark m = checkSizeAnswer(ctl(q.answerBox).text(), sizeAnswer(q, sizesOf(q)), q.decimal);
    showMark(ctl(q.mark), m == SizeMark::Empty ? Mark::Empty : m == SizeMark::Right ? Mark::Right : Mark::Wrong);
}

void SizeExerciseScreen::starToolClicked(int k) {
    // The refresh tool's number equals the count of questions, so it is turned away here too.
    if (k < 0 || std::size_t(k) >= v_.questions.size()) return;
    const SizeQuestion& q = v_.questions[std::size_t(k)];
    answerByStar(k, [&] {
        // Fills run in table order: txtapara1 takes what txtalength holds, so an earlier fill must
        // first have replaced whatever was typed there.
        for (const auto& [box, source] : q.fills) ctl(box).setText(ctl(source).caption());
        ctl(q.answerBox).setText(sizeAnswer(q, sizesOf(q)).toString());
    }, [&] { check(q); });
}

} // namespace sb::measurement
