#pragma once
// The drawn shapes of the consent window, in the game's knitted look (cream wool, ink outlines,
// a coral accent): the popup panel with its shadow and a stitched seam, the accept button as a
// raised coral pill, and the link chips. The panel takes no touches; buttons and chips do.
#include "engine/Math.h"
#include "engine/ui/Graphic.h"

namespace Tarvix {

struct PrivacyWindowPalette {
    static constexpr Engine::Color Wool{1.f, 0.95f, 0.88f, 1.f};
    static constexpr Engine::Color Stitch{0.85f, 0.74f, 0.66f, 1.f};
    static constexpr Engine::Color Ink{0.23f, 0.20f, 0.30f, 1.f};
    static constexpr Engine::Color InkSoft{0.36f, 0.33f, 0.42f, 1.f};
    static constexpr Engine::Color Shadow{0.23f, 0.20f, 0.30f, 0.22f};
    static constexpr Engine::Color Accent{0.93f, 0.42f, 0.45f, 1.f};
    static constexpr Engine::Color AccentDark{0.78f, 0.30f, 0.35f, 1.f};
    static constexpr Engine::Color Backdrop{0.12f, 0.10f, 0.16f, 0.55f};
};

class PrivacyWindowGraphic final : public Engine::Graphic {
public:
    enum class Shape { Panel, Button, Chip };

    Shape GetShape() const { return _shape; }
    void SetShape(Shape shape) { _shape = shape; }

    bool Raycast(Engine::Vector2 screenPoint, const Engine::Camera* camera) const override;
    void Draw(Engine::Renderer& renderer) const override;

private:
    Shape _shape = Shape::Panel;
};

}  // namespace Tarvix
