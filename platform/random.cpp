/*
 * Four 64-bit words of state are advanced once for each value drawn. A mixer spreads one number,
 * the clock or a seed, over those words, and later folds clock values into them without starting
 * over. Doubles come straight from a step, and bounded integers and permutations are built on the
 * doubles, so a fixed seed with a frozen clock repeats them all.
 */
#include "platform/random.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace sb {

namespace {
std::uint64_t splitmix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

std::uint64_t clockNow() {
    return static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

inline std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

std::uint64_t step(std::uint64_t (&s)[4]) { // xoshiro256**
    const std::uint64_t result = rotl(s[1] * 5, 7) * 9;
    const std::uint64_t t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = rotl(s[3], 45);
    return result;
}
} // namespace

Draws::Draws() {
    std::uint64_t x = clockNow();
    for (auto& w : m_s) w = splitmix(x);
}

Draws::Draws(std::uint64_t s, bool freezeClock) { seed(s, freezeClock); }

// The top 53 bits fill a double's precision exactly, so the largest result is 1 - 2^-53 and never
// 1.0.
double Draws::next() { return static_cast<double>(step(m_s) >> 11) * 0x1.0p-53; }

int Draws::below(int n) {
    if (n <= 0) return 0;
    int r = static_cast<int>(next() * n);
    return r >= n ? n - 1 : r;
}

void Draws::reseedFromClock() {
    // The counter makes the mix differ from call to call even when the clock part is 0 or has not
    // moved on.
    std::uint64_t mix = (m_frozen ? 0 : clockNow()) ^ (++m_reseeds * 0xD1B54A32D192ED03ULL);
    m_s[0] ^= splitmix(mix);
    m_s[2] ^= splitmix(mix);
    step(m_s);
}

void Draws::seed(std::uint64_t s, bool freezeClock) {
    for (auto& w : m_s) w = splitmix(s);
    m_reseeds = 0;
    m_frozen = freezeClock;
}

std::vector<std::int32_t> Draws::permutation(int n) {
    std::vector<std::int32_t> cells(n > 0 ? std::size_t(n) + 1 : 1, 0);
    if (n < 1) return cells;
    reseedFromClock();
    for (std::int32_t i = 1; i <= n; ++i) {
        // The last i has one free place among n, so it takes n draws on average.
        for (;;) {
            // n * u + 1 can round up to n + 1 for u just below 1.
            const std::int32_t pick = std::min(std::int32_t(std::floor(n * next() + 1)), std::int32_t(n));
            if (cells[std::size_t(pick)] == 0) {
                cells[std::size_t(pick)] = i;
                break;
            }
            // taken: draw again for the same i
        }
    }
    return cells;
}

Draws& programDraws() {
    static Draws draws;
    return draws;
}

} // namespace sb
