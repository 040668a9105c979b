/*
 * Works a column addition or subtraction of two to four digits and records the caption, visibility
 * and strike-through of each label on the step panels. The name tables say which label shows which
 * column in which panel; the solvers compute the columns and write them into a Board under those
 * names. Later solutionRow reads the last panel back through a LabelReader and flattens it into a
 * list row, so the tables, the solvers and the row layout have to change together. The solvers
 * take their input as given: both texts need exactly the level's number of digits, and a
 * subtraction's top must not be the smaller.
 */
#include "facilities/addsub/columnwork.h"

#include <algorithm>


namespace sb::addsub {

// Inserting under a key that is already there replaces its caption and both flags, so the last
// write to a label wins.
void Board::set(const QString& key, const QString& caption, bool visible, bool struck) {
    m_labels.insert(key, LabelText{caption, visible, struck});
}

// ------------------------------------------------------------- label names

namespace {

// Panel k belongs to the k-th column from the units, while the entries inside a panel run from the
// highest place on the left. In the first 2-digit panel etop1 stands over the tens, because the
// units total carries there, and ea1 takes the units answer. Levels below four digits leave the
// tail of each four-entry array null, so a loop must stop at the level's digit count before it
// tests a name's first character.
ColumnNames additionNames(Level level) {
    switch (level) {
    case Level::E:
        return {.digits = 2, .topNumber = "lblen1", .bottomNumber = "lblen2",
                .panels = {
                    {{"etn3", "etn4"}, {"ebn3", "ebn4"}, {"etop1", ""}, {"", "ea1"}},
                    {{"etn5", "etn6"}, {"ebn5", "ebn6"}, {"etop2", ""}, {"ea3", "ea2"}},
                }};
    case Level::M:
        return {.digits = 3, .topNumber = "lblmn1", .bottomNumber = "lblmn2",
                .panels = {
                    {{"mtn4", "mtn5", "mtn6"}, {"mbn4", "mbn5", "mbn6"}, {"", "mtop1", ""}, {"", "", "ma1"}},
                    {{"mtn7", "mtn8", "mtn9"}, {"mbn7", "mbn8", "mbn9"}, {"mtop3", "mtop2", ""}, {"", "ma3", "ma2"}},
                    {{"mtn10", "mtn11", "mtn12"}, {"mbn10", "mbn11", "mbn12"}, {"mtop5", "mtop4", ""},
                     {"ma6", "ma5", "ma4"}},
                }};
    case Level::H:
        return {.digits = 4, .topNumber = "lbln1", .bottomNumber = "lbln2",
                .panels = {
                    {{"tn1(3)", "tn2(3)", "tn3(3)", "tn4(3)"}, {"bn1(3)", "bn2(3)", "bn3(3)", "bn4(3)"},
                     {"", "", "t1", ""}, {"", "", "", "b1"}},
                    {{"tn1(5)", "tn2(5)", "tn3(5)", "tn4(5)"}, {"bn1(5)", "bn2(5)", "bn3(5)", "bn4(5)"},
                     {"", "t4", "t3", ""}, {"", "", "b4", "b3"}},
                    {{"tn1(7)", "tn2(7)", "tn3(7)", "tn4(7)"}, {"bn1(7)", "bn2(7)", "bn3(7)", "bn4(7)"},
                     {"t9", "t8", "t7", ""}, {"", "b9", "b8", "b7"}},
                    {{"tn1(9)", "tn2(9)", "tn3(9)", "tn4(9)"}, {"bn1(9)", "bn2(9)", "bn3(9)", "bn4(9)"},
                     {"t15", "t14", "t13", ""}, {"b16", "b15", "b14", "b13"}},
                }};
    }
    return {};
}

// Unlike addition, the units column has a label above it too, since its own digit can be struck
// and replaced. Each panel also names the label above the next column to the left, where there is
// one, because a borrow changes both columns at once. There is one condition label fewer than
// there are panels.
ColumnNames subtractionNames(Level level) {
    switch (level) {
    case Level::E:
        return {.digits = 2, .topNumber = "lblen1", .bottomNumber = "lblen2",
                .panels = {
                    {{"etn1", "etn2"}, {"ebn1", "ebn2"}, {"etop2", "etop1"}, {"", "ea1"}},
                    {{"etn3", "etn4"}, {"ebn3", "ebn4"}, {"etop4", "etop3"}, {"ea3", "ea2"}},
                },
                .conditions = {"et1"}, .explanation = "lblecondition"};
    case Level::M:
        return {.digits = 3, .topNumber = "lblmn1", .bottomNumber = "lblmn2",
                .panels = {
                    {{"mtn1", "mtn2", "mtn3"}, {"mbn1", "mbn2", "mbn3"}, {"", "mtop2", "mtop1"}, {"", "", "ma1"}},
                    {{"mtn4", "mtn5", "mtn6"}, {"mbn4", "mbn5", "mbn6"}, {"mtop5", "mtop4", "mtop3"},
                     {"", "ma3", "ma2"}},
                    {{"mtn7", "mtn8", "mtn9"}, {"mbn7", "mbn8", "mbn9"}, {"mtop8", "mtop7", "mtop6"},
                     {"ma6", "ma5", "ma4"}},
                },
                .conditions = {"mt1", "mt2"}, .explanation = "lblmcondition"};
    case Level::H:
        return {.digits = 4, .topNumber = "lbln1", .bottomNumber = "lbln2",
                .panels = {
                    {{"htn1", "htn2", "htn3", "htn4"}, {"hbn1", "hbn2", "hbn3", "hbn4"}, {"", "", "htop2", "htop1"},
                     {"", "", "", "ha1"}},
                    {{"htn5", "htn6", "htn7", "htn8"}, {"hbn5", "hbn6", "hbn7", "hbn8"},
                     {"", "htop5", "htop4", "htop3"}, {"", "", "ha3", "ha2"}},
                    {{"htn9", "htn10", "htn11", "htn12"}, {"hbn9", "hbn10", "hbn11", "hbn12"},
                     {"htop9", "htop8", "htop7", "htop6"}, {"", "ha6", "ha5", "ha4"}},
                    {{"htn13", "htn14", "htn15", "htn16"}, {"hbn13", "hbn14", "hbn15", "hbn16"},
                     {"htop13", "htop12", "htop11", "htop10"}, {"ha10", "ha9", "ha8", "ha7"}},
                },
                .conditions = {"ht1", "ht2", "ht3"}, .explanation = "lblhcondition"};
    }
    return {};
}

// A position past the end or a character that is not a digit counts as 0. Only this lookup is that
// lenient: the solvers also copy characters with at(), which needs the full length.
int digitAt(const QString& number, int i) {
    return i < number.size() && number.at(i).isDigit() ? number.at(i).digitValue() : 0;
}

} // namespace

const ColumnNames& columnNames(Op op, Level level) {
    // Both sets of tables are built once, on the first call, and live until the program ends, so
    // callers may keep the returned reference.
    static const ColumnNames add[3] = {additionNames(Level::E), additionNames(Level::M), additionNames(Level::H)};
    static const ColumnNames sub[3] = {subtractionNames(Level::E), subtractionNames(Level::M),
                                       subtractionNames(Level::H)};
    // The enum values are the digit counts 2, 3 and 4, which makes E, M and H the indexes 0, 1 and
    // 2. The arrays above must stay in that order.
    const int i = digitsOf(level) - 2;
    return op == Op::Add ? add[i] : sub[i];
}

const LevelRange& levelRange(Level level) {
    static constexpr LevelRange kLevels[3] = {{10, 99}, {100, 999}, {1000, 9999}};
    // The clamp keeps the index within the table even for a value outside the enum; 2, 3 and 4
    // pass unchanged.
    return kLevels[std::clamp(digitsOf(level), 2, 4) - 2];
}

int solutionColumns(Op op, Level level) {
    const int d = digitsOf(level);
    // Must equal the number of cells solutionRow returns. Addition has the two numbers, d-1
    // carries and three runs of d digits, so 4d+1, or 9 for two digits. Subtraction has the two
    // numbers and five runs of d cells, so 5d+2, or 12.
    return op == Op::Add ? 4 * d + 1 : 5 * d + 2;
}

// ------------------------------------------------------------- addition

const char* const kAdditionCondition =
    "CONDITION: Add the numbers in the grey bar and find the total. If the total is greater than 9, write its "
    "right digit under the line and carry its left digit to the top of the next number. If the total is 9 or "
    "less, write it under the line: nothing (or zero) is carried to the top of the next number. If there is no "
    "next number, then put the whole total under the line.";

// One pass per panel, each adding one column and then writing the state reached so far. For 58 +
// 67 the first pass totals 15, puts 5 under the units and carries 1 over the tens; the second
// totals 1 + 5 + 6 = 12 and writes it whole, which makes the answer 125.
Board solveAddition(Level level, const QString& top, const QString& bottom) {
    const ColumnNames& n = columnNames(Op::Add, level);
    const int d = n.digits;
    Board b;
    b.set(n.topNumber, top);
    b.set(n.bottomNumber, bottom);
    b.set("lblque", top + " + " + bottom + " = ");

    // Columns are counted from the left here: column d-1 is the units.
    std::array<QString, 4> carry{}; // carry written over column c
    // Text rather than numbers, because the leftmost entry may hold two digits and columns not yet
    // worked stay empty.
    std::array<QString, 4> result{};
    for (int k = 0; k < d; ++k) {
        const int col = d - 1 - k; // the column this panel works
        // The units column has nothing to its right, so it takes no carry. For the others the
        // previous pass has already filled carry[col], which is why the columns must be worked
        // from right to left.
        const int s = (col < d - 1 ? carry[col].toInt() : 0) + digitAt(top, col) + digitAt(bottom, col);
        if (col == 0) {
            result[col] = QString::number(s); // the leftmost total stands whole
        } else if (s < 10) {
            result[col] = QString::number(s);
            carry[col - 1] = "0";
        } else {
            // A column totals at most 9 + 9 + 1 = 19, so the carry can only be 0 or 1.
            result[col] = QString::number(s % 10);
            carry[col - 1] = "1";
        }
        // The panel is written after its column has been added, as it shows that column's result
        // and the carry just placed over the next one.
        const PanelNames& p = n.panels[std::size_t(k)];
        for (int c = 0; c < d; ++c) {
            b.set(p.top[c], QString(top.at(c)));
            b.set(p.bottom[c], QString(bottom.at(c)));
            // A column without a label of this kind has an empty name in the table and is skipped,
            // so no entry with an empty key reaches the Board.
            if (*p.above[c]) b.set(p.above[c], carry[c]);
            if (*p.result[c]) b.set(p.result[c], result[c]);
        }
    }
    QString sum;
    // Joining the texts gives the true sum, because only the leftmost entry can be longer than one
    // digit: 12 and 5 read 125.
    for (int c = 0; c < d; ++c) sum += result[c];
    b.set("lblans", top + " + " + bottom + " = " + sum);
    return b;
}

// ------------------------------------------------------------- subtraction

namespace {

// One column's working, the borrow flowing in from the column on its right.
struct Column {
    // The original digits are kept and the borrow is held in two flags, so the same column can
    // give the struck digit, the new value above it and the answer.
    int top = 0, bottom = 0;
    bool borrowIn = false; // one was taken away for the column on the right
    bool needs = false;    // too small: 10 added
    // The number that replaces the digit once borrowing is done. A top digit 0 that both gives one
    // away and receives ten becomes 0 - 1 + 10 = 9.
    int value() const { return top - (borrowIn ? 1 : 0) + (needs ? 10 : 0); }
    bool struck() const { return borrowIn || needs; }
    // Stays within 0 to 9 when the top number is not the smaller: a column that receives ten was
    // below its bottom digit, so the difference stays under 10.
    int result() const { return value() - bottom; }
};

// Goes from the units leftwards, since each column must know whether its right neighbour borrowed.
// In 502 - 147 the units become 12, the tens 0 - 1 + 10 = 9 and the hundreds 5 - 1 = 4, giving 5,
// 5 and 3 from right to left.
std::vector<Column> workColumns(const QString& top, const QString& bottom, int d) {
    std::vector<Column> cols(static_cast<std::size_t>(d));
    bool borrow = false;
    for (int c = d - 1; c >= 0; --c) {
        Column& col = cols[std::size_t(c)];
        col.top = digitAt(top, c);
        col.bottom = digitAt(bottom, c);
        col.borrowIn = borrow;
        // The leftmost column never borrows: the top number is not the smaller.
        col.needs = c > 0 && col.top - (borrow ? 1 : 0) < col.bottom;
        // Handed to the next column on the left, which reads it as borrowIn before deciding
        // whether it needs ten itself.
        borrow = col.needs;
    }
    return cols;
}

QString caption(const char* title, const QString& code) { return QString(title) + "\r\n" + code; }

// The numbered conditions each panel applied, as the screens name them.
std::vector<QString> conditionCaptions(Level level, const std::vector<Column>& cols) {
    const int d = int(cols.size());
    // Counts from the units, whereas cols is stored from the highest place; col(0) is the last
    // element.
    auto col = [&](int fromUnits) -> const Column& { return cols[std::size_t(d - 1 - fromUnits)]; };
    // Nothing can be taken from the units, so u means they received ten. The tens are then always
    // struck too, because that ten came from them.
    const bool u = col(0).struck(), t = col(1).struck();
    switch (level) {
    case Level::E: return {caption("Condition", u ? "2" : "1")};
    case Level::M: {
        const bool h = col(2).struck();
        // If the units are untouched, struck tens can only mean that the tens themselves needed
        // ten.
        const QString first = u ? "2,3" : t ? "1,2" : "1";
        // Stays as it is only when no column is struck. Among the other cases, 502 - 147 strikes
        // all three columns and gives 2,3,4; 552 - 147 leaves the hundreds alone and gives 2,3,5;
        // 527 - 143 leaves the units alone and gives 1,2,3.
        QString second = "Condition\r\n1";
        if (u && t && h) second = caption("Conditions", "2,3,4");
        else if (u && t) second = caption("Conditions", "2,3,5");
        else if (t && h) second = caption("Conditions", "1,2,3");
        return {caption("Condition", first), second};
    }
    case Level::H: {
        // Comparing value() with 9 tells the two kinds of struck column apart. One that only gave
        // one away holds at most 9 - 1 = 8, while one that received ten holds at least 0 - 1 + 10
        // = 9.
        const Column &tens = col(1), &hundreds = col(2);
        // The code grows by one number per panel, and each caption repeats what came before. 5002
        // - 1467 shows 2,3 then 2,3,3 then 2,3,3,4; 5837 - 1254 shows 1,2 then 1,2,3 then 1,2,3,5.
        QString code = u ? "2,3" : t ? "1,2" : "1,1";
        const QString first = code;
        // The hundreds, as the tens left them.
        if (tens.struck() && tens.value() < 9) code += ",5";
        else if (tens.struck()) code += hundreds.needs ? ",3" : tens.borrowIn ? ",4" : ",3";
        else code += hundreds.needs ? ",2" : ",1";
        // A copy is taken here because code is extended again below for the third caption.
        const QString second = code;
        // The thousands, as the hundreds left them.
        if (!hundreds.struck()) code += ",1";
        else if (hundreds.value() >= 9) code += hundreds.borrowIn ? ",4" : ",3";
        else code += ",5";
        return {caption("Condition", first), caption("Condition", second), caption("Condition", code)};
    }
    }
    return {};
}

// Every condition but the last is followed by a blank line; the 4-digit
// screen leaves one after its last as well.
QString joinedTexts(std::initializer_list<const char*> texts, bool blankAfterLast = false) {
    QString s;
    int i = 0;
    for (const char* t : texts) {
        s += t;
        // The counter is raised before the comparison, so it equals the size at the last text and
        // the separator is left out there unless blankAfterLast is set.
        if (++i < int(texts.size()) || blankAfterLast) s += "\r\n\r\n";
    }
    return s;
}

} // namespace

// Returns the whole list for the level, whichever conditions a problem uses. The numbers put
// together in conditionCaptions refer to the numbers in these texts, so renumbering a condition
// means changing both.
QString subtractionExplanation(Level level) {
    switch (level) {
    case Level::E:
        return joinedTexts({
            "CONDITION:1 - When you start to subtract from the right side and if all the top numbers are greater "
            "than the bottom numbers then just subtract all the bottom numbers from all the top numbers.",
            "CONDITION:2 - When you start to subtract from the right side in two digits subtraction and if the "
            "first time any top number is less than bottom number, then add 10 in the top number then subtract "
            "bottom number from the top number, then just decrease one from the next top number and subtract next "
            "the bottom number from it.",
        });
    case Level::M:
        return joinedTexts({
            "Condition:1 - When you start to subtract from the right side and if the top number is greater than "
            "the bottom number, then just subtract the bottom number from the top number",
            "Condition:2 - When you start to subtract from the right side and if the first time any top number is "
            "less than bottom number, then add 10 in top number then subtract bottom number from the top number",
            "Condition:3 - Once you have added 10 in the top number in any subtraction problem, then there are two "
            "conditions: [1]-If the next top number is less than or equal to the next bottom number, then just add "
            "nine in the next top number and subtract the next bottom number from it [2]-If the next top number is "
            "greater than the next bottom number, then just decrease one from the next top number and subtract the "
            "next bottom number from it",
            "Condition:4 - If you have added nine in the top number in three digit subtraction problem if the next "
            "top number is greater than the next bottom number, then just decrease one from the next top number "
            "and subtract the next bottom number from it",
            "Condition:5 - If you have already decrease one from the top number then if next the top number is "
            "greater than next bottom number, then you don't need to decrease anything from the top number just "
            "subtract the bottom number from the top number",
        });
    case Level::H:
        return joinedTexts({
            "Condition: 1 - When you start to subtract from the right side and if the top number is greater than "
            "the bottom number, then just subtract the bottom number from the top number.",
            "Condition:2 - When you start to subtract from the right side and if the first time any top number is "
            "less than bottom number then add 10 in top number, then subtract bottom number from the top number.",
            "Condition:3 - Once you have added 10 in the top number in any subtraction problem, then there are two "
            "conditions :[1]- If the next top number is less than or equal to the next bottom number, then just "
            "add nine in the next top number and subtract the next bottom number from it [2]-If the next top "
            "number is greater than the next bottom number, then just decrease one from the next top number and "
            "subtract the next bottom number from it.",
            "Condition:4 - If you have added nine in the top number in any subtraction problem, then there are two "
            "conditions :[1]- If the next top number is greater than the next bottom number, then just decrease "
            "one from the next top number and subtract the next bottom number from it [2]-If the next top number "
            "is less than or equal to the next bottom number, then just add nine in the next top number and "
            "subtract the next bottom number from it.",
            "Condition:5 - If you have already decrease one from the top number, then there are two conditions: "
            "[1]-If next top number is greater than or equal to next bottom number, then you don't need to "
            "decrease anything from the top number just subtract the bottom number from the top number [2]-If "
            "next top number is less than next bottom number, then you need to add 10 from the top number and "
            "then subtract the bottom number from the top number.",
        }, true);
    }
    return {};
}

// All columns are worked before any panel is written, because a panel already shows what its
// borrow does to the column on the left. Each panel then reveals a little more of the same
// finished working.
Board solveSubtraction(Level level, const QString& top, const QString& bottom) {
    const ColumnNames& n = columnNames(Op::Sub, level);
    const int d = n.digits;
    const std::vector<Column> cols = workColumns(top, bottom, d);
    Board b;
    b.set(n.explanation, subtractionExplanation(level));
    b.set(n.topNumber, top);
    b.set(n.bottomNumber, bottom);
    b.set("lblque", top + " - " + bottom + " = ");

    for (int k = 0; k < d; ++k) {
        const PanelNames& p = n.panels[std::size_t(k)];
        // Panel k works column k from the units and already shows what the
        // column on its left must give up or take.
        const int firstMarked = std::max(0, d - 2 - k);
        // Answers appear from this column to the units. With three digits, panel 0 may mark
        // columns 1 and 2 and answers column 2; panel 1 may mark all three and answers columns 1
        // and 2.
        const int firstResult = d - 1 - k;
        for (int c = 0; c < d; ++c) {
            const Column& col = cols[std::size_t(c)];
            // A column further left may be struck in the finished working and still has to look
            // untouched in this panel.
            const bool marked = c >= firstMarked && col.struck();
            b.set(p.top[c], QString(top.at(c)), true, marked);
            b.set(p.bottom[c], QString(bottom.at(c)));
            // An unmarked column still gets an entry, empty and hidden, so the Board states
            // explicitly that nothing shows above that digit.
            if (*p.above[c]) b.set(p.above[c], marked ? QString::number(col.value()) : QString(), marked);
            if (*p.result[c] && c >= firstResult) b.set(p.result[c], QString::number(col.result()));
        }
    }
    const std::vector<QString> conds = conditionCaptions(level, cols);
    // Stops at the shorter of the two lists; for the three levels both hold one, two and three
    // captions.
    for (std::size_t i = 0; i < n.conditions.size() && i < conds.size(); ++i) b.set(n.conditions[i], conds[i]);

    QString diff;
    // Each column gives a single digit, so the texts line up by place and leading zeros stay: 52 -
    // 47 reads 05.
    for (const Column& c : cols) diff += QString::number(c.result());
    b.set("lblans", top + " - " + bottom + " = " + diff);
    return b;
}

// Passes the numbers on in the order given. Whoever asks for a subtraction must already have put
// the larger number on top.
Board solve(Op op, Level level, const QString& top, const QString& bottom) {
    return op == Op::Add ? solveAddition(level, top, bottom) : solveSubtraction(level, top, bottom);
}

// ------------------------------------------------------------- rows

QStringList solutionRow(Op op, Level level, const LabelReader& read) {
    // Rebuilds the row from label texts instead of solving again, so the labels must already hold
    // a finished solution. For 58 + 67 the cells are 58, 67, 1, 5, 8, 6, 7, 12, 5.
    const ColumnNames& n = columnNames(op, level);
    const int d = n.digits;
    // Only the last panel has every carry, new value and answer filled in; the earlier ones stop
    // partway.
    const PanelNames& last = n.panels.back();
    QStringList row{read(n.topNumber).caption, read(n.bottomNumber).caption};
    if (op == Op::Add) {
        // Stops before the units, which have no carry label in any addition panel.
        for (int c = 0; c < d - 1; ++c) row << read(last.above[c]).caption;
        for (int c = 0; c < d; ++c) row << read(last.top[c]).caption;
        for (int c = 0; c < d; ++c) row << read(last.bottom[c]).caption;
        for (int c = 0; c < d; ++c) row << read(last.result[c]).caption;
        return row;
    }
    // A column that was not struck adds an empty cell instead of being left out, so the later
    // cells keep their positions. 52 - 17 starts 52, 17, 4, 12.
    for (int c = 0; c < d; ++c)
        row << (read(last.top[c]).struck ? read(last.above[c]).caption : QString());
    for (int c = 0; c < d; ++c) row << read(last.top[c]).caption;
    for (int c = 0; c < d; ++c) row << read(last.bottom[c]).caption;
    for (int c = 0; c < d; ++c) row << read(last.result[c]).caption;
    // The strike-through cannot travel as text, so it gets its own run of cells at the end, with
    // an underscore for each struck digit.
    for (int c = 0; c < d; ++c) row << (read(last.top[c]).struck ? QString("_") : QString());
    return row;
}

// ------------------------------------------------------------- drawing

Pair drawPair(const Shuffle& shuffle, Op op, Level level) {
    // Both numbers end up within the level's range, and for subtraction the larger is returned as
    // the top, as solveSubtraction requires.
    const LevelRange& r = levelRange(level);
    const int low = r.lowest;
    const auto order = shuffle(r.highest);
    int a = order[1], b = order[2];
    // Adding the lowest value lifts a short number into range without passing the highest: with
    // two digits 7 becomes 17, and 9 becomes at most 19. The lift can make the two numbers equal,
    // for instance when 7 and 17 are drawn.
    if (a < low) a += low;
    if (b < low) b += low;
    // Addition keeps the drawn order, since either number may stand on top.
    if (op == Op::Sub && b > a) return {b, a};
    return {a, b};
}

} // namespace sb::addsub
