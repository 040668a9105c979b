#include "shell/modulestate.h"

#include "platform/random.h"

#include <QCoreApplication>

#include <cmath>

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
    const std::size_t size = N > 0 ? std::size_t(N) + 1 : 1;
    m.orderedlist.assign(size, 0);
    m.shuffledlist.assign(size, 0);
    if (N < 1) return;
    for (int i = 1; i <= N; ++i) m.orderedlist[std::size_t(i)] = i;
    Random::reseedFromClock();
    std::int32_t* const cells = m.shuffledlist.data();
    for (m.loopindex = 1; m.loopindex <= N; ++m.loopindex) {
        for (;;) {
            const double u = Random::next();
            std::int32_t pick = std::int32_t(std::floor(N * u + 1));
            // N * u + 1 can round up to N + 1 for u just below 1.
            if (pick > N) pick = N;
            m.randompick = pick;
            if (cells[pick] == 0) break;  // taken: draw again for the same i
        }
        cells[m.randompick] = m.orderedlist[std::size_t(m.loopindex)];
    }
}

} // namespace sb
