#include "engine/Random.h"

#include <random>

namespace Engine {
namespace {

std::mt19937& Generator() {
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}

// An unbiased draw in [0, span) by multiply-and-reject on 32-bit outputs.
uint32_t Below(uint32_t span) {
    std::mt19937& generator = Generator();
    uint64_t product = static_cast<uint64_t>(generator()) * span;
    uint32_t low = static_cast<uint32_t>(product);
    if (low < span) {
        uint32_t threshold = -span % span;
        while (low < threshold) {
            product = static_cast<uint64_t>(generator()) * span;
            low = static_cast<uint32_t>(product);
        }
    }
    return static_cast<uint32_t>(product >> 32);
}

}  // namespace

void Random::InitState(uint32_t seed) { Generator().seed(seed); }

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(static_cast<int64_t>(minInclusive) + Below(span));
}

float Random::Range(float min, float max) {
    float value = min + (max - min) * Value();
    // Rounding may step just past an end; keep the result inside.
    float low = min < max ? min : max;
    float high = min < max ? max : min;
    return value < low ? low : (value > high ? high : value);
}

float Random::Value() {
    // 24 random bits over 2^24 - 1 steps: 0 and 1 are both reachable and exact.
    return static_cast<float>(Generator()() >> 8) / 16777215.0f;
}

}  // namespace Engine
