#pragma once
// The knot positions of one thread layer, in the layer's local space and in knitting order;
// the layer's renderer draws a knot for each of the first "_Height" of them.
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/RenderComponent.h"

namespace Woolvane {

class KnotsPos : public Engine::Component {
public:
    // Template values.
    std::vector<Engine::Vector3> knotsPos;
    Engine::Handle<Engine::RenderComponent> mr;
    // Authoring switch: recompute the knots from the mesh while editing. The layer turns it off.
    bool IsExecuteValidateAndUpdateFlow = false;
    int n = 0;
    float t = 0.f;

    int KnotsCount() const { return static_cast<int>(knotsPos.size()); }
    // World position of knot index value, clamped to 0..count-1 and truncated; the object's own
    // position when there are no knots.
    Engine::Vector3 GetPositionOf(float value) const;

    void DumpFields(nlohmann::json& fields) const override;
};

}  // namespace Woolvane
