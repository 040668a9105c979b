#include "platform/random.h"

#include <chrono>

namespace sb {

namespace {
struct State {
    std::uint64_t s[4];
    std::uint64_t reseeds = 0;
    bool frozen = false;
};

std::uint64_t splitmix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

std::uint64_t clockNow() {
    return static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

void fill(State& st, std::uint64_t seed) {
    for (auto& w : st.s) w = splitmix(seed);
}

State& state() {
    static State st = [] {
        State s{};
        fill(s, clockNow());
        return s;
    }();
    return st;
}

inline std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

std::uint64_t step(State& st) { // xoshiro256**
    const std::uint64_t result = rotl(st.s[1] * 5, 7) * 9;
    const std::uint64_t t = st.s[1] << 17;
    st.s[2] ^= st.s[0];
    st.s[3] ^= st.s[1];
    st.s[1] ^= st.s[2];
    st.s[0] ^= st.s[3];
    st.s[2] ^= t;
    st.s[3] = rotl(st.s[3], 45);
    return result;
}
} // namespace

double Random::next() { return static_cast<double>(step(state()) >> 11) * 0x1.0p-53; }

int Random::below(int n) {
    if (n <= 0) return 0;
    int r = static_cast<int>(next() * n);
    return r >= n ? n - 1 : r;
}

void Random::reseedFromClock() {
    State& st = state();
    std::uint64_t mix = (st.frozen ? 0 : clockNow()) ^ (++st.reseeds * 0xD1B54A32D192ED03ULL);
    st.s[0] ^= splitmix(mix);
    st.s[2] ^= splitmix(mix);
    step(st);
}

void Random::seed(std::uint64_t s, bool freezeClock) {
    State& st = state();
    fill(st, s);
    st.reseeds = 0;
    st.frozen = freezeClock;
}

} // namespace sb
