#pragma once
// The card screens: twenty-one cards, each with a number (or a pair) and two
// or three answer buttons; one click judges the card and locks the other
// buttons, the star shows every right button, and the print panel prints a
// sheet of twenty cards to tick. The odd-and-even and the comparing screens
// are this one design with their own variant table.
#include "facilities/comparing/comparesheets.h"
#include "platform/screen.h"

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

class CardScreen : public Screen {
public:
    explicit CardScreen(const CardVariant& v);
    void Form_Load() override;

    // The kept sheet of the last EXERCISE print, if any.
    const std::optional<ChoiceSheet>& keptSheet() const { return sheet_; }

private:
    int level() const;
    int rightButton(int k) const; // the button that answers card k
    void bindHandlers();
    void deal();                  // oddevennum / comnum
    void choose(int button, int k);
    void lbltip_Click();
    void level_Click(int level);
    void hoverButton(int button, int k);
    void lblexercise_Click();
    void lblsolution_Click();

    const CardVariant& v_;
    std::optional<ChoiceSheet> sheet_;
};

} // namespace sb::comparing
