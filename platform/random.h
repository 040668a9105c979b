#pragma once
#include <cstdint>

namespace sb {

// The program's one random generator. Uniform values in [0, 1).
// Seeded from the clock at start; tests seed it with a fixed value.
class Random {
public:
    static double next();            // uniform in [0, 1)
    static int below(int n);         // floor(n * next()), 0..n-1
    // Mixes the clock into the state; never restarts the sequence, so
    // several calls within one clock tick still give fresh values.
    static void reseedFromClock();
    // Fixed seed for tests; while frozen, reseedFromClock() only advances
    // the state deterministically so a seeded test stays repeatable.
    static void seed(std::uint64_t s, bool freezeClock = true);
};

} // namespace sb
