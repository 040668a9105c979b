// The two bar graph screens: their scenarios, questions and places.
#include "facilities/fractions/bargraph.h"

namespace sb::fractions {

namespace {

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
         .sentence = "Krish, Ray, Jack, Bill and Jason gave 100 marks exam. Now read the graph and give the answers "
                     "of the questions.",
         .title = "Different marks all the students got",
         .itemAxis = "All the students",
         .valueAxis = "Range of marks",
         .questions = {"Select the type of the graph", "What is Krish's score?", "What is Ray's score?",
                       "What is Jack's score?", "What is Bill's score?", "What is Jason's score?",
                       "Who got the highest score?", "Who got the lowest score?",
                       "Who got more score? Krish or Jack.", "Who got more score? Ray or Bill.",
                       "Who got less score? Ray or Jason."},
         .factor = 10,
         .pairs = {{{1, 3}, {2, 4}, {2, 5}}}},
        {.items = {"Shoes", "Clothes", "Drinks", "Fruits", "Perfumes"},
         .valueLabels = {"5 --", "10 --", "15 --", "20 --", "25 --", "30 --", "35 --", "40 --", "45 --", "50 --"},
         .sentence = "In a well-known superstore, different things are on discounts. Now read the graph and give "
                     "the answers of the questions.",
         .title = "Discounts on various things",
         .itemAxis = "Type of things",
         .valueAxis = "Range of discount",
         .questions = {"Select the type of the graph", "What is the discount on the shoes?",
                       "What is the discount on the clothes?", "What is the discount on the drinks?",
                       "What is the discount on the fruits?", "What is the discount on the perfumes?",
                       "What is the highest discount?", "What is the lowest discount?",
                       "Which item has more discount? Shoes or drinks.",
                       "Which item has more discount? Clothes or perfumes.",
                       "Which item has less discount? Shoes or fruits."},
         .factor = 5,
         .pairs = {{{1, 3}, {2, 5}, {1, 4}}}},
        {.items = {"Jane", "Steve", "Martha", "Jay", "Martin"},
         .valueLabels = {"1 --", "2 --", "3 --", "4 --", "5 --", "6 --", "7 --", "8 --", "9 --", "10 --"},
         .sentence = "Five friends are studying in different grades in the school. Now read the graph and give the "
                     "answers of the questions.",
         .title = "5 Friends are studying in different grades",
         .itemAxis = "All the friends",
         .valueAxis = "Range of grade",
         .questions = {"Select the type of the graph", "In which grade, Jane is studying?",
                       "In which grade, Steve is studying?", "In which grade, Martha is studying?",
                       "In which grade, Jay is studying?", "In which grade, Martin is studying?",
                       "Who is studying in highest grade?", "Who is studying in lowest grade?",
                       "Who is studying in higher grade? Jane or Martha.",
                       "Who is studying in higher grade? Steve or Martin.",
                       "Who is studying in lower grade? Steve or Jay."},
         .factor = 1,
         .pairs = {{{1, 3}, {2, 5}, {2, 4}}}},
    }},
};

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
         .sentence = "In a quiz competition of 50 questions. Five students took part in. Now read the graph below "
                     "and give the answers of the questions.",
         .title = "The correct answers all the students got",
         .itemAxis = "Number of correct answers",
         .valueAxis = "All the students",
         .questions = {"Select the type of graph", "How many correct answers has Adam got?",
                       "How many correct answers has Andy got?", "How many correct answers has Sam got?",
                       "How many correct answers has Bill got?", "How many correct answers has Alan got?",
                       "Who got the highest correct answers?", "Who got the lowest correct answers?",
                       "Who got more marks Adam or Bill?", "Who got more marks Andy or Alan?",
                       "Who got less marks Sam or Bill?"},
         .factor = 5,
         .pairs = {{{1, 4}, {2, 5}, {3, 4}}}},
        {.items = {"Toronto", "London", "Windsor", "Kingston", "Waterloo"},
         .valueLabels = {"2", "4", "6", "8", "10", "12", "14", "16", "18", "20"},
         .sentence = "The graph below shows the temperature in Celsius of five cities. Now read the graph below and "
                     "give the answers of the questions.",
         .title = "The temperature in five cities in Ontario",
         .itemAxis = "Various temperature in Celsius",
         .valueAxis = "All the cities",
         .questions = {"Select the type of graph", "What is the temperature in Toronto?",
                       "What is the temperature in London?", "What is the temperature in Windsor?",
                       "What is the temperature in Kingston?", "What is the temperature in Waterloo?",
                       "Where is the highest temperature?", "Where is the lowest temperature?",
                       "Where is the highest temperature : Toronto or Windsor?",
                       "Where is the highest temperature : London or Waterloo?",
                       "Where is the lowest temperature : Windsor or Kingston?"},
         .factor = 2,
         .pairs = {{{1, 3}, {2, 5}, {3, 4}}}},
        {.items = {"Molly", "Andrew", "Kyle", "Charlie", "Glen"},
         .valueLabels = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"},
         .sentence = "In a burger eating contest. Five contestants took part in. Now read the graph below and give "
                     "the answers of the questions.",
         .title = "The Burger Eating Competition",
         .itemAxis = "Number of Burgers",
         .valueAxis = "All the contestants",
         .questions = {"Select the type of graph", "How many burgers has Molly eaten?",
                       "How many burgers has Andrew eaten?", "How many burgers has Kyle eaten?",
                       "How many burgers has Charlie eaten?", "How many burgers has Glen eaten?",
                       "Who has eaten the highest burgers?", "Who has eaten the lowest burgers?",
                       "Who has eaten more burgers Molly or Glen?", "Who has eaten more burgers Andrew or Charlie?",
                       "Who has eaten less burgers Kyle or Glen?"},
         .factor = 1,
         .pairs = {{{1, 5}, {2, 4}, {3, 5}}}},
    }},
};

const facility::Design& verticalDesign() { return barGraphDesign(kVertical); }
const facility::Design& horizontalDesign() { return barGraphDesign(kHorizontal); }

} // namespace

class graphform : public BarGraphScreen {
public:
    graphform() : BarGraphScreen(kVertical) {}
};
SB_REGISTER_FACILITY("graphform", graphform, verticalDesign)

class hgraphform : public BarGraphScreen {
public:
    hgraphform() : BarGraphScreen(kHorizontal) {}
};
SB_REGISTER_FACILITY("hgraphform", hgraphform, horizontalDesign)

} // namespace sb::fractions
