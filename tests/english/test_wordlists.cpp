// The English vocabulary: the graded word lists, the menu's picture table and
// the picture spelling lists.
#include "facilities/english/wordlists.h"
#include "shell/modulestate.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

#include <set>

using namespace sb;
using namespace sb::english;

namespace {

bool capitalsOnly(const QString& w) {
    return QRegularExpression("^[A-Z]+$").match(w).hasMatch();
}

} // namespace

TEST(WordLists, EveryPlaceHoldsItsWordInCapitals) {
    M().resetForTests();
    fillWordLists();
    EXPECT_EQ(M().EasyWords[1], "GO");
    EXPECT_EQ(M().EasyWords[108], "OUT");
    EXPECT_EQ(M().MediumWords[1], "LAKE");
    EXPECT_EQ(M().MediumWords[191], "ROCK");
    EXPECT_EQ(M().HardWords[1], "THERE");
    EXPECT_EQ(M().HardWords[203], "THOSE");
    EXPECT_TRUE(M().EasyWords[0].isEmpty()); // place 0 is never used
    struct List {
        const QString* words;
        int size, shortest, longest;
    } lists[] = {{M().EasyWords.data(), 108, 2, 3},
                 {M().MediumWords.data(), 191, 4, 4},
                 {M().HardWords.data(), 203, 5, 10}};
    for (const List& l : lists)
        for (int k = 1; k <= l.size; ++k) {
            const QString& w = l.words[k];
            EXPECT_TRUE(capitalsOnly(w)) << k << " " << w.toStdString();
            EXPECT_GE(w.size(), l.shortest) << w.toStdString();
            EXPECT_LE(w.size(), l.longest) << w.toStdString();
        }
    EXPECT_EQ(M().EasyWords[17].size(), 2);
    EXPECT_EQ(M().EasyWords[18].size(), 3);
    // Words that stand twice in one list are entries of their own.
    EXPECT_EQ(M().MediumWords[36], "KING");
    EXPECT_EQ(M().MediumWords[48], "KING");
    EXPECT_EQ(M().MediumWords[51], "WISH");
    EXPECT_EQ(M().MediumWords[136], "WISH");
    EXPECT_EQ(M().HardWords[179], "EARTH");
    EXPECT_EQ(M().HardWords[199], "EARTH");
}

// A child types exactly what the list holds: the misspelt word is mended.
TEST(WordLists, HyenaIsSpeltRight) {
    fillWordLists();
    EXPECT_EQ(M().HardWords[147], "HYENA");
    for (int k = 1; k <= 203; ++k)
        EXPECT_NE(M().HardWords[std::size_t(k)], "HYNEA");
}

TEST(WordLists, PictureListsAndTheirPictureNames) {
    const std::span<const PictureWord> easy = pictureWords(1), medium = pictureWords(2),
                                       hard = pictureWords(3);
    auto place = [](std::span<const PictureWord> list, const char* word) {
        for (std::size_t k = 0; k < list.size(); ++k)
            if (qstrcmp(list[k].word, word) == 0) return int(k);
        return -1;
    };
    EXPECT_STREQ(easy[0].word, "BUS");
    EXPECT_EQ(picturePath(easy[0]), "/spelimg/bus.jpg");
    // STAND stands in two levels, with one picture.
    ASSERT_GE(place(easy, "STAND"), 0);
    ASSERT_GE(place(hard, "STAND"), 0);
    EXPECT_EQ(picturePath(easy[std::size_t(place(easy, "STAND"))]),
              picturePath(hard[std::size_t(place(hard, "STAND"))]));
    EXPECT_EQ(picturePath(hard[std::size_t(place(hard, "LAUGH"))]), "/spelimg/LAUGH.jpg");
    EXPECT_EQ(picturePath(hard[std::size_t(place(hard, "ANGRY"))]), "/spelimg/ANGRY.jpg");
    // The mended words and their one correctly spelt picture each.
    struct Mended {
        const char* word;
        const char* picture;
    } mended[] = {{"LEOPARD", "/spelimg/leopard.jpg"},
                  {"SHARPENER", "/spelimg/sharpener.jpg"},
                  {"SCISSORS", "/spelimg/scissors.jpg"},
                  {"ARROW", "/spelimg/arrow.jpg"}};
    for (const Mended& m : mended) {
        const int k = place(hard, m.word);
        ASSERT_GE(k, 0) << m.word;
        EXPECT_EQ(picturePath(hard[std::size_t(k)]), m.picture);
    }
    // Pictures a child calls by another word are not asked; every level
    // still has plenty to ask.
    for (const char* other : {"KID", "HOLD", "GO", "RAT", "HOME", "LOOK", "PLAY", "OPEN", "BROTHER", "DAD"})
        for (int level = 1; level <= 3; ++level)
            EXPECT_LT(place(pictureWords(level), other), 0) << other;
    // Redrawn so that they name their word.
    EXPECT_GE(place(easy, "SIT"), 0);
    EXPECT_GE(place(medium, "PINK"), 0);
    EXPECT_GE(place(medium, "JUMP"), 0);
    EXPECT_GE(place(hard, "TORTOISE"), 0);
    EXPECT_GE(place(hard, "PIGEON"), 0);
    for (int level = 1; level <= 3; ++level)
        EXPECT_GE(pictureWords(level).size(), 30u);
    const int lengths[3][2] = {{2, 5}, {3, 7}, {3, 10}};
    for (int level = 1; level <= 3; ++level)
        for (const PictureWord& p : pictureWords(level)) {
            const QString w = QString::fromLatin1(p.word);
            EXPECT_TRUE(capitalsOnly(w)) << p.word;
            EXPECT_GE(w.size(), lengths[level - 1][0]) << p.word;
            EXPECT_LE(w.size(), lengths[level - 1][1]) << p.word;
        }
}

TEST(WordLists, WordPicturesOfTheMenu) {
    const std::span<const PictureWord> wp = wordPictures();
    ASSERT_EQ(wp.size(), 210u);
    EXPECT_EQ(picturePath(wp[0]), "/spelimg/bus.jpg");
    EXPECT_EQ(picturePath(wp[92]), "/spelimg/LAUGH.jpg");
    EXPECT_EQ(picturePath(wp[93]), "/spelimg/ANGRY.jpg");
    EXPECT_STREQ(wp[157].word, "SHARPENER");
    EXPECT_EQ(picturePath(wp[157]), "/spelimg/sharpener.jpg");
    EXPECT_STREQ(wp[190].word, "SNAKE");
    EXPECT_EQ(picturePath(wp[190]), "/spelimg/snake.jpg");
    EXPECT_EQ(picturePath(wp[197]), "/spelimg/pigeon.jpg");
    EXPECT_EQ(picturePath(wp[203]), "/spelimg/leopard.jpg");
    EXPECT_EQ(picturePath(wp[126]), "/spelimg/arrow.jpg");
    EXPECT_EQ(picturePath(wp[156]), "/spelimg/scissors.jpg");
    // Every picture once: the places that held a second cat, cake, bath,
    // butterfly and wheel have pictures of their own.
    std::set<QString> distinct;
    for (const PictureWord& p : wp)
        distinct.insert(picturePath(p));
    EXPECT_EQ(distinct.size(), 210u);
    EXPECT_EQ(picturePath(wp[206]), "/spelimg/rooster.jpg");
}
