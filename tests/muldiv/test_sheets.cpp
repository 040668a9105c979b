// The exercise and worked-solution sheets as they come out on paper.
#include "facilities/muldiv/longdiv.h"
#include "facilities/muldiv/longmul.h"
#include "facilities/muldiv/muldivsheets.h"
#include "tests/muldiv/printers.h"
#include "tests/support/shots.h"

#include <gtest/gtest.h>

using namespace sb;
using namespace sb::muldiv;

namespace {

// What a box prints in the first band.
QString printed(const Report& r, const QString& box, int record = 0) {
    // A hidden box reads as an empty string, while a box with no item for that record reads as
    // "<missing>", so a misspelt box name cannot pass as blank. Record -1 finds the boxes outside
    // the record bands, such as the title in label6.
    for (const PageItem& it : r.items(box))
        if (it.record == record) return it.visible ? it.text : QString();
    return "<missing>";
}

// The place is given even for a hidden box. Without a matching item the result is an empty
// rectangle, whose edges can still satisfy some comparisons, so a test should check for it first.
QRect placeOf(const Report& r, const QString& box, int record = 0) {
    for (const PageItem& it : r.items(box))
        if (it.record == record) return it.rect;
    return {};
}

// The quotient as printed over the dividend's columns, "." over a column
// without a digit, then the "R" and the remainder.
QString onTop(const Report& r, int columns, int record = 0) {
    // 482 / 7 shows how the string is built: q1 is blank and gives ".", q2 and q3 give 6 and 8,
    // and the remainder follows, which makes ".68 R 6". The dots keep the quotient's position in
    // the comparison, not just its digits.
    QString s;
    for (int i = 1; i <= columns; ++i) {
        const QString d = printed(r, "q" + QString::number(i), record);
        s += d.isEmpty() ? "." : d;
    }
    return s + " " + printed(r, "qR", record) + " " + printed(r, "qrem", record);
}

// The sheets the tests below read; MulDivSheetShots writes them out.
Report mul2x2Exercise() {
    // Each row holds five pairs. The fourth starts with 10 + r, so a test can tell one band from
    // another, and the fifth is 77 and 77, a number found nowhere else in the rows, so that it
    // would stand out if it were printed.
    QList<QStringList> list;
    for (int r = 0; r < 4; ++r)
        list << QStringList{"12", "13", "57", "8", "99", "99", QString::number(10 + r), "10", "77", "77"};
    return fillExerciseSheet(Topic::Mul2x2, list);
}
Report div4Exercise() {
    // The rows give the dividend before the divisor, the reverse of the order of the boxes on
    // paper: "482", "7" comes out as 7 in Text1 and 482 in Text2.
    return fillExerciseSheet(Topic::Div4, {{"482", "7", "735", "3", "1000", "19", "9999", "1", "5", "5"},
                                           {"10", "9", "99", "1", "30", "4", "57", "4", "5", "5"},
                                           {"123", "4", "567", "8", "901", "2", "345", "6", "5", "5"}});
}
Report mul2x1Solution() {
    // 97 X 7 carries 4 out of the units (7 X 7 = 49), while 12 X 4 carries nothing, so the two
    // bands cover a filled and an empty carry box.
    return fillSolutionSheet(Topic::Mul2x1, {easyMultiplicationRow(workEasyMultiplication("97", "7")),
                                             easyMultiplicationRow(workEasyMultiplication("12", "4"))});
}
Report mul2x2Solution() {
    return fillSolutionSheet(Topic::Mul2x2, {mediumMultiplicationRow(workMediumMultiplication("99", "99"))});
}
Report mul3x3Solution() {
    return fillSolutionSheet(Topic::Mul3x3, {hardMultiplicationRow(workHardMultiplication("123", "456"))});
}
Report div2Solution() {
    // 30 / 4 has no quotient digit over the first column, and 57 / 4 has one over both, so both
    // lengths of working appear on one sheet.
    return fillSolutionSheet(Topic::Div2, {easyDivisionRow(workEasyDivision("30", "4")),
                                           easyDivisionRow(workEasyDivision("57", "4"))});
}
Report div3Solution() {
    return fillSolutionSheet(Topic::Div3, {mediumDivisionRow(workMediumDivision("482", "7")),
                                           mediumDivisionRow(workMediumDivision("735", "3"))});
}
Report div4Solution() {
    // The quotients are 87, 1285 and 154, so the three bands show two, four and three quotient
    // digits over a four-digit dividend.
    return fillSolutionSheet(Topic::Div4, {hardDivisionRow(workHardDivision("1570", "18")),
                                           hardDivisionRow(workHardDivision("9000", "7")),
                                           hardDivisionRow(workHardDivision("2005", "13"))});
}
Report div4BorrowSolution() {
    // In its first step 1204 / 13 takes 117 from 120. The units 0 cannot give 7, so it becomes 10
    // and the 2 beside it becomes 1. 1570 / 18 takes 144 from 157 and needs no borrow, which makes
    // it the counterexample.
    return fillSolutionSheet(Topic::Div4, {hardDivisionRow(workHardDivision("1204", "13")),
                                           hardDivisionRow(workHardDivision("1570", "18"))});
}

// The pointer leads into the list held by d, so the design must stay alive, and its control list
// unchanged, for as long as the result is used. Names match in any case, and an unknown name gives
// nullptr.
const ReportControlSpec* designed(const ReportDesign& d, const QString& name) {
    for (const ReportControlSpec& c : d.controls)
        if (c.name.compare(name, Qt::CaseInsensitive) == 0) return &c;
    return nullptr;
}

} // namespace

