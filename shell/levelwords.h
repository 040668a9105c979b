#pragma once
// The words of the three levels, as level buttons, level cards and sheet
// titles read them.
#include <QString>

namespace sb {

inline constexpr const char* kLevelWords[3] = {"EASY", "MEDIUM", "HARD"};

// "EASY", "MEDIUM", "HARD" for levels 1..3; any other level reads "EASY".
inline QString levelWord(int level) {
    return kLevelWords[level == 3 ? 2 : level == 2 ? 1 : 0];
}

} // namespace sb
