/*
 * Checks that a shuffled range holds each of its values once, and how often each value comes
 * first.
 */
#include "nature/random_number.h"

#include <gmock/gmock.h>

namespace vorrand {
namespace {

TEST(Shuffle, GivesEachValueOnceAndTheEndsFirstHalfAsOften) {
    const Chance chance = seededChance(7);
    EXPECT_THAT(randomNumber::generateRandom(5, 5, chance), testing::ElementsAre(5));
    EXPECT_THAT(randomNumber::generateRandom(5, 4, chance), testing::IsEmpty());
    EXPECT_THAT(randomNumber::generateRandom(2, 6, chance),
                testing::UnorderedElementsAre(2, 3, 4, 5, 6));

    // The expected counts add up: 2 × 1000 for the ends and 6 × 2000 for the values between make
    // 14,000 draws.
    int first[9] = {};
    for (int i = 0; i < 14'000; ++i) ++first[randomNumber::generateRandom(1, 8, chance)[0]];
    for (int value = 1; value <= 8; ++value) {
        EXPECT_NEAR(first[value], value == 1 || value == 8 ? 1000 : 2000, 150) << value;
    }
}

}  // namespace
}  // namespace vorrand
