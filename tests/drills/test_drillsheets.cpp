// DataReport30: the thirty problems in their places, and what the solution changes.
#include "facilities/drills/drillsheets.h"

#include <gtest/gtest.h>

using namespace sb;
using namespace sb::drills;

namespace {

QString text(Report& r, const QString& name) { return r.items(name).value(0).text; }
bool shown(Report& r, const QString& name) { return r.items(name).value(0).visible; }

// Thirty problems for k = 1 to 30. The dividends are multiples of 3, so each divides evenly: k = 1
// gives 6 by 3, k = 9 gives 30 by 3. The other pairs repeat only after 72 steps, so no two of the
// thirty are alike and a problem printed in the wrong place is noticed.
SheetProblems fixture(DrillOp op) {
    SheetProblems p;
    for (int k = 1; k <= 30; ++k) {
        if (op == DrillOp::Div)
            p.append({QString::number(3 * (k % 10 + 1)), "3"});
        else
            p.append({QString::number(k % 9 + 1), QString::number(k % 8 + 1)});
    }
    return p;
}

} // namespace

TEST(DrillSheets, ExerciseAndSolutionOfOneList) {
    SheetProblems add = fixture(DrillOp::Add);
    // The fixture's first pair is 2 and 2; 7 and 8 replace it so that the text and the sum, 15,
    // can be written out below.
    add[0] = {"7", "8"};
    Report ex = exerciseSheet(DrillOp::Add, 1, add);
    Report sol = solutionSheet(DrillOp::Add, 1, add);
    ex.refresh();
    sol.refresh();
    ASSERT_EQ(ex.pageCount(), 1);
    ASSERT_EQ(sol.pageCount(), 1);
    // Both sheets carry the same title and problem texts; the difference tested further down is
    // which items are visible.
    for (Report* r : {&ex, &sol}) {
        EXPECT_EQ(text(*r, "label6"), "SOLVE ADDITION PROBLEMS : EASY");
        EXPECT_EQ(text(*r, "F1"), "7 + 8");
        for (int p = 2; p <= 30; ++p)
            EXPECT_EQ(text(*r, QString("F%1").arg(p)), problemText(DrillOp::Add, add[p - 1].first, add[p - 1].second));
    }
    EXPECT_EQ(text(sol, "la1"), "15");
    EXPECT_TRUE(shown(sol, "la30"));
    EXPECT_FALSE(shown(ex, "la1"));
    EXPECT_TRUE(shown(sol, "lsolution"));
    EXPECT_FALSE(shown(ex, "lsolution"));
    EXPECT_TRUE(sol.pageTexts(0).contains("SOLUTION"));
    for (const char* header : {"Label28", "Line34", "Label31", "Line36", "Label30", "Line35", "Label27", "Line33",
                               "Label29"}) {
        EXPECT_TRUE(shown(ex, header)) << header;
        EXPECT_FALSE(shown(sol, header)) << header;
    }
    // Two shapes stand at each of the thirty problems, so a count of 60 means the solution hides
    // them all.
    int hidden = 0;
    for (int p = 1; p <= 30; ++p) {
        const auto [box, square] = endShapes(p);
        EXPECT_TRUE(shown(ex, box) && shown(ex, square)) << p;
        hidden += !shown(sol, box) + !shown(sol, square);
    }
    EXPECT_EQ(hidden, 60);

    // Problem k stands left when odd, right when even, in row (k + 1) div 2.
    const QRect f1 = ex.items("F1").value(0).rect, f2 = ex.items("F2").value(0).rect;
    const QRect f29 = ex.items("F29").value(0).rect, f30 = ex.items("F30").value(0).rect;
    EXPECT_EQ(f1.top(), f2.top());
    EXPECT_LT(f1.left(), f2.left());
    EXPECT_EQ(f29.left(), f1.left());
    EXPECT_GT(f30.top(), f2.top());
    // The answer has to fit in the gap between the columns, overlapping neither problem 1 nor
    // problem 2.
    const QRect la1 = sol.items("la1").value(0).rect;
    EXPECT_GT(la1.left(), f1.right());
    EXPECT_LT(la1.right(), f2.left());
}

TEST(DrillSheets, DivisionTextsKeepTheirSpaces) {
    SheetProblems div = fixture(DrillOp::Div);
    div[0] = {"12", "3"};
    // The list counts from 0 and the sheet from 1, so index 29 is printed as F30 and la30.
    div[29] = {"100", "10"};
    Report sol = solutionSheet(DrillOp::Div, 3, div);
    EXPECT_EQ(text(sol, "F1"), QStringLiteral("12   \u00F7   3"));
    EXPECT_EQ(text(sol, "la1"), "4");
    EXPECT_EQ(text(sol, "F30"), QStringLiteral("100   \u00F7   10"));
    EXPECT_EQ(text(sol, "la30"), "10");
    EXPECT_EQ(text(sol, "label6"), "SOLVE DIVISION PROBLEMS : HARD");
    // A short list leaves the missing problems empty, and prints the rest.
    Report part = solutionSheet(DrillOp::Sub, 2, SheetProblems{{"9", "4"}});
    EXPECT_EQ(text(part, "F1"), "9 - 4");
    EXPECT_EQ(text(part, "la1"), "5");
    EXPECT_EQ(text(part, "la2"), "");
}
