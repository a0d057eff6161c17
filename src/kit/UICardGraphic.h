#pragma once
// The card of the game's popups and menus: a rounded piece of wool in the graphic's colour with
// an ink outline, a soft drop shadow and a coral seam sewn round the inside. Presses on it stop
// there (they do not reach what lies under the card).
#include "engine/ui/Graphic.h"

namespace Woolvane {

class UICardGraphic : public Engine::Cloneable<UICardGraphic, Engine::Graphic> {
public:
    // Corner radius in canvas units.
    float Radius() const { return _radius; }
    void SetRadius(float radius) {
        _radius = radius;
        DrawingChanged();
    }

    void Draw(Engine::Renderer& renderer) const override;
    bool ReusesDrawing() const override { return true; }

private:
    float _radius = 34.f;
};

}  // namespace Woolvane
