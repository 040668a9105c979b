// The checks of the fraction, graph and statistics screens as plain functions.
#include "facilities/fractions/fractionlogic.h"
#include "facilities/fractions/graphlogic.h"
#include "facilities/fractions/shapetable.h"
#include "facilities/fractions/statistics.h"

#include <gtest/gtest.h>

using namespace sb;
using namespace sb::fractions;

TEST(FractionLogic, AnswerTextsAndMarksFollowThePictureTable) {
    // checkval turns a picture number into its answer as upper-lower, two digits each: picture 5
    // is one half, "01-02". A number past the table, such as 37, or an empty one gives back the
    // second argument unchanged.
    EXPECT_EQ(checkval("5", "x"), "01-02");
    EXPECT_EQ(checkval("19", "x"), "10-10");
    EXPECT_EQ(checkval("36", "x"), "01-01");
    EXPECT_EQ(checkval("37", "kept"), "kept");
    EXPECT_EQ(checkval("", "kept"), "kept");
    struct Case {
        int picture;
        const char *upper, *lower;
        Mark mark;
    };
    // The numbers must match the picture's own, not just its value: 2/4 is wrong for picture 5
    // although it equals 1/2. Leading zeros do not matter. An empty upper box counts as
    // unanswered, but an upper number without a lower one is wrong, as are a number too big for an
    // int and one with a letter in it.
    const Case cases[] = {
        {5, "2", "4", Mark::Wrong},  {5, "1", "2", Mark::Right},   {1, "01", "04", Mark::Right},
        {1, "", "4", Mark::Empty},   {1, "1", "", Mark::Wrong},    {4, "4", "4", Mark::Right},
        {10, "6", "6", Mark::Right}, {18, "8", "8", Mark::Right},  {19, "10", "10", Mark::Right},
        {35, "7", "7", Mark::Right}, {36, "1", "1", Mark::Right},  {29, "1", "7", Mark::Right},
        {1, "1", "99999999999999999999", Mark::Wrong},            {1, "1x", "4", Mark::Wrong},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        EXPECT_EQ(markFraction(checkval(QString::number(c.picture), ""), c.upper, c.lower), c.mark)
            << c.upper << "/" << c.lower;
    }
    EXPECT_EQ(stripMark(2, 2), Mark::Right);
    EXPECT_EQ(stripMark(3, 2), Mark::Wrong);
}

TEST(GraphLogic, TypedNumbersPairsAndRows) {
    // The text is compared as a number, so "025" matches 25, but "2a" is not read as 2. An empty
    // box gives no verdict at all, which callers must keep apart from false.
    EXPECT_EQ(typedNumberMatches("025", 25), true);
    EXPECT_EQ(typedNumberMatches("07", 7), true);
    EXPECT_EQ(typedNumberMatches("0", 7), false);
    EXPECT_EQ(typedNumberMatches("2a", 2), false);
    EXPECT_EQ(typedNumberMatches("", 2), std::nullopt);
    // The arguments are two items, then their values, then whether the greater is asked for. With
    // 30 for item 2 and 50 for item 5, true picks 5 and false picks 2.
    EXPECT_EQ(pairAnswer(2, 5, 30, 50, true), 5);
    EXPECT_EQ(pairAnswer(2, 5, 60, 50, true), 2);
    EXPECT_EQ(pairAnswer(2, 5, 30, 50, false), 2);
    EXPECT_EQ(pairAnswer(2, 5, 60, 50, false), 5);
    const int values[] = {4, 9, 1, 7};
    // Items are counted from 1, not from 0 as in the array: the 9 at index 1 is item 2 and the 1
    // at index 2 is item 3.
    EXPECT_EQ(highestItem(values, 4), 2);
    EXPECT_EQ(lowestItem(values, 4), 3);
    // Each letter gets a line of its own, and a space turns into an empty line.
    EXPECT_EQ(downwards("Range of marks"), "R\na\nn\ng\ne\n\no\nf\n\nm\na\nr\nk\ns");

    // In graph 2 a whole picture stands for two and a half picture for one left over: 19 gives
    // nine wholes and a half, 1 gives the half alone. In graph 1 each picture stands for one.
    const QString whole = "/graph/g2/c1.jpg", half = "/graph/g2/c2.jpg";
    EXPECT_EQ(pictographRow(2, 3, 19), QStringList(9, whole) << half);
    EXPECT_EQ(pictographRow(2, 3, 1), QStringList{half});
    EXPECT_EQ(pictographRow(2, 3, 20), QStringList(10, whole));
    EXPECT_EQ(pictographRow(1, 4, 10), QStringList(10, "/graph/g1/con4.jpg"));
}

