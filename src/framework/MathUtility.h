#pragma once
// Float helpers of the transfer animation, the extra manikin and the leaderboard.
#include <cstdint>

namespace Woolvane {

class MathUtility {
public:
    // Takes 360 off while the angle is above 180; an angle below -180 comes back as it is.
    static float AngleToRange180(float degrees);
    // Rounds half up: 2.5 gives 3, -2.5 gives -2.
    static int32_t RegularFloorToInt(float x);
    // Maps value from [fromA, fromB] to [toA, toB] with the fraction limited to 0..1, so the result
    // never leaves the range between toA and toB (0 as the fraction when fromA equals fromB).
    static float RemapUnclamped(float value, float fromA, float fromB, float toA, float toB);
};

}  // namespace Woolvane
