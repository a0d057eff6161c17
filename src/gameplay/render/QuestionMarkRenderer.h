#pragma once
// A stitched "?" over a hidden thread layer: white yarn with a soft shadow.
#include "engine/RenderComponent.h"

namespace Woolvane {

class QuestionMarkRenderer : public Engine::RenderComponent {
public:
    // Height of the mark in local units.
    float Size() const { return _size; }
    void SetSize(float size) {
        _size = size;
        DrawingChanged();
    }
    Engine::Color MarkColor() const { return _color; }
    void SetMarkColor(Engine::Color color) {
        _color = color;
        DrawingChanged();
    }

    // Draws from its own inputs, transforms and material alone: its calls are reused until one changes.

    bool ReusesDrawing() const override { return true; }

    void Draw(const Engine::DrawContext& context) override;
    std::optional<Engine::Rect> WorldBounds() const override;

private:
    float _size = 0.18f;
    Engine::Color _color = Engine::Color::White();
};

}  // namespace Woolvane
