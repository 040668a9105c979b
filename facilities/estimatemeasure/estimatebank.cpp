/*
 * Holds the questions of the estimation sheets as a fixed table and answers for one question
 * number at a time: its picture, its text, its options and whether an answer is right. Question
 * numbers, pairs and options count from 1 outside and are turned into array indexes only here.
 * genque draws one of a question's three pairs and fills in the texts of a sheet; getans later
 * judges the chosen text against the question's key, without needing to know which pair was drawn.
 * Numbers outside the table give empty results or leave the caller's values alone.
 */
#include "facilities/estimatemeasure/estimatebank.h"

#include <cmath>

namespace sb::estimatemeasure {

namespace {

// One row of the bank; its position gives its number, so row 0 is question 1. Inserting a row in
// the middle renumbers those after it, which also moves their pictures and the rows of kSlotTexts.
struct Question {
    const char* text;
    // Three pairs of two options, of which a sheet shows one pair. The right answer may stand
    // first or second, so its position says nothing.
    const char* pairs[3][2];
    // The right texts of the three pairs, not always in pair order: question 2 has "6 Meters" as
    // its second key although that option belongs to the third pair. Each must match its option
    // letter for letter.
    const char* key[3];
};

// Texts the child reads use one spelling of each unit, in the plural after a
// number other than one. Capacities are asked as capacities, and every pair
// holds exactly one right answer.
// clang-format off
constexpr Question kQuestions[kQuestionCount] = {
    {"Estimate the weight of the elephant.", {{"5000 Kilograms", "1000 Grams"}, {"2000 Pounds", "6000 Kilograms"}, {"5400 Grams", "5500 Kilograms"}}, {"5000 Kilograms", "6000 Kilograms", "5500 Kilograms"}},
    {"Estimate the length of the giraffe.", {{"60 Centimeters", "5 Meters"}, {"4 Meters", "80 Inches"}, {"5 Feet", "6 Meters"}}, {"5 Meters", "6 Meters", "4 Meters"}},
    {"Estimate the size of this home.", {{"5000 Centimeters", "1000 Square Feet"}, {"9 Meters", "900 Square Feet"}, {"215 Feet", "1200 Square Feet"}}, {"1000 Square Feet", "900 Square Feet", "1200 Square Feet"}},
    // A width is keyed, and a bus is not 2 metres narrower than it is.
    {"Estimate the width of the school bus.", {{"1 Meter", "100 Inches"}, {"20 Meters", "80 Inches"}, {"44 Inches", "96 Inches"}}, {"100 Inches", "80 Inches", "96 Inches"}},
    {"Estimate the length of the lion.", {{"60 Centimeters", "6 Feet"}, {"7 Feet", "10 Meters"}, {"170 Centimeters", "6 Meters"}}, {"6 Feet", "7 Feet", "170 Centimeters"}},
    {"Estimate the length of the shark.", {{"20 Centimeters", "4 Meters"}, {"1 Foot", "5 Meters"}, {"6 Meters", "20 Inches"}}, {"4 Meters", "5 Meters", "6 Meters"}},
    {"Estimate the capacity of the oil bottle.", {{"10 Milliliters", "500 Milliliters"}, {"5 Liters", "700 Milliliters"}, {"500 Liters", "800 Milliliters"}}, {"500 Milliliters", "700 Milliliters", "800 Milliliters"}},
    {"Estimate the weight of the papaya.", {{"2 Kilograms", "20 Grams"}, {"4 Pounds", "50 Milligrams"}, {"5 Pounds", "1 Pound"}}, {"2 Kilograms", "4 Pounds", "5 Pounds"}},
    {"Estimate the weight of the watermelon.", {{"600 Grams", "5 Kilograms"}, {"9 Pounds", "1 Pound"}, {"7000 Milligrams", "7 Kilograms"}}, {"5 Kilograms", "9 Pounds", "7 Kilograms"}},
    {"Estimate the size of the pizza.", {{"12 Inches", "1 Inch"}, {"16 Inches", "2 Centimeters"}, {"14 Inches", "1 Meter"}}, {"12 Inches", "16 Inches", "14 Inches"}},
    {"Estimate the size of the cellphone.", {{"6 Inches", "1 Inch"}, {"7 Inches", "5.5 Inches"}, {"5 Inches", "10 Centimeters"}}, {"6 Inches", "5.5 Inches", "5 Inches"}},
    {"Estimate the height of the student.", {{"44 Inches", "2 Feet"}, {"48 Inches", "2 Meters"}, {"4.5 Feet", "60 Centimeters"}}, {"44 Inches", "48 Inches", "4.5 Feet"}},
    {"Estimate the length of the car.", {{"12 Inches", "4.4 Meters"}, {"10 Inches", "185 Inches"}, {"1 Meter", "5 Meters"}}, {"4.4 Meters", "185 Inches", "5 Meters"}},
    {"Estimate the length of a soccer field.", {{"100 Meters", "150 Inches"}, {"115 Yards", "5 Meters"}, {"60 Yards", "110 Meters"}}, {"100 Meters", "115 Yards", "110 Meters"}},
    {"Estimate the height of the building.", {{"600 Feet", "100 Inches"}, {"2000 Centimeters", "400 Feet"}, {"5 Meters", "150 Meters"}}, {"600 Feet", "400 Feet", "150 Meters"}},
    {"Estimate the width of the table.", {{"60 Inches", "5 Inches"}, {"40 Inches", "20 Centimeters"}, {"50 Inches", "100 Meters"}}, {"60 Inches", "40 Inches", "50 Inches"}},
    {"Estimate the height of the tree.", {{"40 Feet", "1 Inch"}, {"50 Feet", "2 Centimeters"}, {"14 Inches", "60 Feet"}}, {"40 Feet", "50 Feet", "60 Feet"}},
    {"Estimate the length of the bike.", {{"22 Centimeters", "65 Inches"}, {"4 Feet", "5 Meters"}, {"20 Meters", "6 Feet"}}, {"65 Inches", "4 Feet", "6 Feet"}},
    {"Estimate the length of the crayon.", {{"3 Inches", "65 Inches"}, {"80 Millimeters", "5 Meters"}, {"4 Feet", "3.5 Inches"}}, {"3 Inches", "80 Millimeters", "3.5 Inches"}},
    {"Estimate the length of the cricket bat.", {{"34 Inches", "4 Inches"}, {"32 Inches", "40 Centimeters"}, {"37 Inches", "2 Meters"}}, {"34 Inches", "32 Inches", "37 Inches"}},
    {"Estimate the length of the tennis racket.", {{"45 Centimeters", "27 Inches"}, {"10 Inches", "26 Inches"}, {"2 Meters", "25 Inches"}}, {"27 Inches", "26 Inches", "25 Inches"}},
    {"Estimate the length of the baseball bat.", {{"26 Inches", "40 Inches"}, {"41 Inches", "45 Centimeters"}, {"39 Inches", "2 Meters"}}, {"40 Inches", "41 Inches", "39 Inches"}},
    {"Estimate the capacity of the juice box.", {{"1 Liter", "40 Milliliters"}, {"2 Liters", "100 Milliliters"}, {"1500 Milliliters", "9 Liters"}}, {"1 Liter", "2 Liters", "1500 Milliliters"}},
    {"Estimate the size of the tennis ball.", {{"2.5 Inches", "1 Inch"}, {"10 Inches", "6.5 Centimeters"}, {"14 Millimeters", "6.8 Centimeters"}}, {"2.5 Inches", "6.5 Centimeters", "6.8 Centimeters"}},
    {"Estimate the weight of the shuttlecock.", {{"5.5 Grams", "2 Grams"}, {"4.5 Grams", "2 Kilograms"}, {"5 Grams", "10 Grams"}}, {"5.5 Grams", "4.5 Grams", "5 Grams"}},
    // A juice box holds millilitres of juice, not milligrams.
    {"Estimate the capacity of the small juice box.", {{"1 Liter", "200 Milliliters"}, {"2 Liters", "300 Milliliters"}, {"10 Liters", "350 Milliliters"}}, {"200 Milliliters", "300 Milliliters", "350 Milliliters"}},
    {"Estimate the length of the electric guitar.", {{"25.5 Inches", "20 Feet"}, {"648 Millimeters", "5 Meters"}, {"25.5 Inches", "1 Inch"}}, {"25.5 Inches", "648 Millimeters", "25.5 Inches"}},
    {"Estimate the weight of the yogurt box.", {{"200 Grams", "1 Gram"}, {"2 Kilograms", "100 Grams"}, {"150 Grams", "1 Kilogram"}}, {"200 Grams", "100 Grams", "150 Grams"}},
    {"Estimate the capacity of the tea cup.", {{"200 Milliliters", "3 Liters"}, {"250 Milliliters", "1 Milliliter"}, {"25 Liters", "150 Milliliters"}}, {"200 Milliliters", "250 Milliliters", "150 Milliliters"}},
    {"Estimate the screen size of the laptop.", {{"14 Inches", "4 Inches"}, {"15 Inches", "8 Centimeters"}, {"17 Inches", "2 Meters"}}, {"14 Inches", "15 Inches", "17 Inches"}},
    {"Estimate the size of the box.", {{"5X5 Feet", "1X1 Centimeters"}, {"4X4 Feet", "3X3 Centimeters"}, {"10X10 Meters", "7X7 Feet"}}, {"4X4 Feet", "5X5 Feet", "7X7 Feet"}},
    {"Estimate the length of the river.", {{"500 Kilometers", "100 Inches"}, {"200 Meters", "1200 Miles"}, {"1 Mile", "1000 Kilometers"}}, {"500 Kilometers", "1200 Miles", "1000 Kilometers"}},
    {"Estimate the length of the road.", {{"34 Centimeters", "2 Kilometers"}, {"5 Kilometers", "5 Meters"}, {"2 Miles", "20 Centimeters"}}, {"2 Kilometers", "5 Kilometers", "2 Miles"}},
    {"Estimate the weight of the ice cream cone.", {{"12 Grams", "120 Grams"}, {"100 Grams", "2 Grams"}, {"90 Grams", "1 Kilogram"}}, {"120 Grams", "100 Grams", "90 Grams"}},
    {"Estimate the size of the office.", {{"100X70 Feet", "12X12 Inches"}, {"200X150 Feet", "400X240 Centimeters"}, {"120X80 Feet", "1X2 Meters"}}, {"100X70 Feet", "200X150 Feet", "120X80 Feet"}},
    // Every pair offers one right size.
    {"Estimate the size of the park.", {{"40 Meters", "5000 Acres"}, {"900 Centimeters", "900 Acres"}, {"100 Feet", "500 Acres"}}, {"5000 Acres", "900 Acres", "500 Acres"}},
    {"Estimate the area of the city.", {{"120 Feet", "40 Square Kilometers"}, {"2000 Centimeters", "65 Square Kilometers"}, {"50 Square Kilometers", "100 Meters"}}, {"40 Square Kilometers", "65 Square Kilometers", "50 Square Kilometers"}},
    {"Estimate the size of the power plant.", {{"100 Inches", "10000 Square Feet"}, {"1600 Centimeters", "500 Square Feet"}, {"1300 Square Feet", "2 Meters"}}, {"10000 Square Feet", "500 Square Feet", "1300 Square Feet"}},
    {"Estimate the length of the bridge.", {{"1 Kilometer", "78 Inches"}, {"500 Meters", "450 Centimeters"}, {"800 Meters", "3 Meters"}}, {"1 Kilometer", "500 Meters", "800 Meters"}},
    {"Estimate the plane's height from the ground.", {{"5000 Feet", "70 Inches"}, {"3500 Feet", "60 Centimeters"}, {"300 Meters", "5 Meters"}}, {"5000 Feet", "3500 Feet", "300 Meters"}},
    {"Estimate the weight of these books.", {{"100 Grams", "3 Kilograms"}, {"4 Pounds", "1 Pound"}, {"50 Grams", "2 Kilograms"}}, {"3 Kilograms", "4 Pounds", "2 Kilograms"}},
    {"Estimate the weight of the luggage bag.", {{"23 Kilograms", "3 Kilograms"}, {"5 Pounds", "40 Pounds"}, {"50 Grams", "18 Kilograms"}}, {"23 Kilograms", "40 Pounds", "18 Kilograms"}},
    {"Estimate the capacity of the milk box.", {{"30 Grams", "1 Litre"}, {"1 Pound", "1.5 Litres"}, {"2 Litres", "200 Grams"}}, {"1 Litre", "1.5 Litres", "2 Litres"}},
    {"Estimate the weight of the pineapple.", {{"100 Grams", "2 Pounds"}, {"2.4 Kilograms", "1 Pound"}, {"3000 Milligrams", "4 Pounds"}}, {"2 Pounds", "2.4 Kilograms", "4 Pounds"}},
    {"Estimate the length of the saxophone.", {{"24 Inches", "30 Centimeters"}, {"1 Meter", "25 Inches"}, {"26 Inches", "10 Meters"}}, {"24 Inches", "25 Inches", "26 Inches"}},
    {"Estimate the length of the violin.", {{"23 Inches", "10 Inches"}, {"10 Centimeters", "24 Inches"}, {"2 Inches", "58 Centimeters"}}, {"23 Inches", "24 Inches", "58 Centimeters"}},
    {"Estimate the weight of the wheat bag.", {{"20 Kilograms", "500 Grams"}, {"40 Kilograms", "5 Pounds"}, {"20 Grams", "30 Pounds"}}, {"20 Kilograms", "40 Kilograms", "30 Pounds"}},
    {"Estimate the height of the ladder.", {{"5 Feet", "30 Centimeters"}, {"7 Feet", "20 Inches"}, {"25 Meters", "8 Feet"}}, {"5 Feet", "7 Feet", "8 Feet"}},
    {"Estimate the capacity of the paint tin.", {{"4 Litres", "600 Grams"}, {"3 Litres", "1 Pound"}, {"500 Grams", "2 Litres"}}, {"4 Litres", "3 Litres", "2 Litres"}},
    {"Estimate the weight of the cupcake.", {{"1.5 Kilograms", "30 Grams"}, {"25 Grams", "1 Kilogram"}, {"2 Pounds", "22 Grams"}}, {"30 Grams", "25 Grams", "22 Grams"}},
    {"Estimate the length of the stethoscope.", {{"27 Inches", "2 Meters"}, {"25 Inches", "20 Centimeters"}, {"10 Inches", "26 Inches"}}, {"27 Inches", "25 Inches", "26 Inches"}},
};
// clang-format on

// The few texts that slots 2 to 4 show differently from slot 1 and the sheet.
struct SlotText {
    // The numbers count from 1, as in the arguments of optionText, and not from 0 as in
    // kQuestions.
    int question, pair, which; // which 0: the question text
    // Both ends are included: 2 and 4 cover slots 2, 3 and 4, while 4 and 4 mean slot 4 alone.
    int fromSlot, toSlot;
    const char* text;
};
// A replacement must leave its pair with exactly one keyed text. In the first row the right option
// "800 Milliliters" of question 7 becomes "700 Milliliters", which is in that question's key as
// well; the other three rows replace a wrong option with another wrong one.
constexpr SlotText kSlotTexts[] = {
    {7, 3, 2, 2, 4, "700 Milliliters"},
    {14, 2, 2, 2, 4, "25 Meters"},
    {22, 1, 1, 4, 4, "16 Inches"},
    {25, 1, 2, 2, 2, "1 Gram"},
};

// The range check on which each lookup here relies; question() indexes the table without checking,
// so it may be called only after this has said yes.
bool valid(int n) { return n >= 1 && n <= kQuestionCount; }
const Question& question(int n) { return kQuestions[n - 1]; }

} // namespace

// The picture is tied to the question by number alone: question 7 shows "/emeasurement/7.jpg". The
// number is not checked against the table, so an n outside it still gives a path.
QString questionPicture(int n) { return "/emeasurement/" + QString::number(n) + ".jpg"; }

// Returns an empty string for a number outside the table. Question 10 in slot 3 reads "Estimate
// the size of the pizza", while question 11 keeps its full stop in every slot.
QString questionText(int n, int slot) {
    if (!valid(n)) return {};
    QString t = QString::fromUtf8(question(n).text);
    // Slots 2 to 4 show the first ten questions without their full stop.
    if (slot >= 2 && n <= 10 && t.endsWith('.')) t.chop(1);
    return t;
}

// Looks for a text special to the slot first and falls back to the table. For question 22, pair 1,
// option 1, slot 4 gives "16 Inches" and slot 3 gives "26 Inches".
QString optionText(int n, int pair, int which, int slot) {
    // All three numbers become array indexes below, so each is checked first; a wrong one gives an
    // empty string. The slot is only compared, so any value is accepted and one that no row covers
    // simply gets the table's text.
    if (!valid(n) || pair < 1 || pair > 3 || which < 1 || which > 2) return {};
    for (const SlotText& s : kSlotTexts)
        if (s.question == n && s.pair == pair && s.which == which && slot >= s.fromSlot && slot <= s.toSlot)
            return QString::fromUtf8(s.text);
    return QString::fromUtf8(question(n).pairs[pair - 1][which - 1]);
}

// Gives the three keys in table order, or an empty list for a number outside the table. Do not
// index it by pair, since the keys need not follow the order of the pairs.
QStringList answerKey(int n) {
    if (!valid(n)) return {};
    const Question& q = question(n);
    return {QString::fromUtf8(q.key[0]), QString::fromUtf8(q.key[1]), QString::fromUtf8(q.key[2])};
}

// Accepts the right text of any of the three pairs, which is enough because each pair on show
// holds only one keyed text. The match is exact: for question 2 "5 Meters" is right, "5 meters" is
// not. With an invalid n the key is empty and the result is false.
bool isRightAnswer(int n, const QString& text) { return answerKey(n).contains(text, Qt::CaseSensitive); }

// Returns a pair number from 1 to 3, ready for optionText.
int drawPair(Draws& draws) {
    // Has to come before next(), so that the draw follows from the clock and not from earlier
    // draws.
    draws.reseedFromClock();
    // A draw of 0.5 becomes 1.5, is floored to 1 and gives pair 2; 0.99 gives pair 3. A draw of
    // exactly 1 would give 4, and the min holds it at 3.
    return std::min(int(std::floor(draws.next() * 3)) + 1, 3);
}

// Fills one sheet with a newly drawn pair of question n. t is a by-value parameter, so a caller
// sees the writes only through members that refer to its own storage.
void genque(Draws& draws, int n, SheetTexts t) {
    // Leaves before the draw, so an invalid number neither reseeds draws nor touches a field of t.
    if (!valid(n)) return;
    // Must be set first: both options are read with this number, and drawing again for the second
    // could mix two pairs, showing two right answers or none.
    t.pair = drawPair(draws);
    t.option1 = optionText(n, t.pair, 1);
    t.option2 = optionText(n, t.pair, 2);
    t.question = questionText(n);
    // Copied from the options just set, so the sheet offers the same two texts, in the same order,
    // as the question itself.
    t.sheetOption1 = t.option1;
    t.sheetOption2 = t.option2;
}

// Writes the verdict as the text "True" or "False". For an invalid n the verdict keeps its earlier
// value; without the check it would become "False", as if a real question had been answered
// wrongly.
void getans(int n, const QString& text, QString& verdict) {
    if (!valid(n)) return;
    verdict = isRightAnswer(n, text) ? "True" : "False";
}

} // namespace sb::estimatemeasure
