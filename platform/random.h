#pragma once
#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

namespace sb {

// A random generator: uniform values in [0, 1), and random orders. Logic
// takes one as a parameter, so the same draws give the same problems; the
// program has one (programDraws()), a test makes its own with a fixed seed.
class Draws {
public:
    Draws();                                                   // seeded from the clock
    explicit Draws(std::uint64_t seed, bool freezeClock = true); // see seed()

    double next();       // uniform in [0, 1)
    int below(int n);    // floor(n * next()), 0..n-1; 0 when n < 1
    // Mixes the clock into the state; never restarts the sequence, so
    // several calls within one clock tick still give fresh values.
    void reseedFromClock();
    // Fixed seed; while frozen, reseedFromClock() only advances the state
    // deterministically so a seeded run stays repeatable.
    void seed(std::uint64_t s, bool freezeClock = true);

    // A random order of 1..n in elements 1..n (element 0 unused, 0): reseeds
    // from the clock, then for i = 1..n draws a place until it finds a free
    // one and puts i there. n below 1 gives the single unused element and
    // draws nothing.
    std::vector<std::int32_t> permutation(int n);

private:
    std::uint64_t m_s[4]{};
    std::uint64_t m_reseeds = 0;
    bool m_frozen = false;
};

// The program's one generator: every screen draws from it.
Draws& programDraws();

// Where a routine takes its random orders from (as Draws::permutation gives
// them). The screens pass the module's shuffle, which also leaves each order
// in the module state; a test passes a Draws of its own.
using Shuffle = std::function<std::vector<std::int32_t>(int n)>;

// Draws without repeats, for a sheet or a round: next() takes values from
// `draw` until one comes that this set has not given yet. When `tries` draws
// in a row (and twenty for each value given, so that the last fresh value of
// a range is all but sure to come) bring only values already given, the
// range is taken to be spent:
// the set starts afresh, so a narrow range repeats each value as evenly as it
// can. `key` says which values count as the same problem (by default equal ones).
template <class T>
class DistinctDraws {
public:
    using Key = std::function<T(const T&)>;
    explicit DistinctDraws(Key key = {}, int tries = 400) : m_key(std::move(key)), m_tries(tries) {}

    template <class Draw>
    T next(Draw&& draw) {
        for (int round = 0; round < 2; ++round) {
            const int tries = std::max(m_tries, 20 * int(m_given.size()));
            for (int k = 0; k < tries; ++k) {
                T v = draw();
                const T id = m_key ? m_key(v) : v;
                if (std::find(m_given.begin(), m_given.end(), id) == m_given.end()) {
                    m_given.push_back(id);
                    return v;
                }
            }
            m_given.clear();
        }
        return draw();
    }
    void restart() { m_given.clear(); }

private:
    Key m_key;
    int m_tries;
    std::vector<T> m_given;
};

// The program's generator for the screens, which draw from it directly.
class Random {
public:
    static double next() { return programDraws().next(); }
    static int below(int n) { return programDraws().below(n); }
    static void reseedFromClock() { programDraws().reseedFromClock(); }
    static void seed(std::uint64_t s, bool freezeClock = true) { programDraws().seed(s, freezeClock); }
};

} // namespace sb
