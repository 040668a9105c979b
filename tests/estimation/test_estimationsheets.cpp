// The estimation sheets as they come out on paper.
#include "facilities/estimation/estimationsheets.h"

#include <gtest/gtest.h>

using namespace sb;
using namespace sb::estimation;

namespace {

// The visible texts of the first page, in layout order.
QStringList page(Report r) {
    // The report comes in by value, so laying it out here changes only this copy. The tests that
    // work on a report directly also call refresh before they read pages, items or the page count.
    r.refresh();
    return r.pageTexts(0);
}

// The pupil's header lines are a mark of the sheet's kind: an exercise sheet must carry all four,
// a solution sheet none.
const char* const kHeader[] = {"Name :", "Score :", "Test Date :", "Examiner :"};

} // namespace

// At level one only the block for the nearest 10 is printed. 45 is a half and goes up to 50, 78
// goes to 80, so the estimate is 130 beside the exact 123.
TEST(EstimationSheets, SolutionOfFortyFivePlusSeventyEightAtLevelOne) {
    const QStringList t = page(solutionSheet(Op::Add, 1, 45, 78));
    const QStringList lines = {"Round both numbers to the nearest 10",
                               "45 to the nearest 10", ":", "50",
                               "78 to the nearest 10", ":", "80",
                               "The addition of estimated numbers : 50 + 80",
                               "The answer is 130",
                               "The addition of numbers 45 + 78",
                               "The answer is 123",
                               "The estimated answer of the problem is 130"};
    // indexOf gives -1 when the opening line is missing. The assertion then stops the test before
    // the slice is taken and prints all texts of the page, joined, to show what was there instead.
    const int first = int(t.indexOf(lines.front()));
    ASSERT_GE(first, 0) << t.join(" | ").toStdString();
    // Comparing one unbroken slice also checks the order and that no other text slips in between,
    // which separate contains checks would not.
    EXPECT_EQ(t.mid(first, lines.size()), lines);
    EXPECT_TRUE(t.contains("ESTIMATE ANSWERS FOR 2-DIGIT ADDITION"));
    EXPECT_TRUE(t.contains("SOLUTION"));
    EXPECT_TRUE(t.contains("ROUND TO THE NEAREST 10 AND ESTIMATE THE ANSWER"));
    EXPECT_FALSE(t.contains("ROUND TO THE NEAREST 100 AND ESTIMATE THE ANSWER"));
    EXPECT_FALSE(t.contains("ROUND TO THE NEAREST 1000 AND ESTIMATE THE ANSWER"));
    for (const char* h : kHeader) EXPECT_FALSE(t.contains(h)) << h;
}

TEST(EstimationSheets, MultiplicationAndFourDigitSolutions) {
    const QStringList mul = page(solutionSheet(Op::Mul, 2, 456, 78));
    // 456 goes to 460 and 78 to 80, so the estimate is 460 x 80 = 36800, while the exact product
    // is 456 x 78 = 35568.
    EXPECT_TRUE(mul.contains("The multiplication of estimated numbers : 460 X 80"));
    EXPECT_TRUE(mul.contains("The answer is 36800"));
    EXPECT_TRUE(mul.contains("The answer is 35568"));
    EXPECT_TRUE(mul.contains("ESTIMATE ANSWERS FOR 3X2-DIGIT MULTIPLICATION"));
    EXPECT_FALSE(mul.contains("ROUND TO THE NEAREST 100 AND ESTIMATE THE ANSWER"));

    // Both numbers are already multiples of 100, so rounding to tens or hundreds changes nothing
    // and gives the exact 11000 again. Only the thousands differ: 9500 goes up to 10000 and 1500
    // to 2000, together 12000. The answer 11000 therefore appears three times as the exact one and
    // twice as an estimate.
    const QStringList big = page(solutionSheet(Op::Add, 3, 9500, 1500));
    EXPECT_TRUE(big.contains("10000")); // 9500 at the thousand
    EXPECT_TRUE(big.contains("9500 to the nearest 1000"));
    EXPECT_TRUE(big.contains("The estimated answer of the problem is 12000"));
    // The exact answer in every block, and the estimates of the tens and hundreds.
    EXPECT_EQ(big.count("The answer is 11000"), 5);

    // 999 becomes 1000 both at the ten and at the hundred, so each block estimates 1000000 beside
    // the exact 998001. A count of two shows that level 3 multiplication has two blocks, where
    // addition at that level has three.
    const QStringList sq = page(solutionSheet(Op::Mul, 3, 999, 999));
    EXPECT_EQ(sq.count("The answer is 1000000"), 2);
    EXPECT_EQ(sq.count("The answer is 998001"), 2);
}

