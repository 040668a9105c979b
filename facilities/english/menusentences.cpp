// The level-nine menu's copy of the sentence lists.
#include "facilities/english/englishsheets.h"
#include "facilities/english/sentencelists.h"

namespace sb::english {

std::array<QStringList, 3> menuSentenceLists() {
    SentenceLists lists;
    fillMenuSentenceLists(lists);
    return {lists.level(1), lists.level(2), lists.level(3)};
}

} // namespace sb::english