TEST(Statistics, ModeMeanMedianAndOwnCount) {
    struct Mode {
        std::vector<int> sorted;
        const char* listing;
    };
    // The series are given already sorted. Numbers that tie for the most repeats are all listed,
    // ascending, and a series without a repeat has no mode.
    const Mode modes[] = {
        {{1, 4, 4, 9, 9, 9}, "9"}, {{2, 3, 3, 5, 5, 5}, "5"}, {{3, 3, 5, 5, 8}, "3, 5"},
        {{1, 2, 3, 4, 5}, "No mode"}, {{3, 3, 9, 12, 27}, "3"},
    };
    for (const Mode& m : modes) EXPECT_EQ(modeListing(m.sorted), m.listing);
    // Halves go up in both forms, and each is rounded from the exact fraction: 18 / 8 is 2.25,
    // shown as 2.3 or 2.25, and 81 / 8 is 10.125, shown as 10.1 or 10.13. The short form drops a
    // trailing zero, the other keeps two decimals.
    const struct {
        long long sum;
        int count;
        const char* shortest;
        const char* twoPlaces;
    } means[] = {
        {36, 6, "6", "6.00"},   {18, 8, "2.3", "2.25"}, {54, 5, "10.8", "10.80"}, {0, 5, "0", "0.00"},
        {3, 5, "0.6", "0.60"},  {1, 20, "0.1", "0.05"}, {81, 8, "10.1", "10.13"}, {2, 3, "0.7", "0.67"},
        {19, 8, "2.4", "2.38"}, {1, 3, "0.3", "0.33"},  {200, 7, "28.6", "28.57"},
    };
    for (const auto& m : means) {
        EXPECT_EQ(meanText(m.sum, m.count), m.shortest) << m.sum << "/" << m.count;
        EXPECT_EQ(meanTwoPlaces(m.sum, m.count), m.twoPlaces) << m.sum << "/" << m.count;
    }
    // The median of an even count is half the sum of the two middle numbers: 13 / 2 is 6.5, and 22
    // / 2 is 11 with no decimal.
    EXPECT_EQ(halfSum(4, 9), "6.5");
    EXPECT_EQ(halfSum(10, 12), "11");
    std::vector<int> v{4, 9, 4, 1, 9, 9};
    sortseries(v);
    EXPECT_EQ(joinSeries(v, ", "), "1, 4, 4, 9, 9, 9");
    // Only what was typed: no zero stands in for an empty box.
    EXPECT_EQ(ownSeries({"1", "2", "3", "4", "5", "", "", "", ""}), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(ownSeries({"1", "2", "3", "4", "5", "", "", "", "7"}), (std::vector<int>{1, 2, 3, 4, 5, 7}));
    // Three numbers come back as they are, in typed order; the minimum of five is not enforced
    // here.
    EXPECT_EQ(ownSeries({"5", "1", "3", "", "", "", "", "", ""}), (std::vector<int>{5, 1, 3}));
    // A typed zero is a number and stays, "07" is read as 7, and a lone point is skipped like an
    // empty box.
    EXPECT_EQ(ownSeries({"0", "", "07", ".", "4"}), (std::vector<int>{0, 7, 4}));
}

TEST(ShapeTable, NamesAndDefinitionsReadRight) {
    // A shape can have two names, one for the panel on screen and one for the printed sheet, so a
    // change to one need not touch the other.
    EXPECT_STREQ(shapeInfo(16).panelName, "TRIANGULAR PRISM");
    EXPECT_STREQ(shapeInfo(16).sheetName, "PRISM");
    EXPECT_STREQ(shapeInfo(7).panelName, "HEMISPHERE");
    EXPECT_STREQ(shapeInfo(7).sheetName, "HEMI-SPHERE");
    EXPECT_STREQ(shapeInfo(23).sheetName, "TRAPEZOID");
    EXPECT_TRUE(QString(shapeInfo(23).definition).contains("one pair of parallel sides"));
    EXPECT_TRUE(QString(shapeInfo(7).definition).startsWith("Half of a sphere"));
    EXPECT_STREQ(shapeInfo(13).definition, "An egg shaped shape.");
    EXPECT_TRUE(QString(shapeInfo(20).definition).contains("one right angle"));
    // 25 lies past the 24 shapes, and the name passed in must then stay as it was. Starting from
    // "kept" makes an unwanted write visible.
    QString name = "kept";
    getshpname(25, name);
    EXPECT_EQ(name, "kept");
    getshpname(1, name);
    EXPECT_EQ(name, "CIRCLE");
    // File numbers are padded to two digits, so shape 3 is found as 03.
    EXPECT_EQ(shapePicture(3), "/shape/shape03.gif");
    EXPECT_EQ(shapeNamePicture(24), "/shapename/idshape24.jpg");
}
