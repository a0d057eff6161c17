#pragma once
// The engine's one random generator. Unseeded it starts from the system's
// entropy source; InitState makes every following draw repeatable.
#include <cstdint>

namespace Engine {

class Random {
public:
    static void InitState(uint32_t seed);
    // An integer in [minInclusive, maxExclusive); minInclusive when maxExclusive <= minInclusive.
    static int Range(int minInclusive, int maxExclusive);
    // A float in [min, max], both ends included.
    static float Range(float min, float max);
    // A float in [0, 1], both ends included.
    static float Value();
};

}  // namespace Engine
