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
// The picture spelling screen's lists: level 1 easy (57), 2 medium (63), 3 hard (95).
std::span<const PictureWord> pictureWords(int level);

} // namespace sb::english
