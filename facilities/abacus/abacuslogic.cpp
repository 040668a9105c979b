/*
 * Supplies the numbers, wording and screen places for the abacus, shop, basket, division and
 * things problems, and reads typed answers back, without needing a screen. Randomness comes in
 * from the caller as Draws and Shuffle, so the functions keep no generator of their own. A drawn
 * problem is a plain value that the caption, question and story functions turn into text. Shuffled
 * orders and the picture, name and colour tables are read from element 1, with element 0 as
 * filler; the level and pair tables start at 0 and have their index shifted and bounded first.
 * Screen problems and sheets take their ranges from the same level tables, so a change there
 * reaches both.
 */
#include "facilities/abacus/abacuslogic.h"

#include "platform/kept.h"

#include <algorithm>

namespace sb::abacus {

namespace {
QString num(int n) { return QString::number(n); }

// The result lies in base to base + count - 1: a count of 6 and a base of 10 give 10 to 15.
int draw(Draws& draws, int count, int base) { return draws.below(count) + base; }
} // namespace

std::optional<int> boxNumber(const QString& text) {
    if (text.isEmpty()) return std::nullopt;
    long long v = 0;
    // Counts digits after the leading zeros, so "007" has one and reads as 7, while "000" has none
    // and reads as 0.
    int significant = 0;
    for (QChar c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        if (v == 0 && c == '0') continue;
        if (++significant > 9) return std::nullopt; // more than any answer here: wrong, never an overflow
        v = v * 10 + (c.unicode() - '0');
    }
    // At most nine digits got here, so the largest value is 999999999, which fits an int.
    return int(v);
}

Mark judge(const QString& text, int expected) {
    if (text.isEmpty()) return Mark::Empty;
    const auto v = boxNumber(text);
    // Text that is no number gives an empty optional and so counts as wrong, as a wrong number
    // does.
    return v && *v == expected ? Mark::Right : Mark::Wrong;
}

// The rod is changed in place, so a later click goes on from where this one stopped. With 10 balls
// on the left and a click on ball 7, balls 9, 8 and 7 move to 12435, 11875 and 11315, leaving
// leftCount 7 and rightOffset 1680. A click on a ball that has already gone over returns no moves.
std::vector<std::pair<int, int>> takeAway(TakeAwayRod& rod, int index) {
    std::vector<std::pair<int, int>> moves;
    // The second condition stops a negative index from taking the count below zero.
    while (rod.leftCount > index && rod.leftCount > 0) {
        moves.push_back({rod.leftCount - 1, kTakeAwayLeft - rod.rightOffset});
        rod.rightOffset += kPitch;
        --rod.leftCount;
    }
    return moves;
}

QStringList subtractionRows(Draws& draws, const Shuffle& shuffle) {
    const auto p = shuffle(kRods); // the minuends of the screen's rods
    QStringList rows;
    for (int r = 1; r <= kRods; ++r) {
        const int m = p[std::size_t(r)];
        // The number taken away is drawn from 1 to m, so a row can come to 0 but never below it.
        rows << num(m) + " - " + num(draw(draws, m, 1));
    }
    return rows;
}

QStringList addNFields(const Shuffle& shuffle, int n) {
    const auto q = shuffle(10);
    QStringList f;
    // Both passes read the one order drawn above, so fields 11 to 20 repeat fields 1 to 10
    // exactly.
    for (int pass = 0; pass < 2; ++pass)
        for (int k = 1; k <= 10; ++k) f << num(q[std::size_t(k)]);
    for (int k = 21; k <= 40; ++k) f << num(n);
    return f;
}

QStringList circleRows(const Shuffle& shuffle, bool tenCircles) {
    QStringList rows;
    if (tenCircles) {
        const auto a = shuffle(10);
        const auto b = shuffle(10);
        for (int k = 1; k <= 10; ++k) rows << num(a[std::size_t(k)]) + " + " + num(b[std::size_t(k)]);
        return rows;
    }
    // Four orders of 5 fill ten rows: a pairs with c in the first five, b with d in the last five.
    // Each number from 1 to 5 therefore stands twice in each column, and no sum exceeds 10.
    const auto a = shuffle(5), b = shuffle(5), c = shuffle(5), d = shuffle(5);
    for (int k = 1; k <= 5; ++k) rows << num(a[std::size_t(k)]) + " + " + num(c[std::size_t(k)]);
    for (int k = 1; k <= 5; ++k) rows << num(b[std::size_t(k)]) + " + " + num(d[std::size_t(k)]);
    return rows;
}

Shop drawShop(Draws& draws, const Shuffle& shuffle) {
    Shop s;
    const auto p = shuffle(10);
    for (int k = 1; k <= 6; ++k) s.things[std::size_t(k)] = p[std::size_t(k)];
    shuffle(10); // drawn and not used, as the screen always has
    for (int k = 1; k <= 6; ++k) {
        draws.reseedFromClock();
        // The draw runs from 1 to 10 whatever the shop holds, and the smaller number wins: with 3
        // things and a draw of 7, 3 are bought. Small stocks are thus often bought out completely.
        s.bought[std::size_t(k)] = std::min(draw(draws, 10, 1), s.things[std::size_t(k)]);
    }
    return s;
}

// The order matches the kind numbers 1 to 5 that drawBasketProblem draws. Plurals must end in the
// one letter that basketQuestion cuts off for a single thing, scissors excepted.
const std::array<ThingKind, 6> kBasketKinds = {{{"", "", ""},
                                                {"/hat.jpg", "hats", "Hats"},
                                                {"/bulb.jpg", "bulbs", "Bulbs"},
                                                {"/pencil.jpg", "pencils", "Pencils"},
                                                {"/scissor.jpg", "scissors", "Scissors"},
                                                {"/eraser.jpg", "erasers", "Erasers"}}};

// A kind outside 1 to 5 reads as the nearest one, so the filler element is never used: 0 gives
// hats and 9 gives erasers.
static const ThingKind& basketKind(int kind) { return kBasketKinds[std::size_t(std::clamp(kind, 1, 5))]; }

QString basketQuestion(int kind, int baskets, int perBasket) {
    const QString plural = basketKind(kind).plural;
    // One thing needs the singular: "hats" loses its last letter and gives "1 hat", but scissors
    // have no such form and become "1 pair of scissors".
    const QString each = perBasket != 1          ? num(perBasket) + " " + plural
                         : plural == "scissors" ? QString("1 pair of scissors")
                                                : "1 " + plural.chopped(1);
    return "Jane picks " + num(baskets) + " baskets. She puts " + each + " in each basket. Find the total " + plural +
           ".";
}

QString basketTotalLine(int kind, int baskets, int perBasket) {
    return QString("Total ") + basketKind(kind).title + " -> " + num(baskets) + " x " + num(perBasket) + " :";
}

QString perBasketLine(int kind) { return QString("Total ") + basketKind(kind).title + " in each basket :"; }

std::pair<int, int> thingPlace(int n) {
    // Things stack from the bottom up in rows of three, and the tenth sits alone above the middle
    // column. Element 0 repeats the first place and only fills the index.
    static constexpr std::array<std::pair<int, int>, 11> places = {{{480, 1560},
                                                                    {480, 1560},
                                                                    {990, 1560},
                                                                    {1500, 1560},
                                                                    {480, 1070},
                                                                    {990, 1070},
                                                                    {1500, 1070},
                                                                    {480, 540},
                                                                    {990, 540},
                                                                    {1500, 540},
                                                                    {990, 10}}};
    return places[std::size_t(std::clamp(n, 1, 10))];
}

BasketProblem drawBasketProblem(Draws& draws, const Shuffle& shuffle) {
    BasketProblem p;
    const auto kinds = shuffle(5);
    p.kind = kinds[std::size_t(draws.below(5) + 1)];
    const auto counts = shuffle(10);
    p.baskets = counts[std::size_t(draws.below(10) + 1)];
    // Both counts are picked from the same order but at separately drawn places, so they may be
    // equal.
    p.perBasket = counts[std::size_t(draws.below(10) + 1)];
    return p;
}

QStringList basketSheetProblems(Draws& draws) {
    // Scales a fraction to the whole range, both ends included: for 10 and 2 there are 9 values,
    // and a fraction of 0.5 gives 4 + 2 = 6. The upper bound comes first in the arguments.
    auto between = [&draws](int upper, int lower) { return int(draws.next() * (upper - lower + 1)) + lower; };
    QStringList q;
    int a = between(4, 1), c = between(4, 1);
    q << "One box contains " + num(a) + " juice boxes. How many juice boxes can stay in " + num(c) + " boxes?";
    a = between(8, 1), c = between(8, 1);
    q << "One box contains " + num(a) + " candles. How many candles can stay in " + num(c) + " boxes?";
    a = between(10, 2), c = between(10, 2);
    q << "One box contains " + num(a) + " balls. How many balls can stay in " + num(c) + " boxes?";
    return q;
}

// The plurals begin with a space because divisionQuestion puts them straight after a number; the
// basket plurals do not.
const std::array<GroupKind, 6> kGroupKinds = {{{"", "", "", ""},
                                               {" chicks", "Total Chicks :", "Chicks in Each Group :", "/1.jpg"},
                                               {" donuts", "Total Donuts :", "Donuts in Each Group :", "/2.jpg"},
                                               {" flags", "Total Flags :", "Flags in Each Group :", "/3.jpg"},
                                               {" letters", "Total Letters :", "Letters in Each Group :", "/4.jpg"},
                                               {" houses", "Total Houses :", "Houses in Each Group :", "/5.jpg"}}};

DivisionProblem drawDivision(Draws& draws) {
    DivisionProblem p;
    p.groups = draw(draws, 10, 1);
    p.size = draw(draws, 10, 1);
    // The total is built from the two factors instead of being drawn, so it always divides evenly:
    // 7 groups of 4 give 28.
    p.total = p.groups * p.size;
    draws.reseedFromClock();
    p.kind = draw(draws, 5, 1);
    return p;
}

// The text gives the total and the group size; the answer the child must find is p.groups.
QString divisionQuestion(const DivisionProblem& p) {
    const QString things = kGroupKinds[std::size_t(std::clamp(p.kind, 1, 5))].plural;
    return "Suppose there are " + num(p.total) + things + " and you divide them into groups of " + num(p.size) +
           things + ". How many groups can you make?";
}

const std::array<std::array<int, 3>, 11> kGroupColours3 = {{{0, 0, 0},
                                                            {51, 153, 255},
                                                            {0, 204, 204},
                                                            {255, 255, 0},
                                                            {255, 128, 0},
                                                            {102, 0, 254},
                                                            {0, 153, 0},
                                                            {178, 102, 255},
                                                            {204, 0, 0},
                                                            {178, 255, 102},
                                                            {153, 255, 204}}};

// Buttons run in rows of 16, counted from 1. Button 17 starts the second row at (720, 4960), and
// button 100 is the fourth in the seventh row, at (3180, 9760).
std::pair<int, int> buttonPlace(int i) {
    const int c = (i - 1) % 16, r = (i - 1) / 16;
    return {720 + 820 * c, 4000 + 960 * r};
}

// Uses the same grid as buttonPlace, 45 further left and 55 higher, so the frame shows around its
// button. The two pitches must change together. The frame of button 100 ends at 9705 + 855 =
// 10560, inside kDivisionPaper, which ends at 10620.
std::pair<int, int> framePlace(int i) {
    const int c = (i - 1) % 16, r = (i - 1) / 16;
    return {675 + 820 * c, 3945 + 960 * r};
}

// With groups of 4, buttons 1 to 4 give 1 and button 5 gives 2. A size of zero or less gives 0 and
// avoids the division.
int groupOf(int i, int size) { return size > 0 ? (i - 1) / size + 1 : 0; }

Pair elephantPair(int d) {
    // Draws 2 to 36; the pair of 8 groups that did not divide counts 16.
    const std::vector<Pair>& table = keptOnce([] {
        std::vector<Pair> t;
        auto add = [&](int groups, std::initializer_list<int> counts) {
            for (int c : counts) t.push_back({c, groups});
        };
        add(2, {4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24});
        add(3, {6, 9, 12, 15, 18, 21, 24});
        add(4, {8, 12, 16, 20, 24});
        add(5, {10, 15, 20});
        add(6, {12, 18, 24});
        add(7, {14, 21});
        add(8, {16, 24});
        add(9, {18});
        add(10, {20});
        return t;
    });
    // The table has 35 pairs, one for each draw from 2 to 36, so its length and these bounds must
    // change together. Draw 13 reads element 11, the pair of 6 in 3 groups; draw 1 gives the same
    // pair as draw 2.
    return table[std::size_t(std::clamp(d, 2, 36) - 2)];
}

Pair bearPair(int d) {
    const std::vector<Pair>& table = keptOnce([] {
        std::vector<Pair> t;
        auto add = [&](int groups, std::initializer_list<int> counts) {
            for (int c : counts) t.push_back({c, groups});
        };
        add(2, {26, 30, 32, 34, 36, 38, 40});
        add(3, {27, 30, 33, 36, 39, 42, 45});
        add(4, {28, 32, 36, 40, 44, 48});
        add(5, {30, 35, 40, 45, 50, 55, 60});
        add(6, {30, 36, 42, 48, 54, 60});
        add(7, {28, 35, 35, 42, 49, 56});
        add(8, {32, 40, 48, 56});
        add(9, {36, 45, 54});
        add(10, {30, 40, 50, 60});
        return t;
    });
    // The 50 pairs answer draws 2 to 51. The pair of 35 in 7 groups is listed twice and counts
    // twice, for draws 36 and 37, so dropping one would leave draw 51 past the end.
    return table[std::size_t(std::clamp(d, 2, 51) - 2)];
}

namespace {
// The child shares the animals out and writes how many each group gets.
QString groupQuestion(Pair p, const QString& animals) {
    // The child's answer is count / groups, which is whole for the pairs in both tables.
    return "There are " + num(p.count) + " " + animals + ". Divide them into " + num(p.groups) +
           " equal groups. How many " + animals + " are in each group?";
}
} // namespace

QString elephantQuestion(Pair p) { return groupQuestion(p, "elephants"); }
QString bearQuestion(Pair p) { return groupQuestion(p, "bears"); }

namespace {
// Keeps the index within 0 to 2 for any level, so the three-row level tables need no check of
// their own.
int levelIndex(int level) { return level == 2 || level == 3 ? level - 1 : 0; }

int drawIn(Draws& draws, CountRange r) { return draw(draws, r.width(), r.fewest); }

// A sheet's number, seeded from the clock as its sheet always was.
int sheetNumber(Draws& draws, CountRange r) {
    draws.reseedFromClock();
    return int(draws.next() * r.width()) + r.fewest;
}
} // namespace

const CountRange& takeAwayLevel(int level) {
    static constexpr CountRange kLevels[3] = {{1, 10}, {10, 15}, {16, 20}};
    // The table is static, so the reference handed out stays good after the call.
    return kLevels[levelIndex(level)];
}

TakeAwayProblem drawTakeAway(Draws& draws, int level) {
    const CountRange& l = takeAwayLevel(level);
    TakeAwayProblem p;
    p.total = drawIn(draws, l);
    // A number above the total is thrown away and drawn again, not cut down to the total, which
    // would make results of 0 too common. With a total of 12 at level 2, a draw of 14 is repeated
    // and a draw of 9 is kept. The loop can end because every total is at least 1.
    do p.taken = draw(draws, l.most, 1);
    while (p.taken > p.total);
    return p;
}

std::array<int, 9> subtractionSheetNumbers(Draws& draws, int level) {
    const CountRange& l = takeAwayLevel(level);
    std::array<int, 9> v{};
    for (int p = 0; p < 4; ++p) {
        // Only the easy level is changed here: its range of 1 to 10 becomes 2 to 10. A total of at
        // least 2 also keeps the next range, 2 to total, from being empty.
        const int total = sheetNumber(draws, {std::max(l.fewest, kSheetFewest), l.most});
        v[std::size_t(2 * p + 1)] = total;
        v[std::size_t(2 * p + 2)] = sheetNumber(draws, {kSheetFewest, total});
    }
    return v;
}

// readTakeAwayCaption takes this text apart at its spaces, so the spaces around the minus sign
// must stay.
QString takeAwayCaption(const TakeAwayProblem& p) { return num(p.total) + " - " + num(p.taken) + " = "; }

std::optional<TakeAwayProblem> readTakeAwayCaption(const QString& caption) {
    const QStringList parts = caption.split(' ', Qt::SkipEmptyParts);
    // "12 - 5 = " splits into "12", "-", "5" and "="; the equals sign is not required.
    if (parts.size() < 3 || parts[1] != "-") return std::nullopt;
    const auto n = boxNumber(parts[0]), t = boxNumber(parts[2]);
    // A total of 20 is the most the hard level draws and the last place takeAwayPlace is meant
    // for.
    if (!n || !t || *t > *n || *n > 20) return std::nullopt;
    return TakeAwayProblem{*n, *t};
}

std::pair<int, int> takeAwayPlace(int left, int top, int k) {
    // Two rows of ten: thing 10 ends the first row at left + 12465, and thing 11 starts the second
    // at left, 1410 lower.
    if (k <= 10) return {left + (k - 1) * 1385, top};
    return {left + (k - 11) * 1385, top + 1410};
}

// Each label ends in a space so that a number can follow it directly.
const std::array<CakeKind, 17> kCakeKinds = {{{"", ""},
                                              {"Total Bags : ", "bag"},
                                              {"Total Boards : ", "board"},
                                              {"Total Caps : ", "cap"},
                                              {"Total Diaries : ", "diary"},
                                              {"Total Globes : ", "globe"},
                                              {"Total Glues : ", "glue"},
                                              {"Total Markers : ", "marker"},
                                              {"Total Pens : ", "pen"},
                                              {"Total Scissors : ", "scissor"},
                                              {"Total Plants : ", "plant"},
                                              {"Total Juices : ", "juice"},
                                              {"Total T-shirts : ", "tshirt"},
                                              {"Total Binoculars : ", "bino"},
                                              {"Total Popsicles : ", "popsi"},
                                              {"Total Cupcakes : ", "cupcake"},
                                              {"Total Cones : ", "cone"}}};

const AddLevel& addLevel(int level) {
    static constexpr AddLevel kLevels[3] = {{{1, 5}, {1, 5}}, {{6, 10}, {6, 10}}, {{8, 11}, {5, 11}}};
    return kLevels[levelIndex(level)];
}

std::pair<int, int> drawAddCounts(Draws& draws, int level) {
    const AddLevel& l = addLevel(level);
    // The first group is drawn in a statement of its own, which makes plain that it uses the
    // earlier draw.
    const int a = drawIn(draws, l.first);
    return {a, drawIn(draws, l.second)};
}

std::array<int, 9> additionSheetNumbers(Draws& draws, int level) {
    const AddLevel& l = addLevel(level);
    // Narrows a level's range to what a sheet can word and hold: 1 to 5 becomes 2 to 5, 8 to 11
    // becomes 8 to 10, and 6 to 10 stays as it is.
    auto onSheet = [](CountRange r) {
        return CountRange{std::max(r.fewest, kSheetFewest), std::min(r.most, kAddSheetMost)};
    };
    std::array<int, 9> v{};
    for (int p = 0; p < 4; ++p) {
        // Story p, counted from 0, owns elements 2p + 1 and 2p + 2, so the last story fills 7 and
        // 8 and element 0 stays 0.
        v[std::size_t(2 * p + 1)] = sheetNumber(draws, onSheet(l.first));
        v[std::size_t(2 * p + 2)] = sheetNumber(draws, onSheet(l.second));
    }
    return v;
}

std::array<Story, 4> subtractionStories(const std::array<int, 9>& v, bool solution) {
    std::array<Story, 4> s;
    const QString end = solution ? " : " : " :";
    for (int p = 0; p < 4; ++p) {
        const int a = v[std::size_t(2 * p + 1)], b = v[std::size_t(2 * p + 2)];
        // The larger number is taken as the total whichever comes first in the pair, so the answer
        // cannot be negative.
        const int g = std::max(a, b), k = std::min(a, b);
        Story& st = s[std::size_t(p)];
        st.shown = g;
        st.answer = g - k;
        // The crossed pictures are the last k of the row: with 9 shown and 4 taken away, crossing
        // starts at picture 6 and leaves 5 uncrossed.
        st.crossFrom = k > 0 ? g - k + 1 : 0;
        switch (p) {
        case 0:
            st.sentence = "Stephanie has " + num(g) + " lollipops.";
            st.question = "She gave " + num(k) + " lollipops to her friends. How many does she have now" + end;
            break;
        case 1:
            st.sentence = "There are " + num(g) + " cupcakes in the bakery shop.";
            st.question = "At the end of the day the vendor sold " + num(k) +
                          " cupcakes. How many cupcakes are in the shop now" + end;
            break;
        case 2:
            st.sentence = "The teacher has " + num(g) + " markers.";
            // The wording depends on the order of the pair: equal numbers, or a smaller one first,
            // give "She has given".
            st.question = QString(a > b ? "She gave " : "She has given ") + num(k) +
                          " markers to the students. How many markers does she have now" + end;
            break;
        default:
            st.sentence = "In the bus terminal there are " + num(g) + " buses.";
            st.question = num(k) + " buses have gone. How many buses are left in the bus terminal" + end;
        }
    }
    return s;
}

std::array<QString, 9> additionSentences(const std::array<int, 9>& v) {
    auto n = [&](int k) { return num(v[std::size_t(k)]); };
    // The empty first element lets sentence k use number k: odd sentences tell the first group of
    // a story, even ones the second.
    return {"",
            "There are " + n(1) + " bicycles in the store.",
            "and " + n(2) + " new bicycles have arrived in the store.",
            "Jennifer has " + n(3) + " story-books.",
            "and her grand-father has given " + n(4) + " story-books.",
            "There are " + n(5) + " ducks in the pond.",
            "and " + n(6) + " ducks have come in the pond.",
            "There are " + n(7) + " chairs in the office.",
            "The manager has purchased " + n(8) + " new chairs."};
}

} // namespace sb::abacus
