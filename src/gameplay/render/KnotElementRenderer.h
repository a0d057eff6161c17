#pragma once
// One separate knot of an element-drawn layer: a single stitch in its material's "_Color".
#include "engine/RenderComponent.h"
#include "kit/KnitCanvas.h"

namespace Woolvane {

class KnotElementRenderer : public Engine::RenderComponent {
public:
    // Size of the stitch's cell in local units.
    Engine::Vector2 Cell() const { return _cell; }
    void SetCell(Engine::Vector2 cell) { _cell = cell; }
    KnitStitch Stitch() const { return _stitch; }
    void SetStitch(KnitStitch stitch) { _stitch = stitch; }

    void Draw(const Engine::DrawContext& context) override;
    std::optional<Engine::Rect> WorldBounds() const override;

private:
    Engine::Vector2 _cell{0.085f, 0.083f};
    KnitStitch _stitch = KnitStitch::Knit;
};

}  // namespace Woolvane
