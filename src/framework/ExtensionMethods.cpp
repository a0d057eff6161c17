/*
 * Stateless helpers for remapping numbers, scaling transforms and swapping axes.
 */
#include "framework/ExtensionMethods.h"

#include <algorithm>

#include "engine/Transform.h"

namespace Woolvane {

float ExtensionMethods::Remap(float value, float from1, float to1, float from2, float to2) {
    // Remapping 5 from 0..10 to 100..200 gives 150. from1 and to1 must differ, as their difference
    // is the divisor.
    return (value - from1) / (to1 - from1) * (to2 - from2) + from2;
}

float ExtensionMethods::RemapClamp(float value, float from1, float to1, float from2, float to2) {
    // std::clamp needs ordered bounds, and the target range may run downwards.
    const float lo = std::min(from2, to2);
    const float hi = std::max(from2, to2);
    return std::clamp(Remap(value, from1, to1, from2, to2), lo, hi);
}

void ExtensionMethods::SetGlobalScale(Engine::Transform& transform, Engine::Vector3 globalScale) {
    // With the local scale at one, the world scale read next is the parents' share alone: under a
    // parent scaled by 2, a wanted 3 becomes 1.5.
    transform.SetLocalScale(Engine::Vector3::One());
    const Engine::Vector3 world = transform.LossyScale();
    transform.SetLocalScale({globalScale.x / world.x, globalScale.y / world.y, globalScale.z / world.z});
}

Engine::Vector3 ExtensionMethods::To2d(Engine::Vector3 v) { return {v.x, v.z, v.y}; }

}  // namespace Woolvane
