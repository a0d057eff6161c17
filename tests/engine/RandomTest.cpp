/*
 * Checks the random generator for repeatable seeded sequences and for the bounds of its integer
 * and float ranges. Integer ranges leave out their upper bound, float ranges may include it, and
 * the two treat reversed bounds differently. Tests that sample seed the shared generator first, so
 * each run sees the same draws.
 */
#include "engine/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

using Engine::Random;

namespace {

// Mixes the three kinds of draw, so their shared order is compared too. A double holds each result
// exactly.
std::vector<double> Draws(uint32_t seed) {
    Random::InitState(seed);
    std::vector<double> draws;
    for (int i = 0; i < 200; ++i) {
        draws.push_back(Random::Range(0, 1000));
        draws.push_back(Random::Value());
        draws.push_back(Random::Range(-5.0f, 5.0f));
    }
    return draws;
}

}  // namespace

TEST(Random, SeededRunsRepeat) {
    std::vector<double> first = Draws(1234);
    EXPECT_EQ(Draws(1234), first);
    EXPECT_NE(Draws(1235), first);
}

TEST(Random, IntegerRangeExcludesItsUpperBound) {
    Random::InitState(7);
    struct Case {
        int min, max;
    };
    // The widest range has 10 values, so 5000 draws should reach them all; [10, 11) can give only
    // 10.
    for (Case c : {Case{0, 6}, Case{-3, 2}, Case{10, 11}, Case{-1000, -990}}) {
        SCOPED_TRACE(testing::Message() << "[" << c.min << ", " << c.max << ")");
        std::set<int> seen;
        for (int i = 0; i < 5000; ++i) {
            int v = Random::Range(c.min, c.max);
            ASSERT_GE(v, c.min);
            ASSERT_LT(v, c.max);
            seen.insert(v);
        }
        EXPECT_EQ(static_cast<int>(seen.size()), c.max - c.min);  // every value, both ends included
    }
}

TEST(Random, EmptyOrReversedIntegerRangeGivesMin) {
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 3), 5);
    EXPECT_EQ(Random::Range(INT_MAX, INT_MIN), INT_MAX);
}

TEST(Random, FullIntegerRangeStaysInBounds) {
    Random::InitState(3);
    bool negative = false, positive = false;
    for (int i = 0; i < 1000; ++i) {
        // The width, 2^32 - 1, does not fit in an int.
        int v = Random::Range(INT_MIN, INT_MAX);
        ASSERT_LT(v, INT_MAX);
        negative = negative || v < 0;
        positive = positive || v > 0;
    }
    EXPECT_TRUE(negative && positive);
}

TEST(Random, FloatsStayWithinTheirInclusiveRange) {
    Random::InitState(11);
    // Both start outside [0, 1], so the first draw replaces them.
    float lowest = 2.0f, highest = -1.0f;
    for (int i = 0; i < 20000; ++i) {
        float v = Random::Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
        float r = Random::Range(-2.5f, 7.25f);
        ASSERT_GE(r, -2.5f);
        ASSERT_LE(r, 7.25f);
    }
    EXPECT_LT(lowest, 0.01f);
    EXPECT_GT(highest, 0.99f);
    EXPECT_EQ(Random::Range(3.0f, 3.0f), 3.0f);
    // Reversed float bounds still give a value between them, where integers give min.
    float reversed = Random::Range(4.0f, 1.0f);
    EXPECT_GE(reversed, 1.0f);
    EXPECT_LE(reversed, 4.0f);
}
