// The two card screens as variant tables of one design.
#include "facilities/comparing/choicecards.h"

namespace sb::comparing {

// The button order is fixed by oddEvenAnswer(), which gives 1 for odd and 2 for even: swapping the
// two picture rows would mark right answers on the wrong button. With buttons at 2, the third
// picture row and third button left go unread, as does numberLeft2, which serves pairs. The table
// is a function static, so references to it stay valid after the call.
const CardVariant& oddEvenVariant() {
    static const CardVariant v{
        .screen = "oddevenform",
        .title = "ODD/EVEN NUMBERS",
        .helpTitle = "ODD/EVEN NUMBERS",
        .kind = ChoiceKind::OddEven,
        .buttons = 2,
        .pictures = {{"\\images\\odd.jpg", "\\images\\todd.jpg", "\\images\\fodd.jpg"},
                     {"\\images\\even.jpg", "\\images\\teven.jpg", "\\images\\feven.jpg"},
                     {"", "", ""}},
        .cardLefts = {720, 2640, 4560, 6480, 8400, 10320, 12240},
        .cardWidth = 1575,
        .cardHeight = 1575,
        .buttonLefts = {45, 840, 0},
        .buttonTop = 690,
        .buttonWidth = 705,
        .buttonHeight = 435,
        .numberLeft = 240,
        .numberWidth = 1095,
        .numberLeft2 = 0,
        .answerLeft = 650,
        .levelLefts = {4800, 6840, 8760},
        .levelWidth = 1455,
        .marker = "Shape43",
        .markerLefts = {4680, 6620, 8580},
        .instructionName = "Label3",
        .instruction = "Click the odd or even button and find whether the number is odd or even.",
        .instructionLeft = 1320,
        .instructionWidth = 12000,
        .rulesName = "Label1",
        .rules = "A number that ends with 1, 3, 5, 7 or 9 is an odd number.\n"
                 "A number that ends with 0, 2, 4, 6 or 8 is an even number.",
        .rulesTop = 9720,
        .panelCue = facility::kCoinCue,
        .panelLeft = 6120,
        .panelTop = 4080,
        .levelResetsPrint = true,
        .accent = 4,
        .leftEmoji = "\xF0\x9F\x8E\xB2",
        .rightEmoji = "\xF0\x9F\x90\xB8",
    };
    return v;
}

// Greater, equal, lower must stay in this order to match the 1, 2, 3 of compareAnswer(). The lefts
// within a card are fitted around the sign slot, which stands at 720 and is 375 wide: n1 covers 40
// to 700, the sign 720 to 1095 and n2 1115 to 1775, inside a card width of 1815. Changing
// numberWidth or numberLeft2 alone can make them overlap.
const CardVariant& compareVariant() {
    static const CardVariant v{
        .screen = "comparenumform",
        .title = "COMPARE NUMBERS",
        .helpTitle = "COMPARE NUMBERS",
        .kind = ChoiceKind::Compare,
        .buttons = 3,
        .pictures = {{"\\images\\sgreater.jpg", "\\images\\tgreater.jpg", "\\images\\fgreater.jpg"},
                     {"\\images\\sequal.jpg", "\\images\\tequal.jpg", "\\images\\fequal.jpg"},
                     {"\\images\\slower.jpg", "\\images\\tlower.jpg", "\\images\\flower.jpg"}},
        .cardLefts = {440, 2400, 4380, 6360, 8360, 10350, 12360},
        .cardWidth = 1815,
        .cardHeight = 1575,
        .buttonLefts = {160, 690, 1240},
        .buttonTop = 690,
        .buttonWidth = 435,
        .buttonHeight = 435,
        .numberLeft = 40,
        .numberWidth = 660,
        .numberLeft2 = 1115,
        .answerLeft = 780,
        .levelLefts = {4800, 6720, 8640},
        .levelWidth = 1455,
        .marker = "Shape1",
        .markerLefts = {4590, 6530, 8480},
        .instructionName = "Label3",
        .instruction = "Compare numbers and click on the correct answer. Print the exercise for practice.",
        .instructionLeft = 3360,
        .instructionWidth = 8535,
        .rulesName = "Label1",
        .rules = "When you count the numbers\n"
                 "Number: 18 comes before number: 97, so 18 < 97 [number 18 is less than number 97]\n"
                 "Number: 48 comes after number: 37, so 48 > 37 [number 48 is greater than number 37]\n"
                 "Any two numbers come together at same time during counting are equal numbers e.g 54 = 54",
        .rulesTop = 9530,
        .panelCue = facility::kPrintCue,
        .panelLeft = 6000,
        .panelTop = 4200,
        .levelResetsPrint = false,
        .accent = 5,
        .leftEmoji = "\xF0\x9F\x90\x8A",
        .rightEmoji = "\xE2\x9A\x96\xEF\xB8\x8F",
    };
    return v;
}

// Adds nothing but a constructor without arguments that picks the variant; all behaviour comes
// from CardScreen.
class oddevenform : public CardScreen {
public:
    oddevenform() : CardScreen(oddEvenVariant()) {}
};
// Same arrangement for the comparing table. The base keeps a reference to what is passed here, so
// it must not be a temporary.
class comparenumform : public CardScreen {
public:
    comparenumform() : CardScreen(compareVariant()) {}
};
// Wraps cardDesign() in a function without parameters for the registration below. The screen's own
// constructor asks for the design under the same key, so both use the one kept copy.
const facility::Design& oddEvenDesign() { return cardDesign(oddEvenVariant()); }
const facility::Design& compareDesign() { return cardDesign(compareVariant()); }
// The registered name is the same text as the variant's screen field; keep the two in step when
// renaming.
SB_REGISTER_FACILITY("oddevenform", oddevenform, oddEvenDesign)
SB_REGISTER_FACILITY("comparenumform", comparenumform, compareDesign)

} // namespace sb::comparing
