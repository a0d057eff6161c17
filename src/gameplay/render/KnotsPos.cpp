/*
 * Turns a fractional knot index into a world position and reports the knot count.
 */
#include "gameplay/render/KnotsPos.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/Transform.h"

namespace Woolvane {

Engine::Vector3 KnotsPos::GetPositionOf(float value) const {
    // Must come first: for an empty list, size() - 1 would wrap to a huge unsigned number.
    if (knotsPos.empty()) return GetTransform().Position();
    float last = static_cast<float>(knotsPos.size() - 1);
    auto index = static_cast<size_t>(std::clamp(value, 0.f, last));
    return GetTransform().TransformPoint(knotsPos[index]);
}

void KnotsPos::DumpFields(nlohmann::json& fields) const {
    fields["knotsCount"] = knotsPos.size();
}

}  // namespace Woolvane
