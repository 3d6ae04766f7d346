/*
 * Checks the range, the coverage and the seeding of the random generator. Draws advances one
 * sequence shared by the whole program, so a test that needs repeatable values calls RandSeed
 * first, and comparing two sequences means seeding again before the second.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

#include "Random.h"

namespace {

std::vector<std::int32_t> Draws(std::int32_t range, int count)
{
    std::vector<std::int32_t> out;
    for (int i = 0; i < count; ++i)
        out.push_back(Random(range));
    return out;
}

TEST(Random, StaysInsideTheRange)
{
    RandSeed(12345);
    for (std::int32_t range : {1, 2, 3, 7, 255, 256, 1000003, INT32_MAX}) {
        for (std::int32_t v : Draws(range, 2000)) {
            ASSERT_GE(v, 0) << "range " << range;
            ASSERT_LT(v, range) << "range " << range;
        }
    }
}

TEST(Random, EmptyOrNegativeRangeGivesZero)
{
    RandSeed(1);
    for (std::int32_t range : {0, -1, INT32_MIN})
        EXPECT_EQ(Random(range), 0) << "range " << range;
}

// A colour component is Random(255): every one of 0..254 must be reachable,
// and 255 never.
TEST(Random, ColourComponentTakesAll255Values)
{
    RandSeed(2024);
    std::set<std::int32_t> seen;
    // 51000 draws are about 200 for each value, so a reachable one is practically certain to
    // appear.
    for (std::int32_t v : Draws(255, 255 * 200)) {
        ASSERT_LT(v, 255);
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 255u);
}

TEST(RandSeed, SameSeedSameSequence)
{
    RandSeed(987654321);
    const auto first = Draws(1000, 50);
    RandSeed(987654321);
    EXPECT_EQ(Draws(1000, 50), first);
}

TEST(RandSeed, EveryBitOfTheSeedCounts)
{
    RandSeed(5);
    const auto low = Draws(INT32_MAX, 8);
    // This seed has the same low 32 bits as 5, so a generator that dropped the upper half would
    // repeat the first sequence.
    RandSeed(5 + (std::uint64_t{1} << 32));
    EXPECT_NE(Draws(INT32_MAX, 8), low);
}

TEST(Randomize, TwoCallsInARowGiveDifferentSequences)
{
    Randomize();
    const auto first = Draws(INT32_MAX, 8);
    // Nothing delays the second call, so a seed taken from a coarse clock alone could repeat.
    Randomize();
    EXPECT_NE(Draws(INT32_MAX, 8), first);
}

} // namespace
