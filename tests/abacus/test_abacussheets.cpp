// The sheets of the abacus and picture screens, read from their laid-out pages.
#include "facilities/abacus/abacussheets.h"
#include "platform/random.h"
#include "shell/modulestate.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace sb;
using namespace sb::abacus;

namespace {

// Each test builds a sheet, calls refresh() to lay it out, then finds page items by name and
// checks their texts, their visibility and the page count. The two helpers read the first item of
// a name and treat a missing one as empty text or as not shown. Sheets that draw their own numbers
// are preceded by a fixed seed. The addition and subtraction story sheets take theirs from the
// shared M().sheetval, so it must be filled before they are built.
QString text(const Report& r, const QString& name) {
    const auto items = r.items(name);
    return items.isEmpty() ? QString() : items.first().text;
}
bool shown(const Report& r, const QString& name) {
    const auto items = r.items(name);
    return !items.isEmpty() && items.first().visible;
}

} // namespace

TEST(AbacusSheets, AddNSheetAddsTheSameNumberToAPermutation) {
    Random::seed(41);
    Report r = addNSheet(3);
    r.refresh();
    EXPECT_EQ(r.pageCount(), 1);
    EXPECT_EQ(text(r, "label6"), "ADD 3 IN NUMBERS");
    std::vector<int> left;
    for (int k = 1; k <= 10; ++k) {
        EXPECT_EQ(text(r, QString("l%1").arg(k)), "3");
        EXPECT_EQ(text(r, QString("r%1").arg(k)), "3");
        EXPECT_EQ(text(r, QString("ql%1").arg(k)), text(r, QString("qr%1").arg(k)));
        // A missing or non-numeric text turns into 0 here, which the comparison with 1 to 10 then
        // catches, as it does a repeated number.
        left.push_back(text(r, QString("ql%1").arg(k)).toInt());
    }
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(r.dataSource()->value(0, "Field40"), "3");
}

TEST(AbacusSheets, WorksheetsOfTenRowsFitOnePage) {
    Random::seed(42);
    std::vector<Report> sheets;
    sheets.push_back(collectCountSheet(false));
    sheets.push_back(collectCountSheet(true));
    sheets.push_back(abacusSubtractionSheet());
    sheets.push_back(circleSheet(true));
    sheets.push_back(circleSheet(false));
    for (Report& r : sheets) {
        r.refresh();
        EXPECT_EQ(r.pageCount(), 1) << r.name().toStdString();
        // Two of the sheets name their row texts np1 to np10, the others aa1 to aa10.
        const QString prefix = r.name() == "DataReport88" || r.name() == "DataReport89" ? "np" : "aa";
        for (int k = 1; k <= 10; ++k) EXPECT_FALSE(text(r, prefix + QString::number(k)).isEmpty());
        if (r.name() == "DataReport92") {
            for (int k = 1; k <= 10; ++k) EXPECT_LE(text(r, "aa" + QString::number(k)).split(' ')[2].toInt(), 5);
        }
    }
}

