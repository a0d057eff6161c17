/*
 * Checks the angle folding, rounding and remapping helpers of MathUtility with tables of inputs,
 * chiefly at the edges of their ranges.
 */
#include "framework/MathUtility.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace Woolvane {
namespace {

TEST(MathUtilityTest, AngleToRange180OnlyFoldsAnglesAbove180) {
    struct Case {
        float in, out;
    };
    // Whole turns come off until the angle is at most 180: 540 - 360 = 180 stays, while 181
    // becomes -179.
    const Case cases[] = {
        {540.f, 180.f}, {181.f, -179.f}, {180.f, 180.f}, {0.f, 0.f}, {-179.f, -179.f}, {720.f, 0.f},
        {-400.f, -400.f},  // below -180 comes back unchanged
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(MathUtility::AngleToRange180(c.in), c.out) << c.in;
}

TEST(MathUtilityTest, RegularFloorToIntRoundsHalfUp) {
    struct Case {
        float in;
        int32_t out;
    };
    // The results equal floor(x + 0.5). Halves therefore go up on the negative side too: -2.5
    // gives -2, while -2.51 gives -3.
    const Case cases[] = {
        {1.49f, 1}, {1.5f, 2}, {2.5f, 3}, {-1.5f, -1}, {-2.5f, -2}, {-2.51f, -3}, {0.f, 0}, {-0.2f, 0}, {3.f, 3},
    };
    for (const Case& c : cases) EXPECT_EQ(MathUtility::RegularFloorToInt(c.in), c.out) << c.in;
}

// Values outside the int32 range stop at the nearest limit, and NaN gives the minimum.
TEST(MathUtilityTest, RegularFloorToIntStopsAtTheIntegerLimits) {
    EXPECT_EQ(MathUtility::RegularFloorToInt(1e12f), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(MathUtility::RegularFloorToInt(-1e12f), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(MathUtility::RegularFloorToInt(std::numeric_limits<float>::quiet_NaN()),
              std::numeric_limits<int32_t>::min());
}

TEST(MathUtilityTest, RemapUnclampedNeverLeavesTheTargetRange) {
    struct Case {
        float value, fromA, fromB, toA, toB, out;
    };
    // The source fraction is limited to 0..1 before it is applied. Reversed sources work too: for
    // 2 in 10..0 it is (2 - 10) / (0 - 10) = 0.8, giving 80, and 12 gives -0.2, which becomes 0.
    const Case cases[] = {
        {15, 0, 10, 0, 100, 100},  // despite the name, limited
        {-5, 0, 10, 0, 100, 0},
        {5, 0, 10, 0, 100, 50},
        {5, 3, 3, 0, 100, 0},      // an empty source range gives the start of the target
        {2.5f, 0, 10, 100, 0, 75},
        {12, 10, 0, 0, 100, 0},    // reversed source range
        {2, 10, 0, 0, 100, 80},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(MathUtility::RemapUnclamped(c.value, c.fromA, c.fromB, c.toA, c.toB), c.out) << c.value;
}

}  // namespace
}  // namespace Woolvane
