/*
 * Stateless float helpers whose edge cases are settled by explicit tests before the result is
 * returned.
 */
#include "framework/MathUtility.h"

#include <cmath>
#include <cstdint>

namespace Woolvane {

float MathUtility::AngleToRange180(float degrees) {
    while (degrees > 180.f) degrees -= 360.f;
    return degrees;
}

int32_t MathUtility::RegularFloorToInt(float x) {
    const double floored = std::floor(static_cast<double>(x));
    // For -2.5 the floor is -3 and the difference 0.5, so the result is -2.
    const double rounded = static_cast<double>(x) - floored >= 0.5 ? floored + 1.0 : floored;
    // Values beyond the integer's range (and NaN) end at its limits instead of overflowing.
    if (!(rounded >= static_cast<double>(INT32_MIN))) return INT32_MIN;
    if (rounded > static_cast<double>(INT32_MAX)) return INT32_MAX;
    return static_cast<int32_t>(rounded);
}

float MathUtility::RemapUnclamped(float value, float fromA, float fromB, float toA, float toB) {
    float t = 0.f;
    if (fromA != fromB) {
        t = (value - fromA) / (fromB - fromA);
        if (t < 0.f) t = 0.f;
        if (t > 1.f) t = 1.f;
    }
    // A reversed source range works too: value 4 from 10..0 gives t = 0.6.
    return toA + (toB - toA) * t;
}

}  // namespace Woolvane
