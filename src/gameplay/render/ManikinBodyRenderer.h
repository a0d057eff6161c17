#pragma once
// The parts of a knitted figure that carry no thread: the wooden stand, the felt torso behind
// the thread layers, the neck and the head with its face and the skin's headwear.
#include <optional>

#include <nlohmann/json_fwd.hpp>

#include "engine/RenderComponent.h"
#include "kit/KnitBand.h"

namespace Woolvane {

enum class FigureHeadwear { None, Cap, Bear, Hat, Bow };

struct FigureShape {
    // The torso behind the four thread layers (bottom of layer 0 to top of layer 3).
    KnitBand torso;
    float standY = -0.8f;
    float standHalfWidth = 0.44f;
    float neckHalfWidth = 0.12f;
    Engine::Vector2 headCenter{0.f, 0.5f};
    float headRadius = 0.22f;
    FigureHeadwear headwear = FigureHeadwear::Cap;
    Engine::Color felt{0.98f, 0.93f, 0.86f, 1.f};
    Engine::Color accent{0.9f, 0.85f, 0.76f, 1.f};

    // Local bounds of the whole figure, headwear included.
    Engine::Rect Bounds() const;
};

class ManikinBodyRenderer : public Engine::RenderComponent {
public:
    const FigureShape& Shape() const { return _shape; }
    void SetShape(const FigureShape& shape) {
        _shape = shape;
        DrawingChanged();
    }

    // Draws from its own inputs, transforms and material alone: its calls are reused until one changes.

    bool ReusesDrawing() const override { return true; }

    void Draw(const Engine::DrawContext& context) override;
    std::optional<Engine::Rect> WorldBounds() const override;
    // The skin's headwear ("Cap", "Bear", "Hat", "Bow" or "None").
    void DumpFields(nlohmann::json& fields) const override;

private:
    FigureShape _shape;
};

}  // namespace Woolvane
