// The two bar graph screens: their scenarios, questions and places.
#include "facilities/fractions/bargraph.h"

namespace sb::fractions {

namespace {

// Data for the vertical screen: three scenarios over one layout. The questions keep a fixed order:
// the graph type, items 1 to 5 in list order, the highest, the lowest, then three comparisons, of
// which the last asks for the lower one. The entries of pairs are 1-based item numbers for those
// comparisons: {2, 4} in the first scenario stands for Ray and Bill in question 10. factor is the
// step of the scale, so label n reads n * factor, as in 3 * 10 for "30 --". Reordering items means
// changing questions and pairs too.
const BarGraphVariant kVertical{
    .name = "graphform",
    .title = "READ THE GRAPHS-V",
    .helpTitle = "READ VERTICAL GRAPH",
    .rightType = "Vertical-bar Graph",
    .horizontal = false,
    .cells = "lblval",
    .valueLabels = "lvv",
    .itemLabels = "lhor",
    .questionLeft = 6840, .questionWidth = 4980, .answerLeft = 11880, .answerWidth = 1455, .typeLeft = 10560,
    .markLeft = 13440, .dividerX = 6720,
    .questionFont = "Verdana",
    .scenarios = {{
        {.items = {"Krish", "Ray", "Jack", "Bill", "Jason"},
         .valueLabels = {"10 --", "20 --", "30 --", "40 --", "50 --", "60 --", "70 --", "80 --", "90 --", "100 --"},
         .sentence = "Krish, Ray, Jack, Bill and Jason took an exam of 100 marks. Now read the graph and give the "
                     "answers to the questions.",
         .title = "The marks the students got",
         .itemAxis = "All the students",
         .valueAxis = "Range of marks",
         .questions = {"Select the type of the graph", "What is Krish's score?", "What is Ray's score?",
                       "What is Jack's score?", "What is Bill's score?", "What is Jason's score?",
                       "Who got the highest score?", "Who got the lowest score?",
                       "Who got a higher score: Krish or Jack?", "Who got a higher score: Ray or Bill?",
                       "Who got a lower score: Ray or Jason?"},
         .factor = 10,
         .pairs = {{{1, 3}, {2, 4}, {2, 5}}}},
        {.items = {"Shoes", "Clothes", "Drinks", "Fruits", "Perfumes"},
         .valueLabels = {"5 --", "10 --", "15 --", "20 --", "25 --", "30 --", "35 --", "40 --", "45 --", "50 --"},
         .sentence = "In a well-known superstore, different things are on discounts. Now read the graph and give "
                     "the answers to the questions.",
         .title = "Discounts on various things",
         .itemAxis = "Type of things",
         .valueAxis = "Range of discount",
         .questions = {"Select the type of the graph", "What is the discount on the shoes?",
                       "What is the discount on the clothes?", "What is the discount on the drinks?",
                       "What is the discount on the fruits?", "What is the discount on the perfumes?",
                       "What is the highest discount?", "What is the lowest discount?",
                       "Which item has more discount: shoes or drinks?",
                       "Which item has more discount: clothes or perfumes?",
                       "Which item has less discount: shoes or fruits?"},
         .factor = 5,
         .pairs = {{{1, 3}, {2, 5}, {1, 4}}}},
        {.items = {"Jane", "Steve", "Martha", "Jay", "Martin"},
         .valueLabels = {"1 --", "2 --", "3 --", "4 --", "5 --", "6 --", "7 --", "8 --", "9 --", "10 --"},
         .sentence = "Five friends are studying in different grades in the school. Now read the graph and give the "
                     "answers to the questions.",
         .title = "5 Friends are studying in different grades",
         .itemAxis = "All the friends",
         .valueAxis = "Range of grade",
         .questions = {"Select the type of the graph", "In which grade is Jane studying?",
                       "In which grade is Steve studying?", "In which grade is Martha studying?",
                       "In which grade is Jay studying?", "In which grade is Martin studying?",
                       "Who is studying in the highest grade?", "Who is studying in the lowest grade?",
                       "Who is studying in a higher grade: Jane or Martha?",
                       "Who is studying in a higher grade: Steve or Martin?",
                       "Who is studying in a lower grade: Steve or Jay?"},
         .factor = 1,
         .pairs = {{{1, 3}, {2, 5}, {2, 4}}}},
    }},
};

// The horizontal counterpart, under the same rules for questions, pairs and factor: in the cities
// scenario factor 2 makes the tenth label 20, and {3, 4} stands for Windsor and Kingston. Here
// itemAxis holds the text of the measured quantity and valueAxis that of the people or cities, the
// reverse of kVertical, so texts cannot be carried over field by field. The columns run left to
// right without overlap: divider at 6960, questions from 7080 to 7080 + 4815 = 11895, answers from
// 11980 to 13380, marks from 13480. Widening one means moving those after it.
const BarGraphVariant kHorizontal{
    .name = "hgraphform",
    .title = "READ THE GRAPHS-H",
    .helpTitle = "READ HORIZONTAL GRAPH",
    .rightType = "Horizontal-bar Graph",
    .horizontal = true,
    .cells = "lblhval",
    .valueLabels = "lhv",
    .itemLabels = "lver",
    .questionLeft = 7080, .questionWidth = 4815, .answerLeft = 11980, .answerWidth = 1400, .typeLeft = 10620,
    .markLeft = 13480, .dividerX = 6960,
    .questionFont = "Arial",
    .scenarios = {{
        {.items = {"Adam", "Andy", "Sam", "Bill", "Alan"},
         .valueLabels = {"5", "10", "15", "20", "25", "30", "35", "40", "45", "50"},
         .sentence = "Five students took part in a quiz competition of 50 questions. Now read the graph below "
                     "and give the answers to the questions.",
         .title = "The correct answers all the students got",
         .itemAxis = "Number of correct answers",
         .valueAxis = "All the students",
         .questions = {"Select the type of graph", "How many correct answers has Adam got?",
                       "How many correct answers has Andy got?", "How many correct answers has Sam got?",
                       "How many correct answers has Bill got?", "How many correct answers has Alan got?",
                       "Who got the most correct answers?", "Who got the fewest correct answers?",
                       "Who got more correct answers: Adam or Bill?", "Who got more correct answers: Andy or Alan?",
                       "Who got fewer correct answers: Sam or Bill?"},
         .factor = 5,
         .pairs = {{{1, 4}, {2, 5}, {3, 4}}}},
        {.items = {"Toronto", "London", "Windsor", "Kingston", "Waterloo"},
         .valueLabels = {"2", "4", "6", "8", "10", "12", "14", "16", "18", "20"},
         .sentence = "The graph below shows the temperature in Celsius of five cities. Now read the graph below and "
                     "give the answers to the questions.",
         .title = "The temperature in five cities in Ontario",
         .itemAxis = "Temperature in Celsius",
         .valueAxis = "All the cities",
         .questions = {"Select the type of graph", "What is the temperature in Toronto?",
                       "What is the temperature in London?", "What is the temperature in Windsor?",
                       "What is the temperature in Kingston?", "What is the temperature in Waterloo?",
                       "Where is the highest temperature?", "Where is the lowest temperature?",
                       "Where is the temperature higher: Toronto or Windsor?",
                       "Where is the temperature higher: London or Waterloo?",
                       "Where is the temperature lower: Windsor or Kingston?"},
         .factor = 2,
         .pairs = {{{1, 3}, {2, 5}, {3, 4}}}},
        {.items = {"Molly", "Andrew", "Kyle", "Charlie", "Glen"},
         .valueLabels = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"},
         .sentence = "Five contestants took part in a burger eating contest. Now read the graph below and give "
                     "the answers to the questions.",
         .title = "The Burger Eating Competition",
         .itemAxis = "Number of Burgers",
         .valueAxis = "All the contestants",
         .questions = {"Select the type of graph", "How many burgers has Molly eaten?",
                       "How many burgers has Andrew eaten?", "How many burgers has Kyle eaten?",
                       "How many burgers has Charlie eaten?", "How many burgers has Glen eaten?",
                       "Who has eaten the most burgers?", "Who has eaten the fewest burgers?",
                       "Who has eaten more burgers: Molly or Glen?", "Who has eaten more burgers: Andrew or Charlie?",
                       "Who has eaten fewer burgers: Kyle or Glen?"},
         .factor = 1,
         .pairs = {{{1, 5}, {2, 4}, {3, 5}}}},
    }},
};

// Takes no arguments because the registration below is given the bare function name; the variant
// is bound here instead. It hands on the reference that barGraphDesign returns, so no Design is
// copied here, and layout changes belong in kVertical.
const facility::Design& verticalDesign() { return barGraphDesign(kVertical); }
// Must name the same variant as hgraphform's constructor: the design is asked for here and the
// screen is built there, and the compiler does not tie the two together.
const facility::Design& horizontalDesign() { return barGraphDesign(kHorizontal); }

} // namespace

// Adds no behaviour of its own: this class and hgraphform differ only in the variant handed to
// BarGraphScreen. They are separate types because each registration names a type.
class graphform : public BarGraphScreen {
public:
    // The variant is a constant at namespace scope, so it outlives the screen object whether the
    // base keeps a reference or a copy.
    graphform() : BarGraphScreen(kVertical) {}
};
// The string repeats the .name of kVertical, and the class carries it too, so a rename has to
// change the three together. The line stands after kVertical because objects at namespace scope in
// one file are initialised in the order of their definitions.
SB_REGISTER_FACILITY("graphform", graphform, verticalDesign)

class hgraphform : public BarGraphScreen {
public:
    // kHorizontal carries .horizontal = true and its own cell and label names, so the direction
    // reaches the base as data and not as a separate argument.
    hgraphform() : BarGraphScreen(kHorizontal) {}
};
// The name, the class and the design function have to belong to the same variant, as with
// graphform above.
SB_REGISTER_FACILITY("hgraphform", hgraphform, horizontalDesign)

} // namespace sb::fractions