TEST(EstimationSheets, ExerciseSheetHasTheQuestionAndEmptyFrames) {
    const QStringList t = page(exerciseSheet(Op::Sub, 3, 4567, 2345));
    EXPECT_TRUE(t.contains("ESTIMATE ANSWERS FOR 4-DIGIT SUBTRACTION"));
    // A list's contains compares whole texts, so the longer title above cannot satisfy this check;
    // the word must stand as a text of its own.
    EXPECT_TRUE(t.contains("SUBTRACTION"));
    EXPECT_TRUE(t.contains("4567"));
    EXPECT_TRUE(t.contains("2345"));
    EXPECT_TRUE(t.contains("-"));
    EXPECT_TRUE(t.contains("ROUND TO THE NEAREST 1000 AND ESTIMATE THE ANSWER"));
    EXPECT_FALSE(t.contains("SOLUTION"));
    for (const char* h : kHeader) EXPECT_TRUE(t.contains(h)) << h;
    // The worked lines of a solution begin with "The ", as in "The answer is 130". Testing the
    // start of each text catches them whatever numbers they hold.
    for (const QString& s : t) EXPECT_FALSE(s.startsWith("The ")) << s.toStdString();

    const QStringList mul = page(exerciseSheet(Op::Mul, 3, 456, 789));
    EXPECT_TRUE(mul.contains("X"));
    EXPECT_TRUE(mul.contains("ROUND TO THE NEAREST 100 AND ESTIMATE THE ANSWER"));
    EXPECT_FALSE(mul.contains("ROUND TO THE NEAREST 1000 AND ESTIMATE THE ANSWER"));
}

TEST(EstimationSheets, DivisionSheetShowsHundredsByThePrintedDivisor) {
    // The divisor is passed before the dividend. 49 and 50 lie on either side of an edge: to the
    // nearest 100 the first is 0, which cannot divide, and the second is 100.
    const QStringList small = page(divisionSheet(1, 49, 456));
    EXPECT_TRUE(small.contains("ESTIMATE ANSWERS FOR 3-DIGIT / 2-DIGIT DIVISION"));
    EXPECT_TRUE(small.contains("DIVISION"));
    EXPECT_TRUE(small.contains("49"));
    EXPECT_TRUE(small.contains("456"));
    EXPECT_FALSE(small.contains("ROUND TO THE NEAREST 100 AND ESTIMATE THE ANSWER"));
    const QStringList large = page(divisionSheet(2, 50, 4567));
    EXPECT_TRUE(large.contains("ESTIMATE ANSWERS FOR 4-DIGIT / 2-DIGIT DIVISION"));
    EXPECT_TRUE(large.contains("ROUND TO THE NEAREST 100 AND ESTIMATE THE ANSWER"));
    EXPECT_FALSE(large.contains("ROUND TO THE NEAREST 1000 AND ESTIMATE THE ANSWER"));
    // The divisor stands left of the dividend.
    Report r = divisionSheet(2, 50, 4567);
    r.refresh();
    // Calling front on an empty list is not allowed, so both lists are asserted to hold something
    // before their first items are read.
    ASSERT_FALSE(r.items("F1").isEmpty());
    ASSERT_FALSE(r.items("F2").isEmpty());
    EXPECT_EQ(r.items("F2").front().text, "50");
    EXPECT_LT(r.items("F2").front().rect.left(), r.items("F1").front().rect.left());
}

TEST(EstimationSheets, EverySheetFitsOnePage) {
    Report a = solutionSheet(Op::Add, 3, 4567, 2345);
    a.refresh();
    EXPECT_EQ(a.pageCount(), 1);
    Report d = divisionSheet(2, 99, 9999);
    d.refresh();
    EXPECT_EQ(d.pageCount(), 1);
}
