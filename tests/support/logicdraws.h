#pragma once
// A test's own generator and the shuffle that draws from it, to hand to
// logic as the screens hand it the program's generator and the module's
// shuffle.
#include "platform/random.h"

#include <cstdint>

namespace sbt {

struct OwnDraws {
    explicit OwnDraws(std::uint64_t seed) : draws(seed) {}
    OwnDraws(const OwnDraws&) = delete;
    OwnDraws& operator=(const OwnDraws&) = delete;

    sb::Draws draws;
    sb::Shuffle shuffle = [this](int n) { return draws.permutation(n); };
};

} // namespace sbt
