#pragma once
// The glow around a selected figure: soft rings of light following its torso and head.
#include "engine/RenderComponent.h"
#include "gameplay/render/ManikinBodyRenderer.h"

namespace Woolvane {

class OutlineGlowRenderer : public Engine::RenderComponent {
public:
    const FigureShape& Shape() const { return _shape; }
    void SetShape(const FigureShape& shape) {
        _shape = shape;
        DrawingChanged();
    }
    Engine::Color GlowColor() const { return _color; }
    void SetGlowColor(Engine::Color color) {
        _color = color;
        DrawingChanged();
    }

    // Draws from its own inputs, transforms and material alone: its calls are reused until one changes.

    bool ReusesDrawing() const override { return true; }

    void Draw(const Engine::DrawContext& context) override;

private:
    FigureShape _shape;
    Engine::Color _color{1.f, 0.95f, 0.6f, 1.f};
};

}  // namespace Woolvane
