/*
 * Computes each easing curve in closed form from t, which is not clamped.
 */
#include "engine/Ease.h"

#include <cmath>

#include "engine/Math.h"

namespace Engine {
namespace {

// Sets how far the back eases overshoot: with this value InBack dips to about -0.1 near t = 0.42.
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;

float Cube(float v) { return v * v * v; }

}  // namespace

float EaseEvaluate(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1.f - (1.f - t) * (1.f - t);
        // The halves mirror each other and meet at 0.5: 2 * 0.25 from the left, 1 - 2 * 0.25 from
        // the right.
        case Ease::InOutQuad: return t < 0.5f ? 2.f * t * t : 1.f - 2.f * (1.f - t) * (1.f - t);
        case Ease::InCubic: return Cube(t);
        case Ease::OutCubic: return 1.f - Cube(1.f - t);
        case Ease::InOutCubic: return t < 0.5f ? 4.f * Cube(t) : 1.f - 4.f * Cube(1.f - t);
        case Ease::InSine: return 1.f - std::cos(t * Mathf::Pi / 2.f);
        case Ease::OutSine: return std::sin(t * Mathf::Pi / 2.f);
        case Ease::InOutSine: return 0.5f * (1.f - std::cos(Mathf::Pi * t));
        case Ease::InBack: return (kBack + 1.f) * Cube(t) - kBack * t * t;
        case Ease::OutBack: {
            float u = t - 1.f;
            return 1.f + (kBack + 1.f) * Cube(u) + kBack * u * u;
        }
        case Ease::InOutBack: {
            if (t < 0.5f) {
                float u = 2.f * t;
                return 0.5f * (u * u * ((kBackInOut + 1.f) * u - kBackInOut));
            }
            // u runs from -1 to 0 here; at t = 0.5 the bracket is -1 + 2, giving 0.5 as the first
            // half does.
            float u = 2.f * t - 2.f;
            return 0.5f * (u * u * ((kBackInOut + 1.f) * u + kBackInOut) + 2.f);
        }
    }
    // Reached only by a number that names no ease, which then acts as Linear.
    return t;
}

}  // namespace Engine
