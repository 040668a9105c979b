#pragma once
// The English level's fixed vocabulary.
#include <QString>
#include <span>

namespace sb::english {

// The three levels of the English screens and worksheets, 1 easy, 2 medium
// and 3 hard (a number outside them is taken as the nearest), each with its
// graded word list: the copy and listen screens ask these words and the word
// worksheets print them. A list's length is the level's N everywhere;
// nothing else counts it.
std::span<const char* const> gradedWords(int level); // place k at [k - 1]
// The module state's copy of a level's list (EasyWords, MediumWords or
// HardWords): places 1..N, place 0 unused.
std::span<QString> heldWords(int level);
// Place 1..N of a level's list as the module state holds it; empty outside it.
QString gradedWord(int level, int place);

// Writes every place of EasyWords, MediumWords and HardWords of the module
// state; the same words whichever screen fills them.
void fillWordLists();

// A word with its picture: picture is the file name below "/spelimg/",
// without ".jpg" (the word in small letters, except LAUGH and ANGRY).
struct PictureWord {
    const char* word;
    const char* picture;
};
QString picturePath(const PictureWord& p); // "/spelimg/bus.jpg"

// WordPictures of the level-nine menu: 210 pairs, places 1..210 at [0..209].
std::span<const PictureWord> wordPictures();
// False for a word whose picture a child would call by another word: such a
// word is asked only on the screens that show or say it.
bool pictureNamesItsWord(const PictureWord& p);
// The words the picture spelling screen asks at a level (as gradedWords): its
// lists without the words no picture names.
std::span<const PictureWord> pictureWords(int level);

} // namespace sb::english
