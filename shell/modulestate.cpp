#include "shell/modulestate.h"

#include "platform/random.h"

#include <QCoreApplication>


namespace sb {

namespace {
// The voice holds a speech engine: let it go while the application still
// exists rather than at static destruction after it.
void releaseVoice() { M().speechvoice.reset(); }
} // namespace

ModuleState::ModuleState() { qAddPostRoutine(releaseVoice); }

std::int16_t& ModuleState::sheetaddend(int k) {
    if (k >= 1 && k <= 10) return optflag[std::size_t(k)];
    if (k >= 11 && k <= 30) return intval[std::size_t(k - 10)];
    return m_spareAddend;
}

void ModuleState::resetForTests() {
    static_cast<ModuleData&>(*this) = ModuleData{};
    m_spareAddend = 0;
}

ModuleState& M() {
    static ModuleState state;
    return state;
}

void ShufflePermutation(int N) {
    ModuleState& m = M();
    m.orderedlist.assign(N > 0 ? std::size_t(N) + 1 : 1, 0);
    m.shuffledlist = programDraws().permutation(N);
    if (N < 1) return;
    for (int i = 1; i <= N; ++i) m.orderedlist[std::size_t(i)] = i;
    // As the shuffle's own loop leaves them: the counter one past N, the
    // last place drawn, where N went.
    m.loopindex = N + 1;
    for (int i = 1; i <= N; ++i)
        if (m.shuffledlist[std::size_t(i)] == N) {
            m.randompick = i;
            break;
        }
}

std::vector<std::int32_t> ShuffledList(int N) {
    ShufflePermutation(N);
    return M().shuffledlist;
}

} // namespace sb
