#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace vorrand {

/// A source of uniformly random numbers r with 0 <= r < 1.
using Chance = std::function<double()>;

/// The same seed gives the same numbers with every compiler.
Chance seededChance(std::uint64_t seed);

struct randomNumber {
    /// The integers lo..hi, each once, in random order; none if hi is below lo. The draw rounds to
    /// the nearest index, so both ends of the pool come up half as often as the rest.
    static std::vector<int> generateRandom(int lo, int hi, const Chance& chance);
};

}  // namespace vorrand
