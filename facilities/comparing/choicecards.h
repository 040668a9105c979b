#pragma once
// The card screens: twenty-one cards, each with a number (or a pair) and two
// or three answer buttons; one click judges the card and locks the other
// buttons, the star shows every right button, and the print panel prints a
// sheet of twenty cards to tick. The odd-and-even and the comparing screens
// are this one design with their own variant table.
#include "facilities/comparing/comparesheets.h"
#include "shell/facility.h"

#include <optional>
#include <vector>

namespace sb::comparing {

struct ButtonPictures {
    const char* normal; // "\images\odd.jpg"
    const char* right;  // "\images\todd.jpg"
    const char* wrong;  // "\images\fodd.jpg"
};

struct CardVariant {
    const char* screen;     // "oddevenform"
    const char* title;      // the heading
    const char* helpTitle;  // "ODD/EVEN NUMBERS"
    ChoiceKind kind;
    int buttons;            // 2 or 3: sign1, sign2 (, sign3)
    ButtonPictures pictures[3];
    int cardLefts[7];
    int cardWidth, cardHeight;
    int buttonLefts[3];     // within the card
    int buttonTop, buttonWidth, buttonHeight;
    int numberLeft, numberWidth; // n1 within the card; compare: n2 at numberLeft2
    int numberLeft2;
    int answerLeft;         // imgans within the card
    int levelLefts[3], levelWidth;
    const char* marker;     // Shape43 / Shape1
    int markerLefts[3];
    const char* instructionName;
    const char* instruction;
    int instructionLeft, instructionWidth;
    const char* rulesName;
    const char* rules;      // the lines at the foot, "\n" between them
    int rulesTop;
    const char* panelCue;   // the cue of lblprint and lclose
    int panelLeft, panelTop;
    bool levelResetsPrint;  // level buttons: NEW chosen, SAME and SOLUTION off
    int accent;
    const char* leftEmoji;
    const char* rightEmoji;
};

const CardVariant& oddEvenVariant();
const CardVariant& compareVariant();
// The shared parts of a card screen (kept for the run).
const facility::Design& cardDesign(const CardVariant& v);

class CardScreen : public facility::FacilityScreen {
public:
    explicit CardScreen(const CardVariant& v);

protected:
    void bind() override;
    void start() override;
    void levelChosen(int, int) override { deal(); }
    void refreshClicked() override { deal(); }
    void starToolClicked(int) override { showAnswers(); }
    bool sheetKept() const override { return sheet_.has_value(); }
    bool printReady(bool solution) const override { return !solution || sheet_; }
    std::optional<Report> exerciseSheet(bool drawNew) override;
    std::optional<Report> solutionSheet() override;

private:
    int rightButton(int k) const; // the button that answers card k
    void deal();                  // oddevennum / comnum
    void choose(int button, int k);
    void showAnswers();
    void hoverButton(int button, int k);

    const CardVariant& v_;
    std::optional<ChoiceSheet> sheet_;
};

} // namespace sb::comparing
