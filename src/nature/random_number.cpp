/*
 * Makes random numbers from a seed and shuffles ranges of integers with them. A shuffle takes one
 * number per integer, so the same Chance sequence gives the same order.
 */
#include "nature/random_number.h"

#include <cmath>
#include <memory>
#include <random>

namespace vorrand {

Chance seededChance(std::uint64_t seed) {
    // Copies share the engine, so that handing a Chance on never repeats its numbers.
    return [engine = std::make_shared<std::mt19937_64>(seed)] {
        constexpr int mantissaBits = 53;
        // Keeps the top 53 bits, which a double holds exactly, so the largest result stays below
        // 1.
        return std::ldexp(static_cast<double>((*engine)() >> (64 - mantissaBits)), -mantissaBits);
    };
}

std::vector<int> randomNumber::generateRandom(int lo, int hi, const Chance& chance) {
    std::vector<int> pool;
    // The wider counter lets the loop end when hi is the largest int.
    for (std::int64_t value = lo; value <= hi; ++value) pool.push_back(static_cast<int>(value));

    std::vector<int> drawn;
    while (!pool.empty()) {
        // With 4 left and a chance of 0.5, 1.5 rounds to index 2.
        const auto pick =
            pool.begin() + std::lround(chance() * static_cast<double>(pool.size() - 1));
        drawn.push_back(*pick);
        pool.erase(pick);
    }
    return drawn;
}

}  // namespace vorrand
