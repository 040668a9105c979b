#pragma once
// The English level's fixed vocabulary.
#include <QString>
#include <span>

namespace sb::english {

// Writes every place of EasyWords (108), MediumWords (191) and HardWords (203)
// of the module state; the same words whichever screen fills them.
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
// The words the picture spelling screen asks, level 1 easy, 2 medium, 3 hard:
// its lists without the words no picture names.
std::span<const PictureWord> pictureWords(int level);

} // namespace sb::english