TEST(ExerciseSheets, DivisionNameBlockStandsLowerOnTheRight) {
    struct Place {
        const char* name;
        int left, top;
    };
    // DataReport3's right-hand entries and their writing lines sit 45 twips
    // lower and 15 further right than on DataReport2.
    const Place places[] = {{"label30", 7170, 705}, {"line35", 8220, 885}, {"label27", 7155, 1155},
                            {"line11", 8220, 1335}, {"label29", 8205, 600}, {"label6", 135, 30}};
    const ReportDesign d = dataReport3();
    for (const Place& p : places) {
        SCOPED_TRACE(p.name);
        const ReportControlSpec* c = designed(d, p.name);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(QPoint(c->left, c->top), QPoint(p.left, p.top));
        // A line also stores its far end, which has to move along with left and top. Taking the
        // width from x2 must lead back to the left edge, and y2 must equal the top, which keeps
        // the rule level.
        if (c->kind == ControlKind::Line) {
            EXPECT_EQ(QPoint(c->x2 - c->width, c->y2), QPoint(p.left, p.top));
        }
    }
}

TEST(SolutionSheets, HardDivisionRulesAlign) {
    // Three of the four rules start at their left edge; the third-product
    // rule is centred like every other working box.
    const ReportDesign d = dataReport63();
    for (const auto& [name, align] : {std::pair{"n15", Align::Left}, {"n25", Align::Left}, {"n37", Align::Centre},
                                      {"n48", Align::Left}}) {
        SCOPED_TRACE(name);
        const ReportControlSpec* c = designed(d, name);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->align, align);
    }
}

TEST(ExerciseSheets, MultiplicationCellsAndTitle) {
    const Report sheet = mul2x2Exercise();
    EXPECT_EQ(sheet.caption(), "DataReport1");
    EXPECT_EQ(sheet.dataSource()->recordCount(), 4);
    EXPECT_EQ(printed(sheet, "label6", -1), "2X2-DIGIT MULTIPLICATION EXERCISE");
    EXPECT_EQ(printed(sheet, "Text1"), "12");
    EXPECT_EQ(printed(sheet, "Text2"), "13");
    EXPECT_EQ(printed(sheet, "Text7", 3), "13");
    EXPECT_EQ(printed(sheet, "label4"), "X");
    // The fifth pair of a row is never printed.
    for (int p = 0; p < sheet.pageCount(); ++p) EXPECT_FALSE(sheet.pageTexts(p).contains("77"));
    // The multiplier stands under the units of the upper factor.
    EXPECT_EQ(placeOf(sheet, "Text1").right(), placeOf(sheet, "Text2").right());
}

TEST(ExerciseSheets, DivisionPutsTheDivisorLeftOfTheBracket) {
    const Report sheet = div4Exercise();
    EXPECT_EQ(sheet.caption(), "DataReport1");
    EXPECT_EQ(sheet.dataSource()->recordCount(), 3);
    EXPECT_EQ(printed(sheet, "label6", -1), "4-DIGIT DIVISION EXERCISE");
    EXPECT_EQ(printed(sheet, "Text1"), "7");   // divisor, left
    EXPECT_EQ(printed(sheet, "Text2"), "482"); // dividend, under the bar
    EXPECT_EQ(printed(sheet, "Text7", 2), "6");
    EXPECT_EQ(printed(sheet, "Text8", 2), "345");
    // The divisor's box may overlap the bracket line's left edge by less than 30 units, while the
    // dividend has to start strictly to the right of that edge.
    EXPECT_LT(placeOf(sheet, "Text1").right(), placeOf(sheet, "Line1").left() + 30);
    EXPECT_GT(placeOf(sheet, "Text2").left(), placeOf(sheet, "Line1").left());
}

