/*
 * Lays out a grid of answer cards from a variant table, deals numbers onto them and judges the
 * clicks. Dealing writes the numbers into the label captions, and judging reads them back from
 * there, so the captions are the one record of what a card asks. Clicks and the star meet in the
 * same marking routine; a click also locks the card's other buttons until the next deal or star.
 * Buttons are numbered from 1, with 0 for none, while the control names and picture tables are
 * indexed from 0. The printed sheet draws numbers of its own and takes no more than the kind and
 * level from the screen.
 */
#include "facilities/comparing/choicecards.h"

#include "facilities/comparing/levelrow.h"
#include "platform/cues.h"
#include "platform/random.h"
#include "shell/modulestate.h"
#include "shell/screenservices.h"

#include <map>
#include <string>

namespace sb::comparing {

using namespace facility;

namespace {

const char* const kSigns[3] = {"sign1", "sign2", "sign3"};
const char* const kLevelNames[3] = {"opteasy", "optmedium", "opthard"};
constexpr int kCards = 21, kMarkerTop = 2640, kRowStep = 2040, kFirstTop = 3360;

// Seven cards make a row. Card 9 falls in column 9 % 7 = 2 and row 9 / 7 = 1, so its top is 3360 +
// 2040 = 5400.
int cardLeft(const CardVariant& v, int k) { return v.cardLefts[k % 7]; }
int cardTop(int k) { return kFirstTop + kRowStep * (k / 7); }

std::vector<ControlSpec> buildControls(const CardVariant& v) {
    std::vector<ControlSpec> rows = {
        {.kind = Kind::Label, .name = v.instructionName, .left = v.instructionLeft, .top = 1920,
         .width = v.instructionWidth, .height = 255, .caption = v.instruction, .font = {"Tahoma", 9, true},
         .fore = 0x008000, .align = AlignCenter},
    };
    rows.push_back(slot(Part::Levels));
    rows.push_back(slot(Part::Tools));
    const bool pairs = v.kind == ChoiceKind::Compare;
    for (int k = 0; k < kCards; ++k) {
        const int left = cardLeft(v, k), top = cardTop(k);
        rows.push_back({.kind = Kind::Shape, .name = "card", .index = k, .left = left, .top = top,
                        .width = v.cardWidth, .height = v.cardHeight, .fill = 0xFFFFFF, .border = 0x404040});
        rows.push_back({.kind = Kind::Shape, .name = "band", .index = k, .left = left + 55, .top = top + 600,
                        .width = v.cardWidth - 110, .height = 615, .fill = 0xF4F4F4, .border = 0x808080});
        const ControlFont numberFont{pairs ? "Calibri" : "Verdana", 12, true};
        rows.push_back({.kind = Kind::Label, .name = "n1", .index = k, .left = left + v.numberLeft, .top = top + 165,
                        .width = v.numberWidth, .height = 285, .font = numberFont, .fore = 0x800000,
                        .back = 0xFFFFFF, .align = AlignCenter});
        // A sign slot and a second number exist on comparing cards alone, so other code may touch
        // n2 only when the kind is Compare.
        if (pairs) {
            rows.push_back({.kind = Kind::Image, .name = "sign", .index = k, .left = left + 720, .top = top + 120,
                            .width = 375, .height = 375, .picture = "\\images\\sign.jpg", .stretch = true});
            rows.push_back({.kind = Kind::Label, .name = "n2", .index = k, .left = left + v.numberLeft2,
                            .top = top + 165, .width = v.numberWidth, .height = 285, .font = numberFont,
                            .fore = 0x800000, .back = 0xFFFFFF, .align = AlignCenter});
        }
        // Sign controls are made up to v.buttons and no further, which is why the later loops over
        // kSigns must stop at the same count.
        for (int b = 0; b < v.buttons; ++b)
            rows.push_back({.kind = Kind::Image, .name = kSigns[b], .index = k, .left = left + v.buttonLefts[b],
                            .top = top + 690, .width = v.buttonWidth, .height = v.buttonHeight,
                            .picture = v.pictures[b].normal, .stretch = true});
        // Has no picture until the card is judged, and loses it again at the next deal.
        rows.push_back({.kind = Kind::Image, .name = "imgans", .index = k, .left = left + v.answerLeft,
                        .top = top + 1260, .width = 255, .height = 255, .stretch = true});
    }
    // Built without a caption; start() fills in the rules text.
    rows.push_back({.kind = Kind::Label, .name = v.rulesName, .left = 480, .top = v.rulesTop, .width = 13695,
                    .height = 810, .font = {"Verdana", 8.25, true}, .fore = pairs ? 0x404040 : 0x000080,
                    .align = AlignCenter});
    return rows;
}

Design buildDesign(const CardVariant& v) {
    return {
        .name = v.screen,
        .heading = {.look = kNumbersLook, .title = v.title, .accent = v.accent, .leftPicture = v.leftEmoji,
                    .rightPicture = v.rightEmoji},
        .frame = {.helpTitle = v.helpTitle, .silentMinimize = true},
        .tools = {refreshTool("lblrefresh", {12840, 2400, 495, 615}, "NEW NUMBERS"),
                  printTool("lblprint", {13320, 2400, 495, 615}, "PRINT", v.panelCue),
                  starTool("lbltip", {13920, 2400, 495, 615}, "ANSWERS")},
        .print = {.look = PanelLook::Numbers, .left = v.panelLeft, .top = v.panelTop, .closeCue = v.panelCue},
        .levels = {levelRow(kLevelNames, kDigitWords, v.levelLefts, v.levelWidth,
                            markerShape(v.marker, {v.markerLefts[0], kMarkerTop, 120, 120}), v.markerLefts,
                            v.levelResetsPrint ? PanelStep::KeepClosedChooseNew : PanelStep::None)},
    };
}

// Control tables outlive the screens made from them.
const std::vector<ControlSpec>& controlsOf(const CardVariant& v) {
    // The screen name is the key under which the table is kept, so two variants must not share
    // one.
    return keptOnce<std::vector<ControlSpec>>(std::string(v.screen), [&] { return buildControls(v); });
}

} // namespace

const Design& cardDesign(const CardVariant& v) {
    return keptOnce<Design>(std::string(v.screen), [&] { return buildDesign(v); });
}

// v_ is a reference, not a copy, so the variant must outlive the screen. The static tables behind
// oddEvenVariant() and compareVariant() do.
CardScreen::CardScreen(const CardVariant& v) : FacilityScreen(cardDesign(v), controlsOf(v)), v_(v) {}

void CardScreen::start() {
    deal();
    ctl(v_.rulesName).setCaption(QString(v_.rules));
}

// Gives 0 when a caption is not a plain whole number. No button has that number, so a click on
// such a card is judged wrong and the star passes it over.
int CardScreen::rightButton(int k) const {
    const std::optional<int> a = wholeNumber(ctl("n1", k).caption());
    if (!a) return 0;
    if (v_.kind == ChoiceKind::OddEven) return oddEvenAnswer(*a);
    const std::optional<int> b = wholeNumber(ctl("n2", k).caption());
    return b ? compareAnswer(*a, *b) : 0;
}

void CardScreen::bind() {
    for (int b = 0; b < v_.buttons; ++b) {
        // b is captured by value because the loop variable is gone by the time the handler runs.
        onClick(kSigns[b], [this, b](int k) { choose(b + 1, k); });
        on(kSigns[b], Ev::MouseMove, [this, b](EvArgs& a) { hoverButton(b + 1, a.index); });
    }
    // Button 0 on card -1 matches nothing, so moving over the bare form takes the box off all
    // buttons.
    on("Form", Ev::MouseMove, [this](EvArgs&) { hoverButton(0, -1); });
}

void CardScreen::deal() {
    const int lv = level();
    // The odd-and-even numbers are drawn as one list before the loop, because keeping them
    // distinct needs sight of the earlier ones. Pairs are drawn card by card below.
    const QList<int> oddEven = v_.kind == ChoiceKind::OddEven ? drawOddEven(programDraws(), lv, kCards) : QList<int>();
    for (int k = 0; k < kCards; ++k) {
        // Undoes the lock that an earlier click left on the other buttons.
        for (int b = 0; b < v_.buttons; ++b) ctl(kSigns[b], k).setEnabled(true);
        if (v_.kind == ChoiceKind::OddEven) {
            ctl("n1", k).setCaption(QString::number(oddEven.value(k)));
        } else {
            Random::reseedFromClock();
            // Some pairs are made equal on purpose, since chance alone would rarely do it with
            // these ranges. The rounded value is 9 when 10 * draw + 1 lies near 8.5 to 9.5, a draw
            // of about 0.75 to 0.85, so roughly one card in ten.
            const bool same = roundDraw(programDraws(), 10, 1) == 9;
            const int left = drawCompareNumber(programDraws(), lv);
            ctl("n1", k).setCaption(QString::number(left));
            ctl("n2", k).setCaption(QString::number(same ? left : drawCompareNumber(programDraws(), lv)));
        }
        ctl("imgans", k).clearPicture();
        for (int b = 0; b < v_.buttons; ++b) ctl(kSigns[b], k).setPicture(v_.pictures[b].normal);
    }
}

// The key sound belongs to a real click; the star calls showChoice() directly and so skips it.
void CardScreen::choose(int button, int k) {
    PlayCue(facility::kKeyCue);
    showChoice(button, k);
}

void CardScreen::showChoice(int button, int k) {
    // All buttons go back to plain first, so a mark from an earlier choice cannot stay beside the
    // new one.
    for (int b = 1; b <= v_.buttons; ++b) ctl(kSigns[b - 1], k).setPicture(v_.pictures[b - 1].normal);
    const ButtonPictures& p = v_.pictures[button - 1];
    Ctl chosen = ctl(kSigns[button - 1], k);
    chosen.setPicture(p.normal);
    const bool right = rightButton(k) == button;
    ctl("imgans", k).setPicture(right ? "\\images\\true2.jpg" : "\\images\\false2.jpg");
    chosen.setPicture(right ? p.right : p.wrong);
    // The chosen button stays enabled and the others are locked, so the answer cannot be switched
    // by a further click.
    for (int b = 1; b <= v_.buttons; ++b) ctl(kSigns[b - 1], k).setEnabled(b == button);
}

// Each card shows its right button as chosen and marked right; a wrong
// button chosen before goes back to its plain picture. The cards stay open:
// a button clicked afterwards is judged as any click is.
void CardScreen::showAnswers() {
    for (int k = 0; k < kCards; ++k) {
        const int b = rightButton(k);
        // Keeps a card with no readable answer from reaching kSigns[b - 1] with index -1.
        if (b < 1 || b > v_.buttons) continue;
        answerByStar(k, [&] {
            showChoice(b, k);
            // Has to come after showChoice(), which has just locked the other buttons.
            for (int i = 0; i < v_.buttons; ++i) ctl(kSigns[i], k).setEnabled(true);
        });
    }
}

// Sets the box on all buttons of all cards, not just the one under the pointer, so the button just
// left loses its box without being remembered.
void CardScreen::hoverButton(int button, int k) {
    for (int i = 0; i < kCards; ++i)
        for (int b = 1; b <= v_.buttons; ++b) ctl(kSigns[b - 1], i).setBoxed(b == button && i == k);
}

// Without drawNew the stored sheet is printed again, so sheet_ must already hold one; sheetKept()
// tells whether it does.
std::optional<Report> CardScreen::exerciseSheet(bool drawNew) {
    if (drawNew) sheet_ = newChoiceSheet(programDraws(), v_.kind, level());
    return choiceSheet(v_.kind, *sheet_, false);
}

// Works from the stored sheet, so the answers match the exercise last drawn. printReady(true) is
// false until there is one.
std::optional<Report> CardScreen::solutionSheet() { return choiceSheet(v_.kind, *sheet_, true); }

} // namespace sb::comparing
