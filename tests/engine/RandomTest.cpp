// The seedable random source: the reference sequence, seeding, and integer and float ranges.
#include "engine/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>

using engine::Rng;

// Reference values of splitmix64 seeding followed by xoshiro256**, computed independently.
// Replays and match checksums depend on this exact sequence.
TEST(Random, MatchesTheReferenceSequence) {
    // A seed of zero matters because xoshiro256** would stay at zero forever from an all-zero
    // state. The splitmix64 step turns the seed into a usable state first.
    Rng zero(0);
    EXPECT_EQ(zero.NextU64(), 0x99ec5f36cb75f2b4ull);
    EXPECT_EQ(zero.NextU64(), 0xbf6e1f784956452aull);
    EXPECT_EQ(zero.NextU64(), 0x1a5f849d4933e6e0ull);
    Rng answer(42);
    EXPECT_EQ(answer.NextU64(), 0x15780b2e0c2ec716ull);
    EXPECT_EQ(answer.NextU64(), 0x6104d9866d113a7eull);
}

TEST(Random, SeedingRestartsTheSequenceAndGlobalFollowsInitState) {
    Rng a(7);
    const uint64_t first = a.NextU64();
    // Moves the generator further on, so that Seed has to rewind it by more than one draw.
    a.NextU64();
    a.Seed(7);
    EXPECT_EQ(a.NextU64(), first);

    engine::Random::InitState(99);
    // Both kinds of draw advance the same global generator, so they are repeated below in the same
    // order.
    const int x = engine::Random::Range(0, 1000000);
    const float y = engine::Random::Value();
    engine::Random::InitState(99);
    EXPECT_EQ(engine::Random::Range(0, 1000000), x);
    EXPECT_EQ(engine::Random::Value(), y);
}

TEST(Random, IntegerRangeExcludesTheUpperBoundAndCoversTheRest) {
    Rng rng(1);
    std::set<int> seen;
    for (int i = 0; i < 5000; ++i) {
        const int v = rng.Range(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 3);
        seen.insert(v);
    }
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
}

TEST(Random, EmptyAndExtremeIntegerRanges) {
    Rng rng(3);
    EXPECT_EQ(rng.Range(5, 5), 5);
    // An integer range with reversed bounds yields its first argument, just as the empty range 5
    // to 5 does.
    EXPECT_EQ(rng.Range(5, 2), 5);
    EXPECT_EQ(rng.Range(0, 1), 0);
    for (int i = 0; i < 1000; ++i) {
        const int v = rng.Range(INT_MIN, INT_MAX);  // span wider than int: no overflow
        ASSERT_LT(v, INT_MAX);
    }
}

TEST(Random, FloatRangesIncludeBothBounds) {
    Rng rng(5);
    for (int i = 0; i < 5000; ++i) {
        const float v = rng.Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        const float r = rng.Range(2.0f, 3.0f);
        ASSERT_GE(r, 2.0f);
        ASSERT_LE(r, 3.0f);
        // Reversed float bounds are still a usable range, here -1 to 3, whereas the integer
        // overload returns its first argument.
        const float swapped = rng.Range(3.0f, -1.0f);
        ASSERT_GE(swapped, -1.0f);
        ASSERT_LE(swapped, 3.0f);
    }
    EXPECT_EQ(rng.Range(1.5f, 1.5f), 1.5f);
}