TEST(SolutionSheets, MultiplicationBands) {
    const Report a = mul2x1Solution();
    EXPECT_EQ(a.caption(), "ADDITION PROBLEM SOLUTION");
    EXPECT_EQ(printed(a, "label6", -1), "2X1-DIGIT MULTIPLICATION PROBLEM SOLUTION");
    EXPECT_EQ(printed(a, "n3"), "4");
    // The product 679 is spread over two boxes. Joining their texts checks the digits without
    // fixing which box holds two of them.
    EXPECT_EQ(printed(a, "n7") + printed(a, "n8"), "679");
    EXPECT_EQ(printed(a, "n3", 1), ""); // 12 X 4 carries nothing

    const Report b = mul2x2Solution();
    QString product;
    for (int i = 20; i <= 23; ++i) product += printed(b, "n" + QString::number(i));
    EXPECT_EQ(product, "9801");

    const Report c = mul3x3Solution();
    // The 24 boxes form four rows of six digits, padded with zeros: 000738, 006150 and 049200 are
    // 123 times 6, 50 and 400, and 056088 is their sum.
    QString rows;
    for (int i = 19; i <= 42; ++i) rows += printed(c, "n" + QString::number(i));
    EXPECT_EQ(rows, "000738006150049200056088");
}

TEST(SolutionSheets, DivisionBands) {
    const Report a = div2Solution();
    EXPECT_EQ(onTop(a, 2), ".7 R 2");
    // 30 less 28 needs a borrow, as 0 cannot give 8, so both dividend digits are struck.
    EXPECT_EQ(printed(a, "ts1") + printed(a, "ts2"), "__");
    EXPECT_EQ(onTop(a, 2, 1), "14 R 1");
    EXPECT_EQ(printed(a, "n10", 1), "|");
    // The last step is 17 less 16, and its remainder fills two boxes as 01, with the leading zero
    // printed.
    EXPECT_EQ(printed(a, "n19", 1) + printed(a, "n20", 1), "01");

    const Report b = div3Solution();
    EXPECT_EQ(printed(b, "label6", -1), "3-DIGIT DIVISION PROBLEM SOLUTION");
    EXPECT_EQ(onTop(b, 3), ".68 R 6");
    // After 48 less 42 the working stands at 62, from which 56 is taken. The 2 borrows, so 5 is
    // written over the 6 and 12 over the 2, and the next check expects a strike mark for each.
    EXPECT_EQ(printed(b, "n15") + "|" + printed(b, "n42"), "5|12");
    EXPECT_EQ(printed(b, "ts4") + printed(b, "n43"), "__");
    EXPECT_EQ(onTop(b, 3, 1), "245 R 0");
    EXPECT_EQ(printed(b, "n12", 1), "||||||||||");

    const Report c = div4Solution();
    EXPECT_EQ(printed(c, "label6", -1), "4-DIGIT DIVISION PROBLEM SOLUTION");
    EXPECT_EQ(onTop(c, 4), "..87 R 4");
    // The second step takes 126 from 130: the 3 is struck and becomes 2, the 0 is struck and
    // becomes 10.
    EXPECT_EQ(printed(c, "n18") + "|" + printed(c, "ts5") + "|" + printed(c, "n68") + "|" + printed(c, "n69"),
              "2|_|10|_");
    EXPECT_EQ(printed(c, "s3") + printed(c, "s4"), "");
    EXPECT_EQ(onTop(c, 4, 1), "1285 R 5");
    EXPECT_EQ(onTop(c, 4, 2), ".154 R 3");
    QString last;
    // 9000 / 7 ends with 40 less 35. The remainder 5 is written across four boxes, so its leading
    // zeros are part of the expected text.
    for (int i = 49; i <= 52; ++i) last += printed(c, "n" + QString::number(i), 1);
    EXPECT_EQ(last, "0005");
    EXPECT_EQ(printed(c, "n72", 2), "");
}

