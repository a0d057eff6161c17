#pragma once
// A knitted padlock in the world, drawn at its object: a wool shackle over a knitted body with a
// keyhole, about 0.34 x 0.4 local units, its centre at the object. It marks a suit the player has
// not reached yet on the menu's carousel.
#include "engine/RenderComponent.h"

namespace Woolvane {

class MetaSuitLockRenderer : public Engine::RenderComponent {
public:
    void Draw(const Engine::DrawContext& context) override;
    std::optional<Engine::Rect> WorldBounds() const override;
};

}  // namespace Woolvane
