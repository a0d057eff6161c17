#pragma once
// A suitcase of the prize screen: a rounded case in its colour with leather straps, brass locks
// and a handle; opened (0 to 1) its lid swings up and shows a warm glow inside.
#include <nlohmann/json_fwd.hpp>

#include "engine/ui/Graphic.h"

namespace Woolvane {

class SuitcaseGraphic : public Engine::Cloneable<SuitcaseGraphic, Engine::Graphic> {
public:
    float Opened() const { return _opened; }
    void SetOpened(float opened) { _opened = opened < 0.f ? 0.f : (opened > 1.f ? 1.f : opened); }

    void Draw(Engine::Renderer& renderer) const override;
    void DumpFields(nlohmann::json& fields) const override;

private:
    float _opened = 0.f;
};

}  // namespace Woolvane
