#pragma once
// The thread line behind the hand in the drag tutorial: a twisted yarn in cream wool with an ink
// outline, from one point to another of the interface's world space (screen pixels on an overlay
// canvas), a little knot at its start. Never a raycast target.
#include <nlohmann/json_fwd.hpp>

#include "engine/ui/Graphic.h"

namespace Woolvane {

class TutorialDragLine : public Engine::Graphic {
public:
    static constexpr float ThreadWidth = 9.f;  // canvas units

    void Awake() override;

    void SetPositions(Engine::Vector3 from, Engine::Vector3 to) {
        _from = from;
        _to = to;
    }
    Engine::Vector3 From() const { return _from; }
    Engine::Vector3 To() const { return _to; }

    bool Raycast(Engine::Vector2, const Engine::Camera*) const override { return false; }
    void Draw(Engine::Renderer& renderer) const override;
    void DumpFields(nlohmann::json& fields) const override;

private:
    Engine::Vector3 _from{};
    Engine::Vector3 _to{};
};

}  // namespace Woolvane
