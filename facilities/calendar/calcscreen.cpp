/*
 * Asks for a date, time or other unit a number of steps after or before a start, and lets the
 * child count it off on a line of clickable stops. A CalcVariant supplies the texts, sizes, unit
 * and limits, so one class serves several screens. getque draws a question and setQuestion stores
 * direction, steps and start, from which stop values, expected answer and marks are worked out. A
 * click on a stop writes its value into the answer box, whose change handler does the marking, so
 * clicking and typing share one path. Variants with a years panel add an equation that is marked
 * separately.
 */
#include "facilities/calendar/calcscreen.h"

#include "platform/cues.h"
#include "platform/palette.h"
#include "platform/random.h"
#include "platform/runtime.h"
#include "shell/modulestate.h"
#include "shell/screenservices.h"
#include "shell/workedpanels.h"

#include <QRegularExpression>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

namespace sb::calendar {

namespace {

using namespace facility;

using palette::kGreen;
constexpr std::int64_t kNavy = palette::kDarkBlue;
using palette::kGrey;
constexpr std::int64_t kStop = palette::kDarkRed;

const char* const kYearsAfterRule = "ANSWER FOR YEARS AFTER = CURRENT YEAR + YEARS TO ADD";
const char* const kYearsBeforeRule = "ANSWER FOR YEARS BEFORE = CURRENT YEAR - YEARS TO DEDUCT";

// Spreads the stops evenly from 930 to lastCircleLeft. Multiplying before dividing keeps the
// rounding loss below one unit and puts the last stop exactly on lastCircleLeft. With 11 stops and
// a last position of 10930, stop 3 lies at 930 + 10000 * 3 / 10 = 3930. A variant needs at least
// two stops, or the division is by zero.
int circleLeft(const CalcVariant& v, int i) { return 930 + (v.lastCircleLeft - 930) * i / (v.stops - 1); }

// The specs hold plain pointers, so text composed at run time needs storage that outlives the
// statement that builds it.
const char* name(const QString& s) { return worked::persistentName(s); }

std::vector<ControlSpec> controls(const CalcVariant& v) {
    std::vector<ControlSpec> c;
    // Moves the number line and the answer row together. The years panel and the hint below keep
    // fixed positions, so the shift has to leave them room: the answer's panel ends at 7560 plus
    // the shift, and the equation's dividing line is at 7800.
    const int dy = v.lowerShift;
    const QString instruction = QString("Read the question carefully. To add %1 - click on the circles from left to "
                                        "right. To subtract %1 - click on the circles from right to left.")
                                    .arg(v.plural);
    c.push_back({.kind = Kind::Label, .name = "Label31", .left = 120, .top = 1900, .width = 14415, .height = 255,
                 .caption = name(instruction), .font = {"Tahoma", 9, true}, .fore = kGreen, .align = AlignCenter});
    c.push_back({.kind = Kind::Label, .name = "lblque1", .left = v.questionLeft, .top = 2565,
                 .width = v.questionWidth, .height = 375, .font = {"Verdana", 11.25, true}, .fore = kNavy,
                 .align = AlignCenter});
    c.push_back(slot(Part::Tools));
    // The drawn number line: a rule and an open ring at every stop.
    c.push_back({.kind = Kind::Line, .name = "numline", .left = 930, .top = 5265 + dy, .border = kGrey,
                 .borderWidth = 2, .x2 = v.lastCircleLeft + 150, .y2 = 5265 + dy});
    // The rings stay visible as the unused stops. They are 210 wide and start 30 left of the
    // 150-wide filled circle, so both share the centre at circleLeft + 75.
    for (int i = 0; i < v.stops; ++i)
        c.push_back({.kind = Kind::Shape, .name = "ring", .index = i, .left = circleLeft(v, i) - 30,
                     .top = 5160 + dy, .width = 210, .height = 210, .shape = ShapeKind::Circle, .fill = 0xFFFFFF,
                     .border = kGrey});
    for (int i = 0; i < v.stops; ++i) {
        const int cl = circleLeft(v, i), centre = cl + 75;
        // Both ends get the large label, because the start is the left end when adding and the
        // right end when subtracting, and "YOU ARE HERE" must fit at either.
        const bool end = i == 0 || i == v.stops - 1;
        const int countWidth = end ? 855 : 615;
        c.push_back({.kind = Kind::Label, .name = "lnum", .index = i, .left = centre - countWidth / 2,
                     .top = (end ? 3960 : 4200) + dy, .width = countWidth, .height = end ? 510 : 375,
                     .caption = end ? "YOU ARE HERE" : "", .font = {"Arial", end ? 8.0 : 11.25, true},
                     .fore = kStop, .visible = false, .align = AlignCenter});
        c.push_back({.kind = Kind::Line, .name = "uline", .index = i, .left = centre, .top = 4620 + dy,
                     .visible = false, .border = kStop, .x2 = centre, .y2 = 5190 + dy});
        // The filled circle spans 5190 to 5340. The upper line ends at its top and the lower line
        // begins at its bottom and runs to the value label at 6090, so a change to one of these
        // heights affects its neighbours.
        c.push_back({.kind = Kind::Shape, .name = "shp", .index = i, .left = cl, .top = 5190 + dy, .width = 150,
                     .height = 150, .visible = false, .shape = ShapeKind::Circle, .fill = kStop, .border = kStop});
        c.push_back({.kind = Kind::Line, .name = "lline", .index = i, .left = centre, .top = 5340 + dy,
                     .visible = false, .border = kStop, .x2 = centre, .y2 = 6090 + dy});
        // The array's name comes from the variant, so the rest of the class reaches these labels
        // through m_v.valueArray. Labels wider than 900 use a smaller font.
        c.push_back({.kind = Kind::Label, .name = v.valueArray, .index = i, .left = centre - v.valueWidth / 2,
                     .top = 6090 + dy, .width = v.valueWidth, .height = 330,
                     .font = {"Arial", v.valueWidth > 900 ? 8.25 : 9.0, true}, .fore = kNavy, .visible = false,
                     .align = AlignCenter});
        // The click area has no caption and is larger than the circle, 510 by 690 around the same
        // centre, which makes the stop easier to hit. It stays in place whether or not the stop's
        // parts are shown.
        c.push_back({.kind = Kind::Label, .name = "lclick", .index = i, .left = cl - 180, .top = 4920 + dy,
                     .width = 510, .height = 690, .tip = "CLICK"});
    }
    c.push_back({.kind = Kind::Label, .name = "Label5", .left = 5040, .top = 7080 + dy, .width = 2040, .height = 300,
                 .caption = "FINAL ANSWER =", .font = {"Verdana", 9.75, true}, .align = AlignRight});
    c.push_back({.kind = Kind::TextBox, .name = "tans1", .left = 7200, .top = 7040 + dy,
                 .width = v.unit == Unit::Date ? 1215 : 1215, .height = 360, .font = {"Verdana", 9, true},
                 .align = AlignCenter});
    c.push_back({.kind = Kind::Image, .name = "ians1", .left = 8520, .top = 7020 + dy, .width = 375, .height = 375,
                 .picture = "/images/que1.gif", .stretch = true});
    // These controls exist only in variants with a years panel, and lhint only in the others. Code
    // that touches either group has to test yearsPanel first, as bind, getque and setQuestionTexts
    // do.
    if (v.yearsPanel) {
        c.push_back({.kind = Kind::Line, .name = "Line1", .left = 120, .top = 7800, .border = kGrey, .x2 = 14520,
                     .y2 = 7800});
        c.push_back({.kind = Kind::Shape, .name = "Shape1", .left = 3480, .top = 8520, .width = 7575, .height = 1815,
                     .border = kGrey});
        c.push_back({.kind = Kind::Label, .name = "Label7", .left = 6000, .top = 8040, .width = 1935, .height = 300,
                     .caption = "EQUATION", .font = {"Verdana", 11.25, true}, .fore = kNavy, .align = AlignCenter});
        c.push_back({.kind = Kind::Label, .name = "Label1", .left = 3630, .top = 8760, .width = 7035, .height = 300,
                     .caption = kYearsAfterRule, .font = {"Verdana", 9, true}, .fore = kGreen, .align = AlignCenter});
        c.push_back({.kind = Kind::Label, .name = "Label2", .left = 6600, .top = 9240, .width = 480, .height = 360,
                     .caption = "=", .font = {"Verdana", 11.25, true}, .align = AlignRight});
        c.push_back({.kind = Kind::TextBox, .name = "tyear", .left = 7200, .top = 9240, .width = 1215, .height = 360,
                     .font = {"Verdana", 9, true}, .align = AlignCenter});
        c.push_back({.kind = Kind::Label, .name = "Label3", .left = 8520, .top = 9240, .width = 240, .height = 360,
                     .caption = "+", .font = {"Verdana", 11.25, true}, .align = AlignCenter});
        c.push_back({.kind = Kind::TextBox, .name = "tyearad", .left = 8760, .top = 9240, .width = 855, .height = 360,
                     .font = {"Verdana", 9, true}, .align = AlignCenter});
        c.push_back({.kind = Kind::Label, .name = "Label4", .left = 4920, .top = 9840, .width = 2160, .height = 300,
                     .caption = "FINAL ANSWER =", .font = {"Verdana", 9.75, true}, .align = AlignRight});
        c.push_back({.kind = Kind::TextBox, .name = "tans2", .left = 7200, .top = 9795, .width = 1215, .height = 360,
                     .font = {"Verdana", 9, true}, .align = AlignCenter});
        c.push_back({.kind = Kind::Image, .name = "ians2", .left = 8520, .top = 9810, .width = 375, .height = 375,
                     .picture = "/images/que1.gif", .stretch = true});
    } else {
        c.push_back({.kind = Kind::Label, .name = "lhint", .left = 600, .top = 8760, .width = 13575, .height = 1200,
                     .font = {"Verdana", 9.75, true}, .fore = 0x004080});
    }
    return c;
}

std::vector<ArtItem> art(const CalcVariant& v) {
    std::vector<ArtItem> a;
    a.push_back({.kind = ArtKind::Panel, .left = 360, .top = 3780 + v.lowerShift, .width = 14040, .height = 2820});
    a.push_back({.kind = ArtKind::Panel, .left = 4800, .top = 6900 + v.lowerShift, .width = 4320, .height = 660});
    return a;
}

Design design(const CalcVariant& v) {
    return Design{
        .name = v.name,
        .screenAccent = v.accent,
        .caption = v.title,
        .heading = {.look = kDateLook.withStrip({12720, 2310, 1800, 795}), .title = v.title, .accent = v.accent},
        .frame = {.helpTitle = v.title},
        .tools = {refreshTool("lblrefresh", {12840, 2400, 495, 615}, "NEW QUESTION"),
                  printTool("lblprint", {13320, 2400, 495, 615}),
                  starTool("lauto", {13920, 2400, 495, 615}, "ANSWER")},
        .print = {.direct = true},
    };
}

// Design, controls and art of a variant are built together and kept under that variant. The
// constructor asks for them three times and hands them on to the base class, so they must not be
// temporaries.
const VariantParts& partsOf(const CalcVariant& v) {
    return keptParts(v, [](const CalcVariant& c) { return VariantParts{design(c), controls(c), art(c)}; });
}

} // namespace

const Design& calcDesign(const CalcVariant& v) { return partsOf(v).design; }

CalcScreen::CalcScreen(const CalcVariant& v)
    : FacilityScreen(partsOf(v).design, partsOf(v).controls, partsOf(v).art), m_v(v) {}

// The two operand boxes just sound a key: changing them does not mark the equation. That happens
// when tans2 changes, using whatever the operands hold at that moment.
void CalcScreen::bind() {
    onClick("lclick", [this](int i) { lclick_Click(i); });
    on("tans1", Ev::Change, [this](EvArgs&) { tans1_Change(); });
    if (m_v.yearsPanel) {
        for (const char* box : {"tyear", "tyearad"})
            on(box, Ev::Change, [](EvArgs&) { PlayCue(facility::kKeyCue); });
        on("tans2", Ev::Change, [this](EvArgs&) { tans2_Change(); });
    }
}

void CalcScreen::start() {
    // An empty cue text means silence. The test reads the first character, so a variant without a
    // cue needs "" rather than a null pointer.
    if (*m_v.openCue) PlayCue(m_v.openCue);
    getque();
}

QString CalcScreen::questionText(const Wording& w, const QString& start, int direction, int steps) const {
    // One day, one hour: the unit is counted in the singular.
    QString closing = w.closing;
    // Drops the last lowercase "s" that has nothing but punctuation or spaces after it: "days?"
    // becomes "day?". The match is case-sensitive, which is why directSheet turns the text into
    // capitals after this call and not before.
    if (steps == 1) closing.replace(QRegularExpression("s(\\W*)$"), "\\1");
    return w.opening + start + (direction == 1 ? w.afterMiddle : w.beforeMiddle) + QString::number(steps) + closing;
}

// Uses the same valueText call as a clicked stop, so clicking the right stop writes exactly this
// text.
QString CalcScreen::expectedAnswer() const {
    return valueText(m_v.unit, m_start, signedCount(m_stepsgiven));
}

// Counts from the starting end. With 11 stops and direction 2, stop 7 gives 10 - 7 = 3, and the
// right end gives 0. The formula is its own inverse, and starToolClicked uses it to turn a count
// back into a stop.
int CalcScreen::countOfStop(int i) const { return m_quedirection == 1 ? i : (m_v.stops - 1) - i; }

void CalcScreen::showStop(int i, bool on) {
    for (const char* part : {"shp", "lnum", "uline", "lline"}) ctl(part, i).setVisible(on);
    ctl(m_v.valueArray, i).setVisible(on);
}

// Clears the earlier answer, its mark and the operands before drawing. setQuestion does not touch
// those, so calling it directly leaves them as they were.
void CalcScreen::getque() {
    if (m_v.yearsPanel) {
        ctl("tyear").setText("");
        ctl("tyearad").setText("");
    }
    showMark(ctl("ians1"), Mark::Empty, true);
    ctl("tans1").setText("");
    for (int i = 0; i < m_v.stops; ++i) showStop(i, false);
    Random::reseedFromClock();
    // Gives 1 for after or 2 for before. The steps below run from 1 to maxSteps, so a question
    // never asks for zero steps.
    const int direction = Random::below(2) + 1;
    // The moment is taken once: a question open across midnight keeps its answer.
    const QDateTime now = rt::Now();
    const int steps = Random::below(m_v.maxSteps) + 1;
    setQuestion(direction, steps, now);
}

// Accepts any input: a direction other than 2 counts as 1, and steps are clamped, so 0 becomes 1.
// The start is stored before the captions are written because both the stop values and the
// question text are derived from it.
void CalcScreen::setQuestion(int direction, int steps, const QDateTime& start) {
    m_quedirection = direction == 2 ? 2 : 1;
    m_stepsgiven = std::clamp(steps, 1, m_v.maxSteps);
    m_start = start;
    m_starttext = startText(m_v.unit, m_start);
    for (int i = 0; i < m_v.stops; ++i) showStop(i, false);
    const int first = m_quedirection == 1 ? 0 : m_v.stops - 1;
    showStop(first, true);
    // Written anew for every question, since a click may have replaced this label's text with a
    // count.
    ctl("lnum", first).setCaption("YOU ARE HERE");
    ctl(m_v.valueArray, first).setCaption(valueText(m_v.unit, m_start, 0));
    setQuestionTexts();
}

// Reads the stored direction, steps and start text, so it must run after setQuestion has set them.
// The rule and the sign change together, so the equation on show agrees with the question.
void CalcScreen::setQuestionTexts() {
    ctl("lblque1").setCaption(questionText(m_v.screen, m_starttext, m_quedirection, m_stepsgiven));
    if (m_v.yearsPanel) {
        ctl("Label1").setCaption(m_quedirection == 1 ? kYearsAfterRule : kYearsBeforeRule);
        ctl("Label3").setCaption(m_quedirection == 1 ? "+" : "-");
        showMark(ctl("ians2"), Mark::Empty, true);
        ctl("tans2").setText("");
    } else {
        ctl("lhint").setCaption(m_quedirection == 1 ? m_v.hintAfter : m_v.hintBefore);
    }
}

// Shows just the clicked stop and does not fill in the ones before it. Writing to tans1 triggers
// the marking, so the last click decides the answer. With a count of 3 from a start in 2024, a
// years line going forward shows 2027 here and in the box.
void CalcScreen::lclick_Click(int i) {
    if (*m_v.stopCue) PlayCue(m_v.stopCue);
    if (i < 0 || i >= m_v.stops) return;
    showStop(i, true);
    const int count = countOfStop(i);
    ctl("lnum", i).setCaption(QString::number(count));
    const QString value = valueText(m_v.unit, m_start, signedCount(count));
    ctl(m_v.valueArray, i).setCaption(value);
    ctl("tans1").setText(value);
}

void CalcScreen::tans1_Change() {
    // While the star writes, both sound and marking are skipped; starToolClicked calls markAnswer
    // itself afterwards.
    if (starWriting(kAnswerLine)) return;
    PlayCue(facility::kKeyCue);
    markAnswer();
}

// Works in three stages: a blank entry gets the question mark, an entry whose length is not
// accepted is settled without comparing, and the rest is compared with the start and the signed
// step count. The length is taken from readAnswer's result, not from the raw text.
void CalcScreen::markAnswer() {
    const QString t = ctl("tans1").text();
    if (t.trimmed().isEmpty()) {
        showMark(ctl("ians1"), Mark::Empty, true);
        return;
    }
    if (!lengthChecked(m_v.unit, int(readAnswer(m_v.unit, t).size()))) {
        // Never leave an earlier tick beside an answer that has changed: a
        // year still being typed waits with the question mark, anything
        // longer than a right answer can be is wrong.
        showMark(ctl("ians1"), m_v.unit == Unit::Year ? Mark::Empty : Mark::Wrong, true);
        return;
    }
    const bool right = answerRight(m_v.unit, t, m_start, signedCount(m_stepsgiven));
    showMark(ctl("ians1"), right ? Mark::Right : Mark::Wrong, true);
}

// The star walks the line to the answer and fills the equation: both are
// its answers, marked right.
void CalcScreen::starToolClicked(int) {
    answerByStar(kAnswerLine, [&] {
        // Starts at 1, so the starting stop keeps "YOU ARE HERE". With 11 stops, direction 2 and 3
        // steps it lights stops 9, 8 and 7. Counts beyond the line are skipped, yet the answer
        // below is still written in full.
        for (int k = 1; k <= m_stepsgiven; ++k) {
            const int i = m_quedirection == 1 ? k : (m_v.stops - 1) - k;
            if (i < 0 || i >= m_v.stops) continue;
            showStop(i, true);
            ctl("lnum", i).setCaption(QString::number(k));
            ctl(m_v.valueArray, i).setCaption(valueText(m_v.unit, m_start, signedCount(k)));
        }
        ctl("tans1").setText(expectedAnswer());
    }, [&] { markAnswer(); });
    if (!m_v.yearsPanel) return;
    // A second run with its own number, because tans1 and tans2 each check a different one in
    // their change handlers. Starting in 2024 with 3 steps, it writes 2024, 3 and then 2027, or
    // 2021 when subtracting.
    answerByStar(kEquation, [&] {
        ctl("tyear").setText(QString::number(m_start.date().year()));
        ctl("tyearad").setText(QString::number(m_stepsgiven));
        const qint64 y = m_start.date().year();
        ctl("tans2").setText(QString::number(m_quedirection == 1 ? y + m_stepsgiven : y - m_stepsgiven));
    }, [&] { markEquation(); });
}

void CalcScreen::tans2_Change() {
    if (starWriting(kEquation)) return;
    PlayCue(facility::kKeyCue);
    markEquation();
}

// Marks tans2 against the operands in the boxes and the direction, not against the stored start.
// Fewer than four characters counts as unfinished: "202" shows the question mark and the fourth
// digit brings the verdict.
void CalcScreen::markEquation() {
    const QString t = ctl("tans2").text();
    if (t.isEmpty()) {
        showMark(ctl("ians2"), Mark::Empty, true);
        return;
    }
    if (t.size() < 4) { // a year still being typed
        showMark(ctl("ians2"), Mark::Empty, true);
        return;
    }
    const bool right = equationRight(m_quedirection == 1, ctl("tyear").text(), ctl("tyearad").text(), t);
    showMark(ctl("ians2"), right ? Mark::Right : Mark::Wrong, true);
}

// Builds the printed sheet without changing the question on screen; it takes from it no more than
// the start text.
std::optional<Report> CalcScreen::directSheet() {
    Random::reseedFromClock();
    // The sheet asks the counts the screen asks, as far as its number line reaches.
    const int most = std::min(m_v.maxSteps, stepsOnPaper(m_v.layout));
    QStringList questions;
    for (int k = 1; k <= 3; ++k) {
        // Draws 1 to most. Taking the smaller of the two limits means that no printed question
        // needs more steps than the paper's line can show.
        const int c = Random::below(most) + 1;
        QString start = m_starttext;
        // Years and times are read afresh, as the sheet may be printed long after the screen's
        // question was drawn. The other units keep the start shown on screen.
        if (m_v.unit == Unit::Year || m_v.unit == Unit::Time) start = startText(m_v.unit, rt::Now());
        // The first two questions count forward and the third counts back, so the sheet has both
        // kinds whatever is drawn.
        questions << questionText(m_v.sheet, start, k == 3 ? 2 : 1, c).toUpper();
    }
    return calcSheet(m_v.layout, m_v.sheetTitle, questions);
}

} // namespace sb::calendar
