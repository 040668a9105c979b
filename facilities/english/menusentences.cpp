// The level-nine menu's copy of the sentence lists, from the sentence lists
// of the English level where they are built in.
#include "facilities/english/englishsheets.h"

#if __has_include("facilities/english/sentencelists.h")
#include "facilities/english/sentencelists.h"
#define SB_HAVE_SENTENCE_LISTS 1
#endif

namespace sb::english {

std::array<QStringList, 3> menuSentenceLists() {
#ifdef SB_HAVE_SENTENCE_LISTS
    SentenceLists lists;
    fillMenuSentenceLists(lists);
    return {lists.level(1), lists.level(2), lists.level(3)};
#else
    return {};
#endif
}

} // namespace sb::english