TEST(AbacusSheets, SubtractionSolutionCrossesTheLastTakenPictures) {
    // Slot 0 is a filler so that v[k] matches sheetval[k]. The numbers go in pairs, one pair per
    // story: 12 and 5 for the first, 9 and 4 for the fourth.
    const int v[9] = {0, 12, 5, 6, 6, 3, 7, 9, 4};
    for (int k = 1; k <= 8; ++k) M().sheetval[std::size_t(k)] = v[k];
    Report ex = thingsSubtractionSheet(false);
    ex.refresh();
    // Picture 12 is the last one taken away, so its cross would be there if the plain sheet gave
    // the answer away.
    EXPECT_FALSE(shown(ex, "q1f12"));
    EXPECT_EQ(text(ex, "lans1"), "");
    EXPECT_TRUE(text(ex, "lblt1").endsWith("now :"));

    Report r = thingsSubtractionSheet(true);
    r.refresh();
    EXPECT_EQ(r.pageCount(), 1);
    EXPECT_EQ(text(r, "lblq1"), "Stephanie has 12 lollipops.");
    for (int k = 1; k <= 20; ++k) {
        EXPECT_EQ(shown(r, QString("Image%1").arg(k)), k <= 12) << k;
        // 12 - 5 leaves 7 pictures, so the crosses run from 8 to 12.
        EXPECT_EQ(shown(r, QString("q1f%1").arg(k)), k >= 8 && k <= 12) << k;
    }
    EXPECT_EQ(text(r, "lans1"), "7");
    // 6 - 6 must be printed as 0, not left blank.
    EXPECT_EQ(text(r, "lans2"), "0");
    EXPECT_TRUE(text(r, "lblt3").startsWith("She has given 3 markers"));
    // 9 - 4 = 5 keeps pictures 1 to 5 and crosses 6 to 9.
    EXPECT_TRUE(shown(r, "q4f6") && shown(r, "q4f9") && !shown(r, "q4f5"));
    EXPECT_TRUE(shown(r, "lsolution"));
    EXPECT_FALSE(shown(r, "label28"));
}

TEST(AbacusSheets, AdditionSheetShowsEachNumberAsARowOfPictures) {
    const int v[9] = {0, 2, 10, 3, 4, 5, 6, 7, 8};
    for (int k = 1; k <= 8; ++k) M().sheetval[std::size_t(k)] = v[k];
    Report r = thingsAdditionSheet(true);
    r.refresh();
    EXPECT_EQ(text(r, "lbq1"), "There are 2 bicycles in the store.");
    EXPECT_TRUE(shown(r, "Image2") && !shown(r, "Image3"));
    // The second number is 10, so its last picture is Image20 although the first row stops at
    // Image2.
    EXPECT_TRUE(shown(r, "Image20"));
    EXPECT_EQ(text(r, "lans1"), "12");
    EXPECT_EQ(text(r, "lans4"), "15");
    EXPECT_EQ(text(r, "lblt4"), "How many chairs are in the office :");
}

TEST(AbacusSheets, DivisionSheetShowsOnePicturePerAnimal) {
    Random::seed(43);
    for (int round = 0; round < 10; ++round) {
        Report r = divisionSheet();
        r.refresh();
        EXPECT_EQ(text(r, "label6"), "DIVISION PRACTICE");
        const QString q1 = text(r, "lblq1"), q2 = text(r, "lblq2");
        // The sheet asks what the child works out: how many in each group.
        ASSERT_TRUE(q1.contains(" elephants. Divide them into ")) << q1.toStdString();
        EXPECT_TRUE(q1.endsWith("How many elephants are in each group?")) << q1.toStdString();
        EXPECT_TRUE(q2.endsWith("How many bears are in each group?")) << q2.toStdString();
        EXPECT_EQ(text(r, "lblt1"), "In Each Group :");
        EXPECT_EQ(text(r, "lblt2"), "In Each Group :");
        // Counting words from 0, the total is word 2 and the group count word 7: "elephants." is
        // 3, "Divide" 4, "them" 5, "into" 6.
        const int elephants = q1.section(' ', 2, 2).toInt(), bears = q2.section(' ', 2, 2).toInt();
        EXPECT_EQ(elephants % q1.section(' ', 7, 7).toInt(), 0);
        EXPECT_EQ(bears % q2.section(' ', 7, 7).toInt(), 0);
        int e = 0, b = 0;
        // Elephants use Image1 to Image24 and bears Image101 to Image160, so the two counts cannot
        // mix.
        for (int i = 1; i <= 24; ++i) e += shown(r, QString("Image%1").arg(i));
        for (int i = 101; i <= 160; ++i) b += shown(r, QString("Image%1").arg(i));
        EXPECT_EQ(e, elephants);
        EXPECT_EQ(b, bears);
    }
}
