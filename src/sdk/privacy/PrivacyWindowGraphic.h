#pragma once
// The drawn shapes of the consent window, in the game's knitted look (cream wool, ink outlines,
// a coral accent): the popup panel with its shadow and a stitched seam, the accept button as a
// raised coral pill, and the link chips. The panel takes no touches; buttons and chips do.
#include "engine/Math.h"
#include "engine/ui/Graphic.h"
#include "framework/UIStyle.h"

namespace Tarvix {

struct PrivacyWindowPalette {
    static constexpr Engine::Color Wool = Woolvane::UIStyle::Wool;
    static constexpr Engine::Color Stitch = Woolvane::UIStyle::Stitch;
    static constexpr Engine::Color Ink = Woolvane::UIStyle::Ink;
    static constexpr Engine::Color InkSoft = Woolvane::UIStyle::InkSoft;
    static constexpr Engine::Color Shadow = Woolvane::UIStyle::Shadow;
    static constexpr Engine::Color Accent = Woolvane::UIStyle::Accent;
    static constexpr Engine::Color AccentDark = Woolvane::UIStyle::AccentDark;
    static constexpr Engine::Color Backdrop = Woolvane::UIStyle::Backdrop;
};

class PrivacyWindowGraphic final : public Engine::Graphic {
public:
    enum class Shape { Panel, Button, Chip };

    Shape GetShape() const { return _shape; }
    void SetShape(Shape shape) {
        _shape = shape;
        DrawingChanged();
    }

    bool Raycast(Engine::Vector2 screenPoint, const Engine::Camera* camera) const override;
    void Draw(Engine::Renderer& renderer) const override;

private:
    Shape _shape = Shape::Panel;
};

}  // namespace Tarvix
