#pragma once
// A game background: the whole view of the camera that draws it filled with a vertical gradient,
// a soft vignette and a faint pattern of felt dots. Sits behind everything (sorting layer -100).
#include "engine/RenderComponent.h"

namespace Woolvane {

class BackgroundGradientRenderer : public Engine::RenderComponent {
public:
    BackgroundGradientRenderer();

    Engine::Color Top() const { return _top; }
    Engine::Color Bottom() const { return _bottom; }
    void SetColors(Engine::Color top, Engine::Color bottom) {
        _top = top;
        _bottom = bottom;
        DrawingChanged();
    }

    void Draw(const Engine::DrawContext& context) override;
    bool ReusesDrawing() const override { return true; }  // its colours and the camera's view
    void DumpFields(nlohmann::json& fields) const override;

private:
    Engine::Color _top{0.72f, 0.8f, 0.75f, 1.f};
    Engine::Color _bottom{0.56f, 0.68f, 0.61f, 1.f};
};

}  // namespace Woolvane