TEST(SolutionSheets, HardDivisionBorrowOverTheThirdDividendDigit) {
    const Report r = div4BorrowSolution();
    // 1204 / 13: 1 over the struck 2 and 10 over the struck 0.
    EXPECT_EQ(printed(r, "n6") + "|" + printed(r, "ts2"), "1|_");
    EXPECT_EQ(printed(r, "n73") + "|" + printed(r, "ts11"), "10|_");
    // 1570 / 18 borrows nothing in its first step.
    EXPECT_EQ(printed(r, "n73", 1) + printed(r, "ts11", 1), "");

    // The borrow stands in the row of the other dividend borrows, over the
    // third digit, and its strike mark runs through that digit.
    const QRect digit = placeOf(r, "n9"), borrow = placeOf(r, "n73"), strike = placeOf(r, "ts11");
    // If the boxes were missing, their empty rectangles would agree with each other in many of the
    // comparisons below, so the digit's place is required first.
    ASSERT_FALSE(digit.isEmpty());
    EXPECT_EQ(borrow.top(), placeOf(r, "n6").top());
    EXPECT_LE(borrow.bottom(), digit.top());
    EXPECT_NEAR(borrow.center().x(), digit.center().x(), 10);
    EXPECT_FALSE(borrow.intersects(placeOf(r, "n6")));
    EXPECT_EQ(strike.left(), digit.left());
    EXPECT_EQ(strike.top(), placeOf(r, "ts2").top());
    EXPECT_TRUE(strike.intersects(digit));

    const ReportDesign d = dataReport63();
    // The borrow box must look like the one beside it, so font and size are compared with n6
    // rather than with fixed values.
    const ReportControlSpec *n73 = designed(d, "n73"), *n6 = designed(d, "n6");
    ASSERT_NE(n73, nullptr);
    EXPECT_EQ(n73->font.family, n6->font.family);
    EXPECT_EQ(n73->font.bold, n6->font.bold);
    EXPECT_EQ(n73->font.size, n6->font.size);
    EXPECT_EQ(QSize(n73->width, n73->height), QSize(n6->width, n6->height));
}

namespace {
// The empty subclass gives these shots a suite name of their own, as TEST_F names the suite after
// its fixture class.
class MulDivSheetShots : public sbt::ShotTest {};
} // namespace

TEST_F(MulDivSheetShots, ExerciseAndWorkedSheets) {
    // The table holds functions, not reports, so each sheet is built just before it is written.
    // DataReport63 is used by two sets of problems, and the suffix keeps their names apart.
    const std::pair<const char*, Report (*)()> sheets[] = {
        {"DataReport2", mul2x2Exercise},   {"DataReport3", div4Exercise},   {"DataReport58", mul2x1Solution},
        {"DataReport59", mul2x2Solution},  {"DataReport60", mul3x3Solution}, {"DataReport61", div2Solution},
        {"DataReport62", div3Solution},    {"DataReport63", div4Solution},
        {"DataReport63-1204", div4BorrowSolution},
    };
    for (const auto& [name, sheet] : sheets) pdf(sheet(), name);
}

// The exercise sheets number their problems as the answer sheets number their
// lines: 1 to 4 in the first band, 5 to 8 in the next; each number stands in
// its own cell, above its problem.
TEST(ExerciseSheets, ProblemsAreNumberedAsOnTheAnswerSheet) {
    for (const Report& sheet : {mul2x2Exercise(), div4Exercise()}) {
        SCOPED_TRACE(printed(sheet, "label6", -1).toStdString());
        for (int rec = 0; rec < sheet.dataSource()->recordCount(); ++rec)
            for (int j = 1; j <= 4; ++j) {
                const QString no = QString("No%1").arg(j);
                // The count runs on from band to band: record 1, position 3 gives 4 * 1 + 3 = 7.
                EXPECT_EQ(printed(sheet, no, rec), QString::number(4 * rec + j));
                // Problem j owns the boxes Text(2j - 1) and Text(2j), so problem 3 begins at Text5
                // and its right-hand neighbour at Text7. The fourth problem has no neighbour,
                // hence the condition on j below.
                const QRect number = placeOf(sheet, no, rec), first = placeOf(sheet, QString("Text%1").arg(2 * j - 1), rec);
                EXPECT_LT(number.bottom(), first.top());
                if (j < 4) { EXPECT_LT(number.right(), placeOf(sheet, QString("Text%1").arg(2 * j + 1), rec).left()); }
            }
    }
}
